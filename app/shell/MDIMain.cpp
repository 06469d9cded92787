#include "MDIMain.h"

#include "GrossProfit.h"
#include "HandlerTrap.h"

#include "FolderCopy.h"
#include "RunRight.h"
#include "SharedProcedures.h"
#include "Session.h"
#include "WindowRegistry.h"
#include "frmAbout.h"
#include "frmProtocol.h"
#include "frmSUser.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/settings/MyIni.h"
#include "platform/settings/PasswordHash.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "stores/suite/stockcost/clsDataManagerSys.h"

#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QWindow>
#include <QUrl>

namespace shell {

namespace {

MDIMain *g_main = nullptr;

const char *const unloadingProperty = "qeUnloading";

// The administrative commands (data repairs, database and template upgrade) are run only by
// users who hold this right.
const QString maintenanceRight = QStringLiteral("Sap012");

// Runs a command of the main window, from its menu item or toolbar button, in the trap every
// command handler has: a member of the window or a step of its own.
template <class Handler> void onTriggered(QAction *action, MDIMain *main, Handler handler)
{
    connectTrapped(action, &QAction::triggered, main, [main, handler](bool) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            (main->*handler)();
        else
            handler();
    });
}

// The work area's own background, before a company picture replaces it.
const QColor builtInBackground(58, 110, 165);

// The program's own windows that stand on their own beside the main window (report previews,
// pickers, print and grant windows), visible or not; never its menus, tips or the main window.
QList<QWidget *> freeStandingWindows(const QWidget &main)
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w != &main && (type == Qt::Window || type == Qt::Dialog))
            windows << w;
    }
    return windows;
}

void info(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

// Runs one statement on the workstation's connection; an error shows its text. True when it
// ran.
bool runStatement(const QString &sql)
{
    try {
        qe::db::Connection::ofThread().exec({sql});
        return true;
    } catch (const qe::db::DbError &e) {
        info(e.text());
        return false;
    }
}

// A table or column name as the catalogue gives it, quoted for a statement.
QString quoted(const QString &name)
{
    QString q = name;
    q.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + q + QLatin1Char('`');
}

} // namespace

void unloadWindow(QWidget &window)
{
    window.setProperty(unloadingProperty, true);
    QWidget *holder = window.parentWidget() && qobject_cast<QMdiSubWindow *>(window.parentWidget())
                          ? window.parentWidget()
                          : &window;
    holder->close();
}

bool isUnloading(const QWidget &window)
{
    return window.property(unloadingProperty).toBool();
}

QString notAvailableText(const QString &className)
{
    return QStringLiteral("此功能的窗口（%1）尚未提供，暂时不能打开。").arg(className);
}

MDIMain::MDIMain()
{
    g_main = this;
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("QuennickERP 标准版"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(builtInBackground);
    // A window wider or taller than the work area (opened at its designed size beside the
    // navigator) is scrolled to, so its far buttons (离开) stay within reach.
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);
    buildMenus();
    buildToolbar();
    buildStatusBar();
    m_stockTimer = new QTimer(this);
    m_stockTimer->setObjectName(QStringLiteral("Timer2"));
    m_stockTimer->setSingleShot(true);
    m_stockTimer->setInterval(1);
    connect(m_stockTimer, &QTimer::timeout, this, &MDIMain::runStockCheck);
    restorePosition();
}

MDIMain::~MDIMain()
{
    if (g_main == this)
        g_main = nullptr;
}

MDIMain *MDIMain::current()
{
    return g_main;
}

