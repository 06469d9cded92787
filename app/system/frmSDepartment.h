#pragma once

#include "app/frame/MasterGridWindow.h"

namespace sysapp {

// "系统—部门资料": the company's departments, the whole table in one grid; new rows are typed
// at the end, names edited in place, rows deleted one at a time.
class frmSDepartment : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmSDepartment(QWidget *parent = nullptr);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void Form_Load() override;

private:
    enum class CancelMode { None, Add, Modify };

    void LoadDepartmentGrid();
    void gridChange(int col);
    void gridClick(int col);
    void gridKeyDown(int key);
    // The common end of a save: the list again, viewing, the rights.
    void finishSave();

    CancelMode m_cancel = CancelMode::None;
    // The key each row had when Update was clicked, by row.
    QStringList m_oldKeys;
};

} // namespace sysapp
