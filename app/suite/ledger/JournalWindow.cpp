#include "JournalWindow.h"

#include "LedgerPickers.h"

#include "app/frame/CardWindow.h"
#include "app/frame/Checks.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;
using qe::widgets::Grid;

QString nextNumber(double highest, const QDate &day)
{
    return highest != 0 ? QString::number(highest + 1, 'f', 0)
                        : day.toString(u"yyyyMMdd"_s) + u"001"_s;
}

frame::DocumentMargins voucherMargins(int belowTree)
{
    return {.frameRight = 100,
            .tabsNarrower = 0,
            .gridNarrower = 0,
            .treeBottom = 500,
            .frameBelowTree = belowTree,
            .endsWithTree = true,
            .tabsBottom = 0,
            .rowsBottom = 0};
}

QString fillVoucherLists(frame::DocumentWindow &window, int projectCol, int currencyCol)
{
    QList<core::clsBOrderType> types;
    salesrules::clsBusBOrderType().QueryAll(types);
    auto *series = qobject_cast<QComboBox *>(window.field(u"cboSeries"_s));
    for (const core::clsBOrderType &t : types)
        series->addItem(t.OrderType);
    QList<suite::clsOprj> projects;
    suiterules::clsBusOprj().QueryAll(projects);
    QStringList projectCodes;
    for (const suite::clsOprj &p : projects)
        projectCodes.append(p.PrjCode);
    qobject_cast<QComboBox *>(window.field(u"cboProject"_s))->addItems(projectCodes);
    window.grid().setColumnList(projectCol, projectCodes);
    QList<core::clsSCurrency> currencies;
    QStringList codes;
    QString local;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1)
        for (const core::clsSCurrency &c : currencies) {
            codes.append(c.CurrencyID);
            if (c.CurrencyWhetherNational == 1)
                local = c.CurrencyID;
        }
    window.grid().setColumnList(currencyCol, codes);
    return local;
}

void onDatePicked(frame::DocumentWindow &window, qe::widgets::DateEdit *box,
                  std::function<void()> changed)
{
    // A failure in the reaction ends it without a word: the date stays as picked.
    QObject::connect(box, &qe::widgets::DateEdit::changed, &window, [&window, changed] {
        frame::FunctionWindow::trapped(
            [&] {
                if (window.windowMode() != WindowMode::Viewing)
                    changed();
            },
            shell::ErrorBox::ignoring());
    });
}

qint16 deleteNumberedLine(const NumberedLineDelete &d)
{
    return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (d.mayChange && !d.mayChange())
            return 0;
        const QString shown = d.shownNo.toString();
        QStringList nos; // in line order
        bool rowsLine = false;
        shell::StoredLinesNow(d.lineTable, u"F_TransId"_s, d.transId, {},
                              [&](const qe::db::Row &line) {
                                  const QString no = line.text(u"F_No");
                                  nos.prepend(no);
                                  if (d.shownNo.isValid() && no == shown && d.isRowsLine(line))
                                      rowsLine = true;
                              });
        if (!rowsLine)
            return LineChangedMeanwhile;
        if (d.deleteLine() != 1)
            return 0;
        qe::db::Connection &db = qe::db::Connection::ofThread();
        for (int i = int(nos.indexOf(shown)) + 1; i < nos.size(); ++i)
            db.exec({u"update %1 set F_No = ? where F_TransId = ? and F_No = ?"_s.arg(d.lineTable),
                     {QString::number(i), d.transId, nos[i]}});
        return nos.size() > 1 ? 1 : d.deleteHeader();
    });
}

namespace {

// A number taken to fifteen significant digits, as totals are compared.
double fifteenDigits(double value)
{
    return qe::numberText(value).toDouble();
}

double cellValue(const Grid &grid, int row, int col)
{
    return frame::numericValue(grid.text(row, col));
}

} // namespace

