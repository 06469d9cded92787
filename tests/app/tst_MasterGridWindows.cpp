#include "app/frame/MasterGridWindow.h"
#include "app/production/ProdWindows.h"
#include "app/purchasing/PurchWindows.h"
#include "app/quality/QualityWindows.h"
#include "app/sales/SalesWindows.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/prices/PriceWindows.h"
#include "app/suite/SuiteWindows.h"
#include "app/suite/setup/SetupWindows.h"
#include "app/suite/stock/StockDocWindows.h"
#include "app/system/SysWindows.h"
#include "app/warehouse/StockWindows.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QBrush>
#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using frame::MasterGridWindow;
using frame::WindowMode;
using qe::ui::Answer;
using qe::ui::Buttons;
using qe::ui::Icon;
using toolbar::Command;

namespace {

// One master-data window and the table it keeps: its key and name columns, three stored rows
// K1..K3 named N1..N3.
struct Table {
    const char *window;
    const char *table;
    const char *key;
    const char *name;
};

const Table department{"frmSDepartment", "T_SDepartment", "F_DepartmentID", "F_DepartmentName"};
const Table buyers{"frmCBuyer", "T_CBuyer", "F_BuyerID", "F_Buyer_1st"};
const Table issuers{"frmWSendOuter", "T_WSendOuter", "F_WSendOuterID", "F_WSendOuter_1st"};
const Table receivers{"frmMTaker", "T_MTaker", "F_TakerID", "F_TakerName_1st"};
const Table warehouses{"frmWareName", "t_warename", "F_WareNameID", "F_WareName"};
const Table badCodes{"frmQBadCode", "T_QBadCode", "F_BadNo", "F_BadName"};
const Table inspectors{"frmQCheck", "T_QCheck", "F_QCheckerID", "F_QCheckerName_1st"};
const Table projects{"frmAOprj", "T_Oprj", "F_PrjCode", "F_PrjName"};
const Table salesmen{"frmBSaler", "T_BSaler", "F_SalerID", "F_Saler_1st"};
const Table steps{"frmAMakeStep", "T_MakeStep", "F_StepCode", "F_StepName"};
const Table machines{"frmAEquipment", "T_Equipment", "F_AotoCode", "F_AotoName"};
const Table currencies{"frmSCurrency", "T_SCurrency", "F_CurrencyID", "F_CurrencyName"};
const Table units{"frmSUnit", "T_SUnit", "F_UnitID", "F_UnitName"};

QString name(const char *text)
{
    return QString::fromUtf8(text);
}

// The master-data windows opened as the navigator opens them, by an administrator holding
// every right, each over its table of three rows; a trigger makes the database refuse a
// statement where a test needs a refusal that no check of the window foresees.
class MasterGridWindows : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        auto &registry = shell::WindowRegistry::instance();
        sysapp::registerWindows(registry);
        purchapp::registerWindows(registry);
        stockapp::registerWindows(registry);
        prodapp::registerWindows(registry);
        qualityapp::registerWindows(registry);
        salesapp::registerWindows(registry);
        setupapp::registerWindows(registry);
        priceapp::registerWindows(registry);
        suiteapp::registerWindows(registry);
        suitestock::registerWindows(registry);
        logInAsAdministrator();
    }
    void TearDown() override
    {
        allowAgain();
        ShellFixture::TearDown();
    }
    // The refusing triggers gone.
    void allowAgain()
    {
        for (const Table *t : std::as_const(m_refusing))
            for (const char *when : {"insert", "update", "delete"})
                qe::test::execute(QStringLiteral("drop trigger if exists refuse_%1_%2")
                                      .arg(name(when), name(t->table)));
        m_refusing.clear();
    }

    MasterGridWindow &openOver(const Table &t)
    {
        qe::test::execute(QStringLiteral("delete from %1").arg(name(t.table)));
        qe::test::execute(
            QStringLiteral("insert into %1 (%2, %3) values ('K1', 'N1'), ('K2', 'N2'), ('K3', 'N3')")
                .arg(name(t.table), name(t.key), name(t.name)));
        auto *window = open<MasterGridWindow>(name(t.window));
        if (!window)
            throw std::runtime_error("the window did not open");
        return *window;
    }
    // The database refuses the statement (insert, update or delete) on the table whose row
    // holds the name given (as written or as found).
    void refuse(const Table &t, const char *statement, const char *rowName)
    {
        m_refusing.append(&t);
        const bool insert = qstrcmp(statement, "delete") != 0;
        qe::test::execute(QStringLiteral("create trigger refuse_%1_%2 before %1 on %2 for each "
                                         "row if %3.%4 = '%5' then signal sqlstate '45000' set "
                                         "message_text = 'refused'; end if")
                              .arg(name(statement), name(t.table),
                                   insert ? QStringLiteral("NEW") : QStringLiteral("OLD"),
                                   name(t.name), name(rowName)));
    }
    // The table's rows as key:name, in key order.
    static QString stored(const Table &t)
    {
        return qe::test::scalar(QStringLiteral("select group_concat(%2, ':', %3 order by %2 "
                                               "separator ' ') from %1")
                                    .arg(name(t.table), name(t.key), name(t.name)))
            .toString();
    }
    static void click(MasterGridWindow &window, Command command)
    {
        qe::test::clickCommand(window.bar(), command);
    }
    // Types into a cell as a clerk does: the grid tells the window of the change.
    static void type(MasterGridWindow &window, int row, int col, const char *text)
    {
        window.grid().setText(row, col, name(text));
        Q_EMIT window.grid().changed(col, row);
    }
    static QString usable(MasterGridWindow &window)
    {
        return qe::test::usableCommands(window.bar());
    }
    // Exit, and the window gone before the next opens.
    static void closeWindow(MasterGridWindow &window)
    {
        click(window, Command::Exit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The window becomes the active one again, as when the user comes back to it: its child
    // window of the main window's work area is activated.
    static void activate(MasterGridWindow &window)
    {
        auto *holder = qobject_cast<QMdiSubWindow *>(window.parentWidget());
        ASSERT_NE(holder, nullptr);
        Q_EMIT holder->aboutToActivate();
    }

private:
    QList<const Table *> m_refusing;
};

// A row the table refuses stops the modifying save: the rows before it are undone with it.
TEST_F(MasterGridWindows, AModifySaveThatARowRefusesWritesNoRowOrTheRowsBefore)
{
    for (const auto &[t, afterRefusal] :
         {std::pair{&department, "K1:N1 K2:N2 K3:N3"}, std::pair{&buyers, "K1:N1 K2:N2 K3:N3"},
          std::pair{&issuers, "K1:N1 K2:N2 K3:N3"}, std::pair{&receivers, "K1:N1 K2:N2 K3:N3"},
          std::pair{&warehouses, "K1:N1 K2:N2 K3:N3"}, std::pair{&badCodes, "K1:N1 K2:N2 K3:N3"},
          std::pair{&inspectors, "K1:N1 K2:N2 K3:N3"}, std::pair{&projects, "K1:N1 K2:N2 K3:N3"}}) {
        SCOPED_TRACE(t->window);
        refuse(*t, "update", "坏");
        MasterGridWindow &window = openOver(*t);
        auto &g = window.grid();
        click(window, Command::Update);
        ASSERT_EQ(window.windowMode(), WindowMode::Modifying);
        type(window, 1, 2, "好");
        type(window, 2, 2, "坏");
        messages.clear();
        click(window, Command::Save);
        EXPECT_FALSE(messages.messages().isEmpty()) << "the refusal is told";
        EXPECT_EQ(stored(*t), name(afterRefusal));
        EXPECT_EQ(window.windowMode(), WindowMode::Modifying);
        EXPECT_EQ(g.text(1, 2), name("好")) << "the typing stays";

        // Put right, the same save writes both rows.
        type(window, 2, 2, "改");
        messages.clear();
        click(window, Command::Save);
        EXPECT_EQ(stored(*t), name("K1:好 K2:改 K3:N3")) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
        closeWindow(window);
    }
}

// A modifying save over a row another workstation deleted meanwhile, in the windows whose
// business class answers an update alike found or not, says so and writes none of the rows
// typed into; the modify goes on.
TEST_F(MasterGridWindows, AModifySaveOverARowDeletedMeanwhileSaysSoAndWritesNoRow)
{
    for (const Table *t : {&department, &currencies, &units, &steps, &machines, &projects}) {
        SCOPED_TRACE(t->window);
        MasterGridWindow &window = openOver(*t);
        auto &g = window.grid();
        click(window, Command::Update);
        ASSERT_EQ(window.windowMode(), WindowMode::Modifying);
        type(window, 1, 2, "好");
        type(window, 2, 2, "改");
        qe::test::execute(QStringLiteral("delete from %1 where %2 = '%3'")
                              .arg(name(t->table), name(t->key), g.text(1, 1)));
        const QString left = stored(*t);
        messages.clear();
        click(window, Command::Save);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
        EXPECT_EQ(stored(*t), left);
        EXPECT_EQ(window.windowMode(), WindowMode::Modifying);
        closeWindow(window);
    }
}

TEST_F(MasterGridWindows, AnIssuerRenumberedInARefusedSaveIsSavedByTheNextOne)
{
    refuse(issuers, "update", "坏");
    MasterGridWindow &window = openOver(issuers);
    auto &g = window.grid();
    click(window, Command::Update);
    g.setText(1, 1, QStringLiteral("K9"));
    g.setText(2, 2, name("坏"));
    messages.clear();
    click(window, Command::Save);
    EXPECT_TRUE(messages.texts().contains(name("记录重复，修改失败！")));
    EXPECT_EQ(stored(issuers), QStringLiteral("K1:N1 K2:N2 K3:N3"));

    g.setText(2, 2, name("改"));
    messages.clear();
    click(window, Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(stored(issuers), name("K2:改 K3:N3 K9:N1"));
    EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("K9")) << "the list is not read again";
}

// A database error in a modify save is told before the window's own refusal, also one the
// data tier leaves to the save (a deadlock that keeps coming back).
TEST_F(MasterGridWindows, AModifySaveTellsTheDatabasesErrorBeforeItsOwnRefusal)
{
    for (const Table *t : {&buyers, &issuers}) {
        SCOPED_TRACE(t->window);
        qe::test::execute(QStringLiteral("create trigger deadlock_%1 before update on %1 for "
                                         "each row if NEW.%2 = '坏' then signal sqlstate '40001' "
                                         "set mysql_errno = 1213, message_text = 'deadlock'; "
                                         "end if")
                              .arg(name(t->table), name(t->name)));
        MasterGridWindow &window = openOver(*t);
        click(window, Command::Update);
        window.grid().setText(2, 2, name("坏"));
        messages.clear();
        click(window, Command::Save);
        qe::test::execute(QStringLiteral("drop trigger deadlock_%1").arg(name(t->table)));
        EXPECT_EQ(messages.texts(),
                  (QStringList{name("其他用户正在修改同样的数据，本次操作没有完成，请稍后再试。"),
                               name("记录重复，修改失败！")}));
        EXPECT_EQ(stored(*t), QStringLiteral("K1:N1 K2:N2 K3:N3"));
        closeWindow(window);
    }
}

// Save while adding over a row whose add the database fails: the key is typed again, the
// window adding; a window that says its own refusal keeps the row as typed; the department,
// packing, delivery and inspection-method windows end the save, the list showing the table.
TEST_F(MasterGridWindows, AnAddTheDatabaseFailsEmptiesTheKeyUnlessTheWindowDeclaresOtherwise)
{
    enum Outcome { KeyEmptied, RowKept, SaveEnded };
    struct Case {
        const Table *table;
        Outcome outcome;
        QStringList more; // the new row's cells after its name, as typed
    };
    static const Table cycles{"frmAOcyc", "T_Ocyc", "F_Code", "F_Name"};
    static const Table taxGroups{"frmAOvtg", "T_Ovtg", "F_Code", "F_Name"};
    static const Table priorities{"frmAObpp", "T_Obpp", "F_PrioCode", "F_PrioName"};
    static const Table priceLists{"frmAOpln", "T_Opln", "F_ListCode", "F_ListName"};
    const QList<Case> cases = {
        {&department, SaveEnded, {}},
        {&badCodes, KeyEmptied, {}},
        {&inspectors, KeyEmptied, {}},
        {&projects, KeyEmptied, {}},
        {&salesmen, KeyEmptied, {}},
        {&steps, KeyEmptied, {}},
        {&machines, KeyEmptied, {}},
        {&cycles, KeyEmptied, {name("每日")}},
        {&taxGroups, KeyEmptied, {name("销项税"), QStringLiteral("5")}},
        {&priorities, KeyEmptied, {}},
        {&priceLists, KeyEmptied, {QString(), QStringLiteral("1")}},
        {&buyers, RowKept, {}},
        {&receivers, RowKept, {}},
        {&warehouses, RowKept, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table->window);
        refuse(*c.table, "insert", "坏");
        MasterGridWindow &window = openOver(*c.table);
        auto &g = window.grid();
        click(window, Command::Add);
        ASSERT_EQ(g.maxRows(), 4);
        g.setText(4, 1, QStringLiteral("K4"));
        g.setText(4, 2, name("坏"));
        for (int i = 0; i < c.more.size(); ++i)
            g.setText(4, 3 + i, c.more[i]);
        messages.clear();
        click(window, Command::Save);
        EXPECT_FALSE(messages.messages().isEmpty()) << "the failure is told";
        EXPECT_EQ(stored(*c.table), QStringLiteral("K1:N1 K2:N2 K3:N3"));
        if (c.outcome == SaveEnded) {
            EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
            EXPECT_EQ(g.maxRows(), 3) << "the list shows what the table holds";
        } else {
            EXPECT_EQ(window.windowMode(), WindowMode::Adding);
            ASSERT_EQ(g.maxRows(), 4);
            EXPECT_EQ(g.text(4, 2), name("坏"));
            EXPECT_EQ(g.text(4, 1), c.outcome == RowKept ? QStringLiteral("K4") : QString());
        }
        closeWindow(window);
        allowAgain();
    }
}

// An add the database fails inside the save's transaction: the data tier's box, then the
// business class's own failure box, both once the transaction has ended; then the key is typed
// again, or the row stays as typed where the window says its own refusal, or the save ends
// (over an empty table the grid keeps what it showed, or, where the window's reading empties
// it, shows no row).
TEST_F(MasterGridWindows, AnAddTheDatabaseFailsShowsTheBusinessBoxAfterTheDataTiersBox)
{
    struct Case {
        const char *window;
        const char *table;
        const char *column; // the key column, refused when it holds 坏
        QStringList row;    // the new row's cells as typed, 坏 in the key
        const char *businessBox; // none: the data tier's box alone
        const char *title = "错误提示";
        Icon icon = Icon::Critical;
        bool keyKept = false;
        WindowMode after = WindowMode::Adding;
        int rowsAfter = 1;
    };
    const QList<Case> cases = {
        {"frmSPackageMode", "T_SPackage", "F_Package", {name("坏")}, "增加失败", "错误提示",
         Icon::Critical, true, WindowMode::Viewing},
        {"frmSSendMode", "T_SSendMode", "F_SendMode", {name("坏")}, "失败", "错误提示",
         Icon::Critical, true, WindowMode::Viewing},
        {"frmSCurrency",
         "T_SCurrency",
         "F_CurrencyID",
         {name("坏"), name("坏币"), QStringLiteral("$")},
         "增加失败"},
        {"frmBOrderType", "T_BOrderType", "F_OrderType", {name("坏")}, "失败", "错误提示",
         Icon::Critical, true, WindowMode::Viewing, 0},
        {"frmQTestMode", "T_QTestMode", "F_TestMode", {name("坏")}, nullptr, "", Icon::None, true,
         WindowMode::Viewing},
        // Boxes the business classes map the data tier's error code to.
        {"frmWareName",
         "t_warename",
         "F_WareNameID",
         {name("坏"), name("坏仓")},
         "数据出错！",
         "提示",
         Icon::Information,
         true},
        {"frmMTaker",
         "T_MTaker",
         "F_TakerID",
         {name("坏"), name("坏人")},
         "增加失败",
         "错误提示",
         Icon::Information,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        qe::test::execute(QStringLiteral("delete from %1").arg(name(c.table)));
        qe::test::execute(QStringLiteral("create trigger refuse_add before insert on %1 for each "
                                         "row if NEW.%2 = '坏' then signal sqlstate '45000' set "
                                         "message_text = 'refused'; end if")
                              .arg(name(c.table), name(c.column)));
        auto *window = open<MasterGridWindow>(name(c.window));
        ASSERT_NE(window, nullptr);
        auto &g = window->grid();
        click(*window, Command::Add);
        ASSERT_EQ(g.maxRows(), 1);
        for (int col = 1; col <= c.row.size(); ++col)
            g.setText(1, col, c.row[col - 1]);
        messages.clear();
        click(*window, Command::Save);
        qe::test::execute(QStringLiteral("drop trigger refuse_add"));
        const QList<qe::ui::Message> told = messages.messages();
        ASSERT_EQ(told.size(), c.businessBox ? 2 : 1) << qPrintable(messages.texts().join(u'|'));
        EXPECT_TRUE(told[0].text.contains(QStringLiteral("refused"))) << "the data tier's box";
        if (c.businessBox) {
            EXPECT_EQ(told[1].text, name(c.businessBox));
            EXPECT_EQ(told[1].title, name(c.title));
            EXPECT_EQ(told[1].icon, c.icon);
        }
        EXPECT_EQ(window->windowMode(), c.after);
        ASSERT_EQ(g.maxRows(), c.rowsAfter);
        if (c.rowsAfter == 1) {
            EXPECT_EQ(g.text(1, 1), c.keyKept ? c.row[0] : QString());
            for (int col = 2; col <= c.row.size(); ++col)
                EXPECT_EQ(g.text(1, col), c.row[col - 1]) << "column " << col;
        }
        EXPECT_EQ(
            qe::test::scalar(QStringLiteral("select count(*) from %1").arg(name(c.table))).toInt(),
            0);
        closeWindow(*window);
    }
}

TEST_F(MasterGridWindows, ADeleteTheDatabaseRefusesKeepsTheRow)
{
    for (const Table *t :
         {&buyers, &issuers, &receivers, &warehouses}) {
        SCOPED_TRACE(t->window);
        MasterGridWindow &window = openOver(*t);
        refuse(*t, "delete", "N2");
        auto &g = window.grid();
        g.setActiveCell(2, 1);
        const bool yesNo = t == &buyers || t == &issuers || t == &warehouses;
        messages.answerNext(yesNo ? Answer::Yes : Answer::Ok);
        click(window, Command::Delete);
        EXPECT_EQ(stored(*t), QStringLiteral("K1:N1 K2:N2 K3:N3"));
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.text(2, 1), QStringLiteral("K2"));
        closeWindow(window);
        allowAgain();
    }
}

TEST_F(MasterGridWindows, TheDeleteQuestionIsAskedInTheBoxOfItsWindow)
{
    struct Case {
        const Table *table;
        Buttons buttons;
        Icon icon;
        const char *title;
        Answer enterPresses;
    };
    const QString program = QStringLiteral("QuennickERP");
    for (const Case &c :
         {Case{&department, Buttons::OkCancel, Icon::None, "QuennickERP", Answer::Ok},
          Case{&projects, Buttons::OkCancel, Icon::None, "QuennickERP", Answer::Ok},
          Case{&receivers, Buttons::OkCancel, Icon::None, "Quennick软件", Answer::Ok},
          Case{&buyers, Buttons::YesNo, Icon::Exclamation, "Quennick软件", Answer::Yes},
          Case{&issuers, Buttons::YesNo, Icon::Exclamation, "Quennick软件", Answer::Yes},
          Case{&warehouses, Buttons::YesNo, Icon::Exclamation, "储位维护", Answer::No}}) {
        SCOPED_TRACE(c.table->window);
        MasterGridWindow &window = openOver(*c.table);
        window.grid().setActiveCell(3, 1);
        messages.clear();
        messages.answerNext(c.buttons == Buttons::YesNo ? Answer::No : Answer::Cancel);
        click(window, Command::Delete);
        ASSERT_EQ(messages.messages().size(), 1);
        const qe::ui::Message &asked = messages.messages().first();
        EXPECT_EQ(asked.buttons, c.buttons);
        EXPECT_EQ(asked.icon, c.icon);
        EXPECT_EQ(asked.title, name(c.title));
        EXPECT_EQ(asked.defaultAnswer, c.enterPresses);
        EXPECT_FALSE(asked.text.contains(u"%1"));
        EXPECT_EQ(stored(*c.table), QStringLiteral("K1:N1 K2:N2 K3:N3")) << "answered No";
        EXPECT_EQ(usable(window), QStringLiteral("AMD")) << "the rights again after the answer";
        closeWindow(window);
    }
}

// A reading that finds no row leaves the grid as it was, where the window does not empty it:
// with the table emptied elsewhere, Modify edits the rows shown (or, for the departments,
// modifies nothing) and Cancel keeps them; the receivers' grid empties and Modify is begun
// over no rows.
TEST_F(MasterGridWindows, AReadingWithoutRowsKeepsTheGridOrEmptiesIt)
{
    struct Case {
        const Table *table;
        int rows; // after Modify and Cancel
        WindowMode modify;
        const char *usable; // after Cancel
    };
    for (const Case &c : {Case{&projects, 3, WindowMode::Modifying, "AMD"},
                          Case{&steps, 3, WindowMode::Modifying, "AMD"},
                          Case{&machines, 3, WindowMode::Modifying, "AMD"},
                          Case{&salesmen, 3, WindowMode::Modifying, "AMD"},
                          Case{&department, 3, WindowMode::Viewing, "AMD"},
                          Case{&receivers, 0, WindowMode::Modifying, "A"}}) {
        SCOPED_TRACE(c.table->window);
        MasterGridWindow &window = openOver(*c.table);
        qe::test::execute(QStringLiteral("delete from %1").arg(name(c.table->table)));
        click(window, Command::Update); // Modify reads the list again
        EXPECT_EQ(window.windowMode(), c.modify);
        EXPECT_EQ(window.grid().maxRows(), c.rows);
        if (c.modify == WindowMode::Modifying)
            click(window, Command::Null);
        EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
        ASSERT_EQ(window.grid().maxRows(), c.rows);
        if (c.rows > 0)
            EXPECT_EQ(window.grid().text(3, 1), QStringLiteral("K3"));
        EXPECT_EQ(usable(window), name(c.usable));
        closeWindow(window);
    }
}

TEST_F(MasterGridWindows, WarehousesEnteredInOneGoAreSavedTogether)
{
    MasterGridWindow &window = openOver(warehouses);
    auto &g = window.grid();
    const auto enterRow = [&](int row, const QString &key, const QString &text) {
        g.setText(row, 1, key);
        g.setText(row, 2, text);
        g.setActiveCell(row, 2);
        Q_EMIT g.keyDown(Qt::Key_Return, Qt::NoModifier);
    };
    click(window, Command::Add);
    enterRow(4, QStringLiteral("K4"), QStringLiteral("N4"));
    enterRow(5, QStringLiteral("K5"), QStringLiteral("N5"));
    EXPECT_EQ(g.maxRows(), 6) << "each Enter opens the next row";
    EXPECT_EQ(stored(warehouses), QStringLiteral("K1:N1 K2:N2 K3:N3")) << "nothing written yet";
    click(window, Command::Null);
    EXPECT_EQ(g.maxRows(), 3) << "Cancel removes every row entered";

    click(window, Command::Add);
    enterRow(4, QStringLiteral("K4"), QStringLiteral("N4"));
    g.setText(5, 1, QStringLiteral("K5"));
    g.setText(5, 2, QStringLiteral("N5"));
    click(window, Command::Save);
    EXPECT_EQ(stored(warehouses), QStringLiteral("K1:N1 K2:N2 K3:N3 K4:N4 K5:N5"));
    EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
}

// Enter in the last cell writes the finished row before it opens the next: a row the table
// refuses is told with no empty row opened below it and is typed again in its own row, and
// put right it is stored and opens the next.
TEST_F(MasterGridWindows, EnterWritesTheFinishedRowBeforeItOpensTheNext)
{
    for (const Table *t : {&department, &badCodes, &inspectors}) {
        SCOPED_TRACE(t->window);
        refuse(*t, "insert", "坏");
        MasterGridWindow &window = openOver(*t);
        auto &g = window.grid();
        const auto enterRow = [&](const char *text) {
            g.setText(4, 1, QStringLiteral("K4"));
            g.setText(4, 2, name(text));
            g.setActiveCell(4, g.maxCols());
            Q_EMIT g.keyDown(Qt::Key_Return, Qt::NoModifier);
        };
        click(window, Command::Add);
        ASSERT_EQ(g.maxRows(), 4);
        QList<int> rowsWhenTold;
        const qe::ui::MessageHandler recorder =
            qe::ui::setMessageHandler([&](const qe::ui::Message &) {
                rowsWhenTold.append(g.maxRows());
                return Answer::Ok;
            });
        enterRow("坏");
        qe::ui::setMessageHandler(recorder);
        EXPECT_FALSE(rowsWhenTold.isEmpty()) << "the refusal is told";
        EXPECT_EQ(rowsWhenTold, QList<int>(rowsWhenTold.size(), 4));
        EXPECT_EQ(g.maxRows(), 4);
        EXPECT_EQ(g.text(4, 1), QString()) << "the key is typed again";
        enterRow("好");
        EXPECT_EQ(g.maxRows(), 5);
        EXPECT_EQ(stored(*t), name("K1:N1 K2:N2 K3:N3 K4:好"));
        closeWindow(window);
        allowAgain();
    }
}

TEST_F(MasterGridWindows, CancelOfAnAddPutsBackAStoredWarehouseTypedInto)
{
    MasterGridWindow &window = openOver(warehouses);
    auto &g = window.grid();
    click(window, Command::Add);
    g.setText(2, 2, name("改"));
    Q_EMIT g.changed(2, 2);
    type(window, 3, 2, "N1"); // taken: refused and emptied
    g.setText(4, 1, QStringLiteral("K4"));
    g.setText(4, 2, QStringLiteral("N4"));
    click(window, Command::Null);
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(2, 2), QStringLiteral("N2")) << "the stored name again";
    EXPECT_EQ(g.text(3, 2), QStringLiteral("N3")) << "also where a check refused the typing";
    EXPECT_EQ(stored(warehouses), QStringLiteral("K1:N1 K2:N2 K3:N3"));

    // The next Add's save writes none of the cancelled typing.
    click(window, Command::Add);
    g.setText(4, 1, QStringLiteral("K4"));
    g.setText(4, 2, QStringLiteral("N4"));
    click(window, Command::Save);
    EXPECT_EQ(stored(warehouses), QStringLiteral("K1:N1 K2:N2 K3:N3 K4:N4"));
}

