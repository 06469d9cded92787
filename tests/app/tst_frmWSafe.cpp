#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/ItemPicker.h"
#include "app/warehouse/frmWCheckQuery.h"
#include "app/warehouse/frmWSafe.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/app/ItemPickerTesting.h"
#include "tests/support/GridTyping.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWSafe;
using toolbar::Command;

namespace {

class SafeWindow : public qe::test::DocumentWindowTest<frmWSafe> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SModule", "T_SRight", "T_SLog",
                               "T_EItem", "T_WStockQtyh", "T_PMrph", "T_PMrpi", "T_SItemNo",
                               "T_SUser"});
        qe::test::grantWindow(QStringLiteral("Wap013"), QStringLiteral("物料安全库存设置"),
                              QStringLiteral("frmWSafe"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_AuditRight"),
                               QStringLiteral("F_ApprovedRight")});
        execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) values "
                               "('U1', 'zhang', '张三'), ('U2', 'li', '李四')"));
        auto &session = shell::Session::current();
        session.userId = QStringLiteral("U1");
        session.loginName = QStringLiteral("zhang");
        session.userName = QStringLiteral("张三");
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                               "values ('A1', '螺丝', 'M3', '个'), ('A2', '垫片', 'M4', '片')"));
        execute(QStringLiteral("insert into T_WStockQtyh values ('A1', 1, 0, 0)"));
        execute(QStringLiteral("insert into T_PMrph (F_ProdNo, F_ItemNo) values (1, 'A1'), "
                               "(2, 'B9')"));
    }
    void button(const char *name)
    {
        QTest::mouseClick(window->findChild<QAbstractButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    // Opens the item picker on every item, ticks them all or none, and confirms or closes it.
    void pickAllItems(bool tickAll, bool confirm)
    {
        if (!shell::WindowRegistry::instance().has(QStringLiteral("frmWCheckQuery")))
            shell::WindowRegistry::instance().add(QStringLiteral("frmWCheckQuery"),
                                                  [] { return new stockapp::frmWCheckQuery; });
        button("cmdDragItemDetail");
        auto *picker = qobject_cast<stockapp::frmWCheckQuery *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWCheckQuery")));
        ASSERT_TRUE(picker);
        picker->findChild<QComboBox *>(QStringLiteral("cboItem"))->setCurrentIndex(0);
        picker->cmdQueryBCust_Click();
        if (tickAll)
            picker->cmdCancelAll_Click();
        if (confirm)
            picker->cmdOk_Click();
        else
            picker->close();
    }
    // A new note of A1 and A2 at the quantity typed on the first row, saved.
    void addNote(const char *qty)
    {
        typeNote(qty);
        click(Command::Save);
    }
    // The same note typed, not yet saved.
    void typeNote(const char *qty)
    {
        click(Command::Add);
        button("cmdAddDetail");
        qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
        button("cmdAddDetail");
        EXPECT_EQ(messages.texts().value(0),
                  QStringLiteral("安全库存量不能为空，请输入完整的记录后才可以新增！"));
        messages.clear();
        window->grid().setMaxRows(2);
        qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("A2"));
        qe::test::typeIntoCell(window->grid(), 1, 6, QString::fromLatin1(qty));
    }
    static std::string stored()
    {
        return scalarText(QStringLiteral(
                              "select concat_ws('|', (select group_concat(F_CoNo, '/', F_Tabler, "
                              "'/', F_Checker, '/', F_Approve, '/', F_Flags) from t_wsafeh), "
                              "(select group_concat(F_ItemNo, '=', F_SafeQty + 0 order by "
                              "F_ItemNo) from t_wsafei))"))
            .toStdString();
    }

    const qint64 number = qe::test::firstOfToday();
};

