#pragma once

#include <vector>

namespace suitestore {

// The serial-record properties that a rewrite of a serial stock row or movement line writes:
// a serial's key, its batch number, internal serial, item and warehouse name stay as added.
inline const std::vector<const char *> serialRewritten{
    "BatchId",  "SuppSerial", "Quantity", "CardCode", "CardName",  "Located",
    "Remark",   "GrntStart",  "GrntExp",  "Status",   "Direction", "CreateDate",
    "PrdDate",  "Indate",     "ExpDate",  "DocDate",  "BaseType",  "BaseEntry",
    "BaseNum",  "BaseLinNum", "RowFree1", "RowFree2", "RowFree3",  "RowFree4",
    "RowFree5", "RowFree6",   "RowFree7", "RowFree8", "RowFree9",  "RowFree10"};

} // namespace suitestore
