#include "platform/ChartPanel.h"

#include "platform/ColourNames.h"
#include "platform/Fonts.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace platform {

namespace {
constexpr int kTitleIndent = 4;
constexpr int kTitleTop = 2;
// The least time between two reports of a panel the keyboard is not on. The
// five pies change together, every second in the random numbers, and each
// report costs a listening screen reader a round of questions to the game:
// told at most once in four seconds, the five together are told no more
// often than the three history columns, at most once in two seconds each.
constexpr int kReportGapMs = 4000;
} // namespace

void PieSeries::Clear() {
    slices_.clear();
    RepaintIfChanged();
}

void PieSeries::Add(double value, const QString& label, const QColor& colour) {
    slices_.push_back({value, label, colour});
    RepaintIfChanged();
}

// A clear and the adds after it come in one handler; the comparison waits
// until that handler is done, so only the finished series is compared.
void PieSeries::RepaintIfChanged() {
    if (std::exchange(checkPending_, true)) {
        return;
    }
    QMetaObject::invokeMethod(
        &panel_,
        [this] {
            checkPending_ = false;
            if (slices_ != shown_) {
                shown_ = slices_;
                panel_.update();
                panel_.ReportSlicesChanged();
            }
        },
        Qt::QueuedConnection);
}

ChartPanel::ChartPanel(QWidget* parent, Scheduler& scheduler, const QString& name, QRect rect,
                       const QColor& background, const QString& title)
    : QWidget(parent), background_(background), title_(title),
      captionFont_(MakeFont({"Courier New", 16, true})), markFont_(MakeFont({"MS Sans Serif", 11})),
      series_(*this), reports_(scheduler, kReportGapMs, [this] { TellSlices(); }) {
    setObjectName(name);
    setGeometry(rect);
    // Every pixel is painted, so Qt need not clear the panel first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A stop of the window's Tab chain, as every panel of the form is; a click
    // on the pie takes no focus.
    setFocusPolicy(Qt::TabFocus);
    if (parent) {
        parent->installEventFilter(this);
    }
}

void ChartPanel::AddLabel(const QString& name, const QString& caption, const QColor& colour, QPoint position,
                          const QString& spokenName) {
    labels_.push_back({name, caption, colour, position, spokenName});
    layout_.reset();
    update();
}

QString ChartPanel::Description() const {
    const std::vector<PieSlice>& slices = series_.Slices();
    const double total = ShareTotal(slices);
    if (total <= 0) {
        return {};
    }
    const auto nameOf = [this](const PieSlice& slice) {
        if (!slice.label.isEmpty()) {
            return slice.label;
        }
        const auto label = std::ranges::find(labels_, slice.colour, &PanelLabel::colour);
        if (label == labels_.end()) {
            return ColourName(slice.colour);
        }
        return label->spokenName.isEmpty() ? label->caption : label->spokenName;
    };
    QStringList described;
    for (const PieSlice& slice : slices) {
        described.append(nameOf(slice) + u' ' + ShareText(slice.value, total));
    }
    return described.join(QStringLiteral(", "));
}

void ChartPanel::SetSliceOutlines(bool outlined) {
    outlined_ = outlined;
    update();
}

// A panel beyond the window's edge is out of sight for a screen reader too:
// it hears of the slices once the panel comes into view.
bool ChartPanel::InView() const {
    return parentWidget() && parentWidget()->rect().intersects(geometry());
}

void ChartPanel::ReportSlicesChanged() {
    if (!QAccessible::isActive()) {
        return;
    }
    if (hasFocus()) {
        TellSlices();
    } else {
        reports_.Request();
    }
}

void ChartPanel::TellSlices() {
    describedOutOfView_ = !InView();
    if (!describedOutOfView_ && QAccessible::isActive()) {
        QAccessibleEvent described(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
}

bool ChartPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && describedOutOfView_) {
        TellSlices();
    }
    return QWidget::eventFilter(watched, event);
}

// A screen reader that keeps what it was told hears the shares as they are
// when the keyboard arrives (Qt reports the focus after this).
void ChartPanel::focusInEvent(QFocusEvent* event) {
    reports_.Flush();
    QWidget::focusInEvent(event);
}

void ChartPanel::resizeEvent(QResizeEvent*) {
    layout_.reset();
}

const PieGeometry& ChartPanel::Layout() {
    if (!layout_) {
        const QFontMetricsF metrics(captionFont_);
        const auto textRect = [&](QPointF at, const QString& text) {
            return QRectF(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
        };
        std::vector<QRectF> keepClear{textRect(QPointF(kTitleIndent, kTitleTop), title_)};
        for (const PanelLabel& label : labels_) {
            keepClear.push_back(textRect(label.position, label.caption));
        }
        layout_ = LayoutPie(size(), MarkBoxSize(markFont_), keepClear);
    }
    return *layout_;
}

void ChartPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);

    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(captionFont_);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(kTitleIndent, kTitleTop, 0, 0), Qt::AlignLeft | Qt::AlignTop, title_);

    PaintPie(painter, Layout(), series_.Slices(), {markFont_, outlined_});

    // The labels lie above the pie, as controls placed on the panel would.
    painter.setFont(captionFont_);
    const QFontMetrics metrics(captionFont_);
    for (const PanelLabel& label : labels_) {
        const QRect box(label.position, metrics.size(Qt::TextSingleLine, label.caption));
        painter.fillRect(box, background_);
        painter.setPen(label.colour);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, label.caption);
    }
}

} // namespace platform
