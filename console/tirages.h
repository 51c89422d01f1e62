// Where Random(n) takes its draws: the game's generator, or a source a test puts in its place
// to script the dice of a rule without any console; and the seed the systems give it.
#pragma once

#include <cstdint>
#include <functional>

// A source of draws: for n > 0, a number from 0 to n - 1.
using sourceDeTirages = std::function<std::int32_t(std::int32_t n)>;

// Puts a source in place of the generator; an empty one gives the generator back.
void remplacerTirages(sourceDeTirages source);

// The seed of the systems' platforms: the system's random source mixed with a fine clock, so
// that two reseeds within one second differ.
std::uint32_t graineMelangee();

// Told of each reseed (Randomize), whatever the source: a test counts them. An empty one
// stops telling.
void observerReseeds(std::function<void()> observateur);
