#pragma once

#include "app/frame/FunctionWindow.h"

class QComboBox;
class QLineEdit;

namespace qe::widgets {
class Grid;
}

namespace stockapp {

// "库存状况": finds items by number, type, name and description with their stock, stock on
// order batches, safety stock and free stock; the item taken is shown in the stock table.
class frmWStockStatus : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmWStockStatus(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    // Appends the types the stock table hands over to the type list, with nothing chosen. The
    // list keeps what earlier hand-overs put there, so a second Query lists each type twice.
    void addTypes(const QStringList &types);
    void cmdquery_Click();
    // Shows the active row's item in the stock table window.
    void cmdok_Click();

private:
    QLineEdit *box(const char *name) const;

    QComboBox *cboType;
    qe::widgets::Grid *m_grid;
};

} // namespace stockapp
