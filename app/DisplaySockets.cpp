/*
 * Finds out whether a server listens by opening a plain socket to it and closing it again, without
 * sending a byte. An X display name is first parsed into a local socket path or a TCP host and
 * port, and the kind found decides how to connect. Where no verdict is possible, because the name
 * is of an unhandled form or a network host stays silent, the answer is yes.
 */
#include "app/DisplaySockets.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kXTcpPort = 6000;
constexpr const char* kXSocketFolder = "/tmp/.X11-unix/X";
// A network display that neither accepts nor refuses by then is left to Qt.
constexpr int kTcpWaitMs = 3000;

// A socket that closes itself.
class Socket {
public:
    Socket(int family, int type) : fd_(::socket(family, type | SOCK_CLOEXEC, 0)) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int Fd() const { return fd_; }

private:
    int fd_;
};

bool ConnectsUnix(const std::string& path, bool abstract) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
    // The name needs one byte more than its text: the leading zero of an abstract name, or the
    // closing zero of a path.
    if (path.size() + offset >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name is exactly as long as this length says, so a closing zero would become part
    // of it and match no server. "/tmp/.X11-unix/X0" has 17 characters and takes 18 bytes of
    // sun_path either way.
    const auto length =
        static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const Socket socket(AF_UNIX, SOCK_STREAM);
    return socket.Fd() >= 0 &&
           ::connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), length) == 0;
}

enum class Answer { Yes, No, Unknown };

Answer ConnectsTcp(const addrinfo& address) {
    const Socket socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK);
    if (socket.Fd() < 0)
        return Answer::No;
    if (::connect(socket.Fd(), address.ai_addr, address.ai_addrlen) == 0)
        return Answer::Yes;
    if (errno != EINPROGRESS)
        return Answer::No;
    // The socket turns writable when the connection is made and also when it fails, so SO_ERROR
    // has to tell which.
    pollfd wait{socket.Fd(), POLLOUT, 0};
    if (::poll(&wait, 1, kTcpWaitMs) <= 0)
        return Answer::Unknown;
    int error = 0;
    socklen_t size = sizeof error;
    ::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &error, &size);
    return error == 0 ? Answer::Yes : Answer::No;
}

bool TcpAnswers(const TcpXSocket& x) {
    addrinfo hints{};
    hints.ai_family = x.family;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(x.port);
    if (::getaddrinfo(x.host.c_str(), port.c_str(), &hints, &found) != 0)
        return false;
    bool unknown = false;
    bool answers = false;
    // Stops at the first address that accepts. One refusal and one timeout still give true, since
    // the silent address may be the server; each silent address can cost the full wait.
    for (const addrinfo* address = found; address && !answers; address = address->ai_next) {
        const Answer answer = ConnectsTcp(*address);
        answers = answer == Answer::Yes;
        unknown = unknown || answer == Answer::Unknown;
    }
    ::freeaddrinfo(found);
    return answers || unknown;
}

std::optional<int> Number(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it can't use and accepts a minus sign, so "1x" and
    // "-1" are turned away here, as is a number too big for an int.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || digits[0] == '-')
        return std::nullopt;
    return value;
}

} // namespace

// "tcp/[::1]:1.0" splits into protocol "tcp", host "[::1]" and number "1", and gives host "::1"
// with port 6001. Searching for the colon from the end keeps those inside an IPv6 address in the
// host.
std::optional<XSocket> XSocketOf(const std::string& display) {
    std::string_view name = display;
    std::string_view protocol;
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos) {
        protocol = name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    const auto colon = name.rfind(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    std::string_view host = name.substr(0, colon);
    std::string_view number = name.substr(colon + 1);
    number = number.substr(0, number.find('.')); // the screen plays no part in reaching the server
    const auto displayNumber = Number(number);
    // Keeps the port within 65535, so the highest display number is 59535.
    if (!displayNumber || *displayNumber > 65535 - kXTcpPort)
        return std::nullopt;

    if (protocol == "unix" || host.empty() || host == "unix") {
        // A network protocol without a real host, as in "tcp/:0", has no socket to try.
        if (!protocol.empty() && protocol != "unix")
            return std::nullopt;
        return LocalXSocket{kXSocketFolder + std::to_string(*displayNumber)};
    }
    int family = AF_UNSPEC;
    if (protocol == "inet")
        family = AF_INET;
    else if (protocol == "inet6")
        family = AF_INET6;
    else if (!protocol.empty() && protocol != "tcp")
        return std::nullopt;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    else if (host.find(':') != std::string_view::npos)
        return std::nullopt; // DECnet (host::0) or an IPv6 address without brackets
    return TcpXSocket{std::string(host), family, kXTcpPort + *displayNumber};
}

bool XServerAnswers(const std::string& display) {
    const auto socket = XSocketOf(display);
    if (!socket)
        return true;
    // The abstract socket is tried first, then the one in the file system; either is enough.
    if (const auto* local = std::get_if<LocalXSocket>(&*socket))
        return ConnectsUnix(local->path, true) || ConnectsUnix(local->path, false);
    return TcpAnswers(std::get<TcpXSocket>(*socket));
}

bool UnixSocketAnswers(const std::string& path) {
    return ConnectsUnix(path, false);
}
