// The line editor: what each key does to the line, and the echo drawn into the game's grid.
#include "console/editeur.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "console/decodeurTouches.h"
#include "console/grille.h"
#include "console/utf8.h"

namespace {

// Shown in the echo for a character a terminal may not draw in exactly one cell: ASCII is
// one cell on every terminal and in every font, and terminals themselves show it for what
// they cannot draw.
constexpr std::string_view marqueIncertaine = "?";

// The glyph the echo shows for the character at the front of `octets` (one of the line's).
std::string_view glypheDEcho(std::string_view octets) {
    const caractereUtf8 c = lireCaractere(octets);
    return uneCelluleSure(c.point) ? octets.substr(0, c.octets) : marqueIncertaine;
}

void ajouter(ligneEditee& l, std::string_view octets) {
    if (l.pleine || l.octets.size() + octets.size() > longueurMaxLigne) {
        l.pleine = true;
        return;
    }
    l.debuts.push_back(l.octets.size());
    l.octets += octets;
}

void retirerDernier(ligneEditee& l) {
    if (!l.debuts.empty()) {
        l.octets.resize(l.debuts.back());
        l.debuts.pop_back();
    }
}

bool finitParUnBlanc(const ligneEditee& l) { return !l.octets.empty() && l.octets.back() == ' '; }

// As a terminal's werase: the blanks after the last word, then the word.
void retirerMot(ligneEditee& l) {
    while (finitParUnBlanc(l)) {
        retirerDernier(l);
    }
    while (!l.debuts.empty() && !finitParUnBlanc(l)) {
        retirerDernier(l);
    }
}

// What a control does to the line. Past the cap the editing keys still work on what the line
// kept, and what is typed after them goes into the room they made. Other controls do nothing.
issueEdition appliquerControle(ligneEditee& ligne, char controle) {
    switch (controle) {
        case toucheEffacement:
        case toucheCtrlH:
            retirerDernier(ligne);
            ligne.pleine = false;
            break;
        case toucheCtrlU: viderLigne(ligne); break;
        case toucheCtrlW:
            retirerMot(ligne);
            ligne.pleine = false;
            break;
        case toucheCtrlD:
            if (ligne.octets.empty()) {
                return issueEdition::finEntree;
            }
            break;
        default: break;
    }
    return issueEdition::aSuivre;
}

}  // namespace

ligneEditee commencerLigne(const grilleEcran& jeu) {
    ligneEditee l;
    l.invite = jeu.curseur;
    l.attribut = jeu.attribut;
    std::copy_n(jeu.cellules.begin() + static_cast<std::ptrdiff_t>(indiceCellule(0, jeu.curseur.y)),
                largeurEcran, l.dessous.begin());
    return l;
}

issueEdition editerLigne(ligneEditee& ligne, const touche& lue) {
    switch (lue.genre) {
        case genreTouche::caractere:
            if (lue.texte() == "?" && ligne.aide && ligne.octets.empty()) {
                return issueEdition::aide;
            }
            ajouter(ligne, lue.texte());
            return issueEdition::aSuivre;
        case genreTouche::controle: return appliquerControle(ligne, lue.octets[0]);
        case genreTouche::entree: return issueEdition::finie;
        case genreTouche::f1: return ligne.aide ? issueEdition::aide : issueEdition::aSuivre;
        case genreTouche::echap:
        case genreTouche::autre: return issueEdition::aSuivre;
    }
    return issueEdition::aSuivre;
}

void viderLigne(ligneEditee& ligne) {
    ligne.octets.clear();
    ligne.debuts.clear();
    ligne.pleine = false;
}

void remplacerLigne(ligneEditee& ligne, std::string_view texte) {
    viderLigne(ligne);
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t n = std::max(lireCaractere(texte.substr(i)).octets, std::size_t{1});
        ajouter(ligne, texte.substr(i, n));
        i += n;
    }
}

void dessinerEcho(const ligneEditee& ligne, grilleEcran& jeu) {
    const std::int32_t y = ligne.invite.y;
    const std::int32_t x0 = std::min(ligne.invite.x, largeurEcran);
    const auto place = static_cast<std::size_t>(largeurEcran - x0);
    const std::size_t caracteres = ligne.debuts.size();
    // The cursor stays within the row: a line longer than its room shows its end.
    const std::size_t montres = caracteres < place ? caracteres : (place > 0 ? place - 1 : 0);
    for (std::int32_t x = x0; x < largeurEcran; ++x) {
        jeu.cellules[indiceCellule(x, y)] = ligne.dessous[static_cast<std::size_t>(x)];
    }
    const std::string_view octets = ligne.octets;
    for (std::size_t k = 0; k < montres; ++k) {
        jeu.cellules[indiceCellule(x0 + static_cast<std::int32_t>(k), y)] = celluleDe(
            glypheDEcho(octets.substr(ligne.debuts[caracteres - montres + k])), ligne.attribut);
    }
    jeu.curseur = {x0 + static_cast<std::int32_t>(montres), y};
}

std::string finirLigne(ligneEditee& ligne, grilleEcran& jeu) {
    jeu.curseur = ligne.invite;
    return std::move(ligne.octets);
}

std::string echoEnTexte(std::string_view ligne, std::size_t maximum) {
    std::string echo;
    for (std::size_t montres = 0; !ligne.empty() && montres < maximum; ++montres) {
        echo += glypheDEcho(ligne);
        ligne.remove_prefix(std::max(lireCaractere(ligne).octets, std::size_t{1}));
    }
    return echo;
}
