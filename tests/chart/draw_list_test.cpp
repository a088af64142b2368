// The drawing list: the store step, a full list, and the clear steps.
#include "chart/draw_list.h"

#include <gtest/gtest.h>

using chart::DrawRecord;
using chart::DrawRecordList;

namespace {

// Gives each n a different record. DrawKind is 1 + n % 21, so it runs from 1 to 21 and is never 0,
// which lets the tests read a zero kind as an empty slot (figure(20) has kind 21, figure(21) has
// kind 1).
DrawRecord figure(int n) {
    DrawRecord r;
    r.DrawKind = qint16(1 + n % 21);
    r.X1 = float(n);
    r.MarkText = QString::number(n);
    return r;
}

} // namespace

// A fresh list counts from 1 and its slots are numbered from 1. Each store writes the slot that
// DrawCount names and then moves the counter on, so two stores leave it at 3 with slot 3 still
// empty.
TEST(DrawList, StoreWritesSlotDrawCountAndAdvances) {
    DrawRecordList list;
    EXPECT_EQ(list.DrawCount, 1);
    list.store(figure(1));
    list.store(figure(2));
    EXPECT_EQ(list.DrawCount, 3);
    EXPECT_EQ(list.at(1), figure(1));
    EXPECT_EQ(list.at(2), figure(2));
    EXPECT_EQ(list.at(3).DrawKind, 0);
}

// Once the counter reaches 100 it stays there, so stores 100 to 120 each overwrite slot 100 and
// only the latest one survives.
TEST(DrawList, FullListKeepsTheFirst99AndTheLatest) {
    DrawRecordList list;
    for (int n = 1; n <= 120; ++n)
        list.store(figure(n));
    EXPECT_EQ(list.DrawCount, 100);
    EXPECT_EQ(list.at(99), figure(99));
    EXPECT_EQ(list.at(100), figure(120));

    // Removing the last lowers the counter first: slot 99 goes, and the next figure lands there.
    EXPECT_TRUE(list.removeLast());
    EXPECT_EQ(list.DrawCount, 99);
    EXPECT_EQ(list.at(99).DrawKind, 0);
    EXPECT_EQ(list.at(100), figure(120));
    list.store(figure(121));
    EXPECT_EQ(list.at(99), figure(121));
}

TEST(DrawList, SlotsOutsideTheListReadEmptyAndStoreNothing) {
    DrawRecordList list;
    EXPECT_EQ(list.at(0), DrawRecord{});
    EXPECT_EQ(list.at(101), DrawRecord{});
    EXPECT_EQ(list.slot(0), nullptr);
    EXPECT_EQ(list.slot(101), nullptr);

    // A counter of 0 names no slot, so the store writes nothing, yet the counter still rises to 1;
    // at 150 the store neither writes nor moves the counter.
    list.DrawCount = 0;
    list.store(figure(5));
    EXPECT_EQ(list.DrawCount, 1) << "the counter rule still runs";
    for (int slot = 1; slot <= chart::DrawListSize; ++slot)
        EXPECT_EQ(list.at(slot).DrawKind, 0);

    list.DrawCount = 150;
    list.store(figure(6));
    EXPECT_EQ(list.DrawCount, 150);
}

TEST(DrawList, ClearEmptiesEveryKindAndKeepsTheOtherFields) {
    DrawRecordList list;
    for (int n = 1; n <= 5; ++n)
        list.store(figure(n));
    // Clearing sets the counter back to 1 and zeroes only DrawKind in each slot.
    list.clear();
    EXPECT_EQ(list.DrawCount, 1);
    for (int slot = 1; slot <= chart::DrawListSize; ++slot)
        EXPECT_EQ(list.at(slot).DrawKind, 0) << slot;
    EXPECT_EQ(list.at(3).X1, 3.0f);
    EXPECT_EQ(list.at(3).MarkText, QStringLiteral("3"));

    // removeLast fails while the counter is 1; after one store it lowers the counter back to 1 and
    // empties slot 1.
    EXPECT_FALSE(list.removeLast()) << "nothing to remove at slot 1";
    EXPECT_EQ(list.DrawCount, 1);
    list.store(figure(7));
    EXPECT_TRUE(list.removeLast());
    EXPECT_EQ(list.at(1).DrawKind, 0);
    EXPECT_EQ(list.DrawCount, 1);
}
