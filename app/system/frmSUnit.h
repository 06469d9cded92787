#pragma once

#include "app/frame/MasterGridWindow.h"
#include "records/core/SysRecords.h"

class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace sysapp {

// "系统—单位换算": the units of measure in one grid with two views, the units (identifier,
// name, symbol, group, standard-unit flag) and their conversion values against the standard
// unit of their group. A tree of the unit groups chooses the list. Units are added, modified
// and deleted in the unit view; conversion values are only modified, in the conversion view.
class frmSUnit : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmSUnit(QWidget *parent = nullptr);

    QTreeWidget &tree() const { return *tvwSUnit; }
    QRadioButton &opt1() const { return *Opt1; }
    QRadioButton &opt2() const { return *Opt2; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void Opt1Click();
    void Opt2Click();
    void NodeClick(QTreeWidgetItem *node);
    // The checks on a changed cell of the column, or on the active cell when the grid is left.
    void CellChecks(int col);

protected:
    void Form_Activate() override;

private:
    void Form_Load() override;
    void BuildTree();
    // Loads all units, or the units of the group; without a record the grid stays as it was.
    void LoadList(bool allUnits, const QString &group = {});
    // The current node's list as the view reads it: the unit view trims the group text.
    void LoadCurrentList();
    void ShowUnitView();
    void ShowConversionView();
    bool conversionView() const;
    bool rootIsCurrent() const;
    // A mask of Add, Modify, Delete, Query and Print that enables Add, Modify and Delete only
    // where the user's rights for the window allow them too.
    void setMask(const char *mask);
    void enableViews();
    void saveNewUnit();
    void saveUnits();
    void saveConversionValues();
    // The conversion-value check of the conversion view: the first row whose value is no
    // number above 0 is told and set to 1. True when it found one.
    bool CheckConversionValues();
    bool unitIsUsed(const QString &name) const;
    void gridClick(int col, int row);

    QTreeWidget *tvwSUnit;
    QRadioButton *Opt1;
    QRadioButton *Opt2;
    QPushButton *Command1;
    QString m_node;
    // The units the grid's rows show, in row order, as last read or written.
    QList<core::clsSUnit> m_list;
    bool m_checking = false;
};

} // namespace sysapp
