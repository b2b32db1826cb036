/*
 * Computes each betting field's rectangle on the flat layout and ties it to the click areas on the
 * picture. FieldCell turns a BetField into a call to one of the cell functions;
 * FieldCentresOnHotSpots pairs the centres of those same cells with hot-spots looked up by name.
 * Perspective fits one mapping through the pairs, and FieldOutline sends a cell through a mapping
 * its caller passes in. The hot-spot table is the one piece of stored state, built once and
 * read-only.
 */
#include "game/TableLayout.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tablelayout {

QRectF NumberCell(int number) {
    const int index = (number - 1) / 3;
    const int line = (number - 1) % 3;
    return {index * kCellWidth, line * kCellDepth, kCellWidth, kCellDepth};
}

// Spans all three lines and ends at x = 0, where the cells of 1, 2 and 3 begin.
QRectF ZeroCell() {
    return {-kCellWidth, 0, kCellWidth, 3 * kCellDepth};
}

QRectF ColumnCell(int column) {
    return {kNumbersLength, (column - 1) * kCellDepth, kCellWidth, kCellDepth};
}

// A dozen is four number cells long: the second runs from x = 280 to 560, beside 13 to 24.
QRectF DozenCell(int dozen) {
    return {(dozen - 1) * 4 * kCellWidth, kDozenTop, 4 * kCellWidth, kDozenDepth};
}

// The enumerator's value is the place in the row, so reordering Outside moves the fields: Red is 3
// and starts at x = 420. Six fields of 140 fill the 840 of the number lines.
QRectF OutsideCell(Outside field) {
    return {static_cast<int>(field) * 2 * kCellWidth, kOutsideTop, 2 * kCellWidth, kOutsideDepth};
}

QRectF FieldCell(BetField field) {
    switch (field) {
    case ZeroField:
        return ZeroCell();
    case RedField:
        return OutsideCell(Outside::Red);
    case BlackField:
        return OutsideCell(Outside::Black);
    case LowField:
        return OutsideCell(Outside::Low);
    case HighField:
        return OutsideCell(Outside::High);
    case EvenField:
        return OutsideCell(Outside::Even);
    case OddField:
        return OutsideCell(Outside::Odd);
    case Dozen1Field:
    case Dozen2Field:
    case Dozen3Field:
        // Relies on the dozens being consecutive enumerators: Dozen2Field is 1 past Dozen1Field,
        // which gives dozen 2.
        return DozenCell(int(field - Dozen1Field) + 1);
    case Column1Field:
    case Column2Field:
    case Column3Field:
        return ColumnCell(int(field - Column1Field) + 1);
    case FieldCount:
        break;
    }
    // The number fields have no case above; their values start at 0, so field 16 is number 17.
    return NumberCell(int(field) + 1);
}

const std::vector<HotSpot>& HotSpots() {
    // Built on the first call and kept until the program ends, so the references FindHotSpot hands
    // out stay valid. The names are lookup keys: renaming an entry here makes
    // FieldCentresOnHotSpots throw.
    static const std::vector<HotSpot> spots{
        {"num1", 400, 200, 22, 28},         {"num2", 435, 224, 30, 28},
        {"num3", 480, 257, 33, 24},         {"num4", 369, 216, 32, 28},
        {"num5", 409, 248, 32, 28},         {"num6", 449, 272, 32, 28},
        {"num7", 337, 240, 40, 20},         {"num8", 385, 264, 32, 28},
        {"num9", 425, 296, 32, 25},         {"num10", 313, 256, 32, 25},
        {"num11", 353, 280, 32, 28},        {"num12", 401, 312, 32, 28},
        {"num13", 289, 272, 32, 28},        {"num14", 321, 296, 32, 25},
        {"num15", 369, 328, 32, 25},        {"num16", 256, 288, 33, 28},
        {"num17", 297, 320, 32, 20},        {"num18", 337, 352, 32, 28},
        {"num19", 225, 304, 32, 28},        {"num20", 265, 336, 32, 28},
        {"num21", 305, 369, 32, 24},        {"num22", 193, 328, 32, 28},
        {"num23", 233, 352, 32, 28},        {"num24", 273, 393, 32, 24},
        {"num25", 161, 344, 32, 28},        {"num26", 201, 376, 40, 28},
        {"num27", 241, 409, 32, 24},        {"num28", 129, 360, 40, 33},
        {"num29", 169, 400, 32, 28},        {"num30", 209, 424, 32, 28},
        {"num31", 97, 384, 32, 28},         {"num32", 137, 416, 32, 28},
        {"num33", 177, 456, 32, 28},        {"num34", 57, 400, 40, 28},
        {"num35", 97, 441, 40, 24},         {"num36", 145, 472, 32, 28},
        {"dubzero", 440, 200, 33, 25},      {"Image3", 480, 224, 33, 25},
        {"col1", 25, 425, 40, 32},          {"col2", 57, 457, 40, 32},
        {"col3", 97, 497, 48, 32},          {"firstthird", 456, 320, 49, 41},
        {"firstthird2", 496, 288, 57, 41},  {"secondthird", 336, 400, 57, 41},
        {"secondthird2", 376, 368, 57, 41}, {"thirdthird", 208, 480, 49, 49},
        {"thirdthird2", 248, 456, 49, 49},  {"even", 544, 320, 57, 49},
        {"half1", 488, 360, 57, 41},        {"black", 432, 400, 57, 41},
        {"red", 368, 440, 65, 41},          {"half2", 304, 488, 57, 49},
        {"odd", 240, 528, 57, 57},
    };
    return spots;
}

