#include "FrmAojwo.h"

#include "JournalWindow.h"

#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/suite/InvoiceRules.h"
#include "rules/system/clsBusSCurrency.h"

#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::CommandState;
using frame::WindowMode;
using toolbar::Command;

namespace {

enum Col {
    TypeCol = 1,
    AmountCol,
    PaidCol,
    PlanCol,
    PurposeCol,
    CurrencyCol,
    RateCol,
    LocalCol,
    MemoCol,
    Ref1Col,
    Ref2Col,
    RefDateCol,
    DueDateCol,
    TaxDateCol,
    ProjectCol
};

const QString QuestionTitle = u"费用报销分类"_s;
// A new claim's number taken again is told so.
const QString Renumbered = u"生成的编号已存在，系统自动处理编号为"_s;

// The id a new claim goes under, inside its save's transaction: the one its box proposes while
// no claim holds it, else one past the highest stored, both read under lock so that no other
// save takes it before this one commits.
double freeClaimId(double proposed)
{
    if (!shell::NumberStoredNow(u"t_ojwo"_s, u"F_TransId"_s, proposed))
        return proposed;
    qe::db::Cursor highest = qe::db::Connection::ofThread().exec(
        {u"select coalesce(max(F_TransId), 0) + 1 from t_ojwo for update"_s, {}});
    return highest.next() ? highest.value(0).toDouble() : proposed;
}

// The days a date cell of a claim line takes.
const QDate FirstDay(1990, 1, 1);
const QDate LastDay(2100, 12, 31);

// An amount cell takes a number or nothing; blanks are neither.
Check amountCheck()
{
    return Check::rule(
               [](int, const QString &text) { return text.isEmpty() || frame::isNumeric(text); },
               u"必须是数值型"_s)
        .asTyped();
}

bool rateAboveNought(int, const QString &text)
{
    return frame::numericValue(text) > 0;
}

// A line's date cell read at a save holds a date: an emptied one or a text that is no date
// refuses the line with the type mismatch, rather than storing the empty date. The conversion
// fails as it is told: the cell keeps its text and the cursor stays where it stands.
Check dateHeld()
{
    return Check::satisfies([](const QString &text) { return frame::dateValue(text).has_value(); },
                            u"类型不匹配"_s)
        .keep()
        .leavesFocus();
}

// A line is complete for the next one when these are filled, tested in this order; a cell of
// blanks counts as filled.
Check completeFor(const char *what)
{
    return Check::required(QString::fromUtf8(what) + u"不能为空，请输入完整的记录后才可以新增！"_s)
        .when(Check::OnAddLine)
        .asTyped();
}

frame::DocumentDeclaration claimDeclaration()
{
    using S = CommandState;
    using frame::HeaderField;
    const auto choice = [](const QString &name, const QString &label, int row, int col,
                           const QString &property) {
        return frame::listField(name, label, row, col, property).as(HeaderField::Kind::Choice);
    };
    // The references, the memo, the type and the indicator are stored without the spaces around
    // them.
    const frame::ReadAs trimmed = frame::ReadAs::Trimmed;
    const frame::ReadAs typed = frame::ReadAs::Typed;
    // The three dates are picked (or typed whole) in date pickers that always hold a day.
    const auto date = [](const QString &name, const QString &label, int col,
                         const QString &property) {
        return frame::textField(name, label, 1, col, property)
            .as(HeaderField::Kind::Date)
            .alwaysADay();
    };
    // A line's dates; a stored line's empty date shows as the day it is, and is saved so again.
    const auto lineDate = [](const QString &property, const QString &title) {
        return column(property, title, 13)
            .dates(FirstDay, LastDay)
            .check(dateHeld())
            .emptyDateShown();
    };
    return {
        .window = {.formName = u"FrmAojwo"_s,
                   .caption = u"费用报销"_s,
                   .logCode = u"Aap075"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = u"费用报销"_s,
        .rootText = u"最近12个月的费用报销"_s,
        .monthText = u"%1年%2月费用报销"_s,
        // The lines stand right under the header, no tab strip around them.
        .linesPage = QString(),
        .treeName = u"tvwOjwo"_s,
        .treeviewClickInWindowBox = true,
        .gridName = u"grdJwo1"_s,
        .toolbarName = u"tbarOjwo"_s,
        .fields = {choice(u"cboSeries"_s, u"类型"_s, 0, 0, u"Series"_s),
                   frame::textField(u"txtNumber"_s, u"单据编号"_s, 0, 1, u"Number"_s),
                   frame::textField(u"txtTransId"_s, u"交易号"_s, 0, 2, u"TransId"_s),
                   date(u"txtRefDate"_s, u"填写日期"_s, 0, u"RefDate"_s),
                   date(u"txtDueDate"_s, u"报销日期"_s, 1, u"DueDate"_s),
                   date(u"txtTaxDate"_s, u"记帐日期"_s, 2, u"TaxDate"_s),
                   frame::textField(u"txtRef1"_s, u"参考1"_s, 2, 0, u"Ref1"_s).read(trimmed),
                   frame::textField(u"txtRef2"_s, u"参考2"_s, 2, 1, u"Ref2"_s).read(trimmed),
                   frame::textField(u"txtTransType"_s, u"交易类型"_s, 2, 2, u"TransType"_s)
                       .read(trimmed),
                   frame::textField(u"txtBaseRef"_s, u"原始编号"_s, 3, 0, u"BaseRef"_s),
                   choice(u"cboProject"_s, u"项目"_s, 3, 1, u"ProJect"_s),
                   frame::textField(u"txtIndicator"_s, u"标识"_s, 3, 2, u"Indicator"_s)
                       .read(trimmed),
                   frame::textField(u"txtMemo"_s, u"注释"_s, 4, 0, u"Memo"_s).read(trimmed)},
        // A line's texts are read as they stand: a cell of blanks is filled for the save's tests
        // (a currency of blanks passes) and is stored as typed.
        .columns =
            {column(u"ContraAct"_s, u"费用类型"_s, 12).read(typed).check(completeFor("费用类别")),
             column(u"FCDebit"_s, u"金额"_s, 10).check(amountCheck()).check(completeFor("金额")),
             column(u"FCCredit"_s, u"已报销金额"_s, 11).check(amountCheck()),
             column(u"Credit"_s, u"本月费用计划"_s, 13).check(amountCheck()),
             column(u"ShortName"_s, u"用途"_s, 14).read(typed).check(completeFor("用途")),
             column(u"F_Currency"_s, u"货币"_s, 6)
                 .read(typed)
                 .check(completeFor("币别"))
                 .check(Check::required(u"币别不能为空，请填写！"_s)),
             column(u"Rate"_s, u"汇率"_s, 6)
                 .check(amountCheck())
                 .check(Check::rule(rateAboveNought, u"汇率不能小于等于零"_s))
                 .check(completeFor("汇率"))
                 .check(
                     Check::rule(rateAboveNought, u"汇率不能为空，请填写！"_s).when(Check::OnSave)),
             column(u"Debit"_s, u"本币金额"_s, 10).locked(),
             column(u"LineMemo"_s, u"注释"_s, 12).read(typed),
             column(u"Ref1"_s, u"参考1"_s, 9).read(typed),
             column(u"Ref2"_s, u"参考2"_s, 9).read(typed),
             lineDate(u"RefDate"_s, u"填写日期"_s),
             lineDate(u"DueDate"_s, u"报销日期"_s),
             lineDate(u"TaxDate"_s, u"记帐日期"_s),
             column(u"ProJect"_s, u"项目"_s, 9).read(typed)},
        .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                        {.name = u"cmdDeleteItem"_s,
                         .caption = u"删除明细"_s,
                         .action = frame::LineButton::Action::Remove,
                         .onWhileModifying = false}},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::Right, S::Off, S::Off},
                     {Command::Delete, S::Right, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off},
                     {Command::Print, S::Off, S::Off, S::Off}},
        .headerEditorKind = 2,
        .enterMovesOnlyFrom = {u"txtRefDate"_s, u"txtTransId"_s, u"txtMemo"_s, u"txtTransType"_s,
                               u"cboSeries"_s},
        // Each shown row keeps the number of the stored line it shows.
        .lineKey = u"No"_s,
        .margins = voucherMargins(),
    };
}

