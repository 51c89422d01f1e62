// The platform in force and the console's own state.
#include "console/plateforme.h"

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

}  // namespace

plateformeConsole& plateforme() { return enVigueur(); }

void installerPlateforme(plateformeConsole p) {
    enVigueur() = std::move(p);
    console() = etatConsole{};
    lireTaille();
}

void ouvrirConsole() { installerPlateforme(plateformeSysteme()); }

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
