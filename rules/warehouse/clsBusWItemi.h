#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/warehouse/clsDataWItemi.h"

namespace stockrules {

using namespace qe::rules;

// The pending-inspection note lines and the source look-ups a new note takes its lines from.
// The waiting-quantity sums answer 0 whatever happened: their callers read the record.
class clsBusWItemi : public BusinessClass<stockstore::clsDataWItemi> {
public:
    clsBusWItemi() : BusinessClass("StockStore.clsDataWItemi") {}

    QVariant AddWItemiWItems(core::clsWItemi &Entityi)
    {
        return empty(data().AddWItemiWItems(Entityi));
    }
    qint16 UpdateRecord(core::clsWItemi &Entityi) { return data().UpdateRecord(Entityi); }
    qint16 DeleteAllRecord(double WaitTestNo) { return data().DeleteAllRecord(WaitTestNo); }
    QVariant DeleteRecord(double WaitTestNo, double ProdNo)
    {
        return empty(data().DeleteRecord(WaitTestNo, ProdNo));
    }
    QVariant UpdateNo(double WaitTestNo) { return data().UpdateNo(WaitTestNo); }
    QVariant QueryAll(QList<core::clsWItemi> &colWItemi, double WaitTestNo)
    {
        return data().QueryAll(colWItemi, WaitTestNo);
    }
    qint16 QueryLocationWaitNo(const stockstore::WItemiLocateFilter &filter,
                               QList<core::clsWItemi> &objColl)
    {
        return data().QueryLocationWaitNo(filter, objColl);
    }
    QVariant QueryForCChangei(double dblPurNo) { return data().QueryForCChangei(dblPurNo); }
    qint16 QueryOrderNo(core::clsBOutMakei &clsEntBOutMakei, QList<core::clsBOutMakei> &objColl,
                        qint16 SType, QString ProdNoStr)
    {
        return data().QueryOrderNo(clsEntBOutMakei, objColl, SType, ProdNoStr);
    }
    qint16 QueryOrderQty(core::clsBOutMakei &clsEntBOutMakei, double SType, QString ItemNo)
    {
        return data().QueryOrderQty(clsEntBOutMakei, SType, ItemNo);
    }
    std::optional<double> orderedNow(const core::clsBOutMakei &source, double type,
                                     const QString &itemNo)
    {
        return data().orderedNow(source, type, itemNo);
    }
    qint16 QueryOrderItemNo(core::clsBOutMakei &Entity) { return data().QueryOrderItemNo(Entity); }
    double QuerySumWaitQtyByCPur(core::clsWItemi &objEntWItemi)
    {
        return data().QuerySumWaitQtyByCPur(objEntWItemi);
    }
    qint16 getWItemWaitQtySum(core::clsWItemi &Entity)
    {
        return zero(data().getWItemWaitQtySum(Entity));
    }
    qint16 getWItemWaitQtySum1(core::clsWItemi &Entity)
    {
        return zero(data().getWItemWaitQtySum1(Entity));
    }
    qint16 getWItemWaitQtySum2(core::clsWItemi &Entity)
    {
        return zero(data().getWItemWaitQtySum2(Entity));
    }
    qint16 QueryBackCpur(core::clsWItemi &Entity) { return data().QueryBackCpur(Entity); }
    qint16 QueryBackChkout(core::clsWItemi &Entity) { return data().QueryBackChkout(Entity); }
};

} // namespace stockrules
