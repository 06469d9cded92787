#pragma once

#include "app/frame/FunctionWindow.h"

namespace toolbar {
class BandBar2;
}
namespace qe::report {
class ReportDesigner;
}

namespace commonapp {

// "报表设计器": the report designer over the program's own templates. Its toolbar starts a
// new template (增加), opens a template file (修改), saves the design to a file (保存) and
// previews the design as it stands (打印), each as the user's rights for the window allow.
class FrmAReportDesc : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAReportDesc(QWidget *parent = nullptr);

    qe::report::ReportDesigner &DNRDesigner1() const { return *m_designer; }
    toolbar::BandBar2 &bar() const { return *m_bar; }
    void AddClick();
    void UpdateClick();
    void SaveClick();
    void PrintClick();

private:
    void Form_Load() override;

    toolbar::BandBar2 *m_bar;
    qe::report::ReportDesigner *m_designer;
};

} // namespace commonapp
