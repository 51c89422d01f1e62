// The texts the game keeps on the disk and reads back (the kept game, the records): a last line
// that checks every byte before it, and numbers written one way only, read back strictly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The CRC-32 of zip and PNG (reflected, polynomial 0xEDB88320).
std::uint32_t crc32(std::string_view octets, std::uint32_t suite = 0);

inline constexpr std::string_view nomControle = "contrôle";

// The last line for the text before it: "contrôle = N octets, CRC-32 xxxxxxxx".
std::string ligneControle(std::string_view corps);

// What the last line says of a text.
enum class verificationControle : std::uint8_t {
    bonne,
    coupe,     // no last line, or a line without its end
    controle,  // a last line that does not match what is before it
};
// The text checked by its last line; `corps` is then all before it, that line's end included.
verificationControle verifierControle(std::string_view texte, std::string_view& corps);

// A decimal number as the game writes it: an optional minus, no leading zero, 32 bits.
bool nombreEcrit(std::string_view t, std::int64_t& v);
// A whole number as the game writes it: digits, no leading zero, at most `max`.
bool naturelEcrit(std::string_view t, std::uint64_t max, std::uint64_t& v);
