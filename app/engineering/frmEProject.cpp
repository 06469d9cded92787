/*
 * Keeps the engineering sheet of a product: a header with a remark, material lines, specification
 * items, two pictures and a revision record. The tree on the left chooses the product, and
 * nodeSelected is the common way back to viewing: it resets the flags, clears the window and loads
 * the chosen sheet. The flags m_adding, m_materialsChanged and m_specRefresh decide whether the
 * grids are filled from the stored sheet or from the bill of materials and the type's template. A
 * new sheet opens for editing only after its product number passes the checks made on leaving the
 * box. Save checks all rows in memory first and then writes them in one transaction.
 */
#include "frmEProject.h"

#include "EngSheets.h"
#include "ItemLookup.h"
#include "StoredPicture.h"

#include "app/frame/Bindings.h"
#include "app/frame/CommandTable.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/FileDialogs.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/PictureBox.h"
#include "rules/engineering/BillOfMaterials.h"
#include "rules/engineering/EngineeringSheets.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/sales/Customers.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace engapp {

using namespace Qt::StringLiterals;
using frame::CommandState;
using frame::WindowMode;
using qe::widgets::Grid;
using toolbar::Command;

namespace {

const QString caption = u"工程-BOM工单"_s;
// Serves both as the window's log code and as the key of the rights row from which rightsStep
// takes the print right.
const QString rightCode = u"Eap004"_s;
// Also the mark by which nodeSelected tells the root from a product, so the root must be added
// with exactly this text.
const QString rootText = u"所有成品/半成品编号"_s;

// Material grid columns.
enum Mat { PartNo = 1, Name, Desc, Unit, Dosage, Waste, MatRemark, Free1, MatCols = Free1 + 4 };

// Sets up a grid with columns counted from 1 and no rows. Columns named in shownOnly are locked,
// and a column without a width in the list gets 10.
void design(Grid &grid, const QStringList &headers, const QList<double> &widths,
            const QList<int> &shownOnly = {})
{
    grid.setMaxCols(int(headers.size()));
    for (int c = 1; c <= headers.size(); ++c) {
        qe::widgets::GridColumn column;
        column.header = headers[c - 1];
        column.width = widths.value(c - 1, 10);
        column.locked = shownOnly.contains(c);
        column.format.maxLength = 200;
        grid.setColumn(c, column);
    }
    grid.setMaxRows(0);
}

QString numberText(double value)
{
    return qe::numberText(value);
}

} // namespace

frmEProject::frmEProject(QWidget *parent)
    : FunctionWindow({.formName = u"frmEProject"_s,
                      .caption = caption,
                      .logCode = rightCode,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .wheelToArrowKeys = true,
                      .designSize = {15000, 9000},
                      .otherRightFlags = frame::OtherRightFlags::NoRight},
                     parent),
      tlbEProject(new toolbar::BandBar3(this)), treEProject(new qe::widgets::NodeTree(this)),
      txtItemNo(new QLineEdit(this)), txtItemName(new QLineEdit(this)),
      txtItemDesc(new QLineEdit(this)), txtType(new QLineEdit(this)), txtVerNo(new QLineEdit(this)),
      txtCustNo(new QLineEdit(this)), txtCItemNo(new QLineEdit(this)),
      txtCItemDesc(new QLineEdit(this)), txtRemark(new QLineEdit(this)),
      lblCustName(new QLabel(u"客户简称"_s, this)), lblItemNoTip(new QLabel(this)),
      sstEProject(new QTabWidget(this)), vasEProjecti(new Grid), vasEProjects(new Grid),
      vasEProjectv(new Grid), pic1(new qe::widgets::PictureBox), pic2(new qe::widgets::PictureBox),
      cmdDelItem(new QPushButton(u"删除明细"_s)),
      cmdEProSort(new QPushButton(u"规格表设置"_s, this)),
      m_picture1(std::make_unique<StoredPicture>(*pic1, 1)),
      m_picture2(std::make_unique<StoredPicture>(*pic2, 2)), m_mode(WindowMode::Viewing)
{
    buildLayout();
    m_commands = new frame::CommandTable(
        *tlbEProject, frame::documentCommands(frame::DocumentCommands::FoundDocument),
        [this] { rightsStep(); });
    m_commands->onEditing(*this);
    m_commands->on(Command::Query, [this] { QureyClick(); });
    m_commands->on(Command::Print, [this] { PrintClick(); });
    // The save, the product's leaving and the refresh of the materials show their errors under
    // the caption with the critical icon; the others, the tree's click among them, in the
    // program's box.
    const ErrorBox critical = ErrorBox::critical();
    m_commands->showErrorsIn({Command::Save}, critical);
    // A click on the tree, on a node or beside the nodes, loads the node chosen.
    handle(treEProject, &qe::widgets::NodeTree::nodeClick, [this] { nodeSelected(); });
    handle(treEProject, &qe::widgets::NodeTree::spaceClick, [this] { nodeSelected(); });
    frame::onLostFocus(*txtItemNo, [this, critical] {
        trapped([this] { txtItemNo_LostFocus(); }, resolvedBox(critical));
    });
    // Enter moves the focus to the remark. The number box loses the focus by that, which runs the
    // same check as leaving it with the mouse or Tab.
    connect(txtItemNo, &QLineEdit::returnPressed, txtRemark, qOverload<>(&QWidget::setFocus));
    handle(vasEProjecti, &Grid::changed, [this](int col, int row) { materialChanged(col, row); });
    for (Grid *grid : {vasEProjecti, vasEProjects, vasEProjectv})
        handle(grid, &Grid::cellDoubleClicked,
               [grid](int col, int row) { shell::frmAEditGrid::editHeader(*grid, col, row); });
}

