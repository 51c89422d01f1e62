// The rules of the grids that every output shares: what a cell already shown is, what differs,
// and where text goes.
#include "console/grille.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/utf8.h"

// Compares two screen grids cell by cell to bound what must be repainted, and writes text into a
// grid at its own cursor, wrapping and scrolling as rows fill.
void remplirEcran(grilleEcran& g, const celluleEcran& cellule) {
    std::fill(g.cellules.begin(), g.cellules.end(), cellule);
}

bool dejaAffiche(const celluleEcran& montree, const celluleEcran& voulue) {
    if (!montree.connue() || montree.glyphe() != voulue.glyphe()) {
        return false;
    }
    // A blank has no ink, so only the background, the high four bits, counts: 0x07 against 0x0F
    // passes, 0x07 against 0x17 does not.
    return montree.attribut == voulue.attribut ||
           (estBlanche(voulue) && ((montree.attribut ^ voulue.attribut) & 0xF0) == 0);
}

zoneEcran zoneAChanger(const grilleEcran& jeu, const grilleEcran& vue) {
    zoneEcran z;
    for (std::int32_t y = 0; y < hauteurEcran; ++y) {
        for (std::int32_t x = 0; x < largeurEcran; ++x) {
            const std::size_t i = indiceCellule(x, y);
            if (!dejaAffiche(vue.cellules[i], jeu.cellules[i])) {
                // The empty zone starts inverted, so the first differing cell sets all four
                // bounds; (5, 2) then (3, 4) give columns 3 to 5, rows 2 to 4.
                z = {std::min(z.x, x), std::min(z.y, y), std::max(z.xFin, x), std::max(z.yFin, y)};
            }
        }
    }
    return z;
}

void allerALaLigne(grilleEcran& g) {
    if (g.curseur.y + 1 >= hauteurEcran) {
        // The ranges overlap, which a forward copy allows because the destination starts first.
        std::copy(g.cellules.begin() + largeurEcran, g.cellules.end(), g.cellules.begin());
        std::fill(g.cellules.end() - largeurEcran, g.cellules.end(), celluleBlanche(g.attribut));
    } else {
        ++g.curseur.y;
    }
    g.curseur.x = 0;
}

void placerTexte(grilleEcran& g, std::string_view texte) {
    while (!texte.empty()) {
        const std::string_view glyphe = premierCaractere(texte);
        // Wrapping waits for the next character, so text ending in the last column leaves x at 120
        // without scrolling.
        if (g.curseur.x >= largeurEcran) {
            allerALaLigne(g);
        }
        g.cellules[indiceCellule(g.curseur.x, g.curseur.y)] = celluleDe(glyphe, g.attribut);
        ++g.curseur.x;
        texte.remove_prefix(glyphe.size());
    }
}
