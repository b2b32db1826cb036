#include "platform/files/TextFile.h"

#include "platform/Error.h"
#include "platform/Logging.h"

#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Takes a file out of the way where its old bytes cannot be put back: it is
// removed, or, where the folder lets nothing be removed, emptied.
void Discard(const QByteArray& path) {
    if (::unlink(path.constData()) != 0)
        (void)::truncate(path.constData(), 0);
}

// One file of a group being replaced. Its new bytes wait in a temporary file
// beside it until Commit renames that over it; where the folder refuses the
// temporary file or the rename, a file that may be written is written where
// it stands instead, as saves always were.
class PendingFile {
public:
    // Checks that the file may be replaced, keeps what it holds now and
    // writes its new bytes beside it. A file whose old bytes must be kept,
    // for PutBack, has to be readable; another one is kept where it can be,
    // for Restore.
    PendingFile(const FileContent& content, bool mustKeepOld)
        : path_(LocalName(content.name)), bytes_(content.bytes), existed_(CheckWritable(path_)) {
        if (existed_)
            old_ = mustKeepOld ? ReadTextFile(content.name) : ReadIfRegular(content.name);
        auto file = std::make_unique<QSaveFile>(content.name);
        // Writing in place is decided here, where it is known whether the file may be written.
        file->setDirectWriteFallback(false);
        errno = 0;
        if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            RefusedBeside(SaveFailure(*file, errno));
            return;
        }
        errno = 0;
        if (file->write(bytes_) != bytes_.size()) {
            const int error = SaveFailure(*file, errno);
            file->cancelWriting();
            RefusedBeside(error);
            return;
        }
        staged_ = std::move(file);
    }

    // Puts the new bytes in the file's place.
    void Commit() {
        if (staged_) {
            errno = 0;
            if (staged_->commit())
                return;
            RefusedBeside(SaveFailure(*staged_, errno));
        }
        inPlace_ = true;
        WriteInPlace(path_, bytes_);
    }

    // After this file's Commit failed: a write in place may have stopped
    // part-way, so the old bytes are written back where they were known. A
    // failed rename left the file as it was.
    void Restore() noexcept {
        if (!inPlace_ || !old_)
            return;
        try {
            WriteInPlace(path_, *old_);
        } catch (const FileError&) {
        }
    }

    // After a later file of the group failed: the old bytes go back, or the
    // new file goes. Never throws: the failure to report is the group's.
    void PutBack() noexcept {
        if (old_) {
            try {
                ReplaceTextFile(QString::fromLocal8Bit(path_), *old_);
                return;
            } catch (const FileError&) {
            }
        }
        Discard(path_);
    }

private:
    // A failure to write beside the file: only a folder's refusal of an
    // existing file is mended, by writing in place; anything else is thrown.
    void RefusedBeside(int error) const {
        if (!existed_ || !FolderRefused(error))
            throw ErrorFor(error, Access::Write, path_);
        qCInfo(FilesLog) << "the folder of" << path_
                         << "refused a new file; the file is written where it stands";
    }

    static std::optional<QByteArray> ReadIfRegular(const QString& name) {
        try {
            return ReadTextFile(name);
        } catch (const FileError&) {
            return std::nullopt;
        }
    }

    QByteArray path_;
    QByteArray bytes_;
    bool existed_;
    bool inPlace_ = false;
    std::optional<QByteArray> old_;
    std::unique_ptr<QSaveFile> staged_; // none: written in place
};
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
    const FileContent file{name, bytes};
    ReplaceTextFiles({&file, 1});
}

void ReplaceTextFiles(std::span<const FileContent> files) {
    std::vector<PendingFile> pending;
    pending.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i)
        pending.emplace_back(files[i], i + 1 < files.size());
    for (std::size_t i = 0; i < pending.size(); ++i) {
        try {
            pending[i].Commit();
        } catch (const FileError&) {
            pending[i].Restore();
            for (std::size_t done = i; done-- > 0;)
                pending[done].PutBack();
            throw;
        }
    }
}

} // namespace platform
