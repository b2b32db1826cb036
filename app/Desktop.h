#pragma once

#include "app/DisplayCheck.h"

// The desktop as the display check asks it, through the libraries Qt uses:
// libxcb connects to an X server as Qt's X platform does, so a display name
// means just what it means to Qt (a local or network display, any protocol,
// the authorization of XAUTHORITY); libwayland-client finds the compositor
// as Qt's Wayland platform does; the platform plugins are read from Qt's own
// plugin folders.
Desktop TheDesktop();
