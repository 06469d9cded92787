#include "frmCChange.h"

#include "ChangeNoticeRows.h"

#include "app/frame/Bindings.h"
#include "app/frame/CardWindow.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/purchasing/ChangeNotices.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/warehouse/clsBusWItemi.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include <algorithm>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;
using qe::widgets::Grid;
using qe::widgets::GridCellType;
using toolbar::Command;
using namespace changenotice;

namespace {

const QString Caption = u"采购—采购变更通知单"_s;
const QString NumberField = u"lblUpNo"_s;
const QString DateField = u"lblUpDate"_s;
const QString ProviderField = u"txtProviderNo"_s;
const QString FullNameField = u"lblFullName"_s;
const QString ApproverField = u"lblUserName"_s;
const QString TimeField = u"lblTime"_s;
const QString TermsPage = u"明细（针对采购主表）"_s;
// A new notice's number taken again is told so, under the title of the prompt.
const QString Renumbered = u"系统生成的变更单号已经存在，系统重新生成为"_s;
const QString RenumberedTitle = u"提示'"_s;
// A change line or terms row for what another row of the notice already changes.
const QString LineTaken = u"采购单号+订单批号+物料编号 已经存在，不能重复！"_s;
const QString TermsTaken = u"采购单号 已经存在，不能重复！"_s;

frame::ColumnBinding shown(const QString &header, double width)
{
    return column({}, header, width).locked();
}

frame::ColumnBinding typed(const QString &header, double width)
{
    return column({}, header, width).length(60);
}

frame::ColumnBinding right(frame::ColumnBinding c)
{
    c.design.format.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return c;
}

QList<frame::ColumnBinding> lineColumns()
{
    return {typed(u"采购单号"_s, 16),
            typed(u"订单批号/行号"_s, 16).type(GridCellType::ComboBox),
            typed(u"物料编号"_s, 13).list({}, true),
            frame::buttonColumn(2, u" "_s),
            shown(u"品名"_s, 12),
            shown(u"规格"_s, 14),
            shown(u"单位"_s, 7),
            column({}, u"变更类型"_s, 8).list({FollowUp, AddLine, Close, Cancel}),
            right(shown(u"原数量"_s, 8)),
            right(typed(u"新数量"_s, 8)),
            shown(u"原交期"_s, 14),
            typed(u"新交期"_s, 14),
            right(shown(u"原单价"_s, 8)),
            right(typed(u"新单价"_s, 8)),
            shown(u"旧币别"_s, 8),
            column({}, u"新币别"_s, 8).list({}),
            shown(u"旧税别"_s, 6),
            column({}, u"新税别"_s, 6).list({}),
            shown(u"旧税率"_s, 6),
            typed(u"新税率"_s, 6),
            typed(u"备注"_s, 16)};
}

QList<frame::ColumnBinding> termsColumns()
{
    return {typed(u"采购单号"_s, 16),
            column({}, u"变更类型"_s, 8).list({FollowUp, Close, Cancel}),
            shown(u"旧送货方式"_s, 10),
            column({}, u"新送货方式"_s, 10).list({}),
            shown(u"旧付款方式"_s, 10),
            column({}, u"新付款方式"_s, 10).list({}),
            right(shown(u"旧月结天数"_s, 9)),
            right(typed(u"新月结天数"_s, 9)),
            shown(u"旧核销方式"_s, 10),
            column({}, u"新核销方式"_s, 10).list({u"    "_s, u"转厂"_s, u"其它"_s, u"国税发票"_s})};
}

frame::DocumentDeclaration noticeWindow()
{
    using S = frame::CommandState;
    const auto label = [](const QString &name, const QString &caption, int row, int col) {
        return frame::textField(name, caption, row, col).fixed();
    };
    return {
        .window = {.formName = u"frmCChange"_s,
                   .caption = Caption,
                   .logCode = u"Cap009"_s,
                   .loadsGridLayouts = true,
                   .headerEditRight = u"Cxj333"_s},
        .documentKind = u"采购变更"_s,
        .rootText = u"最近12个月所有采购变更单号"_s,
        .monthText = u"%1-%2月份变更单号"_s,
        .linesPage = u"明细（针对采购明细表）"_s,
        .treeName = u"tvwCChange"_s,
        .gridName = u"gridCChangei"_s,
        .toolbarName = u"tlbCChange"_s,
        .fields = {label(NumberField, u"变更单号"_s, 0, 0), label(DateField, u"变更日期"_s, 0, 1),
                   frame::textField(ProviderField, u"厂商代号"_s, 1, 0),
                   label(FullNameField, u"厂商全称"_s, 1, 1),
                   label(ApproverField, u"生效人"_s, 2, 0),
                   label(TimeField, u"生效变更时间"_s, 2, 1)},
        .columns = lineColumns(),
        .lineButtons = {{u"cmdAdd1"_s, u"增加明细（&I）"_s}},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Print, S::Right, S::Right, S::Right},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
        .toolbarKind = frame::ToolbarKind::BandBar2,
        .enterMovesFields = false,
        .printWindow = u"FrmQueryCChange"_s,
    };
}

void tell(const QString &text, const QString &title = qe::ui::appTitle())
{
    qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information, title);
}

// Whether a stored line names the order, batch and item another one named: after another
// workstation deleted a line and the rest moved up, or saved another item over it, a line
// number names another line.
bool sameOrderLine(const core::clsCChangei &now, const core::clsCChangei &was)
{
    return now.PurNo == was.PurNo && now.ProdNo == was.ProdNo &&
           now.PartNo.trimmed() == was.PartNo.trimmed();
}

bool confirmed(const QString &question)
{
    return qe::ui::msgBox(question, qe::ui::Buttons::OkCancel) == qe::ui::Answer::Ok;
}

} // namespace

