#pragma once

#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/EngRecords.h"
#include "records/core/PurchRecords.h"

#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace purchapp {

// "采购-采购单": a supplier's purchase order. The orders of the last twelve months in a tree,
// one order at a time: the supplier fills the header's defaults (currency, terms, delivery,
// buyer, tax group, price list), lines come from MRP needs, manufacturing notices,
// requisitions or are typed by hand, each priced by the default-price rule and totalled after
// every change. A save writes header and lines whole, tabulates a new order and books the
// ordered quantities against the MRP rows and requisition lines it covers, all in one
// transaction; check and approval follow, and an approved order no longer changes.
//
// The pickers that add lines and the windows that show an order stand on the public part:
// the grid, the tax group new lines take, and the steps a picked line goes through.
class frmCPur : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    // The line grid's columns.
    enum Col {
        Source = 1,
        ReqNo,
        ProdNo,
        Item,
        ItemButton,
        Name,
        Desc,
        Unit,
        NeedQty,
        Qty,
        Currency,
        Rate,
        Price,
        PriceButton,
        FcTotal,
        TaxSort,
        Tax,
        Deliver,
        TestMode,
        Remark,
        SendQty,
        Status,
        BkQty,
        SItemNo,
        Discount,
        LcTotal
    };
    // The texts of column 1 for the four sources (F_PurType 1 to 4).
    static QString sourceText(int purType);

    explicit frmCPur(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;

    // The supplier's tax group and its rate, which new lines take.
    QString Vats() const { return m_vats; }
    double Vatl() const { return m_vatl; }
    QString providerNo() const;
    QString dueDate() const;
    // The day the delivery date box names, typed as the workstation writes dates or yyyy-MM-dd.
    std::optional<QDate> dueDay() const;
    // A finder chose an order (its node is selected): it is shown now, or, while an order is
    // being entered, at the first activation after the entry ended.
    void orderChosen();
    // The buyer picked for the order's header.
    void setBuyer(const QString &buyerId, const QString &name);
    // An item chosen in the item query for a line: its number, name, specification and unit,
    // quantity 1 and the supplier's own number for it (else the item's customer number).
    void takeItem(int row, const core::clsEItem &item);
    // The filter of the last confirmed item query, which its next opening repeats.
    QString strQItemNo;
    QString strQItemName;
    QString strQItemDesc;

    // What a typed or picked line goes through: a cell's change, the line's currency list,
    // the tax lists and the default price.
    void vasCPur_Change(int col, int row);
    void fillCboCurrencyID(int row);
    void fillTaxSort(int row);
    void GetPrice(int row);
    // The line amounts and the order's totals from the grid.
    void CalcTotals();

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;

    // The sign-off buttons under the lines.
    void TablerClick();
    void CheckerClick();
    void ApproveClick();

protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *event) override;
    void Form_Activate() override;
    void treeClick() override;
    void showAsStored() override;
    void addLine() override;

private:
    // Rewrites the delivery date box with that day in the workstation's short date form.
    void showDueDay(const QDate &day);
    // Why a check or approval found the header changed meanwhile: the box it shows.
    struct SignOffRefusal {
        QString text;
        QString title;
    };
    qint16 stampUnderLock(double number,
                          const std::function<bool(core::clsCPurh &, SignOffRefusal &)> &stamp);
    std::optional<core::clsCPurh> changeableOrder(const QString &change);
    void buildOwnControls();
    void FillPurTree();
    void ShowPurHeader(const core::clsCPurh &header);
    void ShowPurLines(const QList<core::clsCPuri> &lines);
    void LockPurEntry();
    void UnlockPurEntry(bool editing);
    bool ReadPurHeader(core::clsCPurh &header);
    bool ReadPurLines(QList<core::clsCPuri> &lines);
    void providerChanged();
    void providerLeft();
    void fillFromProvider(bool emptyGrid);
    void currencyChosen();
    bool currencyTableEmpty() const;
    void payModeChosen();
    void recalcTotal();
    void pickProvider();
    void copyItemNo();
    // The three line sources: MRP needs, a production order's needs, requisitions.
    void queryRequirements();
    void queryProductionOrder();
    void queryRequisitions();
    void say(const QString &text) const;
    void sayAsWindow(const QString &text) const;
    // The header's and the lines' lists, each filled on its own: an unforeseen error shows in
    // the program's information box, and the next list is filled all the same.
    void fillLists();

    QString m_vats;
    double m_vatl = 0;
    double m_currencyRate = 0;
    QString m_priceList;
    bool m_blnQuery = false;
    bool m_refilling = false;
    // The order's lines as they were read for the order shown.
    QList<core::clsCPuri> m_shownLines;
    QList<QRadioButton *> m_verModes;
    QAbstractButton *m_tabler = nullptr;
    QAbstractButton *m_checker = nullptr;
    QAbstractButton *m_approve = nullptr;
    QLineEdit *m_tablerName = nullptr;
    QLineEdit *m_checkerName = nullptr;
    QLineEdit *m_approveName = nullptr;
    QLabel *m_status = nullptr;
    QList<QAbstractButton *> m_sourceButtons;
    QAbstractButton *m_copy = nullptr;
    QAbstractButton *m_buyerFinder = nullptr;
    QAction *m_calendar = nullptr;
    // The delivery date box's text as the window last wrote it, and the day it stands for: a
    // short form with a two-digit year reads back as that day, not as one of another century.
    std::pair<QString, QDate> m_shownDue;
    QAction *m_providerFinder = nullptr; // the supplier finder, only while adding
};

} // namespace purchapp
