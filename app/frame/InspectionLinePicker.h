#pragma once

#include <QString>

namespace qe::widgets {
class Grid;
}

namespace frame {

// The picker of open pending-inspection lines that the incoming inspection note opens from a
// line's button: the window registered under windowName implements it (and is a
// PickerWindow). Given the caller's line grid, the inspection type (1 own production, 2
// outsourced processing, 3 purchase) and the department or supplier, it lists the open lines
// of that type and appends each ticked one to the grid (column 1 its row number, 2 the
// pending note, 4 the source number, 5 the batch, 6 the item, 11 the quantity still open,
// 12 emptied), skipping a line whose columns 2, 4, 5 and 6 stand in a row already.
class InspectionLinePicker {
public:
    static inline const QString windowName = QStringLiteral("frmQueryWaitTestNo");
    virtual void getStypeAndGridName(qe::widgets::Grid &grid, int type, const QString &partner) = 0;

protected:
    ~InspectionLinePicker() = default;
};

} // namespace frame