frmCChange::frmCChange(QWidget *parent)
    : DocumentWindow(noticeWindow(), parent), gridCChanges(new Grid(this)),
      m_terms(new frame::GridBinding(*gridCChanges, termsColumns(), [this] { return m_mode; }))
{
    buildOwnControls();
    // An unforeseen error of the save shows with the critical icon under the program's title.
    commands().showErrorsIn({toolbar::Command::Save}, ErrorBox::critical(qe::ui::appTitle()));
    auto *provider = qobject_cast<QLineEdit *>(field(ProviderField));
    handle(provider, &QLineEdit::textChanged, [this](const QString &) { providerChanged(); });
    handle(qobject_cast<QLineEdit *>(field(ApproverField)), &QLineEdit::textChanged,
           [this](const QString &text) { cmdFlags->setEnabled(text.isEmpty()); });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { lineChanged(row, col); });
    handle(m_terms, &frame::GridBinding::changeAccepted,
           [this](int row, int col) { termsChanged(row, col); });
    handle(&grid(), &Grid::buttonClicked, [this](int col, int row) {
        if (col == ItemButton && row >= 1 && windowMode() != WindowMode::Viewing)
            pickItem(row);
    });
    for (Grid *g : {&grid(), gridCChanges})
        handle(g, &Grid::cellClicked, [this](int, int) {
            m_deleteTarget =
                windowMode() == WindowMode::Viewing ? DeleteTarget::Row : DeleteTarget::None;
        });
    handle(gridCChanges, &Grid::cellDoubleClicked, [this](int col, int row) {
        shell::frmAEditGrid::editHeader(*gridCChanges, col, row, 1);
    });
    handle(cmdFlags, &QAbstractButton::clicked, [this](bool) { cmdFlags_Click(); });
    handle(cmdAdd2, &QAbstractButton::clicked, [this](bool) { addTermsRow(); });
    handle(cmdDelete2, &QAbstractButton::clicked, [this](bool) { deleteTermsRow(); });
    handle(cmdCProviderNo, &QAbstractButton::clicked, [this](bool) { pickProvider(); });
    tree().installEventFilter(this);
}

void frmCChange::buildOwnControls()
{
    gridCChanges->setObjectName(u"gridCChanges"_s);
    // The terms rows on the first page, before the change lines.
    SSTab1 = findChild<QTabWidget *>(u"SSTab1"_s);
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->addWidget(gridCChanges, 1);
    auto *buttons = new QHBoxLayout;
    const auto button = [&](const QString &name, const QString &caption) {
        auto *b = new QPushButton(caption);
        b->setObjectName(name);
        b->setEnabled(false);
        buttons->addWidget(b);
        return b;
    };
    cmdAdd2 = button(u"cmdAdd2"_s, u"增加明细（&W）"_s);
    cmdDelete2 = button(u"cmdDelete2"_s, u"删除明细（&T）"_s);
    buttons->addStretch(1);
    column->addLayout(buttons);
    SSTab1->insertTab(0, page, TermsPage);
    SSTab1->setCurrentIndex(0);

    // The supplier finder beside the supplier box, the effect button under the header.
    cmdCProviderNo = new QPushButton(u"..."_s);
    cmdCProviderNo->setObjectName(u"cmdCProviderNo"_s);
    frame::placeBeside(*field(ProviderField), cmdCProviderNo);
    auto *header =
        qobject_cast<QGridLayout *>(findChild<QGroupBox *>(u"frmFatherMain"_s)->layout());
    auto *effect = new QPushButton(u"生效变更（&O）"_s);
    effect->setObjectName(u"cmdFlags"_s);
    header->addWidget(effect, 3, 1, Qt::AlignLeft);
    cmdFlags = effect;
}

QString frmCChange::shownDocumentNumber() const
{
    return fieldText(NumberField);
}

void frmCChange::Form_Load()
{
    limitToTables(u"T_CChangeh"_s, core::clsCChangeh::staticType(), u"T_CChangei"_s,
                  core::clsCChangei::staticType());
    grid().setMaxRows(0);
    gridCChanges->setMaxRows(0);
    LoadMonthTree();
    QList<core::clsSSendMode> modes;
    sysrules::clsBusSSendMode().QueryALL(modes);
    QStringList sendModes;
    for (const core::clsSSendMode &m : std::as_const(modes))
        sendModes.append(m.SendMode);
    gridCChanges->setColumnList(NewSendMode, sendModes);
    QList<suite::clsOctg> payTerms;
    suiterules::clsBusOctg().QueryAll(payTerms);
    QStringList payModes;
    for (const suite::clsOctg &t : std::as_const(payTerms))
        payModes.append(t.GroupCode);
    gridCChanges->setColumnList(NewPayMode, payModes);
    FillTaxCodeList();
    ApplyRights();
    setNoticeMode(WindowMode::Viewing);
    showFirstNotice();
}

// The new tax group column offers the input-tax groups as they stand now: read at load and
// again for every line a notice shows, so groups added meanwhile are offered.
void frmCChange::FillTaxCodeList()
{
    QList<suite::clsOvtg> taxGroups;
    suiterules::clsBusOvtg().QueryAll(taxGroups);
    QStringList taxCodes;
    for (const suite::clsOvtg &g : std::as_const(taxGroups))
        if (g.Category == u"I"_s)
            taxCodes.append(g.Code);
    grid().setColumnList(NewTaxSort, taxCodes);
}

// The user's rights as they stand now: read at load and again by Cancel and Save, so a right
// granted or withdrawn meanwhile counts from then on. A flag other than 1 or 0 leaves the
// approve right as it was.
void frmCChange::ApplyRights()
{
    readRights();
    if (const qint16 approve = rights().ApprovedRight; approve == 1 || approve == 0)
        m_approveRight = approve == 1;
}

bool frmCChange::eventFilter(QObject *watched, QEvent *event)
{
    // The tree taking the focus chooses its selected notice for Delete again.
    if (watched == &tree() && event->type() == QEvent::FocusIn &&
        isDocumentNode(tree().currentItem()))
        m_deleteTarget =
            windowMode() == WindowMode::Viewing ? DeleteTarget::Notice : DeleteTarget::None;
    return DocumentWindow::eventFilter(watched, event);
}

// ---- the tree and the shown notice

void frmCChange::LoadMonthTree()
{
    if (!tree().isEnabled())
        return;
    purchrules::clsBusCChangeh headers;
    QList<core::clsCChangeh> months;
    headers.QueryMonthDate(months);
    QList<core::clsCChangeh> notices;
    headers.QueryUpNo(notices);
    QStringList keys;
    if (!notices.isEmpty())
        for (const core::clsCChangeh &m : std::as_const(months))
            keys.append(m.Update.toDate().toString(u"yyyyMM"_s));
    loadMonthTree(keys, [&](const QString &month) {
        QStringList numbers;
        for (const core::clsCChangeh &n : std::as_const(notices))
            if (n.Update.toDate().toString(u"yyyyMM"_s) == month)
                numbers.append(digits(n.UpNo));
        return numbers;
    });
    tree().selectNode(tree().node(3));
}

// The first notice under the newest month, or nothing when no notice is stored.
void frmCChange::showFirstNotice()
{
    if (tree().nodeCount() > 1) {
        tree().selectNode(tree().node(3));
        m_selectedNoticeNo = tree().node(3) ? tree().node(3)->text(0) : QString();
        LoadChangeNotice();
        return;
    }
    tree().selectNode(tree().node(1));
    setFieldText(ProviderField, {});
    m_selectedNoticeNo.clear();
    grid().setMaxRows(0);
    gridCChanges->setMaxRows(0);
    refreshCommands(false);
}

