#include "app/sales/frmBSample.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/SalesWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/TreeClicks.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBSample;
using toolbar::Command;

namespace {

class SampleWindow : public qe::test::SalesWindowTest<frmBSample> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables(
            {"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BSample", "T_SItemNo", "T_BCustom"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Bap003"), QStringLiteral("样品管理"),
                              QStringLiteral("frmBSample"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight")});
        execute(
            QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C1', '东方')"));
    }
    QLineEdit &box(const char *name) const
    {
        return window->field<QLineEdit>(QString::fromLatin1(name));
    }
};

TEST_F(SampleWindow, SaveChecksTheFieldsInTheirOrderThenStoresTheNotice)
{
    open();
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("无样品单记录存在！"));
    click(Command::Add);
    EXPECT_EQ(box("txtNumNo").text(), QString::number(firstOfToday()));
    EXPECT_EQ(box("txtTabler").text(), QStringLiteral("zhang"));
    // Each step: the field typed, and what the save says next.
    const std::pair<const char *, const char *> steps[] = {
        {"txtCustNo=C1", "客户料号不能为空，请填写完整才可以保存"},
        {"txtCItemNo=K-1", "品名不能为空，请填写完整才可以保存"},
        {"txtItemName=样品", "开单日期不能为空！"},
        {"txtCreaDate=2026-13-01", "开单日期必须是日期型"},
        {"txtCreaDate=2026-12-01", "制作数量或送出数量至少一项不能为空"},
        {"txtQty=abc", "制作数量必须是数值型"},
        {"txtQty=5", ""}};
    for (auto [typed, message] : steps) {
        const QStringList parts = QString::fromUtf8(typed).split(QLatin1Char('='));
        box(parts[0].toLatin1().constData()).setText(parts[1]);
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(message)) << typed;
    }
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_NumNo, F_CustNo, F_CitemNO, "
                                        "F_Qty, F_Modoption, F_Tabler) from T_BSample")),
              QStringLiteral("%1|C1|K-1|5|1|zhang").arg(firstOfToday()));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo where F_TableName = "
                                        "'t_bsample'")),
              QString::number(firstOfToday()));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->recordTree()->nodeCount(), 3);
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the sample goes under today's next number, the clerk is told as by
// the look at today's highest, and the window shows the sample stored.
TEST_F(SampleWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    click(Command::Add);
    const qint64 first = firstOfToday();
    ASSERT_EQ(box("txtNumNo").text(), QString::number(first));
    for (auto [name, text] : {std::pair{"txtCustNo", "C1"},
                              {"txtCItemNo", "K-1"},
                              {"txtItemName", "样品"},
                              {"txtCreaDate", "2026-12-01"},
                              {"txtQty", "5"}})
        box(name).setText(QString::fromUtf8(text));
    said();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, "
                                                  "F_CitemNO, F_TableTime) values (%1, 'C1', "
                                                  "'K-0', curdate())")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(said(),
              QStringLiteral("生成的样品编号已存在，系统自动处理样品编号为%1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_NumNo, '|', F_CitemNO order by "
                                        "F_NumNo) from T_BSample")),
              QStringLiteral("%1|K-0,%2|K-1").arg(first).arg(first + 1));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(box("txtNumNo").text(), QString::number(first + 1));
    EXPECT_EQ(box("txtCItemNo").text(), QStringLiteral("K-1"));
}

// The customer's short name stands beside the number: a shown notice's whatever the lookup
// finds, a typed number's only when it names a customer, nothing after Add.
TEST_F(SampleWindow, TheCustomersShortNameFollowsTheNumber)
{
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_TableTime) values (%1, "
                           "'C1', curdate()), (%2, 'C9', curdate())")
                .arg(firstOfToday())
                .arg(firstOfToday() + 1));
    open();
    const auto name = [this] {
        return window->findChild<QLabel *>(QStringLiteral("lblCustName"))->text();
    };
    EXPECT_EQ(name(), QString()) << "the newest notice's customer C9 does not exist";
    window->recordTree()->selectNode(
        window->recordTree()->findText(QString::number(firstOfToday())));
    window->TreeviewClick();
    EXPECT_EQ(name(), QStringLiteral("东方"));
    click(Command::Add);
    EXPECT_EQ(name(), QString());
    const std::pair<const char *, const char *> typed[] = {
        {"C1", "东方"}, {"C", "东方"}, {"", "东方"}};
    for (auto [number, shown] : typed) {
        box("txtCustNo").setText(QString::fromLatin1(number));
        EXPECT_EQ(name(), QString::fromUtf8(shown)) << number;
    }
}

