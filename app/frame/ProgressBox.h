#pragma once

#include <QFrame>

#include <functional>

class QLabel;

namespace frame {

// A window's progress box (picErrstr with its label lblErrstr): a framed box in the middle of
// the window, in front of everything, whose label reads "已经使用" until the first step is done
// and then the number of the step last done. Each number is painted at once; the window takes
// no other input while the steps run.
class ProgressBox : public QFrame {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget &window);

    // Shows the box, reading "已经使用", in the middle of the window and in front of everything.
    void showCentred();
    // Runs `each` for the steps first to last with the box shown, and hides it at the end,
    // also when a step fails. A step that `each` gives up (returns false) is not shown: the
    // label keeps the number of the step done before it.
    void run(int first, int last, const std::function<bool(int step)> &each);
    QLabel &label() const { return *m_label; }

Q_SIGNALS:
    // A step is done and its number shows (a step given up shows nothing).
    void stepShown(int step);

private:
    QLabel *m_label;
};

} // namespace frame
