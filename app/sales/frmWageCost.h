#pragma once

#include "app/frame/FunctionWindow.h"

class QComboBox;
class QPushButton;

namespace salesapp {

// "销售-产品估价单-工资项目设置": the wage items of each goods and half-goods type (a name and
// a wage per piece), from which a cost estimate takes its wage lines. Items are added and
// deleted, never changed; a type is chosen by its name.
class frmWageCost : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmWageCost(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *vasWageSort; }
    QComboBox &types() const { return *cboGoodType; }
    void cboGoodType_Click();
    void cmdAdd_Click();
    void cmdsave_Click();
    void cmdDel_Click();

protected:
    void Form_Load() override;

private:
    // The id of the type of the chosen name: the goods type's, else the half-goods type's.
    QStringList typeIds() const;

    QComboBox *cboGoodType;
    qe::widgets::Grid *vasWageSort;
    QPushButton *cmdAdd;
    QPushButton *cmdsave;
    QPushButton *cmdDel;
};

} // namespace salesapp
