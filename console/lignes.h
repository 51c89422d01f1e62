// The screen-reader output: the game's grid told as plain lines of text, the way screen readers
// and braille displays follow a console best: new lines appended at the end, never a cell
// redrawn in place, never an escape byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/grille.h"
#include "console/typesDeBase.h"

// The words a screen gives to the art it draws in characters, where the art starts.
struct motsDeDessin {
    coordonnees debut;
    std::string mots;
};

// What the telling in lines keeps beside the game's grid, from one read to the next.
struct recitLignes {
    std::vector<motsDeDessin> dessins;         // the art on the game's screen, by its words
    grilleEcran dit;                           // the screen as last told
    std::vector<motsDeDessin> dessinsDits;     // the words of its art
    typeLecture lecture = typeLecture::choix;  // what the read under way is for
    bool apresMessage = false;                 // the last read was a message's wait for Enter
    bool ligneEntamee = false;                 // what was sent last did not end its line
};

// What follows a message that waits for Enter, so that a listener knows no choice is asked.
inline constexpr std::string_view indicationEntree = "(Entrée pour continuer) ";

// The lines of what `jeu` shows that was not told before: each phrase on its own line (one
// the screen's edge wrapped too), frames and texts without a letter or a digit left out, art by
// the words its screen gave it, a column of phrases told whole before the next. At a read
// (`lecture`), the prompt comes last: the row above it ("Choix :") and the prompt itself
// ("> "), with no line end so that the cursor stays after it; a message waiting for Enter is
// told as its line, then the cue. Another screen is told whole, and so is a choice where
// nothing is new but the bare prompt (the same screen drawn again), so that the player can
// always hear it once more, unless the read before was a message's: its Enter only brings the
// screen back. What is told becomes `dit`.
std::string coderLignes(const grilleEcran& jeu, recitLignes& r, bool lecture);

// The screen of a read told whole, as to someone who heard nothing yet (a page's text view
// when it is opened).
std::string coderLectureEntiere(const grilleEcran& jeu, const recitLignes& r);

// The end of what the read of the screen told last tells, alone: the prompt's label or its
// message, then the prompt or the cue, as after a stop, when the player is back at the prompt.
std::string coderInvite(const recitLignes& r);

// The cells that what stands before the echo takes on its line.
std::int32_t largeurInvite(const recitLignes& r);

// The read is over: the screen with the player's echo counts as told, and the next read knows
// what this one was for.
void retenirLecture(recitLignes& r, const grilleEcran& jeu);

// The bytes that turn the echo `montre` into `ligne`: a Backspace, blank, Backspace for each
// character taken away, then the characters added.
std::string coderEchoEnLignes(std::string_view montre, std::string_view ligne);
