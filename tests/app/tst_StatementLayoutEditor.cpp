#include "app/suite/ledger/JournalWindows.h"
#include "app/suite/ledger/LedgerPickers.h"
#include "app/suite/ledger/StatementLayoutEditor.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QPushButton>

#include <QTest>

#include <gtest/gtest.h>

using ledgerapp::FrmAGsBj;
using ledgerapp::FrmAReportModify;

using namespace Qt::StringLiterals;

namespace {

// A balance sheet of a caption, a formula in row 8 and a total over rows 5 to 8; cash 1001 and
// sales 6001 postable, the heading 1 not.
class LayoutEditor : public qe::test::WindowTest<FrmAReportModify> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ledgerapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_orpt", "t_oact", "T_SModule", "T_SRight"});
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Aap038', '报表设置', 'FrmAReportModify')"_s);
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values "
                          "('U1', 'Aap038', 1)"_s);
        qe::test::execute(u"insert into t_orpt (F_title, F_row, F_col, F_text) values "
                          "('资产负债表', 1, 1, '资产'), ('资产负债表', 8, 2, '=1001+1002'), "
                          "('资产负债表', 10, 2, '=SUM(B5:B8)'), ('利润表', 1, 1, '收入')"_s);
        qe::test::execute(
            u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
            "('1001', '现金', 'Y'), ('6001', '主营业务收入', 'Y'), ('1', '资产', 'N')"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    qe::widgets::Grid &grid() const { return window->SpdReport(); }
    QString stored(const QString &title)
    {
        return qe::test::scalar(u"select group_concat(concat(F_row, ',', F_col, ':', F_text) "
                                "order by F_row, F_col separator '|') from t_orpt "
                                "where F_title = '"_s +
                                title + u"'"_s)
            .toString();
    }
    QPushButton *button(const char *name)
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    // The formula editor opened on the active cell, or nullptr.
    FrmAGsBj *formulaEditor()
    {
        button("cmdbjgs")->click();
        return window->window()->findChild<FrmAGsBj *>();
    }
};

TEST_F(LayoutEditor, TheBalanceSheetIsStoredWholeAtTheCellsNewPlaces)
{
    open();
    EXPECT_EQ(window->title(), u"资产负债表"_s);
    EXPECT_EQ(grid().maxRows(), 10);
    EXPECT_EQ(grid().maxCols(), 2);
    EXPECT_FALSE(window->cmdsava().isEnabled());
    // A row above the formula moves it and the total down; a blank cell is not stored.
    grid().setActiveCell(8, 1);
    button("additem")->click();
    EXPECT_TRUE(window->cmdsava().isEnabled());
    qe::test::typeIntoCell(grid(), 2, 1, u"  现金  "_s);
    qe::test::typeIntoCell(grid(), 3, 1, u"   "_s);
    button("cmdsava")->click();
    EXPECT_FALSE(window->cmdsava().isEnabled());
    EXPECT_EQ(stored(u"资产负债表"_s), u"1,1:资产|2,1:现金|9,2:=1001+1002|11,2:=SUM(B5:B8)"_s);
    EXPECT_EQ(stored(u"利润表"_s), u"1,1:收入"_s);
    // Deleting a column with no columns left changes nothing.
    grid().setActiveCell(1, 1);
    button("delcol")->click();
    button("delcol")->click();
    EXPECT_EQ(grid().maxCols(), 0);
    button("cmdsava")->click();
    button("delcol")->click();
    EXPECT_FALSE(window->cmdsava().isEnabled());
}

// A statement with no stored cells loads without columns, its widths set all the same: the
// first column added to it takes the statement's width for its place; the next one goes before
// it, and it moves right with its width.
TEST_F(LayoutEditor, ColumnsAddedToAnEmptyStatementTakeItsWidths)
{
    qe::test::execute(u"delete from t_orpt where F_title = '资产负债表'"_s);
    open();
    ASSERT_EQ(grid().maxCols(), 0);
    button("addcol")->click();
    ASSERT_EQ(grid().maxCols(), 1);
    EXPECT_EQ(grid().colWidth(1), 30);
    button("addcol")->click();
    ASSERT_EQ(grid().maxCols(), 2);
    EXPECT_EQ(grid().colWidth(1), qe::widgets::GridColumn{}.width);
    EXPECT_EQ(grid().colWidth(2), 30);
}

