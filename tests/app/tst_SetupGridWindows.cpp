#include "app/shell/WindowRegistry.h"
#include "app/suite/setup/SetupWindows.h"
#include "app/suite/setup/TerritoryWindows.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using frame::WindowMode;
using setupapp::SetupGridWindow;
using setupapp::TerritoryWindow;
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

// A table behind a window and the columns its stored rows are compared by.
struct Table {
    const char *window;
    const char *table;
    const char *columns;
};

const Table tables[] = {
    {"frmAOprj", "T_Oprj", "F_PrjCode, F_PrjName"},
    {"frmAOorl", "T_Oorl", "F_OrlCode, F_OrlName"},
    {"frmAObpp", "T_Obpp", "F_PrioCode, F_PrioName"},
    {"frmAOcrgC", "T_Ocrg", "F_GroupCode, F_GroupName, F_GroupType"},
    {"frmAOcrgS", "T_Ocrg", "F_GroupCode, F_GroupName, F_GroupType"},
    {"frmAOdsc", "T_Odsc",
     "F_BankCode, F_BankName, F_BankBranch, F_BankAccount, F_GLAccount, F_Street"},
    {"frmAOcmt", "T_Ocmt", "F_CompetId, F_CompetName, F_ThreatLeval, F_Memo"},
    {"frmAOprt", "T_Oprt", "F_PrtId, F_PrtName, F_RelatCard, F_DefaultORL, F_Memo"},
    {"frmAOost", "T_Oost", "F_StepId, F_StepName, F_Prcnt, F_Canceled"},
    {"frmAOvtg", "T_Ovtg", "F_Code, F_Name, F_Category, F_Rate, F_Account"},
    {"frmAOexd", "T_Oexd",
     "F_ExpnsCode, F_ExpnsName, F_RevfixSum, F_ExpfixSum, F_RevAcct, F_ExpnsAcct, "
     "F_VatgroupO, F_VatgroupI, F_Stock, F_DistrbMthd"},
    {"frmAOctg", "T_Octg",
     "F_GroupCode, F_GroupName, F_BslineDate, F_PayduMonth, F_ExtraMonth, F_ExtraDays"},
};

const Table &tableOf(const char *window)
{
    for (const Table &t : tables)
        if (qstrcmp(t.window, window) == 0)
            return t;
    throw std::logic_error("no such window");
}

// The rows of a window's table, each its columns joined by "|", rows by " ".
QString stored(const char *window)
{
    const Table &t = tableOf(window);
    return scalarText(QStringLiteral("select group_concat(concat_ws('|', %1) order by %2 "
                                     "separator ' ') from %3")
                          .arg(QLatin1StringView(t.columns),
                               QString::fromLatin1(t.columns).section(u',', 0, 0),
                               QLatin1StringView(t.table)));
}

struct Kept;

// Every setup window opened by its name as the administrator opens it from the navigator.
class SetupWindows : public qe::test::WindowTest<SetupGridWindow> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        setupapp::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        arrange();
    }
    // Each case of a table starts from empty tables and no message.
    void arrange()
    {
        messages.clear();
        qe::test::clearTables({"T_Oprj", "T_Oorl", "T_Obpp", "T_Ocrg", "T_Odsc", "T_Ocmt", "T_Oprt",
                               "T_Oost", "T_Ovtg", "T_Oexd", "T_Octg", "t_opr1", "T_SCountry",
                               "T_SProvince", "T_SCity", "t_oact"});
    }
    void open(const char *name) { WindowTest::open(QString::fromLatin1(name)); }
    void openOverARowInUse(const Kept &c);
    // Adds a row and types its cells, the cursor left on its last cell.
    void typeNewRow(const std::vector<const char *> &cells)
    {
        click(Command::Add);
        auto &g = window->grid();
        const int row = g.maxRows();
        for (int col = 1; col <= int(cells.size()); ++col)
            g.setText(row, col, QString::fromUtf8(cells[col - 1]));
        g.setActiveCell(row, g.maxCols());
    }
    void pressEnter() { QTest::keyClick(&window->grid(), Qt::Key_Return); }
    QString shownRow(int row) const
    {
        QStringList cells;
        for (int col = 1; col <= window->grid().maxCols(); ++col)
            cells.append(window->grid().text(row, col));
        return cells.join(u'|');
    }
};

