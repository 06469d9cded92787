#pragma once

#include "app/frame/PickerWindow.h"
#include "stores/engineering/clsDataEItem.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

namespace engapp {

// "查询—物料编号": the modal finder through which the document windows put item numbers into
// their line grids. The caller sets the extra item condition, names its target cell and shows
// the finder; the finder writes item numbers only, and the caller fills the dependent columns
// of the lines itself after the finder has closed.
class frmQueryAllItemNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryAllItemNo(QWidget *parent = nullptr);

    // The extra condition every search is narrowed by (sales, purchase or stock items); the
    // callers set it before each opening.
    engstore::EItemFilter ItemChk;
    // The sales order window's "frmBOrder" lets a single pick repeat an item its grid holds;
    // set before getSpreadName, as every caller does.
    QString Tag;

    // The cell of the caller's grid that takes the first item number.
    void getSpreadName(qe::widgets::Grid &grid, int row, int col);

    void QueryItems();
    void cmdok_Click();
    void cmdnew_Click();
    void chkSelMulStatus_Click();

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;
    void FillTypeList();
    // The item number column: 2 while the tick boxes stand in column 1.
    int itemNoCol() const;
    frame::Pick tickedRows() const;
    // The list's columns with or without the tick boxes before them.
    void setColumns(bool tickBoxes);
    // Writes number, type, name, specification and unit into a row of the list.
    void writeItemRow(int row, const QStringList &texts);

    QComboBox *cboItem;
    QLineEdit *txtItemNo;
    QLineEdit *txtItemName;
    QLineEdit *txtItemdesc;
    QToolButton *cmdQueryBCust;
    QCheckBox *chkSelMulStatus;
    QPushButton *cmdnew;
    QPushButton *cmdok;
    QPushButton *cmdCancel;
};

} // namespace engapp
