#include "stores/warehouse/clsDataWItemChkOuth.h"
#include "stores/warehouse/clsDataWItemChkOuti.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWItemChkOuth;
using core::clsWItemChkOuti;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWItemChkOuth;
using stockstore::clsDataWItemChkOuti;
using namespace Qt::StringLiterals;

namespace {

clsWItemChkOuti line(const QString &no, qint16 type, double qty, const QString &place)
{
    clsWItemChkOuti l;
    l.ItemONo = 20240305001.0;
    l.No = no;
    l.OrderOutNo = 500;
    l.ProdNo = 7001;
    l.ItemNo = u"A1"_s;
    l.OutQty = qty;
    l.PlaceID = place;
    l.BackType = type;
    return l;
}

// The stock of item A1 at the place; -999 when the place has no row.
double stockAt(const QString &place)
{
    const QVariant v = scalar(
        u"select coalesce(max(F_StockQty), -999) from T_WStockQtyi where F_PlaceID = '%1'"_s.arg(
            place));
    return v.toDouble();
}

class ProductReturns : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables(
            {"T_WItemChkOuth", "t_witemchkouti", "T_WStockQtyi", "T_MMakePlanh", "T_BOutMakei"});
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                "values ('A1', 'P5', 5), ('A1', 'N2', -2)"_s);
    }

    clsDataWItemChkOuth headers;
    clsDataWItemChkOuti lines;
    qe::test::MessageRecorder messages;
};

TEST_F(ProductReturns, AddTakesStockOnlyAfterStockIn)
{
    const struct {
        clsWItemChkOuti line;
        QString place;
        double stockAfter;
    } cases[] = {
        {line(u"1"_s, 2, 8, u"P5"_s), u"P5"_s, -3},   // below zero is allowed
        {line(u"2"_s, 2, 8, u"NEW"_s), u"NEW"_s, -8}, // a place never stocked
        {line(u"3"_s, 2, 8, u"N2"_s), u"N2"_s, -2},   // a place below zero stays
        {line(u"4"_s, 1, 8, u"P9"_s), u"P9"_s, -999}, // before stock-in: no stock
    };
    for (auto c : cases) {
        EXPECT_EQ(lines.AddRecord(c.line), 1);
        EXPECT_EQ(stockAt(c.place), c.stockAfter) << c.line.No.toStdString();
    }
    clsWItemChkOuti again = line(u"1"_s, 2, 8, u"P5"_s);
    EXPECT_EQ(lines.AddRecord(again), 0);
    EXPECT_EQ(stockAt(u"P5"_s), -3);
    EXPECT_EQ(scalar(u"select count(*) from t_witemchkouti"_s).toInt(), 4);
}

TEST_F(ProductReturns, ChangeAndDeleteMoveStockBack)
{
    clsWItemChkOuti l = line(u"1"_s, 2, 5, u"P5"_s);
    ASSERT_EQ(lines.AddRecord(l), 1);
    clsWItemChkOuti edited = line(u"1"_s, 2, 3, u"P5"_s);
    EXPECT_EQ(lines.UpdateRecord(edited, 20240305001.0, 1), 1);
    EXPECT_EQ(stockAt(u"P5"_s), 2);
    EXPECT_EQ(lines.DeleteRecord(edited, 20240305001.0), 1);
    EXPECT_EQ(stockAt(u"P5"_s), 5);
    // A line no longer there moves nothing.
    EXPECT_EQ(lines.DeleteRecord(edited, 20240305001.0), 1);
    EXPECT_EQ(stockAt(u"P5"_s), 5);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductReturns, ReturnableQuantityOfTheSourceOrder)
{
    execute(u"insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_OrdQty, F_ProdQty) "
            "values (500, 7001, 100, 120)"_s);
    clsWItemChkOuti l = line(u"1"_s, 1, 30, u"P5"_s);
    ASSERT_EQ(lines.AddRecord(l), 1);
    const struct {
        QString type;
        double left;
    } cases[] = {{u"自制加工"_s, 90}, {u"外发加工"_s, -30}};
    for (const auto &c : cases) {
        clsWItemChkOuti ask = line(u"9"_s, 1, 0, QString());
        EXPECT_EQ(lines.ChkTotalCount(ask, c.type), 1);
        EXPECT_EQ(ask.OutQty, c.left);
    }
    clsWItemChkOuti renumber = l;
    renumber.No = u"7"_s;
    EXPECT_EQ(lines.UpdateF_No(renumber, l.No), 0);
}

