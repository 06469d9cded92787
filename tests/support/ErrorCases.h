#pragma once

#include "MessageRecorder.h"

#include <QVariant>

#include <functional>
#include <vector>

namespace qe::test {

// One operation made to fail: with its table taken away, or with a value too long.
struct ErrorCase {
    const char *name;
    const char *missing; // the table taken away while the call runs, or null for a value too long
    std::function<QVariant()> call;
    QVariant result;
    QString title;
    ui::Icon icon;
};

// Runs each case and checks its result and its one message: the server's own text for a
// missing table, the length message for a value too long, under the case's title and icon.
void expectErrorCases(MessageRecorder &messages, const std::vector<ErrorCase> &cases);

} // namespace qe::test
