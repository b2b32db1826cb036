/*
 * Answers a Desktop's four questions from the running system: an environment lookup, a trial
 * connection to an X server, another to a Wayland compositor, and a scan of the plugin folders.
 * During the X trial standard error leads into a pipe, so libxcb's complaint becomes the refusal
 * text. An X connection that succeeds moves out to the caller, while the Wayland one is closed at
 * once.
 */
#include "app/Desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <wayland-client-core.h>
#include <xcb/xcb.h>

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What is written to standard error while it lives, kept from the terminal.
// libxcb writes there the reason a server gives for refusing a client.
class CaughtStandardError {
public:
    CaughtStandardError() {
        // Text already buffered has to reach the real standard error before the switch, or it
        // would land in the pipe.
        std::fflush(stderr);
        // Not blocking: a reason longer than the pipe holds is cut, never waited on.
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
            // Text() and the destructor test for -1, so without a pipe nothing is caught and
            // Text() is empty.
            pipe_[0] = pipe_[1] = -1;
            return;
        }
        saved_ = ::dup(STDERR_FILENO);
        if (saved_ < 0 || ::dup2(pipe_[1], STDERR_FILENO) < 0) {
            Restore();
        }
    }
    ~CaughtStandardError() {
        Restore();
        for (int& end : pipe_) {
            if (end >= 0) {
                ::close(end);
            }
        }
    }
    CaughtStandardError(const CaughtStandardError&) = delete;
    CaughtStandardError& operator=(const CaughtStandardError&) = delete;

    // What was written, on one line.
    std::string Text() {
        Restore();
        std::string text;
        char buffer[256];
        // The write end is still open here, so end of file never comes: the loop stops when the
        // non-blocking read finds the pipe empty and returns -1.
        for (ssize_t count; pipe_[0] >= 0 && (count = ::read(pipe_[0], buffer, sizeof buffer)) > 0;) {
            text.append(buffer, std::size_t(count));
        }
        std::ranges::replace_if(
            text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
        const auto first = text.find_first_not_of(' ');
        // "\nNo protocol specified\n" is by now " No protocol specified ": first is 1, the last
        // letter is at 21, and 21 characters are kept.
        return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

private:
    void Restore() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }

    int pipe_[2];
    int saved_ = -1;
};

// A connection made: the server has taken the client, its authorization
// included; the connection is kept.
Desktop::XAnswer XServerAnswers(const std::string& display, XConnection& kept) {
    CaughtStandardError said;
    XConnection connection(xcb_connect(display.c_str(), nullptr));
    // xcb_connect returns an object even when it fails, so the error must be asked for;
    // XConnection frees the failed one too.
    if (xcb_connection_has_error(connection.get()) != 0) {
        return {false, said.Text()};
    }
    kept = std::move(connection);
    return {true, ""};
}

bool CompositorAnswers() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        return false;
    }
    wl_display_disconnect(display);
    return true;
}

// The keys of the platform plugins in Qt's plugin folders, as Qt looks them up.
std::vector<std::string> InstalledPlatforms(const std::string& pluginFolder) {
    QStringList folders;
    // An empty name would make QDir list the working directory.
    if (!pluginFolder.empty()) {
        folders << QString::fromLocal8Bit(pluginFolder.data(), qsizetype(pluginFolder.size()));
    }
    for (const QString& path : QCoreApplication::libraryPaths()) {
        folders << path + QStringLiteral("/platforms");
    }
    std::vector<std::string> keys;
    for (const QString& folder : folders) {
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
            // Reads the plugin's embedded JSON without loading its code; a file that is no plugin
            // fails the IID test.
            const QJsonObject plugin = QPluginLoader(file.absoluteFilePath()).metaData();
            if (!plugin.value(QLatin1String("IID"))
                     .toString()
                     .startsWith(
                         QLatin1String("org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface"))) {
                continue;
            }
            const QJsonArray names =
                plugin.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            for (const auto& name : names) {
                keys.push_back(name.toString().toStdString());
            }
        }
    }
    // unique() drops only neighbours, so the sort must come first.
    std::ranges::sort(keys);
    keys.erase(std::ranges::unique(keys).begin(), keys.end());
    return keys;
}

} // namespace

void CloseXConnection::operator()(xcb_connection_t* connection) const {
    xcb_disconnect(connection);
}

// The returned Desktop refers to kept, which must outlive it.
Desktop TheDesktop(XConnection& kept) {
    return {Variable, [&kept](const std::string& display) { return XServerAnswers(display, kept); },
            CompositorAnswers, InstalledPlatforms};
}
