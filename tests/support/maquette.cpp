/*
 * Builds the screens that tests expect and compares them with what the emulator shows. Maquette
 * places texts and frames on a grid of cells and renders it as text; other functions split such a
 * text into rows and alter some of them, for a screen that differs only by a message or some
 * input. The comparisons gather their differences before failing, so that one run shows more than
 * the first. Positions count characters, one a cell, while strings are walked in bytes, so the two
 * counts are kept apart throughout.
 */
#include "maquette.h"

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/utf8.h"

namespace {

const auto colonnes = static_cast<std::size_t>(EcranVirtuel::colonnes);
const auto lignes = static_cast<std::size_t>(EcranVirtuel::lignes);

std::string cellule(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

// Each cell holds a whole UTF-8 character as a string, and starts as a space so that untouched
// cells keep their width in the rendered row.
Maquette::Maquette() {
    for (auto& rangee : cases_) {
        rangee.fill(" ");
    }
}

// A failed ASSERT only leaves this function: the caller goes on, and the characters already placed
// before the last column stay on the grid.
void Maquette::texte(int x, int y, const std::string& t) {
    ASSERT_GE(y, 0) << t;
    ASSERT_LT(y, EcranVirtuel::lignes) << t;
    ASSERT_GE(x, 0) << t;
    for (std::size_t i = 0; i < t.size(); ++x) {
        // Here x moves by one cell and i by the character's bytes: "né" fills 2 cells from 3
        // bytes. The bound keeps a character cut short at the end of the text within it.
        const std::size_t n =
            std::min(longueurCaractere(static_cast<unsigned char>(t[i])), t.size() - i);
        ASSERT_LT(x, EcranVirtuel::colonnes) << t;
        cases_[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = t.substr(i, n);
        i += n;
    }
}

void Maquette::textes(const std::vector<TexteEnPlace>& t) {
    for (const TexteEnPlace& p : t) {
        texte(p.x, p.y, p.texte);
    }
}

// The glyphs go top left, horizontal, top right, vertical, bottom left, bottom right. Both corners
// are included: x = 0 and x2 = 4 give a corner, three horizontals and a corner. The inside is left
// untouched.
void Maquette::cadre(int x, int y, int x2, int y2, const glyphesCadre& g) {
    const auto bord = [&](int ligne, const std::string& gauche, const std::string& droite) {
        std::string s = gauche;
        for (int i = x + 1; i < x2; ++i) {
            s += g[1];
        }
        texte(x, ligne, s + droite);
    };
    bord(y, g[0], g[2]);
    for (int i = y + 1; i < y2; ++i) {
        texte(x, i, g[3]);
        texte(x2, i, g[3]);
    }
    bord(y2, g[4], g[5]);
}

std::string Maquette::rendu() const {
    std::string s;
    for (const auto& rangee : cases_) {
        std::string l;
        for (const std::string& c : rangee) {
            l += c;
        }
        // Testing single bytes is enough here, as no byte of a longer UTF-8 character equals a
        // space.
        while (!l.empty() && l.back() == ' ') {
            l.pop_back();
        }
        s += l + "\n";
    }
    return s;
}

std::vector<std::string> rangees(const std::string& ecran) {
    std::vector<std::string> r;
    std::istringstream flux(ecran);
    for (std::string ligne; std::getline(flux, ligne);) {
        r.push_back(ligne);
    }
    // Missing rows become empty and extra ones are dropped, so callers can index all 31 rows.
    r.resize(lignes);
    return r;
}

std::vector<std::string> avecMessage(const std::string& ecran, int x, int y,
                                     const std::string& texte) {
    std::vector<std::string> r = rangees(ecran);
    // The whole row is replaced, not just the cells under the message: x = 3 and "Non" leave three
    // spaces and "Non", whatever stood there.
    r.at(static_cast<std::size_t>(y)) = std::string(static_cast<std::size_t>(x), ' ') + texte;
    return r;
}

std::vector<std::string> avecTextesSurLeBlanc(const std::string& ecran,
                                              const std::vector<TexteEnPlace>& textes) {
    // Each row as its characters, one a cell.
    std::vector<std::vector<std::string>> cases;
    for (const std::string& r : rangees(ecran)) {
        std::vector<std::string> c;
        for (std::size_t i = 0; i < r.size();) {
            const std::size_t n = longueurCaractere(static_cast<unsigned char>(r[i]));
            c.push_back(r.substr(i, n));
            i += n;
        }
        // Trailing blanks were cut from the rows, so they are filled again to 120 cells for a text
        // to land past their last character.
        c.resize(colonnes, " ");
        cases.push_back(std::move(c));
    }
    cases.resize(lignes, std::vector<std::string>(colonnes, " "));
    for (const TexteEnPlace& t : textes) {
        auto x = static_cast<std::size_t>(t.x);
        for (std::size_t i = 0; i < t.texte.size(); ++x) {
            const std::size_t n = longueurCaractere(static_cast<unsigned char>(t.texte[i]));
            if (x >= colonnes) {
                ADD_FAILURE() << "« " << t.texte << " » passe la dernière colonne";
                // Only the rest of this text is dropped; the texts after it are still placed and
                // checked.
                break;
            }
            std::string& c = cases.at(static_cast<std::size_t>(t.y)).at(x);
            // Even a space of the text counts as covering when the cell is taken. The cell is
            // overwritten all the same, so the returned rows show the new text.
            if (c != " ") {
                ADD_FAILURE() << "« " << t.texte << " » couvre « " << c << " » en "
                              << cellule(static_cast<int>(x), t.y);
            }
            c = t.texte.substr(i, n);
            i += n;
        }
    }
    std::vector<std::string> r;
    for (const std::vector<std::string>& c : cases) {
        std::string l;
        for (const std::string& g : c) {
            l += g;
        }
        // On a blank row find_last_not_of gives npos, and adding 1 wraps it to 0, which leaves an
        // empty row.
        r.push_back(l.substr(0, l.find_last_not_of(' ') + 1));
    }
    return r;
}

std::vector<std::string> avecSaisie(std::vector<std::string> r, const std::string& tape) {
    // Searched from the bottom, so the lowest row made of ">" alone takes the input. Without such
    // a row, the rows come back unchanged.
    const auto invite = std::find(r.rbegin(), r.rend(), ">");
    if (invite != r.rend()) {
        *invite = "> " + tape;
    }
    return r;
}

::testing::AssertionResult rangeesEgales(const std::vector<std::string>& attendues,
                                         const std::vector<std::string>& vues) {
    std::ostringstream fautes;
    // Runs to the longer of the two lists, so a row that only one side has is reported as a
    // difference.
    for (std::size_t y = 0; y < std::max(attendues.size(), vues.size()); ++y) {
        const std::string a = y < attendues.size() ? attendues[y] : "(absente)";
        const std::string v = y < vues.size() ? vues[y] : "(absente)";
        if (a != v) {
            fautes << "\n  rangée " << y << " : « " << v << " » au lieu de « " << a << " »";
        }
    }
    if (fautes.str().empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rangées différentes :" << fautes.str();
}

::testing::AssertionResult rangeesEgales(const std::string& attendu, const std::string& vu) {
    // Both texts are brought to 31 rows first, so a missing final line feed makes no difference.
    return rangeesEgales(rangees(attendu), rangees(vu));
}

bool texteEn(const EcranVirtuel& e, int x, int y, const std::string& texte) {
    return e.extrait(x, y, nombreCaracteres(texte)) == texte;
}

::testing::AssertionResult textesEn(const EcranVirtuel& e,
                                    const std::vector<TexteEnPlace>& textes) {
    std::ostringstream fautes;
    for (const TexteEnPlace& t : textes) {
        const std::string lu = e.extrait(t.x, t.y, nombreCaracteres(t.texte));
        if (lu != t.texte) {
            fautes << "\n  " << cellule(t.x, t.y) << " « " << lu << " » au lieu de « " << t.texte
                   << " »";
        }
    }
    if (fautes.str().empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "textes déplacés :" << fautes.str() << "\n"
                                         << e.texte();
}

::testing::AssertionResult cadreEn(const EcranVirtuel& e, int x1, int y1, int x2, int y2,
                                   const glyphesCadre& bords) {
    // Gives an empty string for the right glyph, so the joined faults stay empty exactly when the
    // whole border matches.
    auto glyphe = [&](int x, int y, const std::string& attendu) -> std::string {
        const std::string c = e.caractere(x, y);
        return c == attendu ? std::string()
                            : cellule(x, y) + " « " + c + " » au lieu de « " + attendu + " »; ";
    };
    std::string fautes;
    fautes += glyphe(x1, y1, bords[0]) + glyphe(x2, y1, bords[2]) + glyphe(x1, y2, bords[4]) +
              glyphe(x2, y2, bords[5]);
    // The sides start and stop one cell short of the corners, which were checked above and would
    // otherwise be reported twice.
    for (int x = x1 + 1; x < x2; ++x) {
        fautes += glyphe(x, y1, bords[1]) + glyphe(x, y2, bords[1]);
    }
    for (int y = y1 + 1; y < y2; ++y) {
        fautes += glyphe(x1, y, bords[3]) + glyphe(x2, y, bords[3]);
    }
    if (fautes.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "cadre " << cellule(x1, y1) << "-" << cellule(x2, y2) << " : " << fautes;
}

::testing::AssertionResult blancSurNoir(const EcranVirtuel& e) {
    std::string fautes;
    std::size_t nombre = 0;
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        for (int x = 0; x < EcranVirtuel::colonnes; ++x) {
            // The terminal's default colours read as -1, so a cell left in them fails on its
            // background even when blank.
            const int texte = e.couleurTexte(x, y);
            const int fond = e.couleurFond(x, y);
            // A blank shows only its background.
            if (fond == Black && (texte == White || e.caractere(x, y) == " ")) {
                continue;
            }
            // The first few cells tell the fault; the count tells how far it goes.
            if (++nombre <= 10) {
                fautes += "\n  " + cellule(x, y) + " « " + e.caractere(x, y) + " » texte " +
                          std::to_string(texte) + ", fond " + std::to_string(fond);
            }
        }
    }
    if (nombre == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << nombre << " cellules sur " << colonnes * lignes
                                         << " pas en blanc sur noir :" << fautes;
}

std::string messageDuCoin(const EcranVirtuel& e) {
    std::string message;
    for (int y = 0; y < EcranVirtuel::lignes; ++y) {
        const std::string l = e.ligne(y);
        // The message must keep to the first 40 columns and the first 8 rows. These checks don't
        // stop the loop, so the text is still returned for the test to compare.
        EXPECT_LE(nombreCaracteres(l), 40U) << l;
        if (y >= 8) {
            EXPECT_EQ(l, "") << "ligne " << y;
        } else if (!l.empty()) {
            // Joins wrapped rows with one space: "Pas assez" above "d'or" reads as "Pas assez
            // d'or". Empty rows add nothing.
            message += (message.empty() ? "" : " ") + l;
        }
    }
    return message;
}

// Rewrites row 1 from column x on with the turn's text, so r needs at least two rows.
std::vector<std::string> avecTourAuBord(std::vector<std::string> r, int x,
                                        const std::string& tour) {
    std::string avant = caracteres(r[1], 0, static_cast<std::size_t>(x));
    while (!avant.empty() && avant.back() == ' ') {
        avant.pop_back();
    }
    const auto largeur = static_cast<int>(nombreCaracteres(tour));
    // Moves left a text that would pass the edge: 8 characters at x = 115 start at column 112
    // instead.
    const int colonne = std::min(x, EcranVirtuel::colonnes - largeur);
    const auto dejaLa = static_cast<int>(nombreCaracteres(avant));
    // If the kept text already reaches past that column, the padding is 0 and the turn follows it
    // directly.
    r[1] = avant + std::string(static_cast<std::size_t>(std::max(colonne - dejaLa, 0)), ' ') + tour;
    return r;
}
