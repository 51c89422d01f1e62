// The console's own line editor: keys as the terminal sends them, bytes of UTF-8 and escape
// sequences, turned into the player's line and its echo at the prompt.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/plateforme.h"

// A longer line keeps this many bytes; the rest of it is read and thrown away.
inline constexpr std::size_t longueurMaxLigne = 4096;

struct ligneEditee {
    std::string octets;               // the line as typed, without its end
    std::vector<std::size_t> debuts;  // where each of its characters starts in octets
    // A character did not fit: what is typed after it is lost, until an editing key makes room.
    bool pleine = false;
    coordonnees invite;                                // the prompt: the echo starts here
    std::array<celluleEcran, largeurEcran> dessous{};  // the prompt's row as it was before
    std::uint8_t attribut = 0x07;                      // the colours the echo takes
    bool aide = false;  // the read offers help: "?" on an empty line, or F1, asks for it
};

// What the keys taken so far left half done, kept from one read to the next so that no byte
// is looked at twice, however long a sequence.
struct etatTouches {
    enum class sorte : std::uint8_t {
        touche,        // between two keys
        caractere,     // a character of UTF-8 begun
        echap,         // ESC
        csi,           // ESC [ and its parameters
        consoleLinux,  // ESC [ [: the Linux console's F1 to F5, one letter to come
        ss3,           // ESC O
        souris,        // a mouse report's three bytes after ESC [ M
    };
    sorte en = sorte::touche;
    std::array<char, 4> caractere{};  // the character begun
    std::uint8_t recus = 0;           // its bytes so far; a CSI's parameters; mouse bytes due
    std::uint8_t attendus = 0;        // the character's bytes in all
    bool retourEnAttente = false;     // the last line ended on CR: a LF right after it is its pair
    std::size_t pris = 0;             // bytes at the front of the input already taken
    std::uint64_t examines = 0;       // bytes looked at since the start, each counted once a look
    std::uint16_t premierParametre = 0;  // a CSI's first number, which tells its function key
    bool apresPremier = false;           // past that number's ';'
    bool f1 = false;                     // the sequence just ended is F1
};

// What the keys taken so far made.
enum class issueEdition : std::uint8_t {
    aSuivre,    // every key taken, the line goes on (a character begun waits for its end)
    sequence,   // an escape sequence begun: the rest of it may still come
    finie,      // Enter: the line is done
    finEntree,  // Ctrl-D on an empty line: the end of input
    aide,       // the help asked for; the keys after it are not taken yet
    touche,     // one key taken, as asked: the keys after it are not taken yet
};

// The line starts at the cursor of the game's grid, in its current colours.
ligneEditee commencerLigne(const grilleEcran& jeu);

// How far one call of `editer` goes: the line's end, or one key (the help's pages, turned one
// key at a time).
enum class portee : std::uint8_t { ligne, uneTouche };

// Takes the keys of `saisie` not yet taken into the line, until it ends or they run out, or
// after one key.
issueEdition editer(std::string& saisie, etatTouches& touches, ligneEditee& ligne,
                    portee jusqua = portee::ligne);

// Drops the sequence or character begun: nothing more of it came in time, or nothing will.
void abandonnerSequence(etatTouches& touches);

// Draws the echo into the grid: the end of the line that fits in the prompt's row, never past
// its last column, and the cursor after it.
void dessinerEcho(const ligneEditee& ligne, grilleEcran& jeu);

// The echo of the line's first `maximum` characters as plain text, each in one cell: a
// character a terminal may not show in exactly one cell shows as the mark, as in the grid.
std::string echoEnTexte(std::string_view ligne, std::size_t maximum);
