// The combat screen: the enemy army, the scores of the three arms, the chance of victory,
// the gold won or lost, a flight, a line that is no option; and a whole game that ends a
// turn with a barracks, recruits a cat and wins a fight.
#include "game/combat.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "etatTest.h"
#include "game/principal.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

using tirages = std::vector<std::int32_t>;

struct troupes {
    std::int32_t soldats, canons, cavaliers;
};

// A capital sent to the combat screen with the given army.
etatPartie aLAttaque(const tablesJeu& t, troupes armee, std::int32_t attack) {
    etatPartie e = capitaleDuDebut(t, menuCombat);
    e.tour = 9;
    e.pop = 4;
    e.niv = 2;
    e.orDispo = 250;
    e.food = 13;
    e.foodPT = 6;
    e.croissance = 0;
    e.nivConstructions = 2;
    e.workMax = 50;
    reglerArmee(e, armee.soldats, armee.canons, armee.cavaliers);
    e.ptsRecrut = 3;
    e.attack = attack;
    e.ptsScience = 0;
    e.caserne = 1;
    e.bonheur = 100;
    reglerStocks(e, 33, 18, 21);
    e.taxeHab = 1;
    e.taxePT = 20;
    e.bonheurTaxe = 3;
    return e;
}

// The enemy as the screen shows it, rows 19 to 21.
std::string lignesEnnemi(troupes ennemi) {
    return "      - Chats combattants disponibles : " + std::to_string(ennemi.soldats) + "\n" +
           "      - Lances croquettes disponibles  : " + std::to_string(ennemi.canons) + "\n" +
           "      - Chavaliers disponibles  : " + std::to_string(ennemi.cavaliers) + "\n";
}
std::string lignesEnnemi(const EcranVirtuel& v) {
    return v.ligne(19) + "\n" + v.ligne(20) + "\n" + v.ligne(21) + "\n";
}

// Row 24 once the chance is shown beside the question.
std::string ligneChance(std::int32_t chance) {
    return "  Voulez-vous attaquer ?" + std::string(50 - 24, ' ') +
           "Chance de victoire : " + std::to_string(chance) + "%";
}

// Row 26: the flight option, then the outcome from column 45.
std::string ligneIssue(const std::string& issue) {
    return "   2 - Fuir" + std::string(45 - 11, ' ') + issue;
}

