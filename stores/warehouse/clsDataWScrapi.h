#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The warehouse scrap note lines t_wscrapi, one per note and item. A line is final: adding it
// takes its quantity off the place's stock and off the item's free stock, and nothing gives
// that back.
class clsDataWScrapi : public qe::db::Store {
public:
    // Appends the lines of note ScrapNo: 1 some, 0 none, 2 error.
    qint16 QueryWScrapi(double ScrapNo, QList<core::clsWScrapi> &collWSafei);
    // Adds the line and posts it to place stock and free stock, all or nothing: 1 done, 2
    // error. An item the note already holds gives 1 with nothing written or posted.
    qint16 AddRecord(core::clsWScrapi &Entity);
};

} // namespace stockstore
