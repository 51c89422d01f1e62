// What the line input shares with the help's pages, which read keys one at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "console/GestionEcran.h"

// How long the rest of an escape sequence may take to come after its previous part: a
// terminal sends a key's bytes together, but a remote link may cut them apart; a lone Escape
// stays alone. A character of UTF-8 begun waits for its end however long it takes: its first
// byte is never a key by itself.
inline constexpr std::int32_t delaiSuiteDeTouche = 500;

// Waits for input and appends it to the bytes not yet taken, handling what happens meanwhile:
// while the window is too small nothing is edited. False when nothing came within `ms`
// (ms < 0: as long as it takes).
bool lireEncore(std::int32_t ms);

// Shows the help's pages over the screen of a read, each until a key: "0" or Escape goes back
// at once, any other key to the next page, and after the last one the screen is back as it
// was, cell for cell. False when the input ended meanwhile.
bool montrerAide(const std::vector<pageAide>& pages);
