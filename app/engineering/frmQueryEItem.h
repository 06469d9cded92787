#pragma once

#include "ItemQueryForm.h"

#include "platform/widgets/Grid.h"

namespace engapp {

// "工程-物料-查询": the modal item finder that writes the chosen item number into the caller's
// text box (or grid cell). The filters of its last "确定" are offered again at every opening,
// to every caller, and searched at once when a box holds text.
class frmQueryEItem : public ItemQueryForm {
    Q_OBJECT
public:
    explicit frmQueryEItem(QWidget *parent = nullptr);

    void setTextBox(QLineEdit &box) { setTarget(frame::TextBoxTarget{&box}); }
    void setVas(qe::widgets::Grid &grid, int row, int col)
    {
        setTarget(frame::GridCellTarget{&grid, row, col, true});
    }
    QPushButton &newButton() const { return *cmdnew; }

protected:
    frame::Pick chosenRow() const override;
    void cmdok_Click() override;

private:
    void Form_Load() override;
    // Keeps the filters for the next opening.
    void remember() const;

    QPushButton *cmdnew;
};

} // namespace engapp
