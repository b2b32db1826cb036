#pragma once

#include <QColor>
#include <QString>

namespace platform {

// The everyday name of one of the sixteen basic colours ("red", "lime",
// "navy", ...), or the colour's "#rrggbb" form for any other.
QString ColourName(const QColor& colour);

} // namespace platform
