// The main menu: its screen, its choices, the end of turn with its defeat screens, and whole
// games played through the dispatcher from the title to a defeat and a second game.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "etatTest.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

const std::string refusRecherche{sansBibliotheque.texte};
const std::string motif{motifDeDefaite};
const std::string dette{causeDette};
const std::string travailleurs{causeTravailleurs};
const std::string depression{causeDepression};

// `n` characters of a captured row from column x (code points, not bytes); blanks past the
// end of the row.
std::string cellules(const std::string& ecran, int x, int y, std::size_t n) {
    std::string s =
        caracteres(rangees(ecran)[static_cast<std::size_t>(y)], static_cast<std::size_t>(x), n);
    s.append(n - nombreCaracteres(s), ' ');
    return s;
}

// The text as it stands at (x, y) on a captured screen.
::testing::AssertionResult texteEn(const std::string& ecran, int x, int y,
                                   const std::string& texte) {
    const std::string vu = cellules(ecran, x, y, nombreCaracteres(texte));
    if (vu == texte) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "en (" << x << ", " << y << ") : \"" << vu << "\" au lieu de \"" << texte << "\"";
}

std::string rangeeDefaite(const std::string& cause) { return std::string(35, ' ') + motif + cause; }

class MenuPrincipal : public ::testing::Test {
protected:
    void SetUp() override { e = partieDonskoi(s, t, menuPrincipal); }

    void choisir(const std::vector<std::string>& lignes) {
        s.ajouterLignes(lignes);
        menu01(e, t);
    }

    Session s;
    const tablesJeu t = construireTables();
    etatPartie e;
};

TEST_F(MenuPrincipal, EcranDUneNouvellePartie) {
    choisir({"5"});
    ASSERT_EQ(s.ecrans.size(), 1U);
    verifierGolden("menuPrincipal_nouvellePartie", s.ecrans[0]);
    // Panel and menu are all white on black.
    EXPECT_TRUE(blancSurNoir(s.ecran));
    // The line is read right after the prompt.
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 30);
}

TEST_F(MenuPrincipal, LesChoixMenentAuxAutresEcrans) {
    struct cas {
        std::string choix, menu;
    };
    const std::vector<cas> lesCas = {
        {"1", "Gestion Capitale"}, {"2", "Gestion Militaire"}, {"4", "Finances"}, {"0", "Initial"}};
    for (const cas& c : lesCas) {
        SCOPED_TRACE(c.choix);
        e.menu = t.menuList[menuPrincipal];
        const std::size_t avant = s.ecrans.size();
        choisir({c.choix});
        EXPECT_EQ(e.menu, c.menu);
        EXPECT_EQ(s.ecrans.size(), avant + 1);  // no message, no wait
        EXPECT_EQ(e.tour, 1);
        EXPECT_EQ(e.orDispo, 100);
    }
}

TEST_F(MenuPrincipal, RecherchesRefuseesSansBibliotheque) {
    choisir({"3", "n'importe quoi"});
    EXPECT_EQ(e.menu, "Principal");
    ASSERT_EQ(s.ecrans.size(), 2U);
    EXPECT_EQ(s.lignesRestantes(), 0U);
    // The menu stays as it was, with the message on row 26 and nothing else.
    EXPECT_TRUE(rangeesEgales(
        avecSaisie(avecMessage(s.ecrans[0], sansBibliotheque.colonne, 26, refusRecherche), "3"),
        rangees(s.ecrans[1])));
    // No line end after the message.
    EXPECT_EQ(s.ecran.curseurX(),
              sansBibliotheque.colonne + static_cast<int>(nombreCaracteres(refusRecherche)));
    EXPECT_EQ(s.ecran.curseurY(), 26);
}

TEST_F(MenuPrincipal, RecherchesOuvertesAvecUneBibliotheque) {
    e.bibliotheque = 1;
    choisir({"3"});
    EXPECT_EQ(e.menu, "Recherches");
    EXPECT_EQ(s.ecrans.size(), 1U);
    EXPECT_EQ(s.ecran.ligne(26), "");
}

TEST_F(MenuPrincipal, NeufFinitLeTour) {
    choisir({"9"});
    EXPECT_EQ(e.menu, "Principal");
    EXPECT_EQ(e.tour, 2);
    EXPECT_EQ(e.orDispo, 101);
    EXPECT_EQ(e.food, 1);
    EXPECT_EQ(e.foodMax, 50);
    EXPECT_EQ(e.croissance, 27);
    EXPECT_EQ(s.ecrans.size(), 1U);  // no defeat screen
}

