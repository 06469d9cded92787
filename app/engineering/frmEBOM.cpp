#include "frmEBOM.h"

#include "ItemLookup.h"
#include "BomFinders.h"
#include "EngSheets.h"

#include "app/frame/Bindings.h"
#include "app/frame/CommandTable.h"
#include "app/frame/FieldBindings.h"
#include "app/frame/GridBinding.h"
#include "app/frame/HoverTip.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/Customers.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

namespace engapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::CommandState;
using frame::WindowMode;
using qe::widgets::GridCellType;
using toolbar::Command;

namespace {

const QString caption = u"工程-产品BOM"_s;
const QString rightCode = u"Eap003"_s;
const QString finished = u"成品"_s;
const QString halfFinished = u"半成品"_s;
const QString ChangeRefused =
    u"该产品BOM已经审核或核准，不允许修改，如要修改，必须反审核、反核准！"_s;
const QString DeleteRefused =
    u"该产品BOM已经审核或核准，不允许删除，如要删除，必须反审核、反核准！"_s;

enum Col {
    PartNo = 1,
    Finder,
    Name,
    Desc,
    Unit,
    Dosage,
    Waste,
    LeadDay,
    StartDate,
    EndDate,
    Remark,
    RowFree1,
    LastCol = RowFree1 + 4
};

frame::FieldBinding box(const QString &name, const QString &property, const QString &label, int row,
                        int column)
{
    return frame::field(name, property, label).at(row, column);
}

QList<frame::FieldBinding> headerFields()
{
    return {box(u"txtProNo"_s, u"ItemNo"_s, u"产品编号"_s, 0, 0),
            box(u"txtGoodsType"_s, u"F_Type"_s, u"产品类型"_s, 0, 1),
            box(u"txtType"_s, u"ChildType"_s, u"物料类型"_s, 0, 2),
            box(u"txtProName"_s, u"ItemName"_s, u"品名"_s, 1, 0),
            box(u"txtProDesc"_s, u"ItemDesc"_s, u"产品规格"_s, 1, 1),
            box(u"txtUnit"_s, u"Unit"_s, u"单位"_s, 1, 2),
            box(u"txtWaste"_s, u"Waste"_s, u"损耗率"_s, 2, 0),
            box(u"txtTimber"_s, u"Timber"_s, u"材质"_s, 2, 1),
            box(u"txtLeadDay"_s, u"LeadDay"_s, u"前置时间"_s, 2, 2).followedBy(u"（天）"_s),
            box(u"txtVerNo"_s, u"VerNo"_s, u"版次"_s, 3, 0),
            box(u"txtUntWeight"_s, u"UntWeight"_s, u"单重"_s, 3, 1).followedBy(u"单位"_s),
            box(u"txtLayers"_s, u"Layers"_s, u"层数"_s, 3, 2),
            box(u"txtDeForm"_s, u"Deform"_s, u"变位"_s, 4, 0),
            box(u"txtCItemNo"_s, u"CItemNo"_s, u"客户料号"_s, 4, 1),
            box(u"txtCItemDesc"_s, u"CItemDesc"_s, u"客户规格"_s, 4, 2),
            box(u"txtCustNo"_s, u"CustNo"_s, u"客户代号"_s, 5, 0),
            box(u"txtRemark"_s, u"Remark"_s, u"备注"_s, 5, 1)};
}

QList<frame::ColumnBinding> lineColumns()
{
    using frame::column;
    // The save says a material number or remark too long for its column.
    QList<frame::ColumnBinding> columns = {column(u"PartNo"_s, u"材料编号"_s, 14),
                                           column({}, u" "_s, 3).type(GridCellType::Button),
                                           column({}, u"品名"_s, 14).locked(),
                                           column({}, u"规格"_s, 16).locked(),
                                           column({}, u"单位"_s, 6).locked(),
                                           column(u"Dosage"_s, u"单位用量"_s, 8),
                                           column(u"Waste"_s, u"损耗率"_s, 7),
                                           column(u"LeadDay"_s, u"前置时间（天）"_s, 10),
                                           column(u"StartDate"_s, u"生效日期"_s, 10),
                                           column(u"EndDate"_s, u"失效日期"_s, 10),
                                           column(u"Remark"_s, u"备注"_s, 20).length(250)};
    for (int i = 1; i <= 5; ++i)
        columns.append(column(u"RowFree%1"_s.arg(i), u"自定义项%1"_s.arg(i), 10));
    return columns;
}

bool isNumber(const QString &text)
{
    return frame::isNumeric(text);
}

// The lines show their dates in the short yy/MM/dd form, the empty date as an empty cell.
QString shortDate(const qe::OleDate &date)
{
    return date.isZero() ? QString() : date.toDate().toString(u"yy/MM/dd"_s);
}

// A date typed in a cell in the short yy/MM/dd form the cells show, whose year is taken in the
// hundred years from fifty before this year.
std::optional<qe::OleDate> shownFormDate(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3 || parts[0].size() != 2)
        return std::nullopt;
    bool ok[3] = {};
    const int yy = parts[0].toInt(&ok[0]);
    const int month = parts[1].toInt(&ok[1]);
    const int day = parts[2].toInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2])
        return std::nullopt;
    const int first = shell::GetServerDate().toDate().year() - 50;
    const int year = first + ((yy - first) % 100 + 100) % 100;
    const QDate shortForm(year, month, day);
    if (!shortForm.isValid())
        return std::nullopt;
    return qe::OleDate::fromDate(shortForm);
}

