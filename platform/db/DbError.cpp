#include "DbError.h"

#include "platform/runtime/Record.h"

#include <QRegularExpression>

namespace qe::db {

namespace {

// Client and server errors that mean the server is out of reach or gone: can't connect
// through the socket (2002) or to the host (2003), unknown host (2005), gone away (2006),
// lost during a query (2013) or at reading its first packet (2055), the connection killed
// (1927), the server shutting down (1053), the session ended for inactivity (4031).
bool serverLostNumber(int number)
{
    switch (number) {
    case 2002:
    case 2003:
    case 2005:
    case 2006:
    case 2013:
    case 2055:
    case 1927:
    case 1053:
    case 4031:
        return true;
    default:
        return false;
    }
}

const QString lostText = QStringLiteral("与数据库服务器的连接已中断，请检查网络和数据库服务器后再试。");
const QString unreachableText =
    QStringLiteral("无法连接数据库服务器，请检查网络和数据库服务器后再试。");

// The program's words for an error whose server or driver text a clerk should not read;
// empty when the error's own text is the one to show (the message of a refusal the program
// raised itself, or a fault the data-access frame reports as it is).
QString clerkText(int number)
{
    switch (number) {
    case 1045:
        return QStringLiteral("数据库服务器不接受程序的账号或密码，请检查 my.ini 中的设置。");
    case 1044:
    case 1142:
    case 1143:
        return QStringLiteral("程序的账号没有使用该数据库的权限，请与系统管理员联系。");
    case 1049:
        return QStringLiteral("数据库服务器上没有 my.ini 所指定的数据库，请检查设置。");
    case 1040:
    case 1203:
        return QStringLiteral("数据库服务器的连接已满，请稍后再试。");
    case 1129:
    case 1130:
        return QStringLiteral("数据库服务器不接受本工作站的连接，请与系统管理员联系。");
    case 1205:
    case 1213:
        return QStringLiteral("其他用户正在修改同样的数据，本次操作没有完成，请稍后再试。");
    default:
        return serverLostNumber(number) ? lostText : QString();
    }
}

} // namespace

DbError DbError::fromSql(const QSqlError &e)
{
    bool ok = false;
    const int number = e.nativeErrorCode().toInt(&ok);
    if (ok)
        if (const QString told = clerkText(number); !told.isEmpty())
            return DbError(number, told);
    QString text = e.databaseText();
    if (text.isEmpty())
        text = e.driverText();
    return DbError(ok ? number : 0, text);
}

DbError DbError::notOpened(const QSqlError &e)
{
    bool ok = false;
    const int number = e.nativeErrorCode().toInt(&ok);
    const QString told = ok ? clerkText(number) : QString();
    // Whatever else kept the connection from opening (a driver without a number, a server
    // that refused it some other way) is a server out of reach to the clerk.
    return DbError(ok && number ? number : Unreachable,
                   told.isEmpty() || serverLostNumber(number) ? unreachableText : told);
}

bool DbError::isServerLost() const
{
    return serverLostNumber(m_number) || m_number == Unreachable;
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
