/*
 * Lists the lines of pending-inspection notes that still have quantity to send into inspection and
 * copies the ticked ones into another window's grid. The caller first hands over the target grid,
 * the source kind and the partner through getStypeAndGridName; without a partner a search returns
 * at once. The search builds one SQL statement from the kind, the from/to boxes and the dates,
 * then writes a row per result with its tick off. On confirming, lines the target already holds
 * are skipped and the rest are written to it. The free function tickAllOrNone also serves
 * frmQureyOrderProdNo.
 */
#include "frmQueryWaitTestNo.h"

#include "app/engineering/ItemLookup.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Row.h"
#include "platform/db/ServerClock.h"
#include "platform/db/TypedText.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// Columns count from 1 and Cols equals the last one, 12. Headers is read at col - 1, so a column
// added here needs its heading at the same place there.
enum Col : int { Tick = 1, Note, Source, Batch, Item, Name, Desc, Unit, Waiting, Sent, Open,
                 State, Cols = State };
const char *const Headers[] = {"",     "待检单号", "来由批号", "订单批号", "物料编号", "品名",
                               "规格", "单位",     "待检总量", "已检数量", "未检数量", "状态"};
const QString SourceHeaders[] = {u"自制单号"_s, u"外发单号"_s, u"采购单号"_s};
// Same order as SourceHeaders, indexed by kind less one: kind 2 reads i.F_OrderOutNo under the
// heading 外发单号.
const QString SourceColumns[] = {u"i.F_WoNo"_s, u"i.F_OrderOutNo"_s, u"i.F_PurNo"_s};

// Zero becomes blank; other values are written as whole digits without an exponent. The note,
// source and batch cells get their text here, and cmdok_Click compares them as text with the
// target's, so a changed format could let a line already held be added again.
QString number(double value)
{
    return value == 0 ? QString() : QString::number(value, 'f', 0);
}

} // namespace

frmQueryWaitTestNo::frmQueryWaitTestNo(QWidget *parent)
    : FunctionWindow({.formName = u"frmQueryWaitTestNo"_s,
                      .caption = u"查询—待检单号"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true,
                      .headerEditRight = u"Cxj333"_s},
                     parent),
      m_from(new qe::widgets::DateEdit(this)), m_to(new qe::widgets::DateEdit(this)),
      m_list(new qe::widgets::Grid(this))
{
    m_from->setObjectName(u"WaitDate"_s);
    m_to->setObjectName(u"WaitDateTo"_s);
    m_list->setObjectName(u"gridWaitTest"_s);
    m_list->setMaxCols(Cols);
    for (int col = 1; col <= Cols; ++col) {
        m_list->setText(0, col, QString::fromUtf8(Headers[col - 1]));
        // Only the tick column stays open to the user; cmdok_Click copies the other cells as they
        // stand.
        m_list->setColumnLocked(col, col != Tick);
    }
    // The selection mark is a check box: "1" ticked, "0" not.
    qe::widgets::GridCellFormat tick;
    tick.type = qe::widgets::GridCellType::CheckBox;
    m_list->setColumnFormat(Tick, tick);
    auto *layout = new QGridLayout(this);
    const std::tuple<QString, QString, QString> ranges[] = {
        {u"待检单号"_s, u"txtWaitTestNo"_s, u"txtWaitTestNoTo"_s},
        {u"订单批号"_s, u"TxtProdNo"_s, u"txtProdNoTo"_s},
        {u"物料编号"_s, u"txtItemNo"_s, u"txtItemNoTo"_s},
        {u"单号"_s, u"txtNo"_s, u"txtNoTo"_s}};
    int row = 0;
    for (const auto &[label, from, to] : ranges) {
        auto *l = new QLabel(label, this);
        // Only the last label gets a name, because getStypeAndGridName changes its text with the
        // kind.
        l->setObjectName(from == u"txtNo"_s ? u"lblOrderNo"_s : QString());
        layout->addWidget(l, row, 0);
        for (const auto &[name, col] : {std::pair{from, 1}, std::pair{to, 3}}) {
            auto *b = new QLineEdit(this);
            b->setObjectName(name);
            layout->addWidget(b, row, col);
        }
        layout->addWidget(new QLabel(u"至"_s, this), row++, 2);
    }
    layout->addWidget(new QLabel(u"待检日期"_s, this), row, 0);
    layout->addWidget(m_from, row, 1);
    layout->addWidget(new QLabel(u"至"_s, this), row, 2);
    layout->addWidget(m_to, row++, 3);
    // The result list stands on the one tab of its tab control.
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(u"SSTab1"_s);
    tabs->addTab(m_list, u"查询结果"_s);
    layout->addWidget(tabs, row++, 0, 1, 4);
    const std::pair<QString, QString> buttons[] = {{u"cmdQueryBCust"_s, u"开始查找"_s},
                                                   {u"cmdAllOrNotAllCheck"_s, u"全选（&A）"_s},
                                                   {u"cmdok"_s, u"确定（&O）"_s},
                                                   {u"cmdexit"_s, u"取消（&C）"_s}};
    int col = 0;
    for (const auto &[name, text] : buttons) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        layout->addWidget(b, row, col++);
    }
    resize(960, 560);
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

