// A platform put in force, and the console started on it.
#include "console/plateforme.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"
#include "console/evenements.h"

namespace {

// Every operation is required: a platform that lacks one is a fault of the program, found
// the first time it is installed rather than in the middle of a game.
bool complete(const plateformeConsole& p) {
    return p.envoyer && p.guetter && p.lire && p.taille && p.evenements && p.suspendre &&
           p.graine && p.fermer && p.terminer;
}

}  // namespace

void installerPlateforme(plateformeConsole p) {
    if (!complete(p)) {
        std::fputs("Console : une plateforme incomplète a été installée.\n", stderr);
        std::abort();
    }
    plateforme() = std::move(p);
    console() = etatConsole{};
    lireTaille();
}

void ouvrirConsole(bool lecteurEcran) { installerPlateforme(plateformeSysteme(lecteurEcran)); }
