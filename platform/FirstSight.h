#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Runs `work` once, when the window is first seen: after the widget was first
// painted and its frame went to the screen, or once its window is shown
// minimised, whichever comes first (a window the desktop starts minimised is
// not painted until the player restores it, but its icon is in the task bar
// at once). For what the first sight of the window does not need (the
// window's icon, a question to the desktop), so that the player sees it
// sooner. Nothing runs if the widget goes before either.
void AfterFirstSight(QWidget& widget, std::function<void()> work);

} // namespace platform
