#include "app/DisplayCheck.h"

#include "app/TextContexts.h"

#include <algorithm>
#include <cctype>
#include <ranges>

namespace {

// The value given to an option of Qt's, which follows it as an argument of its own.
std::optional<std::string> ValueOf(const std::vector<std::string>& toolkitArguments,
                                   const std::string& option) {
    const auto found = std::ranges::find(toolkitArguments, option);
    if (found == toolkitArguments.end() || std::next(found) == toolkitArguments.end()) {
        return std::nullopt;
    }
    return *std::next(found);
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The platforms chosen, by name without their options ("xcb:nograb" is xcb),
// in the order Qt tries them; none where none is chosen. Qt reads the names
// without regard to case.
std::vector<std::string> ChosenPlatforms(const std::vector<std::string>& toolkitArguments,
                                         const ReadVariable& variable) {
    const std::string chosen = ValueOf(toolkitArguments, "-platform").value_or(variable("QT_QPA_PLATFORM"));
    std::vector<std::string> names;
    for (const auto entry : std::views::split(chosen, ';')) {
        std::string name(entry.begin(), std::ranges::find(entry, ':'));
        if (!name.empty()) {
            names.push_back(Lower(std::move(name)));
        }
    }
    return names;
}

bool Installed(const std::vector<std::string>& installed, const std::string& name) {
    return std::ranges::any_of(installed, [&name](const std::string& key) { return Lower(key) == name; });
}

enum class Kind { X, Wayland, Other };

Kind KindOf(const std::string& platform) {
    if (platform == "xcb") {
        return Kind::X;
    }
    return platform.starts_with("wayland") ? Kind::Wayland : Kind::Other;
}

struct Display {
    std::string name; // as the player named it; empty when not named
    bool answers;
    std::string refusal;
};

// An X server that resets, its last client gone, closes without a word the
// connections that come meanwhile; one made again waits until it is back.
constexpr int kTriesOfASilentXServer = 3;

Display XDisplay(const std::vector<std::string>& toolkitArguments, const Desktop& desktop) {
    const std::string name = ValueOf(toolkitArguments, "-display").value_or(desktop.variable("DISPLAY"));
    if (name.empty()) {
        return {name, false, {}};
    }
    Desktop::XAnswer answer = desktop.xServerAnswers(name);
    for (int tries = 1; !answer.taken && answer.refusal.empty() && tries < kTriesOfASilentXServer; ++tries) {
        answer = desktop.xServerAnswers(name);
    }
    return {name, answer.taken, answer.refusal};
}

Display WaylandDisplay(const Desktop& desktop) {
    if (!desktop.variable("WAYLAND_SOCKET").empty()) {
        return {"", true, {}};
    }
    // Without a runtime folder the client library finds no socket but one
    // named by its path, and says so on standard error: it is not asked.
    const std::string name = desktop.variable("WAYLAND_DISPLAY");
    const bool reachable = name.starts_with('/') || desktop.variable("XDG_RUNTIME_DIR").starts_with('/');
    return {name, reachable && desktop.compositorAnswers(), {}};
}

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : separator) + part;
    }
    return joined;
}

QString Local(const std::string& text) {
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

} // namespace

std::optional<NoWindow> WhyNoWindow(const std::vector<std::string>& toolkitArguments,
                                    const Desktop& desktop) {
    std::vector<Kind> kinds;
    const std::vector<std::string> chosen = ChosenPlatforms(toolkitArguments, desktop.variable);
    if (chosen.empty()) {
        const bool waylandFirst =
            !desktop.variable("WAYLAND_DISPLAY").empty() || desktop.variable("XDG_SESSION_TYPE") == "wayland";
        // Wayland is tried after X too: a compositor that answers is reason enough to let Qt look.
        kinds = waylandFirst ? std::vector{Kind::Wayland, Kind::X} : std::vector{Kind::X, Kind::Wayland};
    } else {
        const std::string folder = ValueOf(toolkitArguments, "-platformpluginpath")
                                       .value_or(desktop.variable("QT_QPA_PLATFORM_PLUGIN_PATH"));
        const std::vector<std::string> installed = desktop.installedPlatforms(folder);
        // Qt passes over a platform it has no plugin for.
        for (const std::string& platform : chosen | std::views::filter([&installed](const std::string& name) {
                                               return Installed(installed, name);
                                           })) {
            if (KindOf(platform) == Kind::Other) {
                return std::nullopt;
            }
            kinds.push_back(KindOf(platform));
        }
        if (kinds.empty()) {
            return PlatformMissing{Joined(chosen, ";"), installed};
        }
    }
    std::optional<Display> named;
    for (const Kind kind : kinds) {
        const Display display =
            kind == Kind::X ? XDisplay(toolkitArguments, desktop) : WaylandDisplay(desktop);
        if (display.answers) {
            return std::nullopt;
        }
        if (!named && !display.name.empty()) {
            named = display;
        }
    }
    if (!named) {
        return NoDisplay{};
    }
    return DisplayUnanswered{named->name, named->refusal};
}

std::string NoWindowText(const NoWindow& why) {
    struct Text {
        std::string operator()(const NoDisplay&) const { return NoDisplayText(); }
        std::string operator()(const DisplayUnanswered& d) const {
            return CannotOpenDisplayText(d.display, d.refusal);
        }
        std::string operator()(const PlatformMissing& p) const {
            return PlatformMissingText(p.platform, p.installed);
        }
    };
    return std::visit(Text{}, why);
}

std::string NoDisplayText() {
    return "roulette: " +
           //: DISPLAY and WAYLAND_DISPLAY are the names of variables of the environment: they stay as they
           //: are.
           texts::CommandLine::tr("no display found: neither DISPLAY nor WAYLAND_DISPLAY is set")
               .toStdString() +
           "\n";
}

std::string CannotOpenDisplayText(const std::string& display, const std::string& refusal) {
    if (refusal.empty()) {
        return "roulette: " +
               //: %1 is the display's name, as DISPLAY or WAYLAND_DISPLAY gives it.
               texts::CommandLine::tr("cannot open display %1").arg(Local(display)).toStdString() + "\n";
    }
    return "roulette: " +
           //: %1 is the display's name, as DISPLAY gives it; %2 is what its X server said when it
           //: refused the game, in the server's own words (often English), such as "Authorization
           //: required, but no authorization protocol specified".
           texts::CommandLine::tr("cannot open display %1: %2")
               .arg(Local(display), Local(refusal))
               .toStdString() +
           "\n";
}

std::string PlatformMissingText(const std::string& platform, const std::vector<std::string>& installed) {
    return "roulette: " +
           //: %1 is the name of a window platform of Qt's, as -platform or QT_QPA_PLATFORM chose it
           //: ("nosuch"); %2 lists the names of those installed ("offscreen, wayland, xcb"). The names
           //: stay as they are.
           texts::CommandLine::tr("the platform %1 is not installed; installed are: %2")
               .arg(Local(platform), Local(Joined(installed, ", ")))
               .toStdString() +
           "\n";
}