// Defaulted here, where StoredPicture.h is included, because a unique_ptr needs the complete type
// to delete what it holds.
frmEProject::~frmEProject() = default;

void frmEProject::buildLayout()
{
    tlbEProject->setObjectName(u"tlbEProject"_s);
    treEProject->setObjectName(u"treEProject"_s);
    treEProject->setHeaderHidden(true);
    treEProject->setFocusColours(true);
    lblCustName->setObjectName(u"lblCustName"_s);
    lblItemNoTip->setObjectName(u"lblItemNoTip"_s);
    lblItemNoTip->setStyleSheet(u"color: red"_s);
    sstEProject->setObjectName(u"sstEProject"_s);
    cmdEProSort->setObjectName(u"cmdEProSort"_s);
    cmdDelItem->setObjectName(u"cmdDelItem"_s);

    auto *header = new QGridLayout;
    const QList<std::tuple<QLineEdit *, const char *, QString, int, int>> boxes = {
        {txtItemNo, "txtItemNo", u" 产品编号"_s, 0, 0},
        {txtItemName, "txtItemName", u"品名"_s, 0, 1},
        {txtItemDesc, "txtItemDesc", u"产品规格"_s, 1, 0},
        {txtType, "txtType", u"产品类型"_s, 1, 1},
        {txtVerNo, "txtVerNo", u"版次"_s, 2, 0},
        {txtCustNo, "txtCustNo", u"客户代号"_s, 2, 1},
        {txtCItemNo, "txtCItemNo", u"客户料号"_s, 3, 0},
        {txtCItemDesc, "txtCItemDesc", u"客户规格"_s, 3, 1},
        {txtRemark, "txtRemark", u"备注"_s, 4, 0}};
    // Each label and box pair takes three grid columns, the third left for a hint. The customer
    // number at row 2, col 1 has its label in column 3 and its box in column 4, with the
    // customer's name in column 5. The remark spans columns 1 to 4 and so stops short of the
    // button in column 5.
    for (const auto &[box, name, label, row, col] : boxes) {
        box->setObjectName(QString::fromLatin1(name));
        header->addWidget(new QLabel(label, this), row, 3 * col);
        header->addWidget(box, row, 3 * col + 1, 1, box == txtRemark ? 4 : 1);
    }
    header->addWidget(lblItemNoTip, 0, 2);
    header->addWidget(lblCustName, 2, 5);
    header->addWidget(cmdEProSort, 4, 5);

    // Name, description and unit are locked because they are looked up from the part's item record
    // when a part number is entered; they are not stored with the line.
    design(*vasEProjecti,
           {u"物料编号"_s, u"品名"_s, u"规格"_s, u"单位"_s, u"用量"_s, u"损耗"_s, u"备注"_s,
            u"自定义项1"_s, u"自定义项2"_s, u"自定义项3"_s, u"自定义项4"_s, u"自定义项5"_s},
           {14, 14, 16, 6, 7, 7, 16, 9, 9, 9, 9, 9}, {Name, Desc, Unit});
    design(*vasEProjects, {u"项次"_s, u"规格名称"_s, u"规格值"_s}, {6, 20, 30});
    design(*vasEProjectv, {u"序号"_s, u"修正版"_s, u"变更日期"_s, u"变更人"_s}, {6, 20, 12, 12});
    vasEProjecti->setObjectName(u"vasEProjecti"_s);
    vasEProjects->setObjectName(u"vasEProjects"_s);
    vasEProjectv->setObjectName(u"vasEProjectv"_s);
    pic1->setObjectName(u"pic1"_s);
    pic2->setObjectName(u"pic2"_s);

    // Each tab: its grid or picture above its buttons.
    const auto tab = [this](const QString &title, QWidget *content, QList<QPushButton *> buttons) {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(content, 1);
        auto *row = new QHBoxLayout;
        for (QPushButton *b : buttons) {
            row->addWidget(b);
            // Collected while the tabs are built, so that setEditing can switch all line buttons
            // at once and a button added to a tab joins in without further code.
            m_lineButtons.append(b);
        }
        row->addStretch();
        layout->addLayout(row);
        sstEProject->addTab(page, title);
    };
    const auto button = [](const char *name, const QString &text) {
        auto *b = new QPushButton(text);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    QPushButton *cmdRefreshVasi = button("cmdRefreshVasi", u"刷新物料明细"_s);
    QPushButton *cmdAdd = button("cmdAdd", u"添加明细"_s);
    QPushButton *cmdDel = button("cmdDel", u"删除明细"_s);
    QPushButton *cmdRefreshVass = button("cmdRefreshVass", u"刷新规格表"_s);
    QPushButton *cmdAdd1 = button("cmdAdd1", u"添加/修改图片"_s);
    QPushButton *cmdDel1 = button("cmdDel1", u"删除图片"_s);
    QPushButton *cmdAdd2 = button("cmdAdd2", u"添加/修改图片"_s);
    QPushButton *cmdDel2 = button("cmdDel2", u"删除图片"_s);
    QPushButton *cmdadditem = button("cmdadditem", u"增加明细"_s);
    tab(u"物料明细"_s, vasEProjecti, {cmdRefreshVasi, cmdAdd, cmdDel});
    tab(u"制程说明"_s, vasEProjects, {cmdRefreshVass});
    tab(u"图示（一）"_s, pic1, {cmdAdd1, cmdDel1});
    tab(u"图示（二）"_s, pic2, {cmdAdd2, cmdDel2});
    tab(u"工单变更记录表"_s, vasEProjectv, {cmdadditem, cmdDelItem});
    // The delete button of the revisions follows its own rule: setEditing switches it off but does
    // not switch it on, which UpdateClick and cmdadditem_Click do. The template button sits
    // outside the tabs and is therefore added by hand.
    m_lineButtons.removeAll(cmdDelItem);
    m_lineButtons.append(cmdEProSort);

    handle(
        cmdRefreshVasi, &QPushButton::clicked, [this](bool) { cmdRefreshVasi_Click(); },
        ErrorBox::critical());
    handle(cmdAdd, &QPushButton::clicked, [this](bool) { cmdAdd_Click(); });
    handle(cmdDel, &QPushButton::clicked, [this](bool) { cmdDel_Click(); });
    handle(cmdRefreshVass, &QPushButton::clicked, [this](bool) { cmdRefreshVass_Click(); });
    handle(cmdadditem, &QPushButton::clicked, [this](bool) { cmdadditem_Click(); });
    handle(cmdDelItem, &QPushButton::clicked, [this](bool) { cmdDelItem_Click(); });
    for (const auto &[add, del, picture] :
         {std::tuple{cmdAdd1, cmdDel1, m_picture1.get()}, {cmdAdd2, cmdDel2, m_picture2.get()}}) {
        handle(add, &QPushButton::clicked, [this, picture](bool) {
            const QString path =
                qe::ui::chooseFile(this, {.kind = qe::ui::FileDialog::Open,
                                          .filter = pictureFilter(),
                                          .hideFilterDetails = true});
            // A cancelled dialog gives an empty path and leaves the picture as it was; only a file
            // that choose turns down is dropped.
            if (!path.isEmpty() && !picture->choose(path, caption))
                picture->dropFile();
        });
        handle(del, &QPushButton::clicked, [picture](bool) { picture->clear(); });
    }
    handle(cmdEProSort, &QPushButton::clicked,
           [this](bool) { hideBehind(*this, u"frmEProSort"_s); });

    QVBoxLayout &right = layOutTreeSheet(*this, *tlbEProject, *treEProject);
    right.addLayout(header);
    right.addWidget(sstEProject, 1);
}

// Print is set after the general toolbar rights, so that the PrintRight of this window's rights
// row has the last word on it.
void frmEProject::rightsStep()
{
    ApplyToolbarRightsWithQuery(*tlbEProject);
    const core::clsSRight right = readRightsRow(rightCode);
    tlbEProject->setRight(Command::Print, right.PrintRight == 1 ? u"1"_s : u"0"_s);
}

// Empties boxes, hints and grids but not the pictures, which hold their own state; callers that
// start afresh reset those two themselves.
void frmEProject::clearSheet()
{
    for (QLineEdit *box : {txtItemNo, txtItemName, txtItemDesc, txtType, txtVerNo, txtCustNo,
                           txtCItemNo, txtCItemDesc, txtRemark})
        box->clear();
    lblCustName->clear();
    lblItemNoTip->clear();
    for (Grid *grid : {vasEProjecti, vasEProjects, vasEProjectv})
        grid->setMaxRows(0);
}

QString frmEProject::productNo() const
{
    return txtItemNo->text();
}

// Load, tree and showing ---------------------------------------------------------------------

void frmEProject::Form_Load()
{
    FillTree();
    nodeSelected();
}

// Nodes count from 1 with the root first, so node 2 is the first product. It is selected when
// there is one; otherwise the root stays selected and nodeSelected shows an empty sheet.
void frmEProject::FillTree()
{
    treEProject->removeAll();
    QTreeWidgetItem *root = treEProject->addNode(nullptr, rootText);
    root->setExpanded(true);
    treEProject->selectNode(root);
    QList<core::clsEProjecth> sheets;
    if (engrules::clsBusEProjecth().QueryAll(sheets) == 1)
        for (const core::clsEProjecth &sheet : std::as_const(sheets))
            treEProject->addNode(root, sheet.ItemNo);
    if (treEProject->nodeCount() > 1)
        treEProject->selectNode(treEProject->node(2));
}

void frmEProject::Form_Activate()
{
    if (!blnRet)
        return;
    // Taken back before the reload, so that one return from the finder causes one reload, even if
    // it fails, and other activations leave an edit in progress alone.
    blnRet = false;
    treEProject->setFocus();
    // The finder's product is shown as far as it goes; a failure here says nothing.
    trapped([this] { nodeSelected(); }, ErrorBox::ignoring());
}

// The search starts at node 2 to pass over the root and ignores case. Without a match the
// selection stays as it was and the caller gets false.
bool frmEProject::selectProductNode(const QString &itemNo)
{
    for (int n = 2; n <= treEProject->nodeCount(); ++n)
        if (treEProject->node(n)->text(0).compare(itemNo, Qt::CaseInsensitive) == 0) {
            treEProject->selectNode(treEProject->node(n));
            return true;
        }
    return false;
}

void frmEProject::TreeviewClick()
{
    trapped([this] { nodeSelected(); }, {qe::ui::Icon::Critical, caption});
}

// Loads the selected product and puts the window into viewing. Cancel, a finished save and a
// delete all end here, so whatever was typed and not saved is dropped by this reload.
void frmEProject::nodeSelected()
{
    // Must come before ShowProduct: a flag left set from an edit would make FillMaterials or
    // FillSpecItems read the bill or the template in place of the stored sheet.
    m_adding = m_materialsChanged = m_specRefresh = false;
    m_picture1->reset();
    m_picture2->reset();
    clearSheet();
    QTreeWidgetItem *node = treEProject->currentItem();
    // Neither an empty selection nor the root is a product; both leave the sheet blank and tell
    // the command table that no document is found.
    const bool product = node && node->text(0) != rootText;
    if (product) {
        core::clsEItem item;
        item.ItemNo = node->text(0);
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1)
            ShowProduct(item);
    }
    m_mode = WindowMode::Viewing;
    treEProject->setEnabled(true);
    setEditing(false);
    // setEditing does not touch the material grid, so its mode has to be set beside it here and in
    // AddClick and UpdateClick.
    vasEProjecti->setOperationMode(Grid::OperationMode::ExtendedSelection);
    m_commands->apply(m_mode, product);
}

