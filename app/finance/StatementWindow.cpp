/*
 * Shows receivables or payables statements in a tree grouped by partner and lets one of them be
 * settled and saved. A StatementDeclaration supplies the texts, names and grid columns, while
 * StatementRules does the reading and writing, so the window itself holds only layout, checks and
 * arithmetic. Picking a node fills the header labels and then the three line grids; Update opens
 * the entries, settle works out the amount, and Save or Null returns to viewing and to the first
 * statement. The labels and grids are the working state: the sums and the save read their figures
 * back from the displayed text.
 */
#include "StatementWindow.h"

#include "app/frame/BesideTree.h"
#include "app/frame/NumericText.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace finapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::WindowMode;
using qe::widgets::Grid;
using toolbar::Command;

// Drops the bare decimal point that decimalsText can leave at the end: "12." becomes "12", and a
// lone "." becomes the caller's text for zero.
QString figure(double value, int decimals, const QString &zero)
{
    const QString text = frame::decimalsText(value, decimals);
    if (text == u"."_s)
        return zero;
    return text.endsWith(u'.') ? text.chopped(1) : text;
}

namespace {

// The values follow the order in which the constructor appends to m_grids, and Goods and Returns
// are also passed to the rules as the kind of lines to read. Reordering one side alone would mix
// up the grids.
enum Kind { Goods = 0, Returns = 1, Charges = 2 };
// Grid columns count from 1. The order must match the column list given to design for the charge
// grid, and checkCharges relies on Name to Type being consecutive.
enum ChargeCol { Name = 1, Amount = 2, Currency = 3, Type = 4, Remark = 5 };

// These texts are data as well as captions: sumOf takes the sign of a charge from them and
// SaveClick turns them back into sort 1 or 2.
const QString Added = u"加收"_s;
const QString Deducted = u"冲减"_s;

// Add, Delete, Query and Refresh are off in every state, so this form changes existing statements
// but neither creates nor removes them.
frame::FormDeclaration formOf(const StatementDeclaration &s)
{
    using S = CommandState;
    return {
        .window = s.window,
        .toolbarName = s.toolbarName,
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .fields = {frame::field(u"txtSumPrice"_s, {}, u"已付金额"_s).at(2, 1),
                   frame::field(u"txtRemark"_s, {}, u"备注"_s).at(3, 1, 2)},
        .commands = {{Command::Add, S::Off, S::Off, S::Off},
                     {Command::Update, S::Right, S::Off, S::Off},
                     {Command::Delete, S::Off, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off}},
    };
}

QString dateText(qe::OleDate date)
{
    return date.isZero() ? QString() : date.toText();
}

QString trimmed(const Grid &grid, int row, int col)
{
    return grid.text(row, col).trimmed();
}

// The list counts from 0 and the grid from 1, hence c + 1. The grid starts without rows; showLines
// sets their number.
void design(Grid &grid, const QList<std::pair<QString, double>> &columns)
{
    grid.setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        grid.setColumn(c + 1, {.header = columns[c].first, .width = columns[c].second});
    grid.setMaxRows(0);
    grid.setOperationMode(Grid::OperationMode::ExtendedSelection);
}

} // namespace

