/*
 * Tests the windows that edit a one-column list of values, running the same cases over the
 * packing-mode and the delivery-mode table. A test seeds the table, opens the window, drives it
 * through toolbar commands and cell typing, then compares the recorded messages, the stored values
 * and the window's mode. Several cases concern the modifying save, which has to write the rows in
 * a way the table's key accepts, and either all of them or none. Rights depend on the function
 * catalogue and the rights table, so both are filled before a window opens. A last test outside
 * the fixture checks which code each window looks up.
 */
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/system/SysWindows.h"
#include "app/system/ValueListWindow.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"
#include "tests/support/WindowTest.h"

#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::MessageRecorder;
using sysapp::ValueListWindow;
using toolbar::Command;

namespace {

// One table behind one window: how it is made and where its values are.
struct Table {
    // Also entered as F_Forms in the catalogue, which ties the module code to the window.
    const char *window;
    ValueListWindow *(*make)();
    const char *table;
    const char *column;
    // Module code used for both the catalogue row and the rights row.
    const char *code;
    const char *duplicate;
};

const Table tables[] = {
    {"frmSPackageMode", &ValueListWindow::frmSPackageMode, "T_SPackage", "F_Package", "Sap006",
     "此包装方式 已经存在，不能重复！"},
    {"frmSSendMode", &ValueListWindow::frmSSendMode, "T_SSendMode", "F_SendMode", "Sap007",
     "此送货方式 已经存在，不能重复！"},
};

// WindowTest supplies the window, the recorded messages and the toolbar clicks, and GetParam() the
// table the run is about.
class ValueListWindows : public qe::test::WindowTest<ValueListWindow>,
                         public ::testing::WithParamInterface<Table> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        sysapp::registerWindows(shell::WindowRegistry::instance());
        arrange();
    }
    // Brings tables, catalogue, rights and login to the starting state. It is separate from
    // SetUp() so that MessagesOfTheWindow can call it again before each of its cases.
    void arrange()
    {
        qe::test::clearTables({"T_SPackage", "T_SSendMode", "T_SModule", "T_SRight", "T_SLog"});
        catalogue(GetParam().code);
        // The four rights are granted in full, so a command found off in these tests is off for
        // another reason.
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                                         "('U1', '%1', 1, 1, 1, 1)")
                              .arg(QLatin1StringView(GetParam().code)));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    // Leaves exactly one catalogue row; without the delete a second call would add another beside
    // it.
    void catalogue(const char *code)
    {
        qe::test::execute(QStringLiteral("delete from T_SModule"));
        qe::test::execute(
            QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                           "values ('%1', '方式', '%2')")
                .arg(QLatin1StringView(code), QLatin1StringView(GetParam().window)));
    }
    // The insert names no column and so relies on the table having just one. The values go into
    // the SQL text as they are and must not contain a single quote.
    void seed(std::initializer_list<const char *> values)
    {
        for (const char *v : values)
            qe::test::execute(QStringLiteral("insert into %1 values ('%2')")
                                  .arg(QLatin1StringView(GetParam().table), QString::fromUtf8(v)));
    }
    // Gives the values sorted and joined by spaces, such as "Bag Box", whatever order they were
    // written in. group_concat gives NULL over an empty table, which turns into an empty string.
    QString stored() const
    {
        const Table &t = GetParam();
        return qe::test::scalar(QStringLiteral("select group_concat(%1 order by %1 separator ' ') "
                                               "from %2")
                                    .arg(QLatin1StringView(t.column), QLatin1StringView(t.table)))
            .toString();
    }
    void open() { WindowTest::open(QString::fromLatin1(GetParam().window)); }
};