// Opens or closes the parts of the sheet a clerk may change: the number, the remark, the
// specification and revision grids and the line buttons.
void frmEProject::setEditing(bool editing)
{
    txtItemNo->setReadOnly(!editing);
    txtRemark->setReadOnly(!editing);
    // These boxes show values of the item record and are not written by the save, so they stay
    // read-only in both cases.
    for (QLineEdit *box :
         {txtItemName, txtItemDesc, txtType, txtVerNo, txtCustNo, txtCItemNo, txtCItemDesc})
        box->setReadOnly(true);
    const auto mode =
        editing ? Grid::OperationMode::Normal : Grid::OperationMode::ExtendedSelection;
    vasEProjects->setOperationMode(mode);
    vasEProjectv->setOperationMode(mode);
    for (QPushButton *b : std::as_const(m_lineButtons))
        b->setEnabled(editing);
    if (!editing)
        cmdDelItem->setEnabled(false);
}

// Fills the whole window for one item. The boxes come first because later steps read them back:
// the customer lookup uses txtCustNo, FillSpecItems uses txtType and FillRevisions tests
// txtItemNo.
void frmEProject::ShowProduct(const core::clsEItem &item)
{
    txtItemNo->setText(item.ItemNo);
    txtItemName->setText(item.ItemName);
    txtItemDesc->setText(item.ItemDesc);
    txtType->setText(item.ChildType);
    txtCustNo->setText(item.CustNo);
    txtCItemNo->setText(item.CItemNo);
    txtCItemDesc->setText(item.CItemDesc);
    txtVerNo->setText(item.VerNo);
    // While adding there is no stored remark to read, and skipping the step keeps a remark already
    // typed when the number box is left a second time.
    if (!m_adding) {
        core::clsEProjecth sheet;
        sheet.ItemNo = item.ItemNo;
        if (engrules::clsBusEProjecth().QueryByID(sheet) == 1)
            txtRemark->setText(sheet.Remark);
    }
    core::clsBCustom customer;
    customer.CustNo = txtCustNo->text();
    if (salesrules::clsBusBCustom().queryBCuctom(customer) == 1)
        lblCustName->setText(customer.CustName);
    FillMaterials(item);
    FillSpecItems(item);
    FillRevisions(item);
    m_picture1->show(item.ItemNo);
    m_picture2->show(item.ItemNo);
}

