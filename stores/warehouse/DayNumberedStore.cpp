/*
 * Picks a table description and an error trap for a note kind once, at construction, and runs
 * every counter and delete operation with that pair. The number work itself is done by the
 * numbered-store base; the methods here wrap it in trapped and turn its outcome into their
 * answers.
 */
#include "DayNumberedStore.h"

namespace stockstore {

using qe::db::NumberedTable;
using qe::db::Trap;

namespace {

NumberedTable tableOf(DayNumberedNotes notes)
{
    switch (notes) {
    case DayNumberedNotes::PendingInspection:
        // The counter name comes first and the table second; only this kind spells the two
        // differently, t_ against T_.
        return {QStringLiteral("t_WItemh"), QStringLiteral("T_WItemh"),
                QStringLiteral("F_WaitTestNo")};
    case DayNumberedNotes::ProductionReturn:
        return {QStringLiteral("T_WProdOuth"), QStringLiteral("T_WProdOuth"),
                QStringLiteral("F_RetNo")};
    case DayNumberedNotes::Stocktaking:
        return {QStringLiteral("T_WCheckh"), QStringLiteral("T_WCheckh"),
                QStringLiteral("F_ChkNo")};
    case DayNumberedNotes::PurchaseReturn:
        break;
    }
    // Purchase returns break out to here, and so would a kind added to the enum without a case of
    // its own.
    return {QStringLiteral("T_WPurOuth"), QStringLiteral("T_WPurOuth"), QStringLiteral("F_BackNo")};
}

// Pending-inspection notes report counter errors with the stop icon under "错误提示";
// purchase-return, production-return and stocktaking notes as adds do, with the length message.
Trap trapOf(DayNumberedNotes notes)
{
    return notes == DayNumberedNotes::PendingInspection ? Trap::critical() : Trap::error();
}

} // namespace

DayNumberedStore::DayNumberedStore(DayNumberedNotes notes)
    : m_notes(tableOf(notes)), m_trap(trapOf(notes))
{
}

qint16 DayNumberedStore::QueryTF()
{
    return trapped(m_trap, 0, [&]() -> qint16 { return numberedToday(m_notes) ? 2 : 1; });
}

QVariant DayNumberedStore::UpdateAddSitemNo()
{
    // The code from trapped is dropped, so the return value does not show an error.
    trapped(m_trap, 0, [&]() -> qint16 {
        advanceCounter(m_notes);
        return 1;
    });
    return {};
}

QVariant DayNumberedStore::readCounter(core::clsSItemNo &dayRow)
{
    trapped(m_trap, 0, [&]() -> qint16 {
        todaysCounter(m_notes, dayRow);
        return 1;
    });
    return {};
}

qint16 DayNumberedStore::deleteNote(double number, qint16 errorCode)
{
    return trapped(m_trap, errorCode,
                   [&]() -> qint16 { return deleteNumbered(m_notes, number) ? 1 : 0; });
}

} // namespace stockstore
