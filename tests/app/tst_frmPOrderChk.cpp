#include "app/planning/frmPOrderChk.h"
#include "app/navigator/RightGroupCatalogue.h"
#include "platform/db/Connection.h"
#include "controls/toolbar/BandBar1.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using planapp::frmPOrderChk;

namespace {

QString scalarText(const QString &sql)
{
    return qe::test::scalar(sql).toString();
}

// The order review for user U1 ("张三"), who holds the sections of sales, production control
// and the final review, over batches of a finished product with an approved bill, one
// without a bill, and a material.
class OrderReview : public qe::test::WindowTest<frmPOrderChk> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_POrderChk", "T_POrder", "T_PMrph", "T_PMrpi", "T_EItem", "T_EBom",
                               "T_EBomCheck", "T_BOrderi", "T_BOrderh", "T_SUser", "T_SSpecRight",
                               "T_SSpecModule", "T_SModule", "T_SRight", "T_SLog", "T_WStockQtyi",
                               "T_WStockQtyh"});
        // The review sections as a company's database comes with them.
        navigator::seedGroupRights(qe::db::Connection::ofThread());
        for (const char *sql : {
                 "insert into T_SUser (F_UserID, F_User, F_UserName) values ('U1', 'zs', '张三'), "
                 "('U2', 'ls', '李四')",
                 "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                 "('Pap001', '订单审核表', 'frmPOrderChk')",
                 "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Pap001', "
                 "1)",
                 "insert into T_SSpecRight (F_UserID, F_ModuleID, F_RightID) "
                 "select 'U1', F_ModuleID, F_RightID from T_SSpecModule "
                 "where F_RightName in ('业务审核', '生管审核', '终审权限')",
                 "insert into T_EItem (F_ItemNo, F_ItemName, F_Type) values ('FG1', '成品一', "
                 "'成品'), "
                 "('FG2', '成品二', '成品'), ('RM1', '材料一', '材料'), ('C1', '子件', '材料')",
                 "insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values ('FG1', 'C1', 2)",
                 "insert into T_EBomCheck (F_GoodsNo, F_Approve) values ('FG1', 'U9')",
                 "insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo, F_CustNo, F_OrderCount, "
                 "F_DeliverDate, F_BStradCon, F_EGAdmit, F_EGModel, F_PUprovider, F_QCStd, "
                 "F_MKDate) values "
                 "(202601001, 20260105001, 'FG1', 'C01', 100, '2026-02-01', 2, 2, 2, 2, 2, 2), "
                 "(202602001, 20260205001, 'FG2', 'C01', 50, '2026-03-01', 2, 2, 2, 2, 2, 2), "
                 "(202602002, 20260205001, 'RM1', 'C01', 10, '2026-03-01', 2, 2, 2, 2, 2, 2)",
                 "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo, F_BkQty) values "
                 "(20260105001, '1', 202601001, 'FG1', 5)",
             })
            qe::test::execute(QString::fromUtf8(sql));
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
    // Shows a batch as a click on its node does.
    void show(const char *batch)
    {
        auto &tree = window->tvwPOrderChk();
        tree.selectNode(tree.findText(QString::fromLatin1(batch)));
        window->TreeviewClick();
    }
    void choose(const char *option)
    {
        window->control<QRadioButton>(QString::fromLatin1(option)).setChecked(true);
    }
    QString label(const char *name)
    {
        return window->control<QLabel>(QString::fromLatin1(name)).text();
    }
    // Readable in a failure's report.
    std::string row(const char *columns, const char *batch)
    {
        return scalarText(
                   QStringLiteral("select concat_ws('|', %1) from T_POrderChk where F_ProdNo = %2")
                       .arg(QLatin1StringView(columns), QLatin1StringView(batch)))
            .toStdString();
    }
};

