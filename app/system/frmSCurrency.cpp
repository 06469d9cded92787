#include "frmSCurrency.h"

#include "controls/toolbar/BandBar3.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/system/clsBusSCurrency.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace sysapp {

using core::clsSCurrency;
using qe::widgets::GridCellType;
using qe::widgets::GridColumn;

namespace {

// Columns 1 to 4 are the currency view, 5 to 7 the rate view.
enum Column { IdCol = 1, NameCol, SymbolCol, BaseFlagCol, RateNameCol, BaseNameCol, RateCol };

const double columnWidths[] = {0, 9, 15, 10, 10, 15, 15, 14};

GridColumn currencyColumn(int col, const char *header, GridCellType type = GridCellType::Edit)
{
    GridColumn c;
    c.header = QString::fromUtf8(header);
    c.width = columnWidths[col];
    c.format.type = type;
    return c;
}

// The numeric value of a cell's trimmed text; 0 when it is not a number.
double number(const QString &text, bool *ok = nullptr)
{
    return text.trimmed().toDouble(ok);
}

} // namespace

frmSCurrency::frmSCurrency(QWidget *parent)
    : MasterGridWindow({QStringLiteral("frmSCurrency"), QStringLiteral("系统—货币汇率"),
                        QStringLiteral("Sap004"), frame::Clock::Workstation,
                        frame::Clock::Workstation, true},
                       QStringLiteral("gridSCurrency"), QStringLiteral("tlbSCurrency"),
                       {currencyColumn(IdCol, "货币ID"), currencyColumn(NameCol, "货币名称"),
                        currencyColumn(SymbolCol, "货币符号"),
                        currencyColumn(BaseFlagCol, "本位币", GridCellType::CheckBox),
                        currencyColumn(RateNameCol, "货币名称"),
                        currencyColumn(BaseNameCol, "本位币名称"), currencyColumn(RateCol, "汇率")},
                       parent),
      m_opt1(new QRadioButton(QStringLiteral("货币"))),
      m_opt2(new QRadioButton(QStringLiteral("汇率")))
{
    m_opt1->setObjectName(QStringLiteral("Opt1"));
    m_opt2->setObjectName(QStringLiteral("Opt2"));
    m_opt1->setChecked(true);
    auto *views = new QGroupBox(this);
    views->setObjectName(QStringLiteral("Frame1"));
    auto *row = new QHBoxLayout(views);
    row->addWidget(m_opt1);
    row->addWidget(m_opt2);
    row->addStretch();
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, views);

    using qe::widgets::Grid;
    handle(m_opt1, &QRadioButton::clicked, [this](bool) { Opt1Click(); });
    handle(m_opt2, &QRadioButton::clicked, [this](bool) { Opt2Click(); });
    handle(&grid(), &Grid::changed, [this](int col, int) { gridChange(col); });
    handle(&grid(), &Grid::cellClicked, [this](int col, int) { gridClick(col); });
    handle(&grid(), &Grid::cellDoubleClicked,
           [this](int col, int row) { headerEditorOrLastRow(col, row); });
}

void frmSCurrency::Form_Load()
{
    bar().setRightStr(QStringLiteral("11100"));
    viewingSettings();
    showColumns(RateNameCol, RateCol, false);
    designWidths(IdCol, BaseFlagCol);
    ReadBaseCurrency();
    LoadCurrencyList();
    if (grid().maxRows() == 0) {
        bar().setRightStr(QStringLiteral("10000"));
        m_opt2->setEnabled(false);
    }
    refreshRights();
}

bool frmSCurrency::rateView() const
{
    return m_opt2->isChecked();
}

void frmSCurrency::ShowCurrencyView()
{
    showColumns(RateNameCol, RateCol, false);
    showColumns(IdCol, BaseFlagCol, true);
}

void frmSCurrency::ReadBaseCurrency()
{
    QList<clsSCurrency> base;
    if (sysrules::clsBusSCurrency().QueryRate(base) == 2) {
        m_baseName.clear();
        return;
    }
    for (const clsSCurrency &currency : base) {
        m_baseName = currency.CurrencyName;
        m_baseFlag = QString::number(currency.CurrencyWhetherNational);
    }
}

