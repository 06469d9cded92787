#pragma once

#include "platform/runtime/OleDate.h"
#include "records/suite/SuiteJournalRecords.h"

namespace ledgerapp {

// Gives a new journal entry its transaction id and the next number of the numbering date's
// sequence (YYYYMMDD001 for the date's first), or the next free number after it where
// another date's sequence took it. Called inside the posting's transaction: the highest id
// and number are read under their locks, so postings at the same moment follow each other.
void numberEntry(suite::clsOjdt &entry, qe::OleDate numberingDate);

// Posts the unposted voucher of that transaction id as a journal entry, in one transaction
// that decides on the voucher under its lock (posted once when two workstations post it):
// the entry takes the next transaction id and the next number of the day, the voucher's
// header and lines (each line moving its account's balance), "OBTD" as its source with the
// voucher's id, and the posting user as approver, who is also written into the voucher. True
// when posted or when no unposted voucher has that id; false after a failure's message.
bool PostVoucher(double transId, qe::OleDate numberingDate);

// Takes the posted entry of that transaction id back, in one transaction: its lines (their
// balances moving back) and header go, and the voucher it was posted from is unposted again.
// Refused, with "有后期结帐凭证，请先反结帐", while a closing entry is dated after the check
// date: then true, and nothing changes. False otherwise, also after a failure's message (a
// failed read or write changes nothing).
bool UnpostEntry(double transId, qe::OleDate checkDate);

} // namespace ledgerapp
