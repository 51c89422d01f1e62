// The seeds with the real program: the same seed and the same lines give the same screens, another
// seed another start, the day's seed is the date's, with or without saves; and a seeded
// game killed after some turns and a combat, then resumed, shows the same later screens as the
// same lines played without a stop.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <future>
#include <string>
#include <vector>

#include "dossierDeTest.h"
#include "lent.h"
#include "processus.h"

namespace {

// A Munchkin capital with barracks, eight ends of turn, a cat recruited and a fight on a small
// camp, refusals, then back on the main menu.
// clang-format off
const std::vector<std::string> avantLArret = {
    "1", "2", "",  "1", "4", "",  "0", "9", "9", "9", "9", "9", "9", "9", "9", "2", "1", "",
    "4", "",  "1", "",  "5", "",  "2", "",  "3", "",  "0"};
// Three ends of turn, a combat left by an unknown line (a new army, a new reseed) and fought,
// more fights, and back.
const std::vector<std::string> apresLArret = {
    "9", "9", "9", "2", "1", "", "4", "", "x", "1", "", "0", "9", "9", "9", "9",
    "2", "1", "", "1", "", "4", "", "1", "", "4", "", "1", "", "4", "", "1", "", "0"};
// clang-format on

std::string lignes(const std::vector<std::vector<std::string>>& morceaux) {
    std::string texte;
    for (const auto& m : morceaux) {
        for (const std::string& l : m) {
            texte += l + "\n";
        }
    }
    return texte;
}

// The game told in lines (no pause slept), fed the lines, to the end of its input.
Resultat partie(const std::vector<std::string>& arguments) {
    Lancement l;
    l.arguments = arguments;
    l.debut = lignes({avantLArret, apresLArret});
    l.environnement = {"ORVO_LECTEUR_ECRAN=1"};
    Resultat r = lancer(l);
    EXPECT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, 1) << r.rapport();
    EXPECT_EQ(r.erreurs, phraseEntreeFermee);
    return r;
}

// The stocks of the start, as the main menu tells them.
std::string depart(const std::string& sortie) {
    const std::size_t debut = sortie.find("Bois : ");
    return debut == std::string::npos ? "" : sortie.substr(debut, sortie.find('\n', debut) - debut);
}

TEST(GraineReelle, LaMemeGraineEtLesMemesLignesDonnentLesMemesEcrans) {
    const Resultat a = partie({"--graine", "31337"});
    const Resultat b = partie({"--graine=31337"});
    EXPECT_EQ(a.sortie, b.sortie);
    EXPECT_NE(a.sortie.find("Chance de victoire : "), std::string::npos);
    // Without saves as with them: the same game.
    EXPECT_EQ(partie({"--sans-sauvegarde", "--graine", "31337"}).sortie, a.sortie);
    // Another seed, another start.
    const Resultat c = partie({"--graine", "31338"});
    ASSERT_NE(depart(a.sortie), "");
    EXPECT_NE(depart(c.sortie), depart(a.sortie));
}

TEST(GraineReelle, SansGraineChaquePartieEnTireUne) {
    EXPECT_NE(partie({}).sortie, partie({}).sortie);
}

// The date in UTC, as the C library tells it: YYYYMMDD.
std::string dateUniverselle() {
    const std::time_t maintenant = std::time(nullptr);
    const std::tm* d = std::gmtime(&maintenant);
    return std::to_string((d->tm_year + 1900) * 10000 + (d->tm_mon + 1) * 100 + d->tm_mday);
}

TEST(GraineReelle, LaGraineDuJourEstLaDateEnTempsUniversel) {
    for (int essai = 0; essai < 2; ++essai) {
        const std::string jour = dateUniverselle();
        const Resultat du = partie({"--graine-du-jour"});
        if (dateUniverselle() != jour) {
            continue;  // midnight in between
        }
        EXPECT_EQ(du.sortie, partie({"--graine", jour}).sortie);
        return;
    }
}

std::size_t occurrences(const std::string& texte, const std::string& motif) {
    std::size_t n = 0;
    for (std::size_t i = texte.find(motif); i != std::string::npos;
         i = texte.find(motif, i + motif.size())) {
        ++n;
    }
    return n;
}

constexpr const char* menuPrincipal = "0 - Quitter la partie";

// The screens' texts in drawing order (a pipe), the story's pauses slept.
TEST(GraineReelle, TueeApresUnCombatPuisRepriseLaPartieMontreLesMemesEcransLent) {
    ORVO_TEST_LENT();
    const std::vector<std::string> graine = {"--graine", "4096"};
    const auto enTexte = [&](const std::string& entree, const Dossier& d) {
        Lancement l;
        l.arguments = graine;
        l.debut = entree;
        l.environnement = d.environnement(false);
        l.delai = std::chrono::seconds(60);
        return l;
    };
    // The game never stopped, and the lines before the stop alone: how many main menus then.
    const Dossier sansArret;
    const Dossier compte;
    auto entiere = std::async(std::launch::async, [&] {
        return lancer(enTexte(lignes({avantLArret, apresLArret}), sansArret));
    });
    const Resultat avant = lancer(enTexte(lignes({avantLArret}), compte));
    const Resultat u = entiere.get();
    ASSERT_EQ(u.statut, 1) << u.rapport();
    ASSERT_EQ(avant.statut, 1) << avant.rapport();

    // Killed on the main menu the lines lead to, its input still open.
    const Dossier d;
    Lancement tuee = enTexte(lignes({avantLArret}), d);
    tuee.entree = Entree::tubeOuvert;
    tuee.tuerQuand = menuPrincipal;
    tuee.tuerALaFois = occurrences(avant.sortie, menuPrincipal);
    const Resultat k = lancer(tuee);
    ASSERT_FALSE(k.tue) << k.rapport();
    ASSERT_EQ(k.statut, 128 + SIGKILL) << k.rapport();

    // Resumed with "3", under another seed: the kept game keeps its own.
    Lancement reprise = enTexte(lignes({{"3"}, apresLArret}), d);
    reprise.arguments = {"--graine", "1"};
    const Resultat r = lancer(reprise);
    ASSERT_EQ(r.statut, 1) << r.rapport();
    ASSERT_NE(r.sortie.find("3 - Reprendre la partie"), std::string::npos) << r.sortie;
    // From the main menu "3" gives to the end: the same texts as the game never stopped.
    const std::string apres = r.sortie.substr(r.sortie.find("Civilisation : "));
    EXPECT_TRUE(u.sortie.ends_with(apres)) << apres;
    EXPECT_GE(occurrences(apres, "Chance de victoire : "), 2U);
}

}  // namespace
