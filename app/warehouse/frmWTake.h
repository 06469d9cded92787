#pragma once

#include "SerialCapture.h"
#include "app/frame/DocumentWindow.h"
#include "records/core/StockRecords.h"

class QAbstractButton;
class QLabel;
class QRadioButton;

namespace stockapp {

// "仓库-领料单": the warehouse's side of production's material take notes. The warehouse opens
// a note, enters for each line the quantity issued, the place it leaves and the issuer, and
// saves: the stock leaves the places and the note is marked processed. Notes are neither
// created nor deleted here.
class frmWTake : public frame::DocumentWindow {
    Q_OBJECT
public:
    explicit frmWTake(QWidget *parent = nullptr);

    void AddClick() override {}
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override {}
    // Opens the note finder, which brings this window to the note chosen there.
    void QureyClick();

    bool isIssuing() const { return m_mode == frame::WindowMode::Modifying; }
    // The serial and batch picks of the issue in hand.
    QList<suite::clsIbt1> &batchPicks() { return m_capture.picks(); }

protected:
    void Form_Load() override;
    void treeClick() override;

private:
    void fillMonthTree();
    void showTakeHeader(const core::clsWTakeh &header);
    void showTakeLines(const QList<core::clsWTakei> &lines);
    // The option buttons choose the source and what the department list lists.
    void sourceChosen(qint16 source);
    void showDepartName();
    void vasTake_Change(int col, int row);
    // The issued quantities of the row's item over all its rows: the over-issue of every row
    // that asked for some, and the cut to the place's stock.
    void issuedChanged(int row);
    void cmdSetID_Click();
    void cmdBarCode_Click();
    bool readTakeHeader(core::clsWTakeh &header);
    bool readTakeLines(QList<core::clsWTakei> &lines);
    // Appends a row of the row's item for issuing the rest from another place.
    void appendRowOfItem(int row);
    // The header, every line with its stock, the picks and the line costs, whole or not at all:
    // 1 issued, HeaderRefused when the header update was refused, LinesChangedMeanwhile when
    // the stored lines are no longer those shown, else 0.
    qint16 issue(core::clsWTakeh &header, QList<core::clsWTakei> &lines);
    frame::SerialPickDocument pickDocument() const;
    // The row holds the item: its number is the same text, letter case and blanks counted.
    bool ofItem(int row, const QString &itemNo) const;
    // The sum of a column over the rows of the item.
    double sumOfItem(const QString &itemNo, int col) const;

    QRadioButton *m_inHouse;
    QRadioButton *m_outsourced;
    QLabel *m_departLabel;
    QLabel *m_receiverName;
    QLabel *m_departName;
    QAbstractButton *m_setDefaults;
    SerialCapture<suite::clsIbt1> m_capture;
    // The stored lines the rows of the shown note were shown from, row 1 first; rows after them
    // were appended here and are new lines.
    QList<core::clsWTakei> m_shownLines;
};

} // namespace stockapp
