#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

namespace platform {

// The context the texts of errors are translated in, the file layer's own and
// those the game adds.
class ErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(Errors)
};

// The failures the game reports to the player. A handler signals one by
// throwing; the event dispatch catches it and shows its text in the error box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// A file could not be opened, read or written. Code is the file layer's error
// number (2 file not found, 3 invalid filename, 4 too many open files, 5 access
// denied, 106 invalid numeric input, anything else shown as "I/O error %d").
class FileError : public Error {
public:
    FileError(int code, const QString& text) : Error(text), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

// A text is not the integer it should be.
class ConversionError : public Error {
public:
    using Error::Error;
};

} // namespace platform
