/*
 * Gives the members of the game's state a name and an order, so that code can go through them in
 * loops. Two tables pair a name with a pointer to member, one for the integers and one for the
 * strings, and peutChanger judges fields by those same names. Two more tables hold the building
 * and research levels, where an entry's position is its option's digit minus one.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/principal.h"

namespace jeuAleatoire {

// The fields of the state, by name, for the check of what a screen may change.
struct champEntier {
    // Must be spelled as in the lists of peutChanger, which compares names as text.
    std::string_view nom;
    // Tied to no particular state: the same entry, applied with .*, reads the state before a
    // screen and the state after it.
    std::int32_t etatPartie::*champ;
};
// Kept apart from the integers because a pointer to member carries the type of the member it
// points to.
struct champTexte {
    std::string_view nom;
    std::string etatPartie::*champ;
};

// The size has to follow the list: with a larger number the last entries would have an empty name
// and a null pointer to member, and with a smaller one the table would not compile.
inline constexpr std::array<champEntier, 47> champsEntiers = {{
    {"tour", &etatPartie::tour},
    {"pop", &etatPartie::pop},
    {"niv", &etatPartie::niv},
    {"orDispo", &etatPartie::orDispo},
    {"orPT", &etatPartie::orPT},
    {"food", &etatPartie::food},
    {"foodMax", &etatPartie::foodMax},
    {"foodPT", &etatPartie::foodPT},
    {"croissance", &etatPartie::croissance},
    {"croissanceOK", &etatPartie::croissanceOK},
    {"nivConstructions", &etatPartie::nivConstructions},
    {"work", &etatPartie::work},
    {"workMax", &etatPartie::workMax},
    {"workPT", &etatPartie::workPT},
    {"workPT_carriere", &etatPartie::workPT_carriere},
    {"workPT_mine", &etatPartie::workPT_mine},
    {"workPT_bonheur", &etatPartie::workPT_bonheur},
    {"nbSoldats", &etatPartie::nbSoldats},
    {"nbCanons", &etatPartie::nbCanons},
    {"nbCavalerie", &etatPartie::nbCavalerie},
    {"prixSoldat", &etatPartie::prixSoldat},
    {"prixCanon", &etatPartie::prixCanon},
    {"prixCavalerie", &etatPartie::prixCavalerie},
    {"ptsRecrut", &etatPartie::ptsRecrut},
    {"troupesPT", &etatPartie::troupesPT},
    {"attack", &etatPartie::attack},
    {"ptsScience", &etatPartie::ptsScience},
    {"ferme", &etatPartie::ferme},
    {"mine", &etatPartie::mine},
    {"carriere", &etatPartie::carriere},
    {"caserne", &etatPartie::caserne},
    {"etable", &etatPartie::etable},
    {"marche", &etatPartie::marche},
    {"parc", &etatPartie::parc},
    {"bibliotheque", &etatPartie::bibliotheque},
    {"bonheur", &etatPartie::bonheur},
    {"solde", &etatPartie::solde},
    {"ressourcesBonus", &etatPartie::ressourcesBonus},
    {"bonheurBonus", &etatPartie::bonheurBonus},
    {"bonheurSupp", &etatPartie::bonheurSupp},
    {"tourAvantFinRecherche", &etatPartie::tourAvantFinRecherche},
    {"charbon", &etatPartie::charbon},
    {"bois", &etatPartie::bois},
    {"pierre", &etatPartie::pierre},
    {"taxeHab", &etatPartie::taxeHab},
    {"taxePT", &etatPartie::taxePT},
    {"bonheurTaxe", &etatPartie::bonheurTaxe},
}};

// cause is in none of the lists of peutChanger, so only a new game or an end of turn may change
// it.
inline constexpr std::array<champTexte, 7> champsTextes = {{
    {"menu", &etatPartie::menu},
    {"civil", &etatPartie::civil},
    {"ville", &etatPartie::ville},
    {"qConstruction", &etatPartie::qConstruction},
    {"bConstruction", &etatPartie::bConstruction},
    {"qRecherche", &etatPartie::qRecherche},
    {"cause", &etatPartie::cause},
}};

// The eight building levels, in the order of the buildings screen's options, with the name
// a construction keeps in bConstruction.
inline constexpr std::array<std::pair<std::int32_t etatPartie::*, std::string_view>, 8> niveaux = {{
    {&etatPartie::ferme, "Ferme"},
    {&etatPartie::mine, "Mine"},
    {&etatPartie::carriere, "Carrière"},
    {&etatPartie::caserne, "Caserne"},
    {&etatPartie::etable, "Etable"},
    {&etatPartie::marche, "Marche"},
    {&etatPartie::parc, "Parc"},
    {&etatPartie::bibliotheque, "Bibliothèque"},
}};

// The three researches, in the order of the research screen's options.
inline constexpr std::array<std::pair<std::int32_t etatPartie::*, std::string_view>, 3> recherches =
    {{
        {&etatPartie::solde, "Soldes"},
        {&etatPartie::ressourcesBonus, "Des ressources en +"},
        {&etatPartie::bonheurBonus, "+ de bonheur"},
    }};

// The player compares qConstruction with this whole text to know that nothing is being built, so
// it must match the game's text byte for byte.
inline constexpr std::string_view libre = "Pas de construction en cours";
// Ends with a space, so that a name can follow it directly.
inline constexpr std::string_view enConstruction = "Construction : ";
// Plays the same part for qRecherche: any other value means that a research is under way.
inline constexpr std::string_view sansRecherche = "Pas de recherche en cours";

// Whether the screen, after that choice, may change the field.
bool peutChanger(indiceMenu ecran, const std::string& choix, std::string_view champ);

}  // namespace jeuAleatoire
