#pragma once

#include <QDBusConnection>
#include <QString>

class QAccessibleInterface;
class QWidget;

namespace platform {

// Tells the accessibility clients that an object was shown or hidden.
//
// A screen reader keeps what it read of an object, and learns of a change
// only from the events it is sent. Qt's AT-SPI bridge turns the show and hide
// of an object into a change of its "showing" state alone, and a change of
// Qt's `invisible` state into nothing; so an object a screen reader first
// read while hidden (Orca, started before the game, reads the start screen)
// would stay "not visible" to it once shown, and be left out of what it
// reviews. The objects whose showing changes are therefore also sent the
// change of their "visible" state, on the bridge's own connection to the
// accessibility bus, the event a toolkit that reports both sends.

// For an object that is not a widget: its show or hide, with both states.
void ReportShown(QAccessibleInterface* object, bool shown);

// For a widget, whose show and hide Qt reports itself: the "visible" state.
void ReportWidgetVisible(QWidget* widget, bool visible);

// What the reports rely on of the bridge, which Qt does not publish: the name
// it gives its connection to the accessibility bus, and the path an object
// has there (a prefix and the object's unique id). The same in Qt 6.4 and in
// Qt's current source; a test checks both against the bridge at work.
QDBusConnection BridgeConnection();
QString BridgePath(QAccessibleInterface* object);

} // namespace platform
