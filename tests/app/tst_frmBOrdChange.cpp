#include "app/sales/frmBOrdChange.h"
#include "app/shell/Session.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/SalesWindowTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/Workstations.h"
#include "tests/support/TreeClicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBOrdChange;
using toolbar::Command;

namespace {

class ChangeNoticeWindow : public qe::test::SalesWindowTest<frmBOrdChange> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables({"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BOrdChange",
                               "T_SItemNo", "T_POrderChk", "T_POrder", "T_BOrderh", "T_BOrderi"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Bap007"), QStringLiteral("订单变更"),
                              QStringLiteral("frmBOrdChange"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_ApprovedRight")});
        // Batch 2026120001 of order line 1 of order 20261201001: 10 ordered, 4 shipped.
        for (const char *sql :
             {"insert into T_BOrderh (F_OrderNo, F_CustNo) values (20261201001, 'C1')",
              "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, F_OutQty, "
              "F_BkQty, F_ProdNo, F_DeliverDate) values (20261201001, '1', 'P1', 10, 5, 4, 1, "
              "2026120001, '2026-12-20')",
              "insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo, F_CustNo, F_CorderNo, "
              "F_OrderCount, F_DeliverDate) values (2026120001, 20261201001, 'P1', 'C1', "
              "'PO-1', 10, '2026-12-20')",
              "insert into T_POrder (F_ProdNo, F_OrderNo, F_ItemNo, F_OrdQty, F_OutQty) values "
              "(2026120001, 20261201001, 'P1', 10, 4)"})
            execute(QString::fromUtf8(sql));
    }
    QLineEdit &box(const char *name) const
    {
        return window->field<QLineEdit>(QString::fromLatin1(name));
    }
    // A new notice for batch 2026120001 asking for 4 instead of 10, saved.
    void storeQuantityNotice()
    {
        click(Command::Add);
        box("txtProdNo").setText(QStringLiteral("2026120001"));
        kind("chkQtyUp").click();
        box("txtNewQty").setText(QStringLiteral("4"));
        click(Command::Save);
    }
    QLabel &caption(const char *name) const
    {
        return window->field<QLabel>(QString::fromLatin1(name));
    }
    QCheckBox &kind(const char *name) const
    {
        return window->field<QCheckBox>(QString::fromLatin1(name));
    }
};

TEST_F(ChangeNoticeWindow, ANoticeIsCheckedStoredAndAppliedToItsBatchOnce)
{
    open();
    click(Command::Add);
    EXPECT_EQ(caption("lblUpNo").text(), QString::number(firstOfToday()));
    box("txtProdNo").setText(QStringLiteral("2026120001"));
    EXPECT_EQ(caption("lblItemNo").text(), QStringLiteral("P1"));
    EXPECT_EQ(caption("lblOldQty").text(), QStringLiteral("10."));
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("对此订单没有作任何的变更，不可以保存！"));

    kind("chkQtyUp").click();
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("新订单数量不能为空，请输入！"));
    const std::pair<const char *, const char *> refusedQuantities[] = {
        {"10", "变更的数量和原数量相等，不需要变更"},
        {"3", "已经出货数量 大于 新数量， 不合理，请重新输入"},
        {"x", "只能输入数字，请重新输入！"}};
    for (auto [typed, message] : refusedQuantities) {
        box("txtNewQty").setText(QString::fromLatin1(typed));
        qe::test::leave(box("txtNewQty"));
        EXPECT_EQ(said(), QString::fromUtf8(message)) << typed;
        EXPECT_EQ(box("txtNewQty").text(), QString()) << typed;
    }
    box("txtNewQty").setText(QStringLiteral("3.5"));
    box("txtNewQty").setText(QStringLiteral("4"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_UpNo, F_ProdNo, F_QtyUp, "
                                        "F_NewQty, F_OldQty, F_Flags, F_Tabler) from "
                                        "T_BOrdChange")),
              QStringLiteral("%1|2026120001|1|4|10|0|zhang").arg(firstOfToday()));

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBOrdChange")),
                      Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("您确实需要生效订单批号为 2026120001 变更吗?/更新成功"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_OrdQty, F_Status, F_Flags) "
                                        "from T_BOrderi")),
              QStringLiteral("4|0|1"))
        << "4 ordered and 1 spare above the 4 shipped: the line stays open";
    EXPECT_EQ(scalarText(QStringLiteral("select F_OrderCount from T_POrderChk")),
              QStringLiteral("4"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Total from T_BOrderh")), QStringLiteral("20"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Flags from T_BOrdChange")), QStringLiteral("1"));
    click(Command::Update);
    EXPECT_EQ(said(), QStringLiteral("此订单批号已作了订单变更，不可以再修改！"));
    click(Command::Delete);
    EXPECT_EQ(said(), QStringLiteral("此订单批号已作了订单变更，不可以再删除！"));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the notice goes under today's next number, the clerk is told as by
