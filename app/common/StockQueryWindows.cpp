/*
 * Turns a range of items, a range of places and a period into one SQL statement and shows its rows
 * in a grid. StockRangeWindow holds the boxes: a click on its confirm button checks the pairs,
 * builds the statement, opens the matching StockGridWindow by name and hands the statement to
 * CallSql. The grid window knows nothing of the parameters; it runs what it gets and emits filled
 * when the run ends. Both statements take their values by position, so the order in which
 * statement() appends them must follow the question marks in the text.
 */
#include "StockQueryWindows.h"

#include "CommonPlacing.h"
#include "app/frame/PrintParameterWindow.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "stores/suite/stockcost/StockRecount.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace commonapp {

using qe::db::Statement;

namespace {

// The stock rows of the places and items that exist, each with its movements summed over the
// period: before the first day (the opening), and from the first to the last day received and
// issued. Values: the first day, then twice the first day and the day after the last.
const char *const stockStatus = R"(select s.F_ItemNo, e.F_ItemName, e.F_ItemDesc, s.F_PlaceID,
    p.F_PlaceName, s.F_StockQty, round(coalesce(m.opening, 0), 6),
    round(coalesce(m.receipts, 0), 6), round(coalesce(m.issues, 0), 6),
    round(coalesce(m.opening, 0) + coalesce(m.receipts, 0) - coalesce(m.issues, 0), 6)
  from T_WStockQtyi s
  join T_EItem e on e.F_ItemNo = s.F_ItemNo
  join T_WPlace p on p.F_PlaceID = s.F_PlaceID
  left join (select F_ItemNo, F_PlaceID,
      sum(case when F_DocDate < ? then F_InQty - F_OutQty else 0 end) as opening,
      sum(case when F_DocDate >= ? and F_DocDate < ? then F_InQty else 0 end) as receipts,
      sum(case when F_DocDate >= ? and F_DocDate < ? then F_OutQty else 0 end) as issues
    from (%1) mv where 1 = 1%2 group by F_ItemNo, F_PlaceID) m
    on m.F_ItemNo = s.F_ItemNo and m.F_PlaceID = s.F_PlaceID
  where 1 = 1%3)";

// Every movement line of the period, the place named where it exists; on one day at one place
// the receipts before the issues.
const char *const stockPostings = R"(select mv.F_ItemNo, mv.F_DocType, mv.F_DocNo,
    date(mv.F_DocDate), mv.F_PlaceID, p.F_PlaceName, round(mv.F_InQty, 6),
    round(mv.F_OutQty, 6)
  from (%1) mv
  left join T_WPlace p on p.F_PlaceID = mv.F_PlaceID
  where mv.F_DocDate >= ? and mv.F_DocDate < ?%2
  order by mv.F_ItemNo, mv.F_PlaceID, mv.F_DocDate, 7 desc)";

// Sets the object name and hands back the same pointer with its own type, so a widget can be
// created and named within a member initialiser.
template <class Widget> Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

// The columns stand in the order of the select list of stockStatus, ten there and ten here. A
// column added to one needs its place in the other.
StockGridWindow *StockGridWindow::FrmQueryStocki()
{
    return new StockGridWindow(QStringLiteral("FrmQueryStocki"), QStringLiteral("库存状态"),
                               {{"物料编码", 18.62},
                                {"物料名称", 17.12},
                                {"物料规格", 21.5},
                                {"储位", 9},
                                {"储位名称", 9},
                                {"即时库存", 9},
                                {"期初库存", 8.62},
                                {"本期入", 9.5},
                                {"本期出", 9.0},
                                {"本期结余", 10.25}});
}

// Eight columns in the order of the select list of stockPostings. That statement also sorts by the
// number 7, its rounded receipt quantity, so moving its columns about changes the sorting too.
StockGridWindow *StockGridWindow::FrmQueryStockv()
{
    return new StockGridWindow(QStringLiteral("FrmQueryStockv"), QStringLiteral("库存过帐清单"),
                               {{"物料编码", 18.62},
                                {"单据类型", 10.87},
                                {"单据编号", 11.25},
                                {"单据日期", 17.5},
                                {"储位编号", 8.62},
                                {"储位名称", 9},
                                {"本期入", 9.5},
                                {"本期出", 9.0}});
}

// From the seventh column on, each quantity is followed by its amount, five pairs in all; price
// and currency stand before them.
StockGridWindow *StockGridWindow::FrmAItemCost()
{
    return new StockGridWindow(QStringLiteral("FrmAItemCost"), QStringLiteral("物料成本"),
                               {{"物料编码", 18.62},
                                {"物料名称", 17.12},
                                {"物料规格", 21.5},
                                {"储位", 9},
                                {"价格", 9},
                                {"币别", 6},
                                {"即时库存", 9},
                                {"即时金额", 10},
                                {"期初库存", 9},
                                {"期初金额", 10},
                                {"本期入", 9},
                                {"本期入金额", 10},
                                {"本期出", 9},
                                {"本期出金额", 10},
                                {"本期结余", 9},
                                {"期末金额", 10}});
}

