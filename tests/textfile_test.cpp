/*
 * Tests reading and replacing text files: splitting text into lines, parsing integers, and the
 * codes and messages of the errors a failed read or save gives. The first half feeds bytes in
 * memory through tables of cases; the second works on real files in a fresh temporary folder that
 * is made the current directory. Failures are provoked with file modes, links, special files and
 * helper objects that live for one scope. Errors are caught and returned as values, so that checks
 * can follow once that scope has ended.
 */
#include "platform/Error.h"
#include "platform/files/TextFile.h"
#include "support/FileConditions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using platform::FileError;
using platform::ParseInteger;
using platform::ReadTextFile;
using platform::ReplaceTextFile;
using platform::TextReader;

namespace {

// ---- reading lines ----

struct LinesCase {
    const char* what;
    QByteArray bytes;
    std::vector<QByteArray> lines;
};

// Reads the text as the player file is read: a line, then its line end, until the text ends.
std::vector<QByteArray> LinesOf(const QByteArray& bytes) {
    TextReader reader(bytes);
    std::vector<QByteArray> lines;
    // The end is tested before each read, so empty text gives no line at all, and a line end that
    // closes the text adds no empty line after it.
    while (!reader.AtEnd()) {
        lines.push_back(reader.ReadLine());
        // ReadLine stops in front of the line end and leaves it unread, so without this step the
        // loop would not get past the first line.
        reader.SkipLine();
    }
    return lines;
}

class Lines : public testing::TestWithParam<LinesCase> {};

TEST_P(Lines, SplitAsTheGameReadsThem) {
    EXPECT_EQ(LinesOf(GetParam().bytes), GetParam().lines);
}

// The Ctrl-Z literals are split because a hex escape takes in every hex digit that follows:
// unsplit, the A of Ann would join it. The explicit length of 5 keeps the bytes after the NUL.
// Test names use the index, since GoogleTest does not allow blanks in them.
INSTANTIATE_TEST_SUITE_P(
    TextReader, Lines,
    testing::Values(LinesCase{"empty", "", {}}, LinesCase{"one line without an end", "Ann", {"Ann"}},
                    LinesCase{"CR LF ends a line", "Ann\r\nBob\r\n", {"Ann", "Bob"}},
                    LinesCase{"a lone CR ends a line", "Ann\rBob", {"Ann", "Bob"}},
                    LinesCase{"a lone LF is a character", "Ann\nBob\n", {"Ann\nBob\n"}},
                    LinesCase{"LF CR is a character then a line end", "a\n\rb", {"a\n", "b"}},
                    LinesCase{"CR CR LF is an empty line", "a\r\r\nb", {"a", "", "b"}},
                    LinesCase{"empty lines count", "\r\n\r\nx", {"", "", "x"}},
                    LinesCase{"Ctrl-Z ends the text",
                              QByteArray("Ann\r\nB\x1A"
                                         "ob\r\nCid"),
                              {"Ann", "B"}},
                    LinesCase{"Ctrl-Z first leaves nothing",
                              "\x1A"
                              "Ann",
                              {}},
                    LinesCase{"NUL and high bytes are characters",
                              QByteArray("a\0b\xE9\xFF", 5),
                              {QByteArray("a\0b\xE9\xFF", 5)}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TextReader, ReadingAtTheEndIsNoError) {
    TextReader reader("x\r\n");
    EXPECT_EQ(reader.ReadLine(), "x");
    reader.SkipLine();
    ASSERT_TRUE(reader.AtEnd());
    // Past the end a line reads as empty and an integer as no value; neither throws, and skipping
    // changes nothing.
    EXPECT_EQ(reader.ReadLine(), "");
    reader.SkipLine();
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.ReadInteger(), std::nullopt);
}

TEST(TextReader, SkipLineSkipsTheRestOfTheLine) {
    TextReader reader("100 200\r\n300");
    EXPECT_EQ(reader.ReadInteger(), 100);
    // The 200 is still unread here; skipping drops it together with the line end, so the next
    // integer is 300.
    reader.SkipLine();
    EXPECT_EQ(reader.ReadInteger(), 300);
}

// ---- integers ----

struct ParseCase {
    QByteArray text;
    // No value means that the text must be refused.
    std::optional<std::int32_t> value;
};

class Parse : public testing::TestWithParam<ParseCase> {};

TEST_P(Parse, FollowsTheIntegerRule) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value) << GetParam().text.constData();
}

