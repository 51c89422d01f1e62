// The line editor: what each key does to the line, and the echo drawn into the game's grid.
#include "console/editeur.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "console/GestionEcran.h"
#include "console/plateforme.h"

namespace {

constexpr unsigned char echap = 0x1B;
constexpr unsigned char effacement = 0x7F;  // Backspace as most terminals send it
constexpr unsigned char ctrlD = 0x04;
constexpr unsigned char ctrlH = 0x08;
constexpr unsigned char ctrlU = 0x15;
constexpr unsigned char ctrlW = 0x17;
constexpr unsigned char bel = 0x07;
// Shown in the echo for a character that does not take exactly one cell (wide, combining).
constexpr std::string_view glypheDeRemplacement = "\xEF\xBF\xBD";

unsigned char octet(std::string_view s, std::size_t i) { return static_cast<unsigned char>(s[i]); }

// Where a string sequence (OSC, DCS, APC, PM, SOS) that starts at `s` ends: after BEL or the
// string terminator ESC \; 0 while it is cut short.
std::size_t longueurChaine(std::string_view s) {
    for (std::size_t i = 2; i < s.size(); ++i) {
        if (octet(s, i) == bel) {
            return i + 1;
        }
        if (octet(s, i) == echap) {
            return i + 1 < s.size() ? (s[i + 1] == '\\' ? i + 2 : i) : 0;
        }
    }
    return 0;
}

// Bytes of the escape sequence at the front of `s` (which starts with ESC); 0 while it is cut
// short. A key sends CSI (arrows, Home, End, function keys, the paste markers) or SS3 (the
// keypad, F1 to F4), Alt with a key sends ESC before it; a terminal's answers are strings.
// A sequence broken by a byte it cannot hold ends before that byte; a lone ESC is one byte.
std::size_t longueurSequence(std::string_view s) {
    if (s.size() < 2) {
        return 0;
    }
    const unsigned char second = octet(s, 1);
    if (second == '[') {
        // CSI: parameters and intermediates from 0x20 to 0x3F, then one final byte.
        for (std::size_t i = 2; i < s.size(); ++i) {
            const unsigned char c = octet(s, i);
            if (c >= 0x40 && c < 0x7F) {
                return i + 1;
            }
            if (c < 0x20 || c >= 0x7F) {
                return i;
            }
        }
        return 0;
    }
    if (second == 'O') {
        if (s.size() < 3) {
            return 0;
        }
        return octet(s, 2) >= 0x20 && octet(s, 2) < 0x7F ? 3 : 2;
    }
    if (second == ']' || second == 'P' || second == '_' || second == '^' || second == 'X') {
        return longueurChaine(s);
    }
    // Alt with a printable key; before anything else, ESC stands alone.
    return second >= 0x20 && second < 0x7F ? 2 : 1;
}

// One character of UTF-8 at the front of `s`: its bytes (0 while cut short) and its code
// point, or -1 for a byte that starts no character.
struct caractere {
    std::size_t octets = 0;
    std::int32_t point = -1;
};

caractere lireCaractere(std::string_view s) {
    const unsigned char c = octet(s, 0);
    if (c < 0x80) {
        return {1, c};
    }
    const std::size_t n = c >= 0xC2 && c <= 0xDF   ? 2
                          : c >= 0xE0 && c <= 0xEF ? 3
                          : c >= 0xF0 && c <= 0xF4 ? 4
                                                   : 0;
    if (n == 0) {
        return {1, -1};
    }
    auto point = static_cast<std::int32_t>(c & (0x7F >> n));
    for (std::size_t i = 1; i < n; ++i) {
        if (i >= s.size()) {
            return {0, -1};
        }
        if ((octet(s, i) & 0xC0) != 0x80) {
            return {1, -1};
        }
        point = (point << 6) | (octet(s, i) & 0x3F);
    }
    const bool tropCourt = (n == 3 && point < 0x800) || (n == 4 && point < 0x10000);
    if (tropCourt || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        return {1, -1};
    }
    return {n, point};
}

// A character the line takes: printable, not a control of either range.
bool imprimable(std::int32_t point) { return (point >= 0x20 && point < 0x7F) || point >= 0xA0; }

// Whether a terminal shows the character in exactly one cell: not combining, not wide.
bool uneCellule(std::int32_t point) {
    const auto dans = [point](std::int32_t de, std::int32_t a) {
        return point >= de && point <= a;
    };
    return !(dans(0x0300, 0x036F) || dans(0x1AB0, 0x1AFF) || dans(0x1DC0, 0x1DFF) ||
             dans(0x200B, 0x200F) || dans(0x20D0, 0x20FF) || dans(0xFE00, 0xFE0F) ||
             dans(0xFE20, 0xFE2F) || dans(0x1100, 0x115F) || dans(0x2E80, 0xA4CF) ||
             dans(0xAC00, 0xD7A3) || dans(0xF900, 0xFAFF) || dans(0xFE30, 0xFE4F) ||
             dans(0xFF00, 0xFF60) || dans(0xFFE0, 0xFFE6) || dans(0x1F300, 0x1FAFF) ||
             dans(0x20000, 0x3FFFD));
}

// The glyph the echo shows for the character at the front of `octets` (one of the line's).
std::string_view glypheDEcho(std::string_view octets) {
    const caractere c = lireCaractere(octets);
    return uneCellule(c.point) ? octets.substr(0, c.octets) : glypheDeRemplacement;
}

void ajouter(ligneEditee& l, std::string_view octets) {
    if (l.octets.size() + octets.size() > longueurMaxLigne) {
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

}  // namespace

ligneEditee commencerLigne(const grilleEcran& jeu) {
    ligneEditee l;
    l.invite = jeu.curseur;
    l.attribut = jeu.attribut;
    std::copy_n(jeu.cellules.begin() + static_cast<std::ptrdiff_t>(indiceCellule(0, jeu.curseur.y)),
                largeurEcran, l.dessous.begin());
    return l;
}

issueEdition editer(std::string& saisie, ligneEditee& ligne, bool& retourEnAttente,
                    bool rienNeSuit) {
    std::size_t i = 0;
    const auto rendre = [&saisie, &i](issueEdition issue) {
        saisie.erase(0, i);
        return issue;
    };
    while (i < saisie.size()) {
        const std::string_view reste = std::string_view(saisie).substr(i);
        const unsigned char c = octet(reste, 0);
        if (std::exchange(retourEnAttente, false) && c == '\n') {
            ++i;
            continue;
        }
        std::size_t pris = 1;
        if (c == '\r' || c == '\n') {
            retourEnAttente = c == '\r';
            ++i;
            return rendre(issueEdition::finie);
        }
        if (c == echap) {
            pris = longueurSequence(reste);
        } else if (c == effacement || c == ctrlH) {
            retirerDernier(ligne);
        } else if (c == ctrlU) {
            ligne.octets.clear();
            ligne.debuts.clear();
        } else if (c == ctrlW) {
            retirerMot(ligne);
        } else if (c == ctrlD && ligne.octets.empty()) {
            ++i;
            return rendre(issueEdition::finEntree);
        } else if (c >= 0x20) {
            const caractere k = lireCaractere(reste);
            pris = k.octets;
            if (imprimable(k.point)) {
                ajouter(ligne, reste.substr(0, k.octets));
            }
        }
        // Other control bytes do nothing.
        if (pris == 0) {
            if (!rienNeSuit) {
                return rendre(issueEdition::coupee);
            }
            pris = reste.size();
        }
        i += pris;
    }
    return rendre(issueEdition::aSuivre);
}

void dessinerEcho(const ligneEditee& ligne, grilleEcran& jeu) {
    const std::int32_t y = ligne.invite.y;
    const std::int32_t x0 = std::min(ligne.invite.x, largeurEcran);
    const auto place = static_cast<std::size_t>(largeurEcran - x0);
    const std::size_t n = ligne.debuts.size();
    // The cursor stays within the row: a line longer than its room shows its end.
    const std::size_t montres = n < place ? n : (place > 0 ? place - 1 : 0);
    for (std::int32_t x = x0; x < largeurEcran; ++x) {
        jeu.cellules[indiceCellule(x, y)] = ligne.dessous[static_cast<std::size_t>(x)];
    }
    const std::string_view octets = ligne.octets;
    for (std::size_t k = 0; k < montres; ++k) {
        jeu.cellules[indiceCellule(x0 + static_cast<std::int32_t>(k), y)] =
            celluleDe(glypheDEcho(octets.substr(ligne.debuts[n - montres + k])), ligne.attribut);
    }
    jeu.curseur = {x0 + static_cast<std::int32_t>(montres), y};
}

std::string echoEnTexte(std::string_view ligne, std::size_t maximum) {
    std::string echo;
    for (std::size_t n = 0; !ligne.empty() && n < maximum; ++n) {
        const std::string_view glyphe = glypheDEcho(ligne);
        echo += glyphe;
        ligne.remove_prefix(std::min(lireCaractere(ligne).octets, ligne.size()));
    }
    return echo;
}
