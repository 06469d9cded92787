/*
 * Prints the sales reports from a small seeded database and checks the text that reaches the page.
 * The suite's tables are filled once; a test then opens a parameter window, sets its fields,
 * prints through preview or printedText and searches the returned text. The seed deliberately
 * holds references that lead nowhere, so the tests can tell which reports drop such rows and which
 * keep them. The inherited window and messages carry the open window and the message boxes between
 * the steps, and many tests end by checking that no message came. Several tests add rows of their
 * own and delete them at the end, because other tests count on the seed. The last tests look at
 * the windows themselves: start values, tab captions, button names and list entries.
 */
#include "app/sales/FrmQueryBCustom1.h"
#include "app/sales/ChangeNoticePrints.h"
#include "app/sales/CostEstimatePrints.h"
#include "app/sales/CustomerNotePrints.h"
#include "app/sales/FrmQueryBOrder1.h"
#include "app/sales/FrmQueryBOrder2.h"
#include "app/sales/FrmQueryBOutMake.h"
#include "app/sales/QuotationPrints.h"
#include "app/sales/SalesWindows.h"
#include "platform/widgets/Grid.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

// Holds the seed shared by the tests below; opening, printing and message capture come from the
// base class. Customer C9, item P9 and the key GONE are used in the seed without a master row, so
// a change that adds one of them to a master table alters what several tests expect to be left
// out.
class SalesPrints : public qe::test::PrintWindowTest {
protected:
    // GoogleTest runs this once before the first test of the suite, not before each test, so a row
    // changed by one test can be seen by the next unless it is put back.
    static void SetUpTestSuite()
    {
        // The tables are emptied first because the tests count rows and list entries: a leftover
        // country, for example, would break the expected count of 2 in the region lists.
        qe::test::clearTables({"T_SCompany", "T_EItem", "T_BCustom", "T_BSaler", "T_BOrderh",
                               "T_BOrderi", "T_SModule", "T_SRight", "T_SCurrency",
                              "T_BOrdChange", "T_SUser", "T_BPriceh", "T_BPricei", "T_BCosth", "T_BCosti",
                              "T_BCosts", "T_EGoodsType", "T_BSample", "T_BCStudy",
                              "T_SCountry", "T_SProvince", "T_SCity", "T_BOutMakeh",
                              "T_BOutMakei", "T_CProvider"});
        // The statements run in the order listed, which matters for the updates: P1 gets its type
        // and C10 its region only after their rows exist. U1 holds the run right for Brp001 to
        // Brp015. Estimate 20241206001 has two wage items, 20241206002 has nine, one more than an
        // estimate can print. Quotation 20241205003 names the currency XXX, which T_SCurrency
        // lacks, and notice 20241203002 a user GONE, which T_SUser lacks.
        for (const char *sql :
             {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) values "
              "('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
              "insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit, F_CItemNo) values "
              "('P1', '液晶模组', '7寸', 'PCS', 'K-7')",
              "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_tel) values ('C1', "
              "'东方电器', '东方电器有限公司', '0755-1'), ('C2', '华星', '华星电子', ''), "
              "('C10', '海天', '海天贸易', '')",
              "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S01', '王丽')",
              "insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo, F_SalerID, F_CorderNo) "
              "values (20241201001, '2024-12-01', 'C1', 'S01', 'PO-88'), "
              "(20241202001, '2024-12-02', 'C1', 'GONE', '')",
              "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_Price, F_Currency) "
              "values (20241201001, '1', 'P1', 10, 85.5, 'RMB'), "
              "(20241201001, '2', 'P9', 2, 10, 'RMB'), (20241202001, '1', 'P1', 1, 90, 'RMB')",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Brp005', "
              "'销售订单（依单号）', 'FrmQueryBOrder1')",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Brp001', "
              "'客户资料（依编号）', 'FrmQueryBCustom1')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Brp005', 1), "
              "('U1', 'Brp001', 1), ('U1', 'Brp006', 1), ('U1', 'Brp009', 1), ('U1', 'Brp010', 1), "
              "('U1', 'Brp007', 1), ('U1', 'Brp008', 1)",
              "update T_EItem set F_ChildType = '模组' where F_ItemNo = 'P1'",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Brp011', "
              "'产品估价单（依单号）', 'FrmQueryBCost1'), ('Brp012', '产品估价单（依其它）', "
              "'FrmQueryBCost2')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Brp011', 1), "
              "('U1', 'Brp012', 1)",
              "insert into T_EGoodsType (F_ID, F_GoodsType) values ('G1', '模组')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Brp002', 1), "
              "('U1', 'Brp003', 1), ('U1', 'Brp004', 1), ('U1', 'Brp014', 1), ('U1', 'Brp015', 1)",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Brp002', "
              "'客户资料（依地区）', 'FrmQueryBCustom2')",
              "insert into T_BSample (F_NumNo, F_CustNo, F_ItemName, F_CreaDate, F_SampleType, "
              "F_Useful, F_Modoption) values (7, 'C1', '样品甲', now(), '模组', '开发新品用', 1), "
              "(8, 'C2', '样品乙', now(), '外壳', '别的', 3), (9, 'C9', '样品丙', now(), '', '', 0)",
              "insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, F_SendQc, F_SendDate, "
              "F_Service, F_Suggestion) values (31, '2024-12-07', 'C1', 1, 3, 2, '请准时'), "
              "(32, '2024-12-07', 'C9', 1, 1, 1, '')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Brp013', 1)",
              "insert into T_CProvider (F_ProviderNo, F_FullName) values ('V1', '精工外发厂')",
              "insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, F_ProviderNo) values "
              "(20241208001, '2024-12-08', 'V1'), (20241208002, '2024-12-08', 'GONE')",
              "insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo, F_CurrencyID, F_Price, "
              "F_OrdoutQty, F_CustNo) values (20241208001, 2024120001, 'P1', 'RMB', 2.5, 4, 'C1'), "
              "(20241208001, 2024120002, 'P1', 'RMB', 1, 1, ''), "
              "(20241208002, 2024120003, 'P1', 'RMB', 1, 1, 'C1')",
              "insert into T_SCountry (F_CountryID, F_CountryName) values ('CN', '中国'), "
              "('US', '美国')",
              "insert into T_SProvince (F_CountryID, F_ProvinceID, F_ProvinceName) values "
              "('CN', 'GD', '广东'), ('US', 'CA', '加州')",
              "insert into T_SCity (F_CountryID, F_ProvinceID, F_cityname) values ('CN', 'GD', "
              "'深圳')",
              "update T_BCustom set F_countryid = 'CN', F_provinceid = 'GD', F_cityname = '深圳' "
              "where F_CustNo = 'C10'",
              "insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CustNo, F_Tabler, F_TotCost) "
              "values (20241206001, '2024-12-06', 'P1', 'C1', 'U1', 99), "
              "(20241206002, '2024-12-06', 'P1', 'C2', 'U1', 77)",
              "insert into T_BCosti (F_EstNo, F_ItemNo, F_Dosage, F_CostPrice) values "
              "(20241206001, 'P9', 2, 3), (20241206002, 'P9', 1, 1)",
              "insert into T_BCosts (F_EstNo, F_WageItem, F_Wage) values (20241206001, '组装', 1.5), "
              "(20241206001, '测试', 0), (20241206002, 'w1', 1), (20241206002, 'w2', 1), "
              "(20241206002, 'w3', 1), (20241206002, 'w4', 1), (20241206002, 'w5', 1), "
              "(20241206002, 'w6', 1), (20241206002, 'w7', 1), (20241206002, 'w8', 1), "
              "(20241206002, 'w9', 1)",
              "insert into T_BPriceh (F_QuotNo, F_QuotDate, F_CustNo, F_CurrencyID, F_PayDay, "
              "F_Delivery) values (20241205001, '2024-12-05', 'C1', 'RMB', 0, 'FOB'), "
              "(20241205002, '2024-12-05', 'C2', 'RMB', 30, 'EXW'), "
              "(20241205003, '2024-12-05', 'C2', 'XXX', 30, '')",
              "insert into T_BPricei (F_QuotNo, F_ItemNo, F_Price, F_OrdQty, F_ItemName) values "
              "(20241205001, 'P1', 80, 2, '液晶模组'), (20241205001, 'GONE', 1, 1, ''), (20241205002, 'P1', 81, 1, ''), "
              "(20241205003, 'P1', 82, 1, '')",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values ('Brp006', "
              "'销售订单（依其它）', 'FrmQueryBOrder2'), ('Brp009', '订单变更通知单（依单号）', "
              "'FrmQueryBOrdChange1'), ('Brp010', '订单变更通知单（依其它）', "
              "'FrmQueryBOrdChange2')",
              "insert into T_SCurrency (F_CurrencyID, F_CurrencyName) values ('RMB', '人民币')",
              "insert into T_SUser (F_UserID, F_UserName) values ('U1', '张三')",
              "insert into T_BOrdChange (F_UpNo, F_UpDate, F_ProdNo, F_ItemNo, F_CustNo, F_QtyUp, "
              "F_OldQty, F_NewQty, F_Tabler, F_Other, F_UpCause) values (20241203001, "
              "'2024-12-03', 2024120001, 'P1', 'C1', 1, 10, 12, 'U1', '0', '客户追加'), "
              "(20241203002, '2024-12-03', 2024120002, 'P1', 'C2', 0, 1, 1, 'GONE', '0', ''), "
              "(20241204001, '2024-12-04', 2024120003, 'P1', 'C2', 0, 1, 1, 'U1', '0', '')"})
            execute(QString::fromUtf8(sql));
    }
};

