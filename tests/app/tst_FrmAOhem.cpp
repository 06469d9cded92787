/*
 * Runs the employee window against a real database: a test opens it, works the toolbar, the fields
 * and the line buttons, then compares the collected messages and the stored rows with what it
 * expects. The employee himself goes to t_ohem when the toolbar saves, while attendance lines in
 * t_hem1 and salary lines in t_hem2 are written at once by buttons of their own. The fixture
 * supplies one valid set of required values, so a test spoils or extends only what it is about.
 * Expected dates are worked out from the server's date. Messages pile up until cleared, so a test
 * clears them before it looks for the next one.
 */
#include "CardWindowTesting.h"
#include "app/shell/SharedProcedures.h"
#include "app/suite/FrmAOhem.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QDate>

using frame::WindowMode;
using suiteapp::FrmAOhem;
using toolbar::Command;

namespace {

// The helpers are protected, not private, because TEST_F derives a class from this fixture for
// each test.
class Employees : public CardTest<FrmAOhem> {
protected:
    Employees()
        : CardTest(QStringLiteral("Aap049"), {"t_ohem", "t_hem1", "t_hem2", "T_SDepartment"})
    {
    }

    // Taken from the server rather than the local clock, so expectations agree with dates the
    // window or curdate() takes from there.
    QDate today() const { return shell::GetServerDate().toDate(); }
    // A date as the status rules write it, in the workstation's short date form.
    static QString shortText(const QDate &date)
    {
        // A default-constructed QLocale takes the application's default locale at the moment of
        // the call, so the text follows a later change of that default.
        return QLocale().toString(date, QLocale::ShortFormat);
    }
    // Only enters the text. Tests about the rules behind a choice select by index and emit
    // activated themselves.
    void setList(const char *name, const QString &text)
    {
        frame::setFieldText(field<QComboBox>(name), text);
    }
    // These values pass the save's checks only as a set: the level is above 0 and both departments
    // are equal, which the save demands while chkPrincipal is not ticked. A second call repairs
    // whichever of the five a test has spoiled.
    void fillRequired()
    {
        field("empcode").setText(QStringLiteral("E1"));
        field("empname").setText(QStringLiteral("张伟"));
        setList("cboLevels", QStringLiteral("2.5"));
        setList("deptcode", QStringLiteral("生产部"));
        setList("updept", QStringLiteral("生产部"));
    }
    // There is no where clause, so this suits a test that leaves a single row in t_ohem. concat_ws
    // skips nulls: the columns 1, null, 3 give 1|3, with no empty place to show the gap.
    QString stored(const QString &columns)
    {
        return qe::test::scalar(
                   QStringLiteral("select concat_ws('|', %1) from t_ohem").arg(columns))
            .toString();
    }
};

TEST_F(Employees, TheSaveRefusesAnIncompleteEmployeeWithTheFirstFailingCheck)
{
    open();
    click(Command::Add);
    const struct {
        const char *field, *text, *message;
    } cases[] = {
        {"empcode", " ", "员工代码不能为空，请填写"},
        {"empname", "", "员工名称不能为空，请填写"},
        {"cboLevels", "0", "级别不能为空或者小于等于0，请填写"},
        {"cboLevels", "-1", "级别不能为空或者小于等于0，请填写"},
        {"cboLevels", "abc", "级别不能为空或者小于等于0，请填写"},
        {"deptcode", " ", "所属部门不能为空，请填写"},
        {"updept", "", "上级部门不能为空，请填写"},
        {"updept", "总经办",
         "普通职员的所属部门和上级部门必须一致，不是普通职员请勾上负责人，每个部门只能一个负责人"},
    };
    for (const auto &c : cases) {
        // Refilling removes the bad value of the case before. Without it the empname case would
        // still stop at the blank empcode and meet the wrong message.
        fillRequired();
        frame::setFieldText(window->field(QString::fromUtf8(c.field)), QString::fromUtf8(c.text));
        messages.clear();
        click(Command::Save);
        // The whole list is compared, so a second message after the first refusal would fail the
        // case too.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.field << c.text;
        // A refused save leaves the window adding, which lets the next case save again without
        // another Add.
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_ohem")).toInt(), 0);

    // A head of his department may have another upper department.
    field<QCheckBox>("chkPrincipal").setChecked(true);
    // The last case left 总经办 against 生产部, so the tick is the only difference between the save just
    // refused and this one.
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(QStringLiteral("f_code, f_updept, f_chkprincipal")),
              QStringLiteral("1|总经办|1"));
}

TEST_F(Employees, ANewEmployeeGetsTheNextNumberTheDefaultsAndOnlyValidDates)
{
    // This row serves twice: its number 15 makes the next one 16, and its code OLD is the
    // duplicate typed below.
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode) values (15, 'OLD')"));
    open();
    click(Command::Add);
    EXPECT_EQ(field("Inputemp").text(), QStringLiteral("U1"));
    EXPECT_EQ(field<QComboBox>("status").currentText(), QStringLiteral("待聘"));
    EXPECT_EQ(field("workper").text(), QStringLiteral("3"));
    // addMonths falls back to the last day of a shorter month: 30 November gives 28 or 29
    // February.
    EXPECT_EQ(field("startdate").text(), shortText(today().addMonths(3)));
    EXPECT_EQ(field<qe::widgets::DateEdit>("Inputdate").value().toDate(), today());

