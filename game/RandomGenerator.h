#pragma once

#include "platform/time/Clock.h"

#include <cstdint>

// The game's one pseudo-random generator: a 32-bit linear congruential
// generator seeded from the time of day. The draw reseeds it before every
// number; the spin's stop test draws on from wherever the draw left it.

// Sets the seed to the milliseconds since midnight UTC (0 to 86,399,999).
void ReseedFromClock(std::uint32_t& RandomSeed, const platform::Clock& clock);

// Advances the seed one step (seed * 134775813 + 1, modulo 2^32) and returns
// floor(seed * range / 2^32): a value from 0 to range - 1. Range must be positive.
std::int32_t RandomBelow(std::uint32_t& RandomSeed, std::int32_t range);

// The outcome of a draw from the seed as it stands: steps the generator for a
// value below 38 and, while that is 0, steps it on for another, so that each
// of the 37 outcomes (1 to 36, and 37 for the zero) comes from the same share
// of the seeds. Reseeding from the clock instead would give the value of the
// next millisecond, and favour the few values that follow a 0.
std::int32_t RandomOutcome(std::uint32_t& RandomSeed);
