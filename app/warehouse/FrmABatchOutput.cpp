#include "FrmABatchOutput.h"

#include "app/frame/NumericText.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Conditions.h"
#include "platform/db/TypedText.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

namespace {

// The document-line list's columns.
enum LineCol {
    Number = 1,
    Item,
    ItemName,
    WhsCode,
    WhsName,
    Required,
    Picked,
    Open,
    Batches,
    Remark,
    Kind
};
// The serial grids: columns 1 to 12 as the serial record; the available list has the quantity
// to take in 13 and the serial's columns 13 on one further right.
constexpr int QtyCol = 12;
constexpr int TakeCol = 13;

QList<qe::widgets::GridColumn> lineColumns()
{
    return {frame::listColumn("单据编号", 17),   frame::listColumn("物料编号", 12),
            frame::listColumn("物料描述", 14),   frame::listColumn("仓库代码", 10),
            frame::listColumn("仓库名称", 10),   frame::listColumn("总需求", 8),
            frame::listColumn("已创建汇总", 12), frame::listColumn("未清数量", 10),
            frame::listColumn("总批次", 8),      frame::listColumn("备注", 12),
            frame::listColumn("序列号/批号", 12)};
}

void designSerialGrid(Grid &grid, bool available)
{
    QList<qe::widgets::GridColumn> columns;
    for (const frame::ColumnBinding &c : frame::serialColumns()) {
        qe::widgets::GridColumn design = c.design;
        design.locked = true;
        columns.append(design);
    }
    if (available) {
        qe::widgets::GridColumn take = frame::listColumn("选择数量", 8);
        take.locked = false;
        columns.insert(TakeCol - 1, take);
    }
    grid.setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        grid.setColumn(c + 1, columns[c]);
    grid.setMaxRows(0);
}

// The available list's column of serial column col (one further right from column 13 on).
int availableCol(int col)
{
    return col < TakeCol ? col : col + 1;
}

QString plain(double value)
{
    return qe::numberText(value);
}

double number(const Grid &grid, int row, int col)
{
    return frame::numericValue(grid.text(row, col));
}

} // namespace

bool FrmABatchOutput::holds(const Demand &demand, const suite::clsIbt1 &pick)
{
    return frame::numericValue(pick.BaseNum) == frame::numericValue(demand.number) &&
           pick.BaseLinNum == demand.line &&
           pick.ItemCode.trimmed().compare(demand.itemNo.trimmed(), Qt::CaseInsensitive) == 0 &&
           pick.WhsName.trimmed().compare(demand.whsName.trimmed(), Qt::CaseInsensitive) == 0;
}

double FrmABatchOutput::pickedFor(const Demand &demand) const
{
    double total = 0;
    for (const suite::clsIbt1 &p : std::as_const(*m_picks))
        if (frame::numericValue(p.BaseNum) == frame::numericValue(demand.number) &&
            p.BaseLinNum == demand.line)
            total += p.Quantity;
    return total;
}

