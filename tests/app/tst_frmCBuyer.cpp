/*
 * Drives the buyer window through its toolbar commands and its grid against a test database, and
 * judges it by the messages shown, the window mode and what T_CBuyer holds. The fixture stores the
 * same three buyers and logs in, but leaves opening the window to the test, so a test can change
 * rights or stored rows before the load. Grid rows and columns count from 1: column 1 is the
 * number, column 2 the name, and the first Add puts its new row at 4.
 */
#include "app/purchasing/frmCBuyer.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QTest>

#include <gtest/gtest.h>

using frame::WindowMode;
using purchapp::frmCBuyer;
using toolbar::Command;

namespace {

// Flattens the table into one string in number order, so a single comparison catches a changed
// name, a missing row and an extra one.
QString buyers()
{
    return qe::test::scalar(QStringLiteral("select group_concat(F_BuyerID, ':', F_Buyer_1st "
                                           "order by F_BuyerID separator ' ') from T_CBuyer"))
        .toString();
}

// A refused cell keeps its editor open; Escape drops it, so the texts the test sets next are
// the ones saved.
void dropEditor(qe::widgets::Grid &g)
{
    // indexWidget gives null when the current cell has no editor, so the call then does nothing.
    // Only the current cell is looked at.
    if (QWidget *editor = g.indexWidget(g.currentIndex()))
        QTest::keyClick(editor, Qt::Key_Escape);
}

// The buyer list opened for a user with every right on Cap002 over three stored buyers.
class BuyerWindow : public qe::test::WindowTest<frmCBuyer> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Leftovers would change results: a supplier naming B2 could block its delete, and a
        // second rights row could give U1 other commands.
        qe::test::clearTables({"T_CBuyer", "T_CProvider", "T_SModule", "T_SRight", "T_SLog"});
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('Cap002', '采购员设置', 'frmCBuyer')"));
        qe::test::execute(
            QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                           "F_ModifyRight, F_DeleteRight) values ('U1', 'Cap002', 1, 1, 1, 1)"));
        qe::test::execute(QStringLiteral("insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values "
                                         "('B1', '张三'), ('B2', '李四'), ('B3', '王五')"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
};

TEST_F(BuyerWindow, AddChecksTheRowInOrderAndKeepsItWhenRefused)
{
    const QString n19 = QString(19, QLatin1Char('N'));
    const QString n20 = QString(20, QLatin1Char('N'));
    struct Case {
        QString number, name, message;
    };
    // Each row has one fault. The first two fail on an empty cell; the third has both cells filled
    // and collides with the stored B1.
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("赵六"), QStringLiteral("采购员编号不允许为空，请填写完整！")},
        {QStringLiteral("B4"), QString(), QStringLiteral("采购员名称不允许为空，请填写完整！")},
        {QStringLiteral("B1"), QStringLiteral("赵六"), QStringLiteral("添加失败！")},
    };
    open();
    auto &g = window->grid();
    click(Command::Add);
    // The steps below address row 4 directly, so the test stops here if Add did not append it.
    ASSERT_EQ(g.maxRows(), 4);
    for (const Case &c : cases) {
        dropEditor(g);
        messages.clear();
        g.setText(4, 1, c.number);
        g.setText(4, 2, c.name);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.message.toStdString();
        // Because a refused save stays in Adding, the next case reuses row 4 without another Add.
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(g.text(4, 1), c.number) << "the row stays as typed";
    }
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B2:李四 B3:王五"));

    // Neither cell is cut at the table's 19 characters: a number typed 20 long, or a name of
    // 20, gets the length message at Save and stays as typed.
    for (auto [col, message] :
         {std::pair{1, QStringLiteral("采购员编号最长19个字符！")},
          std::pair{2, QStringLiteral("采购员名称最长19个字符！")}}) {
        dropEditor(g);
        // Both cells go back to valid texts first, so that only the column under test is too long.
        // In the second pass this replaces the 20-character number left by the first.
        g.setText(4, 1, n19);
        g.setText(4, 2, QStringLiteral("赵六"));
        // With a cell limit of 19 the twentieth character could never be entered, and the length
        // message would never be reached.
        EXPECT_GT(g.column(col).format.maxLength, 19);
        if (col == 1)
            qe::test::typeIntoCell(g, 4, 1, n20);
        else
            g.setText(4, 2, n20);
        dropEditor(g);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{message});
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(g.text(4, col), n20);
    }

    dropEditor(g);
    g.setText(4, 1, n19);
    messages.clear();
    // A single blank is not an empty name: the check does not trim.
    g.setText(4, 2, QStringLiteral(" "));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << "19 characters and a name of a blank pass";
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    // Save ends the adding without opening a further row, unlike Enter on the name.
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
}

