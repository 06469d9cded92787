#include "FrmMainMenu.h"

#include "FunctionCatalogue.h"
#include "WindowModes.h"

#include "app/shell/HandlerTrap.h"
#include "app/shell/MDIMain.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmSUser.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSCompany.h"
#include "rules/system/clsBusSSpecRight.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTabWidget>
#include <QResizeEvent>

namespace navigator {

using qe::widgets::NodeTree;
using shell::Session;

namespace {

// Pictures of the trees, by number: 14 a function, 15 and 16 a closed and an open folder.
constexpr int functionPicture = 14;
constexpr int folderPicture = 15;
constexpr int openFolderPicture = 16;

void info(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

// The twenty-one small pictures the three trees share.
QList<QIcon> treePictures(const QStyle &style)
{
    const QStyle::StandardPixmap sections[] = {
        QStyle::SP_ComputerIcon,    QStyle::SP_DriveHDIcon,      QStyle::SP_DialogHelpButton,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_DriveNetIcon, QStyle::SP_DirHomeIcon,
        QStyle::SP_DriveFDIcon,     QStyle::SP_DriveCDIcon,      QStyle::SP_DesktopIcon,
        QStyle::SP_BrowserReload,   QStyle::SP_MessageBoxQuestion, QStyle::SP_DirLinkIcon};
    QList<QIcon> pictures;
    for (QStyle::StandardPixmap p : sections)
        pictures << style.standardIcon(p);                                    // 1 to 12
    pictures << style.standardIcon(QStyle::SP_TitleBarMenuButton);           // 13
    pictures << style.standardIcon(QStyle::SP_FileIcon);                     // 14
    pictures << style.standardIcon(QStyle::SP_DirClosedIcon);                // 15
    pictures << style.standardIcon(QStyle::SP_DirOpenIcon);                  // 16
    pictures << style.standardIcon(QStyle::SP_FileLinkIcon);                 // 17
    pictures << style.standardIcon(QStyle::SP_TrashIcon);                    // 18
    pictures << style.standardIcon(QStyle::SP_DialogApplyButton);            // 19
    pictures << style.standardIcon(QStyle::SP_FileDialogContentsView);       // 20
    pictures << style.standardIcon(QStyle::SP_FileDialogInfoView);           // 21
    return pictures;
}

QRect pixels(const QRect &twips)
{
    return {twips.x() / shell::TwipsPerPixel, twips.y() / shell::TwipsPerPixel,
            twips.width() / shell::TwipsPerPixel, twips.height() / shell::TwipsPerPixel};
}

QRect twips(const QRect &pixels)
{
    return {pixels.topLeft() * shell::TwipsPerPixel, pixels.size() * shell::TwipsPerPixel};
}

NodeTree *tree(const char *name)
{
    auto *t = new NodeTree;
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

// The settings an entry makes on its window while it opens.
shell::OpeningSetUp openingOf(SetUp setUp)
{
    shell::OpeningSetUp opening;
    switch (setUp) {
    case SetUp::ExchangeRates:
        opening.afterLeft = [](QWidget &w) {
            if (auto *currency = dynamic_cast<ExchangeRateEditing *>(&w))
                currency->chooseExchangeRates();
        };
        break;
    case SetUp::OpenNotices:
    case SetUp::ClosedNotices:
        opening.given = [open = setUp == SetUp::OpenNotices](QWidget &w) {
            if (auto *notices = dynamic_cast<NoticeListing *>(&w))
                notices->listNotices(open);
        };
        break;
    case SetUp::ProductionRepair:
        opening.beforeShow = [](QWidget &w) {
            if (auto *capture = dynamic_cast<ProductionRepairCapture *>(&w))
                capture->hideStockButtons();
        };
        break;
    case SetUp::AfterSalesRepair:
        opening.afterShow = [](QWidget &w) {
            w.setWindowTitle(QStringLiteral("售后维修采集(新增)"));
            if (w.parentWidget())
                w.parentWidget()->setWindowTitle(w.windowTitle());
        };
        break;
    case SetUp::None:
    case SetUp::ChangeCompany:
        break;
    }
    return opening;
}

} // namespace

FrmMainMenu::FrmMainMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmMainMenu"));
    setWindowTitle(QStringLiteral("Main Menu"));
    // Until a company is entered (系统—公司资料) the label keeps its designed text.
    m_company = new QLabel(QStringLiteral("CompanyName"), this);
    m_company->setObjectName(QStringLiteral("CompanyName"));
    m_user = new QLabel(QStringLiteral("UserName"), this);
    m_user->setObjectName(QStringLiteral("UserName"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("MainMenuTab"));
    m_modules = tree("ModulesView");
    m_reports = tree("ReportView");
    m_prints = tree("PrintView");
    // Each tree sits on a page of its own, placed by its design within the tab control.
    for (const auto &[view, caption] : {std::pair{m_modules, "Modules"},
                                        std::pair{m_reports, "Reports"},
                                        std::pair{m_prints, "Print"}}) {
        auto *page = new QWidget;
        view->setParent(page);
        page->installEventFilter(this);
        m_tabs->addTab(page, QString::fromLatin1(caption));
    }
    const QList<QIcon> pictures = treePictures(*style());
    for (NodeTree *t : {m_modules, m_reports, m_prints})
        t->setImages(pictures);

    // The labels keep their designed place; the tab control and the trees follow the
    // window's size (arrange).
    m_company->setGeometry(pixels({0, 0, 4335, 255}));
    m_user->setGeometry(pixels({0, 360, 4335, 255}));
    m_tabs->setGeometry(pixels({0, 720, 3515, 7075}));
    setTabOrder(m_tabs, m_modules);

    shell::connectTrapped(m_modules, &NodeTree::nodeClick, this,
                          [this](QTreeWidgetItem *node) { ModulesView_NodeClick(node); });
    connect(m_modules, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_lastOpened)
            shell::WindowRegistry::showInFront(*m_lastOpened);
    });
    shell::connectTrapped(m_reports, &NodeTree::nodeClick, this,
                          [this](QTreeWidgetItem *node) { ReportView_NodeClick(node); });
    shell::connectTrapped(m_prints, &NodeTree::nodeClick, this,
                          [this](QTreeWidgetItem *node) { PrintView_NodeClick(node); });
    // Every change of tab rebuilds its tree, chosen with the mouse or from the keyboard; a click
    // on the tab already shown rebuilds it too.
    shell::connectTrapped(m_tabs, &QTabWidget::currentChanged, this,
                          [this](int) { MainMenuTab_Click(); });
    shell::connectTrapped(m_tabs, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == m_tabs->currentIndex())
            MainMenuTab_Click();
    });

    resize(designedSize());
}

