#include "DatabaseTools.h"

#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionSettings.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/ui/StepFailed.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace sysapp {

namespace {

// Ends the click of a backup or restore with this text: for a file, folder or tool that the
// system could not use, the system's own description of why.
[[noreturn]] void fail(const QString &text)
{
    throw qe::ui::StepFailed(text);
}

// A value of an option file, quoted so that any character of it stands for itself.
QString optionValue(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + value + QLatin1Char('"');
}

QString quotedName(QString name)
{
    return QLatin1Char('`') + name.replace(QLatin1Char('`'), QStringLiteral("``")) +
           QLatin1Char('`');
}

QStringList tablesOf(const QString &database)
{
    QStringList tables;
    for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(
             {QStringLiteral("select table_name from information_schema.tables "
                             "where table_schema = ? and table_type = 'BASE TABLE'"),
              {database}});
         c.next();)
        tables.append(c.value(0).toString());
    return tables;
}

void run(const QString &statement)
{
    qe::db::Connection::ofThread().exec({statement});
}

} // namespace

// What a tool that ended said on its error channel, or its exit code when it said nothing.
QString toolError(QProcess &process)
{
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (!said.isEmpty())
        return said;
    if (process.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("%1 异常结束").arg(process.program());
    return QStringLiteral("%1 返回 %2").arg(process.program()).arg(process.exitCode());
}

QString optionFileArgument(const QString &file)
{
    return QStringLiteral("--defaults-extra-file=") + file;
}

QString toolHost(const QString &configured, const QString &localAddress)
{
    if (!configured.isEmpty() && configured == localAddress)
        return QStringLiteral("localhost");
    if (configured.isEmpty())
        return QStringLiteral("127.0.0.1");
    return configured;
}

void writeClientOptions(const QString &path)
{
    const qe::db::ConnectionSettings settings = qe::db::ConnectionSettings::ofSession();
    QStringList lines{QStringLiteral("[client]"),
                      QStringLiteral("user=") + optionValue(settings.user),
                      QStringLiteral("password=") + optionValue(settings.password),
                      QStringLiteral("default-character-set=utf8mb4")};
    if (settings.server.startsWith(QLatin1Char('/'))) {
        lines << QStringLiteral("socket=") + optionValue(settings.server);
    } else {
        const QString host = settings.server.section(QLatin1Char(':'), 0, 0);
        const QString port = settings.server.section(QLatin1Char(':'), 1);
        lines << QStringLiteral("host=") + optionValue(toolHost(host, shell::GetLocalIP()));
        if (!port.isEmpty())
            lines << QStringLiteral("port=") + port;
    }
    QFile file(path);
    // The file is made private before the password is written into it.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8()) < 0 ||
        !file.flush())
        fail(file.errorString());
}

ClientOptions::ClientOptions()
{
    if (!m_dir.isValid())
        fail(m_dir.errorString());
    m_database = qe::db::ConnectionSettings::ofSession().database;
    m_file = m_dir.filePath(QStringLiteral("client.cnf"));
    writeClientOptions(m_file);
}

QString ClientOptions::argument() const
{
    return optionFileArgument(m_file);
}

QString backupStamp(const QDateTime &at)
{
    return at.toString(QStringLiteral("yyyyMMdd_HHmmss"));
}

QString backupFileName(const QString &stamp, const QString &content)
{
    return content == WholeDatabase ? stamp + QStringLiteral(".bak")
                                    : stamp + QLatin1Char('_') + content + QStringLiteral(".bak");
}

QString backupContentError(const QString &content, const QStringList &tables)
{
    const QString table = content.trimmed();
    if (content == WholeDatabase || table.isEmpty() || tables.contains(table, Qt::CaseInsensitive))
        return {};
    return QStringLiteral("备份内容必须是“全部”或主数据库中的一个数据表：") + content;
}

