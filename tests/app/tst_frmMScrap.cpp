#include "app/production/frmMScrap.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using prodapp::frmMScrap;
using qe::test::firstOfToday;
using qe::test::scalarText;
using toolbar::Command;

namespace {

class ScrapWindow : public qe::test::DocumentWindowTest<frmMScrap> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_MScraph", "T_MScrapi", "T_SModule", "T_SRight", "T_SLog",
                               "T_EItem", "T_SDepartment", "T_POrder"});
        qe::test::grantWindow(QStringLiteral("Map005"), QStringLiteral("生产报废单"),
                              QStringLiteral("frmMScrap"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_QueryRight"),
                               QStringLiteral("F_PrintRight")});
        qe::test::execute(
            QStringLiteral("insert into T_SDepartment values ('D1', '生产部'), ('D2', '装配部')"));
        qe::test::execute(
            QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) values "
                           "('A1', '螺丝', 'M3', '个'), ('A2', '垫片', 'M4', '片')"));
        shell::Session::current().userId = QStringLiteral("U1");
    }
    QString lineEdit(const char *name) const
    {
        return window->fieldText(QString::fromLatin1(name));
    }
    // A note stored a few days before today.
    static qint64 earlier() { return qe::test::firstOfDaysAgo(5); }
    // A stored note with its lines (item, quantity), as another session left it.
    static void store(qint64 number, std::initializer_list<std::pair<const char *, int>> lines)
    {
        const QString day =
            QDate::fromString(QString::number(number / 1000), QStringLiteral("yyyyMMdd"))
                .toString(Qt::ISODate);
        qe::test::execute(QStringLiteral("insert into T_MScraph (F_ScrapNo, F_ScrapDate, "
                                         "F_DepartmentId, F_ProdNo, F_WoNo) values (%1, '%2', "
                                         "'D1', '0', '0')")
                              .arg(number)
                              .arg(day));
        for (auto [item, qty] : lines)
            qe::test::execute(QStringLiteral("insert into T_MScrapi (F_ScrapNo, F_ItemNo, "
                                             "F_ScrapQty) values (%1, '%2', %3)")
                                  .arg(number)
                                  .arg(QLatin1StringView(item))
                                  .arg(qty));
    }
    // Starts a note in department D1 with its lines (item, quantity) typed into the grid.
    void addWithLines(const QList<std::pair<QString, QString>> &lines)
    {
        click(Command::Add);
        auto *list = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboDepartmentID")));
        list->setCurrentIndex(list->findText(QStringLiteral("D1")));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            qe::test::typeIntoCell(window->grid(), int(i + 1), 1, lines[i].first);
            qe::test::typeIntoCell(window->grid(), int(i + 1), 5, lines[i].second);
        }
    }
    // The stored lines as "item=qty" in item order.
    static QString storedLines()
    {
        return scalarText(QStringLiteral("select group_concat(F_ItemNo, '=', F_ScrapQty + 0 "
                                         "order by F_ItemNo) from T_MScrapi"));
    }
};

TEST_F(ScrapWindow, AddNumbersTheDayAndSavesTheNoteWithItsLines)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月的报废单"));
    EXPECT_EQ(window->tree().currentItem(), window->tree().node(1));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    addWithLines(
        {{QStringLiteral("A1"), QStringLiteral("3")}, {QStringLiteral("A2"), QStringLiteral("2")}});
    const qint64 number = firstOfToday();
    EXPECT_EQ(lineEdit("txtScrapNo"), QString::number(number));
    EXPECT_EQ(lineEdit("lblDepartmentName"), QStringLiteral("生产部"));
    EXPECT_EQ(usable(), QStringLiteral("SCP"));
    EXPECT_FALSE(window->tree().isEnabled());
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty())
        << messages.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ScrapNo, ':', F_DepartmentId, ':', "
                                        "F_ProdNo, ':', F_WoNo, ':', F_Tabler) from T_MScraph")),
              QStringLiteral("%1:D1:0:0:U1").arg(number));
    EXPECT_EQ(storedLines(), QStringLiteral("A1=3,A2=2"));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(lineEdit("TxtProdNo"), QStringLiteral("0"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
    EXPECT_FALSE(window->isAdding());

    // The day's next note takes the next number.
    click(Command::Add);
    EXPECT_EQ(lineEdit("txtScrapNo"), QString::number(number + 1));
    click(Command::Null);
    EXPECT_EQ(lineEdit("txtScrapNo"), QString::number(number));
}

// The batch and order number are stored as the number their text begins with, decimals and
// all; a text that begins with none is stored as "0".
TEST_F(ScrapWindow, TheBatchAndOrderNumberAreStoredAsTheNumberTheirTextBeginsWith)
{
    struct Case {
        const char *typed;
        const char *stored;
    };
    const Case cases[] = {
        {"123.7", "123.7"}, {"  42abc", "42"}, {"-5.25", "-5.25"}, {"abc", "0"}, {"", "0"}};
    open();
    for (const Case &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_MScrapi"));
        qe::test::execute(QStringLiteral("delete from T_MScraph"));
        addWithLines({{QStringLiteral("A1"), QStringLiteral("1")}});
        window->setFieldText(QStringLiteral("TxtProdNo"), QString::fromLatin1(c.typed));
        window->setFieldText(QStringLiteral("txtWoNo"), QString::fromLatin1(c.typed));
        messages.clear();
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty())
            << c.typed << ": " << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ProdNo, '|', F_WoNo) from T_MScraph")),
                  QStringLiteral("%1|%1").arg(QLatin1StringView(c.stored)))
            << c.typed;
    }
}