// The designed size of the window, its frame included: 3615 by 8195 twips.
QSize FrmMainMenu::designedSize()
{
    return QSize(3615, 8195) / shell::TwipsPerPixel;
}

// The child window that holds the navigator in the main window takes the designed size when
// it first shows it.
void FrmMainMenu::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    auto *holder = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (holder && !m_sized) {
        m_sized = true;
        holder->resize(designedSize());
    }
}

void FrmMainMenu::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

// The pages of the tab control are laid out by it; the trees on them follow.
bool FrmMainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        placeTrees();
    return QWidget::eventFilter(watched, event);
}

// The tab control fills the window but for 100 twips at the right and 400 below, measured on
// the window with its frame; a size that would come out negative is not given and the control
// keeps the one it has. There is no minimum size.
void FrmMainMenu::arrange()
{
    const QWidget *holder = qobject_cast<QMdiSubWindow *>(parentWidget());
    const QSize outer = (holder ? holder->size() : size()) * shell::TwipsPerPixel;
    const QRect tab = twips(m_tabs->geometry());
    const int width = outer.width() - 100 - tab.left();
    const int height = outer.height() - tab.top() - 400;
    m_tabs->resize(pixels({0, 0, width >= 0 ? width : tab.width(),
                           height >= 0 ? height : tab.height()})
                       .size());
    placeTrees();
}

// The trees stand 360 twips below the tab control's top, the module tree at its left edge and
// the two others 120 twips in, all 100 twips narrower than the control and 100 short of its
// foot. Their places are the control's, so each is set on its page where that place falls.
void FrmMainMenu::placeTrees()
{
    const QRect tab = twips(m_tabs->geometry());
    const int width = tab.width() - 100;
    const int height = tab.height() - 360 - 100;
    for (NodeTree *tree : {m_modules, m_reports, m_prints}) {
        const QRect was = twips(tree->geometry());
        const int left = tree == m_modules ? 0 : 120;
        const QPoint page = tree->parentWidget()->mapTo(m_tabs, QPoint());
        const QRect place = pixels({left, 360, width >= 0 ? width : was.width(),
                                    height >= 0 ? height : was.height()});
        tree->setGeometry(place.translated(-page));
    }
}