// The base class is initialised before the members, so formOf still reads the declaration before
// it is moved into m_statement. From there on only m_statement may be used.
StatementWindow::StatementWindow(StatementDeclaration declaration,
                                 std::unique_ptr<StatementRules> rules, QWidget *parent)
    : FormWindow(formOf(declaration), nullptr, parent), m_statement(std::move(declaration)),
      m_rules(std::move(rules)), m_tree(new qe::widgets::NodeTree(this)),
      m_tabs(new QTabWidget(this)), m_panel(new QWidget(this))
{
    m_tree->setObjectName(m_statement.treeName);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);

    auto *grid = static_cast<QGridLayout *>(form().layout());
    // Puts a value label at the given cell and its caption one column to the left. A null caption
    // adds none, which lblPayOk needs because it sits in column 0. Each label is entered in
    // m_labels, where label() looks it up by name.
    const auto place = [&](const QString &name, const QString &caption, int row, int col) {
        QLabel *value = frame::valueLabel(name, &form());
        m_labels.insert(name, value);
        if (!caption.isNull())
            grid->addWidget(new QLabel(caption, &form()), row, col - 1);
        grid->addWidget(value, row, col);
        return value;
    };
    place(m_statement.numberLabel, u"帐款单号"_s, 0, 1);
    place(u"lblAccDate"_s, u"帐款日期"_s, 0, 3);
    place(u"lblTableTime"_s, u"制表时间"_s, 0, 5);
    // The caption is registered like a value label because showStatement rewrites it to suit the
    // partner's group.
    auto *partnerCaption = new QLabel(m_statement.partnerLabel, &form());
    partnerCaption->setObjectName(u"lblNo"_s);
    m_labels.insert(u"lblNo"_s, partnerCaption);
    grid->addWidget(partnerCaption, 1, 0);
    auto *partner = new QWidget(&form());
    auto *partnerRow = new QHBoxLayout(partner);
    partnerRow->setContentsMargins(0, 0, 0, 0);
    for (const QString &name : {u"lblCustNo"_s, u"lblCustName"_s}) {
        QLabel *value = frame::valueLabel(name, partner);
        m_labels.insert(name, value);
        partnerRow->addWidget(value, 1);
    }
    grid->addWidget(partner, 1, 1);
    place(u"lblRecDate"_s, m_statement.dueDateLabel, 1, 3);
    place(u"lblCurrencyID"_s, u"币别"_s, 1, 5);
    place(u"lblSumPrice"_s, u"帐款金额"_s, 2, 1);
    place(u"lblMustPay"_s, m_statement.mustPayLabel, 2, 5);
    place(u"lblPayOk"_s, QString(), 3, 0);
    const auto button = [this](const QString &name, const QString &caption, QWidget *parent) {
        auto *b = new QPushButton(caption, parent);
        b->setObjectName(name);
        m_buttons.insert(name, b);
        return b;
    };
    grid->addWidget(button(u"cmdAccount"_s, u"启动结算（&A）"_s, &form()), 4, 5);

    // The report choice that Print shows and hides.
    m_panel->setObjectName(u"Picture1"_s);
    auto *panelRow = new QHBoxLayout(m_panel);
    panelRow->addWidget(button(u"Command1"_s, m_statement.reportTitle, m_panel), 1);
    // Command1 carries the panel's title, so the reports are numbered from Command2. Both lists
    // are read with the same index, so reportCaptions needs an entry for each report.
    for (int i = 0; i < m_statement.reports.size(); ++i) {
        QPushButton *report =
            button(u"Command%1"_s.arg(i + 2), m_statement.reportCaptions[i], m_panel);
        panelRow->addWidget(report);
        handle(report, &QPushButton::clicked,
               [this, name = m_statement.reports[i]](bool) { openReport(name); });
    }
    m_panel->hide();

    m_tabs->setObjectName(u"SSTab1"_s);
    // Goods must come before returns, and the charge grid after both, to agree with Kind.
    for (const StatementGridDeclaration *g : {&m_statement.goods, &m_statement.returns}) {
        auto *lines = new Grid(m_tabs);
        lines->setObjectName(g->name);
        design(*lines, g->columns);
        m_tabs->addTab(lines, g->tab);
        m_grids.append(lines);
    }
    auto *chargePage = new QWidget(m_tabs);
    auto *chargeLayout = new QVBoxLayout(chargePage);
    auto *charges = new Grid(chargePage);
    charges->setObjectName(m_statement.chargeGrid);
    design(
        *charges,
        {{u"项次名称"_s, 20}, {u"金额"_s, 12}, {u"币别"_s, 12}, {u"类型"_s, 10}, {u"备注"_s, 30}});
    charges->setColumnList(Type, {Added, Deducted});
    m_grids.append(charges);
    chargeLayout->addWidget(charges, 1);
    auto *chargeButtons = new QHBoxLayout;
    chargeButtons->addStretch(1);
    chargeButtons->addWidget(button(u"cmdAdd"_s, u"增加明细（&W）"_s, chargePage));
    chargeButtons->addWidget(button(m_statement.deleteButton, u"删除记录（&T）"_s, chargePage));
    chargeLayout->addLayout(chargeButtons);
    m_tabs->addTab(chargePage, u"其它款项"_s);
    for (Grid *g : m_grids)
        editsHeaderOnDoubleClick(*g);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(&form());
    rightLayout->addWidget(m_panel);
    rightLayout->addWidget(m_tabs, 1);
    addBody(frame::besideTree(*m_tree, *right, 220, this));
    resize(940, 560);

    // A click's failure shows in the window's own box (information icon, the program's title).
    // A click beside the statements shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick, [this] { TreeviewClick(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { TreeviewClick(); });
    handle(m_buttons[u"cmdAccount"_s], &QPushButton::clicked, [this](bool) { settle(); });
    handle(m_buttons[u"cmdAdd"_s], &QPushButton::clicked, [this](bool) { appendCharge(); });
    handle(m_buttons[m_statement.deleteButton], &QPushButton::clicked,
           [this](bool) { removeCharge(); });
    // This signal also fires when the program sets the text, so settle and checkEntries trigger
    // paidChanged too. showStatement blocks it while filling the field.
    handle(&txtSumPrice(), &QLineEdit::textChanged, [this](const QString &) { paidChanged(); });
    handle(charges, &Grid::changed, [this](int col, int row) { chargeChanged(col, row); });
    commands().on(Command::Print, [this] { m_panel->setVisible(!m_panel->isVisible()); });
}

