#pragma once

#include <QAccessible>
#include <functional>
#include <optional>

namespace platform {

// Whether Qt's accessibility bridge is where a look finds it. A look that
// finds it holds for the run; one that does not is made again once
// accessibility next becomes active (a screen reader started after the game,
// an accessibility bus that came up late), not at every question. The new
// look waits for the next question: Qt tells of the activation before its
// bridge has put its objects on the bus.
class BridgeLookout final : public QAccessible::ActivationObserver {
public:
    using Look = std::function<bool(QAccessibleInterface* object)>;

    explicit BridgeLookout(Look look);
    ~BridgeLookout() override;
    BridgeLookout(const BridgeLookout&) = delete;
    BridgeLookout& operator=(const BridgeLookout&) = delete;

    // Looks, with the object at hand, where no look holds.
    bool Found(QAccessibleInterface* object);

    void accessibilityActiveChanged(bool active) override;

private:
    Look look_;
    std::optional<bool> found_;
};

} // namespace platform
