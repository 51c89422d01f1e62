// The game's random generator.
#include <cstdint>
#include <random>

#include "console/GestionEcran.h"
#include "console/plateforme.h"

namespace {

std::mt19937& generateur() {
    static std::mt19937 g;
    return g;
}

}  // namespace

void Randomize() { generateur().seed(plateforme().graine()); }

std::int32_t Random(std::int32_t n) {
    if (n <= 0) {
        return 0;
    }
    if (plateforme().tirage) {
        return plateforme().tirage(n);
    }
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(generateur());
}
