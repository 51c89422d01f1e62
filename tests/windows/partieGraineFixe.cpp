// The game on the system's own platform, with one fixed seed and no pauses: fed the same
// lines, every build of it writes the same bytes, in plain text or, with --lecteur-ecran, in
// the lines of the screen-reader mode. It reads the game's command line: --graine N draws the
// games from N instead. A test program only: the game itself takes its seed from the system
// and the clock, or from the player.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "console/GestionEcran.h"
#include "console/ouverture.h"
#include "console/plateforme.h"
#include "game/principal.h"
#include "ligneDeCommande.h"

int main(int argc, char* argv[]) {
    const demandeDuJoueur demande = lireLigneDeCommande(
        std::span<char* const>(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0));
    if (!demande.jouer) {
        return demande.statut;
    }
    fixerGraine(demande.graine);
    plateformeConsole p = plateformeSysteme(demande.lecteurEcran);
    p.graine = [] { return std::uint32_t{20261222}; };
    // Pauses sleep nothing; the lines come from a pipe, with no event to wait for.
    const auto guetter = p.guetter;
    p.guetter = [guetter](bool entree, std::int32_t ms) {
        return entree ? guetter(true, ms) : attente::delaiEcoule;
    };
    installerPlateforme(std::move(p));
    init_orvo();
    return 0;
}
