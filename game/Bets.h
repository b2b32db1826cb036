#pragma once

#include "game/rules/GameState.h"

#include <QString>
#include <cstdint>
#include <optional>

class TRoulette;

// Places one chip on a field as a click on it does: charged to the bank from
// the chip checked, added to the field's stake, logged and marked; nothing is
// said. Returns the bet log's line, or none when nothing was placed (no chip
// chosen, which is said; a chip the bank cannot cover, which is logged and said).
std::optional<QString> PlaceBetOn(TRoulette& window, BetField field);

// The bet log's line for a stake on a field ("10 on Red", "10 on seventeen").
QString BetLogLine(BetField field, std::int32_t stake);