void MDIMain::buildMenus()
{
    using Handler = void (MDIMain::*)();
    struct Item {
        const char *name;
        const char *caption; // nullptr: a separator
        Handler handler = nullptr;
    };
    struct Menu {
        const char *name;
        const char *caption;
        QList<Item> items;
    };
    const QList<Menu> menus = {
        {"mnuFile", "文件(&F)",
         {{"mnuSaveDraft", "另存为草稿"}, {"mnuFileBar0", nullptr}, {"mnuToExcel", "输出EXCEL"},
          {"mnuFileBar1", nullptr}, {"mnuPreview", "打印预览"},
          {"mnuLockScreen", "锁定屏幕", &MDIMain::mnuLockScreen_Click},
          {"mnuFileBar2", nullptr}, {"mnuFileExit", "退出", &MDIMain::mnuFileExit_Click}}},
        {"mnuEdit", "编辑(&E)",
         {{"mnuAddRow", "添加行"}, {"mnuDeleteRow", "删除行"}, {"mnuCloseRow", "关闭行"},
          {"mnuFileBar4", nullptr}, {"mnuDelete", "删除"}, {"mnuClose", "结算"},
          {"mnuCancel", "取消"}, {"mnucopy", "复制"}}},
        {"mnuView", "视图(&V)",
         {{"mnuViewToolbar", "工具栏"}, {"mnuViewStatusBar", "进度栏"}, {"mnuFileBar5", nullptr},
          {"mnuViewRefresh", "恰当界面"}}},
        {"mnuData", "数据(&D)",
         {{"mnuFind", "查找"}, {"mnuAdd", "添加"}, {"mnuFileBar6", nullptr},
          {"mnuFirst", "第一个记录"}, {"mnuNext", "下一个记录"}, {"mnuPrevious", "上一个记录"},
          {"mnuLast", "最后一个记录"}, {"mnuFileBar7", nullptr}, {"mnuImport", "导入"},
          {"mnuFilter", "过滤器"}, {"mnuSort", "排序"}}},
        {"mnuGoto", "转到(&G)",
         {{"mnubase", "基本凭证"}, {"mnuTarget", "目标凭证"}, {"mnuFileBar8", nullptr},
          {"mnuLastPrices", "备选物料"}, {"mnuVolumeAndWeight", "体积与重量"},
          {"mnuAvailability", "物料可用性"},
          {"mnuGrossProfit", "毛利", &MDIMain::mnuGrossProfit_Click}}},
        {"mnuModules", "模块(&M)", {}},
        {"mnuTools", "工具(&T)",
         {{"mnuPrintDesigner", "打印格式编辑", &MDIMain::mnuPrintDesigner_Click},
          {"mnuQueries", "查询管理器", &MDIMain::mnuQueries_Click},
          {"mnuEditGrid", "表格设置", &MDIMain::mnuEditGrid_Click},
          {"mnuCustomization", "定制工具"}}},
        {"mnuWindow", "窗口(&W)",
         {{"mnuCloseAll", "关闭所有", &MDIMain::mnuCloseAll_Click}, {"mnuWindowBar0", nullptr},
          {"mnuMainMenu", "主菜单", &MDIMain::mnuMainMenu_Click},
          {"mnuMessages", "消息警报", &MDIMain::mnuMessages_Click}}},
        {"mnuhelp", "帮助(&H)",
         {{"mnuHelpContents", "帮助", &MDIMain::mnuHelpContents_Click},
          {"mnuSupport", "技术支持", &MDIMain::mnuSupport_Click}, {"mnuHelpBar0", nullptr}}},
    };
    for (const Menu &m : menus) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(m.caption));
        menu->setObjectName(QString::fromUtf8(m.name));
        menu->menuAction()->setObjectName(QString::fromUtf8(m.name));
        m_menus << menu;
        for (const Item &item : m.items) {
            QAction *action = item.caption ? menu->addAction(QString::fromUtf8(item.caption))
                                           : menu->addSeparator();
            action->setObjectName(QString::fromUtf8(item.name));
            if (item.handler)
                onTriggered(action, this, item.handler);
        }
    }
    findChild<QAction *>(QStringLiteral("mnuFileBar2"))->setVisible(false);
    for (const char *checked : {"mnuViewToolbar", "mnuViewStatusBar"}) {
        QAction *a = findChild<QAction *>(QString::fromUtf8(checked));
        a->setCheckable(true);
        a->setChecked(true);
        // The marks never change: choosing the item does nothing.
        connect(a, &QAction::triggered, a, [a] { a->setChecked(true); });
    }

    QMenu *help = m_menus.last();
    const struct {
        const char *name;
        const char *caption;
        std::function<qint16(suitestore::clsDataManagerSys &)> repair;
    } repairs[] = {
        {"mnuhfcpuri", "恢复采购订单", &suitestore::clsDataManagerSys::RecoverCpuri},
        {"RecoveryBorderi", "恢复销售订单", &suitestore::clsDataManagerSys::RecoveryBorderi},
        {"RecoveryOutMakei", "恢复外发加工单", &suitestore::clsDataManagerSys::RecoveryOutMakei},
        {"RecoveryStockQtyi", "恢复库存数据", &suitestore::clsDataManagerSys::RecoveryStockQtyi},
        {"RecoveryPorder", "恢复订单需求表", &suitestore::clsDataManagerSys::RecoveryPorder},
    };
    QMenu *recovery = help->addMenu(QStringLiteral("数据恢复"));
    recovery->menuAction()->setObjectName(QStringLiteral("mnuhelpHf"));
    for (const auto &r : repairs) {
        QAction *a = recovery->addAction(QString::fromUtf8(r.caption));
        a->setObjectName(QString::fromUtf8(r.name));
        onTriggered(a, this, [this, repair = r.repair] {
            runRepair([&repair] {
                suitestore::clsDataManagerSys manager;
                return repair(manager);
            });
        });
    }
    QAction *acct = recovery->addAction(QStringLiteral("恢复科目余额"));
    acct->setObjectName(QStringLiteral("RecoveryAcct"));
    onTriggered(acct, this, &MDIMain::RecoveryAcct_Click);
    QAction *whs = recovery->addAction(QStringLiteral("恢复批次储位名"));
    whs->setObjectName(QStringLiteral("RecoveryWhsName"));
    onTriggered(whs, this, [this] {
        runRepair([this] { return RecovWhsName() == 1 ? qint16(1) : qint16(0); });
    });

    QMenu *upgrade = help->addMenu(QStringLiteral("升级支持"));
    upgrade->menuAction()->setObjectName(QStringLiteral("mnuhelpsj"));
    QAction *report = upgrade->addAction(QStringLiteral("单据格式及打印报表"));
    report->setObjectName(QStringLiteral("RecoveryReport"));
    onTriggered(report, this, &MDIMain::RecoveryReport_Click);
    QAction *database = upgrade->addAction(QStringLiteral("数据库升级"));
    database->setObjectName(QStringLiteral("mnuhelpsjk"));
    onTriggered(database, this, &MDIMain::mnuhelpsjk_Click);
    help->addSeparator()->setObjectName(QStringLiteral("mnuhelpbar1"));
    QAction *agreement = help->addAction(QStringLiteral("许可协议"));
    agreement->setObjectName(QStringLiteral("mnuLesience"));
    onTriggered(agreement, this, &MDIMain::mnuLesience_Click);
    QAction *about = help->addAction(QStringLiteral("关于"));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    onTriggered(about, this, &MDIMain::mnuHelpAbout_Click);

    // Below its own items the window menu lists the open child windows.
    QMenu *windows = findChild<QMenu *>(QStringLiteral("mnuWindow"));
    const qsizetype ownItems = windows->actions().size();
    connect(windows, &QMenu::aboutToShow, this, [this, windows, ownItems] {
        const QList<QAction *> all = windows->actions();
        for (qsizetype i = ownItems; i < all.size(); ++i) {
            windows->removeAction(all.at(i));
            all.at(i)->deleteLater();
        }
        for (QMdiSubWindow *sub : m_area->subWindowList()) {
            if (!sub->isVisible())
                continue;
            QAction *a = windows->addAction(sub->windowTitle());
            connect(a, &QAction::triggered, m_area, [this, sub] { m_area->setActiveSubWindow(sub); });
        }
    });
}

