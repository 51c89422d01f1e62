// What happens to the console while the game runs: a resize, a stop, a continue, and the
// window's size; and the flush, which acts on them before it paints.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/sortie.h"

// How long the rest of an escape sequence may take to come after its previous part: a
// terminal sends a key's bytes together, but a remote link may cut them apart; a lone Escape
// stays alone. A character of UTF-8 begun waits for its end however long it takes: its first
// byte is never a key by itself.
inline constexpr std::int32_t delaiSuiteDeTouche = 500;

// Reads the window's size again and decides whether the game fits in it.
void lireTaille();

// Handles what the platform noted (resize, stop and continue), on the main thread; repaints
// when the terminal was resized or lost. Never blocks.
void traiterEvenements();

// Ends the program at a read: told in lines, the reason comes on a line of its own, not after
// the prompt.
[[noreturn]] void arreterLaLecture(std::string_view message);

// Appends the input that is there to the keys not yet taken; notes its end, or ends the
// program when the read fails.
void prendreSaisie();

// Waits for input and appends it to the bytes not yet taken, handling what happens meanwhile:
// while the window is too small nothing is edited. False when nothing came within `ms`
// (ms < 0: as long as it takes).
bool lireEncore(std::int32_t ms);

// While the window is too small, waits for it to grow; keys typed meanwhile are kept unshown,
// and the end of the terminal's input ends the program.
void attendreTailleSuffisante();

// What was noted meanwhile handled, then the screen painted.
void envoyerEcran(genreEnvoi genre);