TEST_F(MenuPrincipal, UneLigneQuiNEstPasUnChoixRedessineSansTour) {
    for (const std::string choix : {"5", "", "9 ", " 1", "01", "10", "a"}) {
        SCOPED_TRACE("\"" + choix + "\"");
        const std::size_t avant = s.ecrans.size();
        choisir({choix});
        EXPECT_EQ(e.menu, "Principal");
        EXPECT_EQ(e.tour, 1);
        EXPECT_EQ(e.orDispo, 100);
        EXPECT_EQ(s.ecrans.size(), avant + 1);
        EXPECT_EQ(s.ecran.ligne(26), "");
    }
}

TEST_F(MenuPrincipal, NeufAvecDefaitesMontreChaqueCauseEtRameneAuTitre) {
    struct cas {
        const char* nom;
        std::int32_t orDispo, bonheur, bonheurTaxe;
        std::vector<std::string> causes;
    };
    const std::vector<cas> lesCas = {
        {"dette", -5, 100, 3, {dette}},
        {"dette et travailleurs", -5, 20, 3, {dette, travailleurs}},
        {"les trois", -5, 2, -3, {dette, travailleurs, depression}},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE(c.nom);
        Session s2;
        s2.ajouterTirages({5, 10, 15});
        etatPartie p;
        nouvellePartie(p, t);
        p.menu = t.menuList[menuPrincipal];
        p.orDispo = c.orDispo;
        p.bonheur = c.bonheur;
        p.bonheurTaxe = c.bonheurTaxe;
        p.ressourcesBonus = 1;
        s2.ajouterLignes({"9"});
        s2.ajouterLignes(std::vector<std::string>(c.causes.size(), ""));
        menu01(p, t);

        ASSERT_EQ(s2.ecrans.size(), 1 + c.causes.size());
        EXPECT_EQ(s2.lignesRestantes(), 0U);
        for (std::size_t i = 0; i < c.causes.size(); ++i) {
            const auto ecran = rangees(s2.ecrans[1 + i]);
            EXPECT_EQ(ecran[10], std::string(45, ' ') + " ______            _         _");
            EXPECT_EQ(ecran[25], rangeeDefaite(c.causes[i])) << i;
        }
        EXPECT_EQ(p.menu, "Initial");
        EXPECT_EQ(p.cause, c.causes.back());
        // The turn was finished after the defeat screens.
        EXPECT_EQ(p.tour, 2);
        EXPECT_EQ(p.bois, 31);
    }
}

