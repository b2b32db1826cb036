#pragma once

#include "platform/WidgetLooks.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace platform {

// A multi-line text box: word wrap, no scroll bars; it keeps its newest line
// in view as lines are added.
class Memo final : public QPlainTextEdit {
    Q_OBJECT
public:
    struct Looks : WidgetLooks {
        bool border = false;
        bool readOnly = true;
    };

    Memo(QWidget* parent, const QString& name, QRect rect, const Looks& looks);

    // Adds one row. Control characters (a lone carriage return, say) show as
    // nothing, so such a row is a visually empty row.
    void Append(const QString& line);
    void Clear();
    QStringList Lines() const;
    int LineCount() const;

    void SetFontPixelSize(int pixels);
    bool Visible() const { return isVisibleTo(parentWidget()); }

private:
    bool hasLines_ = false;
};

} // namespace platform
