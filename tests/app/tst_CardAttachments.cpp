#include "CardWindowTesting.h"
#include "app/Program.h"
#include "app/suite/FrmAOslt.h"
#include "platform/widgets/Grid.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHeaderView>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>

using frame::WindowMode;
using suiteapp::FrmAOslt;
using toolbar::Command;

namespace {

// The knowledge-base card stands for every card: the attachment list is the frame's.
class Attachments : public CardTest<FrmAOslt> {
protected:
    Attachments() : CardTest(QStringLiteral("Aap042"), {"t_oslt"}) {}

    QString file(const QString &name, const QByteArray &content)
    {
        const QString path = local.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    // Picks a file with "添加" and gives it its server path with "保存".
    void attach(const QString &path, const QString &serverPath)
    {
        answers.append(path);
        window->attachments().cmdAdd_Click();
        answers.append(serverPath);
        window->attachments().cmdsave_Click();
    }
    QString stored() const
    {
        return qe::test::scalar(
                   QStringLiteral(
                       "select group_concat(F_DocType, ':', F_AbsEntry, ':', F_Line, ':', "
                       "F_FileName order by F_DocType, F_AbsEntry, F_Line separator ' ') "
                       "from t_atc1"))
            .toString();
    }
    QString cell(int row, int col) const { return window->attachments().grid().text(row, col); }

    QTemporaryDir local, server;
};

TEST_F(Attachments, FilesAttachedToANewRecordAreCopiedAndFiledUnderItsNewNumber)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (4, '旧')"));
    open();
    click(Command::Add);
    window->subject().setText(QStringLiteral("换电源"));
    const QString manual = file(QStringLiteral("手册.pdf"), "manual");
    answers.append(manual);
    window->attachments().cmdAdd_Click();
    EXPECT_EQ(cell(1, 1), QStringLiteral("手册.pdf"));
    EXPECT_FALSE(cell(1, 2).isEmpty());
    EXPECT_EQ(cell(1, 3), QStringLiteral("U1"));
    EXPECT_EQ(cell(1, 4), manual);
    EXPECT_TRUE(window->attachments().waitsForPlace());
    EXPECT_FALSE(window->attachments().addButton().isEnabled());

    // A file without its server path refuses the save, before the record's own checks.
    window->subject().clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("附件没有保存")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_oslt")).toInt(), 1);

    // A cancelled save-as dialog leaves it waiting.
    window->attachments().cmdsave_Click();
    EXPECT_TRUE(window->attachments().waitsForPlace());
    EXPECT_EQ(questions.last().fileName, QStringLiteral("手册.pdf"));

    const QString copy = server.filePath(QStringLiteral("手册.pdf"));
    answers.append(copy);
    window->attachments().cmdsave_Click();
    EXPECT_FALSE(window->attachments().waitsForPlace());
    EXPECT_TRUE(window->attachments().addButton().isEnabled());
    window->subject().setText(QStringLiteral("换电源"));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->sltcode().text(), QStringLiteral("5"));
    EXPECT_EQ(stored(), QStringLiteral("oslt:5:1:手册.pdf"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("1"));
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), QByteArray("manual"));
}

TEST_F(Attachments, RemovedLinesGoAtOnceAndTheRestAreNumberedAgainAtTheSave)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (2, '二')"));
    qe::test::execute(
        QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName) values "
                       "('oslt', 2, 3, 'c.txt'), ('oslt', 2, 1, 'a.txt'), ('oslt', 2, 2, 'b.txt'), "
                       "('octr', 2, 1, 'other.txt')"));
    open();
    find(QStringLiteral("2"));
    ASSERT_EQ(window->attachments().grid().maxRows(), 3);
    EXPECT_EQ(cell(1, 1) + cell(2, 1) + cell(3, 1), QStringLiteral("a.txtb.txtc.txt"));
    click(Command::Update);

    auto remove = [&](int row, qe::ui::Answer answer) {
        window->attachments().grid().setActiveCell(row, 1);
        messages.answerNext(answer);
        window->attachments().cmddelete_Click();
    };
    remove(2, qe::ui::Answer::Cancel);
    EXPECT_EQ(window->attachments().grid().maxRows(), 3);
    remove(2, qe::ui::Answer::Ok);
    remove(1, qe::ui::Answer::Ok);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("您确实需要删除b.txt的记录吗？"),
                                             QStringLiteral("您确实需要删除b.txt的记录吗？"),
                                             QStringLiteral("您确实需要删除a.txt的记录吗？")}));
    // Each asked with no icon under the program's own title.
    for (const qe::ui::Message &asked : messages.messages()) {
        EXPECT_EQ(asked.title, QStringLiteral("QuennickERP"));
        EXPECT_EQ(asked.icon, qe::ui::Icon::None);
    }
    EXPECT_EQ(stored(), QStringLiteral("octr:2:1:other.txt oslt:2:3:c.txt"));

    // A file added now, whose local file has gone by the save, is written without a copy.
    attach(local.filePath(QStringLiteral("gone.txt")), server.filePath(QStringLiteral("gone.txt")));
    click(Command::Save);
    EXPECT_EQ(stored(), QStringLiteral("octr:2:1:other.txt oslt:2:1:c.txt oslt:2:2:gone.txt"));
    EXPECT_FALSE(QFile::exists(server.filePath(QStringLiteral("gone.txt"))));
}

