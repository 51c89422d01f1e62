// A file read whole, as bytes: golden screens, seed games, what a program wrote.
#pragma once

#include <filesystem>
#include <string>

// The file's bytes; empty when it cannot be read.
std::string lireFichier(const std::filesystem::path& chemin);
