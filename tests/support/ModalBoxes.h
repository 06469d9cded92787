#pragma once

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace qe::test {

// Shows every message while it lives as the program shows it, a real modal box that takes the
// focus from the window that raised it, and answers each with Enter once it is up: what the
// recorder cannot show is where the focus and the active window go when a box comes and goes.
class ModalBoxes {
public:
    ModalBoxes()
        : m_previous(ui::setMessageHandler([this](const ui::Message &m) {
              m_texts << m.text;
              // Answered once the box is the active window, as a person answers it: the
              // window under it has lost the activation and its focus by then.
              QTimer::singleShot(0, [] {
                  if (QWidget *box = QApplication::activeModalWidget()) {
                      (void)QTest::qWaitForWindowActive(box);
                      QTest::keyClick(box, Qt::Key_Return);
                  }
              });
              return ui::showModalBox(m);
          }))
    {
    }
    ~ModalBoxes() { ui::setMessageHandler(std::move(m_previous)); }
    ModalBoxes(const ModalBoxes &) = delete;
    ModalBoxes &operator=(const ModalBoxes &) = delete;

    const QStringList &texts() const { return m_texts; }

private:
    ui::MessageHandler m_previous;
    QStringList m_texts;
};

// Activates the window as the user does, every box shown as the program shows it, and counts the
// boxes until the window settles. At the third box the failure they report ends (endFailure
// runs), so a window that would read again at each box's closing still comes to an end.
inline int boxesOnActivating(QWidget &window, const std::function<void()> &endFailure)
{
    int boxes = 0;
    {
        ModalBoxes shown;
        ui::MessageHandler real = ui::setMessageHandler({});
        ui::setMessageHandler([&](const ui::Message &m) {
            if (++boxes == 3)
                endFailure();
            return real(m);
        });
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(&window);
        QTest::qWait(300);
        ui::setMessageHandler(std::move(real));
    }
    if (boxes < 3)
        endFailure();
    return boxes;
}

} // namespace qe::test
