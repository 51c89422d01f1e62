// The platform in force and the console's own state.
#include "console/plateforme.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"

namespace {

plateformeConsole& enVigueur() {
    static plateformeConsole p;
    return p;
}

// Every operation is required: a platform that lacks one is a fault of the program, found
// the first time it is installed rather than in the middle of a game.
bool complete(const plateformeConsole& p) {
    return p.envoyer && p.guetter && p.lire && p.taille && p.evenements && p.suspendre &&
           p.graine && p.fermer && p.terminer;
}

}  // namespace

plateformeConsole& plateforme() { return enVigueur(); }

void installerPlateforme(plateformeConsole p) {
    if (!complete(p)) {
        std::fputs("Console : une plateforme incomplète a été installée.\n", stderr);
        std::abort();
    }
    enVigueur() = std::move(p);
    console() = etatConsole{};
    lireTaille();
}

void ouvrirConsole(bool lecteurEcran) { installerPlateforme(plateformeSysteme(lecteurEcran)); }

etatConsole& console() {
    static etatConsole e;
    return e;
}

void terminerConsole(std::string_view message) {
    plateforme().terminer(message);
    // A platform's terminer never comes back; if one did, stop here all the same.
    std::abort();
}

void prendreSaisie() {
    etatConsole& e = console();
    switch (plateforme().lire(e.saisie)) {
        case lecture::octets: break;
        case lecture::fin: e.finDeLEntree = true; break;
        case lecture::echec: terminerConsole("Impossible de lire la console : la partie s'arrête.");
    }
}