TEST_F(OrderReview, TheTreeListsTheMonthsNewestFirstAndTheNewestBatchIsShown)
{
    open();
    auto &tree = window->tvwPOrderChk();
    QStringList texts;
    for (int i = 1; i <= tree.nodeCount(); ++i)
        texts << tree.node(i)->text(0);
    EXPECT_EQ(texts,
              (QStringList{QStringLiteral("最近12个月所有销售订单批号"),
                           QStringLiteral("2026-02月份订单批号"), QStringLiteral("202602002"),
                           QStringLiteral("202602001"), QStringLiteral("2026-01月份订单批号"),
                           QStringLiteral("202601001")}));
    EXPECT_EQ(window->box(QStringLiteral("txtOrderItem")).text(), QStringLiteral("202602002"));
    EXPECT_EQ(window->box(QStringLiteral("txtProductType")).text(), QStringLiteral("材料"));
    const auto &tabs = window->SSTSellType();
    EXPECT_TRUE(tabs.isTabEnabled(0));
    EXPECT_FALSE(tabs.isTabEnabled(1));
    EXPECT_TRUE(tabs.isTabEnabled(5));
    EXPECT_TRUE(tabs.isTabEnabled(6));
    EXPECT_FALSE(tabs.isTabEnabled(2));
    EXPECT_EQ(window->currentSection(), QStringLiteral("业务")) << "the first tab the user may use";

    show("202601001");
    EXPECT_EQ(label("lblBkQty"), QStringLiteral("5."));
    EXPECT_FALSE(window->control<QRadioButton>(QStringLiteral("optBStradConOk")).isChecked());
    EXPECT_FALSE(window->control<QRadioButton>(QStringLiteral("optBStradConNo")).isChecked());
}

// A section signed by a user who is no user any more stays signed: its label shows the stored
// identifier, so the section can be withdrawn but not signed over, and a final review signed so
// locks the batch. A signer of blanks alone is a signer too.
TEST_F(OrderReview, ASignerWhoIsNoUserAnyMoreStillSigns)
{
    open();
    const struct {
        const char *column;
        const char *signer;
        const char *label;
        bool signable, withdrawable;
    } cases[] = {{"F_BSChecker", "U7", "lblBSChecker", true, true},
                 {"F_CSChecker", "U7", "lblCSChecker", false, false},
                 {"F_BSChecker", "  ", "lblBSChecker", true, true},
                 {"F_CSChecker", "  ", "lblCSChecker", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " '" + c.signer + "'");
        qe::test::execute(QStringLiteral("update T_POrderChk set F_BSChecker = '', F_CSChecker = "
                                         "'', %1 = '%2' where F_ProdNo = 202601001")
                              .arg(QLatin1StringView(c.column), QLatin1StringView(c.signer)));
        show("202601001");
        EXPECT_EQ(label(c.label), QLatin1StringView(c.signer));
        EXPECT_EQ(window->control<QPushButton>(QStringLiteral("cmdBSChecker")).isEnabled(),
                  c.signable);
        EXPECT_EQ(window->control<QPushButton>(QStringLiteral("cmdBSCheckerNull")).isEnabled(),
                  c.withdrawable);
    }
}

// A section opens for a right named for it, whatever the right's group: the company's other
// special rights (price lists, message, document and report groups, section blocks) open none,
// a right of another group named for the warehouse opens the warehouse's.
TEST_F(OrderReview, ASectionOpensForARightNamedForItWhateverItsGroup)
{
    for (const char *sql :
         {"insert into T_SSpecModule values ('XX', '09', '仓库复核')",
          "insert into T_SSpecRight select 'U1', F_ModuleID, F_RightID from T_SSpecModule "
          "where F_ModuleID <> 'Pap001'"})
        qe::test::execute(QString::fromUtf8(sql));
    open();
    const auto &tabs = window->SSTSellType();
    QString enabled;
    for (int tab = 0; tab < tabs.count(); ++tab)
        enabled += tabs.isTabEnabled(tab) ? u'1' : u'0';
    EXPECT_EQ(enabled, QStringLiteral("1010011"));
}

// A user whose special rights name no section finds every tab closed: the tab shown stays in
// front, and its inputs and buttons cannot be used.
TEST_F(OrderReview, WithoutASectionRightEveryTabIsClosedAndTheShownOneUnusable)
{
    qe::test::execute(QStringLiteral("delete from T_SSpecRight"));
    open();
    const auto &tabs = window->SSTSellType();
    for (int tab = 0; tab < tabs.count(); ++tab)
        EXPECT_FALSE(tabs.isTabEnabled(tab)) << tab;
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(window->currentSection(), QStringLiteral("业务"));
    EXPECT_FALSE(window->box(QStringLiteral("txtBsNote")).isEnabled());
    EXPECT_FALSE(window->control<QRadioButton>(QStringLiteral("optBStradConOk")).isEnabled());
    EXPECT_FALSE(window->control<QPushButton>(QStringLiteral("cmdBSChecker")).isEnabled());
}

