#include "FunctionWindow.h"

#include "app/shell/frmAEditGrid.h"

#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/DbError.h"
#include "platform/db/Trap.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ListChoice.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "rules/system/clsBusSLog.h"
#include "rules/system/clsBusSModule.h"
#include "rules/system/clsBusSRight.h"
#include "rules/system/clsBusSUser.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace frame {

namespace {

// Places a panel in the middle of its window when either is shown or resized.
class CentredPanel : public QObject {
public:
    explicit CentredPanel(QWidget &panel) : QObject(&panel), m_panel(panel)
    {
        panel.parentWidget()->installEventFilter(this);
        panel.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            place();
        return QObject::eventFilter(watched, event);
    }

private:
    void place()
    {
        const QWidget &window = *m_panel.parentWidget();
        m_panel.resize(m_panel.sizeHint().expandedTo(m_panel.minimumSize()));
        m_panel.move((window.width() - m_panel.width()) / 2,
                     (window.height() - m_panel.height()) / 2);
        m_panel.raise();
    }

    QWidget &m_panel;
};

// Holds a control at the size it first shows at, where its parent's layout placed it.
class OpeningSize : public QObject {
public:
    explicit OpeningSize(QWidget &control) : QObject(&control), m_control(control)
    {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            hold();
        return QObject::eventFilter(watched, event);
    }

private:
    void hold()
    {
        m_control.removeEventFilter(this);
        m_control.setFixedSize(m_control.size());
        if (QWidget *parent = m_control.parentWidget(); parent && parent->layout())
            parent->layout()->setAlignment(&m_control, Qt::AlignLeft | Qt::AlignTop);
        deleteLater();
    }

    QWidget &m_control;
};

} // namespace

void keepOpeningSize(QWidget &control)
{
    new OpeningSize(control);
}

void floatCentred(QWidget &panel)
{
    new CentredPanel(panel);
}

WholeLayout::WholeLayout(FunctionWindow &window, bool keepsDesignedSize)
    : QHBoxLayout(&window), m_window(window), m_keepsDesignedSize(keepsDesignedSize)
{
}

void WholeLayout::setGeometry(const QRect &rect)
{
    if (!m_keepsDesignedSize)
        return QHBoxLayout::setGeometry(rect);
    // The size as the window first stands laid out, its lists filled.
    if (!m_designed.isValid())
        m_designed = m_window.designedSize();
    QHBoxLayout::setGeometry(QRect(rect.topLeft(), rect.size().boundedTo(m_designed)));
}

void FunctionWindow::applyRightFlag(toolbar::BandBar &bar, toolbar::Command command,
                                    qint16 flag) const
{
    if (flag == 1)
        bar.setRight(command, QStringLiteral("1"));
    else if (flag == 0 || m_declaration.otherRightFlags == OtherRightFlags::NoRight)
        bar.setRight(command, QStringLiteral("0"));
}

QString FunctionWindow::userName(const QString &userId)
{
    if (userId.trimmed().isEmpty())
        return {};
    core::clsSUser user;
    user.UserID = userId;
    if (sysrules::clsBusSUser().QueryByUserID(user) != 1)
        return {};
    return user.UserName;
}

FunctionWindow::FunctionWindow(WindowDeclaration declaration, QWidget *parent)
    : QWidget(parent), m_declaration(std::move(declaration))
{
    setObjectName(m_declaration.formName);
    setWindowTitle(m_declaration.caption);
    setAttribute(Qt::WA_DeleteOnClose);
    if (m_declaration.designSize.isValid())
        resize(m_declaration.designSize / shell::TwipsPerPixel);
}

FunctionWindow::~FunctionWindow() = default;

bool FunctionWindow::openGiven(const std::function<void()> &given)
{
    if (m_opened) {
        if (given)
            trapped(given);
        return true;
    }
    if (testAttribute(Qt::WA_Resized))
        m_constructedSize = size();
    trapped([this, &given] {
        if (!runRightGranted())
            return;
        beginLoad();
        // What the opener gives goes over the saved layouts, and the window's own load sees it.
        if (given)
            given();
        m_opened = true;
        Form_Load();
    });
    return m_opened;
}

void FunctionWindow::beginLoad()
{
    // A list the load fills shows no entry until the window or the clerk chooses one.
    for (QComboBox *list : findChildren<QComboBox *>())
        qe::widgets::fillUnchosen(*list);
    if (m_declaration.loadsGridLayouts) {
        const QString reports = shell::Session::current().reportsPath;
        for (qe::widgets::Grid *grid : findChildren<qe::widgets::Grid *>()) {
            grid->LoadFromFile(
                qe::widgets::Grid::layoutPath(reports, m_declaration.formName, grid->objectName()));
            grid->setMaxRows(0);
        }
    }
    if (m_declaration.centred)
        shell::SetFroms(*this);
    if (m_declaration.wheelToArrowKeys)
        qe::widgets::WheelToArrowKeys::install(this);
    startUsageLog();
}

