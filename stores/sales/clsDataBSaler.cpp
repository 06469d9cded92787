#include "clsDataBSaler.h"

namespace salesstore {

using core::clsBSaler;
using qe::db::Row;
using qe::db::Trap;
using qe::db::trimBlanks;

qint16 clsDataBSaler::QueryByID(clsBSaler &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_BSaler where F_SalerID = ?"), {Entity.SalerID}},
        [&](const Row &row) { row.fill(Entity); });
}

void clsDataBSaler::QueryAll(QList<clsBSaler> &colSaler)
{
    readList<clsBSaler>(
        {QStringLiteral("select * from T_BSaler")}, colSaler,
        [](const Row &row, clsBSaler &e) {
            row.fill(e, {"Saler_1st", "SalerID"});
        },
        0, Trap::error());
}

qint16 clsDataBSaler::AddRecord(clsBSaler &Entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_BSaler where F_SalerID = ?"), {Entity.SalerID}},
        insertOf(QStringLiteral("T_BSaler"), Entity, {"SalerID", "Saler_1st"}));
}

qint16 clsDataBSaler::UpdateRecord(clsBSaler &Entity, const QString &TempId)
{
    return statementUpdate(
        {QStringLiteral("update T_BSaler set F_Saler_1st = ?, F_SalerId = ? where F_SalerID = ?"),
         {trimBlanks(Entity.Saler_1st), trimBlanks(Entity.SalerID), trimBlanks(TempId)}},
        0);
}

qint16 clsDataBSaler::DeleteRecord(clsBSaler &Entity)
{
    return cursorDeleteTested(QStringLiteral("T_BSaler"),
                              {QStringLiteral("F_SalerID = ?"), {Entity.SalerID}}, 2, 0);
}

void clsDataBSaler::QuerySalerName(QList<clsBSaler> &colSaler, const QString &SalerID)
{
    clsBSaler e;
    const qint16 found = readRecord(
        {QStringLiteral("select F_SalerID, concat_ws('-', F_SalerID, F_Saler_1st) as f_saler_1st "
                        "from T_BSaler where F_SalerID = ?"),
         {SalerID}},
        [&](const Row &row) {
            row.fill(e, {"Saler_1st", "SalerID"});
        },
        2, Trap::error());
    if (found != 2)
        colSaler.append(e);
}

} // namespace salesstore
