/*
 * Binds the shared document line operations to t_jwo1, where F_TransId and the line number
 * together find a line.
 */
#include "clsDataJwo1.h"

namespace suitestore {

using suite::clsJwo1;

clsDataJwo1::clsDataJwo1()
    : DocumentLineStore(QStringLiteral("t_jwo1"), QStringLiteral("F_TransId"))
{
}

qint16 clsDataJwo1::QueryByID(clsJwo1 &Entity)
{
    return readLine(Entity, Entity.TransId, Entity.No);
}

qint16 clsDataJwo1::Queryjwo1(double TransId, QList<clsJwo1> &colljwo1)
{
    return appendLines(colljwo1, TransId);
}

qint16 clsDataJwo1::AddRecord(clsJwo1 &Entity)
{
    return addLine(Entity, Entity.TransId, Entity.No);
}

qint16 clsDataJwo1::UpdateRecord(clsJwo1 &Entity, const QString &)
{
    return updateLine(Entity, Entity.TransId, Entity.No, 0, 2);
}

qint16 clsDataJwo1::DeleteRecord(clsJwo1 &Entity, double TransId)
{
    // The claim is taken from the argument, not from Entity.TransId; Entity supplies just the line
    // number.
    return deleteLine(TransId, Entity.No);
}

} // namespace suitestore
