// The capital's status panel: its layout, the values it reads rather than prints, its colours.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "ecransAttendus.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

// The 29 values of the panel, under their own names; a new game by default.
struct valeursPanneau {
    std::string civil = "Main Coon";
    std::string ville = "MainCooner";
    std::string qConstruction = "Pas de construction en cours";
    std::string bConstruction;
    std::string qRecherche = "Pas de recherche en cours";
    std::int32_t tour = 1;
    std::int32_t pop = 1;
    std::int32_t croissance = 30;
    std::int32_t niv = 1;
    std::int32_t food = 0;
    std::int32_t foodMax = 10;
    std::int32_t foodPT = 2;
    std::int32_t work = 0;
    std::int32_t workMax = 20;
    std::int32_t workPT = 6;
    std::int32_t ferme = 0;
    std::int32_t mine = 0;
    std::int32_t carriere = 0;
    std::int32_t caserne = 0;
    std::int32_t etable = 0;
    std::int32_t marche = 0;
    std::int32_t parc = 0;
    std::int32_t bibliotheque = 0;
    std::int32_t orDispo = 100;
    std::int32_t bonheur = 100;
    std::int32_t bois = 20;
    std::int32_t charbon = 25;
    std::int32_t pierre = 59;
    std::int32_t tourAvantFinRecherche = 0;
};

// A game some turns in, every figure different from the others: a farm going to level 2
// with 12 work of 30, and "Soldes" researched for 7 more turns in the library.
valeursPanneau enChantier() {
    valeursPanneau v;
    v.qConstruction = "Construction : ";
    v.bConstruction = "Ferme";
    v.qRecherche = "Soldes";
    v.tour = 14;
    v.pop = 4;
    v.croissance = 23;
    v.niv = 3;
    v.food = 41;
    v.foodMax = 50;
    v.foodPT = 6;
    v.work = 12;
    v.workMax = 30;
    v.workPT = 9;
    v.ferme = 1;
    v.bibliotheque = 1;
    v.orDispo = 257;
    v.bonheur = 88;
    v.bois = 33;
    v.charbon = 47;
    v.pierre = 52;
    v.tourAvantFinRecherche = 7;
    return v;
}

// The panel on a cleared screen, as the main menu draws it, sent to the terminal.
void dessiner(const valeursPanneau& v, std::uint8_t couleurAvant = White) {
    couleurTexte(couleurAvant);
    effacerEcran();
    showEtatCapitale(v.civil, v.ville, v.qConstruction, v.bConstruction, v.qRecherche, v.tour,
                     v.pop, v.croissance, v.niv, v.food, v.foodMax, v.foodPT, v.work, v.workMax,
                     v.workPT, v.ferme, v.mine, v.carriere, v.caserne, v.etable, v.marche, v.parc,
                     v.bibliotheque, v.orDispo, v.bonheur, v.bois, v.charbon, v.pierre,
                     v.tourAvantFinRecherche);
    envoyerEcran();
}

// The cells from (x, y) on, cut of their trailing blanks.
std::string lu(const EcranVirtuel& ecran, int x, int y) {
    return caracteres(ecran.ligne(y), static_cast<std::size_t>(x));
}

// The rule, the two frames and the blanks they leave: the same in every state.
const std::vector<TexteEnPlace> cadres = {
    {0, 3, "└──"},  {117, 3, "──┘"}, {0, 5, " ┌─"},    {117, 5, "─┐ "}, {0, 6, " │"},
    {118, 9, "│ "}, {0, 10, " └─"},  {117, 10, "─┘ "}, {22, 11, " ╒═"}, {94, 11, "═╖ "},
    {22, 12, " ║"}, {95, 12, "║ "},  {22, 13, " ╙═"},  {94, 13, "═╛ "},
};

TEST(Panneau, NouvellePartie) {
    Session s;
    dessiner(valeursPanneau{});
    verifierGolden("panneau_nouvelle_partie", s.ecran.texte());
    EXPECT_TRUE(textesEn(s.ecran, cadres));
    EXPECT_TRUE(textesEn(s.ecran, panneauNouvellePartie("Main Coon", "MainCooner", {20, 25, 59})));
    // No construction: row 9 holds nothing from column 50 to the frame.
    EXPECT_EQ(lu(s.ecran, 50, 9), std::string(68, ' ') + "│");
    EXPECT_EQ(s.ecran.ligne(0), "");
    EXPECT_EQ(s.ecran.ligne(4), "");
    EXPECT_EQ(s.ecran.ligne(14), "");
    // The line end of the stocks line leaves the cursor at the start of row 13.
    EXPECT_EQ(s.ecran.curseurX(), 0);
    EXPECT_EQ(s.ecran.curseurY(), 13);
}

