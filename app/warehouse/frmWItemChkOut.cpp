#include "frmWItemChkOut.h"

#include "app/frame/CardWindow.h"
#include "app/frame/Checks.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Conditions.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/suite/InventoryRules.h"
#include "rules/suite/SerialRules.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSUser.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ProductReturnRules.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "stores/warehouse/PlaceStock.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::HeaderField;
using frame::WindowMode;
using qe::widgets::GridCellType;

namespace {

const QString NumberField = u"txtItemONo"_s;
const QString DateField = u"txtItemODate"_s;
const QString ReturnerField = u"CboProviderNo"_s;
const QString Before = u"入库前"_s;
const QString After = u"入库后"_s;
const QString OwnRoot = u"自制加工产品退回单"_s;
const QString OutsourcedRoot = u"外发加工产品退回单"_s;
const QString EmptyTree = u"无产品退回单存在"_s;
const QString OwnOrderHeading = u"制造单号"_s;
const QString OutsourcedOrderHeading = u"外发单号"_s;

frame::DocumentDeclaration productReturnWindow()
{
    const auto field = [](const QString &name, const QString &label, int row, int col,
                          const QString &property = {}) {
        return frame::textField(name, label, row, col, property);
    };
    // The columns the line's source fills: the item's in one shade, the stock-in's in another.
    const auto shown = [](const QString &property, const QString &header, double width,
                          const QColor &shade) {
        return column(property, header, width).locked().shaded(shade);
    };
    const QColor itemShade(244, 253, 202);
    const QColor stockInShade(250, 252, 209);
    frame::ColumnBinding backType = column({}, u"退货类别"_s, 11).type(GridCellType::ComboBox);
    backType.design.format.items = {After, Before};
    return {
        .window = {.formName = u"frmWItemChkOut"_s,
                   .caption = u"仓库—成品退货"_s,
                   .logCode = u"Wap015"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = u"产品退回单"_s,
        .heading = u"成品退货                       X"_s,
        .linesPage = u"物料明细"_s,
        .treeName = u"tvwWItemChkOut"_s,
        .treeWidth = 2535,
        .headingHeight = 585,
        .gridName = u"grdWItemChkOuti"_s,
        .toolbarName = u"tbarWItemChkOut"_s,
        .fields = {field(NumberField, u"退货单号"_s, 0, 0).fixed(),
                   field(ReturnerField, u"厂商编号"_s, 0, 1).as(HeaderField::Kind::List),
                   field(DateField, u"退货日期"_s, 1, 0, u"ItemODate"_s).fixed()
                       .shortDateShown(),
                   field(u"txtTabler"_s, u"退货人"_s, 1, 1, u"Tabler"_s),
                   field(u"txtRemark"_s, u"退货原因"_s, 2, 0, u"Remark"_s).across(2)},
        .columns = {backType, column(u"OrderOutNo"_s, OutsourcedOrderHeading, 10.25),
                    column(u"ProdNo"_s, u"订单批号"_s, 11.25).type(GridCellType::ComboBox),
                    shown(u"ItemNo"_s, u"产品编号"_s, 12.87, itemShade),
                    shown({}, u"品名"_s, 15.5, itemShade), shown({}, u"规格"_s, 20.37, itemShade),
                    shown({}, u"单位"_s, 5.62, itemShade),
                    shown(u"InNo"_s, u"入库验收单号"_s, 10.25, stockInShade),
                    shown(u"ProdQty"_s, u"批量"_s, 10.25, stockInShade),
                    column(u"OutQty"_s, u"退货数量"_s, 9.37),
                    column({}, u"储位"_s, 15.37).type(GridCellType::ComboBox),
                    column(u"OutCause"_s, u"退货原因"_s, 18.5)},
        .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                        {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::Full),
        .headerEditorKind = 2,
        .enterMovesFields = true,
        // The stored lines are written back over the rows they were shown in, so the line
        // button takes only rows added since; a stored line goes by Delete.
        .keepsStoredLines = QString(),
        // The grid as wide as the tab strip, the frame 150 twips below the tree, the tab strip
        // 50 twips above the frame's bottom.
        .margins = {.gridNarrower = 0, .frameBelowTree = 150, .tabsBottom = 50},
    };
}

QString plain(double value)
{
    return qe::numberText(value);
}

// The note's lines as they are stored now (the one of that number, when given), the last
// first, read locking inside the caller's transaction.
QList<core::clsWItemChkOuti> storedLinesNow(double itemONo, const std::optional<QString> &no = {})
{
    return shell::StoredLinesNow<core::clsWItemChkOuti>(
        u"t_witemchkouti"_s, u"F_ItemONo"_s, itemONo,
        no ? std::optional<QVariant>(*no) : std::nullopt);
}

} // namespace

frmWItemChkOut::frmWItemChkOut(QWidget *parent)
    : DocumentWindow(productReturnWindow(), parent),
      m_sourceFrame(new QGroupBox(u"退货类型"_s, this)),
      m_ownBack(new QRadioButton(u"部门退货"_s, m_sourceFrame)),
      m_providerBack(new QRadioButton(u"厂商退货"_s, m_sourceFrame)),
      m_capture(grid(), {.windowName = u"frmWItemChkOut"_s,
                         .caption = declaration().caption,
                         .itemColumn = ItemNo,
                         .itemPresentColumn = ItemNo,
                         .quantityColumn = Qty,
                         .warehouseColumn = Place,
                         .remarkColumn = Cause,
                         // Only what went back after stock-in leaves stock.
                         .lineNeedsPicks = [this](int row) {
                             return grid().text(row, BackType).trimmed() == After;
                         },
                         .placeOnlyWherePicked = true})
{
    m_sourceFrame->setObjectName(u"frameBackType"_s);
    m_ownBack->setObjectName(u"optOwnback"_s);
    m_providerBack->setObjectName(u"optProviderback"_s);
    // One source a line, each followed by the kind of making it returns.
    auto *sources = new QGridLayout(m_sourceFrame);
    const struct {
        QRadioButton *option;
        const char *label, *making;
    } sourceLines[] = {{m_providerBack, "Label1", "(外发加工)"},
                       {m_ownBack, "Label2", " (自制加工)"}};
    for (int row = 0; row < int(std::size(sourceLines)); ++row) {
        auto *making = new QLabel(QString::fromUtf8(sourceLines[row].making), m_sourceFrame);
        making->setObjectName(QString::fromLatin1(sourceLines[row].label));
        sources->addWidget(sourceLines[row].option, row, 0);
        sources->addWidget(making, row, 1);
    }
    sources->setColumnStretch(2, 1);
    // The source stands in the header's first row, between the number and the returner, and
    // Enter goes through the header in the order of its boxes: number, date, the two sources,
    // returner, returning user, cause.
    frame::placeBeside(*field(NumberField), m_sourceFrame);
    // The number beside the sources still shows its eleven digits, the returner its names.
    field(NumberField)->setMinimumWidth(fontMetrics().horizontalAdvance(u"00000000000"_s) + 16);
    field(ReturnerField)->setMinimumWidth(fontMetrics().horizontalAdvance(u"厂商简称厂商简称"_s));
    QWidget *order[] = {field(NumberField),   field(DateField),         m_providerBack,
                        m_ownBack,            field(ReturnerField),     field(u"txtTabler"_s),
                        field(u"txtRemark"_s)};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    qe::widgets::EnterMovesFocus::install({m_providerBack, m_ownBack});
    auto *barCode = new QPushButton(u"批次(序列号)"_s, this);
    barCode->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().addWidget(barCode);
    handle(barCode, &QPushButton::clicked,
           [this](bool) { m_capture.openPicker(*this, pickDocument(), fieldText(NumberField)); });
    for (QLabel *label : findChildren<QLabel *>())
        if (label->text() == u"厂商编号"_s) {
            m_returnerLabel = label;
            label->setObjectName(u"lblBackType"_s);
        }
    handle(m_ownBack, &QRadioButton::toggled, [this](bool on) {
        if (on)
            FillReturnerList(1);
    });
    handle(m_providerBack, &QRadioButton::toggled, [this](bool on) {
        if (on)
            FillReturnerList(2);
    });
    auto *returner = qobject_cast<QComboBox *>(field(ReturnerField));
    handle(returner, &QComboBox::editTextChanged, [this](const QString &) {
        if (windowMode() != WindowMode::Viewing)
            grid().setMaxRows(0);
    });
    frame::onLostFocus(*returner, [this] { leaveReturner(); });
    // The returning user is checked whenever the field is left, in every mode.
    frame::onLostFocus(*field(u"txtTabler"_s), [this] {
        core::clsSUser user;
        user.User = fieldText(u"txtTabler"_s);
        if (sysrules::clsBusSUser().QueryUserName(user) != 1) {
            say(u"退货人不存在，请重新输入！"_s);
            setFieldText(u"txtTabler"_s, {});
        }
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(row, col); });
    handle(&grid(), &qe::widgets::Grid::leaveCell,
           [this](int, int, int, int, bool &) { m_lineDelete = true; });
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers) { lastCellEnter(key); });
}

