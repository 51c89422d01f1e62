// The platform contract, at the bottom of the console: what the operating system (or a test)
// supplies underneath the portable part, one struct of operations that each system's file
// fills itself.
//
// The portable part keeps the game's grid (the 120 x 31 cells as the game drew it, the
// cursor, its visibility, the current attribute), what the console is believed to show, and
// the player's line as it is typed: it edits the line and draws its echo itself. A platform
// gives every operation of `plateformeConsole`, each of them real, with the guarantee said
// beside it; the portable part never asks which ones it has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "console/dossier.h"
#include "console/grille.h"

// The window's size in cells; 0 when it cannot be read.
struct tailleConsole {
    std::int32_t colonnes = 0;
    std::int32_t lignes = 0;
};

// How the game's grid goes out, chosen once when the platform is made.
enum class sortieConsole : std::uint8_t {
    texte,      // the texts alone, in drawing order: a pipe or a file
    sequences,  // escape sequences, the difference with what the terminal shows
    // Escape sequences, and beside them, at each read, the screen told in lines and then the
    // line read, as the screen-reader mode tells them (a page's text view).
    sequencesEtLignes,
    cellules,  // the grid itself, to a console that takes cells (the Windows console)
    lignes,    // plain lines for screen readers: at each read, what is new, then the prompt
};

// Where a flush stands in a read, for a platform that tells the game in lines beside its
// screen: its start (the screen the player is about to answer) or its end (the line read).
enum class momentLecture : std::uint8_t { aucun, debut, fin };

// One flush for `envoyer`.
struct envoiConsole {
    std::string_view octets;  // texte, sequences: the bytes to write
    // cellules: the cells to show, then the cursor at its cell, shown or hidden.
    const grilleEcran* grille = nullptr;
    // cellules: the cells that differ from what the console shows; null when it is not known
    // what it shows, and every cell is written.
    const zoneEcran* zone = nullptr;
    bool curseurChange = true;  // cellules: the cursor's visibility is to be set
    // cellules: every cell in the console's own colours, not the grid's (the small-window
    // message, which is not the game's).
    bool couleursDuJoueur = false;
    // sequencesEtLignes: the lines beside the screen, once at each read.
    momentLecture lecture = momentLecture::aucun;
    std::string_view lignesNouvelles;  // debut: what is new since the last read, then the prompt
    std::string_view lignesEntieres;   // debut: the same screen told whole, for a new listener
    std::string_view ligneLue;         // fin: the line the game read, as it takes it
    // sequences: the bytes that give the terminal back, the last of them the line end that
    // gives a shell its fresh line under the screen (`ligneSousLEcran`), which a console with
    // no shell below it (a page) may leave out.
    bool restauration = false;
};

inline constexpr std::string_view ligneSousLEcran = "\r\n";

// What `guetter` saw first.
enum class attente : std::uint8_t { delaiEcoule, entreePrete, evenement };

// What `lire` gave.
enum class lecture : std::uint8_t { octets, fin, echec };

// Events, as bits of what `evenements` returns.
inline constexpr std::uint32_t evenementTaille = 1;      // the window was resized
inline constexpr std::uint32_t evenementReprise = 2;     // continued after a stop: screen lost
inline constexpr std::uint32_t evenementSuspension = 4;  // the player asked to suspend

inline constexpr std::string_view finDeLEntreeStandard =
    "L'entrée standard est fermée : la partie s'arrête.";

// The facts of a platform fixed when it is made, and the operations of its console.
struct plateformeConsole {
    sortieConsole sortie = sortieConsole::texte;
    bool clavier = false;  // keys from a terminal, edited by the console; else lines of bytes
    // Keys with no Escape among them (a touch screen's): the help names only "0" to go back.
    bool sansEchap = false;
    // The words for the end of the input, as the player gave it on this platform.
    std::string_view messageFinDeLEntree = finDeLEntreeStandard;
    // One flush, as `envoiConsole` holds it for each output: all of it gets there, or it says
    // false. A platform needs nothing else of the console's state.
    std::function<bool(const envoiConsole&)> envoyer;
    // Waits until an event is pending, the input can be read (when `entree` is true), or `ms`
    // milliseconds are spent (forever when `ms` < 0), whichever comes first; it never loses
    // an event that comes while it starts. Pauses wait without the input, so that keys typed
    // meanwhile stay where the system keeps them.
    std::function<attente(bool entree, std::int32_t ms)> guetter;
    // Appends the input bytes that are there, as they came (no echo, no editing), and says the
    // end of input or a failure; once `guetter` said the input is ready it returns at once,
    // possibly with no byte (a console's other records). An input that cannot be waited on (a
    // pipe on Windows) is always said ready, and its read waits for its bytes: nothing else
    // can happen meanwhile, with no window to resize.
    std::function<lecture(std::string& octets)> lire;
    // The window's size in cells, 0 x 0 when it cannot tell.
    std::function<tailleConsole()> taille;
    // Takes the pending events (a resize, a stop asked, a continue). Signal handlers and
    // console events only note them: the portable part acts on the main thread.
    std::function<std::uint32_t()> evenements;
    // Stops the program once the portable part gave the console back, restores the player's
    // settings meanwhile, and on return takes the console again.
    std::function<void()> suspendre;
    // The seed Randomize takes.
    std::function<std::uint32_t()> graine;
    // Gives the player's settings back at the end, after the last flush.
    std::function<void()> fermer;
    // Ends the program after a failure, the console given back, with that message on standard
    // error and status 1; it never returns.
    std::function<void(std::string_view)> terminer;
    // The data folder, where the game keeps what outlives a run (dossier.h says what each
    // operation keeps); called from the main thread only, never from a signal handler.
    operationsDossier dossier;
};

// The platform in force: none until the program opens its console or a test installs one.
inline plateformeConsole& plateforme() {
    static plateformeConsole p;
    return p;
}

// The storage of a platform just installed is not open yet: the program opens it at start.
void oublierStockage();

// The system's platform
// ---------------------
// Exactly one system's terminal is linked into a program (terminal.cpp of console/posix,
// console/windows or console/web). It makes the program's platform as it takes the system's
// console: every operation above, with its guarantee, and the facts of that console. `enLignes`:
// the game told in plain lines (the screen-reader mode), which needs no window of its size.
plateformeConsole plateformeSysteme(bool enLignes);

// A text on standard output, or on standard error, outside the game's screens: all of it
// gets there, or it says false. It needs no console taken, since the command line is answered
// before one is.
bool ecrireHorsJeu(std::string_view texte, bool surErreur);