TEST_F(MasterGridWindows, ABuyerSavedSinceTheLoadIsHeldOnTheNextAdd)
{
    MasterGridWindow &window = openOver(buyers);
    auto &g = window.grid();
    click(window, Command::Add);
    g.setText(4, 1, QStringLiteral("K4"));
    g.setText(4, 2, QStringLiteral("N4"));
    click(window, Command::Save);
    ASSERT_EQ(window.windowMode(), WindowMode::Viewing);
    click(window, Command::Add);
    ASSERT_EQ(g.maxRows(), 5);
    for (int row = 1; row <= 4; ++row)
        for (int col = 1; col <= 2; ++col)
            EXPECT_TRUE(g.isCellLocked(row, col)) << row << "," << col;
    EXPECT_FALSE(g.isCellLocked(5, 1));
}

TEST_F(MasterGridWindows, ActivationReadsTheRightsAgain)
{
    struct Case {
        const Table *table;
        Command edit;
        const char *whileEditing; // after an activation in the edit, the rights cut to Add
    };
    for (const Case &c : {Case{&department, Command::Add, "SC"},
                          Case{&department, Command::Update, "SC"},
                          Case{&projects, Command::Add, "ASC"},
                          Case{&projects, Command::Update, "ASC"},
                          Case{&salesmen, Command::Add, "ASC"},
                          Case{&salesmen, Command::Update, "ASC"}}) {
        SCOPED_TRACE(c.table->window);
        MasterGridWindow &window = openOver(*c.table);
        const auto modifyAndDelete = [&](int granted) {
            qe::test::execute(QStringLiteral("update T_SRight set F_ModifyRight = %1, "
                                             "F_DeleteRight = %1 where F_ModuleID in (select "
                                             "F_ModuleID from T_SModule where F_Forms = '%2')")
                                  .arg(granted)
                                  .arg(name(c.table->window)));
        };
        modifyAndDelete(0);
        activate(window);
        EXPECT_EQ(usable(window), QStringLiteral("A"));
        modifyAndDelete(1);
        activate(window);
        EXPECT_EQ(usable(window), QStringLiteral("AMD"));
        click(window, c.edit);
        modifyAndDelete(0);
        activate(window);
        EXPECT_EQ(usable(window), name(c.whileEditing));
        click(window, Command::Null);
        modifyAndDelete(1);
        closeWindow(window);
    }
}

