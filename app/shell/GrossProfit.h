#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class QWidget;

namespace shell {

// One line of a sales document as the gross-profit view reads it: the item, its net unit sales
// price in the home currency and its quantity.
struct GrossProfitLine {
    QString itemNo;
    QString itemName;
    QString itemDesc;
    double price = 0;    // the unit price as the line holds it
    double discount = 0; // in per cent
    double rate = 0;     // the line's exchange rate
    double quantity = 0;
    // The stored line (F_No) the row shows; empty: the line numbered as the row's place.
    QString lineNo;
};

// An item's stock price now, with its currency: at the item's default place, or the highest
// over all its places when it has none; 0 and no currency without a stock row.
std::pair<double, QString> stockCost(const QString &itemNo);

// A document window whose lines the main window's 毛利 shows: while it is viewed, each line's
// cost is the one its document recorded at the last save (its line table's F_StockPrice and
// F_StockCurrency, by the document's number and the line number the row shows); while it is
// edited, the
// cost now (by default the item's stock price, stockCost).
class GrossProfitSource {
public:
    virtual bool isEditing() const = 0;
    virtual QString documentNumber() const = 0;
    // The document's line table and its number column ("t_bpricei", "F_QuotNo").
    virtual QString lineTable() const = 0;
    virtual QString numberColumn() const = 0;
    virtual QList<GrossProfitLine> grossProfitLines() const = 0;
    // The cost now of the line in row (from 1), with its currency.
    virtual std::pair<double, QString> currentCost(int /*row*/, const GrossProfitLine &line) const
    {
        return stockCost(line.itemNo.trimmed());
    }

protected:
    ~GrossProfitSource() = default;
};

// One row of the gross-profit view: the line, its cost with the cost's currency, and its net
// sales price in the home currency. A row whose fill stopped at its cost has no price and no
// quantity: their cells stay empty.
struct GrossProfitRow {
    QString itemNo;
    QString itemName;
    QString itemDesc;
    QString costCurrency;
    QString cost; // empty for a cost the document holds none of
    std::optional<double> salePrice;
    std::optional<double> quantity;
};

// The window that shows gross-profit rows (registered as FrmAGrossProfit).
class ShowsGrossProfit {
public:
    // sourceLabel: "项目成本" or "系统成本".
    virtual void showRows(const QString &sourceLabel, const QList<GrossProfitRow> &rows) = 0;

protected:
    ~ShowsGrossProfit() = default;
};

// Appends the rows of a document's lines with their costs from the source its mode chooses;
// a line whose cost cannot be read throws a DbError, the rows before it and that row with its
// item appended.
void grossProfitRows(const GrossProfitSource &document, QList<GrossProfitRow> &rows);

} // namespace shell
