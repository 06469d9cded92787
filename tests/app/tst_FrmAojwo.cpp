#include "app/suite/ledger/FrmAojwo.h"
#include "app/suite/ledger/JournalWindow.h"
#include "app/suite/ledger/JournalWindows.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/DateClearing.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using frame::WindowMode;
using ledgerapp::FrmAojwo;
using toolbar::Command;

using namespace Qt::StringLiterals;

namespace {

// The local currency and dollars at 7, and user U1 with every right of the claim window.
class ExpenseClaims : public qe::test::WindowTest<FrmAojwo> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"t_ojwo", "t_jwo1", "T_SCurrency", "T_SModule", "T_SRight"});
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Aap075', '费用报销', 'FrmAojwo')"_s);
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                          "F_ModifyRight, F_DeleteRight, F_AuditRight, F_ApprovedRight) values "
                          "('U1', 'Aap075', 1, 1, 1, 1, 1, 1)"_s);
        qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                          "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                          "('RMB', '人民币', 1, 1), ('USD', '美元', 7, 0)"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    qe::widgets::Grid &grid() const { return window->grid(); }
    // Adds a line with its expense type, amount and purpose typed as the user types them.
    void typeLine(const QString &type, const QString &amount, const QString &purpose)
    {
        window->lineButton(u"cmdAddDetail"_s)->click();
        const int row = grid().maxRows();
        qe::test::typeIntoCell(grid(), row, 1, type);
        qe::test::typeIntoCell(grid(), row, 2, amount);
        qe::test::typeIntoCell(grid(), row, 5, purpose);
    }
    // A new claim of these lines, saved with Yes to the question.
    void saveClaim(const QList<QStringList> &lines)
    {
        click(Command::Add);
        for (const QStringList &l : lines)
            typeLine(l[0], l[1], l[2]);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
    }
    QString stored(const QString &sql) { return qe::test::scalar(sql).toString(); }
    // Claim 1, number 20260101001, with lines 1 差旅 1, 2 差旅 2 and 3 餐费 3.
    static void storeClaimWithARepeatedType()
    {
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_FCDebit, "
                          "F_ShortName, F_Currency, F_Rate, F_RefDate, F_DueDate, F_TaxDate) "
                          "values "
                          "(1, '1', '差旅', 1, '出差', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01'), "
                          "(1, '2', '差旅', 2, '出差', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01'), "
                          "(1, '3', '餐费', 3, '午餐', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01')"_s);
    }
    // Claim 1, number 20260101001, with lines 1 差旅 2 and 2 餐费 3.
    static void storeClaimOfTwoLines()
    {
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_FCDebit, "
                          "F_ShortName, F_Currency, F_Rate, F_RefDate, F_DueDate, F_TaxDate) "
                          "values (1, '1', '差旅', 2, '出差', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01'), "
                          "(1, '2', '餐费', 3, '午餐', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01')"_s);
    }
    // The claim of the number shown as the number search shows it: its node selected, the
    // window's tree click run.
    void searchNumber(const QString &number)
    {
        window->tree().setCurrentItem(window->tree().findText(number));
        window->TreeviewClick();
    }
    // Line 1 deleted on another workstation, the lines below moving up a number.
    static void deleteLineOneElsewhere()
    {
        qe::test::execute(u"delete from t_jwo1 where F_No = '1'"_s);
        qe::test::execute(u"update t_jwo1 set F_No = '1' where F_No = '2'"_s);
        qe::test::execute(u"update t_jwo1 set F_No = '2' where F_No = '3'"_s);
    }
    // Every stored line as number:type:amount, by number.
    QString storedLines()
    {
        return stored(u"select group_concat(concat_ws(':', F_No, F_ContraAct, F_FCDebit) "
                      "order by F_No separator ';') from t_jwo1"_s);
    }
    QPushButton *button(const char *name)
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
};

// The filled-in, claim and posting dates are date pickers; a date the clerk picks goes into its
// column of every line.
TEST_F(ExpenseClaims, TheHeaderDatesArePickersThatFillTheirLineColumns)
{
    open();
    click(Command::Add);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
    const std::pair<QString, int> dates[] = {
        {u"txtRefDate"_s, 12}, {u"txtDueDate"_s, 13}, {u"txtTaxDate"_s, 14}};
    for (const auto &[name, col] : dates) {
        auto *picker = qobject_cast<qe::widgets::DateEdit *>(window->field(name));
        ASSERT_TRUE(picker) << name.toStdString();
        const QString day = u"2026-03-0"_s + QString::number(col - 10);
        picker->setFocus();
        picker->selectAll();
        QTest::keyClicks(picker, day);
        QTest::keyClick(picker, Qt::Key_Return);
        for (int row = 1; row <= 2; ++row)
            EXPECT_EQ(grid().text(row, col), day) << name.toStdString() << " row " << row;
    }
}

// The three date pickers always hold a day: stepped below their lowest day or cleared, they
// keep it.
TEST_F(ExpenseClaims, TheDatePickersAlwaysHoldADay)
{
    open();
    click(Command::Add);
    for (const QString &name : {u"txtRefDate"_s, u"txtDueDate"_s, u"txtTaxDate"_s}) {
        auto *picker = qobject_cast<qe::widgets::DateEdit *>(window->field(name));
        ASSERT_TRUE(picker) << name.toStdString();
        for (const qe::test::DateClearing &way : qe::test::dateClearings()) {
            SCOPED_TRACE(name.toStdString() + " " + way.name);
            way.clear(*picker);
            EXPECT_FALSE(picker->isEmpty());
            EXPECT_EQ(window->fieldText(name), u"1899-12-30"_s);
        }
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(ExpenseClaims, AClaimIsNumberedByItsDaySavedWithItsLinesAndListed)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"无费用报销存在"_s);
    click(Command::Add);
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    EXPECT_EQ(window->fieldText(u"txtNumber"_s), today + u"001"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    EXPECT_EQ(grid().text(1, 6), u"RMB"_s);
    EXPECT_EQ(grid().text(1, 7), u"1"_s);
    EXPECT_EQ(grid().text(1, 8), u"10."_s);
    // Dollars bring their rate, and the local amount and total follow.
    qe::test::typeIntoCell(grid(), 1, 6, u"USD"_s);
    EXPECT_EQ(grid().text(1, 7), u"7"_s);
    EXPECT_EQ(grid().text(1, 8), u"70."_s);
    EXPECT_EQ(window->total(), u"70"_s);
    typeLine(u"餐费"_s, u"2.5"_s, u"午餐"_s);
    EXPECT_EQ(window->total(), u"72.5"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select concat_ws('|', F_TransId, F_Number, F_Tabler, "
                     "ifnull(F_Checker, '')) from t_ojwo"_s),
              u"1|"_s + today + u"001|U1|"_s);
    EXPECT_EQ(stored(u"select group_concat(concat_ws('|', F_No, F_ContraAct, F_FCDebit, "
                     "F_Currency, F_Rate, F_Debit, F_Account) order by F_No) from t_jwo1"_s),
              u"1|差旅|10|USD|7|70|,2|餐费|2.5|RMB|1|2.5|"_s);
    ASSERT_NE(window->tree().findText(today + u"001"_s), nullptr);

    // The next claim of the day continues the day's numbers.
    saveClaim({{u"差旅"_s, u"1"_s, u"x"_s}});
    EXPECT_EQ(stored(u"select max(F_Number) from t_ojwo"_s), today + u"002"_s);
    EXPECT_EQ(stored(u"select max(F_TransId) from t_ojwo"_s), u"2"_s);
}

// Another workstation stores a claim under the proposed number after the save has looked at
// today's highest and before its add writes: the claim goes under today's next number, the
// clerk is told as by the look at today's highest, and the claim is shown saved.
TEST_F(ExpenseClaims, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    click(Command::Add);
    const QString today = QDate::currentDate().toString(u"yyyyMMdd"_s);
    ASSERT_EQ(window->fieldText(u"txtNumber"_s), today + u"001"_s);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits(
        {u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values (7, %1, curdate())"_s.arg(
            today + u"001"_s)},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts().value(1),
              u"生成的编号已存在，系统自动处理编号为"_s + today + u"002"_s);
    EXPECT_EQ(stored(u"select group_concat(F_TransId, ':', F_Number order by F_TransId) from "
                     "t_ojwo"_s),
              u"1:"_s + today + u"002,7:"_s + today + u"001"_s);
    EXPECT_EQ(stored(u"select group_concat(distinct F_TransId) from t_jwo1"_s), u"1"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"txtNumber"_s), today + u"002"_s);
}

// A claim filled in on another day than today is numbered by that day's claims; when another
// workstation stores the proposed number meanwhile, the save takes that day's next number and
// says so, as for today's numbers, instead of being refused by the stored number on every save.
TEST_F(ExpenseClaims, ANumberOfAnotherDayStoredWhileTheSaveAddsIsTakenAgain)
{
    for (const QString &day : {u"2026-01-01"_s, u"2030-06-15"_s}) {
        SCOPED_TRACE(day.toStdString());
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        open();
        click(Command::Add);
        auto *picker = qobject_cast<qe::widgets::DateEdit *>(window->field(u"txtRefDate"_s));
        picker->setFocus();
        picker->selectAll();
        QTest::keyClicks(picker, day);
        QTest::keyClick(picker, Qt::Key_Return);
        const QString digits = QString(day).remove(u'-');
        ASSERT_EQ(window->fieldText(u"txtNumber"_s), digits + u"001"_s);
        typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits(
            {u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values (7, %1, '%2')"_s.arg(
                digits + u"001"_s, day)},
            [&] { click(Command::Save); });
        EXPECT_EQ(messages.texts().mid(1),
                  QStringList{u"生成的编号已存在，系统自动处理编号为"_s + digits + u"002"_s});
        EXPECT_EQ(stored(u"select group_concat(F_TransId, ':', F_Number order by F_TransId) "
                         "from t_ojwo"_s),
                  u"1:"_s + digits + u"002,7:"_s + digits + u"001"_s);
        EXPECT_EQ(stored(u"select group_concat(distinct F_TransId) from t_jwo1"_s), u"1"_s);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        close();
    }
}

// Another workstation stores a claim under the proposed transaction id, with a number of its
// own, while the save adds: the save takes the next free id under its lock and stores the claim
// and its lines under it, and the id box shows it. Saved again and again, the clerk would never
// get past an id read only at Add.
TEST_F(ExpenseClaims, AnIdStoredWhileTheSaveAddsIsTakenAgain)
{
    open();
    click(Command::Add);
    ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits({u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                                   "(1, 20200101001, '2020-01-01')"_s},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s});
    EXPECT_EQ(stored(u"select group_concat(F_TransId, ':', F_Number = 20200101001 order by "
                     "F_TransId) from t_ojwo"_s),
              u"1:1,2:0"_s);
    EXPECT_EQ(stored(u"select group_concat(distinct F_TransId) from t_jwo1"_s), u"2"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"2"_s);
}