tirages concat(tirages a, const tirages& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Combat : public ::testing::Test {
protected:
    const tablesJeu t = construireTables();

    // One entry of the screen with camp size `cbt`; fails when it asks for more lines than
    // given or leaves some unread.
    void entrer(Session& s, std::int32_t cbt, etatPartie& e) {
        jouerExactement(s, [&] { menu04(cbt, e, t); });
    }
};

// Raising the enemy: which draws are asked for, in which order, and the army shown.
struct casArmee {
    const char* nom;
    std::int32_t cbt;
    troupes joueur;
    tirages tires;
    tirages demandes;
    troupes ennemi;
};

// clang-format off
const std::vector<casArmee> casArmees = {
    {"petit camp, 1 chat, tirage 100", 1, {1, 0, 0}, {99, 0, 1}, {100, 2, 2}, {1, 1, 2}},
    {"petit camp, 1 chat, tirage 99", 1, {1, 0, 0}, {98, 1, 0, 0}, {100, 2, 2, 2}, {2, 1, 1}},
    {"petit camp, trois armes", 1, {10, 7, 3}, {49, 0, 99, 1}, {100, 100, 100, 2}, {5, 2, 3}},
    {"petit camp, des lances croquettes seules", 1, {0, 250, 0}, {32, 0, 1}, {100, 2, 2},
     {1, 82, 2}},
    {"grand camp, le multiplicateur d'abord", 2, {2, 1, 1}, {22, 99, 2, 49, 7, 99},
     {23, 100, 3, 100, 8, 100}, {46, 1, 8}},
    {"grand camp, au plus fort", 2, {1000, 1000, 1000}, {22, 99, 2, 99, 7, 99},
     {23, 100, 3, 100, 8, 100}, {23000, 3000, 8000}},
    {"grand camp, la moitié d'un chat", 2, {1, 0, 0}, {0, 49, 1, 0, 0}, {23, 100, 2, 2, 2},
     {2, 1, 1}},
    {"sans taille de camp", 0, {5, 5, 5}, {0, 1, 0}, {2, 2, 2}, {1, 2, 1}},
    {"taille de camp 3", 3, {5, 5, 5}, {1, 1, 1}, {2, 2, 2}, {2, 2, 2}},
    {"taille de camp -1", -1, {5, 5, 5}, {0, 0, 0}, {2, 2, 2}, {1, 1, 1}},
    {"petit camp sans aucune troupe", 1, {0, 0, 0}, {0, 1, 1}, {2, 2, 2}, {1, 2, 2}},
};
// clang-format on

TEST_F(Combat, ArmeeEnnemieSelonLeCampEtLesTroupes) {
    for (const casArmee& c : casArmees) {
        SCOPED_TRACE(c.nom);
        etatPartie e = aLAttaque(t, c.joueur, c.cbt);
        Session s({"7"});
        s.ajouterTirages(c.tires);
        entrer(s, c.cbt, e);
        EXPECT_EQ(s.tiragesDemandes, c.demandes);
        EXPECT_EQ(s.reseeds, 1);
        EXPECT_EQ(lignesEnnemi(s.ecran), lignesEnnemi(c.ennemi));
        // The player's own troops beside them.
        EXPECT_EQ(s.ecran.ligne(10),
                  "        - Chats combattants disponibles : " + std::to_string(c.joueur.soldats));
        EXPECT_EQ(s.ecran.ligne(11),
                  "        - Lances croquettes disponibles  : " + std::to_string(c.joueur.canons));
        EXPECT_EQ(s.ecran.ligne(12),
                  "        - Chavaliers disponibles : " + std::to_string(c.joueur.cavaliers));
    }
}

// One fight: the player's army, the enemy raised with no camp size (each count is its
// minimum draw + 1), the score draws, and the chance of victory shown.
//
// The score of each arm is read back from the chance: with a sum S of the form 3k + 2 the
// chance is 2k + 1, an odd number that no other sum gives. Every case below is built so.
struct casScore {
    const char* nom;
    troupes joueur;
    troupes ennemi;
    tirages scores;       // the score draws, arm after arm
    tirages demandes;     // the n of each of them
    std::int32_t chance;  // Trunc(2/3 of the sum), held between 0 and 100
};

// clang-format off
const std::vector<casScore> casScores = {
    // Cats; launchers and cavaliers are lacking (each against 1 enemy: -R(8), -R(7)).
    {"chats n > 2e", {3, 0, 0}, {1, 1, 1}, {21, 21, 1, 0}, {22, 22, 8, 7}, 37},  // 57-1
    {"chats n = 2e", {2, 0, 0}, {1, 1, 1}, {18, 18, 2, 0}, {19, 19, 8, 7}, 29},  // 46-2
    {"chats e < n < 2e", {3, 0, 0}, {2, 1, 1}, {0, 0, 2, 0}, {19, 19, 8, 7}, 5},  // 10-2
    {"chats n = e", {2, 0, 0}, {2, 1, 1}, {19, 2, 0}, {20, 8, 7}, 11},           // 19-2
    {"chats e = 2n", {1, 3, 0}, {2, 1, 1}, {17, 24, 24, 1}, {18, 25, 25, 7}, 33},  // -17+68-1
    {"chats absents", {0, 3, 0}, {1, 1, 1}, {5, 24, 24, 1}, {6, 25, 25, 7}, 41},  // -5+68-1
    // Launchers.
    {"lances n > 2e", {0, 3, 0}, {1, 1, 1}, {0, 24, 24, 0}, {6, 25, 25, 7}, 45},  // 68
    {"lances n = 2e", {0, 2, 0}, {1, 1, 1}, {1, 21, 21, 0}, {6, 22, 22, 7}, 37},  // -1+57
    {"lances n = e", {0, 1, 0}, {1, 1, 1}, {2, 19, 0}, {6, 20, 7}, 11},          // -2+19
    {"lances e = 2n", {3, 1, 0}, {1, 2, 1}, {21, 21, 21, 1}, {22, 22, 22, 7}, 23},  // 57-21-1
    {"lances absentes", {3, 0, 0}, {1, 1, 1}, {21, 21, 7, 0}, {22, 22, 8, 7}, 33},  // 57-7
    // Cavaliers.
    {"chavaliers n > 2e", {0, 0, 3}, {1, 1, 1}, {0, 0, 21, 22}, {6, 8, 22, 23}, 39},  // 59
    {"chavaliers n = 2e", {0, 0, 2}, {1, 1, 1}, {1, 0, 19, 20}, {6, 8, 20, 21}, 33},  // -1+51
    {"chavaliers n = e", {0, 0, 2}, {1, 1, 2}, {2, 0, 19}, {6, 8, 20}, 11},        // -2+19
    {"chavaliers e = 2n", {3, 0, 1}, {1, 1, 2}, {21, 21, 1, 18}, {22, 22, 8, 19}, 25},  // 57-1-18
    {"chavaliers absents", {3, 0, 0}, {1, 1, 1}, {21, 21, 1, 6}, {22, 22, 8, 7}, 33},  // 57-1-6
    // The chance held between 0 and 100, and cut toward zero.
    {"somme 1", {1, 0, 0}, {1, 1, 1}, {1, 0, 0}, {20, 8, 7}, 0},
    {"somme 2", {1, 0, 0}, {1, 1, 1}, {2, 0, 0}, {20, 8, 7}, 1},
    {"somme -1", {1, 0, 0}, {1, 1, 1}, {0, 1, 0}, {20, 8, 7}, 0},
    {"somme la plus basse, -56", {1, 1, 1}, {2, 2, 2}, {17, 21, 18}, {18, 22, 19}, 0},
    {"somme 150", {3, 3, 3}, {1, 1, 1}, {21, 21, 24, 24, 9, 0}, {22, 22, 25, 25, 22, 23}, 100},
    {"somme 151", {3, 3, 3}, {1, 1, 1}, {21, 21, 24, 24, 10, 0}, {22, 22, 25, 25, 22, 23}, 100},
    {"somme 152", {3, 3, 3}, {1, 1, 1}, {21, 21, 24, 24, 11, 0}, {22, 22, 25, 25, 22, 23}, 100},
    {"somme la plus haute, 184", {3, 3, 3}, {1, 1, 1}, {21, 21, 24, 24, 21, 22},
     {22, 22, 25, 25, 22, 23}, 100},
};
// clang-format on

TEST_F(Combat, ScoreDeChaqueArmeEtChanceDeVictoire) {
    for (const casScore& c : casScores) {
        SCOPED_TRACE(c.nom);
        etatPartie e = aLAttaque(t, c.joueur, 0);
        const tirages minimum = {c.ennemi.soldats - 1, c.ennemi.canons - 1, c.ennemi.cavaliers - 1};
        // The battle draw 100 loses unless the chance is 100; a victory draws its gold.
        const bool victoire = c.chance == 100;
        Session s({"1", ""});
        s.ajouterTirages(
            concat(concat(minimum, c.scores), victoire ? tirages{99, 0} : tirages{99}));
        entrer(s, 0, e);
        EXPECT_EQ(lignesEnnemi(s.ecran), lignesEnnemi(c.ennemi));
        EXPECT_EQ(s.tiragesDemandes, concat(concat({2, 2, 2}, c.demandes),
                                            victoire ? tirages{100, 150} : tirages{100}));
        EXPECT_EQ(s.ecran.ligne(24), ligneChance(c.chance));
        EXPECT_EQ(e.orDispo, victoire ? 300 : 225);
    }
}

// With an enemy more than twice as strong the arm costs little (-R(6) for cats), with one
// at most twice as strong it costs more (-R(18)); a large camp makes 3 enemies against 1.
TEST_F(Combat, EnnemiPlusQueDeuxFoisPlusFortCouteMoins) {
    struct cas {
        std::int32_t multiplicateur;  // draw R(23): the enemy is (draw + 1) cats
        std::int32_t demande;         // the cats' score draw
    };
    for (const cas c : {cas{2, 6}, cas{1, 18}}) {
        SCOPED_TRACE(c.demande);
        etatPartie e = aLAttaque(t, {1, 0, 0}, 2);
        Session s({"1", ""});
        s.ajouterTirages({c.multiplicateur, 99, 0, 0, 0, 0, 0, 99});
        entrer(s, 2, e);
        EXPECT_EQ(s.tiragesDemandes, (tirages{23, 100, 2, 2, c.demande, 8, 7, 100}));
        EXPECT_EQ(lignesEnnemi(s.ecran), lignesEnnemi({c.multiplicateur + 1, 1, 1}));
    }
}

// The outcome of a fight with the chance 29 (two cats against one, nothing else: 46 - 2),
// by the battle draw and the gold won.
struct casIssue {
    const char* nom;
    std::int32_t orDispo;
    tirages tirageEtGain;
    std::int32_t orApres;
    std::string issue;
    std::string detail;
};

// The outcome's two lines, around the amount of gold.
std::string issue(const texteIssue& t) { return std::string(t.issue.texte); }
std::string detail(const texteIssue& t, std::int32_t orDeLIssue) {
    return std::string(t.avantOr) + std::to_string(orDeLIssue) + std::string(t.apresOr);
}

// clang-format off
const std::vector<casIssue> casIssues = {
    {"tirage égal à la chance, gain le plus bas", 95, {28, 0}, 145, issue(texteVictoire),
     detail(texteVictoire, 50)},
    {"tirage 1, gain le plus haut", 95, {0, 149}, 294, issue(texteVictoire),
     detail(texteVictoire, 199)},
    {"tirage un au-dessus de la chance", 95, {29}, 86, issue(texteDefaite),
     detail(texteDefaite, 9)},
    {"défaite avec 10 or", 10, {99}, 9, issue(texteDefaite), detail(texteDefaite, 1)},
    {"défaite avec 9 or", 9, {50}, 9, issue(texteDefaite), detail(texteDefaite, 0)},
    {"défaite les mains vides", 0, {99}, 0, issue(texteDefaite), detail(texteDefaite, 0)},
};
// clang-format on

TEST_F(Combat, VictoireOuDefaite) {
    for (const casIssue& c : casIssues) {
        SCOPED_TRACE(c.nom);
        etatPartie e = aLAttaque(t, {2, 0, 0}, 0);
        e.orDispo = c.orDispo;
        etatPartie attendu = e;
        attendu.orDispo = c.orApres;
        attendu.menu = "Gestion Militaire";
        Session s({"1", ""});
        s.ajouterTirages(concat({0, 0, 0, 18, 18, 2, 0}, c.tirageEtGain));
        entrer(s, 0, e);
        const tirages demandes = {2, 2, 2, 19, 19, 8, 7, 100};
        EXPECT_EQ(s.tiragesDemandes,
                  c.tirageEtGain.size() == 2 ? concat(demandes, {150}) : demandes);
        // Only the gold and the screen change: the troops stay as they were.
        EXPECT_EQ(differences(e, attendu), "");
        ASSERT_EQ(s.ecrans.size(), 2U);
        EXPECT_EQ(s.ecrans[1], s.ecran.texte()) << "the outcome is shown before the wait";
        EXPECT_EQ(s.ecran.ligne(24), ligneChance(29));
        EXPECT_EQ(s.ecran.ligne(26), ligneIssue(c.issue));
        EXPECT_EQ(s.ecran.ligne(28), c.detail);
        // No line end after the last text: the cursor stays behind it.
        EXPECT_EQ(s.ecran.curseurY(), 28);
        EXPECT_EQ(s.ecran.curseurX(), static_cast<int>(nombreCaracteres(c.detail)));
    }
}

TEST_F(Combat, FuiteCouteUnVingtiemeDeLOr) {
    struct cas {
        std::int32_t orDispo, perte;
    };
    for (const cas c : {cas{95, 4}, cas{20, 1}, cas{19, 0}, cas{0, 0}, cas{4000, 200}}) {
        SCOPED_TRACE(c.orDispo);
        etatPartie e = aLAttaque(t, {0, 4, 1}, 2);
        etatPartie attendu = e;
        attendu.orDispo = c.orDispo - c.perte;
        attendu.attack = 0;
        attendu.menu = "Gestion Militaire";
        e.orDispo = c.orDispo;
        Session s({"2", ""});
        s.ajouterTirages({0, 49, 2, 99, 0});
        entrer(s, 2, e);
        // Fleeing draws nothing beyond the army.
        EXPECT_EQ(s.tiragesDemandes, (tirages{3, 100, 8, 100, 2}));
        EXPECT_EQ(differences(e, attendu), "");
        EXPECT_EQ(s.ecran.ligne(26), ligneIssue(issue(texteFuite)));
        EXPECT_EQ(s.ecran.ligne(28), detail(texteFuite, c.perte));
        EXPECT_EQ(s.ecran.ligne(24), "  Voulez-vous attaquer ?");
        ASSERT_EQ(s.ecrans.size(), 2U);
        EXPECT_EQ(s.ecrans[1], s.ecran.texte());
    }
}

// The camp size is the one handed over; the order itself is cleared on entry.
TEST_F(Combat, LaTailleDuCampEstCellePasseeEtLOrdreEstEfface) {
    etatPartie e = aLAttaque(t, {4, 0, 0}, 2);
    Session s({"x"});
    s.ajouterTirages({49, 0, 0});
    entrer(s, 1, e);
    EXPECT_EQ(s.tiragesDemandes, (tirages{100, 2, 2}));
    EXPECT_EQ(e.attack, 0);
    EXPECT_EQ(lignesEnnemi(s.ecran), lignesEnnemi({2, 1, 1}));
}

// A line that is no option keeps the combat screen, which the dispatcher runs again with
// the cleared order: a fresh, minimal army, and a fresh seed.
TEST_F(Combat, LigneInconnueLeveUneArmeeMinimale) {
    for (const std::string ligne : {"3", "", "1 ", " 2", "0"}) {
        SCOPED_TRACE("[" + ligne + "]");
        etatPartie e = aLAttaque(t, {40, 7, 9}, 1);
        etatPartie attendu = e;
        attendu.attack = 0;
        Session s({ligne, "2", ""});
        s.ajouterTirages({49, 49, 49, 1, 0, 1});
        executerEcran(e, t);
        EXPECT_EQ(differences(e, attendu), "");
        EXPECT_EQ(s.ecran.ligne(26), "   2 - Fuir");
        EXPECT_EQ(s.ecran.ligne(28), "");
        EXPECT_EQ(lignesEnnemi(s.ecran), lignesEnnemi({20, 3, 4}));
        executerEcran(e, t);
        EXPECT_EQ(s.lignesRestantes(), 0U);
        EXPECT_EQ(s.reseeds, 2);
        EXPECT_EQ(s.tiragesDemandes, (tirages{100, 100, 100, 2, 2, 2}));
        ASSERT_EQ(s.ecrans.size(), 3U);
        EXPECT_EQ(lignesEnnemi(s.ecran), lignesEnnemi({2, 1, 2}));
        EXPECT_EQ(e.menu, "Gestion Militaire");
        EXPECT_EQ(e.orDispo, 250 - 12);
    }
}

// From turn 1,000 the turn ends on the last column; the rest is the screen of the same fight
// at its own turn.
TEST_F(Combat, AuTourMilleLeTourFinitALaDerniereColonne) {
    etatPartie e = aLAttaque(t, {12, 3, 0}, 1);
    const std::string tourAvant = "Tour : " + std::to_string(e.tour);
    e.tour = 1000;
    Session s({"1", ""});
    s.ajouterTirages({49, 99, 1, 9, 9, 10, 3, 22, 77});
    entrer(s, 1, e);
    ASSERT_EQ(s.ecrans.size(), 2U);
    verifierGolden("combat_tour1000", s.ecrans[0]);
    std::vector<std::string> avant = rangees(lireGolden("combat_avant"));
    ASSERT_EQ(caracteres(avant[1], 110), tourAvant);
    EXPECT_TRUE(rangeesEgales(avecTourAuBord(avant, 110, "Tour : 1000"), rangees(s.ecrans[0])));
}

// The screen before the fight and after a victory: twelve cats against six (10 + 9 + 9),
// three launchers against three (10), no cavalier against two (-3): 35 gives 23; the draw 23
// wins 127 gold.
TEST_F(Combat, EcransAvantEtApresUneVictoire) {
    etatPartie e = aLAttaque(t, {12, 3, 0}, 1);
    Session s({"1", ""});
    s.ajouterTirages({49, 99, 1, 9, 9, 10, 3, 22, 77});
    entrer(s, 1, e);
    EXPECT_EQ(s.tiragesDemandes, (tirages{100, 100, 2, 19, 19, 20, 7, 100, 150}));
    ASSERT_EQ(s.ecrans.size(), 2U);
    verifierGolden("combat_avant", s.ecrans[0]);
    verifierGolden("combat_victoire", s.ecrans[1]);
    EXPECT_EQ(e.orDispo, 377);
    EXPECT_TRUE(blancSurNoir(s.ecran));
}

// A whole game through the dispatcher: a new game, a barracks ordered and finished after
// four ends of turn, a cat recruited with the first recruitment point, a small camp
// attacked and beaten, and the gold won shown on the military screen.
TEST(PartieMilitaire, DeLaCaserneALaVictoire) {
    Session s({
        "1",                 // 0 title: new game
        "2", "",             // 1-2 Toyger, Enter
        "1",                 // 3 main menu: buildings
        "4", "",             // 4-5 barracks, Enter under "Construction lancée !"
        "0",                 // 6 back to the main menu
        "9", "9", "9", "9",  // 7-10 four ends of turn: the barracks is done
        "2",                 // 11 military screen
        "1", "",             // 12-13 a fighting cat
        "4", "",             // 14-15 attack a small camp
        "1", "",             // 16-17 fight
        "0",                 // 18 military screen again: back to the main menu
        "0",                 // 19 leave the game
        "2",                 // 20 quit
    });
    // The three stocks of the new game (20 each); then the combat: the enemy cat (100 % of
    // 1), the minimum of launchers and cavaliers, the scores (one cat each: 19; the lacking
    // arms 0), the battle draw 1 against a chance of 12, and 150 gold.
    s.ajouterTirages({0, 0, 0, 99, 0, 0, 19, 0, 0, 0, 100});
    etatPartie e;
    e.menu = construireTables().menuList[menuInitial];
    e.jouer = true;
    EXPECT_EQ(jouerJusquaLaFin([&] { play(e, construireTables()); }), "");
    EXPECT_EQ(s.lignesRestantes(), 0U);
    EXPECT_EQ(s.tiragesDemandes, (tirages{40, 40, 40, 100, 2, 2, 20, 8, 7, 100, 150}));
    ASSERT_EQ(s.ecrans.size(), 21U);

    // Four ends of turn: gold 101, 102, 103, then 95 with the barracks' upkeep; food 4 makes
    // one recruitment point, and the barracks allows four recruits.
    const auto ligne = [&](std::size_t ecran, std::size_t y) {
        return rangees(s.ecrans[ecran])[y];
    };
    EXPECT_EQ(ligne(12, 3),
              "                                             Ecran de gestion militaire");
    EXPECT_EQ(ligne(12, 10),
              "    - Chats combattants disponibles (nécessite 1pt de recrutement et 10 pièces "
              "d'or) : 0");
    EXPECT_EQ(ligne(12, 14), "  Nombres de points de recrutements : 1 (1pt <=> 4food)");
    EXPECT_EQ(ligne(12, 15), "  Nombres recrutements disponible pour ce tour : 4");
    EXPECT_EQ(ligne(12, 16), "  Quantité d'or disponible : 95");
    EXPECT_EQ(ligne(13, 26),
              std::string(25, ' ') +
                  "Vous avez recruté un chat combattant contre 1pt de recrutement et 10 pièces "
                  "d'or !");
    // The recruit spent the point, the food's four, a recruitment and 10 gold.
    EXPECT_EQ(ligne(14, 10),
              "    - Chats combattants disponibles (nécessite 1pt de recrutement et 10 pièces "
              "d'or) : 1");
    EXPECT_EQ(ligne(14, 14), "  Nombres de points de recrutements : 0 (1pt <=> 4food)");
    EXPECT_EQ(ligne(14, 15), "  Nombres recrutements disponible pour ce tour : 3");
    EXPECT_EQ(ligne(14, 16), "  Quantité d'or disponible : 85");
    EXPECT_EQ(ligne(15, 26), std::string(40, ' ') + "Préparation de l'attaque d'un petit camps");
    // The combat screen: one cat each side.
    EXPECT_EQ(ligne(16, 3), "                                                      Combat !");
    EXPECT_EQ(ligne(16, 1).substr(0, 22), " Civilisation : Toyger");
    EXPECT_EQ(ligne(16, 10), "        - Chats combattants disponibles : 1");
    EXPECT_EQ(ligne(16, 19) + "\n" + ligne(16, 20) + "\n" + ligne(16, 21) + "\n",
              lignesEnnemi({1, 1, 1}));
    EXPECT_EQ(ligne(17, 24), ligneChance(12));
    EXPECT_EQ(ligne(17, 26), ligneIssue("Vous avez vaincus l'armée adverse !"));
    EXPECT_EQ(ligne(17, 28),
              "Vous gagnez 150 Or et profitez du matériel ennemie pour guérir vos troupes !");
    // Back on the military screen, with the gold won and the cat kept.
    EXPECT_EQ(ligne(18, 3),
              "                                             Ecran de gestion militaire");
    EXPECT_EQ(ligne(18, 16), "  Quantité d'or disponible : 235");
    EXPECT_EQ(ligne(18, 10),
              "    - Chats combattants disponibles (nécessite 1pt de recrutement et 10 pièces "
              "d'or) : 1");
    EXPECT_EQ(ligne(18, 15), "  Nombres recrutements disponible pour ce tour : 3");
    EXPECT_EQ(ligne(18, 26), "");
    EXPECT_EQ(s.reseeds, 3);  // two title screens and one combat
}

}  // namespace
