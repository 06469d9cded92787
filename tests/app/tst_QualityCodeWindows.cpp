#include "app/quality/QualityCodeWindows.h"
#include "platform/widgets/Grid.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"

#include <QTest>

#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::execute;
using qe::test::scalarText;
using toolbar::Command;

namespace {

// A code window opened for user U1, who holds every right of it, with an inspection line
// that names defect code B1, inspector C1 and judgement 合格.
template <class Window> class CodeWindow : public qe::test::DocumentWindowTest<Window> {
protected:
    void arrange(const char *code, const char *form)
    {
        qe::test::clearTables({"T_SModule", "T_SRight", "T_SLog", "T_QBadCode", "T_QCheck",
                               "T_QTestMode", "T_QItemi"});
        shell::Session::current().userId = QStringLiteral("U1");
        qe::test::grantWindow(QString::fromLatin1(code), QStringLiteral("品保代码"),
                              QString::fromLatin1(form),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight")});
        execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_BadNo, F_QCheckerID, "
                               "F_TestMode) values (1, '1', 'B1', 'C1', '合格')"));
    }
    // Enter on the last cell of a new row typed with these texts.
    void enterRow(const QString &key, const QString &name)
    {
        qe::widgets::Grid &g = this->window->grid();
        const int row = g.maxRows();
        g.setText(row, 1, key);
        if (g.maxCols() > 1)
            g.setText(row, 2, name);
        g.setActiveCell(row, g.maxCols());
        QTest::keyClick(&g, Qt::Key_Return);
    }
    // A new row with blanks around its key and name, added by Enter or by Save; the stored
    // pairs afterwards as "[key]:[name]".
    QString addedWithBlanks(bool enter, const char *pairs)
    {
        qe::test::clearTables({"T_QBadCode", "T_QCheck"});
        this->open();
        this->click(Command::Add);
        qe::widgets::Grid &g = this->window->grid();
        if (enter) {
            enterRow(QStringLiteral(" K7 "), QStringLiteral(" 名 "));
        } else {
            g.setText(g.maxRows(), 1, QStringLiteral(" K7 "));
            g.setText(g.maxRows(), 2, QStringLiteral(" 名 "));
            this->click(Command::Save);
        }
        EXPECT_TRUE(this->messages.texts().isEmpty())
            << this->messages.texts().join(u'|').toStdString();
        this->close();
        return scalarText(QString::fromLatin1(pairs));
    }
    // Enter in the name cell of the new row, case by case from an empty table: a row without
    // its key or its name is refused with its message and opens none; a complete row is
    // written and the next row opens with the cursor on its row header.
    void enterCases(const char *table, const char *nameMissing)
    {
        struct Case {
            const char *key;
            const char *name;
            const char *message;
            int rows;
            int activeCol;
            const char *stored;
        };
        const Case cases[] = {
            {"", "名", "代码不能为空，请填写完整才可以输入下一行记录", 1, 2, "0"},
            {"K1", "", nameMissing, 1, 2, "0"},
            {"K1", "名", "", 2, 0, "1"},
        };
        this->open();
        this->click(Command::Add);
        qe::widgets::Grid &g = this->window->grid();
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.key) + "/" + c.name);
            this->messages.clear();
            g.setText(1, 1, QString::fromUtf8(c.key));
            g.setText(1, 2, QString::fromUtf8(c.name));
            g.setActiveCell(1, 2);
            QTest::keyClick(&g, Qt::Key_Return);
            const QString message = QString::fromUtf8(c.message);
            EXPECT_EQ(this->messages.texts(),
                      message.isEmpty() ? QStringList() : QStringList{message});
            EXPECT_EQ(g.maxRows(), c.rows);
            EXPECT_EQ(g.activeRow(), c.rows);
            EXPECT_EQ(g.activeCol(), c.activeCol);
            EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1")
                                     .arg(QLatin1String(table))),
                      QString::fromLatin1(c.stored));
        }
        EXPECT_EQ(this->window->windowMode(), WindowMode::Adding);
    }
    // A modification of one stored row cancelled after another workstation emptied the table:
    // the list read again shows no row, and only Add is left.
    void cancelOverAnEmptiedTable(const char *table)
    {
        execute(QStringLiteral("insert into %1 values ('K1', '名')").arg(QLatin1String(table)));
        this->open();
        this->click(Command::Update);
        execute(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        this->click(Command::Null);
        EXPECT_EQ(this->window->grid().maxRows(), 0);
        EXPECT_EQ(this->usable(), QStringLiteral("A"));
    }
    // A modification of the one stored row: its name emptied is refused, then a name of
    // blanks passes, as the cell is judged as typed, and is stored trimmed.
    void modifyNameToBlanks(const char *names)
    {
        qe::widgets::Grid &g = this->window->grid();
        this->click(Command::Update);
        g.setText(1, 2, QString());
        this->click(Command::Save);
        EXPECT_EQ(this->messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
        EXPECT_EQ(this->window->windowMode(), WindowMode::Modifying);
        this->messages.clear();
        g.setText(1, 2, QStringLiteral("  "));
        this->click(Command::Save);
        EXPECT_TRUE(this->messages.texts().isEmpty())
            << this->messages.texts().join(u'|').toStdString();
        EXPECT_EQ(this->window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(scalarText(QString::fromLatin1(names)), QStringLiteral("[]"));
    }
};

class BadCodes : public CodeWindow<qualityapp::frmQBadCode> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        arrange("Qap002", "frmQBadCode");
    }
};

