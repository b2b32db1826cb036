#pragma once

#include <cstdint>

namespace platform {
class Memo;
}

// The three history columns beside the table: red numbers, the zero, black
// numbers. Every drawn number adds one row to each column (its text in its
// own, a filler row in the other two), so row k of every column belongs to
// the same draw.
void AppendHistoryRow(platform::Memo& reds, platform::Memo& zeros, platform::Memo& blacks,
                      std::int32_t number);
