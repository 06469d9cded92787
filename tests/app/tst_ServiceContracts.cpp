/*
 * Drives the service contract card and its template card against a test database: a test seeds
 * rows with SQL, opens the window, types and clicks as a clerk would, then compares the fields,
 * the messages and the stored rows. One fixture per window hands CardTest a code and the tables
 * the tests work on; ids and unfiltered counts are compared exactly, so a leftover row in those
 * tables would break them. Rows that a list offers must be stored before open(), because the lists
 * are read while the window loads. An answer to a question must be queued before the click that
 * asks it.
 */
#include "CardWindowTesting.h"
#include "app/suite/FrmAoctr.h"
#include "app/suite/FrmAoctt.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QPushButton>

using frame::WindowMode;
using suiteapp::FrmAoctr;
using suiteapp::FrmAoctt;
using toolbar::Command;

namespace {

// Monday comes first here, in EndBoxes and in the day names of expectNewRecordTerms; one index
// runs through all three, so their order must stay the same.
const char *const StartBoxes[] = {"monStart", "tueStart", "wedStart", "thuStart",
                                  "friStart", "satStart", "sunStart"};
// Friday's box is called friEnd1, unlike its neighbours, so the names are spelled out and not
// built from the day's prefix.
const char *const EndBoxes[] = {"monEnd",  "tueEnd", "wedEnd", "thuEnd",
                                "friEnd1", "satEnd", "sunEnd"};

// The terms a new contract or template starts with, as the card shows them.
void expectNewRecordTerms(frame::CardWindow &w)
{
    auto list = [&](const char *name) {
        return w.field<QComboBox>(QString::fromUtf8(name)).currentText();
    };
    EXPECT_EQ(list("cntrctype"), QStringLiteral("序列号"));
    EXPECT_EQ(list("responseu"), QStringLiteral("小时"));
    EXPECT_EQ(list("responsunt"), QStringLiteral("天"));
    EXPECT_EQ(list("remindunit"), QStringLiteral("天"));
    const char *days[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
    // Monday to Friday (0 to 4) start enabled, Saturday and Sunday (5 and 6) do not, yet the hours
    // are proposed for all seven days.
    for (int d = 0; d < 7; ++d) {
        EXPECT_EQ(
            w.field<QCheckBox>(QString::fromUtf8(days[d]) + QStringLiteral("Enabled")).isChecked(),
            d < 5)
            << days[d];
        // The proposed time has no seconds. A time read back from a record or rewritten by the
        // entry rule shows them, as in 08:00:00, and the tests below use this difference to tell a
        // default from a filled value.
        EXPECT_EQ(w.field<QLineEdit>(QString::fromUtf8(StartBoxes[d])).text(),
                  QStringLiteral("08:00"));
        EXPECT_EQ(w.field<QLineEdit>(QString::fromUtf8(EndBoxes[d])).text(),
                  QStringLiteral("17:00"));
    }
}

// The blanks are trimmed from the list's entry but not from the text looked for: "A" matches the
// entry " A " at 1 before the exact "A" at 2, while " A " matches nothing and gives -1. An empty
// list gives -1 as well.
TEST(FindListIndex, FindsTheFirstEntryWhoseTrimmedTextIsTheText)
{
    QComboBox list;
    EXPECT_EQ(frame::FindListIndex(list, QStringLiteral("A")), -1);
    list.addItems({QStringLiteral("B"), QStringLiteral(" A "), QStringLiteral("A")});
    const struct {
        const char *text;
        int index;
    } cases[] = {{"A", 1}, {"B", 0}, {" A ", -1}, {"C", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(frame::FindListIndex(list, QString::fromUtf8(c.text)), c.index) << c.text;
}

class Templates : public CardTest<FrmAoctt> {
protected:
    Templates() : CardTest(QStringLiteral("Aap046"), {"t_octt"}) {}
};

// The new id is the largest stored one plus one, here 7 + 1 = 8. A save without a name is refused
// and leaves the window adding, so the same record can be completed and saved.
TEST_F(Templates, ANewTemplateStoresItsTermsAndNumbersFromTheLargestId)
{
    qe::test::execute(QStringLiteral("insert into t_octt (f_tmpid, f_tmpltname) values (7, '旧')"));
    open();
    click(Command::Add);
    expectNewRecordTerms(*window);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("模板名称不能为空，请填写")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);

    // The name is stored without the blanks around it. The number boxes are stored by the number
    // their text begins with: "3天" gives 3, "12.5小时" gives 12.5, and "abc", which begins with
    // none, gives 0.
    field("tmpltname").setText(QStringLiteral("  金牌服务 "));
    field("duration").setText(QStringLiteral("3天"));
    field("responsev").setText(QStringLiteral("abc"));
    field("responsval").setText(QStringLiteral("12.5小时"));
    click(Command::Save);
    EXPECT_EQ(field("tmpid").text(), QStringLiteral("8"));
    // concat_ws leaves out null values, so a column stored as null would shorten the text and fail
    // the comparison. time() drops the date part the hours are stored with.
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral(
                      "select concat_ws('|', f_tmpltname, f_duration, f_responsev, f_responseu, "
                      "f_responsval, f_responsunt, f_cntrctype, f_friEnabled, f_satEnabled, "
                      "time(f_monStart), time(f_sunEnd)) from t_octt where f_tmpid = 8"))
                  .toString(),
              QStringLiteral("金牌服务|3|0|小时|12.5|天|序列号|1|0|08:00:00|17:00:00"));

    // The find ignores a blank before the name. The hours now come from the stored row, which is
    // why they show seconds.
    find(QStringLiteral(" 金牌服务"));
    EXPECT_EQ(field("monStart").text(), QStringLiteral("08:00:00"));
    EXPECT_EQ(field("duration").text(), QStringLiteral("3"));
}

// A time is rewritten as hh:mm:ss, so "9:15" becomes 09:15:00, and a date with a time keeps just
// the time. A date alone counts as midnight. Empty text, "abc" and the impossible "25:00" fall
// back to the box's own default, 08:00 for a start and 17:00 for an end.
TEST_F(Templates, TheTimeEntryRuleWritesTheTimeOrTheBoxDefault)
{
    open();
    const struct {
        const char *box;
        const char *typed;
        const char *shown;
    } cases[] = {
        {"friEnd1", "9:15", "09:15:00"},      {"friEnd1", "", "17:00"},
        {"monStart", "25:00", "08:00"},       {"sunStart", "2024-03-01 7:05:09", "07:05:09"},
        {"wedEnd", "2024-03-01", "00:00:00"}, {"thuStart", "abc", "08:00"},
    };
    for (const auto &c : cases) {
        // The rule holds while viewing too, and only the box left changes.
        const QString other = field("tueStart").text();
        // No case types into tueStart, so its text stands for the boxes that were not left.
        type(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(field(c.box).text(), QString::fromUtf8(c.shown)) << c.box << " " << c.typed;
        EXPECT_EQ(field("tueStart").text(), other);
    }
}

// The delete goes by name for the templates but by id for the attachments. Templates 1 and 2 share
// a name and both go, although only 1 is shown; template 3 and its attachment row stay.
TEST_F(Templates, DeleteRemovesEveryTemplateOfTheNameAndTheShownOnesAttachments)
{
    qe::test::execute(QStringLiteral("insert into t_octt (f_tmpid, f_tmpltname) values "
                                     "(1, '同名'), (2, '同名'), (3, '别的')"));
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('octt', 1, 1), ('octt', 3, 1)"));
    open();
    find(QStringLiteral("同名"));
    // Of two templates with the same name the find shows the one with id 1, and the delete takes
    // its attachments by that id.
    EXPECT_EQ(field("tmpid").text(), QStringLiteral("1"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除同名的记录吗？")});
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select group_concat(f_tmpid) from t_octt")).toString(),
        QStringLiteral("3"));
    EXPECT_EQ(
        qe::test::scalar(QStringLiteral("select group_concat(F_AbsEntry) from t_atc1")).toString(),
        QStringLiteral("3"));
    EXPECT_TRUE(field("tmpltname").text().isEmpty());
}

class Contracts : public CardTest<FrmAoctr> {
protected:
    Contracts()
        : CardTest(QStringLiteral("Aap043"),
                   {"t_octr", "t_ctr1", "t_octt", "t_oins", "t_bcprint", "T_EItem", "T_BCustom"})
    {
    }
    // The two items have different types, so a line's type column tells which item it was filled
    // from.
    void SetUp() override
    {
        CardTest::SetUp();
        qe::test::execute(QStringLiteral(
            "insert into T_BCustom (F_CustNo, F_CustName, F_Linkman_1st, F_tel) values "
            "('C1', '华东电子', '王工', '021-1')"));
        qe::test::execute(
            QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) "
                           "values ('M1', '显示器', '显示类'), ('M2', '主机', '主机类')"));
    }
    qe::widgets::Grid &lines() { return window->lines(); }
    // Joins the seven cells of a line with bars. The first five are item code, item type, item
    // name, the maker's serial and the internal serial; an empty cell still leaves its bar, so
    // positions stay fixed.
    QString line(int row)
    {
        QStringList cells;
        for (int col = 1; col <= 7; ++col)
            cells.append(lines().text(row, col));
        return cells.join(u'|');
    }
    // Sets the date as a value, without typing in the box. The end date is worked out when a
    // template is chosen, so the start must be set before that.
    void setStart(const QDate &date)
    {
        field<qe::widgets::DateEdit>("startdate").setValue(qe::OleDate::fromDate(date));
    }
};

// Follows one contract from the proposed terms through a refused save and a good one to its
// deletion. The stored contract 3 makes the new one number 4.
TEST_F(Contracts, ASaveWritesTheContractItsLinesAndAttachmentsWholeUnderTheNextNumber)
{
    qe::test::execute(
        QStringLiteral("insert into t_octr (f_contractid, f_cstmrcode) values (3, 'C9')"));
    open();
    click(Command::Add);
    expectNewRecordTerms(*window);
    EXPECT_EQ(field<QComboBox>("status").currentText(), QStringLiteral("草稿"));
    EXPECT_EQ(field<QComboBox>("srvctype").currentText(), QStringLiteral("常规"));
    EXPECT_EQ(field<QComboBox>("owner").currentText(), QStringLiteral("U1"));
    const QDate start = field<qe::widgets::DateEdit>("startdate").value().toDate();
    // The proposed end is 365 days on, not the same day next year: a start on 2024-01-01 would end
    // on 2024-12-31.
    EXPECT_EQ(field<qe::widgets::DateEdit>("enddate").value().toDate(), start.addDays(365));

    // A code of blanks alone counts as no customer.
    field("cstmrcode").setText(QStringLiteral("   "));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("客户不能为空，请填写")});
    messages.clear();

    // type() also leaves the box, and it is the leaving that looks the customer up and fills the
    // name and the telephone.
    type("cstmrcode", QStringLiteral("C1"));
    EXPECT_EQ(field("cstmrname").text(), QStringLiteral("华东电子"));
    EXPECT_EQ(field("tel").text(), QStringLiteral("021-1"));
    press(QStringLiteral("cmdadditem"));
    // Both cells are needed before the next add: under the serial number type, a last line without
    // its serial or its item code refuses another line.
    lines().setText(1, 1, QStringLiteral("M1"));
    lines().setText(1, 5, QStringLiteral("S-1"));
    press(QStringLiteral("cmdadditem"));
    lines().setText(2, 6, QStringLiteral("不是日期"));
    // This attachment row already lies under 4, the number the contract is about to get. The count
    // after the delete is 0 only if this row is gone too.
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('octr', 4, 9)"));
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(field("contractid").text(), QStringLiteral("4"));
    EXPECT_EQ(
        qe::test::scalar(
            QStringLiteral(
                "select group_concat(f_line, ':', f_itemcode, ':', f_internalsn, ':', "
                "ifnull(f_startdate, '-') order by f_line) from t_ctr1 where f_contractid = 4"))
            .toString(),
        QStringLiteral("1:M1:S-1:%1,2:::-").arg(start.toString(Qt::ISODate)));

    // Deleting takes the lines and the attachment rows along.
    messages.answerNext(qe::ui::Answer::Ok);
    // The three counts are added up, and since none can be negative, 0 means that each of them is.
    // Contract 3 is still stored, so the contracts are counted by number.
    click(Command::Delete);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select (select count(*) from t_octr where "
                                              "f_contractid = 4) + (select count(*) from t_ctr1) "
                                              "+ (select count(*) from t_atc1)"))
                  .toInt(),
              0);
}

