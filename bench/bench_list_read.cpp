#include "bench/support/BenchDatabase.h"
#include "bench/support/ServerCounters.h"
#include "stores/sales/clsDataBCustom.h"
#include "tests/support/PrivateDatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <benchmark/benchmark.h>

#include <chrono>

// A list read through the store frame against the same rows read bare: the frame's price is
// the ratio of the two times, measured in one run on one server.
namespace {

constexpr int customerCount = 100000;

// Every column filled, Chinese and Latin text alike, so a row weighs what a real customer
// does; the server makes the rows itself, in one statement.
const char *const customerRows =
    "INSERT INTO T_BCustom (F_CustNo, F_countryid, F_provinceid, F_cityname, F_CustName, "
    "F_CustFullName, F_EnglishName, F_corp, F_Linkman_1st, F_Linkman_m, F_Linkman_last, "
    "F_SalerID, F_Comb, F_Fax, F_tel, F_zip, F_Address, F_bank, F_bankid1, F_bankid2, "
    "F_Stand, F_PayMode, F_payday, F_email, F_www, F_GoodsAddr1, F_GoodsAddr2, "
    "F_GoodsAddr3, F_CreateDate, F_EditDate, F_descr, F_Status, F_GroupCode, F_CurrencyID, "
    "F_ProjectCode, F_Technology, F_Priority, F_PackPage, F_PayMonth, F_PriceList, "
    "F_CreditLimit, F_VatgroupCode, F_AccountBlance, F_Deliveries, F_Orders, F_Opports, "
    "F_YusAcct, F_YinsAcct, F_othAcct, F_SendMode, F_ZyywsrAcct, F_XscbAcct, F_KcspAcct) "
    "WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1) "
    "SELECT concat('C', lpad(n, 6, '0')), 'CN', 'JS', '苏州', concat('客户', n), "
    "concat('苏州', n, '号精密机械有限公司'), "
    "concat('Precision Machinery No. ', n, ' Ltd.'), '张伟', '李娜', '王芳', '刘洋', "
    "'S01', '13800138000', concat('0512-6', lpad(n, 7, '0')), "
    "concat('0512-5', lpad(n, 7, '0')), '215000', "
    "concat('江苏省苏州市工业园区星湖街', n, '号'), '中国工商银行苏州分行', "
    "concat('6222', lpad(n, 12, '0')), '', '一般纳税人', '月结', 25, "
    "concat('buyer', n, '@example.com'), 'www.example.com', "
    "concat('江苏省苏州市工业园区星湖街', n, '号'), '', '', '2024-03-05 08:30:00', "
    "'2024-03-06 17:00:00', '长期客户，按月对账', 1, 'G1', 'RMB', '', '', 'A', '纸箱', 1, "
    "'P1', n * 10, 'V13', 0, 0, 0, 0, '1122', '2203', '', '快递', '6001', '6401', '1405' "
    "FROM seq";

void fillCustomers()
{
    qe::bench::execute(
        QStringLiteral("SET SESSION max_recursive_iterations = %1").arg(customerCount + 1));
    qe::bench::execute(QString::fromUtf8(customerRows).arg(customerCount));
}

void ensureCustomers()
{
    static const bool filled = (fillCustomers(), true);
    Q_UNUSED(filled);
}

// The bare read's time per pass in this run, for the store read's ratio to it.
double bareSecondsPerPass = 0;

double secondsSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// A prepared forward-only query reading every value of every row: the least any list read
// of the table can do through the driver.
void BareQuery(benchmark::State &state)
{
    ensureCustomers();
    QSqlQuery q(qe::test::privateDatabase());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("select * from T_BCustom"));
    qe::bench::ServerCounters counters;
    counters.start();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!q.exec()) {
            state.SkipWithError(qPrintable(q.lastError().text()));
            break;
        }
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            for (int c = 0; c < columns; ++c) {
                QVariant v = q.value(c);
                benchmark::DoNotOptimize(v);
            }
            ++rows;
        }
        if (rows != customerCount) {
            state.SkipWithError("the bare read missed rows");
            break;
        }
    }
    bareSecondsPerPass = secondsSince(began) / double(state.iterations());
    counters.stop();
    counters.report(state);
    state.SetItemsProcessed(state.iterations() * customerCount);
}
// Wall time, since the server's share of the work runs in a process of its own.
BENCHMARK(BareQuery)->Name("CustomerList/bare_query")->Unit(benchmark::kMillisecond)->UseRealTime();

// The store's list read of every customer into records, for a user without customer rights,
// who sees them all; vs_bare is its time over the bare read's.
void StoreQueryAll(benchmark::State &state)
{
    ensureCustomers();
    salesstore::clsDataBCustom store;
    // A look-up of one customer opens the store's connection before the clock starts.
    core::clsBCustom first;
    first.CustNo = QStringLiteral("C000001");
    store.QueryBCustNo(first);
    qe::bench::ServerCounters counters;
    counters.start();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QList<core::clsBCustom> customers;
        store.QueryAll(customers, QStringLiteral("bench"));
        if (customers.size() != customerCount) {
            state.SkipWithError("the store read missed rows");
            break;
        }
        benchmark::DoNotOptimize(customers.data());
    }
    const double seconds = secondsSince(began) / double(state.iterations());
    counters.stop();
    counters.report(state);
    state.SetItemsProcessed(state.iterations() * customerCount);
    if (bareSecondsPerPass > 0)
        state.counters["vs_bare"] = seconds / bareSecondsPerPass;
}
BENCHMARK(StoreQueryAll)
    ->Name("CustomerList/store_QueryAll")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
