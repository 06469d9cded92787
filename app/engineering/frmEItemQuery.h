#pragma once

#include "ItemQueryForm.h"

namespace engapp {

class frmEItem;

// "工程-物料-查询" of the item master: shown modeless while the item master is hidden, it
// searches as the item finder does, shows the chosen item in the item master and selects its
// node there, and keeps the filters in the item master for its next opening. However it
// closes, the item master comes back and selects its node again.
class frmEItemQuery : public ItemQueryForm {
    Q_OBJECT
public:
    explicit frmEItemQuery(QWidget *parent = nullptr);

protected:
    void cmdok_Click() override;
    void pickActiveRow() override { cmdok_Click(); }
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load() override;
    frmEItem *itemMaster() const;
    // Shows the item in the item master and selects its node; false (after a message) when
    // the item master's tree has no such node.
    bool handBack(const QString &itemNo);

    bool m_accepted = false;
};

} // namespace engapp
