#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

// A text read as the game reads its files: it ends at the end of the bytes or
// at the first Ctrl-Z; a line ends at CR with an optional LF after it, and an
// LF on its own is an ordinary character of the line.
class TextReader {
public:
    explicit TextReader(const QByteArray& bytes);

    bool AtEnd() const { return pos_ >= text_.size(); }

    // The characters up to the line end, which stays unread. Empty at the end.
    QByteArray ReadLine();

    // Skips the rest of the current line and its line end; at the end it does nothing.
    void SkipLine();

    // Skips codes 0 to 32 across lines, then converts the token that follows:
    // the whole run of characters above 32, however long, so that a number
    // is read as it is written or refused, never cut short. Meeting the end
    // while skipping yields no number, so a caller keeps the number it read
    // before: a blank line after the bank must not zero it. A token that is no
    // integer throws FileError 106 "Invalid numeric input".
    std::optional<std::int32_t> ReadInteger();

private:
    QByteArray text_;
    qsizetype pos_ = 0;
};

// The integer rule for a whole text: a decimal with an optional sign in the
// signed 32-bit range, or an unsigned hexadecimal of at most 32 bits after
// "$", "x" or "0x" (either case), kept as its 32-bit pattern. Anything else,
// the empty text included, is no integer.
std::optional<std::int32_t> ParseInteger(QByteArrayView text);

// The whole content of a file, byte for byte. The name is in the system's
// narrow character set. Throws FileError with the text for the cause. Only a
// regular file is read: a folder, a FIFO or a device is refused at once with
// "File access denied", so that nothing put in a file's place can keep the
// reader waiting or feed it without end.
QByteArray ReadTextFile(const QString& name);

// Replaces a file with the given bytes atomically: the bytes go to a
// temporary file in the same folder, which is then renamed over the old one,
// so a failed write leaves the old file whole. Where the folder refuses the
// temporary file or the rename, an existing file that may be written is
// written in place instead. Throws FileError on failure.
void ReplaceTextFile(const QString& name, const QByteArray& bytes);

// A file's name and the bytes it is to hold.
struct FileContent {
    QString name;
    QByteArray bytes;
};

// Replaces files that belong together, each as ReplaceTextFile does, so that
// a failure leaves them as they were: every file is checked and its new bytes
// are written beside it before any takes its place, and they take their
// places in the order given. Where one cannot, those already replaced are
// put back as they were, or, where even that fails, removed (emptied where
// the folder lets nothing be removed): no file of the group is ever left
// beside another's older version. Throws the FileError of the failure.
void ReplaceTextFiles(std::span<const FileContent> files);

// One line as the game writes it: the bytes and CR LF.
inline QByteArray TextLine(const QByteArray& line) {
    return line + "\r\n";
}

} // namespace platform
