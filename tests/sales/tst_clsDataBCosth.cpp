/*
 * Checks the stores for cost estimates and for wage items against a live test database, through
 * return codes, table contents and recorded messages. The codes have to be read per operation: an
 * add gives 1 when stored, 2 when the key is taken and 0 on an error, while the reads give 0 for
 * nothing found and 2 for an error. Many tests fill the output arguments with marker values first,
 * to show whether a call appends, replaces or leaves them alone. The wage tests build on the
 * estimate fixture for its table clearing and its recorder.
 */
#include "stores/sales/clsDataBCosth.h"
#include "stores/sales/clsDataBWageSort.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBCosth;
using core::clsBWageSort;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// Shown when a text doesn't fit its column, where other database errors show the error's own text.
const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;
const qe::OleDate march5 = qe::OleDate::fromDate(QDate(2024, 3, 5));

// The number and the date are set independently, and the date is March 5 whatever the number says.
// Tests that need another day set EstDate themselves.
clsBCosth estimate(double no, const QString &item = u"P1"_s, const QString &customer = u"C1"_s)
{
    clsBCosth e;
    e.EstNo = no;
    e.EstDate = march5;
    e.ItemNo = item;
    e.CustNo = customer;
    e.Tabler = u"ann"_s;
    e.CurrencyID = u"USD"_s;
    e.TotCost = 10;
    e.QuotPrice_5 = 15;
    // 17.55 has no exact binary form, so the plain equality check after a read demands that the
    // very same double comes back from the table.
    e.SalePrice_5 = 17.55;
    return e;
}

class CostEstimates : public ::testing::Test {
protected:
    // The rights and type tables are cleared as well, because a leftover rights row would narrow
    // the lists and a leftover type name would add wage items.
    void SetUp() override
    {
        qe::test::clearTables({"T_BCosth", "T_BCosti", "T_BCosts", "t_dataright", "T_BWageSort",
                               "T_EGoodsType", "T_EHalfGType"});
    }

    // Works on a copy, so callers can pass constants and temporaries to a store call that takes a
    // record it may change. The assertion ends only this helper: after a failed add the test
    // itself runs on.
    void add(const clsBCosth &e)
    {
        clsBCosth copy = e;
        ASSERT_EQ(store.AddRecord(copy), 1);
    }

    salesstore::clsDataBCosth store;
    qe::test::MessageRecorder messages;
};