FrmABatchOutput::FrmABatchOutput(QWidget *parent)
    : PickerWindow(u"FrmABatchOutput"_s, u"批次(序列号)出库扫描"_s, u"gridOibt"_s, lineColumns(),
                   {.rowDoubleClick = frame::RowDoubleClick::Nothing}, parent),
      m_available(new Grid(this)), m_chosen(new Grid(this)), m_filters(new QWidget(this)),
      m_take(new QPushButton(u">>"_s, this)), m_giveBack(new QPushButton(u"<<"_s, this)),
      m_ok(new QPushButton(u"确定"_s, this)), m_filter(new QPushButton(u"数据过滤"_s, this)),
      m_auto(new QPushButton(u"自动选择"_s, this)),
      // The refusal strip stands in the middle of the picker's outline.
      m_scan(new ScanBox(
          *this, [this](const QString &code) { ScanSerialOut(code); },
          ScanBox::StripCentre::Outline))
{
    m_available->setObjectName(u"gridBcprint"_s);
    m_chosen->setObjectName(u"gridIbt1"_s);
    // Whatever size it takes, the picker stands in the middle of the screen.
    shell::CentreOnEveryResize(*this);
    designSerialGrid(*m_available, true);
    designSerialGrid(*m_chosen, false);
    editsHeaderOnDoubleClick(*m_available);
    editsHeaderOnDoubleClick(*m_chosen);
    m_take->setObjectName(u"cmdxuanz"_s);
    m_giveBack->setObjectName(u"cmdTx"_s);
    m_ok->setObjectName(u"cmdOK"_s);
    m_filter->setObjectName(u"cmdGuoLu"_s);
    m_auto->setObjectName(u"cmdquery"_s);
    auto *exit = new QPushButton(u"取消"_s, this);
    exit->setObjectName(u"cmdexit"_s);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"凭证行"_s, this));
    layout->addWidget(&list(), 1);
    auto *middle = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(u"可用的批次(序列号)"_s, this));
    left->addWidget(m_available, 1);
    middle->addLayout(left, 3);
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(m_take);
    arrows->addWidget(m_giveBack);
    arrows->addStretch();
    middle->addLayout(arrows);
    auto *right = new QVBoxLayout;
    auto *scan = new QHBoxLayout;
    scan->addWidget(new QLabel(u"条码扫描"_s, this));
    scan->addWidget(&m_scan->box(), 1);
    scan->addWidget(&m_scan->toggle());
    right->addLayout(scan);
    right->addWidget(m_chosen, 1);
    middle->addLayout(right, 2);
    layout->addLayout(middle, 2);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_ok, exit, m_filter})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(m_auto);
    layout->addLayout(buttons);

    // The filter panel over the window: each box narrows one column of the serial stock.
    m_filters->setObjectName(u"Picture1"_s);
    m_filters->setAutoFillBackground(true);
    auto *panel = new QGridLayout(m_filters);
    const char16_t *filters[][2] = {
        {u"txtBatchnum", u"批次编号"}, {u"txtIntrSerial", u"序列号"},
        {u"txtBatchId", u"批号"},      {u"txtSuppSerial", u"制造商序列号"},
        {u"txtCardCode", u"伙伴代码"}, {u"txtGrntStart", u"保修开始"},
        {u"txtGrntExp", u"保修结束"},  {u"txtCreateDate", u"创建日期"},
        {u"txtPrdDate", u"制造日期"},  {u"txtInDate", u"准入日期"},
        {u"txtExpDate", u"过期日期"}};
    for (int i = 0; i < 11; ++i) {
        auto *box = new QLineEdit(m_filters);
        box->setObjectName(QString::fromUtf16(filters[i][0]));
        panel->addWidget(new QLabel(QString::fromUtf16(filters[i][1]), m_filters), i, 0);
        panel->addWidget(box, i, 1);
        m_filterBoxes.append(box);
    }
    auto *find = new QPushButton(u"查询"_s, m_filters);
    find->setObjectName(u"cmdchaxun"_s);
    auto *close = new QPushButton(u"取消"_s, m_filters);
    close->setObjectName(u"cmdquxiao"_s);
    panel->addWidget(find, 11, 0);
    panel->addWidget(close, 11, 1);
    m_filters->hide();
    resize(900, 560);

    handle(&list(), &Grid::cellClicked, [this](int, int row) { lineClicked(row); });
    handle(m_available, &Grid::changed, [this](int, int row) { checkChosenQuantity(row); });
    handle(m_chosen, &Grid::cellClicked,
           [this](int, int row) { m_giveBack->setEnabled(row >= 1 && picking()); });
    handle(m_take, &QPushButton::clicked, [this](bool) { take(); });
    handle(m_giveBack, &QPushButton::clicked, [this](bool) { giveBack(); });
    handle(m_ok, &QPushButton::clicked, [this](bool) {
        if (CommitSelection())
            cancel();
    });
    handle(exit, &QPushButton::clicked, [this](bool) { cancel(); });
    handle(m_auto, &QPushButton::clicked, [this](bool) { autoSelect(); });
    // Scanning on or off, the arrows wait for the next click on a line or a chosen row.
    handle(m_scan, &ScanBox::switched, [this](bool) {
        m_take->setEnabled(false);
        m_giveBack->setEnabled(false);
    });
    handle(m_filter, &QPushButton::clicked, [this](bool) {
        m_filters->adjustSize();
        m_filters->move((width() - m_filters->width()) / 2, (height() - m_filters->height()) / 2);
        m_filters->raise();
        m_filters->show();
    });
    handle(find, &QPushButton::clicked, [this](bool) { query(); });
    handle(close, &QPushButton::clicked, [this](bool) { m_filters->hide(); });
}