QString frmWItemChkOut::shownDocumentNumber() const
{
    return fieldText(NumberField).trimmed();
}

void frmWItemChkOut::Form_Load()
{
    readRights();
    limitToTables(u"T_WItemChkOuth"_s, core::clsWItemChkOuth::staticType(), u"t_witemchkouti"_s,
                  core::clsWItemChkOuti::staticType());
    shell::ClearForm(*this);
    LoadNoteTree();
    showNewest();
}

int frmWItemChkOut::source() const
{
    return m_ownBack->isChecked() ? 1 : 2;
}

void frmWItemChkOut::FillReturnerList(int from)
{
    auto *returner = qobject_cast<QComboBox *>(field(ReturnerField));
    QSignalBlocker quiet(returner);
    returner->clear();
    if (from == 1) {
        QList<core::clsSDepartment> departments;
        sysrules::clsBusSDepartment().QueryALL(departments);
        for (const core::clsSDepartment &d : std::as_const(departments))
            returner->addItem(d.DepartmentName);
    } else {
        QList<core::clsCProvider> outsourcers;
        purchrules::clsBusCProvider().GetAllSendOutProvider(outsourcers);
        for (const core::clsCProvider &p : std::as_const(outsourcers))
            returner->addItem(p.F_Name);
    }
    returner->setEditText({});
    if (m_returnerLabel)
        m_returnerLabel->setText(from == 1 ? u"部门名称"_s : u"厂商简称"_s);
    grid().setText(0, OrderNo, from == 1 ? OwnOrderHeading : OutsourcedOrderHeading);
    QSignalBlocker own(m_ownBack);
    QSignalBlocker provider(m_providerBack);
    m_ownBack->setChecked(from == 1);
    m_providerBack->setChecked(from == 2);
}

