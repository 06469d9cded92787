/*
 * Shows the cost, sale price and quantity of a document's lines in a locked grid and works out
 * profit and margin for each line. The opener calls showRows, which names the source of the cost,
 * fills the grid, has computeProfits add the two derived columns, and then shows the window
 * modally. The grid's text is the one store of the figures: computeProfits reads its input back
 * from the cells, so a change of margin basis needs no new data from the opener.
 */
#include "FrmAGrossProfit.h"

#include "app/frame/NumericText.h"
#include "app/shell/MDIMain.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace commonapp {

using namespace Qt::StringLiterals;

namespace {

// Grid columns count from 1, and their order has to match the header texts in the constructor.
// Desc also marks the end of the wide text columns there.
enum Col { Item = 1, Name, Desc, Currency, Cost, Sale, Quantity, Profit, Margin };

} // namespace

FrmAGrossProfit::FrmAGrossProfit(QWidget *parent)
    : FunctionWindow({.formName = u"FrmAGrossProfit"_s,
                      .caption = u"毛利"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      cboPriceList(new QComboBox(this)), gridProfit(new qe::widgets::Grid(this)),
      Opt1(new QRadioButton(u"利润/销售价格"_s, this)), Opt2(new QRadioButton(u"利润/基本价格"_s, this))
{
    cboPriceList->setObjectName(u"cboPriceList"_s);
    // Enabled until the opener says which cost it filled in and disables it.
    cboPriceList->addItems({u"项目成本"_s, u"系统成本"_s});
    gridProfit->setObjectName(u"gridProfit"_s);
    Opt1->setObjectName(u"Opt1"_s);
    Opt2->setObjectName(u"Opt2"_s);
    Opt1->setChecked(true);
    const QStringList headers = {u"产品编码"_s, u"产品名称"_s, u"产品规格"_s, u"币别"_s,
                                 u"基本价格"_s, u"销售价格"_s, u"数量"_s,     u"毛利"_s,
                                 u"毛利率"_s};
    gridProfit->setMaxCols(int(headers.size()));
    // Columns are 1-based and the header list is 0-based, hence c - 1: column 5 (Cost) takes
    // headers[4].
    for (int c = 1; c <= headers.size(); ++c) {
        qe::widgets::GridColumn column;
        column.header = headers[c - 1];
        column.width = c <= Desc ? 14 : 9;
        column.locked = true;
        gridProfit->setColumn(c, column);
    }
    gridProfit->setMaxRows(0);
    gridProfit->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
    auto *ok = new QPushButton(u"确定"_s, this);
    ok->setObjectName(u"cmdOk"_s);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"cmdQuxiao"_s);
    auto *options = new QGroupBox(this);
    options->setObjectName(u"Frame1"_s);
    auto *optionRow = new QHBoxLayout(options);
    optionRow->addWidget(Opt1);
    optionRow->addWidget(Opt2);
    auto *layout = new QGridLayout(this);
    auto *label = new QLabel(u"价格清单"_s, this);
    label->setObjectName(u"lblPriceList"_s);
    label->setBuddy(cboPriceList);
    layout->addWidget(label, 0, 0);
    layout->addWidget(cboPriceList, 0, 1);
    layout->addWidget(options, 0, 2, 1, 2);
    layout->addWidget(gridProfit, 1, 0, 1, 6);
    layout->addWidget(ok, 2, 4);
    layout->addWidget(cancel, 2, 5);
    layout->setColumnStretch(4, 1);
    resize(900, 420);
    // clicked comes from the user's click and not from setChecked, so code that switches the basis
    // itself has to call computeProfits afterwards.
    for (QRadioButton *option : {Opt1, Opt2})
        handle(option, &QRadioButton::clicked, [this](bool) { computeProfits(); });
    // Both buttons merely close the window, since nothing in it is stored.
    for (QPushButton *b : {ok, cancel})
        handle(b, &QPushButton::clicked, [this](bool) { close(); });
    handle(gridProfit, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*gridProfit, col, row); });
}

void FrmAGrossProfit::showRows(const QString &sourceLabel,
                               const QList<shell::GrossProfitRow> &rows)
{
    cboPriceList->setCurrentText(sourceLabel);
    // findText gives -1 for a label that is not in the list, which leaves the box blank instead of
    // showing a wrong cost source.
    cboPriceList->setCurrentIndex(cboPriceList->findText(sourceLabel));
    cboPriceList->setEnabled(false);
    gridProfit->setMaxRows(int(rows.size()));
    for (int row = 1; row <= rows.size(); ++row) {
        const shell::GrossProfitRow &r = rows[row - 1];
        gridProfit->setText(row, Item, r.itemNo);
        gridProfit->setText(row, Name, r.itemName);
        gridProfit->setText(row, Desc, r.itemDesc);
        gridProfit->setText(row, Currency, r.costCurrency);
        gridProfit->setText(row, Cost, r.cost);
        // A sale price or quantity that is absent gives an empty cell, so it stays distinct from a
        // real 0.
        const auto figure = [](const std::optional<double> &value) {
            return value ? qe::numberText(*value) : QString();
        };
        gridProfit->setText(row, Sale, figure(r.salePrice));
        gridProfit->setText(row, Quantity, figure(r.quantity));
    }
    // Has to follow the loop, because the cells just written are its input.
    computeProfits();
    // Modal, owned by the main window: it stays in front of it.
    if (!parentWidget())
        if (shell::MDIMain *main = shell::MDIMain::current())
            setParent(main, Qt::Window);
    // Modality takes effect when a window is shown, and setParent hides the widget, so both come
    // before show().
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
}

void FrmAGrossProfit::computeProfits()
{
    for (int row = 1; row <= gridProfit->maxRows(); ++row) {
        // Reads a cell of the current row as a number; the lambda is used for cost, sale price and
        // quantity alike.
        const auto value = [&](int col) { return frame::numericValue(gridProfit->text(row, col)); };
        const double base = value(Cost);
        const double sale = value(Sale);
        gridProfit->setText(row, Profit, frame::twoDecimals((sale - base) * value(Quantity)));
        // The basis changes the margin and not the profit. With cost 80, sale price 100 and
        // quantity 3 the profit is 60; the margin is 20 / 100 = 20 percent on the sale price, or
        // 20 / 80 = 25 percent on the cost.
        const double divisor = Opt1->isChecked() ? sale : base;
        if (divisor != 0)
            gridProfit->setText(row, Margin, frame::twoDecimals((sale - base) / divisor * 100));
    }
}

} // namespace commonapp
