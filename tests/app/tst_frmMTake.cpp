#include "app/production/frmMTake.h"
#include "app/production/frmMTakeQueryItemNo.h"
#include "app/production/frmMTakeReqty.h"
#include "app/production/frmMTaker.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/ContentTip.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TakeNoteFinder.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

using prodapp::frmMTake;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using toolbar::Command;

namespace {

class TakeWindow : public qe::test::DocumentWindowTest<frmMTake> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WTakeh", "T_WTakei", "T_MTaker", "T_MMakePlanh", "T_MMakePlani",
                               "T_POrder", "T_BOrderi", "T_EItem", "T_EBom", "T_WPlace",
                               "T_SDepartment", "T_CProvider", "T_BOutMakeh", "T_BOutMakei",
                               "T_SModule", "T_SRight", "T_SLog", "T_SUser"});
        qe::test::grantWindow(QStringLiteral("Map003"), QStringLiteral("领料单"),
                              QStringLiteral("frmMTake"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_QueryRight"),
                               QStringLiteral("F_PrintRight")});
        qe::test::signInAsZhang();
        execute(QStringLiteral("insert into T_MTaker values ('U1', '张三'), ('T2', '李四')"));
        execute(QStringLiteral("insert into T_SDepartment values ('D1', '装配部')"));
        execute(QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values "
                               "('A1', '一号库')"));
        execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values "
            "('P1', '电机', '220V', '台'), ('M1', '线圈', 'A', '个'), ('M2', '外壳', 'B', '个')"));
        execute(QStringLiteral(
            "insert into T_POrder (F_ProdNo, F_ItemNo, F_CustNo, F_OrderMode, F_OrderNO, "
            "F_OrdQty) values (501, 'P1', 'C1', '自制加工', 9, 100), "
            "(502, 'P1', 'C1', '外发加工', 0, 10)"));
    }
    // Batch 502's approved outsourcing order with supplier V1, the proposal's source for it.
    static void seedOutsourcingOrder()
    {
        execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_FullName, F_Sort) values "
                               "('V1', '精工外发厂', 2)"));
        execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo, F_Approve) "
                               "values (88, 'V1', 'U1')"));
        execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo) "
                               "values (88, 502, 'P1')"));
    }
    // The quantity proposal shown, if any.
    static prodapp::frmMTakeReqty *shownProposal()
    {
        for (QWidget *w : QApplication::allWidgets())
            if (auto *p = qobject_cast<prodapp::frmMTakeReqty *>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
    // The stored lines of the notes as "note/line:item=asked".
    static QString storedLines()
    {
        return scalarText(QStringLiteral("select group_concat(F_TakeNo, '/', F_No, ':', F_ItemNo, "
                                         "'=', F_AskQty + 0 order by F_TakeNo, F_No) from "
                                         "T_WTakei"));
    }
    // The proposal's rows as "item:total need/proposed", joined by "|".
    static QString proposedRows(prodapp::frmMTakeReqty &proposal)
    {
        QStringList rows;
        for (int r = 1; r <= proposal.list().maxRows(); ++r)
            rows.append(proposal.list().text(r, 2) + u':' + proposal.list().text(r, 6) + u'/' +
                        proposal.list().text(r, 7));
        return rows.join(u'|');
    }
    void typeLine(int row, const QString &item, const QString &asked)
    {
        window->grid().setMaxRows(std::max(window->grid().maxRows(), row));
        qe::test::typeIntoCell(window->grid(), row, 1, item);
        qe::test::typeIntoCell(window->grid(), row, 7, asked);
    }
};

TEST_F(TakeWindow, SavesANoteForItsBatchsDisassemblyNoticeWithItsLines)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, "
                           "F_DepartmentID, F_ProdQty, F_PrdType) values (77, 501, 'P1', 'D1', "
                           "12, 3)"));
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月的领料单"));
    click(Command::Add);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
    EXPECT_EQ(window->source(), 1);
    EXPECT_EQ(window->fieldText(QStringLiteral("lblReceiverName")), QStringLiteral("张三"));
    // The batch's disassembly notice: the product itself, its quantity as the need.
    window->setFieldText(QStringLiteral("TxtProdNo"), QStringLiteral("501"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProperty")), QStringLiteral("77"));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblDepartName")), QStringLiteral("装配部"));
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 3), QStringLiteral("电机"));
    EXPECT_EQ(window->grid().text(1, 6), QStringLiteral("12"));
    typeLine(1, QStringLiteral("P1"), QStringLiteral("12"));
    typeLine(2, QStringLiteral("M1"), QStringLiteral("3"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ProdNo, F_Source, F_DepartNo, "
                                        "F_Property, F_Receiver, F_Status) from T_WTakeh")),
              QStringLiteral("5011D177U10"));
    EXPECT_EQ(storedLines(), QStringLiteral("%1/1:P1=12,%1/2:M1=3").arg(number));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtStatus")), QStringLiteral("未处理"));
    EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
}

