// The choice of breed: the typed-out story, the five cats and the names they give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "ecransAttendus.h"
#include "game/principal.h"
#include "game/races.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

// n pauses of `ms` each.
std::vector<std::int32_t> fois(std::size_t n, std::int32_t ms) {
    std::vector<std::int32_t> pauses(n, ms);
    return pauses;
}

std::vector<std::int32_t> operator+(std::vector<std::int32_t> a,
                                    const std::vector<std::int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The story's pauses: one per character typed, and the three pauses between the texts.
std::vector<std::int32_t> pausesDeLHistoire() {
    return fois(172, 60) + fois(1, 1000) + fois(33, 60) + fois(1, 1000) + fois(41, 80) +
           fois(1, 200);
}

// A breed as the test expects it: the option, the two names it sets, and the game's own
// message for it.
struct raceAttendue {
    std::string choix;
    std::string civil;
    std::string ville;
    std::string message;
};

const std::vector<raceAttendue> racesAttendues = {
    {"1", "Donskoi", "Donskoier", std::string(races[0].message)},
    {"2", "Toyger", "Toygerin", std::string(races[1].message)},
    {"3", "Main Coon", "MainCooner", std::string(races[2].message)},
    {"4", "Munchkin", "Munchkinois", std::string(races[3].message)},
    {"5", "Bengal", "Bengalois", std::string(races[4].message)},
};

// A breed is shown by its option in the test's messages.
void PrintTo(const raceAttendue& r, std::ostream* os) { *os << "choix " << r.choix; }

class Race : public ::testing::Test {
protected:
    void SetUp() override {
        couleurTexte(White);
        e.menu = t.menuList[menuSelection];
        e.jouer = true;
        // Names from before, that only a breed chosen may replace.
        e.civil = "ancienne";
        e.ville = "ancienne ville";
    }
    Session s;
    const tablesJeu t = construireTables();
    etatPartie e;
};

TEST(RaceTextes, LesLongueursDeLHistoireEnCaracteres) {
    // Characters, not bytes: each "é" or "ê" is one pause.
    EXPECT_EQ(nombreCaracteres(histoireDeLaRace), 172U);
    EXPECT_EQ(nombreCaracteres(questionDeLaRace), 33U);
    EXPECT_EQ(nombreCaracteres(refletDeLaRace), 41U);
    const std::vector<std::int32_t> p = pausesDeLHistoire();
    // About 17.8 s in all.
    EXPECT_EQ(std::accumulate(p.begin(), p.end(), 0), 17780);
}

TEST_F(Race, EcransDeReference) {
    s.ajouterLignes({"3", ""});
    menu05(e, t);
    ASSERT_EQ(s.ecrans.size(), 2U);
    verifierGolden("race_histoire", s.ecrans[0]);
    verifierGolden("race_message_main_coon", s.ecrans[1]);
}

TEST_F(Race, LHistoireEtLesCinqOptionsASaPlace) {
    // No line: the screen stays as the player sees it at the prompt.
    EXPECT_NE(jouerJusquaLaFin([&] { menu05(e, t); }), "");
    // The story runs from (1, 3) to the last column, then wraps onto row 4.
    EXPECT_TRUE(textesEn(s.ecran, textesDuChoixDeLaRace()));
    EXPECT_TRUE(textesEn(s.ecran, {
                                      {0, 3, " "},
                                      // The double frame from (44, 8) to (80, 10) around the
                                      // question.
                                      {44, 8, "╒═"},
                                      {79, 8, "═╖"},
                                      {44, 9, "║"},
                                      {80, 9, "║"},
                                      {44, 10, "╙═"},
                                      {79, 10, "═╛"},
                                  }));
    EXPECT_EQ(nombreCaracteres(s.ecran.ligne(4)), 172U - 119U);
    EXPECT_EQ(s.ecran.ligne(5), "");
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 30);
    EXPECT_TRUE(blancSurNoir(s.ecran));
    // Nothing read yet, the whole story told.
    EXPECT_EQ(s.pauses, pausesDeLHistoire());
}

