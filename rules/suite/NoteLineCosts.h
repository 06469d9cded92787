#pragma once

#include "stores/suite/stockcost/clsDataMrv1.h"

#include <QList>
#include <QString>

namespace suiterules {

// One line of a stock note whose movement took its item at a place.
struct CostedLine {
    qint16 no = 0; // the line's F_No
    QString itemNo;
    QString placeId;
};

// Stamps each line with the stock cost its item had at its place when the note was stored:
// the moving average of the place's stock row with that row's currency, the home currency
// where the row has none, price 0 in the home currency where there is no row. Without a
// currency marked as the home currency it says "没有设置本位币，成本维护失败，请检查" and stamps
// nothing: false. An error of a write reaches the caller (inside a save: the whole save).
bool stampStockCost(suitestore::CostedLines lines, double docNo, const QList<CostedLine> &costed);

} // namespace suiterules
