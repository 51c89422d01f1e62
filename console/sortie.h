// The console's output: the game's grid drawn into, and painted on the console in the way the
// platform takes it. Nothing here handles the platform's events.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/plateforme.h"

inline constexpr std::string_view messageEcritureImpossible =
    "Impossible d'écrire sur la console : la partie s'arrête.";

// Whether the console keeps the game's grid (all but plain text): the lines are told from it.
inline bool grilleTenue() { return plateforme().sortie != sortieConsole::texte; }
// Whether the game's grid is shown, as a window of 120 x 31 cells.
inline bool grilleAffichee() {
    return plateforme().sortie == sortieConsole::sequences ||
           plateforme().sortie == sortieConsole::cellules;
}

// Ends the program through the platform; never returns.
[[noreturn]] inline void terminerConsole(std::string_view message) {
    plateforme().terminer(message);
    // A platform's terminer never comes back; if one did, stop here all the same.
    std::abort();
}

// What a paint sends.
enum class genreEnvoi : std::uint8_t {
    ecran,      // what the game drew, in one frame
    caractere,  // one character of the typewriter, outside any frame
    echo,       // the line being typed, the cursor after it
    lecture,    // the screen of a read: the cursor at the prompt, and the platform told so
};

// Sends the difference between the game's grid and the console, or the small window's
// message instead of it; told in lines, what is new at a read. Ends the program when it fails.
void peindre(genreEnvoi genre);

// One character of the typewriter, placed so that the next paint sends it even where the
// terminal shows it already: every character shows as it comes, blanks too.
void placerCaractere(std::string_view caractere);

// Told in lines: what the game drew and nobody heard yet, before the game clears it or ends.
void direCeQuiReste();
// Told in lines, the echo of the line being typed, and its end once the line is read.
void direSaisie(std::string_view ligne);
void finirSaisie(std::string_view ligne);
// Told in lines, after a stop: the prompt again, with the line as typed so far.
void reprendreEnLignes();
// Told in lines, before the program ends: the last line ended, so that what follows (the
// reason on standard error, the shell's prompt) starts on its own.
void finirLaLigne();

// Sends what gives the console back as the player had it, for a stop; `quitterSortie` the
// same at the end, what remains told first.
void rendreTerminal();
void quitterSortie();