    // The employee code another employee has is refused as the box is left.
    type("empcode", QStringLiteral("OLD"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("员工代码重复，请重新输入")});
    EXPECT_TRUE(field("empcode").text().isEmpty());
    messages.clear();

    // The refused code left its box empty, so the required values are filled only now.
    fillRequired();
    // Unusable entries do not stop the save. abc is stored as 0, 2个 as its leading 2, and 30
    // February as null. Characters 7 to 14 of the identity number, 19900307, become the birth
    // date.
    field("salary").setText(QStringLiteral("abc"));
    field("children").setText(QStringLiteral("2个"));
    field("wsdate").setText(QStringLiteral("2009-02-30"));
    field("wldate").setText(QStringLiteral("2024-06-01"));
    field("empid").setText(QStringLiteral("110101199003071234"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(field("code").text(), QStringLiteral("16"));
    // ifnull puts a dash in place of the null date, which concat_ws would otherwise drop unseen.
    EXPECT_EQ(
        qe::test::scalar(
            QStringLiteral(
                "select concat_ws('|', f_levels, f_salary, f_children, ifnull(f_wsdate, '-'), "
                "f_wldate, f_dtpbdate, f_inputemp) from t_ohem where f_code = 16"))
            .toString(),
        QStringLiteral("2.5|0|2|-|2024-06-01|1990-03-07|U1"));

    // A modified employee keeps a stored date whose box was emptied.
    click(Command::Update);
    field("wldate").clear();
    click(Command::Save);
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select f_wldate from t_ohem where f_code = 16")).toDate(),
        QDate(2024, 6, 1));

    // An emptied birth date picker keeps the stored one; an emptied entry date is written.
    click(Command::Update);
    field<qe::widgets::DateEdit>("dtpBdate").clearValue();
    field<qe::widgets::DateEdit>("Inputdate").clearValue();
    click(Command::Save);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', f_dtpbdate, f_inputdate) "
                                              "from t_ohem where f_code = 16"))
                  .toString(),
              QStringLiteral("1990-03-07|1899-12-30"));
}

TEST_F(Employees, StatusAndContractStatusFillTheirDates)
{
    open();
    click(Command::Add);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand to set the rules going. A text that is not in the list gives index -1 and empties
    // the box.
    auto choose = [&](const char *list, const QString &text) {
        auto &box = field<QComboBox>(list);
        box.setCurrentIndex(box.findText(text));
        Q_EMIT box.activated(box.currentIndex());
    };
    const QString day = shortText(today());
    choose("status", QStringLiteral("在职"));
    EXPECT_EQ(field("wsdate").text(), day);
    // The end is 365 days on, not a calendar year: 2024-01-01 gives 2024-12-31.
    EXPECT_EQ(field("wtdate").text(), shortText(today().addDays(365)));
    EXPECT_EQ(field<QComboBox>("wstatus").currentText(), QStringLiteral("签订"));
    // A date that no rule would produce shows whether the second choice kept it or filled it
    // again.
    field("wtdate").setText(QStringLiteral("2000-01-01"));
    choose("status", QStringLiteral("在职"));
    EXPECT_EQ(field("wtdate").text(), QStringLiteral("2000-01-01")) << "a filled date stays";

    // Renewal differs from 在职 here: it replaces the filled 2000-01-01 instead of leaving it.
    choose("wstatus", QStringLiteral("续签"));
    EXPECT_EQ(field("wldate").text(), day);
    EXPECT_EQ(field("wtdate").text(), shortText(today().addDays(365)));
    // The link also runs from contract to status: ending the contract sets the employee to 离职.
    choose("wstatus", QStringLiteral("终止"));
    EXPECT_EQ(field("enddate").text(), day);
    EXPECT_EQ(field("termdate").text(), day);
    EXPECT_EQ(field<QComboBox>("status").currentText(), QStringLiteral("离职"));

    // These 14 characters already hold the complete day 19900307, yet no birth date is taken from
    // them; the 18 characters of the test above do give one.
    field("empid").setText(QStringLiteral("11010119900307"));
    EXPECT_TRUE(field<qe::widgets::DateEdit>("dtpBdate").isEmpty()) << "14 characters give none";
}