// Leaving the customer code looks the customer up only while the contract is edited: a code
// the customer master lacks empties the code, the name, the contact and the telephone quietly.
TEST_F(Contracts, TheCustomerCodeFillsOrEmptiesTheCustomerOnlyWhileEditing)
{
    // The stored name, contact and telephone differ from the customer master's, so a lookup that
    // ran while viewing would show.
    qe::test::execute(QStringLiteral("insert into t_octr (f_contractid, f_cstmrcode, "
                                     "f_cstmrname, f_cntctcode, f_tel) values "
                                     "(5, 'C1', '旧名', '旧人', '旧号')"));
    open();
    find(QStringLiteral("5"));
    const struct {
        bool modify;
        const char *typed;
        const char *shows; // code|name|contact|telephone
    } cases[] = {{false, "ZZ", "ZZ|旧名|旧人|旧号"},
                 {true, "ZZ", "|||"},
                 {true, "C1", "C1|华东电子|王工|021-1"}};
    // The cases build on each other in one window: the unknown code empties the four fields, and
    // the known code then fills them from empty.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.modify && window->windowMode() == WindowMode::Viewing)
            click(Command::Update);
        type("cstmrcode", QString::fromUtf8(c.typed));
        EXPECT_EQ(QStringList({field("cstmrcode").text(), field("cstmrname").text(),
                               field("cntctcode").text(), field("tel").text()})
                      .join(u'|'),
                  QString::fromUtf8(c.shows));
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    }
}

