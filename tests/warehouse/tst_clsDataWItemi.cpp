/*
 * Runs the store for inspection note lines against a test database: rows go in through the store
 * or raw SQL, an operation is called, and the table is read back with scalar(). line() builds a
 * line, add() stores it and linesOf() prints a note's lines as text such as "1:I-1 3:I-3". Several
 * operations answer the same on success and on failure, so the recorded messages are checked as
 * well. LocateQuery extends the first fixture with note headers for the search across notes.
 */
#include "stores/warehouse/clsDataWItemi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsWItemi;
using qe::test::execute;
using qe::test::scalar;
using stockstore::clsDataWItemi;
using stockstore::WItemiLocateFilter;
using namespace Qt::StringLiterals;

namespace {

// The eleven digits stay exact in a double, which holds whole numbers up to 2^53. Casts to qint64
// put them into SQL as plain digits, where arg() would write a double in exponent form.
constexpr double noteNo = 20240105001;

clsWItemi line(const QString &no, double note = noteNo)
{
    clsWItemi l;
    l.WaitTestNo = note;
    l.No = no;
    l.ProdNo = 2024010001;
    l.PurNo = 20240101003;
    l.ItemNo = u"I-"_s + no;
    l.F_Type = u"A"_s;
    l.WaitQty = 10;
    l.SendQtySum = 4;
    l.AllowQtySum = 3;
    l.BadQtySum = 1;
    l.Remark = u"r"_s;
    l.TestMode = u"全检"_s;
    return l;
}

// The note's line numbers and items as stored, in numeric line order.
QString linesOf(double note = noteNo)
{
    // A number that is no number casts to 0 and sorts first. A line with a null item drops out of
    // the text, because concat() then gives null and group_concat() skips it; a note without lines
    // gives an empty string.
    return scalar(u"select group_concat(concat(F_No, ':', F_ItemNo) order by "
                  "cast(F_No as signed) separator ' ') from T_WItemi where F_WaitTestNo = %1"_s.arg(
                      qint64(note)))
        .toString();
}

class PendingInspectionLines : public ::testing::Test {
protected:
    // Runs once per suite, so again for LocateQuery, where the same column change is simply
    // repeated.
    static void SetUpTestSuite()
    {
        // Lines carried over from older data may lack an item.
        execute(u"alter table T_WItemi modify F_ItemNo varchar(100) null"_s);
    }
    void SetUp() override { qe::test::clearTables({"T_WItemi", "T_WItemh"}); }

    void add(const clsWItemi &l)
    {
        clsWItemi copy = l;
        ASSERT_EQ(store.AddWItemiWItems(copy), QVariant(qint16(1)));
    }