TEST_F(MasterGridWindows, AnEmptyFirstKeyStopsADeleteOnlyWhereTheWindowSaysSo)
{
    struct Case {
        const Table *table;
        bool nothingToDelete;
    };
    for (const Case &c : {Case{&department, true}, Case{&projects, false},
                          Case{&receivers, false}, Case{&issuers, false}}) {
        SCOPED_TRACE(c.table->window);
        MasterGridWindow &window = openOver(*c.table);
        window.grid().setText(1, 1, QString());
        window.grid().setActiveCell(2, 1);
        messages.clear();
        messages.answerNext(Answer::Cancel);
        messages.answerNext(Answer::No);
        click(window, Command::Delete);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().buttons == Buttons::Ok, c.nothingToDelete)
            << qPrintable(messages.texts().join(u'|'));
        closeWindow(window);
    }
}

TEST_F(MasterGridWindows, AddLeavesTheCursorWhereTheWindowSays)
{
    for (const auto &[table, onNewRow] :
         {std::pair{&department, true}, std::pair{&projects, false}, std::pair{&receivers, false}}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        window.grid().setActiveCell(2, 2);
        click(window, Command::Add);
        ASSERT_EQ(window.grid().maxRows(), 4);
        EXPECT_EQ(window.grid().activeRow(), onNewRow ? 4 : 2);
        closeWindow(window);
    }
}