TEST(Panneau, ConstructionEtRechercheEnCours) {
    Session s;
    dessiner(enChantier());
    verifierGolden("panneau_construction_recherche", s.ecran.texte());
    EXPECT_TRUE(textesEn(s.ecran, cadres));
    EXPECT_TRUE(textesEn(
        s.ecran, {
                     {108, 1, "Tour : 14"},
                     {108, 2, "Niveau : 3"},
                     {3, 7, "Population : 4"},
                     {3, 8, "Or : 257"},
                     {3, 9, "Temps avant croissance : 23"},
                     {50, 6, "Nourriture : 41/50"},
                     {50, 7, "Nourriture par tour : 6 (Stock +2)"},
                     {50, 8, "Bonheur : 88%"},
                     {50, 9, "Construction : Ferme niveau 2"},
                     {90, 6, "Travail par tour : 9"},
                     {90, 8, "Soldes (7 trs)"},
                     {90, 9, "Travail accumulé : 12/30"},
                     {25, 12, "Bois : 33               Charbon : 47               Pierre : 52"},
                 }));
    // While a construction runs nothing is written at (90, 7): the frame's blanks stay.
    EXPECT_EQ(s.ecran.extrait(90, 7, 28), std::string(28, ' '));
    EXPECT_EQ(lu(s.ecran, 50, 7),
              "Nourriture par tour : 6 (Stock +2)" + std::string(34, ' ') + "│");
}

TEST(Panneau, ToutEnBlancSurNoirQuelleQueSoitLaCouleurDAvant) {
    for (const valeursPanneau& v : {valeursPanneau{}, enChantier()}) {
        // Another text colour before the panel: its frames set white on black, and every
        // text after them keeps those colours.
        Session s;
        dessiner(v, LightGreen);
        for (int y = 0; y <= 13; ++y) {
            for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
                const bool dansUnCadre = y == 3 || (y >= 5 && y <= 10 && x >= 1 && x <= 118) ||
                                         (y >= 11 && x >= 23 && x <= 95);
                const bool blanc = s.ecran.caractere(x, y) == " ";
                if (blanc && !dansUnCadre) {
                    continue;
                }
                // A blank shows only its background.
                if (!blanc) {
                    ASSERT_EQ(s.ecran.couleurTexte(x, y), White) << x << "," << y;
                }
                ASSERT_EQ(s.ecran.couleurFond(x, y), Black) << x << "," << y;
            }
        }
        // And the caller's texts below the panel follow in white on black.
        EXPECT_EQ(attributCourant(), Black * 16 + White);
    }
}

TEST(Panneau, LaNourritureParTourSansStockQuandLaReserveEstPleine) {
    struct cas {
        std::int32_t food;
        std::int32_t foodMax;
        std::int32_t foodPT;
        std::int32_t pop;
        std::string ligne;
    };
    const std::vector<cas> tous = {
        {10, 10, 2, 1, "Nourriture par tour : 2 (Aucun stock)"},
        {60, 50, 7, 3, "Nourriture par tour : 7 (Aucun stock)"},
        {49, 50, 7, 3, "Nourriture par tour : 7 (Stock +4)"},
        // More mouths than food: the net figure is printed as it comes, sign and all.
        {0, 50, 2, 5, "Nourriture par tour : 2 (Stock +-3)"},
    };
    for (const cas& c : tous) {
        Session s;
        valeursPanneau v;
        v.food = c.food;
        v.foodMax = c.foodMax;
        v.foodPT = c.foodPT;
        v.pop = c.pop;
        dessiner(v);
        EXPECT_EQ(s.ecran.extrait(50, 7, nombreCaracteres(c.ligne) + 1), c.ligne + " ")
            << c.food << "/" << c.foodMax;
        EXPECT_EQ(s.ecran.extrait(50, 6, 30),
                  "Nourriture : " + std::to_string(c.food) + "/" + std::to_string(c.foodMax) +
                      std::string(30 - 14 - std::to_string(c.food).size() -
                                      std::to_string(c.foodMax).size(),
                                  ' '));
    }
}

