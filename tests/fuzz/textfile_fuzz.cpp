// libFuzzer target for the text reader and the integer rule: any bytes a file
// may hold must read to an end without a crash, a hang or undefined
// behaviour, and the integer rule must agree with Qt's own number parser.
#include "platform/Error.h"
#include "platform/files/TextFile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

// The player file loop: groups of five lines until the text ends.
void ReadAsPlayerFile(const QByteArray& bytes) {
    platform::TextReader reader(bytes);
    const qsizetype limit = bytes.size() + 1; // every group takes at least one character
    qsizetype groups = 0;
    while (!reader.AtEnd()) {
        for (int slot = 0; slot < 5; ++slot) {
            const QByteArray line = reader.ReadLine();
            Check(!line.contains('\r') && !line.contains('\x1A'));
            reader.SkipLine();
        }
        Check(++groups <= limit);
    }
}

// The bank file loop: the first integer of each line until the text ends.
void ReadAsBankFile(const QByteArray& bytes) {
    platform::TextReader reader(bytes);
    const qsizetype limit = bytes.size() + 1;
    qsizetype lines = 0;
    try {
        while (!reader.AtEnd()) {
            reader.ReadInteger();
            reader.SkipLine();
            Check(++lines <= limit);
        }
    } catch (const platform::FileError& error) {
        Check(error.Code() == 106);
    }
}

bool AllOf(const QByteArray& text, qsizetype from, bool (*accept)(char)) {
    if (from >= text.size())
        return false;
    for (qsizetype i = from; i < text.size(); ++i)
        if (!accept(text[i]))
            return false;
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// What the rule must give, by Qt's parser, for the shapes it accepts; none otherwise.
std::optional<std::int32_t> Expected(const QByteArray& text) {
    bool ok = false;
    const qsizetype sign = !text.isEmpty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (AllOf(text, sign, IsDigit)) {
        // Leading zeros do not count; more than ten digits never fit.
        QByteArray digits = text.mid(sign);
        while (digits.size() > 1 && digits[0] == '0')
            digits.remove(0, 1);
        if (digits.size() > 10)
            return std::nullopt;
        const qlonglong value = (text.left(sign) + digits).toLongLong(&ok, 10);
        if (ok && value >= INT32_MIN && value <= INT32_MAX)
            return static_cast<std::int32_t>(value);
        return std::nullopt;
    }
    qsizetype prefix = 0;
    if (text.startsWith('$') || text.startsWith('x') || text.startsWith('X'))
        prefix = 1;
    else if (text.startsWith("0x") || text.startsWith("0X"))
        prefix = 2;
    if (prefix > 0 && AllOf(text, prefix, IsHexDigit)) {
        QByteArray digits = text.mid(prefix);
        while (digits.size() > 1 && digits[0] == '0')
            digits.remove(0, 1);
        if (digits.size() > 8)
            return std::nullopt;
        const qulonglong value = digits.toULongLong(&ok, 16);
        if (ok && value <= 0xFFFF'FFFFull)
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadAsPlayerFile(bytes);
    ReadAsBankFile(bytes);
    Check(platform::ParseInteger(bytes) == Expected(bytes));
    return 0;
}