TEST_F(MasterGridWindows, ModifyStartsOnTheFirstCellWhereTheWindowSays)
{
    for (const auto &[table, onFirstCell] :
         {std::pair{&buyers, true}, std::pair{&issuers, true}, std::pair{&department, false}}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        window.grid().setActiveCell(3, 2);
        click(window, Command::Update);
        ASSERT_EQ(window.windowMode(), WindowMode::Modifying);
        EXPECT_EQ(window.grid().activeRow(), onFirstCell ? 1 : 3);
        closeWindow(window);
    }
}

TEST_F(MasterGridWindows, ASecondAddOverAnEmptyNewRowAppendsOnlyWhereTheWindowSays)
{
    for (const auto &[table, refused] : {std::pair{&department, true}, std::pair{&issuers, false}}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        click(window, Command::Add);
        messages.clear();
        window.AddClick();
        EXPECT_EQ(window.grid().maxRows(), refused ? 4 : 5);
        EXPECT_EQ(messages.messages().size(), refused ? 1 : 0);
        click(window, Command::Null);
        closeWindow(window);
    }
}

TEST_F(MasterGridWindows, SpecialPricesShadeTheirEvenRowsInThreeColumns)
{
    qe::test::execute(QStringLiteral("delete from T_Ospp"));
    qe::test::execute(QStringLiteral("insert into T_Ospp (F_CardCode, F_CardType, F_ItemCode) "
                                     "values ('P1', 'C', 'I1'), ('P2', 'C', 'I1')"));
    auto *window = open<MasterGridWindow>(QStringLiteral("frmAOspp"));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->grid().maxRows(), 2);
    QString shaded;
    for (int col = 1; col <= window->grid().maxCols(); ++col)
        if (window->grid().model()->index(1, col - 1).data(Qt::BackgroundRole).value<QBrush>().color() ==
            QColor(192, 255, 255))
            shaded += QString::number(col);
    EXPECT_EQ(shaded, QStringLiteral("126"));
}

