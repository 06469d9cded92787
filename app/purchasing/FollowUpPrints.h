#pragma once

#include "app/frame/FunctionWindow.h"

class QLineEdit;
class QRadioButton;

namespace qe::db {
struct Statement;
}

namespace qe::widgets {
class DateEdit;
}

namespace purchapp {

// Adds a from/to box pair's condition on the column, its values bound: both filled, between
// them; one, that value; none, nothing (a box of blanks counts as empty). The values are the
// boxes' texts as typed.
void appendRange(qe::db::Statement &statement, const QString &column, const QLineEdit &from,
                 const QLineEdit &to);

// What one follow-up list of open purchase-order lines declares: its names, the batch boxes,
// the template, the columns that differ, and whether the buyer chooses the order.
struct FollowUpDeclaration {
    QString formName;
    QString caption;
    QString batchFrom; // the batch boxes' names
    QString batchTo;
    QString templatePath; // below the reports folder
    // The columns after the quantity still owed, up to the company's names.
    QString ownColumns;
    bool sortChoice = false;              // the two order options (delivery date or item first)
    bool supplierFromOrderWindow = false; // both supplier boxes start at the shown order's
};

// A print window of the purchase-order lines still open and not fully received, delivered in
// a period: from/to boxes for supplier, item and batch (both: between them; one: that value;
// none: every one), each value bound; "预览报表" previews the list in a new preview window.
// The expediting list and the incoming-goods follow-up are two declarations of it.
class FollowUpPrintWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FollowUpPrintWindow(FollowUpDeclaration declaration, QWidget *parent = nullptr);

    void cmdprint_Click();

protected:
    void Form_Load() override;

private:
    QLineEdit *box(const QString &name) const;

    FollowUpDeclaration m_followUp;
    qe::widgets::DateEdit *m_from;
    qe::widgets::DateEdit *m_to;
    QRadioButton *m_byDate = nullptr;
};

// "催料单": the expediting list, by delivery date and item or the reverse.
class FrmQueryCPurFollow : public FollowUpPrintWindow {
    Q_OBJECT
public:
    explicit FrmQueryCPurFollow(QWidget *parent = nullptr);
};

// "采购来料跟进": the incoming-goods follow-up with each line's batch, for the supplier of the
// order the purchase-order window shows.
class FrmQueryCPur2 : public FollowUpPrintWindow {
    Q_OBJECT
public:
    explicit FrmQueryCPur2(QWidget *parent = nullptr);
};

// "物料应采购未采购": what the MRP still asks to buy for open order batches, grouped by batch or
// by item (with the item's total).
class FrmQueryCShouldBuy : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryCShouldBuy(QWidget *parent = nullptr);

    void cmdprint_Click();

private:
    QLineEdit *box(const QString &name) const;

    QRadioButton *m_byBatch;
};

} // namespace purchapp
