// The screen-reader output: the game's grid told as plain lines of text, the way screen readers
// and braille displays follow a console best: new lines appended at the end, never a cell
// redrawn in place, never an escape byte.
#pragma once

#include <cstddef>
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

// A screen as it was told last, under the key that knows it again.
struct ecranDit {
    std::string cle;
    grilleEcran grille;
    std::vector<motsDeDessin> dessins;
};

// What the telling in lines keeps beside the game's grid, from one read to the next.
struct recitLignes {
    std::vector<motsDeDessin> dessins;         // the art on the game's screen, by its words
    grilleEcran dit;                           // the screen as last told
    std::vector<motsDeDessin> dessinsDits;     // the words of its art
    typeLecture lecture = typeLecture::choix;  // what the read under way is for
    bool apresMessage = false;                 // the last read was a message's wait for Enter
    bool ligneEntamee = false;                 // what was sent last did not end its line
    bool pageAide = false;                     // the read under way shows a page of help
    std::string cleDite;                       // the key of the screen told last
    std::vector<ecranDit> ecrans;              // the last telling of each screen with a key
};

// What follows a message that waits for Enter, so that a listener knows no choice is asked.
inline constexpr std::string_view indicationEntree = "(Entrée pour continuer) ";

// The lines of what `jeu` shows that was not told before: each phrase on its own line (one
// the screen's edge wrapped, or a sentence that goes on at the next row, too), frames and texts
// without a letter or a digit left out, art by the words its screen gave it, a column of
// phrases told whole before the next, figures in their spoken forms (formesParlees.h). At a
// read (`lecture`), the prompt comes last: the row above it ("Choix :") and the prompt itself
// ("> "), with no line end so that the cursor stays after it; a message waiting for Enter is
// told as its line, then the cue, unless its own words ask for Enter.
// A screen with choices is known again by them: it is compared with its own last telling, and
// with the screen told last, wherever the player went between; a changed phrase whose words
// another phrase of the screen shares comes after the heading it stands under. Another screen
// is told whole, and so is a page of help, and a choice where nothing is new but the bare
// prompt on the screen told last (the same screen drawn again), so that the player can always
// hear it once more, unless the read before was a message's: its Enter only brings the screen
// back. Art starts the telling afresh: a banner (the title, a defeat) stands between two
// games. What is told becomes `dit`.
std::string coderLignes(const grilleEcran& jeu, recitLignes& r, bool lecture);

// The screen of a read told whole, as to someone who heard nothing yet (a page's text view
// when it is opened).
std::string coderLectureEntiere(const grilleEcran& jeu, const recitLignes& r);

// The end of what the read of the screen told last tells, alone: the prompt's label or its
// message, then the prompt or the cue, as after a stop, when the player is back at the prompt.
std::string coderInvite(const recitLignes& r);

// How many characters of the echo the prompt's line has room for, within the screen's width:
// none at a message's wait, where whatever is typed is dropped.
std::size_t placeDeLEcho(const recitLignes& r);

// The line that says, before the first screen, how to ask for a screen's help.
std::string annonceDeLAide();

// The read is over: the screen with the player's echo counts as told, and the next read knows
// what this one was for.
void retenirLecture(recitLignes& r, const grilleEcran& jeu);

// The bytes that turn the echo `montre` into `ligne`: a Backspace, blank, Backspace for each
// character taken away, then the characters added.
std::string coderEchoEnLignes(std::string_view montre, std::string_view ligne);
