#include "platform/EditLimits.h"

#include <algorithm>
#include <array>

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
    // The characters QTextCursor::insertText starts a new block at: the
    // document's own separators (paragraph, start and end of a frame) and
    // the line ends of plain text.
    constexpr std::array<char16_t, 5> Ends{u'\n', u'\r', QChar::ParagraphSeparator, 0xFDD0, 0xFDD1};
    return std::ranges::find(Ends, c.unicode()) != Ends.end();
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
