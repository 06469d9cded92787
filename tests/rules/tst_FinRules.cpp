/*
 * Checks the finance rule classes for customer and supplier settings, payable and receivable
 * lines, statements and prepayments. Records are prepared first, then lists of calls run in order
 * against the same tables, with the expected code and messages for each. The first test covers
 * operations that add messages or turn the store's answer into another code, the second those that
 * answer silently. Direct queries at the end show what the calls left in the tables, which the
 * codes alone do not always tell.
 */
#include "rules/finance/clsBusFShouldPay.h"
#include "rules/finance/clsBusFShouldReceive.h"
#include "rules/finance/clsBusPreMoney.h"
#include "rules/finance/clsBusSettlementSet.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalar;
using namespace finrules;
using namespace Qt::StringLiterals;

namespace {

// This text and title are expected first whenever the database refuses a value as too long; the
// rule's own message follows with the same title.
const QString lengthMessage = u"你输入的内容超过了允许长度，请检查"_s;
const QString appTitle = u"Quennick软件"_s;

class FinRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_FCustSet", "T_FSuppSet", "T_FShouldPays"});
    }
    qe::test::MessageRecorder messages;
};

TEST_F(FinRules, OperationsThatDoMoreThanForward)
{
    clsBusFCustSet customers;
    core::clsFCustSet customer;
    customer.CustNo = u"C1"_s;
    core::clsFCustSet other;
    other.CustNo = u"C2"_s;
    core::clsFCustSet tooLong;
    tooLong.CustNo = u"C3"_s;
    // At 61 characters the contact is too long for the database, while the number C3 itself is
    // fine, so the add fails for its length and not as a duplicate.
    tooLong.FContacter = QString(61, u'x');

    clsBusFSuppSet suppliers;
    core::clsFSuppSet supplier;
    supplier.ProviderNo = u"S1"_s;
    core::clsFSuppSet renumbered;
    renumbered.ProviderNo = u"S2"_s;
    core::clsFSuppSet unnumberable;
    // Here the key itself is too long, with 21 characters.
    unnumberable.ProviderNo = QString(21, u'9');

    // The line is inserted directly, with the same four key values as returned below, so the
    // delete has a row to hit.
    execute(u"insert into T_FShouldPays (F_AccNo, F_BackNo, F_PurNo, F_ItemNo) "
             "values (1, 2, 3, 'P1')"_s);
    clsBusFShouldPays returns;
    core::clsFShouldPays returned;
    returned.Accno = 1;
    returned.BackNo = 2;
    returned.PurNo = 3;
    returned.ItemNo = u"P1"_s;

    // The two setting classes use opposite codes for a failed add: a duplicate answers 2 for a
    // customer but 0 for a supplier, and a refusal by the database answers 0 for a customer but 2
    // for a supplier. Code that handles both has to keep them apart.
    qe::test::expectCases(
        {
            {"a customer setting added", [&] { return customers.AddRecord(customer); }, 1,
             {{u"成功增加！"_s}}},
            {"a customer that has a setting", [&] { return customers.AddRecord(customer); }, 2,
             {{u"记录重复，不能添加"_s}}},
            {"a customer add refused by the database",
             [&] { return customers.AddRecord(tooLong); }, 0,
             {{lengthMessage, appTitle}, {u"失败"_s, appTitle}}},
            {"a customer setting moved to a number with one",
             [&] {
                 // C2 must exist before the C1 row can collide with it. The add reports its own
                 // success, so that message is dropped here and just the failed update's text is
                 // left to compare.
                 customers.AddRecord(other);
                 messages.clear();
                 return customers.UpdateRecord(other, u"C1"_s);
             },
             0, {{u"更新失败"_s}}},
            {"a customer setting deleted", [&] { return customers.DeleteRecord(customer); }, 1,
             {{u"成功删除记录"_s}}},
            {"a customer without a setting is deleted silently",
             [&] { return customers.DeleteRecord(customer); }, 0},
            {"a supplier setting added", [&] { return suppliers.AddRecord(supplier); }, 1,
             {{u"成功增加！"_s}}},
            {"a supplier that has a setting", [&] { return suppliers.AddRecord(supplier); }, 0,
             {{u"增加失败，已经存在相同的ID"_s}}},
            {"a supplier setting renumbered",
             [&] { return suppliers.UpdateRecord(renumbered, u"S1"_s); }, 1,
             {{u"成功更新！"_s}}},
            {"a supplier add refused by the database",
             [&] { return suppliers.AddRecord(unnumberable); }, 2,
             {{lengthMessage, appTitle}, {u"失败"_s, appTitle}}},
            {"a return line deleted answers 0",
             [&] { return returns.DeleteOneRecord(returned); }, 0},
        },
        messages);

    // C1 was deleted, C3 was refused, and C2 came in through the add inside the failed-move case,
    // so it alone remains.
    EXPECT_EQ(scalar(u"select group_concat(F_CustNo) from T_FCustSet"_s).toString(), u"C2"_s);
    EXPECT_EQ(scalar(u"select group_concat(F_ProviderNo) from T_FSuppSet"_s).toString(), u"S2"_s);
    // The delete of the return line answers 0 even though it works, so the count is the proof that
    // the row is gone.
    EXPECT_EQ(scalar(u"select count(*) from T_FShouldPays"_s).toInt(), 0);
}

