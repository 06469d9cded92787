/*
 * Lists rows in a grid, lets the user tick them and posts the ticked ones once an adjusting
 * account is given. The panel's run button calls listRows() and hides the panel when that
 * succeeds; the posting button calls postMarked() and then lists again. The choice is held in the
 * grid's own text in column 1, from which markedRows() reads it back. The account name label
 * doubles as the check of the account code: while it is empty, nothing is posted.
 */
#include "MarkedPostingWindow.h"

#include "app/frame/ValueLabel.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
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

} // namespace

// The tick column comes first in the columns, so they number one more than the texts given to
// appendRow(). The panel becomes the parent of the passed fields, which are then destroyed with
// it.
MarkedPostingWindow::MarkedPostingWindow(frame::WindowDeclaration declaration,
                                         const QList<std::pair<QString, QWidget *>> &panelFields,
                                         const QList<std::pair<const char *, double>> &columns,
                                         const QString &accountLabel, QWidget *parent)
    : FunctionWindow(std::move(declaration), parent),
      m_panel(named(new QWidget(this), u"Picture1"_s)), m_grid(named(new Grid(this), u"spdsql"_s)),
      m_all(named(new QCheckBox(u"全选"_s, this), u"chkall"_s)),
      m_account(named(new QLineEdit(this), u"TxtAcct"_s)),
      m_accountName(frame::valueLabel(u"AcctName"_s, this)),
      m_sql(named(new QLineEdit(this), u"txtSql"_s))
{
    m_sql->hide();
    auto *fields = new QGridLayout(m_panel);
    int row = 0;
    for (const auto &[label, field] : panelFields) {
        field->setParent(m_panel);
        fields->addWidget(new QLabel(label, m_panel), row, 0);
        fields->addWidget(field, row++, 1);
    }
    auto *run = named(new QPushButton(u"执行"_s, m_panel), u"cmdok"_s);
    auto *quit = named(new QPushButton(u"取消"_s, m_panel), u"cmdexit"_s);
    fields->addWidget(run, row, 0);
    fields->addWidget(quit, row, 1);
    m_panel->setAutoFillBackground(true);

    m_grid->setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        m_grid->setColumn(c + 1, {.header = QString::fromUtf8(columns[c].first),
                                  .width = columns[c].second,
                                  .locked = true});
    m_grid->setMaxRows(0);
    m_grid->setOperationMode(Grid::OperationMode::ExtendedSelection);
    editsHeaderOnDoubleClick(*m_grid);

    auto *post = named(new QPushButton(u"开始过帐"_s, this), u"cmdGz"_s);
    auto *below = new QHBoxLayout;
    below->addWidget(m_all);
    below->addWidget(new QLabel(accountLabel, this));
    below->addWidget(m_account);
    below->addWidget(m_accountName, 1);
    below->addWidget(post);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(below);
    frame::floatCentred(*m_panel);
    resize(760, 460);

    handle(run, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(quit, &QPushButton::clicked, [this](bool) { close(); });
    handle(post, &QPushButton::clicked, [this](bool) { cmdGz_Click(); });
    // The lookup runs at each change of the code and takes postable accounts alone; an unknown or
    // half-typed code empties the name and so bars posting.
    handle(m_account, &QLineEdit::textChanged, [this](const QString &) {
        qe::db::Cursor account = qe::db::Connection::ofThread().exec(
            {u"select F_AcctName from t_oact where F_AcctCode = ? and F_Postable = 'Y'"_s,
             {m_account->text().trimmed()}});
        m_accountName->setText(account.next() ? account.value(0).toString() : QString());
    });
    handle(m_all, &QCheckBox::clicked, [this](bool ticked) {
        for (int r = 1; r <= m_grid->maxRows(); ++r)
            m_grid->setText(r, 1, ticked ? Tick : QString());
    });
    // The row test keeps clicks outside the listed rows, such as on the heading, from writing a
    // tick.
    handle(m_grid, &Grid::cellClicked, [this](int col, int r) {
        if (col == 1 && r >= 1 && r <= m_grid->maxRows())
            m_grid->setText(r, 1, m_grid->text(r, 1).isEmpty() ? Tick : QString());
    });
}

void MarkedPostingWindow::cmdok_Click()
{
    if (listRows())
        m_panel->hide();
}

// The list is read again even when nothing was ticked and postMarked() was not called.
void MarkedPostingWindow::cmdGz_Click()
{
    if (m_accountName->text().isEmpty())
        return say(u"你没有输入调节科目，请输入"_s);
    if (!markedRows().isEmpty())
        postMarked();
    cmdok_Click();
}

// Any text but blanks in column 1 counts as a mark. The numbers are grid rows from 1, ascending,
// and hold only until the rows are listed again.
QList<int> MarkedPostingWindow::markedRows() const
{
    QList<int> rows;
    for (int r = 1; r <= m_grid->maxRows(); ++r)
        if (!m_grid->text(r, 1).trimmed().isEmpty())
            rows.append(r);
    return rows;
}

// Stores the text before running it, so the hidden box has the statement even if the run throws.
qe::db::Cursor MarkedPostingWindow::runList(const qe::db::Statement &query)
{
    m_sql->setText(query.sql);
    return qe::db::Connection::ofThread().exec(query);
}

// Swallows database errors alone; other exceptions pass on. What read() did before the error
// stays, such as rows already appended.
void MarkedPostingWindow::readQuietly(const std::function<void()> &read)
{
    try {
        read();
    } catch (const qe::db::DbError &) {
    }
}

// Three texts go to columns 2 to 4; column 1 is left to the tick.
void MarkedPostingWindow::appendRow(const QStringList &texts)
{
    const int row = m_grid->maxRows() + 1;
    m_grid->setMaxRows(row);
    for (int c = 0; c < texts.size(); ++c)
        m_grid->setText(row, c + 2, texts[c]);
}

// Takes the first currency flagged as national. When there is none, the user is told and
// m_nationalCurrency keeps its former value, so it counts only after a true result.
bool MarkedPostingWindow::readNationalCurrency()
{
    qe::db::Cursor base = qe::db::Connection::ofThread().exec(
        {u"select F_CurrencyID from T_SCurrency where F_CurrencyWhetherNational = 1"_s, {}});
    if (base.next()) {
        m_nationalCurrency = base.value(0).toString();
        return true;
    }
    say(u"你没有设置本位币，请设置"_s);
    return false;
}

} // namespace ledgerapp
