#pragma once

#include "app/frame/FunctionWindow.h"
#include "stores/warehouse/StockInPosting.h"

#include <QPointer>

class QLabel;
class QLineEdit;

namespace qe::widgets {
class DateEdit;
class Grid;
}

namespace stockapp {

class frmWInStock;

// An inspected line as the stock-in note takes it over: its source order, batch, item and
// type, the good quantity and the inspection number.
struct InspectedLine {
    double source = 0;
    double batch = 0;
    QString itemNo;
    QString itemType;
    double goodQty = 0;
    double inspection = 0;
};

// "仓库-入库单-验收转入库": the judged inspection lines of the stock-in note's kind (and, for
// bought or outsourced goods, of its supplier) with good quantity and whose inspection note is
// not yet in stock; the ticked ones replace the stock-in note's lines.
class frmFromQItem : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmFromQItem(QWidget *parent = nullptr);

    // The stock-in note the lines go to, its kind and its supplier or department.
    void forNote(frmWInStock &note, stockstore::StockInKind kind, const QString &deliverer);
    void cmdquery_Click();
    void cmdok_Click();
    qe::widgets::Grid &vasFromQItem() const { return *m_list; }

private:
    void Form_Load() override;

    QPointer<frmWInStock> m_note;
    stockstore::StockInKind m_kind = stockstore::StockInKind::Purchased;
    QString m_deliverer;
    qe::widgets::DateEdit *m_from;
    qe::widgets::DateEdit *m_to;
    QLineEdit *m_batchFrom;
    QLineEdit *m_batchTo;
    QLineEdit *m_itemFrom;
    QLineEdit *m_itemTo;
    QLabel *m_batchLabel;
    qe::widgets::Grid *m_list;
};

} // namespace stockapp
