/*
 * Finds disassembly component lines with a quantity still to return, lets the user tick them, and
 * passes the ticked ones to the return note window. A search fills the list from the database, and
 * confirming reads the choice back from the list's cells, so the column order ties the two steps
 * together. The tick column holds the text 1 or 0 and is the sole record of what is chosen.
 */
#include "frmCaixie.h"

#include "app/frame/NumericText.h"
#include "frmMProdOut.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/runtime/Kinds.h"
#include "platform/widgets/Grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace prodapp {

using namespace Qt::StringLiterals;

namespace {

// The open component lines of the disassembly notices whose number holds the text: each with
// what return lines of its batch already hold of the component.
const QString openLines =
    u"select h.F_WoNo, h.F_ProdNo, i.F_ItemNo, e.F_ItemName, e.F_ItemDesc, "
    "e.F_Unit, i.F_NeedQty, ifnull(r.F_RetQty, 0) "
    "from T_MMakePlanh h join T_MMakePlani i on h.F_WoNo = i.F_WoNo "
    "join T_EItem e on i.F_ItemNo = e.F_ItemNo "
    "left join (select F_ProdNo, F_ItemNo, sum(F_RetQty) F_RetQty from T_WProdOuti "
    "where F_ProdNo <> 0 group by F_ProdNo, F_ItemNo) r "
    "on h.F_ProdNo = r.F_ProdNo and i.F_ItemNo = r.F_ItemNo "
    "where h.F_PrdType = 3 and instr(cast(h.F_WoNo as char), ?) > 0 "
    "and i.F_NeedQty > ifnull(r.F_RetQty, 0)"_s;

} // namespace

frmCaixie::frmCaixie(QWidget *parent)
    : PickerWindow(u"frmCaixie"_s, u"拆卸收货"_s, u"grdNeedPurItem"_s,
                   {frame::listColumn("选取", 4), frame::listColumn("制造单号", 12),
                    frame::listColumn("订单批号", 11), frame::listColumn("物料编号", 12),
                    frame::listColumn("品名", 12), frame::listColumn("规格", 14),
                    frame::listColumn("单位", 6), frame::listColumn("生产数量", 9),
                    frame::listColumn("已申请数", 9)},
                   // The ticks are taken by the window's own button; a double-click on a row
                   // does nothing, and the wheel scrolls as the list's own.
                   {.rowDoubleClick = frame::RowDoubleClick::Nothing},
                   parent),
      m_order(new QLineEdit), m_selectAll(new QPushButton(u"全选"_s))
{
    // Replaces the plain first column made above with a check box column; cmdSelectAll_Click and
    // cmdConfirm_Click read and write it as the texts 1 and 0.
    list().setColumn(1,
                     {u"选取"_s, 4, false, false, {.type = qe::widgets::GridCellType::CheckBox}});
    m_order->setObjectName(u"txtOrder"_s);
    m_selectAll->setObjectName(u"cmdSelectAll"_s);
    auto *find = new QPushButton(u"查找"_s);
    find->setObjectName(u"cmdFind"_s);
    auto *confirm = new QPushButton(u"确定"_s);
    confirm->setObjectName(u"cmdConfirm"_s);
    auto *cancelButton = new QPushButton(u"取消"_s);
    cancelButton->setObjectName(u"cmdConcel"_s);
    auto *search = new QHBoxLayout;
    auto *orderLabel = new QLabel(u"制造单号"_s);
    orderLabel->setObjectName(u"Label1"_s);
    search->addWidget(orderLabel);
    search->addWidget(m_order);
    search->addWidget(find);
    search->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_selectAll);
    buttons->addStretch();
    buttons->addWidget(confirm);
    buttons->addWidget(cancelButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(search);
    auto *frame = new QGroupBox(u"物料编号信息"_s);
    frame->setObjectName(u"frameItemInformation"_s);
    (new QVBoxLayout(frame))->addWidget(&list());
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    resize(820, 420);
    list().setOperationMode(qe::widgets::Grid::OperationMode::Normal);

    handle(find, &QPushButton::clicked, [this](bool) { cmdFind_Click(); });
    handle(m_selectAll, &QPushButton::clicked, [this](bool) { cmdSelectAll_Click(); });
    handle(confirm, &QPushButton::clicked, [this](bool) { cmdConfirm_Click(); });
    handle(cancelButton, &QPushButton::clicked, [this](bool) { cancel(); });
}

void frmCaixie::cmdFind_Click()
{
    QList<QStringList> rows;
    // The number is matched anywhere in the notice number. An empty text finds all open lines,
    // because instr gives 1 for an empty search text.
    qe::db::Cursor found =
        qe::db::Connection::ofThread().exec({openLines, {m_order->text().trimmed()}});
    while (found.next()) {
        QStringList row;
        // A null gives an empty cell; a quantity shows in all its digits.
        for (int c = 0; c < 8; ++c)
            row.append(qe::kinds::textFromDb(found.value(c)));
        rows.append(row);
    }
    // With no hit the list keeps the rows of the search before, and the message comes only when
    // something was typed.
    if (rows.isEmpty()) {
        if (!m_order->text().isEmpty())
            say(u"制造单号错误或者不是拆卸制令或者已经全部收货"_s);
        return;
    }
    // Going through zero rows drops the old cells before the new size is set.
    list().setMaxRows(0);
    list().setMaxRows(int(rows.size()));
    // Rows and columns of the list count from 1, and column 1 is the tick, so query value 0 lands
    // in column 2 and value 7 in column 9.
    for (int r = 1; r <= rows.size(); ++r) {
        list().setText(r, 1, u"0"_s);
        for (int c = 0; c < 8; ++c)
            list().setText(r, c + 2, rows[r - 1][c]);
    }
}

void frmCaixie::cmdSelectAll_Click()
{
    // The button's caption is the state: while it offers to select all, a click ticks the rows and
    // turns the caption round.
    const bool tick = m_selectAll->text() == u"全选"_s;
    m_selectAll->setText(tick ? u"取消全选"_s : u"全选"_s);
    for (int r = 1; r <= list().maxRows(); ++r)
        list().setText(r, 1, tick ? u"1"_s : u"0"_s);
}

void frmCaixie::cmdConfirm_Click()
{
    // Each entry holds item, batch, name, specification, unit and the quantity still open, in that
    // order: needed 100 with 30 already returned gives 70.
    QList<QStringList> lines;
    for (int r = 1; r <= list().maxRows(); ++r)
        if (list().text(r, 1) == u"1"_s)
            lines.append({list().text(r, 4), list().text(r, 3), list().text(r, 5),
                          list().text(r, 6), list().text(r, 7),
                          qe::numberText(frame::numericValue(list().text(r, 8)) -
                                         frame::numericValue(list().text(r, 9)))});
    auto *returns =
        qobject_cast<frmMProdOut *>(shell::WindowRegistry::instance().openWindow(u"frmMProdOut"_s));
    // The return note gets an empty list first, even when nothing is ticked; the picker then stays
    // open with a message.
    if (returns)
        returns->takeDisassembly({});
    if (lines.isEmpty()) {
        say(u"你没有选择记录进行填充"_s);
        return;
    }
    if (returns)
        returns->takeDisassembly(lines);
    cancel();
}

} // namespace prodapp
