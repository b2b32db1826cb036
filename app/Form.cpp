#include "app/Form.h"

#include "app/Colours.h"
#include "game/AtAGlance.h"
#include "game/SameBets.h"
#include "game/rules/NumberLayout.h"

#include <array>

namespace form {
namespace {

using Form = platform::ShapeLooks::Form;
using Fit = platform::Picture::Fit;

using namespace colours;
constexpr QRgb TextColour = Black;

constexpr platform::FontSpec Courier(int pixels, bool italic = false) {
    return {"Courier New", pixels, true, italic};
}

// A bet marker: all fifty-one are alike and wait, hidden, off the table.
constexpr GraphicRow Marker_(int shapeNumber) {
    constexpr std::array<const char*, 51> names{
        "Shape6",  "Shape7",  "Shape8",  "Shape9",  "Shape10", "Shape11", "Shape12", "Shape13", "Shape14",
        "Shape15", "Shape16", "Shape17", "Shape18", "Shape19", "Shape20", "Shape21", "Shape22", "Shape23",
        "Shape24", "Shape25", "Shape26", "Shape27", "Shape28", "Shape29", "Shape30", "Shape31", "Shape32",
        "Shape33", "Shape34", "Shape35", "Shape36", "Shape37", "Shape38", "Shape39", "Shape40", "Shape41",
        "Shape42", "Shape43", "Shape44", "Shape45", "Shape46", "Shape47", "Shape48", "Shape49", "Shape50",
        "Shape51", "Shape52", "Shape53", "Shape54", "Shape55", "Shape56"};
    return {names.at(shapeNumber - 6), {732, 608, 20, 20}, false, ShapeLooks{Form::Circle, Yellow, Teal, 3}};
}

constexpr LabelLooks ChipValue(const char* caption) {
    return {caption, White, TextColour, Courier(16), true};
}

// Both start labels, and what a screen reader calls them.
constexpr const char* StartCaption =
    //: The caption of the two Start labels beside the name, which start the game, and
    //: what a screen reader calls them: 5 characters at most (the labels have a fixed width).
    QT_TRANSLATE_NOOP("Form", "Start");

// The start label of a new player carries blanks after its caption, as the form has it.
constexpr LabelLooks StartLabel(const char* caption, int trailingBlanks = 0) {
    return {caption, Black, White, Courier(19), false, trailingBlanks};
}

// What a screen reader calls the controls a player reads or uses. A label's
// name holds what it shows in place of %1.
constexpr Access Button(const char* name) {
    return {QAccessible::PushButton, name};
}
constexpr Access NamedLabel(const char* name) {
    return {QAccessible::StaticText, name};
}
// A betting field: a button over its field of the table picture.
constexpr Access Field(Translatable name, BetField field) {
    return {QAccessible::PushButton, name, "Image1", nullptr, field};
}
// The second click area of a field, part of the button of the first.
constexpr Access PartOf(const char* control) {
    return {.partOf = control};
}

// A number's click area; the number fields are reached by number, not by name.
// A screen reader hears a number's colour with it, as the eye sees it.
constexpr GraphicRow NumberField(const char* name, QRect rect, TRoulette::Handler onClick, int number) {
    //: What a screen reader calls the field of a red number on the table: %1 is the number, 1 to 36, in
    //: digits.
    constexpr const char* betOnRed = QT_TRANSLATE_NOOP("Form", "Bet on %1, red");
    //: What a screen reader calls the field of a black number on the table: %1 is the number, 1 to 36, in
    //: digits.
    constexpr const char* betOnBlack = QT_TRANSLATE_NOOP("Form", "Bet on %1, black");
    const Access access =
        Field({layout::IsRed(number) ? betOnRed : betOnBlack, number}, FieldOfNumber(number));
    return {name, rect, true, ClickAreaLooks{}, onClick, {}, access};
}

constexpr Access ColumnField(int column) {
    //: What a screen reader calls the field of a column on the table: %1 is its number, 1 to 3.
    constexpr const char* betOnColumn = QT_TRANSLATE_NOOP("Form", "Bet on column %1");
    return Field({betOnColumn, column}, BetField(Column1Field + column - 1));
}

constexpr Translatable ChipName(int value) {
    //: What a screen reader calls a chip's button: %1 is the chip's value in euros.
    return {QT_TRANSLATE_NOOP("Form", "%1 € chip"), value};
}

// A column's label in the Columns pie.
constexpr Translatable ColumnLabel(int column) {
    //: The label of a column (%1 is 1, 2 or 3) in the Columns pie: 2 characters at most.
    return {QT_TRANSLATE_NOOP("Form", "C%1"), column};
}

constexpr auto graphicControls = std::to_array<GraphicRow>({
    {"Image1",
     {-16, -56, 745, 705},
     true,
     PictureLooks{PictureId::Table, Fit::Natural},
     nullptr,
     &TRoulette::Image1},
    // The hot-spots of the numbers, the columns and the left half of the zero.
    NumberField("num1", {400, 200, 22, 28}, &TRoulette::num1Click, 1),
    NumberField("num2", {435, 224, 30, 28}, &TRoulette::num2Click, 2),
    NumberField("num3", {480, 257, 33, 24}, &TRoulette::num3Click, 3),
    NumberField("num4", {369, 216, 32, 28}, &TRoulette::num4Click, 4),
    NumberField("num5", {409, 248, 32, 28}, &TRoulette::num5Click, 5),
    NumberField("num6", {449, 272, 32, 28}, &TRoulette::num6Click, 6),
    NumberField("num7", {337, 240, 40, 20}, &TRoulette::num7Click, 7),
    NumberField("num8", {385, 264, 32, 28}, &TRoulette::num8Click, 8),
    NumberField("num9", {425, 296, 32, 25}, &TRoulette::num9Click, 9),
    NumberField("num10", {313, 256, 32, 25}, &TRoulette::num10Click, 10),
    NumberField("num11", {353, 280, 32, 28}, &TRoulette::num11Click, 11),
    NumberField("num12", {401, 312, 32, 28}, &TRoulette::num12Click, 12),
    NumberField("num13", {289, 272, 32, 28}, &TRoulette::num13Click, 13),
    NumberField("num14", {321, 296, 32, 25}, &TRoulette::num14Click, 14),
    NumberField("num15", {369, 328, 32, 25}, &TRoulette::num15Click, 15),
    NumberField("num16", {256, 288, 33, 28}, &TRoulette::num16Click, 16),
    NumberField("num17", {297, 320, 32, 20}, &TRoulette::num17Click, 17),
    NumberField("num18", {337, 352, 32, 28}, &TRoulette::num18Click, 18),
    NumberField("num19", {225, 304, 32, 28}, &TRoulette::num19Click, 19),
    NumberField("num20", {265, 336, 32, 28}, &TRoulette::num20Click, 20),
    NumberField("num21", {305, 369, 32, 24}, &TRoulette::num21Click, 21),
    NumberField("num22", {193, 328, 32, 28}, &TRoulette::num22Click, 22),
    NumberField("num23", {233, 352, 32, 28}, &TRoulette::num23Click, 23),
    NumberField("num24", {273, 393, 32, 24}, &TRoulette::num24Click, 24),
    NumberField("num25", {161, 344, 32, 28}, &TRoulette::num25Click, 25),
    NumberField("num28", {129, 360, 40, 33}, &TRoulette::num28Click, 28),
    NumberField("num26", {201, 376, 40, 28}, &TRoulette::num26Click, 26),
    NumberField("num27", {241, 409, 32, 24}, &TRoulette::num27Click, 27),
    NumberField("num31", {97, 384, 32, 28}, &TRoulette::num31Click, 31),
    NumberField("num32", {137, 416, 32, 28}, &TRoulette::num32Click, 32),
    NumberField("num33", {177, 456, 32, 28}, &TRoulette::num33Click, 33),
    NumberField("num34", {57, 400, 40, 28}, &TRoulette::num34Click, 34),
    NumberField("num35", {97, 441, 40, 24}, &TRoulette::num35Click, 35),
    NumberField("num36", {145, 472, 32, 28}, &TRoulette::num36Click, 36),
    {"col1",
     {25, 425, 40, 32},
     true,
     ClickAreaLooks{},
     &TRoulette::col1Click,
     &TRoulette::col1,
     ColumnField(1)},
    {"col2",
     {57, 457, 40, 32},
     true,
     ClickAreaLooks{},
     &TRoulette::col2Click,
     &TRoulette::col2,
     ColumnField(2)},
    {"col3",
     {97, 497, 48, 32},
     true,
     ClickAreaLooks{},
     &TRoulette::col3Click,
     &TRoulette::col3,
     ColumnField(3)},
    NumberField("num29", {169, 400, 32, 28}, &TRoulette::num29Click, 29),
    NumberField("num30", {209, 424, 32, 28}, &TRoulette::num30Click, 30),
    {"dubzero",
     {440, 200, 33, 25},
     true,
     ClickAreaLooks{},
     &TRoulette::dubzeroClick,
     &TRoulette::dubzero,
     //: What a screen reader calls the zero's field: name the zero as your players do.
     Field(QT_TRANSLATE_NOOP("Form", "Bet on 0"), ZeroField)},
    {"label2",
     {480, 610, 16, 31},
     true,
     LabelLooks{"\u20ac", White, Purple, Courier(27), true},
     nullptr,
     &TRoulette::label2},
    // The bet markers lie above the number, column and zero hot-spots.
    Marker_(6),
    Marker_(7),
    Marker_(8),
    Marker_(9),
    Marker_(10),
    Marker_(11),
    Marker_(12),
    Marker_(13),
    Marker_(15),
    Marker_(16),
    Marker_(17),
    Marker_(18),
    Marker_(19),
    Marker_(20),
    Marker_(21),
    Marker_(22),
    Marker_(23),
    Marker_(24),
    Marker_(25),
    Marker_(26),
    Marker_(27),
    Marker_(28),
    Marker_(29),
    Marker_(30),
    Marker_(31),
    Marker_(32),
    Marker_(33),
    Marker_(34),
    Marker_(35),
    Marker_(36),
    Marker_(37),
    Marker_(38),
    Marker_(39),
    Marker_(40),
    Marker_(41),
    Marker_(42),
    Marker_(43),
    Marker_(44),
    Marker_(45),
    Marker_(46),
    Marker_(47),
    Marker_(48),
    Marker_(49),
    Marker_(50),
    Marker_(51),
    Marker_(52),
    Marker_(53),
    Marker_(54),
    Marker_(55),
    Marker_(56),
    Marker_(14),
    {"BGround",
     {0, 2, 729, 647},
     true,
     PictureLooks{PictureId::Start, Fit::Stretch},
     nullptr,
     &TRoulette::BGround},
    // The outside bets lie above the start picture and take clicks on every screen.
    {"red",
     {368, 440, 65, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::redClick,
     &TRoulette::red,
     Field(QT_TRANSLATE_NOOP("Form", "Bet on red"), RedField)},
    {"black",
     {432, 400, 57, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::blackClick,
     &TRoulette::black,
     Field(QT_TRANSLATE_NOOP("Form", "Bet on black"), BlackField)},
    {"half1",
     {488, 360, 57, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::half1Click,
     &TRoulette::half1,
     //: The low half's field: the numbers 1 to 18, both included.
     Field(QT_TRANSLATE_NOOP("Form", "Bet on 1 to 18"), LowField)},
    {"even",
     {544, 320, 57, 49},
     true,
     ClickAreaLooks{},
     &TRoulette::evenClick,
     &TRoulette::even,
     Field(QT_TRANSLATE_NOOP("Form", "Bet on even"), EvenField)},
    {"odd",
     {240, 528, 57, 57},
     true,
     ClickAreaLooks{},
     &TRoulette::oddClick,
     &TRoulette::odd,
     Field(QT_TRANSLATE_NOOP("Form", "Bet on odd"), OddField)},
    {"half2",
     {304, 488, 57, 49},
     true,
     ClickAreaLooks{},
     &TRoulette::half2Click,
     &TRoulette::half2,
     //: The high half's field: the numbers 19 to 36, both included.
     Field(QT_TRANSLATE_NOOP("Form", "Bet on 19 to 36"), HighField)},
    {"secondthird",
     {336, 400, 57, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::secondthirdClick,
     &TRoulette::secondthird,
     //: The second dozen's field: the numbers 13 to 24.
     Field(QT_TRANSLATE_NOOP("Form", "Bet on 2nd 12"), Dozen2Field)},
    {"thirdthird",
     {208, 480, 49, 49},
     true,
     ClickAreaLooks{},
     &TRoulette::thirdthirdClick,
     &TRoulette::thirdthird,
     //: The third dozen's field: the numbers 25 to 36.
     Field(QT_TRANSLATE_NOOP("Form", "Bet on 3rd 12"), Dozen3Field)},
    {"firstthird",
     {456, 320, 49, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::firstthirdClick,
     &TRoulette::firstthird,
     //: The first dozen's field: the numbers 1 to 12.
     Field(QT_TRANSLATE_NOOP("Form", "Bet on 1st 12"), Dozen1Field)},
    {"lblStart",
     {272, 56, 57, 22},
     false,
     StartLabel(StartCaption),
     &TRoulette::lblStartClick,
     &TRoulette::lblStart,
     Button(StartCaption)},
    {"lblNew",
     {312, 136, 57, 22},
     false,
     StartLabel(StartCaption, 3),
     &TRoulette::lblNewClick,
     &TRoulette::lblNew,
     Button(StartCaption)},
    {"Marker",
     {280, 216, 25, 25},
     false,
     ShapeLooks{Form::Circle, Navy, Yellow, 3},
     nullptr,
     &TRoulette::Marker},
    {"Kessel1",
     {474, 24, 187, 175},
     false,
     PictureLooks{PictureId::Wheel, Fit::Natural},
     nullptr,
     &TRoulette::Kessel1},
    {"Shape1", {6, -16, 91, 265}, false, ShapeLooks{Form::Rectangle, Navy}, nullptr, &TRoulette::Shape1},
    {"kugel", {624, 96, 11, 11}, false, ShapeLooks{Form::Circle, White}, nullptr, &TRoulette::kugel},
    {"secondthird2",
     {376, 368, 57, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::secondthird2Click,
     &TRoulette::secondthird2,
     PartOf("secondthird")},
    {"firstthird2",
     {496, 288, 57, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::firstthird2Click,
     &TRoulette::firstthird2,
     PartOf("firstthird")},
    {"thirdthird2",
     {248, 456, 49, 49},
     true,
     ClickAreaLooks{},
     &TRoulette::thirdthird2Click,
     &TRoulette::thirdthird2,
     PartOf("thirdthird")},
    {"lblM2", {16, 628, 40, 18}, false, ChipValue("10 \u20ac"), nullptr, &TRoulette::lblM2},
    {"lblM3", {88, 609, 50, 18}, false, ChipValue("50  \u20ac"), nullptr, &TRoulette::lblM3},
    {"lblM4", {88, 628, 50, 18}, false, ChipValue("100 \u20ac"), nullptr, &TRoulette::lblM4},
    {"lblM5", {176, 609, 50, 18}, false, ChipValue("500 \u20ac"), nullptr, &TRoulette::lblM5},
    {"lblM1", {16, 609, 40, 18}, false, ChipValue("5  \u20ac"), nullptr, &TRoulette::lblM1},
    {"gambler",
     {184, 628, 70, 18},
     false,
     //: The player label's caption until a player is seated: one word with the digit, as the game writes it.
     LabelLooks{QT_TRANSLATE_NOOP("Form", "Player1"), White, Navy, Courier(16), true},
     nullptr,
     &TRoulette::gambler,
     //: What a screen reader calls the player label: %1 is the name it shows.
     NamedLabel(QT_TRANSLATE_NOOP("Form", "Player %1"))},
    {"Bevel1", {504, 608, 97, 33}, false, BevelLooks{}, nullptr, &TRoulette::Bevel1},
    {"Image3",
     {480, 224, 33, 25},
     true,
     ClickAreaLooks{},
     &TRoulette::dubzeroClick,
     &TRoulette::Image3,
     PartOf("dubzero")},
    {"Shape3",
     {600, 216, 89, 49},
     false,
     ShapeLooks{Form::RoundRectangle, Navy},
     nullptr,
     &TRoulette::Shape3},
    {"SpinIt",
     {608, 224, 73, 33},
     false,
     //: The caption of the button that spins the wheel: 4 characters at most, in capitals (SPIN stays where
     //: your language has no word that short).
     LabelLooks{QT_TRANSLATE_NOOP("Form", "SPIN"), White, TextColour, Courier(29, true), false},
     &TRoulette::SpinItClick,
     &TRoulette::SpinIt,
     //: What a screen reader calls the SPIN button.
     Button(QT_TRANSLATE_NOOP("Form", "Spin"))},
    {"lblMoney",
     {505, 610, 16, 31},
     false,
     LabelLooks{"", White, Purple, Courier(27), true},
     nullptr,
     &TRoulette::lblMoney,
     //: What a screen reader calls the money label: %1 is the bank it shows, in euros.
     NamedLabel(QT_TRANSLATE_NOOP("Form", "Bank %1"))},
});

static_assert(!FirstRowNamingNoEarlierControl(graphicControls),
              "a row names a control (the owner of a part, a backdrop) that is not made before it");

constexpr platform::FontSpec SansSerif13{"MS Sans Serif", 13};

const auto windowedControls = std::to_array<WindowedRow>({
    {"bet500",
     {160, 609, 17, 18},
     false,
     RadioLooks{Lime, TextColour, {}, "", &TRoulette::bet500},
     &TRoulette::bet500Click,
     ChipName(500)},
    {"bet100",
     {72, 628, 17, 18},
     false,
     RadioLooks{Purple, TextColour, {}, "", &TRoulette::bet100},
     &TRoulette::bet100Click,
     ChipName(100)},
    {"bet50",
     {72, 609, 17, 18},
     false,
     RadioLooks{Blue, TextColour, {}, "", &TRoulette::bet50},
     &TRoulette::bet50Click,
     ChipName(50)},
    {"bet10",
     {0, 628, 17, 18},
     false,
     RadioLooks{Teal, TextColour, {}, "", &TRoulette::bet10},
     &TRoulette::bet10Click,
     ChipName(10)},
    {"bet5",
     {0, 609, 17, 18},
     false,
     RadioLooks{Yellow, TextColour, {}, "", &TRoulette::bet5},
     &TRoulette::bet5Click,
     ChipName(5)},
    {"Name1",
     {272, 24, 137, 25},
     false,
     RadioLooks{Black, White, Courier(16), "", &TRoulette::Name1},
     &TRoulette::Name1Click},
    {"memStat",
     {104, 8, 137, 137},
     false,
     MemoLooks{DarkGreen, TextColour, Courier(11), true, true, &TRoulette::memStat},
     nullptr,
     //: What a screen reader calls the bet log.
     QT_TRANSLATE_NOOP("Form", "Bets")},
    {"PlayerName",
     {272, 96, 137, 26},
     false,
     //: The name box's prompt, and the name of a player who starts without typing one: 13 characters at most.
     EditLooks{Black, White, Courier(16), QT_TRANSLATE_NOOP("Form", "Enter Name..."), &TRoulette::PlayerName},
     &TRoulette::PlayerNameChange,
     QT_TRANSLATE_NOOP("Form", "Player name")},
    {"memLines",
     {16, 8, 25, 233},
     false,
     MemoLooks{Black, Red, Courier(13), false, false, &TRoulette::memLines},
     nullptr,
     //: What a screen reader calls the history column of the red numbers drawn.
     QT_TRANSLATE_NOOP("Form", "Red numbers")},
    {"MemLines2",
     {40, 8, 25, 233},
     false,
     MemoLooks{Black, Green, Courier(13), false, true, &TRoulette::MemLines2},
     nullptr,
     //: What a screen reader calls the history column of the zeros drawn.
     QT_TRANSLATE_NOOP("Form", "Zeros")},
    {"MemLines3",
     {64, 8, 25, 233},
     false,
     MemoLooks{Black, Yellow, Courier(13), false, true, &TRoulette::MemLines3},
     nullptr,
     //: What a screen reader calls the history column of the black numbers drawn.
     QT_TRANSLATE_NOOP("Form", "Black numbers")},
    {"Chart1",
     {736, 0, 270, 128},
     true,
     //: The title of the pie of red and black numbers drawn ("Colors" is the game's own spelling). A pie's
     //: title ends before its labels: 21 characters at most.
     ChartLooks{QT_TRANSLATE_NOOP("Form", "Colors"), false, &TRoulette::Chart1, &TRoulette::Series1}},
    {"Chart2",
     {736, 128, 270, 128},
     true,
     //: The title of the pie of even and odd numbers drawn: 21 characters at most.
     ChartLooks{QT_TRANSLATE_NOOP("Form", "Even - Odd"), true, &TRoulette::Chart2, &TRoulette::Series2}},
    {"Chart3",
     {736, 256, 270, 128},
     true,
     //: The title of the pie of the columns drawn: 21 characters at most.
     ChartLooks{QT_TRANSLATE_NOOP("Form", "Columns"), true, &TRoulette::Chart3, &TRoulette::Series3}},
    {"Chart4",
     {736, 384, 270, 128},
     true,
     //: The title of the pie of the dozens drawn (a singular on purpose, as the game writes it): 21
     //: characters at most.
     ChartLooks{QT_TRANSLATE_NOOP("Form", "Dozen"), true, &TRoulette::Chart4, &TRoulette::Series4}},
    {"Chart5",
     {736, 512, 270, 128},
     true,
     //: The title of the pie of the low (1 to 18) and high (19 to 36) numbers drawn: 21 characters at most.
     ChartLooks{QT_TRANSLATE_NOOP("Form", "Low - High"), true, &TRoulette::Chart5, &TRoulette::Series5}},
    {"buff",
     {160, 628, 17, 18},
     false,
     RadioLooks{Lime, TextColour, SansSerif13, "buff", &TRoulette::buff},
     // Clearing the chip choice does nothing more: a spin runs on to its own end.
     nullptr,
     //: What a screen reader calls the hidden button that holds no chip; it is said when a field is clicked
     //: without a chip.
     QT_TRANSLATE_NOOP("Form", "No chip")},
});

// What a screen reader calls the slices of the pies with labels: the labels' words, in full.
//: The even numbers' slice of their pie, as a screen reader names it before its share: in full words.
constexpr const char* EvenSlice = QT_TRANSLATE_NOOP("Pies", "Even");
constexpr const char* OddSlice = QT_TRANSLATE_NOOP("Pies", "Odd");
constexpr const char* Column1Slice = QT_TRANSLATE_NOOP("Pies", "First column");
constexpr const char* Column2Slice = QT_TRANSLATE_NOOP("Pies", "Second column");
constexpr const char* Column3Slice = QT_TRANSLATE_NOOP("Pies", "Third column");
constexpr const char* Dozen1Slice = QT_TRANSLATE_NOOP("Pies", "First dozen");
constexpr const char* Dozen2Slice = QT_TRANSLATE_NOOP("Pies", "Second dozen");
constexpr const char* Dozen3Slice = QT_TRANSLATE_NOOP("Pies", "Third dozen");
//: The slice of the low half, the numbers 1 to 18, in the pie titled Low - High.
constexpr const char* LowSlice = QT_TRANSLATE_NOOP("Pies", "Low");
//: The slice of the high half, the numbers 19 to 36, in the pie titled Low - High.
constexpr const char* HighSlice = QT_TRANSLATE_NOOP("Pies", "High");

const auto chartLabels = std::to_array<ChartLabelRow>({
    //: The label of the even numbers in their pie: 4 characters at most; shorten a longer word with a full
    //: stop ("Ger.").
    {&TRoulette::Chart2, "Label1", QT_TRANSLATE_NOOP("Form", "Even"), Red, {224, 8}, EvenSlice},
    //: The label of the odd numbers in their pie: 4 characters at most; shorten a longer word with a full
    //: stop ("Ung.").
    {&TRoulette::Chart2, "Label3", QT_TRANSLATE_NOOP("Form", "Odd"), Lime, {224, 24}, OddSlice},
    {&TRoulette::Chart3, "Label4", ColumnLabel(1), Red, {240, 8}, Column1Slice},
    {&TRoulette::Chart3, "Label5", ColumnLabel(2), Lime, {240, 24}, Column2Slice},
    {&TRoulette::Chart3, "Label6", ColumnLabel(3), Aqua, {240, 40}, Column3Slice},
    //: The first dozen's label (1 to 12) in the Dozen pie: 6 characters at most.
    {&TRoulette::Chart4, "Label7", QT_TRANSLATE_NOOP("Form", "1st 12"), Red, {208, 8}, Dozen1Slice},
    //: The second dozen's label (13 to 24) in the Dozen pie: 6 characters at most.
    {&TRoulette::Chart4, "Label8", QT_TRANSLATE_NOOP("Form", "2nd 12"), Lime, {208, 24}, Dozen2Slice},
    //: The third dozen's label (25 to 36) in the Dozen pie: 6 characters at most.
    {&TRoulette::Chart4, "Label9", QT_TRANSLATE_NOOP("Form", "3rd 12"), Aqua, {208, 40}, Dozen3Slice},
    //: The low half's label in its pie, squeezed without blanks as the game writes it: 6 characters at most.
    {&TRoulette::Chart5, "Label11", QT_TRANSLATE_NOOP("Form", "1to18"), Red, {208, 8}, LowSlice},
    //: The high half's label in its pie, squeezed without blanks as the game writes it: 6 characters at most.
    {&TRoulette::Chart5, "Label10", QT_TRANSLATE_NOOP("Form", "19to36"), Lime, {208, 24}, HighSlice},
});

const auto menu = std::to_array<MenuRow>({
    //: The menu of the game itself: New, Load, Save and Close.
    {QT_TRANSLATE_NOOP("Menu", "Start"), nullptr, QT_TRANSLATE_NOOP("Menu", "New"), &TRoulette::New1,
     &TRoulette::New1Click},
    {QT_TRANSLATE_NOOP("Menu", "Start"), nullptr, QT_TRANSLATE_NOOP("Menu", "Load"), &TRoulette::Load1,
     &TRoulette::Load1Click},
    {QT_TRANSLATE_NOOP("Menu", "Start"), nullptr, QT_TRANSLATE_NOOP("Menu", "Save"), &TRoulette::Player1,
     &TRoulette::Player1Click},
    {QT_TRANSLATE_NOOP("Menu", "Start"), nullptr, QT_TRANSLATE_NOOP("Menu", "Close"), &TRoulette::Leave1,
     &TRoulette::Leave1Click},
    {QT_TRANSLATE_NOOP("Menu", "Statistics"), nullptr, QT_TRANSLATE_NOOP("Menu", "Show"), &TRoulette::Show1,
     &TRoulette::Show1Click},
    {QT_TRANSLATE_NOOP("Menu", "Statistics"), nullptr, QT_TRANSLATE_NOOP("Menu", "Hide"), &TRoulette::Hide1,
     &TRoulette::Hide1Click},
    {QT_TRANSLATE_NOOP("Menu", "Statistics"), QT_TRANSLATE_NOOP("Menu", "Random Numbers"),
     QT_TRANSLATE_NOOP("Menu", "Create"), &TRoulette::Create1, &TRoulette::Create1Click},
    {QT_TRANSLATE_NOOP("Menu", "Statistics"), QT_TRANSLATE_NOOP("Menu", "Random Numbers"),
     QT_TRANSLATE_NOOP("Menu", "Stop"), &TRoulette::Stop1, &TRoulette::Stop1Click},
    {QT_TRANSLATE_NOOP("Menu", "Info"), nullptr,
     //: Writes the payout odds of the bets into the bet log.
     QT_TRANSLATE_NOOP("Menu", "Payoffs"), &TRoulette::Roulette1, &TRoulette::Roulette1Click},
    {QT_TRANSLATE_NOOP("Menu", "Info"), nullptr, QT_TRANSLATE_NOOP("Menu", "About"), &TRoulette::About1,
     &TRoulette::About1Click},
    {QT_TRANSLATE_NOOP("Menu", "Info"), nullptr,
     //: Writes the keyboard's keys into the bet log.
     QT_TRANSLATE_NOOP("Menu", "Keys"), &TRoulette::Keys1, &TRoulette::Keys1Click},
});

// Each Start label follows its name control, and the table and SPIN come
// before the chips.
// clang-format off
constexpr auto tabOrder = std::to_array<const char*>({
    "Name1", "lblStart", "memStat", "PlayerName", "lblNew", TableStop, "SpinIt",
    "bet5", "bet10", "bet50", "bet100", "bet500", "memLines", "MemLines2", "MemLines3",
    "Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "buff"});
// clang-format on

// Keys that work wherever the keyboard is on the game screen, none that a
// text field needs, nor the desktop or a screen reader takes (GNOME and KDE
// keep Ctrl with a letter for the program; Orca's own keys go with its
// Insert or Caps Lock): each presses its control as a click would, or tells
// the player what a sighted one sees at a glance, or places the same bets.
// Info > Keys lists them.
//: Info > Keys: the Return key, as your language's keyboards name it.
constexpr const char* kReturn = QT_TRANSLATE_NOOP("InfoTexts", "Return");
//: Info > Keys: a chip's key chooses it: %1 is its value in euros.
constexpr const char* kChip = QT_TRANSLATE_NOOP("InfoTexts", "%1 € chip");
constexpr auto shortcuts = std::to_array<ShortcutRow>({
    //: Info > Keys: Ctrl+Return spins.
    {"Ctrl+Return", "Ctrl+Enter", "SpinIt", nullptr, kReturn, QT_TRANSLATE_NOOP("InfoTexts", "spin")},
    {"Ctrl+1", nullptr, "bet5", nullptr, "1", {kChip, 5}},
    {"Ctrl+2", nullptr, "bet10", nullptr, "2", {kChip, 10}},
    {"Ctrl+3", nullptr, "bet50", nullptr, "3", {kChip, 50}},
    {"Ctrl+4", nullptr, "bet100", nullptr, "4", {kChip, 100}},
    {"Ctrl+5", nullptr, "bet500", nullptr, "5", {kChip, 500}},
    //: Info > Keys: Ctrl+0 lays the chip down: none is chosen.
    {"Ctrl+0", nullptr, "buff", nullptr, "0", QT_TRANSLATE_NOOP("InfoTexts", "no chip")},
    //: Info > Keys: Ctrl+B says the bank.
    {"Ctrl+B", nullptr, nullptr, &SayBank, "B", QT_TRANSLATE_NOOP("InfoTexts", "bank")},
    //: Info > Keys: Ctrl+T says the stakes on the table.
    {"Ctrl+T", nullptr, nullptr, &SayStakes, "T", QT_TRANSLATE_NOOP("InfoTexts", "stakes")},
    //: Info > Keys: Ctrl+L says the last five numbers drawn.
    {"Ctrl+L", nullptr, nullptr, &SayRecentNumbers, "L", QT_TRANSLATE_NOOP("InfoTexts", "last numbers")},
    //: Info > Keys: Ctrl+W says the last spin's result: its number, what it won and the bank.
    {"Ctrl+W", nullptr, nullptr, &SayLastResult, "W", QT_TRANSLATE_NOOP("InfoTexts", "result")},
    //: Info > Keys: Ctrl+R places the last round's bets again.
    {"Ctrl+R", nullptr, nullptr, &PlaceSameBetsAgain, "R", QT_TRANSLATE_NOOP("InfoTexts", "same bets")},
});

} // namespace

std::span<const GraphicRow> GraphicControls() {
    return graphicControls;
}
std::span<const WindowedRow> WindowedControls() {
    return windowedControls;
}
std::span<const ChartLabelRow> ChartLabels() {
    return chartLabels;
}
std::span<const MenuRow> Menu() {
    return menu;
}
std::span<const char* const> TabOrder() {
    return tabOrder;
}
std::span<const ShortcutRow> Shortcuts() {
    return shortcuts;
}

} // namespace form
