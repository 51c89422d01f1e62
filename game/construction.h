// Ordering a building: the six refusals, in the order they are checked, and the launch.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "game/batiments.h"
#include "game/principal.h"
#include "game/reponse.h"

enum class refusConstruction : std::uint8_t {
    niveauMaximum,
    dejaEnCours,
    niveauTropFaible,
    sousLePlafond,
    ressources,
    rechercheManquante,
};

// Row 26 of the buildings screen, in the order of refusConstruction.
inline constexpr std::array<reponse, 6> refusConstructions = {{
    {40, "Cette construction a déjà atteint le niveau maximum !"},
    {45, "Une construction est déjà en cours !"},
    {45, "Votre niveau est trop faible !"},
    {40, "Augmentez votre niveau de ferme pour pouvoir construire l'étable !"},
    {45, "Vous n'avez pas assez de ressources"},
    {35,
     "Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au niveau "
     "3"},
}};
inline constexpr reponse constructionLancee{50, "Construction lancée !"};

inline const reponse& reponseRefus(refusConstruction r) {
    return refusConstructions[static_cast<std::size_t>(r)];
}

// Wood, stone and coal, each, for the next level of a building now at `niveau`: this much for
// every level it will have.
inline constexpr std::int32_t coutParNiveau = 10;
std::int64_t coutConstruction(std::int32_t niveau);

// The first refusal that applies; when none does, the slot holds the building and its price
// is paid from the three stocks.
std::optional<refusConstruction> commanderBatiment(etatPartie& e, const batiment& b);
