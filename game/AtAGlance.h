#pragma once

#include "game/RoundRecord.h"
#include "game/rules/GameState.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

class TRoulette;

// What a sighted player takes in at a glance (the bank, the chips on the
// table, the history, what the last spin brought), each said on a key of its
// own, wherever the keyboard is on the game screen.

// The stakes on the table, each field with its stake and then their sum
// ("100 on Red, 50 on 17; 150 staked"), in the order the fields were first
// bet on this round; or that nothing is staked.
QString StakesSaid(const TGameState& state, std::span<const PlacedBet> placed);

// The numbers drawn last, the newest first, each with its colour.
QString RecentNumbersSaid(std::span<const std::int32_t> newestFirst);

// The last spin's number, what it won and the bank it left
// ("26 black: 300 won, Bank 1150").
QString ResultSaid(const std::optional<RoundResult>& result);

// The keys: each says its part through the announcer, on the game screen.
void SayBank(TRoulette& window);
void SayStakes(TRoulette& window);
void SayRecentNumbers(TRoulette& window);
void SayLastResult(TRoulette& window);
