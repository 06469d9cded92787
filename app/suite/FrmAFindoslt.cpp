/*
 * Searches the solutions in t_oslt and hands the ticked ones to a service call. Form_Load()
 * empties the window and fills the status list, Command4_Click() turns the criteria panel into a
 * query and lists the result, and Command1_Click() passes the ticked rows on and closes. The
 * receiver is the window given to handTo() or else an open FrmAOscl, and it takes the rows through
 * TakesSolutions. Column 1 of the grid is the tick, so the data starts at column 2 wherever the
 * grid is filled or read.
 */
#include "FrmAFindoslt.h"

#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ListChoice.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace suiteapp {

using namespace Qt::StringLiterals;

FrmAFindoslt::FrmAFindoslt(QWidget *parent)
    : FunctionWindow({.formName = u"FrmAFindoslt"_s,
                      .caption = u"建议方案"_s,
                      .loadsGridLayouts = true,
                      .opensForEveryUser = true,
                      .designSize = {10335, 6000}},
                     parent),
      m_grid(new qe::widgets::Grid(this)), m_panel(new QFrame(this)),
      m_status(new QComboBox(m_panel)), m_item(new QLineEdit(m_panel)),
      m_subject(new QPlainTextEdit(m_panel)), m_symptom(new QPlainTextEdit(m_panel)),
      m_cause(new QLineEdit(m_panel)), m_description(new QLineEdit(m_panel))
{
    m_grid->setObjectName(u"grdoslt"_s);
    const QStringList headers = {u"选择"_s, u"编号"_s, u"解决方案"_s, u"问题"_s, u"原因"_s,
                                 u"注释"_s, u"日期"_s, u"用户"_s,     u"状态"_s};
    m_grid->setMaxCols(int(headers.size()));
    for (int col = 1; col <= headers.size(); ++col) {
        // The tick column is the one cell type a user can change; the data columns are static
        // text.
        qe::widgets::GridColumn c{headers[col - 1], col == 1 ? 4.0 : 12.0};
        c.format.type =
            col == 1 ? qe::widgets::GridCellType::CheckBox : qe::widgets::GridCellType::Static;
        c.format.maxLength = 0;
        m_grid->setColumn(col, c);
    }
    auto *choose = new QPushButton(u"选择"_s, this);
    choose->setObjectName(u"Command1"_s);
    auto *cancel = new QPushButton(u"取消"_s, this);
    cancel->setObjectName(u"Command2"_s);
    auto *search = new QPushButton(u"查找"_s, this);
    search->setObjectName(u"Command3"_s);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    buttons->addStretch();
    buttons->addWidget(search);
    layout->addLayout(buttons);

    m_panel->setObjectName(u"Picture1"_s);
    m_panel->setFrameShape(QFrame::Box);
    // The panel lies over the grid, which would show through it without a filled background.
    m_panel->setAutoFillBackground(true);
    m_status->setObjectName(u"statusnum"_s);
    // A typed status is searched for as it stands, even when the list does not offer it.
    qe::widgets::allowTyping(*m_status);
    m_item->setObjectName(u"itemcode"_s);
    m_subject->setObjectName(u"subject"_s);
    m_symptom->setObjectName(u"symptom"_s);
    m_cause->setObjectName(u"cause"_s);
    m_description->setObjectName(u"descriptio"_s);
    auto *rows = new QGridLayout(m_panel);
    const std::pair<const char16_t *, QWidget *> criteria[] = {
        {u"状态", m_status},      {u"物料", m_item},  {u"解决方案", m_subject},
        {u"问题描述", m_symptom}, {u"原因", m_cause}, {u"注释", m_description}};
    // Counts the rows as they are added and ends at 6, the row that the panel's buttons then take
    // across both columns.
    int row = 0;
    for (const auto &[label, control] : criteria) {
        rows->addWidget(new QLabel(QString::fromUtf16(label), m_panel), row, 0);
        rows->addWidget(control, row++, 1);
    }
    for (QPlainTextEdit *lines : {m_subject, m_symptom})
        lines->setFixedHeight(35);
    auto *find = new QPushButton(u"查找"_s, m_panel);
    find->setObjectName(u"Command4"_s);
    auto *hide = new QPushButton(u"取消"_s, m_panel);
    hide->setObjectName(u"Command5"_s);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addWidget(find);
    panelButtons->addWidget(hide);
    rows->addLayout(panelButtons, row, 0, 1, 2);
    // The panel belongs to no layout of the window, so its size and place are set by hand and do
    // not follow a resize.
    m_panel->resize(305, 233);
    m_panel->move(216, 32);
    m_panel->hide();

    handle(choose, &QPushButton::clicked, [this](bool) { Command1_Click(); });
    handle(cancel, &QPushButton::clicked, [this](bool) { close(); });
    // Opens the criteria only; the query runs from the button inside the panel. Raising the panel
    // keeps it above the grid.
    handle(search, &QPushButton::clicked, [this](bool) {
        m_panel->show();
        m_panel->raise();
    });
    handle(find, &QPushButton::clicked, [this](bool) { Command4_Click(); });
    handle(hide, &QPushButton::clicked, [this](bool) { m_panel->hide(); });
    // Row 0 is the header; a double click on a data row does nothing.
    handle(m_grid, &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
        if (row == 0)
            shell::frmAEditGrid::editHeader(*m_grid, col, row);
    });
}

