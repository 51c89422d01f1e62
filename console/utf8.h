// UTF-8, the console's one encoding: where a character ends, which one it is, and whether a
// terminal surely shows it in one cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Bytes of the UTF-8 character that starts with this byte, told by that byte alone: a text of
// the game's own is never cut in two.
inline std::size_t longueurCaractere(unsigned char premier) {
    if (premier >= 0xF0) {
        return 4;
    }
    if (premier >= 0xE0) {
        return 3;
    }
    if (premier >= 0xC0) {
        return 2;
    }
    return 1;
}

// Whether the byte continues a character that a byte before it began.
inline bool octetDeSuite(unsigned char octet) { return (octet & 0xC0) == 0x80; }

// The first character of a text of the game's own (not empty), as its first byte tells.
inline std::string_view premierCaractere(std::string_view texte) {
    return texte.substr(0, longueurCaractere(static_cast<unsigned char>(texte.front())));
}

// Characters of a UTF-8 text: every glyph and letter of the game takes one cell.
inline std::size_t nombreCaracteres(std::string_view texte) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texte.size(); ++n) {
        i += longueurCaractere(static_cast<unsigned char>(texte[i]));
    }
    return n;
}

// One character read strictly at the front of a text that may come from anywhere.
struct caractereUtf8 {
    std::size_t octets = 0;   // its bytes; 0 when the text ends before the character does
    std::int32_t point = -1;  // its code point; -1 for a byte that starts none (1 byte then)
};

// Bytes a character that starts with this byte takes, 0 when no character starts with it.
std::size_t octetsAttendus(unsigned char premier);

// The character at the front of `texte` (not empty). Overlong forms, surrogates and points
// beyond U+10FFFF are no characters; a byte that breaks a character ends it there.
caractereUtf8 lireCaractere(std::string_view texte);

// Whether every terminal shows the code point in exactly one cell: letters, digits, signs
// and frames of the scripts the game's players write, assigned long ago. Wide, zero-width,
// combining, emoji, private and unassigned points are not.
bool uneCelluleSure(std::int32_t point);