QString amountText(double value)
{
    return value == 0 ? QString() : qe::numberText(value);
}

QString dateText(const QDate &day)
{
    return day.toString(u"yyyy-MM-dd"_s);
}

void stop(const QString &text)
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Critical);
}

} // namespace

FrmAojwo::FrmAojwo(QWidget *parent)
    : DocumentWindow(claimDeclaration(), parent), m_total(new QLabel(this)),
      m_tabler(new QLabel(this)), m_checker(new QLabel(this)), m_approver(new QLabel(this)),
      m_check(new QPushButton(u"审核"_s, this)), m_approve(new QPushButton(u"核准"_s, this))
{
    m_total->setObjectName(u"lbltotal"_s);
    m_tabler->setObjectName(u"lblTabler"_s);
    m_checker->setObjectName(u"lblChecker"_s);
    m_approver->setObjectName(u"lblApper"_s);
    m_check->setObjectName(u"CmdChk"_s);
    m_approve->setObjectName(u"cmdApp"_s);
    auto *row = new QHBoxLayout;
    row->addWidget(m_check);
    row->addWidget(m_approve);
    for (auto [caption, label] : {std::pair{u"制表"_s, m_tabler}, std::pair{u"审核"_s, m_checker},
                                  std::pair{u"核准"_s, m_approver}}) {
        row->addWidget(new QLabel(caption, this));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(70);
        row->addWidget(label);
    }
    row->addSpacing(12);
    row->addWidget(new QLabel(u"总计"_s, this));
    m_total->setMinimumWidth(80);
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setFrameShape(QFrame::Panel);
    m_total->setFrameShadow(QFrame::Sunken);
    row->addWidget(m_total);
    // One row under the lines: the line buttons, then sign-off and total beside them.
    lineButtonRow().insertLayout(lineButtonRow().count() - 1, row);
    // As the window is resized the lines, the tree and the row under the lines follow it; the
    // header keeps the size it opens at.
    frame::keepOpeningSize(*findChild<QGroupBox *>(u"frmFatherMain"_s));
    handle(m_check, &QPushButton::clicked, [this](bool) { checkClick(); });
    handle(m_approve, &QPushButton::clicked, [this](bool) { approveClick(); });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { afterLineChange(row, col); });
    // Moving between cells points Delete at the active line.
    connect(&grid(), &qe::widgets::Grid::leaveCell, this,
            [this](int, int, int, int, bool &) { m_lineScope = true; });
    const std::pair<const char *, int> dates[] = {
        {"txtRefDate", RefDateCol}, {"txtDueDate", DueDateCol}, {"txtTaxDate", TaxDateCol}};
    for (const auto &[name, col] : dates) {
        const QString box = QString::fromLatin1(name);
        onDatePicked(*this, qobject_cast<qe::widgets::DateEdit *>(field(box)),
                     [this, box, col] { dateChanged(box, col); });
    }
}

void FrmAojwo::Form_Load()
{
    readRights();
    fillLists();
    fillMonthTree();
    showLatest();
}

void FrmAojwo::fillLists()
{
    m_homeCurrency = fillVoucherLists(*this, ProjectCol, CurrencyCol);
    // Every expense type any claim has used is offered, and a new one may be typed.
    QStringList used;
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {u"select distinct F_ContraAct from t_jwo1 order by F_ContraAct"_s, {}});
    while (rows.next())
        used.append(rows.value(0).toString());
    grid().setColumnList(TypeCol, used, true);
}

