#pragma once

#include "app/suite/setup/SetupGridWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace priceapp {

// "业务伙伴对应物料": a customer's or supplier's own number for the company's items, listed by
// partner, by item or by both. Rows are added for the partner chosen above the grid, Enter on
// the last cell writing a row at once; Modify may change a row's item, found by the item it
// had.
class frmAOscn : public setupapp::SetupGridWindow {
    Q_OBJECT
public:
    explicit frmAOscn(QWidget *parent = nullptr);

    QComboBox &cboType() const { return *m_type; }
    QLineEdit &txtCardCode() const { return *m_code; }
    QLabel &lblcardname() const { return *m_name; }
    QLineEdit &txtitemcode() const { return *m_item; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

protected:
    void loadList() override;
    void finishSave() override;
    QString deleteQuestionOf(int row) const override;
    std::unique_ptr<qe::Record> deletedRecordOf(int row) const override;

private:
    void typeChosen();
    void lookUpPartner();
    // A new row takes the partner of the filters, trimmed or as typed.
    void presetNewRow(bool trimmed);
    void lockFilters(bool locked);

    QComboBox *m_type;
    QLineEdit *m_code;
    QLabel *m_name;
    QLineEdit *m_item;
};

} // namespace priceapp
