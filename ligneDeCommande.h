// The program's two options, answered before the console is opened so that they never touch
// the terminal: --version and --help; any other argument is refused.
#pragma once

#include <span>

// Answers the arguments that follow the program's name (there is at least one) and gives the
// exit status: 0 once an option has answered, 1 when the answer could not be written, 2 for
// an argument that is not an option.
int repondreLigneDeCommande(std::span<char* const> arguments);