TEST_F(ScrapWindow, SaveRefusesAnIncompleteNoteAndWritesNothing)
{
    struct Case {
        const char *what;
        const char *item;
        const char *qty;
        const char *department;
        const char *message;
    };
    const Case cases[] = {
        {"no item", "", "1", "D1", "物料编号不能为空！"},
        {"unknown item", "ZZ", "1", "D1", "物料编号不存在！"},
        {"no quantity", "A1", "", "D1", "报废数量不能为空！"},
        {"quantity not a number", "A1", "abc", "D1", "报废数量必须是合法的数字！"},
        {"quantity of blanks", "A1", "   ", "D1", "报废数量必须是合法的数字！"},
        {"quantity 0", "A1", "0", "D1", "报废数量必须大于0！"},
        {"negative quantity", "A1", "-2", "D1", "报废数量必须大于0！"},
        {"no department", "A1", "1", "", "部门代号不能为空！"},
        {"no rows", nullptr, nullptr, "D1", "至少要有一条明细!"},
    };
    open();
    for (const Case &c : cases) {
        click(Command::Add);
        window->setFieldText(QStringLiteral("cboDepartmentID"), QString::fromLatin1(c.department));
        if (c.item) {
            window->grid().setText(1, 1, QString::fromLatin1(c.item));
            window->grid().setText(1, 5, QString::fromLatin1(c.qty));
        } else {
            window->grid().setMaxRows(0);
        }
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_TRUE(window->isAdding()) << c.what;
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_MScraph")).toInt(), 0)
            << c.what;
        click(Command::Null);
    }
}

TEST_F(ScrapWindow, ModifyRewritesTheLinesAndANumberTakenMeanwhileMovesOn)
{
    store(earlier(), {{"A1", 4}, {"A2", 5}});
    open();
    EXPECT_EQ(lineEdit("txtScrapNo"), QString::number(earlier()));
    click(Command::Update);
    EXPECT_EQ(usable(), QStringLiteral("SCP"));
    window->grid().setActiveCell(2, 1);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdDel")), Qt::LeftButton);
    window->setFieldText(QStringLiteral("txtRemark"), QStringLiteral("返工"));
    click(Command::Save);
    EXPECT_EQ(storedLines(), QStringLiteral("A1=4"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Remark from T_MScraph")), QStringLiteral("返工"));

    // Another workstation saves today's first number while this one is adding.
    const qint64 number = firstOfToday();
    addWithLines({{QStringLiteral("A2"), QStringLiteral("1")}});
    store(number, {{"A1", 1}});
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该报废单号已被占用，系统将自动修改，请留意！")});
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("生管/制造-报废单"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ScrapNo order by F_ScrapNo) from "
                                        "T_MScrapi where F_ItemNo = 'A2'")),
              QString::number(number + 1));
}

