#pragma once

#include "platform/Clock.h"

#include <cstdint>

// The game's one pseudo-random generator: a 32-bit linear congruential
// generator seeded from the time of day. The draw reseeds it before every
// number; the spin's stop test draws on from wherever the draw left it.

// Sets the seed to the milliseconds since midnight UTC (0 to 86,399,999).
void ReseedFromClock(std::uint32_t& RandomSeed, const platform::Clock& clock);

// Advances the seed one step (seed * 134775813 + 1, modulo 2^32) and returns
// floor(seed * range / 2^32): a value from 0 to range - 1. Range must be positive.
std::int32_t RandomBelow(std::uint32_t& RandomSeed, std::int32_t range);
