#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QPainter;

namespace platform {

class Surface;

// A control that is not a window of its own: it is painted by the surface that
// holds it, in creation order, and takes the clicks that the surface routes
// to it. Every change of place, size or visibility repaints only the old and
// the new rectangle.
class GraphicControl {
public:
    GraphicControl(Surface& surface, QString name, QRect rect, bool visible);
    virtual ~GraphicControl() = default;
    GraphicControl(const GraphicControl&) = delete;
    GraphicControl& operator=(const GraphicControl&) = delete;

    const QString& Name() const { return name_; }
    QRect Rect() const { return rect_; }
    int Left() const { return rect_.left(); }
    int Top() const { return rect_.top(); }
    int Width() const { return rect_.width(); }
    int Height() const { return rect_.height(); }
    bool Visible() const { return visible_; }

    void SetLeft(int left) { SetRect(rect_.translated(left - rect_.left(), 0)); }
    void SetTop(int top) { SetRect(rect_.translated(0, top - rect_.top())); }
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    void SetOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    bool HasClickHandler() const { return static_cast<bool>(onClick_); }
    // Runs the click handler, if there is one.
    void Click() const;

    virtual void Paint(QPainter& painter) const = 0;
    // Whether its paint covers its whole rectangle, so that nothing beneath
    // it shows; the surface leaves what it hides unpainted.
    virtual bool Opaque() const { return false; }

protected:
    void SetRect(QRect rect);
    // Repaints the control where it stands (its looks changed, not its place).
    void Repaint() const;

private:
    Surface& surface_;
    QString name_;
    QRect rect_;
    bool visible_;
    std::function<void()> onClick_;
};

} // namespace platform
