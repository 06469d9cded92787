#include "app/frame/AttachmentList.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/crm/ActivityList.h"
#include "app/suite/crm/CrmWindows.h"
#include "app/suite/crm/FrmAOclg.h"
#include "app/suite/crm/FrmAOopr.h"
#include "app/suite/crm/FrmAQueryNo.h"
#include "app/suite/crm/LineList.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <string_view>

using crmapp::FrmAOopr;
using frame::WindowMode;
using toolbar::Command;

QT_BEGIN_NAMESPACE
// Failures show texts as they read.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
QT_END_NAMESPACE

namespace {

QString scalarText(const QString &sql)
{
    return qe::test::scalar(sql).toString();
}

QString stored(const char *table, const char *columns)
{
    return scalarText(QStringLiteral("select group_concat(concat_ws('|', %1) order by 1 "
                                     "separator ' ') from %2")
                          .arg(QLatin1StringView(columns), QLatin1StringView(table)));
}

// The opportunity window opened from the navigator by the administrator, over two stages, a
// customer looked after by a salesman, a partner and a competitor.
class OpportunityWindow : public qe::test::WindowTest<FrmAOopr> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        crmapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        qe::test::clearTables({"t_oopr", "t_opr1", "t_opr2", "t_opr3", "t_oclg", "t_atc1", "T_Oost",
                               "T_Oprt", "T_Oorl", "T_Ocmt", "T_BCustom", "T_BSaler"});
        qe::test::execute(QStringLiteral("insert into T_Oost values ('1', '初步接触', 20, ''), "
                                         "('2', '报价', 50, ''), ('3', '旧阶段', 5, '1')"));
        qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID) values ('S01')"));
        qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, "
                                         "F_Linkman_1st, F_SalerID) values ('K1', '客户一', "
                                         "'王五', 'S01')"));
        qe::test::execute(QStringLiteral("insert into T_Oorl values ('R1', '代理')"));
        qe::test::execute(
            QStringLiteral("insert into T_Oprt values ('P1', '伙伴一', 'K9', 'R1', '老朋友')"));
        qe::test::execute(QStringLiteral("insert into T_Ocmt values ('C1', '对手一', 2, '强')"));
    }
    // A new opportunity with one line, saved while its lines cannot be written.
    void saveWithALineThatCannotBeWritten()
    {
        open();
        fillNew();
        window->competitors().addButton().click();
        window->competitors().grid().setText(1, 1, QStringLiteral("对手一"));
        qe::test::execute(QStringLiteral("rename table t_opr3 to t_opr3_away"));
        click(Command::Save);
        qe::test::execute(QStringLiteral("rename table t_opr3_away to t_opr3"));
    }
    // A new opportunity for the customer, as a clerk fills it in.
    void fillNew()
    {
        click(Command::Add);
        window->box<QComboBox>("cboname").setEditText(QStringLiteral("大单"));
        window->box<QComboBox>("CardType").setCurrentText(QStringLiteral("C"));
        window->box("cardcode").setText(QStringLiteral("K1"));
        leave("cardcode");
        window->box("maxsumsys").setText(QStringLiteral("1000"));
        leave("maxsumsys");
    }
    // Shows the tab page the box stands on, then moves the focus on from it as a clerk does.
    void leave(const char *name)
    {
        QLineEdit &box = window->box(name);
        for (QWidget *page = &box; page->parentWidget(); page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget());
                tabs && tabs->indexOf(page) >= 0)
                tabs->setCurrentWidget(page);
        qe::test::leave(box);
    }
    void find(const QString &number)
    {
        window->findBox().setText(number);
        window->Command1Click();
    }
};

TEST_F(OpportunityWindow, ANewOpportunityIsSavedWithItsLinesAndShownAgain)
{
    open();
    fillNew();
    auto &stages = window->stages().grid();
    EXPECT_EQ(window->box<QComboBox>("status").currentText(), QStringLiteral("开"));
    EXPECT_EQ(window->box<QComboBox>("diftype").currentText(), QStringLiteral("天"));
    EXPECT_EQ(stages.maxRows(), 1);
    EXPECT_EQ(stages.text(1, 4) + stages.text(1, 5), QStringLiteral("初步接触20"))
        << "the active stage of the lowest number";
    EXPECT_EQ(stages.text(1, 3), QStringLiteral("S01")) << "the customer's salesman";
    EXPECT_EQ(stages.text(1, 7), QStringLiteral("200"));
    EXPECT_EQ(window->box("wtsumsys").text(), QStringLiteral("200"));

    auto &partners = window->partners();
    partners.addButton().click();
    qe::test::typeIntoCell(partners.grid(), 1, 1, QStringLiteral("伙伴一"));
    EXPECT_EQ(partners.grid().text(1, 2) + partners.grid().text(1, 4),
              QStringLiteral("代理老朋友"));
    auto &competitors = window->competitors();
    competitors.addButton().click();
    qe::test::typeIntoCell(competitors.grid(), 1, 1, QStringLiteral("对手一"));
    EXPECT_EQ(competitors.grid().text(1, 2), QStringLiteral("中"));

    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->opprid().text(), QStringLiteral("1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored("t_oopr", "f_opprid, F_Name, f_cardcode, f_cardname, f_cprcode, F_status, "
                               "f_slpcode, f_maxsumsys, f_wtsumsys, f_diftype"),
              QStringLiteral("1|大单|K1|客户一|王五|1|S01|1000|200|3"));
    EXPECT_EQ(stored("t_opr1", "F_opprid, F_Line, f_step_id, f_closeprcnt, f_maxsumloc, "
                               "f_wtsumloc, ifnull(f_closedate, '-')"),
              QStringLiteral("1|1|初步接触|20|1000|200|-"));
    EXPECT_EQ(stored("t_opr2", "f_opprid, f_line, f_parterid, f_memo, f_relatcard"),
              QStringLiteral("1|1|伙伴一|代理|老朋友"));
    EXPECT_EQ(stored("t_opr3", "f_opprid, f_line, f_competid, f_memo, f_won"),
              QStringLiteral("1|1|对手一|中|0"));

    click(Command::Add);
    click(Command::Null);
    find(QStringLiteral("1"));
    EXPECT_EQ(window->box("cardname").text(), QStringLiteral("客户一"));
    EXPECT_EQ(stages.maxRows(), 1);
    EXPECT_EQ(stages.text(1, 4), QStringLiteral("初步接触"));
    EXPECT_EQ(partners.grid().text(1, 1), QStringLiteral("伙伴一"));
    EXPECT_EQ(competitors.grid().text(1, 2), QStringLiteral("中"));
}