// The order report joins order, customer, salesman and item, so a row drops out as soon as one of
// these masters has no match; the expectations check both the order and the line level.
TEST_F(SalesPrints, OrderPreviewShowsEachOrderWithItsLinesAndTotal)
{
    open<salesapp::FrmQueryBOrder1>();
    const QString first = preview(u"20241201001"_s, {});
    // The printed text is searched without blanks between the cells. The long part reads as item,
    // name and description, customer's item number, unit PCS, quantity 10, a 0, price 85.50,
    // currency and amount: 10 times 85.5 gives 855.00.
    for (const char16_t *part :
         {u"泉尼克电子有限公司", u"销售订单", u"订单号码：20241201001", u"接单日期：2024-12-01",
          u"客户：C1东方电器", u"客户单号：PO-88", u"业务员：王丽",
          u"P1液晶模组/7寸K-7PCS10085.50RMB855.00", u"订单合计：855.00"})
        EXPECT_TRUE(first.contains(QStringView(part)))
            << qPrintable(QString::fromUtf16(part)) << qPrintable(first);
    EXPECT_FALSE(first.contains(u"20241202001"_s)) << "one order asked for";
    // The P9 line is worth 2 times 10, so a total that still counted it would read 875.00 instead
    // of the 855.00 expected above.
    EXPECT_FALSE(first.contains(u"P9"_s)) << "a line whose item is gone, nor in the total";
    EXPECT_FALSE(preview({}, {}).contains(u"20241202001"_s)) << "an order whose salesman is gone";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Customer numbers are compared character by character, so C10 sorts between C1 and C2. Both the
// order of the list and the limits of a range follow from this.
TEST_F(SalesPrints, CustomerListTakesARangeOfNumbersComparedAsText)
{
    open<salesapp::FrmQueryBCustom1>();
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"C1东方电器东方电器有限公司0755-1"_s)) << qPrintable(all);
    EXPECT_LT(all.indexOf(u"C10海天"_s), all.indexOf(u"C2华星"_s)) << "ordered by number as text";
    // As text the range from C10 to C2 is valid, because 1 comes before 2 in the second place;
    // read as the numbers 10 to 2 it would be empty.
    const QString range = preview(u"C10"_s, u"C2"_s);
    EXPECT_TRUE(range.contains(u"C10海天"_s) && range.contains(u"C2华星"_s));
    // C1 is a prefix of C10 and therefore sorts before it, outside the range. The name is part of
    // the searched text because C1 alone would also be found in C10.
    EXPECT_FALSE(range.contains(u"C1东方"_s));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The order lines by item, customer, delivery mode and change: each field that holds something
