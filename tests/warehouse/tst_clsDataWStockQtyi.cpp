/*
 * Checks the store that keeps an item's quantity at a place: relative moves, absolute writes, and
 * reads by place name or by item. The fixture seeds places and three rows of item I1 before each
 * test, and onHand reads the table directly so that write checks do not rest on the store's own
 * reads. Result codes differ between methods: 0 can mean done, not found or failed, so the tests
 * also look at the recorded messages to tell these apart.
 */
#include "stores/warehouse/clsDataWStockQtyi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsWStockQtyi;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWStockQtyi;
using namespace Qt::StringLiterals;

namespace {

// LastDay stays at its default here; tests that care about the day set it themselves.
clsWStockQtyi stock(const QString &itemNo, const QString &placeId, double qty = 0)
{
    clsWStockQtyi e;
    e.ItemNo = itemNo;
    e.PlaceID = placeId;
    e.StockQty = qty;
    return e;
}

// The quantity of the item at the place; an invalid value when there is no row.
QVariant onHand(const QString &itemNo, const QString &placeId)
{
    return scalar(
        u"select F_StockQty from T_WStockQtyi where F_ItemNo = '%1' and F_PlaceID = '%2'"_s.arg(
            itemNo, placeId));
}

class PlaceStock : public ::testing::Test {
protected:
    // The rows cover a normal quantity, an empty one and one at a place whose name is shared;
    // together they give I1 a total of 13. Z9 is not seeded and serves as the place without a row.
    void SetUp() override
    {
        qe::test::clearTables({"T_WStockQtyi", "T_WPlace"});
        execute(u"insert into T_WPlace values ('A1', '一号架'), ('A2', '二号架'), "
                "('B1', '共名'), ('B2', '共名')"_s);
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_LastDay) values "
                "('I1', 'A1', 10, '2024-01-05'), ('I1', 'A2', 0, '2024-01-06'), "
                "('I1', 'B1', 3, '2024-01-07')"_s);
    }

    clsDataWStockQtyi store;
    qe::test::MessageRecorder messages;
};