// the look at today's highest, and the window shows the notice stored.
TEST_F(ChangeNoticeWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    click(Command::Add);
    const qint64 first = firstOfToday();
    ASSERT_EQ(caption("lblUpNo").text(), QString::number(first));
    box("txtProdNo").setText(QStringLiteral("2026120001"));
    kind("chkQtyUp").click();
    box("txtNewQty").setText(QStringLiteral("6"));
    messages.clear();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_BOrdChange (F_UpNo, F_ProdNo, "
                                                  "F_Tabler) values (%1, 2026120001, 'U2')")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(said(),
              QStringLiteral("系统生成的变更单号已经存在，系统重新生成为%1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_UpNo, ':', F_Tabler, ':', "
                                        "F_NewQty order by F_UpNo) from T_BOrdChange")),
              QStringLiteral("%1:U2:0,%2:zhang:6").arg(first).arg(first + 1));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(caption("lblUpNo").text(), QString::number(first + 1));
}

// The notice's number and day and the batch's stored values are labels beside their captions:
// they take neither the focus nor typing. Emptying the boxes for a new notice empties the
// batch, whose look-up takes the batch's values with them, the old spare quantity too, and the
// new notice shows its own number and day.
TEST_F(ChangeNoticeWindow, TheStoredValuesAreLabelsThatANewNoticeEmptiesWithItsKinds)
{
    open();
    storeQuantityNotice();
    ASSERT_EQ(said(), QString());
    const struct {
        const char *name;
        QString shown;   // as the stored notice shows it
        QString emptied; // after Add, before a batch is typed
    } values[] = {{"lblUpNo", QString::number(firstOfToday()), QString::number(firstOfToday() + 1)},
                  {"lblItemNo", QStringLiteral("P1"), QString()},
                  {"lblCustNo", QStringLiteral("C1"), QString()},
                  {"lblOldCorderNo", QStringLiteral("PO-1"), QString()},
                  {"lblOldQty", QStringLiteral("10"), QString()},
                  {"lblBackQty", QStringLiteral("1"), QString()},
                  {"lblOldDate", QStringLiteral("2026-12-20"), QString()}};
    for (const auto &v : values) {
        auto *label = window->findChild<QLabel *>(QString::fromLatin1(v.name));
        ASSERT_NE(label, nullptr) << v.name;
        EXPECT_EQ(window->findChild<QLineEdit *>(QString::fromLatin1(v.name)), nullptr) << v.name;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << v.name;
        EXPECT_EQ(label->text(), v.shown) << v.name;
    }
    ASSERT_NE(window->findChild<QLabel *>(QStringLiteral("lblUpDate")), nullptr);
    const QString day = caption("lblUpDate").text();

    click(Command::Add);
    for (const auto &v : values)
        EXPECT_EQ(caption(v.name).text(), v.emptied) << v.name;
    EXPECT_EQ(caption("lblUpDate").text(), day);
    box("txtProdNo").setText(QStringLiteral("2026120001"));
    EXPECT_EQ(caption("lblBackQty").text(), QStringLiteral("1."));
}

