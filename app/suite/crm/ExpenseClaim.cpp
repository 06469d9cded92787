#include "ExpenseClaim.h"

#include "LineList.h"
#include "app/frame/Bindings.h"
#include "app/frame/Checks.h"
#include "app/frame/DateCells.h"
#include "app/frame/FunctionWindow.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Kinds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/Grid.h"
#include "rules/suite/InvoiceRules.h"
#include "rules/suite/SuiteCodeTableRules.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace crmapp {

using namespace Qt::StringLiterals;
using qe::widgets::GridCellType;

namespace {

enum Column {
    TypeCol = 1,
    AmountCol,
    PaidCol,
    PlannedCol,
    PurposeCol,
    CurrencyCol,
    RateCol,
    LocalCol,
    RemarkCol,
    Ref1Col,
    Ref2Col,
    WrittenCol,
    PaidOnCol,
    PostedCol,
    ProjectCol
};
constexpr int ColumnCount = ProjectCol;

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

QString today()
{
    return shell::GetServerDate().toText();
}

// The amounts of a stored line show blank for nought.
QString amount(double value)
{
    return value == 0 ? QString() : numberText(value);
}

QString dateText(const qe::OleDate &date)
{
    return date.isZero() ? QString() : date.toText();
}

// The date cells and the line's dates they give: an empty cell no date, a text that is no
// date refused.
const struct {
    int col;
    const char *property;
} DateCells[] = {{WrittenCol, "RefDate"}, {PaidOnCol, "DueDate"}, {PostedCol, "TaxDate"}};

} // namespace

ExpenseClaim::ExpenseClaim(Text callNumber, Closed closed, QWidget *parent)
    : QWidget(parent), m_callNumber(std::move(callNumber)), m_closed(std::move(closed)),
      m_grid(new qe::widgets::Grid(this)), m_add(new QPushButton(u"添加明细&(A)"_s, this)),
      m_delete(new QPushButton(u"删除明细"_s, this)), m_total(new QLabel(this))
{
    m_grid->setObjectName(u"grdJwo1"_s);
    m_add->setObjectName(u"cmdcwAdd"_s);
    m_delete->setObjectName(u"cmdcwDel"_s);
    m_total->setObjectName(u"lbltotal"_s);
    const char *headers[] = {"费用类型", "金额",     "已报销金额", "本月费用计划", "用途",
                             "货币",     "汇率",     "本币金额",   "注释",         "参考1",
                             "参考2",    "填写日期", "报销日期",   "记帐日期",     "项目"};
    m_grid->setMaxCols(ColumnCount);
    for (int col = 1; col <= ColumnCount; ++col) {
        qe::widgets::GridColumn c;
        c.header = QString::fromUtf8(headers[col - 1]);
        c.width = col == PurposeCol || col == RemarkCol ? 14 : 9;
        if (col == TypeCol || col == CurrencyCol || col == ProjectCol) {
            c.format.type = GridCellType::ComboBox;
            c.format.listEditable = col == TypeCol;
        }
        c.locked = col == LocalCol;
        m_grid->setColumn(col, c);
    }
    m_grid->setMaxRows(0);
    frame::FunctionWindow::editsHeaderOnDoubleClick(*m_grid);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_delete);
    buttons->addStretch();
    buttons->addWidget(new QLabel(u" 总计:"_s, this));
    buttons->addWidget(m_total);
    layout->addLayout(buttons);
    using shell::connectTrapped;
    connectTrapped(m_add, &QPushButton::clicked, this, [this] { addClick(); });
    connectTrapped(m_delete, &QPushButton::clicked, this, [this] { deleteClick(); });
    connectTrapped(m_grid, &qe::widgets::Grid::changed, this,
                   [this](int col, int row) { cellChanged(col, row); });
    // However the grid is emptied (a new call, a cancel), no line and no total stay shown.
    connect(m_grid->model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_grid->maxRows() == 0)
            m_total->clear();
    });
}

QString ExpenseClaim::total() const
{
    return m_total->text();
}

