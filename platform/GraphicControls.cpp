#include "platform/GraphicControls.h"

#include "platform/Surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <system_error>

namespace platform {

namespace {

QImage Prepared(const QImage& image, QSize stretchTo) {
    QImage converted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (stretchTo.isValid() && converted.size() != stretchTo && !converted.isNull()) {
        converted = converted.scaled(stretchTo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return converted;
}

// The picture at twice the size, ready to blit: an opaque one stays in (or
// goes to) 32-bit RGB, which blits as fast and spares converting a large
// picture; stretched to twice the control's size, marked as two device
// pixels per pixel.
QImage PreparedDoubleSize(QImage image, QSize stretchTo) {
    if (image.isNull()) {
        return image;
    }
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    if (stretchTo.isValid() && image.size() != stretchTo) {
        image = image.scaled(stretchTo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    image.setDevicePixelRatio(2);
    return image;
}

// What a label shows of its caption: control characters (the line break of a
// pasted name, say) as blanks, as the edit box shows them, so that the label
// draws the very text it measured.
QString Shown(const QString& caption) {
    QString shown = caption;
    for (QChar& c : shown) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = u' ';
        }
    }
    return shown;
}

} // namespace

Picture::Picture(Surface& surface, QString name, QRect rect, bool visible, Load load, Fit fit,
                 LoadDoubleSize loadDoubleSize)
    : GraphicControl(surface, std::move(name), rect, visible), load_(std::move(load)),
      stretchTo_(fit == Fit::Stretch ? rect.size() : QSize()) {
    if (!loadDoubleSize) {
        return;
    }
    loadDoubleSize_ = [load = std::move(loadDoubleSize), stretchTo = stretchTo_ * 2] {
        return PreparedDoubleSize(load(), stretchTo);
    };
    if (surface.devicePixelRatio() > 1) {
        try {
            loading_ = std::async(std::launch::async, loadDoubleSize_);
        } catch (const std::system_error&) {
            // No thread to be had: loaded when first painted.
        }
    }
}

const Picture::Loaded& Picture::Image() const {
    if (!loaded_) {
        const QImage image = load_ ? load_() : QImage();
        const QSize drawn = stretchTo_.isValid() ? stretchTo_ : image.size();
        loaded_ =
            Loaded{Prepared(image, stretchTo_), !image.isNull() && !image.hasAlphaChannel() &&
                                                    drawn.width() >= Width() && drawn.height() >= Height()};
    }
    return *loaded_;
}

bool Picture::Opaque() const {
    return Image().opaque;
}

const QImage& Picture::DoubleSize() const {
    if (!doubleSize_) {
        doubleSize_ = loading_.valid() ? loading_.get() : loadDoubleSize_ ? loadDoubleSize_() : QImage();
    }
    return *doubleSize_;
}

void Picture::Paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(Rect(), Qt::IntersectClip);
    const qreal ratio = painter.device()->devicePixelRatio();
    if (ratio > 1 && !DoubleSize().isNull()) {
        // Drawn one to one at a ratio of two; at any other the picture is
        // scaled, and smoothly rather than by repeated or dropped pixels.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != 2);
        painter.drawImage(Rect().topLeft(), DoubleSize());
    } else {
        painter.drawImage(Rect().topLeft(), Image().image);
    }
    painter.restore();
}

Shape::Shape(Surface& surface, QString name, QRect rect, bool visible, const ShapeLooks& looks)
    : GraphicControl(surface, std::move(name), rect, visible), looks_(looks) {}

void Shape::Paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, looks_.form != ShapeLooks::Form::Rectangle);
    QPen pen(looks_.pen, looks_.penWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(looks_.brush);
    // The outline lies inside the rectangle, as the control's size promises.
    const qreal inset = looks_.penWidth / 2.0;
    const QRectF box = QRectF(Rect()).adjusted(inset, inset, -inset, -inset);
    switch (looks_.form) {
    case ShapeLooks::Form::Circle: {
        const qreal side = std::min(box.width(), box.height());
        painter.drawEllipse(QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
        break;
    }
    case ShapeLooks::Form::Rectangle:
        painter.drawRect(box);
        break;
    case ShapeLooks::Form::RoundRectangle: {
        const qreal radius = std::min(box.width(), box.height()) / 4;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    }
    painter.restore();
}

Label::Label(Surface& surface, QString name, QRect rect, bool visible, QString caption,
             const LabelLooks& looks)
    : GraphicControl(surface, std::move(name), rect, visible), caption_(std::move(caption)), looks_(looks) {
    SetRect(FittedRect());
}

QRect Label::FittedRect() const {
    if (!looks_.autoSize) {
        return Rect();
    }
    // An empty caption keeps the label one blank wide and a line high, so
    // that it still shows as a patch of its colour.
    const QString measured = caption_.isEmpty() ? QStringLiteral(" ") : Shown(caption_);
    // The fonts have whole-pixel advances; a line is its ascent and descent
    // together, rounded to the nearest pixel.
    const QFontMetricsF metrics(looks_.font);
    return {Rect().topLeft(), QSize(qRound(metrics.horizontalAdvance(measured)), qRound(metrics.height()))};
}

void Label::SetCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    Repaint();
    SetRect(FittedRect());
}

void Label::Paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(Rect(), Qt::IntersectClip);
    painter.fillRect(Rect(), looks_.background);
    painter.setFont(looks_.font);
    painter.setPen(looks_.text);
    painter.drawText(Rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Shown(caption_));
    painter.restore();
}

void Bevel::Paint(QPainter& painter) const {
    const QRect r = Rect();
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(128, 128, 128));
    painter.fillRect(QRect(r.left() + 1, r.top(), 1, r.height()), Qt::white);
}

} // namespace platform
