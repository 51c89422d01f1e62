/*
 * Bytes enter through ecrire, where libvterm parses them into its own grid, and the readers then
 * query that grid cell by cell, so an answer reflects what has been fed so far. ligne and extrait
 * are built on caractere, and texte on ligne. The cursor's position is asked of libvterm on
 * demand, while its visibility arrives through a callback and is kept in the object. caracteres
 * stands apart: it cuts plain UTF-8 text and needs no terminal.
 */
#include "ecranVirtuel.h"

#include <vterm.h>

#include <cstddef>
#include <stdexcept>

#include "console/GestionEcran.h"

namespace {

// The lead byte tells the length and each following byte carries six bits: 0xE9 (é) gives 0xC0 | 3
// = 0xC3, then 0x80 | 0x29 = 0xA9.
std::string utf8(std::uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// ANSI palette order (bit 0 red, bit 2 blue) back to the console's (bit 0 blue, bit 2 red).
int versConsole(int ansi) {
    // Brightness (8) and green (2) keep their place while red and blue swap: bright red 9 becomes
    // 8 | 4 = 12.
    return (ansi & 8) | ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2);
}

int indice(VTermColor couleur, bool texte) {
    // Tested before the kind of colour, because libvterm's own defaults are RGB values carrying a
    // default flag and would throw below.
    if (texte ? VTERM_COLOR_IS_DEFAULT_FG(&couleur) : VTERM_COLOR_IS_DEFAULT_BG(&couleur)) {
        return -1;
    }
    if (!VTERM_COLOR_IS_INDEXED(&couleur)) {
        throw std::runtime_error("couleur RGB inattendue");
    }
    return versConsole(couleur.indexed.idx);
}

VTermScreenCell cellule(VTermScreen* ecran, int x, int y) {
    VTermScreenCell c{};
    VTermPos pos{};
    pos.row = y;
    pos.col = x;
    vterm_screen_get_cell(ecran, pos, &c);
    return c;
}

}  // namespace

// Outside the unnamed namespace, since the class names it as a friend; the plain int and void*
// spare the header from including vterm.h.
int surPropriete(int prop, void* valeur, void* moi) {
    if (prop == VTERM_PROP_CURSORVISIBLE) {
        static_cast<EcranVirtuel*>(moi)->curseurVisible_ =
            static_cast<VTermValue*>(valeur)->boolean != 0;
    }
    return 1;
}

namespace {

int rappelPropriete(VTermProp prop, VTermValue* valeur, void* moi) {
    return surPropriete(prop, valeur, moi);
}

// The slots go by position: the fourth receives terminal property changes.
const VTermScreenCallbacks rappels = {nullptr, nullptr, nullptr, rappelPropriete,
                                      nullptr, nullptr, nullptr, nullptr};

}  // namespace

EcranVirtuel::EcranVirtuel() : vt_(vterm_new(lignes, colonnes)) {
    vterm_set_utf8(vt_, 1);
    ecran_ = vterm_obtain_screen(vt_);
    // libvterm keeps this pointer, so the object must stay at its address.
    vterm_screen_set_callbacks(ecran_, &rappels, this);
    // Comes after the callbacks are set, so that the properties announced by the reset reach this
    // object.
    vterm_screen_reset(ecran_, 1);
}

EcranVirtuel::~EcranVirtuel() { vterm_free(vt_); }

void EcranVirtuel::ecrire(std::string_view octets) {
    vterm_input_write(vt_, octets.data(), octets.size());
    vterm_screen_flush_damage(ecran_);
}

std::string EcranVirtuel::caractere(int x, int y) const {
    const VTermScreenCell c = cellule(ecran_, x, y);
    // Only the first code point is returned; combining marks stored after it are left out.
    return c.chars[0] == 0 ? std::string(" ") : utf8(c.chars[0]);
}

int EcranVirtuel::couleurTexte(int x, int y) const {
    return indice(cellule(ecran_, x, y).fg, true);
}

int EcranVirtuel::couleurFond(int x, int y) const {
    return indice(cellule(ecran_, x, y).bg, false);
}

std::string EcranVirtuel::ligne(int y) const {
    std::string s;
    for (int x = 0; x < colonnes; ++x) {
        s += caractere(x, y);
    }
    // Spaces the game really wrote are cut as well as untouched cells.
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

std::string EcranVirtuel::extrait(int x, int y, std::size_t longueur) const {
    std::string s;
    // Stops at the right edge instead of going on to the next row, so the result can be shorter
    // than asked.
    for (std::size_t i = 0; i < longueur && x + static_cast<int>(i) < colonnes; ++i) {
        s += caractere(x + static_cast<int>(i), y);
    }
    return s;
}

std::string EcranVirtuel::texte() const {
    std::string s;
    for (int y = 0; y < lignes; ++y) {
        s += ligne(y);
        s += '\n';
    }
    return s;
}

int EcranVirtuel::curseurX() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

int EcranVirtuel::curseurY() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

std::string caracteres(std::string_view texte, std::size_t debut, std::size_t n) {
    std::string r;
    std::size_t indice = 0;
    for (std::size_t i = 0; i < texte.size(); ++indice) {
        const std::size_t octets = longueurCaractere(static_cast<unsigned char>(texte[i]));
        // The first test keeps the subtraction from wrapping below zero. With "été", 1, 1, the two
        // bytes of é are stepped over as character 0 and only "t" is kept.
        if (indice >= debut && (n == std::string::npos || indice - debut < n)) {
            r += texte.substr(i, octets);
        }
        i += octets;
    }
    return r;
}
