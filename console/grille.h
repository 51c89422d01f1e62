// The grids of the console: the screen as the game drew it, and what the terminal is believed
// to show. A terminal cannot be asked for its cells, its colours or its cursor, so the console
// keeps them itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/typesDeBase.h"

inline constexpr std::int32_t largeurEcran = 120;
inline constexpr std::int32_t hauteurEcran = 31;
inline constexpr std::size_t nombreCellules =
    static_cast<std::size_t>(largeurEcran) * static_cast<std::size_t>(hauteurEcran);

// Where the cell (x, y) of the screen is kept, row after row.
inline std::size_t indiceCellule(std::int32_t x, std::int32_t y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(largeurEcran) +
           static_cast<std::size_t>(x);
}

// A whole screen: the game's grid, or what the terminal shows.
struct grilleEcran {
    std::array<celluleEcran, nombreCellules> cellules{};
    coordonnees curseur;
    bool curseurVisible = true;
    std::uint8_t attribut = 0x07;  // the attribute the next text takes
};

// What the terminal shows, as far as it is known.
struct vueTerminal {
    grilleEcran ecran;          // cells of length 0 are not known
    bool connue = false;        // false: nothing is known, the next screen is painted whole
    bool curseurConnu = false;  // the terminal's cursor is at ecran.curseur
    int attribut = -1;          // the colours in force, in the console's numbering; -1 unknown
    int curseurVisible = -1;    // 1 shown, 0 hidden, -1 unknown
};

// Every cell of the screen the same.
void remplirEcran(grilleEcran& g, const celluleEcran& cellule);

// Whether a cell that shows `montree` needs nothing to show `voulue`: the same glyph in the
// same colours (for a blank, the same background is enough).
bool dejaAffiche(const celluleEcran& montree, const celluleEcran& voulue);

// The smallest rectangle of cells that `vue` does not show as `jeu` wants them, from (x, y)
// to (xFin, yFin) included; empty (xFin < x) when it shows them all.
struct zoneEcran {
    std::int32_t x = largeurEcran;
    std::int32_t y = hauteurEcran;
    std::int32_t xFin = -1;
    std::int32_t yFin = -1;
};
zoneEcran zoneAChanger(const grilleEcran& jeu, const grilleEcran& vue);

// Text at the grid's cursor in its current colours, one character a cell; past the last
// column it goes on at the start of the next row, and a line ended on the last row scrolls
// the grid up, as a terminal does.
void placerTexte(grilleEcran& g, std::string_view texte);
void allerALaLigne(grilleEcran& g);