// Enter on the last cell of the last stored row while modifying: where the window enters
// rows then too, the next row opens and the stored row stays as it stands (nothing added, its
// key kept); elsewhere Enter only moves on, and the modification saves as typed.
TEST_F(MasterGridWindows, EnterWhileModifyingNeverEmptiesAStoredRowsKey)
{
    for (const auto &[table, opensRow] :
         {std::pair{&department, true}, std::pair{&badCodes, false}, std::pair{&inspectors, false},
          std::pair{&salesmen, false}, std::pair{&warehouses, false}}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        auto &g = window.grid();
        click(window, Command::Update);
        type(window, 3, 2, "改");
        g.setActiveCell(3, g.maxCols());
        messages.clear();
        Q_EMIT g.keyDown(Qt::Key_Return, Qt::NoModifier);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(g.maxRows(), opensRow ? 4 : 3);
        EXPECT_EQ(g.text(3, 1), QStringLiteral("K3"));
        EXPECT_EQ(stored(*table), QStringLiteral("K1:N1 K2:N2 K3:N3"));
        EXPECT_EQ(window.windowMode(), WindowMode::Modifying);
        if (opensRow) {
            click(window, Command::Null); // the opened row goes, the stored rows stay
            EXPECT_EQ(g.maxRows(), 3);
            EXPECT_EQ(g.text(3, 1), QStringLiteral("K3"));
        } else {
            click(window, Command::Save);
            EXPECT_EQ(stored(*table), name("K1:N1 K2:N2 K3:改"));
        }
        EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
        closeWindow(window);
    }
}

