// What a recruit may need: the two buildings, then the four means it spends.
#pragma once

#include <cstdint>

#include "game/principal.h"

struct moyensDeRecrue {
    std::int32_t caserne, mine, ptsRecrut, food, troupesPT, orDispo;
};

inline void donnerMoyens(etatPartie& e, const moyensDeRecrue& m) {
    e.caserne = m.caserne;
    e.mine = m.mine;
    e.ptsRecrut = m.ptsRecrut;
    e.food = m.food;
    e.troupesPT = m.troupesPT;
    e.orDispo = m.orDispo;
}