// Lines that cannot be read are said once; the contract is shown and the find ends as ever.
TEST_F(Contracts, AFindWhoseLinesFailStillShowsTheContractAndClosesItsPanel)
{
    qe::test::execute(QStringLiteral("insert into t_octr (f_contractid, f_cstmrcode) values "
                                     "(5, 'C1')"));
    open();
    // The table goes away after the window has loaded and before the find, so reading the lines is
    // the one step that fails. It is put back before anything is checked.
    qe::test::execute(QStringLiteral("rename table t_ctr1 to t_ctr1_away"));
    find(QStringLiteral("5"));
    qe::test::execute(QStringLiteral("rename table t_ctr1_away to t_ctr1"));
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(field("cstmrcode").text(), QStringLiteral("C1"));
    EXPECT_FALSE(window->findPanel().isVisible());
}

// The contract and its lines are stored together or not at all. The item code of 300 characters is
// too long for its column, so the line fails and no contract row remains; the window stays adding,
// so the text can be shortened and saved again.
TEST_F(Contracts, ASaveThatFailsLeavesNothingOfTheContract)
{
    open();
    click(Command::Add);
    type("cstmrcode", QStringLiteral("C1"));
    press(QStringLiteral("cmdadditem"));
    lines().setText(1, 1, QString(300, u'x'));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容过长，请检查")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_octr")).toInt(), 0);
}