// Cancel of an add takes away the last row only, where the window says so every row typed
// since Add; no save stored any of them.
TEST_F(MasterGridWindows, CancelOfAnAddTakesTheRowsTheWindowSays)
{
    for (const auto &[table, rowsLeft] :
         {std::pair{&department, 4}, std::pair{&badCodes, 4}, std::pair{&salesmen, 4},
          std::pair{&receivers, 3}, std::pair{&warehouses, 3}}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        auto &g = window.grid();
        click(window, Command::Add);
        g.setText(4, 1, QStringLiteral("K4"));
        g.setText(4, 2, QStringLiteral("N4"));
        window.AddClick();
        ASSERT_EQ(g.maxRows(), 5);
        click(window, Command::Null);
        EXPECT_EQ(g.maxRows(), rowsLeft);
        EXPECT_EQ(g.text(rowsLeft, 1), rowsLeft == 4 ? QStringLiteral("K4") : QStringLiteral("K3"));
        EXPECT_EQ(stored(*table), QStringLiteral("K1:N1 K2:N2 K3:N3"));
        EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
        closeWindow(window);
    }
}

// A save while adding judges the new row's cells as typed in these windows: a code of blanks
// is no empty code and is stored as the empty code.
TEST_F(MasterGridWindows, ASaveWhileAddingTakesACodeOfBlanksAsTheEmptyCode)
{
    for (const Table *table : {&receivers, &inspectors}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        auto &g = window.grid();
        click(window, Command::Add);
        g.setText(4, 1, QStringLiteral("  "));
        g.setText(4, 2, QStringLiteral("N4"));
        click(window, Command::Save);
        EXPECT_EQ(stored(*table), QStringLiteral(":N4 K1:N1 K2:N2 K3:N3"));
        EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
        closeWindow(window);
    }
}

