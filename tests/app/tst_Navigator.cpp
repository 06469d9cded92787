#include "tests/support/ShellFixture.h"

#include "app/navigator/FrmMainMenu.h"
#include "app/navigator/FunctionCatalogue.h"
#include "app/navigator/RightGroupCatalogue.h"
#include "app/navigator/WindowModes.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/report/FrmReports.h"
#include "app/common/CommonWindows.h"
#include "app/shell/WindowRegistry.h"
#include <QMdiArea>
#include <QScrollBar>
#include <functional>
#include <QMdiSubWindow>
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSet>

#include <algorithm>

using qe::test::ShellFixture;

namespace {

// A currency window standing in for the real one: counts its instances and its
// exchange-rate choices.
class CurrencyWindow : public QWidget, public navigator::ExchangeRateEditing {
public:
    CurrencyWindow() { ++made; }
    void chooseExchangeRates() override { ++rateChoices; }
    static inline int made = 0;
    int rateChoices = 0;
};

class Navigator : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        addUser(QStringLiteral("u1"), QStringLiteral("u1"), QStringLiteral("p"));
        logIn(QStringLiteral("u1"), QStringLiteral("张三"));
        shell::WindowRegistry::instance().add(QStringLiteral("frmSCurrency"),
                                              [] { return new CurrencyWindow; });
        CurrencyWindow::made = 0;
    }
    void TearDown() override
    {
        shell::WindowRegistry::instance().remove(QStringLiteral("frmSCurrency"));
        ShellFixture::TearDown();
    }

    navigator::FrmMainMenu &open()
    {
        main->mnuMainMenu_Click();
        return *qobject_cast<navigator::FrmMainMenu *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmMainMenu")));
    }

    // The texts of the function leaves in the order of the tree.
    static QStringList leafTexts(const qe::widgets::NodeTree &tree)
    {
        QStringList texts;
        for (int i = 1; i <= tree.nodeCount(); ++i)
            if (tree.key(tree.node(i)).isEmpty())
                texts << tree.node(i)->text(0);
        return texts;
    }

    // Unfolds the node's branch and scrolls it into view; the point a mouse click hits it at.
    static QPoint pointOf(qe::widgets::NodeTree &tree, QTreeWidgetItem *node)
    {
        for (QTreeWidgetItem *up = node->parent(); up; up = up->parent())
            up->setExpanded(true);
        tree.scrollToItem(node);
        return tree.visualItemRect(node).center();
    }

    // Clicks the first leaf of a text as the user does.
    static void click(navigator::FrmMainMenu &nav, const QString &text)
    {
        QTreeWidgetItem *leaf = nav.modulesView().findText(text);
        ASSERT_NE(leaf, nullptr) << text.toStdString();
        nav.modulesView().selectNode(leaf);
        nav.ModulesView_NodeClick(leaf);
    }
};

TEST(FunctionCatalogue, HoldsTheFixedTreeAndOneEntryPerLeafText)
{
    EXPECT_EQ(navigator::sections().size(), 15u);
    EXPECT_EQ(navigator::groups().size(), 35u);
    EXPECT_EQ(navigator::leaves().size(), 258u);
    EXPECT_EQ(navigator::entries().size(), 225u);
    QSet<QString> keys;
    for (const auto &s : navigator::sections())
        keys << QString::fromLatin1(s.key).toLower();
    for (const auto &g : navigator::groups())
        keys << QString::fromLatin1(g.key).toLower();
    EXPECT_EQ(keys.size(), 50);
    for (const auto &leaf : navigator::leaves())
        EXPECT_NE(navigator::entryOf(QString::fromUtf8(leaf.text)), nullptr) << leaf.text;
}

TEST(FunctionCatalogue, LeafTextsAreMatchedExactly)
{
    struct Case {
        const char *text;
        const char *window; // nullptr: no entry
    } cases[] = {
        {"销售交货/退货明细报表", "frmAQuerybank2"},
        {"销售交货明细报表", "frmAQuerySales3"},
        {"汇率", "frmSCurrency"},
        {" 汇率", nullptr},
        {"汇率 ", nullptr},
        {"管理", nullptr},
    };
    for (const Case &c : cases) {
        const navigator::Entry *e = navigator::entryOf(QString::fromUtf8(c.text));
        if (!c.window)
            EXPECT_EQ(e, nullptr) << c.text;
        else
            EXPECT_EQ(e ? e->windowString() : QString(), QString::fromLatin1(c.window)) << c.text;
    }
    EXPECT_EQ(navigator::entryOf(QStringLiteral("物料不良记录报表"))->kind(), 2);
}

