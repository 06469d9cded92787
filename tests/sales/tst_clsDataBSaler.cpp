/*
 * Checks the list of salesmen kept by clsDataBSaler: adding, renaming, giving a new code, reading,
 * deleting and building the texts for choice lists. Tests compare the whole table through
 * onFile(), so a change to a wrong row shows up as well. The codes are not uniform: AddRecord
 * gives 2 for a code already on file and 0 for an error, QueryByID gives 0 for not found and 2 for
 * an error, and DeleteRecord gives 2 when there was nothing to delete.
 */
#include "stores/sales/clsDataBSaler.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBSaler;
using qe::test::execute;
using qe::test::scalar;
using salesstore::clsDataBSaler;
using namespace Qt::StringLiterals;

namespace {

clsBSaler saler(const QString &id, const QString &name)
{
    clsBSaler s;
    s.SalerID = id;
    s.Saler_1st = name;
    s.Saler_m = u"m"_s;
    s.Saler_last = u"last"_s;
    return s;
}

// Every salesman on file as "code:name:middle:last", by code.
QString onFile()
{
    // concat_ws skips nulls, so a salesman without a name would show as "S2:m2:l2", while an empty
    // name keeps its colon.
    return scalar(u"select group_concat(concat_ws(':', F_SalerID, F_Saler_1st, F_Saler_m, "
                  "F_Saler_last) order by F_SalerID separator ' ') from T_BSaler"_s)
        .toString();
}

class Salesmen : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, as the change is to the column and not to its
    // rows.
    static void SetUpTestSuite()
    {
        // Rows carried over from older data may lack a name.
        execute(u"alter table T_BSaler modify F_Saler_1st varchar(99) null"_s);
    }
    void SetUp() override { qe::test::clearTables({"T_BSaler"}); }

    clsDataBSaler store;
    qe::test::MessageRecorder messages;
};

TEST_F(Salesmen, AddWritesCodeAndNameOnly)
{
    // saler() also fills the middle and last name, but the row must have them empty.
    clsBSaler s = saler(u"S1"_s, u"王"_s);
    EXPECT_EQ(store.AddRecord(s), 1);
    EXPECT_EQ(onFile(), u"S1:王::"_s);

    clsBSaler again = saler(u"S1"_s, u"李"_s);
    EXPECT_EQ(store.AddRecord(again), 2);
    EXPECT_EQ(onFile(), u"S1:王::"_s);
    EXPECT_TRUE(messages.messages().isEmpty());

    // The name column holds 99 characters, so 100 is one too many.
    clsBSaler tooLong = saler(u"S2"_s, QString(100, u'x'));
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    EXPECT_EQ(messages.texts(), QStringList{u"你输入的内容超过了允许长度，请检查"_s});
    EXPECT_EQ(onFile(), u"S1:王::"_s);
}

TEST_F(Salesmen, UpdateRenamesAndReKeysByTheFormerCode)
{
    execute(u"insert into T_BSaler values ('S1', '王', 'm', 'l'), ('S2', '李', '', '')"_s);
    // The cases run in order on the same rows, each starting from what the one before left. Code
    // and name are trimmed before they are stored, so " S1 " and " 王五 " become S1 and 王五. A former
    // code not on file still gives 1 with nothing changed, while a code that is taken gives 0 and
    // a message.
    struct Case {
        const char *what;
        clsBSaler entity;
        QString tempId;
        qint16 result;
        QString after;
        int messages;
    } const cases[] = {
        {"rename", saler(u" S1 "_s, u" 王五 "_s), u"S1 "_s, 1, u"S1:王五:m:l S2:李::"_s, 0},
        {"new code", saler(u"S3"_s, u"王五"_s), u"S1"_s, 1, u"S2:李:: S3:王五:m:l"_s, 0},
        {"former code not on file", saler(u"S4"_s, u"x"_s), u"S9"_s, 1, u"S2:李:: S3:王五:m:l"_s,
         0},
        {"new code taken", saler(u"S2"_s, u"x"_s), u"S3"_s, 0, u"S2:李:: S3:王五:m:l"_s, 1},
    };
    for (const Case &c : cases) {
        messages.clear();
        clsBSaler e = c.entity;
        EXPECT_EQ(store.UpdateRecord(e, c.tempId), c.result) << c.what;
        EXPECT_EQ(onFile(), c.after) << c.what;
        EXPECT_EQ(messages.messages().size(), c.messages) << c.what;
    }
}

