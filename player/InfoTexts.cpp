#include "app/Unit1.h"
#include "platform/Memo.h"

#include <array>

namespace {

// 10 points at 96 pixels per inch. The bet log keeps the larger font from then on.
constexpr int kInfoFontPixels = 13;

constexpr std::array kPayoffLines = {
    "One Number 35:1", "Column 2:1",   "Dozen 2:1",       "Red/Black 1:1",
    "Even/Odd 1:1",    "Low/High 1:1", "***************",
};

constexpr std::array kAboutLines = {
    "****************",
    "Roulette Game",
    "Beta Version",
    "Created by Halvorn",
    "****************",
    "Report Bugs to:",
    "roulette@example.org",
};

void ShowInBetLog(platform::Memo& log, const auto& lines) {
    log.show();
    log.SetFontPixelSize(kInfoFontPixels);
    for (const char* line : lines)
        log.Append(QString::fromLatin1(line));
}

} // namespace

// Payoffs: added after whatever the bet log holds.
void TRoulette::Roulette1Click() {
    ShowInBetLog(*memStat, kPayoffLines);
}

// About: replaces the bet log's lines.
void TRoulette::About1Click() {
    memStat->Clear();
    ShowInBetLog(*memStat, kAboutLines);
}
