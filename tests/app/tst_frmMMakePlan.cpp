/*
 * Drives the production notice window against a test database and checks what a save, a delete, a
 * listing or the print panel does to the notice, its lines, its batch in T_POrder and its
 * circulation steps. The fixture stores one product with its sheet and routing and three batches,
 * and the expected figures are worked out from those rows. Rows are stored before open(), since
 * opening lists them; results are mostly read back by SQL as one joined text. Several tests let
 * another session commit while a save or delete is waiting, to see that the window decides on the
 * rows as they are then.
 */
#include "app/production/frmMMakePlan.h"
#include "app/production/frmMMakePlanQuery.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <QBrush>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using prodapp::frmMMakePlan;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using toolbar::Command;

namespace {

// Gives each test the same product, customers and batches. Expected notice numbers start from
// firstOfToday(), which is also the number the window proposes while no notice is stored, so they
// hold only because SetUp empties the notice tables.
class NoticeWindow : public qe::test::DocumentWindowTest<frmMMakePlan> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani", "T_MMakePlans", "T_Mcircul",
                               "t_MGoodsStep", "T_POrder",     "T_POrderChk",  "T_BOrderi",
                               "T_BCustom",    "T_EItem",      "T_EProjecti",  "T_EProjects",
                               "T_WTakeh",     "T_WTakei",     "T_WStockQtyi", "T_CPuri",
                               "T_SModule",    "T_SRight",     "T_SLog",       "T_SUser",
                               "t_dataright"});
        // The rights are for this window alone. The print panel test counts on that: the print
        // window it asks for is refused.
        qe::test::grantWindow(QStringLiteral("Map002"), QStringLiteral("制造通知单"),
                              QStringLiteral("frmMMakePlan"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight"), QStringLiteral("F_QueryRight"),
                               QStringLiteral("F_PrintRight")});
        qe::test::signInAsZhang();
        // The registry is one instance for the whole run and SetUp runs before each test, so the
        // finder is added only the first time.
        if (!shell::WindowRegistry::instance().has(QStringLiteral("frmMMakePlanQuery")))
            shell::WindowRegistry::instance().add(QStringLiteral("frmMMakePlanQuery"),
                                                  [] { return new prodapp::frmMMakePlanQuery; });
        execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values "
                               "('C1', '甲公司'), ('C2', '乙公司')"));
        // M3 is not on P1's sheet; tests type it in by hand, and its waste of 0.1 then shows in
        // the need.
        execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_Waste) values "
            "('P1', '电机', '220V', '台', 0), ('M1', '线圈', 'A', '个', 0.05), "
            "('M2', '外壳', 'B', '个', 0), ('M3', '螺丝', 'C', '个', 0.1)"));
        // Product P1's sheet: two materials and one inspection item; its routing three steps.
        execute(QStringLiteral("insert into T_EProjecti (F_GoodsNo, F_PartNo, F_Dosage, F_Waste) "
                               "values ('P1', 'M1', 2, 0.05), ('P1', 'M2', 1, 0)"));
        execute(QStringLiteral("insert into T_EProjects (F_ItemNo, F_No, F_ProjItem, F_ProjDesc) "
                               "values ('P1', 1, '电压', '220V')"));
        execute(QStringLiteral(
            "insert into t_MGoodsStep (F_ItemCode, F_StepCode, F_DepartCode, F_WorkPhour) values "
            "('P1', 'S1', 'D1', 1.5), ('P1', 'S2', 'D1', 2), ('P1', 'S3', 'D2', 1)"));
        // Batch 501: ordered 100 of P1 for C1 with 5 spare, 60 already noticed.
        execute(QStringLiteral(
            "insert into T_POrder (F_ProdNo, F_ItemNo, F_CustNo, F_OrderMode, F_OrderNO, "
            "F_OrdQty, F_ProdQty, F_Status) values (501, 'P1', 'C1', '自制加工', 9, 100, 60, 0), "
            "(502, 'P1', 'C1', '外发加工', 0, 10, 0, 0), (503, 'P1', 'C1', '自制加工', 0, 100, "
            "0, 0)"));
        // The spare quantity is found through this sales line. It leaves batch 501 room for 100 +
        // 5 - 60 = 45 more. Batch 503 has no such line, so its room is the 100 ordered.
        execute(QStringLiteral("insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ProdNo, "
                               "F_BkQty) values (9, 1, 'P1', 501, 5)"));
    }
    // The number is the kind as T_MMakePlanh stores it in F_PrdType: 1 general, 2 rework. A button
    // of that number must exist, because the result of findChild is dereferenced.
    QRadioButton &type(int t) const
    {
        return *window->findChild<QRadioButton *>(QStringLiteral("optPrdType%1").arg(t));
    }
    // A new general notice on the batch, made in department D1.
    void addOn(const QString &batch)
    {
        click(Command::Add);
        // Setting the batch fills in the customer, the quantity and the lines, so a test that
        // wants another quantity has to set it after addOn.
        window->setFieldText(QStringLiteral("TxtProdNo"), batch);
        window->setFieldText(QStringLiteral("txtDepartmentID"), QStringLiteral("D1"));
    }
    // A clerk's click on the notice's node: it becomes the current one, then the tree tells.
    void clickNode(const QString &text)
    {
        QTreeWidgetItem *node = window->tree().findText(text);
        window->tree().selectNode(node);
        Q_EMIT window->tree().itemClicked(node, 0);
    }
    // Today's first notice, general, for 30 of P1 on batch 501, with one material line M1
    // needing 7; its number.
    static qint64 storeNoticeOfThirty()
    {
        // Written straight into the tables, past the window's booking: batch 501 stays at 60 with
        // notice number 0 although a notice of 30 now exists.
        const qint64 number = firstOfToday();
        execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                               "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                               "(%1, curdate(), 501, 'C1', 'P1', 'D1', 30, 1)")
                    .arg(number));
        // The stored need of 7 differs from the 30 x 2 x 1.05 = 63 the window works out, so a test
        // can tell a line loaded as stored from a recomputed one.
        execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage, F_Waste, "
                               "F_NeedQty) values (%1, 'M1', 2, 0.05, 7)")
                    .arg(number));
        return number;
    }
    // How many notice headers, material lines and specification lines are stored, together.
    static QString noticeRows()
    {
        // The notice from storeNoticeOfThirty counts 2, one header and one material line; 0 means
        // that nothing is left or nothing was written.
        return scalarText(QStringLiteral("select (select count(*) from T_MMakePlanh) + "
                                         "(select count(*) from T_MMakePlani) + "
                                         "(select count(*) from T_MMakePlans)"));
    }
    static QString batchRow(int batch)
    {
        // The batch's noticed quantity and its notice number as one text: 60:0 for batch 501 as
        // seeded, 90 and the number once a notice of 30 is saved on it.
        return scalarText(QStringLiteral("select concat(F_ProdQty + 0, ':', F_WoNo) from T_POrder "
                                         "where F_ProdNo = %1")
                              .arg(batch));
    }
};

