#include "app/common/frmGetCProviderNo.h"
#include "app/engineering/frmQueryEItem.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmABatchInput.h"
#include "app/warehouse/FrmQueryStock1.h"
#include "app/warehouse/StockInPrints.h"
#include "app/warehouse/frmFromQItem.h"
#include "app/warehouse/frmWInStock.h"
#include "app/warehouse/frmWInStockQuery.h"
#include "app/warehouse/frmWInStockQueryNo.h"
#include "platform/db/Connection.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/ContentTip.h"
#include "tests/support/GridTyping.h"
#include "tests/support/HeaderEditing.h"
#include "tests/support/PrintStartsAtShownNote.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstations.h"
#include "tests/support/RunRights.h"

#include <optional>
#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using stockapp::frmWInStock;
using toolbar::Command;
using namespace Qt::StringLiterals;
namespace inCol = stockapp::inCol;

namespace {

// Takes a table away while a save runs, so the save fails after most of its writes.
class TakenAway {
public:
    explicit TakenAway(const QString &table) : m_table(table)
    {
        execute(u"rename table %1 to w_away"_s.arg(m_table));
    }
    ~TakenAway() { execute(u"rename table w_away to %1"_s.arg(m_table)); }
    TakenAway(const TakenAway &) = delete;
    TakenAway &operator=(const TakenAway &) = delete;

private:
    QString m_table;
};

class StockInWindow : public qe::test::DocumentWindowTest<frmWInStock> {
protected:
    // A note of that kind from that deliverer, stored now; its number.
    static QString storedNote(int kind, const char *deliverer, qint64 number = firstOfToday())
    {
        execute(u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType, F_DepartNo) "
                "values (%1, now(), %2, '%3')"_s.arg(number).arg(kind).arg(
                    QString::fromLatin1(deliverer)));
        return QString::number(number);
    }
    // Saves as the clerk does and, as the clerk does to see a new note, clicks the node the save
    // added: the save itself shows the node chosen before Add again.
    void saveAndOpenNew()
    {
        const QStringList before = noteNodes();
        click(Command::Save);
        for (const QString &number : noteNodes())
            if (!before.contains(number)) {
                window->openDocument(number);
                return;
            }
    }
    // The note numbers the tree lists, under their months.
    QStringList noteNodes() const
    {
        QStringList numbers;
        for (QTreeWidgetItemIterator it(&window->tree()); *it; ++it)
            if ((*it)->parent() && (*it)->parent()->parent())
                numbers << (*it)->text(0);
        return numbers;
    }
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables(
            {"T_WInStockh", "T_WInStocki", "T_WStockQtyi", "T_WStockQtyh", "T_CPurh", "T_CPuri",
             "T_CProvider", "T_EItem", "T_WPlace", "T_SModule", "T_SRight", "T_SLog",
             "T_FShouldPayh", "T_FShouldPayi", "T_FShouldPayv", "T_FSuppSet", "T_SCurrency",
             "t_ibt1", "t_oibt", "t_bcprint", "T_WPurOuti", "T_QItemi", "T_QItemh", "T_SUser",
             "T_SCompany", "T_SDepartment", "t_witemchkouti"});
        if (!shell::WindowRegistry::instance().has(u"frmWInStockQueryNo"_s))
            shell::WindowRegistry::instance().add(u"frmWInStockQueryNo"_s,
                                                  [] { return new stockapp::frmWInStockQueryNo; });
        if (!shell::WindowRegistry::instance().has(u"frmFromQItem"_s))
            shell::WindowRegistry::instance().add(u"frmFromQItem"_s,
                                                  [] { return new stockapp::frmFromQItem; });
        if (!shell::WindowRegistry::instance().has(u"FrmABatchInput"_s))
            shell::WindowRegistry::instance().add(u"FrmABatchInput"_s,
                                                  [] { return new stockapp::FrmABatchInput; });
        qe::test::grantWindow(u"Wap003"_s, u"入库单"_s, u"frmWInStock"_s,
                              {u"F_AddRight"_s, u"F_ModifyRight"_s, u"F_DeleteRight"_s,
                               u"F_QueryRight"_s, u"F_PrintRight"_s});
        shell::Session::current().userId = u"U1"_s;
        execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) "
                "values ('S1', '甲厂', '甲厂有限公司', 1), ('W1', '乙厂', '乙厂', 2)"_s);
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_PlaceID) "
                "values ('A1', '螺丝', 'M3', '个', 'P1')"_s);
        execute(u"insert into T_WPlace values ('P1', '一号仓'), ('P2', '二号仓')"_s);
        execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyWhetherNational) "
                "values ('RMB', 1)"_s);
        execute(u"insert into T_CPurh (F_PurNo, F_ProviderNo, F_Status, F_Approve) "
                "values (900, 'S1', 2, 'U1')"_s);
        execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_PurQty, F_Price, F_DisPerRow, "
                "F_CurrencyID, F_Status) values (900, '1', 'A1', 10, 8, 0, 'RMB', 2)"_s);
    }
    QComboBox &combo(const QString &name) { return *qobject_cast<QComboBox *>(window->field(name)); }
    // Adds a purchase note of supplier S1.
    void addPurchaseNoteOfS1()
    {
        click(Command::Add);
        combo(u"cboInIType"_s).setCurrentIndex(2);
        window->setFieldText(u"txtDepartNo"_s, u"S1"_s);
    }
    // A new purchase note of supplier S1 with the picker of its inspected lines open.
    stockapp::frmFromQItem *openInspectedLinesOfSupplierS1()
    {
        open();
        addPurchaseNoteOfS1();
        QTest::mouseClick(window->findChild<QPushButton *>(u"cmdFromQItem"_s), Qt::LeftButton);
        return qobject_cast<stockapp::frmFromQItem *>(
            shell::WindowRegistry::instance().openWindow(u"frmFromQItem"_s));
    }
    // Starts a purchase note of supplier S1 with one line of order 900's item A1, whose
    // quantity still to come, 10, and place the grid fills in.
    void addPurchaseLine(const QString &qty = {})
    {
        addPurchaseNoteOfS1();
        QTest::mouseClick(window->lineButton(u"cmdadditem"_s), Qt::LeftButton);
        qe::test::typeIntoCell(window->grid(), 1, inCol::Source, u"900"_s);
        qe::test::typeIntoCell(window->grid(), 1, inCol::Item, u"A1"_s);
        if (!qty.isEmpty())
            qe::test::typeIntoCell(window->grid(), 1, inCol::Qty, qty);
    }
    // What a purchase of 10 of A1 on order 900 moves, in one line.
    static QString postings()
    {
        return scalarText(
            u"select concat_ws('|', (select count(*) from T_WInStockh), "
            "(select group_concat(F_InQty + 0, '@', F_PlaceID, ' acc', F_AccNo > 0, "
            "' cost', coalesce(F_StockPrice, '-')) from T_WInStocki), "
            "(select coalesce(sum(F_StockQty), 0) + 0 from T_WStockQtyi), "
            "(select concat(F_SendQty + 0, '/', F_Status) from T_CPuri), "
            "(select F_Status from T_CPurh), (select count(*) from T_FShouldPayi), "
            "(select count(*) from T_FShouldPayv))"_s);
    }
};

// A wheel notch steps through the focused list or grid of the note as an arrow key does.
TEST_F(StockInWindow, TheWheelStepsThroughListsAndGrids)
{
    open();
    EXPECT_EQ(window->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
}

// The line buttons and the serial capture stand at the frame's foot below the tabs, in sight on
// either page; the content tip's button stands on the lines' page.
TEST_F(StockInWindow, TheLineButtonsStayInSightOnEitherPage)
{
    open();
    auto *tabs = window->findChild<QTabWidget *>(u"SSTab1"_s);
    ASSERT_TRUE(tabs);
    for (int page = 0; page < tabs->count(); ++page) {
        SCOPED_TRACE(tabs->tabText(page).toStdString());
        tabs->setCurrentIndex(page);
        for (const char *name : {"cmdadditem", "cmdDelItem", "cmdBarCode"})
            EXPECT_TRUE(window->findChild<QPushButton *>(QString::fromLatin1(name))->isVisible())
                << name;
        EXPECT_EQ(window->findChild<QPushButton *>(u"cmdTip"_s)->isVisible(),
                  tabs->tabText(page) == u"入库明细"_s);
    }
}

TEST_F(StockInWindow, PurchaseNoteSavesWithEveryPostingAndDeletesWhole)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"最近12个月的入库单"_s);
    addPurchaseLine();
    EXPECT_EQ(window->fieldText(u"lblDepartNoTip"_s), u"甲厂"_s);
    EXPECT_EQ(window->grid().text(1, inCol::Name), u"螺丝"_s);
    EXPECT_EQ(window->grid().text(1, inCol::Qty), u"10"_s);
    EXPECT_EQ(window->grid().text(1, inCol::Place), u"一号仓"_s);
    window->setFieldText(u"txtgreight"_s, u"5"_s);
    combo(u"cboCurrency"_s).setCurrentIndex(combo(u"cboCurrency"_s).findText(u"RMB"_s));
    saveAndOpenNew();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(postings(), u"1|10@P1 acc1 cost8|10|10/1|1|1|1"_s);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(firstOfToday()));
    EXPECT_EQ(window->grid().text(1, inCol::Place), u"一号仓"_s);

    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              u"您确实要删除入库单%1吗？(明细将同时删除)"_s.arg(firstOfToday()));
    // The note, its payables and freight go; stock and order are taken back.
    EXPECT_EQ(postings(), u"0|0|0/2|2|0|0"_s);
}

// A new note's save puts its node under its month and brings it into view; the node chosen
// before Add stays chosen, and its note is the one shown after the save.
TEST_F(StockInWindow, ASavedNoteIsBroughtIntoViewAndTheChosenNoteShown)
{
    const QString older = storedNote(3, "S1", firstOfToday() + 5);
    open();
    ASSERT_EQ(window->tree().currentItem()->text(0), older);
    QTreeWidgetItem *month = window->tree().currentItem()->parent();
    addPurchaseLine();
    window->tree().collapseItem(month);
    const QStringList before = noteNodes();
    click(Command::Save);
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QStringList after = noteNodes();
    ASSERT_EQ(after.size(), before.size() + 1);
    QTreeWidgetItem *node = nullptr;
    for (const QString &number : after)
        if (!before.contains(number))
            node = window->tree().findText(number);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->parent(), month);
    EXPECT_TRUE(month->isExpanded());
    EXPECT_EQ(window->tree().currentItem()->text(0), older);
    EXPECT_EQ(window->shownDocumentNumber(), older);
}

// An error of the delete's own work, which no data operation told, shows its text under the
// window's caption with the critical icon, and the note stays.
TEST_F(StockInWindow, ADeleteErrorShowsUnderTheCaptionWithTheCriticalIcon)
{
    open();
    addPurchaseLine();
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    {
        TakenAway headers(u"T_WInStockh"_s);
        click(Command::Delete);
    }
    ASSERT_EQ(messages.messages().size(), 2) << messages.texts().join(u'|').toStdString();
    const qe::ui::Message &error = messages.messages().at(1);
    EXPECT_EQ(error.title, u"仓库-入库单"_s);
    EXPECT_EQ(error.icon, qe::ui::Icon::Critical);
    EXPECT_TRUE(error.text.contains(u"w_away"_s, Qt::CaseInsensitive) ||
                error.text.contains(u"T_WInStockh"_s, Qt::CaseInsensitive))
        << error.text.toStdString();
    EXPECT_EQ(scalarText(u"select count(*) from T_WInStockh"_s), u"1"_s);
}