TEST_F(OpportunityWindow, SaveRefusesAnIncompleteCard)
{
    open();
    struct Case {
        const char *what;
        std::function<void()> spoil;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"no name", [&] { window->box<QComboBox>("cboname").setEditText(QString()); },
         "机会名称不能为空"},
        {"no partner", [&] { window->box("cardcode").clear(); }, "客户代码不能为空"},
        {"no amount", [&] { window->box("maxsumsys").clear(); }, "潜在金额不能为空"},
        {"no stage on the last line", [&] { window->stages().grid().setText(1, 4, QString()); },
         "阶段不能为空"},
    };
    for (const Case &c : cases) {
        fillNew();
        messages.clear();
        c.spoil();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << c.what;
        EXPECT_EQ(stored("t_oopr", "f_opprid"), QString()) << c.what;
        click(Command::Null);
    }
}

// A name of blanks and an amount that is no number pass the checks: the name is stored empty,
// the amount as the number its text begins with.
TEST_F(OpportunityWindow, ABlankNameAndAWordyAmountAreStoredAsTheyRead)
{
    open();
    const struct {
        const char *amount, *stored;
    } cases[] = {{"abc", "|0"}, {"12.5元", "|12.5"}};
    for (const auto &c : cases) {
        qe::test::clearTables({"t_oopr", "t_opr1"});
        fillNew();
        messages.clear();
        window->box<QComboBox>("cboname").setEditText(QStringLiteral("   "));
        window->box("maxsumsys").setText(QString::fromUtf8(c.amount));
        click(Command::Save);
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(stored("t_oopr", "F_Name, f_maxsumsys"), QString::fromUtf8(c.stored))
            << c.amount;
    }
}

TEST_F(OpportunityWindow, StageAmountsFollowTheirRules)
{
    open();
    fillNew();
    auto &g = window->stages().grid();
    qe::test::typeIntoCell(g, 1, 5, QStringLiteral("30"));
    EXPECT_EQ(g.text(1, 7), QStringLiteral("300"));
    EXPECT_EQ(window->box("wtsumsys").text(), QStringLiteral("300"));
    qe::test::typeIntoCell(g, 1, 6, QStringLiteral("-5"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能小于等于0，请重新输入")});
    EXPECT_EQ(g.text(1, 6), QString());
    EXPECT_EQ(window->box("maxsumsys").text(), QStringLiteral("1000"));

    messages.clear();
    window->box("prcnprof").setText(QStringLiteral("15"));
    Q_EMIT window->box("prcnprof").textEdited(QStringLiteral("15"));
    EXPECT_EQ(window->box("sumprofs").text(), QStringLiteral("150"));
    window->box("maxsumsys").setText(QStringLiteral("2000"));
    leave("maxsumsys");
    EXPECT_EQ(g.text(1, 6) + u'|' + g.text(1, 7), QStringLiteral("2000|600"));
    EXPECT_EQ(window->box("sumprofs").text(), QStringLiteral("300"));
    // The percentage's rule runs also on what the window writes; the total follows the amount
    // also without a percentage.
    window->box("prcnprof").setText(QStringLiteral("0"));
    EXPECT_EQ(window->box("prcnprof").text(), QString());
    window->box("maxsumsys").setText(QStringLiteral("3000"));
    leave("maxsumsys");
    EXPECT_EQ(window->box("sumprofs").text(), QStringLiteral("0"));

    window->stages().addButton().click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("结算日期不能为空")});
    EXPECT_EQ(g.maxRows(), 1);
}