// A note another workstation deleted while it was modified here stays deleted: the header
// update finds no note, says so through the data layer's box, and none of the note's lines,
// stored or new, is written; the window stays modifying.
TEST_F(ScrapWindow, AModifyOfANoteDeletedMeanwhileWritesNothing)
{
    store(earlier(), {{"A1", 4}});
    open();
    click(Command::Update);
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("A2"));
    qe::test::typeIntoCell(window->grid(), 2, 5, QStringLiteral("2"));
    qe::test::execute(QStringLiteral("delete from T_MScrapi"));
    qe::test::execute(QStringLiteral("delete from T_MScraph"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_MScraph")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_MScrapi")), QStringLiteral("0"));
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_FALSE(window->isAdding());
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A number taken meanwhile moves on before the date and department are checked, so a note
// without its department hears of both.
TEST_F(ScrapWindow, ANumberTakenMeanwhileMovesOnBeforeTheDepartmentIsChecked)
{
    const qint64 number = firstOfToday();
    open();
    addWithLines({{QStringLiteral("A1"), QStringLiteral("1")}});
    window->setFieldText(QStringLiteral("cboDepartmentID"), QString());
    store(number, {{"A2", 1}});
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("该报废单号已被占用，系统将自动修改，请留意！"),
                                             QStringLiteral("部门代号不能为空！")}));
    EXPECT_EQ(lineEdit("txtScrapNo"), QString::number(number + 1));
    EXPECT_TRUE(window->isAdding());
}

// Another workstation stores the number while this save writes: the note and its lines go
// under the day's next number, and the clerk is told.
TEST_F(ScrapWindow, ANumberStoredWhileTheSaveWritesMovesTheNoteToTheNext)
{
    const qint64 number = firstOfToday();
    open();
    addWithLines({{QStringLiteral("A1"), QStringLiteral("2")}});
    ASSERT_EQ(lineEdit("txtScrapNo"), QString::number(number));
    messages.clear();
    qe::test::whileAnotherCommits(
        {QStringLiteral("insert into T_MScraph (F_ScrapNo, F_ScrapDate, F_DepartmentId) "
                        "values (%1, curdate(), 'D2')")
             .arg(number)},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("该报废单号已被占用，系统将自动修改，请留意！")});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ScrapNo, ':', F_DepartmentId "
                                        "order by F_ScrapNo) from T_MScraph")),
              QStringLiteral("%1:D2,%2:D1").arg(number).arg(number + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ScrapNo, ':', F_ItemNo) "
                                        "from T_MScrapi")),
              QStringLiteral("%1:A1").arg(number + 1));
    EXPECT_FALSE(window->isAdding());
    EXPECT_EQ(lineEdit("txtScrapNo"), QString::number(number + 1));
}

