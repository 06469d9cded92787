#pragma once

#include "platform/ui/FileDialogs.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace qe::test {

// Answers the program's file dialogs while it lives, as the user would: each request is kept
// and answered by the function given, or else by the next of `answers` (a path; empty, or none
// left, for a cancelled dialog); the dialogs answered before come back when it ends.
class FileAnswers {
public:
    FileAnswers()
        : FileAnswers([this](const qe::ui::FileRequest &) {
              return answers.isEmpty() ? QString() : answers.takeFirst();
          })
    {
    }
    explicit FileAnswers(std::function<QString(const qe::ui::FileRequest &)> answer)
        : m_previous(qe::ui::setFileHandler([this, answer](const qe::ui::FileRequest &request) {
              requests.append(request);
              return answer(request);
          }))
    {
    }
    ~FileAnswers() { qe::ui::setFileHandler(m_previous); }
    FileAnswers(const FileAnswers &) = delete;
    FileAnswers &operator=(const FileAnswers &) = delete;

    QList<qe::ui::FileRequest> requests;
    QStringList answers;

private:
    qe::ui::FileHandler m_previous;
};

} // namespace qe::test