// Decimal text must fit the signed 32-bit range, so 2147483648 is refused. Hex text may fill all
// 32 bits and is taken as a bit pattern: $FFFFFFFF gives -1 and $80000000 the lowest value.
// Leading zeros do not count towards the size in either form. A sign before a hex prefix and
// blanks around the number are refused, as the parser itself skips nothing.
INSTANTIATE_TEST_SUITE_P(
    Integers, Parse,
    testing::Values(ParseCase{"0", 0}, ParseCase{"-0", 0}, ParseCase{"+7", 7}, ParseCase{"1000", 1000},
                    ParseCase{"-15", -15}, ParseCase{"2147483647", 2147483647},
                    ParseCase{"-2147483648", INT32_MIN}, ParseCase{"2147483648", std::nullopt},
                    ParseCase{"-2147483649", std::nullopt}, ParseCase{"99999999999999999999", std::nullopt},
                    ParseCase{"000000000000000000000000000042", 42}, ParseCase{"$FF", 255},
                    ParseCase{"$ff", 255}, ParseCase{"x10", 16}, ParseCase{"X10", 16}, ParseCase{"0x10", 16},
                    ParseCase{"0X1f", 31}, ParseCase{"$7FFFFFFF", INT32_MAX}, ParseCase{"$FFFFFFFF", -1},
                    ParseCase{"$80000000", INT32_MIN}, ParseCase{"$00000000FF", 255},
                    ParseCase{"$100000000", std::nullopt}, ParseCase{"$", std::nullopt},
                    ParseCase{"0x", std::nullopt}, ParseCase{"-$10", std::nullopt},
                    ParseCase{"+0x10", std::nullopt}, ParseCase{"$G", std::nullopt},
                    ParseCase{"12abc", std::nullopt}, ParseCase{"1e3", std::nullopt},
                    ParseCase{"", std::nullopt}, ParseCase{"+", std::nullopt}, ParseCase{"-", std::nullopt},
                    ParseCase{" 5", std::nullopt}, ParseCase{"5 ", std::nullopt},
                    ParseCase{"1,000", std::nullopt}, ParseCase{"\xEF\xBC\x95", std::nullopt}));

struct ReadIntegersCase {
    const char* what;
    QByteArray bytes;
    std::vector<std::optional<std::int32_t>> reads; // successive ReadInteger results
};

class ReadIntegers : public testing::TestWithParam<ReadIntegersCase> {};

TEST_P(ReadIntegers, SkipBlanksAndTakeOneToken) {
    TextReader reader(GetParam().bytes);
    std::vector<std::optional<std::int32_t>> reads;
    // The number of expected results decides how many reads are made, so a case checks the end of
    // the text only if it lists a missing value there.
    for (std::size_t i = 0; i < GetParam().reads.size(); ++i)
        reads.push_back(reader.ReadInteger());
    EXPECT_EQ(reads, GetParam().reads) << GetParam().what;
}

// In the controls case four bytes, NUL among them, are skipped before the 5. The 33 zeros before
// 1500 show that a token is not cut at a fixed length. The literal with Ctrl-Z is split so that
// the 7 does not become part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    TextReader, ReadIntegers,
    testing::Values(ReadIntegersCase{"blanks across lines", " \t\r\n\r\n  250 \r\n", {250, std::nullopt}},
                    ReadIntegersCase{"two on a line", "100 200", {100, 200, std::nullopt}},
                    ReadIntegersCase{"controls count as blanks", QByteArray("\0\x01\x1F 5", 5), {5}},
                    ReadIntegersCase{"a long token is read whole",
                                     QByteArray(33, '0') + "1500 7",
                                     {1500, 7, std::nullopt}},
                    ReadIntegersCase{"hex forms", "$FF 0x10 x1F", {255, 16, 31}},
                    ReadIntegersCase{"Ctrl-Z ends the text",
                                     "5\x1A"
                                     "7",
                                     {5, std::nullopt}},
                    ReadIntegersCase{"only blanks", "  \r\n", {std::nullopt}}));

struct BadTokenCase {
    QByteArray bytes;
};

class BadToken : public testing::TestWithParam<BadTokenCase> {};

TEST_P(BadToken, IsInvalidNumericInput) {
    TextReader reader(GetParam().bytes);
    try {
        // A token that is no integer throws, unlike the end of the text, which gives no value.
        reader.ReadInteger();
        FAIL() << "no error for " << GetParam().bytes.constData();
    } catch (const FileError& error) {
        EXPECT_EQ(error.Code(), 106);
        EXPECT_EQ(error.Text(), "Invalid numeric input");
    }
}

