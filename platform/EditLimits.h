#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// What one edit of a memo the player may edit takes in, so that no paste,
// drop or text set by an assistive tool, however long, holds the window up:
// a text widget lays out a row in time that grows with the square of its
// length, and takes a new row at some microseconds each.
//
// A row keeps at most MaxRowLength characters: in a column two characters
// wide that is over a hundred lines, far beyond any row a game writes (a
// number of two digits, a mark of two). One edit brings in at most
// MaxEditRows rows; the rest of the text is left out.
inline constexpr qsizetype MaxRowLength = 256;
inline constexpr qsizetype MaxEditRows = 4096;

// The part of `text` an edit may bring in where `before` characters of the
// row stand before the edit and `after` characters after it: the text's rows
// (split wherever EndsRow says, CR LF as one, joined again by LF) up
// to MaxEditRows, each cut so that, with what stands beside it, its row stays
// within MaxRowLength.
QString FitEdit(QStringView text, qsizetype before, qsizetype after);

// Whether a character ends a row when it is put into a text document: LF,
// CR, the paragraph separator U+2029, and U+FDD0 and U+FDD1, which the
// document takes for the start and the end of a frame.
bool EndsRow(QChar c);

} // namespace platform
