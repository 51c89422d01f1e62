// The grid told as lines: phrases found in each row, and only the new ones told.
#include "console/lignes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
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
// waits for Enter, then the prompt with the cursor after it, or the cue.
struct finDeLecture {
    std::int32_t rangee = -1;  // the phrases ending on this row are the end's
    std::string invite;        // what stands before the cursor
    bool surSaLigne = false;   // a text before the cursor: told as its own line
    bool entree = false;       // a message's wait for Enter
};

finDeLecture finDe(const grilleEcran& jeu, typeLecture lecture) {
    finDeLecture f;
    f.invite = texteAvantCurseur(jeu);
    f.entree = lecture == typeLecture::entree;
    f.surSaLigne = f.entree || aUneLettre(f.invite);
    f.rangee = f.surSaLigne ? jeu.curseur.y : jeu.curseur.y - 1;
    return f;
}

void direFin(std::string& sortie, const std::vector<phrase>& phrases, const finDeLecture& f) {
    dire(sortie, phrases);
    if (f.entree) {
        sortie += indicationEntree;
    } else if (f.surSaLigne && !phrases.empty()) {
        // The cursor after the text's last phrase.
        sortie.pop_back();
    } else {
        sortie += f.invite;
    }
}

coordonnees coupureDe(const grilleEcran& jeu) {
    return {std::min(jeu.curseur.x, largeurEcran), jeu.curseur.y};
}

// The art's words, each a phrase where its art starts.
void ajouterDessins(std::vector<phrase>& phrases, const std::vector<motsDeDessin>& dessins) {
    for (const motsDeDessin& d : dessins) {
        const auto n = static_cast<std::int32_t>(nombreCaracteres(d.mots));
        const std::int32_t xFin = std::clamp(d.debut.x + n - 1, d.debut.x, largeurEcran - 1);
        phrases.push_back({d.debut.y, d.debut.x, d.debut.y, xFin, d.mots});
    }
}

// Where a phrase stands: a text the screen's edge wrapped takes its rows whole.
boiteDePhrase boiteDe(const phrase& p) {
    if (p.yFin > p.y) {
        return {p.y, p.yFin, 0, largeurEcran - 1, p.x};
    }
    return {p.y, p.y, p.x, p.xFin, p.x};
}

std::vector<phrase> dansLOrdreDeLecture(const std::vector<phrase>& phrases) {
    std::vector<boiteDePhrase> boites;
    boites.reserve(phrases.size());
    for (const phrase& p : phrases) {
        boites.push_back(boiteDe(p));
    }
    std::vector<phrase> ordre;
    ordre.reserve(phrases.size());
    for (const std::size_t i : ordreDeLecture(boites)) {
        ordre.push_back(phrases[i]);
    }
    return ordre;
}

// The phrases of a screen and its art, in the order they are told; at a read, the end's apart
// (`fin`), in their rows' order.
struct phrasesDeLEcran {
    std::vector<phrase> corps;
    std::vector<phrase> fin;
};

phrasesDeLEcran phrasesALire(const grilleEcran& g, const std::vector<motsDeDessin>& dessins,
                             const finDeLecture* f) {
    const coordonnees rien{-1, -1};
    std::vector<phrase> toutes = phrasesEcran(g, f != nullptr ? coupureDe(g) : rien);
    ajouterDessins(toutes, dessins);
    phrasesDeLEcran p;
    for (phrase& une : toutes) {
        (f != nullptr && une.yFin == f->rangee ? p.fin : p.corps).push_back(std::move(une));
    }
    p.corps = dansLOrdreDeLecture(p.corps);
    return p;
}

using indices = std::vector<std::size_t>;

