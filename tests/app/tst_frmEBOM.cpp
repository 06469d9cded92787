#include "app/engineering/BomFinders.h"
#include "app/engineering/WhereUsed.h"
#include "app/engineering/frmEBOM.h"
#include "app/shell/HandlerTrap.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/ContentTip.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TreeClicks.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QDate>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

using engapp::frmEBOM;
using frame::WindowMode;
using toolbar::Command;

namespace {

enum Col { PartNo = 1, Name = 3, Dosage = 6, Waste = 7, LeadDay = 8, StartDate = 9, Remark = 11 };

// The product's lines as "part:dosage:waste:lead", by part number.
QString lines(const char *product = "P1")
{
    return qe::test::scalar(QStringLiteral("select group_concat(concat_ws(':', F_PartNo, F_Dosage, "
                                           "F_Waste, F_LeadDay) order by F_PartNo separator ' ') "
                                           "from T_EBom where F_GoodsNo = '%1'")
                                .arg(QLatin1String(product)))
        .toString();
}

QString signOff()
{
    return qe::test::scalar(QStringLiteral("select concat_ws('|', F_Tabler, F_Checker, F_Approve) "
                                           "from T_EBOMCheck where F_GoodsNo = 'P1'"))
        .toString();
}

class BillOfMaterials : public qe::test::WindowTest<frmEBOM> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_EItem", "T_EBom", "T_EBOMCheck", "T_BCustom"});
        qe::test::execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc, F_Unit, F_Waste, "
            "F_AsseItem) values ('P1', '成品', '显示屏', '7寸', '台', 0, 0), "
            "('M1', '材料', '电阻', '0603', '个', 0.02, 0), ('M2', '材料', '电容', '0805', '个', "
            "0, 0), ('A1', '材料', '夹具', '', '套', 0, 1), ('S1', '半成品', '模组', '', '个', 0, "
            "0)"));
        logInAsAdministrator();
        logIn(QStringLiteral("admin"), QStringLiteral("用户admin"));
    }
    void seedLines()
    {
        qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) "
                                         "values ('P1', 'M1', 2), ('P1', 'M2', 1)"));
    }
    QString label(const char *name) const
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    void press(const char *name)
    {
        window->findChild<QPushButton *>(QString::fromLatin1(name))->click();
    }
    // Adds one line through the toolbar, typing its part number and dosage.
    void addLine(const QString &partNo, const QString &dosage)
    {
        click(Command::Add);
        auto &g = window->grid();
        qe::test::typeIntoCell(g, g.maxRows(), PartNo, partNo);
        g.setText(g.maxRows(), Dosage, dosage);
    }
};

TEST_F(BillOfMaterials, TheTreeHoldsTheProductsAndTheFirstIsShown)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 5);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("P1"));
    EXPECT_EQ(usable(), QStringLiteral("AQP")) << "a product without lines offers only Add";
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtProName"))->text(),
              QStringLiteral("显示屏"));
    EXPECT_EQ(label("lblCustName"), QStringLiteral("无此客户"));
}

// The window reads its rights for its own code Eap003, whatever the function catalogue holds:
// the toolbar and the sign-off buttons follow the user's rights row for that code alone.
TEST_F(BillOfMaterials, TheRightsAreThoseOfTheWindowsOwnCodeWhateverTheCatalogue)
{
    const struct {
        const char *name;
        const char *change;
        const char *usable;
        bool signs;
        const char *checkSays;
    } cases[] = {
        {"the whole catalogue", nullptr, "AQP", true, "请先保存！"},
        {"a catalogue without the window", "delete from T_SModule where F_Forms = 'frmEBOM'",
         "AQP", true, "请先保存！"},
        {"an empty catalogue", "delete from T_SModule", "AQP", true, "请先保存！"},
        {"no rights row for the code",
         "delete from T_SRight where F_ModuleID = 'Eap003' and F_UserID = 'admin'", "", false,
         "对不起，您没有审核的权限，请联系系统管理员！"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.change)
            qe::test::execute(QString::fromUtf8(c.change));
        window->TreeviewClick();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
        EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmdChecker"))->isEnabled(),
                  c.signs);
        EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmdApprove"))->isEnabled(),
                  c.signs);
        messages.clear();
        window->cmdChecker_Click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.checkSays)});
    }
}