// Print follows the print right of the user's row for the window the module table names; with
// no module row naming the window it stays as the window opened it, on.
TEST_F(OrderReview, PrintFollowsThePrintRightOfTheWindowsModuleRow)
{
    const struct {
        bool named;
        int printRight;
        bool on;
    } cases[] = {{true, 0, false}, {true, 1, true}, {false, 0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.named << "/" << c.printRight);
        qe::test::execute(QStringLiteral("update T_SModule set F_Forms = '%1'")
                              .arg(c.named ? QStringLiteral("frmPOrderChk") : QStringLiteral("x")));
        qe::test::execute(
            QStringLiteral("update T_SRight set F_PrintRight = %1").arg(c.printRight));
        open();
        EXPECT_EQ(window->bar().button(toolbar::Command::Print)->isEnabled(), c.on);
        EXPECT_FALSE(window->bar().button(toolbar::Command::Add)->isEnabled());
        EXPECT_FALSE(window->bar().button(toolbar::Command::Save)->isEnabled());
        close();
    }
}

// A batch shows its answers (a value other than 0 and 1 choosing neither option), its way only
// when it is one of the four, a signer with no time without one, and an unset warehouse date as
// the server's day; a month node then empties the texts and labels and keeps the options and
// dates, every sign-off button on and every withdrawal off.
TEST_F(OrderReview, ABatchShowsItsAnswersAndAMonthNodeKeepsOptionsAndDates)
{
    qe::test::execute(QStringLiteral(
        "update T_POrderChk set F_BStradCon = 1, F_EGAdmit = 0, F_EGModel = 7, F_Way = '外发', "
        "F_MKChecker = 'U2', F_MKCheckTime = '1899-12-30', F_WIEndtime = '1899-12-30', "
        "F_WPEndTime = '2026-04-05' where F_ProdNo = 202601001"));
    open();
    show("202601001");
    const auto checked = [this](const char *name) {
        return window->control<QRadioButton>(QString::fromLatin1(name)).isChecked();
    };
    EXPECT_TRUE(checked("optBStradConOk"));
    EXPECT_TRUE(checked("optEGAdmitNo"));
    EXPECT_FALSE(checked("optEGModelOk") || checked("optEGModelNo"));
    EXPECT_EQ(window->control<QComboBox>(QStringLiteral("cboWay")).currentIndex(), -1);
    EXPECT_EQ(label("lblMKChecker"), QStringLiteral("李四"));
    EXPECT_EQ(label("lblMKCheckTime"), QString());
    const QDate serverDay =
        qe::test::scalar(QStringLiteral("select curdate()")).toDate();
    const auto day = [this](const char *name) {
        return window->control<qe::widgets::DateEdit>(QString::fromLatin1(name))
            .value()
            .toDateTime()
            .date();
    };
    EXPECT_EQ(day("dtpWIEndtime"), serverDay);
    EXPECT_EQ(day("dtpWPEndtime"), QDate(2026, 4, 5));
    EXPECT_TRUE(window->control<QPushButton>(QStringLiteral("cmdMKCheckerNull")).isEnabled());

    auto &tree = window->tvwPOrderChk();
    tree.selectNode(tree.findText(QStringLiteral("2026-01月份订单批号")));
    window->TreeviewClick();
    EXPECT_EQ(window->box(QStringLiteral("txtOrderItem")).text(), QString());
    EXPECT_EQ(label("lblMKChecker"), QString());
    EXPECT_TRUE(checked("optBStradConOk")) << "the options keep what they showed";
    EXPECT_EQ(day("dtpWPEndtime"), QDate(2026, 4, 5));
    EXPECT_TRUE(window->control<QPushButton>(QStringLiteral("cmdMKChecker")).isEnabled());
    EXPECT_FALSE(window->control<QPushButton>(QStringLiteral("cmdMKCheckerNull")).isEnabled());
}

