// Every way out of the real program in a real terminal gives the terminal back as it was:
// default colours for what comes after, the cursor shown, and a fresh line below the game's
// last screen; a signal still kills the program, so the shell sees which one.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <ostream>
#include <string>

#include "maquette.h"
#include "processus.h"
#include "tmux.h"

namespace {

using namespace std::chrono_literals;

enum class Moment { titre, histoire };

struct Issue {
    const char* nom;
    Moment moment;
    const char* touche;  // a key to send, or nullptr
    const char* ligne;   // a line to type, or nullptr
    int signal;          // a signal to send the program, or 0
    int statut;          // as the shell sees it
    // The line printed between the program's end and the shell's "FIN": the program's own
    // sentence, or the shell's word for the signal (its wording is the shell's: not compared).
    const char* phrase;
    bool motDuShell;
};

std::ostream& operator<<(std::ostream& os, const Issue& i) { return os << i.nom; }

class SortieDuJeu : public ::testing::TestWithParam<Issue> {};

TEST_P(SortieDuJeu, RendLeTerminalCommeIlEtait) {
    const Issue& issue = GetParam();
    Tmux t;
    t.attendreEcran(titrePret);
    // Where a landmark of the game's screen stands before the program ends.
    std::string repere = "Choix :";
    int ligneRepere = 28;
    if (issue.moment == Moment::histoire) {
        t.taper("1");
        const auto e = t.attendreEcran(
            [](const EcranVirtuel& s) { return texteEn(s, 1, 3, "Vous avez perdu"); });
        // The story is typed with the cursor hidden, white on black.
        EXPECT_FALSE(t.curseurVisible());
        EXPECT_EQ(e->couleurTexte(1, 3), 15);
        EXPECT_EQ(e->couleurFond(1, 3), 0);
        repere = "Vous avez perdu";
        ligneRepere = 3;
    } else {
        EXPECT_EQ(t.ecran()->couleurTexte(0, 28), 15);
    }

    const auto debut = std::chrono::steady_clock::now();
    if (issue.touche != nullptr) {
        t.touche(issue.touche);
    }
    if (issue.ligne != nullptr) {
        t.taper(issue.ligne);
    }
    if (issue.signal != 0) {
        ASSERT_EQ(::kill(t.pid(), issue.signal), 0);
    }
    EXPECT_EQ(t.attendreFin(3s), issue.statut);
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 1500ms);

    const std::unique_ptr<EcranVirtuel> e = t.ecran();
    SCOPED_TRACE(e->texte());
    // What follows the program starts on a fresh line under the game's 31 rows: the screen
    // scrolled by that line, the shell's "FIN" and the line before it when there is one.
    const bool ligneAvantFin = issue.phrase != nullptr || issue.motDuShell;
    EXPECT_EQ(ligneDeFin(*e), 29);
    EXPECT_EQ(ligneDe(*e, repere), ligneRepere - (ligneAvantFin ? 3 : 2));
    if (issue.phrase != nullptr) {
        EXPECT_EQ(e->ligne(28) + "\n", issue.phrase);
    }
    if (ligneAvantFin) {
        EXPECT_NE(e->ligne(28), "");
        EXPECT_EQ(e->couleurTexte(0, 28), -1);
        EXPECT_EQ(e->couleurFond(0, 28), -1);
    }
    // What the shell prints afterwards is in the terminal's default colours.
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(e->couleurTexte(x, 29), -1) << x;
        EXPECT_EQ(e->couleurFond(x, 29), -1) << x;
    }
    EXPECT_TRUE(t.curseurVisible());
    EXPECT_EQ(t.curseurY(), 30);
    EXPECT_EQ(t.curseurX(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, SortieDuJeu,
    ::testing::Values(Issue{"QuitterAuTitre", Moment::titre, nullptr, "2", 0, 0, nullptr, false},
                      Issue{"FinDeLEntreeAuTitre", Moment::titre, "C-d", nullptr, 0, 1,
                            phraseEntreeFermee, false},
                      Issue{"CtrlCAuTitre", Moment::titre, "C-c", nullptr, 0, 128 + SIGINT, nullptr,
                            false},
                      Issue{"SigtermAuTitre", Moment::titre, nullptr, nullptr, SIGTERM,
                            128 + SIGTERM, nullptr, true},
                      Issue{"SighupAuTitre", Moment::titre, nullptr, nullptr, SIGHUP, 128 + SIGHUP,
                            nullptr, true},
                      Issue{"CtrlCPendantLHistoire", Moment::histoire, "C-c", nullptr, 0,
                            128 + SIGINT, nullptr, false},
                      Issue{"SigtermPendantLHistoire", Moment::histoire, nullptr, nullptr, SIGTERM,
                            128 + SIGTERM, nullptr, true},
                      Issue{"SighupPendantLHistoire", Moment::histoire, nullptr, nullptr, SIGHUP,
                            128 + SIGHUP, nullptr, true},
                      Issue{"CtrlAntislashAuTitre", Moment::titre, "'C-\\'", nullptr, 0,
                            128 + SIGQUIT, nullptr, true},
                      Issue{"CtrlAntislashPendantLHistoire", Moment::histoire, "'C-\\'", nullptr, 0,
                            128 + SIGQUIT, nullptr, true},
                      Issue{"SigabrtPendantLHistoire", Moment::histoire, nullptr, nullptr, SIGABRT,
                            128 + SIGABRT, nullptr, true}),
    [](const ::testing::TestParamInfo<Issue>& cas) { return std::string(cas.param.nom); });

}  // namespace