TEST_F(BillOfMaterials, AnAddedLineIsStoredWithTheTabulatorAndShownAgain)
{
    open();
    addLine(QStringLiteral("M1"), QStringLiteral("3"));
    auto &g = window->grid();
    EXPECT_EQ(g.text(1, Name), QStringLiteral("电阻"));
    EXPECT_EQ(g.text(1, Waste), QStringLiteral("0.02"));
    g.setText(1, Dosage, QStringLiteral("3"));
    g.setText(1, LeadDay, QStringLiteral("2.5"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(lines(), QStringLiteral("M1:3:0.02:2"));
    EXPECT_EQ(signOff(), QStringLiteral("admin||"));
    EXPECT_EQ(label("lblTabeler"), QStringLiteral("用户admin"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
}

// Query while adding ends the add at once: the row added so far stays on screen, and a save
// then rewrites the shown lines without adding it.
TEST_F(BillOfMaterials, QueryWhileAddingEndsTheAdd)
{
    qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) "
                                     "values ('P1', 'M1', 2)"));
    open();
    addLine(QStringLiteral("M2"), QStringLiteral("3"));
    click(Command::Query);
    EXPECT_EQ(window->grid().maxRows(), 2);
    click(Command::Save);
    EXPECT_EQ(lines(), QStringLiteral("M1:2:0:0"));
}

TEST_F(BillOfMaterials, FinishedProductsAndFixedAssetsAreNoComponents)
{
    open();
    for (const QString &no : {QStringLiteral("P1"), QStringLiteral("A1"), QStringLiteral("X9")}) {
        addLine(no, QStringLiteral("1"));
        EXPECT_EQ(window->grid().text(1, PartNo), QString()) << qPrintable(no);
        click(Command::Null);
    }
    addLine(QStringLiteral("S1"), QStringLiteral("1"));
    EXPECT_EQ(window->grid().text(1, PartNo), QStringLiteral("S1"));
}

struct Refusal {
    int col;
    QString text;
    QString message;
};

TEST_F(BillOfMaterials, ASaveIsRefusedWholeByItsFirstBadCell)
{
    seedLines();
    const Refusal refusals[] = {
        {PartNo, QStringLiteral(" p1 "),
         QStringLiteral("材料编号不能跟产品编号相同，请填写正确才可以输入下一行记录")},
        {Dosage, QStringLiteral("0"), QStringLiteral("单位用量不能小于等于零，必须输入数字")},
        {Dosage, QStringLiteral("x"), QStringLiteral("单位用量不能小于等于零，必须输入数字")},
        {Dosage, QStringLiteral("2kg"), QStringLiteral("单位用量必须是数字")},
        {Waste, QStringLiteral("1.01"), QStringLiteral("损耗率必须是0-1之间的数字")},
        {Waste, QStringLiteral("  "), QStringLiteral("损耗率必须是0-1之间的数字")},
        {LeadDay, QStringLiteral("  "), QStringLiteral("前置时间必须是数字")},
        {LeadDay, QStringLiteral("32768"), QStringLiteral("前置时间最大为32767")},
        {LeadDay, QStringLiteral("-1"), QStringLiteral("前置时间不允许为负")},
        {StartDate, QStringLiteral("明天"), QStringLiteral("启用日期必须是日期")},
        {Remark, QString(200, u'r'), QStringLiteral("备注最长不能超过199个字符")},
        {PartNo, QStringLiteral("M2"), QStringLiteral("记录重复，更新失败，请重新输入！")},
    };
    open();
    for (const Refusal &r : refusals) {
        messages.clear();
        click(Command::Update);
        window->grid().setText(1, r.col, r.text);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{r.message}) << qPrintable(r.text);
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        click(Command::Null);
    }
    EXPECT_EQ(lines(), QStringLiteral("M1:2:0:0 M2:1:0:0"));
    EXPECT_EQ(signOff(), QString()) << "a refused save stamps nothing";
}

// A modify save rewrites the line each row was shown with, whatever another workstation
// added to or removed from the product after the window showed it.
TEST_F(BillOfMaterials, AModifySaveRewritesTheLineEachRowShows)
{
    const struct {
        const char *meanwhile; // another workstation's change after the window showed P1
        bool saved;
        const char *stored;
    } cases[] = {
        {"insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_AsseItem) values "
         "('M0', '材料', '垫片', 0); insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values "
         "('P1', 'M0', 7)",
         true, "M0:7:0:0 M1:2:0:0 M2:5:0:0"},
        {"delete from T_EBom where F_PartNo = 'M1'", false, "M2:1:0:0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        qe::test::clearTables({"T_EBom", "T_EBOMCheck"});
        qe::test::execute(QStringLiteral("delete from T_EItem where F_ItemNo = 'M0'"));
        seedLines();
        open();
        for (const QString &statement : QString::fromUtf8(c.meanwhile).split(u';'))
            qe::test::execute(statement);
        messages.clear();
        click(Command::Update);
        window->grid().setText(2, Dosage, QStringLiteral("5"));
        click(Command::Save);
        EXPECT_EQ(messages.texts().isEmpty(), c.saved) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(lines(), QString::fromUtf8(c.stored));
        close();
    }
}

// The lines' dates show as yy/MM/dd (the empty date as an empty cell) and a modify save stores
// each shown date as it was, whatever its century.
TEST_F(BillOfMaterials, DatesShowInTheShortFormAndReadBackAsThemselves)
{
    const struct {
        const char *start;
        const char *end;
        const char *startShown;
        const char *endShown;
    } cases[] = {
        {"1999-05-01", "2024-03-15", "99/05/01", "24/03/15"},
        {"2000-02-29", "1899-12-30", "00/02/29", ""},
        {"1899-12-30", "2060-12-31", "", "60/12/31"},
        // Dates whose century the two-digit year cannot tell, as a start since ever and an end
        // that never comes.
        {"1970-01-01", "2099-12-31", "70/01/01", "99/12/31"},
        {"1950-06-30", "2150-01-01", "50/06/30", "50/01/01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        qe::test::clearTables({"T_EBom", "T_EBOMCheck"});
        qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, "
                                         "F_StartDate, F_EndDate) values ('P1', 'M1', 2, '%1', "
                                         "'%2')")
                              .arg(QLatin1String(c.start), QLatin1String(c.end)));
        open();
        auto &g = window->grid();
        EXPECT_EQ(g.text(1, StartDate), QString::fromLatin1(c.startShown));
        EXPECT_EQ(g.text(1, StartDate + 1), QString::fromLatin1(c.endShown));
        click(Command::Update);
        g.setText(1, Dosage, QStringLiteral("3"));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat(date(F_StartDate), ' ', "
                                                  "date(F_EndDate), ' ', F_Dosage) from T_EBom"))
                      .toString(),
                  QStringLiteral("%1 %2 3").arg(QLatin1String(c.start), QLatin1String(c.end)));
        close();
    }
    // A new line starts on the server's day, in the same short form.
    open();
    click(Command::Add);
    EXPECT_EQ(window->grid().text(window->grid().maxRows(), StartDate),
              qe::test::scalar(QStringLiteral("select date_format(curdate(), '%y/%m/%d')"))
                  .toString());
}

