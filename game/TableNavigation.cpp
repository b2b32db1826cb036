/*
 * Works out which field an arrow, Home or End key leads to. FieldTowards finds the kind of field
 * it starts from, turns the field into a position (line and place, or an index from 0) and hands
 * that to the kind's own function, which turns the neighbour's position back into a field. Nothing
 * is remembered between keys, so going one way and back can end on another field.
 */
#include "game/TableNavigation.h"

#include <array>

namespace {

// The outside fields as they lie along the dozens, from the zero's end; each
// lies beside two places of a line of numbers, each dozen beside four.
constexpr std::array<BetField, 6> OutsideRow{EvenField, LowField, BlackField, RedField, HighField, OddField};
constexpr int PlacesPerDozen = 4;
constexpr int PlacesPerOutside = 2;
constexpr int LastPlace = 11;

BetField Number(int line, int place) {
    return FieldOfNumber(place * 3 + line + 1);
}
BetField Column(int line) {
    return static_cast<BetField>(Column1Field + line);
}
BetField Dozen(int dozen) {
    return static_cast<BetField>(Dozen1Field + dozen);
}

BetField FromNumber(int line, int place, TableKey key) {
    switch (key) {
    case TableKey::Left:
        return place < LastPlace ? Number(line, place + 1) : Column(line);
    case TableKey::Right:
        return place > 0 ? Number(line, place - 1) : ZeroField;
    case TableKey::Up:
        return line > 0 ? Number(line - 1, place) : Number(line, place);
    case TableKey::Down:
        // Integer division finds the dozen: 18 lies at place 5, and 5 / 4 gives 1, the second
        // dozen.
        return line < 2 ? Number(line + 1, place) : Dozen(place / PlacesPerDozen);
    case TableKey::Home:
        return ZeroField;
    case TableKey::End:
        return Column(line);
    }
    return Number(line, place);
}

BetField FromZero(TableKey key) {
    switch (key) {
    case TableKey::Left:
        return Number(1, 0); // the middle one of the three numbers beside it
    case TableKey::Down:
        return Dozen1Field;
    case TableKey::End:
        return Column3Field;
    default:
        return ZeroField;
    }
}

BetField FromColumn(int line, TableKey key) {
    switch (key) {
    case TableKey::Right:
        return Number(line, LastPlace);
    case TableKey::Up:
        return line > 0 ? Column(line - 1) : Column(line);
    case TableKey::Down:
        return line < 2 ? Column(line + 1) : Dozen3Field;
    case TableKey::Home:
        return ZeroField;
    default:
        return Column(line);
    }
}

// A dozen leads up to the first of its numbers beside it, down to the first
// outside field beside it.
BetField FromDozen(int dozen, TableKey key) {
    switch (key) {
    case TableKey::Left:
        return Dozen(dozen < 2 ? dozen + 1 : dozen);
    case TableKey::Right:
        return Dozen(dozen > 0 ? dozen - 1 : dozen);
    case TableKey::Up:
        return Number(2, dozen * PlacesPerDozen);
    case TableKey::Down:
        return OutsideRow[dozen * PlacesPerDozen / PlacesPerOutside];
    case TableKey::Home:
        return Dozen1Field;
    case TableKey::End:
        return Dozen3Field;
    }
    return Dozen(dozen);
}

BetField FromOutside(int at, TableKey key) {
    const int last = int(OutsideRow.size()) - 1;
    switch (key) {
    case TableKey::Left:
        return OutsideRow[at < last ? at + 1 : at];
    case TableKey::Right:
        return OutsideRow[at > 0 ? at - 1 : at];
    case TableKey::Up:
        // Multiplying first matters: RedField, at 3, gives 6 / 4 = 1, the second dozen, while 2 /
        // 4 taken first would be 0.
        return Dozen(at * PlacesPerOutside / PlacesPerDozen);
    case TableKey::Home:
        return OutsideRow.front();
    case TableKey::End:
        return OutsideRow.back();
    case TableKey::Down:
        break;
    }
    return OutsideRow[at];
}

} // namespace

BetField FieldTowards(BetField from, TableKey key) {
    if (from < ZeroField) {
        return FromNumber(int(from) % 3, int(from) / 3, key);
    }
    if (from == ZeroField) {
        return FromZero(key);
    }
    if (from >= Column1Field && from <= Column3Field) {
        return FromColumn(int(from - Column1Field), key);
    }
    if (from >= Dozen1Field && from <= Dozen3Field) {
        return FromDozen(int(from - Dozen1Field), key);
    }
    // The place is looked up in OutsideRow itself, so the search follows whatever order that row
    // has.
    for (int at = 0; at < int(OutsideRow.size()); ++at) {
        if (OutsideRow[at] == from) {
            return FromOutside(at, key);
        }
    }
    return from;
}