// narrows the lines, the values bound as typed.
TEST_F(SalesPrints, OrderLinesAreChosenByTheirOtherFields)
{
    // Gives the P9 line a delivery mode and a production number, so that it differs from the P1
    // line of the same order in the fields the cases choose by.
    execute(u"update T_BOrderi set F_SendMode = 'AIR', F_ProdNo = 2024120001 where F_ItemNo = 'P9'"_s);
    // Marks the line of the second order as changed; the case with changed set to 1 must find this
    // order and not the first.
    execute(u"update T_BOrderi set F_Flags = 1 where F_OrderNo = 20241202001"_s);
    // Every line here has its item and its salesman: only the fields choose.
    execute(u"insert into T_EItem (F_ItemNo) values ('P9')"_s);
    // Order 20241202001 names this salesman. Without the row the order would be dropped whatever
    // the fields hold, and the cases that expect it could not pass.
    execute(u"insert into T_BSaler (F_SalerID, F_Saler_1st) values ('GONE', '')"_s);
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBOrder2>();
    auto *customer = static_cast<QComboBox *>(w.criterion(u"txtCustNo"_s));
    auto *send = static_cast<QComboBox *>(w.criterion(u"txtsend"_s));
    auto *changed = static_cast<QComboBox *>(w.criterion(u"txtchange"_s));
    auto *item = qobject_cast<QLineEdit *>(w.criterion(u"txtItemNo"_s));
    // The box opens on three blanks, the separator that stands between number and name in its
    // entries, with nothing on either side. The first case below shows that this text does not
    // narrow the lines.
    EXPECT_EQ(customer->currentText(), u"   "_s) << "no order shown";
    EXPECT_EQ(customer->itemText(0), u"C1   东方电器"_s);
    EXPECT_EQ(send->itemText(0), u" "_s) << "lines without a delivery mode";
    EXPECT_EQ(send->itemText(1), u"AIR"_s);
    struct Case {
        const char16_t *item, *customer, *send;
        // An index into the txtchange list: -1 selects nothing and so sets no condition, 1 selects
        // the lines whose F_Flags is 1.
        int changed;
        bool first, second; // lines of 20241201001 (P1 and P9), of 20241202001
        // A text the print must contain besides the order numbers. The last case types an item
        // with a quote in it: it matches no line and raises no error, and the report still prints
        // its total caption.
        const char16_t *shows;
    } const cases[] = {
        {u"", u"   ", u"", -1, true, true, u"2024120001AIR否"},
        {u"P9", u"", u"", -1, true, false, u"AIR否"},
        {u"", u"C1   东方电器", u"AIR", -1, true, false, u"P9"},
        {u"", u"C1   东方电器", u"", 1, false, true, u"是"},
        {u"P'1", u"", u"", -1, false, false, u"合计"},
    };
    // Every case sets all four fields, so nothing from the case before it stays in force.
    for (const Case &c : cases) {
        item->setText(QString::fromUtf16(c.item));
        customer->setEditText(QString::fromUtf16(c.customer));
        send->setEditText(QString::fromUtf16(c.send));
        changed->setCurrentIndex(c.changed);
        // Prints with the fields as they stand; preview would first write its two arguments into
        // the start and end fields.
        const QString text = printedText();
        EXPECT_EQ(text.contains(u"20241201001"_s), c.first) << qPrintable(text);
        EXPECT_EQ(text.contains(u"20241202001"_s), c.second) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.shows))) << qPrintable(text);
    }
    EXPECT_TRUE(messages.messages().isEmpty());
    // The P9 and GONE rows go again, since other tests rely on order lines, part lines and orders
    // being dropped for want of them.
    execute(u"delete from T_EItem where F_ItemNo = 'P9'"_s);
    execute(u"delete from T_BSaler where F_SalerID = 'GONE'"_s);
}

// Every row of the order, change notice, outsourcing, customer, sample, survey, quotation and
// estimate reports carries the company's names: before the company is entered the rows print
// under an empty heading.
TEST_F(SalesPrints, WithoutTheCompanyTheReportsStillPrintTheirRows)
{
    // An entry gives a label for failures, the call that opens the window and a text that must
    // still be printed; the last argument is the company name that the seed puts in the heading.
    // The blank survey form has no rows of data, so its title serves as the text.
    expectRowsWithoutTheCompany(
        {{"orders by number", [this] { open<salesapp::FrmQueryBOrder1>(); }, u"20241201001"},
         {"orders by other fields", [this] { open<salesapp::FrmQueryBOrder2>(); },
          u"20241201001"},
         // Opened without the notice window, the notices start at the newest month's highest.
         {"change notices", [this] { open<salesapp::FrmQueryBOrdChange1>(); }, u"20241204001"},
         {"outsourced orders", [this] { open<salesapp::FrmQueryBOutMake>(); }, u"20241208001"},
         {"customers by number", [this] { open<salesapp::FrmQueryBCustom1>(); }, u"C10"},
         {"customers by region", [this] { open<salesapp::FrmQueryBCustom2>(); }, u"C10"},
         {"sample notices", [this] { open<salesapp::FrmQueryBSample1>(); }, u"样品甲"},
         {"sample list", [this] { open<salesapp::FrmQueryBSample2>(); }, u"样品甲"},
         {"surveys", [this] { open<salesapp::FrmQueryBCstudy1>(); }, u"请准时"},
         {"blank survey form", [this] { open<salesapp::FrmQueryBCstudy2>(); },
          u"客户满意度调查表"},
         {"quotations by number", [this] { open<salesapp::FrmQueryBPrice1>(); }, u"20241205001"},
         {"quotations by other fields", [this] { open<salesapp::FrmQueryBPrice2>(); },
          u"20241205001"},
         {"estimates by other fields", [this] { open<salesapp::FrmQueryBCost2>(); },
          u"20241206001"}},
        u"泉尼克电子有限公司"_s);
}

// A notice prints with its change kinds ticked as stored and its tabulating user's name; a
// notice whose user is gone is left out.
TEST_F(SalesPrints, ChangeNoticesPrintByNumberWithTheirKinds)
{
    open<salesapp::FrmQueryBOrdChange1>();
    // The window opens with 20241204001 in both fields. An empty start has to replace that number,
    // or the range up to 20241203001 would hold nothing.
    const QString text = preview({}, u"20241203001"_s);
    // The seeded notice has F_QtyUp set to 1 and F_Other at 0, so the quantity box is the filled
    // one and the other three stay empty. The name printed is that of U1, looked up from F_Tabler.
    for (const char16_t *part : {u"20241203001", u"2024-12-03", u"□订单取消", u"■数量变更",
                                 u"□交期变更", u"□其它", u"客户追加", u"张三"})
        EXPECT_TRUE(text.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part))
                                                      << qPrintable(text);
    // This notice was tabulated by GONE, a user the user table does not hold.
    EXPECT_FALSE(preview(u"20241203002"_s, {}).contains(u"20241203002"_s));
    EXPECT_TRUE(preview({}, {}).contains(u"20241204001"_s));
}