// A component number typed in another letter case is stored as the item master spells it.
TEST_F(BillOfMaterials, ATypedComponentIsWrittenBackAsStored)
{
    open();
    addLine(QStringLiteral("m1"), QStringLiteral("2"));
    EXPECT_EQ(window->grid().text(1, PartNo), QStringLiteral("M1"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select cast(F_PartNo as binary) from T_EBom"))
                  .toString(),
              QStringLiteral("M1"));
}

// The content tip the windows share closes with the bill-of-materials window.
TEST_F(BillOfMaterials, ClosingTheWindowClosesTheContentTip)
{
    open();
    const QPointer<QWidget> tip = qe::test::openContentTip();
    ASSERT_TRUE(tip && tip->isVisible());
    close();
    EXPECT_FALSE(tip && tip->isVisible());
}

// What is typed reaches the cell whole, not cut at the table's width: a remark one character
// too long is refused by the save with its message, and a material number one character longer
// than an item's names no item and is emptied.
TEST_F(BillOfMaterials, TypedTextIsNotCutAtTheColumnsWidth)
{
    const QString item49(49, u'M');
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_Unit, "
                                     "F_AsseItem) values ('%1', '材料', '长号', '个', 0)")
                          .arg(item49));
    seedLines();
    const struct {
        int col;
        QString typed;
        QString shown; // the cell after typing
        QString message; // said by the save; empty: stored
    } cases[] = {
        {Remark, QString(200, u'r'), QString(200, u'r'), QStringLiteral("备注最长不能超过199个字符")},
        {PartNo, item49 + u'9', QString(),
         QStringLiteral("材料编号不能为空，请填写完整才可以输入下一行记录")},
        {Remark, QString(199, u'r'), QString(199, u'r'), {}},
    };
    open();
    auto &g = window->grid();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.size());
        messages.clear();
        click(Command::Update);
        qe::test::typeIntoCell(g, 1, c.col, c.typed);
        EXPECT_EQ(g.text(1, c.col), c.shown);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select length(F_Remark) from T_EBom where "
                                              "F_PartNo = 'M1'"))
                  .toInt(),
              199);
    EXPECT_EQ(lines(), QStringLiteral("M1:2:0:0 M2:1:0:0"));
}

// A modify of a bill whose lines another workstation deleted meanwhile says so; one whose
// lines cannot be read again says only what the read said. Either stores nothing and leaves
// the window modifying.
TEST_F(BillOfMaterials, AModifyOfLinesDeletedMeanwhileSaysSo)
{
    const QString changed = QStringLiteral("本单的明细已被其他用户修改，本次操作没有完成，"
                                           "请按本单现在的内容重新操作！");
    const struct {
        const char *name;
        const char *before;
        const char *after;
        bool saysChanged;
    } cases[] = {
        {"deleted meanwhile", "delete from T_EBom where F_GoodsNo = 'P1'", nullptr, true},
        {"unreadable", "rename table T_EBom to ebom_away", "rename table ebom_away to T_EBom",
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_EBom"});
        seedLines();
        open();
        click(Command::Update);
        window->grid().setText(1, Dosage, QStringLiteral("5"));
        qe::test::execute(QString::fromLatin1(c.before));
        messages.clear();
        click(Command::Save);
        if (c.after)
            qe::test::execute(QString::fromLatin1(c.after));
        ASSERT_EQ(messages.texts().size(), 1) << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(messages.texts().front() == changed, c.saysChanged);
        EXPECT_EQ(lines(), c.saysChanged ? QString() : QStringLiteral("M1:2:0:0 M2:1:0:0"));
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        close();
    }
}

TEST_F(BillOfMaterials, ADuplicateAmongAddedRowsTakesTheOthersBack)
{
    seedLines();
    open();
    click(Command::Add);
    auto &g = window->grid();
    g.setText(3, PartNo, QStringLiteral("S1"));
    g.setText(3, Dosage, QStringLiteral("1"));
    g.setMaxRows(4);
    g.setText(4, PartNo, QStringLiteral("M1"));
    g.setText(4, Dosage, QStringLiteral("1"));
    window->intAddCount = 2;
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("记录重复，添加失败，请重新输入！")});
    EXPECT_EQ(lines(), QStringLiteral("M1:2:0:0 M2:1:0:0")) << "S1 is not kept without M1";
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

TEST_F(BillOfMaterials, CheckedAndApprovedBillsTakeNoChangesUntilSignedOffAgain)
{
    seedLines();
    qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler) values "
                                     "('P1', 'admin')"));
    open();
    press("cmdApprove");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请先审核！")});

    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    press("cmdChecker");
    messages.answerNext(qe::ui::Answer::Yes);
    press("cmdApprove");
    EXPECT_EQ(signOff(), QStringLiteral("admin|admin|admin"));
    EXPECT_EQ(label("lblApprove"), QStringLiteral("用户admin"));

    messages.clear();
    click(Command::Add);
    click(Command::Delete);
    EXPECT_EQ(
        messages.texts(),
        (QStringList{
            QStringLiteral("该产品BOM已经审核或核准，不允许修改，如要修改，必须反审核、反核准！"),
            QStringLiteral(
                "该产品BOM已经审核或核准，不允许删除，如要删除，必须反审核、反核准！")}));

    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    press("cmdChecker");
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("您想要取消审核吗？"),
                                             QStringLiteral("请先取消核准！")}));
    EXPECT_EQ(signOff(), QStringLiteral("admin|admin|admin"));
}