    clsDataWItemi store;
    qe::test::MessageRecorder messages;
};

// A duplicate is an answer of 0 without a message, while an add that fails on the server gives an
// invalid variant and a message box.
TEST_F(PendingInspectionLines, AddOfAnExistingKeyAnswersZeroAndKeepsTheLine)
{
    add(line(u"1"_s));
    clsWItemi again = line(u"1"_s);
    again.ItemNo = u"X"_s;
    again.WaitQty = 99;
    EXPECT_EQ(store.AddWItemiWItems(again), QVariant(0));
    EXPECT_EQ(linesOf(), u"1:I-1"_s);
    EXPECT_EQ(scalar(u"select F_WaitQty from T_WItemi"_s).toDouble(), 10.0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Lines go in as 10, 2, 1, since text order would read 1, 10, 2 and only numeric order gives 1, 2,
// 3, 10.
TEST_F(PendingInspectionLines, QueryAllReadsEveryColumnInLineOrder)
{
    for (const QString &no : {u"10"_s, u"2"_s, u"1"_s})
        add(line(no));
    add(line(u"1"_s, noteNo + 1));
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No) values (%1, '3')"_s.arg(qint64(noteNo)));
    execute(u"update T_WItemi set F_ItemNo = null where F_No = '3'"_s);

    QList<clsWItemi> list{clsWItemi()};
    double note = noteNo;
    // The answer is an invalid variant here and also when the query fails, so the list and the
    // messages carry the outcome.
    EXPECT_FALSE(store.QueryAll(list, note).isValid());
    ASSERT_EQ(list.size(), 5);
    QStringList order;
    for (qsizetype i = 1; i < list.size(); ++i)
        order << list[i].No;
    EXPECT_EQ(order, (QStringList{u"1"_s, u"2"_s, u"3"_s, u"10"_s}));
    EXPECT_EQ(list[3].ItemNo, u"0"_s);

    const clsWItemi &first = list[1];
    const clsWItemi expected = line(u"1"_s);
    for (const qe::Property &p : expected.recordType().properties())
        EXPECT_EQ(p.get(first), p.get(expected)) << p.name;

    QList<clsWItemi> none{clsWItemi()};
    double empty = 1;
    EXPECT_FALSE(store.QueryAll(none, empty).isValid());
    EXPECT_EQ(none.size(), 1);
}

TEST_F(PendingInspectionLines, UpdateRewritesTheLineOfTheNumberIncludingTheInspectionSums)
{
    add(line(u"1"_s));
    add(line(u"2"_s));

    clsWItemi changed = line(u"2"_s);
    changed.ItemNo = u"NEW"_s;
    changed.SendQtySum = 0;
    changed.AllowQtySum = 0;
    changed.BadQtySum = 0;
    changed.TestMode = QString();
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(linesOf(), u"1:I-1 2:NEW"_s);
    // concat_ws() skips nulls, so the closing slash proves that the null QString was stored as an
    // empty string; a null column would give 0/0/0.
    EXPECT_EQ(scalar(u"select concat_ws('/', F_SendQtySum, F_AllowQtySum, F_BadQtySum, "
                     "F_TestMode) from T_WItemi where F_No = '2'"_s)
                  .toString(),
              u"0/0/0/"_s);

    clsWItemi missing = line(u"3"_s);
    EXPECT_EQ(store.UpdateRecord(missing), 0);
    EXPECT_EQ(linesOf(), u"1:I-1 2:NEW"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // A remark of 256 characters is too long for its column. The answer is the same 0 as for a
    // missing line, and only the message tells the two apart.
    changed.Remark = QString(256, u'x');
    EXPECT_EQ(store.UpdateRecord(changed), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, u"你输入的内容超过了允许长度，请检查"_s);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
}

TEST_F(PendingInspectionLines, LinesAreFoundByTheirNumberAsANumber)
{
    execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_ItemNo) values "
            "(%1, '02', 'A'), (%1, 'x', 'B')"_s.arg(qint64(noteNo)));
    clsWItemi two = line(u"2"_s);
    EXPECT_EQ(store.UpdateRecord(two), 1);
    EXPECT_EQ(
        scalar(u"select count(*) from T_WItemi where F_No = '2' and F_ItemNo = 'I-2'"_s).toInt(),
        1);

    double note = noteNo;
    double zero = 0; // a line number that is no number counts as 0
    EXPECT_EQ(store.DeleteRecord(note, zero), 0);
    EXPECT_EQ(linesOf(), u"2:I-2"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PendingInspectionLines, DeleteAndRenumberCloseTheGap)
{
    for (const QString &no : {u"1"_s, u"2"_s, u"3"_s})
        add(line(no));
    double note = noteNo;
    double two = 2;
    EXPECT_EQ(store.DeleteRecord(note, two), 0);
    EXPECT_EQ(linesOf(), u"1:I-1 3:I-3"_s);
    EXPECT_EQ(store.DeleteRecord(note, two), 0);
    // Deleting leaves the other numbers alone; closing the gap is this separate step.
    EXPECT_FALSE(store.UpdateNo(noteNo).isValid());
    EXPECT_EQ(linesOf(), u"1:I-1 2:I-3"_s);

    add(line(u"1"_s, noteNo + 1));
    EXPECT_EQ(store.DeleteAllRecord(note), 0);
    EXPECT_EQ(store.DeleteAllRecord(note), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_WItemi"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// For 0, 1, 2 the first line takes number 1 while the second still holds it, so a plain row-by-row
// update could collide. For x, 1 the x counts as 0 and therefore comes first.
TEST_F(PendingInspectionLines, RenumberingFollowsNumericOrder)
{
    struct Case {
        QStringList stored;
        QString after;
    };
    const Case cases[] = {
        {{u"1"_s, u"3"_s, u"10"_s}, u"1:I-1 2:I-3 3:I-10"_s},
        {{u"10"_s, u"9"_s}, u"1:I-9 2:I-10"_s},
        // A number still held by a later line is no obstacle.
        {{u"0"_s, u"1"_s, u"2"_s}, u"1:I-0 2:I-1 3:I-2"_s},
        {{u"x"_s, u"1"_s}, u"1:I-x 2:I-1"_s},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_WItemi"});
        for (const QString &no : c.stored)
            add(line(no));
        EXPECT_FALSE(store.UpdateNo(noteNo).isValid());
        EXPECT_EQ(linesOf(), c.after) << c.stored.join(u',').toStdString();
    }
    EXPECT_FALSE(store.UpdateNo(1).isValid());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PendingInspectionLines, PurchaseChangeLooksForLinesOfTheOrder)
{
    clsWItemi self = line(u"1"_s);
    self.PurNo = 0;
    self.WoNo = 20240101007;
    add(self);
    add(line(u"2"_s));
    EXPECT_EQ(store.QueryForCChangei(20240101003), QVariant(qint16(1)));
    EXPECT_EQ(store.QueryForCChangei(20240101004), QVariant(qint16(0)));
    // Asking for order 0 finds the first line, whose PurNo is 0.
    EXPECT_EQ(store.QueryForCChangei(0), QVariant(qint16(1)));
}

class LocateQuery : public PendingInspectionLines {
protected:
    void SetUp() override
    {
        PendingInspectionLines::SetUp();
        // No arg() is applied to this text, so S%2 is stored with its percent sign; arg() would
        // replace the marker.
        execute(u"insert into T_WItemh (F_WaitTestNo, F_WaitTestDate, F_QType, F_DepartNo) "
                "values (20240105001, '2024-01-05 00:00:00', 3, 'S01'), "
                "(20240206001, '2024-02-06 00:00:00', 1, 'D2'), "
                "(20240207001, '2024-02-07 00:00:00', 3, 'S%2')"_s);
        clsWItemi a = line(u"1"_s, 20240105001);
        a.TestMode = QString();
        add(a);
        add(line(u"2"_s, 20240105001));
        clsWItemi b = line(u"1"_s, 20240206001);
        b.PurNo = 0;
        b.WoNo = 20240201005;
        b.ProdNo = 2024020009;
        add(b);
        add(line(u"1"_s, 20240207001));
        clsWItemi orphan = line(u"1"_s, 20230101001); // a line whose header is gone
        add(orphan);
    }

    QList<qint64> notes(const WItemiLocateFilter &f, qint16 expected = 1)
    {
        QList<clsWItemi> list;
        EXPECT_EQ(store.QueryLocationWaitNo(f, list), expected);
        QList<qint64> numbers;
        for (const clsWItemi &l : list)
            numbers << qint64(l.WaitTestNo);
        return numbers;
    }
};

// The January note appears under inspected and not inspected alike, because one matching line is
// enough, and it is listed once although both its lines match the type.
TEST_F(LocateQuery, FiltersSelectNotesByAnyOfTheirLines)
{
    using I = WItemiLocateFilter::Inspection;
    struct Case {
        const char *name;
        WItemiLocateFilter filter;
        QList<qint64> expected;
    };
    // Filters are filled by position: inspection, type, partner, note number, month, batch, item,
    // order number. Partner text is trimmed and matched as a part, so " S0 " finds S01, and
    // wildcards are passed on, so % also finds S%2. The note without a header turns up only in the
    // case that sets no filter.
    const Case cases[] = {
        {"purchase", {I::All, 3}, {20240105001, 20240207001}},
        {"inspected", {I::Inspected, 3}, {20240105001, 20240207001}},
        {"not inspected", {I::NotInspected, 3}, {20240105001}},
        {"self-made", {I::All, 1}, {20240206001}},
        {"partner", {I::All, 3, u" S0 "_s}, {20240105001}},
        {"partner, a typed % as any run", {I::All, 3, u"%"_s}, {20240105001, 20240207001}},
        {"partner, a typed _ as one character", {I::All, 3, u"S_1"_s}, {20240105001}},
        {"number", {I::All, 3, {}, u"0207"_s}, {20240207001}},
        {"month", {I::All, {}, {}, {}, u"2024-02"_s}, {20240206001, 20240207001}},
        {"batch", {I::All, 1, {}, {}, {}, u"020009"_s}, {20240206001}},
        {"item", {I::All, 3, {}, {}, {}, {}, u"I-2"_s}, {20240105001}},
        {"work order", {I::All, 1, {}, {}, {}, {}, {}, u"0201005"_s}, {20240206001}},
        {"purchase order", {I::All, 3, {}, {}, {}, {}, {}, u"0201005"_s}, {}},
        {"no type", {I::All}, {20230101001, 20240105001, 20240206001, 20240207001}},
    };
    // Finding nothing answers 0, the same as a failed query, hence the check for messages after
    // the loop.
    for (const Case &c : cases)
        EXPECT_EQ(notes(c.filter, c.expected.isEmpty() ? 0 : 1), c.expected) << c.name;
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(LocateQuery, RemarkCarriesTheDateAndTestModeTheType)
{
    // After the blank entry the notes follow in number order: the one without a header at 1,
    // January at 2, the type 1 note at 3.
    QList<clsWItemi> list{clsWItemi()};
    EXPECT_EQ(store.QueryLocationWaitNo({}, list), 1);
    ASSERT_EQ(list.size(), 5);
    const clsWItemi &orphan = list[1];
    EXPECT_EQ(orphan.Remark, u"0:00:00"_s);
    EXPECT_EQ(orphan.TestMode, u"0"_s);
    const clsWItemi &selfMade = list[3];
    EXPECT_EQ(selfMade.Remark, u"2024-02-06 00:00:00"_s);
    EXPECT_EQ(selfMade.TestMode, u"1"_s);
    EXPECT_EQ(selfMade.WoNo, 20240201005.0);
    EXPECT_EQ(selfMade.ProdNo, 2024020009.0);
    EXPECT_EQ(selfMade.SendQtySum, 4.0);
    EXPECT_EQ(selfMade.ItemNo, u"I-1"_s);
    EXPECT_EQ(selfMade.No, u"1"_s);
    // The other properties keep their initial values.
    EXPECT_EQ(selfMade.WaitQty, 0.0);
    EXPECT_EQ(selfMade.F_Type, QString());

    // 1899-12-30 is the zero of OLE dates, so it prints like the missing date of the orphan line.
    execute(u"update T_WItemh set F_WaitTestDate = '1899-12-30 00:00:00'"_s);
    QList<clsWItemi> emptyDate;
    EXPECT_EQ(store.QueryLocationWaitNo({WItemiLocateFilter::Inspection::All, 1}, emptyDate), 1);
    ASSERT_EQ(emptyDate.size(), 1);
    EXPECT_EQ(emptyDate[0].Remark, u"0:00:00"_s);
}

TEST_F(PendingInspectionLines, FailuresShowEachOperationsMessage)
{
    execute(u"rename table T_WItemi to T_WItemi_away"_s);
    double note = noteNo;
    double no = 1;
    QList<clsWItemi> list;
    EXPECT_EQ(store.QueryLocationWaitNo({}, list), 0);
    EXPECT_FALSE(store.UpdateNo(noteNo).isValid());
    EXPECT_FALSE(store.QueryAll(list, note).isValid());
    EXPECT_EQ(store.DeleteAllRecord(note), 0);
    EXPECT_EQ(store.DeleteRecord(note, no), 0);
    ASSERT_EQ(messages.messages().size(), 5);
    for (const auto &m : messages.messages()) {
        EXPECT_EQ(m.title, u"错误提示"_s);
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
    }

    // Clearing restarts the indexes: 0 belongs to QueryForCChangei, 1 and 2 to the add and the
    // update. QueryForCChangei answers 2 here, which keeps a failure apart from found (1) and not
    // found (0).
    messages.clear();
    EXPECT_EQ(store.QueryForCChangei(1), QVariant(qint16(2)));
    clsWItemi l = line(u"1"_s);
    EXPECT_FALSE(store.AddWItemiWItems(l).isValid());
    EXPECT_EQ(store.UpdateRecord(l), 0);
    execute(u"rename table T_WItemi_away to T_WItemi"_s);
    ASSERT_EQ(messages.messages().size(), 3);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件-错误提示"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    for (int i : {1, 2}) {
        EXPECT_EQ(messages.messages()[i].title, u"Quennick软件"_s);
        EXPECT_EQ(messages.messages()[i].icon, qe::ui::Icon::Information);
    }
    EXPECT_EQ(store.AddWItemiWItems(l), QVariant(qint16(1)));
}

} // namespace
