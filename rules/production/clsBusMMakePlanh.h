/*
 * Hands each call on manufacturing notice headers straight to the data-access object, without
 * mapping codes or adding messages. Notices can be looked up by notice number, order batch, date
 * or customer. The customer lookups come in pairs, one filling a list of customers and one filling
 * the notice numbers of a single customer. Each pair exists in a form that takes a user and a
 * status, and in the WQ and YQ forms that take neither.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/production/clsDataMMakePlanh.h"

namespace prodrules {

using namespace qe::rules;

// The manufacturing notice headers; every answer is the data-access class's own.
class clsBusMMakePlanh : public BusinessClass<prodstore::clsDataMMakePlanh> {
public:
    clsBusMMakePlanh() : BusinessClass("ProdStore.clsDataMMakePlanh") {}

    qint16 AddRecord(core::clsMMakePlanh &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsMMakePlanh &Entity) { return data().UpdateRecord(Entity); }
    // Takes the bare notice number, while adding and updating take the whole entity.
    qint16 DeleteRecord(double dblWoNo) { return data().DeleteRecord(dblWoNo); }
    qint16 QueryByID(core::clsMMakePlanh &Entity) { return data().QueryByID(Entity); }
    // 1 the notice belongs to a department of that name, 0 not, 2 error.
    qint16 ChkNoByWoNo(double WoNo, const QString &DepartmentName)
    {
        return data().ChkNoByWoNo(WoNo, DepartmentName);
    }
    // The conditions travel as a filter object, not as SQL text.
    qint16 QueryBySql(QList<core::clsMMakePlanh> &colMMakePlanh,
                      const prodstore::MMakePlanhFilter &filter)
    {
        return data().QueryBySql(colMMakePlanh, filter);
    }
    qint16 QueryByProdNo(QList<core::clsMMakePlanh> &colMMakePlanh, double dblProdNo)
    {
        return data().QueryByProdNo(colMMakePlanh, dblProdNo);
    }
    qint16 ChkProdNobyWoNo(core::clsMMakePlanh &Entity) { return data().ChkProdNobyWoNo(Entity); }
    // Fills a list of header entities, not of bare batch numbers.
    qint16 GetAllProdNoByWoNo(QList<core::clsMMakePlanh> &colMMakePlanh, double WoNo)
    {
        return data().GetAllProdNoByWoNo(colMMakePlanh, WoNo);
    }
    // The date is const and there is no output argument, so the return code is the whole answer.
    qint16 QueryDate(const qe::OleDate &mydate) { return data().QueryDate(mydate); }
    // dblMaxWoNo is an output: the number comes back through it, and the return value is only the
    // store's code.
    qint16 QueryMaxWoNo(const qe::OleDate &mydate, double &dblMaxWoNo)
    {
        return data().QueryMaxWoNo(mydate, dblMaxWoNo);
    }
    // The customers come back in strCustNo and the outcome in a QVariant, unlike the qint16 of
    // QueryByCustNo. StatusSql is a NoticeStatus value, not SQL text.
    QVariant QueryAllCustNo(QStringList &strCustNo, const QString &UserId,
                            prodstore::NoticeStatus StatusSql)
    {
        return data().QueryAllCustNo(strCustNo, UserId, StatusSql);
    }
    // Goes with QueryAllCustNo: pass the same UserId and StatusSql to both, or the notice numbers
    // may not fit the customer list they are shown under.
    qint16 QueryByCustNo(QList<double> &dblWoNo, const QString &strCustNo, const QString &UserId,
                         prodstore::NoticeStatus StatusSql)
    {
        return data().QueryByCustNo(dblWoNo, strCustNo, UserId, StatusSql);
    }
    // The same for open notices (WQ), or cleared and cancelled ones (YQ), whatever the user's
    // rights.
    qint16 QueryByCustNoWQ(QList<double> &dblWoNo, const QString &strCustNo)
    {
        return data().QueryByCustNoWQ(dblWoNo, strCustNo);
    }
    qint16 QueryByCustNoYQ(QList<double> &dblWoNo, const QString &strCustNo)
    {
        return data().QueryByCustNoYQ(dblWoNo, strCustNo);
    }
    // This and the YQ form take no user, so their customers belong with QueryByCustNoWQ and
    // QueryByCustNoYQ rather than with QueryByCustNo.
    QVariant QueryAllCustNoWQ(QStringList &strCustNo) { return data().QueryAllCustNoWQ(strCustNo); }
    QVariant QueryAllCustNoYQ(QStringList &strCustNo) { return data().QueryAllCustNoYQ(strCustNo); }
    // The twelve newest months with notices; 0.
    qint16 QueryMonthDate(QList<core::clsMMakePlanh> &objColl)
    {
        return data().QueryMonthDate(objColl);
    }
    // Every notice's number and date; 0.
    qint16 QueryAllRecordPre(QList<core::clsMMakePlanh> &objColl)
    {
        return data().QueryAllRecordPre(objColl);
    }
};

} // namespace prodrules
