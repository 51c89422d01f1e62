// The five breeds of the choice: the option, the civilisation and its capital, and what the
// player remembers once chosen.
#pragma once

#include <array>
#include <string_view>

struct race {
    std::string_view option;
    std::string_view civil;
    std::string_view ville;
    std::string_view message;
};

inline constexpr std::array<race, 5> races = {{
    {"1", "Donskoi", "Donskoier",
     "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Donskois !"},
    {"2", "Toyger", "Toygerin",
     "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Toygers !"},
    {"3", "Main Coon", "MainCooner",
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Main Coons"},
    {"4", "Munchkin", "Munchkinois",
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Munchkins"},
    {"5", "Bengal", "Bengalois",
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Bangals"},
}};

// Under the memory, at (0, 29), before the wait.
inline constexpr std::string_view taperEntree = "Taper entrer pour continuer";