QSize FunctionWindow::designedSize() const
{
    const QSize designed = m_declaration.designSize.isValid()
                               ? m_declaration.designSize / shell::TwipsPerPixel
                               : m_constructedSize;
    return designed.expandedTo(QWidget::sizeHint());
}

QSize FunctionWindow::sizeHint() const
{
    return designedSize();
}

QSize FunctionWindow::outerSize() const
{
    if (const auto *holder = qobject_cast<const QMdiSubWindow *>(parentWidget()))
        return holder->size();
    return frameGeometry().size();
}

bool FunctionWindow::runRightGranted()
{
    QString code = m_declaration.runRight;
    if (code.isEmpty()) {
        core::clsSModule entry;
        entry.Forms = m_declaration.formName;
        const qint16 found = sysrules::clsBusSModule().QueryByFrmName(entry);
        if (found == 1) {
            code = entry.ModuleID.trimmed();
        } else if (m_declaration.opensForEveryUser) {
            return true;
        } else if (found == 2) {
            return false; // the failed look-up has shown its error
        } else if (!m_declaration.logCode.isEmpty()) {
            // Not named, the window's own code (the one its usage log carries) decides.
            code = m_declaration.logCode;
        } else {
            shell::TellRunRightRefused(m_declaration.runRightKind);
            return false;
        }
    }
    return shell::CheckRunRight(code, m_declaration.runRightKind);
}

void FunctionWindow::startUsageLog()
{
    if (m_declaration.logCode.isEmpty())
        return;
    m_log.UserID = shell::Session::current().userId;
    m_log.ModuleID = m_declaration.logCode;
    m_log.IPAddress = shell::GetLocalIP();
    m_log.StartTime = shell::GetServerTime();
    // A start row that cannot be written is passed over in silence.
    trapped([&] { sysrules::clsBusSLog().SaveStartLog(m_log); });
    m_logStarted = true;
}

void FunctionWindow::restartUsageLog()
{
    if (m_logStarted)
        startUsageLog();
}

void FunctionWindow::endUsageLog()
{
    if (!m_logStarted)
        return;
    m_logStarted = false;
    m_log.EndTime = shell::GetServerTime();
    trapped([&] { sysrules::clsBusSLog().SaveEndLog(m_log); });
}

void FunctionWindow::ApplyToolbarRights(toolbar::BandBar &bar, const QString &rightCode)
{
    applyRights(bar, rightCode, false);
}

void FunctionWindow::ApplyToolbarRightsWithQuery(toolbar::BandBar &bar)
{
    applyRights(bar, {}, true);
}

void FunctionWindow::ApplyToolbarRightsWithPrint(toolbar::BandBar &bar, bool withQuery,
                                                 const QString &rightCode)
{
    applyRights(bar, rightCode, withQuery, true);
}

void FunctionWindow::applyRights(toolbar::BandBar &bar, const QString &rightCode, bool withQuery,
                                 bool withPrint)
{
    applyRightsRow(bar, readRightsRow(rightCode), withQuery, withPrint);
}

void FunctionWindow::applyRightsRow(toolbar::BandBar &bar, const core::clsSRight &right,
                                    bool withQuery, bool withPrint)
{
    using toolbar::Command;
    bar.setRightStr(QStringLiteral("00000000"));
    if (right.ModuleID.isEmpty() && m_keepsToolbar)
        return;
    if (right.ModuleID.isEmpty()) {
        // No right of its own: never the rights another window found before.
        for (Command c : {Command::Add, Command::Update, Command::Delete})
            bar.setRight(c, QStringLiteral("0"));
        if (withQuery)
            bar.setRight(Command::Query, QStringLiteral("0"));
        if (withPrint)
            bar.setRight(Command::Print, QStringLiteral("0"));
        return;
    }
    if (right.UserID.trimmed().isEmpty())
        return;
    applyRightFlag(bar, Command::Add, right.AddRight);
    applyRightFlag(bar, Command::Update, right.ModifyRight);
    applyRightFlag(bar, Command::Delete, right.DeleteRight);
    if (withQuery)
        applyRightFlag(bar, Command::Query, right.QueryRight);
    if (withPrint)
        applyRightFlag(bar, Command::Print, right.PrintRight);
}