// A bill checked on another workstation while this one adds to it, modifies it or deletes some
// of its lines takes no change: the sign-off is read again under its lock and the refusal said.
TEST_F(BillOfMaterials, ABillCheckedMeanwhileTakesNoChange)
{
    enum class Change { Add, Modify, Delete };
    const struct {
        Change change;
        const char *said;
    } cases[] = {
        {Change::Add, "该产品BOM已经审核或核准，不允许修改，如要修改，必须反审核、反核准！"},
        {Change::Modify, "该产品BOM已经审核或核准，不允许修改，如要修改，必须反审核、反核准！"},
        {Change::Delete, "您确实需要删除您所选的行记录吗？|"
                         "该产品BOM已经审核或核准，不允许删除，如要删除，必须反审核、反核准！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.change));
        qe::test::clearTables({"T_EBom", "T_EBOMCheck"});
        seedLines();
        qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler) values "
                                         "('P1', 'someone')"));
        open();
        auto &g = window->grid();
        messages.clear();
        if (c.change == Change::Add) {
            addLine(QStringLiteral("S1"), QStringLiteral("3"));
        } else if (c.change == Change::Modify) {
            click(Command::Update);
            g.setText(2, Dosage, QStringLiteral("5"));
        } else {
            g.selectRow(0);
            messages.answerNext(qe::ui::Answer::Yes);
        }
        qe::test::whileAnotherCommits(
            {QStringLiteral("update T_EBOMCheck set F_Checker = 'admin'")},
            [&] { click(c.change == Change::Delete ? Command::Delete : Command::Save); });
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.said));
        EXPECT_EQ(lines(), QStringLiteral("M1:2:0:0 M2:1:0:0"));
        EXPECT_EQ(signOff(), QStringLiteral("someone|admin|"));
        close();
    }
}

// A bill checked by a user who has since been removed, or by a user without a name, shows an
// empty checker: it counts as not checked, takes changes, and a new check overwrites the
// stored checker.
TEST_F(BillOfMaterials, ABillCheckedByAGoneOrNamelessUserCountsAsNotChecked)
{
    addUser(QStringLiteral("NONAME"), QStringLiteral("noname"), QStringLiteral("secret"));
    qe::test::execute(
        QStringLiteral("update T_SUser set F_UserName = '' where F_UserID = 'NONAME'"));
    seedLines();
    for (const char *checker : {"GONE", "NONAME"}) {
        SCOPED_TRACE(checker);
        qe::test::execute(QStringLiteral("delete from T_EBOMCheck"));
        qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler, "
                                         "F_Checker) values ('P1', 'admin', '%1')")
                              .arg(QString::fromLatin1(checker)));
        open();
        EXPECT_EQ(label("lblChecker"), QString());
        messages.clear();
        click(Command::Add);
        EXPECT_EQ(messages.texts(), QStringList{});
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        click(Command::Null);
        messages.answerNext(qe::ui::Answer::Yes);
        press("cmdChecker");
        EXPECT_EQ(signOff(), QStringLiteral("admin|admin|"));
        EXPECT_EQ(label("lblChecker"), QStringLiteral("用户admin"));
        close();
    }
}