// The boxes without a title of their own show the program's: the refused stage amount, the
// stage line's delete question and the opportunity's.
TEST_F(OpportunityWindow, BoxesWithoutATitleOfTheirOwnShowTheProgramsTitle)
{
    qe::test::execute(QStringLiteral("insert into t_oopr (f_opprid, F_Name, f_cardcode) values "
                                     "(5, '单', 'K1')"));
    qe::test::execute(QStringLiteral("insert into t_opr1 (F_opprid, F_Line, f_step_id) values "
                                     "(5, 1, '报价')"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    auto &g = window->stages().grid();
    messages.clear();
    qe::test::typeIntoCell(g, 1, 6, QStringLiteral("-5"));
    g.setActiveCell(1, 1);
    messages.answerNext(qe::ui::Answer::Cancel);
    window->stages().deleteButton().click();
    click(Command::Null);
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    QStringList titles;
    for (const qe::ui::Message &m : messages.messages())
        titles.append(m.text.left(4) + u'|' + m.title);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("不能小于|QuennickERP"),
                                   QStringLiteral("您确实需|QuennickERP"),
                                   QStringLiteral("您确实需|QuennickERP")}));
}

TEST_F(OpportunityWindow, ThePredictedCloseFollowsTheTimeAndItsUnit)
{
    open();
    fillNew();
    auto &start = window->box<qe::widgets::DateEdit>("opendate");
    start.setValue(qe::OleDate::fromDate(QDate(2026, 1, 31)));
    struct Case {
        const char *per;
        int unit;
        QDate predicted;
    };
    for (const Case &c : {Case{"3", 0, QDate(2026, 4, 30)}, Case{"2", 1, QDate(2026, 2, 14)},
                          Case{"10001", 2, QDate(2026, 2, 14)}}) {
        auto &unit = window->box<QComboBox>("diftype");
        unit.setCurrentIndex(c.unit);
        window->box("per").setText(QString::fromLatin1(c.per));
        Q_EMIT window->box("per").textEdited(window->box("per").text());
        EXPECT_EQ(window->box<qe::widgets::DateEdit>("preddate").value().toDate(), c.predicted)
            << c.per;
    }
    EXPECT_EQ(window->box("per").text(), QString()) << "a time past 10000 is emptied";
}

// The card is one save: a list that cannot be written takes the opportunity back with it.
TEST_F(OpportunityWindow, SaveAndDeleteAreWholeOrAbsent)
{
    saveWithALineThatCannotBeWritten();
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from t_oopr) + "
                                        "(select count(*) from t_opr1)")),
              QStringLiteral("0"));

    messages.clear();
    click(Command::Save);
    ASSERT_EQ(window->opprid().text(), QStringLiteral("1"));
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_parenttype, f_parentid) "
                                     "values (7, '销售机会', 1)"));
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('Oopr', 1, 1)"));
    find(QStringLiteral("1"));
    EXPECT_EQ(window->activities().grid().text(1, 1), QStringLiteral("7"));
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除1的记录吗？")});
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat((select count(*) from t_oopr), (select count(*) from t_opr1), "
                  "(select count(*) from t_opr3), (select count(*) from t_atc1), "
                  "(select count(*) from t_oclg))")),
              QStringLiteral("00001"))
        << "its activities stay";
}

