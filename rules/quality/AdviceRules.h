/*
 * Holds one set of operations for customer complaints and supplier problem notices, as a template
 * over the data-access class. The two concrete classes add nothing but the store's type and text
 * name. Both work on core::clsQCustAdvice, so the entity's type does not show which store a record
 * belongs to; the business object chosen by the caller decides that. Writes go through mappedCall,
 * and reads return the store's answer directly.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/quality/clsDataQCustAdvice.h"
#include "stores/quality/clsDataQProviderAdvice.h"

namespace qualityrules {

using namespace qe::rules;

// The customer complaints and the supplier problem notices: the same operations over their
// two stores. A write that answers 0 is told in words first.
template <class Data> class AdviceRules : public BusinessClass<Data> {
public:
    // The base class depends on Data, so data() has to be reached through this->; the unqualified
    // name would not be looked up in the base.
    qint16 QueryMaxItem(core::clsQCustAdvice &maxitem) { return this->data().QueryMaxItem(maxitem); }
    qint16 AddRecord(core::clsQCustAdvice &entity, const QString &strTableName, qint16 Istatus,
                     qe::OleDate currentdate)
    {
        // The call travels as a lambda, so mappedCall itself runs the write and then compares the
        // answer. A 0 is announced and stays 0; another code, such as 2, returns without a message
        // from here.
        return mappedCall(
            [&] { return this->data().AddRecord(entity, strTableName, Istatus, currentdate); },
            {{0, 0, {QStringLiteral("添加失败")}}});
    }
    qint16 UpdateRecord(core::clsQCustAdvice &entity, double CompNo)
    {
        return mappedCall([&] { return this->data().UpdateRecord(entity, CompNo); },
                          {{0, 0, {QStringLiteral("更新失败")}}});
    }
    qint16 DeleteRecord(core::clsQCustAdvice &entity, const QString &strTableName)
    {
        return mappedCall([&] { return this->data().DeleteRecord(entity, strTableName); },
                          {{0, 0, {QStringLiteral("删除失败")}}});
    }
    QVariant QueryAllCustNo(QList<core::clsQCustAdvice> &CollALL)
    {
        return this->data().QueryAllCustNo(CollALL);
    }
    qint16 QueryAlldetaile(QList<core::clsQCustAdvice> &CollALL2, const QString &CustNo)
    {
        return this->data().QueryAlldetaile(CollALL2, CustNo);
    }
    qint16 GetItemByCompNo(core::clsQCustAdvice &entity, double CompNo)
    {
        return this->data().GetItemByCompNo(entity, CompNo);
    }
    // Returned without folding, so test for the exact code and not merely for non-zero.
    qint16 QueryCondition(qe::OleDate CompDate, const QString &TableName, core::clsSItemNo &entity)
    {
        return this->data().QueryCondition(CompDate, TableName, entity);
    }
    qe::OleDate QueryDateTime() { return this->data().QueryDateTime(); }

protected:
    using BusinessClass<Data>::BusinessClass;
};

class clsBusQCustAdvice : public AdviceRules<qualitystore::clsDataQCustAdvice> {
public:
    clsBusQCustAdvice() : AdviceRules("QualityStore.clsDataQCustAdvice") {}
};

class clsBusQproviderAdvice : public AdviceRules<qualitystore::clsDataQProviderAdvice> {
public:
    clsBusQproviderAdvice() : AdviceRules("QualityStore.clsDataQProviderAdvice") {}
};

} // namespace qualityrules
