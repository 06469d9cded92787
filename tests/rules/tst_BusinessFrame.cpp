/*
 * Tests the base class of business objects through a small class over the department store, with
 * the table set back to the single row D01 before each test. A call goes from the rules object to
 * its data-access object, which the first operation makes from the registry of store classes; the
 * store's code then comes back through helpers that shape the result and show messages. The
 * recorder in the fixture collects those messages. The registries are shared by the tests, so a
 * test that takes a class out has to put it back.
 */
#include "platform/db/Connection.h"
#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSDepartment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSDepartment;
using qe::db::Connection;
using qe::db::DbError;
using qe::test::MessageRecorder;
using namespace qe::rules;

namespace {

// A business class written the way the business libraries write theirs, over the
// department store: each operation one call below and the shape of its result.
class DepartmentRules : public BusinessClass<sysstore::clsDataSDepartment> {
public:
    DepartmentRules() : BusinessClass("SysStore.clsDataSDepartment") {}

    QVariant QueryAll(QList<clsSDepartment> &colDepartment)
    {
        return empty(data().QueryAll(colDepartment));
    }
    QVariant AddRecord(clsSDepartment &Entity)
    {
        return variant(mapped(data().AddRecord(Entity),
                              {{2, 2, {QStringLiteral("此部门编号已经存在！")}}}));
    }
    qint16 UpdateRecord(clsSDepartment &Entity, QString &PreId)
    {
        // The store's codes are not passed on as they are: 1 becomes 2, while 2 and 3 both become
        // 1. No row carries a text, so the mapping shows no box.
        return mapped(data().UpdateRecord(Entity, PreId), {{1, 2}, {2, 1}, {3, 1}});
    }
    qint16 DeleteRecord(clsSDepartment &Entity)
    {
        // The inner mapping chooses the box by the store's code, then the code is dropped: a
        // delete answers 0 even when it succeeded, and only the message tells the outcomes apart.
        return zero(mapped(data().DeleteRecord(Entity),
                           {{1, 1, {QStringLiteral("成功删除！")}},
                            {0, 0, {QStringLiteral("删除失败！"), QStringLiteral("错误"),
                                    qe::ui::Icon::Critical}}}));
    }
    qint16 QueryByID(clsSDepartment &Entity) { return oneIfOne(data().QueryByID(Entity)); }
};

// Built during static initialization, before any test body runs, so the names are registered by
// the time create looks for them.
const BusinessLibrary testRules("TestRules", {businessClass<DepartmentRules>("DepartmentRules")});

clsSDepartment department(const char *id, const char *name = "")
{
    clsSDepartment d;
    d.DepartmentID = QString::fromUtf8(id);
    d.DepartmentName = QString::fromUtf8(name);
    return d;
}

// The server session of the thread's shared connection, which the stores work on.
qint64 serverSession()
{
    QSqlQuery q(Connection::ofThread().database());
    // MySQL gives each session its own connection_id, so an unchanged number means the connection
    // was not closed and reopened in between.
    return q.exec(QStringLiteral("select connection_id()")) && q.next() ? q.value(0).toLongLong()
                                                                         : -1;
}

class BusinessFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SDepartment"});
        qe::test::execute(QStringLiteral("insert into T_SDepartment values ('D01', '研发部')"));
    }
    MessageRecorder messages;
};