// The claim's references, memo, type and indicator are stored without the spaces around them.
TEST_F(ExpenseClaims, TheHeaderTextsAreStoredWithoutTheSpacesAroundThem)
{
    open();
    click(Command::Add);
    const std::pair<QString, QString> typed[] = {{u"txtRef1"_s, u"  甲 "_s},
                                                 {u"txtRef2"_s, u" 乙"_s},
                                                 {u"txtMemo"_s, u"注 释  "_s},
                                                 {u"txtTransType"_s, u" 差旅 "_s},
                                                 {u"txtIndicator"_s, u" B1 "_s}};
    for (const auto &[name, text] : typed)
        window->setFieldText(name, text);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(stored(u"select concat('[', concat_ws('|', F_Ref1, F_Ref2, F_Memo, F_TransType, "
                     "F_Indicator), ']') from t_ojwo"_s),
              u"[甲|乙|注 释|差旅|B1]"_s);
}

// The source document number is read as a number, whole: its fraction is stored and shown
// again, an empty box is 0, and a text that is no number as a whole stops the save with the type
// mismatch, nothing stored.
TEST_F(ExpenseClaims, TheSourceNumberIsStoredAsTheNumberTyped)
{
    const struct {
        QString typed;
        QString kept; // none: refused
    } cases[] = {{u"1.5"_s, u"1.5"_s}, {u"20270101001"_s, u"20270101001"_s}, {u""_s, u"0"_s},
                 {u"12abc"_s, {}},     {u"abc"_s, {}}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        click(Command::Add);
        window->setFieldText(u"txtBaseRef"_s, c.typed);
        typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        if (c.kept.isEmpty()) {
            EXPECT_EQ(messages.texts().mid(1), QStringList{u"类型不匹配"_s});
            EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s), u"0"_s);
            EXPECT_EQ(window->windowMode(), WindowMode::Adding);
            click(Command::Null);
            continue;
        }
        EXPECT_EQ(stored(u"select cast(F_BaseRef as char) from t_ojwo"_s), c.kept);
        // The saved claim shown again from its node.
        window->TreeviewClick();
        EXPECT_EQ(window->fieldText(u"txtBaseRef"_s), c.kept);
    }
}

TEST_F(ExpenseClaims, ADateCellThatHoldsNoDateStopsTheSaveAndStoresNothing)
{
    open();
    const struct {
        int col;
        QString typed;
        QString message;
        QString stored;
    } cases[] = {
        {12, u"abc"_s, u"类型不匹配"_s, u""_s},
        {13, u"2026-02-30"_s, u"类型不匹配"_s, u""_s},
        {14, u"   "_s, u"类型不匹配"_s, u""_s},
        // An emptied cell holds no date either: it is not stored as the empty date.
        {12, u""_s, u"类型不匹配"_s, u""_s},
        {14, u""_s, u"类型不匹配"_s, u""_s},
        {14, u"2026/3/5"_s, {}, u"2026-03-05"_s},
    };
    for (const auto &c : cases) {
        qe::test::execute(u"delete from t_jwo1"_s);
        qe::test::execute(u"delete from t_ojwo"_s);
        click(Command::Add);
        typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
        grid().setText(1, c.col, c.typed);
        const std::pair<int, int> cursor{grid().activeRow(), grid().activeCol()};
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(messages.texts().mid(1),
                  c.message.isEmpty() ? QStringList() : QStringList{c.message})
            << c.col << " " << c.typed.toStdString();
        // The conversion fails as told: the cell keeps its text, the cursor where it stood.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(grid().text(1, c.col), c.typed);
            EXPECT_EQ(std::make_pair(grid().activeRow(), grid().activeCol()), cursor);
        }
        EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s), c.message.isEmpty() ? u"1"_s : u"0"_s);
        EXPECT_EQ(stored(u"select date_format(F_TaxDate, '%Y-%m-%d') from t_jwo1"_s), c.stored);
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// A line's date cells take the days from 1990-01-01 to 2100-12-31: a day outside them is not
// taken as typed.
TEST_F(ExpenseClaims, ADateCellTakesTheDaysOf1990To2100)
{
    open();
    click(Command::Add);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    const struct {
        QString typed;
        QString kept;
    } cases[] = {{u"1990-01-01"_s, u"1990-01-01"_s}, {u"1989-12-31"_s, u"1990-01-01"_s},
                 {u"2100-12-31"_s, u"2100-12-31"_s}, {u"2101-01-01"_s, u"2100-12-31"_s},
                 // Refused, not moved to the nearest day taken: the cell keeps its day.
                 {u"2000-05-05"_s, u"2000-05-05"_s}, {u"1989-12-31"_s, u"2000-05-05"_s},
                 {u"2101-01-01"_s, u"2000-05-05"_s}};
    for (const auto &c : cases) {
        qe::test::typeIntoCell(grid(), 1, 12, c.typed);
        EXPECT_EQ(grid().text(1, 12), c.kept) << c.typed.toStdString();
    }
}

// A chosen currency brings its rate through the rate's own checks: a rate of nought is refused
// as a typed one is, the cell left empty.
TEST_F(ExpenseClaims, ACurrencyWhoseRateIsNoughtIsRefusedAsATypedRate)
{
    qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                      "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                      "('JPY', '日元', 0, 0)"_s);
    open();
    click(Command::Add);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    const struct {
        QString currency, rate;
        QStringList messages;
    } cases[] = {{u"USD"_s, u"7"_s, {}}, {u"JPY"_s, QString(), {u"汇率不能小于等于零"_s}}};
    for (const auto &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(grid(), 1, 6, c.currency);
        EXPECT_EQ(messages.texts(), c.messages) << c.currency.toStdString();
        EXPECT_EQ(grid().text(1, 7), c.rate) << c.currency.toStdString();
    }
}

// A chosen currency brings its rate and spreads the line's references while one line alone
// holds them; with every currency gone meanwhile the change ends there.
TEST_F(ExpenseClaims, AChosenCurrencyWithNoCurrencyLeftChangesNothingElse)
{
    open();
    click(Command::Add);
    typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
    typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
    qe::test::typeIntoCell(grid(), 1, 10, u"甲"_s);
    qe::test::execute(u"delete from T_SCurrency"_s);
    qe::test::typeIntoCell(grid(), 1, 6, u"USD"_s);
    EXPECT_EQ(grid().text(1, 7), u"1"_s);
    EXPECT_EQ(grid().text(2, 10), QString());
    qe::test::execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                      "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                      "('RMB', '人民币', 1, 1), ('HKD', '港币', 0.9, 0)"_s);
    qe::test::typeIntoCell(grid(), 1, 6, u"RMB"_s);
    EXPECT_EQ(grid().text(2, 10), u"甲"_s);
}

TEST_F(ExpenseClaims, LinesAreCheckedAsTheyAreTypedAndBeforeTheNextOne)
{
    open();
    click(Command::Add);
    window->lineButton(u"cmdAddDetail"_s)->click();
    const struct {
        int col;
        QString typed, message;
    } cases[] = {
        {2, u"abc"_s, u"必须是数值型"_s},
        // An amount or a rate of blanks is no number, not an empty cell.
        {2, u"  "_s, u"必须是数值型"_s},
        {7, u"  "_s, u"必须是数值型"_s},
        {7, u"0"_s, u"汇率不能小于等于零"_s},
        {7, u"-1"_s, u"汇率不能小于等于零"_s},
    };
    for (const auto &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(grid(), 1, c.col, c.typed);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.typed.toStdString();
        EXPECT_EQ(grid().text(1, c.col), QString()) << c.typed.toStdString();
    }
    // The next line waits for the type, amount, purpose, currency and rate of the last.
    messages.clear();
    window->lineButton(u"cmdAddDetail"_s)->click();
    EXPECT_EQ(messages.texts(), QStringList{u"费用类别不能为空，请输入完整的记录后才可以新增！"_s});
    EXPECT_EQ(grid().maxRows(), 1);
    // A cell of blanks is filled: the test goes on to the next column (the rate was refused
    // above and stays empty).
    const struct {
        int col;
        QString typed, message;
    } steps[] = {
        {1, u"  "_s, u"金额不能为空，请输入完整的记录后才可以新增！"_s},
        {2, u"10"_s, u"用途不能为空，请输入完整的记录后才可以新增！"_s},
        {5, u"  "_s, u"汇率不能为空，请输入完整的记录后才可以新增！"_s},
    };
    for (const auto &s : steps) {
        qe::test::typeIntoCell(grid(), 1, s.col, s.typed);
        messages.clear();
        window->lineButton(u"cmdAddDetail"_s)->click();
        EXPECT_EQ(messages.texts(), QStringList{s.message}) << s.col;
        EXPECT_EQ(grid().maxRows(), 1) << s.col;
    }
    // A No to the question while adding writes nothing.
    qe::test::typeIntoCell(grid(), 1, 7, u"1"_s);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s) + stored(u"select count(*) from t_jwo1"_s),
              u"00"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// The save asks its question before it looks at the claim's number and id: an emptied number
// is refused only after Yes, and No writes nothing either way.
TEST_F(ExpenseClaims, AnEmptiedNumberIsRefusedAfterTheSaveQuestion)
{
    for (const qe::ui::Answer answer : {qe::ui::Answer::Yes, qe::ui::Answer::No}) {
        open();
        click(Command::Add);
        typeLine(u"差旅"_s, u"10"_s, u"出差"_s);
        window->setFieldText(u"txtNumber"_s, {});
        messages.clear();
        messages.answerNext(answer);
        click(Command::Save);
        QStringList said = {u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s};
        if (answer == qe::ui::Answer::Yes)
            said << u"单据编号、交易编码不能为空，请填写！"_s;
        EXPECT_EQ(messages.texts(), said);
        EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s), u"0"_s);
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
    }
}

// A modified claim stores the number its box holds read whole, digit groups included; a text
// that is no number is refused with the type mismatch and nothing is rewritten.
TEST_F(ExpenseClaims, AModifiedClaimStoresItsNumberReadWhole)
{
    const struct Case {
        QString number;
        QStringList said;
        bool stored;
    } cases[] = {{u"20,261,230,007"_s, {}, true}, {u"12ab"_s, {u"类型不匹配"_s}, false}};
    for (const Case &c : cases) {
        open();
        saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
        const QString before = stored(u"select concat_ws('|', F_Number, F_Ref1) from t_ojwo"_s);
        click(Command::Update);
        window->setFieldText(u"txtNumber"_s, c.number);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.said) << c.number.toStdString();
        EXPECT_EQ(window->windowMode(), c.stored ? WindowMode::Viewing : WindowMode::Modifying)
            << c.number.toStdString();
        EXPECT_EQ(stored(u"select concat_ws('|', F_Number, F_Ref1) from t_ojwo"_s),
                  c.stored ? u"20261230007|改"_s : before)
            << c.number.toStdString();
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
    }
}

