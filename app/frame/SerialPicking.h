#pragma once

#include "platform/runtime/OleDate.h"
#include "records/suite/SuiteSerialRecords.h"

#include <QList>
#include <QString>

namespace frame {

// The document a stock window picks serials and batches for, as the serial pickers write it
// into every pick: partner, date, the window's caption and name, and whether picks may be
// made (1) or the saved ones are only shown (any other value).
struct SerialPickDocument {
    QString cardCode;
    QString cardName;
    qe::OleDate createDate;
    QString baseType;  // the caller's caption
    QString baseEntry; // the caller's window name
    qint16 status = 0;
};

// One line of the document that needs serials or batches: the picker's demand row. Texts as
// the picker shows them; picked, open and rows are empty while picking and carry the saved
// figures when the document is only viewed.
struct SerialDemandLine {
    int line = 0;     // the line's row in the caller's grid, from 1
    QString number;   // the document number
    QString itemNo;
    QString itemName;
    QString whsCode;
    QString whsName;
    QString demand;   // the quantity the line moves
    QString picked;   // picked so far
    QString open;     // still open
    QString rows;     // the number of picked rows
    QString remark;
    QString itemBtch; // 1 serial numbers, 2 batch numbers
};

} // namespace frame
