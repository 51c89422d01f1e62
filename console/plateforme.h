// The edges of the console that tests swap: where lines come from, where bytes go, how a
// pause sleeps, where random numbers come from and how the program ends on a failure.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string_view>

struct plateformeConsole {
    std::istream* entree = nullptr;                    // the player's lines
    std::function<bool(std::string_view)> envoyer;     // bytes to the console; false on failure
    std::function<void(std::int32_t)> dormir;          // a pause of that many milliseconds
    std::function<std::uint32_t()> graine;             // the seed Randomize takes
    std::function<std::int32_t(std::int32_t)> tirage;  // when set, Random(n) comes from here
    std::function<void(std::string_view)> terminer;    // ends the program with that message
    std::function<std::int32_t()> lignesTerminal;      // the terminal's rows; 0 if unknown
    bool terminal = false;                             // escape sequences, or plain text
};

// The platform in force: the operating system's unless a test installed its own.
plateformeConsole& plateforme();

// Puts a platform in force and starts the console afresh (unknown colours, empty buffer).
void installerPlateforme(plateformeConsole p);

// The program's platform: standard input and output, real sleeps, a clock-mixed seed,
// signal handlers that restore the terminal.
plateformeConsole plateformeSysteme();

// Gives the terminal back as the player had it: any frame ended, default colours, cursor
// shown, then a fresh line under the game's 31 rows.
inline constexpr std::string_view sequenceRestauration =
    "\x1b[?2026l\x1b[0m\x1b[?25h\x1b[31;1H\r\n";