void frmWItemChkOut::leaveReturner()
{
    const QString name = fieldText(ReturnerField);
    if (windowMode() == WindowMode::Viewing || name.isEmpty())
        return;
    bool known = false;
    if (source() == 1) {
        core::clsSDepartment department;
        department.DepartmentName = name;
        known = sysrules::clsBusSDepartment().QueryByName(department) != 0;
    } else {
        core::clsCProvider outsourcer;
        outsourcer.F_Name = name;
        known = purchrules::clsBusCProvider().CheckpvderbyName(outsourcer) != 0;
    }
    if (known)
        return;
    say(source() == 1 ? u"输入部门不存在，请重新输入或选取！"_s
                      : u"厂商简称不存在，请重新输入或选取！"_s);
    setFieldText(ReturnerField, {});
}

void frmWItemChkOut::LoadNoteTree()
{
    stockrules::clsBusWItemChkOuth notes;
    tree().removeAll();
    QTreeWidgetItem *roots[] = {tree().addNode(nullptr, OwnRoot),
                                tree().addNode(nullptr, OutsourcedRoot)};
    for (QTreeWidgetItem *root : roots)
        root->setExpanded(true);
    QList<core::clsWItemChkOuth> months;
    notes.QueryLasted12month(months);
    for (const core::clsWItemChkOuth &m : std::as_const(months)) {
        if (m.Source != 1 && m.Source != 2)
            continue;
        const QString month = digits(m.ItemONo);
        QTreeWidgetItem *node = tree().addNode(
            roots[m.Source - 1], month.left(4) + u"年"_s + month.mid(4, 2) + u"月产品退回单"_s);
        QList<core::clsWItemChkOuth> inMonth;
        notes.QueryMonthItem(inMonth, m.ItemONo, m.Source);
        for (auto n = inMonth.crbegin(); n != inMonth.crend(); ++n)
            tree().addNode(node, digits(n->ItemONo));
    }
}

bool frmWItemChkOut::listsNoNote() const
{
    return tree().nodeCount() <= 2;
}

void frmWItemChkOut::showNewest()
{
    // The newest note is shown whatever its source, also one the tree does not list; a tree
    // that lists no note says so, and nothing is modified or deleted from it.
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    core::clsWItemChkOuth newest;
    if (stockrules::clsBusWItemChkOuth().GetLastestItem(newest) == 1)
        showNote(newest);
    const bool noneListed = listsNoNote();
    if (noneListed) {
        if (QTreeWidgetItem *second = tree().node(2))
            tree().removeNode(second);
        tree().node(1)->setText(0, EmptyTree);
    }
    selectDocumentNode(fieldText(NumberField));
    showAsViewed();
    if (noneListed) {
        commands().set(toolbar::Command::Update, frame::CommandState::Off);
        commands().set(toolbar::Command::Delete, frame::CommandState::Off);
    }
}

void frmWItemChkOut::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (node && isDocumentNode(node)) {
        core::clsWItemChkOuth note;
        note.ItemONo = node->text(0).toDouble();
        if (stockrules::clsBusWItemChkOuth().GetItemByItemONo(note) == 1)
            showNote(note);
    }
    showAsViewed();
}

