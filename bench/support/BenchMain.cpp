#include "tests/support/PrivateDatabase.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The benchmarks of the data-access frame work in a private database of their own, as the
// tests do. A message box means a store took a path the benchmark did not mean to measure:
// without windows the message service prints it and answers with its first button, and the
// benchmark's own check of the store's result reports the error. The application object is a
// widget one on the offscreen platform, so the benchmarks that paint find their fonts and
// those that run a window can make it.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qe::test::createPrivateDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qe::test::dropPrivateDatabase();
    return 0;
}
