// The main menu: the capital's panel, the four screens, the end of turn and the way out.
#include <string>

#include "console/GestionEcran.h"
#include "display/supplements.h"
#include "game/aide.h"
#include "game/chronique.h"
#include "game/journal.h"
#include "game/principal.h"
#include "game/recherches.h"
#include "game/reponse.h"

// Draws the main menu, reads one line and acts on it once: it picks the next screen, ends the turn
// or ends the game. A line that matches no choice leaves etat.menu as it was.
void menu01(etatPartie& etat, const tablesJeu& tables) {
    effacerEcran();
    afficherEtatCapitale(etat);
    texteA(2, 15, "1 - Accéder à " + etat.ville);
    texteA(2, 16, "2 - Gestion millitaire et diplomatique");
    texteA(2, 17, "3 - Accéder au service Recherche & Développement");
    texteA(2, 18, "4 - Gérer les finances");
    texteA(2, 21, "9 - Fin de tour");
    texteA(2, 22, "0 - Quitter la partie");
    offrirAide(ecranAide::principal, tables);
    const std::string choix = demanderChoix(29);

    const tabMenuList& m = tables.menuList;
    if (choix == "1") {
        etat.menu = m[menuGestionCapitale];
    } else if (choix == "2") {
        etat.menu = m[menuGestionMilitaire];
    } else if (choix == "3") {
        // At library level 0 the refusal shows and etat.menu is kept.
        if (etat.bibliotheque > 0) {
            etat.menu = m[menuRecherches];
        } else {
            repondre(sansBibliotheque, 26);
        }
    } else if (choix == "4") {
        etat.menu = m[menuFinances];
    } else if (choix == "9") {
        // The callback closes the game before perdu, with the same cause; finDeTour decides
        // whether it runs.
        finDeTour(etat, tables, [&](const std::string& cause) {
            finirLaPartie(etat, cause);
            perdu(cause, etat.menu, m);
        });
        // Reached whether or not the callback ran.
        noterFinDeTour(etat);
    } else if (choix == "0") {
        // No cause is given: the player leaves, and perdu is not called.
        finirLaPartie(etat, {});
        etat.menu = m[menuInitial];
    }
}
