// The help of a screen: its pages drawn over the screen of a read, each until a key, and then
// that screen given back cell for cell.
#include "console/aide.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/editeur.h"
#include "console/session.h"
#include "console/utf8.h"

namespace {

constexpr std::string_view pageSuivante = "Entrée : page suivante - 0 ou Échap : retour au jeu";
constexpr std::string_view derniereTouche = "Entrée, 0 ou Échap : retour au jeu";
constexpr std::int32_t premiereLigne = 4;
constexpr std::int32_t ligneDesTouches = 29;
constexpr std::size_t largeurTitre = 96;

// At most `n` characters of a text.
std::string_view debut(std::string_view texte, std::size_t n) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < n && i < texte.size(); ++k) {
        i += longueurCaractere(static_cast<unsigned char>(texte[i]));
    }
    return texte.substr(0, std::min(i, texte.size()));
}

void ecrireA(std::int32_t x, std::int32_t y, std::string_view texte) {
    deplacerCurseurXY(x, y);
    ecrire(texte);
}

// A page as the game draws its screens: white on black, its title framed at the top, its rows
// in a frame, the keys under it with the cursor after them.
void dessinerPage(const pageAide& page, std::size_t numero, std::size_t nombre) {
    effacerEcran();
    const std::string_view titre = debut(page.titre, largeurTitre);
    const auto largeur = static_cast<std::int32_t>(nombreCaracteres(titre));
    const std::int32_t gauche = (largeurEcran - largeur - 4) / 2;
    dessinerCadreXY(gauche, 0, gauche + largeur + 3, 2, double_, White, Black);
    ecrireA(gauche + 2, 1, titre);
    ecrireA(largeurEcran - 12, 1,
            "Page " + std::to_string(numero + 1) + "/" + std::to_string(nombre));
    const auto rangees = static_cast<std::int32_t>(lignesParPageAide);
    dessinerCadreXY(0, premiereLigne - 1, largeurEcran - 1, premiereLigne + rangees, simple, White,
                    Black);
    for (std::size_t i = 0; i < page.lignes.size() && i < lignesParPageAide; ++i) {
        ecrireA(2, premiereLigne + static_cast<std::int32_t>(i),
                debut(page.lignes[i], largeurPageAide));
    }
    ecrireA(0, ligneDesTouches, numero + 1 < nombre ? pageSuivante : derniereTouche);
}

enum class touchePage : std::uint8_t { suivante, retour, fin };

// The next key, taken by the line editor's rules from the keys not yet taken: "0" and a lone
// Escape go back, Ctrl-D ends the input as on an empty line, any other key turns the page.
touchePage lireTouche() {
    etatConsole& e = console();
    ligneEditee touche;
    for (;;) {
        switch (editer(e.saisie, e.touches, touche, portee::uneTouche)) {
            case issueEdition::finEntree: return touchePage::fin;
            case issueEdition::touche:
                return touche.octets == "0" ? touchePage::retour : touchePage::suivante;
            case issueEdition::finie:
            case issueEdition::aide: return touchePage::suivante;
            case issueEdition::sequence:
                if (!e.finDeLEntree && attendreSaisie(delaiSuiteDeTouche)) {
                    break;
                }
                {
                    const bool echapSeul = e.touches.en == etatTouches::sorte::echap;
                    abandonnerSequence(e.touches);
                    return echapSeul ? touchePage::retour : touchePage::suivante;
                }
            case issueEdition::aSuivre:
                if (e.finDeLEntree) {
                    return touchePage::fin;
                }
                attendreSaisie(-1);
                break;
        }
    }
}

// Told in lines, what follows starts on a line of its own: the echo taken back, the line ended.
void changerDeLigne() {
    direSaisie({});
    finirLaLigne();
}

}  // namespace

void proposerAide(std::function<std::vector<pageAide>()> pages) {
    console().aide = std::move(pages);
}

bool montrerAide(const std::vector<pageAide>& pages) {
    etatConsole& e = console();
    const grilleEcran ecran = e.jeu;
    changerDeLigne();
    for (std::size_t k = 0; k < pages.size(); ++k) {
        dessinerPage(pages[k], k, pages.size());
        e.jeu.curseurVisible = true;
        envoyerEcran(genreEnvoi::lecture);
        const touchePage touche = lireTouche();
        changerDeLigne();
        if (touche == touchePage::fin) {
            return false;
        }
        if (touche == touchePage::retour) {
            break;
        }
    }
    e.jeu = ecran;
    return true;
}
