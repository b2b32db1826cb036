#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Money and counters are signed 32-bit. Sums are formed in 64 bits and pinned
// to the 32-bit range, so that no bank, stake or counter can overflow: a value
// at a limit stays there rather than wrapping to the other sign.
constexpr std::int32_t SaturatedInt32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t SaturatedAdd(std::int32_t a, std::int64_t b) {
    return SaturatedInt32(std::int64_t{a} + b);
}
