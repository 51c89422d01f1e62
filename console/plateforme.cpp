// The platform in force and the console's own state.
#include "console/plateforme.h"

#include <cstdlib>
#include <utility>

#include "console/etatConsole.h"

namespace {

plateformeConsole& enVigueur() {
    static plateformeConsole p;
    return p;
}

}  // namespace

plateformeConsole& plateforme() { return enVigueur(); }

void ouvrirConsole() { installerPlateforme(plateformeSysteme()); }

void installerPlateforme(plateformeConsole p) {
    enVigueur() = std::move(p);
    console() = etatConsole{};
}

etatConsole& console() {
    static etatConsole e;
    return e;
}

void terminerConsole(std::string_view message) {
    if (plateforme().terminer) {
        plateforme().terminer(message);
    }
    // A platform's terminer never comes back; if one did, stop here all the same.
    std::abort();
}

void quitterConsole() {
    viderSortie();
    if (plateforme().terminal) {
        console().tampon += sequenceRestauration;
    } else {
        console().tampon += '\n';
    }
    if (!envoyerTampon()) {
        terminerConsole(messageEcritureImpossible);
    }
}