JournalWindow::JournalWindow(JournalDeclaration declaration, QWidget *parent)
    : DocumentWindow(declaration.document, parent), m_journal(std::move(declaration)),
      m_debit(new QLabel(this)), m_credit(new QLabel(this)),
      m_adjTran(new QCheckBox(u"调整交易(期末处理)"_s, this)),
      m_aotoStorno(new QCheckBox(u"冲销"_s, this))
{
    // The line columns by the properties they hold: the templates order them otherwise.
    const auto col = [this](const char *property) {
        return lines().columnOf(QString::fromLatin1(property));
    };
    m_col = {col("LineMemo"), col("ContraAct"), col("ShortName"),  col("Account"),
             col("FCDebit"),  col("FCCredit"),  col("F_Currency"), col("Rate"),
             col("Debit"),    col("Credit"),    col("Ref1"),       col("Ref2"),
             col("RefDate"),  col("DueDate"),   col("TaxDate"),    col("ProJect")};
    m_debit->setObjectName(u"TotDebit"_s);
    m_credit->setObjectName(u"totCredit"_s);
    m_adjTran->setObjectName(u"AdjTran"_s);
    m_aotoStorno->setObjectName(u"Aotostorno"_s);
    for (QLabel *total : {m_debit, m_credit})
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An entry's and a voucher's flags stand in the header's last row after the memo, their
    // totals at their designed lefts a label's height above the line buttons, right under the
    // lines (a voucher's 过帐 at its designed left beside the buttons); a template's flags in a
    // row of their own under the lines, with no totals shown (its balance is told by the save
    // and Ctrl+B).
    if (m_journal.kind == JournalKind::Templates) {
        auto *row = new QHBoxLayout;
        row->addWidget(m_adjTran);
        row->addWidget(m_aotoStorno);
        row->addStretch(1);
        row->addWidget(m_debit);
        row->addWidget(m_credit);
        m_debit->hide();
        m_credit->hide();
        addBelowLines(row);
    } else {
        const bool vouchers = m_journal.kind == JournalKind::Vouchers;
        addToHeader(m_adjTran, vouchers ? QRect(9000, 2040, 1935, 255) : QRect(8280, 1980, 1935, 195));
        addToHeader(m_aotoStorno,
                    vouchers ? QRect(11160, 1980, 735, 255) : QRect(10200, 1980, 735, 255));
        addAboveLineButtons(m_debit,
                            vouchers ? QRect(8040, 6000, 1215, 255) : QRect(8640, 6240, 1215, 255));
        addAboveLineButtons(m_credit,
                            vouchers ? QRect(9360, 6000, 1215, 255) : QRect(9960, 6240, 1215, 255));
    }
    if (m_journal.kind == JournalKind::Vouchers) {
        m_post = new QPushButton(u"过帐"_s, this);
        m_post->setObjectName(u"cmdApp"_s);
        m_post->setEnabled(false);
        addToLineButtons(m_post, {11280, 6240, 855, 375});
    }
    if (m_journal.kind == JournalKind::Entries) {
        m_chkRate = new QCheckBox(u"汇兑损益"_s, this);
        m_chkRate->setObjectName(u"ChkRate"_s);
        addToHeader(m_chkRate, {11040, 1980, 1095, 255});
        handle(m_chkRate, &QCheckBox::clicked, [this](bool) { exchangeModeClicked(); });
    }
    const std::pair<const char *, int> dates[] = {{"txtRefDate", m_col.refDate},
                                                  {"txtDueDate", m_col.dueDate},
                                                  {"txtTaxDate", m_col.taxDate}};
    for (const auto &[name, col] : dates) {
        const QString box = QString::fromLatin1(name);
        onDatePicked(*this, qobject_cast<qe::widgets::DateEdit *>(field(box)),
                     [this, box, col] { dateEdited(box, col); });
    }
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { afterLineChange(row, col); });
    // An account or partner not found closes the line's account cell all the same.
    handle(&lines(), &frame::GridBinding::changeRefused, [this](int row, int col) {
        if (col == m_col.contra)
            grid().setCellLocked(row, m_col.account, true);
    });
    handle(&grid(), &Grid::cellClicked, [this](int col, int row) { amountClicked(col, row); });
    // Moving between cells points Delete at the active line.
    connect(&grid(), &Grid::leaveCell, this,
            [this](int, int, int, int, bool &) { m_lineScope = true; });
    if (auto *types = qobject_cast<QComboBox *>(field(u"cboObjtype"_s))) {
        types->addItems({u" "_s, u"凭证模板"_s});
        types->setCurrentIndex(-1);
        handle(types, &QComboBox::activated, [this](int) { templateTypeChosen(); });
        handle(qobject_cast<QComboBox *>(field(u"cboObjCode"_s)), &QComboBox::activated,
               [this](int) { fillFromTemplate(); });
    }
    handle(&grid(), &Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers shift) { pickerKey(key, shift); });
}

void JournalWindow::templateTypeChosen()
{
    auto *codes = qobject_cast<QComboBox *>(field(u"cboObjCode"_s));
    codes->clear();
    if (fieldText(u"cboObjtype"_s) != u"凭证模板"_s)
        return;
    qe::db::Cursor rows =
        qe::db::Connection::ofThread().exec({u"select distinct F_TransType from t_otrt"_s, {}});
    while (rows.next())
        codes->addItem(rows.value(0).toString());
    codes->setCurrentIndex(-1);
}

