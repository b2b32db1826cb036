#include "platform/EditLimits.h"

#include <algorithm>

namespace platform {

namespace {

// The first `room` characters, without cutting a character in two.
QStringView Cut(QStringView row, qsizetype room) {
    room = std::clamp<qsizetype>(room, 0, row.size());
    if (room > 0 && room < row.size() && row[room - 1].isHighSurrogate())
        --room;
    return row.first(room);
}

} // namespace

bool EndsRow(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

QString FitEdit(QStringView text, qsizetype before, qsizetype after) {
    QString fitted;
    qsizetype start = 0;
    for (qsizetype row = 0;; ++row) {
        const auto found = std::find_if(text.begin() + start, text.end(), EndsRow);
        const qsizetype end = found - text.begin();
        const bool last = end == text.size() || row + 1 == MaxEditRows;
        const qsizetype room = MaxRowLength - (row == 0 ? before : 0) - (last ? after : 0);
        fitted += Cut(text.sliced(start, end - start), room);
        if (last)
            return fitted;
        fitted += u'\n';
        start = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
}

} // namespace platform
