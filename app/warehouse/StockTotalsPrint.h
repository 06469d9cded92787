#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QComboBox;
class QLineEdit;

namespace stockapp {

// What a print of the items' stock totals declares: its window, the note shown under its
// fields, the statement up to its conditions and the template below the reports folder.
struct StockTotalsPrintDeclaration {
    QString formName;
    QString caption;
    QString typeListName;
    QString note;
    QString query; // ends in its own conditions, so the window's follow with " and "
    QString templatePath;
};

// A print of the items' stock totals by item type and a range of item numbers; the stock
// table ("仓库库存表") and the items below safety stock ("物料低于安全库存表") are its two.
class StockTotalsPrint : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit StockTotalsPrint(StockTotalsPrintDeclaration declaration, QWidget *parent = nullptr);

    qe::db::Statement reportStatement() const;
    void cmdPrint_Click();

protected:
    void Form_Load() override;

private:
    StockTotalsPrintDeclaration m_print;
    QComboBox *m_types;
    QLineEdit *m_first;
    QLineEdit *m_last;
};

StockTotalsPrint *newFrmQueryWStockQty();
StockTotalsPrint *newFrmQueryWItemLowWarn();

} // namespace stockapp
