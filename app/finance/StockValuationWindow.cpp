/*
 * Asks for a price source, a range of items or places and a period, then builds one SQL statement
 * that values the stock and the period's movements at that price, and shows the result in a grid
 * window. Loading sets the default period and fills the price sources; the confirm button checks
 * the entries, builds the statement and passes it on. The SQL text and its bound values are put
 * together separately, so each piece of text that brings question marks must add its values in the
 * order the marks stand in the finished text. The two makers at the end differ just in their
 * declarations.
 */
#include "StockValuationWindow.h"

#include "app/common/CommonPlacing.h"
#include "app/common/StockQueryWindows.h"
#include "app/shell/SharedProcedures.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/clsControl.h"
#include "stores/suite/stockcost/StockRecount.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace finapp {

using namespace Qt::StringLiterals;
using qe::db::Statement;

namespace {

// This text and the next are both what the list shows and what statement() compares with; any
// other text is taken as the name of a price list.
const QString SystemCost = u"系统成本"_s;
const QString SystemPrice = u"系统价格"_s;

// The stock rows of the items that exist, the chosen price (%1, with its currency %2 and its
// join %3) and the movements of the range summed per item and place (%4, narrowed by %5):
// before the first day the opening, from the first day to the last the receipts and the
// issues, each empty where the row has none. %6 narrows the stock rows. Values: the price
// list's name where one is chosen, the first day, twice the first day and the day after the
// last, then the ranges.
const QString Valuation = uR"(select e.F_ItemNo, e.F_ItemName, e.F_ItemDesc, s.F_PlaceID,
    %1, %2, s.F_StockQty, round(s.F_StockQty * %1, 2),
    round(m.opening, 6), round(m.opening * %1, 2), m.receipts, round(m.receipts * %1, 2),
    m.issues, round(m.issues * %1, 2),
    round(coalesce(m.opening, 0) + coalesce(m.receipts, 0) - coalesce(m.issues, 0), 2),
    round((coalesce(m.opening, 0) + coalesce(m.receipts, 0) - coalesce(m.issues, 0)) * %1, 2)
  from T_WStockQtyi s
  join T_EItem e on e.F_ItemNo = s.F_ItemNo%3
  left join (select F_ItemNo, F_PlaceID,
      sum(case when F_DocDate < ? then F_InQty - F_OutQty end) as opening,
      sum(case when F_DocDate >= ? and F_DocDate < ? and F_Inward = 1 then F_InQty end)
        as receipts,
      sum(case when F_DocDate >= ? and F_DocDate < ? and F_Inward = 0 then F_OutQty end)
        as issues
    from (%4) mv where 1 = 1%5 group by F_ItemNo, F_PlaceID) m
    on m.F_ItemNo = s.F_ItemNo and m.F_PlaceID = s.F_PlaceID
  where 1 = 1%6)"_s;

// Each item's latest known price as "date_currency_price": the line of its last purchase
// order, its last cost estimate and the line of its last goods receipt, the greatest text
// winning (the latest date, then the greater currency, then the greater price).
const QString LatestPrices = uR"(
  left join (select F_ItemNo, max(t) as t from (
      select l.F_ItemNo, concat(date(h.F_PurDate), '_', l.F_CurrencyID, '_', l.F_Price) as t
        from T_CPuri l join T_CPurh h on h.F_PurNo = l.F_PurNo
        join (select F_ItemNo, max(F_PurNo) as n from T_CPuri group by F_ItemNo) x
          on x.F_ItemNo = l.F_ItemNo and x.n = l.F_PurNo
        where h.F_PurDate > '1899-12-30' and l.F_CurrencyID <> ''
      union all
      select c.F_ItemNo, concat(date(c.F_EstDate), '_', c.F_CurrencyID, '_', c.F_SalePrice_1)
        from T_BCosth c
        join (select F_ItemNo, max(F_EstNo) as n from T_BCosth group by F_ItemNo) x
          on x.F_ItemNo = c.F_ItemNo and x.n = c.F_EstNo
        where c.F_EstDate > '1899-12-30' and c.F_CurrencyID <> ''
      union all
      select l.F_ItemNo, concat(date(h.F_DocDate), '_', l.F_CurrencyID, '_', l.F_Price)
        from t_ign1 l join t_oign h on h.F_DocNo = l.F_DocNo
        join (select F_ItemNo, max(F_DocNo) as n from t_ign1 group by F_ItemNo) x
          on x.F_ItemNo = l.F_ItemNo and x.n = l.F_DocNo
        where h.F_DocDate > '1899-12-30' and l.F_CurrencyID <> ''
    ) c group by F_ItemNo) sp on sp.F_ItemNo = s.F_ItemNo)"_s;