void JournalWindow::fillFromTemplate()
{
    // The template's header texts and flags, then its lines in place of the document's.
    const QString code = fieldText(u"cboObjCode"_s).trimmed();
    qe::db::Connection &db = qe::db::Connection::ofThread();
    qe::db::Cursor header =
        db.exec({u"select F_Series, F_Ref1, F_Ref2, F_Memo, F_Indicator, F_ProJect, F_AotoStorno, "
                 "F_AdjTran from t_otrt where F_TransType = ?"_s,
                 {code}});
    if (header.next()) {
        const auto choose = [this](const QString &name, const QString &text) {
            auto *list = qobject_cast<QComboBox *>(field(name));
            list->setCurrentIndex(frame::FindListIndex(*list, text));
        };
        choose(u"cboSeries"_s, header.value(0).toString());
        setFieldText(u"txtRef1"_s, header.value(1).toString());
        setFieldText(u"txtRef2"_s, header.value(2).toString());
        setFieldText(u"txtMemo"_s, header.value(3).toString());
        setFieldText(u"txtIndicator"_s, header.value(4).toString());
        choose(u"cboProject"_s, header.value(5).toString());
        showFlags(qint16(header.value(7).toInt()), qint16(header.value(6).toInt()));
    }
    qe::db::Cursor rows = db.exec(
        {u"select t1.F_ContraAct, t1.F_ShortName, t1.F_Account, t1.F_FCDebit, t1.F_FCCredit, "
         "t1.F_Currency, t1.F_Rate, t1.F_Debit, t1.F_Credit, t1.F_LineMemo, t1.F_Ref1, "
         "t1.F_Ref2, t1.F_ProJect from t_otrt t0 join t_trt1 t1 on t1.F_TransId = t0.F_TransId "
         "where t0.F_TransType = ? order by t0.F_TransId, length(t1.F_No), t1.F_No"_s,
         {code}});
    grid().setMaxRows(0);
    const auto amount = [](const QVariant &v) {
        return v.toDouble() == 0 ? QString() : qe::numberText(v.toDouble());
    };
    while (rows.next()) {
        const int row = grid().maxRows() + 1;
        grid().setMaxRows(row);
        const std::pair<int, QString> cells[] = {
            {m_col.contra, rows.value(0).toString()},
            {m_col.name, rows.value(1).toString()},
            {m_col.account, rows.value(2).toString()},
            {m_col.fcDebit, amount(rows.value(3))},
            {m_col.fcCredit, amount(rows.value(4))},
            {m_col.currency, rows.value(5).toString()},
            {m_col.rate, qe::numberText(rows.value(6).toDouble())},
            {m_col.debit, amount(rows.value(7))},
            {m_col.credit, amount(rows.value(8))},
            {m_col.memo, rows.value(9).toString()},
            {m_col.ref1, rows.value(10).toString()},
            {m_col.ref2, rows.value(11).toString()},
            {m_col.refDate, fieldText(u"txtRefDate"_s)},
            {m_col.dueDate, fieldText(u"txtDueDate"_s)},
            {m_col.taxDate, fieldText(u"txtTaxDate"_s)},
            {m_col.project, rows.value(12).toString()}};
        for (const auto &[col, text] : cells)
            grid().setText(row, col, text);
        // A filled line opens the foreign sides that carry an amount, also while the local
        // amounts are typed; the local sides keep their column's kind.
        setLineKinds(row);
    }
    showTotals();
}

void JournalWindow::setShownLineKinds(int row)
{
    if (exchangeMode())
        return setAccountKind(row);
    setLineKinds(row);
}

void JournalWindow::setAccountKind(int row)
{
    // An account line repeats its account; only a partner line names another.
    grid().setCellLocked(row, m_col.account,
                         grid().text(row, m_col.account) == grid().text(row, m_col.contra));
}

void JournalWindow::setLineKinds(int row)
{
    setAccountKind(row);
    // Only the side that carries an amount takes typing.
    for (int col : {m_col.fcDebit, m_col.fcCredit})
        grid().setCellLocked(row, col, grid().text(row, col).isEmpty());
}

void JournalWindow::pickerKey(int key, Qt::KeyboardModifiers shift)
{
    // Ctrl+B in an amount column checks the balance, in every state.
    const int row = grid().activeRow(), col = grid().activeCol();
    if (key == Qt::Key_B && shift == Qt::ControlModifier &&
        (col == m_col.fcDebit || col == m_col.fcCredit)) {
        if (checkDocument())
            say(u"借贷平衡"_s);
        return;
    }
    // Shift in the account or control-account column offers the accounts, Ctrl in the
    // account column the business partners, while the lines are edited.
    if (m_mode == WindowMode::Viewing || row < 1)
        return;
    std::optional<LedgerPicker::Kind> kind;
    if (shift == Qt::ShiftModifier && (col == m_col.contra || col == m_col.account))
        kind = LedgerPicker::Kind::Accounts;
    else if (shift == Qt::ControlModifier && col == m_col.contra)
        kind = LedgerPicker::Kind::Partners;
    if (kind)
        LedgerPicker::open(*kind, *this,
                           {.grid = &grid(),
                            .row = row,
                            .activeColumn = col,
                            .codeColumn = m_col.contra,
                            .partnerOpensAccount = m_journal.kind == JournalKind::Entries},
                           [this] { showTotals(); });
}

