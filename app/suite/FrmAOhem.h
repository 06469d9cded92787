#pragma once

#include "app/frame/CardWindow.h"

class QPushButton;

namespace qe::widgets {
class Grid;
}

namespace suiteapp {

// "员工主数据": the employee master, one employee at a time found by number, with his
// organisation, contact, contract, personal, finance and other data, his monthly salary and
// attendance lines (each line saved by its own page's button) and his attached files.
class FrmAOhem : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmAOhem(QWidget *parent = nullptr);

    qe::widgets::Grid &salaries() const { return *m_salaries; }
    qe::widgets::Grid &attendances() const { return *m_attendances; }

    // The page buttons: a new line after a complete last one, the active line opened for a
    // change, and the prepared line written at once.
    void addLine(qe::widgets::Grid &grid);
    void modifyLine(qe::widgets::Grid &grid);
    void Command7_Click();
    void Command8_Click();

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
    void emptyCard() override;
    bool checkOwnFields() override;
    void loadOwnLists() override;
    void deleteRecord(const QString &key) override;
    void setEditing(bool editing) override;

private:
    void statusRules();
    void contractStatusRules();
    void checkEmployeeCode();
    void birthDateFromIdentity();
    // Writes a page's row for the employee and returns the number it is stored under (0: none).
    using LineStore = std::function<qlonglong(const qe::widgets::Grid &, int, qlonglong)>;
    // The save of a page's prepared row: its checks, the write in one transaction, the number
    // written into the row's line column (when it has one) once stored, the page back to
    // viewing.
    void saveLine(qe::widgets::Grid &grid, int row, const QStringList &checks,
                  const LineStore &store, int lineColumn = 0);
    // The page's buttons: add, save and modify of the grid's page.
    QList<QPushButton *> pageButtons(const qe::widgets::Grid &grid) const;

    qe::widgets::Grid *m_salaries;
    qe::widgets::Grid *m_attendances;
    int m_salaryRow = 0;
    int m_attendanceRow = 0;
};

} // namespace suiteapp
