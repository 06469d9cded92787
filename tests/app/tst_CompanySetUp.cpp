#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/frame/FunctionWindow.h"
#include "app/navigator/CompanySetUp.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/crm/DocumentTypes.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

// What every start of the program files in a company's database: the function catalogue, the
// special rights, the administrator's rights, also over a database an earlier build made.
namespace {

using qe::test::execute;
using qe::test::scalar;
using toolbar::Command;

class CompanySetUp : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        qe::test::clearTables({"T_SModule", "T_SRight", "T_SUser", "T_SSpecModule",
                               "T_SSpecRight", "T_PrintReport", "t_sqlreport"});
    }
    static navigator::SetUpResult prepare(const QString &password = {})
    {
        return navigator::prepareCompany(qe::db::Connection::ofThread(),
                                         QStringLiteral(QE_REPORTS), password);
    }
    static int count(const QString &sql) { return scalar(sql).toInt(); }
    static QString text(const QString &sql) { return scalar(sql).toString(); }
};

TEST_F(CompanySetUp, ANewDatabaseGetsTheCataloguesAndTheAdministratorEveryWorkingRight)
{
    ASSERT_EQ(prepare(QStringLiteral("secret")), navigator::SetUpResult::Ready);
    // Every group the special-rights window filters by offers its rights.
    for (const char *group : {"SY", "PA", "OA", "DO", "OP", "RE"})
        EXPECT_GT(count(QStringLiteral("select count(*) from T_SSpecModule "
                                       "where upper(left(F_ModuleID, 2)) = '%1'")
                            .arg(QLatin1StringView(group))),
                  0)
            << group;
    EXPECT_EQ(text(QStringLiteral("select group_concat(left(F_RightName, 2) order by F_RightID) "
                                  "from T_SSpecModule where F_ModuleID = 'Pap001'")),
              QStringLiteral("业务,工程,仓库,采购,品保,生管,终审"));
    EXPECT_EQ(text(QStringLiteral("select group_concat(F_RightID order by F_RightID) from "
                                  "T_SSpecModule where F_ModuleID = 'opln'")),
              QStringLiteral("PriceList1,PriceList2"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_SSpecModule where F_ModuleID = "
                                   "'SYSMod' and F_RightID between 'Mod01' and 'Mod15'")),
              15);
    // The administrator holds every right but the section blocks.
    EXPECT_EQ(text(QStringLiteral(
                  "select concat(count(r.F_RightID), '/', count(*)) from T_SSpecModule m "
                  "left join T_SSpecRight r on r.F_UserID = 'admin' and r.F_ModuleID = "
                  "m.F_ModuleID and r.F_RightID = m.F_RightID where m.F_ModuleID <> 'SYSMod'")),
              text(QStringLiteral("select concat(count(*), '/', count(*)) from T_SSpecModule "
                                  "where F_ModuleID <> 'SYSMod'")));
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_SSpecRight where F_ModuleID = "
                                   "'SYSMod'")),
              0);
    // The value lists of the label categories can be granted, and admin holds them.
    EXPECT_EQ(text(QStringLiteral("select concat(m.F_ModuleName, r.F_RunRight) from T_SModule m "
                                  "join T_SRight r on r.F_ModuleID = m.F_ModuleID and "
                                  "r.F_UserID = 'admin' where m.F_Forms = 'frmABCList'")),
              QStringLiteral("规则列表1"));

    // A second start adds nothing and keeps what is there.
    const QString before = text(QStringLiteral(
        "select concat((select count(*) from T_SModule), '/', (select count(*) from "
        "T_SSpecModule), '/', (select count(*) from T_SSpecRight), '/', (select count(*) from "
        "T_SRight))"));
    ASSERT_EQ(prepare(), navigator::SetUpResult::Ready);
    EXPECT_EQ(text(QStringLiteral(
                  "select concat((select count(*) from T_SModule), '/', (select count(*) from "
                  "T_SSpecModule), '/', (select count(*) from T_SSpecRight), '/', (select "
                  "count(*) from T_SRight))")),
              before);
}

