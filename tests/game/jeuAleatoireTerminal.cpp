/*
 * Emulates a small terminal: the game's output comes in byte by byte and ends up in a grid of
 * cells, one character each, that can be compared with an expected text. The bytes go through a
 * state machine that keeps unfinished escape sequences and UTF-8 characters between calls, so the
 * output may be cut anywhere. Finished sequences move the cursor, scroll or erase, and finished
 * characters are written at the cursor. What it does not know is counted, and the last such
 * sequence kept, without stopping.
 */
#include "jeuAleatoireTerminal.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace jeuAleatoire {

Terminal::Terminal() { effacer(0, largeur * hauteur); }

void Terminal::ecrire(std::string_view octets) {
    for (const char c : octets) {
        octet(static_cast<unsigned char>(c));
    }
}

// Shows a typed line as a terminal echoes it. Characters go straight to the grid and control bytes
// become "?", so an escape sequence typed by the player is never carried out.
void Terminal::echo(std::string_view ligne) {
    std::string glyphe;
    auto poser = [&] {
        if (!glyphe.empty()) {
            caractere(glyphe);
            glyphe.clear();
        }
    };
    for (const char c : ligne) {
        const auto o = static_cast<unsigned char>(c);
        if ((o & 0xC0) == 0x80 && !glyphe.empty()) {
            glyphe += c;
            continue;
        }
        // A continuation byte with no character open is dropped.
        if ((o & 0xC0) == 0x80) {
            continue;
        }
        poser();
        glyphe = (o < 0x20 || o == 0x7f) ? std::string("?") : std::string(1, c);
    }
    // A character is written when the next one starts, so the last one has to be written here.
    poser();
    ecrire("\r\n");
}

bool Terminal::montre(int x, int y, std::string_view texte) const {
    while (!texte.empty()) {
        // Done before a cell is read, not after the step, so a text that ends in the very last
        // column of the screen still matches.
        if (x >= largeur) {
            x = 0;
            ++y;
        }
        if (y < 0 || y >= hauteur) {
            return false;
        }
        std::size_t n = 1;
        while (n < texte.size() && (static_cast<unsigned char>(texte[n]) & 0xC0) == 0x80) {
            ++n;
        }
        if (cellule(x, y) != texte.substr(0, n)) {
            return false;
        }
        texte.remove_prefix(n);
        ++x;
    }
    return true;
}

std::string Terminal::ligne(int y) const {
    std::string r;
    for (int x = 0; x < largeur; ++x) {
        r += cellule(x, y);
    }
    return r;
}

// The view points into the grid and changes meaning as soon as the cell is written again.
std::string_view Terminal::cellule(int x, int y) const {
    const auto& c = cellules_[indice(x, y)];
    return {c.octets.data(), c.taille};
}

// x must be below largeur: a column equal to it would give the first cell of the next row.
std::size_t Terminal::indice(int x, int y) {
    return static_cast<std::size_t>(y) * largeur + static_cast<std::size_t>(x);
}

// Erases from de up to but not including a, with both ends brought back inside the grid.
void Terminal::effacer(int de, int a) {
    for (int i = std::max(de, 0); i < std::min(a, largeur * hauteur); ++i) {
        cellules_[static_cast<std::size_t>(i)] = cell{};
    }
}

void Terminal::monter(int n) {  // the text goes up by n rows, blank rows at the bottom
    n = std::clamp(n, 0, hauteur);
    const auto decalage = static_cast<std::ptrdiff_t>(indice(0, n));
    // The copy runs forward because the destination comes before the source; descendre needs the
    // backward one for the opposite reason. Otherwise rows would be overwritten before they are
    // moved.
    std::move(cellules_.begin() + decalage, cellules_.end(), cellules_.begin());
    effacer((hauteur - n) * largeur, hauteur * largeur);
}

void Terminal::descendre(int n) {  // the text goes down by n rows, blank rows at the top
    n = std::clamp(n, 0, hauteur);
    const auto decalage = static_cast<std::ptrdiff_t>(indice(0, n));
    std::move_backward(cellules_.begin(), cellules_.end() - decalage, cellules_.end());
    effacer(0, n * largeur);
}

void Terminal::sautDeLigne() {
    if (y == hauteur - 1) {
        monter(1);
    } else {
        ++y;
    }
}

void Terminal::caractere(std::string_view glyphe) {
    // After the last column x stays equal to largeur, and only the next character goes to the next
    // row. A full last row therefore does not scroll by itself.
    if (x >= largeur) {
        x = 0;
        sautDeLigne();
    }
    cell& c = cellules_[indice(x, y)];
    // A cell keeps four bytes at most, and an echoed line can gather more continuation bytes than
    // that behind one character.
    c.taille = static_cast<std::uint8_t>(std::min<std::size_t>(glyphe.size(), 4));
    std::copy_n(glyphe.begin(), c.taille, c.octets.begin());
    ++x;
}

