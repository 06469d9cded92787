#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QLineEdit;
class QPushButton;

namespace finapp {

struct StatementPrintDeclaration {
    QString formName;
    QString caption;
    // The report right the window checks when it opens; empty: its opener checks one.
    QString runRight;
    QString templatePath; // below the reports folder
    // The statement's charge and deduction lines (number, name, value, currency name, kind,
    // remark), one bound number, in the order the template shows them.
    QString chargeLines;
    // The statement's lines under its header, the number bound twice (the total and the
    // header).
    QString statementRows;
    // The object names of the print and close buttons.
    QString printName = QStringLiteral("cmdPrint");
    QString quitName = QStringLiteral("cmdQuit");
};

// The statement of account of one receivables or payables statement: its number typed, the
// statement's lines previewed through the report engine with its first five charge and
// deduction lines in the template's named fields. A statement of more than eleven charge
// lines is more than the report holds and fails the print.
class StatementPrintWindow : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit StatementPrintWindow(StatementPrintDeclaration declaration, QWidget *parent = nullptr);

    QLineEdit &txtProdStat() const { return *m_number; }
    QPushButton &cmdPrint() const { return *m_print; }
    QPushButton &cmdQuit() const { return *m_quit; }

    // The charge lines' texts by the template's field names ("AA" … "FE"), empty for the
    // places without a line; throws for more lines than the report holds.
    QHash<QString, QString> chargeFields(const QString &number) const;
    qe::db::Statement reportStatement(const QString &number) const;
    void cmdPrint_Click();

private:
    StatementPrintDeclaration m_statement;
    QLineEdit *m_number;
    QPushButton *m_print;
    QPushButton *m_quit;
};

} // namespace finapp
