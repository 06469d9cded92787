#pragma once

#include "platform/runtime/OleDate.h"
#include "records/suite/SuiteSerialRecords.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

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

// The serial pickers of the stock documents as those windows ask for them: through the window
// registry and this interface, never through the picker's class or controls. The picker works
// on the caller's own list of picks, adding and removing picks while it is open, so the caller
// keeps them when it closes, whether by OK or by cancel.
class StockOutPicking {
public:
    // The name under which the window registry holds the stock-out picker.
    static const QString windowName;

    virtual ~StockOutPicking() = default;

    // Opens the stock-out picker modal to the caller on the document's lines and the caller's
    // picks; closed runs once it has closed. False, with nothing opened, when the program has
    // no such picker or the user may not run it.
    static bool pick(QWidget &caller, const SerialPickDocument &document,
                     QList<suite::clsIbt1> &picks, const QList<SerialDemandLine> &lines,
                     std::function<void()> closed = {});

protected:
    // Takes the document, the caller's picks and the demand lines, and shows itself modal to
    // the caller.
    virtual void pickFor(QWidget &caller, const SerialPickDocument &document,
                         QList<suite::clsIbt1> &picks, const QList<SerialDemandLine> &lines,
                         std::function<void()> closed) = 0;
};

// The same for goods that come into stock, with picks of the serial stock's kind.
class StockInPicking {
public:
    static const QString windowName;

    virtual ~StockInPicking() = default;

    static bool pick(QWidget &caller, const SerialPickDocument &document,
                     QList<suite::clsOibt> &picks, const QList<SerialDemandLine> &lines,
                     std::function<void()> closed = {});

protected:
    virtual void pickFor(QWidget &caller, const SerialPickDocument &document,
                         QList<suite::clsOibt> &picks, const QList<SerialDemandLine> &lines,
                         std::function<void()> closed) = 0;
};

} // namespace frame
