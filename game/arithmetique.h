// The game counts on 32 bits. Sums that grow turn after turn are taken on 64 bits and held
// at the ends of the 32-bit range, so that no figure ever wraps around.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline std::int32_t borne(std::int64_t valeur) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(valeur, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
}