void FrmABatchOutput::Form_Load()
{
    m_available->setMaxRows(0);
    m_chosen->setMaxRows(0);
    // Opened without a document the window only shows: nothing but 取消 does anything.
    applyMode();
}

void FrmABatchOutput::pickFor(QWidget &caller, const frame::SerialPickDocument &document,
                              const QList<frame::SerialDemandLine> &lines,
                              QList<suite::clsIbt1> &picks)
{
    if (lines.isEmpty())
        return;
    auto *picker = qobject_cast<FrmABatchOutput *>(
        shell::WindowRegistry::instance().window(u"FrmABatchOutput"_s));
    if (!picker)
        return;
    picker->setDocument(document, lines, &picks);
    picker->showFor(caller);
}

void FrmABatchOutput::setDocument(const frame::SerialPickDocument &document,
                                  const QList<frame::SerialDemandLine> &lines,
                                  QList<suite::clsIbt1> *picks)
{
    m_document = document;
    m_picks = picks;
    m_stored.clear();
    m_demands.clear();
    applyMode();
    Grid &grid = list();
    grid.setMaxRows(int(lines.size()));
    for (int row = 1; row <= grid.maxRows(); ++row) {
        const frame::SerialDemandLine &d = lines[row - 1];
        m_demands.append(
            {d.line, d.number, d.itemNo, d.whsCode, d.whsName, frame::numericValue(d.demand)});
        const std::pair<int, QString> cells[] = {
            {Number, d.number},   {Item, d.itemNo},     {ItemName, d.itemName},
            {WhsCode, d.whsCode}, {WhsName, d.whsName}, {Required, d.demand},
            {Picked, d.picked},   {Open, d.open},       {Batches, d.rows},
            {Remark, d.remark},   {Kind, d.itemBtch}};
        for (const auto &[col, text] : cells)
            grid.setText(row, col, text);
        // The row header names the document line.
        grid.setText(row, 0, QString::number(d.line));
    }
    // Until a line is clicked the line handed over last is the current one.
    if (grid.maxRows() >= 1)
        grid.setActiveCell(grid.maxRows(), 1);
}

void FrmABatchOutput::applyMode()
{
    if (m_scan->scanning())
        toggleScanning();
    for (QPushButton *b : {m_filter, m_ok, m_auto, &m_scan->toggle()})
        b->setEnabled(picking());
    m_scan->box().clear();
    m_scan->box().setReadOnly(!picking());
    m_take->setEnabled(false);
    m_giveBack->setEnabled(false);
    for (Grid *g : {&list(), m_available, m_chosen}) {
        g->setMaxRows(0);
        g->setOperationMode(picking() ? Grid::OperationMode::Normal
                                      : Grid::OperationMode::ExtendedSelection);
    }
}

int FrmABatchOutput::currentLine() const
{
    const int row = list().activeRow();
    return row >= 1 && row <= m_demands.size() ? row : 0;
}