// Rebuilds the material grid from one of two sources: the bill of materials for a new or refreshed
// sheet, the sheet's own lines otherwise. Bill lines are first turned into sheet lines, so the
// filling below is the same for both. A source that yields nothing leaves the grid empty.
void frmEProject::FillMaterials(const core::clsEItem &item)
{
    vasEProjecti->setMaxRows(0);
    core::clsEItem product = item;
    QList<core::clsEProjecti> lines;
    if (m_adding || m_materialsChanged) {
        // A new sheet takes the lines of the approved bill of materials.
        QList<core::clsEBom> bom;
        if (engrules::clsBusEBOM().QueryByGoodsNo(bom, product) != 1)
            return;
        for (const core::clsEBom &b : std::as_const(bom)) {
            core::clsEProjecti line;
            line.PartNo = b.PartNo;
            line.Dosage = b.Dosage;
            line.Waste = b.Waste;
            line.Remark = b.Remark;
            line.RowFree1 = b.RowFree1;
            line.RowFree2 = b.RowFree2;
            line.RowFree3 = b.RowFree3;
            line.RowFree4 = b.RowFree4;
            line.RowFree5 = b.RowFree5;
            lines.append(line);
        }
    } else if (engrules::clsBusEProjecti().QueryByGoodsNo(lines, product) != 1) {
        return;
    }
    vasEProjecti->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        const core::clsEProjecti &l = lines[row - 1];
        vasEProjecti->setText(row, PartNo, l.PartNo);
        core::clsEItem part;
        part.ItemNo = l.PartNo;
        // Name, description and unit are read from the part's current item record. A part that is
        // not found keeps its number and has these three cells empty.
        if (engrules::clsBusEItem().QueryByItemNo(part) == 1) {
            vasEProjecti->setText(row, Name, part.ItemName);
            vasEProjecti->setText(row, Desc, part.ItemDesc);
            vasEProjecti->setText(row, Unit, part.Unit);
        }
        // The order must match the Mat columns from Dosage on: index 0 goes to column 5, index 2
        // to the remark in column 7 and index 7 to the last free column, 12.
        const QStringList rest = {numberText(l.Dosage), numberText(l.Waste), l.Remark,
                                  l.RowFree1,           l.RowFree2,          l.RowFree3,
                                  l.RowFree4,           l.RowFree5};
        for (int i = 0; i < rest.size(); ++i)
            vasEProjecti->setText(row, Dosage + i, rest[i]);
    }
}

