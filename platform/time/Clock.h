#pragma once

namespace platform {

// The time of day in UTC, in milliseconds since midnight (0 to 86,399,999).
class Clock {
public:
    virtual ~Clock() = default;
    virtual int MillisecondsOfDayUtc() const = 0;
};

class SystemClock final : public Clock {
public:
    int MillisecondsOfDayUtc() const override;
};

// For tests: shows a set time, and moves on by a fixed step at every reading,
// so that a loop waiting for the clock to change can end.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int milliseconds = 0, int stepPerReading = 0)
        : now_(milliseconds), step_(stepPerReading) {}

    void Set(int milliseconds) { now_ = milliseconds; }
    int MillisecondsOfDayUtc() const override;
    int Readings() const { return readings_; }

private:
    mutable int now_;
    int step_;
    mutable int readings_ = 0;
};

} // namespace platform