// Each date field has a button for the month view while a sample is entered, none while
// samples are viewed; the view opens under its field, aligned on the field's left edge, the send
// date's on its right edge; a day chosen goes into the field whose button opened the view.
TEST_F(SampleWindow, TheDateButtonsShowOnlyWhileASampleIsEntered)
{
    open();
    const char *const buttons[][2] = {{"cmdDate1", "txtCreaDate"},
                                      {"cmdDate2", "txtReqDate"},
                                      {"cmdDate3", "txtSenDate"},
                                      {"cmdDate4", "txtOkDate"}};
    const auto rightAligned = [](const char *field) { return qstrcmp(field, "txtSenDate") == 0; };
    const auto action = [this](const char *name) {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    };
    for (const auto &[button, field] : buttons) {
        ASSERT_NE(action(button), nullptr) << button;
        EXPECT_FALSE(action(button)->isVisible()) << button;
    }
    click(Command::Add);
    for (const auto &[button, field] : buttons) {
        EXPECT_TRUE(action(button)->isVisible()) << button;
        action(button)->trigger();
        QCalendarWidget *month = nullptr;
        for (QCalendarWidget *view : window->findChildren<QCalendarWidget *>())
            if (view->isVisible())
                month = view;
        ASSERT_NE(month, nullptr) << button;
        const auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(field));
        const QPoint under = box->mapToGlobal(QPoint(0, box->height()));
        // The popup's frame may lie a pixel or two off the point it was moved to.
        const QPoint aligned =
            rightAligned(field) ? under + QPoint(box->width() - month->width(), 0) : under;
        EXPECT_LE((month->pos() - aligned).manhattanLength(), 4) << button;
        EXPECT_GT(std::abs(box->width() - month->width()), 4) << "the two edges differ";
        // The day clicked goes into the box in the workstation's short date form.
        Q_EMIT month->clicked(QDate(2027, 3, 5));
        EXPECT_EQ(window->findChild<QLineEdit *>(QString::fromLatin1(field))->text(),
                  QLocale().toString(QDate(2027, 3, 5), QLocale::ShortFormat))
            << button;
    }
    click(Command::Null);
    for (const auto &[button, field] : buttons)
        EXPECT_FALSE(action(button)->isVisible()) << button;
}

// Print follows the user's print right while viewing; editing turns it off.
TEST_F(SampleWindow, PrintFollowsThePrintRight)
{
    for (const int right : {0, 1}) {
        SCOPED_TRACE(right);
        execute(QStringLiteral("update T_SRight set F_PrintRight = %1").arg(right));
        open();
        EXPECT_EQ(window->bar().button(Command::Print)->isEnabled(), right == 1);
        click(Command::Add);
        EXPECT_FALSE(window->bar().button(Command::Print)->isEnabled());
        click(Command::Null);
        EXPECT_EQ(window->bar().button(Command::Print)->isEnabled(), right == 1);
        close();
    }
}

// The notice stands on the document toolbar: its tabulation, audit and approval buttons stay
// off in every mode, also for a user who holds those rights, while the others follow the modes.
TEST_F(SampleWindow, TheSignOffButtonsStayOffInEveryMode)
{
    execute(QStringLiteral("update T_SRight set F_PrintRight = 1, F_TabulationRight = 1, "
                           "F_AuditRight = 1, F_ApprovedRight = 1"));
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_ItemName, F_Qty) values "
                           "(%1, 'C1', '样品', 5)")
                .arg(firstOfToday()));
    open();
    expectSignOffButtonsOffInEveryMode();
}