TEST_F(CostEstimates, AddUpdateDeleteByNumber)
{
    add(estimate(20240305001));
    // Product and customer differ from the stored estimate, so the refusal rests on the number
    // alone.
    clsBCosth again = estimate(20240305001, u"P9"_s, u"C9"_s);
    EXPECT_EQ(store.AddRecord(again), 2);
    add(estimate(20240305002)); // same product and customer, another number

    clsBCosth changed = estimate(20240305001, u"P2"_s, u"C2"_s);
    changed.EstDate = qe::OleDate::fromDate(QDate(2024, 3, 6));
    changed.Tabler = u"bob"_s;
    // Carries a time of day, unlike EstDate, to show that 9:30 survives the round trip.
    changed.TableTime = qe::OleDate::fromDateTime(QDateTime(QDate(2024, 3, 6), QTime(9, 30)));
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    // Only the number is filled in. Everything checked below must therefore come from the table.
    clsBCosth read;
    read.EstNo = 20240305001;
    ASSERT_EQ(store.QueryByEstNo(read), 1);
    EXPECT_EQ(read.ItemNo, u"P2"_s);
    EXPECT_EQ(read.CustNo, u"C2"_s);
    EXPECT_EQ(read.Tabler, u"bob"_s);
    EXPECT_EQ(read.EstDate.toDate(), QDate(2024, 3, 6));
    EXPECT_EQ(read.TableTime.toDateTime(), QDateTime(QDate(2024, 3, 6), QTime(9, 30)));
    EXPECT_EQ(read.SalePrice_5, 17.55);

    // With a number not on file, update and delete give 2 and the read gives 0, leaving the
    // caller's record as it was.
    clsBCosth missing = estimate(20240305009);
    EXPECT_EQ(store.UpdateRecord(missing), 2);
    EXPECT_EQ(store.DeleteRecord(missing), 2);
    EXPECT_EQ(store.QueryByEstNo(missing), 0);
    EXPECT_EQ(missing.ItemNo, u"P1"_s);

    // One detail row in each of two tables under the number about to be deleted.
    execute(u"insert into T_BCosti (F_EstNo, F_ItemNo) values (20240305001, 'part')"_s);
    execute(u"insert into T_BCosts (F_EstNo, F_WageItem) values (20240305001, 'cut')"_s);
    EXPECT_EQ(store.DeleteRecord(changed), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_BCosth"_s).toInt(), 1);
    // Both detail rows are still there, one in each table: DeleteRecord removes the estimate's own
    // row and leaves the details to others.
    EXPECT_EQ(scalar(u"select (select count(*) from T_BCosti) + (select count(*) from T_BCosts)"_s)
                  .toInt(),
              2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CostEstimates, TooLongTextIsRefusedWithTheLengthMessage)
{
    add(estimate(20240305001));
    for (bool adding : {true, false}) {
        messages.clear();
        // The add needs a number that is free and the update one that exists. Otherwise the call
        // could be turned down for the number before the length matters.
        clsBCosth e = estimate(adding ? 20240305002 : 20240305001);
        e.Remark = QString(500, u'x');
        EXPECT_EQ(adding ? store.AddRecord(e) : store.UpdateRecord(e), 0);
        ASSERT_EQ(messages.texts(), QStringList{tooLong});
        EXPECT_EQ(messages.messages().first().title, u"Quennick软件"_s);
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
    }
    // A single row with an empty remark proves both halves: the refused add made no second row,
    // and the refused update left the first as it was.
    EXPECT_EQ(scalar(u"select count(*) from T_BCosth where F_Remark = ''"_s).toInt(), 1);
}

TEST_F(CostEstimates, NumberingByEstimateDate)
{
    // The marker 7 survives a day without estimates, so the result has to be checked before the
    // number is used.
    double highest = 7;
    EXPECT_EQ(store.QueryMaxEstNo(march5, highest), 0);
    EXPECT_EQ(highest, 7);
    EXPECT_EQ(store.QueryDate(march5), 0);
    add(estimate(20240305001));
    clsBCosth other = estimate(20240301004); // its number names another day than its date
    add(other);
    // This number is higher than the others but dated March 6, so it would win if the date were
    // ignored. The lambda is called on the spot to build the record.
    add([] {
        clsBCosth e = estimate(20240306001);
        e.EstDate = qe::OleDate::fromDate(QDate(2024, 3, 6));
        return e;
    }());
    EXPECT_EQ(store.QueryMaxEstNo(march5, highest), 1);
    EXPECT_EQ(highest, 20240305001);
    // Two estimates carry this date and the result is still 1: it tells whether there are any, not
    // how many.
    EXPECT_EQ(store.QueryDate(march5), 1);
    EXPECT_EQ(store.QueryDate(qe::OleDate::fromDate(QDate(2024, 3, 7))), 0);
}

TEST_F(CostEstimates, NullMakerAndCurrencyReadAsZero)
{
    // Rows written by other programs may hold nulls.
    execute(u"alter table T_BCosth modify F_Tabler varchar(99) null, "
            "modify F_CurrencyID varchar(49) null, modify F_Remark varchar(199) null, "
            "modify F_EstDate date null, modify F_PartCost double null"_s);
    execute(
        u"insert into T_BCosth (F_EstNo, F_ItemNo, F_CustNo, F_Tabler, F_CurrencyID, "
        "F_Remark, F_EstDate, F_PartCost) values (1, 'P1', 'C1', null, null, null, null, null)"_s);
    // Starts with a maker, a currency and a date, so a null that was skipped in reading would
    // leave them visible.
    clsBCosth byNumber = estimate(1);
    ASSERT_EQ(store.QueryByEstNo(byNumber), 1);
    // QueryAll appends, so the estimate numbered 99 must stay first and the row from the table
    // comes second.
    QList<clsBCosth> all{estimate(99)};
    ASSERT_EQ(store.QueryAll(all), 1);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].EstNo, 99);
    clsBCosth latest;
    // The spaces around the customer number are dropped before the comparison.
    ASSERT_EQ(store.GetBCostBySql(latest, u"  C1 "_s, u"P1"_s), 1);
    // Three reads reach the same row by different routes and must turn its nulls into the same
    // values.
    for (const clsBCosth &e : {byNumber, all[1], latest}) {
        // Null maker and currency become the text 0, while a null remark becomes empty. Code that
        // tests these two for emptiness would miss the nulls.
        EXPECT_EQ(e.Tabler, u"0"_s);
        EXPECT_EQ(e.CurrencyID, u"0"_s);
        EXPECT_EQ(e.Remark, QString());
        EXPECT_TRUE(e.EstDate.isZero());
        EXPECT_EQ(e.PartCost, 0);
    }
    EXPECT_EQ(all[1].EstNo, 1);
}

