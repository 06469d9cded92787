/*
 * Runs the function rights, one row of nine flags per user and module, and the module catalogue
 * against seeded tables. Changes go through the stores and are checked by result code and by a
 * count of rows per user read directly from the table. The message recorder tells refusals that
 * are only returned from those that are also shown.
 */
#include "stores/system/clsDataSModule.h"
#include "stores/system/clsDataSRight.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using core::clsSModule;
using core::clsSRight;
using qe::test::MessageRecorder;
using sysstore::clsDataSModule;
using sysstore::clsDataSRight;

namespace {

// All nine flags get the same value. The tests pass 7, which no seeded row holds, to see whether a
// flag was overwritten.
clsSRight right(const char *user, const char *module, qint16 flag = 0)
{
    clsSRight r;
    r.UserID = QString::fromUtf8(user);
    r.ModuleID = QString::fromUtf8(module);
    r.RunRight = r.AddRight = r.ModifyRight = r.DeleteRight = r.QueryRight = r.PrintRight =
        r.TabulationRight = r.AuditRight = r.ApprovedRight = flag;
    return r;
}

// The owners of the rights rows and how many they hold, as "user:count" in user order.
QString owners()
{
    // The inner select counts the rows of each user and the outer one joins them into one text.
    // The seeded rows give "U1:2,U2:1".
    return qe::test::scalar(QStringLiteral("select group_concat(concat(F_UserID, ':', n) order by "
                                           "F_UserID) from (select F_UserID, count(*) n from "
                                           "T_SRight group by F_UserID) t"))
        .toString();
}

class FunctionRights : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SRight", "T_SModule"});
        // No columns are named, so the values must keep the table's order: user, module, then the
        // nine flags in the order right() assigns them. The NULL stands in the print flag.
        qe::test::execute(QStringLiteral("insert into T_SRight values "
                                         "('U1', 'Sap001', 1, 1, 0, 0, 1, NULL, 0, 0, 1), "
                                         "('U1', 'Bap001', 1, 0, 0, 0, 0, 0, 0, 0, 0), "
                                         "('U2', 'Sap001', 1, 1, 1, 1, 1, 1, 1, 1, 1)"));
        qe::test::execute(
            QStringLiteral("insert into T_SModule values ('Sap001', '用户权限', 'frmSUserRight'), "
                           "('Bap001', '客户资料', 'frmBCustom'), ('Sap008', NULL, 'frmSLog')"));
    }
    clsDataSRight rights;
    clsDataSModule modules;
    MessageRecorder messages;
};

