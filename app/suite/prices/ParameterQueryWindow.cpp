/*
 * Builds two kinds of query window around one criteria panel. In the first, the run button asks
 * the derived class for a statement, hands it to the result grid and hides the panel; a refused
 * statement leaves the panel open. In the second, the derived class does the querying itself, from
 * the panel into the upper list and from a clicked row into the lower one. The panel's fields are
 * found by object name, so the names in the criteria are the keys by which derived classes read
 * them.
 */
#include "ParameterQueryWindow.h"

#include "app/frame/SerialGrid.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace priceapp {

using namespace Qt::StringLiterals;

// The base takes its copy of the window declaration before the rest is moved into m_query. The
// later initialisers read m_query, not the moved-from parameter, so m_query has to stay declared
// ahead of the panel and the results.
ParameterQueryWindow::ParameterQueryWindow(ParameterQueryDeclaration declaration, QWidget *parent)
    : FunctionWindow(declaration.window, parent), m_query(std::move(declaration)),
      m_grid(new qe::widgets::Grid(this)),
      m_panel(new CriteriaPanel(m_query.criteria, {u"cmdok"_s, u"执行"_s},
                                {u"cmdexit"_s, u"取消"_s}, *this)),
      m_results(new frame::StatementGrid(*m_grid,
                                         m_query.headers.isEmpty()
                                             ? frame::StatementGrid::Columns::FromResult
                                             : frame::StatementGrid::Columns::Designed,
                                         this))
{
    // Headed by the result, a grid without columns yet (no saved layout) takes the result's
    // headings also from an empty one, so the header editor has columns to open on; a grid
    // with columns keeps them through an empty result.
    m_results->setHeadsEmptyResults(m_query.headers.isEmpty());
    // The columns come from the layout file, and each run widens them to what it shows.
    m_results->setFitsColumnsToContent(true);
    m_grid->setObjectName(u"spdsql"_s);
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    // Without declared headers this leaves the grid with no columns, and the loop below does
    // nothing.
    m_grid->setMaxCols(int(m_query.headers.size()));
    for (int col = 1; col <= m_query.headers.size(); ++col) {
        qe::widgets::GridColumn column{.header = m_query.headers[col - 1], .locked = true};
        column.format.type = qe::widgets::GridCellType::Static;
        m_grid->setColumn(col, column);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    if (m_query.asksAgain) {
        m_again = new QPushButton(u"查询"_s, this);
        m_again->setObjectName(u"cmdcx"_s);
        layout->addWidget(m_again, 0, Qt::AlignLeft);
        handle(m_again, &QPushButton::clicked, [this](bool) { cmdcx_Click(); });
    }

    handle(&m_panel->runButton(), &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(&m_panel->leaveButton(), &QPushButton::clicked, [this](bool) { cmdexit_Click(); });

    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
    // The statement's own failure is not said: the grid keeps what it showed.
    connect(m_results, &frame::StatementGrid::ended, this, [this] { Q_EMIT filled(); });
}

// A criterion's place in the list is its row in the panel, and the buttons take the row after the
// last one. With three criteria the fields are in rows 0 to 2 and the buttons in row 3, across
// both columns.
CriteriaPanel::CriteriaPanel(const QList<Criterion> &criteria, std::pair<QString, QString> run,
                             std::pair<QString, QString> leave, QWidget &window,
                             QSize designSize)
    : QFrame(&window), m_run(new QPushButton(run.second, this)),
      m_leave(new QPushButton(leave.second, this))
{
    setObjectName(u"Picture1"_s);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    // The panel lies over the grid as its sibling; without a filled background the grid would show
    // through between the fields.
    setAutoFillBackground(true);
    auto *rows = new QGridLayout(this);
    for (int i = 0; i < criteria.size(); ++i) {
        const Criterion &c = criteria[i];
        // A new QComboBox is not editable, which keeps a list criterion to its entries. The casts
        // give both branches one pointer type.
        QWidget *field = c.list ? static_cast<QWidget *>(new QComboBox(this))
                                : static_cast<QWidget *>(new QLineEdit(this));
        // This name is what text(), list() and criterion() search for, so it must be unique within
        // the panel.
        field->setObjectName(c.name);
        field->setMinimumWidth(160);
        rows->addWidget(new QLabel(c.caption, this), i, 0);
        rows->addWidget(field, i, 1);
    }
    m_run->setObjectName(run.first);
    m_leave->setObjectName(leave.first);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_run);
    buttons->addWidget(m_leave);
    rows->addLayout(buttons, int(criteria.size()), 0, 1, 2);
    // A default QSize is invalid, so a caller that gives no size gets a panel fitted to its rows.
    if (designSize.isValid())
        setFixedSize(designSize / shell::TwipsPerPixel);
    else
        adjustSize();
}

// The name must be that of a text criterion: the search matches type as well as name, and its
// result is dereferenced unchecked.
QLineEdit &CriteriaPanel::text(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

// The same condition holds here for a list criterion.
QComboBox &CriteriaPanel::list(const QString &name) const
{
    return *findChild<QComboBox *>(name);
}

// Looks for a text box first and takes the name for a list otherwise, so a caller need not know
// which kind it is. A list with nothing selected gives an empty text.
QString CriteriaPanel::criterion(const QString &name) const
{
    if (auto *box = findChild<QLineEdit *>(name))
        return box->text().trimmed();
    return list(name).currentText().trimmed();
}

// A panel of 300 by 200 in a window of 800 by 600 goes to 250, 200. Raising it matters because the
// grid shares its parent and could otherwise cover it.
void CriteriaPanel::placeCentred()
{
    const QWidget &window = *parentWidget();
    move((window.width() - width()) / 2, (window.height() - height()) / 2);
    raise();
}

// A derived class that fills its lists does so before calling this, since a run at load reads the
// criteria at once.
void ParameterQueryWindow::Form_Load()
{
    m_panel->placeCentred();
    if (m_query.runsAtLoad)
        cmdok_Click();
}

// An empty optional means that the derived class has refused the criteria; the panel then stays up
// with what was typed. Otherwise the panel goes without a look at the outcome, which is announced
// through filled().
void ParameterQueryWindow::cmdok_Click()
{
    const std::optional<qe::db::Statement> query = statement();
    if (!query)
        return;
    m_results->run(*query);
    m_panel->hide();
}

void ParameterQueryWindow::cmdexit_Click()
{
    close();
}

// The panel was hidden, not rebuilt, so its fields still hold the criteria of the last run.
void ParameterQueryWindow::cmdcx_Click()
{
    m_panel->show();
    m_panel->placeCentred();
}

void ParameterQueryWindow::resizeEvent(QResizeEvent *event)
{
    FunctionWindow::resizeEvent(event);
    m_panel->placeCentred();
}

TwoListQueryWindow::TwoListQueryWindow(frame::WindowDeclaration window,
                                       const QList<Criterion> &criteria,
                                       std::pair<QString, QString> leave, List upper, List lower,
                                       QWidget *parent, QSize panelSize)
    : FunctionWindow(std::move(window), parent), m_upper(new qe::widgets::Grid(this)),
      m_lower(new qe::widgets::Grid(this)),
      m_upperColumns(new frame::GridBinding(*m_upper, upper.columns,
                                            [] { return frame::WindowMode::Viewing; })),
      m_lowerColumns(new frame::GridBinding(*m_lower, lower.columns,
                                            [] { return frame::WindowMode::Viewing; })),
      m_panel(new CriteriaPanel(criteria, {u"cmdchaxun"_s, u"查询"_s}, std::move(leave), *this,
                                panelSize))
{
    m_upper->setObjectName(upper.name);
    m_lower->setObjectName(lower.name);
    // Hidden explicitly, the panel does not appear with the window but waits for cmdquery_Click.
    m_panel->hide();
    auto *query = new QPushButton(u"查询"_s, this);
    query->setObjectName(u"cmdquery"_s);
    auto *exit = new QPushButton(u"取消"_s, this);
    exit->setObjectName(u"cmdexit"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(upper.caption, this));
    layout->addWidget(m_upper, 1);
    layout->addWidget(new QLabel(lower.caption, this));
    layout->addWidget(m_lower, 1);
    // A list with a designed size is fixed to it and gives up the stretch of 1 it was added with;
    // the stretch added last in the layout then takes the spare height.
    for (const auto &[grid, designed] : {std::pair{m_upper, upper.designSize},
                                         std::pair{m_lower, lower.designSize}}) {
        if (designed.isValid()) {
            // The room a resize gives goes below the buttons: each list keeps its place too.
            grid->setFixedSize(designed / shell::TwipsPerPixel);
            layout->setStretchFactor(grid, 0);
            layout->setAlignment(grid, Qt::AlignLeft | Qt::AlignTop);
        } else {
            frame::keepOpeningSize(*grid);
        }
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(query);
    buttons->addWidget(exit);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    handle(query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); });
    handle(exit, &QPushButton::clicked, [this](bool) { close(); });
    handle(&m_panel->runButton(), &QPushButton::clicked, [this](bool) { cmdchaxun_Click(); });
    // Leaving the panel just hides it here, whereas in ParameterQueryWindow it closes the window.
    handle(&m_panel->leaveButton(), &QPushButton::clicked, [this](bool) { m_panel->hide(); });
    // Row 0 is the heading, so a click there must not reach the derived class as a data row.
    handle(m_upper, &qe::widgets::Grid::cellClicked, [this](int, int row) {
        if (row >= 1)
            gridOibt_Click(row);
    });
    // The lambda copies the pointer, because the loop variable is gone by the time of a
    // double-click.
    for (qe::widgets::Grid *grid : {m_upper, m_lower})
        handle(grid, &qe::widgets::Grid::cellDoubleClicked,
               [grid](int col, int row) { shell::frmAEditGrid::editHeader(*grid, col, row); });
}

void TwoListQueryWindow::cmdquery_Click()
{
    m_panel->show();
    m_panel->placeCentred();
}

// The rows must exist before show writes to them. A count of 0 empties the list and never calls
// show.
void TwoListQueryWindow::fillRows(qe::widgets::Grid &grid, int count,
                                  const std::function<void(int row)> &show)
{
    grid.setMaxRows(count);
    for (int row = 1; row <= count; ++row)
        show(row);
}

// Changes a local copy of the columns, so the serial layout used by other windows keeps its own
// hidden and locked settings.
QList<frame::ColumnBinding> shownSerialColumns()
{
    QList<frame::ColumnBinding> columns = frame::serialColumns();
    for (frame::ColumnBinding &c : columns) {
        c.design.hidden = false;
        c.design.locked = true;
    }
    return columns;
}

} // namespace priceapp
