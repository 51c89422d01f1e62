// The combat as rules over the state, with scripted draws and no screen: the enemy raised for
// each camp, each arm's score by its comparison, the chance, and the gold a fight or a flight
// moves. Every draw asked for is checked, in its order.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include "etatTest.h"
#include "game/combat.h"
#include "game/principal.h"
#include "tiragesScriptes.h"

namespace {

using tirages = std::vector<std::int32_t>;

struct casArmee {
    const char* nom;
    std::int32_t cbt;
    armee joueur;
    tirages tires;
    tirages demandes;
    armee ennemi;
};

void PrintTo(const casArmee& c, std::ostream* os) { *os << c.nom; }

// clang-format off
const std::vector<casArmee> casArmees = {
    {"petit camp, 1 chat, tirage 100", 1, {1, 0, 0}, {99, 0, 1}, {100, 2, 2}, {1, 1, 2}},
    {"petit camp, 1 chat, tirage 99: 0, puis le minimum", 1, {1, 0, 0}, {98, 1, 0, 0},
     {100, 2, 2, 2}, {2, 1, 1}},
    {"petit camp, trois armes", 1, {10, 7, 3}, {49, 0, 99, 1}, {100, 100, 100, 2}, {5, 2, 3}},
    {"grand camp, le multiplicateur de chaque arme d'abord", 2, {2, 1, 1},
     {22, 99, 2, 49, 7, 99}, {23, 100, 3, 100, 8, 100}, {46, 1, 8}},
    {"grand camp, au plus fort", 2, {1000, 1000, 1000}, {22, 99, 2, 99, 7, 99},
     {23, 100, 3, 100, 8, 100}, {23000, 3000, 8000}},
    {"grand camp, au plus faible", 2, {100, 100, 100}, {0, 0, 0, 0, 0, 0},
     {23, 100, 3, 100, 8, 100}, {1, 1, 1}},
    {"sans taille de camp", 0, {5, 5, 5}, {0, 1, 0}, {2, 2, 2}, {1, 2, 1}},
    {"taille de camp 3", 3, {5, 5, 5}, {1, 1, 1}, {2, 2, 2}, {2, 2, 2}},
    {"petit camp sans aucune troupe", 1, {0, 0, 0}, {0, 1, 1}, {2, 2, 2}, {1, 2, 2}},
    {"des effectifs négatifs ne lèvent rien", 2, {-4, -1, -9}, {1, 0, 1}, {2, 2, 2}, {2, 1, 2}},
};
// clang-format on

class LeveeDeLArmee : public ::testing::TestWithParam<casArmee> {};

TEST_P(LeveeDeLArmee, SelonLeCampEtLesTroupes) {
    const casArmee& c = GetParam();
    TiragesScriptes d(c.tires);
    const armee e = leverArmee(c.cbt, c.joueur);
    EXPECT_EQ(d.demandes, c.demandes);
    EXPECT_EQ(d.restants(), 0U);
    EXPECT_EQ(e.soldats, c.ennemi.soldats);
    EXPECT_EQ(e.canons, c.ennemi.canons);
    EXPECT_EQ(e.cavaliers, c.ennemi.cavaliers);
}

INSTANTIATE_TEST_SUITE_P(Camps, LeveeDeLArmee, ::testing::ValuesIn(casArmees));

// One arm's score: the row its comparison falls in, the draws it asks for, and the result
// at the lowest and the highest draws of that row.
struct casScore {
    const char* nom;
    const bareme* b;
    std::int64_t joueur, ennemi;
    tirages bas, haut;  // the draws for the lowest and the highest score
    tirages demandes;
    std::int32_t scoreBas, scoreHaut;
};

void PrintTo(const casScore& c, std::ostream* os) { *os << c.nom; }

// clang-format off
const std::vector<casScore> casScores = {
    {"chats n > 2e", &baremeChats, 3, 1, {0, 0}, {21, 21}, {22, 22}, 15, 57},
    {"chats e < n <= 2e", &baremeChats, 2, 1, {0, 0}, {18, 18}, {19, 19}, 10, 46},
    {"chats n = e", &baremeChats, 4, 4, {0}, {19}, {20}, 0, 19},
    {"chats 2n < e", &baremeChats, 1, 3, {5}, {0}, {6}, -5, 0},
    {"chats n < e <= 2n", &baremeChats, 1, 2, {17}, {0}, {18}, -17, 0},
    {"lances n > 2e", &baremeCanons, 7, 3, {0, 0}, {24, 24}, {25, 25}, 20, 68},
    {"lances e < n <= 2e", &baremeCanons, 6, 3, {0, 0}, {21, 21}, {22, 22}, 15, 57},
    {"lances n = e", &baremeCanons, 1, 1, {0}, {19}, {20}, 0, 19},
    {"lances 2n < e", &baremeCanons, 0, 1, {7}, {0}, {8}, -7, 0},
    {"lances n < e <= 2n", &baremeCanons, 3, 6, {21}, {0}, {22}, -21, 0},
    {"chavaliers n > 2e", &baremeCavaliers, 3, 1, {0, 0}, {21, 22}, {22, 23}, 16, 59},
    {"chavaliers e < n <= 2e", &baremeCavaliers, 2, 1, {0, 0}, {19, 20}, {20, 21}, 12, 51},
    {"chavaliers n = e", &baremeCavaliers, 2, 2, {0}, {19}, {20}, 0, 19},
    {"chavaliers 2n < e", &baremeCavaliers, 2, 5, {6}, {0}, {7}, -6, 0},
    {"chavaliers n < e <= 2n", &baremeCavaliers, 1, 2, {18}, {0}, {19}, -18, 0},
    {"des effectifs au-delà de 32 bits ne débordent pas", &baremeChats, 2000000000, 999999999,
     {0, 0}, {21, 21}, {22, 22}, 15, 57},
};
// clang-format on

class ScoreDUneArme : public ::testing::TestWithParam<casScore> {};

TEST_P(ScoreDUneArme, SelonLaComparaison) {
    const casScore& c = GetParam();
    for (const auto& [tires, attendu] :
         {std::pair{c.bas, c.scoreBas}, std::pair{c.haut, c.scoreHaut}}) {
        TiragesScriptes d(tires);
        EXPECT_EQ(score(c.joueur, c.ennemi, *c.b), attendu);
        EXPECT_EQ(d.demandes, c.demandes);
        EXPECT_EQ(d.restants(), 0U);
    }
}

INSTANTIATE_TEST_SUITE_P(TroisArmes, ScoreDUneArme, ::testing::ValuesIn(casScores));

// A fight of two cats against one enemy cat, launcher and cavalier (scores 10 + R(19) +
// R(19), -R(8), -R(7)): the chance, the battle draw, and the gold.
struct casCombat {
    const char* nom;
    std::int32_t orDispo;
    tirages tires;  // the four scores' draws, the battle draw, then the gold won
    std::int32_t chance;
    bool victoire;
    std::int32_t orDeLIssue, orApres;
};

void PrintTo(const casCombat& c, std::ostream* os) { *os << c.nom; }

// clang-format off
const std::vector<casCombat> casCombats = {
    {"tirage égal à la chance, gain le plus bas", 95, {18, 18, 2, 0, 28, 0}, 29, true, 50, 145},
    {"tirage 1, gain le plus haut", 95, {18, 18, 2, 0, 0, 149}, 29, true, 199, 294},
    {"tirage un au-dessus de la chance", 95, {18, 18, 2, 0, 29}, 29, false, 9, 86},
    {"chance 0 ne gagne jamais", 95, {0, 0, 7, 6, 0}, 0, false, 9, 86},
    {"somme 1: chance 0", 10, {0, 0, 3, 6, 0}, 0, false, 1, 9},
    {"somme 2: chance 1, gagnée au tirage 1", 10, {0, 0, 2, 6, 0, 10}, 1, true, 60, 70},
    {"défaite avec 9 or", 9, {18, 18, 2, 0, 50}, 29, false, 0, 9},
    {"défaite les mains vides", 0, {18, 18, 2, 0, 99}, 29, false, 0, 0},
    {"un gain ne dépasse pas le plus grand or", 2147483600, {18, 18, 2, 0, 0, 149}, 29, true,
     199, 2147483647},
};
// clang-format on

class Bataille : public ::testing::TestWithParam<casCombat> {};

TEST_P(Bataille, ChanceTirageEtOr) {
    const casCombat& c = GetParam();
    etatPartie e;
    e.nbSoldats = 2;
    e.orDispo = c.orDispo;
    etatPartie attendu = e;
    attendu.orDispo = c.orApres;
    TiragesScriptes d(c.tires);
    const issueCombat issue = combattre(e, {1, 1, 1});
    EXPECT_EQ(issue.chance, c.chance);
    EXPECT_EQ(issue.victoire, c.victoire);
    EXPECT_EQ(issue.orGagneOuPerdu, c.orDeLIssue);
    // Only the gold moves: the troops stay as they were, whatever the outcome.
    EXPECT_EQ(differences(e, attendu), "");
    tirages demandes = {19, 19, 8, 7, 100};
    if (c.victoire) demandes.push_back(150);
    EXPECT_EQ(d.demandes, demandes);
    EXPECT_EQ(d.restants(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Issues, Bataille, ::testing::ValuesIn(casCombats));

// The sum of the three scores from -56 to 184 held to a chance from 0 to 100.
TEST(Bataille, LaChanceVaDe0A100) {
    struct cas {
        armee joueur;
        tirages scores;
        std::int32_t chance;
    };
    // Three arms stronger than three times the enemy's (57 + 68 + 59 at the most), or weaker
    // than it but at most twice (-17 - 21 - 18 at the least).
    for (const cas& c : {cas{{3, 3, 3}, {21, 21, 24, 24, 21, 22}, 100},
                         cas{{3, 3, 3}, {21, 21, 24, 24, 9, 0}, 100},
                         cas{{3, 3, 3}, {0, 0, 0, 0, 0, 0}, 34}, cas{{1, 1, 1}, {17, 21, 18}, 0}}) {
        SCOPED_TRACE(c.chance);
        etatPartie e;
        e.nbSoldats = c.joueur.soldats;
        e.nbCanons = c.joueur.canons;
        e.nbCavalerie = c.joueur.cavaliers;
        tirages tires = c.scores;
        tires.push_back(99);  // a draw of 100 wins only at a chance of 100
        if (c.chance == 100) tires.push_back(0);
        TiragesScriptes d(tires);
        const armee ennemi = c.joueur.soldats == 3 ? armee{1, 1, 1} : armee{2, 2, 2};
        EXPECT_EQ(combattre(e, ennemi).chance, c.chance);
        EXPECT_EQ(d.restants(), 0U);
    }
}

// A flight takes a twentieth of the gold, cut toward zero, and draws nothing.
TEST(Fuite, UnVingtiemeDeLOr) {
    struct cas {
        std::int32_t orDispo, perte;
    };
    for (const cas c : {cas{95, 4}, cas{20, 1}, cas{19, 0}, cas{0, 0}, cas{4000, 200}}) {
        SCOPED_TRACE(c.orDispo);
        etatPartie e;
        e.orDispo = c.orDispo;
        etatPartie attendu = e;
        attendu.orDispo = c.orDispo - c.perte;
        TiragesScriptes d({});
        EXPECT_EQ(fuir(e), c.perte);
        EXPECT_EQ(differences(e, attendu), "");
        EXPECT_TRUE(d.demandes.empty());
    }
}

}  // namespace
