#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuitePriceRecords.h"

namespace suitestore {

// The price of each item in each price list (T_itm1).
class clsDataItm1 : public qe::db::Store {
public:
    qint16 QueryByID(suite::clsItm1 &Entity);
    QVariant QueryAll(QList<suite::clsItm1> &colPrice);
    // Every item of the item master with its price in ListCode (0 and empty texts for none).
    QVariant QueryAllByEitemLeftItm1(QList<suite::clsItm1> &colPrice, const QString &ListCode);
    QVariant QueryAllByListCode(QList<suite::clsItm1> &colPrice, const QString &ListCode);
    // 1 added, 2 the item has a price in the list already, 0 error.
    qint16 AddRecord(suite::clsItm1 &Entity);
    // Rewrites the price of itemcode in ListCode: 1 also when none matched, 0 error.
    qint16 UpdateRecord(suite::clsItm1 &Entity, const QString &itemcode, const QString &ListCode);
    // Derives the prices of a list from its base list: the base's prices times Factor replace
    // the list's own, in one transaction. A list that is its own base keeps its prices: they
    // are its own, and multiplying them at every save would compound the factor.
    qint16 UpdateRecordByListCode(const QString &ListCode, const QString &BaseListCode,
                                  double Factor);
    qint16 DeleteRecordByListCode(const QString &ListCode);
    // Always 0.
    qint16 DeleteRecord(suite::clsItm1 &Entity);
    // Appends one record: the price of itemcode in ListCode (1) or an empty one (0).
    qint16 QueryPrice(QList<suite::clsItm1> &colPrice, const QString &itemcode,
                      const QString &ListCode);
};

} // namespace suitestore
