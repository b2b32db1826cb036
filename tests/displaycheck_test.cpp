// Whether the game finds a display to open its window on, before Qt is asked.

#include "app/DisplayCheck.h"

#include <cctype>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <set>
#include <string>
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

} // namespace
