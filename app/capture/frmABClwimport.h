#pragma once

#include "IncomingCaptureWindow.h"

class QRadioButton;

namespace captureapp {

class ScanOrderPanel;

// "内外条码对应关系(自组 屏+玻璃)": pairs, unit by unit, the barcodes of a self-assembled
// screen and glass in the scan order of the panel "扫描顺序": a line is the unit's own serial
// (from the serial master, "来源打印", or from the outside barcodes recorded earlier,
// "外来扫描") with the maker's serial and what else the order names. A scan fills the next
// field of the line being scanned, starts a line from a known serial, records a defect code
// against the current line, or starts a line of its own; a line is stored the moment it is
// complete, its serial created in the serial master when it has none, and every later change
// of a row is stored at once. A line found among the outside barcodes is filed as found,
// without a system number, until a change of its row stores it.
class frmABClwimport
    : public IncomingCaptureWindow<suiterules::clsBusBclw, suite::clsBclw, suiterules::clsBusBclw1,
                                   suite::clsBclw1, suiterules::clsBusBclw2, suite::clsBclw2> {
    Q_OBJECT
public:
    explicit frmABClwimport(QWidget *parent = nullptr);

    ScanOrderPanel &scanOrder() const { return *m_scanOrder; }
    // "外来扫描": new lines come from the outside barcodes, else from the serial master.
    QRadioButton &outsideSource() const { return *m_opt1; }

protected:
    void ProcessScanKey(const QString &code) override;
    // The next field of the last line, or a new line from a serial a source knows.
    bool takeSerial(const QString &code) override;
    // A line of its own, its first field the scan.
    void takeUnknown(const QString &code) override;
    void serialLineChanged(int col, int row) override;
    // A line's defects shown below, the line the serial grid's current row.
    void loadLowerLines(int upperRow) override;
    // The root or a month node empties the document's boxes; the batch quantity and the scan
    // order stay.
    void clearHeader() override;

private:
    // A line that waits for its fields given up (another document shown, the window closed,
    // its store refused): its defects go with it.
    void dropWaitingLine();
    void closeEvent(QCloseEvent *event) override;
    // Another document, or none: no line of the grid waits for its fields any more. A
    // document's lines stand in the rows of their line numbers.
    void NodeClick(QTreeWidgetItem *node) override;
    // A new line started by a scan into column col; stored at once when the order has at most
    // one field.
    void StartLineFromScan(const QString &code, int col);
    // A line written into row (a new last row when past the grid) from a record of a serial
    // source and stored; the fields the order leaves for other scans keep their cells. A
    // serial already listed in another row only becomes the current line (false).
    bool writeFoundLine(const qe::Record &source, int row, bool ownPrint);
    // Whether a row other than row lists the code in column col; that row becomes current.
    bool listedElsewhere(int col, const QString &code, int row);
    // The serial master's rows of that serial number.
    static QList<suite::clsbcprint> printedSerials(const QString &serial);
    // A completed row stored: the serial master (the serial created when it has none) and the
    // pairing line. A row whose line is not stored yet goes when its serial or its line is
    // refused.
    void storeRow(int row);

    ScanOrderPanel *m_scanOrder;
    QRadioButton *m_opt1;
    QRadioButton *m_opt2;
    // The column whose field found the serial a line is built from.
    int m_matchCol = 0;
    // The scan being handled: the scan box is empty again while it is.
    QString m_scan;
    // The row of a line that waits for its further fields, never filed yet (0: none).
    int m_waitingRow = 0;
};

} // namespace captureapp
