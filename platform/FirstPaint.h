#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Runs `work` once, after the widget was first painted and its frame went to
// the screen: for what the first sight of the window does not need (the
// window's icon, a question to the desktop), so that the player sees it sooner.
// Nothing runs if the widget goes before it was painted.
void AfterFirstPaint(QWidget& widget, std::function<void()> work);

} // namespace platform
