#include "app/common/frmGetCProviderNo.h"
#include "app/engineering/frmQueryEItem.h"
#include "app/quality/AdviceWindows.h"
#include "app/sales/frmQueryBCust.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/SalesWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/Workstations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using qualityapp::frmQCustAdvice;
using qualityapp::frmQProviderAdvice;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

// The partner's name as the register's label shows it.
QString partnerName(const QWidget &window)
{
    return window.findChild<QLabel *>(u"lblCustName"_s)->text();
}

// Seeds what both registers need: user U1 with every right of the window, a customer, a
// supplier and an item.
void seed(const char *code, const char *form)
{
    qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "t_qcustadvice",
                           "t_qprovideradvice", "T_SItemNo", "T_BCustom", "T_CProvider",
                           "T_EItem"});
    qe::test::signInAsZhang();
    qe::test::grantWindow(QString::fromLatin1(code), QStringLiteral("质量记录"),
                          QString::fromLatin1(form),
                          {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                           QStringLiteral("F_DeleteRight"), QStringLiteral("F_PrintRight")});
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '东方')"));
    execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values "
                           "('P1', '华强', 1)"));
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                           "values ('A1', '螺丝', 'M3', '个')"));
}

class Complaints : public qe::test::SalesWindowTest<frmQCustAdvice> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        seed("Qap005", "frmQCustAdvice");
    }
    QLineEdit &box(const char *name) const
    {
        return window->field<QLineEdit>(QString::fromLatin1(name));
    }
    // Today's first complaint, with the day's counter at it; its number.
    static qint64 storeTodaysFirstComplaint()
    {
        const qint64 first = firstOfToday();
        execute(QStringLiteral("insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno, "
                               "F_ItemNo) values (%1, now(), 'C1', 'A1')")
                    .arg(first));
        execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                               "('t_qcustadvice', %1, curdate())")
                    .arg(first));
        return first;
    }
};

TEST_F(Complaints, SaveChecksTheFieldsInTheirOrderThenStoresAndNumbersTheComplaint)
{
    open();
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("无客诉单记录存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
    click(Command::Add);
    EXPECT_EQ(box("txtCompNo").text(), QString::number(firstOfToday()));
    const QString tomorrow = scalarText(QStringLiteral("select curdate() + interval 1 day"));
    // Each step: the field typed, and what the save says next.
    const std::pair<QString, QString> steps[] = {
        {QStringLiteral("txtItemNo=A1"), QStringLiteral("客诉日期不能为空")},
        // The refusal put the cursor in the date box: leaving it with no date says so first.
        {QStringLiteral("txtReplayDate=2026-02-30"),
         QStringLiteral("输入日期类型不正确/客诉日期不能为空")},
        {QStringLiteral("txtReplayDate=") + tomorrow, QStringLiteral("客诉日期必须小于记录日期")},
        {QStringLiteral("txtReplayDate=2020-05-01"),
         QStringLiteral("客户代号不能为空，请填写完整才可以保存")},
        {QStringLiteral("txtCustNo=C1"), QString()}};
    for (const auto &[typed, message] : steps) {
        const QStringList parts = typed.split(QLatin1Char('='));
        box(parts[0].toLatin1().constData()).setText(parts[1]);
        click(Command::Save);
        EXPECT_EQ(said(), message) << typed.toStdString();
    }
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_CompNo, F_Custno, F_ItemNo, "
                                        "date(F_ReplyDate), date(F_CompTime) = curdate()) "
                                        "from t_qcustadvice")),
              QStringLiteral("%1|C1|A1|2020-05-01|1").arg(firstOfToday()));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'t_qcustadvice'")),
              QString::number(firstOfToday()));
    EXPECT_EQ(window->recordTree()->node(2)->text(0), QStringLiteral("C1号客诉单列表"));
    EXPECT_EQ(partnerName(*window), QStringLiteral("东方"));
    EXPECT_EQ(box("txtItemName").text(), QStringLiteral("螺丝"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
}

TEST_F(Complaints, DeletingTheDaysOnlyComplaintTakesItsCustomerAndCounterWithIt)
{
    const qint64 first = storeTodaysFirstComplaint();
    open();
    EXPECT_EQ(box("txtCompNo").text(), QString::number(first));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(
        said(),
        QStringLiteral("注意！你正在执行客诉单号为%1的删除操作，是否真的执行该命令？").arg(first));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_qcustadvice")),
              QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_SItemNo")), QStringLiteral("0"));
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("无客诉单记录存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

// A delete shows the newest complaint left but leaves the tree's selection as the removal of
// the deleted node left it: the newest complaint's customer, closed by the clerk, stays closed.
TEST_F(Complaints, ADeleteShowsTheNewestLeftWithoutSelectingIt)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno, F_ItemNo) "
                           "values (%1, now(), 'C2', 'A1'), (%2, now(), 'C2', 'A1'), "
                           "(%3, now(), 'C1', 'A1')")
                .arg(first)
                .arg(first + 1)
                .arg(first + 2));
    open();
    qe::widgets::NodeTree &tree = *window->recordTree();
    QTreeWidgetItem *newest = tree.findText(QString::number(first + 2));
    ASSERT_TRUE(newest);
    newest->parent()->setExpanded(false);
    tree.selectNode(tree.findText(QString::number(first + 1)));
    window->TreeviewClick();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(scalarText(QStringLiteral("select count(*) from t_qcustadvice")),
              QStringLiteral("2"));
    EXPECT_EQ(box("txtCompNo").text(), QString::number(first + 2));
    EXPECT_NE(tree.currentItem(), newest);
    EXPECT_FALSE(newest->parent()->isExpanded());
}