void frmCChange::treeClick()
{
    QTreeWidgetItem *node = tree().currentItem();
    if (!node || node->text(0).endsWith(u"单号"_s))
        return;
    if (windowMode() != WindowMode::Viewing) {
        m_deleteTarget = DeleteTarget::None;
        return;
    }
    m_deleteTarget = DeleteTarget::Notice;
    m_selectedNoticeNo = digits(valueOf(node->text(0)));
    LoadChangeNotice();
}

bool frmCChange::LoadChangeNotice()
{
    core::clsCChangeh notice;
    notice.UpNo = valueOf(m_selectedNoticeNo);
    if (purchrules::clsBusCChangeh().QueryRecord(notice) != 1)
        return false;
    m_notice = notice;
    setFieldText(ProviderField, notice.ProviderNo);
    setFieldText(NumberField, digits(notice.UpNo));
    setFieldText(DateField, dateText(notice.Update));
    setFieldText(ApproverField, notice.Approve);
    setFieldText(TimeField,
                 notice.ApproveTime.isZero() ? QString() : notice.ApproveTime.toTextTime());
    if (notice.Flags == 1)
        cmdFlags->setEnabled(false);
    else if (notice.Flags == 0 || notice.Flags == 2)
        cmdFlags->setEnabled(true);

    QList<core::clsCChangei> lines;
    Grid &g = grid();
    g.setMaxRows(0);
    if (purchrules::clsBusCChangei().QueryRecord(lines, notice.UpNo) != 1)
        lines.clear();
    g.setMaxRows(int(lines.size()));
    m_shownLines = lines;
    for (int row = 1; row <= g.maxRows(); ++row) {
        const core::clsCChangei &l = lines[row - 1];
        g.setText(row, PurNo, digits(l.PurNo));
        FillBatchList(row);
        g.setText(row, ProdNo, digits(l.ProdNo));
        FillItemList(row);
        g.setText(row, PartNo, l.PartNo);
        ShowLineItem(row);
        const QStringList types = {Close, AddLine, Cancel, FollowUp};
        if (l.F_Type >= 1 && l.F_Type <= 4)
            g.setText(row, Type, types[l.F_Type - 1]);
        g.setText(row, OldQty, plain(l.OldQty));
        g.setText(row, NewQty, valueOf(l.NewQty) == 0 ? QString() : l.NewQty);
        g.setText(row, OldDate, dateText(l.OldDate));
        g.setText(row, NewDate, dateText(l.NewDate));
        g.setText(row, OldPrice, plain(l.OldPrice));
        g.setText(row, NewPrice, l.NewPrice == 0 ? QString() : plain(l.NewPrice));
        g.setText(row, OldCurrency, currencyName(l.OldCurrID));
        trapped([&] { FillCurrencyList(row); }, captionedStop());
        g.setText(row, NewCurrency, currencyName(l.NewCurrID));
        g.setText(row, OldTaxSort, l.OldPriceType);
        trapped([&] { FillTaxCodeList(); }, captionedStop());
        g.setText(row, NewTaxSort, l.NewPriceType);
        g.setText(row, OldTax, plain(l.OldTax));
        g.setText(row, NewTax, plain(l.NewTax));
        g.setText(row, Remark, l.Remark);
        // A notice's lines are numbered by their rows, so a shown line's number is its row.
        g.setRowKey(row, QString::number(row));
    }
    markLinesStored();

    QList<core::clsCChanges> terms;
    Grid &t = *gridCChanges;
    t.setMaxRows(0);
    if (purchrules::clsBusCChanges().QueryRecord(terms, notice.UpNo) != 1)
        return true;
    t.setMaxRows(int(terms.size()));
    const QStringList types = {FollowUp, Close, Cancel};
    for (int row = 1; row <= t.maxRows(); ++row) {
        const core::clsCChanges &s = terms[row - 1];
        t.setText(row, TermsPurNo, digits(s.PurNo));
        t.setRowKey(row, s.PurNo); // the stored row is found by its order
        if (s.F_Type >= 1 && s.F_Type <= 3)
            t.setText(row, TermsType, types[s.F_Type - 1]);
        t.setText(row, OldSendMode, s.OldSendMode);
        t.setText(row, NewSendMode, s.NewSendMode);
        t.setText(row, OldPayMode, s.OldPayMode);
        t.setText(row, NewPayMode, s.NewPayMode);
        t.setText(row, OldPayDay, s.OldPayDay > 0 ? QString::number(s.OldPayDay) : QString());
        t.setText(row, NewPayDay, s.NewPayDay > 0 ? QString::number(s.NewPayDay) : QString());
        t.setText(row, OldVerMode, verModeText(s.OldVerMode));
        t.setText(row, NewVerMode, verModeText(s.NewVerMode));
    }
    return true;
}

void frmCChange::FillCurrencyList(int row)
{
    QList<core::clsSCurrency> currencies;
    QStringList names;
    if (sysrules::clsBusSCurrency().QueryALL(currencies) == 1)
        for (const core::clsSCurrency &c : std::as_const(currencies))
            names.append(c.CurrencyName);
    grid().setCellList(row, NewCurrency, names);
}

void frmCChange::providerChanged()
{
    const QString number = fieldText(ProviderField).trimmed();
    core::clsCProvider provider;
    provider.ProviderNo = number;
    setFieldText(FullNameField,
                 !number.isEmpty() && purchrules::clsBusCChangeh().QueryProvidName(provider) == 1
                     ? provider.FullName
                     : QString());
}

void frmCChange::pickProvider()
{
    if (windowMode() == WindowMode::Viewing)
        return;
    frame::pickSupplier(*this, *qobject_cast<QLineEdit *>(field(ProviderField)), u"1"_s);
}

void frmCChange::pickItem(int row)
{
    grid().setActiveCell(row, PartNo);
    frame::ItemPicker::pick(*this, {&grid(), row, PartNo}, frame::ItemPicker::Offer::AllItems,
                            [this, row] {
                                ShowLineItem(row);
                                ShowLineOldValues(row);
                            });
}

// ---- modes and commands

void frmCChange::setNoticeMode(WindowMode mode)
{
    setMode(mode, tree().nodeCount() > 1);
    const bool editing = mode != WindowMode::Viewing;
    m_terms->setEditing(editing);
    cmdAdd2->setEnabled(editing);
    cmdDelete2->setEnabled(editing);
    qobject_cast<QLineEdit *>(field(ProviderField))->setReadOnly(!editing);
}

