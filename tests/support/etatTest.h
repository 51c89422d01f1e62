// The game's state in the tests: the fields that differ between two states, the games the
// tests start from (a new one as the main menu hands it over, one well under way, a capital
// early on), setters of the fields that go together, and the defeat handler of an end of
// turn that must bring none.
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

// A game well under way on the screen `menu`, every field in step with the others as the
// rules keep them (a save of it reads back): the Main Coons at turn 58, a quarry being built,
// a research running, and almost no field at its starting value.
etatPartie partieEnCours(const tablesJeu& t, indiceMenu menu);

// A capital some turns in, on the screen `menu`: a farm, no construction and no research
// running, the prices of a new game. Only what the screens show: its fields are not kept in
// step with each other, each test sets those it is about.
etatPartie capitaleDuDebut(const tablesJeu& t, indiceMenu menu);

// The three stocks a construction is paid from.
void reglerStocks(etatPartie& e, std::int32_t bois, std::int32_t pierre, std::int32_t charbon);
// The three kinds of troops.
void reglerArmee(etatPartie& e, std::int32_t soldats, std::int32_t canons, std::int32_t cavaliers);
// The price of each kind of troop.
void reglerPrix(etatPartie& e, std::int32_t soldat, std::int32_t canon, std::int32_t cavalier);

// For an end of turn that must bring no defeat: each one fails the test with its cause.
void sansDefaite(const std::string& cause);