// The batch's item, customer and customer order number are stored as the order review holds
// them, blanks around them included.
TEST_F(ChangeNoticeWindow, TheBatchCodesAreStoredAsTheReviewHoldsThem)
{
    const struct {
        const char *item, *customer, *customerOrder;
    } cases[] = {{"P1", "C1", "PO-1"}, {" P1 ", " C1", "PO-1  "}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        execute(QStringLiteral("delete from T_BOrdChange"));
        execute(QStringLiteral("update T_POrderChk set F_ItemNo = '%1', F_CustNo = '%2', "
                               "F_CorderNo = '%3'")
                    .arg(QString::fromLatin1(c.item), QString::fromLatin1(c.customer),
                         QString::fromLatin1(c.customerOrder)));
        storeQuantityNotice();
        EXPECT_EQ(said(), QString());
        EXPECT_EQ(scalarText(QStringLiteral("select concat('[', F_ItemNo, '|', F_CustNo, '|', "
                                            "F_OldcorderNo, ']') from T_BOrdChange")),
                  QStringLiteral("[%1|%2|%3]")
                      .arg(QString::fromLatin1(c.item), QString::fromLatin1(c.customer),
                           QString::fromLatin1(c.customerOrder)));
    }
}

TEST_F(ChangeNoticeWindow, ABatchWithoutReviewRowIsRefused)
{
    open();
    click(Command::Add);
    box("txtProdNo").setText(QStringLiteral("999"));
    qe::test::leave(box("txtProdNo"));
    EXPECT_EQ(said(), QStringLiteral("订单批号不存在，请检查"));
    EXPECT_EQ(box("txtProdNo").text(), QString());
}

TEST_F(ChangeNoticeWindow, EachChangeKindOpensItsEntryInTheModesItActsIn)
{
    open();
    click(Command::Add);
    box("txtProdNo").setText(QStringLiteral("2026120001"));
    kind("chkQtyUp").click();
    kind("ChkBackQty").click();
    box("txtNewQty").setText(QStringLiteral("4"));
    box("txtBackQty").setText(QStringLiteral("2"));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(caption("lblOldQty").text(), QStringLiteral("10"));

    // While browsing only the date and the other change open their box.
    const struct {
        const char *kind;
        const char *entry;
        bool open;
    } viewing[] = {{"chkDateUp", "txtNewDate", true},
                   {"chkQtyUp", "txtNewQty", false},
                   {"chkQtyUp", "txtNewQty", false},
                   {"chkDateUp", "txtNewDate", false}};
    for (const auto &c : viewing) {
        SCOPED_TRACE(c.kind);
        kind(c.kind).click();
        EXPECT_EQ(!box(c.entry).isReadOnly(), c.open);
    }
    // Modify opens the ticked quantity at once, the spare quantity only by its box's click.
    click(Command::Update);
    ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
    ASSERT_TRUE(kind("ChkBackQty").isChecked());
    EXPECT_FALSE(box("txtNewQty").isReadOnly());
    EXPECT_TRUE(box("txtBackQty").isReadOnly());
    kind("ChkBackQty").click();
    kind("ChkBackQty").click();
    EXPECT_FALSE(box("txtBackQty").isReadOnly());
}

TEST_F(ChangeNoticeWindow, CancelAndDeleteLeaveNoChangeKindTicked)
{
    // With the query and print rights too, an empty tree after either offers only Add.
    execute(QStringLiteral("update T_SRight set F_QueryRight = 1, F_PrintRight = 1"));
    open();
    for (bool stored : {false, true}) {
        SCOPED_TRACE(stored);
        click(Command::Add);
        box("txtProdNo").setText(QStringLiteral("2026120001"));
        kind("chkQtyUp").click();
        kind("chkDateUp").click();
        box("txtNewQty").setText(QStringLiteral("4"));
        box("txtNewDate").setText(QStringLiteral("2026-12-28"));
        if (stored) {
            click(Command::Save);
            ASSERT_EQ(said(), QString());
            click(Command::Delete);
            // The question stands under the program's own title, without an icon.
            ASSERT_FALSE(messages.messages().isEmpty());
            EXPECT_EQ(messages.messages().first().title, QStringLiteral("QuennickERP"));
            EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::None);
            ASSERT_EQ(said(), QStringLiteral("警告！您确实需要删除变更单号为 %1的记录吗？")
                                  .arg(firstOfToday()));
            ASSERT_EQ(scalarText(QStringLiteral("select count(*) from T_BOrdChange")),
                      QStringLiteral("0"));
        } else {
            click(Command::Null);
        }
        EXPECT_FALSE(kind("chkQtyUp").isChecked());
        EXPECT_FALSE(kind("chkDateUp").isChecked());
        EXPECT_EQ(caption("lblItemNo").text() + caption("lblOldQty").text(), QString());
        EXPECT_EQ(usable(), QStringLiteral("A"));
    }
}

