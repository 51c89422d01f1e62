// The draws of a kept game: a game stopped after some turns and a combat, then resumed, shows
// the same later screens as the same lines played without a stop; a save of version 1 (written
// before the draws were kept) resumes, its draws starting afresh from the title's seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "console/tirages.h"
#include "game/principal.h"
#include "game/sauvegarde.h"
#include "golden.h"
#include "partieOuverte.h"
#include "session.h"

namespace {

const tablesJeu t = construireTables();

// Every game drawn by the game's own generator.
using Partie = PartieOuverte;

std::vector<std::string> concatener(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A Munchkin capital with barracks, eight ends of turn, a cat recruited and a fight on a small
// camp, refusals, then back on the main menu.
// clang-format off
const std::vector<std::string> avantLArret = {
    "1", "2", "",  "1", "4", "",  "0", "9", "9", "9", "9", "9", "9", "9", "9", "2", "1", "",
    "4", "",  "1", "",  "5", "",  "2", "",  "3", "",  "0"};
// Three ends of turn, then a combat left by an unknown line (a new army, a new reseed) and
// fought, three more fights, and back.
const std::vector<std::string> apresLArret = {
    "9", "9", "9", "2", "1", "", "4", "", "x", "1", "", "0", "9", "9", "9", "9",
    "2", "1", "", "1", "", "4", "", "1", "", "4", "", "1", "", "4", "", "1", "", "0"};
// clang-format on

TEST(TiragesGardes, UnePartieArreteeApresUnCombatPuisRepriseMontreLesMemesEcrans) {
    for (const std::optional<std::uint32_t> graine :
         {std::optional<std::uint32_t>(31337), std::optional<std::uint32_t>()}) {
        SCOPED_TRACE(graine ? "graine 31337" : "graine de la plateforme");
        Partie entiere(concatener(avantLArret, apresLArret), graine);
        entiere.jouer();

        Partie arretee(avantLArret, graine);
        arretee.jouer();
        ASSERT_TRUE(arretee.s.disque.fichier("partie"));
        // Stopped after a combat: its reseed is kept with the game.
        etatPartie lu;
        std::optional<positionTirages> tirages;
        ASSERT_EQ(lireTexteSauvegarde(*arretee.s.disque.fichier("partie"), lu, tirages).refus,
                  refusSauvegarde::aucun);
        ASSERT_TRUE(tirages);
        EXPECT_GE(tirages->reseeds, 1U);

        // Another title's seed in the run that resumes: the kept game keeps its own.
        Partie reprise(concatener({"3"}, apresLArret), 4242);
        reprise.s.disque = arretee.s.disque;
        reprise.jouer();
        // Its screens from the main menu "3" gives: those of the game never stopped.
        const std::vector<std::string>& e = entiere.s.ecrans;
        const std::vector<std::string>& r = reprise.s.ecrans;
        ASSERT_EQ(r.size(), 1 + apresLArret.size());
        ASSERT_EQ(e.size(), avantLArret.size() + apresLArret.size());
        for (std::size_t i = 1; i < r.size(); ++i) {
            ASSERT_EQ(r[i], e[avantLArret.size() + i - 1]) << "écran " << i << " après la reprise";
        }
        EXPECT_EQ(reprise.s.ecran.texte(), entiere.s.ecran.texte());
        // The fights after the stop did draw.
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [](const std::string& ecran) {
            return ecran.find("Chance de victoire : ") != std::string::npos;
        }));
    }
    fixerGraine(std::nullopt);
}

// The save of the fixed game as the game wrote it before the draws were kept resumes on its
// main menu; its draws start afresh from this title's seed, and the next save keeps them, with
// the journal that starts at this resume.
TEST(TiragesGardes, UneSauvegardeDeVersionUnReprendSesTiragesRepartentDeLaGraineDuTitre) {
    Partie p({"3", "2", "4", "", "1", ""}, 777);
    p.s.disque.entrees["partie"] = lireGolden("sauvegarde_partie_version1");
    p.jouer();
    ASSERT_GE(p.s.ecrans.size(), 3U);
    EXPECT_NE(p.s.ecrans[1].find("Civilisation : Main Coon"), std::string::npos);
    // One combat since this title's reseed, fought.
    EXPECT_EQ(graineDeLaPartie(), 777U);
    EXPECT_EQ(positionDesTirages().reseeds, 1U);
    EXPECT_TRUE(std::any_of(p.s.ecrans.begin(), p.s.ecrans.end(), [](const std::string& ecran) {
        return ecran.find("Chance de victoire : ") != std::string::npos;
    }));
    ASSERT_TRUE(p.s.disque.fichier("partie"));
    EXPECT_TRUE(
        p.s.disque.fichier("partie")->starts_with("Orvonia 0, partie sauvegardée, version 3\n"));
    etatPartie lu;
    std::optional<positionTirages> tirages;
    ASSERT_EQ(lireTexteSauvegarde(*p.s.disque.fichier("partie"), lu, tirages).refus,
              refusSauvegarde::aucun);
    EXPECT_EQ(tirages, positionDesTirages());
    fixerGraine(std::nullopt);
}

}  // namespace
