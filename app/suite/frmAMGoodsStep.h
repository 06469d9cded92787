#pragma once

#include "app/frame/FieldBindings.h"
#include "app/frame/FindsByKey.h"
#include "app/frame/FunctionWindow.h"
#include "records/suite/SuiteRecords.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace qe::widgets {
class NodeTree;
}
namespace toolbar {
class BandBar2;
}

namespace frame {
class CommandTable;
}

namespace suiteapp {

// "产品工艺工时": the routing of each product, one row per product and process step with the
// department and machine that do it, its allocation rule, key-step flag and ten standard
// figures. The products found by the search panel and their steps stand in the tree; a step
// clicked shows its row in the fields, which are typed while adding or modifying.
class frmAMGoodsStep : public frame::FunctionWindow, public frame::FindsByKey {
    Q_OBJECT
public:
    explicit frmAMGoodsStep(QWidget *parent = nullptr);

    toolbar::BandBar2 &bar() const { return *m_bar; }
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    frame::WindowMode windowMode() const { return m_mode; }
    QLineEdit &box(const QString &name) const;
    QComboBox &ruleList() const;
    QFrame &searchPanel() const { return *m_panel; }
    QLineEdit &searchBox() const { return *m_qcode; }

    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void QureyClick();
    // The search panel's "确定" and "取消".
    void Command1Click();
    void Command2Click();
    // The product's routing searched for as "确定" does, for a window that opens this one on a
    // product code.
    void findByKey(const QString &key) override;
    // Shows the step of the selected node, as a click on it does, for another window that
    // chose the node: an error shows under the window's caption with the critical icon.
    Q_INVOKABLE void TreeviewClick();
    // The product code box left: an item that is no material keeps its name beside it.
    void checkProduct();

protected:
    void Form_Load() override;

private:
    void LoadRoutingTree();
    void showChosenStep();
    void ShowStep(const suite::clsMGoodsStep &row);
    suite::clsMGoodsStep FormToRecord();
    void applyRights();
    void lockFields(bool locked);
    void clearBoxes();
    void setMode(frame::WindowMode mode);
    void lookUpStep();
    void lookUpMachine();
    void lookUpDepartment();
    QPushButton *finderButton(const QString &name, int row, int col);
    void pickInto(const QString &finder, QLineEdit &target);

    toolbar::BandBar2 *m_bar;
    frame::CommandTable *m_commands;
    qe::widgets::NodeTree *m_tree;
    QWidget *m_form;
    frame::FieldBindings *m_fields;
    QFrame *m_panel;
    QLineEdit *m_qcode;
    QList<QPushButton *> m_finders;
    frame::WindowMode m_mode = frame::WindowMode::Viewing;
    bool m_shows = false; // a row has been shown since the rights last went off
};

} // namespace suiteapp
