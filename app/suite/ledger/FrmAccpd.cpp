#include "FrmAccpd.h"

#include "app/frame/NumericText.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/LedgerRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

namespace {

const QString Tick = u"√"_s;
const QString Memo = u"期末结转"_s;

template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace

FrmAccpd::FrmAccpd(QWidget *parent)
    : FunctionWindow(
          {.formName = u"FrmAccpd"_s, .caption = u"期末结账"_s, .loadsGridLayouts = true}, parent),
      m_panel(named(new QWidget(this), u"Picture1"_s)),
      m_type(named(new QComboBox(m_panel), u"cboType"_s)),
      m_start(named(new qe::widgets::DateEdit(m_panel), u"sdate"_s)),
      m_end(named(new qe::widgets::DateEdit(m_panel), u"edate"_s)),
      m_grid(named(new Grid(this), u"spdsql"_s)),
      m_all(named(new QCheckBox(u"全选"_s, this), u"chkall"_s)),
      m_account(named(new QLineEdit(this), u"TxtAcct"_s)),
      m_accountName(frame::valueLabel(u"AcctName"_s, this))
{
    m_type->addItems({u"成本类"_s, u"损益类"_s});
    m_type->setCurrentIndex(-1);
    auto *fields = new QGridLayout(m_panel);
    const std::pair<QString, QWidget *> rows[] = {
        {u"开始日期"_s, m_start}, {u"结束日期"_s, m_end}, {u"科目类型"_s, m_type}};
    for (int row = 0; const auto &[label, field] : rows) {
        fields->addWidget(new QLabel(label, m_panel), row, 0);
        fields->addWidget(field, row++, 1);
    }
    auto *run = named(new QPushButton(u"执行"_s, m_panel), u"cmdok"_s);
    auto *quit = named(new QPushButton(u"取消"_s, m_panel), u"cmdexit"_s);
    fields->addWidget(run, 3, 0);
    fields->addWidget(quit, 3, 1);
    m_panel->setAutoFillBackground(true);

    const std::pair<const char *, double> columns[] = {
        {"选择", 4.5}, {"科目代码", 13}, {"科目名称", 20.75}, {"本币余额", 16.75}};
    m_grid->setMaxCols(4);
    for (int c = 0; c < 4; ++c)
        m_grid->setColumn(c + 1, {.header = QString::fromUtf8(columns[c].first),
                                  .width = columns[c].second,
                                  .locked = true});
    m_grid->setMaxRows(0);
    m_grid->setOperationMode(Grid::OperationMode::ExtendedSelection);
    editsHeaderOnDoubleClick(*m_grid);

    auto *post = named(new QPushButton(u"开始过帐"_s, this), u"cmdGz"_s);
    auto *below = new QHBoxLayout;
    below->addWidget(m_all);
    below->addWidget(new QLabel(u"期末结帐科目"_s, this));
    below->addWidget(m_account);
    below->addWidget(m_accountName, 1);
    below->addWidget(post);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_panel, 0, Qt::AlignHCenter);
    layout->addWidget(m_grid, 1);
    layout->addLayout(below);
    resize(640, 460);