void FrmAojwo::fillMonthTree()
{
    suiterules::clsBusOjwo headers;
    QList<suite::clsOjwo> months;
    headers.QueryLasted12month(months);
    QStringList keys;
    QHash<QString, QStringList> numbers;
    m_transIds.clear();
    for (const suite::clsOjwo &month : months) {
        keys.append(digits(month.Number));
        QList<suite::clsOjwo> claims;
        headers.QueryMonthItem(claims, month.Number);
        for (const suite::clsOjwo &c : claims) {
            m_transIds.insert(digits(c.Number), c.TransId);
            numbers[keys.last()].append(digits(c.Number));
        }
    }
    loadMonthTree(keys, [&numbers](const QString &month) { return numbers.value(month); });
    if (treeIsEmpty())
        showEmptyTree();
}

double FrmAojwo::shownTransId() const
{
    return frame::convertedValue(fieldText(u"txtTransId"_s)).value_or(0);
}

std::optional<double> FrmAojwo::transIdToSave()
{
    const std::optional<double> transId = frame::convertedValue(fieldText(u"txtTransId"_s));
    if (!transId)
        say(u"类型不匹配"_s);
    return transId;
}

void FrmAojwo::clearClaim()
{
    shell::ClearForm(*this);
    for (const char *list : {"cboSeries", "cboProject"})
        qobject_cast<QComboBox *>(field(QString::fromLatin1(list)))->setCurrentIndex(-1);
    const QString today = dateText(shell::GetServerDate().toDate());
    for (const char *date : {"txtRefDate", "txtDueDate", "txtTaxDate"})
        setFieldText(QString::fromLatin1(date), today);
    grid().setMaxRows(0);
    m_loadedLines = 0;
    m_lineEdited.clear();
    m_shownLines.clear();
    m_shownTransId = 0;
    m_shownNumber = 0;
    m_shownSigned = false;
}

void FrmAojwo::showClaim(double transId)
{
    suite::clsOjwo h;
    h.TransId = transId;
    if (transId == 0 || suiterules::clsBusOjwo().GetItemByTransId(h) != 1)
        clearClaim();
    else
        showStored(h);
    browse();
}

void FrmAojwo::showStored(const suite::clsOjwo &h)
{
    header().show(h);
    m_tabler->setText(h.Tabler);
    m_checker->setText(h.Checker);
    m_approver->setText(h.Approver);
    showStoredLines(h.TransId);
    m_shownTransId = h.TransId;
    m_shownNumber = h.Number;
    m_shownSigned = !h.Checker.isEmpty() || !h.Approver.isEmpty();
}

void FrmAojwo::showStoredLines(double transId)
{
    QList<suite::clsJwo1> stored;
    if (transId != 0)
        suiterules::clsBusJwo1().Queryjwo1(transId, stored);
    showLines(stored);
    // Amounts of nought show empty; the local amounts and the total as stored.
    for (int row = 1; row <= grid().maxRows(); ++row) {
        const suite::clsJwo1 &line = stored[row - 1];
        grid().setText(row, AmountCol, amountText(line.FCDebit));
        grid().setText(row, PaidCol, amountText(line.FCCredit));
        grid().setText(row, PlanCol, amountText(line.Credit));
        grid().setText(row, LocalCol, amountText(line.Debit));
    }
    m_loadedLines = int(stored.size());
    m_lineEdited.fill(false, m_loadedLines);
    m_shownLines = stored;
    showTotal();
}

void FrmAojwo::browse()
{
    m_lineScope = false;
    setMode(WindowMode::Viewing);
    m_check->setEnabled(true);
    m_approve->setEnabled(true);
    keepEmptyTreeOff();
}

void FrmAojwo::keepEmptyTreeOff()
{
    // With no claim stored there is nothing to modify or delete, whatever the rights.
    if (treeIsEmpty())
        showEmptyTree();
}

void FrmAojwo::endSave(double shown)
{
    fillMonthTree();
    showStoredLines(shown);
    m_shownTransId = shown;
    // The claim as saved is the one a next modify rewrites, its number perhaps changed.
    suite::clsOjwo saved;
    saved.TransId = shown;
    const bool read = shown != 0 && suiterules::clsBusOjwo().GetItemByTransId(saved) == 1;
    m_shownNumber = read ? saved.Number : 0;
    m_shownSigned = read && (!saved.Checker.isEmpty() || !saved.Approver.isEmpty());
    browse();
    selectDocumentNode(fieldText(u"txtNumber"_s));
    tree().setFocus();
}

void FrmAojwo::showLatest()
{
    suite::clsOjwo latest;
    showClaim(suiterules::clsBusOjwo().GetLastestItem(latest) == 1 ? latest.TransId : 0);
    if (shownTransId() != 0)
        selectDocumentNode(fieldText(u"txtNumber"_s));
}

void FrmAojwo::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    suite::clsOjwo h;
    h.TransId = isDocumentNode(node) ? m_transIds.value(node->text(0)) : 0;
    // A claim removed meanwhile shows nothing: the window keeps what it shows. Any click
    // sets the toolbar by the user's rights again.
    if (h.TransId != 0 && suiterules::clsBusOjwo().GetItemByTransId(h) == 1)
        showStored(h);
    // The number search runs the click also while a claim is entered: the claim it finds is
    // shown on the browsing toolbar, and the entry goes on over it as the add or modify it was
    // (the fields, the lines, the line buttons and the tree stay as they stand) until an added
    // line takes the editing toolbar back.
    if (m_mode == WindowMode::Viewing)
        setMode(WindowMode::Viewing);
    else
        commands().apply(WindowMode::Viewing, true);
    m_lineScope = false;
}

