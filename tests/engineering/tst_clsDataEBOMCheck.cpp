/*
 * Checks the store of BOM sign-off rows, which accepts one row for a parent number. The table
 * starts empty, a test adds its rows through the store, and the outcome is read from the return
 * code, the stored values and the recorded messages.
 */
#include "stores/engineering/clsDataEBOMCheck.h"
#include "tests/engineering/RecordSamples.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsEBOMCheck;
using engstore::clsDataEBOMCheck;
using qe::test::MessageRecorder;

namespace {

// A sign-off row with values of its own in every column.
clsEBOMCheck signOff(const char *goodsNo, int seed)
{
    clsEBOMCheck c;
    engtest::fillDistinct(c, seed);
    c.GoodsNo = QString::fromUtf8(goodsNo);
    return c;
}

class BomCheckStore : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_EBOMCheck"}); }
    // Sign-off rows stored, to show a refused write added nothing.
    int count()
    {
        return qe::test::scalar(QStringLiteral("select count(*) from T_EBOMCheck")).toInt();
    }

    clsDataEBOMCheck checks;
    MessageRecorder messages;
};

TEST_F(BomCheckStore, AddedRowReadsBackWholeAndASecondAddIsRefused)
{
    clsEBOMCheck saved = signOff("P", 1);
    EXPECT_EQ(checks.AddRecord(saved), 1);
    // The other seed gives different values, so the comparison with the first record below also
    // proves that the refused add changed nothing.
    clsEBOMCheck again = signOff("P", 2);
    EXPECT_EQ(checks.AddRecord(again), 2);

    clsEBOMCheck read;
    read.GoodsNo = QStringLiteral("p");
    EXPECT_EQ(checks.QueryByID(read), 1);
    EXPECT_TRUE(engtest::differingProperties(saved, read).isEmpty()); // the stored number too

    clsEBOMCheck missing = signOff("Q", 3);
    // Copied before the call, to show that a read without a hit leaves the caller's record alone.
    const clsEBOMCheck before = missing;
    EXPECT_EQ(checks.QueryByID(missing), 0);
    EXPECT_TRUE(engtest::differingProperties(before, missing).isEmpty());
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(BomCheckStore, UpdateRewritesTheParentsRowAndCanWithdrawACheck)
{
    clsEBOMCheck row = signOff("P", 1);
    checks.AddRecord(row);
    // A withdrawn check is an empty name plus the zero date. SQL concat gives NULL if one argument
    // is NULL, so the expected text proves that both columns hold real values.
    row.Checker = QString();
    row.CheckerTime = qe::OleDate();
    EXPECT_EQ(checks.UpdateRecord(row), 1);
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral("select concat(F_Checker, '|', F_CheckerTime) from T_EBOMCheck"))
                  .toString(),
              QStringLiteral("|1899-12-30 00:00:00"));

    clsEBOMCheck missing = signOff("Q", 2);
    EXPECT_EQ(checks.UpdateRecord(missing), 0);
    EXPECT_EQ(count(), 1);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
}

TEST_F(BomCheckStore, OverlongValuesGetTheLengthMessage)
{
    clsEBOMCheck row = signOff("P", 1);
    checks.AddRecord(row);
    row.Approve = QString(100, QLatin1Char('a'));
    EXPECT_EQ(checks.UpdateRecord(row), 0);
    // The number moves to a free parent; under P the add would meet the stored row and not test
    // the length.
    row.GoodsNo = QStringLiteral("Q");
    EXPECT_EQ(checks.AddRecord(row), 0);
    EXPECT_EQ(messages.texts(),
              QStringList(2, QStringLiteral("你输入的内容超过了允许长度，请检查")));
    EXPECT_EQ(count(), 1);
}

TEST_F(BomCheckStore, DeleteAndReadShowTheirErrorsWithTheStopIcon)
{
    clsEBOMCheck row = signOff("P", 1);
    checks.AddRecord(row);
    EXPECT_EQ(checks.DeleteRecord(row), 1);
    EXPECT_EQ(checks.DeleteRecord(row), 0);

    // With the table gone the query itself fails, which gives 2, whereas a missing row gives 0.
    // The table must get its name back before the next SetUp clears it.
    qe::test::execute(QStringLiteral("rename table T_EBOMCheck to T_EBOMCheck_away"));
    EXPECT_EQ(checks.QueryByID(row), 2);
    qe::test::execute(QStringLiteral("rename table T_EBOMCheck_away to T_EBOMCheck"));

    // One message comes from the second delete and one from the failed read.
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("Quennick软件"));
    }
}

} // namespace