TEST_F(ScrapWindow, ARefusedLineLeavesNoHalfWrittenNote)
{
    store(earlier(), {{"A1", 4}});
    open();
    click(Command::Update);
    // A line whose item was removed from the item master meanwhile is refused by the check,
    // so force a refusal at the write instead: the same item on two rows.
    window->grid().setMaxRows(2);
    window->grid().setText(2, 1, QStringLiteral("A1"));
    window->grid().setText(2, 5, QStringLiteral("1"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(storedLines(), QStringLiteral("A1=4"));
    // The clerk hears why, in the entry check's words for a repeated item.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("物料编码重复，请重新输入")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

TEST_F(ScrapWindow, LineEntryRules)
{
    open();
    click(Command::Add);
    messages.clear();
    QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入物料有误，或者物料为空")});
    EXPECT_EQ(window->grid().maxRows(), 1);
    struct Case {
        int row;
        const char *typed;
        const char *message;
        const char *name; // column 2 afterwards
    };
    const Case cases[] = {{1, "ZZ", "物料编号不存在！", ""},
                          {1, "A1", nullptr, "螺丝"},
                          {2, "A1", "物料编码重复，请重新输入", ""},
                          {2, "A2", nullptr, "垫片"},
                          {1, "", "物料编号不存在！", ""}};
    for (const Case &c : cases) {
        if (c.row > window->grid().maxRows())
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        messages.clear();
        if (*c.typed)
            qe::test::typeIntoCell(window->grid(), c.row, 1, QString::fromLatin1(c.typed));
        else
            qe::test::emptyCell(window->grid(), c.row, 1);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.typed;
        EXPECT_EQ(window->grid().text(c.row, 2), QString::fromUtf8(c.name)) << c.typed;
    }
    EXPECT_EQ(window->grid().text(2, 1), QStringLiteral("A2"));
}

// A refusal tells the clerk and moves nothing: a header check at a save leaves the focus
// where the click on Save put it, a line check at a save opens no cell, a refused new line and a refused item
// leave the grid's cursor where the clerk put it or the grid moved it on.
TEST_F(ScrapWindow, ARefusalMovesNeitherTheFocusNorTheCursor)
{
    const struct {
        const char *what;
        const char *department;
        const char *item; // typed into row 2 (the first row holds A1), none when null
        bool addLine;     // 增加明细 after that
        const char *message;
        int cursor; // the grid's cursor afterwards, row * 100 + column; 0: the focus unmoved
    } cases[] = {
        {"header at the save", "", nullptr, false, "部门代号不能为空！", 0},
        {"line at the save", "D1", "", false, "物料编号不能为空！", 0},
        {"new line after an unnamed one", "D1", "", true, "你输入物料有误，或者物料为空", 205},
        {"item repeated", "D1", "A1", false, "物料编码重复，请重新输入", 202},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        addWithLines({{QStringLiteral("A1"), QStringLiteral("1")}});
        window->setFieldText(QStringLiteral("cboDepartmentID"), QString::fromLatin1(c.department));
        auto &g = window->grid();
        messages.clear();
        if (c.item) {
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
            if (*c.item)
                qe::test::typeIntoCell(g, 2, 1, QString::fromLatin1(c.item));
        }
        if (c.addLine) {
            g.setActiveCell(2, 5);
            QTest::mouseClick(window->lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        } else if (!c.cursor) {
            click(Command::Save);
            // The focus stays where the click on Save left it.
            QWidget *focus = QApplication::focusWidget();
            EXPECT_NE(focus, window->field(QStringLiteral("cboDepartmentID")));
            EXPECT_FALSE(focus == &g || g.isAncestorOf(focus));
            EXPECT_EQ(g.indexWidget(g.currentIndex()), nullptr) << "a cell's editor open";
        }
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        if (c.cursor)
            EXPECT_EQ(g.activeRow() * 100 + g.activeCol(), c.cursor);
        click(Command::Null);
    }
}

TEST_F(ScrapWindow, TheBatchProposesItsOrderNumber)
{
    qe::test::execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_WoNo, "
                                     "F_OrderOutNo) values (501, 'A1', 7001, 0), "
                                     "(502, 'A1', 0, 8002), (503, 'A1', 0, 0)"));
    open();
    click(Command::Add);
    struct Case {
        const char *batch;
        const char *batchAfter;
        const char *orderAfter;
        const char *message;
    };
    const Case cases[] = {{"501", "501", "7001", nullptr},
                          {"502", "502", "8002", nullptr},
                          {"503", "503", "8002", nullptr}, // neither: the field stays
                          {"999", "", "", "订单批号不存在"}};
    auto *batch = qobject_cast<QLineEdit *>(window->field(QStringLiteral("TxtProdNo")));
    for (const Case &c : cases) {
        messages.clear();
        batch->setText(QString::fromLatin1(c.batch));
        QFocusEvent leave(QEvent::FocusOut);
        QApplication::sendEvent(batch, &leave);
        EXPECT_EQ(lineEdit("TxtProdNo"), QString::fromLatin1(c.batchAfter)) << c.batch;
        EXPECT_EQ(lineEdit("txtWoNo"), QString::fromLatin1(c.orderAfter)) << c.batch;
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.batch;
    }
}

// The batch is looked up whenever it is left, a shown note's too: a note saved without a
// batch holds "0", which no batch is.
TEST_F(ScrapWindow, LeavingTheBatchOfAShownNoteLooksItUp)
{
    store(firstOfToday(), {{"A1", 1}});
    open();
    ASSERT_EQ(lineEdit("TxtProdNo"), QStringLiteral("0"));
    qe::test::leave(*window->field(QStringLiteral("TxtProdNo")));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("订单批号不存在")});
    EXPECT_EQ(lineEdit("TxtProdNo"), QString());
    EXPECT_EQ(lineEdit("txtWoNo"), QString());
}