TEST_F(CompanySetUp, WithoutAPasswordTheCataloguesAreFiledAndTheMissingAdministratorTold)
{
    EXPECT_EQ(prepare(), navigator::SetUpResult::NoAdministrator);
    EXPECT_GT(count(QStringLiteral("select count(*) from T_SModule")), 0);
    EXPECT_GT(count(QStringLiteral("select count(*) from T_SSpecModule")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_SUser")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_SSpecRight")), 0);
}

// A database an earlier build made keyed its function catalogue by the right code alone and
// knew only the report group: set-up keys the catalogue by window too, files the windows it
// lacked and gives admin the rights it lacked, keeping those he had.
TEST_F(CompanySetUp, AnEarlierBuildsDatabaseGetsWhatItLacks)
{
    addUser(QStringLiteral("admin"), QStringLiteral("admin"), QStringLiteral("secret"));
    for (const char *sql :
         {"alter table T_SModule drop primary key, modify F_Forms varchar(99) null default '', "
          "add primary key (F_ModuleID)",
          "insert into T_SModule values ('Wap003', '采购收货', 'frmWInStock'), "
          "('Bap004', '产品估价单工资项目', 'frmWageCost'), ('Zap001', '旧功能', null)",
          "insert into T_SSpecModule values ('Report', 'QE01', '系统单据格式')",
          "insert into T_SSpecRight values ('admin', 'Report', 'QE01'), "
          "('admin', 'SYSMod', 'Mod02')"})
        execute(QString::fromUtf8(sql));
    ASSERT_EQ(prepare(), navigator::SetUpResult::Ready);
    EXPECT_EQ(count(QStringLiteral("select count(*) from information_schema.key_column_usage "
                                   "where table_schema = database() and table_name = "
                                   "'t_smodule' and constraint_name = 'PRIMARY'")),
              2);
    EXPECT_EQ(text(QStringLiteral("select group_concat(concat(F_Forms, ':', F_ModuleName) order "
                                  "by F_Forms) from T_SModule where F_ModuleID in ('Wap003', "
                                  "'Bap004', 'Zap001') and F_Forms in ('frmWInStock', "
                                  "'frmBCost', 'frmWageCost', '')")),
              QStringLiteral(":旧功能,frmBCost:产品估价单,frmWageCost:产品估价单工资项目,"
                             "frmWInStock:采购收货/成品入库"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_SSpecRight where F_UserID = 'admin' "
                                   "and F_ModuleID = 'Pap001'")),
              7);
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_SSpecRight where F_UserID = 'admin' "
                                   "and F_ModuleID = 'SYSMod'")),
              1)
        << "a block the administrator was given stays";
}