// Enter in a field moves on to the next, as Tab does, in the notice's order: the customer and
// the four dates come after the other fields.
TEST_F(SampleWindow, EnterMovesToTheNextField)
{
    open();
    click(Command::Add);
    const std::pair<const char *, const char *> moves[] = {{"txtCustNo", "txtCreaDate"},
                                                           {"txtOrderNo", "txtNumNo"},
                                                           {"txtTimbernumber", "txtDeForm"},
                                                           {"txtAskEMP", "txtTabler"},
                                                           {"txtReqDate", "txtSenDate"}};
    for (auto [from, to] : moves) {
        box(from).setFocus();
        QTest::keyClick(&box(from), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), &window->field(QString::fromLatin1(to))) << from;
    }
    box("txtTimber").setFocus();
    QTest::keyClick(&box("txtTimber"), Qt::Key_Return);
    QWidget *option = QApplication::focusWidget();
    ASSERT_EQ(option->objectName(), QStringLiteral("optmodoption1"));
    // Enter on the mould option goes where Tab goes.
    QTest::keyClick(option, Qt::Key_Tab);
    QWidget *next = QApplication::focusWidget();
    ASSERT_NE(next, option);
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next);
    // The remark of several lines keeps the line break Enter types, and no tab, as it moves on.
    auto &remark = window->field<QPlainTextEdit>(QStringLiteral("txtRemark"));
    remark.setPlainText(QStringLiteral("甲"));
    remark.setFocus();
    remark.moveCursor(QTextCursor::End);
    QTest::keyClick(&remark, Qt::Key_Return);
    EXPECT_EQ(remark.toPlainText(), QStringLiteral("甲\n"));
    EXPECT_NE(QApplication::focusWidget(), &remark);
}

// Leaving the customer box checks its number in every mode: one that names no customer is
// refused with the name and the number emptied; one that does shows its name. The finder's
// button is on only while a notice is entered.
TEST_F(SampleWindow, LeavingTheCustomerBoxChecksItsNumberInEveryMode)
{
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_TableTime) values (%1, "
                           "'C9', curdate())")
                .arg(firstOfToday()));
    open();
    auto *finder = box("txtCustNo").findChild<QAction *>(QStringLiteral("cmdQueryBCust"));
    ASSERT_NE(finder, nullptr);
    EXPECT_FALSE(finder->isEnabled());
    const auto name = [this] { return window->findChild<QLabel *>(QStringLiteral("lblCustName")); };
    name()->setText(QStringLiteral("旧名"));
    qe::test::leave(box("txtCustNo"));
    EXPECT_EQ(said(), QStringLiteral("输入客户代号不正确"));
    EXPECT_EQ(box("txtCustNo").text(), QString());
    EXPECT_EQ(name()->text(), QString());
    click(Command::Add);
    EXPECT_TRUE(finder->isEnabled());
    box("txtCustNo").setText(QStringLiteral("C1"));
    qe::test::leave(box("txtCustNo"));
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(name()->text(), QStringLiteral("东方"));
    click(Command::Null);
    EXPECT_FALSE(finder->isEnabled());
}

// The layer count is read as the workstation reads a number, a thousands separator taken; a
// quantity by its leading number, so a separator ends it.
TEST_F(SampleWindow, ALayerCountTakesAThousandsSeparatorAndAQuantityStopsAtIt)
{
    const struct {
        const char *layers;
        const char *qty;
        const char *said;
        const char *stored; // layers|quantity; empty: nothing stored
    } cases[] = {
        {"1,000", "1,000", "", "1000|1"},
        {"2.5", "3.5", "", "2|4"},
        {"1,0x", "1", "层数必须是数值型", ""},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.layers);
        execute(QStringLiteral("delete from T_BSample"));
        click(Command::Add);
        box("txtCustNo").setText(QStringLiteral("C1"));
        box("txtCItemNo").setText(QStringLiteral("K-1"));
        box("txtItemName").setText(QStringLiteral("样品"));
        box("txtCreaDate").setText(QStringLiteral("2026-12-01"));
        box("txtDeForm").setText(QString::fromLatin1(c.layers));
        box("txtQty").setText(QString::fromLatin1(c.qty));
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Deform, '|', F_Qty) from T_BSample")),
                  QString::fromLatin1(c.stored));
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// A stored date with a time of day shows the time after the date, and the notice saved as shown
// stores it again; a date without one shows the date alone.
TEST_F(SampleWindow, ADateWithATimeOfDayIsShownAndSavedWithIt)
{
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CItemNo, F_ItemName, "
                           "F_Qty, F_CreaDate, F_ReqDate, F_TableTime) values (%1, 'C1', 'K-1', "
                           "'样品', 5, '2026-11-02 08:30:15', '2026-11-09', '2026-11-01')")
                .arg(firstOfToday()));
    open();
    const QLocale workstation;
    const std::pair<const char *, QString> shown[] = {
        {"txtCreaDate", workstation.toString(QDateTime(QDate(2026, 11, 2), QTime(8, 30, 15)),
                                             QLocale::ShortFormat)},
        {"txtReqDate", workstation.toString(QDate(2026, 11, 9), QLocale::ShortFormat)},
        {"txtTableTime", workstation.toString(QDate(2026, 11, 1), QLocale::ShortFormat)},
        {"txtSenDate", QStringLiteral("00:00:00")}};
    for (const auto &[name, text] : shown)
        EXPECT_EQ(box(name).text(), text) << name;
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_CreaDate, F_ReqDate, "
                                        "F_TableTime) from T_BSample")),
              QStringLiteral("2026-11-02 08:30:15|2026-11-09 00:00:00|2026-11-01"));
}

