#pragma once

#include "game/rules/GameState.h"

// How the keyboard moves over the betting fields, as they lie on the table the
// player sees: the three lines of twelve numbers run from the zero at their
// head (Right) to the "2to1" fields at their foot (Left); across them (Down)
// come line 1, 4, ... 34, then 2, 5, ... 35, then 3, 6, ... 36, then the
// dozens along that line, then the six outside fields along the dozens.
// Home and End go to the two ends of the row the field lies in: the zero and
// the row's "2to1" field for a line of numbers.
enum class TableKey { Left, Right, Up, Down, Home, End };

// The field a key leads to from a field; the field itself where nothing lies that way.
BetField FieldTowards(BetField from, TableKey key);