void frmWItemChkOut::showAsViewed()
{
    setMode(WindowMode::Viewing, !fieldText(NumberField).isEmpty());
    m_sourceFrame->setEnabled(false);
    m_lineDelete = false;
}

void frmWItemChkOut::showNote(const core::clsWItemChkOuth &note)
{
    setFieldText(NumberField, digits(note.ItemONo));
    header().show(note);
    // A source other than the two leaves the option and the returner as they stand.
    if (note.Source == 1 || note.Source == 2) {
        FillReturnerList(note.Source);
        QString name;
        if (note.Source == 1) {
            core::clsSDepartment department;
            department.DepartmentID = note.ProviderNo;
            if (sysrules::clsBusSDepartment().QueryByID(department) != 0)
                name = department.DepartmentName;
        } else {
            core::clsCProvider outsourcer;
            outsourcer.ProviderNo = note.ProviderNo;
            if (purchrules::clsBusCProvider().QueryProviderNobyName(outsourcer) != 0)
                name = outsourcer.F_Name;
        }
        setFieldText(ReturnerField, name);
    }
    LoadLines();
}

void frmWItemChkOut::LoadLines()
{
    QList<core::clsWItemChkOuti> stored;
    stockrules::clsBusWItemChkOuti().QueryWItemChkOuti(frame::numericValue(fieldText(NumberField)),
                                                       stored);
    m_storedRows = int(stored.size());
    m_changed = QVector<int>(m_storedRows + 1, 0);
    m_storedPlaces = QVector<QString>(m_storedRows + 1);
    qe::widgets::Grid &g = grid();
    g.setMaxRows(0);
    g.setMaxRows(m_storedRows);
    for (int row = 1; row <= m_storedRows; ++row) {
        const core::clsWItemChkOuti &line = stored[row - 1];
        g.setRowKey(row, line.No);
        m_storedPlaces[row] = line.PlaceID;
        InitLineRow(row);
        g.setText(row, BackType,
                  line.BackType == 1 ? Before : line.BackType == 2 ? After : QString());
        g.setText(row, OrderNo, digits(line.OrderOutNo));
        g.setText(row, ProdNo, digits(line.ProdNo));
        g.setText(row, ItemNo, line.ItemNo);
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            g.setText(row, ItemName, item.ItemName);
            g.setText(row, ItemDesc, item.ItemDesc);
            g.setText(row, Unit, item.Unit);
        }
        g.setText(row, InNo, line.InNo == 0 ? QString() : digits(line.InNo));
        g.setText(row, BatchQty, plain(line.ProdQty));
        g.setText(row, Qty, plain(line.OutQty));
        if (line.BackType == 2) {
            FillPlaceList(row, Place);
            core::clsWPlace place;
            place.PlaceID = line.PlaceID;
            stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
            g.setText(row, Place, place.PlaceName);
        }
        g.setText(row, Cause, line.OutCause);
    }
}

void frmWItemChkOut::InitLineRow(int row)
{
    grid().setCellList(row, BackType, {After, Before});
}

bool frmWItemChkOut::FillPlaceList(int row, int col)
{
    qe::widgets::Grid &g = grid();
    if (g.text(row, BackType) != After)
        return true;
    // Column 2 names the work order or the outsourcing order; under any other heading the row
    // has no source to find stock by.
    const QString heading = g.text(0, OrderNo);
    if ((g.text(row, OrderNo).trimmed().isEmpty() && g.text(row, ProdNo).trimmed().isEmpty()) ||
        (heading != OwnOrderHeading && heading != OutsourcedOrderHeading))
        return false;
    g.setCellList(row, Place, {});
    QList<core::clsWStockQtyi> stock;
    stockrules::clsBusWStockQtyi().GetAllRecordByItemNo(stock, g.text(row, ItemNo).trimmed());
    if (stock.isEmpty()) {
        say(u"入库表中无对应的外发单号/制造单号的相关记录存在；请检测!"_s);
        if (col != BackType)
            ClearAndFocusCell(row, col);
        return false;
    }
    QStringList names;
    for (const core::clsWStockQtyi &s : std::as_const(stock)) {
        core::clsWPlace place;
        place.PlaceID = s.PlaceID;
        stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place);
        names.append(place.PlaceName);
    }
    g.setCellList(row, Place, names);
    return true;
}

// A refused entry is emptied and the cursor stays on it, also when Enter or Tab ended it.
void frmWItemChkOut::ClearAndFocusCell(int row, int col)
{
    frame::refuseCell(grid(), row, col);
}

double frmWItemChkOut::cell(int row, int col) const
{
    return frame::numericValue(grid().text(row, col));
}

