#include "app/engineering/frmQueryAllItemNo.h"
#include "app/frame/ItemPicker.h"
#include "app/shell/GrossProfit.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/invoices/InvoiceLinePicker.h"
#include "app/suite/invoices/InvoiceWindows.h"
#include "app/suite/invoices/frmAOinv.h"
#include "app/suite/invoices/frmAOpch.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/app/ItemPickerTesting.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/Workstations.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace Qt::StringLiterals;
using qe::test::execute;
using qe::test::scalarText;
using toolbar::Command;

namespace {

enum Col {
    ItemCol = 1,
    NameCol = 3,
    PartnerItemCol = 6,
    QtyCol,
    PriceCol,
    CurrencyCol = 10,
    RateCol,
    FcTotalCol,
    DiscountCol,
    TaxSortCol,
    TaxRateCol,
    LcTotalCol,
    BaseCodeCol = 27,
    BaseLineCol,
};

const QString question = u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s;

// The partners, items, currencies, terms, tax groups and accounts every invoice test starts
// from: customer C1 and supplier S1 pay in RMB on terms N30 with salesman or buyer 01; A1
// costs 80 at its place.
void seedInvoices()
{
    qe::test::clearTables(
        {"t_oinv",   "t_inv1",       "t_Opch",      "t_pch1",       "t_obtd",    "t_Btd1",
         "t_Ojdt",   "t_oact",       "T_SModule",   "T_SRight",     "T_SLog",    "T_SUser",
         "T_EItem",  "T_WStockQtyi", "T_SCurrency", "T_BOrderType", "T_BCustom", "T_CProvider",
         "T_BSaler", "T_CBuyer",     "T_Octg",      "T_Ovtg",       "T_Oscn",    "T_WOuth",
         "T_WOuti",  "T_BOrderi",    "t_woutbackh", "t_woutbacki"});
    qe::test::grantWindow(u"Aap057"_s, u"应收发票"_s, u"frmAOinv"_s, {u"F_AddRight"_s});
    qe::test::grantWindow(u"Aap058"_s, u"应付发票"_s, u"frmAOpch"_s, {u"F_AddRight"_s});
    qe::test::grantWindow(u"Aap033"_s, u"凭证"_s, u"frmAObtd"_s, {u"F_AddRight"_s});
    qe::test::signInAsZhang();
    execute(u"insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
            "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1), ('USD', '美元', 7, 0)"_s);
    execute(u"insert into T_BOrderType values ('内销')"_s);
    execute(u"insert into T_BSaler (F_SalerID, F_Saler_1st) values ('01', '张三')"_s);
    execute(u"insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values ('01', '李四')"_s);
    execute(u"insert into T_Octg (F_GroupCode, F_ExtraMonth, F_ExtraDays) values "
            "('N30', 1, 0), ('N60', 2, 5)"_s);
    execute(u"insert into T_Ovtg (F_Code, F_Rate, F_Category, F_Account) values "
            "('O17', 17, 'O', '2221'), ('I17', 17, 'I', '2222')"_s);
    execute(u"insert into T_BCustom (F_CustNo, F_CustName, F_Linkman_1st, F_SalerID, F_PayMode, "
            "F_payday, F_PayMonth, F_CurrencyID, F_GoodsAddr1, F_VatgroupCode, F_YinsAcct, "
            "F_ZyywsrAcct, F_XscbAcct, F_KcspAcct, F_othAcct) values ('C1', '光明电子', '王', "
            "'01', 'N30', 15, 1, 'RMB', '深圳', 'O17', '1122', '6001', '6401', '1405', '6601')"_s);
    execute(u"insert into T_CProvider (F_ProviderNo, F_Name, F_Linkman_1st, F_BuYerID, "
            "F_PayMode, F_PayDay, F_PayMonth, F_CurrencyID, F_Sort, F_VatGroupCode, F_YinfAcct, "
            "F_KcspAcct, F_OthAcct) values ('S1', '华星', '赵', '01', 'N60', 5, 2, 'RMB', 1, "
            "'I17', '2202', '1403', '6601')"_s);
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_CItemNo, "
            "F_SellItem, F_PurItem, F_InvItem) values ('A1', '液晶屏', '15寸', '片', 'C-A1', 1, "
            "1, 1), ('A2', '背光板', '15寸', '片', '', 1, 1, 1)"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
            "F_CurrencyID) values ('A1', 'P1', 100, 80, 'RMB')"_s);
    execute(
        u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
        "('1122', '应收账款', 'Y'), ('2221', '应交税费', 'Y'), ('6001', '主营业务收入', 'Y'), "
        "('6401', '主营业务成本', 'Y'), ('1405', '库存商品', 'Y'), ('6601', '销售费用', 'N')"_s);
}

template <class Window> class InvoiceTest : public qe::test::DocumentWindowTest<Window> {
protected:
    void SetUp() override
    {
        qe::test::DocumentWindowTest<Window>::SetUp();
        seedInvoices();
    }
    // Add, the partner, and one line per (item, quantity, price) as the clerk types them.
    void enter(const QString &partner, const QList<QStringList> &rows)
    {
        this->click(Command::Add);
        this->window->setFieldText(partnerField(), partner);
        for (const QStringList &r : rows) {
            this->window->lineButton(u"cmdAddDetail"_s)->click();
            const int row = this->window->grid().maxRows();
            qe::test::typeIntoCell(this->window->grid(), row, ItemCol, r[0]);
            qe::test::typeIntoCell(this->window->grid(), row, QtyCol, r[1]);
            qe::test::typeIntoCell(this->window->grid(), row, PriceCol, r[2]);
        }
    }
    void save(qe::ui::Answer answer = qe::ui::Answer::Yes)
    {
        this->messages.clear();
        this->messages.answerNext(answer);
        this->click(Command::Save);
    }
    QString partnerField() const
    {
        return std::is_same_v<Window, suiteinvoice::frmAOinv> ? u"txtCustNo"_s : u"txtProviderNo"_s;
    }
    const qint64 first = qe::test::firstOfToday();
};

class SalesInvoiceWindow : public InvoiceTest<suiteinvoice::frmAOinv> {
protected:
    // The invoice's header and lines with their stock cost, in one line.
    static std::string stored()
    {
        return scalarText(
                   u"select concat_ws('|', (select group_concat(F_OinvNo, ':', F_CustNo, ':', "
                   "F_SalerID, ':', F_IncoMode, ':', F_Total + 0 order by F_OinvNo) from t_oinv), "
                   "(select group_concat(F_No, ':', F_ItemNo, '=', F_Qty + 0, '@', F_Price + 0, "
                   "F_Currency, F_Rate + 0, '/', F_LcTotal + 0, '/', "
                   "coalesce(F_StockPrice + 0, '-'), F_StockCurrency order by F_OinvNo, F_No) "
                   "from t_inv1))"_s)
            .toStdString();
    }
};

class PurchaseInvoiceWindow : public InvoiceTest<suiteinvoice::frmAOpch> {};

