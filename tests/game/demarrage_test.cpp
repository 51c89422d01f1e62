// Start-up, the tables, a new game and the dispatcher.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "game/principal.h"
#include "session.h"

namespace {

TEST(Tables, ValeursDesQuatreTables) {
    const tablesJeu t = construireTables();
    const std::vector<std::string> ecrans = {"Initial",           "Principal", "Gestion Capitale",
                                             "Gestion Militaire", "Combat",    "Sélection",
                                             "Recherches",        "Finances"};
    // The table is read as 100 slots: the eight names must sit at 0 to 7 in this order, and slots
    // 8 to 99 must be empty strings, so a ninth screen fails here until it is added to the list.
    for (std::size_t i = 0; i < 100; ++i) {
        EXPECT_EQ(t.menuList[i], i < ecrans.size() ? ecrans[i] : "") << i;
    }
    EXPECT_EQ(t.foodMaxList, (tabFoodMaxList{50, 500, 2000, 5000}));
    EXPECT_EQ(t.workMaxList, (tabWorkMaxList{20,   30,   50,   80,   100,  120,  150,  180,  200,
                                             250,  300,  400,  500,  600,  750,  1000, 1500, 2000,
                                             3500, 4000, 5000, 6000, 7000, 8000, 9000}));
    EXPECT_EQ(t.croissanceList, (tabCroissanceList{30,  60,   100,  200,  250,  300,  350, 400, 450,
                                                   500, 550,  600,  650,  700,  750,  800, 850, 900,
                                                   950, 1000, 1050, 1100, 1150, 1200, 1250}));
}

TEST(NouvellePartie, DonneSesValeursDeDepartEtTireCharbonBoisPierreDansCetOrdre) {
    Session s;
    // Queued before the call, since nouvellePartie uses them up in order. 0 and 39 are the two
    // ends of a draw below 40, and three different values make a swap between stocks show.
    s.ajouterTirages({0, 39, 17});
    const tablesJeu t = construireTables();
    etatPartie e;
    nouvellePartie(e, t);
    // Exactly three draws, each asked with 40; an extra draw or another bound fails.
    EXPECT_EQ(s.tiragesDemandes, (std::vector<std::int32_t>{40, 40, 40}));
    // Each stock is 20 plus its draw: 20 + 0, 20 + 39, 20 + 17, so a start lies between 20 and 59.
    EXPECT_EQ(e.charbon, 20);
    EXPECT_EQ(e.bois, 59);
    EXPECT_EQ(e.pierre, 37);
    EXPECT_EQ(e.menu, "Sélection");
    EXPECT_EQ(e.tour, 1);
    EXPECT_EQ(e.pop, 1);
    EXPECT_EQ(e.niv, 1);
    EXPECT_EQ(e.orDispo, 100);
    EXPECT_EQ(e.bonheur, 100);
    EXPECT_EQ(e.workPT, 6);
    // Not taken from foodMaxList, whose lowest entry is 50, whereas croissance and workMax equal
    // the first entries of their tables.
    EXPECT_EQ(e.foodMax, 10);
    EXPECT_EQ(e.foodPT, 2);
    EXPECT_EQ(e.croissance, 30);
    EXPECT_EQ(e.workMax, 20);
    EXPECT_EQ(e.troupesPT, 2);
    EXPECT_EQ(e.ptsScience, 10);
    EXPECT_EQ(e.prixSoldat, 10);
    EXPECT_EQ(e.prixCanon, 50);
    EXPECT_EQ(e.prixCavalerie, 100);
    EXPECT_EQ(e.taxeHab, 1);
    EXPECT_EQ(e.bonheurTaxe, 3);
    // Spelled out because the text itself is the state: commanderBatiment refuses an order as
    // already running on any other text, even an empty one.
    EXPECT_EQ(e.qConstruction, "Pas de construction en cours");
    EXPECT_EQ(e.qRecherche, "Pas de recherche en cours");
}

}  // namespace
