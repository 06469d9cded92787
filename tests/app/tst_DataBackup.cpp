#include "app/shell/Session.h"
#include "app/system/BackupSchedule.h"
#include "app/system/BackupTasks.h"
#include "app/system/DatabaseTools.h"
#include "app/system/frmSDataBackup.h"
#include "app/system/frmSDataRestore.h"
#include "platform/ui/FileDialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UnreadableFiles.h"
#include "tests/support/RunRights.h"

#include <csignal>
#include <functional>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/resource.h>
#include <unistd.h>

using qe::test::execute;
using qe::test::scalar;
using namespace sysapp;

namespace {

// Backup and restore run the server's client tools against this test's own database.
class DataBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::Session::current().userId = QStringLiteral("U1");
        ASSERT_TRUE(folder.isValid());
        qe::test::clearTables({"T_SDepartment"});
        execute(QStringLiteral("delete from %1_pic.T_EPicture").arg(qe::test::databaseName()));
        execute(QStringLiteral("insert into T_SDepartment (F_DepartmentID, F_DepartmentName) "
                               "values ('D1', '生产部'), ('D2', '品保部')"));
        // The scheduler's table is a file of the test's own: crontab is a stand-in that keeps
        // it there, and refuses a new table while the file "refuse" is there.
        ASSERT_TRUE(scheduler.isValid());
        QFile crontab(scheduler.filePath(QStringLiteral("crontab")));
        ASSERT_TRUE(crontab.open(QIODevice::WriteOnly));
        crontab.write(QStringLiteral(
                          "#!/bin/sh\n"
                          "dir='%1'\n"
                          "case \"$1\" in\n"
                          "-l) if [ -f \"$dir/table\" ]; then cat \"$dir/table\"; else\n"
                          "    echo \"no crontab for $(id -un)\" >&2; exit 1; fi ;;\n"
                          "-) if [ -f \"$dir/refuse\" ]; then\n"
                          "    echo \"crontab: errors in crontab file, can't install.\" >&2; exit 1; fi\n"
                          "    cat > \"$dir/table\" ;;\n"
                          "*) exit 2 ;;\n"
                          "esac\n")
                          .arg(scheduler.path())
                          .toUtf8());
        crontab.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                               QFileDevice::ExeOwner);
        crontab.close();
        qputenv("QE_CRONTAB", crontab.fileName().toUtf8());
    }
    void TearDown() override { qunsetenv("QE_CRONTAB"); }

    static QString departments()
    {
        return scalar(QStringLiteral("select group_concat(F_DepartmentID, '=', F_DepartmentName "
                                     "order by F_DepartmentID) from T_SDepartment"))
            .toString();
    }
    static int workDatabases()
    {
        // Only this program's: its retried run restores into the same server at once.
        return scalar(QStringLiteral("select count(*) from information_schema.schemata where "
                                     "schema_name like '%1\\_rs\\_%'")
                          .arg(qe::test::databaseName()))
            .toInt();
    }
    // Makes a backup of the content through the window, into the test's folder.
    QString backUp(const QString &content)
    {
        frmSDataBackup window;
        EXPECT_TRUE(qe::test::openWithRunRight(window));
        window.findChild<QComboBox *>(QStringLiteral("cboSelBak"))->setCurrentText(content);
        answers = {folder.filePath(QStringLiteral("mine.bak"))};
        QSignalSpy ended(&window, &frmSDataBackup::backupEnded);
        window.cmdBackup_Click();
        EXPECT_TRUE(ended.wait(60000));
        const QStringList made = QDir(folder.path()).entryList({QStringLiteral("*.bak")});
        return made.size() == 1 ? folder.filePath(made.first()) : QString();
    }
    void restore(const QString &file)
    {
        frmSDataRestore window;
        ASSERT_TRUE(qe::test::openWithRunRight(window));
        answers = {file};
        messages.answerNext(qe::ui::Answer::Yes);
        QSignalSpy ended(&window, &frmSDataRestore::restoreEnded);
        window.cmdRestore_Click();
        ASSERT_TRUE(ended.wait(60000));
        // The restored usage log still takes the window's end row.
        const qsizetype said = messages.texts().size();
        window.close();
        EXPECT_EQ(messages.texts().size(), said) << qPrintable(messages.texts().join(u'|'));
    }

    // The lines of the scheduler's table, as crontab -l gives them.
    QStringList cronTable() const
    {
        QFile table(scheduler.filePath(QStringLiteral("table")));
        if (!table.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(table.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    void setCronTable(const QStringList &lines) const
    {
        QFile table(scheduler.filePath(QStringLiteral("table")));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write((lines.join(u'\n') + u'\n').toUtf8());
    }
    // The files the scheduled backups left in the test's folder, hidden ones too.
    QStringList scripts() const
    {
        return QDir(folder.path()).entryList({QStringLiteral(".*.sh")},
                                             QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir folder;
    QTemporaryDir scheduler;
    qe::test::FileAnswers dialogs;
    QStringList &answers = dialogs.answers;
    QList<qe::ui::FileRequest> &requests = dialogs.requests;
    qe::test::MessageRecorder messages;
};

TEST_F(DataBackup, OneTableBacksUpUnderItsProposedNameAndRestoresOverLaterChanges)
{
    const QString file = backUp(QStringLiteral("T_SDepartment"));
    ASSERT_FALSE(file.isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_TRUE(QFileInfo(file).fileName().endsWith(QStringLiteral("_T_SDepartment.bak")));
    EXPECT_EQ(QFileInfo(file).fileName().size(), 15 + 1 + 13 + 4);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("备份成功！")});
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("系统-数据备份"));
    QFile dump(file);
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_FALSE(dump.readAll().contains("CREATE DATABASE"));

    execute(QStringLiteral("delete from T_SDepartment where F_DepartmentID = 'D1'"));
    execute(QStringLiteral("insert into T_SDepartment (F_DepartmentID, F_DepartmentName) "
                           "values ('D9', '后来的')"));
    messages.clear();
    restore(file);
    EXPECT_EQ(messages.texts().size(), 1); // the question alone
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("您确定要使用\"%1\"来恢复数据库吗（此过程不可逆！）？").arg(file));
    EXPECT_EQ(departments(), QStringLiteral("D1=生产部,D2=品保部"));
    EXPECT_EQ(workDatabases(), 0);
}

TEST_F(DataBackup, WholeBackupHoldsBothDatabasesAndRestoresThemTogether)
{
    execute(QStringLiteral("insert into %1_pic.T_EPicture (F_ItemNo, F_No) values ('I1', 3)")
                .arg(qe::test::databaseName()));
    const QString file = backUp(QStringLiteral("全部"));
    ASSERT_FALSE(file.isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(QFileInfo(file).fileName().size(), 19); // yyyyMMdd_hhmmss.bak

    execute(QStringLiteral("delete from T_SDepartment"));
    execute(QStringLiteral("delete from %1_pic.T_EPicture").arg(qe::test::databaseName()));
    restore(file);
    EXPECT_EQ(departments(), QStringLiteral("D1=生产部,D2=品保部"));
    EXPECT_EQ(
        scalar(
            QStringLiteral("select count(*) from %1_pic.T_EPicture").arg(qe::test::databaseName()))
            .toInt(),
        1);
    EXPECT_EQ(workDatabases(), 0);
}

TEST_F(DataBackup, ARestoreThatFailsHalfWayLeavesTheCompanyDatabaseWhole)
{
    const QString file = backUp(QStringLiteral("T_SDepartment"));
    ASSERT_FALSE(file.isEmpty());
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::Append));
    broken.write("INSERT INTO this is not sql;\n");
    broken.close();
    execute(QStringLiteral("delete from T_SDepartment where F_DepartmentID = 'D1'"));
    messages.clear();
    restore(file);
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_TRUE(messages.texts()[1].startsWith(QStringLiteral("恢复失败，数据库未做任何改变：")));
    EXPECT_EQ(departments(), QStringLiteral("D2=品保部"));
    EXPECT_EQ(workDatabases(), 0);
}

