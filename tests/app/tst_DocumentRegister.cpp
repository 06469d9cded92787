/*
 * Drives the document register window through its toolbar, group tree, search box and attachment
 * list, then checks the outcome in its widgets, in the recorded messages and in the database
 * tables. The fixture empties the tables and writes the user, the rights and a small file; a test
 * that needs documents inserts their rows before open(), so that the window finds them when it
 * builds its tree. Answers to file dialogs and questions are queued before the action that asks
 * for them. Messages accumulate during a test, so a second check of them needs a clear in between.
 */
#include "app/common/FrmADocmanager.h"
#include "app/frame/AttachmentList.h"
#include "app/shell/Session.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/ui/FileDialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

using commonapp::FrmADocmanager;
using qe::test::execute;
using qe::test::scalar;
using toolbar::Command;

namespace {

// The register of a user holding every right of its code and the right of the group 制度.
class DocumentRegister : public qe::test::WindowTest<FrmADocmanager> {
protected:
    // Runs before each test; a failed ASSERT here ends the set-up and GoogleTest then skips the
    // test body.
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Tests compare whole-table results, such as a count of 0 or a first document code of 1,
        // so rows left by an earlier test would break them.
        qe::test::clearTables({"t_docmanager", "t_atc1", "T_SUser", "T_SSpecModule", "T_SSpecRight",
                               "T_SModule", "T_SRight", "T_SLog"});
        // Two groups exist, but the rights below give U1 just D1. A document of type 制度 therefore
        // opens, and one of type 合同 is refused unless a test adds D2.
        execute(QStringLiteral("insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) "
                               "values ('Doc', 'D1', '制度'), ('Doc', 'D2', '合同')"));
        execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                               "values ('Aap048', '文件管理', 'FrmADocmanager')"));
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                               "F_AddRight, F_ModifyRight, F_DeleteRight, F_QueryRight) values "
                               "('U1', 'Aap048', 1, 1, 1, 1, 1)"));
        // No column list is given, so the three values depend on the order of the table's columns.
        execute(QStringLiteral("insert into T_SSpecRight values ('U1', 'Doc', 'D1')"));
        addUser(QStringLiteral("U1"), QStringLiteral("u1"), QStringLiteral("secret"));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
        // The file object is local: its destructor flushes and closes it when SetUp returns, so
        // the content is on disk before the test body picks the file.
        QFile file(folder.filePath(QStringLiteral("手册.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("handbook");
    }
    // Finds a control of the open window by object name, as a line edit unless another type is
    // given. Call it after open(), with a name that exists and a matching type, because the
    // pointer found is dereferenced directly.
    template <class Field = QLineEdit> Field &box(const char *name) const
    {
        return *window->findChild<Field *>(QString::fromLatin1(name));
    }

    // The directory and what was copied into it are removed when the fixture is destroyed.
    QTemporaryDir folder;
    qe::test::FileAnswers dialogs;
    // A shorthand bound to the list inside dialogs, so it has to be declared after that member.
    // Assigning to it replaces the queued answers.
    QStringList &answers = dialogs.answers;
};

// Walks through the two-step attachment: a picked file first waits for a server path, and the
// document cannot be saved until that path is given.
TEST_F(DocumentRegister, ANewDocumentIsLoggedAndItsFileCopiedWhenSaved)
{
    open();
    click(Command::Add);
    box<QComboBox>("doctype").setCurrentText(QStringLiteral("制度"));
    // The blanks around the name are deliberate: the stored name is expected without them.
    box("docname").setText(QStringLiteral(" 员工手册 "));
    answers = {folder.filePath(QStringLiteral("手册.txt"))};
    window->attachments().cmdAdd_Click();
    click(Command::Save);
    // The first Save is refused with this message and leaves the window in add mode, so the same
    // entry can be completed and saved below.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("附件没有保存")});
    QDir().mkpath(folder.filePath(QStringLiteral("server")));
    // The answer is the full target path including the file name, not just the folder.
    answers = {folder.filePath(QStringLiteral("server/手册.txt"))};
    window->attachments().cmdsave_Click();
    click(Command::Save);
    EXPECT_EQ(box("doccode").text(), QStringLiteral("1"));
    // The status 保密 was not entered by the test, so it has to come from the window. Joining the
    // columns checks all three at once; a NULL in one would make the whole result NULL and fail
    // the comparison.
    EXPECT_EQ(scalar(QStringLiteral("select concat(f_docname, '|', f_statusnum, '|', f_createdby) "
                                    "from t_docmanager"))
                  .toString(),
              QStringLiteral("员工手册|保密|U1"));
    // Just the end of the entry is compared, because what precedes the user varies with the time
    // of the run.
    EXPECT_TRUE(scalar(QStringLiteral("select f_doclog from t_docmanager"))
                    .toString()
                    .endsWith(QStringLiteral(",U1,创建;")));
    EXPECT_EQ(scalar(QStringLiteral("select concat(F_Line, '|', F_FileName) from t_atc1 where "
                                    "F_DocType = 'docmanager' and F_AbsEntry = 1"))
                  .toString(),
              QStringLiteral("1|手册.txt"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("server/手册.txt"))));
    // The new document must appear in the tree without the window being opened again.
    EXPECT_NE(window->tredocmanager().findText(QStringLiteral("员工手册")), nullptr);
}