// The save reads a new delivery date as the notice stores it: a text that is no date there is
// refused with the save's message and emptied, and nothing is written.
TEST_F(ChangeNoticeWindow, ASavedNewDateThatIsNoDateIsRefusedAndEmptied)
{
    open();
    const struct {
        const char *typed;
        const char *message;
        const char *stored;
    } cases[] = {{"20261230", "您输入的日期格式不正确，请重新输入！", "0"},
                 {"2026-13-01", "您输入的日期格式不正确，请重新输入！", "0"},
                 {"2026/12/30", "", "2026-12-30"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        click(Command::Add);
        box("txtProdNo").setText(QStringLiteral("2026120001"));
        kind("chkDateUp").click();
        box("txtNewDate").setText(QString::fromLatin1(c.typed));
        click(Command::Save);
        EXPECT_EQ(said(), QString::fromUtf8(c.message));
        if (*c.message) {
            EXPECT_EQ(box("txtNewDate").text(), QString());
            EXPECT_EQ(window->windowMode(), WindowMode::Adding);
            click(Command::Null);
            said();
        }
        EXPECT_EQ(scalarText(QStringLiteral("select ifnull(max(date(F_NewDate)), 0) from "
                                            "T_BOrdChange")),
                  QString::fromLatin1(c.stored));
    }
}

// A new date typed as the workstation writes its short dates is the day it names: leaving the
// box compares it with the old delivery date, and the save stores it.
TEST_F(ChangeNoticeWindow, ANewDateInTheWorkstationsShortFormIsTheDayItNames)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        qe::test::clearTables({"T_BOrdChange"});
        open();
        const struct {
            QDate day;
            const char *left;   // said as the box is left
            const char *stored; // the new date the save stores; nullptr: not saved
        } cases[] = {{QDate(2026, 12, 20), "新旧交期不能一样，请重新输入", nullptr},
                     {QDate(2026, 12, 30), "", "2026-12-30"}};
        for (const auto &c : cases) {
            const QString typed = workstation.toString(c.day, QLocale::ShortFormat);
            SCOPED_TRACE(typed.toStdString());
            click(Command::Add);
            box("txtProdNo").setText(QStringLiteral("2026120001"));
            qe::test::leave(box("txtProdNo"));
            kind("chkDateUp").click();
            said();
            box("txtNewDate").setText(typed);
            qe::test::leave(box("txtNewDate"));
            EXPECT_EQ(said(), QString::fromUtf8(c.left));
            if (!c.stored) {
                EXPECT_EQ(box("txtNewDate").text(), QString());
                click(Command::Null);
                said();
                continue;
            }
            EXPECT_EQ(box("txtNewDate").text(), typed);
            click(Command::Save);
            EXPECT_EQ(said(), QString());
            EXPECT_EQ(scalarText(QStringLiteral("select date(F_NewDate) from T_BOrdChange")),
                      QString::fromLatin1(c.stored));
        }
        close();
    });
}

// A new date left while no old date is shown cannot be compared: the conversion says so and
// the typed date stays.
TEST_F(ChangeNoticeWindow, ANewDateWithoutAnOldOneToCompareSaysSoAndStays)
{
    open();
    click(Command::Add);
    kind("chkDateUp").click();
    QLineEdit &date = box("txtNewDate");
    date.setFocus();
    date.setText(QStringLiteral("2026-12-28"));
    box("txtProdNo").setFocus();
    EXPECT_EQ(said(), QStringLiteral("类型不匹配"));
    EXPECT_EQ(date.text(), QStringLiteral("2026-12-28"));
}

