/*
 * Reads and writes the t_Omrv rows, each addressed by its number F_DocNo. A reader moves from
 * coarse to fine: QueryLasted12month gives months, QueryMonthItem takes one of them and gives its
 * document numbers, and GetItemByDocNo loads the full row for one number. For a new document
 * GetMaxNo supplies the day's highest number, the caller forms the next one, and AddRecord refuses
 * it if it is already taken.
 */
#include "clsDataOmrv.h"

#include "platform/db/DocumentNumbers.h"
#include "stores/suite/ledger/MonthsOfNumbers.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using suite::clsOmrv;

namespace {

// Takes the statement up to its condition, so a delete fits as well as a select. The number is
// bound as a parameter and not written into the text.
Statement byNumber(const char *select, double docNo)
{
    return {QLatin1StringView(select) + QStringLiteral(" where F_DocNo = ?"),
            {qe::db::exactNumber(docNo)}};
}

} // namespace

qint16 clsDataOmrv::AddRecord(clsOmrv Entity, const QString &, qint16)
{
    // The 2 answers an error and the last 0 a number already taken, the reverse of what guardedAdd
    // answers when these arguments are left out.
    return guardedAdd(byNumber("select 1 from t_Omrv", Entity.DocNo),
                      insertOf(QStringLiteral("t_Omrv"), Entity), 2, Trap::error(), 0);
}

qint16 clsDataOmrv::UpdateRecord(clsOmrv &Entity)
{
    // Entity.DocNo picks the row, so a changed number addresses another document instead of
    // renumbering this one.
    return cursorUpdateTested(
        updateOf(QStringLiteral("t_Omrv"), Entity,
                 {QStringLiteral("F_DocNo = ?"), {qe::db::exactNumber(Entity.DocNo)}}),
        0, 2);
}

qint16 clsDataOmrv::DeleteRecord(clsOmrv &Entity, const QString &)
{
    return statementUpdate(byNumber("delete from t_Omrv", Entity.DocNo), 2);
}

QVariant clsDataOmrv::QueryLasted12month(QList<clsOmrv> &objcollMonth)
{
    // DocNo holds a month here, for example 202403, and not a document number; it can be passed as
    // it is to QueryMonthItem.
    return monthListAnswer(
        readList<clsOmrv>({newestMonthsOf("t_Omrv", "F_DocNo", 12)}, objcollMonth,
                          [](const Row &row, clsOmrv &r) { r.DocNo = row.number(u"F_DocNo"); }));
}

qint16 clsDataOmrv::QueryMonthItem(QList<clsOmrv> &objcollMonthItem, const double &DocNo)
{
    // The first six digits of a number are its month: a number starting with 202403 is listed for
    // month 202403.
    return readList<clsOmrv>({QStringLiteral("select F_DocNo from t_Omrv "
                                             "where left(F_DocNo, 6) = ? order by F_DocNo"),
                              {monthText(DocNo)}},
                             objcollMonthItem,
                             [](const Row &row, clsOmrv &r) { r.DocNo = row.number(u"F_DocNo"); });
}

qint16 clsDataOmrv::GetItemByDocNo(clsOmrv &Entity)
{
    return readRecord(byNumber("select * from t_Omrv", Entity.DocNo),
                      [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataOmrv::GetLastestItem(clsOmrv &Entity)
{
    // The highest number over all dates counts as the latest, where GetMaxNo looks at one date
    // only.
    return readRecord({QStringLiteral("select * from t_Omrv order by F_DocNo desc limit 1")},
                      [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataOmrv::GetMaxNo(clsOmrv &Entity, const qe::OleDate &DocDate)
{
    // An aggregate without grouping gives one row even for a day without documents, so that case
    // ends in DocNo 0 and not in "none found". Nothing is reserved: two callers can read the same
    // maximum, and the later AddRecord then answers 0.
    return readRecord({QStringLiteral("select max(F_DocNo) as F_DocNo from t_Omrv "
                                      "where F_DocDate = ?"),
                       {qe::kinds::dateToDb(DocDate)}},
                      [&](const Row &row) { Entity.DocNo = row.number(u"F_DocNo"); });
}

} // namespace suitestore