TEST_F(SafeWindow, ANoteIsSavedCheckedApprovedAndWritten)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无安全库存设置单存在"));
    addNote("50");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // The first quantity typed filled both rows.
    EXPECT_EQ(stored(),
              QStringLiteral("%1/zhang///0|A1=50,A2=50").arg(number).toStdString());
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCoNo")), QString::number(number));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    const QString month = QString::number(number);
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月的安全库存设置单"));
    EXPECT_EQ(window->tree().node(2)->text(0), month.left(4) + QStringLiteral("年") +
                                                   month.mid(4, 2) +
                                                   QStringLiteral("月安全库存设置单"));
    EXPECT_EQ(window->tree().node(3)->text(0), month);

    button("cmdApprove");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("必须先“审核”后才能核准！")});
    button("cmdChecker");
    EXPECT_EQ(window->fieldText(QStringLiteral("txtChecker")), QStringLiteral("张三"));
    messages.clear();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已被审核或核准的单不允许修改！！！")});
    button("cmdApprove");
    EXPECT_EQ(stored(),
              QStringLiteral("%1/zhang/U1/U1/0|A1=50,A2=50").arg(number).toStdString());
    messages.clear();
    button("cmdChecker");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("必须先“取消核准”后才能取消审核")});

    // Another user may not take back what the first did.
    shell::Session::current().userName = QStringLiteral("李四");
    messages.clear();
    button("cmdApprove");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("必须“本人”才可以取消核准")});
    shell::Session::current().userName = QStringLiteral("张三");

    button("cmdUpdateSafeQty");
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', (select F_Flags from t_wsafeh), (select group_concat("
                  "F_ItemNo, '=', F_SafeQty + 0 order by F_ItemNo) from T_WStockQtyh), (select "
                  "group_concat(F_ItemNo, '=', F_SafeQty + 0 order by F_ItemNo) from T_PMrph))")),
              QStringLiteral("1|A1=50,A2=50|A1=50,B9=0"));
    EXPECT_EQ(usable(), QStringLiteral("A"));
    EXPECT_FALSE(window->findChild<QAbstractButton *>(QStringLiteral("cmdChecker"))->isEnabled());
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the note and its lines go under today's next number, the clerk is
// told as by the look at today's highest, and the window shows the note stored.
TEST_F(SafeWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    typeNote("50");
    ASSERT_EQ(window->fieldText(QStringLiteral("txtCoNo")), QString::number(number));
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_wsafeh (F_CoNo, F_CoDate, "
                                                  "F_Tabler) values (%1, curdate(), 'li')")
                                       .arg(number)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("生成的安全库存单号已存在，系统自动处理安全库存单号为%1")
                              .arg(number + 1)});
    EXPECT_EQ(stored(), QStringLiteral("%1/li///0,%2/zhang///0|A1=50,A2=50")
                            .arg(number)
                            .arg(number + 1)
                            .toStdString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(distinct F_CoNo) from t_wsafei")),
              QString::number(number + 1));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCoNo")), QString::number(number + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// A save leaves the header as the clerk saw it: a new note keeps the login name Add wrote as
// its maker, also where no user has that name as identifier, and a modified one keeps the
// maker's name it was shown with.
TEST_F(SafeWindow, ASaveKeepsTheMakerShown)
{
    // A user whose identifier is the login name: the new note's maker box keeps what Add wrote.
    execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserName) values "
                           "('zhang', 'zz', '赵')"));
    open();
    addNote("5");
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTabler")), QStringLiteral("zhang"));
    execute(QStringLiteral("update t_wsafeh set F_Tabler = 'U1'"));
    window->TreeviewClick();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("7"));
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_SafeQty + 0 order by F_ItemNo) "
                                        "from t_wsafei")),
              QStringLiteral("7,5"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTabler")), QStringLiteral("张三"));
}

// Cancel shows the newest note; one stored without lines goes with its day counter, and the
// note before it is shown.
TEST_F(SafeWindow, CancelTakesAwayTheNewestNoteLeftWithoutLines)
{
    open();
    addNote("5");
    execute(QStringLiteral("insert into t_wsafeh (F_CoNo, F_CoDate, F_Tabler) values "
                           "(%1, curdate(), 'zhang')")
                .arg(number + 1));
    execute(QStringLiteral("update T_SItemNo set F_No = %1 where F_TableName = 't_wsafeh'")
                .arg(number + 1));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select group_concat(F_CoNo) from "
                                        "t_wsafeh), '|', (select F_No from T_SItemNo where "
                                        "F_TableName = 't_wsafeh'))")),
              QStringLiteral("%1|%1").arg(number))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCoNo")), QString::number(number));
    EXPECT_EQ(window->grid().maxRows(), 2);
}

// Cancel's delete of the newest note left without lines looks for its lines again, under
// lock: a line another workstation stores under it meanwhile keeps the note with the line,
// shown as it stands; a line stored under an older note leaves the lineless one to go.
TEST_F(SafeWindow, CancelKeepsALinelessNoteThatAnotherWorkstationGivesALine)
{
    struct Case {
        const char *name;
        qint64 lineUnder; // the note the other workstation stores a line under
        bool kept;        // the lineless note stays, shown with that line
    };
    open();
    addNote("5");
    const Case cases[] = {
        {"a line under the older note", number, false},
        {"a line under the lineless note", number + 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::storeHeaderWithoutLines(QStringLiteral("t_wsafeh"), QStringLiteral("F_CoNo"),
                                          number, number + 1, QStringLiteral("t_wsafeh"));
        click(Command::Add);
        qe::test::whileAnotherCommits(
            {QStringLiteral("insert into t_wsafei (F_CoNo, F_ItemNo, F_SafeQty) values (%1, "
                            "'X', 1)")
                 .arg(c.lineUnder)},
            [&] { click(Command::Null); });
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_CoNo order by F_CoNo) from "
                                            "t_wsafeh")),
                  c.kept ? QStringLiteral("%1,%2").arg(number).arg(number + 1)
                         : QString::number(number))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_wsafei where F_CoNo = %1 "
                                            "and F_ItemNo = 'X'")
                                 .arg(c.lineUnder)),
                  QStringLiteral("1"));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtCoNo")),
                  QString::number(c.kept ? number + 1 : number));
        if (c.kept) {
            EXPECT_EQ(window->grid().maxRows(), 1);
        }
    }
}

