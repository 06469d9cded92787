#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The return-to-stock note lines T_WProdOuti. The warehouse's receipt of a line records the
// quantity taken in and its place on the line and adds that quantity to the place's stock;
// nothing else here moves stock, and deleting lines gives nothing back.
class clsDataWProdOuti : public qe::db::Store {
public:
    // Appends the lines of note retNo in line order, without their line numbers (a null text
    // reads "0"): 1 some, 0 none or error.
    qint16 QueryRecord(QList<core::clsWProdOuti> &objColl, double retNo);
    // 1 added, 0 the note has a line of that number (nothing written), 2 error.
    qint16 AddRecord(core::clsWProdOuti &Entity);
    // Rewrites item, batch and quantities of the line: 1 done, 0 no such line, 2 error.
    qint16 UpdateRecord(core::clsWProdOuti &Entity);
    // Books the warehouse's receipt of the line, all or nothing: 1 booked, 0 no such line,
    // 2 error.
    qint16 MUpdateRecord(core::clsWProdOuti &Entity);
    // Gives line number No to the line of note RetNo numbered PrevNo (the line moved up after a
    // line before it was deleted). Always empty.
    QVariant UpdateNo(core::clsWProdOuti &Entity, const QString &PrevNo);
    // Deletes every line of note RetNo: 1 (also when there was none), 2 error.
    qint16 DeleteRecord(core::clsWProdOuti &Entity);
    // Deletes the line RetNo and No name: 1 (also when there was none), 2 error.
    qint16 DeleteWProdOuti(core::clsWProdOuti &Entity);

private:
    // Adds qty to the stock of the item at the place, making the place's row when it has
    // none; reports its own error. False after an error.
    bool AddToPlaceStock(const QString &itemNo, const QString &placeID, double qty);
};

} // namespace stockstore
