#include "player/PlayerFiles.h"

#include "app/Unit1.h"
#include "game/Saturating.h"
#include "game/Stakes.h"
#include "platform/EditBox.h"
#include "platform/Error.h"
#include "platform/GraphicControls.h"
#include "platform/RadioButton.h"
#include "platform/files/TextFile.h"

#include <array>
#include <optional>

namespace player {

namespace {

const QString kPlayerFile = QStringLiteral("index.txt");
const QString kBankFile = QStringLiteral("money.txt");

// The player file is read in groups of five lines; the first line of the last group is the name.
constexpr int kLinesPerGroup = 5;

// What the player is told of a number that is not one, in the words of the file layer.
QString InvalidNumericInput() {
    return platform::ErrorTexts::tr("Invalid numeric input");
}
QString NotAnInteger(const QString& text) {
    //: %1 is the text that should have been a whole number, as it was found.
    return platform::ErrorTexts::tr("'%1' is not a valid integer value").arg(text);
}

} // namespace

// Both files are replaced whole, never truncated first: a save that fails
// part-way must not cost the player the name or the bank saved before.
void WritePlayerFile(const QString& name) {
    platform::ReplaceTextFile(kPlayerFile, platform::TextLine(name.toLocal8Bit()));
}

std::int32_t ReadBankFile() {
    platform::TextReader text(platform::ReadTextFile(kBankFile));
    std::optional<std::int32_t> bank;
    while (!text.AtEnd()) {
        // Blanks after the last number read no number, and leave the bank as it was.
        if (const auto number = text.ReadInteger())
            bank = number;
        text.SkipLine();
    }
    if (!bank)
        throw platform::FileError(106, InvalidNumericInput());
    return *bank;
}

std::int32_t CaptionInteger(const QString& caption) {
    const auto number = platform::ParseInteger(caption.toLocal8Bit());
    if (!number)
        throw platform::ConversionError(NotAnInteger(caption));
    return *number;
}

} // namespace player

void TRoulette::LoadPlayerName() {
    // The offer is shown before the file is opened, so it stays when the file fails.
    lblNew->Hide();
    lblStart->Show();
    Name1->show();

    platform::TextReader text(platform::ReadTextFile(player::kPlayerFile));
    while (!text.AtEnd()) {
        std::array<QByteArray, player::kLinesPerGroup> group;
        for (QByteArray& line : group) {
            line = text.ReadLine();
            text.SkipLine();
        }
        Name1->SetCaption(QString::fromLocal8Bit(group.front()));
    }
}

// Saves the bank, and in it the stakes that lie on the table unsettled,
// which are still the player's. The table stays as it is, so the round goes on.
void TRoulette::SaveBank() {
    const std::int32_t shown = player::CaptionInteger(lblMoney->Caption());
    const std::int32_t bank = SaturatedAdd(shown, StakesOnTable(GameState));
    GameState.LoadedBank = bank;
    platform::ReplaceTextFile(player::kBankFile, platform::TextLine(QByteArray::number(bank)));
}