void FrmAojwo::proposeNumber()
{
    const std::optional<QDate> day = frame::dateValue(fieldText(u"txtRefDate"_s));
    if (!day)
        return;
    suite::clsOjwo h;
    qe::OleDate date = qe::OleDate::fromDate(*day);
    suiterules::clsBusOjwo().GetMaxNo(h, date);
    setFieldText(u"txtNumber"_s, nextNumber(h.Number, *day));
}

void FrmAojwo::AddClick()
{
    // The new claim is entered below the signatures of the claim shown before: clearing the
    // claim leaves the labels as they are.
    clearClaim();
    setFieldText(u"txtRefDate"_s, shell::GetServerDate().toText());
    proposeNumber();
    suite::clsOjwo h;
    suiterules::clsBusOjwo().GetMaxid(h);
    setFieldText(u"txtTransId"_s, digits(h.TransId + 1));
    m_tabler->setText(shell::Session::current().userId);
    setMode(WindowMode::Adding);
    m_check->setEnabled(false);
    m_approve->setEnabled(false);
    field(u"cboSeries"_s)->setFocus();
}

void FrmAojwo::UpdateClick()
{
    if (!m_checker->text().isEmpty() || !m_approver->text().isEmpty())
        return say(u"已经审核，不能修改"_s);
    // 删除明细 keeps its state: off from browsing, on from an add the number search turned
    // Modify on in.
    QWidget *removeButton = lineButton(u"cmdDeleteItem"_s);
    const bool removeOn = removeButton->isEnabled();
    setMode(WindowMode::Modifying);
    removeButton->setEnabled(removeOn);
    m_approve->setEnabled(false);
}

void FrmAojwo::dateChanged(const QString &field, int col)
{
    // A new fill-in date numbers the claim in that day's sequence; every line takes the date.
    if (field == u"txtRefDate"_s)
        proposeNumber();
    const std::optional<QDate> day = frame::dateValue(fieldText(field));
    if (!day)
        return;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        grid().setText(row, col, dateText(*day));
        markEdited(row);
    }
}

bool FrmAojwo::lineEdited(int row) const
{
    return row > m_loadedLines || m_lineEdited.value(row - 1);
}

void FrmAojwo::markEdited(int row)
{
    if (row >= 1 && row <= m_lineEdited.size())
        m_lineEdited[row - 1] = true;
}

void FrmAojwo::addLine()
{
    // The entry's editing toolbar, also after the number search left the browsing one.
    refreshCommands();
    const int before = grid().maxRows();
    DocumentWindow::addLine();
    const int row = grid().maxRows();
    if (row == before)
        return;
    const std::pair<int, QString> defaults[] = {{CurrencyCol, m_homeCurrency},
                                                {RateCol, u"1"_s},
                                                {MemoCol, fieldText(u"txtMemo"_s)},
                                                {Ref1Col, fieldText(u"txtRef1"_s)},
                                                {Ref2Col, fieldText(u"txtRef2"_s)},
                                                {RefDateCol, fieldText(u"txtRefDate"_s)},
                                                {DueDateCol, fieldText(u"txtDueDate"_s)},
                                                {TaxDateCol, fieldText(u"txtTaxDate"_s)},
                                                {ProjectCol, fieldText(u"cboProject"_s)}};
    for (const auto &[col, text] : defaults)
        grid().setText(row, col, text);
}

void FrmAojwo::removeLine()
{
    // A stored row taken out of the grid leaves its line stored (the toolbar's Delete takes
    // stored lines); the stored rows below keep the keys of the lines they show.
    const int row = grid().activeRow();
    DocumentWindow::removeLine();
    if (row >= 1 && row <= m_loadedLines) {
        --m_loadedLines;
        m_lineEdited.removeAt(row - 1);
        m_shownLines.removeAt(row - 1);
    }
}

void FrmAojwo::afterLineChange(int row, int col)
{
    if (col == AmountCol || col == PaidCol || col == PlanCol || col == RateCol) {
        grid().setText(row, LocalCol,
                       frame::twoDecimals(frame::numericValue(grid().text(row, AmountCol)) *
                                          frame::numericValue(grid().text(row, RateCol))));
    } else if (col == CurrencyCol) {
        // The chosen currency brings its rate; with no currency left at all the change ends.
        QList<core::clsSCurrency> currencies;
        if (sysrules::clsBusSCurrency().QueryALL(currencies) != 1)
            return;
        for (const core::clsSCurrency &c : currencies)
            if (c.CurrencyID.trimmed() == grid().text(row, CurrencyCol)) {
                // The rate's own change reaction, its checks first: a rate of nought is
                // refused as a typed one is.
                grid().setText(row, RateCol, qe::numberText(c.CurrencyExchangeRate));
                if (lines().checkCell(row, RateCol, frame::Check::OnChange))
                    afterLineChange(row, RateCol);
                break;
            }
        // A reference copied into the other rows changes their lines too.
        QStringList before;
        for (int r = 1; r <= grid().maxRows(); ++r)
            before.append(grid().text(r, Ref1Col) + QChar(0) + grid().text(r, Ref2Col));
        frame::spreadWhileAlone(grid(), row, Ref1Col);
        frame::spreadWhileAlone(grid(), row, Ref2Col);
        for (int r = 1; r <= grid().maxRows(); ++r)
            if (before[r - 1] != grid().text(r, Ref1Col) + QChar(0) + grid().text(r, Ref2Col))
                markEdited(r);
    }
    markEdited(row);
    showTotal();
}

void FrmAojwo::showTotal()
{
    double sum = 0;
    for (int row = 1; row <= grid().maxRows(); ++row)
        sum += frame::numericValue(grid().text(row, LocalCol));
    m_total->setText(grid().maxRows() == 0 ? QString() : qe::numberText(sum));
}