TEST_F(SalesInvoiceWindow, AnInvoiceIsEnteredWithThePartnersTermsAndSavedWithItsStockCost)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"无应收发票存在"_s);
    EXPECT_EQ(usable(), u"A"_s);
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    EXPECT_EQ(usable(), u"SC"_s);
    EXPECT_TRUE(window->findChild<QPushButton *>(u"cmdBSaler"_s)->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton *>(u"cmdFreight"_s)->isEnabled());
    // What the program writes is disabled while adding too.
    for (const QString &box : {u"txtOinvno"_s, u"txtTotal"_s, u"txtjrnlmemo"_s})
        EXPECT_FALSE(window->field(box)->isEnabled()) << box.toStdString();
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), QString::number(first));
    // The customer's defaults.
    const QStringList header = {u"lblCustName"_s, u"cboSalerID"_s,    u"cmdIncoMode"_s,
                                u"txtPayMonth"_s, u"txtPayDay"_s,     u"cboCurrency"_s,
                                u"txtAttn"_s,     u"txtDeliverAddr"_s};
    QStringList shown;
    for (const QString &name : header)
        shown.append(window->fieldText(name));
    EXPECT_EQ(shown.join(u'|'), u"光明电子|01-张三|N30|1|15|RMB|王|深圳"_s);
    const qe::widgets::Grid &g = window->grid();
    EXPECT_EQ(QStringList({g.text(1, NameCol), g.text(1, PartnerItemCol), g.text(1, CurrencyCol),
                           g.text(1, RateCol), g.text(1, FcTotalCol)})
                  .join(u'|'),
              u"液晶屏|C-A1|RMB|1|50"_s);
    save();
    EXPECT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(stored(), u"%1:C1:01:N30:50|1:A1=10@5RMB1/50/80RMB"_s.arg(first).toStdString());
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->tree().currentItem()->text(0), QString::number(first));
    EXPECT_EQ(g.text(1, ItemCol), u"A1"_s);
    EXPECT_EQ(usable(), u"A"_s);

    // Reopened, the invoice shows as stored, its own name over the item master's.
    execute(u"update t_inv1 set F_ItemName = '特价屏'"_s);
    close();
    open();
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), QString::number(first));
    EXPECT_EQ(window->fieldText(u"cboSalerID"_s), u"01-张三"_s);
    EXPECT_EQ(window->grid().text(1, NameCol), u"特价屏"_s);
    click(Command::Add);
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), QString::number(first + 1));
}

// A line's texts are stored as their cells hold them, blanks around them included.
// The line grid keeps its designed widths as lines are typed and shown: a long text stays in
// its column's width, and only a layout file changes it.
TEST_F(SalesInvoiceWindow, TheLineGridKeepsItsDesignedWidths)
{
    open();
    auto &g = window->grid();
    QList<double> designed;
    for (int col = 1; col <= g.maxCols(); ++col)
        designed << g.colWidth(col);
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    qe::test::typeIntoCell(g, 1, suiteinvoice::InvoiceCol::RemarkCol, QString(40, u'长'));
    for (int col = 1; col <= g.maxCols(); ++col)
        EXPECT_EQ(g.colWidth(col), designed[col - 1]) << col;
}

TEST_F(SalesInvoiceWindow, ALinesTextsAreStoredAsTheirCellsHoldThem)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    const std::pair<int, QString> cells[] = {
        {TaxSortCol, u" T1 "_s},
        {suiteinvoice::InvoiceCol::ProjectCol, u" P1"_s},
        {suiteinvoice::InvoiceCol::RemarkCol, u"备注  "_s}};
    for (const auto &[col, text] : cells)
        window->grid().setText(1, col, text);
    save();
    EXPECT_EQ(scalarText(u"select concat('[', concat_ws('|', F_TaxSort, F_PrjCode, F_Remark), "
                         "']') from t_inv1"_s),
              u"[ T1 | P1|备注  ]"_s);
}

// Each line takes the highest stock price of its item at the item's own place, or over every
// place when the item names none; a price or currency the stock row lacks is 0 or the
// national currency.
TEST_F(SalesInvoiceWindow, EachLineTakesTheStockCostOfItsItemAtItsPlace)
{
    const struct {
        const char *item;
        const char *place;  // the item's own place, NULL for none
        const char *stock;  // its stock rows
        const char *stored; // the line's stock price and currency
    } cases[] = {
        {"B1", "'P2'", "('B1', 'P1', 80, 'USD')", "0RMB"},
        {"B2", "'P1'", "('B2', 'P1', null, 'USD')", "0USD"},
        {"B3", "''", "('B3', 'P1', 50, 'USD'), ('B3', 'P2', 95, 'USD')", "95USD"},
        {"B4", "null", "('B4', 'P1', 30, null)", "30RMB"},
        {"B5", "null", "('B5', 'P1', null, null), ('B5', 'P2', 12, 'USD')", "12USD"},
    };
    QList<QStringList> lines;
    QStringList expected;
    for (const auto &c : cases) {
        execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_PlaceID, F_SellItem) values "
                "('%1', '%1', %2, 1)"_s.arg(QString::fromLatin1(c.item),
                                            QString::fromLatin1(c.place)));
        execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockPrice, F_CurrencyID) "
                "values "_s +
                QString::fromLatin1(c.stock));
        lines.append({QString::fromLatin1(c.item), u"1"_s, u"2"_s});
        expected.append(QString::fromLatin1(c.item) + u":"_s + QString::fromLatin1(c.stored));
    }
    open();
    enter(u"C1"_s, lines);
    save();
    ASSERT_EQ(messages.texts(), QStringList{question});
    EXPECT_EQ(scalarText(u"select group_concat(F_ItemNo, ':', F_StockPrice + 0, F_StockCurrency "
                         "order by F_No + 0) from t_inv1"_s),
              expected.join(u','));
}

// A delivery or posting date that is no date is not written: the invoice is stored with the
// empty date there, and with a date that is one as it was typed.
TEST_F(SalesInvoiceWindow, ADeliveryOrPostingDateThatIsNoDateIsStoredAsTheEmptyDate)
{
    const struct {
        QString due;
        QString tax;
        QString stored;
    } cases[] = {
        {u"2024-13-45"_s, u"月底"_s, u"1899-12-30|1899-12-30"_s},
        {u"2024-05-06"_s, u"abc"_s, u"2024-05-06|1899-12-30"_s},
        {u""_s, u"2024/6/7"_s, u"1899-12-30|2024-06-07"_s},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.due.toStdString() + " " + c.tax.toStdString());
        enter(u"C1"_s, {{u"A1"_s, u"1"_s, u"5"_s}});
        window->setFieldText(u"txtDueDate"_s, c.due);
        window->setFieldText(u"txtTaxDate"_s, c.tax);
        save();
        EXPECT_EQ(messages.texts(), QStringList{question});
        EXPECT_EQ(scalarText(u"select concat(date_format(F_DueDate, '%Y-%m-%d'), '|', "
                             "date_format(F_TaxDate, '%Y-%m-%d')) from t_oinv "
                             "order by F_OinvNo desc limit 1"_s),
                  c.stored);
    }
}

