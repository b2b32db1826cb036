/*
 * Qt picks its platform while the application is constructed, so a member initialiser sets the
 * variables before app_, and the fonts and accessible interfaces are installed once app_ exists.
 */
#include "platform/OffscreenApplication.h"

#include "platform/Fonts.h"
#include "platform/accessibility/Accessibility.h"

#include <QFile>

namespace platform {

namespace {

bool SetEnvironment(const QTemporaryDir& settings) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
}

} // namespace

OffscreenApplication::OffscreenApplication(int& argc, char** argv)
    : environmentSet_(SetEnvironment(settings_)), app_(argc, argv) {
    InstallFontSubstitutes();
    InstallAccessibleInterfaces();
}

} // namespace platform
