#pragma once

#include "app/frame/FunctionWindow.h"
#include "app/suite/TakesSolutions.h"

#include <QPointer>

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;

namespace qe::widgets {
class Grid;
}

namespace suiteapp {

// "建议方案": the knowledge-base solutions found by status, item and words of their texts,
// the ticked ones handed to the service call window.
class FrmAFindoslt : public frame::FunctionWindow, public OffersSolutions {
    Q_OBJECT
public:
    explicit FrmAFindoslt(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *m_grid; }
    QFrame &panel() const { return *m_panel; }
    QComboBox &statusnum() const { return *m_status; }
    QLineEdit &itemcode() const { return *m_item; }
    QPlainTextEdit &subject() const { return *m_subject; }

    // The service call whose suggestions the finder lists takes the solutions chosen.
    void handTo(QWidget &call) override;
    void Command1_Click();
    void Command4_Click();

protected:
    void Form_Load() override;

private:
    qe::widgets::Grid *m_grid;
    QFrame *m_panel;
    QComboBox *m_status;
    QLineEdit *m_item;
    QPlainTextEdit *m_subject;
    QPlainTextEdit *m_symptom;
    QLineEdit *m_cause;
    QLineEdit *m_description;
    QPointer<QWidget> m_call;
};

} // namespace suiteapp
