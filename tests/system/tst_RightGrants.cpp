/*
 * Runs the same grant tests on the store of special rights and on that of data rights, then reads
 * the catalogue of special rights on its own. The typed fixture finds each store's table through a
 * trait, refills it with four grants before each test and counts rows per user to see what a call
 * changed. Result codes differ between the methods for similar outcomes, so each test fixes those
 * of the methods it calls.
 */
#include "stores/system/clsDataDataRight.h"
#include "stores/system/clsDataSSpecModule.h"
#include "stores/system/clsDataSSpecRight.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSSpecModule;
using core::clsSSpecRight;
using qe::test::MessageRecorder;

namespace {

// Both stores use this record, so one helper serves the two tables.
clsSSpecRight grant(const char *user, const char *group, const char *id)
{
    clsSSpecRight g;
    g.UserID = QString::fromUtf8(user);
    g.ModuleID = QString::fromUtf8(group);
    g.RightID = QString::fromUtf8(id);
    return g;
}

// The special rights and the data rights keep their grants alike: every case runs on both.
template <class Store> struct GrantTable;
// The general template has no body, so a store added to the type list without its own table here
// does not compile.
template <> struct GrantTable<sysstore::clsDataSSpecRight> {
    static constexpr const char *table = "T_SSpecRight";
};
template <> struct GrantTable<sysstore::clsDataDataRight> {
    static constexpr const char *table = "t_dataright";
};

template <class Store> class RightGrants : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::execute(QStringLiteral("delete from %1").arg(QLatin1StringView(table)));
        // The values follow the column order user, group, right, which both tables must share. U1
        // holds R01 in two groups, so a grant is known only by all three values together.
        qe::test::execute(
            QStringLiteral("insert into %1 values ('U1', 'Report', 'R01'), "
                           "('U1', 'OA', 'R01'), ('U1', 'Doc', 'D1'), ('U2', 'opln', 'PriceList1')")
                .arg(QLatin1StringView(table)));
    }
    // The owners of the rows and how many they hold, as "user:count" in user order.
    QString owners()
    {
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat(F_UserID, ':', n) order by F_UserID) "
                                  "from (select F_UserID, count(*) n from %1 group by F_UserID) t")
                       .arg(QLatin1StringView(table)))
            .toString();
    }

    // Taken from the trait once, so that the SQL here and in the tests names the table belonging
    // to the store under test.
    static constexpr const char *table = GrantTable<Store>::table;
    Store store;
    MessageRecorder messages;
};

using GrantStores = ::testing::Types<sysstore::clsDataSSpecRight, sysstore::clsDataDataRight>;
TYPED_TEST_SUITE(RightGrants, GrantStores);