// Uses one document of a refused group and one of a permitted group, and shows that a refusal
// writes nothing to the log while a successful opening appends an entry.
TEST_F(DocumentRegister, OpeningADocumentNeedsItsGroupsRightAndIsLogged)
{
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname, f_doclog) "
                           "values (1, '制度', '考勤', 'a;'), (2, '合同', '租约', 'b;')"));
    open();
    window->tredocmanager().selectNode(window->tredocmanager().findText(QStringLiteral("租约")));
    window->TreeviewClick();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});
    EXPECT_EQ(
        scalar(QStringLiteral("select f_doclog from t_docmanager where f_doccode = 2")).toString(),
        QStringLiteral("b;"));
    window->tredocmanager().selectNode(window->tredocmanager().findText(QStringLiteral("考勤")));
    window->TreeviewClick();
    EXPECT_EQ(box("docname").text(), QStringLiteral("考勤"));
    EXPECT_TRUE(box<QPlainTextEdit>("doclog").toPlainText().endsWith(QStringLiteral(",U1,查阅;")));

    // A search for a document of a group the user does not hold leaves the one shown.
    messages.clear();
    // The search takes the document code, here that of the 合同 document.
    window->findBox().setText(QStringLiteral("2"));
    window->Command1Click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});
    EXPECT_EQ(box("docname").text(), QStringLiteral("考勤"));
    EXPECT_EQ(box("doccode").text(), QStringLiteral("1"));
}

// A search gates on the group of the document's type, also when a document listed before that
// group in the tree bears the group's name.
TEST_F(DocumentRegister, ASearchFindsTheGroupNotADocumentNamedLikeIt)
{
    // With both groups held, a refusal could come only from looking up the wrong node: document 1
    // is named 合同 but sits under 制度, ahead of the real group.
    execute(QStringLiteral("insert into T_SSpecRight values ('U1', 'Doc', 'D2')"));
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname, f_doclog) "
                           "values (1, '制度', '合同', ''), (2, '合同', '租约', '')"));
    open();
    window->findBox().setText(QStringLiteral("2"));
    window->Command1Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(box("docname").text(), QStringLiteral("租约"));
}

// The log is never typed into, in any mode, and a log longer than its box scrolls: every
// entry can be read.
TEST_F(DocumentRegister, TheLogScrollsAndIsNeverTypedIntoInAnyMode)
{
    QString log;
    // The day stays within 1 to 28: k = 1 gives 2, k = 28 gives 1 and k = 60 gives 5. The
    // differing user numbers make the entries distinct.
    for (int k = 1; k <= 60; ++k)
        log += QStringLiteral("2026-01-%1,U%2,查阅;").arg(k % 28 + 1).arg(k);
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname, f_doclog) "
                           "values (1, '制度', '考勤', '%1')")
                .arg(log));
    open();
    window->tredocmanager().selectNode(window->tredocmanager().findText(QStringLiteral("考勤")));
    window->TreeviewClick();
    auto &box = this->box<QPlainTextEdit>("doclog");
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab1"));
    // The log's page has to be the current tab, since a widget on a hidden page gets no focus and
    // its scroll range may not be laid out yet.
    tabs->setCurrentWidget(box.parentWidget());
    const QString shown = box.toPlainText();
    // Compared by its start, because opening the document appends an entry of its own.
    ASSERT_TRUE(shown.startsWith(log)) << qPrintable(shown);
    // Browsing, modifying, browsing again after the cancel, adding.
    for (const std::optional<Command> step :
         {std::optional<Command>(), std::optional(Command::Update), std::optional(Command::Null),
          std::optional(Command::Add)}) {
        // The trace shows -1 for the first round, which checks plain browsing before any command
        // is clicked.
        SCOPED_TRACE(step ? int(*step) : -1);
        if (step)
            click(*step);
        QApplication::processEvents();
        // Read-only alone is not enough: a disabled box would also refuse typing, but its scroll
        // bar could not be used.
        EXPECT_TRUE(box.isEnabled());
        EXPECT_TRUE(box.isReadOnly());
        EXPECT_TRUE(box.verticalScrollBar()->isEnabled());
        // An empty optional compares unequal to Add, so the browsing round is checked here too.
        if (step != Command::Add) // a new document's log is empty until its save
            EXPECT_GT(box.verticalScrollBar()->maximum(), 0) << "the log is longer than its box";
        const QString before = box.toPlainText();
        box.setFocus();
        QTest::keyClicks(&box, QStringLiteral("x"));
        EXPECT_EQ(box.toPlainText(), before);
    }
}

