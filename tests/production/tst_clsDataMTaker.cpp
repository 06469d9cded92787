#include "stores/production/clsDataMTaker.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsMTaker;
using prodstore::clsDataMTaker;
using qe::test::execute;
using qe::test::scalar;
using namespace Qt::StringLiterals;

namespace {

clsMTaker taker(const QString &id, const QString &name)
{
    clsMTaker t;
    t.TakerID = id;
    t.TakerName_1st = name;
    return t;
}

// The stored receivers as "id=name", sorted, blanks shown as they are.
QString stored()
{
    return scalar(u"select group_concat(concat('[', F_TakerID, ']=[', F_TakerName_1st, ']') "
                  "order by F_TakerID) from T_MTaker"_s)
        .toString();
}

class Takers : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_MTaker"}); }

    clsDataMTaker store;
    qe::test::MessageRecorder messages;
};

TEST_F(Takers, QueryAllAppendsAndAnswersOneEvenWhenEmpty)
{
    QList<clsMTaker> all{taker(u"keep"_s, QString())};
    EXPECT_EQ(store.QueryAll(all), 1);
    EXPECT_EQ(all.size(), 1);
    execute(u"insert into T_MTaker values ('T1', '张三'), ('T2', '李四')"_s);
    EXPECT_EQ(store.QueryAll(all), 1);
    ASSERT_EQ(all.size(), 3);
    QStringList names{all[1].TakerName_1st, all[2].TakerName_1st};
    names.sort();
    EXPECT_EQ(names, (QStringList{u"张三"_s, u"李四"_s}));
}

TEST_F(Takers, AddKeepsBlanksAndRefusesAnExistingIdentifier)
{
    clsMTaker first = taker(u" T1 "_s, u" 张三"_s);
    EXPECT_EQ(store.AddRecord(first), 1);
    clsMTaker again = taker(u" T1 "_s, u"other"_s);
    EXPECT_EQ(store.AddRecord(again), 0);
    EXPECT_EQ(stored(), u"[ T1 ]=[ 张三]"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Takers, UpdateTrimsAndFindsByTheOldIdentifier)
{
    execute(u"insert into T_MTaker values ('T1', 'a'), ('T2', 'b')"_s);
    struct Case {
        const char *what;
        const char *id;
        const char *name;
        const char *tempId;
        const char *after;
    } const cases[] = {
        {"name only", "T1", " 甲 ", "T1", "[T1]=[甲],[T2]=[b]"},
        {"new identifier, old one found without blanks", " T3", "乙", " T1 ", "[T2]=[b],[T3]=[乙]"},
        {"no such receiver changes nothing", "T9", "x", "T7", "[T2]=[b],[T3]=[乙]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clsMTaker t = taker(QString::fromUtf8(c.id), QString::fromUtf8(c.name));
        EXPECT_EQ(store.UpdateRecord(t, QString::fromUtf8(c.tempId)), 1);
        EXPECT_EQ(stored(), QString::fromUtf8(c.after));
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Takers, ErrorsGiveTwo)
{
    execute(u"insert into T_MTaker values ('T1', 'a'), ('T2', 'b')"_s);
    clsMTaker clash = taker(u"T2"_s, u"a"_s);
    EXPECT_EQ(store.UpdateRecord(clash, u"T1"_s), 2);
    clsMTaker tooLong = taker(u"T3"_s, QString(120, u'n'));
    EXPECT_EQ(store.AddRecord(tooLong), 2);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[1].text, u"你输入的内容超过了允许长度，请检查"_s);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
    }
    EXPECT_EQ(stored(), u"[T1]=[a],[T2]=[b]"_s);

    messages.clear();
    execute(u"rename table T_MTaker to T_MTaker_away"_s);
    QList<clsMTaker> all;
    const qint16 query = store.QueryAll(all);
    clsMTaker t1 = taker(u"T1"_s, {});
    const qint16 removed = store.DeleteRecord(t1);
    execute(u"rename table T_MTaker_away to T_MTaker"_s);
    EXPECT_EQ(query, 2);
    EXPECT_EQ(removed, 2);
    ASSERT_EQ(messages.messages().size(), 2);
    for (const qe::ui::Message &m : messages.messages())
        EXPECT_EQ(m.icon, qe::ui::Icon::Critical);
}

TEST_F(Takers, DeleteAnswersOneOrZero)
{
    execute(u"insert into T_MTaker values ('T1', 'a')"_s);
    clsMTaker t1 = taker(u"T1"_s, {});
    EXPECT_EQ(store.DeleteRecord(t1), 1);
    EXPECT_EQ(store.DeleteRecord(t1), 0);
    EXPECT_EQ(stored(), QString());
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
