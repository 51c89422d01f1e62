// The message that stands instead of the game while the window is smaller than 120 x 31.
#pragma once

#include <string>
#include <vector>

#include "console/grille.h"
#include "console/plateforme.h"

// Its words, in lines that fit within 40 cells (or the window's width).
std::vector<std::string> lignesMessageTaille(const tailleConsole& t);
// The same lines as cells from the top-left corner, for a console that takes cells.
grilleEcran grilleMessageTaille(const std::vector<std::string>& lignes);
