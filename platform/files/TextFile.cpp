#include "platform/files/TextFile.h"

#include "platform/Error.h"

#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char kEndOfText = 26; // Ctrl-Z
constexpr char kCarriageReturn = 13;
constexpr char kLineFeed = 10;

// Codes 0 to 32 separate numbers; bytes above 127 count as characters.
bool IsBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

std::optional<std::uint32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::int32_t> ParseHex(QByteArrayView digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        const auto digit = HexDigit(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
        if (value > 0xFFFF'FFFFu)
            return std::nullopt;
    }
    // $FFFFFFFF is -1: the 32 bits are kept as they stand.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(QByteArrayView text) {
    const bool negative = text.front() == '-';
    if (text.front() == '-' || text.front() == '+')
        text = text.sliced(1);
    if (text.empty())
        return std::nullopt;
    constexpr std::int64_t kLimit = 2'147'483'648; // the magnitude of the lowest value
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > kLimit)
            return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

QByteArray LocalName(const QString& name) {
    return name.toLocal8Bit();
}

bool FolderExists(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    struct stat info {};
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

enum class Access { Read, Write };

// The error the player is shown for a failed system call, by its cause.
FileError ErrorFor(int error, Access access, const QByteArray& path) {
    switch (error) {
    case ENOENT:
        // Only a file to be read can be missing itself; otherwise a folder of the path is.
        if (access == Access::Read && FolderExists(path))
            return FileError(2, ErrorTexts::tr("File not found"));
        return FileError(3, ErrorTexts::tr("Invalid filename"));
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileError(3, ErrorTexts::tr("Invalid filename"));
    case EMFILE:
    case ENFILE:
        return FileError(4, ErrorTexts::tr("Too many open files"));
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ENXIO: // a special file with nothing behind it: a socket, a FIFO that no one reads
        return FileError(5, ErrorTexts::tr("File access denied"));
    default:
        // Kept apart from the layer's own numbers (2 to 5, 106); the player sees the system's number.
        //: A file error of another kind: %1 is the system's error number.
        return FileError(1000 + error, ErrorTexts::tr("I/O error %1").arg(error));
    }
}

// Qt reports no error number of its own; the last failed system call left it in errno.
int SaveFailure(const QSaveFile& file, int error) {
    if (error == 0)
        error = file.error() == QFileDevice::PermissionsError ? EACCES : EIO;
    return error;
}

// An existing file that may not be written must stay as it is, even though a
// rename in a writable folder would replace it. Opening it for writing, with
// no truncation, asks the system exactly that. True when the file exists.
bool CheckWritable(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    const int error = errno;
    if (error == ENOENT && FolderExists(path))
        return false; // a new file
    throw ErrorFor(error, Access::Write, path);
}

// Writes the bytes to a temporary file beside the old one and renames it over
// the old one. Returns 0, or the system error of the step that failed; the old
// file is whole either way.
int ReplaceAtomically(const QByteArray& path, const QByteArray& bytes) {
    QSaveFile file(QString::fromLocal8Bit(path));
    // Writing in place is decided by the caller, which knows whether the file may be written.
    file.setDirectWriteFallback(false);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return SaveFailure(file, errno);
    errno = 0;
    if (file.write(bytes) != bytes.size()) {
        const int error = SaveFailure(file, errno);
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return SaveFailure(file, errno);
    return 0;
}

// The folder took no temporary file, or let none be renamed over the old one
// (a sticky folder and another owner's file).
bool FolderRefused(int error) {
    return error == EACCES || error == EPERM;
}

bool WriteAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t count = ::pwrite(fd, bytes.constData() + done, bytes.size() - done, done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += count;
    }
    return true;
}

// Writes over the file where it stands. The old bytes are overwritten first
// and the rest cut off after, rather than the file emptied first: writing
// within the room the file already has cannot run out of room.
void WriteInPlace(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        throw ErrorFor(errno, Access::Write, path);
    const bool written = WriteAll(fd, bytes) && ::ftruncate(fd, bytes.size()) == 0;
    const int error = errno;
    ::close(fd);
    if (!written)
        throw ErrorFor(error, Access::Write, path);
}

} // namespace

TextReader::TextReader(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf(kEndOfText);
    text_ = end < 0 ? bytes : bytes.left(end);
}

QByteArray TextReader::ReadLine() {
    const qsizetype start = pos_;
    while (!AtEnd() && text_[pos_] != kCarriageReturn)
        ++pos_;
    return text_.sliced(start, pos_ - start);
}

void TextReader::SkipLine() {
    ReadLine();
    if (AtEnd())
        return;
    ++pos_; // the CR
    if (!AtEnd() && text_[pos_] == kLineFeed)
        ++pos_;
}

std::optional<std::int32_t> TextReader::ReadInteger() {
    while (!AtEnd() && IsBlank(text_[pos_]))
        ++pos_;
    if (AtEnd())
        return std::nullopt;
    const qsizetype start = pos_;
    while (!AtEnd() && !IsBlank(text_[pos_]))
        ++pos_;
    const auto value = ParseInteger(QByteArrayView(text_).sliced(start, pos_ - start));
    if (!value)
        //: A file holds something other than a number where a number belongs.
        throw FileError(106, ErrorTexts::tr("Invalid numeric input"));
    return value;
}

std::optional<std::int32_t> ParseInteger(QByteArrayView text) {
    if (text.empty())
        return std::nullopt;
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return ParseHex(text.sliced(1));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return ParseHex(text.sliced(2));
    return ParseDecimal(text);
}

QByteArray ReadTextFile(const QString& name) {
    const QByteArray path = LocalName(name);
    // Opening a FIFO waits for a writer unless it is opened without waiting;
    // once it is seen not to be a regular file it is refused anyway.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw ErrorFor(errno, Access::Read, path);
    struct FdCloser {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw ErrorFor(errno, Access::Read, path);
    if (!S_ISREG(info.st_mode))
        throw ErrorFor(S_ISDIR(info.st_mode) ? EISDIR : EACCES, Access::Read, path);

    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return bytes;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw ErrorFor(errno, Access::Read, path);
        }
        bytes.append(buffer, count);
    }
}

void ReplaceTextFile(const QString& name, const QByteArray& bytes) {
    const QByteArray path = LocalName(name);
    const bool exists = CheckWritable(path);
    const int error = ReplaceAtomically(path, bytes);
    if (error == 0)
        return;
    // A folder that refuses the new file does not make a writable file
    // unwritable: it is written where it stands, as saves always were.
    if (exists && FolderRefused(error)) {
        WriteInPlace(path, bytes);
        return;
    }
    throw ErrorFor(error, Access::Write, path);
}

} // namespace platform
