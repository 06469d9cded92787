#pragma once

#include "app/frame/PickerWindow.h"

#include <QMap>

class QComboBox;
class QPushButton;

namespace stockapp {

// "查询—物料": the items of a type (within a range of numbers) ticked and appended to a
// stocktaking or safety-stock note's lines at once; an item the lines hold already is not
// appended again.
class frmWCheckQuery : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmWCheckQuery(QWidget *parent = nullptr);

    // Where the caller's line grid takes an item's number, type, name, description and unit
    // (0: not written).
    struct LineColumns {
        int number = 1;
        int type = 0;
        int name = 0;
        int desc = 0;
        int unit = 0;
        // A last row without a number gives way to each ticked item.
        bool emptyLastRowGivesWay = false;
    };
    // Shows the picker modal to the caller, appending the ticked items to its lines; lineAdded
    // sets up each appended line as the caller's own.
    static void pickInto(QWidget &caller, qe::widgets::Grid &lines, LineColumns columns,
                         std::function<void(int row)> lineAdded = {});

    void cmdQueryBCust_Click();
    void cmdCancelAll_Click();
    void cmdOk_Click();

protected:
    frame::Pick chosenRow() const override { return {}; }

private:
    void Form_Load() override;

    QComboBox *cboItem;
    QLineEdit *txtStart;
    QLineEdit *txtEnd;
    QPushButton *cmdCancelAll;
    LineColumns m_columns;
};

} // namespace stockapp
