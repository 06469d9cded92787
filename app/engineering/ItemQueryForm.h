#pragma once

#include "app/frame/PickerWindow.h"

class QComboBox;
class QPushButton;

namespace engapp {

// What one item search offers: its type list (the first entry "全部", no condition), the
// items it never lists, and how it names the number.
struct ItemSearch {
    QStringList types = {QStringLiteral("全部"), QStringLiteral("材料"), QStringLiteral("成品"),
                         QStringLiteral("半成品")};
    QString leftOutType;        // items of this type are left out of the list
    bool noFixedAssets = false; // fixed assets are never queried
    QString numberCaption = QStringLiteral("物料编号");
    QStringList closesWith = {}; // shared windows that close with the search window
    bool wheelSteps = false; // the wheel steps through the list
    QString gridName = QStringLiteral("vasEItemQuery"); // the result grid, its layout file's too
};

// The item searches of the item master: three filter boxes (number, name, specification, each
// found anywhere in its column), the type list and the eighteen columns of the item. The item
// finder and the item master's own query window stand on it; each says what "确定" does and
// what its third button is.
class ItemQueryForm : public frame::PickerWindow {
    Q_OBJECT
public:
    // Lists the items the filters select; 1 rows, 0 none (the number box then has the focus
    // with its text selected), 2 error.
    qint16 QueryItems();

    QLineEdit &itemNoBox() const { return *txtItemNo; }
    QLineEdit &nameBox() const { return *txtItemName; }
    QLineEdit &descBox() const { return *txtItemdesc; }
    QComboBox &typeList() const { return *cboType; }
    // The answer of the last search (0 before the first).
    qint16 lastFound() const { return m_found; }

protected:
    ItemQueryForm(const QString &formName, const QString &caption, QPushButton *thirdButton,
                  QWidget *parent, ItemSearch search = {});

    // The filter boxes' texts and the type list as the window opens.
    void showFilters(const QString &itemNo, const QString &name, const QString &desc, int type);
    // Whether a filter box holds text, so the window searches as it opens.
    bool anyFilterText() const;
    // The item number of the list's active row; empty without rows.
    QString activeItemNo() const;

    frame::Pick chosenRow() const override;
    virtual void cmdok_Click() = 0;

    QLineEdit *txtItemNo;
    QLineEdit *txtItemName;
    QLineEdit *txtItemdesc;
    QComboBox *cboType;
    QPushButton *cmdquery;
    QPushButton *cmdok;
    QPushButton *cmdCancel;
    QPushButton *thirdButton; // a window's own ("新增", "打开内容提示窗口"); none for some

private:
    ItemSearch m_search;
    qint16 m_found = 0;
};

} // namespace engapp