void MDIMain::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("QnikErpToolBar"));
    m_toolbar->setObjectName(QStringLiteral("QnikErpToolBar"));
    m_toolbar->setMovable(false);
    // The twenty pictures, in button order, from the desktop's own set.
    const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_FileDialogContentsView, QStyle::SP_DialogSaveButton, QStyle::SP_DialogNoButton,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon, QStyle::SP_MediaSkipBackward,
        QStyle::SP_MediaSeekBackward, QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward,
        QStyle::SP_FileDialogListView, QStyle::SP_ArrowDown, QStyle::SP_ArrowBack,
        QStyle::SP_ArrowForward, QStyle::SP_FileDialogInfoView, QStyle::SP_DriveFDIcon,
        QStyle::SP_DesktopIcon, QStyle::SP_FileDialogToParent, QStyle::SP_MessageBoxInformation,
        QStyle::SP_DialogOpenButton, QStyle::SP_FileDialogNewFolder};
    const struct {
        const char *key; // nullptr: a separator
        const char *tip;
        void (MDIMain::*handler)();
    } buttons[] = {
        {"Preview", "打印预览", nullptr},
        {"ToExcel", "导出Excel", nullptr},
        {"LockScreen", "锁住屏幕", &MDIMain::mnuLockScreen_Click},
        {nullptr, nullptr, nullptr},
        {"Find", "查找", nullptr},
        {"Add", "新增", nullptr},
        {"First", "第一条记录", nullptr},
        {"Previous", "上一条记录", nullptr},
        {"Next", "下一条记录", nullptr},
        {"Last", "最后一条记录", nullptr},
        {nullptr, nullptr, nullptr},
        {"Filter", "过滤", nullptr},
        {"Sort", "排序", nullptr},
        {nullptr, nullptr, nullptr},
        {"Base", "基础凭证", nullptr},
        {"Target", "目标凭证", nullptr},
        {"GrossProfit", "毛利", &MDIMain::mnuGrossProfit_Click},
        {"VolumeAndWeight", "体积与重量", nullptr},
        {nullptr, nullptr, nullptr},
        {"PrintDesigner", "编辑打印格式", &MDIMain::mnuPrintDesigner_Click},
        {"Queries", "查询管理", &MDIMain::mnuQueries_Click},
        {"Message", "消息", &MDIMain::mnuMessages_Click},
        {"Import", "导入", nullptr},
        {"EditGrid", "表格设置", &MDIMain::mnuEditGrid_Click},
    };
    int picture = 0;
    for (const auto &b : buttons) {
        if (!b.key) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction *a = m_toolbar->addAction(style()->standardIcon(pictures[picture++]),
                                          QString::fromUtf8(b.tip));
        a->setObjectName(QString::fromUtf8(b.key));
        if (b.handler)
            onTriggered(a, this, b.handler);
    }
}

