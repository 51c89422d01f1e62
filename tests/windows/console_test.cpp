// The real orvo.exe under wine, in a tmux window of 120 columns by 31 rows: the screens drawn
// through the console's cells, read back cell by cell with their colours, and the console
// given back on the way out.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "console/GestionEcran.h"
#include "ecransAttendus.h"
#include "golden.h"
#include "maquette.h"
#include "tmux.h"
#include "wine.h"

namespace {

using namespace std::chrono_literals;

// Windows' status for a program ended by Ctrl-C (STATUS_CONTROL_C_EXIT), as the shell sees
// the low byte of it.
constexpr int statutCtrlC = 0xC000013A & 0xFF;

class ConsoleSousWine : public ::testing::Test {
protected:
    ~ConsoleSousWine() override { std::remove(script.c_str()); }
    std::string script = scriptSousWine(programmeWindows("ORVO_WINDOWS_EXE"));
    Tmux t{script};
};

// Every cell on black, and every one that is not blank in White.
::testing::AssertionResult blancSurNoirSousWine(const EcranVirtuel& e) {
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
            if (fondSousWine(e, x, y) != Black ||
                (e.caractere(x, y) != " " && texteSousWine(e, x, y) != White)) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") « " << e.caractere(x, y) << " » en "
                       << texteSousWine(e, x, y) << " sur " << fondSousWine(e, x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The title, the same screen as on Linux cell by cell, in white on black, the cursor behind
// its prompt; "2" quits with status 0 and leaves it on the console.
TEST_F(ConsoleSousWine, LeTitreEstLEcranDeReferenceEnBlancSurNoirEtDeuxQuitte) {
    const std::unique_ptr<EcranVirtuel> e = t.attendreEcran(titrePret, 20s);
    verifierGolden("titre", e->texte());
    EXPECT_TRUE(blancSurNoirSousWine(*e));
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), 29);
    EXPECT_TRUE(t.curseurVisible());

    t.taper("2");
    EXPECT_EQ(t.attendreFin(), 0);
    const std::unique_ptr<EcranVirtuel> apres = t.ecran();
    EXPECT_GE(ligneDe(*apres, "2 - Quitter"), 0) << apres->texte();
    EXPECT_TRUE(t.curseurVisible());
}

// A new game through the breed story to the main menu and its panel, the finances in their
// colours, an end of turn, then back to the title and out.
TEST_F(ConsoleSousWine, UnePartieJusquAuMenuLesFinancesEtUneFinDeTour) {
    t.attendreEcran(titrePret, 20s);
    t.taper("1");
    std::unique_ptr<EcranVirtuel> e = t.attendreEcran(
        et(inviteMenu, texteA(3, 20, "5 - Vous ressemblez à une mini panthère -> Le Bengal")), 40s);
    EXPECT_TRUE(textesEn(*e, textesDuChoixDeLaRace()));
    EXPECT_TRUE(cadreEn(*e, 44, 8, 80, 10, glyphesDoubles));
    EXPECT_TRUE(blancSurNoirSousWine(*e));
    EXPECT_EQ(t.curseurX(), 2);
    EXPECT_EQ(t.curseurY(), 30);

    e = choisirLeMainCoon(t);

    // The capital of a new game, every text of its panel in its cell.
    t.taper("");
    e = t.attendreEcran(menuPret);
    Stocks s;
    ASSERT_EQ(std::sscanf(e->extrait(25, 12, 70).c_str(), "Bois : %d Charbon : %d Pierre : %d",
                          &s.bois, &s.charbon, &s.pierre),
              3)
        << e->texte();
    EXPECT_TRUE(textesEn(*e, panneauNouvellePartie("Main Coon", "MainCooner", s)));
    EXPECT_TRUE(cadreEn(*e, 1, 5, 118, 10, glyphesSimples));
    EXPECT_TRUE(cadreEn(*e, 23, 11, 95, 13, glyphesDoubles));
    EXPECT_TRUE(blancSurNoirSousWine(*e));

    // The finances: the effect of each rate in green, light gray or red.
    t.taper("4");
    e = t.attendreEcran(financesPretes);
    for (int n = 1; n <= 7; ++n) {
        const int y = 9 + n;
        const std::string effet = std::string(n <= 4 ? "+" : "-") +
                                  std::to_string(std::abs(4 - n)) + "% de bonheur par tour";
        const int couleur = n < 4 ? Green : n == 4 ? LightGray : Red;
        ASSERT_TRUE(texteEn(*e, 63, y, effet)) << e->texte();
        for (int x = 63; x < 63 + static_cast<int>(nombreCaracteres(effet)); ++x) {
            EXPECT_EQ(texteSousWine(*e, x, y), couleur) << "(" << x << ", " << y << ")";
            EXPECT_EQ(fondSousWine(*e, x, y), Black) << "(" << x << ", " << y << ")";
        }
        EXPECT_EQ(texteSousWine(*e, 33, y), White);
    }
    EXPECT_EQ(texteSousWine(*e, 2, 26), White);
    t.taper("0");
    t.attendreEcran(menuPret);

    // An end of turn: turn 2, one more gold from the taxes, nothing else on the screen moved.
    t.taper("9");
    e = t.attendreEcran(et(menuPret, texteA(108, 1, "Tour : 2")));
    EXPECT_TRUE(textesEn(*e, {{3, 8, "Or : 101"}, {2, 21, "9 - Fin de tour"}}));
    EXPECT_TRUE(cadreEn(*e, 1, 5, 118, 10, glyphesSimples));
    EXPECT_TRUE(blancSurNoirSousWine(*e));

    t.taper("0");
    t.attendreEcran(titrePret);
    t.taper("2");
    EXPECT_EQ(t.attendreFin(), 0);
}

// Ctrl-C during the breed story, while the cursor is hidden: the console's own status for it
// (a program without a handler ends with 0 under wine, its cursor still hidden), the last
// screen left in place, the cursor shown and the shell's text in the default colours.
TEST_F(ConsoleSousWine, CtrlCPendantLHistoireRendLaConsole) {
    t.attendreEcran(titrePret, 20s);
    t.taper("1");
    t.attendreEcran(texteA(1, 3, "Vous avez perdu"));
    EXPECT_FALSE(t.curseurVisible());
    t.touche("C-c");
    EXPECT_EQ(t.attendreFin(5s), statutCtrlC);
    const std::unique_ptr<EcranVirtuel> e = t.ecran();
    SCOPED_TRACE(e->texte());
    const int fin = ligneDeFin(*e);
    ASSERT_GE(fin, 0);
    EXPECT_GE(ligneDe(*e, "Vous avez perdu"), 0);
    EXPECT_LT(ligneDe(*e, "Vous avez perdu"), fin);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(e->couleurTexte(x, fin), -1) << x;
        EXPECT_EQ(e->couleurFond(x, fin), -1) << x;
    }
    EXPECT_TRUE(t.curseurVisible());
}