void ExpenseClaim::fillLists()
{
    const auto setItems = [this](int col, const QStringList &items) {
        qe::widgets::GridCellFormat format = m_grid->column(col).format;
        format.items = items;
        m_grid->setColumnFormat(col, format);
    };
    QStringList currencies;
    qe::db::Cursor rows = run(u"select F_CurrencyID, F_CurrencyWhetherNational from T_SCurrency"_s);
    while (rows.next()) {
        currencies.append(rows.value(0).toString());
        if (rows.value(1).toInt() == 1)
            m_nationalCurrency = rows.value(0).toString();
    }
    setItems(CurrencyCol, currencies);
    QList<suite::clsOprj> projects;
    suiterules::clsBusOprj().QueryAll(projects);
    QStringList codes;
    for (const suite::clsOprj &project : std::as_const(projects))
        codes.append(project.PrjCode);
    setItems(ProjectCol, codes);
    QStringList types;
    qe::db::Cursor used = run(u"select distinct F_ContraAct from t_jwo1"_s);
    while (used.next())
        types.append(used.value(0).toString());
    setItems(TypeCol, types);
}

double ExpenseClaim::claimId() const
{
    qe::db::Cursor claim = run(u"select F_TransId from t_ojwo where F_TransType = 'oscl' and "
                               "F_BaseRef = ? order by F_TransId limit 1"_s,
                               {m_callNumber().trimmed()});
    return claim.next() ? claim.value(0).toDouble() : 0;
}

void ExpenseClaim::load()
{
    m_grid->setMaxRows(0);
    m_total->clear();
    m_changed.clear();
    if (m_callNumber().trimmed().isEmpty())
        return;
    const double id = claimId();
    if (id == 0)
        return;
    QList<suite::clsJwo1> lines;
    suiterules::clsBusJwo1().Queryjwo1(id, lines);
    m_grid->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        const suite::clsJwo1 &line = lines[row - 1];
        const QStringList cells = {line.ContraAct,
                                   amount(line.FCDebit),
                                   amount(line.FCCredit),
                                   amount(line.Credit),
                                   line.ShortName,
                                   line.F_Currency,
                                   numberText(line.Rate),
                                   amount(line.Debit),
                                   line.LineMemo,
                                   line.Ref1,
                                   line.Ref2,
                                   dateText(line.RefDate),
                                   dateText(line.DueDate),
                                   dateText(line.TaxDate),
                                   line.ProJect};
        for (int col = 1; col <= ColumnCount; ++col)
            m_grid->setText(row, col, cells[col - 1]);
        m_grid->setRowKey(row, line.No);
    }
    showTotal();
}

void ExpenseClaim::setEditing(bool editing)
{
    using Mode = qe::widgets::Grid::OperationMode;
    m_grid->setOperationMode(editing ? Mode::Normal : Mode::ExtendedSelection);
    m_add->setEnabled(editing);
    m_delete->setEnabled(editing);
}