void MDIMain::buildStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("sbStatusBar"));
    m_status = new QLabel(QStringLiteral("Status"));
    m_date = new QLabel;
    m_date->setObjectName(QStringLiteral("sbStatusBarDate"));
    m_time = new QLabel;
    m_time->setObjectName(QStringLiteral("sbStatusBarTime"));
    statusBar()->addWidget(m_status, 1);
    statusBar()->addPermanentWidget(m_date);
    statusBar()->addPermanentWidget(m_time);
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &MDIMain::showClock);
    clock->start(1000);
}

// The server is asked once for its time; the panels then run on from there by the
// workstation's ticks, so they show the server's date and time without asking every second.
void MDIMain::takeServerClock()
{
    const qe::OleDate server = GetServerTime();
    if (server.isZero())
        m_serverAhead.reset();
    else
        m_serverAhead = QDateTime::currentDateTime().msecsTo(server.toDateTime());
    showClock();
}

void MDIMain::showClock()
{
    if (!m_serverAhead) {
        m_date->clear();
        m_time->clear();
        return;
    }
    const QDateTime now = QDateTime::currentDateTime().addMSecs(*m_serverAhead);
    m_date->setText(now.toString(QStringLiteral("yyyy-MM-dd")));
    m_time->setText(now.toString(QStringLiteral("HH:mm")));
}

// The position is the window's own area without the desktop's frame, read back as it was
// written, so it stays where it was from run to run. Kept in twips, as the program always kept
// it. A value not stored takes its own default (the designed place); a place that does not lie
// within this screen gives way to the designed place whole.
QSettings MDIMain::positionSettings()
{
    return QSettings(qe::ui::programTitle(), qe::ui::programTitle());
}

void MDIMain::restorePosition()
{
    QSettings s = positionSettings();
    s.beginGroup(QStringLiteral("Settings"));
    // Each value has its own default: a missing one takes it, the others stay as stored.
    const std::pair<QString, int> values[] = {{QStringLiteral("MainLeft"), 1000},
                                              {QStringLiteral("MainTop"), 1000},
                                              {QStringLiteral("MainWidth"), 6500},
                                              {QStringLiteral("MainHeight"), 6500}};
    QList<int> stored;
    for (const auto &[key, byDefault] : values) {
        bool ok = false;
        const int twips = s.value(key).toString().toInt(&ok);
        stored << (ok ? twips : byDefault) / TwipsPerPixel;
    }
    // A place kept on a larger screen, or beyond this one's edge, gives way to the designed
    // one, so the title bar stays in sight.
    const QRect designed(1000 / TwipsPerPixel, 1000 / TwipsPerPixel, 6500 / TwipsPerPixel,
                         6500 / TwipsPerPixel);
    if (stored[2] > 0 && stored[3] > 0) {
        const QRect kept(stored[0], stored[1], stored[2], stored[3]);
        placeFrame(screen()->availableGeometry().contains(kept) ? kept : designed);
        return;
    }
    placeFrame(designed);
}

// The stored place is the frame's, title bar and borders included. Until the window is shown
// its frame is not known, so the window takes the whole place and gives the frame its share
// once the window manager has put one around it.
void MDIMain::placeFrame(const QRect &frame)
{
    m_frameToFit = frame;
    move(frame.topLeft());
    resize(frame.size());
}

void MDIMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    fitFrame();
}

// The window manager may frame the window only after it is shown: the place is fitted when
// the frame is first known (a move follows the framing).
void MDIMain::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    fitFrame();
}

void MDIMain::fitFrame()
{
    if (m_frameToFit.isNull() || !isVisible())
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // Moved or resized meanwhile, or maximised, the window keeps what it has.
    if (size() != m_frameToFit.size() || isMaximized() || isMinimized()) {
        m_frameToFit = {};
        return;
    }
    if (frame.isNull())
        return;
    const QRect place = std::exchange(m_frameToFit, {});
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
}

void MDIMain::savePosition()
{
    if (isMinimized())
        return;
    QSettings s = positionSettings();
    s.beginGroup(QStringLiteral("Settings"));
    // The current place of the frame, a maximised window's too: the next start opens the
    // window there.
    const QRect area = frameGeometry();
    s.setValue(QStringLiteral("MainLeft"), QString::number(area.x() * TwipsPerPixel));
    s.setValue(QStringLiteral("MainTop"), QString::number(area.y() * TwipsPerPixel));
    s.setValue(QStringLiteral("MainWidth"), QString::number(area.width() * TwipsPerPixel));
    s.setValue(QStringLiteral("MainHeight"), QString::number(area.height() * TwipsPerPixel));
}

void MDIMain::LockScreen(bool visible)
{
    for (QMdiSubWindow *sub : m_area->subWindowList())
        sub->setVisible(visible);
    // The windows standing on their own go with the work area and come back with it, and so
    // does every window of the program that stands on its own hidden (a caller behind its
    // picker, a finder that hid itself): the unlock shows the whole working screen. A dialog
    // the program did not open as a window of its own, and a window being closed, stay as
    // they are.
    frmSUser *login = frmSUser::loaded();
    if (!visible) {
        for (QWidget *window : freeStandingWindows(*this)) {
            if (window != login && window->isVisible()) {
                m_hiddenByLock.append(window);
                window->hide();
            }
        }
    } else {
        for (QWidget *window : WindowRegistry::instance().madeWindows())
            if (window->isWindow() && window != this && !isUnloading(*window) &&
                !m_hiddenByLock.contains(window))
                m_hiddenByLock.append(window);
        for (const QPointer<QWidget> &window : std::as_const(m_hiddenByLock))
            if (window)
                window->show();
        m_hiddenByLock.clear();
    }
    if (login)
        login->setVisible(visible);
    m_toolbar->setVisible(visible);
    // A login may have reached another server: its clock is taken anew.
    if (visible)
        takeServerClock();
    statusBar()->setVisible(visible);
    for (QMenu *menu : m_menus)
        menu->menuAction()->setVisible(visible);
    menuBar()->setVisible(visible);
}

QList<QWidget *> MDIMain::childWindows() const
{
    QList<QWidget *> windows;
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->widget())
            windows << sub->widget();
    return windows;
}

void MDIMain::mnuCloseAll_Click()
{
    // A child window whose window is gone without it is closed all the same.
    for (QMdiSubWindow *sub : m_area->subWindowList()) {
        if (sub->widget())
            unloadWindow(*sub->widget());
        else
            sub->close();
    }
    // Then every other window the program opened, whatever its parent: print windows and
    // finders opened on their own, windows hidden while another works for them, the login
    // window. None may keep the program running once the main window is gone.
    QList<QPointer<QWidget>> others;
    for (QWidget *window : WindowRegistry::instance().madeWindows())
        others.append(window);
    if (frmSUser *login = frmSUser::loaded())
        others.append(login);
    // And the windows made outside the registry that stand on their own: report previews,
    // free pickers and dialogs.
    for (QWidget *window : freeStandingWindows(*this))
        if (window->isVisible() && !others.contains(window))
            others.append(window);
    for (const QPointer<QWidget> &window : std::as_const(others))
        if (window && !isUnloading(*window))
            unloadWindow(*window);
}

void MDIMain::unloadAndLoadAgain()
{
    savePosition();
    mnuCloseAll_Click();
    // Out of sight while it is placed again, so its frame is fitted as at a start.
    hide();
    restorePosition();
    show();
}

void MDIMain::closeEvent(QCloseEvent *event)
{
    savePosition();
    mnuCloseAll_Click();
    event->accept();
}

