// The game on the system's own platform, with one fixed seed and no pauses: fed the same
// lines, every build of it writes the same bytes, in plain text or, with --lecteur-ecran, in
// the lines of the screen-reader mode. A test program only: the game itself always takes its
// seed from the system and the clock.
#include <cstdint>
#include <string_view>
#include <utility>

#include "console/ouverture.h"
#include "console/plateforme.h"
#include "game/principal.h"

int main(int argc, char* argv[]) {
    const bool enLignes = argc > 1 && std::string_view(argv[1]) == "--lecteur-ecran";
    plateformeConsole p = plateformeSysteme(enLignes);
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