// A template's duration counts in months from the contract's start, and leaving the template list
// is what fills the terms. While viewing, choosing a template changes nothing.
TEST_F(Contracts, ATemplateFillsTheTermsAndTheEndDateFromTheStart)
{
    qe::test::execute(QStringLiteral(
        "insert into t_octt (f_tmpid, f_tmpltname, f_duration, f_descriptio, f_remark, "
        "f_cntrctype, f_responsev, f_responseu, f_deleted, f_monStart) values "
        "(1, '一年', 12, '年度', '备', '客户', 4, '天', 1, '1899-12-30 09:30:00'), "
        "(2, '一月', 1, '', '', '物料组', 0, '小时', 0, '1899-12-30 08:00:00')"));
    open();
    EXPECT_EQ(field<QComboBox>("cntrctmplt").count(), 2) << "expired templates are offered too";
    auto choose = [&](const QString &name, const QDate &start) {
        setStart(start);
        auto &list = field<QComboBox>("cntrctmplt");
        list.setCurrentIndex(list.findText(name));
        leave(list);
    };
    choose(QStringLiteral("一年"), QDate(2024, 3, 31));
    EXPECT_EQ(field("txtdescriptio").text(), QString()) << "viewing: nothing is filled";
    click(Command::Add);
    // Twelve months from 2024-03-31 end on 2025-03-31. One month from 2024-01-31 would be the 31st
    // of February, so the end is that month's last day, 2024-02-29.
    const struct {
        const char *name;
        QDate start, end;
        const char *type;
    } cases[] = {{"一年", {2024, 3, 31}, {2025, 3, 31}, "客户"},
                 {"一月", {2024, 1, 31}, {2024, 2, 29}, "物料组"}};
    for (const auto &c : cases) {
        choose(QString::fromUtf8(c.name), c.start);
        EXPECT_EQ(field<qe::widgets::DateEdit>("enddate").value().toDate(), c.end) << c.name;
        EXPECT_EQ(field<QComboBox>("cntrctype").currentText(), QString::fromUtf8(c.type));
    }
    // The loop ended on the other template, so the first is chosen again before its texts are
    // checked.
    choose(QStringLiteral("一年"), QDate(2024, 3, 31));
    EXPECT_EQ(field("txtdescriptio").text(), QStringLiteral("年度"));
    EXPECT_EQ(field("remarks1").text(), QStringLiteral("备"));
    EXPECT_EQ(field("responsev").text(), QStringLiteral("4"));
    EXPECT_EQ(field("monStart").text(), QStringLiteral("09:30:00"));

    // A template renamed elsewhere meanwhile is not found and changes nothing.
    qe::test::execute(QStringLiteral("update t_octt set f_tmpltname = '改名' where f_tmpid = 1"));
    field("txtdescriptio").setText(QStringLiteral("手写"));
    // The list still offers the name it read at the load, so the choice itself succeeds; the
    // lookup in the table is what finds nothing.
    choose(QStringLiteral("一年"), QDate(2024, 3, 31));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("没有找到记录存在")});
    EXPECT_EQ(field("txtdescriptio").text(), QStringLiteral("手写"));
}

