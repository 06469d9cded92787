#pragma once

#include "app/frame/CardWindow.h"

namespace qe::widgets {
class Grid;
}

namespace suiteapp {

// "服务合同": the service contracts of customers, one at a time, found by number: customer,
// validity, status, the template it was made from, its coverage terms and the coverage lines
// (item groups or serials) it covers, with its attached files.
class FrmAoctr : public frame::CardWindow {
    Q_OBJECT
public:
    explicit FrmAoctr(QWidget *parent = nullptr);

    qe::widgets::Grid &lines() const { return *m_lines; }

    void cmdadditem_Click();
    void cmdDeleteItem_Click();
    // The lookup of a serial typed into a line: the equipment cards first, then the serial
    // master; fills the line's item and serials, or empties them.
    void lookUpSerial(int row);
    // The template chosen in cntrctmplt fills the terms and the end date, while editing.
    void fillFromTemplate();

protected:
    void loadOwnSteps() override;
    void setAddDefaults() override;
    void emptyCard() override;
    bool findRecord(const QString &key) override;
    void loadOwnLists() override;
    void saveOwnLines() override;
    void deleteRecord(const QString &key) override;

private:
    // The user, template and item-group lists, filled once from the tables, in order.
    void fillContractLists();
    void statusLeft();
    void openTemplates();

    qe::widgets::Grid *m_lines;
};

} // namespace suiteapp
