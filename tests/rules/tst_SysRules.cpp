/*
 * Checks the rule classes for departments, currencies, units, packing and delivery modes, modules
 * and data rights against a test database. Many of these classes translate the code of the tier
 * below before they answer, for example 1 into 2 or 3 into 0, and the cases pin down that
 * translation along with the boxes shown. Later cases use what earlier ones stored, so their order
 * is part of the test. A last test makes the classes through their registered names.
 */
#include "rules/system/SysRules.h"
#include "rules/system/clsBusDataRight.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSModule.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/system/clsBusSUnit.h"
#include "tests/rules/ResultCases.h"
#include "tests/support/TestDatabase.h"

using namespace sysrules;
using namespace Qt::StringLiterals;
using qe::test::ResultCase;
using qe::test::told;
using qe::ui::Icon;

namespace {

// Longer than the columns it is put into, so that an add fails in the database and not on a
// duplicate.
const QString tooLong(300, u'x');

class SystemRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SDepartment", "T_SCurrency", "T_SUnit", "T_SPackage", "T_SSendMode"});
        // The seeded entries serve twice: as the taken codes that an add must refuse and as the
        // rows that the renames change.
        qe::test::execute(u"insert into T_SDepartment values ('D01', '研发部')"_s);
        qe::test::execute(u"insert into T_SPackage (F_Package) values ('纸箱')"_s);
        qe::test::execute(u"insert into T_SSendMode (F_SendMode) values ('快递')"_s);
    }
    qe::test::MessageRecorder messages;
};

TEST_F(SystemRules, ResultsAreMappedAndRefusalsTold)
{
    clsBusSDepartment departments;
    clsBusSCurrency currencies;
    clsBusSUnit units;
    clsBusSPackage packages;
    clsBusSSendMode sendModes;

    core::clsSDepartment fresh, taken, oversized, renamed;
    fresh.DepartmentID = u"D02"_s;
    fresh.DepartmentName = u"采购部"_s;
    taken.DepartmentID = u"D01"_s;
    oversized.DepartmentID = tooLong;
    // The identifier stays D01 and the name changes; the old identifier is passed separately to
    // say which row is meant.
    renamed.DepartmentID = u"D01"_s;
    renamed.DepartmentName = u"新研发部"_s;
    QString previous = u"D01"_s;
    core::clsSCurrency badCurrency, dollar;
    badCurrency.CurrencyID = tooLong;
    dollar.CurrencyID = u"USD"_s;
    dollar.CurrencyName = u"美元"_s;
    QString dollarId = u"USD"_s;
    // T_SUnit stays empty after SetUp, which leads to the 3 of the tier below that the caller sees
    // as 0.
    QList<core::clsSUnit> standardUnits;
    core::clsSPackage bag, badPackage;
    bag.Package = u"袋"_s;
    badPackage.Package = tooLong;
    QString box = u"纸箱"_s;
    core::clsSSendMode express;
    express.SendMode = u"快递"_s;
    const auto length = told(u"你输入的内容超过了允许长度，请检查"_s, u"Quennick软件"_s);
    // Follows the length box for currencies and packing modes. The department add shows the length
    // box alone, so its case lists one box.
    const auto refused = told(u"增加失败"_s, u"错误提示"_s, Icon::Critical);

    // D02 has to be added before it can be deleted, and the dollar before it can be updated. An
    // answer of 2 means an existing entry for an add but a successful rename for departments and
    // packing modes, so it cannot be read without knowing the operation.
    qe::test::expectCases(
        {
            {"department added", [&] { return departments.AddRecord(fresh); }, 1},
            {"department code taken", [&] { return departments.AddRecord(taken); }, 2},
            {"department add failed: empty", [&] { return departments.AddRecord(oversized); },
             std::nullopt, {length}},
            {"department renamed: 1 becomes 2",
             [&] { return QVariant(departments.UpdateRecord(renamed, previous)); }, 2},
            {"department deleted: 0 after the word",
             [&] { return QVariant(departments.DeleteRecord(fresh)); }, 0,
             {told(u"成功删除！"_s)}},
            {"currency add failed: empty after the word",
             [&] { return currencies.AddRecord(badCurrency); }, std::nullopt, {length, refused}},
            {"currency added", [&] { return currencies.AddRecord(dollar); }, 1},
            {"currency update answers 0",
             [&] { return QVariant(currencies.UpdateRecord(dollar, dollarId)); }, 0},
            {"no standard unit: 3 reaches the caller as 0",
             [&] { return QVariant(units.QueryStartName(standardUnits)); }, 0},
            {"packing mode renamed: 1 becomes 2",
             [&] { return QVariant(packages.UpdateRecord(bag, box)); }, 2},
            {"packing mode add failed: empty after the word",
             [&] { return packages.AddRecord(badPackage); }, std::nullopt, {length, refused}},
            {"delivery mode exists", [&] { return sendModes.AddRecord(express); }, 2},
        },
        messages);
    // group_concat joins its two arguments without a separator and puts a comma between rows. This
    // text therefore proves one remaining row, D01 under its new name, with D02 gone again.
    EXPECT_EQ(qe::test::scalar(u"select group_concat(F_DepartmentID, F_DepartmentName) "
                               "from T_SDepartment"_s)
                  .toString(),
              u"D01新研发部"_s);
}