TEST(Panneau, LaCroissance) {
    const std::vector<std::pair<std::int32_t, std::string>> tous = {
        {0, "Aucune croissance"},
        {-1, "Aucune croissance"},
        {-2, "Aucune croissance"},
        {1, "Temps avant croissance : 1"},
        {250, "Temps avant croissance : 250"},
    };
    for (const auto& [croissance, ligne] : tous) {
        Session s;
        valeursPanneau v;
        v.croissance = croissance;
        dessiner(v);
        EXPECT_EQ(s.ecran.extrait(0, 9, 50),
                  " │ " + ligne + std::string(47 - nombreCaracteres(ligne), ' '))
            << croissance;
    }
}

TEST(Panneau, LaLigneDeRecherche) {
    struct cas {
        std::int32_t bibliotheque;
        std::string qRecherche;
        std::int32_t tours;
        std::string ligne;
    };
    const std::vector<cas> tous = {
        // Without a library there is no research, whatever the slot holds.
        {0, "Soldes", 7, "Pas de recherche en cours"},
        {0, "+ de bonheur", 2, "Pas de recherche en cours"},
        {0, "", 3, "Pas de recherche en cours"},
        {1, "Pas de recherche en cours", 5, "Pas de recherche en cours"},
        {1, "Soldes", 7, "Soldes (7 trs)"},
        {2, "Des ressources en +", 12, "Des ressources en + (12 trs)"},
        {3, "+ de bonheur", 1, "+ de bonheur (1 trs)"},
    };
    for (const cas& c : tous) {
        Session s;
        valeursPanneau v;
        v.bibliotheque = c.bibliotheque;
        v.qRecherche = c.qRecherche;
        v.tourAvantFinRecherche = c.tours;
        dessiner(v);
        EXPECT_EQ(lu(s.ecran, 90, 8),
                  c.ligne + std::string(28 - nombreCaracteres(c.ligne), ' ') + "│")
            << c.bibliotheque << " " << c.qRecherche;
    }
}

TEST(Panneau, LeNiveauViseParChaqueBatiment) {
    struct cas {
        std::string nom;
        std::int32_t valeursPanneau::*niveau;
    };
    const std::vector<cas> tous = {
        {"Ferme", &valeursPanneau::ferme},       {"Mine", &valeursPanneau::mine},
        {"Carrière", &valeursPanneau::carriere}, {"Caserne", &valeursPanneau::caserne},
        {"Etable", &valeursPanneau::etable},     {"Marche", &valeursPanneau::marche},
        {"Parc", &valeursPanneau::parc},         {"Bibliothèque", &valeursPanneau::bibliotheque},
    };
    for (const cas& c : tous) {
        Session s;
        valeursPanneau v;
        // Only the building under construction is at level 2: its level + 1 is the one 3.
        v.ferme = 0;
        v.mine = 1;
        v.carriere = 0;
        v.caserne = 1;
        v.etable = 0;
        v.marche = 1;
        v.parc = 0;
        v.bibliotheque = 1;
        v.*c.niveau = 2;
        v.qConstruction = "Construction : ";
        v.bConstruction = c.nom;
        v.work = 5;
        v.workMax = 80;
        dessiner(v);
        EXPECT_EQ(lu(s.ecran, 50, 9), "Construction : " + c.nom + " niveau 3" +
                                          std::string(40 - 24 - nombreCaracteres(c.nom), ' ') +
                                          "Travail accumulé : 5/80" + std::string(5, ' ') + "│")
            << c.nom;
        EXPECT_EQ(s.ecran.extrait(90, 7, 28), std::string(28, ' ')) << c.nom;
    }
}

TEST(Panneau, LesValeursNegativesGardentLeurSigne) {
    Session s;
    valeursPanneau v;
    v.orDispo = -5;
    v.bonheur = -3;
    v.workPT = -1;
    v.bois = -7;
    dessiner(v);
    EXPECT_TRUE(textesEn(s.ecran, {
                                      {3, 8, "Or : -5 "},
                                      {50, 8, "Bonheur : -3% "},
                                      {90, 6, "Travail par tour : -1 "},
                                      {25, 12, "Bois : -7               Charbon : 25"},
                                  }));
}

}  // namespace
