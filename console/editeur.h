// The console's own line editor: the keys the decoder gives, turned into the player's line and
// its echo at the prompt. Started at a prompt, fed one key at a time, finished at Enter; the
// caller reads and waits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/decodeurTouches.h"
#include "console/grille.h"
#include "console/typesDeBase.h"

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

// What a key did to the line.
enum class issueEdition : std::uint8_t {
    aSuivre,    // the line goes on
    finie,      // Enter: the line is done
    finEntree,  // Ctrl-D on an empty line: the end of input
    aide,       // the help asked for
};

// The line starts at the cursor of the game's grid, in its current colours.
ligneEditee commencerLigne(const grilleEcran& jeu);

// One key taken into the line.
issueEdition editerLigne(ligneEditee& ligne, const touche& lue);

// The whole line taken back, as Ctrl-U does.
void viderLigne(ligneEditee& ligne);
// The line made this text, as if it had been typed.
void remplacerLigne(ligneEditee& ligne, std::string_view texte);

// Draws the echo into the grid: the end of the line that fits in the prompt's row, never past
// its last column, and the cursor after it.
void dessinerEcho(const ligneEditee& ligne, grilleEcran& jeu);

// The line given back: the game goes on from its prompt, where it left its cursor; the echo
// stays on the screen until the game draws over it.
std::string finirLigne(ligneEditee& ligne, grilleEcran& jeu);

// The echo of the line's first `maximum` characters as plain text, each in one cell: a
// character a terminal may not show in exactly one cell shows as the mark, as in the grid.
std::string echoEnTexte(std::string_view ligne, std::size_t maximum);
