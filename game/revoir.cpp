// Watching a game again: the watcher's line read, the chronicle's given to the game.
#include "game/revoir.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "game/chronique.h"
#include "game/principal.h"

namespace {

struct revue {
    const chroniqueRelue* chronique = nullptr;
    std::size_t lues = 0;     // the chronicle's lines given so far
    std::size_t reprise = 0;  // the next resume to play
};

revue& ici() {
    static revue r;
    return r;
}

// The watcher's "0", or a line after the chronicle's last: the end, as the title's "2" is.
[[noreturn]] void finirLaRevue() {
    quitterConsole();
    std::exit(0);
}

// The game drew something the chronicle did not answer so: it played otherwise than written.
[[noreturn]] void terminerLaRevue() {
    quitterConsole();
    static_cast<void>(ecrireHorsJeu(
        "La chronique ne se rejoue pas comme elle fut jouée : la revue s'arrête.\n", true));
    std::exit(1);
}

std::string ligneDeLaChronique(typeLecture pour, const std::string& tapee) {
    revue& r = ici();
    if (tapee == "0" || r.lues >= r.chronique->lignes.size()) {
        finirLaRevue();
    }
    const ligneJouee& l = r.chronique->lignes[r.lues++];
    if (l.pour != pour) {
        terminerLaRevue();
    }
    return l.texte;
}

}  // namespace

bool partieRevue() { return ici().chronique != nullptr; }

void reprendreSiRevue(etatPartie& etat, const tablesJeu& tables) {
    revue& r = ici();
    if (r.chronique != nullptr && r.reprise < r.chronique->reprises.size() &&
        r.chronique->reprises[r.reprise] == r.lues) {
        ++r.reprise;
        etat.menu = tables.menuList[menuPrincipal];
    }
}

#ifndef ORVO_VERSION
#error "ORVO_VERSION (the version of the CMake project) is given by the build"
#endif

std::string refusDeLaChronique(std::string_view texte) {
    return lireChronique(texte, ORVO_VERSION).refus;
}

void revoirChronique(std::string_view texte) {
    const chroniqueRelue chronique = lireChronique(texte, ORVO_VERSION);
    fixerGraine(chronique.graine);
    // However the game stops, what follows is no longer watched.
    struct finDeRevue {
        finDeRevue() = default;
        finDeRevue(const finDeRevue&) = delete;
        finDeRevue& operator=(const finDeRevue&) = delete;
        ~finDeRevue() {
            ici() = revue{};
            fairePasserLesLignes({});
        }
    } garde;
    ici() = revue{&chronique, 0, 0};
    fairePasserLesLignes(
        [](typeLecture pour, const std::string& lue) { return ligneDeLaChronique(pour, lue); });
    const tablesJeu tables = construireTables();
    etatPartie etat;
    etat.menu = tables.menuList[menuInitial];
    etat.jouer = true;
    play(etat, tables);
}