// Told in lines, Ctrl-C at the title's prompt ends the prompt's line: the shell's text starts
// on a line of its own.
TEST(LignesSousWine, CtrlCAuTitreFinitLaLigneDeLInvite) {
    const std::string script =
        scriptSousWine(programmeWindows("ORVO_WINDOWS_EXE"), "--lecteur-ecran");
    Tmux t(script);
    t.attendreTexte("2 - Quitter", 20s);
    t.attendreEcran([](const EcranVirtuel& e) { return ligneDe(e, "Choix :") >= 0; });
    t.touche("C-c");
    EXPECT_EQ(t.attendreFin(5s), statutCtrlC);
    const std::unique_ptr<EcranVirtuel> e = t.ecran();
    SCOPED_TRACE(e->texte());
    const int fin = ligneDeFin(*e);
    ASSERT_GE(fin, 2);
    EXPECT_EQ(e->ligne(fin - 1), ">");
    EXPECT_EQ(e->ligne(fin - 2), "Choix :");
    std::remove(script.c_str());
}

// A window smaller than the game: the message in its corner, in the console's own colours
// and with the cursor hidden; once the console has its size back, the game's cells painted
// whole and the line read.
TEST(FenetreSousWine, LeMessageJusquACeQueLaConsoleAitSaTaillePuisLEcranEntier) {
    const std::string script = scriptSousWine(programmeWindows("ORVO_WINDOWS_FENETRE_REDUITE"));
    Tmux t(script);
    std::unique_ptr<EcranVirtuel> e = t.attendreEcran(texteA(0, 0, "Agrandissez le terminal"));
    EXPECT_TRUE(textesEn(*e, {{0, 0, "Agrandissez le terminal : il faut 120"},
                              {0, 1, "colonnes et 31 lignes, il en a 80 × 24."}}));
    EXPECT_EQ(e->ligne(0), "Agrandissez le terminal : il faut 120");
    for (int y = 2; y < EcranVirtuel::lignes; ++y) {
        EXPECT_EQ(e->ligne(y), "") << y;
    }
    EXPECT_EQ(texteSousWine(*e, 0, 0), LightGray);
    EXPECT_EQ(fondSousWine(*e, 0, 0), Black);
    EXPECT_FALSE(t.curseurVisible());

    const std::string ligneDeX(EcranVirtuel::colonnes, 'x');
    e = t.attendreEcran(texteA(0, 0, ligneDeX), 5s);
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        EXPECT_EQ(e->ligne(y), ligneDeX) << y;
    }
    EXPECT_EQ(texteSousWine(*e, 119, 30), Yellow);
    EXPECT_EQ(fondSousWine(*e, 119, 30), Black);
    EXPECT_EQ(t.curseurX(), 3);
    EXPECT_EQ(t.curseurY(), 30);
    EXPECT_TRUE(t.curseurVisible());
    t.taper("fin");
    EXPECT_EQ(t.attendreFin(), 0);
    std::remove(script.c_str());
}

}  // namespace
