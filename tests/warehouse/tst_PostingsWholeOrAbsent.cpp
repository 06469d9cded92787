#include "stores/warehouse/clsDataWOutBacki.h"
#include "stores/warehouse/clsDataWOuti.h"
#include "stores/warehouse/clsDataWPurOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/SalesArrangement.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using core::clsWPurOuti;
using qe::test::execute;
using namespace Qt::StringLiterals;

// A posting that fails at one of its later steps, after it has written rows of other tables,
// leaves nothing of itself behind and answers its own error code with one message.
namespace {

// Every table the shipping, sales-return and purchase-return postings write.
const char *const writtenTables =
    "t_wouti, t_woutbacki, T_WPurOuti, T_WStockQtyi, T_WStockQtyh, T_POrder, T_BOrderi, "
    "T_FShouldReceiveh, T_FShouldReceivei, T_FShouldReceives, T_FShouldReceivev, T_CPuri, "
    "T_CPurh";

// The checksum of each written table, so one comparison shows that no row of any of them
// changed.
QString snapshot()
{
    QSqlQuery q(qe::test::database());
    if (!q.exec(u"checksum table "_s + QLatin1StringView(writtenTables))) {
        ADD_FAILURE() << q.lastError().text().toStdString();
        return {};
    }
    QStringList sums;
    while (q.next())
        sums << q.value(0).toString() + u'=' + q.value(1).toString();
    return sums.join(u", ");
}

// Takes a table away for the span of a posting and puts it back even when a check stops the
// test early, so the next case finds the schema whole.
class TakenAway {
public:
    explicit TakenAway(const char *table) : m_table(QString::fromLatin1(table))
    {
        execute(u"rename table %1 to w_away"_s.arg(m_table));
    }
    ~TakenAway() { execute(u"rename table w_away to %1"_s.arg(m_table)); }
    TakenAway(const TakenAway &) = delete;
    TakenAway &operator=(const TakenAway &) = delete;

private:
    QString m_table;
};

// The stores whose postings the cases call.
struct Postings {
    stockstore::clsDataWOuti shipping;
    stockstore::clsDataWOutBacki salesReturns;
    stockstore::clsDataWPurOuti purchaseReturns;
};

// Ships 4 and 1 spare of batch 100, which moves the demand as well as the sales-order line.
qint16 shipBatch(Postings &p)
{
    core::clsWOuti l = qe::test::shippingLine(1, 100, 4, 1);
    return p.shipping.AddRecord(l, u"C01"_s, u"20240305001"_s);
}

// Ships 3 on the batch-free sales-order line 8/2.
qint16 shipSalesOrderLine(Postings &p)
{
    core::clsWOuti l = qe::test::shippingLine(1, 0, 3);
    return p.shipping.AddRecord(l, u"C01"_s, u"20240305001"_s);
}

// The shipping arrangement with a prepayment of customer order PO-1, so the offset step runs.
void arrangeShippingWithPrepayment(const char *currency, double amount)
{
    qe::test::arrangeShipping();
    execute(u"insert into T_FCustPreMoney (F_CustNo, F_COrderNo, F_CurrencyID, F_PreMoney) "
            "values ('C01', 'PO-1', '%1', %2)"_s.arg(QLatin1StringView(currency))
                .arg(amount));
    execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
            "values ('USD', 7), ('RMB', 1)"_s);
}

// The March 5 return note, with a freight refund, over the shipped batch 7001.
void arrangeReturnNote()
{
    qe::test::arrangeShippedBatch();
    execute(u"insert into T_WOutBackh (F_OutbkNo, F_OutBkDate, F_CustNo, F_Greight, "
            "F_Currency, F_Comments) values (20240305001, '2024-03-05', 'C01', -30, 'RMB', "
            "'运费')"_s);
}

// Returns 4 of the shipped batch on the March 5 note.
qint16 returnBatch(Postings &p)
{
    core::clsWOutBacki l = qe::test::batchReturnLine(1, 4);
    return p.salesReturns.AddRecord(l, u"C01"_s, 20240305001.0);
}

