#pragma once

#include "app/frame/PickerWindow.h"

#include <QPushButton>

namespace ledgerapp {

// Where a ledger picker writes its choice: the active row of a caller's line grid whose code,
// name and account columns follow each other from codeColumn. With the caller's cursor in the
// code column the pick fills all three (code and name where the grid ends after the name);
// elsewhere (the account column) only the account.
struct LedgerLineTarget {
    QPointer<qe::widgets::Grid> grid;
    int row = 0;
    int activeColumn = 0;
    int codeColumn = 2;
    // The formula editor's lines: several accounts may be selected, and 确定 appends one line
    // for each at the grid's end.
    bool appendsSelected = false;
    // A partner picked opens the line's account cell for typing (the journal entry's lines);
    // elsewhere the cell keeps its kind.
    bool partnerOpensAccount = false;
};

// The account picker "科目代码" (FrmAGetAcct: the postable accounts with their balances) and
// the business-partner picker "业务伙伴" (FrmAGetGrp: customers and suppliers with their
// receivable or payable account), each narrowed by the code's beginning as it is typed. A
// double-click on a row writes it into the caller's line and closes the picker; for the
// formula editor 确定 appends the selected accounts instead.
class LedgerPicker : public frame::PickerWindow {
    Q_OBJECT
public:
    enum class Kind { Accounts, Partners };
    explicit LedgerPicker(Kind kind, QWidget *parent = nullptr);

    void pickInto(const LedgerLineTarget &target);
    QLineEdit &txtFind() const { return *m_find; }
    // The list for the filter as it stands.
    void refresh();
    // Each activation (the first showing, and the return from a window it opened, such as the
    // header editor) puts the focus in the filter; the partner picker also lists afresh.
    void Form_Activate() override;

    // Opens the picker of that kind over a caller's line, modal to the caller.
    static void open(Kind kind, QWidget &caller, const LedgerLineTarget &target,
                     std::function<void()> closed = {});

private:
    void Form_Load() override;
    frame::Pick chosenRow() const override { return {}; }
    void pickActiveRow() override;
    void appendSelected();

    Kind m_kind;
    QLineEdit *m_find;
    QPushButton *m_ok;
    LedgerLineTarget m_line;
};

} // namespace ledgerapp
