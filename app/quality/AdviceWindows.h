#pragma once

#include "AdviceWindow.h"
#include "rules/quality/AdviceRules.h"

namespace qualityapp {

// "品保—客诉记录单": the customer complaints, by customer.
class frmQCustAdvice : public AdviceWindowOf<qualityrules::clsBusQCustAdvice> {
    Q_OBJECT
public:
    explicit frmQCustAdvice(QWidget *parent = nullptr);
};

// "来料问题联络单": the problems found in a supplier's goods, by supplier; numbered by its own
// day counter, apart from the complaints.
class frmQProviderAdvice : public AdviceWindowOf<qualityrules::clsBusQproviderAdvice> {
    Q_OBJECT
public:
    explicit frmQProviderAdvice(QWidget *parent = nullptr);
};

} // namespace qualityapp