// A place whose stock price is kept in another currency keeps it after its message, and the
// line still records its own cost: the note stands with every posting. A database error of
// the average's update ends the note instead, with nothing of it stored and the entry on screen.
TEST_F(StockInWindow, APlaceCostedInAnotherCurrencyKeepsItsPriceAndTheNoteIsStored)
{
    const struct {
        const char *name;
        const char *prepare;
        bool clash;
        const char *postings;
        const char *stock;
    } cases[] = {
        {"another currency", "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                             "F_StockPrice, F_CurrencyID) values ('A1', 'P1', 0, 3, 'USD')",
         true, "1|10@P1 acc1 cost8|10|10/1|1|1|0", "10/3USD"},
        {"database error", "create trigger tst_price_refused before update on T_WStockQtyi "
                           "for each row if not (new.F_StockPrice <=> old.F_StockPrice) then "
                           "signal sqlstate '45000' set message_text = 'price refused'; end if",
         false, "0|0|0/2|2|0|0", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        messages.clear();
        execute(QString::fromUtf8(c.prepare));
        open();
        addPurchaseLine();
        saveAndOpenNew();
        execute(u"drop trigger if exists tst_price_refused"_s);
        if (c.clash)
            EXPECT_EQ(messages.texts(), QStringList{u"币别不一致错误，成本更新失败"_s});
        else
            EXPECT_TRUE(messages.texts().join(u'|').contains(u"price refused"_s))
                << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(postings(), QString::fromUtf8(c.postings));
        EXPECT_EQ(scalarText(u"select concat(F_StockQty + 0, '/', F_StockPrice + 0, "
                             "F_CurrencyID) from T_WStockQtyi"_s),
                  QString::fromUtf8(c.stock));
        EXPECT_EQ(window->windowMode() == frame::WindowMode::Viewing, c.clash);
        EXPECT_EQ(window->grid().text(1, inCol::Item), u"A1"_s);
    }
}

// Without a base currency no line is costed, after the message saying so, and the note stands
// with all its other postings.
TEST_F(StockInWindow, WithoutABaseCurrencyTheNoteIsStoredUncosted)
{
    execute(u"update T_SCurrency set F_CurrencyWhetherNational = 0"_s);
    open();
    addPurchaseLine();
    saveAndOpenNew();
    EXPECT_EQ(messages.texts(), QStringList{u"没有设置本位币，成本维护失败，请检查"_s});
    EXPECT_EQ(postings(), u"1|10@P1 acc1 cost-|10|10/1|1|1|0"_s);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

// The document and posting dates are stored only when their text is a date; any other text
// stores the empty date, and the save goes on.
TEST_F(StockInWindow, DocumentAndPostingDatesAreStoredOnlyWhenTheyAreDates)
{
    open();
    for (const auto &c : qe::test::typedDates()) {
        SCOPED_TRACE(c.stored);
        messages.clear();
        addPurchaseLine(u"1"_s);
        window->setFieldText(u"txtDueDate"_s, QString::fromUtf8(c.due));
        window->setFieldText(u"txtTaxDate"_s, QString::fromUtf8(c.tax));
        saveAndOpenNew();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select concat(date(F_DueDate), '|', date(F_TaxDate)) "
                             "from T_WInStockh order by F_ItemINo desc limit 1"_s),
                  QString::fromUtf8(c.stored));
    }
}

// A line the table refuses stops the save with the note's own words and stores nothing: a
// line stored under its key already says only that, a database error first in its own words.
TEST_F(StockInWindow, ALineTheTableRefusesIsToldAndNothingIsStored)
{
    const struct {
        const char *fault;
        QStringList said;
    } cases[] = {
        {"insert into T_WInStocki (F_ItemINo, F_No) values (%1, '1')", {u"保存明细出错！"_s}},
        {"create trigger refuse_lines before insert on T_WInStocki for each row "
         "signal sqlstate '45000' set message_text = 'refused'",
         {u"refused"_s, u"保存明细出错！"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        qe::test::clearTables({"T_WInStockh", "T_WInStocki"});
        const QString fault = QString::fromUtf8(c.fault);
        execute(fault.contains(u"%1"_s) ? fault.arg(firstOfToday()) : fault);
        open();
        addPurchaseLine();
        messages.clear();
        saveAndOpenNew();
        execute(u"drop trigger if exists refuse_lines"_s);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(scalarText(u"select count(*) from T_WInStockh"_s), u"0"_s);
        close();
    }
}

// Saved again with another freight, the note's freight line is replaced under its number.
TEST_F(StockInWindow, AModifiedFreightKeepsItsLineOnTheStatement)
{
    open();
    addPurchaseLine();
    window->setFieldText(u"txtgreight"_s, u"5"_s);
    combo(u"cboCurrency"_s).setCurrentIndex(combo(u"cboCurrency"_s).findText(u"RMB"_s));
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    execute(u"insert into T_FShouldPayv (F_AccNo, F_No, F_Name, F_Value, F_Sort) "
            "select F_AccNo, 2, 'B9', 1, 1 from T_FShouldPayh limit 1"_s);
    click(Command::Update);
    window->setFieldText(u"txtgreight"_s, u"-20"_s);
    saveAndOpenNew();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_No, '/', F_Value + 0, '/', F_Sort order by F_No) "
                         "from T_FShouldPayv"_s),
              u"1/20/2,2/1/1"_s);
}

// 删除明细 with no line chosen says so and removes nothing; with one chosen it removes that row.
TEST_F(StockInWindow, RemovingALineNeedsAChosenLine)
{
    open();
    click(Command::Add);
    auto &g = window->grid();
    g.setMaxRows(2);
    auto *remove = window->lineButton(QStringLiteral("cmdDelItem"));
    g.setCurrentIndex({});
    messages.clear();
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请选中一行记录！")});
    EXPECT_EQ(g.maxRows(), 2);
    g.setActiveCell(2, 1);
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(g.maxRows(), 1);
}

TEST_F(StockInWindow, PrintByNoteNumberShowsEachLineWithItsOrderedQuantity)
{
    execute(u"insert into T_SUser (F_UserID, F_User, F_UserName) values ('U1', 'zhang', '张三')"_s);
    execute(u"insert into T_SCompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    stockapp::FrmQueryStock1 print;
    qe::test::openWithRunRight(print);
    EXPECT_EQ(window->shownDocumentNumber(), QString::number(firstOfToday()));
    print.txtProdStat().setText(window->shownDocumentNumber());
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(print.reportStatement());
    QStringList printed;
    while (rows.next())
        printed << u"%1 %2 %3 %4 %5 %6 %7"_s.arg(rows.record().value(u"f_departmentname"_s).toString(),
                                                 rows.record().value(u"f_initype"_s).toString(),
                                                 rows.record().value(u"F_ProdNo"_s).toString(),
                                                 rows.record().value(u"F_OrdQty"_s).toString(),
                                                 rows.record().value(u"F_Inqty"_s).toString(),
                                                 rows.record().value(u"F_username"_s).toString(),
                                                 rows.record().value(u"CA"_s).toString());
    EXPECT_EQ(printed, QStringList{u"采购厂商:甲厂 采购入库 900 10 4 张三 泉尼克"_s});
}

// The print by note number opened beside the note window starts at the number the note
// shows, whether the note is shown, modified or being added.
TEST_F(StockInWindow, PrintByNoteNumberStartsAtTheNumberTheNoteShowsInEveryMode)
{
    qe::test::grantWindow(u"Wrp005"_s, u"入库单（依入库单号）"_s, u"FrmQueryStock1"_s,
                          {u"F_PrintRight"_s});
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    qe::test::expectPrintStartsAtShownNoteInEveryMode<stockapp::FrmQueryStock1>(
        *window, u"txtItemINo"_s, [this] { click(Command::Update); }, [this] {
            click(Command::Null);
            click(Command::Add);
        });
}

// Print shows and hides the report panel. Each report button opens its report window only
// for a user with that window's run right, and refuses with this window's caption as title;
// either way the panel is hidden again.
TEST_F(StockInWindow, EachReportButtonOpensItsReportOnlyWithItsRunRight)
{
    qe::test::grantWindow(u"Wrp006"_s, u"入库单（依入库来由）"_s, u"FrmQueryStock2"_s,
                          {u"F_PrintRight"_s});
    if (!shell::WindowRegistry::instance().has(u"FrmQueryStock2"_s))
        shell::WindowRegistry::instance().add(u"FrmQueryStock2"_s,
                                              [] { return new stockapp::FrmQueryStock2; });
    open();
    QWidget *panel = window->findChild<QWidget *>(u"Picture1"_s);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    click(Command::Print);
    EXPECT_TRUE(panel->isVisible());
    click(Command::Print);
    EXPECT_FALSE(panel->isVisible());
    const struct {
        const char16_t *button, *report;
        bool granted;
    } cases[] = {{u"Command2", u"FrmQueryStock1", false},
                 {u"Command3", u"FrmQueryStock2", true},
                 {u"Command4", u"FrmQueryStock3", false}};
    for (const auto &c : cases) {
        const QString report = QString::fromUtf16(c.report);
        SCOPED_TRACE(report.toStdString());
        messages.clear();
        click(Command::Print);
        ASSERT_TRUE(panel->isVisible());
        QTest::mouseClick(window->findChild<QPushButton *>(QString::fromUtf16(c.button)),
                          Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
        QWidget *opened = shell::WindowRegistry::instance().openWindow(report);
        EXPECT_EQ(opened != nullptr, c.granted);
        if (c.granted) {
            EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        } else {
            ASSERT_EQ(messages.messages().size(), 1);
            EXPECT_EQ(messages.messages()[0].text, u"对不起，您没有查看本表单的权限！"_s);
            EXPECT_EQ(messages.messages()[0].title, u"仓库-入库单"_s);
            EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
        }
        if (opened)
            opened->close();
    }
}

// The picker writes the note date into every serial it takes in: a date that is no date stops
// the serial button with the conversion error, and no picker opens.
TEST_F(StockInWindow, ANoteDateThatIsNoDateOpensNoPicker)
{
    execute(u"update T_EItem set F_ItemBtch = 1"_s);
    open();
    addPurchaseLine(u"2"_s);
    window->setFieldText(u"txtItemIDate"_s, u"abc"_s);
    messages.clear();
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdBarCode"_s), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{u"类型不匹配"_s});
    const QWidget *picker = shell::WindowRegistry::instance().window(u"FrmABatchInput"_s);
    EXPECT_FALSE(picker && picker->isVisible());
}

TEST_F(StockInWindow, SerialsCapturedForAManagedItemAreStoredWithTheNote)
{
    execute(u"update T_EItem set F_ItemBtch = 1"_s);
    execute(u"insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
            "F_Status) values (71, 1, 'SN1', 'A1', '', 1), (72, 1, 'SN2', 'A1', '', 1), "
            "(73, 1, 'SN3', 'B9', '', 1)"_s);
    open();
    addPurchaseLine(u"2"_s);
    saveAndOpenNew();
    EXPECT_EQ(messages.texts().value(0), u"有序列号批次物料,选择数量与需求不符，请核对"_s);
    messages.clear();

    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdBarCode"_s), Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::FrmABatchInput *>(
        shell::WindowRegistry::instance().openWindow(u"FrmABatchInput"_s));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->gridOibt().maxRows(), 1);
    for (const QString &code : {u"SN1"_s, u"SN1"_s, u"SN3"_s, u"XX"_s})
        picker->ProcessScan(code);
    EXPECT_EQ(picker->gridIbt1().maxRows(), 1); // a repeat, another item, an unknown code
    EXPECT_FALSE(picker->CheckQuantities());
    picker->ProcessScan(u"SN2"_s);
    EXPECT_TRUE(picker->CheckQuantities());
    EXPECT_EQ(messages.texts(), QStringList{u"数量与需求不符，请核对"_s});
    picker->close();
    messages.clear();

    saveAndOpenNew();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_SysSerial, ':', F_BaseLinNum, ':', F_BaseEntry "
                         "order by F_SysSerial) from t_ibt1 where F_BaseNum = '%1'"_s
                             .arg(firstOfToday())),
              u"71:1:frmWInStock,72:1:frmWInStock"_s);
    // The stored note's view shows each line's remark from the note, and no kind column.
    window->grid().setText(1, inCol::Remark, u"线边备注"_s);
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdBarCode"_s), Qt::LeftButton);
    auto *view = qobject_cast<stockapp::FrmABatchInput *>(
        shell::WindowRegistry::instance().openWindow(u"FrmABatchInput"_s));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->gridOibt().maxRows(), 1);
    EXPECT_EQ(view->gridOibt().text(1, 10), u"线边备注"_s);
    EXPECT_EQ(view->gridOibt().text(1, 11), QString());
    view->close();
    messages.clear();
    // A note whose serials were taken in is neither modified nor deleted.
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0), u"有维护批次或序列号，不允许修改"_s);
    EXPECT_EQ(scalarText(u"select count(*) from T_WInStockh"_s), u"1"_s);

    // A stored note's line without its place (a place deleted since) opens no capture.
    window->grid().setText(1, inCol::Place, {});
    messages.clear();
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdBarCode"_s), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{u"第1行仓库不存在，请检查"_s});
}

