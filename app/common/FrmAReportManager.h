#pragma once

#include "app/frame/FunctionWindow.h"

namespace toolbar {
class BandBar3;
}
namespace frame {
class CommandTable;
}

namespace commonapp {

// "报表管理器": the register of print templates (t_PrintReport), one row per template: its name,
// the report group it is filed under in the navigator's print tree, and the full path of its
// template file, chosen through the file dialog of the row's "..." cell. Print previews the
// active row's template as it stands.
class FrmAReportManager : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAReportManager(QWidget *parent = nullptr);

    qe::widgets::Grid &SpdPrint() const { return *m_grid; }
    toolbar::BandBar3 &bar() const { return *m_bar; }
    frame::WindowMode windowMode() const { return m_mode; }

    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void PrintClick();
    // The "..." cell of a row: the template file chosen goes into the row's path.
    void chooseFile(int row);

private:
    void Form_Load() override;
    void Form_Activate() override;
    void LoadTemplateList();
    void setMode(frame::WindowMode mode);
    // The message of a name another row holds (the edited row's name emptied); false then.
    bool CheckDuplicateName();
    // The row being added or changed.
    int m_editRow = 0;

    frame::WindowMode m_mode;
    qe::widgets::Grid *m_grid;
    toolbar::BandBar3 *m_bar;
    frame::CommandTable *m_commands;
};

} // namespace commonapp
