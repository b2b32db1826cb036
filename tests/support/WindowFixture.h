#pragma once

#include "app/Unit1.h"
#include "platform/MessageBoxes.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh game window per test: virtual time, recorded message boxes, a clock
// the test sets, and a temporary working directory for the game's files.
class WindowTest : public ::testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    TRoulette& Window() { return *window_; }
    // A left click at a client-area point, delivered as the mouse would: to the
    // windowed control that lies there, else to the client surface.
    void ClickAt(int x, int y);
    void Advance(std::int64_t ms) { scheduler.Advance(ms); }
    // The path of a file in the game's working directory.
    QString PathOf(const QString& fileName) const { return QDir(workDir_.path()).filePath(fileName); }
    // The texts of the message boxes shown so far.
    QStringList MessageTexts() const;
    // Ends the game by the window's close box and starts it again in the same
    // folder, as a player runs it again; the boxes shown are forgotten.
    void Relaunch();

    platform::VirtualScheduler scheduler;
    platform::RecordingMessageBoxes messages;
    platform::ManualClock clock{12 * 3600 * 1000};

private:
    QTemporaryDir workDir_;
    QString previousDir_;
    std::unique_ptr<TRoulette> window_;
};

// A window on the game screen with the start-up automatic draws stopped, so
// that only the test moves the table, the bank and the history.
class GameScreenTest : public WindowTest {
protected:
    GameScreenTest();
    TGameState& State() { return Window().GameState; }
};
