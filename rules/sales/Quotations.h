/*
 * Passes quotation work to three store classes and decides how much of each answer the caller
 * sees. Some methods return the store's answer untouched, and some go through zero(), which gives
 * 0 whatever happened. The header's delete and the lines' add, update and delete go through
 * mappedCall, which shows a message for a listed answer and returns the value it is mapped to. The
 * quotation number ties headers, lines and attachments together; an attachment is addressed by its
 * item number as well.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "rules/sales/SalesMessages.h"
#include "stores/sales/clsDataBPriceAttach.h"
#include "stores/sales/clsDataBPriceh.h"
#include "stores/sales/clsDataBPricei.h"

// The sales quotations: headers, lines and the file attached to a line.
namespace salesrules {

using namespace qe::rules;

class clsBusBPriceh : public BusinessClass<salesstore::clsDataBPriceh> {
public:
    clsBusBPriceh() : BusinessClass("SalesStore.clsDataBPriceh") {}

    qint16 QueryPrice(QList<core::clsBPriceh> &objColl, const QString &CustNo,
                      const QString &QuotNo)
    {
        return data().QueryPrice(objColl, CustNo, QuotNo);
    }
    qint16 GetItemByID(core::clsBPriceh &Entity) { return data().GetItemByID(Entity); }
    qint16 GetItemByIDForUpdate(core::clsBPriceh &Entity)
    {
        return data().GetItemByIDForUpdate(Entity);
    }
    qint16 QueryMaxItem(core::clsBPriceh &maxitem) { return data().QueryMaxItem(maxitem); }
    qint16 QueryMaxItemDelete(core::clsBPriceh &maxitemdelete, qe::OleDate currentdate)
    {
        return data().QueryMaxItemDelete(maxitemdelete, currentdate);
    }
    // 0 whatever was read: the caller reads the list.
    qint16 QueryAllCustNo(QList<core::clsBPriceh> &CollALL, const QString &UserId)
    {
        return zero(data().QueryAllCustNo(CollALL, UserId));
    }
    qint16 QueryAlldetaile(QList<core::clsBPriceh> &CollALL2, const QString &CustNo)
    {
        return data().QueryAlldetaile(CollALL2, CustNo);
    }
    // The name of the currency CurrencyID, and the identifier of the currency CurrencyName:
    // 1 found, 0 none or error.
    qint16 QueryCurrencyName(core::clsSCurrency &Entity, const QString &CurrencyID)
    {
        return data().QueryCurrencyName(Entity, CurrencyID);
    }
    qint16 QueryCurrencyID(core::clsSCurrency &Entity, const QString &CurrencyName)
    {
        return data().QueryCurrencyID(Entity, CurrencyName);
    }
    // The answer comes back unmapped and without a message from this method, unlike the AddRecord
    // of the lines, so the caller has to check it and tell the user.
    qint16 AddRecord(core::clsBPriceh &Entity, const QString &strTableName, qint16 Istatus)
    {
        return data().AddRecord(Entity, strTableName, Istatus);
    }
    qint16 UpdateRecord(core::clsBPriceh &Entity, const QString &QuotNo)
    {
        return data().UpdateRecord(Entity, QuotNo);
    }
    qint16 DeleteRecord(core::clsBPriceh &Entity, qint16 DeleteStatus, const QString &strTableName)
    {
        // The entry keeps the answer 0 and adds the message to it; an answer with no entry, such
        // as 1, passes through quietly.
        return mappedCall([&] { return data().DeleteRecord(Entity, DeleteStatus, strTableName); },
                          {{0, 0, says(QStringLiteral("删除失败"))}});
    }
    // The update runs, but zero() drops its answer, so the 0 returned does not show that the
    // quotation was changed. UpdateApprove works the same way, while UpdateFlags returns the
    // store's answer.
    qint16 UpdateChecke(const QString &Checker, double OrderNo)
    {
        return zero(data().UpdateChecke(Checker, OrderNo));
    }
    qint16 UpdateApprove(const QString &Approve, double OrderNo)
    {
        return zero(data().UpdateApprove(Approve, OrderNo));
    }
    qint16 UpdateFlags(double OrderNo) { return data().UpdateFlags(OrderNo); }
};

class clsBusBPricei : public BusinessClass<salesstore::clsDataBPricei> {
public:
    clsBusBPricei() : BusinessClass("SalesStore.clsDataBPricei") {}

    // The two queries answer 0 whatever was read: the callers count the list.
    qint16 QueryPrice(QList<core::clsBPricei> &objColl, const QString &PItemNo)
    {
        return zero(data().QueryPrice(objColl, PItemNo));
    }
    qint16 QueryBPricei(core::clsBPricei &Entity, double QuotNo,
                        QList<core::clsBPricei> &collBPricei)
    {
        return zero(data().QueryBPricei(Entity, QuotNo, collBPricei));
    }
    // 1 added; 0 after the message when the line exists or the add failed.
    qint16 AddRecord(core::clsBPricei &Entity)
    {
        // One message serves both refusals: a store answer of 2 shows it and returns 0, just as a
        // 0 does, while a 1 has no entry and stays 1.
        const Say refused = says(QStringLiteral("添加失败"));
        return mappedCall([&] { return data().AddRecord(Entity); },
                          {{0, 0, refused}, {2, 0, refused}});
    }
    qint16 UpdateRecord(core::clsBPricei &Entity, double QuotNo, const QString &varItemNo)
    {
        return mappedCall([&] { return data().UpdateRecord(Entity, QuotNo, varItemNo); },
                          {{0, 0, says(QStringLiteral("更新失败"))}});
    }
    qint16 DeleteRecord(core::clsBPricei &Entity, double QuotNo)
    {
        // The delete goes in as a lambda so that mappedCall makes the call itself. It captures by
        // reference, so it must run before this method returns and must not be kept for later.
        return mappedCall([&] { return data().DeleteRecord(Entity, QuotNo); },
                          {{0, 0, says(QStringLiteral("删除失败"))}});
    }
};

class clsBusBPriceAttach : public BusinessClass<salesstore::clsDataBPriceAttach> {
public:
    clsBusBPriceAttach() : BusinessClass("SalesStore.clsDataBPriceAttach") {}

    // The attachment's bytes come back through AttachArray, apart from the returned text;
    // GetAttach takes the same two keys but has no byte array to fill.
    QString ReadAttach(QByteArray &AttachArray, const QString &ItemNo, double QuotNo)
    {
        return data().ReadAttach(AttachArray, ItemNo, QuotNo);
    }
    QString GetAttach(const QString &ItemNo, double QuotNo) { return data().GetAttach(ItemNo, QuotNo); }
    qint16 AddAttach(const QString &FilePath, const QString &FileName, const QString &ItemNo,
                     double QuotNo)
    {
        return data().AddAttach(FilePath, FileName, ItemNo, QuotNo);
    }
    qint16 DelAttach(const QString &ItemNo, double QuotNo) { return data().DelAttach(ItemNo, QuotNo); }
    // The item number comes before the file name here, the reverse of AddAttach, and the source
    // quotation before the target. Each pair shares a type, so the compiler would accept a swap.
    qint16 MoveAttach(const QString &ItemNo, const QString &FileName, double FromQuotNo,
                      double ToQuotNo)
    {
        return data().MoveAttach(ItemNo, FileName, FromQuotNo, ToQuotNo);
    }
};

} // namespace salesrules
