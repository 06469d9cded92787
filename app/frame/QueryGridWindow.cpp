#include "QueryGridWindow.h"

#include "NumericText.h"
#include "ResultRows.h"
#include "RowCounter.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Trap.h"
#include "platform/db/Conditions.h"
#include "platform/db/DataRights.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <utility>

namespace frame {

using qe::widgets::Grid;
using qe::widgets::GridColumn;

namespace {

// The window's design is in twips. A pixel is 15 of them on the 96-dpi screens the design
// was drawn for; 12 gives the room the workstations' larger Chinese fonts need.
constexpr int px(int twips)
{
    return twips / 12;
}

// The client area as designed, in those pixels: the statement box stands at its right edge.
constexpr QSize designedTwips{12750, 5200};

// The panel's rows lie this far apart; its controls are as high as these.
constexpr int rowPitch = 360;
constexpr int labelHeight = 255;
constexpr int boxHeight = 285;

template <class Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

PanelLayout widePanel(QSize size)
{
    return {.size = size,
            .fromLeft = 840,
            .fromWidth = 1335,
            .wordLeft = 2400,
            .toLeft = 2760,
            .toWidth = 1335};
}

QueryGridWindow::QueryGridWindow(QueryGridDeclaration declaration, QWidget *parent)
    : FunctionWindow({.formName = declaration.formName,
                      .caption = declaration.caption,
                      .loadsGridLayouts = true,
                      .wheelToArrowKeys = true,
                      .runRight = declaration.runRight,
                      // Given at 15 twips a pixel, as every window's design size is.
                      .designSize = designedTwips * shell::TwipsPerPixel / 12},
                     parent),
      m_report(std::move(declaration)), m_grid(named(new Grid(this), "spdsql")),
      m_panel(named(new QFrame(this), "Picture1")),
      m_dateFrom(named(new qe::widgets::DateEdit(m_panel), "txtRqS")),
      m_dateTo(named(new qe::widgets::DateEdit(m_panel), "txtRqE")),
      m_query(named(new QPushButton(QStringLiteral("查询"), this), "cmdquery")),
      m_sqlBox(named(new QPlainTextEdit(this), "txtSql")), m_runner(new qe::db::QueryRunner(this)),
      m_progress(named(new QLabel(this), "lblProgress")),
      m_stop(named(new QPushButton(QStringLiteral("停止"), this), "cmdstop"))
{
    m_grid->move(0, 0);
    m_grid->viewport()->installEventFilter(this);
    const PanelLayout &layout = m_report.panel;
    m_query->setGeometry(px(layout.queryLeft), 0, px(975), px(375));
    m_progress->setGeometry(px(1815), 0, px(2400), px(375));
    m_stop->setGeometry(px(4335), 0, px(975), px(375));
    m_progress->hide();
    m_stop->hide();
    m_sqlBox->setGeometry(px(12240), px(120), px(495), px(375));
    if (m_report.statementBoxShown)
        m_sqlBox->stackUnder(m_panel); // over the grid, under the criteria panel
    else
        m_sqlBox->lower();
    m_sqlBox->setTabChangesFocus(true);
    m_grid->setWordWrap(false);

    // A report of one select is one part, narrowed on the declaration's own columns.
    m_parts = m_report.parts;
    if (m_parts.isEmpty()) {
        QueryPart only{m_report.select, m_report.dateColumn, {}, m_report.dataRightColumn, {}};
        for (const RangeCriterion &range : m_report.ranges)
            only.rangeColumns << range.column;
        m_parts << only;
    }

    // The date row always holds its days: the period is part of every report's statement.
    m_dateFrom->setEmptyAllowed(false);
    m_dateTo->setEmptyAllowed(false);
    m_panel->resize(px(4095), px(2175));
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    // The panel is filled in the window-background colour, as text boxes are.
    m_panel->setBackgroundRole(QPalette::Base);
    m_panel->setAutoFillBackground(true);
    // The panel is a stop of its own in the declared tab orders, between its neighbours.
    if (m_report.tabOrder != TabOrder::AsMade)
        m_panel->setFocusPolicy(Qt::TabFocus);
    addRangeRow(0, m_report.dateCaption, m_dateFrom, m_dateTo);
    if (!m_report.headings.isEmpty()) {
        m_grid->setMaxCols(int(m_report.headings.size()));
        for (int col = 1; col <= m_grid->maxCols(); ++col)
            m_grid->setText(0, col, m_report.headings[col - 1]);
    }
    if (m_report.cutOffDays > 0) {
        m_dateTo->hide();
        m_panel->findChild<QLabel *>(QStringLiteral("Label5"))->hide();
    }
    if (m_report.filterBox) {
        m_filterBox = new QCheckBox(m_report.filterBox->caption, m_panel);
        m_filterBox->setObjectName(m_report.filterBox->name);
        m_filterBox->setGeometry(px(layout.toLeft), px(layout.firstRowTop), px(layout.toWidth),
                                 px(labelHeight));
    }
    int buttonsTop = 1680;
    for (const GroupingBox &grouping : m_report.groupings) {
        auto *box = new QCheckBox(grouping.caption, m_panel);
        box->setObjectName(grouping.name);
        box->setGeometry(px(grouping.left), px(grouping.top), px(grouping.width), px(255));
        m_groupingBoxes.append(box);
        buttonsTop = std::max(buttonsTop, grouping.top + 480);
    }
    // A grouping row widens the panel and moves the buttons below it.
    if (!m_report.groupings.isEmpty()) {
        auto *label = named(new QLabel(QStringLiteral("分组"), m_panel), "Label9");
        label->setGeometry(px(layout.labelLeft), px(m_report.groupings.first().top), px(735),
                           px(labelHeight));
        m_panel->resize(px(4215), px(buttonsTop + 495));
    }
    const char *const boxNames[][2] = {
        {"txtGysS", "txtGysE"}, {"txtWlS", "txtWlE"}, {"txtCgyS", "txtCgyE"}};
    for (int row = 0; row < m_report.ranges.size() && row < 3; ++row) {
        auto *from = named(new QLineEdit(m_panel), boxNames[row][0]);
        auto *to = named(new QLineEdit(m_panel), boxNames[row][1]);
        m_rangeBoxes.append(std::pair(from, to));
        addRangeRow(row + 1, m_report.ranges[row].caption, from, to);
    }
    m_execute = named(new QPushButton(QStringLiteral("执行"), m_panel), "cmdok");
    m_execute->setGeometry(px(layout.executeLeft), px(buttonsTop), px(1215), px(315));
    auto *exit = named(new QPushButton(QStringLiteral("取消"), m_panel), "cmdexit");
    exit->setGeometry(px(layout.exitLeft), px(buttonsTop), px(1215), px(315));
    if (!layout.size.isEmpty())
        m_panel->resize(px(layout.size.width()), px(layout.size.height()));
    orderTabs(exit);

    handle(m_execute, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(exit, &QPushButton::clicked, [this](bool) { close(); });
    handle(m_query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(m_stop, &QPushButton::clicked, [this](bool) { cmdstop_Click(); });
    using qe::db::QueryRunner;
    connect(m_runner, &QueryRunner::columnsKnown, this, [this](const qe::db::ResultColumns &c) {
        m_resultColumns = c.names;
    });
    handle(m_runner, &QueryRunner::rowsArrived,
           [this](const qe::db::TextRows &rows) { showRows(rows); });
    connect(m_runner, &QueryRunner::finished, this, [this] { endRun(); });
    connect(m_runner, &QueryRunner::failed, this, [this](const qe::db::DbError &e) {
        endRun();
        if (!qe::db::toldServerLost(e))
            say(e.text());
    });
    handle(m_grid, &Grid::cellDoubleClicked,
           [this](int col, int row) { spdsql_DblClick(col, row); });
    // The design's own names, all found first, so that one name may pass to another control.
    QList<std::pair<QObject *, QString>> renamed;
    for (auto it = m_report.controlNames.cbegin(); it != m_report.controlNames.cend(); ++it)
        if (QObject *control = findChild<QObject *>(it.key()))
            renamed.append({control, it.value()});
    for (const auto &[control, name] : renamed)
        control->setObjectName(name);
}

void QueryGridWindow::addRangeRow(int row, const QString &caption, QWidget *from, QWidget *to)
{
    const PanelLayout &layout = m_report.panel;
    const int top = px(layout.firstRowTop + row * rowPitch);
    auto *label = new QLabel(caption, m_panel);
    label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
    label->setGeometry(px(layout.labelLeft), top, px(735), px(labelHeight));
    auto *word = new QLabel(QStringLiteral("到"), m_panel);
    word->setObjectName(QStringLiteral("Label%1").arg(row + 5));
    word->setGeometry(px(layout.wordLeft), top, px(255), px(labelHeight));
    // The date row's pickers are as high as the captions, the text boxes a little higher.
    const int height = px(row == 0 ? labelHeight : boxHeight);
    from->setGeometry(px(layout.fromLeft), top, px(layout.fromWidth), height);
    to->setGeometry(px(layout.toLeft), top, px(layout.toWidth), height);
}

void QueryGridWindow::orderTabs(QWidget *exit)
{
    QList<QWidget *> order{m_grid};
    switch (m_report.tabOrder) {
    case TabOrder::AsMade:
        return;
    case TabOrder::StatementBoxFirst:
        order << m_sqlBox << m_panel;
        for (auto row = m_rangeBoxes.crbegin(); row != m_rangeBoxes.crend(); ++row)
            order << row->second << row->first;
        order << m_execute << exit;
        for (QCheckBox *box : std::as_const(m_groupingBoxes))
            order << box;
        order << m_dateTo << m_dateFrom << m_query;
        break;
    case TabOrder::QueryFirst:
        order << m_query << m_panel << exit << m_execute;
        for (const auto &[from, to] : std::as_const(m_rangeBoxes))
            order << from << to;
        order << m_dateTo << m_dateFrom << m_sqlBox;
        break;
    }
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

void QueryGridWindow::Form_Load()
{
    // A wheel notch over the result grid moves its active cell, as over the window, before the
    // grid scrolls.
    if (auto *wheel = findChild<qe::widgets::WheelToArrowKeys *>(QString(),
                                                                 Qt::FindDirectChildrenOnly))
        wheel->alsoOver(m_grid->viewport());
    const QDate today = shell::GetServerDate().toDate();
    if (m_report.cutOffDays > 0) {
        m_dateFrom->setValue(qe::OleDate::fromDate(today.addDays(-m_report.cutOffDays)));
    } else {
        const QDate from =
            m_report.wholeYearDates ? QDate(today.year(), 1, 1) : today.addDays(1 - today.day());
        const QDate to = m_report.wholeYearDates ? QDate(today.year(), 12, 31) : today;
        m_dateFrom->setValue(qe::OleDate::fromDate(from));
        m_dateTo->setValue(qe::OleDate::fromDate(to));
    }
    m_panel->show();
    m_panel->raise();
}

QueryGridWindow::Grouping QueryGridWindow::tickedGroupings() const
{
    Grouping ticked;
    for (int k = 0; k < m_groupingBoxes.size(); ++k)
        if (m_groupingBoxes[k]->isChecked()) {
            ticked.columns << m_report.groupings[k].columns;
            ticked.keys << m_report.groupings[k].key;
        }
    return ticked;
}

QDate QueryGridWindow::firstDay() const
{
    return m_report.cutOffDays > 0 ? QDate() : m_dateFrom->value().toDate();
}

QDate QueryGridWindow::lastDay() const
{
    return (m_report.cutOffDays > 0 ? m_dateFrom : m_dateTo)->value().toDate();
}

qe::db::Statement QueryGridWindow::composeStatement() const
{
    const QString user = shell::Session::current().userId;
    const bool limited = !m_report.dataRightKind.isEmpty() &&
                         qe::db::limitedByDataRights(m_report.dataRightKind, user);
    const QDate first = firstDay(), last = lastDay();
    if (m_report.groupings.isEmpty())
        return narrowed({}, {}, first, last, limited);
    const Grouping ticked = tickedGroupings();
    const QString groupBy = QStringLiteral(" group by ") + ticked.keys.join(QStringLiteral(", "));
    const QString columns = QStringLiteral("select ") + ticked.columns.join(QStringLiteral(", "));
    const QString summed = QStringLiteral("%1, %2 ").arg(columns, m_report.sums);
    if (m_report.comparedDays == 0)
        return narrowed(summed, groupBy, first, last, limited);

    // Every group of the two periods and the days between them, then the sums of the earlier
    // period and of the chosen one beside it, matched on every grouping key.
    const int days = m_report.comparedDays;
    const qe::db::Statement groups =
        narrowed(columns + u' ', groupBy, first.addDays(-days), last, limited);
    const qe::db::Statement earlier =
        narrowed(summed, groupBy, first.addDays(-days), last.addDays(-days), limited);
    const qe::db::Statement chosen = narrowed(summed, groupBy, first, last, limited);
    const auto matched = [&](const QString &sums) {
        QStringList on;
        for (const QString &key : ticked.keys)
            on << QStringLiteral("kh.%1 = %2.%1").arg(key.section(u'.', -1), sums);
        return on.join(QStringLiteral(" and "));
    };
    return {QStringLiteral("select kh.*, %1 from (%2) kh left join (%3) qn on %4 "
                           "left join (%5) jn on %6")
                .arg(m_report.comparedFigures, groups.sql, earlier.sql,
                     matched(QStringLiteral("qn")), chosen.sql, matched(QStringLiteral("jn"))),
            groups.params + earlier.params + chosen.params};
}

qe::db::Statement QueryGridWindow::narrowed(const QString &leading, const QString &groupBy,
                                            const QDate &first, const QDate &last,
                                            bool limited) const
{
    qe::db::Statement stacked;
    for (const QueryPart &part : m_parts) {
        qe::db::Statement statement{leading + (limited && !part.limitedSelect.isEmpty()
                                                   ? part.limitedSelect
                                                   : part.select)};
        if (limited) {
            const qe::db::Statement join = qe::db::joinDataRights(
                m_report.dataRightKind, part.dataRightColumn, shell::Session::current().userId);
            statement.sql += join.sql;
            statement.params += join.params;
        }
        qe::db::Conditions conditions;
        // The pickers hold days without a time of day, both ends included: a row stamped later
        // than midnight on the last day lies outside. A cut-off has no first day.
        if (first.isValid())
            conditions.add(part.dateColumn + QStringLiteral(" between ? and ?"), {first, last});
        else
            conditions.add(part.dateColumn + QStringLiteral(" <= ?"), {last});
        if (m_filterBox && m_filterBox->isChecked())
            conditions.add(m_report.filterBox->condition.sql, m_report.filterBox->condition.params);
        for (int row = 0; row < m_rangeBoxes.size(); ++row) {
            const QString typedFrom = m_rangeBoxes[row].first->text();
            const QString typedTo = m_rangeBoxes[row].second->text();
            const bool hasFrom = !typedFrom.trimmed().isEmpty();
            const bool hasTo = !typedTo.trimmed().isEmpty();
            const QString from = m_report.valuesAsTyped ? typedFrom : typedFrom.trimmed();
            const QString to = m_report.valuesAsTyped ? typedTo : typedTo.trimmed();
            const QString &column = part.rangeColumns[row];
            if (hasFrom && hasTo)
                conditions.add(column + QStringLiteral(" between ? and ?"), {from, to});
            else if (hasFrom || hasTo)
                conditions.add(column + QStringLiteral(" = ?"), {hasFrom ? from : to});
        }
        qe::db::Statement narrowed = conditions.appliedTo(statement.sql);
        narrowed.sql += groupBy;
        if (!m_report.groupAndOrder.isEmpty())
            narrowed.sql += u' ' + m_report.groupAndOrder;
        if (!stacked.sql.isEmpty())
            stacked.sql += QStringLiteral(" union all ");
        stacked.sql += narrowed.sql;
        stacked.params += statement.params + narrowed.params;
    }
    return stacked;
}

void QueryGridWindow::cmdok_Click()
{
    if (isRunning())
        return;
    if (!m_groupingBoxes.isEmpty() &&
        std::ranges::none_of(m_groupingBoxes, &QCheckBox::isChecked)) {
        say(QStringLiteral("你没有选择分组，请选择"));
        return;
    }
    if (m_report.comparedDays > 0 && firstDay().daysTo(lastDay()) >= m_report.comparedDays) {
        say(QStringLiteral("日期不能超过%1天，请确认").arg(m_report.comparedDays));
        return;
    }
    m_statement = composeStatement();
    m_sqlBox->setPlainText(m_statement.sql);
    trapped([this] { LoadQueryGrid(); });
    m_panel->hide();
}

bool QueryGridWindow::isRunning() const
{
    return m_runner->isRunning();
}

void QueryGridWindow::LoadQueryGrid()
{
    m_grid->setMaxRows(0);
    m_shaped = false;
    m_overflowed = false;
    if (!m_runner->start(m_statement))
        return;
    m_execute->setEnabled(false);
    m_progress->setText(QStringLiteral("正在查询…"));
    m_progress->show();
    m_stop->show();
}

void QueryGridWindow::showRows(const qe::db::TextRows &rows)
{
    if (!m_shaped)
        shapeColumns();
    const int first = m_grid->maxRows() + 1;
    const int taken = RowCounter::taken(m_grid->maxRows(), rows.rowCount());
    m_grid->appendRows(ResultRows(rows, taken));
    showTwoDecimals(first, m_grid->maxRows());
    m_progress->setText(QStringLiteral("已读取 %1 行").arg(m_grid->maxRows()));
    if (taken < rows.rowCount()) {
        // The row after the counter's last overflows it: the fill stops there, and says so
        // once the run has ended.
        m_overflowed = true;
        m_runner->cancel();
    }
}

void QueryGridWindow::shapeColumns()
{
    // A grid of at most one column takes the result's columns, each headed by its name in the
    // result and a blank, or by nothing where the report is designed with its headings; one with
    // more (a saved layout, an earlier run) keeps its own, unless the report heads every run. A
    // result without rows shapes nothing.
    Grid &grid = *m_grid;
    const int fields = int(m_resultColumns.size());
    if (grid.maxCols() <= 1 || m_report.headsEveryRun) {
        grid.setMaxCols(fields);
        if (m_report.headings.isEmpty() || m_report.headsEveryRun)
            for (int k = 0; k < fields; ++k)
                grid.setText(0, k + 1, m_resultColumns[k] + QLatin1Char(' '));
    }
    const int staticColumns = m_report.staticColumns > 0 ? m_report.staticColumns : fields;
    for (int col = 1; col <= std::min(fields, grid.maxCols()); ++col) {
        qe::widgets::GridCellFormat shown = grid.column(col).format;
        if (col <= staticColumns)
            shown.type = qe::widgets::GridCellType::Static;
        grid.setColumnFormat(col, shown);
    }
    m_shaped = true;
}

void QueryGridWindow::endRun()
{
    // Columns keep the widths they were designed or saved with, whatever the rows hold.
    if (m_grid->maxRows() > 0 && m_shaped)
        m_grid->setMaxRows(m_grid->maxRows() + 1); // the totals row
    m_shaped = false;
    m_execute->setEnabled(true);
    m_progress->hide();
    m_stop->hide();
    if (std::exchange(m_overflowed, false))
        say(RowCounter::overflowText());
    Q_EMIT runEnded();
}

void QueryGridWindow::showTwoDecimals(int first, int last)
{
    for (int fromEnd : m_report.twoDecimalColumns)
        for (int row = first, col = int(m_resultColumns.size()) + 1 - fromEnd; row <= last; ++row)
            if (const QString text = m_grid->text(row, col); !text.isEmpty())
                m_grid->setText(row, col, frame::twoDecimals(text.toDouble()));
}

void QueryGridWindow::cmdquery_Click()
{
    m_runner->cancel();
    if (!m_report.queryKeepsRows)
        m_grid->setMaxRows(0);
    m_panel->show();
    m_panel->raise();
}

void QueryGridWindow::cmdstop_Click()
{
    m_runner->cancel();
}

void QueryGridWindow::spdsql_DblClick(int col, int row)
{
    if (row != 0 || isRunning())
        return;
    const int rows = m_grid->maxRows();
    if (rows == 0) {
        shell::frmAEditGrid::editHeader(*m_grid, col, row, shell::WindowKind);
        return;
    }
    if (!m_report.sortsAndTotals)
        return;
    // One order for the whole grid, turned over by every header double-click.
    m_sortOrder = m_sortOrder == 1 ? 2 : 1;
    m_grid->sortRows(1, rows - 1, col, m_sortOrder == 1);
}

void QueryGridWindow::spdsql_MouseDown(Qt::MouseButtons button, Qt::KeyboardModifiers shift)
{
    const int last = m_grid->maxRows();
    if (!m_report.sortsAndTotals || isRunning() || last < 1 || m_grid->activeRow() != last ||
        button != Qt::LeftButton || shift != Qt::ControlModifier)
        return;
    const int col = m_grid->activeCol();
    double sum = 0;
    for (int row = 1; row < last; ++row)
        sum += numericValue(m_grid->text(row, col));
    m_grid->setValue(last, col, sum);
}

bool QueryGridWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The press makes the pressed cell the active one before the totals rule reads it.
        const auto *press = static_cast<QMouseEvent *>(event);
        const QModelIndex at = m_grid->indexAt(press->position().toPoint());
        if (at.isValid())
            m_grid->setActiveCell(at.row() + 1, at.column() + 1);
        trapped([&] { spdsql_MouseDown(press->buttons(), press->modifiers()); });
    }
    return FunctionWindow::eventFilter(watched, event);
}

void QueryGridWindow::closeEvent(QCloseEvent *event)
{
    m_runner->cancel();
    FunctionWindow::closeEvent(event);
}

void QueryGridWindow::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    // The rule goes by the window's outline, title and borders included. A step whose size
    // would be negative is passed over; the others still run.
    const QSize outline = outerSize();
    const int gridWidth = outline.width() - px(100);
    const int gridHeight = outline.height() - m_query->height() - px(500);
    if (gridWidth >= 0)
        m_grid->resize(gridWidth, m_grid->height());
    if (gridHeight >= 0)
        m_grid->resize(m_grid->width(), gridHeight);
    m_panel->move((outline.width() - m_panel->width()) / 2,
                  (outline.height() - m_panel->height()) / 2);
    m_query->move(m_query->x(),
                  outline.height() - m_query->height() - px(m_report.panel.queryBottom));
    m_progress->move(m_progress->x(), m_query->y());
    m_stop->move(m_stop->x(), m_query->y());
}

} // namespace frame
