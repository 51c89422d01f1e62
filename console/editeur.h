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
    coordonnees invite;               // the prompt: the echo starts here
    std::array<celluleEcran, largeurEcran> dessous{};  // the prompt's row as it was before
    std::uint8_t attribut = 0x07;                      // the colours the echo takes
};

// What the keys taken so far made.
enum class issueEdition : std::uint8_t {
    aSuivre,    // every key taken, the line goes on
    coupee,     // a key cut short at the end of what was read (an escape sequence, UTF-8)
    finie,      // Enter: the line is done
    finEntree,  // Ctrl-D on an empty line: the end of input
};

// The line starts at the cursor of the game's grid, in its current colours.
ligneEditee commencerLigne(const grilleEcran& jeu);

// Takes keys from the front of `saisie` into the line until it ends or the keys run out.
// `retourEnAttente` carries a CR that ended the previous line over to a LF that may follow
// it. With `rienNeSuit`, a key cut short is dropped instead of waited for.
issueEdition editer(std::string& saisie, ligneEditee& ligne, bool& retourEnAttente,
                    bool rienNeSuit);

// Draws the echo into the grid: the end of the line that fits in the prompt's row, never past
// its last column, and the cursor after it.
void dessinerEcho(const ligneEditee& ligne, grilleEcran& jeu);

// The echo of the line's first `maximum` characters as plain text, each in one cell: a
// character that is not (wide, combining) shows as U+FFFD, as in the grid.
std::string echoEnTexte(std::string_view ligne, std::size_t maximum);
