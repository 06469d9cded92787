#pragma once

#include "app/frame/MasterGridWindow.h"

class QPushButton;

namespace finapp {

// "财务-财务启用年月设定": the month the company's finance and cost records start from, one row
// of T_FCostYMSet stored as the first day of its month and shown as year-month. A month before
// the earliest stocktaking note is refused. Add is offered only while no month is stored;
// Enter in the grid saves while editing.
class frmFCostYMSet : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmFCostYMSet(QWidget *parent = nullptr);

    QPushButton &clearButton() const { return *m_clear; }

    void SaveClick() override;
    void DeleteClick() override;

protected:
    void showRow(int row, const qe::Record &record) override;
    void refreshCommands() override;

private:
    // The month a cell holds, as the first day of that month; nothing after saying why not.
    std::optional<qe::OleDate> monthOf(int row) const;
    // Whether the month may start the records: not before the first stocktaking.
    bool mayStart(qe::OleDate month) const;
    void saveAddedRow();
    void saveModifiedMonths();

    QPushButton *m_clear;
};

} // namespace finapp