TEST_F(OrderReview, SignOffsFollowOneProtocolAndOnlyTheSignerWithdraws)
{
    open();
    show("202601001");
    window->signOff(QStringLiteral("业务"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请输入完整信息，才可以审核！")});
    EXPECT_EQ(row("F_BSChecker", "202601001"), std::string());

    messages.clear();
    choose("optBStradConOk");
    window->box(QStringLiteral("txtBsNote")).setText(QStringLiteral("可以接单"));
    window->signOff(QStringLiteral("业务"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要审核吗？")});
    EXPECT_EQ(row("F_BStradCon, F_BSNote, F_BSChecker, year(F_BSCheckTime) > 2000", "202601001"),
              std::string("1|可以接单|U1|1"));
    EXPECT_EQ(label("lblBSChecker"), QStringLiteral("张三"));
    // The time label writes the stored time in the workstation's short date and time form.
    const QDateTime signedAt = qe::test::scalar(QStringLiteral(
        "select F_BSCheckTime from T_POrderChk where F_ProdNo = 202601001")).toDateTime();
    EXPECT_EQ(label("lblBSCheckTime"), QLocale().toString(signedAt, QLocale::ShortFormat));
    EXPECT_TRUE(window->control<QPushButton>(QStringLiteral("cmdBSCheckerNull")).isEnabled());

    messages.clear();
    window->signOff(QStringLiteral("业务"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要更新审核吗？")});

    // Production control signed by another user: neither a new sign-off nor a withdrawal.
    qe::test::execute(QStringLiteral("update T_POrderChk set F_MKDate = 1, F_MKChecker = 'U2', "
                                     "F_MKCheckTime = now() where F_ProdNo = 202601001"));
    show("202601001");
    const QDateTime stored = qe::test::scalar(QStringLiteral(
        "select F_MKCheckTime from T_POrderChk where F_ProdNo = 202601001")).toDateTime();
    EXPECT_EQ(label("lblMKCheckTime"), QLocale().toString(stored, QLocale::ShortFormat));
    messages.clear();
    window->signOff(QStringLiteral("生管"));
    window->withdraw(QStringLiteral("生管"));
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("其他的用户已经审核，您不可以再进行审核操作"),
                           QStringLiteral("其他的用户已经审核，您不可以再进行取消审核操作")}));

    messages.clear();
    window->withdraw(QStringLiteral("业务"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要取消审核吗？")});
    EXPECT_EQ(row("F_BStradCon, F_BSNote, F_BSChecker, year(F_BSCheckTime)", "202601001"),
              std::string("2|||1899"));
    EXPECT_EQ(label("lblBSChecker"), QString());
}

// Another workstation passes the batch's final review, or another user signs production
// control, after the batch was shown: this one's sign-off or withdrawal is judged by the sheet
// as stored now, refused as one shown so is, stores nothing, and the batch shows as it stands;
// a sheet past its final review offers no sign-off, so none is said.
TEST_F(OrderReview, ASignOffOrWithdrawalIsJudgedByTheSheetAsStoredNow)
{
    const struct {
        const char *what;
        const char *shownSigner; // production control's signer when the batch is shown
        const char *meanwhile;
        bool withdraws;
        QStringList said;
        std::string stored; // F_MKChecker|F_CSChecker afterwards
        QString signer, finalReviewer; // the names shown afterwards
    } cases[] = {
        {"final review passed, withdrawn", "U1", "update T_POrderChk set F_CSChecker = 'U2'", true,
         {QStringLiteral("您确实需要取消审核吗？"), QStringLiteral("已经通过了终审，不可以取消审核")},
         "U1|U2", QStringLiteral("张三"), QStringLiteral("李四")},
        {"signed by another, withdrawn", "U1", "update T_POrderChk set F_MKChecker = 'U2'", true,
         {QStringLiteral("您确实需要取消审核吗？"),
          QStringLiteral("其他的用户已经审核，您不可以再进行取消审核操作")},
         "U2|", QStringLiteral("李四"), QString()},
        {"signed by another, signed", "", "update T_POrderChk set F_MKChecker = 'U2'", false,
         {QStringLiteral("您确实需要审核吗？"),
          QStringLiteral("其他的用户已经审核，您不可以再进行审核操作")},
         "U2|", QStringLiteral("李四"), QString()},
        {"final review passed, signed", "", "update T_POrderChk set F_CSChecker = 'U2'", false,
         {QStringLiteral("您确实需要审核吗？")}, "|U2", QString(), QStringLiteral("李四")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::execute(QStringLiteral("update T_POrderChk set F_MKDate = 1, F_MKChecker = '%1', "
                                         "F_CSChecker = '' where F_ProdNo = 202601001")
                              .arg(QLatin1StringView(c.shownSigner)));
        open();
        show("202601001");
        choose("optMKDateOk");
        qe::test::execute(QString::fromLatin1(c.meanwhile));
        messages.clear();
        if (c.withdraws)
            window->withdraw(QStringLiteral("生管"));
        else
            window->signOff(QStringLiteral("生管"));
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(row("F_MKChecker, F_CSChecker", "202601001"), c.stored);
        EXPECT_EQ(label("lblMKChecker"), c.signer);
        EXPECT_EQ(label("lblCSChecker"), c.finalReviewer);
        close();
    }
}

// Another user of the same name counts as the signer, on screen and in the sheet as stored:
// production control signed by U3, also "张三", is signed again and withdrawn by U1.
TEST_F(OrderReview, AUserOfTheSignersNameSignsAgainAndWithdraws)
{
    qe::test::execute(QStringLiteral(
        "insert into T_SUser (F_UserID, F_User, F_UserName) values ('U3', 'zs2', '张三')"));
    const struct {
        const char *what;
        bool withdraws;
        QString asked;
        std::string stored; // F_MKDate|F_MKChecker afterwards
        QString signer;     // the name shown afterwards
    } cases[] = {
        {"signed again", false, QStringLiteral("您确实需要更新审核吗？"), "1|U1",
         QStringLiteral("张三")},
        {"withdrawn", true, QStringLiteral("您确实需要取消审核吗？"), "0|", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::execute(QStringLiteral("update T_POrderChk set F_MKDate = 1, F_MKChecker = 'U3' "
                                         "where F_ProdNo = 202601001"));
        open();
        show("202601001");
        ASSERT_EQ(label("lblMKChecker"), QStringLiteral("张三"));
        messages.clear();
        if (c.withdraws)
            window->withdraw(QStringLiteral("生管"));
        else
            window->signOff(QStringLiteral("生管"));
        EXPECT_EQ(messages.texts(), QStringList{c.asked});
        EXPECT_EQ(row("F_MKDate, F_MKChecker", "202601001"), c.stored);
        EXPECT_EQ(label("lblMKChecker"), c.signer);
        close();
    }
}

// With the root or a month chosen no batch is shown: a sign-off says the number does not
// convert and stores nothing.
TEST_F(OrderReview, ASignOffWithoutABatchShownStoresNothing)
{
    open();
    auto &tree = window->tvwPOrderChk();
    for (QTreeWidgetItem *node : {tree.node(1), tree.node(2)}) {
        SCOPED_TRACE(node->text(0).toStdString());
        tree.selectNode(node);
        window->TreeviewClick();
        ASSERT_EQ(window->box(QStringLiteral("txtOrderItem")).text(), QString());
        messages.clear();
        choose("optBStradConOk");
        window->signOff(QStringLiteral("业务"));
        EXPECT_EQ(messages.texts(),
                  (QStringList{QStringLiteral("您确实需要审核吗？"), QStringLiteral("类型不匹配")}));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_POrderChk where "
                                            "F_BSChecker <> ''")),
                  QStringLiteral("0"));
    }
}

// A warehouse clerk, who may not open the final review, withdraws his own sign-off while the
// final review is unsigned; the withdrawal in the same display keeps the completion dates
// his sign-off stored.
TEST_F(OrderReview, AWarehouseClerkWithdrawsAndTheSignedDatesStay)
{
    qe::test::execute(QStringLiteral(
        "delete from T_SSpecRight where F_UserID = 'U1' and F_RightID in ('01', '06', '07')"));
    qe::test::execute(QStringLiteral("insert into T_SSpecRight (F_UserID, F_ModuleID, F_RightID) "
                                     "values ('U1', 'Pap001', '03')"));
    open();
    show("202601001");
    window->SSTSellType().setCurrentIndex(2);
    ASSERT_EQ(window->currentSection(), QStringLiteral("仓库"));
    window->control<qe::widgets::DateEdit>(QStringLiteral("dtpWIEndtime"))
        .setValue(qe::OleDate::fromDate(QDate(2026, 4, 1)));
    window->control<qe::widgets::DateEdit>(QStringLiteral("dtpWPEndtime"))
        .setValue(qe::OleDate::fromDate(QDate(2026, 4, 2)));
    window->box(QStringLiteral("txtWIFill")).setText(QStringLiteral("3"));
    window->signOff(QStringLiteral("仓库"));
    window->withdraw(QStringLiteral("仓库"));
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("您确实需要审核吗？"),
                                             QStringLiteral("您确实需要取消审核吗？")}));
    EXPECT_EQ(row("F_WIFill, coalesce(F_WIChecker, ''), date(F_WIEndtime), date(F_WPEndTime)",
                  "202601001"),
              std::string("0||2026-04-01|2026-04-02"));
    EXPECT_EQ(label("lblWIChecker"), QString());
}

TEST_F(OrderReview, ASalesSignOffWithoutTheSalesSectionIsRefusedFirst)
{
    qe::test::execute(QStringLiteral("delete from T_SSpecRight where F_RightID = '01'"));
    open();
    show("202601001");
    window->signOff(QStringLiteral("业务"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有业务审核权限，请检查")});
}

TEST_F(OrderReview, TheWayMustSuitTheItem)
{
    struct Case {
        const char *batch, *way, *message;
    };
    const std::vector<Case> cases = {
        {"202602002", "自制加工", "此物料属于材料,只能直接采购"},
        {"202602001", "外发加工", "此物料编号还没有BOM明细资料,只能直接采购"},
    };
    open();
    for (const Case &c : cases) {
        show(c.batch);
        auto &way = window->control<QComboBox>(QStringLiteral("cboWay"));
        way.setCurrentIndex(way.findText(QString::fromUtf8(c.way)));
        messages.clear();
        window->cmdCSChecker_Click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.batch;
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_POrder")), QStringLiteral("0"));
}

TEST_F(OrderReview, TheDecisionStoresTheWayTheRequirementAndThePlanTogether)
{
    open();
    show("202601001");
    auto &way = window->control<QComboBox>(QStringLiteral("cboWay"));
    way.setCurrentIndex(way.findText(QStringLiteral("自制加工")));
    window->cmdCSChecker_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要审核吗？")});
    EXPECT_EQ(row("F_Way, F_CSChecker", "202601001"), std::string("自制加工|U1"));
    // The delivery date the box shows in the workstation's short form is stored as the day it is.
    EXPECT_EQ(window->box(QStringLiteral("txtDeliverDate")).text(),
              QLocale().toString(QDate(2026, 2, 1), QLocale::ShortFormat));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_OrderMode, F_Status, F_Ordqty, "
                                        "F_Balqty, date(F_DeliverDate)) from T_POrder "
                                        "where F_ProdNo = 202601001")),
              QStringLiteral("自制加工|0|100|105|2026-02-01"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', h.F_OrderQty, count(i.F_ItemNo)) "
                                        "from T_PMrph h left join T_PMrpi i on i.F_ProdNo = "
                                        "h.F_ProdNo where h.F_ProdNo = 202601001")),
              QStringLiteral("105|1"));
    EXPECT_FALSE(window->control<QPushButton>(QStringLiteral("cmdBSChecker")).isEnabled());
    EXPECT_FALSE(way.isEnabled());

    // A batch whose requirement row exists already: the decision is taken back whole.
    qe::test::execute(QStringLiteral("insert into T_POrder (F_ProdNo) values (202602001)"));
    show("202602001");
    way.setCurrentIndex(way.findText(QStringLiteral("直接采购")));
    messages.clear();
    window->cmdCSChecker_Click();
    EXPECT_EQ(row("coalesce(F_Way, ''), coalesce(F_CSChecker, '')", "202602001"), std::string("|"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_PMrph where F_ProdNo = 202602001")),
              QStringLiteral("0"));
    EXPECT_EQ(label("lblCSChecker"), QString());
}

// What each way leaves: a cancelled batch cancels its sales lines and still gets its plan, a
// bought finished product needs no bill, and a semi-finished product whose bill is not
// approved is refused after the question with nothing stored.
TEST_F(OrderReview, EachWayLeavesItsRequirementPlanAndSalesLines)
{
    for (const char *sql :
         {"insert into T_EItem (F_ItemNo, F_ItemName, F_Type) values ('SF1', '半成品一', '半成品')",
          "insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values ('SF1', 'C1', 1)",
          "insert into T_EBomCheck (F_GoodsNo, F_Approve) values ('SF1', '')",
          "insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo, F_CustNo, F_OrderCount, "
          "F_DeliverDate) values (202602003, 20260205001, 'SF1', 'C01', 8, '2026-03-01')",
          "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo, F_Status) values "
          "(20260205001, '2', 202602002, 'RM1', 0)"})
        qe::test::execute(QString::fromUtf8(sql));
    const struct {
        const char *batch, *way, *refusal, *requirement, *plan, *salesLines, *signer;
    } cases[] = {
        {"202602002", "取消订单", "", "取消订单|2|10", "1|0", "2", "张三"},
        {"202602001", "直接采购", "", "直接采购|0|50", "1|0", "", "张三"},
        {"202602003", "外发加工",
         "您所审核的物料编号没有BOM清单 或是 没有经过审核/核准的BOM清单,不能审核", "", "0|0", "",
         ""},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.batch);
        show(c.batch);
        auto &way = window->control<QComboBox>(QStringLiteral("cboWay"));
        way.setCurrentIndex(way.findText(QString::fromUtf8(c.way)));
        messages.clear();
        window->cmdCSChecker_Click();
        QStringList said{QStringLiteral("您确实需要审核吗？")};
        if (*c.refusal)
            said << QString::fromUtf8(c.refusal);
        EXPECT_EQ(messages.texts(), said);
        const QString batch = QString::fromLatin1(c.batch);
        EXPECT_EQ(scalarText(QStringLiteral("select coalesce(concat_ws('|', max(F_OrderMode), "
                                            "max(F_Status), max(F_Ordqty)), '') from T_POrder "
                                            "where F_ProdNo = %1")
                                 .arg(batch)),
                  QString::fromUtf8(c.requirement));
        EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from T_PMrph where "
                                            "F_ProdNo = %1), '|', (select count(*) from T_PMrpi "
                                            "where F_ProdNo = %1))")
                                 .arg(batch)),
                  QString::fromUtf8(c.plan));
        EXPECT_EQ(scalarText(QStringLiteral("select coalesce(group_concat(F_Status), '') from "
                                            "T_BOrderi where F_ProdNo = %1")
                                 .arg(batch)),
                  QString::fromUtf8(c.salesLines));
        EXPECT_EQ(label("lblCSChecker"), QString::fromUtf8(c.signer));
    }
}

