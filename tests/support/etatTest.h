// The game's state in the tests: the fields that differ between two states, a new game as the
// main menu hands it over, and the defeat handler of an end of turn that must bring none.
#pragma once

#include <cstdint>
#include <string>

#include "game/principal.h"

class Session;

// The fields that differ between two states, by name; empty when they are the same.
std::string differences(const etatPartie& a, const etatPartie& b);

// A new game of the Donskois, running, on the screen `menu`: the draws 5, 10 and 15 scripted
// on `s` give it coal 25, wood 30 and stone 35.
etatPartie partieDonskoi(Session& s, const tablesJeu& t, indiceMenu menu);

// The three stocks a construction is paid from.
void reglerStocks(etatPartie& e, std::int32_t bois, std::int32_t pierre, std::int32_t charbon);

// For an end of turn that must bring no defeat: each one fails the test with its cause.
void sansDefaite(const std::string& cause);