void frmCChange::AddClick()
{
    setNoticeMode(WindowMode::Adding);
    for (const QString &name : {ApproverField, TimeField, ProviderField})
        setFieldText(name, {});
    grid().setMaxRows(0);
    gridCChanges->setMaxRows(0);
    purchrules::clsBusCChangeh headers;
    core::clsSItemNo counter;
    headers.QueryChkitemiNo(counter);
    showCounterProposal(counter, headers.QueryTF(), NumberField, DateField);
}

void frmCChange::UpdateClick()
{
    if (!fieldText(ApproverField).isEmpty())
        return say(u"变更单已经生效，不能修改"_s);
    setNoticeMode(WindowMode::Modifying);
}

void frmCChange::NullClick()
{
    m_deleteTarget = DeleteTarget::Notice;
    for (const QString &name : {NumberField, DateField, ApproverField, TimeField, ProviderField})
        setFieldText(name, {});
    ApplyRights();
    setNoticeMode(WindowMode::Viewing);
    SSTab1->setCurrentIndex(0);
    tree().setFocus();
    showFirstNotice();
}

// ---- typing into the grids

bool frmCChange::CheckLineInput()
{
    if (fieldText(ProviderField).trimmed().isEmpty()) {
        say(u"请输入厂商代号"_s);
        field(ProviderField)->setFocus();
        return false;
    }
    Grid &g = grid();
    const int row = g.activeRow();
    if (row < 1 || row > g.maxRows())
        return true;
    const std::pair<int, QString> checks[] = {{NewQty, u"输入数据类型不正确"_s},
                                              {NewDate, u"输入日期格式不正确"_s},
                                              {NewPrice, u"输入数据类型不正确"_s},
                                              {NewTax, u"输入数据类型不正确"_s}};
    // A number cell is judged on its trimmed text; the date cell as it stands, so that one of
    // blanks is no date.
    for (const auto &[col, message] : checks) {
        const QString text = col == NewDate ? g.text(row, col) : g.text(row, col).trimmed();
        if (text.isEmpty())
            continue;
        if (col == NewDate ? frame::shownDayOf(text).has_value() : frame::isNumeric(text))
            continue;
        say(message);
        g.setText(row, col, {});
        return false;
    }
    return true;
}

void frmCChange::lineChanged(int row, int col)
{
    if (!CheckLineInput())
        return;
    Grid &g = grid();
    if (col == PurNo) {
        if (!CheckLineOrder(row) || !CheckOrderNotEnded(row))
            return;
        g.setCellList(row, ProdNo, {}, true);
        FillBatchList(row);
    }
    if (col == PurNo || col == ProdNo || col == PartNo)
        g.setText(row, Type, {});
    if (col == ProdNo) {
        g.setCellList(row, PartNo, {}, true);
        FillItemList(row);
    }
    if (col == PartNo) {
        if (!CheckDuplicateLine(row)) {
            say(LineTaken);
            for (int c : {PurNo, ProdNo, PartNo})
                g.setText(row, c, {});
            return;
        }
        ShowLineItem(row);
    }
    if ((col == NewQty || col == NewPrice) && valueOf(g.text(row, col)) <= 0) {
        say(u"输入数据不能小于或等于0"_s);
        g.setText(row, col, {});
        return;
    }
    if (col == NewTaxSort) {
        suite::clsOvtg group;
        group.Code = g.text(row, NewTaxSort);
        suiterules::clsBusOvtg().QueryByID(group);
        g.setText(row, NewTax, plain(group.Rate));
    }
    if (col == Type) {
        lockNewValues(row);
        if (g.text(row, PurNo).trimmed().isEmpty() || g.text(row, Name).trimmed().isEmpty()) {
            say(u"请填写完 采购单号、订单批号、物料编号才可以选择变更类型"_s);
            g.setText(row, Type, {});
            return;
        }
        core::clsCPuri line;
        line.PurNo = valueOf(g.text(row, PurNo));
        line.ProdNo = valueOf(g.text(row, ProdNo));
        line.ItemNo = g.text(row, PartNo).trimmed();
        const bool exists = purchrules::clsBusCChangei().QueryStatus(line) == 1;
        if (exists && g.text(row, Type) == AddLine) {
            say(u"采购单中已经存在相同的记录 变更类型不能为 增加"_s);
            g.setText(row, Type, {});
            return;
        }
        if (!exists && g.text(row, Type) != AddLine) {
            say(u"变更类型只能是增加状态"_s);
            g.setText(row, Type, AddLine);
            return;
        }
    }
    ShowLineOldValues(row);
}

// A closed or cancelled line takes no new values.
void frmCChange::lockNewValues(int row)
{
    const bool locked = ends(grid().text(row, Type));
    for (int col : {NewQty, NewDate, NewPrice, NewTax})
        grid().setCellLocked(row, col, locked);
}

bool frmCChange::CheckLineOrder(int row)
{
    const QString order = grid().text(row, PurNo).trimmed();
    if (order.isEmpty())
        return true;
    QList<core::clsCPurh> found;
    if (purchrules::clsBusCChangeh().QueryProviderNo(found, fieldText(ProviderField).trimmed(),
                                                     order) != 0)
        return true;
    say(u"没有找到此采购单号 或此采购单号没有经过审核 或是取消、结案状态"_s);
    grid().setText(row, PurNo, {});
    return false;
}

bool frmCChange::CheckOrderNotEnded(int lineRow)
{
    const double purNo = valueOf(grid().text(lineRow, PurNo));
    Grid &t = *gridCChanges;
    for (int row = 1; row <= t.maxRows(); ++row) {
        if (valueOf(t.text(row, TermsPurNo)) != purNo || !ends(t.text(row, TermsType)))
            continue;
        say(u"此采购单是 取消 或结案 状态，不能对此单下所有采购明细进行变更"_s);
        grid().setText(lineRow, PurNo, {});
        return false;
    }
    return true;
}

void frmCChange::FillBatchList(int row)
{
    QList<core::clsCPuri> batches;
    QStringList items;
    if (purchrules::clsBusCChangeh().QuerySalAndPurNo(batches, grid().text(row, PurNo).trimmed()) ==
        1)
        for (const core::clsCPuri &b : std::as_const(batches))
            items.append(b.ProdNo == 0 ? QString() : digits(b.ProdNo));
    grid().setCellList(row, ProdNo, items, true);
}