// An inserted or deleted column moves the columns beside it with their widths: the captions
// keep their wide column, and the empty column put before them is as wide as a new column.
TEST_F(LayoutEditor, ColumnsMoveWithTheirWidths)
{
    open();
    ASSERT_EQ(grid().maxCols(), 2);
    ASSERT_EQ(grid().colWidth(1), 30);
    ASSERT_EQ(grid().colWidth(2), 13);
    grid().setActiveCell(1, 1);
    button("addcol")->click();
    ASSERT_EQ(grid().maxCols(), 3);
    EXPECT_EQ(grid().text(1, 2), u"资产"_s);
    EXPECT_EQ(grid().colWidth(1), qe::widgets::GridColumn{}.width);
    EXPECT_EQ(grid().colWidth(2), 30);
    EXPECT_EQ(grid().colWidth(3), 13);
    grid().setActiveCell(1, 1);
    button("delcol")->click();
    ASSERT_EQ(grid().maxCols(), 2);
    EXPECT_EQ(grid().text(1, 1), u"资产"_s);
    EXPECT_EQ(grid().colWidth(1), 30);
    EXPECT_EQ(grid().colWidth(2), 13);
}

TEST_F(LayoutEditor, UnsavedEditsStayOnOkAndGoOnCancel)
{
    open();
    qe::test::typeIntoCell(grid(), 1, 1, u"资产合计"_s);
    const auto choose = [this](int node, qe::ui::Answer answer) {
        window->treNode().setCurrentItem(window->treNode().node(node));
        messages.answerNext(answer);
        window->chooseStatement();
    };
    choose(2, qe::ui::Answer::Ok);
    EXPECT_EQ(messages.texts(), QStringList{u"你修改了内容，请保存"_s});
    EXPECT_EQ(window->title(), u"资产负债表"_s);
    EXPECT_EQ(grid().text(1, 1), u"资产合计"_s);
    choose(2, qe::ui::Answer::Cancel);
    EXPECT_EQ(window->title(), u"利润表"_s);
    EXPECT_EQ(grid().text(1, 1), u"收入"_s);
    EXPECT_EQ(stored(u"资产负债表"_s), u"1,1:资产|8,2:=1001+1002|10,2:=SUM(B5:B8)"_s);
}

