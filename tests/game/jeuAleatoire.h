// Whole games on a bare console, for the random play and the fuzzer: the bench that plays
// each screen and checks the game after it (jeuAleatoireBanc.h), the game's answers
// (jeuAleatoireReponses.h) and the fields of the state with the screens that may change them
// (jeuAleatoireChamps.h).
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "jeuAleatoireBanc.h"
#include "jeuAleatoireChamps.h"
#include "jeuAleatoireReponses.h"

namespace jeuAleatoire {

// A mix of 64 bits, for seeds.
inline std::uint64_t melange(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Plays the bytes as typed lines, split after each LF, from the title screen until they run
// out or `lignesMax` lines were played; "2" on the title starts again rather than ending. The
// seed of each reseed is fixed, so the same bytes always play the same games.
Bilan jouerOctets(std::string_view octets, std::vector<std::string>* violations = nullptr,
                  Banc::terminal t = Banc::terminal::avec,
                  std::uint64_t lignesMax = std::numeric_limits<std::uint64_t>::max());

}  // namespace jeuAleatoire