// Delete takes the note's leaf out of the tree, its month staying even when empty, and
// shows what the tree then selects.
TEST_F(ScrapWindow, DeleteRemovesTheNoteWithItsLinesAndLeavesItsMonth)
{
    const qint64 today = firstOfToday();
    store(today, {{"A1", 1}});
    store(today + 1, {{"A1", 4}, {"A2", 1}});
    open();
    ASSERT_EQ(lineEdit("txtScrapNo"), QString::number(today + 1));
    // No deletes nothing; the tree still takes the focus and shows its note again.
    window->setFieldText(QStringLiteral("txtRemark"), QStringLiteral("草稿"));
    window->field(QStringLiteral("txtRemark"))->setFocus();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确定要删除这张报废单吗？")});
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_MScrapi")).toInt(), 3);
    EXPECT_EQ(lineEdit("txtRemark"), QString());
    EXPECT_EQ(QApplication::focusWidget(), &window->tree());
    click(Command::Delete);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_MScraph")).toInt(), 1);
    EXPECT_EQ(storedLines(), QStringLiteral("A1=1"));
    EXPECT_EQ(window->tree().nodeCount(), 3);
    EXPECT_EQ(window->tree().findText(QString::number(today + 1)), nullptr);
    // The month's last note: the month node stays, with nothing under it.
    QTreeWidgetItem *remaining = window->tree().findText(QString::number(today));
    ASSERT_NE(remaining, nullptr);
    QTreeWidgetItem *month = remaining->parent();
    window->tree().selectNode(remaining);
    Q_EMIT window->tree().itemClicked(remaining, 0);
    ASSERT_EQ(lineEdit("txtScrapNo"), QString::number(today));
    click(Command::Delete);
    EXPECT_EQ(window->tree().nodeCount(), 2);
    EXPECT_EQ(window->tree().node(2), month);
    EXPECT_EQ(month->childCount(), 0);
    EXPECT_EQ(lineEdit("txtScrapNo"), QString());
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

TEST_F(ScrapWindow, MissingRightsTurnButtonsOffAfterEveryTreeClick)
{
    store(earlier(), {{"A1", 4}});
    struct Case {
        const char *what;
        const char *rights; // add, modify, delete, query, print
        const char *usable;
    };
    const Case cases[] = {{"all", "1,1,1,1,1", "AMDP"},
                          {"no add", "0,1,1,1,1", "MDP"},
                          {"view only", "0,0,0,1,0", ""},
                          {"run only", "0,0,0,0,0", ""}};
    for (const Case &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_SRight"));
        qe::test::execute(
            QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                           "F_AddRight, F_ModifyRight, F_DeleteRight, "
                           "F_QueryRight, F_PrintRight) values ('U1', 'Map005', 1, %1)")
                .arg(QLatin1StringView(c.rights)));
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable)) << c.what;
        window->tree().selectNode(window->tree().node(1));
        window->TreeviewClick();
        EXPECT_EQ(usable(),
                  QString::fromLatin1(c.usable).remove(QLatin1Char('M')).remove(QLatin1Char('D')))
            << c.what;
        close();
    }
}

TEST_F(ScrapWindow, OneOpeningWritesOneUsageLogRowOnTheServerClock)
{
    EXPECT_EQ(usageLogOfOneOpening(), QStringLiteral("1:Map005:1"));
}

// A header field's declared check runs as the focus moves on from it within the window, also
// when left unchanged, never as the clerk switches to another window with it half typed.
TEST_F(ScrapWindow, TheBatchIsCheckedAsTheFocusMovesOnWithinTheWindow)
{
    qe::test::execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_ItemNo, F_WoNo, "
                                     "F_OrderOutNo) values (501, 'A1', 7001, 0)"));
    open();
    click(Command::Add);
    auto *batch = qobject_cast<QLineEdit *>(window->field(QStringLiteral("TxtProdNo")));
    batch->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(batch, QStringLiteral("99"));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(lineEdit("TxtProdNo"), QStringLiteral("99"));
    qe::test::leave(*batch);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("订单批号不存在")});
    // The batch not on file is emptied, and the focus stays where the clerk moved it.
    EXPECT_EQ(lineEdit("TxtProdNo"), QString());
    EXPECT_EQ(QApplication::focusWidget(), window->field(QStringLiteral("txtWoNo")));
    // Left again unchanged, with a batch that now exists: its order number is proposed.
    messages.clear();
    batch->setText(QStringLiteral("501"));
    qe::test::leave(*batch);
    window->setFieldText(QStringLiteral("txtWoNo"), {});
    qe::test::leave(*batch);
    EXPECT_EQ(lineEdit("txtWoNo"), QStringLiteral("7001"));
    EXPECT_TRUE(messages.texts().isEmpty());
}

} // namespace