QMdiSubWindow *MDIMain::adopt(QWidget *window)
{
    for (QMdiSubWindow *sub : m_area->subWindowList())
        if (sub->widget() == window)
            return sub;
    QMdiSubWindow *sub = m_area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->windowTitle());
    return sub;
}

int MDIMain::navigatorWidth() const
{
    QWidget *navigator = WindowRegistry::instance().openWindow(QStringLiteral("FrmMainMenu"));
    if (!navigator)
        return 0;
    QWidget *holder = navigator->parentWidget() ? navigator->parentWidget() : navigator;
    return holder->width();
}

void MDIMain::placeOver(QWidget &window, const QWidget &opener, QPoint offset)
{
    QMdiSubWindow *sub = adopt(&window);
    const QWidget *frame = opener.parentWidget() ? opener.parentWidget() : &opener;
    sub->move(frame->pos() + offset);
    sub->show();
    m_area->setActiveSubWindow(sub);
}

void MDIMain::placeAtLeftOf(QWidget &window, const QWidget &opener)
{
    QMdiSubWindow *sub = adopt(&window);
    sub->show();
    const QWidget *frame = opener.parentWidget() ? opener.parentWidget() : &opener;
    // Its top stays, unless the area's own placement of a new window left its foot below the
    // working area.
    const int lowest = std::max(0, m_area->viewport()->height() - sub->height());
    sub->move(frame->x(), std::min(sub->y(), lowest));
    m_area->setActiveSubWindow(sub);
}

// At its own size, its top on the work area's top and its left edge on the navigator's right
// edge; a window wider or taller than the room there is reached with the work area's scroll
// bars. An area scrolled to such a window's far side is first shown from its top left corner
// again, where the navigator stands, so the two edges still meet.
static void moveBesideNavigator(QMdiArea &area, QMdiSubWindow &sub, int navigatorWidth)
{
    area.horizontalScrollBar()->setValue(0);
    area.verticalScrollBar()->setValue(0);
    sub.move(sub.x(), 0);
    sub.move(navigatorWidth, 0);
}

void MDIMain::placeBesideNavigator(QWidget &window)
{
    moveBesideNavigator(*m_area, *adopt(&window), navigatorWidth());
}

QWidget *MDIMain::openBesideNavigator(const QString &className, const OpeningSetUp &setUp)
{
    WindowRegistry &registry = WindowRegistry::instance();
    if (!registry.has(className)) {
        info(notAvailableText(className));
        return nullptr;
    }
    // A window the user may not run has said so and is gone.
    QWidget *window = registry.open(className, setUp.given, {});
    if (!window)
        return nullptr;
    QMdiSubWindow *sub = adopt(window);
    sub->showNormal();
    if (setUp.beforeShow)
        setUp.beforeShow(*window);
    window->show();
    sub->show();
    if (setUp.afterShow)
        setUp.afterShow(*window);
    if (setUp.besideNavigator)
        moveBesideNavigator(*m_area, *sub, navigatorWidth());
    if (setUp.afterLeft)
        setUp.afterLeft(*window);
    sub->raise();
    m_area->setActiveSubWindow(sub);
    return window;
}