// A modified claim is written under the id its box holds read whole: a text that is no number,
// or an emptied box, is refused with the type mismatch, and no claim or line is written under
// another id. With a line added, the stored lines are read under that id before the question,
// so the question is not asked.
TEST_F(ExpenseClaims, AModifiedClaimWhoseIdIsNoNumberWritesNothing)
{
    const struct Case {
        QString id;
        bool newLine; // a line added, and No answered to the question were it asked
        QStringList said;
    } cases[] = {
        {u"1ab"_s, false, {u"类型不匹配"_s}},
        {{}, true, {u"类型不匹配"_s}},
        {u"1ab"_s, true, {u"类型不匹配"_s}},
    };
    for (const Case &c : cases) {
        open();
        saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
        const auto claims = [this] {
            return stored(u"select concat_ws('|', (select group_concat(concat_ws(',', F_TransId, "
                          "F_Ref1)) from t_ojwo), (select group_concat(concat_ws(',', F_TransId, "
                          "F_No, F_FCDebit)) from t_jwo1))"_s);
        };
        const QString before = claims();
        click(Command::Update);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        qe::test::typeIntoCell(grid(), 1, 2, u"20"_s);
        if (c.newLine)
            typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
        window->setFieldText(u"txtTransId"_s, c.id);
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.said) << c.id.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.id.toStdString();
        EXPECT_EQ(claims(), before) << c.id.toStdString();
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
    }
}

// A modified claim is written under its own id only: an id typed over it that names another
// claim rewrites neither that claim's header nor its lines, with a line added or not and
// whichever answer the save question gets; the save ends as an update that finds no claim.
// With a line added, a stored line edited is written first, before the question: its update
// fails there, unasked.
TEST_F(ExpenseClaims, AModifiedClaimIsNotWrittenOverTheClaimAnIdTypedOverItNames)
{
    const struct Case {
        bool newLine;
        bool storedEdited;
        qe::ui::Answer answer;
        QString said;
        bool asked;
    } cases[] = {
        {false, true, qe::ui::Answer::Yes, u"主表更新失败！"_s, false},
        {true, true, qe::ui::Answer::Yes, u"子表更新失败"_s, false},
        {true, false, qe::ui::Answer::Yes, u"主表更新失败！"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.said.toStdString() + (c.newLine ? " with a new line" : "") +
                     (c.storedEdited ? ", a stored line edited" : ""));
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        open();
        saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
        saveClaim({{u"餐费"_s, u"2"_s, u"午餐"_s}, {u"交通"_s, u"3"_s, u"打车"_s}});
        const auto claims = [this] {
            return stored(u"select concat_ws('|', (select group_concat(concat_ws(',', F_TransId, "
                          "F_Ref1) order by F_TransId) from t_ojwo), (select "
                          "group_concat(concat_ws(',', F_TransId, F_No, F_ContraAct, F_FCDebit) "
                          "order by F_TransId, F_No) from t_jwo1))"_s);
        };
        const QString before = claims();
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"2"_s);
        click(Command::Update);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        if (c.storedEdited)
            qe::test::typeIntoCell(grid(), 1, 2, u"20"_s);
        if (c.newLine)
            typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
        window->setFieldText(u"txtTransId"_s, u"1"_s);
        messages.clear();
        messages.answerNext(c.answer);
        click(Command::Save);
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_EQ(messages.messages().last().text, c.said)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.messages().last().title, u"提示"_s);
        EXPECT_EQ(messages.messages().size(), c.asked ? 2 : 1)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_EQ(claims(), before);
        click(Command::Null);
        close();
    }
}

// 审核 while a claim is modified signs the claim shown, not the one an id typed over it names.
TEST_F(ExpenseClaims, ACheckWhileModifyingSignsTheClaimShown)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    saveClaim({{u"餐费"_s, u"2"_s, u"午餐"_s}});
    ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"2"_s);
    click(Command::Update);
    window->setFieldText(u"txtTransId"_s, u"1"_s);
    button("CmdChk")->click();
    EXPECT_EQ(stored(u"select group_concat(concat(F_TransId, ':', F_Checker) order by F_TransId) "
                     "from t_ojwo"_s),
              u"1:,2:U1"_s);
    EXPECT_EQ(window->checker(), u"U1"_s);
}

// A claim checked here while it is modified keeps the modification: its save writes the lines
// as edited, the check stays stored and shown, and the window browses the claim.
TEST_F(ExpenseClaims, AClaimCheckedWhileModifiedHereIsSavedAndStaysChecked)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, 2, u"20"_s);
    button("CmdChk")->click();
    messages.clear();
    click(Command::Save);
    EXPECT_FALSE(messages.texts().contains(u"已经审核，不能修改"_s))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(u"select concat(F_FCDebit + 0, '|', (select F_Checker from t_ojwo)) "
                     "from t_jwo1"_s),
              u"20|U1"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->checker(), u"U1"_s);
}

// A check given here while the claim is modified and taken back since on another workstation
// leaves the claim unsigned as stored: the save writes the edits; the check shown stays shown
// until the claim is shown again.
TEST_F(ExpenseClaims, ACheckGivenHereAndTakenBackElsewhereLetsTheSaveGoOn)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    click(Command::Update);
    qe::test::typeIntoCell(grid(), 1, 2, u"20"_s);
    button("CmdChk")->click();
    ASSERT_EQ(window->checker(), u"U1"_s);
    qe::test::execute(u"update t_ojwo set F_Checker = ''"_s);
    messages.clear();
    click(Command::Save);
    EXPECT_FALSE(messages.texts().contains(u"已经审核，不能修改"_s))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(u"select concat(F_FCDebit + 0, '|', (select F_Checker from t_ojwo)) "
                     "from t_jwo1"_s),
              u"20|"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->checker(), u"U1"_s);
}

// A claim another workstation deleted while it is modified here fails at the first write its
// save makes, nothing written and the modify going on as it stood: an edited stored line that
// new rows follow is written ahead of the save question and fails unasked ("子表更新失败"),
// else the header's update fails ("主表更新失败！"), after the question where new rows ask it.
TEST_F(ExpenseClaims, AClaimDeletedMeanwhileFailsAtTheFirstWriteOfItsSave)
{
    const struct Case {
        const char *name;
        bool storedEdited;
        bool newLine;
        QString said;
        bool asked;
    } cases[] = {
        {"stored line edited, new line", true, true, u"子表更新失败"_s, false},
        {"stored line edited", true, false, u"主表更新失败！"_s, false},
        {"header alone", false, false, u"主表更新失败！"_s, false},
        {"new line", false, true, u"主表更新失败！"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        open();
        saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
        click(Command::Update);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        if (c.storedEdited)
            qe::test::typeIntoCell(grid(), 1, 2, u"20"_s);
        if (c.newLine)
            typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
        qe::test::execute(u"delete from t_jwo1"_s);
        qe::test::execute(u"delete from t_ojwo"_s);
        messages.clear();
        if (c.asked)
            messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(stored(u"select (select count(*) from t_ojwo) + (select count(*) from t_jwo1)"_s),
                  u"0"_s);
        const QString question = u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s;
        EXPECT_EQ(messages.texts(), c.asked ? (QStringList{question, c.said}) : QStringList{c.said});
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_EQ(messages.messages().last().title, u"提示"_s);
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_EQ(grid().maxRows(), c.newLine ? 2 : 1);
        click(Command::Null);
        close();
    }
}

// A new claim's id is read before its number is taken again: one that is no number is refused
// with the type mismatch alone, the number left as typed. An id typed with digit groups is the
// claim's id, written and shown after the save.
TEST_F(ExpenseClaims, ANewClaimsIdIsReadWholeBeforeItsNumber)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    const QString taken = stored(u"select max(F_Number) from t_ojwo"_s);
    click(Command::Add);
    typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
    window->setFieldText(u"txtNumber"_s, taken);
    window->setFieldText(u"txtTransId"_s, u"1ab"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(messages.texts().mid(1), QStringList{u"类型不匹配"_s});
    EXPECT_EQ(window->fieldText(u"txtNumber"_s), taken);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s), u"1"_s);

    window->setFieldText(u"txtTransId"_s, u"1,000"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(u"select group_concat(F_TransId order by F_TransId) from t_jwo1"_s),
              u"1,1000"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1000"_s);
    EXPECT_EQ(grid().text(1, 1), u"餐费"_s);
}

// A line's texts are stored as they stand, the blanks around them included.
TEST_F(ExpenseClaims, ALinesTextsAreStoredAsTyped)
{
    open();
    click(Command::Add);
    typeLine(u" 差旅 "_s, u"10"_s, u"出差 "_s);
    grid().setText(1, 9, u" 备注"_s);
    grid().setText(1, 10, u"参考 "_s);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(stored(u"select concat('[', F_ContraAct, '|', F_ShortName, '|', F_LineMemo, '|', "
                     "F_Ref1, ']') from t_jwo1"_s),
              u"[ 差旅 |出差 | 备注|参考 ]"_s);
}

// With new lines to add, the stored lines as edited are read first: one refused says so
// before the save question is asked, and nothing is written.
TEST_F(ExpenseClaims, ARefusedStoredLineEndsTheSaveBeforeTheQuestion)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    click(Command::Update);
    ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
    typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
    qe::test::typeIntoCell(grid(), 1, 5, u"出差改"_s);
    grid().setText(1, 6, {});
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"币别不能为空，请填写！"_s});
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
    EXPECT_EQ(stored(u"select concat(count(*), '|', min(F_Currency)) from t_jwo1"_s), u"1|RMB"_s);
}

TEST_F(ExpenseClaims, CancelTakesAwayTheLatestClaimWhenItHasNoLines)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    // The lineless claim is the newest: the next number after the one just saved, on any day.
    qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) "
                      "select 7, max(F_Number) + 1, curdate() from t_ojwo"_s);
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(stored(u"select group_concat(F_TransId) from t_ojwo"_s), u"1"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
}

// The latest claim, seen without lines, stays when another workstation stores its lines
// meanwhile, and is shown with them.
TEST_F(ExpenseClaims, CancelKeepsALatestClaimThatGetsItsLinesMeanwhile)
{
    qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                      "(1, 20260101001, '2026-01-01'), (2, 20260101002, '2026-01-01')"_s);
    qe::test::execute(
        u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '1', '差旅')"_s);
    open();
    click(Command::Add);
    qe::test::whileAnotherCommits(
        {u"update t_ojwo set F_Memo = '改' where F_TransId = 2"_s,
         u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (2, '1', '餐费')"_s},
        [&] { click(Command::Null); });
    EXPECT_EQ(stored(u"select group_concat(F_TransId order by F_TransId) from t_ojwo"_s),
              u"1,2"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"2"_s);
    ASSERT_EQ(grid().maxRows(), 1);
    EXPECT_EQ(grid().text(1, 1), u"餐费"_s);
}

// A whole delete takes every line stored under the claim now, read under lock: a line another
// workstation stores under it meanwhile goes with it, and no line stays without its claim.
TEST_F(ExpenseClaims, AWholeDeleteTakesALineAnotherWorkstationStoresMeanwhile)
{
    qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                      "(1, 20260101001, '2026-01-01')"_s);
    qe::test::execute(
        u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '1', '差旅')"_s);
    open();
    searchNumber(u"20260101001"_s);
    ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits(
        {u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '2', '餐费')"_s},
        [&] { click(Command::Delete); });
    EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s) + stored(u"select count(*) from t_jwo1"_s),
              u"00"_s);
}