QLineEdit &frmQueryWaitTestNo::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

void frmQueryWaitTestNo::Form_Load()
{
    m_list->setMaxRows(0);
    // The notes of this month so far.
    const QDate today = qe::db::GetServerDate().toDate();
    // Today is the server's day, whatever the workstation's clock says: on 17 May the range is set
    // to 1 May to 17 May.
    m_from->setValue(qe::OleDate::fromDate(QDate(today.year(), today.month(), 1)));
    m_to->setValue(qe::OleDate::fromDate(today));
}

void frmQueryWaitTestNo::getStypeAndGridName(qe::widgets::Grid &target, int kind,
                                             const QString &partner)
{
    // Only a QPointer to the caller's grid is kept, so it turns null if that grid is destroyed and
    // cmdok_Click then writes nothing.
    m_target = &target;
    // Kept within 1 to 3 because SourceHeaders and SourceColumns are read at m_kind - 1: 0 becomes
    // 1 and 7 becomes 3.
    m_kind = std::clamp(kind, 1, 3);
    m_partner = partner.trimmed();
    m_list->setText(0, Source, SourceHeaders[m_kind - 1]);
    findChild<QLabel *>(u"lblOrderNo"_s)->setText(SourceHeaders[m_kind - 1]);
    m_list->setColHidden(Batch, m_kind == 3);
    // A purchase has no batch: its batch boxes are off, on the background a scroll bar's
    // palette gives.
    for (const QString &name : {u"TxtProdNo"_s, u"txtProdNoTo"_s}) {
        QLineEdit &batch = box(name);
        batch.setEnabled(m_kind != 3);
        QPalette colours;
        if (m_kind == 3)
            colours.setColor(QPalette::Base,
                             QApplication::palette("QScrollBar").color(QPalette::Window));
        batch.setPalette(colours);
    }
}

void frmQueryWaitTestNo::cmdQueryBCust_Click()
{
    // Without a partner there is nothing to list: the rows on show stay.
    if (m_partner.isEmpty())
        return;
    m_list->setMaxRows(0);
    const QString source = SourceColumns[m_kind - 1];
    // The source column changes with the kind, so it gets the alias source and is read back under
    // that one name. Column names come from constants, while typed values travel as parameters,
    // which must be appended in the order of their question marks.
    qe::db::Statement s{u"select i.*, %1 as source from T_WItemi i join T_WItemh h "
                        "on h.F_WaitTestNo = i.F_WaitTestNo where h.F_QType = ? "
                        "and i.F_WaitQty > i.F_SendQtySum"_s.arg(source),
                        {qint16(m_kind)}};
    // Kind 1 is not narrowed by partner, though an empty partner has already ended the search
    // above.
    if (m_kind != 1) {
        s.sql += u" and h.F_DepartNo = ?"_s;
        s.params.append(m_partner);
    }
    // A from/to pair counts once its from-box is filled: from the one to the other, a blank
    // to-box taken as it is. Without a from-value the line needs only to carry the column. A
    // number is bounded by the number its text begins with, as the database reads a typed
    // text against a number.
    const auto range = [&](const QString &column, const QString &from, const QString &to,
                           bool numbers) {
        const QString a = box(from).text().trimmed();
        const QString b = box(to).text().trimmed();
        const auto value = [numbers](const QString &t) -> QVariant {
            return numbers ? QVariant(qe::db::leadingNumber(t)) : QVariant(t);
        };
        if (a.isEmpty()) {
            s.sql += u" and %1 is not null"_s.arg(column);
            return;
        }
        // Both ends are included: 120 and 150 in the note boxes list notes 120 to 150.
        s.sql += u" and %1 between ? and ?"_s.arg(column);
        s.params += {value(a), value(b)};
    };
    range(u"i.F_WaitTestNo"_s, u"txtWaitTestNo"_s, u"txtWaitTestNoTo"_s, true);
    // Calling range for a purchase would add "is not null" on the batch even with blank boxes, and
    // so drop lines that have none.
    if (m_kind != 3)
        range(u"i.F_ProdNo"_s, u"TxtProdNo"_s, u"txtProdNoTo"_s, true);
    // Item numbers are compared as text, so A10 comes before A2 and lies outside a range that
    // starts at A2.
    range(u"i.F_ItemNo"_s, u"txtItemNo"_s, u"txtItemNoTo"_s, false);
    range(source, u"txtNo"_s, u"txtNoTo"_s, true);
    if (!m_from->isEmpty()) {
        s.sql += u" and date(h.F_WaitTestDate) >= ?"_s;
        s.params.append(m_from->value().toDate());
    }
    if (!m_to->isEmpty()) {
        // date() drops the time of day, so a note written late on the last day still counts.
        s.sql += u" and date(h.F_WaitTestDate) <= ?"_s;
        s.params.append(m_to->value().toDate());
    }
    // Within a note the lines are sorted by the value of F_No, so 2 comes before 10, which text
    // order would turn round.
    s.sql += u" order by i.F_WaitTestNo, cast(i.F_No as unsigned)"_s;
    qe::db::Cursor q = qe::db::Connection::ofThread().exec(s);
    while (q.next()) {
        const qe::db::Row line(q);
        const int row = m_list->maxRows() + 1;
        m_list->setMaxRows(row);
        const double waiting = line.number(u"F_WaitQty");
        const double sent = line.number(u"F_SendQtySum");
        m_list->setText(row, Tick, u"0"_s);
        m_list->setText(row, Note, number(line.number(u"F_WaitTestNo")));
        m_list->setText(row, Source, number(line.number(u"source")));
        m_list->setText(row, Batch, m_kind == 3 ? QString() : number(line.number(u"F_ProdNo")));
        m_list->setText(row, Item, line.text(u"F_ItemNo"));
        // The item master knows the item by its number without surrounding blanks.
        if (const std::optional<core::clsEItem> item =
                engapp::findItem(line.text(u"F_ItemNo").trimmed()))
            engapp::showItem(*m_list, row, Name, *item);
        m_list->setText(row, Waiting, qe::numberText(waiting));
        m_list->setText(row, Sent, qe::numberText(sent));
        // The query lets through only lines with more waiting than sent, so this is above zero:
        // 100 waiting and 30 sent leave 70.
        m_list->setText(row, Open, qe::numberText(waiting - sent));
        m_list->setText(row, State, line.text(u"F_TestMode"));
    }
}

