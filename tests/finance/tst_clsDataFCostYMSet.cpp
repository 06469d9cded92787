/*
 * Checks adding, moving, deleting and listing cost start months by comparing the full set of
 * stored dates after an operation. The table has a single column, so the date is the whole row and
 * an update is a move from one date to another. Refusals and errors are told apart by the answer
 * code together with the recorded messages.
 */
#include "stores/finance/clsDataFCostYMSet.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

using core::clsFCostYMSet;
using finstore::clsDataFCostYMSet;
using qe::OleDate;
using qe::test::MessageRecorder;

using namespace Qt::StringLiterals;

namespace {

// A month is represented by its first day, so month(2024, 5) becomes 2024-05-01, in line with the
// seeded rows.
clsFCostYMSet month(int year, int m)
{
    clsFCostYMSet r;
    r.CostYMSet = OleDate::fromDate(QDate(year, m, 1));
    return r;
}

class CostStartMonth : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_FCostYMSet"});
        qe::test::execute(
            QStringLiteral("insert into T_FCostYMSet values ('2024-01-01'), ('2024-02-01')"));
    }
    // Sorting the ISO texts puts them in date order, so the expected lists can be written
    // chronologically.
    QStringList stored()
    {
        QList<clsFCostYMSet> rows;
        store.QueryAll(rows);
        QStringList days;
        for (const clsFCostYMSet &r : rows)
            days << r.CostYMSet.toDate().toString(Qt::ISODate);
        days.sort();
        return days;
    }

    clsDataFCostYMSet store;
    MessageRecorder messages;
};

TEST_F(CostStartMonth, AddRefusesATakenMonthWithoutAMessage)
{
    clsFCostYMSet taken = month(2024, 1);
    EXPECT_EQ(store.AddRecord(taken), 2);
    clsFCostYMSet fresh = month(2024, 3);
    EXPECT_EQ(store.AddRecord(fresh), 1);
    EXPECT_EQ(stored(), (QStringList{u"2024-01-01"_s, u"2024-02-01"_s, u"2024-03-01"_s}));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CostStartMonth, UpdateMovesTheOldMonth)
{
    struct Case {
        const char *name;
        clsFCostYMSet next, old;
        qint16 result;
        QStringList after;
        int messages;
    };
    // January cannot move onto February, which is taken: the answer is 2, both rows stay and
    // nothing is shown. With no row for 2023-01 the answer is 0, this time with a message.
    const Case cases[] = {
        {"same month", month(2024, 1), month(2024, 1), 1, {u"2024-01-01"_s, u"2024-02-01"_s}, 0},
        {"free month", month(2024, 5), month(2024, 1), 1, {u"2024-02-01"_s, u"2024-05-01"_s}, 0},
        {"taken month", month(2024, 2), month(2024, 1), 2, {u"2024-01-01"_s, u"2024-02-01"_s}, 0},
        {"no old month", month(2024, 6), month(2023, 1), 0, {u"2024-01-01"_s, u"2024-02-01"_s}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Seeds again so that a month moved by one case does not affect the next.
        SetUp();
        messages.clear();
        clsFCostYMSet next = c.next, old = c.old;
        EXPECT_EQ(store.UpdateRecord(next, old), c.result);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(messages.messages().size(), c.messages);
    }
}

TEST_F(CostStartMonth, DeleteOfAMissingMonthIsAnError)
{
    clsFCostYMSet kept = month(2024, 2);
    EXPECT_EQ(store.DeleteRecord(kept), 1);
    // Here a missing row counts as an error: 0 comes with a message, unlike a refused add.
    clsFCostYMSet missing = month(2023, 7);
    EXPECT_EQ(store.DeleteRecord(missing), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(stored(), QStringList{u"2024-01-01"_s});

    qe::test::clearTables({"T_FCostYMSet"});
    // An empty table answers 0 and leaves the list's existing element in place.
    QList<clsFCostYMSet> rows{month(2000, 1)};
    EXPECT_EQ(store.QueryAll(rows), 0);
    EXPECT_EQ(rows.size(), 1);
}

} // namespace
