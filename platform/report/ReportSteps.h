#pragma once

#include <functional>

namespace qe::report {

// What a failed print tells: the one message of a failed report, or what failed.
enum class ReportFailure { OneMessage, Described };

// Runs the steps of a print (build the statement, load the template, set its fields, hand it
// to the preview; or print, or export) and answers whether they ran through. Any failure among
// them ends in the one message of a failed report, "数据量太大，请缩小查询范围", or, Described,
// in the failure's own text (information icon, the system's title); what failed goes to the
// program's log.
bool reportSteps(const std::function<void()> &steps,
                 ReportFailure told = ReportFailure::OneMessage);

} // namespace qe::report
