#include "app/TextContexts.h"
#include "app/Unit1.h"
#include "game/ClearTable.h"
#include "game/SpinRound.h"
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/MessageBoxes.h"
#include "platform/RadioButton.h"
#include "platform/accessibility/Announcer.h"
#include "player/PlayerFiles.h"

namespace {

// New and Load end the automatic draws and mark the break in the history,
// whether or not they are refused.
void StopDrawsAndMarkHistory(TRoulette& window) {
    window.Timer6.SetEnabled(false);
    window.Timer7.SetEnabled(false);
    for (platform::Memo* column : {window.memLines, window.MemLines2, window.MemLines3})
        column->Append(QStringLiteral("**"));
}

// A new or loaded player sits down at an empty table with a bank of its own.
// The stakes left on the table were charged to the bank being replaced, so
// they go with it: nothing is refunded into the new bank, and they count in
// no SPIN's total. The bet log keeps its lines.
void SeatPlayer(TRoulette& window, std::int32_t bank) {
    ClearTable(window);
    window.GameState.RoundStake = 0;
    window.lblMoney->SetCaption(QString::number(bank));
    window.GameState.Bank = bank;
}

// Said when a new or loaded player's game screen comes up, as "Ann, Bank 1000".
void AnnouncePlayer(TRoulette& window) {
    window.announcer->SayAfterTheScreen(
        //: A player sits down at the table: %1 is the player's name, %2 the bank, in euros.
        texts::Announcements::tr("%1, Bank %2", "a player starts")
            .arg(window.SeatedName, window.lblMoney->Caption()));
}

} // namespace

void TRoulette::New1Click() {
    StopDrawsAndMarkHistory(*this);
    if (GameState.GameStarted) {
        Platform().messages.Inform(
            //: New, refused once a game has started. A box's text begins with "Info: " or "Error: ", in your
            //: language.
            texts::Messages::tr("Info: Please restart application first"));
        return;
    }
    Name1->hide();
    lblStart->Hide();
    lblNew->Show();
    PlayerName->show();
    // The first key typed replaces the prompt, or the name typed before.
    PlayerName->selectAll();
    PlayerName->setFocus();
}

void TRoulette::PlayerNameChange() {
    Name1->hide();
    lblStart->Hide();
    lblNew->SetCaption(texts::Form::tr("Start"));
}

// The new player's start. It does not mark the game started: until the first
// SPIN the player may still choose New or Load. Once the game is started, a
// name entry left over the game screen starts nobody. It writes nothing: the
// name is saved with the bank, by Save and Close, so until then Load still
// offers the player saved last, with their own bank.
void TRoulette::lblNewClick() {
    if (GameState.GameStarted)
        return;
    GameState.RedCount = 0;
    GameState.BlackCount = 0;
    ShowGameControls();
    HideStartControls();
    gambler->SetCaption(PlayerName->Text());
    SeatedName = PlayerName->Text();
    SeatPlayer(*this, 1000);
    AnnouncePlayer(*this);
}

void TRoulette::Load1Click() {
    StopDrawsAndMarkHistory(*this);
    PlayerName->hide();
    lblNew->Hide();
    if (GameState.GameStarted) {
        Platform().messages.Inform(
            //: Load, refused once a game has started.
            texts::Messages::tr("Error: Can not load file. Please restart program"));
        return;
    }
    LoadPlayerName();
    // The offered name takes the keyboard: Space or Return chooses it, Return again starts.
    Name1->setFocus();
}

void TRoulette::Name1Click() {
    lblNew->Hide();
    PlayerName->hide();
}

// The loaded player's start. The bank file is read before anything changes:
// a missing or damaged file leaves the load offer on screen and the game not
// started, so the player can mend the file and load again, or start a new
// player, without a game on an empty bank. The bank is taken only if the
// offered name was chosen. Without the name it starts only a player already
// started in this run (the money label shows a bank): a game with no bank
// would save 0 over the saved one. Once the game is started it starts nobody.
void TRoulette::lblStartClick() {
    if (GameState.GameStarted || (!Name1->Checked() && lblMoney->Caption().isEmpty()))
        return;
    GameState.LoadedBank = player::ReadBankFile();
    GameState.GameStarted = true;
    ShowGameControls();
    HideStartControls();
    // Without the name the player already at the table plays on, stakes, name and all.
    if (Name1->Checked()) {
        SeatedName = Name1->Caption();
        SeatPlayer(*this, GameState.LoadedBank);
    }
    AnnouncePlayer(*this);
}

void TRoulette::Player1Click() {
    if (!GameState.GameStarted) {
        //: Save before a game has started.
        Platform().messages.Inform(texts::Messages::tr("Error: Nothing to Save"));
        return;
    }
    SaveBank();
    Platform().messages.Inform(texts::Messages::tr("Saved"));
}

// The player asked to leave, so a spin under way is not waited for: its
// number falls at once and the table is settled, as at the end of any spin,
// and the bank it leaves is saved. A failed save keeps the window open; the
// close box still ends the program, without saving.
void TRoulette::Leave1Click() {
    if (GameState.GameStarted) {
        if (SpinUnderWay(*this))
            EndSpin(*this);
        SaveBank();
    } else
        Platform().messages.Inform(
            //: Close before a game has started: there is no bank to save, and the game closes. The English
            //: wording is the game's own.
            texts::Messages::tr("Info: Save file failed, Application Closed"));
    close();
}
