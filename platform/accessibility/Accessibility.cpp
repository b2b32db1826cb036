#include "platform/accessibility/Accessibility.h"

#include "platform/ChartPanel.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/Surface.h"
#include "platform/accessibility/AccessibleEvents.h"
#include "platform/accessibility/AccessibleMemo.h"
#include "platform/accessibility/AccessibleSurface.h"
#include "platform/accessibility/AccessibleWidgets.h"
#include "platform/accessibility/Announcer.h"

namespace platform {

namespace {

template <class Control> bool Is(const QString& className) {
    return className == QLatin1StringView(Control::staticMetaObject.className());
}

// Qt asks with the class name of the object, then of each base class in
// turn; the object is of the class named when it matches.
QAccessibleInterface* PlatformInterface(const QString& className, QObject* object) {
    if (Is<Surface>(className)) {
        return new AccessibleSurface(*static_cast<Surface*>(object));
    }
    if (Is<RadioButton>(className)) {
        return new AccessibleRadioButton(*static_cast<RadioButton*>(object));
    }
    if (Is<ChartPanel>(className)) {
        return new AccessibleChart(*static_cast<ChartPanel*>(object));
    }
    if (Is<Announcer>(className)) {
        return new AccessibleAnnouncer(*static_cast<Announcer*>(object));
    }
    if (Is<Memo>(className)) {
        return new AccessibleMemo(*static_cast<Memo*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(PlatformInterface);
    InstallAccessibleEventFilter();
}

} // namespace platform
