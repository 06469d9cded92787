#pragma once

#include "app/frame/PickerWindow.h"

class QComboBox;

namespace prodapp {

// "工程-物料-查询": finds items by kind and by parts of number, name and specification, and
// writes the chosen item into the active line of the open take note. Its criteria are kept for
// the program's run; an opening with a text criterion searches at once.
class frmMTakeQueryItemNo : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmMTakeQueryItemNo(QWidget *parent = nullptr);

    void cmdQuery_Click();
    QLineEdit &box(const QString &name) const;
    QComboBox &cboType() const { return *m_type; }

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override;

private:
    QComboBox *m_type;
    qint16 m_searchResult = 0;
};

} // namespace prodapp
