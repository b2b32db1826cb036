#include "platform/EditBox.h"

#include <QValidator>

namespace platform {

namespace {

// A one-line box holds one line: a line break that comes in with a paste, or
// with text set by an assistive tool, becomes a space (CR LF one space), and
// the caret keeps its place in the text.
class OneLine final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        QString line;
        line.reserve(text.size());
        int newCaret = caret;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                if (i < caret)
                    --newCaret;
                continue; // the LF that follows becomes the space
            }
            line.append(IsLineBreak(c) ? QChar(u' ') : c);
        }
        text = line;
        caret = newCaret;
        return Acceptable;
    }

private:
    static bool IsLineBreak(QChar c) {
        return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    }
};

} // namespace

EditBox::EditBox(QWidget* parent, const QString& name, QRect rect, const Looks& looks, const QString& text)
    : QLineEdit(text, parent) {
    setObjectName(name);
    setGeometry(rect);
    ApplyLooks(*this, looks);
    setValidator(new OneLine(this));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange_) {
            onChange_();
        }
    });
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (onReturn_) {
            onReturn_();
        }
    });
}

} // namespace platform
