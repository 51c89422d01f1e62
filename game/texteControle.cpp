// The check line and the numbers of the texts the game keeps.
#include "game/texteControle.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// Each entry is what the register holds once byte i has gone through eight shifts, the polynomial
// folded in whenever a 1 drops out. Entry 0x80 shifts down to 1, drops it on the eighth step and
// ends as 0xEDB88320.
constexpr std::array<std::uint32_t, 256> tableCrc = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
        }
        t[i] = c;
    }
    return t;
}();

std::string hexa(std::uint32_t v) {
    constexpr std::string_view chiffres = "0123456789abcdef";
    std::string h(8, '0');
    for (std::size_t i = 0; i < 8; ++i) {
        // The low four bits go to the last place, so 0x1A gives "0000001a": the width stays at
        // eight digits.
        h[7 - i] = chiffres[(v >> (4U * i)) & 0xFU];
    }
    return h;
}

}  // namespace

std::uint32_t crc32(std::string_view octets, std::uint32_t suite) {
    // The complement here undoes the one at the return, so a result passed back as `suite` resumes
    // the sum: crc32(b, crc32(a)) equals the CRC of a followed by b.
    std::uint32_t c = ~suite;
    for (const char o : octets) {
        c = tableCrc[(c ^ static_cast<unsigned char>(o)) & 0xFFU] ^ (c >> 8U);
    }
    return ~c;
}

std::string ligneControle(std::string_view corps) {
    return std::string(nomControle) + " = " + std::to_string(corps.size()) + " octets, CRC-32 " +
           hexa(crc32(corps)) + "\n";
}

verificationControle verifierControle(std::string_view texte, std::string_view& corps) {
    if (texte.empty() || texte.back() != '\n') {
        return verificationControle::coupe;
    }
    // The search starts before the final newline, to find the end of the line above.
    const std::size_t debutDerniere = texte.rfind('\n', texte.size() - 2);
    if (debutDerniere == std::string_view::npos) {
        return verificationControle::coupe;
    }
    const std::string_view avant = texte.substr(0, debutDerniere + 1);
    const std::string_view derniere = texte.substr(debutDerniere + 1);
    // The expected line is rebuilt and compared whole, so a wrong count, a wrong CRC or another
    // spelling all fail alike. Only the name at its start then tells a mismatch from a cut text.
    if (derniere != ligneControle(avant)) {
        return derniere.starts_with(std::string(nomControle) + " = ")
                   ? verificationControle::controle
                   : verificationControle::coupe;
    }
    corps = avant;
    return verificationControle::bonne;
}

bool nombreEcrit(std::string_view t, std::int64_t& v) {
    // Eleven characters hold "-2147483648". Such a text fits 64 bits, so the conversion cannot
    // overflow and 2147483648 is turned down by the range test at the end.
    if (t.empty() || t.size() > 11) {
        return false;
    }
    const std::string_view chiffres = t.front() == '-' ? t.substr(1) : t;
    // "-", "-0" and "007" are refused: each value has one spelling.
    if (chiffres.empty() || (chiffres.size() > 1 && chiffres.front() == '0') ||
        (chiffres == "0" && t.front() == '-')) {
        return false;
    }
    for (const char c : chiffres) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    return erreur == std::errc{} && fin == t.data() + t.size() &&
           v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
}

bool naturelEcrit(std::string_view t, std::uint64_t max, std::uint64_t& v) {
    // Twenty digits are the longest 64-bit value; from_chars reports those that go beyond it.
    if (t.empty() || t.size() > 20 || (t.size() > 1 && t.front() == '0') ||
        t.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    return erreur == std::errc{} && fin == t.data() + t.size() && v <= max;
}
