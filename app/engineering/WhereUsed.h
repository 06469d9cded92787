#pragma once

#include "app/frame/FunctionWindow.h"

class QLineEdit;
class QPushButton;

namespace engapp {

// "反查BOM表": the bill-of-materials lines that name an item as their component, with the data
// of the product each line belongs to. From a line the user jumps to its product in the
// bill-of-materials window, or prints the list.
class FrmGridEBom2 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmGridEBom2(QWidget *parent = nullptr);

    qe::widgets::Grid &grid() const { return *DBG; }
    // Lists the lines of the component (every line for an empty number) and shows the window.
    void GridView(const QString &partNo);
    void cmdOk_Click();
    void cmdPrint_Click();

private:
    qe::widgets::Grid *DBG;
    QString m_partNo;
};

// The where-used list's parameter window: the component's item number.
class FrmQueryEBom2 : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit FrmQueryEBom2(QWidget *parent = nullptr);

    QLineEdit &itemNoBox() const { return *txtCustNo; }
    void cmdPrint_Click();

private:
    QLineEdit *txtCustNo;
};

} // namespace engapp
