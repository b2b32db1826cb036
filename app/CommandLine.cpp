#include "app/CommandLine.h"

#include "app/BuildInfo.h"
#include "app/TextContexts.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// The name the player types; the installed launcher runs the program under
// another path, which must not show in the texts.
constexpr std::string_view kCommand = "roulette";

// The game's own option: on without a value.
constexpr std::string_view kReducedMotion = "reduced-motion";

// The options Qt's application object reads from the command line itself.
struct ToolkitOption {
    std::string_view name;
    bool takesValue;
};

constexpr std::array kToolkitOptions = {
    ToolkitOption{"display", true},
    ToolkitOption{"name", true},
    ToolkitOption{"visual", true},
    ToolkitOption{"geometry", true},
    ToolkitOption{"qwindowgeometry", true},
    ToolkitOption{"title", true},
    ToolkitOption{"qwindowtitle", true},
    ToolkitOption{"icon", true},
    ToolkitOption{"qwindowicon", true},
    ToolkitOption{"platform", true},
    ToolkitOption{"platformpluginpath", true},
    ToolkitOption{"platformtheme", true},
    ToolkitOption{"plugin", true},
    ToolkitOption{"session", true},
    ToolkitOption{"style", true},
    ToolkitOption{"stylesheet", true},
    ToolkitOption{"reverse", false},
    ToolkitOption{"nograb", false},
    ToolkitOption{"dograb", false},
    ToolkitOption{"widgetcount", false},
};

std::optional<ToolkitOption> FindToolkitOption(std::string_view name) {
    const auto found = std::ranges::find(kToolkitOptions, name, &ToolkitOption::name);
    if (found == kToolkitOptions.end())
        return std::nullopt;
    return *found;
}

CommandLine Refused(CommandLine::Fault fault, std::string_view subject) {
    return {CommandLine::Action::Refuse, fault, std::string(subject), {}, {}};
}

// Built by appending: GCC 12 at -O3 warns wrongly (-Wrestrict) about a
// literal + std::string temporary.
std::string Framed(std::string_view before, std::string_view text, std::string_view after) {
    std::string framed(before);
    framed.append(text).append(after);
    return framed;
}

std::string Quoted(std::string_view text) {
    return Framed("'", text, "'");
}

// One translated line, or lines, and the line end after them.
std::string Lines(const QString& translated) {
    return translated.toStdString() + "\n";
}

std::string Usage() {
    //: The first line of the help, and of a refusal. "roulette" is the command; OPTION, in capitals,
    //: stands for any option.
    return Lines(texts::CommandLine::tr("Usage: roulette [OPTION]..."));
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    if (!arguments.empty())
        result.toolkitArguments.push_back(arguments.front());
    bool optionsEnded = false;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-')
            return Refused(CommandLine::Fault::UnexpectedArgument, argument);
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help")
            return {CommandLine::Action::ShowHelp, {}, {}, {}, {}};
        if (argument == "-v" || argument == "--version")
            return {CommandLine::Action::ShowVersion, {}, {}, {}, {}};

        // Qt's options come with one dash or two, the value after '=' or as
        // the next argument.
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        std::optional<std::string_view> value;
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const std::string_view given = argument.substr(0, argument.find('='));
        if (name == kReducedMotion) {
            if (value && *value != "on" && *value != "off")
                return Refused(CommandLine::Fault::NotOnOrOff, given);
            result.reducedMotion = !value || *value == "on";
            continue;
        }
        const std::optional<ToolkitOption> option = FindToolkitOption(name);
        if (!option)
            return Refused(CommandLine::Fault::UnknownOption, given);
        if (!option->takesValue && value)
            return Refused(CommandLine::Fault::TakesNoValue, given);
        if (option->takesValue && !value) {
            if (i + 1 == arguments.size())
                return Refused(CommandLine::Fault::NeedsValue, given);
            value = arguments[++i];
        }
        result.toolkitArguments.push_back(Framed("-", name, ""));
        if (value)
            result.toolkitArguments.emplace_back(*value);
    }
    return result;
}

std::string HelpText() {
    return Usage() +
           //: The help's lines are at most 79 characters wide: break them where your language needs.
           Lines(texts::CommandLine::tr(
               "Single-player roulette with a single zero, in one window: bet chips on\n"
               "numbers, colours, dozens and columns, spin the wheel, keep your bank.")) +
           "\n" +
           //: The options stay as they are, and so do the columns: only what each does is translated.
           Lines(texts::CommandLine::tr("  -h, --help     print this help and exit\n"
                                        "  -v, --version  print the version and exit")) +
           //: The option, its values on and off and the columns stay as they are; the lines are at most 79
           //: characters wide.
           Lines(texts::Motion::tr(
               "      --reduced-motion[=on|off]\n"
               "                 keep the wheel still and the ball from gliding while it runs\n"
               "                 (on, as without a value) or not (off), from the start of this\n"
               "                 run, whatever the desktop asks or the game remembers; the\n"
               "                 game's menu can still change it")) +
           "\n" +
           //: The options stay as they are; the words in capitals stand for their values.
           Lines(texts::CommandLine::tr("Qt's window options, such as -display DISPLAY, -geometry WxH+X+Y,\n"
                                        "-style STYLE or -platform NAME, are passed on to Qt.")) +
           "\n" +
           //: index.txt, money.txt, the roulette command and the paths stay as they are.
           Lines(texts::CommandLine::tr(
               "The game keeps the player's name in index.txt and the bank in money.txt,\n"
               "in the folder it runs in; the installed roulette command runs it in\n"
               "$XDG_DATA_HOME/roulette (by default ~/.local/share/roulette).")) +
           "\n" +
           //: %1 is the address that takes fault reports.
           Lines(texts::CommandLine::tr("Report bugs to: %1")
                     .arg(QString::fromUtf8(kBugsAddress.data(), qsizetype(kBugsAddress.size())))) +
           "\n";
}

std::string VersionText() {
    return std::string(kCommand) + " " + std::string(kProgramVersion) + "\nCopyright (c) " +
           std::string(kCopyright) + "\n" +
           Lines(texts::CommandLine::tr("Free software under the MIT licence; there is NO warranty."));
}

std::string ErrorText(const CommandLine& command) {
    const QString subject = QString::fromStdString(Quoted(command.subject));
    const auto say = [&](const QString& text) { return text.arg(subject).toStdString(); };
    switch (command.fault) {
    case CommandLine::Fault::UnexpectedArgument:
        //: %1 is the argument as it was given, in quotes.
        return say(texts::CommandLine::tr("unexpected argument %1; the game takes no files"));
    case CommandLine::Fault::UnknownOption:
        //: %1 is the option as it was given, in quotes.
        return say(texts::CommandLine::tr("unknown option %1"));
    case CommandLine::Fault::TakesNoValue:
        //: %1 is the option as it was given, in quotes.
        return say(texts::CommandLine::tr("option %1 takes no value"));
    case CommandLine::Fault::NeedsValue:
        //: %1 is the option as it was given, in quotes.
        return say(texts::CommandLine::tr("option %1 needs a value"));
    case CommandLine::Fault::NotOnOrOff:
        //: %1 is the option as it was given, in quotes; on and off stay as they are.
        return say(texts::Motion::tr("option %1 takes on or off"));
    case CommandLine::Fault::None:
        break;
    }
    return {};
}

std::string RefusalText(const std::string& error) {
    return std::string(kCommand) + ": " + error + "\n" + Usage() +
           //: 'roulette --help' is the command to type: it stays as it is, in your language's quotation
           //: marks.
           Lines(texts::CommandLine::tr("Try 'roulette --help' for more information."));
}