QString FrmAojwo::total() const
{
    return m_total->text();
}

QString FrmAojwo::checker() const
{
    return m_checker->text();
}

QString FrmAojwo::approver() const
{
    return m_approver->text();
}

namespace {

// Whether two lines hold the same stored values.
bool sameValues(const suite::clsJwo1 &now, const suite::clsJwo1 &shown)
{
    const auto properties = now.recordType().properties();
    return std::all_of(properties.begin(), properties.end(),
                       [&](const qe::Property &p) { return p.get(now) == p.get(shown); });
}

// The number a new line of the claim goes under: its row's position when no line of the claim
// is stored under it, else the next one free, looked at under lock as the stored key compares.
QString freeLineNo(double transId, int position)
{
    for (int no = position;; ++no) {
        qe::db::Cursor taken = qe::db::Connection::ofThread().exec(
            {u"select 1 from t_jwo1 where F_TransId = ? and F_No = ? for update"_s,
             {qe::db::exactNumber(transId), QString::number(no)}});
        if (!taken.next())
            return QString::number(no);
    }
}

} // namespace

bool FrmAojwo::linesWrittenFirst(const QList<SavedRow> &rows, bool withHeader)
{
    const auto storedEdited = [](const SavedRow &r) { return r.key && r.line; };
    const auto added = [](const SavedRow &r) { return !r.key; };
    return !withHeader || (std::any_of(rows.begin(), rows.end(), storedEdited) &&
                           std::any_of(rows.begin(), rows.end(), added));
}

qint16 FrmAojwo::writeWhole(const suite::clsOjwo &h, const QList<SavedRow> &rows, bool adding,
                            bool withHeader, double &storedId)
{
    const bool numbering = adding && withHeader;
    if (numbering && shell::NumberStoredNow(u"t_Ojwo"_s, u"F_Number"_s, h.Number))
        return frame::NumberTakenMeanwhile;
    // Each run begins from the header and lines as read; a new claim's id is taken here.
    suite::clsOjwo claim = h;
    if (numbering)
        claim.TransId = freeClaimId(h.TransId);
    storedId = claim.TransId;
    suiterules::clsBusOjwo headers;
    suiterules::clsBusJwo1 lineRules;
    // A claim another workstation deleted meanwhile fails at the first write the save makes:
    // the update of an edited stored line, ahead of the header when new rows follow, or of the
    // stored lines alone; else the update of the header.
    if (!adding && !shell::NumberStoredNow(u"t_ojwo"_s, u"F_TransId"_s, h.TransId)) {
        qe::rules::Say{linesWrittenFirst(rows, withHeader) ? u"子表更新失败"_s
                                                           : u"主表更新失败！"_s}
            .show();
        return 0;
    }
    // A claim another workstation deleted, its id since taken by a new claim, is not
    // written over; nor is a line another moved under a row's key since it was shown.
    if (!adding && !shownClaimStoredNow(h.TransId))
        return DeletedMeanwhile;
    if (!adding && !shownLinesStoredNow(h.TransId, rows))
        return LinesChangedMeanwhile;
    // A claim checked or approved on another workstation since Modify is not changed.
    if (!adding && signedOffUnderLock(h.TransId, u"已经审核，不能修改"_s))
        return 0;
    if (withHeader &&
        (adding ? headers.AddRecord(claim, u"t_Ojwo"_s, 1) : headers.UpdateRecord(claim)) != 1)
        return 0;
    // A stored row edited is written over the stored line it shows, found by its key; a new
    // row is added under a number no line of the claim holds. Unedited stored rows, stored
    // lines the grid no longer shows and lines another workstation stored meanwhile stay as
    // they are stored.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].line)
            continue;
        suite::clsJwo1 line = *rows[i].line;
        line.TransId = claim.TransId;
        const bool rewrite = !adding && rows[i].key;
        line.No = rewrite ? *rows[i].key : freeLineNo(claim.TransId, int(i) + 1);
        if ((rewrite ? lineRules.UpdateRecord(line, {}) : lineRules.AddRecord(line)) != 1)
            return 0;
    }
    return 1;
}