// A delivery or posting date typed the way the workstation writes its short dates is a date:
// the invoice stores it, on a Chinese and on a US workstation alike.
TEST_F(SalesInvoiceWindow, ADeliveryOrPostingDateInTheWorkstationsShortFormIsStored)
{
    open();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        enter(u"C1"_s, {{u"A1"_s, u"1"_s, u"5"_s}});
        window->setFieldText(u"txtDueDate"_s,
                             workstation.toString(QDate(2024, 5, 6), QLocale::ShortFormat));
        window->setFieldText(u"txtTaxDate"_s,
                             workstation.toString(QDate(2024, 6, 7), QLocale::ShortFormat));
        save();
        EXPECT_EQ(messages.texts(), QStringList{question});
        EXPECT_EQ(scalarText(u"select concat(date_format(F_DueDate, '%Y-%m-%d'), '|', "
                             "date_format(F_TaxDate, '%Y-%m-%d')) from t_oinv "
                             "order by F_OinvNo desc limit 1"_s),
                  u"2024-05-06|2024-06-07"_s);
    });
}

// Picking terms, the partner's own again or others, writes their extra months and days over
// the partner's months and days.
TEST_F(SalesInvoiceWindow, PickingTermsWritesTheirMonthsAndDaysAlsoForThePartnersOwn)
{
    const struct {
        QString terms;
        QString shown;
    } cases[] = {{u"N30"_s, u"1|0"_s}, {u"N60"_s, u"2|5"_s}};
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.terms.toStdString());
        click(Command::Add);
        window->setFieldText(u"txtCustNo"_s, u"C1"_s);
        auto *terms = qobject_cast<QComboBox *>(window->field(u"cmdIncoMode"_s));
        ASSERT_EQ(terms->currentText(), u"N30"_s);
        ASSERT_EQ(window->fieldText(u"txtPayDay"_s), u"15"_s); // the customer's own days
        const int entry = terms->findText(c.terms);
        terms->setCurrentIndex(entry);
        Q_EMIT terms->activated(entry);
        EXPECT_EQ(window->fieldText(u"txtPayMonth"_s) + u"|"_s + window->fieldText(u"txtPayDay"_s),
                  c.shown);
        click(Command::Null);
    }
}

// With no partner shown, emptying the partner box changes nothing, so the lists keep their
// entries (a shown partner's number emptied runs the partner change, which clears them).
TEST_F(SalesInvoiceWindow, AddWithoutAPartnerShownLeavesTheCurrencySalesmanAndTermsLists)
{
    execute(u"insert into t_oinv (F_OinvNo, F_OinvDate, F_CustNo, F_Currency, F_SalerID, "
            "F_IncoMode, F_OrderType) values (%1, curdate(), '', 'USD', '01', 'N60', '内销')"_s
                .arg(first));
    open();
    ASSERT_EQ(window->fieldText(u"cboCurrency"_s), u"USD"_s);
    click(Command::Add);
    QStringList shown;
    for (const QString &name : {u"cboCurrency"_s, u"cboSalerID"_s, u"cmdIncoMode"_s,
                                u"CboOrderType"_s, u"txtCustNo"_s})
        shown.append(window->fieldText(name));
    EXPECT_EQ(shown.join(u'|'), u"USD|01-张三|N60||"_s);
}

// A stored invoice shows its own terms, currency, staff and contact over its customer's
// defaults; an order type, currency, salesman or terms code no longer listed shows no entry.
TEST_F(SalesInvoiceWindow, AStoredInvoiceShowsItsOwnValuesAndNoEntryForOnesNoLongerListed)
{
    struct Case {
        const char *what, *stored, *shown;
    } cases[] = {
        {"listed", "'内销', 'USD', '01', 'N60', '李', 3, 7", "内销|USD|01-张三|N60|李|3|7"},
        {"no longer listed", "'外销', 'EUR', '09', 'N99', '', 0, 0", "|||||0|0"},
    };
    for (const Case &c : cases) {
        execute(u"delete from t_oinv"_s);
        execute(u"insert into t_oinv (F_OinvNo, F_OinvDate, F_CustNo, F_CustName, F_OrderType, "
                "F_Currency, F_SalerID, F_IncoMode, F_Attn, F_PayMonth, F_PayDay) values "
                "(%1, curdate(), 'C1', '光明电子', %2)"_s.arg(first)
                    .arg(QString::fromUtf8(c.stored)));
        open();
        QStringList shown;
        for (const QString &name :
             {u"CboOrderType"_s, u"cboCurrency"_s, u"cboSalerID"_s, u"cmdIncoMode"_s, u"txtAttn"_s,
              u"txtPayMonth"_s, u"txtPayDay"_s})
            shown.append(window->fieldText(name));
        EXPECT_EQ(shown.join(u'|'), QString::fromUtf8(c.shown)) << c.what;
        close();
    }
}

TEST_F(SalesInvoiceWindow, LineAmountsAndTotalsFollowTheLines)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    qe::widgets::Grid &g = window->grid();
    window->setFieldText(u"txtDisCount"_s, u"10"_s);
    window->setFieldText(u"txtgreight"_s, u"20"_s);
    g.setText(1, RateCol, u"7"_s);
    g.setText(1, DiscountCol, u"10"_s);
    qe::test::typeIntoCell(g, 1, TaxSortCol, u"O17"_s);
    EXPECT_EQ(g.text(1, TaxRateCol), u"17"_s);
    EXPECT_EQ(g.text(1, FcTotalCol), u"45"_s);
    EXPECT_DOUBLE_EQ(g.text(1, LcTotalCol).toDouble(), 368.55);
    EXPECT_EQ(window->fieldText(u"txtTotalBefore"_s), u"315"_s);
    EXPECT_DOUBLE_EQ(window->fieldText(u"txtTax"_s).toDouble(), 53.55);
    EXPECT_DOUBLE_EQ(window->fieldText(u"txtTotal"_s).toDouble(), 357.05);
    // An unknown tax group has no rate; an empty exchange rate becomes 1.
    qe::test::typeIntoCell(g, 1, TaxSortCol, u"X9"_s);
    EXPECT_EQ(g.text(1, TaxRateCol), u"0"_s);
    g.setText(1, RateCol, QString());
    qe::test::typeIntoCell(g, 1, DiscountCol, u"0"_s);
    EXPECT_EQ(g.text(1, RateCol), u"1"_s);
    EXPECT_EQ(window->fieldText(u"txtTotal"_s), u"65"_s); // 50 less 10 %, freight 20
}

