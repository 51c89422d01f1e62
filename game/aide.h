// The help of each screen that reads a choice: its choices, what they do and cost, and the
// rules behind them, every figure taken from the tables and constants the rules use. The
// manual is made from the same pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/GestionEcran.h"
#include "game/principal.h"

enum class ecranAide : std::uint8_t {
    titre,
    race,
    principal,
    batiments,
    militaire,
    combat,
    recherches,
    finances,
};

// The pages of a screen's help: its own first, then the rules it leads to.
std::vector<pageAide> pagesAide(ecranAide ecran, const tablesJeu& tables);

// The help that the screen's next read offers.
void offrirAide(ecranAide ecran, const tablesJeu& tables);

// The pages that several screens share.
pageAide pageFinDeTour();
pageAide pageNiveau(const tablesJeu& tables);
pageAide pageApportsDesBatiments(const tablesJeu& tables);
pageAide pageCamps();
pageAide pageDefaites();
pageAide pagePremiersPas();

// A number with its sign, as the help writes a gain or a loss: +3, 0, -2.
std::string signe(std::int64_t valeur);
