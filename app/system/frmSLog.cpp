#include "frmSLog.h"

#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSLog.h"
#include "rules/system/clsBusSModule.h"
#include "rules/system/clsBusSUser.h"

#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace sysapp {

using core::clsSLog;

namespace {

const QString RootText = QStringLiteral("30天内访问记录");
// The tree's width and the left edge of the toolbar and grid beside it, in pixels.
constexpr int TreeWidth = 170;
constexpr int GridLeft = TreeWidth + 5;

enum Column { UserCol = 1, ModuleCol = 4, StartCol = 7 };

const struct {
    const char *header;
    double width;
} logColumns[] = {{"用户ID", 8},        {"用户姓名", 10},       {"部门名称", 10},
                  {"模块ID", 9},        {"模块名称", 12},       {"表单名称", 16},
                  {"访问开始时间", 23}, {"访问终止时间", 23}, {"IP地址", 15}};

// A day node's text, such as 2006年05月18日, and the day it names.
QString dayText(const QDate &day)
{
    return QStringLiteral("%1年%2月%3日")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QDate dayOfText(const QString &text)
{
    return QDate::fromString(text.left(4) + u'-' + text.mid(5, 2) + u'-' + text.mid(8, 2),
                             QStringLiteral("yyyy-MM-dd"));
}

// A time to the second, which Delete reads back to find the entry; no time shows blank.
QString timeText(const qe::OleDate &time)
{
    return time.isZero() ? QString() : time.toTextTime();
}

} // namespace

frmSLog::frmSLog(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("frmSLog"),
                      .caption = QStringLiteral("系统-日志"),
                      .logCode = QStringLiteral("Sap008"),
                      .loadsGridLayouts = true,
                      .centred = true},
                     parent),
      treSLog(new qe::widgets::NodeTree(this)), tlbSLog(new toolbar::BandBar2(this)),
      vasSLog(new qe::widgets::Grid(this))
{
    treSLog->setObjectName(QStringLiteral("treSLog"));
    treSLog->setFocusColours(true);
    treSLog->setKeysClick(false);
    tlbSLog->setObjectName(QStringLiteral("tlbSLog"));
    vasSLog->setObjectName(QStringLiteral("vasSLog"));
    vasSLog->setMaxCols(int(std::size(logColumns)));
    for (int c = 0; c < vasSLog->maxCols(); ++c) {
        qe::widgets::GridColumn column;
        column.header = QString::fromUtf8(logColumns[c].header);
        column.width = logColumns[c].width;
        column.locked = true;
        vasSLog->setColumn(c + 1, column);
    }
    vasSLog->setMaxRows(0);
    auto *Command1 = new QPushButton(QStringLiteral("系统-日志").leftJustified(24) + u'X', this);
    Command1->setObjectName(QStringLiteral("Command1"));

    // The controls stand where the design puts them; the resize stretches the tree and the
    // grid to the window.
    const int buttonHeight = Command1->sizeHint().height();
    Command1->setGeometry(0, 0, TreeWidth, buttonHeight);
    treSLog->setGeometry(0, buttonHeight, TreeWidth, 400);
    const int barHeight = tlbSLog->sizeHint().height();
    tlbSLog->setGeometry(GridLeft, 0, 1100 - GridLeft - 150 / shell::TwipsPerPixel, barHeight);
    vasSLog->setGeometry(GridLeft, barHeight, 600, 400);
    resize(1100, 520);

    using toolbar::BandBar;
    // A mouse click on the tree, on a node or beside the nodes, shows the day chosen; a move
    // with the keys only chooses it.
    handle(treSLog, &qe::widgets::NodeTree::nodeClick, [this](QTreeWidgetItem *) { treeClick(); });
    handle(treSLog, &qe::widgets::NodeTree::spaceClick, [this] { treeClick(); });
    handle(vasSLog, &qe::widgets::Grid::cellClicked,
           [this](int, int) { strDeleteMode = DeleteMode::Rows; });
    handle(vasSLog, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*vasSLog, col, row); });
    handle(tlbSLog, &BandBar::DeleteClick, [this] { DeleteClick(); });
    handle(tlbSLog, &BandBar::PrintClick, [this] { PrintClick(); },
           {qe::ui::Icon::Critical, windowTitle()});
    handle(tlbSLog, &BandBar::ExitClick, [this] { close(); });
}

// The tree's and the grid's heights are the window's less their top and 500 twips, the grid's
// width the window's less its left and 150 twips; a size the window is too small for is passed
// over.
void frmSLog::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    const QSize outline = outerSize();
    for (QWidget *control : {static_cast<QWidget *>(treSLog), static_cast<QWidget *>(vasSLog)})
        if (const int height = outline.height() - control->y() - 500 / shell::TwipsPerPixel;
            height >= 0)
            control->resize(control->width(), height);
    if (const int width = outline.width() - vasSLog->x() - 150 / shell::TwipsPerPixel; width >= 0)
        vasSLog->resize(width, vasSLog->height());
}