TEST_F(SalesInvoiceWindow, LinesAreCheckedAsTheyAreTypedAndAdded)
{
    open();
    click(Command::Add);
    window->lineButton(u"cmdAddDetail"_s)->click();
    EXPECT_EQ(messages.texts(), QStringList{u"请输入客户资料"_s});
    messages.clear();
    window->setFieldText(u"txtCustNo"_s, u"C1"_s);
    window->lineButton(u"cmdAddDetail"_s)->click();
    qe::widgets::Grid &g = window->grid();
    struct Case {
        int col;
        const char *typed;
        const char *message;
    };
    const Case cases[] = {
        {QtyCol, "abc", "数量必须是数值型"},
        // A quantity of blanks is not empty: it is no number.
        {QtyCol, "   ", "数量必须是数值型"},
        {QtyCol, "-2", "数量必须是大于0，请重填！"},
        {ItemCol, "ZZ", "物料编号不正确，请重新填写!"},
    };
    for (const Case &c : cases) {
        messages.clear();
        qe::test::typeIntoCell(g, 1, c.col, QString::fromUtf8(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(g.text(1, c.col), QString()) << c.typed;
    }
    // A line lacking its quantity is no base for another.
    messages.clear();
    qe::test::typeIntoCell(g, 1, ItemCol, u"A1"_s);
    window->lineButton(u"cmdAddDetail"_s)->click();
    EXPECT_EQ(messages.texts(), QStringList{u"数量不能为空，请输入完整的记录后才可以新增！"_s});
    EXPECT_EQ(g.maxRows(), 1);
    // The same item twice is refused.
    qe::test::typeIntoCell(g, 1, QtyCol, u"1"_s);
    qe::test::typeIntoCell(g, 1, PriceCol, u"2"_s);
    window->lineButton(u"cmdAddDetail"_s)->click();
    messages.clear();
    qe::test::typeIntoCell(g, 2, ItemCol, u"A1"_s);
    EXPECT_EQ(messages.texts(), QStringList{u"该物料编号已存在，请重新添加！"_s});
    // The customer's own number for an item finds the item.
    execute(u"insert into T_Oscn (F_CardCode, F_CardType, F_ItemCode, F_CardItem) values "
            "('C1', 'C', 'A2', 'BL-9')"_s);
    qe::test::typeIntoCell(g, 2, PartnerItemCol, u"BL-9"_s);
    EXPECT_EQ(g.text(2, ItemCol), u"A2"_s);
    EXPECT_EQ(g.text(2, NameCol), u"背光板"_s);
    // A price of blanks is not empty: the line is whole and the next one follows.
    qe::test::typeIntoCell(g, 2, QtyCol, u"1"_s);
    qe::test::typeIntoCell(g, 2, PriceCol, u"  "_s);
    messages.clear();
    window->lineButton(u"cmdAddDetail"_s)->click();
    EXPECT_EQ(messages.texts(), QStringList{});
    EXPECT_EQ(g.maxRows(), 3);
}

// The item number is compared and looked up as it is typed, blanks included: a number of
// blanks or one with a leading blank names no item, whatever item another line holds, and
// the line keeps neither the number nor the name of the item it held.
TEST_F(SalesInvoiceWindow, AnItemNumberIsJudgedAsItIsTyped)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"1"_s, u"3"_s}, {u"A2"_s, u"1"_s, u"3"_s}});
    qe::widgets::Grid &g = window->grid();
    for (const QString &typed : {u"   "_s, u" A1"_s}) {
        messages.clear();
        qe::test::typeIntoCell(g, 2, ItemCol, typed);
        EXPECT_EQ(messages.texts(), QStringList{u"物料编号不正确，请重新填写!"_s})
            << typed.toStdString();
        EXPECT_EQ(QStringList({g.text(2, ItemCol), g.text(2, NameCol)}),
                  QStringList({QString(), QString()}))
            << typed.toStdString();
        qe::test::typeIntoCell(g, 2, ItemCol, u"A2"_s);
    }
}

// A currency chosen while no currency is kept at all ends the change: the amounts stay as
// they stood.
TEST_F(SalesInvoiceWindow, ACurrencyChangeWithoutAnyCurrencyLeavesTheAmounts)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.text(1, FcTotalCol), u"50"_s);
    execute(u"delete from T_SCurrency"_s);
    g.setText(1, QtyCol, u"20"_s);
    qe::test::typeIntoCell(g, 1, CurrencyCol, u"USD"_s);
    EXPECT_EQ(g.text(1, FcTotalCol), u"50"_s);
    EXPECT_EQ(window->fieldText(u"txtTotalBefore"_s), u"50"_s);
}

// The finder opened on the first of two lines fills its item there, gives every line from it
// on the partner's currency, and leaves the cursor in the last line's partner number cell.
TEST_F(SalesInvoiceWindow, TheFinderLeavesTheCursorInTheLastLinesPartnerNumber)
{
    shell::WindowRegistry::instance().add(frame::ItemPicker::windowName,
                                          [] { return new engapp::frmQueryAllItemNo; });
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_CItemNo, "
            "F_SellItem, F_PurItem, F_InvItem) values ('A3', '面板', '17寸', '片', 'C-A3', 1, 1, "
            "1)"_s);
    execute(u"update T_EItem set F_Type = '成品'"_s);
    open();
    enter(u"C1"_s, {{u"A1"_s, u"1"_s, u"10"_s}, {u"A2"_s, u"1"_s, u"10"_s}});
    qe::widgets::Grid &g = window->grid();
    g.setText(2, CurrencyCol, u"USD"_s);
    Q_EMIT g.buttonClicked(2, 1);
    qe::test::pickInItemPicker(u"A3"_s);
    if (HasFatalFailure())
        return;
    const QStringList lines = {g.text(1, ItemCol), g.text(1, PartnerItemCol),
                               g.text(2, CurrencyCol)};
    EXPECT_EQ(lines, (QStringList{u"A3"_s, u"C-A3"_s, u"RMB"_s}));
    EXPECT_EQ(std::pair(g.activeRow(), g.activeCol()), std::pair(2, int(PartnerItemCol)));
}

TEST_F(SalesInvoiceWindow, SaveChecksInTheirOrderAndWritesNothingOnARefusal)
{
    open();
    struct Case {
        const char *what;
        QList<QStringList> rows;
        std::function<void(qe::widgets::Grid &)> change;
        qe::ui::Answer answer;
        QStringList messages;
    };
    const auto none = [](qe::widgets::Grid &) {};
    const Case cases[] = {
        {"no lines",
         {},
         none,
         qe::ui::Answer::Yes,
         {u"该应收发票没有具体明细存在，不能保存，请添加明细"_s}},
        {"no price",
         {{u"A1"_s, u"1"_s, u"0"_s}},
         none,
         qe::ui::Answer::Yes,
         {u"单价不能为0，请填写！"_s}},
        {"no currency",
         {{u"A1"_s, u"1"_s, u"3"_s}},
         [](qe::widgets::Grid &g) { g.setText(1, CurrencyCol, QString()); },
         qe::ui::Answer::Yes,
         {u"币别不能为空，请填写！"_s}},
        {"declined", {{u"A1"_s, u"1"_s, u"3"_s}}, none, qe::ui::Answer::No, {question}},
        {"too long for its column",
         {{u"A1"_s, u"1"_s, u"3"_s}},
         [](qe::widgets::Grid &g) { g.setText(1, 20, QString(300, u'x')); },
         qe::ui::Answer::Yes,
         {question, u"你输入的内容超过了允许长度，请检查"_s}},
    };
    for (const Case &c : cases) {
        enter(u"C1"_s, c.rows);
        c.change(window->grid());
        save(c.answer);
        EXPECT_EQ(messages.texts(), c.messages) << c.what;
        EXPECT_EQ(stored(), "") << c.what;
        if (window->windowMode() != frame::WindowMode::Viewing)
            click(Command::Null);
    }
}

TEST_F(SalesInvoiceWindow, ANumberTakenMeanwhileIsReplacedByTheNextOfTheDay)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"1"_s, u"3"_s}});
    execute(u"insert into t_oinv (F_OinvNo, F_CustNo) values (%1, 'C1')"_s.arg(first));
    save();
    EXPECT_EQ(messages.texts(),
              QStringList(
                  {question, u"生成的单据编号已存在，系统自动处理单据编号为%1"_s.arg(first + 1)}));
    EXPECT_EQ(scalarText(u"select group_concat(distinct F_OinvNo) from t_inv1"_s),
              QString::number(first + 1));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the invoice and its line go under today's next number, the clerk is