// The other change is stored in words: its box is ticked for any words, as the notice window
// ticks it, and empty for none or a 0.
TEST_F(SalesPrints, TheOtherChangeIsTickedWhenItsWordsAreStored)
{
    open<salesapp::FrmQueryBOrdChange1>();
    const struct {
        const char16_t *other, *box;
    } cases[] = {{u"0", u"□其它"}, {u"", u"□其它"}, {u"1", u"■其它"}, {u"改用新包装", u"■其它"}};
    for (const auto &c : cases) {
        // The words are placed straight into the statement's quotes, which works as long as no
        // case contains a quote itself.
        execute(u"update T_BOrdChange set F_Other = '%1' where F_UpNo = 20241203001"_s.arg(
            QString::fromUtf16(c.other)));
        // Start and end are the same number, so exactly one notice prints; the box of another
        // notice could otherwise satisfy the search.
        const QString text = preview(u"20241203001"_s, u"20241203001"_s);
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.box)))
            << qPrintable(QString::fromUtf16(c.other)) << qPrintable(text);
    }
}

// The notices by other fields take the item's fields first, then the customer names, on the
// form, in tab order and in the conditions.
TEST_F(SalesPrints, TheCustomerNamesFollowTheItemsFields)
{
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBOrdChange2>();
    QWidget *desc = w.criterion(u"txtDesc"_s);
    ASSERT_NE(desc, nullptr);
    // The customer fields are reached through txtProdStat and txtProdEnd, the base window's names
    // for the start and end field, although they hold customer names here.
    EXPECT_GT(w.txtProdStat().geometry().top(), desc->geometry().top());
    // The next field Tab stops at.
    const auto nextStop = [](QWidget *field) {
        do
            field = field->nextInFocusChain();
        while (!(field->focusPolicy() & Qt::TabFocus));
        return field;
    };
    EXPECT_EQ(nextStop(desc), &w.txtProdStat());
    EXPECT_EQ(nextStop(&w.txtProdStat()), &w.txtProdEnd());
    qobject_cast<QLineEdit *>(w.criterion(u"txtcode"_s))->setText(u"P1"_s);
    w.txtProdStat().setText(u"东方电器"_s);
    const qe::db::Statement where = w.conditions();
    // The placeholders and the parameters must come in the same order, since they are matched by
    // position. Fields left empty add nothing, and a customer name in the start field alone
    // becomes an equality, not a lower limit.
    EXPECT_EQ(where.sql, u" WHERE E.F_ItemNo = ? AND B.F_CustName = ?"_s);
    EXPECT_EQ(where.params, (QVariantList{u"P1"_s, u"东方电器"_s}));
}

// Opened while the notice window is closed, the notices by number start at the notice that
// window shows first when it opens: the highest of the newest month.
TEST_F(SalesPrints, ChangeNoticesByNumberStartAtTheNoticeTheirWindowShowsFirst)
{
    open<salesapp::FrmQueryBOrdChange1>();
    // Both fields are joined into one text, so a failure shows the two values together. Of the
    // seeded numbers 20241203001, 20241203002 and 20241204001, all of one month, the last is the
    // highest.
    EXPECT_EQ(window->txtProdStat().text() + u'|' + window->txtProdEnd().text(),
              u"20241204001|20241204001"_s);
}

// The other fields choose the notices the grid view lists; its print prints the full notices
// of that choice.
TEST_F(SalesPrints, TheGridViewListsAndPrintsTheChosenNotices)
{
    // The click below opens the grid view by its name through the registry, so the sales windows
    // have to be registered first.
    salesapp::registerWindows(shell::WindowRegistry::instance());
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBOrdChange2>();
    EXPECT_EQ(w.cmdPrint().text(), u"确定(&S)"_s);
    w.txtProdStat().setText(u"东方电器"_s);
    QTest::mouseClick(&w.cmdPrint(), Qt::LeftButton);
    // The registry is expected to hand back the view that the click opened and filled: its grid
    // must already hold the one notice of this customer.
    auto *view = qobject_cast<salesapp::FrmGrodBOrdChange2 *>(
        shell::WindowRegistry::instance().openWindow(u"FrmGrodBOrdChange2"_s));
    ASSERT_TRUE(view);
    ASSERT_EQ(view->grid().maxRows(), 1);
    // Row 1 is the first data row; column 1 holds the production number and column 5 the
    // customer's name.
    EXPECT_EQ(view->grid().text(1, 1), u"2024120001"_s);
    EXPECT_EQ(view->grid().text(1, 5), u"东方电器"_s);
    // Previews may already be open, so the set taken before the click lets the loop below pick out
    // the one this print adds.
    const auto before = qe::test::openPreviews();
    view->cmdprint_Click();
    QString printedNotices;
    for (qe::report::FrmReports *p : qe::test::openPreviews())
        if (!before.contains(p)) {
            // The preview is written to a PDF and read back, so the check is made on what would be
            // printed and not on the grid.
            p->exportPdf(folder.filePath(u"view.pdf"_s));
            printedNotices = qe::test::pdfText(folder.filePath(u"view.pdf"_s));
        }
    EXPECT_TRUE(printedNotices.contains(u"20241203001"_s)) << qPrintable(printedNotices);
    // This notice belongs to C2. Finding it would mean that the print ignored the choice made in
    // the fields.
    EXPECT_FALSE(printedNotices.contains(u"20241204001"_s));
    qobject_cast<QLineEdit *>(w.criterion(u"txtcode"_s))->setText(u"P1"_s);
    w.txtProdStat().clear();
    QTest::mouseClick(&w.cmdPrint(), Qt::LeftButton);
    // All three seeded notices are for P1, so the view now lists 3 rows. That includes
    // 20241203002, whose user is gone: the grid keeps a notice that the printed report leaves out.
    // The same view is filled again, which is why the pointer from the first click is used.
    EXPECT_EQ(view->grid().maxRows(), 3) << "both customers, whoever tabulated";
    EXPECT_TRUE(messages.messages().isEmpty());
    // The view came from the registry and not from open, so the test closes it itself.
    view->close();
}

