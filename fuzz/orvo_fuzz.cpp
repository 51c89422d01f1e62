// The fuzzer: its bytes are what a player types, one line per LF, played through the
// screens from the title with a fixed seed until they run out, a few hundred lines at most.
// The bench checks the state after every screen, without a terminal to draw on: a broken
// rule of the game is a crash, like any fault the sanitizers find.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "jeuAleatoire.h"

namespace {

// Enough for a few games through every screen; longer inputs only repeat them.
constexpr std::uint64_t lignesMax = 400;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    std::vector<std::string> violations;
    jeuAleatoire::jouerOctets(std::string_view(reinterpret_cast<const char*>(donnees), taille),
                              &violations, jeuAleatoire::Banc::terminal::sans, lignesMax);
    if (!violations.empty()) {
        for (const std::string& v : violations) {
            std::fprintf(stderr, "Règle enfreinte : %s\n", v.c_str());
        }
        std::abort();
    }
    return 0;
}
