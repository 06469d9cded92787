#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qe::widgets {
class Grid;
}

// The look-ups the warehouse windows share on storage places, issuers and the stock of an
// item at a place.
namespace stockapp {

// Every storage place's name, in the stored order; empty when the places cannot be read.
QStringList placeNames();
// A place's code by its name and its name by its code; empty when no place has it.
QString placeIdOf(const QString &placeName);
QString placeNameOf(const QString &placeId);
// A place's name as the serial and batch pickers store it in their picks: trimmed.
QString pickedPlaceName(const QString &placeId);

// Every issuer's name, in the stored order.
QStringList issuerNames();
// An issuer's code by name and name by code; empty when none has it.
QString issuerIdOf(const QString &issuerName);
QString issuerNameOf(const QString &issuerId);

// Every keeper's name, in the stored order; a keeper's code by name and name by code.
QStringList keeperNames();
QString keeperIdOf(const QString &keeperName);
QString keeperNameOf(const QString &keeperId);

// The stock of the item at the place (by code); none when the place has no stock row for it.
std::optional<double> stockAt(const QString &itemNo, const QString &placeId);

// The item master's name, description and unit of the item in the row's itemColumn, into the
// three columns after it; left as they are when the item master has no such item.
void showItemColumns(qe::widgets::Grid &grid, int row, int itemColumn);

} // namespace stockapp
