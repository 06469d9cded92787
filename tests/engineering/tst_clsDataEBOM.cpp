/*
 * Runs the bill-of-material store against a test database and judges its calls by return code, by
 * the rows left in T_EBOM and by the messages shown. The fixture writes the same five lines before
 * a test, so the expected table can be spelled out as text. Writes go through the store while
 * lines() reads the table with its own SQL, so a wrong code and a wrong row show up separately. A
 * taken pair is refused silently with 2, whereas a failed write gives 0 and a message.
 */
#include "stores/engineering/clsDataEBOM.h"
#include "tests/engineering/RecordSamples.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

using core::clsEBom;
using core::clsEItem;
using engstore::clsDataEBOM;
using qe::test::MessageRecorder;

namespace {

// A line with values of its own in every column.
clsEBom line(const char *goodsNo, const char *partNo, int seed = 1)
{
    clsEBom l;
    // Filling comes before the two key assignments, because it writes the key columns as well and
    // would otherwise replace them.
    engtest::fillDistinct(l, seed);
    l.GoodsNo = QString::fromUtf8(goodsNo);
    l.PartNo = QString::fromUtf8(partNo);
    return l;
}

// The item record the list read takes the parent from.
clsEItem parent(const char *no)
{
    clsEItem i;
    i.ItemNo = QString::fromUtf8(no);
    return i;
}

class BomStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_EBOM"});
        // P's components go in as C, A, B, so a read in insertion order fails the order test. P is
        // also a component of X, and A sits under both P and Q, which gives the where-used and
        // delete tests rows to tell apart.
        qe::test::execute(
            QStringLiteral("insert into T_EBOM (F_GoodsNo, F_PartNo, F_Dosage) values "
                           "('P', 'C', 3), ('P', 'A', 1), ('P', 'B', 2), ('Q', 'A', 5), "
                           "('X', 'P', 1)"));
    }
    // The lines as "parent/component" in key order.
    QString lines()
    {
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat(F_GoodsNo, '/', F_PartNo) "
                                  "order by F_GoodsNo, F_PartNo) from T_EBOM"))
            .toString();
    }
    // The lines of a parent as the store reads them.
    QList<clsEBom> read(const char *goodsNo)
    {
        QList<clsEBom> list;
        clsEItem p = parent(goodsNo);
        // The result code is dropped, so an empty list is the sign that nothing came back. first()
        // is invalid on an empty list.
        bom.QueryByGoodsNo(list, p);
        return list;
    }

    clsDataEBOM bom;
    MessageRecorder messages;
};

TEST_F(BomStore, LinesOfAParentComeInComponentOrderAfterWhatTheCallerHolds)
{
    // The held line shows that the read appends: one held plus three of P makes the four expected
    // below.
    QList<clsEBom> list{line("held", "held")};
    clsEItem p = parent("P");
    EXPECT_EQ(bom.QueryByGoodsNo(list, p), 1);
    QStringList parts;
    for (const clsEBom &l : list)
        parts << l.PartNo;
    EXPECT_EQ(parts, QStringList({QStringLiteral("held"), QStringLiteral("A"), QStringLiteral("B"),
                                  QStringLiteral("C")}));

    // A is stored as a component but has no lines of its own, so the list must stay at four and
    // not be emptied.
    clsEItem none = parent("A");
    EXPECT_EQ(bom.QueryByGoodsNo(list, none), 0);
    EXPECT_EQ(list.size(), 4);
}

TEST_F(BomStore, AddedLineReadsBackInAllColumns)
{
    clsEBom added = line("R", "R", 2); // a component equal to its parent is a line like any other
    EXPECT_EQ(bom.AddRecord(added), 1);
    const QList<clsEBom> list = read("R");
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(engtest::differingProperties(added, list.first()).isEmpty());
}