TEST_F(TakeWindow, SaveRefusesAnIncompleteNoteAndWritesNothing)
{
    struct Case {
        const char *what;
        const char *batch;
        int source;
        const char *department;
        const char *item;
        const char *asked;
        QStringList messages;
        const char *number = nullptr; // the take number, when not the proposed one
    };
    const Case cases[] = {
        {"asked empty", "", 1, "D1", "M1", "", {QStringLiteral("申领数不能为空！")}},
        {"asked no number", "", 1, "D1", "M1", "x", {QStringLiteral("申领数必须是合法的数字！")}},
        {"asked 0", "", 1, "D1", "M1", "0", {QStringLiteral("申领数必须大于0！")}},
        {"unknown item", "", 1, "D1", "ZZ", "1", {QStringLiteral("物料编号不允许为空！")}},
        {"own source on an outsourced batch",
         "502",
         1,
         "D1",
         "M1",
         "1",
         {QStringLiteral("选择的加工类型与订单批号不匹配！")}},
        {"no department, then no item",
         "",
         1,
         "",
         "",
         "1",
         {QStringLiteral("请选择部门编号或者外发厂商！"), QStringLiteral("物料编号不允许为空！")}},
        {"an outsourcer where the order names none",
         "502",
         2,
         "S1",
         "M1",
         "1",
         {QStringLiteral("选择的外发厂商与外发单上不一致！")}},
        {"no number: told by both checks",
         "",
         1,
         "D1",
         "M1",
         "1",
         {QStringLiteral("领料单号不允许为空！"), QStringLiteral("领料单号不允许为空！")},
         ""},
    };
    // Batch 502's outsourcing order, not yet approved, names no outsourcer.
    execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo) values (77, '')"));
    execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo) values "
                           "(77, 502, 'M1')"));
    open();
    for (const Case &c : cases) {
        click(Command::Add);
        if (c.number)
            window->setFieldText(QStringLiteral("txtTakeNo"), QString::fromLatin1(c.number));
        window->setFieldText(QStringLiteral("TxtProdNo"), QString::fromLatin1(c.batch));
        window->setSource(c.source);
        window->setFieldText(QStringLiteral("txtDepartNo"), QString::fromLatin1(c.department));
        typeLine(1, QString::fromLatin1(c.item), QString::fromLatin1(c.asked));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.messages) << c.what;
        click(Command::Null);
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WTakeh")), QStringLiteral("0"));
}

// Another workstation stores the proposed number while this save runs: the note and its lines
// go under the day's next number, and the clerk is told.
// The outsourcer is held against the batch's outsourcing order only for a note with a batch: an
// order line without a batch names no batch of a note without one.
TEST_F(TakeWindow, AnOutsourcerIsHeldAgainstTheOrderOfTheNotesBatchOnly)
{
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
                           "values ('S2', '二厂', '第二加工厂', 2)"));
    execute(QStringLiteral("insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo) values "
                           "(78, 'S1')"));
    execute(QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo) values "
                           "(78, 0, 'M1'), (78, 502, 'M1')"));
    const struct {
        const char *batch;
        QStringList messages;
        const char *stored;
    } cases[] = {{"502", {QStringLiteral("选择的外发厂商与外发单上不一致！")}, "0"},
                 {"", {}, "1"}};
    open();
    for (const auto &c : cases) {
        execute(QStringLiteral("delete from T_WTakeh"));
        click(Command::Add);
        window->setFieldText(QStringLiteral("TxtProdNo"), QString::fromLatin1(c.batch));
        window->setSource(2);
        window->setFieldText(QStringLiteral("txtDepartNo"), QStringLiteral("S2"));
        typeLine(1, QStringLiteral("M1"), QStringLiteral("1"));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.messages) << c.batch;
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WTakeh where F_Source = 2 "
                                            "and F_DepartNo = 'S2'")),
                  QString::fromLatin1(c.stored))
            << c.batch;
        // A refused note is still being entered; a stored one is shown.
        if (!c.messages.isEmpty())
            click(Command::Null);
    }
}

TEST_F(TakeWindow, ANumberStoredMeanwhileMovesTheNoteToTheNext)
{
    const qint64 number = firstOfToday();
    open();
    click(Command::Add);
    ASSERT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
    window->setFieldText(QStringLiteral("txtDepartNo"), QStringLiteral("D1"));
    typeLine(1, QStringLiteral("M1"), QStringLiteral("4"));
    messages.clear();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_Source, F_DepartNo) "
                        "values (%1, curdate(), 1, 'D1')")
             .arg(number)},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该领料单号已被占用，系统将自动修改，请留意！")});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TakeNo order by F_TakeNo) "
                                        "from T_WTakeh")),
              QStringLiteral("%1,%2").arg(number).arg(number + 1));
    EXPECT_EQ(storedLines(), QStringLiteral("%1/1:M1=4").arg(number + 1));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number + 1));
}

// The receiver shows its name wherever it comes from: a shown note's, the clerk's own on Add, a
// note shown again on Cancel; the tree's root shows none.
TEST_F(TakeWindow, TheReceiverShowsItsNameOnAShownNoteAndOnAdd)
{
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_Source, F_DepartNo, "
                           "F_Receiver) values (%1, curdate(), 1, 'D1', 'T2')")
                .arg(firstOfToday()));
    open();
    const auto receiver = [this] {
        return QStringList{window->fieldText(QStringLiteral("txtReceiver")),
                           window->fieldText(QStringLiteral("lblReceiverName"))};
    };
    EXPECT_EQ(receiver(), (QStringList{QStringLiteral("T2"), QStringLiteral("李四")}));
    click(Command::Add);
    EXPECT_EQ(receiver(), (QStringList{QStringLiteral("U1"), QStringLiteral("张三")}));
    click(Command::Null);
    EXPECT_EQ(receiver(), (QStringList{QStringLiteral("T2"), QStringLiteral("李四")}));
    window->tree().selectNode(window->tree().node(1));
    window->TreeviewClick();
    EXPECT_EQ(receiver(), (QStringList{QString(), QString()}));
}