const HotSpot& FindHotSpot(const char* name) {
    const auto& spots = HotSpots();
    // Compares the text, since some names are put together at run time and their pointers differ
    // from the table's.
    const auto it = std::find_if(spots.begin(), spots.end(),
                                 [name](const HotSpot& s) { return std::strcmp(s.name, name) == 0; });
    if (it == spots.end()) {
        throw std::invalid_argument(std::string("no hot-spot ") + name);
    }
    return *it;
}

std::vector<geometry::PointPair> FieldCentresOnHotSpots() {
    std::vector<geometry::PointPair> pairs;
    for (int n = 1; n <= 36; ++n) {
        pairs.push_back({NumberCell(n).center(), FindHotSpot(("num" + std::to_string(n)).c_str()).Centre()});
    }
    // The zero has one hot-spot on each half; together they centre on the field.
    const QPointF zeroSpots = (FindHotSpot("dubzero").Centre() + FindHotSpot("Image3").Centre()) / 2;
    // The two centres, (456.5, 212.5) and (496.5, 236.5), average to (476.5, 224.5), which is
    // paired with (-35, 150) on the layout.
    pairs.push_back({ZeroCell().center(), zeroSpots});
    for (int c = 1; c <= 3; ++c) {
        pairs.push_back({ColumnCell(c).center(), FindHotSpot(("col" + std::to_string(c)).c_str()).Centre()});
    }
    // Each dozen has two overlapping hot-spots, one on each half; like the zero's,
    // together they centre on the field.
    constexpr std::array<const char*, 3> dozenNames{"firstthird", "secondthird", "thirdthird"};
    for (int d = 1; d <= 3; ++d) {
        const std::string name = dozenNames[d - 1];
        const QPointF spots =
            (FindHotSpot(name.c_str()).Centre() + FindHotSpot((name + "2").c_str()).Centre()) / 2;
        pairs.push_back({DozenCell(d).center(), spots});
    }
    constexpr std::array<std::pair<Outside, const char*>, 6> outside{{{Outside::Even, "even"},
                                                                      {Outside::Low, "half1"},
                                                                      {Outside::Black, "black"},
                                                                      {Outside::Red, "red"},
                                                                      {Outside::High, "half2"},
                                                                      {Outside::Odd, "odd"}}};
    for (const auto& [field, name] : outside) {
        pairs.push_back({OutsideCell(field).center(), FindHotSpot(name).Centre()});
    }
    return pairs;
}

geometry::HomographyFit Perspective() {
    return geometry::FitHomography(FieldCentresOnHotSpots());
}

// Maps a polygon and not the rectangle, because perspective turns a cell into a four-sided shape
// that a QRectF cannot hold.
QPolygonF FieldOutline(const QTransform& perspective, BetField field) {
    return perspective.map(QPolygonF(FieldCell(field)));
}

} // namespace tablelayout
