// What a game leaves once it ends: who played it, how far its capital grew, how it ended, and
// its figures turn by turn. The chronicle of the game is written from it, and the records rank
// the games by it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The capital's figures at the end of one turn.
struct pointDuBilan {
    std::int32_t tour = 0;
    std::int32_t pop = 0;
    std::int32_t orDispo = 0;
    std::int32_t bonheur = 0;
};

struct bilanPartie {
    std::string civil;  // the breed
    std::string ville;  // the capital
    std::uint32_t graine = 0;
    std::int32_t premierTour = 0;
    std::int32_t dernierTour = 0;
    // The cause of the defeat as the end of turn gives it; empty for a game given up.
    std::string fin;
    // The measure of a game: the largest population its capital reached.
    std::int32_t popAtteinte = 0;
    std::string date;                 // its end, in UTC: "AAAA-MM-JJ HH:MM"
    std::vector<pointDuBilan> tours;  // one point a turn, in order
};
