/*
 * Tests the planning stores for material requirement batches, where a T_PMrph header stands for
 * the product and T_PMrpi lines for its materials. One seeded batch has a line for each status
 * that matters, and the tests check which lines count as open, closed or still to buy, and which
 * columns each write leaves alone. Most calls go through the line store, which also reads and
 * updates headers; the header store is used for the header save. The last test covers error codes,
 * which differ from call to call, so a code has to be read together with the call that gave it.
 */
#include "stores/planning/clsDataPMrph.h"
#include "stores/planning/clsDataPMrpi.h"
#include "tests/support/ErrorCases.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsEItem;
using core::clsPMrph;
using core::clsPMrpi;
using planstore::clsDataPMrph;
using planstore::clsDataPMrpi;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// Ten digits, and also the beginning of the eleven-digit 20240100011; the search by contained
// digits depends on that.
constexpr qint64 batchNo = 2024010001;

clsPMrpi line(double prodNo, const QString &item)
{
    clsPMrpi e;
    e.ProdNo = prodNo;
    e.ItemNo = item;
    return e;
}

clsPMrph header(double prodNo, const QString &item = {})
{
    clsPMrph e;
    e.ProdNo = prodNo;
    e.ItemNo = item;
    return e;
}

// Each line of the batch as "item/request/status", status "-" when empty.
QString linesOf(qint64 batch)
{
    // concat_ws leaves out nulls, so without the ifnull a line with no status would read M2/0 and
    // not M2/0/-. The order by gives the text a fixed sequence to compare with.
    return scalar(
               u"select group_concat(concat_ws('/', F_ItemNo, F_RequestQty, "
               "ifnull(F_Status, '-')) order by F_ItemNo) from T_PMrpi where F_ProdNo = %1"_s.arg(
                   batch))
        .toString();
}

class MrpLines : public ::testing::Test {
protected:
    // The batch's header (product P, 0 to buy) and lines M1 (open, 5 to buy), M2 (no status,
    // 0 to buy), M3 (closed), M4 (cancelled); a second batch ...11 whose number contains the
    // first's and is closed at its header.
    void SetUp() override
    {
        qe::test::clearTables({"T_PMrph", "T_PMrpi", "T_EItem", "T_EBom", "T_EBOMCheck"});
        execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo, F_PlanPurQty, F_NeedQty, F_Status) "
                "values (%1, 'P', 0, 9, 1), (20240100011, 'P', 4, 4, 2)"_s.arg(batchNo));
        execute(u"insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, F_Waste, F_SafeQty, "
                "F_RequestQty, F_LeadTime, F_Status) values (%1, 'M1', 2, 0.1, 3, 5, 7, 1), "
                "(%1, 'M2', 1, 0, 0, 0, 1, null), (%1, 'M3', 1, 0, 0, 6, 1, 2), "
                "(%1, 'M4', 1, 0, 0, 0, 1, 3)"_s.arg(batchNo));
        // M3 gets no item row on purpose, so that a quantity can be found without a name to go
        // with it.
        execute(u"insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc, F_Unit) values "
                "('M1', '原料', '钢板', '2mm', 'KG'), ('P', '成品', '机箱', '', 'PCS')"_s);
    }

    clsDataPMrph headers;
    clsDataPMrpi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(MrpLines, StatusesOfTheSpecialMaterialWindow)
{
    // The closed M3 and the cancelled M4 are returned; M1 and the line without a status are not.
    // The batch number is not filled in, so ProdNo stays 0.
    QList<clsPMrpi> handled;
    ASSERT_EQ(lines.QueryPMrpiStatus(handled, batchNo), 1);
    ASSERT_EQ(handled.size(), 2);
    EXPECT_EQ(handled[0].ItemNo + u'/' + QString::number(handled[0].Status), u"M3/2"_s);
    EXPECT_EQ(handled[1].RequestQty, 0);
    EXPECT_EQ(handled[1].ProdNo, 0);

    clsPMrpi m1 = line(batchNo, u"M1"_s);
    m1.Status = 3;
    m1.RequestQty = 99; // only the status is written
    // This call answers 0 both for a line it wrote and for M9, which does not exist, so the table
    // has to show the effect: M1 turns to status 3 and keeps its 5 instead of taking 99.
    EXPECT_EQ(lines.UpdatePMrpiStatus(m1), 0);
    clsPMrpi ghost = line(batchNo, u"M9"_s);
    EXPECT_EQ(lines.UpdatePMrpiStatus(ghost), 0);
    EXPECT_EQ(linesOf(batchNo), u"M1/5/3,M2/0/-,M3/6/2,M4/0/3"_s);

    clsPMrph h = header(batchNo);
    h.Status = 3;
    // For headers the code does tell the two apart: 1 when the header was updated, 0 when there is
    // none.
    EXPECT_EQ(lines.UpdatePMrphStatus(h), 1);
    EXPECT_EQ(scalar(u"select F_Status from T_PMrph where F_ProdNo = %1"_s.arg(batchNo)).toInt(),
              3);
    h.ProdNo = 2024019999;
    EXPECT_EQ(lines.UpdatePMrphStatus(h), 0);
    EXPECT_TRUE(messages.texts().isEmpty());

    // Every batch once, highest first, and only the 1000 highest.
    QList<clsPMrph> batches(1);
    ASSERT_EQ(lines.QueryAllNullRecord(batches), 1);
    ASSERT_EQ(batches.size(), 3);
    EXPECT_EQ((QList<double>{batches[1].ProdNo, batches[2].ProdNo}),
              (QList<double>{20240100011, batchNo}));
    // The sequence table adds 1001 headers without lines, making 1003 batches. The first is still
    // 20240100011, then 999 follow from 2030001001 down to 2030000003; the three lowest fall
    // outside the limit.
    execute(u"insert into T_PMrph (F_ProdNo, F_Status) select 2030000000 + seq, 2 "
            "from seq_1_to_1001"_s);
    QList<clsPMrph> many;
    ASSERT_EQ(lines.QueryAllNullRecord(many), 1);
    ASSERT_EQ(many.size(), 1000);
    EXPECT_EQ(many.first().ProdNo, 20240100011);
    EXPECT_EQ(many.last().ProdNo, 2030000003);
    // A header without lines was enough to be listed above, and the query reads the line table
    // too, so both statuses are reset before expecting 0.
    execute(u"update T_PMrph set F_Status = 1"_s);
    execute(u"update T_PMrpi set F_Status = null"_s);
    EXPECT_EQ(lines.QueryAllNullRecord(batches), 0);
    EXPECT_EQ(batches.size(), 3);
}