// The receiver is typed as well as chosen: a taker's code shows the taker's name, another text
// keeps the name shown before; the save stores the text as typed.
TEST_F(TakeWindow, ATypedReceiverShowsItsNameAndIsStoredAsTyped)
{
    const struct {
        const char *typed;
        const char *name;
    } cases[] = {{"T2", "李四"}, {"W9", "张三"}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        qe::test::clearTables({"T_WTakeh", "T_WTakei"});
        click(Command::Add);
        auto *receiver = window->findChild<QComboBox *>(QStringLiteral("txtReceiver"));
        ASSERT_TRUE(receiver->isEditable());
        receiver->lineEdit()->clear();
        QTest::keyClicks(receiver->lineEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(window->fieldText(QStringLiteral("lblReceiverName")), QString::fromUtf8(c.name));
        window->setSource(1);
        window->setFieldText(QStringLiteral("txtDepartNo"), QStringLiteral("D1"));
        typeLine(1, QStringLiteral("M1"), QStringLiteral("1"));
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select F_Receiver from T_WTakeh")),
                  QString::fromLatin1(c.typed));
    }
}

// Add empties the batch of the note shown before without calling it missing.
TEST_F(TakeWindow, AddAfterANoteWithABatchShowsNoMissingBatch)
{
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_Source, F_DepartNo, "
                           "F_ProdNo) values (%1, curdate(), 1, 'D1', 501)")
                .arg(firstOfToday()));
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("TxtProdNo")), QStringLiteral("501"));
    click(Command::Add);
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblProdNoTip"))->text(), QString());
}

// Each change of the code is judged under the chosen source, an emptied code too; leaving a code
// that was not found tells it again and empties the field, whose label keeps the not-found text.
TEST_F(TakeWindow, TheDepartmentCodeIsJudgedUnderItsSourceOnEveryChange)
{
    open();
    click(Command::Add);
    struct Case {
        int source; // 0: neither option
        const char *code;
        const char *label;
        QStringList told;       // on the change
        QStringList toldOnLeave;
        const char *codeAfterLeave;
    };
    const QString noSource = QStringLiteral("请选择领料来由！");
    const QString noDepartment = QStringLiteral("部门编号不存在！");
    const QString noOutsourcer = QStringLiteral("外发厂商代号不存在！");
    const Case cases[] = {
        {0, "D1", "", {noSource}, {}, "D1"},
        {0, "", "", {noSource}, {}, ""},
        {1, "D1", "装配部", {}, {}, "D1"},
        {1, "ZZ", "部门编号不存在！", {}, {noDepartment}, ""},
        {2, "ZZ", "外发厂商代号不存在！", {}, {noOutsourcer}, ""},
    };
    auto *code = qobject_cast<QLineEdit *>(window->field(QStringLiteral("txtDepartNo")));
    for (const Case &c : cases) {
        const QString name = QStringLiteral("%1/%2").arg(c.source).arg(QString::fromUtf8(c.code));
        for (const char *option : {"Opt1", "Opt2"}) {
            auto *button = window->findChild<QRadioButton *>(QString::fromLatin1(option));
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        if (c.source == 2)
            window->findChild<QRadioButton *>(QStringLiteral("Opt2"))->click();
        if (c.source == 1)
            window->findChild<QRadioButton *>(QStringLiteral("Opt1"))->setChecked(true);
        // A first text, so that the case's own text is a change.
        code->setText(QStringLiteral("#"));
        messages.clear();
        code->setText(QString::fromUtf8(c.code));
        EXPECT_EQ(messages.texts(), c.told) << name.toStdString();
        EXPECT_EQ(window->fieldText(QStringLiteral("lblDepartName")), QString::fromUtf8(c.label))
            << name.toStdString();
        messages.clear();
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(code, &leave);
        EXPECT_EQ(messages.texts(), c.toldOnLeave) << name.toStdString();
        EXPECT_EQ(code->text(), QString::fromUtf8(c.codeAfterLeave)) << name.toStdString();
        EXPECT_EQ(window->fieldText(QStringLiteral("lblDepartName")), QString::fromUtf8(c.label))
            << name.toStdString();
    }
}

// The shown note stays marked while the clerk works elsewhere; Add takes the mark off, so no
// note looks chosen while the new one is entered.
TEST_F(TakeWindow, AddTakesTheMarkOffTheChosenNotesNode)
{
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_Source, F_DepartNo) "
                           "values (%1, curdate(), 1, 'D1')")
                .arg(firstOfToday()));
    open();
    auto &t = window->tree();
    QTreeWidgetItem *chosen = t.currentItem();
    ASSERT_TRUE(chosen);
    t.setFocus();
    window->grid().setFocus();
    ASSERT_EQ(chosen->background(0).color(), qe::widgets::NodeTree::inactiveTitleColour());
    click(Command::Add);
    EXPECT_EQ(chosen->background(0), t.palette().brush(QPalette::Base));
}

