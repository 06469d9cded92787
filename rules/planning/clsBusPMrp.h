#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/planning/clsDataPMrph.h"
#include "stores/planning/clsDataPMrpi.h"

namespace planrules {

using namespace qe::rules;

// The MRP header of each order batch and the MRP run that writes it.
class clsBusPMrph : public BusinessClass<planstore::clsDataPMrph> {
public:
    clsBusPMrph() : BusinessClass("PlanStore.clsDataPMrph") {}

    qint16 AddRecord(core::clsPMrph &Entity) { return data().AddRecord(Entity); }
    qint16 AddRecord1(core::clsPMrph &Entity, QList<core::clsEBom> &objCollD)
    {
        return data().AddRecord1(Entity, objCollD);
    }
    qint16 UpdateRecord(core::clsPMrph &Entity) { return data().UpdateRecord(Entity); }
    qint16 AccountData(const core::clsPMrph &Entity, double &C1, double &A, double &P, double &M,
                       double &K, double &S, double &SQ, double &AT, double &BN, double &ATi)
    {
        return data().AccountData(Entity, C1, A, P, M, K, S, SQ, AT, BN, ATi);
    }
    // A batch without a header is told in words, since its window shows a list read before.
    qint16 QueryProdNoRecord(core::clsPMrph &Entity)
    {
        return mappedCall([&] { return data().QueryProdNoRecord(Entity); },
                          {{0,
                            0,
                            {QStringLiteral("没有找到所选的订单批号记录，数据库中不存在此订单批号或"
                                            "已删除，请关闭界面重新打开！")}}});
    }
    qint16 QueryByItemNo(core::clsPMrph &objEntPMrph) { return data().QueryByItemNo(objEntPMrph); }
    qint16 QueryPMrphStatus(core::clsPMrph &Entity) { return data().QueryPMrphStatus(Entity); }
    qint16 QueryStatus(core::clsPOrder &Entity) { return data().QueryStatus(Entity); }
    // 1 when the batch has a sales order (its number, date and customer filled), else 0.
    qint16 QueryBOrderhRecordset(core::clsBOrderh &Entity, double ProdNo)
    {
        return oneIfOne(data().QueryBOrderhRecordset(Entity, ProdNo));
    }
    // 1 when headers were found, else 0.
    qint16 QueryPMrphRecordset(QList<core::clsPMrph> &objColl, const planstore::PMrphFilter &filter)
    {
        return oneIfOne(data().QueryPMrphRecordset(objColl, filter));
    }
    qint16 QueryMonthDate(QList<core::clsPMrph> &objColl) { return data().QueryMonthDate(objColl); }
    qint16 QueryProdNo(QList<core::clsPMrph> &objColl) { return data().QueryProdNo(objColl); }
    qint16 QueryByIDForPur(QList<core::clsPMrph> &colPMrph, double dblStart, double dblEnd,
                           qint16 intCnt, const QString &strItemNo)
    {
        return data().QueryByIDForPur(colPMrph, dblStart, dblEnd, intCnt, strItemNo);
    }
    qint16 QueryByDeliverDate(QList<core::clsPMrph> &colPMrph, const qe::OleDate &datStart,
                              const qe::OleDate &datEnd, qint16 intCnt)
    {
        return data().QueryByDeliverDate(colPMrph, datStart, datEnd, intCnt);
    }
};

// The MRP material lines of each order batch.
class clsBusPMrpi : public BusinessClass<planstore::clsDataPMrpi> {
public:
    clsBusPMrpi() : BusinessClass("PlanStore.clsDataPMrpi") {}

    qint16 AddRecord(core::clsPMrpi &Entity)
    {
        return mappedCall([&] { return data().AddRecord(Entity); },
                          {{2, 2, {QStringLiteral("更新失败")}}});
    }
    qint16 UpdateRecord(core::clsPMrpi &Entity) { return data().UpdateRecord(Entity); }
    // 0 whatever happened: the window reloads the batch.
    qint16 DeleteAllPMrpiRecord(double ProdNo) { return zero(data().DeleteAllPMrpiRecord(ProdNo)); }
    // 1 once the status is written (also when the batch has no such line), else 0, so that
    // the window goes on with its next line only after a completed one.
    qint16 UpdatePMrpiStatus(core::clsPMrpi &Entity)
    {
        return mapped(data().UpdatePMrpiStatus(Entity), {{0, 1}}, 0);
    }
    qint16 UpdatePMrphStatus(core::clsPMrph &Entity) { return data().UpdatePMrphStatus(Entity); }
    qint16 QueryByID(core::clsPMrpi &Entity) { return data().QueryByID(Entity); }
    qint16 QueryEItemNo(core::clsEItem &Entity) { return data().QueryEItemNo(Entity); }
    qint16 QueryItemNo(QList<core::clsEBom> &objColl, const QString &GoodsNo,
                       const QString &StrStatus)
    {
        return data().QueryItemNo(objColl, GoodsNo, StrStatus);
    }
    qint16 QueryPMrpiStatus(QList<core::clsPMrpi> &objColl, double ProdNo)
    {
        return data().QueryPMrpiStatus(objColl, ProdNo);
    }
    qint16 QueryAllNullRecord(QList<core::clsPMrph> &objColl)
    {
        return data().QueryAllNullRecord(objColl);
    }
    // What is still to buy of the record's item in its batch: 1 found, 0 nothing, 2 error.
    qint16 GetRecordByCondition(core::clsEItem &objEItem, core::clsPMrph &Entity)
    {
        return data().GetRecordByCondition(objEItem, Entity);
    }
    qint16 GetItemNoByProdNo(QList<core::clsPMrpi> &objColl, core::clsPMrph &Entity)
    {
        return data().GetItemNoByProdNo(objColl, Entity);
    }
    qint16 QueryItemNoRecord(QList<core::clsPMrpi> &objColl, const QString &ProdNo)
    {
        return data().QueryItemNoRecord(objColl, ProdNo);
    }
    // The open headers whose batch contains ProdNo's digits: 1 rows, 0 none, 2 error, in a
    // Variant.
    QVariant getProdNoItemNo(QList<core::clsPMrph> &objColl, double ProdNo)
    {
        return data().getProdNoItemNo(objColl, ProdNo);
    }
    QVariant getProdNoItemNoByPMrpi(QList<core::clsPMrpi> &objColl, double ProdNo)
    {
        return data().getProdNoItemNoByPMrpi(objColl, ProdNo);
    }
    qint16 QueryByIDForPur(QList<core::clsPMrpi> &colPMrpi, double dblStart, double dblEnd,
                           qint16 intCnt, const QString &strItemNo)
    {
        return data().QueryByIDForPur(colPMrpi, dblStart, dblEnd, intCnt, strItemNo);
    }
    qint16 QueryByDeliverDate(QList<core::clsPMrpi> &colPMrpi, const qe::OleDate &datStart,
                              const qe::OleDate &datEnd, qint16 intCnt)
    {
        return data().QueryByDeliverDate(colPMrpi, datStart, datEnd, intCnt);
    }
};

} // namespace planrules