// The left join keeps stock rows whose item is not on the list; their price and the amounts worked
// out from it come out empty. Its one question mark, the list's name, stands before those of the
// movements.
const QString PriceList = uR"(
  left join (select i.F_ItemCode, i.F_Price, i.F_Currencys from T_itm1 i
      join T_Opln o on o.F_ListCode = i.F_ListCode where o.F_ListName = ?) pl
    on pl.F_ItemCode = s.F_ItemNo)"_s;

// Returns the widget with its own type, so that a control can be created and named within one
// initialiser.
template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

// The base class copies the form name and caption before the declaration is moved into
// m_valuation; from then on m_valuation has to be read. The range fields take their names from it,
// so the class must declare m_valuation ahead of them, as members are initialised in order of
// declaration.
StockValuationWindow::StockValuationWindow(StockValuationDeclaration declaration, QWidget *parent)
    : FunctionWindow(
          {.formName = declaration.formName, .caption = declaration.caption, .centred = true},
          parent),
      m_valuation(std::move(declaration)), m_prices(named(new QComboBox, u"cboPriceList"_s)),
      m_start(named(new QLineEdit, m_valuation.rangeStart)),
      m_end(named(new QLineEdit, m_valuation.rangeEnd)),
      m_startDate(named(new qe::widgets::DateEdit, u"StarDate"_s)),
      m_endDate(named(new qe::widgets::DateEdit, u"enddate"_s))
{
    auto *page = new QWidget;
    auto *rows = new QGridLayout(page);
    rows->addWidget(new QLabel(u"价格来源"_s), 0, 0);
    rows->addWidget(m_prices, 0, 1, 1, 3);
    // The range of items or places takes row 1 and the period row 2, below the price source in row
    // 0.
    const struct {
        QString label;
        QWidget *from, *to;
    } pairs[] = {{m_valuation.rangeLabel, m_start, m_end}, {u"日期"_s, m_startDate, m_endDate}};
    for (int row = 1; const auto &pair : pairs) {
        rows->addWidget(new QLabel(pair.label), row, 0);
        rows->addWidget(pair.from, row, 1);
        rows->addWidget(new QLabel(u"至"_s), row, 2);
        rows->addWidget(pair.to, row, 3);
        ++row;
    }
    auto *tabs = named(new QTabWidget, u"SSTab1"_s);
    tabs->addTab(page, m_valuation.caption);
    auto *print = named(new QPushButton(u"确定(&S)"_s), u"cmdPrint"_s);
    auto *quit = named(new QPushButton(u"关闭(&C)"_s), u"cmdQuit"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(print);
    buttons->addWidget(quit);
    // Setting the layout on the window makes it the parent of the tabs and buttons, and through
    // the page of the fields too, so all of them are deleted with it.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    resize(460, 200);
    handle(print, &QPushButton::clicked, [this](bool) { cmdPrint_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
}

void StockValuationWindow::Form_Load()
{
    // The period's default is the month so far, by the server's date.
    const QDate today = shell::GetServerDate().toDate();
    // Opened on the 17th of a month, the window offers the 1st to the 17th. The server's date is
    // used so that a wrong workstation clock does not shift the period.
    m_startDate->setDate(QDate(today.year(), today.month(), 1));
    m_endDate->setDate(today);
    m_prices->addItems({SystemCost, SystemPrice});
    // Each price list's name once (a list without one as a blank).
    qe::widgets::clsControl::OperatorComBox(
        *m_prices, {uR"(select n from (select if(F_ListName = '', ' ', F_ListName) as n,
                       min(F_ListCode) as c from T_Opln group by n) x order by %1)"_s.arg(
                        m_valuation.priceListOrder),
                    {}});
    // Filling a combo box selects an entry by itself; clearing the choice makes the user pick a
    // source, which checked() insists on.
    m_prices->setCurrentIndex(-1);
}

bool StockValuationWindow::checked()
{
    // The text is not trimmed, because a price list without a name is listed as a single blank and
    // counts as a choice.
    if (m_prices->currentText().isEmpty()) {
        say(u"请选择价格来源"_s);
        m_prices->setFocus();
        return false;
    }
    // An end holding nothing but blanks counts as empty, here as in statement().
    const bool from = !m_start->text().trimmed().isEmpty();
    const bool to = !m_end->text().trimmed().isEmpty();
    // Both ends or neither: two empty ends mean no narrowing. With just the start filled in, the
    // message for the missing end is shown and the focus goes to that field.
    if (from != to) {
        say(from ? m_valuation.endMissing : m_valuation.startMissing);
        (from ? m_end : m_start)->setFocus();
        return false;
    }
    return true;
}

