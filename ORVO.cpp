// Orvonia 0: a turn-based strategy game for the text console, where a cat leads a
// civilisation of cats.
#include "console/GestionEcran.h"
#include "game/principal.h"

int main() {
    ouvrirConsole();
    init_orvo();
    return 0;
}