void FrmABatchOutput::lineClicked(int row)
{
    m_take->setEnabled(false);
    m_giveBack->setEnabled(false);
    if (row < 1 || row > m_demands.size())
        return;
    if (picking()) {
        RefreshLineTotals(row);
        for (QLineEdit *box : std::as_const(m_filterBoxes))
            box->clear();
        query();
        return;
    }
    // A view reads the stored movements once, at its first click; a stock transfer's line
    // moves out of one warehouse and into another, so its rows are read for the clicked row's
    // warehouse at every click.
    const bool transfer = m_document.baseEntry.compare(u"frmAOwtr"_s, Qt::CaseInsensitive) == 0;
    if (m_stored.isEmpty() || transfer) {
        m_stored.clear();
        qe::db::Conditions lineRows;
        lineRows.add(u"F_BaseEntry = ? and F_BaseNum = ? and F_WhsCode = ?"_s,
                     {m_document.baseEntry, list().text(row, Number).trimmed(),
                      list().text(row, WhsCode).trimmed()});
        suiterules::clsBusIbt1().QueryForGridIbt1(m_stored, suitestore::SerialGrid::Lines,
                                                  lineRows);
    }
    list().setActiveCell(row, 1);
    ShowLineSerials(row);
}

void FrmABatchOutput::RefreshLineTotals(int row)
{
    list().setActiveCell(row, 1);
    const Demand &d = m_demands[row - 1];
    double picked = 0;
    int count = 0;
    for (suite::clsIbt1 &p : *m_picks)
        if (frame::numericValue(p.BaseNum) == frame::numericValue(d.number) &&
            p.BaseLinNum == d.line) {
            // A chosen serial is an open, outgoing movement, saved so with the document.
            p.Status = 1;
            p.Direction = -1;
            picked += p.Quantity;
            ++count;
        }
    list().setText(row, Picked, plain(picked));
    list().setText(row, Open, plain(number(list(), row, Required) - picked));
    list().setText(row, Batches, QString::number(count));
    ShowLineSerials(row);
}

void FrmABatchOutput::ShowLineSerials(int row)
{
    const Demand &d = m_demands[row - 1];
    const QList<suite::clsIbt1> &from = picking() ? *m_picks : m_stored;
    m_chosen->setMaxRows(0);
    for (const suite::clsIbt1 &p : from)
        if (frame::numericValue(p.BaseNum) == frame::numericValue(d.number) &&
            p.BaseLinNum == d.line) {
            m_chosen->setMaxRows(m_chosen->maxRows() + 1);
            writeSerialRow(*m_chosen, m_chosen->maxRows(), p, false);
            // A stored document's line shows how it is managed by its first movement.
            if (!picking() && m_chosen->maxRows() == 1)
                list().setText(row, Kind, p.IntrSerial.isEmpty() ? u"2"_s : u"1"_s);
        }
}

void FrmABatchOutput::writeSerialRow(Grid &grid, int row, const suite::clsIbt1 &serial,
                                     bool available)
{
    for (int col = 1; col <= frame::SerialColumns; ++col) {
        const QVariant value = qe::getProperty(serial, frame::serialProperty(col));
        QString text;
        if (value.metaType() == QMetaType::fromType<qe::OleDate>())
            text = value.value<qe::OleDate>().toDate().toString(u"yyyy-MM-dd"_s);
        else if (value.metaType() == QMetaType::fromType<double>())
            text = plain(value.toDouble());
        else
            text = value.toString();
        // The chosen list shows every movement as open and in the grid's one direction.
        if (frame::serialProperty(col) == u"Status")
            text = frame::serialStatusText(available ? serial.Status : 1);
        else if (!available && frame::serialProperty(col) == u"Direction")
            text = u"1"_s;
        grid.setText(row, available ? availableCol(col) : col, text);
    }
}

