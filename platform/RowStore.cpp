/*
 * All rows share one string, each closed by a newline, and starts_ holds the offset where each
 * begins, so the two must change together.
 */
#include "platform/RowStore.h"

#include <algorithm>

namespace platform {

void RowStore::Append(QStringView row) {
    starts_.push_back(text_.size());
    text_.append(row);
    text_.append(u'\n');
}

void RowStore::RemoveLast(qsizetype count) {
    const qsizetype kept = Size() - std::clamp<qsizetype>(count, 0, Size());
    text_.truncate(kept < Size() ? starts_[kept] : text_.size());
    starts_.resize(kept);
}

void RowStore::Clear() {
    text_ = QString();
    starts_ = {};
}

// The index must be in range. With "ab" and "c" stored, row 0 runs from 0 to 3, less its newline.
QStringView RowStore::Row(qsizetype index) const {
    const qsizetype end = index + 1 < Size() ? starts_[index + 1] : text_.size();
    return QStringView(text_).sliced(starts_[index], end - starts_[index] - 1);
}

QStringView RowStore::RowsFrom(qsizetype index) const {
    return index < Size() ? QStringView(text_).sliced(starts_[index]) : QStringView();
}

} // namespace platform