QStringList dumpArguments(const QString &optionFile, const QString &database,
                          const QString &content, const QString &file)
{
    QStringList arguments{optionFileArgument(optionFile),
                          QStringLiteral("--single-transaction"), QStringLiteral("--opt"),
                          QStringLiteral("--result-file=") + file};
    if (content == WholeDatabase)
        arguments << QStringLiteral("--databases") << QStringLiteral("--") << database
                  << database + QStringLiteral("_pic");
    else if (const QString table = content.trimmed(); table.isEmpty())
        arguments << QStringLiteral("--") << database;
    else
        arguments << QStringLiteral("--") << database << table;
    return arguments;
}

QStringList dumpArguments(const ClientOptions &options, const QString &content, const QString &file)
{
    return dumpArguments(options.optionFile(), options.database(), content, file);
}

BackupRun::BackupRun(QObject *parent) : QObject(parent) {}

BackupRun::~BackupRun()
{
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished();
        QFile::remove(m_file);
    }
}

void BackupRun::start(const QString &content, const QString &file)
{
    m_options = std::make_unique<ClientOptions>();
    m_file = file;
    m_process = new QProcess(this);
    m_process->setProgram(QStringLiteral("mariadb-dump"));
    m_process->setArguments(dumpArguments(*m_options, content, file));
    connect(m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus how) {
        QString error;
        if (how != QProcess::NormalExit || exitCode != 0) {
            error = toolError(*m_process);
            QFile::remove(m_file);
        }
        m_process->deleteLater();
        m_process = nullptr;
        m_options.reset();
        Q_EMIT finished(error);
    });
    m_process->start();
    if (!m_process->waitForStarted()) {
        const QString error = m_process->errorString();
        delete m_process;
        m_process = nullptr;
        m_options.reset();
        fail(error);
    }
}

void BackupRun::waitForEnd()
{
    if (m_process)
        m_process->waitForFinished(-1);
}

RestoreRun::RestoreRun(QObject *parent) : QObject(parent) {}

RestoreRun::~RestoreRun()
{
    if (m_process) {
        m_process->kill();
        m_process->waitForFinished();
        m_process = nullptr;
        try {
            dropWorkDatabases();
        } catch (...) {
            // The work databases are dropped again before the next restore.
        }
    }
}

void RestoreRun::waitForEnd()
{
    if (m_process)
        m_process->waitForFinished(-1);
}

void RestoreRun::start(const QString &file)
{
    m_options = std::make_unique<ClientOptions>();
    const QString company = m_options->database();
    m_newMain = company + QStringLiteral("_rs_new");
    m_oldMain = company + QStringLiteral("_rs_old");
    m_newPictures = company + QStringLiteral("_rs_pic_new");
    m_oldPictures = company + QStringLiteral("_rs_pic_old");
    // A load that cannot begin leaves neither the option file nor a work database behind.
    try {
        beginLoad(file);
    } catch (...) {
        m_options.reset();
        try {
            dropWorkDatabases();
        } catch (...) {
            // The failure that stopped the load is the one to tell; the work databases are
            // dropped again before the next restore.
        }
        throw;
    }
}