// The dates the status rules write in the workstation's short date form are stored as those
// days, under a workstation of a two-digit year too.
TEST_F(Employees, TheDatesTheStatusWritesAreStoredAsThoseDays)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        // The callback runs once for each locale, and stored() reads the table without a filter,
        // so the row of the round before must go first.
        qe::test::clearTables({"t_ohem"});
        open();
        click(Command::Add);
        fillRequired();
        auto &status = field<QComboBox>("status");
        status.setCurrentIndex(status.findText(QStringLiteral("离职")));
        Q_EMIT status.activated(status.currentIndex());
        EXPECT_EQ(field("termdate").text(), workstation.toString(today(), QLocale::ShortFormat));
        click(Command::Save);
        // The comparison is made inside the database, so no locale takes part in it: a year read
        // into the wrong century would give 0 instead of 1. The start date comes from the default
        // set by Add, the other two from the status.
        EXPECT_EQ(stored(QStringLiteral("date(f_termdate) = curdate(), date(f_enddate) = "
                                        "curdate(), date(f_startdate) = curdate() + interval 3 "
                                        "month")),
                  QStringLiteral("1|1|1"))
            << messages.texts().join(u'|').toStdString();
        // The window is destroyed within the round, so no text formatted for this locale reaches
        // the next one.
        window->close();
        delete window;
    });
}

TEST_F(Employees, AContractStateThatSetsTheStatusRunsTheStatusRules)
{
    const QString day = shortText(today());
    struct Case {
        const char *state;
        const char *emptied; // the date the status rule fills again
        const char *contract; // the contract state the status rule leaves
    };
    // 续签 ends as 签订 because the status rule it sets off writes its own contract state over the
    // choice. 终止 stays as chosen.
    for (const Case &c : {Case{"续签", "wsdate", "签订"}, Case{"终止", "termdate", "终止"}}) {
        open();
        click(Command::Add);
        // Emptied first because a status rule may leave a filled date alone; the day found
        // afterwards must come from this choice.
        field(c.emptied).clear();
        auto &contract = field<QComboBox>("wstatus");
        contract.setCurrentIndex(contract.findText(QString::fromUtf8(c.state)));
        Q_EMIT contract.activated(contract.currentIndex());
        EXPECT_EQ(field(c.emptied).text(), day) << c.state;
        EXPECT_EQ(contract.currentText(), QString::fromUtf8(c.contract)) << c.state;
        click(Command::Null);
        window->close();
        delete window;
    }
}

TEST_F(Employees, UpdateOpensEveryLineButtonAndASaveBeforeAnyLineWritesNothing)
{
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode) values (1, 'E1')"));
    open();
    find(QStringLiteral("1"));
    // As the tests use them, Command3 prepares a salary line, Command4 reopens one and Command7
    // saves it; Command5 prepares an attendance line and Command8 saves it.
    const QStringList buttons = {QStringLiteral("Command3"), QStringLiteral("Command4"), QStringLiteral("Command7"),
                                 QStringLiteral("Command5"), QStringLiteral("Command6"), QStringLiteral("Command8")};
    for (const QString &name : buttons)
        EXPECT_FALSE(window->findChild<QPushButton *>(name)->isEnabled()) << qPrintable(name);
    click(Command::Update);
    for (const QString &name : buttons)
        EXPECT_TRUE(window->findChild<QPushButton *>(name)->isEnabled()) << qPrintable(name);
    // Neither Command3 nor Command5 was pressed, so both saves find no prepared line and must stay
    // silent.
    press(QStringLiteral("Command7"));
    press(QStringLiteral("Command8"));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select (select count(*) from t_hem1) + (select count(*) from t_hem2)"))
                  .toInt(),
              0);
}

