#include "game/SpinRound.h"
#include "platform/EditBox.h"
#include "platform/GraphicControls.h"
#include "platform/Memo.h"
#include "platform/RadioButton.h"
#include "support/ClockReadings.h"
#include "support/FileConditions.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The player's side of the window: menu commands, clicks on the start
// controls, typing a name; and the files and screens the player ends up with.
class PlayerTest : public WindowTest {
protected:
    void Menu(QAction* item) { item->trigger(); }
    void Click(const platform::GraphicControl* control) { ClickAt(control->Left() + 4, control->Top() + 4); }
    void Click(const QWidget* control) { ClickAt(control->x() + 6, control->y() + control->height() / 2); }
    void TypeName(const QString& name) {
        Window().PlayerName->selectAll();
        QTest::keyClick(Window().PlayerName, Qt::Key_Backspace);
        // Key by key with the character as its text, so letters beyond ASCII type as well.
        for (const QChar c : name)
            QTest::sendKeyEvent(QTest::Click, Window().PlayerName, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }
    void Spin() { Click(Window().SpinIt); }

    void StartNewPlayer(const std::optional<QString>& name) {
        Menu(Window().New1);
        if (name)
            TypeName(*name);
        Click(Window().lblNew);
    }
    void StartLoadedPlayer(bool chooseName) {
        Menu(Window().Load1);
        if (chooseName)
            Click(Window().Name1);
        Click(Window().lblStart);
    }

    void Put(const QString& name, const QByteArray& bytes) {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Get(const QString& name) const {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    bool Exists(const QString& name) const { return QFileInfo::exists(PathOf(name)); }
    // The bytes of a file, or what stands in its place.
    QByteArray Found(const QString& name) const {
        const QFileInfo info(PathOf(name));
        if (info.isDir())
            return "<folder>";
        struct stat status {};
        if (::lstat(PathOf(name).toLocal8Bit().constData(), &status) == 0 && S_ISFIFO(status.st_mode))
            return "<fifo>";
        return Get(name);
    }

    QStringList Errors() const {
        QStringList texts;
        for (const auto& shown : messages.shown)
            if (shown.error)
                texts.append(shown.text);
        return texts;
    }
    QStringList Infos() const {
        QStringList texts;
        for (const auto& shown : messages.shown)
            if (!shown.error)
                texts.append(shown.text);
        return texts;
    }

    bool OnGameScreen() {
        TRoulette& w = Window();
        return w.SpinIt->Visible() && w.lblMoney->Visible() && w.gambler->Visible() && w.bet5->isVisible() &&
               !w.BGround->Visible();
    }
    bool NameEntryShown() {
        TRoulette& w = Window();
        return w.PlayerName->Visible() && w.lblNew->Visible() && !w.Name1->Visible() &&
               !w.lblStart->Visible();
    }
    bool LoadOfferShown() {
        TRoulette& w = Window();
        return w.Name1->Visible() && w.lblStart->Visible() && !w.PlayerName->Visible() &&
               !w.lblNew->Visible();
    }
    bool StartControlsHidden() {
        TRoulette& w = Window();
        return !w.Name1->Visible() && !w.lblStart->Visible() && !w.PlayerName->Visible() &&
               !w.lblNew->Visible();
    }
    QStringList HistoryColumn(platform::Memo* column) { return column->Lines(); }
};

// ---- the new player's start ----

struct NewPlayerCase {
    const char* what;
    std::optional<QString> typed; // nothing: the player types nothing
    QByteArray playerFile;
};

class NewPlayer : public PlayerTest, public testing::WithParamInterface<NewPlayerCase> {};

// The start writes nothing; the name is saved with the bank.
TEST_P(NewPlayer, StartsWith1000AndIsSavedWithTheBank) {
    StartNewPlayer(GetParam().typed);

    EXPECT_FALSE(Exists("index.txt")) << GetParam().what;
    EXPECT_FALSE(Exists("money.txt"));
    EXPECT_TRUE(OnGameScreen());
    EXPECT_TRUE(StartControlsHidden());
    EXPECT_EQ(Window().gambler->Caption(), Window().PlayerName->Text());
    EXPECT_EQ(Window().lblMoney->Caption(), "1000");
    EXPECT_EQ(Window().GameState.Bank, 1000);
    EXPECT_FALSE(Window().GameState.GameStarted);
    EXPECT_TRUE(messages.shown.empty());

    Spin();
    Menu(Window().Player1);
    EXPECT_EQ(Infos(), QStringList{"Saved"});
    EXPECT_EQ(Get("index.txt"), GetParam().playerFile) << GetParam().what;
    EXPECT_EQ(Get("money.txt"), "1000\r\n");
}

INSTANTIATE_TEST_SUITE_P(PlayerFile, NewPlayer,
                         testing::Values(NewPlayerCase{"Ann gives five bytes", QString("Ann"), "Ann\r\n"},
                                         NewPlayerCase{"an empty name gives two bytes", QString(""), "\r\n"},
                                         NewPlayerCase{"no typing keeps the box's text", std::nullopt,
                                                       "Enter Name...\r\n"},
                                         NewPlayerCase{"blanks are kept", QString(" Bo b "), " Bo b \r\n"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerTest, TypingANameShowsTheNameEntryAndMendsTheStartCaption) {
    Menu(Window().New1);
    EXPECT_TRUE(NameEntryShown());
    EXPECT_EQ(Window().lblNew->Caption(), "Start   ");
    QTest::keyClicks(Window().PlayerName, "A");
    EXPECT_EQ(Window().lblNew->Caption(), "Start");
    EXPECT_TRUE(NameEntryShown());
}

TEST_F(PlayerTest, NewPlayerStartResetsOnlyTheRedAndBlackCounters) {
    TGameState& state = Window().GameState;
    state.RedCount = 3;
    state.BlackCount = 4;
    state.EvenCount = 5;
    state.OddCount = 6;
    state.Column2Count = 7;
    state.Dozen3Count = 8;
    state.LowCount = 9;
    state.HighCount = 10;
    StartNewPlayer(QString("Ann"));
    EXPECT_EQ(state.RedCount, 0);
    EXPECT_EQ(state.BlackCount, 0);
    EXPECT_EQ(state.EvenCount, 5);
    EXPECT_EQ(state.OddCount, 6);
    EXPECT_EQ(state.Column2Count, 7);
    EXPECT_EQ(state.Dozen3Count, 8);
    EXPECT_EQ(state.LowCount, 9);
    EXPECT_EQ(state.HighCount, 10);
}

// ---- the load offer ----

struct OfferCase {
    const char* what;
    QByteArray playerFile;
    QString offered;
};

class Offer : public PlayerTest, public testing::WithParamInterface<OfferCase> {};

TEST_P(Offer, IsTheFirstLineOfTheLastGroupOfFive) {
    Put("index.txt", GetParam().playerFile);
    Menu(Window().Load1);
    EXPECT_EQ(Window().Name1->Caption(), GetParam().offered) << GetParam().what;
    EXPECT_TRUE(LoadOfferShown());
    EXPECT_FALSE(Window().Name1->Checked());
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    PlayerFile, Offer,
    testing::Values(OfferCase{"one line without an end", "Ann", "Ann"},
                    OfferCase{"one line", "Ann\r\n", "Ann"},
                    OfferCase{"five lines", "A1\r\nA2\r\nA3\r\nA4\r\nA5\r\n", "A1"},
                    OfferCase{"six lines", "A1\r\nA2\r\nA3\r\nA4\r\nA5\r\nA6\r\n", "A6"},
                    OfferCase{"eleven lines", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11", "11"},
                    OfferCase{"LF-only lines are one name", "Ann\nBob\n", "Ann\nBob\n"},
                    OfferCase{"a lone CR ends the name", "Ann\rBob", "Ann"},
                    OfferCase{"an empty name", "\r\n", ""}, OfferCase{"an empty file", "", ""}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerTest, AnEmptyPlayerFileKeepsTheNameOfferedBefore) {
    Put("index.txt", "Bob\r\n");
    Menu(Window().Load1);
    Put("index.txt", "");
    Menu(Window().Load1);
    EXPECT_EQ(Window().Name1->Caption(), "Bob");
}

TEST_F(PlayerTest, TheTypedNameComesBackOnLoadOnceSaved) {
    const QString name = QString::fromUtf8("Zo\xC3\xAB");
    StartNewPlayer(name);
    Spin();
    Menu(Window().Player1);
    Relaunch();
    Menu(Window().Load1);
    EXPECT_EQ(Window().Name1->Caption(), name);
}

// A name pasted or set with line breaks is saved as the one line the box
// shows, and Load offers all of it.
TEST_F(PlayerTest, ANameWithLineBreaksIsSavedAndOfferedWhole) {
    Menu(Window().New1);
    Window().PlayerName->setText("Ann\r\nLee\nKim");
    Click(Window().lblNew);
    Spin();
    Menu(Window().Player1);
    EXPECT_EQ(Get("index.txt"), "Ann Lee Kim\r\n");
    EXPECT_EQ(Window().gambler->Caption(), "Ann Lee Kim");
    Relaunch();
    Menu(Window().Load1);
    EXPECT_EQ(Window().Name1->Caption(), "Ann Lee Kim");
}

TEST_F(PlayerTest, AMissingPlayerFileLeavesAnEmptyOfferAndLoadCanBeTriedAgain) {
    Menu(Window().Load1);
    EXPECT_EQ(Errors(), QStringList{"File not found."});
    EXPECT_TRUE(LoadOfferShown());
    EXPECT_EQ(Window().Name1->Caption(), "");
    EXPECT_FALSE(Window().GameState.GameStarted);

    Put("index.txt", "Ann\r\n");
    Menu(Window().Load1);
    EXPECT_EQ(Window().Name1->Caption(), "Ann");
    EXPECT_EQ(Errors().size(), 1);
}

TEST_F(PlayerTest, ChoosingTheNameHidesTheNameEntry) {
    Put("index.txt", "Ann\r\n");
    Menu(Window().New1);
    Menu(Window().Load1);
    Click(Window().Name1);
    EXPECT_TRUE(Window().Name1->Checked());
    EXPECT_TRUE(LoadOfferShown());
}

// ---- the loaded player's start ----

struct BankCase {
    const char* what;
    QByteArray bankFile;
    std::int32_t bank;
};

class LoadedBank : public PlayerTest, public testing::WithParamInterface<BankCase> {};

TEST_P(LoadedBank, IsTheFirstNumberOfTheLastLine) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", GetParam().bankFile);
    StartLoadedPlayer(true);

    EXPECT_TRUE(messages.shown.empty()) << GetParam().what;
    EXPECT_EQ(Window().GameState.Bank, GetParam().bank) << GetParam().what;
    EXPECT_EQ(Window().lblMoney->Caption(), QString::number(GetParam().bank));
    EXPECT_TRUE(Window().GameState.GameStarted);
    EXPECT_TRUE(OnGameScreen());
    EXPECT_TRUE(StartControlsHidden());
    EXPECT_EQ(Window().gambler->Caption(), "Player1");
}

INSTANTIATE_TEST_SUITE_P(
    BankFile, LoadedBank,
    testing::Values(BankCase{"250 without an end", "250", 250}, BankCase{"two lines", "100\r\n200\r\n", 200},
                    BankCase{"two on one line", "100 200\r\n", 100},
                    BankCase{"a trailing blank line", "1000\r\n\r\n", 1000},
                    BankCase{"trailing blanks", "1000\r\n  \t \r\n ", 1000},
                    BankCase{"empty lines after the number", "1500\r\n\r\n\r\n", 1500},
                    BankCase{"a NUL after the number", QByteArray("1500\r\n\0", 7), 1500},
                    BankCase{"the lowest value", "-2147483648\r\n", INT32_MIN}, BankCase{"$FF", "$FF", 255},
                    BankCase{"0x10", "0x10\r\n", 16},
                    BankCase{"37 characters, zeros first", "0000000000000000000000000000000001500\r\n", 1500},
                    BankCase{"a word after the number", "1500 abc\r\n", 1500},
                    BankCase{"LF-only line ends are one line", "100\n200\n", 100},
                    BankCase{"Ctrl-Z ends the text",
                             "300\r\n\x1A"
                             "400\r\n",
                             300}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct BankErrorCase {
    const char* what;
    std::optional<QByteArray> bankFile; // nothing: no bank file
    QString error;
};

class BankError : public PlayerTest, public testing::WithParamInterface<BankErrorCase> {};

// A bank file that cannot be read starts nothing: after the error box the
// load offer stays as it was and the game is not started, so nothing can be
// bet or spun on an empty bank, and Save has nothing to save.
TEST_P(BankError, LeavesTheLoadOfferAndTheGameNotStarted) {
    Put("index.txt", "Ann\r\n");
    if (GetParam().bankFile)
        Put("money.txt", *GetParam().bankFile);
    StartLoadedPlayer(true);

    EXPECT_EQ(Errors(), QStringList{GetParam().error}) << GetParam().what;
    EXPECT_FALSE(Window().GameState.GameStarted);
    EXPECT_TRUE(LoadOfferShown());
    EXPECT_FALSE(OnGameScreen());
    EXPECT_EQ(Window().GameState.Bank, 0);
    EXPECT_EQ(Window().GameState.LoadedBank, 0) << "no number of a failed read is kept";
    EXPECT_EQ(Window().lblMoney->Caption(), "");
    Menu(Window().Player1);
    EXPECT_EQ(Infos(), QStringList{"Error: Nothing to Save"});
}

INSTANTIATE_TEST_SUITE_P(
    BankFile, BankError,
    testing::Values(BankErrorCase{"no file", std::nullopt, "File not found."},
                    BankErrorCase{"12abc", QByteArray("12abc\r\n"), "Invalid numeric input."},
                    BankErrorCase{"above the range", QByteArray("2147483648\r\n"), "Invalid numeric input."},
                    BankErrorCase{"a bad second line", QByteArray("100\r\nabc\r\n"),
                                  "Invalid numeric input."},
                    BankErrorCase{"an empty file", QByteArray(""), "Invalid numeric input."},
                    BankErrorCase{"blanks only", QByteArray(" \t\r\n  \r\n"), "Invalid numeric input."},
                    BankErrorCase{"a NUL", QByteArray("\0", 1), "Invalid numeric input."},
                    BankErrorCase{"nothing before Ctrl-Z",
                                  QByteArray("\x1A"
                                             "1000\r\n"),
                                  "Invalid numeric input."}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerTest, AFolderInPlaceOfTheBankFileIsAccessDenied) {
    Put("index.txt", "Ann\r\n");
    ASSERT_TRUE(QDir().mkdir(PathOf("money.txt")));
    StartLoadedPlayer(true);
    EXPECT_EQ(Errors(), QStringList{"File access denied."});
    EXPECT_FALSE(Window().GameState.GameStarted);
}

// A FIFO in either file's place is refused at once, as a folder is: the
// window never waits for a writer that will not come.
class FifoOnLoad : public PlayerTest, public testing::WithParamInterface<const char*> {};

TEST_P(FifoOnLoad, IsRefusedAtOnce) {
    const QString file = GetParam();
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "700\r\n");
    ASSERT_TRUE(QFile::remove(PathOf(file)));
    FifoInPlace fifo(PathOf(file).toStdString());
    ASSERT_TRUE(fifo.Made());
    StartLoadedPlayer(true);
    EXPECT_FALSE(fifo.Blocked()) << "the read waited for a writer";
    EXPECT_EQ(Errors(), QStringList{"File access denied."});
    if (file == "money.txt") {
        EXPECT_FALSE(Window().GameState.GameStarted);
        EXPECT_TRUE(LoadOfferShown());
    } else {
        EXPECT_EQ(Window().Name1->Caption(), "") << "no name offered";
    }
}

INSTANTIATE_TEST_SUITE_P(PlayerFiles, FifoOnLoad, testing::Values("index.txt", "money.txt"),
                         [](const auto& info) { return info.index == 0 ? "PlayerFile" : "BankFile"; });

// After a failed load the player goes on without quitting: a new player
// starts with 1000, or Load works once the bank file is mended.
TEST_F(PlayerTest, AfterAFailedLoadNewStartsAPlayerWith1000) {
    Put("index.txt", "Ann\r\n");
    StartLoadedPlayer(true);
    ASSERT_EQ(Errors(), QStringList{"File not found."});
    StartNewPlayer(QString("Bob"));
    EXPECT_EQ(Infos(), QStringList{});
    EXPECT_TRUE(OnGameScreen());
    EXPECT_TRUE(StartControlsHidden());
    EXPECT_EQ(Window().GameState.Bank, 1000);
    EXPECT_EQ(Window().lblMoney->Caption(), "1000");
    EXPECT_EQ(Get("index.txt"), "Ann\r\n") << "the start writes nothing";
}

TEST_F(PlayerTest, AfterAFailedLoadLoadWorksOnceTheBankFileIsThere) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "12abc\r\n");
    StartLoadedPlayer(true);
    ASSERT_EQ(Errors(), QStringList{"Invalid numeric input."});
    Put("money.txt", "700\r\n");
    StartLoadedPlayer(true);
    EXPECT_EQ(Errors(), QStringList{"Invalid numeric input."}) << "no second error";
    EXPECT_TRUE(Window().GameState.GameStarted);
    EXPECT_TRUE(OnGameScreen());
    EXPECT_EQ(Window().GameState.Bank, 700);
    EXPECT_EQ(Window().lblMoney->Caption(), "700");
}

// Before any player was started in the run, Start without the offered name
// would start a game with no bank; it does nothing until the name is chosen.
TEST_F(PlayerTest, StartWithoutTheNameBeforeAnyPlayerDoesNothing) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "700\r\n");
    StartLoadedPlayer(false);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(LoadOfferShown());
    EXPECT_FALSE(OnGameScreen());
    EXPECT_FALSE(Window().GameState.GameStarted);
    EXPECT_EQ(Window().GameState.LoadedBank, 0) << "the bank file is not read";

    Click(Window().Name1);
    Click(Window().lblStart);
    EXPECT_TRUE(OnGameScreen());
    EXPECT_EQ(Window().lblMoney->Caption(), "700");
    EXPECT_EQ(Window().GameState.Bank, 700);
}

// A new player started in the run keeps the 1000 when Start is clicked
// without the offered name; the bank file is still read, and must exist.
struct KeptBankCase {
    const char* what;
    std::optional<QByteArray> bankFile;
    QStringList errors;
    std::int32_t loadedBank;
    bool started; // a failed read starts nothing and leaves the offer
};

class StartWithoutTheName : public PlayerTest, public testing::WithParamInterface<KeptBankCase> {};

TEST_P(StartWithoutTheName, KeepsTheNewPlayersBank) {
    Put("index.txt", "Bob\r\n");
    if (GetParam().bankFile)
        Put("money.txt", *GetParam().bankFile);
    StartNewPlayer(QString("Ann"));
    StartLoadedPlayer(false);
    EXPECT_EQ(Errors(), GetParam().errors) << GetParam().what;
    EXPECT_TRUE(OnGameScreen());
    EXPECT_EQ(LoadOfferShown(), !GetParam().started);
    EXPECT_EQ(Window().GameState.GameStarted, GetParam().started);
    EXPECT_EQ(Window().lblMoney->Caption(), "1000");
    EXPECT_EQ(Window().GameState.Bank, 1000);
    EXPECT_EQ(Window().GameState.LoadedBank, GetParam().loadedBank);
}

INSTANTIATE_TEST_SUITE_P(BankFile, StartWithoutTheName,
                         testing::Values(KeptBankCase{"a bank file", QByteArray("700\r\n"), {}, 700, true},
                                         KeptBankCase{
                                             "no bank file", std::nullopt, {"File not found."}, 0, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Load over a new player offers the player saved last, whose bank replaces
// the 1000; the label keeps the new player's name.
TEST_F(PlayerTest, LoadedBankReplacesTheNewPlayersThousand) {
    Put("index.txt", "Bob\r\n");
    Put("money.txt", "2500\r\n");
    StartNewPlayer(QString("Ann"));
    Menu(Window().Load1);
    EXPECT_TRUE(LoadOfferShown());
    EXPECT_TRUE(OnGameScreen()); // the offer lies over the game screen
    EXPECT_EQ(Window().Name1->Caption(), "Bob");
    Click(Window().Name1);
    Click(Window().lblStart);
    EXPECT_EQ(Window().lblMoney->Caption(), "2500");
    EXPECT_EQ(Window().GameState.Bank, 2500);
    EXPECT_EQ(Window().gambler->Caption(), "Ann");
}

// ---- a new or loaded player at a table with stakes on it ----

// Ann stakes her whole 1000 on red, two chips of 500, then a player takes
// the seat before any SPIN: a new one, or the saved one loaded by name. The
// stakes went with Ann's bank: the player starts on an empty table with a
// bank of its own, and a red number pays nothing. Load without the name is
// Ann playing on, so her stakes stay.
struct SeatCase {
    const char* what;
    bool load;
    bool chooseName;
    std::int32_t bank;         // after the start
    bool stakesStay;           // Ann's 1000 still on red
    std::int32_t bankAfterRed; // after a red number is drawn and settled

    friend void PrintTo(const SeatCase& c, std::ostream* os) { *os << c.what; }
};

class Seat : public PlayerTest, public testing::WithParamInterface<SeatCase> {};

TEST_P(Seat, TakesTheStakesOffTheTableWithTheBankTheyCameFrom) {
    const SeatCase& c = GetParam();
    Put("index.txt", "Bob\r\n");
    Put("money.txt", "1000\r\n");
    StartNewPlayer(QString("Ann"));
    Click(Window().bet500);
    Click(Window().red);
    Click(Window().red);
    ASSERT_EQ(Window().GameState.Bank, 0);
    const QStringList log = Window().memStat->Lines();

    if (c.load)
        StartLoadedPlayer(c.chooseName);
    else
        StartNewPlayer(QString("Bob"));
    EXPECT_TRUE(messages.shown.empty()) << c.what;
    EXPECT_EQ(Window().GameState.Bank, c.bank) << c.what;
    EXPECT_EQ(Window().lblMoney->Caption(), QString::number(c.bank));
    EXPECT_EQ(Window().GameState.Stakes.at(RedField), c.stakesStay ? 1000 : 0);
    EXPECT_EQ(Window().BetMarker(44)->Visible(), c.stakesStay) << "the marker on red";
    EXPECT_EQ(Window().memStat->Lines(), log) << "the log keeps its lines";

    Spin();
    EXPECT_EQ(Window().memStat->Lines().value(Window().memStat->LineCount() - 2),
              QString(c.stakesStay ? "Total: 1000 Euro" : "No bet placed"));
    clock.Set(ClockReadingDrawing(1));
    Window().DrawNumber();
    Window().SettleRound();
    EXPECT_EQ(Window().GameState.Bank, c.bankAfterRed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(PlayerFlow, Seat,
                         testing::Values(SeatCase{"New", false, false, 1000, false, 1000},
                                         SeatCase{"Load by name", true, true, 1000, false, 1000},
                                         SeatCase{"Load without the name", true, false, 0, true, 2000}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Eve starts as a new player over Bob's saved 5000 and leaves by the close
// box, without saving, after a bet and a SPIN or before: nothing is written,
// and the next run offers Bob with his own bank.
class LeftWithoutSaving : public PlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(LeftWithoutSaving, LoadStillOffersThePlayerSavedLast) {
    Put("index.txt", "Bob\r\n");
    Put("money.txt", "5000\r\n");
    StartNewPlayer(QString("Eve"));
    if (GetParam()) {
        Click(Window().bet10);
        Click(Window().red);
        Spin();
    }
    Relaunch();
    EXPECT_EQ(Get("index.txt"), "Bob\r\n");
    EXPECT_EQ(Get("money.txt"), "5000\r\n");

    StartLoadedPlayer(true);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Window().Name1->Caption(), "Bob");
    EXPECT_EQ(Window().GameState.Bank, 5000);
    EXPECT_EQ(Window().gambler->Caption(), "Player1");
}

INSTANTIATE_TEST_SUITE_P(PlayerFlow, LeftWithoutSaving, testing::Values(false, true), [](const auto& info) {
    return info.param ? "AfterABetAndASpin" : "RightAfterTheStart";
});

// Every automatic draw checks the no-chip button of the same radio group, so
// Start then needs the name clicked again.
TEST_F(PlayerTest, AnAutomaticDrawUnchecksTheChosenNameSoStartWaitsForItAgain) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "700\r\n");
    Menu(Window().Load1);
    Click(Window().Name1);
    Menu(Window().Create1);
    Advance(400);
    EXPECT_FALSE(Window().Name1->Checked());
    Click(Window().lblStart);
    EXPECT_FALSE(Window().GameState.GameStarted);
    EXPECT_TRUE(LoadOfferShown());

    Click(Window().Name1);
    Click(Window().lblStart);
    EXPECT_EQ(Window().GameState.Bank, 700);
    EXPECT_EQ(Window().lblMoney->Caption(), "700");
}

TEST_F(PlayerTest, LoadThenNewThenStartSavesTheNewName) {
    Put("index.txt", "Bob\r\n");
    Menu(Window().Load1);
    Menu(Window().New1);
    EXPECT_TRUE(NameEntryShown());
    TypeName("Ann");
    Click(Window().lblNew);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Window().GameState.Bank, 1000);
    Spin();
    Menu(Window().Player1);
    EXPECT_EQ(Get("index.txt"), "Ann\r\n");
}

// ---- refusals once a game has started ----

TEST_F(PlayerTest, NewAfterASpinIsRefusedButStillStopsTheDrawsAndMarksTheHistory) {
    StartNewPlayer(QString("Ann"));
    Spin();
    ASSERT_TRUE(Window().GameState.GameStarted);
    Window().Timer6.SetEnabled(true);
    Window().Timer7.SetEnabled(true);

    Menu(Window().New1);
    EXPECT_EQ(Infos(), QStringList{"Info: Please restart application first"});
    EXPECT_TRUE(StartControlsHidden());
    EXPECT_TRUE(OnGameScreen());
    EXPECT_FALSE(Window().Timer6.Enabled());
    EXPECT_FALSE(Window().Timer7.Enabled());
    for (platform::Memo* column : {Window().memLines, Window().MemLines2, Window().MemLines3})
        EXPECT_EQ(column->Lines().value(column->LineCount() - 1), "**") << column->objectName().toStdString();
}

TEST_F(PlayerTest, LoadAfterAStartIsRefusedButStillStopsTheDrawsAndMarksTheHistory) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "300\r\n");
    StartLoadedPlayer(true);
    Window().Timer6.SetEnabled(true);
    Window().Timer7.SetEnabled(true);
    const int rows = Window().memLines->LineCount();

    Menu(Window().Load1);
    EXPECT_EQ(Infos(), QStringList{"Error: Can not load file. Please restart program"});
    EXPECT_TRUE(StartControlsHidden());
    EXPECT_FALSE(Window().Timer6.Enabled());
    EXPECT_FALSE(Window().Timer7.Enabled());
    EXPECT_EQ(Window().memLines->LineCount(), rows + 1);
    for (platform::Memo* column : {Window().memLines, Window().MemLines2, Window().MemLines3})
        EXPECT_EQ(column->Lines().value(column->LineCount() - 1), "**");
}

// The name entry can lie over a started game: New before the first SPIN, then SPIN.
TEST_F(PlayerTest, RefusedLoadStillHidesTheNameEntryButRefusedNewChangesNoScreen) {
    StartNewPlayer(QString("Ann"));
    Menu(Window().New1);
    Spin();
    ASSERT_TRUE(NameEntryShown());

    Menu(Window().New1);
    EXPECT_TRUE(NameEntryShown());
    Menu(Window().Load1);
    EXPECT_TRUE(StartControlsHidden());
    EXPECT_EQ(Infos(), (QStringList{"Info: Please restart application first",
                                    "Error: Can not load file. Please restart program"}));
}

// New or Load before the first SPIN leaves its start label over the game
// screen; once SPIN has started the game, that label starts nobody.
class StartLabelAfterASpin : public PlayerTest, public testing::WithParamInterface<bool> {};

TEST_P(StartLabelAfterASpin, StartsNobody) {
    const bool loadOffer = GetParam();
    Put("index.txt", "Bob\r\n");
    Put("money.txt", "700\r\n");
    StartNewPlayer(QString("Ann"));
    Click(Window().bet10);
    Click(Window().red);
    ASSERT_EQ(Window().GameState.Bank, 990);
    Menu(loadOffer ? Window().Load1 : Window().New1);
    Spin();
    ASSERT_TRUE(Window().GameState.GameStarted);
    const std::int32_t reds = Window().GameState.RedCount = 3;

    if (loadOffer) {
        Click(Window().Name1);
        Click(Window().lblStart);
    } else {
        TypeName("Cid");
        Click(Window().lblNew);
    }
    EXPECT_EQ(Window().GameState.Bank, 990);
    EXPECT_EQ(Window().lblMoney->Caption(), "990");
    EXPECT_EQ(Window().GameState.LoadedBank, 0) << "the bank file is not read";
    EXPECT_EQ(Window().GameState.RedCount, reds);
    EXPECT_EQ(Window().gambler->Caption(), "Ann");
    EXPECT_TRUE(messages.shown.empty());
    // Ann is still the player at the table, her 10 on red still hers.
    Menu(Window().Player1);
    EXPECT_EQ(Get("index.txt"), "Ann\r\n");
    EXPECT_EQ(Get("money.txt"), "1000\r\n");
}

INSTANTIATE_TEST_SUITE_P(PlayerFlow, StartLabelAfterASpin, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LoadOffer" : "NameEntry"; });

TEST_F(PlayerTest, NewAndLoadMarkTheHistoryOnTheStartScreenToo) {
    Put("index.txt", "Ann\r\n");
    Menu(Window().New1);
    Menu(Window().Load1);
    for (platform::Memo* column : {Window().memLines, Window().MemLines2, Window().MemLines3})
        EXPECT_EQ(column->Lines(), (QStringList{"**", "**"}));
    EXPECT_FALSE(Window().Timer6.Enabled());
    EXPECT_FALSE(Window().Timer7.Enabled());
}

// ---- Save and Close ----

TEST_F(PlayerTest, SaveIsRefusedBeforeTheFirstSpinAndWritesAfterIt) {
    StartNewPlayer(QString("Ann"));
    Menu(Window().Player1);
    EXPECT_EQ(Infos(), QStringList{"Error: Nothing to Save"});
    EXPECT_FALSE(Exists("money.txt"));

    Spin();
    Menu(Window().Player1);
    EXPECT_EQ(Infos(), (QStringList{"Error: Nothing to Save", "Saved"}));
    EXPECT_EQ(Get("money.txt"), "1000\r\n");
    EXPECT_EQ(Window().GameState.LoadedBank, 1000);
}

struct SavedBytesCase {
    QByteArray loaded;
    QByteArray saved;
};

class SavedBytes : public PlayerTest, public testing::WithParamInterface<SavedBytesCase> {};

TEST_P(SavedBytes, AreTheBankInDecimalAndCrLf) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", GetParam().loaded);
    StartLoadedPlayer(true);
    Menu(Window().Player1);
    EXPECT_EQ(Infos(), QStringList{"Saved"});
    EXPECT_EQ(Get("money.txt"), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(BankFile, SavedBytes,
                         testing::Values(SavedBytesCase{"1000", "1000\r\n"},
                                         SavedBytesCase{"$3E8", "1000\r\n"},
                                         SavedBytesCase{" -15 \r\n\r\n", "-15\r\n"},
                                         SavedBytesCase{"-2147483648", "-2147483648\r\n"},
                                         SavedBytesCase{"0", "0\r\n"}));

// A game loaded with 300 and ready to be saved over a bank file holding 300.
class FailedSave : public PlayerTest {
protected:
    void SetUp() override {
        Put("index.txt", "Ann\r\n");
        Put("money.txt", "300\r\n");
        StartLoadedPlayer(true);
        ASSERT_EQ(Window().GameState.Bank, 300);
        Window().lblMoney->SetCaption("450"); // as the money label shows after a win
    }
    QStringList FolderEntries() const {
        return QDir(PathOf(".")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

TEST_F(FailedSave, PartWayLeavesTheOldFileWholeAndShowsNoSaved) {
    {
        FileSizeLimit limit(2);
        Menu(Window().Player1);
    }
    EXPECT_EQ(Errors(), QStringList{QString("I/O error %1.").arg(EFBIG)});
    EXPECT_EQ(Infos(), QStringList{});
    EXPECT_EQ(Get("money.txt"), "300\r\n");
    EXPECT_EQ(FolderEntries(), (QStringList{"index.txt", "money.txt"}));
    EXPECT_EQ(Window().GameState.LoadedBank, 450); // taken before the file was touched
}

TEST_F(FailedSave, AReadOnlyBankFileIsAccessDeniedAndStaysUnchanged) {
    ASSERT_EQ(::chmod(PathOf("money.txt").toLocal8Bit().constData(), 0444), 0);
    ASSERT_EQ(::chmod(PathOf(".").toLocal8Bit().constData(), 0777), 0);
    {
        Unprivileged user;
        ASSERT_FALSE(user.Failed());
        Menu(Window().Player1);
        Menu(Window().Leave1);
    }
    EXPECT_EQ(Errors(), (QStringList{"File access denied.", "File access denied."}));
    EXPECT_EQ(Infos(), QStringList{});
    EXPECT_EQ(Get("money.txt"), "300\r\n");
    EXPECT_TRUE(Window().isVisible()); // Close did not close
}

TEST_F(PlayerTest, SaveWhereTheFolderTakesNoNewFileWritesTheBankFileInPlace) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "300\r\n");
    StartLoadedPlayer(true);
    Window().lblMoney->SetCaption("1450");
    ASSERT_EQ(::chmod(PathOf("money.txt").toLocal8Bit().constData(), 0666), 0);
    ASSERT_EQ(::chmod(PathOf(".").toLocal8Bit().constData(), 0555), 0);
    {
        Unprivileged user;
        ASSERT_FALSE(user.Failed());
        Menu(Window().Player1);
    }
    EXPECT_EQ(Errors(), QStringList{});
    EXPECT_EQ(Infos(), QStringList{"Saved"});
    EXPECT_EQ(Get("money.txt"), "1450\r\n");
}

TEST_F(FailedSave, AFolderInPlaceOfTheBankFileKeepsTheWindowOpen) {
    ASSERT_TRUE(QFile::remove(PathOf("money.txt")));
    ASSERT_TRUE(QDir().mkdir(PathOf("money.txt")));
    Menu(Window().Player1);
    Menu(Window().Leave1);
    EXPECT_EQ(Errors(), (QStringList{"File access denied.", "File access denied."}));
    EXPECT_EQ(Infos(), QStringList{});
    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(QFileInfo(PathOf("money.txt")).isDir());
}

TEST_F(FailedSave, ABadMoneyCaptionWritesNothing) {
    Window().lblMoney->SetCaption("12 Euro");
    Menu(Window().Player1);
    EXPECT_EQ(Errors(), QStringList{"'12 Euro' is not a valid integer value."});
    EXPECT_EQ(Get("money.txt"), "300\r\n");
    EXPECT_EQ(Window().GameState.LoadedBank, 300);
}

// The name a save writes is that of the player whose bank it is, whatever
// the label shows. Bob was saved last with 5000; Eve is a new player.
struct SavedNameCase {
    const char* what;
    QByteArray playerFile;    // before
    bool newPlayer;           // Eve starts first
    std::optional<bool> load; // then Load: by the offered name, or without it
    QString label;
    QByteArray savedName; // the player file after Save
    QByteArray savedBank;

    friend void PrintTo(const SavedNameCase& c, std::ostream* os) { *os << c.what; }
};

class SavedName : public PlayerTest, public testing::WithParamInterface<SavedNameCase> {};

TEST_P(SavedName, IsThePlayerWhoseBankItIs) {
    const SavedNameCase& c = GetParam();
    Put("index.txt", c.playerFile);
    Put("money.txt", "5000\r\n");
    if (c.newPlayer)
        StartNewPlayer(QString("Eve"));
    if (c.load)
        StartLoadedPlayer(*c.load);
    Spin();
    Menu(Window().Player1);
    EXPECT_EQ(Infos(), QStringList{"Saved"}) << c.what;
    EXPECT_EQ(Window().gambler->Caption(), c.label);
    EXPECT_EQ(Get("index.txt"), c.savedName) << c.what;
    EXPECT_EQ(Get("money.txt"), c.savedBank) << c.what;
}

const QByteArray kBobSixth = "A\r\nB\r\nC\r\nD\r\nE\r\nBob\r\n";

INSTANTIATE_TEST_SUITE_P(PlayerFiles, SavedName,
                         testing::Values(SavedNameCase{"a new player", "Bob\r\n", true, std::nullopt, "Eve",
                                                       "Eve\r\n", "1000\r\n"},
                                         SavedNameCase{"a loaded player", "Bob\r\n", false, true, "Player1",
                                                       "Bob\r\n", "5000\r\n"},
                                         SavedNameCase{"a loaded player's file is kept as it is", kBobSixth,
                                                       false, true, "Player1", kBobSixth, "5000\r\n"},
                                         SavedNameCase{"a new player, then Load by name", "Bob\r\n", true,
                                                       true, "Eve", "Bob\r\n", "5000\r\n"},
                                         SavedNameCase{"a new player, then Load without the name", "Bob\r\n",
                                                       true, false, "Eve", "Eve\r\n", "1000\r\n"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Bob, loaded with 1000, has 300 on red when he saves or leaves: before SPIN,
// right after it, with the ball running, or with the spin stalled (the chip
// unchosen). What lies on the table unsettled is his, and counts in the saved
// bank; Save leaves it on the table. Close does not wait for a spin: its
// number falls at once, and the bank it leaves is saved.
enum class Spinning { No, Starting, Running, Stalled };

struct DoorCase {
    const char* what;
    Spinning spin;
    bool close;             // Close; otherwise Save
    std::int32_t drawn;     // the number a draw gives from here on
    QByteArray saved;       // the bank file after
    std::int32_t bankAfter; // after the round is settled

    friend void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.what; }
};

class AtTheDoor : public PlayerTest, public testing::WithParamInterface<DoorCase> {};

TEST_P(AtTheDoor, TheStakesOnTheTableAreThePlayers) {
    const DoorCase& c = GetParam();
    TRoulette& w = Window();
    Put("index.txt", "Bob\r\n");
    Put("money.txt", "1000\r\n");
    StartLoadedPlayer(true);
    Click(w.bet100);
    for (int chip = 0; chip < 3; ++chip)
        Click(w.red);
    ASSERT_EQ(w.GameState.Bank, 700);
    if (c.spin != Spinning::No)
        Spin();
    // The first stop test starts the ball and never ends a spin.
    if (c.spin == Spinning::Running || c.spin == Spinning::Stalled)
        Advance(1500);
    if (c.spin == Spinning::Stalled)
        Click(w.buff);
    ASSERT_EQ(SpinUnderWay(w), c.spin != Spinning::No);
    const int rows = w.memLines->LineCount();
    clock.Set(ClockReadingDrawing(c.drawn));

    Menu(c.close ? w.Leave1 : w.Player1);
    EXPECT_EQ(Errors(), QStringList{}) << c.what;
    EXPECT_EQ(Get("money.txt"), c.saved) << c.what;
    EXPECT_EQ(Get("index.txt"), "Bob\r\n");
    EXPECT_EQ(w.isVisible(), !c.close);

    if (c.close && c.spin != Spinning::No) {
        // The number fell at the door, and the table was settled.
        EXPECT_EQ(w.memLines->LineCount(), rows + 1);
        EXPECT_FALSE(SpinUnderWay(w));
        EXPECT_EQ(w.GameState.Stakes.at(RedField), 0);
        EXPECT_EQ(w.GameState.Bank, c.bankAfter);
        return;
    }
    // Nothing was settled: the round goes on as before, and ends as it would have.
    EXPECT_EQ(w.memLines->LineCount(), rows);
    EXPECT_EQ(SpinUnderWay(w), c.spin != Spinning::No);
    EXPECT_EQ(w.GameState.Stakes.at(RedField), 300);
    EXPECT_EQ(w.lblMoney->Caption(), "700");
    EXPECT_TRUE(w.BetMarker(44)->Visible()) << "the marker on red";
    w.DrawNumber();
    w.SettleRound();
    EXPECT_EQ(w.GameState.Bank, c.bankAfter);
}

INSTANTIATE_TEST_SUITE_P(
    SaveAndClose, AtTheDoor,
    testing::Values(
        DoorCase{"Save before SPIN", Spinning::No, false, 1, "1000\r\n", 1300},
        DoorCase{"Save with the ball running", Spinning::Running, false, 2, "1000\r\n", 700},
        DoorCase{"Close before SPIN", Spinning::No, true, 1, "1000\r\n", 1300},
        DoorCase{"Close right after SPIN, red drawn", Spinning::Starting, true, 1, "1300\r\n", 1300},
        DoorCase{"Close with the ball running, black drawn", Spinning::Running, true, 2, "700\r\n", 700},
        DoorCase{"Close with the spin stalled, red drawn", Spinning::Stalled, true, 3, "1300\r\n", 1300}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Eve, a new player, saves over Bob's pair (Bob, 500) where something stands
// in the way. The pair is written together or not at all: Bob stays loadable
// with his own bank, or, where even his name cannot be put back, no name is
// left with his bank. The saving user owns neither the folder nor the files.
enum class InTheWay { Nothing, ReadOnlyName, ReadOnlyBank, FolderAsName, FolderAsBank, FifoAsName };

struct FailedPairCase {
    const char* what;
    QString name;                      // the new player's
    std::optional<QByteArray> oldName; // the player file before; none: no file
    InTheWay inTheWay;
    mode_t folder;
    rlim_t sizeLimit; // 0: none
    QString error;
    QByteArray nameAfter; // what stands in the player file's place after
    QByteArray bankAfter;

    friend void PrintTo(const FailedPairCase& c, std::ostream* os) { *os << c.what; }
};

class FailedPairSave : public PlayerTest, public testing::WithParamInterface<FailedPairCase> {};

TEST_P(FailedPairSave, LeavesNoNameWithAnotherPlayersBank) {
    const FailedPairCase& c = GetParam();
    if (c.oldName)
        Put("index.txt", *c.oldName);
    Put("money.txt", "500\r\n");
    StartNewPlayer(c.name);
    Spin();
    const auto path = [this](const char* name) { return PathOf(name).toLocal8Bit(); };
    for (const char* file : {"index.txt", "money.txt"}) {
        if (QFileInfo::exists(PathOf(file))) {
            ASSERT_EQ(::chmod(path(file).constData(), 0666), 0);
        }
    }
    std::optional<FifoInPlace> fifo;
    switch (c.inTheWay) {
    case InTheWay::Nothing:
        break;
    case InTheWay::ReadOnlyName:
        ASSERT_EQ(::chmod(path("index.txt").constData(), 0444), 0);
        break;
    case InTheWay::ReadOnlyBank:
        ASSERT_EQ(::chmod(path("money.txt").constData(), 0444), 0);
        break;
    case InTheWay::FolderAsName:
        ASSERT_TRUE(QDir().mkdir(PathOf("index.txt")));
        break;
    case InTheWay::FolderAsBank:
        ASSERT_TRUE(QFile::remove(PathOf("money.txt")));
        ASSERT_TRUE(QDir().mkdir(PathOf("money.txt")));
        break;
    case InTheWay::FifoAsName:
        fifo.emplace(path("index.txt").toStdString());
        ASSERT_TRUE(fifo->Made());
        break;
    }
    ASSERT_EQ(::chmod(path(".").constData(), c.folder), 0);
    {
        Unprivileged user;
        ASSERT_FALSE(user.Failed());
        std::optional<FileSizeLimit> limit;
        if (c.sizeLimit)
            limit.emplace(c.sizeLimit);
        Menu(Window().Player1);
    }
    ASSERT_EQ(::chmod(path(".").constData(), 0777), 0);
    if (fifo) {
        EXPECT_FALSE(fifo->Blocked()) << "the save waited for a reader or a writer";
    }
    EXPECT_EQ(Errors(), QStringList{c.error}) << c.what;
    EXPECT_EQ(Infos(), QStringList{});
    EXPECT_EQ(Found("index.txt"), c.nameAfter) << c.what;
    EXPECT_EQ(Found("money.txt"), c.bankAfter) << c.what;
    const QStringList left =
        QDir(PathOf(".")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : left)
        EXPECT_TRUE(entry == "index.txt" || entry == "money.txt") << "left behind: " << entry.toStdString();
}

const QString kFileSizeError = QString("I/O error %1.").arg(EFBIG);

INSTANTIATE_TEST_SUITE_P(
    PlayerFiles, FailedPairSave,
    testing::Values(
        FailedPairCase{"a read-only player file", "Eve", "Bob\r\n", InTheWay::ReadOnlyName, 0777, 0,
                       "File access denied.", "Bob\r\n", "500\r\n"},
        FailedPairCase{"a read-only bank file", "Eve", "Bob\r\n", InTheWay::ReadOnlyBank, 0777, 0,
                       "File access denied.", "Bob\r\n", "500\r\n"},
        FailedPairCase{"a folder in the player file's place", "Eve", std::nullopt, InTheWay::FolderAsName,
                       0777, 0, "File access denied.", "<folder>", "500\r\n"},
        FailedPairCase{"a folder in the bank file's place", "Eve", "Bob\r\n", InTheWay::FolderAsBank, 0777, 0,
                       "File access denied.", "Bob\r\n", "<folder>"},
        FailedPairCase{"a FIFO in the player file's place", "Eve", std::nullopt, InTheWay::FifoAsName, 0777,
                       0, "File access denied.", "<fifo>", "500\r\n"},
        FailedPairCase{"no room for the bank", "Eve", "Bob\r\n", InTheWay::Nothing, 0777, 5, kFileSizeError,
                       "Bob\r\n", "500\r\n"},
        FailedPairCase{"no room for the name", "Evangeline", "Bob\r\n", InTheWay::Nothing, 0777, 6,
                       kFileSizeError, "Bob\r\n", "500\r\n"},
        FailedPairCase{"no new files in the folder, no player file", "Eve", std::nullopt, InTheWay::Nothing,
                       0555, 0, "File access denied.", "<missing>", "500\r\n"},
        FailedPairCase{"no new files in the folder: the name written in place, then no room for the bank",
                       "Eve", "Bob\r\n", InTheWay::Nothing, 0555, 5, kFileSizeError, "Bob\r\n", "500\r\n"},
        FailedPairCase{"no new files in the folder, and no room to put the old name back", "Eve",
                       "Bartholomew\r\n", InTheWay::Nothing, 0555, 5, kFileSizeError, "", "500\r\n"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(PlayerTest, CloseBeforeAnyStartWritesNothingAndEndsTheProgram) {
    Menu(Window().Leave1);
    EXPECT_EQ(Infos(), QStringList{"Info: Save file failed, Application Closed"});
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Exists("money.txt"));
    EXPECT_FALSE(Exists("index.txt"));
}

TEST_F(PlayerTest, CloseAfterAStartSavesAndEndsTheProgram) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "$10\r\n");
    StartLoadedPlayer(true);
    Menu(Window().Leave1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(Get("money.txt"), "16\r\n");
    EXPECT_FALSE(Window().isVisible());
}

TEST_F(PlayerTest, TheCloseBoxEndsTheProgramWithoutSaving) {
    Put("index.txt", "Ann\r\n");
    Put("money.txt", "$10\r\n");
    StartLoadedPlayer(true);
    Window().close();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Get("money.txt"), "$10\r\n");
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
