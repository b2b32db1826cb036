#pragma once

#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

// A paint device that keeps the texts painted on it: what was written, where
// its baseline starts, in which colour and font. A test renders a widget into
// it to read what the widget shows as text, not what the code meant to show.
class PaintRecorder final : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF baseline; // the start of the baseline, in device pixels
        QColor colour;
        QFont font;
    };

    explicit PaintRecorder(QSize size);
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;
    const std::vector<Text>& Texts() const;
    // The texts painted, in the order painted, that contain this piece.
    QStringList TextsContaining(const QString& piece) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize size_;
    std::unique_ptr<Engine> engine_;
};
