#pragma once

#include "app/frame/FunctionWindow.h"
#include "platform/db/Statement.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace stockapp {

// "物料盘点": prints the lines of stored stocktaking notes with book and counted quantity,
// difference and state, grouped by note or by keeper; or, blank, a count list of items with
// empty columns for counting by hand.
class FrmQueryWCheck1 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryWCheck1(QWidget *parent = nullptr);

    // The report's statement and template (below the reports folder) as the fields ask.
    qe::db::Statement reportStatement() const;
    QString templatePath() const;
    void cmdPrint_Click();
    // Switches between printing the notes and the blank count list.
    void setBlank(bool blank);

protected:
    void Form_Load() override;

private:
    QRadioButton *lysj;
    QRadioButton *kbgs;
    QRadioButton *optMOrder1;
    QRadioButton *optMOrder2;
    QLineEdit *txtchkStat;
    QLineEdit *txtCustStat;
    QLineEdit *txtCustEnd;
    QComboBox *Cobcheck;
};

} // namespace stockapp