// A remove takes the stored line only while it still names the row's file: after another
// workstation removed a line and renumbered the rest, or removed the row's own line, nothing
// is deleted, the clerk is told, and the list shows the lines as they are stored now with the
// file attached since and not yet saved after them.
TEST_F(Attachments, ARemoveTakesNoLineAnotherWorkstationMovedUpToTheRowsNumber)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (2, '二')"));
    const struct {
        const char *meanwhile;
        QStringList sql;
        const char *stored;
        const char *shown;
    } cases[] = {
        {"an earlier line removed and the rest renumbered",
         {QStringLiteral("delete from t_atc1 where F_Line = 1"),
          QStringLiteral("update t_atc1 set F_Line = F_Line - 1 order by F_Line")},
         "oslt:2:1:b.txt oslt:2:2:c.txt",
         "b.txt:1 c.txt:2 新.txt:"},
        {"the row's own line removed",
         {QStringLiteral("delete from t_atc1 where F_Line = 2")},
         "oslt:2:1:a.txt oslt:2:3:c.txt",
         "a.txt:1 c.txt:3 新.txt:"}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        qe::test::execute(QStringLiteral("delete from t_atc1"));
        qe::test::execute(QStringLiteral(
            "insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName) values "
            "('oslt', 2, 1, 'a.txt'), ('oslt', 2, 2, 'b.txt'), ('oslt', 2, 3, 'c.txt')"));
        find(QStringLiteral("2"));
        click(Command::Update);
        attach(file(QStringLiteral("新.txt"), "new"), server.filePath(QStringLiteral("新.txt")));
        for (const QString &sql : c.sql)
            qe::test::execute(sql);
        window->attachments().grid().setActiveCell(2, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        window->attachments().cmddelete_Click();
        EXPECT_EQ(messages.texts().value(1),
                  QStringLiteral("该明细已被其他用户删除或移动，本次删除没有完成！"));
        EXPECT_EQ(stored(), QString::fromUtf8(c.stored));
        QStringList shown;
        for (int row = 1; row <= window->attachments().grid().maxRows(); ++row)
            shown << cell(row, 1) + u':' + cell(row, 6);
        EXPECT_EQ(shown.join(u' '), QString::fromUtf8(c.shown));
        click(Command::Null);
    }
}

// Files of one name picked from different folders are different lines: after another
// workstation removed the first and renumbered the rest, a remove of the second row takes
// neither the third file's line that moved up to its number nor any other.
TEST_F(Attachments, ARemoveTellsLinesOfOneFileNameApartByTheirPaths)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (2, '二')"));
    qe::test::execute(QStringLiteral(
        "insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName, F_SrcPath, F_TrgtPath) "
        "values ('oslt', 2, 1, 'x.doc', '/a/x.doc', '/s/a/x.doc'), "
        "('oslt', 2, 2, 'x.doc', '/b/x.doc', '/s/b/x.doc'), "
        "('oslt', 2, 3, 'x.doc', '/c/x.doc', '/s/c/x.doc')"));
    open();
    find(QStringLiteral("2"));
    click(Command::Update);
    qe::test::execute(QStringLiteral("delete from t_atc1 where F_Line = 1"));
    qe::test::execute(QStringLiteral("update t_atc1 set F_Line = F_Line - 1 order by F_Line"));
    window->attachments().grid().setActiveCell(2, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    window->attachments().cmddelete_Click();
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_Line, ':', F_SrcPath "
                                              "order by F_Line separator ' ') from t_atc1"))
                  .toString(),
              QStringLiteral("1:/b/x.doc 2:/c/x.doc"));
    QStringList shown;
    for (int row = 1; row <= window->attachments().grid().maxRows(); ++row)
        shown << cell(row, 4) + u':' + cell(row, 6);
    EXPECT_EQ(shown.join(u' '), QStringLiteral("/b/x.doc:1 /c/x.doc:2"));
}