QString frmWItemChkOut::placeId(const QString &name) const
{
    core::clsWPlace place;
    place.PlaceName = name.trimmed();
    return stockrules::clsBusWPlace().GetPlaceIDByPlaceName(place) == 1 ? place.PlaceID : QString();
}

std::optional<QString> frmWItemChkOut::storedPlace(int row) const
{
    if (windowMode() == WindowMode::Modifying && row <= m_storedRows && row < m_storedPlaces.size())
        return m_storedPlaces[row];
    return std::nullopt;
}

QString frmWItemChkOut::rowPlaceId(int row) const
{
    const std::optional<QString> stored = storedPlace(row);
    return stored ? *stored : placeId(grid().text(row, Place));
}

// ---- the commands

void frmWItemChkOut::AddClick()
{
    setMode(WindowMode::Adding);
    for (int col : {int(BackType), int(OrderNo), int(ProdNo), int(Place)})
        grid().setColumnLocked(col, false);
    m_storedRows = 0;
    m_changed.clear();
    m_lineDelete = false;
    shell::ClearForm(*this);
    setFieldText(u"txtTabler"_s, shell::Session::current().loginName);
    const qe::OleDate day = salesrules::clsBusBCStudy().QueryDate();
    setFieldText(DateField, frame::shortDateText(day));
    // Today's highest + 1, or the day's first.
    const double highest = shell::GetTodayMaxNo(u"t_witemchkouth"_s, u"F_ItemONo"_s);
    setFieldText(NumberField,
                 digits(highest > 0 ? highest + 1
                                    : day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1));
    grid().setMaxRows(0);
    m_sourceFrame->setEnabled(true);
    FillReturnerList(2);
    m_capture.clear();
    field(NumberField)->setFocus();
}

frame::SerialPickDocument frmWItemChkOut::pickDocument() const
{
    const QString returner = fieldText(ReturnerField).trimmed();
    return {.cardCode = returner,
            .cardName = returner,
            .createDate = pickDate(fieldText(DateField)),
            .baseType = declaration().caption,
            .baseEntry = declaration().formName,
            .status = qint16(windowMode() == WindowMode::Adding ? 1 : 0)};
}

void frmWItemChkOut::UpdateClick()
{
    // A look-up of the movements that fails (its error told) refuses too: the note stays shown
    // as it was, for movements that could not be seen may be there.
    if (m_capture.hasSavedPicks(fieldText(NumberField), true))
        return;
    setMode(WindowMode::Modifying);
    for (int col : {int(BackType), int(OrderNo), int(ProdNo), int(Place)})
        grid().setColumnLocked(col, true);
    for (const QString &name : {u"cmdAddDetail"_s, u"cmdDeleteItem"_s})
        lineButton(name)->setEnabled(false);
    m_sourceFrame->setEnabled(false);
    m_lineDelete = false;
    field(NumberField)->setFocus();
}

void frmWItemChkOut::NullClick()
{
    for (int col : {int(BackType), int(OrderNo), int(ProdNo), int(Place)})
        grid().setColumnLocked(col, false);
    grid().setMaxRows(0);
    LoadNoteTree();
    setMode(WindowMode::Viewing);
    showNewest();
    // The newest note shown without lines is one no save finished (a save stores a note whole,
    // so a note another workstation is saving is never seen without its lines): its header is
    // deleted, and the next newest is shown. One that another workstation stored
    // lines under meanwhile stays and is shown as it stands.
    const QString shown = fieldText(NumberField);
    if (!shown.isEmpty() && grid().maxRows() == 0) {
        const double number = frame::numericValue(shown);
        if (qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                return shell::StoredWithoutLinesNow(u"T_WItemChkOuth"_s, u"t_witemchkouti"_s,
                                                    u"F_ItemONo"_s, number) &&
                               deleteHeader(number)
                           ? 1
                           : 0;
            }) == 1)
            LoadNoteTree();
        showNewest();
    }
    // Cancel over a tree that lists no note leaves the header empty, also where the newest note
    // is one of another source that the tree does not list.
    if (listsNoNote())
        shell::ClearForm(*this);
}

void frmWItemChkOut::renumbered(double number)
{
    say(u"生成的退货单号已存在，系统自动处理退货单号为"_s + digits(number));
    setFieldText(NumberField, digits(number));
}