qint16 FrmAojwo::write(int rows, bool adding, bool withHeader)
{
    // The header and its lines go under the id its box holds, read before the number is
    // taken again: a text that is no number writes nothing and leaves the number as it is.
    const std::optional<double> transId = transIdToSave();
    if (!transId)
        return 0;
    // A modify rewrites the claim it shows and no other: an id typed over the shown one that
    // names another claim would put this claim's header and lines over that one's, so the
    // save writes nothing, refused as an update that finds no such claim is.
    if (!adding && *transId != m_shownTransId) {
        qe::rules::Say{withHeader ? u"主表更新失败！"_s : u"子表更新失败"_s}.show();
        return 0;
    }
    // A claim checked or approved when it was shown, brought into the entry by the number
    // search, is not changed: neither its header nor its stored lines.
    if (m_shownSigned && *transId == m_shownTransId && (!adding || !withHeader))
        return say(u"已经审核，不能修改"_s), 0;
    suite::clsOjwo h;
    if (withHeader) {
        if (adding)
            numberToSave(u"txtNumber"_s, u"t_Ojwo"_s, u"F_Number"_s, Renumbered);
        // An add over the claim the number search showed holds that claim's id, not one taken
        // meanwhile: numbered as every new header is, it is refused as an add under a stored
        // key is.
        if (adding && m_shownTransId != 0 && *transId == m_shownTransId) {
            qe::rules::Say{u"主表新增失败！"_s}.show();
            return 0;
        }
        header().read(h);
        // A modified claim keeps the number its box holds, read whole: a text that is no
        // number stops the save.
        if (!adding)
            h.Number = frame::strictValue(fieldText(u"txtNumber"_s));
        // The source document's number is read whole too (empty is 0).
        h.BaseRef = frame::strictValue(fieldText(u"txtBaseRef"_s));
        h.Tabler = shell::Session::current().userId;
    }
    h.TransId = *transId;
    // Only the edited stored rows and the new ones are read from the grid; a stored row keeps
    // the key of the line it shows.
    QList<SavedRow> lineRows(rows);
    for (int row = 1; row <= rows; ++row) {
        SavedRow &r = lineRows[row - 1];
        if (row <= m_loadedLines) {
            r.key = grid().rowKey(row).toString();
            r.shown = m_shownLines.value(row - 1);
        }
        if (!lineEdited(row))
            continue;
        suite::clsJwo1 &line = r.line.emplace();
        if (!readLine(row, line))
            return 0;
        line.TransId = h.TransId;
        line.Account.clear();
        line.Debit = line.FCDebit * line.Rate;
    }
    // The header and the lines as the grid numbers them, whole or not at all. A new claim
    // whose number another workstation stored since it was proposed, on whichever fill-in day,
    // is saved again under the next number of its fill-in day, which the clerk is told as by
    // the look at today's highest; one whose id
    // another stored since Add takes the next free id, shown in its box once stored.
    const bool numbering = adding && withHeader;
    double storedId = h.TransId;
    const auto store = [&] {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&] {
            return writeWhole(h, lineRows, adding, withHeader, storedId);
        });
    };
    if (!numbering) {
        // Nothing was written: the clerk is told and the entry goes on over what it shows.
        const qint16 stored = store();
        if (stored != DeletedMeanwhile && stored != LinesChangedMeanwhile)
            return stored;
        say(changedMeanwhileText(stored == DeletedMeanwhile ? ChangedMeanwhile::Deleted
                                                            : ChangedMeanwhile::Lines));
        return 0;
    }
    const qint16 saved = frame::saveRenumbering(
        h.Number,
        [&] {
            return shell::GetDaysNextNoAfter(u"t_Ojwo"_s, u"F_Number"_s, u"F_RefDate"_s,
                                             h.RefDate, h.Number);
        },
        [this](double next) { showRenumbered(u"txtNumber"_s, next, Renumbered); }, store);
    if (saved == 1)
        setFieldText(u"txtTransId"_s, digits(storedId));
    return saved;
}

void FrmAojwo::SaveClick()
{
    if (m_mode == WindowMode::Adding && grid().maxRows() == 0)
        return say(u"该费用报销没有具体明细存在，不能保存，请添加明细"_s);
    const bool newRows = grid().maxRows() > m_loadedLines;
    // Only new rows make a new claim: an add over the claim the number search showed, with no
    // line added to it, rewrites that claim as a modify does.
    const bool adding = m_mode == WindowMode::Adding && newRows;
    // A modify over a window that shows no stored claim and no line has nothing to rewrite.
    if (!newRows && m_loadedLines == 0 && m_shownTransId == 0)
        return endSave(0);
    bool storedEdited = false;
    for (int row = 1; row <= m_loadedLines; ++row)
        storedEdited = storedEdited || lineEdited(row);
    // The stored lines as edited are read before the question, each under the claim's id: an
    // id that is no number or a line refused ends the save unasked. Unedited, none is read.
    std::optional<double> transId;
    if (newRows && storedEdited && !(transId = transIdToSave()))
        return;
    // The edited stored rows are written over the lines they show first, under the id the box
    // holds: under an id typed over the shown one, in an add over the claim the number search
    // showed or in a modify, they are not the claim's lines, so the first one's update fails
    // there and the save stops unasked, nothing written.
    if (transId && *transId != m_shownTransId) {
        qe::rules::Say{u"子表更新失败"_s}.show();
        return;
    }
    suite::clsJwo1 line;
    for (int row = 1; newRows && row <= m_loadedLines; ++row)
        if (lineEdited(row) && !readLine(row, line))
            return;
    // Those lines' update is the first write, made before the question: under a claim another
    // workstation deleted meanwhile it fails there, unasked; over a claim checked or approved
    // when the number search brought it in it is refused there.
    if (transId && !shell::NumberStoredNow(u"t_ojwo"_s, u"F_TransId"_s, *transId)) {
        qe::rules::Say{u"子表更新失败"_s}.show();
        return;
    }
    if (transId && m_shownSigned)
        return say(u"已经审核，不能修改"_s);
    if (newRows &&
        !ask(u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s, QuestionTitle)) {
        // The stored lines as edited are kept, also under an add over the claim the number
        // search showed; the new ones are dropped, and so is nothing stored. With no stored line
        // edited there is nothing to keep, and the id box is not read.
        const qint16 kept = storedEdited ? write(m_loadedLines, false, false) : 1;
        if (kept != 1)
            return;
        // The claim shown stays shown; a new claim answered No was not stored and shows none.
        return endSave(m_shownTransId);
    }
    // The number and id the claim is written under, once the question is answered.
    if (fieldText(u"txtNumber"_s).isEmpty() || fieldText(u"txtTransId"_s).isEmpty())
        return say(newRows ? u"单据编号、交易编码不能为空，请填写！"_s
                           : u"编号、交易编号不能为空，请填写！"_s);
    // The claim written is the claim shown, also one stored without lines.
    if (write(grid().maxRows(), adding, true) == 1)
        endSave(shownTransId());
}

void FrmAojwo::backToBrowsing(double transId)
{
    fillMonthTree();
    if (transId == 0) {
        showLatest();
    } else {
        showClaim(transId);
        selectDocumentNode(fieldText(u"txtNumber"_s));
    }
}