void FrmABatchOutput::query()
{
    const int row = currentLine();
    if (row < 1) {
        say(u"请选择需要查询的凭证行"_s);
        return;
    }
    if (m_chosen->maxRows() == 0)
        RefreshLineTotals(row);
    qe::db::Conditions stock;
    stock.add(u"F_Status = 1 and F_ItemCode = ? and F_WhsCode = ?"_s,
              {list().text(row, Item).trimmed(), list().text(row, WhsCode).trimmed()});
    const char *columns[] = {"F_Batchnum", "F_IntrSerial", "F_BatchId", "F_SuppSerial",
                             "F_CardCode", "F_GrntStart",  "F_GrntExp", "F_CreateDate",
                             "F_PrdDate",  "F_InDate",     "F_ExpDate"};
    for (int i = 0; i < m_filterBoxes.size(); ++i)
        if (const QString text = m_filterBoxes[i]->text().trimmed(); !text.isEmpty())
            stock.add(QString::fromLatin1(columns[i]) + u" like ?"_s, {qe::db::likeContains(text)});
    QList<suite::clsOibt> rows;
    suiterules::clsBusOibt().QueryForSql(rows, stock);
    m_available->setMaxRows(0);
    for (const suite::clsOibt &r : std::as_const(rows)) {
        suite::clsIbt1 shown;
        for (int col = 1; col <= frame::SerialColumns; ++col)
            qe::putProperty(shown, frame::serialProperty(col),
                            qe::getProperty(r, frame::serialProperty(col)));
        shown.Quantity -= FindGridRow(QString::number(r.SysSerial, 'f', 0), *m_chosen);
        if (shown.Quantity <= 0)
            continue;
        m_available->setMaxRows(m_available->maxRows() + 1);
        writeSerialRow(*m_available, m_available->maxRows(), shown, true);
    }
    m_filters->hide();
}

double FrmABatchOutput::FindGridRow(const QString &key, Grid &grid)
{
    for (int row = 1; row <= grid.maxRows(); ++row)
        if (grid.text(row, 1).trimmed() == key.trimmed()) {
            grid.setActiveCell(row, QtyCol);
            return number(grid, row, QtyCol);
        }
    // A search that finds no row leaves the current cell on the last row it looked at.
    grid.setActiveCell(grid.maxRows(), 1);
    return 0;
}

void FrmABatchOutput::checkChosenQuantity(int row)
{
    Grid &g = *m_available;
    const double wanted = number(g, row, TakeCol);
    if (wanted <= 0) {
        say(u"输入错误数值，请重新输入"_s);
        g.setText(row, TakeCol, {});
        return;
    }
    const double available = number(g, row, QtyCol);
    if (!g.text(row, 4).trimmed().isEmpty()) {
        // A serial is taken whole or not at all.
        const double asked = std::round(wanted * 1e6) / 1e6;
        if (available == asked)
            g.setText(row, TakeCol, plain(std::trunc(asked)));
        else {
            say(u"序列号数量必须一次使用，不能分批"_s);
            g.setText(row, TakeCol, {});
        }
    } else if (available >= wanted) {
        g.setText(row, TakeCol, plain(std::round(wanted * 1e6) / 1e6));
    } else {
        say(u"数量不能大于库存量"_s);
        g.setText(row, TakeCol, {});
    }
    m_take->setEnabled(true);
}

