// The console's line input and its output: one write a screen, lines cut and ended safely.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/codageAnsi.h"
#include "console/plateforme.h"
#include "console/tirages.h"
#include "session.h"

namespace {

TEST(Lecture, RendLaLigneSansSonTerminateur) {
    Session s({"1", "2\r", "", " 1 "});
    EXPECT_EQ(lireLigne(), "1");
    EXPECT_EQ(lireLigne(), "2");
    EXPECT_EQ(lireLigne(), "");
    EXPECT_EQ(lireLigne(), " 1 ");
}

TEST(Lecture, GardeLesPremiers4096OctetsDUneLigneTropLongueEtJetteLeReste) {
    const std::string longue = std::string(4096, 'a') + std::string(10000, 'b');
    Session s({longue, "suite", std::string(4095, 'c') + "\r"});
    EXPECT_EQ(lireLigne(), std::string(4096, 'a'));
    EXPECT_EQ(lireLigne(), "suite");
    EXPECT_EQ(lireLigne(), std::string(4095, 'c'));
}

// A pipe hands over many lines in one read: each is taken in turn, the same as one by one.
TEST(Lecture, UnMorceauDeNombreusesLignesSeLitLigneApresLigne) {
    Session s({}, false);
    std::string morceau;
    for (int i = 0; i < 20000; ++i) {
        morceau += std::to_string(i) + (i % 2 == 0 ? "\n" : "\r\n");
    }
    s.ajouterOctets(morceau + std::string(5000, 'a') + "\r\n\nfin");
    for (int i = 0; i < 20000; ++i) {
        ASSERT_EQ(lireLigne(), std::to_string(i));
    }
    EXPECT_EQ(lireLigne(), std::string(4096, 'a'));
    EXPECT_EQ(lireLigne(), "");
    EXPECT_EQ(lireLigne(), "fin");
    EXPECT_EQ(jouerJusquaLaFin([] { lireLigne(); }),
              "L'entrée standard est fermée : la partie s'arrête.");
}

TEST(Lecture, LaFinDeLEntreeTermineLeProgrammeAvecUnMessage) {
    Session s({"1"});
    EXPECT_EQ(lireLigne(), "1");
    const std::string message = jouerJusquaLaFin([] { lireLigne(); });
    EXPECT_EQ(message, "L'entrée standard est fermée : la partie s'arrête.");
}

TEST(Sortie, UnEcranEntierPartEnUneSeuleEcriture) {
    Session s({"x"});
    effacerEcran();
    for (int y = 0; y < 20; ++y) {
        deplacerCurseurXY(3, y);
        ecrireLigne("ligne " + std::to_string(y));
    }
    dessinerCadreXY(0, 22, 30, 25, double_, White, Black);
    deplacerCurseurXY(0, 30);
    ecrire("> ");
    EXPECT_TRUE(s.ecritures.empty());
    lireLigne();
    ASSERT_EQ(s.ecritures.size(), 1U);
    // The frame is synchronized, drawn with the cursor hidden, and shows it at the prompt.
    const std::string& e = s.ecritures.front();
    EXPECT_EQ(e.rfind("\x1b[?2026h", 0), 0U);
    EXPECT_NE(e.find("\x1b[?25l"), std::string::npos);
    EXPECT_EQ(e.substr(e.size() - 14), "\x1b[?25h\x1b[?2026l");
    EXPECT_TRUE(s.ecran.curseurVisible());
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 30);
}

TEST(Sortie, UneEcritureRefuseeTermineLeProgrammeAvecUnMessage) {
    Session s;
    plateforme().envoyer = [](const envoiConsole&) { return false; };
    ecrire("x");
    const std::string message = jouerJusquaLaFin([] { envoyerEcran(); });
    EXPECT_EQ(message, "Impossible d'écrire sur la console : la partie s'arrête.");
}

TEST(Sortie, QuitterRendLeTerminalDansSonEtatParDefaut) {
    Session s;
    effacerEcran();
    couleurs(Red, Blue);
    ecrire("x");
    quitterConsole();
    EXPECT_EQ(s.sortie.substr(s.sortie.size() - sequenceRestauration.size()), sequenceRestauration);
    EXPECT_TRUE(s.ecran.curseurVisible());
    EXPECT_EQ(s.ecran.curseurX(), 0);
    EXPECT_EQ(s.ecran.curseurY(), 30);
}

TEST(Hasard, RandomEstDansLIntervalleEtRandomizeReprendDeLaGraine) {
    Session s;
    remplacerTirages({});
    Randomize();
    std::vector<std::int32_t> premiers;
    for (int i = 0; i < 200; ++i) {
        const std::int32_t v = Random(40);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 40);
        premiers.push_back(v);
    }
    Randomize();
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Random(40), premiers[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(s.reseeds, 2);
    EXPECT_EQ(Random(1), 0);
}

// The draws are the game's own arithmetic over mt19937, whose output the standard fixes to the
// bit: one seed gives these first draws under every standard library (they are also those of
// libstdc++'s uniform_int_distribution, so that a game recorded before plays the same).
TEST(Hasard, UneGraineDonneLesMemesPremiersTiragesPartout) {
    Session s;
    remplacerTirages({});
    Randomize();
    std::vector<std::int32_t> tirages;
    for (const std::int32_t n : {40, 100, 2, 19, 150, 7, 1000000, 2147483647}) {
        tirages.push_back(Random(n));
    }
    EXPECT_EQ(tirages, (std::vector<std::int32_t>{14, 79, 1, 3, 109, 5, 598658, 1281725961}));
}

}  // namespace

namespace {

// The line typed at the prompt of the last row stays echoed there, and its Enter scrolls
// nothing: a message written after it lands at its row, under an unmoved screen.
TEST(Lecture, UnMessageApresLaSaisieRestePlaceSousUnEcranQuiNABougePas) {
    Session s({"3", ""});
    effacerEcran();
    deplacerCurseurXY(1, 1);
    ecrireLigne("Civilisation : Donskoi");
    deplacerCurseurXY(0, 30);
    ecrire("> ");
    EXPECT_EQ(lireLigne(), "3");
    deplacerCurseurXY(25, 26);
    ecrire("Vous devez construire la bibliothèque pour accéder aux recherches !");
    lireLigne();
    EXPECT_EQ(s.ecrans[1].substr(0, s.ecrans[1].find('\n')), "");
    EXPECT_EQ(s.ecran.ligne(1), " Civilisation : Donskoi");
    EXPECT_EQ(s.ecran.extrait(25, 26, 10), "Vous devez");
    EXPECT_EQ(s.ecran.ligne(30), "> 3");
}

}  // namespace
