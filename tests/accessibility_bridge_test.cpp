// The accessible side of the game with Qt's AT-SPI bridge at work, as a
// screen reader meets it: run by on-accessibility-bus.sh on a private X
// server and D-Bus session with the accessibility bus, on Qt's X platform
// with accessibility on. What the event filter passes on is read with
// QtTest's own event recorder, installed before the filter as a tool's
// handler would be; what the visibility reports rely on of the bridge is
// asked of the bridge itself, from outside, on the accessibility bus.

#include "platform/ChartPanel.h"
#include "platform/Fonts.h"
#include "platform/Memo.h"
#include "platform/accessibility/Accessibility.h"
#include "platform/accessibility/AccessibleEvents.h"
#include "platform/accessibility/AccessibleVisibility.h"
#include "platform/time/Scheduler.h"
#include "support/CaughtLog.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPushButton>
#include <QScrollBar>
#include <QTestAccessibility>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

bool AccessibilityOn() {
    return QTest::qWaitFor([] { return QAccessible::isActive(); }, 20'000);
}

// The events the recorder received for an object, of a type.
qsizetype Recorded(const QObject* object, QAccessible::Event type) {
    const auto events = QTestAccessibility::events();
    return std::ranges::count_if(events, [&](const QAccessibleEvent* event) {
        return event->object() == object && event->type() == type;
    });
}

// A handler a tool installs before the filter, doing `also` beside passing
// each event to the recorder; it is put back as it was at the end.
class HandlerBeforeTheFilter {
public:
    explicit HandlerBeforeTheFilter(std::function<void(QAccessibleEvent*)> also) {
        platform::RemoveAccessibleEventFilter();
        also_ = std::move(also);
        recorder_ = QAccessible::installUpdateHandler(&Handle);
        platform::InstallAccessibleEventFilter();
    }
    ~HandlerBeforeTheFilter() {
        platform::RemoveAccessibleEventFilter();
        QAccessible::installUpdateHandler(recorder_);
        platform::InstallAccessibleEventFilter();
        also_ = nullptr;
    }
    HandlerBeforeTheFilter(const HandlerBeforeTheFilter&) = delete;
    HandlerBeforeTheFilter& operator=(const HandlerBeforeTheFilter&) = delete;

    static QAccessible::UpdateHandler Self() { return &Handle; }

private:
    static void Handle(QAccessibleEvent* event) {
        recorder_(event);
        if (also_) {
            also_(event);
        }
    }
    static inline QAccessible::UpdateHandler recorder_ = nullptr;
    static inline std::function<void(QAccessibleEvent*)> also_;
};

class FilterTest : public ::testing::Test {
public:
    FilterTest() {
        memo.setGeometry(16, 8, 25, 233);
        hiddenBar.hide();
        window.show();
        QTestAccessibility::clearEvents();
    }

    void Raise(QAccessibleEvent&& event) { QAccessible::updateAccessibility(&event); }
    void Rename(QObject& object) {
        QAccessibleEvent renamed(&object, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }

    platform::VirtualScheduler scheduler;
    QWidget window;
    platform::Memo memo{
        &window, scheduler, "memo", {16, 8, 25, 233}, {{Qt::black, Qt::red, QFont()}, false, true}};
    QScrollBar hiddenBar{&window};
    QPushButton button{"Spin", &window};
};

TEST_F(FilterTest, PassesWhatItKeepsToTheHandlerBeforeItAndLeavesTheRestOut) {
    ASSERT_TRUE(AccessibilityOn());
    // Qt's own reports of the rows the game adds to a memo the keyboard is not
    // on (the memo tells of them itself, later), and a hidden widget's value.
    memo.Append("7");
    memo.Append("12");
    Raise(QAccessibleValueChangeEvent(&hiddenBar, 5));
    Rename(button);
    EXPECT_EQ(Recorded(&memo, QAccessible::TextInserted), 0);
    EXPECT_EQ(Recorded(&memo, QAccessible::TextCaretMoved), 0);
    EXPECT_EQ(Recorded(&hiddenBar, QAccessible::ValueChanged), 0);
    EXPECT_EQ(Recorded(&button, QAccessible::NameChanged), 1);
}

// A handler before the filter may raise events while it handles one, hand
// the event back to Qt, or step aside to let Qt deliver it: the events it
// raises pass the filter like any, and the filter stays in front.
struct HandlerCase {
    const char* what;
    std::function<void(FilterTest&, QAccessibleEvent*)> also;

    friend void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.what; }
};

class FilterBehindAHandler : public FilterTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(FilterBehindAHandler, StaysInFrontOfItAndFiltersWhatItRaises) {
    ASSERT_TRUE(AccessibilityOn());
    bool within = false;
    const HandlerBeforeTheFilter handler([&](QAccessibleEvent* event) {
        if (!std::exchange(within, true)) {
            GetParam().also(*this, event);
        }
        within = false;
    });
    Rename(button);
    Raise(QAccessibleValueChangeEvent(&hiddenBar, 7));
    EXPECT_EQ(Recorded(&button, QAccessible::NameChanged), 1);
    EXPECT_EQ(Recorded(&hiddenBar, QAccessible::ValueChanged), 0) << "the filter is no longer in front";
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, FilterBehindAHandler,
    ::testing::Values(HandlerCase{"one that raises more events",
                                  [](FilterTest& t, QAccessibleEvent* event) {
                                      if (event->type() == QAccessible::NameChanged) {
                                          t.Raise(QAccessibleValueChangeEvent(&t.hiddenBar, 6));
                                          t.Raise(QAccessibleEvent(&t.memo, QAccessible::DescriptionChanged));
                                          EXPECT_EQ(Recorded(&t.memo, QAccessible::DescriptionChanged), 1);
                                      }
                                  }},
                      HandlerCase{"one that hands the event back to Qt",
                                  [](FilterTest&, QAccessibleEvent* event) {
                                      QAccessible::updateAccessibility(event);
                                  }},
                      HandlerCase{"one that steps aside for Qt to deliver",
                                  [](FilterTest&, QAccessibleEvent* event) {
                                      QAccessible::installUpdateHandler(nullptr);
                                      QAccessible::updateAccessibility(event);
                                      QAccessible::installUpdateHandler(HandlerBeforeTheFilter::Self());
                                  }}),
    [](const auto& info) { return "Handler" + std::to_string(info.index); });

// The visibility reports send on the bridge's connection, at the bridge's
// path for the object: should Qt name either otherwise, the reports would
// reach no one, and only a screen reader would notice.
TEST(BridgeInternals, AreWhereTheVisibilityReportsExpectThem) {
    ASSERT_TRUE(AccessibilityOn());
    const QDBusConnection bridge = platform::BridgeConnection();
    ASSERT_TRUE(bridge.isConnected()) << "Qt's bridge has no connection of the name the reports use";

    const QDBusMessage address = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
    ASSERT_EQ(address.type(), QDBusMessage::ReplyMessage) << address.errorMessage().toStdString();
    const QDBusConnection outside =
        QDBusConnection::connectToBus(address.arguments().value(0).toString(), "outside");
    ASSERT_TRUE(outside.isConnected());

    QPushButton probe("Probe");
    probe.show();
    QDBusMessage ask = QDBusMessage::createMethodCall(
        bridge.baseService(), platform::BridgePath(QAccessible::queryAccessibleInterface(&probe)),
        "org.freedesktop.DBus.Properties", "Get");
    ask << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
    const QDBusMessage name = outside.call(ask, QDBus::BlockWithGui, 10'000);
    ASSERT_EQ(name.type(), QDBusMessage::ReplyMessage)
        << "the bridge knows no object at the path the reports use: " << name.errorMessage().toStdString();
    EXPECT_EQ(name.arguments().value(0).value<QDBusVariant>().variant().toString(), "Probe");
    QDBusConnection::disconnectFromBus("outside");

    // The reports check the same, and warn where they find otherwise.
    const CaughtLog log(QStringLiteral("roulette.*=true"));
    platform::ReportWidgetVisible(&probe, true);
    EXPECT_TRUE(CaughtLog::Lines().isEmpty()) << CaughtLog::Lines().join('\n').toStdString();
}

// The random numbers change a pie and add a row to a history column every
// 400 ms. Where the keyboard is, a screen reader is told of each change at
// once (by Qt, for a memo); elsewhere a memo at most once in two seconds and
// a pie once in four (the five pies together no more often than the three
// columns), the last change still told; a pie out of the window's view not at
// all, nor rows that show nothing. On the game's scheduler, so the seconds
// are virtual.
struct PacedCase {
    const char* what;
    bool memo;       // else a pie
    bool keyboardOn; // else on a button beside it
    int windowWidth; // the pie lies at x 736
    QString row;     // what each change adds to the memo
    std::vector<std::int64_t> told;
    QAccessible::Event Report() const {
        return memo ? QAccessible::TextInserted : QAccessible::DescriptionChanged;
    }
    friend void PrintTo(const PacedCase& c, std::ostream* out) { *out << c.what; }
};

class PacedReports : public ::testing::TestWithParam<PacedCase> {};

TEST_P(PacedReports, AControlTheKeyboardIsNotOnIsToldOfItsChangesPaced) {
    ASSERT_TRUE(AccessibilityOn());
    const PacedCase& c = GetParam();
    platform::VirtualScheduler scheduler;
    QWidget window;
    window.resize(c.windowWidth, 644);
    auto* elsewhere = new QPushButton("Spin", &window);
    QWidget* control = nullptr;
    std::function<void(int)> change;
    if (c.memo) {
        auto* memo = new platform::Memo(&window, scheduler, "memLines", {16, 8, 25, 233},
                                        {{Qt::black, Qt::red, QFont()}, false, true});
        control = memo;
        change = [memo, &c](int) { memo->Append(c.row); };
    } else {
        auto* panel = new platform::ChartPanel(&window, scheduler, "Chart1", {736, 0, 270, 128},
                                               QColor(0, 128, 64), "Colors");
        control = panel;
        change = [panel](int second) {
            panel->Series().Clear();
            panel->Series().Add(second + 1, "", Qt::red);
            panel->Series().Add(1, "", Qt::black);
        };
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // No window manager here to give the window the keyboard.
    QApplication::setActiveWindow(&window);
    (c.keyboardOn ? control : elsewhere)->setFocus();
    ASSERT_EQ(control->hasFocus(), c.keyboardOn);
    QApplication::processEvents();
    QTestAccessibility::clearEvents();

    // The times, on the scheduler's clock, at which reports came (Qt tells of
    // a row added to a memo with the keyboard on it in two reports).
    std::vector<std::int64_t> told;
    qsizetype reports = 0;
    const auto note = [&] {
        if (const qsizetype now = Recorded(control, c.Report()); now > std::exchange(reports, now)) {
            told.push_back(scheduler.Now());
        }
    };
    for (int second = 0; second < 14; ++second) {
        if (second < 10) {
            change(second);
            QApplication::processEvents();
            note();
        }
        scheduler.Advance(1000);
        note();
    }
    EXPECT_EQ(told, c.told);
}

// A change that waits for the pie's next report is told the moment the
// keyboard comes to the pie, before the screen reader hears of the focus.
TEST(PacedReportsTest, APieTellsItsWaitingChangeWhenTheKeyboardComes) {
    ASSERT_TRUE(AccessibilityOn());
    platform::VirtualScheduler scheduler;
    QWidget window;
    window.resize(1004, 644);
    auto* elsewhere = new QPushButton("Spin", &window);
    auto* panel = new platform::ChartPanel(&window, scheduler, "Chart1", {736, 0, 270, 128},
                                           QColor(0, 128, 64), "Colors");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    elsewhere->setFocus();
    const auto change = [&](int red) {
        panel->Series().Clear();
        panel->Series().Add(red, "", Qt::red);
        panel->Series().Add(1, "", Qt::black);
        QApplication::processEvents();
    };
    change(1);
    scheduler.Advance(1000);
    QTestAccessibility::clearEvents();
    change(2);
    ASSERT_EQ(Recorded(panel, QAccessible::DescriptionChanged), 0)
        << "the change waits for the interval's end";
    panel->setFocus();
    const auto events = QTestAccessibility::events();
    const auto told = std::ranges::find_if(events, [&](const QAccessibleEvent* event) {
        return event->object() == panel && event->type() == QAccessible::DescriptionChanged;
    });
    const auto focused = std::ranges::find_if(events, [&](const QAccessibleEvent* event) {
        return event->object() == panel && event->type() == QAccessible::Focus;
    });
    ASSERT_NE(told, events.end()) << "the waiting change was not told";
    EXPECT_TRUE(focused == events.end() || told < focused) << "told after the focus";
    scheduler.Advance(3000);
    EXPECT_EQ(Recorded(panel, QAccessible::DescriptionChanged), 1) << "told again at the interval's end";
}

const std::vector<std::int64_t> everySecond{0, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000};
const std::vector<std::int64_t> everyOther{0, 2000, 4000, 6000, 8000, 10000};
const std::vector<std::int64_t> everyFourth{0, 4000, 8000, 12000};

INSTANTIATE_TEST_SUITE_P(
    Accessibility, PacedReports,
    ::testing::Values(PacedCase{"a pie, the keyboard elsewhere", false, false, 1004, {}, everyFourth},
                      PacedCase{"a pie, the keyboard on it", false, true, 1004, {}, everySecond},
                      PacedCase{"a pie out of view", false, false, 725, {}, {}},
                      PacedCase{"a memo, the keyboard elsewhere", true, false, 1004, "7", everyOther},
                      PacedCase{"a memo, the keyboard on it", true, true, 1004, "7", everySecond},
                      PacedCase{"a memo given rows that show nothing", true, false, 1004, "", {}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

} // namespace

// QtTest's recorder first, then the game's accessible interfaces and its
// filter in front of the recorder, as a tool's handler would be found.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName("Roulette");
    QTestAccessibility::initialize();
    platform::InstallFontSubstitutes();
    platform::InstallAccessibleInterfaces();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
