#pragma once

#include <QString>
#include <QStringView>
#include <vector>

namespace platform {

// Rows of text kept compactly: the characters of every row in one string,
// each row followed by a line feed, and where each row begins. A row costs
// its characters and one index, so a history of millions of rows stays small.
// A row holds no line feed of its own.
class RowStore {
public:
    void Append(QStringView row);
    // Forgets the last `count` rows (all of them when there are fewer).
    void RemoveLast(qsizetype count);
    void Clear();

    qsizetype Size() const { return static_cast<qsizetype>(starts_.size()); }
    bool Empty() const { return starts_.empty(); }
    QStringView Row(qsizetype index) const;
    // The rows from `index` to the last as one text, each followed by its line feed.
    QStringView RowsFrom(qsizetype index) const;

private:
    QString text_;
    std::vector<qsizetype> starts_;
};

} // namespace platform
