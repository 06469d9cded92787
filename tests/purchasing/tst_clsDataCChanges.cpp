/*
 * Checks the store for the delivery and payment terms that a change notice alters, and the step
 * that carries them into the order. Terms lines live in T_CChanges, one for each notice and order.
 * QueryOldDataView reads the current terms from the order header in T_CPurh, and UpdateCPurh
 * writes the new terms and status there. With status 3 the order is cancelled, and UpdateCPurh
 * also lowers the planned quantities in T_PMrph. The fixture gives each test one order to start
 * from.
 */
#include "stores/purchasing/clsDataCChanges.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCChanges;
using core::clsCPurh;
using purchstore::clsDataCChanges;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// The stores take records by reference, as a window passes the record it filled; a record made
// for one call lives to the end of that call's statement.
template <class T> T &held(T &&record)
{
    return record;
}

constexpr qint64 notice = 20240110001;
constexpr qint64 order = 20240105001;

// The old payment mode is left unset on purpose; it has to read back as empty text.
clsCChanges termsLine(qint64 purNo)
{
    clsCChanges t;
    t.UpNo = notice;
    t.PurNo = double(purNo);
    t.F_Type = 1;
    t.OldSendMode = u"快递"_s;
    t.NewSendMode = u"自提"_s;
    t.NewPayMode = u"月结"_s;
    t.NewPayDay = 30;
    t.NewVerMode = 2;
    return t;
}

clsCPurh terms(qint16 status)
{
    clsCPurh h;
    h.PurNo = order;
    h.DeliverMode = u"自提"_s;
    h.PayMode = u"月结"_s;
    h.PayDay = 60;
    h.VerMode = 3;
    h.Status = status;
    return h;
}

class ChangeNoticeTerms : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_CChanges", "T_CPurh", "T_CPuri", "T_PMrph", "T_PMrpi"});
        execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_DeliverMode, F_Status, F_Flags) "
                               "values (%1, '快递', 2, 0)")
                    .arg(order));
    }

    QString header()
    {
        // The header in one line. As the fixture leaves it, this reads "快递//0/0/2/0"; the last
        // part turns to 1 once terms are written.
        return scalar(u"select concat_ws('/', F_DeliverMode, F_PayMode, F_PayDay, F_VerMode, "
                      "F_Status, F_Flags) from T_CPurh"_s)
            .toString();
    }

    clsDataCChanges store;
    qe::test::MessageRecorder messages;
};