TEST_F(TakeWindow, AProcessedNoteIsNeitherChangedNorDeletedAndAnOpenOneGoesWhole)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, F_Source, "
                           "F_DepartNo, F_Status) values (%1, curdate(), 501, 1, 'D1', 1), "
                           "(%2, curdate(), 501, 1, 'D1', 0)")
                .arg(number)
                .arg(number + 1));
    execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, F_AskQty, "
                           "F_AllowQty, F_PlaceID) values (%1, 1, 501, 'M1', 5, 4.25, 'A1'), "
                           "(%2, 1, 501, 'M1', 2, 1, '')")
                .arg(number)
                .arg(number + 1));
    open();
    window->openDocument(QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtStatus")), QStringLiteral("已处理"));
    // The batch's issued quantity over all its take notes, and the place by its name.
    EXPECT_EQ(window->grid().text(1, 11), QStringLiteral("5.25"));
    EXPECT_EQ(window->grid().text(1, 10), QStringLiteral("一号库"));
    messages.clear();
    click(Command::Update);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("该领料单已处理，不能再修改！"),
                                             QStringLiteral("该领料单仓库已处理，不能删除！")}));

    window->openDocument(QString::number(number + 1));
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(storedLines(), QStringLiteral("%1/1:M1=5").arg(number));
    EXPECT_EQ(window->tree().findText(QString::number(number + 1)), nullptr);
}

// The warehouse issues the take note and commits while production's change of it waits for the
// note: the change is held against the issued note and refused whole with the window's own
// message, so the note keeps the lines the warehouse issued; a refused change goes back to the
// tree, which shows the note as issued.
TEST_F(TakeWindow, AChangeOfANoteIssuedMeanwhileIsRefused)
{
    const qint64 number = firstOfToday();
    const struct {
        Command command;
        const char *message;
    } cases[] = {{Command::Save, "该领料单已处理，不能再修改！"},
                 {Command::Delete, "该领料单仓库已处理，不能删除！"}};
    for (const auto &c : cases) {
        qe::test::clearTables({"T_WTakeh", "T_WTakei"});
        execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, F_Source, "
                               "F_DepartNo, F_Status) values (%1, curdate(), 501, 1, 'D1', 0)")
                    .arg(number));
        execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, "
                               "F_AskQty, F_PlaceID) values (%1, 1, 501, 'M1', 2, '')")
                    .arg(number));
        open();
        window->openDocument(QString::number(number));
        if (c.command == Command::Save) {
            click(Command::Update);
            qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("3"));
        }
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits({QStringLiteral("update T_WTakeh set F_Status = 1")},
                                      [&] { click(c.command); });
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
                  QString::fromUtf8(c.message));
        EXPECT_EQ(storedLines(), QStringLiteral("%1/1:M1=2").arg(number)) << c.message;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing) << c.message;
        EXPECT_TRUE(window->tree().isEnabled()) << c.message;
        if (c.command == Command::Save) {
            EXPECT_EQ(window->fieldText(QStringLiteral("txtStatus")), QStringLiteral("已处理"));
        }
        close();
    }
}

// A note production deleted on another workstation while it was changed here stays deleted:
// the save finds no header to rewrite and writes none of its lines, stored or new; the clerk
// is told, and the window goes back to its tree, as a save whose checks passed does, showing
// the note as stored now: none.
TEST_F(TakeWindow, AChangeOfANoteDeletedMeanwhileWritesNothingAndSaysSo)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, F_Source, "
                           "F_DepartNo, F_Status) values (%1, curdate(), 501, 1, 'D1', 0)")
                .arg(number));
    execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, F_AskQty, "
                           "F_PlaceID) values (%1, 1, 501, 'M1', 2, '')")
                .arg(number));
    open();
    window->openDocument(QString::number(number));
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("3"));
    typeLine(2, QStringLiteral("M2"), QStringLiteral("4"));
    execute(QStringLiteral("delete from T_WTakei"));
    execute(QStringLiteral("delete from T_WTakeh"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WTakeh")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_WTakei")), QStringLiteral("0"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("本单已被其他用户删除，本次操作没有完成！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString());
    EXPECT_EQ(window->grid().maxRows(), 0);
}

// A header the database refuses, new or changed, writes nothing of the note; the save's checks
// having passed, the window goes back to its tree all the same and shows the chosen note as
// stored.
TEST_F(TakeWindow, AHeaderTheDatabaseRefusesEndsInTheTree)
{
    const qint64 number = firstOfToday();
    const struct {
        bool adding;
        const char *event;
    } cases[] = {{true, "insert"}, {false, "update"}};
    for (const auto &c : cases) {
        qe::test::clearTables({"T_WTakeh", "T_WTakei"});
        if (!c.adding) {
            execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, "
                                   "F_Source, F_DepartNo, F_Status) values (%1, curdate(), 501, "
                                   "1, 'D1', 0)")
                        .arg(number));
            execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, "
                                   "F_AskQty, F_PlaceID) values (%1, 1, 501, 'M1', 2, '')")
                        .arg(number));
        }
        open();
        if (c.adding) {
            click(Command::Add);
            window->setFieldText(QStringLiteral("txtDepartNo"), QStringLiteral("D1"));
            typeLine(1, QStringLiteral("M1"), QStringLiteral("4"));
        } else {
            window->openDocument(QString::number(number));
            click(Command::Update);
            qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("3"));
        }
        execute(QStringLiteral("create trigger refuse_header before %1 on T_WTakeh for each row "
                               "signal sqlstate '45000' set message_text = 'refused'")
                    .arg(QLatin1StringView(c.event)));
        messages.clear();
        click(Command::Save);
        execute(QStringLiteral("drop trigger refuse_header"));
        EXPECT_TRUE(messages.texts().join(u'/').contains(u"refused")) << c.event;
        EXPECT_EQ(storedLines(), c.adding ? QString() : QStringLiteral("%1/1:M1=2").arg(number))
            << c.event;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing) << c.event;
        EXPECT_TRUE(window->tree().isEnabled()) << c.event;
        close();
    }
}

