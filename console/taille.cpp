// The window's size: the game needs 120 x 31 cells; below that a short message stands in the
// top-left corner instead of the game, which goes on drawing into its grid.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/etatConsole.h"
#include "console/plateforme.h"

namespace {

// The message is laid out in lines of at most this many cells, so that it fits in 40 x 8.
constexpr std::size_t largeurMessage = 40;

std::string texteMessage(const tailleConsole& t) {
    return "Agrandissez le terminal : il faut " + std::to_string(largeurEcran) + " colonnes et " +
           std::to_string(hauteurEcran) + " lignes, il en a " + std::to_string(t.colonnes) + " × " +
           std::to_string(t.lignes) + ".";
}

}  // namespace

std::vector<std::string> lignesMessageTaille(const tailleConsole& t) {
    const std::size_t largeur = std::min(largeurMessage, static_cast<std::size_t>(t.colonnes));
    const std::string message = texteMessage(t);
    std::string_view texte = message;
    std::vector<std::string> lignes(1);
    std::size_t cellulesLigne = 0;
    while (!texte.empty()) {
        const std::size_t fin = texte.find(' ');
        const std::string_view mot = texte.substr(0, fin);
        texte.remove_prefix(fin == std::string_view::npos ? texte.size() : fin + 1);
        const std::size_t cellules = nombreCaracteres(mot);
        if (cellulesLigne > 0 && cellulesLigne + 1 + cellules > largeur) {
            lignes.emplace_back();
            cellulesLigne = 0;
        } else if (cellulesLigne > 0) {
            lignes.back() += ' ';
            ++cellulesLigne;
        }
        lignes.back() += mot;
        cellulesLigne += cellules;
    }
    return lignes;
}

void lireTaille() {
    etatConsole& e = console();
    const plateformeConsole& p = plateforme();
    e.taille = fenetreDuJeu() ? p.taille() : tailleConsole{};
    const bool avant = e.tropPetit;
    // A size that cannot be read is no reason to hide the game.
    e.tropPetit = e.taille.colonnes > 0 && e.taille.lignes > 0 &&
                  (e.taille.colonnes < largeurEcran || e.taille.lignes < hauteurEcran);
    if (e.tropPetit != avant) {
        e.messageAffiche = false;
    }
}

namespace {

// The message alone on the terminal, in its own colours, the cursor hidden: nothing is to be
// typed meanwhile.
std::string octetsMessage(const std::vector<std::string>& lignes) {
    std::string octets = "\x1b[?2026h\x1b[0m\x1b[?25l\x1b[2J\x1b[H";
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        octets += (i > 0 ? "\r\n" : "") + lignes[i];
    }
    return octets + "\x1b[?2026l";
}

// The same message as cells, from the window's top-left corner, for a console that takes
// them; the platform gives them its own colours.
grilleEcran grilleMessage(const std::vector<std::string>& lignes) {
    grilleEcran g;
    remplirEcran(g, celluleDe(" ", 0x07));
    for (std::size_t y = 0; y < lignes.size() && y < static_cast<std::size_t>(hauteurEcran); ++y) {
        std::string_view texte = lignes[y];
        for (std::int32_t x = 0; !texte.empty() && x < largeurEcran; ++x) {
            const std::size_t n = std::min(
                longueurCaractere(static_cast<unsigned char>(texte.front())), texte.size());
            g.cellules[indiceCellule(x, static_cast<std::int32_t>(y))] =
                celluleDe(texte.substr(0, n), 0x07);
            texte.remove_prefix(n);
        }
    }
    g.curseur = {0, 0};
    g.curseurVisible = false;
    return g;
}

bool envoyerMessage(const std::vector<std::string>& lignes) {
    envoiConsole envoi;
    if (plateforme().sortie == sortieConsole::cellules) {
        const grilleEcran cellules = grilleMessage(lignes);
        envoi.grille = &cellules;
        envoi.couleursDuJoueur = true;
        return plateforme().envoyer(envoi);
    }
    const std::string octets = octetsMessage(lignes);
    envoi.octets = octets;
    return plateforme().envoyer(envoi);
}

}  // namespace

void afficherMessageTaille() {
    etatConsole& e = console();
    if (e.messageAffiche) {
        return;
    }
    if (!envoyerMessage(lignesMessageTaille(e.taille))) {
        terminerConsole(messageEcritureImpossible);
    }
    // What the game drew is painted whole once the window is large enough again.
    e.vue = vueTerminal{};
    e.vue.curseurVisible = 0;
    e.messageAffiche = true;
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
                terminerConsole(messageEntreeFermee);
            }
        }
    }
}