TEST_F(BadCodes, CancelOverAnEmptiedTableShowsNoRow)
{
    cancelOverAnEmptiedTable("T_QBadCode");
}

TEST_F(BadCodes, EnterRefusesAnIncompleteRowAndOpensTheNextOnItsRowHeader)
{
    enterCases("T_QBadCode", "名称不能为空，请填写完整才可以输入下一行记录");
}

TEST_F(BadCodes, EnterWritesEachRowAndAUsedCodeIsNotDeleted)
{
    execute(QStringLiteral("insert into T_QBadCode values ('B1', '划伤')"));
    open();
    click(Command::Add);
    enterRow(QStringLiteral("B2"), QStringLiteral("变形"));
    EXPECT_EQ(window->grid().maxRows(), 3);
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_BadNo, ':', F_BadName order by "
                                        "F_BadNo) from T_QBadCode")),
              QStringLiteral("B1:划伤,B2:变形"));
    const std::pair<int, const char *> deletes[] = {{1, "已经引用，不能删除"},
                                                    {2, "警告：您确实需要删除B2的记录吗？"}};
    for (auto [row, message] : deletes) {
        messages.clear();
        window->grid().setActiveCell(row, 1);
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(message)});
    }
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_BadNo) from T_QBadCode")),
              QStringLiteral("B1"));
}

// A defect code keeps the blanks typed around it however it is added.
TEST_F(BadCodes, AKeyTypedWithBlanksIsStoredAsTyped)
{
    const char *pairs =
        "select concat('[', F_BadNo, ']:[', F_BadName, ']') from T_QBadCode";
    for (bool enter : {true, false}) {
        SCOPED_TRACE(enter);
        EXPECT_EQ(addedWithBlanks(enter, pairs), QStringLiteral("[ K7 ]:[ 名 ]"));
    }
}

// While codes are added the stored ones stay as stored: their keys take no typing, and a
// name typed over shows the stored name again.
TEST_F(BadCodes, AStoredRowTypedIntoWhileAddingShowsWhatIsStored)
{
    execute(QStringLiteral("insert into T_QBadCode values ('B1', '划伤')"));
    open();
    qe::widgets::Grid &g = window->grid();
    click(Command::Add);
    EXPECT_TRUE(g.isCellLocked(1, 1));
    EXPECT_FALSE(g.isCellLocked(2, 1));
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("改名"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("划伤"));
    g.setText(2, 1, QStringLiteral("B2"));
    g.setText(2, 2, QStringLiteral("变形"));
    click(Command::Save);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_BadNo, ':', F_BadName order by "
                                        "F_BadNo) from T_QBadCode")),
              QStringLiteral("B1:划伤,B2:变形"));
}

// Inspection lines name a defect by its number, so a code is in use where a line names the
// same number in another form; a code without a number is looked for as it is written.
TEST_F(BadCodes, ACodeIsInUseWhereALineNamesItsNumber)
{
    execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_BadNo) values (2, '1', '01')"));
    execute(QStringLiteral("insert into T_QBadCode values ('1', '划伤'), ('B2', '变形')"));
    const std::pair<const char *, const char *> deletes[] = {
        {"1", "已经引用，不能删除"}, {"B2", "警告：您确实需要删除B2的记录吗？"}};
    open();
    for (auto [code, message] : deletes) {
        SCOPED_TRACE(code);
        messages.clear();
        qe::widgets::Grid &g = window->grid();
        for (int row = 1; row <= g.maxRows(); ++row)
            if (g.text(row, 1) == QString::fromLatin1(code))
                g.setActiveCell(row, 1);
        messages.answerNext(qe::ui::Answer::Cancel);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(message)});
    }
}

