#pragma once

#include "app/frame/FunctionWindow.h"

class QComboBox;
class QPushButton;

namespace engapp {

// "工程-产品规格表设置": the numbered specification-item template of each goods type, which a
// new engineering sheet copies. Lines are added at the end and deleted anywhere; the lines
// behind a deleted one move up a number, so each type's numbers stay 1, 2, 3 ...
class frmEProSort : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmEProSort(QWidget *parent = nullptr);

    QComboBox &typeList() const { return *cboType; }
    qe::widgets::Grid &grid() const { return *vasEProSort; }

    void cboType_Click();
    void cmdAdd_Click();
    void cmdsave_Click();
    void cmdDel_Click();

private:
    void Form_Load() override;
    void setAdding(bool adding);

    QComboBox *cboType;
    qe::widgets::Grid *vasEProSort;
    QPushButton *cmdAdd;
    QPushButton *cmdSave;
    QPushButton *cmdDel;
    bool m_enterSave = false;
};

} // namespace engapp