TEST_F(CompanySetUp, AnEarlierBuildsDatabaseGetsTheNameKeysOnceItsNamesAllowThem)
{
    addUser(QStringLiteral("admin"), QStringLiteral("admin"), QStringLiteral("secret"));
    qe::test::clearTables({"T_SCurrency", "T_SUnit"});
    execute(QStringLiteral("alter table T_SCurrency drop column F_CurrencyNameKey"));
    execute(QStringLiteral("alter table T_SUnit drop column F_UnitGroupKey, drop column "
                           "F_UnitNameKey"));
    execute(QStringLiteral("insert into T_SUnit values ('PCS', '个', '', '数量', 1, 1), "
                           "('EA', '个 ', '', '数量', 0, 1)"));
    const auto keys = [] {
        return text(QStringLiteral("select group_concat(distinct index_name order by index_name) "
                                   "from information_schema.statistics where table_schema = "
                                   "database() and index_name like 'uq\\_s%name'"));
    };
    ASSERT_EQ(prepare(), navigator::SetUpResult::Ready);
    // The unit's name is stored twice in its group: its key waits, the look-up works.
    EXPECT_EQ(keys(), QStringLiteral("uq_scurrency_name"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_SUnit where F_UnitNameKey = '个'")), 2);
    execute(QStringLiteral("delete from T_SUnit where F_UnitID = 'EA'"));
    ASSERT_EQ(prepare(), navigator::SetUpResult::Ready);
    EXPECT_EQ(keys(), QStringLiteral("uq_scurrency_name,uq_sunit_group_name"));
}

// A database made when its text columns were narrower than the windows' boxes gets them at the
// boxes' widths, its stored texts, null rule, default, collation and keys kept; a fresh one
// has them already.
TEST_F(CompanySetUp, ColumnsNarrowerThanTheirBoxesAreWidenedKeepingWhatTheyHold)
{
    const struct {
        const char *table;
        const char *column;
        const char *narrowed; // the earlier build's definition
        const char *stored;
        int width;
        const char *rules; // null rule, default and collation after the widening
    } cases[] = {
        {"T_SCompany", "F_CompanyName", "varchar(99) not null default ''",
         "泉尼克电子有限公司", 200, "NO|''|utf8mb4_uca1400_as_ci"},
        {"T_SDepartment", "F_DepartmentID", "varchar(19) not null", "D01", 60,
         "NO||utf8mb4_uca1400_as_ci"},
        {"T_SDepartment", "F_DepartmentName", "varchar(49) null", "生产部", 60,
         "YES|NULL|utf8mb4_uca1400_as_ci"},
        // Columns that store a code of those tables take its width.
        {"T_SUser", "F_DepartmentID", "varchar(19) null default ''", "D01", 60,
         "YES|''|utf8mb4_uca1400_as_ci"},
        {"T_BWageSort", "F_ID", "varchar(19) not null", "G1", 60, "NO||utf8mb4_uca1400_as_ci"},
        // A review sheet takes the whole customer item number of the line it copies.
        {"T_POrderChk", "F_CItemNo", "varchar(49) not null default ''", "CI-7", 60,
         "NO|''|utf8mb4_uca1400_as_ci"},
        // An opportunity's competitor note takes what its cell takes.
        {"t_opr3", "f_threatlevl", "varchar(20) not null default ''", "强", 200,
         "NO|''|utf8mb4_uca1400_as_ci"},
    };
    const auto column = [](const char *table, const char *name) {
        return text(QStringLiteral("select concat_ws('|', character_maximum_length, is_nullable, "
                                   "coalesce(column_default, ''), collation_name) from "
                                   "information_schema.columns where table_schema = database() "
                                   "and table_name = lower('%1') and column_name = '%2'")
                        .arg(QLatin1StringView(table), QLatin1StringView(name)));
    };
    addUser(QStringLiteral("admin"), QStringLiteral("admin"), QStringLiteral("secret"));
    qe::test::clearTables(
        {"T_SCompany", "T_SDepartment", "T_BWageSort", "t_opr3", "T_POrderChk"});
    execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName) values "
                           "('1', '泉尼克电子有限公司')"));
    execute(QStringLiteral("insert into T_SDepartment values ('D01', '生产部')"));
    execute(QStringLiteral("update T_SUser set F_DepartmentID = 'D01'"));
    execute(QStringLiteral("insert into T_BWageSort values ('G1', '装配', 1.5)"));
    execute(QStringLiteral("insert into t_opr3 (f_opprid, f_line, f_threatlevl) values (1, 1, '强')"));
    execute(QStringLiteral("insert into T_POrderChk (F_ProdNo, F_CItemNo) values (1, 'CI-7')"));
    for (const auto &c : cases)
        EXPECT_EQ(column(c.table, c.column),
                  QStringLiteral("%1|%2").arg(c.width).arg(QLatin1StringView(c.rules)))
            << c.column << ": a fresh database has it at its box's width";
    for (const auto &c : cases)
        execute(QStringLiteral("alter table %1 modify %2 %3")
                    .arg(QLatin1StringView(c.table), QLatin1StringView(c.column),
                         QLatin1StringView(c.narrowed)));
    ASSERT_EQ(prepare(), navigator::SetUpResult::Ready);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(column(c.table, c.column),
                  QStringLiteral("%1|%2").arg(c.width).arg(QLatin1StringView(c.rules)));
        EXPECT_EQ(text(QStringLiteral("select group_concat(%1) from %2")
                           .arg(QLatin1StringView(c.column), QLatin1StringView(c.table))),
                  QString::fromUtf8(c.stored));
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from information_schema.key_column_usage "
                                   "where table_schema = database() and table_name = "
                                   "'t_sdepartment' and constraint_name = 'PRIMARY'")),
              1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from information_schema.key_column_usage "
                                   "where table_schema = database() and table_name = "
                                   "'t_bwagesort' and constraint_name = 'PRIMARY'")),
              2);
    // The whole length the company card takes is stored.
    execute(QStringLiteral("update T_SCompany set F_CompanyName = repeat('泉', 200)"));
    EXPECT_EQ(count(QStringLiteral("select char_length(F_CompanyName) from T_SCompany")), 200);
}