TEST_F(CostEstimates, LatestEstimateOfCustomerAndItem)
{
    // Two estimates match C1 with P1, and 20240305003 is the later. The two added after it have
    // higher numbers but differ in customer or product, so both conditions have to hold.
    add(estimate(20240305001));
    add(estimate(20240305003));
    add(estimate(20240305004, u"P1"_s, u"C2"_s));
    add(estimate(20240305005, u"P2"_s, u"C1"_s));
    clsBCosth e;
    e.Remark = u"kept"_s;
    EXPECT_EQ(store.GetBCostBySql(e, u"C3"_s, u"P1"_s), 0);
    EXPECT_EQ(e.Remark, u"kept"_s);
    ASSERT_EQ(store.GetBCostBySql(e, u"C1 "_s, u"P1"_s), 1);
    EXPECT_EQ(e.EstNo, 20240305003);
    EXPECT_EQ(e.QuotPrice_5, 15);
    // The item is bound as a value, never read as SQL.
    EXPECT_EQ(store.GetBCostBySql(e, u"C1"_s, u"P1' or '1'='1"_s), 0);
}

TEST_F(CostEstimates, ProductTreeFollowsCustomerRights)
{
    add(estimate(20240305001, u"P1"_s, u"C1"_s));
    add(estimate(20240305002, u"P1"_s, u"C2"_s));
    add(estimate(20240305003, u"P2"_s, u"C2"_s));
    add(estimate(20240305004, u"P1"_s, u"C1"_s));
    // Only rows of module C limit the customers. Eve has just an S row and sees everything, ann is
    // held to C1, and bob to C9, who has no estimates.
    execute(u"insert into t_dataright (F_UserID, F_ModuleID, F_RightID) values "
            "('ann', 'C', 'C1'), ('bob', 'C', 'C9'), ('eve', 'S', 'C1')"_s);

    struct Case {
        QString user;
        // Kept in the order the store gives, highest number first. For ann that is 004 and then
        // 001, without the 002 that belongs to C2.
        QList<double> numbers; // of P1, after the placeholder
        QStringList items;     // sorted, after the placeholder
    } const cases[] = {
        {u"eve"_s, {20240305004, 20240305002, 20240305001}, {u"P1"_s, u"P2"_s}},
        {u"ann"_s, {20240305004, 20240305001}, {u"P1"_s}},
        {u"bob"_s, {}, {}},
    };
    for (const Case &c : cases) {
        // Old contents that must vanish: these two calls replace the list, where QueryAll adds to
        // it.
        QList<double> numbers{5, 6};
        QStringList items{u"old"_s};
        // The leading placeholder doesn't count as a find, so a list holding nothing else goes
        // with 0.
        EXPECT_EQ(store.QueryEstNoByItemNo(numbers, u"P1"_s, c.user), c.numbers.isEmpty() ? 0 : 1);
        EXPECT_EQ(store.QueryItemNo(items, c.user), c.items.isEmpty() ? 0 : 1);
        EXPECT_EQ(numbers, QList<double>{0} + c.numbers) << qPrintable(c.user);
        // Stops the test before takeFirst, which must not be called on an empty list.
        ASSERT_FALSE(items.isEmpty());
        EXPECT_EQ(items.takeFirst(), QString());
        items.sort();
        EXPECT_EQ(items, c.items) << qPrintable(c.user);
    }
}