void frmCChange::FillItemList(int row)
{
    core::clsCPuri line;
    line.PurNo = valueOf(grid().text(row, PurNo));
    line.ProdNo = valueOf(grid().text(row, ProdNo));
    QList<core::clsCPuri> found;
    QStringList items;
    if (purchrules::clsBusCChangeh().QueryProdNoAndPurNo(found, line) == 1)
        for (const core::clsCPuri &l : std::as_const(found))
            items.append(l.ItemNo);
    grid().setCellList(row, PartNo, items, true);
}

// The order, batch and item of a line, joined as typed, appear once among the lines.
bool frmCChange::CheckDuplicateLine(int row)
{
    if (windowMode() == WindowMode::Viewing)
        return true;
    const Grid &g = grid();
    const auto key = [&g](int r) {
        return g.text(r, PurNo).trimmed() + g.text(r, ProdNo).trimmed() +
               g.text(r, PartNo).trimmed();
    };
    for (int other = 1; other <= g.maxRows(); ++other)
        if (other != row && key(other) == key(row))
            return false;
    return true;
}

void frmCChange::ShowLineItem(int row)
{
    Grid &g = grid();
    const QString number = g.text(row, PartNo).trimmed();
    core::clsEItem item;
    item.ItemNo = number;
    const bool purchased =
        !number.isEmpty() && engrules::clsBusEItem().QueryByItemNo(item) == 1 && item.PurItem == 1;
    if (!purchased && !number.isEmpty())
        g.setText(row, PartNo, {});
    g.setText(row, Name, purchased ? item.ItemName : QString());
    g.setText(row, Desc, purchased ? item.ItemDesc : QString());
    g.setText(row, Unit, purchased ? item.Unit : QString());
}

void frmCChange::ShowLineOldValues(int row)
{
    Grid &g = grid();
    core::clsCPuri line;
    line.PurNo = valueOf(g.text(row, PurNo));
    line.ProdNo = valueOf(g.text(row, ProdNo));
    line.ItemNo = g.text(row, PartNo).trimmed();
    if (line.ItemNo.isEmpty() || purchrules::clsBusCChangei().QueryOldDataView(line) != 1)
        return;
    g.setText(row, OldQty, plain(line.PurQty));
    g.setText(row, OldDate, dateText(line.DeliverDate));
    g.setText(row, OldPrice, plain(line.Price));
    g.setText(row, OldCurrency, currencyName(line.CurrencyID));
    g.setText(row, OldTaxSort, line.TaxSort);
    g.setText(row, OldTax, plain(line.Tax));
}

void frmCChange::termsChanged(int row, int col)
{
    if (!CheckLineInput())
        return;
    Grid &t = *gridCChanges;
    if (col == TermsPurNo) {
        if (!CheckTermsOrder(row) || !CheckDuplicateTermsOrder(row))
            return;
        RemoveOrderLines(valueOf(t.text(row, TermsPurNo)));
        ShowTermsOldValues(row);
    }
    if (col == TermsType)
        for (int c : {NewSendMode, NewPayMode, NewPayDay, NewVerMode})
            t.setCellLocked(row, c, ends(t.text(row, TermsType)));
    if (col == NewPayDay) {
        const QString mode = t.text(row, NewPayMode).trimmed();
        if (mode.isEmpty() || mode == u"现金"_s) {
            say(mode.isEmpty() ? u"请选择付款方式，再对月结天数进行操作"_s
                               : u"付款方式为现金，没有月结天数"_s);
            t.setText(row, NewPayDay, {});
        }
    }
}

bool frmCChange::CheckTermsOrder(int row)
{
    const QString order = gridCChanges->text(row, TermsPurNo).trimmed();
    if (order.isEmpty())
        return true;
    QList<core::clsCPurh> found;
    if (purchrules::clsBusCChangeh().QueryProviderNo(found, fieldText(ProviderField).trimmed(),
                                                     order) != 0)
        return true;
    say(u"没有找到 此厂商的采购单号 或此采购单号还没有核准"_s);
    gridCChanges->setText(row, TermsPurNo, {});
    return false;
}

bool frmCChange::CheckDuplicateTermsOrder(int row)
{
    if (windowMode() == WindowMode::Viewing)
        return true;
    Grid &t = *gridCChanges;
    const QString order = t.text(row, TermsPurNo).trimmed();
    for (int other = 1; other <= t.maxRows(); ++other) {
        if (other == row || t.text(other, TermsPurNo).trimmed() != order)
            continue;
        say(TermsTaken);
        t.setText(row, TermsPurNo, {});
        return false;
    }
    return true;
}

// A terms row of an order takes the order's change lines away.
void frmCChange::RemoveOrderLines(double purNo)
{
    Grid &g = grid();
    for (int row = g.maxRows(); row >= 1; --row)
        if (valueOf(g.text(row, PurNo)) == purNo)
            g.deleteRow(row);
    if (g.maxRows() == 1 && g.text(1, PurNo).trimmed().isEmpty())
        g.setMaxRows(0);
}

void frmCChange::ShowTermsOldValues(int row)
{
    Grid &t = *gridCChanges;
    core::clsCPurh order;
    order.PurNo = valueOf(t.text(row, TermsPurNo));
    if (purchrules::clsBusCChanges().QueryOldDataView(order) != 1)
        order = core::clsCPurh();
    t.setText(row, OldSendMode, order.DeliverMode);
    t.setText(row, OldPayMode, order.PayMode);
    t.setText(row, OldPayDay, QString::number(order.PayDay));
    // A stored verification code none of the modes stands for leaves the cell as it was.
    if (order.VerMode >= 0 && order.VerMode <= 3)
        t.setText(row, OldVerMode, verModeText(order.VerMode));
}

void frmCChange::addLine()
{
    if (fieldText(ProviderField).trimmed().isEmpty())
        return say(u"请输入厂商代号"_s);
    Grid &g = grid();
    if (g.maxRows() > 0 && g.text(g.maxRows(), PurNo).trimmed().isEmpty())
        return say(u"上一行不能为空，请输入完整"_s);
    const int row = g.maxRows() + 1;
    g.setMaxRows(row);
    g.setCellList(row, ProdNo, {});
    trapped([&] { FillCurrencyList(row); }, captionedStop());
    for (int col : {OldTax, NewTax, Remark})
        g.setText(row, col, u" "_s);
}

void frmCChange::addTermsRow()
{
    Grid &t = *gridCChanges;
    if (t.maxRows() > 0 && t.text(t.maxRows(), TermsPurNo).trimmed().isEmpty())
        return say(u"上一行不能为空，请输入完整"_s);
    t.setMaxRows(t.maxRows() + 1);
}