// Follows one notice through add, save and modify, with the stored rows compared after each save.
TEST_F(NoticeWindow, SavesANoticeWithItsLinesBookingItsBatchAndLayingOutItsCirculation)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("所有客户代号"));
    // M and D are absent while no notice is shown; they appear in the same check further down,
    // once the saved notice is on display.
    EXPECT_EQ(usable(), QStringLiteral("AQP"));
    addOn(QStringLiteral("501"));
    const qint64 number = firstOfToday();
    EXPECT_EQ(window->fieldText(QStringLiteral("txtWoNo")), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtCustNo")), QStringLiteral("C1"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtBkQty")), QStringLiteral("5"));
    // The batch proposes its order and spare; the sheet's needs follow it, rounded to 2.
    EXPECT_EQ(window->fieldText(QStringLiteral("TxtProdQty")), QStringLiteral("105"));
    ASSERT_EQ(window->grid().maxRows(), 2);
    // M1 needs 2 per piece with 5 percent waste: 105 x 2 x 1.05 = 220.5.
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("220.5"));
    EXPECT_EQ(window->specGrid().maxRows(), 1);
    // A changed quantity recomputes every need unrounded.
    window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("30"));
    // 30 x 2 x 1.05 = 63.
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("63"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // In order: batch, customer, product, quantity, kind and status.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ProdNo, ':', F_CustNo, ':', F_ItemNo, "
                                        "':', F_ProdQty + 0, ':', F_PrdType, ':', F_Status) from "
                                        "T_MMakePlanh")),
              QStringLiteral("501:C1:P1:30:1:0"));
    // The 30 are added to the 60 already noticed, and the batch takes over the notice's number.
    EXPECT_EQ(batchRow(501), QStringLiteral("90:%1").arg(number));
    // M2 is used once per piece without waste, so its need equals the quantity.
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo, '=', F_NeedQty + 0 order "
                                        "by F_ItemNo) from T_MMakePlani")),
              QStringLiteral("M1=63,M2=30"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_MMakePlans")), QStringLiteral("1"));
    // One planned step per routing step, numbered in turn.
    EXPECT_EQ(scalarText(QStringLiteral(
                             "select group_concat(F_No, F_StepCode, '=', F_PlanQty + 0, F_Status "
                             "order by F_No) from T_Mcircul where F_Wono = %1")
                             .arg(number)),
              QStringLiteral("1S1=30计划,2S2=30计划,3S3=30计划"));
    // Shown again from the tree, under its customer.
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
    EXPECT_EQ(window->tree().currentItem()->parent()->text(0), QStringLiteral("C1"));
    EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
    EXPECT_EQ(window->fieldText(QStringLiteral("TxtProdQty")), QStringLiteral("30"));

    // Modified to 20: the batch counts 20 in place of 30.
    click(Command::Update);
    window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("20"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // The old 30 come off before the 20 go on: 90 - 30 + 20 = 80. Adding without taking off would
    // give 110.
    EXPECT_EQ(batchRow(501), QStringLiteral("80:%1").arg(number));
    // The needs follow the new quantity: 20 x 2 x 1.05 = 42 for M1 and 20 for M2.
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_NeedQty + 0 order by F_ItemNo) "
                                        "from T_MMakePlani")),
              QStringLiteral("42,20"));
}

// A product routing that cannot be read ends the save of a new notice with the error under the
// critical icon and the window's caption: no header, line, booking or circulation step stays.
TEST_F(NoticeWindow, ARoutingThatCannotBeReadEndsTheSaveWithNothingWritten)
{
    // The routing table is away while the save runs, and back for the next test.
    struct RoutingAway {
        // The destructor brings the table back however the block is left. The next SetUp empties
        // t_MGoodsStep and needs it under its own name.
        RoutingAway() { execute(QStringLiteral("rename table t_MGoodsStep to t_MGoodsStep_away")); }
        ~RoutingAway()
        {
            execute(QStringLiteral("rename table t_MGoodsStep_away to t_MGoodsStep"));
        }
    };
    open();
    // The batch is entered while the routing table still exists, so the save is the step that
    // meets the missing table.
    addOn(QStringLiteral("501"));
    window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("30"));
    messages.clear();
    {
        const RoutingAway away;
        click(Command::Save);
    }
    ASSERT_EQ(messages.messages().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(messages.messages().value(0).icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("生管/制造-制造通知单"));
    // The circulation steps cannot be laid out without the routing, and the header, the lines and
    // the booking of the same save are gone with them: the batch is still at 60:0.
    EXPECT_EQ(noticeRows(), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_Mcircul")), QStringLiteral("0"));
    EXPECT_EQ(batchRow(501), QStringLiteral("60:0"));
    // The window stays adding after this error, unlike a header the database refuses, which
    // returns it to viewing.
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
}

// The navigator opening the window again while a notice is added or modified drops the entries
// and shows the list's newest notice, but the tree stays off until Cancel or a save.
TEST_F(NoticeWindow, ADisplayWhileEditingLeavesTheTreeOffUntilCancel)
{
    const qint64 number = storeNoticeOfThirty();
    open();
    // Add and Update are both tried, because either one turns the tree off.
    for (const Command entered : {Command::Add, Command::Update}) {
        SCOPED_TRACE(int(entered));
        click(entered);
        // isEnabledTo leaves the window's own state out, so the answer is about the tree and the
        // parents between the two.
        ASSERT_FALSE(window->tree().isEnabledTo(window));
        // Stands for the navigator's call. It ends the edit and lists the open notices, yet it
        // does not turn the tree on again.
        window->listNotices(true);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(window->fieldText(QStringLiteral("txtWoNo")), QString::number(number));
        // The mode and the tree are separate states here: the window is viewing and its commands
        // are usable while the tree is still off.
        EXPECT_FALSE(window->tree().isEnabledTo(window));
        EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
        // The listing ended the first edit, so the edit is entered again to have something that
        // Cancel can end.
        click(entered);
        click(Command::Null);
        EXPECT_TRUE(window->tree().isEnabledTo(window));
    }
}

// A notice is shown by its own kind, whichever notice was shown before it: on a batch that is
// not own production a general notice tells so and shows no lines, a rework notice shows them.
TEST_F(NoticeWindow, ANoticeIsShownByItsOwnKindWhateverWasShownBefore)
{
    const qint64 general = firstOfToday();
    // Both notices stand on batch 502, which is not own production, and each has one material
    // line, so the kind is what makes the difference.
    const qint64 rework = general + 1;
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 502, 'C1', 'P1', 'D1', 5, 1), "
                           "(%2, curdate(), 502, 'C1', 'P1', 'D1', 5, 2)")
                .arg(general)
                .arg(rework));
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage) values "
                           "(%1, 'M1', 1), (%2, 'M1', 1)")
                .arg(general)
                .arg(rework));
    open();
    // The order general, rework, general shows each kind after the other. A kind left over from
    // the notice before would give the wrong tip or line count in the second or third round.
    const struct {
        qint64 notice;
        const char *tip;
        int lines;
    } shown[] = {{general, "不是自制加工单，请重输！", 0},
                 {rework, "", 1},
                 {general, "不是自制加工单，请重输！", 0}};
    for (const auto &c : shown) {
        SCOPED_TRACE(c.notice);
        ASSERT_TRUE(window->openDocument(QString::number(c.notice)));
        EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblProdNoTip"))->text(),
                  QString::fromUtf8(c.tip));
        EXPECT_EQ(window->grid().maxRows(), c.lines);
    }
}