QWidget *MDIMain::activeWindow() const
{
    QMdiSubWindow *sub = m_area->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

void MDIMain::startStockCheck()
{
    m_stockTimer->start();
}

QString MDIMain::statusText() const
{
    return m_status->text();
}

void MDIMain::runStockCheck()
{
    const QString picture = QCoreApplication::applicationDirPath() + QStringLiteral("/quennickerp.gif");
    if (QFileInfo::exists(picture)) {
        // The old picture goes first, so a file that does not load leaves the plain colour.
        m_area->setBackground(builtInBackground);
        QApplication::processEvents();
        const QPixmap background(picture);
        if (!background.isNull())
            m_area->setBackground(background);
        // The work area repaints itself with the new picture; the window is not hidden and
        // shown again for it, which would take a maximised window back to its normal size.
        QApplication::processEvents();
    }
    qint16 result = 0;
    try {
        suitestore::clsDataManagerSys manager;
        result = manager.RecoveryStockQtyi();
    } catch (const qe::db::DbError &e) {
        info(e.text());
    }
    m_status->setText(result == 1 ? QStringLiteral("库存校验成功") : QStringLiteral("库存校验失败"));
}

void MDIMain::mnuLockScreen_Click()
{
    LockScreen(false);
    frmSUser &login = frmSUser::show();
    login.lockToUser();
}

void MDIMain::mnuFileExit_Click()
{
    mnuCloseAll_Click();
    close();
}

void MDIMain::mnuMainMenu_Click()
{
    QWidget *navigator = WindowRegistry::instance().window(QStringLiteral("FrmMainMenu"));
    if (!navigator)
        return;
    // A navigator new to the work area starts in its top left corner; one shown again keeps
    // the place the user gave it.
    const bool placed = qobject_cast<QMdiSubWindow *>(navigator->parentWidget()) != nullptr;
    QMdiSubWindow *sub = adopt(navigator);
    if (!placed)
        sub->move(0, 0);
    sub->show();
    navigator->show();
}

void MDIMain::mnuMessages_Click()
{
    // Loaded anew, the alerts stand at the top right of the working area; shown again, they
    // keep their place.
    const QString alerts = QStringLiteral("FrmAlog");
    const bool loaded = WindowRegistry::instance().openWindow(alerts) != nullptr;
    openBesideNavigator(alerts, {.afterShow =
                                     [this, loaded](QWidget &window) {
                                         auto *sub = qobject_cast<QMdiSubWindow *>(
                                             window.parentWidget());
                                         if (loaded || !sub)
                                             return;
                                         const int right = m_area->viewport()->width() -
                                                           sub->width() - 200 / TwipsPerPixel;
                                         sub->move(std::max(right, 0), 0);
                                     },
                                 .besideNavigator = false});
}

void MDIMain::openFromTools(const QString &rightCode, const QString &className)
{
    if (!CheckRunRight(rightCode, WindowKind))
        return;
    // The navigator is loaded when it is not, unshown, so the window opens at its right edge.
    WindowRegistry::instance().window(QStringLiteral("FrmMainMenu"));
    openBesideNavigator(className);
}

void MDIMain::mnuPrintDesigner_Click()
{
    openFromTools(QStringLiteral("Aap029"), QStringLiteral("FrmAReportDesc"));
}

void MDIMain::mnuQueries_Click()
{
    openFromTools(QStringLiteral("Aap028"), QStringLiteral("FrmAReportEdit"));
}

void MDIMain::mnuEditGrid_Click()
{
    QWidget *window = activeWindow();
    if (!CheckRunRight(QStringLiteral("Aap079"), WindowKind))
        return;
    if (!window) {
        info(QStringLiteral("没有活动的窗口。"));
        return;
    }
    for (qe::widgets::Grid *grid : window->findChildren<qe::widgets::Grid *>()) {
        grid->setMaxRows(0);
        const QString path = qe::widgets::Grid::layoutPath(Session::current().reportsPath,
                                                           window->objectName(), grid->objectName());
        if (!grid->SaveToFile(path))
            info(QStringLiteral("格式保存失败，请检查"));
    }
    info(QStringLiteral("执行完毕"));
}

void MDIMain::mnuGrossProfit_Click()
{
    QWidget *window = activeWindow();
    if (!CheckRunRight(QStringLiteral("Aap078"), WindowKind))
        return;
    if (!window) {
        info(QStringLiteral("没有活动的窗口。"));
        return;
    }
    // The gross profit is shown for quotations, sales orders, shipping notes and sales
    // invoices; for any other window the command does nothing.
    static const QStringList documents = {QStringLiteral("frmBPrice"), QStringLiteral("frmBOrder"),
                                          QStringLiteral("frmWOut"), QStringLiteral("frmAOinv")};
    const auto *document = dynamic_cast<const GrossProfitSource *>(window);
    if (!documents.contains(window->objectName()))
        return;
    if (!document)
        return info(notAvailableText(QStringLiteral("FrmAGrossProfit")));
    QWidget *view = WindowRegistry::instance().window(QStringLiteral("FrmAGrossProfit"));
    auto *profit = dynamic_cast<ShowsGrossProfit *>(view);
    if (!profit)
        return;
    QList<GrossProfitRow> rows;
    // A line whose cost cannot be read ends the rows there; those before it are shown.
    runTrapped([&] { grossProfitRows(*document, rows); });
    profit->showRows(document->isEditing() ? QStringLiteral("系统成本") : QStringLiteral("项目成本"),
                     rows);
}

void MDIMain::mnuHelpContents_Click()
{
    qe::ui::msgBox(QStringLiteral("Unable to display Help Contents. There is no Help associated "
                                  "with this project."),
                   qe::ui::Buttons::Ok, qe::ui::Icon::Information, windowTitle());
}

void MDIMain::mnuSupport_Click()
{
    const QString address = qe::settings::MyIni::value(QStringLiteral("supportURL"));
    const QUrl url(address);
    // The program ships no address: a company names its own; until then the item says what it
    // lacks rather than doing nothing.
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))
        return info(QStringLiteral("技术支持的网址尚未设置：请在 my.ini 的 supportURL 中填写（http 或 https 地址）。"));
    QDesktopServices::openUrl(url);
}