// What a new row is stored as: the toolbar's save trims and turns words into codes; Enter on
// the last cell writes the cells as they stand, words turned into codes too.
TEST_F(SetupWindows, ANewRowIsStoredAsTheTableKeepsIt)
{
    struct Case {
        const char *window;
        bool enter;
        std::vector<const char *> cells;
        const char *stored;
    };
    const std::vector<Case> cases = {
        {"frmAOprj", true, {" P1", "项目一 "}, " P1|项目一 "},
        {"frmAOprj", false, {" P1", "项目一 "}, "P1|项目一"},
        {"frmAOorl", true, {"R1", "朋友"}, "R1|朋友"},
        {"frmAObpp", false, {"1", "重要"}, "1|重要"},
        {"frmAOcrgC", true, {"G1", "大客户"}, "G1|大客户|C"},
        {"frmAOcrgS", false, {"G2", "外协"}, "G2|外协|S"},
        {"frmAOdsc", true, {"B1", "工行", "城东支行", "6222", "", ""}, "B1|工行|城东支行|6222||"},
        {"frmAOcmt", true, {"C1", "对手", "高", "  "}, "C1|对手|3|  "},
        {"frmAOcmt", false, {"C1", "对手", "", "  "}, "C1|对手|1|"},
        {"frmAOprt", false, {"P1", "伙伴", " C001", "R1 ", " 备注 "}, "P1|伙伴| C001|R1 |备注"},
        {"frmAOost", true, {"S1", "初步接触", "20", "1"}, "S1|初步接触|20|1"},
        {"frmAOvtg", true, {"V1", "进项", "进项税", "13", ""}, "V1|进项|I|13|"},
        {"frmAOvtg", false, {"V2", "销项", "销项税", "17", ""}, "V2|销项|O|17|"},
        {"frmAOexd",
         true,
         {"F1", "运费", "1.5", "", "A1", "", "", "", "1", "数量"},
         "F1|运费|1.5|0|A1||||1|Q"},
        {"frmAOexd", false, {"F2", "杂费"}, "F2|杂费|0|0|||||0|"},
        {"frmAOctg", true, {"T1", "月结", "过帐日期", "月末", "1", "30"}, "T1|月结|P|E|1|30"},
        {"frmAOctg", false, {"T2", "现金"}, "T2|现金|T|N|0|0"},
    };
    for (const Case &c : cases) {
        arrange();
        open(c.window);
        typeNewRow(c.cells);
        if (c.enter)
            pressEnter();
        else
            click(Command::Save);
        EXPECT_TRUE(messages.messages().isEmpty())
            << c.window << " " << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(stored(c.window), QString::fromUtf8(c.stored)) << c.window << " " << c.enter;
        EXPECT_EQ(window->windowMode(), c.enter ? WindowMode::Adding : WindowMode::Viewing)
            << c.window;
        close();
    }
}

// A bank's cells take at most 60 characters, the letters-and-digits ones and the free texts
// alike, though their table columns take more.
TEST_F(SetupWindows, ABanksCellsTakeAtMostSixtyCharacters)
{
    arrange();
    open("frmAOdsc");
    click(Command::Add);
    auto &g = window->grid();
    const int row = g.maxRows();
    const QString typed(61, u'A');
    for (int col = 1; col <= 6; ++col) {
        qe::test::typeIntoCell(g, row, col, typed);
        EXPECT_EQ(g.text(row, col), typed.left(60)) << col;
    }
}

TEST_F(SetupWindows, EnterOnAnIncompleteRowNamesWhatIsMissingAndWritesNothing)
{
    struct Case {
        const char *window;
        std::vector<const char *> cells;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"frmAOprj", {"", "项目"}, "编号不能为空，请填写完整才可以输入下一行记录"},
        {"frmAOprj", {"P1", ""}, "名称不能为空，请填写完整才可以输入下一行记录"},
        {"frmAObpp", {"1", ""}, "描述不能为空，请填写完整才可以输入下一行记录"},
        {"frmAOdsc", {"B1", "  ", "支行", "6222"}, "名称不能保存空记录，请填写完整"},
        {"frmAOdsc", {"B1", "工行", "支行", ""}, "帐号不能保存空记录，请填写完整"},
        {"frmAOcmt", {"C1", "对手", ""}, "等级不能为空，请填写完整才可以输入下一行记录"},
        {"frmAOprt", {"P1", "伙伴", "", "R1"}, "客户编码不能为空，请填写完整才可以输入下一行记录"},
        {"frmAOprt", {"P1", "伙伴", "C1", ""}, "关系不能为空，请填写完整才可以输入下一行记录"},
        {"frmAOost", {"S1", "阶段", ""}, "权重不能为空，请填写完整才可以输入下一行记录"},
        {"frmAOvtg", {"V1", "税", "", "13"}, "类型不能为空，请填写完整才可以输入下一行记录"},
        {"frmAOctg",
         {"T1", "月结", "单据日期", ""},
         "开始不能为空，请填写完整才可以输入下一行记录"},
    };
    for (const Case &c : cases) {
        arrange();
        open(c.window);
        typeNewRow(c.cells);
        pressEnter();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.window;
        EXPECT_EQ(stored(c.window), QString()) << c.window;
        EXPECT_EQ(window->grid().maxRows(), 1) << c.window;
        close();
    }
}

