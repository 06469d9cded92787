#pragma once

#include <QDateTime>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Backup and restore through the database server's own client tools, mariadb-dump and
// mariadb, on the server the session works on. The account reaches the tools only through an
// option file that only this account may read, in a private folder removed when the run ends;
// never on a command line, never in a file that stays.
namespace sysapp {

// The content of a backup that means both databases, the company's and its picture twin.
inline const QString WholeDatabase = QStringLiteral("全部");

// The server the tools connect to, by the host rule: the workstation's own address is
// "localhost", no server "127.0.0.1", any other name as configured.
QString toolHost(const QString &configured, const QString &localAddress);

// The option by which a tool reads the account from an option file; its first option.
QString optionFileArgument(const QString &file);

// Writes the session's server and account into a client option file that only this account
// may read (made private before anything is written into it); throws qe::ui::StepFailed when
// it cannot be written.
void writeClientOptions(const QString &path);

// The session's server, database and account, written into a client option file (mode 0600 in
// a private folder) that lives as long as the object.
class ClientOptions {
public:
    ClientOptions();
    // The option that names the file; the first option of every tool's command line.
    QString argument() const;
    const QString &optionFile() const { return m_file; }
    const QString &database() const { return m_database; }
    QString pictureDatabase() const { return m_database + QStringLiteral("_pic"); }
    // The private folder, for what a run writes beside the option file.
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_file;
    QString m_database;
};

// The stamp of a backup file: yyyyMMdd_hhmmss.
QString backupStamp(const QDateTime &at);
// The name a backup of that content gets: the stamp, "_" and the table for one table.
QString backupFileName(const QString &stamp, const QString &content);
// Why a content cannot be backed up, or "" when it can: "全部", no content at all (the whole
// company database), or a table of the company database (tables: what "show tables;" gave)
// once trimmed. Anything else is refused, so that no text reaches the dump tool but a name.
QString backupContentError(const QString &content, const QStringList &tables);
// The dump tool's arguments for a content ("全部": both databases with their create
// statements; anything else: that table of the company database, trimmed) into a file, the
// account read from the option file. The names come after "--", where the tool reads no
// option.
QStringList dumpArguments(const QString &optionFile, const QString &database,
                          const QString &content, const QString &file);
QStringList dumpArguments(const ClientOptions &options, const QString &content,
                          const QString &file);

// What a tool that ended said on its error channel, or its exit code when it said nothing.
QString toolError(QProcess &process);

// One dump, run in a process of its own so the program goes on while it runs. finished
// tells whether the dump file is complete; a failed dump leaves no file behind.
class BackupRun : public QObject {
    Q_OBJECT
public:
    explicit BackupRun(QObject *parent = nullptr);
    ~BackupRun() override;
    // Starts the dump of the content into the file; throws std::runtime_error when the tool
    // cannot be started.
    void start(const QString &content, const QString &file);
    bool isRunning() const { return m_process != nullptr; }
    // Waits until a running dump has ended; finished has been emitted when this returns.
    void waitForEnd();

Q_SIGNALS:
    // error: empty when the dump succeeded, else what the tool said.
    void finished(const QString &error);

private:
    std::unique_ptr<ClientOptions> m_options;
    QProcess *m_process = nullptr;
    QString m_file;
};

// A restore of a backup file: loaded into new databases first, then switched with the
// company's (and, for a backup of both, the picture database's) tables in one statement, so a
// load that fails half-way leaves the company's databases as they were.
class RestoreRun : public QObject {
    Q_OBJECT
public:
    explicit RestoreRun(QObject *parent = nullptr);
    ~RestoreRun() override;
    // Starts loading the file; throws std::runtime_error or qe::db::DbError when the load
    // cannot begin (nothing of the company's databases changed then).
    void start(const QString &file);
    bool isRunning() const { return m_process != nullptr; }
    // Waits until a running load has ended; finished has been emitted when this returns.
    void waitForEnd();

Q_SIGNALS:
    // error: empty when the backup now stands in the company's databases.
    void finished(const QString &error);

private:
    void beginLoad(const QString &file);
    void loaded(int exitCode, QProcess::ExitStatus status);
    void switchTables();
    void dropWorkDatabases();

    std::unique_ptr<ClientOptions> m_options;
    QProcess *m_process = nullptr;
    QString m_newMain, m_newPictures, m_oldMain, m_oldPictures;
};

} // namespace sysapp