// A cancel locks the batch, the remarks, the new date and the other change, while the new
// quantities keep the state the entry left them in: their boxes act only while entering.
TEST_F(ChangeNoticeWindow, ACancelLeavesTheNewQuantitiesAsTheEntryLeftThem)
{
    open();
    click(Command::Add);
    box("txtProdNo").setText(QStringLiteral("2026120001"));
    kind("chkOther").click();
    window->field<QPlainTextEdit>(QStringLiteral("txtOther")).setPlainText(QStringLiteral("包装"));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    const struct {
        bool quantity;
        bool spare;
    } cases[] = {{true, false}, {false, true}, {false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.quantity) + std::to_string(c.spare));
        click(Command::Add);
        box("txtProdNo").setText(QStringLiteral("2026120001"));
        kind("chkDateUp").click();
        if (c.quantity)
            kind("chkQtyUp").click();
        if (c.spare)
            kind("ChkBackQty").click();
        click(Command::Null);
        ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(!box("txtNewQty").isReadOnly(), c.quantity);
        EXPECT_EQ(!box("txtBackQty").isReadOnly(), c.spare);
        EXPECT_TRUE(box("txtNewDate").isReadOnly());
        EXPECT_TRUE(box("txtProdNo").isReadOnly());
    }
    // A save locks every box again.
    storeQuantityNotice();
    ASSERT_EQ(said(), QString());
    EXPECT_TRUE(box("txtNewQty").isReadOnly());
}

// Taking a notice into effect follows the approve right as it stands after the last save or
// cancel, not as it stood when the window opened.
TEST_F(ChangeNoticeWindow, TheApproveRightIsReadAgainAtEachToolbarChange)
{
    open();
    click(Command::Add);
    box("txtProdNo").setText(QStringLiteral("2026120001"));
    kind("chkDateUp").click();
    box("txtNewDate").setText(QStringLiteral("2026-12-28"));
    execute(QStringLiteral("update T_SRight set F_ApprovedRight = 0"));
    click(Command::Save);
    ASSERT_EQ(said(), QString());
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBOrdChange")),
                      Qt::LeftButton);
    EXPECT_EQ(said(), QStringLiteral("您没有权限生效变更！"));
}

// A new notice that got no number looks its batch up among the requirements: a batch without
// one empties the old values, any other leaves them.
TEST_F(ChangeNoticeWindow, ANoticeWithoutNumberKeepsTheOldValuesOfABatchWithRequirement)
{
    execute(QStringLiteral("insert into T_POrder (F_ProdNo, F_OrderNo, F_ItemNo, F_OrdQty) "
                           "values (2026120002, 20261201001, 'P1', 3)"));
    open();
    click(Command::Add);
    box("txtProdNo").setText(QStringLiteral("2026120001"));
    ASSERT_EQ(caption("lblItemNo").text(), QStringLiteral("P1"));
    caption("lblUpNo").clear();
    const std::pair<const char *, const char *> cases[] = {{"2026120002", "P1"}, {"999", ""}};
    for (auto [batch, item] : cases) {
        box("txtProdNo").setText(QString::fromLatin1(batch));
        EXPECT_EQ(caption("lblItemNo").text(), QString::fromLatin1(item)) << batch;
    }
}