// told as by the look at today's highest, and the invoice is shown saved.
TEST_F(SalesInvoiceWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"1"_s, u"3"_s}});
    ASSERT_EQ(window->fieldText(u"txtOinvno"_s), QString::number(first));
    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    qe::test::whileAnotherCommits(
        {u"insert into t_oinv (F_OinvNo, F_CustNo) values (%1, 'C2')"_s.arg(first)},
        [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList(
                  {question, u"生成的单据编号已存在，系统自动处理单据编号为%1"_s.arg(first + 1)}));
    EXPECT_EQ(
        scalarText(u"select group_concat(F_OinvNo, F_CustNo order by F_OinvNo) from t_oinv"_s),
        u"%1C2,%2C1"_s.arg(first).arg(first + 1));
    EXPECT_EQ(scalarText(u"select group_concat(distinct F_OinvNo) from t_inv1"_s),
              QString::number(first + 1));
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), QString::number(first + 1));
}

// Add proposes the day's highest stored number plus one, the day's first when none is stored;
// the thousandth of a day carries into the date digits.
TEST_F(SalesInvoiceWindow, AddProposesTheNextNumberOfTheDay)
{
    const struct {
        qint64 stored; // 0: none today
        qint64 proposed;
    } cases[] = {{0, first}, {first + 4, first + 5}, {first + 998, first + 999}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        execute(u"delete from t_oinv"_s);
        if (c.stored != 0)
            execute(u"insert into t_oinv (F_OinvNo, F_OinvDate, F_CustNo) values (%1, curdate(), "
                    "'C1')"_s.arg(c.stored));
        open();
        click(Command::Add);
        EXPECT_EQ(window->fieldText(u"txtOinvno"_s), QString::number(c.proposed));
        click(Command::Null);
        close();
    }
}

// Without an add right only Exit is usable, also after a tree click.
// The header fields lock at the load and at Cancel only: a finished save, also one answered No
// at its question, and a tree click afterwards leave them open.
TEST_F(SalesInvoiceWindow, OnlyTheLoadAndCancelLockTheHeader)
{
    // Whether the partner box and the salesman list take input.
    const auto headerOpen = [this] {
        const auto *partner = qobject_cast<QLineEdit *>(window->field(u"txtCustNo"_s));
        const QWidget *staff = window->field(u"cboSalerID"_s);
        return !partner->isReadOnly() && !staff->testAttribute(Qt::WA_TransparentForMouseEvents);
    };
    for (const qe::ui::Answer answer : {qe::ui::Answer::Yes, qe::ui::Answer::No}) {
        SCOPED_TRACE(answer == qe::ui::Answer::Yes ? "saved" : "answered No");
        open();
        EXPECT_FALSE(headerOpen()) << "loaded";
        enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
        EXPECT_TRUE(headerOpen()) << "adding";
        save(answer);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_TRUE(headerOpen()) << "after the save";
        window->tree().selectNode(window->tree().node(1));
        window->TreeviewClick();
        EXPECT_TRUE(headerOpen()) << "after a tree click";
        click(Command::Add);
        click(Command::Null);
        EXPECT_FALSE(headerOpen()) << "cancelled";
        close();
    }
}

TEST_F(SalesInvoiceWindow, WithoutAnAddRightOnlyExitIsUsable)
{
    execute(u"insert into t_oinv (F_OinvNo, F_CustNo) values (20261101001, 'C1')"_s);
    execute(u"update T_SRight set F_AddRight = 0 where F_ModuleID = 'Aap057'"_s);
    open();
    EXPECT_EQ(usable(), QString());
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), u"20261101001"_s);
    EXPECT_EQ(usable(), QString());
}

// Without a national currency the lines take no stock cost at all (none stored, not a cost of
// nought): that is told, and the invoice is stored all the same and shown as saved.
TEST_F(SalesInvoiceWindow, WithoutANationalCurrencyTheInvoiceIsSavedWithoutItsStockCost)
{
    execute(u"update T_SCurrency set F_CurrencyWhetherNational = 0"_s);
    open();
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    save();
    EXPECT_EQ(messages.texts(),
              QStringList({question, u"没有设置本位币，成本维护失败，请检查"_s}));
    EXPECT_EQ(stored(), u"%1:C1:01:N30:50|1:A1=10@5RMB1/50/-"_s.arg(first).toStdString());
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

TEST_F(SalesInvoiceWindow, CancelRemovesAStoredInvoiceThatHasNoLines)
{
    execute(u"insert into t_oinv (F_OinvNo, F_CustNo) values (20261101001, 'C1'), "
            "(20261201001, 'C1')"_s);
    execute(u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo) values (20261101001, '1', 'A1')"_s);
    open();
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(scalarText(u"select group_concat(F_OinvNo) from t_oinv"_s), u"20261101001"_s);
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), u"20261101001"_s);
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// Cancel's removal of the newest invoice without lines looks for its lines again under lock:
// lines stored under it meanwhile keep it, shown with them.
TEST_F(SalesInvoiceWindow, CancelKeepsANewestInvoiceThatGetsItsLinesMeanwhile)
{
    execute(u"insert into t_oinv (F_OinvNo, F_CustNo) values (20261101001, 'C1'), "
            "(20261201001, 'C1')"_s);
    execute(u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo) values (20261101001, '1', 'A1')"_s);
    open();
    click(Command::Add);
    qe::test::whileAnotherCommits(
        {u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo) values (20261201001, '1', 'B1')"_s},
        [&] { click(Command::Null); });
    EXPECT_EQ(scalarText(u"select group_concat(F_OinvNo order by F_OinvNo) from t_oinv"_s),
              u"20261101001,20261201001"_s);
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), u"20261201001"_s);
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// The tree and the newest invoice shown keep to the user's customer rights: the highest number
// of another customer is never shown.
TEST_F(SalesInvoiceWindow, TheTreeListsOnlyTheCustomersTheUsersRightsReach)
{
    execute(u"insert into t_oinv (F_OinvNo, F_CustNo) values (20261101001, 'C1'), "
            "(20261201001, 'C2'), (20261201002, 'C1'), (20261201003, 'C2')"_s);
    execute(u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo) values (20261101001, '1', 'A1'), "
            "(20261201001, '1', 'A1'), (20261201002, '1', 'A1'), (20261201003, '1', 'A1')"_s);
    execute(u"insert into t_dataright (F_ModuleID, F_UserID, F_RightID) values ('C', 'U1', "
            "'C1')"_s);
    open();
    QStringList nodes;
    for (int i = 1; window->tree().node(i); ++i)
        nodes.append(window->tree().node(i)->text(0));
    EXPECT_EQ(nodes.join(u'|'), u"最近12个月的应收发票|2026年12月应收发票|20261201002|"
                                "2026年11月应收发票|20261101001"_s);
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), u"20261201002"_s);
    EXPECT_EQ(window->fieldText(u"txtCustNo"_s), u"C1"_s);
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(window->fieldText(u"txtOinvno"_s), u"20261201002"_s);
}

// The voucher's lines as account:debit/credit:contra account:short name.
std::string voucherLines()
{
    return scalarText(u"select group_concat(F_No, ' ', F_Account, ':', F_Debit + 0, '/', "
                      "F_Credit + 0, ':', F_ContraAct, ':', F_ShortName order by F_No) "
                      "from t_Btd1"_s)
        .toStdString();
}

