/*
 * Runs the inventory line and header stores against a test database and compares their return
 * codes with what the tables then hold. The fixture empties the document and stock tables before
 * each test and seeds 100 of item A at P1, so the expected quantities are that 100 plus or minus
 * the lines booked so far. The line tests carry one document through add, update and delete in a
 * single run, and a step's numbers rest on the steps before it. The header test builds up document
 * numbers of one day in the same way.
 */
#include "stores/suite/inventory/InventoryHeaderStore.h"
#include "stores/suite/inventory/InventoryLineStore.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace suite;
using namespace suitestore;

namespace {

class InventoryDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_oign", "t_ign1", "t_Oige", "t_ige1", "t_Owtr", "t_wtr1",
                               "T_WStockQtyi", "T_WStockQtyh"});
        // No row goes into T_WStockQtyh, so free stock starts from nothing while P1 starts with
        // 100.
        qe::test::execute(QStringLiteral("insert into T_WStockQtyi values "
                                         "('A','P1',100,'2024-01-02',3.5,'RMB')"));
    }
    // The on-hand quantity of item A at a place (-1 when it has no row there).
    double onHand(const char *place)
    {
        const QVariant v = qe::test::scalar(
            QStringLiteral("select F_StockQty from T_WStockQtyi where F_ItemNo='A' and "
                           "F_PlaceID='%1'")
                .arg(QLatin1StringView(place)));
        return v.isValid() ? v.toDouble() : -1;
    }
    // A missing row reads as 0 here, because an invalid QVariant converts to 0. The transfer test
    // counts the rows instead, to tell the two apart.
    double freeStock()
    {
        return qe::test::scalar(QStringLiteral("select F_NoPoStockQty from T_WStockQtyh "
                                               "where F_ItemNo='A'"))
            .toDouble();
    }
    // Fits the receipt, issue and transfer lines alike, as it sets just the fields they share. The
    // document number is fixed, and the tests pass the same number to DeleteRecord.
    template <class L> static L line(qint16 no, double qty, const char *place = "P1")
    {
        L l;
        l.DocNo = 20240102001.0;
        l.No = no;
        l.ItemNo = QStringLiteral("A");
        l.Qty = qty;
        l.PlaceId = QString::fromUtf8(place);
        return l;
    }

    qe::test::MessageRecorder messages;
};

TEST_F(InventoryDocuments, ReceiptAndIssueLinesKeepStockWithTheStoredLines)
{
    clsDataIgn1 receipts;
    auto in = line<clsIgn1>(1, 10);
    ASSERT_EQ(receipts.AddRecord(in), 1);
    ASSERT_EQ(receipts.AddRecord(in), 1); // stored already: counted once
    EXPECT_DOUBLE_EQ(onHand("P1"), 110);
    EXPECT_DOUBLE_EQ(freeStock(), 10);

    // The update takes back the stored 10 at P1 (110 - 10 = 100) before it books 4 at P2, which
    // had no row until now. Free stock goes 10 - 10 + 4 = 4.
    in.Qty = 4;
    in.PlaceId = QStringLiteral("P2");
    in.Remark = QStringLiteral("moved");
    ASSERT_EQ(receipts.UpdateRecord(in, QStringLiteral("ignored")), 1);
    EXPECT_DOUBLE_EQ(onHand("P1"), 100);
    EXPECT_DOUBLE_EQ(onHand("P2"), 4);
    EXPECT_DOUBLE_EQ(freeStock(), 4);
    // The quantity 0 is a filler that the read must replace with the stored 4.
    clsIgn1 stored = line<clsIgn1>(1, 0);
    ASSERT_EQ(receipts.QueryByID(stored), 1);
    EXPECT_DOUBLE_EQ(stored.Qty, 4);
    EXPECT_EQ(stored.Remark, QStringLiteral("moved"));

    clsDataIge1 issues;
    auto out = line<clsIge1>(1, 30);
    ASSERT_EQ(issues.AddRecord(out), 1);
    // An issue may push free stock below zero: 4 - 30 = -26, and the add still returns 1.
    EXPECT_DOUBLE_EQ(onHand("P1"), 70);
    EXPECT_DOUBLE_EQ(freeStock(), -26);

    // The stored line is taken back, whatever the record says; a second delete moves nothing.
    auto stale = line<clsIge1>(1, 999, "P9");
    ASSERT_EQ(issues.DeleteRecord(stale, 20240102001.0), 1);
    ASSERT_EQ(issues.DeleteRecord(stale, 20240102001.0), 1);
    // The stored 30 goes back to P1 (70 + 30 = 100). The 999 at P9 in the record is not used, so
    // P9 still has no row.
    EXPECT_DOUBLE_EQ(onHand("P1"), 100);
    EXPECT_EQ(onHand("P9"), -1);
    ASSERT_EQ(receipts.DeleteRecord(in, 20240102001.0), 1);
    // The emptied place keeps its row with quantity 0; a removed row would read -1.
    EXPECT_DOUBLE_EQ(onHand("P2"), 0);
    EXPECT_DOUBLE_EQ(freeStock(), 0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_StockPrice from T_WStockQtyi where "
                                              "F_PlaceID='P1'"))
                  .toDouble(),
              3.5);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(InventoryDocuments, TransferMovesBetweenPlacesAndBack)
{
    clsDataWtr1 transfers;
    auto t = line<clsWtr1>(1, 25);
    t.PlaceTo = QStringLiteral("P2");
    ASSERT_EQ(transfers.AddRecord(t), 1);
    EXPECT_DOUBLE_EQ(onHand("P1"), 75);
    EXPECT_DOUBLE_EQ(onHand("P2"), 25);
    // The first move is undone (P1 100, P2 0) and the new one booked, giving 100 - 5 = 95 at P1
    // and 5 at P3.
    t.Qty = 5;
    t.PlaceTo = QStringLiteral("P3");
    ASSERT_EQ(transfers.UpdateRecord(t, QString()), 1);
    EXPECT_DOUBLE_EQ(onHand("P1"), 95);
    EXPECT_DOUBLE_EQ(onHand("P2"), 0);
    EXPECT_DOUBLE_EQ(onHand("P3"), 5);
    QList<clsWtr1> lines;
    EXPECT_EQ(transfers.Querywtr1(20240102001.0, lines), 1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].PlaceTo, QStringLiteral("P3"));
    ASSERT_EQ(transfers.DeleteRecord(t, 20240102001.0), 1);
    EXPECT_DOUBLE_EQ(onHand("P1"), 100);
    EXPECT_DOUBLE_EQ(onHand("P3"), 0);
    auto missing = line<clsWtr1>(7, 1);
    EXPECT_EQ(transfers.UpdateRecord(missing, QString()), 0);
    EXPECT_EQ(transfers.UpdateForPur(missing), 2);
    // A transfer leaves the free stock table without a row, since the total of the item does not
    // change.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_WStockQtyh")).toInt(), 0);
}

