/*
 * Offers the source lines of a kind that still have open quantity and passes the ticked ones to
 * the pending-inspection note window. getStypeAndGridName sets the note, kind and partner and must
 * run before a search. The search asks clsBusWItemi for the source lines, then for the sums of
 * each one, and lists those with something left open. cmdok_Click only collects the ticked rows in
 * m_confirmed; closeEvent gives them to the note, so the handover depends on the window closing
 * and not on the button.
 */
#include "frmQureyOrderProdNo.h"

#include "app/frame/NumericText.h"
#include "app/engineering/ItemLookup.h"
#include "frmQueryWaitTestNo.h"
#include "frmWItem.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/clsBusWItemi.h"

#include <QGridLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// Cols equals the last column, 9, and Headers is read at col - 1, so both must keep the same
// order. The headings of Source and Ordered are starting texts that getStypeAndGridName replaces.
enum Col : int { Tick = 1, Source, Batch, Item, Name, Desc, Unit, Ordered, Open, Cols = Open };
const char *const Headers[] = {"",     "单号", "订单批号", "物料编号", "品名",
                               "规格", "单位", "采购数量", "未检数量"};
// One entry per kind, at index kind - 1: window title, source-number caption and heading of the
// ordered quantity.
const struct {
    QString caption;
    QString number;
    QString ordered;
} Kinds[] = {{u"查询—自制加工"_s, u"自制单号"_s, u"生产数量"_s},
             {u"查询—外发加工"_s, u"外发单号"_s, u"加工数量"_s},
             {u"查询—采购入库"_s, u"采购单号"_s, u"采购数量"_s}};

QString number(double value)
{
    return qe::numberText(value);
}

} // namespace

frmQureyOrderProdNo::frmQureyOrderProdNo(QWidget *parent)
    : FunctionWindow({.formName = u"frmQureyOrderProdNo"_s,
                      .caption = u"查询—来由批号"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true,
                      .headerEditRight = u"Cxj333"_s},
                     parent),
      m_list(new qe::widgets::Grid(this))
{
    m_list->setObjectName(u"gridProdNo"_s);
    m_list->setMaxCols(Cols);
    for (int col = 1; col <= Cols; ++col) {
        m_list->setText(0, col, QString::fromUtf8(Headers[col - 1]));
        m_list->setColumnLocked(col, col != Tick);
    }
    // The selection mark is a check box: "1" ticked, "0" not.
    qe::widgets::GridCellFormat tick;
    tick.type = qe::widgets::GridCellType::CheckBox;
    m_list->setColumnFormat(Tick, tick);
    auto *layout = new QGridLayout(this);
    const std::pair<QString, QString> filters[] = {{u"lblOrderNo"_s, u"txtNo"_s},
                                                   {u"lblProdNo"_s, u"TxtProdNo"_s},
                                                   {u"lblItemNo"_s, u"txtItemNo"_s}};
    const QString labels[] = {u"自制单号"_s, u"订单批号"_s, u"物料编号"_s};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(labels[i], this);
        label->setObjectName(filters[i].first);
        auto *box = new QLineEdit(this);
        box->setObjectName(filters[i].second);
        layout->addWidget(label, 0, i * 2);
        layout->addWidget(box, 0, i * 2 + 1);
    }
    // The result list stands on the one tab of its tab control.
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    tabs->addTab(m_list, QString());
    layout->addWidget(tabs, 1, 0, 1, 6);
    const std::pair<QString, QString> buttons[] = {{u"cmdQueryBCust"_s, u"开始查找"_s},
                                                   {u"cmdAllOrNotAllCheck"_s, u"全选（&A）"_s},
                                                   {u"cmdok"_s, u"确定（&O）"_s},
                                                   {u"cmdexit"_s, u"取消（&C）"_s}};
    int col = 2;
    for (const auto &[name, text] : buttons) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        layout->addWidget(b, 2, col++);
    }
    resize(860, 520);
    handle(findChild<QPushButton *>(u"cmdQueryBCust"_s), &QPushButton::clicked,
           [this](bool) { cmdQueryBCust_Click(); });
    handle(findChild<QPushButton *>(u"cmdAllOrNotAllCheck"_s), &QPushButton::clicked,
           [this](bool) { cmdAllOrNotAllCheck_Click(); });
    handle(findChild<QPushButton *>(u"cmdok"_s), &QPushButton::clicked,
           [this](bool) { cmdok_Click(); });
    handle(findChild<QPushButton *>(u"cmdexit"_s), &QPushButton::clicked,
           [this](bool) { close(); });
    editsHeaderOnDoubleClick(*m_list);
}

QLineEdit &frmQureyOrderProdNo::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

void frmQureyOrderProdNo::Form_Load()
{
    m_list->setMaxRows(0);
}