// Add leaves the focus where it was.
TEST_F(Complaints, AddLeavesTheFocusWhereItWas)
{
    open();
    window->recordTree()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), window->recordTree());
    click(Command::Add);
    EXPECT_NE(QApplication::focusWidget(), &box("txtCustNo"));
}

// Delete looks only at the number shown: with the record time emptied it still asks, with
// the number emptied it finds nothing to delete.
TEST_F(Complaints, DeleteFindsAComplaintByItsNumberAlone)
{
    const qint64 first = storeTodaysFirstComplaint();
    open();
    const std::pair<const char *, QString> cases[] = {
        {"txtCompTime",
         u"注意！你正在执行客诉单号为%1的删除操作，是否真的执行该命令？"_s.arg(first)},
        {"txtCompNo", u"已无记录可删除！！！"_s}};
    for (const auto &[emptied, message] : cases) {
        SCOPED_TRACE(emptied);
        box(emptied).setText(QString());
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(said(), message);
    }
    EXPECT_EQ(scalarText(u"select count(*) from t_qcustadvice"_s), u"1"_s);
}

TEST_F(Complaints, ANumberTakenMeanwhileIsMovedOnAndDeletingTheDaysHighestLowersTheCounter)
{
    const qint64 first = storeTodaysFirstComplaint();
    open();
    click(Command::Add);
    ASSERT_EQ(box("txtCompNo").text(), QString::number(first + 1));
    // Another workstation stores the number on show and books it in the day's counter.
    execute(QStringLiteral("insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno, F_ItemNo) "
                           "values (%1, now(), 'C1', 'A1')")
                .arg(first + 1));
    execute(QStringLiteral("update T_SItemNo set F_No = %1").arg(first + 1));
    box("txtItemNo").setText(QStringLiteral("A1"));
    box("txtReplayDate").setText(QStringLiteral("2020-05-01"));
    box("txtCustNo").setText(QStringLiteral("C1"));
    click(Command::Save);
    EXPECT_EQ(said(),
              QStringLiteral("生成的客诉单号已存在，系统自动处理客诉单号为%1").arg(first + 2));
    EXPECT_EQ(scalarText(QStringLiteral("select date(F_ReplyDate) from t_qcustadvice where "
                                        "F_CompNo = %1")
                             .arg(first + 2)),
              QStringLiteral("2020-05-01"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo")), QString::number(first + 2));
    // The saved complaint is on view; deleting it hands the counter back to the next highest.
    ASSERT_EQ(box("txtCompNo").text(), QString::number(first + 2));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_No) from T_SItemNo")),
              QString::number(first + 1));
    EXPECT_EQ(box("txtCompNo").text(), QString::number(first + 1));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the register stores the case under today's next number and tells
// the clerk as the look at today's highest does, the other workstation's case staying as it
// was. `open` opens the register once today's first case is stored; `table` and `partner` name
// the register's table and partner column.
template <class Open>
void expectANumberStoredWhileTheSaveAddsTakenAgain(const Open &open,
                                                   qe::test::MessageRecorder &messages,
                                                   const QString &table, const QString &partner,
                                                   const QString &partnerNo,
                                                   const QString &renumbered)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into %1 (F_CompNo, F_CompTime, %2, F_ItemNo) values (%3, "
                           "now(), '%4', 'A1')")
                .arg(table, partner)
                .arg(first)
                .arg(partnerNo));
    execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                           "('%1', %2, curdate())")
                .arg(table)
                .arg(first));
    auto &window = open();
    const auto box = [&](const char *name) -> QLineEdit & {
        return window.template field<QLineEdit>(QString::fromLatin1(name));
    };
    qe::test::clickCommand(window.bar(), Command::Add);
    ASSERT_EQ(box("txtCompNo").text(), QString::number(first + 1));
    box("txtItemNo").setText(QStringLiteral("A1"));
    box("txtReplayDate").setText(QStringLiteral("2020-05-01"));
    box("txtCustNo").setText(partnerNo);
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into %1 (F_CompNo, F_CompTime, %2, "
                                                  "F_ItemNo) values (%3, now(), 'Z', 'Z')")
                                       .arg(table, partner)
                                       .arg(first + 1)},
                                  [&] { qe::test::clickCommand(window.bar(), Command::Save); });
    EXPECT_EQ(messages.texts(), QStringList{renumbered + QString::number(first + 2)});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_CompNo, ':', %1 order by "
                                        "F_CompNo) from %2 where F_CompNo > %3")
                             .arg(partner, table)
                             .arg(first)),
              QStringLiteral("%1:Z,%2:%3").arg(first + 1).arg(first + 2).arg(partnerNo));
    EXPECT_EQ(scalarText(QStringLiteral("select date(F_ReplyDate) from %1 where F_CompNo = %2")
                             .arg(table)
                             .arg(first + 2)),
              QStringLiteral("2020-05-01"));
    EXPECT_EQ(scalarText(
                  QStringLiteral("select F_No from T_SItemNo where F_TableName = '%1'").arg(table)),
              QString::number(first + 2));
    EXPECT_EQ(window.windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(box("txtCompNo").text(), QString::number(first + 2));
}