// A shown notice recomputes its needs from its quantity; Cancel then reads its batch once more,
// which loads the lines as stored, while the refresh that ends a save only shows the notice.
TEST_F(NoticeWindow, CancelReloadsTheLinesAsStoredAndASaveShowsThemRecomputed)
{
    storeNoticeOfThirty();
    open();
    ASSERT_EQ(window->grid().maxRows(), 1);
    // The grid shows 30 x 2 x 1.05 = 63 although 7 is stored, because showing the notice
    // recomputes its needs.
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("63"));
    // Cancel has to come first. It leaves the stored 7 in the grid, the next Update begins from
    // that 7 and Save writes it, after which the refresh shows 63 again. With Save first, the 63
    // on display would be stored.
    for (Command ending : {Command::Null, Command::Save}) {
        click(Command::Update);
        messages.clear();
        click(ending);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        ASSERT_EQ(window->grid().maxRows(), 1);
        EXPECT_EQ(window->grid().text(1, 7),
                  ending == Command::Null ? QStringLiteral("7") : QStringLiteral("63"));
    }
    // The save stored the need the grid held when it began.
    EXPECT_EQ(scalarText(QStringLiteral("select F_NeedQty + 0 from T_MMakePlani")),
              QStringLiteral("7"));
}

// A notice another workstation deleted while it was modified here is told gone, and nothing of
// it comes back: no header, no material or specification line, its batch as the delete left it.
TEST_F(NoticeWindow, AModifyOfANoticeDeletedMeanwhileIsToldGoneAndWritesNothing)
{
    storeNoticeOfThirty();
    open();
    click(Command::Update);
    window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("20"));
    // Committed before Save is clicked, while the window still shows the notice it read earlier.
    execute(QStringLiteral("delete from T_MMakePlani"));
    execute(QStringLiteral("delete from T_MMakePlanh"));
    // Read after the deletes, so the comparison below shows that the failed save neither takes off
    // the old 30 nor books the new 20.
    const QString batchAfterDelete = batchRow(501);
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该制造通知单已经被删除！")});
    EXPECT_EQ(messages.messages().value(0).icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages().value(0).title, QStringLiteral("生管/制造-制造通知单"));
    EXPECT_EQ(noticeRows(), QStringLiteral("0"));
    EXPECT_EQ(batchRow(501), batchAfterDelete);
    // The window stays modifying although the notice is gone, so the entries are not thrown away
    // by the message.
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A notice another workstation deletes while this save waits for it is told gone as well: the
// save finds it missing under its lock, writes nothing and stays modifying.
TEST_F(NoticeWindow, AModifyOfANoticeDeletedWhileTheSaveWaitsForItIsToldGone)
{
    storeNoticeOfThirty();
    open();
    click(Command::Update);
    window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("20"));
    const QString batchBefore = batchRow(501);
    messages.clear();
    // Here the deletes are committed only while the save is already waiting. A check made before
    // the wait would still find the notice, so the one made under the lock has to catch it.
    qe::test::whileAnotherCommits(
        {QStringLiteral("delete from T_MMakePlani"), QStringLiteral("delete from T_MMakePlanh")},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该制造通知单已经被删除！")});
    EXPECT_EQ(messages.messages().value(0).icon, qe::ui::Icon::Critical);
    EXPECT_EQ(noticeRows(), QStringLiteral("0"));
    EXPECT_EQ(batchRow(501), batchBefore);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// A header the database refuses, in an add or a modify, ends the save with the database's
// message and the refresh: the window shows the chosen notice again as stored, in view, and
// nothing of the save is written.
TEST_F(NoticeWindow, AHeaderTheDatabaseRefusesEndsTheSaveInTheRefresh)
{
    // The stored notice of 30 is what the window must come back to in both rounds, after a refused
    // add as well as a refused modify.
    const qint64 number = storeNoticeOfThirty();
    const struct {
        const char *what;
        const char *trigger; // the statement the database refuses
        Command start;
    } cases[] = {
        {"add", "before insert", Command::Add},
        {"modify", "before update", Command::Update},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The trigger makes the database raise an error with the text 'notice refused', and the
        // message box must show that text unchanged.
        execute(QStringLiteral("create trigger refuse_notice %1 on T_MMakePlanh for each row "
                               "signal sqlstate '45000' set message_text = 'notice refused'")
                    .arg(QString::fromLatin1(c.trigger)));
        // Makes the stored notice the chosen one before the edit; it is the notice the refresh
        // goes back to, even when the refused save was an add.
        clickNode(QString::number(number));
        if (c.start == Command::Add)
            addOn(QStringLiteral("501"));
        else
            click(Command::Update);
        window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("20"));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("notice refused")});
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_TRUE(window->tree().isEnabled());
        EXPECT_EQ(window->fieldText(QStringLiteral("txtWoNo")), QString::number(number));
        // The 20 typed before the save is gone and the stored 30 is shown.
        EXPECT_EQ(window->fieldText(QStringLiteral("TxtProdQty")), QStringLiteral("30"));
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ProdQty + 0) from "
                                            "T_MMakePlanh")),
                  QStringLiteral("30"));
        // The need is still the 7 stored by hand, so the material lines were not rewritten either.
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ItemNo, '=', F_NeedQty + 0) "
                                            "from T_MMakePlani")),
                  QStringLiteral("M1=7"));
        EXPECT_EQ(batchRow(501), QStringLiteral("60:0"));
        // The next round creates a trigger of the same name, and one left behind would refuse the
        // headers that later tests write.
        execute(QStringLiteral("drop trigger refuse_notice"));
    }
}