TEST_F(SalesInvoiceWindow, AStoredInvoiceMakesItsVoucherOnce)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    window->setFieldText(u"txtgreight"_s, u"10"_s);
    qe::test::typeIntoCell(window->grid(), 1, TaxSortCol, u"O17"_s);
    messages.clear();
    window->cmdjrnl_Click();
    EXPECT_EQ(messages.texts(), QStringList{u"请先保存"_s});
    save();
    // The delivery line the invoice line came from knows the cost it left stock at.
    execute(u"insert into T_WOuti (F_OutNo, F_No, F_ItemNo, F_StockPrice, F_StockCurrency) "
            "values (20261201001, '1', 'A1', 10, 'USD')"_s);
    execute(u"update t_inv1 set F_BaseCode = 20261201001, F_BaseLine = '1'"_s);
    messages.clear();
    window->cmdjrnl_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const QString number = QString::number(first);
    EXPECT_EQ(scalarText(u"select concat_ws('|', F_TransId, F_Number, F_TransType, F_BaseRef, "
                         "F_Memo, F_Tabler) from t_obtd"_s),
              u"1|%1|Oinv|%1|应收发票-%1|U1"_s.arg(number));
    // Total 68.5 with tax 8.5 and freight 10; cost 10 USD at 7 for each of the 10 sold.
    EXPECT_EQ(voucherLines(), "1 1122:68.5/0:C1:C_光明电子,2 2221:0/8.5:2221:应交税费,"
                              "3 6001:0/50:6001:主营业务收入,4 6401:700/0:6401:主营业务成本,"
                              "5 1405:0/700:1405:库存商品,6 6601:0/10:6601:");
    EXPECT_EQ(window->fieldText(u"txtjrnlmemo"_s), number);
    EXPECT_EQ(scalarText(u"select F_jrnlMemo from t_oinv"_s), number);
    window->cmdjrnl_Click();
    EXPECT_EQ(messages.texts(), QStringList{u"凭证不允许重复生成！"_s});
}

// A line saved while no national currency was set carries no stock cost at all, and such a
// line makes the whole cost of sales nought, whatever the other lines cost.
TEST_F(SalesInvoiceWindow, ALineSavedWithoutItsStockCostMakesTheVouchersCostNought)
{
    execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo, F_Total) values "
            "(20261201001, '2026-12-01', 'C1', 120)"_s);
    execute(u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo, F_Qty, F_StockPrice, "
            "F_StockCurrency) values (20261201001, '1', 'A1', 10, 9, 'RMB')"_s);
    execute(u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo, F_Qty) values "
            "(20261201001, '2', 'A1', 2)"_s);
    open();
    ASSERT_EQ(window->fieldText(u"txtOinvno"_s), u"20261201001"_s);
    messages.clear();
    window->cmdjrnl_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    const std::string lines = voucherLines();
    EXPECT_NE(lines.find("4 6401:0/0:"), std::string::npos) << lines;
    EXPECT_NE(lines.find("5 1405:0/0:"), std::string::npos) << lines;
}

// With no invoice shown the date box holds no date: the click ends with the conversion's
// error and writes nothing.
TEST_F(SalesInvoiceWindow, AVoucherOfNoShownInvoiceEndsOnItsDateThatIsNoDate)
{
    open();
    ASSERT_TRUE(window->fieldText(u"txtOinvDate"_s).trimmed().isEmpty());
    messages.clear();
    window->cmdjrnl_Click();
    EXPECT_EQ(messages.texts(), QStringList{u"类型不匹配"_s});
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().title, u"Quennick软件"_s);
    EXPECT_EQ(scalarText(u"select count(*) from t_obtd"_s), u"0"_s);
}

TEST_F(SalesInvoiceWindow, AVoucherNeedsAnOpenPeriodAndThePartnersAccounts)
{
    execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo, F_Total) values "
            "(20261201001, '2026-12-01', 'C1', 10)"_s);
    execute(u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo) values (20261201001, '1', 'A1')"_s);
    open();
    struct Case {
        const char *sql;
        const char *message;
    };
    const Case cases[] = {
        {"insert into t_Ojdt (F_TransId, F_AdjTran, F_RefDate) values (9, 1, '2026-12-01')",
         "该账期已经结帐，不允许再生成凭证"},
        {"update T_BCustom set F_CustNo = 'C9'", "客户资料不存在，请检查"},
        {"update T_BCustom set F_XscbAcct = ''", "销售成本科目缺失，请维护"},
        {"update T_BCustom set F_VatgroupCode = 'V0'", "税收科目设置不存在，请检查"},
        {"update T_Ovtg set F_Account = ''", "税收科目缺失，请维护"},
    };
    for (const Case &c : cases) {
        seedInvoices();
        execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo) values "
                "(20261201001, '2026-12-01', 'C1')"_s);
        execute(QString::fromUtf8(c.sql));
        messages.clear();
        window->cmdjrnl_Click();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.sql;
        EXPECT_EQ(scalarText(u"select count(*) from t_obtd"_s), u"0"_s) << c.sql;
    }
    // A closing entry before the invoice's date leaves the period open.
    seedInvoices();
    execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo) values "
            "(20261201001, '2026-12-01', 'C1')"_s);
    execute(u"insert into t_Ojdt (F_TransId, F_AdjTran, F_RefDate) values (9, 1, '2026-11-30')"_s);
    messages.clear();
    window->cmdjrnl_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select F_Number from t_obtd"_s), u"20261201001"_s);
}

// The memo box and the partner number count without the spaces around them, and only those:
// a tab or a full-width blank is text, so a memo of one refuses the voucher and a partner
// number with one names no partner.
TEST_F(SalesInvoiceWindow, AVouchersMemoAndPartnerNumberLoseOnlyTheSpacesAroundThem)
{
    execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo, F_Total) values "
            "(20261201001, '2026-12-01', 'C1', 10)"_s);
    execute(u"insert into t_inv1 (F_OinvNo, F_No, F_ItemNo) values (20261201001, '1', 'A1')"_s);
    open();
    struct Case {
        QString memo, partner, message;
    };
    const Case cases[] = {
        {u"  "_s, u"C1"_s, {}},
        {u"\t"_s, u"C1"_s, u"凭证不允许重复生成！"_s},
        {u"\u3000"_s, u"C1"_s, u"凭证不允许重复生成！"_s},
        {{}, u" C1 "_s, {}},
        {{}, u"C1\t"_s, u"客户资料不存在，请检查"_s},
        {{}, u"\u3000C1"_s, u"客户资料不存在，请检查"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((u"["_s + c.memo + u"|"_s + c.partner + u"]"_s).toStdString());
        seedInvoices();
        execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo) values "
                "(20261201001, '2026-12-01', 'C1')"_s);
        window->setFieldText(u"txtCustNo"_s, c.partner);
        window->setFieldText(u"txtjrnlmemo"_s, c.memo);
        messages.clear();
        window->cmdjrnl_Click();
        EXPECT_EQ(messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(scalarText(u"select count(*) from t_obtd"_s), c.message.isEmpty() ? u"1"_s : u"0"_s);
    }
}