// A notice another workstation applied while it was shown here is neither rewritten by a
// modify (which would make it appliable again) nor deleted: the stored notice stays applied,
// and the clerk is told so in the words of a modify or delete of an applied notice.
TEST_F(ChangeNoticeWindow, ANoticeAppliedElsewhereMeanwhileIsNeitherRewrittenNorDeleted)
{
    const struct {
        const char *what;
        std::function<void()> act;
        QString said;
        WindowMode mode;
    } cases[] = {
        {"modify",
         [&] {
             click(Command::Update);
             box("txtNewQty").setText(QStringLiteral("5"));
             execute(QStringLiteral("update T_BOrdChange set F_Flags = 1"));
             click(Command::Save);
         },
         QStringLiteral("此订单批号已作了订单变更，不可以再修改！"), WindowMode::Modifying},
        {"delete",
         [&] {
             execute(QStringLiteral("update T_BOrdChange set F_Flags = 1"));
             click(Command::Delete);
         },
         QStringLiteral("警告！您确实需要删除变更单号为 %1的记录吗？/此订单批号已作了订单变更，不可以再删除！")
             .arg(firstOfToday()),
         WindowMode::Viewing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (window)
            close();
        execute(QStringLiteral("delete from T_BOrdChange"));
        execute(QStringLiteral("delete from T_SItemNo"));
        open();
        storeQuantityNotice();
        ASSERT_EQ(said(), QString());
        c.act();
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(window->windowMode(), c.mode);
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', count(*), max(F_Flags), "
                                            "max(F_NewQty)) from T_BOrdChange")),
                  QStringLiteral("1|1|4"));
    }
}

// The apply books what the notice holds as stored when it is applied: a new quantity another
// workstation stored meanwhile is the one booked; a notice it moved to another batch meanwhile
// books nothing (the clerk confirmed the batch shown) and shows as stored; one it applied
// meanwhile is refused as applied ("更新失败") and books nothing again; a notice it deleted
// meanwhile books nothing and gives way to the newest notice left.
TEST_F(ChangeNoticeWindow, TheApplyBooksTheNoticeAsStoredNow)
{
    const struct {
        const char *what;
        const char *elsewhere;
        QString line;   // the order line's quantity, status and flag afterwards
        QString review; // the review row's quantity afterwards
        QString notices;
        QString said;
        QString batch; // the batch the window shows afterwards
    } cases[] = {
        {"changed", "update T_BOrdChange set F_NewQty = 6", QStringLiteral("6|0|1"),
         QStringLiteral("6"), QStringLiteral("1|1"),
         QStringLiteral("您确实需要生效订单批号为 2026120001 变更吗?/更新成功"),
         QStringLiteral("2026120001")},
        {"moved to another batch",
         "insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo, F_OrderCount) values "
         "(2026120002, 20261201001, 'P1', 3);update T_BOrdChange set F_ProdNo = 2026120002",
         QStringLiteral("10|0|0"), QStringLiteral("10"), QStringLiteral("1|0"),
         QStringLiteral("您确实需要生效订单批号为 2026120001 变更吗?"),
         QStringLiteral("2026120002")},
        // Applied elsewhere, and the batch changed again since by a later notice: applying the
        // older notice a second time would set the line back to its quantity.
        {"applied elsewhere",
         "update T_BOrdChange set F_Flags = 1, F_Approve = 'other';update T_BOrderi set "
         "F_OrdQty = 8, F_Flags = 1;update T_POrderChk set F_OrderCount = 8",
         QStringLiteral("8|0|1"), QStringLiteral("8"), QStringLiteral("1|1"),
         QStringLiteral("您确实需要生效订单批号为 2026120001 变更吗?/更新失败"),
         QStringLiteral("2026120001")},
        {"deleted", "delete from T_BOrdChange", QStringLiteral("10|0|0"), QStringLiteral("10"),
         QStringLiteral("0"), QStringLiteral("您确实需要生效订单批号为 2026120001 变更吗?"),
         QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (window)
            close();
        execute(QStringLiteral("delete from T_BOrdChange"));
        execute(QStringLiteral("delete from T_SItemNo"));
        execute(QStringLiteral("update T_BOrderi set F_OrdQty = 10, F_Status = 0, F_Flags = 0"));
        execute(QStringLiteral("update T_POrderChk set F_OrderCount = 10"));
        open();
        storeQuantityNotice();
        ASSERT_EQ(said(), QString());
        for (const QString &sql : QString::fromLatin1(c.elsewhere).split(u';'))
            execute(sql);
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBOrdChange")),
                          Qt::LeftButton);
        EXPECT_EQ(said(), c.said);
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_OrdQty, F_Status, F_Flags) "
                                            "from T_BOrderi")),
                  c.line);
        EXPECT_EQ(scalarText(QStringLiteral("select F_OrderCount from T_POrderChk where "
                                            "F_ProdNo = 2026120001")),
                  c.review);
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', count(*), max(F_Flags)) from "
                                            "T_BOrdChange")),
                  c.notices);
        EXPECT_EQ(box("txtProdNo").text(), c.batch);
    }
    // The notice gone, the tree shows none: the window is left with its root.
    EXPECT_EQ(window->field<QLabel>(QStringLiteral("lblUpNo")).text(), QString());
}