TEST_P(ValueListWindows, MessagesOfTheWindow)
{
    // act runs on a freshly opened window; messages is the complete list expected, in order, and
    // stored the table's content afterwards.
    struct Case {
        const char *what;
        std::function<void()> act;
        QStringList messages;
        const char *stored;
    };
    const QString duplicate = QString::fromUtf8(GetParam().duplicate);
    // The lambdas capture by reference and read the window member when they run, so cases built
    // before any window is open act on the one opened in the loop.
    const std::vector<Case> cases = {
        {"a value another row shows",
         [&] {
             // Bag and Box fill rows 1 and 2, so the added row is 3. The refusal comes with the
             // typing, before any save, and leaves the cell empty.
             click(Command::Add);
             qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("Box"));
             EXPECT_EQ(window->grid().text(3, 1), QString());
         },
         {duplicate},
         "Bag Box"},
        // The grid tells "box" from "Box"; the table's collation does not and keeps one.
        {"letter case passes the grid's check",
         [&] {
             click(Command::Add);
             qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("box"));
             click(Command::Save);
         },
         {},
         "Bag Box"},
        {"saving an empty new row",
         [&] {
             click(Command::Add);
             click(Command::Save);
             EXPECT_EQ(window->windowMode(), WindowMode::Adding);
         },
         {QStringLiteral("不能保存空记录，请填写完整")},
         "Bag Box"},
        {"a modifying save stopped by an empty row writes no row",
         [&] {
             // The texts are put straight into the grid. Two spaces count as empty, and the
             // refusal over row 2 must also keep the Sack of row 1 out of the table.
             click(Command::Update);
             window->grid().setText(1, 1, QStringLiteral("Sack"));
             window->grid().setText(2, 1, QStringLiteral("  "));
             click(Command::Save);
             EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
         },
         {QStringLiteral("不能保存空记录，请填写完整")},
         "Bag Box"},
        {"delete asks for the row's value",
         [&] {
             // Row 2 holds Box, the value the question has to quote; afterwards the row is gone
             // from grid and table alike.
             window->grid().setActiveCell(2, 1);
             click(Command::Delete);
             EXPECT_EQ(window->grid().maxRows(), 1);
         },
         {QStringLiteral("警告：您确实需要删除(Box)的记录吗？")},
         "Bag"},
        {"delete without an active row",
         [&] {
             // An invalid index leaves no active row. The handler is called directly here, not
             // through the toolbar.
             window->grid().setCurrentIndex({});
             window->DeleteClick();
         },
         {QStringLiteral("请选择需要删除的记录")},
         "Bag Box"},
    };
    for (const Case &c : cases) {
        // The window of the case before is closed before its table is emptied and refilled.
        // Messages are cleared only after opening, so those of the action alone are compared.
        if (window)
            close();
        arrange();
        seed({"Bag", "Box"});
        open();
        messages.clear();
        c.act();
        EXPECT_EQ(messages.texts(), c.messages) << c.what;
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored)) << c.what;
    }
}

