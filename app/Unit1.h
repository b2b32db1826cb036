#pragma once

#include "game/RoundRecord.h"
#include "game/rules/GameState.h"
#include "platform/motion/Flashes.h"
#include "platform/time/Timer.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

class QAction;

namespace platform {
class Announcer;
class GraphicControl;
class Bevel;
class ChartPanel;
class ClickArea;
class Clock;
class EditBox;
class Label;
class LastInput;
class Memo;
class MessageBoxes;
class MotionPreference;
class Picture;
class PieSeries;
class RadioButton;
class Scheduler;
class Shape;
class Surface;
} // namespace platform

// What the window needs from outside: the timers' scheduler, the message
// boxes and the clock. The program passes the real ones, tests virtual ones.
struct Services {
    platform::Scheduler& scheduler;
    platform::MessageBoxes& messages;
    const platform::Clock& clock;
};

// The game's one window. It owns every control, menu item and timer for the
// life of the program, and the game's record and random generator. Handlers
// are defined in the folder of the part of the game that owns them.
class TRoulette final : public QMainWindow {
    Q_OBJECT
public:
    explicit TRoulette(const Services& services, QWidget* parent = nullptr);
    ~TRoulette() override;

    // The client area below the menu bar, where every control lives.
    platform::Surface& Client() const { return *surface_; }
    QSize ClientSize() const;
    void SetClientSize(int width, int height);

    // The number fields num1 to num36 and the bet markers Shape6 to Shape56 by number.
    platform::ClickArea* NumberField(int number) const { return numberFields_.at(number - 1); }
    platform::Shape* BetMarker(int shapeNumber) const { return betMarkers_.at(shapeNumber - FirstMarker); }
    platform::Shape* NumberMarker(int number) const { return BetMarker(number + 5); }
    std::array<platform::RadioButton*, 5> ChipButtons() const { return {bet5, bet10, bet50, bet100, bet500}; }

    // The game's record and generator.
    TGameState GameState;
    // The bets of this round and the last, and the numbers drawn last.
    RoundRecord Rounds;
    std::uint32_t RandomSeed = 0;
    // The player at the table, by the name a save writes with the bank: the
    // name typed for a new player, the name offered for a loaded one (whose
    // label reads "Player1" all the same).
    QString SeatedName;

    // ---- Controls, by the names the whole game knows them by ----
    platform::Picture* Image1 = nullptr;
    platform::Picture* BGround = nullptr;
    platform::Picture* Kessel1 = nullptr;
    platform::Shape* kugel = nullptr;
    platform::Shape* Marker = nullptr;
    platform::Shape* Shape1 = nullptr;
    platform::Shape* Shape3 = nullptr;
    platform::Label* SpinIt = nullptr;

    platform::ClickArea* dubzero = nullptr;
    platform::ClickArea* Image3 = nullptr;
    platform::ClickArea* col1 = nullptr;
    platform::ClickArea* col2 = nullptr;
    platform::ClickArea* col3 = nullptr;
    platform::ClickArea* firstthird = nullptr;
    platform::ClickArea* firstthird2 = nullptr;
    platform::ClickArea* secondthird = nullptr;
    platform::ClickArea* secondthird2 = nullptr;
    platform::ClickArea* thirdthird = nullptr;
    platform::ClickArea* thirdthird2 = nullptr;
    platform::ClickArea* even = nullptr;
    platform::ClickArea* half1 = nullptr;
    platform::ClickArea* black = nullptr;
    platform::ClickArea* red = nullptr;
    platform::ClickArea* half2 = nullptr;
    platform::ClickArea* odd = nullptr;

    platform::RadioButton* bet5 = nullptr;
    platform::RadioButton* bet10 = nullptr;
    platform::RadioButton* bet50 = nullptr;
    platform::RadioButton* bet100 = nullptr;
    platform::RadioButton* bet500 = nullptr;
    platform::RadioButton* buff = nullptr;
    platform::Label* lblM1 = nullptr;
    platform::Label* lblM2 = nullptr;
    platform::Label* lblM3 = nullptr;
    platform::Label* lblM4 = nullptr;
    platform::Label* lblM5 = nullptr;
    platform::Label* gambler = nullptr;
    platform::Label* label2 = nullptr;
    platform::Bevel* Bevel1 = nullptr;
    platform::Label* lblMoney = nullptr;

    platform::Memo* memLines = nullptr;
    platform::Memo* MemLines2 = nullptr;
    platform::Memo* MemLines3 = nullptr;
    platform::Memo* memStat = nullptr;

    platform::RadioButton* Name1 = nullptr;
    platform::Label* lblStart = nullptr;
    platform::EditBox* PlayerName = nullptr;
    platform::Label* lblNew = nullptr;

    platform::ChartPanel* Chart1 = nullptr;
    platform::ChartPanel* Chart2 = nullptr;
    platform::ChartPanel* Chart3 = nullptr;
    platform::ChartPanel* Chart4 = nullptr;
    platform::ChartPanel* Chart5 = nullptr;
    platform::PieSeries* Series1 = nullptr;
    platform::PieSeries* Series2 = nullptr;
    platform::PieSeries* Series3 = nullptr;
    platform::PieSeries* Series4 = nullptr;
    platform::PieSeries* Series5 = nullptr;

    // Says to a screen reader what the player does not look for: the drawn number and the bank.
    platform::Announcer* announcer = nullptr;