void FrmAojwo::NullClick()
{
    backToBrowsing(0);
    // The latest claim, when it has no lines, is an unfinished one: it goes, but only while it
    // still has none, looked at again under its lock. One that got its lines from another
    // workstation meanwhile stays and is shown with them.
    const double transId = shownTransId();
    if (transId == 0 || grid().maxRows() > 0)
        return;
    const qint16 removed = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (!shell::StoredWithoutLinesNow(u"t_Ojwo"_s, u"t_Jwo1"_s, u"F_TransId"_s, transId))
            return 2;
        suite::clsOjwo h;
        h.TransId = transId;
        return suiterules::clsBusOjwo().DeleteRecord(h, u"t_Ojwo"_s);
    });
    if (removed == 1 || removed == 2)
        backToBrowsing(0);
}

void FrmAojwo::DeleteClick()
{
    if (!m_checker->text().isEmpty() || !m_approver->text().isEmpty())
        return say(u"已经审核，不能删除"_s);
    // The line confirmed is a row of the claim shown; the whole delete takes the claim whose id
    // the question names, the one the id box holds.
    double transId = m_shownTransId;
    qint16 deleted = 1;
    bool confirmed = false;
    if (!m_lineScope || grid().activeRow() < 1) {
        if (fieldText(u"txtTransId"_s).isEmpty())
            return say(u"已无记录可删除！！！"_s);
        confirmed = ask(
            u"注意！你正在执行编号为"_s + fieldText(u"txtTransId"_s) +
                u"的删除操作,执行该操作将删除本编号所对应的所有明细！！！，是否真的执行该命令？"_s,
            QuestionTitle);
        if (confirmed) {
            const std::optional<double> named = transIdToSave();
            if (!named)
                return;
            transId = *named;
            deleted = deleteClaim(transId);
        }
    } else {
        const int row = grid().activeRow();
        confirmed = ask(u"注意！你正在执行明细中总帐科目/业务伙伴为"_s + grid().text(row, TypeCol) +
                            u"的删除操作！！！"_s,
                        QuestionTitle);
        if (confirmed)
            deleted = deleteLine(row);
    }
    if (deleted == LineChangedMeanwhile)
        say(QString::fromUtf16(LineChangedMeanwhileText));
    if (deleted == DeletedMeanwhile)
        say(changedMeanwhileText(ChangedMeanwhile::Deleted));
    m_lineScope = false;
    endDelete(transId, confirmed && deleted == 1, deleted);
}

qint16 FrmAojwo::deleteClaim(double transId)
{
    // The claim's lines and header go together.
    return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (transId == m_shownTransId) {
            if (signedOffUnderLock(transId, u"已经审核，不能删除"_s))
                return 0;
            // A claim another workstation deleted, its id since taken by a new claim, is not
            // the claim confirmed.
            if (!shownClaimStoredNow(transId))
                return DeletedMeanwhile;
        } else if (const std::optional<Signers> stored = signersUnderLock(transId);
                   stored && (!stored->checker.isEmpty() || !stored->approver.isEmpty())) {
            // Another claim named by an id typed over the shown one is not deleted signed.
            say(u"已经审核，不能删除"_s);
            return 0;
        }
        // Every line stored under the claim now, read under lock: one another workstation
        // stored since the claim was shown goes with it.
        suiterules::clsBusJwo1 lineRules;
        for (suite::clsJwo1 &line :
             shell::StoredLinesNow<suite::clsJwo1>(u"t_jwo1"_s, u"F_TransId"_s, transId))
            if (lineRules.DeleteRecord(line, transId) != 1)
                return 0;
        suite::clsOjwo h;
        h.TransId = transId;
        return suiterules::clsBusOjwo().DeleteRecord(h, u"t_Ojwo"_s);
    });
}

void FrmAojwo::endDelete(double transId, bool done, qint16 deleted)
{
    // Whatever the answer, the user picks a claim from the tree again; a delete stopped by
    // what another workstation did meanwhile has said so and shows the claim as stored now.
    fillMonthTree();
    suite::clsOjwo now;
    now.TransId = transId;
    const bool stillStored = transId != 0 && suiterules::clsBusOjwo().GetItemByTransId(now) == 1;
    if (deleted != 1 && stillStored) {
        showClaim(transId);
        selectDocumentNode(fieldText(u"txtNumber"_s));
        return;
    }
    // A delete done shows what is stored now before the window is cleared: the claim's lines
    // left, or with the claim gone the latest claim, whose claimant, checker, approver and
    // total stay in their labels.
    suite::clsOjwo latest;
    if (done && stillStored)
        showStoredLines(transId);
    else if (done && suiterules::clsBusOjwo().GetLastestItem(latest) == 1)
        showStored(latest);
    clearClaim();
    setMode(WindowMode::Viewing, false);
    // Viewing, also after a delete the number search turned on during an entry: 审核 and 核准
    // come back on.
    m_check->setEnabled(true);
    m_approve->setEnabled(true);
    keepEmptyTreeOff();
}

// The line the row shows is known by the number it was shown with and the values it held when
// shown, whatever its cells were typed over with since.
qint16 FrmAojwo::deleteLine(int row)
{
    // A row added since the claim was shown has no stored line: it only leaves the grid.
    if (row > m_loadedLines) {
        grid().deleteRow(row);
        return 1;
    }
    const double transId = m_shownTransId;
    const std::optional<suite::clsJwo1> shown =
        row <= m_loadedLines ? std::optional(m_shownLines.value(row - 1)) : std::nullopt;
    suite::clsJwo1 stored;
    return deleteNumberedLine(
        {.lineTable = u"t_jwo1"_s,
         .transId = transId,
         .shownNo = grid().rowKey(row),
         .mayChange = [&] { return !signedOffUnderLock(transId, u"已经审核，不能删除"_s); },
         .isRowsLine =
             [&](const qe::db::Row &line) {
                 line.fill(stored);
                 return shown && sameValues(stored, *shown);
             },
         .deleteLine = [&] { return suiterules::clsBusJwo1().DeleteRecord(stored, transId); },
         .deleteHeader =
             [&] {
                 suite::clsOjwo h;
                 h.TransId = transId;
                 return suiterules::clsBusOjwo().DeleteRecord(h, u"t_Ojwo"_s);
             }});
}

