#include "app/DisplayCheck.h"

#include "app/TextContexts.h"

#include <algorithm>

namespace {

bool Given(const std::vector<std::string>& toolkitArguments, const std::string& option) {
    return std::ranges::find(toolkitArguments, option) != toolkitArguments.end();
}

// The value given to an option of Qt's, which follows it as an argument of its own.
std::optional<std::string> ValueOf(const std::vector<std::string>& toolkitArguments,
                                   const std::string& option) {
    const auto found = std::ranges::find(toolkitArguments, option);
    if (found == toolkitArguments.end() || std::next(found) == toolkitArguments.end()) {
        return std::nullopt;
    }
    return *std::next(found);
}

enum class Kind { X, Wayland };

// The platforms Qt tries, in its order: those chosen ("wayland;xcb",
// "xcb:option"), else Wayland where a Wayland session is named, then X. None
// when a platform is chosen that is neither.
std::optional<std::vector<Kind>> Platforms(const std::vector<std::string>& toolkitArguments,
                                           const ReadVariable& variable) {
    std::string chosen = ValueOf(toolkitArguments, "-platform").value_or(variable("QT_QPA_PLATFORM"));
    if (chosen.empty()) {
        const bool waylandFirst =
            !variable("WAYLAND_DISPLAY").empty() || variable("XDG_SESSION_TYPE") == "wayland";
        // Wayland is tried after X too: a compositor that answers is reason enough to let Qt look.
        return waylandFirst ? std::vector{Kind::Wayland, Kind::X} : std::vector{Kind::X, Kind::Wayland};
    }
    std::vector<Kind> platforms;
    std::size_t start = 0;
    while (start <= chosen.size()) {
        const std::size_t end = std::min(chosen.find(';', start), chosen.size());
        const std::string entry = chosen.substr(start, end - start);
        const std::string name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            platforms.push_back(Kind::X);
        } else if (name.starts_with("wayland")) {
            platforms.push_back(Kind::Wayland);
        } else {
            return std::nullopt;
        }
        start = end + 1;
    }
    return platforms;
}

struct Display {
    std::string name; // as the player named it; empty when not named
    bool answers;
};

Display XDisplay(const std::vector<std::string>& toolkitArguments, const ReadVariable& variable,
                 const DisplayProbes& probes) {
    const std::string name = ValueOf(toolkitArguments, "-display").value_or(variable("DISPLAY"));
    return {name, !name.empty() && probes.xServerAnswers(name)};
}

// A Wayland client reaches the compositor at $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY
// (wayland-0 when that is not set), or at the path WAYLAND_DISPLAY names.
Display WaylandDisplay(const ReadVariable& variable, const DisplayProbes& probes) {
    if (!variable("WAYLAND_SOCKET").empty()) {
        return {"", true};
    }
    const std::string name = variable("WAYLAND_DISPLAY");
    const std::string socket = name.empty() ? "wayland-0" : name;
    const std::string runtime = variable("XDG_RUNTIME_DIR");
    if (socket.starts_with('/')) {
        return {name, probes.compositorAnswers(socket)};
    }
    return {name, !runtime.empty() && probes.compositorAnswers(runtime + "/" + socket)};
}

} // namespace

bool NoDisplayFound(const std::vector<std::string>& toolkitArguments, const ReadVariable& variable,
                    const PathExists& exists) {
    if (Given(toolkitArguments, "-platform") || !variable("QT_QPA_PLATFORM").empty()) {
        return false;
    }
    if (Given(toolkitArguments, "-display")) {
        return false;
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"}) {
        if (!variable(name).empty()) {
            return false;
        }
    }
    // Where WAYLAND_DISPLAY is not set, a Wayland client connects to this socket.
    const std::string runtime = variable("XDG_RUNTIME_DIR");
    return runtime.empty() || !exists(runtime + "/wayland-0");
}

std::optional<std::string> UnansweredDisplay(const std::vector<std::string>& toolkitArguments,
                                             const ReadVariable& variable, const DisplayProbes& probes) {
    const auto platforms = Platforms(toolkitArguments, variable);
    if (!platforms) {
        return std::nullopt;
    }
    std::optional<std::string> named;
    for (const Kind kind : *platforms) {
        const Display display =
            kind == Kind::X ? XDisplay(toolkitArguments, variable, probes) : WaylandDisplay(variable, probes);
        if (display.answers) {
            return std::nullopt;
        }
        if (!named && !display.name.empty()) {
            named = display.name;
        }
    }
    return named.value_or("");
}

std::string NoDisplayText() {
    return "roulette: " +
           //: DISPLAY and WAYLAND_DISPLAY are the names of variables of the environment: they stay as they
           //: are.
           texts::CommandLine::tr("no display found: neither DISPLAY nor WAYLAND_DISPLAY is set")
               .toStdString() +
           "\n";
}

std::string CannotOpenDisplayText(const std::string& display) {
    return "roulette: " +
           //: %1 is the display's name, as DISPLAY or WAYLAND_DISPLAY gives it.
           texts::CommandLine::tr("cannot open display %1")
               .arg(QString::fromLocal8Bit(display.data(), qsizetype(display.size())))
               .toStdString() +
           "\n";
}