    handle(run, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
    handle(post, &QPushButton::clicked, [this](bool) { cmdGz_Click(); });
    handle(m_account, &QLineEdit::textChanged, [this](const QString &) { accountTyped(); });
    handle(m_all, &QCheckBox::clicked, [this](bool ticked) {
        for (int row = 1; row <= m_grid->maxRows(); ++row)
            m_grid->setText(row, 1, ticked ? Tick : QString());
    });
    handle(m_grid, &Grid::cellClicked, [this](int col, int row) {
        if (col == 1 && row >= 1 && row <= m_grid->maxRows())
            m_grid->setText(row, 1, m_grid->text(row, 1).isEmpty() ? Tick : QString());
    });
}

void FrmAccpd::Form_Load()
{
    // The previous calendar month, from the workstation's date.
    const QDate today = QDate::currentDate();
    const QDate last = today.addDays(-today.day());
    m_end->setDate(last);
    m_start->setDate(last.addDays(1 - last.day()));
    m_panel->show();
}

void FrmAccpd::accountTyped()
{
    qe::db::Cursor account = qe::db::Connection::ofThread().exec(
        {u"select F_AcctName from t_oact where F_AcctCode = ? and F_Postable = 'Y'"_s,
         {m_account->text().trimmed()}});
    m_accountName->setText(account.next() ? account.value(0).toString() : QString());
}

void FrmAccpd::cmdok_Click()
{
    if (m_type->currentText().isEmpty()) {
        say(u"请选则类型"_s);
        m_type->setFocus();
        return;
    }
    qe::db::Connection &db = qe::db::Connection::ofThread();
    qe::db::Cursor base = db.exec(
        {u"select F_CurrencyID from T_SCurrency where F_CurrencyWhetherNational = 1"_s, {}});
    if (!base.next())
        return say(u"你没有设置本位币，请设置"_s);
    m_baseCurrency = base.value(0).toString();
    qe::db::Cursor rows =
        db.exec({u"select j.F_Account, a.F_AcctName, round(sum(j.F_Debit) - sum(j.F_Credit), 2) "
                 "from t_jdt1 j join t_oact a on a.F_AcctCode = j.F_Account "
                 "where j.F_RefDate >= ? and j.F_RefDate < ? and a.F_AcctType = ? "
                 "group by j.F_Account, a.F_AcctName order by j.F_Account"_s,
                 {m_start->date(), m_end->date().addDays(1), m_type->currentIndex() + 5}});
    m_grid->setMaxRows(0);
    while (rows.next()) {
        if (rows.value(2).toDouble() == 0)
            continue; // an account whose range nets to nothing has nothing to close
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        m_grid->setText(row, 2, rows.value(0).toString());
        m_grid->setText(row, 3, rows.value(1).toString());
        m_grid->setText(row, 4, QString::number(rows.value(2).toDouble()));
    }
    m_panel->hide();
}

void FrmAccpd::cmdGz_Click()
{
    if (m_accountName->text().isEmpty())
        return say(u"你没有输入调节科目，请输入"_s);
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        if (!m_grid->text(row, 1).trimmed().isEmpty()) {
            postClosingEntry();
            break;
        }
    cmdok_Click();
}

void FrmAccpd::postClosingEntry()
{
    qe::OleDate day = qe::OleDate::fromDate(m_end->date());
    const QString user = shell::Session::current().userId;
    // The entry with every line and the balances they move, whole or not at all.
    qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        suiterules::clsBusOjdt entries;
        suite::clsOjdt entry, highest;
        entries.GetMaxNo(highest, day);
        entry.Number = highest.Number != 0
                           ? highest.Number + 1
                           : m_end->date().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
        entries.GetMaxid(highest);
        entry.TransId = highest.TransId + 1;
        entry.RefDate = entry.DueDate = entry.TaxDate = day;
        entry.Memo = Memo;
        entry.TransType = u"ACPD"_s;
        entry.AdjTran = 1;
        entry.Tabler = entry.Approver = user;
        if (entries.AddRecord(entry, u"t_ojdt"_s, 1) != 1)
            return 0;
        suiterules::clsBusJdt1 lines;
        int k = 0;
        double sum = 0;
        const auto add = [&](const QString &account, const QString &name, double debit,
                             double credit) {
            suite::clsJdt1 line;
            line.TransId = entry.TransId;
            line.No = QString::number(++k);
            line.Account = line.ContraAct = account;
            line.ShortName = name;
            line.F_Currency = m_baseCurrency;
            line.Rate = 1;
            line.Debit = line.FCDebit = debit;
            line.Credit = line.FCCredit = credit;
            line.LineMemo = Memo;
            line.RefDate = line.DueDate = line.TaxDate = day;
            return lines.AddRecord(line) == 1;
        };
        for (int row = 1; row <= m_grid->maxRows(); ++row) {
            if (m_grid->text(row, 1).trimmed().isEmpty())
                continue;
            const double b = frame::numericValue(m_grid->text(row, 4));
            sum += b;
            if (!add(m_grid->text(row, 2), m_grid->text(row, 3), b < 0 ? -b : 0, b >= 0 ? b : 0))
                return 0;
        }
        sum = QString::number(sum, 'g', 15).toDouble();
        return add(m_account->text().trimmed(), m_accountName->text(), sum > 0 ? sum : 0,
                   sum <= 0 ? -sum : 0)
                   ? 1
                   : 0;
    });
}

} // namespace ledgerapp
