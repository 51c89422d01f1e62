// The grid told as lines: phrases found in each row, and only the new ones told.
#include "console/lignes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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

// Every phrase of the screen, top to bottom, the cursor's row only up to `coupure` (at a read,
// nothing after the prompt is told). A phrase that reaches the last column (or the one before
// it, the last a blank) and goes on at the start of the next row is one phrase, as the game's
// text wrapped there.
std::vector<phrase> phrasesEcran(const grilleEcran& g, const coordonnees& coupure) {
    std::vector<phrase> phrases;
    phrase courante;
    bool blancAuBord = false;  // the phrase left open at the row's edge ended on a blank there
    const auto finir = [&phrases, &courante] {
        if (aUneLettre(courante.texte)) {
            phrases.push_back(std::move(courante));
        }
        courante = {};
    };
    for (std::int32_t y = 0; y < hauteurEcran; ++y) {
        const std::int32_t fin = y == coupure.y ? coupure.x : largeurEcran;
        std::int32_t blancs = 0;
        for (std::int32_t x = 0; x < fin; ++x) {
            const celluleEcran& cellule = g.cellules[indiceCellule(x, y)];
            if (glypheDeCadre(cellule.glyphe())) {
                finir();
                blancs = 0;
                continue;
            }
            if (estBlanche(cellule)) {
                ++blancs;
                continue;
            }
            const bool ouverte = !courante.texte.empty() && courante.bas < y;
            if (blancs >= blancsEntrePhrases || (ouverte && x > 0)) {
                finir();
            }
            if (courante.texte.empty()) {
                courante = {y, y, x, x, x, {}};
            } else if (ouverte) {
                courante.texte += blancAuBord ? " " : "";
                courante.bas = y;
                courante.gauche = 0;
                courante.droite = largeurEcran - 1;
            } else {
                courante.texte.append(static_cast<std::size_t>(blancs), ' ');
                courante.droite = courante.bas == courante.haut ? x : courante.droite;
            }
            courante.texte += cellule.glyphe();
            blancs = 0;
        }
        blancAuBord = blancs == 1;
        if (fin < largeurEcran || courante.bas < y || blancs > 1 || !aUneLettre(courante.texte)) {
            finir();
        }
    }
    finir();
    return phrases;
}

// Each phrase on its line, however long: a screen reader follows a line the console wraps.
void dire(std::string& sortie, const std::vector<phrase>& phrases) {
    for (const phrase& p : phrases) {
        sortie += p.texte;
        sortie += '\n';
    }
}

// The end of what a read tells: the row above a bare "> " (its label), or the message that
// waits for Enter, then the prompt with the cursor after it, or the cue.
struct finDeLecture {
    std::int32_t rangee = -1;  // the phrases ending on this row are the end's
    std::string invite;        // what stands before the cursor, as drawn ("> ", or a message)
    bool surSaLigne = false;   // a text before the cursor: told as its own line
    bool entree = false;       // a message's wait for Enter
};

finDeLecture finDe(const grilleEcran& jeu, typeLecture lecture) {
    finDeLecture f;
    for (std::int32_t x = 0; x < std::min(jeu.curseur.x, largeurEcran); ++x) {
        f.invite += jeu.cellules[indiceCellule(x, jeu.curseur.y)].glyphe();
    }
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

// The art's words, each a phrase where its art starts.
void ajouterDessins(std::vector<phrase>& phrases, const std::vector<motsDeDessin>& dessins) {
    for (const motsDeDessin& d : dessins) {
        const auto n = static_cast<std::int32_t>(nombreCaracteres(d.mots));
        const std::int32_t droite = std::clamp(d.debut.x + n - 1, d.debut.x, largeurEcran - 1);
        phrases.push_back({d.debut.y, d.debut.y, d.debut.x, droite, d.debut.x, d.mots});
    }
}

using indices = std::vector<std::size_t>;

// `bloc` cut at each band of blank rows (or, given the columns, of blank columns) that crosses
// it whole; each part in the order its phrases start.
std::vector<indices> couper(const std::vector<phrase>& b, indices bloc, std::int32_t phrase::*debut,
                            std::int32_t phrase::*fin) {
    std::sort(bloc.begin(), bloc.end(), [&b, debut](std::size_t i, std::size_t j) {
        return std::tie(b[i].*debut, b[i].haut, b[i].debut) <
               std::tie(b[j].*debut, b[j].haut, b[j].debut);
    });
    std::vector<indices> parts;
    std::int32_t limite = 0;  // the last row, or column, that the part under way takes
    for (const std::size_t i : bloc) {
        if (parts.empty() || b[i].*debut > limite + 1) {
            parts.emplace_back();
            limite = b[i].*fin;
        }
        parts.back().push_back(i);
        limite = std::max(limite, b[i].*fin);
    }
    return parts;
}

// The order a listener hears the phrases in: top to bottom, cut at each blank row; a band
// that a column of blank cells crosses from top to bottom is told one side after the other,
// each whole, the side that starts higher first (then the one further left), and each side
// is cut again the same way; what cannot be cut is told row by row, each row in the order its
// phrases start.
void lireBloc(const std::vector<phrase>& b, indices bloc, indices& ordre) {
    std::vector<indices> parts = couper(b, std::move(bloc), &phrase::haut, &phrase::bas);
    if (parts.size() == 1) {
        const indices parRangee = parts.front();
        parts = couper(b, parRangee, &phrase::gauche, &phrase::droite);
        if (parts.size() == 1) {
            ordre.insert(ordre.end(), parRangee.begin(), parRangee.end());
            return;
        }
        // A heading above a column leads it.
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
    const coordonnees coupure{std::min(g.curseur.x, largeurEcran), f != nullptr ? g.curseur.y : -1};
    std::vector<phrase> toutes = phrasesEcran(g, coupure);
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
    // At a read, another screen (fewer than half of its phrases were on the one told last,
    // wherever they stood) is told whole, and so is the same screen drawn again at a choice,
    // unless a message's Enter brought it back.
    const bool autreEcran = lecture && 2 * connues < maintenant.corps.size();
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
    recitLignes rienDit{r.dessins, {}, {}, r.lecture};
    return coderLignes(jeu, rienDit, true);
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
    auto commun = static_cast<std::size_t>(
        std::mismatch(montre.begin(), montre.end(), ligne.begin(), ligne.end()).first -
        montre.begin());
    // Back to the start of the character where they part.
    while (commun > 0 && commun < montre.size() &&
           octetDeSuite(static_cast<unsigned char>(montre[commun]))) {
        --commun;
    }
    std::string octets;
    for (std::size_t k = nombreCaracteres(montre.substr(commun)); k > 0; --k) {
        octets += "\b \b";
    }
    octets += ligne.substr(commun);
    return octets;
}