// Takes the specification items from the goods type's template when adding or refreshing, and from
// the stored sheet otherwise. The template supplies number and name; the value in column 3 is left
// for the clerk.
void frmEProject::FillSpecItems(const core::clsEItem &item)
{
    const bool fromTemplate = m_adding || m_specRefresh;
    // Leaves before the rows are cleared, so a refresh for a product without a type keeps the
    // items already shown.
    if (txtType->text().isEmpty() && fromTemplate)
        return;
    vasEProjects->setMaxRows(0);
    if (fromTemplate) {
        QList<core::clsEProSort> lines;
        if (engrules::clsBusEProSort().QueryByGoodsType(lines, txtType->text()) != 1)
            return;
        vasEProjects->setMaxRows(int(lines.size()));
        for (int row = 1; row <= lines.size(); ++row) {
            vasEProjects->setText(row, 1, QString::number(lines[row - 1].No));
            vasEProjects->setText(row, 2, lines[row - 1].ProjItem);
            // Number and name belong to the template, so just the value can be typed. Rows loaded
            // from a stored sheet get the same locks in UpdateClick.
            vasEProjects->setCellLocked(row, 1, true);
            vasEProjects->setCellLocked(row, 2, true);
        }
        return;
    }
    // A product without a goods type still shows the items its sheet stores.
    core::clsEItem product = item;
    QList<core::clsEProjects> lines;
    if (engrules::clsBusEProjects().QueryByItemNo(lines, product) != 1)
        return;
    vasEProjects->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        vasEProjects->setText(row, 1, QString::number(lines[row - 1].No));
        vasEProjects->setText(row, 2, lines[row - 1].ProjItem);
        vasEProjects->setText(row, 3, lines[row - 1].ProjDesc);
    }
}

void frmEProject::FillRevisions(const core::clsEItem &item)
{
    if (txtItemNo->text().isEmpty())
        return;
    vasEProjectv->setMaxRows(0);
    core::clsEItem product = item;
    QList<core::clsEProjectv> lines;
    if (engrules::clsBusEProjectv().QueryByItemNo(lines, product) != 1)
        return;
    vasEProjectv->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        const core::clsEProjectv &l = lines[row - 1];
        vasEProjectv->setText(row, 1, QString::number(l.No));
        vasEProjectv->setText(row, 2, l.MoDesc);
        vasEProjectv->setText(row, 3, l.MoDate.toText());
        vasEProjectv->setText(row, 4, l.MoDifer);
    }
}

// True only if the bill has a check record and its Approve field is filled; a record that is still
// without an approval counts as not approved.
bool frmEProject::approved(const QString &itemNo) const
{
    core::clsEBOMCheck check;
    check.GoodsNo = itemNo;
    return engrules::clsBusEBOMCheck().QueryByID(check) == 1 && !check.Approve.isEmpty();
}

// The checks run from a sheet that already exists, through an unknown item, to a bill not
// approved. The first that applies sets the hint and ends the method, so editing is opened only
// when none does.
void frmEProject::txtItemNo_LostFocus()
{
    // The number is checked whenever the box is left, whatever the mode: while adding, an
    // accepted number left again is shown again, its grids copied afresh from the bill and
    // the template.
    core::clsEProjecth sheet;
    sheet.ItemNo = txtItemNo->text();
    if (engrules::clsBusEProjecth().QueryByID(sheet) == 1) {
        lblItemNoTip->setText(u"记录重复"_s);
        return;
    }
    core::clsEItem item;
    item.ItemNo = txtItemNo->text();
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1) {
        lblItemNoTip->setText(u"物料编号不存在"_s);
        lblCustName->clear();
        for (Grid *grid : {vasEProjecti, vasEProjects, vasEProjectv})
            grid->setMaxRows(0);
        return;
    }
    if (!approved(item.ItemNo)) {
        lblItemNoTip->setText(u"尚未审核或核准"_s);
        return;
    }
    // With m_adding set this copies the bill and the template into the grids. It comes before
    // setEditing so that the clerk gets the sheet already filled.
    ShowProduct(item);
    lblItemNoTip->clear();
    setEditing(true);
}