// A date typed in a cell: the workstation's short form first, so a day typed as the
// workstation writes it is that day even where it would read as the cells' year-first form
// too (11/12/26 on a US workstation); then the cells' own short form; else any form a date
// field takes (yyyy-MM-dd, yyyy/M/d, yyyy.M.d). A cell still showing its date reads back as
// that date before any of these (cellDate).
std::optional<qe::OleDate> typedDate(const QString &text)
{
    if (const std::optional<QDate> day = frame::shortDateValue(text.trimmed()))
        return qe::OleDate::fromDate(*day);
    if (const std::optional<qe::OleDate> shown = shownFormDate(text))
        return shown;
    return frame::shownDateOf(text);
}

// The grid's rows within its selected blocks, each once, in the order the blocks name them.
QList<int> selectedRows(const qe::widgets::Grid &grid)
{
    QList<int> rows;
    for (const auto &[first, last] : grid.selectedBlocks())
        for (int row = first; row <= last; ++row)
            if (row >= 1 && row <= grid.maxRows() && !rows.contains(row))
                rows.append(row);
    return rows;
}

} // namespace

frmEBOM::frmEBOM(QWidget *parent)
    : FunctionWindow({.formName = u"frmEBOM"_s,
                      .caption = caption,
                      .logCode = rightCode,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .wheelToArrowKeys = true,
                      .designSize = {15000, 9000},
                      .closesWith = {u"frmCommTip"_s},
                      .otherRightFlags = frame::OtherRightFlags::NoRight,
                      .rightsCode = rightCode},
                     parent),
      tlbBOM(new toolbar::BandBar3(this)), treBOM(new qe::widgets::NodeTree(this)),
      m_header(new QWidget(this)), lblCustName(new QLabel(this)),
      vaSpreadBOM(new qe::widgets::Grid(this)), lblTabeler(new QLabel(this)),
      lblChecker(new QLabel(this)), lblApprove(new QLabel(this)),
      cmdTabler(new QPushButton(u"制表"_s, this)), cmdChecker(new QPushButton(u"审核"_s, this)),
      cmdApprove(new QPushButton(u"核准"_s, this)), cmdCopy(new QPushButton(u"复制"_s, this)),
      cmdPaste(new QPushButton(u"粘贴"_s, this)), cmdResize(new QPushButton(u"<"_s, this)),
      cmdTip(new QPushButton(u"打开内容提示窗口"_s, this)),
      m_mode(WindowMode::Viewing)
{
    buildLayout();
    m_lines = new frame::GridBinding(*vaSpreadBOM, lineColumns(), [this] { return m_mode; });
    qe::widgets::GridCellFormat finder = vaSpreadBOM->column(Finder).format;
    finder.buttonText = u"…"_s;
    vaSpreadBOM->setColumnFormat(Finder, finder);

    using S = CommandState;
    m_commands = new frame::CommandTable(*tlbBOM,
                                         {{Command::Add, S::RightIfAny, S::Off, S::Off},
                                          {Command::Update, S::RightIfAny, S::Off, S::Off},
                                          {Command::Delete, S::RightIfAny, S::Off, S::Off},
                                          {Command::Save, S::Off, S::On, S::On},
                                          {Command::Null, S::Off, S::On, S::On},
                                          {Command::Query, S::Right, S::Right, S::Right},
                                          {Command::Print, S::Right, S::Right, S::Right},
                                          {Command::Refresh, S::Off, S::Off, S::Off}},
                                         [this] { rightsStep(); });
    m_commands->onEditing(*this);
    m_commands->on(Command::Query, [this] { QureyClick(); });
    m_commands->on(Command::Print, [this] { PrintClick(); });

    // The editing commands, the reading of a line, the node showing and the sign-offs show
    // their errors under the caption with the critical icon; the others in the program's box.
    const ErrorBox critical = ErrorBox::critical();
    m_commands->showErrorsIn(
        {Command::Add, Command::Update, Command::Save, Command::Null, Command::Delete}, critical);
    // A click on the tree, on a node or beside the nodes, shows the node chosen.
    handle(
        treBOM, &qe::widgets::NodeTree::nodeClick, [this] { QueryEBom(); }, critical);
    handle(
        treBOM, &qe::widgets::NodeTree::spaceClick, [this] { QueryEBom(); }, critical);
    handle(
        m_lines, &frame::GridBinding::changeAccepted,
        [this](int row, int col) {
            if (col == PartNo)
                partNoChanged(row);
        });
    handle(vaSpreadBOM, &qe::widgets::Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
    handle(vaSpreadBOM, &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (col == Finder)
            openItemFinder(row);
    });
    handle(vaSpreadBOM, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*vaSpreadBOM, col, row); });
    handle(cmdChecker, &QPushButton::clicked, [this](bool) { cmdChecker_Click(); }, critical);
    handle(cmdApprove, &QPushButton::clicked, [this](bool) { cmdApprove_Click(); }, critical);
    handle(cmdCopy, &QPushButton::clicked, [this](bool) { cmdCopy_Click(); });
    // A paste that fails stops where it is, without a word: the rows pasted so far stay.
    handle(
        cmdPaste, &QPushButton::clicked, [this](bool) { cmdPaste_Click(); },
        ErrorBox::ignoring());
    handle(cmdResize, &QPushButton::clicked, [this](bool) { cmdResize_Click(); });
}

namespace {

int pixels(int twips)
{
    return qRound(twips / 15.0);
}

} // namespace

