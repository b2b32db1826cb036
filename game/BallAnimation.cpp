#include "app/Unit1.h"
#include "game/BallPosition.h"
#include "platform/GraphicControls.h"
#include "platform/motion/MotionPreference.h"

// The wheel picture flickers: Timer3 shows it and starts Timer2, which hides
// it again 100 ms later and stops itself. Where it may not flicker, the table's
// own wheel stays, on the same beat.
void TRoulette::Timer3Timer() {
    if (WheelFlickers())
        Kessel1->Show();
    Timer2.SetEnabled(true);
}

void TRoulette::Timer2Timer() {
    Kessel1->Hide();
    Timer2.SetEnabled(false);
}

// One ball step. Each move repaints only the ball's old and new rectangles;
// while motion is reduced most steps move nothing.
void TRoulette::Timer4Timer() {
    GameState.BallTicks = ball::NextTick(GameState.BallTicks);
    const double turn = ball::TurnAt(GameState.BallTicks, motion_->Reduced());
    if (turn == 0.0)
        return;
    GameState.BallAngle += turn;
    const ball::Place place =
        ball::PlaceAt(GameState.BallAngle, GameState.BallRadius,
                      {Kessel1->Width(), Kessel1->Height(), kugel->Width(), kugel->Height()});
    kugel->SetTop(place.top);
    kugel->SetLeft(place.left);
}
