/*
 * Runs the buyer store against the real T_CBuyer table and checks the return code, the rows left
 * behind and the messages shown. The fixture clears the table before each test, so a test puts in
 * its own rows, through the store or with plain SQL. Stored rows and returned lists are flattened
 * to the same text form, parts joined by slashes and buyers by commas, so one string comparison
 * covers four columns. Two tests alter or rename the table itself and have to put it back at their
 * end, since the other tests use it too.
 */
#include "stores/purchasing/clsDataCBuyer.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsCBuyer;
using purchstore::CBuyerFilter;
using purchstore::clsDataCBuyer;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

clsCBuyer buyer(const QString &id, const QString &name, const QString &middle = {},
                const QString &last = {})
{
    clsCBuyer b;
    b.BuYerID = id;
    b.Buyer_1st = name;
    b.Buyer_m = middle;
    b.Buyer_last = last;
    return b;
}

QString buyersOnFile()
{
    // concat_ws leaves out null arguments together with their separator, so "B2/李四//" also proves
    // that the two missing parts were stored as empty text; a null would cost a slash.
    return scalar(u"select group_concat(concat_ws('/', F_BuyerID, F_Buyer_1st, F_Buyer_m, "
                  "F_Buyer_last) order by F_BuyerID) from T_CBuyer"_s)
        .toString();
}

QString listed(const QList<clsCBuyer> &list)
{
    QStringList out;
    for (const clsCBuyer &b : list)
        out << QStringList{b.BuYerID, b.Buyer_1st, b.Buyer_m, b.Buyer_last}.join(u'/');
    // Sorted so that a comparison does not depend on the order in which the store returned the
    // buyers.
    out.sort();
    return out.join(u',');
}

class Buyers : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_CBuyer"}); }

    clsDataCBuyer store;
    qe::test::MessageRecorder messages;
};