void frmEBOM::cmdResize_Click()
{
    // The tree hidden, the frame takes the window's width and the grid the frame's less 400
    // twips; shown again, the frame is 9255 twips wide and the grid 8805. The product number
    // box gains or gives back a third of the tree's width, and the header's three columns are
    // laid out again from it; the remark box keeps its column's width, the customer's name
    // standing behind it.
    QWidget &proNo = m_fields->widget(u"txtProNo"_s);
    const int third = treBOM->width() / 3;
    const bool hiding = treBOM->isVisible();
    treBOM->setVisible(!hiding);
    cmdResize->setText(hiding ? u">"_s : u"<"_s);
    if (hiding) {
        releaseFrameWidth();
        vaSpreadBOM->setFixedWidth(treBOM->parentWidget()->width() - pixels(400));
    } else {
        m_frame1->setFixedWidth(pixels(9255));
        vaSpreadBOM->setFixedWidth(pixels(8805));
    }
    alignHeader(proNo.width() + (hiding ? third : -third));
    proNo.setFocus();
}

void frmEBOM::alignHeader(int width)
{
    const auto widths = [this](std::initializer_list<const char16_t *> names, int w) {
        for (const char16_t *name : names)
            m_fields->widget(QString::fromUtf16(name)).setFixedWidth(w);
    };
    widths({u"txtProNo", u"txtProName", u"txtWaste", u"txtVerNo", u"txtDeForm", u"txtCustNo",
            u"txtGoodsType", u"txtProDesc", u"txtCItemNo", u"txtType", u"txtUnit", u"txtLeadDay",
            u"txtLayers", u"txtCItemDesc"},
           width);
    widths({u"txtTimber", u"txtUntWeight"}, width / 2);
}

void frmEBOM::releaseFrameWidth()
{
    m_frame1->setMinimumWidth(0);
    m_frame1->setMaximumWidth(QWIDGETSIZE_MAX);
    vaSpreadBOM->setMinimumWidth(0);
    vaSpreadBOM->setMaximumWidth(QWIDGETSIZE_MAX);
}

void frmEBOM::resizeEvent(QResizeEvent *event)
{
    // A resize lays the frame and the grid out over the window's width again.
    releaseFrameWidth();
    FunctionWindow::resizeEvent(event);
}

void frmEBOM::buildLayout()
{
    tlbBOM->setObjectName(u"tlbBOM"_s);
    treBOM->setObjectName(u"treBOM"_s);
    treBOM->setHeaderHidden(true);
    treBOM->setFocusColours(true);
    vaSpreadBOM->setObjectName(u"vaSpreadBOM"_s);
    lblCustName->setObjectName(u"lblCustName"_s);
    for (auto [label, name] : {std::pair{lblTabeler, "lblTabeler"},
                               {lblChecker, "lblChecker"},
                               {lblApprove, "lblApprove"}}) {
        label->setObjectName(QString::fromLatin1(name));
        label->setMinimumWidth(90);
    }
    for (auto [button, name] : {std::pair{cmdTabler, "cmdTabler"},
                                {cmdChecker, "cmdChecker"},
                                {cmdApprove, "cmdApprove"},
                                {cmdCopy, "cmdCopy"},
                                {cmdPaste, "cmdPaste"},
                                {cmdResize, "cmdResize"},
                                {cmdTip, "cmdTip"}})
        button->setObjectName(QString::fromLatin1(name));

    const QList<frame::FieldBinding> fields = headerFields();
    frame::buildFields(*m_header, fields);
    m_fields = new frame::FieldBindings(*m_header, fields, [this] { return m_mode; });
    static_cast<QGridLayout *>(m_header->layout())->addWidget(lblCustName, 5, 5);
    // The whole name or specification while the pointer rests on its box: the name's tip left
    // of the window's middle, the specification's right of it, both a sixth down the window;
    // only the specification's tip comes in front of the controls it covers.
    auto *txtTip = new QLineEdit(this);
    txtTip->setObjectName(u"txtTip"_s);
    auto *tip = new frame::HoverTip(*txtTip);
    tip->watch(*m_header->findChild<QLineEdit *>(u"txtProName"_s), [this](const QLineEdit &box) {
        return QPoint(width() / 2 - box.width(), height() / 6 + box.height());
    });
    tip->watch(
        *m_header->findChild<QLineEdit *>(u"txtProDesc"_s),
        [this](const QLineEdit &box) {
            return QPoint(width() / 2 + box.width() / 4, height() / 6 + box.height());
        },
        frame::HoverTip::Order::Raised);

    auto *frame1 = new QGroupBox(u"材料清单："_s, this);
    m_frame1 = frame1;
    frame1->setObjectName(u"Frame1"_s);
    auto *lines = new QVBoxLayout(frame1);
    lines->addWidget(vaSpreadBOM);
    // The sign-off row under the frame, the copy, paste and tip buttons at its end.
    auto *signOff = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{cmdTabler, lblTabeler, cmdChecker,
                                                       lblChecker, cmdApprove, lblApprove})
        signOff->addWidget(w);
    signOff->addStretch();
    for (QPushButton *b : {cmdCopy, cmdPaste, cmdTip})
        signOff->addWidget(b);

    // The two prints on a panel over the window.
    Picture1 = makePrintPanel({{u"Command2"_s, u"产品BOM"_s, u"FrmQueryEBom1"_s},
                               {u"Command3"_s, u"反查BOM表"_s, u"FrmQueryEBom2"_s}});

    QVBoxLayout &right = layOutTreeSheet(*this, *tlbBOM, *treBOM, cmdResize);
    // A flat button across the top that reads as the window's title; it does nothing.
    auto *title = new QPushButton(caption, this);
    title->setObjectName(u"Command1"_s);
    title->setFlat(true);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, title);
    right.addWidget(m_header);
    right.addWidget(frame1, 1);
    right.addLayout(signOff);
}

