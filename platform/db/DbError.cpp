#include "DbError.h"

#include "platform/runtime/Record.h"

namespace qe::db {

DbError DbError::fromSql(const QSqlError &e)
{
    bool ok = false;
    const int number = e.nativeErrorCode().toInt(&ok);
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.driverText();
    return DbError(ok ? number : 0, text);
}

DbError DbError::noCurrentRow()
{
    return DbError(NoCurrentRow,
                   QStringLiteral("没有当前记录：要修改或删除的记录不存在或已被删除。"));
}

DbError DbError::rolledBack()
{
    return DbError(RolledBack, QStringLiteral("操作中有一步失败，整个操作已撤销，没有保存任何内容。"));
}

DbError DbError::invalidUseOfNull()
{
    return DbError(InvalidUseOfNull, dispatchErrorText(DispatchError::InvalidUseOfNull));
}

} // namespace qe::db