// Save while adding first makes the new row's header the active cell, which ends the edit in
// progress: a typed value is saved, and an empty row's refusal leaves the cursor on the header
// with no cell open to typing.
TEST_P(ValueListWindows, ASaveWhileAddingEndsTheEditOnTheNewRowsHeader)
{
    // Seeded once for both cases, so their order matters: the refused empty row writes nothing and
    // the second case still starts from Bag, whereas Crate stays stored.
    seed({"Bag"});
    const struct {
        const char *typed, *message, *stored;
    } cases[] = {{"", "不能保存空记录，请填写完整", "Bag"}, {"Crate", "", "Bag Crate"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        if (window)
            close();
        open();
        click(Command::Add);
        auto &g = window->grid();
        const int last = g.maxRows();
        g.setActiveCell(last, 1);
        // Opens the cell for typing and sets the editor's text without committing it, so the value
        // reaches the table only if the save itself ends the edit.
        g.edit(g.currentIndex());
        auto *editor = qobject_cast<QLineEdit *>(g.indexWidget(g.currentIndex()));
        ASSERT_NE(editor, nullptr);
        editor->setText(QString::fromUtf8(c.typed));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
        if (*c.message) {
            // Column 0 is the row header.
            EXPECT_EQ(g.activeRow(), last);
            EXPECT_EQ(g.activeCol(), 0);
            EXPECT_EQ(g.indexWidget(g.currentIndex()), nullptr);
        }
    }
}

TEST_P(ValueListWindows, AModifyingSaveChangesEachRowFromItsOwnFormerValue)
{
    seed({"A", "B"});
    open();
    click(Command::Update);
    // Row 2 is typed first because the grid refuses a value another row still shows. The save
    // meets the same clash in the table: writing A to B first would run into the stored B, so B to
    // C has to go before it.
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("C"));
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("B"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("B C"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// A row another workstation deleted meanwhile stops the modifying save with a word: none of
// the rows typed into is written and the modify goes on.
TEST_P(ValueListWindows, AModifyingSaveOverARowDeletedMeanwhileSaysSoAndWritesNoRow)
{
    seed({"A", "B"});
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("C"));
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("D"));
    // Deletes A after the window has loaded it and both rows are typed into. The table must then
    // hold B and not D, as the change of row 2 is held back along with that of row 1.
    qe::test::execute(QStringLiteral("delete from %1 where %2 = 'A'")
                          .arg(QLatin1StringView(GetParam().table),
                               QLatin1StringView(GetParam().column)));
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")});
    EXPECT_EQ(stored(), QStringLiteral("B"));
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
}

// Values exchanged between rows (each row's new value the former value of another) are stored
// as exchanged, and a change beside them is stored too.
TEST_P(ValueListWindows, AModifyingSaveStoresValuesExchangedBetweenRows)
{
    seed({"A", "B", "D"});
    open();
    click(Command::Update);
    // The cell numbers below rely on the rows being shown in this order.
    ASSERT_EQ(window->grid().text(1, 1), QStringLiteral("A"));
    ASSERT_EQ(window->grid().text(2, 1), QStringLiteral("B"));
    // C is a stopover, since the grid would refuse B here while row 2 still shows it. The net
    // changes are A to B, B to A and D to E. Whichever of the first two were written first would
    // meet the other's stored value, so choosing an order is not enough for an exchange.
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("C"));
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("A"));
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("B"));
    qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("E"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'/').toStdString();
    // Neither A nor B is lost, the stopover C is not stored, and the change of row 3 from D to E
    // is.
    EXPECT_EQ(stored(), QStringLiteral("A B E"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// The table's key ignores case: a new value that differs from a former value of a row written
// later only in case waits for that row as an equal one does.
TEST_P(ValueListWindows, AModifyingSaveWaitsForARowWhoseFormerValueDiffersOnlyInCase)
{
    seed({"A", "B"});
    open();
    click(Command::Update);
    // The grid's check heeds letter case and takes b beside B, but to the key they are equal. B to
    // C must therefore be written before A to b.
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("b"));
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("C"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'/').toStdString();
    EXPECT_EQ(stored(), QStringLiteral("b C"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_P(ValueListWindows, DeletingTheOnlyRowEmptiesTheGridAndLeavesAdd)
{
    seed({"Bag"});
    open();
    // With the rights granted and a row present, three commands are usable; once the last row is
    // gone, only adding is left.
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("AMD"));
    window->grid().setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QStringLiteral("A"));
    EXPECT_EQ(stored(), QString());
}

// Names each run after its window. GoogleTest wants these names unique and made of letters, digits
// and underscores, which a new entry in the table list has to respect.
INSTANTIATE_TEST_SUITE_P(BothTables, ValueListWindows, ::testing::ValuesIn(tables),
                         [](const auto &info) { return std::string(info.param.window); });

// The packing-mode window reads the rights row of "Sap006" whatever code the function
// catalogue gives its name, but nothing over an empty catalogue; the delivery-mode window
// reads the catalogue's.
TEST(ValueListRights, OnlyThePackingModeWindowKeepsItsFixedCode)
{
    MessageRecorder messages;
    qe::test::clearTables({"T_SModule", "T_SRight", "T_SLog"});
    shell::Session::current().userId = QStringLiteral("U1");
    qe::test::execute(
        QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                       "('X01', '包装', 'frmSPackageMode'), ('X02', '送货', 'frmSSendMode')"));
    // The Sap codes grant everything and the X codes the run right alone, so the usable commands
    // show which rights row a window has read.
    qe::test::execute(QStringLiteral(
        "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, F_ModifyRight, "
        "F_DeleteRight) values ('U1', 'Sap006', 1, 1, 1, 1), ('U1', 'Sap007', 1, 1, 1, 1), "
        "('U1', 'X01', 1, 0, 0, 0), ('U1', 'X02', 1, 0, 0, 0)"));
    // Packing mode can add through Sap006, where X01 would give it nothing. Delivery mode gets
    // nothing through X02, although the row of Sap007 grants the add right.
    for (auto [make, usable] : {std::pair{&ValueListWindow::frmSPackageMode, "A"},
                                std::pair{&ValueListWindow::frmSSendMode, ""}}) {
        // QPointer turns null if closing has already destroyed the window, and the delete then
        // does nothing.
        QPointer<ValueListWindow> window = make();
        window->open();
        window->show();
        EXPECT_EQ(qe::test::usableCommands(window->bar()), QString::fromLatin1(usable))
            << window->objectName().toStdString();
        window->close();
        delete window;
    }
    // Over an empty catalogue the packing-mode window applies nothing either.
    qe::test::execute(QStringLiteral("delete from T_SModule"));
    QPointer<ValueListWindow> window = ValueListWindow::frmSPackageMode();
    window->open();
    window->show();
    // The rights row of Sap006 is still there, so it is the empty catalogue alone that leaves no
    // command usable.
    EXPECT_EQ(qe::test::usableCommands(window->bar()), QString());
    window->close();
    delete window;
}

} // namespace
