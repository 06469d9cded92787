/*
 * Walks the order type store through listing, adding, renaming and deleting in one continuous
 * test, where later steps depend on the rows left by earlier ones. Return codes alone do not tell
 * all outcomes apart, so the recorded messages are checked beside them.
 */
#include "stores/sales/clsDataBOrderType.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsBOrderType;
using qe::test::scalar;
using salesstore::clsDataBOrderType;
using namespace Qt::StringLiterals;

namespace {

clsBOrderType type(const QString &name)
{
    clsBOrderType t;
    t.OrderType = name;
    return t;
}

QStringList names(const QList<clsBOrderType> &list)
{
    QStringList out;
    for (const clsBOrderType &t : list)
        out << t.OrderType;
    // Sorting keeps the comparison independent of the order in which the store returns rows.
    out.sort();
    return out;
}

class OrderTypes : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_BOrderType"}); }

    clsDataBOrderType store;
    qe::test::MessageRecorder messages;
};

TEST_F(OrderTypes, ListAddRenameDelete)
{
    QList<clsBOrderType> list;
    EXPECT_EQ(store.QueryAll(list), 0);
    EXPECT_TRUE(list.isEmpty());

    // The quote in the name would break a statement that pasted it in unescaped.
    clsBOrderType quoted = type(u"O'Neil"_s);
    EXPECT_EQ(store.AddRecord(quoted), 1);
    clsBOrderType plain = type(u"内销"_s);
    EXPECT_EQ(store.AddRecord(plain), 1);
    EXPECT_EQ(store.AddRecord(plain), 2);
    EXPECT_EQ(store.QueryAll(list), 0);
    EXPECT_EQ(names(list), (QStringList{u"O'Neil"_s, u"内销"_s}));

    clsBOrderType renamed = type(u"外销"_s);
    EXPECT_EQ(store.UpdateRecord(renamed, u"O'Neil"_s), 1);
    // Renaming a name that is not on file also returns 1 and changes nothing.
    EXPECT_EQ(store.UpdateRecord(renamed, u"none"_s), 1);
    clsBOrderType taken = type(u"内销"_s);
    EXPECT_EQ(store.UpdateRecord(taken, u"外销"_s), 3); // the key refuses a name taken
    QList<clsBOrderType> after;
    store.QueryAll(after);
    EXPECT_EQ(names(after), (QStringList{u"内销"_s, u"外销"_s}));
    // The one message comes from the refused rename; it is cleared so that the deletes start from
    // none.
    ASSERT_EQ(messages.messages().size(), 1);
    messages.clear();

    EXPECT_EQ(store.DeleteRecord(renamed), 0);
    EXPECT_EQ(scalar(u"select count(*) from T_BOrderType"_s).toInt(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
    // The second delete finds no row: the code is 0 again, and only the message shows the
    // difference.
    EXPECT_EQ(store.DeleteRecord(renamed), 0);
    EXPECT_EQ(messages.messages().size(), 1);

    clsBOrderType tooLong = type(QString(61, u'x'));
    EXPECT_EQ(store.AddRecord(tooLong), 0);
    EXPECT_EQ(messages.messages().last().text, u"你输入的内容超过了允许长度，请检查"_s);
}

} // namespace