// Numbers an earlier build held as whole numbers only (the capture headers' F_Qo, the source
// document number of journal entries, their drafts and expense claims): a start makes each take
// a fraction, keeping what it holds, its null rule and its default.
TEST_F(CompanySetUp, AWholeNumberColumnOfAnEarlierBuildTakesItsFraction)
{
    const struct {
        const char *table;
        const char *column;
        const char *key; // the row's other column and its value
    } cases[] = {
        {"t_Bcys", "F_Qo", "F_Bco"},       {"t_bcwl", "F_Qo", "F_Bco"},
        {"t_Bclw", "F_Qo", "F_Bco"},       {"t_BcMo", "F_Qo", "F_Bco"},
        {"t_BcQc", "F_Qo", "F_Bco"},       {"t_BcMr", "F_Qo", "F_Bco"},
        {"t_BcQcU", "F_Qo", "F_Bco"},      {"t_BcMoBK", "F_Qo", "F_Bco"},
        {"t_BcOqc", "F_Qo", "F_Bco"},      {"t_Ojdt", "F_BaseRef", "F_TransId"},
        {"t_obtd", "F_BaseRef", "F_TransId"}, {"t_ojwo", "F_BaseRef", "F_TransId"},
    };
    const auto columnOf = [](const char *table, const char *column) {
        return text(QStringLiteral("select concat_ws('|', data_type, is_nullable, "
                                   "column_default) from information_schema.columns where "
                                   "table_schema = database() and table_name = lower('%1') and "
                                   "column_name = '%2'")
                        .arg(QLatin1StringView(table), QLatin1StringView(column)));
    };
    addUser(QStringLiteral("admin"), QStringLiteral("admin"), QStringLiteral("secret"));
    for (const auto &c : cases) {
        const QString table = QLatin1StringView(c.table);
        const QString column = QLatin1StringView(c.column);
        EXPECT_EQ(columnOf(c.table, c.column), QStringLiteral("double|NO|0"))
            << c.table << ": a fresh database";
        execute(QStringLiteral("delete from %1").arg(table));
        execute(QStringLiteral("alter table %1 modify %2 bigint not null default 0")
                    .arg(table, column));
        execute(QStringLiteral("insert into %1 (%2, %3) values (20240301001, 20240228017)")
                    .arg(table, QLatin1StringView(c.key), column));
    }
    ASSERT_EQ(prepare(), navigator::SetUpResult::Ready);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        const QString table = QLatin1StringView(c.table);
        const QString column = QLatin1StringView(c.column);
        EXPECT_EQ(columnOf(c.table, c.column), QStringLiteral("double|NO|0"));
        EXPECT_EQ(text(QStringLiteral("select cast(%2 as decimal(20, 0)) from %1")
                           .arg(table, column)),
                  QStringLiteral("20240228017"));
        execute(QStringLiteral("update %1 set %2 = 2.5").arg(table, column));
        EXPECT_EQ(scalar(QStringLiteral("select %2 from %1").arg(table, column)).toDouble(), 2.5);
        execute(QStringLiteral("delete from %1").arg(table));
    }
}

