/*
 * These tests run the stores for a notice's material lines and inspection lines against a real
 * test database, with a recorder catching the messages the stores show. Records go in through the
 * stores or through plain SQL, and are then checked by reading them back or counting rows. The
 * fixture empties both tables before each test, so every expected count starts from zero. Return
 * codes differ by method: an add gives 2 for a key already in use, a delete gives 2 when nothing
 * matched, and a read gives 2 for a database error.
 */
#include "platform/db/DbError.h"
#include "stores/production/clsDataMMakePlani.h"
#include "stores/production/clsDataMMakePlans.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

using core::clsMMakePlani;
using core::clsMMakePlans;
using prodstore::clsDataMMakePlani;
using prodstore::clsDataMMakePlans;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

// The SQL texts below spell this number out as 20240514001, so the two must change together.
const double notice = 20240514001;
const double otherNotice = 20240514002;

// The quantities used here are exact in binary (0.5, 2, 5), which lets the tests compare doubles
// with EXPECT_EQ after a round trip.
clsMMakePlani material(double woNo, const QString &itemNo, double need = 5)
{
    clsMMakePlani i;
    i.WoNo = woNo;
    i.ItemNo = itemNo;
    i.Dosage = 2;
    i.Waste = 0.5;
    i.NeedQty = need;
    i.Remark = u"r"_s;
    return i;
}

clsMMakePlans spec(double woNo, qint16 no, const QString &item = u"外观"_s)
{
    clsMMakePlans s;
    s.WoNo = woNo;
    s.No = no;
    s.ProjItem = item;
    s.ProjDesc = u"无划伤"_s;
    s.StdValue = u"目视"_s;
    s.Decide = u"OK"_s;
    return s;
}

class NoticeLines : public ::testing::Test {
protected:
    // Table contents outlive the fixture object, so rows from the previous test have to be removed
    // here.
    void SetUp() override { qe::test::clearTables({"T_MMakePlani", "T_MMakePlans"}); }

    clsDataMMakePlani materials;
    clsDataMMakePlans specs;
    qe::test::MessageRecorder messages;
};

