/*
 * Sets the font and four palette roles; starting from the widget's own palette keeps the roles not
 * named here as they were.
 */
#include "platform/WidgetLooks.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void ApplyLooks(QWidget& widget, const WidgetLooks& looks) {
    widget.setFont(looks.font);
    QPalette colours = widget.palette();
    colours.setColor(QPalette::Base, looks.background);
    colours.setColor(QPalette::Window, looks.background);
    colours.setColor(QPalette::Text, looks.text);
    colours.setColor(QPalette::WindowText, looks.text);
    widget.setPalette(colours);
}

} // namespace platform
