#pragma once

#include "app/frame/FormWindow.h"
#include "records/core/PurchSupplierRecords.h"

#include <QComboBox>
#include <QLineEdit>

class QRadioButton;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
}

namespace purchapp {

// "采购—供应商资料": the supplier master, one supplier at a time. The tree on the left lists
// the suppliers the user may see by kind (purchase suppliers, outsourcing processors); the
// fields stand in a top area and on four pages. A save checks the required fields and the
// zip code, stores the supplier and shows the first supplier of the rebuilt tree; a supplier
// that an order names is not deleted.
class frmCProvider : public frame::FormWindow {
    Q_OBJECT
public:
    explicit frmCProvider(QWidget *parent = nullptr);

    qe::widgets::NodeTree &tvwCProvider() const { return *m_tree; }
    QRadioButton &optStatus(int status) const { return *m_status[status - 1]; }
    QLabel &dtpCreateDate() const { return *m_createDate; }
    QLabel &dtpEditDate() const { return *m_editDate; }
    QLabel &dtpEndDate() const { return *m_endDate; }
    QComboBox &combo(const QString &name) const { return field<QComboBox>(name); }
    QLineEdit &box(const QString &name) const { return field<QLineEdit>(name); }
    const QString &editMode() const { return m_editMode; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void QureyClick();
    void PrintClick();

    // Shows the supplier of the selected node, as a click on it does.
    void TreeviewClick();

protected:
    void Form_Load() override;
    void rightsStep() override;
    bool showsRecord() const override;

private:
    // What a click on a node shows; TreeviewClick runs it for other windows.
    void nodeChosen();
    void buildPages();
    void fillLists();
    void LoadProviderTree();
    void ShowProvider();
    // The fields into the supplier record; throws when a number does not fit its property.
    core::clsCProvider ReadProviderFields() const;
    bool CheckInput();
    bool CheckProviderUsed();
    void returnToFirstSupplier();
    void clearSupplier();
    void backToViewing();

    void countryChosen();
    void provinceChosen();
    void payModeChosen();
    void payDayChanged();
    void zipChanged();
    void statusChosen();
    void newActivity();

    qe::widgets::NodeTree *m_tree;
    QList<QRadioButton *> m_status;
    QLabel *m_createDate;
    QLabel *m_editDate;
    QLabel *m_endDate;
    qe::OleDate m_stopDate; // the date the stop-date label shows
    QPushButton *m_action;
    QPushButton *m_actions;
    QPushButton *m_callServer;
    QString m_editMode;
    QString m_selectedNodeText;
    core::clsSRight m_rights; // the user's rights, read at loading and by Save and Cancel
};

} // namespace purchapp