// Emptying the card (a new opportunity, the cancel of one, a delete) empties the close date
// and takes the choice of the partner type, the salesman, the owner, the status and the unit,
// but leaves the final document's type and the channel partner's type as the opportunity
// shown before had them.
TEST_F(OpportunityWindow, EmptyingTheCardKeepsTheDocumentAndChannelPartnerTypes)
{
    qe::test::execute(QStringLiteral(
        "insert into t_oopr (f_opprid, F_Name, f_cardtype, f_cardcode, f_slpcode, F_OwnerCode, "
        "F_status, f_diftype, f_chncrdtype, f_doctype, f_closedate) values "
        "(5, '单', 'C', 'K1', 'S01', 'admin', 2, 1, 'S', '客户主数据', '2026-03-01')"));
    open();
    const struct {
        const char *what;
        std::vector<Command> commands;
        const char *shown; // CardType|slpcode|ownercode|status|diftype
    } cases[] = {{"add", {Command::Add}, "||admin|开|天"},
                 {"cancel of an add", {Command::Add, Command::Null}, "||||"},
                 {"delete", {Command::Delete}, "||||"}};
    for (const auto &c : cases) {
        find(QStringLiteral("5"));
        ASSERT_EQ(window->box<QComboBox>("doctype").currentText(), QStringLiteral("客户主数据"));
        ASSERT_FALSE(window->box<qe::widgets::DateEdit>("closedate").isEmpty());
        for (Command command : c.commands)
            click(command);
        QStringList shown;
        for (const char *list : {"CardType", "slpcode", "ownercode", "status", "diftype"})
            shown.append(window->box<QComboBox>(list).currentText());
        EXPECT_EQ(shown.join(u'|'), QString::fromUtf8(c.shown)) << c.what;
        EXPECT_TRUE(window->box<qe::widgets::DateEdit>("closedate").isEmpty()) << c.what;
        EXPECT_EQ(window->box<QComboBox>("doctype").currentText(), QStringLiteral("客户主数据"))
            << c.what;
        EXPECT_EQ(window->box<QComboBox>("chncrdtype").currentText(), QStringLiteral("S"))
            << c.what;
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
}

// A competitor's note is stored whole, as long as its cell takes it, and shown again.
TEST_F(OpportunityWindow, ACompetitorsNoteIsStoredAsLongAsItsCellTakesIt)
{
    open();
    fillNew();
    auto &competitors = window->competitors();
    competitors.addButton().click();
    qe::test::typeIntoCell(competitors.grid(), 1, 1, QStringLiteral("对手一"));
    const QString note(200, u'注');
    qe::test::typeIntoCell(competitors.grid(), 1, 3, note);
    messages.clear();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select f_threatlevl from t_opr3")), note);
    click(Command::Add);
    click(Command::Null);
    find(QStringLiteral("1"));
    EXPECT_EQ(competitors.grid().text(1, 3), note);
}

// A competitor line that does not fit its table stops the save in the list's own words, and
// nothing of the opportunity is stored.
TEST_F(OpportunityWindow, ACompetitorLineThatDoesNotFitItsTableIsToldInItsListsWords)
{
    // A table narrower than the note's cell, so the cell takes what the table refuses.
    qe::test::execute(QStringLiteral("alter table t_opr3 modify f_threatlevl varchar(20) "
                                     "not null default ''"));
    open();
    fillNew();
    auto &competitors = window->competitors();
    competitors.addButton().click();
    qe::test::typeIntoCell(competitors.grid(), 1, 1, QStringLiteral("对手一"));
    const QString note(21, u'注');
    qe::test::typeIntoCell(competitors.grid(), 1, 3, note);
    EXPECT_EQ(competitors.grid().text(1, 3), note);
    messages.clear();
    click(Command::Save);
    qe::test::execute(QStringLiteral("alter table t_opr3 modify f_threatlevl varchar(200) "
                                     "not null default ''"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你的对手名称含有非法字符")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(scalarText(QStringLiteral("select (select count(*) from t_oopr) + (select "
                                        "count(*) from t_opr1) + (select count(*) from t_opr3)")),
              QStringLiteral("0"));
}

// "添加" makes the last partner or competitor line the current one, refused or not, so a
// delete after it takes that line.
TEST_F(OpportunityWindow, AddMakesTheLastLineCurrent)
{
    open();
    click(Command::Add);
    for (crmapp::LineList *lines : {&window->partners(), &window->competitors()}) {
        auto &g = lines->grid();
        lines->addButton().click();
        g.setText(1, 1, QStringLiteral("甲"));
        lines->addButton().click();
        g.setActiveCell(1, 1);
        messages.clear();
        lines->addButton().click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能为空")});
        EXPECT_EQ(g.activeRow(), 2) << "after the refusal";
        g.setText(2, 1, QStringLiteral("乙"));
        g.setActiveCell(1, 1);
        lines->addButton().click();
        ASSERT_EQ(g.maxRows(), 3);
        EXPECT_EQ(g.activeRow(), 2) << "after a line was added";
        lines->deleteButton().click();
        ASSERT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(1, 1) + u'|' + g.text(2, 1), QStringLiteral("甲|"));
    }
}

TEST_F(OpportunityWindow, ADeletedStoredLineTakesItsPlaceInTheTableWithIt)
{
    qe::test::execute(QStringLiteral("insert into t_oopr (f_opprid, F_Name, f_cardcode, "
                                     "f_maxsumsys) values (5, '单', 'K1', 10)"));
    qe::test::execute(QStringLiteral("insert into t_opr2 (f_opprid, f_line, f_parterid) values "
                                     "(5, 1, '甲'), (5, 2, '乙'), (5, 3, '丙')"));
    qe::test::execute(QStringLiteral("insert into t_opr1 (F_opprid, F_Line, f_step_id) values "
                                     "(5, 1, '报价')"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    window->partners().grid().setActiveCell(2, 1);
    window->partners().deleteButton().click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除乙的记录吗？")});
    EXPECT_EQ(stored("t_opr2", "f_line, f_parterid"), QStringLiteral("1|甲 2|丙"));
    click(Command::Save);
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(window->partners().grid().maxRows(), 2);
    EXPECT_EQ(stored("t_opr2", "f_line, f_parterid"), QStringLiteral("1|甲 2|丙"));
}

// Each row carries the stored line it shows: over stored numbers with a gap, a delete takes
// exactly the row's line and the save stores no line twice.
TEST_F(OpportunityWindow, LinesWithGapsInTheirNumbersAreDeletedAndSavedByTheirOwnNumber)
{
    qe::test::execute(QStringLiteral("insert into t_oopr (f_opprid, F_Name, f_cardcode, "
                                     "f_maxsumsys) values (5, '单', 'K1', 10)"));
    const struct {
        const char *table, *columns, *name;
        crmapp::LineList &(FrmAOopr::*list)() const;
        int deleted;
        const char *left; // the stored lines after the delete, and after the save
    } cases[] = {{"t_opr1", "F_Line, f_step_id", "f_step_id", &FrmAOopr::stages, 2, "1|报价"},
                 {"t_opr1", "F_Line, f_step_id", "f_step_id", &FrmAOopr::stages, 1, "2|初步接触"},
                 {"t_opr2", "f_line, f_parterid", "f_parterid", &FrmAOopr::partners, 2, "1|报价"},
                 {"t_opr2", "f_line, f_parterid", "f_parterid", &FrmAOopr::partners, 1,
                  "2|初步接触"},
                 {"t_opr3", "f_line, f_competid", "f_competid", &FrmAOopr::competitors, 2,
                  "1|报价"},
                 {"t_opr3", "f_line, f_competid", "f_competid", &FrmAOopr::competitors, 1,
                  "2|初步接触"}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.table) + " row " + std::to_string(c.deleted));
        qe::test::clearTables({"t_opr1", "t_opr2", "t_opr3"});
        for (const char *table : {"t_opr1", "t_opr2", "t_opr3"})
            qe::test::execute(
                QStringLiteral("insert into %1 (f_opprid, f_line, %2) values (5, 3, '初步接触'), "
                               "(5, 1, '报价')")
                    .arg(QLatin1StringView(table),
                         QLatin1StringView(table == std::string("t_opr1")   ? "f_step_id"
                                           : table == std::string("t_opr2") ? "f_parterid"
                                                                            : "f_competid")));
        find(QStringLiteral("5"));
        click(Command::Update);
        crmapp::LineList &lines = (window->*c.list)();
        ASSERT_EQ(lines.grid().maxRows(), 2);
        lines.grid().setActiveCell(c.deleted, 1);
        lines.deleteButton().click();
        EXPECT_EQ(stored(c.table, c.columns), QString::fromUtf8(c.left));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(stored(c.table, c.columns), QString::fromUtf8(c.left));
        find(QStringLiteral("5"));
        EXPECT_EQ(lines.grid().maxRows(), 1);
    }
}