// Purchase order 1 of item A, 10 received, and return note 20240305001 whose line 1 gave 3 of
// A at place W1 back to the supplier after stock-in; 10 of A at W1, 10 free.
void arrangePurchaseReturn()
{
    execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Approve, F_Status) "
            "values (1, 'P01', 'boss', 1)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ProdNo, F_ItemNo, F_PurQty, F_SendQty, "
            "F_Status) values (1, '1', 100, 'A', 10, 10, 1)"_s);
    execute(u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_Type, F_BackQty, "
            "F_PlaceID, F_BackType, F_SItemNo) "
            "values (20240305001, '1', 1, 'A', '原料', 3, 'W1', 2, 'A2')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
            "values ('A', 'W1', 10)"_s);
    execute(u"insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) values ('A', 10)"_s);
}

// Line 1 of the arranged return note as the window holds it, with the quantity given.
clsWPurOuti purchaseReturnLine(double qty)
{
    clsWPurOuti l;
    l.BackNo = 20240305001;
    l.No = u"1"_s;
    l.PurNo = 1;
    l.ItemNo = u"A"_s;
    l.SItemNo = u"A2"_s;
    l.F_Type = u"原料"_s;
    l.BackType = 2;
    l.PlaceID = u"W1"_s;
    l.BackQty = qty;
    return l;
}

// Raises the returned quantity from 3 to 5, which moves place and free stock.
qint16 editPurchaseReturn(Postings &p)
{
    clsWPurOuti l = purchaseReturnLine(5);
    return p.purchaseReturns.UpdateRecord(l);
}

// Deletes the whole note, which gives its 3 back to the received quantities.
qint16 deletePurchaseReturnNote(Postings &p)
{
    clsWPurOuti l = purchaseReturnLine(3);
    return p.purchaseReturns.DeleteRecord(l);
}

// The shipping arrangement with line 1 of the March 5 note shipping 4 of batch 100.
void arrangeShippedLine()
{
    qe::test::arrangeShipping();
    core::clsWOuti l = qe::test::shippingLine(1, 100, 4);
    ASSERT_EQ(stockstore::clsDataWOuti().AddRecord(l, u"C01"_s, u"20240305001"_s), 1);
}

// Raises the shipped line to 6 and 1 spare: its 4 are taken back, then the 7 shipped.
qint16 editShippedLine(Postings &p)
{
    core::clsWOuti l = qe::test::shippingLine(1, 100, 6, 1);
    return p.shipping.UpdateRecord(l, u"C01"_s, 20240305001.0);
}

// The return note with line 1 giving 4 of the shipped batch back.
void arrangeReturnedLine()
{
    arrangeReturnNote();
    core::clsWOutBacki l = qe::test::batchReturnLine(1, 4);
    ASSERT_EQ(stockstore::clsDataWOutBacki().AddRecord(l, u"C01"_s, 20240305001.0), 1);
}

// Lowers the returned line to 3: its 4 are taken back, then the 3 returned.
qint16 editReturnedLine(Postings &p)
{
    core::clsWOutBacki l = qe::test::batchReturnLine(1, 3);
    return p.salesReturns.UpdateRecord(l, u"C01"_s, 20240305001.0);
}

struct LateFailure {
    const char *name;
    void (*arrange)();
    const char *missing; // the table taken away: a step after the first writes needs it
    qint16 (*post)(Postings &);
    qint16 errorCode;
    qe::ui::Icon icon;
    const char *step = ""; // the text the message ends with: the posting step that failed
    const char *then = nullptr; // the edit's message after the posting's, if it tells one
};

class PostingsWholeOrAbsent : public ::testing::TestWithParam<LateFailure> {
protected:
    void SetUp() override
    {
        qe::test::clearTables(
            {"t_wouti",           "t_woutbacki",       "T_WPurOuti",        "T_WStockQtyi",
             "T_WStockQtyh",      "T_POrder",          "T_BOrderh",         "T_BOrderi",
             "T_EItem",           "T_WOuth",           "T_WOutBackh",       "T_FShouldReceiveh",
             "T_FShouldReceivei", "T_FShouldReceives", "T_FShouldReceivev", "T_FCustSet",
             "T_FCustPreMoney",   "T_SCurrency",       "T_CPuri",           "T_CPurh"});
    }

    Postings postings;
    qe::test::MessageRecorder messages;
};

