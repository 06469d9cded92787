/*
 * Traces one code from the barcode box through the shop floor and fills five read-only grids.
 * Return, Enter or Tab in the box starts QueryTrace, which empties the grids and then tries three
 * sources in turn: the serial master, the product lines, and the component lines that lead to a
 * product. The first source that yields a unit decides the key, a system serial or a code in one
 * column, and that key drives the follow-up lists. Grids and bindings are held in two parallel
 * lists addressed by GridIndex, so both must be filled in the same order.
 */
#include "frmAMESMOQuery.h"

#include "QcCaptureWindow.h"
#include "app/frame/GridBinding.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/TypedText.h"
#include "platform/widgets/Grid.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::column;
using suitestore::CaptureFilter;
using suitestore::SerialColumn;
using suitestore::SerialKey;

namespace {

// The values index m_grids and m_bindings, so their order must be that of the grids array in the
// constructor. A grid inserted in one place only would send records to a binding with other
// columns.
enum GridIndex { Unit, Components, Steps, Defects, Replacements };

// The code columns a code is sought in, in the order they are tried.
const SerialColumn CodeColumns[] = {SerialColumn::IntrSerial, SerialColumn::SuppSerial,
                                    SerialColumn::Batchnum, SerialColumn::BatchId};

// The default branch serves BatchId, and would also return F_BatchId for any SerialColumn not
// named above. A column added to CodeColumns therefore needs its own case here.
QString columnName(SerialColumn column)
{
    switch (column) {
    case SerialColumn::IntrSerial:
        return u"F_IntrSerial"_s;
    case SerialColumn::SuppSerial:
        return u"F_SuppSerial"_s;
    case SerialColumn::Batchnum:
        return u"F_Batchnum"_s;
    default:
        return u"F_BatchId"_s;
    }
}

// The unit grid's seven dates are date cells, the components' plain text.
QList<frame::ColumnBinding> unitColumns(frame::SerialDates dates)
{
    QList<frame::ColumnBinding> columns = frame::serialColumns(dates);
    // Addressed by position, so the list from serialColumns must hold at least 34 entries, and a
    // column inserted before this one moves the header to the wrong place.
    columns[33].design.header = u"属性5"_s;
    for (frame::ColumnBinding &c : columns)
        c.design.locked = true;
    return columns;
}

// The properties are plain ASCII and the headers Chinese, hence the two conversions. The record's
// LineNum is not bound here; QueryTrace writes it into cell 0 of each row.
QList<frame::ColumnBinding> replacementColumns()
{
    QList<frame::ColumnBinding> columns;
    const std::pair<const char *, const char *> design[] = {
        {"SysSerial", "系统编号"},      {"Batchnum", "批次编号"},
        {"IntrSerial", "序列号"},       {"BatchId", "批号"},
        {"SuppSerial", "制造商序列号"}, {"ItemCode", "物料代码"},
        {"Quantity", "数量"},           {"NSysSerial", "新系统编号"},
        {"NBatchnum", "新批次编号"},    {"NIntrSerial", "新序列号"},
        {"NBatchId", "新批号"},         {"NSuppSerial", "新制造商序列号"},
        {"NItemCode", "新物料代码"},    {"NQuantity", "更换数量"},
        {"Blyy", "不良原因"},           {"Remark", "备注"}};
    for (const auto &[property, header] : design)
        columns << column(QString::fromLatin1(property), QString::fromUtf8(header), 10).locked();
    return columns;
}

// Serves production documents and repair documents alike, since both are shown in this grid.
// CreateDate must stay the seventh column, because QueryTrace overwrites cell 7 with the date and
// time.
QList<frame::ColumnBinding> stepColumns()
{
    return {column(u"Bco"_s, u"扫描单号"_s, 12).locked(),
            column(u"Gx"_s, u"工序代码"_s, 9).locked(),
            column(u"Bm"_s, u"部门代码"_s, 9).locked(),
            column(u"Sb"_s, u"设备代码"_s, 9).locked(),
            column(u"Mo"_s, u"生产单号"_s, 12).locked(),
            column(u"UserId"_s, u"生产人员"_s, 9).locked(),
            column(u"CreateDate"_s, u"生产时间"_s, 12).locked(),
            column(u"PiLiang"_s, u"批量"_s, 8).locked()};
}

// The rows that concern one serial: in the rows a row stands on, or in the row itself.
CaptureFilter linkedTo(const SerialKey &key, bool exchangedOnly = false)
{
    return {key, CaptureFilter::Sought::OnLinked, exchangedOnly};
}

} // namespace

