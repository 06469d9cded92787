#include "app/capture/frmABCCreate.h"
#include "app/engineering/frmQueryAllItemNo.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/crm/SparePartList.h"
#include "app/suite/prices/ParameterQueryWindow.h"
#include "app/suite/setup/SetupGridWindow.h"
#include "app/suite/stock/FrmAOmrv.h"
#include "app/suite/stock/StockDocWindows.h"
#include "app/suite/stock/frmAOIGE.h"
#include "app/suite/stock/frmAOIGN.h"
#include "app/suite/stock/frmAOibt.h"
#include "app/suite/stock/frmAOwtr.h"
#include "app/warehouse/FrmABatchInput.h"
#include "app/warehouse/FrmABatchOutput.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/app/SerialPickTesting.h"
#include "tests/app/ItemPickerTesting.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/Workstations.h"
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using qe::test::execute;
using qe::test::scalarText;
using toolbar::Command;

namespace {

enum Col {
    ItemCol = 1,
    NameCol = 3,
    QtyCol = 6,
    PlaceCol,
    PriceCol,
    CurrencyCol = 10,
    RateCol,
    RemarkCol = 18
};

// Items, places, currencies and one stock row every goods document test starts from: place
// P1 holds 5 of A1 at 2 RMB.
void seedStock(const char *form, const char *module)
{
    qe::test::clearTables({"t_oign", "t_ign1", "t_Oige", "t_ige1", "t_Owtr", "t_wtr1", "t_Omrv",
                           "t_mrv1", "T_SModule", "T_SRight", "T_SLog", "T_EItem", "T_WPlace",
                           "T_WStockQtyi", "T_WStockQtyh", "T_SCurrency", "T_BOrderType", "t_ibt1",
                           "t_oibt"});
    qe::test::grantWindow(QString::fromLatin1(module), QStringLiteral("单据"),
                          QString::fromLatin1(form), {QStringLiteral("F_AddRight")});
    auto &session = shell::Session::current();
    session.userId = QStringLiteral("U1");
    session.loginName = QStringLiteral("zhang");
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, "
                           "F_CItemNo, F_SuppCardNum, F_InvItem) values "
                           "('A1', '螺丝', 'M3', '个', 'C-A1', 'S-A1', 1), "
                           "('A2', '垫片', 'M4', '片', '', '', 1)"));
    execute(QStringLiteral("insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位')"));
    execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                           "F_CurrencyExchangeRate, F_CurrencyWhetherNational) values "
                           "('RMB', '人民币', 1, 1), ('USD', '美元', 7, 0)"));
    execute(QStringLiteral("insert into T_BOrderType values ('领用'), ('借出')"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                           "F_StockPrice, F_CurrencyID) values ('A1', 'P1', 5, 2, 'RMB')"));
    execute(QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) "
                           "values ('A1', 5)"));
}

// What a goods document leaves in one line: its headers, lines with their stock cost, and
// the stock rows.
std::string stored(const char *header, const char *lines)
{
    return scalarText(QStringLiteral(
                          "select concat_ws('|', (select group_concat(F_DocNo, ':', F_User, ':', "
                          "F_OrderType, ':', F_PartNo order by F_DocNo) from %1), (select "
                          "group_concat(F_No, ':', F_ItemNo, '@', F_PlaceId, '=', F_Qty + 0, '/', "
                          "F_CurrencyID, F_Rate + 0, '/', ifnull(F_StockPrice + 0, ''), "
                          "ifnull(F_StockCurrency, '') order by F_DocNo, F_No) from %2), (select "
                          "group_concat(F_ItemNo, '@', F_PlaceID, '=', F_StockQty + 0, '/', "
                          "ifnull(F_StockPrice + 0, '') order by F_ItemNo, F_PlaceID) from "
                          "T_WStockQtyi))")
                          .arg(QString::fromLatin1(header), QString::fromLatin1(lines)))
        .toStdString();
}

// Another workstation takes A1 out of place P1 and commits while the save waits for the place's
// stock row: the document is held against the stock as it stands then, so the place never
// gives more than it holds, and a row it no longer covers refuses the whole document.
struct TakenMeanwhileCase {
    const char *name;
    int left;
    bool stored;
};

const TakenMeanwhileCase takenMeanwhile[] = {{"StillInStock", 4, true},
                                             {"NoLongerInStock", 2, false}};

template <class Window> class GoodsWindow : public qe::test::DocumentWindowTest<Window> {
protected:
    // Types one line as the clerk does: item, quantity, place.
    void typeLine(int row, const QString &item, const QString &qty, const QString &place)
    {
        qe::test::typeIntoCell(this->window->grid(), row, ItemCol, item);
        qe::test::typeIntoCell(this->window->grid(), row, QtyCol, qty);
        this->window->grid().setText(row, PlaceCol, place);
    }
    // Add, the unit code, and one line per (item, quantity, place).
    void enter(const QList<QStringList> &rows)
    {
        this->click(Command::Add);
        this->window->setFieldText(QStringLiteral("txtUser"), QStringLiteral("CU01"));
        this->window->grid().setMaxRows(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r)
            typeLine(r + 1, rows[r][0], rows[r][1], rows[r][2]);
    }
    void save(qe::ui::Answer answer = qe::ui::Answer::Yes)
    {
        this->messages.clear();
        this->messages.answerNext(answer);
        this->click(Command::Save);
    }
    // Whether the header's reference box takes typing.
    bool referenceOpen() const
    {
        return !qobject_cast<QLineEdit *>(this->window->field(QStringLiteral("txtPartNo")))
                    ->isReadOnly();
    }
    // A saved document's header stays open, or locks, as the window's modes say; a tree click
    // leaves it so, and the Cancel of the next Add locks it.
    void expectHeaderAfterSave(bool open)
    {
        enter({{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("一号位")}});
        save();
        ASSERT_EQ(this->window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(referenceOpen(), open) << "saved";
        this->window->TreeviewClick();
        EXPECT_EQ(referenceOpen(), open) << "tree click";
        this->click(Command::Add);
        this->click(Command::Null);
        EXPECT_FALSE(referenceOpen()) << "cancelled";
    }
    // Saves a document taking 3 of A1 out of P1 while the other workstation leaves c.left there.
    void saveWhileTaken(const TakenMeanwhileCase &c, const char *header, const char *lines)
    {
        this->messages.answerNext(qe::ui::Answer::Yes);
        qe::test::whileAnotherCommits({QStringLiteral("update T_WStockQtyi set F_StockQty = %1 "
                                                      "where F_ItemNo = 'A1' and F_PlaceID = 'P1'")
                                           .arg(c.left)},
                                      [&] { this->click(Command::Save); });
        EXPECT_EQ(this->messages.texts().value(this->messages.texts().size() - 1),
                  c.stored
                      ? QStringLiteral("在保存之前是否检测数据，保存后数据将无法更改，是否保存?")
                      : QStringLiteral("第1行储位数量不够本次出货，请选择其他储位"))
            << c.name;
        EXPECT_EQ(
            scalarText(QStringLiteral("select concat((select count(*) from %1), '|', "
                                      "(select count(*) from %2), '|', (select F_StockQty + 0 "
                                      "from T_WStockQtyi where F_PlaceID = 'P1'))")
                           .arg(QLatin1StringView(header), QLatin1StringView(lines))),
            QStringLiteral("%1|%1|%2").arg(c.stored ? 1 : 0).arg(c.stored ? c.left - 3 : c.left))
            << c.name;
    }
    void pickOnFirstLine(const QStringList &quantities)
    {
        qe::test::pickOnFirstLine(*this->window, quantities);
    }
    static stockapp::FrmABatchOutput *batchPicker() { return qe::test::stockOutPicker(); }
    // Enter in each header field while adding moves the focus to the field named beside it,
    // the next in the window's Tab order.
    void expectEnterPath(const QList<std::pair<const char *, const char *>> &steps)
    {
        this->open();
        this->click(Command::Add);
        for (const auto &[field, next] : steps) {
            QWidget *box = this->window->field(QString::fromLatin1(field));
            ASSERT_TRUE(box) << field;
            box->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), box) << field;
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(next))
                << field;
        }
    }
    // Stores the document that fill enters, of the order type 借出, which it shows; once that
    // order type has left the list, the stored document shows no entry at all.
    void expectUnlistedOrderTypeShowsNoEntry(const std::function<void()> &fill)
    {
        this->open();
        fill();
        auto *types = qobject_cast<QComboBox *>(this->window->field(QStringLiteral("CboOrderType")));
        ASSERT_TRUE(types);
        types->setCurrentIndex(types->findText(QStringLiteral("借出")));
        save();
        ASSERT_EQ(this->window->windowMode(), frame::WindowMode::Viewing)
            << qPrintable(this->messages.texts().join(u'|'));
        EXPECT_EQ(types->currentText(), QStringLiteral("借出"));
        execute(QStringLiteral("delete from T_BOrderType where F_OrderType = '借出'"));
        this->close();
        this->open();
        types = qobject_cast<QComboBox *>(this->window->field(QStringLiteral("CboOrderType")));
        // What a list without a chosen entry shows is its greyed text.
        EXPECT_EQ(types->currentIndex(), -1);
        EXPECT_EQ(types->placeholderText().trimmed(), QString());
    }
    // The item finder opened from the first line's button, once picking A1 and once closed
    // without a choice: the name shown, the places the line's place cell lists and where the
    // cursor is after the finder.
    void expectItemFinderCursor(int cursorCol, const QStringList &places)
    {
        auto &registry = shell::WindowRegistry::instance();
        if (!registry.has(frame::ItemPicker::windowName))
            registry.add(frame::ItemPicker::windowName,
                         [] { return new engapp::frmQueryAllItemNo; });
        // The finder lists items of a type.
        execute(u"update T_EItem set F_Type = '原材料'"_s);
        const struct {
            const char *what;
            QString picked; // empty: the finder is closed without a choice
            std::pair<int, int> cursor;
        } cases[] = {{"picked", u"A1"_s, {1, cursorCol}}, {"closed", {}, {1, 2}}};
        for (const auto &c : cases) {
            this->open();
            this->click(Command::Add);
            qe::widgets::Grid &grid = this->window->grid();
            grid.setMaxRows(1);
            grid.setActiveCell(1, 2);
            Q_EMIT grid.buttonClicked(2, 1);
            if (c.picked.isEmpty()) {
                auto *finder = registry.openWindow(frame::ItemPicker::windowName);
                ASSERT_TRUE(finder) << c.what;
                finder->close();
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return !registry.openWindow(frame::ItemPicker::windowName); }));
            } else {
                qe::test::pickInItemPicker(c.picked);
                if (this->HasFatalFailure())
                    return;
                EXPECT_EQ(grid.cells().formatAt(1, PlaceCol).items, places);
            }
            EXPECT_EQ(grid.text(1, NameCol), c.picked.isEmpty() ? QString() : u"螺丝"_s)
                << c.what;
            EXPECT_EQ(std::pair(grid.activeRow(), grid.activeCol()), c.cursor) << c.what;
            this->click(Command::Null);
            this->close();
        }
    }
    const qint64 first = qe::test::firstOfToday();
};