// The caption is the only record of whether the next press ticks or unticks, so a button passed in
// has to start with exactly 全选（&A）; with another text the first press clears the ticks. Ticking
// rows by hand does not change it.
void tickAllOrNone(qe::widgets::Grid &list, int col, QPushButton &button)
{
    if (list.maxRows() < 1)
        return;
    const bool all = button.text() == u"全选（&A）"_s;
    for (int row = 1; row <= list.maxRows(); ++row)
        list.setText(row, col, all ? u"1"_s : u"0"_s);
    button.setText(all ? u"反选（&N）"_s : u"全选（&A）"_s);
}

void frmQueryWaitTestNo::cmdAllOrNotAllCheck_Click()
{
    tickAllOrNone(*m_list, Tick, *findChild<QPushButton *>(u"cmdAllOrNotAllCheck"_s));
}

void frmQueryWaitTestNo::cmdok_Click()
{
    if (m_target) {
        qe::widgets::Grid &t = *m_target;
        // A line and an inspection row are the same when their texts, joined without a
        // separator, are: the note's number, source, batch (none for a purchase) and item, the
        // inspection row's item as it stands. A purchase line therefore matches only a row
        // whose batch is blank.
        const auto listed = [&](int row) {
            // Note 1024, source 88, batch 7 and item B-1 join to "1024887B-1"; in the target the
            // same texts come from columns 2, 4, 5 and 6.
            return m_list->text(row, Note) + m_list->text(row, Source).trimmed() +
                   (m_kind == 3 ? QString() : m_list->text(row, Batch).trimmed()) +
                   m_list->text(row, Item).trimmed();
        };
        const auto held = [&t](int r) {
            return t.text(r, 2) + t.text(r, 4).trimmed() + t.text(r, 5).trimmed() + t.text(r, 6);
        };
        bool first = true;
        for (int row = 1; row <= m_list->maxRows(); ++row) {
            if (m_list->text(row, Tick) != u"1"_s)
                continue;
            bool there = false;
            // The target is searched afresh for each ticked line, and the rows written earlier in
            // this loop are searched too.
            for (int r = 1; r <= t.maxRows() && !there; ++r)
                there = held(r) == listed(row);
            if (there)
                continue;
            // The first new line goes into the active row; later ones, or all of them when no
            // valid row is active, go to the end. With 3 rows, row 2 active and three new lines,
            // rows 2, 4 and 5 are written.
            int target = t.activeRow();
            if (!first || target < 1 || target > t.maxRows()) {
                target = t.maxRows() + 1;
                t.setMaxRows(target);
                t.setText(target, 1, QString::number(target));
            }
            first = false;
            t.setText(target, 2, m_list->text(row, Note));
            t.setText(target, 4, m_list->text(row, Source));
            if (m_kind != 3)
                t.setText(target, 5, m_list->text(row, Batch));
            t.setText(target, 6, m_list->text(row, Item));
            t.setText(target, 11, m_list->text(row, Open));
            // The judgement is cleared, since a reused row may still carry that of the line it
            // held before.
            t.setText(target, 12, {});
        }
    }
    close();
}

} // namespace stockapp
