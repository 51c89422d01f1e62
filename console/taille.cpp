// The small window's message: the game needs 120 x 31 cells, and says so in the top-left
// corner of a smaller window instead of showing itself.
#include "console/taille.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/grille.h"
#include "console/plateforme.h"
#include "console/utf8.h"

// The message is laid out in lines of at most this many cells, so that it fits in 40 x 8.
constexpr std::size_t largeurMessage = 40;

std::vector<std::string> lignesMessageTaille(const tailleConsole& t) {
    const std::string message = "Agrandissez le terminal : il faut " +
                                std::to_string(largeurEcran) + " colonnes et " +
                                std::to_string(hauteurEcran) + " lignes, il en a " +
                                std::to_string(t.colonnes) + " × " + std::to_string(t.lignes) + ".";
    const std::size_t largeur = std::min(largeurMessage, static_cast<std::size_t>(t.colonnes));
    // Each line cut at the last blank that fits (the blank dropped); a word wider than a line
    // is cut where the line is full.
    std::string_view reste = message;
    std::vector<std::string> lignes;
    while (nombreCaracteres(reste) > largeur) {
        std::size_t octets = 0;  // the line's worth of characters
        std::size_t coupure = 0;
        for (std::size_t n = 0; n < largeur; ++n) {
            octets += longueurCaractere(static_cast<unsigned char>(reste[octets]));
            coupure = reste[octets] == ' ' ? octets : coupure;
        }
        lignes.emplace_back(reste.substr(0, coupure > 0 ? coupure : octets));
        reste.remove_prefix(coupure > 0 ? coupure + 1 : octets);
    }
    lignes.emplace_back(reste);
    return lignes;
}

grilleEcran grilleMessageTaille(const std::vector<std::string>& lignes) {
    grilleEcran g;
    remplirEcran(g, celluleBlanche(g.attribut));
    for (std::size_t y = 0; y < lignes.size() && y < static_cast<std::size_t>(hauteurEcran); ++y) {
        g.curseur = {0, static_cast<std::int32_t>(y)};
        placerTexte(g, lignes[y]);
    }
    g.curseur = {0, 0};
    g.curseurVisible = false;
    return g;
}