// A stored unit the list lacks, or a flag that is no state of its check box, ends the fill
// there: the end date, the description and the terms before it are the template's, what comes
// after it keeps what it held. The service hours are filled as the weekdays' flags, then their
// start times, then their end times, so a weekday's flag that stops the fill leaves every
// start time as it was.
TEST_F(Contracts, ATemplateValueItsControlCannotTakeEndsTheFillThere)
{
    // The cases follow the order of the fill: response unit, renewal, remark, Monday's flag,
    // Tuesday's flag. The first two stop before the remark, which keeps the typed text; the last
    // two stop after it. Even 2 is refused for a weekday's flag, so its box takes just on and off.
    const struct {
        const char *unit, *renewal, *monday, *tuesday;
        const char *message;
        const char *remark; // the remark comes after the terms and before the hours
    } cases[] = {
        {"周", "0", "1", "1", "列表中没有此项：周", "手写"},
        {"小时", "5", "1", "1", "无效的属性值：5", "手写"},
        {"小时", "1", "2", "1", "无效的属性值：2", "备"},
        {"小时", "1", "1", "5", "无效的属性值：5", "备"},
    };
    // Each case needs a window of its own, because the template list is read at the load and the
    // template is stored anew each time. That is why the window is closed and deleted at the end
    // of the loop.
    for (const auto &c : cases) {
        qe::test::clearTables({"t_octt"});
        qe::test::execute(
            QStringLiteral(
                "insert into t_octt (f_tmpid, f_tmpltname, f_duration, f_descriptio, f_remark, "
                "f_cntrctype, f_responsev, f_responseu, f_renewal, f_monEnabled, f_tueEnabled, "
                "f_monStart) values (1, '半年', 6, '半年度', '备', '客户', 4, '%1', %2, %3, %4, "
                "'1899-12-30 09:30:00')")
                .arg(QString::fromUtf8(c.unit), QLatin1StringView(c.renewal),
                     QLatin1StringView(c.monday), QLatin1StringView(c.tuesday)));
        open();
        click(Command::Add);
        messages.clear();
        setStart(QDate(2024, 1, 15));
        field("remarks1").setText(QStringLiteral("手写"));
        auto &list = field<QComboBox>("cntrctmplt");
        list.setCurrentIndex(list.findText(QStringLiteral("半年")));
        leave(list);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(field<qe::widgets::DateEdit>("enddate").value().toDate(), QDate(2024, 7, 15));
        EXPECT_EQ(field("txtdescriptio").text(), QStringLiteral("半年度"));
        EXPECT_EQ(field<QComboBox>("cntrctype").currentText(), QStringLiteral("客户"));
        EXPECT_EQ(field("responsev").text(), QStringLiteral("4"));
        EXPECT_EQ(field("remarks1").text(), QString::fromUtf8(c.remark)) << c.message;
        // The template's start would show as 09:30:00. In the last case Monday's own flag was
        // good, yet its start still has the default, because Tuesday's flag stopped the fill
        // before the first start time.
        EXPECT_EQ(field("monStart").text(), QStringLiteral("08:00")) << c.message;
        window->close();
        delete window;
    }
}