TEST_F(Complaints, ANumberStoredWhileTheSaveAddsIsTakenAgain)
{
    expectANumberStoredWhileTheSaveAddsTakenAgain(
        [this]() -> frmQCustAdvice & { return open(); }, messages, u"t_qcustadvice"_s,
        u"F_Custno"_s, u"C1"_s, u"生成的客诉单号已存在，系统自动处理客诉单号为"_s);
}

// A save the business layer refuses returns to viewing, the fields emptied and the rebuilt
// tree's choice shown again: a complaint not stored leaves the fields empty, one still stored
// shows as stored, not as typed.
TEST_F(Complaints, ARefusedSaveEmptiesTheFieldsAndShowsTheTreesChoice)
{
    const struct {
        const char *name;
        Command command;
        const char *refusal;     // run just before the save
        const char *remarkShown; // the remark on view after the save
        int nodes;               // the rebuilt tree's nodes
    } cases[] = {
        {"an add the database refuses", Command::Add,
         "create trigger refuse_case before insert on t_qcustadvice for each row "
         "signal sqlstate '45000' set message_text = 'refused'",
         "", 3},
        {"a modify of a complaint another workstation deleted", Command::Update,
         "delete from t_qcustadvice", "", 1},
        {"a modify the database refuses", Command::Update,
         "create trigger refuse_case before update on t_qcustadvice for each row "
         "signal sqlstate '45000' set message_text = 'refused'",
         "原备注", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("delete from t_qcustadvice"));
        execute(QStringLiteral("delete from T_SItemNo"));
        const qint64 first = storeTodaysFirstComplaint();
        execute(QStringLiteral(
            "update t_qcustadvice set F_Remark = '原备注', F_ReplyDate = '2020-05-01'"));
        open();
        click(c.command);
        if (c.command == Command::Add) {
            box("txtItemNo").setText(QStringLiteral("A1"));
            box("txtReplayDate").setText(QStringLiteral("2020-05-01"));
            box("txtCustNo").setText(QStringLiteral("C1"));
        }
        box("txtRemark").setText(QStringLiteral("未存的备注"));
        execute(QString::fromUtf8(c.refusal));
        said();
        click(Command::Save);
        execute(QStringLiteral("drop trigger if exists refuse_case"));
        EXPECT_FALSE(said().isEmpty());
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(box("txtRemark").text(), QString::fromUtf8(c.remarkShown));
        EXPECT_EQ(box("txtCompNo").text(), c.nodes == 3 && c.command == Command::Update
                                               ? QString::number(first)
                                               : QString());
        EXPECT_TRUE(window->recordTree()->isEnabled());
        EXPECT_EQ(window->recordTree()->nodeCount(), c.nodes);
        close();
    }
}
// Leaving the partner or the item box of a record on view checks it as while editing: one
// whose partner or item is gone from the master is told so and emptied.
template <class Window>
void expectGonePartnerAndItemTold(Window &window, qe::test::MessageRecorder &messages,
                                  const QString &partnerGone)
{
    ASSERT_EQ(window.windowMode(), WindowMode::Viewing);
    auto &partner = window.template field<QLineEdit>(QStringLiteral("txtCustNo"));
    auto &item = window.template field<QLineEdit>(QStringLiteral("txtItemNo"));
    ASSERT_EQ(partner.text(), QStringLiteral("X9"));
    // The gone partner was looked up: its name's place is empty, not the hint.
    EXPECT_EQ(partnerName(window), QString());
    messages.clear();
    qe::test::leave(partner);
    EXPECT_EQ(messages.texts(), QStringList{partnerGone});
    EXPECT_EQ(partner.text(), QString());
    messages.clear();
    qe::test::leave(item);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("输入产品编号不正确，请重新输入")});
    EXPECT_EQ(item.text(), QString());
}