TEST_F(Salesmen, ReadsAndDelete)
{
    execute(u"insert into T_BSaler values ('S1', '王', 'm', 'l'), ('S2', null, 'm2', 'l2'), "
            "('S3', '', '', '')"_s);

    clsBSaler one = saler(u"S1"_s, QString());
    // Cleared so that the m expected below can only have come from the table.
    one.Saler_m.clear();
    EXPECT_EQ(store.QueryByID(one), 1);
    EXPECT_EQ((QStringList{one.SalerID, one.Saler_1st, one.Saler_m, one.Saler_last}),
              (QStringList{u"S1"_s, u"王"_s, u"m"_s, u"l"_s}));
    clsBSaler none = saler(u"S9"_s, u"kept"_s);
    EXPECT_EQ(store.QueryByID(none), 0);
    EXPECT_EQ(none.Saler_1st, u"kept"_s);

    QList<clsBSaler> all(1);
    store.QueryAll(all);
    ASSERT_EQ(all.size(), 4);
    // The first element was in the list before the call. QueryAll leaves the middle name out even
    // for S1, which has one, and reads the null name of S2 as empty.
    for (const clsBSaler &s : all.mid(1)) {
        EXPECT_EQ(s.Saler_m, QString());
        EXPECT_EQ(s.Saler_1st, s.SalerID == u"S1"_s ? u"王"_s : QString());
    }

    // The display text of the salesman choice lists.
    struct Case {
        QString code;
        QString id;
        QString text;
    } const names[] = {
        {u"S1"_s, u"S1"_s, u"S1-王"_s},
        {u"S2"_s, u"S2"_s, u"S2"_s},  // no name: the code alone
        {u"S3"_s, u"S3"_s, u"S3-"_s}, // an empty name keeps the separator
        {u"S9"_s, QString(), QString()},
    };
    // An entry is appended even for an unknown code: S9 gives one with empty code and text, so the
    // size is 2 in each case.
    for (const Case &c : names) {
        QList<clsBSaler> list(1);
        store.QuerySalerName(list, c.code);
        ASSERT_EQ(list.size(), 2) << c.code.toStdString();
        EXPECT_EQ(list[1].SalerID, c.id);
        EXPECT_EQ(list[1].Saler_1st, c.text);
    }

    clsBSaler gone = saler(u"S2"_s, QString());
    EXPECT_EQ(store.DeleteRecord(gone), 1);
    EXPECT_EQ(store.DeleteRecord(gone), 2);
    EXPECT_EQ(onFile(), u"S1:王:m:l S3:::"_s);
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(Salesmen, ErrorsShowTheirMessage)
{
    // Without its table each of the six calls below fails and shows one message. The table is back
    // before the first ASSERT that could end the test.
    execute(u"rename table T_BSaler to T_BSalerAway"_s);
    clsBSaler s = saler(u"S1"_s, u"x"_s);
    QList<clsBSaler> list(1);
    EXPECT_EQ(store.QueryByID(s), 2);
    store.QueryAll(list);
    EXPECT_EQ(store.AddRecord(s), 0);
    EXPECT_EQ(store.UpdateRecord(s, u"S1"_s), 0);
    EXPECT_EQ(store.DeleteRecord(s), 0);
    store.QuerySalerName(list, u"S1"_s);
    execute(u"rename table T_BSalerAway to T_BSaler"_s);
    EXPECT_EQ(list.size(), 1);
    ASSERT_EQ(messages.messages().size(), 6);
    for (const qe::ui::Message &m : messages.messages()) {
        EXPECT_EQ(m.icon, qe::ui::Icon::Information);
        EXPECT_EQ(m.title, u"Quennick软件"_s);
        // The server may report the table name in lower case.
        EXPECT_TRUE(m.text.contains(u"T_BSaler"_s, Qt::CaseInsensitive));
    }
}

} // namespace
