/*
 * Links the line grid of a stock document to the serial pickers and the saved movements. demand()
 * turns grid lines into picker lines, openPicker() hands m_picks to the picker, checkPicks() holds
 * the picks against the grid as it stands, and savePicks() writes them. The check has to come
 * before the save, because it drops outdated picks and builds the arrivals of a transfer. The pick
 * type chooses the picker and the rule class at compile time, while saved movements of both kinds
 * are read through the outbound rules or table.
 */
#include "SerialCapture.h"

#include "FrmABatchInput.h"
#include "FrmABatchOutput.h"
#include "StockLookups.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/Bindings.h"
#include "app/frame/NumericText.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Row.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <cmath>

namespace stockapp {

using frame::numericValue;
using frame::SerialDemandLine;

namespace {

// The pointer carries only a type: a null pointer to Pick selects the overload, so no pick has to
// be made to ask.
constexpr bool isOutbound(const suite::clsIbt1 *) { return true; }
constexpr bool isOutbound(const suite::clsOibt *) { return false; }

void tell(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

QString plain(double number)
{
    return qe::numberText(number);
}

// The saved movements of the document: its picks, or one row per line when summed.
qe::db::Conditions movementsOf(const QString &windowName, const QString &number, int direction)
{
    qe::db::Conditions where;
    where.add(QStringLiteral("F_BaseEntry = ?"), {windowName});
    where.add(QStringLiteral("F_BaseNum = ?"), {number});
    // A direction of 0 adds no condition, so movements in and out both match.
    if (direction != 0)
        where.add(QStringLiteral("F_Direction = ?"), {direction});
    return where;
}

qe::db::Conditions movementsOf(const SerialCaptureDeclaration &d, const QString &number)
{
    return movementsOf(d.windowName, number, d.direction);
}

// A place's name as the place master spells it, trimmed as the pickers store it, for the name
// typed into a line; the typed name, trimmed, when it names no place.
QString storedPlaceName(const QString &typed)
{
    const QString name = pickedPlaceName(placeIdOf(typed.trimmed()));
    return name.isEmpty() ? typed.trimmed() : name;
}

// A pick of the document's line: its number as text, line, item and place (the last two in
// any case).
template <class Pick>
bool sameLine(const QString &number, int line, const QString &item, const QString &warehouse,
              const Pick &pick)
{
    // The number is compared as exact text, so callers pass it trimmed.
    return pick.BaseNum == number && pick.BaseLinNum == line &&
           pick.ItemCode.compare(item, Qt::CaseInsensitive) == 0 &&
           pick.WhsName.compare(warehouse, Qt::CaseInsensitive) == 0;
}

// The picks carry the number the save stores the document under (another when it took the
// next after a collision).
template <class Pick> void restamp(QList<Pick> &picks, double number)
{
    // The first pick stands for all, since the check leaves only picks of one document number. The
    // list must not be empty, which savePicks() makes sure of. The fixed format matters: 1234567
    // in the default format would become 1.23457e+06.
    if (numericValue(picks.first().BaseNum) != number)
        for (Pick &pick : picks)
            pick.BaseNum = QString::number(number, 'f', 0);
}

// The overloads on the list type let savePicks() write picks and arrivals with the same call.
qint16 save(QList<suite::clsIbt1> &picks)
{
    return suiterules::clsBusIbt1().SaVaData(picks);
}

qint16 save(QList<suite::clsOibt> &picks)
{
    return suiterules::clsBusOibt().SaVaData(picks);
}

// The unnamed list is that of the saved movements, which openPicker() leaves empty for outbound
// picks. It is kept so that one call fits both overloads.
void openFor(QWidget &caller, const frame::SerialPickDocument &document,
             QList<suite::clsIbt1> &picks, QList<suite::clsIbt1> &,
             const QList<SerialDemandLine> &lines)
{
    FrmABatchOutput::pickFor(caller, document, lines, picks);
}

// The stock-in picker works on the picks while capturing and lists the given saved
// movements of the document while viewing; its lines carry the demand in clsOibt rows.
void openFor(QWidget &caller, const frame::SerialPickDocument &document,
             QList<suite::clsOibt> &picks, QList<suite::clsOibt> &shown,
             const QList<SerialDemandLine> &lines)
{
    // Status 1 is the capture mode. It decides both how the picker opens and which of the two
    // lists it gets.
    const bool capturing = document.status == 1;
    QList<suite::clsOibt> demand;
    for (const SerialDemandLine &l : lines) {
        suite::clsOibt row;
        row.BaseLinNum = qint16(l.line);
        row.BaseNum = l.number;
        row.ItemCode = l.itemNo;
        row.ItemName = l.itemName;
        row.WhsCode = l.whsCode;
        row.WhsName = l.whsName;
        row.Quantity = numericValue(l.demand);
        row.Remark = l.remark;
        // Status carries the item's ItemBtch mark here, as the demand travels in a movement row.
        row.Status = qint16(l.itemBtch.toInt());
        demand.append(row);
    }
    FrmABatchInput::openFor(caller,
                            {document.cardCode, document.cardName, document.createDate,
                             document.baseType, document.baseEntry, capturing},
                            capturing ? picks : shown, demand);
}

} // namespace

template <class Pick>
SerialCapture<Pick>::SerialCapture(qe::widgets::Grid &lines, SerialCaptureDeclaration declaration)
    : m_lines(lines), m_declaration(std::move(declaration))
{
}

template <class Pick> QString SerialCapture<Pick>::cell(int row, int column) const
{
    return m_lines.text(row, column);
}

// A quantity of 10 with a spare of 2 gives 12. Without a spare column the cell's text passes
// through unchanged.
template <class Pick> QString SerialCapture<Pick>::quantityText(int row) const
{
    const QString quantity = cell(row, m_declaration.quantityColumn);
    if (m_declaration.spareColumn == 0)
        return quantity;
    return plain(numericValue(quantity) + numericValue(cell(row, m_declaration.spareColumn)));
}

template <class Pick> double SerialCapture<Pick>::quantityOf(int row) const
{
    // The quantity and the spare are added as numbers, not as the text the picker shows.
    double quantity = numericValue(cell(row, m_declaration.quantityColumn));
    if (m_declaration.spareColumn != 0)
        quantity += numericValue(cell(row, m_declaration.spareColumn));
    // The size is taken after the spare is added, so the sum and not each part loses its sign.
    return m_declaration.quantityAsMagnitude ? std::fabs(quantity) : quantity;
}

template <class Pick> bool SerialCapture<Pick>::needsPicks(int row) const
{
    // The test for a missing condition comes first, because calling an empty std::function throws.
    return !m_declaration.lineNeedsPicks || m_declaration.lineNeedsPicks(row);
}

// Stops at the first faulty line and tells one fault for it: a missing item before a wrong
// quantity, and that before a missing place. A grid without lines passes. The quantity is tested
// with its sign, so a document whose lines may be negative has to turn checksQuantity off.
template <class Pick> bool SerialCapture<Pick>::linesComplete() const
{
    const QString row = QStringLiteral("第%1行");
    for (int r = 1; r <= m_lines.maxRows(); ++r) {
        QString fault;
        if (cell(r, m_declaration.itemPresentColumn).trimmed().isEmpty())
            fault = QStringLiteral("物料不存在，请检查");
        else if (m_declaration.checksQuantity && numericValue(quantityText(r)) <= 0)
            fault = QStringLiteral("数量不正确，请检查");
        else if (cell(r, m_declaration.warehouseColumn).trimmed().isEmpty() &&
                 (!m_declaration.placeOnlyWherePicked || needsPicks(r)))
            fault = QStringLiteral("仓库不存在，请检查");
        if (!fault.isEmpty()) {
            tell(row.arg(r) + fault);
            return false;
        }
    }
    return true;
}

// While capturing, the demand is read from the grid; otherwise it comes from the saved movements,
// one entry per line. An empty list means that nothing needs picks, which is different from the
// empty optional of a refusal, though openPicker() opens nothing for either.
template <class Pick>
std::optional<QList<SerialDemandLine>>
SerialCapture<Pick>::demand(const frame::SerialPickDocument &document, const QString &number)
{
    if (!linesComplete())
        return std::nullopt;
    QList<SerialDemandLine> lines;
    const SerialCaptureDeclaration &d = m_declaration;
    if (document.status == 1) {
        for (int r = 1; r <= m_lines.maxRows(); ++r) {
            const QString itemText = cell(r, d.itemColumn);
            const std::optional<core::clsEItem> item = engapp::findItem(itemText.trimmed());
            // This is asked of every line, including those that need no picks, so one unknown item
            // stops the whole demand.
            if (!item) {
                tell(QStringLiteral("物料") + itemText + QStringLiteral("不存在，请检查"));
                return std::nullopt;
            }
            // An ItemBtch of 0 marks an item kept without serial or batch numbers. Such a line is
            // skipped before its place is looked up.
            if (item->ItemBtch == 0 || !needsPicks(r))
                continue;
            const QString place = cell(r, d.warehouseColumn);
            const QString placeId = placeIdOf(place.trimmed());
            if (placeId.isEmpty()) {
                tell(QStringLiteral("仓库") + place + QStringLiteral("不存在，请检查"));
                return std::nullopt;
            }
            // For goods going out, 2.7 of a serial item is cut to 2, while 2.7 of a batch item
            // stays as it is.
            QString quantity = quantityText(r);
            // Serials leave stock whole.
            if (isOutbound(static_cast<const Pick *>(nullptr)) && item->ItemBtch == 1)
                quantity = plain(std::floor(numericValue(quantity)));
            if (d.quantityAsMagnitude)
                quantity = plain(std::fabs(numericValue(quantity)));
            // Item and place are spelled as the look-ups give them, not as typed, because
            // checkPicks() later compares the picks with the same spelling. Nothing is picked yet,
            // so the open quantity equals the demand.
            lines.append({.line = r,
                          .number = number.trimmed(),
                          .itemNo = item->ItemNo,
                          .itemName = item->ItemName,
                          .whsCode = placeId,
                          .whsName = placeNameOf(placeId),
                          .demand = quantity,
                          .open = quantity,
                          .remark = cell(r, d.remarkColumn),
                          .itemBtch = QString::number(item->ItemBtch)});
        }
        return lines;
    }
    QList<suite::clsIbt1> saved;
    suiterules::clsBusIbt1().QueryForGridIbt1(saved, suitestore::SerialGrid::LineSummary,
                                              movementsOf(d, number.trimmed()));
    for (const suite::clsIbt1 &s : std::as_const(saved)) {
        // The demand of a saved line still comes from the grid, at the row its BaseLinNum names,
        // so the grid must show the document's lines in their saved order. A demand of 10 with 6
        // saved leaves 4 open.
        QString quantity = quantityText(s.BaseLinNum);
        if (d.quantityAsMagnitude)
            quantity = plain(std::fabs(numericValue(quantity)));
        lines.append({.line = s.BaseLinNum,
                      .number = s.BaseNum,
                      .itemNo = s.ItemCode,
                      .itemName = s.ItemName,
                      .whsCode = s.WhsCode,
                      .whsName = s.WhsName,
                      .demand = quantity,
                      .picked = plain(s.Quantity),
                      .open = plain(numericValue(quantity) - s.Quantity),
                      .rows = QString::number(s.LineNum),
                      .remark = cell(s.BaseLinNum, d.remarkColumn)});
    }
    return lines;
}

template <class Pick>
void SerialCapture<Pick>::openPicker(QWidget &caller, const frame::SerialPickDocument &document,
                                     const QString &number)
{
    const std::optional<QList<SerialDemandLine>> lines = demand(document, number);
    if (!lines || lines->isEmpty())
        return;
    m_shown.clear();
    // This is an ordinary if, so the body must compile for both pick types although it runs for
    // incoming goods only.
    if (document.status != 1 && !isOutbound(static_cast<const Pick *>(nullptr))) {
        qe::db::Statement movements = movementsOf(m_declaration, number.trimmed())
                                          .appliedTo(QStringLiteral("select * from t_ibt1"));
        // Sorted by line first, so that the serials of one line stand together in the view.
        movements.sql += QStringLiteral(" order by F_BaseLinNum, F_SysSerial");
        qe::db::Cursor saved = qe::db::Connection::ofThread().exec(movements);
        while (saved.next()) {
            Pick row;
            qe::db::Row(saved).fill(row);
            m_shown.append(row);
        }
    }
    // The picks go to the picker by reference and stay in this object, where the later check and
    // save find them.
    openFor(caller, document, m_picks, m_shown, *lines);
}

// Builds the demands anew from the grid, as lines may have been edited since the picker was open.
// It changes m_picks: outdated picks are gone even when the check then fails.
template <class Pick> bool SerialCapture<Pick>::checkPicks(const QString &number)
{
    const SerialCaptureDeclaration &d = m_declaration;
    const QString shown = number.trimmed();
    QList<SerialDemand> demands;
    for (int r = 1; r <= m_lines.maxRows(); ++r) {
        const std::optional<core::clsEItem> item = engapp::findItem(cell(r, d.itemColumn).trimmed());
        const QString warehouse = storedPlaceName(cell(r, d.warehouseColumn));
        // A line whose item is not found makes no demand here, so its picks are dropped below. A
        // tracked line without any picks does stay in the list, and its total of 0 then fails
        // unless its quantity is 0 too.
        if (item && item->ItemBtch != 0 && needsPicks(r) &&
            !(d.placeOnlyWherePicked && warehouse.isEmpty()))
            demands.append({r, item->ItemNo, warehouse, quantityOf(r)});
    }
    // Picks of a line whose item or place changed since they were made no longer count.
    m_picks.removeIf([&](const Pick &pick) {
        return std::none_of(demands.cbegin(), demands.cend(), [&](const SerialDemand &demand) {
            return sameLine(shown, demand.line, demand.item, demand.warehouse, pick);
        });
    });
    // Picks of other lines are already gone at this point, so only a total that differs from its
    // line's quantity can fail.
    if (!picksFit(number, demands)) {
        tell(QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对"));
        return false;
    }
    return d.receivingColumn == 0 || buildArrivals();
}

template <class Pick>
bool SerialCapture<Pick>::picksFit(const QString &number, const QList<SerialDemand> &lines) const
{
    const QString shown = number.trimmed();
    const auto ofLine = [&](const SerialDemand &demand, const Pick &pick) {
        return sameLine(shown, demand.line, demand.item, demand.warehouse, pick);
    };
    // checkPicks() has removed such picks beforehand; the test matters to a caller that brings its
    // own list of lines.
    for (const Pick &pick : m_picks)
        if (std::none_of(lines.cbegin(), lines.cend(),
                         [&](const SerialDemand &demand) { return ofLine(demand, pick); }))
            return false;
    return std::all_of(lines.cbegin(), lines.cend(), [&](const SerialDemand &demand) {
        double picked = 0;
        for (const Pick &pick : m_picks)
            if (ofLine(demand, pick))
                picked += pick.Quantity;
        // The comparison is exact: picks of 4 and 6 fit a demand of 10, and picks of 4 and 5 do
        // not.
        return picked == demand.quantity;
    });
}

template <class Pick> bool SerialCapture<Pick>::buildArrivals()
{
    // Starting empty keeps a repeated check from doubling the arrivals. A refusal further down may
    // leave some of them built, so the caller must not save after a false return.
    m_arrivals.clear();
    for (const Pick &pick : std::as_const(m_picks)) {
        // The pick's line number is also its grid row, which is how each pick finds the receiving
        // place of its own line.
        const QString place = cell(pick.BaseLinNum, m_declaration.receivingColumn);
        const QString placeId = placeIdOf(place.trimmed());
        if (placeId.isEmpty()) {
            tell(QStringLiteral("仓库") + place + QStringLiteral("不存在，请检查"));
            return false;
        }
        // The serial as picked, coming into the receiving place.
        suite::clsOibt arrival;
        // The values are copied by position, not by name. Both record types must therefore list
        // matching properties in the same order, and the arrival must have at least as many as the
        // pick. A property added to one type alone would shift or break the copy.
        const auto from = pick.recordType().properties();
        const auto to = arrival.recordType().properties();
        for (size_t i = 0; i < from.size(); ++i)
            to[i].put(arrival, from[i].get(pick));
        // From here on the arrival departs from the pick it was copied from: it names the
        // receiving place, and direction 1 books it into stock.
        arrival.LineNum = 0;
        arrival.WhsCode = placeId;
        arrival.WhsName = placeNameOf(placeId);
        arrival.Status = 1;
        arrival.Direction = 1;
        m_arrivals.append(arrival);
    }
    return true;
}

template <class Pick> qint16 SerialCapture<Pick>::savePicks(double number)
{
    // No picks is a normal outcome, and leaving here also keeps restamp() from reading the first
    // entry of an empty list.
    if (m_picks.isEmpty())
        return 0;
    restamp(m_picks, number);
    if (m_declaration.receivingColumn == 0)
        return save(m_picks);
    // Nothing has been written yet here, and restamp() needs at least one arrival.
    if (m_arrivals.isEmpty())
        return 0;
    restamp(m_arrivals, number);
    // Every pick leaves the issuing place before the first arrives, so a serial's arrival
    // follows its departure in its movement lines.
    // The arrivals stay as the save's check built them: a save run again after a deadlock
    // writes them again, and the next check builds them afresh.
    if (save(m_picks) != 1)
        return 2;
    // The picks are already written by now, so a refusal of the arrivals relies on the caller's
    // transaction to take them back.
    return save(m_arrivals);
}

qe::OleDate pickDate(const QString &text)
{
    // As dates are typed, or in the workstation's short form the note shows its date in.
    const std::optional<qe::OleDate> date = frame::shownDateOf(text);
    // Reading the date below is valid only because the refusal does not come back here; an empty
    // optional must not be dereferenced.
    if (!date)
        frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    return *date;
}

bool refusedForSavedMovements(const QString &windowName, const QString &number, int direction,
                              bool unreadRefuses)
{
    QList<suite::clsIbt1> saved;
    const qint16 found = suiterules::clsBusIbt1().QueryForGridIbt1(
        saved, suitestore::SerialGrid::FirstLine,
        movementsOf(windowName, number.trimmed(), direction));
    // A result of 2 is a failed look-up, for which the caller has chosen the answer. Only a result
    // of 1 means that movements were found and brings up the message below.
    if (found == 2)
        return unreadRefuses;
    if (found != 1)
        return false;
    tell(QStringLiteral("有维护批次或序列号，不允许修改"));
    return true;
}

template <class Pick>
bool SerialCapture<Pick>::hasSavedPicks(const QString &number, bool unreadRefuses)
{
    // Window name and direction come from the declaration, so this asks about the same movements
    // that demand() lists for a view.
    return refusedForSavedMovements(m_declaration.windowName, number, m_declaration.direction,
                                    unreadRefuses);
}

// The member functions are defined here and not in the header, so each pick type in use must be
// instantiated here or its callers will not link. A further type would also need its own
// isOutbound(), save() and openFor().
template class SerialCapture<suite::clsIbt1>;
template class SerialCapture<suite::clsOibt>;

} // namespace stockapp
