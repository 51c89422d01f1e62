// The kept game of orvo.exe under wine, in the Saved Games folder of the test's wine prefix:
// the program killed on turn 2, the next one offers the game back and "3" gives its main menu
// cell for cell.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "maquette.h"
#include "tmux.h"
#include "wine.h"

namespace {

using namespace std::chrono_literals;

// The game's folders in the prefix's Saved Games (one per user of the prefix), removed before
// and after the test: no other test of wine keeps a game.
void oublierLesParties() {
    const char* prefixe = std::getenv("WINEPREFIX");
    ASSERT_NE(prefixe, nullptr) << "WINEPREFIX (scripts/windows.sh le donne)";
    std::error_code e;
    for (const auto& u : std::filesystem::directory_iterator(
             std::filesystem::path(prefixe) / "drive_c" / "users", e)) {
        std::filesystem::remove_all(u.path() / "Saved Games" / "Orvonia 0", e);
    }
}

struct SansPartie {
    SansPartie() { oublierLesParties(); }
    ~SansPartie() { oublierLesParties(); }
    SansPartie(const SansPartie&) = delete;
    SansPartie& operator=(const SansPartie&) = delete;
};

TEST(SauvegardeSousWine, TueAuTourDeuxLaPartieReprendCelluleParCellule) {
    const SansPartie sans;
    const std::string script = scriptSousWine(programmeWindows("ORVO_WINDOWS_EXE"));
    // A folder of its own all the same, for what the program might look for besides.
    const std::filesystem::path dossier =
        std::filesystem::temp_directory_path() / ("orvo-wine-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dossier);
    OptionsTmux options;
    options.donnees = dossier.string();
    std::unique_ptr<EcranVirtuel> avant;
    {
        const Tmux t(script, options);
        t.attendreEcran(titrePret, 20s);
        t.taper("1");
        t.attendreEcran(inviteDeLaRace, 40s);
        t.taper("1");
        t.attendreEcran(texteA(0, 29, "Taper entrer pour continuer"), 20s);
        t.taper("");
        t.attendreEcran(menuPret);
        t.taper("9");
        avant = t.attendreEcran(et(menuPret, texteA(108, 1, "Tour : 2")));
        ::kill(t.pid(), SIGKILL);
        t.attendreFin();
    }
    {
        const Tmux t(script, options);
        const auto titre = t.attendreEcran(
            [](const EcranVirtuel& e) {
                return titrePret(e) && texteEn(e, 10, 25, "3 - Reprendre la partie");
            },
            20s);
        EXPECT_NE(titre->ligne(25).find("Donskoi, au tour 2"), std::string::npos) << titre->texte();
        t.taper("3");
        const auto menu = t.attendreEcran(et(menuPret, texteA(108, 1, "Tour : 2")));
        EXPECT_TRUE(memesCellules(*avant, *menu));
        t.taper("0");
        t.attendreEcran(titrePret);
        t.taper("2");
        EXPECT_EQ(t.attendreFin(), 0);
    }
    std::filesystem::remove_all(dossier);
    std::remove(script.c_str());
}

}  // namespace