TEST_F(DataBackup, ARestoreAsksFirstAndAMissingFileIsSaidSo)
{
    frmSDataRestore window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    EXPECT_EQ(window.findChild<QLabel *>(QStringLiteral("lblTip"))->text(),
              QStringLiteral("提示：使用本功能前，建议先用数据备份功能再做两个备份！注意：如果恢复失败； "
                             "打开备份文件，LOCK TABLES  替换为 -- LOCK TABLES  ;UNLOCK TABLES "
                             "替换为 -- UNLOCK TABLES"));
    answers = {folder.filePath(QStringLiteral("none.bak"))};
    window.cmdRestore_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("文件不存在！")});
    EXPECT_EQ(requests.last().filter, QStringLiteral("*.bak"));

    QFile file(folder.filePath(QStringLiteral("x.bak")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("DELETE FROM T_SDepartment;\n");
    file.close();
    messages.clear();
    answers = {file.fileName()};
    messages.answerNext(qe::ui::Answer::No);
    window.cmdRestore_Click();
    const qe::ui::Message &question = messages.messages().first();
    EXPECT_EQ(question.buttons, qe::ui::Buttons::YesNo);
    EXPECT_EQ(question.defaultAnswer, qe::ui::Answer::Yes);
    EXPECT_EQ(question.icon, qe::ui::Icon::Question);
    EXPECT_EQ(question.title, window.windowTitle());
    EXPECT_FALSE(window.isRestoring());
    EXPECT_EQ(departments(), QStringLiteral("D1=生产部,D2=品保部"));
}

// A restore that cannot begin (a folder chosen in place of a file, which cannot be read, or no
// temporary folder to hold the account's option file) says why in the file system's own words
// and leaves neither the option file nor a work database behind.
TEST_F(DataBackup, ARestoreThatCannotBeginLeavesNoOptionFileNorWorkDatabase)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    frmSDataRestore window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    const QString unreadable = folder.filePath(QStringLiteral("folder.bak"));
    ASSERT_TRUE(QDir().mkdir(unreadable));
    const QString noTemporary = temporary.filePath(QStringLiteral("missing"));
    const bool hadTmpdir = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Where the restore makes its temporary folder: one of the test's, or one not there.
    for (const QString &temporaryFolder : {temporary.path(), noTemporary}) {
        SCOPED_TRACE(qPrintable(temporaryFolder));
        messages.clear();
        answers = {unreadable};
        messages.answerNext(qe::ui::Answer::Yes);
        qputenv("TMPDIR", temporaryFolder.toLocal8Bit());
        // What the file system says of the step that stops the restore: the temporary folder
        // that cannot be made, else the chosen folder that cannot be read as a file.
        QString told;
        {
            const QTemporaryDir made;
            QFile folderRead(unreadable);
            EXPECT_FALSE(folderRead.open(QIODevice::ReadOnly));
            told = made.isValid() ? folderRead.errorString() : made.errorString();
        }
        window.findChild<QPushButton *>(QStringLiteral("cmdRestore"))->click();
        if (hadTmpdir)
            qputenv("TMPDIR", tmpdir);
        else
            qunsetenv("TMPDIR");
        const QStringList left =
            QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const int databases = workDatabases();
        ASSERT_EQ(messages.texts().size(), 2);
        EXPECT_EQ(messages.texts()[1], told);
        EXPECT_EQ(messages.messages()[1].icon, qe::ui::Icon::Critical);
        EXPECT_FALSE(window.isRestoring());
        EXPECT_EQ(left, QStringList());
        EXPECT_EQ(databases, 0);
        EXPECT_EQ(departments(), QStringLiteral("D1=生产部,D2=品保部"));
    }
}

// A backup file that opens but fails to read ends the restore in the file system's own words,
// the company's databases as they were and no work database left.
TEST_F(DataBackup, ABackupFileThatFailsToReadEndsTheRestoreInTheFileSystemsWords)
{
    const QString failing = qe::test::fileThatFailsPartWay();
    {
        QFile probe(failing);
        if (!probe.open(QIODevice::ReadOnly) || probe.size() == 0 || !probe.readLine().isEmpty() ||
            probe.error() == QFileDevice::NoError)
            GTEST_SKIP() << "no file on this machine opens with a size and then fails to read";
    }
    frmSDataRestore window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    answers = {failing};
    messages.answerNext(qe::ui::Answer::Yes);
    window.findChild<QPushButton *>(QStringLiteral("cmdRestore"))->click();
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts()[1], qe::test::unreadableFileText(failing));
    EXPECT_EQ(messages.messages()[1].icon, qe::ui::Icon::Critical);
    EXPECT_FALSE(window.isRestoring());
    EXPECT_EQ(workDatabases(), 0);
    EXPECT_EQ(departments(), QStringLiteral("D1=生产部,D2=品保部"));
}

// While it lives, the files this process writes stop at a size, as they do on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limited = m_before;
        limited.rlim_cur = bytes;
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

