// The difference between the game's grid and the terminal, in ANSI escape sequences.
#include "console/codageAnsi.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/grille.h"

namespace {

constexpr std::string_view debutCadre = "\x1b[?2026h";
constexpr std::string_view finCadre = "\x1b[?2026l";
constexpr std::string_view cacherCurseur = "\x1b[?25l";
constexpr std::string_view montrerCurseur = "\x1b[?25h";
constexpr std::string_view effacerTout = "\x1b[2J";
constexpr std::string_view effacerFinDeLigne = "\x1b[K";
// What a jump of the cursor and a change of background cost, about: ESC [ n C and ESC [ 4 n m.
constexpr std::size_t coutDUnSaut = 4;
constexpr std::size_t coutDUnFond = 6;

// A colour of the console's numbering (bit 0 blue, bit 2 red) in the ANSI order (bit 0 red,
// bit 2 blue), from the first SGR parameter of its kind (30 text, 40 background); a bright
// one 60 further. Console Red (4) is 31, Blue (1) is 34, White (15) is 97.
int parametreSgr(int couleur, int premier) {
    return premier + ((couleur & 8) != 0 ? 60 : 0) +
           (((couleur & 1) << 2) | (couleur & 2) | ((couleur & 4) >> 2));
}

std::uint8_t fondDe(std::uint8_t attribut) { return static_cast<std::uint8_t>(attribut & 0xF0); }

// The bytes being built and the view they change.
struct codage {
    vueTerminal& vue;
    std::string octets;
};

// The colours changed half by half: only what differs from what the terminal has. For a
// blank, only the background counts.
void emettreAttribut(codage& c, std::uint8_t attribut, bool fondSeul) {
    const bool connu = c.vue.attribut >= 0;
    const auto enVigueur = static_cast<std::uint8_t>(connu ? c.vue.attribut : 0);
    const bool texteChange = !connu || (!fondSeul && ((enVigueur ^ attribut) & 0x0F) != 0);
    const bool fondChange = !connu || ((enVigueur ^ attribut) & 0xF0) != 0;
    if (!texteChange && !fondChange) {
        return;
    }
    std::string sgr;
    if (texteChange) {
        sgr = std::to_string(parametreSgr(attribut & 0x0F, 30));
    }
    if (fondChange) {
        sgr += (sgr.empty() ? "" : ";") + std::to_string(parametreSgr(attribut >> 4, 40));
    }
    c.octets += "\x1b[" + sgr + "m";
    c.vue.attribut = ((texteChange ? attribut : enVigueur) & 0x0F) | fondDe(attribut);
}

// The cells between the terminal's cursor and the target on the same row, when writing them
// again in the colours in force changes nothing and costs fewer bytes than the jump.
std::string recopie(const codage& c, std::int32_t de, std::int32_t a, std::int32_t y,
                    std::size_t plafond) {
    std::string octets;
    const auto enVigueur = static_cast<std::uint8_t>(c.vue.attribut);
    for (std::int32_t x = de; x < a; ++x) {
        const celluleEcran& montree = c.vue.ecran.cellules[indiceCellule(x, y)];
        if (!dejaAffiche(montree, celluleDe(montree.glyphe(), enVigueur))) {
            return {};
        }
        octets += montree.glyphe();
        if (octets.size() > plafond) {
            return {};
        }
    }
    return octets;
}

// Moves the terminal's cursor to (x, y) by the shortest sequence.
void deplacer(codage& c, std::int32_t x, std::int32_t y) {
    coordonnees& t = c.vue.ecran.curseur;
    if (c.vue.curseurConnu && t.x == x && t.y == y) {
        return;
    }
    // Rows and columns count from 1 in the sequences.
    std::string choix =
        "\x1b[" + std::to_string(y + 1) + (x == 0 ? "" : ";" + std::to_string(x + 1)) + "H";
    if (c.vue.curseurConnu && t.x < largeurEcran) {
        if (t.y == y && x == 0) {
            choix = "\r";
        } else if (t.y == y && t.x < x) {
            const std::string saut =
                x - t.x == 1 ? "\x1b[C" : "\x1b[" + std::to_string(x - t.x) + "C";
            const std::string r = recopie(c, t.x, x, y, saut.size());
            choix = !r.empty() ? r : saut;
        } else if (t.y == y && t.x > x) {
            const std::string recul = "\x1b[" + std::to_string(t.x - x) + "D";
            choix = recul.size() < choix.size() ? recul : choix;
        }
    }
    if (c.vue.curseurConnu && x == 0 && y == t.y + 1) {
        choix = "\r\n";
    }
    c.octets += choix;
    t = {x, y};
    c.vue.curseurConnu = true;
}

// One cell written: past the last column the terminal's cursor waits at the edge.
void ecrireCellule(codage& c, std::int32_t x, std::int32_t y, const celluleEcran& voulue) {
    deplacer(c, x, y);
    emettreAttribut(c, voulue.attribut, estBlanche(voulue));
    c.octets += voulue.glyphe();
    celluleEcran& montree = c.vue.ecran.cellules[indiceCellule(x, y)];
    montree = celluleDe(voulue.glyphe(), static_cast<std::uint8_t>(c.vue.attribut));
    c.vue.ecran.curseur = {x + 1, y};
}

// From which column on the row of the grid is blank on one background to its end.
std::int32_t debutFinBlanche(const grilleEcran& jeu, std::int32_t y) {
    std::int32_t x = largeurEcran;
    const celluleEcran& derniere = jeu.cellules[indiceCellule(largeurEcran - 1, y)];
    while (x > 0) {
        const celluleEcran& cellule = jeu.cellules[indiceCellule(x - 1, y)];
        if (!estBlanche(cellule) || fondDe(cellule.attribut) != fondDe(derniere.attribut)) {
            break;
        }
        --x;
    }
    return x;
}

// What writing the differing cells of a row from x on would cost, roughly: their bytes, and
// a jump for each run of them.
std::size_t coutCellules(const grilleEcran& jeu, const vueTerminal& vue, std::int32_t de,
                         std::int32_t y) {
    std::size_t cout = 0;
    // No jump to the first run when the cursor stands at its start.
    bool dansUneSuite = vue.curseurConnu && vue.ecran.curseur.x == de && vue.ecran.curseur.y == y;
    for (std::int32_t x = de; x < largeurEcran; ++x) {
        const std::size_t i = indiceCellule(x, y);
        const bool differe = !dejaAffiche(vue.ecran.cellules[i], jeu.cellules[i]);
        if (differe) {
            cout += jeu.cellules[i].longueur + (dansUneSuite ? 0U : coutDUnSaut);
        }
        dansUneSuite = differe;
    }
    return cout;
}

// The row brought up to the grid: its differing cells, or an erase of its blank end when
// that is shorter.
void coderLigne(codage& c, const grilleEcran& jeu, std::int32_t y) {
    const std::int32_t finBlanche = debutFinBlanche(jeu, y);
    for (std::int32_t x = 0; x < largeurEcran; ++x) {
        const std::size_t i = indiceCellule(x, y);
        if (dejaAffiche(c.vue.ecran.cellules[i], jeu.cellules[i])) {
            continue;
        }
        if (x >= finBlanche) {
            const std::uint8_t attribut = jeu.cellules[i].attribut;
            const bool memeFond =
                fondDe(static_cast<std::uint8_t>(c.vue.attribut)) == fondDe(attribut);
            const std::size_t coutEffacement =
                effacerFinDeLigne.size() + (memeFond ? 0U : coutDUnFond);
            if (coutEffacement < coutCellules(jeu, c.vue, x, y)) {
                deplacer(c, x, y);
                emettreAttribut(c, attribut, true);
                c.octets += effacerFinDeLigne;
                const celluleEcran blanc =
                    celluleBlanche(static_cast<std::uint8_t>(c.vue.attribut));
                for (std::int32_t k = x; k < largeurEcran; ++k) {
                    c.vue.ecran.cellules[indiceCellule(k, y)] = blanc;
                }
                return;
            }
        }
        ecrireCellule(c, x, y, jeu.cellules[i]);
    }
}

// The background most blanks of the grid have: the erase gives it to every cell.
std::uint8_t fondLePlusFrequent(const grilleEcran& jeu) {
    std::array<std::size_t, 16> compte{};
    for (const celluleEcran& cellule : jeu.cellules) {
        if (estBlanche(cellule)) {
            ++compte[cellule.attribut >> 4];
        }
    }
    // The first of the most common, Black before the others.
    const auto plus = std::max_element(compte.begin(), compte.end());
    return static_cast<std::uint8_t>((plus - compte.begin()) << 4);
}

// Erases the terminal in the colours that serve the grid best: its most common background,
// with the text colour of the first cell drawn on it.
void effacer(codage& c, const grilleEcran& jeu) {
    const std::uint8_t fond = fondLePlusFrequent(jeu);
    auto attribut = static_cast<std::uint8_t>(fond | (jeu.attribut & 0x0F));
    for (const celluleEcran& cellule : jeu.cellules) {
        if (!estBlanche(cellule) && fondDe(cellule.attribut) == fond) {
            attribut = cellule.attribut;
            break;
        }
    }
    emettreAttribut(c, attribut, false);
    c.octets += effacerTout;
    remplirEcran(c.vue.ecran, celluleBlanche(static_cast<std::uint8_t>(c.vue.attribut)));
    c.vue.connue = true;
}

std::string coder(const grilleEcran& jeu, vueTerminal& vue, const faconCodage& facon, bool entier) {
    codage c{vue, {}};
    // An unknown view is erased first, which sets its colours: below, they are always known.
    if (entier || !vue.connue) {
        effacer(c, jeu);
    }
    for (std::int32_t y = 0; y < hauteurEcran; ++y) {
        coderLigne(c, jeu, y);
    }
    const bool dessine = !c.octets.empty();
    if (dessine || (facon.invite && jeu.curseurVisible)) {
        // Past the last column the cursor waits at the edge, as after the last glyph.
        const bool auBord = c.vue.curseurConnu && c.vue.ecran.curseur.x == jeu.curseur.x &&
                            c.vue.ecran.curseur.y == jeu.curseur.y;
        if (!auBord) {
            deplacer(c, std::min(jeu.curseur.x, largeurEcran - 1), jeu.curseur.y);
        }
    }
    std::string octets;
    const bool cacher = dessine && (entier || facon.efface || !jeu.curseurVisible);
    if (cacher && vue.curseurVisible != 0) {
        octets += cacherCurseur;
        vue.curseurVisible = 0;
    }
    octets += c.octets;
    if (jeu.curseurVisible && vue.curseurVisible != 1) {
        octets += montrerCurseur;
        vue.curseurVisible = 1;
    }
    if (facon.cadre && !octets.empty()) {
        octets = std::string(debutCadre) + octets + std::string(finCadre);
    }
    return octets;
}

}  // namespace

std::string coderEcran(const grilleEcran& jeu, vueTerminal& vue, const faconCodage& facon) {
    vueTerminal parDifference = vue;
    std::string octets = coder(jeu, parDifference, facon, false);
    if (facon.efface && vue.connue) {
        vueTerminal parRepeinte = vue;
        std::string repeinte = coder(jeu, parRepeinte, facon, true);
        if (repeinte.size() < octets.size()) {
            vue = parRepeinte;
            return repeinte;
        }
    }
    vue = parDifference;
    return octets;
}

std::string coderMessage(const std::vector<std::string>& lignes) {
    std::string octets = std::string(debutCadre) + "\x1b[0m" + std::string(cacherCurseur) +
                         std::string(effacerTout) + "\x1b[H";
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        octets += (i > 0 ? "\r\n" : "") + lignes[i];
    }
    return octets + std::string(finCadre);
}
