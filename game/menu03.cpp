// The military screen: the troops, the means of recruiting, recruits and attack orders.
#include <cstdint>
#include <optional>
#include <string>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/principal.h"
#include "game/recrutement.h"
#include "game/reponse.h"

namespace {

// Shows the troops, their prices and the means of recruiting, then acts on one line: a recruit, an
// attack order or the way back. The choices are matched against the tables troupes and camps while
// the menu's text is fixed in dessiner, so the two have to agree. recrue and attaquer each pass
// the order to a function that returns a refusal or nothing, then show the outcome.
void dessiner(const etatPartie& e) {
    effacerEcran();
    afficherEnTete(e.civil, e.tour);
    texteA(40, 3, "     Ecran de gestion militaire");
    texteA(40, 4, "_____________________________________");
    texteA(1, 6, " Listes des troupes diponibles :");
    texteA(0, 7, "_________________________________");
    texteA(4, 10,
           "- Chats combattants disponibles (nécessite 1pt de recrutement et " +
               enChiffres(e.prixSoldat) + " pièces d'or) : " + enChiffres(e.nbSoldats));
    texteA(4, 11,
           "- Lances Croquettes disponibles  (nécessite 2pts et " + enChiffres(e.prixCanon) +
               " pièces d'or) : " + enChiffres(e.nbCanons));
    texteA(4, 12,
           "- Chavaliers disponibles (nécessite 3pts et " + enChiffres(e.prixCavalerie) +
               " pièces d'or) : " + enChiffres(e.nbCavalerie));
    texteA(2, 14,
           "Nombres de points de recrutements : " + enChiffres(e.ptsRecrut) + " (1pt <=> 4food)");
    texteA(2, 15, "Nombres recrutements disponible pour ce tour : " + enChiffres(e.troupesPT));
    texteA(2, 16, "Quantité d'or disponible : " + enChiffres(e.orDispo));
    texteA(2, 18, "1 - Recruter un chat combattant");
    texteA(2, 19, "2 - Recruter un lance croquette");
    texteA(2, 20, "3 - Recruter un chavalier");
    texteA(2, 22, "4 - Attaquer un petit camps barbare");
    texteA(2, 23, "5 - Attaquer un grand camps barbare");
    texteA(2, 24, "0 - Retour au menu principal");
}

void recrue(etatPartie& e, const troupe& t) {
    // Copied before recruter receives the state, so the message gives the price as it stood when
    // the order was made. t.prix points to a member, which lets one function serve every troop.
    const std::int32_t prix = e.*(t.prix);
    if (const std::optional<refusRecrutement> r = recruter(e, t)) {
        repondre(reponseRefus(*r), 26);
    } else {
        messageA(t.recrue.colonne, 26,
                 std::string(t.recrue.texte) + enChiffres(prix) + std::string(finRecrue));
    }
}

void attaquer(etatPartie& e, const tablesJeu& tables, const camp& c) {
    // A refusal returns before the combat screen is selected.
    if (const std::optional<refusAttaque> r = ordonnerAttaque(e, c)) {
        repondre(reponseRefus(*r), 26);
        return;
    }
    // This only selects the combat; menu04 raises the enemy and asks whether to fight.
    e.menu = tables.menuList[menuCombat];
    repondre(c.preparation, 26);
}

}  // namespace

void menu03(etatPartie& etat, const tablesJeu& tables) {
    dessiner(etat);
    offrirAide(ecranAide::militaire, tables);
    const std::string choix = demanderChoix(29);
    for (const troupe& t : troupes) {
        if (choix == t.option) {
            recrue(etat, t);
            return;
        }
    }
    // Camps are tried after troops, so an option found in both tables would recruit.
    for (const camp& c : camps) {
        if (choix == c.option) {
            attaquer(etat, tables, c);
            return;
        }
    }
    if (choix == "0") {
        etat.menu = tables.menuList[menuPrincipal];
    }
}