TEST_F(ProductReturns, HeaderStoreCodes)
{
    QList<clsWItemChkOuth> months;
    EXPECT_FALSE(headers.QueryLasted12month(months).isValid());
    clsWItemChkOuth h;
    h.ItemONo = 20240305001.0;
    h.Source = 2;
    h.ProviderNo = u"S1"_s;
    EXPECT_EQ(headers.AddRecord(h, u"t_WItemChkOuth"_s, 0), 1);
    EXPECT_EQ(headers.AddRecord(h, u"t_WItemChkOuth"_s, 0), 2);
    EXPECT_EQ(headers.QueryLasted12month(months), QVariant(qint16(1)));
    ASSERT_EQ(months.size(), 1);
    EXPECT_EQ(months[0].ItemONo, 202403);
    QList<clsWItemChkOuth> notes;
    EXPECT_EQ(headers.QueryMonthItem(notes, 202403, 1), 0);
    EXPECT_EQ(headers.QueryMonthItem(notes, 202403, 2), 1);
    clsWItemChkOuth other;
    other.ItemONo = 1;
    EXPECT_EQ(headers.UpdateRecord(other), 0);
    EXPECT_EQ(headers.DeleteRecord(other, u"t_WItemChkOuth"_s), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(ProductReturns, RefusedChangeKeepsTheStoredLineAndItsStock)
{
    clsWItemChkOuti first = line(u"1"_s, 2, 5, u"P5"_s);
    clsWItemChkOuti second = line(u"2"_s, 1, 4, u"P5"_s);
    ASSERT_EQ(lines.AddRecord(first), 1);
    ASSERT_EQ(lines.AddRecord(second), 1);
    // Line 1 edited onto the number of line 2, which is taken.
    clsWItemChkOuti edited = line(u"2"_s, 2, 3, u"NEW"_s);
    EXPECT_EQ(lines.UpdateRecord(edited, 20240305001.0, 1), 1);
    EXPECT_EQ(messages.texts(), QStringList{u"数据层出错,修改的记录在保存时出错"_s});
    EXPECT_EQ(scalar(u"select group_concat(F_No, ':', F_OutQty order by F_No) "
                     "from t_witemchkouti"_s)
                  .toString(),
              u"1:5,2:4"_s);
    EXPECT_EQ(stockAt(u"P5"_s), 0);
    EXPECT_EQ(stockAt(u"NEW"_s), -999);
}

TEST_F(ProductReturns, LinesOfABatchAreThoseReturnedAfterStockIn)
{
    clsWItemChkOuti before = line(u"1"_s, 1, 5, u"P5"_s);
    clsWItemChkOuti after = line(u"2"_s, 2, 4, u"P5"_s);
    ASSERT_EQ(lines.AddRecord(before), 1);
    ASSERT_EQ(lines.AddRecord(after), 1);
    QList<clsWItemChkOuti> found;
    double batch = 7001;
    EXPECT_EQ(lines.QueryByProdNo(found, batch), 1);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].No, u"2"_s);
    EXPECT_EQ(found[0].OutQty, 4);
    double otherBatch = 7002;
    EXPECT_EQ(lines.QueryByProdNo(found, otherBatch), 0);
    EXPECT_EQ(found.size(), 1);

    clsWItemChkOuti stored;
    stored.ItemONo = 20240305001.0;
    stored.No = u"1"_s;
    EXPECT_EQ(lines.GetBackQty(stored), 1);
    EXPECT_EQ(stored.OutQty, 5);
    stored.No = u"9"_s;
    EXPECT_EQ(lines.GetBackQty(stored), 0);
    QList<clsWItemChkOuti> ofNote;
    EXPECT_EQ(lines.QueryWItemChkOuti(20240305001.0, ofNote), 1);
    EXPECT_EQ(ofNote.size(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
