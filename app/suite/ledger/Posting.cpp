#include "Posting.h"

#include "app/frame/FunctionWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Connection.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "rules/suite/LedgerRules.h"

namespace ledgerapp {

using namespace Qt::StringLiterals;

namespace {

// The same properties of another record kind: a voucher's header or line as an entry's.
template <class To, class From> To copied(const From &from)
{
    To to;
    for (const qe::Property &p : from.recordType().properties())
        qe::putProperty(to, p.name, qe::getProperty(from, p.name));
    return to;
}

// What the posting's work answers when the voucher is no longer waiting: nothing to do.
constexpr qint16 alreadyPosted = 3;

} // namespace

void numberEntry(suite::clsOjdt &entry, qe::OleDate numberingDate)
{
    suiterules::clsBusOjdt entries;
    suite::clsOjdt highest;
    entries.GetMaxNo(highest, numberingDate);
    double number = highest.Number != 0
                        ? highest.Number + 1
                        : numberingDate.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    // Another date's sequence can have reached this number already (an entry numbered by
    // its due date keeps its reference date): the posting takes the next free one.
    qe::db::Connection &db = qe::db::Connection::ofThread();
    while (db.exec({u"select 1 from t_ojdt where F_Number = ? for update"_s,
                    {qe::db::exactNumber(number)}})
               .next())
        ++number;
    entry.Number = number;
    entries.GetMaxid(highest);
    entry.TransId = highest.TransId + 1;
}

bool PostVoucher(double transId, qe::OleDate numberingDate)
{
    const QString user = shell::Session::current().userId;
    // The entry, its lines with their balances and the voucher's approver, whole or not at all.
    // The voucher is decided on under its lock: a posting of it on another workstation at the
    // same moment waits here and then finds it posted, so it is posted once.
    const qint16 posted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        qe::db::Connection &db = qe::db::Connection::ofThread();
        if (!db.exec({u"select 1 from t_obtd where F_TransId = ? and coalesce(F_Approver, '') "
                      "= '' for update"_s,
                      {qe::db::exactNumber(transId)}})
                 .next())
            return alreadyPosted;
        suite::clsObtd voucher;
        voucher.TransId = transId;
        if (suiterules::clsBusObtd().GetItemByTransId(voucher) != 1)
            return 0;
        QList<suite::clsbtd1> lines;
        suiterules::clsBusBtd1().QueryBtd1(transId, lines);
        auto entry = copied<suite::clsOjdt>(voucher);
        numberEntry(entry, numberingDate);
        entry.TransType = u"OBTD"_s;
        entry.BaseRef = voucher.TransId;
        entry.Approver = user;
        if (suiterules::clsBusOjdt().AddRecord(entry, u"t_ojdt"_s, 1) != 1)
            return 0;
        suiterules::clsBusJdt1 entryLines;
        for (const suite::clsbtd1 &line : lines) {
            auto posted = copied<suite::clsJdt1>(line);
            posted.TransId = entry.TransId;
            if (entryLines.AddRecord(posted) != 1)
                return 0;
        }
        db.exec({u"update t_obtd set F_Approver = ? where F_TransId = ?"_s,
                 {user, qe::db::exactNumber(voucher.TransId)}});
        return 1;
    });
    return posted == 1 || posted == alreadyPosted;
}

bool UnpostEntry(double transId, qe::OleDate checkDate)
{
    // The closing check, the entry's reads, its lines with their balances, the header and the
    // voucher's approver go together: a read or write that fails ends this entry's unposting
    // with its message and changes nothing, and the caller goes on with its next entry.
    bool laterClosing = false;
    qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        qe::db::Connection &db = qe::db::Connection::ofThread();
        laterClosing =
            db.exec({u"select 1 from t_ojdt where F_AdjTran = 1 and F_RefDate > ? limit 1"_s,
                     {checkDate.toDate()}})
                .next();
        if (laterClosing)
            return 0;
        // The entry's header is taken before its lines, in the order the entry window's save
        // and delete take them, so one under way on another workstation is waited for rather
        // than met head-on; the lines given back are the ones stored under it then.
        if (!shell::NumberStoredNow(u"t_ojdt"_s, u"F_TransId"_s, transId))
            return 0;
        suite::clsOjdt entry;
        entry.TransId = transId;
        if (suiterules::clsBusOjdt().GetItemByTransId(entry) != 1)
            return 0;
        suiterules::clsBusJdt1 lineRules;
        for (suite::clsJdt1 line :
             shell::StoredLinesNow<suite::clsJdt1>(u"t_jdt1"_s, u"F_TransId"_s, transId))
            if (lineRules.DeleteRecord(line, transId) != 1)
                return 0;
        if (suiterules::clsBusOjdt().DeleteRecord(entry, u"t_ojdt"_s) != 1)
            return 0;
        if (entry.BaseRef != 0)
            db.exec({u"update t_obtd set F_Approver = '' where F_TransId = ?"_s, {entry.BaseRef}});
        return 1;
    });
    if (laterClosing)
        qe::ui::msgBox(u"有后期结帐凭证，请先反结帐"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
    return laterClosing;
}

} // namespace ledgerapp
