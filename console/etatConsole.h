// What the console layer knows of the terminal between two calls. A terminal cannot be
// asked for its colours or its cursor, so the layer keeps them itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/GestionEcran.h"
#include "console/plateforme.h"

struct etatConsole {
    std::string tampon;            // bytes not yet sent: the screen being drawn
    std::uint8_t attribut = 0x07;  // current attribute, as the program set it
    int attributEmis = -1;         // attribute the terminal has; -1 when unknown
    coordonnees curseur;           // where the program put the cursor
    bool curseurConnu = false;     // whether the terminal's cursor is known to be there
    coordonnees curseurTerminal;   // where the terminal's cursor is, when known
    bool synchroOuverte = false;   // a synchronized-output frame is open in the buffer
    bool curseurCache = false;     // the cursor is hidden while a screen is drawn
    bool horsEcran = false;        // typewriter output, sent outside any frame
    std::int32_t defilement = 0;   // rows the player's Enter scrolled, to scroll back
    // What the terminal shows, cell by cell, while it is known (empty when it is not): a
    // cell that already shows the right glyph is not sent again.
    std::vector<celluleEcran> ecran;
};

// Code points of a UTF-8 text: every glyph and letter of the game takes one cell.
inline std::size_t cellulesTexte(std::string_view texte) {
    std::size_t n = 0;
    for (const char c : texte) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++n;
        }
    }
    return n;
}

// The terminal was just cleared: every cell blank on the current background.
void ecranEfface();

etatConsole& console();

// Escape sequences: only in terminal mode.
void emettreCommande(std::string_view sequence);
// Brings the terminal's colours up to the current attribute.
void emettreAttribut();
// Sends the buffer; false when the console refused it.
bool envoyerTampon();
// Sends the screen with the cursor shown at the prompt, before the player types.
void montrerInvite();

// Ends the program through the platform; never returns.
[[noreturn]] void terminerConsole(std::string_view message);

inline constexpr std::string_view messageEcritureImpossible =
    "Impossible d'écrire sur la console : la partie s'arrête.";