// A line list or the attachment list that cannot be read is said once; the other lists are
// still read and the find shows the employee and closes its panel.
TEST_F(Employees, AFindWhoseLineListFailsStillShowsTheOtherListAndClosesItsPanel)
{
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode) values (1, 'E1')"));
    qe::test::execute(
        QStringLiteral("insert into t_hem1 (f_line, f_code, f_type) values (5, 1, '正常')"));
    qe::test::execute(
        QStringLiteral("insert into t_hem2 (f_code, f_gzyf) values (1, '2024-03')"));
    // The two numbers are the rows each grid shows while the named table is away. Losing t_atc1
    // costs neither grid its row.
    const struct {
        const char *table;
        int attendances;
        int salaries;
    } cases[] = {{"t_hem1", 0, 1}, {"t_hem2", 1, 0}, {"t_atc1", 1, 1}};
    open();
    for (const auto &c : cases) {
        messages.clear();
        const QString table = QString::fromLatin1(c.table);
        // Renaming makes the read fail but keeps the rows, and the name is restored right after
        // the find so the next case starts whole.
        qe::test::execute(QStringLiteral("rename table %1 to %1_away").arg(table));
        find(QStringLiteral("1"));
        qe::test::execute(QStringLiteral("rename table %1_away to %1").arg(table));
        EXPECT_EQ(messages.texts().size(), 1)
            << c.table << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(field("empcode").text(), QStringLiteral("E1")) << c.table;
        EXPECT_EQ(window->attendances().maxRows(), c.attendances) << c.table;
        // In the second case 0 also proves that the salary row shown by the first find was
        // removed, not left standing.
        EXPECT_EQ(window->salaries().maxRows(), c.salaries) << c.table;
        EXPECT_FALSE(window->findPanel().isVisible()) << c.table;
    }
}