// A new opportunity whose save failed has no number: a line's delete only takes it from the
// list, unasked, and 添加活动 asks for the save first.
TEST_F(OpportunityWindow, AFailedAddLeavesNoNumberForItsLines)
{
    saveWithALineThatCannotBeWritten();
    ASSERT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->opprid().text(), QString());
    messages.clear();
    window->competitors().grid().setActiveCell(1, 1);
    window->competitors().deleteButton().click();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window->competitors().grid().maxRows(), 0);
    window->activities().addButton().setEnabled(true);
    window->activities().addButton().click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("机会编号不存在，请保存后再添加活动")});
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_oclg")), QStringLiteral("0"));
}

// A stored line whose later lines cannot be renumbered stays stored with them, and stays in
// its list: the delete and the renumbering are one.
TEST_F(OpportunityWindow, ALineDeleteIsWholeWithTheRenumbering)
{
    qe::test::execute(QStringLiteral("insert into t_oopr (f_opprid, F_Name, f_cardcode, "
                                     "f_maxsumsys) values (5, '单', 'K1', 10)"));
    qe::test::execute(QStringLiteral("insert into t_opr1 (F_opprid, F_Line, f_step_id) values "
                                     "(5, 1, '报价'), (5, 2, '初步接触')"));
    qe::test::execute(QStringLiteral("insert into t_opr2 (f_opprid, f_line, f_parterid) values "
                                     "(5, 1, '甲'), (5, 2, '乙')"));
    qe::test::execute(QStringLiteral("insert into t_opr3 (f_opprid, f_line, f_competid) values "
                                     "(5, 1, '甲'), (5, 2, '乙')"));
    const struct {
        const char *table, *columns;
        crmapp::LineList &(FrmAOopr::*list)() const;
    } cases[] = {{"t_opr1", "F_Line, f_step_id", &FrmAOopr::stages},
                 {"t_opr2", "f_line, f_parterid", &FrmAOopr::partners},
                 {"t_opr3", "f_line, f_competid", &FrmAOopr::competitors}};
    open();
    for (const auto &c : cases) {
        const QString before = stored(c.table, c.columns);
        qe::test::execute(QStringLiteral("create trigger refuse_renumbering before update on %1 "
                                         "for each row signal sqlstate '45000'")
                              .arg(QLatin1StringView(c.table)));
        find(QStringLiteral("5"));
        click(Command::Update);
        crmapp::LineList &lines = (window->*c.list)();
        lines.grid().setActiveCell(1, 1);
        messages.clear();
        lines.deleteButton().click();
        qe::test::execute(QStringLiteral("drop trigger refuse_renumbering"));
        EXPECT_EQ(messages.texts().size(), 2) << c.table; // the question, the error
        EXPECT_EQ(stored(c.table, c.columns), before) << c.table;
        EXPECT_EQ(lines.grid().maxRows(), 2) << c.table;
        click(Command::Null);
    }
}

// A modify that finds its opportunity deleted by another workstation writes nothing, and the
// next new opportunity of the window is stored with all its lines.
TEST_F(OpportunityWindow, AfterAModifyOfADeletedOpportunityTheNextIsStoredWithItsLines)
{
    qe::test::execute(QStringLiteral("insert into t_oopr (f_opprid, F_Name, f_cardcode, "
                                     "f_maxsumsys) values (5, '单', 'K1', 10)"));
    qe::test::execute(QStringLiteral("insert into t_opr1 (F_opprid, F_Line, f_step_id) values "
                                     "(5, 1, '报价')"));
    open();
    find(QStringLiteral("5"));
    click(Command::Update);
    qe::test::execute(QStringLiteral("delete from t_oopr"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("更新的记录不存在，更新失败")});
    fillNew();
    window->partners().addButton().click();
    qe::test::typeIntoCell(window->partners().grid(), 1, 1, QStringLiteral("伙伴一"));
    window->competitors().addButton().click();
    qe::test::typeIntoCell(window->competitors().grid(), 1, 1, QStringLiteral("对手一"));
    click(Command::Save);
    const QString id = window->opprid().text();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_opr1 where "
                                        "F_opprid = %1), (select count(*) from t_opr2 where "
                                        "f_opprid = %1), (select count(*) from t_opr3 where "
                                        "f_opprid = %1))")
                             .arg(id)),
              QStringLiteral("111"));
}