frmAMESMOQuery::frmAMESMOQuery(QWidget *parent)
    : FunctionWindow({u"frmAMESMOQuery"_s,
                      u"生产追溯查询"_s,
                      {},
                      true},
                     parent),
      m_barCode(new QLineEdit(this))
{
    setWindowTitle(u"生产追溯查询"_s);
    m_barCode->setObjectName(u"txtBarCode"_s);
    auto *mo = new QLineEdit(this);
    mo->setObjectName(u"txtMo"_s);
    const std::pair<const char *, QList<frame::ColumnBinding>> grids[] = {
        {"gridBcprint", unitColumns(frame::SerialDates::DateCells)},
        {"gridMoList", unitColumns(frame::SerialDates::Text)},
        {"gridGXlist", stepColumns()},
        {"gridQcList", qc::defectColumns()},
        {"gridMrlist", replacementColumns()}};
    // Each pass appends one binding and one grid, which keeps the two lists in step with
    // GridIndex.
    for (const auto &[name, columns] : grids) {
        auto *g = new qe::widgets::Grid(this);
        g->setObjectName(QString::fromLatin1(name));
        m_bindings << new frame::GridBinding(*g, columns,
                                             [] { return frame::WindowMode::Viewing; });
        m_bindings.back()->setEditing(false);
        m_grids << g;
        // The lambda captures the pointer by value, since g ends with each pass of the loop while
        // the connection lives on.
        handle(g, &qe::widgets::Grid::cellDoubleClicked,
               [g](int col, int row) { shell::frmAEditGrid::editHeader(*g, col, row); });
    }
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(u"条码扫描"_s, this), 0, 0);
    layout->addWidget(m_barCode, 0, 1);
    layout->addWidget(new QLabel(u"生产订单"_s, this), 0, 2);
    layout->addWidget(mo, 0, 3);
    layout->addWidget(m_grids[Unit], 1, 0, 1, 4);
    layout->addWidget(m_grids[Components], 2, 0, 1, 2);
    layout->addWidget(m_grids[Steps], 2, 2, 1, 2);
    layout->addWidget(m_grids[Defects], 3, 0, 1, 2);
    layout->addWidget(m_grids[Replacements], 3, 2, 1, 2);
    // Heights and widths in the designed proportions: the unit 2055 twips high, the lists
    // below 3015 and 1575, the left ones 6975 wide beside 6135.
    layout->setRowStretch(1, 2055);
    layout->setRowStretch(2, 3015);
    layout->setRowStretch(3, 1575);
    layout->setColumnStretch(0, 1320);
    layout->setColumnStretch(1, 5655);
    layout->setColumnStretch(2, 1920);
    layout->setColumnStretch(3, 4215);
    // The Tab order as designed: the two boxes, then the history, the unit, its components,
    // the defects and the replaced parts.
    QWidget *order[] = {m_barCode,      mo,
                        m_grids[Steps], m_grids[Unit],
                        m_grids[Components], m_grids[Defects],
                        m_grids[Replacements]};
    // Qt sets the order pair by pair, so each call must start from the widget that ended the one
    // before: box to order number, order number to steps, and so on.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    setFocusProxy(m_barCode);
    // The filter sees a Tab before the line edit and the focus handling do, which lets Tab start a
    // trace instead of leaving the box.
    m_barCode->installEventFilter(this);
    // The designed size in twips at 15 to the pixel: 875 by 487.
    resize(13125 / 15, 7305 / 15);
}

