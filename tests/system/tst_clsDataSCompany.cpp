#include "stores/system/clsDataSCompany.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSCompany;
using qe::test::MessageRecorder;
using sysstore::clsDataSCompany;

namespace {

clsSCompany company(const char *name)
{
    clsSCompany c;
    c.CompanyName = QString::fromUtf8(name);
    c.CompanyShort = QStringLiteral("简称");
    c.CompanyEnglishName = QStringLiteral("Quennick Ltd.");
    c.CompanyContact = QStringLiteral("王经理");
    c.Company_www = QStringLiteral("www.example.com");
    return c;
}

int rows()
{
    return qe::test::scalar(QStringLiteral("select count(*) from T_SCompany")).toInt();
}

class CompanyStore : public ::testing::Test {
protected:
    void SetUp() override { qe::test::clearTables({"T_SCompany"}); }
    clsDataSCompany store;
    MessageRecorder messages;
};

TEST_F(CompanyStore, TheProfileIsOneRowKeyedOne)
{
    QList<clsSCompany> list{company("old")};
    EXPECT_FALSE(store.QueryAll(list).isValid());
    EXPECT_TRUE(list.isEmpty()); // replaced by the empty table's rows

    clsSCompany first = company("甲公司");
    EXPECT_EQ(store.AddRecord(first), 1);
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select concat(F_CompanyID, F_Companywww) from T_SCompany"))
            .toString(),
        QStringLiteral("1www.example.com"));

    clsSCompany keyed = company("乙公司");
    keyed.CompanyID = QStringLiteral("1");
    EXPECT_EQ(store.AddRecord(keyed), 2);
    EXPECT_TRUE(messages.messages().isEmpty());
    // The window leaves the key empty: a second row would still take "1", which the table refuses.
    clsSCompany second = company("丙公司");
    EXPECT_EQ(store.AddRecord(second), 0);
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(rows(), 1);

    list = {company("old"), company("older")};
    EXPECT_FALSE(store.QueryAll(list).isValid());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].CompanyName, QStringLiteral("甲公司"));
    EXPECT_EQ(list[0].Company_www, QStringLiteral("www.example.com"));
}

TEST_F(CompanyStore, UpdateRewritesTheRowWhateverTheKey)
{
    clsSCompany c = company("甲公司");
    EXPECT_EQ(store.UpdateRecord(c), 3); // no row yet
    ASSERT_EQ(messages.messages().size(), 1);

    ASSERT_EQ(store.AddRecord(c), 1);
    clsSCompany changed = company("新名称");
    changed.CompanyID = QStringLiteral("77");
    changed.CompanyEmail = QStringLiteral("info@example.com");
    EXPECT_EQ(store.UpdateRecord(changed), 1);
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select concat(F_CompanyID, F_CompanyName, F_CompanyEmail) "
                                        "from T_SCompany"))
            .toString(),
        QStringLiteral("1新名称info@example.com"));
    EXPECT_EQ(store.UpdateRecord(changed), 1); // nothing changes, the row is still found

    changed.CompanyName = QString(201, QChar(0x540D));
    EXPECT_EQ(store.UpdateRecord(changed), 3);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("你输入的内容超过了允许长度，请检查"));
}

TEST_F(CompanyStore, DeleteFindsTheRowByName)
{
    clsSCompany c = company("甲公司");
    ASSERT_EQ(store.AddRecord(c), 1);
    clsSCompany other = company("别的公司");
    EXPECT_EQ(store.DeleteRecord(other), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_NE(messages.texts().first(), QStringLiteral("你输入的内容超过了允许长度，请检查"));
    EXPECT_EQ(store.DeleteRecord(c), 1);
    EXPECT_EQ(rows(), 0);
}

TEST_F(CompanyStore, TooLongNameOnAddStoresNothing)
{
    clsSCompany c = company("");
    c.CompanyName = QString(201, QChar(0x540D));
    EXPECT_EQ(store.AddRecord(c), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
    EXPECT_EQ(rows(), 0);
}

} // namespace
