#pragma once

#include "app/frame/FunctionWindow.h"

class QTreeWidget;

namespace suiteapp {

// "公司组织结构": the employees in service as the company's tree: the top level's employees
// under their upper department, each department head under his upper department's node, each
// member under his department's.
class FrmAOhemView : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAOhemView(QWidget *parent = nullptr);

    QTreeWidget &tree() const { return *m_tree; }

protected:
    void Form_Load() override;

private:
    QTreeWidget *m_tree;
};

} // namespace suiteapp