// A quantity that is no number stops the update with the conversion error, and nothing of the
// note is written.
TEST_F(SafeWindow, AQuantityThatIsNoNumberStopsTheUpdate)
{
    open();
    addNote("50");
    button("cmdChecker");
    button("cmdApprove");
    window->grid().setText(2, 6, QStringLiteral("abc"));
    messages.clear();
    button("cmdUpdateSafeQty");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', (select F_Flags from t_wsafeh), (select group_concat("
                  "F_ItemNo, '=', F_SafeQty + 0 order by F_ItemNo) from T_PMrph))")),
              QStringLiteral("0|A1=0,B9=0"));
}

// The function catalogue names the window exactly: an entry with a blank before or after the
// window's name names no window, and its rights reach no button.
TEST_F(SafeWindow, OnlyACatalogueEntryNamingTheWindowExactlyGivesItsRights)
{
    const std::pair<const char *, const char *> cases[] = {
        {"frmWSafe", "A"}, {"frmWSafe ", ""}, {" frmWSafe", ""}};
    for (const auto &[forms, usableThen] : cases) {
        SCOPED_TRACE(forms);
        execute(QStringLiteral("update T_SModule set F_Forms = '%1' where F_ModuleID = 'Wap013'")
                    .arg(QLatin1StringView(forms)));
        open();
        EXPECT_EQ(usable(), QLatin1StringView(usableThen));
        close();
    }
}

// The rights are read once, when the window opens: a right taken away meanwhile leaves the
// toolbar and the side buttons as they were until the window is opened again.
TEST_F(SafeWindow, TheRightsAreReadOnceWhenTheWindowOpens)
{
    open();
    addNote("5");
    const QString before = usable();
    EXPECT_EQ(before, QStringLiteral("AMD"));
    execute(QStringLiteral("update T_SRight set F_AddRight = 0, F_ModifyRight = 0, "
                           "F_DeleteRight = 0, F_AuditRight = 0"));
    window->TreeviewClick();
    EXPECT_EQ(usable(), before);
    EXPECT_TRUE(window->findChild<QAbstractButton *>(QStringLiteral("cmdChecker"))->isEnabled());
    close();
    open();
    EXPECT_EQ(usable(), QString());
    EXPECT_FALSE(window->findChild<QAbstractButton *>(QStringLiteral("cmdChecker"))->isEnabled());
}

TEST_F(SafeWindow, LineEntryRules)
{
    open();
    click(Command::Add);
    button("cmdAddDetail");
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
    window->grid().setMaxRows(2);
    struct Case {
        int col;
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {1, "A1", "该物料编号已存在，请重新添加！"},
        {1, "ZZ", "物料编号不正确，请重新填写!"},
        {6, "x", "安全库存量必须是数值型"},
        {6, "0", "安全库存量必须是大于0，请重填！"},
        {6, "-2", "安全库存量必须是大于0，请重填！"},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 2, c.col, QString::fromLatin1(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(window->grid().text(2, c.col), QString()) << c.typed;
    }
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("安全库存量不能为空，请填写！")});
    EXPECT_EQ(stored(), "");
}

// Enter in the last cell of the last row adds a row only after a whole one, else says what
// is missing and puts the cursor there.
TEST_F(SafeWindow, EnterInTheLastCellAddsARowAfterAWholeOne)
{
    open();
    click(Command::Add);
    button("cmdAddDetail");
    qe::widgets::Grid &g = window->grid();
    const struct {
        const char *item;
        const char *qty;
        const char *message;
        int rows, row, col;
    } cases[] = {
        {"", "", "物料编号不能为空，请填写!", 1, 1, 1},
        {"A1", "", "安全库存量不能为空，请填写!", 1, 1, 6},
        {"A1", "5", nullptr, 2, 2, 1},
    };
    for (const auto &c : cases) {
        QApplication::processEvents(); // the refused cell lets go once its key is done
        g.setMaxRows(1);
        g.setText(1, 1, QString::fromLatin1(c.item));
        g.setText(1, 6, QString::fromLatin1(c.qty));
        messages.clear();
        g.setActiveCell(1, 6);
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.item << "/" << c.qty;
        EXPECT_EQ(g.maxRows(), c.rows) << c.item << "/" << c.qty;
        EXPECT_EQ(g.activeRow(), c.row) << c.item << "/" << c.qty;
        EXPECT_EQ(g.activeCol(), c.col) << c.item << "/" << c.qty;
    }
}

