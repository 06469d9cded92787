#include "stores/system/clsDataSDepartment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSDepartment;
using qe::test::MessageRecorder;
using sysstore::clsDataSDepartment;

namespace {

clsSDepartment department(const char *id, const char *name = "")
{
    clsSDepartment d;
    d.DepartmentID = QString::fromUtf8(id);
    d.DepartmentName = QString::fromUtf8(name);
    return d;
}

class DepartmentStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SDepartment"});
        qe::test::execute(QStringLiteral("insert into T_SDepartment values "
                                         "('D01', '研发部'), ('D02', '采购部'), ('D03', NULL)"));
    }
    QString nameOf(const char *id)
    {
        return qe::test::scalar(QStringLiteral("select F_DepartmentName from T_SDepartment "
                                               "where F_DepartmentID = '%1'")
                                    .arg(QLatin1StringView(id)))
            .toString();
    }
    int count()
    {
        return qe::test::scalar(QStringLiteral("select count(*) from T_SDepartment")).toInt();
    }

    clsDataSDepartment store;
    MessageRecorder messages;
};

TEST_F(DepartmentStore, QueriesByIdAndByName)
{
    clsSDepartment d = department("D02", "unchanged");
    EXPECT_EQ(store.QueryByID(d), 1);
    EXPECT_EQ(d.DepartmentName, QStringLiteral("采购部"));

    clsSDepartment byName = department("", "研发部");
    EXPECT_EQ(store.QueryByName(byName), 1);
    EXPECT_EQ(byName.DepartmentID, QStringLiteral("D01"));

    clsSDepartment nullName = department("D03", "before");
    EXPECT_EQ(store.QueryByID(nullName), 1);
    EXPECT_EQ(nullName.DepartmentName, QString());

    clsSDepartment missing = department("D99", "kept");
    EXPECT_EQ(store.QueryByID(missing), 0);
    EXPECT_EQ(missing.DepartmentName, QStringLiteral("kept"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DepartmentStore, QueryAllAppendsToTheCallersList)
{
    QList<clsSDepartment> list{department("X")};
    EXPECT_EQ(store.QueryAll(list), 1);
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].DepartmentID, QStringLiteral("X"));

    qe::test::clearTables({"T_SDepartment"});
    QList<clsSDepartment> empty{department("Y")};
    EXPECT_EQ(store.QueryAll(empty), 0);
    EXPECT_EQ(empty.size(), 1);
}

TEST_F(DepartmentStore, AddRefusesAnExistingCodeSilently)
{
    clsSDepartment fresh = department("D04", "品保部");
    EXPECT_EQ(store.AddRecord(fresh), 1);
    EXPECT_EQ(nameOf("D04"), QStringLiteral("品保部"));

    clsSDepartment taken = department("D01", "另一个");
    EXPECT_EQ(store.AddRecord(taken), 2);
    EXPECT_EQ(nameOf("D01"), QStringLiteral("研发部"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(DepartmentStore, TooLongNameShowsTheLengthMessageAndStoresNothing)
{
    clsSDepartment d = department("D05");
    d.DepartmentName = QString(61, QChar(0x90E8)); // 部 x 61
    EXPECT_EQ(store.AddRecord(d), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    const qe::ui::Message &m = messages.messages().first();
    EXPECT_EQ(m.text, QStringLiteral("你输入的内容超过了允许长度，请检查"));
    EXPECT_EQ(m.title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(m.icon, qe::ui::Icon::Information);
    EXPECT_EQ(count(), 3);
}

TEST_F(DepartmentStore, DeleteNeedsAnExistingCode)
{
    clsSDepartment d = department("D02");
    EXPECT_EQ(store.DeleteRecord(d), 1);
    EXPECT_EQ(count(), 2);

    clsSDepartment missing = department("D99");
    EXPECT_EQ(store.DeleteRecord(missing), 0);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_NE(messages.messages().first().text,
              QStringLiteral("你输入的内容超过了允许长度，请检查"));
    EXPECT_EQ(count(), 2);
}

TEST_F(DepartmentStore, UpdateRenamesByPreviousCode)
{
    struct Case {
        const char *preId;
        const char *id;
        const char *name;
        qint16 result;
        const char *checkId;
        const char *expectedName;
    } const cases[] = {
        {"D01", "D01", "研发中心", 1, "D01", "研发中心"}, // same code: only the name
        {"D02", "D22", "采购中心", 1, "D22", "采购中心"}, // new code
        {"D77", "D78", "无", 1, "D78", ""},               // no such row: done, nothing changed
        {"D22", "D01", "冲突", 3, "D22", "采购中心"},     // code taken: error, nothing changed
    };
    for (const Case &c : cases) {
        clsSDepartment d = department(c.id, c.name);
        QString pre = QString::fromUtf8(c.preId);
        EXPECT_EQ(store.UpdateRecord(d, pre), c.result) << c.preId;
        EXPECT_EQ(nameOf(c.checkId), QString::fromUtf8(c.expectedName)) << c.preId;
    }
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(count(), 3);
}

} // namespace
