#pragma once

#include <QLoggingCategory>

namespace platform {

// Where the platform layer reports failures the player does not see: a
// screen reader's bridge that is not where it was, a picture refused, a file
// written in place because its folder refused a new one. Quiet unless asked
// for, as QT_LOGGING_RULES="roulette.*=true" asks.
Q_DECLARE_LOGGING_CATEGORY(AccessibilityLog) // roulette.accessibility
Q_DECLARE_LOGGING_CATEGORY(FilesLog)         // roulette.files

} // namespace platform