// A backup whose load file cannot be written whole ends the restore in the file system's own
// words: nothing of the shortened file is loaded, the company's rows stay as they are.
TEST_F(DataBackup, ALoadFileThatCannotBeWrittenWholeEndsTheRestoreInTheFileSystemsWords)
{
    const QString file = backUp(QStringLiteral("T_SDepartment"));
    ASSERT_FALSE(file.isEmpty()) << qPrintable(messages.texts().join(u'|'));
    constexpr qint64 limit = 64 * 1024;
    {
        QFile padded(file);
        ASSERT_TRUE(padded.open(QIODevice::Append));
        padded.write("-- " + QByteArray(4 * limit, 'x') + "\n");
    }
    execute(QStringLiteral("delete from T_SDepartment where F_DepartmentID = 'D1'"));
    messages.clear();
    frmSDataRestore window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    QSignalSpy ended(&window, &frmSDataRestore::restoreEnded);
    QString told;
    {
        const FileSizeLimit full(limit);
        // What the file system says of a file written past the size it may take.
        QFile probe(folder.filePath(QStringLiteral("probe")));
        ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
        probe.write(QByteArray(limit, 'x'));
        probe.write("x");
        ASSERT_FALSE(probe.flush());
        told = probe.errorString();
        answers = {file};
        messages.answerNext(qe::ui::Answer::Yes);
        window.findChild<QPushButton *>(QStringLiteral("cmdRestore"))->click();
    }
    if (window.isRestoring()) {
        EXPECT_TRUE(ended.wait(60000));
    }
    ASSERT_EQ(messages.texts().size(), 2) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(messages.texts()[1], told);
    EXPECT_EQ(messages.messages()[1].icon, qe::ui::Icon::Critical);
    EXPECT_EQ(departments(), QStringLiteral("D2=品保部"));
    EXPECT_EQ(workDatabases(), 0);
}

// A table dropped since the window opened is one the dump tool cannot find.
TEST_F(DataBackup, ADumpThatFailsSaysSoAndLeavesNoFile)
{
    execute(QStringLiteral("create table if not exists T_BackupGone (F_ID int)"));
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    execute(QStringLiteral("drop table T_BackupGone"));
    window.findChild<QComboBox *>(QStringLiteral("cboSelBak"))->setCurrentText(
        QStringLiteral("T_BackupGone"));
    answers = {folder.filePath(QStringLiteral("mine.bak"))};
    QSignalSpy ended(&window, &frmSDataBackup::backupEnded);
    window.cmdBackup_Click();
    ASSERT_TRUE(ended.wait(60000));
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.bak")}).isEmpty());
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts().first().startsWith(QStringLiteral("备份失败：")));
}

// A dump tool that cannot be started is told in the system's own words, and no file is made.
TEST_F(DataBackup, ADumpToolThatCannotStartIsToldInTheSystemsWords)
{
    QTemporaryDir noTools;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", noTools.path().toLocal8Bit());
    // What the system says of a program it cannot find.
    QProcess probe;
    probe.setProgram(QStringLiteral("mariadb-dump"));
    probe.start();
    EXPECT_FALSE(probe.waitForStarted());
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    answers = {folder.filePath(QStringLiteral("mine.bak"))};
    messages.clear();
    window.findChild<QPushButton *>(QStringLiteral("cmdBackup"))->click();
    qputenv("PATH", path);
    EXPECT_EQ(messages.texts(), QStringList{probe.errorString()});
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.bak")}).isEmpty());
}

