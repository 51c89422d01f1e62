// The three researches: the option that starts each, the value of qRecherche while it
// runs, and its level in the state.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/principal.h"

struct recherche {
    std::string_view option;
    std::string_view nom;  // the value of qRecherche while it runs
    std::int32_t etatPartie::*niveau;
    std::int32_t colonneMaximum;  // where "already at the maximum" is written
};

inline constexpr std::array<recherche, 3> recherches = {{
    {"1", "Soldes", &etatPartie::solde, 40},
    {"2", "Des ressources en +", &etatPartie::ressourcesBonus, 35},
    {"3", "+ de bonheur", &etatPartie::bonheurBonus, 40},
}};

inline constexpr std::int32_t niveauMaxRecherche = 5;

// What a completed level of the named research brings.
void appliquerRecherche(etatPartie& e, std::string_view nom);
