#pragma once

#include "app/frame/MasterGridWindow.h"

#include <optional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}

namespace sysapp {

// "系统—单位换算": the units of measure in one grid with two views, the units (identifier,
// name, symbol, group, standard-unit flag) and their conversion values against the standard
// unit of their group. A tree of the unit groups chooses the list. Units are added, modified
// and deleted in the unit view; conversion values are only modified, in the conversion view.
class frmSUnit : public frame::MasterGridWindow {
    Q_OBJECT
public:
    explicit frmSUnit(QWidget *parent = nullptr);

    QTreeWidget &tree() const;
    QRadioButton &opt1() const { return viewButton(0); }
    QRadioButton &opt2() const { return viewButton(1); }

    void NullClick() override;
    void DeleteClick() override;
    void NodeClick(QTreeWidgetItem *node);
    // The checks on a changed cell of the column, or on the active cell when the grid is left.
    void CellChecks(int col);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    // The current node's list: all units at the root, else the node's group.
    void loadList() override;
    void showRow(int row, const qe::Record &record) override;
    bool updateRow(qe::Record &record, const qe::Record &former) override;
    bool saveModifiedRows() override;
    void finishSave() override;
    void refreshCommands() override;
    void gridClick(int col, int row, bool twice) override;

private:
    // All units, or the units of a group; without a record the grid stays as it was.
    void readList(const std::optional<QString> &group);
    void BuildTree();
    bool conversionView() const { return view() == 1; }
    // The checks a change of the column runs besides the declared ones.
    void ownChecks(int col);
    // The first row whose conversion value is no number above 0 is told and set to 1, in the
    // conversion view. True when one was.
    bool CheckConversionValues();

    qe::widgets::NodeTree *tvwSUnit;
    QPushButton *Command1;
    // The group whose units the list reads; none: all units.
    std::optional<QString> m_group;
    QString m_node;
    // The standard units of the last load, by which each row shows its standard's name.
    QList<core::clsSUnit> m_standards;
    bool m_checking = false;
};

} // namespace sysapp