TEST_F(NoticeLines, MaterialLinesAddQueryDelete)
{
    QList<clsMMakePlani> read;
    EXPECT_EQ(materials.QueryByWoNo(read, notice), 0);
    EXPECT_EQ(materials.DeleteRecord(notice), 2);

    for (const char *item : {"M1", "M2", "M3"}) {
        clsMMakePlani line = material(notice, QString::fromLatin1(item));
        EXPECT_EQ(materials.AddRecord(line), 1);
    }
    // The same notice and item are refused with 2. The differing need of 99 shows below that the
    // stored line keeps its 5.
    clsMMakePlani again = material(notice, u"M2"_s, 99);
    EXPECT_EQ(materials.AddRecord(again), 2);
    // M2 is accepted again under another notice, so the key is the pair of notice number and item.
    clsMMakePlani elsewhere = material(otherNotice, u"M2"_s);
    EXPECT_EQ(materials.AddRecord(elsewhere), 1);

    EXPECT_EQ(materials.QueryByWoNo(read, notice), 1);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read[1].NeedQty, 5);
    EXPECT_EQ(read[1].Waste, 0.5);
    // A second call appends the lines again.
    EXPECT_EQ(materials.QueryByWoNo(read, notice), 1);
    EXPECT_EQ(read.size(), 6);

    EXPECT_EQ(materials.DeleteRecord(notice), 1);
    // The row left over is the other notice's M2: four lines were stored and the delete took only
    // the three of this notice.
    EXPECT_EQ(scalar(u"select count(*) from T_MMakePlani"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(NoticeLines, MaterialUpdateRewritesTheSpareColumns)
{
    // Written by SQL so that two spare columns hold old text that the update record does not
    // carry.
    execute(u"insert into T_MMakePlani (F_WoNo, F_ItemNo, F_RowFree1, F_RowFree5) values "
            "(20240514001, 'M1', 'old1', 'old5')"_s);
    // The update writes the whole record: RowFree1 and RowFree5 are empty in it and so replace
    // old1 and old5. A caller that wants to keep them must read the line first.
    clsMMakePlani line = material(notice, u"M1"_s, 42);
    line.RowFree2 = u"new2"_s;
    EXPECT_EQ(materials.UpdateRecord(line), 1);
    QList<clsMMakePlani> read;
    ASSERT_EQ(materials.QueryByWoNo(read, notice), 1);
    EXPECT_EQ(read[0].NeedQty, 42);
    EXPECT_EQ(read[0].RowFree1, QString());
    EXPECT_EQ(read[0].RowFree2, u"new2"_s);
    EXPECT_EQ(read[0].RowFree5, QString());
}

TEST_F(NoticeLines, SpecificationLinesAreKeyedByLineNumber)
{
    clsMMakePlans first = spec(notice, 0);
    EXPECT_EQ(specs.AddRecord(first), 1);
    clsMMakePlans alsoZero = spec(notice, 0, u"尺寸"_s);
    EXPECT_EQ(specs.AddRecord(alsoZero), 2);
    clsMMakePlans second = spec(notice, 1, u"尺寸"_s);
    EXPECT_EQ(specs.AddRecord(second), 1);

    clsMMakePlans changed = spec(notice, 1, u"重量"_s);
    EXPECT_EQ(specs.UpdateRecord(changed), 1);
    QList<clsMMakePlans> read;
    EXPECT_EQ(specs.QueryByWoNo(read, notice), 1);
    ASSERT_EQ(read.size(), 2);
    // Sorted before comparing, so the test does not depend on the order in which the lines are
    // read.
    QStringList items{read[0].ProjItem, read[1].ProjItem};
    items.sort();
    EXPECT_EQ(items, (QStringList{u"外观"_s, u"重量"_s}));
    EXPECT_EQ(specs.DeleteRecord(notice), 1);
    EXPECT_EQ(specs.QueryByWoNo(read, notice), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(NoticeLines, EmptyColumnsReadAsEmptyValues)
{
    // Only the key columns get a value, which shows how the others read when left out. An empty
    // and a null QString compare equal, so either would pass.
    execute(u"insert into T_MMakePlans (F_WoNo, F_No) values (20240514001, 3)"_s);
    execute(u"insert into T_MMakePlani (F_WoNo, F_ItemNo) values (20240514001, 'M9')"_s);
    QList<clsMMakePlans> specsRead;
    ASSERT_EQ(specs.QueryByWoNo(specsRead, notice), 1);
    EXPECT_EQ(specsRead[0].No, 3);
    EXPECT_EQ(specsRead[0].Decide, QString());
    QList<clsMMakePlani> materialsRead;
    ASSERT_EQ(materials.QueryByWoNo(materialsRead, notice), 1);
    EXPECT_EQ(materialsRead[0].Dosage, 0);
    EXPECT_EQ(materialsRead[0].Remark, QString());
}

TEST_F(NoticeLines, FailedWritesShowTheirMessagesAndReturnZero)
{
    struct Case {
        const char *what;
        // Deferred as a function so that the write happens inside the loop, after the recorder has
        // been cleared for that case.
        std::function<qint16()> write;
        QString text;
    };
    const QString tooLong = u"你输入的内容超过了允许长度，请检查"_s;
    // Taken from DbError itself, so the expected text follows any change of wording there.
    const QString noRow = qe::db::DbError::noCurrentRow().text();
    const Case cases[] = {
        {"material update of a missing line",
         [&] {
             clsMMakePlani l = material(notice, u"none"_s);
             return materials.UpdateRecord(l);
         },
         noRow},
        {"inspection-item update of a missing line",
         [&] {
             clsMMakePlans s = spec(notice, 8);
             return specs.UpdateRecord(s);
         },
         noRow},
        {"material add too long",
         [&] {
             clsMMakePlani l = material(notice, u"M1"_s);
             l.RowFree1 = QString(120, u'x');
             return materials.AddRecord(l);
         },
         tooLong},
        {"inspection-item add too long",
         [&] {
             clsMMakePlans s = spec(notice, 1);
             s.Decide = QString(20, u'x');
             return specs.AddRecord(s);
         },
         tooLong},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        EXPECT_EQ(c.write(), 0);
        // An ASSERT, because the lines after it index the first message and must not run on an
        // empty list.
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, c.text);
        EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s);
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    }
    // Counting both tables shows that the overlong adds stored nothing and that updating a missing
    // line does not insert it.
    EXPECT_EQ(scalar(u"select count(*) from T_MMakePlani"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_MMakePlans"_s).toInt(), 0);
}

TEST_F(NoticeLines, ReadAndDeleteErrorsUseTheirCodes)
{
    execute(u"rename table T_MMakePlani to T_MMakePlani_away"_s);
    QList<clsMMakePlani> read;
    // The results are kept and checked only after the table has its name back, so a failed ASSERT
    // cannot leave it renamed for the tests that follow.
    const qint16 query = materials.QueryByWoNo(read, notice);
    const qint16 removed = materials.DeleteRecord(notice);
    execute(u"rename table T_MMakePlani_away to T_MMakePlani"_s);
    // The codes are not uniform: a failed read gives 2, while a failed delete gives 0, since 2
    // from a delete means nothing was there.
    EXPECT_EQ(query, 2);
    EXPECT_EQ(removed, 0);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages())
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
}

} // namespace