// Both column sets come from this one reading, so a rate is always saved under the
// identifier of its own row, also when another workstation added a currency meanwhile.
void frmSCurrency::LoadCurrencyList()
{
    QList<clsSCurrency> list;
    sysrules::clsBusSCurrency().QueryALL(list);
    if (list.isEmpty())
        return;
    m_list = list;
    auto &g = grid();
    g.setMaxRows(int(list.size()));
    for (int row = 1; row <= g.maxRows(); ++row) {
        const clsSCurrency &c = m_list[row - 1];
        g.setText(row, IdCol, c.CurrencyID);
        g.setText(row, NameCol, c.CurrencyName);
        g.setText(row, SymbolCol, c.CurrencySymbols);
        g.setText(row, BaseFlagCol, c.CurrencyWhetherNational == 1 ? QStringLiteral("1")
                                                                     : QStringLiteral("0"));
        g.setText(row, RateNameCol, c.CurrencyName);
        g.setText(row, BaseNameCol, m_baseName);
        g.setText(row, RateCol, c.CurrencyName == m_baseName
                                    ? QStringLiteral("1")
                                    : QString::number(c.CurrencyExchangeRate));
    }
}

void frmSCurrency::LoadRateList()
{
    ReadBaseCurrency();
    LoadCurrencyList();
}

void frmSCurrency::enableViews()
{
    m_opt1->setEnabled(true);
    m_opt2->setEnabled(true);
}

void frmSCurrency::rateViewRights()
{
    refreshRights();
    bar().setRightAdd(QStringLiteral("0"));
    bar().setRightDelete(QStringLiteral("0"));
}

void frmSCurrency::Opt1Click()
{
    ShowCurrencyView();
    bar().setRightStr(QStringLiteral("11100"));
    bar().setRightSave(QStringLiteral("0"));
    bar().setRightNull(QStringLiteral("0"));
    LoadCurrencyList();
    refreshRights();
}

void frmSCurrency::Opt2Click()
{
    auto &g = grid();
    bool hasBase = false;
    for (int row = 1; row <= g.maxRows() && !hasBase; ++row)
        hasBase = g.text(row, BaseFlagCol) == QStringLiteral("1");
    if (!hasBase) {
        m_opt1->setChecked(true);
        Opt1Click();
        say(QStringLiteral("没有本位币，请设置本位币才可以设置汇率"));
        return;
    }
    showColumns(IdCol, BaseFlagCol, false);
    showColumns(RateNameCol, RateCol, true);
    LoadRateList();
    bar().setRightStr(QStringLiteral("01000"));
    rateViewRights();
}

void frmSCurrency::AddClick()
{
    auto &g = grid();
    for (int col : {IdCol, SymbolCol})
        g.setColumnLocked(col, false);
    ReadBaseCurrency();
    beginEditing(frame::WindowMode::Adding);
    // The header row of an empty grid has its text, so the first Add gives row 1.
    if (g.text(g.maxRows(), IdCol).isEmpty()) {
        say(QStringLiteral("不能为空，请填写完整才可以输入下一行记录"));
        return;
    }
    m_opt2->setEnabled(false);
    appendRow();
}

void frmSCurrency::UpdateClick()
{
    for (int col : {IdCol, SymbolCol})
        grid().setColumnLocked(col, true);
    beginEditing(frame::WindowMode::Modifying);
    (rateView() ? m_opt1 : m_opt2)->setEnabled(false);
}

bool frmSCurrency::CheckRateCell(int row)
{
    if (!rateView())
        return true;
    bool numeric = false;
    const double rate = number(grid().text(row, RateCol), &numeric);
    if (!numeric) {
        say(QStringLiteral("输入的类型不正确"));
        grid().setText(row, RateCol, QString());
        return false;
    }
    if (rate <= 0) {
        say(QStringLiteral("输入的汇率不能小于零 或 等于0"));
        grid().setText(row, RateCol, QString::number(m_rememberedRate));
        return false;
    }
    return true;
}