std::optional<core::clsWItemChkOuth> frmWItemChkOut::FillHeaderRecord()
{
    core::clsWItemChkOuth note;
    header().read(note);
    note.ItemONo = frame::numericValue(fieldText(NumberField));
    if (windowMode() == WindowMode::Adding) {
        const double highest = shell::GetTodayMaxNo(u"t_witemchkouth"_s, u"F_ItemONo"_s);
        if (note.ItemONo <= highest) {
            note.ItemONo = highest + 1;
            renumbered(note.ItemONo);
        }
    }
    note.TableDate = shell::GetServerTime();
    note.Source = qint16(source());
    const QString returner = fieldText(ReturnerField);
    if (note.Source == 2) {
        core::clsCProvider outsourcer;
        outsourcer.F_Name = returner;
        if (purchrules::clsBusCProvider().CheckpvderbyName(outsourcer) == 1)
            note.ProviderNo = outsourcer.ProviderNo;
    } else {
        core::clsSDepartment department;
        department.DepartmentName = returner;
        if (sysrules::clsBusSDepartment().QueryByName(department) == 1)
            note.ProviderNo = department.DepartmentID;
    }
    return note;
}

void frmWItemChkOut::SaveClick()
{
    QList<core::clsWItemChkOuti> rows(grid().maxRows());
    for (int row = 1; row <= rows.size(); ++row)
        if (!CheckPlaceStock(row) || !ReadLineRow(row, rows[row - 1]))
            return;
    if (windowMode() == WindowMode::Adding && rows.isEmpty()) {
        say(u"该退货单没有具体明细存在，不能保存，请添加明细"_s);
        return;
    }
    if (!m_capture.checkPicks(fieldText(NumberField)))
        return;
    // The header goes with the first line written, a stored one or a new one: a note without
    // lines is neither asked for its number and returners nor written.
    if (writesHeader(int(rows.size())) &&
        (fieldText(NumberField).isEmpty() || fieldText(u"txtTabler"_s).isEmpty() ||
         fieldText(ReturnerField).isEmpty())) {
        say(source() == 2 ? u"产品退回单号、退货人、厂商简称不能为空，请填写！"_s
                          : u"产品退回单号、退货人、部门名称不能为空，请填写！"_s);
        field(ReturnerField)->setFocus();
        return;
    }
    // A changed stored line is read again before it is written back; one the grid no longer
    // holds (a changed returner empties the grid) is refused as an empty row is.
    for (int row = int(rows.size()) + 1; row <= m_storedRows; ++row) {
        core::clsWItemChkOuti gone;
        if (m_changed.value(row) == 1 && !ReadLineRow(row, gone))
            return;
    }
    std::optional<core::clsWItemChkOuth> note = FillHeaderRecord();
    // A new return whose number another workstation stored since the look at today's highest
    // is saved again under today's next number, which the clerk is told as by that look.
    const auto write = [&] {
        for (core::clsWItemChkOuti &line : rows)
            line.ItemONo = note->ItemONo;
        return writeNote(*note, rows);
    };
    const qint16 saved =
        windowMode() == WindowMode::Adding
            ? frame::saveRenumbering(
                  note->ItemONo,
                  [] { return shell::GetTodayNextNo(u"t_witemchkouth"_s, u"F_ItemONo"_s); },
                  [this](double next) { renumbered(next); }, write)
            : write();
    if (refusedMeanwhile(saved) || saved != 1)
        return;
    for (int col : {int(BackType), int(OrderNo), int(ProdNo), int(Place)})
        grid().setColumnLocked(col, false);
    LoadNoteTree();
    tree().setEnabled(true);
    selectDocumentNode(digits(note->ItemONo));
    treeClick();
}

// Every source batch and place the save's lines return against, as they stand now under the
// save's locks with the lines posted: another workstation may have returned against the same
// batch or taken from the place since the lines were checked. The message that refuses the
// note names what the batch or place could still give; empty when every one covers its lines.
QString frmWItemChkOut::overReturned(const QList<core::clsWItemChkOuti> &posted) const
{
    QMap<std::pair<double, double>, double> byBatch;
    QMap<std::pair<QString, QString>, double> byPlace;
    for (const core::clsWItemChkOuti &l : posted) {
        byBatch[{l.OrderOutNo, l.ProdNo}] += l.OutQty;
        if (l.BackType == 2)
            byPlace[{l.ItemNo, l.PlaceID}] += l.OutQty;
    }
    stockrules::clsBusWItemChkOuti lines;
    const QString kind = source() == 2 ? u"外发加工"_s : u"自制加工"_s;
    for (auto it = byBatch.cbegin(); it != byBatch.cend(); ++it) {
        core::clsWItemChkOuti batch;
        batch.OrderOutNo = it.key().first;
        batch.ProdNo = it.key().second;
        const double returnable = lines.returnableNow(batch, kind) + it.value();
        if (!stockstore::PlaceStock::covers(returnable, it.value()))
            return (windowMode() == WindowMode::Adding
                        ? u"退货数量超出，可退货数量为："_s
                        : u"修改的退货数量超出实际还可退货数，还可退货数量为："_s) +
                   plain(returnable);
    }
    stockstore::PlaceStock places;
    for (auto it = byPlace.cbegin(); it != byPlace.cend(); ++it) {
        const std::optional<double> left = places.locked(it.key().first, it.key().second);
        const double available = left ? *left + it.value() : 0;
        if (!stockstore::PlaceStock::covers(available, it.value()))
            return u"你选择的储位不够本次出货，储位现有库存为:"_s + plain(available);
    }
    return {};
}

