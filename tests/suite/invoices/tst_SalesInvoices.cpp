/*
 * Covers sales invoice headers and lines, and the list of delivery lines a customer can still be
 * invoiced for. The header tests check taken numbers, the limits set by a user's customer rights
 * and what is returned from an empty table. The line tests check key handling and order. The last
 * test fills deliveries, orders, returns and invoices by SQL and compares what the line store nets
 * out of them. Several tests start with a filled record or list to show what a call leaves alone.
 */
#include "stores/suite/invoices/clsDataInv1.h"
#include "stores/suite/invoices/clsDataOinv.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using suite::clsInv1;
using suite::clsOinv;
using suitestore::clsDataInv1;
using suitestore::clsDataOinv;
using namespace Qt::StringLiterals;

namespace {

class SalesInvoices : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_oinv", "t_inv1", "t_dataright", "T_WOuth", "T_WOuti", "T_BOrderi",
                               "t_woutbackh", "t_woutbacki"});
    }
    // An invoice header of a customer, numbered in the month the number begins with.
    static void invoice(qint64 no, const char *cust, const char *date = "2024-03-01")
    {
        // The date is given apart from the number and defaults to 1 March, so an invoice of
        // another day needs both.
        execute(
            u"insert into t_oinv (F_OinvNo, F_CustNo, F_OinvDate) values (%1, '%2', '%3')"_s.arg(no)
                .arg(QLatin1StringView(cust), QLatin1StringView(date)));
    }
    // Base and baseLine name the delivery note and its line, and 0 with "" ties the invoice line
    // to no delivery. The item can differ from the delivered one, which the last test uses.
    static void invoiceLine(qint64 no, const char *line, qint64 base, const char *baseLine,
                            double qty, const char *item = "A")
    {
        execute(u"insert into t_inv1 (F_OinvNo, F_No, F_BaseCode, F_BaseLine, F_Qty, F_ItemNo) "
                "values (%1, '%2', %3, '%4', %5, '%6')"_s.arg(no)
                    .arg(QLatin1StringView(line))
                    .arg(base)
                    .arg(QLatin1StringView(baseLine))
                    .arg(qty)
                    .arg(QLatin1StringView(item)));
    }

    clsDataOinv headers;
    clsDataInv1 lines;
    qe::test::MessageRecorder messages;
};

TEST_F(SalesInvoices, AddOfATakenNumberWritesNothing)
{
    clsOinv h;
    h.OinvNo = 20240301001;
    h.CustNo = u"C1"_s;
    h.PayDay = 30;
    EXPECT_EQ(headers.AddRecord(h, u"t_oinv"_s, 0), 1);
    // The customer is changed before the second add, so the C1 read back shows that the stored row
    // was not overwritten.
    h.CustNo = u"C2"_s;
    EXPECT_EQ(headers.AddRecord(h, u"anything"_s, 1), 0);
    EXPECT_EQ(scalar(u"select F_CustNo from t_oinv"_s).toString(), u"C1"_s);

    clsOinv missing;
    missing.OinvNo = 20240301009;
    EXPECT_EQ(headers.UpdateRecord(missing), 0);
    // Too long a text gives 2, a code of its own beside the 0 for a missing invoice, and it is the
    // one case here that raises a message.
    h.Comments = QString(300, u'x');
    EXPECT_EQ(headers.UpdateRecord(h), 2);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
}

// The header delete removes the header row only: its lines stay for the line store.
TEST_F(SalesInvoices, DeleteRemovesTheHeaderAndLeavesTheLines)
{
    invoice(20240301001, "C1");
    invoice(20240301002, "C1");
    invoiceLine(20240301001, "1", 0, "", 1);
    invoiceLine(20240301002, "1", 0, "", 1);
    clsOinv h;
    h.OinvNo = 20240301001;
    EXPECT_EQ(headers.DeleteRecord(h, u"t_oinv"_s), 1);
    EXPECT_EQ(scalar(u"select group_concat(F_OinvNo) from t_oinv"_s).toString(), u"20240301002"_s);
    EXPECT_EQ(scalar(u"select group_concat(F_OinvNo order by F_OinvNo) from t_inv1"_s).toString(),
              u"20240301001,20240301002"_s);
    // The invoice is already gone, and deleting it again still returns 1.
    EXPECT_EQ(headers.DeleteRecord(h, u"t_oinv"_s), 1);
}

