// The console's basic types, under everything else of it: a position on the screen, the
// colours in the console's numbering, one cell, and what a read is for.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

// One console cell: column x and row y, both counted from 0.
struct coordonnees {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Colours in the console's numbering: bit 0 blue, bit 1 green, bit 2 red, bit 3 bright.
inline constexpr std::uint8_t Black = 0;
inline constexpr std::uint8_t Blue = 1;
inline constexpr std::uint8_t Green = 2;
inline constexpr std::uint8_t Cyan = 3;
inline constexpr std::uint8_t Red = 4;
inline constexpr std::uint8_t Magenta = 5;
inline constexpr std::uint8_t Brown = 6;
inline constexpr std::uint8_t LightGray = 7;
inline constexpr std::uint8_t DarkGray = 8;
inline constexpr std::uint8_t LightBlue = 9;
inline constexpr std::uint8_t LightGreen = 10;
inline constexpr std::uint8_t LightCyan = 11;
inline constexpr std::uint8_t LightRed = 12;
inline constexpr std::uint8_t LightMagenta = 13;
inline constexpr std::uint8_t Yellow = 14;
inline constexpr std::uint8_t White = 15;

// One cell: its glyph as UTF-8 and its attribute in the console's numbering (text colour in
// the low four bits, background in the high four). In what the terminal shows, a cell of
// length 0 is one whose content is not known.
struct celluleEcran {
    std::array<char, 4> octets{' '};
    std::uint8_t longueur = 1;
    std::uint8_t attribut = 0;

    std::string_view glyphe() const { return {octets.data(), longueur}; }
    bool connue() const { return longueur != 0; }
};

inline celluleEcran celluleDe(std::string_view glyphe, std::uint8_t attribut) {
    celluleEcran c;
    c.longueur = static_cast<std::uint8_t>(std::min(glyphe.size(), c.octets.size()));
    std::copy_n(glyphe.begin(), c.longueur, c.octets.begin());
    c.attribut = attribut;
    return c;
}

inline constexpr celluleEcran celluleInconnue{{}, 0, 0};

// A blank shows only its background.
inline celluleEcran celluleBlanche(std::uint8_t attribut) { return celluleDe(" ", attribut); }
inline bool estBlanche(const celluleEcran& c) { return c.glyphe() == " "; }

// What a read is for: a choice, or the wait for Enter after a message, its line ignored.
enum class typeLecture : std::uint8_t { choix, entree };