void RestoreRun::beginLoad(const QString &file)
{
    dropWorkDatabases();
    for (const QString &database : {m_newMain, m_newPictures})
        run(QStringLiteral("CREATE DATABASE %1 CHARACTER SET utf8mb4 COLLATE "
                           "utf8mb4_uca1400_as_ci")
                .arg(quotedName(database)));

    // The backup's own database statements are taken out: its company database loads into the
    // new company database, its picture database into the new picture database.
    QFile in(file);
    const QString loadPath = QDir(m_options->folder()).filePath(QStringLiteral("load.sql"));
    QFile out(loadPath);
    if (!in.open(QIODevice::ReadOnly))
        fail(in.errorString());
    if (!out.open(QIODevice::WriteOnly))
        fail(out.errorString());
    static const QRegularExpression use(QStringLiteral("^USE `((?:[^`]|``)*)`;\\s*$"));
    // Every byte goes into the load file or the restore ends: a write the disk takes only in
    // part is written on from where it stopped, until the file system says why it cannot.
    const auto put = [&out](const QByteArray &bytes) {
        for (qint64 done = 0; done < bytes.size();) {
            const qint64 written = out.write(bytes.constData() + done, bytes.size() - done);
            if (written <= 0)
                fail(out.errorString());
            done += written;
        }
    };
    while (!in.atEnd()) {
        const QByteArray line = in.readLine();
        // A backup that fails to read on the way is no backup to load: the restore ends there,
        // in the file system's words, rather than reading the same place for ever.
        if (in.error() != QFileDevice::NoError)
            fail(in.errorString());
        if (line.startsWith("CREATE DATABASE "))
            continue;
        if (line.startsWith("USE `")) {
            const auto match = use.match(QString::fromUtf8(line));
            if (match.hasMatch()) {
                const bool pictures = match.captured(1).endsWith(QStringLiteral("_pic"));
                put(QStringLiteral("USE %1;\n")
                        .arg(quotedName(pictures ? m_newPictures : m_newMain))
                        .toUtf8());
                continue;
            }
        }
        put(line);
    }
    // A load file written short (a full disk) is no backup to switch in: the restore ends in
    // the file system's words before anything is loaded.
    if (!out.flush() || out.error() != QFileDevice::NoError)
        fail(out.errorString());
    out.close();

    m_process = new QProcess(this);
    m_process->setProgram(QStringLiteral("mariadb"));
    m_process->setArguments({m_options->argument(), m_newMain});
    m_process->setStandardInputFile(loadPath);
    connect(m_process, &QProcess::finished, this, &RestoreRun::loaded);
    m_process->start();
    if (!m_process->waitForStarted()) {
        const QString error = m_process->errorString();
        delete m_process;
        m_process = nullptr;
        fail(error);
    }
}

void RestoreRun::loaded(int exitCode, QProcess::ExitStatus status)
{
    QString error;
    if (status != QProcess::NormalExit || exitCode != 0)
        error = toolError(*m_process);
    m_process->deleteLater();
    m_process = nullptr;
    try {
        if (error.isEmpty())
            switchTables();
    } catch (const qe::db::DbError &e) {
        error = e.text();
    } catch (const std::exception &e) {
        error = QString::fromStdString(e.what());
    }
    try {
        dropWorkDatabases();
    } catch (const qe::db::DbError &e) {
        if (error.isEmpty())
            error = e.text();
    }
    m_options.reset();
    Q_EMIT finished(error);
}

void RestoreRun::switchTables()
{
    const QString company = m_options->database();
    const QStringList mainTables = tablesOf(m_newMain);
    const QStringList pictureTables = tablesOf(m_newPictures);
    if (mainTables.isEmpty() && pictureTables.isEmpty())
        fail(QStringLiteral("备份文件中没有数据表，数据库未做任何改变"));
    // One RENAME moves the tables the backup holds aside and the loaded ones into their place:
    // the server does it whole or not at all.
    QStringList moves;
    const auto moveInto = [&](const QString &target, const QString &loaded, const QString &aside,
                              const QStringList &tables) {
        if (tables.isEmpty())
            return;
        run(QStringLiteral("CREATE DATABASE %1").arg(quotedName(aside)));
        const QStringList present = tablesOf(target);
        for (const QString &table : tables) {
            if (present.contains(table, Qt::CaseInsensitive))
                moves << QStringLiteral("%1.%2 TO %3.%2")
                             .arg(quotedName(target), quotedName(table), quotedName(aside));
            moves << QStringLiteral("%1.%2 TO %3.%2")
                         .arg(quotedName(loaded), quotedName(table), quotedName(target));
        }
    };
    moveInto(company, m_newMain, m_oldMain, mainTables);
    moveInto(m_options->pictureDatabase(), m_newPictures, m_oldPictures, pictureTables);
    run(QStringLiteral("RENAME TABLE ") + moves.join(QStringLiteral(", ")));
}

void RestoreRun::dropWorkDatabases()
{
    for (const QString &database : {m_newMain, m_newPictures, m_oldMain, m_oldPictures})
        run(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedName(database)));
}

} // namespace sysapp