    // ---- Menu items ----
    QAction* New1 = nullptr;
    QAction* Load1 = nullptr;
    QAction* Player1 = nullptr;
    QAction* Leave1 = nullptr;
    QAction* Show1 = nullptr;
    QAction* Hide1 = nullptr;
    QAction* Create1 = nullptr;
    QAction* Stop1 = nullptr;
    QAction* Roulette1 = nullptr;
    QAction* About1 = nullptr;
    QAction* Keys1 = nullptr;
    QAction* ReducedMotion1 = nullptr;

    // ---- Timers ----
    platform::Timer Timer1; // end-of-spin test, 1000 ms
    platform::Timer Timer2; // hide the wheel picture, 100 ms
    platform::Timer Timer3; // show the wheel picture, 150 ms
    platform::Timer Timer4; // move the ball, 10 ms
    platform::Timer Timer5; // overdraft check and chart rebuild, 1000 ms
    platform::Timer Timer6; // automatic draw, 400 ms
    platform::Timer Timer7; // end of the automatic draws' beat, 4000 ms

    // ---- Window and screens (app/) ----
    void FormCreate();
    void ShowGameControls();
    void HideStartControls();

    // ---- Chips and bank (game/) ----
    void bet5Click();
    void bet10Click();
    void bet50Click();
    void bet100Click();
    void bet500Click();
    std::optional<std::int32_t> ChargeChip();
    void PayOut(std::int32_t stake, std::int32_t factor);
    void CheckOverdraft();
    // Tells a screen reader what happened, with the bank as shown after it
    // ("10 on Red, Bank 990").
    void SayWithBank(const QString& what);

    // ---- Bets (game/) ----
    void num1Click();
    void num2Click();
    void num3Click();
    void num4Click();
    void num5Click();
    void num6Click();
    void num7Click();
    void num8Click();
    void num9Click();
    void num10Click();
    void num11Click();
    void num12Click();
    void num13Click();
    void num14Click();
    void num15Click();
    void num16Click();
    void num17Click();
    void num18Click();
    void num19Click();
    void num20Click();
    void num21Click();
    void num22Click();
    void num23Click();
    void num24Click();
    void num25Click();
    void num26Click();
    void num27Click();
    void num28Click();
    void num29Click();
    void num30Click();
    void num31Click();
    void num32Click();
    void num33Click();
    void num34Click();
    void num35Click();
    void num36Click();
    void dubzeroClick();
    void redClick();
    void blackClick();
    void half1Click();
    void half2Click();
    void evenClick();
    void oddClick();
    void firstthirdClick();
    void secondthirdClick();
    void thirdthirdClick();
    void firstthird2Click();
    void secondthird2Click();
    void thirdthird2Click();
    void col1Click();
    void col2Click();
    void col3Click();

    // ---- Spin, animation, draw and settlement (game/) ----
    void SpinItClick();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    void Timer4Timer();
    void DrawNumber();
    void SettleRound();
    void CountOutcome(std::int32_t colour, std::int32_t parity, std::int32_t column);

    // ---- Reduced motion (game/, app/) ----
    // Whether the wheel picture alternates during a spin: not while motion is
    // reduced, nor where, at the window's scale or the one given, its flash
    // would cover more of the screen than is safe.
    bool WheelFlickers();
    bool WheelFlickersAt(qreal devicePixelRatio);
    // Whether motion is reduced: the player's word, else the desktop's.
    platform::MotionPreference& Motion() const { return *motion_; }
    void ReducedMotion1Click();

    // ---- Statistics (stats/) ----
    void FillCharts();
    void Timer5Timer();
    void Show1Click();
    void Hide1Click();
    void Timer6Timer();
    void Timer7Timer();
    void Create1Click();
    void Stop1Click();

    // ---- Player and files (player/) ----
    void New1Click();
    void PlayerNameChange();
    void lblNewClick();
    void Load1Click();
    void Name1Click();
    void lblStartClick();
    void Player1Click();
    void Leave1Click();
    void LoadPlayerName();
    void SaveBank();
    void Roulette1Click();
    void About1Click();
    void Keys1Click();

    // ---- Keyboard (app/) ----
    // The shortcut keys and what each presses, in the player's language.
    QStringList ShortcutLines() const;
    // The value of the one chip shown while another is chosen, if that is so.
    std::optional<std::int32_t> OnlyChipShown() const;
    // Presses a graphic control by the path of a click, as a key does.
    void PressByKey(const platform::GraphicControl& control);

    const Services& Platform() const { return services_; }

    using Handler = void (TRoulette::*)();
    // Wraps a handler in the one event dispatch, so that an error it throws is
    // shown in the error box and never crosses Qt's event loop.
    std::function<void()> Bind(Handler handler);

private:
    static constexpr int FirstMarker = 6;

    void BuildGraphicControls();
    void BuildWindowedControls();
    void BuildMenu();
    void SetTabOrder();
    void BuildKeyboard();
    void AddShortcuts();
    void PassKeyboardToTable();
    // Puts the keyboard on the bet log's row `first`, the first of lines an Info
    // item added, when the item was chosen from the keyboard.
    void ShowInfoLines(qsizetype first);
    void AddReducedMotionItem();

    Services services_;
    platform::Surface* surface_ = nullptr;
    std::array<platform::ClickArea*, 36> numberFields_{};
    std::array<platform::Shape*, 51> betMarkers_{};
    platform::MotionPreference* motion_ = nullptr;
    platform::LastInput* lastInput_ = nullptr;
    // What the wheel's flicker covers, by device pixel ratio, measured once each.
    std::map<qreal, platform::flashes::Areas> wheelFlashes_;
};