// Closing the window while its dump runs lets the dump end and say so: the file is whole.
TEST_F(DataBackup, ClosingTheWindowLetsARunningBackupEnd)
{
    auto window = std::make_unique<frmSDataBackup>();
    ASSERT_TRUE(qe::test::openWithRunRight(*window));
    window->findChild<QComboBox *>(QStringLiteral("cboSelBak"))->setCurrentText(
        QStringLiteral("T_SDepartment"));
    answers = {folder.filePath(QStringLiteral("mine.bak"))};
    window->cmdBackup_Click();
    ASSERT_TRUE(window->isBackingUp());
    window->close();
    EXPECT_FALSE(window->isBackingUp());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("备份成功！")});
    const QStringList made = QDir(folder.path()).entryList({QStringLiteral("*.bak")});
    ASSERT_EQ(made.size(), 1);
    QFile dump(folder.filePath(made.first()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_TRUE(dump.readAll().toLower().contains("insert into `t_sdepartment`"));
}

// Closing the window while its load runs lets the restore end: the backup's rows are back.
TEST_F(DataBackup, ClosingTheWindowLetsARunningRestoreEnd)
{
    const QString file = backUp(QStringLiteral("T_SDepartment"));
    ASSERT_FALSE(file.isEmpty()) << qPrintable(messages.texts().join(u'|'));
    execute(QStringLiteral("delete from T_SDepartment where F_DepartmentID = 'D1'"));
    messages.clear();
    auto window = std::make_unique<frmSDataRestore>();
    ASSERT_TRUE(qe::test::openWithRunRight(*window));
    answers = {file};
    messages.answerNext(qe::ui::Answer::Yes);
    window->cmdRestore_Click();
    ASSERT_TRUE(window->isRestoring());
    window->close();
    EXPECT_FALSE(window->isRestoring());
    EXPECT_EQ(departments(), QStringLiteral("D1=生产部,D2=品保部"));
    EXPECT_EQ(workDatabases(), 0);
    EXPECT_EQ(messages.texts().size(), 1) << qPrintable(messages.texts().join(u'|'));
}

// The content list opens with no entry chosen; a backup made so is no "全部": the company
// database alone, under the stamp and an underscore.
TEST_F(DataBackup, TheContentListOpensWithNoEntryChosen)
{
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    const QComboBox &content = *window.findChild<QComboBox *>(QStringLiteral("cboSelBak"));
    EXPECT_EQ(content.currentIndex(), -1);
    EXPECT_TRUE(content.currentText().isEmpty());
    EXPECT_EQ(content.itemText(0), QStringLiteral("全部"));
    answers = {folder.filePath(QStringLiteral("mine.bak"))};
    QSignalSpy ended(&window, &frmSDataBackup::backupEnded);
    window.cmdBackup_Click();
    ASSERT_TRUE(ended.wait(60000));
    const QStringList made = QDir(folder.path()).entryList({QStringLiteral("*.bak")});
    ASSERT_EQ(made.size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_TRUE(made.first().endsWith(QStringLiteral("_.bak"))) << qPrintable(made.first());
    QFile dump(folder.filePath(made.first()));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray text = dump.readAll().toLower();
    EXPECT_FALSE(text.contains("create database"));
    EXPECT_TRUE(text.contains("insert into `t_sdepartment`"));
}

TEST_F(DataBackup, AFolderOnAnotherMachineIsRefused)
{
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    answers = {QStringLiteral("//srv/share/x.bak")};
    window.cmdBackup_Click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不允许备份到其他机器上，请选择本机目录！")});
    EXPECT_FALSE(window.isBackingUp());
}

// A cancelled file dialog is the click's error: its description in the click's box, and
// nothing is written or restored.
TEST_F(DataBackup, ACancelledDialogIsShownAsTheClicksError)
{
    frmSDataBackup backup;
    ASSERT_TRUE(qe::test::openWithRunRight(backup));
    frmSDataRestore restore;
    ASSERT_TRUE(qe::test::openWithRunRight(restore));
    const struct {
        const char *name;
        std::function<void()> click;
        qe::ui::Icon icon;
        QString title;
    } cases[] = {
        {"backup", [&] { backup.cmdBackup_Click(); }, qe::ui::Icon::Information,
         backup.windowTitle()},
        {"restore", [&] { restore.cmdRestore_Click(); }, qe::ui::Icon::Critical,
         QStringLiteral("Quennick软件")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        answers = {QString()};
        c.click();
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, qe::ui::cancelledDialogText());
        EXPECT_EQ(messages.messages().first().icon, c.icon);
        EXPECT_EQ(messages.messages().first().title, c.title);
    }
    EXPECT_FALSE(backup.isBackingUp());
    EXPECT_FALSE(restore.isRestoring());
    EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.bak")}).isEmpty());
    EXPECT_EQ(departments(), QStringLiteral("D1=生产部,D2=品保部"));
}

TEST_F(DataBackup, TheAccountReachesTheToolsOnlyThroughAPrivateOptionFileThatGoes)
{
    QString path;
    QStringList arguments;
    {
        ClientOptions options;
        path = options.argument().section(u'=', 1);
        arguments = dumpArguments(options, QStringLiteral("全部"), QStringLiteral("/tmp/x.bak"));
        EXPECT_EQ(QFile(path).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(qgetenv("QE_TEST_PASSWORD")));
        EXPECT_EQ(arguments.first(), options.argument());
        EXPECT_EQ(arguments.mid(arguments.size() - 4),
                  (QStringList{QStringLiteral("--databases"), QStringLiteral("--"),
                               options.database(), options.pictureDatabase()}));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(
        arguments.join(u' ').contains(QString::fromLocal8Bit(qgetenv("QE_TEST_PASSWORD"))));
}

TEST(BackupNames, HostRuleAndProposedNames)
{
    EXPECT_EQ(toolHost(QStringLiteral("10.0.0.5"), QStringLiteral("10.0.0.5")),
              QStringLiteral("localhost"));
    EXPECT_EQ(toolHost(QString(), QStringLiteral("10.0.0.5")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(toolHost(QStringLiteral("db1"), QStringLiteral("10.0.0.5")), QStringLiteral("db1"));
    const QString stamp = backupStamp(QDateTime(QDate(2013, 8, 27), QTime(9, 30, 5)));
    EXPECT_EQ(backupFileName(stamp, QStringLiteral("全部")), QStringLiteral("20130827_093005.bak"));
    EXPECT_EQ(backupFileName(stamp, QStringLiteral("T_SUser")),
              QStringLiteral("20130827_093005_T_SUser.bak"));
    EXPECT_EQ(backupFileName(stamp, QString()), QStringLiteral("20130827_093005_.bak"));
}

TEST(BackupSchedule, TimesAreEightCharactersOnTheTwentyFourHourClock)
{
    const std::pair<const char *, bool> cases[] = {
        {"23:59:59", true},  {"00:00:00", true},  {"9:00:00", false},  {"24:00:00", false},
        {"12:60:00", false}, {"12-00-00", false}, {"12:00:6a", false}, {"", false},
        {"１２:００:００", false}};
    for (const auto &[time, valid] : cases)
        EXPECT_EQ(isBackupTime(QString::fromUtf8(time)), valid) << time;
}

TEST(BackupSchedule, RowsAreCheckedInTheOrderOfTheirColumns)
{
    const struct {
        ScheduleKind kind;
        const char *day, *time, *content, *error;
    } cases[] = {
        {ScheduleKind::Weekly, "", "", "", "请选择在星期几备份！"},
        {ScheduleKind::Monthly, "", "", "", "请选择在月的第几天备份！"},
        {ScheduleKind::Daily, "", "", "全部", "备份时间不能为空！"},
        {ScheduleKind::Daily, "", "9:00:00", "全部", "备份时间格式不正确，正确的例如23:59:59！"},
        {ScheduleKind::Weekly, "星期一", "23:00:00", "", "请选择备份内容！"},
        {ScheduleKind::Monthly, "31", "23:00:00", "T_SUser", ""},
        // A day its list does not hold (an imported config.ini) is refused as an empty one.
        {ScheduleKind::Weekly, "Monday", "23:00:00", "全部", "请选择在星期几备份！"},
        {ScheduleKind::Monthly, "32", "23:00:00", "全部", "请选择在月的第几天备份！"},
        {ScheduleKind::Monthly, "1 * * * rm", "23:00:00", "全部", "请选择在月的第几天备份！"},
        // A content is a table of the company database, blanks aside, or nothing at all.
        {ScheduleKind::Daily, "", "23:00:00", " T_SUser ", ""},
        {ScheduleKind::Daily, "", "23:00:00", "T_NoSuchTable",
         "备份内容必须是“全部”或主数据库中的一个数据表：T_NoSuchTable"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scheduleRowError(c.kind,
                                   {QString::fromUtf8(c.day), QString::fromUtf8(c.time),
                                    QString::fromUtf8(c.content)},
                                   {QStringLiteral("T_SUser")}),
                  QString::fromUtf8(c.error));
}

TEST_F(DataBackup, ASavedListIsInConfigIniAndComesBackWithTheWindow)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    {
        frmSDataBackup window;
        ASSERT_TRUE(qe::test::openWithRunRight(window));
        EXPECT_EQ(window.scheduleGrid(ScheduleKind::Weekly).maxRows(), 0);
        window.saveSchedule(ScheduleKind::Weekly);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请先选择备份路径！")});
        answers = {folder.path()};
        window.choosePath(ScheduleKind::Weekly);
        window.addRow(ScheduleKind::Weekly);
        qe::widgets::Grid &grid = window.scheduleGrid(ScheduleKind::Weekly);
        grid.setText(1, 2, QStringLiteral("星期一"));
        grid.setText(1, 3, QStringLiteral("23:00:00"));
        grid.setText(1, 4, QStringLiteral("全部"));
        messages.clear();
        window.saveSchedule(ScheduleKind::Weekly);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("创建自动备份成功！")});
    }
    const ScheduleList stored = readSchedule(ScheduleKind::Weekly);
    EXPECT_EQ(stored.folder, folder.path());
    ASSERT_EQ(stored.rows.size(), 1);
    EXPECT_EQ(stored.rows.first(),
              (ScheduleRow{QStringLiteral("星期一"), QStringLiteral("23:00:00"), WholeDatabase}));
    frmSDataBackup again;
    ASSERT_TRUE(qe::test::openWithRunRight(again));
    EXPECT_EQ(again.pathLabel(ScheduleKind::Weekly).text(), folder.path());
    EXPECT_EQ(again.scheduleGrid(ScheduleKind::Weekly).text(1, 2), QStringLiteral("星期一"));
    setConfigIniPath({});
}

// Importing a list replaces config.ini only once the new one is whole: a file that cannot be
// read, or config.ini chosen itself, leaves the stored schedules as they were.
TEST_F(DataBackup, ImportingAListNeverLosesTheStoredSchedules)
{
    const QString ini = folder.filePath(QStringLiteral("config.ini"));
    setConfigIniPath(ini);
    writeSchedule(ScheduleKind::Weekly,
                  {folder.path(), {{QStringLiteral("星期一"), QStringLiteral("23:00:00"),
                                    WholeDatabase}}});
    const QString other = folder.filePath(QStringLiteral("other.ini"));
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Weekly]\n");
    }
    // What the file system says of the missing file it was asked to read, and of a file that
    // opens but whose reading fails.
    const QString missing = folder.filePath(QStringLiteral("missing.ini"));
    QFile probe(missing);
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
    const QString failing = qe::test::fileThatFailsToRead();
    struct Case {
        QString chosen;
        QStringList told;
        qsizetype rows;
    } const cases[] = {
        {missing, {probe.errorString()}, 1},
        {failing, {qe::test::unreadableFileText(failing)}, 1},
        {ini, {}, 1},
        {other, {}, 0},
    };
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    for (const Case &c : cases) {
        messages.clear();
        answers = {c.chosen};
        window.findChild<QPushButton *>(QStringLiteral("cmdImport"))->click();
        EXPECT_EQ(messages.texts(), c.told) << qPrintable(c.chosen);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
            EXPECT_EQ(messages.messages().first().title, window.windowTitle());
        }
        EXPECT_EQ(readSchedule(ScheduleKind::Weekly).rows.size(), c.rows) << qPrintable(c.chosen);
    }
    setConfigIniPath({});
}

