// The help's first steps, played by a program that follows them exactly over random starting
// draws: each order as soon as the game takes it, the researches one after the other, the tax
// left as a game starts, no troop. The figures the help gives about them must hold for every
// start, and the same player with the barracks in the place of the first park must break them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "console/tirages.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/batiments.h"
#include "game/construction.h"
#include "game/principal.h"
#include "game/recherches.h"

namespace {

using niveau = std::int32_t etatPartie::*;

// How a capital that follows a plan ends.
struct fin {
    std::int32_t tourDeLaChute = 0;
    std::int32_t population = 0;
    std::string cause;
    std::optional<std::int32_t> habitantsAuPremierParc;
    std::int32_t orAuMoins = 0;
    bool bloquee = false;  // waiting for a stock that nothing will ever fill
};

// Well past the fall of any capital that follows the plan.
constexpr std::int32_t toursAuPlus = 600;

const batiment& batimentDe(niveau n) {
    return *std::find_if(batiments.begin(), batiments.end(),
                         [n](const batiment& b) { return b.niveau == n; });
}

const recherche& rechercheDe(niveau n) {
    return *std::find_if(recherches.begin(), recherches.end(),
                         [n](const recherche& r) { return r.niveau == n; });
}

// Whether a stock under the price can never rise: neither its building nor a research brings
// any, and no research that would is on its way.
bool sansSource(const etatPartie& e, std::size_t prochaineRecherche,
                const std::vector<niveau>& rech) {
    const std::int64_t prix = coutConstruction(0);
    const bool rechercheAVenir =
        e.ressourcesBonus > 0 || e.qRecherche == recherches[1].nom ||
        std::find(rech.begin() + static_cast<std::ptrdiff_t>(prochaineRecherche), rech.end(),
                  &etatPartie::ressourcesBonus) != rech.end();
    const auto tarie = [&](std::int32_t stock, std::int32_t producteur) {
        return stock < prix && producteur == 0 && !rechercheAVenir;
    };
    return tarie(e.bois, e.ferme) || tarie(e.pierre, e.carriere) || tarie(e.charbon, e.mine);
}

fin suivre(const tablesJeu& t, std::uint32_t graine, const std::vector<niveau>& bat,
           const std::vector<niveau>& rech) {
    std::mt19937 alea(graine);
    remplacerTirages([&alea](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(alea);
    });
    etatPartie e;
    nouvellePartie(e, t);
    remplacerTirages({});
    fin f;
    f.orAuMoins = e.orDispo;
    std::size_t b = 0;
    std::size_t r = 0;
    while (f.cause.empty() && e.tour < toursAuPlus) {
        if (e.bibliotheque > 0 && r < rech.size() && !checkRecherche(e.qRecherche) &&
            !lancerRecherche(e, rechercheDe(rech[r]))) {
            ++r;
        }
        if (b < bat.size() && !checkConstruction(e.qConstruction)) {
            const auto refus = commanderBatiment(e, batimentDe(bat[b]));
            if (!refus) {
                ++b;
            } else if (*refus == refusConstruction::ressources && sansSource(e, r, rech)) {
                f.bloquee = true;
                break;
            }
        }
        const std::int32_t parcs = e.parc;
        finDeTour(e, t, [&f](const std::string& cause) {
            if (f.cause.empty()) {
                f.cause = cause;
            }
        });
        if (parcs == 0 && e.parc > 0) {
            f.habitantsAuPremierParc = e.pop;
        }
        f.population = std::max(f.population, e.pop);
        f.orAuMoins = std::min(f.orAuMoins, e.orDispo);
    }
    f.tourDeLaChute = e.tour;
    return f;
}

struct releve {
    std::vector<fin> fins;
    std::int32_t tourAuMoins = 0, tourAuPlus = 0, popAuMoins = 0, popAuPlus = 0;
};

// 1,000 random starting draws, the same for every plan.
releve jouerMille(const std::vector<niveau>& bat, const std::vector<niveau>& rech) {
    const tablesJeu t = construireTables();
    releve r;
    for (std::uint32_t graine = 1; graine <= 1000; ++graine) {
        r.fins.push_back(suivre(t, graine, bat, rech));
    }
    const auto bornes = [&r](auto champ) {
        const auto [bas, haut] = std::minmax_element(
            r.fins.begin(), r.fins.end(),
            [champ](const fin& a, const fin& b) { return a.*champ < b.*champ; });
        return std::make_pair((*bas).*champ, (*haut).*champ);
    };
    std::tie(r.tourAuMoins, r.tourAuPlus) = bornes(&fin::tourDeLaChute);
    std::tie(r.popAuMoins, r.popAuPlus) = bornes(&fin::population);
    return r;
}

const std::vector<niveau> batimentsDuPlan(premiersPasBatiments.begin(), premiersPasBatiments.end());
const std::vector<niveau> recherchesDuPlan(premiersPasRecherches.begin(),
                                           premiersPasRecherches.end());

// Whether every start ends within the help's figures.
bool tientLesChiffres(const fin& f) {
    return f.tourDeLaChute >= premiersPasTourDeLaChute.de &&
           f.tourDeLaChute <= premiersPasTourDeLaChute.a &&
           f.population >= premiersPasPopulation.de && f.population <= premiersPasPopulation.a;
}

TEST(PremiersPas, SuivisALaLettreIlsTiennentLesChiffresDeLAide) {
    const releve r = jouerMille(batimentsDuPlan, recherchesDuPlan);
    for (std::size_t i = 0; i < r.fins.size(); ++i) {
        const fin& f = r.fins[i];
        SCOPED_TRACE("départ " + std::to_string(i + 1));
        ASSERT_FALSE(f.bloquee);
        // Every capital falls, and falls of depression: nothing else ends it.
        EXPECT_EQ(f.cause, causeDepression);
        EXPECT_TRUE(tientLesChiffres(f))
            << "tombée au tour " << f.tourDeLaChute << " avec " << f.population << " habitants";
        ASSERT_TRUE(f.habitantsAuPremierParc.has_value());
        EXPECT_LT(*f.habitantsAuPremierParc, premiersPasParcAvant);
        EXPECT_GE(f.orAuMoins, premiersPasOrAuMoins);
    }
    // The starts differ, and the help's ranges are not wider than they must be by much.
    EXPECT_LT(r.tourAuMoins, r.tourAuPlus);
    EXPECT_LE(premiersPasTourDeLaChute.a - premiersPasTourDeLaChute.de,
              2 * (r.tourAuPlus - r.tourAuMoins));
    EXPECT_LE(premiersPasPopulation.a - premiersPasPopulation.de, 2 * (r.popAuPlus - r.popAuMoins));
}

TEST(PremiersPas, LeParcApresLaCaserneNeTientPasLesChiffres) {
    std::vector<niveau> bat = batimentsDuPlan;
    const auto parc = std::find(bat.begin(), bat.end(), &etatPartie::parc);
    const auto caserne = std::find(bat.begin(), bat.end(), &etatPartie::caserne);
    ASSERT_TRUE(parc != bat.end() && caserne != bat.end() && parc < caserne);
    std::iter_swap(parc, caserne);
    const releve r = jouerMille(bat, recherchesDuPlan);
    for (const fin& f : r.fins) {
        EXPECT_FALSE(f.bloquee);
        EXPECT_FALSE(tientLesChiffres(f));
        ASSERT_TRUE(f.habitantsAuPremierParc.has_value());
        EXPECT_GT(*f.habitantsAuPremierParc, premiersPasParcAvant);
    }
    EXPECT_LT(r.tourAuPlus, premiersPasTourDeLaChute.de);
    EXPECT_LT(r.popAuPlus, premiersPasPopulation.de);
}

}  // namespace
