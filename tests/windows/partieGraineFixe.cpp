// The game on the system's own platform, with one fixed seed and no pauses: fed the same
// lines, every build of it writes the same bytes. A test program only: the game itself always
// takes its seed from the system and the clock.
#include <cstdint>
#include <utility>

#include "console/plateforme.h"
#include "game/principal.h"

int main() {
    plateformeConsole p = plateformeSysteme();
    p.graine = [] { return std::uint32_t{20261222}; };
    // Pauses sleep nothing: no waiting on events either, the lines come from a pipe.
    p.dormir = [](std::int32_t) {};
    p.guetter = nullptr;
    installerPlateforme(std::move(p));
    init_orvo();
    return 0;
}
