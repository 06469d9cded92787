/*
 * Fills the revaluation's own grid within the shared goods document window: choosing an item lists
 * the places that hold it, and choosing a place shows its stock, old price and old currency beside
 * the new price to be typed. Saving runs in the base's SaveClick, which calls
 * checkLinesBeforeSave, asks its question, then calls headerComplete and, once the number is
 * settled, CheckLine for each row. The base numbers its columns differently, so the steps that
 * read or fill cells by number are overridden here.
 */
#include "FrmAOmrv.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/NumericText.h"
#include "app/warehouse/StockLookups.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

namespace suitestock {

using namespace Qt::StringLiterals;
using frame::numericValue;

namespace {

// The numbers follow the order of revaluationColumns, counted from 1: PlaceCol is 7, PriceCol 10
// and RemarkCol 14. Column 2 is the finder button, and 4 and 5 hold specification and unit. A
// column inserted there shifts the ones after it here.
enum Col {
    ItemCol = 1,
    NameCol = 3,
    StockCol = 6,
    PlaceCol,
    OldPriceCol,
    OldCurrencyCol,
    PriceCol,
    CurrencyCol,
    IncreaseCol,
    DecreaseCol,
    RemarkCol
};

GoodsDocumentDeclaration revaluationWindow()
{
    return {.formName = u"FrmAOmrv"_s,
            .kind = u"成本重估"_s,
            .logCode = u"Aap076"_s,
            .treeName = u"tvwOmrv"_s,
            .gridName = u"grdmrv1"_s,
            .toolbarName = u"tbarOmrv"_s,
            .headerTable = u"t_Omrv"_s,
            .lineTable = u"t_mrv1"_s,
            .revaluation = true,
            .asksBeforeLineChecks = true,
            .finderCursorColumn = PlaceCol,
            .tabOrder = {u"txtComments"_s, u"txtDueDate"_s, u"CboOrderType"_s, u"txtRef1"_s,
                         u"SSTab1"_s, u"grdmrv1"_s, u"cmdAddDetail"_s, u"cmdDeleteItem"_s,
                         u"cmdMain"_s, u"tbarOmrv"_s, u"tvwOmrv"_s}};
}

QString numberText(double value)
{
    return qe::numberText(value);
}

} // namespace

FrmAOmrv::FrmAOmrv(QWidget *parent)
    : GoodsDocumentWindowOf(revaluationWindow(), &suiterules::clsBusMrv1::QueryMrv1, parent)
{
}

// A line the button adds starts in the national currency.
void FrmAOmrv::addLine()
{
    // The base may add no row; without this comparison the currency already chosen on the last row
    // would then be overwritten.
    const int before = grid().maxRows();
    GoodsDocumentWindow::addLine();
    if (grid().maxRows() > before)
        grid().setText(grid().maxRows(), CurrencyCol, localCurrency());
}

void FrmAOmrv::showLine(int row, const qe::Record &line)
{
    qe::widgets::Grid &g = grid();
    const auto value = [&](const char *property) { return qe::getProperty(line, property); };
    g.setText(row, ItemCol, value("ItemNo").toString());
    if (const auto item = engapp::findItem(g.text(row, ItemCol)))
        engapp::showItem(g, row, NameCol, *item);
    // Stock and old price come from the stored line, not from the place, whose price the
    // revaluation itself has replaced.
    g.setText(row, StockCol, numberText(value("StockQty").toDouble()));
    // The place cell's list is the stored place alone.
    const QString place = stockapp::placeNameOf(value("PlaceId").toString());
    g.setCellList(row, PlaceCol, {place});
    g.setText(row, PlaceCol, place);
    g.setText(row, OldPriceCol, numberText(value("RActPrice").toDouble()));
    g.setText(row, OldCurrencyCol, value("CurrencyOld").toString());
    g.setText(row, PriceCol, numberText(value("Price").toDouble()));
    g.setText(row, CurrencyCol, value("CurrencyID").toString());
    g.setText(row, IncreaseCol, value("RincmAcct").toString());
    g.setText(row, DecreaseCol, value("RdcrmAcct").toString());
    g.setText(row, RemarkCol, value("Remark").toString());
}

bool FrmAOmrv::FillPlaceID(int row)
{
    QList<core::clsWStockQtyi> stock;
    stockrules::clsBusWStockQtyi().GetAllRecordByItemNo(stock, grid().text(row, ItemCol));
    QStringList places;
    for (const core::clsWStockQtyi &s : std::as_const(stock))
        places.append(stockapp::placeNameOf(s.PlaceID));
    // Set even when empty, so that the places of the item named before are no longer offered.
    grid().setCellList(row, PlaceCol, places);
    if (!stock.isEmpty())
        return true;
    if (m_mode != frame::WindowMode::Viewing)
        say(u"仓库中无该产品存在,不需要重估"_s);
    return false;
}

void FrmAOmrv::showStockAtPlace(int row)
{
    // One record carries both question and answer: item and place go in, and stock, price and
    // currency are read back from it. They fill the old columns; the new price stays as typed.
    suite::clsMrv1 stock;
    stock.ItemNo = grid().text(row, ItemCol).trimmed();
    stock.PlaceId = stockapp::placeIdOf(grid().text(row, PlaceCol).trimmed());
    suiterules::clsBusMrv1().GetStockPrice(stock);
    grid().setText(row, StockCol, numberText(stock.StockQty));
    grid().setText(row, OldPriceCol, numberText(stock.Price));
    grid().setText(row, OldCurrencyCol, stock.CurrencyID);
}

// The base version is not called: its currency column is 10, which is the new price here, so an
// accepted price would be handled there as a chosen currency.
void FrmAOmrv::cellAccepted(int row, int col)
{
    if (col == ItemCol)
        FillPlaceID(row);
    else if (col == PlaceCol)
        showStockAtPlace(row);
}

bool FrmAOmrv::checkLinesBeforeSave()
{
    qe::widgets::Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        QString fault;
        if (g.text(row, ItemCol).trimmed().isEmpty())
            fault = u"物料编码不能为空，请输入"_s;
        else if (g.text(row, PlaceCol).trimmed().isEmpty())
            fault = u"储位不能为空，请输入"_s;
        else if (numericValue(g.text(row, PriceCol)) <= 0)
            fault = u"价格不能为空,或者小于等于0，请输入"_s;
        if (!fault.isEmpty()) {
            say(fault);
            g.setFocus();
            return false;
        }
    }
    // An empty grid passes the loop untouched and is refused here, before the save question; the
    // base's own test for it comes only after that question.
    if (g.maxRows() == 0) {
        say(u"该成本重估没有具体明细存在，不能保存，请添加明细"_s);
        return false;
    }
    return true;
}