// Operations no window calls answer as their stores do.
TEST_F(FinRules, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    // Together with T_FShouldPays, which the fixture empties, these tables hold no rows during the
    // test. The purges therefore answer 1 although there is nothing to remove.
    qe::test::clearTables({"T_FCustPreMoney", "T_FShouldReceiveh", "T_FShouldPayi",
                           "T_FShouldReceivei", "T_FShouldReceives"});
    clsBusFCustPreMoney prepayments;
    clsBusFShouldPayi receiptLines;
    clsBusFShouldPays returnLines;
    clsBusFShouldReceiveh statements;
    clsBusFShouldReceivei shipmentLines;
    clsBusFShouldReceives salesReturnLines;

    core::clsFCustPreMoney prepayment;
    prepayment.CustNo = u"C1"_s;
    core::clsFShouldReceiveh statement;
    statement.AccDate = qe::OleDate::fromDate(QDate(2024, 1, 5));
    statement.CustNo = u"C1"_s;
    // Starts at 7 so that the 0 checked at the end must have been written by a call and cannot be
    // a leftover initial value.
    statement.Accno = 7;
    core::clsFShouldReceivei missingStatement;
    missingStatement.Accno = 20240105001;
    QList<core::clsFShouldReceivei> taken;
    const auto cutOff = qe::OleDate::fromDate(QDate(2024, 1, 1));

    qe::test::expectCases(
        {
            {"a prepayment that is not there", [&] { return prepayments.QueryByID(prepayment); }, 0},
            {"stock-in lines purged", [&] { return receiptLines.DeleteByItemINo(cutOff); }, 1},
            {"return lines purged", [&] { return returnLines.DeleteByItemINo(cutOff); }, 1},
            {"no statement of the customer that day", [&] { return statements.QueryItem(statement); },
             0},
            {"the day's highest statement number", [&] { return statements.GetMaxAccoNo(statement); },
             1},
            {"shipment lines purged", [&] { return shipmentLines.DeleteByOutNo(cutOff); }, 1},
            {"no statement to spread a prepayment over",
             [&] { return shipmentLines.AccountPaySumPrice(missingStatement, taken); }, 0},
            {"sales-return lines purged", [&] { return salesReturnLines.DeleteByOutBkNo(cutOff); },
             1},
        },
        messages);
    // The lookup answered 1 on an empty table, so that code means the query ran, not that a
    // statement exists; the number 0 tells that.
    EXPECT_EQ(statement.Accno, 0) << "a day without statements has 0 as its highest number";
}

} // namespace
