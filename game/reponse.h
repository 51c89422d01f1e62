// How a screen answers an order: the column its message starts at and the message itself.
// Each order keeps its answers in one table, so a text and its place are written once.
#pragma once

#include <cstdint>
#include <string_view>

#include "display/supplements.h"

struct reponse {
    std::int32_t colonne;
    std::string_view texte;
};

// The answer on row `ligne` of its screen, then the wait for Enter.
inline void repondre(const reponse& r, std::int32_t ligne) { messageA(r.colonne, ligne, r.texte); }
