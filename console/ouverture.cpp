// Opening the console: the system's platform, or a test's, put in force, and the session
// started on it. Nothing below calls this file.
#include "console/ouverture.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "console/GestionEcran.h"
#include "console/plateforme.h"
#include "console/session.h"

namespace {

// Every operation is required: a platform that lacks one is a fault of the program, found
// the first time it is installed rather than in the middle of a game. So are keys edited with
// no grid to draw their echo in (plain text).
bool complete(const plateformeConsole& p) {
    return p.envoyer && p.guetter && p.lire && p.taille && p.evenements && p.suspendre &&
           p.graine && p.fermer && p.terminer && p.dossier.ouvrir && p.dossier.sorte &&
           p.dossier.lire && p.dossier.creer && p.dossier.deplacer && p.dossier.mettreDeCote &&
           p.dossier.effacer && p.dossier.ou && p.dossier.deposer &&
           !(p.clavier && p.sortie == sortieConsole::texte);
}

}  // namespace

void installerPlateforme(plateformeConsole p) {
    if (!complete(p)) {
        std::fputs("Console : une plateforme incomplète a été installée.\n", stderr);
        std::abort();
    }
    plateforme() = std::move(p);
    commencerSession();
    oublierStockage();
}

void ouvrirConsole(bool lecteurEcran) {
    installerPlateforme(plateformeSysteme(lecteurEcran));
    direLAccueil();
}
