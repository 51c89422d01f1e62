// The eight buildings: the option that orders each, its lines on the buildings screen, the
// name kept while it is built, its level in the state, and the rules only some of them have.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "display/nomsBatiments.h"
#include "game/principal.h"

// No building goes past level 3, so the eight of them make at most 24 levels.
inline constexpr std::int32_t niveauMaxBatiment = 3;
inline constexpr std::int32_t totalNiveauxMax =
    niveauMaxBatiment * static_cast<std::int32_t>(nomsBatiments.size());

struct batiment {
    std::string_view option;
    std::string_view ligneMenu;  // column 2 of its row
    std::string_view libelle;    // column 50 of its row, in the list of what is built
    std::string_view nom;        // the value of bConstruction while it is built
    std::int32_t ligne;
    std::int32_t etatPartie::*niveau;
    // A level that this one must stay below (the stable grows only under the farm), or none.
    std::int32_t etatPartie::*plafond = nullptr;
    // What a research sets to unlock its last level (the farm's level 3), or none.
    bool etatPartie::*deverrouillageDernierNiveau = nullptr;
};

inline constexpr std::array<batiment, 8> batiments = {{
    {"1", "1 - Construire la ferme", "   - Fermes <niv ", nomsBatiments[0], 16, &etatPartie::ferme,
     nullptr, &etatPartie::condFermeNiv3},
    {"2", "2 - Construire la mine", "   - Mines <niv ", nomsBatiments[1], 17, &etatPartie::mine},
    {"3", "3 - Construire la carrière", "   - Carrières <niv ", nomsBatiments[2], 18,
     &etatPartie::carriere},
    {"4", "4 - Construire la caserne", "   - Casernes <niv ", nomsBatiments[3], 19,
     &etatPartie::caserne},
    {"5", "5 - Construire l'étable", "   - Etables <niv ", nomsBatiments[4], 20,
     &etatPartie::etable, &etatPartie::ferme},
    {"6", "6 - Construire le marché", "   - Marché <niv ", nomsBatiments[5], 21,
     &etatPartie::marche},
    {"7", "7 - Construire un parc", "   - Parc <niv ", nomsBatiments[6], 22, &etatPartie::parc},
    {"8", "8 - Construire la bibliothèque", "   - Bibliothèque <niv ", nomsBatiments[7], 23,
     &etatPartie::bibliotheque},
}};
static_assert(batiments.size() == nomsBatiments.size());

// The building that bConstruction names, or none.
inline const batiment* batimentNomme(std::string_view nom) {
    for (const batiment& b : batiments) {
        if (b.nom == nom) {
            return &b;
        }
    }
    return nullptr;
}
