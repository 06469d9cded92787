#include "tests/support/ShellFixture.h"

#include "app/shell/FolderCopy.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StartUp.h"
#include "app/shell/frmAEditGrid.h"
#include "app/shell/frmSUser.h"
#include "app/shell/WindowRegistry.h"
#include "platform/report/FrmReports.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QMdiArea>
#include <QMenuBar>
#include <QPointer>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sodium.h>

#include <functional>
#include <system_error>

using namespace Qt::StringLiterals;
using qe::test::ShellFixture;
using qe::widgets::Grid;

namespace {

class MainWindow : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        logIn(QStringLiteral("u1"), QStringLiteral("张三"));
        shell::Session::current().reportsPath = reports.path();
        QDir().mkpath(reports.path() + QStringLiteral("/SpreadTab"));
    }

    // A child window with two grids, one inside a frame, as a function window has them.
    QWidget *windowWithGrids()
    {
        auto *window = new QWidget;
        window->setObjectName(QStringLiteral("frmTest"));
        for (const char *name : {"gridA", "gridB"}) {
            auto *grid = new Grid(window);
            grid->setObjectName(QString::fromLatin1(name));
            grid->setMaxCols(3);
            grid->setMaxRows(4);
        }
        main->adopt(window)->show();
        return window;
    }

    QTemporaryDir reports;
};

TEST_F(MainWindow, ItemsWithoutACommandDoNothing)
{
    for (const char *name : {"mnuSaveDraft", "mnuFind", "mnuViewToolbar", "mnuCustomization"})
        main->findChild<QAction *>(QString::fromLatin1(name))->trigger();
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_TRUE(main->findChild<QAction *>(QStringLiteral("mnuViewToolbar"))->isChecked());
}

// The menu bar holds its nine menus in their order and nothing else, and the lock hides and
// shows each of them.
TEST_F(MainWindow, TheMenuBarHoldsItsNineMenusInOrder)
{
    const QStringList expected = {u"mnuFile"_s,    u"mnuEdit"_s,  u"mnuView"_s,
                                  u"mnuData"_s,    u"mnuGoto"_s,  u"mnuModules"_s,
                                  u"mnuTools"_s,   u"mnuWindow"_s, u"mnuhelp"_s};
    const auto shown = [this] {
        QStringList names;
        for (QAction *a : main->menuBar()->actions())
            if (a->isVisible())
                names << a->objectName();
        return names;
    };
    EXPECT_EQ(shown(), expected);
    main->LockScreen(false);
    EXPECT_TRUE(shown().isEmpty());
    main->LockScreen(true);
    EXPECT_EQ(shown(), expected);
}

// 技术支持 without an http or https address in my.ini says what it lacks.
TEST_F(MainWindow, SupportWithoutAnAddressSaysWhatIsMissing)
{
    for (const QString &address : {QString(), u"ftp://example.org"_s, u"quennick"_s}) {
        SCOPED_TRACE(address.toStdString());
        const qe::test::MyIniValue kept(u"supportURL"_s, address);
        messages.clear();
        main->findChild<QAction *>(u"mnuSupport"_s)->trigger();
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts().first().contains(u"supportURL"_s));
    }
}

// 主菜单 brings back a navigator closed with its close box where the user had moved it; after
// close all a new one starts in the top left corner.
TEST_F(MainWindow, TheNavigatorShownAgainKeepsItsPlace)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    const auto holder = [&] {
        return qobject_cast<QMdiSubWindow *>(
            registry.openWindow(u"FrmMainMenu"_s)->parentWidget());
    };
    QAction *item = main->findChild<QAction *>(u"mnuMainMenu"_s);
    item->trigger();
    ASSERT_NE(holder(), nullptr);
    EXPECT_EQ(holder()->pos(), QPoint(0, 0));
    holder()->move(30, 40);
    registry.openWindow(u"FrmMainMenu"_s)->close();
    ASSERT_FALSE(holder()->isVisible());
    item->trigger();
    EXPECT_TRUE(holder()->isVisible());
    EXPECT_EQ(holder()->pos(), QPoint(30, 40));

    main->findChild<QAction *>(u"mnuCloseAll"_s)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    item->trigger();
    EXPECT_EQ(holder()->pos(), QPoint(0, 0));
}

