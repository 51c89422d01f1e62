// Start-up: the tables, the title screen first, then the dispatcher until the player quits.
#include "console/GestionEcran.h"
#include "game/principal.h"
#include "game/sauvegarde.h"

void init_orvo() {
    const tablesJeu tables = construireTables();
    etatPartie etat;
    etat.menu = tables.menuList[menuInitial];
    etat.jouer = true;
    recommencerPartieGardee();
    play(etat, tables);
    quitterConsole();
}
