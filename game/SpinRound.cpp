#include "game/SpinRound.h"

#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "game/RandomGenerator.h"
#include "game/SpokenNumber.h"
#include "game/rules/Saturating.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"

#include <utility>
#include <vector>

// SPIN: log what was staked since the last SPIN and (re)start the stop test.
// Bets may still be placed while the spin runs; they are settled by it.
void TRoulette::SpinItClick() {
    GameState.GameStarted = true;
    GameState.BallTicks = 0;
    Timer1.SetEnabled(true);
    // Parked where the history columns cover it: no result is marked while the ball runs.
    Marker->SetLeft(16);
    Marker->SetTop(16);
    lblMoney->SetCaption(QString::number(GameState.Bank));
    memStat->Append(QStringLiteral("__________________"));
    const QString staked = GameState.RoundStake != 0
                               //: The sum of the chips placed since the last SPIN: %1, in euros.
                               ? texts::BetLog::tr("Total: %1 Euro").arg(GameState.RoundStake)
                               : texts::BetLog::tr("No bet placed");
    memStat->Append(staked);
    memStat->Append(QStringLiteral("******************"));
    GameState.RoundStake = 0;
    // The wheel turns for some seconds before the number falls: the ear is
    // told the spin is under way, with what the log says of its stakes.
    announcer->Say(
        //: SPIN was pressed: %1 is the bet log's line for the stakes ("Total: 20 Euro" or "No bet
        //: placed").
        texts::Announcements::tr("%1, the ball is rolling").arg(staked));
}

// The once-a-second stop test. Only the last of the 501 draws (range 1200)
// counts; the others just move the generator on. The longer the ball has run
// since SPIN, the likelier the spin ends; at 1200 steps it always does.
void TRoulette::Timer1Timer() {
    std::int32_t bound = 0;
    for (std::int32_t range = 700; range <= 1200; ++range) {
        bound = RandomBelow(RandomSeed, range);
    }
    Timer2.SetEnabled(true);
    Timer3.SetEnabled(true);
    Timer4.SetEnabled(true);
    if (bound < GameState.BallTicks) {
        EndSpin(*this);
    }
}

bool SpinUnderWay(const TRoulette& window) {
    return window.Timer1.Enabled() || window.Timer4.Enabled();
}

// The bets the spin settles, and what its number brings them, are the last
// round's: the settlement clears them off the table.
void EndSpin(TRoulette& window) {
    window.Timer2.SetEnabled(false);
    window.Timer3.SetEnabled(false);
    window.Timer4.SetEnabled(false);
    window.Timer1.SetEnabled(false);
    std::vector<PlacedBet> bets = window.Rounds.ThisRound();
    const std::int32_t bankBefore = window.GameState.Bank;
    window.DrawNumber();
    window.SettleRound();
    const TGameState& state = window.GameState;
    const std::int32_t won = SaturatedAdd(state.Bank, -std::int64_t{bankBefore});
    window.Rounds.SpinSettled(std::move(bets), {state.DrawnNumber, won, state.Bank});
    for (platform::RadioButton* chip : window.ChipButtons()) {
        chip->show();
    }
    window.SayWithBank(DrawnNumberSaid(window.GameState.DrawnNumber));
}
