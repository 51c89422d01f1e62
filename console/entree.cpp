// The console's line input.
#include <limits>
#include <string>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"
#include "console/plateforme.h"

namespace {

// A longer line keeps this many bytes; the rest of it is read and thrown away.
constexpr std::size_t longueurMaxLigne = 4096;

}  // namespace

std::string lireLigne() {
    montrerInvite();
    std::istream& entree = *plateforme().entree;
    std::string ligne;
    bool finDeLigne = false;
    bool tronquee = false;
    char c = 0;
    while (entree.get(c)) {
        if (c == '\n') {
            finDeLigne = true;
            break;
        }
        if (ligne.size() == longueurMaxLigne) {
            entree.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            finDeLigne = true;
            tronquee = true;
            break;
        }
        ligne.push_back(c);
    }
    if (entree.bad()) {
        terminerConsole("Impossible de lire la console : la partie s'arrête.");
    }
    if (!finDeLigne && ligne.empty()) {
        terminerConsole("L'entrée standard est fermée : la partie s'arrête.");
    }
    if (finDeLigne && !tronquee && !ligne.empty() && ligne.back() == '\r') {
        ligne.pop_back();
    }
    // What the player typed is on the screen now, and their Enter moved the cursor.
    console().curseurConnu = false;
    console().ecran.clear();
    return ligne;
}
