// The grid told as lines: phrases found in each row, and only the new ones told.
#include "console/lignes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/grille.h"

namespace {

// Three blanks or more part two phrases of a row (the panel's columns, the stocks).
constexpr std::int32_t blancsEntrePhrases = 3;

// A phrase of the screen: where it starts, the row it ends on (a text the screen's edge
// wrapped goes on at the start of the next row), and its text.
struct phrase {
    std::int32_t y = 0;
    std::int32_t x = 0;
    std::int32_t yFin = 0;
    std::int32_t xFin = 0;  // its last glyph's column
    std::string texte;
    bool operator==(const phrase& o) const { return y == o.y && x == o.x && texte == o.texte; }
};

// A frame's glyph: the box-drawing block, U+2500 to U+257F.
bool glypheDeCadre(std::string_view g) {
    return g.size() == 3 && static_cast<unsigned char>(g[0]) == 0xE2 &&
           (static_cast<unsigned char>(g[1]) == 0x94 || static_cast<unsigned char>(g[1]) == 0x95);
}

// A glyph that makes a text worth telling: a letter or a digit, accented letters included.
bool lettreOuChiffre(std::string_view g) {
    const auto c = static_cast<unsigned char>(g.front());
    if (c < 0x80) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    // Latin-1's letters but the multiplication and division signs, and the other alphabets;
    // not Latin-1's signs (0xC2) nor the punctuation and symbols from U+2000 (0xE2).
    if (c == 0xC3) {
        return g != "\xC3\x97" && g != "\xC3\xB7";
    }
    return c > 0xC3 && c != 0xE2;
}

bool aUneLettre(std::string_view texte) {
    for (std::size_t i = 0; i < texte.size();) {
        const std::size_t n =
            std::min(longueurCaractere(static_cast<unsigned char>(texte[i])), texte.size() - i);
        if (lettreOuChiffre(texte.substr(i, n))) {
            return true;
        }
        i += n;
    }
    return false;
}

// The phrases of row y from column 0 up to `fin`.
std::vector<phrase> phrasesDe(const grilleEcran& g, std::int32_t y, std::int32_t fin) {
    std::vector<phrase> phrases;
    phrase courante{y, 0, y, 0, {}};
    std::int32_t blancs = 0;
    const auto finir = [&phrases, &courante, y] {
        if (aUneLettre(courante.texte)) {
            phrases.push_back(courante);
        }
        courante = {y, 0, y, 0, {}};
    };
    for (std::int32_t x = 0; x < fin; ++x) {
        const std::string_view glyphe = g.cellules[indiceCellule(x, y)].glyphe();
        if (glypheDeCadre(glyphe)) {
            finir();
            blancs = 0;
        } else if (glyphe == " ") {
            ++blancs;
        } else {
            if (!courante.texte.empty() && blancs >= blancsEntrePhrases) {
                finir();
            }
            if (courante.texte.empty()) {
                courante.x = x;
            } else {
                courante.texte.append(static_cast<std::size_t>(blancs), ' ');
            }
            courante.texte += glyphe;
            courante.xFin = x;
            blancs = 0;
        }
    }
    finir();
    return phrases;
}

// Every phrase of the screen, top to bottom, the cursor's row only up to `coupure` (at a read,
// nothing after the prompt is told). A phrase that reaches the last column (or the one before
// it, the last a blank) and goes on at the start of the next row is one phrase, as the game's
// text wrapped there.
std::vector<phrase> phrasesEcran(const grilleEcran& g, const coordonnees& coupure) {
    std::vector<phrase> phrases;
    bool ouverte = false;  // the last phrase reached the last column of its row
    for (std::int32_t y = 0; y < hauteurEcran; ++y) {
        const std::int32_t fin = y == coupure.y ? coupure.x : largeurEcran;
        std::vector<phrase> rangee = phrasesDe(g, y, fin);
        std::size_t k = 0;
        if (ouverte && !rangee.empty() && rangee.front().x == 0) {
            phrase& suite = phrases.back();
            if (suite.xFin < largeurEcran - 1) {
                suite.texte += ' ';
            }
            suite.texte += rangee.front().texte;
            suite.yFin = y;
            suite.xFin = rangee.front().xFin;
            k = 1;
        } else {
            ouverte = false;
        }
        for (; k < rangee.size(); ++k) {
            phrases.push_back(rangee[k]);
        }
        // Wrapped in a word, or at the blank between two words.
        const std::int32_t xFin = phrases.empty() ? 0 : phrases.back().xFin;
        ouverte = !phrases.empty() && phrases.back().yFin == y && fin == largeurEcran &&
                  (xFin == largeurEcran - 1 ||
                   (xFin == largeurEcran - 2 &&
                    g.cellules[indiceCellule(largeurEcran - 1, y)].glyphe() == " "));
    }
    return phrases;
}

// Each phrase on its line; one the screen's edge wrapped is told in lines no wider than the
// screen, cut between words.
void dire(std::string& sortie, const std::vector<phrase>& phrases) {
    for (const phrase& p : phrases) {
        for (const std::string_view ligne :
             couperEnLignes(p.texte, static_cast<std::size_t>(largeurEcran))) {
            sortie += ligne;
            sortie += '\n';
        }
    }
}

// What stands before the cursor of a read, as drawn ("> ", or a message waiting for Enter).
std::string texteAvantCurseur(const grilleEcran& jeu) {
    std::string texte;
    for (std::int32_t x = 0; x < std::min(jeu.curseur.x, largeurEcran); ++x) {
        texte += jeu.cellules[indiceCellule(x, jeu.curseur.y)].glyphe();
    }
    return texte;
}

// The end of what a read tells: the row above a bare "> " (its label), or the message that
// waits for Enter, then the prompt with the cursor after it.
struct finDeLecture {
    std::int32_t rangee = -1;  // the phrases ending on this row are the end's
    std::string invite;        // what stands before the cursor
    bool message = false;
};

finDeLecture finDe(const grilleEcran& jeu) {
    finDeLecture f;
    f.invite = texteAvantCurseur(jeu);
    f.message = aUneLettre(f.invite);
    f.rangee = f.message ? jeu.curseur.y : jeu.curseur.y - 1;
    return f;
}

void direFin(std::string& sortie, const std::vector<phrase>& phrases, const finDeLecture& f) {
    dire(sortie, phrases);
    if (f.message && !sortie.empty()) {
        // The cursor after the message's last phrase.
        sortie.pop_back();
    } else {
        sortie += f.invite;
    }
}

coordonnees coupureDe(const grilleEcran& jeu) {
    return {std::min(jeu.curseur.x, largeurEcran), jeu.curseur.y};
}

}  // namespace