void FrmABatchOutput::take()
{
    const int line = currentLine();
    if (line < 1)
        return;
    Grid &lines = list();
    Grid &a = *m_available;
    const Demand &d = m_demands[line - 1];
    const int count = a.maxRows();
    for (int row = 1; row <= count; ++row) {
        const double wanted = number(a, row, TakeCol);
        if (wanted <= 0)
            continue;
        const double open = number(lines, line, Open);
        if (open <= 0)
            break;
        const double taken = wanted >= open ? open : wanted;
        const double serial = number(a, row, 1);
        if (FindGridRow(a.text(row, 1), *m_chosen) > 0) {
            // The chosen list shows the current line's movements: the one taken more of is
            // that line's, whatever another line of the same item and place took of it.
            for (suite::clsIbt1 &p : *m_picks)
                if (p.SysSerial == serial && p.ItemCode == d.itemNo.trimmed() &&
                    p.WhsCode == d.whsCode.trimmed() && holds(d, p)) {
                    p.Quantity += taken;
                    break;
                }
            const int chosenRow = m_chosen->activeRow();
            m_chosen->setText(chosenRow, QtyCol,
                              plain(number(*m_chosen, chosenRow, QtyCol) + taken));
        } else {
            suite::clsIbt1 pick;
            for (int col = 1; col <= frame::SerialColumns; ++col)
                qe::putProperty(pick, frame::serialProperty(col),
                                a.text(row, availableCol(col)).trimmed());
            pick.SysSerial = serial;
            pick.Quantity = taken;
            pick.CardCode = m_document.cardCode;
            pick.CardName = m_document.cardName;
            pick.Status = 1;
            pick.Direction = -1;
            pick.CreateDate = m_document.createDate;
            pick.BaseType = m_document.baseType;
            pick.BaseEntry = m_document.baseEntry;
            pick.BaseNum = plain(frame::numericValue(d.number));
            pick.BaseLinNum = qint16(d.line);
            const int chosen = m_chosen->maxRows() + 1;
            m_chosen->setMaxRows(chosen);
            writeSerialRow(*m_chosen, chosen, pick, false);
            // Until the line is shown again the new row shows the stock row's state and
            // direction and the line's document number as they stand; the record holds its own.
            for (int col : {19, 20})
                m_chosen->setText(chosen, col, a.text(row, availableCol(col)));
            m_chosen->setText(chosen, 28, lines.text(line, Number));
            lines.setText(line, Batches, qe::numberText(number(lines, line, Batches) + 1));
            m_picks->append(pick);
        }
        lines.setText(line, Picked, plain(number(lines, line, Picked) + taken));
        lines.setText(line, Open, plain(open - taken));
        a.setText(row, TakeCol, plain(wanted - taken));
        a.setText(row, QtyCol, plain(number(a, row, QtyCol) - taken));
        if (wanted >= open)
            break;
    }
    for (int row = a.maxRows(); row >= 1; --row)
        if (number(a, row, QtyCol) <= 0)
            a.deleteRow(row);
    m_take->setEnabled(false);
}

void FrmABatchOutput::giveBack()
{
    const int row = m_chosen->activeRow();
    const int line = currentLine();
    if (row < 1 || row > m_chosen->maxRows() || line < 1)
        return;
    Grid &c = *m_chosen;
    Grid &lines = list();
    const QString key = c.text(row, 1).trimmed();
    const QString item = c.text(row, 7).trimmed();
    const QString whs = c.text(row, 10).trimmed();
    const double qty = number(c, row, QtyCol);
    lines.setText(line, Picked, plain(number(lines, line, Picked) - qty));
    lines.setText(line, Open, plain(number(lines, line, Open) + qty));
    lines.setText(line, Batches, qe::numberText(number(lines, line, Batches) - 1));
    if (FindGridRow(key, *m_available) > 0) {
        const int at = m_available->activeRow();
        m_available->setText(at, QtyCol, plain(number(*m_available, at, QtyCol) + qty));
    } else {
        const int at = m_available->maxRows() + 1;
        m_available->setMaxRows(at);
        for (int col = 1; col <= frame::SerialColumns; ++col)
            m_available->setText(at, availableCol(col), c.text(row, col));
        m_available->setText(at, availableCol(13), m_document.cardCode);
        m_available->setText(at, availableCol(14), m_document.cardName);
        m_available->setText(at, availableCol(21),
                             m_document.createDate.toDate().toString(u"yyyy-MM-dd"_s));
        m_available->setText(at, availableCol(26), m_document.baseType);
        m_available->setText(at, availableCol(27), m_document.baseEntry);
        m_available->setText(at, availableCol(28), lines.text(line, Number));
        m_available->setText(at, availableCol(29), QString::number(m_demands[line - 1].line));
    }
    // The movement given back is the current line's, as the chosen list shows it.
    const Demand &d = m_demands[line - 1];
    for (qsizetype i = 0; i < m_picks->size(); ++i) {
        const suite::clsIbt1 &p = (*m_picks)[i];
        if (p.SysSerial == frame::numericValue(key) && p.ItemCode == item && p.WhsCode == whs &&
            holds(d, p)) {
            m_picks->removeAt(i);
            break;
        }
    }
    c.deleteRow(row);
    m_giveBack->setEnabled(false);
}