// The limit of 19 counts characters: a Chinese character is one, and so is one outside the
// basic plane, which Qt's text holds as two units.
TEST_F(BuyerWindow, TheLengthLimitCountsCharacters)
{
    const QString chinese19 = QString(19, QChar(0x8D75));
    // rare19 is 19 characters but 38 QChar units, and rare20 is 20 characters in 40 units. A check
    // by QString::size() would refuse both, so the accepted rare19 rows tell the two ways of
    // counting apart.
    QString rare19, rare20;
    for (int i = 0; i < 19; ++i)
        rare19 += QString::fromUcs4(U"\U00020000", 1);
    rare20 = rare19 + QString::fromUcs4(U"\U00020001", 1);
    struct Case {
        int col;
        // An empty message marks a text that must be stored unchanged.
        QString text, message;
    };
    const std::vector<Case> cases = {
        {2, chinese19, QString()},
        {2, rare19, QString()},
        {1, rare19, QString()},
        {2, rare20, QStringLiteral("采购员名称最长19个字符！")},
        {1, rare20, QStringLiteral("采购员编号最长19个字符！")},
    };
    const int before = qe::test::scalar(QStringLiteral("select count(*) from T_CBuyer")).toInt();
    open();
    auto &g = window->grid();
    // Rises only after a stored row: the two accepted names take B4 and B5, and the refused name
    // tries B7, since the accepted number in between used up a step.
    int number = 4;
    for (const Case &c : cases) {
        const QString key = QStringLiteral("B%1").arg(number);
        messages.clear();
        click(Command::Add);
        const int row = g.maxRows();
        g.setText(row, 1, c.col == 1 ? c.text : key);
        g.setText(row, 2, c.col == 2 ? c.text : QStringLiteral("赵六"));
        click(Command::Save);
        // Finds the row by the column not under test. The name 赵六 is enough for the accepted
        // number, because the rows stored before it carry their own test names.
        const QString stored =
            qe::test::scalar(c.col == 1 ? QStringLiteral("select F_BuyerID from T_CBuyer where "
                                                         "F_Buyer_1st = '赵六'")
                                        : QStringLiteral("select F_Buyer_1st from T_CBuyer "
                                                         "where F_BuyerID = '%1'")
                                              .arg(key))
                .toString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.messages().isEmpty()) << c.text.size();
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.text.size();
            EXPECT_EQ(stored, c.text) << c.text.size();
            ++number;
        } else {
            EXPECT_EQ(messages.texts(), QStringList{c.message});
            EXPECT_EQ(window->windowMode(), WindowMode::Adding);
            dropEditor(g);
            // Cancel leaves Adding and drops the refused row, so the next case can start with a
            // fresh Add.
            click(Command::Null);
        }
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_CBuyer")).toInt(),
              before + 3)
        << "the refused rows are not stored";
}

