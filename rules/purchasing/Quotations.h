#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/purchasing/clsDataCItemPrice.h"
#include "stores/purchasing/clsDataCPriceh.h"
#include "stores/purchasing/clsDataCPricei.h"

// The supplier quotations, their lines, and the price history approved lines enter.
namespace purchrules {

using namespace qe::rules;

class clsBusCPriceh : public BusinessClass<purchstore::clsDataCPriceh> {
public:
    clsBusCPriceh() : BusinessClass("PurchStore.clsDataCPriceh") {}

    // 1 when a change notice's new quantity equals its batch's shipped quantity, 2 none,
    // 0 error.
    qint16 QueryQty() { return data().QueryQty(); }
    // The shipped quantity of the batch's sales order line; 0 when there is none.
    double QueryNewQty(double ProdNo) { return data().QueryNewQty(ProdNo); }
    // Applies a change notice to its batch: 1 applied, 2 refused, each after its message;
    // 0 error.
    qint16 UpdateBOrderiRecord(core::clsBOrdChange &Entity, double ProdNo, const QString &Username,
                               qint16 status, qint16 i)
    {
        return mappedCall(
            [&] { return data().UpdateBOrderiRecord(Entity, ProdNo, Username, status, i); },
            {{1, 1, {QStringLiteral("更新成功")}}, {2, 2, {QStringLiteral("更新失败")}}});
    }
    qint16 QueryMonthDate(QList<core::clsCPriceh> &objColl, const QString &UserId)
    {
        return data().QueryMonthDate(objColl, UserId);
    }
    qint16 QueryUpNo(QList<core::clsCPriceh> &objColl, const QString &StrDate, const QString &UserId)
    {
        return data().QueryUpNo(objColl, StrDate, UserId);
    }
    qint16 QueryRecord(core::clsCPriceh &Entity) { return data().QueryRecord(Entity); }
    qint16 QueryRecordForUpdate(core::clsCPriceh &Entity)
    {
        return data().QueryRecordForUpdate(Entity);
    }
    qint16 QueryTF() { return data().QueryTF(); }
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh) { return data().QueryChkitemiNo(objQitemh); }
    // Adds the quotation and advances today's quotation counter, both or neither: 1 added,
    // 2 the number exists, 0 error.
    qint16 AddRecord(core::clsCPriceh &Entity);
    qint16 UpdateRecord(core::clsCPriceh &Entity)
    {
        // Said of the whole save: not shown when its lines cannot be written after it.
        return mappedCall(
            [&] { return data().UpdateRecord(Entity); },
            {{1, 1, done(QStringLiteral("成功更新"))}, {2, 2, {QStringLiteral("更新失败")}}});
    }
    qint16 UpdateChecke(double PriceNo, const QString &Checker)
    {
        return data().UpdateChecke(PriceNo, Checker);
    }
    qint16 UpdateApprove(double PriceNo, const QString &Approve)
    {
        return data().UpdateApprove(PriceNo, Approve);
    }
    qint16 UpdateFlags(double OrderNo) { return data().UpdateFlags(OrderNo); }
    qint16 DeleteRecord(core::clsCPriceh &Entity)
    {
        // Said of the whole delete: not shown when the lines cannot go after the header.
        return mappedCall([&] { return data().DeleteRecord(Entity); },
                          {{1, 1, done(QStringLiteral("成功删除"))}});
    }
    qint16 AddCItemPrice(core::clsCPricei &Entity, double PriceNo, const QString &ProviderNo)
    {
        return data().AddCItemPrice(Entity, PriceNo, ProviderNo);
    }

private:
    // A report of work done under "提示": it stands only when the transaction it was said in
    // is kept.
    static Say done(const QString &text)
    {
        return {text, QStringLiteral("提示"), qe::ui::Icon::Information, true};
    }
};

class clsBusCPricei : public BusinessClass<purchstore::clsDataCPricei> {
public:
    clsBusCPricei() : BusinessClass("PurchStore.clsDataCPricei") {}

    qint16 QueryNewPrice(core::clsCPricei &Entity) { return data().QueryNewPrice(Entity); }
    qint16 QueryLowPrice(core::clsCPricei &Entity) { return data().QueryLowPrice(Entity); }
    qint16 QueryHighPrice(core::clsCPricei &Entity) { return data().QueryHighPrice(Entity); }
    qint16 QueryAvgPrice(core::clsCPricei &Entity) { return data().QueryAvgPrice(Entity); }
    qint16 QueryLast(core::clsCPricei &Entity, const QString &strCProviderNo)
    {
        return data().QueryLast(Entity, strCProviderNo);
    }
    qint16 QueryByID(core::clsCPricei &Entity) { return data().QueryByID(Entity); }
    // The item's number, name, description and unit: 1 found, 0 none, 2 error.
    qint16 QueryEItemNo(core::clsEItem &Entity) { return data().QueryEItemNo(Entity); }
    qint16 QueryPriceiRecord(QList<core::clsCPricei> &objColl, double PriceNo)
    {
        return data().QueryPriceiRecord(objColl, PriceNo);
    }
    qint16 AddRecord(core::clsCPricei &Entity)
    {
        return mappedCall([&] { return data().AddRecord(Entity); },
                          {{0, 0, {QStringLiteral("添加记录失败！")}},
                           {2, 2, {QStringLiteral("添加记录失败,请重新输入！")}}});
    }
    qint16 UpdateRecord(core::clsCPricei &Entity, const QString &ItemNo)
    {
        return data().UpdateRecord(Entity, ItemNo);
    }
    qint16 DeleteAllRecorder(double OrderNo)
    {
        return mapped(data().DeleteAllRecorder(OrderNo), {notDeleted});
    }
    qint16 DeleteCPricei(core::clsCPricei &Entity)
    {
        return mapped(data().DeleteCPricei(Entity), {notDeleted});
    }

private:
    inline static const Case notDeleted = {2, 2, {QStringLiteral("删除失败！")}};
};

class clsBusCItemPrice : public BusinessClass<purchstore::clsDataCItemPrice> {
public:
    clsBusCItemPrice() : BusinessClass("PurchStore.clsDataCItemPrice") {}

    qint16 GetCurrencyAndPrice(QList<core::clsCItemPrice> &colCItemPrice,
                               const purchstore::CItemPriceFilter &strSql)
    {
        return data().GetCurrencyAndPrice(colCItemPrice, strSql);
    }
    qint16 QueryHistory(QList<core::clsCItemPrice> &colCItemPrice,
                        core::clsCItemPrice &objEntCItemPrice, double caiGouQty)
    {
        return data().QueryHistory(colCItemPrice, objEntCItemPrice, caiGouQty);
    }
    qint16 QueryRecord(QList<core::clsCItemPrice> &objColl, const QString &ItemNo)
    {
        return data().QueryRecord(objColl, ItemNo);
    }
    qint16 QueryProviderRecord(QList<core::clsCItemPrice> &objColl, const QString &ProviderNo)
    {
        return data().QueryProviderRecord(objColl, ProviderNo);
    }
    qint16 QueryUpNo(QList<core::clsEItem> &objColl) { return data().QueryUpNo(objColl); }
    qint16 QueryProviderNo(QList<core::clsCProvider> &objColl)
    {
        return data().QueryProviderNo(objColl);
    }
    qint16 QueryItemNoInfo(core::clsEItem &Entity) { return data().QueryItemNoInfo(Entity); }
};

} // namespace purchrules
