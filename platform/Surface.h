#pragma once

#include "platform/GraphicControl.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace platform {

// The client area of a window: it holds the graphic controls in creation
// order, paints the visible ones in that order (only those that meet the
// region to repaint) and routes a click to the last-created visible one whose
// rectangle holds the point. A control without a click handler swallows the
// click. A double-click is one click. Windowed controls are child widgets and
// so lie above all of these.
class Surface final : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget* parent = nullptr);
    ~Surface() override;

    template <class Control, class... Args> Control& Add(Args&&... args) {
        auto control = std::make_unique<Control>(*this, std::forward<Args>(args)...);
        Control& added = *control;
        controls_.push_back(std::move(control));
        Invalidate(added.Rect());
        return added;
    }

    // The control a click at this point goes to, or none.
    GraphicControl* ControlAt(QPoint point) const;
    GraphicControl* Find(const QString& name) const;
    const std::vector<std::unique_ptr<GraphicControl>>& Controls() const { return controls_; }

    // Asks for a repaint of this rectangle only.
    void Invalidate(QRect rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    std::vector<std::unique_ptr<GraphicControl>> controls_;
    GraphicControl* pressed_ = nullptr;
};

} // namespace platform
