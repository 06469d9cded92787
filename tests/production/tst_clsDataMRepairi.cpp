#include "stores/production/clsDataMRepairi.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsMRepairi;
using prodstore::clsDataMRepairi;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

constexpr double noteA = 20240307001.0;
constexpr double noteB = 20240307002.0;

clsMRepairi line(double repairNo, double prodNo, const QString &itemNo, double qty)
{
    clsMRepairi l;
    l.RepairNo = repairNo;
    l.ProdNo = prodNo;
    l.ItemNo = itemNo;
    l.RepairQty = qty;
    l.Remark = u"r"_s;
    return l;
}

class RepairNoteLines : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"t_mrepairi"}); }

    // Every line as "note%1000:batch:item:qty:InNo", in note and item order.
    static QString linesOnFile()
    {
        return scalar(u"select group_concat(concat_ws(':', F_RepairNo % 1000, F_ProdNo, F_ItemNo, "
                      "F_RepairQty, F_InNo) order by F_RepairNo, F_ItemNo) from t_mrepairi"_s)
            .toString();
    }

    clsDataMRepairi lines;
    qe::test::MessageRecorder messages;
};

TEST_F(RepairNoteLines, OneLinePerItemWithinANote)
{
    clsMRepairi a = line(noteA, 11, u"I"_s, 2);
    EXPECT_EQ(lines.AddRecord(a), 1);
    clsMRepairi sameItem = line(noteA, 12, u"I"_s, 5);
    EXPECT_EQ(lines.AddRecord(sameItem), 0);
    clsMRepairi otherNote = line(noteB, 12, u"I"_s, 5);
    EXPECT_EQ(lines.AddRecord(otherNote), 1);
    EXPECT_EQ(linesOnFile(), u"1:11:I:2:0,2:12:I:5:0"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    clsMRepairi tooLong = line(noteA, 13, u"J"_s, 1);
    tooLong.Remark = QString(200, u'x');
    EXPECT_EQ(lines.AddRecord(tooLong), 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, qe::db::valueTooLongText());
}

TEST_F(RepairNoteLines, UpdateAndDeleteByNoteAndBatch)
{
    execute(u"insert into t_mrepairi values (20240307001, 11, 'I', 2, '', 77), "
            "(20240307002, 11, 'I', 3, '', 0), (20240307001, 12, 'J', 4, '', 0)"_s);
    struct Step {
        const char *what;
        bool remove;
        double note;
        double batch; // PrevProdNo of an update, ProdNo of a delete
        qint16 result;
        const char *lines;
    } const steps[] = {
        {"no line of the note with that batch", false, noteA, 99, 0,
         "1:11:I:2:77,1:12:J:4:0,2:11:I:3:0"},
        {"a new batch keeps InNo and leaves the other note", false, noteA, 11, 1,
         "1:15:I:9:77,1:12:J:4:0,2:11:I:3:0"},
        {"delete of a batch the note lacks", true, noteA, 11, 1,
         "1:15:I:9:77,1:12:J:4:0,2:11:I:3:0"},
        {"delete of the note's batch only", true, noteA, 15, 1, "1:12:J:4:0,2:11:I:3:0"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        clsMRepairi l = line(s.note, s.remove ? s.batch : 15, u"I"_s, 9);
        const qint16 result =
            s.remove ? lines.DeleteRecord(l, s.note) : lines.UpdateRecord(l, s.batch);
        EXPECT_EQ(result, s.result);
        EXPECT_EQ(linesOnFile(), QString::fromLatin1(s.lines));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(RepairNoteLines, WholeLineByNoteAndItem)
{
    clsMRepairi missing = line(noteA, 11, u"I"_s, 2);
    EXPECT_EQ(lines.UpdateForPur(missing), 0);
    EXPECT_EQ(linesOnFile(), QString());

    clsMRepairi a = line(noteA, 11, u"I"_s, 2);
    ASSERT_EQ(lines.AddRecord(a), 1);
    clsMRepairi read = line(noteA, 0, u"I"_s, 0);
    read.InNo = 5;
    EXPECT_EQ(lines.QueryByID(read), 1);
    EXPECT_EQ(read.InNo, 0); // the column default
    EXPECT_EQ(read.ProdNo, 11);
    read.InNo = 20240401003.0;
    read.RepairQty = 6;
    EXPECT_EQ(lines.UpdateForPur(read), 1);
    EXPECT_EQ(linesOnFile(), u"1:11:I:6:20240401003"_s);
    execute(u"update t_mrepairi set F_Remark = ''"_s);

    clsMRepairi back = line(noteA, 0, u"I"_s, 0);
    EXPECT_EQ(lines.QueryByID(back), 1);
    EXPECT_EQ(back.InNo, 20240401003.0);
    EXPECT_EQ(back.Remark, QString());
    clsMRepairi none = line(noteB, 0, u"I"_s, 0);
    EXPECT_EQ(lines.QueryByID(none), 0);
    EXPECT_EQ(none.Remark, u"r"_s);

    QList<clsMRepairi> list{line(0, 0, u"kept"_s, 0)};
    EXPECT_EQ(lines.QueryMRpairi(noteB, list), 0);
    EXPECT_EQ(list.size(), 1);
    clsMRepairi b = line(noteA, 12, u"A"_s, 1);
    ASSERT_EQ(lines.AddRecord(b), 1);
    EXPECT_EQ(lines.QueryMRpairi(noteA, list), 1);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[1].ItemNo, u"A"_s);
    EXPECT_EQ(list[2].ItemNo, u"I"_s);
    EXPECT_EQ(list[2].Remark, QString());
    EXPECT_EQ(list[2].InNo, 0); // not read by the note's list
    EXPECT_DOUBLE_EQ(list[2].RepairQty, 6);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(RepairNoteLines, ErrorsShowTheirIcons)
{
    execute(u"rename table t_mrepairi to moved_away"_s);
    QList<clsMRepairi> list;
    clsMRepairi l = line(noteA, 11, u"I"_s, 2);
    const qint16 results[] = {lines.QueryMRpairi(noteA, list), lines.QueryByID(l),
                              lines.DeleteRecord(l, noteA)};
    execute(u"rename table moved_away to t_mrepairi"_s);
    for (qint16 r : results)
        EXPECT_EQ(r, 2);
    const auto &shown = messages.messages();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(shown[1].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(shown[2].icon, qe::ui::Icon::Information);
}

} // namespace