// An export that cannot read config.ini or write the chosen file says why in the file
// system's own words, under the window's caption with the critical icon.
TEST_F(DataBackup, AnExportThatFailsIsToldInTheFileSystemsWords)
{
    const QString ini = folder.filePath(QStringLiteral("config.ini"));
    const QString unwritable = folder.filePath(QStringLiteral("no-folder/list.ini"));
    // What the file system says of a config.ini that is not there and of a file written into
    // a folder that is not there.
    QFile unread(ini);
    ASSERT_FALSE(unread.open(QIODevice::ReadOnly));
    QSaveFile unwritten(unwritable);
    ASSERT_FALSE(unwritten.open(QIODevice::WriteOnly));
    const struct {
        bool stored;
        QString chosen;
        QString told;
    } cases[] = {
        {false, folder.filePath(QStringLiteral("list.ini")), unread.errorString()},
        {true, unwritable, unwritten.errorString()},
    };
    setConfigIniPath(ini);
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    for (const auto &c : cases) {
        if (c.stored)
            writeSchedule(ScheduleKind::Weekly, {folder.path(), {}});
        messages.clear();
        answers = {c.chosen};
        window.findChild<QPushButton *>(QStringLiteral("cmdExport"))->click();
        EXPECT_EQ(messages.texts(), QStringList{c.told}) << qPrintable(c.chosen);
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
        EXPECT_EQ(messages.messages().first().title, window.windowTitle());
        EXPECT_FALSE(QFileInfo::exists(c.chosen));
    }
    setConfigIniPath({});
}

// A save whose config.ini cannot be written (here a file stands where its folder should be)
// says why in the file system's own words, under the window's caption with the critical icon.
TEST_F(DataBackup, ASaveThatCannotWriteConfigIniIsToldInTheFileSystemsWords)
{
    QFile blocking(folder.filePath(QStringLiteral("blocking")));
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    const QString ini = folder.filePath(QStringLiteral("blocking/config.ini"));
    // What the file system says of a file written under a file in place of a folder.
    QFile unwritten(ini);
    ASSERT_FALSE(unwritten.open(QIODevice::ReadWrite));
    setConfigIniPath(ini);
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    answers = {folder.path()};
    window.choosePath(ScheduleKind::Daily);
    window.addRow(ScheduleKind::Daily);
    qe::widgets::Grid &grid = window.scheduleGrid(ScheduleKind::Daily);
    grid.setText(1, 2, QStringLiteral("23:00:00"));
    grid.setText(1, 3, WholeDatabase);
    messages.clear();
    window.findChild<QPushButton *>(QStringLiteral("cmdDaySave"))->click();
    EXPECT_EQ(messages.texts(), QStringList{unwritten.errorString()});
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
    EXPECT_EQ(messages.messages().first().title, window.windowTitle());
    setConfigIniPath({});
}

// Puts rows into a kind's grid through 增加, the cells as the user fills them.
void addRows(frmSDataBackup &window, ScheduleKind kind, const QList<ScheduleRow> &rows)
{
    qe::widgets::Grid &grid = window.scheduleGrid(kind);
    const int first = kind == ScheduleKind::Daily ? 2 : 3;
    for (const ScheduleRow &row : rows) {
        window.addRow(kind);
        const int n = grid.maxRows();
        if (kind != ScheduleKind::Daily)
            grid.setText(n, 2, row.day);
        grid.setText(n, first, row.time);
        grid.setText(n, first + 1, row.content);
    }
}

