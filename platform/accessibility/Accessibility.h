#pragma once

namespace platform {

// Lets Qt build the accessible objects of the platform's own controls (the
// surface with its graphic controls, radio buttons, chart panels, memos and
// announcers) when a client asks for them, and keeps what clients are told
// of the window's changes to what they need (AccessibleEvents.h). A program
// installs them once, after its QApplication and before its first widget, so
// that every control gets its own object. Installing twice changes nothing.
void InstallAccessibleInterfaces();

} // namespace platform