// The month lists keep to the user's customer rights; the newest header and the look-up by
// number take no user and read the whole table.
TEST_F(SalesInvoices, ListsKeepToTheCustomerRightsAndLookUpsReadEveryInvoice)
{
    invoice(20240301001, "C1");
    invoice(20240402001, "C1", "2024-04-02");
    invoice(20240402002, "C2", "2024-04-02");
    // The user limited may see customer C1. The user supplierOnly has just a supplier row, which
    // must not narrow customer lists, so both April invoices are expected.
    execute(u"insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values "
            "('C', 'limited', 'C1'), ('S', 'supplierOnly', 'C9')"_s);

    struct Case {
        QString user;
        QList<double> months;
        QList<double> april;
    } cases[] = {
        {u"limited"_s, {202404, 202403}, {20240402001}},
        {u"supplierOnly"_s, {202404, 202403}, {20240402001, 20240402002}},
    };
    for (const Case &c : cases) {
        // The query adds to the list and does not empty it. The one blank element stands for
        // earlier content, and the loop below starts at 1 to skip it.
        QList<clsOinv> months(1); // what the caller held stays in front
        const QVariant result = headers.QueryLasted12month(months, c.user);
        EXPECT_EQ(result.typeId(), QMetaType::Short); // the 16-bit result code
        EXPECT_EQ(result, QVariant(qint16(1)));
        QList<double> got;
        for (qsizetype i = 1; i < months.size(); ++i)
            got << months[i].OinvNo;
        EXPECT_EQ(got, c.months) << c.user.toStdString();
        QList<clsOinv> items;
        EXPECT_EQ(headers.QueryMonthItem(items, 202404, c.user), 1);
        got.clear();
        for (const clsOinv &e : items)
            got << e.OinvNo;
        EXPECT_EQ(got, c.april) << c.user.toStdString();
    }
    clsOinv newest;
    EXPECT_EQ(headers.GetLastestItem(newest), 1);
    EXPECT_EQ(newest.OinvNo, 20240402002);
    EXPECT_EQ(newest.CustNo, u"C2"_s);
    clsOinv other;
    other.OinvNo = 20240402002;
    EXPECT_EQ(headers.GetItemByOinvNo(other), 1);
    EXPECT_EQ(other.CustNo, u"C2"_s);
    // A number that is not found gives 0 and leaves the caller's record as it was, so the customer
    // set here survives.
    clsOinv missing;
    missing.OinvNo = 20240402009;
    missing.CustNo = u"kept"_s;
    EXPECT_EQ(headers.GetItemByOinvNo(missing), 0);
    EXPECT_EQ(missing.CustNo, u"kept"_s);

    // With no invoices the calls answer in different ways: the month list returns an invalid
    // QVariant, the newest header returns 0, and GetMaxNo returns 1 with number 0.
    execute(u"delete from t_oinv"_s);
    QList<clsOinv> none;
    EXPECT_FALSE(headers.QueryLasted12month(none, u"anyone"_s).isValid());
    clsOinv empty;
    EXPECT_EQ(headers.GetLastestItem(empty), 0);
    clsOinv max;
    // A start value other than 0, so the check shows that GetMaxNo writes the 0 itself.
    max.OinvNo = 5;
    EXPECT_EQ(headers.GetMaxNo(max, qe::OleDate::fromDate(QDate(2024, 4, 2))), 1);
    EXPECT_EQ(max.OinvNo, 0);
}

TEST_F(SalesInvoices, GetMaxNoGivesTheDaysHighest)
{
    invoice(20240402001, "C1", "2024-04-02");
    invoice(20240402002, "C1", "2024-04-02");
    // This number is the highest in the table but belongs to the next day, so it must not be the
    // answer for 2 April.
    invoice(20240403001, "C1", "2024-04-03");
    clsOinv e;
    e.CustNo = u"kept"_s;
    EXPECT_EQ(headers.GetMaxNo(e, qe::OleDate::fromDate(QDate(2024, 4, 2))), 1);
    EXPECT_EQ(e.OinvNo, 20240402002);
    // Just the number is written into the record; the other fields stay with the caller.
    EXPECT_EQ(e.CustNo, u"kept"_s);
}

