#pragma once

#include <functional>
#include <string>
#include <vector>

// Whether the game has a display to open its window on. Left to find out by
// itself, Qt aborts where there is none, with a long message about
// reinstalling the application; the game says instead what it looked at.

// The value of an environment variable, empty when it is not set.
using ReadVariable = std::function<std::string(const char* name)>;
using PathExists = std::function<bool(const std::string& path)>;

// True when nothing names a display: no -display among Qt's arguments, and
// neither DISPLAY nor WAYLAND_DISPLAY (nor WAYLAND_SOCKET, nor the Wayland
// socket that is found without them, wayland-0 in XDG_RUNTIME_DIR). Never
// true where a platform was chosen (-platform, QT_QPA_PLATFORM): that one may
// need no display (offscreen) and is left to say for itself what it lacks.
bool NoDisplayFound(const std::vector<std::string>& toolkitArguments, const ReadVariable& variable,
                    const PathExists& exists);

// The line for standard error when no display is found, in the language of
// the translation installed in the application.
std::string NoDisplayText();
