#pragma once

#include "app/frame/FunctionWindow.h"

#include <QPointer>

class QLineEdit;

namespace qe::widgets {
class Grid;
}

namespace stockapp {

class frmWItem;

// A source line that has arrived for inspection: its order, batch and item and the quantity
// still open on it.
struct ArrivedLine {
    double source = 0;
    double batch = 0;
    QString itemNo;
    double open = 0;
};

// "查询—来由批号": the source lines of a kind (work orders, outsourcing lines or purchase
// lines, of the note's partner) with quantity still open: ordered less what waits for
// inspection plus what came back; the ticked ones are written into the pending-inspection note.
class frmQureyOrderProdNo : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmQureyOrderProdNo(QWidget *parent = nullptr);

    // The note whose lines the picked sources become, the kind and the partner.
    void getStypeAndGridName(frmWItem &note, int kind, const QString &partner);
    void cmdQueryBCust_Click();
    void cmdAllOrNotAllCheck_Click();
    void cmdok_Click();
    qe::widgets::Grid &gridProdNo() const { return *m_list; }
    QLineEdit &box(const QString &name) const;

private:
    void Form_Load() override;
    // However the picker closes, the note takes what was confirmed (nothing when cancelled).
    void closeEvent(QCloseEvent *event) override;

    QPointer<frmWItem> m_note;
    QList<ArrivedLine> m_confirmed;
    int m_kind = 3;
    QString m_partner;
    qe::widgets::Grid *m_list;
};

} // namespace stockapp