// 主菜单 sets no check mark; 消息警报 shows the alerts window normal and in front where it
// stands; the print designer opens at the navigator's right edge, the navigator loaded for
// that when close all had unloaded it.
TEST_F(MainWindow, TheWindowMenuShowsItsWindowsWhereTheyBelong)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    for (const char *name : {"FrmAlog", "FrmAReportDesc"})
        registry.add(QString::fromLatin1(name), [] { return new QWidget; });
    const auto item = [this](const char *name) {
        return main->findChild<QAction *>(QString::fromLatin1(name));
    };
    const auto holder = [&](const char *name) {
        return qobject_cast<QMdiSubWindow *>(
            registry.openWindow(QString::fromLatin1(name))->parentWidget());
    };
    item("mnuMainMenu")->trigger();
    EXPECT_FALSE(item("mnuMainMenu")->isChecked());

    item("mnuMessages")->trigger();
    // Loaded, the alerts stand at the top right: 200 twips short of the right edge.
    const int areaWidth = main->findChild<QMdiArea *>()->viewport()->width();
    EXPECT_EQ(holder("FrmAlog")->pos(),
              QPoint(std::max(areaWidth - holder("FrmAlog")->width() - 200 / 15, 0), 0));
    EXPECT_GT(holder("FrmAlog")->x(), 0);
    holder("FrmAlog")->move(40, 50);
    holder("FrmAlog")->showMinimized();
    item("mnuMessages")->trigger();
    EXPECT_FALSE(holder("FrmAlog")->isMinimized());
    EXPECT_EQ(holder("FrmAlog")->pos(), QPoint(40, 50));
    EXPECT_EQ(main->findChild<QMdiArea *>()->activeSubWindow(), holder("FrmAlog"));

    grant(QStringLiteral("u1"), {QStringLiteral("Aap029")});
    item("mnuCloseAll")->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    item("mnuPrintDesigner")->trigger();
    ASSERT_NE(registry.openWindow(QStringLiteral("FrmMainMenu")), nullptr);
    EXPECT_EQ(holder("FrmAReportDesc")->x(), main->navigatorWidth());
    EXPECT_GT(main->navigatorWidth(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    for (const char *name : {"FrmAlog", "FrmAReportDesc"})
        registry.remove(QString::fromLatin1(name));
}

// The stored position is the frame's, title bar and borders included, in twips; it comes back
// as it was, run after run, and a minimised window stores none.
TEST_F(MainWindow, ThePositionComesBackAsStoredAndIsKeptWhileMinimised)
{
    main->setGeometry(40, 50, 700, 500);
    const QRect frame = main->frameGeometry();
    main->close();
    QSettings s(QStringLiteral("QuennickERP"), QStringLiteral("QuennickERP"));
    s.beginGroup(QStringLiteral("Settings"));
    const struct {
        const char *key;
        int pixels;
    } stored[] = {{"MainLeft", frame.x()},
                  {"MainTop", frame.y()},
                  {"MainWidth", frame.width()},
                  {"MainHeight", frame.height()}};
    for (const auto &[key, pixels] : stored)
        EXPECT_EQ(s.value(QString::fromLatin1(key)).toString(), QString::number(pixels * 15))
            << key;
    s.endGroup();
    const QString width = s.value(QStringLiteral("Settings/MainWidth")).toString();
    for (int run = 1; run <= 3; ++run) {
        main = std::make_unique<shell::MDIMain>();
        main->show();
        EXPECT_EQ(main->frameGeometry(), frame) << "run " << run;
        EXPECT_EQ(main->geometry(), QRect(40, 50, 700, 500)) << "run " << run;
        main->close();
    }

    main = std::make_unique<shell::MDIMain>();
    main->show();
    main->showMinimized();
    main->resize(300, 300);
    main->close();
    EXPECT_EQ(QSettings(QStringLiteral("QuennickERP"), QStringLiteral("QuennickERP"))
                  .value(QStringLiteral("Settings/MainWidth")).toString(),
              width);
}

// Without a stored place (the first start), or with one kept on a larger screen or past this
// screen's edge, the window opens at its designed place: its frame 1000 twips from the left and
// the top, 6500 wide and high.
TEST_F(MainWindow, WithoutAPlaceInsideTheScreenTheWindowOpensAtItsDesignedPlace)
{
    const QRect designed(1000 / 15, 1000 / 15, 6500 / 15, 6500 / 15);
    main->close();
    QSettings(QStringLiteral("QuennickERP"), QStringLiteral("QuennickERP"))
        .remove(QStringLiteral("Settings"));
    main = std::make_unique<shell::MDIMain>();
    main->show();
    EXPECT_EQ(main->frameGeometry(), designed) << "first start";
    const QRect screen = main->screen()->availableGeometry();
    const struct {
        const char *name;
        QRect kept;
    } cases[] = {
        {"larger than the screen", QRect(QPoint(40, 50), screen.size() + QSize(400, 300))},
        {"past its right and bottom edges",
         QRect(screen.right() - 200, screen.bottom() - 100, 500, 400)},
        {"left of and above it", QRect(screen.left() - 300, screen.top() - 200, 500, 400)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        main->setGeometry(c.kept);
        main->close();
        main = std::make_unique<shell::MDIMain>();
        main->show();
        EXPECT_EQ(main->frameGeometry(), designed);
    }
}

// A stored value that is missing takes its own default (1000 twips from the left and the top,
// 6500 wide and high); the other three stay as stored.
TEST_F(MainWindow, AMissingPositionValueTakesItsOwnDefault)
{
    const QRect kept(600 / 15, 750 / 15, 9000 / 15, 7500 / 15);
    const struct {
        const char *missing;
        QRect frame;
    } cases[] = {{"MainLeft", QRect(1000 / 15, kept.y(), kept.width(), kept.height())},
                 {"MainTop", QRect(kept.x(), 1000 / 15, kept.width(), kept.height())},
                 {"MainWidth", QRect(kept.x(), kept.y(), 6500 / 15, kept.height())},
                 {"MainHeight", QRect(kept.x(), kept.y(), kept.width(), 6500 / 15)}};
    main->close();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.missing);
        QSettings s(QStringLiteral("QuennickERP"), QStringLiteral("QuennickERP"));
        s.beginGroup(QStringLiteral("Settings"));
        for (const auto &[key, twips] :
             {std::pair{"MainLeft", 600}, {"MainTop", 750}, {"MainWidth", 9000},
              {"MainHeight", 7500}})
            s.setValue(QString::fromLatin1(key), QString::number(twips));
        s.remove(QString::fromLatin1(c.missing));
        s.sync();
        main = std::make_unique<shell::MDIMain>();
        main->show();
        EXPECT_EQ(main->frameGeometry(), c.frame);
        main->close();
    }
}