void frmQureyOrderProdNo::getStypeAndGridName(frmWItem &note, int kind, const QString &partner)
{
    m_note = &note;
    // Kept within 1 to 3, as Kinds is read at m_kind - 1; it also goes with the query and decides
    // which sums are fetched.
    m_kind = std::clamp(kind, 1, 3);
    m_partner = partner;
    setWindowTitle(Kinds[m_kind - 1].caption);
    findChild<QLabel *>(u"lblOrderNo"_s)->setText(Kinds[m_kind - 1].number);
    m_list->setText(0, Source, Kinds[m_kind - 1].number);
    m_list->setText(0, Ordered, Kinds[m_kind - 1].ordered);
    m_list->setColHidden(Batch, m_kind == 3);
    // A purchase order carries no batch of its own: the batch filter goes away.
    findChild<QLabel *>(u"lblProdNo"_s)->setVisible(m_kind != 3);
    box(u"TxtProdNo"_s).setVisible(m_kind != 3);
}

void frmQureyOrderProdNo::cmdQueryBCust_Click()
{
    m_list->setMaxRows(0);
    core::clsBOutMakei filter;
    // The typed number goes into OrderOutNo and the partner into CustNo whatever the kind; the
    // kind passed beside the filter tells the query which sort of source is meant.
    filter.OrderOutNo = frame::numericValue(box(u"txtNo"_s).text().trimmed());
    filter.ItemNo = box(u"txtItemNo"_s).text().trimmed();
    filter.CustNo = m_partner;
    QList<core::clsBOutMakei> sources;
    stockrules::clsBusWItemi lines;
    if (lines.QueryOrderNo(filter, sources, qint16(m_kind), box(u"TxtProdNo"_s).text().trimmed()) !=
        1)
        return;
    for (const core::clsBOutMakei &s : std::as_const(sources)) {
        // A fresh object for each source line, so no sum carries over from the one before. The
        // number arrives in OrderOutNo for every kind and is copied to the kind's own field: WoNo
        // for 1, OrderOutNo for 2, PurNo for 3.
        core::clsWItemi sums;
        (m_kind == 1 ? sums.WoNo : m_kind == 2 ? sums.OrderOutNo : sums.PurNo) = s.OrderOutNo;
        // For kind 1 the number therefore stands in both WoNo and OrderOutNo, while for a purchase
        // only PurNo carries it.
        sums.OrderOutNo = m_kind == 3 ? 0 : s.OrderOutNo;
        sums.ProdNo = s.ProdNo;
        sums.ItemNo = s.ItemNo;
        // The keys in sums must be set before these calls, and the calls must come before the open
        // quantity is worked out from WaitQty and BadQtySum.
        m_kind == 1 ? lines.getWItemWaitQtySum2(sums)
                    : m_kind == 2 ? lines.getWItemWaitQtySum1(sums) : lines.getWItemWaitQtySum(sums);
        m_kind == 3 ? lines.QueryBackCpur(sums) : lines.QueryBackChkout(sums);
        // 100 ordered, 80 waiting and 5 returned leave 25 open; 100 ordered and 100 waiting leave
        // 0, and the line is not listed.
        const double open = s.OrdoutQty - sums.WaitQty + sums.BadQtySum;
        if (open <= 0)
            continue;
        const int row = m_list->maxRows() + 1;
        m_list->setMaxRows(row);
        m_list->setText(row, Tick, u"0"_s);
        // Written in whole digits because cmdok_Click turns this text back into a double; the
        // default format would cut 1234567 to 1.23457e+06.
        m_list->setText(row, Source, QString::number(s.OrderOutNo, 'f', 0));
        m_list->setText(row, Batch, s.ProdNo == 0 ? QString() : QString::number(s.ProdNo, 'f', 0));
        m_list->setText(row, Item, s.ItemNo);
        if (const std::optional<core::clsEItem> item = engapp::findItem(s.ItemNo)) {
            m_list->setText(row, Name, item->ItemName);
            m_list->setText(row, Desc, item->ItemDesc);
            m_list->setText(row, Unit, item->Unit);
        }
        m_list->setText(row, Ordered, number(s.OrdoutQty));
        m_list->setText(row, Open, number(open));
    }
}

void frmQureyOrderProdNo::cmdAllOrNotAllCheck_Click()
{
    tickAllOrNone(*m_list, Tick, *findChild<QPushButton *>(u"cmdAllOrNotAllCheck"_s));
}

void frmQureyOrderProdNo::cmdok_Click()
{
    // Rebuilt on each confirmation, so lines gathered before a close that was refused are not
    // passed on twice.
    m_confirmed.clear();
    for (int row = 1; row <= m_list->maxRows(); ++row)
        if (m_list->text(row, Tick) == u"1"_s)
            m_confirmed.append({m_list->text(row, Source).toDouble(),
                                m_list->text(row, Batch).toDouble(), m_list->text(row, Item),
                                m_list->text(row, Open).toDouble()});
    close();
}

void frmQureyOrderProdNo::closeEvent(QCloseEvent *event)
{
    // The base class decides first whether the window may close. If it refuses, the note and the
    // confirmed lines are kept for the next attempt.
    FunctionWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Both members are emptied as they are handed over, so a second close event finds no note and
    // passes nothing. A note window already destroyed leaves the pointer null and is skipped;
    // otherwise takeArrivedLines is called even with an empty list.
    if (QPointer<frmWItem> note = std::exchange(m_note, nullptr))
        note->takeArrivedLines(std::exchange(m_confirmed, {}));
}

} // namespace stockapp