// A note chosen in the take-note finder is shown with the tree enabled and focused, from
// viewing and from modifying alike; a note the tree does not list (older than its twelve
// months) leaves the window as it was, its focus included.
TEST_F(TakeWindow, AFinderChoiceShowsTheNoteInTheFocusedTree)
{
    const qint64 number = firstOfToday();
    const QString older = QStringLiteral("20100105001");
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, F_Source, "
                           "F_DepartNo, F_Status) values (%1, curdate(), 501, 1, 'D1', 0), "
                           "(%2, curdate(), 501, 1, 'D1', 0), (%3, '2010-01-05', 501, 1, 'D1', 0)")
                .arg(number)
                .arg(number + 1)
                .arg(older));
    qe::test::offerTakeNoteFinder();
    open();
    const struct {
        const char *what;
        bool modify;
        QString chosen;
        QString shown; // the note shown afterwards
        bool treeFocused;
    } cases[] = {{"viewing", false, QString::number(number), QString::number(number), true},
                 {"modifying", true, QString::number(number), QString::number(number), true},
                 {"outside the tree", false, older, QString::number(number + 1), false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(window->openDocument(QString::number(number + 1)));
        if (c.modify)
            click(Command::Update);
        window->grid().setFocus();
        click(Command::Query);
        QWidget *before = window->focusWidget();
        ASSERT_NE(before, &window->tree());
        auto *finder = qobject_cast<stockapp::frmWTakeQuery *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmWTakeQuery")));
        ASSERT_TRUE(finder);
        finder->cmdQuery_Click();
        ASSERT_EQ(finder->list().maxRows(), 3);
        for (int row = 1; row <= 3; ++row)
            if (finder->list().text(row, 1) == c.chosen)
                finder->list().setActiveCell(row, 1);
        ASSERT_EQ(finder->list().text(finder->list().activeRow(), 1), c.chosen);
        finder->cmdOK_Click();
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), c.shown);
        EXPECT_TRUE(window->tree().isEnabled());
        EXPECT_EQ(window->focusWidget(),
                  c.treeFocused ? static_cast<QWidget *>(&window->tree()) : before);
    }
}

// Every button of the window shows its whole caption, while a note is viewed and while it is
// being modified, in the window as it opens.
TEST_F(TakeWindow, ButtonsShowTheirWholeCaptionsWhileViewingAndModifying)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, F_Source, "
                           "F_DepartNo, F_Status) values (%1, curdate(), 501, 1, 'D1', 0)")
                .arg(number));
    execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, F_AskQty, "
                           "F_AllowQty, F_PlaceID) values (%1, 1, 501, 'M1', 2, 1, '')")
                .arg(number));
    open();
    window->openDocument(QString::number(number));
    const std::pair<const char *, std::function<void()>> states[] = {
        {"viewing", [] {}}, {"modifying", [this] { click(Command::Update); }}};
    for (const auto &[state, enter] : states) {
        SCOPED_TRACE(state);
        enter();
        QApplication::processEvents();
        int seen = 0;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(window.data()) || button->text().isEmpty())
                continue;
            SCOPED_TRACE(button->text().toStdString());
            QString shown = button->text();
            shown.remove(u'&');
            EXPECT_GE(button->contentsRect().width(),
                      button->fontMetrics().horizontalAdvance(shown));
            ++seen;
        }
        // The toolbar's nine buttons, the tree's heading and the line buttons at least.
        EXPECT_GE(seen, 12);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(TakeWindow, TheProposalOffersWhatTheBatchStillHasToTake)
{
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo, "
                           "F_BkQty) values (9, 1, 'P1', 501, 5)"));
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage, F_Waste, "
                           "F_NeedQty) values (77, 'M1', 2, 0.05, 200), (77, 'M2', 1, 0, 100)"));
    // M1 asked 150 and over-took 10 before; M2 is fully asked.
    execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ProdNo, F_ItemNo, F_AskQty, "
                           "F_OverQty) values (1, 1, 501, 'M1', 150, 10), (1, 2, 501, 'M2', 105, "
                           "0)"));
    open();
    click(Command::Add);
    typeLine(1, QStringLiteral("M1"), QStringLiteral("1"));
    prodapp::frmMTakeReqty proposal;
    proposal.opt = QStringLiteral("1");
    proposal.takeNote = window;
    proposal.batch = 501;
    proposal.notice = 77;
    ASSERT_TRUE(proposal.open());
    ASSERT_EQ(proposal.list().maxRows(), 1);
    EXPECT_EQ(proposal.list().text(1, 6), QStringLiteral("200"));
    EXPECT_EQ(proposal.list().text(1, 7), QStringLiteral("60.5"));
    proposal.chkall().setChecked(true);
    proposal.cmdok_Click();
    // The item already on the note takes the new need only.
    ASSERT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 6), QStringLiteral("200"));
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("1"));
}