void frmEBOM::rightsStep()
{
    const core::clsSRight right = readRightsRow();
    applyRightsRow(*tlbBOM, right, true, true);
    cmdChecker->setEnabled(right.AuditRight == 1);
    cmdApprove->setEnabled(right.ApprovedRight == 1);
}

// Load and the tree ---------------------------------------------------------------------

void frmEBOM::Form_Load()
{
    m_lines->limitToTable(u"T_EBom"_s, core::clsEBom::staticType());
    shell::ClearForm(*m_header);
    shell::LockForm(*m_header);
    FillTree();
    QueryEBom();
}

void frmEBOM::FillTree()
{
    treBOM->removeAll();
    QTreeWidgetItem *root = treBOM->addNode(nullptr, u"所有成品/半成品编号"_s);
    root->setExpanded(true);
    treBOM->selectNode(root);
    m_finished = treBOM->addNode(root, finished);
    m_halfFinished = treBOM->addNode(root, halfFinished);
    engrules::clsBusEItem items;
    for (QTreeWidgetItem *group : {m_finished, m_halfFinished}) {
        QList<core::clsEItem> products;
        const qint16 read = items.QueryAll(products, group->text(0));
        if (read == 2)
            qe::ui::msgBox(u"打开物料表失败！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::None,
                           qe::ui::programTitle());
        if (read == 1)
            for (const core::clsEItem &p : std::as_const(products))
                treBOM->addNode(group, p.ItemNo);
    }
    if (treBOM->nodeCount() > 3)
        treBOM->selectNode(treBOM->node(4));
}

void frmEBOM::Form_Activate()
{
    if (!blnRet)
        return;
    treBOM->setFocus();
    trapped([this] { QueryEBom(); }, {qe::ui::Icon::Critical, caption});
    blnRet = false;
}

bool frmEBOM::productShown() const
{
    const QTreeWidgetItem *node = treBOM->currentItem();
    return node && node != treBOM->node(1) && node->text(0) != finished &&
           node->text(0) != halfFinished;
}

bool frmEBOM::selectProductNode(const QString &itemNo)
{
    QTreeWidgetItem *node = treBOM->findText(itemNo);
    if (node)
        treBOM->selectNode(node);
    return node != nullptr;
}

void frmEBOM::TreeviewClick()
{
    trapped([this] { QueryEBom(); }, {qe::ui::Icon::Critical, caption});
}

void frmEBOM::QueryEBom()
{
    shell::ClearForm(*m_header);
    for (QLabel *l : {lblTabeler, lblChecker, lblApprove})
        l->clear();
    vaSpreadBOM->setMaxRows(0);
    m_shownDates.clear();
    bool hasLines = false;
    if (productShown()) {
        core::clsEItem item;
        item.ItemNo = treBOM->currentItem()->text(0);
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1)
            objToForm(item);
        QList<core::clsEBom> lines;
        hasLines = engrules::clsBusEBOM().QueryByGoodsNo(lines, item) == 1;
        if (hasLines)
            showLines(lines);
        showSignOff();
    }
    setMode(WindowMode::Viewing, hasLines);
}

void frmEBOM::objToForm(const core::clsEItem &item)
{
    m_fields->show(item);
    core::clsBCustom customer;
    customer.CustNo = m_fields->widget(u"txtCustNo"_s).property("text").toString();
    lblCustName->setText(salesrules::clsBusBCustom().queryBCuctom(customer) == 1 ? customer.CustName
                                                                                 : u"无此客户"_s);
}

void frmEBOM::showLines(const QList<core::clsEBom> &lines)
{
    vaSpreadBOM->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        m_lines->showRow(row, lines[row - 1]);
        showDates(row, lines[row - 1]);
        // The stored line a row shows: the modify save rewrites that line, whatever another
        // workstation added to or removed from the product meanwhile.
        vaSpreadBOM->setRowKey(row, lines[row - 1].PartNo);
        core::clsEItem part;
        part.ItemNo = lines[row - 1].PartNo;
        if (engrules::clsBusEItem().QueryByItemNo(part) == 1) {
            vaSpreadBOM->setText(row, Name, part.ItemName);
            vaSpreadBOM->setText(row, Desc, part.ItemDesc);
            vaSpreadBOM->setText(row, Unit, part.Unit);
        }
    }
}

void frmEBOM::showDates(int row, const core::clsEBom &line)
{
    showDate(row, StartDate, line.StartDate);
    showDate(row, EndDate, line.EndDate);
}

void frmEBOM::showDate(int row, int col, const qe::OleDate &date)
{
    vaSpreadBOM->setText(row, col, shortDate(date));
    m_shownDates.insert({row, col}, date);
}

std::optional<qe::OleDate> frmEBOM::cellDate(int row, int col) const
{
    // Only an empty cell is the empty date: blanks alone are a text that is no date.
    const QString text = vaSpreadBOM->text(row, col);
    if (text.isEmpty())
        return qe::OleDate();
    // The two-digit year drops the century: a cell still showing its date reads back as that
    // date, so a line of 1970 or 2099 keeps it through a save or a copy.
    if (const auto shown = m_shownDates.constFind({row, col});
        shown != m_shownDates.cend() && shortDate(*shown) == text)
        return *shown;
    return typedDate(text);
}

void frmEBOM::showSignOff()
{
    core::clsEBOMCheck check;
    check.GoodsNo = m_fields->widget(u"txtProNo"_s).property("text").toString();
    if (engrules::clsBusEBOMCheck().QueryByID(check) != 1)
        return;
    // A signer who is no user any more, or has no name, leaves the label empty: the BOM
    // counts as not signed at that stage, and a new sign-off overwrites the stored one.
    for (auto [userId, label] : {std::pair{check.Tabler, lblTabeler},
                                 {check.Checker, lblChecker},
                                 {check.Approve, lblApprove}})
        label->setText(userName(userId));
}