// A content typed into the list, or read from config.ini, reaches the dump tool only as the
// name of a table of the company database: any other text is refused before anything is
// written, by 立即备份 and by a schedule's save alike.
TEST_F(DataBackup, AContentThatNamesNoTableIsRefusedBeforeAnythingIsWritten)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    // The file an option in the content would have the tool write, from the current folder.
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const QString victim = folder.filePath(QStringLiteral("victim"));
    const QString contents[] = {
        QStringLiteral("--result-file=victim"),
        QStringLiteral("-rvictim"),
        QStringLiteral("T_NoSuchTable"),
        QStringLiteral("T_SDepartment --where=1=0"),
        QStringLiteral(" 全部"),
    };
    for (const QString &content : contents) {
        SCOPED_TRACE(qPrintable(content));
        const QStringList refused{
            QStringLiteral("备份内容必须是“全部”或主数据库中的一个数据表：") + content};
        frmSDataBackup window;
        ASSERT_TRUE(qe::test::openWithRunRight(window));
        window.findChild<QComboBox *>(QStringLiteral("cboSelBak"))->setCurrentText(content);
        messages.clear();
        answers = {folder.filePath(QStringLiteral("mine.bak"))};
        QSignalSpy ended(&window, &frmSDataBackup::backupEnded);
        window.cmdBackup_Click();
        // A dump that began anyway is let run to its end, to show what it wrote.
        if (window.isBackingUp()) {
            EXPECT_TRUE(ended.wait(60000));
        }
        EXPECT_EQ(messages.texts(), refused) << qPrintable(messages.texts().join(u'|'));

        answers = {folder.path()};
        window.choosePath(ScheduleKind::Daily);
        addRows(window, ScheduleKind::Daily, {{{}, QStringLiteral("23:00:00"), content}});
        messages.clear();
        window.findChild<QPushButton *>(QStringLiteral("cmdDaySave"))->click();
        EXPECT_EQ(messages.texts(), refused);
        EXPECT_TRUE(cronTable().isEmpty()) << qPrintable(cronTable().join(u'|'));
        EXPECT_TRUE(scripts().isEmpty()) << qPrintable(scripts().join(u','));
        EXPECT_TRUE(readSchedule(ScheduleKind::Daily).rows.isEmpty());
        window.close();
        EXPECT_FALSE(QFile::exists(victim));
        EXPECT_TRUE(QDir(folder.path()).entryList({QStringLiteral("*.bak")}).isEmpty());
    }
    // A table whose name begins like an option still reaches the tool only as a name.
    EXPECT_EQ(dumpArguments(QStringLiteral("/o.cnf"), QStringLiteral("db"),
                            QStringLiteral(" -x "), QStringLiteral("/f.bak"))
                  .mid(4),
              (QStringList{QStringLiteral("--"), QStringLiteral("db"), QStringLiteral("-x")}));
    QDir::setCurrent(current);
    setConfigIniPath({});
}

// The line each row of a kind becomes in the scheduler's table: its minute, hour, day of the
// month and weekday (the seconds waited for), its hidden script, and the task's name; a
// folder's quotes and percent signs reach the shell as they are.
TEST(BackupTasks, EachRowBecomesALineOfTheSchedulersTable)
{
    const struct {
        ScheduleKind kind;
        ScheduleRow row;
        int n;
        const char *folder, *line;
    } cases[] = {
        {ScheduleKind::Weekly, {QStringLiteral("星期一"), QStringLiteral("23:00:00"), WholeDatabase},
         1, "/bk", "0 23 * * 1 /bin/sh '/bk/.weekbak1.sh' # QuennickERP weekbak1"},
        {ScheduleKind::Weekly, {QStringLiteral("星期日"), QStringLiteral("07:05:00"), WholeDatabase},
         2, "/bk", "5 7 * * 0 /bin/sh '/bk/.weekbak2.sh' # QuennickERP weekbak2"},
        {ScheduleKind::Weekly, {QStringLiteral("星期六"), QStringLiteral("12:00:00"), WholeDatabase},
         3, "/bk", "0 12 * * 6 /bin/sh '/bk/.weekbak3.sh' # QuennickERP weekbak3"},
        {ScheduleKind::Monthly, {QStringLiteral("31"), QStringLiteral("00:00:00"), WholeDatabase},
         1, "/bk", "0 0 31 * * /bin/sh '/bk/.monthbak1.sh' # QuennickERP monthbak1"},
        {ScheduleKind::Daily, {{}, QStringLiteral("08:30:15"), QStringLiteral("T_SUser")}, 4,
         "/bk", "30 8 * * * sleep 15 && /bin/sh '/bk/.daybak4.sh' # QuennickERP daybak4"},
        {ScheduleKind::Daily, {{}, QStringLiteral("23:59:59"), WholeDatabase}, 1, "/b k/it's 5%",
         "59 23 * * * sleep 59 && /bin/sh '/b k/it'\\''s 5\\%/.daybak1.sh' # QuennickERP daybak1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const QString folder = QString::fromUtf8(c.folder);
        EXPECT_EQ(backupTaskLine(c.kind, c.n, c.row, backupScriptPath(folder, c.kind, c.n)),
                  QString::fromUtf8(c.line));
    }
}

// Saving a kind writes a hidden script per row into its folder and a line per row into the
// scheduler's table; the user's own lines and another kind's stay. Saving again first takes
// out every earlier task and script of the kind: after the second of three rows is deleted,
// the former third is task 2 and the third script is gone; an empty list leaves no task, no
// script and no option file, and says nothing.
TEST_F(DataBackup, SavingAKindMakesItsTasksAndRemovesTheEarlierOnes)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    const QString own = QStringLiteral("0 5 * * * echo mine");
    const QString weekly = QStringLiteral("0 1 * * 1 /bin/sh '/x/.weekbak1.sh' # QuennickERP weekbak1");
    // A task of the kind that config.ini no longer names (its list was imported) goes as well.
    setCronTable({own, QStringLiteral("0 2 * * * /bin/sh '/x/.daybak7.sh' # QuennickERP daybak7"),
                  weekly});
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    answers = {folder.path()};
    window.choosePath(ScheduleKind::Daily);
    addRows(window, ScheduleKind::Daily,
            {{{}, QStringLiteral("23:00:00"), WholeDatabase},
             {{}, QStringLiteral("12:00:00"), QStringLiteral("T_SDepartment")},
             {{}, QStringLiteral("06:15:00"), QStringLiteral("T_SDepartment")}});
    messages.clear();
    window.findChild<QPushButton *>(QStringLiteral("cmdDaySave"))->click();
    EXPECT_EQ(messages.texts(), QStringList(3, QStringLiteral("创建自动备份成功！")));
    const auto line = [&](int n, const char *when) {
        return QString::fromLatin1(when) + QStringLiteral(" /bin/sh '%1' # QuennickERP daybak%2")
                                               .arg(backupScriptPath(folder.path(),
                                                                     ScheduleKind::Daily, n))
                                               .arg(n);
    };
    EXPECT_EQ(cronTable(), (QStringList{own, weekly, line(1, "0 23 * * *"),
                                        line(2, "0 12 * * *"), line(3, "15 6 * * *")}));
    EXPECT_EQ(scripts(), (QStringList{QStringLiteral(".daybak1.sh"), QStringLiteral(".daybak2.sh"),
                                      QStringLiteral(".daybak3.sh")}));
    const QString options = backupOptionsPath(ScheduleKind::Daily);
    EXPECT_TRUE(options.startsWith(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)));
    EXPECT_EQ(QFile(options).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFile(QFileInfo(options).path()).permissions() &
                  ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray password = qgetenv("QE_TEST_PASSWORD");
    {
        QFile file(options);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(password));
    }
    for (int n = 1; n <= 3; ++n) {
        QFile script(backupScriptPath(folder.path(), ScheduleKind::Daily, n));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        const QByteArray text = script.readAll();
        EXPECT_TRUE(text.contains(options.toUtf8()));
        EXPECT_FALSE(!password.isEmpty() && text.contains(password));
        EXPECT_FALSE(script.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
    }

    Q_EMIT window.scheduleGrid(ScheduleKind::Daily).cellClicked(1, 2);
    window.findChild<QPushButton *>(QStringLiteral("cmdDayDel"))->click();
    messages.clear();
    window.findChild<QPushButton *>(QStringLiteral("cmdDaySave"))->click();
    EXPECT_EQ(messages.texts(), QStringList(2, QStringLiteral("创建自动备份成功！")));
    EXPECT_EQ(cronTable(), (QStringList{own, weekly, line(1, "0 23 * * *"),
                                        line(2, "15 6 * * *")}));
    EXPECT_EQ(scripts(), (QStringList{QStringLiteral(".daybak1.sh"), QStringLiteral(".daybak2.sh")}));

    for (int row : {1, 2})
        Q_EMIT window.scheduleGrid(ScheduleKind::Daily).cellClicked(1, row);
    window.findChild<QPushButton *>(QStringLiteral("cmdDayDel"))->click();
    messages.clear();
    window.findChild<QPushButton *>(QStringLiteral("cmdDaySave"))->click();
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(cronTable(), (QStringList{own, weekly}));
    EXPECT_TRUE(scripts().isEmpty()) << qPrintable(scripts().join(u','));
    EXPECT_FALSE(QFile::exists(options));
    EXPECT_TRUE(readSchedule(ScheduleKind::Daily).rows.isEmpty());
    setConfigIniPath({});
}

