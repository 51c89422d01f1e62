// How a screen answers an order: the column its message starts at and the message itself.
// Each order keeps its answers in one table, so a text and its place are written once.
#pragma once

#include <cstdint>
#include <string_view>

struct reponse {
    std::int32_t colonne;
    std::string_view texte;
};
