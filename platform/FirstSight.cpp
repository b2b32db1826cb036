#include "platform/FirstSight.h"

#include <QEvent>
#include <QTimer>

namespace platform {

namespace {

// Watches the widget for its first paint and its window for being shown
// minimised, then hands the work to the next turn of the event loop (after
// the frame is flushed) and goes.
class FirstSightWatch final : public QObject {
public:
    FirstSightWatch(QWidget& widget, std::function<void()> work)
        : QObject(&widget), widget_(widget), work_(std::move(work)) {
        widget.installEventFilter(this);
        widget.window()->installEventFilter(this);
        if (ShownMinimised()) {
            Seen();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool painted = watched == &widget_ && event->type() == QEvent::Paint;
        const bool minimised =
            (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Show) && ShownMinimised();
        if (painted || minimised) {
            Seen();
        }
        return false;
    }

private:
    bool ShownMinimised() const {
        const QWidget* window = widget_.window();
        return window->isVisible() && window->isMinimized();
    }
    void Seen() {
        widget_.removeEventFilter(this);
        widget_.window()->removeEventFilter(this);
        QTimer::singleShot(0, &widget_, std::move(work_));
        deleteLater();
    }

    QWidget& widget_;
    std::function<void()> work_;
};

} // namespace

void AfterFirstSight(QWidget& widget, std::function<void()> work) {
    new FirstSightWatch(widget, std::move(work));
}

} // namespace platform
