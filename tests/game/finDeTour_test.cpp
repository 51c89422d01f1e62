// The end of turn: its twenty steps on states set up from a new game, then adjusted field by
// field. Each defeat is recorded with a copy of the whole state at the moment it is found, so
// that the tests see both the order of the defeats and that the turn goes on after each one.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "display/supplements.h"
#include "etatTest.h"
#include "game/principal.h"
#include "session.h"

namespace {

const std::string dette{causeDette};
const std::string travailleurs{causeTravailleurs};
const std::string depression{causeDepression};
const std::string libre{pasDeConstruction};
const std::string enCours{constructionEnCours};
const std::string sansRecherche{pasDeRecherche};

struct defaiteVue {
    std::string cause;
    etatPartie etat;  // the state at the very moment the defeat was found
};

class FinDeTour : public ::testing::Test {
protected:
    // A new game with charbon 25, bois 30 and pierre 35, as the main menu has it.
    etatPartie partie() { return partieDonskoi(s, t, menuPrincipal); }

    std::vector<defaiteVue> finir(etatPartie& e) {
        std::vector<defaiteVue> vues;
        finDeTour(e, t, [&](const std::string& cause) { vues.push_back({cause, e}); });
        return vues;
    }

    static std::vector<std::string> causes(const std::vector<defaiteVue>& vues) {
        std::vector<std::string> c;
        c.reserve(vues.size());
        for (const defaiteVue& v : vues) {
            c.push_back(v.cause);
        }
        return c;
    }