TEST_F(Attachments, ALineOfARecordNotStoredLeavesWithoutAQuestionAndAServerFileStays)
{
    open();
    click(Command::Add);
    const QString there = file(QStringLiteral("old.txt"), "server copy");
    QFile::copy(there, server.filePath(QStringLiteral("x.txt")));
    attach(file(QStringLiteral("x.txt"), "new"), server.filePath(QStringLiteral("x.txt")));
    attach(file(QStringLiteral("y.txt"), "y"), server.filePath(QStringLiteral("y.txt")));
    EXPECT_EQ(questions[2].directory, local.path()) << "the next pick starts in the last one's folder";
    window->attachments().grid().setActiveCell(2, 1);
    window->attachments().cmddelete_Click();
    EXPECT_EQ(window->attachments().grid().maxRows(), 1);
    EXPECT_TRUE(messages.texts().isEmpty());

    window->subject().setText(QStringLiteral("新"));
    click(Command::Save);
    EXPECT_EQ(stored(), QStringLiteral("oslt:1:1:x.txt"));
    QFile kept(server.filePath(QStringLiteral("x.txt")));
    kept.open(QIODevice::ReadOnly);
    EXPECT_EQ(kept.readAll(), QByteArray("server copy")) << "a server file is never overwritten";
}

TEST_F(Attachments, CancelDropsLinesNotSavedAndShowsTheStoredOnes)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (1, '一')"));
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, "
                                     "F_FileName) values ('oslt', 1, 1, 'a.txt')"));
    open();
    find(QStringLiteral("1"));
    click(Command::Update);
    answers.append(file(QStringLiteral("n.txt"), "n"));
    window->attachments().cmdAdd_Click();
    click(Command::Null);
    EXPECT_EQ(window->attachments().grid().maxRows(), 1);
    EXPECT_FALSE(window->attachments().waitsForPlace());
    EXPECT_FALSE(window->attachments().addButton().isEnabled());
    EXPECT_FALSE(window->attachments().removeButton().isEnabled());
    EXPECT_TRUE(window->attachments().viewButton().isEnabled());
}

TEST_F(Attachments, ShowOpensTheLocalFileElseTheServerCopyElseNothing)
{
    open();
    QStringList opened;
    const qe::ui::FileOpener previous =
        qe::ui::setFileOpener([&](const QString &path) { opened.append(path); });
    const QString both = file(QStringLiteral("a.txt"), "a");
    const QString serverOnly = server.filePath(QStringLiteral("b.txt"));
    QFile::copy(both, serverOnly);
    qe::widgets::Grid &grid = window->attachments().grid();
    grid.setMaxRows(3);
    const QString rows[][2] = {{both, serverOnly},
                               {local.filePath(QStringLiteral("gone.txt")), serverOnly},
                               {local.filePath(QStringLiteral("gone.txt")), QString()}};
    for (int row = 1; row <= 3; ++row) {
        grid.setText(row, 4, rows[row - 1][0]);
        grid.setText(row, 5, rows[row - 1][1]);
        grid.setActiveCell(row, 1);
        window->attachments().cmdview_Click();
    }
    qe::ui::setFileOpener(previous);
    EXPECT_EQ(opened, (QStringList{both, serverOnly}));
}

// 显示 tells a path it cannot test at all, unless the other path opened; a file merely missing
// from a folder that is there says nothing.
TEST_F(Attachments, ShowTellsAPathWhoseFolderIsNotThere)
{
    open();
    QStringList opened;
    const qe::ui::FileOpener previous =
        qe::ui::setFileOpener([&](const QString &path) { opened.append(path); });
    const QString serverCopy = file(QStringLiteral("s.txt"), "s");
    const QString noFolder = QStringLiteral("/no-such-share/部门/a.txt");
    const QString missing = local.filePath(QStringLiteral("gone.txt"));
    const struct {
        QString localPath, serverPath;
        bool told;
        QStringList opened;
    } cases[] = {
        {noFolder, QString(), true, {}},
        {noFolder, noFolder, true, {}},
        {missing, noFolder, true, {}},
        {noFolder, serverCopy, false, {serverCopy}},
        {missing, QString(), false, {}},
        // A folder missing on a disk that is there: nothing to open, nothing told.
        {local.filePath(QStringLiteral("gone/a.txt")), QString(), false, {}},
    };
    qe::widgets::Grid &grid = window->attachments().grid();
    grid.setMaxRows(1);
    for (const auto &c : cases) {
        messages.clear();
        opened.clear();
        grid.setText(1, 4, c.localPath);
        grid.setText(1, 5, c.serverPath);
        grid.setActiveCell(1, 1);
        window->attachments().cmdview_Click();
        EXPECT_EQ(messages.texts(), c.told ? QStringList{QStringLiteral("文件夹不存在或错误")}
                                           : QStringList{})
            << qPrintable(c.localPath + u'|' + c.serverPath);
        EXPECT_EQ(opened, c.opened) << qPrintable(c.localPath + u'|' + c.serverPath);
    }
    qe::ui::setFileOpener(previous);
}

