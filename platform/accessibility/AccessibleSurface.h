#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <vector>

namespace platform {

class Announcer;
class Surface;

// The accessible object of a surface. Its children are the items of its
// graphic controls in stacking order, then its widgets (which lie above them)
// in creation order, then its announcers. An item's object is made the first
// time a client asks for it and lives as long as this one.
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

    mutable std::vector<QAccessible::Id> itemIds_; // 0 until a client asks
    std::vector<Seen> told_;
};

// Has the surface's accessible object tell its clients what changed.
void ReportAccessibleChanges(Surface& surface);

} // namespace platform
