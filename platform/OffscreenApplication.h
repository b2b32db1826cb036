#pragma once

#include <QApplication>
#include <QTemporaryDir>

namespace platform {

// The application a test or a benchmark runs the game's widgets in: on Qt's
// offscreen platform, so no display is needed, with the fonts and accessible
// objects the program installs, and with the settings the game remembers
// (reduced motion) kept in a folder of its own, never the user's.
class OffscreenApplication {
public:
    OffscreenApplication(int& argc, char** argv);

private:
    // Declared in this order: the environment is set before Qt starts.
    QTemporaryDir settings_;
    bool environmentSet_;
    QApplication app_;
};

} // namespace platform