// The report functions are refused in the report's wording, every other in the window's; the
// stock in/out reports stand under the stock reports with their own codes and T_SModule rows.
TEST(FunctionCatalogue, ReportFunctionsAreRefusedInTheReportsWording)
{
    const struct {
        const char *text, *code, *window;
        qint16 kind;
    } cases[] = {
        {"物料不良记录报表", "Qrp006", "FrmQueryQItemBadRec", 2},
        {"物料入出库明细表", "Wap006", "FrmQueryWdetail", 2},
        {"物料入出库总表", "Wap007", "FrmQueryWtotal", 2},
        {"库存状态", "Wap020", "FrmQueryStock", 1},
    };
    const QList<navigator::ModuleRow> rows = navigator::moduleRows();
    for (const auto &c : cases) {
        const navigator::Entry *e = navigator::entryOf(QString::fromUtf8(c.text));
        ASSERT_NE(e, nullptr) << c.text;
        EXPECT_EQ(e->rightCodeString(), QString::fromLatin1(c.code)) << c.text;
        EXPECT_EQ(e->windowString(), QString::fromLatin1(c.window)) << c.text;
        EXPECT_EQ(e->kind(), c.kind) << c.text;
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const navigator::ModuleRow &r) {
            return r.rightCode == e->rightCodeString() && r.window == e->windowString();
        })) << c.text;
    }
    QStringList stockReports;
    for (const auto &leaf : navigator::leaves())
        if (QLatin1StringView(leaf.parent) == QLatin1StringView("InventoryRep"))
            stockReports << QString::fromUtf8(leaf.text);
    EXPECT_TRUE(stockReports.contains(QStringLiteral("物料入出库明细表")));
    EXPECT_TRUE(stockReports.contains(QStringLiteral("物料入出库总表")));
}

TEST_F(Navigator, TheTreeShowsOnlyWhatTheRightsAllow)
{
    const QStringList untested = {QStringLiteral("修改密码"),     QStringLiteral("科目余额"),
                                  QStringLiteral("总分类账报表"), QStringLiteral("明细分类账报表"),
                                  QStringLiteral("伙伴总分类账"), QStringLiteral("伙伴明细分类账")};
    struct Case {
        QStringList rights;
        QStringList leaves;
    } cases[] = {
        {{}, untested},
        {{QStringLiteral("Sap004")},
         {QStringLiteral("汇率"), QStringLiteral("修改密码"), QStringLiteral("货币设置"),
          QStringLiteral("科目余额"), QStringLiteral("总分类账报表"), QStringLiteral("明细分类账报表"),
          QStringLiteral("伙伴总分类账"), QStringLiteral("伙伴明细分类账")}},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"T_SRight"});
        grant(QStringLiteral("u1"), c.rights);
        navigator::FrmMainMenu nav;
        nav.open();
        EXPECT_EQ(leafTexts(nav.modulesView()), c.leaves);
        EXPECT_EQ(nav.modulesView().nodeCount(), 15 + 35 + c.leaves.size());
        EXPECT_EQ(nav.userName(), QStringLiteral("张三"));
    }
}

TEST_F(Navigator, ASectionBlockWithholdsTheSection)
{
    qe::test::execute(QStringLiteral("insert into T_SSpecRight values ('u1', 'SYSMod', 'Mod01')"));
    qe::test::execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName) values ('1', '广州测试公司')"));
    navigator::FrmMainMenu nav;
    nav.open();
    EXPECT_EQ(nav.modulesView().nodeByKey(QStringLiteral("Administration")), nullptr);
    EXPECT_EQ(leafTexts(nav.modulesView()).size(), 5);
    EXPECT_NE(nav.modulesView().nodeByKey(QStringLiteral("HumanResources")), nullptr);
    EXPECT_EQ(nav.companyName(), QStringLiteral("广州测试公司"));
}

