// What the console layer keeps between two calls: the screen as the game drew it, and what
// the terminal is believed to show. A terminal cannot be asked for its cells, its colours or
// its cursor, so the layer keeps them itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"

// What the terminal shows, as far as it is known.
struct vueTerminal {
    grilleEcran ecran;          // cells of length 0 are not known
    bool connue = false;        // false: nothing is known, the next screen is painted whole
    bool curseurConnu = false;  // the terminal's cursor is at ecran.curseur
    int attribut = -1;          // the colours in force, in the console's numbering; -1 unknown
    int curseurVisible = -1;    // 1 shown, 0 hidden, -1 unknown
};

struct etatConsole {
    grilleEcran jeu;                 // the screen as the game drew it, always known
    vueTerminal vue;                 // what the terminal shows
    std::string tampon;              // plain mode: the texts not yet sent
    std::string envoi;               // plain mode: the texts being sent
    bool effaceDepuisEnvoi = false;  // a clear since the last flush
    tailleConsole taille;            // the window, as last read (0 when unknown)
    bool tropPetit = false;          // below 120 x 31: the message stands instead of the game
    bool messageAffiche = false;     // that message is on the terminal now
    bool enEvenement = false;        // events are being handled: no second round inside
    // The input read and not yet taken into a line: keys typed ahead wait here in order.
    std::string saisie;
    bool retourEnAttente = false;  // the last line ended on CR: a LF right after it is its pair
    bool finDeLEntree = false;     // the platform gave the end: what is in saisie is the last
    // Told in lines (the mode, or a page's text view): the screen as last told, and the echo
    // of the line being typed as sent.
    grilleEcran dit;
    std::string echoMontre;
    // The help the next read offers, if any.
    std::function<std::vector<pageAide>()> aide;
};

etatConsole& console();

// Every cell of the screen the same.
void remplirEcran(grilleEcran& g, const celluleEcran& cellule);
// Whether row y holds the same cells, byte for byte, in both.
bool memeRangee(const grilleEcran& a, const grilleEcran& b, std::int32_t y);

// The same glyph `fois` times from the cursor on, as that many calls of ecrire: a frame's
// rows and blanks are most of what a screen writes.
void ecrireRepete(std::string_view glyphe, std::uint64_t fois);

// Whether the console keeps the game's grid (a terminal, the Windows console, the lines told
// from it), not texts alone.
bool grilleAffichee();
// Whether the console shows the game's grid as a window of 120 x 31 cells.
bool fenetreDuJeu();

// Told in lines: what the game drew and nobody heard yet, before the game clears it or ends.
void direCeQuiReste();
// The echo of the line being typed, and its end once the line is read.
void montrerSaisie(std::string_view ligne);
void finirSaisie(std::string_view ligne);
// Told in lines, after a stop: the prompt again, with the line as typed so far.
void reprendreEnLignes();

// Sends the difference between the game's grid and the terminal; `cadre` puts it in one
// synchronized frame (not the typewriter's characters nor the echo), `invite` places the
// cursor for the player to type, `lecture` says it is the screen of a read. Ends the program
// when it fails.
void envoyerEcran(bool cadre = true, bool invite = false, bool lecture = false);

// Sends the screen with the cursor shown at the prompt, before the player types.
void montrerInvite();

// Sends the bytes that give the terminal back as the player had it.
void rendreTerminal();

// Shows, instead of the game, what size the window needs (once while it stays the same).
void afficherMessageTaille();
// The words of that message, in lines that fit within 40 cells (or the window's width).
std::vector<std::string> lignesMessageTaille(const tailleConsole& t);

// Reads the window's size again and decides whether the game fits in it.
void lireTaille();

// Handles what the platform noted (resize, stop and continue), on the main thread; repaints
// when the terminal was resized or lost. Never blocks.
void traiterEvenements();

// While the window is too small, waits for it to grow (events only, no input read).
void attendreTailleSuffisante();

// Ends the program through the platform; never returns.
[[noreturn]] void terminerConsole(std::string_view message);

inline constexpr std::string_view messageEcritureImpossible =
    "Impossible d'écrire sur la console : la partie s'arrête.";
