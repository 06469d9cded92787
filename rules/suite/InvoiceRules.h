/*
 * Gives the windows their operations on invoices and expense claims, with one class for a
 * document's header and one for its lines. Adding, updating and deleting come from the shapes in
 * DocumentRules.h, with their messages; the look-ups added here go straight to the store and
 * return its answer unchanged. What is found comes back in the lists and records passed by
 * reference.
 */
#pragma once

#include "DocumentRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/invoices/clsDataInv1.h"
#include "stores/suite/invoices/clsDataJwo1.h"
#include "stores/suite/invoices/clsDataOinv.h"
#include "stores/suite/invoices/clsDataOjwo.h"
#include "stores/suite/invoices/clsDataOpch.h"
#include "stores/suite/invoices/clsDataPch1.h"

// Sales and purchase invoices, listed by month within the user's partner rights, and expense
// claims.
namespace suiterules {

// Built on HeaderRules and not MonthlyHeaderRules, whose month lists have no parameter for the
// user. The two month look-ups are therefore declared here with a UserId.
class clsBusOinv : public HeaderRules<suitestore::clsDataOinv, suite::clsOinv> {
public:
    clsBusOinv();
    QVariant QueryLasted12month(QList<suite::clsOinv> &objcollMonth, QString &UserId)
    {
        return data().QueryLasted12month(objcollMonth, UserId);
    }
    qint16 QueryMonthItem(QList<suite::clsOinv> &objcollMonthItem, double DocNo, QString &UserId)
    {
        return data().QueryMonthItem(objcollMonthItem, DocNo, UserId);
    }
    // The store's look-up has another name for each kind of invoice; both header classes offer it
    // as GetItemByDocNo.
    qint16 GetItemByDocNo(suite::clsOinv &Entity) { return data().GetItemByOinvNo(Entity); }
    qint16 GetLastestItem(suite::clsOinv &Entity) { return data().GetLastestItem(Entity); }
};

class clsBusOpch : public HeaderRules<suitestore::clsDataOpch, suite::clsOpch> {
public:
    clsBusOpch();
    QVariant QueryLasted12month(QList<suite::clsOpch> &objcollMonth, QString &UserId)
    {
        return data().QueryLasted12month(objcollMonth, UserId);
    }
    qint16 QueryMonthItem(QList<suite::clsOpch> &objcollMonthItem, double DocNo, QString &UserId)
    {
        return data().QueryMonthItem(objcollMonthItem, DocNo, UserId);
    }
    qint16 GetItemByDocNo(suite::clsOpch &Entity) { return data().GetItemBypchno(Entity); }
    qint16 GetLastestItem(suite::clsOpch &Entity) { return data().GetLastestItem(Entity); }
};

class clsBusInv1 : public ListedLineRules<suitestore::clsDataInv1, suite::clsInv1> {
public:
    clsBusInv1();
    qint16 QueryInv1(double DocNo, QList<suite::clsInv1> &collInv1)
    {
        return data().Queryinv1(DocNo, collInv1);
    }
    // The customer's delivery lines not yet returned or invoiced in full (OrderNo 0: of every
    // delivery).
    qint16 QueryOinvForOut(QList<suite::clsInv1> &CollAllNeedOutItem, QString &CardCode,
                           double &OrderNo)
    {
        // CardCode and OrderNo are non-const references, so even the 0 that asks for every
        // delivery must sit in a variable of the caller's.
        return data().QueryOinvForOut(CollAllNeedOutItem, CardCode, OrderNo);
    }
};

class clsBusPch1 : public ListedLineRules<suitestore::clsDataPch1, suite::clsPch1> {
public:
    clsBusPch1();
    qint16 Querypch1(double DocNo, QList<suite::clsPch1> &collpch1)
    {
        return data().Querypch1(DocNo, collpch1);
    }
    // The supplier's stock-in lines not yet returned or invoiced in full (OrderNo 0: of every
    // order).
    qint16 QueryOinvForOut(QList<suite::clsPch1> &CollAllNeedOutItem, QString &CardCode,
                           double &OrderNo)
    {
        return data().QueryOinvForOut(CollAllNeedOutItem, CardCode, OrderNo);
    }
};

// The inherited QueryMonthItem lists a month for all users alike; the look-up added here narrows
// the month to one user.
class clsBusOjwo : public JournalHeaderRules<suitestore::clsDataOjwo, suite::clsOjwo> {
public:
    clsBusOjwo();
    // The claims the user entered in the month Number (YYYYMM).
    qint16 QueryMonthByUserid(QList<suite::clsOjwo> &Entity, double &Number, QString &UserId)
    {
        // A Number of 202403 asks for the claims of March 2024.
        return data().QueryMonthByUserid(Entity, Number, UserId);
    }
};

// Built on LineRules, so claim lines have no UpdateForPur or QueryForPur, which the invoice lines
// inherit.
class clsBusJwo1 : public LineRules<suitestore::clsDataJwo1, suite::clsJwo1> {
public:
    clsBusJwo1();
    qint16 Queryjwo1(double DocNo, QList<suite::clsJwo1> &colljwo1)
    {
        return data().Queryjwo1(DocNo, colljwo1);
    }
};

} // namespace suiterules