TEST_F(MrpLines, PurchasingReadsAndRewritesOneLine)
{
    // Starts with the key only, so each value compared below must have come from the database.
    clsPMrpi e = line(batchNo, u"M1"_s);
    ASSERT_EQ(lines.QueryByID(e), 1);
    EXPECT_EQ((QList<double>{e.Dosage, e.Waste, e.SafeQty, e.RequestQty, double(e.LeadTime),
                             double(e.Status)}),
              (QList<double>{2, 0.1, 3, 5, 7, 1}));
    e.RequestQty = 0;
    e.Status = 2;
    EXPECT_EQ(lines.UpdateRecord(e), 1);
    EXPECT_EQ(linesOf(batchNo), u"M1/0/2,M2/0/-,M3/6/2,M4/0/3"_s);

    // A read of a missing line answers 0 and keeps the caller's 8. The update answers 2 for the
    // same line, and the count of 4 shows that it does not insert one.
    clsPMrpi missing = line(batchNo, u"M9"_s);
    missing.Dosage = 8;
    EXPECT_EQ(lines.QueryByID(missing), 0);
    EXPECT_EQ(missing.Dosage, 8);
    EXPECT_EQ(lines.UpdateRecord(missing), 2);
    EXPECT_EQ(scalar(u"select count(*) from T_PMrpi"_s).toInt(), 4);

    // With every line closed or at 0, no line of the batch is open any more.
    QList<clsPMrpi> open;
    ASSERT_EQ(lines.getProdNoItemNoByPMrpi(open, batchNo).toInt(), 1); // M2 has no status: open
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open[0].ItemNo, u"M2"_s);
    // M2 was the last open line; cancelling it leaves nothing to return and the answer becomes 0.
    execute(u"update T_PMrpi set F_Status = 3 where F_ItemNo = 'M2'"_s);
    EXPECT_EQ(lines.getProdNoItemNoByPMrpi(open, batchNo).toInt(), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MrpLines, WhatIsStillToBuyOfABatch)
{
    struct Case {
        const char *item;
        qint16 result;
        double plan;
        const char *name;
    };
    // P's header has nothing to buy; M1's line has 5; M3's 6 with no item master row; M2 none.
    const Case cases[] = {{"M1", 1, 5, "钢板"}, {"M3", 1, 6, "-"}, {"M2", 0, -1, "-"}};
    // The -1 and the dash are markers that survive when nothing is written. M1 gives 5 and its
    // name; M3 gives 6 but keeps the dash, so a missing item row does not stop the result; M2 has
    // nothing to buy and leaves both markers.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item);
        clsEItem item;
        item.ItemName = u"-"_s;
        clsPMrph h = header(batchNo, QString::fromUtf8(c.item));
        h.PlanPurQty = -1;
        EXPECT_EQ(lines.GetRecordByCondition(item, h), c.result);
        EXPECT_EQ(h.PlanPurQty, c.plan);
        EXPECT_EQ(item.ItemName, QString::fromUtf8(c.name));
        // The item number is not copied into the item record, even when the name is.
        EXPECT_TRUE(item.ItemNo.isEmpty());
    }
    // With 2 to buy on the header, the product itself is found, and the quantity now comes from
    // the header and not from a line.
    execute(u"update T_PMrph set F_PlanPurQty = 2 where F_ProdNo = %1"_s.arg(batchNo));
    clsEItem item;
    clsPMrph h = header(batchNo, u"P"_s);
    ASSERT_EQ(lines.GetRecordByCondition(item, h), 1);
    EXPECT_EQ(h.PlanPurQty, 2);
    EXPECT_EQ(item.F_Type + item.Unit, u"成品PCS"_s);

    QList<clsPMrpi> items;
    // The header's product replaces the item passed in. M3 is listed although it is closed, so
    // this call goes by quantity and not by status.
    clsPMrph byBatch = header(batchNo, u"keep"_s);
    ASSERT_EQ(lines.GetItemNoByProdNo(items, byBatch), 1);
    EXPECT_EQ(byBatch.ItemNo, u"P"_s);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].ItemNo + items[1].ItemNo, u"M1M3"_s);
    execute(u"update T_PMrph set F_PlanPurQty = 0"_s);
    execute(u"update T_PMrpi set F_RequestQty = 0"_s);
    // With every quantity at 0 the answer is 0, and the item passed in is no longer replaced.
    byBatch.ItemNo = u"keep"_s;
    EXPECT_EQ(lines.GetItemNoByProdNo(items, byBatch), 0);
    EXPECT_EQ(byBatch.ItemNo, u"keep"_s);

    clsEItem m1;
    m1.ItemNo = u"M1"_s;
    ASSERT_EQ(lines.QueryEItemNo(m1), 1);
    EXPECT_EQ(m1.ItemName + m1.ItemDesc + m1.Unit, u"钢板2mmKG"_s);
    // The seeded type 原料 is not read by this call, unlike in the look-up by header above.
    EXPECT_TRUE(m1.F_Type.isEmpty());
    clsEItem none;
    none.ItemNo = u"ZZ"_s;
    none.Unit = u"keep"_s;
    EXPECT_EQ(lines.QueryEItemNo(none), 0);
    EXPECT_EQ(none.Unit, u"keep"_s);
}