// A window left maximised stores the place it has maximised and nothing else; the next start
// opens it normal on that place.
TEST_F(MainWindow, AMaximisedWindowStoresItsCurrentPlaceOnly)
{
    main->setGeometry(40, 50, 700, 500);
    main->showMaximized();
    const QRect maximised = main->frameGeometry();
    main->close();
    QSettings s(QStringLiteral("QuennickERP"), QStringLiteral("QuennickERP"));
    s.beginGroup(QStringLiteral("Settings"));
    EXPECT_EQ(s.childKeys().size(), 4) << s.childKeys().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(s.value(QStringLiteral("MainWidth")).toString(),
              QString::number(maximised.width() * 15));
    main = std::make_unique<shell::MDIMain>();
    main->show();
    EXPECT_FALSE(main->isMaximized());
    EXPECT_EQ(main->frameGeometry(), maximised);
}

// Change company unloads the main window and loads it again: its place is stored as its
// unload stores it, the child windows go, and the place is read back as at its load (a place
// beyond the screen giving way to the designed one).
TEST_F(MainWindow, ChangingCompanySavesThePlaceAndReadsItBackAsALoad)
{
    const QRect designed(1000 / 15, 1000 / 15, 6500 / 15, 6500 / 15);
    main->show();
    const QRect screen = main->screen()->availableGeometry();
    const struct {
        const char *name;
        QRect place;
        bool kept;
    } cases[] = {{"inside the screen", QRect(40, 50, 700, 500), true},
                 {"past its edges", QRect(screen.right() - 200, screen.bottom() - 100, 500, 400),
                  false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        main->setGeometry(c.place);
        const QRect frame = main->frameGeometry();
        windowWithGrids();
        ASSERT_FALSE(subWindows().isEmpty());
        main->unloadAndLoadAgain();
        EXPECT_TRUE(subWindows().isEmpty());
        EXPECT_TRUE(main->isVisible());
        QSettings s(QStringLiteral("QuennickERP"), QStringLiteral("QuennickERP"));
        EXPECT_EQ(s.value(QStringLiteral("Settings/MainWidth")).toString(),
                  QString::number(frame.width() * 15));
        EXPECT_EQ(main->frameGeometry(), c.kept ? frame : designed);
        if (c.kept) {
            EXPECT_EQ(main->geometry(), c.place);
        }
    }
}

// 窗口→关闭所有 leaves no child window in the work area, not even one whose window is gone.
TEST_F(MainWindow, CloseAllLeavesNoFrameEvenAnEmptyOne)
{
    auto *gone = new QWidget;
    main->adopt(gone)->show();
    delete gone;
    windowWithGrids();
    ASSERT_EQ(subWindows().size(), 2);
    main->findChild<QAction *>(QStringLiteral("mnuCloseAll"))->trigger();
    EXPECT_TRUE(subWindows().isEmpty());
}

// The windows that stand on their own beside the main window: a report preview and a free
// picker, as the print and document windows open them.
class FreeStandingWindows : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        main->show();
        preview = new qe::report::FrmReports;
        preview->show();
        picker = new QDialog;
        picker->setAttribute(Qt::WA_DeleteOnClose);
        picker->show();
        inside = new QWidget;
        main->adopt(inside)->show();
    }
    QPointer<QWidget> preview, picker, inside;
};

