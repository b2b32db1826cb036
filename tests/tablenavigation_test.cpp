// The arrow keys over the table: from each kind of field, where each key
// leads, as the fields lie on the picture; and the focus ring that marks a
// field in the table's perspective.

#include "game/TableLayout.h"
#include "game/TableNavigation.h"

#include <QPolygonF>
#include <QRect>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using enum TableKey;

std::string Named(BetField field) {
    static const char* const outside[] = {"zero",   "red",    "black",  "1-18",  "19-36", "even", "odd",
                                          "1st 12", "2nd 12", "3rd 12", "col 1", "col 2", "col 3"};
    return field < ZeroField ? std::to_string(int(field) + 1) : outside[field - ZeroField];
}

TEST(TableNavigationTest, EachKeyFromEachKindOfField) {
    struct Case {
        BetField from;
        TableKey key;
        BetField to;
    };
    const std::vector<Case> cases{
        // A number of the middle line, inside the block.
        {FieldOfNumber(17), Left, FieldOfNumber(20)},
        {FieldOfNumber(17), Right, FieldOfNumber(14)},
        {FieldOfNumber(17), Up, FieldOfNumber(16)},
        {FieldOfNumber(17), Down, FieldOfNumber(18)},
        {FieldOfNumber(17), Home, ZeroField},
        {FieldOfNumber(17), End, Column2Field},
        // The first line: nothing above it.
        {FieldOfNumber(1), Up, FieldOfNumber(1)},
        {FieldOfNumber(1), Right, ZeroField},
        {FieldOfNumber(34), Left, Column1Field},
        {FieldOfNumber(34), End, Column1Field},
        // The third line: below it, the dozen it lies beside.
        {FieldOfNumber(3), Down, Dozen1Field},
        {FieldOfNumber(12), Down, Dozen1Field},
        {FieldOfNumber(15), Down, Dozen2Field},
        {FieldOfNumber(36), Down, Dozen3Field},
        {FieldOfNumber(36), Left, Column3Field},
        // The zero, beside 1, 2 and 3 at the head of the lines.
        {ZeroField, Left, FieldOfNumber(2)},
        {ZeroField, Right, ZeroField},
        {ZeroField, Up, ZeroField},
        {ZeroField, Down, Dozen1Field},
        {ZeroField, Home, ZeroField},
        {ZeroField, End, Column3Field},
        // The "2to1" fields at the foot of the lines.
        {Column1Field, Right, FieldOfNumber(34)},
        {Column2Field, Right, FieldOfNumber(35)},
        {Column1Field, Left, Column1Field},
        {Column1Field, Up, Column1Field},
        {Column1Field, Down, Column2Field},
        {Column2Field, Up, Column1Field},
        {Column3Field, Down, Dozen3Field},
        {Column3Field, Home, ZeroField},
        // The dozens along the third line: up to the first number beside
        // each, down to the first outside field beside each.
        {Dozen1Field, Up, FieldOfNumber(3)},
        {Dozen2Field, Up, FieldOfNumber(15)},
        {Dozen3Field, Up, FieldOfNumber(27)},
        {Dozen1Field, Down, EvenField},
        {Dozen2Field, Down, BlackField},
        {Dozen3Field, Down, HighField},
        {Dozen2Field, Left, Dozen3Field},
        {Dozen2Field, Right, Dozen1Field},
        {Dozen1Field, Right, Dozen1Field},
        {Dozen3Field, Left, Dozen3Field},
        {Dozen2Field, Home, Dozen1Field},
        {Dozen2Field, End, Dozen3Field},
        // The six outside fields along the dozens, from the zero's end.
        {EvenField, Left, LowField},
        {LowField, Left, BlackField},
        {BlackField, Left, RedField},
        {RedField, Left, HighField},
        {HighField, Left, OddField},
        {OddField, Left, OddField},
        {EvenField, Right, EvenField},
        {RedField, Right, BlackField},
        {EvenField, Up, Dozen1Field},
        {LowField, Up, Dozen1Field},
        {BlackField, Up, Dozen2Field},
        {RedField, Up, Dozen2Field},
        {HighField, Up, Dozen3Field},
        {OddField, Up, Dozen3Field},
        {RedField, Down, RedField},
        {RedField, Home, EvenField},
        {RedField, End, OddField},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Named(FieldTowards(c.from, c.key)), Named(c.to))
            << "from " << Named(c.from) << ", key " << int(c.key);
    }
}

// Within a line, Left and Right undo each other, and Up and Down between the
// lines: the player can always go back the way they came.
TEST(TableNavigationTest, AStepAlongOrAcrossTheLinesIsUndoneByTheOppositeKey) {
    for (int n = 1; n <= 36; ++n) {
        const BetField from = FieldOfNumber(n);
        for (const auto& [there, back] :
             {std::pair{Left, Right}, std::pair{Right, Left}, std::pair{Up, Down}, std::pair{Down, Up}}) {
            const BetField to = FieldTowards(from, there);
            if (to < ZeroField && to != from) {
                EXPECT_EQ(Named(FieldTowards(to, back)), Named(from)) << n << ", key " << int(there);
            }
        }
    }
}

// The ring goes round the field as the picture draws it: the projected cell
// holds the centre of the field's click area, and is about its size.
TEST(TableNavigationTest, TheRingLiesOverTheFieldInThePicture) {
    const QTransform perspective = tablelayout::Perspective().transform;
    struct Case {
        BetField field;
        QRect hotSpot;
    };
    for (const Case& c :
         {Case{FieldOfNumber(1), {400, 200, 22, 28}}, Case{FieldOfNumber(17), {297, 320, 32, 20}},
          Case{FieldOfNumber(36), {145, 472, 32, 28}}, Case{RedField, {368, 440, 65, 41}},
          Case{OddField, {240, 528, 57, 57}}, Case{Column3Field, {97, 497, 48, 32}},
          Case{ZeroField, {440, 200, 73, 49}}, Case{Dozen2Field, {336, 368, 97, 73}}}) {
        const QPolygonF ring = tablelayout::FieldOutline(perspective, c.field);
        EXPECT_TRUE(ring.containsPoint(QRectF(c.hotSpot).center(), Qt::OddEvenFill)) << Named(c.field);
        const QRectF bounds = ring.boundingRect();
        EXPECT_LT(bounds.width(), 3.0 * c.hotSpot.width()) << Named(c.field);
        EXPECT_GT(bounds.width(), 0.5 * c.hotSpot.width()) << Named(c.field);
    }
}

} // namespace
