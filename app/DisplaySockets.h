#pragma once

#include <optional>
#include <string>
#include <variant>

// Whether a display answers, asked the way its clients reach it: a connection
// to its socket, and nothing said on it. The real probes of DisplayProbes.

// Where an X display is reached, read from its name as the X client library
// reads it: [protocol/][host]:display[.screen].
struct LocalXSocket {
    // Tried in the abstract namespace first, then as a file.
    std::string path;
    bool operator==(const LocalXSocket&) const = default;
};
struct TcpXSocket {
    std::string host;
    int family; // AF_UNSPEC, AF_INET or AF_INET6
    int port;
    bool operator==(const TcpXSocket&) const = default;
};
using XSocket = std::variant<LocalXSocket, TcpXSocket>;

// None for a name this reading does not follow (DECnet, a bare IPv6 address,
// an unknown protocol): such a display is left to Qt.
std::optional<XSocket> XSocketOf(const std::string& display);

// True when an X server accepts a connection for the display, and for a
// display that cannot be judged (its name not understood, a network that
// does not answer within a few seconds either way).
bool XServerAnswers(const std::string& display);

// True when something accepts a connection on the Unix socket at the path.
bool UnixSocketAnswers(const std::string& path);
