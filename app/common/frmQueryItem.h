#pragma once

#include "app/frame/PickerWindow.h"

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace commonapp {

// "采购-采购单-查询物料需求": the open material requirements MRP computed for order batches
// (the batches' planned purchases and their components' requested quantities), chosen by
// batch-number range or by delivery date and by buyer; the marked ones become new lines of the
// purchase order, each batch and item once.
class frmQueryItem : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQueryItem(QWidget *parent = nullptr);

    // The purchase order's lines, its set-up of a new line and its delivery date.
    void setPurchaseOrder(qe::widgets::Grid &lines, std::function<void(int row)> lineAdded,
                          std::function<QString()> dueDate);
    void cmdQuery_Click();
    void cmdOK_Click();
    void setDateMode(bool byDate);

protected:
    frame::Pick chosenRow() const override;

private:
    void Form_Load() override;
    // One requirement line: batch, item, the item's name, description and unit, the quantity
    // required, the item's stock over every place.
    void appendLine(double batch, const QString &item, double required);

    QRadioButton *optProdNo, *optProdDate;
    QLabel *lblStart;
    QLineEdit *txtStart, *txtEnd, *txtItemNo, *txtBuyerID;
    QLabel *lblItemNo;
    QPushButton *Cmd1, *cmd2;
    QCalendarWidget *MonthView1;
    QCheckBox *chkSelectAll;
    int m_calendarTarget = 1;
    std::function<QString()> m_dueDate;
};

} // namespace commonapp
