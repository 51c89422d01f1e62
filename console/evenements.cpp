// What happens to the terminal while the game waits: a resize, a stop asked by the player, a
// continue. Signal handlers or console events only note them; they are handled here, on the
// main thread, between two writes.
#include <cstdint>

#include "console/etatConsole.h"
#include "console/plateforme.h"

void traiterEvenements() {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    if (e.enEvenement) {
        return;
    }
    std::uint32_t evenements = p.evenements();
    // Plain text and lines have no screen to lose or to fit; a stop still gives the terminal
    // back while the program is stopped.
    if (!fenetreDuJeu()) {
        if ((evenements & evenementSuspension) != 0) {
            p.suspendre();
            reprendreEnLignes();
        }
        return;
    }
    if (evenements == 0) {
        return;
    }
    e.enEvenement = true;
    if ((evenements & evenementSuspension) != 0) {
        // Given back as at the end, then stopped; once continued the screen is lost.
        rendreTerminal();
        p.suspendre();
        evenements |= evenementReprise | evenementTaille | p.evenements();
    }
    if ((evenements & evenementTaille) != 0) {
        lireTaille();
    }
    // Terminals clear, reflow or keep their cells differently when resized: paint it all.
    if ((evenements & (evenementTaille | evenementReprise)) != 0) {
        e.vue = vueTerminal{};
        e.messageAffiche = false;
    }
    envoyerEcran(true, e.jeu.curseurVisible);
    e.enEvenement = false;
}