// A modification renames K1 while another workstation renames K2: each window writes the rows
// it says, so only a window that rewrites every row sets the other rename back.
TEST_F(MasterGridWindows, AModifySaveWritesTheRowsItsWindowSays)
{
    for (const auto &[table, after] :
         {std::pair{&department, "K1:改 K2:N2 K3:N3"}, std::pair{&warehouses, "K1:改 K2:别处 K3:N3"},
          std::pair{&buyers, "K1:改 K2:别处 K3:N3"}, std::pair{&issuers, "K1:改 K2:别处 K3:N3"}}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        click(window, Command::Update);
        type(window, 1, 2, "改");
        qe::test::execute(QStringLiteral("update %1 set %2 = '别处' where %3 = 'K2'")
                              .arg(name(table->table), name(table->name), name(table->key)));
        messages.clear();
        click(window, Command::Save);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(stored(*table), name(after));
        closeWindow(window);
    }
}

// Save while adding ends the cell edit on the last row's header; where a row is refused the
// cursor stays there, or on the refused cell where the window says so.
TEST_F(MasterGridWindows, ARefusedNewRowLeavesTheCursorWhereTheWindowSays)
{
    for (const auto &[table, onHeader] :
         {std::pair{&projects, true}, std::pair{&salesmen, true}, std::pair{&badCodes, true},
          std::pair{&inspectors, true}, std::pair{&department, false},
          std::pair{&buyers, false}}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        click(window, Command::Add);
        const int row = window.grid().maxRows();
        ASSERT_EQ(row, 4);
        type(window, row, 1, "K9");
        window.grid().setActiveCell(row, 2);
        click(window, Command::Save);
        EXPECT_EQ(window.windowMode(), WindowMode::Adding);
        EXPECT_EQ(window.grid().activeRow(), row);
        EXPECT_EQ(window.grid().activeCol() == 0, onHeader) << window.grid().activeCol();
        EXPECT_EQ(stored(*table), QStringLiteral("K1:N1 K2:N2 K3:N3"));
        closeWindow(window);
    }
}