TEST_F(SafeWindow, EnterInTheNumberAndTheDateMovesOn)
{
    open();
    click(Command::Add);
    for (const QString &name : {QStringLiteral("txtCoNo"), QStringLiteral("txtCoDate")}) {
        QWidget *box = window->field(name);
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box) << name.toStdString();
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), box) << name.toStdString();
    }
}

TEST_F(SafeWindow, DeletingTheLastLineTakesTheNote)
{
    open();
    addNote("5");
    // A click on another line moves the cursor there: Delete takes that line.
    window->grid().setActiveCell(1, 1);
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(1, 0)).center());
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(stored(), QStringLiteral("%1/zhang///0|A1=5").arg(number).toStdString());
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(0, 0)).center());
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无安全库存设置单存在"));
}

// Another workstation stores lines under the shown note meanwhile: the delete of the grid's last
// row leaves the note with them, and a delete of the whole note takes every line it holds.
TEST_F(SafeWindow, ADeleteLeavesNoLineWithoutItsNote)
{
    open();
    addNote("5");
    window->grid().setActiveCell(1, 1);
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(1, 0)).center());
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(stored(), QStringLiteral("%1/zhang///0|A1=5").arg(number).toStdString());
    execute(QStringLiteral("insert into t_wsafei (F_CoNo, F_ItemNo, F_SafeQty) values (%1, "
                           "'A2', 7)")
                .arg(number));
    ASSERT_EQ(window->grid().maxRows(), 1);
    window->grid().setActiveCell(1, 1);
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(0, 2)).center());
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(stored(), QStringLiteral("%1/zhang///0|A2=7").arg(number).toStdString());
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QStringLiteral("A2"));

    execute(QStringLiteral("insert into t_wsafei (F_CoNo, F_ItemNo, F_SafeQty) values (%1, "
                           "'A1', 3)")
                .arg(number));
    window->TreeviewClick();
    ASSERT_EQ(window->grid().maxRows(), 2);
    execute(QStringLiteral("insert into t_wsafei (F_CoNo, F_ItemNo, F_SafeQty) values (%1, "
                           "'B9', 1)")
                .arg(number));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(stored(), "");
}

// After a line's delete the next Delete takes the whole note again, until the cursor moves:
// the lines shown anew choose no line.
TEST_F(SafeWindow, AfterALineDeleteTheNextDeleteAsksForTheWholeNote)
{
    open();
    addNote("5");
    window->grid().setActiveCell(1, 1);
    QTest::mouseClick(window->grid().viewport(), Qt::LeftButton, {},
                      window->grid().visualRect(window->grid().model()->index(1, 0)).center());
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(stored(), QStringLiteral("%1/zhang///0|A1=5").arg(number).toStdString());
    messages.clear();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_TRUE(messages.texts().value(0).startsWith(QStringLiteral("注意！你正在执行安全库存单号为")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), QStringLiteral("%1/zhang///0|A1=5").arg(number).toStdString());
}

// A note checked or approved on another workstation since it was shown is deleted neither
// whole nor by a line: its sign-off is read again under its lock, the refusal said and the
// note shown as stored.
TEST_F(SafeWindow, ANoteSignedOffMeanwhileIsNotDeleted)
{
    open();
    addNote("5");
    const QString count = QStringLiteral("select concat((select count(*) from t_wsafeh), '|', "
                                         "(select count(*) from t_wsafei))");
    const QString before = scalarText(count);
    // Each sign-off column with the box that shows who signed.
    const std::pair<const char *, QString> signers[] = {
        {"F_Checker", QStringLiteral("txtChecker")}, {"F_Approve", QStringLiteral("txtApprove")}};
    for (const auto &[signer, shownIn] : signers) {
        for (const bool line : {false, true}) {
            SCOPED_TRACE(std::string(signer) + (line ? " line" : " whole"));
            execute(QStringLiteral("update t_wsafeh set F_Checker = '', F_Approve = ''"));
            window->TreeviewClick();
            ASSERT_TRUE(window->fieldText(QStringLiteral("txtChecker")).isEmpty());
            if (line) {
                window->grid().setActiveCell(1, 1);
                QTest::mouseClick(
                    window->grid().viewport(), Qt::LeftButton, {},
                    window->grid().visualRect(window->grid().model()->index(0, 2)).center());
            }
            execute(QStringLiteral("update t_wsafeh set %1 = 'U2'").arg(QLatin1StringView(signer)));
            messages.clear();
            messages.answerNext(qe::ui::Answer::Yes);
            click(Command::Delete);
            EXPECT_EQ(messages.texts().last(), QStringLiteral("已被审核或核准的单不允许删除！！！"));
            EXPECT_EQ(scalarText(count), before);
            EXPECT_EQ(window->fieldText(shownIn), QStringLiteral("李四"));
            EXPECT_EQ(QString::number(window->grid().maxRows()),
                      scalarText(QStringLiteral("select count(*) from t_wsafei")));
        }
    }
}