// The lock hides the previews and pickers with the work area, and the login brings them back;
// a window the program kept hidden meanwhile stays hidden.
TEST_F(FreeStandingWindows, TheScreenLockHidesThemAndTheUnlockShowsThemAgain)
{
    auto *keptHidden = new QDialog;
    keptHidden->setAttribute(Qt::WA_DeleteOnClose);
    main->LockScreen(false);
    for (QWidget *w : {preview.data(), picker.data(), inside->parentWidget()})
        EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
    EXPECT_FALSE(main->menuBar()->isVisible());
    main->LockScreen(true);
    for (QWidget *w : {preview.data(), picker.data(), inside->parentWidget()})
        EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
    EXPECT_FALSE(keptHidden->isVisible());
    delete keptHidden;
}

// The unlock shows the whole working screen: a window of the program standing on its own that
// was hidden before the lock (a finder that hid itself) comes back with the others.
TEST_F(FreeStandingWindows, TheUnlockShowsAProgramWindowHiddenBeforeTheLock)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    const QString name = QStringLiteral("tstHiddenFinder");
    if (!registry.has(name))
        registry.add(name, [] {
            auto *finder = new QWidget;
            finder->setAttribute(Qt::WA_DeleteOnClose);
            return finder;
        });
    QPointer<QWidget> finder = registry.newWindow(name);
    ASSERT_TRUE(finder);
    finder->show();
    finder->hide();
    main->LockScreen(false);
    EXPECT_FALSE(finder->isVisible());
    main->LockScreen(true);
    EXPECT_TRUE(finder->isVisible());
    delete finder;
}

