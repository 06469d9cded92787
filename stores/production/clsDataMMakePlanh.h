#pragma once

#include "platform/db/Store.h"
#include "records/core/ProdRecords.h"

#include <QStringList>

namespace prodstore {

// The state of a notice as its order requirement rows tell it: closed once the stock-in of
// the batches that name the notice has reached their production quantity.
enum class NoticeProgress { Any, Closed, InProgress };

// The criteria of the notice query window: a criterion left empty is not applied; texts are
// found anywhere in their column, the customer must match exactly.
struct MMakePlanhFilter {
    QString WoNo;   // within the digits of the notice number
    QString ProdNo; // within the digits of the order batch
    QString ItemNo;
    QString CustNo;
    NoticeProgress Progress = NoticeProgress::Any;
};

// Which notices the customer lists take by their status (0 open, 1 cleared, 2 cancelled; an
// empty status counts as open). The history list takes every notice whose status is set and
// not 0, whatever figure it holds.
enum class NoticeStatus { Any, Open, ClearedOrCancelled, History };

// The headers of manufacturing notices T_MMakePlanh. A notice is numbered by its notice date:
// the date's highest number plus one, or the date's 001. Its material and inspection-item
// lines are kept by their own stores.
class clsDataMMakePlanh : public qe::db::Store {
public:
    // Appends every notice the filter selects: 1 some, 0 none, 2 error.
    qint16 QueryBySql(QList<core::clsMMakePlanh> &colMMakePlanh, const MMakePlanhFilter &filter);
    // Whether the notice is made by a department of that name: 1 yes, 0 no, 2 error.
    qint16 ChkNoByWoNo(double WoNo, const QString &DepartmentName);
    // Whether the batch ProdNo has the notice WoNo: 1 yes (item, ordered and production
    // quantity filled), 0 the batch has other notices only, 3 no notice has the batch, 2 error.
    qint16 ChkProdNobyWoNo(core::clsMMakePlanh &Entity);
    // Appends the batch of the notice WoNo, carrying only ProdNo: 1 some, 0 none, 2 error.
    qint16 GetAllProdNoByWoNo(QList<core::clsMMakePlanh> &colMMakePlanh, double WoNo);
    // Appends every notice of the batch: 1 some, 0 none, 2 error.
    qint16 QueryByProdNo(QList<core::clsMMakePlanh> &colMMakePlanh, double dblProdNo);
    // Deletes the header (not its lines): 1 deleted, 2 no such notice, 0 error.
    qint16 DeleteRecord(double dblWoNo);
    // Rewrites the notice from the record: 1 done, 0 error (a missing notice is one).
    qint16 UpdateRecord(core::clsMMakePlanh &Entity);
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsMMakePlanh &Entity);
    // The highest number of the notices dated mydate: 1 found, 0 none (left as it was),
    // 2 error.
    qint16 QueryMaxWoNo(const qe::OleDate &mydate, double &dblMaxWoNo);
    // Whether a notice is dated mydate: 1 yes, 0 no, 2 error.
    qint16 QueryDate(const qe::OleDate &mydate);
    // Fills the notice WoNo names, WoNo untouched: 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsMMakePlanh &Entity);

    // The numbers of the customer's notices the user may see, behind a 0 at index 0:
    // 1 some, 0 none, 2 error.
    qint16 QueryByCustNo(QList<double> &dblWoNo, const QString &strCustNo, const QString &UserId,
                         NoticeStatus StatusSql);
    // The same for the customer's open notices, or its cleared and cancelled ones, whatever
    // the user's rights.
    qint16 QueryByCustNoWQ(QList<double> &dblWoNo, const QString &strCustNo);
    qint16 QueryByCustNoYQ(QList<double> &dblWoNo, const QString &strCustNo);
    // The customers with notices the user may see, behind an empty text at index 0: 1 some,
    // 0 none (the list left as it was). A database error throws DbError to the caller.
    QVariant QueryAllCustNo(QStringList &strCustNo, const QString &UserId, NoticeStatus StatusSql);
    // The same for open notices, or cleared and cancelled ones, whatever the user's rights.
    QVariant QueryAllCustNoWQ(QStringList &strCustNo);
    QVariant QueryAllCustNoYQ(QStringList &strCustNo);
    // Appends the twelve newest months with notices, newest first, each as its first day in
    // WoDate. Always 0.
    qint16 QueryMonthDate(QList<core::clsMMakePlanh> &objColl);

    // Appends every notice, carrying only WoNo and WoDate. Always 0.
    qint16 QueryAllRecordPre(QList<core::clsMMakePlanh> &objColl);

private:
    qint16 numbersOf(QList<double> &dblWoNo, const qe::db::Statement &notices);
    QVariant customersOf(QStringList &strCustNo, const qe::db::Statement &notices);
};

} // namespace prodstore
