/*
 * Keeps the look's answer in an optional: while it is empty, the next question looks again.
 */
#include "platform/accessibility/BridgeLookout.h"

namespace platform {

BridgeLookout::BridgeLookout(Look look) : look_(std::move(look)) {
    QAccessible::installActivationObserver(this);
}

BridgeLookout::~BridgeLookout() {
    QAccessible::removeActivationObserver(this);
}

bool BridgeLookout::Found(QAccessibleInterface* object) {
    if (!found_) {
        found_ = look_(object);
    }
    return *found_;
}

void BridgeLookout::accessibilityActiveChanged(bool active) {
    // An empty optional does not equal false, so only a failed look is forgotten.
    if (active && found_ == false) {
        found_.reset();
    }
}

} // namespace platform
