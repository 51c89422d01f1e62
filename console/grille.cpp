// Whole rows of a screen at once: the grid is redrawn after every clear, so these are hot.
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "console/etatConsole.h"

static_assert(std::is_trivially_copyable_v<celluleEcran> && sizeof(celluleEcran) == 6,
              "a cell is compared and copied as its six bytes");

void remplirEcran(grilleEcran& g, const celluleEcran& cellule) {
    auto* debut = g.cellules.data();
    for (std::int32_t x = 0; x < largeurEcran; ++x) {
        debut[x] = cellule;
    }
    const std::size_t rangee = sizeof(celluleEcran) * static_cast<std::size_t>(largeurEcran);
    for (std::int32_t y = 1; y < hauteurEcran; ++y) {
        std::memcpy(debut + indiceCellule(0, y), debut, rangee);
    }
}

bool memeRangee(const grilleEcran& a, const grilleEcran& b, std::int32_t y) {
    const std::size_t i = indiceCellule(0, y);
    return std::memcmp(a.cellules.data() + i, b.cellules.data() + i,
                       sizeof(celluleEcran) * static_cast<std::size_t>(largeurEcran)) == 0;
}