void FrmAFindoslt::Form_Load()
{
    m_panel->hide();
    m_grid->setMaxRows(0);
    shell::ClearForm(*this);
    m_status->clear();
    // The blank first entry means no condition on the status. The three usual values follow, and
    // the query below adds whatever others are stored.
    m_status->addItems({QString(), u"公布"_s, u"内部"_s, u"检查"_s});
    // Excluding the three fixed values keeps them from being listed twice. Rows with a null status
    // drop out too, because a comparison with null is not true.
    qe::db::Cursor statuses = qe::db::Connection::ofThread().exec(
        {u"select distinct F_statusnum from t_oslt where f_statusnum<>'公布' and "
         "f_statusnum<>'内部' and f_statusnum<>'检查'"_s,
         {}});
    while (statuses.next())
        m_status->addItem(statuses.value(0).toString());
    m_status->setCurrentIndex(0);
}

void FrmAFindoslt::Command4_Click()
{
    m_grid->setMaxRows(0);
    // Conditions and values grow side by side, so every ? added here needs its value appended in
    // the same step.
    QString conditions;
    QVariantList values;
    if (!m_status->currentText().isEmpty()) {
        conditions += u" and f_statusnum = ?"_s;
        values.append(m_status->currentText());
    }
    // The column names are fixed in the code and are put into the statement text, whereas what the
    // user typed is passed as a bound value.
    const std::pair<const char16_t *, QString> words[] = {{u"f_itemcode", m_item->text()},
                                                          {u"f_subject", m_subject->toPlainText()},
                                                          {u"f_symptom", m_symptom->toPlainText()},
                                                          {u"f_cause", m_cause->text()},
                                                          {u"f_descriptio", m_description->text()}};
    for (const auto &[column, text] : words)
        if (!text.trimmed().isEmpty()) {
            // Finds the text anywhere in the column. The cause " 卡纸 " gives " and f_cause like ?"
            // with the value "%卡纸%"; a criterion of spaces alone adds nothing.
            conditions += u" and %1 like ?"_s.arg(QString::fromUtf16(column));
            values.append(u'%' + text.trimmed() + u'%');
        }
    // The 1=1 lets each condition begin with "and". With no criteria filled in, the whole table is
    // listed.
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {u"select f_sltcode, f_subject, f_symptom, f_cause, f_descriptio, f_dateupdate, f_owner, "
         "f_statusnum from t_oslt where 1=1 "_s +
             conditions,
         values});
    while (rows.next()) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        // Result column 0, f_sltcode, goes to grid column 2, and column 1 is left unticked.
        for (int col = 2; col <= 9; ++col)
            m_grid->setText(row, col, rows.value(col - 2).toString());
    }
    // Hidden last, so that the criteria stay open when the query throws.
    m_panel->hide();
}

// Has to be called before the choice is made; Command1_Click() prefers this window to one from the
// registry.
void FrmAFindoslt::handTo(QWidget &call)
{
    m_call = &call;
}

void FrmAFindoslt::Command1_Click()
{
    // The call that asked for suggestions takes them; opened by itself, the finder hands them
    // to the service call window.
    QWidget *call = m_call ? m_call.data()
                           : shell::WindowRegistry::instance().openWindow(u"FrmAOscl"_s);
    // Gives null both for a missing window and for one that does not take solutions. The loop then
    // passes nothing on, and the finder still closes.
    auto *calls = dynamic_cast<TakesSolutions *>(call);
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        // A ticked check box reads as the text "1".
        if (m_grid->text(row, 1) != u"1" || !calls)
            continue;
        QStringList columns;
        // The receiver gets eight texts in grid order, with the solution's number at index 0 and
        // its status at index 7.
        for (int col = 2; col <= 9; ++col)
            columns.append(m_grid->text(row, col));
        calls->appendSolution(columns);
    }
    close();
}

} // namespace suiteapp