// Saving a new row tells an empty code as typed where the table's window does (the groups,
// priorities and payment terms): a code of blanks is a code, stored trimmed as the empty one.
// The other tables take a code of blanks for none.
TEST_F(SetupWindows, ANewCodeOfBlanksIsSavedWhereTheWindowTellsAnEmptyCodeAsTyped)
{
    struct Case {
        const char *window;
        std::vector<const char *> cells;
        const char *stored;
    };
    const std::vector<Case> cases = {
        {"frmAObpp", {"  ", "重要"}, "|重要"},
        {"frmAOcrgC", {"  ", "大客户"}, "|大客户|C"},
        {"frmAOctg", {"  ", "现金"}, "|现金|T|N|0|0"},
        {"frmAOprj", {"  ", "项目"}, nullptr},
    };
    for (const Case &c : cases) {
        arrange();
        open(c.window);
        typeNewRow(c.cells);
        click(Command::Save);
        if (c.stored) {
            EXPECT_EQ(messages.texts(), QStringList()) << c.window;
            EXPECT_EQ(stored(c.window), QString::fromUtf8(c.stored)) << c.window;
        } else {
            EXPECT_EQ(messages.texts(), QStringList{setupapp::Incomplete}) << c.window;
            EXPECT_EQ(stored(c.window), QString()) << c.window;
        }
        close();
    }
}

// The days cell takes up to 99999999; a term keeps at most 32767 days, so a larger number ends
// the save or Enter with the overflow message and writes nothing of the row.
TEST_F(SetupWindows, PaymentDaysBeyondWhatATermKeepsEndTheSaveOrEnter)
{
    for (auto [days, enter] : {std::pair{"40000", false}, std::pair{"40000", true},
                               std::pair{"32767", false}}) {
        arrange();
        open("frmAOctg");
        typeNewRow({"T1", "月结", "单据日期", "无", "0"});
        auto &g = window->grid();
        QWidget *editor = g.indexWidget(g.currentIndex());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QString::fromLatin1(days));
        if (enter)
            QTest::keyClick(editor, Qt::Key_Return);
        else
            click(Command::Save);
        EXPECT_EQ(g.text(1, 6), QString::fromLatin1(days)) << "the cell takes it";
        const bool refused = qstrcmp(days, "40000") == 0;
        EXPECT_EQ(messages.texts(), refused ? QStringList{u"溢出"_s} : QStringList()) << enter;
        EXPECT_EQ(stored("frmAOctg"),
                  refused ? QString() : QStringLiteral("T1|月结|T|N|0|32767"))
            << enter;
        close();
    }
}

