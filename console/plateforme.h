// The edges of the console: what the operating system (or a test) supplies underneath the
// portable part of console/.
//
// What a platform must do
// -----------------------
// The portable part keeps the game's grid (the 120 x 31 cells as the game drew them, the
// cursor, its visibility, the current attribute) and what the terminal is believed to show.
// At each flush (a line read, a pause, a typewriter character, the end) it sends the
// difference, in one of two ways:
//  - `envoyer` takes bytes: ANSI sequences on a terminal, the texts alone in plain mode
//    (`terminal` false). POSIX and the tests work this way; so does a Windows output that is
//    not a console.
//  - `presenter`, when set and `terminal` is true, takes the grid itself and shows it (the
//    Windows console: cells written as glyph and attribute, then the cursor and its
//    visibility), whole or only the cells that differ from `vue`.
// Everything else is optional: an empty function means the platform has no such thing.
//  - `taille` gives the window's size; while it is below 120 x 31 the portable part shows a
//    short message instead of the game, reads no line, and keeps drawing into its grid.
//  - `guetter` blocks until an event is pending, the input can be read without blocking
//    (when asked), or the delay is spent. Pauses and reads go through it, so that a resize or
//    a resume is handled on the main thread while the game waits. Without it, pauses call
//    `dormir` and reads block on `entree`.
//  - `evenements` takes the pending events (signal handlers or console events only note
//    them). A platform must never act on the screen from a handler.
//  - `debutSaisie` / `finSaisie` turn echo on around a read, and off outside it, so that keys
//    typed during a pause neither show nor move text; lines typed ahead stay queued in order.
//    Without `finDeLigneSurPlace`, the Enter's echo on the terminal's last row is taken to
//    scroll it up one row, as a terminal's line feed does.
//  - `suspendre` is called once the terminal was given back (the bytes are already sent):
//    restore the player's settings, stop, and on return take the terminal again.
//  - `fermer` gives the player's settings back at the end, after the last bytes.
//  - `terminer` ends the program after a failure, the terminal given back; it never returns.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <string_view>

#include "console/GestionEcran.h"

inline constexpr std::int32_t largeurEcran = 120;
inline constexpr std::int32_t hauteurEcran = 31;
inline constexpr std::size_t nombreCellules =
    static_cast<std::size_t>(largeurEcran) * static_cast<std::size_t>(hauteurEcran);

// Where the cell (x, y) of the screen is kept, row after row.
inline std::size_t indiceCellule(std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(largeurEcran) +
           static_cast<std::size_t>(x);
}

// One cell: its glyph as UTF-8 and its attribute in the console's numbering (text colour in
// the low four bits, background in the high four). In what the terminal shows, a cell of
// length 0 is one whose content is not known.
struct celluleEcran {
    std::array<char, 4> octets{' '};
    std::uint8_t longueur = 1;
    std::uint8_t attribut = 0;

    std::string_view glyphe() const { return {octets.data(), longueur}; }
    bool connue() const { return longueur != 0; }
};

inline celluleEcran celluleDe(std::string_view glyphe, std::uint8_t attribut) {
    celluleEcran c;
    c.longueur = static_cast<std::uint8_t>(std::min(glyphe.size(), c.octets.size()));
    std::copy_n(glyphe.begin(), c.longueur, c.octets.begin());
    c.attribut = attribut;
    return c;
}

inline constexpr celluleEcran celluleInconnue{{}, 0, 0};

// A whole screen: the game's grid, or what the terminal shows.
struct grilleEcran {
    std::array<celluleEcran, nombreCellules> cellules{};
    coordonnees curseur;
    bool curseurVisible = true;
    std::uint8_t attribut = 0x07;  // the attribute the next text takes
};

// The window's size in cells; 0 when it cannot be read.
struct tailleConsole {
    std::int32_t colonnes = 0;
    std::int32_t lignes = 0;
};

// What `guetter` saw first.
enum class attente : std::uint8_t { delaiEcoule, entreePrete, evenement };

// Events, as bits of what `evenements` returns.
inline constexpr std::uint32_t evenementTaille = 1;      // the window was resized
inline constexpr std::uint32_t evenementReprise = 2;     // continued after a stop: screen lost
inline constexpr std::uint32_t evenementSuspension = 4;  // the player asked to suspend

struct plateformeConsole {
    std::istream* entree = nullptr;                 // the player's lines
    std::function<bool(std::string_view)> envoyer;  // bytes to the console; false on failure
    // Shows the game's grid; `vue` is what the console shows now, or null when unknown.
    std::function<bool(const grilleEcran& jeu, const grilleEcran* vue)> presenter;
    std::function<void(std::int32_t)> dormir;  // a pause, when there is no `guetter`
    // Waits for an event or, when `entree` is true, for input; a pause waits at most `ms`
    // (forever if < 0), a wait for input as long as it takes.
    std::function<attente(bool entree, std::int32_t ms)> guetter;
    std::function<std::uint32_t()> evenements;  // the pending events, taken
    std::function<tailleConsole()> taille;      // the window's size now
    // Echo on for the coming line; true when a whole line is typed ahead already, which the
    // terminal does not echo.
    std::function<bool()> debutSaisie;
    std::function<void()> finSaisie;  // echo off again
    // After a read: true when the terminal echoed the line's end as a carriage return, so that
    // the cursor stayed on the prompt's row and nothing scrolled.
    std::function<bool()> finDeLigneSurPlace;
    std::function<void()> suspendre;                   // stops the program until it is continued
    std::function<void()> fermer;                      // the player's settings back, at the end
    std::function<std::uint32_t()> graine;             // the seed Randomize takes
    std::function<std::int32_t(std::int32_t)> tirage;  // when set, Random(n) comes from here
    std::function<void(std::string_view)> terminer;    // ends the program with that message
    bool terminal = false;                             // a terminal, or plain text
};

// The platform in force: none until the program opens its console or a test installs one.
plateformeConsole& plateforme();

// Puts a platform in force and starts the console afresh (nothing known of the terminal).
void installerPlateforme(plateformeConsole p);

// The seed of the systems' platforms: the system's random source mixed with a fine clock, so
// that two reseeds within one second differ.
std::uint32_t graineMelangee();

// The program's platform: standard input and output, real sleeps, a clock-mixed seed,
// signal handlers that note events or give the terminal back.
plateformeConsole plateformeSysteme();

// Gives the terminal back as the player had it: any frame ended, default colours, cursor
// shown, then a fresh line under the game's 31 rows.
inline constexpr std::string_view sequenceRestauration =
    "\x1b[?2026l\x1b[0m\x1b[?25h\x1b[31;1H\r\n";