// 关闭所有 and 退出 close the previews and pickers too, so none keeps the program running.
TEST_F(FreeStandingWindows, CloseAllAndExitCloseThemToo)
{
    for (const char *command : {"mnuCloseAll", "mnuFileExit"}) {
        if (!preview) {
            preview = new qe::report::FrmReports;
            preview->show();
            picker = new QDialog;
            picker->setAttribute(Qt::WA_DeleteOnClose);
            picker->show();
        }
        main->findChild<QAction *>(QString::fromLatin1(command))->trigger();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(preview.isNull()) << command;
        EXPECT_TRUE(picker.isNull()) << command;
        EXPECT_TRUE(subWindows().isEmpty()) << command;
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << qPrintable(window->objectName());
}

// A window wider and taller than the work area is scrolled to, so its far buttons stay in reach.
TEST_F(MainWindow, AWindowLargerThanTheWorkAreaCanBeScrolledTo)
{
    main->resize(600, 400);
    main->show();
    auto *wide = new QWidget;
    wide->setMinimumSize(1400, 900);
    main->adopt(wide)->show();
    QTest::qWait(50);
    auto *area = main->findChild<QMdiArea *>(QStringLiteral("mdiArea"));
    ASSERT_NE(area, nullptr);
    EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}

// The shell's own windows close with their child window when their OK is clicked.
TEST_F(MainWindow, AboutAndAgreementCloseWithTheirFrames)
{
    for (const char *item : {"mnuHelpAbout", "mnuLesience"}) {
        main->findChild<QAction *>(QString::fromLatin1(item))->trigger();
        ASSERT_EQ(subWindows().size(), 1) << item;
        QTest::mouseClick(subWindows().first()->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
        EXPECT_TRUE(subWindows().isEmpty()) << item;
    }
}

// Qt's own buttons, calendar and print dialogs speak Chinese, with Chinese dates and numbers.
TEST(QtTexts, QtsOwnTextsAreChinese)
{
    ASSERT_TRUE(shell::speakChinese()) << "Qt's translations (qt6-translations-l10n) are missing";
    QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
    EXPECT_EQ(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("取消"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("zh_CN"));
    EXPECT_EQ(QLocale().dayName(1), QStringLiteral("星期一"));
}

TEST_F(MainWindow, GridLayoutsAreSavedOnlyWithTheRight)
{
    QWidget *window = windowWithGrids();
    main->mnuEditGrid_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    EXPECT_EQ(window->findChild<Grid *>(QStringLiteral("gridA"))->maxRows(), 4);

    messages.clear();
    grant(QStringLiteral("u1"), {QStringLiteral("Aap079")});
    main->mnuEditGrid_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("执行完毕")});
    for (const char *grid : {"gridA", "gridB"}) {
        EXPECT_TRUE(QFile::exists(Grid::layoutPath(reports.path(), QStringLiteral("frmTest"),
                                                   QString::fromLatin1(grid))));
        EXPECT_EQ(window->findChild<Grid *>(QString::fromLatin1(grid))->maxRows(), 0);
    }
}

TEST_F(MainWindow, TheRunRightCheckRefusesWithTheWordingOfItsKind)
{
    struct Case {
        qint16 kind;
        QStringList messages;
    } cases[] = {
        {1, {QStringLiteral("对不起，您没有查看本表单的权限！")}},
        {2, {QStringLiteral("对不起，您没有查看本报表的权限！")}},
        {3, {}},
    };
    qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('u1', 'Zap001', 0)"));
    for (const Case &c : cases) {
        for (const char *code : {"Zap001", "Zap002"}) {
            messages.clear();
            EXPECT_FALSE(shell::CheckRunRight(QString::fromLatin1(code), c.kind));
            EXPECT_EQ(messages.texts(), c.messages);
        }
    }
    grant(QStringLiteral("u1"), {QStringLiteral("Zap003")});
    EXPECT_TRUE(shell::CheckRunRight(QStringLiteral("Zap003"), 1));
}

TEST_F(MainWindow, HelpSaysThereIsNoHelpFile)
{
    main->mnuHelpContents_Click();
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.startsWith(QStringLiteral("Unable to display Help Contents.")));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("QuennickERP 标准版"));
}

TEST_F(MainWindow, TheDataRepairsNeedTheMaintenanceRight)
{
    QAction *repair = main->findChild<QAction *>(QStringLiteral("RecoveryStockQtyi"));
    repair->trigger();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    messages.clear();
    grant(QStringLiteral("u1"), {QStringLiteral("Sap012")});
    repair->trigger();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("恢复成功")});
}

// The header editor on a grid of four columns with no rows.
class HeaderEditor : public MainWindow {
protected:
    void SetUp() override
    {
        MainWindow::SetUp();
        grid.setMaxCols(4);
        grid.setText(0, 2, QStringLiteral("品名"));
        grid.setBold(0, 2, true);
        editor.setSpdgrid(grid);
        editor.tmpCol = 2;
        editor.load();
    }
    Grid grid;
    shell::frmAEditGrid editor;
};

TEST_F(HeaderEditor, TheColumnBoxTakesTheLeadingNumber)
{
    struct Case {
        const char *typed;
        int column; // 0: refused
    } cases[] = {{"3abc", 3}, {"2.5", 2}, {"3.5", 4}, {"4", 4}, {" 1", 1},
                 {"abc", 0},  {"0", 0},   {"5", 0},   {"-1", 0}};
    for (const Case &c : cases) {
        messages.clear();
        editor.tmpCol = 2;
        editor.findChild<QLineEdit *>(QStringLiteral("txtline"))->setText(QString::fromLatin1(c.typed));
        editor.txtline_LostFocus();
        EXPECT_EQ(editor.tmpCol, c.column ? c.column : 2) << c.typed;
        EXPECT_EQ(messages.texts(),
                  c.column ? QStringList{} : QStringList{QStringLiteral("你输入的数据错误，请输入1至4")})
            << c.typed;
    }
}

