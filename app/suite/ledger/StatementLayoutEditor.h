#pragma once

#include "app/frame/FunctionWindow.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace qe::widgets {
class NodeTree;
}

namespace ledgerapp {

// "报表设置": the cell layouts of the balance sheet and the profit statement (t_orpt), one
// statement at a time in a grid. Captions, account formulas and totals are typed into the
// cells, rows and columns inserted and deleted, an account formula edited in "编辑公式"; 保存
// stores the statement whole, each non-blank cell at its grid position. The save button is
// the record of unsaved edits: a key in the grid or any change turns it on.
class FrmAReportModify : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAReportModify(QWidget *parent = nullptr);

    qe::widgets::Grid &SpdReport() const { return *m_grid; }
    qe::widgets::NodeTree &treNode() const { return *m_tree; }
    QPushButton &cmdsava() const { return *m_save; }
    // The statement in the grid.
    QString title() const;
    // Loads the statement of the node chosen, after the question when edits are unsaved.
    void chooseStatement();
    void loadStatement(const QString &title);
    void saveStatement();
    void insertRow();
    void deleteRow();
    void insertColumn();
    void deleteColumn();
    // Opens the formula editor on the active cell's account formula.
    void editFormula();
    // The formula editor's OK: the formula into the active cell.
    void writeFormula(const QString &formula);

private:
    void Form_Load() override;
    // Moves the texts of the cells from column `from` on by `by` (+1 or -1).
    void shiftColumns(int from, int by);
    // Heads the columns by their letters; a column new to the grid takes its width.
    void designColumns();

    qe::widgets::NodeTree *m_tree;
    qe::widgets::Grid *m_grid;
    QLineEdit *m_title;
    QPushButton *m_save;
    QList<double> m_widths; // the loaded statement's column widths, by column
    int m_designedCols = 0; // the columns that have had their width
};

// "编辑公式": an account formula of a statement cell as lines of a sign (加 or 减) and a
// postable account, each account checked and named as it is typed or loaded; Shift in the
// code column offers the account picker. 确定 writes the formula back into the layout
// editor's cell, the lines without a sign left out.
class FrmAGsBj : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmAGsBj(QWidget *parent = nullptr);

    // The formula to edit; the caller sets it before it opens the window.
    QString strGs;
    qe::widgets::Grid &spdgsbj() const { return *m_grid; }
    // Opens a fresh editor on a formula, modal over the layout editor, which takes its OK.
    static void edit(FrmAReportModify &layout, const QString &formula);
    void addLine();
    void deleteLine();
    // The formula the lines make, as 确定 writes it.
    QString formula() const;
    void cmdok_Click();

private:
    void Form_Load() override;
    void LoadFormula();
    void checkAccount(int row, int col);
    void pickerKey(Qt::KeyboardModifiers shift);

    qe::widgets::Grid *m_grid;
    QPointer<FrmAReportModify> m_layout;
};

} // namespace ledgerapp
