#pragma once

#include <QString>

#include <stdexcept>

namespace qe::ui {

// A step of a handler that cannot go on, with the message in the program's words that tells
// the clerk why ("类型不匹配", "日期 … 不正确"): the handler trap shows it as it stands. Any
// other exception is a fault of the program, which the trap words itself.
class StepFailed : public std::runtime_error {
public:
    explicit StepFailed(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text)
    {
    }
    explicit StepFailed(const char *utf8) : StepFailed(QString::fromUtf8(utf8)) {}

    const QString &text() const { return m_text; }

private:
    QString m_text;
};

} // namespace qe::ui
