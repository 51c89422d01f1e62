// The game's grid turned into ANSI (ECMA-48, xterm) bytes for a terminal that shows `vue`:
// every escape sequence the console sends is written here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/grille.h"

// How the bytes of one screen are laid out.
struct faconCodage {
    bool cadre = true;    // one synchronized frame around it (not the typewriter nor the echo)
    bool efface = false;  // the game cleared its screen since the last bytes: the cursor is
                          // hidden while drawing, and a whole repaint is worth weighing
    bool invite = false;  // the cursor placed for the player to type, even if nothing changed
};

// The bytes that make the terminal show `jeu`, cursor and its visibility included; `vue` is
// brought up to what the terminal shows after them. Only the cells that differ are written,
// unless a whole repaint (erase, then every drawn cell) is shorter or `vue` is unknown.
// Empty when the terminal shows it all already.
std::string coderEcran(const grilleEcran& jeu, vueTerminal& vue, const faconCodage& facon);

// Lines alone on the terminal from its top-left corner, in its own colours, the cursor hidden
// (the small window's message, which is not the game's).
std::string coderMessage(const std::vector<std::string>& lignes);

// Gives the terminal back as the player had it: any frame ended, default colours, cursor
// shown, then a fresh line under the game's 31 rows. Fixed, for the signal handlers.
inline constexpr std::string_view sequenceRestauration =
    "\x1b[?2026l\x1b[0m\x1b[?25h\x1b[31;1H\r\n";