TEST_F(NoticeWindow, SaveRefusesANoticeThatFailsItsChecksAndWritesNothing)
{
    struct Case {
        const char *what;
        const char *batch;
        const char *qty;
        const char *department;
        const char *material; // typed into a new line's item cell; null: the sheet's lines
        const char *message;
        const char *qtyAfter; // the production quantity left in its box; null: not looked at
    };
    // Batch 501 has room for 100 + 5 - 60 = 45, so 46 is refused and the box is set to 45. Batch
    // 503 has nothing noticed and no spare, so 101 is refused and 100 is put in its place.
    const Case cases[] = {
        {"batch not own production", "502", "5", "D1", nullptr,
         "订单类型不匹配，您选择的不是“自制加工”类型的订单，请重新输入！", nullptr},
        {"no department", "501", "5", "", nullptr, "部门编号不允许为空！", nullptr},
        {"quantity 0", "501", "0", "D1", nullptr, "生产输入必须大于0", nullptr},
        {"quantity not a number", "501", "abc", "D1", nullptr, "生产数量必须是数字,而且大于0！",
         nullptr},
        {"over order and spare", "501", "46", "D1", nullptr,
         "累计生产数量不能大于订单数量+备品数量！", "45"},
        {"over order without a sales line", "503", "101", "D1", nullptr,
         "累计生产数量不能大于订单数量！", "100"},
    };
    open();
    // The cases run in one open window. Each starts from a new Add and ends in Cancel, so no entry
    // reaches the next case.
    for (const Case &c : cases) {
        addOn(QString::fromLatin1(c.batch));
        window->setFieldText(QStringLiteral("TxtProdQty"), QString::fromLatin1(c.qty));
        // Set again after addOn, which had filled in D1, so that the case without a department can
        // empty the box.
        window->setFieldText(QStringLiteral("txtDepartmentID"), QString::fromLatin1(c.department));
        if (window->grid().maxRows() == 0) { // the refused batch loads no lines: type one
            window->grid().setMaxRows(1);
            qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("M3"));
        }
        messages.clear();
        click(Command::Save);
        // The whole list is compared, so a refused notice may give one message and no second one
        // from a later check.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        if (c.qtyAfter) {
            EXPECT_EQ(window->fieldText(QStringLiteral("TxtProdQty")),
                      QString::fromLatin1(c.qtyAfter))
                << c.what;
        }
        click(Command::Null);
    }
    // Looked at after the last case: none of the refused saves left a header or changed the batch.
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_MMakePlanh")), QStringLiteral("0"));
    EXPECT_EQ(batchRow(501), QStringLiteral("60:0"));
}

// The measured value takes whatever is typed; the save holds it to 99 characters, leaving the
// inspection lines out past that.
TEST_F(NoticeWindow, AMeasuredValueLongerThanNinetyNineCharactersIsRefusedByTheSave)
{
    // The two lengths on either side of the limit: 100 gives the message and stores no inspection
    // line, 99 is stored whole.
    const struct {
        int length;
        QStringList messages;
        const char *stored; // the stored measured values' lengths
    } cases[] = {
        {100, {QStringLiteral("测量值最大99个字符！")}, ""},
        {99, {}, "99"},
    };
    open();
    for (const auto &c : cases) {
        execute(QStringLiteral("delete from T_MMakePlans"));
        addOn(QStringLiteral("501"));
        // Small enough for batch 501 to take it in both rounds: 60 + 20 + 20 = 100, within the 105
        // allowed.
        window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("20"));
        ASSERT_EQ(window->specGrid().maxRows(), 1);
        qe::test::typeIntoCell(window->specGrid(), 1, 4, QString(c.length, u'7'));
        // The cell has kept the full text, so the limit met afterwards is the one of the save.
        EXPECT_EQ(window->specGrid().text(1, 4).size(), c.length);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.messages) << c.length;
        // char_length counts characters and not bytes. Without stored lines group_concat is null,
        // which ifnull turns into the empty text the first case expects.
        EXPECT_EQ(scalarText(QStringLiteral("select ifnull(group_concat(char_length(F_StdValue)), "
                                            "'') from T_MMakePlans")),
                  QString::fromLatin1(c.stored))
            << c.length;
    }
}

// Another workstation changes what the save depends on and commits while the save waits for
// the rows it locks: the save is held against the rows as they stand then.
TEST_F(NoticeWindow, ASaveIsHeldAgainstWhatAnotherWorkstationStoredMeanwhile)
{
    // The number both the window and the other session's statements use, since the tables are
    // emptied before each round.
    const qint64 number = firstOfToday();
    struct Case {
        const char *what;
        bool modify; // the notice of 30 is stored first and changed to the quantity
        const char *qty;
        QString other;
        const char *message; // null: stored without a message
        QString notices;     // number:quantity of the stored notices
        const char *batch;   // the batch's noticed quantity afterwards
        QString kept = {};   // status|first free column of the notice afterwards, when set
    };
    // First case: 60 + 40 would have fitted, but the batch stands at 70 by then and 110 is over
    // 105. Second case: the other session leaves the notice at 10 and the batch at 70, so the save
    // gives 70 - 10 + 45 = 105, which is just allowed; taking off the 30 the window knew would
    // give 85. Third case: the number is taken, so the notice is stored under the next one.
    const Case cases[] = {
        {"another notice booked the batch meanwhile", false, "40",
         QStringLiteral("update T_POrder set F_ProdQty = 70 where F_ProdNo = 501"),
         "累计生产数量不能大于订单数量+备品数量！", QString(), "70"},
        {"another change of the notice meanwhile", true, "45",
         QStringLiteral("update T_MMakePlanh set F_ProdQty = 10 where F_WoNo = %1; "
                        "update T_POrder set F_ProdQty = 70 where F_ProdNo = 501")
             .arg(number),
         nullptr, QStringLiteral("%1:45").arg(number), "105"},
        {"the number stored meanwhile", false, "30",
         QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_ProdQty) "
                        "values (%1, curdate(), 0, 1)")
             .arg(number),
         "该制造通知单单号已被占用，系统将自动修改，请留意！",
         QStringLiteral("%1:1,%2:30").arg(number).arg(number + 1), "90"},
        {"another workstation set the notice's status meanwhile", true, "30",
         QStringLiteral("update T_MMakePlanh set F_Status = 2, F_HeadFree1 = '已审' "
                        "where F_WoNo = %1")
             .arg(number),
         nullptr, QStringLiteral("%1:30").arg(number), "90", QStringLiteral("2|已审")},
    };
    open();
    for (const Case &c : cases) {
        // The rounds share one window and one batch, so the stored rows and the booking are put
        // back by hand; the first free number is then the same each time.
        execute(QStringLiteral("delete from T_MMakePlanh"));
        execute(QStringLiteral("delete from T_MMakePlani"));
        execute(QStringLiteral("delete from T_MMakePlans"));
        execute(QStringLiteral("delete from T_Mcircul"));
        execute(QStringLiteral("update T_POrder set F_ProdQty = 60, F_WoNo = 0"));
        if (c.modify) {
            addOn(QStringLiteral("501"));
            window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("30"));
            click(Command::Save);
            // The notice of 30 must be booked, 60 + 30 = 90, before the modify can be tried
            // against another session's change.
            ASSERT_EQ(batchRow(501), QStringLiteral("90:%1").arg(number)) << c.what;
            click(Command::Update);
        } else {
            addOn(QStringLiteral("501"));
        }
        window->setFieldText(QStringLiteral("TxtProdQty"), QString::fromLatin1(c.qty));
        messages.clear();
        // A case may need two statements, written as one text and split at the semicolon into the
        // list that is committed together with the save waiting.
        qe::test::whileAnotherCommits(c.other.split(QStringLiteral("; ")),
                                      [&] { click(Command::Save); });
        // A null message expects an empty list, so a save that goes through must not tell
        // anything.
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.what;
        EXPECT_EQ(scalarText(QStringLiteral("select ifnull(group_concat(F_WoNo, ':', F_ProdQty + 0 "
                                            "order by F_WoNo), '') from T_MMakePlanh")),
                  c.notices)
            << c.what;
        EXPECT_EQ(scalarText(QStringLiteral("select F_ProdQty + 0 from T_POrder "
                                            "where F_ProdNo = 501")),
                  QString::fromLatin1(c.batch))
            << c.what;
        // Looked at only where a case sets it: the status and the free column written by the other
        // session must survive this window's save of the same header.
        if (!c.kept.isEmpty()) {
            EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Status, '|', F_HeadFree1) "
                                                "from T_MMakePlanh where F_WoNo = %1")
                                     .arg(number)),
                      c.kept)
                << c.what;
        }
        // A refused save leaves the window editing; Cancel brings it back to viewing so that the
        // next round can click Add.
        if (window->windowMode() != frame::WindowMode::Viewing)
            click(Command::Null);
    }
}