TEST_F(Complaints, LeavingTheBoxesOfAComplaintOnViewTellsAGonePartnerOrItem)
{
    execute(QStringLiteral("insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno, F_ItemNo) "
                           "values (%1, now(), 'X9', 'Z9')")
                .arg(firstOfToday()));
    open();
    expectGonePartnerAndItemTold(*window, messages, QStringLiteral("输入客户代号不正确"));
}

// The month view opened from the date box shows the whole month and stays open while the
// clerk picks in it, also when the box had the focus; leaving the box for another field
// closes it.
TEST_F(Complaints, TheMonthViewTakesAPickedDateAfterTheDateBoxHadTheFocus)
{
    open();
    click(Command::Add);
    QLineEdit &date = box("txtReplayDate");
    auto &month = *window->findChild<QCalendarWidget *>(u"mtvDate"_s);
    date.setFocus(Qt::TabFocusReason);
    window->findChild<QAction *>(u"cmdAddDate"_s)->trigger();
    ASSERT_TRUE(month.isVisible());
    EXPECT_TRUE(month.width() >= month.sizeHint().width() &&
                month.height() >= month.sizeHint().height())
        << "the whole month shows";
    month.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(month.isVisible()) << "the focus went into the month view";
    Q_EMIT month.clicked(QDate(2026, 3, 4));
    EXPECT_EQ(date.text(), QLocale().toString(QDate(2026, 3, 4), QLocale::ShortFormat));
    EXPECT_FALSE(month.isVisible());
    window->findChild<QAction *>(u"cmdAddDate"_s)->trigger();
    date.setFocus(Qt::TabFocusReason);
    box("txtRemark").setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(month.isVisible()) << "the date box left for another field";
}