// Only a terms row added since the entry began goes; the stored ones stay.
void frmCChange::deleteTermsRow()
{
    Grid &t = *gridCChanges;
    if (t.activeRow() >= 1 && t.activeRow() <= t.maxRows() && !t.rowKey(t.activeRow()).isValid())
        t.deleteRow(t.activeRow());
}

// ---- save

bool frmCChange::refusesPendingCancel()
{
    const Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        if (g.text(row, Type) != Cancel)
            continue;
        const QString order = g.text(row, PurNo);
        if (stockrules::clsBusWItemi().QueryForCChangei(valueOf(order)).toInt() != 1)
            continue;
        tell(u"采购单"_s + order + u"已做入库待检，不允许取消！"_s, Caption);
        return true;
    }
    return false;
}

bool frmCChange::CheckChangeRows()
{
    const Grid &g = grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        const auto empty = [&](int col) { return g.text(row, col).trimmed().isEmpty(); };
        const QString message = empty(PurNo)    ? u"采购单号不能为空，请输入"_s
                                : empty(PartNo) ? u"物料编号不能为空，请选择"_s
                                : empty(Type)   ? u"变更类型不能为空，请选择"_s
                                : !ends(g.text(row, Type).trimmed()) && empty(NewQty) &&
                                        empty(NewDate) && empty(NewPrice) && empty(NewCurrency) &&
                                        empty(NewTaxSort) && empty(NewTax)
                                    ? u"数量、交期、币别和单价都没有变更 不可以保存"_s
                                    : QString();
        if (!message.isEmpty()) {
            say(message);
            return false;
        }
    }
    const Grid &t = *gridCChanges;
    for (int row = 1; row <= t.maxRows(); ++row) {
        const auto empty = [&](int col) { return t.text(row, col).trimmed().isEmpty(); };
        const QString message =
            empty(TermsPurNo)  ? u"采购单号不能为空"_s
            : empty(TermsType) ? u"针对采购主表 变更类型不能为空"_s
            : !ends(t.text(row, TermsType).trimmed()) && empty(NewSendMode) && empty(NewPayMode) &&
                    empty(NewPayDay) && empty(NewVerMode)
                ? u"送货方式、付款方式、月结天数 和 核销方式 都没有变更，不能保存"_s
                : QString();
        if (!message.isEmpty()) {
            say(message);
            return false;
        }
    }
    return true;
}

void frmCChange::SaveClick()
{
    if (windowMode() != WindowMode::Viewing) {
        if (refusesPendingCancel())
            return;
        if (fieldText(ProviderField).trimmed().isEmpty()) {
            say(u"请输入厂商代号"_s);
            field(ProviderField)->setFocus();
            return;
        }
        if (grid().maxRows() == 0 && gridCChanges->maxRows() == 0) {
            say(u"明细中不能都没有记录保存"_s);
            grid().setMaxRows(1);
            return;
        }
        if (!CheckChangeRows())
            return;
        double number = windowMode() == WindowMode::Adding
                            ? numberToSave(NumberField, u"t_cchangeh"_s, u"F_UpNo"_s, Renumbered,
                                           RenumberedTitle)
                            : m_notice.UpNo;
        if (!storeNotice(number))
            return;
        m_selectedNoticeNo = digits(number);
    }
    tree().setEnabled(true);
    m_deleteTarget = DeleteTarget::Notice;
    LoadMonthTree();
    ApplyRights();
    setNoticeMode(WindowMode::Viewing);
    selectDocumentNode(m_selectedNoticeNo);
    tree().setFocus();
    SSTab1->setCurrentIndex(0);
    LoadChangeNotice();
}

// Header, change lines and terms rows are written together: a refused row leaves the notice
// as it was before the save. A new notice whose number another workstation stored since the
// look at today's highest is stored under today's next number, which the buyer is told as by
// that look.
bool frmCChange::storeNotice(double &number)
{
    core::clsCChangeh header = m_notice;
    header.Update = dateOf(fieldText(DateField));
    header.ProviderNo = fieldText(ProviderField).trimmed();
    const bool adding = windowMode() == WindowMode::Adding;
    // The notice as stored is no longer the one shown: deleted, or its lines changed.
    constexpr qint16 deletedMeanwhile = 3;
    constexpr qint16 linesChangedMeanwhile = 4;
    // A row whose add finds its order line (lines) or its order (terms) already stored under
    // the notice.
    constexpr qint16 rowTaken = 5;
    bool linesChanged = false;
    Grid *takenIn = nullptr;
    int takenRow = 0;
    const auto added = [&](Grid &in, int row, qint16 result) {
        if (result == 0) {
            takenIn = &in;
            takenRow = row;
        }
        return result == 1;
    };
    const auto write = [&] {
        header.UpNo = number;
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            linesChanged = false;
            takenIn = nullptr;
            if (adding && shell::TodaysNumberStoredNow(u"T_CChangeh"_s, u"F_UpNo"_s, number))
                return frame::NumberTakenMeanwhile;
            if (!adding) {
                core::clsCChangeh standing;
                standing.UpNo = number;
                if (purchrules::clsBusCChangeh().QueryRecordForUpdate(standing) != 1)
                    return deletedMeanwhile;
                if (standing.Flags == 1)
                    return InEffectMeanwhile;
            }
            // A row is written over the line of its number only while that line, read under
            // the notice's lock, is still the one the row was shown from.
            const QList<core::clsCChangei> storedNow =
                adding ? QList<core::clsCChangei>() : storedLines(number);
            const auto shownStill = [&](const QVariant &key) {
                const int at = key.toInt() - 1;
                if (at < 0 || at >= m_shownLines.size())
                    return false;
                core::clsCChangei shown = m_shownLines[at];
                shown.No = key.toString();
                linesChanged = !shell::ShownLineStoredNow(storedNow, shown, sameOrderLine);
                return !linesChanged;
            };
            purchrules::clsBusCChangeh headers;
            purchrules::clsBusCChangei lineRules;
            purchrules::clsBusCChanges termsRules;
            if ((adding ? headers.AddRecord(header) : headers.UpdateRecord(header)) != 1)
                return 0;
            const auto add = [&](int row) {
                core::clsCChangei line = changeLine(grid(), row);
                line.UpNo = number;
                return added(grid(), row, lineRules.AddRecord(line));
            };
            // A stored line no row shows goes first, freeing its order line; each shown
            // one is rewritten over its own number and then takes its row's number, so the
            // numbers stay the rows' positions; new rows are added under theirs.
            const bool linesWritten =
                   adding ? [&] {
                       for (int row = 1; row <= grid().maxRows(); ++row)
                           if (!add(row))
                               return false;
                       return true;
                   }()
                          : writeLines({.remove = [&](const QVariant &key) {
                                            if (!shownStill(key))
                                                return false;
                                            core::clsCChangei line;
                                            line.UpNo = number;
                                            line.No = key.toString();
                                            return lineRules.DeleteCChangei(line) == 1;
                                        },
                                        .update = [&](int row, const QVariant &key) {
                                            if (!shownStill(key))
                                                return false;
                                            core::clsCChangei line = changeLine(grid(), row);
                                            line.UpNo = number;
                                            line.No = key.toString();
                                            if (lineRules.UpdateRecord(line) != 1)
                                                return false;
                                            line.No = QString::number(row);
                                            if (key.toString() != line.No)
                                                lineRules.UpdateNo(line);
                                            return true;
                                        },
                                        .add = add});
            if (!linesWritten)
                return linesChanged ? linesChangedMeanwhile : takenIn ? rowTaken : 0;
            // A stored terms row is rewritten over the order it was stored under.
            for (int row = 1; row <= gridCChanges->maxRows(); ++row) {
                core::clsCChanges terms = changeTerms(*gridCChanges, row);
                terms.UpNo = number;
                const QVariant stored = adding ? QVariant() : gridCChanges->rowKey(row);
                if (stored.isValid() ? termsRules.UpdateRecord(terms, stored.toDouble()) != 1
                                     : !added(*gridCChanges, row, termsRules.AddRecord(terms)))
                    return takenIn ? rowTaken : 0;
            }
            return 1;
        });
    };
    const qint16 stored =
        adding ? frame::saveRenumbering(
                     number, [] { return shell::GetTodayNextNo(u"t_cchangeh"_s, u"F_UpNo"_s); },
                     [this](double next) {
                         showRenumbered(NumberField, next, Renumbered, RenumberedTitle);
                     },
                     write)
               : write();
    if (stored == InEffectMeanwhile)
        say(u"变更单已经生效，不能修改"_s);
    if (stored == deletedMeanwhile || stored == linesChangedMeanwhile)
        refuseChangedMeanwhile(stored == deletedMeanwhile ? ChangedMeanwhile::Deleted
                                                          : ChangedMeanwhile::Lines);
    // Nothing is stored; the row is shown to the buyer with the entry's own refusal.
    if (stored == rowTaken) {
        const bool line = takenIn == &grid();
        SSTab1->setCurrentIndex(line ? 1 : 0);
        takenIn->setActiveCell(takenRow, line ? PurNo : TermsPurNo);
        say(line ? LineTaken : TermsTaken);
    }
    return stored == 1;
}