TEST_F(StockInWindow, InspectedLinesOfTheSupplierBecomeTheNotesLines)
{
    execute(u"insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType) values "
            "(31, curdate(), 3), (32, curdate(), 3), (33, curdate(), 1)"_s);
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_PurNo, F_ItemNo, F_AllowQty) values "
            "(31, '1', 900, 'A1', 6), (32, '1', 900, 'A1', 0), (33, '1', 0, 'A1', 5)"_s);
    auto *picker = openInspectedLinesOfSupplierS1();
    ASSERT_TRUE(picker);
    EXPECT_FALSE(window->isVisible()); // the note stands aside while the picker is over it
    // A wheel notch steps through the picker's list as an arrow key does.
    EXPECT_EQ(picker->findChildren<qe::widgets::WheelToArrowKeys *>().size(), 1);
    picker->cmdquery_Click();
    // Only the judged purchase line with good quantity is offered.
    ASSERT_EQ(picker->vasFromQItem().maxRows(), 1);
    EXPECT_EQ(picker->vasFromQItem().text(1, 2), u"31"_s);
    picker->vasFromQItem().setText(1, 1, u"√"_s);
    picker->cmdok_Click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(window->grid().text(1, inCol::Qty), u"6"_s);
    EXPECT_EQ(window->grid().text(1, inCol::Place), u"一号仓"_s);
    saveAndOpenNew();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_ItemINo from T_QItemi where F_ChkItemINo = 31"_s),
              QString::number(firstOfToday()));
}

// The picker offers a purchase order's lines only to its supplier: the order's supplier and
// the note's are compared upper-cased and otherwise as they stand, so a number that differs
// only in letter case matches and one with a blank before or after it does not.
TEST_F(StockInWindow, TheInspectedLinesPickerMatchesTheSupplierUpperCasedAndExactly)
{
    execute(u"insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType) values "
            "(31, curdate(), 3)"_s);
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_PurNo, F_ItemNo, F_AllowQty) values "
            "(31, '1', 900, 'A1', 6)"_s);
    open();
    const struct {
        QString deliverer;
        int rows;
    } cases[] = {{u"S1"_s, 1}, {u"s1"_s, 1}, {u"S1 "_s, 0}, {u" S1"_s, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE((u'[' + c.deliverer + u']').toStdString());
        click(Command::Add);
        combo(u"cboInIType"_s).setCurrentIndex(2);
        window->setFieldText(u"txtDepartNo"_s, c.deliverer);
        QTest::mouseClick(window->findChild<QPushButton *>(u"cmdFromQItem"_s), Qt::LeftButton);
        QPointer picker = qobject_cast<stockapp::frmFromQItem *>(
            shell::WindowRegistry::instance().openWindow(u"frmFromQItem"_s));
        ASSERT_TRUE(picker);
        picker->cmdquery_Click();
        EXPECT_EQ(picker->vasFromQItem().maxRows(), c.rows);
        picker->close();
        click(Command::Null);
    }
}

// The purchase-order bounds of the picker: a box that holds anything, blanks too, bounds the
// order number (blanks as 0) by the number its text begins with; only an empty box bounds
// nothing.
TEST_F(StockInWindow, TheInspectedLinesPickerBoundsTheOrderByEveryBoxNotEmpty)
{
    execute(u"insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType) values "
            "(31, curdate(), 3)"_s);
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_PurNo, F_ItemNo, F_AllowQty) values "
            "(31, '1', 900, 'A1', 6)"_s);
    auto *picker = openInspectedLinesOfSupplierS1();
    ASSERT_TRUE(picker);
    const struct {
        QString from, to;
        int rows;
    } bounds[] = {{{}, {}, 1},        {u"900"_s, u"900"_s, 1}, {u"901"_s, {}, 0},
                  {{}, u"899"_s, 0},  {u"  "_s, {}, 1},        {{}, u"  "_s, 0},
                  {u"901x"_s, {}, 0}, {{}, u"900x"_s, 1},      {u"9 01"_s, {}, 1}};
    for (const auto &b : bounds) {
        picker->findChild<QLineEdit *>(u"TxtProdNo"_s)->setText(b.from);
        picker->findChild<QLineEdit *>(u"txtProdNo2"_s)->setText(b.to);
        picker->cmdquery_Click();
        EXPECT_EQ(picker->vasFromQItem().maxRows(), b.rows)
            << '[' << b.from.toStdString() << "] [" << b.to.toStdString() << ']';
    }
}

// The picker's order column is headed "单号" until a line is listed; a listed line names it by
// its kind of order, and a later search listing nothing leaves that name.
TEST_F(StockInWindow, TheInspectedLinesPickerNamesItsOrderColumnByAListedLine)
{
    execute(u"insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType) values "
            "(31, curdate(), 3)"_s);
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_PurNo, F_ItemNo, F_AllowQty) values "
            "(31, '1', 900, 'A1', 6)"_s);
    auto *picker = openInspectedLinesOfSupplierS1();
    ASSERT_TRUE(picker);
    const struct {
        QString from;
        int rows;
        QString header;
    } searches[] = {{u"901"_s, 0, u"单号"_s}, {{}, 1, u"采购单号"_s}, {u"901"_s, 0, u"采购单号"_s}};
    for (const auto &s : searches) {
        picker->findChild<QLineEdit *>(u"TxtProdNo"_s)->setText(s.from);
        picker->cmdquery_Click();
        EXPECT_EQ(picker->vasFromQItem().maxRows(), s.rows) << s.from.toStdString();
        EXPECT_EQ(picker->vasFromQItem().text(0, 7), s.header) << s.from.toStdString();
    }
}

// A ticked line whose item cannot be read is told, stays as far as it was filled, and the
// confirmation goes on with the next ticked line; the picker then closes.
TEST_F(StockInWindow, ALineWhoseItemCannotBeReadStaysAndTheNextTickedLinesAreTaken)
{
    execute(u"insert into T_QItemh (F_ChkItemINo, F_ChkItemIDate, F_QType) values "
            "(31, curdate(), 3), (32, curdate(), 3)"_s);
    execute(u"insert into T_QItemi (F_ChkItemINo, F_No, F_PurNo, F_ItemNo, F_AllowQty) values "
            "(31, '1', 900, 'A1', 6), (32, '1', 900, 'A1', 4)"_s);
    QPointer picker = openInspectedLinesOfSupplierS1();
    ASSERT_TRUE(picker);
    picker->cmdquery_Click();
    ASSERT_EQ(picker->vasFromQItem().maxRows(), 2);
    for (int row : {1, 2})
        picker->vasFromQItem().setText(row, 1, u"√"_s);
    messages.clear();
    {
        TakenAway items(u"T_EItem"_s);
        picker->cmdok_Click();
    }
    EXPECT_EQ(messages.texts().size(), 2) << messages.texts().join(u'|').toStdString();
    EXPECT_TRUE(!picker || !picker->isVisible());
    EXPECT_TRUE(window->isVisible());
    const struct {
        int row;
        QString qty, inspection;
    } lines[] = {{1, u"6"_s, u"31"_s}, {2, u"4"_s, u"32"_s}};
    ASSERT_EQ(window->grid().maxRows(), 2);
    for (const auto &l : lines) {
        SCOPED_TRACE(l.row);
        EXPECT_EQ(window->grid().text(l.row, inCol::Source), u"900"_s);
        EXPECT_EQ(window->grid().text(l.row, inCol::Item), u"A1"_s);
        EXPECT_EQ(window->grid().text(l.row, inCol::Name), QString());
        EXPECT_EQ(window->grid().text(l.row, inCol::Qty), l.qty);
        EXPECT_EQ(window->grid().text(l.row, inCol::Inspection), l.inspection);
        EXPECT_EQ(window->grid().cells().formatAt(l.row, inCol::Place).items,
                  (QStringList{u"一号仓"_s, u"二号仓"_s}));
    }
}

TEST_F(StockInWindow, TheFinderShowsTheNoteOfTheChosenLine)
{
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    click(Command::Add);
    click(Command::Null);
    stockapp::frmWInStockQuery finder;
    finder.open();
    finder.box(u"txtPurNo"_s).setText(u"900"_s);
    finder.box(u"txtItemNo"_s).setText(u"A1"_s);
    finder.cmdquery_Click();
    ASSERT_EQ(finder.vasQuery().maxRows(), 1);
    EXPECT_EQ(finder.vasQuery().text(1, 1), QString::number(firstOfToday()));
    EXPECT_EQ(finder.vasQuery().text(1, 5), u"螺丝"_s);
    finder.box(u"txtItemNo"_s).setText(u"B9"_s);
    finder.cmdquery_Click();
    EXPECT_EQ(finder.vasQuery().maxRows(), 0);
    window->showFoundNote(QString::number(firstOfToday()));
    EXPECT_EQ(window->fieldText(u"txtItemINo"_s), QString::number(firstOfToday()));
}

// A number box bounds the search by what its text begins with, as the database reads a typed
// text against a number: letters after the figures do not make the bound 0, and the figures
// end at the first blank.
TEST_F(StockInWindow, TheFinderBoundsByTheNumberATypedTextBeginsWith)
{
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const struct {
        QString box, text;
        int found;
    } cases[] = {
        {u"txtPurNo"_s, u"901x"_s, 0},
        {u"txtPurNo"_s, u"9 01"_s, 1},
        {u"txtPurNo2"_s, u"900x"_s, 1},
        {u"txtPurNo2"_s, u" 900"_s, 1},
        {u"txtPurNo"_s, u" "_s, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.box + u'=' + c.text).toStdString());
        stockapp::frmWInStockQuery finder;
        finder.open();
        finder.box(c.box).setText(c.text);
        finder.cmdquery_Click();
        EXPECT_EQ(finder.vasQuery().maxRows(), c.found);
    }
}

// The finder's date boxes take a day as the workstation writes it, or as dates are typed:
// each bounds the search, whichever form it was typed in.
TEST_F(StockInWindow, TheFinderReadsTheDateBoxesAsTheWorkstationWritesDates)
{
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QDate today = qe::test::scalar(u"select curdate()"_s).toDate();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const struct {
            QString from, to;
            int found;
        } cases[] = {
            {workstation.toString(today, QLocale::ShortFormat),
             workstation.toString(today, QLocale::ShortFormat), 1},
            {workstation.toString(today.addDays(1), QLocale::ShortFormat), {}, 0},
            {{}, workstation.toString(today.addDays(-1), QLocale::ShortFormat), 0},
            {today.addDays(1).toString(u"yyyy-MM-dd"_s), {}, 0},
            // A box of blanks or of other text is a bound all the same, compared as the
            // database compares such a text with a date: below every day.
            {u"  "_s, {}, 1},
            {{}, u"  "_s, 0},
            {{}, u"abc"_s, 0},
        };
        stockapp::frmWInStockQuery finder;
        finder.open();
        for (const auto &c : cases) {
            SCOPED_TRACE((c.from + u'~' + c.to).toStdString());
            finder.box(u"txtItemIDate"_s).setText(c.from);
            finder.box(u"txtItemIDate2"_s).setText(c.to);
            finder.cmdquery_Click();
            EXPECT_EQ(finder.vasQuery().maxRows(), c.found);
        }
    });
}

