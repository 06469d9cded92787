#pragma once

#include "app/warehouse/TickedLinePicker.h"
#include "platform/runtime/Record.h"

namespace suiteinvoice {

// What one of the two pickers is: its names, its texts and the properties its lines give
// what both sides hold under their own names.
struct InvoicePickerDeclaration {
    QString formName;      // FrmOinvByDN
    QString caption;       // 依销售出货开发票
    QString filterLabel;   // 销售出货: a delivery number, or a purchase or outsourcing order
    QString sourceHeading; // 出货单号 or 入库单号
    QString qtyHeading;    // 出货数量 or 入库数量
    QString orderHeading;  // 客户单号 or 采购单号
    QString noPartner;     // the search without a partner
    QString qtyProperty;   // OutQty or Qty
    QString orderProperty;
    QString partnerItemProperty;
    QString currencyProperty;
};

// The modal list of a partner's delivered or received lines not yet invoiced or returned in
// full: the ticked lines replace the lines of the invoice being added, each with what is left
// to invoice, the source document and line, and the price terms of its order line.
class InvoiceLinePicker : public stockapp::TickedLinePicker {
    Q_OBJECT
protected:
    InvoiceLinePicker(const InvoicePickerDeclaration &declaration, QWidget *parent);

    // The partner's open lines (of one document or order when filter is not 0) into the
    // picker's own list; their count.
    virtual int queryOpenLines(const QString &partnerNo, double filter) = 0;
    virtual const qe::Record &openLine(int index) const = 0;

    void find(const QString &partnerNo, double filter) override;
    QString noPartner() const override { return m_picker.noPartner; }
    void take(int row) override;

private:
    InvoicePickerDeclaration m_picker;
};

// The picker on its line rules' query of open lines.
template <class LineRules, class Line> class InvoiceLinePickerOf : public InvoiceLinePicker {
public:
    explicit InvoiceLinePickerOf(const InvoicePickerDeclaration &declaration,
                                 QWidget *parent = nullptr)
        : InvoiceLinePicker(declaration, parent)
    {
    }

protected:
    int queryOpenLines(const QString &partnerNo, double filter) override
    {
        m_found.clear();
        QString card = partnerNo;
        if (LineRules().QueryOinvForOut(m_found, card, filter) != 1)
            m_found.clear();
        return int(m_found.size());
    }
    const qe::Record &openLine(int index) const override { return m_found[index]; }

private:
    QList<Line> m_found;
};

} // namespace suiteinvoice
