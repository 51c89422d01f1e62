// The seeds of the games: a seed fixed for the run starts every title's draws the same, each
// combat's reseed is drawn from the seed and its number, the same on every system, and a game
// taken up where its draws stood draws on as if it had never stopped.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <optional>
#include <vector>

#include "console/GestionEcran.h"
#include "console/tirages.h"
#include "session.h"

namespace {

std::vector<std::int32_t> tirer(std::size_t combien, std::int32_t n = 100) {
    std::vector<std::int32_t> v;
    for (std::size_t i = 0; i < combien; ++i) {
        v.push_back(Random(n));
    }
    return v;
}

// The generator itself, not the session's scripted dice.
struct Generateur : ::testing::Test {
    Generateur() { remplacerTirages({}); }
    Session s;
};

TEST_F(Generateur, UneGraineFixeeDonneLeMemeDepartAChaqueTitreEtSansElleLaPlateformeDonne) {
    fixerGraine(7);
    Randomize();
    const std::vector<std::int32_t> premiers = tirer(50);
    EXPECT_EQ(graineDeLaPartie(), 7U);
    Randomize();
    EXPECT_EQ(tirer(50), premiers);
    // The title's reseed starts from the seed itself: the first draws of mt19937(7).
    fixerGraine(std::nullopt);
    Randomize();
    EXPECT_EQ(graineDeLaPartie(), 42U);  // the test platform's seed
    EXPECT_NE(tirer(50), premiers);
    fixerGraine(42);
    Randomize();
    fixerGraine(std::nullopt);
    Randomize();
    const std::vector<std::int32_t> parLaPlateforme = tirer(50);
    fixerGraine(42);
    Randomize();
    EXPECT_EQ(tirer(50), parLaPlateforme);
    EXPECT_EQ(s.reseeds, 6);
}

// These figures are the game's own on every system (the console's tests also run on Windows):
// seed_seq and mt19937 are fixed to the bit by the standard, and the mapping is ours.
TEST_F(Generateur, ChaqueCombatTireDeLaGraineEtDeSonNumeroLesMemesChiffresPartout) {
    fixerGraine(20261222);
    Randomize();
    const std::vector<std::int32_t> titre = tirer(3, 40);
    std::vector<std::vector<std::int32_t>> combats;
    for (std::uint32_t k = 1; k <= 3; ++k) {
        Randomize(typeGraine::memePartie);
        EXPECT_EQ(positionDesTirages(), (positionTirages{20261222, k, 0}));
        combats.push_back(tirer(8));
        EXPECT_EQ(positionDesTirages(), (positionTirages{20261222, k, 8}));
    }
    EXPECT_NE(combats[0], combats[1]);
    EXPECT_NE(combats[1], combats[2]);
    EXPECT_EQ(titre, (std::vector<std::int32_t>{36, 25, 20}));
    EXPECT_EQ(combats[0], (std::vector<std::int32_t>{99, 90, 54, 68, 53, 37, 73, 71}));
    // A new title starts the game's draws afresh: the same combats again.
    Randomize();
    EXPECT_EQ(tirer(3, 40), titre);
    Randomize(typeGraine::memePartie);
    EXPECT_EQ(tirer(8), combats[0]);
    fixerGraine(std::nullopt);
}

// A game's draws as steps: the title's reseed, draws among n, a combat's reseed (0).
const std::vector<std::int32_t> etapes = {40,  40, 40,      0, 100, 23, 100, 0,   0, 2,  100,
                                          150, 0,  1000000, 7, 23,  8,  100, 100, 0, 19, 20};

// The draws of the steps from `debut`, after the title's reseed when it starts there.
std::vector<std::int32_t> jouerEtapes(std::size_t debut, std::size_t fin) {
    std::vector<std::int32_t> tirages;
    if (debut == 0) {
        Randomize();
    }
    for (std::size_t i = debut; i < fin; ++i) {
        if (etapes[i] == 0) {
            Randomize(typeGraine::memePartie);
        } else {
            tirages.push_back(Random(etapes[i]));
        }
    }
    return tirages;
}

// The draws of one game cut at each step and taken up there, after another game's draws
// scrambled the generator: the rest is the same.
TEST_F(Generateur, UnePartieRepriseOuSesTiragesEnEtaientTireCommeSiElleNAvaitPasArrete) {
    fixerGraine(123456789);
    const std::vector<std::int32_t> entiere = jouerEtapes(0, etapes.size());
    for (std::size_t coupe = 1; coupe <= etapes.size(); ++coupe) {
        fixerGraine(123456789);
        const std::vector<std::int32_t> avant = jouerEtapes(0, coupe);
        const positionTirages ou = positionDesTirages();
        fixerGraine(99);
        jouerEtapes(0, 9);
        reprendreTirages(ou);
        EXPECT_EQ(positionDesTirages(), ou);
        std::vector<std::int32_t> tout = avant;
        for (const std::int32_t t : jouerEtapes(coupe, etapes.size())) {
            tout.push_back(t);
        }
        EXPECT_EQ(tout, entiere) << "coupée à l'étape " << coupe;
    }
    fixerGraine(std::nullopt);
}

// The date in UTC, as the C library tells it: YYYYMMDD.
std::uint32_t dateUniverselle() {
    const std::time_t maintenant = std::time(nullptr);
    const std::tm* d = std::gmtime(&maintenant);
    return static_cast<std::uint32_t>((d->tm_year + 1900) * 10000 + (d->tm_mon + 1) * 100 +
                                      d->tm_mday);
}

TEST(Graine, LaGraineDuJourEstLaDateUniverselleEnAAAAMMJJ) {
    const std::uint32_t avant = dateUniverselle();
    const std::uint32_t jour = graineDuJour();
    const std::uint32_t apres = dateUniverselle();
    EXPECT_TRUE(jour == avant || jour == apres) << jour << " " << avant;
    EXPECT_GE(jour, 20240101U);
}

}  // namespace
