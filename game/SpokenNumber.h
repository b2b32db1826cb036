#pragma once

#include <QString>
#include <cstdint>

// A drawn number as a screen reader says it: the number and its colour
// ("17 black"), or the zero ("zero").
QString DrawnNumberSaid(std::int32_t number);
