// The console's line input: keys edited by the console itself, or lines of bytes from a pipe.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "console/GestionEcran.h"
#include "console/editeur.h"
#include "console/etatConsole.h"
#include "console/evenements.h"
#include "console/plateforme.h"
#include "console/sortie.h"

namespace {

// The end at a read: told in lines, the reason comes on a line of its own, not after the prompt.
[[noreturn]] void arreter(std::string_view message) {
    finirLaLigne();
    terminerConsole(message);
}

// How long the rest of an escape sequence or of a character may take to come after its first
// byte: a terminal sends a key's bytes together, a lone Escape stays alone.
constexpr std::int32_t delaiSuiteDeTouche = 30;

// Waits for input and appends it to the bytes not yet taken, handling what happens meanwhile:
// while the window is too small nothing is read. False when nothing came within `ms`
// (ms < 0: as long as it takes).
bool lireEncore(std::int32_t ms) {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    for (;;) {
        const attente a = p.guetter(true, ms);
        if (a == attente::delaiEcoule) {
            return false;
        }
        if (a == attente::evenement) {
            traiterEvenements();
            attendreTailleSuffisante();
            continue;
        }
        switch (p.lire(e.saisie)) {
            case lecture::octets: return true;
            case lecture::fin: e.finDeLEntree = true; return true;
            case lecture::echec: arreter("Impossible de lire la console : la partie s'arrête.");
        }
    }
}

// A line of a pipe or a file, up to its LF, as the bytes are: a CR before the LF is dropped
// unless the line was cut at its cap. The last line may lack its LF.
std::string lireLigneBrute() {
    etatConsole& e = console();
    std::string ligne;
    bool tronquee = false;
    for (;;) {
        const std::size_t fin = e.saisie.find('\n');
        const std::size_t prendre = fin == std::string::npos ? e.saisie.size() : fin;
        const std::size_t place = longueurMaxLigne - ligne.size();
        ligne.append(e.saisie, 0, std::min(prendre, place));
        tronquee = tronquee || prendre > place;
        e.saisie.erase(0, fin == std::string::npos ? prendre : fin + 1);
        if (fin != std::string::npos) {
            if (!tronquee && !ligne.empty() && ligne.back() == '\r') {
                ligne.pop_back();
            }
            return ligne;
        }
        if (e.finDeLEntree) {
            if (ligne.empty()) {
                arreter(plateforme().messageFinDeLEntree);
            }
            return ligne;
        }
        lireEncore(-1);
    }
}

// A line typed on the console: edited and echoed at the prompt as the keys come.
std::string lireLigneTapee() {
    etatConsole& e = console();
    ligneEditee ligne = commencerLigne(e.jeu);
    bool rienNeSuit = false;
    for (;;) {
        const issueEdition issue =
            editer(e.saisie, ligne, e.retourEnAttente, rienNeSuit || e.finDeLEntree);
        dessinerEcho(ligne, e.jeu);
        if (issue == issueEdition::finEntree ||
            (e.finDeLEntree && issue != issueEdition::finie && ligne.octets.empty())) {
            arreter(plateforme().messageFinDeLEntree);
        }
        if (issue == issueEdition::finie || e.finDeLEntree) {
            break;
        }
        // What the player typed so far shows before the next keys are awaited.
        if (plateforme().sortie == sortieConsole::lignes) {
            direSaisie(ligne.octets);
        } else {
            envoyerEcran(genreEnvoi::echo);
        }
        rienNeSuit = issue == issueEdition::coupee && !lireEncore(delaiSuiteDeTouche);
        if (issue != issueEdition::coupee) {
            lireEncore(-1);
        }
    }
    // The game goes on from its prompt, where it left its cursor; the echo stays on the
    // screen until the game draws over it.
    e.jeu.curseur = ligne.invite;
    finirSaisie(ligne.octets);
    return std::move(ligne.octets);
}

}  // namespace

std::string lireLigne(typeLecture pour) {
    console().recit.lecture = pour;
    // The help offered is this read's only.
    console().aide = {};
    // The screen sent with the cursor shown at the prompt, before the player types.
    console().jeu.curseurVisible = true;
    envoyerEcran(genreEnvoi::lecture);
    attendreTailleSuffisante();
    if (plateforme().clavier && grilleTenue()) {
        return lireLigneTapee();
    }
    std::string ligne = lireLigneBrute();
    finirSaisie(ligne);
    return ligne;
}
