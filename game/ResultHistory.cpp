#include "game/ResultHistory.h"

#include "app/Unit1.h"
#include "game/NumberLayout.h"
#include "platform/Memo.h"

namespace {

// A row holding one carriage return: it shows as an empty row.
QString FillerRow() {
    return QString(QChar(13));
}

} // namespace

void AppendHistoryRow(TRoulette& window, std::int32_t number) {
    if (number == ZeroNumber) {
        window.MemLines2->Append(QStringLiteral("0"));
        window.memLines->Append(FillerRow());
        window.MemLines3->Append(FillerRow());
        return;
    }
    const QString text = QString::number(number);
    const bool red = layout::IsRed(number);
    window.memLines->Append(red ? text : FillerRow());
    window.MemLines2->Append(FillerRow());
    window.MemLines3->Append(red ? FillerRow() : text);
}
