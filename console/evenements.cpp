// What happens to the terminal while the game waits: a resize, a stop asked by the player, a
// continue. Signal handlers or console events only note them; they are handled here, on the
// main thread, between two writes, in the order they came.
#include "console/evenements.h"

#include <cstdint>
#include <string_view>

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

namespace {

struct evenementsPris {
    bool arret = false;    // a stop asked and not continued since
    bool taille = false;   // the window was resized
    bool reprise = false;  // continued: what the terminal shows is lost
};

// Takes every event noted, oldest first: a stop that a continue followed is already over.
evenementsPris prendreEvenements(const plateformeConsole& p) {
    evenementsPris pris;
    for (std::uint32_t e = p.evenements(); e != 0; e = p.evenements()) {
        pris.taille = pris.taille || (e & evenementTaille) != 0;
        pris.reprise = pris.reprise || (e & evenementReprise) != 0;
        // Noted together, a stop and a continue came in no known order: the stop holds.
        if ((e & evenementSuspension) != 0) {
            pris.arret = true;
        } else if ((e & evenementReprise) != 0) {
            pris.arret = false;
        }
    }
    return pris;
}

}  // namespace

void traiterEvenements() {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    evenementsPris pris = prendreEvenements(p);
    // Plain text and lines have no screen to lose or to fit; a stop still gives the terminal
    // back while the program is stopped.
    if (!grilleAffichee()) {
        while (pris.arret) {
            p.suspendre();
            reprendreEnLignes();
            pris = prendreEvenements(p);
        }
        return;
    }
    if (!pris.arret && !pris.taille && !pris.reprise) {
        return;
    }
    // Given back as at the end, then stopped; once continued the screen is lost. A stop asked
    // again meanwhile stops it again.
    while (pris.arret) {
        rendreTerminal();
        p.suspendre();
        pris = prendreEvenements(p);
        pris.taille = pris.reprise = true;
    }
    if (pris.taille) {
        lireTaille();
    }
    // Terminals clear, reflow or keep their cells differently when resized: paint it all.
    e.vue = vueTerminal{};
    e.messageAffiche = false;
    peindre(genreEnvoi::ecran);
}

void arreterLaLecture(std::string_view message) {
    finirLaLigne();
    terminerConsole(message);
}

void prendreSaisie() {
    etatConsole& e = console();
    switch (plateforme().lire(e.saisie)) {
        case lecture::octets: break;
        case lecture::fin: e.finDeLEntree = true; break;
        case lecture::echec:
            arreterLaLecture("Impossible de lire la console : la partie s'arrête.");
    }
}

bool lireEncore(std::int32_t ms) {
    const plateformeConsole& p = plateforme();
    for (;;) {
        const attente a = p.guetter(true, ms);
        if (a == attente::delaiEcoule) {
            return false;
        }
        if (a == attente::evenement) {
            traiterEvenements();
            attendreTailleSuffisante();
            // Keys typed while the window was too small wait to be edited.
            if (console().saisie.size() > console().touches.pris) {
                return true;
            }
            continue;
        }
        prendreSaisie();
        return true;
    }
}

void attendreTailleSuffisante() {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    while (e.tropPetit) {
        // Keys typed meanwhile wait unshown; a terminal that hangs up or ends ends the game,
        // even when the hang-up's signal is ignored.
        const attente a = p.guetter(p.clavier, -1);
        if (a == attente::evenement) {
            traiterEvenements();
        } else if (a == attente::entreePrete) {
            prendreSaisie();
            if (e.finDeLEntree) {
                arreterLaLecture(p.messageFinDeLEntree);
            }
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