TEST_F(BusinessFrame, DataAccessObjectIsMadeByTheFirstOperationAndKept)
{
    // A connection left open on this thread by the set-up would spoil the isOpen check below,
    // which must show that building the object connects to nothing.
    Connection::closeThreadConnections();
    DepartmentRules rules;
    EXPECT_FALSE(rules.hasData());
    EXPECT_FALSE(Connection::ofThread().isOpen()) << "a new business object opens nothing";

    QList<clsSDepartment> list;
    EXPECT_FALSE(rules.QueryAll(list).isValid()) << "a list answers Empty";
    ASSERT_EQ(list.size(), 1);
    EXPECT_TRUE(rules.hasData());
    EXPECT_TRUE(Connection::ofThread().isOpen());

    const qint64 session = serverSession();
    clsSDepartment d = department("D01");
    EXPECT_EQ(rules.QueryByID(d), 1);
    EXPECT_EQ(serverSession(), session) << "later operations reuse the connection";
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(BusinessFrame, ResultsAreShapedAndTheirMessagesShownFirst)
{
    DepartmentRules rules;
    struct Step {
        const char *what;
        std::function<qint16()> call;
        qint16 result;
        QString message;
        QString title;
    };
    clsSDepartment fresh = department("D02", "采购部");
    clsSDepartment taken = department("D01", "另一个");
    clsSDepartment renamed = department("D01", "新研发部");
    QString preId = QStringLiteral("D01");
    clsSDepartment gone = department("D02");
    clsSDepartment missing = department("D99");
    // The steps share rows: the delete finds D02 because the first step added it, and the update
    // works on the D01 row of SetUp, which the refused duplicate left alone.
    const std::vector<Step> steps = {
        {"new code", [&] { return rules.AddRecord(fresh).value<qint16>(); }, 1, {}, {}},
        {"code taken", [&] { return rules.AddRecord(taken).value<qint16>(); }, 2,
         QStringLiteral("此部门编号已经存在！"), QStringLiteral("提示")},
        {"update maps 1 to 2", [&] { return rules.UpdateRecord(renamed, preId); }, 2, {}, {}},
        {"delete done", [&] { return rules.DeleteRecord(gone); }, 0,
         QStringLiteral("成功删除！"), QStringLiteral("提示")},
        {"not found", [&] { return rules.QueryByID(missing); }, 0, {}, {}},
    };
    for (const Step &step : steps) {
        messages.clear();
        EXPECT_EQ(step.call(), step.result) << step.what;
        if (step.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().isEmpty()) << step.what;
        } else {
            ASSERT_EQ(messages.messages().size(), 1) << step.what;
            EXPECT_EQ(messages.messages()[0].text, step.message) << step.what;
            EXPECT_EQ(messages.messages()[0].title, step.title) << step.what;
            EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information) << step.what;
        }
    }
    // Code and name are joined without a separator, and a second row would follow after a comma.
    // The one entry therefore shows both that D02 is gone and that D01 has its new name.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_DepartmentID, F_DepartmentName) "
                                              "from T_SDepartment"))
                  .toString(),
              QStringLiteral("D01新研发部"));
}

TEST_F(BusinessFrame, AnUnregisteredDataAccessClassFailsEveryOperationWithoutAMessage)
{
    // The factory is held here while its class is unregistered, because the same one goes back
    // into the registry further down.
    auto factory = qe::db::storeClasses().remove(QStringLiteral("SysStore.clsDataSDepartment"));
    ASSERT_TRUE(factory);
    DepartmentRules rules;
    clsSDepartment d = department("D01");
    try {
        rules.DeleteRecord(d);
        // This records a failure without leaving the test, so the factory is still put back below.
        ADD_FAILURE() << "the operation went on";
    } catch (const DbError &e) {
        EXPECT_EQ(e.number(), DbError::ClassNotRegistered);
        EXPECT_TRUE(e.text().contains(QStringLiteral("SysStore.clsDataSDepartment")));
    }
    qe::db::storeClasses().add(QStringLiteral("SysStore.clsDataSDepartment"), factory);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_SDepartment")).toInt(), 1);
}

TEST_F(BusinessFrame, ClassesAreMadeByTheirRegisteredNames)
{
    // The name is asked for in lower case although it was registered in mixed case, so the lookup
    // must ignore case. The cast also proves that the object is of the registered class.
    EXPECT_NE(dynamic_cast<DepartmentRules *>(create(QStringLiteral("testrules.departmentrules")).get()),
              nullptr);
    EXPECT_EQ(create(QStringLiteral("TestRules.NoSuchClass")), nullptr);
    // Every data-access class of a loaded store library is registered under its library.
    EXPECT_TRUE(qe::db::storeClasses().contains(QStringLiteral("SysStore.clsDataSUser")));
}

} // namespace
