#include "platform/ChartPanel.h"

#include <QLabel>
#include <QPainter>

#include "platform/Fonts.h"

namespace platform {

void PieSeries::Clear() {
    slices_.clear();
    panel_.update();
}

void PieSeries::Add(double value, const QString& label, const QColor& colour) {
    slices_.push_back({value, label, colour});
    panel_.update();
}

ChartPanel::ChartPanel(QWidget* parent, const QString& name, QRect rect, const QColor& background,
                       const QString& title)
    : QWidget(parent), background_(background), title_(title), series_(*this) {
    setObjectName(name);
    setGeometry(rect);
}

void ChartPanel::AddLabel(const QString& name, const QString& caption, const QColor& colour, QPoint position) {
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    label->setFont(MakeFont({"Courier New", 16, true}));
    label->setStyleSheet(QStringLiteral("color: %1").arg(colour.name()));
    label->move(position);
    label->adjustSize();
}

void ChartPanel::SetSliceOutlines(bool outlined) { outlined_ = outlined; }

void ChartPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.setFont(MakeFont({"Courier New", 16, true}));
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(4, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, title_);
}

} // namespace platform
