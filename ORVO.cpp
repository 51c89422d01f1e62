// Orvonia 0: a turn-based strategy game for the text console, where a cat leads a
// civilisation of cats.
#include <cstddef>
#include <span>

#include "console/GestionEcran.h"
#include "console/stockage.h"
#include "game/principal.h"
#include "game/revoir.h"
#include "ligneDeCommande.h"

int main(int argc, char* argv[]) {
    // The options answer before anything opens the console.
    const demandeDuJoueur demande = lireLigneDeCommande(
        std::span<char* const>(argv, static_cast<std::size_t>(argc)).subspan(argc > 0 ? 1 : 0));
    if (!demande.jouer) {
        return demande.statut;
    }
    fixerGraine(demande.graine);
    ouvrirConsole(demande.lecteurEcran || lecteurEcranParLEnvironnement());
#ifndef ORVO_PAGE
    if (demande.chronique) {
        // A game watched again keeps nothing: no kept game, no chronicle.
        ouvrirStockage(false);
        revoirChronique(*demande.chronique);
        quitterConsole();
        return 0;
    }
#endif
    // Once, at start: where the kept game lives, if anywhere.
    ouvrirStockage(!demande.sansSauvegarde && !sansSauvegardeParLEnvironnement());
    init_orvo();
    return 0;
}