TEST_P(PostingsWholeOrAbsent, LeaveNothingWhenALaterStepFails)
{
    const LateFailure c = GetParam();
    c.arrange();
    const QString before = snapshot();
    {
        TakenAway away(c.missing);
        EXPECT_EQ(c.post(postings), c.errorCode);
    }
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(messages.messages().size(), c.then ? 2 : 1)
        << messages.texts().join(u'\n').toStdString();
    const qe::ui::Message &m = messages.messages().first();
    EXPECT_TRUE(m.text.contains(QString::fromLatin1(c.missing).toLower())) << m.text.toStdString();
    EXPECT_EQ(m.icon, c.icon);
    // The server's text, then the step where the posting names one, and nothing else.
    EXPECT_TRUE(m.text.endsWith(u"doesn't exist"_s + QString::fromUtf8(c.step)))
        << m.text.toStdString();
    if (c.then) {
        EXPECT_EQ(messages.texts().last(), QString::fromUtf8(c.then));
    }

    // With the table back the same posting goes through, so what the failed one would have
    // written is real and was undone.
    messages.clear();
    EXPECT_EQ(c.post(postings), 1);
    EXPECT_NE(snapshot(), before);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'\n').toStdString();
}

using qe::ui::Icon;

INSTANTIATE_TEST_SUITE_P(
    LateSteps, PostingsWholeOrAbsent,
    ::testing::Values(
        // After line, stock and sales-order line: the statement lines are first read to find
        // where the note's line of the key stands.
        LateFailure{"ShippingStatementLine", qe::test::arrangeShipping, "T_FShouldReceivei",
                    shipSalesOrderLine, 2, Icon::Information, "获取到帐款单号"},
        // After all of that and the statement line, on a batch that also moves its demand.
        LateFailure{"ShippingFreightCharge", qe::test::arrangeShipping, "T_FShouldReceivev",
                    shipBatch, 2, Icon::Information},
        // The prepayment is locked with the order lines, before the posting writes anything.
        LateFailure{"ShippingPrepaymentLock", [] { arrangeShippingWithPrepayment("RMB", 50); },
                    "T_FCustPreMoney", shipBatch, 2, Icon::Information,
                    "核对用户添加数量是否大于订单数量"},
        LateFailure{"ShippingPrepaymentExchange", [] { arrangeShippingWithPrepayment("USD", 1); },
                    "T_SCurrency", shipSalesOrderLine, 2, Icon::Information},
        // After line, demand, sales-order line and stock, as for a shipment.
        LateFailure{"ReturnStatementLine", arrangeReturnNote, "T_FShouldReceives", returnBatch, 0,
                    Icon::Information, "获取到帐款单号"},
        // The freight charge tells its own errors, with no step of the posting.
        LateFailure{"ReturnFreightCharge", arrangeReturnNote, "T_FShouldReceivev", returnBatch, 0,
                    Icon::Information},
        // After the line and its place stock.
        LateFailure{"PurchaseReturnEditFreeStock", arrangePurchaseReturn, "T_WStockQtyh",
                    editPurchaseReturn, 2, Icon::Information},
        // After the received quantities of the order lines.
        LateFailure{"PurchaseReturnDeleteOrderStatus", arrangePurchaseReturn, "T_CPurh",
                    deletePurchaseReturnNote, 2, Icon::Critical},
        // An edit's steps tell their errors as their own operations do: the reversal of the
        // stored line as a delete, under the error icon; the posting of the edited line as an
        // add, with the step it failed in.
        LateFailure{"ShippingEditReversal", arrangeShippedLine, "T_WStockQtyi", editShippedLine,
                    2, Icon::Critical},
        LateFailure{"ShippingEditPosting", arrangeShippedLine, "t_woutbacki", editShippedLine,
                    2, Icon::Information, "查找该订单的退货总量"},
        LateFailure{"ReturnEditReversal", arrangeReturnedLine, "T_WStockQtyi", editReturnedLine,
                    0, Icon::Critical},
        // A return's posting answers 0 on an error, as it does for a line already stored, and
        // the edit tells that it could not add the line.
        LateFailure{"ReturnEditPosting", arrangeReturnedLine, "T_EItem", editReturnedLine, 0,
                    Icon::Information, "根据订单批号查找客户订单号、客户料号", "添加子表失败"},
        LateFailure{"ReturnEditFreightCharge", arrangeReturnedLine, "T_FShouldReceivev",
                    editReturnedLine, 0, Icon::Information, "", "添加子表失败"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
