#pragma once

#include <cstdint>
#include <optional>

class TRoulette;

// The value of the chip whose button is checked, testing bet5 first up to
// bet500; none when no chip is checked. The chip choice is held nowhere else.
std::optional<std::int32_t> CheckedChipValue(const TRoulette& window);