class RaceChoisie : public Race, public ::testing::WithParamInterface<raceAttendue> {};

TEST_P(RaceChoisie, DonneLesDeuxNomsPuisLeMessageEtLeMenuPrincipal) {
    const raceAttendue& r = GetParam();
    s.ajouterLignes({r.choix, "n'importe quoi"});
    menu05(e, t);
    EXPECT_EQ(e.civil, r.civil);
    EXPECT_EQ(e.ville, r.ville);
    EXPECT_EQ(e.menu, "Principal");
    EXPECT_EQ(s.lignesRestantes(), 0U);
    // The story, then the message typed at 60 ms a character, and nothing else.
    EXPECT_EQ(s.pauses, pausesDeLHistoire() + fois(nombreCaracteres(r.message), 60));
    ASSERT_EQ(s.ecrans.size(), 2U);
    // The message screen, as the player saw it while Enter was awaited.
    ASSERT_EQ(std::count(s.ecrans[1].begin(), s.ecrans[1].end(), '\n'), 31);
    const std::vector<std::string> lignes = rangees(s.ecrans[1]);
    EXPECT_EQ(lignes[13], "         ║       " + r.message +
                              std::string(110 - 17 - nombreCaracteres(r.message), ' ') + "║");
    EXPECT_EQ(lignes[29], "Taper entrer pour continuer");
    for (int y : {0, 10, 16, 28, 30}) {
        EXPECT_EQ(lignes[static_cast<std::size_t>(y)], "") << y;
    }
}

INSTANTIATE_TEST_SUITE_P(CinqRaces, RaceChoisie, ::testing::ValuesIn(racesAttendues),
                         [](const auto& cas) { return "choix" + cas.param.choix; });

TEST_F(Race, LEcranDuMessageASaPlaceEtBlancSurNoir) {
    // The Enter is never typed: the screen stays as it is while the game waits.
    s.ajouterLignes({"3"});
    EXPECT_NE(jouerJusquaLaFin([&] { menu05(e, t); }), "");
    const std::string message = racesAttendues[2].message;
    EXPECT_TRUE(textesEn(s.ecran, {
                                      {9, 11, "╒═"},
                                      {109, 11, "═╖"},
                                      {9, 12, "║"},
                                      {110, 14, "║"},
                                      {9, 15, "╙═"},
                                      {109, 15, "═╛"},
                                      {17, 13, message},
                                      {0, 29, "Taper entrer pour continuer"},
                                  }));
    EXPECT_EQ(s.ecran.ligne(3), "");
    EXPECT_EQ(s.ecran.ligne(16), "");
    // No line end after the prompt: the cursor waits behind it.
    EXPECT_EQ(s.ecran.curseurX(), 27);
    EXPECT_EQ(s.ecran.curseurY(), 29);
    EXPECT_TRUE(blancSurNoir(s.ecran));
    // Names are set before the message shows.
    EXPECT_EQ(e.civil, "Main Coon");
    EXPECT_EQ(e.ville, "MainCooner");
}

TEST_F(Race, ToutAutreLigneLaisseLEcranVideEtRaconteDeNouveauLHistoire) {
    const std::vector<std::string> lignes = {"",   "6",  "0",  "Bengal", "Main Coon",
                                             " 1", "1 ", "12", "01"};
    for (const std::string& l : lignes) {
        s.pauses.clear();
        s.ajouterLignes({l});
        menu05(e, t);
        EXPECT_EQ(e.menu, "Sélection") << "« " << l << " »";
        EXPECT_EQ(e.civil, "ancienne") << "« " << l << " »";
        EXPECT_EQ(e.ville, "ancienne ville") << "« " << l << " »";
        // The whole story each time, pauses included, and no message.
        EXPECT_EQ(s.pauses, pausesDeLHistoire()) << "« " << l << " »";
        envoyerEcran();
        EXPECT_EQ(s.ecran.texte(), std::string(31, '\n')) << "« " << l << " »";
    }
    EXPECT_EQ(s.ecrans.size(), lignes.size());
    EXPECT_EQ(s.lignesRestantes(), 0U);
}

}  // namespace