void FrmABatchOutput::autoSelect()
{
    if (!m_picks->isEmpty() && qe::ui::msgBox(u"你有选择数据，如果继续，已选择的数据会删除"_s,
                                              qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
        return;
    m_picks->clear();
    m_available->setMaxRows(0);
    m_chosen->setMaxRows(0);
    Grid &lines = list();
    for (int row = 1; row <= m_demands.size(); ++row) {
        const Demand &d = m_demands[row - 1];
        lines.setActiveCell(row, 1);
        for (int col : {Picked, Open, Batches})
            lines.setText(row, col, {});
        double need = d.required;
        qe::db::Conditions stock;
        stock.add(u"F_Status = 1 and F_ItemCode = ? and F_WhsCode = ?"_s,
                  {lines.text(row, Item).trimmed(), lines.text(row, WhsCode).trimmed()});
        QList<suite::clsOibt> rows;
        suiterules::clsBusOibt().QueryForSql(rows, stock);
        for (const suite::clsOibt &r : std::as_const(rows)) {
            if (need <= 0)
                break;
            suite::clsIbt1 pick;
            for (int col = 1; col <= frame::SerialColumns; ++col)
                qe::putProperty(pick, frame::serialProperty(col),
                                qe::getProperty(r, frame::serialProperty(col)));
            pick.LineNum = 0;
            pick.Quantity = std::min(r.Quantity, need);
            need -= pick.Quantity;
            pick.CardCode = m_document.cardCode;
            pick.CardName = m_document.cardName;
            pick.Status = 1;
            pick.Direction = -1;
            pick.CreateDate = m_document.createDate;
            pick.BaseType = m_document.baseType;
            pick.BaseEntry = m_document.baseEntry;
            pick.BaseNum = d.number.trimmed();
            pick.BaseLinNum = qint16(d.line);
            m_picks->append(pick);
        }
    }
}

bool FrmABatchOutput::CommitSelection()
{
    // A pick of no listed line goes, and the chosen list with it until a line is shown again.
    if (m_picks->removeIf([this](const suite::clsIbt1 &pick) {
            return std::none_of(m_demands.cbegin(), m_demands.cend(),
                                [&](const Demand &d) { return holds(d, pick); });
        }) > 0)
        m_chosen->setMaxRows(0);
    for (const Demand &d : std::as_const(m_demands))
        if (pickedFor(d) != d.required) {
            say(u"数量与需求不符，请核对"_s);
            return false;
        }
    return true;
}

void FrmABatchOutput::toggleScanning()
{
    m_scan->toggleScanning();
}

bool FrmABatchOutput::lineMatches(int row, const suite::clsOibt &serial, bool trimmedItem) const
{
    const QString item = trimmedItem ? list().text(row, Item).trimmed() : list().text(row, Item);
    const int kind = serial.IntrSerial.isEmpty() ? 2 : 1;
    return item.compare(serial.ItemCode, Qt::CaseInsensitive) == 0 &&
           int(number(list(), row, Kind)) == kind &&
           list().text(row, WhsCode).trimmed() == serial.WhsCode;
}

void FrmABatchOutput::ScanSerialOut(const QString &code)
{
    QList<suite::clsOibt> rows;
    qe::db::Conditions bySerial;
    bySerial.add(u"F_Status = 1 and F_IntrSerial = ?"_s, {code});
    suiterules::clsBusOibt().QueryForSql(rows, bySerial);
    if (!rows.isEmpty())
        return TakeScannedSerial(rows.last());
    qe::db::Conditions byBatch;
    byBatch.add(u"F_Status = 1 and F_Batchnum = ?"_s, {code});
    suiterules::clsBusOibt().QueryForSql(rows, byBatch);
    // The last row read that some line takes, the first such line from the top being current.
    for (qsizetype i = rows.size() - 1; i >= 0; --i)
        for (int row = 1; row <= m_demands.size(); ++row) {
            list().setActiveCell(row, 1);
            if (lineMatches(row, rows[i], true))
                return TakeScannedSerial(rows[i]);
        }
    m_scan->box().clear();
    m_scan->showMessage(u"不能识别自动放弃"_s);
}

void FrmABatchOutput::TakeScannedSerial(const suite::clsOibt &serial)
{
    Grid &lines = list();
    if (m_demands.isEmpty())
        return m_scan->showMessage(u"匹配失败"_s);
    if (currentLine() < 1)
        lines.setActiveCell(1, 1);
    int line = currentLine();
    if (lineMatches(line, serial, false)) {
        if (number(lines, line, Open) <= 0)
            return m_scan->showMessage(u"需求不足"_s);
        if (number(lines, line, Required) == number(lines, line, Open))
            RefreshLineTotals(line);
    } else {
        line = 0;
        for (int row = 1; row <= m_demands.size() && !line; ++row) {
            lines.setActiveCell(row, 1);
            if (lineMatches(row, serial, false))
                line = row;
        }
        if (!line)
            return m_scan->showMessage(u"匹配失败"_s);
        if (number(lines, line, Open) <= 0)
            return m_scan->showMessage(u"需求不足"_s);
        RefreshLineTotals(line);
    }
    const double open = number(lines, line, Open);
    if (open <= 0)
        return m_scan->showMessage(u"需求不足"_s);
    if (FindGridRow(QString::number(serial.SysSerial, 'f', 0), *m_chosen) > 0) {
        m_scan->box().clear();
        return m_scan->showMessage(u"记录重复自动放弃"_s);
    }
    const double taken = std::min(open, serial.Quantity);
    m_available->setMaxRows(0);
    suite::clsIbt1 pick;
    // The movement takes the stock row's texts without their surrounding blanks and its dates
    // as calendar days, without their time.
    for (int col = 1; col <= frame::SerialColumns; ++col) {
        QVariant value = qe::getProperty(serial, frame::serialProperty(col));
        if (value.metaType() == QMetaType::fromType<QString>())
            value = value.toString().trimmed();
        else if (value.metaType() == QMetaType::fromType<qe::OleDate>())
            value = QVariant::fromValue(qe::OleDate::fromDate(value.value<qe::OleDate>().toDate()));
        qe::putProperty(pick, frame::serialProperty(col), value);
    }
    pick.LineNum = 0;
    pick.Quantity = taken;
    pick.CardCode = m_document.cardCode;
    pick.CardName = m_document.cardName;
    pick.Status = 1;
    pick.Direction = -1;
    pick.CreateDate = m_document.createDate;
    pick.BaseType = m_document.baseType;
    pick.BaseEntry = m_document.baseEntry;
    pick.BaseNum = plain(frame::numericValue(lines.text(line, Number)));
    pick.BaseLinNum = qint16(m_demands[line - 1].line);
    m_chosen->setMaxRows(m_chosen->maxRows() + 1);
    writeSerialRow(*m_chosen, m_chosen->maxRows(), pick, false);
    m_chosen->setText(m_chosen->maxRows(), 2, {}); // the save numbers the movements
    m_chosen->setText(m_chosen->maxRows(), 20, u"-1"_s); // the scan's own direction, until a refresh
    // and the line's document number as the line spells it
    m_chosen->setText(m_chosen->maxRows(), 28, lines.text(line, Number));
    m_picks->append(pick);
    lines.setText(line, Picked, plain(number(lines, line, Picked) + taken));
    lines.setText(line, Open, plain(open - taken));
    lines.setText(line, Batches, qe::numberText(number(lines, line, Batches) + 1));
}

} // namespace stockapp
