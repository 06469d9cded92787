#include "stores/warehouse/clsDataWOutBacki.h"
#include "stores/warehouse/clsDataWOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/SalesArrangement.h"

#include <gtest/gtest.h>

#include <functional>

using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

// How the shipping and sales-return postings work out the statement date of each line they
// post, from the terms of its sales order and the customer's pay day.
namespace {

const QString missingTerms = u"客户订单主表中没该客户的月结天数记录或月结天数为0，"
                             "请在客户订单主表中确定该客户的付款方式和付款日是否存在！"_s;

// A posting kind: its arrangement, a line of batch key posted on the March 5 note, the sales
// order whose terms decide, and where the note's lines stand ("statement:quantity").
struct CustomerPosting {
    const char *name;
    std::function<void()> arrange;
    std::function<qint16(qint16 no, double qty)> post;
    qint16 errorCode;
    int salesOrder;
    QString lineTable;
    QString standing;
};

const CustomerPosting postings[] = {
    {"shipment", [] { qe::test::arrangeShipping(); },
     [](qint16 no, double qty) {
         core::clsWOuti l = qe::test::shippingLine(no, 100, qty);
         return stockstore::clsDataWOuti().AddRecord(l, u"C01"_s, u"20240305001"_s);
     },
     2, 9, u"t_wouti"_s,
     u"select group_concat(F_AccNo, ':', F_Qty + 0 order by F_AccNo) from T_FShouldReceivei "
     "where F_OutNo = 20240305001"_s},
    {"sales return",
     [] {
         qe::test::arrangeShippedBatch();
         execute(u"insert into T_WOutBackh (F_OutbkNo, F_CustNo) values (20240305001, 'C01')"_s);
     },
     [](qint16 no, double qty) {
         core::clsWOutBacki l = qe::test::batchReturnLine(no, qty);
         return stockstore::clsDataWOutBacki().AddRecord(l, u"C01"_s, 20240305001.0);
     },
     0, 900, u"t_woutbacki"_s,
     u"select group_concat(F_AccNo, ':', F_Qty + 0 order by F_AccNo) from T_FShouldReceives "
     "where F_OutbkNo = 20240305001"_s},
};

class CustomerStatementDates : public ::testing::TestWithParam<CustomerPosting> {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WOuth", "t_wouti", "T_WOutBackh", "t_woutbacki", "T_POrder",
                               "T_BOrderh", "T_BOrderi", "T_EItem", "T_WStockQtyi",
                               "T_FShouldReceiveh", "T_FShouldReceivei", "T_FShouldReceives",
                               "T_FShouldReceivev", "T_FCustSet", "T_FCustPreMoney"});
        GetParam().arrange();
    }
    std::string standing() const { return scalar(GetParam().standing).toString().toStdString(); }

    qe::test::MessageRecorder messages;
};

// Each line works out its own statement date, so missing terms are told for every line; a
// further line of the batch joins the note's statement line where it stands, also once the
// terms give another date, so the note's batch stands on one statement.
TEST_P(CustomerStatementDates, EveryLineWorksOutItsDateAndJoinsTheNotesStatementLine)
{
    const CustomerPosting &kind = GetParam();
    execute(u"delete from T_BOrderh where F_OrderNo = %1"_s.arg(kind.salesOrder));
    const struct {
        double qty;
        QString terms; // set before the line is posted
        QStringList told;
        std::string standing;
    } lines[] = {
        {2, {}, {missingTerms}, "20240305001:2"},
        {3, {}, {missingTerms}, "20240305001:5"},
        {1,
         u"insert into T_BOrderh (F_OrderNo, F_CustNo, F_PayMonth, F_PayDay) "
         "values (%1, 'C01', 1, 0)"_s.arg(kind.salesOrder),
         {u"客户结帐日，付款日中无该客户的付款日存在或付款日为0，"_s},
         "20240305001:6"},
    };
    qint16 no = 0;
    for (const auto &l : lines) {
        SCOPED_TRACE(no + 1);
        if (!l.terms.isEmpty())
            execute(l.terms);
        messages.clear();
        EXPECT_EQ(kind.post(++no, l.qty), 1);
        EXPECT_EQ(messages.texts(), l.told);
        EXPECT_EQ(standing(), l.standing);
    }
}

// A pay day below 0 is no day of any month: the posting ends with a message that says so and
// writes nothing, where the search for a valid day would never end.
TEST_P(CustomerStatementDates, ANegativePayDayEndsThePostingAndWritesNothing)
{
    const CustomerPosting &kind = GetParam();
    execute(u"update T_BOrderh set F_PayMonth = 1, F_PayDay = 0 where F_OrderNo = %1"_s.arg(
        kind.salesOrder));
    execute(u"insert into T_FCustSet (F_CustNo, F_PayDay) values ('C01', -5)"_s);
    EXPECT_EQ(kind.post(1, 2), kind.errorCode);
    // March 5 plus one month is April 5, past the pay day: May.
    EXPECT_EQ(messages.texts(),
              QStringList{u"付款日-5不是2024年5月中的日期，无法计算付款日期，请检查付款日"_s});
    EXPECT_EQ(scalar(u"select count(*) from "_s + kind.lineTable).toInt(), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_FShouldReceiveh"_s).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(PostingKinds, CustomerStatementDates, ::testing::ValuesIn(postings),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