TEST_F(SalesInvoices, LineAddOfATakenKeyLeavesTheStoredLine)
{
    clsInv1 l;
    l.OinvNo = 20240301001;
    l.No = u"1"_s;
    l.OrdQty = 5;
    l.F_Currency = u"RMB"_s;
    EXPECT_EQ(lines.AddRecord(l), 1);
    l.OrdQty = 9;
    // Returns 1 although nothing is stored: F_Qty, the column behind OrdQty, still holds 5 and no
    // message is raised.
    EXPECT_EQ(lines.AddRecord(l), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(scalar(u"select F_Qty from t_inv1"_s).toDouble(), 5);

    clsInv1 read;
    read.OinvNo = l.OinvNo;
    read.No = u"1"_s;
    read.BkQty = 7; // carried, never stored
    EXPECT_EQ(lines.QueryByID(read), 1);
    EXPECT_EQ(read.OrdQty, 5);
    EXPECT_EQ(read.F_Currency, u"RMB"_s);
    EXPECT_EQ(read.BkQty, 7);

    clsInv1 missing;
    missing.OinvNo = l.OinvNo;
    missing.No = u"2"_s;
    // The two updates report a missing line differently, 0 here and 2 from UpdateForPur.
    EXPECT_EQ(lines.UpdateRecord(missing, u"whatever"_s), 0);
    EXPECT_EQ(lines.UpdateForPur(missing), 2);
    // The record still holds the 9 that the second add did not store, and the update now writes
    // it.
    EXPECT_EQ(lines.UpdateRecord(l, QString()), 1);
    EXPECT_EQ(scalar(u"select F_Qty from t_inv1"_s).toDouble(), 9);
}

TEST_F(SalesInvoices, LinesComeInLineOrderAndDeleteByTheNumberGiven)
{
    // Inserted out of order on purpose: sorted as text, "10" would come before "2", so finding it
    // last shows that lines are ordered by number.
    for (const char *no : {"10", "2", "1"})
        invoiceLine(20240301001, no, 0, "", 1);
    invoiceLine(20240301002, "1", 0, "", 1);
    QList<clsInv1> got(1);
    EXPECT_EQ(lines.Queryinv1(20240301001, got), 1);
    // One element held before plus three lines read; the line of invoice 20240301002 is left out.
    ASSERT_EQ(got.size(), 4);
    EXPECT_EQ(got[1].No, u"1"_s);
    EXPECT_EQ(got[3].No, u"10"_s);

    clsInv1 e;
    e.OinvNo = 1; // not consulted
    e.No = u"1"_s;
    // The invoice comes from the second argument and the line from the record. If the record's
    // number 1 were used, nothing would be deleted and the count below would stay at 4.
    EXPECT_EQ(lines.DeleteRecord(e, 20240301002), 1);
    EXPECT_EQ(lines.DeleteRecord(e, 20240301002), 1);
    EXPECT_EQ(scalar(u"select count(*) from t_inv1"_s).toInt(), 3);
    QList<clsInv1> all;
    // Takes no invoice number and reads the lines of the whole table.
    EXPECT_EQ(lines.QueryForPur(all), 1);
    EXPECT_EQ(all.size(), 3);
}

// The delivery picker's table: what each delivery line offers once returns and invoices of the
// same customer are netted against it.
TEST_F(SalesInvoices, DeliveriesNotYetInvoiced)
{
    execute(u"insert into T_WOuth (F_OutNo, F_CustNo) values (20240301001, 'C1'), "
            "(20240301002, 'C1'), (20240301003, 'C2')"_s);
    // The second order line has price 0 and no currency, which shows that a delivery without a
    // price is still offered.
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_Price, F_Currency, F_Rate, "
            "F_Tax) values (20240201001, '1', 'A', 12.5, 'USD', 7.1, 13), "
            "(20240201001, '2', 'B', 0, '', 0, 0)"_s);
    // note 1: line 1 returned 3 and invoiced 5 (one of them under another item), line 2
    // untouched, line 3 delivered 0, line 4 with no order line, line 5 covered in full;
    // note 2: line 1 invoiced on another customer's invoice; note 3: another customer.
    execute(u"insert into T_WOuti (F_OutNo, F_No, F_ItemNo, F_OutQty, F_BaseCode, F_BaseLine, "
            "F_ProdNo, F_COrderNo) values "
            "(20240301001, '1', 'A', 10, 20240201001, '1', 77, 'PO-9'), "
            "(20240301001, '2', 'B', 4, 20240201001, '2', 0, ''), "
            "(20240301001, '3', 'A', 0, 20240201001, '1', 0, ''), "
            "(20240301001, '4', 'A', 6, 20240201001, '9', 0, ''), "
            "(20240301001, '5', 'A', 2, 20240201001, '1', 0, ''), "
            "(20240301002, '1', 'A', 8, 20240201001, '1', 0, ''), "
            "(20240301003, '1', 'A', 8, 20240201001, '1', 0, '')"_s);
    execute(u"insert into t_woutbackh (F_OutbkNo, F_CustNo) values (20240305001, 'C1')"_s);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_BaseCode, F_BaseLine, F_ItemNo, "
            "F_OutbkQty) values (20240305001, '1', 20240301001, '1', 'A', 3)"_s);
    invoice(20240306001, "C1");
    invoice(20240306002, "C2");
    invoiceLine(20240306001, "1", 20240301001, "1", 4);
    // Another item, but the same delivery line, so this 1 counts too: netting goes by note and
    // line and not by item.
    invoiceLine(20240306001, "2", 20240301001, "1", 1, "A-other");
    invoiceLine(20240306001, "3", 20240301001, "5", 2);
    // This covers all 8 of the second note, but on an invoice of C2, so it must not reduce what C1
    // is offered.
    invoiceLine(20240306002, "1", 20240301002, "1", 8);

    struct Expect {
        double note;
        QString line;
        double out, covered;
    };
    // Gives back the full records and a short form of the same rows; number 0 stands for all notes
    // of C1.
    auto listed = [&](double orderNo) {
        QList<clsInv1> got;
        lines.QueryOinvForOut(got, u"C1"_s, orderNo);
        QList<Expect> r;
        for (const clsInv1 &e : got)
            r.append({e.BaseCode, e.No, e.OutQty, e.BkQty});
        return std::pair{got, r};
    };
    const auto [all, rows] = listed(0);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].note, 20240301001);
    EXPECT_EQ(rows[0].line, u"1"_s);
    EXPECT_EQ(rows[0].out, 10);
    // 3 returned plus 4 and 1 invoiced make 8 of the 10 delivered.
    EXPECT_EQ(rows[0].covered, 8);
    EXPECT_EQ(rows[1].line, u"2"_s);
    EXPECT_EQ(rows[1].covered, 0);
    EXPECT_EQ(rows[2].note, 20240301002);
    EXPECT_EQ(rows[2].covered, 0);
    // Price, currency, rate and tax come from the order line the delivery points at, while product
    // number and customer order number come from the delivery line.
    EXPECT_EQ(all[0].Price, 12.5);
    EXPECT_EQ(all[0].F_Currency, u"USD"_s);
    EXPECT_EQ(all[0].Rate, 7.1);
    EXPECT_EQ(all[0].Tax, 13);
    EXPECT_EQ(all[0].ProdNo, 77);
    EXPECT_EQ(all[0].CustOrderNo, u"PO-9"_s);
    EXPECT_EQ(all[1].Price, 0);

    // The number narrows the list to one delivery note, not to a sales order.
    EXPECT_EQ(listed(20240301002).second.size(), 1);
    QList<clsInv1> none;
    // The note exists but belongs to C2, so asking for it as C1 gives 0 and an empty list.
    EXPECT_EQ(lines.QueryOinvForOut(none, u"C1"_s, 20240301003), 0);
    EXPECT_TRUE(none.isEmpty());
}

} // namespace
