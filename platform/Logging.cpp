#include "platform/Logging.h"

namespace platform {

// Only critical messages show by default: the categories report no more
// than warnings, which show where the rules ask for them.
Q_LOGGING_CATEGORY(AccessibilityLog, "roulette.accessibility", QtCriticalMsg)
Q_LOGGING_CATEGORY(FilesLog, "roulette.files", QtCriticalMsg)

} // namespace platform