TEST_F(BillOfMaterials, SelectedLinesAreDeletedAndTheTabulatorStamped)
{
    seedLines();
    qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler) values "
                                     "('P1', 'someone')"));
    open();
    window->grid().selectRow(0); // the first line
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(lines(), QStringLiteral("M2:1:0:0"));
    EXPECT_EQ(signOff(), QStringLiteral("admin||"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// A sign-off writes its stage over the row as it is stored when it writes: a save of the lines
// on another workstation (which stamps the tabulator) stays, stored while the question is
// open or while the sign-off waits for the row.
TEST_F(BillOfMaterials, ASignOffKeepsWhatAnotherWorkstationStoredMeanwhile)
{
    seedLines();
    const QString stamp =
        QStringLiteral("update T_EBOMCheck set F_Tabler = 'other' where F_GoodsNo = 'P1'");
    const struct {
        const char *button;
        const char *signedBy; // the checker and the approver stored before
        bool whileWaiting;    // stored while the sign-off waits for the row, else while asked
        const char *after;
    } cases[] = {
        {"cmdChecker", "'', ''", false, "other|admin|"},
        {"cmdApprove", "'admin', ''", false, "other|admin|admin"},
        {"cmdChecker", "'admin', ''", true, "other||"},
        {"cmdApprove", "'admin', 'admin'", true, "other|admin|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.whileWaiting ? " waiting" : " asked"));
        qe::test::execute(QStringLiteral("delete from T_EBOMCheck"));
        qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler, F_Checker, "
                                         "F_Approve) values ('P1', 'admin', %1)")
                              .arg(QLatin1String(c.signedBy)));
        open();
        messages.clear();
        if (c.whileWaiting) {
            messages.answerNext(qe::ui::Answer::Yes);
            qe::test::whileAnotherCommits({stamp}, [&] { press(c.button); });
        } else {
            qe::test::OtherWorkstation other;
            qe::ui::MessageHandler shown;
            shown = qe::ui::setMessageHandler([&](const qe::ui::Message &m) {
                if (m.buttons != qe::ui::Buttons::YesNo)
                    return shown(m);
                EXPECT_TRUE(other.run(stamp));
                return qe::ui::Answer::Yes;
            });
            press(c.button);
            qe::ui::setMessageHandler(std::move(shown));
        }
        EXPECT_EQ(signOff(), QLatin1String(c.after));
        close();
    }
}

// Another workstation signs the shown bill otherwise after it was shown: the check or approval
// this one gives or takes back is judged by the bill's sign-off as stored now, the signer by
// name, refused as a bill shown so signed is refused; nothing is written and the names shown
// are those stored. A bill whose sign-off row went meanwhile is signed by neither.
TEST_F(BillOfMaterials, ASignOffChangedMeanwhileIsJudgedAsStored)
{
    addUser(QStringLiteral("U2"), QStringLiteral("li"), QStringLiteral("secret"));
    qe::test::execute(QStringLiteral("update T_SUser set F_UserName = '李四' where F_UserID = 'U2'"));
    addUser(QStringLiteral("U3"), QStringLiteral("same"), QStringLiteral("secret"));
    qe::test::execute(
        QStringLiteral("update T_SUser set F_UserName = '用户admin' where F_UserID = 'U3'"));
    seedLines();
    const struct {
        const char *what;
        const char *shown; // F_Checker, F_Approve when the bill is shown
        const char *meanwhile;
        const char *button;
        const char *said;
        const char *stored; // tabler|checker|approver afterwards
        const char *checker, *approver; // the labels afterwards
    } cases[] = {
        {"check given, checked by another", "'', ''", "update T_EBOMCheck set F_Checker = 'U2'",
         "cmdChecker", "您确定要审核吗？|只有 李四 才能取消", "admin|U2|", "李四", ""},
        {"check taken back, checked again by another", "'admin', ''",
         "update T_EBOMCheck set F_Checker = 'U2'", "cmdChecker",
         "您想要取消审核吗？|只有 李四 才能取消", "admin|U2|", "李四", ""},
        {"check taken back, approved", "'admin', ''", "update T_EBOMCheck set F_Approve = 'U2'",
         "cmdChecker", "您想要取消审核吗？|请先取消核准！", "admin|admin|U2", "用户admin",
         "李四"},
        {"check taken back by the signer's name", "'admin', ''",
         "update T_EBOMCheck set F_Checker = 'U3'", "cmdChecker", "您想要取消审核吗？",
         "admin||", "", ""},
        {"approval given, check taken back", "'admin', ''",
         "update T_EBOMCheck set F_Checker = ''", "cmdApprove", "您确定要核准吗？|请先审核！",
         "admin||", "", ""},
        {"approval given, approved by another", "'admin', ''",
         "update T_EBOMCheck set F_Approve = 'U2'", "cmdApprove",
         "您确定要核准吗？|只有 李四 才能取消", "admin|admin|U2", "用户admin", "李四"},
        {"approval taken back, approved again by another", "'admin', 'admin'",
         "update T_EBOMCheck set F_Approve = 'U2'", "cmdApprove",
         "您想要取消核准吗？|只有 李四 才能取消", "admin|admin|U2", "用户admin", "李四"},
        {"check given, row gone", "'', ''", "delete from T_EBOMCheck", "cmdChecker", "", "", "",
         ""},
        {"approval taken back, row gone", "'admin', 'admin'", "delete from T_EBOMCheck",
         "cmdApprove", "您想要取消核准吗？", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::execute(QStringLiteral("delete from T_EBOMCheck"));
        qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler, F_Checker, "
                                         "F_Approve) values ('P1', 'admin', %1)")
                              .arg(QLatin1String(c.shown)));
        open();
        messages.clear();
        qe::test::execute(QString::fromUtf8(c.meanwhile));
        messages.answerNext(qe::ui::Answer::Yes);
        press(c.button);
        EXPECT_EQ(messages.texts().join(u'|'), QString::fromUtf8(c.said));
        EXPECT_EQ(signOff(), QString::fromUtf8(c.stored));
        EXPECT_EQ(label("lblChecker"), QString::fromUtf8(c.checker));
        EXPECT_EQ(label("lblApprove"), QString::fromUtf8(c.approver));
        close();
    }
}

// The finders a test opens as the bill-of-materials window does, by their registered names.
template <class Finder> Finder *registeredFinder(const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (!shell::WindowRegistry::instance().has(n))
        shell::WindowRegistry::instance().add(n, [] { return new Finder; });
    return qobject_cast<Finder *>(shell::WindowRegistry::instance().window(n));
}

QStringList listed(const qe::widgets::Grid &grid)
{
    QStringList numbers;
    for (int row = 1; row <= grid.maxRows(); ++row)
        numbers.append(grid.text(row, 1));
    return numbers;
}

TEST_F(BillOfMaterials, TheComponentFinderFillsTheLastLineAndLinesAfterIt)
{
    open();
    click(Command::Add);
    auto *finder = registeredFinder<engapp::frmQueryBOM>("frmQueryBOM");
    Q_EMIT window->grid().buttonClicked(2, 1);
    finder = qobject_cast<engapp::frmQueryBOM *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryBOM")));
    ASSERT_NE(finder, nullptr);
    // The finder's grid, and so its layout file, is vasEBomQuery.
    EXPECT_EQ(finder->list().objectName(), QStringLiteral("vasEBomQuery"));
    finder->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
    EXPECT_EQ(listed(finder->list()),
              (QStringList{QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("S1")}))
        << "neither finished products nor fixed assets";
    finder->list().selectRow(0);
    finder->list().selectionModel()->select(finder->list().model()->index(2, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    finder->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, PartNo), QStringLiteral("M1"));
    EXPECT_EQ(g.text(2, PartNo), QStringLiteral("S1"));
    EXPECT_EQ(g.text(2, Dosage), QStringLiteral("1"));
    EXPECT_EQ(window->intAddCount, 2);
    click(Command::Save);
    EXPECT_EQ(lines(), QStringLiteral("M1:1:0:0 S1:1:0:0"));
}