void ExpenseClaim::refuse(int row, int col, const QString &message, Refused when)
{
    qe::ui::msgBox(message, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    if (when == Refused::AsTyped)
        return frame::refuseCell(*m_grid, row, col);
    m_grid->setText(row, col, QString());
    m_grid->setActiveCell(row, col);
    m_grid->setFocus();
}

void ExpenseClaim::addClick()
{
    if (m_callNumber().trimmed().isEmpty() || m_closed()) {
        qe::ui::msgBox(u"服务编码为空或者单据已经结案"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information);
        return;
    }
    const int last = m_grid->maxRows();
    const struct {
        int col;
        const char *what;
    } needed[] = {{TypeCol, "费用类别"},
                  {AmountCol, "金额"},
                  {PurposeCol, "用途"},
                  {CurrencyCol, "币别"},
                  {RateCol, "汇率"}};
    for (const auto &n : needed)
        if (last > 0 && m_grid->text(last, n.col).isEmpty()) {
            refuse(last, n.col,
                   QString::fromUtf8(n.what) + u"不能为空，请输入完整的记录后才可以新增！"_s);
            return;
        }
    const int row = last + 1;
    m_grid->setMaxRows(row);
    m_grid->setText(row, CurrencyCol, m_nationalCurrency);
    m_grid->setText(row, RateCol, u"1"_s);
    const QString day = today();
    for (int col : {WrittenCol, PaidOnCol, PostedCol})
        m_grid->setText(row, col, day);
    m_grid->setActiveCell(row, TypeCol);
    m_grid->setFocus();
}

void ExpenseClaim::deleteClick()
{
    const int row = m_grid->activeRow();
    const double id = claimId();
    // Only a call with a stored claim deletes its lines, and then at once.
    if (id == 0 || row < 1 || row > m_grid->maxRows())
        return;
    // The stored line the row shows goes, whatever rows went before it; a line added since
    // the claim was read has nothing stored.
    if (const QVariant stored = m_grid->rowKey(row); stored.isValid()) {
        suite::clsJwo1 line;
        line.TransId = id;
        line.No = stored.toString();
        // A line the database refused to delete keeps its row (the class said why).
        if (suiterules::clsBusJwo1().DeleteRecord(line, id) != 1)
            return;
    }
    m_grid->deleteRow(row);
    showTotal();
}

void ExpenseClaim::cellChanged(int col, int row)
{
    if (col == AmountCol || col == PaidCol || col == PlannedCol || col == RateCol) {
        const QString text = m_grid->text(row, col);
        if (!text.isEmpty() && !frame::isNumeric(text)) {
            refuse(row, col, u"必须是数值型"_s, Refused::AsTyped);
            return;
        }
        if (col == RateCol && frame::numericValue(text) <= 0) {
            refuse(row, col, u"汇率不能小于等于零"_s, Refused::AsTyped);
            return;
        }
        m_grid->setText(row, LocalCol,
                        frame::twoDecimals(frame::numericValue(m_grid->text(row, AmountCol)) *
                                           frame::numericValue(m_grid->text(row, RateCol))));
    } else if (col == CurrencyCol) {
        // The first currency whose trimmed code is the cell's text exactly gives the rate;
        // with no currency at all nothing follows.
        qe::db::Cursor currencies =
            run(u"select F_CurrencyID, F_CurrencyExchangeRate from T_SCurrency"_s);
        bool any = false;
        std::optional<double> rate;
        while (currencies.next()) {
            any = true;
            if (!rate && currencies.value(0).toString().trimmed() ==
                             m_grid->text(row, CurrencyCol))
                rate = currencies.value(1).toDouble();
        }
        if (!any)
            return;
        if (rate) {
            m_grid->setText(row, RateCol, numberText(*rate));
            cellChanged(RateCol, row);
        }
        frame::spreadWhileAlone(*m_grid, row, Ref1Col);
        frame::spreadWhileAlone(*m_grid, row, Ref2Col);
    }
    showTotal();
    if (const QVariant stored = m_grid->rowKey(row); stored.isValid())
        m_changed.insert(stored.toString());
}

void ExpenseClaim::showTotal()
{
    double sum = 0;
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        sum += frame::numericValue(m_grid->text(row, LocalCol));
    m_total->setText(m_grid->maxRows() > 0 ? numberText(sum) : QString());
}

bool ExpenseClaim::writes(int row) const
{
    const QVariant stored = m_grid->rowKey(row);
    return !stored.isValid() || m_changed.contains(stored.toString());
}

bool ExpenseClaim::linesComplete()
{
    // A stored line the save leaves as it is need not be complete.
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        if (!writes(row))
            continue;
        if (m_grid->text(row, CurrencyCol).isEmpty()) {
            refuse(row, CurrencyCol, u"币别不能为空，请填写！"_s);
            return false;
        }
        if (frame::numericValue(m_grid->text(row, RateCol)) <= 0) {
            refuse(row, RateCol, u"汇率不能为空，请填写！"_s);
            return false;
        }
        // A date the line cannot take stops the save before anything is written; the text
        // stays in its cell to be put right.
        suite::clsJwo1 line;
        for (const auto &cell : DateCells) {
            try {
                frame::refuseDateCellOfBlanks(m_grid->text(row, cell.col));
                frame::putText(line, QString::fromLatin1(cell.property),
                               m_grid->text(row, cell.col));
            } catch (const qe::ui::StepFailed &refused) {
                qe::ui::msgBox(refused.text(), qe::ui::Buttons::Ok, qe::ui::Icon::Information);
                m_grid->setActiveCell(row, cell.col);
                m_grid->setFocus();
                return false;
            }
        }
    }
    return true;
}