// A click beside the statements is a choice of the chosen one: unsaved edits are asked about,
// and on Cancel the statement is shown again as stored.
TEST_F(LayoutEditor, AClickBesideTheStatementsShowsTheChosenOneAgain)
{
    open();
    qe::test::typeIntoCell(grid(), 1, 1, u"资产合计"_s);
    auto &tree = window->treNode();
    const QPoint beside(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
    ASSERT_EQ(tree.itemAt(beside), nullptr);
    messages.answerNext(qe::ui::Answer::Cancel);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(messages.texts(), QStringList{u"你修改了内容，请保存"_s});
    EXPECT_EQ(window->title(), u"资产负债表"_s);
    EXPECT_EQ(grid().text(1, 1), u"资产"_s);
}

TEST_F(LayoutEditor, TheFormulaEditorSplitsChecksAndComposesTheFormula)
{
    open();
    grid().setActiveCell(10, 2);
    EXPECT_EQ(formulaEditor(), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{u"合计不能用编辑公式编辑，只能手动输入"_s});
    grid().setActiveCell(1, 1);
    EXPECT_EQ(formulaEditor(), nullptr); // a caption has no formula

    grid().setText(8, 2, u"=-1001+1-6001"_s);
    grid().setActiveCell(8, 2);
    messages.clear();
    FrmAGsBj *editor = formulaEditor();
    ASSERT_NE(editor, nullptr);
    qe::widgets::Grid &lines = editor->spdgsbj();
    ASSERT_EQ(lines.maxRows(), 3);
    EXPECT_EQ(lines.text(1, 1) + lines.text(1, 2) + lines.text(1, 3), u"减1001现金"_s);
    // A heading takes no postings: its code is emptied, its sign stays.
    EXPECT_EQ(messages.texts(), QStringList{u"科目代码不存在，请填写!"_s});
    EXPECT_EQ(lines.text(2, 1) + lines.text(2, 2), u"加"_s);
    // A line without a sign is left out of the formula.
    lines.setActiveCell(2, 1);
    editor->addLine();
    lines.setText(2, 2, u"1001"_s);
    EXPECT_EQ(editor->formula(), u"=-1001+-6001"_s);
    lines.setText(3, 2, u"6001"_s);
    lines.setText(4, 1, u"加"_s);
    editor->cmdok_Click();
    EXPECT_EQ(grid().text(8, 2), u"=-1001+6001+6001"_s);
    EXPECT_TRUE(window->cmdsava().isEnabled());
}

// A total is told by its "=SUM" without regard to case or the blanks around it.
TEST_F(LayoutEditor, TheFormulaButtonRefusesATotalWrittenInAnyCase)
{
    open();
    for (const QString &total : {u"=SUM(B5:B8)"_s, u"=sum(B5:B8)"_s, u"  =Sum(b5:b8) "_s}) {
        grid().setText(10, 2, total);
        grid().setActiveCell(10, 2);
        messages.clear();
        EXPECT_EQ(formulaEditor(), nullptr) << total.toStdString();
        EXPECT_EQ(messages.texts(), QStringList{u"合计不能用编辑公式编辑，只能手动输入"_s})
            << total.toStdString();
    }
}

TEST_F(LayoutEditor, ThePickersOkAppendsOneUnsignedLinePerSelectedAccount)
{
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
                      "('1002', '银行存款', 'Y')"_s);
    open();
    grid().setActiveCell(8, 2);
    FrmAGsBj *editor = formulaEditor();
    ASSERT_NE(editor, nullptr);
    qe::widgets::Grid &lines = editor->spdgsbj();
    ASSERT_EQ(lines.maxRows(), 2);
    auto *picker = qobject_cast<ledgerapp::LedgerPicker *>(
        shell::WindowRegistry::instance().window(u"FrmAGetAcct"_s));
    ASSERT_NE(picker, nullptr);
    // Only Shift alone in the code column offers the picker.
    const struct {
        int col;
        Qt::KeyboardModifiers keys;
        bool opens;
    } keys[] = {{1, Qt::ShiftModifier, false},
                {2, Qt::ShiftModifier | Qt::ControlModifier, false},
                {2, Qt::ShiftModifier, true}};
    for (const auto &k : keys) {
        lines.setActiveCell(1, k.col);
        Q_EMIT lines.keyDown(Qt::Key_Shift, k.keys);
        EXPECT_EQ(picker->isVisible(), k.opens) << k.col;
    }
    auto *ok = picker->findChild<QPushButton *>(u"cmdok"_s);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isVisible());
    ASSERT_EQ(picker->list().maxRows(), 3);
    // Selected from the bottom up, appended in the list's order.
    const QString third = picker->list().text(3, 1), first = picker->list().text(1, 1);
    picker->list().selectRow(2);
    picker->list().selectionModel()->select(picker->list().model()->index(0, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    // Coming back to the picker from another window keeps the list as it was listed, and so
    // the accounts selected, though another workstation added an account meanwhile.
    qe::test::execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
                      "('1000', '备用金', 'Y')"_s);
    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(picker, &activated);
    ok->click();
    EXPECT_FALSE(picker->isVisible());
    ASSERT_EQ(lines.maxRows(), 4);
    EXPECT_EQ(QStringList({lines.text(3, 1), lines.text(3, 2), lines.text(4, 1), lines.text(4, 2)}),
              QStringList({{}, first, {}, third}));
    EXPECT_FALSE(lines.text(3, 3).isEmpty());
    // The last line appended is the current one, and the editor's 增加明细 inserts there.
    EXPECT_EQ(std::pair(lines.activeRow(), lines.activeCol()), std::pair(4, 2));
    editor->findChild<QPushButton *>(u"additem"_s)->click();
    EXPECT_EQ(lines.maxRows(), 5);
    EXPECT_TRUE(lines.text(4, 2).isEmpty());
    EXPECT_EQ(lines.text(5, 2), third);
    lines.deleteRow(4);
    // Unless the user gives them a sign, the appended accounts stay out of the formula.
    EXPECT_EQ(editor->formula(), u"=1001+1002"_s);
    lines.setText(4, 1, u"减"_s);
    EXPECT_EQ(editor->formula(), u"=1001+1002-"_s + third);

    // The journal's own pick takes one account at a time and has no 确定.
    qe::widgets::Grid journalLines;
    journalLines.setMaxCols(4);
    journalLines.setMaxRows(1);
    picker->pickInto({&journalLines, 1, 2, 2});
    EXPECT_TRUE(ok->isHidden());
    EXPECT_EQ(picker->list().selectionMode(), QAbstractItemView::SingleSelection);
}

TEST(FormulaComposition, TheFirstLineOpensWithItsSignAndUnsignedLinesAreLeftOut)
{
    FrmAGsBj editor;
    qe::widgets::Grid &lines = editor.spdgsbj();
    const struct {
        QList<std::pair<QString, QString>> lines;
        QString formula;
    } cases[] = {
        {{{u"加"_s, u"1001"_s}, {u"减"_s, u"1002"_s}, {{}, u"1003"_s}}, u"=1001-1002"_s},
        {{{{}, u"1001"_s}, {u"加"_s, u"1002"_s}}, u"=+1002"_s},
        {{{{}, u"1001"_s}}, u"="_s},
        {{}, QString()},
    };
    for (const auto &c : cases) {
        lines.setMaxRows(int(c.lines.size()));
        for (int row = 1; row <= lines.maxRows(); ++row) {
            lines.setText(row, 1, c.lines[row - 1].first);
            lines.setText(row, 2, c.lines[row - 1].second);
        }
        EXPECT_EQ(editor.formula(), c.formula) << c.formula.toStdString();
    }
}

} // namespace
