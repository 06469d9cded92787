/*
 * Drives the settlement-setting windows of customers and suppliers, one window class opened under
 * two form names, against a real test database. A test seeds rows, opens a window by its form
 * name, clicks toolbar commands and fills boxes, then compares the messages shown, the window
 * mode, the tree, the usable commands and the stored rows. The fixture's SetUp() empties the
 * tables and logs the user in, so a test starts with partners but without settings. Settings meant
 * to be listed at opening have to be seeded before open(). Tests that go through several windows
 * or cases close one window before opening the next.
 */
#include "app/finance/FinWindows.h"
#include "app/finance/SettlementSetWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using finapp::SettlementSetWindow;
using frame::WindowMode;
using toolbar::Command;

using namespace Qt::StringLiterals;

namespace {

// Both windows under one user with every right of their codes, and two partners of each kind:
// one with a setting, one without.
class SettlementWindows : public qe::test::WindowTest<SettlementSetWindow> {
protected:
    // The module rows tie the form names passed to open() to the codes the rights are given for,
    // and logIn() comes last, when both are in place.
    void SetUp() override
    {
        WindowTest::SetUp();
        finapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"T_FCustSet", "T_FSuppSet", "T_BCustom", "T_CProvider", "T_SModule",
                               "T_SRight", "T_SLog"});
        qe::test::execute(
            u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
            "('Fap002', '客户', 'frmFCustSet'), ('Fap003', '供应商', 'frmFSuppSet')"_s);
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                          "F_ModifyRight, F_DeleteRight) values ('U1', 'Fap002', 1, 1, 1, 1), "
                          "('U1', 'Fap003', 1, 1, 1, 1)"_s);
        qe::test::execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) values "
                          "('C01', '丙', '丙公司'), ('C02', '丁', '丁公司')"_s);
        // The sort decides whether and where a supplier is listed: S02 with sort 2 appears under
        // the node 外发厂商, while a supplier with sort 3 is left out of the tree.
        qe::test::execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
                          "values ('S01', '甲', '甲公司', 1), ('S02', '乙', '乙公司', 2)"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    void seedSettings()
    {
        // No column list is given, so the values must follow the table's own column order. The
        // blanks around 月底 matter: a later test relies on the remark losing them when it is shown
        // and saved again.
        qe::test::execute(
            u"insert into T_FCustSet values ('C01', 25, 10, '王', '021', ' 月底 ')"_s);
        qe::test::execute(u"insert into T_FSuppSet values ('S01', 20, 5, '李', '', '')"_s);
    }
    QLineEdit &box(const QString &name) const { return window->box(name); }
    // Opens the suppliers' window and saves a setting for S03, a supplier whose sort 3 keeps it
    // out of the list.
    void saveUnlistedSupplier()
    {
        qe::test::execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
                          "values ('S03', '戊', '戊公司', 3)"_s);
        open(u"frmFSuppSet"_s);
        click(Command::Add);
        box(u"txtProviderNo"_s).setText(u"S03"_s);
        box(u"txtSettleAccDay"_s).setText(u"12"_s);
        box(u"txtPayDay"_s).setText(u"3"_s);
        // The window stays open in viewing mode and the save's own message stays in the message
        // list, so a test that compares messages afterwards has to clear them first.
        click(Command::Save);
    }
    // Reads a whole table back as one string: number, settlement day, pay day, contact and remark
    // joined by '|', rows joined by ' / '. S02 with days 31 and 2, no contact and no remark reads
    // "S02|31|2||". Without rows group_concat yields NULL, which becomes an empty string, so
    // comparing with QString() checks that nothing is stored. A table name other than T_FCustSet
    // is read by F_ProviderNo.
    QString stored(const QString &table)
    {
        return qe::test::scalar(
                   u"select group_concat(concat_ws('|', %1, F_SettleAccDay, "
                   "F_PayDay, F_FContacter, F_Remark) order by 1 separator ' / ') "
                   "from %2"_s.arg(table == u"T_FCustSet"_s ? u"F_CustNo"_s : u"F_ProviderNo"_s,
                                   table))
            .toString();
    }
};

