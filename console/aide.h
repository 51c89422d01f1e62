// The help's pages, which the line input shows when a read offers them and the player asks.
#pragma once

#include <vector>

#include "console/GestionEcran.h"

// Shows the help's pages over the screen of a read, each until a key: "0" or Escape goes back
// at once, any other key to the next page, and after the last one the screen is back as it
// was, cell for cell. False when the input ended meanwhile.
bool montrerAide(const std::vector<pageAide>& pages);