// A search the group right refuses on an empty card leaves the card as it was: the type list
// keeps the group chosen before, which the next new document starts in.
TEST_F(DocumentRegister, ARefusedSearchOnAnEmptyCardKeepsTheGroupForTheNextDocument)
{
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname) values "
                           "(1, '制度', '考勤'), (2, '合同', '租约')"));
    open();
    auto &type = box<QComboBox>("doctype");
    // Adding, choosing a group and cancelling is how the test reaches an empty card whose type
    // list still holds a group.
    click(Command::Add);
    type.setCurrentIndex(type.findText(QStringLiteral("制度")));
    click(Command::Null);
    // These two assertions confirm the starting state; without it the checks after the search
    // would prove nothing.
    ASSERT_EQ(type.currentText(), QStringLiteral("制度"));
    ASSERT_TRUE(box("doccode").text().isEmpty());
    window->findBox().setText(QStringLiteral("2"));
    window->Command1Click();
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("你没有该组别的权限，请联系系统管理员")});
    EXPECT_TRUE(box("docname").text().isEmpty());
    EXPECT_EQ(type.currentText(), QStringLiteral("制度"));
    click(Command::Add);
    EXPECT_EQ(type.currentText(), QStringLiteral("制度"));
}

TEST_F(DocumentRegister, ADeleteTakesTheDocumentsAttachmentRowsAndLeavesItsFiles)
{
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname) values "
                           "(1, '制度', '考勤')"));
    // The second row has the same entry number but another document type, so a delete that
    // filtered by number alone would remove it as well.
    execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_SrcPath) values "
                           "('docmanager', 1, 1, '%1'), ('oslt', 1, 1, '')")
                .arg(folder.filePath(QStringLiteral("手册.txt"))));
    open();
    window->tredocmanager().selectNode(window->tredocmanager().findText(QStringLiteral("考勤")));
    window->TreeviewClick();
    EXPECT_EQ(window->attachments().grid().maxRows(), 1);
    // The confirmation has to be queued first, because the click does not return until the
    // question is answered.
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from t_docmanager")).toInt(), 0);
    // Lists the types of the rows that remain: a surviving attachment row would add docmanager to
    // the result.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(F_DocType) from t_atc1")).toString(),
              QStringLiteral("oslt"));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("手册.txt"))));
}

// Delete with no document shown does nothing else: the group tree is not built again and
// keeps its selection.
TEST_F(DocumentRegister, ADeleteWithNoDocumentShownLeavesTheTreeAsItWas)
{
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname) values "
                           "(1, '制度', '考勤')"));
    open();
    auto &tree = window->tredocmanager();
    // A group node is selected, not a document, so there is nothing for Delete to act on.
    tree.selectNode(tree.findText(QStringLiteral("制度")));
    click(Command::Delete);
    // No answer was queued: an empty list shows that the user was not even asked to confirm.
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    // Rebuilding the tree would lose the current item, and the assertion also guards the
    // dereference that follows.
    ASSERT_NE(tree.currentItem(), nullptr);
    EXPECT_EQ(tree.currentItem()->text(0), QStringLiteral("制度"));
}

// A "查阅" entry another workstation appends while a modification is saved stays in the log,
// before the modification's own entry.
TEST_F(DocumentRegister, AModificationKeepsAnEntryAppendedMeanwhile)
{
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname, f_doclog) "
                           "values (1, '制度', '考勤', 'a;')"));
    open();
    window->tredocmanager().selectNode(window->tredocmanager().findText(QStringLiteral("考勤")));
    window->TreeviewClick();
    click(Command::Update);
    box("docname").setText(QStringLiteral("考勤制度"));
    // The other session's update lands during the save, after the window has already loaded the
    // log as it stood. Writing that loaded text back would lose the U2 entry.
    qe::test::whileAnotherCommits(
        {QStringLiteral("update t_docmanager set f_doclog = concat(f_doclog, 'U2查阅;') "
                        "where f_doccode = 1")},
        [&] { click(Command::Save); });
    const QString log =
        scalar(QStringLiteral("select f_doclog from t_docmanager where f_doccode = 1")).toString();
    // Together the two checks fix the order: U2's entry is present, and the modification's own
    // entry comes last.
    EXPECT_TRUE(log.contains(QStringLiteral("U2查阅;"))) << qPrintable(log);
    EXPECT_TRUE(log.endsWith(QStringLiteral(",U1,修改;"))) << qPrintable(log);
    EXPECT_EQ(scalar(QStringLiteral("select f_docname from t_docmanager")).toString(),
              QStringLiteral("考勤制度"));
}