void frmSLog::Form_Load()
{
    LoadLogTree();
    vasSLog->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    treeClick();
    const core::clsSRight rights = readRightsRow(QStringLiteral("Sap008"));
    if (rights.PrintRight == 1)
        tlbSLog->setRightPrint(QStringLiteral("1"));
    if (rights.DeleteRight == 1)
        tlbSLog->setRightDelete(QStringLiteral("1"));
}

void frmSLog::LoadLogTree()
{
    treSLog->removeAll();
    QTreeWidgetItem *root = treSLog->addNode(nullptr, RootText);
    root->setExpanded(true);
    treSLog->selectNode(root);
    QList<qe::OleDate> starts;
    qint16 found = 0;
    sysrules::clsBusSLog().Query30day(starts, found);
    if (found == 1) {
        // The start times come newest first, so equal days follow each other.
        for (qsizetype i = 1; i < starts.size(); ++i) {
            const QString text = dayText(starts[i].toDate());
            if (text != treSLog->currentItem()->text(0))
                treSLog->selectNode(treSLog->addNode(root, text));
        }
    }
    treSLog->selectNode(treSLog->node(treSLog->nodeCount() < 2 ? 1 : 2));
}

bool frmSLog::rootSelected() const
{
    return treSLog->currentItem() == nullptr || treSLog->currentItem()->text(0) == RootText;
}

void frmSLog::treeClick()
{
    if (rootSelected()) {
        vasSLog->setMaxRows(0);
        return;
    }
    datSelectedDay = dayOfText(treSLog->currentItem()->text(0));
    strDeleteMode = DeleteMode::Day;
    QList<clsSLog> entries;
    qe::OleDate day = qe::OleDate::fromDate(datSelectedDay);
    qint16 found = 0;
    sysrules::clsBusSLog().QueryByDate(entries, day, found);
    if (found != 1)
        return;
    vasSLog->setMaxRows(int(entries.size()));
    for (int row = 1; row <= entries.size(); ++row) {
        const clsSLog &entry = entries[row - 1];
        core::clsSUser user;
        user.UserID = entry.UserID;
        sysrules::clsBusSUser().QueryByUserID(user);
        core::clsSDepartment department;
        department.DepartmentID = user.DepartmentID;
        sysrules::clsBusSDepartment().QueryByID(department);
        core::clsSModule module;
        module.ModuleID = entry.ModuleID;
        sysrules::clsBusSModule().QueryByID(module);
        const QString cells[] = {entry.UserID,        user.UserName,
                                 department.DepartmentName, entry.ModuleID,
                                 module.ModuleName,   module.Forms,
                                 timeText(entry.StartTime), timeText(entry.EndTime),
                                 entry.IPAddress};
        for (int col = 1; col <= int(std::size(cells)); ++col)
            vasSLog->setText(row, col, cells[col - 1]);
    }
}

void frmSLog::DeleteClick()
{
    if (rootSelected())
        return;
    const QString question = QStringLiteral("您确实要删除选择的记录吗？");
    auto ask = [&] {
        return qe::ui::msgBox(question, qe::ui::Buttons::YesNo, qe::ui::Icon::Question,
                              windowTitle())
            == qe::ui::Answer::Yes;
    };
    sysrules::clsBusSLog log;
    bool done = false;
    if (strDeleteMode == DeleteMode::Day) {
        if (ask()) {
            clsSLog day;
            day.StartTime = qe::OleDate::fromDate(datSelectedDay);
            log.DeleteAllRecord(day, done);
            // A day the database refused to delete keeps its rows on screen.
            if (done)
                vasSLog->setMaxRows(0);
            LoadLogTree();
        }
    } else if (strDeleteMode == DeleteMode::Rows) {
        QList<int> rows;
        for (const QModelIndex &index : vasSLog->selectionModel()->selectedRows())
            rows.append(index.row() + 1);
        std::sort(rows.begin(), rows.end());
        if (vasSLog->maxRows() == 0 || rows.isEmpty())
            return;
        if (ask()) {
            // Only the rows the database deleted leave the grid; a refused one stays.
            QList<int> deleted;
            for (int row : rows) {
                clsSLog entry;
                entry.UserID = vasSLog->text(row, UserCol).trimmed();
                entry.ModuleID = vasSLog->text(row, ModuleCol).trimmed();
                qe::OleDate::fromText(vasSLog->text(row, StartCol).trimmed(), &entry.StartTime);
                log.DeleteOneRecord(entry, done);
                if (done)
                    deleted.append(row);
            }
            // From the bottom up, so the rows still to go keep their numbers.
            for (auto row = deleted.crbegin(); row != deleted.crend(); ++row)
                vasSLog->deleteRow(*row);
            if (vasSLog->maxRows() == 0)
                LoadLogTree();
        }
    }
    strDeleteMode = DeleteMode::None;
}

void frmSLog::PrintClick()
{
    openPrintWindow(QStringLiteral("FrmQuerySlog"));
}

} // namespace sysapp
