/*
 * Steps a seed the caller holds and scales it to a range, so equal seeds give equal outcomes.
 */
#include "game/RandomGenerator.h"

void ReseedFromClock(std::uint32_t& RandomSeed, const platform::Clock& clock) {
    RandomSeed = static_cast<std::uint32_t>(clock.MillisecondsOfDayUtc());
}

std::int32_t RandomBelow(std::uint32_t& RandomSeed, std::int32_t range) {
    // Unsigned arithmetic wraps modulo 2^32, which is the step itself.
    RandomSeed = RandomSeed * 134775813u + 1u;
    const std::uint64_t product = std::uint64_t{RandomSeed} * static_cast<std::uint32_t>(range);
    return static_cast<std::int32_t>(product >> 32);
}

std::int32_t RandomOutcome(std::uint32_t& RandomSeed) {
    std::int32_t value = 0;
    // A seed of 0 steps to 1, which scales to 0; the next step gives 134775814, which scales to 1.
    do {
        value = RandomBelow(RandomSeed, 38);
    } while (value == 0);
    return value;
}
