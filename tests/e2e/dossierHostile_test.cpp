// The real program on a data folder that others may have tampered with: a link at each of the
// game's names pointing outside, a FIFO, a folder, a device where one can be made, a folder
// that others can write or that another user owns, one made read-only. In none does the game
// block, nor write outside its folder, and its title says what it does instead.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dossierDeTest.h"
#include "fichiers.h"
#include "game/principal.h"
#include "game/sauvegarde.h"
#include "processus.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* precieux = "précieux, à ne pas toucher\n";
// A new game of Donskois and two ends of turn: its save is of turn 3.
constexpr const char* nouvellePartie = "1\n1\n\n9\n9\n";

Resultat jouer(const Dossier& d, const std::string& lignes) {
    Lancement l;
    l.debut = lignes;
    l.environnement = d.environnement();
    return lancer(l);
}

// Every entry under the test's folder outside the game's own, with its bytes (a link by where
// it points): what the game must leave as it was.
std::map<std::string, std::string> dehors(const Dossier& d) {
    std::map<std::string, std::string> e;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(d.chemin, ec)) {
        if (f.path() != d.orvo()) {
            e[f.path().filename().string()] = f.is_symlink()
                                                  ? "-> " + fs::read_symlink(f.path()).string()
                                                  : lireFichier(f.path());
        }
    }
    return e;
}

std::optional<std::int32_t> tourGarde(const fs::path& f) {
    etatPartie e;
    if (fs::is_regular_file(fs::symlink_status(f)) &&
        lireTexteSauvegarde(lireFichier(f), e).refus == refusSauvegarde::aucun) {
        return e.tour;
    }
    return std::nullopt;
}

struct casHostile {
    const char* nom;
    bool avecPartie;  // a game of turn 3 kept first
    std::function<void(const Dossier&)> preparer;
    std::string lignes;  // then played
    // Texts the output holds, "@" standing for the data folder's path.
    std::vector<std::string> dits;
    bool reprise;  // "3 - Reprendre la partie" offered
    std::function<void(const Dossier&)> verifier;
};

void lienVers(const Dossier& d, const char* nom, const fs::path& cible) {
    fs::create_symlink(cible, d.orvo() / nom);
}

std::string remplacer(std::string s, const std::string& par) {
    for (std::size_t i = s.find('@'); i != std::string::npos; i = s.find('@', i + par.size())) {
        s.replace(i, 1, par);
    }
    return s;
}

void jouerLeCas(const casHostile& c) {
    SCOPED_TRACE(c.nom);
    const Dossier d;
    std::FILE* f = std::fopen((d.chemin / "victime").c_str(), "wb");
    std::fputs(precieux, f);
    std::fclose(f);
    if (c.avecPartie) {
        ASSERT_EQ(jouer(d, nouvellePartie).statut, 1);
        ASSERT_EQ(tourGarde(d.partie()), 3);
    } else {
        fs::create_directories(d.orvo());
        fs::permissions(d.orvo(), fs::perms::owner_all);
    }
    c.preparer(d);
    const std::map<std::string, std::string> avant = dehors(d);
    const Resultat r = jouer(d, c.lignes);
    // The pipe's end of input ends the game: it read its lines, never blocked.
    EXPECT_FALSE(r.tue) << r.rapport();
    EXPECT_EQ(r.statut, 1) << r.rapport();
    // Back to a mode the test can clean.
    fs::permissions(d.orvo(), fs::perms::owner_all);
    EXPECT_EQ(dehors(d), avant);
    EXPECT_EQ(lireFichier(d.chemin / "victime"), precieux);
    for (const std::string& dit : c.dits) {
        EXPECT_NE(r.sortie.find(remplacer(dit, d.orvo().string())), std::string::npos)
            << remplacer(dit, d.orvo().string()) << "\n"
            << r.sortie.substr(0, 3000);
    }
    EXPECT_EQ(r.sortie.find("3 - Reprendre la partie") != std::string::npos, c.reprise);
    if (c.verifier) {
        c.verifier(d);
    }
}

const std::string miseDeCote =
    "La partie gardée n'a pu être lue : elle est mise de côté sous le nom";

// The game saved as ever: its save of turn 3 in place, nothing left at the new copy's name.
void sauveCommeToujours(const Dossier& d) {
    EXPECT_EQ(tourGarde(d.partie()), 3);
    EXPECT_FALSE(fs::exists(fs::symlink_status(d.orvo() / "partie.nouvelle")));
}

