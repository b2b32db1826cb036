/*
 * Keeps a control's place, visibility and click handler, and tells its surface which rectangles to
 * repaint when they change.
 */
#include "platform/GraphicControl.h"

#include "platform/Surface.h"

namespace platform {

GraphicControl::GraphicControl(Surface& surface, QString name, QRect rect, bool visible)
    : surface_(surface), name_(std::move(name)), rect_(rect), visible_(visible) {}

void GraphicControl::SetVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    surface_.Invalidate(rect_);
    surface_.VisibilityChanged();
}

void GraphicControl::Click() const {
    if (onClick_) {
        onClick_();
    }
}

void GraphicControl::SetRect(QRect rect) {
    if (rect == rect_) {
        return;
    }
    if (visible_) {
        surface_.Invalidate(rect_);
        surface_.Invalidate(rect);
    }
    rect_ = rect;
    // A hidden control leaves nothing to repaint, so the surface is told of the move instead,
    // after rect_ holds the new place.
    if (!visible_) {
        surface_.HiddenControlMoved(*this);
    }
}

void GraphicControl::Repaint() const {
    if (visible_) {
        surface_.Invalidate(rect_);
    }
}

} // namespace platform
