#pragma once

#include <QApplication>

namespace shell {

// The program's application object. Every event delivered on the program's own thread (a key,
// a click, a double click, a close, a timer, a queued call, and so every slot it runs) runs
// inside the handler trap, so whatever leaves an event handler of any window is one message
// in the program's words and the program goes on. A handler that traps its own failures has
// caught them already; the trap here is the net beneath every other.
class ProgramApplication : public QApplication {
public:
    ProgramApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace shell