TEST_F(Employees, EachPageSavesItsPreparedLineAtOnce)
{
    qe::test::execute(
        QStringLiteral("insert into t_ohem (f_code, f_empcode) values (1, 'E1'), (2, 'E2')"));
    qe::test::execute(
        QStringLiteral("insert into t_hem1 (f_line, f_code, f_type) values (5, 2, '正常')"));
    open();
    find(QStringLiteral("1"));
    click(Command::Update);
    qe::widgets::Grid &salaries = window->salaries();
    qe::widgets::Grid &attendances = window->attendances();

    press(QStringLiteral("Command3"));
    EXPECT_EQ(salaries.maxRows(), 1);
    press(QStringLiteral("Command7"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("月份不能为空")});
    messages.clear();
    // The refused line stays prepared, so it is completed and saved without pressing Command3
    // again.
    salaries.setText(1, 1, QStringLiteral("2024-03"));
    salaries.setText(1, 4, QStringLiteral("1,200"));
    // Only the leading number counts, so 12abc is stored as 12, and the second save, which changes
    // column 4 alone, keeps it.
    salaries.setText(1, 5, QStringLiteral("12abc"));
    press(QStringLiteral("Command7"));
    // Row 1 is made active before Command4 reopens it. Saving the same month must replace the row;
    // a second row would show up in the group_concat text.
    salaries.setActiveCell(1, 1);
    press(QStringLiteral("Command4"));
    salaries.setText(1, 4, QStringLiteral("3000"));
    press(QStringLiteral("Command7"));
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select group_concat(f_code, ':', f_gzyf, ':', f_jbgz, "
                                        "':', f_jbf) from t_hem2"))
            .toString(),
        QStringLiteral("1:2024-03:3000:12"))
        << "the month stored again is written over";

    press(QStringLiteral("Command5"));
    // The grid counts columns from 1 and the array from 0. The fourth text, the end time, is left
    // empty to provoke the refusal.
    const char *cells[] = {"2024-03-04", "08:30", "2024-03-04", "", "请假", "看病"};
    for (int col = 1; col <= 6; ++col)
        attendances.setText(1, col, QString::fromUtf8(cells[col - 1]));
    press(QStringLiteral("Command8"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("结束时间不能为空")});
    attendances.setText(1, 4, QStringLiteral("12:00"));
    const auto lines = [] {
        return qe::test::scalar(QStringLiteral("select count(*) from t_hem1")).toString();
    };
    const QString linesBefore = lines();
    for (auto [col, typed] :
         {std::pair{1, "2024-02-30"}, std::pair{4, "25:00"}, std::pair{3, "   "},
          std::pair{2, "   "}}) {
        const QString kept = attendances.text(1, col);
        // setText places the text straight into the cell, so the save has to judge it. Blanks get
        // the type message, unlike the empty end time above, which has a message of its own.
        attendances.setText(1, col, QString::fromLatin1(typed));
        messages.clear();
        press(QStringLiteral("Command8"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")}) << typed;
        EXPECT_EQ(lines(), linesBefore) << typed;
        // The good value goes back so that the next case has one bad cell only, and the save after
        // the loop can succeed.
        attendances.setText(1, col, kept);
    }
    messages.clear();
    press(QStringLiteral("Command8"));
    EXPECT_EQ(attendances.text(1, 9), QStringLiteral("6")) << "one more than any employee's line";
    press(QStringLiteral("Command5"));
    EXPECT_EQ(attendances.maxRows(), 2);
    EXPECT_TRUE(attendances.isCellLocked(1, 1));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', f_line, f_code, f_fdate, "
                                              "f_etime, f_type) from t_hem1 where f_code = 1"))
                  .toString(),
              QStringLiteral("6|1|2024-03-04|12:00:00|请假"));

    // Deleting the employee takes his lines and attachments along.
    click(Command::Null);
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('ohem', 1, 1), ('ohem', 2, 1)"));
    messages.clear();
    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    // Read in order: employee 2 remains, with his attendance line, no salary lines, and his
    // attachment. group_concat over no rows is null, which concat_ws skips, so a table emptied by
    // mistake would shorten the text.
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral(
                      "select concat_ws('|', (select group_concat(f_code) from t_ohem), "
                      "(select group_concat(f_code) from t_hem1), (select count(*) from t_hem2), "
                      "(select group_concat(F_AbsEntry) from t_atc1))"))
                  .toString(),
              QStringLiteral("2|2|0|2"));
}

} // namespace

namespace {

// The attendance line's two date cells take a day from 1990-01-01 to 2100-12-31 as a clerk
// types it, kept with dashes, and its two time cells a time of day from 00:00 to 23:59:59;
// blanks alone stay as typed in either kind, for the save to judge; another text leaves the
// cell as it was.
TEST_F(Employees, AttendanceDatesAndTimesAreTypedIntoCellsOfTheirKind)
{
    qe::test::execute(QStringLiteral("insert into t_ohem (f_code, f_empcode) values (1, 'E1')"));
    open();
    find(QStringLiteral("1"));
    click(Command::Update);
    press(QStringLiteral("Command5"));
    qe::widgets::Grid &attendances = window->attendances();
    ASSERT_EQ(attendances.maxRows(), 1);
    // The cases build on each other: a refused text must leave what an earlier case put in that
    // column. So 1989-12-31 still shows 2024-03-04, and 25:00 still shows the 08:03 made from 8:3.
    const struct {
        int col;
        const char *typed;
        const char *shown;
    } cases[] = {{1, "2024/3/4", "2024-03-04"},   {1, "1989-12-31", "2024-03-04"},
                 {3, "2100-12-31", "2100-12-31"}, {3, "2101-01-01", "2100-12-31"},
                 {3, "明天", "2100-12-31"},       {3, "   ", "   "},
                 {2, "8:3", "08:03"},
                 {2, "25:00", "08:03"},           {2, "2024-03-04", "08:03"},
                 {4, "23:59:59", "23:59:59"},     {4, "下午", "23:59:59"},
                 {4, "   ", "   "}};
    for (const auto &c : cases) {
        qe::test::typeIntoCell(attendances, 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(attendances.text(1, c.col), QString::fromUtf8(c.shown)) << c.typed;
        // Moves to a column outside the cases, so the next typing enters its cell afresh even when
        // the column is the same.
        attendances.setActiveCell(1, 5);
    }
}

} // namespace
