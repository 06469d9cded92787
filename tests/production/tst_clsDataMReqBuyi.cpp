#include "stores/production/clsDataMReqBuyi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsMReqBuyi;
using prodstore::clsDataMReqBuyi;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

constexpr double reqNo = 20240307001.0;

clsMReqBuyi line(const QString &itemNo, double qty, double reqNumber = reqNo)
{
    clsMReqBuyi l;
    l.ReqNo = reqNumber;
    l.ItemNo = itemNo;
    l.ReqQty = qty;
    l.Remark = u"SO-1"_s;
    l.DeliverDate = qe::OleDate::fromDate(QDate(2024, 4, 1));
    return l;
}

class RequisitionLines : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_MReqBuyi", "T_WStockQtyh"}); }

    // The item's stock totals as "safe,free,requisitioned"; empty when it has no row.
    static QString totals(const QString &itemNo)
    {
        return scalar(u"select concat_ws(',', F_SafeQty, F_NoPoStockQty, F_ReqQty) "
                      "from T_WStockQtyh where F_ItemNo = '%1'"_s.arg(itemNo))
            .toString();
    }
    static QString linesOnFile()
    {
        return scalar(u"select group_concat(concat(F_ItemNo, ':', F_ReqQty, ':', F_PurQtySum) "
                      "order by F_ReqNo, F_ItemNo) from T_MReqBuyi"_s)
            .toString();
    }

    clsDataMReqBuyi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(RequisitionLines, RequisitionedQuantityFollowsAddsAndDeletes)
{
    enum Action { Add, Delete, Update };
    struct Case {
        const char *what;
        const char *stockRow; // the item's T_WStockQtyh values before, nullptr none
        double storedLine;    // quantity of the item's line before, 0 none
        Action action;
        double qty;
        const char *totals; // afterwards
        const char *lines;  // afterwards
    } const cases[] = {
        {"add without a stock row makes one", nullptr, 0, Add, 6, "0,0,6", "I:6:0"},
        {"add raises the requisitioned quantity", "1,2,4", 0, Add, 6, "1,2,10", "I:6:0"},
        {"add of an existing line writes and raises nothing", "1,2,4", 3, Add, 6, "1,2,4", "I:3:0"},
        {"delete of 8 from 5 floors at 0", "1,2,5", 8, Delete, 8, "1,2,0", ""},
        {"delete of 5 from 8 leaves 3", "1,2,8", 5, Delete, 5, "1,2,3", ""},
        {"delete of 5 from 5 leaves 0", "1,2,5", 5, Delete, 5, "1,2,0", ""},
        {"delete without a stock row makes none", nullptr, 5, Delete, 5, "", ""},
        {"delete of a missing line gives nothing back", "1,2,8", 0, Delete, 5, "1,2,8", ""},
        {"delete takes off the quantity the window passes, not the stored one", "1,2,8", 5,
         Delete, 3, "1,2,5", ""},
        {"update leaves the requisitioned quantity", "1,2,5", 5, Update, 8, "1,2,5", "I:8:0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_MReqBuyi", "T_WStockQtyh"});
        if (c.stockRow)
            execute(
                u"insert into T_WStockQtyh values ('I', %1)"_s.arg(QLatin1StringView(c.stockRow)));
        if (c.storedLine > 0)
            execute(u"insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty) values (%1, 'I', %2)"_s
                        .arg(qint64(reqNo))
                        .arg(c.storedLine));
        clsMReqBuyi l = line(u"I"_s, c.qty);
        const qint16 result = c.action == Add      ? lines.AddRecord(l)
                              : c.action == Delete ? lines.DeleteRecord(l, reqNo)
                                                   : lines.UpdateRecord(l, u"I"_s);
        EXPECT_EQ(result, 1);
        EXPECT_EQ(totals(u"I"_s), QString::fromLatin1(c.totals));
        EXPECT_EQ(linesOnFile(), QString::fromLatin1(c.lines));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(RequisitionLines, FailedAddLeavesNeitherLineNorQuantity)
{
    // An item number too long for its stock row fails the raise after the line's insert.
    const QString item(49, u'x');
    clsMReqBuyi l = line(item, 6);
    execute(u"alter table T_WStockQtyh modify F_ItemNo varchar(40) not null"_s);
    const qint16 result = lines.AddRecord(l);
    execute(u"alter table T_WStockQtyh modify F_ItemNo varchar(100) not null"_s);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(linesOnFile(), QString());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, qe::db::valueTooLongText());
}