// Removing a contract line asks under the program's own title, without an icon.
TEST_F(Contracts, ALinesRemovalAsksUnderTheProgramsTitle)
{
    open();
    click(Command::Add);
    lines().setMaxRows(1);
    lines().setText(1, 1, QStringLiteral("M1"));
    // The active cell decides which line is to be removed, and the question names that line's item
    // code.
    lines().setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Cancel);
    press(QStringLiteral("cmdDeleteItem"));
    ASSERT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除M1的记录吗？")});
    EXPECT_EQ(messages.messages().last().title, QStringLiteral("QuennickERP"));
    EXPECT_EQ(messages.messages().last().icon, qe::ui::Icon::None);
    EXPECT_EQ(lines().maxRows(), 1);
}

// The contract type decides what the last line must hold before another is added: the item group
// type wants column 2, the serial number type wants the serial in column 5 and then the item code
// in column 1. The customer type takes no lines and says nothing.
TEST_F(Contracts, LinesAreAddedByTheContractTypeAndFilledFromTypedSerials)
{
    qe::test::execute(QStringLiteral(
        "insert into t_oins (F_insid, F_internalsn, F_manufsn, F_itemcode, F_itemname) values "
        "(1, 'S-CARD', 'MF-1', 'M1', '卡上名称')"));
    // S-CARD is stored in both tables with different items, so the filled line shows that t_oins
    // goes before t_bcprint. S-MASTER is in t_bcprint alone and shows the second lookup.
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_SuppSerial, F_ItemCode, "
        "F_ItemName, F_ItemType) values (1, 1, 'S-CARD', 'X', 'M2', '主档', '主档类'), "
        "(2, 1, 'S-MASTER', 'MF-2', 'M2', '主机', '主机类')"));
    open();
    click(Command::Add);
    auto &type = field<QComboBox>("cntrctype");
    const struct {
        const char *contractType;
        int lastLineColumn; // the cell filled before the second add; 0 none
        const char *message;
    } cases[] = {
        {"物料组", 0, "物料组不能为空"},   {"物料组", 2, nullptr}, {"序列号", 0, "序列号不能为空"},
        {"序列号", 5, "物料编码不能为空"}, {"客户", 0, nullptr},
    };
    for (const auto &c : cases) {
        lines().setMaxRows(0);
        type.setCurrentIndex(type.findText(QString::fromUtf8(c.contractType)));
        press(QStringLiteral("cmdadditem"));
        const int first = lines().maxRows();
        if (c.lastLineColumn > 0)
            lines().setText(1, c.lastLineColumn, QStringLiteral("x"));
        // Cleared between the two presses, so that only what the second add says is compared.
        messages.clear();
        press(QStringLiteral("cmdadditem"));
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{})
            << c.contractType << c.lastLineColumn;
        // No line for the customer type, one where the second add was refused, two where it went
        // through.
        const int expected = std::string(c.contractType) == "客户" ? 0 : c.message ? 1 : 2;
        EXPECT_EQ(lines().maxRows(), expected) << c.contractType << " first " << first;
    }

    lines().setMaxRows(1);
    const struct {
        const char *typed;
        const char *filled;
    } serials[] = {{" S-CARD ", "M1|显示类|卡上名称|MF-1|S-CARD"},
                   {"S-MASTER", "M2|主机类|主机|MF-2|S-MASTER"},
                   {"S-NONE", "||||"}};
    for (const auto &s : serials) {
        // The old item code must not survive the lookup: an unknown serial empties all five cells,
        // the typed serial included. A serial typed with blanks around it is found and written
        // back trimmed.
        lines().setText(1, 1, QStringLiteral("旧"));
        lines().setText(1, 5, QString::fromUtf8(s.typed));
        window->lookUpSerial(1);
        EXPECT_EQ(line(1).section(u'|', 0, 4), QString::fromUtf8(s.filled)) << s.typed;
    }
}

