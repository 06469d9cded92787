#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Cursor.h"
#include "platform/db/Statement.h"

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace ledgerapp {

// The balances a ledger closing lists: a parameter panel ("执行" lists and hides it, "取消"
// closes the window) over a grid whose first column marks rows ("√", "全选"), an account the
// postings go to (looked up among the postable accounts as it is typed) and "开始过帐", which
// posts the marked rows and lists again. The period-end closing and the revaluation stand on it.
class MarkedPostingWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    qe::widgets::Grid &spdsql() const { return *m_grid; }
    QLineEdit &TxtAcct() const { return *m_account; }
    QLabel &AcctName() const { return *m_accountName; }
    // Lists the rows; the panel goes once the list ran.
    void cmdok_Click();
    // Posts the marked rows onto the account, then lists again.
    void cmdGz_Click();

protected:
    MarkedPostingWindow(frame::WindowDeclaration declaration,
                        const QList<std::pair<QString, QWidget *>> &panelFields,
                        const QList<std::pair<const char *, double>> &columns,
                        const QString &accountLabel, QWidget *parent = nullptr);

    // The window's list; false when a check stopped it (said).
    virtual bool listRows() = 0;
    // Posts the marked rows (those in markedRows()).
    virtual void postMarked() = 0;
    QList<int> markedRows() const;
    // Runs the list's query, kept in the hidden box txtSql as the query of the last run.
    qe::db::Cursor runList(const qe::db::Statement &query);
    // Reads the list into the grid; a list that cannot be read says nothing: the rows shown
    // before, or those read so far, stay, and the run ends as one that was read.
    void readQuietly(const std::function<void()> &read);
    // Appends a row of the texts from column 2 on.
    void appendRow(const QStringList &texts);
    // Reads the national currency into nationalCurrencyId(); none says "你没有设置本位币，请设置"
    // and gives false, keeping the identifier of the last run that found one, so a posting
    // from the list that run left still names it.
    bool readNationalCurrency();
    const QString &nationalCurrencyId() const { return m_nationalCurrency; }

private:
    QWidget *m_panel;
    qe::widgets::Grid *m_grid;
    QCheckBox *m_all;
    QLineEdit *m_account;
    QLabel *m_accountName;
    QLineEdit *m_sql;
    QString m_nationalCurrency;
};

} // namespace ledgerapp
