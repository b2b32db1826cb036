/*
 * Scans the day's milliseconds up from midnight, reseeding the game's generator from each, until
 * its first draw gives the wanted number.
 */
#include "support/ClockReadings.h"

#include "game/RandomGenerator.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>
#include <map>

int ClockReadingDrawing(std::int32_t number) {
    static std::map<std::int32_t, int> found;
    if (const auto known = found.find(number); known != found.end()) {
        return known->second;
    }
    for (int ms = 0; ms < 86'400'000; ++ms) {
        std::uint32_t seed = 0;
        ReseedFromClock(seed, platform::ManualClock(ms));
        if (RandomBelow(seed, 38) == number) {
            return found[number] = ms;
        }
    }
    // A failed search is not remembered, so asking again scans the whole day again.
    ADD_FAILURE() << "no millisecond of the day draws " << number;
    return 0;
}
