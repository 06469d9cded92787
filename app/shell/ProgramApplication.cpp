#include "ProgramApplication.h"

#include "HandlerTrap.h"

#include <QThread>

namespace shell {

ProgramApplication::ProgramApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool ProgramApplication::notify(QObject *receiver, QEvent *event)
{
    // Workers' threads have no message box to show; their events are delivered as they are.
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, event);
    // A delivery that failed has been told; the event counts as handled, so nothing else acts
    // on it as if it had not been.
    bool handled = true;
    runTrapped([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace shell
