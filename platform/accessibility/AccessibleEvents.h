#pragma once

namespace platform {

// Keeps a listening screen reader from being told more than it needs, so
// that a game that changes its window several times a second stays light
// while one listens (a screen reader asks the game a dozen questions for each
// event it is sent, whatever the event):
// - a memo that the game adds rows to while the keyboard is elsewhere tells
//   of them itself, once for the rows of one turn and only for rows that show
//   text, and Qt's own reports of each inserted block, moved caret and scroll
//   are left out (Memo);
// - a widget that is not shown reports no change of its value (the memos'
//   scroll bars, which never show).
// Everything else goes on as Qt reports it.
//
// The filter takes Qt's one slot for an update handler, and stands in front
// of the handler it finds there (a tool's, such as QtTest's event recorder),
// to which it passes the events it keeps; with none there, it hands them to
// Qt's delivery to the platform. Installing twice changes nothing.
void InstallAccessibleEventFilter();

// Gives the slot back to the handler the filter stood in front of.
void RemoveAccessibleEventFilter();

} // namespace platform
