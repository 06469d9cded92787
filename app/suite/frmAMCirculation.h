#pragma once

#include "app/frame/MasterGridWindow.h"
#include "records/suite/SuiteRecords.h"

class QLineEdit;
class QPushButton;

namespace suiteapp {

// "生产单流转": the circulation lines of one work order, a line per process step. The work
// order is typed or picked in the header, which shows its notice; lines are added (Enter on
// the last cell stores a completed line at once) and modified in the grid, and typing "生产"
// or "完工" into a line's status stamps its start or finish with the time and the user; a
// start also makes the line's department the notice's department at once.
class frmAMCirculation : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmAMCirculation(QWidget *parent = nullptr);

    QLineEdit &workOrderBox() const { return *m_woNo; }
    QLineEdit &headerBox(const QString &name) const;

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void DeleteClick() override;

protected:
    void loadList() override;
    void showRow(int row, const qe::Record &record) override;
    bool saveModifiedRows() override;
    bool lastRowFilled() const override;

private:
    void workOrderChanged();
    void cellChanged(int row, int col);
    void gridKeyDown(int key);
    void stamp(int row, bool start);
    void UpdateNoticeDepartment(int row);
    bool WorkOrderExists() const;
    double workOrder() const;
    // The line a row holds, under the header's work order.
    suite::clsMCircul lineOf(int row) const;
    QString missingCell(int row, const QStringList &messages) const;

    QLineEdit *m_woNo;
};

} // namespace suiteapp
