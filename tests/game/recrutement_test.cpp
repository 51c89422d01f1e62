// The military orders as rules over the state: recruiting, with the building first, the four
// means together and then one reason; and ordering an attack. No screen is drawn.
#include "game/recrutement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "etatTest.h"
#include "game/principal.h"
#include "moyensDeRecrue.h"

void PrintTo(refusRecrutement r, std::ostream* os) { *os << reponseRefus(r).texte; }
void PrintTo(refusAttaque r, std::ostream* os) { *os << reponseRefus(r).texte; }

namespace {

using refus = refusRecrutement;

// An army in the middle of a game, with the prices of two levels of sales: cat 8, launcher
// 40, cavalier 80; a mine, a barracks of level 2, and means to spare.
etatPartie capitale() {
    etatPartie e;
    e.prixSoldat = 10 - 2;
    e.prixCanon = 50 - 2 * 5;
    e.prixCavalerie = 100 - 2 * 10;
    e.nbSoldats = 3;
    e.nbCavalerie = 1;
    donnerMoyens(e, {2, 1, 6, 26, 4, 1234});
    return e;
}

struct casRecrue {
    const char* nom;
    std::size_t option;
    moyensDeRecrue moyens;
    std::optional<refus> attendu;  // none: the recruit is taken
};

void PrintTo(const casRecrue& c, std::ostream* os) { *os << c.nom; }

// clang-format off
const std::vector<casRecrue> casRecrues = {
    // Exactly enough of each means.
    {"chat au plus juste", 1, {1, 0, 1, 4, 1, 8}, std::nullopt},
    {"lance croquette au plus juste, sans caserne", 2, {0, 1, 2, 8, 1, 40}, std::nullopt},
    {"chavalier au plus juste", 3, {2, 0, 3, 12, 1, 80}, std::nullopt},
    {"chat avec de larges moyens", 1, {3, 3, 40, 170, 8, 999}, std::nullopt},
    {"chavalier avec une caserne de niveau 3", 3, {3, 0, 9, 50, 2, 300}, std::nullopt},
    // One means short: the first reason that applies.
    {"chavalier avec 2 points", 3, {2, 0, 2, 12, 1, 80}, refus::pasAssezDePoints},
    {"chavalier avec 11 de nourriture", 3, {2, 0, 3, 11, 1, 80}, refus::pasAssezDePoints},
    {"chat sans assez de nourriture", 1, {1, 0, 5, 3, 1, 8}, refus::pasAssezDePoints},
    {"lance croquette avec 1 point", 2, {0, 1, 1, 8, 1, 40}, refus::pasAssezDePoints},
    {"plus de recrues pour ce tour", 1, {1, 0, 5, 20, 0, 100}, refus::plusDeRecrues},
    {"plus de recrues ni assez d'or", 1, {1, 0, 5, 20, 0, 7}, refus::plusDeRecrues},
    {"plus de recrues, rien du tout", 2, {0, 1, 0, 0, 0, 0}, refus::plusDeRecrues},
    {"un or de moins que le prix", 2, {0, 1, 2, 8, 1, 39}, refus::pasAssezDOr},
    {"ni or ni points", 3, {2, 0, 0, 0, 1, 0}, refus::pasAssezDOr},
    {"recrues en dessous de 0", 1, {1, 0, 5, 20, -1, 100}, refus::pasAssezDePoints},
    {"recrues en dessous de 0 et pas assez d'or", 1, {1, 0, 5, 20, -1, 7}, refus::pasAssezDOr},
    // The building comes before everything else.
    {"chat sans caserne, avec tous les moyens", 1, {0, 3, 9, 50, 4, 500}, refus::sansCaserne},
    {"chat sans caserne et sans aucun moyen", 1, {0, 3, 0, 0, 0, 0}, refus::sansCaserne},
    {"lance croquette sans mine", 2, {3, 0, 9, 50, 4, 500}, refus::sansMine},
    {"chavalier avec une caserne de niveau 1", 3, {1, 3, 9, 50, 4, 500}, refus::sansCaserneNiveau2},
    {"chavalier sans caserne ni moyens", 3, {0, 3, 0, 0, 0, 0}, refus::sansCaserneNiveau2},
};
// clang-format on

class Recrue : public ::testing::TestWithParam<casRecrue> {};

// A refusal changes nothing; a recruit adds one unit and spends its points, four food per
// point, one recruitment and its price, and nothing else.
TEST_P(Recrue, SelonLesMoyens) {
    const casRecrue& c = GetParam();
    etatPartie e = capitale();
    donnerMoyens(e, c.moyens);
    etatPartie attendu = e;
    if (!c.attendu) {
        struct effet {
            std::int32_t etatPartie::*nombre;
            std::int32_t points, prix;
        };
        const effet f = c.option == 1   ? effet{&etatPartie::nbSoldats, 1, 8}
                        : c.option == 2 ? effet{&etatPartie::nbCanons, 2, 40}
                                        : effet{&etatPartie::nbCavalerie, 3, 80};
        attendu.*(f.nombre) += 1;
        attendu.ptsRecrut -= f.points;
        attendu.food -= 4 * f.points;
        attendu.troupesPT -= 1;
        attendu.orDispo -= f.prix;
    }
    EXPECT_EQ(recruter(e, troupes.at(c.option - 1)), c.attendu);
    EXPECT_EQ(differences(e, attendu), "");
}

INSTANTIATE_TEST_SUITE_P(TroisTroupes, Recrue, ::testing::ValuesIn(casRecrues));

// Recruiting until a means runs out: the limit of the turn first here, with points, food and
// gold to spare.
TEST(Recrutement, JusquAuBoutDesRecruesDuTour) {
    etatPartie e = capitale();
    e.troupesPT = 2;
    EXPECT_EQ(recruter(e, troupes[0]), std::nullopt);
    EXPECT_EQ(recruter(e, troupes[0]), std::nullopt);
    EXPECT_EQ(recruter(e, troupes[0]), std::optional<refus>(refus::plusDeRecrues));
    EXPECT_EQ(e.nbSoldats, 5);
    EXPECT_EQ(e.troupesPT, 0);
    EXPECT_EQ(e.ptsRecrut, 4);
    EXPECT_EQ(e.food, 18);
    EXPECT_EQ(e.orDispo, 1218);
}

// Any one unit makes an attack possible; it costs nothing and needs no building nor means.
TEST(Attaque, UneSeuleUniteSuffitEtLOrdreNeCouteRien) {
    struct cas {
        std::int32_t soldats, canons, cavaliers;
    };
    for (const cas a : {cas{1, 0, 0}, cas{0, 1, 0}, cas{0, 0, 1}, cas{0, 0, 0}}) {
        for (const camp& c : camps) {
            SCOPED_TRACE(::testing::Message()
                         << c.option << " : " << a.soldats << " chats, " << a.canons << " lances, "
                         << a.cavaliers << " chavaliers");
            etatPartie e = capitale();
            donnerMoyens(e, {0, 0, 0, 0, 0, 0});
            e.nbSoldats = a.soldats;
            e.nbCanons = a.canons;
            e.nbCavalerie = a.cavaliers;
            const etatPartie avant = e;
            const std::optional<refusAttaque> r = ordonnerAttaque(e, c);
            if (a.soldats + a.canons + a.cavaliers == 0) {
                EXPECT_EQ(r, std::optional<refusAttaque>(refusAttaque::sansTroupes));
                EXPECT_EQ(differences(e, avant), "");
            } else {
                EXPECT_EQ(r, std::nullopt);
                EXPECT_EQ(differences(e, avant), "attack ");
                // 1 for the small camp (option 4), 2 for the large one (option 5).
                EXPECT_EQ(e.attack, c.option == "4" ? 1 : 2);
            }
        }
    }
}

}  // namespace
