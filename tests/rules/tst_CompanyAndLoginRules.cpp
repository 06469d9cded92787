/*
 * Runs the company, user and right rule classes against a test database and compares their return
 * codes with the messages recorded while they run. The fixture empties the three tables first, so
 * the rows a test meets are those it stored itself. The company test is a chain in which later
 * steps work on the row earlier ones left, while the login and right test expects codes and
 * filled-in fields without a single message.
 */
#include "rules/system/clsBusSCompany.h"
#include "rules/system/clsBusSRight.h"
#include "rules/system/clsBusSUser.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using qe::test::MessageRecorder;

namespace {

class SysRules : public ::testing::Test {
protected:
    // Clearing before the test, not after it, keeps rows left by an aborted run from turning a
    // first add into a duplicate.
    void SetUp() override { qe::test::clearTables({"T_SCompany", "T_SUser", "T_SRight"}); }
    MessageRecorder messages;
};

TEST_F(SysRules, CompanyChangesAreAnsweredWithTheirMessages)
{
    sysrules::clsBusSCompany companies;
    core::clsSCompany c;
    c.CompanyID = QStringLiteral("1");
    c.CompanyName = QStringLiteral("奎尼克");
    struct Step {
        const char *what;
        std::function<QVariant()> call;
        QVariant result;
        QString message;
    };
    // The steps share one stored row, so their order matters: the second add meets ID 1 and
    // answers 2, and the last update follows the delete and answers 1. Success is 1 for add and
    // delete but 2 for update.
    const std::vector<Step> steps = {
        {"added", [&] { return companies.AddRecord(c); }, QVariant::fromValue<qint16>(1), QStringLiteral("添加成功")},
        {"added twice", [&] { return companies.AddRecord(c); }, QVariant::fromValue<qint16>(2),
         QStringLiteral("已经成在相同的ID，请重新输入！")},
        {"updated", [&] { return QVariant::fromValue(companies.UpdateRecord(c)); }, QVariant::fromValue<qint16>(2),
         QStringLiteral("成功修改！")},
        {"deleted", [&] { return QVariant::fromValue(companies.DeleteRecord(c)); }, QVariant::fromValue<qint16>(1),
         QStringLiteral("成功删除！")},
        {"nothing to update", [&] { return QVariant::fromValue(companies.UpdateRecord(c)); },
         QVariant::fromValue<qint16>(1), QStringLiteral("修改失败！")},
    };
    for (const Step &step : steps) {
        // Without this a silent step could pass on the text of the step before.
        messages.clear();
        EXPECT_EQ(step.call(), step.result) << step.what;
        // The business message comes last, after any the data layer showed.
        ASSERT_FALSE(messages.texts().isEmpty()) << step.what;
        EXPECT_EQ(messages.texts().last(), step.message) << step.what;
    }
}

TEST_F(SysRules, TheLoginCheckAndTheRightsPassThrough)
{
    core::clsSUser user;
    user.UserID = QStringLiteral("u1");
    user.User = QStringLiteral("li");
    user.UserPassword = QStringLiteral("secret");
    user.UserStatus = 1;
    sysrules::clsBusSUser users;
    ASSERT_EQ(users.AddRecord(user), 1);

    core::clsSUser typed;
    typed.User = QStringLiteral("li");
    typed.UserPassword = QStringLiteral("secret");
    EXPECT_EQ(users.Query(typed), 1);
    // typed was given no ID, so "u1" must have been written into the argument by Query.
    EXPECT_EQ(typed.UserID, QStringLiteral("u1"));
    // The ID from the first query is still in typed, and the wrong password must give 0 all the
    // same.
    typed.UserPassword = QStringLiteral("wrong");
    EXPECT_EQ(users.Query(typed), 0);

    qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('u1', 'Sap004', 1)"));
    sysrules::clsBusSRight rights;
    core::clsSRight right;
    right.UserID = QStringLiteral("u1");
    right.ModuleID = QStringLiteral("Sap004");
    EXPECT_EQ(rights.QueryByID(right), 1);
    EXPECT_EQ(right.RunRight, 1);
    right.ModuleID = QStringLiteral("Sap005");
    EXPECT_EQ(rights.QueryByID(right), 0);
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace
