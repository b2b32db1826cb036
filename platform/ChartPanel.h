#pragma once

#include "platform/PieRenderer.h"
#include "platform/time/Pacer.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

namespace platform {

class ChartPanel;
class Scheduler;

// One pie series: slices in the order added. Clearing or adding only asks
// the panel for a repaint, and only when the slices end up different from the
// ones last shown: the game rebuilds its pies every second, mostly with the
// same counts, and a rebuild that changes nothing should paint nothing. The
// pie is laid out and drawn when it paints, and never while out of view.
class PieSeries {
public:
    using Slice = PieSlice;

    explicit PieSeries(ChartPanel& panel) : panel_(panel) {}

    void Clear();
    void Add(double value, const QString& label, const QColor& colour);
    const std::vector<Slice>& Slices() const { return slices_; }

private:
    void RepaintIfChanged();

    ChartPanel& panel_;
    std::vector<Slice> slices_;
    std::vector<Slice> shown_;
    bool checkPending_ = false;
};

// A caption painted on the panel in its colour, on the panel's background,
// and what a screen reader calls the slices of that colour: the caption in
// full words where the painted one is cut short ("Ger." for "Gerade"), or,
// when none is given, the caption itself.
struct PanelLabel {
    QString name;
    QString caption;
    QColor colour;
    QPoint position;
    QString spokenName = {};
};

// A chart panel: background, a one-line title, labels, and one tilted pie.
class ChartPanel final : public QWidget {
    Q_OBJECT
public:
    // The scheduler paces what a screen reader is told of the slices.
    ChartPanel(QWidget* parent, Scheduler& scheduler, const QString& name, QRect rect,
               const QColor& background, const QString& title);

    void AddLabel(const QString& name, const QString& caption, const QColor& colour, QPoint position,
                  const QString& spokenName = {});
    const std::vector<PanelLabel>& Labels() const { return labels_; }
    const QString& Title() const { return title_; }
    const QColor& Background() const { return background_; }

    // The slices in words, as the pie shows them: each slice's name (its own
    // label, else the spoken name of the panel's label in its colour, else its
    // colour) with its mark, as in "red 51.35 %, black 48.65 %". Empty while
    // the pie shows no slice.
    QString Description() const;

    PieSeries& Series() { return series_; }
    const PieSeries& Series() const { return series_; }
    void SetSliceOutlines(bool outlined);
    bool SliceOutlines() const { return outlined_; }

    // Tells a screen reader that the slices changed: at once while the
    // keyboard is on the panel, and when the keyboard comes to it with a
    // change untold; while it is elsewhere, at most once in four seconds; and
    // a panel out of its window's view only when it comes into view.
    void ReportSlicesChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the pie goes, worked out on the first paint after the panel's
    // size, title or labels change, so that its marks keep clear of them.
    const PieGeometry& Layout();
    // Whether the panel lies in its window's view (a panel beyond the edge does not).
    bool InView() const;
    void TellSlices();

    QColor background_;
    QString title_;
    QFont captionFont_; // the title's and the labels'
    QFont markFont_;
    std::vector<PanelLabel> labels_;
    PieSeries series_;
    bool outlined_ = true;
    std::optional<PieGeometry> layout_;
    bool describedOutOfView_ = false; // slices changed while out of view, not yet reported
    Pacer reports_;                   // of the changes while the keyboard is elsewhere
};

} // namespace platform