// The 32 ones are too large a number, while the 40 zeros would be harmless but for the x at the
// end, which is found only if the token is read whole. The byte 7F does not end a token as a blank
// would.
INSTANTIATE_TEST_SUITE_P(TextReader, BadToken,
                         testing::Values(BadTokenCase{"12abc"}, BadTokenCase{"2147483648"},
                                         BadTokenCase{" -"}, BadTokenCase{"\r\n\xE9"},
                                         BadTokenCase{QByteArray(32, '1') + "\r\n"}, BadTokenCase{"1\x7F"},
                                         BadTokenCase{QByteArray(40, '0') + "7x"}));

// ---- files ----

// Every test works in a fresh folder as the working directory, so the
// relative names reach the files the test made.
class Files : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp keeps the test body from running, so no test writes into the
        // directory the run was started from.
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the current
    // directory when it is removed.
    void TearDown() override { QDir::setCurrent(previous_); }

    static void Put(const QString& name, const QByteArray& bytes) {
        // The file is closed when this object goes out of scope, so the bytes are written out
        // before the test's next step.
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray Get(const QString& name) {
        QFile file(name);
        // The marker keeps a file that cannot be opened apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QStringList Entries() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Runs the action and returns its file error as a value, or code 0 if it threw none. Exceptions of
// other types pass through and fail the test.
template <typename Action> FileError ErrorOf(Action action) {
    try {
        action();
    } catch (const FileError& error) {
        return error;
    }
    return FileError(0, "no error");
}

TEST_F(Files, BytesGoOutAndComeBackUnchanged) {
    QByteArray all;
    // All 256 byte values go in, among them CR, LF and Ctrl-Z, so any translation of line ends or
    // stop at an end marker would show.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString names[] = {"money.txt", QString::fromUtf8("Spieler \xC3\x9C.txt")};
    for (const QString& name : names) {
        ReplaceTextFile(name, all);
        EXPECT_EQ(Get(name), all);
        EXPECT_EQ(ReadTextFile(name), all);
    }
}

TEST_F(Files, ReplaceTakesThePlaceOfALongerFileAndLeavesNoTemporaryFile) {
    Put("money.txt", "123456789\r\n");
    ReplaceTextFile("money.txt", platform::TextLine("5"));
    // TextLine adds the CR LF. Writing over the start of the old file without shortening it would
    // leave some of its digits behind.
    EXPECT_EQ(Get("money.txt"), "5\r\n");
    EXPECT_EQ(Entries(), QStringList{"money.txt"});
}

struct FileErrorCase {
    const char* what;
    std::function<void()> prepare; // run in the working folder
    std::function<void()> act;
    int code;
    QString text;
};

// Files is not parameterised itself, so the case comes in through the second base.
class FileErrors : public Files, public testing::WithParamInterface<FileErrorCase> {};

TEST_P(FileErrors, NameTheCause) {
    // Runs after SetUp has changed the directory, so the relative names in the case fall in the
    // fresh folder.
    GetParam().prepare();
    const FileError error = ErrorOf(GetParam().act);
    EXPECT_EQ(error.Text(), GetParam().text) << GetParam().what;
    EXPECT_EQ(error.Code(), GetParam().code) << GetParam().what;
}

// Longer than the 255 bytes that common file systems allow for one name.
const QString kLongName = QString(300, 'n');
auto Nothing = [] {};

// Code 2 is for a file missing from a folder that exists. A missing folder, a plain file used as a
// folder and a name too long all give 3, and a folder in the file's place gives 5. The link loop
// has no code of its own, so it gives 1000 plus errno, with errno in the text.
INSTANTIATE_TEST_SUITE_P(
    TextFile, FileErrors,
    testing::Values(
        FileErrorCase{"read a missing file", Nothing, [] { ReadTextFile("index.txt"); }, 2, "File not found"},
        FileErrorCase{"read in a missing folder", Nothing, [] { ReadTextFile("gone/index.txt"); }, 3,
                      "Invalid filename"},
        FileErrorCase{"read below a file", [] { QFile("f").open(QIODevice::WriteOnly); },
                      [] { ReadTextFile("f/index.txt"); }, 3, "Invalid filename"},
        FileErrorCase{"read a name too long", Nothing, [] { ReadTextFile(kLongName); }, 3,
                      "Invalid filename"},
        FileErrorCase{"read a folder", [] { QDir().mkdir("index.txt"); }, [] { ReadTextFile("index.txt"); },
                      5, "File access denied"},
        FileErrorCase{"read a symbolic link loop",
                      [] {
                          // Each link points to the other, so opening either one ends in ELOOP.
                          QFile::link("a", "b");
                          QFile::link("b", "a");
                      },
                      [] { ReadTextFile("a"); }, 1000 + ELOOP, QString("I/O error %1").arg(ELOOP)},
        FileErrorCase{"write in a missing folder", Nothing, [] { ReplaceTextFile("gone/money.txt", "1"); }, 3,
                      "Invalid filename"},
        FileErrorCase{"write a name too long", Nothing, [] { ReplaceTextFile(kLongName, "1"); }, 3,
                      "Invalid filename"},
        FileErrorCase{"write over a folder", [] { QDir().mkdir("money.txt"); },
                      [] { ReplaceTextFile("money.txt", "1"); }, 5, "File access denied"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// What is not a regular file is refused at once: nothing in a file's place
// may keep the reader waiting (a FIFO), feed it without end (a device) or be
// taken for an empty file.
enum class Special { Fifo, Socket, Device };

class NotARegularFile : public Files, public testing::WithParamInterface<Special> {};

TEST_P(NotARegularFile, IsRefusedAtOnce) {
    // Declared outside the switch so that the FIFO is still there for the read and can be asked
    // afterwards whether it blocked.
    std::optional<FifoInPlace> fifo;
    int socket = -1;
    switch (GetParam()) {
    case Special::Fifo:
        fifo.emplace("index.txt");
        ASSERT_TRUE(fifo->Made());
        break;
    case Special::Socket: {
        socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Binding creates the entry in the current directory. The short relative name fits
        // sun_path, a small fixed array that a long full path could overrun.
        std::strcpy(address.sun_path, "index.txt");
        ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        break;
    }
    case Special::Device:
        // The null device reads as empty, so a reader that did not look at the kind of file would
        // succeed with no text.
        ASSERT_TRUE(QFile::link("/dev/null", "index.txt"));
        break;
    }
    const FileError error = ErrorOf([] { ReadTextFile("index.txt"); });
    EXPECT_EQ(error.Text(), "File access denied");
    EXPECT_EQ(error.Code(), 5);
    if (fifo) {
        EXPECT_FALSE(fifo->Blocked()) << "the read waited for a writer";
    }
    if (socket >= 0)
        ::close(socket);
}

std::string SpecialName(const testing::TestParamInfo<Special>& info) {
    constexpr std::array names{"Fifo", "Socket", "Device"};
    // The enum value is the index, so the names must keep the order of the enum; at() throws for a
    // value without a name.
    return names.at(static_cast<std::size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(TextFile, NotARegularFile,
                         testing::Values(Special::Fifo, Special::Socket, Special::Device), SpecialName);

TEST_F(Files, AFolderInPlaceOfTheFileStaysAFolder) {
    ASSERT_TRUE(QDir().mkdir("money.txt"));
    // The inner file would be lost if the folder were removed and made anew.
    Put("money.txt/keep", "x");
    EXPECT_EQ(ErrorOf([] { ReplaceTextFile("money.txt", "1\r\n"); }).Text(), "File access denied");
    EXPECT_TRUE(QFileInfo("money.txt").isDir());
    EXPECT_EQ(Get("money.txt/keep"), "x");
}

TEST_F(Files, AReadOnlyFileIsNotReplaced) {
    Put("money.txt", "700\r\n");
    ASSERT_EQ(::chmod("money.txt", 0444), 0);
    // In such a folder a rename over the file would succeed whatever the file's mode, so the
    // refusal has to come from a look at the file itself.
    ASSERT_EQ(::chmod(Path().toLocal8Bit().constData(), 0777), 0); // a folder anyone may write to
    FileError error(0, "");
    {
        // File modes do not hold back root, so they matter only to a user without privileges. The
        // helper lives for this block alone, and the checks come after it.
        Unprivileged user;
        ASSERT_FALSE(user.Failed());
        error = ErrorOf([] { ReplaceTextFile("money.txt", "1000\r\n"); });
    }
    EXPECT_EQ(error.Text(), "File access denied");
    EXPECT_EQ(error.Code(), 5);
    EXPECT_EQ(Get("money.txt"), "700\r\n");
    EXPECT_EQ(Entries(), QStringList{"money.txt"});
}

// Folders that refuse a new file beside the old one: a writable file is then
// written where it stands, a read-only one is refused and stays whole, and a
// missing one cannot be made. The saving user owns neither folder nor file.
struct RefusingFolderCase {
    const char* what;
    // Mode 0555 refuses new entries. Mode 01777 allows them, but its sticky bit lets only the
    // owner of the file or the folder, or root, replace an existing one.
    mode_t folder;
    std::optional<mode_t> file; // none: there is no old file
    QByteArray result;          // the file's bytes after the save; empty for an error
};

// Without this overload GoogleTest would print the raw bytes of the struct.
void PrintTo(const RefusingFolderCase& c, std::ostream* out) {
    *out << c.what;
}

class RefusingFolder : public Files, public testing::WithParamInterface<RefusingFolderCase> {};

TEST_P(RefusingFolder, WritesAWritableFileInPlace) {
    const RefusingFolderCase& c = GetParam();
    if (c.file) {
        Put("money.txt", "1000000\r\n");
        ASSERT_EQ(::chmod("money.txt", *c.file), 0);
    }
    // Set only after the file is in place, since 0555 would keep an ordinary user from creating
    // it.
    ASSERT_EQ(::chmod(Path().toLocal8Bit().constData(), c.folder), 0);
    FileError error(0, "");
    {
        Unprivileged user;
        ASSERT_FALSE(user.Failed());
        error = ErrorOf([] { ReplaceTextFile("money.txt", "5\r\n"); });
    }
    // An empty result stands for a refusal: the old file must be whole, or still missing if there
    // was none.
    if (c.result.isEmpty()) {
        EXPECT_EQ(error.Text(), "File access denied") << c.what;
        EXPECT_EQ(Get("money.txt"), c.file ? "1000000\r\n" : "<missing>") << c.what;
    } else {
        EXPECT_EQ(error.Code(), 0) << c.what << ": " << error.Text().toStdString();
        EXPECT_EQ(Get("money.txt"), c.result) << c.what;
    }
    EXPECT_EQ(Entries(), c.file ? QStringList{"money.txt"} : QStringList{}) << c.what;
}

// In the sticky folder a new file can be made but not renamed over another owner's, so the save
// has to write into the old file: mode 0666 lets it, 0444 does not. The stored 1000000 is longer
// than the new 5, so leftover digits would show.
INSTANTIATE_TEST_SUITE_P(
    TextFile, RefusingFolder,
    testing::Values(RefusingFolderCase{"no new files, a writable file", 0555, 0666, "5\r\n"},
                    RefusingFolderCase{"sticky, another owner's writable file", 01777, 0666, "5\r\n"},
                    RefusingFolderCase{"no new files, a read-only file", 0555, 0444, {}},
                    RefusingFolderCase{"sticky, another owner's read-only file", 01777, 0444, {}},
                    RefusingFolderCase{"no new files, no file", 0555, std::nullopt, {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Files, AnUnreadableFileIsAccessDenied) {
    Put("index.txt", "Ann\r\n");
    ASSERT_EQ(::chmod("index.txt", 0), 0);
    // A temporary folder is private to its owner. Without this the other user could not reach the
    // file, and the refusal would come from the folder instead of the file's mode.
    ASSERT_EQ(::chmod(Path().toLocal8Bit().constData(), 0777), 0);
    Unprivileged user;
    ASSERT_FALSE(user.Failed());
    EXPECT_EQ(ErrorOf([] { ReadTextFile("index.txt"); }).Text(), "File access denied");
}

TEST_F(Files, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
    Put("money.txt", "250\r\n");
    FileError error(0, "");
    {
        // The new text has 8 bytes and the limit is 3, so the save fails after it has begun.
        FileSizeLimit limit(3);
        error = ErrorOf([] { ReplaceTextFile("money.txt", "123456\r\n"); });
    }
    EXPECT_EQ(error.Text(), QString("I/O error %1").arg(EFBIG));
    EXPECT_EQ(Get("money.txt"), "250\r\n");
    EXPECT_EQ(Entries(), QStringList{"money.txt"});
}

TEST_F(Files, TooManyOpenFiles) {
    Put("money.txt", "250\r\n");
    FileError readError(0, ""), writeError(0, "");
    {
        // Both calls run while no file number is free. Their errors are kept and checked after the
        // block, because Get has to open the file itself.
        NoFreeFileNumbers full;
        readError = ErrorOf([] { ReadTextFile("money.txt"); });
        writeError = ErrorOf([] { ReplaceTextFile("money.txt", "1\r\n"); });
    }
    for (const FileError& error : {readError, writeError}) {
        EXPECT_EQ(error.Text(), "Too many open files");
        EXPECT_EQ(error.Code(), 4);
    }
    EXPECT_EQ(Get("money.txt"), "250\r\n");
}

} // namespace
