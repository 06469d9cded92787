#include "DbError.h"

#include "platform/runtime/Record.h"

#include <QRegularExpression>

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

DbError DbError::keyTaken(const DbError &duplicate)
{
    // The server names the clashing value as "Duplicate entry '<value>' for key '<name>'".
    static const QRegularExpression entry(QStringLiteral("'(.*)' for key"));
    const QRegularExpressionMatch m = entry.match(duplicate.text());
    return DbError(
        KeyTaken,
        m.hasMatch()
            ? QStringLiteral("不能保存：%1 已被另一条记录使用，请检查。").arg(m.captured(1))
            : QStringLiteral("不能保存：内容与另一条记录重复，请检查。"));
}

DbError DbError::numberTaken(qint64 number)
{
    return DbError(NumberTaken,
                   QStringLiteral("单据编号 %1 已被其他用户使用，请重新取号。").arg(number));
}

DbError DbError::invalidUseOfNull()
{
    return DbError(InvalidUseOfNull, dispatchErrorText(DispatchError::InvalidUseOfNull));
}

} // namespace qe::db
