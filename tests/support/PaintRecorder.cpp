/*
 * Records text painted through a QPainter: the painter fetches the engine from the device, reports
 * state changes to it and hands it text items, which it stores with the pen colour and transform
 * last reported. The device's query methods read that same list.
 */
#include "support/PaintRecorder.h"

#include <QPaintEngineState>
#include <QStringList>
#include <QTextItem>
#include <QTransform>

class PaintRecorder::Engine final : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any, so the engine has to apply the
    // transform itself.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Earlier texts are kept, so a second painter on the same recorder adds to the list.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override {
        // Only the parts flagged dirty are read; the others keep their last value for the texts
        // that follow.
        if (state.state() & QPaintEngine::DirtyPen) {
            pen_ = state.pen().color();
        }
        if (state.state() & QPaintEngine::DirtyTransform) {
            transform_ = state.transform();
        }
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        texts.push_back({item.text(), transform_.map(p), pen_, item.font()});
    }

    // Shapes and pictures leave no record.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}

    std::vector<Text> texts;

private:
    QColor pen_;
    QTransform transform_;
};

PaintRecorder::PaintRecorder(QSize size) : size_(size), engine_(std::make_unique<Engine>()) {}

// Defined here because unique_ptr needs the complete Engine to delete it.
PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const {
    return engine_.get();
}

const std::vector<PaintRecorder::Text>& PaintRecorder::Texts() const {
    return engine_->texts;
}

QStringList PaintRecorder::TextsContaining(const QString& piece) const {
    QStringList found;
    for (const Text& text : engine_->texts) {
        if (text.text.contains(piece)) {
            found.append(text.text);
        }
    }
    return found;
}

int PaintRecorder::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // 25.4 mm per inch at 96 dots per inch, in whole numbers: 96 pixels give 25 mm.
        return size_.width() * 254 / 960;
    case PdmHeightMM:
        return size_.height() * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects the ratio of 1 multiplied by its fixed scale here.
        return static_cast<int>(devicePixelRatioFScale());
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    }
    return 0;
}