// The master-data windows have a fixed layout: the grid keeps the size it opened with however
// the window is resized.
TEST_F(MasterGridWindows, TheGridKeepsItsSizeAsTheWindowIsResized)
{
    for (const Table *table : {&department, &buyers, &issuers, &receivers, &warehouses, &badCodes,
                               &inspectors, &projects, &salesmen}) {
        SCOPED_TRACE(table->window);
        MasterGridWindow &window = openOver(*table);
        auto *holder = qobject_cast<QMdiSubWindow *>(window.parentWidget());
        ASSERT_NE(holder, nullptr);
        QCoreApplication::processEvents();
        const QSize opened = window.grid().size();
        ASSERT_FALSE(opened.isEmpty());
        holder->resize(holder->size() + QSize(300, 200));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.grid().size(), opened);
        closeWindow(window);
    }
}

// A Delete that an activation let into an add ends the add at once, but leaves Save, Cancel
// and the typing grid as they were; a Save then only finishes, storing nothing.
TEST_F(MasterGridWindows, ADeleteDuringAnAddEndsItAndLeavesSaveAndCancelOn)
{
    for (const Answer answer : {Answer::Cancel, Answer::Ok}) {
        SCOPED_TRACE(int(answer));
        MasterGridWindow &window = openOver(projects);
        click(window, Command::Add);
        type(window, 4, 1, "K9");
        type(window, 4, 2, "N9");
        activate(window);
        window.grid().setActiveCell(2, 1);
        messages.answerNext(answer);
        click(window, Command::Delete);
        EXPECT_EQ(window.windowMode(), WindowMode::Viewing);
        EXPECT_EQ(usable(window), QStringLiteral("AMDSC"));
        EXPECT_EQ(window.grid().operationMode(), qe::widgets::Grid::OperationMode::Normal);
        click(window, Command::Save);
        EXPECT_EQ(stored(projects), answer == Answer::Ok ? QStringLiteral("K1:N1 K3:N3")
                                                         : QStringLiteral("K1:N1 K2:N2 K3:N3"));
        EXPECT_EQ(usable(window), QStringLiteral("AMD"));
        closeWindow(window);
    }
}

// Delete takes the row answered OK off the grid whatever the database did, and reads no list
// again: a row added elsewhere stays unseen and the rows below keep the shading they had.
TEST_F(MasterGridWindows, ADeleteTakesItsRowAndReadsNoListAgain)
{
    for (const Table *t :
         {&department, &badCodes, &inspectors, &projects, &steps, &machines, &salesmen}) {
        SCOPED_TRACE(t->window);
        MasterGridWindow &window = openOver(*t);
        auto &g = window.grid();
        qe::test::execute(QStringLiteral("insert into %1 (%2, %3) values ('K4', 'N4')")
                              .arg(name(t->table), name(t->key), name(t->name)));
        refuse(*t, "delete", "N1");
        g.setActiveCell(1, 1);
        messages.clear();
        click(window, Command::Delete);
        EXPECT_TRUE(messages.texts().value(0).contains(u"K1")) << "the question names the row";
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(1, 1) + g.text(2, 1), QStringLiteral("K2K3"));
        EXPECT_NE(g.model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
                  QColor(192, 255, 255))
            << "K3 keeps the colour of its odd row";
        EXPECT_EQ(stored(*t), QStringLiteral("K1:N1 K2:N2 K3:N3 K4:N4"));
        allowAgain();
        closeWindow(window);
    }
}

// Enter on the last cell of a new row stores it also after a Delete pressed during the add,
// the window no longer adding and its grid still typing.
TEST_F(MasterGridWindows, EnterStoresANewRowAfterADeleteDuringTheAdd)
{
    for (const Table *t : {&projects, &steps, &machines}) {
        SCOPED_TRACE(t->window);
        MasterGridWindow &window = openOver(*t);
        auto &g = window.grid();
        click(window, Command::Add);
        ASSERT_EQ(g.maxRows(), 4);
        activate(window);
        g.setActiveCell(1, 1);
        messages.answerNext(Answer::Cancel);
        click(window, Command::Delete);
        ASSERT_EQ(window.windowMode(), WindowMode::Viewing);
        type(window, 4, 1, "K9");
        type(window, 4, 2, "N9");
        g.setActiveCell(4, g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(stored(*t), QStringLiteral("K1:N1 K2:N2 K3:N3 K9:N9"));
        EXPECT_EQ(g.maxRows(), 5) << "the next row is open";
        closeWindow(window);
    }
}

} // namespace
