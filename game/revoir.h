// A game watched again from its chronicle (`orvo --revoir`): the game itself, drawn as it was,
// each line read given by the chronicle once the watcher presses Enter.
#pragma once

#include <string>
#include <string_view>

#include "game/principal.h"

// Why the chronicle's text cannot be watched again, as a French sentence; empty when it can.
std::string refusDeLaChronique(std::string_view texte);
// Plays the chronicle's game from the title: Enter shows the next screen, "0" ends, and so
// does the line after the last screen. The console is open, the storage closed, the seed the
// chronicle's.
void revoirChronique(std::string_view texte);
// Whether a game is being watched again: it writes no chronicle.
bool partieRevue();
// After each screen of a game watched again: where the chronicle's game was stopped and
// resumed, it goes on from its main menu as the resumed game did.
void reprendreSiRevue(etatPartie& etat, const tablesJeu& tables);