TEST_F(BillOfMaterials, TheProductFinderSelectsTheProductForTheNextActivation)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName) values "
                                     "('P2', '成品', '背光')"));
    open();
    window->strQItemName = QStringLiteral("背光");
    auto *finder = registeredFinder<engapp::frmEBomQuery>("frmEBomQuery");
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->list().objectName(), QStringLiteral("vasEBomQuery"));
    EXPECT_EQ(listed(finder->list()), QStringList{QStringLiteral("P2")})
        << "the kept texts are searched at once";
    finder->list().setActiveCell(1, 1);
    finder->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
    EXPECT_TRUE(window->blnRet);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("P2"));
}

// The product finder and the where-used list stand on their own beside the main window and
// close as they hand a product over; the bill window, still the work area's active one, shows
// that product once the main window is the active one again.
TEST_F(BillOfMaterials, AProductHandedOverShowsWhenTheMainWindowIsActiveAgain)
{
    seedLines();
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName) values "
                                     "('P2', '成品', '背光')"));
    qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values "
                                     "('P2', 'M1', 4)"));
    const struct {
        const char *what;
        std::function<void()> handOver; // shows the window, chooses P2 in it and confirms
    } ways[] = {
        {"the product finder",
         [this] {
             auto *finder = registeredFinder<engapp::frmEBomQuery>("frmEBomQuery");
             click(Command::Query);
             ASSERT_TRUE(QTest::qWaitForWindowActive(finder));
             finder->findChild<QLineEdit *>(QStringLiteral("txtItemNo"))
                 ->setText(QStringLiteral("P2"));
             finder->findChild<QPushButton *>(QStringLiteral("cmdquery"))->click();
             finder->list().setActiveCell(1, 1);
             finder->findChild<QPushButton *>(QStringLiteral("cmdok"))->click();
         }},
        {"the where-used list",
         [] {
             auto *list = registeredFinder<engapp::FrmGridEBom2>("FrmGridEBom2");
             list->GridView(QStringLiteral("M1"));
             ASSERT_TRUE(QTest::qWaitForWindowActive(list));
             auto &rows = *list->findChild<qe::widgets::Grid *>(QStringLiteral("DBG"));
             ASSERT_EQ(listed(rows), (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
             rows.setActiveCell(2, 1);
             list->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
         }},
    };
    open();
    for (const auto &way : ways) {
        ASSERT_TRUE(window->selectProductNode(QStringLiteral("P1")));
        window->TreeviewClick();
        way.handOver();
        main->activateWindow(); // the window manager hands the activation back
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get())) << way.what;
        EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtProNo"))->text(),
                  QStringLiteral("P2"))
            << way.what;
        EXPECT_EQ(listed(window->grid()), QStringList{QStringLiteral("M1")}) << way.what;
        EXPECT_FALSE(window->blnRet) << way.what;
    }
}

TEST_F(BillOfMaterials, CopiedLinesArePastedIntoAnotherProductsNewLines)
{
    seedLines();
    qe::test::execute(QStringLiteral("update T_EBom set F_Waste = 0.05, F_Remark = '靠近' where "
                                     "F_PartNo = 'M2'"));
    open();
    window->grid().selectRow(0);
    window->grid().selectionModel()->select(window->grid().model()->index(1, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    press("cmdCopy");
    ASSERT_TRUE(window->selectProductNode(QStringLiteral("S1")));
    window->TreeviewClick();
    click(Command::Add);
    press("cmdPaste");
    EXPECT_EQ(window->grid().maxRows(), 2) << "the blank new line is filled first";
    EXPECT_EQ(window->intAddCount, 2);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(lines("S1"), QStringLiteral("M1:2:0:0 M2:1:0.05:0"));
}

// Copied dates keep their century through the paste and the save, whatever their two-digit
// year shows.
TEST_F(BillOfMaterials, CopiedDatesKeepTheirCentury)
{
    qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, "
                                     "F_StartDate, F_EndDate) values ('P1', 'M1', 2, "
                                     "'1970-01-01', '2099-12-31')"));
    open();
    window->grid().selectRow(0);
    press("cmdCopy");
    ASSERT_TRUE(window->selectProductNode(QStringLiteral("S1")));
    window->TreeviewClick();
    click(Command::Add);
    press("cmdPaste");
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat(date(F_StartDate), ' ', "
                                              "date(F_EndDate)) from T_EBom where F_GoodsNo = "
                                              "'S1'"))
                  .toString(),
              QStringLiteral("1970-01-01 2099-12-31"));
}

// A copied cell that is no number or date stops the copy with the conversion's message; the
// rows before it are copied.
TEST_F(BillOfMaterials, ACopyStopsAtACellThatIsNoNumberOrDate)
{
    seedLines();
    for (const int col : {int(LeadDay), int(StartDate)}) {
        SCOPED_TRACE(col);
        open();
        window->grid().setText(2, col, QStringLiteral("x"));
        window->grid().selectRow(0);
        window->grid().selectionModel()->select(window->grid().model()->index(1, 0),
                                                QItemSelectionModel::Select |
                                                    QItemSelectionModel::Rows);
        messages.clear();
        press("cmdCopy");
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
        ASSERT_TRUE(window->selectProductNode(QStringLiteral("S1")));
        window->TreeviewClick();
        click(Command::Add);
        press("cmdPaste");
        EXPECT_EQ(window->grid().maxRows(), 1) << "the first row only";
        EXPECT_EQ(window->grid().text(1, PartNo), QStringLiteral("M1"));
        close();
    }
}