TEST_F(SettlementWindows, WithNoSettingOnlyTheFixedNodesStandAndModifyAndDeleteAreOff)
{
    // With no setting stored the customers' tree has 1 node and the suppliers' 3; these fixed
    // nodes are the base for the node counts in the later tests. usable() gives the enabled
    // commands as letters, here A for Add without M and D.
    for (const auto &[name, nodes] : {std::pair{u"frmFCustSet"_s, 1}, {u"frmFSuppSet"_s, 3}}) {
        open(name);
        EXPECT_EQ(window->tree().nodeCount(), nodes) << name.toStdString();
        EXPECT_EQ(window->tree().currentItem(), window->tree().node(1));
        EXPECT_EQ(usable(), u"A"_s) << name.toStdString();
        close();
    }
}

// Tab runs from the partner's number to its finder and on through the stored boxes; the
// partner's master data comes after them.
TEST_F(SettlementWindows, TabGoesFromTheNumberToItsFinderAndOnThroughTheStoredBoxes)
{
    const std::tuple<QString, QString, QString> windows[] = {
        {u"frmFCustSet"_s, u"txtCustNo"_s, u"cmdBCust"_s},
        {u"frmFSuppSet"_s, u"txtProviderNo"_s, u"cmdCProviderNo"_s}};
    for (const auto &[name, number, finder] : windows) {
        open(name);
        // The finder must be the very next widget in the chain, with nothing between, so this step
        // does not skip unnamed widgets as the loop below does.
        QWidget *next = box(number).nextInFocusChain();
        EXPECT_EQ(next->objectName(), finder) << name.toStdString();
        // The boxes Tab stops at (a box's own inner parts carry no name).
        QStringList order;
        // The focus chain is a ring, so the walk ends at the sixth named stop or on coming back to
        // the number box. It moves on before collecting, which keeps the finder itself out of the
        // list.
        while (order.size() < 6 && (next = next->nextInFocusChain()) != &box(number))
            if (!next->objectName().isEmpty() && (next->focusPolicy() & Qt::TabFocus))
                order << next->objectName();
        EXPECT_EQ(order.join(u' ').toStdString(),
                  "txtSettleAccDay txtPayDay txtFContacter txtTel txtRemark txtFullName")
            << name.toStdString();
        close();
    }
}

TEST_F(SettlementWindows, DayBoxesRefuseTextAndNoughtWhileTyping)
{
    open(u"frmFCustSet"_s);
    click(Command::Add);
    // An empty message means the text is accepted. 32 is accepted here because the upper limit of
    // 31 is checked at the save, not while typing.
    struct Case {
        QString box, typed, message;
    } cases[] = {
        {u"txtSettleAccDay"_s, u"a"_s, u"结帐日为数字型，请重新输入！"_s},
        {u"txtSettleAccDay"_s, u"-"_s, u"结帐日为数字型，请重新输入！"_s},
        {u"txtSettleAccDay"_s, u"0"_s, u"结帐日不能小于等于零，请重新输入！"_s},
        {u"txtPayDay"_s, u"x"_s, u"付款日为数字型，请重新输入！"_s},
        {u"txtPayDay"_s, u"0"_s, u"付款日不能小于等于零，请重新输入！"_s},
        {u"txtPayDay"_s, u"32"_s, {}},
    };
    for (const Case &c : cases) {
        // The messages are cleared before the box is, so a message raised by emptying the box
        // would be caught as well.
        messages.clear();
        box(c.box).clear();
        QTest::keyClicks(&box(c.box), c.typed);
        EXPECT_EQ(messages.texts().join(u'|'), c.message) << c.typed.toStdString();
        // Refused text leaves the box empty, not merely without its last character.
        EXPECT_EQ(box(c.box).text(), c.message.isEmpty() ? c.typed : QString());
    }
    // Pasted whole, a text that reads as no finite number is no number either.
    for (const QString &pasted : {u"nan"_s, u"inf"_s}) {
        messages.clear();
        box(u"txtPayDay"_s).clear();
        // insert() delivers the text in one change. Typed key by key, the first letter would
        // already be refused and the whole word would not be tested.
        box(u"txtPayDay"_s).insert(pasted);
        EXPECT_EQ(messages.texts().join(u'|'), u"付款日为数字型，请重新输入！"_s)
            << pasted.toStdString();
        EXPECT_EQ(box(u"txtPayDay"_s).text(), QString()) << pasted.toStdString();
    }
}

