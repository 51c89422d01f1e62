// The rules the help and the manual tell a player, each as a worked example played by the
// rules themselves: where the happiness is rounded, where debt comes from, when a growth
// count starts and where the last one leaves the level, what gold and food do and do not buy,
// what a capital that builds nothing does, and what the fights are worth.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "console/tirages.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/batiments.h"
#include "game/combat.h"
#include "game/construction.h"
#include "game/finDeTour.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/recrutement.h"
#include "game/taxes.h"

namespace {

const tablesJeu& tables() {
    static const tablesJeu t = construireTables();
    return t;
}

// A new game whose three stocks are drawn at their least.
etatPartie neuve() {
    remplacerTirages([](std::int32_t) { return 0; });
    etatPartie e;
    nouvellePartie(e, tables());
    remplacerTirages({});
    return e;
}

// The end of turn, and the causes of defeat it brings.
std::vector<std::string> finir(etatPartie& e) {
    std::vector<std::string> causes;
    finDeTour(e, tables(), [&causes](const std::string& c) { causes.push_back(c); });
    return causes;
}

// A capital with no building at `bonheur`, `pop` inhabitants and tax rate `taux`.
etatPartie capitale(std::int32_t bonheur, std::int32_t pop, std::int32_t taux) {
    etatPartie e = neuve();
    e.bonheur = bonheur;
    e.pop = pop;
    fixerTaxe(e, lesTaux[static_cast<std::size_t>(taux) - 1]);
    return e;
}

// Rounded before the tax's effect is added: 50 - 0.5 = 49.5 goes to the even 50, then +1 of
// rate 3 gives 51 (rounding after the tax, 50.5, would give 50).
TEST(ReglesDuGuide, LeBonheurEstArrondiAvantLEffetDuTaux) {
    etatPartie e = capitale(50, 15, 3);
    finir(e);
    EXPECT_EQ(e.bonheur, 51);
}

// The population's toll is rounded with the happiness: 51 - 1.5 = 49.5 goes to 50 at rate 4,
// a loss of 1 where 45 / 30 rounded alone would take 2.
TEST(ReglesDuGuide, LaPopulationRetireSaPartAvantLArrondi) {
    etatPartie e = capitale(51, 45, 4);
    finir(e);
    EXPECT_EQ(e.bonheur, 50);
}

// Upkeep above the taxes for a turn: at rate 1 the gold falls but holds; a recruit paid with
// the balance negative takes it under 0.
TEST(ReglesDuGuide, LaDetteVientDUneRecruePayeeQuandLeSoldeEstNegatif) {
    etatPartie e = neuve();
    e.caserne = 1;  // 10 of upkeep against 1 inhabitant at 1 gold
    e.orDispo = e.prixSoldat + 5;
    e.ptsRecrut = 10;
    e.food = 40;
    etatPartie sansRecrue = e;
    EXPECT_TRUE(finir(sansRecrue).empty());
    EXPECT_LT(sansRecrue.orPT, 0);
    EXPECT_GE(sansRecrue.orDispo, 0);
    ASSERT_FALSE(recruter(e, troupes[0]).has_value());
    EXPECT_EQ(finir(e), std::vector<std::string>{std::string(causeDette)});
}

// Buildings alone, at rate 1, in a thousand random games of random orders: never in debt.
TEST(ReglesDuGuide, AuTauxUnLesBatimentsSeulsNeMenentPasALaDette) {
    std::mt19937 alea(11);
    const auto de = [&alea](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(alea);
    };
    for (int partie = 0; partie < 1000; ++partie) {
        remplacerTirages([&alea](std::int32_t n) {
            return std::uniform_int_distribution<std::int32_t>(0, n - 1)(alea);
        });
        etatPartie e;
        nouvellePartie(e, tables());
        remplacerTirages({});
        std::vector<std::string> causes;
        while (causes.empty() && e.tour < 400) {
            if (e.bibliotheque > 0 && !checkRecherche(e.qRecherche)) {
                (void)lancerRecherche(e, recherches[de(recherches.size())]);
            }
            if (!checkConstruction(e.qConstruction)) {
                (void)commanderBatiment(e, batiments[de(batiments.size())]);
            }
            causes = finir(e);
        }
        for (const std::string& c : causes) {
            ASSERT_NE(c, causeDette) << "partie " << partie << ", tour " << e.tour;
        }
    }
}

// A building level completed while a count runs: the count that follows starts at the very
// next end of turn, without waiting for another level.
TEST(ReglesDuGuide, UnNiveauAcheveAuCoursDuCompteArmeLeSuivantDesLaFinDeTourQuiSuit) {
    etatPartie e = neuve();
    e.bibliotheque = 1;
    e.nivConstructions = 1;
    e.croissanceOK = 0;  // the count running was armed before the library
    e.niv = 2;
    e.croissance = 1;
    finir(e);
    EXPECT_EQ(e.niv, 3);
    EXPECT_EQ(e.croissance, -1);
    finir(e);
    EXPECT_GT(e.croissance, 0) << "le compte suivant a commencé";
    EXPECT_EQ(e.croissanceOK, 1);
}

// The count that starts once all 24 levels exist ends with the level set to 24, from above.
TEST(ReglesDuGuide, LaDerniereCroissanceRemetLeNiveauA24) {
    etatPartie e = neuve();
    for (const batiment& b : batiments) {
        e.*(b.niveau) = niveauMaxBatiment;
    }
    e.condFermeNiv3 = true;
    e.niv = totalNiveauxMax + 1;
    e.nivConstructions = totalNiveauxMax;
    e.croissanceOK = totalNiveauxMax;
    e.croissance = 1;
    finir(e);
    EXPECT_EQ(e.niv, totalNiveauxMax);
    EXPECT_EQ(e.croissance, -2);
}

// "Votre niveau est trop faible !" while a count runs; at its end the level rises and the
// same order goes through.
TEST(ReglesDuGuide, LeNiveauTropFaibleAttendLaFinDuCompteEnCours) {
    etatPartie e = neuve();
    e.mine = 1;
    e.nivConstructions = 1;
    e.niv = 1;
    e.croissanceOK = 1;
    e.croissance = 3 * e.pop + 3;  // a count that ends in a few turns
    ASSERT_EQ(commanderBatiment(e, batiments[2]), refusConstruction::niveauTropFaible);
    while (e.niv == 1 && e.tour < 20) {
        EXPECT_GT(e.croissance, 0);
        finir(e);
    }
    EXPECT_EQ(e.niv, 2);
    EXPECT_EQ(commanderBatiment(e, batiments[2]), std::nullopt);
}

// The work past what a level needs does not go on to the next construction.
TEST(ReglesDuGuide, LeTravailEnTropEstPerdu) {
    etatPartie e = neuve();
    ASSERT_EQ(commanderBatiment(e, batiments[2]), std::nullopt);
    e.work = e.workMax - 1;
    finir(e);
    EXPECT_EQ(e.carriere, 1);
    EXPECT_EQ(e.work, 0);
}

// Gold buys troops only: a building and a research take none.
TEST(ReglesDuGuide, NiLesBatimentsNiLesRecherchesNeCoutentDOr) {
    etatPartie e = neuve();
    const std::int32_t avant = e.orDispo;
    ASSERT_EQ(commanderBatiment(e, batiments[7]), std::nullopt);
    EXPECT_EQ(e.orDispo, avant);
    e.bibliotheque = 1;
    ASSERT_EQ(lancerRecherche(e, recherches[1]), std::nullopt);
    EXPECT_EQ(e.orDispo, avant);
}

// The population grows by the building levels, whatever the food: an empty stock starves no
// one.
TEST(ReglesDuGuide, LaPopulationNeDependPasDeLaNourriture) {
    etatPartie affamee = neuve();
    affamee.ferme = 2;
    affamee.pop = 300;
    affamee.food = 0;
    etatPartie nourrie = affamee;
    nourrie.food = 2000;
    finir(affamee);
    finir(nourrie);
    EXPECT_EQ(affamee.pop, nourrie.pop);
    EXPECT_EQ(affamee.pop, 302);
}

// Nothing built: never a defeat, never an inhabitant more.
TEST(ReglesDuGuide, UneCapitaleQuiNeConstruitRienNePerdNiNeGrandit) {
    etatPartie e = neuve();
    for (std::int32_t tour = 0; tour < 3000; ++tour) {
        ASSERT_TRUE(finir(e).empty()) << "tour " << e.tour;
    }
    EXPECT_EQ(e.pop, neuve().pop);
}

// Everything that brings happiness back: three parks, rate 1, the whole research. From 2056
// inhabitants it still falls each turn; at 2055 it holds.
TEST(ReglesDuGuide, AuDelaDUnSeuilLeBonheurBaisseQuoiQueLOnFasse) {
    const auto apres = [](std::int32_t habitants) {
        etatPartie e = capitale(bonheurMaximum, habitants - niveauMaxBatiment, 1);
        e.parc = niveauMaxBatiment;
        for (std::int32_t i = 0; i < niveauMaxRecherche; ++i) {
            effetBonheur(e);
        }
        finir(e);
        EXPECT_EQ(e.pop, habitants);
        return e.bonheur;
    };
    EXPECT_EQ(apres(2055), bonheurMaximum);
    EXPECT_LT(apres(2056), bonheurMaximum);
    EXPECT_EQ(habitantsQuiFontBaisser(tables(), 1, niveauMaxBatiment, niveauMaxRecherche), 2056);
    EXPECT_EQ(bonheurRenduAuPlus(), 68);
}

// A full happiness starts to fall, with no park nor research, from these populations.
TEST(ReglesDuGuide, UnTauxPlusHautFaitBaisserLeBonheurPlusTot) {
    const std::int32_t seuils[] = {105, 76, 45, 16};
    for (std::int32_t taux = 1; taux <= 4; ++taux) {
        SCOPED_TRACE("taux " + std::to_string(taux));
        const std::int32_t seuil = seuils[taux - 1];
        for (const std::int32_t habitants : {seuil - 1, seuil}) {
            etatPartie e = capitale(bonheurMaximum, habitants, taux);
            finir(e);
            EXPECT_EQ(e.bonheur < bonheurMaximum, habitants == seuil) << habitants;
        }
        EXPECT_EQ(habitantsQuiFontBaisser(tables(), taux, 0, 0), seuil);
    }
}

// Attacks are not counted: one after another in the same turn, each is accepted.
TEST(ReglesDuGuide, LesAttaquesSontSansLimiteDansUnTour) {
    etatPartie e = neuve();
    e.nbSoldats = 1;
    for (std::size_t attaque = 0; attaque < 50; ++attaque) {
        ASSERT_EQ(ordonnerAttaque(e, camps[attaque % camps.size()]), std::nullopt);
        e.attack = 0;
    }
    EXPECT_EQ(e.tour, neuve().tour);
}

// The odds the help gives, over many fights with the game's own draws: within a point of
// each figure, and cats alone under the bound at any number.
double partDesVictoires(std::int32_t cbt, const armee& a) {
    std::mt19937 alea(5);
    remplacerTirages([&alea](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(alea);
    });
    constexpr int combats = 40000;
    int victoires = 0;
    for (int i = 0; i < combats; ++i) {
        etatPartie e;
        e.nbSoldats = a.soldats;
        e.nbCanons = a.canons;
        e.nbCavalerie = a.cavaliers;
        victoires += combattre(e, leverArmee(cbt, a)).victoire ? 1 : 0;
    }
    remplacerTirages({});
    return 100.0 * victoires / combats;
}

TEST(ReglesDuGuide, LesChancesDesCampsSontCellesQueDitLAide) {
    EXPECT_NEAR(partDesVictoires(petitCamp, armeeDExemple), chanceDExemplePetitCamp, 1.0);
    EXPECT_NEAR(partDesVictoires(grandCamp, armeeDExemple), chanceDExempleGrandCamp, 1.0);
    for (const std::int32_t chats : {1, 3, 10, 100}) {
        EXPECT_LT(partDesVictoires(petitCamp, {chats, 0, 0}), chanceDesChatsSeulsSous) << chats;
    }
}

}  // namespace