// Modify and Delete follow the user's rights whenever no claim is shown while claims are stored
// (after a delete answered No, after a click on the root), so a Delete then says there is
// nothing to delete; opening, cancelling, a save answered No and a delete that leave the table
// without claims turn both off under the root "无费用报销存在".
TEST_F(ExpenseClaims, ModifyAndDeleteFollowTheRightsWhileNoClaimIsShown)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"无费用报销存在"_s);
    EXPECT_EQ(usable(), u"A"_s);
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(usable(), u"A"_s);
    click(Command::Add);
    typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    EXPECT_EQ(window->tree().node(1)->text(0), u"无费用报销存在"_s);
    EXPECT_EQ(usable(), u"A"_s);
    window->tree().selectNode(window->tree().node(1));
    window->TreeviewClick();
    EXPECT_EQ(usable(), u"AMD"_s);
    close();
    for (const qe::ui::Answer answer : {qe::ui::Answer::No, qe::ui::Answer::Yes}) {
        SCOPED_TRACE(answer == qe::ui::Answer::Yes ? "yes" : "no");
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(
            u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '1', '差旅')"_s);
        open();
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
        messages.answerNext(answer);
        click(Command::Delete);
        ASSERT_TRUE(window->fieldText(u"txtTransId"_s).isEmpty());
        const bool emptied = answer == qe::ui::Answer::Yes;
        EXPECT_EQ(usable(), emptied ? u"A"_s : u"AMD"_s);
        EXPECT_EQ(window->tree().node(1)->text(0) == u"无费用报销存在"_s, emptied);
        if (!emptied) {
            messages.clear();
            click(Command::Delete);
            EXPECT_EQ(messages.texts(), QStringList{u"已无记录可删除！！！"_s});
        }
        close();
    }
}

// No to the save question of a new claim keeps the header as typed and shows what is stored
// under its id: nothing, for a claim never saved.
TEST_F(ExpenseClaims, NoToTheSaveQuestionOfANewClaimKeepsItsHeader)
{
    qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate, F_Memo) values "
                      "(1, 20260101001, '2026-01-01', '旧的')"_s);
    qe::test::execute(
        u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '1', '差旅')"_s);
    open();
    click(Command::Add);
    const QString id = window->fieldText(u"txtTransId"_s);
    window->setFieldText(u"txtMemo"_s, u"新的"_s);
    typeLine(u"餐费"_s, u"10"_s, u"午餐"_s);
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), id);
    EXPECT_EQ(window->fieldText(u"txtMemo"_s), u"新的"_s);
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s), u"1"_s);
}

// No to the save question of a modified claim given a new line: the edit of its stored line
// is written, the header keeps what was typed without being written, and the grid shows the
// stored lines.
TEST_F(ExpenseClaims, NoToTheSaveQuestionOfAModifiedClaimKeepsItsTypedHeader)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    const QString memo = stored(u"select F_Memo from t_ojwo"_s);
    click(Command::Update);
    window->setFieldText(u"txtMemo"_s, u"改过的"_s);
    qe::test::typeIntoCell(grid(), 1, 2, u"20"_s);
    typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Save);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"txtMemo"_s), u"改过的"_s);
    EXPECT_EQ(stored(u"select F_Memo from t_ojwo"_s), memo);
    EXPECT_EQ(stored(u"select group_concat(concat(F_No, ':', F_FCDebit + 0)) from t_jwo1"_s),
              u"1:20"_s);
    EXPECT_EQ(grid().maxRows(), 1);
}

// The lines shown anew by a click on the claim's node, a save or a cancel are no move of the
// user's: the next Delete asks about the whole claim, though the cursor had moved.
TEST_F(ExpenseClaims, LinesShownAnewTurnTheDeleteBackToTheWholeClaim)
{
    const struct {
        const char *step;
        std::function<void()> run;
    } cases[] = {
        {"node click", [this] { window->openDocument(window->fieldText(u"txtNumber"_s)); }},
        {"save",
         [this] {
             click(Command::Update);
             grid().setActiveCell(2, 2);
             grid().setActiveCell(1, 2);
             click(Command::Save); // a question it asks is answered Yes
         }},
        {"cancel",
         [this] {
             click(Command::Update);
             grid().setActiveCell(2, 2);
             grid().setActiveCell(1, 2);
             click(Command::Null);
         }},
    };
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}, {u"餐费"_s, u"5"_s, u"午餐"_s}});
    const QString id = window->fieldText(u"txtTransId"_s);
    const QString number = window->fieldText(u"txtNumber"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        close();
        open();
        window->openDocument(number);
        ASSERT_EQ(grid().maxRows(), 2);
        grid().setActiveCell(1, 2);
        grid().setActiveCell(2, 2);
        c.run();
        ASSERT_EQ(grid().maxRows(), 2);
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(
            messages.texts().value(0),
            u"注意！你正在执行编号为"_s + id +
                u"的删除操作,执行该操作将删除本编号所对应的所有明细！！！，是否真的执行该命令？"_s);
    }
}

// A click on the node of a claim removed meanwhile leaves the window as it was.
TEST_F(ExpenseClaims, ANodeOfAClaimRemovedMeanwhileShowsNothing)
{
    qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate, F_Ref1) values "
                      "(1, 20260101001, '2026-01-01', '甲'), (2, 20260101002, '2026-01-01', '乙')"_s);
    qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '1', '差旅'), "
                      "(2, '1', '餐费')"_s);
    open();
    window->openDocument(u"20260101001"_s);
    ASSERT_EQ(window->fieldText(u"txtRef1"_s), u"甲"_s);
    qe::test::execute(u"delete from t_ojwo where F_TransId = 2"_s);
    window->tree().selectNode(window->tree().findText(u"20260101002"_s));
    window->TreeviewClick();
    EXPECT_EQ(window->fieldText(u"txtRef1"_s), u"甲"_s);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
    EXPECT_EQ(grid().maxRows(), 1);
}

// Enter moves on as Tab would from the filled-in date, the transaction id, the note, the
// transaction type and the claim type only; the other header fields keep Enter to themselves.
TEST_F(ExpenseClaims, EnterMovesOnOnlyFromTheFiveFieldsThatTakeIt)
{
    open();
    click(Command::Add);
    qe::test::expectEnterPath(*window, {{"txtRefDate", true},
                                        {"txtTransId", true},
                                        {"txtMemo", true},
                                        {"txtTransType", true},
                                        {"cboSeries", true},
                                        {"txtNumber", false},
                                        {"txtDueDate", false},
                                        {"txtTaxDate", false},
                                        {"txtRef1", false},
                                        {"txtRef2", false},
                                        {"txtBaseRef", false},
                                        {"cboProject", false},
                                        {"txtIndicator", false}});
    click(Command::Null);
}

TEST_F(ExpenseClaims, ACheckedClaimIsApprovedAndTakenBackInTheReverseOrderOnly)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    const auto signOff = [this] {
        return stored(u"select concat(coalesce(nullif(F_Checker, ''), '-'), '/', "
                      "coalesce(nullif(F_Approver, ''), '-')) from t_ojwo"_s);
    };
    messages.clear();
    button("cmdApp")->click();
    EXPECT_EQ(messages.texts(), QStringList{u"还没有审核不能核准，请确认！"_s});
    button("CmdChk")->click();
    button("cmdApp")->click();
    EXPECT_EQ(signOff(), u"U1/U1"_s);
    EXPECT_EQ(window->approver(), u"U1"_s);
    messages.clear();
    click(Command::Update);
    click(Command::Delete);
    button("CmdChk")->click();
    EXPECT_EQ(messages.texts(), (QStringList{u"已经审核，不能修改"_s, u"已经审核，不能删除"_s,
                                             u"已经核准不能取消审核，请确认！"_s}));
    EXPECT_EQ(stored(u"select count(*) from t_jwo1"_s), u"1"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    button("cmdApp")->click();
    button("CmdChk")->click();
    EXPECT_EQ(signOff(), u"-/-"_s);

    // Another user, in a window opened with that user's rights, may not take back U1's check,
    // nor approve without the right.
    button("CmdChk")->click();
    logIn(u"U2"_s, u"别人"_s);
    qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AuditRight) "
                      "values ('U2', 'Aap075', 1, 1)"_s);
    close();
    open();
    messages.clear();
    button("CmdChk")->click();
    button("cmdApp")->click();
    EXPECT_EQ(messages.texts(),
              (QStringList{u"只有当事人才能取消审核，请确认！"_s, u"你没有权限，请确认！"_s}));
    EXPECT_EQ(signOff(), u"U1/-"_s);
}

// Add empties the claim but not the checker and approver of the claim shown before.
TEST_F(ExpenseClaims, AddKeepsTheSignaturesOfTheClaimShownBefore)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    button("CmdChk")->click();
    button("cmdApp")->click();
    click(Command::Add);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->checker(), u"U1"_s);
    EXPECT_EQ(window->approver(), u"U1"_s);
}

// A save ends by showing the stored lines again, not the header: the header keeps what was
// typed, and a new claim keeps the checker and approver shown since Add, while the claim stored
// is signed by no one.
TEST_F(ExpenseClaims, ASaveShowsTheStoredLinesUnderTheHeaderAsItStands)
{
    const struct {
        const char *step;
        Command command;
        bool newLine;
        QString signedBy;
    } cases[] = {{"a new claim", Command::Add, true, u"U1"_s},
                 {"a modified claim", Command::Update, false, QString()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        open();
        saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
        if (!c.signedBy.isEmpty()) {
            button("CmdChk")->click();
            button("cmdApp")->click();
        }
        click(c.command);
        window->setFieldText(u"txtMemo"_s, u" 新的 "_s);
        if (c.newLine) {
            typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
            messages.answerNext(qe::ui::Answer::Yes);
        }
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(stored(u"select concat('[', F_Memo, ']', F_Checker, '/', F_Approver) from "
                         "t_ojwo order by F_TransId desc limit 1"_s),
                  u"[新的]/"_s);
        EXPECT_EQ(window->fieldText(u"txtMemo"_s), u" 新的 "_s);
        EXPECT_EQ(window->checker(), c.signedBy);
        EXPECT_EQ(window->approver(), c.signedBy);
        EXPECT_EQ(grid().maxRows(), 1);
        EXPECT_EQ(grid().text(1, 1), c.newLine ? u"餐费"_s : u"差旅"_s);
        close();
    }
}

TEST_F(ExpenseClaims, ALineDeleteRenumbersTheLinesBelowAndTheLastLineTakesTheClaim)
{
    open();
    saveClaim({{u"a"_s, u"1"_s, u"p"_s}, {u"b"_s, u"2"_s, u"p"_s}, {u"c"_s, u"3"_s, u"p"_s}});
    const auto lines = [this] {
        return stored(u"select group_concat(concat(F_No, F_ContraAct) order by F_No) "
                      "from t_jwo1"_s);
    };
    ASSERT_EQ(lines(), u"1a,2b,3c"_s);
    const auto deleteRow = [this](int row) {
        searchNumber(stored(u"select cast(F_Number as char) from t_ojwo"_s));
        grid().setActiveCell(1, 1);
        grid().setActiveCell(row, 1);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
    };
    deleteRow(2);
    EXPECT_EQ(lines(), u"1a,2c"_s);
    deleteRow(2);
    deleteRow(1);
    EXPECT_EQ(stored(u"select count(*) from t_jwo1"_s) + stored(u"select count(*) from t_ojwo"_s),
              u"00"_s);
    EXPECT_EQ(window->tree().node(1)->text(0), u"无费用报销存在"_s);
}

// A claim checked or approved on another workstation since it was shown loses neither a line
// nor itself: the delete reads its sign-off again under its lock and says it is checked.
TEST_F(ExpenseClaims, AClaimSignedOffMeanwhileIsNeitherDeletedNorLosesALine)
{
    const struct {
        const char *signer;
        bool oneLine;
    } cases[] = {{"F_Checker", false}, {"F_Checker", true}, {"F_Approver", true}};
    open();
    saveClaim({{u"a"_s, u"1"_s, u"p"_s}, {u"b"_s, u"2"_s, u"p"_s}});
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.signer) + (c.oneLine ? " line" : " claim"));
        searchNumber(stored(u"select cast(F_Number as char) from t_ojwo"_s));
        if (c.oneLine) {
            grid().setActiveCell(1, 1);
            grid().setActiveCell(2, 1);
        }
        qe::test::execute(u"update t_ojwo set %1 = 'U2'"_s.arg(QLatin1StringView(c.signer)));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(messages.texts().mid(1), QStringList{u"已经审核，不能删除"_s});
        EXPECT_EQ(stored(u"select group_concat(concat(F_No, F_ContraAct) order by F_No) "
                         "from t_jwo1"_s) +
                      stored(u"select count(*) from t_ojwo"_s),
                  u"1a,2b1"_s);
        qe::test::execute(u"update t_ojwo set F_Checker = '', F_Approver = ''"_s);
    }
}