// Another voucher holds the number the invoice date's sequence gives next, dated another day
// (a number typed there above that day's sequence), before the click or while it writes: the
// voucher goes under the next number of the invoice date, whole, and the invoice is marked with
// that number.
TEST_F(SalesInvoiceWindow, AVoucherNumberTakenUnderAnotherDateGivesTheNextOfTheInvoiceDate)
{
    struct Case {
        const char *name;
        bool meanwhile;
    };
    const Case cases[] = {{"stored before the click", false},
                          {"stored while the click writes", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seedInvoices();
        execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo) values "
                "(20261201001, '2026-12-01', 'C1')"_s);
        execute(u"insert into t_obtd (F_TransId, F_Number, F_RefDate) values "
                "(5, 20261101001, '2026-11-01')"_s);
        const QString other = u"insert into t_obtd (F_TransId, F_Number, F_RefDate) values "
                              "(3, 20261201001, '2026-11-30')"_s;
        open();
        messages.clear();
        if (c.meanwhile) {
            qe::test::whileAnotherCommits({other}, [&] { window->cmdjrnl_Click(); });
        } else {
            execute(other);
            window->cmdjrnl_Click();
        }
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select group_concat(F_TransId, ':', F_Number order by F_TransId) "
                             "from t_obtd"_s),
                  u"3:20261201001,5:20261101001,6:20261201002"_s);
        EXPECT_EQ(scalarText(u"select group_concat(distinct F_TransId) from t_Btd1"_s), u"6"_s);
        EXPECT_EQ(scalarText(u"select F_jrnlMemo from t_oinv"_s), u"20261201002"_s);
        EXPECT_EQ(window->fieldText(u"txtjrnlmemo"_s), u"20261201002"_s);
        close();
    }
}

// The server undoes the voucher's first run (its invoice held on another workstation past the
// lock wait) while a voucher of the invoice date is stored above the number that run took (one
// typed in the voucher window): the run made again takes its number afresh, the date's highest
// plus one, as a single run would.
TEST_F(SalesInvoiceWindow, AVoucherRunAgainTakesItsNumberAfresh)
{
    execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo) values "
            "(20261201001, '2026-12-01', 'C1')"_s);
    open();
    const qint64 self = qe::test::threadConnectionId();
    std::thread typing([self] {
        qe::test::OtherWorkstation w;
        EXPECT_TRUE(w.waitUntilRunning(self, u"lower(info) like '%update t_oinv%'"_s));
        EXPECT_TRUE(w.run(u"insert into t_obtd (F_TransId, F_Number, F_RefDate) values "
                          "(9, 20261201005, '2026-12-01')"_s));
    });
    messages.clear();
    qe::test::whileAnotherHoldsPastTheLockWait(
        {u"select 1 from t_oinv where F_OinvNo = 20261201001 for update"_s},
        [&] { window->cmdjrnl_Click(); });
    typing.join();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(scalarText(u"select group_concat(F_TransId, ':', F_Number order by F_TransId) "
                         "from t_obtd"_s),
              u"9:20261201005,10:20261201006"_s);
    EXPECT_EQ(scalarText(u"select group_concat(distinct F_TransId) from t_Btd1"_s), u"10"_s);
    EXPECT_EQ(scalarText(u"select F_jrnlMemo from t_oinv"_s), u"20261201006"_s);
}

// An account the customer's row or the tax group names is used as the row holds it: only an
// empty one is missing, and one of blanks, or with blanks before it, is written as it stands.
TEST_F(SalesInvoiceWindow, AVoucherTakesTheAccountsAsTheirRowsHoldThem)
{
    execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo) values "
            "(20261201001, '2026-12-01', 'C1')"_s);
    open();
    struct Case {
        const char *sql;
        const char *line;
        const char *account;
    };
    const Case cases[] = {
        {"update T_BCustom set F_XscbAcct = ' '", "4", " | "},
        {"update T_BCustom set F_YinsAcct = ' 1122'", "1", " 1122|C1"},
        {"update T_Ovtg set F_Account = ' 2221'", "2", " 2221| 2221"},
    };
    for (const Case &c : cases) {
        seedInvoices();
        execute(u"insert into t_oinv (F_OinvNo, F_oinvdate, F_CustNo) values "
                "(20261201001, '2026-12-01', 'C1')"_s);
        execute(QString::fromUtf8(c.sql));
        // The invoice shown has no voucher yet.
        window->setFieldText(u"txtjrnlmemo"_s, {});
        messages.clear();
        window->cmdjrnl_Click();
        EXPECT_TRUE(messages.texts().isEmpty()) << c.sql << ": "
                                                << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select concat(F_Account, '|', F_ContraAct) from t_Btd1 "
                             "where F_No = '%1'"_s.arg(QString::fromUtf8(c.line))),
                  QString::fromUtf8(c.account))
            << c.sql;
    }
}

// An invoice saved with its date typed in the workstation's short form makes its voucher on
// the day that date names, under a Chinese and a US workstation alike.
TEST_F(SalesInvoiceWindow, AVoucherIsDatedByAnInvoiceDateTypedInTheWorkstationsShortForm)
{
    open();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        enter(u"C1"_s, {{u"A1"_s, u"1"_s, u"5"_s}});
        window->setFieldText(u"txtOinvDate"_s,
                             workstation.toString(QDate(2026, 11, 12), QLocale::ShortFormat));
        save();
        messages.clear();
        window->cmdjrnl_Click();
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(scalarText(u"select date_format(F_RefDate, '%Y-%m-%d') from t_obtd "
                             "order by F_TransId desc limit 1"_s),
                  u"2026-11-12"_s);
    });
}

TEST_F(SalesInvoiceWindow, ThePickerFillsTheLinesWithWhatIsLeftToInvoice)
{
    suiteinvoice::registerWindows(shell::WindowRegistry::instance());
    execute(u"insert into T_WOuth (F_OutNo, F_CustNo) values (20261201001, 'C1')"_s);
    execute(u"insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_Price, F_Currency, F_Rate, "
            "F_TaxSort, F_Tax) values (20261101001, '1', 'A1', 12.5, 'USD', 7, 'O17', 17)"_s);
    execute(u"insert into T_WOuti (F_OutNo, F_No, F_ItemNo, F_OutQty, F_BaseCode, F_BaseLine, "
            "F_ProdNo, F_COrderNo) values (20261201001, '1', 'A1', 10, 20261101001, '1', 0, "
            "'PO-9')"_s);
    execute(u"insert into t_woutbackh (F_OutbkNo, F_CustNo) values (20261202001, 'C1')"_s);
    execute(u"insert into t_woutbacki (F_OutbkNo, F_No, F_BaseCode, F_BaseLine, F_ItemNo, "
            "F_OutbkQty) values (20261202001, '1', 20261201001, '1', 'A1', 3)"_s);
    open();
    click(Command::Add);
    window->lineButton(u"cmdbydn"_s)->click();
    EXPECT_EQ(messages.texts(), QStringList{u"请输入客户编号"_s});
    window->setFieldText(u"txtCustNo"_s, u"C1"_s);
    window->lineButton(u"cmdbydn"_s)->click();
    auto *picker = qobject_cast<suiteinvoice::InvoiceLinePicker *>(
        shell::WindowRegistry::instance().window(u"FrmOinvByDN"_s));
    ASSERT_TRUE(picker && picker->isVisible());
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 1);
    messages.clear();
    picker->cmdConfirm_Click();
    EXPECT_EQ(messages.texts(), QStringList{u"你没有选择记录进行填充"_s});
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    EXPECT_FALSE(picker->isVisible());
    const qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(QStringList({g.text(1, ItemCol), g.text(1, QtyCol), g.text(1, PriceCol),
                           g.text(1, CurrencyCol), g.text(1, RateCol), g.text(1, TaxSortCol),
                           g.text(1, 19), g.text(1, BaseCodeCol), g.text(1, BaseLineCol)})
                  .join(u'|'),
              u"A1|7|12.5|USD|7|O17|PO-9|20261201001|1"_s);
    save();
    EXPECT_EQ(scalarText(u"select concat(F_Qty + 0, ':', F_BaseCode, ':', F_BaseLine, ':', "
                         "F_LcTotal + 0) from t_inv1"_s),
              u"7:20261201001:1:716.625"_s);
    // Invoiced, the delivery line is offered no more.
    click(Command::Add);
    window->setFieldText(u"txtCustNo"_s, u"C1"_s);
    window->lineButton(u"cmdbydn"_s)->click();
    picker->cmdFind_Click();
    EXPECT_EQ(picker->list().maxRows(), 0);
}