TEST_F(HeaderEditor, UpdateRenamesStylesAndMasks)
{
    EXPECT_EQ(editor.findChild<QLineEdit *>(QStringLiteral("txtYsms"))->text(), QStringLiteral("品名"));
    editor.findChild<QLineEdit *>(QStringLiteral("txtxdms"))->setText(QStringLiteral("物料名称"));
    editor.findChild<QCheckBox *>(QStringLiteral("Check2"))->click();
    editor.findChild<QCheckBox *>(QStringLiteral("Check3"))->click();
    editor.cmdUpdate_Click();
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("物料名称"));
    EXPECT_FALSE(grid.cells().cell(0, 2).looks.bold.value_or(false));
    EXPECT_TRUE(grid.cells().cell(0, 2).looks.italic.value_or(false));
    EXPECT_TRUE(grid.column(2).hidden);

    // Blanks only: the header stays, the mask box still applies.
    shell::frmAEditGrid again;
    again.setSpdgrid(grid);
    again.tmpCol = 2;
    again.load();
    again.findChild<QLineEdit *>(QStringLiteral("txtxdms"))->setText(QStringLiteral("   "));
    again.cmdUpdate_Click();
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("物料名称"));
    EXPECT_FALSE(grid.column(2).hidden);
}

// The top-left corner is column 0: its box shows 0 and is refused as it is left, and "更新"
// writes the corner and hides or shows the row headers.
TEST_F(HeaderEditor, TheCornerIsEditedAsColumnNought)
{
    grid.setText(0, 0, QStringLiteral("序"));
    shell::frmAEditGrid corner;
    corner.setSpdgrid(grid);
    corner.tmpCol = 0;
    corner.load();
    EXPECT_EQ(corner.findChild<QLineEdit *>(QStringLiteral("txtline"))->text(), QStringLiteral("0"));
    EXPECT_EQ(corner.findChild<QLineEdit *>(QStringLiteral("txtYsms"))->text(), QStringLiteral("序"));
    corner.txtline_LostFocus();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的数据错误，请输入1至4")});
    EXPECT_EQ(corner.tmpCol, 0);
    corner.findChild<QLineEdit *>(QStringLiteral("txtxdms"))->setText(QStringLiteral("行号"));
    corner.findChild<QCheckBox *>(QStringLiteral("Check1"))->click();
    corner.findChild<QCheckBox *>(QStringLiteral("Check3"))->click();
    corner.cmdUpdate_Click();
    EXPECT_EQ(grid.text(0, 0), QStringLiteral("行号"));
    EXPECT_TRUE(grid.cells().cell(0, 0).looks.bold.value_or(false));
    EXPECT_TRUE(grid.verticalHeader()->isHidden());
    EXPECT_EQ(grid.text(0, 2), QStringLiteral("品名"));
    EXPECT_FALSE(grid.column(2).hidden);
}

// Enter in a box of the editor clicks no button: a column is taken by leaving its box, and
// only "更新" applies.
TEST_F(HeaderEditor, EnterInABoxAppliesNothingAndKeepsTheEditorOpen)
{
    editor.show();
    for (const char *box : {"txtline", "txtxdms"}) {
        auto *edit = editor.findChild<QLineEdit *>(QString::fromLatin1(box));
        edit->setFocus();
        if (QStringView(u"txtxdms") == QString::fromLatin1(box))
            edit->setText(QStringLiteral("物料名称"));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(editor.isVisible()) << box;
        EXPECT_EQ(editor.result(), 0) << box;
        EXPECT_EQ(grid.text(0, 2), QStringLiteral("品名")) << box;
    }
    for (QPushButton *button : editor.findChildren<QPushButton *>())
        EXPECT_FALSE(button->isDefault() || button->autoDefault())
            << button->objectName().toStdString();
    editor.hide();
}

