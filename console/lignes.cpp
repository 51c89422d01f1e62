// The grid told as lines: phrases found in each row, and only the new ones told.
#include "console/lignes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"

namespace {

// Three blanks or more part two phrases of a row (the panel's columns, the stocks).
constexpr std::int32_t blancsEntrePhrases = 3;

struct phrase {
    std::int32_t x = 0;
    std::string texte;
    bool operator==(const phrase&) const = default;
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
    phrase courante;
    std::int32_t blancs = 0;
    const auto finir = [&phrases, &courante] {
        if (aUneLettre(courante.texte)) {
            phrases.push_back(courante);
        }
        courante = {};
    };
    for (std::int32_t x = 0; x < fin; ++x) {
        const std::string_view glyphe = g.cellules[indiceCellule(x, y)].glyphe();
        if (glypheDeCadre(glyphe)) {
            finir();
            blancs = 0;
        } else if (glyphe == " " || glyphe.empty()) {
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
            blancs = 0;
        }
    }
    finir();
    return phrases;
}

void dire(std::string& sortie, const std::vector<phrase>& phrases) {
    for (const phrase& p : phrases) {
        sortie += p.texte;
        sortie += '\n';
    }
}

// What a read puts last: the prompt's row, and the row of its label above it.
struct invite {
    std::int32_t rangee = -1;
    std::int32_t libelle = -1;
    std::int32_t colonne = 0;
    std::string texte;  // what stands before the cursor, as drawn ("> ")
};

invite inviteDe(const grilleEcran& jeu) {
    invite i;
    i.rangee = jeu.curseur.y;
    i.colonne = std::min(jeu.curseur.x, largeurEcran);
    for (std::int32_t x = 0; x < i.colonne; ++x) {
        i.texte += jeu.cellules[indiceCellule(x, i.rangee)].glyphe();
    }
    // A bare "> " is introduced by the row above it; a message waiting for Enter is its own.
    if (!aUneLettre(i.texte) && i.rangee > 0) {
        i.libelle = i.rangee - 1;
    }
    return i;
}

}  // namespace

std::string coderLignes(const grilleEcran& jeu, grilleEcran& dit, bool lecture) {
    const invite i = lecture ? inviteDe(jeu) : invite{};
    std::vector<phrase> nouvelles;
    std::vector<phrase> toutes;
    for (std::int32_t y = 0; y < hauteurEcran; ++y) {
        if (y == i.rangee || y == i.libelle) {
            continue;
        }
        const std::vector<phrase> avant = phrasesDe(dit, y, largeurEcran);
        for (const phrase& p : phrasesDe(jeu, y, largeurEcran)) {
            if (std::find(avant.begin(), avant.end(), p) == avant.end()) {
                nouvelles.push_back(p);
            }
            toutes.push_back(p);
        }
    }
    const bool redire = lecture && nouvelles.empty() && !aUneLettre(i.texte);
    std::string sortie;
    dire(sortie, redire ? toutes : nouvelles);
    if (lecture) {
        if (i.libelle >= 0) {
            dire(sortie, phrasesDe(jeu, i.libelle, largeurEcran));
        }
        if (aUneLettre(i.texte)) {
            // A message that waits for Enter: the cursor after its last phrase.
            dire(sortie, phrasesDe(jeu, i.rangee, i.colonne));
            if (!sortie.empty() && sortie.back() == '\n') {
                sortie.pop_back();
            }
        } else {
            sortie += i.texte;
        }
    }
    dit = jeu;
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