void frmEBOM::setMode(WindowMode mode, bool hasLines)
{
    m_mode = mode;
    m_hasLines = hasLines;
    m_lines->setEditing(mode != WindowMode::Viewing);
    treBOM->setEnabled(mode == WindowMode::Viewing);
    m_commands->apply(mode, productShown());
    if (mode == WindowMode::Viewing && !hasLines) {
        m_commands->set(Command::Update, CommandState::Off);
        m_commands->set(Command::Delete, CommandState::Off);
    }
}

// Editing ---------------------------------------------------------------------------------

bool frmEBOM::signedOff(const QString &refusal)
{
    if (lblChecker->text().isEmpty() && lblApprove->text().isEmpty())
        return false;
    sayIn(refusal, caption);
    return true;
}

// Whether the shown product's bill stands checked or approved now: its sign-off row read under
// its lock inside the caller's transaction and judged as the labels judge it, so a bill signed
// on another workstation since it was shown takes no change, and none is signed until the
// change ends.
bool frmEBOM::signedNow() const
{
    core::clsEBOMCheck check;
    check.GoodsNo = m_fields->widget(u"txtProNo"_s).property("text").toString();
    return engrules::clsBusEBOMCheck().QueryByID(check) == 1 &&
           (!userName(check.Checker).isEmpty() || !userName(check.Approve).isEmpty());
}

void frmEBOM::AddClick()
{
    if (signedOff(ChangeRefused))
        return;
    setMode(WindowMode::Adding, m_hasLines);
    const int row = vaSpreadBOM->maxRows() + 1;
    vaSpreadBOM->setMaxRows(row);
    showDate(row, StartDate, shell::GetServerDate());
    vaSpreadBOM->showRowAtTop(row, PartNo);
    vaSpreadBOM->setFocus();
    intAddCount = 1;
}

void frmEBOM::UpdateClick()
{
    if (signedOff(ChangeRefused))
        return;
    setMode(WindowMode::Modifying, m_hasLines);
    vaSpreadBOM->setFocus();
}

void frmEBOM::NullClick()
{
    treBOM->setEnabled(true);
    treBOM->setFocus();
    QueryEBom();
}

void frmEBOM::QureyClick()
{
    // Looking for another product ends an add at once: rows added so far stay on screen
    // until a product is shown, and a save now rewrites the shown lines only.
    setMode(m_mode == WindowMode::Adding ? WindowMode::Modifying : m_mode, m_hasLines);
    treBOM->setEnabled(true);
    if (QWidget *finder = shell::WindowRegistry::instance().window(u"frmEBomQuery"_s)) {
        finder->show();
        finder->raise();
    }
}

void frmEBOM::PrintClick()
{
    togglePrintPanel(*Picture1, *tlbBOM);
}

void frmEBOM::partNoChanged(int row)
{
    core::clsEItem item;
    item.ItemNo = vaSpreadBOM->text(row, PartNo);
    if (engrules::clsBusEItem().QueryByItemNo(item) == 1 && item.F_Type != finished &&
        item.AsseItem != 1) {
        vaSpreadBOM->setText(row, PartNo, storedItemNo(item.ItemNo));
        vaSpreadBOM->setText(row, Name, item.ItemName);
        vaSpreadBOM->setText(row, Desc, item.ItemDesc);
        vaSpreadBOM->setText(row, Unit, item.Unit);
        vaSpreadBOM->setValue(row, Dosage, 1);
        vaSpreadBOM->setValue(row, Waste, item.Waste);
        return;
    }
    // An unknown item, a finished product or a fixed asset is no component.
    for (int col : {int(PartNo), int(Name), int(Desc), int(Unit), int(Dosage), int(Waste)})
        vaSpreadBOM->setText(row, col, QString());
}

void frmEBOM::gridKeyDown(int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || m_mode == WindowMode::Viewing)
        return;
    const int row = vaSpreadBOM->activeRow();
    if (vaSpreadBOM->activeCol() == PartNo) {
        core::clsEItem item;
        item.ItemNo = vaSpreadBOM->text(row, PartNo);
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            vaSpreadBOM->setText(row, Name, item.ItemName);
            vaSpreadBOM->setText(row, Desc, item.ItemDesc);
            vaSpreadBOM->setText(row, Unit, item.Unit);
        }
        return;
    }
    if (row != vaSpreadBOM->maxRows() || vaSpreadBOM->activeCol() != LastCol)
        return;
    const bool adding = m_mode == WindowMode::Adding;
    if (!m_pasted)
        intAddCount = 1;
    // The save shows its own failures as the toolbar's save does, under the caption with the
    // critical icon; the key's handling then goes on.
    trapped([this] { SaveClick(); }, captionedStop());
    if (adding && m_addSucceeded) {
        AddClick();
        m_addSucceeded = false;
    }
}

void frmEBOM::openItemFinder(int row)
{
    frame::openPicker<frmQueryBOM>(*this, u"frmQueryBOM"_s, [&](frmQueryBOM &finder) {
        vaSpreadBOM->setActiveCell(row, PartNo);
        finder.setMul(row == vaSpreadBOM->maxRows() && m_mode == WindowMode::Adding);
    });
}

