// The eight buildings: the option that orders each, its lines on the buildings screen, the
// name kept while it is built, and its level in the state.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/principal.h"

struct batiment {
    std::string_view option;
    std::string_view ligneMenu;  // column 2 of its row
    std::string_view libelle;    // column 50 of its row, in the list of what is built
    std::string_view nom;        // the value of bConstruction while it is built
    std::int32_t ligne;
    std::int32_t etatPartie::*niveau;
};

inline constexpr std::array<batiment, 8> batiments = {{
    {"1", "1 - Construire la ferme", "   - Fermes <niv ", "Ferme", 16, &etatPartie::ferme},
    {"2", "2 - Construire la mine", "   - Mines <niv ", "Mine", 17, &etatPartie::mine},
    {"3", "3 - Construire la carrière", "   - Carrières <niv ", "Carrière", 18,
     &etatPartie::carriere},
    {"4", "4 - Construire la caserne", "   - Casernes <niv ", "Caserne", 19, &etatPartie::caserne},
    {"5", "5 - Construire l'étable", "   - Etables <niv ", "Etable", 20, &etatPartie::etable},
    {"6", "6 - Construire le marché", "   - Marché <niv ", "Marche", 21, &etatPartie::marche},
    {"7", "7 - Construire un parc", "   - Parc <niv ", "Parc", 22, &etatPartie::parc},
    {"8", "8 - Construire la bibliothèque", "   - Bibliothèque <niv ", "Bibliothèque", 23,
     &etatPartie::bibliotheque},
}};

// The building that bConstruction names, or none.
inline const batiment* batimentNomme(std::string_view nom) {
    for (const batiment& b : batiments) {
        if (b.nom == nom) {
            return &b;
        }
    }
    return nullptr;
}