// The name must be one the constructor registered; an unknown name gives a null pointer, which is
// dereferenced here. The same holds for button().
QLabel &StatementWindow::label(const QString &name) const
{
    return *m_labels.value(name);
}

QPushButton &StatementWindow::button(const QString &name) const
{
    return *m_buttons.value(name);
}

bool StatementWindow::showsRecord() const
{
    return !label(m_statement.numberLabel).text().isEmpty();
}

// Applies the rights cached by backToViewing rather than reading them again.
void StatementWindow::rightsStep()
{
    applyRightsRow(bar(), m_rights, false, true);
}

// The order matters: the currency names must be read before they can be offered in the charge
// grid, backToViewing loads the rights that the later command refresh uses, and the first
// statement can only be picked once the tree is built.
void StatementWindow::Form_Load()
{
    readCurrencies();
    QStringList names;
    for (const auto &currency : m_currencies)
        names.append(currency.second);
    grid(Charges).setColumnList(Currency, names, true);
    buildTree();
    backToViewing();
    if (m_statement.remarkOpenUntilFirstLeave)
        shell::SetFieldLocked(field(u"txtRemark"_s), false);
    showFirstStatement();
}

void StatementWindow::Form_Activate()
{
    // The national currency may have changed while the window was away.
    if (m_current.isEmpty() || windowMode() != WindowMode::Viewing)
        return;
    // This comes before the header is read, so the currency shown is taken from a header fetched
    // afterwards. A window that is being edited was already turned away above and keeps its
    // currency.
    m_rules->takeNationalCurrency(frame::numericValue(m_current));
    if (const auto header = m_rules->header(frame::numericValue(m_current))) {
        readCurrencies();
        label(u"lblCurrencyID"_s).setText(currencyName(header->currencyId));
    }
}

// Builds three levels: declared roots, partners, statements. A partner's group number is the index
// of its root, so the order of the declared roots carries meaning, and at least one root is
// required because the first is expanded.
void StatementWindow::buildTree()
{
    m_tree->removeAll();
    QList<QTreeWidgetItem *> roots;
    for (const QString &root : m_statement.roots)
        roots.append(m_tree->addNode(nullptr, root));
    roots.first()->setExpanded(true);
    const QStringList partners = m_rules->partners();
    const QList<ListedStatement> statements = m_rules->statements();
    for (const QString &partner : partners) {
        const std::optional<int> group = m_rules->group(partner);
        if (!group || *group < 0 || *group >= roots.size())
            break; // a partner of no known kind ends the listing
        QString text = partner.toUpper();
        if (m_statement.namesPartnerNodes)
            text = partner + u"("_s + m_rules->partnerName(partner).value_or(QString()) + u")"_s;
        QTreeWidgetItem *node = m_tree->addNode(roots[*group], text);
        // Walking backwards reverses the order the rules deliver: 101, 102, 103 appear as 103,
        // 102, 101. Partners are compared without regard to case.
        for (qsizetype i = statements.size() - 1; i >= 0; --i)
            if (statements[i].partner.toUpper() == partner.toUpper())
                m_tree->addNode(node, statements[i].number);
    }
}