TEST_F(BuyerWindow, ModifyChecksEveryRowFirstAndARefusedUpdateWritesNoRow)
{
    open();
    auto &g = window->grid();
    click(Command::Update);
    g.setText(1, 2, QStringLiteral("甲"));
    // The good change is in row 1 and the fault in row 3. Saving row by row would already have
    // written 甲 when the empty name was met.
    g.setText(3, 2, QString());
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("采购员名称不允许为空，请填写完整！")});
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B2:李四 B3:王五")) << "nothing written";

    // The second row now names the third's number, which the store refuses.
    messages.clear();
    // Row 1 still holds the unsaved 甲, so this save has a valid change to undo when B3 appears
    // twice.
    g.setText(2, 1, QStringLiteral("B3"));
    g.setText(3, 2, QStringLiteral("丙"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("记录重复，修改失败！")});
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B2:李四 B3:王五")) << "the first row undone too";
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);

    click(Command::Null);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("张三")) << "cancel restores the rows as they stood";
    EXPECT_EQ(g.text(2, 1), QStringLiteral("B2"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(BuyerWindow, DeleteRefusesABuyerASupplierNamesAndAsksBeforeTheRest)
{
    qe::test::execute(
        QStringLiteral("insert into T_CProvider (F_ProviderNo, F_BuyerID) values ('P1', 'B1')"));
    open();
    auto &g = window->grid();
    g.setActiveCell(1, 1);
    click(Command::Delete);
    // The refusal is the only message: no confirmation is asked for a buyer in use.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用,不能删除")});

    messages.clear();
    g.setActiveCell(2, 1);
    // The answer is queued before the click, because the question comes up while the command runs.
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确定要删除所选择的记录吗？")});
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B2:李四 B3:王五"));

    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B3:王五"));
    // The grid closes the gap, so B3 moves from row 3 to row 2.
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("B3"));
}

TEST_F(BuyerWindow, EnterOnTheLastNameSavesAndOpensTheNextRow)
{
    open();
    auto &g = window->grid();
    click(Command::Add);
    g.setText(4, 1, QStringLiteral("B4"));
    g.setText(4, 2, QStringLiteral("赵六"));
    g.setActiveCell(4, 1);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B2:李四 B3:王五"))
        << "Enter in the number saves nothing";
    g.setActiveCell(4, 2);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B2:李四 B3:王五 B4:赵六"));
    // Four stored buyers plus the blank row that Enter opened; the Cancel below removes only that
    // blank row.
    EXPECT_EQ(g.maxRows(), 5);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    click(Command::Null);
    EXPECT_EQ(g.maxRows(), 4);
}

// A save that ends the edit, and Cancel, leave the focus on the grid, wherever the clerk
// clicked before.
TEST_F(BuyerWindow, SaveAndCancelGiveTheGridTheFocus)
{
    open();
    auto &g = window->grid();
    auto *bar = window->findChild<toolbar::BandBar *>();
    ASSERT_NE(bar, nullptr);
    for (const Command ending : {Command::Save, Command::Null}) {
        click(Command::Update);
        // Moves the focus off the grid first; otherwise it might still be there from before and
        // the check would prove nothing.
        bar->setFocus();
        click(ending);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        // focusWidget() reports the focus child within this window, so the check does not depend
        // on the window being active on the desktop.
        EXPECT_EQ(window->focusWidget(), &g) << int(ending);
    }
}

// A buyer added in this session is a stored row at the next Add: both its cells are held,
// by Save or by Enter alike, so no one types over what is stored.
TEST_F(BuyerWindow, ABuyerAddedInThisSessionIsHeldAtTheNextAdd)
{
    open();
    auto &g = window->grid();
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "Save");
        click(Command::Add);
        // The Save pass works on row 4 and the Enter pass on row 5, as B4 is stored by then.
        const int row = g.maxRows();
        g.setText(row, 1, byEnter ? QStringLiteral("B5") : QStringLiteral("B4"));
        g.setText(row, 2, QStringLiteral("赵六"));
        if (byEnter) {
            g.setActiveCell(row, 2);
            QTest::keyClick(&g, Qt::Key_Return);
            // Enter saved the buyer but stayed in Adding on a new blank row, so Cancel is needed
            // to get back to Viewing.
            click(Command::Null);
        } else {
            click(Command::Save);
        }
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
        click(Command::Add);
        EXPECT_TRUE(g.isCellLocked(row, 1) && g.isCellLocked(row, 2));
        // The new row must stay open for typing, so locking the whole grid would fail here.
        EXPECT_FALSE(g.isCellLocked(row + 1, 1));
        click(Command::Null);
    }
    EXPECT_EQ(buyers(), QStringLiteral("B1:张三 B2:李四 B3:王五 B4:赵六 B5:赵六"));
}

TEST_F(BuyerWindow, WithoutAddRightAddStaysOffAfterLoadSaveAndCancel)
{
    // The fixture stores a single rights row, so no where clause is needed. It runs before open(),
    // so that the window loads with the right already gone.
    qe::test::execute(QStringLiteral("update T_SRight set F_AddRight = 0"));
    open();
    EXPECT_EQ(usable(), QStringLiteral("MD"));
    // Save and Cancel each set the usable commands again on the way back to Viewing, and either
    // could switch Add on regardless of the right.
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(usable(), QStringLiteral("MD"));
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("MD"));
}

} // namespace