TEST_F(Navigator, AClickWithoutTheRunRightIsRefused)
{
    navigator::FrmMainMenu &nav = open();
    click(nav, QStringLiteral("科目余额"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    EXPECT_EQ(main->childWindows().size(), 1); // the navigator alone
}

TEST_F(Navigator, AFunctionHasOneWindowPlacedBesideTheNavigator)
{
    grant(QStringLiteral("u1"), {QStringLiteral("Sap004")});
    navigator::FrmMainMenu &nav = open();
    click(nav, QStringLiteral("汇率"));
    click(nav, QStringLiteral("货币设置"));
    click(nav, QStringLiteral("汇率"));
    EXPECT_EQ(CurrencyWindow::made, 1);
    auto *currency = static_cast<CurrencyWindow *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmSCurrency")));
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->rateChoices, 2);
    EXPECT_EQ(currency->parentWidget()->pos(), QPoint(main->navigatorWidth(), 0));
    EXPECT_TRUE(messages.texts().isEmpty());

    // Closed, it is made anew at the next opening.
    currency->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    click(nav, QStringLiteral("货币设置"));
    EXPECT_EQ(CurrencyWindow::made, 2);
}

// A double-click opens the function as its first click does; the second click, which makes
// the navigator the active window, leaves the opened window in front.
TEST_F(Navigator, ADoubleClickLeavesTheOpenedWindowInFront)
{
    grant(QStringLiteral("u1"), {QStringLiteral("Sap004")});
    navigator::FrmMainMenu &nav = open();
    qe::widgets::NodeTree &tree = nav.modulesView();
    QTreeWidgetItem *leaf = tree.findText(QStringLiteral("货币设置"));
    ASSERT_NE(leaf, nullptr);
    const QPoint at = pointOf(tree, leaf);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    QWidget *currency = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmSCurrency"));
    ASSERT_NE(currency, nullptr);
    QMdiArea *area = main->findChild<QMdiArea *>();
    EXPECT_EQ(area->activeSubWindow(), currency->parentWidget());
    // The second press of the double-click activates the navigator, as any click on it does.
    area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(nav.parentWidget()));
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(area->activeSubWindow(), currency->parentWidget());
    EXPECT_EQ(CurrencyWindow::made, 1);
}

