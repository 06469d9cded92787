#include "platform/db/Connection.h"
#include "stores/warehouse/StockInPosting.h"
#include "stores/warehouse/clsDataWInstocki.h"
#include "stores/warehouse/clsDataWOutBacki.h"
#include "stores/warehouse/clsDataWOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/warehouse/SalesArrangement.h"

#include <functional>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

constexpr double noteNo = 20240305001.0;

// A posting kind as its note's save, modify and delete run it, with where its lines stand:
// "statement:quantity" per statement line of the note.
struct PostingKind {
    const char *name;
    std::function<void()> arrange;
    std::function<void(double)> save;
    std::function<void()> changeTerms;
    std::function<void(double)> modify;
    std::function<void()> remove;
    QString standing;
    QString before; // the statement under the terms of the save
    QString after;  // the statement under the changed terms
};

// Runs the steps of a stock-in save or delete in one transaction, as the note window does.
void inOneTransaction(const std::function<void()> &steps)
{
    ASSERT_EQ(qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                  steps();
                  return 1;
              }),
              1);
}

core::clsWInStocki receipt(double qty)
{
    core::clsWInStocki l;
    l.ItemINo = noteNo;
    l.No = 1;
    l.PurNo = 900;
    l.ItemNo = u"A1"_s;
    l.InQty = qty;
    l.PlaceID = u"P1"_s;
    return l;
}

// The note's stored stock-in lines, as the window reads them back before it takes them back.
QList<core::clsWInStocki> storedReceipts()
{
    QList<core::clsWInStocki> stored;
    stockstore::clsDataWInstocki().QueryAll(stored, QString::number(qint64(noteNo)));
    return stored;
}

core::clsWInStockh receiptNote()
{
    core::clsWInStockh h;
    h.ItemINo = noteNo;
    h.ItemIDate = qe::OleDate::fromDate(QDate(2024, 3, 5));
    return h;
}

const PostingKind kinds[] = {
    {"shipment",
     [] { qe::test::arrangeShipping(); },
     [](double qty) {
         core::clsWOuti l = qe::test::shippingLine(1, 100, qty);
         ASSERT_EQ(stockstore::clsDataWOuti().AddRecord(l, u"C01"_s, u"20240305001"_s), 1);
     },
     [] {
         execute(u"update T_BOrderh set F_PayMonth = 1 where F_OrderNo = 9"_s);
         execute(u"insert into T_FCustSet (F_CustNo, F_PayDay) values ('C01', 10)"_s);
     },
     [](double qty) {
         core::clsWOuti l = qe::test::shippingLine(1, 100, qty);
         ASSERT_EQ(stockstore::clsDataWOuti().UpdateRecord(l, u"C01"_s, noteNo), 1);
     },
     [] {
         core::clsWOuti l = qe::test::shippingLine(1, 100, 0);
         ASSERT_EQ(stockstore::clsDataWOuti().QueryItemByID(l), 1);
         ASSERT_EQ(stockstore::clsDataWOuti().DeleteRecord(true, u"C01"_s, noteNo, l), 1);
     },
     u"select group_concat(F_AccNo, ':', F_Qty + 0 order by F_AccNo) from T_FShouldReceivei "
     "where F_OutNo = 20240305001"_s,
     u"20240305001"_s, u"20240410001"_s},
    {"sales return",
     [] {
         qe::test::arrangeShippedBatch();
         execute(u"insert into T_WOutBackh (F_OutbkNo, F_CustNo) values (20240305001, 'C01')"_s);
     },
     [](double qty) {
         core::clsWOutBacki l = qe::test::batchReturnLine(1, qty);
         ASSERT_EQ(stockstore::clsDataWOutBacki().AddRecord(l, u"C01"_s, noteNo), 1);
     },
     [] {
         execute(u"update T_BOrderh set F_PayMonth = 1 where F_OrderNo = 900"_s);
         execute(u"insert into T_FCustSet (F_CustNo, F_PayDay) values ('C01', 10)"_s);
     },
     [](double qty) {
         core::clsWOutBacki l = qe::test::batchReturnLine(1, qty);
         ASSERT_EQ(stockstore::clsDataWOutBacki().UpdateRecord(l, u"C01"_s, noteNo), 1);
     },
     [] {
         core::clsWOutBacki l = qe::test::batchReturnLine(1, 0);
         ASSERT_EQ(stockstore::clsDataWOutBacki().QueryItemByID(l), 1);
         ASSERT_EQ(stockstore::clsDataWOutBacki().DeleteRecord(true, u"C01"_s, noteNo, l), 1);
     },
     u"select group_concat(F_AccNo, ':', F_Qty + 0 order by F_AccNo) from T_FShouldReceives "
     "where F_OutbkNo = 20240305001"_s,
     u"20240305001"_s, u"20240410001"_s},
    {"stock-in payable",
     [] {
         execute(u"insert into T_WInStockh (F_ItemINo, F_InIType) values (20240305001, 3)"_s);
         execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status) values (900, 'S1', 2)"_s);
         execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_SendQty, F_Price, "
                 "F_CurrencyID) values (900, '1', 'A1', 50, 0, 8, 'RMB')"_s);
     },
     [](double qty) {
         inOneTransaction([&] {
             stockstore::StockInPosting posting;
             posting.postLine(stockstore::StockInKind::Purchased, receipt(qty));
             posting.fileLine(stockstore::StockInKind::Purchased, receiptNote(), receipt(qty));
         });
     },
     [] { execute(u"insert into T_FSuppSet (F_ProviderNo, F_PayDay) values ('S1', 20)"_s); },
     [](double qty) {
         inOneTransaction([&] {
             stockstore::StockInPosting posting;
             for (const core::clsWInStocki &l : storedReceipts())
                 posting.reverseLine(stockstore::StockInKind::Purchased, l);
             posting.postLine(stockstore::StockInKind::Purchased, receipt(qty));
             posting.fileLine(stockstore::StockInKind::Purchased, receiptNote(), receipt(qty));
         });
     },
     [] {
         inOneTransaction([&] {
             stockstore::StockInPosting posting;
             for (const core::clsWInStocki &l : storedReceipts())
                 posting.reverseLine(stockstore::StockInKind::Purchased, l);
         });
     },
     u"select group_concat(F_AccNo, ':', F_Qty + 0 order by F_AccNo) from T_FShouldPayi "
     "where F_ItemINo = 20240305001"_s,
     // Without a pay day of the supplier the pay date is the first of the next month.
     u"20240401001"_s, u"20240320001"_s},
};