// Opens the first statement of the first partner, or empties the number and the grids when there
// is none.
void StatementWindow::showFirstStatement()
{
    const int fixed = int(m_statement.roots.size());
    // Relies on nodes being numbered from 1 in the order buildTree adds them: with two roots, node
    // 3 is the first partner and node 4 its first statement. The parent tests below confirm that
    // the node really lies on the statement level.
    QTreeWidgetItem *first = m_tree->node(fixed + 2);
    if (m_tree->nodeCount() <= fixed || !first || !first->parent() || !first->parent()->parent()) {
        m_tree->selectNode(m_tree->node(1));
        m_current.clear();
        label(m_statement.numberLabel).clear();
        for (Grid *g : m_grids)
            g->setMaxRows(0);
        refreshCommands();
        return;
    }
    m_tree->selectNode(first);
    // The node must be selected before this, since showStatement finds the partner through the
    // tree's current item.
    m_current = first->text(0);
    showStatement();
    showLines();
    refreshCommands();
}

// Clicks are ignored while m_current is empty, the state showFirstStatement leaves when it finds
// no statement.
void StatementWindow::TreeviewClick()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    if (m_current.isEmpty() || !node)
        return;
    // A statement's node shows that statement; a root, and where declared a partner, keeps
    // the shown header and reads its lines again; any other partner keeps what is shown.
    const bool statement = node->parent() && node->parent()->parent();
    if (!statement && node->parent() && !m_statement.partnerReloadsLines)
        return;
    if (statement) {
        // The fixed format without decimals keeps the number in plain digits; the default format
        // would turn 1234567 into 1.23457e+06.
        m_current = QString::number(frame::numericValue(node->text(0)), 'f', 0);
        showStatement();
    }
    if (label(m_statement.numberLabel).text().isEmpty()) {
        for (Grid *g : m_grids)
            g->setMaxRows(0);
    } else {
        showLines();
    }
    refreshCommands();
}

void StatementWindow::readCurrencies()
{
    m_currencies = m_rules->currencies();
}

// Gives empty text for an id that is not in the list last read, so callers call readCurrencies
// first.
QString StatementWindow::currencyName(const QString &id) const
{
    for (const auto &[currency, name] : m_currencies)
        if (currency == id)
            return name;
    return {};
}

void StatementWindow::setAmount(QLabel &label, double value)
{
    label.setText(figure(value, 2));
}

void StatementWindow::showStatement()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    // Only declarations with group labels adapt the partner caption and the second column of the
    // goods and returns grids; the group is looked up from the text of the partner node above the
    // statement.
    if (node && node->parent() && !m_statement.groupLabels.isEmpty()) {
        const QString partner = node->parent()->text(0);
        if (const std::optional<int> group = m_rules->group(partner); group && *group >= 0) {
            label(u"lblNo"_s).setText(m_statement.groupLabels.value(*group));
            for (int kind : {Goods, Returns})
                grid(kind).setColumnHeader(2, m_statement.secondColumnByGroup.value(*group));
        }
    }
    // The settlement counts in the national currency: every statement shown is given it, the
    // one picked in the tree as well as the one shown at the activation.
    m_rules->takeNationalCurrency(frame::numericValue(m_current));
    const std::optional<StatementHeader> h = m_rules->header(frame::numericValue(m_current));
    if (!h)
        return;
    readCurrencies();
    label(m_statement.numberLabel).setText(QString::number(h->number, 'f', 0));
    label(u"lblAccDate"_s).setText(dateText(h->date));
    label(u"lblRecDate"_s).setText(dateText(h->dueDate));
    // A missing name has two sources, an empty partner number or one the rules don't know. The
    // declaration decides whether the number is then blanked as well.
    const std::optional<QString> name =
        h->partner.isEmpty() ? std::nullopt : m_rules->partnerName(h->partner);
    label(u"lblCustNo"_s)
        .setText(!name && m_statement.unknownPartnerClearsNumber ? QString() : h->partner);
    label(u"lblCustName"_s).setText(name ? u"("_s + *name + u")"_s : QString());
    label(u"lblCurrencyID"_s).setText(currencyName(h->currencyId));
    label(u"lblTableTime"_s)
        .setText(h->tableTime.isZero()
                     ? QString()
                     : QLocale().toString(h->tableTime.toDateTime(), QLocale::ShortFormat));
    frame::setFieldText(field(u"txtRemark"_s), h->remark);
    setAmount(label(u"lblSumPrice"_s), h->sumPrice);
    setAmount(label(u"lblMustPay"_s), h->mustPay);
    {
        // The amount paid is derived here: a sum of 1000 with 400 still to pay shows 600. Blocking
        // the signal keeps paidChanged from treating this as an entry by the user.
        const QSignalBlocker quiet(&txtSumPrice());
        txtSumPrice().setText(figure(h->sumPrice - h->mustPay, 2));
    }
    if (h->payOk == 1 || h->payOk == 2)
        label(u"lblPayOk"_s).setText(h->payOk == 1 ? u"已付清"_s : u"未付清"_s);
}