// Operations no window calls answer as their stores do.
TEST_F(SystemRules, OperationsBesideTheWindowsAnswerAsTheirStores)
{
    qe::test::clearTables({"t_dataright", "T_SModule"});
    // Both rates differ from 1, so the reset to 1 is visible on each row.
    qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyExchangeRate) "
                      "values ('USD', 7.1), ('EUR', 7.8)"_s);
    qe::test::execute(u"insert into T_SModule values ('M01', '销售订单', 'frmBOrder')"_s);
    // Two rights of different kinds for u1 give the listing two entries and the move more than one
    // row to carry over.
    qe::test::execute(u"insert into t_dataright values ('u1', 'C', 'C1'), ('u1', 'S', 'S1')"_s);
    clsBusSCurrency currencies;
    clsBusSModule modules;
    clsBusDataRight dataRights;

    qint16 passes = 1;
    core::clsSModule order, unknown;
    order.ModuleName = u"销售订单"_s;
    unknown.ModuleName = u"无此功能"_s;
    QList<core::clsSSpecRight> grants;
    // UpdateRecord takes the new owner first and the present one second, so (u2, u1) hands the
    // rights of u1 to u2.
    QString u1 = u"u1"_s, u2 = u"u2"_s;

    // The data rights cases form a chain. The move gives u2 both rights, so repeating it is
    // refused with 2. The delete then succeeds once, and after it both a second delete and the
    // listing find nothing and answer 2.
    qe::test::expectCases(
        {
            {"every rate back to 1: empty", [&] { return currencies.UpdateRate(passes); },
             std::nullopt},
            {"window found by its function name",
             [&] { return QVariant(modules.QueryByModuleName(order)); }, 1},
            {"no window of that function name",
             [&] { return QVariant(modules.QueryByModuleName(unknown)); }, 0},
            {"every data right listed", [&] { return QVariant(dataRights.QureyAll(grants)); }, 1},
            {"a user's data rights moved to another",
             [&] { return QVariant(dataRights.UpdateRecord(u2, u1)); }, 1},
            {"a user who has data rights takes no others",
             [&] { return QVariant(dataRights.UpdateRecord(u2, u1)); }, 2},
            {"a user's data rights deleted",
             [&] { return QVariant(dataRights.DeleteRecordByUserID(u2)); }, 1},
            {"the user has none left", [&] { return QVariant(dataRights.DeleteRecordByUserID(u2)); },
             2},
            {"no data right to list", [&] { return QVariant(dataRights.QureyAll(grants)); }, 2},
        },
        messages);
    // No other currency is stored, since the fixture cleared the table; 1,1 thus covers both
    // inserted rows.
    EXPECT_EQ(qe::test::scalar(u"select group_concat(F_CurrencyExchangeRate) from T_SCurrency"_s)
                  .toString(),
              u"1,1"_s);
    // The look-up searched by the function name and filled in the form belonging to it.
    EXPECT_EQ(order.Forms, u"frmBOrder"_s);
    // Read after the final listing, which found no rights: that call left the two entries of the
    // first listing in place.
    EXPECT_EQ(grants.size(), 2);
}

TEST_F(SystemRules, ClassesAreMadeByTheirRegisteredNames)
{
    // create can find these names only after registration. They carry the SysRules prefix, and a
    // failing one is named in the output while the loop continues.
    registerClasses();
    for (const char *name : {"clsBusSDepartment", "clsBusSCurrency", "clsBusSUnit", "clsBusSPackage",
                             "clsBusSSendMode", "clsBusSSpecModule", "clsBusDataModule",
                             "clsBusDataRight", "clsBusSCountry", "clsBusSProvince", "clsBusSCity"})
        EXPECT_NE(qe::rules::create(u"SysRules."_s + QLatin1StringView(name)), nullptr) << name;
}

} // namespace
