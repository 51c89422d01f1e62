// The second fuzzer: its bytes are a save file, as a damaged disk or another program may leave
// one. The reader must never crash nor let a value the rules cannot reach through, and a text
// it takes is exactly the one the game writes for the state (and the draws) it read.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "game/principal.h"
#include "game/sauvegarde.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    etatPartie e;
    std::optional<positionTirages> tirages;
    if (lireTexteSauvegarde(texte, e, tirages).refus != refusSauvegarde::aucun) {
        return 0;
    }
    if (texteSauvegarde(e, tirages) != texte) {
        std::fputs("Sauvegarde lue qui ne se réécrit pas à l'identique\n", stderr);
        std::abort();
    }
    return 0;
}
