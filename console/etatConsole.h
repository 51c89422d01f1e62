// What the console layer knows of the terminal between two calls. A terminal cannot be
// asked for its colours or its cursor, so the layer keeps them itself.
#pragma once

#include <cstdint>
#include <string>

#include "console/GestionEcran.h"

struct etatConsole {
    std::string tampon;             // bytes not yet sent: the screen being drawn
    std::uint8_t attribut = 0x07;   // current attribute, as the program set it
    int attributEmis = -1;          // attribute the terminal has; -1 when unknown
    coordonnees curseur;            // where the program put the cursor
    bool curseurConnu = false;      // whether the terminal's cursor is known to be there
    coordonnees curseurTerminal;    // where the terminal's cursor is, when known
    bool synchroOuverte = false;    // a synchronized-output frame is open in the buffer
    bool curseurCache = false;      // the cursor is hidden while a screen is drawn
    bool horsEcran = false;         // typewriter output, sent outside any frame
};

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
