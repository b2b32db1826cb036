#pragma once

#include "platform/WidgetLooks.h"

#include <QLineEdit>
#include <functional>

namespace platform {

// A one-line edit box whose change event runs on every change of its text,
// typed or set by code, and whose Return handler runs on Return.
class EditBox final : public QLineEdit {
    Q_OBJECT
public:
    using Looks = WidgetLooks;

    EditBox(QWidget* parent, const QString& name, QRect rect, const Looks& looks, const QString& text);

    QString Text() const { return text(); }
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }
    void SetOnReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }
    bool Visible() const { return isVisibleTo(parentWidget()); }

private:
    std::function<void()> onChange_;
    std::function<void()> onReturn_;
};

} // namespace platform