void MDIMain::mnuLesience_Click()
{
    auto *window = qobject_cast<frmProtocol *>(WindowRegistry::instance().window(QStringLiteral("frmProtocol")));
    if (window) {
        adopt(window)->show();
        window->show();
    }
}

void MDIMain::mnuHelpAbout_Click()
{
    auto *window = WindowRegistry::instance().window(QStringLiteral("frmAbout"));
    if (window) {
        adopt(window)->show();
        window->show();
    }
}

void MDIMain::runRepair(const std::function<qint16()> &repair)
{
    if (!CheckRunRight(maintenanceRight, WindowKind))
        return;
    // A repair the database refuses is the menu's trap's message, and nothing more is said.
    info(repair() == 1 ? QStringLiteral("恢复成功") : QStringLiteral("恢复失败"));
}

void MDIMain::RecoveryAcct_Click()
{
    if (!CheckRunRight(maintenanceRight, WindowKind))
        return;
    if (runStatement(QStringLiteral(
            "update t_oact t0 inner join "
            "    (SELECT T0.F_Account ,round(SUM(T0.F_Debit)-SUM(T0.F_Credit),2) as f_total"
            "    FROM  t_JDT1 T0 inner join t_oact t1 on t0.f_account=t1.f_acctcode"
            "    WHERE T0.F_RefDate <= '9999-12-31'   GROUP BY T0.F_Account order by F_account) t1"
            "    on t0.f_acctcode=t1.f_account set t0.f_currtotal=round(t1.f_total,2)"
            "    where round(ifnull(t0.f_currtotal,0),2)<>round(t1.f_total,2)")))
        info(QStringLiteral("恢复成功"));
}

qint16 MDIMain::RecovWhsName()
{
    return runStatement(QStringLiteral("update  t_oibt t0 inner join t_wplace t1 on t0.f_whscode=t1.F_PlaceID "
                                       "    Set t0.f_whsname = t1.F_PlaceName"
                                       "    where t0.f_whsname<>t1.F_PlaceName"))
               ? 1
               : 2;
}

void MDIMain::mnuhelpsjk_Click()
{
    if (Session::current().userId.toUpper() != QLatin1String("ADMIN"))
        return;
    if (!CheckRunRight(maintenanceRight, WindowKind))
        return;
    bool ok = false;
    const QString typed = QInputDialog::getText(this, qe::ui::appTitle(), QStringLiteral("请输入升级密码"),
                                                QLineEdit::Password, QString(), &ok);
    // The upgrade password is a setting kept as a hash; without one no password opens it.
    if (!ok || !qe::settings::passwordMatches(qe::settings::MyIni::value(QStringLiteral("upgradePWD")), typed))
        return;
    // An upgrade the database refuses is the menu's trap's message, and "升级成功" is not said.
    qe::db::Connection &db = qe::db::Connection::ofThread();
    QStringList tables;
    for (qe::db::Cursor t = db.exec({QStringLiteral("show tables")}); t.next();)
        tables << t.value(0).toString();
    for (const QString &table : tables) {
        QList<std::pair<QString, QString>> floats;
        for (qe::db::Cursor c = db.exec({QStringLiteral("show columns from ") + quoted(table)});
             c.next();) {
            const QString type = c.value(1).toString();
            if (type.left(5) == QLatin1String("float"))
                floats.append({c.value(0).toString(), type});
        }
        for (const auto &[column, type] : floats) {
            QString widened = type;
            widened.replace(QLatin1String("float"), QLatin1String("double"));
            db.exec({QStringLiteral("alter table %1 change %2 %2 %3")
                         .arg(quoted(table), quoted(column), widened)});
        }
    }
    info(QStringLiteral("升级成功"));
}

void MDIMain::RecoveryReport_Click()
{
    if (!CheckRunRight(maintenanceRight, WindowKind))
        return;
    const QString source = Session::current().serverPath + QStringLiteral("Reports");
    // A server folder out of reach is told in the file system's own words; nothing is copied.
    if (const QString unreadable = folderUnreadable(source); !unreadable.isEmpty()) {
        info(unreadable);
        return;
    }
    CopyFolderTree(source, Session::current().reportsPath);
    info(QStringLiteral("升级成功"));
}

} // namespace shell
