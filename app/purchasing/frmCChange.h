#pragma once

#include "ChangeNoticeRows.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/PrintParameterWindow.h"
#include "records/core/PurchRecords.h"

class QAbstractButton;
class QPushButton;
class QTabWidget;

namespace purchapp {

// "采购—采购变更通知单": a buyer's changes to the approved purchase orders of one supplier.
// The terms rows change a whole order (delivery and payment terms, or close or cancel it), the
// change lines one order line each (quantity, date, price, currency, tax), or close, cancel or
// add a line. A notice is numbered by the day, saved with all its rows in one transaction and
// later put into effect ("生效变更"), which writes its changes into the orders, their totals
// and the MRP rows of their batches, and marks the notice as in effect; such a notice no
// longer changes.
class frmCChange : public frame::DocumentWindow, public frame::ShownDocument {
    Q_OBJECT
public:
    // The grids' columns, by the names the change notice's rows give them.
    using enum changenotice::LineCol;
    using enum changenotice::TermsCol;

    explicit frmCChange(QWidget *parent = nullptr);

    QString shownDocumentNumber() const override;
    qe::widgets::Grid &terms() const { return *gridCChanges; }

    void AddClick() override;
    void UpdateClick() override;
    void SaveClick() override;
    void NullClick() override;
    void DeleteClick() override;
    // "生效变更（&O）": puts the shown notice into effect.
    void cmdFlags_Click();

protected:
    void Form_Load() override;
    void treeClick() override;
    void showAsStored() override;
    // "增加明细（&I）": a new change line.
    void addLine() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the toolbar's Delete removes: the notice chosen in the tree or a row chosen in a
    // grid while browsing.
    enum class DeleteTarget { None, Notice, Row };

    void buildOwnControls();
    void LoadMonthTree();
    // Shows the chosen notice as stored; false when it is no longer stored.
    bool LoadChangeNotice();
    void showFirstNotice();
    void setNoticeMode(frame::WindowMode mode);
    void ApplyRights();
    void FillTaxCodeList();
    void FillCurrencyList(int row);
    void providerChanged();
    void pickProvider();
    void pickItem(int row);

    // What a typed cell goes through.
    void lineChanged(int row, int col);
    void termsChanged(int row, int col);
    bool CheckLineInput();
    bool CheckLineOrder(int row);
    bool CheckOrderNotEnded(int lineRow);
    void FillBatchList(int row);
    void FillItemList(int row);
    bool CheckDuplicateLine(int row);
    void ShowLineItem(int row);
    void ShowLineOldValues(int row);
    void lockNewValues(int row);
    bool CheckTermsOrder(int row);
    bool CheckDuplicateTermsOrder(int row);
    void RemoveOrderLines(double purNo);
    void ShowTermsOldValues(int row);
    void addTermsRow();
    void deleteTermsRow();

    // The save and the delete of rows.
    bool refusesPendingCancel();
    bool CheckChangeRows();
    bool storeNotice(double &number);
    // What a save or delete answers for a notice put into effect since it was shown.
    static constexpr qint16 InEffectMeanwhile = 2;
    bool inEffectMeanwhile(double number);
    void refuseDeleteInEffect();
    void deleteNotice();
    void showNewestAfresh();
    void deleteLineRow();
    void deleteTermsRowStored();
    bool heldForRowDelete(double number, bool &inEffect);
    static QList<core::clsCChangei> storedLines(double number);

    qe::widgets::Grid *gridCChanges;
    frame::GridBinding *m_terms;
    QTabWidget *SSTab1 = nullptr;
    QAbstractButton *cmdFlags = nullptr;
    QAbstractButton *cmdAdd2 = nullptr;
    QAbstractButton *cmdDelete2 = nullptr;
    QPushButton *cmdCProviderNo = nullptr;
    DeleteTarget m_deleteTarget = DeleteTarget::None;
    QString m_selectedNoticeNo;
    core::clsCChangeh m_notice;
    // The change lines as the notice was last shown, in row order.
    QList<core::clsCChangei> m_shownLines;
    bool m_approveRight = false;
};

} // namespace purchapp
