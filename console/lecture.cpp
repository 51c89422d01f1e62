// The console's input: the bytes the platform gives, taken in order while the game waits for
// them, whatever happens to the console meanwhile.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "console/decodeurTouches.h"
#include "console/plateforme.h"
#include "console/session.h"

namespace {

// Appends the input that is there to the keys not yet taken; notes its end, or ends the
// program when the read fails.
void prendreSaisie() {
    etatConsole& e = console();
    switch (plateforme().lire(e.saisie)) {
        case lecture::octets: break;
        case lecture::fin: e.finDeLEntree = true; break;
        case lecture::echec:
            arreterLaLecture("Impossible de lire la console : la partie s'arrête.");
    }
}

}  // namespace

void arreterLaLecture(std::string_view message) {
    finirLaLigne();
    terminerConsole(message);
}

bool attendreSaisie(std::int32_t ms) {
    const plateformeConsole& p = plateforme();
    for (;;) {
        const attente a = p.guetter(true, ms);
        if (a == attente::delaiEcoule) {
            return false;
        }
        if (a == attente::entreePrete) {
            prendreSaisie();
            return true;
        }
        traiterEvenements();
        attendreTailleSuffisante();
        // Keys typed while the window was too small wait to be edited.
        if (console().saisie.size() > console().touches.pris) {
            return true;
        }
    }
}

std::optional<touche> toucheSuivante(const std::function<void()>& avantDAttendre) {
    etatConsole& e = console();
    for (;;) {
        touche lue;
        const decodage d = decoderTouche(e.touches, e.saisie, lue);
        if (d == decodage::touche) {
            return lue;
        }
        if (e.finDeLEntree) {
            // Nothing more will come: what was begun is the last key.
            return d == decodage::sequence ? std::optional(finirTouche(e.touches)) : std::nullopt;
        }
        if (avantDAttendre) {
            avantDAttendre();
        }
        if (d == decodage::aSuivre) {
            attendreSaisie(-1);
        } else if (!attendreSaisie(delaiSuiteDeTouche)) {
            return finirTouche(e.touches);
        }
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
