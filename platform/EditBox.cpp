#include "platform/EditBox.h"

namespace platform {

EditBox::EditBox(QWidget* parent, const QString& name, QRect rect, const Looks& looks, const QString& text)
    : QLineEdit(text, parent) {
    setObjectName(name);
    setGeometry(rect);
    ApplyLooks(*this, looks);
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
