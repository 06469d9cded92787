#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// What the customer finders select customers by: each text narrows the selection to the
// customers whose column holds it anywhere ('%' and '_' wildcards); the texts are joined with
// "and", and none selects every customer.
struct BCustomFilter {
    enum class Field { CustNo, CustName, CustFullName };
    struct Contains {
        Field field;
        QString text;
    };
    QList<Contains> texts;
    // Whether the texts also narrow the list of a user with customer data rights; by default
    // such a user gets the customers of his rights whatever the texts say.
    bool narrowsRightsToo = false;
};

// The customer master T_BCustom. The lists honour the user's customer data rights; a look-up
// of one customer by its number does not.
class clsDataBCustom : public qe::db::Store {
public:
    // The customers the filter selects, number, contact, name and full name only. A user with
    // customer rights gets the customers of those rights, narrowed by the filter only where
    // it says so.
    // 1 some appended, empty none, 0 error.
    QVariant QueryByStrSql(const BCustomFilter &strSql, QList<core::clsBCustom> &objCollSql,
                           const QString &UserId);
    // The whole customer: 1 found, 0 none (record untouched), 2 error.
    qint16 queryBCustom(core::clsBCustom &Entity);
    // The same for a customer the user's customer data rights let him see (a user with no
    // customer rights sees every customer); one outside them is none.
    qint16 queryBCustomWithinRights(core::clsBCustom &Entity, const QString &UserId);
    // Every customer number, ascending: 1 some, 0 none, 2 error.
    QVariant QueryAllCustNo(QList<core::clsBCustom> &CollALL);
    // The customers of a group (always empty).
    QVariant QueryAllByGroupCode(QList<core::clsBCustom> &colBCustom, const QString &GroupCode);
    // The customers the user may see (always empty).
    QVariant QueryAll(QList<core::clsBCustom> &colBCustom, const QString &UserId);
    // Every column but the two further contacts: 1 added, 2 the number exists (nothing
    // written), 0 error.
    qint16 AddRecord(core::clsBCustom &Entity);
    // Whether a customer has the record's number; false also after an error.
    bool QueryBCustNo(core::clsBCustom &Entity);
    // The customer's country and province as "id-name" and its city, one record; a customer
    // not placed in the territory tables, or none, gives one record of empty texts.
    // (always empty)
    QVariant QueryArea(QList<core::clsBCustom> &ColArea, const QString &CustNo);
    // 0 always.
    qint16 DeleteRecord(core::clsBCustom &Entity);
    // Rewrites the customer stored under CustNo with the columns AddRecord writes, giving it
    // the record's number: 0 done or no customer under CustNo, 2 error (also the new number
    // taken).
    qint16 UpdateRecord(core::clsBCustom &Entity, const QString &CustNo);
};

} // namespace salesstore
