// The game's grid turned into ANSI (ECMA-48, xterm) bytes for a terminal that shows `vue`.
#pragma once

#include <cstdint>
#include <string>

#include "console/etatConsole.h"

// The bytes that make the terminal show `jeu`, cursor and its visibility included; `vue` is
// brought up to what the terminal shows after them. Only the cells that differ are written,
// unless a whole repaint (erase, then every drawn cell) is shorter or `vue` is unknown.
// `cadre`: one synchronized frame around it. `efface`: the game cleared its screen since the
// last bytes, so the cursor is hidden while drawing and a whole repaint is worth weighing.
// Empty when the terminal shows it all already.
std::string coderEcran(const grilleEcran& jeu, vueTerminal& vue, bool cadre, bool efface,
                       bool invite);

// The SGR parameters of an attribute in the console's numbering: console Red (4) is 31, Blue
// (1) is 34, a bright colour is 90-97 (text) or 100-107 (background).
int sgrTexte(std::uint8_t attribut);
int sgrFond(std::uint8_t attribut);

// A cell needs no byte when it shows the glyph already, in the same colours (for a blank,
// the same background is enough).
bool dejaAffiche(const celluleEcran& montree, const celluleEcran& voulue);
