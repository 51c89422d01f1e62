// The combat's rules: the enemy army raised against the player's, the three arms' scores, the
// chance of victory and what the battle or a flight costs or brings. Every draw goes through
// Random, in the order given here.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/principal.h"
#include "game/reponse.h"

struct armee {
    std::int32_t soldats = 0;
    std::int32_t canons = 0;
    std::int32_t cavaliers = 0;
};

// The dice of one arm: how many times the player's count a large camp raises at most, then
// the score of each comparison of the player's count n with the enemy's e. In the rows with
// two draws the left one comes first.
struct bareme {
    std::int32_t multiplicateur;  // a large camp: up to this many times n
    std::int32_t base1, a1, b1;   // n > 2e: base + R(a) + R(b)
    std::int32_t base2, a2, b2;   // n > e
    std::int32_t egalite;         // n = e: R(egalite)
    std::int32_t ecrase;          // 2n < e: -R(ecrase)
    std::int32_t domine;          // e <= 2n: -R(domine)
};

inline constexpr bareme baremeChats{23, 15, 22, 22, 10, 19, 19, 20, 6, 18};
inline constexpr bareme baremeCanons{3, 20, 25, 25, 15, 22, 22, 20, 8, 22};
inline constexpr bareme baremeCavaliers{8, 16, 22, 23, 12, 20, 21, 20, 7, 19};

// An arm the enemy still lacks gets 1 to this many units.
inline constexpr std::int32_t renfortMaximum = 2;

// The enemy for camp size `cbt` (the small and the large camp of the military orders; any
// other size raises nothing), each arm that is still empty then given 1 or 2 units.
armee leverArmee(std::int32_t cbt, const armee& joueur);

// One arm's score for the player's count against the enemy's.
std::int32_t score(std::int64_t joueur, std::int64_t ennemi, const bareme& b);

// A fight's outcome: the chance shown, whether it was won, and the gold won or taken.
struct issueCombat {
    std::int32_t chance = 0;
    bool victoire = false;
    std::int32_t orGagneOuPerdu = 0;
};

// A victory brings the least gold plus a draw of Random(orVictoireTirage); a defeat gives the
// enemy a share of the gold (one part in this many), and so does a flight.
inline constexpr std::int32_t orVictoireMinimum = 50;
inline constexpr std::int32_t orVictoireTirage = 150;
inline constexpr std::int32_t partPrisePourUneDefaite = 10;
inline constexpr std::int32_t partPrisePourUneFuite = 20;

// The three scores, the chance, the battle draw, then the gold: won, or a tenth taken.
issueCombat combattre(etatPartie& e, const armee& ennemi);

// A flight always costs a twentieth of the gold; the amount taken.
std::int32_t fuir(etatPartie& e);

// What the screen writes: the chance at (50, 24), the outcome at row 26, then its detail at
// row 28 around the amount of gold.
inline constexpr reponse chanceDeVictoire{50, "Chance de victoire : "};
struct texteIssue {
    reponse issue;
    std::string_view avantOr;
    std::string_view apresOr;
};
inline constexpr texteIssue texteVictoire{
    {45, "Vous avez vaincus l'armée adverse !"},
    "Vous gagnez ",
    " Or et profitez du matériel ennemie pour guérir vos troupes !"};
inline constexpr texteIssue texteDefaite{{45, "L'armée adverse vous a décimé !"},
                                         "L'armée adverse vous dérobe ",
                                         " Or et décide d'épargner vos troupes !"};
inline constexpr texteIssue texteFuite{
    {45, "Vous partez discrètement..."},
    "Un Ninchat ennemi s'est infiltré parmis vos troupes et vous dérobe ",
    " Or !"};
