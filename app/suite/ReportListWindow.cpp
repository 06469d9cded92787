/*
 * Builds a report window from a declaration: the constructor makes one control per criterion, and
 * loading gives them their starting values and list items. A run reads those controls, composes
 * the statement and its bound values side by side, puts the text into the hidden statement box and
 * lets FillGrid execute it from there. The values travel separately as a list, so their order must
 * follow the question marks in the text. Controls are found by object name, which ties the
 * declaration's criterion names to the panel.
 */
#include "ReportListWindow.h"

#include "app/frame/Bindings.h"
#include "app/frame/FindsByKey.h"
#include "app/frame/RowCounter.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DataRights.h"
#include "platform/db/DbError.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTime>
#include <QVBoxLayout>

namespace suiteapp {

using namespace Qt::StringLiterals;
using Kind = Criterion::Kind;

namespace {

// The control comes back unnamed; the constructor gives it the object name by which criterion()
// finds it later.
QWidget *makeControl(Kind kind, const QStringList &items, QWidget *parent)
{
    switch (kind) {
    case Kind::Text:
        return new QLineEdit(parent);
    case Kind::List:
    case Kind::EditableList: {
        auto *list = new QComboBox(parent);
        qe::widgets::allowTyping(*list, kind == Kind::EditableList);
        list->addItems(items);
        // A combo box selects its first item once items are added; without this reset an untouched
        // list would narrow the result to that item.
        list->setCurrentIndex(-1);
        return list;
    }
    case Kind::Date:
        return new qe::widgets::DateEdit(parent);
    }
    return nullptr;
}

// None yields a null date, which leaves the date box without a starting day. For 2024-05-17,
// FirstOfMonth gives 2024-05-01 and LastOfYear 2024-12-31.
QDate startDate(DateStart start, const QDate &today)
{
    switch (start) {
    case DateStart::Today:
        return today;
    case DateStart::FirstOfMonth:
        return QDate(today.year(), today.month(), 1);
    case DateStart::FirstOfYear:
        return QDate(today.year(), 1, 1);
    case DateStart::LastOfYear:
        return QDate(today.year(), 12, 31);
    case DateStart::None:
        break;
    }
    return {};
}

} // namespace

// The base is initialised before m_report, so it reads the name, caption and right from the
// parameter before the move empties it. After that only m_report may be used.
ReportListWindow::ReportListWindow(ReportListDeclaration report, QWidget *parent)
    : FunctionWindow({.formName = report.name,
                      .caption = report.caption,
                      .loadsGridLayouts = true,
                      .wheelToArrowKeys = true,
                      .runRight = report.rightCode,
                      .designSize = {12700, 6000}},
                     parent),
      m_report(std::move(report)), m_grid(new qe::widgets::Grid(this)), m_panel(new QFrame(this)),
      m_sql(new QPlainTextEdit(this))
{
    m_grid->setObjectName(u"spdsql"_s);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    m_sql->setObjectName(u"txtSql"_s);
    // Never shown, but not idle: cmdok_Click writes the statement here and FillGrid executes what
    // it finds here.
    m_sql->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid, 1);
    if (m_report.criteriaButton) {
        m_query = new QPushButton(u"查询"_s, this);
        m_query->setObjectName(u"cmdcx"_s);
        auto *below = new QHBoxLayout;
        below->setContentsMargins(16, 4, 4, 4);
        below->addWidget(m_query);
        below->addStretch();
        layout->addLayout(below);
        handle(m_query, &QPushButton::clicked, [this](bool) { cmdcx_Click(); });
    }
    // The column count comes first, so that each designed column exists when it is set. Grid
    // columns count from 1, the design list from 0.
    if (!m_report.design.isEmpty()) {
        m_grid->setMaxCols(int(m_report.design.size()));
        for (int col = 1; col <= m_report.design.size(); ++col)
            m_grid->setColumn(col, m_report.design[col - 1]);
    }

    // The criteria panel: a row per criterion, the run and close buttons below.
    m_panel->setObjectName(u"Picture1"_s);
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAutoFillBackground(true);
    auto *rows = new QGridLayout(m_panel);
    int row = 0;
    // The panel's grid has four columns: label, control, "到" and second control. The last two stay
    // empty for a criterion without a toName.
    for (const Criterion &c : m_report.criteria) {
        rows->addWidget(new QLabel(c.label, m_panel), row, 0);
        QWidget *control = makeControl(c.kind, c.items, m_panel);
        control->setObjectName(c.name);
        rows->addWidget(control, row, 1);
        if (!c.toName.isEmpty()) {
            rows->addWidget(new QLabel(u"到"_s, m_panel), row, 2);
            QWidget *to = makeControl(c.kind, c.items, m_panel);
            to->setObjectName(c.toName);
            rows->addWidget(to, row, 3);
        }
        ++row;
    }
    auto *run = new QPushButton(u"执行"_s, m_panel);
    run->setObjectName(u"cmdok"_s);
    auto *close = new QPushButton(u"取消"_s, m_panel);
    close->setObjectName(u"cmdexit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(run);
    buttons->addWidget(close);
    // After the loop, row is one past the last criterion, so the buttons go below them all; with
    // no criteria they land in row 0.
    rows->addLayout(buttons, row, 0, 1, 4);
    handle(run, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(close, &QPushButton::clicked, [this](bool) { this->close(); });
    // Row 0 is the header and goes to the header editor. On any other row the text of column 1 is
    // the key, whichever column was clicked, so a declaration with a target must select that key
    // first.
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
        if (row == 0)
            return shell::frmAEditGrid::editHeader(*m_grid, col, row);
        if (m_report.target.isEmpty() || row > m_grid->maxRows())
            return;
        m_grid->setActiveCell(row, 1);
        frame::openFoundBeside(m_report.target, *this, m_grid->text(row, 1));
    });
}

