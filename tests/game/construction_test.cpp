// Ordering a building, as a rule over the state: which refusal comes first, and exactly what
// an accepted order changes. No screen is drawn.
#include "game/construction.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "casDeRefus.h"
#include "display/supplements.h"
#include "etatTest.h"
#include "game/batiments.h"
#include "game/principal.h"

// A refusal in a failure message: its text.
void PrintTo(refusConstruction r, std::ostream* os) { *os << reponseRefus(r).texte; }

namespace {

using refus = refusConstruction;

// A capital some turns in, with a farm at level 2 and a library, no construction running and
// stocks high enough for any level.
etatPartie capitale() {
    etatPartie e;
    e.niv = 8;
    e.nivConstructions = 3;
    e.qConstruction = std::string(pasDeConstruction);
    e.bConstruction = "Bibliothèque";
    e.work = 7;
    e.workMax = 80;
    e.ferme = 2;
    e.bibliotheque = 1;
    e.charbon = 47;
    e.bois = 64;
    e.pierre = 52;
    return e;
}

const batiment& numero(std::size_t option) { return batiments.at(option - 1); }

using casRefus = casDeRefus<refus>;

// clang-format off
const std::vector<casRefus> casRefus_ = {
    {"maximum, while another construction runs, level too low and no stocks", 1,
     [](etatPartie& e) {
         e.ferme = 3;
         e.nivConstructions = 4;
         e.niv = 4;
         e.qConstruction = std::string(constructionEnCours);
         reglerStocks(e, 0, 0, 0);
     }, refus::niveauMaximum},
    {"maximum of the library", 8, [](etatPartie& e) { e.bibliotheque = 3; }, refus::niveauMaximum},
    {"a level above the highest is at the maximum too", 2, [](etatPartie& e) { e.mine = 7; },
     refus::niveauMaximum},
    {"maximum of the stable, before the farm rule", 5,
     [](etatPartie& e) { e.etable = 3; e.ferme = 3; }, refus::niveauMaximum},
    {"running, level too low and no stocks", 2,
     [](etatPartie& e) {
         e.qConstruction = std::string(constructionEnCours);
         e.nivConstructions = e.niv;
         reglerStocks(e, 0, 0, 0);
     }, refus::dejaEnCours},
    {"running, the stable without a farm", 5,
     [](etatPartie& e) { e.qConstruction = std::string(constructionEnCours); e.ferme = 0; },
     refus::dejaEnCours},
    {"any text but the free one is a running construction", 3,
     [](etatPartie& e) { e.qConstruction = ""; }, refus::dejaEnCours},
    {"building total equal to the level, full stocks", 3,
     [](etatPartie& e) { e.nivConstructions = e.niv; }, refus::niveauTropFaible},
    {"building total above the level", 7, [](etatPartie& e) { e.nivConstructions = e.niv + 1; },
     refus::niveauTropFaible},
    {"level checked before the stable rule and the stocks", 5,
     [](etatPartie& e) { e.ferme = 0; e.nivConstructions = e.niv; reglerStocks(e, 0, 0, 0); },
     refus::niveauTropFaible},
    {"stable without a farm, stocks short", 5,
     [](etatPartie& e) { e.ferme = 0; reglerStocks(e, 0, 0, 0); }, refus::sousLePlafond},
    {"stable as high as the farm, stocks short", 5,
     [](etatPartie& e) { e.etable = 2; reglerStocks(e, 1, 1, 1); }, refus::sousLePlafond},
    {"wood short by one", 2, [](etatPartie& e) { reglerStocks(e, 9, 10, 10); }, refus::ressources},
    {"stone short by one", 2, [](etatPartie& e) { reglerStocks(e, 10, 9, 10); }, refus::ressources},
    {"coal short by one", 2, [](etatPartie& e) { reglerStocks(e, 10, 10, 9); }, refus::ressources},
    {"level 1 to 2 costs 20", 4, [](etatPartie& e) { e.caserne = 1; reglerStocks(e, 20, 20, 19); },
     refus::ressources},
    {"stable 1 to 2 costs 20", 5, [](etatPartie& e) { e.etable = 1; reglerStocks(e, 19, 20, 20); },
     refus::ressources},
    {"farm 2 to 3 without the research, stone short: the stocks come first", 1,
     [](etatPartie& e) { reglerStocks(e, 30, 29, 30); }, refus::ressources},
    {"farm 2 to 3 without the research, stocks enough", 1,
     [](etatPartie& e) { reglerStocks(e, 30, 30, 30); }, refus::rechercheManquante},
    {"only the farm waits for the research at its last level", 3,
     [](etatPartie& e) { e.carriere = 2; reglerStocks(e, 29, 30, 30); }, refus::ressources},
};
// clang-format on

class RefusDeConstruction : public ::testing::TestWithParam<casRefus> {};

TEST_P(RefusDeConstruction, LePremierQuiTientEtRienNeChange) {
    const casRefus& c = GetParam();
    etatPartie e = capitale();
    c.regler(e);
    const etatPartie avant = e;
    EXPECT_EQ(commanderBatiment(e, numero(c.option)), std::optional<refus>(c.attendu));
    EXPECT_EQ(differences(e, avant), "");
}

INSTANTIATE_TEST_SUITE_P(DansLeurOrdre, RefusDeConstruction, ::testing::ValuesIn(casRefus_));

// One accepted order: the building, the state it is given, the stocks that are left.
struct casLancement {
    const char* nom;
    std::size_t option;
    std::function<void(etatPartie&)> regler;
    std::string nomEnChantier;
    std::int32_t bois, pierre, charbon;
};

void PrintTo(const casLancement& c, std::ostream* os) { *os << c.nom; }

// A young capital with exactly 10 of each stock: every building at level 0 can be ordered
// (the stable once there is a farm).
std::function<void(etatPartie&)> jeune(bool ferme) {
    return [ferme](etatPartie& e) {
        e.ferme = ferme ? 1 : 0;
        e.bibliotheque = 0;
        e.nivConstructions = e.ferme;
        e.niv = 2;
        reglerStocks(e, 10, 10, 10);
    };
}

// clang-format off
const std::vector<casLancement> casLancements = {
    {"farm", 1, jeune(false), "Ferme", 0, 0, 0},
    {"mine", 2, jeune(true), "Mine", 0, 0, 0},
    {"quarry", 3, jeune(true), "Carrière", 0, 0, 0},
    {"barracks", 4, jeune(true), "Caserne", 0, 0, 0},
    {"stable under a farm", 5, jeune(true), "Etable", 0, 0, 0},
    {"market", 6, jeune(true), "Marche", 0, 0, 0},
    {"park", 7, jeune(true), "Parc", 0, 0, 0},
    {"library", 8, jeune(true), "Bibliothèque", 0, 0, 0},
    {"mine 1 to 2 takes 20 of each", 2, [](etatPartie& e) { e.mine = 1; }, "Mine", 44, 32, 27},
    {"farm 2 to 3 once the research is done", 1,
     [](etatPartie& e) { e.condFermeNiv3 = true; reglerStocks(e, 30, 31, 32); }, "Ferme", 0, 1, 2},
    {"farm 1 to 2 needs no research", 1,
     [](etatPartie& e) { e.ferme = 1; reglerStocks(e, 20, 20, 25); }, "Ferme", 0, 0, 5},
    {"stable 1 to 2 under a farm of 2", 5,
     [](etatPartie& e) { e.etable = 1; reglerStocks(e, 20, 21, 22); }, "Etable", 0, 1, 2},
    {"the building total one below the level", 6,
     [](etatPartie& e) { e.nivConstructions = e.niv - 1; }, "Marche", 54, 42, 37},
};
// clang-format on

class LancementDeConstruction : public ::testing::TestWithParam<casLancement> {};

// The slot holds the building, the three stocks pay its price, nothing else moves (the work
// is the end of turn's); then the slot is taken and every order is refused.
TEST_P(LancementDeConstruction, OccupeLeChantierPaieEtNeTouchePasAuReste) {
    const casLancement& c = GetParam();
    etatPartie e = capitale();
    c.regler(e);
    etatPartie attendu = e;
    attendu.qConstruction = std::string(constructionEnCours);
    attendu.bConstruction = c.nomEnChantier;
    reglerStocks(attendu, c.bois, c.pierre, c.charbon);
    EXPECT_EQ(commanderBatiment(e, numero(c.option)), std::nullopt);
    EXPECT_EQ(differences(e, attendu), "");

    for (const batiment& b : batiments) {
        SCOPED_TRACE(b.nom);
        const etatPartie lance = e;
        EXPECT_EQ(commanderBatiment(e, b), std::optional<refus>(refus::dejaEnCours));
        EXPECT_EQ(differences(e, lance), "");
    }
}

INSTANTIATE_TEST_SUITE_P(ChaqueBatiment, LancementDeConstruction,
                         ::testing::ValuesIn(casLancements));

// The price of a level is 10 for each level it will reach, in each of the three stocks.
TEST(CoutDeConstruction, DixParNiveauVise) {
    EXPECT_EQ(coutConstruction(0), 10);
    EXPECT_EQ(coutConstruction(1), 20);
    EXPECT_EQ(coutConstruction(2), 30);
}

}  // namespace