void JournalWindow::Form_Load()
{
    // The rights are read once, at the load.
    readRights();
    // The local currency is the default of a new line.
    m_localCurrency = fillVoucherLists(*this, m_col.project, m_col.currency);
    fillMonthTree();
    showDocument(latestTransId());
    if (const double shown = shownTransId(); shown != 0)
        selectDocumentNode(fieldText(u"txtNumber"_s));
    // Over an empty table there is nothing to modify or delete, whatever the user's rights.
    if (treeIsEmpty())
        showEmptyTree();
}

void JournalWindow::fillMonthTree()
{
    QStringList months;
    const QList<Stored> documents = monthsAndDocuments(months);
    m_transIds.clear();
    for (const Stored &d : documents)
        m_transIds.insert(digits(d.number), d.transId);
    loadMonthTree(months, [&](const QString &month) {
        QStringList numbers;
        for (const Stored &d : documents)
            if (digits(d.number).startsWith(month))
                numbers.append(digits(d.number));
        return numbers;
    });
    if (treeIsEmpty())
        showEmptyTree();
}

void JournalWindow::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    // Any node click turns the toolbar's delete back to the whole document.
    m_lineScope = false;
    if (!isDocumentNode(node))
        return setMode(WindowMode::Viewing, shownTransId() != 0);
    // A document removed meanwhile shows nothing: the window keeps what it shows.
    const double transId = m_transIds.value(node->text(0));
    if (!isStored(transId))
        return setMode(WindowMode::Viewing, shownTransId() != 0);
    showDocument(transId);
}

double JournalWindow::shownTransId() const
{
    return frame::numericValue(fieldText(u"txtTransId"_s));
}

void JournalWindow::showDocument(double transId, TemplateChoice choice)
{
    grid().setMaxRows(0);
    m_lineScope = false;
    const bool shown = transId != 0 && showStored(transId);
    m_shownLines = shown ? grid().maxRows() : 0;
    m_shownId = shown ? transId : 0;
    if (!shown) {
        // No document shown: no template chosen, and the three dates propose the server's day.
        clearHeader();
        const QString today = shell::GetServerDate().toText();
        for (const QString &date : {u"txtRefDate"_s, u"txtDueDate"_s, u"txtTaxDate"_s})
            setFieldText(date, today);
        m_debit->clear();
        m_credit->clear();
    } else {
        // A voucher shown no longer stands under the template it may have been filled from;
        // the voucher just saved still does.
        if (m_journal.kind == JournalKind::Vouchers && choice == TemplateChoice::Cleared)
            clearTemplateChoice();
        dressShownLines();
    }
    setMode(WindowMode::Viewing, shownTransId() != 0);
}

void JournalWindow::dressShownLines()
{
    // Amounts of nought show empty cells; a rate shows as it is. A shown voucher or template
    // opens only the cells its lines use (a journal entry keeps its layout's).
    for (int row = 1; row <= grid().maxRows(); ++row) {
        for (int col : {m_col.fcDebit, m_col.fcCredit, m_col.debit, m_col.credit})
            if (cellValue(grid(), row, col) == 0)
                grid().setText(row, col, {});
        if (m_journal.kind != JournalKind::Entries)
            setShownLineKinds(row);
    }
    showTotals();
}

void JournalWindow::browseKeepingHeader()
{
    // The header keeps what was typed; the grid shows what is stored under its id (nothing
    // for a document never saved).
    const double transId = shownTransId();
    tree().setEnabled(true);
    fillMonthTree();
    grid().setMaxRows(0);
    m_lineScope = false;
    showStoredLines(transId);
    m_shownLines = grid().maxRows();
    m_shownId = m_shownLines > 0 ? transId : 0;
    dressShownLines();
    setMode(WindowMode::Viewing, m_shownLines > 0);
    selectDocumentNode(fieldText(u"txtNumber"_s));
    tree().setFocus();
}

void JournalWindow::showTotals()
{
    double debit = 0, credit = 0;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        debit += cellValue(grid(), row, m_col.debit);
        credit += cellValue(grid(), row, m_col.credit);
    }
    m_debit->setText(grid().maxRows() == 0 ? QString() : frame::twoDecimals(debit));
    m_credit->setText(grid().maxRows() == 0 ? QString() : frame::twoDecimals(credit));
}

QString JournalWindow::debitTotal() const
{
    return m_debit->text();
}

QString JournalWindow::creditTotal() const
{
    return m_credit->text();
}

void JournalWindow::showFlags(qint16 adjTran, qint16 aotoStorno)
{
    m_adjTran->setChecked(adjTran == 1);
    m_aotoStorno->setChecked(aotoStorno == 1);
}

qint16 JournalWindow::adjTran() const
{
    return m_adjTran->isChecked() ? 1 : 0;
}

qint16 JournalWindow::aotoStorno() const
{
    return m_aotoStorno->isChecked() ? 1 : 0;
}