class StatementLinesTakenBack : public ::testing::TestWithParam<PostingKind> {
protected:
    void SetUp() override
    {
        qe::test::clearTables(
            {"T_WOuth", "t_wouti", "T_WOutBackh", "t_woutbacki", "T_POrder", "T_BOrderh",
             "T_BOrderi", "T_EItem", "T_WStockQtyi", "T_WStockQtyh", "T_FShouldReceiveh",
             "T_FShouldReceivei", "T_FShouldReceives", "T_FShouldReceivev", "T_FCustSet",
             "T_FCustPreMoney", "T_WInStocki", "T_CPurh", "T_CPuri", "T_QItemi", "T_WPurOuti",
             "T_FShouldPayh", "T_FShouldPayi", "T_FShouldPayv", "T_FSuppSet", "T_FSuppPreMoney",
             "T_SCurrency", "T_WInStockh"});
        GetParam().arrange();
    }
    std::string standing() const { return scalar(GetParam().standing).toString().toStdString(); }

    qe::test::MessageRecorder messages;
};

// A note saved, its customer's or supplier's terms changed, then modified: its line moves to
// the statement the new terms give and stands there once; deleted, it stands nowhere.
TEST_P(StatementLinesTakenBack, AModifiedNoteMovesItsLineAndADeletedOneLeavesNone)
{
    const PostingKind &kind = GetParam();
    kind.save(4);
    EXPECT_EQ(standing(), (kind.before + u":4"_s).toStdString());
    kind.changeTerms();
    kind.modify(6);
    EXPECT_EQ(standing(), (kind.after + u":6"_s).toStdString());
    kind.remove();
    EXPECT_EQ(standing(), "");
}

INSTANTIATE_TEST_SUITE_P(PostingKinds, StatementLinesTakenBack, ::testing::ValuesIn(kinds),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::replace_if(name.begin(), name.end(),
                                             [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

} // namespace

// Where another workstation's save of the same note moved the line meanwhile, as the line and
// note tables of a customer posting kind name it.
struct MovedMeanwhile {
    const char *name;
    const PostingKind &kind;
    QString statementLines; // the statement line table and its note column
    QString noteLines;      // the note's line table and its note column
};

const MovedMeanwhile movedMeanwhile[] = {
    {"shipment", kinds[0], u"T_FShouldReceivei set F_AccNo = 20240410001 where F_OutNo"_s,
     u"t_wouti where F_OutNo"_s},
    {"sales return", kinds[1], u"T_FShouldReceives set F_AccNo = 20240410001 where F_OutbkNo"_s,
     u"t_woutbacki where F_OutbkNo"_s},
};

// A modify whose save read the statements before another workstation's modify of the same note
// committed, that one having moved the line to the statement of the changed terms: the line is
// taken back from where it stands now, so it stands once, with this save's quantity.
TEST(StatementLinesTakenBackMeanwhile, ALineAnotherSaveOfTheNoteMovedIsTakenBackWhereItStandsNow)
{
    for (const MovedMeanwhile &c : movedMeanwhile) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables(
            {"T_WOuth", "t_wouti", "T_WOutBackh", "t_woutbacki", "T_POrder", "T_BOrderh",
             "T_BOrderi", "T_EItem", "T_WStockQtyi", "T_WStockQtyh", "T_FShouldReceiveh",
             "T_FShouldReceivei", "T_FShouldReceives", "T_FShouldReceivev", "T_FCustSet",
             "T_FCustPreMoney"});
        qe::test::MessageRecorder messages;
        c.kind.arrange();
        c.kind.save(4);
        c.kind.changeTerms();
        qe::test::whileAnotherCommits(
            {u"select 1 from "_s + c.noteLines + u" = 20240305001 and F_No = 1 for update"_s,
             u"insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo) values "
             "(20240410001, '2024-04-10', '2024-04-10', 'C01')"_s,
             u"update "_s + c.statementLines + u" = 20240305001"_s},
            [&] {
                EXPECT_EQ(qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                              // The save's first plain read fixes its snapshot, as the
                              // window's save of an earlier line does.
                              qe::db::Connection::ofThread().exec(
                                  {u"select count(*) from T_FShouldReceiveh"_s, {}});
                              c.kind.modify(6);
                              return 1;
                          }),
                          1);
            });
        EXPECT_EQ(scalar(c.kind.standing).toString().toStdString(),
                  (c.kind.after + u":6"_s).toStdString());
    }
}
