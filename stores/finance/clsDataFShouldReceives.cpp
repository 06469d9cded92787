/*
 * Lists a statement's sales-return lines and purges old ones. The purge takes the dates from the
 * note headers in T_WOutBackh, so it must run while those still exist; a note dated on the cut-off
 * day keeps its lines.
 */
#include "clsDataFShouldReceives.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

qint16 clsDataFShouldReceives::QueryAll(QList<core::clsFShouldReceives> &objColl, double AccNo)
{
    return readList({QStringLiteral("select * from T_FShouldReceives where F_AccNo = ? "
                                    "order by F_OutBkNo, F_ProdNo"),
                     {qe::db::exactNumber(AccNo)}},
                    objColl);
}

qint16 clsDataFShouldReceives::DeleteByOutBkNo(const qe::OleDate &datset)
{
    return statementUpdate({QStringLiteral("delete from T_FShouldReceives where F_OutBkNo in "
                                           "(select F_OutBkNo from T_WOutBackh "
                                           "where F_OutBkDate < date(?))"),
                            {qe::kinds::dateToDb(datset)}},
                           2, qe::db::Trap::stop());
}

} // namespace finstore
