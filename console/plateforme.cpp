// The platform in force and the console's own state.
#include "console/plateforme.h"

#include <cstdlib>
#include <optional>

#include "console/etatConsole.h"

namespace {

std::optional<plateformeConsole>& enVigueur() {
    static std::optional<plateformeConsole> p;
    return p;
}

}  // namespace

plateformeConsole& plateforme() {
    std::optional<plateformeConsole>& p = enVigueur();
    if (!p) {
        p = plateformeSysteme();
    }
    return *p;
}

void installerPlateforme(plateformeConsole p) {
    enVigueur() = std::move(p);
    console() = etatConsole{};
}

etatConsole& console() {
    static etatConsole e;
    return e;
}

void terminerConsole(std::string_view message) {
    plateforme().terminer(message);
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