TEST_F(BomStore, AddRefusesAStoredPair)
{
    clsEBom taken = line("P", "a"); // compared as the database compares text
    EXPECT_EQ(bom.AddRecord(taken), 2);
    clsEBom elsewhere = line("R", "A");
    EXPECT_EQ(bom.AddRecord(elsewhere), 1);
    EXPECT_EQ(lines(), QStringLiteral("P/A,P/B,P/C,Q/A,R/A,X/P"));
    // The first line of P is A, with dosage 1 from SetUp, so the refused add did not overwrite it.
    EXPECT_EQ(read("P").first().Dosage, 1.0);

    clsEBom overlong = line("R", "Z");
    // R/Z is a free pair, so the length alone stops this write. The single recorded text also
    // proves that the earlier refusal with 2 was silent.
    overlong.RowFree3 = QString(100, QLatin1Char('f'));
    EXPECT_EQ(bom.AddRecord(overlong), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TEST_F(BomStore, UpdateRewritesTheLineAndMovesItOnlyToAFreeComponent)
{
    struct Case {
        const char *stored; // strPartNo
        const char *newPart;
        qint16 result;
        const char *linesAfter;
        int messages;
    } const cases[] = {
        {"A", "A", 1, "P/A,P/B,P/C,Q/A,X/P", 0}, // same component: every column rewritten
        {"A", "D", 1, "P/B,P/C,P/D,Q/A,X/P", 0}, // moved to a free component
        {"A", "B", 2, "P/A,P/B,P/C,Q/A,X/P", 0}, // component taken: nothing written
        {"A", "a", 2, "P/A,P/B,P/C,Q/A,X/P", 0}, // only the letter case: finds the line itself
        {"Z", "Y", 0, "P/A,P/B,P/C,Q/A,X/P", 1}, // the parent has no line for the old component
    };
    for (const Case &c : cases) {
        // The framework calls SetUp once per test, so the loop repeats it to undo the previous
        // case's write. The recorder is emptied for the same reason.
        SetUp();
        messages.clear();
        clsEBom changed = line("P", c.newPart, 3);
        EXPECT_EQ(bom.UpdateRecord(QString::fromUtf8(c.stored), changed), c.result) << c.newPart;
        EXPECT_EQ(lines(), QString::fromUtf8(c.linesAfter)) << c.newPart;
        EXPECT_EQ(messages.messages().size(), c.messages) << c.newPart;
        if (c.result == 1) {
            const QList<clsEBom> list = read("P");
            const auto it = std::find_if(list.begin(), list.end(), [&](const clsEBom &l) {
                return l.PartNo == changed.PartNo;
            });
            // Must stop the test here, since the next line dereferences the iterator.
            ASSERT_NE(it, list.end());
            EXPECT_TRUE(engtest::differingProperties(changed, *it).isEmpty()) << c.newPart;
        }
    }

    // Old and new component are the same, so no taken pair can answer first. The last case of the
    // loop left a message, hence the clear.
    clsEBom overlong = line("P", "A");
    overlong.Remark = QString(200, QLatin1Char('r'));
    messages.clear();
    EXPECT_EQ(bom.UpdateRecord(QStringLiteral("A"), overlong), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TEST_F(BomStore, WhereUsedLooksAtComponentsOnly)
{
    // A is used under both P and Q, yet the answer is 1: it says whether a use exists, not how
    // many.
    EXPECT_EQ(bom.QueryByPartNo(QStringLiteral("A")), 1);
    EXPECT_EQ(bom.QueryByPartNo(QStringLiteral("Q")), 0); // only a parent
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(BomStore, DeletesTakeOneLineOrAllLinesOfAParent)
{
    EXPECT_EQ(bom.DeleteByGoodsNo(QStringLiteral("P")), 1);
    EXPECT_EQ(lines(), QStringLiteral("Q/A,X/P"));
    // With no lines left, deleting by parent answers 2 without a message. DeleteRecord on a
    // missing line answers 0 and shows one, so the two results cannot be handled alike.
    EXPECT_EQ(bom.DeleteByGoodsNo(QStringLiteral("P")), 2);

    clsEBom one = line("Q", "A");
    EXPECT_EQ(bom.DeleteRecord(one), 1);
    EXPECT_EQ(lines(), QStringLiteral("X/P"));
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(bom.DeleteRecord(one), 0);
    EXPECT_EQ(messages.messages().size(), 1);
}

} // namespace
