// The three researches: the option that starts each, the value of qRecherche while it runs,
// its level in the state and what each completed level brings; and the start of one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/principal.h"
#include "game/reponse.h"

inline constexpr std::int32_t niveauMaxRecherche = 5;

// Starting the level after `niveau` costs one science point more than that level, and takes
// ten turns for each point.
inline constexpr std::int32_t toursParPointDeScience = 10;
constexpr std::int64_t prixRecherche(std::int32_t niveau) { return std::int64_t{niveau} + 1; }
constexpr std::int64_t dureeRecherche(std::int32_t niveau) {
    return toursParPointDeScience * prixRecherche(niveau);
}

// Happiness a turn of each level of the research that brings more of it.
inline constexpr std::int32_t bonheurParNiveauDeRecherche = 1;

// What each level of the sales takes off the three prices.
inline constexpr std::int32_t baissePrixSoldat = 1;
inline constexpr std::int32_t baissePrixCanon = 5;
inline constexpr std::int32_t baissePrixCavalerie = 10;

void effetSoldes(etatPartie& e);
void effetRessources(etatPartie& e);
void effetBonheur(etatPartie& e);

struct recherche {
    std::string_view option;
    std::string_view nom;  // the value of qRecherche while it runs
    std::int32_t etatPartie::*niveau;
    std::int32_t colonneMaximum;  // where "already at the maximum" is written
    void (*effet)(etatPartie&);   // what a completed level brings
};

inline constexpr std::array<recherche, 3> recherches = {{
    {"1", "Soldes", &etatPartie::solde, 40, effetSoldes},
    {"2", "Des ressources en +", &etatPartie::ressourcesBonus, 35, effetRessources},
    {"3", "+ de bonheur", &etatPartie::bonheurBonus, 40, effetBonheur},
}};

// What a completed level of the named research brings; nothing for any other name.
void appliquerRecherche(etatPartie& e, std::string_view nom);

enum class refusRecherche : std::uint8_t { enCours, auMaximum, pasAssezDePoints };

// Row 27 of the research screen, in the order of refusRecherche. The maximum is written at
// the research's own column.
inline constexpr std::array<reponse, 3> refusRecherches = {{
    {45, "Une recherche est en cours !"},
    {0, "Vous avez améliorer cette recherche au maximum"},
    {35, "Vous n'avez pas assez de points de science pour réaliser cette amélioration"},
}};
inline constexpr reponse rechercheLancee{45, "Recherche lancée !"};

constexpr reponse reponseRefus(refusRecherche r, const recherche& rech) {
    reponse rep = refusRecherches[static_cast<std::size_t>(r)];
    if (r == refusRecherche::auMaximum) {
        rep.colonne = rech.colonneMaximum;
    }
    return rep;
}

// The main menu's answer to "3" while the capital has no library (row 26).
inline constexpr reponse sansBibliotheque{
    25, "Vous devez construire la bibliothèque pour accéder aux recherches !"};

// The first refusal that applies; when none does, the points are paid and the research runs
// for ten turns per level.
std::optional<refusRecherche> lancerRecherche(etatPartie& e, const recherche& r);