TEST_F(SettlementWindows, SaveChecksInOrderAndKeepsTheMode)
{
    // emptied names the box that the refusal clears. Where it is empty, the pay day has to stand
    // as it was typed. The windows differ here: a pay day of 32 is cleared in the customers'
    // window and kept in the suppliers'.
    struct Case {
        QString window, number, settle, pay, message, emptied;
    } cases[] = {
        {u"frmFCustSet"_s, u""_s, u"1"_s, u"1"_s, u"客户代号不能为空，请重新填写"_s, {}},
        {u"frmFCustSet"_s, u"C01"_s, u""_s, u"1"_s, u"结帐日不能为空，请重新填写"_s, {}},
        {u"frmFCustSet"_s, u"C01"_s, u"32"_s, u"1"_s, u"结帐日不能大于 31 号，请重新填写"_s,
         u"txtSettleAccDay"_s},
        {u"frmFCustSet"_s, u"C01"_s, u"3"_s, u""_s, u"付款日不能为空，请重新填写"_s, {}},
        {u"frmFCustSet"_s, u"C01"_s, u"3"_s, u"32"_s, u"付款日不能大于 31 号，请重新填写"_s,
         u"txtPayDay"_s},
        {u"frmFCustSet"_s, u"C77"_s, u"3"_s, u"3"_s, u"没有您输入的客户代号，请重新输入！"_s,
         u"txtCustNo"_s},
        // The customers' day of blanks alone is no empty day: it passes the checks and is no
        // number to store; the suppliers' is tested trimmed.
        {u"frmFCustSet"_s, u"C01"_s, u"  "_s, u"32"_s, u"付款日不能大于 31 号，请重新填写"_s,
         u"txtPayDay"_s},
        {u"frmFCustSet"_s, u"C01"_s, u"  "_s, u"1"_s, u"类型不匹配"_s, {}},
        {u"frmFCustSet"_s, u"C01"_s, u"3"_s, u" "_s, u"类型不匹配"_s, {}},
        {u"frmFSuppSet"_s, u"S01"_s, u"  "_s, u"3"_s, u"结帐日不能为空，请重新填写"_s, {}},
        {u"frmFSuppSet"_s, u"S01"_s, u"3"_s, u"32"_s, u"付款日不能大于 31 号，请重新填写"_s, {}},
        {u"frmFSuppSet"_s, u"S77"_s, u"3"_s, u"3"_s, u"没有您输入的供应商代号，请重新输入！"_s,
         u"txtProviderNo"_s},
    };
    for (const Case &c : cases) {
        open(c.window);
        const QString numberBox =
            c.window == u"frmFCustSet"_s ? u"txtCustNo"_s : u"txtProviderNo"_s;
        click(Command::Add);
        box(numberBox).setText(c.number);
        box(u"txtSettleAccDay"_s).setText(c.settle);
        box(u"txtPayDay"_s).setText(c.pay);
        // Cleared after the boxes are filled, so the comparison below sees what the Save alone
        // reports.
        messages.clear();
        click(Command::Save);
        // Exactly one message is expected: the first failed check ends the save. Two blanks with a
        // pay day of 32 report the pay day, which shows that the range check of the pay day comes
        // before the blank settlement day fails as a number.
        EXPECT_EQ(messages.texts(), QStringList{c.message});
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        if (!c.emptied.isEmpty())
            EXPECT_TRUE(box(c.emptied).text().isEmpty()) << c.message.toStdString();
        else if (!c.pay.isEmpty()) {
            EXPECT_EQ(box(u"txtPayDay"_s).text(), c.pay) << c.message.toStdString();
        }
        close();
    }
    // Checked once after all the cases: a single row written by a refused save in either table
    // would make the joined string non-empty.
    EXPECT_EQ(stored(u"T_FCustSet"_s) + stored(u"T_FSuppSet"_s), QString());
}