class IssueWindow : public GoodsWindow<suitestock::frmAOIGE> {
protected:
    void SetUp() override
    {
        GoodsWindow::SetUp();
        seedStock("frmAOIGE", "Aap026");
    }
    std::string stored() const { return ::stored("t_Oige", "t_ige1"); }
};

class ReceiptWindow : public GoodsWindow<suitestock::frmAOIGN> {
protected:
    void SetUp() override
    {
        GoodsWindow::SetUp();
        seedStock("frmAOIGN", "Aap025");
    }
    std::string stored() const { return ::stored("t_oign", "t_ign1"); }
};

class TransferWindow : public GoodsWindow<suitestock::frmAOwtr> {
protected:
    void SetUp() override
    {
        GoodsWindow::SetUp();
        seedStock("frmAOwtr", "Aap027");
        // The receiving place holds 5 at 4.
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                               "F_StockPrice, F_CurrencyID) values ('A1', 'P2', 5, 4, 'RMB')"));
    }
    std::string stored() const { return ::stored("t_Owtr", "t_wtr1"); }
};

class RevaluationWindow : public GoodsWindow<suitestock::FrmAOmrv> {
protected:
    void SetUp() override
    {
        GoodsWindow::SetUp();
        seedStock("FrmAOmrv", "Aap076");
    }
};

TEST_F(IssueWindow, AnIssueTakesItsLinesOutOfStockAtTheirCost)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无其他出库存在"));
    EXPECT_EQ(usable(), QStringLiteral("A"));
    click(Command::Add);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtDocNo")), QString::number(first));
    click(Command::Null);
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    EXPECT_EQ(window->grid().text(1, NameCol), QStringLiteral("螺丝"));
    EXPECT_EQ(window->grid().text(1, 15), QStringLiteral("C-A1"));
    EXPECT_EQ(window->grid().text(1, 16), QStringLiteral("S-A1"));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "在保存之前是否检测数据，保存后数据将无法更改，是否保存?")});
    EXPECT_EQ(stored(),
              QStringLiteral("%1:CU01::|1:A1@P1=5/RMB1/2RMB|A1@P1=0/2").arg(first).toStdString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_NoPoStockQty + 0 from T_WStockQtyh")),
              QStringLiteral("0"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(first));
    EXPECT_EQ(window->grid().text(1, PlaceCol), QStringLiteral("一号位"));
    EXPECT_EQ(usable(), QStringLiteral("A"));

    // The next issue of the day takes the next number.
    click(Command::Add);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtDocNo")), QString::number(first + 1));
}

TEST_F(IssueWindow, EachLineMustFindItsQuantityAtItsPlace)
{
    open();
    struct Case {
        const char *qty;
        const char *place;
        bool stored;
    };
    const Case cases[] = {{"5", "一号位", true},
                          {"5.0000004", "一号位", true},
                          {"5.00001", "一号位", false},
                          {"1", "二号位", false}};
    for (const Case &c : cases) {
        execute(QStringLiteral("delete from t_Oige"));
        execute(QStringLiteral("delete from t_ige1"));
        execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 5"));
        enter({{QStringLiteral("A1"), QString::fromLatin1(c.qty), QString::fromUtf8(c.place)}});
        save();
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_ige1")),
                  c.stored ? QStringLiteral("1") : QStringLiteral("0"))
            << c.qty << c.place;
        if (!c.stored) {
            EXPECT_EQ(messages.texts(),
                      QStringList{QStringLiteral("第1行储位数量不够本次出货，请选择其他储位")});
            click(Command::Null);
        }
    }
}

TEST_F(IssueWindow, ARefusedLineLeavesNothingOfTheDocument)
{
    open();
    const std::string before = stored();
    enter({{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("一号位")},
           {QStringLiteral("A2"), QStringLiteral("1"), QStringLiteral("一号位")}});
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                           "values ('A2', 'P1', 3)"));
    window->grid().setText(2, RemarkCol, QString(300, QLatin1Char('x')));
    save();
    EXPECT_EQ(stored().substr(0, 3), before.substr(0, 3)); // no header, no line
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_Oige")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_StockQty + 0 order by F_ItemNo) "
                                        "from T_WStockQtyi")),
              QStringLiteral("5,3"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    // Shortened, the same save stores the whole document.
    window->grid().setText(2, RemarkCol, QStringLiteral("ok"));
    save();
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_ige1")), QStringLiteral("2"));
}

TEST_F(IssueWindow, SaveChecksInTheirOrder)
{
    open();
    struct Case {
        const char *what;
        QList<QStringList> rows;
        const char *user;
        qe::ui::Answer answer;
        QStringList messages;
    };
    const QString question =
        QStringLiteral("在保存之前是否检测数据，保存后数据将无法更改，是否保存?");
    const Case cases[] = {
        {"no lines",
         {},
         "CU01",
         qe::ui::Answer::Yes,
         {question, QStringLiteral("该其他出库没有具体明细存在，不能保存，请添加明细")}},
        {"no place",
         {{u"A1"_s, u"1"_s, u""_s}},
         "CU01",
         qe::ui::Answer::Yes,
         {QStringLiteral("储位不能为空，请输入")}},
        {"declined", {{u"A1"_s, u"1"_s, u"一号位"_s}}, "CU01", qe::ui::Answer::No, {question}},
        {"no unit code",
         {{u"A1"_s, u"1"_s, u"一号位"_s}},
         "",
         qe::ui::Answer::Yes,
         {question, QStringLiteral("单位编码、单据编号不能为空，请填写！")}},
    };
    for (const Case &c : cases) {
        enter(c.rows);
        window->setFieldText(QStringLiteral("txtUser"), QString::fromLatin1(c.user));
        save(c.answer);
        EXPECT_EQ(messages.texts(), c.messages) << c.what;
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_Oige")), QStringLiteral("0"))
            << c.what;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding) << c.what;
        click(Command::Null);
    }
}

TEST_F(IssueWindow, TypedCellsAreCheckedAsTheyChange)
{
    execute(QStringLiteral("update T_EItem set F_CItemNo = 'C-A2', F_SuppCardNum = 'S-A2' "
                           "where F_ItemNo = 'A2'"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("一号位")},
           {QStringLiteral("A2"), QStringLiteral("1"), QStringLiteral("一号位")}});
    // What the item master gave row 2: name, specification, unit, customer's and supplier's
    // numbers.
    const auto filled = [&] {
        QStringList cells;
        for (int col : {3, 4, 5, 15, 16})
            cells.append(window->grid().text(2, col));
        return cells.join(u'|');
    };
    ASSERT_EQ(filled(), u"垫片|M4|片|C-A2|S-A2"_s);
    struct Case {
        int col;
        const char *typed;
        const char *message;
        QString filled; // row 2's item master cells afterwards
    };
    const Case cases[] = {
        // A duplicate empties the item cell alone.
        {ItemCol, "A1", "该物料编号已存在，请重新添加！", u"垫片|M4|片|C-A2|S-A2"_s},
        // An unknown item empties what the item master gave the row.
        {ItemCol, "ZZ", "物料编号不正确，请重新填写!", u"||||"_s},
        // The number is looked up as typed: a leading blank names no item, nor do blanks.
        {ItemCol, " A2", "物料编号不正确，请重新填写!", u"||||"_s},
        {ItemCol, "  ", "物料编号不正确，请重新填写!", u"||||"_s},
        // Only the same text repeats another row's number: " A1" is no repeat of row 1's A1.
        {ItemCol, " A1", "物料编号不正确，请重新填写!", u"||||"_s},
        {QtyCol, "abc", "数量必须是数值型", u"||||"_s},
        // A quantity of blanks is not empty: it is no number.
        {QtyCol, "   ", "数量必须是数值型", u"||||"_s},
        {QtyCol, "0", "数量必须是大于0，请重填！", u"||||"_s},
        {QtyCol, "-2", "数量必须是大于0，请重填！", u"||||"_s},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 2, c.col, QString::fromLatin1(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(window->grid().text(2, c.col), QString()) << c.typed;
        EXPECT_EQ(filled(), c.filled) << c.typed;
    }
    // A quantity rubbed out is refused too.
    qe::test::typeIntoCell(window->grid(), 2, QtyCol, QStringLiteral("3"));
    messages.clear();
    qe::test::emptyCell(window->grid(), 2, QtyCol);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("数量不能为空")});
    // The first currency chosen fills every row with its rate.
    qe::test::typeIntoCell(window->grid(), 1, CurrencyCol, QStringLiteral("USD"));
    EXPECT_EQ(window->grid().text(2, CurrencyCol), QStringLiteral("USD"));
    EXPECT_EQ(window->grid().text(2, RateCol), QStringLiteral("7"));
}

// Enter moves on from the partner, the order type and the remark, not from the reference;
// the journal button beside the journal memo takes no click.
TEST_F(IssueWindow, EnterMovesOnFromItsHeaderFieldsButNotTheReference)
{
    open();
    click(Command::Add);
    qe::test::expectEnterPath(*window,
                              {{"txtUser", true}, {"txtComments", true}, {"txtPartNo", false}});
    auto *journal = window->findChild<QPushButton *>(QStringLiteral("cmdjrnl"));
    ASSERT_NE(journal, nullptr);
    EXPECT_FALSE(journal->isEnabled());
    for (const char *box : {"txtDocNo", "txtDocDate", "txtjrnlmemo"})
        EXPECT_FALSE(window->field(QString::fromLatin1(box))->isEnabled()) << box;
}

// The remark is a box of several lines, open only while a document is entered: a remark of two
// lines is stored and shown again as it was typed, and Tab moves on from it as from any box.
TEST_F(IssueWindow, TheRemarkIsABoxOfSeveralLines)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    auto *remark = qobject_cast<QPlainTextEdit *>(window->field(QStringLiteral("txtComments")));
    ASSERT_NE(remark, nullptr);
    EXPECT_FALSE(remark->isReadOnly());
    remark->setFocus(Qt::TabFocusReason);
    QTest::keyClick(remark, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), remark);
    EXPECT_EQ(remark->toPlainText(), QString());
    remark->setPlainText(QStringLiteral("第一行\n第二行"));
    save();
    EXPECT_EQ(scalarText(QStringLiteral("select F_Comments from t_Oige")),
              QStringLiteral("第一行\n第二行"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtComments")), QStringLiteral("第一行\n第二行"));
    EXPECT_TRUE(remark->isReadOnly());
}

// The remark's box takes any length; one longer than its column is refused by the save, which
// stores nothing of the document and leaves it to be shortened.
TEST_F(IssueWindow, ARemarkLongerThanItsColumnIsRefusedAtTheSave)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("一号位")}});
    window->setFieldText(QStringLiteral("txtComments"), QString(256, QLatin1Char('x')));
    save();
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("你输入的内容超过了允许长度，请检查")))
        << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_Oige), '|', "
                                        "(select count(*) from t_ige1))")),
              QStringLiteral("0|0"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    window->setFieldText(QStringLiteral("txtComments"), QString(255, QLatin1Char('x')));
    save();
    EXPECT_EQ(scalarText(QStringLiteral("select length(F_Comments) from t_Oige")),
              QStringLiteral("255"));
}

