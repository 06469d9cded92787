/*
 * Searches inspection lines and hands the ticked ones to a stock-in note. forNote has to name the
 * note, kind and deliverer before a search, because cmdquery_Click builds its statement from them.
 * The grid is the only store for the result: the click handler writes the tick marks into it, and
 * cmdok_Click reads the ticked rows back from the cell texts and passes them to the note.
 */
#include "frmFromQItem.h"

#include "app/shell/SharedProcedures.h"
#include "frmWInStock.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Row.h"
#include "platform/db/TypedText.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stockapp {

using namespace Qt::StringLiterals;
using stockstore::StockInKind;

namespace {

// The values are grid columns, counted from 1. The order has to match Headers and the texts array
// in cmdquery_Click, and Cols has to equal the last column, since it bounds the loops over both.
enum Col : int { Tick = 1, Inspection, LineNo, Date, Source, Batch, Order, Item, Type, Sent,
                 Judged, Good, BadCode, Bad, Remark, Cols = Remark };

const char *const Headers[] = {"选中",     "验收单号", "明细编号", "验收日期", "品验来由",
                               "订单批号", "单号",     "物料编号", "物料类型", "送验数量",
                               "品检判定", "良品数量", "不良代码", "不良数",   "备注"};
// Indexed by kind minus 1, like OrderHeaders: kind 2 takes entry 1, outsourced work and its order
// number.
const QString Kinds[] = {u"自制加工"_s, u"外发加工"_s, u"采购入库"_s};
const QString OrderHeaders[] = {u"制造单号"_s, u"外发单号"_s, u"采购单号"_s};

// The judged lines of one kind whose inspection note no stock-in line names yet, with good
// quantity, of an open batch or purchase order and (outsourced or bought) of the supplier. The
// order's supplier and the note's are the same when they read alike upper-cased, byte for byte:
// a blank after either number makes them differ, as it does in the line checks of the save.
const char *const InspectedLines = R"(select i.*, h.F_ChkItemIDate, h.F_QType
  from T_QItemi i join T_QItemh h on h.F_ChkItemINo = i.F_ChkItemINo
  left join T_POrder o on o.F_ProdNo = i.F_ProdNo
  left join T_CPurh p on p.F_PurNo = i.F_PurNo
  left join T_BOutMakeh m on m.F_OrderOutNo = i.F_OrderOutNo
  where h.F_QType = ? and i.F_AllowQty > 0
    and not exists (select 1 from T_WInStocki w where w.F_ChkItemINo = i.F_ChkItemINo)
    and not (h.F_QType in (1, 2) and coalesce(o.F_Status, 0) = 2)
    and not (h.F_QType = 3 and p.F_PurNo is not null and p.F_Status <> 2)
    and not (h.F_QType = 2 and m.F_OrderOutNo is not null and binary upper(m.F_ProviderNo) <> binary upper(?))
    and not (h.F_QType = 3 and p.F_PurNo is not null and binary upper(p.F_ProviderNo) <> binary upper(?)))";

QLineEdit *box(const QString &name, QWidget *parent)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(name);
    return b;
}

QString number(double value)
{
    return qe::numberText(value);
}

} // namespace

