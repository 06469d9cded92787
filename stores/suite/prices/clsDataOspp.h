#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuitePriceRecords.h"

namespace suitestore {

// The special prices one partner (a customer "C" or a supplier "S") gets for one item
// (T_Ospp).
class clsDataOspp : public qe::db::Store {
public:
    qint16 QueryByID(suite::clsOspp &Entity);
    QVariant QueryAll(QList<suite::clsOspp> &colOspp);
    // The partner's special prices with the item master's name and description.
    QVariant QueryAllByEitemJoinOspp(QList<suite::clsOspp> &colOsppItem, const QString &CardCode,
                                     const QString &CardType);
    // The partners that have special prices, one record per partner, kind and price group.
    QVariant QueryAllCardCode(QList<suite::clsOspp> &colBussnesPart);
    // 1 added, 2 the partner has a special price for the item (nothing written), 0 error.
    qint16 AddRecord(suite::clsOspp &Entity);
    // List, discount, price and currency of the old key's row: 1 also when none matched.
    qint16 UpdateRecord(suite::clsOspp &Entity, const QString &itemcode, const QString &CardCode,
                        const QString &CardType);
    // Derives a partner's special prices from a base partner: the base's rows times Factor
    // replace the partner's, in one transaction. A partner that is its own base keeps its rows,
    // each price multiplied by Factor, and takes GroupCode.
    qint16 UpdateRecordByCardCode(const QString &CardCode, const QString &CardType,
                                  const QString &BaseCardCode, const QString &BaseCardType,
                                  double Factor, const QString &GroupCode);
    qint16 DeleteRecordByCardCode(const QString &CardCode, const QString &CardType);
    // Always 0.
    qint16 DeleteRecord(suite::clsOspp &Entity);
    // Appends one record: the partner's special price for itemcode (1) or an empty one (0).
    qint16 QueryPrice(QList<suite::clsOspp> &colPrice, const QString &itemcode,
                      const QString &CardCode, const QString &CardType);
};

} // namespace suitestore