TEST_F(PlaceStock, RelativeMoves)
{
    // Add lowers the stock and Delete raises it, starting from 10 at A1: 10 - 4 = 6, 10 - 25 =
    // -15, 10 + 2.5 = 12.5. Another word changes nothing, but the row is still read afterwards,
    // and a missing one then shows a message.
    struct Case {
        const char *what;
        const char *status;
        const char *place;
        double qty;
        QVariant after; // invalid: no row
        bool message;
    } const cases[] = {
        {"Add takes out", "Add", "A1", 4, 6.0, false},
        {"Add below zero is kept", "Add", "A1", 25, -15.0, false},
        {"Add without a row changes nothing and reports the read-back", "Add", "Z9", 4, {}, true},
        {"Delete puts back", "Delete", "A1", 2.5, 12.5, false},
        {"Delete without a row makes it", "Delete", "Z9", 7, 7.0, false},
        {"lower case is no status", "add", "A1", 4, 10.0, false},
        {"other status without a row reports the read-back", "Move", "Z9", 4, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Puts A1 back to 10 and removes a Z9 row made by an earlier case. It does not touch the
        // recorder, which is cleared separately.
        SetUp();
        messages.clear();
        clsWStockQtyi e = stock(u"I1"_s, QString::fromLatin1(c.place), c.qty);
        QString status = QString::fromLatin1(c.status);
        // The result is 0 even in the cases that show a message, so the row and the recorder carry
        // the real check.
        EXPECT_EQ(store.CheckUpdateStockQtyi(e, status), 0);
        const QVariant after = onHand(u"I1"_s, QString::fromLatin1(c.place));
        EXPECT_EQ(after.isValid(), c.after.isValid());
        // An invalid value would convert to 0 and make a missing row look like an empty one, hence
        // the check of validity first.
        if (c.after.isValid()) {
            EXPECT_DOUBLE_EQ(after.toDouble(), c.after.toDouble());
        }
        ASSERT_EQ(messages.messages().size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
            EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
        }
    }
    // The row a "Delete" makes is dated today, the one it raises keeps its day.
    SetUp();
    for (const char *place : {"Z9", "A1"}) {
        clsWStockQtyi e = stock(u"I1"_s, QString::fromLatin1(place), 1);
        QString status = u"Delete"_s;
        store.CheckUpdateStockQtyi(e, status);
    }
    EXPECT_EQ(
        scalar(u"select F_LastDay = curdate() from T_WStockQtyi where F_PlaceID = 'Z9'"_s).toInt(),
        1);
    EXPECT_EQ(scalar(u"select F_LastDay from T_WStockQtyi where F_PlaceID = 'A1'"_s).toDate(),
              QDate(2024, 1, 5));
}

TEST_F(PlaceStock, CheckAgainstPlaceName)
{
    // Quantities are compared at six decimals: 10.0000001 and 10.0000004 both become 10 and
    // suffice, whereas 9.9999994 becomes 9.999999 and falls short of 10. A name shared by two
    // places is an error with result 2, although B1 holds 3 and 1 is wanted; an unknown name gives
    // a silent 0.
    struct Case {
        const char *what;
        double stored;
        double wanted;
        const char *place;
        qint16 result;
        bool message;
    } const cases[] = {
        {"enough", 10, 10, "一号架", 1, false},
        {"rounds to equal", 10.0000001, 10.0000004, "一号架", 1, false},
        {"rounds below", 9.9999994, 10, "一号架", 0, false},
        {"not enough", 10, 11, "一号架", 0, false},
        {"unknown place", 10, 1, "无此架", 0, false},
        {"two places share the name", 3, 1, "共名", 2, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // Seventeen significant digits carry the double into the SQL text without loss. The
        // default of six would turn 9.9999994 into 10, and the rounding cases would no longer test
        // rounding.
        execute(u"update T_WStockQtyi set F_StockQty = %1 where F_PlaceID = 'A1'"_s.arg(c.stored, 0,
                                                                                        'g', 17));
        clsWStockQtyi e = stock(u"I1"_s, {}, c.wanted);
        EXPECT_EQ(store.CheckItemStockQty(e, QString::fromUtf8(c.place)), c.result);
        // StockQty carries the wanted quantity in, and the check must not replace it with the
        // stored one.
        EXPECT_DOUBLE_EQ(e.StockQty, c.wanted);
        ASSERT_EQ(messages.messages().size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
        }
    }
}

TEST_F(PlaceStock, ReadsByNameAndItem)
{
    clsWStockQtyi e = stock(u"I1"_s, {});
    EXPECT_EQ(store.QueryItemNoAndPlaceName(e, u"一号架"_s), 1);
    EXPECT_DOUBLE_EQ(e.StockQty, 10);
    EXPECT_EQ(store.QueryItemNoAndPlaceName(e, u"二号架"_s), 0); // nothing on hand
    EXPECT_EQ(store.CheckItemNo(e), 1);
    clsWStockQtyi none = stock(u"I9"_s, {}, 42);
    // An item without rows leaves the caller's quantity alone, so 42 survives both calls.
    EXPECT_EQ(store.CheckItemNo(none), 0);
    EXPECT_EQ(store.QueryItemNoRecord(none), 0);
    EXPECT_DOUBLE_EQ(none.StockQty, 42);
    // Sums over the item's places: 10 + 0 + 3 = 13.
    EXPECT_EQ(store.QueryItemNoRecord(e), 1);
    EXPECT_DOUBLE_EQ(e.StockQty, 13);

    clsWStockQtyi row = stock(u"I1"_s, u"A1"_s);
    EXPECT_EQ(store.QueryByID(row), 1);
    EXPECT_DOUBLE_EQ(row.StockQty, 10);
    EXPECT_EQ(row.LastDay.toDate(), QDate(2024, 1, 5));
    clsWStockQtyi keepsDay = stock(u"I1"_s, u"A2"_s, 5);
    // Day 100 is a marker: QueryStockQtyiRecord fills the quantity but not the day. It reports 1
    // for the stored 0, while the read by place name gives 0 for the same row.
    keepsDay.LastDay = qe::OleDate(100);
    EXPECT_EQ(store.QueryStockQtyiRecord(keepsDay), 1);
    EXPECT_DOUBLE_EQ(keepsDay.StockQty, 0);
    EXPECT_EQ(keepsDay.LastDay, qe::OleDate(100));
    clsWStockQtyi missing = stock(u"I1"_s, u"Z9"_s, 5);
    EXPECT_EQ(store.QueryByID(missing), 0);
    EXPECT_DOUBLE_EQ(missing.StockQty, 5);

    // Rows are appended, so the entry put in first stays and three more bring the size to 4.
    QList<clsWStockQtyi> list{stock(u"kept"_s, {})};
    EXPECT_EQ(store.GetAllRecordByItemNo(list, u"I9"_s), 0);
    EXPECT_EQ(list.size(), 1);
    EXPECT_EQ(store.GetAllRecordByItemNo(list, u"I1"_s), 1);
    EXPECT_EQ(list.size(), 4);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PlaceStock, AbsoluteWrites)
{
    clsWStockQtyi e = stock(u"I1"_s, u"A1"_s, 99);
    e.LastDay = qe::OleDate::fromDate(QDate(2024, 2, 1));
    // An existing pair is refused with 2 and no message, and its stored 10 stays.
    EXPECT_EQ(store.AddRecord(e), 2);
    EXPECT_DOUBLE_EQ(onHand(u"I1"_s, u"A1"_s).toDouble(), 10);
    EXPECT_EQ(store.UpdateRecord(e), 1);
    EXPECT_DOUBLE_EQ(onHand(u"I1"_s, u"A1"_s).toDouble(), 99);

    clsWStockQtyi fresh = stock(u"I2"_s, u"A1"_s, 8);
    // Without a row both updates give 2 and insert nothing, but UpdateRecord is silent while
    // UpdateRecordByItemNo shows a message.
    EXPECT_EQ(store.UpdateRecord(fresh), 2);
    EXPECT_FALSE(onHand(u"I2"_s, u"A1"_s).isValid());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(store.UpdateRecordByItemNo(fresh), 2);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_FALSE(onHand(u"I2"_s, u"A1"_s).isValid());
    // The first call inserts 8 and dates the row today; the second replaces 8 with 3 rather than
    // adding to it.
    EXPECT_EQ(store.UpdateAddStockQtyi(fresh), 1);
    EXPECT_DOUBLE_EQ(onHand(u"I2"_s, u"A1"_s).toDouble(), 8);
    fresh.StockQty = 3;
    EXPECT_EQ(store.UpdateAddStockQtyi(fresh), 1);
    EXPECT_DOUBLE_EQ(onHand(u"I2"_s, u"A1"_s).toDouble(), 3);
    EXPECT_EQ(
        scalar(u"select F_LastDay = curdate() from T_WStockQtyi where F_ItemNo = 'I2'"_s).toInt(),
        1);
    fresh.StockQty = 4;
    EXPECT_EQ(store.UpdateRecordByItemNo(fresh), 1);
    EXPECT_DOUBLE_EQ(onHand(u"I2"_s, u"A1"_s).toDouble(), 4);

    clsWStockQtyi added = stock(u"I3"_s, u"A2"_s, 6);
    added.LastDay = qe::OleDate::fromDate(QDate(2024, 3, 3));
    EXPECT_EQ(store.AddRecord(added), 1);
    EXPECT_EQ(scalar(u"select F_LastDay from T_WStockQtyi where F_ItemNo = 'I3'"_s).toDate(),
              QDate(2024, 3, 3));
}

TEST_F(PlaceStock, AddErrorCarriesItsStep)
{
    messages.clear();
    clsWStockQtyi tooLong = stock(QString(200, u'x'), u"A1"_s, 1);
    // Here 0 is a database failure, in contrast to the 2 for a pair that already exists.
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    // The insert refuses the value: the length message shows, without a step mark.
    EXPECT_EQ(messages.messages()[0].text, qe::db::valueTooLongText());
}

TEST_F(PlaceStock, ErrorsShowTheirOperationsForm)
{
    struct Case {
        const char *name;
        std::function<qint16()> call;
        qint16 result;
        const char *title;
        qe::ui::Icon icon;
    };
    const auto info = qe::ui::Icon::Information;
    const auto stop = qe::ui::Icon::Critical;
    clsWStockQtyi e = stock(u"I1"_s, u"A1"_s, 1);
    QString add = u"Add"_s;
    QList<clsWStockQtyi> list;
    // Failure codes are not uniform: AddRecord, UpdateRecord and the move give 0, the others 2.
    // For the move 0 is also the normal result, so the message is the sole sign of failure.
    const Case cases[] = {
        {"set by item", [&] { return store.UpdateRecordByItemNo(e); }, 2, "Quennick软件", info},
        {"add", [&] { return store.AddRecord(e); }, 0, "Quennick软件", info},
        {"update", [&] { return store.UpdateRecord(e); }, 0, "Quennick软件", info},
        {"read", [&] { return store.QueryByID(e); }, 2, "Quennick软件", stop},
        {"check at place", [&] { return store.CheckItemStockQty(e, u"一号架"_s); }, 2,
         "Quennick软件", stop},
        {"read at place", [&] { return store.QueryItemNoAndPlaceName(e, u"一号架"_s); }, 2,
         "Quennick软件", stop},
        {"check item", [&] { return store.CheckItemNo(e); }, 2, "Quennick软件", stop},
        {"sum", [&] { return store.QueryItemNoRecord(e); }, 2, "错误提示", stop},
        {"list", [&] { return store.GetAllRecordByItemNo(list, u"I1"_s); }, 2, "错误提示", stop},
        {"read without day", [&] { return store.QueryStockQtyiRecord(e); }, 2, "Quennick软件",
         stop},
        {"move", [&] { return store.CheckUpdateStockQtyi(e, add); }, 0, "Quennick软件", info},
        {"set or add", [&] { return store.UpdateAddStockQtyi(e); }, 2, "Quennick软件", info},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        execute(u"rename table T_WStockQtyi to w_away"_s);
        EXPECT_EQ(c.call(), c.result);
        // Restored before the ASSERT below, which can leave the test early.
        execute(u"rename table w_away to T_WStockQtyi"_s);
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &m = messages.messages().first();
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
        EXPECT_EQ(m.title, QString::fromUtf8(c.title));
        EXPECT_EQ(m.icon, c.icon);
    }
}

} // namespace