// A final decision refused after the question takes its name away again: the sign-offs and the
// way open again, but the withdrawals its name turned off stay off until the batch is shown
// again.
TEST_F(OrderReview, ARefusedDecisionLeavesTheWithdrawalsOff)
{
    for (const char *sql :
         {"insert into T_EItem (F_ItemNo, F_ItemName, F_Type) values ('SF1', '半成品一', '半成品')",
          "insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values ('SF1', 'C1', 1)",
          "insert into T_EBomCheck (F_GoodsNo, F_Approve) values ('SF1', '')",
          "insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo, F_CustNo, F_OrderCount, "
          "F_DeliverDate, F_BStradCon, F_BSChecker, F_MKDate, F_MKChecker) values (202602003, "
          "20260205001, 'SF1', 'C01', 8, '2026-03-01', 1, 'U1', 1, 'U1')"})
        qe::test::execute(QString::fromUtf8(sql));
    open();
    show("202602003");
    const auto enabled = [this](const char *name) {
        return window->control<QPushButton>(QString::fromLatin1(name)).isEnabled();
    };
    ASSERT_TRUE(enabled("cmdBSCheckerNull"));
    ASSERT_TRUE(enabled("cmdMKCheckerNull"));
    auto &way = window->control<QComboBox>(QStringLiteral("cboWay"));
    way.setCurrentIndex(way.findText(QStringLiteral("外发加工")));
    messages.clear();
    window->cmdCSChecker_Click();
    EXPECT_EQ(messages.texts().value(1),
              QStringLiteral("您所审核的物料编号没有BOM清单 或是 没有经过审核/核准的BOM清单,不能审核"));
    EXPECT_EQ(label("lblCSChecker"), QString());
    EXPECT_TRUE(enabled("cmdBSChecker"));
    EXPECT_TRUE(enabled("cmdMKChecker"));
    EXPECT_TRUE(way.isEnabled());
    EXPECT_FALSE(enabled("cmdBSCheckerNull"));
    EXPECT_FALSE(enabled("cmdMKCheckerNull"));

    show("202602003");
    EXPECT_TRUE(enabled("cmdBSCheckerNull"));
    EXPECT_TRUE(enabled("cmdMKCheckerNull"));
}