// A double-click on a node that opens nothing brings no window forward, not even the one an
// earlier click opened: the navigator stays the active window.
TEST_F(Navigator, ADoubleClickOnANodeThatOpensNothingLeavesTheNavigatorInFront)
{
    grant(QStringLiteral("u1"), {QStringLiteral("Sap004")});
    navigator::FrmMainMenu &nav = open();
    qe::widgets::NodeTree &tree = nav.modulesView();
    QTreeWidgetItem *currencyLeaf = tree.findText(QStringLiteral("货币设置"));
    ASSERT_NE(currencyLeaf, nullptr);
    QTreeWidgetItem *emptyGroup = nullptr;
    for (int n = 1; n <= tree.nodeCount() && !emptyGroup; ++n)
        if (!tree.key(tree.node(n)).isEmpty() && tree.node(n)->childCount() == 0)
            emptyGroup = tree.node(n);
    ASSERT_NE(emptyGroup, nullptr);
    struct Case {
        const char *what;
        QTreeWidgetItem *node;
    } cases[] = {
        {"the group holding the function", currencyLeaf->parent()},
        {"a group left without functions", emptyGroup},
    };
    QMdiArea *area = main->findChild<QMdiArea *>();
    auto *navigatorWindow = qobject_cast<QMdiSubWindow *>(nav.parentWidget());
    for (const Case &c : cases) {
        click(nav, QStringLiteral("货币设置"));
        QWidget *currency =
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmSCurrency"));
        ASSERT_NE(currency, nullptr);
        ASSERT_EQ(area->activeSubWindow(), currency->parentWidget()) << c.what;
        const QPoint at = pointOf(tree, c.node);
        area->setActiveSubWindow(navigatorWindow);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
        EXPECT_EQ(area->activeSubWindow(), navigatorWindow) << c.what;
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// A window wider than the room beside the navigator keeps its own size with its left edge on
// the navigator's right edge, whether the navigator opens it or a window places it there; the
// work area scrolls to its far side. Placed again with the area scrolled there, it still meets
// the navigator's edge: the area is shown from its top left corner, where the navigator stands.
TEST_F(Navigator, AWindowTooWideForTheRoomBesideTheNavigatorKeepsItsSizeAndPlace)
{
    grant(QStringLiteral("u1"), {QStringLiteral("Sap004")});
    navigator::FrmMainMenu &nav = open();
    click(nav, QStringLiteral("汇率"));
    QWidget *currency = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmSCurrency"));
    ASSERT_NE(currency, nullptr);
    QWidget *sub = currency->parentWidget();
    QWidget *navigatorWindow = nav.parentWidget();
    QMdiArea *area = main->findChild<QMdiArea *>();
    const QSize wide(area->viewport()->width() * 2, area->viewport()->height() * 2);
    const struct
    {
        const char *what;
        std::function<void()> place;
    } cases[] = {
        {"opened from the tree", [&] { click(nav, QStringLiteral("汇率")); }},
        {"placed by a window", [&] { main->placeBesideNavigator(*currency); }},
    };
    for (const auto &c : cases) {
        sub->move(0, 40);
        sub->resize(wide);
        c.place();
        EXPECT_EQ(sub->size(), wide) << c.what;
        EXPECT_EQ(sub->pos(), QPoint(main->navigatorWidth(), 0)) << c.what;
        QCoreApplication::processEvents();
        EXPECT_GT(area->horizontalScrollBar()->maximum(), 0) << c.what;

        for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
            bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
        ASSERT_LT(navigatorWindow->x(), 0) << c.what;
        c.place();
        QCoreApplication::processEvents();
        EXPECT_EQ(navigatorWindow->pos(), QPoint(0, 0)) << c.what;
        EXPECT_EQ(sub->pos(), QPoint(navigatorWindow->width(), 0)) << c.what;
        EXPECT_EQ(sub->size(), wide) << c.what;
    }
}

TEST_F(Navigator, AFunctionWhoseWindowIsNotBuiltSaysSo)
{
    navigator::FrmMainMenu &nav = open();
    click(nav, QStringLiteral("修改密码"));
    EXPECT_EQ(messages.texts(), QStringList{shell::notAvailableText(QStringLiteral("FrmSUserPassword"))});
}

TEST_F(Navigator, TheCloseBoxOnlyHidesTheNavigator)
{
    navigator::FrmMainMenu &nav = open();
    nav.parentWidget()->close();
    QApplication::processEvents();
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmMainMenu")), &nav);
    EXPECT_FALSE(nav.parentWidget()->isVisible());
    main->mnuCloseAll_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmMainMenu")), nullptr);
}

// The screen lock hides every loaded window and the unlock shows them all again, so a
// navigator the user hid with its close box comes back whole, its trees with it.
TEST_F(Navigator, UnlockingShowsANavigatorHiddenByItsCloseBox)
{
    navigator::FrmMainMenu &nav = open();
    const int nodes = nav.modulesView().nodeCount();
    nav.parentWidget()->close();
    QApplication::processEvents();
    main->LockScreen(false);
    main->LockScreen(true);
    EXPECT_TRUE(nav.parentWidget()->isVisible());
    EXPECT_TRUE(nav.isVisible());
    EXPECT_TRUE(nav.modulesView().isVisible());
    EXPECT_EQ(nav.modulesView().nodeCount(), nodes);
}

TEST_F(Navigator, OpensAtItsDesignedSizeAndKeepsTheLabelsTextUntilACompanyIsEntered)
{
    navigator::FrmMainMenu &nav = open();
    EXPECT_EQ(nav.companyName(), QStringLiteral("CompanyName"));
    EXPECT_EQ(nav.parentWidget()->size(), QSize(241, 546));
}

// The window with its frame is 3615 by 8195 twips as designed (15 twips to a pixel); the labels
// stay at their place and the tab control fills the window but for 100 twips at the right and
// 400 below. The trees stand 360 twips below the control's top (the module tree at its left,
// the others 120 in), 100 narrower than it and 100 short of its foot. A size that would come
// out negative is not given: the control keeps the one it had.
TEST_F(Navigator, ItsControlsFollowTheWindowsSizeAsDesigned)
{
    navigator::FrmMainMenu &nav = open();
    QWidget *holder = nav.parentWidget();
    const auto placeOf = [&nav](const char *name) {
        const auto *control = nav.findChild<QWidget *>(QString::fromLatin1(name));
        const auto *tab = nav.findChild<QTabWidget *>(QStringLiteral("MainMenuTab"));
        const QPoint at = control->parentWidget() == &nav
                              ? control->pos()
                              : control->parentWidget()->mapTo(tab, control->pos());
        return QRect(at, control->size());
    };
    const struct {
        const char *what;
        QSize window;
        QRect tab, modules, others;
    } cases[] = {
        {"designed", QSize(241, 546), {0, 48, 234, 471}, {0, 24, 227, 440}, {8, 24, 227, 440}},
        {"wider and lower", QSize(400, 300), {0, 48, 393, 225}, {0, 24, 386, 194},
         {8, 24, 386, 194}},
        {"too low for the tab control", QSize(100, 60), {0, 48, 93, 225}, {0, 24, 86, 194},
         {8, 24, 86, 194}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (holder->size() != c.window)
            holder->resize(c.window);
        ASSERT_EQ(holder->size(), c.window);
        EXPECT_EQ(placeOf("CompanyName"), QRect(0, 0, 289, 17));
        EXPECT_EQ(placeOf("UserName"), QRect(0, 24, 289, 17));
        EXPECT_EQ(placeOf("MainMenuTab"), c.tab);
        EXPECT_EQ(placeOf("ModulesView"), c.modules);
        EXPECT_EQ(placeOf("ReportView"), c.others);
        EXPECT_EQ(placeOf("PrintView"), c.others);
    }
}

// Every load sizes the navigator anew: a size the user left it at is not carried to the next
// start.
TEST_F(Navigator, EveryLoadGivesTheDesignedSizeAgain)
{
    const QSize first = open().parentWidget()->size();
    open().parentWidget()->resize(first + QSize(80, 90));
    main->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main = std::make_unique<shell::MDIMain>();
    main->show();
    EXPECT_EQ(open().parentWidget()->size(), first);
}

// The templates the program ships are filed in the print tree by qe-setup at every start; a
// click previews the template as it stands, for a user holding the group's right.
TEST_F(Navigator, ThePrintTreeListsTheProgramsTemplatesAndAClickPreviewsOne)
{
    navigator::seedGroupRights(qe::db::Connection::ofThread());
    for (int run = 0; run < 2; ++run)
        navigator::seedPrintTree(qe::db::Connection::ofThread(), QStringLiteral(QE_REPORTS));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from T_PrintReport")).toInt(),
              int(navigator::printTemplates().size()));
    navigator::FrmMainMenu &nav = open();
    nav.findChild<QTabWidget *>(QStringLiteral("MainMenuTab"))->setCurrentIndex(2);
    nav.MainMenuTab_Click();
    EXPECT_EQ(nav.printView().nodeCount(), 1 + int(navigator::printTemplates().size()));
    QTreeWidgetItem *form = nav.printView().findText(QStringLiteral("采购退料单"));
    ASSERT_NE(form, nullptr);
    nav.PrintView_NodeClick(form);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});

    messages.clear();
    qe::test::execute(QStringLiteral("insert into T_SSpecRight values ('u1', 'Report', '%1')")
                          .arg(QLatin1String(navigator::programFormsGroup)));
    nav.PrintView_NodeClick(form);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    QList<qe::report::FrmReports *> previews;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<qe::report::FrmReports *>(w);
            preview && preview->isVisible())
            previews << preview;
    ASSERT_EQ(previews.size(), 1);
    // The preview opens whole on the screen, not wherever the next new window would go.
    EXPECT_TRUE(previews.first()->screen()->availableGeometry().contains(previews.first()->geometry()))
        << previews.first()->geometry().x() << "," << previews.first()->geometry().y();
    delete previews.first();

    // A template file that is not there opens nothing and says nothing.
    qe::test::execute(QStringLiteral("update T_PrintReport set f_FileDis = '/nowhere/gone.dnr' "
                                     "where f_name = '采购退料单'"));
    nav.PrintView_NodeClick(form);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<qe::report::FrmReports *>(w) && w->isVisible());
}