// A save undone after its attachment lines were written (here a later file that cannot be
// copied) leaves the grid on the lines the table still holds, so the next save files each
// attachment once, under its place in the grid.
TEST_F(Attachments, ASaveUndoneAfterTheLinesLeavesTheGridOnTheStoredLines)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (2, '二')"));
    qe::test::execute(
        QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName) values "
                       "('oslt', 2, 1, 'a.txt'), ('oslt', 2, 2, 'b.txt'), ('oslt', 2, 3, 'c.txt')"));
    open();
    find(QStringLiteral("2"));
    click(Command::Update);
    window->attachments().grid().setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Ok);
    window->attachments().cmddelete_Click();
    const QString picked = file(QStringLiteral("n.txt"), "n");
    const QString unreachable = server.filePath(QStringLiteral("no-folder/n.txt"));
    attach(picked, unreachable);
    messages.clear();
    click(Command::Save);
    // The message is the file system's own account of the failed copy.
    QFile probe(picked);
    ASSERT_FALSE(probe.copy(unreachable));
    EXPECT_EQ(messages.texts(), QStringList{probe.errorString()});
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(stored(), QStringLiteral("oslt:2:2:b.txt oslt:2:3:c.txt"));
    EXPECT_EQ(cell(1, 6) + u'|' + cell(2, 6) + u'|' + cell(3, 6), QStringLiteral("2|3|"));

    window->attachments().grid().setText(3, 5, server.filePath(QStringLiteral("n.txt")));
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), QStringLiteral("oslt:2:1:b.txt oslt:2:2:c.txt oslt:2:3:n.txt"));
    EXPECT_EQ(cell(1, 6) + u'|' + cell(2, 6) + u'|' + cell(3, 6), QStringLiteral("1|2|3"));
}

// The date column is read as a typed date is anywhere in the program: a stored line takes the
// date typed over its own, a new line is filed with it; blanks leave a stored line's date as it
// was and a new line without one; a stored line's text that is no date stops the save with
// nothing of it written, as its column cannot hold it. The workstation's short form is a date
// on a Chinese and on a US workstation alike.
TEST_F(Attachments, ATypedDateIsStoredInEachWayADateIsTyped)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (2, '二')"));
    open();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const struct {
            QString typed;
            const char *storedLine;
            const char *newLine; // null: the save refused, the new line not stored
        } cases[] = {{QStringLiteral("2026-03-05"), "2026-03-05", "2026-03-05"},
                     {QStringLiteral("2026/3/5"), "2026-03-05", "2026-03-05"},
                     {QStringLiteral("2026-3-5"), "2026-03-05", "2026-03-05"},
                     {QStringLiteral("2026.3.5"), "2026-03-05", "2026-03-05"},
                     {workstation.toString(QDate(2026, 3, 5), QLocale::ShortFormat), "2026-03-05",
                      "2026-03-05"},
                     {QStringLiteral("   "), "2020-01-01", "1899-12-30"},
                     {QStringLiteral("x"), "2020-01-01", nullptr}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            qe::test::execute(QStringLiteral("delete from t_atc1"));
            qe::test::execute(QStringLiteral(
                "insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName, F_Date) "
                "values ('oslt', 2, 1, 'a.txt', '2020-01-01')"));
            find(QStringLiteral("2"));
            click(Command::Update);
            attach(file(QStringLiteral("n.txt"), "n"), server.filePath(QStringLiteral("n.txt")));
            qe::widgets::Grid &g = window->attachments().grid();
            ASSERT_EQ(g.maxRows(), 2);
            g.setText(1, 2, c.typed);
            g.setText(2, 2, c.typed);
            messages.clear();
            click(Command::Save);
            EXPECT_EQ(messages.texts(), c.newLine ? QStringList()
                                                  : QStringList{QStringLiteral("类型不匹配: ") + c.typed});
            EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_Date order by F_Line) "
                                                      "from t_atc1 where F_DocType = 'oslt'"))
                          .toString(),
                      c.newLine ? QStringLiteral("%1,%2").arg(QLatin1String(c.storedLine),
                                                              QLatin1String(c.newLine))
                                : QString::fromLatin1(c.storedLine));
            if (!c.newLine)
                click(Command::Null);
            QFile::remove(server.filePath(QStringLiteral("n.txt")));
        }
    });
}