// Replaces the base's test, which also wants a partner, a box this header lacks. The number box is
// switched off, so the focus goes to the reference instead.
bool FrmAOmrv::headerComplete()
{
    if (!fieldText(u"txtDocNo"_s).isEmpty())
        return true;
    say(u"单据编号不能为空，请填写！"_s);
    field(u"txtRef1"_s)->setFocus();
    return false;
}

std::optional<QVariantMap> FrmAOmrv::CheckLine(int row)
{
    qe::widgets::Grid &g = grid();
    const auto refuse = [&](const QString &message, int col) {
        say(message);
        ClearCell(row, col);
        return std::nullopt;
    };
    if (g.text(row, ItemCol).isEmpty())
        return refuse(u"物料编号不能为空，请填写!"_s, ItemCol);
    if (g.text(row, PlaceCol).isEmpty())
        return refuse(u"储位不能为空，请填写！"_s, PlaceCol);
    const QString place = stockapp::placeIdOf(g.text(row, PlaceCol).trimmed());
    if (place.isEmpty())
        return refuse(u"无效的储位！"_s, PlaceCol);
    const QString currency = g.text(row, CurrencyCol).trimmed();
    // Because this window asks before its line checks, the number shown here is already the one
    // FillHeaderNumber settled. Lines are numbered by grid row from 1, and a blank currency is
    // stored as the national one.
    return QVariantMap{{u"DocNo"_s, shownNumber()},
                       {u"LineNum"_s, row},
                       {u"ItemNo"_s, g.text(row, ItemCol)},
                       {u"StockQty"_s, numericValue(g.text(row, StockCol))},
                       {u"PlaceId"_s, place},
                       {u"RActPrice"_s, numericValue(g.text(row, OldPriceCol))},
                       {u"CurrencyOld"_s, g.text(row, OldCurrencyCol).trimmed()},
                       {u"Price"_s, numericValue(g.text(row, PriceCol))},
                       {u"CurrencyID"_s, currency.isEmpty() ? localCurrency() : currency},
                       {u"RincmAcct"_s, g.text(row, IncreaseCol).trimmed()},
                       {u"RdcrmAcct"_s, g.text(row, DecreaseCol).trimmed()},
                       {u"Remark"_s, g.text(row, RemarkCol)}};
}

} // namespace suitestock