// The column box is checked as it is left for another control of the editor; the focus going
// to a context menu or another window, or the editor closing with Esc, checks nothing.
TEST_F(HeaderEditor, TheColumnIsCheckedOnlyAsTheBoxIsLeftForAnotherControl)
{
    auto *box = editor.findChild<QLineEdit *>(QStringLiteral("txtline"));
    auto *next = editor.findChild<QLineEdit *>(QStringLiteral("txtxdms"));
    const QStringList refused{QStringLiteral("你输入的数据错误，请输入1至4")};
    const struct {
        const char *what;
        std::function<void()> leave;
        bool checked;
    } cases[] = {
        {"Tab to the next control", [&] { QTest::keyClick(box, Qt::Key_Tab); }, true},
        {"a click on another control", [&] { next->setFocus(Qt::MouseFocusReason); }, true},
        {"a context menu",
         [&] {
             QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
             QApplication::sendEvent(box, &out);
         },
         false},
        {"another window",
         [&] {
             QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(box, &out);
         },
         false},
        {"Esc", [&] { QTest::keyClick(box, Qt::Key_Escape); }, false},
    };
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Esc comes last: it closes the editor.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        box->setText(QStringLiteral("0"));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(box->hasFocus());
        messages.clear();
        c.leave();
        QCoreApplication::processEvents();
        EXPECT_EQ(messages.texts(), c.checked ? refused : QStringList{});
    }
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(HeaderEditor, OpensOnlyOnTheHeaderOfAnEmptyGridForTheRight)
{
    shell::frmAEditGrid::editHeader(grid, 2, 0);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")});
    messages.clear();
    grid.setMaxRows(1);
    shell::frmAEditGrid::editHeader(grid, 2, 0);
    shell::frmAEditGrid::editHeader(grid, 2, 1);
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST(UpdateCheck, AnUpdaterRunsOnlyWhenItsSignatureVerifies)
{
    ASSERT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    const QByteArray updater("#!/bin/sh\nexit 0\n");
    QByteArray signature(crypto_sign_BYTES, 0);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
                         reinterpret_cast<const unsigned char *>(updater.constData()),
                         quint64(updater.size()), sk);
    const QString key = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(pk), crypto_sign_PUBLICKEYBYTES).toBase64());
    EXPECT_TRUE(shell::signatureVerifies(updater, signature, key));
    EXPECT_FALSE(shell::signatureVerifies(updater + "rm -rf ~\n", signature, key));
    EXPECT_FALSE(shell::signatureVerifies(updater, signature, QString()));

    // A newer program on the server with an unsigned updater: said so, and the program goes on.
    QTemporaryDir server, local;
    const QString program = local.filePath(QStringLiteral("QuennickERP"));
    QFile(program).open(QIODevice::WriteOnly);
    QFile own(program);
    own.open(QIODevice::ReadWrite);
    own.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime);
    own.close();
    QFile served(server.filePath(QStringLiteral("QuennickERP")));
    served.open(QIODevice::WriteOnly);
    served.close();
    QFile unsigned_(server.filePath(QStringLiteral("QuennickERPUpdate")));
    unsigned_.open(QIODevice::WriteOnly);
    unsigned_.write(updater);
    unsigned_.close();
    qe::test::MessageRecorder messages;
    EXPECT_FALSE(shell::updateFromServer(server.path() + QLatin1Char('/'), program, key));
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_FALSE(QFile::exists(local.filePath(QStringLiteral("QuennickERPUpdate"))));
}

// The template update compares a server file with its copy: the copy keeps the server file's
// time, so a server folder whose clock is behind this workstation's still hands on a change.
TEST(TemplateUpdate, ACopyKeepsTheServerFilesTimeAndTakesALaterChange)
{
    QTemporaryDir server, local;
    QDir().mkpath(server.filePath(QStringLiteral("Sales")));
    const QString served = server.filePath(QStringLiteral("Sales/RptA.dnr"));
    const QString copied = local.filePath(QStringLiteral("Sales/RptA.dnr"));
    const auto write = [&](const QByteArray &text, int daysAgo) {
        QFile f(served);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.flush();
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-daysAgo),
                                  QFileDevice::FileModificationTime));
    };
    const auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    write("first", 10);
    shell::CopyFolderTree(server.path(), local.path());
    EXPECT_EQ(read(copied), QByteArray("first"));
    EXPECT_EQ(QFileInfo(copied).lastModified().toSecsSinceEpoch(),
              QFileInfo(served).lastModified().toSecsSinceEpoch());

    write("second", 5);
    shell::CopyFolderTree(server.path(), local.path());
    EXPECT_EQ(read(copied), QByteArray("second")) << "later than the copy, earlier than now";
    shell::CopyFolderTree(server.path(), local.path());
    EXPECT_EQ(read(copied), QByteArray("second"));
}