TEST_F(SettlementWindows, AnAddIsStoredListedAndShownWithTheMasterData)
{
    open(u"frmFSuppSet"_s);
    click(Command::Add);
    // The blanks around the number are deliberate: the partner is found and the number is stored
    // without them, whereas the remark below keeps its own blanks.
    box(u"txtProviderNo"_s).setText(u" S02 "_s);
    EXPECT_EQ(window->shownName(), u"乙"_s);
    EXPECT_EQ(box(u"txtFullName"_s).text(), u"乙公司"_s);
    box(u"txtSettleAccDay"_s).setText(u"31"_s);
    // A trailing point still reads as a number, and "2." is stored as 2.
    box(u"txtPayDay"_s).setText(u"2."_s);
    window->field<QPlainTextEdit>(u"txtRemark"_s).setPlainText(u" 备 "_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"成功增加！"_s});
    EXPECT_EQ(stored(u"T_FSuppSet"_s), u"S02|31|2|| 备 "_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    // Nodes are counted from 1 and the three fixed ones come first, so the single new setting is
    // node 4.
    ASSERT_EQ(window->tree().nodeCount(), 4);
    EXPECT_EQ(window->tree().node(4)->text(0), u"S02 (乙)"_s);
    EXPECT_EQ(window->tree().node(4)->parent()->text(0), u"外发厂商"_s);
    EXPECT_EQ(usable(), u"AMD"_s);

    // The second add uses a number that is already stored. It must be refused with the window
    // still adding, and the first row must keep 31 and 2 instead of taking 1 and 1.
    messages.clear();
    click(Command::Add);
    box(u"txtProviderNo"_s).setText(u"S02"_s);
    box(u"txtSettleAccDay"_s).setText(u"1"_s);
    box(u"txtPayDay"_s).setText(u"1"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"增加失败，已经存在相同的ID"_s});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored(u"T_FSuppSet"_s), u"S02|31|2|| 备 "_s);
}

// The partner's master-data boxes open with the others while editing and take typing, which is
// never stored; while viewing they are locked again.
TEST_F(SettlementWindows, TheMasterDataBoxesTakeTypingThatIsNeverStored)
{
    open(u"frmFCustSet"_s);
    click(Command::Add);
    box(u"txtCustNo"_s).setText(u"C02"_s);
    QLineEdit &full = box(u"txtFullName"_s);
    ASSERT_EQ(full.text(), u"丁公司"_s);
    EXPECT_FALSE(full.isReadOnly());
    EXPECT_TRUE(full.focusPolicy() & Qt::ClickFocus);
    full.setFocus();
    QTest::keyClicks(&full, u"X"_s);
    EXPECT_EQ(full.text(), u"丁公司X"_s);
    box(u"txtSettleAccDay"_s).setText(u"25"_s);
    // A customer's day takes its fraction as typed, which the save rounds half to even.
    box(u"txtPayDay"_s).setText(u"10.5"_s);
    ASSERT_EQ(box(u"txtPayDay"_s).text(), u"10.5"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"成功增加！"_s});
    // Reads the master table itself: the X typed into the full name must not have reached it.
    EXPECT_EQ(qe::test::scalar(u"select F_CustFullName from T_BCustom where F_CustNo = 'C02'"_s)
                  .toString(),
              u"丁公司"_s);
    EXPECT_EQ(stored(u"T_FCustSet"_s).section(u" / "_s, -1), u"C02|25|10||"_s);
    EXPECT_TRUE(full.isReadOnly());
}

