#pragma once

#include "platform/db/Transaction.h"

// The headers numbered by day through T_SItemNo: the counter is advanced by the business
// class once the header is stored.
namespace stockrules {

// Adds the header and, once it is stored, advances today's counter, both in one transaction,
// so a header never stands without its count nor a count without its header. Gives the add's
// code; an error in either step (told by the step) undoes both and gives errorCode.
template <class Notes, class R> qint16 addAndCount(Notes &notes, R &Entity, qint16 errorCode)
{
    return qe::db::atomically(qe::db::Trap::error(), errorCode, [&]() -> qint16 {
        const qint16 code = notes.AddRecord(Entity);
        if (code == 1)
            notes.UpdateAddSitemNo();
        return code;
    });
}

} // namespace stockrules