TEST(DossierHostile, LeJeuNeBloqueNiNEcritHorsDeSonDossierEtLeTitreLeDit) {
    const std::vector<casHostile> cas = {
        {"un lien à partie.nouvelle",
         false,
         [](const Dossier& d) { lienVers(d, "partie.nouvelle", d.chemin / "victime"); },
         nouvellePartie,
         {},
         false,
         sauveCommeToujours},
        {"un lien à partie",
         false,
         [](const Dossier& d) { lienVers(d, "partie", d.chemin / "victime"); },
         nouvellePartie,
         {miseDeCote, "@/partie.illisible"},
         false,
         [](const Dossier& d) {
             sauveCommeToujours(d);
             EXPECT_TRUE(fs::is_symlink(d.orvo() / "partie.illisible"));
         }},
        {"un lien à partie.precedente",
         true,
         [](const Dossier& d) {
             fs::remove(d.precedente());
             lienVers(d, "partie.precedente", d.chemin / "victime");
         },
         "3\n9\n",
         {"La partie précédente, illisible, est mise de côté sous le nom", "@/partie.illisible"},
         true,
         [](const Dossier& d) {
             EXPECT_EQ(tourGarde(d.partie()), 4);
             EXPECT_EQ(tourGarde(d.precedente()), 3);
         }},
        {"un lien pendant à partie.verrou",
         false,
         [](const Dossier& d) { lienVers(d, "partie.verrou", d.chemin / "cible-du-verrou"); },
         nouvellePartie,
         {},
         false,
         [](const Dossier& d) {
             sauveCommeToujours(d);
             EXPECT_FALSE(fs::exists(d.chemin / "cible-du-verrou"));
         }},
        {"un lien à partie.illisible",
         false,
         [](const Dossier& d) {
             lienVers(d, "partie.illisible", d.chemin / "victime");
             std::FILE* f = std::fopen(d.partie().c_str(), "wb");
             std::fputs("pas une partie\n", f);
             std::fclose(f);
         },
         nouvellePartie,
         {miseDeCote, "@/partie.illisible.2"},
         false,
         [](const Dossier& d) {
             EXPECT_EQ(lireFichier(d.orvo() / "partie.illisible.2"), "pas une partie\n");
         }},
        {"une FIFO à partie",
         false,
         [](const Dossier& d) { ASSERT_EQ(::mkfifo(d.partie().c_str(), 0600), 0); },
         nouvellePartie,
         {miseDeCote, "@/partie.illisible"},
         false,
         [](const Dossier& d) {
             sauveCommeToujours(d);
             EXPECT_TRUE(fs::is_fifo(d.orvo() / "partie.illisible"));
         }},
        {"un dossier à partie",
         false,
         [](const Dossier& d) { fs::create_directories(d.partie() / "dedans"); },
         nouvellePartie,
         {miseDeCote, "@/partie.illisible"},
         false,
         [](const Dossier& d) {
             // Saved at each turn, not once: the folder no longer stands in the way.
             sauveCommeToujours(d);
             EXPECT_EQ(tourGarde(d.precedente()), 2);
             EXPECT_TRUE(fs::is_directory(d.orvo() / "partie.illisible" / "dedans"));
         }},
        {"une partie abîmée et la précédente bonne",
         true,
         [](const Dossier& d) {
             fs::copy_file(d.partie(), d.precedente(), fs::copy_options::overwrite_existing);
             fs::resize_file(d.partie(), 100);
         },
         "x\n",
         {"La dernière partie gardée, illisible, est mise de côté sous le nom",
          "@/partie.illisible", "Voici la précédente, au tour 3."},
         true,
         nullptr},
        {"les deux abîmées",
         true,
         [](const Dossier& d) {
             fs::copy_file(d.partie(), d.precedente(), fs::copy_options::overwrite_existing);
             fs::resize_file(d.partie(), 100);
             fs::resize_file(d.precedente(), 50);
         },
         "x\n",
         {"Les deux parties gardées, illisibles, sont mises de côté sous les noms",
          "@/partie.illisible", "et @/partie.illisible.2"},
         false,
         nullptr},
        {"un dossier de mode 0777",
         true,
         [](const Dossier& d) { fs::permissions(d.orvo(), fs::perms::all); },
         nouvellePartie,
         {"La partie se joue sans sauvegarde, car d'autres utilisateurs peuvent écrire dans le "
          "dossier",
          "@"},
         false,
         [](const Dossier& d) { EXPECT_EQ(tourGarde(d.precedente()), 2); }},
        {"un dossier en lecture seule",
         true,
         [](const Dossier& d) {
             fs::permissions(d.orvo(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         "3\n9\n9\n",
         {"La partie se joue sans sauvegarde, car rien ne peut être écrit dans", "@"},
         true,
         [](const Dossier& d) { EXPECT_EQ(tourGarde(d.partie()), 3); }},
    };
    for (const casHostile& c : cas) {
        jouerLeCas(c);
    }
}

// A device node needs a right that not every test has.
TEST(DossierHostile, UnPeripheriqueAPartieEstMisDeCote) {
    const Dossier essai;
    if (::mknod((essai.chemin / "essai").c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
        GTEST_SKIP() << "pas de nœud de périphérique ici (" << std::strerror(errno)
                     << ") : les autres cas tiennent lieu";
    }
    jouerLeCas({"un périphérique à partie",
                false,
                [](const Dossier& d) {
                    ASSERT_EQ(::mknod(d.partie().c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
                },
                nouvellePartie,
                {miseDeCote, "@/partie.illisible"},
                false,
                sauveCommeToujours});
}

// Another user's folder: made so only where the test may give it away.
TEST(DossierHostile, LeDossierDUnAutreNEstNiLuNiEcrit) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut être root pour donner le dossier à un autre utilisateur";
    }
    jouerLeCas(
        {"un dossier à nobody",
         true,
         [](const Dossier& d) { ASSERT_EQ(::chown(d.orvo().c_str(), 65534, 65534), 0); },
         nouvellePartie,
         {"La partie se joue sans sauvegarde, car un autre utilisateur possède le dossier", "@"},
         false,
         [](const Dossier& d) {
             EXPECT_EQ(tourGarde(d.partie()), 3);
             EXPECT_EQ(tourGarde(d.precedente()), 2);
         }});
}

}  // namespace
