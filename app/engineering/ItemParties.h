#pragma once

#include <QList>
#include <QString>

#include <utility>

// The five parties an item names (storage place, warehouse keeper, material issuer, incoming
// inspector, buyer): their tables, identifier and name columns and the captions the windows
// give them.
namespace engapp {

struct ItemParty {
    QString table, idColumn, nameColumn, idCaption, nameCaption;
};

// In the order of the item's columns: place, keeper, issuer, inspector, buyer.
const QList<ItemParty> &itemParties();

// The identifiers and names of one party's table, in the order the table gives them, each
// name containing the text and each identifier the other where given (typed texts bound,
// their '%' and '_' as wildcards).
QList<std::pair<QString, QString>> partyEntries(const ItemParty &party, const QString &idPart = {},
                                                const QString &namePart = {});

} // namespace engapp
