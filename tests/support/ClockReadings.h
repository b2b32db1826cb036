#pragma once

#include <cstdint>

// The first millisecond of the day whose clock reading makes the draw give
// this number (1 to 36, or 37 for the zero): set the test clock to it to
// force a draw. Found with the game's own generator, once per number.
int ClockReadingDrawing(std::int32_t number);
