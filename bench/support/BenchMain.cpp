#include "tests/support/PrivateDatabase.h"

#include "platform/ui/MessageBox.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

// The benchmarks of the data-access frame work in a private database of their own, as the
// tests do. A message box means a store took a path the benchmark did not mean to measure:
// it is printed and answered with its first button, and the benchmark's own check of the
// store's result reports the error.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qe::ui::setMessageHandler([](const qe::ui::Message &m) {
        std::fprintf(stderr, "[message] %s: %s\n", qPrintable(m.title), qPrintable(m.text));
        return m.buttons == qe::ui::Buttons::YesNo || m.buttons == qe::ui::Buttons::YesNoCancel
                   ? qe::ui::Answer::Yes
                   : qe::ui::Answer::Ok;
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qe::test::createPrivateDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    qe::test::dropPrivateDatabase();
    return 0;
}