Statement StockValuationWindow::statement() const
{
    const QString source = m_prices->currentText();
    // These defaults serve the system cost: price and currency come from the stock row itself,
    // without a join or a bound value.
    QString price = u"s.F_StockPrice"_s, currency = u"s.F_CurrencyID"_s, join;
    qe::db::Params values;
    if (source == SystemPrice) {
        // The pieces are counted from the right. From date_USD_12.5 the last piece is 12.5, and
        // adding 0 turns that text into a number.
        price = u"(substring_index(sp.t, '_', -1) + 0)"_s;
        // The last two pieces give USD_12.5, and the first of those is USD. This holds as long as
        // a currency identifier contains no underscore.
        currency = u"substring_index(substring_index(sp.t, '_', -2), '_', 1)"_s;
        join = LatestPrices;
    } else if (source != SystemCost) {
        price = u"pl.F_Price"_s;
        currency = u"pl.F_Currencys"_s;
        join = PriceList;
        // Must be added first, as the join stands in the text before the movements with the
        // period's marks.
        values << source;
    }
    const QDate first = m_startDate->date();
    // The period runs up to, but not including, the day after the last, so a movement in the
    // afternoon of the last day still counts.
    const QDate afterLast = m_endDate->date().addDays(1);
    // One value for the opening (before the first day), two for the receipts and two for the
    // issues, in the order of the sums in Valuation.
    values << first << first << afterLast << first << afterLast;
    QString movementRange, stockRange;
    const QString from = m_start->text().trimmed(), to = m_end->text().trimmed();
    // After checked() the two ends are both filled or both empty; with neither, the two range
    // texts stay empty and add no values.
    if (!from.isEmpty() && !to.isEmpty()) {
        // A column name cannot be bound as a value, so it is written into the text from the
        // declaration, while what the user typed is bound. Movements are joined to stock rows by
        // item and place, so narrowing them changes no result; it spares summing rows that would
        // find no partner.
        movementRange = u" and mv.%1 between ? and ?"_s.arg(m_valuation.rangeColumn);
        stockRange = u" and s.%1 between ? and ?"_s.arg(m_valuation.rangeColumn);
        // The pair goes in twice, for the movements and then for the stock rows.
        values << from << to << from << to;
    }
    // One arg call with all six texts replaces the markers in a single pass, so a percent sign
    // inside an inserted piece is not taken for a marker. In the result an opening of 10 with
    // receipts of 5 and no issues closes at 15, while the issues cell stays empty.
    return {Valuation.arg(price, currency, join, suitestore::stockMovementLines(), movementRange,
                          stockRange),
            values};
}

void StockValuationWindow::cmdPrint_Click()
{
    if (!checked())
        return;
    qe::report::reportSteps([this] {
        const Statement built = statement();
        // The cast gives null both when no window comes back and when it is of another class; in
        // either case the step ends without running the statement.
        auto *result = qobject_cast<commonapp::StockGridWindow *>(
            commonapp::showBeside(u"FrmAItemCost"_s, *this, true));
        if (!result)
            return;
        // Both valuations show their result in FrmAItemCost, so the title tells which of them it
        // is.
        result->setWindowTitle(m_valuation.caption);
        result->CallSql(built);
    });
}

QWidget *makeItemValuationWindow()
{
    // rangeColumn must be a column of the stock rows and of the movements alike. priceListOrder
    // names a column of the query in Form_Load: n sorts the price lists by name.
    return new StockValuationWindow({.formName = u"FrmQueryFItemCost"_s,
                                     .caption = u"物料成本"_s,
                                     .rangeLabel = u"物料编号"_s,
                                     .rangeStart = u"txtItemStar"_s,
                                     .rangeEnd = u"txtItemEnd"_s,
                                     .startMissing = u"物料编号不能为空，请输入"_s,
                                     .endMissing = u"物料编号至不能为空，请输入"_s,
                                     .rangeColumn = u"F_ItemNo"_s,
                                     .priceListOrder = u"n"_s});
}

QWidget *makePlaceValuationWindow()
{
    // Here the range narrows by place, and c sorts the price lists by the lowest code found under
    // each name.
    return new StockValuationWindow({.formName = u"FrmQueryFWareCost"_s,
                                     .caption = u"仓库成本"_s,
                                     .rangeLabel = u"仓库编号"_s,
                                     .rangeStart = u"txtStockstar"_s,
                                     .rangeEnd = u"txtStockend"_s,
                                     .startMissing = u"库存储位不能为空，请输入"_s,
                                     .endMissing = u"库存储位至不能为空，请输入"_s,
                                     .rangeColumn = u"F_PlaceID"_s,
                                     .priceListOrder = u"c"_s});
}

} // namespace finapp
