// The grid told as lines: phrases found in each row, and only the new ones told.
#include "console/lignes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/grille.h"
#include "console/utf8.h"

namespace {

// Three blanks or more part two phrases of a row (the panel's columns, the stocks).
constexpr std::int32_t blancsEntrePhrases = 3;

// A phrase of the screen, its text and the box of cells it stands in: one the screen's edge
// wrapped goes on at the start of the next row, and takes its rows whole.
struct phrase {
    std::int32_t haut = 0;
    std::int32_t bas = 0;
    std::int32_t gauche = 0;
    std::int32_t droite = 0;
    std::int32_t debut = 0;  // the column its first glyph is in
    std::string texte;
    bool operator==(const phrase& o) const {
        return haut == o.haut && debut == o.debut && texte == o.texte;
    }
};

// A frame's glyph: the box-drawing block, U+2500 to U+257F.
bool glypheDeCadre(std::string_view g) {
    const std::int32_t point = g.empty() ? -1 : lireCaractere(g).point;
    return point >= 0x2500 && point <= 0x257F;
}

// A character that makes a text worth telling: a letter or a digit, accented letters and the
// other alphabets included; not Latin-1's signs (× and ÷ among them) nor the punctuation and
// symbols from U+2000 to U+2FFF.
bool lettreOuChiffre(std::int32_t point) {
    if (point < 0x80) {
        return (point >= '0' && point <= '9') || (point >= 'a' && point <= 'z') ||
               (point >= 'A' && point <= 'Z');
    }
    return point >= 0xC0 && point != 0xD7 && point != 0xF7 && (point < 0x2000 || point > 0x2FFF);
}

bool aUneLettre(std::string_view texte) {
    while (!texte.empty()) {
        const caractereUtf8 c = lireCaractere(texte);
        if (lettreOuChiffre(c.point)) {
            return true;
        }
        texte.remove_prefix(std::clamp<std::size_t>(c.octets, 1, texte.size()));
    }
    return false;
}

// The phrases of row y from column 0 up to `fin`.
std::vector<phrase> phrasesDe(const grilleEcran& g, std::int32_t y, std::int32_t fin) {
    std::vector<phrase> phrases;
    phrase courante{y, y, 0, 0, 0, {}};
    std::int32_t blancs = 0;
    const auto finir = [&phrases, &courante, y] {
        if (aUneLettre(courante.texte)) {
            phrases.push_back(courante);
        }
        courante = {y, y, 0, 0, 0, {}};
    };
    for (std::int32_t x = 0; x < fin; ++x) {
        const celluleEcran& cellule = g.cellules[indiceCellule(x, y)];
        const std::string_view glyphe = cellule.glyphe();
        if (glypheDeCadre(glyphe)) {
            finir();
            blancs = 0;
        } else if (estBlanche(cellule)) {
            ++blancs;
        } else {
            if (!courante.texte.empty() && blancs >= blancsEntrePhrases) {
                finir();
            }
            if (courante.texte.empty()) {
                courante.gauche = courante.debut = x;
            } else {
                courante.texte.append(static_cast<std::size_t>(blancs), ' ');
            }
            courante.texte += glyphe;
            courante.droite = x;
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
    bool ouverte = false;      // the last phrase of the row before reached its edge
    bool blancAuBord = false;  // ... and stopped short of it at a blank between two words
    for (std::int32_t y = 0; y < hauteurEcran; ++y) {
        const std::int32_t fin = y == coupure.y ? coupure.x : largeurEcran;
        std::vector<phrase> rangee = phrasesDe(g, y, fin);
        auto suivantes = rangee.begin();
        if (ouverte && !rangee.empty() && rangee.front().gauche == 0) {
            phrase& suite = phrases.back();
            suite.texte += (blancAuBord ? " " : "") + rangee.front().texte;
            suite.bas = y;
            suite.gauche = 0;
            suite.droite = largeurEcran - 1;
            ++suivantes;
        }
        const std::int32_t bord = rangee.empty() ? -1 : rangee.back().droite;
        phrases.insert(phrases.end(), std::make_move_iterator(suivantes),
                       std::make_move_iterator(rangee.end()));
        blancAuBord =
            bord == largeurEcran - 2 && estBlanche(g.cellules[indiceCellule(largeurEcran - 1, y)]);
        ouverte = fin == largeurEcran && (bord == largeurEcran - 1 || blancAuBord);
    }
    return phrases;
}

// Each phrase on its line, however long: a screen reader follows a line the console wraps.
void dire(std::string& sortie, const std::vector<phrase>& phrases) {
    for (const phrase& p : phrases) {
        sortie += p.texte;
        sortie += '\n';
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
        const std::int32_t droite = std::clamp(d.debut.x + n - 1, d.debut.x, largeurEcran - 1);
        phrases.push_back({d.debut.y, d.debut.y, d.debut.x, droite, d.debut.x, d.mots});
    }
}

using indices = std::vector<std::size_t>;

// The order a listener hears the phrases in: top to bottom, cut at each blank row; a band
// that a column of blank cells crosses from top to bottom is told one side after the other,
// each whole, the side that starts higher first (then the one further left), and each side
// is cut again the same way; what cannot be cut is told row by row, each row in the order its
// phrases start.
void lireBloc(const std::vector<phrase>& b, indices bloc, indices& ordre) {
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
    std::vector<phrase> corps;
    for (phrase& une : toutes) {
        (f != nullptr && une.bas == f->rangee ? p.fin : corps).push_back(std::move(une));
    }
    indices ordre;
    indices tous(corps.size());
    std::iota(tous.begin(), tous.end(), std::size_t{0});
    lireBloc(corps, std::move(tous), ordre);
    for (const std::size_t i : ordre) {
        p.corps.push_back(std::move(corps[i]));
    }
    return p;
}

}  // namespace

std::string coderLignes(const grilleEcran& jeu, recitLignes& r, bool lecture) {
    const finDeLecture f = finDe(jeu, r.lecture);
    const phrasesDeLEcran maintenant = phrasesALire(jeu, r.dessins, lecture ? &f : nullptr);
    std::vector<phrase> avant = phrasesEcran(r.dit, {-1, -1});
    ajouterDessins(avant, r.dessinsDits);
    std::vector<phrase> nouvelles;
    std::size_t connues = 0;
    for (const phrase& p : maintenant.corps) {
        if (std::find(avant.begin(), avant.end(), p) == avant.end()) {
            nouvelles.push_back(p);
        }
        connues += std::any_of(avant.begin(), avant.end(),
                               [&p](const phrase& a) { return a.texte == p.texte; });
    }
    // Another screen (fewer than half of its phrases were on the one told last, wherever they
    // stood) is told whole, and so is the same screen drawn again at a choice, unless a
    // message's Enter brought it back.
    const bool autreEcran = 2 * connues < maintenant.corps.size();
    const bool redire = lecture && nouvelles.empty() && !f.surSaLigne && !r.apresMessage;
    std::string sortie;
    dire(sortie, autreEcran || redire ? maintenant.corps : nouvelles);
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
           octetsAttendus(static_cast<unsigned char>(montre[commun])) == 0) {
        --commun;
    }
    std::string octets;
    for (std::size_t k = nombreCaracteres(montre.substr(commun)); k > 0; --k) {
        octets += "\b \b";
    }
    octets += ligne.substr(commun);
    return octets;
}