TEST_F(RequisitionLines, OpenLinesForPurchasing)
{
    QList<clsMReqBuyi> offered{line(u"kept"_s, 0)};
    EXPECT_EQ(lines.QueryForPur(offered), 0);
    execute(u"insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, F_PurQtySum) values "
            "(20240307001, 'A', 10, 10), (20240307001, 'B', 10, 12)"_s);
    EXPECT_EQ(lines.QueryForPur(offered), 1);
    EXPECT_EQ(offered.size(), 1);

    execute(u"insert into T_MReqBuyi (F_ReqNo, F_ItemNo, F_ReqQty, F_PurQtySum) values "
            "(20240307002, 'C', 10, 9.5)"_s);
    EXPECT_EQ(lines.QueryForPur(offered), 1);
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[1].ItemNo, u"C"_s);
    EXPECT_DOUBLE_EQ(offered[1].PurQtySum, 9.5);
    EXPECT_EQ(offered[1].Remark, QString());
    EXPECT_EQ(offered[1].DeliverDate, qe::OleDate());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(RequisitionLines, PurchasingBooksWhatItOrders)
{
    clsMReqBuyi missing = line(u"A"_s, 5);
    EXPECT_EQ(lines.UpdateForPur(missing), 2);
    EXPECT_EQ(linesOnFile(), QString());

    clsMReqBuyi a = line(u"A"_s, 5);
    ASSERT_EQ(lines.AddRecord(a), 1);
    clsMReqBuyi read = line(u"A"_s, 0);
    read.Remark = u"x"_s;
    EXPECT_EQ(lines.QueryByID(read), 1);
    EXPECT_DOUBLE_EQ(read.ReqQty, 5);
    EXPECT_EQ(read.Remark, u"SO-1"_s);
    read.PurQtySum += 3;
    EXPECT_EQ(lines.UpdateForPur(read), 1);
    EXPECT_EQ(lines.UpdateForPur(read), 1);
    EXPECT_EQ(linesOnFile(), u"A:5:3"_s);
    EXPECT_EQ(totals(u"A"_s), u"0,0,5"_s);

    // A later edit by the requisition window keeps what purchasing booked.
    clsMReqBuyi edited = line(u"B"_s, 7);
    EXPECT_EQ(lines.UpdateRecord(edited, u"Z"_s), 0);
    EXPECT_EQ(lines.UpdateRecord(edited, u"A"_s), 1);
    EXPECT_EQ(linesOnFile(), u"B:7:3"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    edited.Remark = QString(200, u'x');
    EXPECT_EQ(lines.UpdateForPur(edited), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, qe::db::valueTooLongText());
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
}

TEST_F(RequisitionLines, LinesOfARequisitionInItemOrder)
{
    QList<clsMReqBuyi> list{line(u"kept"_s, 0)};
    EXPECT_EQ(lines.QueryMReqBuyi(reqNo, list), 0);
    EXPECT_EQ(list.size(), 1);
    for (const char *item : {"C", "A", "B"}) {
        clsMReqBuyi l = line(QString::fromLatin1(item), 1);
        ASSERT_EQ(lines.AddRecord(l), 1);
    }
    clsMReqBuyi other = line(u"A"_s, 1, reqNo + 1);
    ASSERT_EQ(lines.AddRecord(other), 1);
    execute(u"update T_MReqBuyi set F_Remark = '' where F_ItemNo = 'B'"_s);

    EXPECT_EQ(lines.QueryMReqBuyi(reqNo, list), 1);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].ItemNo, u"A"_s);
    EXPECT_EQ(list[2].ItemNo, u"B"_s);
    EXPECT_EQ(list[2].Remark, QString());
    EXPECT_EQ(list[3].ItemNo, u"C"_s);
    EXPECT_EQ(list[3].DeliverDate, qe::OleDate::fromDate(QDate(2024, 4, 1)));

    clsMReqBuyi b = line(u"B"_s, 0);
    EXPECT_EQ(lines.QueryByID(b), 1);
    EXPECT_EQ(b.Remark, QString());
    clsMReqBuyi none = line(u"Q"_s, 0);
    EXPECT_EQ(lines.QueryByID(none), 0);
    EXPECT_EQ(none.Remark, u"SO-1"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(RequisitionLines, ReadErrorsShowTheCriticalIcon)
{
    execute(u"rename table T_MReqBuyi to moved_away"_s);
    QList<clsMReqBuyi> list;
    clsMReqBuyi l = line(u"A"_s, 1);
    const qint16 results[] = {lines.QueryForPur(list), lines.QueryMReqBuyi(reqNo, list),
                              lines.QueryByID(l), lines.DeleteRecord(l, reqNo)};
    execute(u"rename table moved_away to T_MReqBuyi"_s);
    for (qint16 r : results)
        EXPECT_EQ(r, 2);
    const auto &shown = messages.messages();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(shown[1].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(shown[2].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(shown[3].icon, qe::ui::Icon::Information);
}

} // namespace
