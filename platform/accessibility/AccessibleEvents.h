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
// Everything else goes to the clients as Qt reports it. Installing twice
// changes nothing.
void InstallAccessibleEventFilter();

} // namespace platform