// A double-click on a listed activity opens it beside the opportunity, at its left edge.
TEST_F(OpportunityWindow, AListedActivityOpensAtTheOpportunitysLeftEdge)
{
    qe::test::execute(QStringLiteral("insert into t_oopr (f_opprid, F_Name, f_cardcode) values "
                                     "(5, '单', 'K1')"));
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_parenttype, f_parentid) "
                                     "values (7, '销售机会', 5)"));
    open();
    find(QStringLiteral("5"));
    window->parentWidget()->move(150, 20);
    const qsizetype before = subWindows().size();
    Q_EMIT window->activities().grid().cellDoubleClicked(1, 1);
    ASSERT_EQ(subWindows().size(), before + 1);
    auto *activity = qobject_cast<crmapp::FrmAOclg *>(subWindows().last()->widget());
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->clgcode().text(), QStringLiteral("7"));
    EXPECT_EQ(activity->parentWidget()->x(), 150);
}

TEST_F(OpportunityWindow, AnActivityIsAddedForASavedOpportunityOnly)
{
    open();
    fillNew();
    window->activities().addButton().click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("机会编号不存在，请保存后再添加活动")});
    click(Command::Save);
    window->activities().addButton().click();
    auto *activity = qobject_cast<crmapp::FrmAOclg *>(subWindows().last()->widget());
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->windowMode(), WindowMode::Adding);
    EXPECT_EQ(activity->box("parenttype").text() + activity->box("parentid").text() +
                  activity->box("cardname").text(),
              QStringLiteral("销售机会1客户一"));
}

// A close date typed as no date takes the server's date; a date typed is taken as it is.
TEST_F(OpportunityWindow, ACloseDateTypedAsNoDateTakesTheServersDate)
{
    const qe::test::ServerClockAt server;
    open();
    fillNew();
    auto &close = window->box<qe::widgets::DateEdit>("closedate");
    close.setValue(qe::OleDate::fromDate(QDate(2026, 3, 1)));
    const struct {
        const char *typed;
        QDate taken;
    } cases[] = {{"2026-04-02", QDate(2026, 4, 2)},
                 {"2026-13-45", qe::test::ServerClockAt::apart().date()}};
    for (const auto &c : cases) {
        close.setFocus();
        QTest::keyClick(&close, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&close, QString::fromLatin1(c.typed));
        QTest::keyClick(&close, Qt::Key_Tab);
        EXPECT_EQ(close.value().toDate(), c.taken) << c.typed;
    }
}

TEST_F(OpportunityWindow, AModifySaveKeepsWhatTheClerkLeftEmptyOrCouldNotChoose)
{
    open();
    fillNew();
    click(Command::Save);
    qe::test::execute(QStringLiteral(
        "update t_oopr set f_closedate = '2026-03-01', F_OwnerCode = '离职者', "
        "F_status = null, f_diftype = null"));
    find(QStringLiteral("1"));
    click(Command::Update);
    window->box<qe::widgets::DateEdit>("closedate").clearValue();
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored("t_oopr", "f_closedate, F_OwnerCode, ifnull(F_status, '-'), "
                               "ifnull(f_diftype, '-')"),
              QStringLiteral("2026-03-01|离职者|-|-"));
}

// The line buttons wait while a picked file waits for its place, and otherwise follow the
// editing: a cancel while a file waits leaves them off, its place given turns them on.
TEST_F(OpportunityWindow, LineButtonsFollowTheEditingAroundAWaitingAttachment)
{
    qe::test::FileAnswers files;
    open();
    fillNew();
    const auto buttons = [&] {
        QString states;
        for (crmapp::LineList *lines :
             {&window->stages(), &window->partners(), &window->competitors()})
            states += QString::number(lines->addButton().isEnabled()) +
                      QString::number(lines->deleteButton().isEnabled());
        return states;
    };
    files.answers = {u"/tmp/甲.txt"_qs, u"/srv/甲.txt"_qs};
    window->attachments().cmdAdd_Click();
    EXPECT_EQ(buttons(), u"000000"_qs) << "waiting";
    window->attachments().cmdsave_Click();
    EXPECT_EQ(buttons(), u"101010"_qs) << "placed: the add buttons only";
    files.answers = {u"/tmp/乙.txt"_qs};
    window->attachments().cmdAdd_Click();
    click(Command::Null);
    EXPECT_EQ(buttons(), u"000000"_qs) << "cancelled";
}

