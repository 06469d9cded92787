/*
 * Shows the lines of a sales document in a grid and works out profit and profit rate from the cell
 * texts. fill writes the given texts, then compute reads cost, price and quantity back from the
 * grid, so the grid itself holds the figures. Choosing the other rate base runs compute again over
 * the same rows. Both 确定 and 取消 just close the window.
 */
#include "FrmAGrossProfit.h"

#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace priceapp {

using namespace Qt::StringLiterals;

namespace {

// Grid columns counted from 1, in the order of the table below: cost is 5, quantity 7, rate 9.
// fill relies on the input columns ending at QtyCol.
enum Col { CostCol = 5, PriceCol, QtyCol, ProfitCol, RateCol };

const std::pair<const char16_t *, double> columns[] = {
    {u"产品编码", 12}, {u"产品名称", 14}, {u"产品规格", 14}, {u"币别", 6},  {u"基本价格", 9},
    {u"销售价格", 9},  {u"数量", 8},      {u"毛利", 9},      {u"毛利率", 8}};

} // namespace

FrmAGrossProfit::FrmAGrossProfit(QWidget *parent)
    : FunctionWindow({.formName = u"FrmAGrossProfit"_s,
                      .caption = u"毛利"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .designSize = {11000, 6000}},
                     parent),
      m_grid(new qe::widgets::Grid(this)), m_basis(new QComboBox(this)),
      m_overSales(new QRadioButton(u"利润/销售价格"_s, this))
{
    m_grid->setObjectName(u"gridProfit"_s);
    m_grid->setMaxCols(int(std::size(columns)));
    for (int col = 1; col <= int(std::size(columns)); ++col) {
        m_grid->setText(0, col, QString::fromUtf16(columns[col - 1].first));
        m_grid->setColWidth(col, columns[col - 1].second);
    }
    m_basis->setObjectName(u"cboPriceList"_s);
    m_basis->addItems({u"项目成本"_s, u"系统成本"_s});
    m_overSales->setObjectName(u"Opt1"_s);
    m_overSales->setChecked(true);
    auto *overCost = new QRadioButton(u"利润/基本价格"_s, this);
    overCost->setObjectName(u"Opt2"_s);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(u"Frame1"_s);
    auto *options = new QHBoxLayout(frame);
    // The frame's layout makes both buttons children of the same frame, and that is what lets Qt
    // uncheck one when the other is checked.
    options->addWidget(m_overSales);
    options->addWidget(overCost);
    auto *ok = new QPushButton(u"确定"_s, this);
    ok->setObjectName(u"cmdOk"_s);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"cmdQuxiao"_s);

    auto *top = new QHBoxLayout;
    top->addWidget(frame);
    top->addStretch();
    top->addWidget(new QLabel(u"价格清单"_s, this));
    top->addWidget(m_basis);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    handle(m_overSales, &QRadioButton::clicked, [this](bool) { Opt1_Click(); });
    handle(overCost, &QRadioButton::clicked, [this](bool) { Opt2_Click(); });
    handle(ok, &QPushButton::clicked, [this](bool) { close(); });
    handle(cancel, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmAGrossProfit::fill(const QString &basis, const QList<QStringList> &lines)
{
    m_basis->setCurrentText(basis);
    m_basis->setEnabled(false);
    // Dropping the rows first keeps texts of an earlier fill out of the new ones, the rate above
    // all, which compute does not write for a zero base.
    m_grid->setMaxRows(0);
    m_grid->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row)
        for (int col = 1; col <= QtyCol && col <= lines[row - 1].size(); ++col)
            m_grid->setText(row, col, lines[row - 1][col - 1]);
    compute(m_overSales->isChecked());
}

void FrmAGrossProfit::Opt1_Click()
{
    compute(true);
}

void FrmAGrossProfit::Opt2_Click()
{
    compute(false);
}

void FrmAGrossProfit::compute(bool overSales)
{
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        const double cost = frame::numericValue(m_grid->text(row, CostCol));
        const double price = frame::numericValue(m_grid->text(row, PriceCol));
        const double quantity = frame::numericValue(m_grid->text(row, QtyCol));
        // With cost 8, price 10 and quantity 5 the profit is 10, and the rate is 20 over the price
        // or 25 over the cost. Quantity plays no part in the rate.
        m_grid->setText(row, ProfitCol, frame::twoDecimals((price - cost) * quantity));
        const double base = overSales ? price : cost;
        // The second test catches a quotient that overflows over a tiny base.
        if (base != 0 && std::isfinite((price - cost) / base))
            m_grid->setText(row, RateCol, frame::twoDecimals((price - cost) / base * 100));
    }
}

} // namespace priceapp