bool frmEBOM::checkGrid()
{
    const QString product = m_fields->widget(u"txtProNo"_s).property("text").toString();
    for (int row = 1; row <= vaSpreadBOM->maxRows(); ++row) {
        const QString partNo = vaSpreadBOM->text(row, PartNo);
        QString refusal;
        if (partNo.isEmpty())
            refusal = u"材料编号不能为空，请填写完整才可以输入下一行记录"_s;
        else if (partNo.trimmed().toUpper() == product.trimmed().toUpper())
            refusal = u"材料编号不能跟产品编号相同，请填写正确才可以输入下一行记录"_s;
        // The dosage's leading number counts here; a text that only begins with a number is
        // refused when its row is read.
        else if (frame::numericValue(vaSpreadBOM->text(row, Dosage)) <= 0)
            refusal = u"单位用量不能小于等于零，必须输入数字"_s;
        if (!refusal.isEmpty()) {
            sayIn(refusal);
            vaSpreadBOM->setFocus();
            return false;
        }
    }
    return true;
}

bool frmEBOM::readLine(int row, core::clsEBom &line)
{
    const auto text = [&](int col) { return vaSpreadBOM->text(row, col); };
    const auto refuse = [](const QString &message) {
        sayIn(message);
        return false;
    };
    line.GoodsNo = m_fields->widget(u"txtProNo"_s).property("text").toString();
    if (text(PartNo).isEmpty())
        return refuse(u"材料编号不能为空，请填写完整"_s);
    if (text(PartNo).size() > 49)
        return refuse(u"材料编号最长不能超过49个字符"_s);
    line.PartNo = text(PartNo).trimmed();
    if (!text(Dosage).isEmpty() && !isNumber(text(Dosage)))
        return refuse(u"单位用量必须是数字"_s);
    line.Dosage = frame::numericValue(text(Dosage));
    const double waste = frame::numericValue(text(Waste));
    if (!text(Waste).isEmpty() && (!isNumber(text(Waste)) || waste < 0 || waste > 1))
        return refuse(u"损耗率必须是0-1之间的数字"_s);
    line.Waste = waste;
    if (!text(LeadDay).isEmpty() && !isNumber(text(LeadDay)))
        return refuse(u"前置时间必须是数字"_s);
    const double days = std::nearbyint(frame::numericValue(text(LeadDay)));
    if (days < 0)
        return refuse(u"前置时间不允许为负"_s);
    if (days > 32767)
        return refuse(u"前置时间最大为32767"_s);
    line.LeadDay = qint16(days);
    for (auto [col, date, message] :
         {std::tuple{int(StartDate), &line.StartDate, u"启用日期必须是日期"_s},
          {int(EndDate), &line.EndDate, u"失效日期必须是日期"_s}}) {
        const std::optional<qe::OleDate> read = cellDate(row, col);
        if (!read)
            return refuse(message);
        *date = *read;
    }
    if (text(Remark).size() >= 200)
        return refuse(u"备注最长不能超过199个字符"_s);
    line.Remark = text(Remark).trimmed();
    QString *free[] = {&line.RowFree1, &line.RowFree2, &line.RowFree3, &line.RowFree4,
                       &line.RowFree5};
    for (int i = 0; i < 5; ++i)
        *free[i] = text(RowFree1 + i).trimmed();
    return true;
}

bool frmEBOM::itemExists(const QString &itemNo)
{
    core::clsEItem item;
    item.ItemNo = itemNo;
    if (engrules::clsBusEItem().QueryByItemNo(item) == 1)
        return true;
    sayIn(u"物料编号不存在，请重新输入！"_s);
    vaSpreadBOM->setFocus();
    return false;
}

void frmEBOM::SaveClick()
{
    if (!checkGrid() || !writeLines())
        return;
    reloadKeeping(vaSpreadBOM->text(vaSpreadBOM->activeRow(), PartNo));
    m_pasted = false;
    intAddCount = 0;
}

bool frmEBOM::writeLines()
{
    QList<core::clsEBom> added;
    QList<std::pair<QString, core::clsEBom>> rewritten;
    if (m_mode == WindowMode::Adding) {
        for (int a = 0; a < intAddCount; ++a) {
            const int row = vaSpreadBOM->maxRows() - a;
            if (row < 1)
                break;
            core::clsEBom line;
            if (!readLine(row, line) || !itemExists(line.PartNo))
                return false;
            added.append(line);
        }
    } else {
        core::clsEItem product;
        product.ItemNo = m_fields->widget(u"txtProNo"_s).property("text").toString();
        // A product whose every line another workstation deleted meanwhile has nothing left
        // to rewrite: the clerk is told, and the window stays modifying. A read that failed
        // has told its own error; the save stops without another word.
        QList<core::clsEBom> stored;
        const qint16 read = engrules::clsBusEBOM().QueryByGoodsNo(stored, product);
        if (read == 0)
            sayIn(changedMeanwhileText(ChangedMeanwhile::Lines));
        if (read != 1)
            return false;
        // Each row rewrites the line it was shown with; a line removed meanwhile refuses the
        // save with the store's message rather than taking another line's place.
        for (int row = 1; row <= vaSpreadBOM->maxRows(); ++row) {
            const QVariant former = vaSpreadBOM->rowKey(row);
            if (!former.isValid())
                continue;
            core::clsEBom line;
            if (!readLine(row, line) || !itemExists(line.PartNo))
                return false;
            rewritten.append({former.toString(), line});
        }
    }
    enum { Written = 1, AddTaken = 2, UpdateTaken = 3, SignedMeanwhile = 4 };
    // The lines and the tabulator's stamp are one change of the bill of materials.
    const qint16 result = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (signedNow())
            return SignedMeanwhile;
        engrules::clsBusEBOM boms;
        for (core::clsEBom line : added) {
            const qint16 r = boms.AddRecord(line);
            if (r != 1)
                return r == 2 ? qint16(AddTaken) : qint16(0);
        }
        for (auto [former, line] : rewritten) {
            const qint16 r = boms.UpdateRecord(former, line);
            if (r != 1)
                return r == 2 ? qint16(UpdateTaken) : qint16(0);
        }
        stampTabler();
        return Written;
    });
    if (result == SignedMeanwhile)
        sayIn(ChangeRefused, caption);
    if (result == AddTaken || result == UpdateTaken) {
        sayIn(result == AddTaken ? u"记录重复，添加失败，请重新输入！"_s
                                 : u"记录重复，更新失败，请重新输入！"_s);
        vaSpreadBOM->setFocus();
    }
    m_addSucceeded = result == Written && !added.isEmpty();
    return result == Written;
}