// A delete of a notice applied elsewhere since it was shown ends as the delete of a notice shown
// applied: the tree has the focus, and the notice shows as stored, its apply button off.
TEST_F(ChangeNoticeWindow, ADeleteOfANoticeAppliedElsewhereGivesTheTreeTheFocus)
{
    open();
    storeQuantityNotice();
    ASSERT_EQ(said(), QString());
    box("txtNewQty").setFocus();
    execute(QStringLiteral("update T_BOrdChange set F_Flags = 1"));
    click(Command::Delete);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("tvwBOrdChange"));
    EXPECT_FALSE(window->findChild<QPushButton *>(QStringLiteral("cmdBOrdChange"))->isEnabled());
}

// A shown notice ticks the cancel box for a cancel mark of 1, unticks it for 0, and leaves it
// as it stood for any other mark.
TEST_F(ChangeNoticeWindow, TheCancelBoxFollowsOnlyTheMarksZeroAndOne)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BOrdChange (F_UpNo, F_UpDate, F_ProdNo, F_Cancel) values "
                           "(%1, curdate(), 2026120001, 1), (%2, curdate(), 2026120001, 0), "
                           "(%3, curdate(), 2026120001, 7)")
                .arg(first)
                .arg(first + 1)
                .arg(first + 2));
    open();
    const struct {
        qint64 notice;
        bool ticked;
    } cases[] = {{first, true}, {first + 2, true}, {first + 1, false}, {first + 2, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.notice);
        QTreeWidgetItem *node = window->tree().findText(QString::number(c.notice));
        ASSERT_NE(node, nullptr);
        window->tree().selectNode(node);
        window->TreeviewClick();
        EXPECT_EQ(kind("chkCancel").isChecked(), c.ticked);
    }
}

// An apply whose order amounts cannot be worked out again (a line total past what the column
// holds) keeps nothing of the apply, and so does not say it succeeded: the box says what
// stopped it, and the notice can still be applied.
TEST_F(ChangeNoticeWindow, AnApplyUndoneByTheOrdersAmountsSaysNoSuccess)
{
    execute(QStringLiteral("update T_BOrderi set F_Price = 1e308"));
    open();
    storeQuantityNotice();
    ASSERT_EQ(said(), QString());
    auto *apply = window->findChild<QPushButton *>(QStringLiteral("cmdBOrdChange"));
    QTest::mouseClick(apply, Qt::LeftButton);
    const QString told = said();
    EXPECT_TRUE(told.startsWith(QStringLiteral("您确实需要生效订单批号为 2026120001 变更吗?/")))
        << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("更新成功"))) << told.toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_OrdQty, F_Flags) from T_BOrderi")),
              QStringLiteral("10|0"));
    EXPECT_EQ(scalarText(QStringLiteral("select F_Flags from T_BOrdChange")), QStringLiteral("0"));
    EXPECT_TRUE(apply->isEnabled());
}

} // namespace

// A click beside the notices shows the chosen notice again, as a click on it does.
TEST_F(ChangeNoticeWindow, AClickBesideTheNoticesShowsTheChosenNoticeAgain)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BOrdChange (F_UpNo, F_UpDate, F_ProdNo, F_Cancel) values "
                           "(%1, curdate(), 2026120001, 1), (%2, curdate(), 2026120001, 0)")
                .arg(first)
                .arg(first + 1));
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QString::number(first)));
    EXPECT_TRUE(kind("chkCancel").isChecked());
}
