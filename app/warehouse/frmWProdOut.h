#pragma once

#include "SerialCapture.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/StockRecords.h"

class QPushButton;

namespace stockapp {

// "仓库—生产/外发退料单（仓库）": the warehouse signs the return notes that production or an
// outsourcer raised: it names the receiver and, for each line, the place the goods go to and
// the quantity put into stock. A signed note is final; notes and lines are neither created
// nor deleted here.
class frmWProdOut : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    explicit frmWProdOut(QWidget *parent = nullptr);

    void AddClick() override {}
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override {}
    QString shownDocumentNumber() const override;

    bool isSigning() const { return m_mode == frame::WindowMode::Modifying; }
    // The serial and batch picks of the signature in hand.
    QList<suite::clsOibt> &batchPicks() { return m_capture.picks(); }

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;

private:
    void fillMonthTree();
    // Shows the first note of the newest month, or nothing when there is none.
    void showNewest();
    void showReturnNote(double number);
    void sortChosen();
    void openLists();
    void gridChange(int col, int row);
    bool checkBeforeSave();
    // The header and every line with its stock, the picks and the line costs, whole or not
    // at all.
    qint16 sign();
    frame::SerialPickDocument pickDocument() const;

    QWidget *m_departments;
    QWidget *m_provider;
    QPushButton *m_findSupplier;
    SerialCapture<suite::clsOibt> m_capture;
    // The lines the grid shows, row by row, as they were read.
    QList<core::clsWProdOuti> m_shownLines;
};

} // namespace stockapp