// A quotation prints its lines whose item is in the master, with the payment text of its
// month-end days; one whose currency the master lacks does not print at all.
TEST_F(SalesPrints, QuotationsPrintByNumberAndByCustomerTypeAndSpecification)
{
    open<salesapp::FrmQueryBPrice1>();
    const QString cash = preview(u"20241205001"_s, {});
    // F_PayDay is 0 on this quotation, so the cash box is ticked and the month-end text has no
    // number of days. Quotation 20241205002 has 30 days and shows the reverse in the check further
    // down.
    EXPECT_TRUE(cash.contains(u"□AMSdays(月结天)/■COD"_s)) << qPrintable(cash);
    EXPECT_TRUE(cash.contains(u"P1液晶模组7寸"_s) && cash.contains(u"FOB"_s)) << qPrintable(cash);
    EXPECT_FALSE(cash.contains(u"GONE"_s)) << "a line whose item is gone";
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"■AMSdays(月结30天)/□COD"_s)) << qPrintable(all);
    EXPECT_FALSE(all.contains(u"20241205003"_s)) << "its currency is not in the master";
    window->close();

    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBPrice2>();
    auto *type = static_cast<QComboBox *>(w.criterion(u"cboType"_s));
    EXPECT_EQ(type->itemText(0), u"模组"_s);
    // The start field takes a customer name here, not a quotation number: 华星 is C2, whose
    // printable quotation is 20241205002.
    const QString byName = preview(u"华星"_s, {});
    EXPECT_TRUE(byName.contains(u"20241205002"_s) && !byName.contains(u"20241205001"_s))
        << qPrintable(byName);
    type->setEditText(u"外壳"_s);
    // The text need not be an entry of the list to count as a condition. P1 has the type 模组, so 外壳
    // leaves nothing to print.
    EXPECT_FALSE(preview({}, {}).contains(u"P1"_s)) << "no item of that type";
    type->setEditText(u"模组"_s);
    // Type and specification now apply together, and P1 meets both with 模组 and 7寸.
    qobject_cast<QLineEdit *>(w.criterion(u"txtDesc"_s))->setText(u"7寸"_s);
    EXPECT_TRUE(preview({}, {}).contains(u"20241205001"_s));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// One estimate prints with its part lines and wage places, a part line whose item the master
// lacks left out; more than eight wage items cannot be printed; no number says so.
TEST_F(SalesPrints, AnEstimatePrintsWithItsWagePlaces)
{
    // Both seeded estimates use P9 as their part, which the item master lacks; the row lets that
    // part line print, while the GONE line added next must still drop out.
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName) values ('P9', '螺丝')"_s);
    execute(u"insert into T_BCosti (F_EstNo, F_ItemNo, F_Dosage, F_CostPrice) values "
            "(20241206001, 'GONE', 1, 1)"_s);
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBCost1>();
    EXPECT_EQ(w.txtProdStat().objectName(), u"txtCustStat"_s);
    // isHidden reports that the field itself was hidden, so the check does not depend on the
    // window being on screen.
    EXPECT_TRUE(w.txtProdEnd().isHidden()) << "one estimate at a time";
    const QString text = preview(u"20241206001"_s, {});
    // The two wages are 1.5 and 0, so the wage total is 1.5.
    for (const char16_t *part : {u"No:20241206001", u"P9", u"组装1.5", u"工资合计：1.5", u"张三"})
        EXPECT_TRUE(text.contains(QStringView(part)))
            << qPrintable(QString::fromUtf16(part)) << qPrintable(text);
    EXPECT_FALSE(text.contains(u"GONE"_s)) << "a part line whose item is gone";
    // The number typed enters the wage query as typed, as it enters the estimate's.
    EXPECT_TRUE(preview(u"20241206001.0"_s, {}).contains(u"组装1.5"_s));
    // Nine wage items, w1 to w9, exceed the eight places, so the window shows a message and no
    // preview opens.
    EXPECT_TRUE(preview(u"20241206002"_s, {}).isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{u"数据量太大，请缩小查询范围"_s});
    // The messages are compared as a whole list, so the first one has to go before the next is
    // checked.
    messages.clear();
    // A number of blanks only counts as no number.
    EXPECT_TRUE(preview(u"  "_s, {}).isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{u"必需输入想要查看的单号 !"_s});
    EXPECT_EQ(messages.messages().value(0).title, w.windowTitle());
    execute(u"delete from T_EItem where F_ItemNo = 'P9'"_s);
    execute(u"delete from T_BCosti where F_ItemNo = 'GONE'"_s);
}

