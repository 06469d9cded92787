/*
 * Presents customers and suppliers as one catalogue, with the kind in ModuleID, the number in
 * RightID and the full name in RightName. Column aliases bring the two differently named tables
 * into this one record shape, so QueryAll can fill both with the same loop.
 */
#include "clsDataDataModule.h"

namespace sysstore {

using core::clsSSpecModule;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataDataModule::QueryAll(QList<clsSSpecModule> &colSSpecModule)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        // The list may arrive with entries in it, so only growth counts: with 5 entries before and
        // both tables empty it still holds 5, and the answer is 0.
        const qsizetype before = colSSpecModule.size();
        // Both reads share one trap, so if the supplier query fails the answer is 2 although the
        // customers are already in the list.
        for (const QString &sql :
             {QStringLiteral("select 'C' as F_ModuleID,F_CustNo as F_RightID,"
                             "F_CustFullName as F_RightName from t_bcustom"),
              QStringLiteral("select 'S' as F_ModuleID,F_ProviderNo as F_RightID,"
                             "F_FullName as F_RightName from t_cprovider")}) {
            qe::db::Cursor q = exec({sql});
            while (q.next()) {
                clsSSpecModule entry;
                Row(q).fill(entry);
                colSSpecModule.append(entry);
            }
        }
        return colSSpecModule.size() > before ? 1 : 0;
    });
}

qint16 clsDataDataModule::QueryByID(clsSSpecModule &Entity)
{
    // Only this local copy is put in upper case; the record keeps its kind as the caller wrote it.
    const QString kind = Entity.ModuleID.toUpper();
    QString sql;
    if (kind == QLatin1String("C"))
        sql = QStringLiteral(
            "select F_CustFullName as F_RightName from t_bcustom where F_CustNo = ?");
    else if (kind == QLatin1String("S"))
        sql = QStringLiteral(
            "select F_FullName as F_RightName from t_cprovider where F_ProviderNo = ?");
    else
        return 0; // no other kind names anything
    // The select returns the name alone, so the fill is limited to that field and the kind and
    // number stay unchanged.
    return readRecord({sql, {Entity.RightID}},
                      [&](const Row &row) { row.fill(Entity, {"RightName"}); });
}

} // namespace sysstore
