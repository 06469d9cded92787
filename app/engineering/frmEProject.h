#pragma once

#include "app/frame/FunctionWindow.h"
#include "records/core/EngRecords.h"

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace toolbar {
class BandBar3;
}
namespace frame {
class CommandTable;
}
namespace qe::widgets {
class NodeTree;
class PictureBox;
} // namespace qe::widgets

namespace engapp {

class StoredPicture;

// "工程-BOM工单": one engineering sheet per product whose bill of materials is approved: a
// remark, the material lines copied from the bill, the specification items of the product
// type's template, revision lines and two pictures. A sheet is saved and deleted whole.
class frmEProject : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmEProject(QWidget *parent = nullptr);
    ~frmEProject() override;

    toolbar::BandBar3 &bar() const { return *tlbEProject; }
    qe::widgets::NodeTree &tree() const { return *treEProject; }
    qe::widgets::Grid &materials() const { return *vasEProjecti; }
    qe::widgets::Grid &specItems() const { return *vasEProjects; }
    qe::widgets::Grid &revisions() const { return *vasEProjectv; }
    QLineEdit &itemNoBox() const { return *txtItemNo; }
    frame::WindowMode windowMode() const { return m_mode; }

    // Set by the finder once it has selected the chosen product's node.
    bool blnRet = false;
    void TreeviewClick();
    bool selectProductNode(const QString &itemNo);
    // The revision rows, checked in order, appended to lines; result 1 when a row was refused.
    void getVasEProjectv(QList<core::clsEProjectv> &lines, qint16 &result);

    void AddClick();
    void UpdateClick();
    void SaveClick();
    void NullClick();
    void DeleteClick();
    void QureyClick();
    void PrintClick();
    // The typed product number checked as the box is left: no sheet yet, an item, approved.
    void txtItemNo_LostFocus();
    void cmdAdd_Click();
    void cmdDel_Click();
    void cmdadditem_Click();
    void cmdDelItem_Click();
    void cmdRefreshVasi_Click();
    void cmdRefreshVass_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void buildLayout();
    void FillTree();
    void nodeSelected();
    void ShowProduct(const core::clsEItem &item);
    void FillMaterials(const core::clsEItem &item);
    void FillSpecItems(const core::clsEItem &item);
    void FillRevisions(const core::clsEItem &item);
    void materialChanged(int col, int row);
    void setEditing(bool editing);
    void rightsStep();
    bool approved(const QString &itemNo) const;
    QString productNo() const;
    // The header boxes, the tip, the customer's name and the three grids emptied.
    void clearSheet();

    toolbar::BandBar3 *tlbEProject;
    qe::widgets::NodeTree *treEProject;
    QLineEdit *txtItemNo;
    QLineEdit *txtItemName;
    QLineEdit *txtItemDesc;
    QLineEdit *txtType;
    QLineEdit *txtVerNo;
    QLineEdit *txtCustNo;
    QLineEdit *txtCItemNo;
    QLineEdit *txtCItemDesc;
    QLineEdit *txtRemark;
    QLabel *lblCustName;
    QLabel *lblItemNoTip;
    QTabWidget *sstEProject;
    qe::widgets::Grid *vasEProjecti;
    qe::widgets::Grid *vasEProjects;
    qe::widgets::Grid *vasEProjectv;
    qe::widgets::PictureBox *pic1;
    qe::widgets::PictureBox *pic2;
    QList<QPushButton *> m_lineButtons;
    QPushButton *cmdDelItem;
    QPushButton *cmdEProSort;
    frame::CommandTable *m_commands;
    std::unique_ptr<StoredPicture> m_picture1;
    std::unique_ptr<StoredPicture> m_picture2;

    frame::WindowMode m_mode;
    bool m_adding = false;
    bool m_materialsChanged = false;
    bool m_specRefresh = false;
};

} // namespace engapp
