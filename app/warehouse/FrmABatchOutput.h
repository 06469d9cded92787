#pragma once

#include "ScanBox.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SerialPicking.h"
#include "records/suite/SuiteSerialRecords.h"

class QLineEdit;
class QPushButton;

namespace stockapp {

// "批次(序列号)出库扫描": the modal window in which a stock-out document chooses the serials and
// batches each of its lines takes out of stock. The lines are listed above; for the chosen line
// the serial stock of its item at its place below on the left (less what the line holds
// already), and what the line holds on the right. Typed quantities move across with ">>",
// a chosen row comes back with "<<". Every pick goes straight into the caller's own
// collection, so leaving by 取消 keeps what was chosen; 确定 drops picks of no listed line and
// closes only when every line got exactly what it needs.
class FrmABatchOutput : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit FrmABatchOutput(QWidget *parent = nullptr);

    // Shows the picker modal to the caller for the document's lines, working on picks (which
    // the caller owns and keeps past the picker). Nothing is shown without lines.
    static void pickFor(QWidget &caller, const frame::SerialPickDocument &document,
                        const QList<frame::SerialDemandLine> &lines, QList<suite::clsIbt1> &picks);
    void setDocument(const frame::SerialPickDocument &document,
                     const QList<frame::SerialDemandLine> &lines, QList<suite::clsIbt1> *picks);

    qe::widgets::Grid &gridOibt() const { return list(); }
    qe::widgets::Grid &gridBcprint() const { return *m_available; }
    qe::widgets::Grid &gridIbt1() const { return *m_chosen; }

    // A click on a document line: its totals, its chosen serials and the stock it may take.
    void lineClicked(int row);
    // The stock of the current line's item at its place, narrowed by the filter boxes.
    void query();
    // ">>": the typed quantities onto the current line, never beyond its open quantity.
    void take();
    // "<<": the chosen list's active row back to the available list.
    void giveBack();
    // "自动选择": drops every pick (after asking, when there are any) and fills each line from
    // the stock of its item at its place, in the order the stock is read, up to its need.
    void autoSelect();
    // 确定's check; false after its message.
    bool CommitSelection();
    // "开始扫描" / "结束扫描": while scanning only the barcode box and the switch are usable.
    void toggleScanning();
    // A scanned label: the stock row of that serial number, else of that batch number with a
    // line to go to, is taken onto its line; a scan that takes nothing says why in the strip.
    void ScanSerialOut(const QString &code);

protected:
    frame::Pick chosenRow() const override { return {}; }

private:
    void Form_Load() override;
    // Buttons, scan box and grids as the document's mode says: picking while it is added,
    // else (and without a document) only showing.
    void applyMode();
    void RefreshLineTotals(int row);
    void ShowLineSerials(int row);
    void checkChosenQuantity(int row);
    double FindGridRow(const QString &key, qe::widgets::Grid &grid);
    int currentLine() const;
    void TakeScannedSerial(const suite::clsOibt &serial);
    bool lineMatches(int row, const suite::clsOibt &serial, bool trimmedItem) const;
    void writeSerialRow(qe::widgets::Grid &grid, int row, const suite::clsIbt1 &serial,
                        bool available);

    // One line of the document as the picker works with it.
    struct Demand {
        int line = 0;   // the document's line number
        QString number; // the document number
        QString itemNo, whsCode, whsName;
        double required = 0;
    };

    bool picking() const { return m_document.status == 1; }
    // The pick belongs to the line: the same document number (as a number), line, item and
    // place name (the last two without regard to case).
    static bool holds(const Demand &demand, const suite::clsIbt1 &pick);
    double pickedFor(const Demand &demand) const;

    frame::SerialPickDocument m_document;
    QList<Demand> m_demands;
    QList<suite::clsIbt1> *m_picks = nullptr;
    QList<suite::clsIbt1> m_stored; // the stored movements a view lists
    qe::widgets::Grid *m_available;
    qe::widgets::Grid *m_chosen;
    QWidget *m_filters;
    QList<QLineEdit *> m_filterBoxes;
    QPushButton *m_take;
    QPushButton *m_giveBack;
    QPushButton *m_ok;
    QPushButton *m_filter;
    QPushButton *m_auto;
    ScanBox *m_scan;
};

} // namespace stockapp