// Choosing the ended status fills the termination date and leaving that status empties it again.
// Saving with the box empty does not clear the stored date, which stays 2024-05-01.
TEST_F(Contracts, StatusEndedFillsTheTerminationDateAndAModifiedSaveKeepsAnEmptyOne)
{
    qe::test::execute(QStringLiteral("insert into t_octr (f_contractid, f_cstmrcode, f_termdate, "
                                     "f_status) values (5, 'C1', '2024-05-01', '批准')"));
    open();
    find(QStringLiteral(" 5 "));
    EXPECT_EQ(field("termdate").text(), QStringLiteral("2024-05-01"));
    click(Command::Update);
    auto &status = field<QComboBox>("status");
    status.setCurrentIndex(status.findText(QStringLiteral("终止")));
    leave(status);
    EXPECT_FALSE(field("termdate").text().isEmpty());
    status.setCurrentIndex(status.findText(QStringLiteral("批准")));
    leave(status);
    EXPECT_TRUE(field("termdate").text().isEmpty());
    click(Command::Save);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select f_termdate from t_octr")).toDate(),
              QDate(2024, 5, 1));

    // Modifying a contract deleted elsewhere meanwhile.
    click(Command::Update);
    // The row vanishes after the window has gone into editing. The save then updates nothing, says
    // so and returns to viewing.
    qe::test::execute(QStringLiteral("delete from t_octr"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("更新的记录不存在，更新失败")});
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// A creator missing from the list cannot be selected, so the index is -1 and the name is shown as
// the placeholder. A save must write that name back and not an empty one.
TEST_F(Contracts, ACreatorNoLongerListedIsKeptAndEmptyingKeepsTheFixedListsEntries)
{
    qe::test::execute(QStringLiteral(
        "insert into t_octr (f_contractid, f_cstmrcode, f_status, f_srvctype, f_createdby, "
        "f_owner, f_cntrctype, f_responseu, f_responsunt, f_remindunit) values "
        "(5, 'C1', '批准', '保修', '离职者', 'U1', '客户', '天', '小时', '周')"));
    open();
    find(QStringLiteral("5"));
    auto &creator = field<QComboBox>("createdby");
    EXPECT_EQ(creator.currentIndex(), -1);
    EXPECT_EQ(creator.placeholderText(), QStringLiteral("离职者"));
    click(Command::Update);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', f_createdby, f_owner, "
                                              "f_status, f_srvctype) from t_octr"))
                  .toString(),
              QStringLiteral("离职者|U1|批准|保修"));

    // Emptied after a delete: the texts, creator, owner, status and template lose theirs.
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    // The service type and the term lists keep the deleted contract's entries; creator, owner and
    // status are emptied.
    const struct {
        const char *list;
        const char *shows;
    } lists[] = {{"srvctype", "保修"}, {"cntrctype", "客户"}, {"responseu", "天"},
                 {"responsunt", "小时"}, {"remindunit", "周"}, {"createdby", ""},
                 {"owner", ""},         {"status", ""}};
    for (const auto &l : lists)
        EXPECT_EQ(frame::fieldText(field<QComboBox>(l.list)), QString::fromUtf8(l.shows))
            << l.list;
    EXPECT_EQ(creator.placeholderText().trimmed(), QString());
    EXPECT_TRUE(field("cstmrcode").text().isEmpty());
}

