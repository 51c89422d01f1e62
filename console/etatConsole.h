// What the console layer keeps between two calls: the screen as the game drew it, what the
// terminal is believed to show, the texts and keys on their way.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "console/decodeurTouches.h"
#include "console/grille.h"
#include "console/lignes.h"
#include "console/plateforme.h"

struct etatConsole {
    grilleEcran jeu;                 // the screen as the game drew it, always known
    vueTerminal vue;                 // what the terminal shows
    std::string tampon;              // plain mode: the texts not yet sent
    bool effaceDepuisEnvoi = false;  // a clear since the last flush
    tailleConsole taille;            // the window, as last read (0 when unknown)
    bool tropPetit = false;          // below 120 x 31: the message stands instead of the game
    bool messageAffiche = false;     // that message is on the terminal now
    // The input read and not yet taken into a line: keys typed ahead wait here in order.
    std::string saisie;
    etatTouches touches;        // how far the keys were taken from saisie, and what is half done
    bool finDeLEntree = false;  // the platform gave the end: what is in saisie is the last
    // Told in lines (the mode, or a page's text view): what was told, and the echo of the
    // line being typed as sent.
    recitLignes recit;
    std::string echoMontre;
    // The help the next read offers, if any.
    std::function<std::vector<pageAide>()> aide;
};

inline etatConsole& console() {
    static etatConsole e;
    return e;
}