TEST_F(IssueWindow, EnterFollowsTheIssuesTabOrder)
{
    expectEnterPath({{"CboOrderType", "txtUser"}, {"txtUser", "txtComments"}});
}

TEST_F(TransferWindow, EnterFollowsTheTransfersTabOrder)
{
    expectEnterPath(
        {{"txtComments", "txtUser"}, {"txtUser", "CboOrderType"}, {"CboOrderType", "txtPartNo"}});
}

// The revaluation's Tab runs from the remark over the posting date to the order type.
TEST_F(RevaluationWindow, EnterAndTabFollowTheRevaluationsTabOrder)
{
    expectEnterPath({{"txtComments", "txtDueDate"}, {"CboOrderType", "txtRef1"}});
    QWidget *posting = window->field(QStringLiteral("txtDueDate"));
    posting->setFocus(Qt::TabFocusReason);
    QTest::keyClick(posting, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("CboOrderType"));
}

// Tab runs through the whole window in its order while a document is added, the heading, the
// tab strip, the grid, the line buttons, the toolbar and the tree among the header fields; the
// tree, off while adding, keeps its place. The transfer's boxes of its other page follow the
// tree while that page is shown.
TEST_F(IssueWindow, TabRunsThroughTheWholeWindowInTheIssuesOrder)
{
    open();
    click(Command::Add);
    qe::test::expectTabRound(*window, {u"cmdMain"_s, u"txtPartNo"_s, u"CboOrderType"_s,
                                       u"txtUser"_s, u"txtComments"_s, u"SSTab1"_s, u"grdIge1"_s,
                                       u"cmdDeleteItem"_s, u"cmdAddDetail"_s, u"tbarOIGE"_s,
                                       u"tvwOIGE"_s, u"cmdBarCode"_s});
}

// The grid is one stop however many lines it holds: Tab and Shift+Tab go round the window
// while a stored issue is shown and while a new one's line is typed.
TEST_F(IssueWindow, TabAndShiftTabPassAGridHoldingLines)
{
    const QStringList order = {u"cmdMain"_s,      u"txtPartNo"_s,     u"CboOrderType"_s,
                               u"txtUser"_s,      u"txtComments"_s,   u"SSTab1"_s,
                               u"grdIge1"_s,      u"cmdDeleteItem"_s, u"cmdAddDetail"_s,
                               u"tbarOIGE"_s,     u"tvwOIGE"_s,       u"cmdBarCode"_s};
    open();
    enter({{u"A1"_s, u"2"_s, u"一号位"_s}});
    save();
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    ASSERT_EQ(window->grid().maxRows(), 1);
    {
        SCOPED_TRACE("browsing");
        qe::test::expectTabBothWays(*window, order);
    }
    SCOPED_TRACE("adding");
    enter({{u"A1"_s, u"1"_s, u"一号位"_s}});
    qe::test::expectTabBothWays(*window, order);
    EXPECT_EQ(window->grid().text(1, QtyCol), u"1"_s);
}

// The receipt declares no Tab order of its own, so its grid keeps Tab from cell to cell: Tab in
// a cell being typed keeps the text and opens the next cell of the row.
TEST_F(ReceiptWindow, TabInATypedCellGoesOnToTheNextCell)
{
    open();
    enter({{u"A1"_s, u"2"_s, u"一号位"_s}});
    qe::widgets::Grid &grid = window->grid();
    ASSERT_TRUE(grid.tabKeyNavigation());
    grid.setFocus(Qt::OtherFocusReason);
    grid.setActiveCell(1, QtyCol);
    qe::test::typeKeys(u"3"_s);
    ASSERT_TRUE(grid.indexWidget(grid.currentIndex())) << "no editor";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget *focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == &grid || grid.isAncestorOf(focus));
    EXPECT_EQ(grid.text(1, QtyCol), u"3"_s);
    EXPECT_EQ(grid.activeRow(), 1);
    EXPECT_GT(grid.activeCol(), QtyCol);
}

// The item finder of a line puts the cursor on the window's column of the clicked line only
// when a line from there down names an item it can show, the receipt's quantity and the
// revaluation's place, which then lists the places holding the item; closed without a choice on
// an empty line, the cursor stays where the click left it.
TEST_F(ReceiptWindow, TheItemFinderMovesTheCursorOnlyForAnItemItShows)
{
    expectItemFinderCursor(QtyCol, {u"一号位"_s, u"二号位"_s});
}

TEST_F(RevaluationWindow, TheItemFinderMovesTheCursorOnlyForAnItemItShows)
{
    expectItemFinderCursor(PlaceCol, {u"一号位"_s});
}

TEST_F(TransferWindow, TabRunsThroughTheWholeWindowInTheTransfersOrder)
{
    open();
    click(Command::Add);
    qe::test::expectTabRound(*window, {u"txtComments"_s, u"txtUser"_s, u"CboOrderType"_s,
                                       u"txtPartNo"_s, u"SSTab1"_s, u"grdWtr1"_s,
                                       u"cmdAddDetail"_s, u"cmdDeleteItem"_s, u"cmdMain"_s,
                                       u"tbarOwtr"_s, u"tvwOwtr"_s, u"cmdBarCode"_s});
    auto *pages = window->findChild<QTabWidget *>(u"SSTab1"_s);
    ASSERT_TRUE(pages);
    pages->setCurrentIndex(1);
    ASSERT_EQ(pages->tabText(1), u"其他资料"_s);
    qe::test::expectTabRound(*window, {u"txtComments"_s, u"txtUser"_s, u"CboOrderType"_s,
                                       u"txtPartNo"_s, u"SSTab1"_s, u"cmdMain"_s, u"tbarOwtr"_s,
                                       u"tvwOwtr"_s, u"txtUserName"_s, u"txtAttn"_s,
                                       u"txtDeliverAddr"_s, u"txtSalesId"_s, u"txtgreight"_s});
}

TEST_F(RevaluationWindow, TabRunsThroughTheWholeWindowInTheRevaluationsOrder)
{
    open();
    click(Command::Add);
    qe::test::expectTabRound(*window, {u"txtComments"_s, u"txtDueDate"_s, u"CboOrderType"_s,
                                       u"txtRef1"_s, u"SSTab1"_s, u"grdmrv1"_s, u"cmdAddDetail"_s,
                                       u"cmdDeleteItem"_s, u"cmdMain"_s, u"tbarOmrv"_s,
                                       u"tvwOmrv"_s});
}

TEST_F(IssueWindow, ANumberTakenMeanwhileMovesToTheNextOfTheDay)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("一号位")}});
    execute(QStringLiteral("insert into t_Oige (F_DocNo, F_DocDate) values (%1, curdate())")
                .arg(first));
    save();
    EXPECT_EQ(
        messages.texts().value(1),
        QStringLiteral("生成的其他出库单号已存在，系统自动处理其他出库单号为%1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_DocNo) from t_ige1")),
              QString::number(first + 1));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the issue, its line and the stock it takes go under today's next
// number, the clerk is told as by the look at today's highest, and the issue is shown saved.
TEST_F(IssueWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("一号位")}});
    ASSERT_EQ(window->fieldText(QStringLiteral("txtDocNo")), QString::number(first));
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_Oige (F_DocNo, F_DocDate) "
                                                  "values (%1, curdate())")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(
        messages.texts().value(1),
        QStringLiteral("生成的其他出库单号已存在，系统自动处理其他出库单号为%1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_DocNo order by F_DocNo) from "
                                        "t_Oige")),
              QStringLiteral("%1,%2").arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_DocNo) from t_ige1")),
              QString::number(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select F_StockQty + 0 from T_WStockQtyi where "
                                        "F_ItemNo = 'A1' and F_PlaceID = 'P1'")),
              QStringLiteral("4"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtDocNo")), QString::number(first + 1));
}

// The issue's header locks with every return to viewing; the receipt's stays open after a
// save until the next Cancel, though nothing can store it then.
TEST_F(IssueWindow, ASavedIssueLocksItsHeader)
{
    open();
    expectHeaderAfterSave(false);
}

TEST_F(ReceiptWindow, ASavedReceiptKeepsItsHeaderOpenUntilTheNextCancel)
{
    open();
    expectHeaderAfterSave(true);
}

// Another window showing a receipt while one is entered ends the entry on the toolbar only:
// the header stays open and the tree off until a Cancel or a save.
TEST_F(ReceiptWindow, ATreeClickWhileAddingEndsTheEntryOnTheToolbarOnly)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("一号位")}});
    save();
    const QString stored = window->fieldText(QStringLiteral("txtDocNo"));
    click(Command::Add);
    ASSERT_TRUE(window->openDocument(stored));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("txtDocNo")), stored);
    EXPECT_EQ(usable(), QStringLiteral("A"));
    EXPECT_TRUE(referenceOpen());
    EXPECT_FALSE(window->tree().isEnabled());
    click(Command::Add);
    click(Command::Null);
    EXPECT_FALSE(referenceOpen());
    EXPECT_TRUE(window->tree().isEnabled());
}

// After such a tree click the add-line button first puts the toolbar into its editing state,
// so the entry can be cancelled, which locks the header and opens the tree, or saved, which
// stores what the window shows as a new receipt under today's next number and leaves the one
// shown before as it was.
TEST_F(ReceiptWindow, TheLineButtonAfterATreeClickWhileAddingGivesTheEditingToolbar)
{
    for (const bool saves : {false, true}) {
        const char *how = saves ? "saved" : "cancelled";
        execute(QStringLiteral("delete from t_oign"));
        execute(QStringLiteral("delete from t_ign1"));
        open();
        enter({{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("一号位")}});
        save();
        const QString stored = window->fieldText(QStringLiteral("txtDocNo"));
        click(Command::Add);
        const QString editing = usable();
        ASSERT_TRUE(window->openDocument(stored));
        ASSERT_EQ(usable(), QStringLiteral("A"));
        window->lineButton(u"cmdAddDetail"_s)->click();
        EXPECT_EQ(usable(), editing) << how;
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding) << how;
        ASSERT_EQ(window->grid().maxRows(), 2) << how << ": a line after the shown one";
        if (saves) {
            typeLine(2, QStringLiteral("A2"), QStringLiteral("3"), QStringLiteral("二号位"));
            save();
            const QString next = QString::number(stored.toLongLong() + 1);
            EXPECT_EQ(messages.texts().value(1),
                      u"生成的其他入库单号已存在，系统自动处理其他入库单号为"_s + next);
            EXPECT_EQ(scalarText(QStringLiteral(
                          "select group_concat(F_DocNo, ':', F_No, ':', F_ItemNo order by "
                          "F_DocNo, F_No) from t_ign1")),
                      stored + u":1:A1,"_s + next + u":1:A1,"_s + next + u":2:A2"_s);
        } else {
            click(Command::Null);
            EXPECT_FALSE(referenceOpen());
        }
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing) << how;
        EXPECT_TRUE(window->tree().isEnabled()) << how;
        close();
    }
}