TEST_F(StockInWindow, TheFinderPicksDatesItemsAndTheSupplierIntoItsBoxes)
{
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(u"frmGetCProviderNo"_s))
        registry.add(u"frmGetCProviderNo"_s, [] { return new commonapp::frmGetCProviderNo; });
    if (!registry.has(u"frmQueryEItem"_s))
        registry.add(u"frmQueryEItem"_s, [] { return new engapp::frmQueryEItem; });
    open();
    stockapp::frmWInStockQuery finder;
    finder.open();
    finder.show();
    for (const auto &[button, box] : {std::pair{u"cmdItemIDate"_s, u"txtItemIDate"_s},
                                      std::pair{u"cmdItemIDate2"_s, u"txtItemIDate2"_s}}) {
        finder.findChild<QAction *>(button)->trigger();
        auto *month = finder.box(box).findChild<QCalendarWidget *>(u"MonthView1"_s);
        ASSERT_TRUE(month && month->isVisible()) << box.toStdString();
        Q_EMIT month->clicked(QDate(2026, 3, 9));
        EXPECT_EQ(finder.box(box).text(), u"2026-03-09"_s);
        EXPECT_FALSE(month->isVisible());
    }
    // The finders are modal over this one and write their choice into the box named.
    const struct {
        QString button, box, finder, chosen;
    } finders[] = {{u"cmdItemNo"_s, u"txtItemNo"_s, u"frmQueryEItem"_s, u"A1"_s},
                   {u"cmdItemNo2"_s, u"txtItemNo2"_s, u"frmQueryEItem"_s, u"A1"_s},
                   {u"cmdQueryProviderNo"_s, u"txtProviderNo"_s, u"frmGetCProviderNo"_s, u"W1"_s}};
    for (const auto &f : finders) {
        finder.findChild<QAction *>(f.button)->trigger();
        auto *picker = qobject_cast<frame::PickerWindow *>(registry.openWindow(f.finder));
        ASSERT_TRUE(picker && picker->isVisible()) << f.button.toStdString();
        if (auto *suppliers = qobject_cast<commonapp::frmGetCProviderNo *>(picker))
            suppliers->cmdquery_Click();
        else if (auto *items = qobject_cast<engapp::frmQueryEItem *>(picker))
            items->QueryItems();
        int row = 1;
        for (; row <= picker->list().maxRows(); ++row) {
            bool has = false;
            for (int col = 1; col <= picker->list().maxCols() && !has; ++col)
                has = picker->list().text(row, col) == f.chosen;
            if (has)
                break;
        }
        ASSERT_LE(row, picker->list().maxRows()) << f.finder.toStdString();
        Q_EMIT picker->list().cellDoubleClicked(1, row);
        EXPECT_EQ(finder.box(f.box).text(), f.chosen) << f.button.toStdString();
        picker->close();
    }
}

TEST_F(StockInWindow, ANoteOfAnUnknownKindShowsItsNumberAndDateAndSaysSo)
{
    const qint64 number = firstOfToday();
    execute(u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType, F_DepartNo) "
            "values (%1, curdate(), 7, 'S1')"_s.arg(number));
    open();
    messages.clear();
    window->showFoundNote(QString::number(number));
    EXPECT_EQ(messages.texts(), QStringList{u"入库来由出错！"_s});
    EXPECT_EQ(window->fieldText(u"txtItemINo"_s), QString::number(number));
    EXPECT_FALSE(window->fieldText(u"txtItemIDate"_s).isEmpty());
    EXPECT_EQ(window->fieldText(u"txtDepartNo"_s), QString());
    EXPECT_EQ(combo(u"cboInIType"_s).currentIndex(), -1);
}

