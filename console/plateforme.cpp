// A platform put in force, and the console started on it.
#include "console/plateforme.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "console/GestionEcran.h"
#include "console/dossier.h"
#include "console/etatConsole.h"
#include "console/evenements.h"
#include "console/lignes.h"

namespace {

// Every operation is required: a platform that lacks one is a fault of the program, found
// the first time it is installed rather than in the middle of a game.
bool complete(const plateformeConsole& p) {
    return p.envoyer && p.guetter && p.lire && p.taille && p.evenements && p.suspendre &&
           p.graine && p.fermer && p.terminer && p.dossier.ouvrir && p.dossier.sorte &&
           p.dossier.lire && p.dossier.creer && p.dossier.deplacer && p.dossier.mettreDeCote &&
           p.dossier.effacer && p.dossier.ou && p.dossier.deposer;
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

plateformeConsole plateformeSysteme(bool enLignes) {
    const consoleSysteme s = prendreConsoleSysteme(enLignes);
    plateformeConsole p;
    p.sortie = s.sortie;
    p.clavier = s.clavier;
    p.aussiEnLignes = s.aussiEnLignes;
    p.sansEchap = s.sansEchap;
    p.messageFinDeLEntree = s.messageFinDeLEntree;
    p.envoyer = envoyerSysteme;
    p.guetter = guetterSysteme;
    p.lire = lireSysteme;
    p.taille = tailleSysteme;
    p.evenements = s.evenements;
    p.suspendre = s.suspendre;
    p.graine = s.graine;
    p.fermer = fermerSysteme;
    p.terminer = terminerSysteme;
    p.dossier = dossierSysteme();
    return p;
}

void ouvrirConsole(bool lecteurEcran) {
    installerPlateforme(plateformeSysteme(lecteurEcran));
    // Told in lines, no screen says how to ask for its help: one line says it, before the first.
    const plateformeConsole& p = plateforme();
    if (p.sortie == sortieConsole::lignes && p.clavier) {
        envoiConsole envoi;
        const std::string annonce = annonceDeLAide();
        envoi.octets = annonce;
        if (!p.envoyer(envoi)) {
            terminerConsole(messageEcritureImpossible);
        }
    }
}