void JournalWindow::afterLineChange(int row, int col)
{
    // A line is a debit or a credit: an amount on one side closes the other, an emptied one
    // opens it again (the entry window's typed local amounts likewise).
    const std::pair<int, int> sides[] = {{m_col.fcDebit, m_col.fcCredit},
                                         {m_col.fcCredit, m_col.fcDebit},
                                         {m_col.debit, m_col.credit},
                                         {m_col.credit, m_col.debit}};
    for (const auto &[typed, other] : sides)
        if (col == typed && (typed == m_col.fcDebit || typed == m_col.fcCredit ||
                             m_journal.kind == JournalKind::Entries))
            grid().setCellLocked(row, other, !grid().text(row, typed).isEmpty());
    // An account typed into the account/partner column is the line's account, not typed again;
    // an emptied one only takes the cursor back.
    if (col == m_col.contra) {
        if (grid().text(row, col).isEmpty())
            return grid().setActiveCell(row, col);
        grid().setCellLocked(row, m_col.account, true);
    }
    if (col == m_col.currency)
        return currencyChosen(row);
    // A changed amount or rate works the line's local amounts out again, unless they are typed.
    if (!exchangeMode() && (col == m_col.fcDebit || col == m_col.fcCredit || col == m_col.rate))
        workOutLocalAmounts(row);
    showTotals();
}

void JournalWindow::workOutLocalAmounts(int row)
{
    grid().setText(row, m_col.debit,
                   frame::twoDecimals(cellValue(grid(), row, m_col.fcDebit) *
                                      cellValue(grid(), row, m_col.rate)));
    grid().setText(row, m_col.credit,
                   frame::twoDecimals(cellValue(grid(), row, m_col.fcCredit) *
                                      cellValue(grid(), row, m_col.rate)));
}

void JournalWindow::currencyChosen(int row)
{
    // The chosen currency brings its rate, checked as a typed one is.
    QList<core::clsSCurrency> currencies;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) != 1 || currencies.isEmpty())
        return;
    for (const core::clsSCurrency &c : std::as_const(currencies)) {
        if (c.CurrencyID.trimmed() != grid().text(row, m_col.currency))
            continue;
        grid().setText(row, m_col.rate, qe::numberText(c.CurrencyExchangeRate).trimmed());
        if (cellValue(grid(), row, m_col.rate) <= 0) {
            say(u"汇率不能小于等于零"_s);
            grid().setText(row, m_col.rate, {});
            frame::returnToCell(grid(), row, m_col.rate);
        } else if (!exchangeMode()) {
            workOutLocalAmounts(row);
        }
        break;
    }
    // The document's first currency and rate go to every line; a template's first memo and
    // first reference instead.
    const bool templates = m_journal.kind == JournalKind::Templates;
    frame::spreadWhileAlone(grid(), row, templates ? m_col.memo : m_col.currency);
    frame::spreadWhileAlone(grid(), row, templates ? m_col.ref1 : m_col.rate);
    showTotals();
}

void JournalWindow::amountClicked(int col, int row)
{
    // A click into the empty side of a line proposes the amount that balances the document,
    // also on a shown one: the browse grid takes no typing, and only a save writes.
    if (row < 1 || row > grid().maxRows() || (col != m_col.fcDebit && col != m_col.fcCredit))
        return;
    const bool vouchers = m_journal.kind == JournalKind::Vouchers;
    const bool hasText = !grid().text(row, col).isEmpty();
    if (fifteenDigits(cellValue(grid(), row, m_col.fcDebit) +
                      cellValue(grid(), row, m_col.fcCredit)) != 0) {
        if (vouchers)
            grid().setCellLocked(row, col, !hasText);
        return;
    }
    if (vouchers || hasText)
        grid().setCellLocked(row, col, false);
    // The proposal works every line's local amounts out from its amounts and rate; in the
    // exchange mode the clerk types them, and a click leaves them as typed.
    if (exchangeMode())
        return;
    double debit = 0, credit = 0;
    for (int i = 1; i <= grid().maxRows(); ++i) {
        if (grid().text(i, m_col.account).isEmpty()) {
            say(u"科目代码不能为空，请输入"_s);
            grid().setFocus();
            return;
        }
        const double rate = cellValue(grid(), i, m_col.rate);
        const double d = cellValue(grid(), i, m_col.fcDebit) * rate;
        const double c = cellValue(grid(), i, m_col.fcCredit) * rate;
        grid().setText(i, m_col.debit, frame::twoDecimals(d));
        grid().setText(i, m_col.credit, frame::twoDecimals(c));
        // A voucher adds the products as they are; the others the amounts as written.
        debit += vouchers ? fifteenDigits(d) : cellValue(grid(), i, m_col.debit);
        credit += vouchers ? fifteenDigits(c) : cellValue(grid(), i, m_col.credit);
    }
    debit = fifteenDigits(debit);
    credit = fifteenDigits(credit);
    if (debit == credit && debit != 0)
        return;
    if (col == m_col.fcDebit && debit < credit)
        grid().setText(row, col, qe::numberText(fifteenDigits(credit - debit)));
    else if (col == m_col.fcCredit && credit < debit)
        grid().setText(row, col, qe::numberText(fifteenDigits(debit - credit)));
    else
        return;
    afterLineChange(row, col);
}

