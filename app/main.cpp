#include "app/BuildInfo.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/DisplaySockets.h"
#include "app/Translation.h"
#include "app/Unit1.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/motion/DesktopMotion.h"
#include "platform/motion/MotionPreference.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

// The game's window and message loop, given the arguments Qt is to read and
// the command line's word on reduced motion.
int Play(std::vector<std::string> arguments, std::optional<bool> reducedMotion) {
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
    QApplication::setApplicationName(QStringLiteral("roulette"));
    QApplication::setApplicationDisplayName(QStringLiteral("Roulette"));
    // Lets desktops match the window to its installed menu entry.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId.data(), qsizetype(kAppId.size())));
    // The larger sizes serve task switchers and high-density screens.
    QIcon icon;
    for (const char* size : {"16", "25", "32", "48", "64", "128", "256"}) {
        icon.addFile(QStringLiteral(":/icon-%1.png").arg(QLatin1String(size)));
    }
    QApplication::setWindowIcon(icon);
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
    // The desktop is asked once the loop runs, and answers when it will.
    platform::DesktopMotion desktop;
    QObject::connect(&desktop, &platform::DesktopMotion::Changed, &window.Motion(),
                     [&] { window.Motion().SetDesktop(desktop.Reduced()); });
    if (platform::SessionBusRuns())
        QTimer::singleShot(0, &desktop, [&desktop] { desktop.Follow(QDBusConnection::sessionBus()); });
    return QApplication::exec();
}

// Prints a text for the player; a failed write (a full disk, a closed pipe)
// must not pass for success.
int Print(std::ostream& stream, const std::string& text, int exitCode) {
    stream << text << std::flush;
    return stream ? exitCode : 1;
}

// Answers --help, --version, refused arguments or the lack of a display in
// the desktop's language, with an application object for the translation but
// no window. A display named that does not answer is said by its name.
int Answer(int& argc, char** argv, const CommandLine& command, const std::string& unanswered = {}) {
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
    return Print(std::cerr, unanswered.empty() ? NoDisplayText() : CannotOpenDisplayText(unanswered), 1);
}

// Why the window cannot be opened, found before Qt is asked: nothing when a
// display may take it; else the display named that does not answer, or
// empty when none is named.
std::optional<std::string> NoWindowDisplay(const std::vector<std::string>& toolkitArguments) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    };
    const auto exists = [](const std::string& path) {
        std::error_code ignored;
        return std::filesystem::exists(path, ignored);
    };
    if (NoDisplayFound(toolkitArguments, variable, exists))
        return std::string();
    return UnansweredDisplay(toolkitArguments, variable, {XServerAnswers, UnixSocketAnswers});
}

} // namespace

// The arguments are read before any window exists, so --help and --version
// work without a display.
int main(int argc, char** argv) {
    CommandLine command = ParseCommandLine({argv, argv + argc});
    if (command.action != CommandLine::Action::Play)
        return Answer(argc, argv, command);
    const std::optional<std::string> unanswered = NoWindowDisplay(command.toolkitArguments);
    if (!unanswered)
        return Play(std::move(command.toolkitArguments), command.reducedMotion);
    return Answer(argc, argv, command, *unanswered);
}
