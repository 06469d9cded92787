#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/SysRecords.h"

namespace stockstore {

// The warehouse documents numbered by day through T_SItemNo: YYYYMMDD and the day's sequence
// 001, 002 ..., today being the server's date.
enum class DayNumberedNotes {
    PendingInspection, // T_WItemh by F_WaitTestNo, counted as "t_WItemh"
    PurchaseReturn,    // T_WPurOuth by F_BackNo, counted as "T_WPurOuth"
    ProductionReturn,  // T_WProdOuth by F_RetNo, counted as "T_WProdOuth"
    Stocktaking,       // T_WCheckh by F_ChkNo, counted as "T_WCheckh"
};

// The base of the header store of a day-numbered warehouse document: the day counter
// operations, alike for every such document but for its table, its counter name and the
// message its counter errors show.
class DayNumberedStore : public qe::db::NumberedStore {
public:
    // 1 when no note is numbered today, 2 when one is, 0 after an error.
    qint16 QueryTF();
    // After a successful add: today's counter row goes up by one, or is made at YYYYMMDD001,
    // whatever number the note carries; refused with the message that the day's numbers are
    // used up when it would pass the day's 999th. Always empty.
    QVariant UpdateAddSitemNo();

protected:
    explicit DayNumberedStore(DayNumberedNotes notes);

    // The counter read (the header store names it): the proposal for a new note, today's
    // counter row when it holds today's highest note number, else (no note today, or a
    // counter out of step with today's notes) the counter name, YYYYMMDD001 and today; refused
    // when today's highest is the day's 999th. Always empty; after an error the record keeps
    // what was set.
    QVariant readCounter(core::clsSItemNo &dayRow);
    // Deletes the note and gives its number back to its day's counter row: 1 deleted, 0 no
    // such note (nothing changed), errorCode after an error (nothing changed).
    qint16 deleteNote(double number, qint16 errorCode);

    // The note table, its number column and its counter name.
    const qe::db::NumberedTable &notes() const { return m_notes; }
    // How the counter operations report an error.
    const qe::db::Trap &counterTrap() const { return m_trap; }

private:
    qe::db::NumberedTable m_notes;
    qe::db::Trap m_trap;
};

} // namespace stockstore