// The name must be one the declaration gives as name or toName: the result is dereferenced without
// a test, as there is no control to return for another name.
QWidget &ReportListWindow::criterion(const QString &name) const
{
    return *m_panel->findChild<QWidget *>(name);
}

// The starting dates and list items must be in place before the run at the end, because a list
// with runsAtLoad reads its criteria from these controls.
void ReportListWindow::Form_Load()
{
    m_grid->setMaxRows(0);
    // The starting dates follow the database server's day, not the workstation's clock.
    const QDate today = shell::GetServerDate().toDate();
    for (const Criterion &c : m_report.criteria) {
        if (c.kind == Kind::Date) {
            static_cast<qe::widgets::DateEdit &>(criterion(c.name))
                .setValue(qe::OleDate::fromDate(startDate(c.start, today)));
            if (!c.toName.isEmpty())
                static_cast<qe::widgets::DateEdit &>(criterion(c.toName))
                    .setValue(qe::OleDate::fromDate(startDate(c.toStart, today)));
        }
        // Only a List or EditableList criterion may carry itemsFrom, as its control is cast to a
        // combo box. The items read here follow those declared in items.
        if (!c.itemsFrom.isEmpty()) {
            // A failing list says so and the load goes on.
            trapped([&] {
                auto &list = static_cast<QComboBox &>(criterion(c.name));
                qe::db::Cursor items = qe::db::Connection::ofThread().exec({c.itemsFrom, {}});
                while (items.next())
                    list.addItem(items.value(0).toString());
                list.setCurrentIndex(-1);
            });
        }
    }
    // The panel is shown even for a list that runs at load; the run hides it again once the grid
    // is filled.
    centrePanel();
    m_panel->show();
    m_panel->raise();
    if (m_report.runsAtLoad)
        cmdok_Click();
}

void ReportListWindow::cmdcx_Click()
{
    centrePanel();
    m_panel->show();
    m_panel->raise();
}

// Values are bound by position, so they are gathered in the order of their question marks: those
// of the data rights join, then those of the fixed condition, then those of the criteria from top
// to bottom. A question mark in the select itself would come before them all and has no value
// here. With "l.F_owner = ?" as fixed condition and a customer criterion filled, the values are
// the user, then the customer.
void ReportListWindow::cmdok_Click()
{
    trapped([this] {
        QVariantList values;
        const QString user = shell::Session::current().userId;
        // A date box gives a real date to bind, any other control its text.
        auto valueOf = [&](const QString &name) -> QVariant {
            QWidget &control = criterion(name);
            if (auto *date = qobject_cast<qe::widgets::DateEdit *>(&control))
                return date->value().toDate();
            return frame::fieldText(control);
        };
        for (const QString &v : m_report.whereValues)
            values.append(v == u"@user" ? QVariant(user) : valueOf(v));
        QString conditions;
        for (const Criterion &c : m_report.criteria) {
            QWidget &control = criterion(c.name);
            const QString text = frame::fieldText(control);
            switch (c.match) {
            case Match::Equals:
                // A blank criterion adds neither condition nor value, so it doesn't narrow the
                // list.
                if (!text.trimmed().isEmpty()) {
                    conditions += u" and %1 = ?"_s.arg(c.column);
                    values.append(text.trimmed());
                }
                break;
            case Match::Position:
                // The index counts from 0 and the stored number from 1: the second item has index
                // 1 and binds 2. Without a choice the index is -1 and the criterion is left out.
                if (const int at = static_cast<QComboBox &>(control).currentIndex(); at >= 0) {
                    conditions += u" and %1 = ?"_s.arg(c.column);
                    values.append(at + 1);
                }
                break;
            // With 10 and 20 given the column lies between them, both included. With one box
            // filled, whichever it is, the column must equal that value; it isn't an open-ended
            // range. Blanks around the text count for nothing in the test but are bound as typed.
            case Match::Range: {
                const QString to = frame::fieldText(criterion(c.toName));
                const bool hasFrom = !text.trimmed().isEmpty(), hasTo = !to.trimmed().isEmpty();
                if (hasFrom && hasTo) {
                    conditions += u" and %1 between ? and ?"_s.arg(c.column);
                    values.append(QVariantList{text, to});
                } else if (hasFrom || hasTo) {
                    conditions += u" and %1 = ?"_s.arg(c.column);
                    values.append(hasFrom ? text : to);
                }
                break;
            }
            case Match::DateRange:
                // The range takes in the whole of its last day, whatever time of day a row
                // carries.
                conditions += u" and %1 >= ? and %1 < ?"_s.arg(c.column);
                // From 1 May to 3 May binds 1 May and 4 May: a row of 3 May 18:30 is in, one of 4
                // May 00:00 is out.
                values.append(
                    QVariantList{valueOf(c.name), valueOf(c.toName).toDate().addDays(1)});
                break;
            // Adds nothing here, since whereValues names this criterion and its value was already
            // taken above.
            case Match::Value:
                break;
            }
        }
        QString from = m_report.select;
        QVariantList rightsValues;
        // Both tests must hold: the list names a customer column and this user is limited.
        // Otherwise the select runs without the join.
        if (!m_report.customerRightsColumn.isEmpty() && qe::db::limitedByDataRights(u"C"_s, user)) {
            const qe::db::Statement join =
                qe::db::joinDataRights(u"C"_s, m_report.customerRightsColumn, user);
            from += u" "_s + join.sql;
            rightsValues = join.params;
        }
        // Every condition begins with " and ", so the fixed one before them can't be empty; its
        // default 1=1 serves lists that have none. All four parts are put in by a single arg call,
        // so a percent sign inside one of them isn't taken for a place marker.
        const QString sql =
            u"%1 where %2%3 %4"_s.arg(from, m_report.where, conditions, m_report.order);
        m_sql->setPlainText(sql.trimmed());
        FillGrid(rightsValues + values);
        // Reached also when the statement fails, as FillGrid catches the database error itself. An
        // error raised earlier in the run skips this line and the panel stays open.
        m_panel->hide();
    });
}