core::clsSRight FunctionWindow::readRightsRow(const QString &rightCode)
{
    m_keepsToolbar = false;
    m_rightsRowFound = false;
    // The window's own right code, or one the caller gives, is read as it stands, the
    // catalogue not asked, unless the window walks the catalogue beside it.
    const QString given = rightCode.isEmpty() ? m_declaration.rightsCode : rightCode;
    if (!given.isEmpty() && !m_declaration.givenCodeWantsCatalogue &&
        !m_declaration.catalogueNamesModule) {
        m_moduleId = given;
        m_keptRight = userRights(m_moduleId, &m_rightsRowFound);
        return m_keptRight;
    }
    QList<core::clsSModule> catalogue;
    sysrules::clsBusSModule().QueryALL(catalogue);
    // Where a catalogue without the window's entry keeps the buttons' rights, they are the
    // ones the last rights step read: an add or a modify in between turned the buttons off,
    // not their rights.
    if (catalogue.isEmpty() && m_declaration.emptyCatalogueKeepsToolbar) {
        m_keepsToolbar = true;
        return m_keptRight;
    }
    const bool exact = m_declaration.rightsFormExact;
    const QString form =
        m_declaration.rightsForm.isEmpty() ? m_declaration.formName : m_declaration.rightsForm;
    const QString name = exact ? form : form.trimmed();
    const auto entry = std::find_if(catalogue.cbegin(), catalogue.cend(), [&](const auto &e) {
        return (exact ? e.Forms : e.Forms.trimmed()) == name;
    });
    if (entry == catalogue.cend() && !catalogue.isEmpty() && given.isEmpty() &&
        m_declaration.unnamedCatalogueKeepsToolbar) {
        m_keepsToolbar = true;
        return m_keptRight;
    }
    m_moduleId = entry == catalogue.cend() ? QString()
                 : exact                   ? entry->ModuleID
                                           : entry->ModuleID.trimmed();
    m_keptRight = {};
    // A right code given or declared is read whatever the catalogue holds (the catalogue only
    // names the window's own code), unless the window applies nothing over an empty one.
    const QString code = given.isEmpty() ? m_moduleId : given;
    if (code.isEmpty() ||
        (catalogue.isEmpty() && !given.isEmpty() && m_declaration.givenCodeWantsCatalogue))
        return {};
    m_keptRight = userRights(code, &m_rightsRowFound);
    return m_keptRight;
}

core::clsSRight FunctionWindow::userRights(const QString &code, bool *found)
{
    core::clsSRight right;
    right.UserID = shell::Session::current().userId;
    right.ModuleID = code;
    const qint16 result = sysrules::clsBusSRight().QueryByID(right);
    if (found)
        *found = result == 1;
    return right;
}

FunctionWindow::ErrorBox FunctionWindow::resolvedBox(ErrorBox box) const
{
    if (box.title.isEmpty())
        box.title = m_declaration.caption;
    return box;
}

qe::db::Trap FunctionWindow::trapIn(const ErrorBox &box) const
{
    return qe::db::Trap::telling(
        [shown = resolvedBox(box)](const qe::db::DbError &e) { shell::tellInBox(shown, e); });
}

FunctionWindow::ErrorBox FunctionWindow::errorBox() const
{
    return resolvedBox(m_declaration.errorBox);
}

FunctionWindow *FunctionWindow::holding(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget())
        if (auto *window = qobject_cast<FunctionWindow *>(const_cast<QWidget *>(widget)))
            return window;
    return nullptr;
}

void FunctionWindow::trappedIn(const QWidget &inside, const std::function<void()> &handler)
{
    if (const FunctionWindow *window = holding(&inside))
        window->trapped(handler);
    else
        shell::runTrapped(handler);
}

namespace {

// The wait for the main window to become the active one again after a window of the program
// standing on its own closed while active.
QMetaObject::Connection g_awaitingMainWindow;

// The window of the work area that was active before such a window opened stays the area's
// active one all the while, so the area activates nothing when the main window is active
// again: its activation runs here, as its becoming the active window once more. The wait ends
// at the next window that takes the focus; an activation that runs first (the window brought
// back from aside, another window activated) ends it too.
void awaitMainWindowActiveAgain()
{
    QObject::disconnect(g_awaitingMainWindow);
    const QPointer<shell::MDIMain> main = shell::MDIMain::current();
    if (!main)
        return;
    g_awaitingMainWindow =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [main](QWindow *focus) {
            if (main && !focus)
                return;
            QObject::disconnect(g_awaitingMainWindow);
            if (main && focus == main->windowHandle())
                if (FunctionWindow *window = FunctionWindow::holding(main->activeWindow()))
                    window->activate();
        });
}

} // namespace

void FunctionWindow::activate()
{
    QObject::disconnect(g_awaitingMainWindow);
    trapped([this] { Form_Activate(); });
}

