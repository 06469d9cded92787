#pragma once

#include "app/frame/FormWindow.h"
#include "records/core/EngRecords.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace qe::widgets {
class NodeTree;
class PictureBox;
} // namespace qe::widgets

namespace frame {
class AttachmentList;
}

namespace engapp {

class StoredPicture;

// "工程-物料": the item master. The tree of every item number under its type on the left; one
// item at a time in the header and the nine tabs on the right. Add, Modify, Save and Cancel
// run on the window's own steps, because a save writes the item, its attachment lines, its
// engineering picture in the picture database and its photo in the shared photo folder.
class frmEItem : public frame::FormWindow {
    Q_OBJECT
public:
    explicit frmEItem(QWidget *parent = nullptr);
    ~frmEItem() override;

    // The item query window's hand-back: it shows an item, selects its node and keeps its
    // search texts here; blnRet set, the next activation selects the node again.
    bool blnRet = false;
    QString strQItemNo;
    QString strQItemName;
    QString strQItemDesc;

    // Shows one item record in every field.
    // A failure reading the attachment lines is shown in the box given (the display goes on).
    void objToForm(const core::clsEItem &item, const ErrorBox &attachmentErrors = {});
    // Runs the node selection again for the selected node.
    void TreeviewClick();
    // The largest number in the column of the table (compared as numbers); 0 when none or on
    // any error.
    static double GetAttachNo(const QString &table, const QString &column);
    // 1 when the item has a bill of materials of its own or is a part of one, else 0.
    static int checkUseItemNo(const QString &itemNo);

    qe::widgets::NodeTree &tree() const { return *treEItem; }
    // Selects the tree's node of an item number (the item query's hand-back); false when the
    // tree has none.
    bool selectItemNode(const QString &itemNo);

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    void QureyClick();

    // The picture and photo buttons.
    void cmdAdd1_Click();
    void cmdDel1_Click();
    void cmdAdd2_Click();
    void cmdDel2_Click();
    void cmdTemstrPic_Click();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool showsRecord() const override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    QPushButton *addPicker(const QString &fieldName, const QString &buttonName);
    void connectHandlers();

    // The lists the window fills once at load.
    void InitLists();
    void LoadTaxCodes();
    void LoadDepartments();
    void LoadUnits();
    void LoadCountCycles();
    void LoadPhotoFolder();
    void LoadChildTypes();
    void LoadItemTree();

    // Shows the selected node; a display that fails part-way says so unless told to keep quiet.
    void nodeSelected(bool quiet = false);
    bool isItemNode(const QTreeWidgetItem *node) const;
    void setTypeFromText(const QString &type);
    // The picture, photo and attachment buttons, and the pickers with the tick boxes.
    void setMediaButtons(bool enabled);
    void setPickers(bool enabled, bool withIdButton);

    int CheckInput();
    bool CheckStockUse();
    void formToObj(core::clsEItem &item);
    bool writeItem(core::clsEItem &item);
    void UploadPhoto();
    QString photoTarget() const;

    void itemNoChanged();
    void itemNameChanged();
    void custNoChanged();
    // Takes a quote or backslash from the ends and line breaks out of a typed key; true when
    // the box's text was changed (its handler then runs again on the corrected text).
    static bool correctTypedKey(QLineEdit &box);
    void tickClicked(QCheckBox *clicked);
    void openIdFinder(QLineEdit *target, int kind);
    void openSupplierFinder();
    void showPicture(qe::widgets::PictureBox &box, const QByteArray &bytes);
    // What the window's file dialog asks: a picture to open or a name to save under, starting
    // in a folder with a name preset; empty when cancelled. It is one dialog: a save keeps the
    // picture filter once a picture was asked for.
    enum class Asked { Picture, SaveAs };
    QString chooseFile(Asked asked, const QString &folder, const QString &name);
    QLineEdit &box(const char *name) const;
    QComboBox &list(const char *name) const;

    qe::widgets::NodeTree *treEItem;
    QTreeWidgetItem *nodMaterial = nullptr;
    QTreeWidgetItem *nodProduct = nullptr;
    QTreeWidgetItem *nodHalfProduct = nullptr;
    QLabel *lblItemNo;
    QLabel *lblItemNameTip;
    QLabel *lblCustName;
    QLineEdit *txtTip;
    QLabel *TemstrPic;
    qe::widgets::PictureBox *pic3;
    qe::widgets::PictureBox *pic4;
    QPushButton *cmdAdd1;
    QPushButton *cmdDel1;
    QPushButton *cmdAdd2;
    QPushButton *cmdDel2;
    QPushButton *cmdTemstrPic;
    QPushButton *cmdID;
    QList<QPushButton *> m_pickers;
    QList<QCheckBox *> m_ticks;
    frame::AttachmentList *m_attachments = nullptr;
    std::unique_ptr<StoredPicture> m_picture; // the engineering picture, number 3

    bool blnAdd = false;
    QString strOldItemNo;
    QString strOldType;
    QString strModItemNo;
    QString strPhotoPath;
    bool m_dialogFiltered = false;
};

} // namespace engapp
