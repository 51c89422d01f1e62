// The buildings screen: what the capital has built, and the order of one construction.
#include <optional>
#include <string>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/batiments.h"
#include "game/construction.h"
#include "game/principal.h"
#include "game/reponse.h"

namespace {

// Shows the capital's buildings and takes one order of construction. The table `batiments` drives
// the screen: an entry gives its row, its texts, its option and the state field that holds its
// level. menu02 passes the chosen entry to commander, which shows the refusal or the confirmation.
void commander(etatPartie& e, const batiment& b) {
    if (const std::optional<refusConstruction> r = commanderBatiment(e, b)) {
        repondre(reponseRefus(*r), 26);
    } else {
        repondre(constructionLancee, 26);
    }
}

}  // namespace

void menu02(etatPartie& etat, const tablesJeu& tables) {
    effacerEcran();
    afficherEtatCapitale(etat);
    bool unBatiment = false;
    for (const batiment& b : batiments) {
        unBatiment = unBatiment || etat.*(b.niveau) > 0;
    }
    if (unBatiment) {
        texteA(50, 15, "Bâtiments construits : ");
    }
    for (const batiment& b : batiments) {
        if (etat.*(b.niveau) > 0) {
            texteA(50, b.ligne, std::string(b.libelle) + enChiffres(etat.*(b.niveau)) + ">");
        }
    }
    // Drawn on the same rows as the levels, and after them: from column 2, a text of more than 48
    // characters would write over column 50.
    for (const batiment& b : batiments) {
        texteA(2, b.ligne, b.ligneMenu);
    }
    texteA(2, 24, "0 - Retour au menu");
    offrirAide(ecranAide::batiments, tables);
    const std::string choix = demanderChoix(29);

    if (choix == "0") {
        etat.menu = tables.menuList[menuPrincipal];
        return;
    }
    // A line that matches no option leaves etat.menu unchanged.
    for (const batiment& b : batiments) {
        if (choix == b.option) {
            commander(etat, b);
            return;
        }
    }
}