// A saved script run as the scheduler runs it makes the dump by itself, with the account of
// its option file: the server's day and the row's time name the file, which holds the table's
// rows. A dump that fails leaves no file, not even a part of one.
TEST_F(DataBackup, AScheduledScriptRunByHandMakesItsDump)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    QTemporaryDir backups;
    ASSERT_TRUE(backups.isValid());
    execute(QStringLiteral("create table if not exists T_BackupGone (F_ID int)"));
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    answers = {backups.path()};
    window.choosePath(ScheduleKind::Weekly);
    addRows(window, ScheduleKind::Weekly,
            {{QStringLiteral("星期三"), QStringLiteral("21:30:00"), QStringLiteral("T_SDepartment")},
             {QStringLiteral("星期四"), QStringLiteral("21:45:00"), QStringLiteral("T_BackupGone")}});
    window.saveSchedule(ScheduleKind::Weekly);
    // The second row's table is dropped after the save: its dump fails when it runs.
    execute(QStringLiteral("drop table T_BackupGone"));
    ASSERT_EQ(messages.texts(), QStringList(2, QStringLiteral("创建自动备份成功！")));
    const QString day = scalar(QStringLiteral("select curdate() + 0")).toString();
    const auto run = [&](int n) {
        QProcess script;
        script.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        script.start(QStringLiteral("/bin/sh"),
                     {backupScriptPath(backups.path(), ScheduleKind::Weekly, n)});
        EXPECT_TRUE(script.waitForFinished(60000));
        return script.exitCode();
    };
    EXPECT_EQ(run(1), 0);
    EXPECT_NE(run(2), 0);
    EXPECT_EQ(QDir(backups.path()).entryList(QDir::Files),
              QStringList{day + QStringLiteral("_213000.bak")});
    QFile dump(backups.filePath(day + QStringLiteral("_213000.bak")));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray text = dump.readAll();
    EXPECT_TRUE(text.toLower().contains("insert into `t_sdepartment`"));
    EXPECT_TRUE(text.contains("品保部"));
    EXPECT_EQ(dump.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    setConfigIniPath({});
}

// A save the scheduler refuses, or whose folder another account could change (its scripts
// would run as this user), says why under the caption with the critical icon and never
// "创建自动备份成功！"; a refused folder changes nothing.
TEST_F(DataBackup, ASaveThatMakesNoTaskSaysWhy)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    ASSERT_TRUE(QFile::setPermissions(shared.path(), QFile::permissions(shared.path()) |
                                                         QFileDevice::WriteGroup));
    const QString missing = folder.filePath(QStringLiteral("missing"));
    // A folder of this user's own whose name crontab would read as an escape before a "%".
    const QString escaping = folder.filePath(QStringLiteral("a\\%b"));
    ASSERT_TRUE(QDir().mkpath(escaping));
    // A folder that exists from the program's current folder, but not from the home folder
    // the scheduler runs its tasks from.
    const QString relative = QDir::current().relativeFilePath(folder.path());
    ASSERT_TRUE(QDir::isRelativePath(relative));
    const struct {
        const char *what;
        QString chosen;
        bool refuse;
        QString told;
        int storedRows;
        bool systemCrontab = false; // the system's crontab, as root: root's own table
    } cases[] = {
        {"crontab refuses", folder.path(), true,
         QStringLiteral("crontab: errors in crontab file, can't install."), 1},
        {"group may write", shared.path(), false,
         QStringLiteral("备份路径必须是只有本用户才能写入的目录：") + shared.path(), 0},
        {"no such folder", missing, false, QStringLiteral("备份路径不存在：") + missing, 0},
        {"backslash", escaping, false, QStringLiteral("备份路径中不能有反斜杠“\\”：") + escaping,
         0},
        {"relative folder", relative, false,
         QStringLiteral("备份路径必须是完整路径（以“/”开头）：") + relative, 0},
        {"saved as root", folder.path(), false,
         QStringLiteral("不能以root用户创建自动备份，请以您自己的用户运行本程序后再保存！"), 0,
         true},
    };
    const QByteArray path = qgetenv("PATH");
    const QByteArray crontab = qgetenv("QE_CRONTAB");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.systemCrontab && geteuid() != 0)
            continue; // only a program run as root has root's crontab to refuse
        QFile::remove(configIniPath());
        QFile refuse(scheduler.filePath(QStringLiteral("refuse")));
        if (c.refuse) {
            ASSERT_TRUE(refuse.open(QIODevice::WriteOnly));
        }
        // "crontab" as the system names it, found on the search path: the test's stand-in.
        if (c.systemCrontab) {
            qunsetenv("QE_CRONTAB");
            qputenv("PATH", scheduler.path().toUtf8() + ':' + path);
        }
        frmSDataBackup window;
        ASSERT_TRUE(qe::test::openWithRunRight(window));
        answers = {c.chosen};
        window.choosePath(ScheduleKind::Monthly);
        addRows(window, ScheduleKind::Monthly,
                {{QStringLiteral("1"), QStringLiteral("01:00:00"), WholeDatabase}});
        messages.clear();
        window.findChild<QPushButton *>(QStringLiteral("cmdMonthSave"))->click();
        refuse.remove();
        qputenv("PATH", path);
        qputenv("QE_CRONTAB", crontab);
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, c.told);
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Critical);
        EXPECT_EQ(messages.messages().first().title, window.windowTitle());
        EXPECT_TRUE(cronTable().isEmpty()) << qPrintable(cronTable().join(u'|'));
        EXPECT_EQ(readSchedule(ScheduleKind::Monthly).rows.size(), c.storedRows);
    }
    setConfigIniPath({});
}