TEST_F(ReceiptWindow, AReceiptRaisesStockAndFoldsItsCostIntoTheAverage)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无其他入库存在"));
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")},
           {QStringLiteral("A2"), QStringLiteral("2"), QStringLiteral("二号位")}});
    // 5 at 2 USD less 50% at 7: 7 a piece; the average of 5 at 2 and 5 at 7 is 4.5.
    window->grid().setText(1, PriceCol, QStringLiteral("2"));
    window->grid().setText(1, 9, QStringLiteral("50"));
    window->grid().setText(1, CurrencyCol, QStringLiteral("USD"));
    window->grid().setText(1, RateCol, QStringLiteral("7"));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "在保存之前是否检测数据，保存后数据将无法更改，是否保存?")});
    EXPECT_EQ(stored(), QStringLiteral("%1:CU01::|1:A1@P1=5/USD7/7RMB,2:A2@P2=2/RMB1/0RMB|"
                                       "A1@P1=10/4.5,A2@P2=2/0")
                            .arg(first)
                            .toStdString());
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(first));
}

// Two lines bringing one item to one place (the second typed in small letters) arrive
// together: the place's average takes each line's quantity once, at its own unit cost, and
// each line keeps its own cost.
TEST_F(ReceiptWindow, LinesArrivingAtOnePlaceAverageEachQuantityOnce)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")},
           {QStringLiteral("a1"), QStringLiteral("10"), QStringLiteral("一号位")}});
    for (auto [row, price] : {std::pair{1, u"4"_s}, std::pair{2, u"1"_s}}) {
        window->grid().setText(row, PriceCol, price);
        window->grid().setText(row, CurrencyCol, QStringLiteral("RMB"));
    }
    save();
    // P1: 5 at 2, 5 at 4 and 10 at 1 make 20 at 2.
    EXPECT_EQ(stored(), QStringLiteral("%1:CU01::|1:A1@P1=5/RMB1/4RMB,2:a1@P1=10/RMB1/1RMB|"
                                       "A1@P1=20/2")
                            .arg(first)
                            .toStdString());
}

// A place whose stock is kept in another currency than the national one cannot take the
// receipt's cost: the receipt is refused whole with that message, and nothing of it (header,
// lines, stock raised) stays, as with a transfer to such a place.
TEST_F(ReceiptWindow, APlaceInAnotherCurrencyRefusesTheWholeReceipt)
{
    execute(QStringLiteral("update T_WStockQtyi set F_CurrencyID = 'USD' where F_PlaceID = 'P1'"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    window->grid().setText(1, PriceCol, QStringLiteral("4"));
    window->grid().setText(1, CurrencyCol, QStringLiteral("RMB"));
    save();
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("在保存之前是否检测数据，保存后数据将无法更改，是否保存?"),
                           QStringLiteral("币别不一致错误，成本更新失败")}));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    EXPECT_EQ(stored(), "A1@P1=5/2");
}

// A line of a serial- or batch-managed item needs its serials before anything is stored.
// Cancel takes away a newest receipt left without lines and shows the one before it.
// A priced line whose currency cell holds blanks alone has a currency that is not empty: it is
// stored in the national currency at rate 1, as a line without a currency.
TEST_F(ReceiptWindow, APricedLineWhoseCurrencyIsBlanksTakesTheNationalCurrency)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    window->grid().setText(1, PriceCol, QStringLiteral("2"));
    window->grid().setText(1, CurrencyCol, QStringLiteral("  "));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "在保存之前是否检测数据，保存后数据将无法更改，是否保存?")});
    EXPECT_EQ(stored(), QStringLiteral("%1:CU01::|1:A1@P1=5/RMB1/2RMB|A1@P1=10/2")
                            .arg(first)
                            .toStdString());
}

// A currency chosen while no currency can be read (another workstation removed them all)
// takes no rate and goes to no other line.
TEST_F(ReceiptWindow, ACurrencyChosenWhenNoneIsReadGoesToNoOtherLine)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("一号位")},
           {QStringLiteral("A2"), QStringLiteral("1"), QStringLiteral("一号位")}});
    execute(QStringLiteral("delete from T_SCurrency"));
    qe::test::typeIntoCell(window->grid(), 1, CurrencyCol, QStringLiteral("USD"));
    EXPECT_EQ(window->grid().text(1, RateCol), QString());
    EXPECT_EQ(window->grid().text(2, CurrencyCol), QString());
}

// On a goods issue a chosen currency goes down to the lines that hold none also while no
// currency can be read: only its rate needs one.
TEST_F(IssueWindow, ACurrencyChosenWhenNoneIsReadStillGoesDownTheLines)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("1"), QStringLiteral("一号位")},
           {QStringLiteral("A2"), QStringLiteral("1"), QStringLiteral("一号位")}});
    execute(QStringLiteral("delete from T_SCurrency"));
    qe::test::typeIntoCell(window->grid(), 1, CurrencyCol, QStringLiteral("USD"));
    EXPECT_EQ(window->grid().text(1, RateCol), QString());
    EXPECT_EQ(window->grid().text(2, CurrencyCol), QStringLiteral("USD"));
}

TEST_F(ReceiptWindow, CancelRemovesANewestReceiptLeftWithoutLines)
{
    execute(QStringLiteral("insert into t_oign (F_DocNo, F_DocDate) values "
                           "(20260101001, '2026-01-01'), (20260101002, '2026-01-01')"));
    execute(QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo) values "
                           "(20260101001, 1, 'A1')"));
    open();
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_DocNo) from t_oign")),
              QStringLiteral("20260101001"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtDocNo")), QStringLiteral("20260101001"));
}

// Cancel takes away the newest receipt it saw without lines only while it still has none: the
// lines another workstation stores under it meanwhile keep it, and it is shown with them.
TEST_F(ReceiptWindow, CancelKeepsANewestReceiptThatGetsItsLinesMeanwhile)
{
    execute(QStringLiteral("insert into t_oign (F_DocNo, F_DocDate) values "
                           "(20260101001, '2026-01-01'), (20260101002, '2026-01-01')"));
    execute(QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo) values "
                           "(20260101001, 1, 'A1')"));
    open();
    click(Command::Add);
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_ign1 (F_DocNo, F_No, F_ItemNo) "
                                                  "values (20260101002, 1, 'A2')")},
                                  [&] { click(Command::Null); });
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_DocNo order by F_DocNo) "
                                        "from t_oign")),
              QStringLiteral("20260101001,20260101002"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtDocNo")), QStringLiteral("20260101002"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

TEST_F(ReceiptWindow, AManagedLineWithoutItsSerialsStoresNothing)
{
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1 where F_ItemNo = 'A2'"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")},
           {QStringLiteral("A2"), QStringLiteral("2"), QStringLiteral("二号位")}});
    save();
    // Refused before the question is asked.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("有序列号批次物料,选择数量与需求不符，请核对")});
    EXPECT_EQ(stored(), "A1@P1=5/2");
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_ibt1")), QStringLiteral("0"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
}

// A batch captured for a receipt line while adding is stored with the receipt, under the
// number the save took when the one shown was taken meanwhile; the stored receipt's button then
// shows per line what was captured, what is open and how many movement rows there are.
TEST_F(ReceiptWindow, ABatchCapturedForALineIsStoredUnderTheNumberTheReceiptTakes)
{
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(u"FrmABatchInput"_s))
        registry.add(u"FrmABatchInput"_s, [] { return new stockapp::FrmABatchInput; });
    if (!registry.has(u"frmABCCreate"_s))
        registry.add(u"frmABCCreate"_s, [] { return new captureapp::frmABCCreate; });
    qe::test::clearTables({"t_bcprint"});
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 2 where F_ItemNo = 'A2'"));
    open();
    enter({{QStringLiteral("A2"), QStringLiteral("4"), QStringLiteral("二号位")}});
    window->grid().setText(1, RemarkCol, QStringLiteral("急"));
    auto *serials = window->findChild<QPushButton *>(QStringLiteral("cmdBarCode"));
    QTest::mouseClick(serials, Qt::LeftButton);
    auto *picker = qobject_cast<stockapp::FrmABatchInput *>(registry.window(u"FrmABatchInput"_s));
    ASSERT_TRUE(picker && picker->isVisible());
    const auto lineShown = [&] {
        QStringList cells;
        for (int col = 1; col <= 11; ++col)
            cells.append(picker->gridOibt().text(1, col));
        return cells.join(u'|').toStdString();
    };
    EXPECT_EQ(lineShown(), u"%1|A2|垫片|P2|二号位|4|0|4|0|急|2"_s.arg(first).toStdString());
    picker->createRun();
    auto *create = qobject_cast<captureapp::frmABCCreate *>(
        registry.openWindow(u"frmABCCreate"_s));
    ASSERT_TRUE(create);
    create->box(u"txtBatchnum"_s).setText(u"LOT-1"_s);
    create->actionClicked();
    QApplication::processEvents();
    ASSERT_TRUE(picker->CheckQuantities());
    picker->close();
    QApplication::processEvents();

    execute(QStringLiteral("insert into t_oign (F_DocNo, F_DocDate) values (%1, curdate())")
                .arg(first));
    save();
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing)
        << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select concat_ws('|', F_BaseNum, F_BaseLinNum, F_ItemCode, F_WhsCode, "
                  "F_Quantity + 0, F_BaseEntry, F_BaseType, F_CardCode, F_Direction) from t_ibt1")),
              u"%1|1|A2|P2|4|frmAOIGN|其他入库|CU01|1"_s.arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Quantity + 0, '@', F_WhsCode) "
                                        "from t_oibt")),
              u"4@P2"_s);

    QTest::mouseClick(serials, Qt::LeftButton);
    picker = qobject_cast<stockapp::FrmABatchInput *>(registry.window(u"FrmABatchInput"_s));
    ASSERT_TRUE(picker && picker->isVisible());
    EXPECT_EQ(lineShown(), u"%1|A2|垫片|P2|二号位|4|4|0|1|急|"_s.arg(first + 1).toStdString());
}

// The serial button looks at each line's item name: a line whose name was emptied is one
// without an item, and no scan window opens.
TEST_F(ReceiptWindow, TheSerialButtonRefusesALineWithoutItsItemName)
{
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1 where F_ItemNo = 'A1'"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    window->grid().setText(1, 3, QStringLiteral("  "));
    messages.clear();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                      Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("第1行物料不存在，请检查")});
}

TEST_F(IssueWindow, TheSerialButtonStopsAtADocumentDateThatIsNoDate)
{
    // No document stored: the window shows none, and its date box is empty.
    open();
    ASSERT_TRUE(window->fieldText(QStringLiteral("txtDocDate")).isEmpty());
    messages.clear();
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                      Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
}

TEST_F(TransferWindow, ATransferMovesStockAtThePriceOfThePlaceItLeft)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无库存转储存在"));
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    // The same place on both sides is refused as it is chosen and at the save.
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, 18, QStringLiteral("一号位"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("出库和入库的储位不能相同，请修改")});
    EXPECT_EQ(window->grid().text(1, 18), QString());
    EXPECT_EQ(window->grid().activeRow() * 100 + window->grid().activeCol(), 118)
        << "the refused place keeps the cursor, though Enter ended it";
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("第1行到储位不能为空，请输入")});
    window->grid().setText(1, 18, QStringLiteral("二号位"));
    save();
    // P2: 5 at 4 and 5 at 2 make 10 at 3; the line keeps the price it left P1 at.
    EXPECT_EQ(
        stored(),
        QStringLiteral("%1:CU01::|1:A1@P1=5/0/2RMB|A1@P1=0/2,A1@P2=10/3").arg(first).toStdString());
    EXPECT_EQ(scalarText(QStringLiteral("select F_PlaceTo from t_wtr1")), QStringLiteral("P2"));
    EXPECT_EQ(window->grid().text(1, 18), QStringLiteral("二号位"));
}