// The notice of the shown number as stored now, browsing; the newest where it has gone.
void frmCChange::showAsStored()
{
    tree().setEnabled(true);
    setNoticeMode(WindowMode::Viewing);
    m_deleteTarget = DeleteTarget::Notice;
    m_selectedNoticeNo = digits(m_notice.UpNo);
    if (!LoadChangeNotice())
        showNewestAfresh();
}

// Whether the notice stands in effect, read under its lock inside the caller's transaction: a
// notice another workstation put into effect since it was shown is neither rewritten nor
// deleted, as the record of a change that has taken place.
bool frmCChange::inEffectMeanwhile(double number)
{
    core::clsCChangeh standing;
    standing.UpNo = number;
    return purchrules::clsBusCChangeh().QueryRecordForUpdate(standing) == 1 &&
           standing.Flags == 1;
}

// A delete refused because the notice went into effect meanwhile says so and shows the notice
// as it stands.
void frmCChange::refuseDeleteInEffect()
{
    say(u" 变更已经生效，不能删除"_s);
    LoadChangeNotice();
}

// ---- delete

void frmCChange::DeleteClick()
{
    if (!fieldText(ApproverField).isEmpty())
        return say(u" 变更已经生效，不能删除"_s);
    if (fieldText(NumberField).isEmpty() || m_selectedNoticeNo.endsWith(u"单号"_s))
        return say(u"请选择需要删除的记录"_s);
    if (m_deleteTarget == DeleteTarget::Notice)
        deleteNotice();
    else if (m_deleteTarget == DeleteTarget::Row)
        SSTab1->currentIndex() == 0 ? deleteTermsRowStored() : deleteLineRow();
}

void frmCChange::deleteNotice()
{
    if (fieldText(NumberField) != m_selectedNoticeNo ||
        !qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除变更单号为 "_s +
                                            m_selectedNoticeNo.trimmed() +
                                            u" 的记录吗？本单号下的所有明细也将全部删除"_s))
        return;
    const double number = valueOf(fieldText(NumberField));
    // A notice already deleted at another workstation is no failure: its rows still go, and
    // the window is cleared all the same. A database error undoes the whole delete.
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (inEffectMeanwhile(number))
            return InEffectMeanwhile;
        core::clsCChangeh header;
        header.UpNo = number;
        purchrules::clsBusCChangeh().DeleteRecord(header);
        core::clsCChangei line;
        line.UpNo = number;
        purchrules::clsBusCChangei().DeleteRecord(line);
        core::clsCChanges terms;
        terms.UpNo = number;
        purchrules::clsBusCChanges().DeleteRecord(terms);
        return 1;
    });
    if (deleted == InEffectMeanwhile)
        return refuseDeleteInEffect();
    if (deleted == 1)
        showNewestAfresh();
}

// Once the shown notice has gone: nothing of it stays shown, the month tree is read again and
// the first notice under the newest month is shown.
void frmCChange::showNewestAfresh()
{
    for (const QString &name : {NumberField, DateField})
        setFieldText(name, {});
    grid().setMaxRows(0);
    gridCChanges->setMaxRows(0);
    LoadMonthTree();
    setNoticeMode(WindowMode::Viewing);
    showFirstNotice();
}

