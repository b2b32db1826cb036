#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

// One pie series: slices in the order added.
class PieSeries {
public:
    struct Slice {
        double value;
        QString label;
        QColor colour;
    };

    explicit PieSeries(QWidget& panel) : panel_(panel) {}

    void Clear();
    void Add(double value, const QString& label, const QColor& colour);
    const std::vector<Slice>& Slices() const { return slices_; }

private:
    QWidget& panel_;
    std::vector<Slice> slices_;
};

// A chart panel: background, a one-line title, labels, and one tilted pie.
class ChartPanel final : public QWidget {
    Q_OBJECT
public:
    ChartPanel(QWidget* parent, const QString& name, QRect rect, const QColor& background, const QString& title);

    void AddLabel(const QString& name, const QString& caption, const QColor& colour, QPoint position);
    PieSeries& Series() { return series_; }
    const PieSeries& Series() const { return series_; }
    void SetSliceOutlines(bool outlined);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_;
    QString title_;
    PieSeries series_;
    bool outlined_ = true;
};

} // namespace platform