// Enter on the last cell writes rows while adding only: while modifying it writes nothing and
// the stored row keeps its key.
TEST_F(BadCodes, EnterWhileModifyingWritesNoRow)
{
    execute(QStringLiteral("insert into T_QBadCode values ('B1', '划伤')"));
    open();
    click(Command::Update);
    qe::widgets::Grid &g = window->grid();
    g.setActiveCell(1, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("B1"));
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_BadNo, ':', F_BadName) from "
                                        "T_QBadCode")),
              QStringLiteral("B1:划伤"));
}

TEST_F(BadCodes, AModifiedNameOfBlanksIsStoredEmpty)
{
    execute(QStringLiteral("insert into T_QBadCode values ('B1', '划伤')"));
    open();
    modifyNameToBlanks("select concat('[', F_BadName, ']') from T_QBadCode");
}

class Inspectors : public CodeWindow<qualityapp::frmQCheck> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        arrange("Qap001", "frmQCheck");
    }
};

TEST_F(Inspectors, CancelOverAnEmptiedTableShowsNoRow)
{
    cancelOverAnEmptiedTable("T_QCheck");
}

TEST_F(Inspectors, EnterRefusesAnIncompleteRowAndOpensTheNextOnItsRowHeader)
{
    enterCases("T_QCheck", "验收员不能为空，请填写完整才可以输入下一行记录");
}

TEST_F(Inspectors, AnInspectorAddedElsewhereMeanwhileIsRefusedOnEnter)
{
    open();
    click(Command::Add);
    // Another workstation stores C1 after the list was read.
    execute(QStringLiteral("insert into T_QCheck values ('C1', '王')"));
    enterRow(QStringLiteral("C1"), QStringLiteral("李"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("保存失败，请重新填写")});
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, 1), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_QCheckerName_1st) from T_QCheck")),
              QStringLiteral("王"));
}

// An inspector keeps the blanks typed around it when Enter adds the row, and is stored trimmed
// when Save does.
TEST_F(Inspectors, AKeyTypedWithBlanksIsKeptOnEnterAndTrimmedOnSave)
{
    const char *pairs =
        "select concat('[', F_QCheckerID, ']:[', F_QCheckerName_1st, ']') from T_QCheck";
    EXPECT_EQ(addedWithBlanks(true, pairs), QStringLiteral("[ K7 ]:[ 名 ]"));
    EXPECT_EQ(addedWithBlanks(false, pairs), QStringLiteral("[K7]:[名]"));
}

// The delete looks for inspection lines under the key trimmed and under the key it removes: an
// inspector stored with the blanks Enter kept around it is held by a line naming it either way,
// and one no line names goes.
TEST_F(Inspectors, ADeleteLooksForLinesUnderTheKeyItRemoves)
{
    execute(QStringLiteral("insert into T_QCheck values (' K7', '甲'), ('K8', '乙'), (' K9', '丙')"));
    execute(QStringLiteral("insert into T_QItemi (F_ChkItemINo, F_No, F_BadNo, F_QCheckerID, "
                           "F_TestMode) values (2, '1', 'B1', ' K7', '合格'), "
                           "(3, '1', 'B1', 'K9', '合格')"));
    open();
    qe::widgets::Grid &g = window->grid();
    const std::pair<const char *, const char *> cases[] = {
        {" K7", "已经引用,不能删除"},
        {" K9", "已经引用,不能删除"},
        {"K8", "注意：您确实需要删除K8的记录吗?"}};
    for (auto [key, message] : cases) {
        SCOPED_TRACE(key);
        messages.clear();
        int row = 1;
        while (row < g.maxRows() && g.text(row, 1) != QString::fromUtf8(key))
            ++row;
        g.setActiveCell(row, 1);
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(message)});
    }
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat('[', F_QCheckerID, ']') "
                                        "order by F_QCheckerID) from T_QCheck")),
              QStringLiteral("[ K7],[ K9]"));
}

// Modify reloads the list first; a table another workstation emptied meanwhile still opens
// the modification, over no rows, and its save ends it.
TEST_F(Inspectors, AModifyOverATableEmptiedMeanwhileIsBegunAndSavedOverNoRows)
{
    execute(QStringLiteral("insert into T_QCheck values ('K1', '名')"));
    open();
    execute(QStringLiteral("delete from T_QCheck"));
    click(Command::Update);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("A"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// While adding, a name typed into a stored inspector stays on screen and is never saved; the
// new row is, and the list read after the save shows the stored name again.
TEST_F(Inspectors, ANameTypedIntoAStoredRowWhileAddingStaysUnsaved)
{
    execute(QStringLiteral("insert into T_QCheck values ('K1', '名')"));
    open();
    qe::widgets::Grid &g = window->grid();
    click(Command::Add);
    qe::test::typeIntoCell(g, 1, 2, QStringLiteral("改"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("改"));
    g.setText(2, 1, QStringLiteral("K2"));
    g.setText(2, 2, QStringLiteral("新"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_QCheckerID, ':', "
                                        "F_QCheckerName_1st order by F_QCheckerID) from T_QCheck")),
              QStringLiteral("K1:名,K2:新"));
    EXPECT_EQ(g.text(1, 2), QStringLiteral("名"));
}

class TestModes : public CodeWindow<qualityapp::frmQTestMode> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        arrange("Qap004", "frmQTestMode");
    }
};

