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
#include "console/utf8.h"

namespace {

constexpr unsigned char echap = 0x1B;
// A CSI's first number past any function key's, or not a number at all.
constexpr std::uint16_t autreTouche = 1000;
constexpr unsigned char effacement = 0x7F;  // Backspace as most terminals send it
constexpr unsigned char ctrlD = 0x04;
constexpr unsigned char ctrlH = 0x08;
constexpr unsigned char ctrlU = 0x15;
constexpr unsigned char ctrlW = 0x17;
// Shown in the echo for a character a terminal may not draw in exactly one cell: ASCII is
// one cell on every terminal and in every font, and terminals themselves show it for what
// they cannot draw.
constexpr std::string_view marqueIncertaine = "?";

using sorte = etatTouches::sorte;

// A character the line takes: printable, not a control of either range.
bool imprimable(std::int32_t point) { return (point >= 0x20 && point < 0x7F) || point >= 0xA0; }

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

// The end of a character begun: taken when it is one, dropped when its bytes are no character.
void finirCaractere(etatTouches& t, ligneEditee& ligne) {
    const std::string_view octets(t.caractere.data(), t.recus);
    const caractereUtf8 c = lireCaractere(octets);
    if (c.octets == octets.size() && imprimable(c.point)) {
        ajouter(ligne, octets);
    }
    t.en = sorte::touche;
}

// Whether the sequence or character begun takes this byte. When it ends before the byte (a
// byte it cannot hold), the byte is a key of its own. Keys send CSI (arrows, Home, End,
// function keys, the paste markers) or SS3 (the keypad, F1 to F4); Alt with a key sends ESC
// before it, and Alt with ], P, X, ^ or _ is such a key too, not the start of a string.
bool suite(etatTouches& t, unsigned char c, ligneEditee& ligne) {
    switch (t.en) {
        case sorte::touche: return false;
        case sorte::caractere:
            if (!octetDeSuite(c)) {
                t.en = sorte::touche;
                return false;
            }
            t.caractere[t.recus++] = static_cast<char>(c);
            if (t.recus == t.attendus) {
                finirCaractere(t, ligne);
            }
            return true;
        case sorte::echap:
            t.recus = 0;
            t.premierParametre = 0;
            t.apresPremier = false;
            t.en = c == '[' ? sorte::csi : c == 'O' ? sorte::ss3 : sorte::touche;
            // Before anything but a printable key, ESC stands alone.
            return c >= 0x20 && c < 0x7F;
        case sorte::csi:
            // The Linux console sends F1 to F5 as ESC [ [ and a letter from A to E.
            if (c == '[' && t.recus == 0) {
                t.en = sorte::consoleLinux;
                return true;
            }
            // A mouse report: ESC [ M and three bytes of any value.
            if (c == 'M' && t.recus == 0) {
                t.en = sorte::souris;
                t.recus = 3;
                return true;
            }
            // Parameters and intermediates from 0x20 to 0x3F, then one final byte.
            if (c >= 0x20 && c < 0x40) {
                // The first number, up to the first ';': F1 is CSI P or CSI 1 ; m P (xterm
                // with a modifier), CSI 11 ~ (rxvt, the VT220's keyboard).
                if (c == ';') {
                    t.apresPremier = true;
                } else if (!t.apresPremier) {
                    t.premierParametre =
                        c >= '0' && c <= '9' && t.premierParametre < autreTouche
                            ? static_cast<std::uint16_t>(t.premierParametre * 10 + (c - '0'))
                            : autreTouche;
                }
                t.recus = 1;
                return true;
            }
            t.en = sorte::touche;
            t.f1 = (c == 'P' && t.premierParametre <= 1) || (c == '~' && t.premierParametre == 11);
            return c >= 0x40 && c < 0x7F;
        case sorte::consoleLinux:
        case sorte::ss3:
            t.f1 = (t.en == sorte::ss3 && c == 'P') || (t.en == sorte::consoleLinux && c == 'A');
            t.en = sorte::touche;
            return c >= 0x20 && c < 0x7F;
        case sorte::souris:
            if (--t.recus == 0) {
                t.en = sorte::touche;
            }
            return true;
    }
    return false;
}

// What one key does to the line. Other control bytes do nothing.
issueEdition appliquerTouche(etatTouches& t, unsigned char c, ligneEditee& ligne) {
    if (std::exchange(t.retourEnAttente, false) && c == '\n') {
        return issueEdition::aSuivre;
    }
    switch (c) {
        case '\r':
        case '\n': t.retourEnAttente = c == '\r'; return issueEdition::finie;
        case echap: t.en = sorte::echap; break;
        // Past the cap the editing keys still work on what the line kept, and what is typed
        // after them goes into the room they made.
        case effacement:
        case ctrlH:
            retirerDernier(ligne);
            ligne.pleine = false;
            break;
        case ctrlU:
            ligne.octets.clear();
            ligne.debuts.clear();
            ligne.pleine = false;
            break;
        case ctrlW:
            retirerMot(ligne);
            ligne.pleine = false;
            break;
        case ctrlD:
            if (ligne.octets.empty()) {
                return issueEdition::finEntree;
            }
            break;
        default:
            if (c == '?' && ligne.aide && ligne.octets.empty()) {
                return issueEdition::aide;
            }
            if (c >= 0x20 && c < 0x7F) {
                const char octet = static_cast<char>(c);
                ajouter(ligne, std::string_view(&octet, 1));
            } else if (octetsAttendus(c) > 1) {
                t.en = sorte::caractere;
                t.caractere[0] = static_cast<char>(c);
                t.recus = 1;
                t.attendus = static_cast<std::uint8_t>(octetsAttendus(c));
            }
            break;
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

issueEdition editer(std::string& saisie, etatTouches& touches, ligneEditee& ligne, portee jusqua) {
    issueEdition issue = issueEdition::aSuivre;
    while (touches.pris < saisie.size() && issue == issueEdition::aSuivre) {
        const auto c = static_cast<unsigned char>(saisie[touches.pris]);
        // The LF of a CR LF is no key of its own.
        const bool paire = touches.retourEnAttente && c == '\n';
        ++touches.examines;
        if (!suite(touches, c, ligne)) {
            ++touches.examines;
            issue = appliquerTouche(touches, c, ligne);
        } else if (std::exchange(touches.f1, false) && ligne.aide) {
            issue = issueEdition::aide;
        }
        ++touches.pris;
        if (jusqua == portee::uneTouche && issue == issueEdition::aSuivre && !paire &&
            touches.en == sorte::touche) {
            issue = issueEdition::touche;
        }
    }
    // The bytes taken leave the input once most of it is taken, so that keys typed ahead are
    // not moved again at every line.
    if (touches.pris == saisie.size()) {
        saisie.clear();
        touches.pris = 0;
    } else if (touches.pris >= longueurMaxLigne && touches.pris * 2 >= saisie.size()) {
        saisie.erase(0, touches.pris);
        touches.pris = 0;
    }
    const bool enSequence = touches.en != sorte::touche && touches.en != sorte::caractere;
    return issue == issueEdition::aSuivre && enSequence ? issueEdition::sequence : issue;
}

void abandonnerSequence(etatTouches& touches) { touches.en = sorte::touche; }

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
        echo += glypheDEcho(ligne);
        ligne.remove_prefix(
            std::min(std::max(lireCaractere(ligne).octets, std::size_t{1}), ligne.size()));
    }
    return echo;
}