// A claim checked or approved on another workstation since Modify began is not changed: the
// save reads its sign-off again under its lock, says it is checked and writes nothing.
TEST_F(ExpenseClaims, AClaimSignedOffMeanwhileIsNotModified)
{
    for (const char *signer : {"F_Checker", "F_Approver"}) {
        SCOPED_TRACE(signer);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        open();
        saveClaim({{u"a"_s, u"1"_s, u"p"_s}});
        click(Command::Update);
        qe::test::typeIntoCell(grid(), 1, 2, u"5"_s);
        qe::test::execute(u"update t_ojwo set %1 = 'U2'"_s.arg(QLatin1StringView(signer)));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_TRUE(messages.texts().contains(u"已经审核，不能修改"_s))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(u"select concat(F_FCDebit + 0, '|', (select concat(coalesce(F_Checker, "
                         "''), coalesce(F_Approver, '')) from t_ojwo)) from t_jwo1"_s),
                  u"1|U2"_s);
        close();
    }
}

// 审核 and 核准 judge the claim's sign-off as it is stored now, read under its lock: one
// another workstation gave or took back since the claim was shown refuses the step as the
// window refuses a claim shown so, writes nothing, and the names show what is stored.
TEST_F(ExpenseClaims, ASignOffMadeElsewhereMeanwhileIsJudgedAsStored)
{
    const struct {
        const char *shown;     // checker/approver as the claim is shown
        const char *elsewhere; // what another workstation stores after that
        const char *button;
        const char *message;
    } cases[] = {
        {"U1/", "update t_ojwo set F_Approver = 'U2'", "CmdChk", "已经核准不能取消审核，请确认！"},
        {"U1/", "update t_ojwo set F_Checker = ''", "cmdApp", "还没有审核不能核准，请确认！"},
        {"/", "update t_ojwo set F_Checker = 'U2'", "CmdChk", "只有当事人才能取消审核，请确认！"},
        {"U1/U1", "update t_ojwo set F_Approver = 'U2'", "cmdApp",
         "只有当事人才能取消核准，请确认！"},
    };
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    const auto signOff = [this] {
        return stored(u"select concat(F_Checker, '/', F_Approver) from t_ojwo"_s);
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.elsewhere);
        const QStringList shown = QString::fromLatin1(c.shown).split(u'/');
        qe::test::execute(
            u"update t_ojwo set F_Checker = '%1', F_Approver = '%2'"_s.arg(shown[0], shown[1]));
        searchNumber(stored(u"select cast(F_Number as char) from t_ojwo"_s));
        ASSERT_EQ(window->checker() + u'/' + window->approver(), QString::fromLatin1(c.shown));
        qe::test::execute(QString::fromLatin1(c.elsewhere));
        const QString storedNow = signOff();
        messages.clear();
        button(c.button)->click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(signOff(), storedNow);
        EXPECT_EQ(window->checker() + u'/' + window->approver(), storedNow);
    }
}

// A claim another workstation deleted since it was shown is signed by neither button: the clerk
// is told, nothing is written and the names stay as shown.
TEST_F(ExpenseClaims, AClaimDeletedMeanwhileIsNotSignedOff)
{
    open();
    saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
    for (const char *name : {"CmdChk", "cmdApp"}) {
        SCOPED_TRACE(name);
        qe::test::execute(u"update t_ojwo set F_Checker = 'U1', F_Approver = ''"_s);
        searchNumber(stored(u"select cast(F_Number as char) from t_ojwo"_s));
        ASSERT_EQ(window->checker() + u'/' + window->approver(), u"U1/"_s);
        qe::test::execute(u"delete from t_ojwo"_s);
        messages.clear();
        button(name)->click();
        EXPECT_EQ(messages.texts(), QStringList{u"本单已被其他用户删除，本次操作没有完成！"_s});
        EXPECT_EQ(window->checker() + u'/' + window->approver(), u"U1/"_s);
        EXPECT_EQ(stored(u"select count(*) from t_ojwo"_s), u"0"_s);
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number) select 1, %1"_s.arg(
            window->fieldText(u"txtNumber"_s)));
    }
}

} // namespace

// A modify's save reads from the grid only the stored lines edited since they were shown and
// the new ones: a stored line left alone stays as stored, whatever it holds (no currency, a
// rate of nought, a date out of range, an account), beside an edited one, with or without a
// new line added.
TEST_F(ExpenseClaims, AStoredLineLeftUneditedStaysAsStored)
{
    for (const bool withNewLine : {false, true}) {
        SCOPED_TRACE(withNewLine ? "new line" : "no new line");
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(
            u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_ShortName, F_Account, "
            "F_Currency, F_Rate, F_FCDebit, F_Debit) values "
            "(1, '1', '差旅', '出差', 'A1', '', 0, 5, 99)"_s);
        qe::test::execute(
            u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_ShortName, F_Currency, F_Rate, "
            "F_FCDebit, F_Debit, F_RefDate, F_DueDate, F_TaxDate) values "
            "(1, '2', '餐费', '午餐', 'RMB', 1, 3, 3, '2026-01-01', '2026-01-01', "
            "'2026-01-01')"_s);
        open();
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
        click(Command::Update);
        qe::test::typeIntoCell(grid(), 2, 2, u"4"_s);
        if (withNewLine)
            typeLine(u"车费"_s, u"2"_s, u"打车"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(stored(u"select concat(F_Account, '|', F_Currency, '|', F_Rate, '|', F_FCDebit, "
                         "'|', F_Debit, '|', date(F_RefDate)) from t_jwo1 where F_No = '1'"_s),
                  u"A1||0|5|99|1899-12-30"_s);
        EXPECT_EQ(stored(u"select concat(F_FCDebit, '|', F_Debit) from t_jwo1 where F_No = '2'"_s),
                  u"4|4"_s);
        EXPECT_EQ(stored(u"select count(*) from t_jwo1"_s), withNewLine ? u"3"_s : u"2"_s);
        close();
    }
}

// A stored line's empty date (the day 1899-12-30 a claim entered elsewhere keeps) shows as that
// day: the line edited, or every line marked by a header date picked, is saved again with it.
TEST_F(ExpenseClaims, AStoredLinesEmptyDateShowsAsItsDayAndIsSavedAgain)
{
    for (const bool headerDate : {false, true}) {
        SCOPED_TRACE(headerDate ? "posting date picked" : "amount typed");
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_ShortName, "
                          "F_Currency, F_Rate, F_FCDebit, F_Debit) values "
                          "(1, '1', '差旅', '出差', 'RMB', 1, 5, 5)"_s);
        open();
        EXPECT_EQ(grid().text(1, 12), u"1899-12-30"_s);
        click(Command::Update);
        if (headerDate) {
            auto *picker = qobject_cast<qe::widgets::DateEdit *>(window->field(u"txtTaxDate"_s));
            picker->setFocus();
            picker->selectAll();
            QTest::keyClicks(picker, u"2026-03-01"_s);
            QTest::keyClick(picker, Qt::Key_Return);
        } else
            qe::test::typeIntoCell(grid(), 1, 2, u"6"_s);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(stored(u"select concat_ws('|', F_FCDebit + 0, date(F_RefDate), date(F_DueDate), "
                         "date(F_TaxDate)) from t_jwo1"_s),
                  headerDate ? u"5|1899-12-30|1899-12-30|2026-03-01"_s
                             : u"6|1899-12-30|1899-12-30|1899-12-30"_s);
        close();
    }
}

// A modify's save writes each edited stored row over the line it shows, found as the stored key
// compares (" 1" is not "1"), and adds each new row under a number no line of the claim holds;
// a line another workstation stored meanwhile stays stored.
TEST_F(ExpenseClaims, AModifiedClaimsSaveWritesOnlyItsOwnRowsOverTheirLines)
{
    const struct Case {
        const char *name;
        QString keys;      // the two stored lines' numbers, types 差旅 and 餐费
        bool storedMeanwhile; // line '9' 车费 stored by another workstation after Modify
        int editedRow;     // its amount typed as 7
        bool newRow;       // 住宿 added
        QString after;     // number:type:amount of every line, by number
    } cases[] = {
        {"line stored meanwhile, new row", u"1,2"_s, true, 1, true,
         u"1:差旅:7;2:餐费:3;3:住宿:5;9:车费:1"_s},
        {"line stored meanwhile, no new row", u"1,2"_s, true, 2, false,
         u"1:差旅:2;2:餐费:7;9:车费:1"_s},
        {"key with a leading blank", u"1, 1"_s, false, 2, false,
         u" 1:餐费:7;1:差旅:2"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        const QStringList keys = c.keys.split(u',');
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_FCDebit, "
                          "F_ShortName, F_Currency, F_Rate, F_RefDate, F_DueDate, F_TaxDate) "
                          "values (1, '"_s +
                          keys[0] + u"', '差旅', 2, '出差', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01'), (1, '"_s + keys[1] +
                          u"', '餐费', 3, '午餐', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01')"_s);
        open();
        click(Command::Update);
        if (c.storedMeanwhile)
            qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_FCDebit) "
                              "values (1, '9', '车费', 1)"_s);
        qe::test::typeIntoCell(grid(), c.editedRow, 2, u"7"_s);
        if (c.newRow)
            typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(u"select group_concat(concat_ws(':', F_No, F_ContraAct, F_FCDebit) "
                         "order by F_No separator ';') from t_jwo1"_s),
                  c.after);
        close();
    }
}

