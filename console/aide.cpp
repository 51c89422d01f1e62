// The help of a screen: its pages drawn over the screen of a read, each until a key, and then
// that screen given back cell for cell.
#include "console/aide.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/decodeurTouches.h"
#include "console/plateforme.h"
#include "console/session.h"
#include "console/utf8.h"

namespace {

constexpr std::string_view pageSuivante = "Entrée : page suivante - 0 ou Échap : retour au jeu";
constexpr std::string_view derniereTouche = "Entrée, 0 ou Échap : retour au jeu";
// Where the keys have no Escape (a touch screen).
constexpr std::string_view pageSuivanteSansEchap = "Entrée : page suivante - 0 : retour au jeu";
constexpr std::string_view derniereToucheSansEchap = "Entrée ou 0 : retour au jeu";
constexpr std::int32_t premiereLigne = 4;
constexpr std::int32_t ligneDesTouches = 29;
constexpr std::size_t largeurTitre = 96;

// At most `maximum` characters of a text.
std::string_view debut(std::string_view texte, std::size_t maximum) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < maximum && i < texte.size(); ++k) {
        i += longueurCaractere(static_cast<unsigned char>(texte[i]));
    }
    return texte.substr(0, i);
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
    const bool sansEchap = plateforme().sansEchap;
    if (numero + 1 < nombre) {
        ecrireA(0, ligneDesTouches, sansEchap ? pageSuivanteSansEchap : pageSuivante);
    } else {
        ecrireA(0, ligneDesTouches, sansEchap ? derniereToucheSansEchap : derniereTouche);
    }
}

enum class touchePage : std::uint8_t { suivante, retour, fin };

// What the next key does to the pages, waited for as the line input does: "0" and a lone
// Escape go back, Ctrl-D ends the input as on an empty line, any other key turns the page.
touchePage lireTouche() {
    const std::optional<touche> lue = toucheSuivante({});
    if (!lue || (lue->genre == genreTouche::controle && lue->octets[0] == toucheCtrlD)) {
        return touchePage::fin;
    }
    if (lue->genre == genreTouche::echap ||
        (lue->genre == genreTouche::caractere && lue->texte() == "0")) {
        return touchePage::retour;
    }
    return touchePage::suivante;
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
        e.recit.pageAide = true;
        envoyerEcran(genreEnvoi::lecture);
        e.recit.pageAide = false;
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
