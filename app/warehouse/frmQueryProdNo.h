#pragma once

#include "app/frame/FunctionWindow.h"

#include <QPointer>

class QComboBox;
class QLineEdit;

namespace qe::widgets {
class Grid;
}

namespace stockapp {

class frmWItem;

// "待检单—定位查询": the pending-inspection notes found by source kind, inspection state,
// partner, number, date, batch, item and source number; the chosen note is shown in the
// pending-inspection window.
class frmQueryProdNo : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmQueryProdNo(QWidget *parent = nullptr);

    void forNote(frmWItem &note) { m_note = &note; }
    // A kind chosen: the source-number caption and header, the batch filter and column.
    void cboQueryType_Click();
    void cmdQueryBCust_Click();
    // The active row's note goes to the note window; on an empty grid nothing happens and the
    // dialog stays.
    void cmdok_Click();
    qe::widgets::Grid &gridLocationWItem() const { return *m_list; }
    QLineEdit &box(const QString &name) const;
    QComboBox &kind() const { return *m_kind; }

private:
    void Form_Load() override {}

    QPointer<frmWItem> m_note;
    QComboBox *m_kind;
    QComboBox *m_state;
    qe::widgets::Grid *m_list;
};

} // namespace stockapp
