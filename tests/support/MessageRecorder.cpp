/*
 * Swaps in a handler that records each message and answers it, then reinstalls the previous one,
 * so recorders that overlap must end in reverse order of creation.
 */
#include "MessageRecorder.h"

namespace qe::test {

MessageRecorder::MessageRecorder()
{
    m_previous = ui::setMessageHandler([this](const ui::Message &m) {
        m_messages.append(m);
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        return ui::firstAnswer(m.buttons);
    });
}

MessageRecorder::~MessageRecorder()
{
    ui::setMessageHandler(std::move(m_previous));
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const ui::Message &m : m_messages)
        out << m.text;
    return out;
}

} // namespace qe::test