TEST_F(Buyers, AddRefusesATakenIdentifier)
{
    clsCBuyer b = buyer(u"B1"_s, u"张三"_s, u"m"_s, u"l"_s);
    EXPECT_EQ(store.AddRecord(b), 1);
    clsCBuyer plain = buyer(u"B2"_s, u"李四"_s);
    EXPECT_EQ(store.AddRecord(plain), 1);
    // A taken identifier is reported by the code 2 alone, without a message, and the first B1 row
    // keeps its name.
    clsCBuyer again = buyer(u"B1"_s, u"other"_s);
    EXPECT_EQ(store.AddRecord(again), 2);
    EXPECT_EQ(buyersOnFile(), u"B1/张三/m/l,B2/李四//"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // Twenty characters do not fit the identifier column. This failure gives 0 and a message, so a
    // caller can tell it from the 2 of a taken identifier.
    clsCBuyer tooLong = buyer(QString(20, u'x'), u"n"_s);
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
}

TEST_F(Buyers, RewriteMayGiveTheBuyerANewIdentifier)
{
    execute(u"insert into T_CBuyer values ('B1', 'one', 'm', 'l'), ('B2', 'two', '', '')"_s);
    // The cases run in order on the same rows, and each starts from what the one before it left:
    // the third turns B1 into B3, which the fourth and fifth then use as the old identifier.
    // Moving or removing a case changes what the later ones must expect.
    struct Case {
        const char *what;
        clsCBuyer entity;
        QString oldId;
        qint16 result;
        const char *buyers;
        int messages;
    } const cases[] = {
        {"same identifier, empty parts overwrite", buyer(u"B1"_s, u"uno"_s), u"B1"_s, 1,
         "B1/uno//,B2/two//", 0},
        {"same values again", buyer(u"B1"_s, u"uno"_s), u"B1"_s, 1, "B1/uno//,B2/two//", 0},
        {"new identifier", buyer(u"B3"_s, u"three"_s, u"x"_s), u"B1"_s, 1, "B2/two//,B3/three/x/",
         0},
        {"new identifier taken", buyer(u"B2"_s, u"dup"_s), u"B3"_s, 2, "B2/two//,B3/three/x/", 0},
        {"letter case only: the database finds it taken", buyer(u"b3"_s, u"t"_s), u"B3"_s, 2,
         "B2/two//,B3/three/x/", 0},
        {"old identifier on no buyer", buyer(u"B7"_s, u"n"_s), u"B9"_s, 0, "B2/two//,B3/three/x/",
         1},
        {"too long", buyer(u"B2"_s, QString(20, u'n')), u"B2"_s, 0, "B2/two//,B3/three/x/", 1},
    };
    for (const Case &c : cases) {
        messages.clear();
        clsCBuyer entity = c.entity;
        // The old record carries an identifier and nothing else, so the store has to find the row
        // by that alone.
        clsCBuyer old = buyer(c.oldId, {});
        EXPECT_EQ(store.UpdateRecord(entity, old), c.result) << c.what;
        EXPECT_EQ(buyersOnFile(), QString::fromUtf8(c.buyers)) << c.what;
        EXPECT_EQ(messages.messages().size(), c.messages) << c.what;
    }
    // The recorder is emptied at the start of each round, so this sees the message of the last
    // case only.
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
}

TEST_F(Buyers, DeleteOfAnUnknownBuyerIsDone)
{
    execute(u"insert into T_CBuyer values ('B1', 'one', '', ''), ('B2', 'two', '', '')"_s);
    // B9 is not on file and still gives 1, so the return code does not tell whether a row was
    // removed; the check of the table after the loop does.
    for (const QString &id : {u"B1"_s, u"B9"_s}) {
        clsCBuyer b = buyer(id, {});
        EXPECT_EQ(store.DeleteRecord(b), 1) << qPrintable(id);
    }
    EXPECT_EQ(buyersOnFile(), u"B2/two//"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Buyers, ListsAndLookups)
{
    // The list starts with one blank buyer to show that QueryAll appends: an empty table gives 0
    // and leaves the list at one entry.
    QList<clsCBuyer> all{clsCBuyer()};
    EXPECT_EQ(store.QueryAll(all), 0);
    EXPECT_EQ(all.size(), 1);

    // The column must accept null for a while so that B2 can be stored with a null middle part,
    // which has to read back as empty text. The checks in this test are EXPECT, so a failed one
    // still reaches the lines that restore the column.
    execute(u"alter table T_CBuyer modify F_Buyer_m varchar(255) null"_s);
    execute(u"insert into T_CBuyer values ('B1', '张三', 'm', 'l'), ('B2', '李_四', null, ''), "
            "('X3', '张三', '', '')"_s);
    EXPECT_EQ(store.QueryAll(all), 1);
    all.removeFirst();
    EXPECT_EQ(listed(all), u"B1/张三/m/l,B2/李_四//,X3/张三//"_s);

    clsCBuyer byId = buyer(u"B2"_s, u"x"_s, u"y"_s, u"z"_s);
    EXPECT_EQ(store.QueryByID(byId), 1);
    EXPECT_EQ(listed({byId}), u"B2/李_四//"_s);
    clsCBuyer noId = byId;
    // Copied from the B2 just read, so a lookup that finds nothing can be seen to leave the other
    // parts as they were.
    noId.BuYerID = u"B9"_s;
    EXPECT_EQ(store.QueryByID(noId), 0);
    EXPECT_EQ(listed({noId}), u"B9/李_四//"_s);

    // A name two buyers share gives one of them; only the identifier changes.
    clsCBuyer byName = buyer(u"old"_s, u"张三"_s, u"keep"_s);
    EXPECT_EQ(store.QueryIDByName(byName), 1);
    EXPECT_TRUE(byName.BuYerID == u"B1"_s || byName.BuYerID == u"X3"_s);
    EXPECT_EQ(byName.Buyer_m, u"keep"_s);
    // 张 is only the beginning of 张三, so the 0 shows that this lookup compares the whole name,
    // unlike the fragments of QueryByStrSql.
    clsCBuyer noName = buyer(u"old"_s, u"张"_s);
    EXPECT_EQ(store.QueryIDByName(noName), 0);
    EXPECT_EQ(noName.BuYerID, u"old"_s);

    // Conditions are fragments that must all match: "3" is found in X3 only, "三" in the names of
    // B1 and X3, so together they leave X3. B1 was stored with the parts m and l, yet is expected
    // as "B1/张三//", because this query does not fill them.
    struct Case {
        const char *what;
        CBuyerFilter filter;
        qint16 result;
        const char *buyers;
    } const cases[] = {
        {"no condition: every buyer, identifier and name only",
         {},
         1,
         "B1/张三//,B2/李_四//,X3/张三//"},
        {"identifier fragment",
         {{{CBuyerFilter::Field::BuyerID, u"B"_s}}},
         1,
         "B1/张三//,B2/李_四//"},
        {"both fragments",
         {{{CBuyerFilter::Field::BuyerID, u"3"_s}, {CBuyerFilter::Field::Buyer_1st, u"三"_s}}},
         1,
         "X3/张三//"},
        {"an underscore stands for one character",
         {{{CBuyerFilter::Field::Buyer_1st, u"李__"_s}}},
         1,
         "B2/李_四//"},
        {"a lone underscore finds every name",
         {{{CBuyerFilter::Field::Buyer_1st, u"_"_s}}},
         1,
         "B1/张三//,B2/李_四//,X3/张三//"},
        {"a percent sign stands for any run",
         {{{CBuyerFilter::Field::BuyerID, u"B%2"_s}}},
         1,
         "B2/李_四//"},
        {"nothing", {{{CBuyerFilter::Field::Buyer_1st, u"王"_s}}}, 0, ""},
    };
    for (const Case &c : cases) {
        QList<clsCBuyer> found;
        EXPECT_EQ(store.QueryByStrSql(found, c.filter), c.result) << c.what;
        EXPECT_EQ(listed(found), QString::fromUtf8(c.buyers)) << c.what;
    }
    // The rows go first, because B2 holds a null that a not-null column cannot keep.
    execute(u"delete from T_CBuyer"_s);
    execute(u"alter table T_CBuyer modify F_Buyer_m varchar(255) not null default ''"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Buyers, ErrorsShowTheirMessageAndCode)
{
    // With the table away, each call fails in the database, whatever record it is given.
    execute(u"rename table T_CBuyer to T_CBuyerAway"_s);
    clsCBuyer b = buyer(u"B1"_s, u"n"_s);
    clsCBuyer old = buyer(u"B1"_s, {});
    QList<clsCBuyer> list;
    // The lookups report a failure as 2, because their 0 already means that nothing was found. The
    // three writing calls report it as 0, and the icon differs between adding or updating and
    // deleting.
    struct Case {
        const char *what;
        std::function<qint16()> call;
        qint16 result;
        qe::ui::Icon icon;
    } const cases[] = {
        {"QueryIDByName", [&] { return store.QueryIDByName(b); }, 2, qe::ui::Icon::Critical},
        {"QueryByStrSql", [&] { return store.QueryByStrSql(list, {}); }, 2, qe::ui::Icon::Critical},
        {"QueryByID", [&] { return store.QueryByID(b); }, 2, qe::ui::Icon::Critical},
        {"QueryAll", [&] { return store.QueryAll(list); }, 2, qe::ui::Icon::Critical},
        {"AddRecord", [&] { return store.AddRecord(b); }, 0, qe::ui::Icon::Information},
        {"UpdateRecord", [&] { return store.UpdateRecord(b, old); }, 0, qe::ui::Icon::Information},
        {"DeleteRecord", [&] { return store.DeleteRecord(b); }, 0, qe::ui::Icon::Critical},
    };
    for (const Case &c : cases) {
        messages.clear();
        EXPECT_EQ(c.call(), c.result) << c.what;
        ASSERT_EQ(messages.messages().size(), 1) << c.what;
        EXPECT_EQ(messages.messages().first().icon, c.icon) << c.what;
        EXPECT_EQ(messages.messages().first().title, u"Quennick软件"_s) << c.what;
        EXPECT_TRUE(messages.messages().first().text.contains(u"T_CBuyer"_s, Qt::CaseInsensitive))
            << c.what;
    }
    execute(u"rename table T_CBuyerAway to T_CBuyer"_s);
}

} // namespace
