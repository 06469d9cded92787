#pragma once

class QWidget;

namespace finapp {

// "财务—应收帐款": the customers' receivable statements.
QWidget *makeReceivableStatementWindow();
// "财务—应付帐款": the suppliers' payable statements.
QWidget *makePayableStatementWindow();

} // namespace finapp
