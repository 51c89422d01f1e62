// Reading UTF-8 and the code points a terminal surely shows in one cell.
#include "console/utf8.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

std::size_t octetsAttendus(unsigned char premier) {
    if (premier < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 start only overlong forms, 0xF5 and above only points past U+10FFFF.
    return premier >= 0xC2 && premier <= 0xF4 ? longueurCaractere(premier) : 0;
}

caractereUtf8 lireCaractere(std::string_view texte) {
    const auto c = static_cast<unsigned char>(texte.front());
    const std::size_t n = octetsAttendus(c);
    if (n == 0) {
        return {1, -1};
    }
    if (n == 1) {
        return {1, c};
    }
    auto point = static_cast<std::int32_t>(c & (0x7F >> n));
    for (std::size_t i = 1; i < n; ++i) {
        if (i >= texte.size()) {
            return {0, -1};
        }
        const auto suite = static_cast<unsigned char>(texte[i]);
        if (!octetDeSuite(suite)) {
            return {1, -1};
        }
        point = (point << 6) | (suite & 0x3F);
    }
    const bool tropCourt = (n == 3 && point < 0x800) || (n == 4 && point < 0x10000);
    if (tropCourt || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        return {1, -1};
    }
    return {n, point};
}

namespace {

struct plage {
    std::int32_t de;
    std::int32_t a;
};

// Ranges every terminal draws one cell wide, in order: ASCII, Latin-1, Latin Extended-A and B,
// IPA, Greek, Cyrillic, Latin Extended Additional, the dashes, quotes, bullets, ellipsis, per
// mille, primes and guillemets, superscripts and subscripts, currency signs (the euro among
// them), the four arrows, mathematical operators, box drawing, blocks and shades, Latin
// ligatures. Only points assigned since the first versions of Unicode, with no emoji form and
// no East Asian width of their own; the soft hyphen, which some terminals draw in no cell, is
// left out.
constexpr std::array<plage, 21> uneCellule{{
    {0x0020, 0x007E}, {0x00A0, 0x00AC}, {0x00AE, 0x02AF}, {0x0384, 0x038A}, {0x038C, 0x038C},
    {0x038E, 0x03A1}, {0x03A3, 0x03CE}, {0x0400, 0x045F}, {0x0490, 0x04C4}, {0x1E00, 0x1E9B},
    {0x1EA0, 0x1EF9}, {0x2010, 0x2027}, {0x2030, 0x203B}, {0x203D, 0x2046}, {0x2070, 0x2070},
    {0x2074, 0x208E}, {0x20A0, 0x20B1}, {0x2190, 0x2193}, {0x2200, 0x22FF}, {0x2500, 0x259F},
    {0xFB00, 0xFB06},
}};

}  // namespace

bool uneCelluleSure(std::int32_t point) {
    return std::any_of(uneCellule.begin(), uneCellule.end(),
                       [point](const plage& p) { return point >= p.de && point <= p.a; });
}
