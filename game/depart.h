// What a new game starts with, where the help tells it too.
#pragma once

#include <cstdint>

inline constexpr std::int32_t orDeDepart = 100;
inline constexpr std::int32_t bonheurDeDepart = 100;
inline constexpr std::int32_t scienceDeDepart = 10;
inline constexpr std::int32_t travailDeDepart = 6;
// The food cap until the first end of turn sets the farm's.
inline constexpr std::int32_t vivresMaxDeDepart = 10;
// Recruitments of the first turn, before any barracks.
inline constexpr std::int32_t recruesDeDepart = 2;
// Each of wood, stone and coal: the least, plus a draw of Random(stockTirage).
inline constexpr std::int32_t stockDeDepart = 20;
inline constexpr std::int32_t stockTirage = 40;
// The tax rate of a new game.
inline constexpr std::int32_t tauxDeDepart = 1;
// The gold prices of the three kinds of troops.
inline constexpr std::int32_t prixSoldatDeDepart = 10;
inline constexpr std::int32_t prixCanonDeDepart = 50;
inline constexpr std::int32_t prixCavalerieDeDepart = 100;
