#pragma once

#include "app/frame/FunctionWindow.h"

class QLineEdit;

namespace qe::widgets {
class Grid;
}
namespace frame {
class GridBinding;
}

namespace captureapp {

// "生产追溯查询": one scanned or typed code traced through the shop floor. The unit it names
// (or the product that holds it as a component, or in whose repair it was replaced) is shown
// with its components, its production, QC and repair scan documents, their defects and the
// parts replaced in its repairs. The window only reads.
class frmAMESMOQuery : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmAMESMOQuery(QWidget *parent = nullptr);

    QLineEdit &barCode() const { return *m_barCode; }
    qe::widgets::Grid &grid(const QString &name) const;
    // Traces the code in the box; every grid is emptied first.
    void QueryTrace();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The box's text without the spaces before and after it; tabs and line breaks stay.
    QString scannedCode() const;

    QLineEdit *m_barCode;
    QList<qe::widgets::Grid *> m_grids;
    QList<frame::GridBinding *> m_bindings;
};

} // namespace captureapp
