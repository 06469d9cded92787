#pragma once

#include "app/frame/PickerWindow.h"

class QComboBox;
class QPushButton;

namespace prodapp {

// "生管-制造通知单-查询": finds manufacturing notices by number, batch, product, customer and
// progress, with their batch's stock-in, and hands the chosen notice back: into the caller's
// text box (the work order of the circulation window), or, for the notice window
// (StrType "MMP"), by selecting it in that window's tree. The filters of the notice window's
// last confirmed search are kept for the program's run and searched again at the next opening.
class frmMMakePlanQuery : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmMMakePlanQuery(QWidget *parent = nullptr);

    QString StrType;

    void cmdquery_Click();
    // Keeps the search to one customer's notices: the customer box holds it, locked, and its
    // finder is off. Given before the load, the opening search (run only when a filter was
    // saved) is already the customer's; without saved filters the list waits for 查询.
    void limitToCustomer(const QString &custNo);
    QLineEdit &box(const QString &name) const;
    QComboBox &status() const { return *m_status; }

protected:
    void Form_Load() override;
    frame::Pick chosenRow() const override;

private:
    void applyCustomer();

    QComboBox *m_status;
    QString m_customer;
};

} // namespace prodapp