// A click in the mark column toggles the row's mark; elsewhere, or in the header row, it
// does nothing. 删除 takes out the marked rows alone, without asking, and with no rows it does
// nothing.
TEST_F(DataBackup, MarksToggleAndDeleteTakesOutTheMarkedRows)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    qe::widgets::Grid &grid = window.scheduleGrid(ScheduleKind::Daily);
    QPushButton &del = *window.findChild<QPushButton *>(QStringLiteral("cmdDayDel"));
    del.click();
    EXPECT_EQ(grid.maxRows(), 0);
    addRows(window, ScheduleKind::Daily,
            {{{}, QStringLiteral("01:00:00"), WholeDatabase},
             {{}, QStringLiteral("02:00:00"), WholeDatabase},
             {{}, QStringLiteral("03:00:00"), WholeDatabase},
             {{}, QStringLiteral("04:00:00"), WholeDatabase}});
    const struct {
        int col, row;
        const char *marks; // rows 1 to 4 after the click: x marked, - not
    } clicks[] = {
        {1, 2, "-x--"}, {1, 4, "-x-x"}, {1, 1, "xx-x"}, {1, 1, "-x-x"}, {2, 3, "-x-x"},
        {1, 0, "-x-x"},
    };
    for (const auto &c : clicks) {
        Q_EMIT grid.cellClicked(c.col, c.row);
        QString marks;
        for (int row = 1; row <= 4; ++row)
            marks += grid.text(row, 1) == QStringLiteral("√") ? u'x'
                     : grid.text(row, 1).isEmpty()           ? u'-'
                                                             : u'?';
        EXPECT_EQ(marks, QString::fromLatin1(c.marks)) << c.col << "," << c.row;
    }
    del.click();
    EXPECT_TRUE(messages.texts().isEmpty());
    ASSERT_EQ(grid.maxRows(), 2);
    EXPECT_EQ(grid.text(1, 2), QStringLiteral("01:00:00"));
    EXPECT_EQ(grid.text(2, 2), QStringLiteral("03:00:00"));
    EXPECT_EQ(readSchedule(ScheduleKind::Daily).rows.size(), 0) << "only the grid changes";
    setConfigIniPath({});
}

// A new row's content list is what the server lists when the row is added: a table made
// after the window opened is in it, before "全部", and a row naming it saves.
TEST_F(DataBackup, ANewRowListsTheTablesOfTheMomentItIsAdded)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    execute(QStringLiteral("drop table if exists t_zlater"));
    execute(QStringLiteral("create table t_zlater (F_No int)"));
    const struct {
        ScheduleKind kind;
        const char *day, *save;
        int contentCol;
    } cases[] = {{ScheduleKind::Daily, "", "cmdDaySave", 3},
                 {ScheduleKind::Weekly, "星期一", "cmdWeekSave", 4},
                 {ScheduleKind::Monthly, "1", "cmdMonthSave", 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.save);
        qe::widgets::Grid &grid = window.scheduleGrid(c.kind);
        addRows(window, c.kind,
                {{QString::fromUtf8(c.day), QStringLiteral("23:00:00"), QStringLiteral("t_zlater")}});
        const QStringList items = grid.cells().formatAt(grid.maxRows(), c.contentCol).items;
        EXPECT_TRUE(items.contains(QStringLiteral("t_zlater")));
        EXPECT_EQ(items.last(), WholeDatabase);
        answers = {folder.path()};
        window.choosePath(c.kind);
        messages.clear();
        window.findChild<QPushButton *>(QString::fromLatin1(c.save))->click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("创建自动备份成功！")});
    }
    execute(QStringLiteral("drop table t_zlater"));
    window.close();
    setConfigIniPath({});
}

// The folder browser's answer is the kind's folder; a cancelled browser empties it, and a
// folder on another machine is refused with "请选择本地路径！" and leaves it empty.
TEST_F(DataBackup, TheFolderIsALocalOneOrNone)
{
    frmSDataBackup window;
    ASSERT_TRUE(qe::test::openWithRunRight(window));
    const struct {
        QString chosen, label;
        QStringList told;
    } cases[] = {
        {folder.path(), folder.path(), {}},
        {QStringLiteral("//srv/share"), {}, {QStringLiteral("请选择本地路径！")}},
        {folder.path(), folder.path(), {}},
        {QStringLiteral("\\\\srv\\share"), {}, {QStringLiteral("请选择本地路径！")}},
        {folder.path(), folder.path(), {}},
        {QString(), {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.chosen));
        messages.clear();
        answers = {c.chosen};
        window.findChild<QPushButton *>(QStringLiteral("cmdWeekPath"))->click();
        EXPECT_EQ(window.pathLabel(ScheduleKind::Weekly).text(), c.label);
        EXPECT_EQ(messages.texts(), c.told);
        if (!c.told.isEmpty()) {
            EXPECT_EQ(messages.messages().first().title, window.windowTitle());
            EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
        }
        EXPECT_EQ(requests.last().caption, QStringLiteral("选择目录:"));
    }
    QStringList notes;
    for (const QLabel *label : window.findChildren<QLabel *>())
        notes << label->text();
    EXPECT_TRUE(notes.contains(
        QStringLiteral("要使用自动备份，请确认您具有windows系统管理员的权限并开启了任务计划服务！")));
    EXPECT_TRUE(notes.contains(QStringLiteral("无论是否选中，保存时列表中的内容都将保存！")));
}
} // namespace