// Reacts to an edited material cell. A change of the part number looks the part up and fills the
// row from it; a change in another column just marks the materials as changed.
void frmEProject::materialChanged(int col, int row)
{
    // Set for every column, because SaveClick rewrites the material lines of an existing sheet
    // only when this flag is on; without it an edited dosage would not be stored.
    m_materialsChanged = true;
    if (col != PartNo)
        return;
    const QString typed = vasEProjecti->text(row, PartNo).trimmed();
    for (int other = 1; other <= vasEProjecti->maxRows(); ++other)
        if (other != row && vasEProjecti->text(other, PartNo) == typed) {
            sayIn(u"物料编号已经存在，不能重复！"_s);
            // Clearing the number makes the lookup below see an empty value, so a duplicate falls
            // through to the end, where the row's columns 1 to 6 are blanked.
            vasEProjecti->setText(row, PartNo, QString());
            break;
        }
    core::clsEItem part;
    part.ItemNo = vasEProjecti->text(row, PartNo);
    if (!part.ItemNo.isEmpty() && engrules::clsBusEItem().QueryByItemNo(part) == 1) {
        vasEProjecti->setText(row, PartNo, storedItemNo(part.ItemNo));
        vasEProjecti->setText(row, Name, part.ItemName);
        vasEProjecti->setText(row, Desc, part.ItemDesc);
        vasEProjecti->setText(row, Unit, part.Unit);
        // A newly chosen part starts with a dosage of 1 and the waste of its item record,
        // replacing what the row held for the part before.
        vasEProjecti->setText(row, Dosage, u"1"_s);
        vasEProjecti->setText(row, Waste, numberText(part.Waste));
        return;
    }
    // Reached for an empty or unknown number. Part number to waste are blanked; the remark and the
    // free columns keep their text.
    for (int c = PartNo; c <= Waste; ++c)
        vasEProjecti->setText(row, c, QString());
}

// Editing -----------------------------------------------------------------------------------

void frmEProject::AddClick()
{
    // Starts a new sheet with just the product number open. The remaining fields and buttons
    // follow once txtItemNo_LostFocus accepts a number.
    m_mode = WindowMode::Adding;
    m_adding = true;
    clearSheet();
    m_picture1->reset();
    m_picture2->reset();
    setEditing(false);
    // Has to follow setEditing(false), which closes this box along with the others.
    txtItemNo->setReadOnly(false);
    txtItemNo->setFocus();
    // The tree is locked during the edit, since a click on a node would reload the sheet and drop
    // what was typed.
    treEProject->setEnabled(false);
    sstEProject->setCurrentIndex(0);
    vasEProjecti->setOperationMode(Grid::OperationMode::Normal);
    m_commands->apply(m_mode, false);
}

// Opens the shown sheet for changes. m_materialsChanged is still off from the load, so a save that
// touches no material leaves the stored lines alone.
void frmEProject::UpdateClick()
{
    m_mode = WindowMode::Modifying;
    m_adding = false;
    setEditing(true);
    // setEditing(true) has just opened the number, which names the stored sheet and must not
    // change in an update; the order of these two calls matters.
    txtItemNo->setReadOnly(true);
    cmdDelItem->setEnabled(true);
    treEProject->setEnabled(false);
    vasEProjecti->setOperationMode(Grid::OperationMode::Normal);
    txtRemark->selectAll();
    txtRemark->setFocus();
    for (int row = 1; row <= vasEProjects->maxRows(); ++row) {
        vasEProjects->setCellLocked(row, 1, true);
        vasEProjects->setCellLocked(row, 2, true);
    }
    m_commands->apply(m_mode, true);
}

void frmEProject::NullClick()
{
    treEProject->setEnabled(true);
    treEProject->setFocus();
    nodeSelected();
}