bool frmWItemChkOut::writesHeader(int rowCount) const
{
    return m_storedRows > 0 || rowCount > 0;
}

qint16 frmWItemChkOut::writeNote(core::clsWItemChkOuth &note, QList<core::clsWItemChkOuti> &rows)
{
    const bool adding = windowMode() == WindowMode::Adding;
    // The lines this save posts, for the limits they are held against once posted.
    QList<core::clsWItemChkOuti> posted;
    QString refused;
    // The header, every line with its stock, order and payable effects and the new lines'
    // stock cost: whole or not at all.
    const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        posted.clear();
        if (adding &&
            shell::TodaysNumberStoredNow(u"t_witemchkouth"_s, u"F_ItemONo"_s, note.ItemONo))
            return frame::NumberTakenMeanwhile;
        stockrules::clsBusWItemChkOuth headers;
        stockrules::clsBusWItemChkOuti lineRules;
        if (writesHeader(int(rows.size())) &&
            (adding ? headers.AddRecord(note, u"t_WItemChkOuth"_s, 0) != 1
                    : headers.UpdateRecord(note) != 1))
            return 0;
        for (int row = 1; row <= m_storedRows; ++row) {
            if (m_changed.value(row) != 1)
                continue;
            core::clsWItemChkOuti line = rows[row - 1];
            // The row's line as stored now, whose quantity the correction of the orders starts
            // from; one deleted meanwhile, or another line that moved up into the row's number,
            // ends the save with nothing written.
            const QList<core::clsWItemChkOuti> now =
                storedLinesNow(note.ItemONo, QString::number(row));
            if (now.isEmpty() || !isRowsLine(row, now.first()))
                return LinesChangedMeanwhile;
            const core::clsWItemChkOuti &stored = now.first();
            if (lineRules.UpdateRecord(line, note.ItemONo, row) != 1)
                return 0;
            if (line.BackType == 2) {
                UpdateOrderInQty(line, line.OutQty - stored.OutQty);
                WritePayable(line, note, false);
            }
            posted.append(line);
        }
        for (int row = m_storedRows + 1; row <= rows.size(); ++row) {
            core::clsWItemChkOuti line = rows[row - 1];
            if (lineRules.AddRecord(line) != 1)
                return 0;
            if (line.BackType == 2) {
                UpdateOrderInQty(line, line.OutQty);
                WritePayable(line, note, false);
            }
            posted.append(line);
        }
        refused = overReturned(posted);
        if (!refused.isEmpty())
            return 0;
        if (adding) {
            if (m_capture.savePicks(note.ItemONo) == 2)
                return 0;
            // A line returned before stock-in holds no place of its own: it is costed at the
            // place its row shows, the item's usual place.
            QList<suitestore::StampedLine> stamped;
            for (int row = 1; row <= rows.size(); ++row) {
                const core::clsWItemChkOuti &line = rows[row - 1];
                stamped.append({line.No, line.ItemNo, grid().text(row, Place), 0,
                                line.PlaceID.trimmed().isEmpty() ? QString() : line.PlaceID});
            }
            if (suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::ProductReturn,
                                                       note.ItemONo, stamped) != 1)
                return 0;
        }
        return 1;
    });
    if (!refused.isEmpty())
        say(refused);
    return written;
}

void frmWItemChkOut::DeleteClick()
{
    if (m_capture.hasSavedPicks(fieldText(NumberField), true))
        return;
    if (m_lineDelete)
        return deleteCurrentLine();
    deleteNote();
}

bool frmWItemChkOut::isRowsLine(int row, const core::clsWItemChkOuti &stored) const
{
    return stored.OrderOutNo == cell(row, OrderNo) && stored.ProdNo == cell(row, ProdNo);
}

bool frmWItemChkOut::deleteHeader(double number)
{
    core::clsWItemChkOuth note;
    note.ItemONo = number;
    return stockrules::clsBusWItemChkOuth().DeleteRecord(note, u"t_WItemChkOuth"_s) == 1;
}

