#include "app/DisplayCheck.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

bool Given(const std::vector<std::string>& toolkitArguments, const std::string& option) {
    return std::ranges::find(toolkitArguments, option) != toolkitArguments.end();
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

std::string NoDisplayText() {
    return "roulette: " +
           QCoreApplication::translate("CommandLine",
                                       "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set")
               .toStdString() +
           "\n";
}
