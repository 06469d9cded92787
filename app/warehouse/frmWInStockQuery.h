#pragma once

#include "app/frame/FunctionWindow.h"

class QLineEdit;

namespace qe::widgets {
class Grid;
}

namespace stockapp {

// "仓库-入库单-查询": stock-in lines found by date, item, inspection note, purchase order,
// batch and supplier; the chosen line's note is shown in the stock-in window.
class frmWInStockQuery : public frame::FunctionWindow {
    Q_OBJECT
public:
    explicit frmWInStockQuery(QWidget *parent = nullptr);

    QLineEdit &box(const QString &name) const;
    qe::widgets::Grid &vasQuery() const { return *m_list; }
    void cmdquery_Click();
    void cmdok_Click();

private:
    void Form_Load() override;
    // Opens a finder of the registry modally with the box as the place its choice goes.
    void pickInto(const QString &finder, QLineEdit &box);

    qe::widgets::Grid *m_list;
};

} // namespace stockapp
