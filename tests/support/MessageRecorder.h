#pragma once

#include "platform/ui/MessageBox.h"

#include <QList>
#include <QQueue>

namespace qe::test {

// Records every message box shown while it lives, and answers them: from the queued
// answers first, then with the box's first button.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    void answerNext(ui::Answer answer) { m_answers.enqueue(answer); }
    const QList<ui::Message> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    QList<ui::Message> m_messages;
    QQueue<ui::Answer> m_answers;
    ui::MessageHandler m_previous;
};

} // namespace qe::test
