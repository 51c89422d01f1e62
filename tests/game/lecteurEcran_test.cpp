// The game told in plain lines, as a screen reader receives it: a whole game compared with its
// transcript, and the random play's every screen held to what a reader can take.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "game/principal.h"
#include "golden.h"
#include "session.h"

namespace {

// Title, story, a breed, the main menu, an end of turn, a farm ordered and built over four
// turns, the buildings with their list, the finances and a new tax, a refusal, an unknown
// line, back to the title and quitting.
const std::vector<std::string> partieScriptee = {"1", "1", "",  "9", "1", "1", "",  "0",
                                                 "9", "9", "9", "9", "1", "0", "4", "2",
                                                 "",  "0", "3", "",  "x", "0", "2"};

TEST(LecteurEcran, UnePartieEntiereEstSaTranscription) {
    Session s(partieScriptee, sortieConsole::lignes);
    EXPECT_EQ(jouerJusquaLaFin([] { init_orvo(); }), "");
    EXPECT_EQ(s.lignesRestantes(), 0U);
    EXPECT_TRUE(s.pauses.empty()) << "a reader cannot follow timed text";
    verifierGolden("lecteur_ecran_partie", s.sortie);
}

// The defeat's banner is art: its word is told, then the cause and the wait for Enter.
TEST(LecteurEcran, LaDefaiteDitPerdu) {
    Session s({""}, sortieConsole::lignes);
    std::string menu = "Principal";
    perdu(std::string(causeDette), menu, construireTables().menuList);
    EXPECT_EQ(s.sortie, "Perdu !\nMotif de la défaite : " + std::string(causeDette) +
                            "\n(Entrée pour continuer) \n");
    EXPECT_EQ(menu, "Initial");
}

// Whether `octets` holds only what a reader takes: text, line ends and the Backspace of the
// echo; no escape byte, no frame glyph, no line wider than the screen.
::testing::AssertionResult lisibleParUnLecteur(std::string_view octets) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < octets.size();) {
        const auto c = static_cast<unsigned char>(octets[i]);
        if (c < 0x20 && c != '\n' && c != '\r' && c != '\b') {
            return ::testing::AssertionFailure() << "octet " << int{c} << " en " << i;
        }
        if (c == 0xE2 && i + 1 < octets.size() &&
            (static_cast<unsigned char>(octets[i + 1]) == 0x94 ||
             static_cast<unsigned char>(octets[i + 1]) == 0x95)) {
            return ::testing::AssertionFailure() << "glyphe de cadre en " << i;
        }
        caracteres = c == '\n' ? 0 : caracteres + ((c & 0xC0) != 0x80 ? 1 : 0);
        if (caracteres > 120) {
            return ::testing::AssertionFailure() << "ligne de plus de 120 caractères en " << i;
        }
        ++i;
    }
    return ::testing::AssertionSuccess();
}

TEST(LecteurEcran, LeJeuAuHasardNEnvoieQueDuTexteLisible) {
    std::mt19937 hasard(20261225);
    const std::vector<std::string> choix = {"0", "1", "2", "3", "4", "5", "6",
                                            "7", "8", "9", "",  "x", "é"};
    std::vector<std::string> lignes;
    lignes.reserve(2500);
    for (int i = 0; i < 2500; ++i) {
        lignes.push_back(
            choix[std::uniform_int_distribution<std::size_t>(0, choix.size() - 1)(hasard)]);
    }
    Session s(lignes, sortieConsole::lignes);
    // The play goes on past the title's "Quitter" until its lines are spent.
    const tablesJeu t = construireTables();
    etatPartie e;
    e.menu = t.menuList[menuInitial];
    const std::string fin = jouerJusquaLaFin([&] {
        for (;;) {
            e.jouer = true;
            play(e, t);
        }
    });
    EXPECT_EQ(fin, "L'entrée standard est fermée : la partie s'arrête.");
    EXPECT_GT(s.ecrans.size(), 2000U);
    EXPECT_TRUE(lisibleParUnLecteur(s.sortie));
    EXPECT_EQ(s.sortie.find('\x1b'), std::string::npos);
}

}  // namespace
