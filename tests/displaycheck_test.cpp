// Whether the game finds a display to open its window on, before Qt is asked.

#include "app/DisplayCheck.h"
#include "app/DisplaySockets.h"

#include <QTemporaryDir>
#include <cctype>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

struct DisplayCase {
    const char* what;
    std::vector<std::string> arguments; // Qt's, after the program path
    std::map<std::string, std::string> variables;
    std::set<std::string> paths; // the files that exist
    bool noDisplay;

    friend void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.what; }
};

class NoDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoDisplay, OnlyWhereNothingNamesOneAndNoPlatformWasChosen) {
    const DisplayCase& c = GetParam();
    std::vector<std::string> arguments{"roulette"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto variable = [&c](const char* name) {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? std::string() : found->second;
    };
    const auto exists = [&c](const std::string& path) { return c.paths.contains(path); };
    EXPECT_EQ(NoDisplayFound(arguments, variable, exists), c.noDisplay) << c.what;
}

const std::string kRuntime = "/run/user/1000";

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplay,
    ::testing::Values(
        DisplayCase{"nothing at all", {}, {}, {}, true},
        DisplayCase{"an X display", {}, {{"DISPLAY", ":0"}}, {}, false},
        DisplayCase{"a Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, {}, false},
        DisplayCase{"a Wayland socket handed over", {}, {{"WAYLAND_SOCKET", "5"}}, {}, false},
        DisplayCase{"variables set but empty", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, true},
        DisplayCase{"the default Wayland socket",
                    {},
                    {{"XDG_RUNTIME_DIR", kRuntime}},
                    {kRuntime + "/wayland-0"},
                    false},
        DisplayCase{"a runtime folder without a socket", {}, {{"XDG_RUNTIME_DIR", kRuntime}}, {}, true},
        DisplayCase{"a socket but no runtime folder named", {}, {}, {"/wayland-0"}, true},
        DisplayCase{"-display names one", {"-display", ":1"}, {}, {}, false},
        DisplayCase{"-platform chooses one", {"-platform", "offscreen"}, {}, {}, false},
        DisplayCase{"QT_QPA_PLATFORM chooses one", {}, {{"QT_QPA_PLATFORM", "xcb"}}, {}, false}),
    [](const auto& info) {
        std::string name;
        for (const char c : std::string(info.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(NoDisplayText, NamesTheCauseAndTheVariablesOnOneLine) {
    const std::string text = NoDisplayText();
    EXPECT_EQ(text, "roulette: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
}

std::string Name(const char* what) {
    std::string name;
    for (const char c : std::string(what)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// ---- Displays that are named but do not answer ----

struct AnswerCase {
    const char* what;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> variables;
    std::set<std::string> answering; // X display names and Wayland socket paths that answer
    std::optional<std::string> unanswered;

    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }
};

class Unanswered : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Unanswered, IsReportedOnlyWhenNoDisplayQtMayUseAnswers) {
    const AnswerCase& c = GetParam();
    std::vector<std::string> arguments{"roulette"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const auto variable = [&c](const char* name) {
        const auto found = c.variables.find(name);
        return found == c.variables.end() ? std::string() : found->second;
    };
    const auto answers = [&c](const std::string& where) { return c.answering.contains(where); };
    EXPECT_EQ(UnansweredDisplay(arguments, variable, {answers, answers}), c.unanswered);
}

const std::string kRun = "/run/user/1000";

INSTANTIATE_TEST_SUITE_P(
    Environments, Unanswered,
    ::testing::Values(
        AnswerCase{"an X display that answers", {}, {{"DISPLAY", ":0"}}, {":0"}, std::nullopt},
        AnswerCase{"an X display with no server", {}, {{"DISPLAY", ":63"}}, {}, ":63"},
        AnswerCase{"a Wayland display with no compositor",
                   {},
                   {{"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
                   {},
                   "nope"},
        AnswerCase{"a Wayland display that answers",
                   {},
                   {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRun}},
                   {kRun + "/wayland-1"},
                   std::nullopt},
        AnswerCase{"a Wayland display by its path",
                   {},
                   {{"WAYLAND_DISPLAY", "/tmp/w/sock"}},
                   {"/tmp/w/sock"},
                   std::nullopt},
        AnswerCase{"a Wayland display but no runtime folder",
                   {},
                   {{"WAYLAND_DISPLAY", "wayland-1"}},
                   {"/wayland-1", "wayland-1"},
                   "wayland-1"},
        AnswerCase{"neither answers: Wayland is tried first",
                   {},
                   {{"DISPLAY", ":63"}, {"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
                   {},
                   "nope"},
        AnswerCase{"a dead Wayland display beside an X display that answers",
                   {},
                   {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
                   {":0"},
                   std::nullopt},
        AnswerCase{"a Wayland session without a compositor names only the X display",
                   {},
                   {{"DISPLAY", ":63"}, {"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", kRun}},
                   {},
                   ":63"},
        AnswerCase{"the default Wayland socket answers",
                   {},
                   {{"DISPLAY", ":63"}, {"XDG_RUNTIME_DIR", kRun}},
                   {kRun + "/wayland-0"},
                   std::nullopt},
        AnswerCase{"a Wayland socket handed over", {}, {{"WAYLAND_SOCKET", "5"}}, {}, std::nullopt},
        AnswerCase{"-display over DISPLAY", {"-display", ":1"}, {{"DISPLAY", ":0"}}, {":0"}, ":1"},
        AnswerCase{"-display that answers", {"-display", ":1"}, {{"DISPLAY", ":63"}}, {":1"}, std::nullopt},
        AnswerCase{"X chosen with nothing named", {}, {{"QT_QPA_PLATFORM", "xcb"}}, {}, ""},
        AnswerCase{"X chosen with its options",
                   {},
                   {{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":63"}},
                   {},
                   ":63"},
        AnswerCase{"Wayland chosen: an X display does not count",
                   {},
                   {{"QT_QPA_PLATFORM", "wayland"},
                    {"DISPLAY", ":0"},
                    {"WAYLAND_DISPLAY", "nope"},
                    {"XDG_RUNTIME_DIR", kRun}},
                   {":0"},
                   "nope"},
        AnswerCase{"either chosen, X answers",
                   {"-platform", "wayland;xcb"},
                   {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
                   {":0"},
                   std::nullopt},
        AnswerCase{"-platform over QT_QPA_PLATFORM",
                   {"-platform", "offscreen"},
                   {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":63"}},
                   {},
                   std::nullopt},
        AnswerCase{"a platform that needs no display",
                   {},
                   {{"QT_QPA_PLATFORM", "offscreen"}, {"DISPLAY", ":63"}},
                   {},
                   std::nullopt}),
    [](const auto& info) { return Name(info.param.what); });

TEST(CannotOpenDisplayText, NamesTheDisplayOnOneLine) {
    EXPECT_EQ(CannotOpenDisplayText(":63"), "roulette: cannot open display :63\n");
}

// ---- Reaching an X display, as the X client library reads its name ----

struct XNameCase {
    std::string display;
    std::optional<XSocket> socket;
};

class XName : public ::testing::TestWithParam<XNameCase> {};

TEST_P(XName, GivesTheSocketItIsReachedAt) {
    EXPECT_EQ(XSocketOf(GetParam().display), GetParam().socket) << GetParam().display;
}

INSTANTIATE_TEST_SUITE_P(Names, XName,
                         ::testing::Values(XNameCase{":0", LocalXSocket{"/tmp/.X11-unix/X0"}},
                                           XNameCase{":63.1", LocalXSocket{"/tmp/.X11-unix/X63"}},
                                           XNameCase{"unix:2", LocalXSocket{"/tmp/.X11-unix/X2"}},
                                           XNameCase{"unix/:3", LocalXSocket{"/tmp/.X11-unix/X3"}},
                                           XNameCase{"host:1", TcpXSocket{"host", AF_UNSPEC, 6001}},
                                           XNameCase{"10.0.0.2:0.0", TcpXSocket{"10.0.0.2", AF_UNSPEC, 6000}},
                                           XNameCase{"inet6/[::1]:4", TcpXSocket{"::1", AF_INET6, 6004}},
                                           XNameCase{"tcp/host:5", TcpXSocket{"host", AF_UNSPEC, 6005}},
                                           XNameCase{"host::0", std::nullopt},
                                           XNameCase{"::1:0", std::nullopt},
                                           XNameCase{"decnet/host:0", std::nullopt},
                                           XNameCase{"host", std::nullopt}, XNameCase{":x", std::nullopt},
                                           XNameCase{":-1", std::nullopt},
                                           XNameCase{"/tmp/launch/org.x:0", std::nullopt}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// A listening socket for the probes to find, closed with the object.
class Listener {
public:
    Listener(int family, const sockaddr* address, socklen_t length) : fd_(::socket(family, SOCK_STREAM, 0)) {
        listening_ = fd_ >= 0 && ::bind(fd_, address, length) == 0 && ::listen(fd_, 4) == 0;
    }
    ~Listener() { Close(); }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    bool Listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

TEST(DisplaySockets, AUnixSocketAnswersWhileSomethingListensOnIt) {
    const QTemporaryDir folder;
    const std::string path = folder.filePath("wayland-9").toStdString();
    EXPECT_FALSE(UnixSocketAnswers(path)) << "no socket";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    Listener compositor(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ASSERT_TRUE(compositor.Listening());
    EXPECT_TRUE(UnixSocketAnswers(path));
    compositor.Close();
    EXPECT_FALSE(UnixSocketAnswers(path)) << "a socket left behind";
}

// A local X server listens in the abstract namespace; one over the network on
// port 6000 plus its number. Numbers far above any a machine runs are free.
TEST(DisplaySockets, AnXServerAnswersLocallyAndOverTheNetwork) {
    bool local = false;
    for (int number = 40000; number < 40100 && !local; ++number) {
        const std::string display = ":" + std::to_string(number);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string name = "/tmp/.X11-unix/X" + std::to_string(number);
        std::memcpy(address.sun_path + 1, name.data(), name.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
        Listener server(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
        if (!server.Listening())
            continue;
        EXPECT_TRUE(XServerAnswers(display));
        server.Close();
        EXPECT_FALSE(XServerAnswers(display));
        local = true;
    }
    EXPECT_TRUE(local) << "no free display number to listen on";
    for (int number = 50; number < 150; ++number) {
        const std::string remote = "127.0.0.1:" + std::to_string(number);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(6000 + number));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        Listener server(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (!server.Listening())
            continue;
        EXPECT_TRUE(XServerAnswers(remote));
        server.Close();
        EXPECT_FALSE(XServerAnswers(remote));
        return;
    }
    FAIL() << "no free port to listen on";
}

} // namespace
