#pragma once

#include <QChar>
#include <QObject>
#include <QPointer>
#include <QPolygonF>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QFocusEvent;
class QKeyEvent;
class QPainter;
class QWidget;

namespace platform {

class Surface;

// A stop of the Tab chain that is not a widget: one of the surface's
// accessible items that the keyboard presses (a button), or a group of items
// that the arrow keys move over, one of them at a time under the keyboard.
// Space and Return press the item under the keyboard by the click's path.
struct FocusStop {
    // Where a key (Left, Right, Up, Down, Home, End) leads from the item at
    // this position of `items`: a position, or none to stay.
    using Move = std::function<std::optional<std::size_t>(std::size_t from, int key)>;
    // The focus ring around the item at this position, in surface pixels.
    using Ring = std::function<QPolygonF(std::size_t at)>;
    // Where a character typed leads from the item at this position: a
    // position, or none for a character the stop takes no notice of.
    using Type = std::function<std::optional<std::size_t>(std::size_t from, QChar typed)>;

    QString name;
    std::vector<std::size_t> items; // indexes of the surface's accessible items
    Move move = {};                 // a single button has none
    Ring ring = {};                 // without one, a frame around the item
    std::size_t current = 0;        // position in `items` of the item under the keyboard
    Type type = {};                 // a stop without one takes no characters
};

// The keyboard on a surface: one Tab chain through its widgets and its focus
// stops, by name, in the order given. A stop takes part while the player can
// reach it: a widget while it is shown and enabled and lies in view, a focus
// stop while one of its items is showing (a button, while a click reaches it).
// While a focus stop has the keyboard the surface is the focus widget; the
// keyboard tells which item has the focus (for a screen reader), and the stop
// moves on when its item is hidden. A ring marks that item, but only while the
// keyboard is in use: a press of the mouse hides it until the next key.
class KeyboardFocus final : public QObject {
    Q_OBJECT
public:
    explicit KeyboardFocus(Surface& surface);

    void AddStop(FocusStop stop);
    void SetChain(std::vector<QString> names);

    // Tab and Shift+Tab, from the focus widget or stop: false if no stop takes part.
    bool MoveAlongChain(bool forward);
    // Gives the keyboard to the named focus stop, if it takes part.
    bool FocusStopNamed(const QString& name);
    const FocusStop* FocusedStop() const;
    // The accessible item under the keyboard, if a focus stop has it.
    std::optional<std::size_t> FocusedItem() const;
    bool Focusable(std::size_t item) const;
    bool RingShown() const;

    // From the surface's own events.
    bool KeyPress(QKeyEvent& event);
    void FocusIn();
    void FocusOut();
    void KeyboardUsed();
    void MouseUsed();
    // Something was shown or hidden: the stop with the keyboard may have gone.
    void ControlsChanged();
    // Keeps a widget that lies out of view out of the chain.
    void ViewResized();
    void PaintRing(QPainter& painter) const;

signals:
    // Another item of the surface has the keyboard.
    void ItemFocused(std::size_t item);

private:
    std::optional<std::size_t> StopIndex(const QString& name) const;
    bool TakesPart(const FocusStop& stop) const;
    bool TakesPart(const QString& name) const;
    QWidget* Widget(const QString& name) const;
    // Where in the chain the keyboard is now, if it is in the chain.
    std::optional<std::size_t> ChainPosition() const;
    bool Focus(const QString& name, bool forward);
    void MoveWithin(FocusStop& stop, std::size_t to);
    void Settle();
    void ReportFocus();
    QPolygonF Ring() const;
    void RepaintRing();

    Surface& surface_;
    std::vector<FocusStop> stops_;
    std::vector<QString> chain_;
    std::optional<std::size_t> focused_;  // the stop with the keyboard while the surface has the focus
    std::optional<std::size_t> reported_; // the item last told to have the focus
    std::vector<std::pair<QPointer<QWidget>, int>> parked_; // out of view, with their focus policies
    bool keyboardUsed_ = false;
    bool settlePending_ = false;
    QRect ringArea_; // where the ring was last asked to be painted
};

} // namespace platform
