// The seven tax rates of the finances screen, and setting one of them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "console/GestionEcran.h"
#include "game/principal.h"
#include "game/reponse.h"

struct taux {
    std::string_view option;
    std::int32_t taxeHab;  // gold per inhabitant per turn
    std::string_view effet;
    std::uint8_t couleurEffet;
    std::string_view ligneOption;
    reponse valide;  // row 27, once the rate is set
};

inline constexpr std::array<taux, 7> lesTaux = {{
    {"1",
     1,
     "+3% de bonheur par tour",
     Green,
     "1 - Passer les taxes à une pièce d'or par habitant par tour",
     {55, "Choix 1 Validé !"}},
    {"2",
     2,
     "+2% de bonheur par tour",
     Green,
     "2 - Passer les taxes à deux pièces d'or par habitant par tour",
     {55, "Choix 2 Validé !"}},
    {"3",
     3,
     "+1% de bonheur par tour",
     Green,
     "3 - Passer les taxes à trois pièces d'or par habitant par tour",
     {55, "Choix 3 Validé !"}},
    {"4",
     4,
     "+0% de bonheur par tour",
     LightGray,
     "4 - Passer les taxes à quatre pièces d'or par habitant par tour",
     {55, "Choix 4 Validé !"}},
    {"5",
     5,
     "-1% de bonheur par tour",
     Red,
     "5 - Passer les taxes à cinq pièces d'or par habitant par tour",
     {55, "Choix 5 Validé !"}},
    {"6",
     6,
     "-2% de bonheur par tour",
     Red,
     "6 - Passer les taxes à six pièces d'or par habitant par tour",
     {55, "Choix 6 Validé !"}},
    {"7",
     7,
     "-3% de bonheur par tour",
     Red,
     "7 - Passer les taxes à sept pièces d'or par habitant par tour",
     {55, "Choix 7 Validé !"}},
}};

// The rate at which the tax neither raises nor lowers happiness.
inline constexpr std::int32_t tauxNeutre = 4;

// The tax of rate `t`, and the happiness it brings each turn: always accepted.
void fixerTaxe(etatPartie& e, const taux& t);
