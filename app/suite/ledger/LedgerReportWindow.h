#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

#include <QMap>
#include <QRect>

class QLineEdit;

namespace frame {
class StatementGrid;
}
namespace qe::widgets {
class DateEdit;
}

namespace ledgerapp {

// The period and account filter a ledger runs with.
struct LedgerPeriod {
    QDate start;
    QDate end;
    QString account;
    QString partner; // the partner ledgers' partner filter
};

// How a ledger completes the rows its statement gave.
enum class LedgerFill {
    Totals,        // a totals row under the accounts (the balance list)
    BlockBalances, // each account's period and year rows add its opening balance
    RunningBalance // each line shows the balance after it; the totals add the opening
};

struct LedgerDeclaration {
    QString formName;
    QString caption;
    QList<std::pair<QString, double>> columns;
    std::function<qe::db::Statement(const LedgerPeriod &)> statement;
    LedgerFill fill = LedgerFill::Totals;
    // The column of the row kinds ("期初余额" ...) and the columns that tell one account's (or
    // partner's and account's) block from the next.
    int labelColumn = 0;
    QList<int> blockColumns;
    // The window a double-click on a row opens for its account (and partner), with the columns
    // they stand in; none: the journal entry of the row's entry number in column 2.
    QString drillDown;
    int accountColumn = 1;
    int partnerColumn = 0;
    // The panel takes a partner code ("伙伴代码") before the dates.
    bool partnerBox = false;
    // A fill widens the columns to what they hold; otherwise they keep their design widths
    // (or a layout file's).
    bool fitsColumnsToContent = false;
    // Where the panel's inputs and buttons stand, in twips inside the panel, by name; each
    // input's label stands at left 360 level with it. None: the panel lays its rows out itself.
    QMap<QString, QRect> placements;
    // Where "查询" stands, in twips of the window: its left, width and height, its top right
    // under the grid. None: its own size at the window's left.
    QRect queryButton;
};

// A ledger of the posted journal lines: the period and account panel ("执行" runs it and
// hides the panel, "查询" shows it again, "取消" closes the window) over the result grid,
// filled as the server sends the rows, then completed with its balances and block marks. A
// double-click on a row opens the next ledger for its account with the same dates, or the
// journal entry of a line.
class LedgerReportWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit LedgerReportWindow(LedgerDeclaration declaration, QWidget *parent = nullptr);

    qe::widgets::Grid &spdsql() const { return *m_grid; }
    frame::StatementGrid &results() const { return *m_results; }
    // Runs the ledger for the panel's period and account.
    void cmdOk_Click();
    // Sets the panel and runs, as a ledger drilling down into this one does.
    void runFor(const LedgerPeriod &period);
    LedgerPeriod period() const;

Q_SIGNALS:
    void filled();

private:
    void Form_Load() override;
    void complete();
    void totals();
    void balances(bool running);
    void drillDown(int row);

    LedgerDeclaration m_ledger;
    qe::widgets::Grid *m_grid;
    frame::StatementGrid *m_results;
    QWidget *m_panel;
    qe::widgets::DateEdit *m_start;
    qe::widgets::DateEdit *m_end;
    QLineEdit *m_account;
    QLineEdit *m_partner;
};

// The balance list (FrmActYE), the general ledger (FrmActZFLZ), the detail ledger
// (FrmActMxFLZ) and the partner general and detail ledgers (FrmActHBZFLZ, FrmActHBMXFLZ).
QWidget *makeBalanceList();
QWidget *makeGeneralLedger();
QWidget *makeDetailLedger();
QWidget *makePartnerLedger();
QWidget *makePartnerDetailLedger();

} // namespace ledgerapp