void JournalWindow::removeLine()
{
    DocumentWindow::removeLine();
    showTotals();
}

void JournalWindow::clearTemplateChoice()
{
    if (auto *types = qobject_cast<QComboBox *>(field(u"cboObjtype"_s))) {
        types->setCurrentIndex(-1);
        qobject_cast<QComboBox *>(field(u"cboObjCode"_s))->clear();
    }
}

void JournalWindow::clearHeader()
{
    shell::ClearForm(*this);
    clearTemplateChoice();
    showFlags(0, 0);
}

void JournalWindow::AddClick()
{
    clearHeader();
    grid().setMaxRows(0);
    m_debit->clear();
    m_credit->clear();
    const qe::OleDate day = shell::GetServerDate();
    setFieldText(u"txtTransId"_s, digits(highestTransId() + 1));
    setFieldText(u"txtNumber"_s, nextNumber(highestNumber(day), day.toDate()));
    setFieldText(u"txtRefDate"_s, day.toText());
    setFieldText(u"txtDueDate"_s, day.toText());
    setFieldText(u"txtTaxDate"_s, day.toText());
    if (m_post)
        m_post->setEnabled(false);
    setMode(WindowMode::Adding);
    tree().setEnabled(false);
    field(u"cboSeries"_s)->setFocus();
}

void JournalWindow::addLine()
{
    const int last = grid().maxRows();
    const auto refuse = [this, last](const QString &message, int col) {
        say(message);
        grid().setText(last, col, {});
        grid().setActiveCell(last, col);
        grid().setFocus();
    };
    if (last > 0) {
        const QString incomplete = u"科目不能为空，请输入完整的记录后才可以新增！"_s;
        if (grid().text(last, m_col.contra).isEmpty())
            return refuse(incomplete, m_col.contra);
        if (grid().text(last, m_col.account).isEmpty())
            return refuse(incomplete, m_col.account);
        if (cellValue(grid(), last, m_col.debit) == 0 &&
            cellValue(grid(), last, m_col.credit) == 0) {
            say(u"借贷方不能同时为空"_s);
            grid().setText(last, m_col.fcDebit, {});
            grid().setText(last, m_col.fcCredit, {});
            grid().setActiveCell(last, m_col.fcCredit);
            grid().setFocus();
            return;
        }
        if (grid().text(last, m_col.currency).isEmpty())
            return refuse(u"币别不能为空，请输入完整的记录后才可以新增！"_s, m_col.currency);
        if (grid().text(last, m_col.rate).isEmpty())
            return refuse(u"汇率不能为空，请输入完整的记录后才可以新增！"_s, m_col.rate);
    }
    const int row = last + 1;
    grid().setMaxRows(row);
    grid().setText(row, m_col.currency, m_localCurrency);
    grid().setText(row, m_col.rate, u"1"_s);
    grid().setText(row, m_col.memo, fieldText(u"txtMemo"_s));
    grid().setText(row, m_col.ref1, fieldText(u"txtRef1"_s));
    grid().setText(row, m_col.ref2, fieldText(u"txtRef2"_s));
    grid().setText(row, m_col.refDate, fieldText(u"txtRefDate"_s));
    grid().setText(row, m_col.dueDate, fieldText(u"txtDueDate"_s));
    grid().setText(row, m_col.taxDate, fieldText(u"txtTaxDate"_s));
    grid().setText(row, m_col.project, fieldText(u"cboProject"_s));
    // An entry's account comes from its account or partner, never typed.
    if (m_journal.kind == JournalKind::Entries)
        grid().setCellLocked(row, m_col.account, true);
    lockAmounts(row);
    grid().setActiveCell(row, m_col.contra);
    grid().setFocus();
    showTotals();
}

bool JournalWindow::checkDocument()
{
    const bool typedLocal = exchangeMode();
    double debit = 0, credit = 0;
    for (int row = 1; row <= grid().maxRows(); ++row) {
        grid().setActiveCell(row, m_col.account);
        if (grid().text(row, m_col.account).isEmpty()) {
            say(m_journal.emptyAccount);
            grid().setFocus();
            return false;
        }
        // The local amounts as the line shows them before they are worked out again.
        const double shownDebit = cellValue(grid(), row, m_col.debit);
        const double shownCredit = cellValue(grid(), row, m_col.credit);
        const double rate = cellValue(grid(), row, m_col.rate);
        const double d = rate * cellValue(grid(), row, m_col.fcDebit);
        const double c = rate * cellValue(grid(), row, m_col.fcCredit);
        if (!typedLocal) {
            grid().setText(row, m_col.debit, frame::twoDecimals(d));
            grid().setText(row, m_col.credit, frame::twoDecimals(c));
        }
        // A voucher balances its unrounded products, a template and an entry the amounts
        // as written.
        if (m_journal.kind == JournalKind::Vouchers) {
            debit += fifteenDigits(d);
            credit += fifteenDigits(c);
            continue;
        }
        debit += cellValue(grid(), row, m_col.debit);
        credit += cellValue(grid(), row, m_col.credit);
        if (m_journal.kind == JournalKind::Templates)
            continue;
        if (shownDebit == 0 && shownCredit == 0) {
            say(u"借贷不能同时为空"_s);
            return false;
        }
    }
    if (fifteenDigits(debit) != fifteenDigits(credit) || fifteenDigits(debit) == 0) {
        say(u"借贷不平衡，请检查"_s);
        return false;
    }
    return (!typedLocal || checkExchangeAccounts()) && checkAfterBalance();
}

