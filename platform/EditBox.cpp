#include "platform/EditBox.h"

namespace platform {

EditBox::EditBox(QWidget* parent, const QString& name, QRect rect, const Looks& looks, const QString& text)
    : QLineEdit(text, parent) {
    setObjectName(name);
    setGeometry(rect);
    setFont(looks.font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, looks.background);
    colours.setColor(QPalette::Text, looks.text);
    setPalette(colours);
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (onChange_) {
            onChange_();
        }
    });
}

} // namespace platform