// A stored row taken out with 删除明细 after the number search during an add stays stored when
// the save is answered No, whether another stored row was edited or not; the edited one keeps
// its edit.
TEST_F(ExpenseClaims, NoAfterTheNumberSearchKeepsAStoredRowTakenOut)
{
    for (const bool otherEdited : {false, true}) {
        SCOPED_TRACE(otherEdited ? "another row edited" : "none edited");
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        storeClaimOfTwoLines();
        open();
        click(Command::Add);
        searchNumber(u"20260101001"_s);
        grid().setActiveCell(1, 1);
        window->lineButton(u"cmdDeleteItem"_s)->click();
        if (otherEdited)
            qe::test::typeIntoCell(grid(), 1, 2, u"7"_s);
        typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(stored(u"select group_concat(concat_ws(':', F_No, F_ContraAct, F_FCDebit) "
                         "order by F_No separator ';') from t_jwo1"_s),
                  otherEdited ? u"1:差旅:2;2:餐费:7"_s : u"1:差旅:2;2:餐费:3"_s);
        close();
    }
}

// The tree click another window runs (the number search) while a claim is entered shows the
// claim and sets the browsing toolbar; the fields, the lines, the tree and the sign-off
// buttons stay as the entry left them.
TEST_F(ExpenseClaims, TheNumberSearchWhileAClaimIsEnteredKeepsTheForm)
{
    qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                      "(1, 20260101001, '2026-01-01')"_s);
    qe::test::execute(
        u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '1', '差旅')"_s);
    for (const Command entry : {Command::Add, Command::Update}) {
        SCOPED_TRACE(entry == Command::Add ? "add" : "modify");
        open();
        click(entry);
        typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
        searchNumber(u"20260101001"_s);
        EXPECT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
        EXPECT_EQ(grid().maxRows(), 1);
        EXPECT_EQ(usable(), u"AMD"_s);
        EXPECT_FALSE(qobject_cast<QLineEdit *>(window->field(u"txtMemo"_s))->isReadOnly());
        EXPECT_FALSE(window->tree().isEnabled());
        EXPECT_FALSE(button("cmdApp")->isEnabled());
        close();
    }
}

// After the number search during an entry the entry goes on over the claim shown: an added line
// brings the editing toolbar back, and the save of a modify puts the line into that claim. An
// add stays an add: its new header under the shown claim's id is numbered and then refused, and
// the add goes on, whichever day the shown number is of; with no line added it rewrites the claim shown, and
// answered No it keeps that claim's lines as edited. The claim then shown is the one 审核 signs.
TEST_F(ExpenseClaims, AfterTheNumberSearchTheEntryGoesOnOverTheClaimShown)
{
    const struct Case {
        const char *name;
        Command entry;
        bool lineRemoved; // the added line taken out again before the save
        QString day;      // of the claims' numbers: today's or another
        qe::ui::Answer answer;
        WindowMode after;
        QString stored; // claims (id, 参考1) | lines (id, type)
    } cases[] = {
        {"modify", Command::Update, false, u"20260101"_s, qe::ui::Answer::Yes, WindowMode::Viewing,
         u"1,改;2,|1,差旅改;1,住宿;2,餐费"_s},
        {"add", Command::Add, false, u"20260101"_s, qe::ui::Answer::Yes, WindowMode::Adding,
         u"1,;2,|1,差旅;2,餐费"_s},
        {"add over today's claim", Command::Add, false, QDate::currentDate().toString(u"yyyyMMdd"_s),
         qe::ui::Answer::Yes, WindowMode::Adding, u"1,;2,|1,差旅;2,餐费"_s},
        {"add answered No", Command::Add, false, u"20260101"_s, qe::ui::Answer::No,
         WindowMode::Viewing, u"1,;2,|1,差旅改;2,餐费"_s},
        {"add with no line added", Command::Add, true, u"20260101"_s, qe::ui::Answer::Yes,
         WindowMode::Viewing, u"1,改;2,|1,差旅改;2,餐费"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, "_s + c.day + u"001, '2026-01-01'), (2, "_s + c.day +
                          u"002, '2026-01-01')"_s);
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_FCDebit, "
                          "F_ShortName, F_Currency, F_Rate, F_RefDate, F_DueDate, F_TaxDate) "
                          "values "
                          "(1, '1', '差旅', 10, '出差', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01'), (2, '1', '餐费', 2, '午餐', "
                          "'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01')"_s);
        open();
        click(c.entry);
        searchNumber(c.day + u"001"_s);
        EXPECT_EQ(window->windowMode(), c.entry == Command::Add ? WindowMode::Adding
                                                                : WindowMode::Modifying);
        EXPECT_EQ(usable(), u"AMD"_s);
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        qe::test::typeIntoCell(grid(), 1, 1, u"差旅改"_s);
        typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
        EXPECT_EQ(usable(), u"SC"_s);
        if (c.lineRemoved) {
            grid().setActiveCell(2, 1);
            window->lineButton(u"cmdDeleteItem"_s)->click();
        }
        messages.clear();
        messages.answerNext(c.answer);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), c.after) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.texts().contains(u"主表新增失败！"_s), c.after == WindowMode::Adding);
        // The refused header is numbered first, as every new one: over today's claims it takes
        // today's next number, told before the refusal.
        if (c.after == WindowMode::Adding) {
            const bool today = c.day == QDate::currentDate().toString(u"yyyyMMdd"_s);
            const QString next = c.day + (today ? u"003"_s : u"001"_s);
            QStringList told{u"主表新增失败！"_s};
            if (today)
                told.prepend(u"生成的编号已存在，系统自动处理编号为"_s + next);
            EXPECT_EQ(messages.texts().mid(1), told);
            EXPECT_EQ(messages.messages().last().title, u"提示"_s);
            EXPECT_EQ(window->fieldText(u"txtNumber"_s), next);
        }
        EXPECT_EQ(stored(u"select concat_ws('|', (select group_concat(concat_ws(',', F_TransId, "
                         "coalesce(F_Ref1, '')) order by F_TransId separator ';') from t_ojwo), "
                         "(select group_concat(concat_ws(',', F_TransId, F_ContraAct) order by "
                         "F_TransId, F_No separator ';') from t_jwo1))"_s),
                  c.stored);
        if (window->windowMode() == WindowMode::Viewing) {
            window->checkClick();
            EXPECT_EQ(stored(u"select F_Checker from t_ojwo where F_TransId = 1"_s), u"U1"_s);
        } else {
            click(Command::Null);
        }
        close();
    }
}

// After the number search an add goes on over the claim shown; with a free id typed over the
// shown one, an edited stored row has no line to be written over under that id: the save stops
// there before its question, writing no part of the grid under the new id.
TEST_F(ExpenseClaims, AnAddOverTheSearchedClaimUnderAnotherIdStopsAtItsEditedRow)
{
    storeClaimWithARepeatedType();
    open();
    click(Command::Add);
    searchNumber(u"20260101001"_s);
    qe::test::typeIntoCell(grid(), 1, 1, u"差旅改"_s);
    typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
    window->setFieldText(u"txtTransId"_s, u"9"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{u"子表更新失败"_s});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored(u"select group_concat(F_TransId) from t_ojwo"_s), u"1"_s);
    EXPECT_EQ(storedLines(), u"1:差旅:1;2:差旅:2;3:餐费:3"_s);
}

// The toolbar's Delete on a line added since the claim was shown, which was never stored (the
// browsing toolbar back after a number search for a claim deleted meanwhile), takes the row out
// of the grid with no word of a line changed meanwhile; the stored lines stay and the window is
// cleared for the next claim as after every delete.
TEST_F(ExpenseClaims, ADeleteOfANeverStoredLineTakesOnlyTheRow)
{
    storeClaimWithARepeatedType();
    qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                      "(2, 20260101002, '2026-01-01')"_s);
    open();
    click(Command::Add);
    searchNumber(u"20260101001"_s);
    typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
    qe::test::execute(u"delete from t_ojwo where F_TransId = 2"_s);
    searchNumber(u"20260101002"_s);
    ASSERT_EQ(usable(), u"AMD"_s);
    ASSERT_EQ(grid().maxRows(), 4);
    grid().setActiveCell(1, 1);
    grid().setActiveCell(4, 1);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              QStringList{u"注意！你正在执行明细中总帐科目/业务伙伴为住宿的删除操作！！！"_s});
    EXPECT_EQ(storedLines(), u"1:差旅:1;2:差旅:2;3:餐费:3"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(window->fieldText(u"txtTransId"_s), QString());
    EXPECT_NE(window->tree().findText(u"20260101001"_s), nullptr);
}

// A delete reached during an add or a modify (the number search turned it on) ends in viewing
// with 审核 and 核准 on, whatever the answer.
TEST_F(ExpenseClaims, ADeleteDuringAnEntryEndsInViewingWithTheSignOffButtonsOn)
{
    for (const Command entry : {Command::Add, Command::Update}) {
        for (const qe::ui::Answer answer : {qe::ui::Answer::No, qe::ui::Answer::Yes}) {
            SCOPED_TRACE(std::string(entry == Command::Add ? "add" : "modify") +
                         (answer == qe::ui::Answer::Yes ? ", Yes" : ", No"));
            qe::test::clearTables({"t_ojwo", "t_jwo1"});
            qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                              "(1, 20260101001, '2026-01-01'), (2, 20260101002, "
                              "'2026-01-01')"_s);
            qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values "
                              "(1, '1', '差旅'), (2, '1', '餐费')"_s);
            open();
            click(entry);
            searchNumber(u"20260101001"_s);
            messages.answerNext(answer);
            click(Command::Delete);
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
            EXPECT_TRUE(button("CmdChk")->isEnabled());
            EXPECT_TRUE(button("cmdApp")->isEnabled());
            close();
        }
    }
}

// Modify keeps 删除明细 as it stands: off when it starts from browsing, on when it starts from
// an add the number search turned Modify on in, where a stored row taken out stays stored.
TEST_F(ExpenseClaims, ModifyKeepsTheLineRemovalAsItStands)
{
    for (const bool fromAdd : {false, true}) {
        SCOPED_TRACE(fromAdd ? "from an add" : "from browsing");
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        storeClaimOfTwoLines();
        open();
        if (fromAdd) {
            click(Command::Add);
            searchNumber(u"20260101001"_s);
        }
        click(Command::Update);
        ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
        EXPECT_EQ(window->lineButton(u"cmdDeleteItem"_s)->isEnabled(), fromAdd);
        EXPECT_TRUE(window->lineButton(u"cmdAddDetail"_s)->isEnabled());
        grid().setActiveCell(1, 1);
        window->lineButton(u"cmdDeleteItem"_s)->click();
        qe::test::typeIntoCell(grid(), 1, 2, u"7"_s);
        typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(stored(u"select group_concat(concat_ws(':', F_No, F_ContraAct, F_FCDebit) "
                         "order by F_No separator ';') from t_jwo1"_s),
                  fromAdd ? u"1:差旅:2;2:餐费:7;3:住宿:5"_s : u"1:差旅:7;2:餐费:3;3:住宿:5"_s);
        close();
    }
}

