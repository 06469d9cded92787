/*
 * Times single in-memory operations of the record layer: setting a property through its name,
 * setting the same member directly, and creating a record from its identity string.
 */
#include "platform/runtime/Runtime.h"
#include "records/core/CoreRecords.h"

#include <benchmark/benchmark.h>

// Reaching a property by name against the typed member: the price of dispatch.
static void PutByName(benchmark::State &state)
{
    core::clsSUser user;
    const QVariant value(QStringLiteral("张三"));
    for (auto _ : state)
        benchmark::DoNotOptimize(qe::putProperty(user, u"UserName", value));
}
BENCHMARK(PutByName);

static void PutTyped(benchmark::State &state)
{
    core::clsSUser user;
    const QString value = QStringLiteral("张三");
    for (auto _ : state) {
        user.UserName = value;
        benchmark::DoNotOptimize(user.UserName);
    }
}
BENCHMARK(PutTyped);

static void CreateByIdentity(benchmark::State &state)
{
    // Registration comes before the loop, so only creation is timed.
    core::registerCoreRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(qe::runtime::create(u"CoreRecords.clsSRight"));
}
BENCHMARK(CreateByIdentity);