TEST_F(ChangeNoticeTerms, StoredOncePerNoticeAndOrderAndRewrittenUnderTheOldNumber)
{
    clsCChanges t = termsLine(order);
    EXPECT_EQ(store.AddRecord(t), 1);
    // Same notice and order with other payment days: the add is refused, and the read below still
    // finds 30.
    clsCChanges again = termsLine(order);
    again.NewPayDay = 90;
    EXPECT_EQ(store.AddRecord(again), 0);

    QList<clsCChanges> lines;
    EXPECT_EQ(store.QueryRecord(lines, notice + 1), 0);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(store.QueryRecord(lines, notice), 1);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].NewPayDay, 30);
    EXPECT_EQ(lines[0].OldPayMode, u""_s);
    EXPECT_EQ(lines[0].NewVerMode, 2);

    clsCChanges moved = lines[0];
    // The row is found by the second argument, and the new order number in the record is not
    // written: F_PurNo stays 20240105001 while the type becomes 3.
    moved.PurNo = order + 1;
    moved.F_Type = 3;
    EXPECT_EQ(store.UpdateRecord(moved, order), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_PurNo, F_Type) from T_CChanges"_s).toString(),
              u"20240105001/3"_s);
    EXPECT_EQ(store.UpdateRecord(moved, order + 5), 0);

    // DeleteCChanges gives 1 whether or not a line matched, while DeleteRecord gives 0 once the
    // notice has no lines left.
    EXPECT_EQ(store.DeleteCChanges(held(termsLine(order + 7))), 1);
    EXPECT_EQ(store.DeleteCChanges(held(termsLine(order))), 1);
    EXPECT_EQ(store.DeleteRecord(t), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ChangeNoticeTerms, DeleteRecordRemovesEveryTermsLineOfTheNotice)
{
    ASSERT_EQ(store.AddRecord(held(termsLine(order))), 1);
    ASSERT_EQ(store.AddRecord(held(termsLine(order + 1))), 1);
    clsCChanges other = termsLine(order);
    other.UpNo = notice + 1;
    ASSERT_EQ(store.AddRecord(other), 1);
    EXPECT_EQ(store.DeleteRecord(other), 1);
    // The record names one order, yet the line of the other order goes too, because the notice
    // number alone selects the rows.
    EXPECT_EQ(store.DeleteRecord(held(termsLine(order))), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_CChanges"_s).toInt(), 0);
}

TEST_F(ChangeNoticeTerms, OldTermsAreReadFromTheOrder)
{
    // The zeros in the table meet nines in the record, so the checks below show that a stored 0 is
    // really copied and not taken for a missing value.
    execute(u"update T_CPurh set F_PayMode = '现金', F_PayDay = 0, F_VerMode = 0"_s);
    clsCPurh h;
    h.PurNo = order;
    h.PayDay = 9;
    h.VerMode = 9;
    EXPECT_EQ(store.QueryOldDataView(h), 1);
    EXPECT_EQ(h.DeliverMode, u"快递"_s);
    EXPECT_EQ(h.PayMode, u"现金"_s);
    EXPECT_EQ(h.PayDay, 0);
    EXPECT_EQ(h.VerMode, 0);
    h.PurNo = order + 1;
    EXPECT_EQ(store.QueryOldDataView(h), 0);
}

TEST_F(ChangeNoticeTerms, TermsAndStatusGoIntoTheOrderHeader)
{
    // Status 1 and 2 need no order lines: both write the header, set the flag and give 1.
    for (qint16 status : {1, 2}) {
        SCOPED_TRACE(status);
        clsCPurh h = terms(status);
        EXPECT_EQ(store.UpdateCPurh(h), 1);
        EXPECT_EQ(header(), QStringLiteral("自提/月结/60/3/%1/1").arg(status));
    }
    clsCPurh missing = terms(1);
    missing.PurNo = order + 1;
    EXPECT_EQ(store.UpdateCPurh(missing), 0);

    // Cancelling an order without lines writes the header and reports 0.
    clsCPurh cancel = terms(3);
    EXPECT_EQ(store.UpdateCPurh(cancel), 0);
    EXPECT_EQ(header(), u"自提/月结/60/3/3/1"_s);
}

TEST_F(ChangeNoticeTerms, CancellingTheOrderTakesItsUndeliveredQuantitiesOffTheMrp)
{
    // A: 100 ordered, 30 delivered; B: 50 ordered, 60 delivered; C: no MRP row at all.
    execute(
        QStringLiteral("insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, "
                       "F_SendQty, F_Status) values (%1, '1', 202401001, 'A', 100, 30, 2), "
                       "(%1, '2', 202401001, 'B', 50, 60, 2), (%1, '3', 202401001, 'C', 5, 0, 2)")
            .arg(order));
    execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo, F_NeedQty, F_PlanPurQty) "
            "values (202401001, 'A', 500, 400)"_s);
    execute(u"insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty) values "
            "(202401001, 'A', 300), (202401001, 'B', 200)"_s);
    // B and C have no row in T_PMrph, and the call must still give 1.
    clsCPurh cancel = terms(3);
    EXPECT_EQ(store.UpdateCPurh(cancel), 1);
    // A has 100 - 30 = 70 undelivered, which comes off both figures: 500 - 70 = 430 and 400 - 70 =
    // 330.
    EXPECT_EQ(scalar(u"select concat_ws('/', F_NeedQty, F_PlanPurQty) from T_PMrph"_s).toString(),
              u"430/330"_s);
    // The request quantities stay as they were, and so, below, do the statuses of the order lines;
    // only the header carries the cancellation.
    EXPECT_EQ(
        scalar(u"select group_concat(F_RequestQty order by F_ItemNo) from T_PMrpi"_s).toString(),
        u"300,200"_s);
    EXPECT_EQ(scalar(u"select group_concat(F_Status) from T_CPuri"_s).toString(), u"2,2,2"_s);
}

TEST_F(ChangeNoticeTerms, ErrorsShowTheirMessagesAndCodes)
{
    clsCChanges tooLong = termsLine(order);
    tooLong.NewSendMode = QString(100, u'x');
    EXPECT_EQ(store.AddRecord(tooLong), 2);
    clsCPurh h = terms(1);
    h.PayMode = QString(100, u'x');
    EXPECT_EQ(store.UpdateCPurh(h), 2);
    // The delivery mode and status in the same record would have fitted, but the failed update
    // wrote none of them, so the header is still the fixture's.
    EXPECT_EQ(header(), u"快递//0/0/2/0"_s);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const auto &m : messages.messages()) {
        EXPECT_EQ(m.text, u"你输入的内容超过了允许长度，请检查"_s);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
    }
}

} // namespace