TEST_F(SalesInvoiceWindow, GrossProfitReadsTheStoredCostWhileViewingAndTheStockPriceWhileAdding)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"100"_s}});
    execute(u"update T_WStockQtyi set F_StockPrice = 90"_s);
    QList<shell::GrossProfitRow> rows;
    shell::grossProfitRows(*window, rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cost, u"90"_s);
    save();
    execute(u"update T_WStockQtyi set F_StockPrice = 95"_s);
    rows.clear();
    shell::grossProfitRows(*window, rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].cost + u" "_s + rows[0].costCurrency, u"90 RMB"_s);
    EXPECT_EQ(rows[0].salePrice, 100.0);
}

// A shown invoice's row whose stored line is not found ends the fill; the rows before it and
// that row with its item stay for the view.
TEST_F(SalesInvoiceWindow, AGrossProfitRowWithoutItsStoredLineStaysWithItsItem)
{
    open();
    enter(u"C1"_s, {{u"A1"_s, u"10"_s, u"100"_s}});
    save();
    execute(u"update "_s + window->lineTable() + u" set F_No = 9"_s);
    QList<shell::GrossProfitRow> rows;
    EXPECT_THROW(shell::grossProfitRows(*window, rows), qe::db::DbError);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].itemNo + u"|"_s + rows[0].cost, u"A1|"_s);
}

// Enter moves on from the partner number and the order type; the other header fields keep
// Enter to themselves.
TEST_F(SalesInvoiceWindow, EnterMovesOnFromThePartnerAndTheOrderTypeOnly)
{
    const struct {
        const char *field, *next; // next null: the focus stays
    } cases[] = {{"txtCustNo", "lblCustName"},
                 {"CboOrderType", "txtDueDate"},
                 {"txtcorderno", nullptr},
                 {"lblCustName", nullptr},
                 {"txtTaxDate", nullptr}};
    open();
    click(Command::Add);
    for (const auto &c : cases) {
        QWidget *box = window->field(QString::fromLatin1(c.field));
        ASSERT_TRUE(box) << c.field;
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box) << c.field;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget()->objectName(),
                  QString::fromLatin1(c.next ? c.next : c.field))
            << c.field;
    }
}

TEST_F(PurchaseInvoiceWindow, ASupplierInvoiceIsSavedAndMakesItsFourLineVoucher)
{
    execute(u"insert into t_oact (F_AcctCode, F_AcctName, F_Postable) values "
            "('2202', '应付账款', 'Y'), ('2222', '进项税', 'Y'), ('1403', '原材料', 'Y')"_s);
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), u"无应付发票存在"_s);
    // The payables' staff finder and the freight button are never on.
    click(Command::Add);
    for (const QString &button : {u"cmdBSaler"_s, u"cmdFreight"_s})
        EXPECT_FALSE(window->findChild<QPushButton *>(button)->isEnabled()) << button.toStdString();
    click(Command::Null);
    enter(u"S1"_s, {{u"A1"_s, u"10"_s, u"5"_s}});
    EXPECT_EQ(window->fieldText(u"lblProviderName"_s), u"华星"_s);
    EXPECT_EQ(window->fieldText(u"cboBuyerID"_s), u"01-李四"_s);
    EXPECT_EQ(window->fieldText(u"txtPayDay"_s), u"5"_s);
    qe::test::typeIntoCell(window->grid(), 1, TaxSortCol, u"I17"_s);
    save();
    EXPECT_EQ(scalarText(u"select concat(F_PchNo, ':', F_ProviderNo, ':', F_BuYerID, ':', "
                         "F_PayMode, ':', F_Total + 0) from t_Opch"_s),
              u"%1:S1:01:N60:58.5"_s.arg(first));
    EXPECT_EQ(scalarText(u"select concat(F_No, ':', F_ItemNo, '=', F_Qty + 0, F_CurrencyID) "
                         "from t_pch1"_s),
              u"1:A1=10RMB"_s);
    messages.clear();
    window->cmdjrnl_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(voucherLines(), "1 2202:0/58.5:S1:S_华星,2 2222:8.5/0:2222:进项税,"
                              "3 1403:50/0:1403:原材料,4 6601:0/0:6601:");
    EXPECT_EQ(scalarText(u"select F_TransType from t_obtd"_s), u"Opch"_s);
}

TEST_F(PurchaseInvoiceWindow, ThePickerFillsTheLinesFromThePurchaseStockIns)
{
    suiteinvoice::registerWindows(shell::WindowRegistry::instance());
    execute(u"insert into T_WInStockh (F_ItemINo, F_InIType, F_DepartNo) values "
            "(20261210001, 3, 'S1')"_s);
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_PurNo, F_SItemNo, F_InQty) "
            "values (20261210001, '2', 'A1', 111, 'HX-1', 10)"_s);
    execute(u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_Price, F_CurrencyID, F_Rate, "
            "F_TaxSort, F_Tax) values (111, '1', 'A1', 2.5, 'USD', 7, 'I17', 17)"_s);
    open();
    click(Command::Add);
    window->setFieldText(u"txtProviderNo"_s, u"S1"_s);
    window->lineButton(u"cmdbydn"_s)->click();
    auto *picker = qobject_cast<suiteinvoice::InvoiceLinePicker *>(
        shell::WindowRegistry::instance().window(u"FrmOpchByDN"_s));
    ASSERT_TRUE(picker && picker->isVisible());
    picker->cmdFind_Click();
    ASSERT_EQ(picker->list().maxRows(), 1);
    picker->cmdSelectAll_Click();
    picker->cmdConfirm_Click();
    const qe::widgets::Grid &g = window->grid();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(QStringList({g.text(1, ItemCol), g.text(1, PartnerItemCol), g.text(1, QtyCol),
                           g.text(1, PriceCol), g.text(1, CurrencyCol), g.text(1, RateCol),
                           g.text(1, TaxSortCol), g.text(1, 19), g.text(1, BaseCodeCol),
                           g.text(1, BaseLineCol)})
                  .join(u'|'),
              u"A1|HX-1|10|2.5|USD|7|I17|111|20261210001|2"_s);
}

} // namespace