void frmEBOM::stampTabler()
{
    engrules::clsBusEBOMCheck checks;
    core::clsEBOMCheck check;
    check.GoodsNo = m_fields->widget(u"txtProNo"_s).property("text").toString();
    const bool found = checks.QueryByID(check) == 1;
    check.Tabler = shell::Session::current().userId;
    check.TableTime = shell::GetServerTime();
    if ((found ? checks.UpdateRecord(check) : checks.AddRecord(check)) != 1)
        throw qe::db::DbError::rolledBack();
}

void frmEBOM::reloadKeeping(const QString &partNo)
{
    treBOM->setEnabled(true);
    QueryEBom();
    for (int row = 1; row <= vaSpreadBOM->maxRows(); ++row)
        if (vaSpreadBOM->text(row, PartNo) == partNo) {
            vaSpreadBOM->showRowAtTop(row, PartNo);
            break;
        }
    vaSpreadBOM->setFocus();
}

void frmEBOM::DeleteClick()
{
    if (signedOff(DeleteRefused))
        return;
    const QList<int> rows = selectedRows(*vaSpreadBOM);
    if (rows.isEmpty()) {
        sayIn(u"请选择需要删除的行记录"_s);
        return;
    }
    if (qe::ui::msgBox(u"您确实需要删除您所选的行记录吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Information) == qe::ui::Answer::Yes) {
        QList<core::clsEBom> lines;
        for (int row : std::as_const(rows)) {
            core::clsEBom line;
            line.GoodsNo = m_fields->widget(u"txtProNo"_s).property("text").toString();
            line.PartNo = vaSpreadBOM->text(row, PartNo).trimmed();
            lines.append(line);
        }
        bool signedMeanwhile = false;
        qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            signedMeanwhile = signedNow();
            if (signedMeanwhile)
                return 0;
            engrules::clsBusEBOM boms;
            for (core::clsEBom &line : lines)
                if (boms.DeleteRecord(line) != 1)
                    return 0;
            core::clsEBOMCheck check;
            check.GoodsNo = lines.first().GoodsNo;
            engrules::clsBusEBOMCheck checks;
            if (checks.QueryByID(check) == 1) {
                check.Tabler = shell::Session::current().userId;
                check.TableTime = shell::GetServerTime();
                checks.UpdateRecord(check);
            }
            return 1;
        });
        if (signedMeanwhile)
            sayIn(DeleteRefused, caption);
    }
    treBOM->setFocus();
    QueryEBom();
}

// Sign-off --------------------------------------------------------------------------------

// Both sign-offs go alike: one with its right signs the saved sheet, and only the one who signed
// takes the signature back.
struct frmEBOM::SignOff {
    qint16 core::clsSRight::*right;
    QString noRight;
    QLabel *signer;
    QString cancelQuestion;
    QString laterFirst; // said when a later signature stands that must go first; empty for none
    bool ready;         // whether the sheet may be signed now
    QString notReady;
    QString signQuestion;
    QString core::clsEBOMCheck::*who;
    qe::OleDate core::clsEBOMCheck::*when;
    // The signature that must go before this one is taken back; none for the last one.
    QString core::clsEBOMCheck::*later = nullptr;
    // The signature that must stand before this one is given; none for the first one.
    QString core::clsEBOMCheck::*earlier = nullptr;
};