bool FrmAojwo::shownClaimStoredNow(double transId) const
{
    qe::db::Cursor claim = qe::db::Connection::ofThread().exec(
        {u"select F_Number from t_ojwo where F_TransId = ? for update"_s,
         {qe::db::exactNumber(transId)}});
    return !claim.next() || claim.value(0).toDouble() == m_shownNumber;
}

bool FrmAojwo::shownLinesStoredNow(double transId, const QList<SavedRow> &rows)
{
    const QList<suite::clsJwo1> storedNow =
        shell::StoredLinesNow<suite::clsJwo1>(u"t_jwo1"_s, u"F_TransId"_s, transId);
    return std::all_of(rows.cbegin(), rows.cend(), [&](const SavedRow &r) {
        if (!r.line || !r.key || !r.shown)
            return true;
        suite::clsJwo1 shown = *r.shown;
        shown.No = *r.key;
        return shell::ShownLineStoredNow(storedNow, shown, sameValues);
    });
}

// A claim checked or approved on another workstation since it was shown stays whole: its
// sign-off is read under its lock, so a check at the same moment waits for the delete or finds
// the claim gone. Only a stored signer this window does not show refuses: a claim checked here
// while it is modified keeps its modification, and so does one whose check given here was taken
// back elsewhere since.
bool FrmAojwo::signedOffUnderLock(double transId, const QString &refusal)
{
    const std::optional<Signers> stored = signersUnderLock(transId);
    const auto unshown = [](const QString &signer, const QLabel *shown) {
        return !signer.isEmpty() && signer != shown->text();
    };
    if (!stored || (!unshown(stored->checker, m_checker) && !unshown(stored->approver, m_approver)))
        return false;
    say(refusal);
    return true;
}

// The claim's checker and approver as stored now, read under its lock; none for a claim gone.
std::optional<FrmAojwo::Signers> FrmAojwo::signersUnderLock(double transId)
{
    qe::db::Cursor claim = qe::db::Connection::ofThread().exec(
        {u"select coalesce(F_Checker, ''), coalesce(F_Approver, '') from t_ojwo "
         "where F_TransId = ? for update"_s,
         {qe::db::exactNumber(transId)}});
    if (!claim.next())
        return std::nullopt;
    return Signers{claim.value(0).toString(), claim.value(1).toString()};
}

void FrmAojwo::signOff(bool allowed, bool approval)
{
    const QString user = shell::Session::current().userId;
    if (!allowed)
        return stop(u"你没有权限，请确认！"_s);
    // Only the signer takes a signature back; a check is not taken back under an approval, and
    // an approval needs the check.
    const auto refusalOf = [&](const QString &checker, const QString &approver) -> QString {
        if (!approval) {
            if (!checker.isEmpty() && checker != user)
                return u"只有当事人才能取消审核，请确认！"_s;
            if (!approver.isEmpty())
                return u"已经核准不能取消审核，请确认！"_s;
            return {};
        }
        if (!approver.isEmpty() && approver != user)
            return u"只有当事人才能取消核准，请确认！"_s;
        if (checker.isEmpty())
            return u"还没有审核不能核准，请确认！"_s;
        return {};
    };
    if (const QString refusal = refusalOf(m_checker->text(), m_approver->text());
        !refusal.isEmpty())
        return stop(refusal);
    // The claim shown is signed, also while it is modified and its id box holds another id;
    // with the box emptied nothing is.
    if (m_shownTransId == 0 || fieldText(u"txtTransId"_s).trimmed().isEmpty())
        return say(u"请先选择一张费用报销"_s);
    QLabel *signer = approval ? m_approver : m_checker;
    // Taken back, the column holds the empty text, as an unsigned claim's does.
    const QString signature = signer->text().isEmpty() ? user : QString();
    // The sign-off another workstation gave or took back since the claim was shown decides,
    // read under the claim's lock: a step it refuses writes nothing and the names show it. A
    // claim deleted meanwhile is signed by no one, the clerk told, and its names stay as shown.
    QString refusal, checker, approver;
    bool gone = false;
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        const std::optional<Signers> stored = signersUnderLock(m_shownTransId);
        gone = !stored;
        if (gone)
            return 0;
        checker = stored->checker;
        approver = stored->approver;
        refusal = refusalOf(checker, approver);
        if (!refusal.isEmpty())
            return 0;
        qe::db::Connection::ofThread().exec({u"update t_ojwo set %1 = ? where F_TransId = ?"_s.arg(
                     approval ? u"F_Approver"_s : u"F_Checker"_s),
                 {signature, qe::db::exactNumber(m_shownTransId)}});
        return 1;
    });
    if (!refusal.isEmpty()) {
        m_checker->setText(checker);
        m_approver->setText(approver);
        return stop(refusal);
    }
    if (gone)
        return say(changedMeanwhileText(ChangedMeanwhile::Deleted));
    if (written != 1)
        return;
    signer->setText(signature);
    // Both signatures taken back here, the claim is unsigned as shown: the entry it was
    // brought into signed saves it again.
    if (m_checker->text().isEmpty() && m_approver->text().isEmpty())
        m_shownSigned = false;
}

void FrmAojwo::checkClick()
{
    signOff(rights().AuditRight == 1, false);
}

void FrmAojwo::approveClick()
{
    signOff(rights().ApprovedRight == 1, true);
}

} // namespace ledgerapp
