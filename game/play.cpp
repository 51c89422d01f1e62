// The dispatcher: the screen that `menu` names, again and again while the game runs.
#include "console/GestionEcran.h"
#include "game/journal.h"
#include "game/principal.h"
#include "game/revoir.h"
#include "game/sauvegarde.h"

void executerEcran(etatPartie& etat, const tablesJeu& tables) {
    const tabMenuList& m = tables.menuList;
    if (etat.menu == m[menuPrincipal]) {
        menu01(etat, tables);
    } else if (etat.menu == m[menuGestionCapitale]) {
        menu02(etat, tables);
    } else if (etat.menu == m[menuGestionMilitaire]) {
        menu03(etat, tables);
    } else if (etat.menu == m[menuCombat]) {
        menu04(etat.attack, etat, tables);
    } else if (etat.menu == m[menuSelection]) {
        menu05(etat, tables);
    } else if (etat.menu == m[menuRecherches]) {
        menu06(etat, tables);
    } else if (etat.menu == m[menuFinances]) {
        menu07(etat, tables);
    } else {
        // "Initial", and anything that is no screen at all: the title.
        menu00(etat, tables);
    }
}

void play(etatPartie etat, const tablesJeu& tables) {
    couleurTexte(White);
    // Each line read joins the journal of the game in progress; a game watched again has its
    // own lines.
    if (!partieRevue()) {
        fairePasserLesLignes(passerLaLigne);
    }
    while (etat.jouer) {
        executerEcran(etat, tables);
        reprendreSiRevue(etat, tables);
        // Before the next screen is drawn, so that a game killed on it resumes there.
        garderLaPartie(etat, tables);
    }
}