// Only "1" cancels a stage: a stored flag of any other text shows unticked and is saved back
// as it was, until the clerk ticks or unticks it.
TEST_F(SetupWindows, AStagesCancelFlagIsSavedBackAsStoredUntilTicked)
{
    qe::test::execute(QStringLiteral("insert into T_Oost values ('S1', '甲', 20, ''), "
                                     "('S2', '乙', 30, 'x'), ('S3', '丙', 40, '1')"));
    open("frmAOost");
    auto &g = window->grid();
    const auto ticked = [&](int row) {
        return g.model()->index(row - 1, 3).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    };
    EXPECT_FALSE(ticked(1));
    EXPECT_FALSE(ticked(2));
    EXPECT_TRUE(ticked(3));
    click(Command::Update);
    g.setText(1, 2, QStringLiteral("甲一"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(stored("frmAOost"), QStringLiteral("S1|甲一|20| S2|乙|30|x S3|丙|40|1"));
    click(Command::Update);
    g.model()->setData(g.model()->index(1, 3), Qt::Checked, Qt::CheckStateRole);
    click(Command::Save);
    EXPECT_EQ(stored("frmAOost"), QStringLiteral("S1|甲一|20| S2|乙|30|1 S3|丙|40|1"));
}

TEST_F(SetupWindows, AKeyTheTableHoldsIsRefusedAndTypedAgain)
{
    qe::test::execute(QStringLiteral("insert into T_Ocrg values ('G1', '供应商组', 'S')"));
    open("frmAOcrgC");
    EXPECT_EQ(window->grid().maxRows(), 0) << "the customer groups list none of another kind";
    typeNewRow({"G1", "客户组"});
    pressEnter();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经成在相同的组别代号！")});
    EXPECT_EQ(window->grid().maxRows(), 1) << "the row opened for the next entry is taken back";
    EXPECT_EQ(window->grid().text(1, 1), QString());
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(stored("frmAOcrgC"), QStringLiteral("G1|供应商组|S"));
}

TEST_F(SetupWindows, StoredCodesShowAsTheirWords)
{
    struct Case {
        const char *window;
        const char *insert;
        const char *shown;
    };
    const std::vector<Case> cases = {
        {"frmAOvtg", "('V1', '税', 0, 'i', '')", "V1|税|销项税|0|"},
        {"frmAOvtg", "('V2', '税', 13, 'I', '')", "V2|税|进项税|13|"},
        // Only "I" as it stands is an input tax.
        {"frmAOvtg", "('V3', '税', 13, 'I ', '')", "V3|税|销项税|13|"},
        {"frmAOvtg", "('V4', '税', 13, ' I', '')", "V4|税|销项税|13|"},
        {"frmAOcmt", "('C1', '对手', 0, '')", "C1|对手|低|"},
        {"frmAOcmt", "('C2', '对手', 2, '')", "C2|对手|中|"},
        {"frmAOctg", "('T1', '条件', 'x', '', 0, 0)", "T1|条件|单据日期|无|0|0"},
        {"frmAOctg", "('T2', '条件', 'S', 'H', 2, 15)", "T2|条件|系统日期|月中|2|15"},
        // A term's codes count only as they stand.
        {"frmAOctg", "('T3', '条件', ' P', 'E ', 0, 0)", "T3|条件|单据日期|无|0|0"},
        {"frmAOctg", "('T4', '条件', 'p', 'y', 0, 0)", "T4|条件|单据日期|无|0|0"},
        {"frmAOexd", "('F1', '运费', '', '', '', '', 0, 0, 'q', 0)", "F1|运费|0.00|0.00|||||0|"},
        {"frmAOexd", "('F2', '运费', '', '', '', '', 0, 0, 'T', 1)",
         "F2|运费|0.00|0.00|||||1|行总计"},
    };
    for (const Case &c : cases) {
        arrange();
        qe::test::execute(
            QStringLiteral("insert into %1 values %2")
                .arg(QLatin1StringView(tableOf(c.window).table), QString::fromUtf8(c.insert)));
        open(c.window);
        EXPECT_EQ(shownRow(1), QString::fromUtf8(c.shown)) << c.window;
        close();
    }
}

TEST_F(SetupWindows, AModifyStoppedAtAnIncompleteRowWritesNoRow)
{
    for (int i = 1; i <= 4; ++i)
        qe::test::execute(
            QStringLiteral("insert into T_Ocmt values ('C%1', '对手%1', %1, '')").arg(i));
    open("frmAOcmt");
    click(Command::Update);
    auto &g = window->grid();
    g.setText(1, 2, QStringLiteral("新名"));
    g.setText(3, 2, QStringLiteral(" "));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
    EXPECT_EQ(stored("frmAOcmt"), QStringLiteral("C1|对手1|1| C2|对手2|2| C3|对手3|3| C4|对手4|4|"));
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
}

// A modify over a row another workstation deleted meanwhile says so and writes none of the
// rows typed into, the edit going on.
TEST_F(SetupWindows, AModifyOverARowDeletedMeanwhileSaysSoAndWritesNoRow)
{
    const struct {
        const char *window;
        const char *insert;
        const char *left;
    } cases[] = {
        {"frmAOcmt", "('C1', '对手1', 1, ''), ('C2', '对手2', 2, '')", "C2|对手2|2|"},
        {"frmAOost", "('S1', '甲', 20, ''), ('S2', '乙', 30, '')", "S2|乙|30|"},
    };
    for (const auto &c : cases) {
        arrange();
        const Table &t = tableOf(c.window);
        qe::test::execute(QStringLiteral("insert into %1 values %2")
                              .arg(QLatin1StringView(t.table), QString::fromUtf8(c.insert)));
        open(c.window);
        click(Command::Update);
        auto &g = window->grid();
        ASSERT_EQ(g.maxRows(), 2) << c.window;
        const int gone = g.text(1, 1).endsWith(u'1') ? 1 : 2;
        g.setText(1, 2, QStringLiteral("新名一"));
        g.setText(2, 2, QStringLiteral("新名二"));
        qe::test::execute(QStringLiteral("delete from %1 where %2 = '%3'")
                              .arg(QLatin1StringView(t.table),
                                   QString::fromLatin1(t.columns).section(u',', 0, 0),
                                   g.text(gone, 1)));
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")})
            << c.window;
        EXPECT_EQ(stored(c.window), QString::fromUtf8(c.left)) << c.window;
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.window;
        close();
    }
}

// A stored row, what keeps it from being deleted, and what Delete says over it.
struct Kept {
    const char *window;
    const char *insert;
    const char *use;
    const char *message;
};
const Kept kept[] = {
        {"frmAOost", "('S1', '初步接触', 20, '')",
         "insert into t_opr1 (F_opprid, F_Line, f_step_id) values (1, 1, '初步接触')",
         "已经引用,不能删除,建议修改成取消"},
        {"frmAOcrgC", "('G1', '大客户', 'C')",
         "insert into T_BCustom (F_CustNo, F_GroupCode) values ('K1', 'G1')", "已经引用,不能删除"},
        {"frmAOcrgS", "('G2', '外协', 'S')",
         "insert into T_CProvider (F_ProviderNo, F_GroupCode) values ('V1', 'G2')",
         "已经引用,不能删除"},
        {"frmAOctg", "('T1', '月结', 'T', 'N', 0, 30)",
         "insert into T_BCustom (F_CustNo, F_PayMode) values ('K1', 'T1')", "已经引用,不能删除"},
        {"frmAOvtg", "('V1', '税', 13, 'I', '')", "select 1", "税收为核心资料，不能删除"},
};

// The window opened over its one stored row, with what keeps that row from being deleted.
void SetupWindows::openOverARowInUse(const Kept &c)
{
    arrange();
    qe::test::clearTables({"T_BCustom", "T_CProvider"});
    qe::test::execute(QStringLiteral("insert into %1 values %2")
                          .arg(QLatin1StringView(tableOf(c.window).table),
                               QString::fromUtf8(c.insert)));
    qe::test::execute(QString::fromUtf8(c.use));
    open(c.window);
}

TEST_F(SetupWindows, ARowInUseOrATaxGroupIsNotDeleted)
{
    for (const Kept &c : kept) {
        openOverARowInUse(c);
        window->grid().setActiveCell(1, 1);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.window;
        EXPECT_EQ(window->grid().maxRows(), 1) << c.window;
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from %1")
                                 .arg(QLatin1StringView(tableOf(c.window).table))),
                  u"1")
            << c.window;
        close();
    }
}