// The empty date shows as midnight's text in every date field, and the notice saved unchanged
// stores the empty date again, the opening date among them although it must not be empty.
TEST_F(SampleWindow, TheEmptyDateShowsAsMidnightAndIsStoredAgain)
{
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CItemNo, F_ItemName, "
                           "F_Qty) values (%1, 'C1', 'K-1', '样品', 5)")
                .arg(firstOfToday()));
    open();
    for (const char *name :
         {"txtCreaDate", "txtReqDate", "txtSenDate", "txtOkDate", "txtTableTime"})
        EXPECT_EQ(box(name).text(), QStringLiteral("00:00:00")) << name;
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_CreaDate, F_ReqDate, F_SenDate, "
                                        "F_OkDate, F_TableTime) from T_BSample")),
              QStringLiteral("1899-12-30 00:00:00|1899-12-30 00:00:00|1899-12-30 00:00:00|"
                             "1899-12-30 00:00:00|1899-12-30"));
}

// Only midnight's own text stands for the empty date: another bare time, or midnight written
// otherwise, is no date, and the save refuses it with the field's message and empties it.
TEST_F(SampleWindow, ABareTimeOtherThanMidnightsTextIsNoDate)
{
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CItemNo, F_ItemName, "
                           "F_Qty, F_CreaDate) values (%1, 'C1', 'K-1', '样品', 5, '2026-11-02')")
                .arg(firstOfToday()));
    open();
    // Each case: the field, the text typed, the save's message.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"txtCreaDate", "08:30:00", "开单日期必须是日期型"},
        {"txtReqDate", "0:00", "需求日期必须是日期型"},
        {"txtSenDate", "24:00:00", "送样日期必须是日期型"},
        {"txtOkDate", "00:00:00 00:00:00", "确认日期必须是日期型"}};
    for (auto [name, typed, message] : cases) {
        click(Command::Update);
        box(name).setText(QString::fromLatin1(typed));
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(message)) << name;
        EXPECT_EQ(box(name).text(), QString()) << name;
        click(Command::Null);
    }
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_CreaDate, F_ReqDate) from "
                                        "T_BSample")),
              QStringLiteral("2026-11-02 00:00:00|1899-12-30 00:00:00"));
}

TEST_F(SampleWindow, ASentSampleStaysAndAnotherIsDeleted)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_SendQty, F_TableTime) "
                           "values (%1, 'C1', 0, curdate()), (%2, 'C1', 3, curdate())")
                .arg(first)
                .arg(first + 1));
    open();
    EXPECT_EQ(box("txtNumNo").text(), QString::number(first + 1));
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("该样品已被送出，不允许删除！！"));
    window->recordTree()->selectNode(window->recordTree()->findText(QString::number(first)));
    window->TreeviewClick();
    click(Command::Delete);
    EXPECT_EQ(
        said(),
        QStringLiteral("注意！你正在执行样品编号为%1的删除操作，是否真的执行该命令？").arg(first));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_NumNo) from T_BSample")),
              QString::number(first + 1));
}

// Delete looks only at the number shown: with the entry date emptied it still asks, with the
// number emptied it finds nothing to delete.
TEST_F(SampleWindow, DeleteFindsASampleByItsNumberAlone)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_TableTime) values "
                           "(%1, 'C1', curdate())")
                .arg(first));
    open();
    const std::pair<const char *, QString> cases[] = {
        {"txtTableTime",
         QStringLiteral("注意！你正在执行样品编号为%1的删除操作，是否真的执行该命令？").arg(first)},
        {"txtNumNo", QStringLiteral("已无记录可删除！！！")}};
    for (const auto &[emptied, message] : cases) {
        SCOPED_TRACE(emptied);
        box(emptied).setText(QString());
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(said(), message);
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BSample")), QStringLiteral("1"));
}

