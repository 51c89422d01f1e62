// The eight buildings by name, in the order of the buildings screen: the value of
// bConstruction while one is built, which the capital's panel names as well.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 8> nomsBatiments = {
    "Ferme", "Mine", "Carrière", "Caserne", "Etable", "Marche", "Parc", "Bibliothèque"};
