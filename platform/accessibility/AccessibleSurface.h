#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>
#include <cstddef>
#include <vector>

namespace platform {

class Announcer;
class Surface;

// The accessible object of a surface. Its children are the items of its
// graphic controls in stacking order, then its widgets (which lie above them)
// in creation order, then its announcers. An item's object is made the first
// time a client asks for it and lives as long as this one.
//
// It follows the surface's signals: what changed is told to the clients once
// the running handler is done, and only while one listens; the widgets' show
// and hide reach them in full (AccessibleVisibility.h), and so does the item
// the keyboard moves to.
class AccessibleSurface final : public QAccessibleWidget {
public:
    explicit AccessibleSurface(Surface& surface);
    ~AccessibleSurface() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Tells the clients which items were shown or hidden, enabled or not, or
    // changed their text or name since they were last told.
    void ReportChanges();

private:
    struct Seen {
        bool showing = false;
        bool enabled = false;
        QString text;
        QString name;
    };

    // The surface, while it is one: not while it is being taken down.
    Surface* TheSurface() const;
    int ItemCount() const;
    QAccessibleInterface* ItemInterface(int index) const;
    QList<Announcer*> Announcers() const;
    Seen SeenNow(int index) const;
    void KeepUpWithItems();
    void NoteChange();
    void ReportFocus(std::size_t item);

    mutable std::vector<QAccessible::Id> itemIds_; // 0 until a client asks
    std::vector<Seen> told_;
    bool changePending_ = false;
    // Holds the connections to the surface's signals and the queued report: they end with this object.
    QObject listener_;
};

} // namespace platform