TEST_F(TestModes, ANameIsAtMostNineteenCharactersAndAUsedNameStays)
{
    execute(QStringLiteral("insert into T_QTestMode values ('合格')"));
    open();
    qe::widgets::Grid &g = window->grid();
    click(Command::Add);
    // Enter in the last row runs the save: a twentieth character is typed and refused with
    // the length message, the name kept as typed and nothing stored; a name of 19 is stored
    // and opens the next row.
    qe::test::typeIntoCell(g, 2, 1, QString(20, u'验'));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("验收方式最长19个字符！")});
    EXPECT_EQ(g.text(2, 1), QString(20, u'验'));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QTestMode")), QStringLiteral("1"));
    messages.clear();
    enterRow(QString(19, u'验'), {});
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QTestMode")), QStringLiteral("2"));
    enterRow({}, {});
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("验收方式不允许为空，请填写完整！")});
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    click(Command::Null);
    EXPECT_EQ(g.maxRows(), 2);

    // A name that exists is not stored and says nothing: the save ends and Enter opens no
    // next row.
    messages.clear();
    click(Command::Add);
    enterRow(QStringLiteral("合格"), {});
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    ASSERT_EQ(g.maxRows(), 3) << "the unsaved name stays listed";
    EXPECT_EQ(g.text(3, 1), QStringLiteral("合格"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QTestMode")), QStringLiteral("2"));

    for (Command c : {Command::Update, Command::Delete}) {
        messages.clear();
        g.setActiveCell(1, 1);
        click(c);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用,不能修改或删除")});
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    }
}

// Enter in the last row while modifying saves; a rename the table refuses (the name is
// another row's) stops the save at that row, the rows before it written.
TEST_F(TestModes, EnterInTheLastRowWhileModifyingSavesAndARefusedRenameWritesNoRow)
{
    execute(QStringLiteral("insert into T_QTestMode values ('A'), ('B'), ('C')"));
    open();
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 3);
    QStringList shown;
    for (int row = 1; row <= 3; ++row)
        shown << g.text(row, 1);
    ASSERT_EQ(shown, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    g.setActiveCell(1, 1);
    click(Command::Update);
    g.setText(1, 1, QStringLiteral("X"));
    g.setText(2, 1, QStringLiteral("C"));
    g.setActiveCell(3, 1);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TestMode order by F_TestMode) "
                                        "from T_QTestMode")),
              QStringLiteral("A,B,C"));
    g.setText(2, 1, QStringLiteral("Y"));
    g.setActiveCell(3, 1);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TestMode order by F_TestMode) "
                                        "from T_QTestMode")),
              QStringLiteral("C,X,Y"));
}

// Delete asks for a chosen row, asks its question with Yes and No, takes the row out of the
// list without reading it again, and with the last row gone turns Modify and Delete off.
TEST_F(TestModes, DeleteNeedsAChosenRowAndTheLastRowGoneTurnsModifyAndDeleteOff)
{
    execute(QStringLiteral("insert into T_QTestMode values ('A')"));
    open();
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(usable(), QStringLiteral("AMD"));
    g.setCurrentIndex({});
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选择一条记录！")});
    messages.clear();
    g.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确定要删除所选择的记录吗？")});
    EXPECT_EQ(g.maxRows(), 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(g.maxRows(), 0);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_QTestMode")), QStringLiteral("0"));
    EXPECT_EQ(usable(), QStringLiteral("A"));
}

// A delete answered Yes takes the row out of the list once the table no longer holds its
// name, also where another workstation deleted it first; a delete the database refused keeps
// the row. The data tier says why either way.
TEST_F(TestModes, ADeletedRowLeavesTheListOnceItsNameIsNoLongerStored)
{
    struct Case {
        const char *meanwhile;
        int rows;
        const char *stored;
    };
    const Case cases[] = {
        {"delete from T_QTestMode where F_TestMode = 'A'", 1, "B"},
        {"create trigger refuse_a before delete on T_QTestMode for each row signal sqlstate "
         "'45000' set message_text = 'refused'",
         2, "A,B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        execute(QStringLiteral("delete from T_QTestMode"));
        execute(QStringLiteral("insert into T_QTestMode values ('A'), ('B')"));
        open();
        qe::widgets::Grid &g = window->grid();
        g.setActiveCell(1, 1);
        execute(QString::fromLatin1(c.meanwhile));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        execute(QStringLiteral("drop trigger if exists refuse_a"));
        EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(g.maxRows(), c.rows);
        EXPECT_EQ(g.text(1, 1), QString::fromLatin1(c.stored).left(1));
        EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TestMode order by "
                                            "F_TestMode) from T_QTestMode")),
                  QString::fromLatin1(c.stored));
        close();
    }
}

