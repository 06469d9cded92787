#include "FrmABatchInput.h"

#include "app/capture/SerialRows.h"
#include "app/capture/frmABCUpdate.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Row.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/SerialRules.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace stockapp {

using namespace Qt::StringLiterals;
using suite::clsOibt;

namespace {

// The serial list's columns the picker reads on its own.
constexpr int SystemNumberCol = 1;
constexpr int LineNumberCol = 2;
constexpr int QuantityCol = 12;
constexpr int SerialStatusCol = 19;
constexpr int BaseNumberCol = 28;
constexpr int BaseLineCol = 29;

// A serial record on its row of the serial grid, its state in words.
void showSerial(frame::GridBinding &binding, qe::widgets::Grid &serials, int row,
                const qe::Record &record)
{
    binding.showRow(row, record);
    serials.setText(row, SerialStatusCol,
                    frame::serialStatusText(qe::getProperty(record, u"Status"_s).toInt()));
}

// The columns of the line grid; the row header names the document line.
enum LineCol : int {
    Line = 0,
    Doc,
    Item,
    Desc,
    WhsCode,
    WhsName,
    Demand,
    Created,
    Open,
    Count,
    Remark,
    Kind,
    LineCols = Kind
};

const char *const LineHeaders[] = {"单据编号", "物料编号", "物料描述", "仓库代码",
                                   "仓库名称", "总需求",   "已创建汇总", "未清数量",
                                   "总批次",   "备注",     "序列号/批次"};

QPushButton *button(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QString number(double value)
{
    return qe::numberText(value);
}

} // namespace

FrmABatchInput::FrmABatchInput(QWidget *parent)
    : FunctionWindow({.formName = u"FrmABatchInput"_s,
                      .caption = u"批次(序列号)入库扫描"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      m_lines(new qe::widgets::Grid(this)), m_serials(new qe::widgets::Grid(this)),
      m_scan(new ScanBox(*this, [this](const QString &code) { ProcessScan(code); })),
      m_autoAdd(new QCheckBox(u"自动添加"_s, this))
{
    m_lines->setObjectName(u"gridOibt"_s);
    m_serials->setObjectName(u"gridIbt1"_s);
    // Whatever size it takes, the picker stands in the middle of the screen.
    shell::CentreOnEveryResize(*this);
    m_autoAdd->setObjectName(u"chk3"_s);
    m_lines->setMaxCols(LineCols);
    editsHeaderOnDoubleClick(*m_lines);
    editsHeaderOnDoubleClick(*m_serials);
    for (int col = 1; col <= LineCols; ++col) {
        m_lines->setText(0, col, QString::fromUtf8(LineHeaders[col - 1]));
        m_lines->setColumnLocked(col, true);
    }
    auto *binding = new frame::GridBinding(*m_serials, frame::serialColumns(),
                                           [] { return frame::WindowMode::Modifying; });
    binding->setParent(this);

    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(u"凭证行"_s, this), 0, 0);
    layout->addWidget(m_lines, 1, 0, 1, 6);
    layout->addWidget(new QLabel(u"创建的批次(序列号)"_s, this), 2, 0);
    layout->addWidget(m_serials, 3, 0, 1, 6);
    layout->addWidget(new QLabel(u"条码扫描"_s, this), 4, 0);
    layout->addWidget(&m_scan->box(), 4, 1, 1, 2);
    layout->addWidget(&m_scan->toggle(), 4, 3);
    layout->addWidget(m_autoAdd, 4, 4);
    auto *create = button(u"cmdCreate"_s, u"自动创建(打印)"_s, this);
    auto *change = button(u"cmdChange"_s, u"全局更新"_s, this);
    auto *del = button(u"cmdDel"_s, u"删除行"_s, this);
    auto *ok = button(u"cmdok"_s, u"确定"_s, this);
    auto *exit = button(u"cmdexit"_s, u"取消"_s, this);
    int col = 0;
    for (QPushButton *b : {create, change, del, ok, exit})
        layout->addWidget(b, 5, col++);
    resize(900, 560);

    handle(m_lines, &qe::widgets::Grid::cellClicked, [this](int, int row) { lineClicked(row); });
    handle(binding, &frame::GridBinding::changeAccepted,
           [this](int row, int col) { serialEdited(row, col); });
    handle(create, &QPushButton::clicked, [this](bool) { createRun(); });
    handle(change, &QPushButton::clicked, [this](bool) { updateRange(); });
    handle(del, &QPushButton::clicked, [this](bool) { deleteRow(); });
    handle(ok, &QPushButton::clicked, [this](bool) {
        if (CheckQuantities())
            close();
    });
    handle(exit, &QPushButton::clicked, [this](bool) { close(); });
}

void FrmABatchInput::Form_Load()
{
    m_lines->setMaxRows(0);
    m_serials->setMaxRows(0);
    // Opened without a document the window only shows, and serves for editing its grids'
    // headers.
    applyMode();
}

void FrmABatchInput::openFor(QWidget &caller, const BatchInputContext &context,
                             QList<clsOibt> &collection, const QList<clsOibt> &lines)
{
    shell::WindowRegistry::instance().open<FrmABatchInput>(
        u"FrmABatchInput"_s,
        [&](FrmABatchInput &picker) {
            picker.setContext(context);
            picker.setOibtValue(collection);
        },
        [&](FrmABatchInput &picker) {
            picker.setLines(lines);
            frame::showModalTo(picker, caller);
        });
}

void FrmABatchInput::setContext(const BatchInputContext &context)
{
    m_context = context;
    if (isOpen())
        applyMode();
}

void FrmABatchInput::applyMode()
{
    const bool editable = m_context.editable;
    m_scan->box().setReadOnly(!editable);
    for (const QString &name : {u"cmdCreate"_s, u"cmdChange"_s, u"cmdDel"_s, u"cmdok"_s})
        findChild<QPushButton *>(name)->setEnabled(editable);
    m_stored.clear();
    m_scan->toggle().setEnabled(editable);
    m_autoAdd->setEnabled(editable);
    for (qe::widgets::Grid *grid : {m_lines, m_serials})
        grid->setOperationMode(editable ? qe::widgets::Grid::OperationMode::Normal
                                        : qe::widgets::Grid::OperationMode::ExtendedSelection);
}

void FrmABatchInput::setOibtValue(QList<clsOibt> &collection)
{
    m_taken = &collection;
}

void FrmABatchInput::setLines(const QList<clsOibt> &lines)
{
    m_lines->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        const clsOibt &l = lines[row - 1];
        const QString texts[] = {QString::number(l.BaseLinNum), l.BaseNum, l.ItemCode,
                                 l.ItemName, l.WhsCode, l.WhsName, number(l.Quantity),
                                 u"0"_s, number(l.Quantity), u"0"_s, l.Remark,
                                 // A stored document's line learns its kind when clicked.
                                 m_context.editable ? QString::number(l.Status) : QString()};
        for (int col = Line; col <= LineCols; ++col)
            m_lines->setText(row, col, texts[col]);
    }
    // Each line's totals over what the collection holds for it; the last line is the current.
    for (int row = 1; row <= m_lines->maxRows(); ++row)
        ShowLineSerials(row);
    makeCurrent(int(lines.size()));
    m_serials->setMaxRows(0);
}

bool FrmABatchInput::belongs(const clsOibt &record, int line) const
{
    return frame::numericValue(record.BaseNum) == frame::numericValue(m_lines->text(line, Doc)) &&
           record.BaseLinNum == m_lines->text(line, Line).toInt();
}

void FrmABatchInput::makeCurrent(int line)
{
    m_current = line;
    if (line >= 1 && line <= m_lines->maxRows())
        m_lines->setActiveCell(line, std::max(1, m_lines->activeCol()));
}

int FrmABatchInput::kindOf(int line) const
{
    return m_lines->text(line, Kind).toInt();
}

void FrmABatchInput::ShowLineSerials(int line)
{
    makeCurrent(line);
    m_serials->setMaxRows(0);
    double created = 0;
    int count = 0;
    auto *binding = findChild<frame::GridBinding *>();
    if (m_taken)
        for (clsOibt &record : *m_taken) {
            if (!belongs(record, line))
                continue;
            record.Status = 1;
            record.Direction = 1;
            m_serials->setMaxRows(m_serials->maxRows() + 1);
            showSerial(*binding, *m_serials, m_serials->maxRows(), record);
            created += record.Quantity;
            ++count;
        }
    const double demand = frame::numericValue(m_lines->text(line, Demand));
    m_lines->setText(line, Created, number(created));
    m_lines->setText(line, Open, number(demand - created));
    m_lines->setText(line, Count, QString::number(count));
}

void FrmABatchInput::lineClicked(int row)
{
    if (row < 1)
        return;
    if (m_context.editable)
        return ShowLineSerials(row);
    if (m_stored.isEmpty() && m_lines->maxRows() >= 1) {
        qe::db::Conditions stored;
        stored.add(u"F_BaseEntry = ? and F_BaseNum = ?"_s,
                   {m_context.baseEntry, m_lines->text(1, Doc).trimmed()});
        suiterules::clsBusIbt1().QueryForGridIbt1(m_stored, suitestore::SerialGrid::Lines,
                                                  stored);
    }
    ShowStoredSerials(row);
}

void FrmABatchInput::ShowStoredSerials(int line)
{
    makeCurrent(line);
    m_serials->setMaxRows(0);
    auto *binding = findChild<frame::GridBinding *>();
    for (suite::clsIbt1 &record : m_stored) {
        if (frame::numericValue(record.BaseNum) != frame::numericValue(m_lines->text(line, Doc)) ||
            record.BaseLinNum != m_lines->text(line, Line).toInt())
            continue;
        record.Status = 1;
        record.Direction = 1;
        const int row = m_serials->maxRows() + 1;
        m_serials->setMaxRows(row);
        showSerial(*binding, *m_serials, row, record);
        if (row == 1)
            m_lines->setText(line, Kind, record.IntrSerial.trimmed().isEmpty() ? u"2"_s : u"1"_s);
    }
}

void FrmABatchInput::readSerialRow(int row, clsOibt &record, bool editing)
{
    for (int col = 1; col <= frame::SerialColumns; ++col) {
        // The list shows the serial master's line number; the stock record keeps its own.
        if (col == LineNumberCol)
            continue;
        const QString text = m_serials->text(row, col).trimmed();
        const QString property = frame::serialProperty(col);
        if (col == BaseNumberCol) {
            record.BaseNum = number(frame::numericValue(text));
        } else if (col == QuantityCol && editing && frame::numericValue(text) != 1 &&
                   !record.IntrSerial.isEmpty()) {
            qe::ui::msgBox(u"序列号数量只能为１"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            m_serials->setText(row, col, u"1"_s);
            record.Quantity = 1;
        } else if (!text.isEmpty() ||
                   record.recordType().property(property)->kind != qe::Kind::Date) {
            // A blank date cell leaves the record's date as it is.
            frame::putText(record, property, text);
        }
    }
    record.Status = 1;
    record.Direction = 1;
}

qsizetype FrmABatchInput::recordOfRow(int row) const
{
    const double serial = frame::strictValue(m_serials->text(row, SystemNumberCol));
    const double document = frame::numericValue(m_serials->text(row, BaseNumberCol));
    const qint16 line = frame::int16Value(frame::numericValue(m_serials->text(row, BaseLineCol)));
    for (qsizetype i = 0; i < m_taken->size(); ++i) {
        const clsOibt &r = (*m_taken)[i];
        if (r.SysSerial == serial && frame::numericValue(r.BaseNum) == document &&
            r.BaseLinNum == line)
            return i;
    }
    return -1;
}

void FrmABatchInput::AddRecordFromRow(int row)
{
    clsOibt record;
    readSerialRow(row, record, false);
    m_taken->append(record);
}

void FrmABatchInput::createRun()
{
    if (m_lines->maxRows() < 1)
        return;
    const int line = m_current >= 1 && m_current <= m_lines->maxRows() ? m_current : 1;
    ShowLineSerials(line);
    const double open = frame::numericValue(m_lines->text(line, Open));
    if (open <= 0) {
        qe::ui::msgBox(u"需求不足，不用创建"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return;
    }
    auto *create = qobject_cast<captureapp::SerialPanelWindow *>(
        shell::WindowRegistry::instance().window(u"frmABCCreate"_s));
    if (!create)
        return;
    const bool bySerial = kindOf(line) == 1;
    // The line's item, place and the document's partner are the run's and stay so.
    const std::pair<const char16_t *, QString> preset[] = {
        {u"txtIntrSerial", QString()},
        {u"txtISBZ", QString()},
        {u"txtitemcode", m_lines->text(line, Item).trimmed()},
        {u"txtWhscode", m_lines->text(line, WhsCode).trimmed()},
        {u"txtCardCode", m_context.cardCode},
        {u"txtQuantity", bySerial ? number(std::floor(open)) : u"1"_s}};
    for (const auto &[name, value] : preset)
        create->box(QString::fromUtf16(name)).setText(value);
    QStringList locked = {u"txtitemcode"_s, u"txtWhscode"_s, u"txtCardCode"_s};
    locked += bySerial ? QStringList{u"txtBatchnum"_s}
                       : QStringList{u"txtIntrSerial"_s, u"txtISBZ"_s};
    for (const QString &name : std::as_const(locked))
        create->box(name).setReadOnly(true);
    create->nameLabel(u"lblcardname"_s).setText(m_context.cardName);
    for (const QString &name : {u"cmdDragItem"_s, u"cmdQueryCard"_s})
        if (auto *finder = create->findChild<QPushButton *>(name))
            finder->setEnabled(false);
    create->setSpdBarCode(*m_serials);
    const int before = m_serials->maxRows();
    // The panel runs this in the handlers' trap once it has closed.
    create->showModalFor(*this, [this, line, open, before, bySerial] {
        const int after = m_serials->maxRows();
        for (int row = before + 1; row <= after; ++row) {
            if (!bySerial)
                m_serials->setText(row, 12, number(open));
            m_serials->setText(row, 20, u"1"_s);
            m_serials->setText(row, 26, m_context.baseType);
            m_serials->setText(row, 27, m_context.baseEntry);
            m_serials->setText(row, 28, m_lines->text(line, Doc));
            m_serials->setText(row, 29, m_lines->text(line, Line));
            AddRecordFromRow(row);
        }
        if (after > before)
            ShowLineSerials(line);
    });
}

void FrmABatchInput::updateRange()
{
    auto *update = qobject_cast<captureapp::frmABCUpdate *>(
        shell::WindowRegistry::instance().window(u"frmABCUpdate"_s));
    if (!update)
        return;
    // Status, partner, place, item and batch stay the document's.
    update->statusList().setEnabled(false);
    for (const QString &name :
         {u"txtCardCode"_s, u"txtWhscode"_s, u"txtitemcode"_s, u"txtBatchnum"_s})
        update->box(name).setReadOnly(true);
    for (const QString &name : {u"cmdDragItem"_s, u"cmdQueryCard"_s})
        if (auto *finder = update->findChild<QPushButton *>(name))
            finder->setEnabled(false);
    update->setSpdBarCode(*m_serials);
    // Once the window has closed, each row's record follows its row, the row counted in the
    // window's panel. A row that cannot be read says why; the rows after it are edited still.
    update->updateRowsFor(*this, [this](int first, int last) {
        m_scan->runShowingProgress(first, std::min(last, m_serials->maxRows()), [this](int row) {
            trapped([&] { serialEdited(row, SystemNumberCol); });
        });
        if (m_current >= 1)
            ShowLineSerials(m_current);
    });
}

void FrmABatchInput::serialEdited(int row, int col)
{
    if (const qsizetype record = recordOfRow(row); record >= 0)
        readSerialRow(row, (*m_taken)[record], true);
    if (col != SystemNumberCol)
        ShowLineSerials(m_current);
}

void FrmABatchInput::deleteRow()
{
    const int row = m_serials->activeRow();
    if (m_serials->maxRows() < 1 || row < 1)
        return;
    if (const qsizetype record = recordOfRow(row); record >= 0)
        m_taken->removeAt(record);
    ShowLineSerials(m_current);
}

bool FrmABatchInput::CheckQuantities()
{
    const auto kept = [this](const clsOibt &r) {
        for (int line = 1; line <= m_lines->maxRows(); ++line)
            if (belongs(r, line) &&
                r.ItemCode.compare(m_lines->text(line, Item).trimmed(), Qt::CaseInsensitive) == 0 &&
                r.WhsName.compare(m_lines->text(line, WhsName).trimmed(), Qt::CaseInsensitive) ==
                    0)
                return true;
        return false;
    };
    if (m_taken->removeIf([&](const clsOibt &r) { return !kept(r); }) > 0)
        m_serials->setMaxRows(0);
    for (int line = 1; line <= m_lines->maxRows(); ++line) {
        double sum = 0;
        for (const clsOibt &r : std::as_const(*m_taken))
            if (belongs(r, line))
                sum += r.Quantity;
        if (sum != frame::numericValue(m_lines->text(line, Demand))) {
            qe::ui::msgBox(u"数量与需求不符，请核对"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
            return false;
        }
    }
    return true;
}

QList<suite::clsbcprint> FrmABatchInput::serialMaster(const QString &column, const QString &code)
{
    QList<suite::clsbcprint> found;
    qe::db::Cursor q = qe::db::Connection::ofThread().exec(
        {u"select * from t_bcprint where %1 = ? order by F_SysSerial, F_LineNum"_s.arg(column),
         {code}});
    while (q.next()) {
        suite::clsbcprint s;
        qe::db::Row(q).fill(s);
        found.append(s);
    }
    return found;
}

void FrmABatchInput::ProcessScan(const QString &code)
{
    qe::db::Cursor inStock = qe::db::Connection::ofThread().exec(
        {u"select 1 from t_oibt where F_Status = 1 and F_IntrSerial = ? limit 1"_s, {code}});
    if (inStock.next())
        return m_scan->showMessage(u"序列号使用中重复"_s);
    for (const QString &column : {u"F_IntrSerial"_s, u"F_Batchnum"_s}) {
        const QList<suite::clsbcprint> candidates = serialMaster(column, code);
        for (auto c = candidates.crbegin(); c != candidates.crend(); ++c) {
            const int kind = c->IntrSerial.trimmed().isEmpty() ? 2 : 1;
            for (int line = 1; line <= m_lines->maxRows(); ++line)
                if (kindOf(line) == kind &&
                    m_lines->text(line, Item).trimmed().compare(c->ItemCode,
                                                                Qt::CaseInsensitive) == 0) {
                    matchSerialToLine(*c);
                    return;
                }
        }
    }
    if (!m_autoAdd->isChecked())
        return m_scan->showMessage(u"不能识别自动放弃"_s);
    if (m_current < 1)
        makeCurrent(1);
    if (m_current <= m_lines->maxRows() && frame::numericValue(m_lines->text(m_current, Open)) > 0)
        return autoCreate(m_current, code);
    for (int line = 1; line <= m_lines->maxRows(); ++line) {
        ShowLineSerials(line);
        if (frame::numericValue(m_lines->text(line, Open)) > 0)
            return autoCreate(line, code);
    }
    m_scan->showMessage(u"需求不足"_s);
}

bool FrmABatchInput::matchSerialToLine(const suite::clsbcprint &serial)
{
    const int kind = serial.IntrSerial.trimmed().isEmpty() ? 2 : 1;
    const auto fits = [&](int line) {
        return m_lines->text(line, Item).compare(serial.ItemCode, Qt::CaseInsensitive) == 0 &&
               kindOf(line) == kind;
    };
    const auto full = [&](int line) {
        if (frame::numericValue(m_lines->text(line, Open)) > 0)
            return false;
        m_scan->showMessage(u"需求不足"_s);
        return true;
    };
    if (m_current < 1)
        makeCurrent(1);
    int line = 0;
    if (fits(m_current)) {
        // The current line is refused full before anything is recounted; an untouched one
        // shows its serials first.
        line = m_current;
        if (full(line))
            return false;
        if (m_lines->text(line, Demand) == m_lines->text(line, Open))
            ShowLineSerials(line);
    } else {
        // The walk leaves the current line where it stops: the first line that fits, else the
        // last; a full one is refused there with the serials shown before.
        for (int l = 1; !line && l <= m_lines->maxRows(); ++l) {
            makeCurrent(l);
            if (fits(l))
                line = l;
        }
        if (!line) {
            m_scan->showMessage(u"匹配失败"_s);
            return false;
        }
        if (full(line))
            return false;
        ShowLineSerials(line);
    }
    // The line as recounted.
    if (full(line))
        return false;
    const double open = frame::numericValue(m_lines->text(line, Open));
    for (int row = 1; row <= m_serials->maxRows(); ++row)
        if (m_serials->text(row, 1).trimmed() == number(serial.SysSerial)) {
            // The serial taken before comes to the top left of the list.
            m_serials->scrollTo(m_serials->model()->index(row - 1, 0),
                                QAbstractItemView::PositionAtTop);
            m_serials->horizontalScrollBar()->setValue(m_serials->horizontalScrollBar()->minimum());
            m_scan->showMessage(u"记录重复自动放弃"_s);
            return false;
        }
    clsOibt record;
    for (const char *p : {"SysSerial", "Batchnum", "IntrSerial", "BatchId", "SuppSerial",
                          "ItemType", "Located", "Remark", "GrntStart", "GrntExp", "PrdDate",
                          "Indate", "ExpDate", "DocDate", "RowFree1", "RowFree2", "RowFree3",
                          "RowFree4", "RowFree5", "RowFree6", "RowFree7", "RowFree8", "RowFree9",
                          "RowFree10"})
        qe::putProperty(record, QLatin1StringView(p), qe::getProperty(serial, QLatin1StringView(p)));
    // The stock record holds the serial's texts without their surrounding blanks and its
    // dates as calendar days, without their time.
    for (QString *text : {&record.Batchnum, &record.IntrSerial, &record.BatchId,
                          &record.SuppSerial, &record.ItemType, &record.Located, &record.Remark,
                          &record.RowFree1, &record.RowFree2, &record.RowFree3, &record.RowFree4,
                          &record.RowFree5, &record.RowFree6, &record.RowFree7, &record.RowFree8,
                          &record.RowFree9, &record.RowFree10})
        *text = text->trimmed();
    for (qe::OleDate *date : {&record.GrntStart, &record.GrntExp, &record.PrdDate, &record.Indate,
                              &record.ExpDate, &record.DocDate})
        *date = qe::OleDate::fromDate(date->toDate());
    record.Quantity = kind == 1 ? 1 : open;
    take(line, record);
    return true;
}

void FrmABatchInput::autoCreate(int line, const QString &code)
{
    const bool bySerial = kindOf(line) == 1;
    const double quantity = bySerial ? 1 : frame::numericValue(m_lines->text(line, Open));
    suite::clsbcprint serial;
    serial.ItemCode = m_lines->text(line, Item).trimmed();
    serial.ItemName = m_lines->text(line, Desc).trimmed();
    serial.WhsCode = m_lines->text(line, WhsCode).trimmed();
    serial.WhsName = m_lines->text(line, WhsName).trimmed();
    serial.Quantity = quantity;
    serial.CardCode = m_context.cardCode.trimmed();
    serial.CardName = m_context.cardName.trimmed();
    serial.Status = 1;
    serial.CreateDate = m_context.createDate;
    serial.BaseType = m_context.baseType;
    serial.BaseEntry = m_context.baseEntry;
    serial.BaseNum = number(frame::numericValue(m_lines->text(line, Doc)));
    serial.BaseLinNum = qint16(m_lines->text(line, Line).toInt());
    (bySerial ? serial.IntrSerial : serial.Batchnum) = code;
    if (bySerial) {
        if (const QList<suite::clsbcprint> known = serialMaster(u"F_IntrSerial"_s, code);
            !known.isEmpty())
            serial.SysSerial = known.first().SysSerial;
    } else {
        qe::db::Cursor batch = qe::db::Connection::ofThread().exec(
            {u"select 1 from t_bcprint where F_Batchnum = ? and F_ItemCode = ? limit 1"_s,
             {code, serial.ItemCode}});
        if (batch.next()) {
            qe::ui::msgBox(u"批次编码有重复，已经自动放弃"_s);
            return;
        }
    }
    // Another workstation may store the same serial, or the item's same batch, while this one
    // is added: the add stands only when no other row of the master holds it. A serial stored
    // so is taken as one the master held; a batch is refused as one the item has.
    QString clash;
    const auto aloneWithIt = [&] {
        clash = captureapp::storedElsewhere(serial);
        return clash.isEmpty();
    };
    if (serial.SysSerial == 0 && !captureapp::addNumberedSerial(serial, aloneWithIt)) {
        if (clash.isEmpty())
            return;
        if (!bySerial) {
            qe::ui::msgBox(clash);
            return;
        }
        const QList<suite::clsbcprint> known = serialMaster(u"F_IntrSerial"_s, code);
        if (known.isEmpty())
            return;
        serial.SysSerial = known.first().SysSerial;
    }
    clsOibt record;
    record.SysSerial = serial.SysSerial;
    record.IntrSerial = serial.IntrSerial;
    record.Batchnum = serial.Batchnum;
    record.Quantity = quantity;
    ShowLineSerials(line);
    take(line, record);
}

void FrmABatchInput::take(int line, clsOibt record)
{
    record.ItemCode = m_lines->text(line, Item).trimmed();
    record.ItemName = m_lines->text(line, Desc).trimmed();
    record.WhsCode = m_lines->text(line, WhsCode).trimmed();
    record.WhsName = m_lines->text(line, WhsName).trimmed();
    record.CardCode = m_context.cardCode.trimmed();
    record.CardName = m_context.cardName.trimmed();
    record.Status = 1;
    record.Direction = 1;
    record.CreateDate = m_context.createDate;
    record.BaseType = m_context.baseType;
    record.BaseEntry = m_context.baseEntry;
    record.BaseNum = number(frame::numericValue(m_lines->text(line, Doc)));
    record.BaseLinNum = qint16(m_lines->text(line, Line).toInt());
    m_taken->append(record);
    ShowLineSerials(line);
}

} // namespace stockapp