TEST_F(NoticeWindow, MaterialLinesRefuseTheProductAndRepeatsUnlessRework)
{
    open();
    addOn(QStringLiteral("501"));
    messages.clear();
    // The product is P1. Small letters and a trailing blank do not hide the match, and the refused
    // text is cleared from the cell, which held the sheet's second material.
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("p1 "));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("材料编号不能跟产品编号相同，请修改")});
    EXPECT_EQ(window->grid().text(2, 1), QString());
    messages.clear();
    // M1 already stands on the first line from the product's sheet, so a second one is a repeat.
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("M1"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("产品编号  不能重复，请重新输入！")});
    EXPECT_EQ(window->grid().text(2, 2), QString());
    // A typed material takes dosage 1 and its own waste.
    qe::test::typeIntoCell(window->grid(), 2, 1, QStringLiteral("M3"));
    EXPECT_EQ(window->grid().text(2, 5), QStringLiteral("1"));
    // M3's own waste is 0.1, so the need is 105 x 1 x 1.1 = 115.5.
    EXPECT_EQ(window->grid().text(2, 7), QStringLiteral("115.5"));
    qe::test::typeIntoCell(window->grid(), 2, 6, QStringLiteral("0.23456"));
    // 105 x 1.23456 = 129.6288, kept with its four decimals: a need worked out after an entry is
    // not rounded to 2 as the sheet's first proposal is.
    EXPECT_EQ(window->grid().text(2, 7), QStringLiteral("129.6288"));
}

TEST_F(NoticeWindow, TheCalendarOpensOnlyUnderAnOpenDateBox)
{
    open();
    // The two boxes differ in where their day comes from: the delivery date is filled in from the
    // batch, the production date is picked by the clerk.
    QWidget *delivery = window->field(QStringLiteral("txtOutDate"));
    QWidget *production = window->field(QStringLiteral("txtProdDate"));
    QTest::mouseClick(production, Qt::LeftButton);
    EXPECT_FALSE(window->calendar().isVisible()) << "locked while viewing";
    click(Command::Add);
    QTest::mouseClick(delivery, Qt::LeftButton);
    EXPECT_FALSE(window->calendar().isVisible()) << "the delivery date comes from the batch";
    QTest::mouseClick(production, Qt::LeftButton);
    ASSERT_TRUE(window->calendar().isVisible());
    // Emitting the signal stands for a click on a day in the calendar; the window takes the day
    // over and hides the calendar.
    Q_EMIT window->calendar().clicked(QDate(2008, 5, 3));
    EXPECT_FALSE(window->calendar().isVisible());
    // The picked day in the workstation's short date form.
    EXPECT_EQ(window->fieldText(QStringLiteral("txtProdDate")),
              QLocale().toString(QDate(2008, 5, 3), QLocale::ShortFormat));
}

// The days the boxes show in the workstation's short date form are the days a save stores,
// when the notice is added and again when it is modified, under a form with a two-digit year
// too.
TEST_F(NoticeWindow, TheDaysShownInTheShortFormAreTheDaysStored)
{
    // The days as stored, joined by blanks. The first part is 1 when the notice is dated today.
    // concat_ws leaves out a null, so a day that was not stored makes the text one part shorter.
    const auto storedDays = [] {
        return scalarText(QStringLiteral(
            "select concat_ws(' ', date(F_WoDate) = curdate(), date(F_ProdDate), "
            "date(F_OutDate), date(F_MustDate), date(F_ActDate)) from T_MMakePlanh"));
    };
    // In the order of the query: today's mark, production, delivery, required and actual day. The
    // 25th and the 22nd come from the batch, the 13th and the 20th are picked in the calendar.
    const QString days = QStringLiteral("1 2007-03-13 2007-03-25 2007-03-20 2007-03-22");
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        // SetUp runs once for the whole test, so each locale's round empties the notice tables and
        // puts the batch back to 60 itself.
        qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani", "T_MMakePlans", "T_Mcircul"});
        execute(QStringLiteral("update T_POrder set F_ProdQty = 60, F_DeliverDate = "
                               "'2007-03-25', F_InDate = '2007-03-22' where F_ProdNo = 501"));
        open();
        addOn(QStringLiteral("501"));
        window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("30"));
        EXPECT_EQ(window->fieldText(QStringLiteral("txtOutDate")),
                  workstation.toString(QDate(2007, 3, 25), QLocale::ShortFormat));
        // The days are picked in the calendar and not typed, so the text in the boxes is written
        // by the window in its own short form.
        for (const auto &[box, day] : {std::pair{"txtProdDate", QDate(2007, 3, 13)},
                                       std::pair{"txtMustDate", QDate(2007, 3, 20)}}) {
            QTest::mouseClick(window->field(QString::fromLatin1(box)), Qt::LeftButton);
            Q_EMIT window->calendar().clicked(day);
        }
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(storedDays(), days) << "added";
        // Nothing is changed before this save. It still has to turn the texts in the boxes back
        // into days, so a form it could not read back would show up as a changed or lost day.
        click(Command::Update);
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(storedDays(), days) << "modified";
        close();
    });
}

