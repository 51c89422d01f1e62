// What happens to the terminal while the game waits: a resize, a stop asked by the player, a
// continue. Signal handlers or console events only note them; they are handled here, on the
// main thread, between two writes.
#include "console/evenements.h"

#include <cstdint>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"
#include "console/plateforme.h"
#include "console/sortie.h"

void lireTaille() {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    e.taille = grilleAffichee() ? p.taille() : tailleConsole{};
    const bool avant = e.tropPetit;
    // A size that cannot be read is no reason to hide the game.
    e.tropPetit = e.taille.colonnes > 0 && e.taille.lignes > 0 &&
                  (e.taille.colonnes < largeurEcran || e.taille.lignes < hauteurEcran);
    if (e.tropPetit != avant) {
        e.messageAffiche = false;
    }
}

void traiterEvenements() {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    std::uint32_t evenements = p.evenements();
    // Plain text and lines have no screen to lose or to fit; a stop still gives the terminal
    // back while the program is stopped.
    if (!grilleAffichee()) {
        if ((evenements & evenementSuspension) != 0) {
            p.suspendre();
            reprendreEnLignes();
        }
        return;
    }
    if (evenements == 0) {
        return;
    }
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
    peindre(genreEnvoi::ecran);
}

void attendreTailleSuffisante() {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    while (e.tropPetit) {
        if (p.guetter(false, -1) == attente::evenement) {
            traiterEvenements();
        }
    }
}

void envoyerEcran(genreEnvoi genre) {
    // A stop or a resize noted meanwhile comes first.
    if (grilleAffichee()) {
        traiterEvenements();
    }
    peindre(genre);
}

void viderSortie() { envoyerEcran(genreEnvoi::ecran); }