// Modify starts at the first row; its save checks row by row, each row's name first for
// emptiness, then for length; Cancel stores nothing and shows the stored names again.
TEST_F(TestModes, ModifyStartsAtTheFirstRowAndItsSaveChecksRowByRow)
{
    execute(QStringLiteral("insert into T_QTestMode values ('A'), ('B')"));
    open();
    qe::widgets::Grid &g = window->grid();
    g.setActiveCell(2, 1);
    click(Command::Update);
    EXPECT_EQ(g.activeRow(), 1);
    g.setText(1, 1, QString(20, u'验'));
    g.setText(2, 1, QString());
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("验收方式最长19个字符！")});
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    click(Command::Null);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("A"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TestMode order by F_TestMode) "
                                        "from T_QTestMode")),
              QStringLiteral("A,B"));
}

// A modification writes only the rows it changed: a row left as it was is not written again,
// so a refusal the table would give its rewrite never stops the save.
TEST_F(TestModes, AModificationWritesOnlyTheRowsItChanged)
{
    execute(QStringLiteral("insert into T_QTestMode values ('A'), ('B')"));
    execute(QStringLiteral("create trigger refuse_b before update on T_QTestMode for each row "
                           "if OLD.F_TestMode = 'B' then signal sqlstate '45000' set "
                           "message_text = 'refused'; end if"));
    open();
    qe::widgets::Grid &g = window->grid();
    g.setActiveCell(1, 1);
    click(Command::Update);
    g.setText(1, 1, QStringLiteral("X"));
    click(Command::Save);
    execute(QStringLiteral("drop trigger refuse_b"));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_TestMode order by F_TestMode) "
                                        "from T_QTestMode")),
              QStringLiteral("B,X"));
}

// Enter while modifying writes nothing; a new inspector's cells are judged as typed, so blanks
// are a key and a name, stored trimmed.
TEST_F(Inspectors, EnterWhileModifyingWritesNoRowAndBlanksAreTyped)
{
    execute(QStringLiteral("insert into T_QCheck values ('C9', '王')"));
    open();
    qe::widgets::Grid &g = window->grid();
    click(Command::Update);
    g.setActiveCell(1, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("C9"));
    click(Command::Null);
    click(Command::Add);
    g.setText(g.maxRows(), 1, QStringLiteral("  "));
    g.setText(g.maxRows(), 2, QStringLiteral(" "));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(concat('[', F_QCheckerID, ']') "
                                        "order by F_QCheckerID) from T_QCheck")),
              QStringLiteral("[],[C9]"));
}

TEST_F(Inspectors, AModifiedNameOfBlanksIsStoredEmpty)
{
    execute(QStringLiteral("insert into T_QCheck values ('C9', '王')"));
    open();
    modifyNameToBlanks("select concat('[', F_QCheckerName_1st, ']') from T_QCheck");
}

// A save that ends the edit, and Cancel, leave the focus on the grid, wherever the clerk
// clicked before.
TEST_F(TestModes, SaveAndCancelGiveTheGridTheFocus)
{
    execute(QStringLiteral("insert into T_QTestMode values ('A')"));
    open();
    qe::widgets::Grid &g = window->grid();
    const std::pair<Command, Command> edits[] = {{Command::Add, Command::Save},
                                                 {Command::Update, Command::Save},
                                                 {Command::Update, Command::Null},
                                                 {Command::Add, Command::Null}};
    for (const auto &[start, ending] : edits) {
        SCOPED_TRACE(int(start) * 100 + int(ending));
        g.setActiveCell(1, 1);
        click(start);
        if (start == Command::Add)
            g.setText(g.maxRows(), 1, QStringLiteral("B"));
        window->bar().setFocus();
        click(ending);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(window->focusWidget(), &g);
    }
}

} // namespace