// Gathers and checks the sheet from the window, writes it in one transaction, then stores the
// pictures and reloads. A failed check returns with the typed data still in the window.
void frmEProject::SaveClick()
{
    treEProject->setEnabled(true);
    const QString itemNo = productNo();
    if (itemNo.trimmed().isEmpty()) {
        sayIn(u"产品编号不能为空，请检查"_s);
        return;
    }
    // Asked again at the save, because the approval may have changed since the number was accepted
    // or the stored sheet was opened.
    if (!approved(itemNo)) {
        sayIn(u"该产品BOM尚未审核或核准，禁止使用！"_s, caption);
        return;
    }
    QList<core::clsEProjecti> materials;
    for (int row = 1; row <= vasEProjecti->maxRows(); ++row) {
        core::clsEProjecti line;
        line.GoodsNo = itemNo;
        line.PartNo = vasEProjecti->text(row, PartNo).trimmed();
        if (line.PartNo.isEmpty()) {
            sayIn(u"物料编号不能为空，请输入"_s);
            return;
        }
        // A figure that is no number stops the save with the conversion's message.
        line.Dosage = frame::strictValue(vasEProjecti->text(row, Dosage));
        line.Waste = frame::strictValue(vasEProjecti->text(row, Waste));
        line.Remark = vasEProjecti->text(row, MatRemark);
        QString *free[] = {&line.RowFree1, &line.RowFree2, &line.RowFree3, &line.RowFree4,
                           &line.RowFree5};
        // The array holds pointers to the five fields, so index i ties column Free1 + i to its
        // field: i = 0 reads column 8 and i = 4 reads column 12.
        for (int i = 0; i < 5; ++i)
            *free[i] = vasEProjecti->text(row, Free1 + i).trimmed();
        materials.append(line);
    }
    QList<core::clsEProjects> items;
    for (int row = 1; row <= vasEProjects->maxRows(); ++row) {
        core::clsEProjects item;
        item.ItemNo = itemNo;
        item.No = frame::int16Value(frame::strictValue(vasEProjects->text(row, 1)));
        item.ProjItem = vasEProjects->text(row, 2);
        item.ProjDesc = vasEProjects->text(row, 3);
        items.append(item);
    }
    QList<core::clsEProjectv> revisions;
    qint16 refused = 0;
    // Called before the transaction starts, like the other row checks, so none of their messages
    // waits for an answer while rows are locked. It has already told the reason when it refuses.
    getVasEProjectv(revisions, refused);
    if (refused == 1)
        return;
    const bool adding = m_adding;
    // The header and every line of the sheet are written whole or not at all. A product gone
    // from the item master, a sheet another workstation added for it meanwhile or a material
    // or a specification item or revision number the sheet holds twice refuses the sheet in
    // words that say which; the store has told its errors.
    QString refusal;
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        // Cleared at the start of the body, so that the text told afterwards comes from this run
        // of it.
        refusal.clear();
        core::clsEProjecth header;
        header.ItemNo = itemNo;
        header.Remark = txtRemark->text();
        engrules::clsBusEProjecti lines;
        engrules::clsBusEProjects specs;
        engrules::clsBusEProjectv changes;
        if (adding) {
            core::clsEItem item;
            item.ItemNo = itemNo;
            if (engrules::clsBusEItem().QueryByItemNo(item) != 1) {
                refusal = u"物料编号不存在"_s;
                return 0;
            }
            if (const qint16 added = engrules::clsBusEProjecth().AddRecord(header); added != 1) {
                if (added == 2)
                    refusal = u"该产品的BOM工单已经存在，记录重复！"_s;
                return 0;
            }
        } else {
            // An update keeps the header and replaces the details: specification items and
            // revisions are always deleted and written again, material lines just when they were
            // changed.
            if (engrules::clsBusEProjecth().UpdateRecord(header) != 1)
                return 0;
            if (m_materialsChanged && lines.DeleteByGoodsNo(itemNo) != 1)
                return 0;
            if (specs.DeleteByItemNo(itemNo) != 1 || changes.DeleteByItemNo(itemNo) != 1)
                return 0;
        }
        // The same condition as for the delete above, plus adding. If the two drifted apart,
        // unchanged lines would be added a second time or deleted lines would not come back.
        if (adding || m_materialsChanged)
            for (core::clsEProjecti &line : materials)
                if (const qint16 added = lines.AddRecord(line); added != 1) {
                    if (added == 2)
                        refusal = u"物料编号已经存在，不能重复！"_s;
                    return 0;
                }
        for (core::clsEProjects &item : items)
            if (const qint16 added = specs.AddRecord(item); added != 1) {
                if (added == 2)
                    refusal = u"制程说明的项次重复，不能保存！"_s;
                return 0;
            }
        for (core::clsEProjectv &revision : revisions)
            if (const qint16 added = changes.AddRecord(revision); added != 1) {
                if (added == 2)
                    refusal = u"工单变更记录表的序号重复，不能保存！"_s;
                return 0;
            }
        return 1;
    });
    // Told after the transaction has ended, so the message box does not hold it open while the
    // clerk reads.
    if (!refusal.isEmpty())
        sayIn(refusal);
    if (written != 1)
        return;
    // The new product goes under the root and is selected, because nodeSelected at the end loads
    // whichever node is current.
    if (adding)
        treEProject->selectNode(treEProject->addNode(treEProject->node(1), itemNo));
    // Pictures are stored outside the transaction, once the sheet itself is written, and before
    // nodeSelected, which resets both picture holders.
    m_picture1->store(itemNo, adding);
    m_picture2->store(itemNo, adding);
    treEProject->setFocus();
    nodeSelected();
}

// Appends the revision rows to lines and sets result to 0 when all pass or 1 when a row is
// refused, in which case the caller must not go on to save.
void frmEProject::getVasEProjectv(QList<core::clsEProjectv> &lines, qint16 &result)
{
    // Each row is checked in grid order; the first that fails says why and ends the collection
    // with the rows before it kept.
    result = 0;
    const QString itemNo = productNo();
    for (int row = 1; row <= vasEProjectv->maxRows(); ++row) {
        core::clsEProjectv revision;
        revision.ItemNo = itemNo;
        revision.No = frame::int16Value(frame::strictValue(vasEProjectv->text(row, 1)));
        revision.MoDesc = vasEProjectv->text(row, 2);
        revision.MoDifer = vasEProjectv->text(row, 4);
        // The date of change as the workstation writes its dates (or as the grid shows a stored
        // one); none typed is the empty date, and blanks alone are no date.
        const QString date = vasEProjectv->text(row, 3);
        const std::optional<qe::OleDate> day =
            date.isEmpty() ? std::optional(qe::OleDate()) : frame::shownDateOf(date.trimmed());
        QString refusal;
        // A text of 19 characters passes and one of 20 is refused. The tests run in column order
        // and give one message per row, for the first that fails.
        if (revision.MoDesc.size() > 19)
            refusal = u"修正版最多19个字符！"_s;
        else if (!day)
            refusal = u"变更日期必须是日期！"_s;
        else if (revision.MoDifer.size() > 19)
            refusal = u"变更人最多19个字符！"_s;
        if (!refusal.isEmpty()) {
            sayIn(refusal);
            result = 1;
            return;
        }
        // The day can be taken without a further test, since a row whose date could not be read
        // has returned above.
        revision.MoDate = *day;
        lines.append(revision);
    }
}