// A date typed in the workstation's short form, or as year.month.day, is copied and pasted as
// that date, on a Chinese workstation and on a US one alike.
TEST_F(BillOfMaterials, ACopiedDateTypedInAnyDateFormIsThatDate)
{
    seedLines();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        for (const QString &typed :
             {workstation.toString(QDate(2026, 3, 4), QLocale::ShortFormat),
              QStringLiteral("2026.3.4")}) {
            SCOPED_TRACE(typed.toStdString());
            qe::test::execute(QStringLiteral("delete from T_EBom where F_GoodsNo = 'S1'"));
            open();
            window->grid().setText(1, StartDate, typed);
            window->grid().selectRow(0);
            messages.clear();
            press("cmdCopy");
            ASSERT_TRUE(window->selectProductNode(QStringLiteral("S1")));
            window->TreeviewClick();
            click(Command::Add);
            press("cmdPaste");
            click(Command::Save);
            EXPECT_EQ(messages.texts(), QStringList());
            EXPECT_EQ(qe::test::scalar(QStringLiteral("select date(F_StartDate) from T_EBom "
                                                      "where F_GoodsNo = 'S1'"))
                          .toString(),
                      QStringLiteral("2026-03-04"));
            close();
        }
    });
}

// A date typed into a new line is the day it names: in the workstation's short form first (on
// a US workstation 11/12/26 is 12 November 2026, not the cells' year-first form), else in the
// cells' own yy/MM/dd form or as year.month.day.
TEST_F(BillOfMaterials, ATypedDateIsStoredAsTheDayItNames)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QDate november(2026, 11, 12);
        const struct {
            QString typed;
            QDate day;
        } cases[] = {
            {workstation.toString(november, QLocale::ShortFormat), november},
            {workstation.toString(QDate(2026, 3, 4), QLocale::ShortFormat), QDate(2026, 3, 4)},
            {QStringLiteral("26/11/12"), november},
            {QStringLiteral("2026.11.12"), november},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            qe::test::clearTables({"T_EBom", "T_EBOMCheck"});
            open();
            addLine(QStringLiteral("M1"), QStringLiteral("2"));
            window->grid().setText(window->grid().maxRows(), StartDate, c.typed);
            messages.clear();
            click(Command::Save);
            EXPECT_EQ(messages.texts(), QStringList());
            EXPECT_EQ(qe::test::scalar(QStringLiteral("select date(F_StartDate) from T_EBom"))
                          .toString(),
                      c.day.toString(Qt::ISODate));
            close();
        }
    });
}

// A date cell of blanks alone is no empty date: the copy stops there with the conversion's
// message, as at a text that is no date.
TEST_F(BillOfMaterials, ACopiedDateCellOfBlanksIsNoDate)
{
    seedLines();
    open();
    window->grid().setText(2, StartDate, QStringLiteral("  "));
    window->grid().selectRow(0);
    window->grid().selectionModel()->select(window->grid().model()->index(1, 0),
                                            QItemSelectionModel::Select |
                                                QItemSelectionModel::Rows);
    messages.clear();
    press("cmdCopy");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
    ASSERT_TRUE(window->selectProductNode(QStringLiteral("S1")));
    window->TreeviewClick();
    click(Command::Add);
    press("cmdPaste");
    EXPECT_EQ(window->grid().maxRows(), 1) << "the first row only";
}

// "<" hides the product tree and ">" shows it again; either way the product number has the
// focus.
// Hiding the tree gives the frame the window's width and the grid the frame's less 400 twips;
// showing it again leaves the frame 9255 twips wide and the grid 8805 (15 to a pixel), the
// product number box as wide as before, and the focus on it each time.
TEST_F(BillOfMaterials, TheTreeToggleLeavesTheFocusOnTheProductNumber)
{
    open();
    auto *tree = window->findChild<QWidget *>(QStringLiteral("treBOM"));
    ASSERT_NE(tree, nullptr);
    auto *frame = window->findChild<QWidget *>(QStringLiteral("Frame1"));
    auto *number = window->findChild<QLineEdit *>(QStringLiteral("txtProNo"));
    auto *timber = window->findChild<QLineEdit *>(QStringLiteral("txtTimber"));
    const int numberWidth = number->width();
    const int third = tree->width() / 3;
    const struct {
        bool shown;
        const char *caption;
        int numberWidth;
    } cases[] = {{false, ">", numberWidth + third},
                 {true, "<", numberWidth},
                 {false, ">", numberWidth + third},
                 {true, "<", numberWidth}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        tree->setFocus();
        press("cmdResize");
        QApplication::sendPostedEvents();
        EXPECT_EQ(tree->isVisible(), c.shown);
        EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmdResize"))->text(),
                  QString::fromLatin1(c.caption));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtProNo"));
        EXPECT_EQ(number->width(), c.numberWidth);
        EXPECT_EQ(timber->width(), c.numberWidth / 2);
        if (c.shown) {
            EXPECT_EQ(frame->width(), 617);
            EXPECT_EQ(window->grid().width(), 587);
        } else {
            EXPECT_EQ(window->grid().width(), tree->parentWidget()->width() - 27);
        }
    }
}

