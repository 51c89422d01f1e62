/*
 * Decides, from a screen, the choice made on it and a field's name, whether that field may change.
 * The two choices that touch much of the state, a new game and an end of turn, list what must
 * stay, while the other screens list what may move. A name left out of a list is therefore allowed
 * in the first two cases and forbidden in the others.
 */
#include "jeuAleatoireChamps.h"

#include <algorithm>
#include <initializer_list>

namespace jeuAleatoire {

namespace {

bool parmi(std::string_view nom, std::initializer_list<std::string_view> noms) {
    return std::find(noms.begin(), noms.end(), nom) != noms.end();
}

}  // namespace

bool peutChanger(indiceMenu ecran, const std::string& choix, std::string_view champ) {
    switch (ecran) {
        case menuInitial:
            if (choix == "1") {  // a new game leaves these to the screens that own them
                return !parmi(champ, {"civil", "ville", "orPT", "bConstruction", "workPT_carriere",
                                      "workPT_mine", "workPT_bonheur", "tourAvantFinRecherche"});
            }
            // Any other line on the title, such as "2" or noise, may change no field, not even
            // menu.
            return false;
        case menuPrincipal:
            if (choix == "9") {  // the end of turn touches neither the army nor the taxes
                return !parmi(champ, {"civil", "ville", "attack", "taxeHab", "bonheurTaxe",
                                      "nbSoldats", "nbCanons", "nbCavalerie", "bConstruction"});
            }
            // Every other choice of the main menu may at most lead to another screen, through
            // menu.
            return champ == "menu";
        case menuGestionCapitale:
            return parmi(champ,
                         {"menu", "qConstruction", "bConstruction", "bois", "pierre", "charbon"});
        case menuGestionMilitaire:
            return parmi(champ, {"menu", "nbSoldats", "nbCanons", "nbCavalerie", "ptsRecrut",
                                 "food", "troupesPT", "orDispo", "attack"});
        case menuCombat: return parmi(champ, {"menu", "attack", "orDispo"});
        case menuSelection: return parmi(champ, {"menu", "civil", "ville"});
        case menuRecherches:
            return parmi(champ, {"menu", "ptsScience", "qRecherche", "tourAvantFinRecherche"});
        case menuFinances: return parmi(champ, {"menu", "taxeHab", "bonheurTaxe"});
    }
    return false;
}

}  // namespace jeuAleatoire
