/*
 * Checks the inspection line store and the sums it keeps on the pending line an inspection line
 * works off. A line is written first, by AddQitemiQitems, UpdateRecord or a delete, and
 * UpdateWItemiQty then works out sent, allowed and bad quantities and the verdict of the pending
 * line; the tests read these back as one text through `pending`. UpdateRecord by itself brings the
 * pending line that a changed line leaves up to date. The other tests cover the lookups over
 * notes, pending lines, stock-in lines and defect codes, and the box and result of each operation
 * when the database reports an error.
 */
#include "stores/quality/clsDataQItemi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsQItemi;
using core::clsWItemi;
using qe::test::execute;
using qe::test::scalar;
using qualitystore::clsDataQItemi;
using namespace Qt::StringLiterals;

namespace {

// A purchase line of inspection note `note` against pending note 500, purchase order 70.
clsQItemi line(double note, const QString &no, double sent, double allowed, double bad,
               const QString &verdict)
{
    clsQItemi l;
    l.Chkitemino = note;
    l.No = no;
    l.WaitTestNo = 500;
    l.PurNo = 70;
    l.ItemNo = u"P-1"_s;
    l.SendQty = sent;
    l.AllowQty = allowed;
    l.BadQty = bad;
    l.TestMode = verdict;
    return l;
}

// The pending line's sums and verdict as one text.
QString pending(const QString &no = u"1"_s)
{
    // concat_ws leaves out null parts together with their slash. A text such as "0/0/0/" therefore
    // shows a verdict that is empty but not null.
    return scalar(u"select concat_ws('/', F_SendQtySum, F_AllowQtySum, F_BadQtySum, F_TestMode) "
                  "from T_WItemi where F_WaitTestNo = 500 and F_No = '%1'"_s.arg(no))
        .toString();
}

class InspectionLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_QItemh", "T_QItemi", "T_WItemh", "T_WItemi", "T_SItemNo",
                               "T_WInStocki", "T_WInStockh", "T_QBadCode"});
        execute(
            u"insert into T_WItemh (F_WaitTestNo, F_QType, F_DepartNo) values (500, 3, 'S1')"_s);
        // Two pending lines with the same item, told apart by the purchase order: 100 waiting on
        // order 70 and 50 on order 71.
        execute(u"insert into T_WItemi (F_WaitTestNo, F_No, F_PurNo, F_ItemNo, F_WaitQty) "
                "values (500, '1', 70, 'P-1', 100), (500, '2', 71, 'P-1', 50)"_s);
        // Two inspection notes of the same type and supplier, so that lines from different notes
        // can work off one pending line.
        execute(u"insert into T_QItemh (F_ChkItemINo, F_QType, F_DepartNo) "
                "values (1, 3, 'S1'), (2, 3, 'S1')"_s);
    }

    // Storing the line and updating the pending line are two calls, and the order counts: the sums
    // are taken from the stored lines, so the line must be there first.
    void add(clsQItemi l)
    {
        ASSERT_EQ(lines.AddQitemiQitems(l), QVariant(qint16(1)));
        ASSERT_EQ(lines.UpdateWItemiQty(l, 3), 1);
    }

    clsDataQItemi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(InspectionLines, PurchaseSumsFollowLinesAddedAndDeleted)
{
    add(line(1, u"1"_s, 60, 58, 2, u"A"_s));
    EXPECT_EQ(pending(), u"60/58/2/A"_s);
    // The sums run over both notes, 60 + 40 = 100, 58 + 40 = 98 and 2 + 0 = 2, while the verdict
    // is that of the line passed last.
    add(line(2, u"1"_s, 40, 40, 0, u"B"_s));
    EXPECT_EQ(pending(), u"100/98/2/B"_s);

    lines.DeleteRecord(2, 1);
    // The record passed here is already deleted. Its quantities no longer count, but its verdict B
    // is still written as long as another line remains.
    EXPECT_EQ(lines.UpdateWItemiQty(line(2, u"1"_s, 40, 40, 0, u"B"_s), 3), 1);
    EXPECT_EQ(pending(), u"60/58/2/B"_s);
    lines.DeleteAllRecord(1);
    EXPECT_EQ(lines.UpdateWItemiQty(line(1, u"1"_s, 60, 58, 2, u"A"_s), 3), 1);
    // With no line left the sums fall to 0 and the verdict is emptied, although the record passed
    // still says A.
    EXPECT_EQ(pending(), u"0/0/0/"_s);
    // The purchase batch is not compared; the other pending line is untouched.
    EXPECT_EQ(pending(u"2"_s), u"0/0/0/"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(InspectionLines, ChangedLineLeavesThePendingLineItMovedFromInStep)
{
    add(line(1, u"1"_s, 60, 58, 2, u"A"_s));
    add(line(2, u"1"_s, 40, 37, 3, u"B"_s));

    clsQItemi changed = line(1, u"1"_s, 40, 40, 0, u"A2"_s);
    // 0 is the normal answer here. The same 0 comes back for a line that is not stored and for an
    // error, so the tests look at the tables and the boxes instead.
    EXPECT_EQ(lines.UpdateRecord(changed), 0);
    EXPECT_EQ(lines.UpdateWItemiQty(changed, 3), 1);
    // The old quantities are replaced, not added to: 40 + 40 = 80, 40 + 37 = 77 and 0 + 3 = 3.
    EXPECT_EQ(pending(), u"80/77/3/A2"_s);

    // Moved to purchase order 71: the line it leaves keeps the other note's line only.
    clsQItemi moved = line(1, u"1"_s, 10, 10, 0, u"M"_s);
    moved.PurNo = 71;
    EXPECT_EQ(lines.UpdateRecord(moved), 0);
    // Right after UpdateRecord, before any call for the new pending line, the old one is down to
    // note 2's 40/37/3. Its verdict stays A2, although the line that gave it has gone.
    EXPECT_EQ(pending(), u"40/37/3/A2"_s);
    EXPECT_EQ(lines.UpdateWItemiQty(moved, 3), 1);
    // The pending line moved to is filled only by this second call, which takes quantities and
    // verdict from the moved line.
    EXPECT_EQ(pending(u"2"_s), u"10/10/0/M"_s);

    // A line with nothing stored under its key writes nothing.
    clsQItemi ghost = line(1, u"9"_s, 5, 5, 0, u"G"_s);
    EXPECT_EQ(lines.UpdateRecord(ghost), 0);
    // Still the lines of notes 1 and 2 only: the update did not insert the one it could not find.
    EXPECT_EQ(scalar(u"select count(*) from T_QItemi"_s).toInt(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A changed line that leaves a pending line no other line works off leaves it with sums of
// nought and its own verdict.
TEST_F(InspectionLines, ALineLeavingItsPendingLineEmptyLeavesItsVerdictThere)
{
    add(line(1, u"1"_s, 60, 58, 2, u"A"_s));
    clsQItemi moved = line(1, u"1"_s, 10, 10, 0, u"M"_s);
    moved.PurNo = 71;
    EXPECT_EQ(lines.UpdateRecord(moved), 0);
    // Unlike after a delete followed by UpdateWItemiQty, where the verdict is emptied along with
    // the sums.
    EXPECT_EQ(pending(), u"0/0/0/A"_s);
    EXPECT_EQ(lines.UpdateWItemiQty(moved, 3), 1);
    EXPECT_EQ(pending(u"2"_s), u"10/10/0/M"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(InspectionLines, UnknownTypeOrMissingPendingLineWritesNothing)
{
    clsQItemi l = line(1, u"1"_s, 60, 58, 2, u"A"_s);
    ASSERT_EQ(lines.AddQitemiQitems(l), QVariant(qint16(1)));
    // Type 4 is refused with a box. The missing pending line below also gives 0, but without one.
    EXPECT_EQ(lines.UpdateWItemiQty(l, 4), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    messages.clear();
    clsQItemi elsewhere = l;
    elsewhere.ItemNo = u"P-9"_s;
    EXPECT_EQ(lines.UpdateWItemiQty(elsewhere, 3), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(pending(), u"0/0/0/"_s);
}

TEST_F(InspectionLines, AddOfTakenKeyAnswersZeroAndRenumberingKeepsNumericOrder)
{
    // Each line carries its number as its verdict too, so that after renumbering it can still be
    // told which line became which.
    for (const QString &no : {u"1"_s, u"10"_s, u"2"_s}) {
        clsQItemi l = line(1, no, 1, 1, 0, no);
        ASSERT_EQ(lines.AddQitemiQitems(l), QVariant(qint16(1)));
    }
    clsQItemi again = line(1, u"2"_s, 9, 9, 0, u"X"_s);
    EXPECT_EQ(lines.AddQitemiQitems(again), QVariant(qint16(0)));
    // 0 is the answer for a delete that worked: the list below holds two lines, not three.
    EXPECT_EQ(lines.DeleteRecord(1, 2), 0);
    // Renumbering works on a whole note, so the record carries the note number and no line number.
    clsQItemi note = line(1, {}, 0, 0, 0, {});
    EXPECT_FALSE(lines.UpdateNo(note).isValid());
    QList<clsQItemi> list;
    lines.QueryAll(list, 1);
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].No, u"1"_s);
    EXPECT_EQ(list[1].No, u"2"_s);
    EXPECT_EQ(list[1].TestMode, u"10"_s);
    EXPECT_EQ(list[1].ItemINo, 0);

    clsQItemi link = line(1, {}, 0, 0, 0, {});
    link.ItemINo = 77;
    // The link is set on all lines of the note at once, as the count of 2 shows.
    EXPECT_EQ(lines.UpdateItemINo(link), 1);
    EXPECT_EQ(scalar(u"select count(*) from T_QItemi where F_ItemINo = 77"_s).toInt(), 2);
}

TEST_F(InspectionLines, PendingLineQueriesSeeOnlyOpenLinesOfTheSupplier)
{
    // 100 sent against 100 waiting leaves nothing open, so the queries below must pass over this
    // line even where order and note fit.
    add(line(1, u"1"_s, 100, 100, 0, u"A"_s)); // pending line 1 is now fully sent
    clsWItemi key;
    key.WaitTestNo = 500;
    key.PurNo = 71;
    key.ItemNo = u"P-1"_s;
    EXPECT_EQ(lines.QuerWaitTestNoAndProdNo(key, 3, u"S1"_s), 1);
    // The query fills the number and the waiting quantity into the key it was given.
    EXPECT_EQ(key.No, u"2"_s);
    EXPECT_EQ(key.WaitQty, 50);
    clsWItemi other = key;
    EXPECT_EQ(lines.QuerWaitTestNoAndProdNo(other, 3, u"S2"_s), 0);
    // The order exists for this supplier, but its only line is fully sent.
    key.PurNo = 70;
    EXPECT_EQ(lines.QuerWaitTestNoAndProdNo(key, 3, u"S1"_s), 0);

    clsQItemi open = line(0, {}, 0, 0, 0, {});
    open.WoNo = 70; // carries the purchase order here
    EXPECT_EQ(lines.getInputQtyD(open, 3), 1);
    EXPECT_EQ(open.SendQty, 0);
    // Type 4, which UpdateWItemiQty does not know either, finds nothing.
    EXPECT_EQ(lines.getInputQtyD(open, 4), 0);

    QList<clsWItemi> found;
    clsWItemi texts;
    texts.PurNo = 7; // within "71"
    // Both numbers are matched as parts of the text: 50 is within "500", and 7 is within "70" as
    // well as "71". Only the line of order 71 is found because that of order 70 has nothing open.
    texts.WaitTestNo = 50;
    EXPECT_EQ(lines.QureyTypeRecord(found, 3, u"S1"_s, texts), 1);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].PurNo, 71);

    qualitystore::WItemiBetweenFilter between;
    between.QType = 3;
    between.DepartNo = u"S1"_s;
    // Only the lower end is set. Orders 70 and 71 both fit it, and the fully sent line of 70 is
    // dropped.
    between.OrderNo.from = 70;
    QList<clsWItemi> picked;
    EXPECT_EQ(lines.QureyBetweenValue(picked, between), 1);
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0].No, u"2"_s);
    between.DepartNo = u"S%"_s;
    EXPECT_EQ(lines.QureyBetweenValue(picked, between), 0);
}

// The locate query shows a note's date with its time when that is not midnight, and a time
// on the empty date's day alone, the empty date as "0:00:00".
TEST_F(InspectionLines, TheLocatedNotesDateShowsItsTimeOnlyWhenItHasOne)
{
    add(line(1, u"1"_s, 60, 58, 2, u"A"_s));
    const struct {
        const char *stored, *shown;
    } cases[] = {{"2026-03-05 00:00:00", "2026-03-05"},
                 {"2026-03-05 14:30:05", "2026-03-05 14:30:05"},
                 {"1899-12-30 10:20:30", "10:20:30"},
                 {"1899-12-30 00:00:00", "0:00:00"}};
    for (const auto &c : cases) {
        // Written straight to the note's head, so that a time of day can be stored to the second.
        execute(u"update T_QItemh set F_ChkItemIDate = '%1' where F_ChkItemINo = 1"_s.arg(
            QString::fromLatin1(c.stored)));
        qualitystore::QItemiLocateFilter locate;
        locate.QType = 3;
        QList<clsQItemi> located;
        ASSERT_EQ(lines.QueryLocationWaitNo(locate, located), 1) << c.stored;
        ASSERT_EQ(located.size(), 1) << c.stored;
        // The located line carries the note's date as text in Remark.
        EXPECT_EQ(located[0].Remark, QString::fromLatin1(c.shown)) << c.stored;
    }
}

TEST_F(InspectionLines, LineLookupsFilterWithBoundValues)
{
    add(line(1, u"1"_s, 60, 58, 2, u"A"_s));
    clsQItemi bad = line(2, u"1"_s, 40, 30, 10, u"B"_s);
    // The item itself contains the two wildcard characters of SQL's like. It has no pending line,
    // so this line is stored without a call to UpdateWItemiQty.
    bad.ItemNo = u"Q_%"_s;
    bad.BadNo = u"D1"_s;
    ASSERT_EQ(lines.AddQitemiQitems(bad), QVariant(qint16(1)));
    execute(u"insert into T_QBadCode values ('D1', '划伤')"_s);
    // A purchase stock-in note and one of own production naming the same inspection line.
    execute(u"insert into T_WInStockh (F_ItemINo, F_InIType) values (900, 3), (901, 1)"_s);
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_ChkItemINo, F_PurNo, F_ItemNo, F_InQty) "
            "values (900, 1, 1, 70, 'P-1', 20), (900, 2, 1, 70, 'P-1', 30), "
            "(901, 1, 1, 70, 'P-1', 400)"_s);

    QList<clsQItemi> free;
    // Without any filter the query gives the lines that no stock-in line names. Both stock-in
    // notes name note 1, which leaves note 2.
    EXPECT_EQ(lines.QueryBySql(free, {}), 1);
    ASSERT_EQ(free.size(), 1);
    EXPECT_EQ(free[0].Chkitemino, 2);

    qualitystore::QItemiLocateFilter locate;
    locate.QType = 3;
    // "Q__" asks for Q and two more characters, which "Q_%" has. "P-1" is as long but begins with
    // another letter.
    locate.ItemNo = u"Q__"_s; // a typed _ stands for any one character
    QList<clsQItemi> located;
    EXPECT_EQ(lines.QueryLocationWaitNo(locate, located), 1);
    ASSERT_EQ(located.size(), 1);
    EXPECT_EQ(located[0].ItemNo, u"Q_%"_s);
    // In a located line TestMode holds the note's type, not the verdict B that was stored.
    EXPECT_EQ(located[0].TestMode, u"3"_s);
    EXPECT_EQ(located[0].Remark, u"0:00:00"_s);
    // Turns the question round to lines already taken into stock; the only line with a Q item has
    // not been.
    locate.stockIn = qualitystore::QItemiLocateFilter::StockIn::Taken;
    EXPECT_EQ(lines.QueryLocationWaitNo(locate, located), 0);

    QList<clsQItemi> defects;
    EXPECT_EQ(lines.GetRecordByBadNo(defects, u"D1"_s), QVariant(qint16(1)));
    ASSERT_EQ(defects.size(), 1);
    // Remark carries the text belonging to the defect code.
    EXPECT_EQ(defects[0].Remark, u"划伤"_s);
    // No match gives an invalid QVariant, so a caller can tell it from the 1 for lines found and
    // the 2 for an error.
    EXPECT_FALSE(lines.GetRecordByBadNo(defects, u"D9"_s).isValid());
    qualitystore::QItemiDefectFilter byDepartment;
    byDepartment.DepartNo = u"S2"_s;
    EXPECT_FALSE(lines.GetRecordBySQL(defects, byDepartment).isValid());
    QList<clsQItemi> codes;
    EXPECT_EQ(lines.GetAllBadNo(codes), QVariant(qint16(1)));
    EXPECT_EQ(codes.size(), 2); // the empty code and D1

    core::clsWItemi waiting;
    EXPECT_EQ(lines.QueryWaitSendQty(line(1, u"1"_s, 0, 0, 0, {}), 3, waiting), 1);
    // The full waiting quantity, not what is left of it: the 60 already sent are not taken off.
    EXPECT_EQ(waiting.WaitQty, 100);
    core::clsWInStocki taken;
    EXPECT_EQ(lines.QueryInStockInQty(line(1, u"1"_s, 0, 0, 0, {}), 3, taken), 1);
    EXPECT_EQ(taken.InQty, 50); // both purchase stock-in lines count, not the other kind
    core::clsWInStocki none;
    // A value the query could not produce by chance: if nothing is found, the record must keep it.
    none.InQty = 7;
    EXPECT_EQ(lines.QueryInStockInQty(line(2, u"1"_s, 0, 0, 0, {}), 3, none), 0);
    EXPECT_EQ(none.InQty, 7);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Every read and the line update end on an error with one box, whose title and icon are the
// operation's own, and the result each gives for an error; the line update turns a value
// too long for its column into the length message and leaves the line as it was.
TEST_F(InspectionLines, EachLineOperationTellsItsErrorInItsOwnBoxAndResult)
{
    // The length check at the end needs a stored line, to show that it stays as it was.
    add(line(1, u"1"_s, 60, 58, 2, u"A"_s));
    const struct Case {
        const char *name;
        // The store is passed in rather than captured, so the same table of cases does not depend
        // on the fixture.
        std::function<QVariant(clsDataQItemi &)> call;
        QVariant result;
        QString title;
        qe::ui::Icon icon;
    } cases[] = {
        {"UpdateRecord",
         [](clsDataQItemi &d) {
             clsQItemi l = line(1, u"1"_s, 40, 40, 0, u"A"_s);
             return QVariant(d.UpdateRecord(l));
         },
         qint16(0), u"Quennick软件"_s, qe::ui::Icon::Information},
        {"QueryAll",
         [](clsDataQItemi &d) {
             QList<clsQItemi> c;
             return d.QueryAll(c, 1);
         },
         QVariant(), u"Quennick软件"_s, qe::ui::Icon::Information},
        {"QueryBySql",
         [](clsDataQItemi &d) {
             QList<clsQItemi> c;
             return QVariant(d.QueryBySql(c, {}));
         },
         qint16(2), u"Quennick软件"_s, qe::ui::Icon::Information},
        {"QueryLocationWaitNo",
         [](clsDataQItemi &d) {
             QList<clsQItemi> c;
             qualitystore::QItemiLocateFilter f;
             f.QType = 3;
             return QVariant(d.QueryLocationWaitNo(f, c));
         },
         qint16(0), u"错误提示"_s, qe::ui::Icon::Critical},
        {"GetRecordBySQL",
         [](clsDataQItemi &d) {
             QList<clsQItemi> c;
             return d.GetRecordBySQL(c, {});
         },
         qint16(2), u"Quennick软件"_s, qe::ui::Icon::Information},
        {"GetAllBadNo",
         [](clsDataQItemi &d) {
             QList<clsQItemi> c;
             return d.GetAllBadNo(c);
         },
         qint16(2), u"Quennick软件"_s, qe::ui::Icon::Information},
        {"GetRecordByBadNo",
         [](clsDataQItemi &d) {
             QList<clsQItemi> c;
             return d.GetRecordByBadNo(c, u"D1"_s);
         },
         qint16(2), u"Quennick软件"_s, qe::ui::Icon::Information},
    };
    // An unreadable table: the box shows the database's own description of the error.
    const auto checkOne = [&](const Case &c) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const QVariant result = c.call(lines);
        // Validity is compared first because QueryAll answers an error with an invalid QVariant,
        // which toInt would turn into a 0 like any other.
        EXPECT_EQ(result.isValid(), c.result.isValid());
        if (c.result.isValid())
            EXPECT_EQ(result.toInt(), c.result.toInt());
        // Inside the lambda a failed ASSERT ends only this case: the loop goes on, and the table
        // still gets its name back.
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &m = messages.messages()[0];
        // The length message is kept for values that are too long; a missing table must show other
        // text.
        EXPECT_NE(m.text, u"你输入的内容超过了允许长度，请检查"_s);
        EXPECT_FALSE(m.text.isEmpty());
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.icon, c.icon);
    };
    execute(u"rename table T_QItemi to T_QItemi_away"_s);
    for (const Case &c : cases)
        checkOne(c);
    execute(u"rename table T_QItemi_away to T_QItemi"_s);

    // A new value longer than its column: the length message, the line as it was.
    messages.clear();
    // The quantity changes along with the overlong verdict, so the stored 60 below proves that no
    // part of the update was kept.
    clsQItemi tooLong = line(1, u"1"_s, 40, 40, 0, QString(300, u'x'));
    EXPECT_EQ(lines.UpdateRecord(tooLong), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(scalar(u"select concat_ws('/', F_SendQty, F_TestMode) from T_QItemi"_s).toString(),
              u"60/A"_s);
}

} // namespace
