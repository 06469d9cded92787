/*
 * Turns a stored SQL text into a result grid, with a panel of input fields in between when the
 * text has parameters. loadReport fetches the text into m_txtSql, which from then on is the shared
 * working copy: BuildParameterFields reads its markers, THControl writes the values into it and
 * RunReport executes what it holds. A text without markers runs at once; one with markers waits
 * for cmdok_Click. Since THControl overwrites the markers, cmdquery_Click calls loadReport to get
 * them back from the database.
 */
#include "FrmAReportView.h"

#include "app/frame/StatementGrid.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <stdexcept>

namespace commonapp {

namespace {

// The panel's design is in twips; 12 to a pixel gives the Chinese fonts their room.
constexpr int px(int twips)
{
    // Integer division drops the remainder: 495 twips give 41 pixels, 400 give 33.
    return twips / 12;
}

const QString parameterStart = QStringLiteral("[%");

// A value as data in the SQL text: every quote and backslash doubled.
QString asData(QString value)
{
    // O'Neil becomes O''Neil, and a\b becomes a\\b. Neither replacement inserts the character the
    // other looks for, so their order does not matter.
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("''"));
    return value;
}

} // namespace

// The buttons take m_panel as their parent in the initializer list, so m_panel has to stay
// declared before them in the class.
FrmAReportView::FrmAReportView(QWidget *parent)
    : FunctionWindow({.formName = QStringLiteral("FrmAReportView"),
                      .caption = QStringLiteral("查询"),
                      .wheelToArrowKeys = true,
                      // The report tree checks the report's group right before it opens one.
                      .opensForEveryUser = true,
                      .designSize = {9600, 6000}},
                     parent),
      m_panel(new QFrame(this)), m_run(new QPushButton(QStringLiteral("执行"), m_panel)),
      m_exit(new QPushButton(QStringLiteral("取消"), m_panel)),
      m_query(new QPushButton(QStringLiteral("查询"), this)),
      m_results(new frame::StatementGrid(*new qe::widgets::Grid(this),
                                         frame::StatementGrid::Columns::FromResult, this)),
      m_txtSql(new QPlainTextEdit(this))
{
    m_txtSql->setObjectName(QStringLiteral("txtSql"));
    m_txtSql->setTabChangesFocus(true);
    m_txtSql->setGeometry(px(120), px(120), px(495), px(375));
    m_txtSql->lower(); // behind the grid
    // Taken before a first run, because the results grid takes its columns from the result and the
    // count at creation would be lost.
    m_designColumns = spdsql().maxCols();
    spdsql().setObjectName(QStringLiteral("spdsql"));
    spdsql().setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    spdsql().move(0, 0);
    m_panel->setObjectName(QStringLiteral("Picture1"));
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAutoFillBackground(true);
    m_run->setObjectName(QStringLiteral("cmdok"));
    m_exit->setObjectName(QStringLiteral("cmdexit"));
    m_query->setObjectName(QStringLiteral("cmdquery"));
    m_query->resize(px(1215), px(315));
    m_query->move(px(120), 0);
    m_results->enableSortAndTotals();
    handle(m_run, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(m_exit, &QPushButton::clicked, [this](bool) { close(); });
    handle(m_query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    // A failed run shows nothing: the grid keeps the rows it has.
    connect(m_results, &frame::StatementGrid::ended, this, [this] { Q_EMIT runEnded(); });
}

qe::widgets::Grid &FrmAReportView::spdsql() const
{
    return m_results->grid();
}

QString FrmAReportView::workingSql() const
{
    return m_txtSql->toPlainText();
}

void FrmAReportView::setStrSql(const QString &name)
{
    // Before Form_Load the name is only stored, and Form_Load then loads it. Afterwards a new name
    // loads its report at once, even if it equals the old one.
    m_name = name;
    if (m_loaded)
        trapped([this] { loadReport(); });
}

void FrmAReportView::Form_Load()
{
    m_loaded = true;
    loadReport();
}

void FrmAReportView::loadReport()
{
    m_results->stop();
    spdsql().setMaxRows(0);
    // The list is cleared straight after the deletes, as FindControl reads every pointer in it.
    qDeleteAll(m_fields);
    m_fields.clear();
    // The labels are not kept in a member, so they are looked up in the panel. findChildren
    // returns a list of its own, which deleting a label does not change.
    for (QLabel *label : m_panel->findChildren<QLabel *>())
        delete label;
    // Back to the size without fields, since BuildParameterFields adds to the current height and a
    // reload would otherwise keep growing the panel.
    m_panel->resize(px(4095), px(735));
    m_run->setGeometry(px(480), px(240), px(1215), px(315));
    m_exit->setGeometry(px(2400), px(240), px(1215), px(315));

    QString sql;
    m_txtSql->clear();
    qe::db::Cursor row = qe::db::Connection::ofThread().exec(
        {QStringLiteral("select f_SqlText from t_sqlreport where f_Name = ?"), {m_name}});
    // An unknown report name leaves sql empty, which shows the panel without fields below.
    if (row.next())
        sql = row.value(0).toString();
    static const QRegularExpression user(QStringLiteral("\\[\\?USERID\\]"),
                                         QRegularExpression::CaseInsensitiveOption);
    // The user's identifier goes in before the text is searched for "[%", and its own marker
    // starts with "[?", so it does not get a field.
    sql.replace(user, shell::Session::current().userId);
    m_txtSql->setPlainText(sql);
    if (sql.contains(parameterStart) || sql.isEmpty()) {
        m_panel->show();
        m_panel->raise();
        BuildParameterFields();
    } else {
        m_panel->hide();
        RunReport();
    }
}

bool FrmAReportView::FindControl(const QString &dataField) const
{
    // The whole marker is compared case-sensitively, so "[%a]" and "[%A]" get a field each.
    return std::any_of(m_fields.cbegin(), m_fields.cend(), [&](const QLineEdit *f) {
        return f->property("DataField").toString() == dataField;
    });
}

void FrmAReportView::BuildParameterFields()
{
    const QString sql = workingSql();
    for (qsizetype from = 0;;) {
        const qsizetype start = sql.indexOf(parameterStart, from);
        if (start < 0)
            return;
        // For "[%Date]" starting at 20 the bracket is found at 26. The marker is then 7 characters
        // long, and mid(2, 4) gives the label "Date".
        const qsizetype end = sql.indexOf(QLatin1Char(']'), start + 2);
        if (end < 0)
            throw qe::ui::StepFailed(
                QStringLiteral("报表参数“%1”缺少结束的“]”").arg(sql.mid(start)));
        const QString marker = sql.mid(start, end - start + 1);
        if (!FindControl(marker)) {
            // The number of fields so far sets the position: field 0 is at y 4, field 1 at 37,
            // field 2 at 70.
            const int i = int(m_fields.size());
            auto *label = new QLabel(marker.mid(2, marker.size() - 3), m_panel);
            label->setObjectName(QStringLiteral("Lbl%1").arg(i));
            label->setGeometry(px(10), px(400 * i) + 4, px(1500), px(300));
            auto *field = new QLineEdit(m_panel);
            field->setProperty("DataField", marker);
            field->setGeometry(px(1700), px(400 * i) + 4, px(2000), px(300));
            field->show();
            label->show();
            m_fields.append(field);
            // The first field raises the panel from 61 to 94 pixels. The buttons, 26 high, then
            // move to y 52, which leaves 16 below them; the panel is centred again because its
            // height changed.
            m_panel->resize(m_panel->width(), m_panel->height() + px(400));
            for (QPushButton *button : {m_run, m_exit})
                button->move(button->x(), m_panel->height() - button->height() - px(200));
            m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
        }
        // The search goes on behind the marker, also for a repeated one, so the loop moves forward
        // each time and ends when no marker is left.
        from = end + 1;
    }
}

void FrmAReportView::THControl()
{
    QString sql = workingSql();
    for (QLineEdit *field : std::as_const(m_fields)) {
        const QString marker = field->property("DataField").toString();
        const QString value = asData(field->text());
        for (qsizetype at = sql.indexOf(marker); at >= 0; at = sql.indexOf(marker, at)) {
            // Inside a quoted string of the SQL the value goes in as it is; elsewhere quoted.
            const bool quoted = QStringView(sql).left(at).count(QLatin1Char('\'')) % 2 == 1;
            const QString data = quoted ? value : QLatin1Char('\'') + value + QLatin1Char('\'');
            sql.replace(at, marker.size(), data);
            // Skipping the inserted data keeps a value that contains its own marker from being
            // replaced again without end.
            at += data.size();
        }
    }
    m_txtSql->setPlainText(sql);
}

void FrmAReportView::RunReport()
{
    const QString sql = workingSql();
    // A blank text is not sent to the database; pressing the run button for such a report just
    // hides the panel.
    if (sql.trimmed().isEmpty())
        return;
    m_results->run({sql, {}});
}

void FrmAReportView::cmdok_Click()
{
    // The values must be in the working text before RunReport reads it.
    THControl();
    RunReport();
    m_panel->hide();
}

void FrmAReportView::cmdquery_Click()
{
    // As the runner closed and loaded again for its report: the definition read anew, the
    // sort ascending first, the report's name as caption, at the top beside the navigator.
    m_results->resetSortOrder();
    // The grid as the window is made: a report that finds no rows leaves no heading of an
    // earlier run.
    spdsql().setMaxRows(0);
    spdsql().setMaxCols(0);
    spdsql().setMaxCols(m_designColumns);
    setWindowTitle(m_name);
    // The window is placed beside the navigator only when it sits in an MDI subwindow of a running
    // main window.
    if (shell::MDIMain *main = shell::MDIMain::current())
        if (qobject_cast<QMdiSubWindow *>(parentWidget()))
            main->placeBesideNavigator(*this);
    loadReport();
}

void FrmAReportView::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    // At 800 by 500 with a 26 pixel button the grid gets 792 by 433 and the button goes to y 441,
    // 8 pixels below the grid. In a window too small for this the grid keeps its last size.
    const int gridHeight = height() - m_query->height() - px(500);
    if (width() > px(100) && gridHeight > 0)
        spdsql().resize(width() - px(100), gridHeight);
    m_query->move(m_query->x(), height() - m_query->height() - px(400));
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
}

} // namespace commonapp
