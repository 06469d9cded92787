#pragma once

#include "app/frame/PickerWindow.h"
#include "platform/widgets/Grid.h"

class QRadioButton;

namespace commonapp {

// "工程-物料-查询": finds material items by number, name or description, exactly or by
// fragment, with seventeen of their fields, and writes the chosen item into the first empty
// line of the sales quotation's line grid.
class frmQuery : public frame::PickerWindow {
    Q_OBJECT
public:
    explicit frmQuery(QWidget *parent = nullptr);

    // The line grid whose column 1 takes the chosen item; without one given, the open sales
    // quotation window's.
    void setQuotationLines(qe::widgets::Grid &lines) { m_lines = &lines; }
    void cmdQuery_Click();
    void cmdOK_Click();

protected:
    frame::Pick chosenRow() const override;
    // Closed whichever way, the window brings the open sales quotation window to the front.
    void closeEvent(QCloseEvent *event) override;

private:
    qe::widgets::Grid *quotationLines() const;

    QLineEdit *txtItemNo, *txtItemName, *txtItemDesc;
    QRadioButton *optPrecision, *optDark, *optMaterial, *optGood, *optGoodHalf;
    QPointer<qe::widgets::Grid> m_lines;
    qint16 m_found = 0;
};

} // namespace commonapp