// A Delete an activation let into a modify ends the modify before a row in use refuses it;
// only a stage is looked up first, its refusal leaving the modify going on. The tax groups
// refuse every delete leaving the window as it was.
TEST_F(SetupWindows, ARowInUseRefusedDuringAModifyEndsItFirstExceptAStage)
{
    for (const Kept &c : kept) {
        SCOPED_TRACE(c.window);
        openOverARowInUse(c);
        click(Command::Update);
        auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(holder, nullptr);
        Q_EMIT holder->aboutToActivate();
        window->grid().setActiveCell(1, 1);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        const bool keepsEdit = qstrcmp(c.window, "frmAOost") == 0 ||
                               qstrcmp(c.window, "frmAOvtg") == 0;
        EXPECT_EQ(window->windowMode(),
                  keepsEdit ? WindowMode::Modifying : WindowMode::Viewing);
        close();
    }
}

TEST_F(SetupWindows, AnUnusedRowIsDeletedAfterTheQuestion)
{
    qe::test::execute(QStringLiteral("insert into T_Oost values ('S1', '初步接触', 20, '')"));
    qe::test::execute(QStringLiteral("insert into T_Oost values ('S2', '报价', 50, '')"));
    qe::test::execute(
        QStringLiteral("insert into t_opr1 (F_opprid, F_Line, f_step_id) values (1, 1, '报价')"));
    open("frmAOost");
    window->grid().setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除S1的记录吗？")});
    EXPECT_EQ(stored("frmAOost"), QStringLiteral("S2|报价|50|"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// A stage whose use cannot be looked up says why and is taken as unused: the question follows.
TEST_F(SetupWindows, AStageWhoseUseCannotBeReadGoesOnToTheQuestion)
{
    qe::test::execute(QStringLiteral("insert into T_Oost values ('S1', '初步接触', 20, '')"));
    open("frmAOost");
    qe::test::execute(QStringLiteral("rename table t_opr1 to t_opr1_away"));
    window->grid().setActiveCell(1, 1);
    click(Command::Delete);
    qe::test::execute(QStringLiteral("rename table t_opr1_away to t_opr1"));
    ASSERT_EQ(messages.texts().size(), 2) << messages.texts().join(u'/').toStdString();
    EXPECT_TRUE(messages.texts()[0].contains(u"t_opr1", Qt::CaseInsensitive))
        << messages.texts()[0].toStdString();
    EXPECT_EQ(messages.texts()[1], QStringLiteral("您确实需要删除S1的记录吗？"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_Oost")), u"0");
}

// An activation while adding turns Delete on, in the territory windows too; a delete so let
// into an add leaves no blank row behind, whichever the answer: the new row of an empty list
// goes and only Add stays on.
TEST_F(SetupWindows, AnActivationWhileAddingLetsADeleteEndTheAddWithNoBlankRowLeft)
{
    for (const qe::ui::Answer answer : {qe::ui::Answer::Cancel, qe::ui::Answer::Ok}) {
        std::vector<const char *> windows;
        // The tax groups are never deleted here.
        for (const Table &t : tables)
            if (qstrcmp(t.window, "frmAOvtg") != 0)
                windows.push_back(t.window);
        windows.push_back("FrmATerritory");
        for (const char *name : windows) {
            SCOPED_TRACE(name);
            arrange();
            open(name);
            click(Command::Add);
            ASSERT_EQ(window->grid().maxRows(), 1);
            auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
            ASSERT_NE(holder, nullptr);
            Q_EMIT holder->aboutToActivate();
            ASSERT_TRUE(usable().contains(u'D')) << qPrintable(usable());
            messages.answerNext(answer);
            click(Command::Delete);
            EXPECT_EQ(window->grid().maxRows(), 0);
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
            // The delete sets the rights of Add, Modify and Delete; Save and Cancel stay on.
            EXPECT_EQ(usable(), QStringLiteral("ASC"));
            close();
        }
    }
}

// Add over a last row without key says so and opens no row; the window is adding, its grid
// still viewing, so nothing is typed until a row opens and Enter on the last cell does nothing.
TEST_F(SetupWindows, AddOverARowWithoutKeyLeavesTheGridViewingAndEnterThereDoesNothing)
{
    qe::test::execute(QStringLiteral("insert into T_Oprj (F_PrjCode, F_PrjName) values ('', '无码')"));
    open("frmAOprj");
    auto &g = window->grid();
    click(Command::Add);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("不能为空，请填写完整才可以输入下一行记录")});
    EXPECT_EQ(g.maxRows(), 1);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    EXPECT_EQ(g.operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
    messages.clear();
    g.setActiveCell(1, g.maxCols());
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList{}) << "the grid is not editing";
    EXPECT_EQ(g.maxRows(), 1);
}

// Save while adding first makes the last row's header the active cell, which ends the cell
// edit, and a row the save refuses leaves the cursor there.
TEST_F(SetupWindows, SaveWhileAddingStartsFromTheLastRowsHeader)
{
    for (const Table &t : tables) {
        SCOPED_TRACE(t.window);
        arrange();
        open(t.window);
        click(Command::Add);
        auto &g = window->grid();
        ASSERT_EQ(g.maxRows(), 1);
        g.setText(1, 1, u"X1"_s);
        g.setActiveCell(1, 2);
        click(Command::Save);
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(1, 0));
        EXPECT_FALSE(messages.texts().isEmpty()) << "the empty name is told";
        close();
    }
}

TEST_F(SetupWindows, ListCellsOfferTheCodesOfOtherTables)
{
    qe::test::execute(QStringLiteral("insert into T_Ovtg values ('O1', '销', 17, 'O', ''), "
                                     "('I1', '进', 13, 'I', ''), ('X1', '其他', 0, 'o', '')"));
    qe::test::execute(QStringLiteral("insert into T_Oorl values ('R2', '同行'), ('R1', '朋友')"));
    open("frmAOexd");
    EXPECT_EQ(window->grid().column(7).format.items, QStringList{QStringLiteral("O1")});
    EXPECT_EQ(window->grid().column(8).format.items,
              (QStringList{QStringLiteral("I1"), QStringLiteral("X1")}));
    close();
    open("frmAOprt");
    QStringList relations = window->grid().column(4).format.items;
    relations.sort();
    EXPECT_EQ(relations, (QStringList{QStringLiteral("R1"), QStringLiteral("R2")}));
}

TEST_F(SetupWindows, ATaxAccountMustBeAPostableAccount)
{
    qe::test::execute(QStringLiteral("insert into t_oact (F_AcctCode, F_Postable) values "
                                     "('A100', 'Y'), ('A200', 'N')"));
    qe::test::execute(QStringLiteral("insert into T_Ovtg values ('V1', '税', 13, 'I', '')"));
    open("frmAOvtg");
    click(Command::Update);
    auto &g = window->grid();
    struct Case {
        const char *typed;
        const char *kept;
        bool refused;
    };
    for (const Case &c :
         {Case{"a100", "A100", false}, Case{"A200", "", true}, Case{"A300", "", true}}) {
        messages.clear();
        qe::test::typeIntoCell(g, 1, 5, QString::fromUtf8(c.typed));
        EXPECT_EQ(g.text(1, 5), QString::fromUtf8(c.kept)) << c.typed;
        EXPECT_EQ(messages.texts(), c.refused
                                        ? QStringList{QStringLiteral("科目代码不存在，请填写!")}
                                        : QStringList{})
            << c.typed;
    }
}

// The territory chain: countries open the provinces of the double-clicked country, provinces
// the cities of theirs, each window pointed again at every double-click.
class TerritoryWindows : public SetupWindows {
protected:
    void SetUp() override
    {
        SetupWindows::SetUp();
        qe::test::execute(QStringLiteral("insert into T_SCountry values ('CN', '中国'), "
                                         "('JP', '日本')"));
        qe::test::execute(QStringLiteral("insert into T_SProvince values ('CN', 'GD', '广东'), "
                                         "('CN', 'ZJ', '浙江'), ('JP', 'OS', '大阪')"));
        qe::test::execute(QStringLiteral("insert into T_SCity values ('CN', 'GD', '广州'), "
                                         "('CN', 'GD', '深圳'), ('CN', 'ZJ', '杭州')"));
    }
    TerritoryWindow *shown(const char *name) const
    {
        return qobject_cast<TerritoryWindow *>(
            shell::WindowRegistry::instance().openWindow(QString::fromLatin1(name)));
    }
    static QString rows(const qe::widgets::Grid &g, int col)
    {
        QStringList texts;
        for (int row = 1; row <= g.maxRows(); ++row)
            texts.append(g.text(row, col));
        return texts.join(u' ');
    }
};

TEST_F(TerritoryWindows, ADoubleClickedCountryShowsItsProvincesBesideIt)
{
    open("FrmATerritory");
    Q_EMIT window->grid().cellDoubleClicked(1, 1);
    TerritoryWindow *provinces = shown("FrmATprovince");
    ASSERT_NE(provinces, nullptr);
    EXPECT_EQ(rows(provinces->grid(), 3), QStringLiteral("广东 浙江"));
    EXPECT_EQ(provinces->parentWidget()->pos() - window->parentWidget()->pos(), QPoint(33, 33));

    Q_EMIT window->grid().cellDoubleClicked(1, 2);
    EXPECT_EQ(shown("FrmATprovince"), provinces) << "the one provinces window is pointed again";
    EXPECT_EQ(rows(provinces->grid(), 3), QStringLiteral("大阪"));

    Q_EMIT provinces->grid().cellDoubleClicked(2, 1);
    TerritoryWindow *cities = shown("FrmATcity");
    ASSERT_NE(cities, nullptr);
    EXPECT_EQ(cities->grid().maxRows(), 0) << "Osaka has no cities";
    provinces->view(QStringLiteral("CN"));
    Q_EMIT provinces->grid().cellDoubleClicked(1, 1);
    EXPECT_EQ(rows(cities->grid(), 3), QStringLiteral("广州 深圳"));
}

// A province or city another workstation deleted meanwhile is found by all of its key: another
// country's province of its number, or another province's city of its name, stands in for
// none, and the modify says so and writes nothing.
TEST_F(TerritoryWindows, AProvinceOrCityDeletedMeanwhileIsToldAndNothingWritten)
{
    const struct {
        const char *window;
        const char *shown;
        const char *meanwhile;
        const char *rows;
        const char *left;
    } cases[] = {
        {"FrmATprovince", "广东",
         "delete from T_SProvince where F_CountryID = 'CN' and F_ProvinceID = 'GD'; "
         "insert into T_SProvince values ('JP', 'GD', '岐阜')",
         "select group_concat(concat_ws('|', F_CountryID, F_ProvinceID, F_ProvinceName) "
         "order by F_CountryID, F_ProvinceID separator ' ') from T_SProvince",
         "CN|ZJ|浙江 JP|GD|岐阜 JP|OS|大阪"},
        {"FrmATcity", "广州",
         "delete from T_SCity where F_ProvinceID = 'GD' and F_CityName = '广州'; "
         "insert into T_SCity values ('CN', 'ZJ', '广州')",
         "select group_concat(concat_ws('|', F_ProvinceID, F_CityName) "
         "order by F_ProvinceID, F_CityName separator ' ') from T_SCity",
         "GD|深圳 ZJ|广州 ZJ|杭州"},
    };
    for (const auto &c : cases) {
        open(c.window);
        auto *territory = qobject_cast<TerritoryWindow *>(window);
        ASSERT_NE(territory, nullptr) << c.window;
        territory->view(QStringLiteral("CN"), QStringLiteral("GD"));
        auto &g = window->grid();
        int row = 1;
        while (row < g.maxRows() && g.text(row, 3) != QString::fromUtf8(c.shown))
            ++row;
        ASSERT_EQ(g.text(row, 3), QString::fromUtf8(c.shown)) << c.window;
        click(Command::Update);
        g.setText(row, 3, g.text(row, 3) + QStringLiteral("新"));
        qe::test::execute(QString::fromUtf8(c.meanwhile));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("该记录已被其他用户删除，本次修改没有完成！")})
            << c.window;
        EXPECT_EQ(scalarText(QString::fromUtf8(c.rows)), QString::fromUtf8(c.left)) << c.window;
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.window;
        close();
    }
}