// A delete takes the sample's node out of the tree, or its customer's node with it when that
// was the customer's last sample; the other customers stay open as the clerk left them.
TEST_F(SampleWindow, ADeleteTakesOnlyItsNodesOutOfTheTree)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C2', '南方')"));
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_TableTime) values "
                           "(%1, 'C1', curdate()), (%2, 'C1', curdate()), (%3, 'C2', curdate()), "
                           "(%4, 'C2', curdate())")
                .arg(first)
                .arg(first + 1)
                .arg(first + 2)
                .arg(first + 3));
    open();
    auto &tree = *window->recordTree();
    tree.findText(QStringLiteral("C1号客户样品"))->setExpanded(true);
    struct Case {
        qint64 deleted; // the sample shown, the newest of all
        int nodes;      // the tree's nodes afterwards
        bool customer2; // C2's node still there
        const char16_t *root;
    } const cases[] = {{first + 3, 6, true, u"所有客户样品"},
                       {first + 2, 4, false, u"所有客户样品"},
                       {first + 1, 3, false, u"所有客户样品"},
                       {first, 1, false, u"无样品单记录存在！"}};
    for (const Case &c : cases) {
        ASSERT_EQ(box("txtNumNo").text(), QString::number(c.deleted));
        click(Command::Delete);
        EXPECT_EQ(tree.nodeCount(), c.nodes) << c.deleted;
        EXPECT_EQ(tree.findText(QString::number(c.deleted)), nullptr) << c.deleted;
        EXPECT_EQ(tree.findText(QStringLiteral("C2号客户样品")) != nullptr, c.customer2);
        EXPECT_EQ(tree.node(1)->text(0), QString::fromUtf16(c.root)) << c.deleted;
        if (QTreeWidgetItem *kept = tree.findText(QStringLiteral("C1号客户样品"))) {
            EXPECT_TRUE(kept->isExpanded()) << c.deleted;
        }
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BSample")), QStringLiteral("0"));
}

TEST_F(SampleWindow, APlaceNoLongerListedShowsTheFirstPlaceAndIsSavedBackUnchosen)
{
    qe::test::clearTables({"T_WPlace"});
    execute(QStringLiteral("insert into T_WPlace (F_PlaceID) values ('P1'), ('P2')"));
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CitemNO, F_ItemName, "
                           "F_CreaDate, F_Qty, F_TableTime, F_PlaceID, F_Useful) values "
                           "(%1, 'C1', 'K-1', '样品', '2026-12-01', 5, curdate(), '旧储位', "
                           "'其它')")
                .arg(firstOfToday()));
    open();
    auto &place = window->field<QComboBox>(QStringLiteral("cboPlaceID"));
    EXPECT_EQ(place.currentText(), QStringLiteral("P1"));
    EXPECT_EQ(window->field<QComboBox>(QStringLiteral("cboUseful")).currentText(),
              QStringLiteral("其它"));
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_PlaceID from T_BSample")),
              QStringLiteral("旧储位"));

    click(Command::Update);
    place.setCurrentIndex(1);
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select F_PlaceID from T_BSample")), QStringLiteral("P2"));
}

