// Orvonia 0: a turn-based strategy game for the text console, where a cat leads a
// civilisation of cats.
#include <span>

#include "console/GestionEcran.h"
#include "game/principal.h"
#include "ligneDeCommande.h"

int main(int argc, char* argv[]) {
    // The options answer before anything opens the console.
    if (argc > 1) {
        return repondreLigneDeCommande(std::span<char* const>(argv + 1, argv + argc));
    }
    ouvrirConsole();
    init_orvo();
    return 0;
}
