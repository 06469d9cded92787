#pragma once

#include "app/frame/FunctionWindow.h"
#include "records/core/QualityRecords.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qe::widgets {
class Grid;
class NodeTree;
} // namespace qe::widgets

namespace qualityapp {

// "品保—物料不良记录": the defect records of incoming inspection, read only. The tree lists
// every defect code in use and a click lists that code's lines; the query lists the defect
// lines of one source of goods, optionally of one department or supplier and one date.
class frmQItemBadRec : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmQItemBadRec(QWidget *parent = nullptr);

    void TreeviewClick();
    void cmdQuery_Click();
    qe::widgets::NodeTree &tree() const { return *m_tree; }
    qe::widgets::Grid &grid() const { return *m_grid; }
    QTabWidget &tabs() const { return *m_tabs; }
    QRadioButton &source(int type) const { return *m_sources[type - 1]; } // 1 to 3
    QLineEdit &numberBox() const { return *m_number; }
    QLineEdit &dateBox() const { return *m_date; }

protected:
    void Form_Load() override;

private:
    void showCode(const QString &code);
    void fillRows(const QList<core::clsQItemi> &lines);
    void numberLeft();
    void dateLeft();

    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    QTabWidget *m_tabs;
    QList<QRadioButton *> m_sources;
    QLineEdit *m_number;
    QLineEdit *m_date;
    QPushButton *m_query;
};

} // namespace qualityapp