// The transfer's line grid keeps the widths it is designed with, with no document shown and
// with a saved transfer's lines shown, a long remark too: only a layout file changes them.
TEST_F(TransferWindow, TheLineGridKeepsItsDesignedWidths)
{
    const std::pair<QString, double> designed[] = {{u"物料编号"_s, 14.37}, {u"品名"_s, 11.75},
                                                   {u"规格"_s, 11.12},     {u"单位"_s, 4.37},
                                                   {u"备注"_s, 9.25}};
    const auto columnOf = [this](const QString &header) {
        for (int col = 1; col <= window->grid().maxCols(); ++col)
            if (window->grid().column(col).header == header)
                return col;
        return 0;
    };
    const auto expectDesigned = [&](const char *when) {
        for (const auto &[header, width] : designed) {
            ASSERT_GT(columnOf(header), 0) << header.toStdString();
            EXPECT_EQ(window->grid().colWidth(columnOf(header)), width)
                << header.toStdString() << ", " << when;
        }
    };
    open();
    QCoreApplication::processEvents();
    expectDesigned("no transfer shown");
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    qe::test::typeIntoCell(window->grid(), 1, 18, QStringLiteral("二号位"));
    window->grid().setText(1, columnOf(u"备注"_s), QString(40, u'长'));
    save();
    ASSERT_EQ(window->grid().maxRows(), 1);
    QCoreApplication::processEvents();
    expectDesigned("a saved transfer shown");
}

// Two lines bringing one item to one place (the second typed in small letters, which the
// duplicate check lets pass) arrive together: the place's average takes each line's quantity
// once, at the price of the place it left.
TEST_F(TransferWindow, LinesArrivingAtOnePlaceAverageEachQuantityOnce)
{
    execute(QStringLiteral("insert into T_WPlace values ('P3', '三号位')"));
    execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                           "F_StockPrice, F_CurrencyID) values ('A1', 'P3', 10, 1, 'RMB')"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")},
           {QStringLiteral("a1"), QStringLiteral("5"), QStringLiteral("二号位")}});
    for (int row : {1, 2})
        window->grid().setText(row, 18, QStringLiteral("三号位"));
    save();
    // P3: 10 at 1, 5 at 2 and 5 at 4 make 20 at 2; each line keeps the price it left at.
    EXPECT_EQ(stored(), QStringLiteral("%1:CU01::|1:A1@P1=5/0/2RMB,2:a1@P2=5/0/4RMB|"
                                       "A1@P1=0/2,A1@P2=0/4,A1@P3=20/2")
                            .arg(first)
                            .toStdString());
}

// A line leaving the place an earlier line of the same transfer brought the item to goes at
// the price that arrival gave the place, not at the place's price from before the transfer.
TEST_F(TransferWindow, ALineLeavingThePlaceAnEarlierLineFilledGoesAtItsNewPrice)
{
    execute(QStringLiteral("insert into T_WPlace values ('P3', '三号位')"));
    open();
    // The second line's item in small letters, which the duplicate check lets pass.
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")},
           {QStringLiteral("a1"), QStringLiteral("5"), QStringLiteral("二号位")}});
    window->grid().setText(1, 18, QStringLiteral("二号位"));
    window->grid().setText(2, 18, QStringLiteral("三号位"));
    save();
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
    // P2 takes 5 at P1's 2 first; the second line then leaves P2 at 2 and brings it to P3.
    EXPECT_EQ(stored(), QStringLiteral("%1:CU01::|1:A1@P1=5/0/2RMB,2:a1@P2=5/0/2RMB|"
                                       "A1@P1=0/2,A1@P2=5/2,a1@P3=5/2")
                            .arg(first)
                            .toStdString());
}

// After the save the header keeps what was typed; only the lines are shown as stored.
TEST_F(TransferWindow, TheSavedHeaderKeepsItsTypedText)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    window->grid().setText(1, 18, QStringLiteral("二号位"));
    window->setFieldText(QStringLiteral("txtgreight"), QStringLiteral("12abc"));
    save();
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(scalarText(QStringLiteral("select F_Greight from t_Owtr")), QStringLiteral("12"));
    EXPECT_EQ(window->fieldText(QStringLiteral("txtgreight")), QStringLiteral("12abc"));
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// A receiving place whose stock is kept in another currency than the national one cannot take
// the transfer's cost: the transfer is refused whole with that message alone, and nothing of it
// (stock moved, lines, costs) stays.
TEST_F(TransferWindow, AReceivingPlaceInAnotherCurrencyRefusesTheWholeTransfer)
{
    execute(QStringLiteral("update T_WStockQtyi set F_CurrencyID = 'USD' where F_PlaceID = 'P2'"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("5"), QStringLiteral("一号位")}});
    window->grid().setText(1, 18, QStringLiteral("二号位"));
    save();
    EXPECT_EQ(messages.texts(),
              (QStringList{QStringLiteral("在保存之前是否检测数据，保存后数据将无法更改，是否保存?"),
                           QStringLiteral("币别不一致错误，成本更新失败")}));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    EXPECT_EQ(scalarText(QStringLiteral("select concat((select count(*) from t_Owtr), '/', "
                                        "(select count(*) from t_wtr1), '/', group_concat("
                                        "concat(F_PlaceID, '=', F_StockQty, '@', F_StockPrice, "
                                        "F_CurrencyID) order by F_PlaceID)) from T_WStockQtyi "
                                        "where F_ItemNo = 'A1'")),
              QStringLiteral("0/0/P1=5@2RMB,P2=5@4USD"));
}

// A serial-managed line's serials leave the place the line names and arrive at its receiving
// place, each serial's arrival the movement line after its departure; a receiving place that
// does not exist refuses the save once the picks add up, and the stored transfer shows the
// line's movements at both places.
TEST_F(TransferWindow, ATransferBooksItsSerialsOutOfOnePlaceAndIntoTheOther)
{
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1 where F_ItemNo = 'A1'"));
    execute(QStringLiteral(
        "insert into t_oibt (F_SysSerial, F_IntrSerial, F_ItemCode, F_ItemName, F_WhsCode, "
        "F_WhsName, F_Quantity, F_Status) values (11, 'S11', 'A1', '螺丝', 'P1', '一号位', 1, 1), "
        "(12, 'S12', 'A1', '螺丝', 'P1', '一号位', 1, 1)"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("一号位")}});
    window->grid().setText(1, 18, QStringLiteral("三号位"));
    pickOnFirstLine({QStringLiteral("1"), QStringLiteral("1")});

    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库三号位不存在，请检查")});
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_Owtr")), QStringLiteral("0"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_ibt1")), QStringLiteral("0"));

    window->grid().setText(1, 18, QStringLiteral("二号位"));
    save();
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_Owtr")), QStringLiteral("1"));
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select group_concat(F_SysSerial, ':', F_LineNum, ':', F_Direction, '@', "
                  "F_WhsCode, '=', F_Quantity + 0 order by F_SysSerial, F_LineNum) from t_ibt1")),
              QStringLiteral("11:1:-1@P1=1,11:2:1@P2=1,12:1:-1@P1=1,12:2:1@P2=1"));
    EXPECT_EQ(scalarText(QStringLiteral(
                  "select group_concat(F_SysSerial, '@', F_WhsCode, '=', F_Quantity + 0, '/', "
                  "F_Status order by F_SysSerial, F_WhsCode) from t_oibt")),
              QStringLiteral("11@P1=0/2,11@P2=1/1,12@P1=0/2,12@P2=1/1"));

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                      Qt::LeftButton);
    auto *view = batchPicker();
    ASSERT_TRUE(view && view->isVisible());
    QStringList shown;
    for (int row = 1; row <= view->gridOibt().maxRows(); ++row)
        shown << view->gridOibt().text(row, 5) + u'=' + view->gridOibt().text(row, 7);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("一号位=2"), QStringLiteral("二号位=2")}));
    view->close();
}

// Another workstation takes from the same batch and commits while the issue's save waits for
// the batch's stock row: the issue takes its quantity from the row as it stands then.
TEST_F(IssueWindow, AnIssueTakesItsBatchFromTheStockAsItStandsWhenSaved)
{
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 2 where F_ItemNo = 'A1'"));
    execute(QStringLiteral(
        "insert into t_oibt (F_SysSerial, F_Batchnum, F_ItemCode, F_ItemName, F_WhsCode, "
        "F_WhsName, F_Quantity, F_Status) values (21, 'B21', 'A1', '螺丝', 'P1', '一号位', 5, 1)"));
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("2"), QStringLiteral("一号位")}});
    pickOnFirstLine({QStringLiteral("2")});
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits(
        {QStringLiteral("update t_oibt set F_Quantity = 4 where F_SysSerial = 21")},
        [&] { click(Command::Save); });
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_Oige")), QStringLiteral("1"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_Quantity + 0, '/', F_Status) from t_oibt "
                                        "where F_SysSerial = 21")),
              QStringLiteral("2/1"));
}

TEST_F(IssueWindow, AnIssueIsHeldAgainstThePlaceAsItStandsWhenSaved)
{
    open();
    for (const TakenMeanwhileCase &c : takenMeanwhile) {
        execute(QStringLiteral("delete from t_Oige"));
        execute(QStringLiteral("delete from t_ige1"));
        execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 5"));
        enter({{QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("一号位")}});
        saveWhileTaken(c, "t_Oige", "t_ige1");
        if (!c.stored)
            click(Command::Null);
    }
}

// A row the place no longer covers when saved is refused as when the rows are checked: the
// window stays editing with the focus on the grid.
TEST_F(IssueWindow, ARowNoLongerCoveredWhenSavedPutsTheFocusOnTheGrid)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("一号位")}});
    window->field(QStringLiteral("txtUser"))->setFocus();
    saveWhileTaken(takenMeanwhile[1], "t_Oige", "t_ige1");
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Adding);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget() == &window->grid() ||
                window->grid().isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
}

TEST_F(TransferWindow, ATransferIsHeldAgainstThePlaceItLeavesAsItStandsWhenSaved)
{
    open();
    for (const TakenMeanwhileCase &c : takenMeanwhile) {
        execute(QStringLiteral("delete from t_Owtr"));
        execute(QStringLiteral("delete from t_wtr1"));
        execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 5"));
        enter({{QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("一号位")}});
        window->grid().setText(1, 18, QStringLiteral("二号位"));
        saveWhileTaken(c, "t_Owtr", "t_wtr1");
        if (!c.stored)
            click(Command::Null);
    }
}