// A stored type or place whose list has no entries at all stops the showing of the notice
// there: the message, and the lists after it (use, type, place) and the mould option stay as
// they were; the text boxes before them are shown. An empty stored value needs no entry. A
// modify saved after such a showing keeps the stored mould option, which was never shown.
TEST_F(SampleWindow, AStoredValueWithAnEmptyListStopsTheShowingThere)
{
    struct Case {
        const char *types, *places; // the entries of the two lists filled from tables
        const char *type, *place;   // the notice's stored values
        bool told;
        const char *shownType, *shownPlace;
        bool mouldShown;
    } const cases[] = {
        {"", "P1 P2", "成品A", "P2", true, "", "", false},
        {"成品A", "", "成品A", "P2", true, "成品A", "", false},
        {"成品A", "", "成品A", "", false, "成品A", "", true},
        {"成品A", "P1 P2", "成品A", "P2", false, "成品A", "P2", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.types) + "/" + c.places);
        qe::test::clearTables({"T_WPlace", "T_EGoodsType", "T_BSample"});
        for (const QString &type : QString::fromUtf8(c.types).split(u' ', Qt::SkipEmptyParts))
            execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values ('G', "
                                   "'%1')")
                        .arg(type));
        for (const QString &place : QString::fromUtf8(c.places).split(u' ', Qt::SkipEmptyParts))
            execute(QStringLiteral("insert into T_WPlace (F_PlaceID) values ('%1')").arg(place));
        execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CitemNO, F_ItemName, "
                               "F_CreaDate, F_Qty, F_TableTime, F_PlaceID, F_Useful, "
                               "F_SampleType, F_Modoption) values (%1, 'C1', 'K-1', '样品', "
                               "'2026-12-01', 5, curdate(), '%2', '其它', '%3', 1)")
                    .arg(firstOfToday())
                    .arg(QString::fromUtf8(c.place), QString::fromUtf8(c.type)));
        messages.clear();
        open();
        EXPECT_EQ(messages.messages().size(), c.told ? 1 : 0);
        if (c.told && !messages.messages().isEmpty()) {
            EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
            EXPECT_EQ(messages.messages().first().title, QStringLiteral("Quennick软件"));
        }
        EXPECT_EQ(box("txtItemName").text(), QStringLiteral("样品"));
        EXPECT_EQ(box("txtQty").text(), QStringLiteral("5"));
        EXPECT_EQ(window->field<QComboBox>(QStringLiteral("cboUseful")).currentText(),
                  QStringLiteral("其它"));
        EXPECT_EQ(window->field<QComboBox>(QStringLiteral("cboSampleType")).currentText(),
                  QString::fromUtf8(c.shownType));
        EXPECT_EQ(window->field<QComboBox>(QStringLiteral("cboPlaceID")).currentText(),
                  QString::fromUtf8(c.shownPlace));
        EXPECT_EQ(window->findChild<QRadioButton *>(QStringLiteral("optmodoption1"))->isChecked(),
                  c.mouldShown);
        click(Command::Update);
        box("txtItemName").setText(QStringLiteral("新品名"));
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Modoption, F_ItemName) from "
                                            "T_BSample")),
                  QStringLiteral("1|新品名"));
        close();
    }
}

// A new sample starts with no place, use or sample type chosen, whatever the sample shown
// before had.
TEST_F(SampleWindow, ANewSampleStartsWithNoPlaceUseOrTypeChosen)
{
    qe::test::clearTables({"T_WPlace", "T_EGoodsType"});
    execute(QStringLiteral("insert into T_WPlace (F_PlaceID) values ('P1'), ('P2')"));
    execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values ('G1', '成品A')"));
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CitemNO, F_ItemName, "
                           "F_CreaDate, F_Qty, F_TableTime, F_PlaceID, F_Useful, F_SampleType) "
                           "values (%1, 'C1', 'K-1', '样品', '2026-12-01', 5, curdate(), 'P2', "
                           "'其它', '成品A')")
                .arg(firstOfToday()));
    const char *const lists[] = {"cboPlaceID", "cboUseful", "cboSampleType"};
    open();
    for (const char *name : lists)
        ASSERT_FALSE(window->field<QComboBox>(QString::fromLatin1(name)).currentText().isEmpty())
            << name;
    click(Command::Add);
    for (const char *name : lists)
        EXPECT_EQ(window->field<QComboBox>(QString::fromLatin1(name)).currentText(), QString())
            << name;
}