TEST_F(NoticeWindow, ReworkNoticeMakesItsOwnBatchWhole)
{
    // Takes number 17 of the current month, so that the new batch has to get 18. The number is
    // year and month followed by four digits: 20070313 div 100 is 200703, times 10000 plus 17
    // gives 2007030017.
    execute(QStringLiteral("insert into T_POrderChk (F_ProdNo) values "
                           "((curdate() + 0) div 100 * 10000 + 17)"));
    open();
    click(Command::Add);
    type(2).click();
    // A rework notice gets a batch of its own at the save, so there is no batch to type.
    EXPECT_FALSE(window->field(QStringLiteral("TxtProdNo"))->isEnabled());
    // Without a batch to take them from, the product, the customer and the quantity are entered by
    // hand, and so is the first line below.
    window->setFieldText(QStringLiteral("txtItemNo"), QStringLiteral("P1"));
    window->setFieldText(QStringLiteral("txtCustNo"), QStringLiteral("C2"));
    window->setFieldText(QStringLiteral("txtDepartmentID"), QStringLiteral("D1"));
    window->setFieldText(QStringLiteral("TxtProdQty"), QStringLiteral("8"));
    window->grid().setMaxRows(1);
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("P1")); // rework: its own product
    EXPECT_EQ(window->grid().text(1, 2), QStringLiteral("电机"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // The number after the 17 stored above.
    const QString batch = scalarText(QStringLiteral("select (curdate() + 0) div 100 * 10000 + 18"));
    // The values run together without separators: customer C2, product P1, count 8, then the note,
    // the way of making and the checker U1.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_CustNo, F_ItemNo, F_OrderCount + 0, "
                                        "F_CSNote, F_Way, F_CSChecker) from T_POrderChk where "
                                        "F_ProdNo = %1")
                             .arg(batch)),
              QStringLiteral("C2P18重工制令自制加工U1"));
    // The new batch is ordered and noticed at the same 8, so it has no quantity left for another
    // notice.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_OrderMode, F_OrdQty + 0, ':', F_ProdQty "
                                        "+ 0, ':', F_Status) from T_POrder where F_ProdNo = %1")
                             .arg(batch)),
              QStringLiteral("自制加工8:8:0"));
    // The header points to the batch made by this save and carries kind 2.
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ProdNo, ':', F_PrdType) from "
                                        "T_MMakePlanh")),
              batch + QStringLiteral(":2"));
}

// A shown notice opens the boxes its kind types (a general notice its batch, the others
// product and customer); Modify keeps all three locked.
TEST_F(NoticeWindow, AShownNoticeOpensTheBoxesOfItsKind)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 10, 1), "
                           "(%2, curdate(), 503, 'C1', 'P1', 'D1', 10, 2)")
                .arg(number)
                .arg(number + 1));
    open();
    // Looks at read-only, which is not the same as disabled; the batch box is checked for both
    // further down.
    const auto locked = [this](const char *name) {
        return qobject_cast<QLineEdit *>(window->field(QString::fromLatin1(name)))->isReadOnly();
    };
    // Cancelling a rework notice leaves its batch box disabled; a general notice opens it.
    click(Command::Add);
    type(2).click();
    click(Command::Null);
    // The notice, then whether its batch box and whether its product and customer boxes are
    // locked. The general notice comes a second time to show that its batch box opens again after
    // a rework notice.
    const std::tuple<qint64, bool, bool> cases[] = {
        {number, false, true}, {number + 1, true, false}, {number, false, true}};
    for (const auto &[shown, batchLocked, partnerLocked] : cases) {
        clickNode(QString::number(shown));
        EXPECT_EQ(locked("TxtProdNo"), batchLocked) << shown;
        if (!batchLocked) {
            // A box that is not read-only could still be disabled from the cancelled rework
            // notice, and then nothing could be typed into it.
            EXPECT_TRUE(window->field(QStringLiteral("TxtProdNo"))->isEnabled()) << shown;
        }
        EXPECT_EQ(locked("txtItemNo"), partnerLocked) << shown;
        EXPECT_EQ(locked("txtCustNo"), partnerLocked) << shown;
        // The quantity does not belong to the boxes a shown notice opens; it is locked until
        // Update.
        EXPECT_TRUE(locked("TxtProdQty")) << shown;
    }
    // The notice on display is the general one, whose batch box was open a moment ago; Modify has
    // to lock it again and open the quantity.
    click(Command::Update);
    for (const char *name : {"TxtProdNo", "txtItemNo", "txtCustNo"})
        EXPECT_TRUE(locked(name)) << name;
    EXPECT_FALSE(locked("TxtProdQty"));
}

TEST_F(NoticeWindow, DeleteTakesTheNoticeOffItsBatchUnlessProductionBegan)
{
    // The general notice holds 70 against the 60 on its batch, and the rework notice has the
    // higher number.
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 70, 1), "
                           "(%2, curdate(), 503, 'C1', 'P1', 'D1', 5, 2)")
                .arg(number)
                .arg(number + 1));
    execute(QStringLiteral("update T_POrder set F_WoNo = %1 where F_ProdNo = 501").arg(number));
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo) values (%1, 'M1')")
                .arg(number));
    execute(QStringLiteral("insert into T_Mcircul (F_Wono, F_No, F_StepCode) values "
                           "(%1, '1', 'S1')")
                .arg(number));
    open();
    // The window opens on the newest notice, here the rework one, so the first Delete is tried on
    // a kind that may not go.
    EXPECT_EQ(window->fieldText(QStringLiteral("txtWoNo")), QString::number(number + 1));
    messages.clear();
    click(Command::Delete);
    // The refusal comes without the question, so no answer had to be queued for it.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("非一般制令，禁止删除！")});

    window->openDocument(QString::number(number));
    // A material issue on the batch is enough to stop the delete; it names the batch and not the
    // notice.
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_ProdNo) values (1, 501)"));
    messages.clear();
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已做领料单，禁止修改或删除！")});
    execute(QStringLiteral("delete from T_WTakeh"));

    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("您确定要删除制造通知单%1吗？").arg(number)});
    // 60 noticed on the batch, this notice 70: the batch keeps 0, not less.
    EXPECT_EQ(batchRow(501), QStringLiteral("0:0"));
    // Three counts side by side and not a hundred: 1 header, the rework notice, then 0 material
    // lines and 0 circulation steps.
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_MMakePlanh), "
                                        "(select count(*) from T_MMakePlani), (select count(*) "
                                        "from T_Mcircul))")),
              QStringLiteral("100"));
    EXPECT_EQ(window->tree().findText(QString::number(number)), nullptr);
}

// Another workstation changes the notice's quantity (and its batch with it) while the delete
// runs: the batch loses what the notice holds when it goes, not what the window showed.
TEST_F(NoticeWindow, ADeleteTakesOffWhatTheNoticeHoldsWhenItGoes)
{
    // The window will show this notice with 30, and that figure is out of date by the time the
    // delete reaches the rows.
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 30, 1)")
                .arg(number));
    execute(QStringLiteral("update T_POrder set F_WoNo = %1 where F_ProdNo = 501").arg(number));
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("txtWoNo")), QString::number(number));
    messages.answerNext(qe::ui::Answer::Yes);
    // The other session leaves the notice at 10 and the batch at 40, so the delete must arrive at
    // 40 - 10 = 30. With the 30 on display it would be 10.
    qe::test::whileAnotherCommits(
        {QStringLiteral("update T_MMakePlanh set F_ProdQty = 10 where F_WoNo = %1").arg(number),
         QStringLiteral("update T_POrder set F_ProdQty = 40 where F_ProdNo = 501")},
        [&] { click(Command::Delete); });
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_MMakePlanh")), QStringLiteral("0"));
    EXPECT_EQ(batchRow(501), QStringLiteral("30:0"));
}