// A tab chosen from the keyboard builds its tree as a click on it does.
TEST_F(Navigator, ATabChosenFromTheKeyboardBuildsItsTree)
{
    qe::test::execute(QStringLiteral("insert into T_SSpecModule values ('Report', 'G1', '销售组')"));
    qe::test::execute(QStringLiteral("insert into t_sqlreport (f_Name, f_Type) values ('月报', '销售组')"));
    navigator::FrmMainMenu &nav = open();
    auto *tabs = nav.findChild<QTabWidget *>(QStringLiteral("MainMenuTab"));
    QTabBar *bar = tabs->tabBar();
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Reports"));
    EXPECT_NE(nav.reportView().findText(QStringLiteral("月报")), nullptr);
    // The next tests of the report tree start from their own entries.
    qe::test::clearTables({"T_SSpecModule", "t_sqlreport"});
}

TEST_F(Navigator, ReportEntriesNeedTheirGroupRight)
{
    qe::test::execute(QStringLiteral("insert into T_SSpecModule values ('Report', 'G1', '销售组'), ('Report', 'G2', '空组')"));
    qe::test::execute(QStringLiteral("insert into t_sqlreport (f_Name, f_Type) values ('月报', '销售组')"));
    navigator::FrmMainMenu &nav = open();
    nav.findChild<QTabWidget *>(QStringLiteral("MainMenuTab"))->setCurrentIndex(1);
    nav.MainMenuTab_Click();
    EXPECT_EQ(nav.reportView().nodeCount(), 3);
    QTreeWidgetItem *report = nav.reportView().findText(QStringLiteral("月报"));
    ASSERT_NE(report, nullptr);
    nav.ReportView_NodeClick(report);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});

    messages.clear();
    qe::test::execute(QStringLiteral("insert into T_SSpecRight values ('u1', 'OtherModule', 'G1')"));
    nav.ReportView_NodeClick(report);
    EXPECT_EQ(messages.texts(), QStringList{shell::notAvailableText(QStringLiteral("FrmAReportView"))});

    // With the runner in the program, every click opens a runner of its own on the report.
    messages.clear();
    commonapp::registerWindows(shell::WindowRegistry::instance());
    nav.ReportView_NodeClick(report);
    nav.ReportView_NodeClick(report);
    QList<QWidget *> runners;
    for (QMdiSubWindow *sub : subWindows())
        if (sub->widget()->inherits("commonapp::FrmAReportView"))
            runners << sub->widget();
    ASSERT_EQ(runners.size(), 2);
    EXPECT_EQ(runners.first()->property("StrSql").toString(), QStringLiteral("月报"));
    EXPECT_EQ(runners.first()->windowTitle(), QStringLiteral("月报"));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    shell::WindowRegistry::instance().remove(QStringLiteral("FrmAReportView"));
}