// The suppliers' boxes take at most the lengths of their fields, the multi-line ones too, and
// Tab reaches the finder straight after the number.
TEST_F(SettlementWindows, TheSuppliersBoxesTakeTheirLengthsAndTheFinderFollowsTheNumber)
{
    open(u"frmFSuppSet"_s);
    click(Command::Add);
    EXPECT_EQ(box(u"txtProviderNo"_s).maxLength(), 20);
    EXPECT_EQ(box(u"txtFContacter"_s).maxLength(), 60);
    for (const QString &day : {u"txtSettleAccDay"_s, u"txtPayDay"_s}) {
        box(day).setFocus();
        // The third key is dropped, so 312 leaves 31: a day box holds two characters.
        QTest::keyClicks(&box(day), u"312"_s);
        EXPECT_EQ(box(day).text(), u"31"_s) << day.toStdString();
    }
    for (const auto &[name, most] : {std::pair{u"txtTel"_s, 60}, {u"txtRemark"_s, 100}}) {
        auto &lines = window->field<QPlainTextEdit>(name);
        // The box is filled exactly to its limit, then one different character is inserted.
        // Because it is an 8 among nines, the comparison shows that the extra character was
        // dropped and did not push out an earlier one.
        lines.setPlainText(QString(most, u'9'));
        lines.insertPlainText(u"8"_s);
        EXPECT_EQ(lines.toPlainText(), QString(most, u'9')) << name.toStdString();
    }
    EXPECT_EQ(box(u"txtProviderNo"_s).nextInFocusChain()->objectName(), u"cmdCProviderNo"_s);
}

// A saved supplier stays on show with no node chosen, also one of a kind the tree does not
// list, and a Modify straight after it changes that supplier's setting.
TEST_F(SettlementWindows, TheSuppliersSaveKeepsTheSavedSettingCurrentWithNoNodeChosen)
{
    // S01 is seeded so that a listed supplier exists which a wrong Modify could hit. At the end
    // S01 must still read 20 and 5, while the pay day of S03 goes from 3 to 7.
    seedSettings();
    saveUnlistedSupplier();
    EXPECT_EQ(window->tree().currentItem(), nullptr);
    EXPECT_EQ(box(u"txtProviderNo"_s).text(), u"S03"_s);
    EXPECT_EQ(box(u"txtSettleAccDay"_s).text(), u"12"_s);

    click(Command::Update);
    box(u"txtPayDay"_s).setText(u"7"_s);
    click(Command::Save);
    EXPECT_EQ(stored(u"T_FSuppSet"_s), u"S01|20|5|李| / S03|12|7||"_s);
    EXPECT_EQ(box(u"txtPayDay"_s).text(), u"7"_s);
}

// A save sets Modify and Delete by the user's rights alone, so the setting of a supplier whose
// sort keeps it out of the list can be modified at once; a cancel then finds no supplier
// listed and turns both off.
TEST_F(SettlementWindows, TheSuppliersSaveOffersModifyAndDeleteThoughNoSupplierIsListed)
{
    qe::test::execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
                      "values ('S03', '戊', '戊公司', 3)"_s);
    open(u"frmFSuppSet"_s);
    ASSERT_EQ(usable(), u"A"_s);
    click(Command::Add);
    box(u"txtProviderNo"_s).setText(u"S03"_s);
    box(u"txtSettleAccDay"_s).setText(u"12"_s);
    box(u"txtPayDay"_s).setText(u"3"_s);
    click(Command::Save);
    // Still the three fixed nodes: the setting of S03 is stored but not listed, and yet Modify and
    // Delete are on.
    ASSERT_EQ(window->tree().nodeCount(), 3);
    EXPECT_EQ(usable(), u"AMD"_s);
    click(Command::Update);
    box(u"txtPayDay"_s).setText(u"7"_s);
    click(Command::Save);
    EXPECT_EQ(stored(u"T_FSuppSet"_s), u"S03|12|7||"_s);
    // The cancel comes after a second successful save, so it is the cancel and not the save that
    // turns Modify and Delete off.
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(usable(), u"A"_s);
}