// The proposal window stands in front of the take note without blocking it; for a notice of
// the batch the note stands aside until the proposal closes, for an outsourcing order it stays
// in view.
TEST_F(TakeWindow, TheNoteStandsAsideUnderANoticesProposalOnly)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmMTakeReqty"),
                                          [] { return new prodapp::frmMTakeReqty; });
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_ItemNo, "
                           "F_DepartmentID, F_ProdQty, F_PrdType) values (77, 501, 'P1', 'D1', "
                           "12, 1)"));
    seedOutsourcingOrder();
    open();
    for (const auto &[batch, aside] : {std::pair{"501", true}, {"502", false}}) {
        click(Command::Add);
        window->setFieldText(QStringLiteral("TxtProdNo"), QString::fromLatin1(batch));
        prodapp::frmMTakeReqty *proposal = shownProposal();
        ASSERT_NE(proposal, nullptr) << batch;
        EXPECT_EQ(proposal->windowModality(), Qt::NonModal) << batch;
        EXPECT_EQ(window->isVisible(), !aside) << batch;
        proposal->close();
        EXPECT_TRUE(window->isVisible()) << batch;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click(Command::Null);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// An outsourcing order's proposal stays open beside its take note; closing the note closes
// the proposal too, so no confirm can hand lines to a note that is gone.
TEST_F(TakeWindow, ClosingTheNoteClosesItsProposal)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmMTakeReqty"),
                                          [] { return new prodapp::frmMTakeReqty; });
    seedOutsourcingOrder();
    open();
    click(Command::Add);
    window->setFieldText(QStringLiteral("TxtProdNo"), QStringLiteral("502"));
    QPointer<prodapp::frmMTakeReqty> proposal = shownProposal();
    ASSERT_TRUE(proposal);
    close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(proposal && proposal->isVisible());
}

TEST_F(TakeWindow, TheItemLookupFillsTheActiveLineAndKeepsItsCriteria)
{
    execute(QStringLiteral("update T_EItem set F_Type = '材料' where F_ItemNo like 'M%'"));
    open();
    click(Command::Add);
    window->grid().setMaxRows(2);
    window->grid().setActiveCell(2, 1);
    {
        prodapp::frmMTakeQueryItemNo lookup;
        ASSERT_TRUE(lookup.open());
        EXPECT_EQ(lookup.list().maxRows(), 0) << "no criteria: no search at opening";
        lookup.box(QStringLiteral("txtItemName")).setText(QStringLiteral("线"));
        lookup.cboType().setCurrentIndex(1);
        lookup.cmdQuery_Click();
        ASSERT_EQ(lookup.list().maxRows(), 1);
        lookup.list().setActiveCell(1, 1);
        QTest::mouseClick(lookup.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }
    EXPECT_EQ(window->grid().text(2, 1), QStringLiteral("M1"));
    EXPECT_EQ(window->grid().text(2, 3), QStringLiteral("线圈"));
    prodapp::frmMTakeQueryItemNo again;
    ASSERT_TRUE(again.open());
    EXPECT_EQ(again.box(QStringLiteral("txtItemName")).text(), QStringLiteral("线"));
    EXPECT_EQ(again.list().maxRows(), 1);
}

// Query opens the note finder for this window: the note chosen there is the one this window
// shows, whatever other take-note window used the finder before.
TEST_F(TakeWindow, TheFinderBringsThisWindowToTheChosenNote)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_CustNo, F_OrderMode, "
                           "F_OrderNO, F_OrdQty) values (503, 'P1', 'C1', '自制加工', 9, 5)"));
    for (qint64 no : {number, number + 1})
        execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, F_Receiver, "
                               "F_DepartNo, F_Source, F_Status) values (%1, curdate(), %2, 'U1', "
                               "'D1', 1, 0)")
                    .arg(no)
                    .arg(no == number ? 501 : 503));
    qe::test::offerTakeNoteFinder();
    open();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number + 1));
    click(Command::Query);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    qe::test::chooseInTakeNoteFinder(QStringLiteral("501"), number);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
}

// The finder stays at hand while a note is added: a note chosen there ends the add, shows the
// note and gives the tree, which the add had switched off, back to the user.
TEST_F(TakeWindow, AFinderChoiceWhileAddingShowsTheNoteInAnUsableTree)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_ProdNo, F_Receiver, "
                           "F_DepartNo, F_Source, F_Status) values (%1, curdate(), 501, 'U1', "
                           "'D1', 1, 0)")
                .arg(number));
    qe::test::offerTakeNoteFinder();
    open();
    click(Command::Add);
    ASSERT_FALSE(window->tree().isEnabled());
    click(Command::Query);
    qe::test::chooseInTakeNoteFinder(QStringLiteral("501"), number);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtTakeNo")), QString::number(number));
    EXPECT_TRUE(window->tree().isEnabled());
}

