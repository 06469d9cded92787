#include "frmSCurrency.h"

#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSCurrency.h"

#include <QRadioButton>

namespace sysapp {

using namespace Qt::StringLiterals;
using core::clsSCurrency;
using frame::Check;
using frame::column;
using frame::ReadAs;
using frame::WindowMode;

namespace {

// Columns 1 to 4 are the currency view, 5 to 7 the rate view; every row is one currency in all
// seven, read at once.
enum Column { IdCol = 1, NameCol, SymbolCol, BaseFlagCol, RateNameCol, BaseNameCol, RateCol };

frame::MasterGridDeclaration currencies()
{
    const Check required = Check::required(u"不能保存空记录，请填写完整"_s).whenAdding();
    return {
        .window = {u"frmSCurrency"_s, u"系统—货币汇率"_s, u"Sap004"_s, true},
        .gridName = u"gridSCurrency"_s,
        .toolbarName = u"tlbSCurrency"_s,
        // Only an empty identifier is none; blanks alone fill the cell, and the currency is
        // stored under the identifier trimmed.
        .columns = {column(u"CurrencyID"_s, u"货币ID"_s, 9).asKey().check(required.asTyped()),
                    column(u"CurrencyName"_s, u"货币名称"_s, 15)
                        .read(ReadAs::TypedWhenAdding)
                        .check(Check::unique(u"此货币名称 已经存在，不能重复！"_s))
                        .check(required),
                    column(u"CurrencySymbols"_s, u"货币符号"_s, 10)
                        .asKey()
                        .read(ReadAs::TypedWhenAdding)
                        .check(required),
                    column(u"CurrencyWhetherNational"_s, u"本位币"_s, 10)
                        .type(qe::widgets::GridCellType::CheckBox),
                    column(u"CurrencyName"_s, u"货币名称"_s, 15).shownOnly(),
                    column({}, u"本位币名称"_s, 15),
                    column(u"CurrencyExchangeRate"_s, u"汇率"_s, 14)},
        .keyFirst = u"不能为空，请填写完整才可以输入下一行记录"_s,
        .addRefused = frame::AddRefused::NotAdded,
        .views = {{u"Opt1"_s, u"货币"_s, IdCol, BaseFlagCol},
                  {u"Opt2"_s, u"汇率"_s, RateNameCol, RateCol, true}},
        // Cancel of an add shows the currencies as the table holds them again.
        .cancelReadsList = true,
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
    };
}

} // namespace

frmSCurrency::frmSCurrency(QWidget *parent)
    : MasterGridWindow(currencies(),
                       frame::recordSource<sysrules::clsBusSCurrency, clsSCurrency>(
                           u"T_SCurrency"_s, u"CurrencyID"_s, {}, {u"CurrencyID"_s}),
                       parent)
{
    handle(&grid(), &qe::widgets::Grid::changed,
           [this](int col, int row) { gridChange(col, row); });
}

bool frmSCurrency::rateView() const
{
    return view() == 1;
}

void frmSCurrency::ReadBaseCurrency()
{
    QList<clsSCurrency> base;
    if (sysrules::clsBusSCurrency().QueryRate(base) == 2)
        m_baseName.clear();
    else if (!base.isEmpty())
        m_baseName = base.constLast().CurrencyName;
}

// Both column sets come from one reading, so a rate is always saved under the identifier of
// its own row; the base currency is read with it.
void frmSCurrency::loadList()
{
    ReadBaseCurrency();
    MasterGridWindow::loadList();
}

void frmSCurrency::showRow(int row, const qe::Record &record)
{
    MasterGridWindow::showRow(row, record);
    grid().setText(row, BaseNameCol, m_baseName);
    if (static_cast<const clsSCurrency &>(record).CurrencyName == m_baseName)
        grid().setText(row, RateCol, u"1"_s);
}

// The rates need a base currency among the rows.
void frmSCurrency::viewClicked(int view)
{
    bool hasBase = view == 0;
    for (int row = 1; row <= grid().maxRows() && !hasBase; ++row)
        hasBase = grid().text(row, BaseFlagCol) == u"1";
    MasterGridWindow::viewClicked(hasBase ? view : 0);
    if (!hasBase)
        say(u"没有本位币，请设置本位币才可以设置汇率"_s);
}

void frmSCurrency::chooseExchangeRates()
{
    opt2().click();
}

void frmSCurrency::AddClick()
{
    ReadBaseCurrency();
    MasterGridWindow::AddClick();
}

void frmSCurrency::DeleteClick()
{
    say(u"货币为基础设置，不能删除"_s);
}

bool frmSCurrency::CheckRateCell(int row)
{
    const QString rate = grid().text(row, RateCol);
    if (!frame::isNumeric(rate)) {
        say(u"输入的类型不正确"_s);
        grid().setText(row, RateCol, QString());
        return false;
    }
    if (rate.trimmed().toDouble() <= 0) {
        say(u"输入的汇率不能小于零 或 等于0"_s);
        grid().setText(row, RateCol, qe::numberText(m_rememberedRate));
        return false;
    }
    return true;
}

bool frmSCurrency::saveModifiedRows()
{
    if (!rateView())
        return MasterGridWindow::saveModifiedRows();
    // Every rate is checked before any is written.
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (!CheckRateCell(row))
            return false;
    sysrules::clsBusSCurrency rules;
    for (int row = 1; row <= grid().maxRows(); ++row)
        rules.UpdateRate1(static_cast<clsSCurrency &>(*readRow(row)));
    return true;
}

void frmSCurrency::gridChange(int col, int row)
{
    auto &g = grid();
    if (windowMode() == WindowMode::Adding && !m_baseName.isEmpty() && col == BaseFlagCol) {
        say(u"已经存在本位币，不能设置本条记录为本位币"_s);
        g.setText(row, BaseFlagCol, u"0"_s);
        g.setFocus();
    }
    if (windowMode() == WindowMode::Modifying) {
        int flagged = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            flagged += frame::numericValue(g.text(r, BaseFlagCol)) == 1;
        if (flagged > 1) {
            say(u"本位币是唯一的，不能重复！"_s);
            loadList();
        }
    }
    // The base currency's rate is 1.
    const QString base = g.text(row, BaseNameCol).trimmed();
    if (col == RateCol && !base.isEmpty() && base == g.text(row, RateNameCol).trimmed())
        g.setText(row, RateCol, u"1"_s);
}

void frmSCurrency::gridClick(int col, int row, bool twice)
{
    m_rememberedRate = frame::numericValue(grid().text(grid().activeRow(), RateCol).trimmed());
    MasterGridWindow::gridClick(col, row, twice);
}

} // namespace sysapp
