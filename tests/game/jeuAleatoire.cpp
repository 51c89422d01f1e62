/*
 * Feeds a byte string to a bench one line at a time and plays screen after screen until the bytes,
 * the line budget or the first screen with violations ends the run, then hands back the counts.
 */
#include "jeuAleatoire.h"

#include <cstddef>
#include <optional>

namespace jeuAleatoire {

Bilan jouerOctets(std::string_view octets, std::vector<std::string>* violations, Banc::terminal t,
                  std::uint64_t lignesMax) {
    std::size_t position = 0;
    Banc banc(
        [&](const Banc& b) -> std::optional<std::string> {
            if (position >= octets.size() || b.bilan.lignes >= lignesMax) {
                return std::nullopt;
            }
            const std::size_t fin = octets.find('\n', position);
            // A last piece with no LF is taken whole: "ab\nc" gives "ab\n", then "c".
            const std::size_t n =
                (fin == std::string_view::npos ? octets.size() : fin + 1) - position;
            std::string ligne(octets.substr(position, n));
            position += n;
            return ligne;
        },
        [](std::uint64_t k) { return static_cast<std::uint32_t>(melange(k)); }, t);
    while (banc.violations.empty() && banc.jouerEcran()) {
        banc.etat.jouer = true;
    }
    if (violations != nullptr) {
        *violations = banc.violations;
    }
    return banc.bilan;
}

}  // namespace jeuAleatoire