// A note checked or approved on another workstation while it is modified here is not
// rewritten: the save reads its sign-off again under its lock, says the refusal and stays in
// modifying with nothing written.
TEST_F(SafeWindow, AModifyOfANoteSignedOffMeanwhileWritesNothing)
{
    for (const char *signer : {"F_Checker", "F_Approve"}) {
        SCOPED_TRACE(signer);
        messages.clear();
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SItemNo"});
        open();
        addNote("5");
        click(Command::Update);
        qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("7"));
        messages.clear();
        qe::test::whileAnotherCommits(
            {QStringLiteral("update t_wsafeh set %1 = 'U2'").arg(QLatin1StringView(signer))},
            [&] { click(Command::Save); });
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已被审核或核准的单不允许修改！！！")});
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo, '=', F_SafeQty + 0 "
                                            "order by F_ItemNo) from t_wsafei")),
                  QStringLiteral("A1=5,A2=5"));
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
        close();
    }
}

TEST_F(SafeWindow, AModifiedRowIsWrittenOverTheLineItWasLoadedFrom)
{
    // Another workstation changes the note's lines while this one modifies it; A1's row is
    // changed to 7 and saved. Each row typed into is written over its own item's line: a line
    // added meanwhile stays as it is, the changed line deleted meanwhile stops the save with
    // nothing written, and the untouched line A2 keeps what the other workstation stored.
    // (The last row's quantity is not typed: Enter there would open a new row.)
    struct Case {
        const char *meanwhile;
        const char *stored;
        const char *message;
    };
    const Case cases[] = {
        {"insert into t_wsafei (F_CoNo, F_ItemNo, F_SafeQty) values (%1, 'A0', 9)",
         "A0=9,A1=7,A2=5", ""},
        {"delete from t_wsafei where F_CoNo = %1 and F_ItemNo = 'A1'", "A2=5", "子表更新失败"},
        {"update t_wsafei set F_SafeQty = 8 where F_CoNo = %1 and F_ItemNo = 'A2'",
         "A1=7,A2=8", ""},
        {"delete from t_wsafei where F_CoNo = %1 and F_ItemNo = 'A2'", "A1=7", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        messages.clear();
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SItemNo"});
        open();
        addNote("5");
        click(Command::Update);
        execute(QString::fromUtf8(c.meanwhile).arg(number));
        qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("7"));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(stored(), QStringLiteral("%1/zhang///0|").arg(number).toStdString() + c.stored);
        EXPECT_EQ(messages.texts().value(0).toStdString(), c.message);
        EXPECT_EQ(window->windowMode(), *c.message ? frame::WindowMode::Modifying
                                                    : frame::WindowMode::Viewing);
        close();
    }
}

// A note another workstation deleted while it was modified here stays deleted: a row added
// to it is not written under no note; the clerk is told, and the window shows the notes as
// they stand.
TEST_F(SafeWindow, AModifyOfANoteDeletedMeanwhileWritesNothing)
{
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                           "values ('A3', '螺母', 'M5', '个')"));
    open();
    addNote("5");
    click(Command::Update);
    button("cmdAddDetail");
    ASSERT_EQ(window->grid().maxRows(), 3);
    qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("A3"));
    // Set, not typed: Enter in the last cell would open a new row.
    window->grid().setText(3, 6, QStringLiteral("4"));
    execute(QStringLiteral("delete from t_wsafei"));
    execute(QStringLiteral("delete from t_wsafeh"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("本单已被其他用户删除，本次操作没有完成！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCoNo")), QString()) << "no note is left";
}

