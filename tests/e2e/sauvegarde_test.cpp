// The kept game with the real program, its data in a folder of the test's own: a game killed on
// turn 5 with a farm under way (SIGKILL, or its window closed) resumes from the title's third
// choice cell for cell; "1" asks before giving it up; "0" on the main menu removes it; each
// step of a write made to fail, and the program killed at random moments, leave the old save
// or the new one, whole; a second program at once cannot destroy the first one's game.
#include "game/sauvegarde.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dossierDeTest.h"
#include "fichiers.h"
#include "game/principal.h"
#include "lent.h"
#include "maquette.h"
#include "processus.h"
#include "tmux.h"

namespace {

using namespace std::chrono_literals;

// The kept game as the program would read it back: the latest save, or the one before it.
std::optional<etatPartie> partieSurLeDisque(const Dossier& d) {
    for (const auto& f : {d.partie(), d.precedente()}) {
        if (!std::filesystem::exists(f)) {
            continue;
        }
        etatPartie e;
        if (lireTexteSauvegarde(lireFichier(f), e).refus == refusSauvegarde::aucun) {
            return e;
        }
        ADD_FAILURE() << f << " illisible : " << lireFichier(f);
    }
    return std::nullopt;
}

OptionsTmux dans(const Dossier& d) {
    OptionsTmux o;
    o.donnees = d.chemin.string();
    return o;
}

const Condition titreAvecPartie = [](const EcranVirtuel& e) {
    return titrePret(e) && texteEn(e, 10, 25, "3 - Reprendre la partie");
};

// From the title: a new game, an end of turn, a farm ordered, three ends of turn. The main
// menu of turn 5, the farm under way.
std::unique_ptr<EcranVirtuel> jusquAuTourCinq(const Tmux& t) {
    jusquAuMenu(t);
    t.taper("9");
    t.attendreEcran(et(menuPret, texteA(108, 1, "Tour : 2")));
    t.taper("1");
    t.attendreEcran(et(inviteMenu, texteA(2, 24, "0 - Retour au menu")));
    t.taper("1");
    t.attendreEcran(texteA(50, 26, "Construction lancée !"));
    t.taper("");
    t.attendreEcran(et(inviteMenu, texteA(2, 24, "0 - Retour au menu")));
    t.taper("0");
    for (const char* tour : {"Tour : 3", "Tour : 4", "Tour : 5"}) {
        t.attendreEcran(menuPret);
        t.taper("9");
        t.attendreEcran(et(menuPret, texteA(108, 1, tour)));
    }
    return t.ecran();
}

void reprendEnCinq(const Dossier& d, const EcranVirtuel& avant) {
    const Tmux t(ORVO_BINAIRE, dans(d));
    const auto titre = t.attendreEcran(titreAvecPartie);
    EXPECT_NE(titre->ligne(25).find("Donskoi, au tour 5"), std::string::npos) << titre->texte();
    t.taper("3");
    const auto menu = t.attendreEcran(et(menuPret, texteA(108, 1, "Tour : 5")));
    // The prompt's row kept the blank of the "9" typed before the kill: a blank either way.
    EXPECT_TRUE(memesCellules(avant, *menu));
}

TEST(SauvegardeReelle, TueAuTourCinqLaPartieReprendCelluleParCellule) {
    ORVO_TEST_LENT();
    const Dossier d;
    std::unique_ptr<EcranVirtuel> avant;
    {
        const Tmux t(ORVO_BINAIRE, dans(d));
        avant = jusquAuTourCinq(t);
        ASSERT_TRUE(avant->ligne(4).find("Construction") != std::string::npos ||
                    avant->texte().find("Ferme") != std::string::npos)
            << avant->texte();
        ::kill(t.pid(), SIGKILL);
        EXPECT_EQ(t.attendreFin(), 128 + SIGKILL);
    }
    struct stat s {};
    ASSERT_EQ(::stat(d.partie().c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777U, 0600U);
    ASSERT_EQ(::stat(d.partie().parent_path().c_str(), &s), 0);
    EXPECT_EQ(s.st_mode & 0777U, 0700U);
    const std::optional<etatPartie> e = partieSurLeDisque(d);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tour, 5);
    EXPECT_EQ(e->qConstruction, "Construction : ");
    reprendEnCinq(d, *avant);
}

TEST(SauvegardeReelle, LaFenetreFermeeLaPartieReprendAussi) {
    ORVO_TEST_LENT();
    const Dossier d;
    std::unique_ptr<EcranVirtuel> avant;
    {
        const Tmux t(ORVO_BINAIRE, dans(d));
        avant = jusquAuTourCinq(t);
    }  // the tmux server killed: the pane's program gets its SIGHUP
    reprendEnCinq(d, *avant);
}

TEST(SauvegardeReelle, UnDemandeEtZeroGardeLaPartieZeroAuMenuLEfface) {
    ORVO_TEST_LENT();
    const Dossier d;
    {
        const Tmux t(ORVO_BINAIRE, dans(d));
        jusquAuMenu(t);
    }
    const std::string avant = lireFichier(d.partie());
    ASSERT_FALSE(avant.empty());
    const Tmux t(ORVO_BINAIRE, dans(d));
    t.attendreEcran(titreAvecPartie);
    t.taper("1");
    t.attendreEcran(texteA(10, 27,
                           "Abandonner la partie de la civilisation Donskoi, au tour 1 ? "
                           "1 - Oui, 0 - Non"));
    t.taper("0");
    t.attendreEcran(
        [](const EcranVirtuel& e) { return titreAvecPartie(e) && e.ligne(27).empty(); });
    EXPECT_EQ(lireFichier(d.partie()), avant);
    t.taper("3");
    t.attendreEcran(menuPret);
    t.taper("0");
    t.attendreEcran(titrePret);
    EXPECT_FALSE(std::filesystem::exists(d.partie()));
    EXPECT_FALSE(std::filesystem::exists(d.precedente()));
    // The game given up takes its place among the best, which the title then offers.
    EXPECT_TRUE(std::filesystem::exists(d.orvo() / "records"));
    EXPECT_EQ(t.ecran()->ligne(25), "        ║ 4 - Les meilleures parties        ║");
    EXPECT_EQ(t.ecran()->ligne(26), "        ╙═══════════════════════════════════╛");
}

// Without saves, asked or for want of a folder: the described game, no file anywhere, and
// nothing said about it.
TEST(SauvegardeReelle, SansSauvegardeAucunFichierNiAucunMot) {
    struct casSans {
        const char* nom;
        std::vector<std::string> arguments;
        std::vector<std::string> environnement;  // over the folder's own
    };
    const Dossier d;
    const std::string x = d.chemin.string();
    for (const casSans& c : std::vector<casSans>{
             {"option", {"--sans-sauvegarde"}, {}},
             {"variable", {}, {"ORVO_SANS_SAUVEGARDE=1"}},
             {"ni HOME ni XDG_DATA_HOME", {}, {"HOME=", "XDG_DATA_HOME="}},
             {"dossier impossible", {}, {"XDG_DATA_HOME=" + x + "/fichier/sous"}},
         }) {
        std::FILE* f = std::fopen((d.chemin / "fichier").c_str(), "wb");
        std::fclose(f);
        Lancement l;
        l.arguments = c.arguments;
        l.debut = "1\n1\n\n9\n9\n";
        l.environnement = d.environnement();
        for (const std::string& v : c.environnement) {
            const std::string nom = v.substr(0, v.find('=') + 1);
            std::erase_if(l.environnement,
                          [&](const std::string& w) { return w.rfind(nom, 0) == 0; });
            l.environnement.push_back(v);
        }
        const Resultat r = lancer(l);
        EXPECT_EQ(r.statut, 1) << c.nom << r.rapport();
        EXPECT_NE(r.sortie.find("Tour : 3"), std::string::npos) << c.nom;
        EXPECT_EQ(r.sortie.find("sauvegard"), std::string::npos) << c.nom;
        EXPECT_FALSE(std::filesystem::exists(d.chemin / "orvo")) << c.nom;
    }
}

// A game of Donskois through a pipe, told in lines (no pause slept), its end of turn `fois`
// times, then the end of input.
std::string nouvellePartie(int fois) {
    std::string l = "1\n1\n\n";
    for (int i = 0; i < fois; ++i) {
        l += "9\n";
    }
    return l;
}
std::string reprise(int fois) {
    std::string l = "3\n";
    for (int i = 0; i < fois; ++i) {
        l += "9\n";
    }
    return l;
}

Resultat jouer(const Dossier& d, const std::string& lignes) {
    Lancement l;
    l.debut = lignes;
    l.environnement = d.environnement();
    return lancer(l);
}

// The program under strace, one step of its writes made to fail.
Resultat sousStrace(const Dossier& d, const std::string& lignes, const std::string& options) {
    const std::filesystem::path entree = d.chemin / "lignes";
    {
        std::FILE* f = std::fopen(entree.c_str(), "wb");
        std::fputs(lignes.c_str(), f);
        std::fclose(f);
    }
    const std::filesystem::path sortie = d.chemin / "sortie";
    const std::string commande =
        "env -u ORVO_SANS_SAUVEGARDE XDG_DATA_HOME=" + cite(d.chemin.string()) +
        " HOME=" + cite(d.chemin.string()) +
        " ORVO_LECTEUR_ECRAN=1 strace -f -qq "
        "-o /dev/null " +
        options + " " + cite(ORVO_BINAIRE) + " < " + cite(entree.string()) + " > " +
        cite(sortie.string()) + " 2>/dev/null";
    Resultat r;
    r.statut = std::system(commande.c_str());
    r.sortie = lireFichier(sortie);
    return r;
}

constexpr const char* avisEchec =
    "La partie ne peut plus être sauvegardée (disque plein, dossier disparu ?) : elle continue, "
    "mais ne sera pas gardée.";

TEST(SauvegardeReelle, ChaqueEtapeDeLEcritureQuiEchoueLaisseLAncienneEntiere) {
    const Dossier d;
    ASSERT_EQ(jouer(d, nouvellePartie(2)).statut, 1);
    ASSERT_TRUE(partieSurLeDisque(d));
    ASSERT_EQ(partieSurLeDisque(d)->tour, 3);
    const std::string dossier = (d.chemin / "orvo").string();
    const std::string nouvelle = dossier + "/partie.nouvelle";
    struct casEchec {
        std::string options;
        bool nouvellePossible;  // the new save may have reached the disk all the same
    };
    for (const char* erreur : {"ENOSPC", "EIO"}) {
        const std::string e = erreur;
        for (const casEchec& c : std::vector<casEchec>{
                 {"-P " + cite(nouvelle) + " -e inject=write:error=" + e, false},
                 {"-P " + cite(nouvelle) + " -e inject=fsync:error=" + e, false},
                 // Renamed at the folder's descriptor: the folder is the path that strace sees.
                 {"-P " + cite(dossier) + " -e inject=renameat,renameat2:error=" + e, false},
                 {"-P " + cite(dossier) + " -e inject=fsync:error=" + e, true},
             }) {
            const std::int32_t tourAvant = partieSurLeDisque(d)->tour;
            const Resultat r = sousStrace(d, reprise(3), c.options);
            EXPECT_NE(r.sortie.find(avisEchec), std::string::npos) << c.options << r.sortie;
            // Told once, not at each screen.
            EXPECT_EQ(r.sortie.find(avisEchec), r.sortie.rfind(avisEchec)) << c.options;
            const std::optional<etatPartie> apres = partieSurLeDisque(d);
            ASSERT_TRUE(apres) << c.options;
            if (c.nouvellePossible) {
                EXPECT_TRUE(apres->tour == tourAvant || apres->tour == tourAvant + 3)
                    << c.options << " : " << apres->tour;
            } else {
                EXPECT_EQ(apres->tour, tourAvant) << c.options;
            }
            EXPECT_FALSE(std::filesystem::exists(nouvelle)) << c.options;
        }
    }
}

TEST(SauvegardeReelle, TueNImporteQuandLaSauvegardeEstLAncienneOuLaNouvelleEntiere) {
    ORVO_TEST_LENT();
    const Dossier d;
    ASSERT_EQ(jouer(d, nouvellePartie(1)).statut, 1);
    const std::filesystem::path entree = d.chemin / "lignes";
    {
        std::FILE* f = std::fopen(entree.c_str(), "wb");
        std::fputs(reprise(1000).c_str(), f);
        std::fclose(f);
    }
    std::mt19937 hasard(20261225);
    const std::int32_t depart = partieSurLeDisque(d)->tour;
    std::int32_t tour = depart;
    for (int k = 0; k < 40; ++k) {
        const int ms = std::uniform_int_distribution<int>(1, 150)(hasard);
        const std::string commande =
            "env -u ORVO_SANS_SAUVEGARDE XDG_DATA_HOME=" + cite(d.chemin.string()) +
            " HOME=" + cite(d.chemin.string()) + " ORVO_LECTEUR_ECRAN=1 timeout -s KILL " +
            std::to_string(ms / 1000.0) + " " + cite(ORVO_BINAIRE) + " < " + cite(entree.string()) +
            " > /dev/null 2>&1";
        static_cast<void>(std::system(commande.c_str()));
        const std::optional<etatPartie> e = partieSurLeDisque(d);
        ASSERT_TRUE(e) << "après " << ms << " ms";
        // The game only goes forward: never an older save than the one resumed.
        EXPECT_GE(e->tour, tour) << "après " << ms << " ms";
        tour = e->tour;
        EXPECT_FALSE(std::filesystem::exists(d.chemin / "orvo" / "partie.illisible"));
    }
    // Killed as they played, not before: the game went on from kill to kill.
    EXPECT_GT(tour, depart) << "aucune partie tuée n'a avancé";
}

// Files that are no save of this game: set aside whole under their own name, never removed,
// the title saying where; a file of 100 MB is not even read in.
TEST(SauvegardeReelle, UnFichierIllisibleEstMisDeCoteEtLeTitreLeDit) {
    const Dossier d;
    const Resultat premiere = jouer(d, nouvellePartie(1));
    ASSERT_EQ(premiere.statut, 1);
    std::filesystem::remove(d.precedente());
    std::filesystem::resize_file(d.partie(), std::uintmax_t{100} * 1024 * 1024);
    Lancement l;
    l.debut = "x\n";
    l.environnement = d.environnement();
    const Resultat r = lancer(l);
    const std::filesystem::path illisible = d.chemin / "orvo" / "partie.illisible";
    EXPECT_NE(r.sortie.find("La partie gardée n'a pu être lue : elle est mise de côté sous le nom"),
              std::string::npos)
        << r.sortie;
    EXPECT_NE(r.sortie.find(illisible.string()), std::string::npos) << r.sortie;
    EXPECT_EQ(r.sortie.find("3 - Reprendre la partie"), std::string::npos);
    ASSERT_TRUE(std::filesystem::exists(illisible));
    EXPECT_EQ(std::filesystem::file_size(illisible), std::uintmax_t{100} * 1024 * 1024);
    EXPECT_FALSE(std::filesystem::exists(d.partie()));
    // Against what the program takes to play a game at all (far more under the sanitizers).
    EXPECT_LT(r.rssMaxKo, premiere.rssMaxKo + 50L * 1024L) << "le fichier a été lu en entier";

    // A second one beside the first, which stays as it was.
    std::FILE* f = std::fopen(d.partie().c_str(), "wb");
    std::fputs("Orvonia 0, partie sauvegardée, version 2\n", f);
    std::fclose(f);
    static_cast<void>(lancer(l));
    EXPECT_EQ(lireFichier(d.chemin / "orvo" / "partie.illisible.2"),
              "Orvonia 0, partie sauvegardée, version 2\n");
    EXPECT_EQ(std::filesystem::file_size(illisible), std::uintmax_t{100} * 1024 * 1024);
}

TEST(SauvegardeReelle, UnSecondProgrammeNeDetruitPasLaPartieDuPremier) {
    ORVO_TEST_LENT();
    const Dossier d;
    const Tmux t(ORVO_BINAIRE, dans(d));
    jusquAuMenu(t);
    const std::string avant = lireFichier(d.partie());
    ASSERT_FALSE(avant.empty());
    const Resultat r = jouer(d, nouvellePartie(5) + "0\n");
    EXPECT_NE(r.sortie.find("La partie sauvegardée est ouverte dans une autre fenêtre : celle-ci "
                            "se joue sans sauvegarde."),
              std::string::npos)
        << r.sortie;
    EXPECT_EQ(r.sortie.find("3 - Reprendre la partie"), std::string::npos);
    EXPECT_EQ(lireFichier(d.partie()), avant);
    // The first one still keeps its game.
    t.taper("9");
    t.attendreEcran(et(menuPret, texteA(108, 1, "Tour : 2")));
    EXPECT_NE(lireFichier(d.partie()), avant);
}

}  // namespace