// Each row is held against its place's stock on its own, under the save's lock as well: two
// rows of one item (typed in two cases, so both are taken) and one place that each fit the 5 it
// holds are stored together, though they take the place below nought.
TEST_F(IssueWindow, RowsOfOneItemAndPlaceAreEachHeldAgainstThePlaceOnTheirOwn)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("一号位")},
           {QStringLiteral("a1"), QStringLiteral("3"), QStringLiteral("一号位")}});
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "在保存之前是否检测数据，保存后数据将无法更改，是否保存?")});
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), '/', (select F_StockQty + 0 "
                                        "from T_WStockQtyi)) from t_ige1")),
              QStringLiteral("2/-1"));
}

TEST_F(TransferWindow, RowsOfOneItemAndPlaceAreEachHeldAgainstThePlaceOnTheirOwn)
{
    open();
    enter({{QStringLiteral("A1"), QStringLiteral("3"), QStringLiteral("一号位")},
           {QStringLiteral("a1"), QStringLiteral("3"), QStringLiteral("一号位")}});
    for (int row : {1, 2})
        window->grid().setText(row, 18, QStringLiteral("二号位"));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral(
                                    "在保存之前是否检测数据，保存后数据将无法更改，是否保存?")});
    EXPECT_EQ(scalarText(QStringLiteral("select concat(count(*), '/', (select F_StockQty + 0 "
                                        "from T_WStockQtyi where F_PlaceID = 'P1')) from t_wtr1")),
              QStringLiteral("2/-1"));
}

// The counting cycles, opened by name as the navigator opens them.

// What typing into a transfer's grid does, cell by cell, as the clerk meets it: each case starts
// from one line of A1 out of 一号位 and a second, empty line, types into the second line (or
// empties a cell), and leaves its message and the row's cells as listed.
TEST_F(TransferWindow, TypedCellsOfATransferAreCheckedAsTheyChange)
{
    open();
    struct Case {
        const char *what;
        QList<std::pair<int, QString>> typed; // (column, text); an empty text empties the cell
        QStringList messages;
        QList<std::pair<int, QString>> cells; // what the second row's cells hold then
    };
    const Case cases[] = {
        {"an item another row holds",
         {{ItemCol, u"A1"_s}},
         {u"该物料编号已存在，请重新添加！"_s},
         {{ItemCol, u""_s}}},
        {"an item the master does not know empties what its look-up fills",
         {{ItemCol, u"A2"_s}, {ItemCol, u"ZZ"_s}},
         {u"物料编号不正确，请重新填写!"_s},
         {{ItemCol, u""_s}, {NameCol, u""_s}, {4, u""_s}, {5, u""_s}, {15, u""_s}, {16, u""_s}}},
        {"a known item fills name, specification, unit and both item numbers",
         {{ItemCol, u"A2"_s}},
         {},
         {{NameCol, u"垫片"_s}, {4, u"M4"_s}, {5, u"片"_s}}},
        {"an emptied quantity",
         {{QtyCol, u"2"_s}, {QtyCol, u""_s}},
         {u"数量不能为空"_s},
         {{QtyCol, u""_s}}},
        {"the to-place the from-place already is",
         {{PlaceCol, u"一号位"_s}, {18, u"一号位"_s}},
         {u"出库和入库的储位不能相同，请修改"_s},
         {{18, u""_s}}},
        {"a from-place chosen equal to the to-place is accepted",
         {{18, u"二号位"_s}, {PlaceCol, u"二号位"_s}},
         {},
         {{PlaceCol, u"二号位"_s}, {18, u"二号位"_s}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        enter({{u"A1"_s, u"1"_s, u"一号位"_s}});
        window->grid().setMaxRows(2);
        messages.clear();
        for (const auto &[col, text] : c.typed) {
            if (text.isEmpty())
                qe::test::emptyCell(window->grid(), 2, col);
            else
                qe::test::typeIntoCell(window->grid(), 2, col, text);
        }
        EXPECT_EQ(messages.texts(), c.messages);
        for (const auto &[col, text] : c.cells)
            EXPECT_EQ(window->grid().text(2, col), text) << col;
        click(Command::Null);
    }
}

// Enter in the last cell of the last line and the line button each ask for what a new line
// needs, in their own order and words; with it present a line is added.
TEST_F(TransferWindow, ANewLineNeedsItsItemQuantityAndPlaces)
{
    open();
    struct Case {
        const char *what;
        bool byEnter;
        QStringList line; // item, quantity, from-place, to-place
        QString message;  // empty: a line is added
    };
    const Case cases[] = {
        {"Enter without the to-place",
         true,
         {u"A1"_s, u"1"_s, u"一号位"_s, u""_s},
         u"到储位不能为空，请填写!"_s},
        {"Enter without the from-place",
         true,
         {u"A1"_s, u"1"_s, u""_s, u"二号位"_s},
         u"从储位不能为空，请填写!"_s},
        {"Enter without the quantity",
         true,
         {u"A1"_s, u""_s, u""_s, u""_s},
         u"数量不能为空，请填写!"_s},
        {"Enter with all four", true, {u"A1"_s, u"1"_s, u"一号位"_s, u"二号位"_s}, {}},
        {"the button without the to-place", false, {u"A1"_s, u"1"_s, u"一号位"_s, u""_s}, {}},
        {"the button without the quantity",
         false,
         {u"A1"_s, u""_s, u"一号位"_s, u""_s},
         u"数量不能为空，请输入完整的记录后才可以新增！"_s},
        {"the button without the from-place",
         false,
         {u"A1"_s, u"1"_s, u""_s, u""_s},
         u"储位不能为空，请输入完整的记录后才可以新增！"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        click(Command::Add);
        qe::widgets::Grid &g = window->grid();
        g.setMaxRows(1);
        const int cols[] = {ItemCol, QtyCol, PlaceCol, 18};
        for (int i = 0; i < 4; ++i)
            g.setText(1, cols[i], c.line[i]);
        messages.clear();
        if (c.byEnter) {
            g.setActiveCell(1, 19);
            QTest::keyClick(&g, Qt::Key_Return);
        } else {
            window->lineButton(u"cmdAddDetail"_s)->click();
        }
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(g.maxRows(), c.message.isEmpty() ? 2 : 1);
        click(Command::Null);
    }
    // On an empty grid the button adds the first line at once.
    click(Command::Add);
    messages.clear();
    window->lineButton(u"cmdAddDetail"_s)->click();
    EXPECT_EQ(window->grid().maxRows(), 1);
    EXPECT_EQ(messages.texts(), QStringList());
}

// The partner's code looks up its name, contact, address and salesman each time the box is
// left, also while a stored transfer is shown; a code the customers do not know empties them.
TEST_F(TransferWindow, ThePartnerCodeFillsItsNameContactAddressAndSalesman)
{
    execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_Linkman_1st, F_GoodsAddr1, "
            "F_SalerID) values ('CU01', '华东机械', '王经理', '上海路1号', 'S07')"_s);
    open();
    const QStringList boxes = {u"txtUserName"_s, u"txtAttn"_s, u"txtDeliverAddr"_s,
                               u"txtSalesId"_s};
    const auto shown = [&] {
        QStringList texts;
        for (const QString &box : boxes)
            texts << window->fieldText(box);
        return texts;
    };
    click(Command::Add);
    for (const auto &[code, expected] :
         {std::pair{u"CU01"_s, QStringList{u"华东机械"_s, u"王经理"_s, u"上海路1号"_s, u"S07"_s}},
          std::pair{u"CU99"_s, QStringList{u""_s, u""_s, u""_s, u""_s}}}) {
        window->setFieldText(u"txtUser"_s, code);
        qe::test::leave(*window->field(u"txtUser"_s));
        EXPECT_EQ(shown(), expected) << code.toStdString();
    }
}

// A stored line's own name wins over the item master's when the transfer is shown again.
TEST_F(TransferWindow, AStoredLineShowsTheNameItWasStoredWith)
{
    open();
    enter({{u"A1"_s, u"2"_s, u"一号位"_s}});
    window->grid().setText(1, NameCol, u"特制螺丝"_s);
    window->grid().setText(1, 18, u"二号位"_s);
    save();
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing)
        << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->grid().text(1, NameCol), u"特制螺丝"_s);
    EXPECT_EQ(window->grid().text(1, 18), u"二号位"_s);
}

// A stored transfer shows its order type's entry; an order type no longer in the list shows
// no entry at all.
TEST_F(TransferWindow, AnOrderTypeNoLongerListedShowsNoEntry)
{
    expectUnlistedOrderTypeShowsNoEntry([this] {
        enter({{u"A1"_s, u"2"_s, u"一号位"_s}});
        window->grid().setText(1, 18, u"二号位"_s);
    });
}

// The from-place and the to-place open at the grid's default width, as the transfer's design
// gives them.
TEST_F(TransferWindow, ThePlaceColumnsOpenAtTheDefaultWidth)
{
    open();
    const struct {
        int col;
        const char *header;
    } places[] = {{PlaceCol, "从储位"}, {18, "到储位"}};
    for (const auto &p : places) {
        EXPECT_EQ(window->grid().column(p.col).header, QString::fromUtf8(p.header));
        EXPECT_DOUBLE_EQ(window->grid().colWidth(p.col), qe::widgets::GridColumn().width)
            << p.header;
    }
}

class CycleWindow : public qe::test::WindowTest<setupapp::SetupGridWindow> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        suitestock::registerWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
        qe::test::clearTables({"T_Ocyc", "T_EItem"});
    }
    QString row(int r) const
    {
        QStringList cells;
        for (int col = 1; col <= 5; ++col)
            cells.append(window->grid().text(r, col));
        return cells.join(u'|');
    }
};

TEST_F(CycleWindow, FrequenciesShowAsWordsAndAreStoredAsCodes)
{
    execute(QStringLiteral("insert into T_Ocyc (F_Code, F_Name, F_FreQuency, F_Day, F_Hour) "
                           "values ('C1', '月盘', '4', 1, 8), ('C2', '杂', '9', 0, 0), "
                           "('C4', '带空格', '1 ', 0, 0)"));
    WindowTest::open(QStringLiteral("frmAOcyc"));
    EXPECT_EQ(row(1), QStringLiteral("C1|月盘|每月|1|8"));
    EXPECT_EQ(row(2), QStringLiteral("C2|杂|一次|0|0"));
    EXPECT_EQ(row(3), QStringLiteral("C4|带空格|一次|0|0")) << "a code with a blank is no word's";
    for (auto [word, code] : {std::pair{u"每季"_s, u"5"_s}, {u"一次"_s, u"8"_s}}) {
        execute(QStringLiteral("delete from T_Ocyc where F_Code = 'C3'"));
        click(Command::Add);
        auto &g = window->grid();
        const int r = g.maxRows();
        g.setText(r, 1, QStringLiteral("C3"));
        g.setText(r, 2, QStringLiteral("季盘"));
        g.setText(r, 3, word);
        click(Command::Save);
        EXPECT_EQ(scalarText(QStringLiteral("select F_FreQuency from T_Ocyc where F_Code = 'C3'")),
                  code)
            << word.toStdString();
    }
    // A cycle an item counts by stays.
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Check) values ('A1', 'C1')"));
    messages.clear();
    window->grid().setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已经引用,不能删除")});
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_Ocyc where F_Code = 'C1'")),
              QStringLiteral("1"));
}

