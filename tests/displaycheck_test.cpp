// Why no window can be opened, found before Qt is asked: the platform and the
// displays Qt would try, in its order. Real servers are asked in the
// end-to-end tests (command_line.sh).

#include "app/DisplayCheck.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Turns a case's description into a test name, since GoogleTest accepts only letters, digits and
// underscores there. "-display over DISPLAY" becomes "_display_over_DISPLAY". Names must also be
// unique within one instantiation, so two descriptions that differ only in punctuation would
// collide.
std::string Name(const char* what) {
    std::string name;
    for (const char c : std::string(what)) {
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char may hold for bytes outside ASCII.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

const std::string kRun = "/run/user/1000";
// The order shows up in the output: Missing() carries this list, and the text test at the end
// expects it joined in the same sequence.
const std::vector<std::string> kInstalled{"offscreen", "wayland", "wayland-egl", "xcb"};

const NoWindow Nothing = NoDisplay{};
// An empty refusal stands for a display that gave no reason, so most cases pass only the name.
NoWindow Unanswered(const std::string& display, const std::string& refusal = {}) {
    return DisplayUnanswered{display, refusal};
}
NoWindow Missing(const std::string& platform) {
    // The installed list is part of the expected value, so a case using this also checks that the
    // result reports what could have been chosen instead.
    return PlatformMissing{platform, kInstalled};
}

// One row of the tables below: the surroundings a fake Desktop imitates, and the answer expected
// from them.
struct Case {
    const char* what;
    std::vector<std::string> arguments; // Qt's, after the program path
    std::map<std::string, std::string> variables;
    std::set<std::string> xServers; // the X displays that take a client; ":9" refuses it
    // One flag serves for whatever socket is meant, because the Desktop callback takes no display
    // name. A case therefore cannot have one Wayland display answer and another stay dead.
    bool compositor;                // whether a Wayland compositor takes one
    // Empty means a window can be opened; otherwise the exact cause to be reported.
    std::optional<NoWindow> noWindow;

    // GoogleTest finds this by argument-dependent lookup and prints the description in place of
    // the struct's raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class WhyNoWindowTest : public ::testing::TestWithParam<Case> {};

TEST_P(WhyNoWindowTest, IsFoundOnlyWhereNoPlatformOrDisplayQtMayUseAnswers) {
    const Case& c = GetParam();
    // The program path comes first, as in argv, so the options of a case begin at the second
    // element.
    std::vector<std::string> arguments{"roulette"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    // The callbacks hold the case by reference and keep no state, so however often WhyNoWindow
    // asks, it hears the same answer. A variable that is not in the map reads as an empty string,
    // which makes unset and empty look alike.
    const Desktop desktop{[&c](const char* name) {
                              const auto found = c.variables.find(name);
                              return found == c.variables.end() ? std::string() : found->second;
                          },
                          [&c](const std::string& display) {
                              // Only ":9" gives a reason with its refusal. Every other display
                              // missing from xServers fails with an empty one, the kind of failure
                              // that is asked again.
                              return display == ":9" ? Desktop::XAnswer{false, "No protocol specified"}
                                                     : Desktop::XAnswer{c.xServers.contains(display), ""};
                          },
                          [&c] { return c.compositor; }, [](const std::string&) { return kInstalled; }};
    // Compares the whole cause, including the display name and the refusal text, not merely
    // whether there is one.
    EXPECT_EQ(WhyNoWindow(arguments, desktop), c.noWindow);
}

// When several displays fail, the first one tried is named: with DISPLAY ":63" and WAYLAND_DISPLAY
// "nope" both dead, the answer is "nope". The default Wayland socket can open a window, but its
// failure is never named, so a runtime folder alone gives Nothing. A bare Wayland name needs
// XDG_RUNTIME_DIR, while an absolute path does not.
INSTANTIATE_TEST_SUITE_P(
    Displays, WhyNoWindowTest,
    ::testing::Values(
        Case{"nothing at all", {}, {}, {}, false, Nothing},
        Case{"variables set but empty", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, false, Nothing},
        Case{"an X display that answers", {}, {{"DISPLAY", ":0"}}, {":0"}, false, std::nullopt},
        Case{"an X display with no server", {}, {{"DISPLAY", ":63"}}, {}, false, Unanswered(":63")},
        Case{"an X server that refuses the game",
             {},
             {{"DISPLAY", ":9"}, {"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
             {},
             false,
             Unanswered("nope")},
        Case{"an X server that refuses the game, and why",
             {},
             {{"DISPLAY", ":9"}},
             {},
             false,
             Unanswered(":9", "No protocol specified")},
        Case{"a Wayland display that answers",
             {},
             {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", kRun}},
             {},
             true,
             std::nullopt},
        Case{"a Wayland display with no compositor",
             {},
             {{"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
             {},
             false,
             Unanswered("nope")},
        Case{"a Wayland display by its path",
             {},
             {{"WAYLAND_DISPLAY", "/tmp/w/sock"}},
             {},
             true,
             std::nullopt},
        Case{"a Wayland display but no runtime folder is not asked",
             {},
             {{"WAYLAND_DISPLAY", "wayland-1"}},
             {},
             true,
             Unanswered("wayland-1")},
        Case{"the default Wayland socket answers",
             {},
             {{"DISPLAY", ":63"}, {"XDG_RUNTIME_DIR", kRun}},
             {},
             true,
             std::nullopt},
        Case{"a runtime folder without a compositor", {}, {{"XDG_RUNTIME_DIR", kRun}}, {}, false, Nothing},
        Case{"neither answers: Wayland is tried first",
             {},
             {{"DISPLAY", ":63"}, {"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
             {},
             false,
             Unanswered("nope")},
        Case{"a dead Wayland display beside an X display that answers",
             {},
             {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
             {":0"},
             false,
             std::nullopt},
        Case{"a Wayland session without a compositor names only the X display",
             {},
             {{"DISPLAY", ":63"}, {"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", kRun}},
             {},
             false,
             Unanswered(":63")},
        Case{"a Wayland socket handed over is left to Qt",
             {},
             {{"WAYLAND_SOCKET", "5"}},
             {},
             false,
             std::nullopt},
        Case{"-display over DISPLAY",
             {"-display", ":1"},
             {{"DISPLAY", ":0"}},
             {":0"},
             false,
             Unanswered(":1")},
        Case{"-display that answers", {"-display", ":1"}, {{"DISPLAY", ":63"}}, {":1"}, false, std::nullopt}),
    [](const auto& info) { return Name(info.param.what); });

// A choice is a list split at ";", with options after ":" dropped: "nosuch:opt;other" is reported
// as "nosuch;other". Missing is expected only when no entry is installed; "nosuch;xcb" goes on to
// xcb and reports its display ":63". A chosen platform also narrows what counts, so xcb without
// DISPLAY gives Nothing even though a compositor answers.
INSTANTIATE_TEST_SUITE_P(
    Platforms, WhyNoWindowTest,
    ::testing::Values(
        Case{"X chosen with nothing named", {}, {{"QT_QPA_PLATFORM", "xcb"}}, {}, true, Nothing},
        Case{"X chosen with its options",
             {},
             {{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":63"}},
             {},
             false,
             Unanswered(":63")},
        Case{"Wayland chosen: an X display does not count",
             {},
             {{"QT_QPA_PLATFORM", "wayland"},
              {"DISPLAY", ":0"},
              {"WAYLAND_DISPLAY", "nope"},
              {"XDG_RUNTIME_DIR", kRun}},
             {":0"},
             false,
             Unanswered("nope")},
        Case{"either chosen, X answers",
             {"-platform", "wayland;xcb"},
             {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "nope"}, {"XDG_RUNTIME_DIR", kRun}},
             {":0"},
             false,
             std::nullopt},
        Case{"-platform over QT_QPA_PLATFORM",
             {"-platform", "offscreen"},
             {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":63"}},
             {},
             false,
             std::nullopt},
        Case{"a platform that needs no display",
             {},
             {{"QT_QPA_PLATFORM", "offscreen"}},
             {},
             false,
             std::nullopt},
        Case{"names in any case", {"-platform", "XCB"}, {{"DISPLAY", ":0"}}, {":0"}, false, std::nullopt},
        Case{"a platform not installed",
             {"-platform", "nosuch"},
             {{"DISPLAY", ":0"}},
             {":0"},
             true,
             Missing("nosuch")},
        Case{"none of those chosen installed",
             {},
             {{"QT_QPA_PLATFORM", "nosuch:opt;other"}},
             {},
             false,
             Missing("nosuch;other")},
        Case{"one not installed is passed over",
             {"-platform", "nosuch;xcb"},
             {{"DISPLAY", ":63"}},
             {},
             false,
             Unanswered(":63")}),
    [](const auto& info) { return Name(info.param.what); });

// This plain TEST can share the fixture's name because the parameterized suites run under prefixed
// names such as "Displays/WhyNoWindowTest".
TEST(WhyNoWindowTest, LooksForPlatformsInTheFolderNamedAsQtDoes) {
    // Collects folders across all the calls below, so the check for emptiness has to come before
    // the first call that chooses a platform.
    std::vector<std::string> asked;
    const auto folder = [&asked](const std::vector<std::string>& arguments,
                                 const std::map<std::string, std::string>& variables) {
        const Desktop desktop{[&variables](const char* name) {
                                  const auto found = variables.find(name);
                                  return found == variables.end() ? std::string() : found->second;
                              },
                              [](const std::string&) {
                                  return Desktop::XAnswer{false, ""};
                              },
                              [] { return false; },
                              [&asked](const std::string& pluginFolder) {
                                  asked.push_back(pluginFolder);
                                  // Reporting nothing installed is enough, since only the folder
                                  // asked for is checked and the result of WhyNoWindow is dropped.
                                  return std::vector<std::string>{};
                              }};
        WhyNoWindow(arguments, desktop);
    };
    folder({"roulette"}, {});
    EXPECT_TRUE(asked.empty()) << "no platform chosen: no plugin is looked for";
    folder({"roulette", "-platform", "nosuch", "-platformpluginpath", "/opt/p"}, {});
    folder({"roulette"}, {{"QT_QPA_PLATFORM", "nosuch"}, {"QT_QPA_PLATFORM_PLUGIN_PATH", "/opt/q"}});
    // Exact equality also proves that each of the two calls looked in one folder, once.
    EXPECT_EQ(asked, (std::vector<std::string>{"/opt/p", "/opt/q"}));
}

// An X server that resets, its last client gone (a game just ended on it),
// closes without a word a connection that comes meanwhile; the next one waits
// for the reset and is taken. A server that refuses the game and says why is
// not asked again, nor is one that never answers asked without end.
TEST(WhyNoWindowTest, AsksASilentXServerAgainAFewTimes) {
    struct ServerCase {
        const char* what;
        // Must not be empty, because the index below is capped at size() - 1.
        std::vector<Desktop::XAnswer> answers; // in turn; the last one from then on
        bool window;
        // The exact number of times the X server must be asked, so both giving up early and asking
        // too often fail.
        int asked;
    };
    const Desktop::XAnswer silent{false, ""};
    const Desktop::XAnswer taken{true, ""};
    const Desktop::XAnswer refusing{false, "No protocol specified"};
    // Three askings are the limit: two silences and then a success still open a window, while
    // endless silence stops at 3. In "refusing" a second asking would be taken, so the expected
    // count of 1 and the missing window both show that a stated reason ends the attempts.
    for (const ServerCase& c :
         {ServerCase{"taken at once", {taken}, true, 1}, ServerCase{"resetting", {silent, taken}, true, 2},
          ServerCase{"resetting twice", {silent, silent, taken}, true, 3},
          ServerCase{"no server", {silent}, false, 3}, ServerCase{"refusing", {refusing, taken}, false, 1}}) {
        int asked = 0;
        // Every variable but DISPLAY reads as empty, and xcb is chosen below, so the X server's
        // answers alone decide the result.
        const Desktop desktop{[](const char* name) { return std::string(name) == "DISPLAY" ? ":5" : ""; },
                              [&](const std::string&) {
                                  // Takes the count before raising it and stays on the last
                                  // answer. With {silent, taken} the askings use indexes 0, 1, 1
                                  // and so on.
                                  const auto turn = std::min(std::size_t(asked++), c.answers.size() - 1);
                                  return c.answers.at(turn);
                              },
                              [] { return false; }, [](const std::string&) { return kInstalled; }};
        EXPECT_EQ(!WhyNoWindow({"roulette", "-platform", "xcb"}, desktop).has_value(), c.window) << c.what;
        EXPECT_EQ(asked, c.asked) << c.what;
    }
}

// ---- The lines said ----

TEST(NoWindowText, SaysEachCauseOnOneLine) {
    // Each message ends in its own newline and starts with the program's name, and both are part
    // of the expected text.
    EXPECT_EQ(NoWindowText(Nothing),
              "roulette: no display found: neither DISPLAY nor WAYLAND_DISPLAY is set\n");
    EXPECT_EQ(NoWindowText(Unanswered(":63")), "roulette: cannot open display :63\n");
    EXPECT_EQ(
        NoWindowText(Missing("nosuch")),
        "roulette: the platform nosuch is not installed; installed are: offscreen, wayland, wayland-egl, "
        "xcb\n");
}

} // namespace
