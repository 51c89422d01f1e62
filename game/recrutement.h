// The military orders: recruiting a unit of one of the three kinds, and ordering an attack on
// a barbarian camp. Each says what happened: a refusal, or the change it made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/principal.h"
#include "game/reponse.h"

enum class refusRecrutement : std::uint8_t {
    sansCaserne,
    sansMine,
    sansCaserneNiveau2,
    plusDeRecrues,
    pasAssezDOr,
    pasAssezDePoints,
};

// Row 26 of the military screen, in the order of refusRecrutement.
inline constexpr std::array<reponse, 6> refusRecrutements = {{
    {50, "Vous n'avez pas de Caserne !"},
    {50, "Vous n'avez pas de Mine !"},
    {45, "Vous n'avez pas de Caserne au niveau 2 !"},
    {45, "Vous ne pouvez plus recruter pendant ce tour !"},
    {45, "Vous n'avez pas assez d'or pour recruter !"},
    {45, "Vous n'avez pas assez de points de recrutement !"},
}};

inline const reponse& reponseRefus(refusRecrutement r) {
    return refusRecrutements[static_cast<std::size_t>(r)];
}

// A recruit's food is four times its recruitment points.
inline constexpr std::int32_t vivresParPoint = 4;

struct troupe {
    std::string_view option;
    std::int32_t etatPartie::*nombre;
    std::int32_t etatPartie::*prix;
    std::int32_t points;
    std::int32_t etatPartie::*batiment;  // the building it needs, at `niveauRequis` at least
    std::int32_t niveauRequis;
    refusRecrutement sansBatiment;
    reponse recrue;  // the confirmation, up to the price
};

inline constexpr std::array<troupe, 3> troupes = {{
    {"1",
     &etatPartie::nbSoldats,
     &etatPartie::prixSoldat,
     1,
     &etatPartie::caserne,
     1,
     refusRecrutement::sansCaserne,
     {25, "Vous avez recruté un chat combattant contre 1pt de recrutement et "}},
    {"2",
     &etatPartie::nbCanons,
     &etatPartie::prixCanon,
     2,
     &etatPartie::mine,
     1,
     refusRecrutement::sansMine,
     {20, "Vous avez recruté un lance croquette contre 2pt de recrutement et "}},
    {"3",
     &etatPartie::nbCavalerie,
     &etatPartie::prixCavalerie,
     3,
     &etatPartie::caserne,
     2,
     refusRecrutement::sansCaserneNiveau2,
     {20, "Vous avez recruté un chavalier contre 3pt de recrutement et "}},
}};
// What the confirmation says after the price.
inline constexpr std::string_view finRecrue = " pièces d'or !";

// The building first, then the four means together, then exactly one reason. Accepted, the
// unit joins the army and its points, food, recruitment and price are spent.
std::optional<refusRecrutement> recruter(etatPartie& e, const troupe& t);

// The two camps, as the combat screen receives their size.
inline constexpr std::int32_t petitCamp = 1;
inline constexpr std::int32_t grandCamp = 2;

struct camp {
    std::string_view option;
    std::int32_t taille;
    reponse preparation;  // row 26, once the attack is ordered
};

inline constexpr std::array<camp, 2> camps = {{
    {"4", petitCamp, {40, "Préparation de l'attaque d'un petit camps"}},
    {"5", grandCamp, {45, "Préparation de l'attaque d'un grand camps"}},
}};

enum class refusAttaque : std::uint8_t { sansTroupes };

inline constexpr std::array<reponse, 1> refusAttaques = {{
    {35, "Attaque impossible sans chat combattant, lances croquettes ou chavaleries..."},
}};

inline const reponse& reponseRefus(refusAttaque r) {
    return refusAttaques[static_cast<std::size_t>(r)];
}

// Refused with no unit at all; otherwise the attack on camp `c` is ordered (it costs
// nothing and leaves the turn's recruits alone).
std::optional<refusAttaque> ordonnerAttaque(etatPartie& e, const camp& c);
