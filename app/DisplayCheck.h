#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Whether the game has a platform and a display to open its window on. Left
// to find out by itself, Qt aborts where it has neither, with a long message
// about reinstalling the application; the game says instead, in one line,
// what it looked at.

// The value of an environment variable, empty when it is not set.
using ReadVariable = std::function<std::string(const char* name)>;

// What the check asks of the desktop, through the libraries Qt itself uses.
struct Desktop {
    ReadVariable variable;
    // Whether an X server takes a client at the display, authorization and
    // all; where it refuses one, what it says (empty where nothing answers).
    struct XAnswer {
        bool taken;
        std::string refusal;
    };
    std::function<XAnswer(const std::string& display)> xServerAnswers;
    // Whether a Wayland compositor takes a client where WAYLAND_DISPLAY and
    // XDG_RUNTIME_DIR say it listens. Never asked while WAYLAND_SOCKET hands
    // a connection over: asking would use it up before Qt could.
    std::function<bool()> compositorAnswers;
    // The names of the platforms Qt has plugins for, also in the folder given
    // (by -platformpluginpath or QT_QPA_PLATFORM_PLUGIN_PATH; may be empty).
    std::function<std::vector<std::string>(const std::string& pluginFolder)> installedPlatforms;
};

// Why the window cannot be opened: no display is named at all; the display
// named does not answer (or its server refuses the game, and says why); no
// plugin is installed for the platform chosen.
struct NoDisplay {
    bool operator==(const NoDisplay&) const = default;
};
struct DisplayUnanswered {
    std::string display;
    std::string refusal;
    bool operator==(const DisplayUnanswered&) const = default;
};
struct PlatformMissing {
    std::string platform;
    std::vector<std::string> installed;
    bool operator==(const PlatformMissing&) const = default;
};
using NoWindow = std::variant<NoDisplay, DisplayUnanswered, PlatformMissing>;

// Tries what Qt will try, in its order, before Qt is asked: the platforms
// chosen (-platform, QT_QPA_PLATFORM; "wayland;xcb", "xcb:option"), or else
// Wayland and X, Wayland first where a Wayland session is named. A display
// of X (-display, DISPLAY) or of Wayland (WAYLAND_DISPLAY, its default
// socket) counts where one of them answers. Nothing when one answers, when a
// Wayland connection is handed over (WAYLAND_SOCKET), or when an installed
// platform of another kind is chosen (offscreen, say), which is left to say
// for itself what it lacks.
std::optional<NoWindow> WhyNoWindow(const std::vector<std::string>& toolkitArguments, const Desktop& desktop);

// The line for standard error, in the language of the translation installed
// in the application.
std::string NoWindowText(const NoWindow& why);

// The lines of each cause.
std::string NoDisplayText();
std::string CannotOpenDisplayText(const std::string& display, const std::string& refusal = {});
std::string PlatformMissingText(const std::string& platform, const std::vector<std::string>& installed);
