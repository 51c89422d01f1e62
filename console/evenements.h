// What happens to the console while the game runs: a resize, a stop, a continue, and the
// window's size; and the flush, which acts on them before it paints.
#pragma once

#include <string_view>

#include "console/sortie.h"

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

// While the window is too small, waits for it to grow; keys typed meanwhile are kept unshown,
// and the end of the terminal's input ends the program.
void attendreTailleSuffisante();

// What was noted meanwhile handled, then the screen painted.
void envoyerEcran(genreEnvoi genre);