// A modify that adds a row asks for the number, date and maker as a new note does. The maker
// shows by the name of the user it identifies, and as stored where it identifies none, so a
// note added here, shown again and given a new row saves; one whose maker is empty takes no new
// row, while a loaded row typed into is still saved.
TEST_F(SafeWindow, AModifyAddingARowWantsTheMakerShown)
{
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                           "values ('A3', '螺母', 'M5', '个')"));
    struct Case {
        const char *maker; // F_Tabler as stored; null: as Add stored it, the login name
        const char *shown;
        bool addsRow; // else the first loaded row's quantity is typed over
        const char *message;
        const char *stored;
        frame::WindowMode mode;
    };
    const Case cases[] = {
        {nullptr, "zhang", true, nullptr, "A1=5,A2=5,A3=4", frame::WindowMode::Viewing},
        {"U1", "张三", true, nullptr, "A1=5,A2=5,A3=4", frame::WindowMode::Viewing},
        {"", "", true, "安全库存单号、单号设置日期、制单人各项不能为空，请填写！", "A1=5,A2=5",
         frame::WindowMode::Modifying},
        {"", "", false, nullptr, "A1=7,A2=5", frame::WindowMode::Viewing},
    };
    for (const Case &c : cases) {
        const std::string maker = c.maker ? c.maker : "zhang";
        SCOPED_TRACE((c.maker ? maker : "as added") + (c.addsRow ? " adds" : " types"));
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SItemNo"});
        messages.clear();
        open();
        addNote("5");
        if (c.maker)
            execute(QStringLiteral("update t_wsafeh set F_Tabler = '%1'")
                        .arg(QLatin1StringView(c.maker)));
        close();
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("txtTabler")), QString::fromUtf8(c.shown));
        click(Command::Update);
        if (c.addsRow) {
            button("cmdAddDetail");
            ASSERT_EQ(window->grid().maxRows(), 3);
            qe::test::typeIntoCell(window->grid(), 3, 1, QStringLiteral("A3"));
            // Set, not typed: Enter in the last cell would open a new row.
            window->grid().setText(3, 6, QStringLiteral("4"));
        } else {
            qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("7"));
        }
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo, '=', F_SafeQty + 0 "
                                            "order by F_ItemNo) from t_wsafei"))
                      .toStdString(),
                  c.stored);
        EXPECT_EQ(scalarText(QStringLiteral("select F_Tabler from t_wsafeh")).toStdString(),
                  maker);
        EXPECT_EQ(window->windowMode(), c.mode);
        close();
    }
}

// The check and approval buttons read as the shown signers: a stored signer that names no user
// shows no name and leaves the button offering the sign-off.
TEST_F(SafeWindow, TheSignOffButtonsFollowTheNamesShown)
{
    open();
    addNote("5");
    struct Case {
        const char *checker;
        const char *approver;
        const char *captions; // cmdChecker|cmdApprove
    };
    const Case cases[] = {
        {"U1", "U2", "取消审核|取消核准"},
        {"U9", "U9", "审核|核准"},
        {"", "", "审核|核准"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.checker);
        execute(QStringLiteral("update t_wsafeh set F_Checker = '%1', F_Approve = '%2'")
                    .arg(QLatin1StringView(c.checker), QLatin1StringView(c.approver)));
        window->TreeviewClick();
        EXPECT_EQ(window->findChild<QAbstractButton *>(QStringLiteral("cmdChecker"))->text() +
                      u'|' +
                      window->findChild<QAbstractButton *>(QStringLiteral("cmdApprove"))->text(),
                  QString::fromUtf8(c.captions));
    }
}

// A sign-off given or taken back is judged by the sign-off stored when the button is pressed:
// one another workstation gave or took back since the note was shown refuses the step as it
// would refuse it shown, writes nothing, and shows the note as it stands.
TEST_F(SafeWindow, ASignOffChangedMeanwhileIsJudgedAsStored)
{
    open();
    addNote("5");
    struct Case {
        const char *shown;     // F_Checker|F_Approve when the note is shown
        const char *meanwhile; // F_Checker|F_Approve stored by another workstation
        const char *button;
        const char *refusal;
        const char *boxes; // txtChecker|txtApprove afterwards
    };
    const Case cases[] = {
        {"|", "U2|", "cmdChecker", "必须“本人”才可以取消审核", "李四|"},
        {"U1|", "U1|U2", "cmdChecker", "必须先“取消核准”后才能取消审核", "张三|李四"},
        {"U1|", "|", "cmdApprove", "必须先“审核”后才能核准！", "|"},
        {"U1|U1", "U1|U2", "cmdApprove", "必须“本人”才可以取消核准", "张三|李四"},
    };
    const auto signOff = [](const char *pair) {
        const QStringList ids = QString::fromLatin1(pair).split(u'|');
        return QStringLiteral("update t_wsafeh set F_Checker = '%1', F_Approve = '%2'")
            .arg(ids[0], ids[1]);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.meanwhile);
        execute(signOff(c.shown));
        window->TreeviewClick();
        execute(signOff(c.meanwhile));
        messages.clear();
        button(c.button);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.refusal)});
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Checker, '|', F_Approve) from "
                                            "t_wsafeh")),
                  QString::fromLatin1(c.meanwhile));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtChecker")) + u'|' +
                      window->fieldText(QStringLiteral("txtApprove")),
                  QString::fromUtf8(c.boxes));
    }
}