TEST_F(MrpLines, ListsOfTheBatchAndOfOpenHeaders)
{
    QList<clsPMrpi> all;
    // This call takes the batch number as text and returns the lines of every status.
    ASSERT_EQ(lines.QueryItemNoRecord(all, QString::number(batchNo)), 1);
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0].ProdNo, batchNo);
    EXPECT_EQ(all[0].LeadTime, 7);
    EXPECT_EQ(all[2].Status, 0); // M3's status is not read
    EXPECT_EQ(lines.QueryItemNoRecord(all, u"2024019999"_s), 0);

    // Open headers whose number contains the digits: the month's, or a longer number.
    execute(u"insert into T_PMrph (F_ProdNo, F_ItemNo, F_Status) values "
            "(2024010002, 'Q', null), (2024010003, 'R', 3), (20240100012, 'S', 1)"_s);
    struct Case {
        double batch;
        const char *items;
    };
    // 202401 is contained in all five header numbers, but R is closed and so is 20240100011, which
    // leaves P, Q and S; Q's missing status counts as open. The full batch number is also
    // contained in 20240100012, hence P and S. No number contains 202402, so the answer is 0.
    for (const Case &c : {Case{202401, "P,Q,S"}, Case{batchNo, "P,S"}, Case{202402, ""}}) {
        QList<clsPMrph> found;
        EXPECT_EQ(lines.getProdNoItemNo(found, c.batch).toInt(), *c.items ? 1 : 0);
        QStringList items;
        for (const clsPMrph &h : found)
            items << h.ItemNo;
        EXPECT_EQ(items.join(u','), QString::fromUtf8(c.items));
    }
}