// Add shows the record time in the workstation's general date and time form, the short date
// and the time with its seconds; the save stores the server's time Add read, seconds
// included, under a form with a two-digit year too.
TEST_F(Complaints, ANewComplaintShowsItsRecordTimeInTheGeneralFormAndStoresItWhole)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"t_qcustadvice", "T_SItemNo"});
        open();
        click(Command::Add);
        const QString shown = box("txtCompTime").text();
        box("txtItemNo").setText(QStringLiteral("A1"));
        box("txtReplayDate").setText(QStringLiteral("2020-05-01"));
        box("txtCustNo").setText(QStringLiteral("C1"));
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        const QDateTime stored = QDateTime::fromString(
            scalarText(QStringLiteral("select date_format(F_CompTime, '%Y-%m-%dT%H:%i:%s') "
                                      "from t_qcustadvice")),
            Qt::ISODate);
        EXPECT_TRUE(shown.startsWith(workstation.toString(stored.date(), QLocale::ShortFormat)))
            << shown.toStdString();
        EXPECT_TRUE(shown.contains(stored.time().toString(u"mm:ss"_s))) << shown.toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select timestampdiff(second, F_CompTime, now()) "
                                            "between 0 and 60 from t_qcustadvice")),
                  QStringLiteral("1"))
            << stored.toString(Qt::ISODate).toStdString();
        close();
    });
}

// The complaint date shown in the workstation's short date form, or picked in the month view,
// is the day a save stores, under a form with a two-digit year too; the record time stays.
TEST_F(Complaints, TheDateShownInTheShortFormIsTheDayStored)
{
    const qint64 first = storeTodaysFirstComplaint();
    execute(QStringLiteral("update t_qcustadvice set F_ReplyDate = '2007-03-12'"));
    const auto stored = [] {
        return scalarText(QStringLiteral("select concat(date(F_ReplyDate), ' ', F_CompTime) from "
                                         "t_qcustadvice"));
    };
    const QString recorded = stored().section(u' ', 1);
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        execute(QStringLiteral("update t_qcustadvice set F_ReplyDate = '2007-03-12'"));
        open();
        ASSERT_EQ(box("txtCompNo").text(), QString::number(first));
        EXPECT_EQ(box("txtReplayDate").text(),
                  workstation.toString(QDate(2007, 3, 12), QLocale::ShortFormat));
        click(Command::Update);
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(stored(), QStringLiteral("2007-03-12 ") + recorded) << "left as shown";
        click(Command::Update);
        window->findChild<QAction *>(u"cmdAddDate"_s)->trigger();
        Q_EMIT window->findChild<QCalendarWidget *>(u"mtvDate"_s)->clicked(QDate(2006, 11, 5));
        click(Command::Save);
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(stored(), QStringLiteral("2006-11-05 ") + recorded) << "picked";
        close();
    });
}

class SupplierNotices : public qe::test::SalesWindowTest<frmQProviderAdvice> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        seed("Qap007", "frmQProviderAdvice");
    }
};

// The face both registers share: the heading button, the partner name's hint until a case
// is shown, and the tab order of the fields.
template <class Window> void expectTheRegistersFace(Window &window, const QString &hint)
{
    EXPECT_NE(window.template findChild<QPushButton *>(QStringLiteral("cmdMain")), nullptr);
    auto &name = *window.template findChild<QLabel *>(QStringLiteral("lblCustName"));
    EXPECT_EQ(name.text(), hint);
    EXPECT_EQ(name.focusPolicy(), Qt::NoFocus);
    const QStringList order = {u"txtCustNo"_s,   u"txtCompNo"_s,     u"txtCompTime"_s,
                               u"txtItemNo"_s,   u"txtReplayDate"_s, u"txtItemName"_s,
                               u"txtItemdesc"_s, u"txtUnit"_s,       u"txtqcad"_s};
    // The control Tab moves to: the next one in the chain that takes the focus by Tab.
    const auto tabFrom = [](QWidget *from) {
        QWidget *next = from->nextInFocusChain();
        while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || !next->isEnabled()))
            next = next->nextInFocusChain();
        return next;
    };
    for (qsizetype i = 1; i < order.size(); ++i)
        EXPECT_EQ(tabFrom(&window.template field<QWidget>(order[i - 1])),
                  &window.template field<QWidget>(order[i]))
            << qPrintable(order[i - 1]);
}