// Deletes the shown sheet after a Yes. A No skips the deletion but still reloads the node, so the
// window ends in the same state either way.
void frmEProject::DeleteClick()
{
    const QString itemNo = productNo();
    if (qe::ui::msgBox(u"您确定要删除本条记录吗？（明细将同时删除）"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Information) == qe::ui::Answer::Yes) {
        const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            core::clsEProjecth header;
            header.ItemNo = itemNo;
            if (engrules::clsBusEProjecth().DeleteRecord(header) != 1)
                return 0;
            engrules::clsBusEProjecti().DeleteByGoodsNo(itemNo);
            engrules::clsBusEProjects().DeleteByItemNo(itemNo);
            engrules::clsBusEProjectv().DeleteByItemNo(itemNo);
            return 1;
        });
        if (deleted == 1) {
            // The pictures go after the transaction has succeeded; a sheet that could not be
            // deleted keeps both.
            engrules::clsBusEProjecth pictures;
            pictures.DelPic(itemNo, 1);
            pictures.DelPic(itemNo, 2);
            treEProject->removeNode(treEProject->currentItem());
        }
    }
    treEProject->setFocus();
    nodeSelected();
}

void frmEProject::QureyClick()
{
    hideBehind(*this, u"frmEProjectQuery"_s);
}

void frmEProject::PrintClick()
{
    openPrintWindow(u"FrmQueryEProject"_s);
}

// Line buttons ------------------------------------------------------------------------------

void frmEProject::cmdAdd_Click()
{
    const int last = vasEProjecti->maxRows();
    // A new row is allowed only when the last one has a name, which a row gets once its part
    // number is found. In an empty grid the column heading serves as that name, so the first row
    // can always be added.
    const QString name =
        last == 0 ? vasEProjecti->column(Name).header : vasEProjecti->text(last, Name);
    if (name.isEmpty()) {
        sayIn(u"物料编号错误或者为空，请输入"_s);
        return;
    }
    vasEProjecti->setMaxRows(last + 1);
    vasEProjecti->setOperationMode(Grid::OperationMode::Normal);
}

void frmEProject::cmdDel_Click()
{
    // Without the flag the save would leave the stored lines as they are and the deleted material
    // would come back on the next load.
    m_materialsChanged = true;
    const int row = vasEProjecti->activeRow();
    if (row >= 1 && row <= vasEProjecti->maxRows())
        vasEProjecti->deleteRow(row);
}

// Numbers the new row by its position, which fits because cmdDelItem_Click keeps the numbers
// without gaps: after three rows the next is 4. The cursor goes to the description.
void frmEProject::cmdadditem_Click()
{
    const int row = vasEProjectv->maxRows() + 1;
    vasEProjectv->setMaxRows(row);
    vasEProjectv->setText(row, 1, QString::number(row));
    vasEProjectv->setActiveCell(row, 2);
    vasEProjectv->setFocus();
    cmdDelItem->setEnabled(true);
}

void frmEProject::cmdDelItem_Click()
{
    const int row = vasEProjectv->activeRow();
    if (row >= 1 && row <= vasEProjectv->maxRows()) {
        vasEProjectv->deleteRow(row);
        if (vasEProjectv->maxRows() == 0)
            cmdDelItem->setEnabled(false);
    }
    // Closes the gap after a deletion. Deleting row 2 of 1, 2, 3, 4 leaves 1, 3, 4, which become
    // 1, 2, 3. Numbers typed by hand are replaced as well.
    for (int r = 1; r <= vasEProjectv->maxRows(); ++r)
        vasEProjectv->setText(r, 1, QString::number(r));
}

void frmEProject::cmdRefreshVasi_Click()
{
    if (!approved(productNo())) {
        sayIn(u"该产品BOM尚未审核或核准，禁止使用！"_s, caption);
        return;
    }
    // Must be set before FillMaterials, which reads the bill of materials only with this flag or
    // while adding. It also makes the next save replace the stored lines; until then the refresh
    // exists in the window alone.
    m_materialsChanged = true;
    core::clsEItem item;
    item.ItemNo = productNo();
    FillMaterials(item);
}

void frmEProject::cmdRefreshVass_Click()
{
    // Turns FillSpecItems to the template of the type shown in txtType. The rows are rebuilt, so
    // values typed in column 3 are lost. The flag stays on until nodeSelected clears it.
    m_specRefresh = true;
    core::clsEItem item;
    item.ItemNo = productNo();
    FillSpecItems(item);
}

} // namespace engapp
