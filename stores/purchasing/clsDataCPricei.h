#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"
#include "records/core/PurchRecords.h"

namespace purchstore {

// The supplier quotation lines T_CPricei, one per quotation and item, and the price look-ups
// over them that purchase orders and cost estimates fall back on.
class clsDataCPricei : public qe::db::Store {
public:
    // The item's quoted price into CurrencyID and Price, over every line of every quotation:
    // the highest, the lowest or the newest (highest quotation number) line's, or the average
    // of the lines in the currency that sorts first. 1 found, 0 the item has no line (record
    // untouched), 2 error.
    qint16 QueryHighPrice(core::clsCPricei &Entity);
    qint16 QueryAvgPrice(core::clsCPricei &Entity);
    qint16 QueryLowPrice(core::clsCPricei &Entity);
    qint16 QueryNewPrice(core::clsCPricei &Entity);
    // The item's line in the supplier's quotation of the highest number, its number in
    // PriceNo (ItemNo stays): 1 found, 0 none, 2 error.
    qint16 QueryLast(core::clsCPricei &Entity, const QString &strCProviderNo);
    // The line of PriceNo and ItemNo (both stay as given): 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsCPricei &Entity);
    // Appends the quotation's lines in item order: 1 some, 0 none, 2 error.
    qint16 QueryPriceiRecord(QList<core::clsCPricei> &objColl, double PriceNo);
    // Number, name, description and unit of the item: 1 found, 0 none, 2 error.
    qint16 QueryEItemNo(core::clsEItem &Entity);
    // Adds the line, not flagged: 1 added, 0 the quotation has a line for the item (nothing
    // written), 2 error.
    qint16 AddRecord(core::clsCPricei &Entity);
    // Deletes every line of the quotation: 1 also when it had none, 2 error.
    qint16 DeleteAllRecorder(double OrderNo);
    // Deletes the line of PriceNo and ItemNo: 1 also when there was none, 2 error.
    qint16 DeleteCPricei(core::clsCPricei &Entity);
    // Rewrites the quotation's line of item ItemNo from the record, its item number included
    // (not its quotation number or flag): 1 done, 0 the quotation has no line at all, 2 error
    // (also when it has lines but none of that item).
    qint16 UpdateRecord(core::clsCPricei &Entity, const QString &ItemNo);

private:
    // Currency and price from the first row of the item's lines the statement gives.
    qint16 priceOf(core::clsCPricei &Entity, const QString &select);
};

} // namespace purchstore
