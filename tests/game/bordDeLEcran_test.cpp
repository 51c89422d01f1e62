// Screens at the edge of what a game reaches: the turn past 999 and 99,999, and every figure
// at the largest value the reader of a save accepts. Nothing goes past column 119, no frame
// breaks, and the figures that fit stay where the layout puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "etatTest.h"
#include "game/etatAtteignable.h"
#include "game/principal.h"
#include "maquette.h"
#include "session.h"

namespace {

const tablesJeu t = construireTables();

struct ecranTeste {
    std::string nom;
    std::function<void(etatPartie&)> lancer;
    // Where the layout puts "Tour : ", and the frames under it.
    int colonneTour;
    std::vector<std::array<int, 4>> cadresSimples;
    std::vector<std::array<int, 4>> cadresDoubles;
};

const std::vector<ecranTeste> ecrans = {
    {"finances", [](etatPartie& e) { menu07(e, t); }, 110, {{0, 2, 119, 2}}, {{46, 3, 75, 5}}},
    {"militaire", [](etatPartie& e) { menu03(e, t); }, 110, {{0, 2, 119, 2}}, {}},
    {"combat", [](etatPartie& e) { menu04(1, e, t); }, 110, {{0, 2, 119, 2}}, {}},
    {"menu principal",
     [](etatPartie& e) { menu01(e, t); },
     108,
     {{0, 3, 119, 3}, {1, 5, 118, 10}},
     {{23, 11, 95, 13}}},
    {"bâtiments",
     [](etatPartie& e) { menu02(e, t); },
     108,
     {{0, 3, 119, 3}, {1, 5, 118, 10}},
     {{23, 11, 95, 13}}},
};

::testing::AssertionResult cadresEntiers(const EcranVirtuel& v, const ecranTeste& ecran) {
    // A frame of one row shows its bottom edge, as the console draws it last.
    const glyphesCadre uneRangee = {"└", "─", "┘", "│", "└", "┘"};
    for (const auto& [x1, y1, x2, y2] : ecran.cadresSimples) {
        if (auto r = cadreEn(v, x1, y1, x2, y2, y1 == y2 ? uneRangee : glyphesSimples); !r) {
            return r;
        }
    }
    for (const auto& [x1, y1, x2, y2] : ecran.cadresDoubles) {
        if (auto r = cadreEn(v, x1, y1, x2, y2, glyphesDoubles); !r) {
            return r;
        }
    }
    return ::testing::AssertionSuccess();
}

// A game with some of everything, so that every line of every screen shows.
etatPartie partieAvecTout(Session& s) {
    etatPartie e = partieDonskoi(s, t, menuPrincipal);
    e.nbSoldats = 3;
    e.nbCanons = 2;
    e.nbCavalerie = 1;
    e.bibliotheque = 1;
    e.qRecherche = "Des ressources en +";
    e.tourAvantFinRecherche = 7;
    return e;
}

class AuTour : public ::testing::TestWithParam<std::int32_t> {};

// The turn that fits stays at its column; the one that does not ends at the last one.
TEST_P(AuTour, LeTourResteDansLEcranEtLesCadresEntiers) {
    const std::int32_t tour = GetParam();
    const std::string texte = "Tour : " + std::to_string(tour);
    for (const ecranTeste& ecran : ecrans) {
        SCOPED_TRACE(ecran.nom);
        Session s({"x"});
        etatPartie e = partieAvecTout(s);
        e.tour = tour;
        couleurTexte(White);
        jouerExactement(s, [&] { ecran.lancer(e); });
        const int x = std::min(ecran.colonneTour, 120 - static_cast<int>(texte.size()));
        EXPECT_TRUE(texteEn(s.ecran, x, 1, texte)) << s.ecran.ligne(1);
        EXPECT_TRUE(texteEn(s.ecran, 1, 1, "Civilisation : Donskoi"));
        EXPECT_TRUE(cadresEntiers(s.ecran, ecran));
    }
}

INSTANTIATE_TEST_SUITE_P(Bords, AuTour,
                         ::testing::Values(999, 1000, 99'999, 100'000,
                                           std::numeric_limits<std::int32_t>::max()));

// Every figure at the largest value a save may hold: the frames stay whole, the columns of the
// panel do not run into each other, and no row wraps onto the next.
TEST(AuxPlusGrandesValeurs, ChaqueEcranResteDansSesColonnes) {
    const auto plusGrand = std::numeric_limits<std::int32_t>::max();
    const std::vector<ecranTeste> tous = [] {
        std::vector<ecranTeste> v = ecrans;
        v.push_back({"recherches", [](etatPartie& e) { menu06(e, t); }, 0, {}, {{38, 2, 80, 6}}});
        return v;
    }();
    for (const ecranTeste& ecran : tous) {
        SCOPED_TRACE(ecran.nom);
        Session s({"x"});
        etatPartie e = partieAvecTout(s);
        e.tour = plusGrand;
        e.orDispo = plusGrand;
        e.pop = popMaximum;
        e.food = 5000;
        e.foodMax = 5000;
        e.foodPT = popMaximum + 7;
        e.croissance = 1300;
        e.niv = niveauCivilisationMaximum;
        e.qConstruction = "Construction : ";
        e.bConstruction = "Bibliothèque";
        e.bibliotheque = 2;
        e.work = 8999;
        e.workMax = 9000;
        e.workPT = 15;
        e.tourAvantFinRecherche = dureeRechercheMaximum;
        e.bois = stockMaximum;
        e.charbon = stockMaximum;
        e.pierre = stockMaximum;
        e.nbSoldats = troupesMaximum;
        e.nbCanons = troupesMaximum;
        e.nbCavalerie = troupesMaximum;
        e.ptsRecrut = 1250;
        e.ptsScience = scienceMaximum;
        e.taxePT = 240;
        couleurTexte(White);
        jouerExactement(s, [&] { ecran.lancer(e); });
        EXPECT_TRUE(cadresEntiers(s.ecran, ecran));
        if (ecran.nom == "militaire") {
            EXPECT_TRUE(textesEn(
                s.ecran, {{4, 10,
                           "- Chats combattants disponibles (nécessite 1pt de "
                           "recrutement et 10 pièces d'or) : " +
                               std::to_string(troupesMaximum)},
                          {2, 16, "Quantité d'or disponible : " + std::to_string(plusGrand)}}));
        }
        if (ecran.nom == "recherches") {
            EXPECT_TRUE(textesEn(s.ecran, {{2, 8,
                                            "Vous possédez " + std::to_string(scienceMaximum) +
                                                " points de sciences à dépenser dans les "
                                                "recherches"}}));
        }
        if (ecran.colonneTour == 108) {
            const std::string p = std::to_string(popMaximum);
            EXPECT_TRUE(textesEn(
                s.ecran,
                {{3, 7, "Population : " + p},
                 {50, 6, "Nourriture : 5000/5000"},
                 {50, 7,
                  "Nourriture par tour : " + std::to_string(popMaximum + 7) + " (Aucun stock)"},
                 {90, 6, "Travail par tour : 15"},
                 {3, 8, "Or : " + std::to_string(plusGrand)},
                 {50, 9, "Construction : Bibliothèque niveau 3"},
                 {90, 9, "Travail accumulé : 8999/9000"},
                 {90, 8, "Des ressources en + (" + std::to_string(dureeRechercheMaximum) + " trs)"},
                 {103, 1, "Tour : " + std::to_string(plusGrand)},
                 {108, 2, "Niveau : 25"}}));
            // The stocks close up just enough to stay inside their frame.
            const std::string st = std::to_string(stockMaximum);
            const std::string entre(14, ' ');
            std::string stocks = "Bois : " + st;
            stocks += entre;
            stocks += "Charbon : " + st;
            stocks += entre;
            stocks += "Pierre : " + st;
            EXPECT_TRUE(textesEn(s.ecran, {{25, 12, stocks}}));
        }
    }
}

}  // namespace
