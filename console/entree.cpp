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

// Echo on for the line; true when the terminal may echo it (it does not echo a line typed
// ahead while echo was off).
bool ouvrirSaisie() {
    const plateformeConsole& p = plateforme();
    return !(p.debutSaisie && p.debutSaisie());
}

void fermerSaisie() {
    if (plateforme().finSaisie) {
        plateforme().finSaisie();
    }
}

// Cells the terminal's echo of the line takes, or -1 when that cannot be told for sure (a
// control character, a tab, a glyph that may be wide).
std::int32_t cellulesEcho(std::string_view ligne) {
    std::int32_t n = 0;
    for (std::size_t i = 0; i < ligne.size(); ++n) {
        const auto c = static_cast<unsigned char>(ligne[i]);
        if (c >= 0x20 && c < 0x7F) {
            ++i;
        } else if (c >= 0xC2 && c <= 0xDF && i + 1 < ligne.size() &&
                   (static_cast<unsigned char>(ligne[i + 1]) & 0xC0) == 0x80) {
            i += 2;
        } else {
            return -1;
        }
    }
    return n;
}

// The terminal echoed the line after the prompt, then the Enter. The echo stays on the screen
// as the game's own text would, until the game draws over it; the cells after it to the end
// of the row are no longer known (a line editing may have touched them), and on the
// terminal's last row the Enter scrolled it up, to be scrolled back before the next write. A
// line that wrapped, or whose width cannot be told, leaves nothing known.
void apresEcho(const std::string& ligne) {
    etatConsole& e = console();
    vueTerminal& v = e.vue;
    const coordonnees invite = e.jeu.curseur;
    const std::int32_t cellules = cellulesEcho(ligne);
    v.curseurConnu = false;
    if (cellules < 0 || invite.x + cellules >= largeurEcran) {
        v.connue = false;
        return;
    }
    const bool couleursConnues = v.attribut >= 0;
    const auto attribut = static_cast<std::uint8_t>(couleursConnues ? v.attribut : e.jeu.attribut);
    std::int32_t x = invite.x;
    for (std::size_t i = 0; i < ligne.size(); ++x) {
        const std::size_t n = longueurCaractere(static_cast<unsigned char>(ligne[i]));
        const celluleEcran echo = celluleDe(std::string_view(ligne).substr(i, n), attribut);
        e.jeu.cellules[indiceCellule(x, invite.y)] = echo;
        v.ecran.cellules[indiceCellule(x, invite.y)] = couleursConnues ? echo : celluleInconnue;
        i += n;
    }
    for (; x < largeurEcran; ++x) {
        v.ecran.cellules[indiceCellule(x, invite.y)] = celluleInconnue;
    }
    const plateformeConsole& p = plateforme();
    const bool surPlace = p.finDeLigneSurPlace && p.finDeLigneSurPlace();
    if (!surPlace && e.taille.lignes > 0 && invite.y + 1 >= e.taille.lignes) {
        ++v.defilement;
    }
}

// Blocks until the input can be read, handling what happens meanwhile; while the window is
// too small no line is read and nothing is echoed. Returns whether the terminal may echo.
bool attendreEntree(bool echo) {
    const plateformeConsole& p = plateforme();
    while (p.guetter(true, -1) != attente::entreePrete) {
        traiterEvenements();
        if (console().tropPetit) {
            fermerSaisie();
            attendreTailleSuffisante();
            // What was echoed before is painted over: only what comes now may show.
            echo = ouvrirSaisie();
        }
    }
    return echo;
}

}  // namespace

std::string lireLigne() {
    montrerInvite();
    const plateformeConsole& p = plateforme();
    if (p.entree == nullptr) {
        terminerConsole(messageEntreeFermee);
    }
    attendreTailleSuffisante();
    std::istream& entree = *p.entree;
    bool echo = ouvrirSaisie();
    std::string ligne;
    bool finDeLigne = false;
    bool tronquee = false;
    char c = 0;
    for (;;) {
        if (p.guetter && entree.rdbuf()->in_avail() <= 0) {
            echo = attendreEntree(echo);
        }
        if (!entree.get(c)) {
            break;
        }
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
    fermerSaisie();
    if (entree.bad()) {
        terminerConsole("Impossible de lire la console : la partie s'arrête.");
    }
    if (!finDeLigne && ligne.empty()) {
        terminerConsole(messageEntreeFermee);
    }
    if (finDeLigne && !tronquee && !ligne.empty() && ligne.back() == '\r') {
        ligne.pop_back();
    }
    if (p.terminal && echo) {
        apresEcho(ligne);
    }
    // Where the player's keys left the cursor is not sure: the next screen places it again,
    // and so always reaches the terminal, even when not a cell of it changed.
    console().vue.curseurConnu = false;
    return ligne;
}
