/*
 * Checks the purchasing rule classes for change notices, quotations, orders and suppliers, by
 * code, message and stored data. Numbers of new notices and quotations are built from the
 * database's date, and the tests read the numbering table to see that adds advance the day's
 * counter and a delete gives the number back. Other tests cover refused quotation lines,
 * operations that mostly answer silently, supplier searches and the mapping of supplier kinds. The
 * last one creates the classes by their registered names.
 */
#include "rules/purchasing/ChangeNotices.h"
#include "rules/purchasing/PurchRules.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/purchasing/Quotations.h"
#include "rules/purchasing/Suppliers.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

using namespace purchrules;
using namespace Qt::StringLiterals;
using qe::test::ResultCase;
using qe::test::scalar;
using qe::test::told;

namespace {

// Today's counter of a numbered table as its day row holds it; 0 when there is none.
qint64 counterOf(const QString &table)
{
    // max over no rows gives null, which coalesce turns into 0, so a missing day row and a counter
    // of 0 read the same.
    return scalar(u"select coalesce(max(F_No), 0) from T_SItemNo where F_TableName = '%1' "
                  "and F_FnDate = curdate()"_s.arg(table))
        .toLongLong();
}

class PurchasingRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With T_SItemNo empty the day has no counter yet, so the first number added has to be the
        // one that creates it.
        qe::test::clearTables({"T_SItemNo", "T_CChangeh", "T_CPriceh", "T_CPricei"});
        // curdate() + 0 gives the date as a number, for example 20240105; times 1000 it is
        // 20240105000, which leaves three digits for the day's running number. today + 1 is then
        // 20240105001.
        today = scalar(u"select curdate() + 0"_s).toLongLong() * 1000;
    }
    qint64 today = 0;
    qe::test::MessageRecorder messages;
};

TEST_F(PurchasingRules, CountedAddsAdvanceTheirCounterAndTellTheirOutcome)
{
    clsBusCChangeh notices;
    clsBusCPriceh quotations;
    core::clsCChangeh notice;
    notice.UpNo = double(today + 1);
    notice.Update = qe::OleDate::fromDate(QDate::currentDate());
    notice.ProviderNo = u"P1"_s;
    core::clsCChangeh unknownNotice;
    // Number 7 of the day is never stored, so calls with it meet no row.
    unknownNotice.UpNo = double(today + 7);
    core::clsCPriceh quotation, unknown;
    quotation.PriceNo = double(today + 1);
    quotation.PriceDate = qe::OleDate::fromDate(QDate::currentDate());
    quotation.ProviderNo = u"P1"_s;
    unknown.PriceNo = double(today + 7);

    // A notice add is silent on success and speaks when the number is taken, whereas a quotation
    // add and rewrite announce their success. A quotation that is not there answers 0 without a
    // message.
    qe::test::expectCases(
        {
            {"change notice added", [&] { return QVariant(notices.AddRecord(notice)); }, 1},
            {"change notice number taken", [&] { return QVariant(notices.AddRecord(notice)); }, 0,
             {told(u"添加记录失败,已经存在相同的变更单号，请重新输入！"_s)}},
            {"a notice that is not there is not made effective",
             [&] { return QVariant(notices.UpdateFlags(unknownNotice)); }, 0},
            {"quotation added", [&] { return QVariant(quotations.AddRecord(quotation)); }, 1,
             {told(u"添加成功"_s)}},
            {"quotation rewritten", [&] { return QVariant(quotations.UpdateRecord(quotation)); }, 1,
             {told(u"成功更新"_s)}},
            {"a quotation that is not there", [&] { return QVariant(quotations.UpdateRecord(unknown)); },
             0},
        },
        messages);
    // Each counter stands at the number just used. The refused second notice must not have moved
    // its counter on.
    EXPECT_EQ(counterOf(u"T_CChangeh"_s), today + 1);
    EXPECT_EQ(counterOf(u"T_CPriceh"_s), today + 1);

    // Runs as a list of its own because the counter has to be read between the add and this
    // delete.
    qe::test::expectCases({{"quotation deleted", [&] { return QVariant(quotations.DeleteRecord(quotation)); },
                         1, {told(u"成功删除"_s)}}},
                       messages);
    EXPECT_EQ(counterOf(u"T_CPriceh"_s), 0) << "the day's only number is given back";
}

TEST_F(PurchasingRules, QuotationLineRefusalsAreTold)
{
    clsBusCPricei lines;
    core::clsCPricei line;
    line.PriceNo = 20240105001;
    line.ItemNo = u"I1"_s;
    // Both cases send the same line, so the second is refused because the quotation already holds
    // item I1.
    qe::test::expectCases(
        {
            {"line added", [&] { return QVariant(lines.AddRecord(line)); }, 1},
            {"the quotation has the item", [&] { return QVariant(lines.AddRecord(line)); }, 0,
             {told(u"添加记录失败！"_s)}},
        },
        messages);
}