// A template folder that cannot be made or read is told in the file system's own words and
// ends the copy of the folder it stands in; the folders beside it are still copied, and a
// server folder out of reach ends the update before anything is copied.
TEST_F(MainWindow, ATemplateFolderThatCannotBeMadeOrReadIsToldInTheFileSystemsWords)
{
    // What the system says of a path that names no folder, in its own words.
    const auto said = [](std::errc reason) {
        return QString::fromLocal8Bit(std::make_error_code(reason).message());
    };
    grant(QStringLiteral("u1"), {QStringLiteral("Sap012")});
    QAction *update = main->findChild<QAction *>(QStringLiteral("RecoveryReport"));
    const QString serverPath = shell::Session::current().serverPath;
    const struct {
        const char *blocked; // where a file stands in the way, under the local or server folder
        bool onServer;
        QStringList told;
        bool besideCopied;
    } cases[] = {
        {"Sales/Sub", false, {said(std::errc::not_a_directory), QStringLiteral("升级成功")}, true},
        {"Reports", true, {said(std::errc::not_a_directory)}, false},
        {nullptr, true, {said(std::errc::no_such_file_or_directory)}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.blocked ? c.blocked : "no server folder");
        QTemporaryDir server, local;
        const QString templates = server.filePath(QStringLiteral("Reports"));
        if (!c.onServer)
            for (const char *path : {"Sales/Sub/s.dnr", "Sales/a.dnr", "Stock/b.dnr"}) {
                const QString file = templates + u'/' + QString::fromLatin1(path);
                QDir().mkpath(QFileInfo(file).path());
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            }
        if (c.blocked) {
            const QString blocking =
                (c.onServer ? server.path() : local.path()) + u'/' + QString::fromLatin1(c.blocked);
            QDir().mkpath(QFileInfo(blocking).path());
            QFile file(blocking);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        shell::Session::current().serverPath = server.path() + u'/';
        shell::Session::current().reportsPath = local.path();
        messages.clear();
        update->trigger();
        EXPECT_EQ(messages.texts(), c.told);
        EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("Sales/a.dnr"))));
        EXPECT_EQ(QFileInfo::exists(local.filePath(QStringLiteral("Stock/b.dnr"))), c.besideCopied);
    }
    shell::Session::current().serverPath = serverPath;
    shell::Session::current().reportsPath = reports.path();
}

// The date and time panels show the server's clock as the login found it, whatever the
// workstation's clock says.
TEST_F(MainWindow, TheStatusBarShowsTheServersDateAndTime)
{
    {
        const qe::test::ServerClockAt server;
        main->LockScreen(false);
        main->LockScreen(true);
    }
    const auto panel = [this](const char *name) {
        const auto *label = main->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("(no panel)");
    };
    const QDateTime server = qe::test::ServerClockAt::apart();
    EXPECT_EQ(panel("sbStatusBarDate"), server.toString(QStringLiteral("yyyy-MM-dd")));
    EXPECT_EQ(panel("sbStatusBarTime"), server.toString(QStringLiteral("HH:mm")));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

TEST_F(MainWindow, TodaysHighestNumberComesFromTheServersDay)
{
    qe::test::execute(QStringLiteral("insert into T_SItemNo (F_TableName, F_No, F_FnDate) values "
                                     "('a', (curdate()+0)*1000+7, curdate()), "
                                     "('b', (curdate()+0)*1000+3, curdate()), "
                                     "('c', (curdate()-interval 1 day+0)*1000+9, curdate()-interval 1 day)"));
    const double today = qe::test::scalar(QStringLiteral("select (curdate()+0)*1000+7")).toDouble();
    EXPECT_EQ(shell::GetTodayMaxNo(QStringLiteral("T_SItemNo"), QStringLiteral("F_No")), today);
    EXPECT_EQ(shell::GetTodayMaxNo(QStringLiteral("T_SItemNo; drop table T_SUser"), QStringLiteral("F_No")), 0);
}

} // namespace
