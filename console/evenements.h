// What happens to the console while the game runs: a resize, a stop, a continue, and the
// window's size; and the flush, which acts on them before it paints.
#pragma once

#include "console/sortie.h"

// Reads the window's size again and decides whether the game fits in it.
void lireTaille();

// Handles what the platform noted (resize, stop and continue), on the main thread; repaints
// when the terminal was resized or lost. Never blocks.
void traiterEvenements();

// While the window is too small, waits for it to grow (events only, no input read).
void attendreTailleSuffisante();

// What was noted meanwhile handled, then the screen painted.
void envoyerEcran(genreEnvoi genre);