// A new cycle's code of blanks is a code: Save stores it (trimmed, the empty code); a stored
// cycle's code of blanks is empty, and the modifying save refuses it.
TEST_F(CycleWindow, ACodeOfBlanksIsSavedWhileAddingAndRefusedWhileModifying)
{
    WindowTest::open(QStringLiteral("frmAOcyc"));
    click(Command::Add);
    auto &g = window->grid();
    g.setText(1, 1, QStringLiteral("  "));
    g.setText(1, 2, QStringLiteral("无编号"));
    g.setText(1, 3, QStringLiteral("每日"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(scalarText(QStringLiteral("select concat('[', group_concat(F_Code), ']') from T_Ocyc")),
              QStringLiteral("[]"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    click(Command::Update);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不能保存空记录，请填写完整")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
}

// The layout is fixed: the toolbar keeps its designed width at the window's left edge.
TEST_F(CycleWindow, TheToolbarKeepsItsDesignedWidth)
{
    WindowTest::open(QStringLiteral("frmAOcyc"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->bar().width(), 7050 / 15);
    EXPECT_EQ(window->bar().x(), 0);
}

// The window opens at its designed size (a client area 11940 by 4920 twips), and its grid
// keeps the size it opened with however the window is resized.
TEST_F(CycleWindow, OpensAtItsDesignedSizeAndTheGridKeepsItsSize)
{
    WindowTest::open(QStringLiteral("frmAOcyc"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->designedSize(), QSize(11940, 4920) / 15);
    const QSize opened = window->grid().size();
    ASSERT_FALSE(opened.isEmpty());
    QWidget *outer = window->parentWidget() ? window->parentWidget() : window.data();
    outer->resize(outer->size() + QSize(300, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->grid().size(), opened);
}

// Delete asks about the active row whatever the first row holds, and without an active row
// it asks for one.
TEST_F(CycleWindow, DeleteNamesTheActiveRowOrAsksForOne)
{
    execute(QStringLiteral("insert into T_Ocyc (F_Code, F_Name, F_FreQuency) values "
                           "('', '无编号', '1'), ('C1', '月盘', '4'), ('C2', '年盘', '7')"));
    WindowTest::open(QStringLiteral("frmAOcyc"));
    ASSERT_EQ(row(1), QStringLiteral("|无编号|每日|0|0"));
    struct Case {
        int active; // 0: no active row
        QString message;
    };
    const Case cases[] = {{0, u"请选择需要删除的记录"_s}, {3, u"您确实需要删除C2的记录吗？"_s}};
    for (const Case &c : cases) {
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        if (c.active > 0)
            window->grid().setActiveCell(c.active, 1);
        else
            window->grid().setCurrentIndex({});
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.active;
    }
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_Code order by F_Code) from "
                                        "T_Ocyc")),
              QStringLiteral(",C1"));
}

// A stored next date shows in the workstation's short form (the cells' own form where that one
// drops the century) and a modify save stores it back as the same day.
TEST_F(CycleWindow, TheNextDateShowsInTheWorkstationsShortFormAndSavesBackUnchanged)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        execute(QStringLiteral("delete from T_Ocyc"));
        execute(QStringLiteral("insert into T_Ocyc (F_Code, F_Name, F_FreQuency, F_Day, F_Hour, "
                               "F_NextDate) values ('C1', '月盘', '4', 1, 8, '2031-05-06')"));
        WindowTest::open(QStringLiteral("frmAOcyc"));
        const QString shortForm = workstation.toString(QDate(2031, 5, 6), QLocale::ShortFormat);
        EXPECT_EQ(window->grid().text(1, 6), shortForm.contains(u"2031"_s) ? shortForm
                                                                           : u"2031-05-06"_s);
        click(Command::Update);
        window->grid().setText(1, 2, QStringLiteral("月盘二"));
        click(Command::Save);
        EXPECT_EQ(scalarText(u"select date_format(F_NextDate, '%Y-%m-%d') from T_Ocyc"_s),
                  u"2031-05-06"_s);
        close();
    });
}

// A cycle typed without its next date, or with a text that is no date there, is counted from
// the server's day: from today when Enter writes the row, from tomorrow when Save does; a
// typed date is kept.
TEST_F(CycleWindow, AMissingNextDateIsTodayByEnterAndTomorrowBySave)
{
    struct Case {
        bool enter;
        QString nextDate;
        QString daysAhead; // a date: the date stored as typed
    };
    // A text that is no date counts as none.
    const Case cases[] = {{true, u""_s, u"0"_s},
                          {false, u""_s, u"1"_s},
                          {false, u"  "_s, u"1"_s},
                          {true, u"下月初"_s, u"0"_s},
                          {false, u"2031-13-45"_s, u"1"_s},
                          {true, u"2031-05-06"_s, u"2031-05-06"_s}};
    WindowTest::open(QStringLiteral("frmAOcyc"));
    for (const Case &c : cases) {
        execute(QStringLiteral("delete from T_Ocyc"));
        click(Command::Add);
        auto &g = window->grid();
        const int r = g.maxRows();
        g.setText(r, 1, QStringLiteral("C1"));
        g.setText(r, 2, QStringLiteral("月盘"));
        g.setText(r, 3, QStringLiteral("每月"));
        g.setText(r, 6, c.nextDate);
        g.setActiveCell(r, g.maxCols());
        if (c.enter)
            QTest::keyClick(&g, Qt::Key_Return);
        else
            click(Command::Save);
        const QString stored = c.daysAhead.contains(u'-')
                                   ? u"date_format(F_NextDate, '%Y-%m-%d')"_s
                                   : u"datediff(F_NextDate, curdate())"_s;
        EXPECT_EQ(scalarText(u"select "_s + stored + u" from T_Ocyc where F_Code = 'C1'"_s),
                  c.daysAhead)
            << c.enter << " " << c.nextDate.toStdString();
        if (window->windowMode() != frame::WindowMode::Viewing)
            click(Command::Null);
    }
}

TEST_F(RevaluationWindow, ARevaluationReplacesThePriceOfTheItemAtItsPlace)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("无成本重估存在"));
    click(Command::Add);
    window->lineButton(QStringLiteral("cmdAddDetail"))->click();
    EXPECT_EQ(window->grid().text(1, 11), QStringLiteral("RMB"));
    // An item no place holds has nothing to revalue.
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A2"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库中无该产品存在,不需要重估")});
    qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
    qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("一号位"));
    EXPECT_EQ(window->grid().text(1, 6), QStringLiteral("5"));
    EXPECT_EQ(window->grid().text(1, 8), QStringLiteral("2"));
    EXPECT_EQ(window->grid().text(1, 9), QStringLiteral("RMB"));
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("0"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("价格必须是大于0，请重填！")});
    // A price of blanks is not empty: it is no number.
    messages.clear();
    qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("  "));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("价格必须是数值型")});
    EXPECT_EQ(window->grid().text(1, 10), QString());
    qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3.5"));
    // A posting date that is no date is stored as none.
    window->setFieldText(QStringLiteral("txtDueDate"), QStringLiteral("下周"));
    save();
    EXPECT_EQ(scalarText(QStringLiteral("select date(F_DueDate) from t_omrv")),
              QStringLiteral("1899-12-30"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_ItemNo, '@', F_PlaceId, ' ', "
                                        "F_RActPrice + 0, F_CurrencyOld, '->', F_Price + 0, "
                                        "F_CurrencyID, ' ', F_StockQty + 0) from t_mrv1")),
              QStringLiteral("A1@P1 2RMB->3.5RMB 5"));
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_StockQty + 0, '/', F_StockPrice + 0) "
                                        "from T_WStockQtyi where F_PlaceID = 'P1'")),
              QStringLiteral("5/3.5"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().text(1, 7), QStringLiteral("一号位"));
    EXPECT_EQ(window->grid().cells().formatAt(1, 7).items, QStringList{QStringLiteral("一号位")})
        << "a stored line's place list is its place alone";
}

// A stored revaluation shows its order type's entry; an order type no longer in the list
// shows no entry at all.
TEST_F(RevaluationWindow, AnOrderTypeNoLongerListedShowsNoEntry)
{
    expectUnlistedOrderTypeShowsNoEntry([this] {
        click(Command::Add);
        window->lineButton(QStringLiteral("cmdAddDetail"))->click();
        qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
        qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("一号位"));
        qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3.5"));
    });
}

// The posting date is stored when the box holds a date, else as the empty date: a text that is
// no date is no posting date, and the revaluation is stored all the same.
TEST_F(RevaluationWindow, APostingDateThatIsNoDateIsStoredAsTheEmptyDate)
{
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {u"2024-13-45"_s, u"1899-12-30"_s},
        {u"月底"_s, u"1899-12-30"_s},
        {u""_s, u"1899-12-30"_s},
        {u"2024/5/6"_s, u"2024-05-06"_s},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        click(Command::Add);
        window->lineButton(QStringLiteral("cmdAddDetail"))->click();
        qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
        qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("一号位"));
        qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3.5"));
        window->setFieldText(QStringLiteral("txtDueDate"), c.typed);
        save();
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing)
            << qPrintable(messages.texts().join(u'|'));
        EXPECT_EQ(scalarText(QStringLiteral("select date_format(F_DueDate, '%Y-%m-%d') from "
                                            "t_omrv order by F_DocNo desc limit 1")),
                  c.stored);
    }
}

// The item number is looked up as typed, as the line stores it: a leading blank names no item
// and is refused, the row's item cells emptied; the number as stored is taken.
TEST_F(RevaluationWindow, AnItemNumberIsLookedUpAsTyped)
{
    const struct {
        const char *typed;
        bool refused;
    } cases[] = {{" A1", true}, {"  ", true}, {"A1", false}};
    open();
    click(Command::Add);
    window->lineButton(QStringLiteral("cmdAddDetail"))->click();
    for (const auto &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, 1, QString::fromLatin1(c.typed));
        EXPECT_EQ(messages.texts(), c.refused ? QStringList{QStringLiteral("物料编号不正确，请重新填写!")}
                                              : QStringList{})
            << c.typed;
        EXPECT_EQ(window->grid().text(1, 1).isEmpty(), c.refused) << c.typed;
        EXPECT_EQ(window->grid().text(1, 3).isEmpty(), c.refused) << c.typed;
    }
}

// An item already on a line at the same place is a duplicate, however its letters are cased.
TEST_F(RevaluationWindow, AnItemRepeatedAtItsPlaceIsADuplicateInEitherCase)
{
    for (const QString &item : {QStringLiteral("A1"), QStringLiteral("a1")}) {
        SCOPED_TRACE(item.toStdString());
        open();
        click(Command::Add);
        window->lineButton(QStringLiteral("cmdAddDetail"))->click();
        qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
        qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("一号位"));
        qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3.5"));
        window->lineButton(QStringLiteral("cmdAddDetail"))->click();
        ASSERT_EQ(window->grid().maxRows(), 2) << qPrintable(messages.texts().join(u'|'));
        qe::test::typeIntoCell(window->grid(), 2, 1, item);
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 2, 7, QStringLiteral("一号位"));
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该物料编号已存在，请重新添加！")});
        click(Command::Null);
        messages.clear();
        close();
    }
}