TEST_F(StockInWindow, PrintsByKindAndByInspectionSumTheirGroups)
{
    execute(u"insert into T_SCompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // Each row as "group ordered stocked-in A B".
    const auto printed = [](const stockapp::StockInPrintWindow &print, const QString &group) {
        QStringList rows;
        qe::db::Cursor q = qe::db::Connection::ofThread().exec(*print.reportStatement());
        while (q.next()) {
            const QSqlRecord r = q.record();
            rows << QStringList{r.value(group).toString(), r.value(u"F_OrdQty"_s).toString(),
                                r.value(u"F_Inqty"_s).toString(), r.value(u"A"_s).toString(),
                                r.value(u"Bb"_s).toString()}
                        .join(u' ');
        }
        return rows;
    };
    stockapp::FrmQueryStock2 byKind;
    qe::test::openWithRunRight(byKind);
    EXPECT_EQ(printed(byKind, u"f_initype"_s), QStringList{u"采购入库 10 4 10 4"_s});
    byKind.choice().setCurrentText(u"自制加工"_s);
    EXPECT_TRUE(printed(byKind, u"f_initype"_s).isEmpty());
    byKind.choice().setCurrentText(QString());
    EXPECT_EQ(printed(byKind, u"f_initype"_s), QStringList{u"采购入库 10 4 10 4"_s});
    // A batch bound is the number its text begins with: "202403010号" lies above the purchase
    // line's batch 0.
    byKind.box(u"StarProdNo"_s).setText(u"202403010号"_s);
    byKind.box(u"EndProdNo"_s).setText(u"2024030101"_s);
    EXPECT_TRUE(printed(byKind, u"f_initype"_s).isEmpty());
    byKind.box(u"StarProdNo"_s).setText(u"2024030101"_s);
    byKind.box(u"EndProdNo"_s).setText(u"20240301001"_s);
    EXPECT_FALSE(byKind.reportStatement());
    EXPECT_EQ(messages.texts(), QStringList{u"只能输入同为订单批号或采购单号 ！"_s});

    stockapp::FrmQueryStock3 byInspection;
    qe::test::openWithRunRight(byInspection);
    byInspection.choice().setCurrentText(u"未验收"_s);
    EXPECT_EQ(printed(byInspection, u"NoA"_s), QStringList{u"未验收单 10 4 10 4"_s});
    byInspection.choice().setCurrentText(u"已验收"_s);
    EXPECT_TRUE(printed(byInspection, u"NoA"_s).isEmpty());
}

// The kind and inspection lists open empty with their three and two entries; a line alike
// another in every printed column prints once, so the print by kind merges an inspected line
// with one that is not, where the print by inspection keeps them apart.
TEST_F(StockInWindow, LinesAlikeInEveryPrintedColumnPrintOnce)
{
    execute(u"insert into T_SCompany (F_CompanyID, F_CompanyName) values ('1', '泉尼克')"_s);
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    execute(u"create temporary table second_line as select * from T_WInStocki"_s);
    execute(u"update second_line set F_No = '2', F_ChkItemINo = 5"_s);
    execute(u"insert into T_WInStocki select * from second_line"_s);
    stockapp::FrmQueryStock2 byKind;
    qe::test::openWithRunRight(byKind);
    stockapp::FrmQueryStock3 byInspection;
    qe::test::openWithRunRight(byInspection);
    const struct {
        stockapp::StockInPrintWindow *print;
        QStringList entries;
        QStringList rows; // "ordered stocked-in A Bb", the ordered quantity summed per chosen line
    } cases[] = {
        {&byKind, {u"自制加工"_s, u"外发加工"_s, u"采购入库"_s}, {u"20 4 20 4"_s}},
        {&byInspection, {u"已验收"_s, u"未验收"_s}, {u"20 4 20 8"_s, u"20 4 20 8"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.print->objectName().toStdString());
        QStringList entries;
        for (int i = 0; i < c.print->choice().count(); ++i)
            entries << c.print->choice().itemText(i);
        EXPECT_EQ(entries, c.entries);
        EXPECT_EQ(c.print->choice().currentText(), QString());
        // A text typed and ended with Enter chooses no kind and adds no entry.
        c.print->choice().lineEdit()->setText(u"其他"_s);
        QTest::keyClick(c.print->choice().lineEdit(), Qt::Key_Return);
        EXPECT_EQ(c.print->choice().count(), c.entries.size());
        c.print->choice().setCurrentText(QString());
        QStringList rows;
        qe::db::Cursor q = qe::db::Connection::ofThread().exec(*c.print->reportStatement());
        while (q.next()) {
            const QSqlRecord r = q.record();
            rows << QStringList{r.value(u"F_OrdQty"_s).toString(), r.value(u"F_Inqty"_s).toString(),
                                r.value(u"A"_s).toString(), r.value(u"Bb"_s).toString()}
                        .join(u' ');
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(StockInWindow, TheDeliverersListOffersTheKindsDepartmentsOrSuppliers)
{
    execute(u"insert into T_SDepartment values ('D1', '生产部')"_s);
    open();
    click(Command::Add);
    combo(u"cboInIType"_s).setCurrentIndex(0);
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdQueryDepartNo"_s), Qt::LeftButton);
    auto *finder = qobject_cast<stockapp::frmWInStockQueryNo *>(
        shell::WindowRegistry::instance().openWindow(u"frmWInStockQueryNo"_s));
    ASSERT_TRUE(finder);
    ASSERT_EQ(finder->list().maxRows(), 1);
    EXPECT_EQ(finder->list().text(1, 2), u"生产部"_s);
    auto &list = finder->list();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                       list.visualRect(list.model()->index(0, 0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->fieldText(u"txtDepartNo"_s), u"D1"_s);
    EXPECT_EQ(window->fieldText(u"lblDepartNoTip"_s), u"生产部"_s);

    // The list writes the row's name as well, also after the kind was changed under it.
    combo(u"cboInIType"_s).setCurrentIndex(0);
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdQueryDepartNo"_s), Qt::LeftButton);
    finder = qobject_cast<stockapp::frmWInStockQueryNo *>(
        shell::WindowRegistry::instance().openWindow(u"frmWInStockQueryNo"_s));
    ASSERT_TRUE(finder);
    combo(u"cboInIType"_s).setCurrentIndex(2);
    QTest::mouseDClick(finder->list().viewport(), Qt::LeftButton, {},
                       finder->list().visualRect(finder->list().model()->index(0, 0)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(window->fieldText(u"txtDepartNo"_s), u"D1"_s);
    EXPECT_EQ(window->fieldText(u"lblDepartNoTip"_s), u"生产部"_s);
}

// The department list stays as it was read while it is open: a further click on the button
// brings it forward with the same rows.
TEST_F(StockInWindow, TheDeliverersListKeepsItsRowsWhileItIsOpen)
{
    execute(u"insert into T_SDepartment values ('D1', '生产部')"_s);
    open();
    click(Command::Add);
    combo(u"cboInIType"_s).setCurrentIndex(0);
    auto &findDeliverer = *window->findChild<QPushButton *>(u"cmdQueryDepartNo"_s);
    QTest::mouseClick(&findDeliverer, Qt::LeftButton);
    execute(u"insert into T_SDepartment values ('D2', '包装部')"_s);
    QTest::mouseClick(&findDeliverer, Qt::LeftButton);
    auto *finder = qobject_cast<stockapp::frmWInStockQueryNo *>(
        shell::WindowRegistry::instance().openWindow(u"frmWInStockQueryNo"_s));
    ASSERT_TRUE(finder);
    EXPECT_EQ(finder->list().maxRows(), 1);
}

// A change of kind empties the deliverer while its label still names the kind before: a
// supplier's contact and currency go when the note turns to own production, and a contact
// typed beside a department stays when it turns to a purchase.
TEST_F(StockInWindow, AChangeOfKindClearsWhatTheFormerKindsDelivererFilled)
{
    execute(u"insert into T_SDepartment values ('D1', '生产部')"_s);
    execute(u"update T_CProvider set F_Linkman_1st = '王经理', F_CurrencyID = 'RMB' "
            "where F_ProviderNo = 'S1'"_s);
    const struct {
        int from;
        const char *deliverer;
        const char *typedContact;
        int to;
        const char *contact;
        const char *currency;
    } cases[] = {
        {2, "S1", "", 0, "", ""},
        {0, "D1", "李", 2, "李", ""},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.deliverer);
        click(Command::Add);
        combo(u"cboInIType"_s).setCurrentIndex(c.from);
        window->setFieldText(u"txtDepartNo"_s, QString::fromLatin1(c.deliverer));
        if (*c.typedContact)
            window->setFieldText(u"txtAttn"_s, QString::fromUtf8(c.typedContact));
        combo(u"cboInIType"_s).setCurrentIndex(c.to);
        EXPECT_EQ(window->fieldText(u"txtAttn"_s), QString::fromUtf8(c.contact));
        EXPECT_EQ(combo(u"cboCurrency"_s).currentText(), QString::fromLatin1(c.currency));
        click(Command::Null);
    }
}

// With no stock-in type chosen the deliverer's button finds no one: neither the department
// list nor the supplier finder opens.
TEST_F(StockInWindow, TheDeliverersButtonDoesNothingWithoutAKind)
{
    open();
    click(Command::Add);
    combo(u"cboInIType"_s).setCurrentIndex(-1);
    QTest::mouseClick(window->findChild<QPushButton *>(u"cmdQueryDepartNo"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    for (const QString &finder : {u"frmWInStockQueryNo"_s, frame::SupplierFinder::windowName})
        EXPECT_EQ(shell::WindowRegistry::instance().openWindow(finder), nullptr)
            << finder.toStdString();
}

// A note the finder chose that the tree does not list (older than its twelve months) selects
// nothing: a modification goes on with its tree still off.
TEST_F(StockInWindow, AFoundNoteTheTreeDoesNotListLeavesAModificationAsItIs)
{
    const qint64 listed = firstOfToday();
    const qint64 old = 20200101001;
    execute(u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType, F_DepartNo) values "
            "(%1, now(), 2, 'W1'), (%2, '2020-01-01', 2, 'W1')"_s.arg(listed)
                .arg(old));
    open();
    window->showFoundNote(QString::number(listed));
    click(Command::Update);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    window->showFoundNote(QString::number(old));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    EXPECT_FALSE(window->tree().isEnabled());
    EXPECT_EQ(window->fieldText(u"txtItemINo"_s), QString::number(listed));
}

TEST_F(StockInWindow, SaveThatFailsLateLeavesNothing)
{
    open();
    addPurchaseLine();
    window->setFieldText(u"txtgreight"_s, u"5"_s);
    combo(u"cboCurrency"_s).setCurrentIndex(combo(u"cboCurrency"_s).findText(u"RMB"_s));
    {
        TakenAway freight(u"T_FShouldPayv"_s);
        saveAndOpenNew();
    }
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(postings(), u"0|0|0/2|2|0|0"_s);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
}

TEST_F(StockInWindow, SaveRefusesWhatItsChecksFind)
{
    struct Case {
        const char *what;
        std::function<void(frmWInStock &)> change;
        const char *message;
    };
    const Case cases[] = {
        {"freight without currency",
         [](frmWInStock &w) { w.setFieldText(u"txtgreight"_s, u"-5"_s); },
         "币别不能为空，请输入"},
        {"more than ordered",
         [](frmWInStock &w) {
             qe::test::typeIntoCell(w.grid(), 1, inCol::Qty, u"11"_s);
         },
         "累计入库数量不能大于采购数量，请重新输入！"},
        {"negative quantity",
         [](frmWInStock &w) {
             qe::test::typeIntoCell(w.grid(), 1, inCol::Qty, u"-1"_s);
         },
         "入库数量必须大于等于0！"},
        // "nan" reads as a number, yet no comparison holds it back.
        {"no finite quantity",
         [](frmWInStock &w) {
             qe::test::typeIntoCell(w.grid(), 1, inCol::Qty, u"nan"_s);
         },
         "入库数量必须是数字！"},
        // The place the line shows was renamed since the line was filled.
        {"unknown place",
         [](frmWInStock &) {
             execute(u"update T_WPlace set F_PlaceName = '旧一号仓' where F_PlaceID = 'P1'"_s);
         },
         "无效的储位！"},
        {"the same order and item twice",
         [](frmWInStock &w) {
             QTest::mouseClick(w.lineButton(u"cmdadditem"_s), Qt::LeftButton);
             qe::test::typeIntoCell(w.grid(), 2, inCol::Source, u"900"_s);
             w.grid().setText(2, inCol::Item, u"A1"_s);
         },
         "采购单号 + 产品编号 不能重复，请重新输入！"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        addPurchaseLine();
        messages.clear();
        c.change(*window);
        saveAndOpenNew();
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QString::fromUtf8(c.message))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select count(*) from T_WInStockh"_s), u"0"_s);
        click(Command::Null);
    }
}

// On a purchase note the tenth column shown is the inspection note's, so a place chosen is not
// validated at once: the whole line validation runs at the save. The place was renamed after
// the line's list was filled, so the list still offers its old name.
TEST_F(StockInWindow, APurchaseNoteValidatesAnUnknownPlaceOnlyAtTheSave)
{
    open();
    addPurchaseLine();
    execute(u"update T_WPlace set F_PlaceName = '旧二号仓' where F_PlaceID = 'P2'"_s);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, inCol::Place, u"二号仓"_s);
    ASSERT_EQ(window->grid().text(1, inCol::Place), u"二号仓"_s);
    EXPECT_EQ(messages.texts(), QStringList{});
    saveAndOpenNew();
    EXPECT_EQ(messages.texts().value(0), u"无效的储位！"_s);
}

// A line's place and, once its order is entered, a purchase line's item are picked from their
// lists: the place list offers every place, the item list the items still open on the order.
// Keys that name no entry leave the cell as it was, with nothing said; a choice stands, and the
// note stored takes it. An item typed before its order is judged at once: one the order does not
// buy, or no item at all, is refused and emptied.
TEST_F(StockInWindow, APlaceAndAPurchasedItemArePickedFromTheirLists)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('A2', '螺母')"_s);
    enum How { Picked, Keyed, BeforeTheOrder };
    struct Case {
        const char *what;
        int col;
        const char *typed;
        How how;
        const char *shown;   // the cell afterwards
        const char *message; // said by the typing; the save, when nothing is, says nothing
        const char *stored;  // the line's place once saved, "" for none
    };
    const Case cases[] = {
        {"keys naming no item", inCol::Item, "ZZ", Keyed, "A1", "", "P1"},
        {"keys naming no place", inCol::Place, "ZZ", Keyed, "一号仓", "", "P1"},
        {"an item the order does not buy", inCol::Item, "A2", BeforeTheOrder, "",
         "没有采购该物料，请检查", ""},
        {"no item at all", inCol::Item, "ZZ", BeforeTheOrder, "", "该物料不存在，请检查", ""},
        {"a listed place", inCol::Place, "二号仓", Picked, "二号仓", "", "P2"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        qe::test::clearTables({"T_WInStockh", "T_WInStocki", "T_WStockQtyi"});
        execute(u"update T_CPuri set F_SendQty = 0, F_Status = 2"_s);
        const QString typed = QString::fromUtf8(c.typed);
        if (c.how == BeforeTheOrder) {
            addPurchaseNoteOfS1();
            QTest::mouseClick(window->lineButton(u"cmdadditem"_s), Qt::LeftButton);
            messages.clear();
            qe::test::typeIntoCell(window->grid(), 1, c.col, typed);
        } else {
            addPurchaseLine();
            const qe::widgets::GridCellFormat place =
                window->grid().cells().formatAt(1, inCol::Place);
            EXPECT_EQ(place.items, (QStringList{u"一号仓"_s, u"二号仓"_s}));
            EXPECT_FALSE(place.listEditable);
            const qe::widgets::GridCellFormat item =
                window->grid().cells().formatAt(1, inCol::Item);
            EXPECT_EQ(item.items, QStringList{u"A1"_s});
            EXPECT_FALSE(item.listEditable);
            messages.clear();
            if (c.how == Picked) {
                qe::test::typeIntoCell(window->grid(), 1, c.col, typed);
            } else {
                window->grid().setActiveCell(1, c.col);
                window->grid().edit(window->grid().currentIndex());
                QWidget *editor = window->grid().indexWidget(window->grid().currentIndex());
                ASSERT_TRUE(editor);
                QTest::keyClicks(editor, typed);
                QTest::keyClick(editor, Qt::Key_Return);
            }
        }
        EXPECT_EQ(window->grid().text(1, c.col), QString::fromUtf8(c.shown));
        EXPECT_EQ(messages.texts(),
                  *c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        if (!*c.message) {
            saveAndOpenNew();
            EXPECT_EQ(messages.texts(), QStringList{});
        }
        EXPECT_EQ(scalarText(u"select coalesce(group_concat(F_PlaceID), '') from T_WInStocki"_s),
                  QString::fromUtf8(c.stored));
        if (window->windowMode() != frame::WindowMode::Viewing)
            click(Command::Null);
    }
}

TEST_F(StockInWindow, LinesWaitForAKindAndAKnownDeliverer)
{
    open();
    click(Command::Add);
    QTest::mouseClick(window->lineButton(u"cmdadditem"_s), Qt::LeftButton);
    combo(u"cboInIType"_s).setCurrentIndex(1);
    EXPECT_EQ(window->fieldLabel(u"txtDepartNo"_s)->text(), u"外发厂商"_s);
    window->setFieldText(u"txtDepartNo"_s, u"S1"_s); // a purchase supplier, not a processor
    QTest::mouseClick(window->lineButton(u"cmdadditem"_s), Qt::LeftButton);
    EXPECT_EQ(messages.texts(), (QStringList{u"入库来由不允许为空，请先选择入库来由！"_s,
                                             u"输入的编号有错或者为空，请先选择！"_s}));
    EXPECT_EQ(window->grid().maxRows(), 0);
    window->setFieldText(u"txtDepartNo"_s, u"W1"_s);
    EXPECT_EQ(window->fieldText(u"lblDepartNoTip"_s), u"乙厂"_s);
}


// A note whose goods a later return took back is not modified: a purchased note once its order
// has return lines, an outsourced note once its source has a product return.
TEST_F(StockInWindow, ModifyRefusesANoteThatGoodsWentBackFrom)
{
    const QString note = QString::number(firstOfToday());
    execute(u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType, F_DepartNo) values "
            "(%1, now(), 2, 'W1'), (%2, now(), 3, 'S1')"_s.arg(note)
                .arg(firstOfToday() + 1));
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_OrderOutNo, F_PurNo, F_ItemNo, F_InQty, "
            "F_PlaceID) values (%1, 1, 700, 0, 'A1', 2, 'P1'), (%2, 1, 0, 900, 'A1', 2, 'P1')"_s
                .arg(note)
                .arg(firstOfToday() + 1));
    const struct {
        QString number, returned, message;
    } cases[] = {
        {note, {}, {}},
        {note, u"insert into t_witemchkouti (F_ItemONo, F_No, F_OrderOutNo) values (1, '1', 700)"_s,
         u"已经产生成品退货的入库单禁止修改或删除"_s},
        {QString::number(firstOfToday() + 1), {}, {}},
        {QString::number(firstOfToday() + 1),
         u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo) values (1, '1', 900, 'A1')"_s,
         u"已经产生采购退料的入库单禁止修改或删除！"_s},
    };
    open();
    for (const auto &c : cases) {
        if (!c.returned.isEmpty())
            execute(c.returned);
        window->showFoundNote(c.number);
        ASSERT_EQ(window->fieldText(u"txtItemINo"_s), c.number);
        messages.clear();
        click(Command::Update);
        EXPECT_EQ(messages.texts().value(0), c.message) << c.number.toStdString();
        EXPECT_EQ(window->tree().isEnabled(), !c.message.isEmpty()) << c.number.toStdString();
        if (c.message.isEmpty())
            click(Command::Null);
    }
}

// Each line of an outsourced note is looked up by its source as the cell reads, a source of 0
// as well: a product return against any of them keeps the note from being modified, and the
// cursor stands on the source of the row that refused.
TEST_F(StockInWindow, EveryOutsourcedLineIsLookedUpByItsSourceAsShown)
{
    const QString note = storedNote(2, "W1");
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_OrderOutNo, F_PurNo, F_ItemNo, F_InQty, "
            "F_PlaceID) values (%1, 1, 0, 0, 'A1', 2, 'P1'), (%1, 2, 700, 0, 'A1', 2, 'P1')"_s
                .arg(note));
    const struct {
        int returnedOrder; // -1: no product return
        bool refused;
        int refusingRow;
    } cases[] = {{-1, false, 0}, {0, true, 1}, {700, true, 2}, {701, false, 0}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.returnedOrder);
        qe::test::clearTables({"t_witemchkouti"});
        if (c.returnedOrder >= 0)
            execute(u"insert into t_witemchkouti (F_ItemONo, F_No, F_OrderOutNo) values "
                    "(1, '1', %1)"_s.arg(c.returnedOrder));
        window->showFoundNote(note);
        ASSERT_EQ(window->grid().text(1, inCol::Source), u"0"_s);
        messages.clear();
        click(Command::Update);
        EXPECT_EQ(messages.texts(), c.refused ? QStringList{u"已经产生成品退货的入库单禁止修改或删除"_s}
                                              : QStringList{});
        EXPECT_EQ(window->windowMode(),
                  c.refused ? frame::WindowMode::Viewing : frame::WindowMode::Modifying);
        if (c.refused) {
            EXPECT_EQ(window->grid().activeRow(), c.refusingRow);
            EXPECT_EQ(window->grid().activeCol(), int(inCol::Source));
        } else {
            click(Command::Null);
        }
    }
}

// A look at what was booked against the note that the database fails (its serials, an
// outsourced note's product returns) is told under the program's title with the information
// icon and counts as nothing booked: the modify goes on.
TEST_F(StockInWindow, ALookUpTheDatabaseFailsIsToldAndTheModifyGoesOn)
{
    const QString note = storedNote(2, "W1");
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_OrderOutNo, F_PurNo, F_ItemNo, F_InQty, "
            "F_PlaceID) values (%1, 1, 700, 0, 'A1', 2, 'P1')"_s.arg(note));
    open();
    for (const QString table : {u"t_ibt1"_s, u"t_witemchkouti"_s}) {
        window->showFoundNote(note);
        ASSERT_EQ(window->fieldText(u"txtItemINo"_s), note);
        messages.clear();
        {
            TakenAway away(table);
            click(Command::Update);
        }
        ASSERT_EQ(messages.messages().size(), 1)
            << table.toStdString() << ": " << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information) << table.toStdString();
        EXPECT_EQ(messages.messages()[0].title, u"Quennick软件"_s) << table.toStdString();
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying) << table.toStdString();
        EXPECT_FALSE(window->tree().isEnabled()) << table.toStdString();
        click(Command::Null);
    }
}