// The shown product's name and specification show whole while the pointer rests on their box:
// the name's tip left of the window's middle, the specification's right of it, a sixth of the
// window down; leaving the box hides and empties the tip.
TEST_F(BillOfMaterials, TheProductNameAndSpecificationShowWholeUnderThePointer)
{
    open();
    auto *tip = window->findChild<QLineEdit *>(QStringLiteral("txtTip"));
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->isVisible());
    struct Case {
        const char *box, *text;
        int left; // the tip's left edge from the window's middle, in box widths x 4
    } const cases[] = {{"txtProName", "显示屏", -4}, {"txtProDesc", "7寸", 1}};
    for (const Case &c : cases) {
        auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(c.box));
        box->setText(QString::fromUtf8(c.text));
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(box, &move);
        EXPECT_TRUE(tip->isVisible()) << c.box;
        EXPECT_EQ(tip->text(), QString::fromUtf8(c.text));
        EXPECT_EQ(tip->pos(), QPoint(window->width() / 2 + c.left * box->width() / 4,
                                     window->height() / 6 + box->height()))
            << c.box;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box, &leave);
        EXPECT_FALSE(tip->isVisible());
        EXPECT_EQ(tip->text(), QString());
    }
}

} // namespace

// After a save the row the cursor stood on comes to the top of the grid, scrolled fully left.
TEST_F(BillOfMaterials, AfterASaveTheCursorsRowComesToTheTopOfTheGrid)
{
    QStringList items, bom;
    for (int i = 1; i <= 60; ++i) {
        const QString no = QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'));
        items << QStringLiteral("('%1', '材料', '料', '', '个', 0, 0)").arg(no);
        bom << QStringLiteral("('P1', '%1', 1)").arg(no);
    }
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, "
                                     "F_ItemDesc, F_Unit, F_Waste, F_AsseItem) values ") +
                      items.join(u','));
    qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values ") +
                      bom.join(u','));
    open();
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 60);
    click(Command::Update);
    g.setActiveCell(20, Dosage);
    const QString kept = g.text(20, PartNo);
    g.horizontalScrollBar()->setValue(g.horizontalScrollBar()->maximum());
    click(Command::Save);
    ASSERT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(g.text(g.activeRow(), PartNo), kept);
    EXPECT_EQ(g.rowAt(0) + 1, g.activeRow());
    EXPECT_EQ(g.horizontalScrollBar()->value(), g.horizontalScrollBar()->minimum());
}

// Enter on the last cell of the last new line saves it and opens the next new line at once.
TEST_F(BillOfMaterials, EnterOnTheLastCellSavesAndOpensTheNextLine)
{
    open();
    addLine(QStringLiteral("M1"), QStringLiteral("2"));
    auto &g = window->grid();
    g.setActiveCell(g.maxRows(), 16);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(lines(), QStringLiteral("M1:2:0.02:0"));
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(2, PartNo), QString());
    EXPECT_EQ(window->intAddCount, 1);
}

// A fault inside the save shows under the window's caption with the critical icon, whether
// the toolbar or Enter on the last cell ran the save.
TEST_F(BillOfMaterials, AFaultInTheSaveShowsUnderTheCaption)
{
    open();
    auto &g = window->grid();
    const struct {
        const char *name;
        std::function<void()> save;
    } ways[] = {
        {"the toolbar", [&] { click(Command::Save); }},
        {"Enter on the last cell",
         [&] {
             g.setActiveCell(g.maxRows(), 16);
             QTest::keyClick(&g, Qt::Key_Return);
         }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        click(Command::Add);
        // An item that does not exist: the save's own box for it is made to fail.
        g.setText(g.maxRows(), PartNo, QStringLiteral("X9"));
        g.setText(g.maxRows(), Dosage, QStringLiteral("1"));
        messages.clear();
        qe::ui::MessageHandler shown;
        shown = qe::ui::setMessageHandler([&shown](const qe::ui::Message &m) {
            if (m.text == QStringLiteral("物料编号不存在，请重新输入！"))
                throw std::runtime_error("the box failed");
            return shown(m);
        });
        way.save();
        qe::ui::setMessageHandler(std::move(shown));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].text, shell::programFaultText());
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("工程-产品BOM"));
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        click(Command::Null);
    }
    EXPECT_EQ(lines(), QString());
}

// The paste fills the copied columns only: what the clerk typed into the free fields of the
// blank new line stays, and the source's free fields are not carried over.
TEST_F(BillOfMaterials, APasteLeavesTheFreeFieldsOfTheRow)
{
    seedLines();
    qe::test::execute(QStringLiteral("update T_EBom set F_RowFree1 = '源一', F_RowFree2 = '源二'"));
    open();
    window->grid().selectRow(0);
    press("cmdCopy");
    ASSERT_TRUE(window->selectProductNode(QStringLiteral("S1")));
    window->TreeviewClick();
    click(Command::Add);
    auto &g = window->grid();
    g.setText(1, 12, QStringLiteral("已填"));
    press("cmdPaste");
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, PartNo), QStringLiteral("M1"));
    EXPECT_EQ(g.text(1, 12), QStringLiteral("已填"));
    EXPECT_EQ(g.text(1, 13), QString());
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_RowFree1, F_RowFree2) "
                                              "from T_EBom where F_GoodsNo = 'S1'"))
                  .toString(),
              QStringLiteral("已填|"));
}

// A click on a product shows its lines once: the tree's click is its choice of the product.
TEST_F(BillOfMaterials, AClickOnAProductShowsItOnce)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName) values "
                                     "('P2', '成品', '键盘')"));
    seedLines();
    open();
    qe::test::expectAClickShowsTheNodeOnce(window->tree(),
                                           window->tree().findText(QStringLiteral("P2")),
                                           window->tree().findText(QStringLiteral("P1")));
}

// A click beside the products shows the chosen product again, as a click on it does.
TEST_F(BillOfMaterials, AClickBesideTheProductsShowsTheChosenProductAgain)
{
    seedLines();
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QStringLiteral("P1")));
}