// The name must be the object name of one of the five grids, such as gridMoList, because the
// result of the search is dereferenced directly.
qe::widgets::Grid &frmAMESMOQuery::grid(const QString &name) const
{
    return *findChild<qe::widgets::Grid *>(name);
}

QString frmAMESMOQuery::scannedCode() const
{
    return qe::db::trimBlanks(m_barCode->text());
}

// Returning true swallows the key, so after a trace the focus stays in the box, ready for the next
// scan. With an empty box the key passes through, and Tab moves on as usual.
bool frmAMESMOQuery::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_barCode || event->type() != QEvent::KeyPress)
        return FunctionWindow::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (scannedCode().isEmpty() ||
        (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab))
        return false;
    // QueryTrace reads the code from the box itself, so the box may be cleared only afterwards.
    trapped([this] { QueryTrace(); });
    m_barCode->clear();
    return true;
}

void frmAMESMOQuery::QueryTrace()
{
    for (qe::widgets::Grid *g : std::as_const(m_grids))
        g->setMaxRows(0);
    const QString code = scannedCode();
    // Appends records as rows of a grid: a failed serial's first cell red, the state as text.
    const auto show = [this](int index, const auto &records) {
        qe::widgets::Grid &g = *m_grids[index];
        for (const auto &record : records) {
            // Rows are appended, never replaced, because Defects and Steps are each filled by two
            // calls. After three QC defects in rows 1 to 3, the first repair defect goes to row 4.
            const int row = g.maxRows() + 1;
            g.setMaxRows(row);
            m_bindings[index]->showRow(row, record);
            // Both grids share the serial column layout, in which cell 19 holds the status. The
            // binding puts the raw number there first, so the text must be set after showRow.
            if (index == Unit || index == Components) {
                g.setText(row, 19,
                          frame::serialStatusText(qe::getProperty(record, u"Status"_s).toInt()));
                if (qe::getProperty(record, u"Direction"_s).toInt() == 1)
                    g.setBackColor(row, 1, QColor(255, 0, 0));
            }
            if (index == Replacements)
                g.setText(row, 0, qe::getProperty(record, u"LineNum"_s).toString());
            // A document's time shows as the date with its time of day.
            if (index == Steps)
                g.setValue(row, 7,
                           qvariant_cast<qe::OleDate>(qe::getProperty(record, u"CreateDate"_s))
                               .toDateTime());
        }
    };

    // The serial master, by the first code column that holds the code.
    QList<suite::clsbcprint> masters;
    // The first column with a match ends the search, so a code that is one unit's serial and
    // another's batch number is traced as the serial.
    for (SerialColumn c : CodeColumns) {
        qe::db::Conditions byCode;
        byCode.add(columnName(c) + u" = ?"_s, {code});
        if (suiterules::clsBusBcprint().QueryForSql(masters, byCode) == 1 || !masters.isEmpty())
            break;
    }
    bool component = false;
    if (!masters.isEmpty()) {
        // Only the first master decides the trace, even when a batch code matches several.
        const double n = masters.front().SysSerial;
        QList<suite::clsBcitm1> fitted;
        suiterules::clsBusBcitm1().QueryForSql(
            fitted, {SerialKey::number(n), CaptureFilter::Sought::InRow});
        // A unit that is itself built into a product is not shown on its own. Setting this flag
        // skips the next two sources and goes straight to the component search.
        component = !fitted.isEmpty();
        if (!component) {
            // A part replaced in a repair traces the repaired product.
            QList<suite::clsBcMr1> repaired;
            suiterules::clsBusBcMr1().QueryForSql(repaired, linkedTo(SerialKey::number(n)));
            if (!repaired.isEmpty()) {
                // The part's own master must not remain beside the product's. If the product has
                // no master either, the list stays empty and the trace goes on with the product
                // lines.
                masters.clear();
                qe::db::Conditions product;
                product.add(u"F_SysSerial = ?"_s, {repaired.front().SysSerial});
                suiterules::clsBusBcprint().QueryForSql(masters, product);
            }
        }
    }
    // The follow-up lists of one key: which of them run, and the replacements' filter.
    const auto followUps = [&](const SerialKey &key, bool components, bool qcAndSteps,
                               bool exchangedOnly) {
        if (components) {
            QList<suite::clsBcitm1> rows;
            suiterules::clsBusBcitm1().QueryForSql(rows, linkedTo(key));
            show(Components, rows);
        }
        if (qcAndSteps) {
            QList<suite::clsBcQc2> qcDefects;
            suiterules::clsBusBcQc2().QueryForSql(qcDefects, linkedTo(key));
            show(Defects, qcDefects);
            QList<suite::clsBcMr3> replaced;
            suiterules::clsBusBcMr3().QueryForSql(replaced, linkedTo(key, exchangedOnly));
            show(Replacements, replaced);
            QList<suite::clsBcMo> steps;
            suiterules::clsBusBcMo().QueryForSql(steps, linkedTo(key));
            show(Steps, steps);
        }
        // Repair defects and repairs are read for every key, even when the two parts above are
        // skipped, and land below the QC and production rows.
        QList<suite::clsBcMr2> repairDefects;
        suiterules::clsBusBcMr2().QueryForSql(repairDefects, linkedTo(key));
        show(Defects, repairDefects);
        QList<suite::clsBcMr> repairs;
        suiterules::clsBusBcMr().QueryForSql(repairs, linkedTo(key));
        show(Steps, repairs);
    };
    if (!component && !masters.isEmpty()) {
        show(Unit, masters);
        const double n = masters.front().SysSerial;
        // A master without a system serial has no key to link components, QC or production by, so
        // for zero only the repair lists run.
        followUps(SerialKey::number(n), n != 0, n != 0, false);
        return;
    }
    if (!component) {
        // No master was found, so the product lines are searched by the same columns. The
        // follow-ups then use the code in the matching column as key, not a system serial, and
        // restrict the replacements with exchangedOnly.
        for (SerialColumn c : CodeColumns) {
            QList<suite::clsBcOitm> products;
            qe::db::Conditions byCode;
            byCode.add(columnName(c) + u" = ?"_s, {code});
            suiterules::clsBusBcOitm().QueryForSql(products, byCode);
            if (!products.isEmpty()) {
                show(Unit, products);
                followUps(SerialKey::code(c, code), true, true, true);
                return;
            }
        }
    }
    // A fitted component traces the product that holds it.
    std::optional<size_t> deciding;
    for (size_t i = 0; i < std::size(CodeColumns) && !deciding; ++i) {
        QList<suite::clsBcitm1> lines;
        suiterules::clsBusBcitm1().QueryForSql(
            lines, {SerialKey::code(CodeColumns[i], code), CaptureFilter::Sought::InRow});
        if (!lines.isEmpty())
            deciding = i;
    }
    if (!deciding)
        return;
    // The product lines that hold the component, one for each of their component lines that
    // carries the code.
    QList<suite::clsBcOitm> products;
    // Starts at the deciding column and moves on only while no product has been found. If the code
    // is found as SuppSerial but those lines lead to no product line, Batchnum and BatchId are
    // tried next; IntrSerial is not tried again.
    for (size_t i = *deciding; i < std::size(CodeColumns) && products.isEmpty(); ++i) {
        QList<suite::clsBcitm1> holding;
        suiterules::clsBusBcitm1().QueryForSql(
            holding, {SerialKey::code(CodeColumns[i], code), CaptureFilter::Sought::InRow});
        for (const suite::clsBcitm1 &line : std::as_const(holding)) {
            qe::db::Conditions product;
            product.add(u"F_Bco = ? and F_No = ?"_s, {line.Bco, line.No});
            suiterules::clsBusBcOitm().QueryForSql(products, product);
        }
    }
    show(Unit, products);
    // Only the first product supplies the key. Without a product, or with a zero serial, QC,
    // replacements and production are skipped, while components and repairs are still queried.
    const double n = products.isEmpty() ? 0 : products.front().SysSerial;
    followUps(SerialKey::number(n), true, n != 0, true);
}

} // namespace captureapp
