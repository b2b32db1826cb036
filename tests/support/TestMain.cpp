#include "platform/Fonts.h"
#include "platform/accessibility/Accessibility.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Every suite runs its widgets on Qt's offscreen platform, so no display is
// needed, with the accessible objects the program installs, and keeps the
// settings the game remembers in a folder of its own, never the tester's.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Roulette");
    platform::InstallFontSubstitutes();
    platform::InstallAccessibleInterfaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
