// The console's line input.
#include <cstddef>
#include <cstdint>
#include <istream>
#include <limits>
#include <string>
#include <string_view>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"
#include "console/plateforme.h"

namespace {

constexpr std::string_view messageEntreeFermee =
    "L'entrée standard est fermée : la partie s'arrête.";

// A longer line keeps this many bytes; the rest of it is read and thrown away.
constexpr std::size_t longueurMaxLigne = 4096;

// The terminal echoed the line after the prompt, then the Enter. On the last rows of the
// terminal that scrolled the screen up; it is scrolled back before the screen writes again, so
// that a message lands at its row (a clear makes that needless).
void annulerDefilement(const std::string& ligne) {
    etatConsole& e = console();
    const std::int32_t lignes = plateforme().taille ? plateforme().taille().lignes : 0;
    if (plateforme().terminal && lignes > 0) {
        const auto cellules = static_cast<std::int64_t>(e.curseur.x) +
                              static_cast<std::int64_t>(cellulesTexte(ligne));
        const std::int64_t derniere = e.curseur.y + cellules / largeurEcran + 1;
        if (derniere >= lignes) {
            e.defilement = static_cast<std::int32_t>(derniere - lignes + 1);
        }
    }
    e.curseurConnu = false;
    e.ecran.clear();
}

}  // namespace

std::string lireLigne() {
    montrerInvite();
    if (plateforme().entree == nullptr) {
        terminerConsole(messageEntreeFermee);
    }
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
        terminerConsole(messageEntreeFermee);
    }
    if (finDeLigne && !tronquee && !ligne.empty() && ligne.back() == '\r') {
        ligne.pop_back();
    }
    annulerDefilement(ligne);
    return ligne;
}
