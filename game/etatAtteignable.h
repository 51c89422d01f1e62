// What a game in progress can hold: the ceilings its rules never let a figure pass, and the
// rules that keep its fields in step with each other. The reader of a save trusts nothing else.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/batiments.h"
#include "game/depart.h"
#include "game/finDeTour.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/recrutement.h"
#include "game/taxes.h"

// The population: at the end of each turn happiness loses a point for every 30 inhabitants
// and gains at most 20 a park level, 1 a level of the research and 3 from the lowest tax,
// from at most 100; past this many inhabitants it falls below 0 in one turn, and the game is
// lost. (At exactly this many the half that is left goes to the even neighbour, -8.)
inline constexpr std::int32_t popMaximum =
    habitantsParPointDeBonheur * (bonheurMaximum + niveauMaxBatiment * bonheurParNiveauParc +
                                  niveauMaxRecherche * bonheurParNiveauDeRecherche +
                                  (tauxNeutre - lesTaux.front().taxeHab)) +
    habitantsParPointDeBonheur / 2;

// Every end of turn with a building grows the population by one at least: there are no more
// of them than this in a game in progress. The others change no stock at all.
inline constexpr std::int32_t toursBatisMaximum = popMaximum - 1;

// Wood, stone and coal: the most a new game draws, then at most a farm, quarry or mine of
// level 3 and the research's 5 levels a turn, for every turn with a building.
inline constexpr std::int32_t stockMaximum =
    stockDeDepart + stockTirage - 1 +
    toursBatisMaximum * ressourceParNiveau * (niveauMaxBatiment + niveauMaxRecherche);

// Troops: each recruit takes 4 food; before the first building (that recruiting needs) the
// stock holds at most the cap of no farm (50), and then it gains at most 7 a turn with a building.
inline constexpr std::int32_t troupesMaximum =
    (50 + toursBatisMaximum * (vivresDeBase + 2 * vivresParNiveau * niveauMaxBatiment)) /
    vivresParPoint;

// Science comes only from growth: 5 times each level the civilisation reaches, from level 2 to
// level 25 (the last growth then sets it back to 24 and brings nothing).
inline constexpr std::int32_t niveauCivilisationMaximum = totalNiveauxMax + 1;
constexpr std::int32_t scienceAuNiveau(std::int32_t niv) {
    std::int32_t s = scienceDeDepart;
    for (std::int32_t k = 2; k <= niv; ++k) {
        s += sciencesParNiveau * k;
    }
    return s;
}
inline constexpr std::int32_t scienceMaximum = scienceAuNiveau(niveauCivilisationMaximum);

// The gold of a turn: the highest tax on the largest population and every market level, or
// the lowest tax on one inhabitant under the upkeep of every building level.
inline constexpr std::int32_t orParTourMaximum =
    lesTaux.back().taxeHab * popMaximum + orParNiveauMarche * niveauMaxBatiment;
inline constexpr std::int32_t orParTourMinimum =
    lesTaux.front().taxeHab - entretienParNiveau * totalNiveauxMax;

// A research lasts ten turns a point of its price, and its last level costs 5.
inline constexpr std::int32_t dureeRechercheMaximum =
    static_cast<std::int32_t>(dureeRecherche(niveauMaxRecherche - 1));

// The first field of `e` (each field within its bounds) that breaks a rule between the fields
// of a game in progress, as the rules keep them after any screen; empty when none does.
std::string_view champHorsDesRegles(const etatPartie& e, const tablesJeu& t);