// Takes the number from the label, not from m_current, so the lines belong to the header on
// display.
void StatementWindow::showLines()
{
    const double number = frame::numericValue(label(m_statement.numberLabel).text());
    readCurrencies();
    for (int kind : {Goods, Returns}) {
        const StatementGridDeclaration &g = kind == Goods ? m_statement.goods : m_statement.returns;
        const QList<QStringList> rows = m_rules->lines(kind, number);
        grid(kind).setMaxRows(int(rows.size()));
        // The rules' columns count from 0 and the grid's from 1: with a currencyColumn of 5,
        // element 4 of a row holds the currency id and is shown by name.
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                grid(kind).setText(r + 1, c + 1,
                                   c + 1 == g.currencyColumn ? currencyName(rows[r][c])
                                                             : rows[r][c]);
    }
    const QList<ChargeLine> charges = m_rules->charges(number);
    Grid &grid = this->grid(Charges);
    grid.setMaxRows(int(charges.size()));
    for (int r = 0; r < charges.size(); ++r) {
        const ChargeLine &line = charges[r];
        grid.setText(r + 1, Name, line.name);
        grid.setText(r + 1, Amount, figure(line.value, 2));
        grid.setText(r + 1, Currency, currencyName(line.currencyId));
        // A sort other than 1 or 2 shows an empty type, which checkCharges refuses on saving until
        // one is chosen.
        grid.setText(r + 1, Type, line.sort == 1 ? Added : line.sort == 2 ? Deducted : QString());
        grid.setText(r + 1, Remark, line.remark);
    }
}

// Ends editing without touching the shown figures; the callers reload a statement afterwards.
// Disabling cmdAccount does more than grey the button, since checkEntries reads that state as the
// sign that nothing is being edited.
void StatementWindow::backToViewing()
{
    m_tree->setEnabled(true);
    // The rights are read at opening and after each save and cancel; the clicks in between
    // keep them.
    m_rights = readRightsRow();
    setMode(WindowMode::Viewing);
    for (const QString &name : {u"cmdAccount"_s, u"cmdAdd"_s, m_statement.deleteButton})
        button(name).setEnabled(false);
    grid(Charges).setOperationMode(Grid::OperationMode::ExtendedSelection);
    m_tabs->setCurrentIndex(0);
}

void StatementWindow::UpdateClick()
{
    if (label(m_statement.numberLabel).text().isEmpty())
        return say(u"没有可以修改的记录"_s);
    setMode(WindowMode::Modifying);
    // With the tree disabled no other statement can be picked, so the entries stay tied to the
    // number that the save reads from the label.
    m_tree->setEnabled(false);
    for (const QString &name : {u"cmdAccount"_s, u"cmdAdd"_s, m_statement.deleteButton})
        button(name).setEnabled(true);
    grid(Charges).setOperationMode(Grid::OperationMode::Normal);
    txtSumPrice().setFocus();
}

// Returns true only while editing and when both the amount paid and the amount in the active
// charge row are acceptable. Other charge rows are not looked at here; checkCharges goes through
// all of them on saving.
bool StatementWindow::checkEntries()
{
    if (!button(u"cmdAccount"_s).isEnabled())
        return false;
    QLineEdit &paid = txtSumPrice();
    const auto refuse = [&paid](const QString &message) {
        say(message);
        // Replacing the text fires textChanged, so paidChanged runs again inside this call and
        // works out the balance for 0. The nesting ends there, because setting "0" over "0" sends
        // no signal.
        paid.setText(u"0"_s);
        paid.setFocus();
        return false;
    };
    if (!frame::isNumeric(paid.text()))
        return refuse(u"输入数据类型不正确，请重新输入"_s);
    // Both limits are allowed: against a statement amount of 500, entries of 0 and 500 pass while
    // 501 and -1 are refused.
    const double amount = frame::numericValue(paid.text().trimmed());
    if (amount < 0 || amount > frame::numericValue(label(u"lblSumPrice"_s).text()))
        return refuse(u"输入数据不能大于 帐款金额  或小于 0，请重新输入"_s);
    Grid &charges = grid(Charges);
    const int row = charges.activeRow();
    if (row >= 1 && row <= charges.maxRows()) {
        const QString text = trimmed(charges, row, Amount);
        if (!text.isEmpty() && !frame::isNumeric(text)) {
            say(u"输入数据类型不正确"_s);
            charges.setText(row, Amount, {});
            return false;
        }
    }
    return true;
}

