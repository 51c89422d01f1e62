// The console session: one state, what the console keeps between two calls, with its output
// (sortie.cpp: the game's grid drawn into and sent in the way of the output mode chosen at
// start, and the platform's events) and its input (lecture.cpp: the bytes typed, the waits).
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/decodeurTouches.h"
#include "console/grille.h"
#include "console/lignes.h"
#include "console/plateforme.h"

// One output mode's operations, chosen once at start (sortie.cpp).
struct modeSortie;

struct etatConsole {
    const modeSortie* mode = nullptr;  // how the grid goes out, for the platform in force
    grilleEcran jeu;                   // the screen as the game drew it, always known
    vueTerminal vue;                   // what the terminal shows
    std::string tampon;                // plain mode: the texts not yet sent
    bool effaceDepuisEnvoi = false;    // a clear since the last flush
    tailleConsole taille;              // the window, as last read (0 when unknown)
    bool tropPetit = false;            // below 120 x 31: the message stands instead of the game
    bool messageAffiche = false;       // that message is on the terminal now
    // The input read and not yet taken into a line: keys typed ahead wait here in order.
    std::string saisie;
    etatTouches touches;        // how far the keys were taken from saisie, and what is half done
    bool finDeLEntree = false;  // the platform gave the end: what is in saisie is the last
    // Told in lines (the mode, or a page's text view): what was told, and the echo of the
    // line being typed as sent.
    recitLignes recit;
    std::string echoMontre;
    // The help the next read offers, if any.
    std::function<std::vector<pageAide>()> aide;
};

inline etatConsole& console() {
    static etatConsole e;
    return e;
}

inline constexpr std::string_view messageEcritureImpossible =
    "Impossible d'écrire sur la console : la partie s'arrête.";

// Ends the program through the platform; never returns.
[[noreturn]] inline void terminerConsole(std::string_view message) {
    plateforme().terminer(message);
    // A platform's terminer never comes back; if one did, stop here all the same.
    std::abort();
}

// The output
// ----------

// The session started afresh on the platform in force, its output mode chosen from what the
// platform said, nothing known of the terminal, the window's size read.
void commencerSession();
// What the output mode says once the program opened its console (told in lines, how to ask
// for help).
void direLAccueil();

// What a sending of the grid is.
enum class genreEnvoi : std::uint8_t {
    ecran,      // what the game drew, in one frame
    caractere,  // one character of the typewriter, outside any frame
    echo,       // the line being typed, the cursor after it
    lecture,    // the screen of a read: the cursor at the prompt, and the platform told so
};

// The grid goes out now: what the platform noted meanwhile handled first (a stop, a resize),
// then the difference between the game's grid and the console sent in the way of the output
// mode, or the small window's message instead of it; told in lines, what is new at a read.
// Ends the program when it fails.
void envoyerEcran(genreEnvoi genre);

// Handles what the platform noted (resize, stop and continue), on the main thread; repaints
// when the terminal was resized or lost. Never blocks.
void traiterEvenements();

// Told in lines, the echo of the line being typed (nothing in the other modes, whose echo is
// in the grid), and its end once the line is read.
void direSaisie(std::string_view ligne);
void finirSaisie(std::string_view ligne);
// Told in lines, before the program ends: the last line ended, so that what follows (the
// reason on standard error, the shell's prompt) starts on its own.
void finirLaLigne();

// The input
// ---------

// How long the rest of an escape sequence may take to come after its previous part: a
// terminal sends a key's bytes together, but a remote link may cut them apart; a lone Escape
// stays alone. A character of UTF-8 begun waits for its end however long it takes: its first
// byte is never a key by itself.
inline constexpr std::int32_t delaiSuiteDeTouche = 500;

// Ends the program at a read: told in lines, the reason comes on a line of its own, not after
// the prompt.
[[noreturn]] void arreterLaLecture(std::string_view message);

// Waits for input and appends it to the bytes not yet taken, handling what happens meanwhile:
// while the window is too small nothing is edited. False when nothing came within `ms`
// (ms < 0: as long as it takes).
bool attendreSaisie(std::int32_t ms);

// The next key of the input, as long as it takes, and a key's rest as long as
// `delaiSuiteDeTouche`; `avantDAttendre`, when given, runs before each wait (what was typed
// shown). None at the end of the input, once what was begun is given as the key it makes.
std::optional<touche> toucheSuivante(const std::function<void()>& avantDAttendre);

// While the window is too small, waits for it to grow; keys typed meanwhile are kept unshown,
// and the end of the terminal's input ends the program.
void attendreTailleSuffisante();
