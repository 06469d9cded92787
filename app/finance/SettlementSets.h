#pragma once

class QWidget;

namespace finapp {

// "财务—客户结帐日付款日设定": the customers' closing and payment days.
QWidget *makeCustomerSettlementWindow();
// "财务—供应商结帐日付款日设定": the suppliers' closing and payment days.
QWidget *makeSupplierSettlementWindow();

} // namespace finapp