void StatementWindow::paidChanged()
{
    if (!checkEntries())
        return;
    const double amount = frame::numericValue(label(u"lblSumPrice"_s).text());
    // With nothing owed there is no balance to work out, so both figures are put to 0.
    if (amount == 0) {
        txtSumPrice().setText(u"0"_s);
        label(u"lblMustPay"_s).setText(u"0"_s);
        return;
    }
    // A statement amount of 500 with 200 paid leaves 300 to pay.
    setAmount(label(u"lblMustPay"_s), amount - frame::numericValue(txtSumPrice().text()));
}

// Reacts to edits in the charge grid: an amount is validated, a currency or type is copied
// downwards, and other columns need nothing.
void StatementWindow::chargeChanged(int col, int row)
{
    Grid &charges = grid(Charges);
    if (col == Amount) {
        checkEntries();
        return;
    }
    if ((col != Currency && col != Type) || charges.maxRows() < 2)
        return;
    // A currency or type chosen on a line fills the empty cells of the lines below.
    const QString value = charges.text(row, col);
    for (int r = row + 1; r <= charges.maxRows(); ++r)
        if (charges.text(r, col).isEmpty())
            charges.setText(r, col, value);
}

// Only the name of the last line is tested before another is added; the remaining cells are left
// to checkCharges.
void StatementWindow::appendCharge()
{
    Grid &charges = grid(Charges);
    // A name of blanks counts as given here; the save refuses it.
    if (charges.maxRows() > 0 && charges.text(charges.maxRows(), Name).isEmpty())
        return say(u"上一行不能为空，请输入完整"_s);
    charges.setMaxRows(charges.maxRows() + 1);
    charges.setActiveCell(charges.maxRows(), Name);
}

void StatementWindow::removeCharge()
{
    Grid &charges = grid(Charges);
    // Rows count from 1, so an active row below 1 means that none is chosen.
    if (charges.activeRow() < 1)
        return say(u"请选中一行记录！"_s);
    if (charges.maxRows() > 0)
        charges.deleteRow(charges.activeRow());
}

// Adds up one grid in the currency the rates refer to, multiplying each line by the rate of its
// own currency. The rate is looked up by the name in the cell, not by the id.
double StatementWindow::sumOf(int kind) const
{
    Grid &lines = grid(kind);
    double sum = 0;
    for (int r = 1; r <= lines.maxRows(); ++r) {
        if (kind == Charges) {
            const QString type = trimmed(lines, r, Type);
            // Charge amounts are entered without a sign, so the type decides: added counts up,
            // deducted counts down, and a line without a type counts as 0.
            const double sign = type == Added ? 1 : type == Deducted ? -1 : 0;
            sum += sign * frame::numericValue(trimmed(lines, r, Amount)) *
                   m_rules->rate(trimmed(lines, r, Currency));
            continue;
        }
        const StatementGridDeclaration &g = kind == Goods ? m_statement.goods : m_statement.returns;
        double amount = frame::numericValue(trimmed(lines, r, g.amountColumn));
        // An offsetColumn of 0 means there is none. Otherwise it is subtracted before conversion:
        // 100 less 20 at a rate of 7 adds 560.
        if (g.offsetColumn)
            amount -= frame::numericValue(trimmed(lines, r, g.offsetColumn));
        sum += amount * m_rules->rate(trimmed(lines, r, g.currencyColumn));
    }
    return sum;
}

