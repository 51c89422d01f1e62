// The screen list and the three game tables.
#include <cstddef>
#include <cstdint>

#include "game/principal.h"

tablesJeu construireTables() {
    tablesJeu t;
    t.menuList[menuInitial] = "Initial";
    t.menuList[menuPrincipal] = "Principal";
    t.menuList[menuGestionCapitale] = "Gestion Capitale";
    t.menuList[menuGestionMilitaire] = "Gestion Militaire";
    t.menuList[menuCombat] = "Combat";
    t.menuList[menuSelection] = "Sélection";
    t.menuList[menuRecherches] = "Recherches";
    t.menuList[menuFinances] = "Finances";
    // Work a construction needs, by the total of building levels; 2000 to 3500 is the
    // one irregular step.
    t.workMaxList = {20,  30,  50,   80,   100,  120,  150,  180,  200,  250,  300,  400, 500,
                     600, 750, 1000, 1500, 2000, 3500, 4000, 5000, 6000, 7000, 8000, 9000};
    t.foodMaxList = {50, 500, 2000, 5000};
    // Growth targets: 30, 60, 100, then 200 and 50 more at each step.
    t.croissanceList[0] = 30;
    t.croissanceList[1] = 60;
    t.croissanceList[2] = 100;
    for (std::size_t i = 3; i < t.croissanceList.size(); ++i) {
        t.croissanceList[i] = 200 + 50 * static_cast<std::int32_t>(i - 3);
    }
    return t;
}
