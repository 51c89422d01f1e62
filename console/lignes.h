// The screen-reader output: the game's grid told as plain lines of text, the way screen readers
// and braille displays follow a console best: new lines appended at the end, never a cell
// redrawn in place, never an escape byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "console/grille.h"

// The lines of what `jeu` shows that `dit` (what was told before) did not: each phrase of a
// row on its own line, frames and texts without a letter or a digit left out. At a read
// (`lecture`), the prompt comes last: the row above it ("Choix :") and the prompt itself
// ("> "), with no line end so that the cursor stays after it; a prompt that is a message
// waiting for Enter is told as its line, the cursor after it. A read where nothing is new
// but the bare prompt (the same screen drawn again) tells the screen whole again, so that the
// player can always hear it once more. `dit` becomes `jeu`.
std::string coderLignes(const grilleEcran& jeu, grilleEcran& dit, bool lecture);

// The end of what the read of `jeu` tells, alone: the prompt's label or its message, then the
// prompt, as after a stop, when the player is back at the prompt.
std::string coderInvite(const grilleEcran& jeu);

// The bytes that turn the echo `montre` into `ligne`: a Backspace, blank, Backspace for each
// character taken away, then the characters added.
std::string coderEchoEnLignes(std::string_view montre, std::string_view ligne);

// A text in lines of at most `largeur` characters, each cut at the last blank that fits (the
// blank dropped); a word wider than that is cut where the line is full.
std::vector<std::string_view> couperEnLignes(std::string_view texte, std::size_t largeur);