frmFromQItem::frmFromQItem(QWidget *parent)
    : FunctionWindow({.formName = u"frmFromQItem"_s,
                      .caption = u"仓库-入库单-验收转入库"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .wheelToArrowKeys = true,
                      .opensForEveryUser = true,
                      .headerEditRight = u"Cxj333"_s},
                     parent),
      m_from(new qe::widgets::DateEdit(this)), m_to(new qe::widgets::DateEdit(this)),
      m_batchFrom(box(u"TxtProdNo"_s, this)), m_batchTo(box(u"txtProdNo2"_s, this)),
      m_itemFrom(box(u"txtItemNo"_s, this)), m_itemTo(box(u"txtItemNo2"_s, this)),
      m_batchLabel(new QLabel(u"订单批号"_s, this)), m_list(new qe::widgets::Grid(this))
{
    m_from->setObjectName(u"txtChkItemINo"_s);
    m_to->setObjectName(u"txtChkItemINo2"_s);
    m_batchLabel->setObjectName(u"lblProdNo"_s);
    m_list->setObjectName(u"vasFromQItem"_s);
    m_list->setMaxCols(Cols);
    // Row 0 holds the headings. All columns are locked, the tick column too, as ticks are set by
    // the click handler and not by editing.
    for (int col = 1; col <= Cols; ++col) {
        m_list->setText(0, col, QString::fromUtf8(Headers[col - 1]));
        m_list->setColumnLocked(col, true);
    }
    auto *filters = new QGroupBox(u"查询方式"_s, this);
    auto *grid = new QGridLayout(filters);
    // The empty label marks the row that uses m_batchLabel, whose text forNote changes with the
    // kind. Adding the boxes to this layout makes the group box their parent.
    const std::tuple<QString, QWidget *, QWidget *> rows[] = {
        {u"验收日期"_s, m_from, m_to}, {{}, m_batchFrom, m_batchTo}, {u"物料编号"_s, m_itemFrom, m_itemTo}};
    int r = 0;
    for (const auto &[label, from, to] : rows) {
        grid->addWidget(label.isEmpty() ? static_cast<QWidget *>(m_batchLabel)
                                        : new QLabel(label, filters),
                        r, 0);
        grid->addWidget(from, r, 1);
        grid->addWidget(new QLabel(u"至"_s, filters), r, 2);
        grid->addWidget(to, r++, 3);
    }
    auto *query = new QPushButton(u"查询"_s, this);
    auto *ok = new QPushButton(u"确定"_s, this);
    auto *cancel = new QPushButton(u"取消"_s, this);
    query->setObjectName(u"cmdquery"_s);
    ok->setObjectName(u"cmdok"_s);
    cancel->setObjectName(u"cmdCancel"_s);
    auto *layout = new QGridLayout(this);
    layout->addWidget(filters, 0, 0, 1, 3);
    layout->addWidget(m_list, 1, 0, 1, 3);
    layout->addWidget(query, 2, 0);
    layout->addWidget(ok, 2, 1);
    layout->addWidget(cancel, 2, 2);
    resize(980, 560);
    handle(query, &QPushButton::clicked, [this](bool) { cmdquery_Click(); }, ErrorBox::critical());
    handle(ok, &QPushButton::clicked, [this](bool) { cmdok_Click(); });
    handle(cancel, &QPushButton::clicked, [this](bool) { close(); });
    // Clicks on the heading row are ignored. cmdok_Click compares with the same √ character, so
    // the two have to change together.
    handle(m_list, &qe::widgets::Grid::cellClicked, [this](int col, int row) {
        if (col == Tick && row >= 1)
            m_list->setText(row, Tick, m_list->text(row, Tick) == u"√"_s ? QString() : u"√"_s);
    });
    editsHeaderOnDoubleClick(*m_list);
}

void frmFromQItem::Form_Load()
{
    m_list->setMaxRows(0);
    // The period runs from the first of the month to today by the server's date, not the
    // workstation's: on 17 May it is 1 May to 17 May.
    const QDate today = shell::GetServerDate().toDate();
    m_from->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
    m_to->setValue(qe::OleDate::fromDate(today));
}

// Keeps the note through a QPointer, which becomes null if the note window is destroyed first. The
// label follows the column that the batch boxes will bound.
void frmFromQItem::forNote(frmWInStock &note, StockInKind kind, const QString &deliverer)
{
    m_note = &note;
    m_kind = kind;
    m_deliverer = deliverer;
    m_batchLabel->setText(kind == StockInKind::Purchased ? u"采购单号"_s : u"订单批号"_s);
}

