#pragma once

#include "ItemQueryForm.h"

namespace engapp {

class frmEBOM;

// The two finders of the bill-of-materials window, on the item search: they take their
// search texts from that window and keep them there at "确定".
class BomFinder : public ItemQueryForm {
    Q_OBJECT
protected:
    BomFinder(const QString &formName, ItemSearch search, QWidget *parent);
    frmEBOM *billWindow() const;
    // The search texts kept in the bill-of-materials window.
    void keepTexts() const;
    void pickActiveRow() override { cmdok_Click(); }

private:
    void Form_Load() override;
};

// "工程-物料-查询" of the bill grid: the components chosen (one, or several in multiple mode)
// written into the bill-of-materials window's lines.
class frmQueryBOM : public BomFinder {
    Q_OBJECT
public:
    explicit frmQueryBOM(QWidget *parent = nullptr);
    // Multiple mode: the chosen rows fill the bill's last line and lines after it.
    void setMul(bool blnset);

protected:
    void cmdok_Click() override;

private:
    bool m_multiple = false;
};

// "工程-物料-查询" of the products: the chosen product's node selected in the
// bill-of-materials window, which shows it when it is next activated.
class frmEBomQuery : public BomFinder {
    Q_OBJECT
public:
    explicit frmEBomQuery(QWidget *parent = nullptr);

protected:
    void cmdok_Click() override;
};

} // namespace engapp