// Covers the list of estimates: its captions, the digits of a cost, and the choice by customer and
// product, alone and together.
TEST_F(SalesPrints, EstimatesAreListedByCustomerProductAndType)
{
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBCost2>();
    EXPECT_EQ(w.txtProdStat().objectName() + u'|' + w.txtProdEnd().objectName(),
              u"txtCustStat|txtCustEnd"_s);
    EXPECT_EQ(static_cast<QComboBox *>(w.criterion(u"cboType"_s))->itemText(0), u"模组"_s);
    // The first pair fixes the element type; the plain braces after it take the same type.
    for (const auto &[name, caption] : {std::pair{"Label2", "客户编号"},
                                        {"Label7", "产品编号"}, {"Label3", "产品类型"}}) {
        const auto *label = w.findChild<QLabel *>(QString::fromLatin1(name));
        ASSERT_TRUE(label) << name;
        EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << name;
    }
    // Three decimals make any rounding to two places visible: 0.375 would turn into 0.38 or 0.37.
    // The value is set back to 0 after the print.
    execute(u"update T_BCosth set F_WageCost = 0.375 where F_EstNo = 20241206001"_s);
    const QString all = preview({}, {});
    EXPECT_TRUE(all.contains(u"20241206001"_s) && all.contains(u"20241206002"_s)) << qPrintable(all);
    EXPECT_TRUE(all.contains(u"0.375"_s)) << "a cost prints every digit it has: " << qPrintable(all);
    execute(u"update T_BCosth set F_WageCost = 0 where F_EstNo = 20241206001"_s);
    // A single filled field picks that one customer. Taken as an upper limit, C2 would also let in
    // C1 and its estimate 20241206001.
    const QString onlyLast = preview({}, u"C2"_s);
    EXPECT_TRUE(!onlyLast.contains(u"20241206001"_s) && onlyLast.contains(u"20241206002"_s));
    // The quote must reach the database as part of the value; the print is then simply without a
    // match, and the final check finds no message.
    qobject_cast<QLineEdit *>(w.criterion(u"ItemNoStart"_s))->setText(u"P'1"_s);
    EXPECT_FALSE(preview({}, {}).contains(u"20241206001"_s)) << "no such product";
    qobject_cast<QLineEdit *>(w.criterion(u"ItemNoStart"_s))->setText(u"P1"_s);
    EXPECT_TRUE(preview(u"C1"_s, {}).contains(u"20241206001"_s));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// The sample notice ticks its purpose and mould; the list shows every sample of the period;
// both narrow by customer, type, purpose and (the notice) number.
TEST_F(SalesPrints, SampleNoticesAndTheirListPrintByTheirFields)
{
    frame::PrintParameterWindow &notice = open<salesapp::FrmQueryBSample1>();
    const QString all = printedText();
    // Sample 7 has the purpose 开发新品用, which ticks box 2, and F_Modoption 1, which ticks the mould.
    // Sample 8 has the purpose 别的, which matches none of the named ones and so ticks box 4.
    for (const char16_t *part : {u"C1东方电器", u"样品甲", u"□1.客户承认用■2.开发新品用", u"■有模具□无模具",
                                 u"样品乙", u"■4.其它"})
        EXPECT_TRUE(all.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part))
                                                     << qPrintable(all);
    // Sample 9 belongs to C9. The notice drops it for want of a customer row, while the sample
    // list further down prints it.
    EXPECT_FALSE(all.contains(u"样品丙"_s)) << "its customer is not in the master";
    static_cast<QComboBox *>(notice.criterion(u"cboType"_s))->setEditText(u"外壳"_s);
    const QString byType = printedText();
    EXPECT_TRUE(byType.contains(u"样品乙"_s) && !byType.contains(u"样品甲"_s)) << qPrintable(byType);
    // An empty text lifts the type condition again, so the next print is narrowed by the number
    // alone.
    static_cast<QComboBox *>(notice.criterion(u"cboType"_s))->setEditText({});
    qobject_cast<QLineEdit *>(notice.criterion(u"txtNoEnd"_s))->setText(u"7"_s);
    const QString byNumber = printedText();
    EXPECT_TRUE(byNumber.contains(u"样品甲"_s) && !byNumber.contains(u"样品乙"_s));
    window->close();

    open<salesapp::FrmQueryBSample2>();
    // With the end field alone filled, just customer C9 is chosen: C1 sorts below C9, yet its
    // sample must not appear.
    const QString list = preview({}, u"C9"_s);
    EXPECT_TRUE(list.contains(u"样品丙"_s) && !list.contains(u"样品甲"_s)) << qPrintable(list);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// Ratings are stored as numbers counted from 1 and printed as a row of three boxes, with the
// stored one filled.
TEST_F(SalesPrints, SurveysPrintTheirRatingsAsTickBoxes)
{
    open<salesapp::FrmQueryBCstudy1>();
    const QString text = preview({}, {});
    // Survey 31 stores 1, 3 and 2 for three of its questions: the first box of the 50, 40, 30 row
    // is filled, then the third and then the second of two rows of 25, 20, 15.
    for (const char16_t *part : {u"■很满意50分□很满意40分□很满意30分", u"□很满意25分□很满意20分■很满意15分",
                                 u"□很满意25分■很满意20分□很满意15分", u"以下为东方电器书写部分", u"请准时"})
        EXPECT_TRUE(text.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part))
                                                      << qPrintable(text);
    EXPECT_FALSE(text.contains(u"32"_s)) << "its customer is not in the master";
    window->close();
    open<salesapp::FrmQueryBCstudy2>();
    EXPECT_TRUE(printedText().contains(u"泉尼克电子有限公司"_s));
}

// The blank survey form prints once under each company row, with that row's own name and
// English name, never one row's name beside another's English name.
TEST_F(SalesPrints, TheBlankSurveyFormPrintsUnderEachCompanyRowsOwnNames)
{
    execute(u"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) "
            "values ('2', '二厂', 'Second')"_s);
    open<salesapp::FrmQueryBCstudy2>();
    const QString text = printedText();
    // The second company is removed as soon as the text is taken, so the other tests find a single
    // company again.
    execute(u"delete from T_SCompany where F_CompanyID = '2'"_s);
    EXPECT_TRUE(text.contains(u"泉尼克电子有限公司QuennickElectronicsLtd"_s)) << qPrintable(text);
    EXPECT_TRUE(text.contains(u"二厂Second"_s)) << qPrintable(text);
    // Two rows give two forms. Combining every name with every English name would give four.
    EXPECT_EQ(text.count(u"客户满意度调查表"_s), 2) << qPrintable(text);
}