// A click on the root or a month node empties the department and its name, whatever source
// the note shown before had, and says nothing.
TEST_F(TakeWindow, AClickBesideTheNotesEmptiesTheDepartmentAndItsName)
{
    seedOutsourcingOrder();
    struct Case {
        const char *source;
        const char *code;
    };
    for (const Case &c : {Case{"1", "D1"}, Case{"2", "V1"}}) {
        SCOPED_TRACE(c.source);
        execute(QStringLiteral("delete from T_WTakeh"));
        execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_TakeDate, F_Source, "
                               "F_DepartNo) values (%1, curdate(), %2, '%3')")
                    .arg(firstOfToday())
                    .arg(QString::fromUtf8(c.source), QString::fromUtf8(c.code)));
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("txtDepartNo")), QString::fromUtf8(c.code));
        messages.clear();
        for (int node : {2, 1}) {
            window->tree().selectNode(window->tree().node(node));
            window->TreeviewClick();
            EXPECT_EQ(window->fieldText(QStringLiteral("txtDepartNo")), QString());
            EXPECT_EQ(window->fieldText(QStringLiteral("lblDepartName")), QString());
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        close();
    }
}

class ReceiverWindow : public qe::test::DocumentWindowTest<prodapp::frmMTaker> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables(
            {"T_MTaker", "T_WTakeh", "T_SModule", "T_SRight", "T_SLog", "T_SUser"});
        qe::test::grantWindow(QStringLiteral("Map001"), QStringLiteral("领料人设定"),
                              QStringLiteral("frmMTaker"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight")});
        qe::test::signInAsZhang();
    }
};

// A modifying save checks the last row only: a name emptied above it is stored empty, one
// emptied in the last row stops the save with the mode kept.
TEST_F(ReceiverWindow, AModifyingSaveChecksTheLastRowOnly)
{
    execute(QStringLiteral("insert into T_MTaker values ('T1', '张三'), ('T2', '李四')"));
    open();
    ASSERT_EQ(window->grid().maxRows(), 2);
    const int first = window->grid().text(1, 1) == QStringLiteral("T1") ? 1 : 2;
    const int last = 3 - first;
    const auto name = [](const char *code) {
        return scalarText(QStringLiteral("select F_TakerName_1st from T_MTaker where "
                                         "F_TakerID = '%1'")
                              .arg(QString::fromLatin1(code)));
    };
    click(Command::Update);
    window->grid().setText(last, 2, QString());
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("领料员姓名不能为空！")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);

    window->grid().setText(last, 2, QStringLiteral("王五"));
    window->grid().setText(first, 2, QString());
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(name(first == 1 ? "T1" : "T2"), QString());
    EXPECT_EQ(name(first == 1 ? "T2" : "T1"), QStringLiteral("王五"));
}

// A code and a name of blanks are judged as typed: they pass, and the receiver is stored with
// the empty code and name they read as.
TEST_F(ReceiverWindow, BlanksPassTheSaveAndAreStoredEmpty)
{
    open();
    click(Command::Add);
    qe::widgets::Grid &g = window->grid();
    ASSERT_GE(g.maxRows(), 1);
    g.setText(g.maxRows(), 1, QStringLiteral("  "));
    g.setText(g.maxRows(), 2, QStringLiteral(" "));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("增加成功")});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat('[', F_TakerID, '|', "
                                        "F_TakerName_1st, ']')) from T_MTaker")),
              QStringLiteral("[|]"));
}

// Delete without a chosen row goes on with an empty code: the in-use check looks for a take
// note naming no receiver, the question names no code, and the business class deletes the
// receiver of the empty code or tells it holds none. A receiver of the empty code that a take
// note without a receiver names stays.
TEST_F(ReceiverWindow, DeleteWithoutAChosenRowAsksForAnEmptyCode)
{
    const QString question = QStringLiteral("您确实需要删除领料员代号  的记录吗？");
    struct Case {
        const char *what;
        bool emptyReceiver;
        bool takeNoteWithoutReceiver;
        QStringList said;
        const char *left;
    };
    const Case cases[] = {
        {"nothing names the empty code", false, false,
         {question, QStringLiteral("没有您所需要删除的记录，删除失败")}, "T1"},
        {"an empty-code receiver is deleted", true, false,
         {question, QStringLiteral("删除成功")}, "T1"},
        {"a take note without a receiver keeps it", true, true,
         {QStringLiteral("已经引用,不能删除")}, ",T1"},
        {"a take note alone refuses too", false, true,
         {QStringLiteral("已经引用,不能删除")}, "T1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_MTaker", "T_WTakeh"});
        execute(QStringLiteral("insert into T_MTaker values ('T1', '张三')"));
        if (c.emptyReceiver)
            execute(QStringLiteral("insert into T_MTaker values ('', '无名')"));
        if (c.takeNoteWithoutReceiver)
            execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_Receiver) values (1, '')"));
        open();
        ASSERT_EQ(window->grid().maxRows(), c.emptyReceiver ? 2 : 1);
        window->grid().setCurrentIndex({});
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TakerID order by F_TakerID) "
                                            "from T_MTaker")),
                  QString::fromUtf8(c.left));
        close();
    }
}

