#pragma once

#include <cstdint>

class TRoulette;

// The three history columns beside the table: red numbers in memLines, the
// zero in MemLines2, black numbers in MemLines3. Every drawn number adds one
// row to each column (its text in its own, a filler row in the other two), so
// row k of every column belongs to the same draw.
void AppendHistoryRow(TRoulette& window, std::int32_t number);