// The fill stops at the response unit, whose list has no "周", though the reminder unit's list
// takes it. The find ends there with its panel open, unlike a find whose contract lines cannot be
// read, which closes it.
TEST_F(Templates, AStoredTermItsListLacksStopsTheFindThere)
{
    qe::test::execute(QStringLiteral(
        "insert into t_octt (f_tmpid, f_tmpltname, f_cntrctype, f_responseu, f_descriptio) "
        "values (1, '甲', '客户', '周', '说明')"));
    open();
    find(QStringLiteral("甲"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("列表中没有此项：周")});
    EXPECT_TRUE(window->findPanel().isVisible()) << "the find panel stays open";
    EXPECT_EQ(field<QComboBox>("cntrctype").currentText(), QStringLiteral("客户"))
        << "the lists before it show the template's";
}

// A list that cannot be read while the window loads says why and ends the lists; the load goes
// on: the dates of today, the lines browsed and their buttons off until the window edits.
TEST_F(Contracts, AListThatCannotBeReadAtTheLoadEndsOnlyTheLists)
{
    // The table must be away before open(), because the template list is read during the load.
    qe::test::execute(QStringLiteral("rename table t_octt to t_octt_away"));
    open();
    qe::test::execute(QStringLiteral("rename table t_octt_away to t_octt"));
    // An ASSERT, because the next line reads the first message and there must be one.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_TRUE(lines().column(2).format.items.isEmpty()) << "the lists after it are not read";
    const QDate today = qe::test::scalar(QStringLiteral("select curdate()")).toDate();
    for (const char *date : {"startdate", "enddate"})
        EXPECT_EQ(field<qe::widgets::DateEdit>(date).value().toDate(), today) << date;
    EXPECT_EQ(lines().operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
    for (const char *button : {"cmdadditem", "cmdDeleteItem", "cmdQueryBCust"})
        EXPECT_FALSE(window->findChild<QPushButton *>(QString::fromLatin1(button))->isEnabled())
            << button;
}

} // namespace
