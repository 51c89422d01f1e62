// The game's random generator.
#include <chrono>
#include <cstdint>
#include <random>
#include <utility>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "console/tirages.h"

namespace {

std::mt19937& generateur() {
    static std::mt19937 g;
    return g;
}

sourceDeTirages& sourceEnPlace() {
    static sourceDeTirages s;
    return s;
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

void remplacerTirages(sourceDeTirages source) { sourceEnPlace() = std::move(source); }

std::int32_t tirageDuGenerateur(std::int32_t n) {
    // Lemire's multiply-and-shift (Fast Random Integer Generation in an Interval, 2019): the
    // 32 bits of mt19937, specified to the bit by the standard, times n, keep their high 32
    // bits; the few products whose low half falls under 2^32 mod n are drawn again, so that
    // every value is as likely. Our own arithmetic, not the standard library's distribution,
    // whose mapping differs between libraries: one seed gives one game everywhere.
    const auto etendue = static_cast<std::uint32_t>(n);
    const auto tirer = [etendue] {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(generateur()())) * etendue;
    };
    std::uint64_t produit = tirer();
    if (static_cast<std::uint32_t>(produit) < etendue) {
        const std::uint32_t seuil = (0U - etendue) % etendue;
        while (static_cast<std::uint32_t>(produit) < seuil) {
            produit = tirer();
        }
    }
    return static_cast<std::int32_t>(produit >> 32);
}

void Randomize() { generateur().seed(plateforme().graine()); }

std::int32_t Random(std::int32_t n) {
    if (n <= 0) {
        return 0;
    }
    if (sourceEnPlace()) {
        return sourceEnPlace()(n);
    }
    return tirageDuGenerateur(n);
}
