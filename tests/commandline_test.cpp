/*
 * Checks ParseCommandLine against tables of argument lists, and then the texts printed for help,
 * version and refusals. Each table row goes through Program, which puts a program path in front,
 * and its test compares fields of the returned CommandLine: the action, the arguments kept for Qt,
 * or the reduced-motion choice. Refused lines are also judged by ErrorText, word for word. The
 * cases share no changing state, so they can run in any order.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Action = CommandLine::Action;
using Arguments = std::vector<std::string>;

// A full path that ends in the command's name, so that the test of the texts can tell a message
// that shows the path from one that says just "roulette".
constexpr const char* kProgram = "/usr/libexec/roulette/roulette";

// Takes the list by value, so the insertion leaves the case's own list as written. It serves input
// and expected output alike, because toolkitArguments is expected to keep the program path as its
// first entry.
Arguments Program(Arguments rest) {
    rest.insert(rest.begin(), kProgram);
    return rest;
}

// ---- what the game does with its arguments ----

struct ActionCase {
    const char* what;
    Arguments arguments;
    Action action;
    // GoogleTest finds this friend by argument-dependent lookup and prints the case's description;
    // without it a failure would show the struct as raw bytes.
    friend void PrintTo(const ActionCase& c, std::ostream* out) { *out << c.what; }
};

class Actions : public testing::TestWithParam<ActionCase> {};

// Compares the action alone; the error text and the arguments for Qt have suites of their own
// below.
TEST_P(Actions, FirstDecidingArgumentWins) {
    EXPECT_EQ(ParseCommandLine(Program(GetParam().arguments)).action, GetParam().action) << GetParam().what;
}

// Order decides: {"-v", "-h"} shows the version, and {"--bogus", "--help"} is refused before help
// is reached. A value belongs to its option even when it looks like an option, so in {"-title",
// "--help"} the second word is a title and the game plays. The tests are named by index because
// the descriptions hold spaces, which GoogleTest does not allow in names.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Actions,
    testing::Values(ActionCase{"no arguments play", {}, Action::Play},
                    ActionCase{"long help", {"--help"}, Action::ShowHelp},
                    ActionCase{"short help", {"-h"}, Action::ShowHelp},
                    ActionCase{"long version", {"--version"}, Action::ShowVersion},
                    ActionCase{"short version", {"-v"}, Action::ShowVersion},
                    ActionCase{"help before version", {"--help", "--version"}, Action::ShowHelp},
                    ActionCase{"version before help", {"-v", "-h"}, Action::ShowVersion},
                    ActionCase{
                        "help after a toolkit option", {"-style", "fusion", "--help"}, Action::ShowHelp},
                    ActionCase{"a fault before help", {"--bogus", "--help"}, Action::Refuse},
                    ActionCase{"help after a fault is not reached", {"-x", "-h"}, Action::Refuse},
                    ActionCase{"help as a toolkit option's value", {"-title", "--help"}, Action::Play},
                    ActionCase{"a lone double dash", {"--"}, Action::Play}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- Qt's own options reach Qt in the form it reads ----

struct ToolkitCase {
    const char* what;
    Arguments arguments;
    // Written without the program path, which the test adds before comparing.
    Arguments toolkit;
    friend void PrintTo(const ToolkitCase& c, std::ostream* out) { *out << c.what; }
};

class ToolkitOptions : public testing::TestWithParam<ToolkitCase> {};

TEST_P(ToolkitOptions, PassOnInQtsForm) {
    const CommandLine command = ParseCommandLine(Program(GetParam().arguments));
    // Ends the test on a refused line and prints the parser's reason, as the list for Qt matters
    // here only when the game is to play.
    ASSERT_EQ(command.action, Action::Play) << GetParam().what << ": " << ErrorText(command);
    EXPECT_EQ(command.toolkitArguments, Program(GetParam().toolkit)) << GetParam().what;
}

// Two dashes become one, and a value joined by = becomes an argument of its own: "--style=fusion"
// is expected as "-style", "fusion". An empty value stays as an empty argument, so the option
// keeps its value. A separate value is not split: "xcb=1" after "-platform" passes whole.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ToolkitOptions,
    testing::Values(ToolkitCase{"nothing but the program", {}, {}},
                    ToolkitCase{
                        "value as the next argument", {"-platform", "offscreen"}, {"-platform", "offscreen"}},
                    ToolkitCase{"two dashes", {"--display", ":1"}, {"-display", ":1"}},
                    ToolkitCase{"value after =", {"--style=fusion"}, {"-style", "fusion"}},
                    ToolkitCase{"one dash with =", {"-geometry=800x700+0+0"}, {"-geometry", "800x700+0+0"}},
                    ToolkitCase{"an empty value", {"-qwindowtitle="}, {"-qwindowtitle", ""}},
                    ToolkitCase{"a value that begins with a dash", {"-title", "-x-"}, {"-title", "-x-"}},
                    ToolkitCase{"a value that holds =", {"-platform", "xcb=1"}, {"-platform", "xcb=1"}},
                    ToolkitCase{"a flag", {"--reverse"}, {"-reverse"}},
                    ToolkitCase{"several in order",
                                {"-reverse", "--session", "abc", "-stylesheet=a.qss"},
                                {"-reverse", "-session", "abc", "-stylesheet", "a.qss"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- the game's own option: reduced motion for the run ----

struct MotionCase {
    const char* what;
    Arguments arguments;
    // Has three states: nullopt for an option not given must stay distinct from false, an explicit
    // off.
    std::optional<bool> reducedMotion;
    friend void PrintTo(const MotionCase& c, std::ostream* out) { *out << c.what; }
};

class MotionOption : public testing::TestWithParam<MotionCase> {};

TEST_P(MotionOption, SetsReducedMotionForTheRunAndStaysFromQt) {
    const CommandLine command = ParseCommandLine(Program(GetParam().arguments));
    ASSERT_EQ(command.action, Action::Play) << GetParam().what << ": " << ErrorText(command);
    EXPECT_EQ(command.reducedMotion, GetParam().reducedMotion) << GetParam().what;
    // Every row holds "-reverse" exactly once, so one expected list serves them all, wherever the
    // motion option stands. A new row needs "-reverse" too, or this comparison fails.
    EXPECT_EQ(command.toolkitArguments, Program({"-reverse"})) << GetParam().what;
}

// The bare option means on. When it is repeated the later one wins: a bare one followed by "=off"
// gives false.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, MotionOption,
    testing::Values(
        MotionCase{"not given", {"-reverse"}, std::nullopt},
        MotionCase{"without a value", {"--reduced-motion", "-reverse"}, true},
        MotionCase{"on", {"-reverse", "--reduced-motion=on"}, true},
        MotionCase{"off", {"--reduced-motion=off", "-reverse"}, false},
        MotionCase{"with one dash, as Qt's", {"-reduced-motion=off", "-reverse"}, false},
        MotionCase{"the last one given", {"--reduced-motion", "-reverse", "--reduced-motion=off"}, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- refusals name what is wrong ----

struct RefusalCase {
    const char* what;
    Arguments arguments;
    // Compared whole, so a change of wording in the parser needs the same change here.
    std::string error;
    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.what; }
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, SayWhatIsWrong) {
    const CommandLine command = ParseCommandLine(Program(GetParam().arguments));
    EXPECT_EQ(command.action, Action::Refuse) << GetParam().what;
    EXPECT_EQ(ErrorText(command), GetParam().error) << GetParam().what;
}

// The message quotes the option with the dashes as typed but without its value: "--speed=3" is
// reported as '--speed'. After "--" even "-h" is a plain argument. Reduced motion takes its value
// only through =, so a following "off" is refused as a stray argument.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Refusals,
    testing::Values(
        RefusalCase{"unknown long option", {"--bogus"}, "unknown option '--bogus'"},
        RefusalCase{"unknown option with a value", {"--speed=3"}, "unknown option '--speed'"},
        RefusalCase{"unknown after a good one", {"-reverse", "-q"}, "unknown option '-q'"},
        RefusalCase{"a Qt name with the wrong case", {"-Platform", "xcb"}, "unknown option '-Platform'"},
        RefusalCase{"a file", {"money.txt"}, "unexpected argument 'money.txt'; the game takes no files"},
        RefusalCase{"a lone dash", {"-"}, "unexpected argument '-'; the game takes no files"},
        RefusalCase{"anything after --", {"--", "-h"}, "unexpected argument '-h'; the game takes no files"},
        RefusalCase{"a missing value", {"-style"}, "option '-style' needs a value"},
        RefusalCase{"a flag given a value", {"--reverse=yes"}, "option '--reverse' takes no value"},
        RefusalCase{"reduced motion neither on nor off",
                    {"--reduced-motion=yes"},
                    "option '--reduced-motion' takes on or off"},
        RefusalCase{"reduced motion's value as the next argument",
                    {"--reduced-motion", "off"},
                    "unexpected argument 'off'; the game takes no files"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// ---- the texts ----

TEST(CommandLineTexts, NameTheCommandNotTheProgramPath) {
    for (const std::string& text : {HelpText(), VersionText(), RefusalText("x")})
        EXPECT_EQ(text.find(kProgram), std::string::npos) << text;
    // With a start position of 0, rfind can match only at the very beginning, so this tests a
    // prefix.
    EXPECT_EQ(HelpText().rfind("Usage: roulette [OPTION]...\n", 0), 0u);
    EXPECT_NE(HelpText().find("\n      --reduced-motion[=on|off]\n"), std::string::npos) << HelpText();
    // The error is put between "roulette: " and a line break; the usage line and the hint follow.
    EXPECT_EQ(RefusalText("unknown option '-q'"), "roulette: unknown option '-q'\n"
                                                  "Usage: roulette [OPTION]...\n"
                                                  "Try 'roulette --help' for more information.\n");
}

} // namespace
