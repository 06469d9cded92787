#pragma once

#include "platform/runtime/OleDate.h"
#include "records/core/PlanRecords.h"
#include "records/core/ProdRecords.h"
#include "records/suite/SuiteRoutingRecords.h"

#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

// What a manufacturing notice writes beyond its own header: the order requirement of its
// batch, its lines, the circulation steps of its work order and, for a rework, disassembly or
// other notice, the order batch it makes for itself. Each write of the notice window runs here
// in one transaction, so a notice is stored, changed or deleted whole or not at all.
namespace prodapp {

// The lines a save writes. A grid whose rows failed their checks is left out: its stored
// lines stay as they are.
struct NoticeLines {
    QList<core::clsMMakePlani> materials;
    bool materialsChecked = true;
    QList<core::clsMMakePlans> specs;
    bool specsChecked = true;
};

// The batch a new notice of another kind than general makes for itself: "自制加工", ordered as
// many as the notice produces, due on the notice's date, finally reviewed by the user under
// the notice's kind ("重工制令", "拆卸制令", "其他制令").
struct OwnBatch {
    QString custNo;
    QString itemNo;
    double quantity = 0;
    qe::OleDate day;
    QString kind;
};

// The planned circulation steps of a new work order: one per routing step of the product in
// the order the routing gives them, numbered "1", "2" ..., each planned for the whole quantity
// from the start day.
QList<suite::clsMCircul> circulationOf(const QString &itemNo, double woNo, double quantity,
                                       qe::OleDate start);

// The window's check of the notice against its batch's order requirement row as it stands
// under the save's lock, the notice's stored production quantity beside it (0 for a new
// notice): false, after its message, ends the save with nothing written.
using BatchCheck = std::function<bool(const core::clsPOrder &batch, double storedQty)>;

// What addNotice and updateNotice answer when the header itself was refused, after its
// message: nothing is written, and the window shows the chosen notice again as stored.
constexpr qint16 HeaderRefused = 3;
// What updateNotice answers when the notice is no longer stored as its lock finds it: nothing
// is written.
constexpr qint16 NoticeGone = 4;

// Stores a new notice: its own batch first when it has one (its number then goes into the
// header), the header, the batch's production quantity, date and latest notice, the lines and
// the circulation steps. A number another workstation stored meanwhile gives way to the next
// free one, which the header then holds. 1 stored; HeaderRefused; 0 another failure, after its
// message (nothing written, the header's number as it was); a routing that cannot be read is
// told under the critical icon and the caption given.
qint16 addNotice(core::clsMMakePlanh &header, const NoticeLines &lines,
                 const std::optional<OwnBatch> &own, const QString &caption,
                 const BatchCheck &batchAllows = {});
// Stores a changed notice: the header with the status and free columns it holds under its
// lock, the batch's production quantity (less the notice's stored quantity, read under the
// same lock) and date, and the lines of each checked grid in place of the stored ones. 1
// stored; HeaderRefused; NoticeGone; 0 another failure after its message (nothing written).
qint16 updateNotice(core::clsMMakePlanh &header, const NoticeLines &lines,
                    const BatchCheck &batchAllows = {});
// What deleteNotice answers when production began on the notice's batch, as the batch stands
// under the delete's lock: something of it is stocked in, or a take note was made against it;
// and when the notice stored under the number is not a general one. Nothing is deleted; the
// window tells why.
constexpr qint16 StockedIn = 5;
constexpr qint16 MaterialTaken = 6;
constexpr qint16 NotGeneral = 7;

// Deletes a notice with its lines and circulation steps and takes the quantity it holds off
// its batch, both read under the notice's lock (never below 0; the batch's latest notice goes
// to 0 when it was this one). 1 deleted, 2 no such notice, StockedIn, NotGeneral,
// MaterialTaken, 0 a failure after its message; nothing changes unless the notice goes.
qint16 deleteNotice(double woNo);

// One row of a notice's kit tracking: batch, notice, item, name, specification, dosage, waste,
// need, taken, stock, shortage (stock less what is still to take), purchase order, its
// quantity, due date and received quantity; a null value stays null.
QList<QVariantList> kitTracking(double woNo);

} // namespace prodapp
