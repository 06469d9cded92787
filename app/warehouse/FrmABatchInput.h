#pragma once

#include "ScanBox.h"
#include "app/frame/FunctionWindow.h"
#include "records/suite/SuiteSerialRecords.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace stockapp {

// Who takes serials in and on what: the document's partner, its date, the calling window's
// caption and name (the movements are filed under them) and whether the document is being
// entered (anything else only shows).
struct BatchInputContext {
    QString cardCode;
    QString cardName;
    qe::OleDate createDate;
    QString baseType;
    QString baseEntry;
    bool editable = false;
};

// "批次(序列号)入库扫描": the modal picker through which a document taking goods into stock
// records the serials or batches of its lines. It works on the caller's collection: scanned
// serials of the serial master, serials it creates from an unknown scanned code, rows the
// user deletes; the caller books the collection when it saves. Each line (document number,
// line number, item, place, quantity, serial or batch) must be covered exactly before OK.
class FrmABatchInput : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmABatchInput(QWidget *parent = nullptr);

    // Opens the picker modal to the caller: the context and the collection are given before
    // it loads (its load sets the buttons and grids as the context says), the lines once it
    // has loaded, as the document fills them.
    static void openFor(QWidget &caller, const BatchInputContext &context,
                        QList<suite::clsOibt> &collection, const QList<suite::clsOibt> &lines);

    // The context; given while the window is open, the buttons and grids follow it at once.
    void setContext(const BatchInputContext &context);
    // The caller's collection, worked on in place; it must outlive the window.
    void setOibtValue(QList<suite::clsOibt> &collection);
    // The lines that need serials: BaseLinNum, BaseNum, ItemCode, ItemName, WhsCode, WhsName,
    // Quantity (the demand), Remark and Status (1 by serial, 2 by batch). The last one is the
    // current line.
    void setLines(const QList<suite::clsOibt> &lines);

    qe::widgets::Grid &gridOibt() const { return *m_lines; }
    qe::widgets::Grid &gridIbt1() const { return *m_serials; }
    QLineEdit &txtBarCode() const { return m_scan->box(); }
    QCheckBox &chk3() const { return *m_autoAdd; }

    // The serials of a line into the serial grid, its totals computed anew.
    void ShowLineSerials(int line);
    // The scanned code: a serial or batch of the serial master matched to its line, or, with
    // "自动添加", a new one made for the current line.
    void ProcessScan(const QString &code);
    void deleteRow();
    // "确定": drops captured rows of lines that are gone; every line covered exactly.
    bool CheckQuantities();
    // "自动创建(打印)": a run of new serials (or one batch) for the current line's open
    // quantity, made in the serial master's creation window and taken onto the line.
    void createRun();
    // "全局更新": one set of attributes written over a range of the serial rows, each row's
    // record following.
    void updateRange();

private:
    void Form_Load() override;
    // Buttons, scan box and grids as the context says: editable while a document is entered,
    // else only showing.
    void applyMode();
    void lineClicked(int row);
    // A stored document's line: the serials its movements hold.
    void ShowStoredSerials(int line);
    // A row of the serial list into a stock record, column by column: the system number and
    // the quantity as the number the cell begins with, the document number as the text of its
    // number, the document line as a whole number, the texts trimmed, a date only where the
    // cell holds one; the line number column is never read back. The record is an open
    // movement into stock. While `editing` a row, a quantity other than 1 for a serial is
    // refused as it is reached: the cell and the record take 1.
    void readSerialRow(int row, suite::clsOibt &record, bool editing);
    // The collection's record a serial row shows, by the row's system number (a cell that is no
    // number stops the step), document number and document line; -1 when none.
    qsizetype recordOfRow(int row) const;
    void AddRecordFromRow(int row);
    void serialEdited(int row, int col);
    QList<suite::clsbcprint> serialMaster(const QString &column, const QString &code);
    bool matchSerialToLine(const suite::clsbcprint &serial);
    void autoCreate(int line, const QString &code);
    void take(int line, suite::clsOibt record);
    int kindOf(int line) const;
    bool belongs(const suite::clsOibt &record, int line) const;
    // The line the picker works on, the line grid's cursor standing on it.
    void makeCurrent(int line);

    BatchInputContext m_context;
    QList<suite::clsOibt> *m_taken = nullptr;
    // A stored document's movements, read at the first click on a line.
    QList<suite::clsIbt1> m_stored;
    int m_current = 0;
    qe::widgets::Grid *m_lines;
    qe::widgets::Grid *m_serials;
    ScanBox *m_scan;
    QCheckBox *m_autoAdd;
};

} // namespace stockapp