bool JournalWindow::lineRead(int row, qe::Record &line)
{
    if (m_journal.kind != JournalKind::Entries)
        return lines().checkCell(row, m_col.contra, frame::Check::OnSave) && amountGiven(row) &&
               readLine(row, line);
    return readLine(row, line) && amountGiven(row);
}

bool JournalWindow::amountGiven(int row)
{
    // The entry window books the local amounts (worked out by the document check unless they
    // are typed); the others the amounts in the line's currency.
    const bool local = m_journal.kind == JournalKind::Entries;
    const int debit = local ? m_col.debit : m_col.fcDebit;
    const int credit = local ? m_col.credit : m_col.fcCredit;
    if (cellValue(grid(), row, debit) != 0 || cellValue(grid(), row, credit) != 0)
        return true;
    say(u"借贷方不能同时为空，请填写！"_s);
    for (int col : {debit, credit}) {
        grid().setText(row, col, {});
        grid().setActiveCell(row, col);
    }
    grid().setFocus();
    return false;
}

bool JournalWindow::checkExchangeAccounts()
{
    qe::db::Connection &db = qe::db::Connection::ofThread();
    for (int row = 1; row <= grid().maxRows(); ++row) {
        grid().setActiveCell(row, m_col.account);
        const QString code = grid().text(row, m_col.account);
        const QString currency = grid().text(row, m_col.currency);
        qe::db::Cursor account =
            db.exec({u"select F_AcctType from t_oact where F_AcctCode = ?"_s, {code.trimmed()}});
        if (!account.next()) {
            say(u"科目错误"_s);
            grid().setText(row, m_col.account, {});
            grid().setFocus();
            return false;
        }
        if (account.value(0).toString().trimmed() == u"6"_s) {
            // A profit-and-loss account is booked in the local currency only.
            qe::db::Cursor local = db.exec(
                {u"select F_CurrencyID from t_scurrency where F_CurrencyWhetherNational = 1"_s,
                 {}});
            // With no currency marked local the check ends on the missing row.
            if (!local.next())
                throw qe::db::DbError::noCurrentRow();
            if (local.value(0).toString() != currency) {
                say(u"损益类科目必须为本位币"_s);
                return false;
            }
            continue;
        }
        // Any other account in the foreign currency its posted lines were booked in.
        qe::db::Cursor posted = db.exec(
            {u"select distinct c.F_CurrencyID from t_jdt1 l join t_scurrency c on c.F_CurrencyID "
             "= l.F_Currency and c.F_CurrencyWhetherNational <> 1 where l.F_Account = ? "
             "order by c.F_CurrencyID"_s,
             {code.trimmed()}});
        if (!posted.next() || posted.value(0).toString() != currency) {
            say(code + u"没有发生对应的外币交易"_s);
            return false;
        }
    }
    return true;
}

bool JournalWindow::exchangeMode() const
{
    return m_chkRate && m_chkRate->isChecked();
}

void JournalWindow::lockAmounts(int row)
{
    const bool typedLocal = exchangeMode();
    for (int col : {m_col.fcDebit, m_col.fcCredit})
        grid().setCellLocked(row, col, typedLocal);
    for (int col : {m_col.debit, m_col.credit})
        grid().setCellLocked(row, col, !typedLocal);
}

void JournalWindow::exchangeModeClicked()
{
    // Switched while a new document is typed, its lines start again.
    if (m_mode == WindowMode::Adding) {
        grid().setMaxRows(0);
        showTotals();
    }
    for (int row = 1; row <= grid().maxRows(); ++row)
        lockAmounts(row);
}

void JournalWindow::dateEdited(const QString &field, int col)
{
    const std::optional<QDate> day = frame::dateValue(fieldText(field));
    if (!day)
        return;
    if (field == u"txtRefDate"_s)
        setFieldText(u"txtNumber"_s, nextNumber(highestNumber(qe::OleDate::fromDate(*day)), *day));
    for (int row = 1; row <= grid().maxRows(); ++row)
        grid().setText(row, col, day->toString(u"yyyy-MM-dd"_s));
}

