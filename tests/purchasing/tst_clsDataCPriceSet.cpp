/*
 * Checks the store of a single numeric setting: reading it, adding a value and rewriting it, with
 * the return codes and messages of each case. Tests put the table into a known state by SQL, call
 * the store, then compare the code, the table and the recorder. SetUp empties the table first, so
 * the row counts are exact.
 */
#include "stores/purchasing/clsDataCPriceSet.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCPriceSet;
using purchstore::clsDataCPriceSet;
using qe::test::execute;
using qe::test::scalar;

namespace {

clsCPriceSet setting(qint16 value)
{
    clsCPriceSet s;
    s.PriceSet = value;
    return s;
}

class PriceDefaultSwitch : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_CPriceSet"}); }

    clsDataCPriceSet store;
    qe::test::MessageRecorder messages;
};

TEST_F(PriceDefaultSwitch, EmptyTableReadsZeroAndRefusesTheRewrite)
{
    EXPECT_EQ(store.QueryByID(), 0);
    clsCPriceSet three = setting(3);
    // With no row to rewrite the update returns 0, tells the user and inserts nothing; a first
    // value has to come in through AddRecord.
    EXPECT_EQ(store.UpdateRecord(three), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件");
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPriceSet")).toInt(), 0);

    clsCPriceSet two = setting(2);
    EXPECT_EQ(store.AddRecord(two), 1);
    EXPECT_EQ(store.QueryByID(), 2);
}

TEST_F(PriceDefaultSwitch, AddRefusesOnlyTheSameValue)
{
    execute(QStringLiteral("insert into T_CPriceSet values (2)"));
    clsCPriceSet two = setting(2);
    // 2 means the value is already there. Another value is accepted as a second row, so adding
    // does not replace the old setting.
    EXPECT_EQ(store.AddRecord(two), 2);
    clsCPriceSet three = setting(3);
    EXPECT_EQ(store.AddRecord(three), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_CPriceSet")).toInt(), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PriceDefaultSwitch, UpdateRewritesTheRow)
{
    execute(QStringLiteral("insert into T_CPriceSet values (1)"));
    clsCPriceSet three = setting(3);
    EXPECT_EQ(store.UpdateRecord(three), 1);
    // Rewriting 3 with 3 must still report 1, though the row's content does not change.
    EXPECT_EQ(store.UpdateRecord(three), 1);
    EXPECT_EQ(store.QueryByID(), 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(PriceDefaultSwitch, UnreadableSwitchShowsStopMessageAndReadsZero)
{
    // A table that lost its key may hold a null switch.
    execute(QStringLiteral("alter table T_CPriceSet drop primary key, "
                           "modify F_PriceSet smallint null"));
    execute(QStringLiteral("insert into T_CPriceSet values (null)"));
    // The same 0 as for an empty table; here the stop message tells the two apart.
    EXPECT_EQ(store.QueryByID(), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].title, u"Quennick软件");
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    // The null row has to go first, or the not-null column and the key could not be restored for
    // the other tests.
    execute(QStringLiteral("delete from T_CPriceSet"));
    execute(QStringLiteral("alter table T_CPriceSet modify F_PriceSet smallint not null, "
                           "add primary key (F_PriceSet)"));
}

} // namespace
