#include "app/finance/FinWindows.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "tests/app/PrintWindowTesting.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

using qe::test::execute;
using namespace Qt::StringLiterals;

namespace {

// Prepayments of two customers and two suppliers in the base currency (RMB) and in dollars at
// 7.1234567, which the reports round to 7.123457; a customer's payment and a supplier's prepayment
// fall outside March. Statements of both kinds, one receivable without a currency, one payable of a
// supplier that is gone.
void seed()
{
    qe::test::clearTables({"T_SCompany", "T_SCurrency", "T_BCustom", "T_CProvider",
                           "T_FCustPreMoney", "T_FSuppPreMoney", "T_FShouldReceiveh",
                           "T_FShouldPayh", "T_SModule", "T_SRight"});
    for (const char *sql :
         {"insert into T_SCompany (F_CompanyID, F_CompanyName, F_CompanyEnglishName) values "
          "('1', '泉尼克电子有限公司', 'Quennick Electronics Ltd')",
          "insert into T_SCurrency (F_CurrencyID, F_CurrencyName, F_CurrencyExchangeRate, "
          "F_CurrencyWhetherNational) values ('RMB', '人民币', 1, 1), "
          "('USD', '美元', 7.1234567, 0)",
          "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) values "
          "('C1', '甲', '甲客户有限公司'), ('C2', '乙', '乙客户有限公司'), "
          "('C10', '丙', '丙客户有限公司')",
          "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) values "
          "('S1', '华', '华强五金有限公司', 1)",
          "insert into T_FCustPreMoney values ('C1', 'SO-1', 'RMB', 100, '2026-03-05'), "
          "('C1', 'SO-2', 'USD', 10, '2026-03-20'), ('C1', 'SO-3', 'RMB', 50, '2026-04-02'), "
          "('C2', 'SO-4', 'RMB', 30, '2026-03-09'), ('C10', 'SO-5', 'RMB', 5, '2026-03-09')",
          "insert into T_FSuppPreMoney values ('S1', 11, 'USD', 100, '2026-03-01'), "
          "('S1', 12, 'RMB', 40, '2026-02-01')",
          "insert into T_FShouldReceiveh (F_AccNo, F_AccDate, F_RecDate, F_CustNo, F_SumPrice, "
          "F_MustPay, F_CurrencyID) values (1, '2026-03-01', '2026-03-10', 'C1', 500, 480, 'RMB'), "
          "(2, '2026-03-02', '2026-03-12', 'C1', 20, 20, 'USD'), "
          "(3, '2026-03-03', '2026-03-15', 'C2', 70, 70, '')",
          "insert into T_FShouldPayh (F_AccNo, F_AccDate, F_PayDate, F_ProviderNo, F_SumPrice, "
          "F_MustPay, F_CurrencyID) values (7, '2026-03-01', '2026-03-25', 'S1', 300, 300, 'RMB'), "
          "(8, '2026-03-01', '2026-03-26', 'GONE', 40, 40, 'RMB')",
          "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
          "('Frp001', '客户预收款', 'FrmQueryFCustPreMoney'), "
          "('Frp004', '应收审核状况表', 'FrmQueryFShouldReceive2')",
          "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) values ('U1', 'Frp001', 1), "
          "('U1', 'Frp004', 1)"})
        execute(QString::fromUtf8(sql));
}

class FinancePrints : public qe::test::PrintWindowTest {
protected:
    static void SetUpTestSuite()
    {
        seed();
        finapp::registerWindows(shell::WindowRegistry::instance());
    }
    frame::PrintParameterWindow &openPrint(const QString &name)
    {
        window = qobject_cast<frame::PrintParameterWindow *>(
            shell::WindowRegistry::instance().unopened(name));
        EXPECT_TRUE(window->open());
        window->show();
        return *window;
    }
    void range(const QString &first, const QString &last, const char *from, const char *to)
    {
        window->txtProdStat().setText(first);
        window->txtProdEnd().setText(last);
        const auto date = [](const char *text) {
            qe::OleDate d;
            if (*text)
                qe::OleDate::fromText(QString::fromLatin1(text), &d);
            return d;
        };
        window->datePicker(0).setValue(date(from));
        window->datePicker(1).setValue(date(to));
    }
    // Each row of the report's statement as the named columns joined by "|" (amounts to ten
    // digits), in text order.
    QStringList rows(const QStringList &columns)
    {
        QStringList found;
        for (qe::db::Cursor c = qe::db::Connection::ofThread().exec(window->reportStatement());
             c.next();) {
            QStringList values;
            for (const QString &column : columns) {
                const QVariant v = c.value(c.indexOf(column));
                values << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 10)
                                                           : v.toString());
            }
            found << values.join(u'|');
        }
        found.sort();
        return found;
    }
};