void Terminal::octet(unsigned char o) {
    switch (etat_) {
        case lecture::texte: break;
        case lecture::echappement:
            if (o == '[') {
                etat_ = lecture::csi;
                sequence_.clear();
            } else {
                inconnue(std::string("\x1b") + static_cast<char>(o));
                etat_ = lecture::texte;
            }
            return;
        case lecture::csi:
            // A byte from 0x40 to 0x7e ends the sequence and names the command; those from 0x20 to
            // 0x3f are kept as its parameters.
            if (o >= 0x40 && o <= 0x7e) {
                etat_ = lecture::texte;
                commande(static_cast<char>(o));
            } else if (o >= 0x20 && o <= 0x3f) {
                sequence_ += static_cast<char>(o);
            } else {
                inconnue("\x1b[" + sequence_ + static_cast<char>(o));
                etat_ = lecture::texte;
            }
            return;
        case lecture::utf8:
            if ((o & 0xC0) == 0x80) {
                sequence_ += static_cast<char>(o);
                if (--restants_ == 0) {
                    etat_ = lecture::texte;
                    caractere(sequence_);
                }
                return;
            }
            // The byte that cut the character short is not lost: the break sends it on to the
            // ordinary handling. 0xC3 followed by "A" counts one error and still writes the "A".
            ++utf8Invalides;  // a character cut short
            etat_ = lecture::texte;
            break;
    }
    if (o == 0x1b) {
        etat_ = lecture::echappement;
    } else if (o == '\r') {
        x = 0;
    } else if (o == '\n') {
        // Drops a pending wrap, which would otherwise add a second line feed at the next
        // character. The column is kept, as only CR goes back to 0.
        x = std::min(x, largeur - 1);
        sautDeLigne();
    } else if (o == '\b') {
        x = std::max(std::min(x, largeur - 1) - 1, 0);
    } else if (o < 0x20 || o == 0x7f) {
        inconnue(std::string(1, static_cast<char>(o)));
    } else if (o < 0x80) {
        caractere(std::string_view(reinterpret_cast<const char*>(&o), 1));
    } else {
        // The high bits of the first byte give the number of bytes to come: 0xC3 gives 1, 0xE2
        // gives 2, 0xF0 gives 3. Any other value starts no character.
        restants_ = (o & 0xE0) == 0xC0 ? 1 : (o & 0xF0) == 0xE0 ? 2 : (o & 0xF8) == 0xF0 ? 3 : 0;
        if (restants_ == 0) {
            ++utf8Invalides;
            return;
        }
        sequence_.assign(1, static_cast<char>(o));
        etat_ = lecture::utf8;
    }
}

void Terminal::inconnue(std::string s) {
    ++sequencesInconnues;
    derniereInconnue = std::move(s);
}

// An omitted number takes the default: with a default of 1, "5;" gives 5 and 1, and an empty
// sequence gives 1. There is always one element, so p[0] can be read without a test.
std::vector<int> Terminal::parametres(int defaut) const {
    std::vector<int> p;
    int v = -1;
    for (const char c : sequence_) {
        if (c >= '0' && c <= '9') {
            // The cap keeps a long run of digits from overflowing the int.
            v = std::min((v < 0 ? 0 : v) * 10 + (c - '0'), 100000);
        } else if (c == ';') {
            p.push_back(v < 0 ? defaut : v);
            v = -1;
        }
    }
    p.push_back(v < 0 ? defaut : v);
    return p;
}

void Terminal::commande(char finale) {
    if (!sequence_.empty() && sequence_[0] == '?') {
        const std::string mode = sequence_.substr(1);
        // Only these two modes are known, and only one at a time: a list such as "25;2026" counts
        // as unknown.
        if ((finale == 'h' || finale == 'l') && (mode == "25" || mode == "2026")) {
            (mode == "25" ? curseurVisible : synchro) = finale == 'h';
        } else {
            inconnue("\x1b[" + sequence_ + finale);
        }
        return;
    }
    const std::vector<int> p = parametres(finale == 'J' || finale == 'K' || finale == 'm' ? 0 : 1);
    // A move by 0 counts as a move by 1.
    const int n = std::max(p[0], 1);
    // The cursor's column with a pending wrap brought back to the last cell, so that moves and
    // erasures start inside the row.
    const int colonne = std::min(x, largeur - 1);
    switch (finale) {
        case 'H':
        case 'f':
            // The row comes first and both count from 1: "3;5" puts y at 2 and x at 4.
            y = std::clamp(p[0], 1, hauteur) - 1;
            x = std::clamp(p.size() > 1 ? p[1] : 1, 1, largeur) - 1;
            break;
        case 'A':
            y = std::max(y - n, 0);
            x = colonne;
            break;
        case 'B':
            y = std::min(y + n, hauteur - 1);
            x = colonne;
            break;
        case 'C': x = std::min(colonne + n, largeur - 1); break;
        case 'D': x = std::max(colonne - n, 0); break;
        case 'E':
            y = std::min(y + n, hauteur - 1);
            x = 0;
            break;
        case 'F':
            y = std::max(y - n, 0);
            x = 0;
            break;
        case 'G': x = std::clamp(p[0], 1, largeur) - 1; break;
        case 'd':
            y = std::clamp(p[0], 1, hauteur) - 1;
            x = colonne;
            break;
        case 'S': monter(n); break;
        case 'T': descendre(n); break;
        // Colours and styles are accepted and forgotten, since the grid keeps only characters.
        case 'm': break;
        case 'J':
            if (p[0] == 2 || p[0] == 3) {
                effacer(0, largeur * hauteur);
            } else if (p[0] == 0) {
                effacer(y * largeur + colonne, largeur * hauteur);
            } else {
                // The cursor's own cell is erased too, hence the + 1, as the end is not included.
                effacer(0, y * largeur + colonne + 1);
            }
            break;
        case 'K':
            if (p[0] == 0) {
                effacer(y * largeur + colonne, (y + 1) * largeur);
            } else if (p[0] == 1) {
                effacer(y * largeur, y * largeur + colonne + 1);
            } else {
                effacer(y * largeur, (y + 1) * largeur);
            }
            break;
        default: inconnue("\x1b[" + sequence_ + finale);
    }
}

}  // namespace jeuAleatoire