// The results object is built on the grid, so m_grid must stay declared before m_results: members
// are initialised in the order of their declaration, whatever the order written here.
StockGridWindow::StockGridWindow(const QString &name, const QString &caption,
                                 const QList<Column> &columns)
    : FunctionWindow({.formName = name,
                      .caption = caption,
                      .loadsGridLayouts = true,
                      .wheelToArrowKeys = true,
                      // Opened by the stock and cost parameter windows, which checked its right.
                      .opensForEveryUser = true,
                      .designSize = {12000, 6000}}),
      m_grid(named(new qe::widgets::Grid, "spdStock")),
      m_results(new frame::StatementGrid(*m_grid, frame::StatementGrid::Columns::Designed, this))
{
    m_grid->setMaxCols(int(columns.size()));
    // Grid columns count from 1 and the list from 0, so column 1 takes columns[0].
    for (int col = 1; col <= columns.size(); ++col) {
        qe::widgets::GridColumn column{.header = QString::fromUtf8(columns[col - 1].header),
                                       .width = columns[col - 1].width,
                                       .locked = true};
        column.format.type = qe::widgets::GridCellType::Static;
        m_grid->setColumn(col, column);
    }
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_grid, col, row); });
    // A failure is said first and filled is emitted after it, so filled means that the run is
    // over, not that it succeeded.
    connect(m_results, &frame::StatementGrid::ended, this, [this](const QString &error) {
        if (!error.isEmpty())
            say(error);
        Q_EMIT filled();
    });
}

// Returns no result of its own: the end of the run, good or bad, arrives through the ended
// connection made in the constructor.
void StockGridWindow::CallSql(const Statement &statement)
{
    m_results->run(statement);
}

StockRangeWindow *StockRangeWindow::FrmQueryStock()
{
    return new StockRangeWindow(QStringLiteral("FrmQueryStock"), List::Status);
}

StockRangeWindow *StockRangeWindow::FrmQueryStocks()
{
    return new StockRangeWindow(QStringLiteral("FrmQueryStocks"), List::Postings);
}

// The list chosen here is kept in m_list and decides three things: the caption, the statement
// built and the grid window opened. The boxes are the same for both lists.
StockRangeWindow::StockRangeWindow(const QString &name, List list)
    : FunctionWindow({.formName = name,
                      .caption = list == List::Status ? QStringLiteral("库存状态")
                                                      : QStringLiteral("库存过帐清单")}),
      m_list(list), txtItemStar(named(new QLineEdit, "txtItemStar")),
      txtItemEnd(named(new QLineEdit, "txtItemEnd")),
      txtStockstar(named(new QLineEdit, "txtStockstar")),
      txtStockend(named(new QLineEdit, "txtStockend")),
      StarDate(named(new qe::widgets::DateEdit, "StarDate")),
      enddate(named(new qe::widgets::DateEdit, "enddate"))
{
    auto *page = new QWidget;
    auto *rows = new QGridLayout(page);
    const struct {
        const char *label;
        QWidget *from, *to;
    } pairs[] = {{"产品编号", txtItemStar, txtItemEnd},
                 {"储位编号", txtStockstar, txtStockend},
                 {"开单日期", StarDate, enddate}};
    int row = 0;
    // One grid row per pair: label, first box, the word between, second box. The boxes are created
    // without a parent; adding them to the layout of the page makes the page their parent.
    for (const auto &pair : pairs) {
        rows->addWidget(new QLabel(QString::fromUtf8(pair.label)), row, 0);
        rows->addWidget(pair.from, row, 1);
        rows->addWidget(new QLabel(QStringLiteral("至")), row, 2);
        rows->addWidget(pair.to, row, 3);
        ++row;
    }
    auto *cmdprint = named(new QPushButton(QStringLiteral("确定(&S)")), "cmdprint");
    auto *cmdquit = named(new QPushButton(QStringLiteral("关闭(&C)")), "cmdquit");
    frame::layOutParameterPage(*this, page, QStringLiteral("物料入出库明细表"), cmdprint, cmdquit);
    resize(460, 200);
    handle(cmdprint, &QPushButton::clicked, [this](bool) { cmdprint_Click(); });
    handle(cmdquit, &QPushButton::clicked, [this](bool) { close(); });
}

void StockRangeWindow::Form_Load()
{
    // The period's default is the month so far, by the server's date.
    const QDate today = shell::GetServerDate().toDate();
    // On the 17th the boxes show the 1st to the 17th; on the first day of a month both show the
    // same day, which statement() treats as a period of one day.
    StarDate->setDate(QDate(today.year(), today.month(), 1));
    enddate->setDate(today);
}