// Each linked-document kind of the activities, opportunities and service calls is filed under
// its own name with a window of the program, so picking the kind opens its documents.
TEST_F(CompanySetUp, EveryLinkedDocumentKindNamesAWindowOfTheProgram)
{
    ASSERT_EQ(prepare(), navigator::SetUpResult::NoAdministrator);
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    program::registerClassesAndWindows(registry);
    const QStringList windows = registry.names();
    for (const QString &kind : crmapp::documentTypes()) {
        if (kind.startsWith(u'-'))
            continue;
        const QString window = crmapp::documentWindow(kind);
        EXPECT_TRUE(windows.contains(window)) << qPrintable(kind) << " → " << qPrintable(window);
    }
}

// Every function window that keeps a usage log is filed in the catalogue under its name, so its
// run and toolbar rights can be granted in 用户权限 and its toolbar finds them.
TEST_F(CompanySetUp, EveryFunctionWindowIsFiledInTheCatalogue)
{
    ASSERT_EQ(prepare(), navigator::SetUpResult::NoAdministrator);
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    program::registerClassesAndWindows(registry);
    QStringList unfiled;
    for (const QString &name : registry.names()) {
        const std::unique_ptr<QWidget> made(registry.unopened(name));
        const auto *window = qobject_cast<const frame::FunctionWindow *>(made.get());
        if (!window || window->declaration().logCode.isEmpty())
            continue;
        if (count(QStringLiteral("select count(*) from T_SModule where F_Forms = '%1'")
                      .arg(window->declaration().formName)) == 0)
            unfiled << name + u':' + window->declaration().logCode;
    }
    EXPECT_TRUE(unfiled.isEmpty()) << qPrintable(unfiled.join(u' '));
}

// The reports the statement, prepayment, purchase-order, stocktaking, stock table, shipping and
// order requirement windows open by right code or window name: a new company's catalogue files
// them, so its administrator opens them there.
TEST_F(CompanySetUp, ItsAdministratorOpensTheReportsTheirWindowsOpenByName)
{
    ASSERT_EQ(prepare(QStringLiteral("secret")), navigator::SetUpResult::Ready);
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    logIn(QStringLiteral("admin"), QStringLiteral("系统管理员"));
    auto &registry = shell::WindowRegistry::instance();
    // Each opener's Print, and where it shows a panel, each panel button after it.
    const struct {
        const char *opener;
        std::vector<const char *> panelButtons;
    } openers[] = {
        {"frmFShouldPay", {"Command2", "Command3"}},
        {"frmFSuppPreMoney", {nullptr}},
        {"frmCPur", {"Command2", "Command3"}},
        {"frmWCheck", {"Command3", "Command4"}},
        {"frmWStockQty", {"Command1", "Command2"}},
        {"frmWOut", {"Command3"}},
        {"frmPOrder", {"Command3", "Command4", "Command5", "Command6", "Command7"}},
    };
    for (const auto &o : openers) {
        QWidget *opener = openWindow(QString::fromLatin1(o.opener));
        ASSERT_NE(opener, nullptr) << o.opener;
        auto *toolbar = opener->findChild<toolbar::BandBar *>();
        ASSERT_NE(toolbar, nullptr) << o.opener;
        for (const char *button : o.panelButtons) {
            qe::test::clickCommand(*toolbar, Command::Print);
            if (!button)
                continue;
            auto *open = opener->findChild<QPushButton *>(QString::fromLatin1(button));
            ASSERT_NE(open, nullptr) << o.opener << ' ' << button;
            QTest::mouseClick(open, Qt::LeftButton);
        }
    }
    EXPECT_EQ(messages.texts(), QStringList());
    for (const char *report : {"FrmQueryFShouldPay1", "FrmQueryFShouldPay2",
                               "FrmQueryFSuppPreMoney", "FrmQueryCPur", "FrmQueryCPur2",
                               "FrmQueryWCheck1", "FrmQueryWCheck2", "FrmQueryWStockQty",
                               "FrmQueryWItemLowWarn", "FrmQueryPorder1", "FrmQueryPorder2",
                               "FrmQueryPorder4", "FrmQueryPorder5", "FrmQueryPorder6"})
        EXPECT_NE(registry.openWindow(QString::fromLatin1(report)), nullptr) << report;
}

} // namespace