    Session s;
    const tablesJeu t = construireTables();
};

TEST_F(FinDeTour, PremierTourDUneNouvellePartieSansAucunOrdre) {
    etatPartie e = partie();
    const auto vues = finir(e);
    EXPECT_TRUE(vues.empty());
    EXPECT_EQ(e.tour, 2);
    EXPECT_EQ(e.nivConstructions, 0);
    EXPECT_EQ(e.workMax, 20);
    EXPECT_EQ(e.work, 0);
    EXPECT_EQ(e.qConstruction, libre);
    EXPECT_EQ(e.pop, 1);
    EXPECT_EQ(e.taxePT, 0);
    EXPECT_EQ(e.orPT, 1);
    EXPECT_EQ(e.orDispo, 101);
    EXPECT_EQ(e.workPT_carriere, 0);
    EXPECT_EQ(e.workPT_mine, 0);
    EXPECT_EQ(e.workPT_bonheur, 5);
    EXPECT_EQ(e.workPT, 6);
    EXPECT_EQ(e.troupesPT, 2);
    EXPECT_EQ(e.foodPT, 2);
    EXPECT_EQ(e.foodMax, 50);
    EXPECT_EQ(e.food, 1);
    EXPECT_EQ(e.ptsRecrut, 0);
    EXPECT_EQ(e.croissance, 27);
    EXPECT_EQ(e.croissanceOK, 0);
    EXPECT_EQ(e.niv, 1);
    EXPECT_EQ(e.ptsScience, 10);
    EXPECT_EQ(e.bonheur, 100);  // 100 - 1/30 gives 100, plus 0 and 3: 103, cut to 100
    EXPECT_EQ(e.qRecherche, sansRecherche);
    EXPECT_EQ(e.bois, 30);
    EXPECT_EQ(e.pierre, 35);
    EXPECT_EQ(e.charbon, 25);
    EXPECT_EQ(e.cause, "");
    EXPECT_EQ(e.menu, "Principal");
    // The end of turn draws nothing, writes nothing, pauses nowhere.
    EXPECT_EQ(s.tiragesDemandes.size(), 3U);
    EXPECT_TRUE(s.sortie.empty());
    EXPECT_TRUE(s.pauses.empty());
}

TEST_F(FinDeTour, FermeCommandeAvantLePremierTourTermineeAuQuatrieme) {
    etatPartie e = partie();
    e.qConstruction = enCours;
    e.bConstruction = "Ferme";

    struct apres {
        std::int32_t work, ferme, orDispo, croissance;
        bool enCours;
    };
    const std::vector<apres> tours = {
        {6, 0, 101, 27, true},
        {12, 0, 102, 24, true},
        {18, 0, 103, 21, true},
        {0, 1, 95, 15, false},  // 18 < 20: 6 more, 24, complete; then 21 - (4 + 2)
    };
    for (std::size_t i = 0; i < tours.size(); ++i) {
        SCOPED_TRACE("fin de tour " + std::to_string(i + 1));
        EXPECT_TRUE(finir(e).empty());
        EXPECT_EQ(e.work, tours[i].work);
        EXPECT_EQ(e.ferme, tours[i].ferme);
        EXPECT_EQ(e.orDispo, tours[i].orDispo);
        EXPECT_EQ(e.croissance, tours[i].croissance);
        EXPECT_EQ(e.qConstruction, tours[i].enCours ? enCours : libre);
    }
    EXPECT_EQ(e.tour, 5);
    EXPECT_EQ(e.bConstruction, "Ferme");  // the name stays after completion
    EXPECT_EQ(e.nivConstructions, 1);
    EXPECT_EQ(e.workMax, 30);
    EXPECT_EQ(e.pop, 2);
    EXPECT_EQ(e.taxePT, 10);
    EXPECT_EQ(e.orPT, -8);
    EXPECT_EQ(e.foodPT, 4);
    EXPECT_EQ(e.foodMax, 500);
    EXPECT_EQ(e.food, 5);
    EXPECT_EQ(e.ptsRecrut, 1);
    EXPECT_EQ(e.workPT, 6);
    EXPECT_EQ(e.bonheur, 100);
    // The farm completed in step 4 already yields its wood in step 20 of the same turn.
    EXPECT_EQ(e.bois, 31);
    EXPECT_EQ(e.pierre, 35);
    EXPECT_EQ(e.charbon, 25);
}

TEST_F(FinDeTour, LaCroissanceDUneNouvellePartieDonneLeNiveau2AuDixiemeTour) {
    etatPartie e = partie();
    for (std::int32_t tour = 1; tour <= 9; ++tour) {
        SCOPED_TRACE("fin de tour " + std::to_string(tour));
        finir(e);
        EXPECT_EQ(e.croissance, 30 - 3 * tour);
        EXPECT_EQ(e.niv, 1);
        EXPECT_EQ(e.ptsScience, 10);
    }
    finir(e);
    EXPECT_EQ(e.croissance, -1);
    EXPECT_EQ(e.niv, 2);
    EXPECT_EQ(e.ptsScience, 20);  // + 5 x the new level
    // No new building level: no target is armed, the level stays.
    finir(e);
    EXPECT_EQ(e.croissance, -1);
    EXPECT_EQ(e.croissanceOK, 0);
    EXPECT_EQ(e.niv, 2);
    EXPECT_EQ(e.ptsScience, 20);
}

struct casCroissance {
    const char* nom;
    std::function<void(etatPartie&)> preparer;
    std::int32_t croissance, croissanceOK, niv, ptsScience;
};

TEST_F(FinDeTour, CroissanceArmeeAvanceeEtAtteinte) {
    const auto tousAuNiveau3 = [](etatPartie& e) {
        e.ferme = e.mine = e.carriere = e.caserne = e.etable = e.marche = e.parc = e.bibliotheque =
            3;
        e.pop = 600;
    };
    const std::vector<casCroissance> cas = {
        // The mine completes this turn: the target of the new total is armed at once and
        // already reduced by foodPT + pop (3 + 2).
        {"armee le tour du premier niveau de batiment",
         [](etatPartie& e) {
             e.croissance = -1;
             e.niv = 2;
             e.qConstruction = enCours;
             e.bConstruction = "Mine";
             e.work = 20;
         },
         95, 1, 2, 10},
        {"en attente sans nouveau niveau",
         [](etatPartie& e) {
             e.croissance = -1;
             e.croissanceOK = 1;
             e.mine = 1;
             e.niv = 2;
         },
         -1, 1, 2, 10},
        {"armee et pas encore atteinte", [](etatPartie& e) { e.croissance = 4; }, 1, 0, 1, 10},
        {"atteinte tout juste",
         [](etatPartie& e) {
             e.croissance = 3;
             e.niv = 3;
         },
         -1, 0, 4, 30},
        {"depassee, ramenee a 0 puis atteinte",
         [](etatPartie& e) {
             e.croissance = 1;
             e.niv = 3;
         },
         -1, 0, 4, 30},
        {"atteinte avec les 24 niveaux : niveau 24 et croissance finie",
         [&](etatPartie& e) {
             tousAuNiveau3(e);
             e.croissance = 5;
             e.croissanceOK = 24;
             e.niv = 10;
         },
         -2, 24, 24, 10},
        {"finie pour de bon",
         [&](etatPartie& e) {
             tousAuNiveau3(e);
             e.croissance = -2;
             e.croissanceOK = 23;
             e.niv = 24;
         },
         -2, 23, 24, 10},
    };
    for (const casCroissance& c : cas) {
        SCOPED_TRACE(c.nom);
        etatPartie e = partie();
        c.preparer(e);
        finir(e);
        EXPECT_EQ(e.croissance, c.croissance);
        EXPECT_EQ(e.croissanceOK, c.croissanceOK);
        EXPECT_EQ(e.niv, c.niv);
        EXPECT_EQ(e.ptsScience, c.ptsScience);
    }
}

TEST_F(FinDeTour, LesVingtQuatreNiveauxArmentLaDerniereCroissanceDe1300) {
    etatPartie e = partie();
    e.ferme = e.mine = e.carriere = e.caserne = e.etable = e.marche = e.parc = 3;
    e.bibliotheque = 2;
    e.qConstruction = enCours;
    e.bConstruction = "Bibliothèque";
    e.work = 7999;  // workMaxList[23] is 8000
    e.croissance = -1;
    e.croissanceOK = 23;
    e.niv = 23;
    e.pop = 600;
    e.ptsScience = 50;

    EXPECT_TRUE(finir(e).empty());
    EXPECT_EQ(e.bibliotheque, 3);
    EXPECT_EQ(e.nivConstructions, 24);
    EXPECT_EQ(e.workMax, 9000);
    EXPECT_EQ(e.pop, 624);
    EXPECT_EQ(e.foodPT, 631);
    EXPECT_EQ(e.croissance, 1300 - 631 - 624);
    EXPECT_EQ(e.croissanceOK, 24);
    EXPECT_EQ(e.niv, 23);

    finir(e);
    EXPECT_EQ(e.croissance, -2);
    EXPECT_EQ(e.niv, 24);
    EXPECT_EQ(e.ptsScience, 50);  // the last growth brings no science

    finir(e);
    EXPECT_EQ(e.croissance, -2);
    EXPECT_EQ(e.niv, 24);
    EXPECT_EQ(e.ptsScience, 50);
}

TEST_F(FinDeTour, TravailAjouteEtConstructionTerminee) {
    struct cas {
        bool enCours;
        std::int32_t work;
        bool terminee;
        std::int32_t workApres;
    };
    const std::vector<cas> lesCas = {
        {true, 13, false, 19},  {true, 14, true, 0},  // 14 + 6 reaches 20 exactly
        {true, 19, true, 0},   // one below: workPT added first, then complete
        {true, 20, true, 0},   // already equal: complete
        {false, 0, false, 0},  // a free slot gets no work, whatever bConstruction holds
        {false, 13, false, 13},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE("work " + std::to_string(c.work) + (c.enCours ? " en cours" : " libre"));
        etatPartie e = partie();
        e.qConstruction = c.enCours ? enCours : libre;
        e.bConstruction = "Carrière";
        e.work = c.work;
        finir(e);
        EXPECT_EQ(e.work, c.workApres);
        EXPECT_EQ(e.carriere, c.terminee ? 1 : 0);
        EXPECT_EQ(e.qConstruction, c.enCours && !c.terminee ? enCours : libre);
        EXPECT_EQ(e.nivConstructions, c.terminee ? 1 : 0);
        EXPECT_EQ(e.workMax, c.terminee ? 30 : 20);
        EXPECT_EQ(e.pop, c.terminee ? 2 : 1);
        // A quarry completed in step 4 already works in step 10.
        EXPECT_EQ(e.workPT_carriere, c.terminee ? 1 : 0);
        EXPECT_EQ(e.workPT, c.terminee ? 7 : 6);
    }
}

TEST_F(FinDeTour, CarriereEtMineDonnentLeurTravail) {
    struct cas {
        std::int32_t niveau, carriere, mine;
    };
    for (const cas& c : std::vector<cas>{{0, 0, 0}, {1, 1, 1}, {2, 3, 2}, {3, 6, 3}}) {
        SCOPED_TRACE("niveau " + std::to_string(c.niveau));
        etatPartie e = partie();
        e.carriere = c.niveau;
        e.mine = c.niveau;
        e.pop = 10;
        finir(e);
        EXPECT_EQ(e.workPT_carriere, c.carriere);
        EXPECT_EQ(e.workPT_mine, c.mine);
        EXPECT_EQ(e.workPT, 1 + c.carriere + c.mine + 5);
        EXPECT_EQ(e.charbon, 25 + c.niveau);  // the mine's coal
        EXPECT_EQ(e.pierre, 35 + c.niveau);   // the quarry's stone
        EXPECT_EQ(e.bois, 30);
    }
}

TEST_F(FinDeTour, BonusDeTravailDuBonheurAuxBornesDesBandes) {
    struct cas {
        std::int32_t bonheur, bonus;
    };
    const std::vector<cas> lesCas = {
        {100, 5}, {90, 5}, {89, 3}, {61, 3},  {60, 3},  {59, 1},  {51, 1},  {50, 1},
        {49, 0},  {41, 0}, {40, 0}, {39, -1}, {21, -1}, {20, -2}, {10, -2}, {0, -2},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE("bonheur " + std::to_string(c.bonheur));
        etatPartie e = partie();
        e.bonheur = c.bonheur;
        e.bonheurTaxe = -3;  // the bonus reads the happiness from before this turn's change
        e.orDispo = 1000;
        const auto vues = finir(e);
        EXPECT_EQ(e.workPT_bonheur, c.bonus);
        EXPECT_EQ(e.workPT, 1 + c.bonus);
        // Work per turn 0 or below: the workers leave.
        const bool partis = 1 + c.bonus <= 0;
        const bool deprime = c.bonheur - 3 < 0;
        std::vector<std::string> attendues;
        if (partis) attendues.push_back(travailleurs);
        if (deprime) attendues.push_back(depression);
        EXPECT_EQ(causes(vues), attendues);
    }
}

TEST_F(FinDeTour, BonheurArrondiAuPairPlafonneA100SansBorneBasse) {
    struct cas {
        std::int32_t bonheur, pop, parc, mine, supp, taxe, attendu;
    };
    const std::vector<cas> lesCas = {
        {50, 15, 0, 0, 0, 0, 50},   // 49.5: to the even 50
        {50, 45, 0, 0, 0, 0, 48},   // 48.5: to the even 48
        {51, 15, 0, 0, 0, 0, 50},   // 50.5: to the even 50
        {51, 45, 0, 0, 0, 0, 50},   // 49.5: to the even 50
        {50, 16, 0, 0, 0, 0, 49},   // 49.47
        {50, 14, 0, 0, 0, 0, 50},   // 49.53
        {30, 13, 1, 1, 0, 0, 50},   // park and mine are levels: pop 15, 30 - 0.5 + 20 = 49.5
        {50, 15, 0, 0, 2, -3, 49},  // research and tax come after the rounding
        {98, 1, 0, 0, 0, 3, 100},   // 101 cut to 100
        {97, 1, 0, 0, 0, 3, 100},   {100, 1, 1, 0, 0, 3, 100},  // 120 + 3 cut to 100
        {3, 1, 0, 3, 0, -3, 0},   // 0: no defeat (the mine keeps the workers)
        {2, 1, 0, 3, 0, -3, -1},  // -1: depression, and it stays negative
        {-50, 1, 0, 3, 0, -3, -53},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE("bonheur " + std::to_string(c.bonheur) + " pop " + std::to_string(c.pop));
        etatPartie e = partie();
        e.bonheur = c.bonheur;
        e.pop = c.pop;
        e.parc = c.parc;
        e.mine = c.mine;
        e.bonheurSupp = c.supp;
        e.bonheurTaxe = c.taxe;
        const auto vues = finir(e);
        EXPECT_EQ(e.bonheur, c.attendu);
        EXPECT_EQ(causes(vues), c.attendu < 0 ? std::vector<std::string>{depression}
                                              : std::vector<std::string>{});
    }
}

TEST_F(FinDeTour, NourritureBorneeAuPlafondEtPointsDeRecrutementTronques) {
    struct cas {
        std::int32_t ferme, etable, food, foodMax, foodApres, ptsRecrut;
    };
    const std::vector<cas> lesCas = {
        {1, 1, 499, 500, 500, 125},  // + 3 stops at the cap
        {1, 1, 497, 500, 500, 125},    {1, 1, 496, 500, 499, 124},
        {0, 0, 50, 50, 50, 12},        {0, 0, 6, 50, 7, 1},  // 7 / 4 truncated
        {0, 0, 7, 50, 8, 2},           {0, 0, 2, 50, 3, 0},
        {2, 0, 1990, 2000, 1993, 498}, {3, 3, 4995, 5000, 5000, 1250},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE("ferme " + std::to_string(c.ferme) + " food " + std::to_string(c.food));
        etatPartie e = partie();
        e.ferme = c.ferme;
        e.etable = c.etable;
        e.food = c.food;
        e.pop = 5;
        e.orDispo = 1000;
        finir(e);
        EXPECT_EQ(e.foodPT, 5 + c.ferme + c.etable + 1 + c.ferme + c.etable);
        EXPECT_EQ(e.foodMax, c.foodMax);
        EXPECT_EQ(e.food, c.foodApres);
        EXPECT_EQ(e.ptsRecrut, c.ptsRecrut);
        EXPECT_EQ(e.bois, 30 + c.ferme);
    }
}

TEST_F(FinDeTour, RecrutementsRendusParLaCaserneSeulement) {
    struct cas {
        std::int32_t caserne;
        std::vector<std::int32_t> restants;  // recruitments left before each end of turn
        std::int32_t attendu;                // troupesPT after it (-1: what was left)
    };
    const std::vector<cas> lesCas = {
        {0, {0, 0, 0}, 0}, {0, {1, 1}, -1},      {0, {2}, -1},
        {1, {0, 3}, 4},    {2, {0, 5, 6, 1}, 6}, {3, {1, 8}, 8},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE("caserne " + std::to_string(c.caserne));
        etatPartie e = partie();
        e.caserne = c.caserne;
        e.orDispo = 1000;
        for (const std::int32_t reste : c.restants) {
            e.troupesPT = reste;
            finir(e);
            EXPECT_EQ(e.troupesPT, c.attendu < 0 ? reste : c.attendu);
        }
    }
    // Without barracks nothing refills the two recruitments once spent, turn after turn.
    etatPartie e = partie();
    e.troupesPT = 0;
    for (int i = 0; i < 5; ++i) {
        finir(e);
    }
    EXPECT_EQ(e.troupesPT, 0);
}

TEST_F(FinDeTour, BilanEnOrEtDette) {
    struct cas {
        std::int32_t taxeHab, pop, marche, mine, orDispo;
        std::int32_t taxePT, orPT, orApres;
    };
    const std::vector<cas> lesCas = {
        {1, 1, 0, 0, 100, 0, 1, 101},
        {1, 1, 0, 1, 8, 10, -8, 0},   // 0: no defeat
        {1, 1, 0, 1, 7, 10, -8, -1},  // -1: debt
        {7, 10, 1, 0, 0, 10, 7 * 11 + 3 - 10, 70},
        {2, 20, 3, 0, 5, 30, 2 * 23 + 9 - 30, 30},
        {1, 1, 0, 0, -2, 0, 1, -1},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE("or " + std::to_string(c.orDispo) + " pop " + std::to_string(c.pop));
        etatPartie e = partie();
        e.taxeHab = c.taxeHab;
        e.pop = c.pop;
        e.marche = c.marche;
        e.mine = c.mine;
        e.orDispo = c.orDispo;
        const auto vues = finir(e);
        EXPECT_EQ(e.taxePT, c.taxePT);
        EXPECT_EQ(e.orPT, c.orPT);
        EXPECT_EQ(e.orDispo, c.orApres);
        EXPECT_EQ(causes(vues),
                  c.orApres < 0 ? std::vector<std::string>{dette} : std::vector<std::string>{});
    }
}

TEST_F(FinDeTour, PlusieursDefaitesDansLOrdreDetteTravailleursDepression) {
    struct cas {
        const char* nom;
        std::int32_t orDispo, bonheur, bonheurTaxe, mine;
        std::vector<std::string> attendues;
    };
    const std::vector<cas> lesCas = {
        {"dette et travail -1", -5, 20, 3, 0, {dette, travailleurs}},
        {"dette et depression", -40, 2, -3, 3, {dette, depression}},
        {"travail 0 et depression", 100, 1, -3, 1, {travailleurs, depression}},
        {"les trois", -5, 2, -3, 0, {dette, travailleurs, depression}},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE(c.nom);
        etatPartie e = partie();
        e.orDispo = c.orDispo;
        e.bonheur = c.bonheur;
        e.bonheurTaxe = c.bonheurTaxe;
        e.mine = c.mine;
        const auto vues = finir(e);
        EXPECT_EQ(causes(vues), c.attendues);
        // The cause is stored before the defeat screen runs; the last one stays.
        for (const defaiteVue& v : vues) {
            EXPECT_EQ(v.etat.cause, v.cause);
        }
        EXPECT_EQ(e.cause, c.attendues.back());
    }
}

TEST_F(FinDeTour, LeTourVaJusquAuBoutApresChaqueDefaite) {
    etatPartie e = partie();
    e.orDispo = -5;
    e.bonheur = 2;
    e.bonheurTaxe = -3;
    e.food = 10;
    e.ressourcesBonus = 1;
    e.bibliotheque = 1;  // a level: pop 2, upkeep 10
    e.qRecherche = "Soldes";
    e.tourAvantFinRecherche = 3;

    const auto vues = finir(e);
    ASSERT_EQ(causes(vues), (std::vector<std::string>{dette, travailleurs, depression}));

    // Debt, at step 9: the work of this turn is not computed yet.
    const etatPartie& d = vues[0].etat;
    EXPECT_EQ(d.orDispo, -5 + 2 - 10);
    EXPECT_EQ(d.workPT, 6);
    EXPECT_EQ(d.bonheur, 2);
    EXPECT_EQ(d.food, 10);

    // Workers, at step 13: the gold is taken, the food not yet.
    const etatPartie& w = vues[1].etat;
    EXPECT_EQ(w.orDispo, -13);
    EXPECT_EQ(w.workPT, -1);
    EXPECT_EQ(w.food, 10);
    EXPECT_EQ(w.croissance, 30);
    EXPECT_EQ(w.bonheur, 2);

    // Depression, at step 18: food and growth are done, research and stocks not yet.
    const etatPartie& h = vues[2].etat;
    EXPECT_EQ(h.food, 11);
    EXPECT_EQ(h.croissance, 30 - 3 - 2);
    EXPECT_EQ(h.bonheur, -1);
    EXPECT_EQ(h.tourAvantFinRecherche, 3);
    EXPECT_EQ(h.bois, 30);

    // And the turn went on to its last step.
    EXPECT_EQ(e.tourAvantFinRecherche, 2);
    EXPECT_EQ(e.qRecherche, "Soldes");
    EXPECT_EQ(e.bois, 31);
    EXPECT_EQ(e.pierre, 36);
    EXPECT_EQ(e.charbon, 26);
    EXPECT_EQ(e.bonheur, -1);
    EXPECT_EQ(e.orDispo, -13);
    EXPECT_EQ(e.workPT, -1);
    EXPECT_EQ(e.ptsRecrut, 2);
}

TEST_F(FinDeTour, RechercheSoldesBaisseLesPrixALaFin) {
    etatPartie e = partie();
    e.bibliotheque = 1;
    e.qRecherche = "Soldes";
    e.tourAvantFinRecherche = 2;
    finir(e);
    EXPECT_EQ(e.tourAvantFinRecherche, 1);
    EXPECT_EQ(e.qRecherche, "Soldes");
    EXPECT_EQ(e.solde, 0);
    EXPECT_EQ(e.prixSoldat, 10);

    finir(e);
    EXPECT_EQ(e.tourAvantFinRecherche, 0);
    EXPECT_EQ(e.qRecherche, sansRecherche);
    EXPECT_EQ(e.solde, 1);
    EXPECT_EQ(e.prixSoldat, 9);
    EXPECT_EQ(e.prixCanon, 45);
    EXPECT_EQ(e.prixCavalerie, 90);

    // A free slot counts nothing down and changes nothing more.
    finir(e);
    EXPECT_EQ(e.tourAvantFinRecherche, 0);
    EXPECT_EQ(e.solde, 1);
    EXPECT_EQ(e.prixSoldat, 9);
    EXPECT_EQ(e.prixCanon, 45);
    EXPECT_EQ(e.prixCavalerie, 90);
}

TEST_F(FinDeTour, RessourcesEnPlusAuCinquiemeNiveauOuvrentLaFermeNiveau3) {
    struct cas {
        std::int32_t avant;
        bool condFermeNiv3;
    };
    for (const cas& c : std::vector<cas>{{3, false}, {4, true}}) {
        SCOPED_TRACE("niveau " + std::to_string(c.avant));
        etatPartie e = partie();
        e.bibliotheque = 1;
        e.ferme = 1;
        e.ressourcesBonus = c.avant;
        e.qRecherche = "Des ressources en +";
        e.tourAvantFinRecherche = 1;
        finir(e);
        EXPECT_EQ(e.ressourcesBonus, c.avant + 1);
        EXPECT_EQ(e.condFermeNiv3, c.condFermeNiv3);
        EXPECT_EQ(e.qRecherche, sansRecherche);
        // The new level already counts in this turn's stocks.
        EXPECT_EQ(e.bois, 30 + 1 + c.avant + 1);
        EXPECT_EQ(e.pierre, 35 + c.avant + 1);
        EXPECT_EQ(e.charbon, 25 + c.avant + 1);
    }
}

TEST_F(FinDeTour, PlusDeBonheurNeCompteQuAuTourSuivant) {
    etatPartie e = partie();
    e.bibliotheque = 1;
    e.bonheur = 50;
    e.bonheurTaxe = 0;
    e.qRecherche = "+ de bonheur";
    e.tourAvantFinRecherche = 1;
    finir(e);
    EXPECT_EQ(e.bonheurBonus, 1);
    EXPECT_EQ(e.bonheurSupp, 1);
    EXPECT_EQ(e.qRecherche, sansRecherche);
    EXPECT_EQ(e.bonheur, 50);  // 50 - 2/30 rounds to 50; no research bonus yet
    finir(e);
    EXPECT_EQ(e.bonheur, 51);
    EXPECT_EQ(e.bonheurSupp, 1);
}

}  // namespace