// 更新安全库存 writes the note as it is stored now, read under its lock: one whose approval
// another workstation took back, that it wrote already, or whose lines it changed since they
// were shown writes nothing, and the note is shown as it stands.
TEST_F(SafeWindow, TheQuantitiesAreWrittenOnlyFromTheNoteAsStored)
{
    struct Case {
        const char *meanwhile;
        const char *message; // empty: none
        const char *shownQty; // row 1's quantity afterwards
    };
    const Case cases[] = {
        {"update t_wsafeh set F_Approve = ''", "必须通过“核准”后才能更新安全库存！", "5"},
        {"update t_wsafeh set F_Flags = 1", "", "5"},
        {"update t_wsafei set F_SafeQty = 8 where F_ItemNo = 'A1'", "", "8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        messages.clear();
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SItemNo"});
        execute(QStringLiteral("update T_WStockQtyh set F_SafeQty = 0"));
        open();
        addNote("5");
        button("cmdChecker");
        button("cmdApprove");
        execute(QString::fromLatin1(c.meanwhile));
        messages.clear();
        button("cmdUpdateSafeQty");
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message));
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select group_concat(F_SafeQty + 0) "
                                            "from T_WStockQtyh), '|', (select count(*) from "
                                            "T_WStockQtyh))")),
                  QStringLiteral("0|1"));
        EXPECT_EQ(window->grid().text(1, 6), QString::fromLatin1(c.shownQty));
        close();
    }
}

// A quantity typed with more digits than the grid shows is stored as typed and shown rounded:
// the note is still the one shown, and 更新安全库存 writes the quantity as the grid shows it.
TEST_F(SafeWindow, AQuantityShownRoundedIsStillTheNoteAsStored)
{
    open();
    addNote("0.30000000000000004");
    ASSERT_EQ(window->grid().text(1, 6), QStringLiteral("0.3"));
    button("cmdChecker");
    button("cmdApprove");
    messages.clear();
    button("cmdUpdateSafeQty");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', (select F_Flags from t_wsafeh), (select group_concat("
                  "F_ItemNo, '=', F_SafeQty + 0 order by F_ItemNo) from T_WStockQtyh))")),
              QStringLiteral("1|A1=0.3,A2=0.3"));
}

TEST_F(SafeWindow, AnEmptyLastRowGivesWayOnlyToTickedItems)
{
    open();
    click(Command::Add);
    button("cmdAddDetail");
    ASSERT_EQ(window->grid().maxRows(), 1);
    pickAllItems(false, false);
    EXPECT_EQ(window->grid().maxRows(), 1) << "cancelled";
    pickAllItems(false, true);
    EXPECT_EQ(window->grid().maxRows(), 1) << "nothing ticked";
    pickAllItems(true, true);
    ASSERT_EQ(window->grid().maxRows(), 2);
    EXPECT_EQ(window->grid().text(1, 1) + u'|' + window->grid().text(2, 1),
              QStringLiteral("A1|A2"));
}

// A ticked item that a row spells in other letter case counts as a new item and is appended
// (the save's line add then refuses the repeat, as the note keeps one line per item).
TEST_F(SafeWindow, ThePickerTakesAnItemARowSpellsInOtherCaseAsNew)
{
    open();
    click(Command::Add);
    button("cmdAddDetail");
    ASSERT_EQ(window->grid().maxRows(), 1);
    window->grid().setText(1, 1, QStringLiteral("a1"));
    pickAllItems(true, true);
    ASSERT_EQ(window->grid().maxRows(), 3);
    EXPECT_EQ(window->grid().text(1, 1) + u'|' + window->grid().text(2, 1) + u'|' +
                  window->grid().text(3, 1),
              QStringLiteral("a1|A1|A2"));
}

// An item the finder writes over a loaded row while modifying is that row's change: the save
// stores it over the line the row was loaded from, as a typed item is.
TEST_F(SafeWindow, AnItemPickedOverALoadedRowIsSavedAsTyped)
{
    shell::WindowRegistry::instance().add(frame::ItemPicker::windowName,
                                          [] { return new engapp::frmQueryAllItemNo; });
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                           "values ('A3', '螺母', 'M5', '个')"));
    execute(QStringLiteral("update T_EItem set F_Type = '材料'"));
    open();
    addNote("5");
    click(Command::Update);
    Q_EMIT window->grid().buttonClicked(2, 1);
    qe::test::pickInItemPicker(QStringLiteral("A3"));
    if (HasFatalFailure())
        return;
    ASSERT_EQ(window->grid().text(1, 1), QStringLiteral("A3"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), QStringLiteral("%1/zhang///0|A2=5,A3=5").arg(number).toStdString());
    EXPECT_EQ(window->grid().text(2, 1), QStringLiteral("A3"));
}

} // namespace

