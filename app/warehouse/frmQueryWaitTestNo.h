#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/frame/InspectionLinePicker.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

namespace qe::widgets {
class DateEdit;
class Grid;
}

namespace stockapp {

// The tick-all button of the pickers that feed a note's lines: with "全选（&A）" showing it
// ticks column col of every row and shows "反选（&N）"; else it unticks them and shows
// "全选（&A）" again. An empty list changes nothing.
void tickAllOrNone(qe::widgets::Grid &list, int col, QPushButton &button);

// "查询—待检单号": the pending-inspection lines of a source kind and partner with quantity not
// yet sent into inspection; the ticked ones are written into the inspection note's line grid
// (its columns: 2 note, 4 source, 5 batch, 6 item, 11 quantity, 12 judgement).
class frmQueryWaitTestNo : public frame::FunctionWindow, public frame::InspectionLinePicker {
    Q_OBJECT
public:
    explicit frmQueryWaitTestNo(QWidget *parent = nullptr);

    void getStypeAndGridName(qe::widgets::Grid &target, int kind, const QString &partner) override;
    void cmdQueryBCust_Click();
    void cmdAllOrNotAllCheck_Click();
    void cmdok_Click();
    qe::widgets::Grid &gridWaitTest() const { return *m_list; }
    QLineEdit &box(const QString &name) const;

private:
    void Form_Load() override;

    QPointer<qe::widgets::Grid> m_target;
    int m_kind = 3;
    QString m_partner;
    qe::widgets::DateEdit *m_from;
    qe::widgets::DateEdit *m_to;
    qe::widgets::Grid *m_list;
};

} // namespace stockapp