// The partner codes and the potential amount are read as the focus moves on from them within
// the window, also when left unchanged; a clerk who switches to another window halfway comes
// back to the box as he left it.
TEST_F(OpportunityWindow, PartnerCodesAndTheAmountAreReadWhenLeftWithinTheWindow)
{
    open();
    click(Command::Add);
    window->box<QComboBox>("CardType").setCurrentText(QStringLiteral("C"));
    window->box<QComboBox>("chncrdtype").setCurrentText(QStringLiteral("C"));
    const struct {
        const char *box;
        const char *typed;
        const char *shows; // the box that shows what the reading did
        const char *read;
        const char *message;
    } cases[] = {{"cardcode", "K1", "cardname", "客户一", ""},
                 {"chncrdcode", "K1", "chncrdname", "客户一", ""},
                 {"maxsumsys", "0", "maxsumsys", "", "你的输入有错误，请重新输入"}};
    for (const auto &c : cases) {
        messages.clear();
        leave(c.box);
        QLineEdit &box = window->box(c.box);
        box.setFocus(Qt::TabFocusReason);
        box.clear();
        QTest::keyClicks(&box, QString::fromUtf8(c.typed));
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        window->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.typed)) << c.box;
        EXPECT_TRUE(messages.texts().isEmpty()) << c.box;
        if (std::string_view(c.shows) != c.box) {
            EXPECT_EQ(window->box(c.shows).text(), QString()) << c.box;
        }
        leave(c.box);
        EXPECT_EQ(window->box(c.shows).text(), QString::fromUtf8(c.read)) << c.box;
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.message)) << c.box;
    }
    // Left again unchanged, the code is read again: the partner's new name shows.
    qe::test::execute(
        QStringLiteral("update T_BCustom set F_CustName = '客户新' where F_CustNo = 'K1'"));
    leave("cardcode");
    EXPECT_EQ(window->box("cardname").text(), QStringLiteral("客户新"));
}

// The partner's salesman is chosen as the list entry it names, blanks around the entry aside;
// a salesman the list lacks leaves none chosen.
TEST_F(OpportunityWindow, ThePartnersSalesmanIsTheEntryItNamesBlanksAroundTheEntryAside)
{
    qe::test::execute(QStringLiteral("insert into T_BSaler (F_SalerID) values ('S02 ')"));
    qe::test::execute(QStringLiteral(
        "insert into T_BCustom (F_CustNo, F_CustName, F_SalerID) values "
        "('K2', '客户二', 'S02'), ('K3', '客户三', 'S09')"));
    open();
    click(Command::Add);
    window->box<QComboBox>("CardType").setCurrentText(QStringLiteral("C"));
    const struct {
        const char *code;
        const char *entry; // the salesman entry chosen; empty: none
    } cases[] = {{"K1", "S01"}, {"K2", "S02 "}, {"K3", ""}};
    for (const auto &c : cases) {
        window->box("cardcode").setText(QString::fromUtf8(c.code));
        leave("cardcode");
        const QComboBox &salesman = window->box<QComboBox>("slpcode");
        EXPECT_EQ(salesman.currentIndex() < 0 ? QString() : salesman.currentText(),
                  QString::fromUtf8(c.entry))
            << c.code;
    }
}

// A close date half typed when the clerk switches to another window stays as typed; it is
// taken once the focus moves on within the window.
TEST_F(OpportunityWindow, AHalfTypedCloseDateWaitsForTheFocusToMoveOn)
{
    const qe::test::ServerClockAt server;
    open();
    fillNew();
    auto &close = window->box<qe::widgets::DateEdit>("closedate");
    close.setValue(qe::OleDate::fromDate(QDate(2026, 3, 1)));
    close.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&close, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&close, QStringLiteral("2026-1"));
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    window->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->window()));
    EXPECT_EQ(close.findChild<QLineEdit *>()->text(), QStringLiteral("2026-1"));
    EXPECT_EQ(close.value().toDate(), QDate(2026, 3, 1));
    QTest::keyClicks(&close, QStringLiteral("2-24"));
    qe::test::leave(close);
    EXPECT_EQ(close.value().toDate(), QDate(2026, 12, 24));
}

// A stage line's two dates are typed as days from 1990-01-01 to 2100-12-31, kept with dashes;
// another text leaves the cell as it was.
TEST_F(OpportunityWindow, StageDatesAreTypedAsDaysOfTheirRange)
{
    open();
    fillNew();
    auto &g = window->stages().grid();
    ASSERT_EQ(g.maxRows(), 1);
    const struct {
        int col;
        const char *typed;
        const char *shown;
    } cases[] = {{1, "2024/3/4", "2024-03-04"},
                 {1, "1989-12-31", "2024-03-04"},
                 {2, "2100-12-31", "2100-12-31"},
                 {2, "2101-01-01", "2100-12-31"},
                 {2, "下月", "2100-12-31"}};
    for (const auto &c : cases) {
        qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(g.text(1, c.col), QString::fromUtf8(c.shown)) << c.typed;
    }
}

// The line cells take what their columns are designed for: the stage's partner name 100
// characters, its other text cells 60, the note 200; the competitor's won box reads 是.
TEST_F(OpportunityWindow, LineCellsTakeWhatTheirColumnsAreDesignedFor)
{
    open();
    const auto &stages = window->stages().grid();
    const struct {
        int col, most;
    } cells[] = {{14, 100}, {13, 60}, {15, 60}, {8, 200}};
    for (const auto &c : cells)
        EXPECT_EQ(stages.column(c.col).format.maxLength, c.most) << c.col;
    auto &competitors = window->competitors().grid();
    competitors.setMaxRows(1);
    EXPECT_EQ(competitors.model()->data(competitors.model()->index(0, 3), Qt::DisplayRole),
              QVariant(QStringLiteral("是")));
}

