#pragma once

#include "SerialCapture.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/StockRecords.h"

#include <QVector>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace stockapp {

// "仓库—成品退货": finished products going back to the department that made them (own
// production, against a work order) or to the outsourcer that processed them (against an
// outsourcing order), before or after they were taken into stock. The notes are listed by
// source and month. A return after stock-in takes the quantity off the place's stock, lowers
// the quantities stocked in against the order batch and, for an outsourcer, books a
// deduction on the supplier's payables statement; a save or delete does all of it in one
// transaction.
class frmWItemChkOut : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    enum Col {
        BackType = 1,
        OrderNo,
        ProdNo,
        ItemNo,
        ItemName,
        ItemDesc,
        Unit,
        InNo,
        BatchQty,
        Qty,
        Place,
        Cause
    };

    explicit frmWItemChkOut(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void PrintClick() override;

    // The return date's pay date of an outsourcer's deduction: the date moved on by the
    // order's days and months, to the supplier's pay day (the next month's when that day has
    // passed), the month's last day where the pay day does not exist.
    static qe::OleDate GetPayDate(qe::OleDate date, int days, int payDay, int months);

protected:
    void Form_Load() override;
    void treeClick() override;
    void addLine() override;

private:
    // The note's source: 1 own production, 2 outsourcing.
    int source() const;
    void FillReturnerList(int source);
    // Leaving the returner refuses a department or outsourcer that does not exist.
    void leaveReturner();
    void LoadNoteTree();
    void showNewest();
    // The tree holds its roots alone: no note of either source is listed.
    bool listsNoNote() const;
    void dropNoteNode(const core::clsWItemChkOuth &note);
    // Shows the note read: its header, its returner and its stored lines.
    void showNote(const core::clsWItemChkOuth &note);
    // The window browsing what it shows, the whole note under Delete.
    void showAsViewed();
    void LoadLines();
    void InitLineRow(int row);
    // Whether row holds a whole line: its type, order, batch and quantity, and a place when it
    // goes back into stock; the first gap is said as its name and ending, and gets the cursor.
    // With numbers, an order, batch or quantity that is no number above 0 gets the cursor too.
    bool lineComplete(int row, const QString &ending, bool numbers);
    // Enter in the last cell of the last line appends a line once that line is whole.
    void lastCellEnter(int key);
    bool FillPlaceList(int row, int col);
    void gridChange(int row, int col);
    bool CheckOrderNo(int row);
    bool CheckOrderBatch(int row);
    bool CheckDuplicateLine(int row);
    bool CheckBatchTotal(int row);
    bool CheckReturnableQty(int row);
    bool CheckPlaceStock(int row);
    // The quantity the row's stored line holds while the note is modified; 0 otherwise.
    double storedQty(int row) const;
    bool ReadLineRow(int row, core::clsWItemChkOuti &line);
    void ClearAndFocusCell(int row, int col);
    bool sameOrderLine(int a, int b) const;
    // Whether the line stored now under the row's number is the row's: it returns against the
    // row's order and batch (they stay while a note is changed). Another workstation deleting
    // an earlier line moves a later one up into the row's number.
    bool isRowsLine(int row, const core::clsWItemChkOuti &stored) const;
    std::optional<core::clsWItemChkOuth> FillHeaderRecord();
    // A new return's number taken again: the clerk told, the number shown in its field.
    void renumbered(double number);
    frame::SerialPickDocument pickDocument() const;
    // The effects of a line returned after stock-in: the stocked-in quantities of its order
    // batch lowered by qty (raised for a negative one), and for an outsourcer the deduction
    // on the payables statement filed again with what the note's lines of the order and item
    // return together (only taken down, when removing).
    void UpdateOrderInQty(const core::clsWItemChkOuti &line, double qty);
    void WritePayable(const core::clsWItemChkOuti &line, const core::clsWItemChkOuth &note,
                      bool removing);
    // The supplier's statement of the pay date a return on that date gets, opened when none.
    double statementOf(const QString &supplier, qe::OleDate returned, int days, int months);
    // Whether a save of rowCount grid rows writes the header: only with a line to write.
    bool writesHeader(int rowCount) const;
    qint16 writeNote(core::clsWItemChkOuth &note, QList<core::clsWItemChkOuti> &lines);
    QString overReturned(const QList<core::clsWItemChkOuti> &posted) const;
    void deleteNote();
    void deleteCurrentLine();
    bool deleteHeader(double number);
    QString placeId(const QString &name) const;
    // The place a row returns from: a stored line changed while its note is modified keeps the
    // place it is stored at (its place is locked, and place names need not be unique); any
    // other row's is the place its name finds.
    QString rowPlaceId(int row) const;
    // The place a stored line changed while its note is modified is stored at; none for any
    // other row.
    std::optional<QString> storedPlace(int row) const;
    double cell(int row, int col) const;

    QGroupBox *m_sourceFrame;
    QRadioButton *m_ownBack;
    QRadioButton *m_providerBack;
    SerialCapture<suite::clsIbt1> m_capture;
    QLabel *m_returnerLabel = nullptr;
    int m_storedRows = 0;
    // The places the shown stored lines are stored at, by row.
    QVector<QString> m_storedPlaces;
    QVector<int> m_changed;
    bool m_lineDelete = false;
};

} // namespace stockapp
