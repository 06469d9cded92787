#pragma once

#include "app/frame/FormWindow.h"
#include "records/core/PurchSupplierRecords.h"

#include <QLineEdit>

class QPushButton;

namespace qe::widgets {
class NodeTree;
}

namespace purchapp {

// "采购—供应商评估表": the supplier evaluations, five scores of 0 to 20 and their sum per
// evaluation, numbered by the evaluation day. The tree lists the evaluated suppliers by kind
// with their evaluation numbers; a save keeps the day's counter, and a delete of the day's
// highest number lowers it.
class frmCScore : public frame::FormWindow {
    Q_OBJECT
public:
    explicit frmCScore(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tvwCScore() const { return *m_tree; }
    QLineEdit &box(const QString &name) const { return field<QLineEdit>(name); }
    QPushButton &cmdDrogProvider() const { return *m_pick; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void PrintClick();
    // Shows the evaluation whose number node is selected, as a click on it does.
    void TreeviewClick();

protected:
    void Form_Load() override;
    void rightsStep() override;
    bool showsRecord() const override;

private:
    // What a click on a node shows; TreeviewClick runs it for other windows.
    void nodeChosen();
    void editing(frame::WindowMode mode);
    void LockKeyFields();
    void clearFields();
    void BuildScoreTree();
    void SelectScoreNode();
    void ShowScore(const core::clsCScore &score);
    bool showNewest();
    void showNoEvaluations();
    void noteListedEvaluations();
    void ComputeTotalScore();
    bool CheckScoreInput();
    bool CheckScoreField(QLineEdit &score);
    core::clsCScore FillScoreRecord();
    void renumber(double number);
    bool lookUpSupplier();
    void scoreChanged(QLineEdit &score);

    qe::widgets::NodeTree *m_tree;
    QPushButton *m_pick;
    int m_mode = 0;
    qint16 m_counterFound = 0;
    bool m_evaluationsListed = false; // Modify and Delete may go on
    qe::OleDate m_scoreDate; // the date the evaluation date box shows
    core::clsSRight m_rights; // the user's rights, read when the window opens
};

} // namespace purchapp