void frmSCurrency::SaveClick()
{
    auto &g = grid();
    if (g.maxRows() == 0)
        return;
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (!CheckRateCell(row))
            return;
    }
    sysrules::clsBusSCurrency rules;
    if (m_mode == frame::WindowMode::Adding) {
        const int row = g.maxRows();
        if (g.text(row, IdCol).isEmpty() || g.text(row, NameCol).isEmpty()
            || g.text(row, SymbolCol).isEmpty()) {
            say(QStringLiteral("不能保存空记录，请填写完整"));
            return;
        }
        clsSCurrency currency;
        currency.CurrencyID = g.text(row, IdCol).trimmed();
        currency.CurrencyName = g.text(row, NameCol);
        currency.CurrencySymbols = g.text(row, SymbolCol);
        currency.CurrencyWhetherNational = qint16(std::lround(number(g.text(row, BaseFlagCol))));
        const QVariant added = rules.AddRecord(currency);
        if (!added.isValid() || added.toInt() != 1) {
            // The identifier is taken (or the row could not be written): it is typed again.
            g.setText(g.activeRow(), IdCol, QString());
            return;
        }
        LoadCurrencyList();
        bar().setRightStr(QStringLiteral("11100"));
        enableViews();
        endEditing();
    } else if (m_mode == frame::WindowMode::Modifying && !rateView()) {
        for (int row = 1; row <= g.maxRows(); ++row) {
            // A row without a record read with it has no former identifier to rewrite.
            if (row > m_list.size())
                break;
            QString preId = m_list[row - 1].CurrencyID;
            clsSCurrency currency;
            currency.CurrencyID = g.text(row, IdCol).trimmed();
            currency.CurrencyName = g.text(row, NameCol).trimmed();
            currency.CurrencySymbols = g.text(row, SymbolCol).trimmed();
            currency.CurrencyWhetherNational =
                qint16(std::lround(number(g.text(row, BaseFlagCol))));
            rules.UpdateRecord(currency, preId);
        }
        LoadCurrencyList();
        bar().setRightStr(QStringLiteral("11100"));
        enableViews();
        ReadBaseCurrency();
        endEditing();
    } else if (m_mode == frame::WindowMode::Modifying) {
        for (int row = 1; row <= g.maxRows(); ++row) {
            clsSCurrency currency;
            currency.CurrencyID = g.text(row, IdCol);
            currency.CurrencyExchangeRate = number(g.text(row, RateCol));
            rules.UpdateRate1(currency);
        }
        bar().setRightStr(QStringLiteral("01000"));
        LoadRateList();
        enableViews();
        endEditing();
        rateViewRights();
    }
}

void frmSCurrency::NullClick()
{
    auto &g = grid();
    bar().setRightStr(QStringLiteral("11100"));
    enableViews();
    const bool rates = rateView();
    if (m_mode == frame::WindowMode::Adding) {
        if (g.maxRows() > 0)
            g.setMaxRows(g.maxRows() - 1);
        if (g.maxRows() == 0) {
            bar().setRightStr(QStringLiteral("10000"));
            m_opt2->setEnabled(false);
        }
    } else if (m_mode == frame::WindowMode::Modifying && rates) {
        bar().setRightStr(QStringLiteral("01000"));
    }
    endEditing();
    if (rates)
        rateViewRights();
    if (rates)
        LoadRateList();
    else
        LoadCurrencyList();
}

void frmSCurrency::DeleteClick()
{
    say(QStringLiteral("货币为基础设置，不能删除"));
}

void frmSCurrency::gridChange(int col)
{
    auto &g = grid();
    const int row = g.activeRow();
    if (m_mode == frame::WindowMode::Adding && !m_baseName.isEmpty() && col == BaseFlagCol) {
        say(QStringLiteral("已经存在本位币，不能设置本条记录为本位币"));
        g.setText(row, BaseFlagCol, QStringLiteral("0"));
        g.setFocus();
    }
    if (m_mode == frame::WindowMode::Modifying) {
        int flagged = 0;
        for (int r = 1; r <= g.maxRows(); ++r)
            flagged += number(g.text(r, BaseFlagCol)) == 1;
        if (flagged > 1) {
            say(QStringLiteral("本位币是唯一的，不能重复！"));
            LoadCurrencyList();
        }
    }
    if (col == NameCol && rejectDuplicate(NameCol, QStringLiteral("此货币名称 已经存在，不能重复！")))
        return;
    if (col == RateCol) {
        const QString base = g.text(row, BaseNameCol).trimmed();
        if (!base.isEmpty() && base == g.text(row, RateNameCol).trimmed())
            g.setText(row, RateCol, QStringLiteral("1"));
    }
}

void frmSCurrency::gridClick(int col)
{
    m_rememberedRate = number(grid().text(grid().activeRow(), RateCol));
    keepToLastRow(col);
}

} // namespace sysapp
