#include "FrmAlog.h"

#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace commonapp {

using qe::widgets::Grid;

namespace {

enum AlertColumn { SubjectCol = 1, DateCol, ModuleCol, FormsCol, QueryCol };

// The user's identifier where an alert's query says "[?USERID]", in any letter case.
QString forUser(QString sql)
{
    static const QRegularExpression user(QStringLiteral("\\[\\?USERID\\]"),
                                         QRegularExpression::CaseInsensitiveOption);
    return sql.replace(user, shell::Session::current().userId);
}

void design(Grid &grid, const QList<std::pair<const char *, double>> &columns)
{
    grid.setMaxCols(int(columns.size()));
    for (int col = 1; col <= columns.size(); ++col) {
        qe::widgets::GridColumn column{.header = QString::fromUtf8(columns[col - 1].first),
                                       .width = columns[col - 1].second,
                                       .hidden = columns[col - 1].second == 0,
                                       .locked = true};
        column.format.type = qe::widgets::GridCellType::Static;
        grid.setColumn(col, column);
    }
    grid.setOperationMode(Grid::OperationMode::ExtendedSelection);
}

} // namespace

FrmAlog::FrmAlog(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmAlog"),
                      .caption = QStringLiteral("消息警报"),
                      .loadsGridLayouts = true,
                      .opensForEveryUser = true},
                     parent),
      m_alerts(new Grid), m_records(new Grid)
{
    m_alerts->setObjectName(QStringLiteral("spdzb"));
    m_records->setObjectName(QStringLiteral("spdmx"));
    design(
        *m_alerts,
        {{"主题", 18.87}, {"日期", 11.62}, {"模块类型", 16.62}, {"模块名称", 15.62}, {"内容", 0}});
    design(*m_records, {{"作业编号", 16.25}, {"日期", 14}, {"备注", 33}});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_alerts, 1);
    layout->addWidget(m_records, 1);
    resize(640, 420);
    m_timer.setInterval(60000);
    handle(&m_timer, &QTimer::timeout, [this] { refresh(); });
    handle(m_alerts, &Grid::cellClicked, [this](int, int) { showRecords(); });
    for (Grid *grid : {m_alerts, m_records})
        handle(grid, &Grid::cellDoubleClicked, [this, grid](int col, int row) {
            if (row == 0)
                shell::frmAEditGrid::editHeader(*grid, col, row);
            else if (grid == m_records)
                openRecord(row);
        });
}

void FrmAlog::Form_Load()
{
    // The minute's passes run also when the first one fails at a broken alert.
    m_timer.start();
    refresh();
}

void FrmAlog::refresh()
{
    m_alerts->setMaxRows(0);
    m_records->setMaxRows(0);
    qe::db::Connection &db = qe::db::Connection::ofThread();
    QList<QStringList> alerts;
    for (qe::db::Cursor c =
             db.exec({QStringLiteral("select F_Name, F_SqlText, F_Type from t_alert")});
         c.next();)
        alerts.append({c.value(0).toString(), c.value(1).toString(), c.value(2).toString()});
    // Every alert the pass lists shows the pass's date.
    const QDate passDate = shell::GetServerDate().toDate();
    // A query that fails ends the pass at its alert: the error is said, the alerts after it
    // wait for the next pass.
    for (const QStringList &alert : alerts) {
        if (!db.exec({forUser(alert[1])}).next())
            continue;
        qe::db::Cursor title = db.exec({forUser(alert[2])});
        if (!title.next())
            continue;
        const int module = title.indexOf(u"f_modulename"), forms = title.indexOf(u"f_forms");
        if (module < 0 || forms < 0)
            throw qe::db::DbError(
                0,
                QStringLiteral("警报“%1”的标题查询缺少 f_modulename 或 f_forms 列").arg(alert[0]));
        const int row = m_alerts->maxRows() + 1;
        m_alerts->setMaxRows(row);
        m_alerts->setText(row, SubjectCol, alert[0]);
        m_alerts->setValue(row, DateCol, passDate);
        m_alerts->setText(row, ModuleCol, title.value(module).toString());
        m_alerts->setText(row, FormsCol, title.value(forms).toString());
        m_alerts->setText(row, QueryCol, alert[1]);
    }
}

void FrmAlog::showRecords()
{
    const int alert = m_alerts->activeRow();
    if (alert < 1)
        return;
    m_records->setMaxRows(0);
    for (qe::db::Cursor c =
             qe::db::Connection::ofThread().exec({forUser(m_alerts->text(alert, QueryCol))});
         c.next();) {
        // A detail query lists a record by its first three columns, shown as the grid shows
        // values (a date as yyyy-MM-dd[ HH:mm:ss], the empty date blank, a null as nothing).
        if (const int columns = c.record().count(); columns < 3)
            throw qe::db::DbError(
                0, QStringLiteral("明细查询只返回 %1 列，至少需要 3 列").arg(columns));
        const int row = m_records->maxRows() + 1;
        m_records->setMaxRows(row);
        for (int col = 1; col <= 3; ++col)
            m_records->setValue(row, col, c.value(col - 1));
    }
}

void FrmAlog::openRecord(int row)
{
    // Nothing here says a word: a window that cannot be found or opened opens nothing.
    const int alert = m_alerts->activeRow();
    if (alert < 1 || row < 1)
        return;
    const QString className = m_alerts->text(alert, FormsCol).trimmed();
    const QString code = m_records->text(row, 1);
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    if (!registry.has(className))
        return;
    // A new window of that class, loaded before it shows, so one the user has open keeps its
    // record.
    QWidget *window = registry.newWindow(className);
    if (!window)
        return;
    if (shell::MDIMain *main = shell::MDIMain::current()) {
        main->adopt(window)->showNormal();
        main->placeBesideNavigator(*window);
    }
    shell::WindowRegistry::showInFront(*window);
    // A window with a document tree shows the node of that code as a click on it does; one
    // with a find panel finds the record of that key.
    const bool ownClick = window->metaObject()->indexOfMethod("TreeviewClick()") >= 0;
    for (auto *tree : window->findChildren<qe::widgets::NodeTree *>())
        for (int n = 1; n <= tree->nodeCount(); ++n)
            if (QTreeWidgetItem *node = tree->node(n); node->text(0) == code) {
                tree->selectNode(node);
                if (ownClick)
                    QMetaObject::invokeMethod(window, "TreeviewClick");
                else
                    Q_EMIT tree->nodeClick(node);
            }
    for (auto *box : window->findChildren<QLineEdit *>())
        if (box->objectName().compare(QStringLiteral("Qcode"), Qt::CaseInsensitive) == 0) {
            box->setText(code);
            if (auto *find = window->findChild<QPushButton *>(QStringLiteral("Command1")))
                find->click();
        }
}

} // namespace commonapp