// A report runner run again ("查询") goes back beside the navigator as the tree opened it: with
// the work area scrolled to its far side, its left edge still meets the navigator's right edge.
TEST_F(Navigator, AReportRunAgainMeetsTheNavigatorsEdgeOfAScrolledArea)
{
    qe::test::clearTables({"T_SSpecModule", "t_sqlreport", "T_SSpecRight"});
    qe::test::execute(QStringLiteral("insert into T_SSpecModule values ('Report', 'G1', '销售组')"));
    qe::test::execute(QStringLiteral("insert into t_sqlreport (f_Name, f_Type, f_SqlText) values "
                                     "('月报', '销售组', 'select 1 as n')"));
    qe::test::execute(QStringLiteral("insert into T_SSpecRight values ('u1', 'Report', 'G1')"));
    commonapp::registerWindows(shell::WindowRegistry::instance());
    navigator::FrmMainMenu &nav = open();
    nav.findChild<QTabWidget *>(QStringLiteral("MainMenuTab"))->setCurrentIndex(1);
    nav.MainMenuTab_Click();
    nav.ReportView_NodeClick(nav.reportView().findText(QStringLiteral("月报")));
    QWidget *runner = nullptr;
    for (QMdiSubWindow *sub : subWindows())
        if (sub->widget()->inherits("commonapp::FrmAReportView"))
            runner = sub->widget();
    ASSERT_NE(runner, nullptr);
    QWidget *sub = runner->parentWidget();
    QWidget *navigatorWindow = nav.parentWidget();
    QMdiArea *area = main->findChild<QMdiArea *>();
    const QSize wide(area->viewport()->width() * 2, area->viewport()->height() * 2);
    sub->resize(wide);
    QCoreApplication::processEvents();
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    ASSERT_LT(navigatorWindow->x(), 0);
    runner->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(navigatorWindow->pos(), QPoint(0, 0));
    EXPECT_EQ(sub->pos(), QPoint(navigatorWindow->width(), 0));
    EXPECT_EQ(sub->size(), wide);
    shell::WindowRegistry::instance().remove(QStringLiteral("FrmAReportView"));
    qe::test::clearTables({"T_SSpecModule", "t_sqlreport", "T_SSpecRight"});
}

} // namespace