// A modify writes the loaded rows typed into and the rows added: a loaded row whose typing was
// refused, and so emptied, was not changed and keeps its stored line; one typed into before the
// refusal still stops the save at its empty cell.
TEST_F(SafeWindow, ALoadedRowWhoseTypingWasRefusedKeepsItsStoredLine)
{
    struct Case {
        const char *accepted; // a quantity typed into row 1 and kept, or none
        int col;
        const char *refused;
        const char *message; // at the save
    };
    const Case cases[] = {
        {nullptr, 6, "x", ""},
        {nullptr, 1, "ZZ", ""},
        {"7", 6, "x", "安全库存量不能为空，请填写！"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refused);
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SItemNo"});
        open();
        addNote("5");
        click(Command::Update);
        if (c.accepted)
            qe::test::typeIntoCell(window->grid(), 1, 6, QString::fromLatin1(c.accepted));
        qe::test::typeIntoCell(window->grid(), 1, c.col, QString::fromLatin1(c.refused));
        ASSERT_EQ(window->grid().text(1, c.col), QString());
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(0).toStdString(), c.message);
        EXPECT_EQ(stored(), QStringLiteral("%1/zhang///0|A1=5,A2=5").arg(number).toStdString());
        EXPECT_EQ(window->windowMode(), *c.message ? frame::WindowMode::Modifying
                                                    : frame::WindowMode::Viewing);
        if (!*c.message)
            EXPECT_EQ(window->grid().text(1, c.col), c.col == 1 ? QStringLiteral("A1") : QStringLiteral("5"));
        close();
    }
}

// A written note offers nothing but Add; a click on its month, or on the root, gives the
// browsing toolbar back by the user's rights, and a click on the note locks it again.
TEST_F(SafeWindow, AClickBesideAWrittenNoteGivesTheBrowsingToolbarBack)
{
    open();
    addNote("5");
    button("cmdChecker");
    button("cmdApprove");
    button("cmdUpdateSafeQty");
    ASSERT_EQ(usable(), QStringLiteral("A"));
    for (int node : {2, 1}) {
        SCOPED_TRACE(node);
        window->tree().selectNode(window->tree().node(node));
        window->TreeviewClick();
        EXPECT_EQ(usable(), QStringLiteral("AMD"));
    }
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

// A click on the tree gives Update and Delete by the user's rights also while no note is
// shown: Delete then says there is none, and a modify begun on no note takes no row without a
// number and otherwise ends as a save does, the side buttons browsing again.
TEST_F(SafeWindow, AClickWhileNoNoteIsShownOffersUpdateAndDelete)
{
    const struct {
        bool addsRow;
        const char *message;
        frame::WindowMode mode;
        const char *sideButtons; // enabled of check, approve, update quantities, add line, pick
    } cases[] = {
        {false, nullptr, frame::WindowMode::Viewing, "CPU"},
        {true, "安全库存单号、单号设置日期、制单人各项不能为空，请填写！",
         frame::WindowMode::Modifying, "AD"},
    };
    const auto sideButtons = [this] {
        QString enabled;
        for (const auto &[name, letter] :
             {std::pair{"cmdChecker", 'C'}, {"cmdApprove", 'P'}, {"cmdUpdateSafeQty", 'U'},
              {"cmdAddDetail", 'A'}, {"cmdDragItemDetail", 'D'}})
            if (window->findChild<QAbstractButton *>(QString::fromLatin1(name))->isEnabled())
                enabled += QLatin1Char(letter);
        return enabled.toStdString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.addsRow);
        open();
        ASSERT_EQ(usable(), QStringLiteral("A"));
        window->tree().selectNode(window->tree().node(1));
        window->TreeviewClick();
        EXPECT_EQ(usable(), QStringLiteral("AMD"));
        messages.clear();
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已无记录可删除！！！")});
        click(Command::Update);
        ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
        if (c.addsRow) {
            button("cmdAddDetail");
            qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
            window->grid().setText(1, 6, QStringLiteral("3"));
        }
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(window->windowMode(), c.mode);
        EXPECT_EQ(sideButtons(), c.sideButtons);
        EXPECT_EQ(stored(), "");
        close();
    }
}

// A save, of a new note or of a modified one, ends with the tree focused on the saved note.
TEST_F(SafeWindow, ASaveEndsInTheTree)
{
    for (const bool modifies : {false, true}) {
        SCOPED_TRACE(modifies);
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SItemNo"});
        open();
        typeNote("5");
        if (modifies) {
            click(Command::Save);
            click(Command::Update);
            qe::test::typeIntoCell(window->grid(), 1, 6, QStringLiteral("6"));
        }
        window->grid().setFocus();
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_TRUE(window->tree().hasFocus());
        ASSERT_TRUE(window->tree().currentItem());
        EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
        close();
    }
}

// Enter in the last cell of the last row appends a row after a whole one whatever the note is
// doing: while it is only viewed as while it is modified.
TEST_F(SafeWindow, EnterInTheLastCellAddsARowAlsoWhileViewing)
{
    for (const bool modifies : {false, true}) {
        SCOPED_TRACE(modifies);
        qe::test::clearTables({"t_wsafeh", "t_wsafei", "T_SItemNo"});
        open();
        addNote("5");
        if (modifies)
            click(Command::Update);
        qe::widgets::Grid &g = window->grid();
        ASSERT_EQ(g.maxRows(), 2);
        g.setActiveCell(2, 6);
        messages.clear();
        QTest::keyClick(&g, Qt::Key_Return);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.activeRow(), 3);
        EXPECT_EQ(g.activeCol(), 1);
        close();
    }
}