void JournalWindow::takeFreeKeys(double &transId, double &number, qe::OleDate day)
{
    // Another workstation may have taken the id or the number since Add proposed them; both
    // highest values are read under the lock of the save's transaction, so no other save can
    // take the same ones before this one commits.
    const double maxId = highestTransId();
    if (transId <= maxId) {
        say(u"生成的交易号已存在，系统自动处理交易号为"_s + digits(maxId + 1));
        transId = maxId + 1;
    }
    const double maxNumber = highestNumber(day);
    if (number <= maxNumber) {
        say(u"生成的编号已存在，系统自动处理编号为"_s + digits(maxNumber + 1));
        number = maxNumber + 1;
    }
}

void JournalWindow::showKeys(double transId, double number)
{
    setFieldText(u"txtTransId"_s, digits(transId));
    setFieldText(u"txtNumber"_s, digits(number));
}

bool JournalWindow::readHeader(qe::Record &header)
{
    // A modified document is saved over the one that was shown, whatever id was typed since;
    // its number is the whole text of its box read as a number, so a box that holds no number
    // refuses the save.
    std::optional<double> number;
    if (m_mode == WindowMode::Modifying) {
        number = frame::convertedValue(fieldText(u"txtNumber"_s));
        if (!number) {
            say(u"类型不匹配"_s);
            return false;
        }
        setFieldText(u"txtTransId"_s, digits(m_shownId));
    }
    this->header().read(header);
    if (number)
        qe::putProperty(header, "Number", *number);
    qe::putProperty(header, "AdjTran", adjTran());
    qe::putProperty(header, "AotoStorno", aotoStorno());
    qe::putProperty(header, "Tabler", shell::Session::current().userId);
    if (m_journal.kind == JournalKind::Entries)
        qe::putProperty(header, "Approver", shell::Session::current().userId);
    return true;
}

void JournalWindow::SaveClick()
{
    const bool adding = m_mode == WindowMode::Adding;
    if (adding && grid().maxRows() == 0 && !m_journal.noLines.isEmpty())
        return say(m_journal.noLines);
    if (!checkHeader() || !checkDocument())
        return;
    // New lines, of a new document or added to a stored one, are asked for.
    const bool newLines = adding || grid().maxRows() > m_shownLines;
    // The stored lines as edited are read before the question: one refused ends the save
    // unasked.
    if (newLines && !adding && !shownLinesRead(m_shownLines))
        return;
    if (newLines &&
        !ask(u"在保存之前是否检测数据，保存后数据将无法更改，是否保存?"_s, m_journal.questionTitle)) {
        // The stored lines keep their edits; the header's and the new lines' are dropped.
        if (!adding && writeShownLines(m_shownId, m_shownLines) != 1)
            return;
        return browseKeepingHeader();
    }
    if (!keysGiven(newLines) || write(adding) != 1)
        return;
    backToBrowsing(shownTransId(), TemplateChoice::Kept);
}

bool JournalWindow::keysGiven(bool newLines)
{
    // Only an emptied box is empty: blanks go on to the header's read, which gives a new
    // document the next free id and number and refuses a modified one's number.
    const bool noId = fieldText(u"txtTransId"_s).isEmpty();
    const bool noNumber = fieldText(u"txtNumber"_s).isEmpty();
    if (m_journal.eachKeyRequired ? !noId && !noNumber : !noId || !noNumber)
        return true;
    say(newLines ? u"单据编号、交易编码不能为空，请填写！"_s : u"编号、交易编号不能为空，请填写！"_s);
    return false;
}

void JournalWindow::backToBrowsing(double transId, TemplateChoice choice)
{
    tree().setEnabled(true);
    fillMonthTree();
    showDocument(transId, choice);
    if (transId != 0)
        selectDocumentNode(fieldText(u"txtNumber"_s));
    tree().setFocus();
}

void JournalWindow::NullClick()
{
    backToBrowsing(latestTransId());
    if (treeIsEmpty())
        showEmptyTree();
    // A latest document without lines (left by a save that stopped after its header) goes,
    // and the next latest is shown; one that got its lines meanwhile is shown with them.
    const double shown = shownTransId();
    if (shown == 0 || m_shownLines != 0)
        return;
    if (const qint16 removed = deleteStoredHeader(shown); removed == 1 || removed == 2)
        backToBrowsing(latestTransId());
}

void JournalWindow::PrintClick()
{
    const double transId = shownTransId();
    if (transId == 0)
        return;
    qe::report::reportSteps([transId] {
        qe::report::Report report;
        report.load(shell::Session::current().reportsPath + u"/Finance/Fojdt/RptFOjdt.dnr"_s);
        report.setStatement(
            {u"select * from t_ojdt t0 inner join t_jdt1 t1 on t0.f_transid = t1.f_transid "
             "inner join t_oact t2 on t1.f_account = t2.f_acctcode where t0.f_transid = ? "
             "order by length(t1.F_No), t1.F_No"_s,
             {transId}});
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

} // namespace ledgerapp