// Works out the statement amount from the grids as they stand, including unsaved charge lines, and
// writes nothing to the database.
void StatementWindow::settle()
{
    const QString currency = label(u"lblCurrencyID"_s).text();
    // A statement without a currency name is left unconverted by dividing by 1.
    const double rate = currency.isEmpty() ? 1 : m_rules->rate(currency);
    if (rate == 0)
        return say(u"除数为零"_s); // the statement currency has no rate: nothing is worked out
    // Goods of 770, returns of 140 and charges of 70 make 700, which at a statement rate of 7
    // gives 100.
    const double amount = (sumOf(Goods) - sumOf(Returns) + sumOf(Charges)) / rate;
    // The new amount must be in its label first, because the checks set off by changing the amount
    // paid compare against that label.
    setAmount(label(u"lblSumPrice"_s), amount);
    // The amount paid put back to nought is checked as any change of it, and once more for the
    // new statement amount: a refused nought is told twice when the amount paid was another.
    txtSumPrice().setText(u"0"_s);
    // Needed when the field already held "0": setting the same text sends no signal, and the
    // amount to pay would keep its value from before the settlement.
    paidChanged();
}

// Stops at the first problem and reports that one alone. Empty cells in the whole grid are dealt
// with before any amount is judged, and the remark may stay empty.
bool StatementWindow::checkCharges()
{
    Grid &charges = grid(Charges);
    const QStringList empty = {u"项次不能为空"_s, u"金额不能为空"_s, u"货别不能为空"_s,
                               u"类型不能为空"_s};
    for (int r = 1; r <= charges.maxRows(); ++r)
        for (int c = Name; c <= Type; ++c)
            if (trimmed(charges, r, c).isEmpty()) {
                // Columns count from 1 and the messages from 0, so Name takes message 0 and Type
                // message 3.
                say(empty[c - 1]);
                return false;
            }
    // Zero is refused along with negative amounts; a reduction is expressed by the type, not by a
    // minus sign.
    for (int r = 1; r <= charges.maxRows(); ++r)
        if (frame::numericValue(trimmed(charges, r, Amount)) <= 0) {
            say(u"输入的金额不能小于0"_s);
            charges.setText(r, Amount, {});
            return false;
        }
    return true;
}

void StatementWindow::SaveClick()
{
    if (!checkCharges())
        return;
    // Only the number, both amounts, the paid state and the remark are filled in; the other header
    // members keep their defaults.
    StatementHeader header;
    header.number = frame::numericValue(label(m_statement.numberLabel).text());
    header.sumPrice = frame::numericValue(label(u"lblSumPrice"_s).text());
    header.mustPay = frame::numericValue(label(u"lblMustPay"_s).text());
    // Any balance other than 0 marks the statement as not paid off (2), and exactly 0 as paid off
    // (1), the same codes showStatement reads.
    header.payOk = header.mustPay != 0 ? 2 : 1;
    header.remark = frame::fieldText(field(u"txtRemark"_s)).trimmed();
    QList<ChargeLine> lines;
    Grid &charges = grid(Charges);
    for (int r = 1; r <= charges.maxRows(); ++r) {
        // The cell holds a currency name while the rules store an id; a name without a known id is
        // passed on unchanged.
        const QString currency = trimmed(charges, r, Currency);
        const QString type = trimmed(charges, r, Type);
        lines.append({.name = trimmed(charges, r, Name),
                      .value = frame::numericValue(trimmed(charges, r, Amount)),
                      .currencyId = m_rules->currencyOf(currency).value_or(currency),
                      .sort = qint16(type == Added      ? 1
                                     : type == Deducted ? 2
                                                        : 0),
                      .remark = trimmed(charges, r, Remark)});
    }
    // Only a result of 1 counts as saved. After any other the window stays in editing with the
    // entries still in place.
    if (m_rules->save(header, lines) != 1)
        return; // a statement deleted meanwhile ends the save silently too
    // The tree has to be enabled again before it can take the focus. The window then goes to the
    // first statement in the tree, not necessarily the one just saved.
    backToViewing();
    m_tree->setFocus();
    showFirstStatement();
}

// Discards the edits by reading the first statement afresh from the rules; nothing has been
// written up to this point.
void StatementWindow::NullClick()
{
    backToViewing();
    m_tree->setFocus();
    showFirstStatement();
}

// Hides the report choice first, so it is already closed when the report window opens and the next
// Print shows it again.
void StatementWindow::openReport(const QString &window)
{
    m_panel->hide();
    openCheckedWindow(window);
}

} // namespace finapp