// What the record takes from the fields: a place id as its entry reads, blanks and all, a
// goods type trimmed; a quantity beyond a whole number's range stops the save with the
// overflow message and stores nothing.
TEST_F(SampleWindow, ThePlaceKeepsItsBlanksAndAnOversizedQuantityIsRefused)
{
    qe::test::clearTables({"T_WPlace", "T_EGoodsType"});
    execute(QStringLiteral("insert into T_WPlace (F_PlaceID) values (' P3 ')"));
    execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values ('G1', ' 屏 ')"));
    const struct {
        const char *qty;
        const char *said;
        const char *stored; // place|type|quantity; empty: nothing stored
    } cases[] = {
        {"2147483648", "溢出", ""},
        {"2147483647", "", "[ P3 ]|[屏]|2147483647"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.qty);
        click(Command::Add);
        box("txtCustNo").setText(QStringLiteral("C1"));
        box("txtCItemNo").setText(QStringLiteral("K-1"));
        box("txtItemName").setText(QStringLiteral("样品"));
        box("txtCreaDate").setText(QStringLiteral("2026-12-01"));
        box("txtQty").setText(QString::fromLatin1(c.qty));
        window->field<QComboBox>(QStringLiteral("cboPlaceID")).setCurrentIndex(0);
        window->field<QComboBox>(QStringLiteral("cboSampleType")).setCurrentIndex(0);
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.said));
        EXPECT_EQ(scalarText(QStringLiteral("select concat('[', F_PlaceID, ']|[', F_SampleType, "
                                            "']|', F_Qty) from T_BSample")),
                  QString::fromUtf8(c.stored));
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// A save the database refuses is told by the business layer, and the window goes on to
// viewing all the same: the fields keep what was not stored, locked, and the rebuilt tree
// lacks the sample, its root keeping its own name even with no sample under it.
TEST_F(SampleWindow, ARefusedSaveStillReturnsToViewingWithTheTextNotStored)
{
    const qint64 first = firstOfToday();
    const struct {
        const char *name;
        Command command;
        const char *told; // the business layer's own message, the last one shown
        bool stored;      // a sample is stored before
    } cases[] = {
        {"a modify of a sample another workstation deleted", Command::Update, "更新失败", true},
        {"an add the database refuses", Command::Add, "未添加成功", true},
        {"a first add the database refuses", Command::Add, "未添加成功", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("delete from T_BSample"));
        if (c.stored)
            execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CitemNO, "
                                   "F_ItemName, F_CreaDate, F_Qty, F_TableTime) values "
                                   "(%1, 'C1', 'K-1', '样品', curdate(), 5, curdate())")
                        .arg(first));
        open();
        click(c.command);
        if (c.command == Command::Add) {
            box("txtCustNo").setText(QStringLiteral("C1"));
            box("txtCItemNo").setText(QStringLiteral("K-2"));
            box("txtCreaDate").setText(QStringLiteral("2026-12-01"));
            box("txtQty").setText(QStringLiteral("2"));
            execute(QStringLiteral("create trigger refuse_sample before insert on T_BSample "
                                   "for each row signal sqlstate '45000' set message_text = "
                                   "'refused'"));
        } else {
            execute(QStringLiteral("delete from T_BSample"));
        }
        box("txtItemName").setText(QStringLiteral("新品名"));
        said();
        click(Command::Save);
        execute(QStringLiteral("drop trigger if exists refuse_sample"));
        EXPECT_TRUE(said().endsWith(QString::fromUtf8(c.told)));
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(box("txtItemName").text(), QStringLiteral("新品名"));
        EXPECT_TRUE(box("txtItemName").isReadOnly());
        EXPECT_TRUE(window->recordTree()->isEnabled());
        const int nodes = c.command == Command::Add && c.stored ? 3 : 1;
        EXPECT_EQ(window->recordTree()->nodeCount(), nodes);
        EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("所有客户样品"));
        close();
    }
}

// Cancel leaves the root's text as it is, also over a tree that holds nothing but the root
// since a save rebuilt it; Modify and Delete stay off with no sample stored.
TEST_F(SampleWindow, CancelKeepsTheRootsTextOverAnEmptyTree)
{
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_CitemNO, F_ItemName, "
                           "F_CreaDate, F_Qty, F_TableTime) values "
                           "(%1, 'C1', 'K-1', '样品', curdate(), 5, curdate())")
                .arg(firstOfToday()));
    open();
    click(Command::Update);
    execute(QStringLiteral("delete from T_BSample"));
    click(Command::Save);
    ASSERT_EQ(window->recordTree()->nodeCount(), 1);
    ASSERT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("所有客户样品"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("所有客户样品"));
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

} // namespace

// A click beside the notices shows the chosen notice again, as a click on it does.
TEST_F(SampleWindow, AClickBesideTheNoticesShowsTheChosenNoticeAgain)
{
    execute(QStringLiteral("insert into T_BSample (F_NumNo, F_CustNo, F_TableTime) values (%1, "
                           "'C1', curdate()), (%2, 'C9', curdate())")
                .arg(firstOfToday())
                .arg(firstOfToday() + 1));
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        *window->recordTree(), window->recordTree()->findText(QString::number(firstOfToday())));
    EXPECT_EQ(box("txtNumNo").text(), QString::number(firstOfToday()));
}