void frmFromQItem::cmdquery_Click()
{
    // Emptied before the query runs, so a failing query leaves no rows of an earlier search to be
    // ticked.
    m_list->setMaxRows(0);
    // Parameters are positional: the kind, then the deliverer twice, for the outsourced and the
    // purchased supplier test. For in-house lines neither test applies. An order that the left
    // joins do not find does not exclude its line.
    qe::db::Statement s{QString::fromUtf8(InspectedLines),
                        {qint16(m_kind), m_deliverer, m_deliverer}};
    const QString batchColumn = m_kind == StockInKind::Purchased ? u"i.F_PurNo"_s : u"i.F_ProdNo"_s;
    // Adds a condition and its value together, so the placeholders and parameters stay in step.
    // The text added to the statement is fixed in the code; what the user typed travels as a
    // parameter.
    const auto bound = [&](const QString &condition, const QVariant &value) {
        s.sql += u" and "_s + condition;
        s.params.append(value);
    };
    // Every box that holds anything bounds, blanks too (read as 0), as the item boxes do, by
    // the number its text begins with, as the database reads a typed text against a number.
    if (!m_batchFrom->text().isEmpty())
        bound(batchColumn + u" >= ?"_s, qe::db::leadingNumber(m_batchFrom->text()));
    if (!m_batchTo->text().isEmpty())
        bound(batchColumn + u" <= ?"_s, qe::db::leadingNumber(m_batchTo->text()));
    if (!m_itemFrom->text().isEmpty())
        bound(u"i.F_ItemNo >= ?"_s, m_itemFrom->text());
    if (!m_itemTo->text().isEmpty())
        bound(u"i.F_ItemNo <= ?"_s, m_itemTo->text());
    if (!m_from->isEmpty())
        bound(u"date(h.F_ChkItemIDate) >= ?"_s, m_from->value().toDate());
    // date() cuts off the time, so a note inspected at 15:00 on the last day still falls within
    // the period.
    if (!m_to->isEmpty())
        bound(u"date(h.F_ChkItemIDate) <= ?"_s, m_to->value().toDate());
    s.sql += u" order by i.F_ChkItemINo, cast(i.F_No as unsigned)"_s;
    qe::db::Cursor q = qe::db::Connection::ofThread().exec(s);
    const int type = int(m_kind);
    while (q.next()) {
        const qe::db::Row line(q);
        const int row = m_list->maxRows() + 1;
        m_list->setMaxRows(row);
        // A listed line names the order column by its kind of order; "单号" stands until one is.
        m_list->setText(0, Order, OrderHeaders[type - 1]);
        // The order number comes from the column that belongs to the kind: F_WoNo for 1,
        // F_OrderOutNo for 2, F_PurNo for 3.
        const double order = type == 1   ? line.number(u"F_WoNo")
                             : type == 2 ? line.number(u"F_OrderOutNo")
                                         : line.number(u"F_PurNo");
        // One text per column in the order of Col; the first is empty, so lines start unticked.
        const QString texts[] = {{},
                                 number(line.number(u"F_ChkItemINo")),
                                 line.text(u"F_No"),
                                 line.date(u"F_ChkItemIDate").toText(),
                                 Kinds[type - 1],
                                 number(line.number(u"F_ProdNo")),
                                 number(order),
                                 line.text(u"F_ItemNo"),
                                 line.text(u"F_Type"),
                                 number(line.number(u"F_SendQty")),
                                 line.text(u"F_TestMode"),
                                 number(line.number(u"F_AllowQty")),
                                 line.text(u"F_BadNo"),
                                 number(line.number(u"F_BadQty")),
                                 line.text(u"F_Remark")};
        // Columns start at 1 and the array at 0: Good, column 12, takes texts[11].
        for (int col = Tick; col <= Cols; ++col)
            m_list->setText(row, col, texts[col - 1]);
    }
    m_list->fitColumnsToContent();
}

void frmFromQItem::cmdok_Click()
{
    // The fields are filled by position: order before batch, good quantity before inspection
    // number. These are all doubles, so a swap would compile unnoticed.
    QList<InspectedLine> ticked;
    for (int row = 1; row <= m_list->maxRows(); ++row)
        if (m_list->text(row, Tick) == u"√"_s)
            ticked.append({m_list->text(row, Order).toDouble(), m_list->text(row, Batch).toDouble(),
                           m_list->text(row, Item), m_list->text(row, Type),
                           m_list->text(row, Good).toDouble(),
                           m_list->text(row, Inspection).toDouble()});
    // Nothing is handed over if the note window is gone. With no line ticked, the note still
    // receives an empty list.
    if (m_note)
        m_note->takeInspectedLines(ticked);
    close();
}

} // namespace stockapp