// Production that another workstation begins on the batch after the notice was shown, and
// commits while the delete waits for the batch, stops that delete: nothing goes.
TEST_F(NoticeWindow, ADeleteIsStoppedByProductionBegunOnTheBatchSinceTheNoticeWasShown)
{
    // The statement that begins production on batch 501, and the refusal expected for it.
    const struct {
        const char *begun;
        const char *told;
    } cases[] = {
        {"update T_POrder set F_InQty = 5 where F_ProdNo = 501",
         "已经做生产入库，禁止修改或删除！"},
        {"insert into T_WTakeh (F_TakeNo, F_ProdNo) values (1, 501)",
         "已做领料单，禁止修改或删除！"},
    };
    const qint64 number = storeNoticeOfThirty();
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.begun);
        // Both signs of production are taken back, as the receipt of the first round would
        // otherwise stop the second one with the wrong message.
        execute(QStringLiteral("update T_POrder set F_InQty = 0"));
        execute(QStringLiteral("delete from T_WTakeh"));
        window->openDocument(QString::number(number));
        // Makes sure the window has read the batch as untouched, so that the refusal can only come
        // from what is committed during the delete.
        ASSERT_EQ(window->fieldText(QStringLiteral("txtOutqty")).toDouble(), 0);
        const QString batchBefore = batchRow(501);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits({QString::fromUtf8(c.begun)},
                                      [&] { click(Command::Delete); });
        // The question is asked first and answered with Yes, and the refusal follows: the check
        // that stops the delete comes after the wait.
        EXPECT_EQ(messages.texts(),
                  (QStringList{QStringLiteral("您确定要删除制造通知单%1吗？").arg(number),
                               QString::fromUtf8(c.told)}));
        EXPECT_EQ(messages.messages().value(1).icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages().value(1).title, QStringLiteral("生管/制造-制造通知单"));
        // The header and its one material line are both still there.
        EXPECT_EQ(noticeRows(), QStringLiteral("2"));
        // batchRow does not read the received quantity, so this holds in the first case too, where
        // the other session changes it.
        EXPECT_EQ(batchRow(501), batchBefore);
        EXPECT_NE(window->tree().findText(QString::number(number)), nullptr);
    }
}

// The window shows a general notice; by the delete, the notice stored under its number may be
// of another kind (the shown one deleted and the number taken again elsewhere). The kind as
// stored decides: only a general notice goes.
TEST_F(NoticeWindow, ADeleteDecidesOnTheKindTheNoticeHoldsWhenItGoes)
{
    // Kind 1 is written over itself and shows the delete going through; the other kinds must each
    // stop it.
    const struct {
        const char *storedType;
        const char *told; // after the question; empty when the notice goes
        const char *rows; // headers, material lines and specification lines left
    } cases[] = {
        {"1", "", "0"},
        {"2", "非一般制令，禁止删除！", "2"},
        {"3", "非一般制令，禁止删除！", "2"},
        {"4", "非一般制令，禁止删除！", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storedType);
        // A refused round leaves its notice stored, and the next one stores its own under the same
        // number, so the rows and the booking are put back first.
        execute(QStringLiteral("delete from T_MMakePlanh"));
        execute(QStringLiteral("delete from T_MMakePlani"));
        execute(QStringLiteral("update T_POrder set F_ProdQty = 60, F_WoNo = 0"));
        const qint64 number = storeNoticeOfThirty();
        open();
        ASSERT_EQ(window->fieldText(QStringLiteral("txtWoNo")), QString::number(number));
        // The window must show a general notice, or it would refuse before the stored kind is
        // looked at.
        ASSERT_TRUE(type(1).isChecked());
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits(
            {QStringLiteral("update T_MMakePlanh set F_PrdType = %1")
                 .arg(QLatin1String(c.storedType))},
            [&] { click(Command::Delete); });
        QStringList told{QStringLiteral("您确定要删除制造通知单%1吗？").arg(number)};
        // An empty text begins with its end mark, so *c.told is false and the question stays the
        // only message expected.
        if (*c.told)
            told.append(QString::fromUtf8(c.told));
        EXPECT_EQ(messages.texts(), told);
        if (*c.told) {
            EXPECT_EQ(messages.messages().value(1).icon, qe::ui::Icon::Information);
            // This refusal comes under the application's title, while the one for begun production
            // above comes under the window's caption.
            EXPECT_EQ(messages.messages().value(1).title, qe::ui::appTitle());
        }
        EXPECT_EQ(noticeRows(), QString::fromUtf8(c.rows));
        // A refused delete leaves the batch at 60; one that goes takes off the notice's 30.
        EXPECT_EQ(batchRow(501), QString::fromUtf8(*c.told ? "60:0" : "30:0"));
        close();
    }
}

TEST_F(NoticeWindow, KitTrackingShowsWhatIsStillShortOnRed)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 100, 1)")
                .arg(number));
    // ZZ has no item record, and it is missing from the rows expected below.
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values "
                           "(%1, 'M1', 100), (%1, 'M2', 100), (%1, 'ZZ', 5)")
                .arg(number));
    // An issue counts for the notice whose number stands in F_Property. The second one is on the
    // same batch but names something else, so its 50 of M1 are not counted.
    execute(QStringLiteral("insert into T_WTakeh (F_TakeNo, F_ProdNo, F_Property) values "
                           "(1, 501, '%1'), (2, 501, 'other')")
                .arg(number));
    execute(QStringLiteral("insert into T_WTakei (F_TakeNo, F_No, F_ItemNo, F_AllowQty) values "
                           "(1, 1, 'M1', 30), (1, 2, 'M2', 30), (2, 1, 'M1', 50)"));
    // M1 is spread over two places and has 20 + 30 = 50 on hand.
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
                           "('M1', 'A', 20), ('M1', 'B', 30), ('M2', 'A', 70)"));
    open();
    qe::widgets::Grid &kit = window->kitGrid();
    ASSERT_EQ(kit.maxRows(), 3); // two listed materials and the empty row
    EXPECT_EQ(kit.text(1, 3), QStringLiteral("M1"));
    EXPECT_EQ(kit.text(1, 9), QStringLiteral("30"));
    // Taken 30 and on hand 50 against a need of 100: 30 + 50 - 100 = -20.
    EXPECT_EQ(kit.text(1, 11), QStringLiteral("-20"));
    // M2 has 30 taken and 70 on hand, exactly its need of 100, and a shortage of 0 is left blank.
    EXPECT_EQ(kit.text(2, 11), QString());
}