// A serial look-up the database fails before a delete is told under the program's title with
// the information icon and stops the delete; a failure of the delete itself shows under the
// window's caption with the critical icon, as the save and the modify do. Either leaves the
// note.
TEST_F(StockInWindow, ADeleteTheDatabaseFailsIsToldAndLeavesTheNote)
{
    const struct {
        QString table;
        QStringList texts; // the question, when the delete comes as far as asking it
        qe::ui::Icon icon;
        QString title;
    } cases[] = {
        {u"t_ibt1"_s, {}, qe::ui::Icon::Information, u"Quennick软件"_s},
        {u"T_FShouldPayv"_s, {u"您确实要删除入库单%1吗？(明细将同时删除)"_s}, qe::ui::Icon::Critical,
         u"仓库-入库单"_s},
    };
    const QString note = storedNote(3, "S1");
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        window->showFoundNote(note);
        ASSERT_EQ(window->fieldText(u"txtItemINo"_s), note);
        messages.clear();
        if (!c.texts.isEmpty())
            messages.answerNext(qe::ui::Answer::Yes);
        {
            TakenAway away(c.table);
            click(Command::Delete);
        }
        const QList<qe::ui::Message> shown = messages.messages();
        ASSERT_EQ(shown.size(), c.texts.size() + 1) << messages.texts().join(u'|').toStdString();
        for (qsizetype i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(shown[i].text, c.texts[i].arg(note));
        EXPECT_EQ(shown.last().icon, c.icon);
        EXPECT_EQ(shown.last().title, c.title);
        EXPECT_EQ(scalarText(u"select count(*) from T_WInStockh"_s), u"1"_s);
    }
}

// Modify locks the kind and the deliverer for the stored note; the next Add, after a cancel or
// a save, offers both again.
TEST_F(StockInWindow, AfterAModifyTheNextNoteChoosesItsKindAgain)
{
    const QString note = storedNote(2, "W1");
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_OrderOutNo, F_PurNo, F_ItemNo, F_InQty, "
            "F_PlaceID) values (%1, 1, 700, 0, 'A1', 2, 'P1')"_s.arg(note));
    open();
    const auto locked = [&](const char *name) {
        QWidget *field = window->findChild<QWidget *>(QString::fromLatin1(name));
        if (auto *line = qobject_cast<QLineEdit *>(field); line && line->isReadOnly())
            return true;
        return !field->isEnabled() || field->testAttribute(Qt::WA_TransparentForMouseEvents) ||
               field->focusPolicy() == Qt::NoFocus;
    };
    window->showFoundNote(note);
    click(Command::Update);
    EXPECT_TRUE(locked("cboInIType"));
    EXPECT_TRUE(locked("txtDepartNo"));
    // A stored note's lines are neither added nor removed while it is modified.
    for (const QString &button : {u"cmdadditem"_s, u"cmdDelItem"_s})
        EXPECT_FALSE(window->lineButton(button)->isEnabled()) << button.toStdString();
    click(Command::Null);
    click(Command::Add);
    EXPECT_FALSE(locked("cboInIType"));
    EXPECT_FALSE(locked("txtDepartNo"));
    for (const QString &button : {u"cmdadditem"_s, u"cmdDelItem"_s})
        EXPECT_TRUE(window->lineButton(button)->isEnabled()) << button.toStdString();
}

// A note another workstation deleted while it was modified here gets none of its lines back:
// the clerk is told, and the window shows the notes as they stand.
TEST_F(StockInWindow, AModifiedNoteDeletedMeanwhileIsToldAndNotWrittenBack)
{
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    click(Command::Update);
    qe::test::typeIntoCell(window->grid(), 1, inCol::Qty, u"3"_s);
    execute(u"delete from T_WInStocki"_s);
    execute(u"delete from T_WInStockh"_s);
    messages.clear();
    saveAndOpenNew();
    EXPECT_EQ(messages.texts(), QStringList{u"本单已被其他用户删除，本次操作没有完成！"_s});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(scalarText(u"select concat((select count(*) from T_WInStockh), '|', "
                         "(select count(*) from T_WInStocki))"_s),
              u"0|0"_s);
}

// Modify locks what a stored line was received against; the save unlocks it before its
// checks, and a refusal leaves it unlocked.
TEST_F(StockInWindow, TheSaveUnlocksTheCellsModifyLocked)
{
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    click(Command::Update);
    const qe::widgets::Grid &g = window->grid();
    EXPECT_TRUE(g.isCellLocked(1, inCol::Source));
    qe::test::typeIntoCell(window->grid(), 1, inCol::Qty, u"-1"_s);
    messages.clear();
    saveAndOpenNew();
    EXPECT_EQ(messages.texts().value(0), u"入库数量必须大于等于0！"_s);
    for (int col : {int(inCol::Source), int(inCol::Batch), int(inCol::Item), int(inCol::Place)})
        EXPECT_FALSE(g.isCellLocked(1, col)) << col;
}

// The content tip the documents share closes with the stock-in window.
TEST_F(StockInWindow, ClosingTheWindowClosesTheContentTip)
{
    open();
    EXPECT_EQ(window->findChild<QPushButton *>(u"cmdMain"_s)->text(),
              u"仓库入库单              X"_s);
    const QPointer<QWidget> tip = qe::test::openContentTip();
    ASSERT_TRUE(tip && tip->isVisible());
    close();
    EXPECT_FALSE(tip && tip->isVisible());
}

// A typed batch fills the row from the item the row holds afterwards: a self-made batch whose
// notice is missing leaves columns 1 to 4 empty and nothing filled; an outsourced batch that is
// not found fills nothing, whatever item was typed before; a batch that is no number as a
// whole ends with the error box.
TEST_F(StockInWindow, ABatchFillsTheRowOnlyFromItsOwnItem)
{
    qe::test::clearTables({"T_POrder", "T_MMakePlanh"});
    execute(u"insert into T_POrder (F_ProdNo, F_ItemNo, F_WoNo, F_ProdQty) values (55, 'A1', 77, 9)"_s);
    const struct {
        int kindIndex;
        QString item, batch, message;
    } cases[] = {
        {0, {}, u"55"_s, u"生产单号不存在或是拆卸制令,拆卸制令请到生产管理->退料单做材料入库"_s},
        {1, u"A1"_s, u"56"_s, {}},
        // A batch must be a number as a whole.
        {0, {}, u"55abc"_s, u"类型不匹配"_s},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kindIndex);
        click(Command::Add);
        combo(u"cboInIType"_s).setCurrentIndex(c.kindIndex);
        window->grid().setMaxRows(1);
        if (!c.item.isEmpty())
            window->grid().setText(1, inCol::Item, c.item);
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, inCol::Batch, c.batch);
        EXPECT_EQ(messages.texts().value(0), c.message);
        for (int col : {int(inCol::Type), int(inCol::Name), int(inCol::Qty), int(inCol::Place)})
            EXPECT_EQ(window->grid().text(1, col), QString()) << col;
        // Their item comes from the batch; only purchase lines take a typed one.
        EXPECT_TRUE(window->grid().isCellLocked(1, inCol::Item));
        click(Command::Null);
    }
}


// The numbers the entry writes show as numbers, 0 too: the batch of a notice that names none,
// and an outsourced order's open batch 0 among those offered.
TEST_F(StockInWindow, EnteredSourcesWriteTheirNumbersZeroIncluded)
{
    qe::test::clearTables({"T_POrder", "T_MMakePlanh", "T_BOutMakeh", "T_BOutMakei"});
    execute(u"insert into T_MMakePlanh (F_WoNo, F_ProdNo, F_PrdType) values (70, 0, 1)"_s);
    execute(u"insert into T_BOutMakeh (F_OrderOutNo, F_ProviderNo) values (88, 'W1')"_s);
    execute(u"insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_Status) values "
            "(88, 0, 0), (88, 55, 0), (88, 56, 1)"_s);
    open();
    click(Command::Add);
    combo(u"cboInIType"_s).setCurrentIndex(0);
    window->grid().setMaxRows(1);
    // An item in the row keeps the notice from looking its batch up.
    window->grid().setText(1, inCol::Item, u"A1"_s);
    qe::test::typeIntoCell(window->grid(), 1, inCol::Source, u"70"_s);
    EXPECT_EQ(window->grid().text(1, inCol::Batch), u"0"_s);
    click(Command::Null);

    click(Command::Add);
    combo(u"cboInIType"_s).setCurrentIndex(1);
    window->setFieldText(u"txtDepartNo"_s, u"W1"_s);
    window->grid().setMaxRows(1);
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, inCol::Source, u"88"_s);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(window->grid().cells().formatAt(1, inCol::Batch).items,
              (QStringList{u"0"_s, u"55"_s}));
}

