#include "platform/Fonts.h"
#include "platform/accessibility/Accessibility.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every suite runs its widgets on Qt's offscreen platform, so no display is
// needed, with the accessible objects the program installs.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Roulette");
    platform::InstallFontSubstitutes();
    platform::InstallAccessibleInterfaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