bool FrmMainMenu::openGiven(const std::function<void()> &given)
{
    if (given)
        given();
    if (!m_opened) {
        m_opened = true;
        BuildModuleTree();
        ShowUserAndCompany();
    }
    return true;
}

QString FrmMainMenu::companyName() const
{
    return m_company->text();
}

QString FrmMainMenu::userName() const
{
    return m_user->text();
}

bool FrmMainMenu::IsSectionOpen(const QString &sectionCode, const QString &userId)
{
    try {
        qe::db::Cursor blocks = qe::db::Connection::ofThread().exec(
            {QStringLiteral("select 1 from t_sspecright where F_ModuleID = 'SYSMod' and "
                            "F_UserID = ? and F_RightID = ?"),
             {userId, sectionCode}});
        return !blocks.next();
    } catch (const qe::db::DbError &e) {
        info(e.text());
        return false;
    }
}

void FrmMainMenu::BuildModuleTree()
{
    const QString user = Session::current().userId;
    for (const Section &section : sections()) {
        if (!IsSectionOpen(QString::fromLatin1(section.code), user))
            continue;
        const QString key = QString::fromLatin1(section.key);
        if (!m_modules->addNode(QString(), key, QString::fromUtf8(section.title), section.image)) {
            info(QStringLiteral("键值重复或找不到上级节点：%1").arg(key));
            return;
        }
        addChildren(key);
    }
}

// Under a node: first its leaves that the user may run, then its groups, each with its own.
void FrmMainMenu::addChildren(const QString &parentKey)
{
    for (const Leaf &leaf : leaves()) {
        if (QString::fromLatin1(leaf.parent) != parentKey)
            continue;
        const QString text = QString::fromUtf8(leaf.text);
        const Entry *entry = entryOf(text);
        if (gatedInTree(text) && !(entry && shell::HasRunRight(entry->rightCodeString())))
            continue;
        m_modules->addNode(parentKey, QString(), text, functionPicture);
    }
    for (const Group &group : groups()) {
        if (QString::fromLatin1(group.under) != parentKey)
            continue;
        const QString key = QString::fromLatin1(group.key);
        m_modules->addNode(parentKey, key, QString::fromUtf8(group.title), folderPicture,
                           openFolderPicture);
        addChildren(key);
    }
}

void FrmMainMenu::ShowUserAndCompany()
{
    m_user->setText(Session::current().userName);
    try {
        QList<core::clsSCompany> companies;
        sysrules::clsBusSCompany business;
        business.QueryALL(companies);
        if (!companies.isEmpty())
            m_company->setText(companies.first().CompanyName);
    } catch (const qe::db::DbError &e) {
        info(e.text());
    }
}

void FrmMainMenu::MainMenuTab_Click()
{
    const QString tab = m_tabs->tabText(m_tabs->currentIndex());
    if (tab == QLatin1String("Reports"))
        BuildReportTree();
    else if (tab == QLatin1String("Print"))
        BuildPrintTree();
}

void FrmMainMenu::BuildReportTree()
{
    buildGroupTree(*m_reports, QStringLiteral("Reports"),
                   QStringLiteral("select f_name from t_sqlreport where f_type = ?"));
}

void FrmMainMenu::BuildPrintTree()
{
    buildGroupTree(*m_prints, QStringLiteral("Print"),
                   QStringLiteral("select f_name from T_PrintReport where f_type = ?"));
}

// The report groups of t_sspecmodule as folders, each holding the entries whose type is the
// group's title.
void FrmMainMenu::buildGroupTree(NodeTree &tree, const QString &tab, const QString &entries)
{
    tree.removeAll();
    if (m_tabs->tabText(m_tabs->currentIndex()) != tab)
        return;
    try {
        qe::db::Connection &db = qe::db::Connection::ofThread();
        QList<std::pair<QString, QString>> groupRows;
        for (qe::db::Cursor g = db.exec({QStringLiteral(
                 "select f_rightid, f_rightname from t_sspecmodule where f_moduleid = 'Report'")});
             g.next();)
            groupRows.append({g.value(0).toString(), g.value(1).toString()});
        for (const auto &[id, title] : groupRows) {
            if (!tree.addNode(QString(), id, title, folderPicture, openFolderPicture)) {
                info(QStringLiteral("键值重复：%1").arg(id));
                return;
            }
            for (qe::db::Cursor e = db.exec({entries, {title}}); e.next();)
                tree.addNode(id, QString(), e.value(0).toString(), functionPicture);
        }
    } catch (const qe::db::DbError &e) {
        info(e.text());
    }
}