// A grant moves through its whole life: absent gives 0, added 1, added again 2, found 1, deleted
// 1, deleted again 2. None of these shows a message.
TYPED_TEST(RightGrants, AddQueryAndDeleteOneGrant)
{
    clsSSpecRight fresh = grant("U3", "Report", "R02");
    EXPECT_EQ(this->store.QueryByID(fresh), 0);
    EXPECT_EQ(this->store.AddRecord(fresh), 1);
    EXPECT_EQ(this->store.AddRecord(fresh), 2);
    EXPECT_EQ(this->store.QueryByID(fresh), 1);
    // The same user and right under another group is a separate grant, which brings U3 to two
    // rows.
    clsSSpecRight otherGroup = grant("U3", "OA", "R02");
    EXPECT_EQ(this->store.AddRecord(otherGroup), 1);
    EXPECT_EQ(this->owners(), QStringLiteral("U1:3,U2:1,U3:2"));

    // Only the grant in group Report goes. The one in OA must still be found below.
    EXPECT_EQ(this->store.DeleteRecord(fresh), 1);
    EXPECT_EQ(this->store.DeleteRecord(fresh), 2);
    EXPECT_EQ(this->store.QueryByID(otherGroup), 1); // the object works on after a 2
    EXPECT_EQ(this->owners(), QStringLiteral("U1:3,U2:1,U3:1"));
    EXPECT_TRUE(this->messages.messages().isEmpty());

    // The right is replaced by 50 characters, too long for the column. This refusal gives 0 and a
    // message, unlike the silent 2 for a duplicate.
    clsSSpecRight tooLong = grant("U3", "Report", "");
    tooLong.RightID = QString(50, QLatin1Char('R'));
    EXPECT_EQ(this->store.AddRecord(tooLong), 0);
    EXPECT_EQ(this->messages.texts(),
              QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TYPED_TEST(RightGrants, ListsAppendToTheCallersList)
{
    // One blank entry plus the four seeded grants makes 5.
    QList<clsSSpecRight> all(1);
    EXPECT_EQ(this->store.QureyAll(all), 1);
    EXPECT_EQ(all.size(), 5);

    QList<clsSSpecRight> mine(1);
    QString user = QStringLiteral("U1");
    EXPECT_EQ(this->store.QueryByUserID(mine, user), 1);
    ASSERT_EQ(mine.size(), 4);
    // Index 0 is the blank entry the caller put in, so the first appended grant is at 1.
    EXPECT_EQ(mine[1].UserID, QStringLiteral("U1"));
    user = QStringLiteral("U9");
    // A user without grants gives 0, and the four entries from the call before stay in the list.
    EXPECT_EQ(this->store.QueryByUserID(mine, user), 0);
    EXPECT_EQ(mine.size(), 4);

    qe::test::execute(QStringLiteral("delete from %1").arg(QLatin1StringView(this->table)));
    QList<clsSSpecRight> none;
    // An empty table gives 2 here, whereas QueryByUserID answers 0 when it has nothing to list.
    EXPECT_EQ(this->store.QureyAll(none), 2);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(this->store.QueryByUserID(none, user), 0);
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

TYPED_TEST(RightGrants, MovingAUsersGrantsToANewIdentifier)
{
    // The cases run in turn on the same rows: the second moves from U7, which owns grants only
    // because the first case put them there.
    struct Case {
        const char *newId;
        const char *oldId;
        qint16 result;
        const char *owners;
    } const cases[] = {
        {"U7", "U1", 1, "U2:1,U7:3"}, // all three rows move
        {"U2", "U7", 2, "U2:1,U7:3"}, // the new identifier has rows: nothing moves
        {"U8", "U0", 0, "U2:1,U7:3"}, // the old identifier has none
    };
    for (const Case &c : cases) {
        QString newId = QString::fromUtf8(c.newId);
        QString oldId = QString::fromUtf8(c.oldId);
        // The new identifier comes first and the old one second. Both are strings, so swapping
        // them would still compile.
        EXPECT_EQ(this->store.UpdateRecord(newId, oldId), c.result) << c.newId;
        EXPECT_EQ(this->owners(), QString::fromUtf8(c.owners)) << c.newId;
    }
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

// One call removes all three grants of U1 whatever their group, and a second finds none and
// returns 2. U2's grant must stay.
TYPED_TEST(RightGrants, DeletingAllGrantsOfAUser)
{
    QString user = QStringLiteral("U1");
    EXPECT_EQ(this->store.DeleteRecordByUserID(user), 1);
    EXPECT_EQ(this->store.DeleteRecordByUserID(user), 2);
    EXPECT_EQ(this->owners(), QStringLiteral("U2:1"));
    EXPECT_TRUE(this->messages.messages().isEmpty());
}

// The catalogue has a table and a store of its own, so it needs no typed fixture.
class RightGroupCatalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SSpecModule"});
        qe::test::execute(
            QStringLiteral("insert into T_SSpecModule values ('SYSMod', 'Mod01', '采购模块'), "
                           "('Report', 'R01', NULL)"));
    }
    sysstore::clsDataSSpecModule store;
    MessageRecorder messages;
};

TEST_F(RightGroupCatalogue, ReadsTheCatalogue)
{
    clsSSpecModule entry;
    entry.ModuleID = QStringLiteral("SYSMod");
    entry.RightID = QStringLiteral("Mod01");
    EXPECT_EQ(store.QueryByID(entry), 1);
    EXPECT_EQ(entry.RightName, QStringLiteral("采购模块"));

    // The record still holds the name from the lookup before, so an empty name proves that the
    // stored NULL was copied over it.
    entry.ModuleID = QStringLiteral("Report");
    entry.RightID = QStringLiteral("R01");
    EXPECT_EQ(store.QueryByID(entry), 1);
    EXPECT_EQ(entry.RightName, QString()); // null name

    // A miss returns 0 and must not touch the name.
    entry.RightName = QStringLiteral("kept");
    entry.RightID = QStringLiteral("R99");
    EXPECT_EQ(store.QueryByID(entry), 0);
    EXPECT_EQ(entry.RightName, QStringLiteral("kept"));

    // One blank entry plus two rows makes 3. The same list goes into the query on the emptied
    // table and has to come back with 3 again.
    QList<clsSSpecModule> all(1);
    EXPECT_EQ(store.QueryAll(all), 1);
    EXPECT_EQ(all.size(), 3);
    qe::test::clearTables({"T_SSpecModule"});
    EXPECT_EQ(store.QueryAll(all), 0);
    EXPECT_EQ(all.size(), 3);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
