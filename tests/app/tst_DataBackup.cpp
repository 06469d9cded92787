#include "app/shell/Session.h"
#include "app/system/BackupSchedule.h"
#include "app/system/DatabaseTools.h"
#include "app/system/frmSDataBackup.h"
#include "app/system/frmSDataRestore.h"
#include "platform/ui/FileDialogs.h"
#include "platform/widgets/Grid.h"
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
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/resource.h>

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
    }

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

    QTemporaryDir folder;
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

TEST_F(DataBackup, ADumpThatFailsSaysSoAndLeavesNoFile)
{
    EXPECT_TRUE(backUp(QStringLiteral("T_NoSuchTable")).isEmpty());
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
        EXPECT_EQ(arguments.mid(arguments.size() - 3),
                  (QStringList{QStringLiteral("--databases"), options.database(),
                               options.pictureDatabase()}));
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
        {"12:60:00", false}, {"12-00-00", false}, {"12:00:6a", false}, {"", false}};
    for (const auto &[time, valid] : cases)
        EXPECT_EQ(isBackupTime(QString::fromLatin1(time)), valid) << time;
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
    };
    for (const auto &c : cases)
        EXPECT_EQ(scheduleRowError(c.kind, {QString::fromUtf8(c.day), QString::fromUtf8(c.time),
                                            QString::fromUtf8(c.content)}),
                  QString::fromUtf8(c.error));
}

TEST(BackupSchedule, ARowIsDueOnceOnItsDayAtItsTime)
{
    const QDateTime monday(QDate(2026, 12, 14), QTime(22, 59, 40));
    const QDateTime later = monday.addSecs(30);
    const ScheduleRow weekly{QStringLiteral("星期一"), QStringLiteral("23:00:00"), WholeDatabase};
    EXPECT_EQ(dueBetween(ScheduleKind::Weekly, weekly, monday, later),
              QDateTime(QDate(2026, 12, 14), QTime(23, 0)));
    EXPECT_FALSE(dueBetween(ScheduleKind::Weekly, weekly, later, later.addSecs(30)));
    EXPECT_FALSE(dueBetween(ScheduleKind::Weekly, weekly, monday.addDays(1), later.addDays(1)));
    const ScheduleRow monthly{QStringLiteral("31"), QStringLiteral("00:00:00"), WholeDatabase};
    const QDateTime beforeMidnight(QDate(2026, 12, 30), QTime(23, 59, 50));
    EXPECT_EQ(
        dueBetween(ScheduleKind::Monthly, monthly, beforeMidnight, beforeMidnight.addSecs(30)),
        QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    EXPECT_EQ(scheduledBackupName(QDateTime(QDate(2026, 12, 31), QTime(0, 0))),
              QStringLiteral("20261231_000000.bak"));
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

// The scheduled rows keep the database server's time, not the workstation's: a row is due when
// the server's clock has reached it since the last look, and its file carries the server's day.
TEST_F(DataBackup, AScheduledRowIsDueByTheServersClock)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    const qe::test::ServerClockAt server; // 10:20:30 on another day than the workstation's
    writeSchedule(ScheduleKind::Daily,
                  {folder.path(),
                   {{{}, QStringLiteral("10:20:15"), QStringLiteral("T_SDepartment")},
                    {{}, QStringLiteral("10:21:00"), QStringLiteral("T_SDepartment")}}});
    QString &user = shell::Session::current().userId;
    const QString loggedIn = user;
    const auto runs = [](const BackupScheduler &scheduler) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return scheduler.findChildren<BackupRun *>();
    };
    BackupScheduler scheduler;
    user.clear();
    scheduler.look();
    EXPECT_TRUE(runs(scheduler).isEmpty()) << "nobody is logged in";
    user = QStringLiteral("admin");
    scheduler.look();
    const QList<BackupRun *> started = runs(scheduler);
    ASSERT_EQ(started.size(), 1);
    QSignalSpy ended(started.first(), &BackupRun::finished);
    ASSERT_TRUE(ended.wait(60000));
    EXPECT_EQ(ended.first().first().toString(), QString());
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.bak")}),
              QStringList{QStringLiteral("20190305_102015.bak")});
    scheduler.look();
    EXPECT_TRUE(runs(scheduler).isEmpty()) << "a row is due once";
    user = loggedIn;
    setConfigIniPath({});
}


// A kind backs up the company whose login saved it: a session in another database or on another
// server, or a list only imported and never saved, starts nothing, so no other company's tables
// are written under the kind's file names.
TEST_F(DataBackup, AScheduledRowRunsOnlyInTheCompanyThatSavedIt)
{
    setConfigIniPath(folder.filePath(QStringLiteral("config.ini")));
    const qe::test::ServerClockAt server; // 10:20:30
    const ScheduleCompany own = sessionCompany();
    QString &user = shell::Session::current().userId;
    const QString loggedIn = user;
    user = QStringLiteral("admin");
    const struct
    {
        const char *what;
        QString server, database;
        bool runs;
    } cases[] = {
        {"saved in this company", own.server, own.database, true},
        {"saved in another database", own.server, own.database + QStringLiteral("_other"), false},
        {"saved on another server", QStringLiteral("192.0.2.9"), own.database, false},
        {"imported, never saved", {}, {}, false},
    };
    for (const auto &c : cases) {
        writeSchedule(ScheduleKind::Daily,
                      {folder.path(),
                       {{{}, QStringLiteral("10:20:15"), QStringLiteral("T_SDepartment")}}});
        {
            QSettings ini(configIniPath(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("daybak/server"), c.server);
            ini.setValue(QStringLiteral("daybak/database"), c.database);
        }
        EXPECT_EQ(readSchedule(ScheduleKind::Daily).company,
                  (ScheduleCompany{c.server, c.database}))
            << c.what;
        BackupScheduler scheduler;
        scheduler.look();
        const QList<BackupRun *> started = scheduler.findChildren<BackupRun *>();
        EXPECT_EQ(started.size(), c.runs ? 1 : 0) << c.what;
        for (BackupRun *run : started)
            run->waitForEnd();
    }
    user = loggedIn;
    setConfigIniPath({});
}

} // namespace