TEST_F(MrpLines, TheMrpWindowsSaveUpsertsLinesAndRewritesTheHeader)
{
    // M1 exists and is rewritten, while its stored status 1 stays despite the 3 in the record. M5
    // is new and is inserted without a status, which makes it an open line.
    clsPMrpi m1 = line(batchNo, u"M1"_s);
    m1.Dosage = 4;
    m1.RequestQty = 12;
    m1.LeadTime = 9;
    m1.Status = 3; // the upsert never writes a status
    EXPECT_EQ(lines.AddRecord(m1), 1);
    clsPMrpi m5 = line(batchNo, u"M5"_s);
    m5.RequestQty = 1;
    EXPECT_EQ(lines.AddRecord(m5), 1);
    EXPECT_EQ(linesOf(batchNo), u"M1/12/1,M2/0/-,M3/6/2,M4/0/3,M5/1/-"_s);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_Dosage, F_LeadTime) from T_PMrpi "
                     "where F_ItemNo = 'M1'"_s)
                  .toString(),
              u"4/9"_s);

    // The header save updates quantities only: the stored item P and status 1 remain, although the
    // record says other and 3.
    clsPMrph h = header(batchNo, u"other"_s);
    h.OrderQty = 20;
    h.SafeQty = 2;
    h.NeedQty = 18;
    h.PlanPurQty = 6;
    h.Status = 3;
    EXPECT_EQ(headers.AddRecord(h), 1);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_ItemNo, F_OrderQty, F_SafeQty, F_NeedQty, "
                     "F_PlanPurQty, F_Status) from T_PMrph where F_ProdNo = %1"_s.arg(batchNo))
                  .toString(),
              u"P/20/2/18/6/1"_s);
    // Unlike the line save, this one does not insert: an unknown batch answers 0.
    h.ProdNo = 2024019999;
    EXPECT_EQ(headers.AddRecord(h), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(MrpLines, BillOfMaterialsSourceByMode)
{
    // P has an approval with a name, E one with an empty name and U none at all, so that just P
    // passes in mode 1.
    execute(u"insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, F_Waste, F_LeadDay) values "
            "('P', 'M1', 2, 0.5, 3), ('U', 'M1', 1, 0, 1), ('E', 'M1', 1, 0, 1)"_s);
    execute(u"insert into T_EBOMCheck (F_GoodsNo, F_Approve) values ('P', 'eng'), ('E', '')"_s);
    struct Case {
        const char *goods, *mode;
        qint16 result;
        const char *rows; // "goods/part/remark/dosage" per row
    };
    // In mode 1 the first argument is a product and the rows come from its bill of materials, if
    // approved. In mode 2 it is a batch number and the lines are returned in the same record type:
    // M1 reads 3/M1/5/2, so GoodsNo carries the safety quantity 3 and Remark the requested 5. Mode
    // 3 answers 1 but adds no rows.
    const Case cases[] = {
        {"P", "1", 1, "P/M1//2"},
        {"U", "1", 0, ""}, // no approval row
        {"E", "1", 0, ""}, // an empty approval
        {"2024010001", "2", 1, "3/M1/5/2,0/M2/0/1,0/M3/6/1,0/M4/0/1"},
        {"2024019999", "2", 0, ""},
        {"P", "3", 1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.goods) + " mode " + c.mode);
        // Begins with one blank element that the call must keep; mid(1) below skips it.
        QList<core::clsEBom> bom(1);
        EXPECT_EQ(lines.QueryItemNo(bom, QString::fromUtf8(c.goods), QString::fromUtf8(c.mode)),
                  c.result);
        QStringList rows;
        for (const core::clsEBom &b : bom.mid(1))
            rows << u"%1/%2/%3/%4"_s.arg(b.GoodsNo, b.PartNo, b.Remark).arg(b.Dosage);
        EXPECT_EQ(rows.join(u','), QString::fromUtf8(c.rows));
    }
}