// Operations no window calls answer as their stores do; applying a change notice tells its
// outcome.
TEST_F(PurchasingRules, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    // T_BOrderi is left empty on purpose of the cases below: batch 7 has no order line, so its
    // shipped quantity is 0 and the notice is refused.
    qe::test::clearTables({"T_EItem", "T_BOrderi", "T_POrder", "T_BOrdChange", "T_CProvider"});
    qe::test::execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('I1', '螺丝')"_s);
    // The search text stands in the short name of P1, in the full name of P2 and in neither name
    // of P3, so a search of one column would miss a supplier. P2 is also the only one of kind 2,
    // which the filter selects.
    qe::test::execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) values "
                      "('P1', '螺丝厂', '上海标准件公司', 1), ('P2', '铸件', '宁波螺丝铸造', 2), "
                      "('P3', '漆', '油漆公司', 1)"_s);
    clsBusCChangei changeLines;
    clsBusCPricei quotationLines;
    clsBusCPriceh quotations;
    clsBusCPuri orderLines;
    core::clsEItem item, unknown;
    item.ItemNo = u"I1"_s;
    unknown.ItemNo = u"I9"_s;
    core::clsBOrdChange notice;
    notice.NewQty = 5;
    clsBusCProvider suppliers;
    purchstore::CProviderFilter outsourcers;
    outsourcers.sort = 2;
    QList<core::clsCProvider> selected, named, nobody;

    // Results go to separate lists, so the supplier searches cannot mix. QueryQty answers 2 when
    // no notice matches, while the quantity from QueryNewQty is itself the return value, so its 0
    // is an amount and not a failure.
    qe::test::expectCases(
        {
            {"the change line's item", [&] { return QVariant(changeLines.QueryEItemNo(item)); }, 1},
            {"an item the master lacks",
             [&] { return QVariant(quotationLines.QueryEItemNo(unknown)); }, 0},
            {"no notice matches its shipped quantity", [&] { return QVariant(quotations.QueryQty()); },
             2},
            {"a batch without an order line has shipped 0",
             [&] { return QVariant(quotations.QueryNewQty(7)); }, 0},
            {"a batch without an order line refuses the notice",
             [&] { return QVariant(quotations.UpdateBOrderiRecord(notice, 7, u"ann"_s, 1, 0)); }, 2,
             {told(u"更新失败"_s)}},
            {"every order's received quantities derived again",
             [&] { return QVariant(orderLines.UpdateSendQtyAndStatus()); }, 1},
            {"the suppliers a filter selects",
             [&] { return QVariant(suppliers.QueryByStrSql(selected, outsourcers)); }, 1},
            {"a full name or a short name holds the text",
             [&] { return QVariant(suppliers.QueryByProviderName(named, u"螺丝"_s)); }, 1},
            {"no supplier's names hold the text",
             [&] { return QVariant(suppliers.QueryByProviderName(nobody, u"木材"_s)); }, 0},
        },
        messages);
    // item went in with its number alone, so the name shows that the query filled in the caller's
    // record.
    EXPECT_EQ(item.ItemName, u"螺丝"_s);
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected[0].ProviderNo, u"P2"_s);
    EXPECT_EQ(selected[0].F_Name, u"铸件"_s);
    QStringList found;
    for (const core::clsCProvider &p : std::as_const(named))
        found << p.ProviderNo + u'/' + p.FullName;
    // Sorting makes the comparison independent of the order in which the suppliers were returned.
    found.sort();
    EXPECT_EQ(found.join(u','), u"P1/上海标准件公司,P2/宁波螺丝铸造"_s);
    EXPECT_TRUE(nobody.isEmpty());
}

TEST_F(PurchasingRules, SupplierKindIsOneOrTwoElseZero)
{
    qe::test::clearTables({"T_CProvider"});
    // Holds the two valid kinds and values around them, -1, 0, 3 and 5; P9 is left out to stand
    // for an unknown number.
    qe::test::execute(u"insert into T_CProvider (F_ProviderNo, F_Sort) values ('P1', 1), "
                      "('P2', 2), ('P3', 3), ('P5', 5), ('PN', -1), ('P0', 0)"_s);
    clsBusCProvider suppliers;
    const auto kindOf = [&](const char *number) {
        // number is captured by value because the returned lambda runs after kindOf has ended,
        // when a reference to its parameter would dangle. suppliers can be held by reference, as
        // it lives until the test ends.
        return [&suppliers, number] {
            core::clsCProvider e;
            e.ProviderNo = QString::fromLatin1(number);
            return QVariant(suppliers.QuerySort(e));
        };
    };
    // 0 stands both for a stored kind other than 1 or 2 and for a number without a supplier, so a
    // caller cannot tell these apart by the answer.
    qe::test::expectCases(
        {
            {"a purchase supplier", kindOf("P1"), 1},
            {"an outsourcing processor", kindOf("P2"), 2},
            {"a stored kind 3", kindOf("P3"), 0},
            {"another stored kind", kindOf("P5"), 0},
            {"a negative kind", kindOf("PN"), 0},
            {"kind 0", kindOf("P0"), 0},
            {"a number no supplier has", kindOf("P9"), 0},
        },
        messages);
}

TEST_F(PurchasingRules, ClassesAreMadeByTheirRegisteredNames)
{
    // Fills the registry that create searches; the names get the prefix "PurchRules.", as in
    // "PurchRules.clsBusCPurh".
    registerClasses();
    for (const char *name : {"clsBusCPurh", "clsBusCPuri", "clsBusCPriceSet", "clsBusCChangeh",
                             "clsBusCChangei", "clsBusCChanges", "clsBusCPriceh", "clsBusCPricei",
                             "clsBusCItemPrice", "clsBusCProvider", "clsBusCScore", "clsBusCBuyer"})
        EXPECT_NE(qe::rules::create(u"PurchRules."_s + QLatin1StringView(name)), nullptr) << name;
}

} // namespace
