// Research as rules over the state: the three refusals in their order, what a start pays and
// for how long, and what a completed level of each research brings. No screen is drawn.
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
#include "game/principal.h"
#include "game/recherches.h"

void PrintTo(refusRecherche r, std::ostream* os) {
    *os << refusRecherches.at(static_cast<std::size_t>(r)).texte;
}

namespace {

using refus = refusRecherche;

// A capital with a library, between two researches, with 20 science points.
etatPartie capitale() {
    etatPartie e;
    e.prixSoldat = 10;
    e.prixCanon = 50;
    e.prixCavalerie = 100;
    e.ptsScience = 20;
    e.bibliotheque = 1;
    e.qRecherche = std::string(pasDeRecherche);
    e.tourAvantFinRecherche = 0;
    return e;
}

std::function<void(etatPartie&)> enCoursDe(const char* nom, std::int32_t tours) {
    return [nom, tours](etatPartie& e) {
        e.qRecherche = nom;
        e.tourAvantFinRecherche = tours;
    };
}

using casRefus = casDeRefus<refus>;

// clang-format off
const std::vector<casRefus> casRefus_ = {
    {"running, the research chosen at level 5", 1,
     [](etatPartie& e) { enCoursDe("+ de bonheur", 12)(e); e.solde = 5; }, refus::enCours},
    {"running, no points at all", 2,
     [](etatPartie& e) { enCoursDe("Soldes", 1)(e); e.ptsScience = 0; }, refus::enCours},
    {"running, the same research", 3, enCoursDe("+ de bonheur", 40), refus::enCours},
    {"any text but the free one is a running research", 1, enCoursDe("", 3), refus::enCours},
    {"sales at level 5, no points", 1, [](etatPartie& e) { e.solde = 5; e.ptsScience = 0; },
     refus::auMaximum},
    {"resources at level 5", 2, [](etatPartie& e) { e.ressourcesBonus = 5; }, refus::auMaximum},
    {"happiness at level 5", 3, [](etatPartie& e) { e.bonheurBonus = 5; }, refus::auMaximum},
    {"happiness above level 5", 3, [](etatPartie& e) { e.bonheurBonus = 9; }, refus::auMaximum},
    {"no points, sales", 1, [](etatPartie& e) { e.ptsScience = 0; }, refus::pasAssezDePoints},
    {"no points, resources", 2, [](etatPartie& e) { e.ptsScience = 0; }, refus::pasAssezDePoints},
    {"no points, happiness", 3, [](etatPartie& e) { e.ptsScience = 0; }, refus::pasAssezDePoints},
    {"2 points for a price of 3", 1, [](etatPartie& e) { e.ptsScience = 2; e.solde = 2; },
     refus::pasAssezDePoints},
    {"4 points for a price of 5", 3, [](etatPartie& e) { e.ptsScience = 4; e.bonheurBonus = 4; },
     refus::pasAssezDePoints},
    {"negative points", 2, [](etatPartie& e) { e.ptsScience = -1; }, refus::pasAssezDePoints},
};
// clang-format on

class RefusDeRecherche : public ::testing::TestWithParam<casRefus> {};

TEST_P(RefusDeRecherche, LePremierQuiTientEtRienNeChange) {
    const casRefus& c = GetParam();
    etatPartie e = capitale();
    c.regler(e);
    const etatPartie avant = e;
    EXPECT_EQ(lancerRecherche(e, recherches.at(c.option - 1)), std::optional<refus>(c.attendu));
    EXPECT_EQ(differences(e, avant), "");
}

INSTANTIATE_TEST_SUITE_P(DansLeurOrdre, RefusDeRecherche, ::testing::ValuesIn(casRefus_));

// One start: the research, its level and the points; what is paid and for how long.
struct casDepart {
    std::size_t option;
    std::int32_t etatPartie::*niveau;
    std::int32_t valeurNiveau, points;
    std::string nom;
    std::int32_t pointsApres, tours;
};

void PrintTo(const casDepart& c, std::ostream* os) {
    *os << c.nom << " au niveau " << c.valeurNiveau << " avec " << c.points << " points";
}

const std::vector<casDepart> casDeparts = {
    {1, &etatPartie::solde, 2, 3, "Soldes", 0, 30},
    {1, &etatPartie::solde, 0, 20, "Soldes", 19, 10},
    {2, &etatPartie::ressourcesBonus, 0, 10, "Des ressources en +", 9, 10},
    {2, &etatPartie::ressourcesBonus, 4, 5, "Des ressources en +", 0, 50},
    {3, &etatPartie::bonheurBonus, 4, 12, "+ de bonheur", 7, 50},
    {3, &etatPartie::bonheurBonus, 1, 2, "+ de bonheur", 0, 20},
};

class DepartDeRecherche : public ::testing::TestWithParam<casDepart> {};

// The next level costs as many points as it is, and runs ten turns per level; then the slot
// is taken and every start is refused.
TEST_P(DepartDeRecherche, PayeEtOccupeLaRecherche) {
    const casDepart& c = GetParam();
    etatPartie e = capitale();
    e.*(c.niveau) = c.valeurNiveau;
    e.ptsScience = c.points;
    e.tourAvantFinRecherche = 3;  // left from an earlier research
    etatPartie attendu = e;
    attendu.ptsScience = c.pointsApres;
    attendu.qRecherche = c.nom;
    attendu.tourAvantFinRecherche = c.tours;
    EXPECT_EQ(lancerRecherche(e, recherches.at(c.option - 1)), std::nullopt);
    EXPECT_EQ(differences(e, attendu), "");
    for (const recherche& r : recherches) {
        SCOPED_TRACE(r.nom);
        EXPECT_EQ(lancerRecherche(e, r), std::optional<refus>(refus::enCours));
        EXPECT_EQ(differences(e, attendu), "");
    }
}

INSTANTIATE_TEST_SUITE_P(TroisRecherches, DepartDeRecherche, ::testing::ValuesIn(casDeparts));

// What one completed level of each research brings, by the name the slot holds; any other
// name brings nothing.
TEST(EffetDesRecherches, UnNiveauDeChacune) {
    struct cas {
        std::string nom;
        std::function<void(etatPartie&)> attendu;
    };
    const std::vector<cas> lesCas = {
        {"Soldes",
         [](etatPartie& e) {
             e.solde = 1;
             e.prixSoldat = 9;
             e.prixCanon = 45;
             e.prixCavalerie = 90;
         }},
        {"Des ressources en +", [](etatPartie& e) { e.ressourcesBonus = 1; }},
        {"+ de bonheur",
         [](etatPartie& e) {
             e.bonheurBonus = 1;
             e.bonheurSupp = 1;
         }},
        {"Pas de recherche en cours", [](etatPartie&) {}},
        {"soldes", [](etatPartie&) {}},
        {"", [](etatPartie&) {}},
    };
    for (const cas& c : lesCas) {
        SCOPED_TRACE(c.nom);
        etatPartie e = capitale();
        etatPartie attendu = e;
        c.attendu(attendu);
        appliquerRecherche(e, c.nom);
        EXPECT_EQ(differences(e, attendu), "");
    }
}

// The fifth level of "Plus de ressources !" unlocks the farm's level 3, and no level before.
TEST(EffetDesRecherches, LeCinquiemeNiveauDeRessourcesOuvreLaFermeNiveau3) {
    etatPartie e = capitale();
    for (std::int32_t niveau = 1; niveau <= 5; ++niveau) {
        appliquerRecherche(e, "Des ressources en +");
        EXPECT_EQ(e.ressourcesBonus, niveau);
        EXPECT_EQ(e.condFermeNiv3, niveau == 5) << niveau;
    }
}

}  // namespace
