#pragma once

#include <optional>
#include <string>
#include <vector>

// What the program is asked to do by its arguments. The game itself takes one
// option, --reduced-motion[=on|off]; it answers --help and --version without
// opening a window, and lets Qt's own window options (-display, -style,
// -platform, ...) through.
struct CommandLine {
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };
    enum class Fault { None, UnexpectedArgument, UnknownOption, TakesNoValue, NeedsValue, NotOnOrOff };
    Action action = Action::Play;
    // Refuse: what is wrong, and the argument or option it is about as given
    // (an option without its "=value"). ErrorText() says it in words.
    Fault fault = Fault::None;
    std::string subject;
    // Play: the program path, then Qt's options in the form Qt reads them
    // (one dash, the value as an argument of its own).
    std::vector<std::string> toolkitArguments;
    // Play: reduced motion for this run, where the option asks for it.
    std::optional<bool> reducedMotion;
};

// Reads the arguments in order, the first being the program path; --help,
// --version or a fault, whichever comes first, decides.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts for the terminal, in the language of the translation installed
// in the application (English without one).
std::string HelpText();
std::string VersionText();
// What is wrong with refused arguments: one line without the program's name.
std::string ErrorText(const CommandLine& command);
// The lines for standard error when the arguments are refused.
std::string RefusalText(const std::string& error);
