// The game's random generator: every draw of a game comes from the game's seed, so that the
// seed and the lines played give the same game on every system.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "console/tirages.h"

namespace {

struct etatHasard {
    std::mt19937 generateur;
    positionTirages position;
    bool commencee = false;                    // a game's draws have started
    std::optional<std::uint32_t> graineFixee;  // --graine: every game of the run from it
    std::function<void()> observateur;
    sourceDeTirages source;  // a test's, in place of the generator
};

etatHasard& hasard() {
    static etatHasard h;
    return h;
}

std::uint32_t mot() {
    etatHasard& h = hasard();
    ++h.position.mots;
    return static_cast<std::uint32_t>(h.generateur());
}

// The generator's next draw from 0 to n - 1.
std::int32_t tirageDuGenerateur(std::int32_t n) {
    // Lemire's multiply-and-shift (Fast Random Integer Generation in an Interval, 2019): the
    // 32 bits of mt19937, specified to the bit by the standard, times n, keep their high 32
    // bits; the few products whose low half falls under 2^32 mod n are drawn again, so that
    // every value is as likely. Our own arithmetic, not the standard library's distribution,
    // whose mapping differs between libraries: one seed gives one game everywhere.
    const auto etendue = static_cast<std::uint32_t>(n);
    const auto tirer = [etendue] { return static_cast<std::uint64_t>(mot()) * etendue; };
    std::uint64_t produit = tirer();
    if (static_cast<std::uint32_t>(produit) < etendue) {
        const std::uint32_t seuil = (0U - etendue) % etendue;
        while (static_cast<std::uint32_t>(produit) < seuil) {
            produit = tirer();
        }
    }
    return static_cast<std::int32_t>(produit >> 32);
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

void remplacerTirages(sourceDeTirages source) { hasard().source = std::move(source); }

void observerReseeds(std::function<void()> observateur) {
    hasard().observateur = std::move(observateur);
}

void Randomize(typeGraine quand) {
    etatHasard& h = hasard();
    if (quand == typeGraine::nouvellePartie || !h.commencee) {
        reprendreTirages({h.graineFixee.value_or(plateforme().graine()), 0, 0});
    }
    if (quand == typeGraine::memePartie) {
        reprendreTirages({h.position.graine, h.position.reseeds + 1, 0});
    }
    if (h.observateur) {
        h.observateur();
    }
}

std::int32_t Random(std::int32_t n) {
    if (n <= 0) {
        return 0;
    }
    if (hasard().source) {
        return hasard().source(n);
    }
    return tirageDuGenerateur(n);
}

void fixerGraine(std::optional<std::uint32_t> graine) { hasard().graineFixee = graine; }

std::uint32_t graineDuJour() {
    const std::chrono::year_month_day date{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return static_cast<std::uint32_t>(static_cast<int>(date.year())) * 10000U +
           static_cast<unsigned>(date.month()) * 100U + static_cast<unsigned>(date.day());
}

std::string dateUniverselle() {
    const auto maintenant =
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const auto jour = std::chrono::floor<std::chrono::days>(maintenant);
    const std::chrono::year_month_day date{jour};
    const std::chrono::hh_mm_ss heure{maintenant - jour};
    const auto deux = [](std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(static_cast<int>(date.year())) + "-" +
           deux(static_cast<unsigned>(date.month())) + "-" +
           deux(static_cast<unsigned>(date.day())) + " " + deux(heure.hours().count()) + ":" +
           deux(heure.minutes().count()) + ":" + deux(heure.seconds().count());
}

positionTirages positionDesTirages() { return hasard().position; }

std::uint32_t graineDeLaPartie() { return hasard().position.graine; }

// The generator at the start of a reseed: the title's is the seed itself, each later one a
// mix of the seed and its number by seed_seq, whose output the standard fixes to the bit; then
// the words already drawn since.
void reprendreTirages(const positionTirages& position) {
    etatHasard& h = hasard();
    h.position = position;
    h.commencee = true;
    if (position.reseeds == 0) {
        h.generateur.seed(position.graine);
    } else {
        std::seed_seq melange{position.graine, position.reseeds};
        h.generateur.seed(melange);
    }
    h.generateur.discard(position.mots);
}
