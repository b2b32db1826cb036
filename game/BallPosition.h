#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

// Where one step of the ball puts it. The ball's top left corner runs on a
// circle of the given radius; the centre of that circle comes from the sizes
// of the wheel picture and of the ball (the top from the widths, the left from
// the heights), so the formula keeps working off the control sizes alone.
namespace ball {

// How far the angle turns per step: one full turn in 200 steps.
inline constexpr double AngleStep = std::numbers::pi / 100;

// While motion is reduced the ball does not glide: it moves on by one of the
// wheel's 37 pockets at every 50th step since SPIN, twice a second at the
// nominal 10 ms (never sooner, even when SPIN starts the count again), so that
// the player still sees it run. The steps go on counting all the same: the
// spin ends when it would have.
inline constexpr double PocketAngle = 2 * std::numbers::pi / 37;
inline constexpr std::int32_t StepsPerPocket = 50;

// How far the angle turns at the step numbered `ticks` since SPIN.
constexpr double TurnAt(std::int32_t ticks, bool motionReduced) {
    if (!motionReduced) {
        return AngleStep;
    }
    return ticks % StepsPerPocket == 0 ? PocketAngle : 0.0;
}

// The step count saturates instead of overflowing; the stop test has long
// ended any spin before it could matter.
constexpr std::int32_t NextTick(std::int32_t ticks) {
    return ticks < std::numeric_limits<std::int32_t>::max() ? ticks + 1 : ticks;
}

// Integer division truncates toward zero, as the formula asks: (11 - 780) / 2 is -384.
constexpr int CentreTop(int wheelWidth, int ballWidth) {
    return wheelWidth - (ballWidth + 160) / 2;
}
constexpr int CentreLeft(int wheelHeight, int ballHeight) {
    return wheelHeight - (ballHeight - 780) / 2;
}

struct Place {
    int top = 0;
    int left = 0;
    bool operator==(const Place&) const = default;
};

struct Sizes {
    int wheelWidth = 0;
    int wheelHeight = 0;
    int ballWidth = 0;
    int ballHeight = 0;
};

// Rounds to the nearest integer, ties to the even one (the default rounding mode).
inline Place PlaceAt(double angle, std::int32_t radius, const Sizes& sizes) {
    const double top = std::cos(angle) * radius + CentreTop(sizes.wheelWidth, sizes.ballWidth);
    const double left = std::sin(angle) * radius + CentreLeft(sizes.wheelHeight, sizes.ballHeight);
    return {static_cast<int>(std::nearbyint(top)), static_cast<int>(std::nearbyint(left))};
}

} // namespace ball
