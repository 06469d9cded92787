#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/finance/ChargeLineStore.h"

namespace finrules {

using namespace qe::rules;

// The charge and deduction lines of payables and receivables statements: the same operations
// over their two stores, every answer the store's own.
template <class Data, class Line> class ChargeLineRules : public BusinessClass<Data> {
public:
    qint16 AddRecord(Line &entity) { return this->data().AddRecord(entity); }
    qint16 DeleteAllRecord(Line &entity) { return this->data().DeleteAllRecord(entity); }
    qint16 QueryAll(QList<Line> &objColl, double AccNo)
    {
        return this->data().QueryAll(objColl, AccNo);
    }
    qint16 SaveAllRecord(double AccNo, const QList<Line> &lines)
    {
        return this->data().SaveAllRecord(AccNo, lines);
    }
    qint16 QuerySCurreryID(core::clsSCurrency &entity)
    {
        return this->data().QuerySCurreryID(entity);
    }

protected:
    using BusinessClass<Data>::BusinessClass;
};

} // namespace finrules