TEST_F(TerritoryWindows, NewRowsTakeTheParentAndDeletesNameTheRow)
{
    open("FrmATerritory");
    Q_EMIT window->grid().cellDoubleClicked(1, 1);
    Q_EMIT shown("FrmATprovince")->grid().cellDoubleClicked(1, 1);
    TerritoryWindow *cities = shown("FrmATcity");
    ASSERT_NE(cities, nullptr);
    auto &g = cities->grid();
    qe::test::clickCommand(cities->bar(), Command::Add);
    EXPECT_EQ(g.text(3, 1) + g.text(3, 2), QStringLiteral("CNGD"));
    // Add leaves the cursor where it stood; the first click takes it into the new row.
    EXPECT_NE(g.activeRow(), 3);
    Q_EMIT g.cellClicked(3, 1);
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(3, 3));
    g.setText(3, 3, QStringLiteral("广州"));
    qe::test::clickCommand(cities->bar(), Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经成在相同的城市代号！")})
        << "a city is its country, province and name together";
    g.setText(3, 1, QStringLiteral("CN"));
    g.setText(3, 3, QStringLiteral("佛山"));
    messages.clear();
    qe::test::clickCommand(cities->bar(), Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(rows(g, 3), QStringLiteral("佛山 广州 深圳")) << "in the order the table gives";

    g.setActiveCell(2, 1);
    qe::test::clickCommand(cities->bar(), Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除第2条的记录吗？")});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_CityName order by F_CityName) "
                                        "from T_SCity where F_ProvinceID = 'GD'")),
              QStringLiteral("佛山,深圳"));
}

} // namespace