// The header editor of the empty line grid opens for a user with the run right of Aap079, and
// for no other.
TEST_F(StockInWindow, TheLineHeaderEditorTakesTheRightAap079)
{
    const struct {
        const char *granted;
        bool opens;
    } cases[] = {{nullptr, false}, {"Cxj333", false}, {"Aap079", true}};
    open();
    ASSERT_EQ(window->grid().maxRows(), 0);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.granted ? c.granted : "none");
        qe::test::grantOnlyAmong(c.granted, {u"Aap079"_s, u"Cxj333"_s});
        messages.clear();
        QString opened;
        QTimer::singleShot(0, [&] {
            if (QWidget *editor = QApplication::activeModalWidget()) {
                opened = editor->objectName();
                editor->close();
            }
        });
        Q_EMIT window->grid().cellDoubleClicked(1, 0);
        EXPECT_EQ(opened, c.opens ? u"frmAEditGrid"_s : QString());
        EXPECT_EQ(messages.texts(),
                  c.opens ? QStringList{} : QStringList{u"对不起，您没有查看本表单的权限！"_s});
    }
}

// Modify gives every line's place cell the places to choose from, so a save that unlocks the
// cells and then refuses leaves each place a list.
TEST_F(StockInWindow, ModifyGivesEveryLineItsPlaceList)
{
    const QString note = storedNote(3, "S1");
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_ItemNo, F_InQty, F_PlaceID) "
            "values (%1, 1, 900, 'A1', 2, 'P1'), (%1, 2, 900, 'A1', 1, 'P2')"_s.arg(note));
    open();
    window->showFoundNote(note);
    ASSERT_EQ(window->grid().maxRows(), 2);
    click(Command::Update);
    for (int row = 1; row <= 2; ++row)
        EXPECT_EQ(window->grid().cells().formatAt(row, inCol::Place).items,
                  (QStringList{u"一号仓"_s, u"二号仓"_s}))
            << row;
    click(Command::Null);
}

// A quantity still to come is proposed as the figure it is, so a clerk who keeps it receives
// exactly that.
TEST_F(StockInWindow, TheProposedQuantityIsTheWholeFigure)
{
    execute(u"update T_CPuri set F_PurQty = 1234567.25"_s);
    open();
    addPurchaseLine();
    EXPECT_EQ(window->grid().text(1, inCol::Qty), u"1234567.25"_s);
    saveAndOpenNew();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_InQty + 0 from T_WInStocki"_s), u"1234567.25"_s);
}

// A line the database will not delete, or a line whose note header is gone, ends the delete
// in the note's own words and leaves the lines with their postings.
TEST_F(StockInWindow, ALineThatCannotBeTakenBackIsToldAndTheNoteStays)
{
    const struct {
        const char *fault;
        const char *mend;
        QString message;
        QString dataLayer; // what the line store says first, under its critical icon
    } cases[] = {{"create trigger keep_lines before delete on T_WInStocki for each row "
                  "signal sqlstate '45000' set message_text = 'kept'",
                  "drop trigger keep_lines", u"删除明细失败！"_s, u"kept"_s},
                 {"delete from T_WInStockh", nullptr, u"查询入库单失败！"_s, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fault);
        qe::test::clearTables({"T_WInStockh", "T_WInStocki", "T_WStockQtyi", "T_WStockQtyh",
                               "T_FShouldPayh", "T_FShouldPayi", "T_FShouldPayv"});
        execute(u"update T_CPuri set F_SendQty = 0, F_Status = 2"_s);
        execute(u"update T_CPurh set F_Status = 2"_s);
        messages.clear();
        open();
        addPurchaseLine();
        saveAndOpenNew();
        ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        execute(QString::fromUtf8(c.fault));
        const QString before = postings();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        if (c.mend)
            execute(QString::fromUtf8(c.mend));
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_EQ(messages.texts().back(), c.message) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(messages.messages().back().icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages().back().title, u"Quennick软件"_s);
        const QStringList said = messages.texts();
        if (c.dataLayer.isEmpty()) {
            EXPECT_FALSE(said.contains(u"kept"_s));
        } else {
            ASSERT_GE(said.size(), 2);
            EXPECT_EQ(said.at(said.size() - 2), c.dataLayer);
            EXPECT_EQ(messages.messages().at(said.size() - 2).icon, qe::ui::Icon::Critical);
        }
        EXPECT_EQ(postings(), before);
    }
}

// A stored note shows its numbers as stored, 0 too; only a purchase line without an order
// shows its order cell blank.
TEST_F(StockInWindow, AStoredNoteShowsItsNumbersAsStored)
{
    const struct {
        int kind;
        const char *line; // F_PurNo, F_OrderOutNo
        QString source, batch;
        const char *deliverer;
    } cases[] = {{3, "0, 0", {}, {}, "S1"}, {2, "0, 700", u"700"_s, u"0"_s, "W1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        qe::test::clearTables({"T_WInStockh", "T_WInStocki"});
        const QString note = storedNote(c.kind, c.deliverer, firstOfToday() + c.kind);
        execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_OrderOutNo, F_ItemNo, "
                "F_InQty, F_PlaceID) values (%1, 1, %2, 'A1', 2, 'P1')"_s.arg(
                    note, QString::fromLatin1(c.line)));
        open();
        window->showFoundNote(note);
        ASSERT_EQ(window->grid().maxRows(), 1);
        const qe::widgets::Grid &g = window->grid();
        EXPECT_EQ(g.text(1, inCol::Source), c.source);
        if (c.kind != 3) {
            EXPECT_EQ(g.text(1, inCol::Batch), c.batch);
        }
        EXPECT_EQ(g.text(1, inCol::Inspection), u"0"_s);
        EXPECT_EQ(g.text(1, inCol::Statement), u"0"_s);
        close();
    }
}

} // namespace

// Another workstation receives against order 900 on a note of its own and commits while this
// save waits for the order's lines: the save holds its line against both notes, so the order
// never receives more than it ordered, and a line that no longer fits refuses the whole note.
struct ReceivedMeanwhileCase {
    const char *name;
    int otherReceived;
    bool saved;
    const char *orderLine; // received/status
};

class ReceivedMeanwhile : public StockInWindow,
                          public ::testing::WithParamInterface<ReceivedMeanwhileCase> {};

TEST_P(ReceivedMeanwhile, TheSaveHoldsItsLineAgainstTheOtherNote)
{
    const ReceivedMeanwhileCase c = GetParam();
    open();
    addPurchaseLine(u"6"_s);
    messages.clear();
    const QString other = QString::number(c.otherReceived);
    qe::test::whileAnotherCommits(
        {u"select 1 from T_CPuri where F_PurNo = 900 for update"_s,
         u"insert into T_WInStocki (F_ItemINo, F_No, F_PurNo, F_ItemNo, F_InQty, F_PlaceID) "
         "values (20200101001, 1, 900, 'A1', %1, 'P1')"_s.arg(other),
         u"update T_CPuri set F_SendQty = %1 where F_PurNo = 900"_s.arg(other)},
        [&] { saveAndOpenNew(); });
    EXPECT_EQ(scalarText(u"select count(*) from T_WInStockh"_s), c.saved ? u"1"_s : u"0"_s);
    EXPECT_EQ(scalarText(u"select sum(F_InQty) from T_WInStocki"_s),
              QString::number(c.otherReceived + (c.saved ? 6 : 0)));
    EXPECT_EQ(scalarText(u"select concat(F_SendQty + 0, '/', F_Status) from T_CPuri"_s),
              QString::fromUtf8(c.orderLine));
    EXPECT_EQ(scalarText(u"select coalesce(sum(F_StockQty), 0) + 0 from T_WStockQtyi"_s),
              c.saved ? u"6"_s : u"0"_s);
    EXPECT_EQ(messages.texts(),
              c.saved ? QStringList{} : QStringList{u"累计入库数量不能大于采购数量，请重新输入！"_s});
    EXPECT_EQ(window->windowMode(),
              c.saved ? frame::WindowMode::Viewing : frame::WindowMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(OtherNote, ReceivedMeanwhile,
                         ::testing::Values(ReceivedMeanwhileCase{"StillOrdered", 3, true, "9/2"},
                                           ReceivedMeanwhileCase{"NoLongerOrdered", 6, false,
                                                                 "6/2"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Another workstation saves a change of the note (its line now 7 instead of 4, with the stock
// and the order's receipt it books) and commits while this one deletes the note: the delete
// waits for the note and takes back what its line holds then, so nothing of it stays.
TEST_F(StockInWindow, ADeleteTakesBackTheLinesAsAChangeMeanwhileLeftThem)
{
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    const QString number = window->fieldText(u"txtItemINo"_s);
    ASSERT_EQ(postings().left(2), u"1|"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits(
        {u"update T_WInStockh set F_Comments = '改' where F_ItemINo = %1"_s.arg(number),
         u"update T_WInStocki set F_InQty = 7 where F_ItemINo = %1"_s.arg(number),
         u"update T_WStockQtyi set F_StockQty = F_StockQty + 3"_s,
         u"update T_CPuri set F_SendQty = 7 where F_PurNo = 900"_s},
        [&] { click(Command::Delete); });
    EXPECT_EQ(postings(), u"0|0|0/2|2|0|0"_s);
}

// Another workstation stores the number this note was settled on while its save runs: the
// save takes the day's next number, says so, and stores the note whole under it; the tree
// lists each note once.
TEST_F(StockInWindow, ANumberTakenDuringTheSaveIsTakenAgainAndTheNoteStored)
{
    open();
    addPurchaseLine(u"4"_s);
    messages.clear();
    const qint64 first = firstOfToday();
    qe::test::whileAnotherCommits({u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType) "
                                   "values (%1, curdate(), 3)"_s.arg(first)},
                                  [&] { saveAndOpenNew(); });
    EXPECT_EQ(messages.texts(), QStringList{u"该入库单号已被占用，系统将自动修改，请留意"_s});
    EXPECT_EQ(scalarText(u"select group_concat(F_ItemINo order by F_ItemINo) from T_WInStockh"_s),
              u"%1,%2"_s.arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(u"select group_concat(F_ItemINo, ':', F_InQty) from T_WInStocki"_s),
              u"%1:4"_s.arg(first + 1));
    EXPECT_EQ(scalarText(u"select concat(F_SendQty + 0, '/', F_Status) from T_CPuri"_s), u"4/2"_s);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"txtItemINo"_s), QString::number(first + 1));
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(first + 1));
}

// A note begun before midnight and saved after it, whose number another workstation stored
// meanwhile, is stored under today's first number: on a day without notes the day's next is
// its first.
TEST_F(StockInWindow, ANoteOfYesterdaysNumberStoredMeanwhileTakesTodaysFirst)
{
    open();
    {
        const qe::test::ServerClockAt evening;
        addPurchaseLine(u"4"_s);
    }
    ASSERT_EQ(window->fieldText(u"txtItemINo"_s), u"20190305001"_s);
    execute(u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType) "
            "values (20190305001, '2019-03-05', 3)"_s);
    messages.clear();
    saveAndOpenNew();
    const qint64 first = firstOfToday();
    EXPECT_EQ(messages.texts(), QStringList{u"该入库单号已被占用，系统将自动修改，请留意"_s});
    EXPECT_EQ(scalarText(u"select group_concat(F_ItemINo order by F_ItemINo) from T_WInStockh"_s),
              u"20190305001,%1"_s.arg(first));
    EXPECT_EQ(scalarText(u"select group_concat(F_ItemINo, ':', F_InQty) from T_WInStocki"_s),
              u"%1:4"_s.arg(first));
    EXPECT_EQ(window->fieldText(u"txtItemINo"_s), QString::number(first));
}

// A note saved under a number the tree still lists (another workstation deleted that note, and
// this one took its number again) is listed once, and once deleted it is listed no more.
TEST_F(StockInWindow, TheTreeListsEachStoredNoteOnce)
{
    const qint64 first = firstOfToday();
    execute(u"insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType) "
            "values (%1, curdate(), 3)"_s.arg(first));
    open();
    const auto listed = [&] {
        int n = 0;
        for (int i = 1; i <= window->tree().nodeCount(); ++i)
            n += window->tree().node(i) && window->tree().node(i)->text(0) == QString::number(first);
        return n;
    };
    ASSERT_EQ(listed(), 1);
    execute(u"delete from T_WInStockh"_s);
    addPurchaseLine(u"4"_s);
    window->setFieldText(u"txtItemINo"_s, QString::number(first));
    saveAndOpenNew();
    EXPECT_EQ(scalarText(u"select F_ItemINo from T_WInStockh"_s), QString::number(first));
    EXPECT_EQ(listed(), 1);
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(scalarText(u"select count(*) from T_WInStockh"_s), u"0"_s);
    EXPECT_EQ(listed(), 0);
}

// A deleted note's node goes and the tree's choice after it is shown: the next note of its
// month, else the one before it, else its month (which stays, empty, and shows nothing).
TEST_F(StockInWindow, ADeleteShowsTheNodeTheTreeChoosesInstead)
{
    const QString first = storedNote(3, "S1"), second = storedNote(3, "S1", firstOfToday() + 1),
                  third = storedNote(3, "S1", firstOfToday() + 2);
    const struct {
        const char *what;
        QString deleted, shown;
        const char *commands;
    } cases[] = {
        {"the month's first", third, second, "AMDQP"},
        {"the month's last", first, second, "AMDQP"},
        {"the month's only", second, {}, "AQP"},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        window->showFoundNote(c.deleted);
        ASSERT_EQ(window->fieldText(u"txtItemINo"_s), c.deleted);
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(window->tree().findText(c.deleted), nullptr);
        EXPECT_EQ(window->fieldText(u"txtItemINo"_s), c.shown);
        EXPECT_EQ(window->tree().currentItem()->text(0),
                  c.shown.isEmpty() ? u"%1年%2月入库单"_s.arg(c.deleted.left(4), c.deleted.mid(4, 2))
                                    : c.shown);
        EXPECT_EQ(usable(), QString::fromLatin1(c.commands));
    }
}

// Another workstation gives goods of order 900 back to the supplier and commits while this
// change of a stock-in of the order waits for the returns: the change is held against the
// return and refused whole with the window's own message, so the note the goods went back from
// stays as it was.
class ReturnedMeanwhile : public StockInWindow, public ::testing::WithParamInterface<Command> {};

TEST_P(ReturnedMeanwhile, TheChangeIsRefusedAndTheNoteKept)
{
    const Command change = GetParam();
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    const QString before = postings();
    ASSERT_EQ(before.left(2), u"1|"_s);
    if (change == Command::Save) {
        click(Command::Update);
        qe::test::typeIntoCell(window->grid(), 1, inCol::Qty, u"5"_s);
    }
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits(
        {u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty, F_BackType) "
         "values (1, '1', 900, 'A1', 2, 2)"_s},
        [&] { click(change); });
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
              u"已经产生采购退料的入库单禁止修改或删除！"_s);
    EXPECT_EQ(postings(), before);
}

