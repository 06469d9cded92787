#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuitePriceRecords.h"

namespace suitestore {

// The partners' own numbers for items (T_Oscn), shown on document lines and resolved back to
// the item when the user types one.
class clsDataOscn : public qe::db::Store {
public:
    // The partner's number of the record's item: 1 found, 0 none (record unchanged), 2 error.
    qint16 QueryByID(suite::clsOscn &Entity);
    // The item of the partner's number CardItem: 1 found, 0 none, 2 error.
    qint16 QueryByCardItem(suite::clsOscn &Entity);
    QVariant QueryAll(QList<suite::clsOscn> &colOscn);
    // 1 added, 2 the key exists (nothing written), 0 error.
    qint16 AddRecord(suite::clsOscn &Entity);
    // Rewrites the partner's row of OldItemcode: 1 done, 2 no such row, 0 error.
    qint16 UpdateRecord(suite::clsOscn &Entity, const QString &OldItemcode);
    // Always 0.
    qint16 DeleteRecord(suite::clsOscn &Entity);
    // One partner's numbers (itemcode empty), one item's numbers of every partner (CardCode
    // empty), or both conditions, with the item master's name and description.
    QVariant QueryByCardCodeOrItemCode(QList<suite::clsOscn> &colOscn, const QString &CardCode,
                                       const QString &CardType, const QString &itemcode);
};

} // namespace suitestore
