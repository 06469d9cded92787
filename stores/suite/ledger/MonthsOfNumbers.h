#pragma once

#include <QString>
#include <QVariant>

namespace suitestore {

// The month lists of the suite's document trees: the newest months (YYYYMM, the first six
// digits of the document numbers) that hold documents, newest first.
QString newestMonthsOf(const char *table, const char *numberColumn, int months);

// The answer of a month list: 1 when months were listed, no value when there were none, 2
// after an error.
QVariant monthListAnswer(qint16 readResult);

// A month number as the text the first six digits of a document number are compared with.
QString monthText(double month);

} // namespace suitestore