// A modify over a window with no line loaded never stays in modifying: over the window a
// delete cleared or a new claim answered No it writes nothing and ends as a save does; a claim
// stored without lines is the claim shown after its save, rewritten by the next modify and
// signed by 审核.
TEST_F(ExpenseClaims, AModifyWithNoLineLoadedEndsAsASave)
{
    const struct Case {
        const char *name;
        std::function<void()> reach;
        QString stored; // (id, 参考1, checker) after two modifies and 审核; empty: as before
        QStringList checkSays;
    } cases[] = {
        {"a claim stored without lines",
         [this] {
             searchNumber(u"20260101001"_s);
         },
         u"1,再,U1;2,,"_s,
         {}},
        {"cleared by a delete",
         [this] {
             messages.answerNext(qe::ui::Answer::No);
             click(Command::Delete);
         },
         {},
         {u"请先选择一张费用报销"_s}},
        {"cleared by a delete, a number and an id typed",
         [this] {
             messages.answerNext(qe::ui::Answer::No);
             click(Command::Delete);
             window->setFieldText(u"txtNumber"_s, u"20260101001"_s);
             window->setFieldText(u"txtTransId"_s, u"1"_s);
         },
         {},
         {u"请先选择一张费用报销"_s}},
        {"a new claim answered No",
         [this] {
             click(Command::Add);
             typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
             messages.answerNext(qe::ui::Answer::No);
             click(Command::Save);
         },
         {},
         {u"请先选择一张费用报销"_s}},
    };
    const auto claims = [this] {
        return stored(u"select group_concat(concat_ws(',', F_TransId, coalesce(F_Ref1, ''), "
                      "coalesce(F_Checker, '')) order by F_TransId separator ';') from t_ojwo"_s);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01'), (2, 20260101002, '2026-01-01')"_s);
        qe::test::execute(
            u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (2, '1', '餐费')"_s);
        open();
        c.reach();
        ASSERT_EQ(grid().maxRows(), 0);
        const QString before = claims();
        for (const QString &ref : {u"改"_s, u"再"_s}) {
            SCOPED_TRACE(ref.toStdString());
            messages.clear();
            click(Command::Update);
            ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
            window->setFieldText(u"txtRef1"_s, ref);
            click(Command::Save);
            EXPECT_EQ(messages.texts(), QStringList()) << messages.texts().join(u'|').toStdString();
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
            if (window->windowMode() != WindowMode::Viewing)
                click(Command::Null);
        }
        messages.clear();
        window->checkClick();
        EXPECT_EQ(messages.texts(), c.checkSays) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(claims(), c.stored.isEmpty() ? before : c.stored);
        close();
    }
}

// 审核 and 核准 go by the check and approve rights read as the window opened: a right given
// or taken away since changes nothing until the window is opened again.
TEST_F(ExpenseClaims, SignOffGoesByTheRightsReadAtOpening)
{
    for (const int atOpening : {1, 0}) {
        SCOPED_TRACE(atOpening);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate) values "
                          "(1, 20260101001, '2026-01-01')"_s);
        qe::test::execute(
            u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct) values (1, '1', '差旅')"_s);
        qe::test::execute(u"update T_SRight set F_AuditRight = %1, F_ApprovedRight = %1"_s.arg(
            atOpening));
        open();
        qe::test::execute(u"update T_SRight set F_AuditRight = %1, F_ApprovedRight = %1"_s.arg(
            1 - atOpening));
        messages.clear();
        window->checkClick();
        window->approveClick();
        if (atOpening == 1) {
            EXPECT_TRUE(messages.texts().isEmpty());
            EXPECT_EQ(stored(u"select concat(F_Checker, '|', F_Approver) from t_ojwo"_s),
                      u"U1|U1"_s);
        } else {
            EXPECT_EQ(messages.texts(),
                      QStringList({u"你没有权限，请确认！"_s, u"你没有权限，请确认！"_s}));
            EXPECT_EQ(stored(u"select concat(F_Checker, '|', F_Approver) from t_ojwo"_s), u"|"_s);
        }
        close();
    }
}

// With a line added to a claim none of whose stored lines is edited, an emptied id box is
// refused after the save question, with Yes, as the header's number and id are; with No nothing
// is written and the save ends.
TEST_F(ExpenseClaims, AnEmptiedIdWithNoStoredLineEditedIsRefusedAfterTheQuestion)
{
    const QString question = u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s;
    const struct Case {
        qe::ui::Answer answer;
        QString id; // typed over the claim's
        QStringList said;
        WindowMode mode;
    } cases[] = {
        {qe::ui::Answer::Yes,
         {},
         {question, u"单据编号、交易编码不能为空，请填写！"_s},
         WindowMode::Modifying},
        {qe::ui::Answer::No, {}, {question}, WindowMode::Viewing},
        // No keeps only stored lines edited: with none, whatever the id box holds is not read.
        {qe::ui::Answer::No, u"abc"_s, {question}, WindowMode::Viewing},
        {qe::ui::Answer::No, u"7"_s, {question}, WindowMode::Viewing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(((c.answer == qe::ui::Answer::Yes ? u"yes "_s : u"no "_s) + c.id).toStdString());
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        open();
        saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
        click(Command::Update);
        typeLine(u"餐费"_s, u"2"_s, u"午餐"_s);
        window->setFieldText(u"txtTransId"_s, c.id);
        messages.clear();
        messages.answerNext(c.answer);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.said) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), c.mode);
        EXPECT_EQ(stored(u"select concat((select count(*) from t_ojwo), '|', "
                         "(select group_concat(F_ContraAct) from t_jwo1))"_s),
                  u"1|差旅"_s);
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
    }
}

// 审核 and 核准 with the id box emptied sign nothing and leave the names as shown.
TEST_F(ExpenseClaims, SignOffWithTheIdBoxEmptiedWritesNothing)
{
    const struct Case {
        const char *name;
        bool approval;
    } cases[] = {{"check while modifying", false}, {"approve", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        open();
        saveClaim({{u"差旅"_s, u"10"_s, u"出差"_s}});
        if (c.approval)
            button("CmdChk")->click();
        else
            click(Command::Update);
        const QString before =
            stored(u"select concat(F_Checker, '|', coalesce(F_Approver, '')) from t_ojwo"_s);
        window->setFieldText(u"txtTransId"_s, {});
        messages.clear();
        c.approval ? window->approveClick() : window->checkClick();
        EXPECT_EQ(messages.texts(), QStringList{u"请先选择一张费用报销"_s});
        EXPECT_EQ(stored(u"select concat(F_Checker, '|', coalesce(F_Approver, '')) from t_ojwo"_s),
                  before);
        EXPECT_EQ(window->checker(), c.approval ? u"U1"_s : QString());
        EXPECT_EQ(window->approver(), QString());
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
    }
}

// A delete done leaves in the claimant, checker, approver and total labels what is stored now:
// the latest claim's once the claim is gone (a checked one then refuses Modify), the claim's
// own with its lines left.
TEST_F(ExpenseClaims, ADeleteDoneLeavesTheLabelsOfWhatIsStoredNow)
{
    const struct Case {
        const char *name;
        int lines;     // lines of the claim deleted from
        int activeRow; // the line deleted, 0 for the whole claim
        QString labels;
        QStringList modifySays;
    } cases[] = {
        {"whole claim", 2, 0, u"T2|U2||5"_s, {u"已经审核，不能修改"_s}},
        {"last line", 1, 1, u"T2|U2||5"_s, {u"已经审核，不能修改"_s}},
        {"a line of two", 2, 2, u"T1|||1"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate, F_Tabler, "
                          "F_Checker) values (1, 20260101001, '2026-01-01', 'T1', ''), "
                          "(2, 20260101002, '2026-01-01', 'T2', 'U2')"_s);
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_Debit) values "
                          "(1, '1', 'a', 1), (2, '1', 'c', 5)"_s);
        if (c.lines == 2)
            qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_Debit) "
                              "values (1, '2', 'b', 2)"_s);
        open();
        searchNumber(u"20260101001"_s);
        ASSERT_EQ(window->fieldText(u"txtTransId"_s), u"1"_s);
        if (c.activeRow > 0) {
            grid().setActiveCell(1, 1);
            grid().setActiveCell(c.activeRow, 1);
        }
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        ASSERT_TRUE(window->fieldText(u"txtTransId"_s).isEmpty());
        const auto *tabler = window->findChild<QLabel *>(u"lblTabler"_s);
        EXPECT_EQ(
            QStringList({tabler->text(), window->checker(), window->approver(), window->total()})
                .join(u'|'),
            c.labels);
        messages.clear();
        click(Command::Update);
        EXPECT_EQ(messages.texts(), c.modifySays);
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
    }
}

// As the window grows the lines widen and the tree and the lines grow taller; the header keeps
// the size it opened at.
TEST_F(ExpenseClaims, AsTheWindowGrowsTheHeaderKeepsItsSize)
{
    open();
    window->show();
    QTest::qWait(50);
    const QWidget *header = window->findChild<QWidget *>(u"frmFatherMain"_s);
    const QSize opened = header->size();
    const int gridWidth = grid().width();
    const int treeHeight = window->tree().height();
    QWidget *frame = window->parentWidget();
    frame->resize(frame->width() + 120, frame->height() + 200);
    QTest::qWait(50);
    EXPECT_EQ(header->size(), opened);
    EXPECT_GT(grid().width(), gridWidth);
    EXPECT_GT(window->tree().height(), treeHeight);
}

