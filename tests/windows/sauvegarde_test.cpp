// The kept game of orvo.exe under wine, in the Saved Games folder of the test's wine prefix:
// the program killed on turn 2, the next one offers the game back and "3" gives its main menu
// cell for cell; a finished game leaves its chronicle.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "fichiers.h"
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

// The game's folder in the prefix, once a first game made `entree` in it.
std::filesystem::path dossierDesParties(const std::string& entree) {
    std::error_code e;
    for (const auto& u : std::filesystem::directory_iterator(
             std::filesystem::path(std::getenv("WINEPREFIX")) / "drive_c" / "users", e)) {
        std::filesystem::path d = u.path() / "Saved Games" / "Orvonia 0";
        if (std::filesystem::exists(d / entree)) {
            return d;
        }
    }
    return {};
}

// A link that Windows sees as one (a reparse point) at the new copy's name, aimed at a file
// outside: the next save leaves that file as it was, and saves all the same.
TEST(SauvegardeSousWine, UnLienALaNouvelleCopieNEstPasSuivi) {
    const SansPartie sans;
    const std::string exe = cite(programmeWindows("ORVO_WINDOWS_EXE"));
    const std::string avecSauvegarde = "env -u ORVO_SANS_SAUVEGARDE wine " + exe;
    ASSERT_EQ(executer(avecSauvegarde, "1\n1\n\n9\n").statut, 1);
    const std::filesystem::path d = dossierDesParties("partie");
    ASSERT_FALSE(d.empty()) << "aucune partie gardée dans le préfixe";
    const std::filesystem::path victime =
        std::filesystem::path(std::getenv("WINEPREFIX")) / "drive_c" / "orvo-victime.txt";
    const std::string precieux = "précieux\n";
    {
        std::FILE* f = std::fopen(victime.c_str(), "wb");
        std::fputs(precieux.c_str(), f);
        std::fclose(f);
    }
    const std::string lien = R"(C:\users\)" + d.parent_path().parent_path().filename().string() +
                             R"(\Saved Games\Orvonia 0\partie.nouvelle)";
    const Execution fait =
        executer("wine cmd /c mklink " + cite(lien) + " " + cite(R"(C:\orvo-victime.txt)"), "");
    const std::filesystem::file_status s = std::filesystem::symlink_status(d / "partie.nouvelle");
    // Wine makes a link where it can; it is a reparse point to the game only if wine says so.
    const Execution vu = executer("wine cmd /c dir /AL " + cite(lien), "");
    if (fait.statut != 0 || !std::filesystem::exists(s) ||
        vu.sortie.find("partie.nouvelle") == std::string::npos) {
        std::filesystem::remove(d / "partie.nouvelle");
        std::filesystem::remove(victime);
        GTEST_SKIP() << "wine ne fait pas ici de lien que Windows voit comme tel (mklink : "
                     << fait.statut << " " << fait.sortie << fait.erreurs
                     << ") : les cas POSIX tiennent lieu";
    }
    ASSERT_EQ(executer(avecSauvegarde, "3\n9\n").statut, 1);
    EXPECT_EQ(lireFichier(victime), precieux);
    EXPECT_NE(lireFichier(d / "partie").find("tour = 3"), std::string::npos);
    std::filesystem::remove(victime);
}

// A finished game leaves its chronicle in the folder's chroniques, written under a name of its
// own before it takes its name: what a crash left at that name is taken away first.
TEST(SauvegardeSousWine, UnePartieFinieLaisseSaChronique) {
    const SansPartie sans;
    const std::string avecSauvegarde = "env -u ORVO_SANS_SAUVEGARDE wine " +
                                       cite(programmeWindows("ORVO_WINDOWS_EXE")) +
                                       " --graine 4242";
    // A Toyger game given up on its first turn, then the title's "2".
    const std::string partie = "1\n2\n\n0\n2\n";
    ASSERT_EQ(executer(avecSauvegarde, partie).statut, 0);
    const std::filesystem::path d = dossierDesParties("chroniques");
    ASSERT_FALSE(d.empty()) << "aucune chronique dans le préfixe";
    std::ofstream(d / "chroniques" / ".nouvelle", std::ios::binary) << "reste d'une panne";
    ASSERT_EQ(executer(avecSauvegarde, partie).statut, 0);
    std::vector<std::string> textes;
    for (const auto& c : std::filesystem::directory_iterator(d / "chroniques")) {
        EXPECT_TRUE(c.path().filename().string().ends_with("_Toyger.txt")) << c.path();
        textes.push_back(lireFichier(c.path()));
    }
    ASSERT_EQ(textes.size(), 2U);
    for (const std::string& t : textes) {
        EXPECT_NE(t.find("Civilisation : Toyger\nCapitale : Toygerin\nGraine : 4242\n"),
                  std::string::npos)
            << t;
    }
}

}  // namespace
