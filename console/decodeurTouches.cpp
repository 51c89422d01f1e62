// The key decoder: each byte of the input looked at once as the continuation of the key begun,
// and once more at most as the start of a key of its own.
#include "console/decodeurTouches.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/utf8.h"

namespace {

constexpr unsigned char echap = 0x1B;
// A CSI's first number past any function key's, or not a number at all.
constexpr std::uint16_t autreTouche = 1000;
// Past this many bytes taken, the input drops them once they are most of it.
constexpr std::size_t prisAvantDeTasser = 4096;

using sorte = etatTouches::sorte;

touche toucheDe(genreTouche genre, std::string_view octets = {}) {
    touche t;
    t.genre = genre;
    octets.copy(t.octets.data(), t.octets.size());
    t.longueur = static_cast<std::uint8_t>(octets.size());
    return t;
}

bool asciiImprimable(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// The end of a character begun, all the bytes its first one asked for taken: a character when
// they are a printable one, a key that does nothing when they are no character. Past ASCII,
// only the C1 controls (up to U+009F) are not printable.
touche finirCaractere(const etatTouches& t) {
    const std::string_view octets(t.caractere.data(), t.recus);
    return lireCaractere(octets).point >= 0xA0 ? toucheDe(genreTouche::caractere, octets)
                                               : toucheDe(genreTouche::autre);
}

// Whether the key begun takes this byte; the key ends when the state is back between two
// keys. When it ends before the byte (a byte it cannot hold), it is dropped and the byte is a
// key of its own. Keys send CSI (arrows, Home, End, function keys, the paste markers) or SS3
// (the keypad, F1 to F4); Alt with a key sends ESC before it, and Alt with ], P, X, ^ or _ is
// such a key too, not the start of a string.
bool prolongerTouche(etatTouches& t, unsigned char c) {
    switch (t.en) {
        case sorte::touche: return false;
        case sorte::caractere:
            if (!octetDeSuite(c)) {
                t.en = sorte::touche;
                return false;
            }
            t.caractere[t.recus++] = static_cast<char>(c);
            if (t.recus == t.attendus) {
                t.en = sorte::touche;
            }
            return true;
        case sorte::echap:
            t.recus = 0;
            t.premierParametre = 0;
            t.apresPremier = false;
            t.en = c == '[' ? sorte::csi : c == 'O' ? sorte::ss3 : sorte::touche;
            // Before anything but a printable key, the ESC is dropped.
            return asciiImprimable(c);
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
            return asciiImprimable(c);
        case sorte::souris:
            if (--t.recus == 0) {
                t.en = sorte::touche;
            }
            return true;
    }
    return false;
}

// The key a byte starts: the key itself when it is one byte, nothing yet when it needs more.
std::optional<touche> commencerTouche(etatTouches& t, unsigned char c) {
    // The LF of a CR LF is no key of its own.
    if (std::exchange(t.retourEnAttente, false) && c == '\n') {
        return std::nullopt;
    }
    const char octet = static_cast<char>(c);
    if (c == '\r' || c == '\n') {
        t.retourEnAttente = c == '\r';
        return toucheDe(genreTouche::entree);
    }
    if (c == echap) {
        t.en = sorte::echap;
        return std::nullopt;
    }
    if (c < 0x20 || c == 0x7F) {
        return toucheDe(genreTouche::controle, std::string_view(&octet, 1));
    }
    if (c < 0x7F) {
        return toucheDe(genreTouche::caractere, std::string_view(&octet, 1));
    }
    if (octetsAttendus(c) > 1) {
        t.en = sorte::caractere;
        t.caractere[0] = octet;
        t.recus = 1;
        t.attendus = static_cast<std::uint8_t>(octetsAttendus(c));
        return std::nullopt;
    }
    return toucheDe(genreTouche::autre);
}

}  // namespace

decodage decoderTouche(etatTouches& touches, std::string& saisie, touche& lue) {
    std::optional<touche> finie;
    while (!finie && touches.pris < saisie.size()) {
        const auto c = static_cast<unsigned char>(saisie[touches.pris]);
        ++touches.examines;
        const bool caractere = touches.en == sorte::caractere;
        if (!prolongerTouche(touches, c)) {
            ++touches.examines;
            finie = commencerTouche(touches, c);
        } else if (touches.en == sorte::touche) {
            finie = caractere ? finirCaractere(touches)
                              : toucheDe(std::exchange(touches.f1, false) ? genreTouche::f1
                                                                          : genreTouche::autre);
        }
        ++touches.pris;
    }
    if (touches.pris == saisie.size()) {
        saisie.clear();
        touches.pris = 0;
    } else if (touches.pris >= prisAvantDeTasser && touches.pris * 2 >= saisie.size()) {
        saisie.erase(0, touches.pris);
        touches.pris = 0;
    }
    if (finie) {
        lue = *finie;
        return decodage::touche;
    }
    return touches.en == sorte::touche || touches.en == sorte::caractere ? decodage::aSuivre
                                                                         : decodage::sequence;
}

touche finirTouche(etatTouches& touches) {
    const bool echapSeul = touches.en == sorte::echap;
    touches.en = sorte::touche;
    return toucheDe(echapSeul ? genreTouche::echap : genreTouche::autre);
}