// A notice without material lines shows one empty row, nothing of the notice shown before,
// neither its texts nor its red.
TEST_F(NoticeWindow, KitTrackingOfANoticeWithoutLinesIsOneEmptyRow)
{
    // The first notice has a material line and the second has none; both are general, so the kind
    // plays no part.
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 100, 1), "
                           "(%2, curdate(), 503, 'C1', 'P1', 'D1', 10, 1)")
                .arg(number)
                .arg(number + 1));
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_NeedQty) values "
                           "(%1, 'M1', 100)")
                .arg(number));
    open();
    qe::widgets::Grid &kit = window->kitGrid();
    // The model counts from 0 and the grid from 1, so this is row 1, column 11 of the grid, the
    // column of what is still short.
    const auto red = [&kit] {
        return kit.model()->index(0, 10).data(Qt::BackgroundRole).value<QBrush>().color() ==
               QColor(255, 0, 0);
    };
    // Shown first so that there is a text and a red cell that could be left behind: nothing of M1
    // is taken or in stock, so it is short.
    clickNode(QString::number(number));
    ASSERT_EQ(kit.maxRows(), 2);
    ASSERT_EQ(kit.text(1, 3), QStringLiteral("M1"));
    ASSERT_TRUE(red());
    clickNode(QString::number(number + 1));
    ASSERT_EQ(kit.maxRows(), 1);
    // The one row left must be blank across its columns, not just in the item's.
    for (int col = 1; col <= 15; ++col)
        EXPECT_EQ(kit.text(1, col), QString()) << col;
    EXPECT_FALSE(red());
}

// The history list takes every notice whose status is set and not 0; the open list the rest.
TEST_F(NoticeWindow, TheHistoryListTakesEveryNoticeWithAStatusSet)
{
    const qint64 number = firstOfToday();
    // One notice each with status 0, 1 and -1. The negative one tells a test for not 0 from a test
    // for above 0.
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType, F_Status) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 10, 1, 0), "
                           "(%2, curdate(), 503, 'C1', 'P1', 'D1', 10, 1, 1), "
                           "(%3, curdate(), 502, 'C1', 'P1', 'D1', 10, 1, -1)")
                .arg(number)
                .arg(number + 1)
                .arg(number + 2));
    open();
    const auto listed = [this](qint64 n) {
        return window->tree().findText(QString::number(n)) != nullptr;
    };
    // True lists the open notices and false the history, so each notice must appear in one of the
    // two rounds and be absent in the other.
    for (bool openNotices : {true, false}) {
        SCOPED_TRACE(openNotices);
        window->listNotices(openNotices);
        EXPECT_EQ(listed(number), openNotices);
        EXPECT_EQ(listed(number + 1), !openNotices);
        EXPECT_EQ(listed(number + 2), !openNotices);
    }
}

// The customers' read traps no error of its own: the window shows it under its caption with the
// critical icon, and the tree keeps the root alone, shown, while the load goes on.
TEST_F(NoticeWindow, AFailedReadOfTheCustomersLeavesTheRootAlone)
{
    // With a notice stored, a customer would be listed if the read succeeded, so a tree holding
    // just the root is due to the failure.
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 10, 1)")
                .arg(firstOfToday()));
    // The table is away only while the window opens. It is put back before the first check,
    // because a failing ASSERT leaves the test at once and the next SetUp needs the table.
    execute(QStringLiteral("rename table T_MMakePlanh to T_MMakePlanhGone"));
    open();
    execute(QStringLiteral("rename table T_MMakePlanhGone to T_MMakePlanh"));
    ASSERT_EQ(messages.messages().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("生管/制造-制造通知单"));
    EXPECT_EQ(window->tree().nodeCount(), 1);
    ASSERT_NE(window->tree().currentItem(), nullptr);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("所有客户代号"));
    // No notice could be shown, so there is nothing to modify.
    EXPECT_FALSE(window->bar().button(Command::Update)->isEnabled());
}

// The banner over the tree names the window's subsystem and kind, nine blanks and an "X".
TEST_F(NoticeWindow, TheBannerReadsSubsystemAndKindNineBlanksAndAnX)
{
    open();
    // The blanks are built from their count, which can be read here where nine blanks in a text
    // could not.
    EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmdMain"))->text(),
              QStringLiteral("制造-制造通知单") + QString(9, u' ') + QStringLiteral("X"));
}

TEST_F(NoticeWindow, TheFinderSelectsTheChosenNoticeInTheTree)
{
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 10, 1), "
                           "(%2, curdate(), 503, 'C2', 'P1', 'D1', 10, 1)")
                .arg(number)
                .arg(number + 1));
    // The whole noticed quantity of 10 is received, and that is what the finder lists as 结案; batch
    // 503 is left without a receipt.
    execute(QStringLiteral("update T_POrder set F_WoNo = %1, F_InQty = 10, F_ProdQty = 10 where "
                           "F_ProdNo = 501")
                .arg(number));
    open();
    // The finder comes from the registry under the name SetUp added it with; the cast gives null
    // for a window of another class.
    auto *finder = qobject_cast<prodapp::frmMMakePlanQuery *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmMMakePlanQuery")));
    ASSERT_NE(finder, nullptr);
    finder->StrType = QStringLiteral("MMP");
    finder->status().setCurrentText(QStringLiteral("结案"));
    finder->cmdquery_Click();
    // The other notice is on the batch without a receipt, so the chosen status leaves one row.
    ASSERT_EQ(finder->list().maxRows(), 1);
    EXPECT_EQ(finder->list().text(1, 1), QString::number(number));
    EXPECT_EQ(finder->list().text(1, 11), QStringLiteral("结案"));
    finder->list().setActiveCell(1, 1);
    finder->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
    // The window opens on the newest notice, number + 1, so the selection has moved to this one
    // through the finder.
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(number));
}

// The print panel opens and closes on Print alone; a panel button closes it after its check.
TEST_F(NoticeWindow, ThePrintPanelStaysUntilPrintOrOneOfItsButtons)
{
    // Two notices, because the panel must stay open when the clerk moves from one to the other.
    const qint64 number = firstOfToday();
    execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, "
                           "F_ItemNo, F_DepartmentID, F_ProdQty, F_PrdType) values "
                           "(%1, curdate(), 501, 'C1', 'P1', 'D1', 10, 1), "
                           "(%2, curdate(), 503, 'C1', 'P1', 'D1', 10, 1)")
                .arg(number)
                .arg(number + 1));
    open();
    const QFrame &panel = window->printPanel();
    click(Command::Print);
    // isHidden tells whether the panel itself was hidden, whatever the state of the window around
    // it.
    ASSERT_FALSE(panel.isHidden());
    clickNode(QString::number(number));
    EXPECT_FALSE(panel.isHidden()) << "another notice shown";
    click(Command::Add);
    EXPECT_FALSE(panel.isHidden()) << "a notice begun";
    click(Command::Null);
    EXPECT_FALSE(panel.isHidden()) << "cancelled";
    click(Command::Print);
    EXPECT_TRUE(panel.isHidden());
    // Opened once more, since the second Print closed it and the button has to find it open.
    click(Command::Print);
    window->button(QStringLiteral("Command2")).click();
    EXPECT_TRUE(panel.isHidden()) << "after the refused print window";
    // The recorder is not cleared in this test, so this also shows that opening, moving, adding
    // and cancelling gave no message.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
}

} // namespace
