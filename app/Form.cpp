#include "app/Form.h"

#include <array>

namespace form {
namespace {

using Form = platform::ShapeLooks::Form;
using Fit = platform::Picture::Fit;

constexpr QRgb White = qRgb(255, 255, 255);
constexpr QRgb Black = qRgb(0, 0, 0);
constexpr QRgb Navy = qRgb(0, 0, 128);
constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Teal = qRgb(0, 128, 128);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb Purple = qRgb(128, 0, 128);
constexpr QRgb Lime = qRgb(0, 255, 0);
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(0, 128, 0);
constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb DarkGreen = qRgb(0, 128, 64);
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

constexpr LabelLooks StartLabel(const char* caption) {
    return {caption, Black, White, Courier(19), false};
}

const auto graphicControls = std::to_array<GraphicRow>({
    {"Image1",
     {-16, -56, 745, 705},
     true,
     PictureLooks{PictureId::Table, Fit::Natural},
     nullptr,
     &TRoulette::Image1},
    // The hot-spots of the numbers, the columns and the left half of the zero.
    {"num1", {400, 200, 22, 28}, true, ClickAreaLooks{}, &TRoulette::num1Click},
    {"num2", {435, 224, 30, 28}, true, ClickAreaLooks{}, &TRoulette::num2Click},
    {"num3", {480, 257, 33, 24}, true, ClickAreaLooks{}, &TRoulette::num3Click},
    {"num4", {369, 216, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num4Click},
    {"num5", {409, 248, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num5Click},
    {"num6", {449, 272, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num6Click},
    {"num7", {337, 240, 40, 20}, true, ClickAreaLooks{}, &TRoulette::num7Click},
    {"num8", {385, 264, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num8Click},
    {"num9", {425, 296, 32, 25}, true, ClickAreaLooks{}, &TRoulette::num9Click},
    {"num10", {313, 256, 32, 25}, true, ClickAreaLooks{}, &TRoulette::num10Click},
    {"num11", {353, 280, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num11Click},
    {"num12", {401, 312, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num12Click},
    {"num13", {289, 272, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num13Click},
    {"num14", {321, 296, 32, 25}, true, ClickAreaLooks{}, &TRoulette::num14Click},
    {"num15", {369, 328, 32, 25}, true, ClickAreaLooks{}, &TRoulette::num15Click},
    {"num16", {256, 288, 33, 28}, true, ClickAreaLooks{}, &TRoulette::num16Click},
    {"num17", {297, 320, 32, 20}, true, ClickAreaLooks{}, &TRoulette::num17Click},
    {"num18", {337, 352, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num18Click},
    {"num19", {225, 304, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num19Click},
    {"num20", {265, 336, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num20Click},
    {"num21", {305, 369, 32, 24}, true, ClickAreaLooks{}, &TRoulette::num21Click},
    {"num22", {193, 328, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num22Click},
    {"num23", {233, 352, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num23Click},
    {"num24", {273, 393, 32, 24}, true, ClickAreaLooks{}, &TRoulette::num24Click},
    {"num25", {161, 344, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num25Click},
    {"num28", {129, 360, 40, 33}, true, ClickAreaLooks{}, &TRoulette::num28Click},
    {"num26", {201, 376, 40, 28}, true, ClickAreaLooks{}, &TRoulette::num26Click},
    {"num27", {241, 409, 32, 24}, true, ClickAreaLooks{}, &TRoulette::num27Click},
    {"num31", {97, 384, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num31Click},
    {"num32", {137, 416, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num32Click},
    {"num33", {177, 456, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num33Click},
    {"num34", {57, 400, 40, 28}, true, ClickAreaLooks{}, &TRoulette::num34Click},
    {"num35", {97, 441, 40, 24}, true, ClickAreaLooks{}, &TRoulette::num35Click},
    {"num36", {145, 472, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num36Click},
    {"col1", {25, 425, 40, 32}, true, ClickAreaLooks{}, &TRoulette::col1Click, &TRoulette::col1},
    {"col2", {57, 457, 40, 32}, true, ClickAreaLooks{}, &TRoulette::col2Click, &TRoulette::col2},
    {"col3", {97, 497, 48, 32}, true, ClickAreaLooks{}, &TRoulette::col3Click, &TRoulette::col3},
    {"num29", {169, 400, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num29Click},
    {"num30", {209, 424, 32, 28}, true, ClickAreaLooks{}, &TRoulette::num30Click},
    {"dubzero", {440, 200, 33, 25}, true, ClickAreaLooks{}, &TRoulette::dubzeroClick, &TRoulette::dubzero},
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
    {"red", {368, 440, 65, 41}, true, ClickAreaLooks{}, &TRoulette::redClick, &TRoulette::red},
    {"black", {432, 400, 57, 41}, true, ClickAreaLooks{}, &TRoulette::blackClick, &TRoulette::black},
    {"half1", {488, 360, 57, 41}, true, ClickAreaLooks{}, &TRoulette::half1Click, &TRoulette::half1},
    {"even", {544, 320, 57, 49}, true, ClickAreaLooks{}, &TRoulette::evenClick, &TRoulette::even},
    {"odd", {240, 528, 57, 57}, true, ClickAreaLooks{}, &TRoulette::oddClick, &TRoulette::odd},
    {"half2", {304, 488, 57, 49}, true, ClickAreaLooks{}, &TRoulette::half2Click, &TRoulette::half2},
    {"secondthird",
     {336, 400, 57, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::secondthirdClick,
     &TRoulette::secondthird},
    {"thirdthird",
     {208, 480, 49, 49},
     true,
     ClickAreaLooks{},
     &TRoulette::thirdthirdClick,
     &TRoulette::thirdthird},
    {"firstthird",
     {456, 320, 49, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::firstthirdClick,
     &TRoulette::firstthird},
    {"lblStart",
     {272, 56, 57, 22},
     false,
     StartLabel("Start"),
     &TRoulette::lblStartClick,
     &TRoulette::lblStart},
    {"lblNew",
     {312, 136, 57, 22},
     false,
     StartLabel("Start   "),
     &TRoulette::lblNewClick,
     &TRoulette::lblNew},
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
     &TRoulette::secondthird2},
    {"firstthird2",
     {496, 288, 57, 41},
     true,
     ClickAreaLooks{},
     &TRoulette::firstthird2Click,
     &TRoulette::firstthird2},
    {"thirdthird2",
     {248, 456, 49, 49},
     true,
     ClickAreaLooks{},
     &TRoulette::thirdthird2Click,
     &TRoulette::thirdthird2},
    {"lblM2", {16, 628, 40, 18}, false, ChipValue("10 \u20ac"), nullptr, &TRoulette::lblM2},
    {"lblM3", {88, 609, 50, 18}, false, ChipValue("50  \u20ac"), nullptr, &TRoulette::lblM3},
    {"lblM4", {88, 628, 50, 18}, false, ChipValue("100 \u20ac"), nullptr, &TRoulette::lblM4},
    {"lblM5", {176, 609, 50, 18}, false, ChipValue("500 \u20ac"), nullptr, &TRoulette::lblM5},
    {"lblM1", {16, 609, 40, 18}, false, ChipValue("5  \u20ac"), nullptr, &TRoulette::lblM1},
    {"gambler",
     {184, 628, 70, 18},
     false,
     LabelLooks{"Player1", White, Navy, Courier(16), true},
     nullptr,
     &TRoulette::gambler},
    {"Bevel1", {504, 608, 97, 33}, false, BevelLooks{}, nullptr, &TRoulette::Bevel1},
    {"Image3", {480, 224, 33, 25}, true, ClickAreaLooks{}, &TRoulette::dubzeroClick, &TRoulette::Image3},
    {"Shape3",
     {600, 216, 89, 49},
     false,
     ShapeLooks{Form::RoundRectangle, Navy},
     nullptr,
     &TRoulette::Shape3},
    {"SpinIt",
     {608, 224, 73, 33},
     false,
     LabelLooks{"SPIN", White, TextColour, Courier(29, true), false},
     &TRoulette::SpinItClick,
     &TRoulette::SpinIt},
    {"lblMoney",
     {505, 610, 16, 31},
     false,
     LabelLooks{"", White, Purple, Courier(27), true},
     nullptr,
     &TRoulette::lblMoney},
});

constexpr platform::FontSpec SansSerif13{"MS Sans Serif", 13};

const auto windowedControls = std::to_array<WindowedRow>({
    {"bet500",
     {160, 609, 17, 18},
     false,
     RadioLooks{Lime, TextColour, {}, "", &TRoulette::bet500},
     &TRoulette::bet500Click},
    {"bet100",
     {72, 628, 17, 18},
     false,
     RadioLooks{Purple, TextColour, {}, "", &TRoulette::bet100},
     &TRoulette::bet100Click},
    {"bet50",
     {72, 609, 17, 18},
     false,
     RadioLooks{Blue, TextColour, {}, "", &TRoulette::bet50},
     &TRoulette::bet50Click},
    {"bet10",
     {0, 628, 17, 18},
     false,
     RadioLooks{Teal, TextColour, {}, "", &TRoulette::bet10},
     &TRoulette::bet10Click},
    {"bet5",
     {0, 609, 17, 18},
     false,
     RadioLooks{Yellow, TextColour, {}, "", &TRoulette::bet5},
     &TRoulette::bet5Click},
    {"Name1",
     {272, 24, 137, 25},
     false,
     RadioLooks{Black, White, Courier(16), "", &TRoulette::Name1},
     &TRoulette::Name1Click},
    {"memStat",
     {104, 8, 137, 137},
     false,
     MemoLooks{DarkGreen, TextColour, Courier(11), true, true, &TRoulette::memStat}},
    {"PlayerName",
     {272, 96, 137, 26},
     false,
     EditLooks{Black, White, Courier(16), "Enter Name...", &TRoulette::PlayerName},
     &TRoulette::PlayerNameChange},
    {"memLines",
     {16, 8, 25, 233},
     false,
     MemoLooks{Black, Red, Courier(13), false, false, &TRoulette::memLines}},
    {"MemLines2",
     {40, 8, 25, 233},
     false,
     MemoLooks{Black, Green, Courier(13), false, true, &TRoulette::MemLines2}},
    {"MemLines3",
     {64, 8, 25, 233},
     false,
     MemoLooks{Black, Yellow, Courier(13), false, true, &TRoulette::MemLines3}},
    {"Chart1",
     {736, 0, 270, 128},
     true,
     ChartLooks{"Colors", false, &TRoulette::Chart1, &TRoulette::Series1}},
    {"Chart2",
     {736, 128, 270, 128},
     true,
     ChartLooks{"Even - Odd", true, &TRoulette::Chart2, &TRoulette::Series2}},
    {"Chart3",
     {736, 256, 270, 128},
     true,
     ChartLooks{"Columns", true, &TRoulette::Chart3, &TRoulette::Series3}},
    {"Chart4",
     {736, 384, 270, 128},
     true,
     ChartLooks{"Dozen", true, &TRoulette::Chart4, &TRoulette::Series4}},
    {"Chart5",
     {736, 512, 270, 128},
     true,
     ChartLooks{"Low - High", true, &TRoulette::Chart5, &TRoulette::Series5}},
    {"buff",
     {160, 628, 17, 18},
     false,
     RadioLooks{Lime, TextColour, SansSerif13, "buff", &TRoulette::buff},
     &TRoulette::buffClick},
});

const auto chartLabels = std::to_array<ChartLabelRow>({
    {&TRoulette::Chart2, "Label1", "Even", Red, {224, 8}},
    {&TRoulette::Chart2, "Label3", "Odd", Lime, {224, 24}},
    {&TRoulette::Chart3, "Label4", "C1", Red, {240, 8}},
    {&TRoulette::Chart3, "Label5", "C2", Lime, {240, 24}},
    {&TRoulette::Chart3, "Label6", "C3", Aqua, {240, 40}},
    {&TRoulette::Chart4, "Label7", "1st 12", Red, {208, 8}},
    {&TRoulette::Chart4, "Label8", "2nd 12", Lime, {208, 24}},
    {&TRoulette::Chart4, "Label9", "3rd 12", Aqua, {208, 40}},
    {&TRoulette::Chart5, "Label11", "1to18", Red, {208, 8}},
    {&TRoulette::Chart5, "Label10", "19to36", Lime, {208, 24}},
});

const auto menu = std::to_array<MenuRow>({
    {"Start", nullptr, "New", &TRoulette::New1, &TRoulette::New1Click},
    {"Start", nullptr, "Load", &TRoulette::Load1, &TRoulette::Load1Click},
    {"Start", nullptr, "Save", &TRoulette::Player1, &TRoulette::Player1Click},
    {"Start", nullptr, "Close", &TRoulette::Leave1, &TRoulette::Leave1Click},
    {"Statistics", nullptr, "Show", &TRoulette::Show1, &TRoulette::Show1Click},
    {"Statistics", nullptr, "Hide", &TRoulette::Hide1, &TRoulette::Hide1Click},
    {"Statistics", "Random Numbers", "Create", &TRoulette::Create1, &TRoulette::Create1Click},
    {"Statistics", "Random Numbers", "Stop", &TRoulette::Stop1, &TRoulette::Stop1Click},
    {"Info", nullptr, "Payoffs", &TRoulette::Roulette1, &TRoulette::Roulette1Click},
    {"Info", nullptr, "About", &TRoulette::About1, &TRoulette::About1Click},
});

constexpr auto tabOrder = std::to_array<const char*>(
    {"Name1", "memStat", "PlayerName", "bet5", "bet10", "bet50", "bet100", "bet500", "memLines", "MemLines2",
     "MemLines3", "Chart1", "Chart2", "Chart3", "Chart4", "Chart5", "buff"});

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

} // namespace form
