#pragma once

class TRoulette;

// Whether a spin is under way: SPIN was clicked and its number has not
// fallen yet, whether the stop test runs or the ball runs on while it waits
// for SPIN again.
bool SpinUnderWay(const TRoulette& window);

// Lets the number fall now, as the stop test does when the ball comes to
// rest: stops the wheel and the ball, draws the number, settles the table and
// shows the chips again.
void EndSpin(TRoulette& window);
