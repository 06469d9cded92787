#include "Soak.h"

#include "platform/settings/MyIni.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace soak {

void RunFolder::use() const
{
    // The key that seals the password in my.ini lives in the run's own config folder.
    qputenv("XDG_CONFIG_HOME", config().toUtf8());
    qe::settings::MyIni::setPath(myIni());
}

MessageKind classify(const QString &text)
{
    if (text.contains(QStringLiteral("Deadlock"), Qt::CaseInsensitive) ||
        text.contains(QStringLiteral("其他用户正在修改同样的数据")))
        return MessageKind::Deadlock;
    if (text.contains(QStringLiteral("Lock wait timeout"), Qt::CaseInsensitive))
        return MessageKind::LockWait;
    for (const char *refusal :
         {"出货数量大于应出货数量", "出货数量超出", "累计入库数量不能大于采购数量",
          "系统生成的订单号码已经存在", "该入库单号已被占用", "生成的出货单号已存在",
          // A batch shipped out in full, by this or another workstation, or closed.
          "出货数量不能为空", "该订单已结案", "该采购单已结案", "有重复的订单批号",
          "今天的单据编号已用完",
          // A save that met its number taken in every round it tried.
          "已被其他用户使用，请重新取号",
          // An order checked, approved or sent to review is neither modified nor deleted.
          "此订单已经",
          // A shipping line's edit refused by its posting (more than owed, no order line):
          // the lines' box after the posting's own.
          "更新明细失败"})
        if (text.contains(QString::fromUtf8(refusal)))
            return MessageKind::Refusal;
    if (text.contains(QStringLiteral("无法连接数据库服务器")) ||
        text.contains(QStringLiteral("与数据库服务器的连接")))
        return MessageKind::Connection;
    // Whatever else a clerk saw (a server's or driver's own text among it) is held against
    // the run.
    return MessageKind::Other;
}

QString nameOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Deadlock:
        return QStringLiteral("deadlock");
    case MessageKind::LockWait:
        return QStringLiteral("lockwait");
    case MessageKind::Connection:
        return QStringLiteral("connection");
    case MessageKind::Question:
        return QStringLiteral("question");
    case MessageKind::Refusal:
        return QStringLiteral("refusal");
    case MessageKind::Other:
        break;
    }
    return QStringLiteral("other");
}

Journal::Journal(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        std::fprintf(stderr, "qe-soak: cannot open %s\n", qPrintable(path));
        std::exit(1);
    }
}

Journal::~Journal()
{
    ::close(m_fd);
}

void Journal::result(const QStringList &fields, int code)
{
    write(QStringLiteral("R"), fields + QStringList{QString::number(code)}, false);
}

void Journal::message(MessageKind kind, const QString &text)
{
    QString flat = text;
    flat.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    write(QStringLiteral("M"), {nameOf(kind), flat}, true);
}

void Journal::end(int seconds)
{
    write(QStringLiteral("E"), {QString::number(seconds)}, true);
}

void Journal::write(const QString &tag, const QStringList &fields, bool durable)
{
    const QByteArray line = (QStringList{tag} + fields).join(QLatin1Char('\t')).toUtf8() + '\n';
    // One write per line: O_APPEND keeps a line whole even when the process dies after it.
    if (::write(m_fd, line.constData(), size_t(line.size())) != line.size()) {
        std::fprintf(stderr, "qe-soak: the journal cannot be written\n");
        std::exit(1);
    }
    if (durable)
        ::fdatasync(m_fd);
}

} // namespace soak
