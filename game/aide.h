// The help of each screen that reads a choice: its choices, what they do and cost, and the
// rules behind them, every figure taken from the tables and constants the rules use. The
// manual is made from the same pages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "game/combat.h"
#include "game/principal.h"

enum class ecranAide : std::uint8_t {
    titre,
    race,
    principal,
    batiments,
    militaire,
    combat,
    recherches,
    finances,
};

// The pages of a screen's help: its own first, then the rules it leads to.
std::vector<pageAide> pagesAide(ecranAide ecran, const tablesJeu& tables);

// The help that the screen's next read offers.
void offrirAide(ecranAide ecran, const tablesJeu& tables);

// The first steps the help gives, one level per item: the buildings in the order to order
// them, and the researches in theirs. The tax stays at the rate a game starts with, and no
// troop is bought.
inline constexpr std::array<std::int32_t etatPartie::*, 15> premiersPasBatiments = {
    &etatPartie::bibliotheque, &etatPartie::carriere, &etatPartie::parc,  &etatPartie::mine,
    &etatPartie::ferme,        &etatPartie::parc,     &etatPartie::parc,  &etatPartie::carriere,
    &etatPartie::carriere,     &etatPartie::mine,     &etatPartie::mine,  &etatPartie::ferme,
    &etatPartie::etable,       &etatPartie::caserne,  &etatPartie::marche};
inline constexpr std::array<std::int32_t etatPartie::*, 10> premiersPasRecherches = {
    &etatPartie::ressourcesBonus, &etatPartie::bonheurBonus,    &etatPartie::bonheurBonus,
    &etatPartie::bonheurBonus,    &etatPartie::bonheurBonus,    &etatPartie::bonheurBonus,
    &etatPartie::ressourcesBonus, &etatPartie::ressourcesBonus, &etatPartie::ressourcesBonus,
    &etatPartie::ressourcesBonus};

// What those steps give when they are followed exactly, measured over every draw of the three
// starting stocks: the turn the capital falls, the population it reaches, the inhabitants it
// has when its first park is done at the latest, and the gold it keeps at the least.
struct fourchette {
    std::int32_t de;
    std::int32_t a;
};
inline constexpr fourchette premiersPasTourDeLaChute{270, 283};
inline constexpr fourchette premiersPasPopulation{2314, 2327};
inline constexpr std::int32_t premiersPasParcAvant = 60;
inline constexpr std::int32_t premiersPasOrAuMoins = 30;

// The odds of a fight, measured over many: this army against each camp, and cats alone.
inline constexpr armee armeeDExemple{5, 2, 2};
inline constexpr std::int32_t chanceDExemplePetitCamp = 58;
inline constexpr std::int32_t chanceDExempleGrandCamp = 19;
inline constexpr std::int32_t chanceDesChatsSeulsSous = 20;

// The fewest inhabitants with which a capital at full happiness loses some in an end of turn,
// at tax rate `taux` (1 to 7), with `parcs` park levels and the happiness research at
// `recherche`: the end of turn itself tells.
std::int32_t habitantsQuiFontBaisser(const tablesJeu& tables, std::int32_t taux, std::int32_t parcs,
                                     std::int32_t recherche);
// The most happiness a turn can bring back: every park level, the lowest rate and the whole
// research.
std::int32_t bonheurRenduAuPlus();

// The pages that several screens share.
pageAide pageFinDeTour();
pageAide pageNiveau(const tablesJeu& tables);
pageAide pageApportsDesBatiments(const tablesJeu& tables);
pageAide pageCamps();
pageAide pageDefaites();
pageAide pagePremiersPas(const tablesJeu& tables);

// A number with its sign, as the help writes a gain or a loss: +3, 0, -2.
std::string signe(std::int64_t valeur);
