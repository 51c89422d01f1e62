// Opening the console: the system's platform, or a test's, put in force, and the session
// started on it. Nothing below calls this file.
#include "console/ouverture.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"
#include "console/evenements.h"
#include "console/plateforme.h"
#include "console/sortie.h"

namespace {

// Every operation is required: a platform that lacks one is a fault of the program, found
// the first time it is installed rather than in the middle of a game.
bool complete(const plateformeConsole& p) {
    return p.envoyer && p.guetter && p.lire && p.taille && p.evenements && p.suspendre &&
           p.graine && p.fermer && p.terminer && p.ouvrirSauvegarde && p.lireSauvegarde &&
           p.ecrireSauvegarde && p.effacerSauvegarde && p.mettreDeCoteSauvegarde;
}

}  // namespace

void installerPlateforme(plateformeConsole p) {
    if (!complete(p)) {
        std::fputs("Console : une plateforme incomplète a été installée.\n", stderr);
        std::abort();
    }
    plateforme() = std::move(p);
    console() = etatConsole{};
    oublierStockage();
    lireTaille();
}

void ouvrirConsole(bool lecteurEcran) {
    installerPlateforme(plateformeSysteme(lecteurEcran));
    // Told in lines, no screen says how to ask for its help: one line says it, before the first.
    const plateformeConsole& p = plateforme();
    if (p.sortie == sortieConsole::lignes && p.clavier) {
        envoiConsole envoi;
        envoi.octets = "Aide : « ? » au début d'une ligne, sur chaque écran qui attend un choix.\n";
        if (!p.envoyer(envoi)) {
            terminerConsole(messageEcritureImpossible);
        }
    }
}