// The region report narrows by country, and picking a country fills the province list with that
// country's provinces only.
TEST_F(SalesPrints, CustomersPrintByRegionAndAPickedCountryListsItsProvinces)
{
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBCustom2>();
    auto *country = static_cast<QComboBox *>(w.criterion(u"txtCountry"_s));
    auto *province = static_cast<QComboBox *>(w.criterion(u"txtProvince"_s));
    ASSERT_EQ(country->count(), 2);
    country->setCurrentIndex(country->findText(u"中国"_s));
    // Qt emits activated when a user picks an entry, not when code sets the index, so the test
    // sends the signal itself to start the filling of the province list.
    Q_EMIT country->activated(country->currentIndex());
    EXPECT_EQ(province->count(), 1);
    EXPECT_EQ(province->itemText(0), u"广东"_s);
    const QString china = printedText();
    EXPECT_TRUE(china.contains(u"中国广东深圳C10海天"_s)) << qPrintable(china);
    // C2 has no country stored, so it prints as long as no country is asked for and drops out as
    // soon as one is.
    EXPECT_FALSE(china.contains(u"C2"_s)) << "a customer without a country";
    country->setEditText({});
    const QString all = printedText();
    EXPECT_TRUE(all.contains(u"C10"_s) && all.contains(u"C2华星"_s)) << "no condition: everyone";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A pick empties the boxes below it also of a text typed there, so no stale province or city
// filters the report of the new country or province.
TEST_F(SalesPrints, APickedCountryOrProvinceEmptiesWhatWasTypedBelowIt)
{
    // A country without provinces, for the case in which the pick has nothing to put into the list
    // below.
    qe::test::execute(
        u"insert into T_SCountry (F_CountryID, F_CountryName) values ('JP', '日本')"_s);
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBCustom2>();
    auto *country = static_cast<QComboBox *>(w.criterion(u"txtCountry"_s));
    auto *province = static_cast<QComboBox *>(w.criterion(u"txtProvince"_s));
    auto *city = static_cast<QComboBox *>(w.criterion(u"txtCity"_s));
    // Acts as a pick by the user: the index is set first, because the window reads the picked
    // entry when activated arrives.
    const auto pick = [](QComboBox *box, const QString &entry) {
        box->setCurrentIndex(box->findText(entry));
        Q_EMIT box->activated(box->currentIndex());
    };
    struct Case {
        const char *what;
        QComboBox *typedInto;
        // The steps run later, inside the loop, and refer to the boxes and to pick by reference;
        // all of these outlive the loop.
        std::function<void()> steps;
        int cities; // the city box's entries after the pick
        // Stays empty for cases that end with a picked country; a case that ends with a picked
        // province expects that province to remain shown.
        QString provinceShown = {};
    };
    const Case cases[] = {
        {"a country without provinces picked after a province was typed", province,
         [&] { pick(country, u"日本"_s); }, 0},
        {"a country picked after a province was typed", province,
         [&] { pick(country, u"中国"_s); }, 0},
        {"a country picked after a city was typed", city, [&] { pick(country, u"中国"_s); }, 0},
        {"a province without cities picked after a city was typed", city,
         [&] {
             // The country pick comes before the typing because it empties the city box as well; a
             // city typed earlier would be gone before the province pick under test.
             pick(country, u"美国"_s);
             city->setEditText(u"深圳"_s);
             pick(province, u"加州"_s);
         },
         0, u"加州"_s},
        {"a province picked after a city was typed", city,
         [&] {
             // 广东 has one city, so the list must hold 1 entry afterwards while the box itself
             // shows nothing: filling the list must not select the entry.
             pick(country, u"中国"_s);
             city->setEditText(u"广州"_s);
             pick(province, u"广东"_s);
         },
         1, u"广东"_s},
    };
    for (const Case &c : cases) {
        // Only the shown texts are emptied here; the entries left by the previous case stay until
        // a pick replaces them.
        country->setEditText({});
        province->setEditText({});
        city->setEditText({});
        c.typedInto->setEditText(c.typedInto == city ? u"广州"_s : u"加州"_s);
        c.steps();
        EXPECT_EQ(province->currentText(), c.provinceShown) << c.what;
        EXPECT_EQ(city->currentText(), QString()) << c.what;
        EXPECT_EQ(city->count(), c.cities) << c.what;
    }
    pick(country, u"中国"_s);
    // 加州 belongs to the other country. Were it still in force after the second pick of 中国, the
    // report would ask for a Chinese customer in that province and C10 would not print.
    province->setEditText(u"加州"_s);
    pick(country, u"中国"_s);
    const QString china = printedText();
    EXPECT_TRUE(china.contains(u"中国广东深圳C10海天"_s)) << qPrintable(china);
    EXPECT_TRUE(messages.messages().isEmpty());
    // The next test expects two countries and uses 日本 as one that is not listed.
    qe::test::execute(u"delete from T_SCountry where F_CountryID = 'JP'"_s);
}

// A name typed into a list is no pick, whether Enter ends it or the box is left, and whether
// or not it names an entry: the list keeps its entries and lists nothing below it, while the
// typed text still filters the report.
TEST_F(SalesPrints, ATypedRegionAddsNoEntryAndListsNothingBelowIt)
{
    frame::PrintParameterWindow &w = open<salesapp::FrmQueryBCustom2>();
    auto *country = static_cast<QComboBox *>(w.criterion(u"txtCountry"_s));
    auto *province = static_cast<QComboBox *>(w.criterion(u"txtProvince"_s));
    auto *city = static_cast<QComboBox *>(w.criterion(u"txtCity"_s));
    enum class Ends { Enter, Leaving };
    struct Case {
        const char *what;
        QComboBox *typedInto;
        QString text;
        Ends ends;
        // A QComboBox that is editable adds a typed text to its entries on Enter by default, which
        // would make 3 countries out of 2 or 2 provinces out of 1.
        int entries;      // the typed list's entries afterwards
        QComboBox *below; // the list a pick would have filled, left empty
    };
    const Case cases[] = {
        {"an unknown country, Enter", country, u"日本"_s, Ends::Enter, 2, province},
        {"a listed country, Enter", country, u"中国"_s, Ends::Enter, 2, province},
        {"a listed country, the box left", country, u"中国"_s, Ends::Leaving, 2, province},
        {"an unknown province of a picked country, Enter", province, u"浙江"_s, Ends::Enter, 1,
         city},
        {"a listed province, the box left", province, u"广东"_s, Ends::Leaving, 1, city},
    };
    for (const Case &c : cases) {
        // Index -1 also empties the shown text. The two lower lists are cleared of their entries
        // too, so the count of the list below afterwards comes from this case alone.
        country->setCurrentIndex(-1);
        province->clear();
        city->clear();
        // A province can only be listed once its country is picked, so these cases make that pick
        // first and then deselect the province before typing.
        if (c.typedInto == province) {
            country->setCurrentIndex(country->findText(u"中国"_s));
            Q_EMIT country->activated(country->currentIndex());
            province->setCurrentIndex(-1);
        }
        c.typedInto->setEditText(c.text);
        // Enter and the leaving reach the list itself, as the clerk's do: its line edit is no
        // focus of its own.
        if (c.ends == Ends::Enter) {
            QTest::keyClick(c.typedInto, Qt::Key_Return);
        } else {
            // The event is sent straight to the box, so the case does not depend on the window
            // holding the real keyboard focus.
            QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(c.typedInto, &left);
        }
        EXPECT_EQ(c.typedInto->count(), c.entries) << c.what;
        EXPECT_EQ(c.typedInto->currentText(), c.text) << c.what;
        EXPECT_EQ(c.below->count(), 0) << c.what;
        // The clerk's next pick comes after the program has finished with this typing.
        QCoreApplication::processEvents();
    }
    // The province is emptied so that the typed country is the one region condition left; C10 lies
    // in 中国 and must drop out.
    province->setEditText({});
    country->setEditText(u"日本"_s);
    EXPECT_FALSE(printedText().contains(u"C10"_s)) << "the typed country filters the report";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// An outsourced order prints the lines whose processor, item and customer the masters hold.
TEST_F(SalesPrints, OutsourcedOrdersPrintTheirLinesWithProcessorItemAndCustomer)
{
    open<salesapp::FrmQueryBOutMake>();
    EXPECT_EQ(window->txtProdStat().objectName() + u'|' + window->txtProdEnd().objectName(),
              u"Orderoutstat|OrderoutEnd"_s);
    const QString text = preview({}, {});
    // The amount of the first line is 4 pieces at 2.5, printed as 10.00. The customer appears with
    // its full name, not the short one.
    for (const char16_t *part : {u"20241208001", u"精工外发厂", u"2024120001", u"液晶模组/7寸",
                                 u"东方电器有限公司", u"10.00"})
        EXPECT_TRUE(text.contains(QStringView(part))) << qPrintable(QString::fromUtf16(part))
                                                      << qPrintable(text);
    // The line belongs to an order that does print, so it is dropped on its own, for its empty
    // customer number.
    EXPECT_FALSE(text.contains(u"2024120002"_s)) << "a line without a customer";
    EXPECT_FALSE(text.contains(u"20241208002"_s)) << "an order whose processor is gone";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A document window as a print window sees it: the number it shows.
class ShownNote : public QWidget, public frame::ShownDocument {
public:
    // The parameter has the same name as the member; in the initializer the outer name is the
    // member and the inner one the parameter.
    explicit ShownNote(QString number) : number(std::move(number)) {}
    QString shownDocumentNumber() const override { return number; }
    QString number;
};

// Opened from a window that shows a document, a print window starts at that document only
// where it prints documents by their number; once open, a further opening from a window that
// shows another keeps what the fields hold.
TEST_F(SalesPrints, OnlyADocumentNumberRangeStartsAtTheOpenersDocumentAndOnlyOnce)
{
    struct Case {
        const char *name;
        std::function<frame::PrintParameterWindow *()> make;
        // What both fields must show after the first opening: the shown document's number for a
        // range of document numbers, and nothing where the fields take customers.
        const char *first;
    };
    const Case cases[] = {
        {"by number", [] { return new salesapp::FrmQueryBOrder1; }, "20241201001"},
        {"change notices by other fields", [] { return new salesapp::FrmQueryBOrdChange2; }, ""},
        {"quotations by customer", [] { return new salesapp::FrmQueryBPrice2; }, ""},
        {"estimates by customer", [] { return new salesapp::FrmQueryBCost2; }, ""},
    };
    for (const Case &c : cases) {
        ShownNote shown(u"20241201001"_s);
        window = c.make();
        // The opener is passed on inside the opening callback, before the window is shown, so the
        // start values are already in place when it appears.
        ASSERT_TRUE(window->openGiven([&] { window->openedBy(shown); })) << c.name;
        window->show();
        EXPECT_EQ(window->txtProdStat().text(), QString::fromUtf8(c.first)) << c.name;
        EXPECT_EQ(window->txtProdEnd().text(), QString::fromUtf8(c.first)) << c.name;
        // The start field gets a text of its own and the end field is left alone. The second
        // opening must change neither, which shows that both typed and preset values are kept.
        window->txtProdStat().setText(u"typed"_s);
        ShownNote another(u"20241202001"_s);
        ASSERT_TRUE(window->openGiven([&] { window->openedBy(another); })) << c.name;
        EXPECT_EQ(window->txtProdStat().text(), u"typed"_s) << c.name;
        EXPECT_EQ(window->txtProdEnd().text(), QString::fromUtf8(c.first)) << c.name;
        // Every round makes its own window, so this one goes before the next takes its place; both
        // notes it was opened from still exist at this point.
        delete window;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// The caption of the first tab is the window's own and may be shorter than its menu name: the
// estimate list, for example, shows just 估价单.
TEST_F(SalesPrints, TheTabCarriesTheCaptionItsWindowGives)
{
    struct Case {
        std::function<frame::PrintParameterWindow *()> make;
        const char16_t *tab;
    };
    const Case cases[] = {
        {[] { return new salesapp::FrmQueryBOrder1; }, u"销售订单（依单号）"},
        {[] { return new salesapp::FrmQueryBCstudy1; }, u"客户满意度"},
        {[] { return new salesapp::FrmQueryBCstudy2; }, u"客户满意度（空白）"},
        {[] { return new salesapp::FrmQueryBPrice1; }, u"报价单"},
        {[] { return new salesapp::FrmQueryBPrice2; }, u"报价单"},
        {[] { return new salesapp::FrmQueryBCost1; }, u"产品估价单"},
        {[] { return new salesapp::FrmQueryBCost2; }, u"估价单"},
        {[] { return new salesapp::FrmQueryBSample2; }, u"样品记录表"},
    };
    for (const Case &c : cases) {
        // The window is built but neither opened nor shown, so its caption has to be in place once
        // the constructor has run.
        std::unique_ptr<frame::PrintParameterWindow> w(c.make());
        const auto *tabs = w->findChild<QTabWidget *>(u"SSTab1"_s);
        ASSERT_NE(tabs, nullptr);
        EXPECT_EQ(tabs->tabText(0), QString::fromUtf16(c.tab)) << qPrintable(w->windowTitle());
    }
}

// The quotation, estimate, order and change-notice prints name their two buttons cmdprint and
// cmdquit.
TEST_F(SalesPrints, TheTwoButtonsCarryTheirPrintWindowsNames)
{
    const std::function<frame::PrintParameterWindow *()> windows[] = {
        [] { return new salesapp::FrmQueryBPrice1; },
        [] { return new salesapp::FrmQueryBPrice2; },
        [] { return new salesapp::FrmQueryBCost1; },
        [] { return new salesapp::FrmQueryBCost2; },
        [] { return new salesapp::FrmQueryBOrder1; },
        [] { return new salesapp::FrmQueryBOrder2; },
        [] { return new salesapp::FrmQueryBOrdChange1; },
        [] { return new salesapp::FrmQueryBOrdChange2; },
    };
    for (const auto &make : windows) {
        std::unique_ptr<frame::PrintParameterWindow> w(make());
        // findChild compares object names with case, so a button still named cmdPrint would not be
        // found, even though the accessor is spelled that way.
        for (const QString &name : {u"cmdprint"_s, u"cmdquit"_s})
            EXPECT_NE(w->findChild<QPushButton *>(name), nullptr)
                << qPrintable(w->windowTitle()) << " " << qPrintable(name);
    }
}

// The sample lists' single-space entry stands for the samples without a type or use and is a
// condition of its own: it finds the sample whose type is empty, not every sample.
TEST_F(SalesPrints, TheSingleSpaceEntryOfASampleListIsACondition)
{
    open<salesapp::FrmQueryBSample2>();
    // Sample 9 has both type and purpose empty, while samples 7 and 8 have both filled, so the
    // same expectations hold for either list.
    for (const QString &list : {u"cboType"_s, u"cboYongtu"_s}) {
        auto *combo = static_cast<QComboBox *>(window->criterion(list));
        combo->setEditText(u" "_s);
        const QString text = printedText();
        EXPECT_TRUE(text.contains(u"样品丙"_s)) << qPrintable(list) << qPrintable(text);
        EXPECT_FALSE(text.contains(u"样品甲"_s) || text.contains(u"样品乙"_s)) << qPrintable(list);
        // An empty text, unlike a single space, sets no condition. Without this reset the second
        // list would be tested together with the first.
        combo->setEditText({});
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

} // namespace
