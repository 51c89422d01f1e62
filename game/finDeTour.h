// The figures of the end of turn: what the buildings, the population and the tax bring or cost
// each turn. The end of turn reckons with them, and the help shows them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

// Every building level brings one inhabitant a turn, and costs its upkeep in gold.
inline constexpr std::int32_t habitantsParNiveau = 1;
inline constexpr std::int32_t entretienParNiveau = 10;
// Gold of each market level, a turn.
inline constexpr std::int32_t orParNiveauMarche = 3;

// Work per turn: its base, then what the quarry and the mine add at their level 0 to 3.
inline constexpr std::int32_t travailDeBase = 1;
inline constexpr std::array<std::int32_t, 4> travailParNiveauCarriere = {0, 1, 3, 6};
inline constexpr std::array<std::int32_t, 4> travailParNiveauMine = {0, 1, 2, 3};

// What happiness adds to work: the first band whose floor it reaches. Exactly 60, 50 and 40
// join the band above.
struct palierBonheur {
    std::int32_t plancher;
    std::int32_t travail;
};
inline constexpr std::array<palierBonheur, 6> paliersBonheur = {{
    {90, 5},
    {60, 3},
    {50, 1},
    {40, 0},
    {21, -1},
    {std::numeric_limits<std::int32_t>::min(), -2},
}};

// The recruitments of a turn at barracks level 1 to 3; without barracks what is left stays.
inline constexpr std::array<std::int32_t, 4> recruesParNiveauCaserne = {0, 4, 6, 8};

// Food: the stock gains its base each turn, and as much again for every farm and stable level.
inline constexpr std::int32_t vivresDeBase = 1;
inline constexpr std::int32_t vivresParNiveau = 1;

// Happiness: the population takes a point for every 30 inhabitants, each park level gives 20,
// and it never goes past 100.
inline constexpr std::int32_t habitantsParPointDeBonheur = 30;
inline constexpr std::int32_t bonheurParNiveauParc = 20;
inline constexpr std::int32_t bonheurMaximum = 100;

// Wood, stone and coal: one a turn for each level of the farm, the quarry and the mine, and one
// of each for every level of the research that brings more.
inline constexpr std::int32_t ressourceParNiveau = 1;

// Each new level of the civilisation brings this many science points times that level.
inline constexpr std::int32_t sciencesParNiveau = 5;

// The last growth, once every building level exists, continues the series of targets.
inline constexpr std::int32_t derniereCroissance = 1300;

// A level ladder read at `niveau`; a level off its rungs brings nothing.
inline std::int32_t echelon(const std::array<std::int32_t, 4>& echelle, std::int32_t niveau) {
    return niveau >= 0 && niveau < static_cast<std::int32_t>(echelle.size())
               ? echelle[static_cast<std::size_t>(niveau)]
               : 0;
}

// The work that happiness brings, by its bands.
inline std::int32_t travailBonheur(std::int32_t bonheur) {
    for (const palierBonheur& p : paliersBonheur) {
        if (bonheur >= p.plancher) {
            return p.travail;
        }
    }
    return paliersBonheur.back().travail;
}
