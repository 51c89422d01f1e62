// The help of a screen, as the screen offers it to its read.
#include <functional>
#include <utility>
#include <vector>

#include "console/GestionEcran.h"
#include "console/etatConsole.h"

void proposerAide(std::function<std::vector<pageAide>()> pages) {
    console().aide = std::move(pages);
}