// A batch without a delivery date is not decided: after the question the date does not
// convert, nothing is stored, and the final reviewer's name stays shown as the click left it.
TEST_F(OrderReview, ABatchWithoutADeliveryDateIsNotDecided)
{
    qe::test::execute(QStringLiteral(
        "update T_POrderChk set F_DeliverDate = '1899-12-30' where F_ProdNo = 202601001"));
    open();
    show("202601001");
    ASSERT_EQ(window->box(QStringLiteral("txtDeliverDate")).text(), QString());
    auto &way = window->control<QComboBox>(QStringLiteral("cboWay"));
    way.setCurrentIndex(way.findText(QStringLiteral("自制加工")));
    window->control<QPushButton>(QStringLiteral("cmdCSChecker")).click();
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("您确实需要审核吗？"), QStringLiteral("类型不匹配")}));
    EXPECT_EQ(row("coalesce(F_Way, ''), coalesce(F_CSChecker, '')", "202601001"),
              std::string("|"));
    for (const char *table : {"T_POrder", "T_PMrph", "T_PMrpi"})
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1").arg(QLatin1String(table))),
                  QStringLiteral("0"))
            << table;
    EXPECT_EQ(label("lblCSChecker"), QStringLiteral("张三"));
}

// The decision takes the batch as stored when it is decided: a quantity, delivery date or
// spare another workstation stored meanwhile (a change notice applied) is the one the
// requirement and the plan take, and a batch deleted meanwhile is decided no more: the clerk is
// told, and the newest batch left is shown instead.
TEST_F(OrderReview, TheDecisionTakesTheBatchAsStoredNow)
{
    const struct {
        const char *what;
        const char *meanwhile;
        QString requirement;
        QString plan;
        QStringList said; // after the question
    } cases[] = {
        {"changed",
         "update T_POrderChk set F_OrderCount = 80, F_DeliverDate = '2026-02-15' where F_ProdNo "
         "= 202601001; update T_BOrderi set F_BkQty = 3 where F_ProdNo = 202601001",
         QStringLiteral("80|83|2026-02-15"), QStringLiteral("83"), {}},
        {"deleted", "delete from T_POrderChk where F_ProdNo = 202601001", QString(), QString(),
         {QStringLiteral("本单已被其他用户删除，本次操作没有完成！")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (window)
            close();
        qe::test::execute(QStringLiteral(
            "delete from T_POrder; delete from T_PMrph; delete from T_PMrpi; "
            "update T_POrderChk set F_CSChecker = '', F_Way = '', F_OrderCount = 100, "
            "F_DeliverDate = '2026-02-01' where F_ProdNo = 202601001; "
            "update T_BOrderi set F_BkQty = 5"));
        open();
        show("202601001");
        qe::test::execute(QString::fromLatin1(c.meanwhile));
        auto &way = window->control<QComboBox>(QStringLiteral("cboWay"));
        way.setCurrentIndex(way.findText(QStringLiteral("自制加工")));
        messages.clear();
        window->cmdCSChecker_Click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要审核吗？")} + c.said);
        EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_Ordqty, F_Balqty, "
                                            "date(F_DeliverDate)) from T_POrder where F_ProdNo "
                                            "= 202601001")),
                  c.requirement);
        EXPECT_EQ(scalarText(QStringLiteral("select F_OrderQty from T_PMrph where F_ProdNo = "
                                            "202601001")),
                  c.plan);
    }
    // The batch gone, the newest left is shown.
    EXPECT_EQ(window->box(QStringLiteral("txtOrderItem")).text(), QStringLiteral("202602002"));
}

TEST_F(OrderReview, ABatchDecidedMeanwhileIsNotDecidedAgain)
{
    open();
    show("202602002");
    qe::test::execute(
        QStringLiteral("update T_POrderChk set F_Way = '直接采购', F_CSChecker = 'U2' "
                       "where F_ProdNo = 202602002"));
    auto &way = window->control<QComboBox>(QStringLiteral("cboWay"));
    way.setCurrentIndex(way.findText(QStringLiteral("取消订单")));
    window->cmdCSChecker_Click();
    EXPECT_EQ(row("F_Way, F_CSChecker", "202602002"), std::string("直接采购|U2"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_POrder")), QStringLiteral("0"));
}

} // namespace

// A click beside the batches shows the chosen batch's review again, as a click on it does.
TEST_F(OrderReview, AClickBesideTheBatchesShowsTheChosenBatchAgain)
{
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tvwPOrderChk(), window->tvwPOrderChk().findText(QStringLiteral("202601001")));
    EXPECT_EQ(window->box(QStringLiteral("txtOrderItem")).text(), QStringLiteral("202601001"));
}