void frmEBOM::signOff(const SignOff &step)
{
    const auto reload = [this] {
        treBOM->setFocus();
        QueryEBom();
    };
    const core::clsSRight right = readRightsRow();
    if (right.UserID.isEmpty() || right.*step.right != 1) {
        sayIn(step.noRight, caption);
        return reload();
    }
    engrules::clsBusEBOMCheck checks;
    core::clsEBOMCheck check;
    check.GoodsNo = m_fields->widget(u"txtProNo"_s).property("text").toString();
    const auto ask = [](const QString &question) {
        return qe::ui::msgBox(question, qe::ui::Buttons::YesNo, qe::ui::Icon::Question, caption) ==
               qe::ui::Answer::Yes;
    };
    // The stage goes over the row as it is stored now, read again under its lock: what another
    // workstation stored meanwhile (a save of the lines, the other stage) stays as it stored it.
    // The stage is judged by the row as stored, as the labels judge it when shown so: a stage
    // another user's name signed meanwhile is only theirs to take back, a check stays while an
    // approval stands, and an approval needs a check. Such a row is written not at all, its
    // refusal said once the lock is let go; a row gone meanwhile is signed by neither.
    const QString me = shell::Session::current().userName;
    const bool withdrawing = !step.signer->text().isEmpty();
    const auto write = [&](const QString &who, const qe::OleDate &when) {
        std::function<void()> refusal;
        qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            core::clsEBOMCheck stored;
            stored.GoodsNo = check.GoodsNo;
            if (checks.QueryByID(stored) != 1)
                return 0;
            if (const QString signer = userName(stored.*step.who);
                !signer.isEmpty() && signer != me) {
                refusal = [signer] {
                    qe::ui::msgBox(u"只有 "_s + signer + u" 才能取消"_s, qe::ui::Buttons::Ok,
                                   qe::ui::Icon::Critical);
                };
            } else if (withdrawing && step.later && !userName(stored.*step.later).isEmpty()) {
                refusal = [] { sayIn(u"请先取消核准！"_s, caption); };
            } else if (!withdrawing && step.earlier && userName(stored.*step.earlier).isEmpty()) {
                refusal = [&step] { sayIn(step.notReady, caption); };
            }
            if (refusal)
                return 0;
            stored.*step.who = who;
            stored.*step.when = when;
            return checks.UpdateRecord(stored);
        });
        if (refusal)
            refusal();
    };
    if (!step.signer->text().isEmpty()) {
        if (step.signer->text() != shell::Session::current().userName) {
            qe::ui::msgBox(u"只有 "_s + step.signer->text() + u" 才能取消"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Critical);
            return;
        }
        if (!ask(step.cancelQuestion))
            return reload();
        if (!step.laterFirst.isEmpty()) {
            sayIn(step.laterFirst, caption);
            return;
        }
        write(QString(), qe::OleDate());
        return reload();
    }
    if (!step.ready) {
        sayIn(step.notReady, caption);
        return;
    }
    if (checks.QueryByID(check) != 1)
        return reload();
    if (!ask(step.signQuestion))
        return;
    write(shell::Session::current().userId, shell::GetServerTime());
    reload();
}

void frmEBOM::cmdChecker_Click()
{
    signOff({.right = &core::clsSRight::AuditRight,
             .noRight = u"对不起，您没有审核的权限，请联系系统管理员！"_s,
             .signer = lblChecker,
             .cancelQuestion = u"您想要取消审核吗？"_s,
             .laterFirst = lblApprove->text().isEmpty() ? QString() : u"请先取消核准！"_s,
             .ready = m_mode == WindowMode::Viewing && !lblTabeler->text().isEmpty(),
             .notReady = u"请先保存！"_s,
             .signQuestion = u"您确定要审核吗？"_s,
             .who = &core::clsEBOMCheck::Checker,
             .when = &core::clsEBOMCheck::CheckerTime,
             .later = &core::clsEBOMCheck::Approve});
}

void frmEBOM::cmdApprove_Click()
{
    signOff({.right = &core::clsSRight::ApprovedRight,
             .noRight = u"对不起，您没有核准的权限，请联系系统管理员！"_s,
             .signer = lblApprove,
             .cancelQuestion = u"您想要取消核准吗？"_s,
             .ready = !lblChecker->text().isEmpty(),
             .notReady = u"请先审核！"_s,
             .signQuestion = u"您确定要核准吗？"_s,
             .who = &core::clsEBOMCheck::Approve,
             .when = &core::clsEBOMCheck::ApproveTime,
             .earlier = &core::clsEBOMCheck::Checker});
}

// Copy and paste ----------------------------------------------------------------------------

void frmEBOM::cmdCopy_Click()
{
    m_copied.clear();
    if (m_mode != WindowMode::Viewing)
        return;
    QList<int> rows = selectedRows(*vaSpreadBOM);
    std::sort(rows.begin(), rows.end());
    // A cell that is no number or date stops the copy with the conversion's message; the
    // buffer keeps the rows before it.
    const auto date = [this](int row, int col) {
        const std::optional<qe::OleDate> read = cellDate(row, col);
        if (!read)
            frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
        return read.value_or(qe::OleDate());
    };
    for (int row : std::as_const(rows)) {
        core::clsEBom line;
        line.PartNo = vaSpreadBOM->text(row, PartNo);
        line.Dosage = frame::strictValue(vaSpreadBOM->text(row, Dosage));
        line.Waste = frame::strictValue(vaSpreadBOM->text(row, Waste));
        line.LeadDay = frame::int16Value(frame::strictValue(vaSpreadBOM->text(row, LeadDay)));
        line.StartDate = date(row, StartDate);
        line.EndDate = date(row, EndDate);
        line.Remark = vaSpreadBOM->text(row, Remark);
        m_copied.append(line);
    }
}

void frmEBOM::cmdPaste_Click()
{
    if (m_mode != WindowMode::Adding)
        return;
    for (const core::clsEBom &line : std::as_const(m_copied)) {
        int row = vaSpreadBOM->maxRows();
        if (row == 0 || !vaSpreadBOM->text(row, PartNo).isEmpty())
            vaSpreadBOM->setMaxRows(++row);
        else
            --intAddCount;
        vaSpreadBOM->setText(row, PartNo, line.PartNo);
        core::clsEItem item;
        item.ItemNo = line.PartNo;
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            vaSpreadBOM->setText(row, Name, item.ItemName);
            vaSpreadBOM->setText(row, Desc, item.ItemDesc);
            vaSpreadBOM->setText(row, Unit, item.Unit);
        }
        // The copied columns only: the free fields keep what the row holds.
        core::clsEBom pasted = line;
        QString *free[] = {&pasted.RowFree1, &pasted.RowFree2, &pasted.RowFree3,
                           &pasted.RowFree4, &pasted.RowFree5};
        for (int i = 0; i < 5; ++i)
            *free[i] = vaSpreadBOM->text(row, RowFree1 + i);
        m_lines->showRow(row, pasted);
        showDates(row, line);
    }
    intAddCount += int(m_copied.size());
    m_pasted = true;
}

} // namespace engapp
