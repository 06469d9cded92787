#pragma once

#include <QString>

namespace qe::report {

// A failure of the report engine: a template that cannot be read, a field whose column the
// result does not carry, a page that cannot be written. Its text names the template and what
// is wrong; the user is told only the one message of a failed report (ReportSteps.h).
class ReportError {
public:
    explicit ReportError(QString text) : m_text(std::move(text)) {}

    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace qe::report
