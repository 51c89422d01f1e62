// The military screen: the troops, the means of recruiting, recruits and attack orders.
#include <array>
#include <string_view>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/principal.h"

namespace {

struct troupe {
    std::string_view option;
    std::int32_t etatPartie::*nombre;
    std::int32_t etatPartie::*prix;
    std::int32_t points;  // food is four times the points
    std::int32_t etatPartie::*batiment;
    std::int32_t niveauRequis;
    std::int32_t colonneRefus;  // where the missing building is named
    std::string_view refusBatiment;
    std::int32_t colonneRecrue;
    std::string_view recrue;  // the confirmation, before the price
};

constexpr std::array<troupe, 3> troupes = {{
    {"1", &etatPartie::nbSoldats, &etatPartie::prixSoldat, 1, &etatPartie::caserne, 1, 50,
     "Vous n'avez pas de Caserne !", 25,
     "Vous avez recruté un chat combattant contre 1pt de recrutement et "},
    {"2", &etatPartie::nbCanons, &etatPartie::prixCanon, 2, &etatPartie::mine, 1, 50,
     "Vous n'avez pas de Mine !", 20,
     "Vous avez recruté un lance croquette contre 2pt de recrutement et "},
    {"3", &etatPartie::nbCavalerie, &etatPartie::prixCavalerie, 3, &etatPartie::caserne, 2, 45,
     "Vous n'avez pas de Caserne au niveau 2 !", 20,
     "Vous avez recruté un chavalier contre 3pt de recrutement et "},
}};

std::string n(std::int32_t valeur) { return std::to_string(valeur); }

void dessiner(const etatPartie& e) {
    effacerEcran();
    afficherEnTete(e.civil, e.tour);
    texteA(40, 3, "     Ecran de gestion militaire");
    texteA(40, 4, "_____________________________________");
    texteA(1, 6, " Listes des troupes diponibles :");
    texteA(0, 7, "_________________________________");
    texteA(4, 10,
           "- Chats combattants disponibles (nécessite 1pt de recrutement et " + n(e.prixSoldat) +
               " pièces d'or) : " + n(e.nbSoldats));
    texteA(4, 11,
           "- Lances Croquettes disponibles  (nécessite 2pts et " + n(e.prixCanon) +
               " pièces d'or) : " + n(e.nbCanons));
    texteA(4, 12,
           "- Chavaliers disponibles (nécessite 3pts et " + n(e.prixCavalerie) +
               " pièces d'or) : " + n(e.nbCavalerie));
    texteA(2, 14, "Nombres de points de recrutements : " + n(e.ptsRecrut) + " (1pt <=> 4food)");
    texteA(2, 15, "Nombres recrutements disponible pour ce tour : " + n(e.troupesPT));
    texteA(2, 16, "Quantité d'or disponible : " + n(e.orDispo));
    texteA(2, 18, "1 - Recruter un chat combattant");
    texteA(2, 19, "2 - Recruter un lance croquette");
    texteA(2, 20, "3 - Recruter un chavalier");
    texteA(2, 22, "4 - Attaquer un petit camps barbare");
    texteA(2, 23, "5 - Attaquer un grand camps barbare");
    texteA(2, 24, "0 - Retour au menu principal");
}

// The building first, then the four means together, then exactly one reason.
void recruter(etatPartie& e, const troupe& t) {
    const std::int32_t prix = e.*(t.prix);
    const std::int32_t vivres = 4 * t.points;
    if (e.*(t.batiment) < t.niveauRequis) {
        messageA(t.colonneRefus, 26, t.refusBatiment);
    } else if (e.ptsRecrut >= t.points && e.food >= vivres && e.troupesPT > 0 &&
               e.orDispo >= prix) {
        deplacerCurseurXY(t.colonneRecrue, 26);
        ecrire(std::string(t.recrue) + n(prix) + " pièces d'or !");
        e.*(t.nombre) += 1;
        e.ptsRecrut -= t.points;
        e.food -= vivres;
        e.troupesPT -= 1;
        e.orDispo -= prix;
        attendreEntree();
    } else if (e.troupesPT == 0) {
        messageA(45, 26, "Vous ne pouvez plus recruter pendant ce tour !");
    } else if (e.orDispo < prix) {
        messageA(45, 26, "Vous n'avez pas assez d'or pour recruter !");
    } else {
        messageA(45, 26, "Vous n'avez pas assez de points de recrutement !");
    }
}

void attaquer(etatPartie& e, const tablesJeu& tables, std::int32_t camp) {
    if (e.nbSoldats == 0 && e.nbCanons == 0 && e.nbCavalerie == 0) {
        messageA(35, 26,
                 "Attaque impossible sans chat combattant, lances croquettes ou chavaleries...");
        return;
    }
    if (camp == 1) {
        deplacerCurseurXY(40, 26);
        ecrire("Préparation de l'attaque d'un petit camps");
    } else {
        deplacerCurseurXY(45, 26);
        ecrire("Préparation de l'attaque d'un grand camps");
    }
    e.attack = camp;
    e.menu = tables.menuList[menuCombat];
    attendreEntree();
}

}  // namespace

void menu03(etatPartie& etat, const tablesJeu& tables) {
    dessiner(etat);
    const std::string choix = demanderChoix(29);
    for (const troupe& t : troupes) {
        if (choix == t.option) {
            recruter(etat, t);
            return;
        }
    }
    if (choix == "4") {
        attaquer(etat, tables, 1);
    } else if (choix == "5") {
        attaquer(etat, tables, 2);
    } else if (choix == "0") {
        etat.menu = tables.menuList[menuPrincipal];
    }
}