INSTANTIATE_TEST_SUITE_P(Change, ReturnedMeanwhile,
                         ::testing::Values(Command::Save, Command::Delete), [](const auto &info) {
                             return std::string(info.param == Command::Save ? "Modify" : "Delete");
                         });

// Another workstation saves a change of the note that moves its line to order 901, gives goods
// of that order back to the supplier, and commits while this one deletes the note: the delete judges the returns by
// the orders the stored lines name then, so it is refused and the note stays.
TEST_F(StockInWindow, ADeleteIsRefusedByAReturnOnTheOrderTheStoredLinesNameMeanwhile)
{
    open();
    addPurchaseLine(u"4"_s);
    saveAndOpenNew();
    const QString number = window->fieldText(u"txtItemINo"_s);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits(
        {u"update T_WInStockh set F_Comments = '改' where F_ItemINo = %1"_s.arg(number),
         u"update T_WInStocki set F_PurNo = 901 where F_ItemINo = %1"_s.arg(number),
         u"insert into T_WPurOuti (F_BackNo, F_No, F_PurNo, F_ItemNo, F_BackQty, F_BackType) "
         "values (1, '1', 901, 'A1', 2, 2)"_s},
        [&] { click(Command::Delete); });
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
              u"已经产生采购退料的入库单禁止修改或删除！"_s);
    EXPECT_EQ(scalarText(u"select count(*) from T_WInStocki where F_ItemINo = %1"_s.arg(number)),
              u"1"_s);
}

namespace {

// A stored send mode, order type, currency or buyer shows as its list's entry; one the list
// lacks (a deleted entry, or the text with a blank before it) leaves the list empty.
TEST_F(StockInWindow, AStoredListValueTheListLacksLeavesTheListEmpty)
{
    qe::test::clearTables({"T_SSendMode", "T_BOrderType", "T_CBuyer"});
    execute(u"insert into T_SSendMode values ('空运')"_s);
    execute(u"insert into T_BOrderType values ('OT1')"_s);
    execute(u"insert into T_CBuyer (F_BuyerID) values ('B1')"_s);
    const struct {
        const char *delivery, *orderType, *currency, *buyer;
        bool listed;
    } cases[] = {{"空运", "OT1", "RMB", "B1", true},
                 {"海运", "OT9", "USD", "B9", false},
                 {" 空运", " OT1", " RMB", " B1", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.currency);
        qe::test::clearTables({"T_WInStockh"});
        const QString note = storedNote(3, "S1");
        execute(u"update T_WInStockh set F_Delivery = '%1', F_OrderType = '%2', "
                "F_Currency = '%3', F_BuYerID = '%4'"_s.arg(
                    QString::fromUtf8(c.delivery), QString::fromLatin1(c.orderType),
                    QString::fromLatin1(c.currency), QString::fromLatin1(c.buyer)));
        open();
        window->showFoundNote(note);
        const std::pair<const char16_t *, const char *> lists[] = {
            {u"cboSendmode", c.delivery},
            {u"CboOrderType", c.orderType},
            {u"cboCurrency", c.currency},
            {u"cboSalerID", c.buyer}};
        for (const auto &[name, stored] : lists) {
            SCOPED_TRACE(QString::fromUtf16(name).toStdString());
            EXPECT_EQ(combo(QString::fromUtf16(name)).currentText(),
                      c.listed ? QString::fromUtf8(stored) : QString());
            EXPECT_EQ(combo(QString::fromUtf16(name)).currentIndex() >= 0, c.listed);
        }
        close();
    }
}

} // namespace

// A note picked in the query window is shown only when no new note was begun since the last
// Modify: after an Add, cancelled or saved, the pick selects the note's node and the window
// keeps the note it shows; a Modify since lets the pick show the note.
TEST_F(StockInWindow, AFoundNoteWaitsForAModifyAfterAnAdd)
{
    enum class Before { AddCancelled, AddSaved, ModifiedAfterAdd };
    const struct {
        const char *steps;
        Before before;
        bool shown;
    } cases[] = {
        {"add, cancel", Before::AddCancelled, false},
        {"add, save", Before::AddSaved, false},
        {"add, cancel, modify, cancel", Before::ModifiedAfterAdd, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.steps);
        qe::test::clearTables({"T_WInStockh", "T_WInStocki", "T_WStockQtyi", "T_FShouldPayh",
                               "T_FShouldPayi", "T_FShouldPayv"});
        const QString picked = storedNote(2, "W1");
        storedNote(2, "W1", firstOfToday() + 1);
        open();
        if (c.before == Before::AddSaved) {
            addPurchaseLine();
            saveAndOpenNew();
        } else {
            click(Command::Add);
            click(Command::Null);
        }
        if (c.before == Before::ModifiedAfterAdd) {
            click(Command::Update);
            click(Command::Null);
        }
        ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing)
            << messages.texts().join(u'|').toStdString();
        const QString before = window->fieldText(u"txtItemINo"_s);
        ASSERT_NE(before, picked);
        window->showFoundNote(picked);
        EXPECT_EQ(window->tree().currentItem()->text(0), picked);
        EXPECT_EQ(window->fieldText(u"txtItemINo"_s), c.shown ? picked : before);
        close();
    }
}

// A note picked in the query window while a note is modified ends the modification unsaved:
// the picked note shows in browsing, with the tree on and holding the focus.
// Add moves the focus nowhere: a clerk who worked in the lines or in a header box stays there.
// (Add is run as the toolbar runs it, without the click that focuses the toolbar's button.)
TEST_F(StockInWindow, AddLeavesTheFocusWhereItWas)
{
    open();
    for (QWidget *focused : {static_cast<QWidget *>(&window->grid()),
                             window->field(u"txtItemINo"_s), window->field(u"txtAttn"_s)}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        focused->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focused);
        window->AddClick();
        ASSERT_EQ(window->windowMode(), frame::WindowMode::Adding);
        EXPECT_EQ(QApplication::focusWidget(), focused);
        click(Command::Null);
    }
}

TEST_F(StockInWindow, AFoundNoteEndsAModificationWithTheTreeFocused)
{
    qe::test::clearTables({"T_WInStockh", "T_WInStocki"});
    const QString picked = storedNote(2, "W1");
    storedNote(2, "W1", firstOfToday() + 1);
    open();
    click(Command::Update);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    ASSERT_NE(QApplication::focusWidget(), &window->tree());
    window->showFoundNote(picked);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(u"txtItemINo"_s), picked);
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &window->tree());
}

// The toolbar follows the user's rights row for Wap003 as it stands, whatever the function
// catalogue holds: empty, unreadable or naming the window under another code.
TEST_F(StockInWindow, TheButtonsFollowTheRightsRowOfWap003WhateverTheCatalogueHolds)
{
    const QString note = storedNote(3, "S1");
    const struct {
        const char *what;
        const char *catalogue;
        const char *rights;
        const char *commands;
    } cases[] = {
        {"an empty catalogue", "delete from T_SModule", "", "AMDQP"},
        {"an empty catalogue, a narrower row", "delete from T_SModule",
         "update T_SRight set F_ModifyRight = 0, F_PrintRight = 0", "ADQ"},
        {"another code for the window", "update T_SModule set F_ModuleID = 'Wap999'", "",
         "AMDQP"},
        {"an unreadable catalogue", "", "", "AMDQP"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        execute(u"delete from T_SModule"_s);
        execute(u"delete from T_SRight"_s);
        qe::test::grantWindow(u"Wap003"_s, u"入库单"_s, u"frmWInStock"_s,
                              {u"F_AddRight"_s, u"F_ModifyRight"_s, u"F_DeleteRight"_s,
                               u"F_QueryRight"_s, u"F_PrintRight"_s});
        if (*c.catalogue)
            execute(QString::fromUtf8(c.catalogue));
        if (*c.rights)
            execute(QString::fromUtf8(c.rights));
        open();
        std::optional<TakenAway> away;
        if (!*c.catalogue)
            away.emplace(u"T_SModule"_s);
        messages.clear();
        window->showFoundNote(note);
        ASSERT_EQ(window->fieldText(u"txtItemINo"_s), note);
        EXPECT_EQ(usable(), QString::fromLatin1(c.commands));
        // The catalogue is not read for the window's fixed code: nothing to tell.
        EXPECT_EQ(messages.texts(), QStringList()) << messages.texts().join(u'|').toStdString();
        away.reset();
        close();
    }
}