// An edited stored row is written over its own line only: when another workstation's line
// delete moved another line under its number since it was shown, even one of the same expense
// type, the save writes nothing, says the lines were changed, and the modify goes on.
TEST_F(ExpenseClaims, AnEditedRowIsNotWrittenOverALineMovedUnderItsNumber)
{
    const QString changed = frame::FunctionWindow::changedMeanwhileText(
        frame::FunctionWindow::ChangedMeanwhile::Lines);
    const struct Case {
        const char *name;
        bool lineDeletedElsewhere;
        int editedRow; // its amount typed as 9
        QString after;
        bool saved;
    } cases[] = {
        {"nothing changed meanwhile", false, 1, u"1:差旅:9;2:差旅:2;3:餐费:3"_s, true},
        {"a line of the same type moved under the row's number", true, 1,
         u"1:差旅:2;2:餐费:3"_s, false},
        {"the row's number gone", true, 3, u"1:差旅:2;2:餐费:3"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        storeClaimWithARepeatedType();
        open();
        click(Command::Update);
        if (c.lineDeletedElsewhere)
            deleteLineOneElsewhere();
        qe::test::typeIntoCell(grid(), c.editedRow, 2, u"9"_s);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(storedLines(), c.after);
        EXPECT_EQ(messages.texts(), c.saved ? QStringList() : QStringList{changed});
        EXPECT_EQ(window->windowMode(), c.saved ? WindowMode::Viewing : WindowMode::Modifying);
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
    }
}

// A line delete takes the line the row was shown from, known by what it held when shown: after
// another workstation's line delete moved a line of the same type under the row's number,
// nothing is deleted and the clerk is told; after the number search, a row whose type was typed
// over still takes its own line.
TEST_F(ExpenseClaims, ALineDeleteTakesTheLineTheRowWasShownFrom)
{
    const QString changed = QString::fromUtf16(ledgerapp::LineChangedMeanwhileText);
    const struct Case {
        const char *name;
        bool lineDeletedElsewhere;
        bool typedOverAfterTheNumberSearch;
        QString after;
        QStringList said; // after the question
    } cases[] = {
        {"a line of the same type moved under the row's number", true, false,
         u"1:差旅:2;2:餐费:3"_s, {changed}},
        {"the type typed over after the number search", false, true, u"1:差旅:2;2:餐费:3"_s,
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        storeClaimWithARepeatedType();
        open();
        if (c.typedOverAfterTheNumberSearch) {
            click(Command::Add);
            searchNumber(u"20260101001"_s);
            qe::test::typeIntoCell(grid(), 1, 1, u"住宿"_s);
        }
        if (c.lineDeletedElsewhere)
            deleteLineOneElsewhere();
        grid().setActiveCell(2, 1);
        grid().setActiveCell(1, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(storedLines(), c.after);
        EXPECT_EQ(messages.texts().mid(1), c.said);
        close();
    }
}

// A Delete after the number search, with another id typed into the id box: the whole delete
// takes the claim the question names, with all its lines, unless that claim is signed; a text
// that is no number stops it after the question, and only an empty box has nothing to delete.
// The line delete takes the confirmed row's line of the claim shown.
TEST_F(ExpenseClaims, ADeleteUnderATypedIdTakesWhatTheQuestionNames)
{
    const QString question = u"注意！你正在执行编号为%1的删除操作,执行该操作将删除本编号所对应的"
                             "所有明细！！！，是否真的执行该命令？"_s;
    const struct Case {
        const char *name;
        QString typed;
        bool firstSigned; // claim 1 checked by U9
        bool line;        // the line delete of row 1
        QStringList said;
        QString after; // the claims, then their lines
    } cases[] = {
        {"another claim", u"1"_s, false, false, {question.arg(u"1"_s)}, u"2|2:餐费"_s},
        {"another claim, signed", u"1"_s, true, false,
         {question.arg(u"1"_s), u"已经审核，不能删除"_s}, u"1,2|1:差旅;1:交通;2:餐费"_s},
        {"no number", u"abc"_s, false, false, {question.arg(u"abc"_s), u"类型不匹配"_s},
         u"1,2|1:差旅;1:交通;2:餐费"_s},
        {"no such claim", u"0"_s, false, false, {question.arg(u"0"_s)},
         u"1,2|1:差旅;1:交通;2:餐费"_s},
        {"empty", u""_s, false, false, {u"已无记录可删除！！！"_s},
         u"1,2|1:差旅;1:交通;2:餐费"_s},
        {"a line", u"1"_s, false, true,
         {u"注意！你正在执行明细中总帐科目/业务伙伴为餐费的删除操作！！！"_s},
         u"1|1:差旅;1:交通"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate, F_Checker) values "
                          "(1, 20260101001, '2026-01-01', '%1'), "
                          "(2, 20260101002, '2026-01-01', '')"_s.arg(c.firstSigned ? u"U9"_s
                                                                                  : QString()));
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_FCDebit, "
                          "F_ShortName, F_Currency, F_Rate) values (1, '1', '差旅', 1, '出差', "
                          "'RMB', 1), (1, '2', '交通', 2, '打车', 'RMB', 1), "
                          "(2, '1', '餐费', 3, '午餐', 'RMB', 1)"_s);
        open();
        click(Command::Update);
        searchNumber(u"20260101002"_s);
        window->setFieldText(u"txtTransId"_s, c.typed);
        if (c.line) {
            grid().setActiveCell(1, 2);
            grid().setActiveCell(1, 1);
        }
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(stored(u"select concat_ws('|', (select group_concat(F_TransId order by "
                         "F_TransId) from t_ojwo), (select group_concat(concat(F_TransId, ':', "
                         "F_ContraAct) order by F_TransId, F_No separator ';') from t_jwo1))"_s),
                  c.after);
        close();
    }
}

// A modify rewrites the claim it shows and no other: when another workstation deleted that
// claim and a new one took its id, the save writes nothing, says the claim was deleted, and the
// modify goes on. A claim whose number its own save changed is modified again.
TEST_F(ExpenseClaims, AModifyDoesNotWriteOverAClaimThatTookTheShownId)
{
    const QString deleted = frame::FunctionWindow::changedMeanwhileText(
        frame::FunctionWindow::ChangedMeanwhile::Deleted);
    const struct Case {
        const char *name;
        bool lineEdited; // else the memo alone
        bool replacedElsewhere;
        QString after; // number|memo|lines
    } cases[] = {
        {"a line edited", true, true, u"20260101002|新|1:差旅:1;2:差旅:2;3:餐费:3"_s},
        {"the header alone", false, true, u"20260101002|新|1:差旅:1;2:差旅:2;3:餐费:3"_s},
        {"renumbered by its own save", true, false,
         u"20260101009|改|1:差旅:9;2:差旅:2;3:餐费:3"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        storeClaimWithARepeatedType();
        open();
        if (!c.replacedElsewhere) {
            click(Command::Update);
            window->setFieldText(u"txtNumber"_s, u"20260101009"_s);
            click(Command::Save);
            ASSERT_EQ(window->windowMode(), WindowMode::Viewing);
        }
        click(Command::Update);
        // The new claim holds lines like the deleted one's.
        if (c.replacedElsewhere) {
            qe::test::clearTables({"t_ojwo", "t_jwo1"});
            storeClaimWithARepeatedType();
            qe::test::execute(u"update t_ojwo set F_Number = 20260101002, F_Memo = '新'"_s);
        }
        if (c.lineEdited)
            qe::test::typeIntoCell(grid(), 1, 2, u"9"_s);
        window->setFieldText(u"txtMemo"_s, u"改"_s);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(stored(u"select concat_ws('|', F_Number, F_Memo) from t_ojwo"_s) + u'|' +
                      storedLines(),
                  c.after);
        EXPECT_EQ(messages.texts(), c.replacedElsewhere ? QStringList{deleted} : QStringList());
        EXPECT_EQ(window->windowMode(),
                  c.replacedElsewhere ? WindowMode::Modifying : WindowMode::Viewing);
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        close();
    }
}

// Nor does a delete take a claim that took the shown id meanwhile: the clerk is told, and the
// claim stored under the id now is shown.
TEST_F(ExpenseClaims, ADeleteDoesNotTakeAClaimThatTookTheShownId)
{
    storeClaimWithARepeatedType();
    open();
    qe::test::clearTables({"t_ojwo", "t_jwo1"});
    storeClaimWithARepeatedType();
    qe::test::execute(u"update t_ojwo set F_Number = 20260101002, F_Memo = '新'"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(stored(u"select concat_ws('|', F_Number, F_Memo) from t_ojwo"_s) + u'|' +
                  storedLines(),
              u"20260101002|新|1:差旅:1;2:差旅:2;3:餐费:3"_s);
    EXPECT_EQ(messages.texts().value(1),
              frame::FunctionWindow::changedMeanwhileText(
                  frame::FunctionWindow::ChangedMeanwhile::Deleted))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->fieldText(u"txtNumber"_s), u"20260101002"_s);
}

// A claim checked before the number search brought it into an entry is not changed by that
// entry's save: neither its header nor its lines, in a modify or in the stored lines an add
// answered No keeps, refused before the save question at the edited stored line. Its checker
// taking the check back in the entry lets the save go on.
TEST_F(ExpenseClaims, AClaimCheckedWhenTheNumberSearchShowedItIsNotChanged)
{
    const struct Case {
        const char *name;
        Command entry;
        qe::ui::Answer answer;
        bool takenBack; // the check taken back in the entry before the save
        WindowMode after;
        const char *storedAfter;
    } cases[] = {
        {"modify", Command::Update, qe::ui::Answer::Yes, false, WindowMode::Modifying,
         "1,,U1;2,,|1,差旅;2,餐费"},
        {"add answered No", Command::Add, qe::ui::Answer::No, false, WindowMode::Adding,
         "1,,U1;2,,|1,差旅;2,餐费"},
        {"add answered Yes", Command::Add, qe::ui::Answer::Yes, false, WindowMode::Adding,
         "1,,U1;2,,|1,差旅;2,餐费"},
        {"check taken back", Command::Update, qe::ui::Answer::Yes, true, WindowMode::Viewing,
         "1,改,;2,,|1,差旅改;1,住宿;2,餐费"},
    };
    const QString before = u"1,,U1;2,,|1,差旅;2,餐费"_s;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"t_ojwo", "t_jwo1"});
        qe::test::execute(u"insert into t_ojwo (F_TransId, F_Number, F_RefDate, F_Checker) values "
                          "(1, 20260101001, '2026-01-01', 'U1'), "
                          "(2, 20260101002, '2026-01-01', '')"_s);
        qe::test::execute(u"insert into t_jwo1 (F_TransId, F_No, F_ContraAct, F_FCDebit, "
                          "F_ShortName, F_Currency, F_Rate, F_RefDate, F_DueDate, F_TaxDate) "
                          "values (1, '1', '差旅', 10, '出差', 'RMB', 1, '2026-01-01', "
                          "'2026-01-01', '2026-01-01'), (2, '1', '餐费', 2, '午餐', 'RMB', 1, "
                          "'2026-01-01', '2026-01-01', '2026-01-01')"_s);
        const auto claims = [this] {
            return stored(u"select concat_ws('|', (select group_concat(concat_ws(',', F_TransId, "
                          "coalesce(F_Ref1, ''), F_Checker) order by F_TransId separator ';') "
                          "from t_ojwo), (select group_concat(concat_ws(',', F_TransId, "
                          "F_ContraAct) order by F_TransId, F_No separator ';') from t_jwo1))"_s);
        };
        ASSERT_EQ(claims(), before);
        open();
        click(c.entry);
        searchNumber(u"20260101001"_s);
        if (c.takenBack)
            button("CmdChk")->click();
        window->setFieldText(u"txtRef1"_s, u"改"_s);
        qe::test::typeIntoCell(grid(), 1, 1, u"差旅改"_s);
        typeLine(u"住宿"_s, u"5"_s, u"酒店"_s);
        messages.clear();
        messages.answerNext(c.answer);
        click(Command::Save);
        EXPECT_EQ(messages.texts().contains(u"已经审核，不能修改"_s), !c.takenBack)
            << messages.texts().join(u'|').toStdString();
        // The edited stored line is written ahead of the question: refused there, unasked.
        EXPECT_EQ(messages.texts().contains(
                      u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s),
                  c.takenBack)
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(claims(), QString::fromUtf8(c.storedAfter));
        EXPECT_EQ(window->windowMode(), c.after);
        close();
    }
}
