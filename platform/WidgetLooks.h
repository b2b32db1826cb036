#pragma once

#include <QColor>
#include <QFont>

class QWidget;

namespace platform {

// How a windowed control looks: its background, text colour and font.
struct WidgetLooks {
    QColor background;
    QColor text = Qt::black;
    QFont font;
};

// Gives a widget these looks through its palette and font.
void ApplyLooks(QWidget& widget, const WidgetLooks& looks);

} // namespace platform
