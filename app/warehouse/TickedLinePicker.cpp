/*
 * Gives the pickers that fill a document's lines their common window and flow, while a subclass
 * supplies the search and the transfer of a row. openFor stores the document and partner,
 * cmdFind_Click passes the partner and filter to find, and find lists its rows through fillTicked.
 * cmdConfirm_Click then calls take for each ticked row. Column 1 holds the tick as the text "0" or
 * "1", and every step here relies on that.
 */
#include "TickedLinePicker.h"

#include "app/frame/NumericText.h"
#include "platform/widgets/Grid.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// Puts the tick column in front, so a subclass's own columns move up by one: its first declared
// column is column 2 of the list. It is a free function because it runs before the base is
// constructed.
QList<qe::widgets::GridColumn> withTick(QList<qe::widgets::GridColumn> columns)
{
    qe::widgets::GridColumn tick = frame::listColumn("选取", 4);
    tick.format.type = qe::widgets::GridCellType::CheckBox;
    // The user has to be able to change this cell, as the tick is the only way to choose a row.
    tick.locked = false;
    columns.prepend(tick);
    return columns;
}

} // namespace

TickedLinePicker::TickedLinePicker(const QString &formName, const QString &caption,
                                   const QString &filterLabel, const QString &filterName,
                                   QList<qe::widgets::GridColumn> columns, QWidget *parent)
    : PickerWindow(formName, caption, u"grdNeedPurItem"_s, withTick(std::move(columns)),
                   {.wheelSteps = true, .rowDoubleClick = frame::RowDoubleClick::Nothing}, parent),
      m_filter(new QLineEdit(this)), m_selectAll(new QPushButton(u"全选"_s, this))
{
    m_filter->setObjectName(filterName);
    m_selectAll->setObjectName(u"cmdSelectAll"_s);
    auto *find = new QPushButton(u"查找"_s, this);
    find->setObjectName(u"cmdFind"_s);
    auto *confirm = new QPushButton(u"确定"_s, this);
    confirm->setObjectName(u"cmdConfirm"_s);
    auto *close = new QPushButton(u"取消"_s, this);
    close->setObjectName(u"cmdConcel"_s);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(filterLabel, this));
    top->addWidget(m_filter);
    top->addWidget(find);
    top->addStretch();
    layout->addLayout(top);
    auto *frame = new QGroupBox(u"物料编号信息"_s, this);
    frame->setObjectName(u"frameItemInformation"_s);
    auto *inFrame = new QVBoxLayout(frame);
    // The base owns the making of the list; here it only gets its place in the frame, which takes
    // the spare height.
    inFrame->addWidget(&list());
    layout->addWidget(frame, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_selectAll);
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    list().setOperationMode(qe::widgets::Grid::OperationMode::Normal);
    resize(900, 480);
    handle(find, &QPushButton::clicked, [this](bool) { cmdFind_Click(); });
    handle(m_selectAll, &QPushButton::clicked, [this](bool) { cmdSelectAll_Click(); });
    handle(confirm, &QPushButton::clicked, [this](bool) { cmdConfirm_Click(); });
    handle(close, &QPushButton::clicked, [this](bool) { cancel(); });
}

void TickedLinePicker::Form_Load()
{
    list().setMaxRows(0);
}

void TickedLinePicker::openFor(const QString &name, frame::DocumentWindow &note,
                               const QString &partnerNo)
{
    // TickedLinePicker is abstract, so the concrete picker has to come from name; the setup needs
    // only the members declared here.
    frame::openPicker<TickedLinePicker>(note, name, [&](TickedLinePicker &picker) {
        picker.m_note = &note;
        picker.m_partnerNo = partnerNo;
        picker.list().setMaxRows(0);
    });
}

void TickedLinePicker::cmdFind_Click()
{
    // A partner number of spaces counts as none, and the rows already listed then stay as they
    // are.
    if (m_partnerNo.trimmed().isEmpty()) {
        say(noPartner());
        return;
    }
    list().setMaxRows(0);
    find(m_partnerNo.trimmed(), frame::numericValue(m_filter->text()));
}

QString TickedLinePicker::noPartner() const
{
    return u"请输入客户编号"_s;
}

void TickedLinePicker::fillTicked(int count, const std::function<void(int)> &writeRow)
{
    // Going through zero rows drops the last search's rows before the new ones are made.
    list().setMaxRows(0);
    list().setMaxRows(count);
    for (int row = 1; row <= count; ++row) {
        // Rows count from 1. The tick is written before writeRow runs, so writeRow must leave
        // column 1 alone and start at column 2.
        list().setText(row, 1, u"0"_s);
        writeRow(row);
    }
}

void TickedLinePicker::cmdSelectAll_Click()
{
    // The button's caption is the only record of the state: "全选" means this click ticks every row,
    // anything else that it unticks them.
    const bool all = m_selectAll->text() == u"全选"_s;
    m_selectAll->setText(all ? u"取消全选"_s : u"全选"_s);
    for (int row = 1; row <= list().maxRows(); ++row)
        list().setText(row, 1, all ? u"1"_s : u"0"_s);
}

void TickedLinePicker::cmdConfirm_Click()
{
    // The old lines go before the first take, so the picked rows replace them instead of joining
    // them. m_note turns null by itself once the document is destroyed, hence the checks.
    if (m_note)
        m_note->grid().setMaxRows(0);
    bool any = false;
    for (int row = 1; row <= list().maxRows(); ++row)
        if (list().text(row, 1) == u"1") {
            take(row);
            any = true;
        }
    if (!any) {
        say(u"你没有选择记录进行填充"_s);
        return;
    }
    // Closes a successful choice too: the rows have already gone through take, and chosenRow has
    // nothing to hand back.
    cancel();
    if (m_note) {
        m_note->show();
        m_note->raise();
    }
}

} // namespace stockapp