// One block of phrases cut into bands at its blank rows, or else into sides at a column of
// blank cells, each part cut again; a block that cannot be cut is told row by row.
void lireBloc(const std::vector<boiteDePhrase>& b, indices bloc, indices& ordre) {
    const auto parRangee = [&b](std::size_t i, std::size_t j) {
        return std::tie(b[i].haut, b[i].debut) < std::tie(b[j].haut, b[j].debut);
    };
    std::sort(bloc.begin(), bloc.end(), parRangee);
    std::vector<indices> parts;
    std::int32_t limite = 0;  // the last row, or column, that the part under way takes
    for (const std::size_t i : bloc) {
        if (parts.empty() || b[i].haut > limite + 1) {
            parts.emplace_back();
            limite = b[i].bas;
        }
        parts.back().push_back(i);
        limite = std::max(limite, b[i].bas);
    }
    if (parts.size() == 1) {
        std::sort(bloc.begin(), bloc.end(), [&b](std::size_t i, std::size_t j) {
            return std::tie(b[i].gauche, b[i].haut) < std::tie(b[j].gauche, b[j].haut);
        });
        parts.clear();
        for (const std::size_t i : bloc) {
            if (parts.empty() || b[i].gauche > limite + 1) {
                parts.emplace_back();
                limite = b[i].droite;
            }
            parts.back().push_back(i);
            limite = std::max(limite, b[i].droite);
        }
        // The side that starts higher first: a heading above a column leads it.
        const auto haut = [&b](const indices& part) {
            std::int32_t h = hauteurEcran;
            for (const std::size_t i : part) {
                h = std::min(h, b[i].haut);
            }
            return h;
        };
        std::stable_sort(parts.begin(), parts.end(),
                         [&haut](const indices& p, const indices& q) { return haut(p) < haut(q); });
    }
    if (parts.size() == 1) {
        std::sort(bloc.begin(), bloc.end(), parRangee);
        ordre.insert(ordre.end(), bloc.begin(), bloc.end());
        return;
    }
    for (indices& part : parts) {
        lireBloc(b, std::move(part), ordre);
    }
}

}  // namespace

std::vector<std::size_t> ordreDeLecture(const std::vector<boiteDePhrase>& boites) {
    indices tous(boites.size());
    for (std::size_t i = 0; i < tous.size(); ++i) {
        tous[i] = i;
    }
    indices ordre;
    ordre.reserve(boites.size());
    if (!tous.empty()) {
        lireBloc(boites, std::move(tous), ordre);
    }
    return ordre;
}

std::string coderLignes(const grilleEcran& jeu, recitLignes& r, bool lecture) {
    const finDeLecture f = finDe(jeu, r.lecture);
    const phrasesDeLEcran maintenant = phrasesALire(jeu, r.dessins, lecture ? &f : nullptr);
    std::vector<phrase> avant = phrasesEcran(r.dit, {-1, -1});
    ajouterDessins(avant, r.dessinsDits);
    std::vector<phrase> nouvelles;
    for (const phrase& p : maintenant.corps) {
        if (std::find(avant.begin(), avant.end(), p) == avant.end()) {
            nouvelles.push_back(p);
        }
    }
    const bool redire = lecture && nouvelles.empty() && !f.surSaLigne && !r.apresMessage;
    std::string sortie;
    dire(sortie, redire ? maintenant.corps : nouvelles);
    if (lecture) {
        direFin(sortie, maintenant.fin, f);
    }
    r.dit = jeu;
    r.dessinsDits = r.dessins;
    return sortie;
}

std::string coderLectureEntiere(const grilleEcran& jeu, const recitLignes& r) {
    const finDeLecture f = finDe(jeu, r.lecture);
    const phrasesDeLEcran p = phrasesALire(jeu, r.dessins, &f);
    std::string sortie;
    dire(sortie, p.corps);
    direFin(sortie, p.fin, f);
    return sortie;
}

std::string coderInvite(const recitLignes& r) {
    const finDeLecture f = finDe(r.dit, r.lecture);
    std::string sortie;
    direFin(sortie, phrasesALire(r.dit, r.dessinsDits, &f).fin, f);
    return sortie;
}

std::int32_t largeurInvite(const recitLignes& r) {
    if (r.lecture == typeLecture::entree) {
        return static_cast<std::int32_t>(nombreCaracteres(indicationEntree));
    }
    return std::min(r.dit.curseur.x, largeurEcran - 1);
}

void retenirLecture(recitLignes& r, const grilleEcran& jeu) {
    r.dit = jeu;
    r.dessinsDits = r.dessins;
    r.apresMessage = r.lecture == typeLecture::entree;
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