TEST_F(CostEstimates, NumberTakenSinceTheLookUpCountsAsExisting)
{
    // Another workstation saves the number between the look-up and the insert.
    clsBCosth late = estimate(20240305001, u"P9"_s);
    // Gives 2, just as when the look-up finds the number, and the row saved first keeps its
    // product P1.
    EXPECT_EQ(qe::test::addWhileTaken(u"insert into T_BCosth (F_EstNo, F_ItemNo) "
                                      "values (20240305001, 'P1')"_s,
                                      [&] { return store.AddRecord(late); }),
              2);
    EXPECT_EQ(scalar(u"select F_ItemNo from T_BCosth"_s).toString(), u"P1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(CostEstimates, ErrorsShowTheErrorsTextAndGiveTheirCodes)
{
    // Not needed for the failures, but the last check wants an estimate on this date once the
    // table is back.
    add(estimate(20240305001));
    execute(u"rename table T_BCosth to T_BCosthAway"_s);
    clsBCosth e = estimate(20240305001);
    double highest = 7;
    QList<double> numbers;
    QStringList items;
    QList<clsBCosth> all{estimate(9)};
    const qint16 results[] = {
        store.GetBCostBySql(e, u"C1"_s, u"P1"_s),
        store.DeleteRecord(e),
        store.UpdateRecord(e),
        store.AddRecord(e),
        store.QueryMaxEstNo(march5, highest),
        store.QueryDate(march5),
        store.QueryByEstNo(e),
        store.QueryEstNoByItemNo(numbers, u"P1"_s, u"ann"_s),
        store.QueryItemNo(items, u"ann"_s),
        store.QueryAll(all),
    };
    execute(u"rename table T_BCosthAway to T_BCosth"_s);
    // Matched by position with the calls above. The three writes report an error as 0, because
    // their 2 already means a number taken or not on file; the reads report it as 2.
    const qint16 expected[] = {2, 0, 0, 0, 2, 2, 2, 2, 2, 2};
    for (size_t i = 0; i < std::size(results); ++i)
        EXPECT_EQ(results[i], expected[i]) << i;
    ASSERT_EQ(messages.messages().size(), std::size(results));
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
    }
    EXPECT_EQ(highest, 7);
    // The two placeholder lists are reset even when the query fails, while the highest number and
    // the QueryAll list stay as the caller left them.
    EXPECT_EQ(numbers, QList<double>{0});
    EXPECT_EQ(items, QStringList{QString()});
    EXPECT_EQ(all.size(), 1);
    // The next call on the same object runs normally.
    EXPECT_EQ(store.QueryDate(march5), 1);
}

class WageItems : public CostEstimates {};

TEST_F(WageItems, KeptPerTypeAndListedByTypeName)
{
    salesstore::clsDataBWageSort wages;
    // G1 here and H1 in the other type table share the name Frame, so a search by that name has to
    // look in both.
    execute(
        u"insert into T_EGoodsType (F_ID, F_GoodsType) values ('G1', 'Frame'), ('G2', 'Cap')"_s);
    execute(u"insert into T_EHalfGType (F_ID, F_HalfGtype) values ('H1', 'Frame')"_s);
    const auto item = [](const QString &type, const QString &name, double wage) {
        clsBWageSort w;
        w.ID = type;
        w.WageItem = name;
        w.Wage = wage;
        return w;
    };
    // Copied by value because the elements of a braced list are constant. The item cut is accepted
    // under G1 and again under H1, so the key is type and item together.
    for (clsBWageSort w :
         {item(u"G1"_s, u"cut"_s, 2), item(u"H1"_s, u"cut"_s, 3), item(u"G2"_s, u"bend"_s, 4)})
        EXPECT_EQ(wages.AddRecord(w), 1);
    // The wage differs from the stored one, which doesn't help: the type and item pair is already
    // on file.
    clsBWageSort twice = item(u"G1"_s, u"cut"_s, 9);
    EXPECT_EQ(wages.AddRecord(twice), 2);

    QList<clsBWageSort> listed{item(u"x"_s, u"before"_s, 0)};
    EXPECT_EQ(wages.QueryByGoodType(listed, u"Frame"_s), 1);
    ASSERT_EQ(listed.size(), 3);
    EXPECT_EQ(listed[0].WageItem, u"before"_s);
    QStringList got;
    // Starts at 1 to skip the entry the list held before the call, and the texts are sorted
    // because the order of the rows is not part of the test.
    for (qsizetype i = 1; i < listed.size(); ++i)
        got << listed[i].ID + u'/' + listed[i].WageItem + u'/' + QString::number(listed[i].Wage);
    got.sort();
    EXPECT_EQ(got, (QStringList{u"G1/cut/2"_s, u"H1/cut/3"_s}));
    QList<clsBWageSort> none;
    EXPECT_EQ(wages.QueryByGoodType(none, u"Nothing"_s), 0);
    EXPECT_TRUE(none.isEmpty());

    // Both G2 and cut are on file, but not as a pair, so nothing is deleted.
    clsBWageSort absent = item(u"G2"_s, u"cut"_s, 0);
    EXPECT_EQ(wages.DeleteRecord(absent), 2);
    // The stored wage is 3 and this record says 0, which shows that the wage plays no part in
    // finding the row.
    clsBWageSort present = item(u"H1"_s, u"cut"_s, 0);
    EXPECT_EQ(wages.DeleteRecord(present), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_BWageSort"_s).toInt(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(WageItems, NullColumnsReadAsZero)
{
    salesstore::clsDataBWageSort wages;
    execute(u"insert into T_EGoodsType (F_ID, F_GoodsType) values ('G1', 'Frame')"_s);
    execute(u"alter table T_BWageSort modify F_Wage double null"_s);
    // There is no column list, so the values depend on the table's order of type, item and wage.
    execute(u"insert into T_BWageSort values ('G1', 'cut', null)"_s);
    QList<clsBWageSort> listed;
    EXPECT_EQ(wages.QueryByGoodType(listed, u"Frame"_s), 1);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].Wage, 0);
}

TEST_F(WageItems, ErrorsShowTheErrorsTextAndGiveTheirCodes)
{
    salesstore::clsDataBWageSort wages;
    execute(u"rename table T_BWageSort to T_BWageSortAway"_s);
    clsBWageSort w;
    w.ID = u"G1"_s;
    w.WageItem = u"cut"_s;
    QList<clsBWageSort> listed;
    const qint16 results[] = {wages.DeleteRecord(w), wages.AddRecord(w),
                              wages.QueryByGoodType(listed, u"Frame"_s)};
    execute(u"rename table T_BWageSortAway to T_BWageSort"_s);
    const qint16 expected[] = {0, 0, 2};
    for (size_t i = 0; i < std::size(results); ++i)
        EXPECT_EQ(results[i], expected[i]) << i;
    ASSERT_EQ(messages.messages().size(), std::size(results));
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        EXPECT_TRUE(m.text.contains(u"doesn't exist"_s)) << m.text.toStdString();
    }
    // The same record that failed above is now stored, so the error neither left a row nor put the
    // store out of use.
    EXPECT_EQ(wages.AddRecord(w), 1);
}

} // namespace