QString FunctionWindow::changedMeanwhileText(ChangedMeanwhile what)
{
    switch (what) {
    case ChangedMeanwhile::Lines:
        return QStringLiteral(
            "本单的明细已被其他用户修改，本次操作没有完成，请按本单现在的内容重新操作！");
    case ChangedMeanwhile::Deleted:
        return QStringLiteral("本单已被其他用户删除，本次操作没有完成！");
    case ChangedMeanwhile::RecordGone:
        return QStringLiteral("该记录已被其他用户删除，本次修改没有完成！");
    case ChangedMeanwhile::LineGone:
        break;
    }
    return QStringLiteral("该明细已被其他用户删除或移动，本次删除没有完成！");
}

void FunctionWindow::say(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

void FunctionWindow::openCheckedWindow(const QString &name)
{
    if (shell::CheckFormRight(name) != 1) {
        qe::ui::msgBox(QStringLiteral("对不起，您没有查看本表单的权限！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, m_declaration.caption);
        return;
    }
    openWindowFromHere(name);
}

QWidget *FunctionWindow::openWindowFromHere(const QString &name)
{
    return shell::WindowRegistry::instance().open(name, [this](QWidget &opened) {
        if (auto *window = qobject_cast<FunctionWindow *>(&opened))
            window->openedBy(*this);
    });
}

void FunctionWindow::editsHeaderOnDoubleClick(qe::widgets::Grid &grid)
{
    shell::connectTrapped(
        &grid, &qe::widgets::Grid::cellDoubleClicked, &grid,
        [&grid](int col, int row) { shell::frmAEditGrid::editHeader(grid, col, row); });
}

bool FunctionWindow::event(QEvent *event)
{
    // A message box shown over the window takes the activation and gives it back as it closes:
    // that is no new activation of the window, so an activation whose step shows a box (a read
    // that keeps failing) does not run again at each box's closing.
    if (event->type() == QEvent::WindowDeactivate && isWindow()) {
        const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        m_activationLentToBox = box && box->parentWidget() && box->parentWidget()->window() == this;
    }
    if (event->type() == QEvent::WindowActivate && isWindow() &&
        !std::exchange(m_activationLentToBox, false))
        activate();
    // Inside the main window's work area the sub-window that holds the window is the one
    // activated.
    auto *holder = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (event->type() == QEvent::ParentChange && holder)
        connect(holder, &QMdiSubWindow::aboutToActivate, this, &FunctionWindow::activate,
                Qt::UniqueConnection);
    const bool handled = QWidget::event(event);
    // The holder's own close closes the window first and then goes on by itself.
    if (event->type() == QEvent::Close && event->isAccepted() && holder)
        holder->close();
    if (event->type() == QEvent::Close && event->isAccepted() && isWindow() && isActiveWindow())
        awaitMainWindowActiveAgain();
    return handled;
}

void FunctionWindow::closeEvent(QCloseEvent *event)
{
    for (const QString &name : std::as_const(declaration().closesWith))
        if (QWidget *shared = shell::WindowRegistry::instance().openWindow(name))
            shared->close();
    endUsageLog();
    QWidget::closeEvent(event);
}

void FunctionWindow::openPrintWindow(const QString &window, const QString &right, bool checked)
{
    if (checked && !right.isEmpty()) {
        if (!shell::CheckRunRight(right, shell::ReportKind))
            return;
    } else if (checked && shell::CheckFormRight(window) != 1) {
        qe::ui::msgBox(QStringLiteral("对不起，您没有查看本表单的权限！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, declaration().caption);
        return;
    }
    openWindowFromHere(window);
}

QWidget *FunctionWindow::makePrintPanel(const QList<PrintButton> &buttons)
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setFrameShape(QFrame::Box);
    // Lying over the window, it hides what it covers.
    panel->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    for (const PrintButton &b : buttons) {
        auto *button = new QPushButton(b.caption, panel);
        button->setObjectName(b.name);
        column->addWidget(button);
        // A button that names no print window is the panel's title, flat and without action.
        if (b.window.isEmpty()) {
            button->setFlat(true);
            continue;
        }
        // The panel goes once the window is open or the missing right has been told.
        handle(button, &QAbstractButton::clicked, [this, panel, b](bool) {
            openPrintWindow(b.window, b.right, b.checked);
            panel->hide();
        });
    }
    panel->hide();
    return panel;
}

void FunctionWindow::togglePrintPanel(QWidget &panel, const QWidget &toolbar)
{
    if (panel.isVisible()) {
        panel.hide();
        return;
    }
    panel.adjustSize();
    const int top = toolbar.mapTo(this, QPoint(0, toolbar.height())).y();
    panel.move(std::max(0, width() - panel.width()), top);
    panel.show();
    panel.raise();
}

} // namespace frame