// While a case is entered, the partner's finder, the item finder and the date button are
// buttons beside their boxes, met by Tab in the register's order (the buttons between their
// boxes and the next field) and by Shift+Tab backwards; a click on each opens its finder or
// the month view. While a case is only viewed they are off and Tab passes them by.
template <class Window>
void expectTheButtonsBesideTheirBoxes(Window &window, const QString &partnerFinder)
{
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(u"frmQueryBCust"_s))
        registry.add(u"frmQueryBCust"_s, [] { return new salesapp::frmQueryBCust; });
    if (!registry.has(u"frmGetCProviderNo"_s))
        registry.add(u"frmGetCProviderNo"_s, [] { return new commonapp::frmGetCProviderNo; });
    if (!registry.has(u"frmQueryEItem"_s))
        registry.add(u"frmQueryEItem"_s, [] { return new engapp::frmQueryEItem; });
    const QStringList order = {u"txtCustNo"_s,     u"cmdQueryBCust"_s, u"txtCompNo"_s,
                               u"txtCompTime"_s,   u"txtItemNo"_s,     u"cmdDragItem"_s,
                               u"txtReplayDate"_s, u"cmdAddDate"_s,    u"txtItemName"_s,
                               u"txtItemdesc"_s,   u"txtUnit"_s,       u"txtqcad"_s};
    // The controls the focus meets pressing the key from the first named on, one per press.
    const auto pressed = [&](const QString &from, Qt::Key key, qsizetype presses) {
        window.template findChild<QWidget *>(from)->setFocus(Qt::TabFocusReason);
        QStringList met = {from};
        for (qsizetype i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            met.append(qe::test::stopName(window, *QApplication::focusWidget(), order));
        }
        return met.join(u' ').toStdString();
    };
    // Back from the unit: Shift+Tab in a box of several lines stays in it.
    QStringList back = order.mid(0, order.size() - 1);
    std::reverse(back.begin(), back.end());
    const struct {
        const char *mode;
        QStringList tabbed;
    } modes[] = {{"viewing", order.filter(u"txt"_s)}, {"adding", order}};
    for (const auto &m : modes) {
        SCOPED_TRACE(m.mode);
        if (m.tabbed == order)
            qe::test::clickCommand(window.bar(), Command::Add);
        for (const QString &name : {u"cmdQueryBCust"_s, u"cmdDragItem"_s, u"cmdAddDate"_s}) {
            auto *button = window.template findChild<QAbstractButton *>(name);
            ASSERT_NE(button, nullptr) << qPrintable(name);
            EXPECT_TRUE(window.isAncestorOf(button) && button->isVisibleTo(&window));
            EXPECT_EQ(button->isEnabled(), m.tabbed == order) << qPrintable(name);
        }
        EXPECT_EQ(pressed(order.first(), Qt::Key_Tab, m.tabbed.size() - 1),
                  m.tabbed.join(u' ').toStdString());
    }
    EXPECT_EQ(pressed(back.first(), Qt::Key_Backtab, back.size() - 1),
              back.join(u' ').toStdString());

    const struct {
        QString button, opened;
    } clicks[] = {{u"cmdQueryBCust"_s, partnerFinder},
                  {u"cmdDragItem"_s, u"frmQueryEItem"_s},
                  {u"cmdAddDate"_s, u"mtvDate"_s}};
    for (const auto &c : clicks) {
        QTest::mouseClick(window.template findChild<QAbstractButton *>(c.button), Qt::LeftButton);
        QWidget *opened = c.opened == u"mtvDate"_s ? window.template findChild<QWidget *>(c.opened)
                                                   : registry.window(c.opened);
        ASSERT_NE(opened, nullptr) << qPrintable(c.button);
        EXPECT_TRUE(opened->isVisible()) << qPrintable(c.button);
        opened->close();
    }
}

