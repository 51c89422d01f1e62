// A game played from the title on a session whose storage is open, as the program's is after
// start-up: nothing kept in memory of an earlier game when it starts, nor once it is over.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "console/tirages.h"
#include "game/principal.h"
#include "game/sauvegarde.h"
#include "session.h"

class PartieOuverte {
public:
    // The session's scripted draws.
    explicit PartieOuverte(const std::vector<std::string>& lignes = {}) : s(lignes) {
        commencer(true);
    }
    // The game's own generator, every game from `graine` (none: the platform's, a new one at
    // each title); `stockage` false plays without saves.
    PartieOuverte(const std::vector<std::string>& lignes, std::optional<std::uint32_t> graine,
                  bool stockage = true)
        : s(lignes) {
        remplacerTirages({});
        fixerGraine(graine);
        commencer(stockage);
    }
    ~PartieOuverte() { recommencerPartieGardee(); }
    PartieOuverte(const PartieOuverte&) = delete;
    PartieOuverte& operator=(const PartieOuverte&) = delete;

    // The dispatcher from the title until the lines run out (the program killed there).
    void jouer() {
        static const tablesJeu t = construireTables();
        etatPartie e;
        e.menu = t.menuList[menuInitial];
        e.jouer = true;
        static_cast<void>(jouerJusquaLaFin([&] { play(e, t); }));
    }

    Session s;

private:
    static void commencer(bool stockage) {
        ouvrirStockage(stockage);
        recommencerPartieGardee();
        couleurTexte(White);
    }
};
