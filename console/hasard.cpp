// The game's random generator.
#include <chrono>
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

std::uint32_t graineMelangee() {
    std::random_device source;
    const auto horloge = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq melange{source(), source(), static_cast<std::uint32_t>(horloge),
                          static_cast<std::uint32_t>(horloge >> 32)};
    std::uint32_t graine = 0;
    melange.generate(&graine, &graine + 1);
    return graine;
}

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
