/*
 * Appends one row to each of the three memos for a drawn number; the zero is dealt with first, and
 * what is left is split by colour.
 */
#include "game/ResultHistory.h"

#include "game/rules/GameState.h"
#include "game/rules/NumberLayout.h"
#include "platform/Memo.h"

namespace {

// A row holding one carriage return: it shows as an empty row.
QString FillerRow() {
    return QString(QChar(13));
}

} // namespace

void AppendHistoryRow(platform::Memo& reds, platform::Memo& zeros, platform::Memo& blacks,
                      std::int32_t number) {
    // The zero has to leave here, since the split below knows two outcomes and would write 37 into
    // a number column.
    if (number == ZeroNumber) {
        zeros.Append(QStringLiteral("0"));
        reds.Append(FillerRow());
        blacks.Append(FillerRow());
        return;
    }
    const QString text = QString::number(number);
    const bool red = layout::IsRed(number);
    reds.Append(red ? text : FillerRow());
    zeros.Append(FillerRow());
    blacks.Append(red ? FillerRow() : text);
}