TEST_F(Complaints, TheFindersAndTheDateButtonStandBesideTheirBoxesInTheTabOrder)
{
    open();
    expectTheButtonsBesideTheirBoxes(*window, u"frmQueryBCust"_s);
}

TEST_F(SupplierNotices, TheFindersAndTheDateButtonStandBesideTheirBoxesInTheTabOrder)
{
    open();
    expectTheButtonsBesideTheirBoxes(*window, u"frmGetCProviderNo"_s);
}

TEST_F(Complaints, TheRegisterShowsItsHeadingHintAndTabOrder)
{
    open();
    expectTheRegistersFace(*window, QStringLiteral("客户全称"));
    click(Command::Add);
    EXPECT_EQ(partnerName(*window), QString());
}

TEST_F(SupplierNotices, TheRegisterShowsItsHeadingHintAndTabOrder)
{
    open();
    expectTheRegistersFace(*window, QStringLiteral("厂商全称"));
}

// The notices' toolbar reads the rights row of Qap007 itself, whatever code the function
// catalogue gives the window, and with no catalogue at all.
TEST_F(SupplierNotices, TheToolbarTakesTheRightsOfItsOwnCode)
{
    const struct {
        const char *name;
        QString catalogue; // what becomes of the window's catalogue entry
    } cases[] = {
        {"another code named", u"update T_SModule set F_ModuleID = 'Qap099' where F_Forms = "
                               u"'frmQProviderAdvice'"_s},
        {"an empty catalogue", u"delete from T_SModule"_s},
    };
    execute(QStringLiteral("insert into t_qprovideradvice (F_CompNo, F_CompTime, F_ProviderNo) "
                           "values (%1, now(), 'P1')")
                .arg(firstOfToday()));
    execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                           "F_ModifyRight, F_DeleteRight, F_PrintRight) select F_UserID, "
                           "'Qap099', 1, 1, 1, 1, 1 from T_SRight where F_ModuleID = 'Qap007'"));
    execute(QStringLiteral("update T_SRight set F_ModifyRight = 0 where F_ModuleID = 'Qap007'"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(c.catalogue);
        open();
        EXPECT_EQ(usable(), QStringLiteral("ADP"));
        close();
    }
}

// The complaints' right code is the catalogue entry's as it stands: blanks before it are part
// of the code the rights row is read under.
TEST_F(Complaints, TheRightCodeIsTakenAsTheCatalogueHoldsIt)
{
    execute(QStringLiteral("insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno) values "
                           "(%1, now(), 'C1')")
                .arg(firstOfToday()));
    execute(QStringLiteral("update T_SModule set F_ModuleID = ' Qap005' where F_Forms = "
                           "'frmQCustAdvice'"));
    const struct {
        const char *name;
        const char *rightsCode; // the code of the user's only rights row
        const char *usable;
    } cases[] = {{"the row under the code with its blank", " Qap005", "AMDP"},
                 {"the row under the code without it", "Qap005", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("delete from T_SRight"));
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                               "F_AddRight, F_ModifyRight, F_DeleteRight, F_PrintRight) values "
                               "('U1', '%1', 1, 1, 1, 1, 1)")
                    .arg(QString::fromLatin1(c.rightsCode)));
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
        close();
    }
}