// A declined delete changes nothing: Modify and Delete stay on after the save of a supplier
// the list leaves out.
TEST_F(SettlementWindows, ADeclinedSupplierDeleteLeavesTheCommandsAsTheyStand)
{
    saveUnlistedSupplier();
    ASSERT_EQ(usable(), u"AMD"_s);
    messages.clear();
    // The answer has to be set before the click, because the question is asked and answered while
    // the command runs.
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"您确实需要删除供应商代号S03 的记录吗？"_s});
    EXPECT_EQ(usable(), u"AMD"_s);
    EXPECT_EQ(box(u"txtProviderNo"_s).text(), u"S03"_s);
    EXPECT_EQ(stored(u"T_FSuppSet"_s), u"S03|12|3||"_s);
}

// A function catalogue emptied while a supplier's setting is modified, or left naming other
// windows only, leaves Add, Modify and Delete on their rights once the modify ends.
TEST_F(SettlementWindows, AModifyEndedOverACatalogueWithoutTheWindowKeepsTheSuppliersButtons)
{
    seedSettings();
    // The second change turns frmFSuppSet into frmFSuppSet2, a different form whose name still
    // contains this window's name, so a mere substring match would wrongly find it.
    const QString changes[] = {u"delete from T_SModule"_s,
                               u"update T_SModule set F_Forms = concat(F_Forms, '2')"_s};
    for (const QString &change : changes)
    for (Command end : {Command::Null, Command::Save}) {
        SCOPED_TRACE(change.toStdString() + " " + std::to_string(int(end)));
        // The previous round has emptied or altered the catalogue, so the row is put back before
        // the window is opened. Two changes with two ways to end the modify make four rounds.
        qe::test::execute(u"delete from T_SModule"_s);
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Fap003', '供应商', 'frmFSuppSet')"_s);
        open(u"frmFSuppSet"_s);
        ASSERT_EQ(usable(), u"AMD"_s);
        click(Command::Update);
        // The catalogue changes between the start and the end of the modify, so the window was
        // opened with a valid entry and meets the changed one only when the modify ends.
        qe::test::execute(change);
        click(end);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(usable(), u"AMD"_s);
        // Holds for both endings: the cancel writes nothing new, and the save writes back the
        // values it was shown.
        EXPECT_EQ(stored(u"T_FSuppSet"_s), u"S01|20|5|李|"_s);
        close();
    }
}

TEST_F(SettlementWindows, AModifyMovesTheSettingOrIsRefusedOnATakenNumber)
{
    seedSettings();
    // Takes the number that C01 is about to be moved to, so that the first save collides with it.
    qe::test::execute(u"insert into T_FCustSet values ('C02', 1, 1, '', '', '')"_s);
    open(u"frmFCustSet"_s);
    window->tree().selectNode(window->tree().findText(u"C01 (丙)"_s));
    window->TreeviewClick();
    EXPECT_EQ(box(u"txtSettleAccDay"_s).text(), u"25"_s);
    EXPECT_EQ(box(u"txtFullName"_s).text(), u"丙公司"_s);

    click(Command::Update);
    box(u"txtCustNo"_s).setText(u"C02"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"更新失败"_s});
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);

    // Frees the number behind the window's back. The window is still modifying with C02 in its
    // box, so the same Save can simply be repeated.
    qe::test::execute(u"delete from T_FCustSet where F_CustNo = 'C02'"_s);
    messages.clear();
    // Puts the focus in a box first, so that finding it on the tree afterwards proves that the
    // save moved it.
    box(u"txtCustNo"_s).setFocus();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"成功更新！"_s});
    EXPECT_EQ(window->focusWidget(), &window->tree()) << "the list takes the focus after a save";
    // One row is left: the setting of C01 has moved to C02 with its days 25 and 10, and no copy
    // stays under the old number.
    EXPECT_EQ(stored(u"T_FCustSet"_s), u"C02|25|10|王|月底"_s)
        << "a remark is shown trimmed, so it is saved so";
    EXPECT_EQ(window->tree().currentItem()->text(0), u"C02 (丁)"_s);
}