TEST_F(FinancePrints, TheDatesStartAtTheMonthsFirstDayAndEndToday)
{
    openPrint(u"FrmQueryFCustPreMoney"_s);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(window->datePicker(0).value().toDateTime().date(),
              QDate(today.year(), today.month(), 1));
    EXPECT_EQ(window->datePicker(1).value().toDateTime().date(), today);
    expectFaceAndQuit(u"客户预收款"_s, u"客户编号"_s);
}

TEST_F(FinancePrints, CustomerPrepaymentsTotalTheChosenRowsAndEachCustomersWholeHistory)
{
    openPrint(u"FrmQueryFCustPreMoney"_s);
    const QStringList columns = {u"F_COrderNo"_s, u"F_bwb"_s,     u"F_sumi"_s,
                                 u"F_sum"_s,      u"F_bwbname"_s, u"CA"_s};
    struct Case {
        QString first, last;
        const char *from, *to;
        QStringList expected;
    } cases[] = {
        // March, both customers C1 to C2: C10 sorts between them as text.
        {u"C1"_s,
         u"C2"_s,
         "2026-03-01",
         "2026-03-31",
         {u"SO-1|100|221.23457|206.23457|(人民币)|泉尼克电子有限公司"_s,
          u"SO-2|71.23457|221.23457|206.23457|(人民币)|泉尼克电子有限公司"_s,
          u"SO-4|30|30|206.23457|(人民币)|泉尼克电子有限公司"_s,
          u"SO-5|5|5|206.23457|(人民币)|泉尼克电子有限公司"_s}},
        // The upper bound alone names one customer; no dates: every date.
        {u""_s, u"C2"_s, "", "", {u"SO-4|30|30|30|(人民币)|泉尼克电子有限公司"_s}},
        // A lower bound after the upper matches nothing.
        {u"C2"_s, u"C1"_s, "", "", {}},
    };
    for (const Case &c : cases) {
        range(c.first, c.last, c.from, c.to);
        EXPECT_EQ(rows(columns), c.expected) << c.first.toStdString() << c.from;
    }
    range({}, {}, "", "");
    EXPECT_EQ(rows({u"F_COrderNo"_s}).size(), 5) << "nothing given lists every payment";
    EXPECT_TRUE(printedText().contains(u"客户预收款"_s));
}

TEST_F(FinancePrints, AStatementWithoutCurrencyIsInRmbAndTheAmountsDueAreTotalledAsStored)
{
    openPrint(u"FrmQueryFShouldReceive2"_s);
    range({}, {}, "2026-03-01", "2026-03-31");
    EXPECT_EQ(rows({u"F_AccNo"_s, u"F_CurrencyName"_s, u"F_sumi"_s, u"F_sum"_s}),
              (QStringList{u"1|人民币|500|570"_s, u"2|美元|500|570"_s, u"3|人民币|70|570"_s}));
    range({}, {}, "2026-03-12", "");
    EXPECT_EQ(rows({u"F_AccNo"_s, u"F_sum"_s}), QStringList{u"2|20"_s}) << "one date: that day";
    range({}, {}, "", "");
    EXPECT_TRUE(printedText().contains(u"应收审核状况表"_s));
}

TEST_F(FinancePrints, SupplierTotalsCountWhatTheListLeavesOut)
{
    openPrint(u"FrmQueryFShouldPay2"_s);
    range({}, {}, "2026-03-01", "2026-03-31");
    EXPECT_EQ(rows({u"F_AccNo"_s, u"F_payDate"_s, u"F_sumi"_s, u"F_sum"_s}),
              QStringList{u"7|2026-03-25|300|340"_s})
        << "the gone supplier's statement is not listed but counts in the grand total";
    EXPECT_TRUE(printedText().contains(u"应付审核状况表"_s));

    openPrint(u"FrmQueryFSuppPreMoney"_s);
    range(u"S1"_s, {}, "2026-03-01", "2026-03-31");
    EXPECT_EQ(rows({u"F_PurNo"_s, u"F_bwb"_s, u"F_sumi"_s, u"F_sum"_s}),
              QStringList{u"11|712.3457|752.3457|712.3457"_s});
    EXPECT_TRUE(printedText().contains(u"供应商预付款"_s));
}

TEST_F(FinancePrints, TheCustomerReportsAreRefusedWithoutTheirReportRight)
{
    execute(u"update T_SRight set F_RunRight = 0"_s);
    for (const QString &name : {u"FrmQueryFCustPreMoney"_s, u"FrmQueryFShouldReceive2"_s}) {
        messages.clear();
        std::unique_ptr<QWidget> refused(shell::WindowRegistry::instance().unopened(name));
        EXPECT_FALSE(qobject_cast<frame::PrintParameterWindow *>(refused.get())->open());
        EXPECT_EQ(messages.texts().size(), 1) << name.toStdString();
    }
    execute(u"update T_SRight set F_RunRight = 1"_s);
}

} // namespace