TEST_F(MrpLines, ErrorsAnswerEachOperationsCode)
{
    // Two of the calls already return a QVariant, so the qint16 answers are wrapped to let all
    // cases compare in the same way.
    const auto code = [](qint16 c) { return QVariant::fromValue(c); };
    const QString app = u"Quennick软件"_s;
    const auto info = qe::ui::Icon::Information;
    clsPMrpi l = line(batchNo, u"M1"_s);
    clsPMrpi longL = line(batchNo, u"M1"_s);
    QList<clsPMrpi> ls;
    QList<clsPMrph> hs;
    clsPMrph h = header(batchNo, u"M1"_s);
    clsEItem item;
    // Each case names a table, a call that uses it and the answer expected on an error. Most give
    // 2, but the status list, the header status and the handled batches give 0. For the last two,
    // 0 also means that nothing was found, so the message is what marks the error.
    const std::vector<qe::test::ErrorCase> cases = {
        {"statuses", "T_PMrpi", [&] { return code(lines.QueryPMrpiStatus(ls, batchNo)); }, code(0),
         app, info},
        {"line status", "T_PMrpi", [&] { return code(lines.UpdatePMrpiStatus(l)); }, code(2), app,
         info},
        {"header status", "T_PMrph", [&] { return code(lines.UpdatePMrphStatus(h)); }, code(0), app,
         info},
        {"by id", "T_PMrpi", [&] { return code(lines.QueryByID(l)); }, code(2), app, info},
        {"to buy", "T_PMrph", [&] { return code(lines.GetRecordByCondition(item, h)); }, code(2),
         app, info},
        {"item", "T_EItem", [&] { return code(lines.QueryEItemNo(item)); }, code(2), app, info},
        {"batch lines", "T_PMrpi", [&] { return code(lines.QueryItemNoRecord(ls, u"1"_s)); },
         code(2), app, info},
        {"open headers", "T_PMrph", [&] { return lines.getProdNoItemNo(hs, 1); }, code(2),
         app, info},
        {"open lines", "T_PMrpi", [&] { return lines.getProdNoItemNoByPMrpi(ls, 1); },
         code(2), app, info},
        {"handled", "T_PMrpi", [&] { return code(lines.QueryAllNullRecord(hs)); }, code(0), app,
         info},
    };
    qe::test::expectErrorCases(messages, cases);

    // A failure after the header's item was taken answers what was reached.
    execute(u"update T_PMrph set F_PlanPurQty = 1"_s);
    // Only the line table is taken away, so the header can still be read. Its product P replaces
    // M1 in the record and the answer stays 1. The check is an EXPECT, so the rename back runs
    // even if it fails.
    execute(u"rename table T_PMrpi to w_away"_s);
    QList<clsPMrpi> items;
    EXPECT_EQ(lines.GetItemNoByProdNo(items, h), 1);
    execute(u"rename table w_away to T_PMrpi"_s);
    EXPECT_EQ(h.ItemNo, u"P"_s);

    // A value too long for its column rewrites nothing.
    longL.ItemNo = u"M1"_s;
    // Drops what the calls above recorded, as the final check compares the complete list of
    // messages.
    messages.clear();
    ASSERT_EQ(lines.QueryByID(longL), 1);
    longL.LeadTime = 7;
    // A tinyint ends at 127, so the stored lead times 7 and 1 still fit but 1000 does not. The
    // column is widened again right after the update, before the remaining checks.
    execute(u"alter table T_PMrpi modify F_LeadTime tinyint not null default 0"_s);
    longL.LeadTime = 1000;
    // For this call 0 means an error, while 2 means there is no such line.
    EXPECT_EQ(lines.UpdateRecord(longL), 0);
    execute(u"alter table T_PMrpi modify F_LeadTime smallint not null default 0"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(linesOf(batchNo), u"M1/5/1,M2/0/-,M3/6/2,M4/0/3"_s);
}

} // namespace