TEST_F(SettlementWindows, TheCustomersWindowListsSettingsStoredMeanwhileWhenItIsActivatedAgain)
{
    seedSettings();
    open(u"frmFCustSet"_s);
    window->tree().selectNode(window->tree().findText(u"C01 (丙)"_s));
    window->TreeviewClick();
    qe::test::execute(u"insert into T_FCustSet values ('C02', 3, 4, '', '', '')"_s);
    // The fixed node and C01 make 2: the row just inserted is in the table but not in the tree
    // until Form_Activate() lists the settings again and brings the count to 3.
    ASSERT_EQ(window->tree().nodeCount(), 2);
    box(u"txtFContacter"_s).setFocus();
    window->Form_Activate();
    EXPECT_EQ(window->tree().nodeCount(), 3);
    EXPECT_EQ(window->focusWidget(), &window->tree());
    EXPECT_EQ(window->tree().currentItem()->text(0), u"C01 (丙)"_s) << "the chosen customer stays";
    EXPECT_EQ(box(u"txtSettleAccDay"_s).text(), u"25"_s);
}

TEST_F(SettlementWindows, DeleteAsksThenRemovesAndTheCustomersBoxesAreEmptiedEitherWay)
{
    seedSettings();
    open(u"frmFCustSet"_s);
    // No node has been clicked yet: opening the window already shows the first setting, which is
    // what Delete then acts on.
    EXPECT_EQ(box(u"txtCustNo"_s).text(), u"C01"_s);
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"您确实需要删除客户代号C01 的记录吗？"_s});
    // The customers' window empties its boxes although the delete was declined, while the row
    // itself stays stored. The suppliers' window below keeps S01 on show in the same case.
    EXPECT_TRUE(box(u"txtCustNo"_s).text().isEmpty());
    EXPECT_NE(window->focusWidget(), &window->tree()) << "a cancelled delete";
    EXPECT_FALSE(stored(u"T_FCustSet"_s).isEmpty());
    close();

    open(u"frmFSuppSet"_s);
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    EXPECT_EQ(box(u"txtProviderNo"_s).text(), u"S01"_s) << "a cancelled delete changes nothing";
    EXPECT_NE(window->focusWidget(), &window->tree());
    // Drops the questions of both cancelled deletes, so that the list below holds the accepted
    // delete alone.
    messages.clear();
    // No answer is set this time and the delete goes through, so an unset answer counts as
    // consent. The question comes first and the success message second.
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              (QStringList{u"您确实需要删除供应商代号S01 的记录吗？"_s, u"成功删除记录"_s}));
    EXPECT_EQ(window->focusWidget(), &window->tree());
    EXPECT_EQ(stored(u"T_FSuppSet"_s), QString());
    // Back to the three fixed nodes, and with no supplier listed Modify and Delete are off again.
    EXPECT_EQ(window->tree().nodeCount(), 3);
    EXPECT_EQ(usable(), u"A"_s);
}

} // namespace

// A click beside the partners shows the chosen partner's setting again, as a click on it does.
TEST_F(SettlementWindows, AClickBesideThePartnersShowsTheChosenSettingAgain)
{
    seedSettings();
    const struct {
        QString form, partner;
    } cases[] = {{u"frmFCustSet"_s, u"C01"_s}, {u"frmFSuppSet"_s, u"S01"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        open(c.form);
        QTreeWidgetItem *node = nullptr;
        // Searches from node 1, as nodes are counted from 1, and stops at the first whose text
        // starts with the number: C01 matches "C01 (丙)". The fixed nodes are passed over because
        // their texts do not start with it.
        for (int n = 1; n <= window->tree().nodeCount() && !node; ++n)
            if (window->tree().node(n)->text(0).startsWith(c.partner))
                node = window->tree().node(n);
        qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(window->tree(), node);
        close();
    }
}
