/*
 * Builds and tears down the game window for each test inside a temporary working directory, and
 * turns points into mouse clicks on it. The directory is entered before the window is made and
 * left after it is gone.
 */
#include "support/WindowFixture.h"

#include "platform/Surface.h"

#include <QTest>

WindowTest::WindowTest() : previousDir_(QDir::currentPath()) {
    QDir::setCurrent(workDir_.path());
    window_ = std::make_unique<TRoulette>(Services{scheduler, messages, clock});
    window_->show();
}

void WindowTest::Relaunch() {
    window_->close();
    window_.reset();
    messages.shown.clear();
    window_ = std::make_unique<TRoulette>(Services{scheduler, messages, clock});
    window_->show();
}

WindowTest::~WindowTest() {
    window_.reset();
    QDir::setCurrent(previousDir_);
}

void WindowTest::ClickAt(int x, int y) {
    platform::Surface& client = window_->Client();
    const QPoint point(x, y);
    QWidget* target = client.childAt(point);
    if (!target) {
        target = &client;
    }
    // The click takes the target's own coordinates: client point 30, 40 on a child at 10, 10
    // becomes 20, 30.
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&client, point));
}

QStringList WindowTest::MessageTexts() const {
    QStringList texts;
    for (const auto& shown : messages.shown) {
        texts.append(shown.text);
    }
    return texts;
}

GameScreenTest::GameScreenTest() {
    Window().Timer6.SetEnabled(false);
    Window().Timer7.SetEnabled(false);
    Window().ShowGameControls();
    Window().HideStartControls();
}
