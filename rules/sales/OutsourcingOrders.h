#pragma once

#include "rules/frame/BusinessClass.h"
#include "rules/sales/SalesMessages.h"
#include "stores/sales/clsDataBOutMakeh.h"
#include "stores/sales/clsDataBOutMakei.h"

// The outsourced-processing orders: headers and lines.
namespace salesrules {

using namespace qe::rules;

class clsBusBOutMakeh : public BusinessClass<salesstore::clsDataBOutMakeh> {
public:
    clsBusBOutMakeh() : BusinessClass("SalesStore.clsDataBOutMakeh") {}

    qint16 QueryChkItem(core::clsBOutMakeh &Entity) { return data().QueryChkItem(Entity); }
    qint16 QueryChkItemForUpdate(core::clsBOutMakeh &Entity)
    {
        return data().QueryChkItemForUpdate(Entity);
    }
    // 1 when the date has an order, whose highest number is then in the record; else 0.
    qint16 QueryOrderoutNo(core::clsBOutMakeh &Entity, qe::OleDate OrderoutDate)
    {
        return oneIfOne(data().QueryOrderoutNo(Entity, OrderoutDate));
    }
    qint16 QueryStatus(core::clsBOutMakeh &Entity) { return data().QueryStatus(Entity); }
    qint16 QueryMaxItem(core::clsBOutMakeh &maxitem) { return data().QueryMaxItem(maxitem); }
    qint16 QueryMaxItem(core::clsBOutMakeh &maxitem, const QString &UserId)
    {
        return data().QueryMaxItem(maxitem, UserId);
    }
    qint16 QueryMaxItemDelete(core::clsBOutMakeh &maxitemdelete, qe::OleDate currentdate)
    {
        return data().QueryMaxItemDelete(maxitemdelete, currentdate);
    }
    QVariant QueryLasted12month(QList<core::clsBOutMakeh> &objcollMonth, const QString &UserId)
    {
        return data().QueryLasted12month(objcollMonth, UserId);
    }
    qint16 QueryMonthItem(QList<core::clsBOutMakeh> &objcollMonthItem, const QString &OutMonth,
                          const QString &UserId)
    {
        return data().QueryMonthItem(objcollMonthItem, OutMonth, UserId);
    }
    qint16 ChkNoByProviderName(double OrderoutNo, const QString &ProviderName)
    {
        return data().ChkNoByProviderName(OrderoutNo, ProviderName);
    }
    qe::OleDate QueryDateTime() { return data().QueryDateTime(); }
    // 1 added; 0 when the number exists (after its message) or after an error.
    qint16 AddRecord(core::clsBOutMakeh &Entity, const QString &strTableName, qint16 Istatus)
    {
        return mappedCall(
            [&] { return data().AddRecord(Entity, strTableName, Istatus); },
            {{1, 1},
             {0, 0, says(QStringLiteral("添加记录失败，请重新输入！"), qe::ui::Icon::None)}},
            0);
    }
    // 1 written; any other answer 0 after its message. The transfer flag's refusals pass on:
    // 2, an order transferred already, after the same message; 3, an order not approved,
    // quietly, for the window says why in its own words.
    qint16 UpdateRecord(core::clsBOutMakeh &Entity, const QString &OrderoutNo,
                        qint16 UpdateCondition)
    {
        const qe::rules::Say failed = says(QStringLiteral("更新主表失败"));
        return mappedCall([&] { return data().UpdateRecord(Entity, OrderoutNo, UpdateCondition); },
                          {{1, 1}, {2, 2, failed}, {3, 3}}, 0, failed);
    }
    qint16 DeleteRecord(core::clsBOutMakeh &Entity, qint16 DeleteStatus,
                        const QString &strTableName)
    {
        return mappedCall([&] { return data().DeleteRecord(Entity, DeleteStatus, strTableName); },
                          {{0, 0, says(QStringLiteral("删除失败"))}});
    }
};

class clsBusBOutMakei : public BusinessClass<salesstore::clsDataBOutMakei> {
public:
    clsBusBOutMakei() : BusinessClass("SalesStore.clsDataBOutMakei") {}

    qint16 QueryByProdNo(QList<core::clsBOutMakei> &colBOutMakei, double dblProdNo)
    {
        return data().QueryByProdNo(colBOutMakei, dblProdNo);
    }
    // 1 when the order has lines, else 0.
    qint16 QueryBOutMakei(core::clsBOutMakei &Entity, double OrderoutNo,
                          QList<core::clsBOutMakei> &collBOutMakei)
    {
        return oneIfOne(data().QueryBOutMakei(Entity, OrderoutNo, collBOutMakei));
    }
    qint16 ChkInputCount(core::clsBOutMakei &Entity) { return data().ChkInputCount(Entity); }
    qint16 ChkProdNobyOrderOutNo(core::clsBOutMakei &Entity)
    {
        return data().ChkProdNobyOrderOutNo(Entity);
    }
    double openBesideNow(double prodNo, double orderOutNo)
    {
        return data().openBesideNow(prodNo, orderOutNo);
    }
    qint16 QueryProdNo(core::clsBOutMakei &clsEntBOutMakei, qint16 ProdNo)
    {
        return data().QueryProdNo(clsEntBOutMakei, ProdNo);
    }
    // 1 added; 0 after the message when the line exists or the add failed.
    qint16 AddRecord(core::clsBOutMakei &Entity)
    {
        const Say refused = says(QStringLiteral("新增明细失败"));
        return mappedCall([&] { return data().AddRecord(Entity); },
                          {{0, 0, refused}, {2, 0, refused}});
    }
    // 1 written; 0 after the message when the line is missing or the write failed.
    qint16 UpdateRecord(core::clsBOutMakei &Entity, double OrderoutNo, double ProdNo)
    {
        const Say refused = says(QStringLiteral("更新明细失败"));
        return mappedCall([&] { return data().UpdateRecord(Entity, OrderoutNo, ProdNo); },
                          {{0, 0, refused}, {2, 0, refused}});
    }
    // 1 done, 0 error.
    qint16 DeleteRecord(double OrderoutNo, core::clsBOutMakei &Entity)
    {
        return mapped(data().DeleteRecord(OrderoutNo, Entity), {{2, 0}});
    }
};

} // namespace salesrules