void frmWItemChkOut::deleteNote()
{
    const QString number = fieldText(NumberField);
    if (number.isEmpty()) {
        say(u"已无记录可删除！！！"_s);
        return;
    }
    if (!ask(u"注意！删除该单号（"_s + number +
                 u"）将删除其对应的所有明细！！！是否执行删除操作？"_s,
             u"产品退回单分类"_s))
        return;
    std::optional<core::clsWItemChkOuth> note = FillHeaderRecord();
    // The lines as stored now, from the last to the first, each giving back what it holds at
    // its own place, then the header; all or nothing. The rows shown are not read: a row whose
    // place is gone since stops nothing. A note another workstation deleted meanwhile has given
    // everything back already.
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        stockrules::clsBusWItemChkOuti lineRules;
        // The header is locked before the lines, in the order a save takes them.
        shell::NumberStoredNow(u"t_witemchkouth"_s, u"F_ItemONo"_s, note->ItemONo);
        for (core::clsWItemChkOuti line : storedLinesNow(note->ItemONo)) {
            if (lineRules.DeleteRecord(line, line.ItemONo) != 1)
                return 0;
            if (line.BackType == 2) {
                UpdateOrderInQty(line, -line.OutQty);
                WritePayable(line, *note, true);
            }
        }
        return deleteHeader(note->ItemONo) ? 1 : 0;
    });
    if (deleted != 1)
        return;
    dropNoteNode(*note);
    showNewest();
}

void frmWItemChkOut::dropNoteNode(const core::clsWItemChkOuth &note)
{
    // The deleted note's node leaves the tree, with its month's node when the month keeps no
    // note of the note's source.
    dropDocumentNode(digits(note.ItemONo), [&](const QString &yearMonth) {
        QList<core::clsWItemChkOuth> kept;
        return stockrules::clsBusWItemChkOuth().QueryMonthItem(kept, yearMonth.toDouble(),
                                                               note.Source) == 1;
    });
}

void frmWItemChkOut::deleteCurrentLine()
{
    const int current = grid().activeRow();
    if (current < 1 || current > grid().maxRows())
        return;
    if (!ask(u"注意！你正在执行产品退回明细中编号为 "_s + QString::number(current) +
                 u" 的删除操作！！！"_s,
             u"产品退回单分类"_s)) {
        m_lineDelete = false;
        return;
    }
    // No row is read: the line is the stored one of the row's number, and the later lines move
    // by their numbers alone, so a row whose place is gone since stops no delete.
    std::optional<core::clsWItemChkOuth> note = FillHeaderRecord();
    const auto write = [&]() -> LineDelete {
        stockrules::clsBusWItemChkOuti lineRules;
        // The note's lines as stored now, read under lock: the line gives back what it holds;
        // one another workstation deleted meanwhile, alone or with the note, is not deleted
        // again, nor is a line that moved up into the row's number (isRowsLine). The stored
        // lines after it move up and the note goes with its last stored line, whatever the
        // grid shows.
        // The header is locked before the lines, in the order a save takes them, so a save
        // storing a line under the note meanwhile is waited for, not deadlocked.
        shell::NumberStoredNow(u"t_witemchkouth"_s, u"F_ItemONo"_s, note->ItemONo);
        const QList<core::clsWItemChkOuti> stored = storedLinesNow(note->ItemONo);
        const QString rowNo = QString::number(current);
        const auto gone = std::find_if(stored.cbegin(), stored.cend(), [&](const auto &l) {
            return l.No == rowNo && isRowsLine(current, l);
        });
        if (gone == stored.cend())
            return LineDelete::Gone;
        core::clsWItemChkOuti line = *gone;
        if (lineRules.DeleteRecord(line, line.ItemONo) != 1)
            return LineDelete::Failed;
        if (line.BackType == 2) {
            UpdateOrderInQty(line, -line.OutQty);
            WritePayable(line, *note, true);
        }
        // The later lines, stored the last first, move up one number each, the first of them
        // first, so the lines stay numbered 1 to n.
        for (auto later = std::make_reverse_iterator(gone); later != stored.crend(); ++later) {
            core::clsWItemChkOuti moved = *later;
            const QString was = moved.No;
            moved.No = QString::number(was.toInt() - 1);
            lineRules.UpdateF_No(moved, was);
        }
        if (stored.size() == 1 && !deleteHeader(note->ItemONo))
            return LineDelete::Failed;
        return LineDelete::Done;
    };
    // The note's lines are shown as stored now; a note left without any, by this delete or by
    // another workstation's, has gone, and the newest note is shown.
    deleteStoredLine(
        write,
        [this] {
            // Showing the lines anew moves the cursor off the deleted row; the next Delete
            // still takes the whole note until the user moves it.
            LoadLines();
            m_lineDelete = false;
            return grid().maxRows() > 0;
        },
        [this, &note] {
            dropNoteNode(*note);
            showNewest();
        });
}

void frmWItemChkOut::PrintClick()
{
    openPrintWindow(u"FrmQueryWItemChkOut"_s, u"Wrp013"_s);
}

} // namespace stockapp