// Every flag starts at 7, so a 0 read afterwards was written by the query and is not a leftover.
TEST_F(FunctionRights, QueryByIdCopiesTheNineFlagsANullAsZero)
{
    clsSRight r = right("U1", "Sap001", 7);
    QVariant result = rights.QueryByID(r);
    // The type is checked apart from the value because toInt() would accept other number types as
    // well.
    EXPECT_EQ(result.metaType(), QMetaType::fromType<qint16>());
    EXPECT_EQ(result.toInt(), 1);
    EXPECT_EQ(r.RunRight, 1);
    EXPECT_EQ(r.ModifyRight, 0);
    EXPECT_EQ(r.PrintRight, 0); // null
    EXPECT_EQ(r.ApprovedRight, 1);
    EXPECT_EQ(rights.QueryByID(r).toInt(), 1); // again on the same object

    // No row for the pair: the result is 0 and the record keeps its flags.
    clsSRight none = right("U1", "Sap999", 7);
    EXPECT_EQ(rights.QueryByID(none).toInt(), 0);
    EXPECT_EQ(none.RunRight, 7);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A repeated pair returns 2 without a message and without a second row, while a code too long for
// its column returns 0 with one. The recorder holding exactly one text at the end proves the first
// half.
TEST_F(FunctionRights, AddRefusesASecondRowForTheSamePair)
{
    clsSRight r = right("U3", "Sap001", 1);
    EXPECT_EQ(rights.AddRecord(r), 1);
    EXPECT_EQ(rights.AddRecord(r), 2);
    EXPECT_EQ(owners(), QStringLiteral("U1:2,U2:1,U3:1"));
    clsSRight tooLong = right("U3", "Sap0000000000000000000000", 1);
    EXPECT_EQ(rights.AddRecord(tooLong), 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
}

TEST_F(FunctionRights, UpdateRecordMovesOneCodeToTheRecordsUser)
{
    // The row is found by the old user and the record's module, then takes the record's user and
    // flags. U1 falls from two rows to one, and the add flag, seeded as 0 for Bap001, becomes 1.
    QString oldId = QStringLiteral("U1");
    clsSRight moved = right("U9", "Bap001", 1);
    EXPECT_EQ(rights.UpdateRecord(moved, oldId), 1);
    EXPECT_EQ(owners(), QStringLiteral("U1:1,U2:1,U9:1"));
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select F_AddRight from T_SRight where F_UserID = 'U9'"))
            .toInt(),
        1);

    QString sameId = QStringLiteral("U9");
    EXPECT_EQ(rights.UpdateRecord(moved, sameId), 1); // nothing changes, the row is still found
    // U1 has no row for this module, so the result is 2 and nothing is inserted in its place.
    clsSRight missing = right("U1", "Qap001", 1);
    EXPECT_EQ(rights.UpdateRecord(missing, oldId), 2);
    EXPECT_EQ(owners(), QStringLiteral("U1:1,U2:1,U9:1"));
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(FunctionRights, MovingAndDeletingAUsersRows)
{
    // Both rows of U1 go to U7 in one call. U0 owns nothing and its move still gives 1, unlike
    // UpdateRecord, which answers 2 when it finds no row.
    EXPECT_EQ(rights.UpdateSRightByUserID(QStringLiteral("U7"), QStringLiteral("U1")).toInt(), 1);
    EXPECT_EQ(rights.UpdateSRightByUserID(QStringLiteral("U8"), QStringLiteral("U0")).toInt(), 1);
    EXPECT_EQ(owners(), QStringLiteral("U2:1,U7:2"));
    // Both hold Sap001: the move fails whole and leaves every row where it was.
    EXPECT_EQ(rights.UpdateSRightByUserID(QStringLiteral("U2"), QStringLiteral("U7")).toInt(), 2);
    EXPECT_EQ(owners(), QStringLiteral("U2:1,U7:2"));
    // The one message belongs to the refused move; the two successful calls showed none.
    EXPECT_EQ(messages.messages().size(), 1);

    // The deletion goes by user alone, so one call removes both rows of U7 and a second finds none
    // and returns 2.
    QString user = QStringLiteral("U7");
    EXPECT_EQ(rights.DeleteRecord(user), 1);
    EXPECT_EQ(rights.DeleteRecord(user), 2);
    EXPECT_EQ(owners(), QStringLiteral("U2:1"));
}

// Each lookup takes one filled field as its key and fills in the others. A miss returns 0 and
// leaves the record as it was.
TEST_F(FunctionRights, CatalogueLookUps)
{
    clsSModule byForm;
    byForm.Forms = QStringLiteral("frmBCustom");
    EXPECT_EQ(modules.QueryByFrmName(byForm), 1);
    EXPECT_EQ(byForm.ModuleID, QStringLiteral("Bap001"));
    EXPECT_EQ(byForm.ModuleName, QStringLiteral("客户资料"));

    clsSModule unknown;
    unknown.Forms = QStringLiteral("frmNothing");
    unknown.ModuleID = QStringLiteral("kept");
    EXPECT_EQ(modules.QueryByFrmName(unknown), 0);
    EXPECT_EQ(unknown.ModuleID, QStringLiteral("kept"));

    // The stored name is NULL. The row is found, so "before" has to give way to an empty name
    // instead of surviving as it would after a miss.
    clsSModule byId;
    byId.ModuleID = QStringLiteral("Sap008");
    byId.ModuleName = QStringLiteral("before");
    EXPECT_EQ(modules.QueryByID(byId), 1);
    EXPECT_EQ(byId.ModuleName, QString());
    EXPECT_EQ(byId.Forms, QStringLiteral("frmSLog"));

    clsSModule byName;
    byName.ModuleName = QStringLiteral("用户权限");
    EXPECT_EQ(modules.QueryByModuleName(byName), 1);
    EXPECT_EQ(byName.ModuleID, QStringLiteral("Sap001"));
    EXPECT_EQ(byName.Forms, QStringLiteral("frmSUserRight"));

    // One blank entry plus three modules makes 4. On the emptied table the result is 0 and the
    // blank entry stays alone.
    QList<clsSModule> all(1);
    EXPECT_EQ(modules.QueryAll(all), 1);
    EXPECT_EQ(all.size(), 4);
    qe::test::clearTables({"T_SModule"});
    QList<clsSModule> none(1);
    EXPECT_EQ(modules.QueryAll(none), 0);
    EXPECT_EQ(none.size(), 1);
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
