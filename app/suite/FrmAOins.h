#pragma once

#include "app/frame/CardWindow.h"

namespace qe::widgets {
class Grid;
}

namespace suiteapp {

// "服务跟踪卡": the equipment cards, one per piece of a customer's equipment, found by its
// internal serial: customer, item, serials, delivery and invoice, the service calls logged
// against the serial, and the attached files.
class FrmAOins : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmAOins(QWidget *parent = nullptr);

    qe::widgets::Grid &calls() const { return *m_calls; }

    // Leaving a serial box: the serial master fills both serials and the item, and warns of
    // another customer's serial and of an expired one.
    void lookUpSerial(const QString &box, const QString &column);
    void lookUpItem();

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
    void loadOwnLists() override;
    bool insertRecord() override;

private:
    qe::widgets::Grid *m_calls;
};

} // namespace suiteapp
