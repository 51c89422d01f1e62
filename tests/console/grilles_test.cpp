// The game's grid and the terminal's view: what is sent is their difference, and a terminal
// whose cells are no longer known gets the whole screen again, in one write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "console/taille.h"
#include "console/utf8.h"
#include "golden.h"
#include "maquette.h"
#include "session.h"

namespace {

// The title's golden screen, row by row.
std::vector<std::string> titreDeReference() { return rangees(lireGolden("titre")); }

// Draws rows [de, a) of a screen given as text, white on black, as the game writes its texts.
void dessinerRangees(const std::vector<std::string>& ecran, int de, int a) {
    couleurs(White, Black);
    for (int y = de; y < a; ++y) {
        deplacerCurseurXY(0, y);
        ecrire(ecran[static_cast<std::size_t>(y)]);
    }
}

struct Perte {
    const char* nom;
    std::uint32_t evenement;
};

std::ostream& operator<<(std::ostream& os, const Perte& p) { return os << p.nom; }

class TerminalPerdu : public ::testing::TestWithParam<Perte> {};

// Half a screen is on the terminal when the terminal loses it (a continue after a stop, a
// resize that reflowed it): the rest of the screen is drawn, and at the prompt the terminal
// shows the whole screen, as the game drew it, from one write.
TEST_P(TerminalPerdu, LEcranEntierRevientEnUneEcriture) {
    const std::vector<std::string> titre = titreDeReference();
    ASSERT_EQ(titre.size(), 31U);
    Session s({"x"});
    effacerEcran();
    dessinerRangees(titre, 0, 15);
    envoyerEcran();
    ASSERT_EQ(s.ecritures.size(), 1U);

    s.ecran.ecrire("\x1b[0m\x1b[2J\x1b[3;7Hdes restes\x1b[44m\x1b[20;1Hdu shell\x1b[K");
    s.noterEvenement(GetParam().evenement);
    dessinerRangees(titre, 15, 31);
    deplacerCurseurXY(2, 29);
    lireLigne();

    ASSERT_EQ(s.ecritures.size(), 2U);
    EXPECT_TRUE(rangeesEgales(titre, rangees(s.ecrans.back())));
    EXPECT_TRUE(blancSurNoir(s.ecran));
    EXPECT_TRUE(s.ecran.curseurVisible());
    EXPECT_EQ(s.ecran.curseurX(), 2);
    EXPECT_EQ(s.ecran.curseurY(), 29);
}

INSTANTIATE_TEST_SUITE_P(Grilles, TerminalPerdu,
                         ::testing::Values(Perte{"Reprise", evenementReprise},
                                           Perte{"Redimensionnement", evenementTaille}),
                         [](const ::testing::TestParamInfo<Perte>& cas) {
                             return std::string(cas.param.nom);
                         });

// A screen the game clears and draws again with a few changes costs only those changes, and
// the terminal shows the new screen exactly; the line typed stays where it was echoed.
TEST(Grilles, UnEcranRedessinePresqueSemblableNEnvoieQueSesChangements) {
    const std::vector<std::string> titre = titreDeReference();
    ASSERT_EQ(titre.size(), 31U);
    Session s({"1", "x"});
    effacerEcran();
    dessinerRangees(titre, 0, 31);
    deplacerCurseurXY(2, 29);
    lireLigne();
    // A line typed whole is read at once: its echo goes out with the next screen.
    EXPECT_EQ(s.ecritures.size(), 1U);

    std::vector<std::string> suivant = titre;
    suivant[24].replace(suivant[24].find("2 - Quitter"), 1, "3");
    effacerEcran();
    dessinerRangees(suivant, 0, 31);
    deplacerCurseurXY(2, 29);
    lireLigne();
    ASSERT_EQ(s.ecritures.size(), 2U);
    EXPECT_TRUE(rangeesEgales(suivant, rangees(s.ecrans.back())));
    // The one glyph that changed, and what the echo touched after the prompt.
    const std::string& ecriture = s.ecritures.back();
    EXPECT_NE(ecriture.find('3'), std::string::npos);
    EXPECT_EQ(ecriture.find("Quitter"), std::string::npos) << ecriture;
    EXPECT_EQ(ecriture.find("\x1b[2J"), std::string::npos) << ecriture;
}

// While the window is smaller than 120 x 31, a short message stands alone in its top-left
// corner; the game draws on into its grid, and the whole of it shows once the window is
// large enough again.
TEST(Taille, UneFenetreTropPetiteMontreLeMessageSeulPuisLEcranQuandElleGrandit) {
    const std::vector<std::string> titre = titreDeReference();
    Session s;
    s.redimensionner(80, 24);
    effacerEcran();
    dessinerRangees(titre, 0, 20);
    envoyerEcran();
    EXPECT_EQ(messageDuCoin(s.ecran),
              "Agrandissez le terminal : il faut 120 colonnes et 31 lignes, il en a 80 × 24.");
    EXPECT_FALSE(s.ecran.curseurVisible());

    // The typewriter and the rest of the screen go into the grid only.
    const std::size_t ecritures = s.ecritures.size();
    dessinerRangees(titre, 20, 31);
    deplacerCurseurXY(0, 30);
    ecrireCaractere(">");
    ecrireCaractere(" ");
    attendre(60);
    EXPECT_EQ(s.ecritures.size(), ecritures);

    s.redimensionner(100, 40);
    envoyerEcran();
    EXPECT_EQ(s.ecritures.size(), ecritures + 1);
    EXPECT_EQ(messageDuCoin(s.ecran),
              "Agrandissez le terminal : il faut 120 colonnes et 31 lignes, il en a 100 × 40.");

    s.redimensionner(120, 31);
    envoyerEcran();
    EXPECT_EQ(s.ecritures.size(), ecritures + 2);
    std::vector<std::string> attendu = titre;
    attendu[30] = ">";
    EXPECT_TRUE(rangeesEgales(attendu, rangees(s.ecran.texte())));
}

// However narrow the window, the message's lines fit in it and in 40 cells, none is empty, and
// read one after the other (a blank where one was dropped at a cut) they are the whole message.
TEST(MessageDeTaille, SesLignesTiennentDansLaFenetreEtLeDisentEntier) {
    for (const std::size_t colonnes : {1U, 2U, 7U, 12U, 39U, 40U, 41U, 119U}) {
        const std::string message =
            "Agrandissez le terminal : il faut 120 colonnes et 31 lignes, il en a " +
            std::to_string(colonnes) + " × 5.";
        std::string relu;
        const tailleConsole taille{static_cast<std::int32_t>(colonnes), 5};
        for (const std::string& ligne : lignesMessageTaille(taille)) {
            EXPECT_FALSE(ligne.empty()) << colonnes;
            EXPECT_LE(nombreCaracteres(ligne), std::min<std::size_t>(40U, colonnes)) << ligne;
            if (!relu.empty() && message.compare(relu.size(), 1, " ") == 0) {
                relu += ' ';
            }
            relu += ligne;
        }
        EXPECT_EQ(relu, message) << colonnes;
    }
}

}  // namespace
