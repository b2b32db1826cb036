#pragma once

#include "platform/GraphicControl.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <functional>
#include <future>
#include <optional>

namespace platform {

// A picture: drawn at its natural size from the control's corner and clipped
// to the control, or stretched to fill the control. It is loaded the first
// time it is painted (or asked whether it hides what lies beneath): a picture
// that stays covered, as the table does under the start picture, is never
// decoded, and the window shows sooner.
//
// On a screen of more than one device pixel per pixel it is drawn from the
// same picture at twice the size, if one is given: one to one at two device
// pixels, smoothly scaled at other ratios. A screen at one device pixel never
// pays for that picture: it is loaded the first time it is needed, or, where
// the window's screen has more device pixels when the control is made, at
// once on a thread of its own, so that it is ready by the first paint.
class Picture final : public GraphicControl {
public:
    enum class Fit { Natural, Stretch };
    // Loads the picture, on the window's thread.
    using Load = std::function<QImage()>;
    // Loads the picture at twice the size; called on any thread.
    using LoadDoubleSize = std::function<QImage()>;

    Picture(Surface& surface, QString name, QRect rect, bool visible, Load load, Fit fit,
            LoadDoubleSize loadDoubleSize = {});
    void Paint(QPainter& painter) const override;
    bool Opaque() const override;

private:
    struct Loaded {
        QImage image; // converted once to the fastest format to blit
        bool opaque;  // no pixel lets what lies beneath show through
    };
    const Loaded& Image() const;
    // The picture at twice the size, ready to blit; a null image if there is none.
    const QImage& DoubleSize() const;

    Load load_;
    QSize stretchTo_; // invalid: drawn at its natural size
    mutable std::optional<Loaded> loaded_;
    std::function<QImage()> loadDoubleSize_; // loads it and makes it ready to blit
    mutable std::future<QImage> loading_;
    mutable std::optional<QImage> doubleSize_;
};

// A transparent area that paints nothing and takes clicks in its whole rectangle.
class ClickArea final : public GraphicControl {
public:
    using GraphicControl::GraphicControl;
    void Paint(QPainter&) const override {}
};

struct ShapeLooks {
    enum class Form { Circle, Rectangle, RoundRectangle };
    Form form = Form::Rectangle;
    QColor brush = Qt::white;
    QColor pen = Qt::black;
    int penWidth = 1;
};

// A filled shape with an outline drawn inside its rectangle.
class Shape final : public GraphicControl {
public:
    Shape(Surface& surface, QString name, QRect rect, bool visible, const ShapeLooks& looks);
    void Paint(QPainter& painter) const override;

private:
    ShapeLooks looks_;
};

struct LabelLooks {
    QColor background = Qt::white;
    QColor text = Qt::black;
    QFont font;
    bool autoSize = false;
};

// A caption on a filled background, on one line, control characters shown as
// blanks. An auto-size label takes the size of its caption (an empty one
// measures as one blank); the others keep their size and clip the caption.
class Label final : public GraphicControl {
public:
    Label(Surface& surface, QString name, QRect rect, bool visible, QString caption, const LabelLooks& looks);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void Paint(QPainter& painter) const override;

private:
    QRect FittedRect() const;

    QString caption_;
    LabelLooks looks_;
};

// A sunken vertical line, 2 px wide, along the left edge of the rectangle.
class Bevel final : public GraphicControl {
public:
    using GraphicControl::GraphicControl;
    void Paint(QPainter& painter) const override;
};

} // namespace platform