// The save asks first: No ends the edit with nothing stored and no lines shown for a document
// never stored; after Yes each line's own check runs, a place no longer known refusing it.
TEST_F(RevaluationWindow, TheSaveAsksBeforeItChecksEachLine)
{
    struct Case {
        qe::ui::Answer answer;
        const char16_t *place;
        QStringList messages;
        frame::WindowMode mode;
        int rows;
    };
    const QString question = QStringLiteral("在保存之前是否检测数据，保存后数据将无法更改，是否保存?");
    const Case cases[] = {
        {qe::ui::Answer::No, u"一号位", {question}, frame::WindowMode::Viewing, 0},
        {qe::ui::Answer::Yes, u"无此位", {question, QStringLiteral("无效的储位！")},
         frame::WindowMode::Adding, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.place).toStdString());
        open();
        click(Command::Add);
        window->lineButton(QStringLiteral("cmdAddDetail"))->click();
        qe::test::typeIntoCell(window->grid(), 1, 1, QStringLiteral("A1"));
        qe::test::typeIntoCell(window->grid(), 1, 7, QStringLiteral("一号位"));
        qe::test::typeIntoCell(window->grid(), 1, 10, QStringLiteral("3.5"));
        window->grid().setText(1, 7, QString::fromUtf16(c.place));
        messages.clear();
        messages.answerNext(c.answer);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.messages);
        EXPECT_EQ(window->windowMode(), c.mode);
        EXPECT_EQ(window->grid().maxRows(), c.rows);
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_Omrv")), QStringLiteral("0"));
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from t_mrv1")), QStringLiteral("0"));
        if (c.mode != frame::WindowMode::Viewing)
            click(Command::Null);
        messages.clear();
        close();
    }
}

// The serial and batch movements of the stock documents, as the browser finds them.
class MovementBrowser : public qe::test::WindowTest<suitestock::frmAOibt> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The browser opens under the administrator, whoever an earlier test logged in.
        logInAsAdministrator();
        qe::test::clearTables({"t_ibt1"});
        // Line 1 of issue 20261218001 moved serials S1 and S2 out of P1; line 2 and a
        // receipt moved others.
        execute(QStringLiteral(
            "insert into t_ibt1 (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
            "F_Quantity, F_CardCode, F_BaseType, F_BaseEntry, F_BaseNum, F_BaseLinNum, "
            "F_Direction) values "
            "(1, 1, 'S1', 'A1', 'P1', 1, 'CU01', '其他出库', 'frmAOIGE', '20261218001', 1, -1), "
            "(2, 1, 'S2', 'A1', 'P1', 1, 'CU01', '其他出库', 'frmAOIGE', '20261218001', 1, -1), "
            "(3, 1, 'S3', 'A2', 'P1', 1, 'CU01', '其他出库', 'frmAOIGE', '20261218001', 2, -1), "
            "(4, 1, 'S4', 'A1', 'P2', 1, 'VE02', '其他入库', 'frmAOIGN', '20261218002', 1, 1)"));
    }
    void criterion(const char16_t *name, const QString &text)
    {
        window->Picture1().text(QString::fromUtf16(name)).setText(text);
    }
};

TEST_F(MovementBrowser, LinesAreFoundByTheCriteriaAndShowTheirSerials)
{
    open();
    window->cmdquery_Click();
    window->cmdchaxun_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有输入任何条件，请输入")});
    criterion(u"txtItemCodeE", QStringLiteral("A1"));
    criterion(u"txtBaseEntry", QStringLiteral("出库"));
    window->cmdchaxun_Click();
    auto &lines = window->gridOibt();
    ASSERT_EQ(lines.maxRows(), 1);
    // The line number in the row header, the document number first among the columns.
    EXPECT_EQ(lines.text(1, 0), QStringLiteral("1"));
    EXPECT_EQ(lines.text(1, 1), QStringLiteral("20261218001"));
    EXPECT_EQ(lines.text(1, 8), QStringLiteral("2"));
    EXPECT_EQ(lines.text(1, 9), QStringLiteral("其他出库"));
    EXPECT_FALSE(window->Picture1().isVisible());
    window->gridOibt_Click(1);
    auto &serials = window->gridIbt1();
    ASSERT_EQ(serials.maxRows(), 2);
    EXPECT_EQ(serials.text(1, 4) + serials.text(2, 4), QStringLiteral("S1S2"));
    // A row shows its own status and direction, and a date it never got as the empty date.
    EXPECT_EQ(QStringList({serials.text(1, 19), serials.text(1, 20), serials.text(1, 21)}),
              QStringList({QStringLiteral("0"), QStringLiteral("-1"),
                           QStringLiteral("1899-12-30")}));
}

// A creation date typed in the workstation's short form is the day it names, a two-digit year
// one of 1930 to 2029 as the workstation reads it.
TEST_F(MovementBrowser, CreationDatesInTheWorkstationsShortFormAreTheDaysTheyName)
{
    execute(QStringLiteral("update t_ibt1 set F_CreateDate = if(F_BaseNum = '20261218001', "
                           "'2026-12-18', '2026-12-19')"));
    open();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        const QString day = workstation.toString(QDate(2026, 12, 18), QLocale::ShortFormat);
        window->cmdquery_Click();
        criterion(u"txtCreateDateS", day);
        criterion(u"txtCreateDateE", day);
        messages.clear();
        window->cmdchaxun_Click();
        EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        auto &lines = window->gridOibt();
        QStringList found;
        for (int row = 1; row <= lines.maxRows(); ++row)
            found.append(lines.text(row, 1) + u'/' + lines.text(row, 0));
        found.sort();
        EXPECT_EQ(found, (QStringList{QStringLiteral("20261218001/1"),
                                      QStringLiteral("20261218001/2")}));
    });
}

// A movement whose document number is no number cannot be compared with the clicked line:
// the click says so and the serial list keeps only what it showed before the comparison.
TEST_F(MovementBrowser, AMovementWhoseDocumentNumberIsNoNumberStopsTheClick)
{
    execute(QStringLiteral(
        "insert into t_ibt1 (F_SysSerial, F_LineNum, F_IntrSerial, F_ItemCode, F_WhsCode, "
        "F_Quantity, F_BaseType, F_BaseEntry, F_BaseNum, F_BaseLinNum) values "
        "(5, 1, 'S5', 'B1', 'P1', 1, '其他出库', 'frmAOIGE', 'A-7', 1)"));
    open();
    window->cmdquery_Click();
    window->Picture1().text(QStringLiteral("txtItemCodeS")).setText(QStringLiteral("A1"));
    window->cmdchaxun_Click();
    auto &lines = window->gridOibt();
    int numbered = 0;
    int unnumbered = 0;
    for (int row = 1; row <= lines.maxRows(); ++row) {
        if (lines.text(row, 1) == QStringLiteral("20261218001") && lines.text(row, 0) == u"1")
            numbered = row;
        if (lines.text(row, 1) == QStringLiteral("A-7"))
            unnumbered = row;
    }
    ASSERT_GT(numbered, 0);
    ASSERT_GT(unnumbered, 0);
    messages.clear();
    Q_EMIT lines.cellClicked(1, numbered);
    EXPECT_EQ(window->gridIbt1().maxRows(), 2);
    EXPECT_EQ(messages.texts(), QStringList());
    Q_EMIT lines.cellClicked(1, unnumbered);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
    EXPECT_EQ(window->gridIbt1().maxRows(), 0);
}

// The filter panel has its designed size (3735 by 4095 twips), is centred when "查询" shows
// it, and stays where it stands when the window is resized, as the lists do: the layout is
// fixed.
TEST_F(MovementBrowser, TheFilterPanelHasItsDesignedSizeAndKeepsItsPlaceOnResize)
{
    open();
    QCoreApplication::processEvents();
    auto &panel = window->Picture1();
    EXPECT_EQ(panel.size(), QSize(3735, 4095) / 15);
    window->cmdquery_Click();
    const QPoint placed = panel.pos();
    const QPoint lower = window->gridIbt1().pos();
    EXPECT_EQ(placed, QPoint((window->width() - panel.width()) / 2,
                             (window->height() - panel.height()) / 2));
    QWidget *outer = window->parentWidget() ? window->parentWidget() : window.data();
    outer->resize(outer->size() + QSize(300, 200));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.pos(), placed);
    EXPECT_EQ(panel.size(), QSize(3735, 4095) / 15);
    EXPECT_EQ(window->gridIbt1().pos(), lower);
}

// A service call's document window that cannot be made is passed over without a word.
TEST_F(IssueWindow, AServiceCallsDocumentThatCannotBeMadeIsPassedOverSilently)
{
    crmapp::SparePartList parts(
        {u"GrdOutPut"_s, u"cmdOutAdd"_s, u"cmdOutDel"_s, u"t_oige"_s, u"t_ige1"_s, u"frmNoSuch"_s},
        [] { return u"58"_s; }, [] { return u"CU01"_s; }, [] { return false; });
    messages.clear();
    parts.addClick();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_TRUE(main->findChildren<frame::DocumentWindow *>().isEmpty());
}

// A service call's "添加" opens a new goods issue made out to its customer and named by the
// call, whose lines the call then lists.
TEST_F(IssueWindow, AServiceCallOpensAGoodsIssueOfItsOwn)
{
    suitestock::registerWindows(shell::WindowRegistry::instance());
    crmapp::SparePartList parts(
        {u"GrdOutPut"_s, u"cmdOutAdd"_s, u"cmdOutDel"_s, u"t_oige"_s, u"t_ige1"_s, u"frmAOIGE"_s},
        [] { return u"58"_s; }, [] { return u"CU01"_s; }, [] { return false; });
    parts.addClick();
    const auto opened = main->findChildren<suitestock::frmAOIGE *>();
    ASSERT_EQ(opened.size(), 1);
    suitestock::frmAOIGE *issue = opened.first();
    EXPECT_EQ(issue->windowMode(), frame::WindowMode::Adding);
    EXPECT_EQ(issue->fieldText(u"txtUser"_s), u"CU01"_s);
    EXPECT_EQ(issue->fieldText(u"txtPartNo"_s), u"FWHJ58"_s);
    EXPECT_TRUE(qobject_cast<QLineEdit *>(issue->field(u"txtPartNo"_s))->isReadOnly());
    EXPECT_TRUE(issue->isVisible());
    EXPECT_EQ(issue->parentWidget()->pos(), QPoint(main->navigatorWidth(), 0));
    issue->grid().setMaxRows(1);
    qe::test::typeIntoCell(issue->grid(), 1, ItemCol, u"A1"_s);
    qe::test::typeIntoCell(issue->grid(), 1, QtyCol, u"2"_s);
    issue->grid().setText(1, PlaceCol, u"一号位"_s);
    messages.answerNext(qe::ui::Answer::Yes);
    issue->SaveClick();
    EXPECT_EQ(scalarText(u"select F_PartNo from t_Oige"_s), u"FWHJ58"_s);
    parts.load();
    ASSERT_EQ(parts.grid().maxRows(), 1);
    EXPECT_EQ(parts.grid().text(1, 1), u"A1"_s);
}

} // namespace
