#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/principal.h"

namespace jeuAleatoire {

// The game's answers: where each stands, on which screen, after which options. A text that
// goes on with a number is given up to the number.
struct reponse {
    indiceMenu ecran;
    std::int32_t x;
    std::int32_t y;
    std::string_view texte;
    std::string_view options;  // the choices that can show it
};

inline constexpr std::array<reponse, 48> reponses = {{
    {menuPrincipal, 25, 26, "Vous devez construire la bibliothèque pour accéder aux recherches !",
     "3"},
    {menuPrincipal, 35, 25, "    Motif de la défaite : votre civilisation s'est endettée !", "9"},
    {menuPrincipal, 35, 25, "    Motif de la défaite : tous vos travailleurs sont partis !", "9"},
    {menuPrincipal, 35, 25,
     "    Motif de la défaite : votre civilisation est morte de dépression !", "9"},
    {menuGestionCapitale, 40, 26, "Cette construction a déjà atteint le niveau maximum !",
     "12345678"},
    {menuGestionCapitale, 45, 26, "Une construction est déjà en cours !", "12345678"},
    {menuGestionCapitale, 45, 26, "Votre niveau est trop faible !", "12345678"},
    {menuGestionCapitale, 40, 26,
     "Augmentez votre niveau de ferme pour pouvoir construire l'étable !", "5"},
    {menuGestionCapitale, 45, 26, "Vous n'avez pas assez de ressources", "12345678"},
    {menuGestionCapitale, 35, 26,
     "Vous devez améliorer la recherche 'Plus de ressources ' pour améliorer la ferme au niveau 3",
     "1"},
    {menuGestionCapitale, 50, 26, "Construction lancée !", "12345678"},
    {menuGestionMilitaire, 50, 26, "Vous n'avez pas de Caserne !", "1"},
    {menuGestionMilitaire, 50, 26, "Vous n'avez pas de Mine !", "2"},
    {menuGestionMilitaire, 45, 26, "Vous n'avez pas de Caserne au niveau 2 !", "3"},
    {menuGestionMilitaire, 25, 26,
     "Vous avez recruté un chat combattant contre 1pt de recrutement et ", "1"},
    {menuGestionMilitaire, 20, 26,
     "Vous avez recruté un lance croquette contre 2pt de recrutement et ", "2"},
    {menuGestionMilitaire, 20, 26, "Vous avez recruté un chavalier contre 3pt de recrutement et ",
     "3"},
    {menuGestionMilitaire, 45, 26, "Vous ne pouvez plus recruter pendant ce tour !", "123"},
    {menuGestionMilitaire, 45, 26, "Vous n'avez pas assez d'or pour recruter !", "123"},
    {menuGestionMilitaire, 45, 26, "Vous n'avez pas assez de points de recrutement !", "123"},
    {menuGestionMilitaire, 40, 26, "Préparation de l'attaque d'un petit camps", "4"},
    {menuGestionMilitaire, 45, 26, "Préparation de l'attaque d'un grand camps", "5"},
    {menuGestionMilitaire, 35, 26,
     "Attaque impossible sans chat combattant, lances croquettes ou chavaleries...", "45"},
    {menuCombat, 50, 24, "Chance de victoire : ", "1"},
    {menuCombat, 45, 26, "Vous avez vaincus l'armée adverse !", "1"},
    {menuCombat, 0, 28, "Vous gagnez ", "1"},
    {menuCombat, 45, 26, "L'armée adverse vous a décimé !", "1"},
    {menuCombat, 0, 28, "L'armée adverse vous dérobe ", "1"},
    {menuCombat, 45, 26, "Vous partez discrètement...", "2"},
    {menuCombat, 0, 28, "Un Ninchat ennemi s'est infiltré parmis vos troupes et vous dérobe ", "2"},
    {menuSelection, 17, 13,
     "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Donskois !", "1"},
    {menuSelection, 17, 13,
     "La mémoire vous revient ! Vous êtes le dirigeant de la civilisation des Toygers !", "2"},
    {menuSelection, 17, 13,
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Main Coons", "3"},
    {menuSelection, 17, 13,
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Munchkins", "4"},
    {menuSelection, 17, 13,
     "La mémoire vous revient... vous êtes le dirigeant de la civilisation des Bangals", "5"},
    {menuSelection, 0, 29, "Taper entrer pour continuer", "12345"},
    {menuRecherches, 45, 27, "Une recherche est en cours !", "123"},
    {menuRecherches, 40, 27, "Vous avez améliorer cette recherche au maximum", "13"},
    {menuRecherches, 35, 27, "Vous avez améliorer cette recherche au maximum", "2"},
    {menuRecherches, 35, 27,
     "Vous n'avez pas assez de points de science pour réaliser cette amélioration", "123"},
    {menuRecherches, 45, 27, "Recherche lancée !", "123"},
    {menuFinances, 55, 27, "Choix 1 Validé !", "1"},
    {menuFinances, 55, 27, "Choix 2 Validé !", "2"},
    {menuFinances, 55, 27, "Choix 3 Validé !", "3"},
    {menuFinances, 55, 27, "Choix 4 Validé !", "4"},
    {menuFinances, 55, 27, "Choix 5 Validé !", "5"},
    {menuFinances, 55, 27, "Choix 6 Validé !", "6"},
    {menuFinances, 55, 27, "Choix 7 Validé !", "7"},
}};

// Indices of a few answers the checks look for.
inline constexpr std::size_t reponseDette = 1;
inline constexpr std::size_t reponseTravailleurs = 2;
inline constexpr std::size_t reponseDepression = 3;
inline constexpr std::size_t reponseConstructionLancee = 10;
inline constexpr std::size_t reponseRechercheLancee = 40;

}  // namespace jeuAleatoire
