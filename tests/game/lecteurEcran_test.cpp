// The game told in plain lines, as a screen reader receives it: a whole game compared with its
// transcript, and the random play's every screen held to what a reader can take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "console/stockage.h"
#include "etatTest.h"
#include "game/principal.h"
#include "game/sauvegarde.h"
#include "golden.h"
#include "session.h"

namespace {

// Title, story, a breed, an end of turn, the research refused, a barracks ordered and a second
// order refused, four turns to build it, the military screen with a recruit, an attack and its
// combat, two turns to grow, a library and five turns to build it, the buildings with both
// built, a research launched, the finances and a new tax, an unknown line, back to the title
// and quitting.
const std::vector<std::string> partieScriptee = {
    "1", "1", "",  "9",                     // title, breed, its message, a turn
    "3", "",                                // no library yet
    "1", "4", "",  "1", "",  "0",           // barracks, then a refusal
    "9", "9", "9", "9",                     // built
    "2", "1", "",  "4", "",  "1", "", "0",  // a cat, an attack, the fight
    "9", "9",                               // the civilisation grows
    "1", "8", "",  "0",                     // library
    "9", "9", "9", "9", "9",                // built
    "1", "0",                               // two buildings listed
    "3", "1", "",  "0",                     // a research
    "4", "2", "",  "0",                     // a tax
    "x", "0", "2"};

TEST(LecteurEcran, UnePartieEntiereEstSaTranscription) {
    Session s(partieScriptee, sortieConsole::lignes);
    EXPECT_EQ(jouerJusquaLaFin([] { init_orvo(); }), "");
    EXPECT_EQ(s.lignesRestantes(), 0U);
    EXPECT_TRUE(s.pauses.empty()) << "a reader cannot follow timed text";
    verifierGolden("lecteur_ecran_partie", s.sortie);
}

// A kept game in debt resumed from the title, its end of turn lost: the title with its third
// choice, the menu, "Perdu !" with its cause and the cue, then the title without the game.
TEST(LecteurEcran, UneDefaiteEstSaTranscription) {
    Session s({"3", "9", "", "2"}, sortieConsole::lignes);
    const tablesJeu t = construireTables();
    etatPartie endettee = partieDonskoi(s, t, menuPrincipal);
    endettee.tour = 8;
    endettee.orDispo = 5;  // a farm's and a barracks' upkeep take more than the taxes bring
    endettee.ferme = 1;
    endettee.foodMax = t.foodMaxList[1];
    endettee.caserne = 1;
    // As the turns that built them left the capital.
    endettee.nivConstructions = 2;
    endettee.workMax = t.workMaxList[2];
    endettee.taxePT = 20;
    endettee.niv = 2;
    endettee.croissanceOK = 1;
    endettee.pop = 3;
    endettee.foodPT = 5;
    endettee.orPT = 1 * 3 - 20;
    endettee.workPT_bonheur = 5;
    s.disque.entrees["partie"] = texteSauvegarde(endettee);
    ouvrirStockage(true);
    recommencerPartieGardee();
    EXPECT_EQ(jouerJusquaLaFin([&t] {
                  etatPartie titre;
                  titre.menu = t.menuList[menuInitial];
                  titre.jouer = true;
                  play(titre, t);
              }),
              "");
    recommencerPartieGardee();
    EXPECT_EQ(s.lignesRestantes(), 0U);
    EXPECT_FALSE(s.disque.fichier("partie")) << "a defeat removes the kept game";
    verifierGolden("lecteur_ecran_defaite", s.sortie);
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
// echo; no escape byte, no frame glyph.
::testing::AssertionResult lisibleParUnLecteur(std::string_view octets) {
    for (std::size_t i = 0; i < octets.size(); ++i) {
        const auto c = static_cast<unsigned char>(octets[i]);
        if (c < 0x20 && c != '\n' && c != '\r' && c != '\b') {
            return ::testing::AssertionFailure() << "octet " << int{c} << " en " << i;
        }
        if (c == 0xE2 && i + 1 < octets.size() &&
            (static_cast<unsigned char>(octets[i + 1]) == 0x94 ||
             static_cast<unsigned char>(octets[i + 1]) == 0x95)) {
            return ::testing::AssertionFailure() << "glyphe de cadre en " << i;
        }
    }
    return ::testing::AssertionSuccess();
}

// The characters of the line the cursor waits on, where the echo goes: it must leave the
// echo room within the screen, so that each Backspace takes back a cell of that line.
std::size_t largeurDeLaDerniereLigne(std::string_view octets) {
    const std::size_t debut = octets.rfind('\n') + 1;  // 0 when there is no line end
    return static_cast<std::size_t>(
        std::count_if(octets.begin() + static_cast<std::ptrdiff_t>(debut), octets.end(),
                      [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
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
    std::size_t inviteLaPlusLarge = 0;
    s.avantChaqueMorceau = [&s, &inviteLaPlusLarge] {
        inviteLaPlusLarge = std::max(inviteLaPlusLarge, largeurDeLaDerniereLigne(s.sortie));
    };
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
    EXPECT_LT(inviteLaPlusLarge, 120U);
    EXPECT_EQ(s.sortie.find('\x1b'), std::string::npos);
}

}  // namespace