// The chosen change line goes at once, as it is stored now: under the notice's lock the row's
// line is the stored one that still holds the row's number with its order, batch and item. A
// line another workstation deleted meanwhile, or another line that moved up into the row's
// number, is left alone. The stored lines after the deleted one move up one number each, and
// the grid shows the lines as stored; a notice gone meanwhile shows the newest one instead.
void frmCChange::deleteLineRow()
{
    Grid &g = grid();
    const int row = g.activeRow();
    if (g.maxRows() == 0 || row < 1 || g.text(row, PurNo).trimmed().isEmpty() ||
        !qe::ui::confirmedUnderProgramTitle(u"您确实需要删除选中的记录吗？"_s))
        return;
    const double number = valueOf(fieldText(NumberField));
    core::clsCChangei shown;
    shown.No = QString::number(row);
    shown.PurNo = valueOf(g.text(row, PurNo));
    shown.ProdNo = valueOf(g.text(row, ProdNo));
    shown.PartNo = g.text(row, PartNo);
    bool inEffect = false;
    const auto write = [&]() -> LineDelete {
        if (!heldForRowDelete(number, inEffect))
            return inEffect ? LineDelete::Failed : LineDelete::Gone;
        QList<core::clsCChangei> stored = storedLines(number);
        const auto at = std::find_if(stored.cbegin(), stored.cend(), [&](const auto &l) {
            return l.No == shown.No && sameOrderLine(l, shown);
        });
        if (at == stored.cend())
            return LineDelete::Gone;
        purchrules::clsBusCChangei rules;
        core::clsCChangei gone = *at;
        if (rules.DeleteCChangei(gone) != 1)
            return LineDelete::Failed;
        stored.erase(at);
        for (int i = 0; i < stored.size(); ++i) {
            stored[i].No = QString::number(i + 1);
            rules.UpdateNo(stored[i]);
        }
        return LineDelete::Done;
    };
    deleteStoredLine(
        write, [this] { return LoadChangeNotice(); }, [this] { showNewestAfresh(); });
    if (inEffect)
        refuseDeleteInEffect();
}

// The chosen terms row goes at once, found by its order under the notice's lock; the window then
// shows the notice's rows as stored, the newest notice where this one has gone meanwhile.
void frmCChange::deleteTermsRowStored()
{
    Grid &t = *gridCChanges;
    const int row = t.activeRow();
    if (t.maxRows() == 0 || row < 1 || t.text(row, TermsPurNo).trimmed().isEmpty() ||
        !qe::ui::confirmedUnderProgramTitle(u"您确实需要删除选中的记录吗？"_s))
        return;
    core::clsCChanges terms;
    terms.UpNo = valueOf(fieldText(NumberField));
    terms.PurNo = valueOf(t.text(row, TermsPurNo));
    bool inEffect = false;
    const auto write = [&]() -> LineDelete {
        if (!heldForRowDelete(terms.UpNo, inEffect))
            return inEffect ? LineDelete::Failed : LineDelete::Gone;
        QList<core::clsCChanges> stored;
        purchrules::clsBusCChanges().QueryRecord(stored, terms.UpNo);
        if (std::none_of(stored.cbegin(), stored.cend(),
                         [&](const auto &s) { return s.PurNo == terms.PurNo; }))
            return LineDelete::Gone;
        return purchrules::clsBusCChanges().DeleteCChanges(terms) == 1 ? LineDelete::Done
                                                                       : LineDelete::Failed;
    };
    deleteStoredLine(
        write, [this] { return LoadChangeNotice(); }, [this] { showNewestAfresh(); });
    if (inEffect)
        refuseDeleteInEffect();
}

// Whether a row of the notice may go, read under the notice's lock inside the caller's
// transaction: not when another workstation deleted the notice meanwhile, nor when it put it
// into effect (inEffect then says so).
bool frmCChange::heldForRowDelete(double number, bool &inEffect)
{
    core::clsCChangeh standing;
    standing.UpNo = number;
    if (purchrules::clsBusCChangeh().QueryRecordForUpdate(standing) != 1)
        return false;
    inEffect = standing.Flags == 1;
    return !inEffect;
}

// The notice's change lines as stored now, in line order, read locking: inside a transaction
// they stay so until it ends.
QList<core::clsCChangei> frmCChange::storedLines(double number)
{
    QList<core::clsCChangei> lines =
        shell::StoredLinesNow<core::clsCChangei>(u"T_CChangei"_s, u"F_UpNo"_s, number);
    std::reverse(lines.begin(), lines.end());
    return lines;
}

// ---- putting a notice into effect

void frmCChange::cmdFlags_Click()
{
    if (windowMode() != WindowMode::Viewing || fieldText(NumberField).isEmpty())
        return;
    if (!m_approveRight)
        return say(u"您没有核准权限 生效变更单"_s);
    const double number = valueOf(fieldText(NumberField));
    const QString incomplete =
        u"增加变更的单价，数量，币别，交期，单价类别，税率都不能为空，请输入"_s;
    QList<core::clsCChangei> shown;
    purchrules::clsBusCChangei().QueryRecord(shown, number);
    if (!addedLinesComplete(shown))
        return say(incomplete);
    if (!confirmed(u"您确实需要生效此变更单吗？"_s))
        return;
    const QString approver = shell::Session::current().loginName;
    // The orders, their totals, the MRP rows and the notice's mark change together, from the
    // notice's terms rows and lines as stored now under its lock: another workstation may have
    // changed them since they were shown, an added line again judged whole. A notice put into
    // effect or deleted meanwhile is refused by its mark and changes nothing.
    bool linesIncomplete = false;
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        core::clsCChangeh notice;
        notice.UpNo = number;
        if (purchrules::clsBusCChangeh().QueryRecordForUpdate(notice) != 1)
            return 0;
        if (notice.Flags == 1)
            return InEffectMeanwhile;
        const QList<core::clsCChangei> lines = storedLines(number);
        if (!addedLinesComplete(lines)) {
            linesIncomplete = true;
            return 0;
        }
        QList<core::clsCChanges> terms;
        purchrules::clsBusCChanges().QueryRecord(terms, number);
        for (const core::clsCChanges &stored : std::as_const(terms)) {
            core::clsCPurh order = orderTerms(stored);
            purchrules::clsBusCChanges().UpdateCPurh(order);
        }
        for (const core::clsCChangei &stored : lines) {
            double difference = 0;
            core::clsCPuri line = orderLine(stored, difference);
            purchrules::clsBusCChangei().UpdateCPuri(line, difference);
            double order = line.PurNo;
            purchrules::clsBusCPuri().UpdateFCorLC(order);
        }
        notice.Approve = approver;
        return purchrules::clsBusCChangeh().UpdateFlags(notice);
    });
    if (linesIncomplete)
        say(incomplete);
    // Put into effect at another workstation since it was shown: said as a save says it, and
    // the notice shown as it stands now, its approver and time with it.
    if (done == InEffectMeanwhile) {
        say(u"变更单已经生效，不能修改"_s);
        LoadChangeNotice();
    }
    if (done != 1)
        return;
    cmdFlags->setEnabled(false);
    setFieldText(ApproverField, approver);
    setFieldText(TimeField, shell::GetServerTime().toTextTime());
}

} // namespace purchapp
