// What the screens with a menu have in common, checked the same way on each: "0" leads back to
// the main menu at once, a line that is no option changes nothing, and a refused order shows its
// message, waits for Enter and leaves the state alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/principal.h"

// One run of a screen over the state.
using ecranDeJeu = std::function<void(etatPartie&)>;

// "0" from `depart`: the menu becomes the main one and nothing else changes, the screen is drawn
// once, no message shows on row `rangeeMessage` and no Enter is awaited (the next line stays
// unread).
void verifierRetourAuMenuPrincipal(const etatPartie& depart, const ecranDeJeu& ecran,
                                   int rangeeMessage);

// Each of `lignes` from `depart`: nothing changes, the screen is drawn once and read that one
// line, with no message on row `rangeeMessage`.
void verifierLignesSansEffet(const etatPartie& depart, const ecranDeJeu& ecran,
                             const std::vector<std::string>& lignes, int rangeeMessage);

// The order `option` refused from `depart`: the message from (x, y) with no line end, the part
// past the last column going on at the start of the next row as the console wraps it; the rest
// of the screen as it was drawn, the cursor right behind the message, one Enter awaited, and
// every field left as it was.
void verifierOrdreRefuse(const etatPartie& depart, const ecranDeJeu& ecran,
                         const std::string& option, int x, int y, const std::string& message);