std::string coderLignes(const grilleEcran& jeu, grilleEcran& dit, bool lecture) {
    const coordonnees rien{-1, -1};
    const finDeLecture f = lecture ? finDe(jeu) : finDeLecture{};
    const std::vector<phrase> avant = phrasesEcran(dit, rien);
    std::vector<phrase> nouvelles;
    std::vector<phrase> toutes;
    std::vector<phrase> fin;
    for (const phrase& p : phrasesEcran(jeu, lecture ? coupureDe(jeu) : rien)) {
        if (lecture && p.yFin == f.rangee) {
            fin.push_back(p);
            continue;
        }
        if (std::find(avant.begin(), avant.end(), p) == avant.end()) {
            nouvelles.push_back(p);
        }
        toutes.push_back(p);
    }
    const bool redire = lecture && nouvelles.empty() && !f.message;
    std::string sortie;
    dire(sortie, redire ? toutes : nouvelles);
    if (lecture) {
        direFin(sortie, fin, f);
    }
    dit = jeu;
    return sortie;
}

std::string coderInvite(const grilleEcran& jeu) {
    const finDeLecture f = finDe(jeu);
    std::vector<phrase> fin;
    for (const phrase& p : phrasesEcran(jeu, coupureDe(jeu))) {
        if (p.yFin == f.rangee) {
            fin.push_back(p);
        }
    }
    std::string sortie;
    direFin(sortie, fin, f);
    return sortie;
}

std::string coderEchoEnLignes(std::string_view montre, std::string_view ligne) {
    std::size_t commun = 0;
    while (commun < montre.size() && commun < ligne.size() && montre[commun] == ligne[commun]) {
        ++commun;
    }
    // Back to the start of the character where they part.
    while (commun > 0 && commun < montre.size() &&
           (static_cast<unsigned char>(montre[commun]) & 0xC0) == 0x80) {
        --commun;
    }
    std::string octets;
    for (std::size_t k = nombreCaracteres(montre.substr(commun)); k > 0; --k) {
        octets += "\b \b";
    }
    octets += ligne.substr(commun);
    return octets;
}

std::vector<std::string_view> couperEnLignes(std::string_view texte, std::size_t largeur) {
    std::vector<std::string_view> lignes;
    while (nombreCaracteres(texte) > largeur) {
        // The last blank within the width; a word wider than it is cut.
        std::size_t octets = 0;  // the width's worth of characters
        std::size_t coupure = 0;
        for (std::size_t n = 0; n < largeur; ++n) {
            coupure = texte[octets] == ' ' ? octets : coupure;
            octets += longueurCaractere(static_cast<unsigned char>(texte[octets]));
        }
        coupure = texte[octets] == ' ' ? octets : coupure;
        lignes.push_back(texte.substr(0, coupure > 0 ? coupure : octets));
        texte.remove_prefix(std::min(texte.size(), coupure > 0 ? coupure + 1 : octets));
    }
    lignes.push_back(texte);
    return lignes;
}