// Returns true when each pair is filled on both sides or empty on both. Otherwise it reports the
// first incomplete pair, puts the focus into the empty box and returns false; a second incomplete
// pair is reported on the next try.
bool StockRangeWindow::rangesComplete()
{
    const struct {
        QLineEdit *from, *to;
        const char *fromMissing, *toMissing;
    } pairs[] = {
        {txtItemStar, txtItemEnd, "物料编号不能为空，请输入", "物料编号至不能为空，请输入"},
        {txtStockstar, txtStockend, "库存储位不能为空，请输入", "库存储位至不能为空，请输入"}};
    for (const auto &p : pairs) {
        const bool from = !p.from->text().trimmed().isEmpty();
        const bool to = !p.to->text().trimmed().isEmpty();
        // Equal flags mean both filled or both empty, and an empty pair simply does not narrow the
        // list. Blanks alone count as empty, as they do in statement().
        if (from == to)
            continue;
        // A filled first box means that the second is the missing one, and the other way round;
        // the message and the focus follow the same test.
        say(QString::fromUtf8(from ? p.toMissing : p.fromMissing));
        (from ? p.to : p.from)->setFocus();
        return false;
    }
    return true;
}

// Collects the conditions twice, once for the movement lines and once for the stock rows, but
// their values once, since both use the same bounds in the same order. Only fixed column names go
// into the text; what the user typed is bound.
Statement StockRangeWindow::statement() const
{
    // The ranges that apply, on the movement lines (mv) and on the stock rows (s).
    QString movementRanges, stockRanges;
    qe::db::Params rangeValues;
    const std::pair<QLineEdit *, QLineEdit *> ranges[] = {{txtItemStar, txtItemEnd},
                                                          {txtStockstar, txtStockend}};
    const char *const columns[] = {"F_ItemNo", "F_PlaceID"};
    for (int k = 0; k < 2; ++k) {
        const QString from = ranges[k].first->text().trimmed();
        const QString to = ranges[k].second->text().trimmed();
        // A pair with an empty side adds neither condition nor value, which keeps the question
        // marks and the values in step. cmdprint_Click has already refused half-filled pairs by
        // then.
        if (from.isEmpty() || to.isEmpty())
            continue;
        const QString column = QString::fromLatin1(columns[k]);
        movementRanges += QStringLiteral(" and mv.%1 between ? and ?").arg(column);
        stockRanges += QStringLiteral(" and s.%1 between ? and ?").arg(column);
        // Two values per pair, items before places, as in the condition texts. Changing the order
        // of one without the other would compare places with item bounds.
        rangeValues << from << to;
    }
    const QDate first = StarDate->date();
    // The period ends before the day after the last, so a document with a time of day on the last
    // day still counts. For the 1st to the 17th the tests are >= the 1st and < the 18th.
    const QDate afterLast = enddate->date().addDays(1);
    const QString &moves = suitestore::stockMovementLines();
    if (m_list == List::Postings) {
        qe::db::Params values{first, afterLast};
        values << rangeValues;
        // All parts go in with one call of arg, which does not search the inserted texts for
        // further markers.
        return {QString::fromUtf8(stockPostings).arg(moves, movementRanges), values};
    }
    // The values follow the question marks: the opening takes the first day, then receipts and
    // issues each take the first day and the day after the last. An opening of 10, receipts of 5
    // and issues of 3 give a balance of 12. Movements after the period enter none of the sums, so
    // the balance can differ from the current stock.
    qe::db::Params values{first, first, afterLast, first, afterLast};
    // The range values are needed twice. The first set narrows the movements that are summed, the
    // second the stock rows shown; without the second, stock outside the range would appear with
    // zero movements. With both pairs filled that makes 5 + 4 + 4 = 13 values.
    values << rangeValues << rangeValues;
    return {QString::fromUtf8(stockStatus).arg(moves, movementRanges, stockRanges), values};
}

// Nothing opens until the ranges are complete. The statement is built before the grid window is
// shown, from the boxes as they stood at the click.
void StockRangeWindow::cmdprint_Click()
{
    if (!rangesComplete())
        return;
    const Statement built = statement();
    // These names are the form names given in the StockGridWindow factories and must stay the same
    // as those.
    const QString gridName = m_list == List::Status ? QStringLiteral("FrmQueryStocki")
                                                    : QStringLiteral("FrmQueryStockv");
    // The cast gives null for a null pointer or a window of another class; the click then ends
    // without running anything.
    auto *grid = qobject_cast<StockGridWindow *>(showBeside(gridName, *this));
    if (grid)
        grid->CallSql(built);
}

} // namespace commonapp