// A line's partner, relationship and competitor are picked from the setup tables' names, as its
// threat level from its three: a name typed that no list holds is not taken.
TEST_F(OpportunityWindow, LineNamesArePickedFromTheirListsNeverTyped)
{
    open();
    fillNew();
    auto &partners = window->partners();
    auto &competitors = window->competitors();
    partners.addButton().click();
    competitors.addButton().click();
    const struct {
        crmapp::LineList *lines;
        int col;
        const char *listed;
    } cells[] = {{&partners, 1, "伙伴一"},
                 {&partners, 2, "代理"},
                 {&competitors, 1, "对手一"},
                 {&competitors, 2, "中"}};
    for (const auto &c : cells) {
        qe::widgets::Grid &g = c.lines->grid();
        const QString listed = QString::fromUtf8(c.listed);
        qe::test::typeIntoCell(g, 1, c.col, QStringLiteral("外人"));
        EXPECT_NE(g.text(1, c.col), QStringLiteral("外人")) << c.listed;
        qe::test::typeIntoCell(g, 1, c.col, listed);
        EXPECT_EQ(g.text(1, c.col), listed);
    }
}

// The document-number picker opened from a stage line stands beside the opportunity again each
// time the opportunity becomes the active window while the picker is open for it.
TEST_F(OpportunityWindow, TheDocumentPickerStandsBesideTheOpportunityAgainAtEachActivation)
{
    open();
    fillNew();
    auto &stages = window->stages().grid();
    const int kind = 9;
    stages.setText(1, kind, QStringLiteral("客户主数据"));
    Q_EMIT stages.cellDoubleClicked(kind, 1);
    auto *picker = qobject_cast<crmapp::FrmAQueryNo *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmAQueryNo")));
    ASSERT_NE(picker, nullptr);
    const QPoint placed = picker->pos();
    picker->move(placed + QPoint(120, 80));
    window->activate();
    EXPECT_EQ(picker->pos(), placed);
}

// A list that cannot be read while the window loads says why and ends the lists read from the
// tables; the load goes on: the dates of today, the lists of its own and the grids only browsed.
TEST_F(OpportunityWindow, AListThatCannotBeReadAtTheLoadEndsOnlyTheListsReadFromTheTables)
{
    qe::test::execute(QStringLiteral("rename table t_ocmt to t_ocmt_away"));
    open();
    qe::test::execute(QStringLiteral("rename table t_ocmt_away to t_ocmt"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    auto &competitors = window->competitors().grid();
    EXPECT_EQ(window->partners().grid().column(1).format.items, QStringList{QStringLiteral("伙伴一")})
        << "the lists read before it stay";
    EXPECT_TRUE(competitors.column(1).format.items.isEmpty());
    EXPECT_EQ(competitors.column(2).format.items,
              QStringList({QStringLiteral("低"), QStringLiteral("中"), QStringLiteral("高")}));
    const QDate today = qe::test::scalar(QStringLiteral("select curdate()")).toDate();
    for (const char *date : {"opendate", "preddate"})
        EXPECT_EQ(window->box<qe::widgets::DateEdit>(date).value().toDate(), today) << date;
    for (crmapp::LineList *lines :
         {&window->stages(), &window->partners(), &window->competitors()})
        EXPECT_EQ(lines->grid().operationMode(),
                  qe::widgets::Grid::OperationMode::ExtendedSelection)
            << qPrintable(lines->grid().objectName());
}

// Each list of an opportunity found is read on its own: one that cannot be read says why, the
// lists after it are read all the same and the find panel closes.
TEST_F(OpportunityWindow, AListThatCannotBeReadAtAFindLeavesTheOthersRead)
{
    qe::test::execute(QStringLiteral("insert into t_oopr (f_opprid, F_Name, f_cardtype, f_cardcode) "
                                     "values (5, '单', 'C', 'K1')"));
    qe::test::execute(QStringLiteral("insert into t_opr1 (F_opprid, F_Line, f_step_id) values "
                                     "(5, 1, '报价')"));
    qe::test::execute(QStringLiteral("insert into t_opr3 (f_opprid, f_line, f_competid) values "
                                     "(5, 1, '对手一')"));
    qe::test::execute(QStringLiteral("insert into t_oclg (f_clgcode, f_parenttype, f_parentid) "
                                     "values (7, '销售机会', '5')"));
    open();
    click(Command::Query);
    ASSERT_TRUE(window->findPanel().isVisible());
    messages.clear();
    qe::test::execute(QStringLiteral("rename table t_opr2 to t_opr2_away"));
    find(QStringLiteral("5"));
    qe::test::execute(QStringLiteral("rename table t_opr2_away to t_opr2"));
    EXPECT_EQ(messages.messages().size(), 1) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->stages().grid().text(1, 4), QStringLiteral("报价"));
    EXPECT_EQ(window->competitors().grid().text(1, 1), QStringLiteral("对手一"));
    ASSERT_EQ(window->activities().grid().maxRows(), 1);
    EXPECT_EQ(window->activities().grid().text(1, 1), QStringLiteral("7"));
    EXPECT_FALSE(window->findPanel().isVisible());
}

} // namespace
