#pragma once

#include "stores/suite/stockcost/clsDataMrv1.h"

#include <QList>
#include <QString>

// The stock cost a stock document's lines moved at, written onto its saved lines.
namespace stockapp {

// A saved line as the cost stamp reads it from the window's grid: its item, the name of its
// place and (for goods coming back into stock) its quantity. Line n of the list is the
// document's line F_No n.
struct CostedLine {
    QString itemNo;
    QString placeName;
    double quantity = 0;
};

// Which way the document moved the goods.
enum class CostDirection {
    Out, // the line takes the moving-average price of its item and place and its currency (the
         // base currency when the stock row has none)
    In,  // the line's quantity is first folded into the moving average at the price read
         // before, and the line takes that price in the base currency
};

// Stamps every line of document number with the stock cost of its item at its place. Without
// a base currency, "没有设置本位币，成本维护失败，请检查" and no line is stamped. A line whose
// place is not known is stamped with price 0. Errors reach the caller.
void stampLineCost(suitestore::CostedLines lines, double number, const QList<CostedLine> &rows,
                   CostDirection direction);

} // namespace stockapp
