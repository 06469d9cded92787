/*
 * Lists journal lines in a grid, one row per line, and posts or unposts the documents of the
 * ticked rows. The declaration's operation decides the direction: in query() it picks the tables,
 * the state filter and the order, in process() the function called. query() writes the due date
 * and transaction number as text into columns 2 and 3, and process() reads both back from there,
 * so the two must agree on the format. process() ends in query(), which drops the ticks and shows
 * what is left.
 */
#include "PostingListWindow.h"

#include "Posting.h"

#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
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

template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// The lines of the documents the list offers, due in the date range, each line in the
// grid's columns 2 to 10; %1 and %2 the header and line tables, %3 the posted state,
// %4 the bounds of the transaction numbers, %5 the order.
const QString Lines = uR"(select t0.F_DueDate, t0.F_TransId, t1.F_Ref1, t1.F_Account,
    t1.F_ShortName, t1.F_Currency, t1.F_Debit, t1.F_Credit, t0.F_Tabler
  from %1 t0 join %2 t1 on t1.F_TransId = t0.F_TransId
  where %3 and t0.F_DueDate >= ? and t0.F_DueDate < ?%4
  order by %5)"_s;

} // namespace

// The base class takes its form name and caption from the declaration before m_list moves it away,
// as bases are built first. The panel is built before the date and number fields because they are
// its children.
PostingListWindow::PostingListWindow(PostingListDeclaration declaration, QWidget *parent)
    : FunctionWindow({.formName = declaration.formName,
                      .caption = declaration.caption,
                      .loadsGridLayouts = true,
                      .runRight = u"Aap033"_s},
                     parent),
      m_list(std::move(declaration)), m_grid(named(new Grid(this), u"spdgrid"_s)),
      m_all(named(new QCheckBox(u"全选"_s, this), u"chkall"_s)),
      m_panel(named(new QWidget(this), u"Picture1"_s)),
      m_from(named(new qe::widgets::DateEdit(m_panel), u"datef"_s)),
      m_to(named(new qe::widgets::DateEdit(m_panel), u"datee"_s)),
      m_codeFrom(named(new QLineEdit(m_panel), u"codef"_s)),
      m_codeTo(named(new QLineEdit(m_panel), u"codee"_s))
{
    // Columns count from 1 in the grid and from 0 here. query() fills columns 2 to 10 by position,
    // so a change of order must be made in the select of Lines too.
    const QList<std::pair<const char *, double>> columns = {
        {"选择", 5},      {"日期", 13}, {"凭证号", 8}, {"摘要", 14}, {"科目代码", 10},
        {"科目名称", 14}, {"币别", 6},  {"借方", 10},  {"贷方", 10}, {"制单人", 8}};
    m_grid->setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        m_grid->setColumn(c + 1, {.header = QString::fromUtf8(columns[c].first),
                                  .width = columns[c].second,
                                  .locked = true});
    m_grid->setMaxRows(0);
    m_grid->setOperationMode(Grid::OperationMode::ExtendedSelection);
    editsHeaderOnDoubleClick(*m_grid);

    auto *fields = new QGridLayout(m_panel);
    const struct {
        const char *label;
        QWidget *field;
    } rows[] = {
        {"日期从", m_from}, {"日期到", m_to}, {"凭证号从", m_codeFrom}, {"凭证号到", m_codeTo}};
    for (int row = 0; const auto &r : rows) {
        fields->addWidget(new QLabel(QString::fromUtf8(r.label), m_panel), row, 0);
        fields->addWidget(r.field, row++, 1);
    }
    auto *run = named(new QPushButton(u"执行"_s, m_panel), u"cmdexe"_s);
    auto *hide = named(new QPushButton(u"取消"_s, m_panel), u"cmdexit"_s);
    fields->addWidget(run, 4, 0);
    fields->addWidget(hide, 4, 1);
    m_panel->setAutoFillBackground(true);
    m_panel->hide();

    auto *ask = named(new QPushButton(u"查询"_s, this), u"cmdquery"_s);
    auto *start = named(new QPushButton(m_list.startCaption, this), u"cmdOK"_s);
    auto *quit = named(new QPushButton(u"取消"_s, this), u"cmdCancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_all);
    buttons->addWidget(ask);
    buttons->addStretch(1);
    buttons->addWidget(start);
    buttons->addWidget(quit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    frame::floatCentred(*m_panel);
    resize(760, 460);

    handle(ask, &QPushButton::clicked, [this](bool) { m_panel->show(); });
    handle(hide, &QPushButton::clicked, [this](bool) { m_panel->hide(); });
    handle(run, &QPushButton::clicked, [this](bool) { query(); });
    handle(start, &QPushButton::clicked, [this](bool) { process(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
    // Qt sends clicked for a user's click and not for setChecked(), so query() can clear the box
    // without this loop running.
    handle(m_all, &QCheckBox::clicked, [this](bool ticked) {
        for (int row = 1; row <= m_grid->maxRows(); ++row)
            m_grid->setText(row, 1, ticked ? Tick : QString());
    });
    handle(m_grid, &Grid::cellClicked, [this](int col, int row) {
        if (col == 1 && row >= 1 && row <= m_grid->maxRows())
            m_grid->setText(row, 1, m_grid->text(row, 1).isEmpty() ? Tick : QString());
    });
}

void PostingListWindow::Form_Load()
{
    // The previous calendar month, by the server's date.
    const QDate today = shell::GetServerDate().toDate();
    // On 15 March this takes 15 days off and gives the last day of February; adding 1 minus that
    // day's number then gives 1 February.
    const QDate last = today.addDays(-today.day());
    m_to->setDate(last);
    m_from->setDate(last.addDays(1 - last.day()));
    m_approves = readRightsRow(u"Aap033"_s).ApprovedRight == 1;
}

void PostingListWindow::query()
{
    m_panel->hide();
    QString bounds;
    // The values stand in the order of the question marks: start, end, then the number bounds. The
    // end is the day after the chosen one and is compared with <, so a due date with a time on the
    // last day still falls in the range.
    qe::db::Params values{m_from->date(), m_to->date().addDays(1)};
    const QString from = m_codeFrom->text().trimmed(), to = m_codeTo->text().trimmed();
    if (!from.isEmpty()) {
        bounds += u" and t0.F_TransId >= ?"_s;
        values << frame::numericValue(from);
    }
    if (!to.isEmpty()) {
        bounds += u" and t0.F_TransId <= ?"_s;
        values << frame::numericValue(to);
    }
    // Line numbers are ordered by length first, so that 2 comes before 10 though the two are
    // compared as text.
    const bool posting = m_list.operation == Operation::Post;
    const QString sql =
        Lines.arg(posting ? u"t_obtd"_s : u"t_ojdt"_s, posting ? u"t_btd1"_s : u"t_jdt1"_s,
                  posting ? u"coalesce(t0.F_Approver, '') = ''"_s : u"t0.F_Approver <> ''"_s, bounds,
                  posting ? u"t0.F_TransId, length(t1.F_No), t1.F_No"_s
                          : u"t0.F_RefDate, t0.F_TransId, length(t1.F_No), t1.F_No"_s);
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec({sql, values});
    m_grid->setMaxRows(0);
    m_all->setChecked(false);
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        m_grid->setText(row, 2, rows.value(0).toDate().toString(u"yyyy-MM-dd"_s));
        m_grid->setText(row, 3, QString::number(rows.value(1).toDouble(), 'f', 0));
        // Amounts in all their digits, never in an exponent form.
        for (int col = 4; col <= 10; ++col) {
            // Field col - 2 belongs to column col: column 4 takes field 2 (F_Ref1) and column 10
            // field 8 (F_Tabler).
            const QVariant value = rows.value(col - 2);
            m_grid->setText(row, col,
                            col == 8 || col == 9 ? qe::numberText(value.toDouble())
                                                 : value.toString());
        }
    }
}

void PostingListWindow::process()
{
    if (!m_approves) {
        qe::ui::msgBox(u"你没有权限，请确认！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Critical);
        return;
    }
    const int rows = m_grid->maxRows();
    // One ticked line takes its whole document. Where several lines of a voucher are ticked, the
    // first posts it and the later calls find it no longer waiting, which PostVoucher counts as
    // done.
    for (int row = 1; row <= rows; ++row) {
        if (m_grid->text(row, 1).trimmed().isEmpty())
            continue;
        const double transId = frame::numericValue(m_grid->text(row, 3));
        // The row's due date is the numbering date for a posting and the date later closings are
        // checked against for an unposting.
        const qe::OleDate day =
            qe::OleDate::fromDate(QDate::fromString(m_grid->text(row, 2), u"yyyy-MM-dd"_s));
        // PostVoucher's answer is not used, so a voucher that fails does not hold up the next one.
        // UnpostEntry answers true when a later closing refuses, and the run stops there; entries
        // unposted before it stay so, as each had its own transaction.
        if (m_list.operation == Operation::Post)
            PostVoucher(transId, day);
        else if (UnpostEntry(transId, day))
            break;
    }
    query();
}

QWidget *makePostingList()
{
    return new PostingListWindow(
        {u"FrmAotoGZ"_s, u"凭证过帐"_s, u"开始过帐"_s, PostingListWindow::Operation::Post});
}

QWidget *makeUnpostingList()
{
    return new PostingListWindow({u"FrmAotoFGZ"_s, u"凭证反过帐(反结帐)"_s, u"开始反过帐"_s,
                                  PostingListWindow::Operation::Unpost});
}

} // namespace ledgerapp