// A whole game: title, breed, a farm, four turns; then the highest tax until the workers leave;
// then a second game that starts afresh.
TEST(PartieComplete, DeLaFermeAuDepartDesTravailleursPuisUneSecondePartie) {
    Session s;
    s.ajouterTirages({5, 10, 15, 1, 2, 3});
    std::vector<std::string> lignes = {"1", "1", "",  "1", "1", "", "0", "9",
                                       "9", "9", "9", "4", "7", "", "0"};
    for (int i = 0; i < 20; ++i) {
        lignes.emplace_back("9");
    }
    for (const std::string l : {"", "1", "2", "", "5"}) {
        lignes.push_back(l);
    }
    s.ajouterLignes(lignes);

    const tablesJeu t = construireTables();
    etatPartie e;
    e.menu = t.menuList[menuInitial];
    e.jouer = true;
    const std::string fin = jouerJusquaLaFin([&] { play(e, t); });
    EXPECT_FALSE(fin.empty());  // the game stopped at the end of the input
    ASSERT_EQ(s.ecrans.size(), lignes.size());
    const auto& ec = s.ecrans;

    EXPECT_TRUE(texteEn(ec[0], 10, 23, "1 - Débuter une nouvelle partie"));
    EXPECT_TRUE(texteEn(ec[2], 0, 29, "Taper entrer pour continuer"));
    EXPECT_TRUE(texteEn(ec[3], 1, 1, "Civilisation : Donskoi"));
    EXPECT_TRUE(texteEn(ec[3], 25, 12, "Bois : 30               Charbon : 25"));
    EXPECT_TRUE(texteEn(ec[5], 50, 26, "Construction lancée !"));

    // The four turns of the farm, as the panel shows them before each "9".
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE("tour " + std::to_string(k + 1));
        const std::string& m = ec[7 + static_cast<std::size_t>(k)];
        EXPECT_TRUE(texteEn(m, 108, 1, "Tour : " + std::to_string(k + 1)));
        EXPECT_TRUE(texteEn(m, 50, 9, "Construction : Ferme niveau 1"));
        EXPECT_TRUE(texteEn(m, 90, 9, "Travail accumulé : " + std::to_string(6 * k) + "/20"));
    }

    // Turn 5: the farm stands.
    const std::string& t5 = ec[11];
    EXPECT_TRUE(texteEn(t5, 108, 1, "Tour : 5"));
    EXPECT_TRUE(texteEn(t5, 108, 2, "Niveau : 1"));
    EXPECT_TRUE(texteEn(t5, 3, 7, "Population : 2"));
    EXPECT_TRUE(texteEn(t5, 3, 8, "Or : 95 "));
    EXPECT_TRUE(texteEn(t5, 3, 9, "Temps avant croissance : 15 "));
    EXPECT_TRUE(texteEn(t5, 50, 6, "Nourriture : 5/500 "));
    EXPECT_TRUE(texteEn(t5, 50, 7, "Nourriture par tour : 4 (Stock +2) "));
    EXPECT_TRUE(texteEn(t5, 50, 8, "Bonheur : 100%"));
    EXPECT_TRUE(texteEn(t5, 50, 9, "      "));
    EXPECT_TRUE(texteEn(t5, 90, 6, "Travail par tour : 6 "));
    EXPECT_TRUE(texteEn(t5, 90, 7, "Pas de construction en cours"));
    EXPECT_TRUE(texteEn(t5, 90, 9, "      "));
    EXPECT_TRUE(
        texteEn(t5, 25, 12, "Bois : 21               Charbon : 15               Pierre : 25 "));

    // The finances: the upkeep of the farm, then the rate 7.
    EXPECT_TRUE(texteEn(ec[12], 2, 7, "Vous devez payer 10 or d'entretient"));
    EXPECT_TRUE(texteEn(ec[13], 55, 27, "Choix 7 Validé !"));
    EXPECT_TRUE(texteEn(ec[14], 2, 8,
                        "Les taxes que vous prélevez à vos habitants s'élèvent à 7 or par tour"));

    // Twenty turns at 3 happiness lost each: the main menu before each, then the defeat.
    for (int k = 0; k < 20; ++k) {
        const std::string& m = ec[15 + static_cast<std::size_t>(k)];
        EXPECT_TRUE(texteEn(m, 108, 1, "Tour : " + std::to_string(5 + k) + " ")) << k;
    }
    const std::string& t24 = ec[34];
    EXPECT_TRUE(texteEn(t24, 3, 7, "Population : 21 "));
    EXPECT_TRUE(texteEn(t24, 3, 8, "Or : 1501 "));
    EXPECT_TRUE(texteEn(t24, 50, 8, "Bonheur : 37% "));
    EXPECT_TRUE(texteEn(t24, 90, 6, "Travail par tour : 1 "));
    EXPECT_EQ(rangees(ec[35])[25], rangeeDefaite(std::string(causeTravailleurs)));

    // Once, then the title again, and a second game from its starting values.
    EXPECT_TRUE(texteEn(ec[36], 10, 23, "1 - Débuter une nouvelle partie"));
    EXPECT_TRUE(texteEn(ec[38], 0, 29, "Taper entrer pour continuer"));
    const std::string& second = ec[39];
    EXPECT_TRUE(texteEn(second, 1, 1, "Civilisation : Toyger "));
    EXPECT_TRUE(texteEn(second, 3, 6, "Ville : Toygerin "));
    EXPECT_TRUE(texteEn(second, 108, 1, "Tour : 1 "));
    EXPECT_TRUE(texteEn(second, 108, 2, "Niveau : 1 "));
    EXPECT_TRUE(texteEn(second, 3, 7, "Population : 1 "));
    EXPECT_TRUE(texteEn(second, 3, 8, "Or : 100 "));
    EXPECT_TRUE(texteEn(second, 3, 9, "Temps avant croissance : 30 "));
    EXPECT_TRUE(texteEn(second, 50, 6, "Nourriture : 0/10 "));
    EXPECT_TRUE(texteEn(second, 50, 7, "Nourriture par tour : 2 (Stock +1) "));
    EXPECT_TRUE(texteEn(second, 50, 8, "Bonheur : 100% "));
    EXPECT_TRUE(texteEn(second, 90, 6, "Travail par tour : 6 "));
    EXPECT_TRUE(texteEn(second, 90, 7, "Pas de construction en cours"));
    EXPECT_TRUE(
        texteEn(second, 25, 12, "Bois : 22               Charbon : 21               Pierre : 23 "));
    EXPECT_TRUE(texteEn(second, 2, 15, "1 - Accéder à Toygerin"));
    EXPECT_EQ(s.reseeds, 2);
    EXPECT_EQ(s.tiragesDemandes, (std::vector<std::int32_t>(6, 40)));
}

}  // namespace