void ExpenseClaim::save()
{
    if (m_grid->maxRows() == 0)
        return;
    // A business class that refuses has said why; the call's save ends with it.
    const auto refused = [] {
        qe::db::DbError error = qe::db::DbError::rolledBack();
        error.setReported();
        throw error;
    };
    suiterules::clsBusOjwo headers;
    suite::clsOjwo header;
    header.TransId = claimId();
    if (header.TransId == 0) {
        const QDate day = shell::GetServerDate().toDate();
        qe::OleDate date = qe::OleDate::fromDate(day);
        // Claims are numbered one save at a time: the last claim as this save sees it is
        // locked first, alone, so a workstation numbering a claim at the same moment waits
        // here, holding nothing the other's insert needs, until that claim is stored. Then the
        // highest id and the day's highest number are read as stored now (a locking read sees
        // past the save's snapshot), and the new claim takes the numbers after them.
        qe::db::Cursor last = run(u"select max(F_TransId) from t_ojwo"_s);
        if (last.next() && !last.value(0).isNull())
            run(u"select F_TransId from t_ojwo where F_TransId = ? for update"_s,
                {last.value(0)});
        qe::db::Cursor highestId = run(u"select max(F_TransId) from t_ojwo for update"_s);
        header.TransId = (highestId.next() ? highestId.value(0).toDouble() : 0) + 1;
        qe::db::Cursor highestNumber =
            run(u"select max(F_Number) from t_ojwo where F_RefDate = ? for update"_s,
                {qe::kinds::dateToDb(date)});
        header.Number = highestNumber.next() ? highestNumber.value(0).toDouble() : 0;
        const qint16 numbering = header.Number != 0 ? 1 : 0;
        header.Number = header.Number != 0 ? header.Number + 1
                                           : (day.toString(u"yyyyMMdd"_s) + u"001"_s).toDouble();
        header.RefDate = header.DueDate = header.TaxDate = date;
        header.Tabler = shell::Session::current().userId;
        header.TransType = u"oscl"_s;
        header.BaseRef = m_callNumber().trimmed().toDouble();
        if (headers.AddRecord(header, u"t_Ojwo"_s, numbering) != 1)
            refused();
    } else {
        headers.GetItemByTransId(header);
        header.TransType = u"oscl"_s;
        header.BaseRef = m_callNumber().trimmed().toDouble();
        if (headers.UpdateRecord(header) != 1)
            refused();
    }
    // A stored line is rewritten only when it changed, over what it holds (its account
    // stays); a new line takes the number after the claim's highest, so it never lands on a
    // stored line whatever rows were deleted before it. The claim's lines are read locked:
    // another workstation adding to the same claim waits for this save, and this save for
    // one that added first, so two never take the same number.
    m_written.clear();
    qe::db::Cursor highest = run(u"select max(cast(F_No as unsigned)) from t_jwo1 "
                                 "where F_TransId = ? for update"_s,
                                 {header.TransId});
    qint64 next = (highest.next() ? highest.value(0).toLongLong() : 0) + 1;
    suiterules::clsBusJwo1 lines;
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        if (!writes(row))
            continue;
        const QVariant stored = m_grid->rowKey(row);
        suite::clsJwo1 line;
        line.TransId = header.TransId;
        if (stored.isValid()) {
            line.No = stored.toString();
            lines.QueryByID(line);
        } else {
            line.No = QString::number(next++);
        }
        line.ContraAct = m_grid->text(row, TypeCol);
        line.FCDebit = frame::numericValue(m_grid->text(row, AmountCol));
        line.FCCredit = frame::numericValue(m_grid->text(row, PaidCol));
        line.Credit = frame::numericValue(m_grid->text(row, PlannedCol));
        line.ShortName = m_grid->text(row, PurposeCol);
        line.F_Currency = m_grid->text(row, CurrencyCol);
        line.Rate = frame::numericValue(m_grid->text(row, RateCol));
        line.Debit = line.Rate * line.FCDebit;
        line.LineMemo = m_grid->text(row, RemarkCol);
        line.Ref1 = m_grid->text(row, Ref1Col);
        line.Ref2 = m_grid->text(row, Ref2Col);
        for (const auto &cell : DateCells)
            frame::putText(line, QString::fromLatin1(cell.property), m_grid->text(row, cell.col));
        line.ProJect = m_grid->text(row, ProjectCol);
        if ((stored.isValid() ? lines.UpdateRecord(line, line.No) : lines.AddRecord(line)) != 1)
            refused();
        if (!stored.isValid())
            m_written.append({row, line.No});
    }
}

void ExpenseClaim::saved()
{
    // The lines added are stored lines from now on; none is changed any more.
    for (const auto &[row, no] : std::as_const(m_written))
        m_grid->setRowKey(row, no);
    m_written.clear();
    m_changed.clear();
}

} // namespace crmapp
