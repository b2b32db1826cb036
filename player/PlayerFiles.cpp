#include "player/PlayerFiles.h"

#include "app/Unit1.h"
#include "game/rules/Saturating.h"
#include "game/rules/Stakes.h"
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

// Whether the player file offers this name already; a file that cannot be
// read offers none, and is written (or refused) with the bank.
bool OffersName(const QString& name) {
    try {
        return ReadPlayerFile() == name;
    } catch (const platform::FileError&) {
        return false;
    }
}

} // namespace

std::optional<QString> ReadPlayerFile() {
    platform::TextReader text(platform::ReadTextFile(kPlayerFile));
    std::optional<QString> name;
    while (!text.AtEnd()) {
        std::array<QByteArray, kLinesPerGroup> group;
        for (QByteArray& line : group) {
            line = text.ReadLine();
            text.SkipLine();
        }
        name = QString::fromLocal8Bit(group.front());
    }
    return name;
}

// Both files are replaced whole, never truncated first, and the name goes
// first: where the bank then fails, the name is put back as it was.
void SavePlayer(const QString& name, std::int32_t bank) {
    const platform::FileContent bankFile{kBankFile, platform::TextLine(QByteArray::number(bank))};
    if (OffersName(name)) {
        platform::ReplaceTextFiles({&bankFile, 1});
        return;
    }
    const std::array files{platform::FileContent{kPlayerFile, platform::TextLine(name.toLocal8Bit())},
                           bankFile};
    platform::ReplaceTextFiles(files);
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
    // A file without a line leaves the name offered before.
    if (const std::optional<QString> name = player::ReadPlayerFile())
        Name1->SetCaption(*name);
}

// Saves the player at the table: the name with the bank, and in the bank the
// stakes that lie on the table unsettled, which are still the player's. The
// table stays as it is, so the round goes on.
void TRoulette::SaveBank() {
    const std::int32_t shown = player::CaptionInteger(lblMoney->Caption());
    const std::int32_t bank = SaturatedAdd(shown, StakesOnTable(GameState));
    GameState.LoadedBank = bank;
    player::SavePlayer(SeatedName, bank);
}