// A card's save and delete that meet another workstation's lock past the lock wait run again
// once it is free, as every save does, instead of reporting the wait.
TEST_F(Attachments, ASaveAndADeleteThatWaitedOutALockRunAgain)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (2, '二')"));
    const QString held = QStringLiteral("update t_oslt set f_subject = '别处' where f_sltcode = 2");
    open();
    find(QStringLiteral("2"));
    click(Command::Update);
    window->subject().setText(QStringLiteral("换电源"));
    messages.clear();
    qe::test::whileAnotherHoldsPastTheLockWait({held}, [&] { click(Command::Save); });
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select f_subject from t_oslt")).toString(),
              QStringLiteral("换电源"));

    messages.answerNext(qe::ui::Answer::Ok);
    qe::test::whileAnotherHoldsPastTheLockWait({held}, [&] { click(Command::Delete); });
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除2的记录吗？")});
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_oslt")).toInt(), 0);
}

// A record another workstation deleted while it was modified here: the save writes nothing,
// not even the attachment lines, which no record would own.
TEST_F(Attachments, ASaveOfARecordDeletedMeanwhileFilesNoAttachment)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (5, '五')"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    attach(file(QStringLiteral("a.txt"), "a"), server.filePath(QStringLiteral("a.txt")));
    qe::test::execute(QStringLiteral("delete from t_oslt where f_sltcode = 5"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("更新的记录不存在，更新失败")});
    EXPECT_EQ(stored(), QString());
    EXPECT_FALSE(QFile::exists(server.filePath(QStringLiteral("a.txt"))));
}

// The list's columns as designed: names and paths take 200 characters, the other cells 60, and
// the date of a file just picked shows whole in its column at the designed width, before the
// list has fitted anything to its texts.
TEST_F(Attachments, TheColumnsTakeTheirDesignedWidthsAndLengthsAndShowAPickedDateWhole)
{
    open();
    click(Command::Add);
    qe::widgets::Grid &g = window->attachments().grid();
    const struct {
        int col;
        double width;
        int most;
    } cases[] = {{1, 15.87, 200}, {2, 9, 60},    {3, 7.87, 60},
                 {4, 17.37, 200}, {5, 26, 200}, {6, 0, 60}};
    for (const auto &c : cases) {
        EXPECT_EQ(g.column(c.col).width, c.width) << c.col;
        EXPECT_EQ(g.column(c.col).format.maxLength, c.most) << c.col;
    }
    answers.append(file(QStringLiteral("a.txt"), "a"));
    window->attachments().cmdAdd_Click();
    ASSERT_EQ(g.colWidth(2), 9) << "not fitted yet";
    // The delegate's text margins on both sides, and the grid line.
    const int margins = 2 * (g.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
    EXPECT_GE(g.columnWidth(1), g.fontMetrics().horizontalAdvance(cell(1, 2)) + margins)
        << cell(1, 2).toStdString();
}

// A double-click on the header of an empty attachment list opens the grid header editor in
// every window that keeps one, the document register alone excepted.
class AttachmentHeaders : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
    }
};

TEST_F(AttachmentHeaders, TheEmptyListsHeaderOpensTheEditorExceptInTheDocumentRegister)
{
    const struct {
        const char *window;
        bool opens;
    } cases[] = {{"FrmAOclg", true}, {"FrmAOopr", true}, {"FrmAOscl", true},
                 {"FrmAoctr", true}, {"FrmAoctt", true}, {"FrmAOins", true},
                 {"FrmAOslt", true}, {"FrmAOhem", true}, {"frmEItem", true},
                 {"FrmADocmanager", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        messages.clear();
        QPointer<QWidget> window = openWindow(QString::fromLatin1(c.window));
        ASSERT_TRUE(window) << qPrintable(messages.texts().join(u'|'));
        auto *list = window->findChild<frame::AttachmentList *>();
        ASSERT_TRUE(list);
        ASSERT_EQ(list->grid().maxRows(), 0);
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget *editor = QApplication::activeModalWidget()) {
                opened = editor->objectName();
                editor->close();
            }
        });
        Q_EMIT list->grid().horizontalHeader()->sectionDoubleClicked(0);
        QApplication::processEvents();
        EXPECT_EQ(opened.toStdString(), c.opens ? "frmAEditGrid" : "");
        EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