TEST_F(ReceiverWindow, AReceiverNamedOnATakeNoteIsNotDeleted)
{
    execute(QStringLiteral("insert into T_MTaker values ('T1', '张三')"));
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_Receiver) values (1, 'T1')"));
    open();
    ASSERT_EQ(window->grid().maxRows(), 1);
    // Another workstation's receiver shows at the next activation.
    execute(QStringLiteral("insert into T_MTaker values ('T2', '李四')"));
    Q_EMIT qobject_cast<QMdiSubWindow *>(window->parentWidget())->aboutToActivate();
    EXPECT_EQ(window->grid().maxRows(), 2);
    window->grid().setActiveCell(1, 1);
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用,不能删除")});
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_MTaker where F_TakerID = 'T1'")),
              QStringLiteral("1"));
}

// Delete answered OK reads the list again, so a receiver another workstation added meanwhile
// shows; any other answer ends the delete with the list as it was.
TEST_F(ReceiverWindow, OnlyADeleteAnsweredOkReadsTheListAgain)
{
    for (const auto answer : {qe::ui::Answer::Cancel, qe::ui::Answer::Ok}) {
        const bool ok = answer == qe::ui::Answer::Ok;
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        qe::test::clearTables({"T_MTaker"});
        execute(QStringLiteral("insert into T_MTaker values ('T1', '张三')"));
        open();
        ASSERT_EQ(window->grid().maxRows(), 1);
        execute(QStringLiteral("insert into T_MTaker values ('T2', '李四')"));
        window->grid().setActiveCell(1, 1);
        messages.answerNext(answer);
        click(Command::Delete);
        QStringList shown;
        for (int r = 1; r <= window->grid().maxRows(); ++r)
            shown.append(window->grid().text(r, 1));
        EXPECT_EQ(shown, ok ? QStringList{QStringLiteral("T2")} : QStringList{QStringLiteral("T1")});
        close();
    }
}

} // namespace

// The content tip the documents share closes with the production take window.
TEST_F(TakeWindow, ClosingTheWindowClosesTheContentTip)
{
    open();
    const QPointer<QWidget> tip = qe::test::openContentTip();
    ASSERT_TRUE(tip && tip->isVisible());
    close();
    EXPECT_FALSE(tip && tip->isVisible());
}

// The proposal's source is the number in opt: 1 the notice's lines, 2 the product's bill of
// materials; any other number leaves the list empty, and a text that is no number fails the
// load with its message.
TEST_F(TakeWindow, TheProposalTakesItsSourceFromTheNumberInOpt)
{
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo, "
                           "F_BkQty) values (9, 1, 'P1', 501, 5)"));
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage, F_Waste, "
                           "F_NeedQty) values (77, 'M1', 2, 0.05, 200)"));
    execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, F_Waste) values "
                           "('P1', 'M2', 2, 0)"));
    const struct {
        const char *opt;
        QString rows;
        QString told;
    } cases[] = {
        {"1", QStringLiteral("M1:200/220.5"), {}},
        {"2", QStringLiteral("M2:210/210"), {}},
        {"3", {}, {}},
        {"0", {}, {}},
        {"x", {}, QStringLiteral("类型不匹配")},
        {"", {}, QStringLiteral("类型不匹配")},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.opt);
        messages.clear();
        prodapp::frmMTakeReqty proposal;
        proposal.opt = QString::fromLatin1(c.opt);
        proposal.takeNote = window;
        proposal.batch = 501;
        proposal.notice = 77;
        proposal.open();
        EXPECT_EQ(proposedRows(proposal), c.rows);
        EXPECT_EQ(messages.texts().join(u'|'), c.told);
        // Only a fill centres the window (a source of 1 or 2).
        const QString opt = QString::fromLatin1(c.opt);
        EXPECT_EQ(proposal.pos() != QPoint(0, 0), opt == u"1" || opt == u"2");
        if (!c.told.isEmpty()) {
            EXPECT_EQ(messages.messages().value(0).icon, qe::ui::Icon::Information);
            EXPECT_EQ(messages.messages().value(0).title, qe::ui::appTitle());
        }
    }
}

// A batch or spare look-up that fails is told by the look-up itself, under the program's title
// with the information icon: a batch not read leaves the list empty, a spare not read counts 0.
TEST_F(TakeWindow, AFailedProposalLookUpIsToldAndTheProposalGoesOnAsItsResultSays)
{
    execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo, "
                           "F_BkQty) values (9, 1, 'P1', 501, 5)"));
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage, F_Waste, "
                           "F_NeedQty) values (77, 'M1', 2, 0.05, 200)"));
    open();
    const struct {
        const char *away;
        QString rows;
    } cases[] = {
        {"T_POrder", {}},
        {"T_BOrderi", QStringLiteral("M1:200/210")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.away);
        messages.clear();
        execute(QStringLiteral("rename table %1 to away_table").arg(QLatin1String(c.away)));
        prodapp::frmMTakeReqty proposal;
        proposal.opt = QStringLiteral("1");
        proposal.takeNote = window;
        proposal.batch = 501;
        proposal.notice = 77;
        proposal.open();
        execute(QStringLiteral("rename table away_table to %1").arg(QLatin1String(c.away)));
        EXPECT_EQ(proposedRows(proposal), c.rows);
        ASSERT_EQ(messages.messages().size(), 1) << messages.texts().join(u'|').toStdString();
        EXPECT_TRUE(messages.texts().at(0).contains(QLatin1String(c.away), Qt::CaseInsensitive))
            << messages.texts().at(0).toStdString();
        EXPECT_EQ(messages.messages().at(0).icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages().at(0).title, qe::ui::appTitle());
    }
}
