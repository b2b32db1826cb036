#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/DisplayCheck.h"
#include "app/Translation.h"
#include "app/Unit1.h"
#include "platform/FirstSight.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/Surface.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/motion/DesktopMotion.h"
#include "platform/motion/MotionPreference.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QIcon>
#include <iostream>

namespace {

// The larger sizes serve task switchers and high-density screens.
QIcon GameIcon() {
    QIcon icon;
    for (const char* size : {"16", "25", "32", "48", "64", "128", "256"}) {
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(QLatin1String(size)));
    }
    return icon;
}

// The game's window and message loop, given the arguments Qt is to read, the
// command line's word on reduced motion and the display check's connection.
int Play(std::vector<std::string> arguments, std::optional<bool> reducedMotion, XConnection checked) {
    // Qt keeps argc and argv for the life of the application object.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    int argc = static_cast<int>(argv.size());
    argv.push_back(nullptr);

    // Whole scale factors only, so that the picture stays sharp-edged and every
    // coordinate keeps its meaning on a high-density screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication app(argc, argv.data());
    // Qt has its own connection now: the server keeps a client when the check's goes.
    checked.reset();
    QApplication::setApplicationName(QStringLiteral("roulette"));
    QApplication::setApplicationDisplayName(QStringLiteral("Roulette"));
    // Lets desktops match the window to its installed menu entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId.data(), qsizetype(kAppId.size())));
    platform::InstallFontSubstitutes();
    platform::InstallAccessibleInterfaces();
    const Translation translation(GameLanguage(QLocale::system().uiLanguages()));

    platform::RealScheduler scheduler;
    platform::DialogMessageBoxes messages;
    platform::SystemClock clock;
    TRoulette window({scheduler, messages, clock});
    if (reducedMotion)
        window.Motion().SetForRun(*reducedMotion);
    window.show();
    // The desktop is asked once the window is seen, and answers when it will.
    platform::DesktopMotion desktop;
    QObject::connect(&desktop, &platform::DesktopMotion::Changed, &window.Motion(),
                     [&] { window.Motion().SetDesktop(desktop.Reduced()); });
    platform::AfterFirstSight(window.Client(), [&desktop] {
        // Decoding its sizes would hold up the first frame; the task bar shows it a moment later.
        QApplication::setWindowIcon(GameIcon());
        if (platform::SessionBusRuns())
            desktop.Follow(QDBusConnection::sessionBus());
    });
    return QApplication::exec();
}

// Prints a text for the player; a failed write (a full disk, a closed pipe)
// must not pass for success.
int Print(std::ostream& stream, const std::string& text, int exitCode) {
    stream << text << std::flush;
    return stream ? exitCode : 1;
}

// Answers --help, --version, refused arguments or why no window can be
// opened, in the desktop's language, with an application object for the
// translation but no window.
int Answer(int& argc, char** argv, const CommandLine& command, const std::optional<NoWindow>& noWindow) {
    const QCoreApplication app(argc, argv);
    const Translation translation(GameLanguage(QLocale::system().uiLanguages()));
    switch (command.action) {
    case CommandLine::Action::ShowHelp:
        return Print(std::cout, HelpText(), 0);
    case CommandLine::Action::ShowVersion:
        return Print(std::cout, VersionText(), 0);
    case CommandLine::Action::Refuse:
        return Print(std::cerr, RefusalText(ErrorText(command)), 2);
    case CommandLine::Action::Play:
        break;
    }
    return Print(std::cerr, NoWindowText(noWindow.value()), 1);
}

} // namespace

// The arguments are read before any window exists, so --help and --version
// work without a display.
int main(int argc, char** argv) {
    CommandLine command = ParseCommandLine({argv, argv + argc});
    if (command.action != CommandLine::Action::Play)
        return Answer(argc, argv, command, std::nullopt);
    XConnection checked;
    if (const std::optional<NoWindow> noWindow = WhyNoWindow(command.toolkitArguments, TheDesktop(checked)))
        return Answer(argc, argv, command, noWindow);
    return Play(std::move(command.toolkitArguments), command.reducedMotion, std::move(checked));
}