// Whether the user may open a clicked report or template: one of the user's special rights
// is the entry's group; refused with a message. A group node without entries has no group
// above it: refused with the message for a user holding no special right, and silently for
// any other.
bool FrmMainMenu::mayOpenEntry(const NodeTree &tree, QTreeWidgetItem *node) const
{
    if (!node || node->childCount() > 0)
        return false;
    QList<core::clsSSpecRight> rights;
    QString user = Session::current().userId;
    sysrules::clsBusSSpecRight business;
    business.QueryByUserID(rights, user);
    if (node->parent()) {
        const QString group = tree.key(node->parent());
        for (const core::clsSSpecRight &right : rights)
            if (right.RightID == group)
                return true;
    } else if (!rights.isEmpty()) {
        return false;
    }
    info(QStringLiteral("你没有该组别的权限，请联系系统管理员"));
    return false;
}

void FrmMainMenu::ReportView_NodeClick(QTreeWidgetItem *node)
{
    try {
        if (!mayOpenEntry(*m_reports, node))
            return;
        shell::MDIMain *main = shell::MDIMain::current();
        // The runner is given its report before it loads, so it reads that definition only.
        const QString name = node->text(0);
        QWidget *viewer = shell::WindowRegistry::instance().newWindow(
            QStringLiteral("FrmAReportView"), [&name](QWidget &opened) {
                opened.setProperty("StrSql", name);
                opened.setWindowTitle(name);
            });
        if (!viewer || !main) {
            info(shell::notAvailableText(QStringLiteral("FrmAReportView")));
            return;
        }
        main->adopt(viewer)->showNormal();
        main->placeBesideNavigator(*viewer);
    } catch (const qe::db::DbError &) {
        // The click ends without a word.
    }
}

void FrmMainMenu::PrintView_NodeClick(QTreeWidgetItem *node)
{
    try {
        if (!mayOpenEntry(*m_prints, node))
            return;
        qe::db::Cursor row = qe::db::Connection::ofThread().exec(
            {QStringLiteral("select f_FileDis from T_PrintReport where f_name = ?"),
             {node->text(0).trimmed()}});
        if (!row.next())
            return;
        // The template brings whatever it shows: the preview gives it no statement. A
        // template that cannot be read ends the click without a word, as a failed look-up
        // does; the preview says what fails in it.
        qe::report::Report report;
        try {
            report.load(row.value(0).toString());
        } catch (const qe::report::ReportError &) {
            return;
        }
        qe::report::reportSteps([&report] {
            (new qe::report::FrmReports)->Preview(std::move(report), 2);
        });
    } catch (const qe::db::DbError &) {
        // The click ends without a word.
    }
}

void FrmMainMenu::ModulesView_NodeClick(QTreeWidgetItem *node)
{
    // Only the window this click opens may come forward on the second click of a double-click.
    m_lastOpened = nullptr;
    if (parentWidget())
        parentWidget()->showNormal();
    if (!node || node->childCount() > 0 || node->isHidden() || !node->isSelected())
        return;
    const Entry *entry = entryOf(node->text(0));
    if (!entry)
        return;
    if (!entry->rightCodeString().isEmpty()
        && !shell::CheckRunRight(entry->rightCodeString(), entry->kind()))
        return;
    if (entry->setUp == SetUp::ChangeCompany) {
        changeCompany();
        return;
    }
    if (shell::MDIMain *main = shell::MDIMain::current())
        m_lastOpened = main->openBesideNavigator(entry->windowString(), openingOf(entry->setUp));
}

// Every window of the user closes, the navigator too, and the login comes back with its
// server fields shown, so another user or another company can log in.
void FrmMainMenu::changeCompany()
{
    shell::MDIMain *main = shell::MDIMain::current();
    if (!main)
        return;
    main->unloadAndLoadAgain();
    main->LockScreen(false);
    Session::current().logOut();
    shell::frmSUser &login = shell::frmSUser::show();
    login.showServerFields();
}

void FrmMainMenu::closeEvent(QCloseEvent *event)
{
    if (shell::isUnloading(*this)) {
        event->accept();
        return;
    }
    // The close box only hides the navigator; 主菜单 brings it back as it was, and so does
    // the unlocking of the screen, which shows the child windows again: the navigator itself
    // stays shown inside its hidden child window.
    event->ignore();
    if (parentWidget())
        parentWidget()->hide();
    else
        hide();
}

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(QStringLiteral("FrmMainMenu"), [] { return new FrmMainMenu; });
}

} // namespace navigator