TEST_F(InventoryDocuments, ATooLongLineChangesNoTable)
{
    clsDataIgn1 receipts;
    auto in = line<clsIgn1>(1, 10);
    // The text is refused before anything is kept: code 2, one message, no line row and P1 still
    // at 100. Stock must not move for a line that was not stored.
    in.Remark = QString(300, QLatin1Char('x'));
    EXPECT_EQ(receipts.AddRecord(in), 2);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_DOUBLE_EQ(onHand("P1"), 100);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_ign1")).toInt(), 0);
}

TEST_F(InventoryDocuments, HeadersNumberByDayWithoutCappingTheSequence)
{
    clsDataOwtr headers;
    clsOwtr h;
    h.DocNo = 20240102001.0;
    h.DocDate = qe::OleDate::fromDate(QDate(2024, 1, 2));
    h.Greight = 12.5;
    ASSERT_EQ(headers.AddRecord(h, QStringLiteral("t_Owtr"), 0), 1);
    // A taken header number gives 0, unlike a taken line key, which gives 1.
    EXPECT_EQ(headers.AddRecord(h, QString(), 1), 0);
    clsOwtr max;
    ASSERT_EQ(headers.GetMaxNo(max, h.DocDate), 1);
    EXPECT_EQ(max.DocNo, 20240102001.0);
    // A day without documents is still a success, and the number left in max from the call before
    // is overwritten with 0.
    ASSERT_EQ(headers.GetMaxNo(max, qe::OleDate::fromDate(QDate(2024, 1, 3))), 1);
    EXPECT_EQ(max.DocNo, 0);

    // After the day's 999th the highest is given as it is, and the number after it, which
    // runs into the next day's digits, is stored under the same document date.
    h.DocNo = 20240102999.0;
    ASSERT_EQ(headers.AddRecord(h, QString(), 1), 1);
    EXPECT_EQ(headers.GetMaxNo(max, h.DocDate), 1);
    EXPECT_EQ(max.DocNo, 20240102999.0);
    h.DocNo = max.DocNo + 1;
    ASSERT_EQ(headers.AddRecord(h, QString(), 1), 1);
    EXPECT_EQ(headers.GetMaxNo(max, h.DocDate), 1);
    EXPECT_EQ(max.DocNo, 20240103000.0);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Removes number 20240103000 again, so the lists below see two headers, 20240102001 and
    // 20240102999.
    ASSERT_EQ(headers.DeleteRecord(max, QString()), 1);

    QList<clsOwtr> months;
    EXPECT_EQ(headers.QueryLasted12month(months), QVariant(1));
    ASSERT_EQ(months.size(), 1);
    // In the month list DocNo carries year and month, here 202401, not a document number.
    EXPECT_EQ(months[0].DocNo, 202401);
    QList<clsOwtr> docs;
    EXPECT_EQ(headers.QueryMonthItem(docs, 202401), 1);
    EXPECT_EQ(docs.size(), 2);
    clsOwtr latest;
    ASSERT_EQ(headers.GetLastestItem(latest), 1);
    EXPECT_EQ(latest.DocNo, 20240102999.0);
    EXPECT_DOUBLE_EQ(latest.Greight, 12.5);
    EXPECT_EQ(headers.DeleteRecord(latest, QString()), 1);
    // Updating a header that has just been deleted gives 0 and does not count as an add.
    EXPECT_EQ(headers.UpdateRecord(latest), 0);
}

} // namespace