void ReportListWindow::FillGrid(const QVariantList &values)
{
    try {
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec({m_sql->toPlainText(), values});
        // Emptied only after the statement has been executed: if that throws, the rows of the
        // earlier run are still there.
        m_grid->setMaxRows(0);
        int row = 0;
        // The limit is tested before the next row is fetched; rows beyond MostRows are left out
        // without a message.
        while (row < frame::RowCounter::MostRows && rows.next()) {
            const int columns = rows.record().count();
            // Headers are set from the first row, so a result without rows keeps the headers and
            // column count the grid had.
            if (row == 0 && m_report.fill != Fill::Designed) {
                // The first row heads the columns with the result's names and makes their cells
                // static text; widths, hidden columns and looks stay those of the saved layout
                // or the earlier run.
                m_grid->setMaxCols(columns);
                for (int col = 1; col <= columns; ++col) {
                    m_grid->setText(0, col, rows.record().fieldName(col - 1) + u' ');
                    // The column's present format is copied and only its type changed, which is
                    // what keeps the other looks.
                    qe::widgets::GridCellFormat shown = m_grid->column(col).format;
                    shown.type = qe::widgets::GridCellType::Static;
                    m_grid->setColumnFormat(col, shown);
                }
            }
            ++row;
            m_grid->setMaxRows(row);
            // Both limits count: a designed grid keeps its own number of columns, which may be
            // smaller than the result's.
            for (int col = 1; col <= columns && col <= m_grid->maxCols(); ++col) {
                const QVariant value = rows.value(col - 1);
                // timeColumns counts from 1 like the grid. A value of 08:05 on whatever day shows
                // as 08:05:00; a null goes on to the last branch and shows blank.
                if (m_report.fill == Fill::HeadedTimesOnly && m_report.timeColumns.contains(col) &&
                    !value.isNull())
                    m_grid->setText(row, col, value.toTime().toString(u"HH:mm:ss"_s));
                else if (m_report.fill == Fill::Designed)
                    m_grid->setValue(row, col, value);
                else
                    m_grid->setText(row, col,
                                    value.isNull() ? QString() : frame::valueText({}, value));
            }
        }
    } catch (const qe::db::DbError &) {
        // The list stays as it was; the run goes on.
    }
}

// The panel lies over the grid outside the layout, so it has to be sized and placed by hand. In a
// window 1000 wide, a panel of 400 starts at 300.
void ReportListWindow::centrePanel()
{
    m_panel->resize(m_panel->sizeHint());
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
}

// No layout moves the panel along, so each change of the window's size centres it again, hidden or
// not.
void ReportListWindow::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    centrePanel();
}

// The other criteria keep what they hold and still narrow the list along with this one. The name
// must be a declared criterion.
void ReportListWindow::runOn(const QString &name, const QString &text)
{
    frame::setFieldText(criterion(name), text);
    cmdok_Click();
}

} // namespace suiteapp