// Becoming the active window again while a document is added or changed leaves only Save and
// Cancel usable: neither the rights nor the query right turn anything else on meanwhile.
TEST_F(DocumentRegister, AnActivationWhileEditingLeavesOnlySaveAndCancel)
{
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname) values "
                           "(1, '制度', '考勤')"));
    open();
    for (const Command editing : {Command::Add, Command::Update}) {
        // Update needs a document on the card, so each round opens one before it starts editing.
        window->tredocmanager().selectNode(
            window->tredocmanager().findText(QStringLiteral("考勤")));
        window->TreeviewClick();
        click(editing);
        window->activate();
        EXPECT_EQ(usable(), QStringLiteral("SC")) << int(editing);
        // Cancelling returns the window to browsing, from which the next round can start.
        click(Command::Null);
    }
}

// A document opened from the tree while one is added or changed drops a file still waiting for
// its server path, and the list is ready for the next file: "添加" and "删除" on, "保存" off.
TEST_F(DocumentRegister, ADocumentOpenedOverAWaitingFileLeavesTheListReadyToAdd)
{
    execute(QStringLiteral("insert into t_docmanager (f_doccode, f_doctype, f_docname) values "
                           "(1, '制度', '考勤')"));
    open();
    frame::AttachmentList &list = window->attachments();
    // Reads the three buttons as one string in the order add, place, remove, with a dash for a
    // disabled one: "-S-" means that just the place button is on.
    const auto buttons = [&] {
        return QString::fromLatin1("%1%2%3")
            .arg(list.addButton().isEnabled() ? 'A' : '-')
            .arg(list.placeButton().isEnabled() ? 'S' : '-')
            .arg(list.removeButton().isEnabled() ? 'D' : '-');
    };
    for (const Command editing : {Command::Add, Command::Update}) {
        SCOPED_TRACE(int(editing));
        window->tredocmanager().selectNode(
            window->tredocmanager().findText(QStringLiteral("考勤")));
        window->TreeviewClick();
        click(editing);
        answers = {folder.filePath(QStringLiteral("手册.txt"))};
        list.cmdAdd_Click();
        ASSERT_EQ(buttons(), QStringLiteral("-S-"));
        // The document's node is still selected, so this opens it again over the edit in progress.
        window->TreeviewClick();
        EXPECT_EQ(list.grid().maxRows(), 0);
        EXPECT_EQ(buttons(), QStringLiteral("A-D"));
        EXPECT_FALSE(list.waitsForPlace());
        click(Command::Null);
        // Once the edit is cancelled the list is back to browsing, where none of its buttons is
        // usable.
        EXPECT_EQ(buttons(), QStringLiteral("---"));
    }
}

TEST_F(DocumentRegister, TheAttachmentListsHeaderOpensNoEditor)
{
    // Even for a user who may edit grid headers elsewhere.
    execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                           "('U1', 'Aap079', 1)"));
    open();
    qe::widgets::Grid &list = window->attachments().grid();
    // The first round browses and the second adds a document, so the header is tried in both
    // states.
    for (const bool editing : {false, true}) {
        if (editing)
            click(Command::Add);
        ASSERT_EQ(list.maxRows(), 0);
        QString opened;
        // Scheduled before the double click because a modal editor would block the line that opens
        // it. The timer then fires inside the editor's own event loop, notes its name and closes
        // it, so the test fails instead of hanging.
        QTimer::singleShot(0, [&] {
            if (QWidget *editor = QApplication::activeModalWidget()) {
                opened = editor->objectName();
                editor->close();
            }
        });
        Q_EMIT list.horizontalHeader()->sectionDoubleClicked(0);
        // Lets the timer fire when no editor opened; it refers to the local string by reference
        // and so must run before the round ends.
        QApplication::processEvents();
        EXPECT_TRUE(opened.isEmpty()) << editing;
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    }
}

} // namespace
