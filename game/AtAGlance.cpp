#include "game/AtAGlance.h"

#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "game/Bets.h"
#include "game/SpokenNumber.h"
#include "game/rules/Stakes.h"
#include "platform/AccessibleItem.h"
#include "platform/GraphicControls.h"
#include "platform/Surface.h"
#include "platform/accessibility/Announcer.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

// A field's stake as the stakes key says it: a number by its digits, the
// other fields as the bet log names them.
QString StakeSaid(BetField field, std::int32_t stake) {
    if (field < ZeroField) {
        //: The stake on a number, said by the key that tells the stakes on the table: %1 is the stake
        //: in euros, %2 the number, in digits.
        return texts::Announcements::tr("%1 on %2").arg(stake).arg(int(field) + 1);
    }
    return BetLogLine(field, stake);
}

// The fields that hold a stake: those bet on this round in the order of
// their first bet, then any other in the table's order.
std::vector<BetField> StakedFields(const TGameState& state, std::span<const PlacedBet> placed) {
    std::vector<BetField> fields;
    const auto add = [&](BetField field) {
        if (state.Stakes.at(field) != 0 && std::ranges::find(fields, field) == fields.end()) {
            fields.push_back(field);
        }
    };
    for (const PlacedBet& bet : placed) {
        add(bet.field);
    }
    for (std::size_t field = 0; field < FieldCount; ++field) {
        add(BetField(field));
    }
    return fields;
}

// Only on the game screen is there a bank, a table and a history to tell of.
bool OnGameScreen(const TRoulette& window) {
    return window.lblMoney->Visible();
}

} // namespace

QString StakesSaid(const TGameState& state, std::span<const PlacedBet> placed) {
    QStringList stakes;
    for (const BetField field : StakedFields(state, placed)) {
        stakes.append(StakeSaid(field, state.Stakes.at(field)));
    }
    if (stakes.isEmpty()) {
        //: The key that tells the stakes on the table, when none lie there.
        return texts::Announcements::tr("Nothing staked");
    }
    //: The key that tells the stakes on the table: %1 is each field with its stake ("100 on Red, 50 on
    //: 17"), %2 their sum in euros.
    return texts::Announcements::tr("%1; %2 staked")
        .arg(stakes.join(QStringLiteral(", ")))
        .arg(StakesOnTable(state));
}

QString RecentNumbersSaid(std::span<const std::int32_t> newestFirst) {
    if (newestFirst.empty()) {
        //: The key that tells the numbers drawn last, before any was drawn.
        return texts::Announcements::tr("No number drawn yet");
    }
    QStringList numbers;
    for (const std::int32_t number : newestFirst) {
        numbers.append(DrawnNumberSaid(number));
    }
    //: The key that tells the numbers drawn last: %1 is up to five of them, the newest first, each with
    //: its colour ("26 black, zero, 7 red").
    return texts::Announcements::tr("Last numbers: %1").arg(numbers.join(QStringLiteral(", ")));
}

QString ResultSaid(const std::optional<RoundResult>& result) {
    if (!result) {
        //: The key that tells the last spin's result, before the player's first spin.
        return texts::Announcements::tr("No spin yet");
    }
    const QString number = DrawnNumberSaid(result->number);
    if (result->won == 0) {
        //: The key that tells the last spin's result, when it won nothing: %1 is the number drawn with
        //: its colour ("26 black"), %2 the bank it left, in euros.
        return texts::Announcements::tr("%1: nothing won, Bank %2").arg(number).arg(result->bank);
    }
    //: The key that tells the last spin's result: %1 is the number drawn with its colour ("26 black"),
    //: %2 what its settlement credited, %3 the bank it left, both in euros.
    return texts::Announcements::tr("%1: %2 won, Bank %3").arg(number).arg(result->won).arg(result->bank);
}

// The bank as its label is named ("Bank 1150").
void SayBank(TRoulette& window) {
    const platform::Surface& surface = window.Client();
    if (const auto item = OnGameScreen(window) ? surface.AccessibleItemOf(*window.lblMoney) : std::nullopt) {
        window.announcer->Say(platform::ItemName(surface.AccessibleItems().at(*item)));
    }
}

void SayStakes(TRoulette& window) {
    if (OnGameScreen(window)) {
        window.announcer->Say(StakesSaid(window.GameState, window.Rounds.ThisRound()));
    }
}

void SayRecentNumbers(TRoulette& window) {
    if (OnGameScreen(window)) {
        window.announcer->Say(RecentNumbersSaid(window.Rounds.RecentNumbers()));
    }
}

void SayLastResult(TRoulette& window) {
    if (OnGameScreen(window)) {
        window.announcer->Say(ResultSaid(window.Rounds.LastResult()));
    }
}
