#pragma once

#include "app/DisplayCheck.h"

#include <memory>

struct xcb_connection_t;

// A connection of the display check's to an X server.
struct CloseXConnection {
    void operator()(xcb_connection_t* connection) const;
};
using XConnection = std::unique_ptr<xcb_connection_t, CloseXConnection>;

// The desktop as the display check asks it, through the libraries Qt uses:
// libxcb connects to an X server as Qt's X platform does, so a display name
// means just what it means to Qt (a local or network display, any protocol,
// the authorization of XAUTHORITY); libwayland-client finds the compositor
// as Qt's Wayland platform does; the platform plugins are read from Qt's own
// plugin folders. The connection to an X server that takes the game is left
// in `kept`, to be closed once Qt has made its own: where the game is the
// server's only client (`xinit roulette`, `startx`, `Xvfb -terminate`), the
// server resets or ends when its last client leaves, and must not see the
// check leave before Qt has come.
Desktop TheDesktop(XConnection& kept);