// The rights read at opening stand until a save reads them again: a modify right taken away
// meanwhile still shows Modify after a cancel and a delete, and no longer after a save.
TEST_F(SupplierNotices, ARightTakenAwayCountsFromTheNextSaveOn)
{
    for (int i = 0; i < 2; ++i)
        execute(QStringLiteral("insert into t_qprovideradvice (F_CompNo, F_CompTime, "
                               "F_ProviderNo, F_ItemNo, F_ReplyDate) values (%1, now(), 'P1', "
                               "'A1', curdate())")
                    .arg(firstOfToday() + i));
    open();
    ASSERT_EQ(usable(), QStringLiteral("AMDP"));
    execute(QStringLiteral("update T_SRight set F_ModifyRight = 0 where F_ModuleID = 'Qap007'"));
    // Each step: the commands clicked, and the toolbar after them.
    const std::pair<QList<Command>, QString> steps[] = {
        {{Command::Update, Command::Null}, QStringLiteral("AMDP")},
        {{Command::Delete}, QStringLiteral("AMDP")},
        {{Command::Update, Command::Save}, QStringLiteral("ADP")},
        {{Command::Add, Command::Null}, QStringLiteral("ADP")}};
    for (const auto &[clicks, toolbar] : steps) {
        for (const Command c : clicks) {
            if (c == Command::Delete)
                messages.answerNext(qe::ui::Answer::Yes);
            click(c);
        }
        EXPECT_EQ(usable(), toolbar) << int(clicks.last());
    }
}

// A notice another workstation deleted meanwhile is handed to the delete all the same, and
// the tree shows what is left.
TEST_F(SupplierNotices, DeletingANoticeGoneMeanwhileShowsWhatIsLeft)
{
    execute(QStringLiteral("insert into t_qprovideradvice (F_CompNo, F_CompTime, F_ProviderNo) "
                           "values (%1, now(), 'P1')")
                .arg(firstOfToday()));
    open();
    ASSERT_EQ(window->field<QLineEdit>(QStringLiteral("txtCompNo")).text(),
              QString::number(firstOfToday()));
    execute(QStringLiteral("delete from t_qprovideradvice"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("无问题联络单记录存在"));
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtCompNo")).text(), QString());
}

TEST_F(SupplierNotices, LeavingTheBoxesOfANoticeOnViewTellsAGonePartnerOrItem)
{
    execute(QStringLiteral("insert into t_qprovideradvice (F_CompNo, F_CompTime, F_ProviderNo, "
                           "F_ItemNo) values (%1, now(), 'X9', 'Z9')")
                .arg(firstOfToday()));
    open();
    expectGonePartnerAndItemTold(*window, messages, QStringLiteral("输入厂商代号不正确"));
}

TEST_F(SupplierNotices, ANoticeIsNumberedByItsOwnCounterApartFromTheComplaints)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into t_qcustadvice (F_CompNo, F_CompTime, F_Custno) values "
                           "(%1, now(), 'C1')")
                .arg(first));
    execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                           "('t_qcustadvice', %1, curdate())")
                .arg(first));
    open();
    click(Command::Add);
    auto &number = window->field<QLineEdit>(QStringLiteral("txtCompNo"));
    EXPECT_EQ(number.text(), QString::number(first));
    window->field<QLineEdit>(QStringLiteral("txtItemNo")).setText(QStringLiteral("A1"));
    window->field<QLineEdit>(QStringLiteral("txtReplayDate")).setText(QStringLiteral("2020-05-01"));
    window->field<QLineEdit>(QStringLiteral("txtCustNo")).setText(QStringLiteral("P1"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_CompNo, '|', F_ProviderNo) from "
                                        "t_qprovideradvice")),
              QStringLiteral("%1|P1").arg(first));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TableName, '=', F_No order by "
                                        "F_TableName) from T_SItemNo")),
              QStringLiteral("t_qcustadvice=%1,t_qprovideradvice=%1").arg(first));
    EXPECT_EQ(partnerName(*window), QStringLiteral("华强"));
}

TEST_F(SupplierNotices, ANumberStoredWhileTheSaveAddsIsTakenAgain)
{
    expectANumberStoredWhileTheSaveAddsTakenAgain(
        [this]() -> frmQProviderAdvice & { return open(); }, messages, u"t_qprovideradvice"_s,
        u"F_ProviderNo"_s, u"P1"_s, u"生成的问题联络单号已存在，系统自动处理问题联络单号为"_s);
}

} // namespace
