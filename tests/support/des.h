// The dice of a test: Random answered by a rule of the test's own for as long as they live,
// then by the game's generator again.
#pragma once

#include <cstdint>
#include <utility>

#include "console/tirages.h"

class Des {
public:
    explicit Des(sourceDeTirages regle) { remplacerTirages(std::move(regle)); }
    ~Des() { remplacerTirages({}); }
    Des(const Des&) = delete;
    Des& operator=(const Des&) = delete;
};

// The least or the most of each draw.
inline std::int32_t auMoins(std::int32_t) { return 0; }
inline std::int32_t auPlus(std::int32_t n) { return n - 1; }
// Every draw at its highest, or else at its lowest.
inline sourceDeTirages auBout(bool haut) { return haut ? auPlus : auMoins; }
