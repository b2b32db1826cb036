#include "app/Colours.h"
#include "app/Unit1.h"
#include "platform/ChartPanel.h"

#include <QColor>
#include <array>

namespace {

// One slice per counter: its pie, its counter and its colour, in the order the
// slices are added.
struct SliceRow {
    platform::PieSeries* TRoulette::*series;
    std::int32_t TGameState::*counter;
    QRgb colour;
};

using namespace colours;

constexpr auto Slices = std::to_array<SliceRow>({
    {&TRoulette::Series1, &TGameState::RedCount, Red},
    {&TRoulette::Series1, &TGameState::BlackCount, Black},
    {&TRoulette::Series2, &TGameState::EvenCount, Red},
    {&TRoulette::Series2, &TGameState::OddCount, Lime},
    {&TRoulette::Series3, &TGameState::Column1Count, Red},
    {&TRoulette::Series3, &TGameState::Column2Count, Lime},
    {&TRoulette::Series3, &TGameState::Column3Count, Aqua},
    {&TRoulette::Series4, &TGameState::Dozen1Count, Red},
    {&TRoulette::Series4, &TGameState::Dozen2Count, Lime},
    {&TRoulette::Series4, &TGameState::Dozen3Count, Aqua},
    {&TRoulette::Series5, &TGameState::LowCount, Red},
    {&TRoulette::Series5, &TGameState::HighCount, Lime},
});

// Empties the five pies and fills them again from the counters. Only the
// series change here; a panel repaints later, and only if its slices differ
// from what it shows.
void RebuildPies(TRoulette& window) {
    for (platform::PieSeries* series :
         {window.Series1, window.Series2, window.Series3, window.Series4, window.Series5}) {
        series->Clear();
    }
    window.FillCharts();
}

} // namespace

void TRoulette::FillCharts() {
    for (const SliceRow& row : Slices) {
        (this->*row.series)->Add(static_cast<double>(GameState.*row.counter), QString(), QColor(row.colour));
    }
}

void TRoulette::Timer5Timer() {
    CheckOverdraft();
    RebuildPies(*this);
}

// Widens the window so that the pies come into view, and shows them as of now.
void TRoulette::Show1Click() {
    SetClientSize(1004, 644);
    RebuildPies(*this);
}

void TRoulette::Hide1Click() {
    SetClientSize(726, 644);
}
