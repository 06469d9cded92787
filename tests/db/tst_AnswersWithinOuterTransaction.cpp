/*
 * Checks that a store call which only gives an answer, and writes nothing, leaves the transaction
 * around it able to commit. Each case runs its call inside an outer atomically, then inserts a
 * marker row into T_SUnit; the call's result, the outer result and the surviving marker are
 * checked afterwards. The cases share the stores and records built at the start of the test, and
 * the rows in t_witemchkouti stay from one case to the next.
 */
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "stores/purchasing/clsDataCChangei.h"
#include "stores/purchasing/clsDataCChanges.h"
#include "stores/purchasing/clsDataCPriceh.h"
#include "stores/sales/clsDataBOrdChange.h"
#include "stores/warehouse/clsDataWItemChkOuti.h"
#include "stores/warehouse/clsDataWItemi.h"
#include "stores/warehouse/clsDataWProdOuti.h"
#include "stores/warehouse/clsDataWPurOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// An operation whose answer (no such row, a number taken) writes nothing, so the business
// operation or window save that called it inside its own transaction goes on and commits.
struct Answer {
    const char *name;
    // Runs before the outer transaction opens, so these rows do not depend on its outcome.
    QString arrange; // the rows the case needs, or empty
    // The closures capture the test's locals by reference and must not outlive them.
    std::function<qint16()> call;
    // Compared with the call's own return value, apart from the outer transaction's result, which
    // has to be 1 in each case.
    qint16 result;
};

// A return line of note 1; the stock it moves is of no concern here.
core::clsWItemChkOuti returnLine(const QString &no)
{
    core::clsWItemChkOuti l;
    l.ItemONo = 1;
    l.No = no;
    l.ItemNo = u"A1"_s;
    l.PlaceID = u"P1"_s;
    l.BackType = 1;
    return l;
}

TEST(AnswersWithinOuterTransaction, AnswerThatWritesNothingLetsTheOuterTransactionCommit)
{
    // Cleared once, not per case, because the closing check reads the rows the cases leave behind.
    qe::test::clearTables({"t_witemchkouti"});
    qe::test::MessageRecorder messages;
    stockstore::clsDataWProdOuti productionReturns;
    stockstore::clsDataWItemChkOuti productReturns;
    stockstore::clsDataWItemi inspectionLines;
    stockstore::clsDataWPurOuti purchaseReturns;
    salesstore::clsDataBOrdChange orderChanges;
    purchstore::clsDataCChangei purchaseChanges;
    purchstore::clsDataCChanges termsChanges;
    purchstore::clsDataCPriceh quotations;

    core::clsWProdOuti productionLine;
    productionLine.RetNo = 1;
    productionLine.No = u"1"_s;
    core::clsWItemChkOuti takenLine = returnLine(u"1"_s);
    core::clsWItemChkOuti renumbered = returnLine(u"2"_s);
    core::clsWItemi inspectionLine;
    inspectionLine.WaitTestNo = 1;
    inspectionLine.No = u"1"_s;
    core::clsWPurOuti purchaseReturn;
    purchaseReturn.BackNo = 1;
    purchaseReturn.No = u"1"_s;
    core::clsBOrdChange notice;
    notice.UpNo = 1;
    core::clsCPuri closing;
    closing.PurNo = 1;
    closing.ItemNo = u"A1"_s;
    closing.Status = 1;
    double quantity = 1;
    core::clsCPurh order;
    order.PurNo = 1;
    // Used by two cases in a row. The ignore lets the second run pass over the rows that are
    // already there.
    const QString twoReturnLines =
        u"insert ignore into t_witemchkouti (F_ItemONo, F_No, F_ItemNo, F_BackType) "
        "values (1, '1', 'A1', 1), (1, '2', 'A1', 1)"_s;

    const Answer answers[] = {
        {"production return line not found", QString(),
         [&] { return productionReturns.MUpdateRecord(productionLine); }, 0},
        {"product return line number taken", twoReturnLines,
         [&] { return productReturns.AddRecord(takenLine); }, 0},
        {"product return renumbered onto another line", twoReturnLines,
         [&] { return productReturns.UpdateRecord(renumbered, 1, 1); }, 1},
        {"inspection line not found", QString(),
         [&] { return inspectionLines.UpdateRecord(inspectionLine); }, 0},
        {"purchase return line not found", QString(),
         [&] { return purchaseReturns.UpdateRecord(purchaseReturn); }, 0},
        {"order change of a batch without order check", QString(),
         [&] { return orderChanges.UpdateBOrderiRecord(notice, 7001, u"u"_s, 1, 0); }, 2},
        {"purchase line to close not found", QString(),
         [&] { return purchaseChanges.UpdateCPuri(closing, quantity); }, 0},
        {"quotation change of a batch without order", QString(),
         [&] { return quotations.UpdateBOrderiRecord(notice, 7001, u"u"_s, 1, 0); }, 2},
        {"purchase order terms of an order not there", QString(),
         [&] { return termsChanges.UpdateCPurh(order); }, 0},
    };
    for (const Answer &a : answers) {
        SCOPED_TRACE(a.name);
        // Emptied for each case, so a count of 1 can only be this case's own marker.
        qe::test::clearTables({"T_SUnit"});
        if (!a.arrange.isEmpty())
            execute(a.arrange);
        // No case expects -1, so a call that was never reached shows up as a mismatch.
        qint16 result = -1;
        const qint16 outer = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            result = a.call();
            // Written after the answer and on the thread's connection, so the row remains only if
            // the outer transaction still commits.
            qe::db::Connection::ofThread().exec(
                {u"insert into T_SUnit (F_UnitID, F_UnitName) values ('U1', 'after')"_s});
            return 1;
        });
        EXPECT_EQ(result, a.result);
        EXPECT_EQ(outer, 1);
        EXPECT_EQ(scalar(u"select count(*) from T_SUnit"_s).toInt(), 1);
    }
    // The refused renumbering keeps both lines and says so once the transaction has ended.
    EXPECT_EQ(scalar(u"select group_concat(F_No order by F_No) from t_witemchkouti"_s).toString(),
              u"1,2"_s);
    // The list is compared whole: the refused renumbering gives the one message, and the other
    // cases must add none.
    EXPECT_EQ(messages.texts(), QStringList{u"数据层出错,修改的记录在保存时出错"_s});
}

} // namespace
