/*
 * Runs the manufacturing notice window: a tree of customers and their notices, a header form, and
 * pages for materials, inspection items and kit tracking. Choosing a node leads through treeClick
 * to showNotice; writing the batch number there sets off batchEntered, which loads the lines.
 * Adding, modifying and saving share the same fields and grids, so the mode decides whether a
 * handler reads stored lines or the engineering sheet. A save checks the entries, gathers header
 * and lines, passes them to the production rules and then shows the selected notice again.
 */
#include "frmMMakePlan.h"

#include "NoticeBook.h"
#include "app/frame/Bindings.h"
#include "app/frame/CardWindow.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "frmMMakePlanQuery.h"
#include "platform/db/Connection.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/EngineeringSheets.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/NoticeLineRules.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/warehouse/MaterialTakeRules.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidgetItem>

#include <cmath>

namespace prodapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::CommandState;
using frame::textField;
using frame::WindowMode;
using qe::widgets::Grid;
using toolbar::Command;

namespace {

const QString Caption = u"生管/制造-制造通知单"_s;
const QString RootText = u"所有客户代号"_s;
// The order mode a batch needs before a general notice can be made on it; batchEntered and
// checkNoticeHeader compare with this exact text.
const QString OwnProduction = u"自制加工"_s;
// The position plus 1 is the kind stored with the notice, so the order must stay. SaveClick also
// passes the caption on to the batch it has made for kinds 2 to 4.
const QStringList TypeCaptions = {u"一般制令"_s, u"重工制令"_s, u"拆卸制令"_s, u"其他制令"_s};

// Material grid columns.
enum { ItemCol = 1, NameCol, DescCol, UnitCol, DosageCol, WasteCol, NeedCol, RemarkCol };
// Inspection-item grid columns.
enum { SpecNoCol = 1, SpecItemCol, SpecDescCol, MeasuredCol, DecideCol };

// A number as plain text of at most fifteen significant digits.
QString plain(double value)
{
    return qe::numberText(value);
}

// Rounded to the decimals, a half to the even digit.
double rounded(double value, int decimals)
{
    // nearbyint follows the current rounding mode, by default half to even: 0.125 to two decimals
    // becomes 12.5, then 12, and gives 0.12.
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

// A stored date as the fields show it, in the workstation's short date form: empty for the
// empty date.
QString dateText(const qe::OleDate &date)
{
    return date.toDate() == qe::oleEpoch() ? QString() : frame::shortDateText(date);
}

// The date a field holds, shown so or typed; the empty date for an empty field.
qe::OleDate dateOf(const QString &text)
{
    // Text that is no date also ends as the empty date, so a typed field has to be checked before
    // it is read through here.
    const std::optional<QDate> day = frame::shownDayOf(text);
    return day ? qe::OleDate::fromDate(*day) : qe::OleDate();
}

// The item master row of an item; none when it is not there.
std::optional<core::clsEItem> itemOf(const QString &itemNo)
{
    // The query takes its key from the object and fills in the rest of the same object; any result
    // but 1, a failed read included, counts as not found.
    core::clsEItem item;
    item.ItemNo = itemNo;
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
        return std::nullopt;
    return item;
}

// The order batch with this number, or none when the query gives anything but 1. Callers must test
// the result before using it.
std::optional<core::clsPOrder> batchOf(double prodNo)
{
    core::clsPOrder batch;
    batch.ProdNo = prodNo;
    if (planrules::clsBusPOrder().QueryItem(batch) != 1)
        return std::nullopt;
    return batch;
}

// The sales order line a batch was ordered on; none when it has none.
std::optional<core::clsBOrderi> orderLineOf(const core::clsPOrder &batch)
{
    // The line is looked up by order number and item together, since the batch carries no line
    // number here. Callers treat a missing line as a spare quantity of 0.
    core::clsBOrderi line;
    line.OrderNo = batch.OrderNo;
    line.ItemNo = batch.ItemNo;
    if (salesrules::clsBusBOrderi().QueryByID(line) != 1)
        return std::nullopt;
    return line;
}

// The field names given here are the keys that field, fieldText and setFieldText use throughout
// the class, so a renamed field must be renamed in each handler. The grid columns stand in the
// order of the enum from ItemCol to RemarkCol; one inserted here without the enum would shift what
// the save reads. Name, specification, unit and needed quantity are locked because the code
// derives them.
frame::DocumentDeclaration noticeWindow()
{
    return {
        .window = {.formName = u"frmMMakePlan"_s,
                   .caption = Caption,
                   .logCode = u"Map002"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .documentKind = u"制造通知单"_s,
        .heading = u"制造-制造通知单"_s + QString(9, u' ') + u"X"_s,
        .rootText = RootText,
        .treeName = u"treMMakePlan"_s,
        .treeClickBox = shell::ErrorBox::critical(),
        .gridName = u"vasMMakePlani"_s,
        .toolbarName = u"tlbMMakePlan"_s,
        .fields = {textField(u"txtWoNo"_s, u"制造单号"_s, 0, 0).fixed(),
                   textField(u"txtWoDate"_s, u"日期"_s, 0, 1).fixed(),
                   textField(u"TxtProdNo"_s, u"订单批号"_s, 0, 2),
                   textField(u"txtCustNo"_s, u"客户代号"_s, 1, 0),
                   textField(u"txtItemNo"_s, u"产品编号"_s, 1, 1),
                   textField(u"txtChildType"_s, u"产品类型"_s, 1, 2).fixed(),
                   textField(u"TxtOrdQty"_s, u"销售数量"_s, 2, 0).fixed(),
                   textField(u"txtBkQty"_s, u"销售备品"_s, 2, 1).fixed(),
                   textField(u"TxtProdQty"_s, u"生产数量"_s, 2, 2),
                   textField(u"txtOutqty"_s, u"累计入库"_s, 3, 0).fixed(),
                   textField(u"txtDepartmentID"_s, u"部门编号"_s, 3, 1).fixed(),
                   textField(u"txtPrdCan"_s, u"标准产能"_s, 3, 2),
                   textField(u"txtProdDate"_s, u"生产日期"_s, 4, 0),
                   textField(u"txtOutDate"_s, u"交货日期"_s, 4, 1).fixed(),
                   textField(u"txtMustDate"_s, u"应完工日"_s, 4, 2),
                   textField(u"txtActDate"_s, u"最后入库日"_s, 5, 0),
                   textField(u"txtDecide"_s, u"总判定"_s, 5, 1),
                   textField(u"txtDecDate"_s, u"判定日期"_s, 5, 2),
                   textField(u"txtRemark"_s, u"备注"_s, 6, 0),
                   frame::listField(u"cbostatus"_s, u"可视状态"_s, 6, 1)
                       .as(frame::HeaderField::Kind::Choice)},
        .columns = {column(u"ItemNo"_s, u"物料编号"_s, 9.37),
                    column(u"ItemName"_s, u"品名"_s, 10.75).locked(),
                    column(u"ItemDesc"_s, u"规格"_s, 16.37).locked(),
                    column(u"Unit"_s, u"单位"_s, 6.75).locked(),
                    column(u"Dosage"_s, u"单位用量"_s, 7.87), column(u"Waste"_s, u"损耗"_s, 9.5),
                    column(u"NeedQty"_s, u"生产用量"_s, 12.25).locked(),
                    column(u"Remark"_s, u"备注"_s, 15.75)},
        .lineButtons = {{u"cmdAdd"_s, u"添加物料"_s},
                        {u"cmddelete"_s, u"删除物料"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::FoundDocument),
        .toolbarKind = frame::ToolbarKind::BandBar3,
        .enterMovesFields = false,
        .rightCode = u"Map002"_s,
        .rereadsRights = true,
        // The tree and the frame end 500 twips above the window's bottom, the frame 100 inside
        // its right edge, the tab strip filling the frame. On every page the grids are 50
        // twips narrower than the strip and the buttons end 50 above its bottom; a grid stands
        // a tab bar's height (about 350 twips) into the strip, so its height of the strip's
        // less the buttons' and 400 ends it where the buttons begin.
        .margins = {.tabsNarrower = 0,
                    .gridNarrower = 50,
                    .frameAboveBottom = 500,
                    .tabsBottom = 0,
                    .gridAboveButtons = 0},
    };
}

// A grid of the window's own: its columns as designed, no rows.
Grid *designedGrid(const QString &name, const QList<qe::widgets::GridColumn> &columns)
{
    // The grid starts without a parent and gets one when the constructor puts it into a page's
    // layout. Its columns count from 1, while the list given here counts from 0.
    auto *grid = new Grid;
    grid->setObjectName(name);
    grid->setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c)
        grid->setColumn(c + 1, columns[c]);
    grid->setMaxRows(0);
    grid->setOperationMode(Grid::OperationMode::ExtendedSelection);
    frame::FunctionWindow::editsHeaderOnDoubleClick(*grid);
    return grid;
}

// A width of 0 also sets the flag after the width, as for the kit's batch, notice number and waste
// columns. Cells are locked unless the caller says otherwise.
qe::widgets::GridColumn cell(const char *header, double width, bool locked = true)
{
    return {QString::fromUtf8(header), width, width == 0, locked};
}

// A cell that takes its text in full while it is typed: the save's own check holds its length
// and says so.
qe::widgets::GridColumn typedInFull(qe::widgets::GridColumn column)
{
    column.format.maxLength = 0;
    return column;
}

// The button starts disabled; setEntryState enables it by name while a notice is added or
// modified.
QPushButton *pageButton(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setEnabled(false);
    return button;
}

} // namespace

// The base window is built from the declaration first, so its fields, grid and line buttons exist
// by the time the body looks them up by name. The handlers are connected last, after the initial
// choices and texts are in place, so that setting up the window runs none of them.
frmMMakePlan::frmMMakePlan(QWidget *parent)
    : DocumentWindow(noticeWindow(), parent),
      m_specs(designedGrid(u"vasMMakePlans"_s,
                           {cell("项次", 7.62), cell("规格名称", 16.12), cell("规格值", 17.0),
                            typedInFull(cell("测量值", 11.0, false)), cell("判定", 6.62, false)})),
      m_kit(designedGrid(u"SpdLine"_s,
                         {cell("订单批号", 0), cell("生产单号", 0), cell("物料编码", 9),
                          cell("名称", 9), cell("规格", 12.62), cell("基本数量", 12.62),
                          cell("损耗", 0), cell("计划数量", 9), cell("已发料数", 9),
                          cell("实际库存", 9), cell("缺料数量", 9), cell("采购单号", 11.12),
                          cell("采购数量", 9), cell("采购交期", 12.5), cell("采购入库数", 9.62)})),
      m_tip(new QLabel), m_closed(new QLabel(u"结案"_s)), m_printPanel(new QFrame),
      m_calendar(new QCalendarWidget(this))
{
    // One calendar for the five date boxes, shown under the box that opened it.
    m_calendar->setObjectName(u"MonthView1"_s);
    // A popup closes by itself on a click outside it. Changing the window flags can alter
    // visibility, so the calendar is hidden explicitly afterwards.
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->hide();
    // The window filters these boxes' events itself: eventFilter remembers the box pressed in
    // m_dateTarget, and the calendar's click writes the day there.
    for (const QString &name :
         {u"txtProdDate"_s, u"txtOutDate"_s, u"txtDecDate"_s, u"txtMustDate"_s, u"txtActDate"_s})
        field(name)->installEventFilter(this);
    handle(m_calendar, &QCalendarWidget::clicked, [this](QDate day) {
        m_calendar->hide();
        if (m_dateTarget)
            m_dateTarget->setText(dateText(qe::OleDate::fromDate(day)));
    });

    // The material page's own rebuild, the inspection items' page and the kit tracking.
    auto *refresh = pageButton(u"cmdRefresh"_s, u"刷新物料明细"_s);
    lineButtonRow().insertWidget(0, refresh);
    auto *specPage = new QWidget;
    auto *specLayout = new QVBoxLayout(specPage);
    specLayout->addWidget(m_specs, 1);
    auto *specRefresh = pageButton(u"cmdRefresh2"_s, u"刷新明细"_s);
    auto *specButtons = new QHBoxLayout;
    specButtons->addWidget(specRefresh);
    specButtons->addStretch(1);
    specLayout->addLayout(specButtons);
    addPage(specPage, u"制程说明"_s);
    // The kit tracking is as high as the other pages' grids, the buttons' place left empty.
    auto *kitPage = new QWidget;
    auto *kitLayout = new QVBoxLayout(kitPage);
    kitLayout->addWidget(m_kit, 1);
    kitLayout->addSpacing(specRefresh->sizeHint().height());
    addPage(kitPage, u"齐套跟踪"_s);
    linePages().setObjectName(u"sstMMakePlan"_s);

    // The kinds of notice, the batch's tip and the closed mark, and the print panel.
    auto *types = new QGroupBox(u"生产性质"_s);
    auto *typeRow = new QHBoxLayout(types);
    // The buttons share one parent, so Qt lets one be checked at a time. A change emits toggled
    // twice, once for the button going off, and only the one going on applies the rule.
    for (int t = 0; t < TypeCaptions.size(); ++t) {
        auto *option = new QRadioButton(TypeCaptions[t]);
        option->setObjectName(u"optPrdType%1"_s.arg(t + 1));
        option->setEnabled(false);
        typeRow->addWidget(option);
        m_types.append(option);
        handle(option, &QRadioButton::toggled, [this](bool on) {
            if (on)
                applyTypeRule();
        });
    }
    m_tip->setObjectName(u"lblProdNoTip"_s);
    m_tip->setStyleSheet(u"color: red"_s);
    m_closed->setObjectName(u"lblStatus"_s);
    m_closed->setStyleSheet(u"color: red; font-weight: bold"_s);
    m_closed->hide();
    m_printPanel->setObjectName(u"Picture1"_s);
    m_printPanel->setFrameShape(QFrame::Box);
    auto *printRow = new QHBoxLayout(m_printPanel);
    auto *noticePrint = new QPushButton(u"制造通知单"_s);
    noticePrint->setObjectName(u"Command2"_s);
    auto *instructionPrint = new QPushButton(u"生产指令单"_s);
    instructionPrint->setObjectName(u"Command3"_s);
    printRow->addWidget(noticePrint);
    printRow->addWidget(instructionPrint);
    m_printPanel->hide();
    auto *row = new QHBoxLayout;
    row->addWidget(types);
    row->addWidget(m_tip);
    row->addStretch(1);
    row->addWidget(m_closed);
    row->addWidget(m_printPanel);
    addAboveLines(row);

    auto *department = new QPushButton(u"…"_s);
    department->setObjectName(u"cmdQueryDepartmentID"_s);
    department->setMaximumWidth(32);
    department->setEnabled(false);
    frame::placeBeside(*field(u"txtDepartmentID"_s), department);
    // The position in the list is the stored status: 0 open, 1 cleared, 2 cancelled. showNotice
    // sets the index from it and writeStatus stores the index, so the order must not change.
    qobject_cast<QComboBox *>(field(u"cbostatus"_s))->addItems({u"未清"_s, u"已清"_s, u"取消"_s});
    // A click on a customer or month node empties the window but leaves the status shown.
    shell::KeepChoiceThroughClear(*qobject_cast<QComboBox *>(field(u"cbostatus"_s)));

    commands().on(Command::Query, [this] { QureyClick(); });
    // Modify and Delete show their errors under the caption with the critical icon, as the
    // tree's click does; the other handlers keep the window's box.
    commands().showErrorsIn({Command::Update, Command::Delete}, shell::ErrorBox::critical());
    handle(noticePrint, &QPushButton::clicked, [this](bool) { openPrint(u"FrmQueryMMakePlan"_s); });
    handle(instructionPrint, &QPushButton::clicked,
           [this](bool) { openPrint(u"FrmQueryMMakePlan2"_s); });
    handle(department, &QPushButton::clicked, [this](bool) {
        frame::openPicker<frame::PickerWindow>(
            *this, u"frmQueryDepartment"_s, [&](frame::PickerWindow &finder) {
                finder.setTarget(
                    frame::TextBoxTarget{qobject_cast<QLineEdit *>(field(u"txtDepartmentID"_s))});
            });
    });
    handle(refresh, &QPushButton::clicked, [this](bool) { refreshMaterials(); });
    handle(specRefresh, &QPushButton::clicked, [this] { refreshSpecs(); },
           {.icon = qe::ui::Icon::Critical, .title = Caption});
    // The signal activated comes only from the user's choice. With currentIndexChanged, showNotice
    // and AddClick would write a status to the database just by setting the box.
    handle(qobject_cast<QComboBox *>(field(u"cbostatus"_s)), &QComboBox::activated,
           [this](int index) { writeStatus(index); });
    // Unlike textEdited, textChanged also fires when the program sets the text. showNotice depends
    // on this: filling in the batch number is what loads a stored notice's lines.
    handle(qobject_cast<QLineEdit *>(field(u"TxtProdNo"_s)), &QLineEdit::textChanged,
           [this] { batchEntered(); }, {.icon = qe::ui::Icon::Critical, .title = Caption});
    // This too reacts to text set by the program, so a quantity filled in by batchEntered or
    // showNotice refreshes the needed quantities as typing does.
    handle(qobject_cast<QLineEdit *>(field(u"TxtProdQty"_s)), &QLineEdit::textChanged,
           [this](const QString &) { quantityChanged(); });
    // The product is looked up on leaving the box, not on each key, because an unknown one raises
    // a message and empties the box.
    frame::onLostFocus(*field(u"txtItemNo"_s), [this] { productEntered(); });
    handle(&grid(), &Grid::changed, [this](int col, int row) { materialChanged(col, row); });
}

bool frmMMakePlan::eventFilter(QObject *watched, QEvent *event)
{
    // The press only opens the calendar and is then handed on, so the box still gets its focus and
    // cursor. A box that is read-only, as while it is locked, opens none.
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && event->type() == QEvent::MouseButtonPress && !box->isReadOnly()) {
        m_dateTarget = box;
        m_calendar->move(box->mapToGlobal(QPoint(0, box->height())));
        m_calendar->show();
        m_calendar->raise();
        m_calendar->setFocus();
    }
    return DocumentWindow::eventFilter(watched, event);
}

// The name must belong to a button that exists in this window: the search result is dereferenced
// untested.
QAbstractButton &frmMMakePlan::button(const QString &name) const
{
    return *findChild<QAbstractButton *>(name);
}

// The kind counts from 1 in the order of TypeCaptions; 0 means that no option is checked, as after
// setPrdType with a value out of range.
int frmMMakePlan::prdType() const
{
    for (int t = 0; t < m_types.size(); ++t)
        if (m_types[t]->isChecked())
            return t + 1;
    return 0;
}

// A kind from 1 to 4 checks its button, and the toggled signal then applies the field rule, though
// only if the button was not checked before. A caller that needs the rule in either case must call
// applyTypeRule itself, as AddClick does.
void frmMMakePlan::setPrdType(int type)
{
    if (type >= 1 && type <= m_types.size()) {
        m_types[type - 1]->setChecked(true);
        return;
    }
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for a moment to leave none chosen.
    for (QRadioButton *option : std::as_const(m_types)) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

double frmMMakePlan::quantity() const
{
    return frame::numericValue(fieldText(u"TxtProdQty"_s));
}

// Filling the tree selects a node; the click that follows shows it.
void frmMMakePlan::Form_Load()
{
    fillTreMMakePlan();
    TreeviewClick();
}

// The choice is kept even when the window is not open, since fillTreMMakePlan reads m_listing when
// the window loads. An open window is refilled at once.
void frmMMakePlan::listNotices(bool open)
{
    m_listing = open ? prodstore::NoticeStatus::Open : prodstore::NoticeStatus::History;
    if (!isOpen())
        return;
    fillTreMMakePlan();
    TreeviewClick();
}

// Only selects the node and leaves a mark; the notice is shown when Form_Activate next runs. A
// number not in the tree gives false and sets no mark.
bool frmMMakePlan::selectNotice(const QString &number)
{
    if (!selectDocumentNode(number))
        return false;
    blnRet = true;
    return true;
}

void frmMMakePlan::Form_Activate()
{
    // The mark works once. Without it, each return to this window would read the notice again and
    // wipe entries in progress.
    if (!blnRet)
        return;
    blnRet = false;
    tree().setFocus();
    TreeviewClick();
}

// Builds customers and their notices for the current listing and user, then selects the highest
// notice number over all customers. With no notices it selects node 1, the root. Showing the node
// is left to the caller.
void frmMMakePlan::fillTreMMakePlan()
{
    prodrules::clsBusMMakePlanh notices;
    const QString user = shell::Session::current().userId;
    QStringList customers;
    // The customers' read traps no error of its own: the window shows it, and its tree then
    // holds the root alone.
    bool listed = false;
    trapped([&] { listed = notices.QueryAllCustNo(customers, user, m_listing).toInt() == 1; },
            shell::ErrorBox::critical(Caption));
    if (listed)
        customers.removeFirst(); // the list's placeholder
    else
        customers.clear();
    // These two are shared by the calls made for each customer, so the comparison runs across the
    // whole tree and not within one branch.
    double highest = 0;
    QString newest;
    loadGroupedTree(
        RootText, customers, [](const QString &customer) { return customer; },
        [&](const QString &customer) {
            // The first element of the result is no notice, so the loop starts at 1: a list of
            // four entries gives three nodes. A failed query gives the customer no notices.
            QList<double> numbers;
            QStringList texts;
            if (notices.QueryByCustNo(numbers, customer, user, m_listing) == 1)
                for (qsizetype i = 1; i < numbers.size(); ++i) {
                    texts.append(digits(numbers[i]));
                    if (numbers[i] > highest) {
                        highest = numbers[i];
                        newest = texts.last();
                    }
                }
            return texts;
        });
    if (newest.isEmpty() || !selectDocumentNode(newest))
        tree().selectNode(tree().node(1));
}

// Switches what setMode does not cover for this window. The customer, product and batch boxes end
// up locked in both states; applyTypeRule has to run afterwards to open those the kind allows.
void frmMMakePlan::setEntryState(bool editing)
{
    for (QRadioButton *option : std::as_const(m_types))
        option->setEnabled(editing);
    for (const QString &name : {u"cmdRefresh"_s, u"cmdRefresh2"_s, u"cmdQueryDepartmentID"_s})
        button(name).setEnabled(editing);
    m_specs->setOperationMode(editing ? Grid::OperationMode::Normal
                                      : Grid::OperationMode::ExtendedSelection);
    // The status is set straight on a shown notice, never while one is edited.
    shell::SetFieldLocked(*field(u"cbostatus"_s), editing);
    // Locked whatever the state is. UpdateClick leaves it so, which keeps a stored notice on its
    // batch, product and customer.
    for (const QString &name : {u"txtCustNo"_s, u"txtItemNo"_s, u"TxtProdNo"_s})
        shell::SetFieldLocked(*field(name), true);
}

void frmMMakePlan::applyTypeRule()
{
    // A general notice takes its product and customer from its batch; the others are typed
    // and get a batch of their own at the save. A shown notice opens the same boxes, where
    // a batch typed only reloads the batch's data; Modify keeps all three locked.
    const int type = prdType();
    // Without a kind there is no rule to apply, and while modifying the locks from setEntryState
    // must stand.
    if (type < 1 || m_mode == WindowMode::Modifying)
        return;
    const bool general = type == 1;
    shell::SetFieldLocked(*field(u"txtItemNo"_s), general);
    shell::SetFieldLocked(*field(u"txtCustNo"_s), general);
    shell::SetFieldLocked(*field(u"TxtProdNo"_s), !general);
    if (general)
        field(u"TxtProdNo"_s)->setEnabled(true);
    if (!isAdding())
        return;
    // Only a new notice has its batch box emptied. On a shown notice this would wipe the stored
    // number. The emptied box runs batchEntered, which returns at once on an empty text.
    field(u"TxtProdNo"_s)->setEnabled(general);
    setFieldText(u"TxtProdNo"_s, {});
}

void frmMMakePlan::treeClick()
{
    // A display reached while a notice is being added or modified (the navigator opening the
    // window again, Query) leaves the tree off: only Cancel or a save turns it on again.
    const bool treeOn = tree().isEnabledTo(this);
    // Clearing first also makes sure that the batch number written later is a change of text,
    // without which no signal would load the lines.
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    m_specs->setMaxRows(0);
    m_tip->clear();
    // The mode is set before anything is filled in, because showNotice sets off applyTypeRule and
    // batchEntered, and both act by mode. Still in adding mode, they would empty the batch box or
    // load the engineering sheet.
    m_mode = WindowMode::Viewing;
    const QTreeWidgetItem *node = tree().currentItem();
    // A notice is a node with at least two above it, the customer and the root. The root and the
    // customers leave the window empty.
    const bool notice = node && node->parent() && node->parent()->parent();
    if (notice) {
        core::clsMMakePlanh header;
        header.WoNo = node->text(0).toDouble();
        if (prodrules::clsBusMMakePlanh().QueryByID(header) == 1)
            showNotice(header);
        fillKit(frame::numericValue(fieldText(u"txtWoNo"_s)));
    }
    // The order matters: setEntryState locks the three key boxes, and applyTypeRule then opens
    // those that fit the kind. The other way round they would all stay locked.
    setMode(WindowMode::Viewing, notice);
    setEntryState(false);
    tree().setEnabled(treeOn);
    if (notice)
        applyTypeRule();
}

void frmMMakePlan::showNotice(const core::clsMMakePlanh &notice)
{
    if (std::optional<core::clsPOrder> batch = batchOf(notice.ProdNo))
        if (std::optional<core::clsBOrderi> line = orderLineOf(*batch))
            setFieldText(u"txtBkQty"_s, plain(line->BkQty));
    // The notice number goes in before the batch number, because the batch's handler reads it from
    // this field to find the stored lines.
    setFieldText(u"txtWoNo"_s, digits(notice.WoNo));
    setFieldText(u"txtWoDate"_s, dateText(notice.WoDate));
    setPrdType(notice.PrdType); // the batch is read as the notice's kind takes it
    setFieldText(u"TxtProdNo"_s, digits(notice.ProdNo));
    setFieldText(u"txtCustNo"_s, notice.CustNo);
    setFieldText(u"txtItemNo"_s, notice.ItemNo);
    setFieldText(u"txtDepartmentID"_s, notice.DepartmentID);
    setFieldText(u"TxtOrdQty"_s, plain(notice.OrdQty));
    setFieldText(u"txtPrdCan"_s, plain(notice.PrdCan));
    // Runs quantityChanged, which computes the needed quantity of the lines just loaded anew and
    // sets the closed mark. It therefore has to follow the batch number, which brings in the lines
    // and the quantity stocked in.
    setFieldText(u"TxtProdQty"_s, plain(notice.ProdQty));
    setFieldText(u"txtProdDate"_s, dateText(notice.ProdDate));
    setFieldText(u"txtOutDate"_s, dateText(notice.OutDate));
    setFieldText(u"txtRemark"_s, notice.Remark);
    setFieldText(u"txtMustDate"_s, dateText(notice.MustDate));
    setFieldText(u"txtDecide"_s, notice.Decide);
    setFieldText(u"txtDecDate"_s, dateText(notice.DecDate));
    if (std::optional<core::clsEItem> product = itemOf(notice.ItemNo))
        setFieldText(u"txtChildType"_s, product->ChildType);
    qobject_cast<QComboBox *>(field(u"cbostatus"_s))->setCurrentIndex(notice.Status);
}

// Runs at each change of the batch box and has two outcomes. For a notice being added it copies
// the batch's data into the header and loads the product's engineering sheet; for a stored one it
// loads the notice's own lines. Wrong numbers are reported in the red tip, not in a message box,
// since a half-typed number is looked up as well.
void frmMMakePlan::batchEntered()
{
    const QString text = fieldText(u"TxtProdNo"_s);
    // While adding, only a general notice takes data from a batch. On a stored notice any kind
    // passes, because this is the way its lines are loaded.
    if ((prdType() != 1 && isAdding()) || text.isEmpty() || !frame::isNumeric(text))
        return;
    const std::optional<core::clsPOrder> batch = batchOf(frame::numericValue(text));
    // Emptied before the batch is tested, so that lines of the batch entered before do not stay
    // under a number that is refused.
    grid().setMaxRows(0);
    m_specs->setMaxRows(0);
    if (!batch) {
        m_tip->setText(u"订单批号不存在"_s);
        return;
    }
    const bool general = prdType() == 1;
    // The other kinds have no such condition here. A closed batch below is refused only while
    // adding, so an old notice on a closed batch can still be shown.
    if (general && batch->OrderMode != OwnProduction) {
        m_tip->setText(u"不是自制加工单，请重输！"_s);
        field(u"TxtProdNo"_s)->setFocus();
        return;
    }
    if (general && batch->Status == 1 && isAdding()) {
        m_tip->setText(u"已经结案，请重新输入！"_s);
        field(u"TxtProdNo"_s)->setFocus();
        return;
    }
    // Total stocked in and last stock date come from the batch in both cases. changeLocked later
    // reads this field to decide whether the notice may still be changed.
    setFieldText(u"txtOutqty"_s, plain(batch->InQty));
    setFieldText(u"txtActDate"_s, dateText(batch->InDate));
    if (!isAdding()) {
        // A stored notice: its own lines, as stored.
        const double woNo = frame::numericValue(fieldText(u"txtWoNo"_s));
        QList<core::clsMMakePlani> materials;
        if (prodrules::clsBusMMakePlani().QueryByWoNo(materials, woNo) == 1) {
            grid().setMaxRows(int(materials.size()));
            for (int r = 1; r <= materials.size(); ++r) {
                const core::clsMMakePlani &m = materials[r - 1];
                grid().setText(r, ItemCol, m.ItemNo);
                // An item missing from the master keeps its code and quantities but has no name,
                // and preCheckMaterials refuses a line without a name.
                if (std::optional<core::clsEItem> item = itemOf(m.ItemNo)) {
                    grid().setText(r, NameCol, item->ItemName);
                    grid().setText(r, DescCol, item->ItemDesc);
                    grid().setText(r, UnitCol, item->Unit);
                }
                grid().setText(r, DosageCol, plain(m.Dosage));
                grid().setText(r, WasteCol, plain(m.Waste));
                grid().setText(r, NeedCol, plain(m.NeedQty));
                grid().setText(r, RemarkCol, m.Remark);
            }
        }
        QList<core::clsMMakePlans> specs;
        if (prodrules::clsBusMMakePlans().QueryByWoNo(specs, woNo) == 1) {
            m_specs->setMaxRows(int(specs.size()));
            for (int r = 1; r <= specs.size(); ++r) {
                const core::clsMMakePlans &s = specs[r - 1];
                m_specs->setText(r, SpecNoCol, QString::number(s.No));
                m_specs->setText(r, SpecItemCol, s.ProjItem);
                m_specs->setText(r, SpecDescCol, s.ProjDesc);
                m_specs->setText(r, MeasuredCol, s.StdValue);
                m_specs->setText(r, DecideCol, s.Decide);
            }
        }
        // Stops before the header is filled from the batch, which would overwrite the stored
        // customer, quantities and remark.
        return;
    }
    const std::optional<core::clsBOrderi> line = orderLineOf(*batch);
    // The proposed production quantity is the order plus the spare: 100 ordered and 5 spare give
    // 105. A batch without an order line counts no spare.
    const double spare = line ? line->BkQty : 0;
    setFieldText(u"txtCustNo"_s, batch->CustNo);
    setFieldText(u"txtItemNo"_s, batch->ItemNo);
    setFieldText(u"TxtOrdQty"_s, plain(batch->OrdQty));
    setFieldText(u"txtOutDate"_s, dateText(batch->DeliverDate));
    setFieldText(u"txtBkQty"_s, plain(spare));
    // Set before the sheet is loaded, since loadSheetMaterials multiplies each dosage by the
    // quantity in this field.
    setFieldText(u"TxtProdQty"_s, plain(spare + batch->OrdQty));
    m_tip->clear();
    setFieldText(u"txtRemark"_s, line ? line->Remark : QString());
    loadSheetMaterials(batch->ItemNo,
                       u"该物料还没有维护制程设置，请到“工程管理－制程设置”模块维护"_s);
    loadSheetSpecs(batch->ItemNo);
    if (std::optional<core::clsEItem> product = itemOf(batch->ItemNo))
        setFieldText(u"txtChildType"_s, product->ChildType);
}

// The counterpart of batchEntered for a product typed by hand. It acts only while adding, so
// leaving the box of a shown notice changes nothing.
void frmMMakePlan::productEntered()
{
    const QString product = fieldText(u"txtItemNo"_s).trimmed();
    if (!isAdding() || product.isEmpty())
        return;
    const std::optional<core::clsEItem> item = itemOf(product);
    grid().setMaxRows(0);
    m_specs->setMaxRows(0);
    // The grids are already empty here; product and type are cleared too, so an unknown product
    // cannot stay in the form.
    if (!item) {
        say(u"产品编号不存在"_s);
        setFieldText(u"txtItemNo"_s, {});
        setFieldText(u"txtChildType"_s, {});
        return;
    }
    setFieldText(u"txtChildType"_s, item->ChildType);
    loadSheetMaterials(fieldText(u"txtItemNo"_s), u"没有制程设置或者制程设置没有物料"_s);
    loadSheetSpecs(fieldText(u"txtItemNo"_s));
}

// Fills the material grid from the product's engineering sheet. The callers empty the grid first,
// so a product without a sheet leaves no lines and brings the caller's message.
void frmMMakePlan::loadSheetMaterials(const QString &product, const QString &noneMessage)
{
    core::clsEItem sheetOf;
    sheetOf.ItemNo = product;
    QList<core::clsEProjecti> sheet;
    if (engrules::clsBusEProjecti().QueryByGoodsNo(sheet, sheetOf) != 1) {
        say(noneMessage);
        return;
    }
    grid().setMaxRows(int(sheet.size()));
    for (int r = 1; r <= sheet.size(); ++r) {
        const core::clsEProjecti &line = sheet[r - 1];
        grid().setText(r, ItemCol, line.PartNo);
        if (std::optional<core::clsEItem> item = itemOf(line.PartNo)) {
            grid().setText(r, NameCol, item->ItemName);
            grid().setText(r, DescCol, item->ItemDesc);
            grid().setText(r, UnitCol, item->Unit);
        }
        grid().setText(r, DosageCol, plain(line.Dosage));
        grid().setText(r, WasteCol, plain(line.Waste));
        // Needed quantity is production quantity times dosage, raised by the waste share: 100
        // pieces at dosage 2 with waste 0.05 give 210. It is rounded to two decimals.
        grid().setText(r, NeedCol, plain(rounded(quantity() * line.Dosage * (1 + line.Waste), 2)));
        grid().setText(r, RemarkCol, line.Remark);
    }
}

// A product without inspection items is no error: no message comes and the grid stays as the
// caller emptied it. Measured value and decision are left blank for the user.
void frmMMakePlan::loadSheetSpecs(const QString &product)
{
    core::clsEItem sheetOf;
    sheetOf.ItemNo = product;
    QList<core::clsEProjects> items;
    if (engrules::clsBusEProjects().QueryByItemNo(items, sheetOf) != 1)
        return;
    m_specs->setMaxRows(int(items.size()));
    for (int r = 1; r <= items.size(); ++r) {
        m_specs->setText(r, SpecNoCol, QString::number(items[r - 1].No));
        m_specs->setText(r, SpecItemCol, items[r - 1].ProjItem);
        m_specs->setText(r, SpecDescCol, items[r - 1].ProjDesc);
    }
}

void frmMMakePlan::quantityChanged()
{
    // An emptied box keeps the present needs, so clearing it to type another number does not turn
    // the column to zeros on the way.
    if (fieldText(u"TxtProdQty"_s).trimmed().isEmpty())
        return;
    const double p = quantity();
    // Each line is computed from its own dosage and waste without rounding to fixed decimals,
    // unlike loadSheetMaterials and materialChanged.
    for (int r = 1; r <= grid().maxRows(); ++r)
        grid().setText(r, NeedCol,
                       plain(p * frame::numericValue(grid().text(r, DosageCol)) *
                             (1 + frame::numericValue(grid().text(r, WasteCol)))));
    // The closed mark shows once the total stocked in reaches the production quantity: with 100
    // planned it appears at 100 and stays hidden at 99.
    m_closed->setVisible(p <= frame::numericValue(fieldText(u"txtOutqty"_s)));
}

// An edited item code fills the row from the item master and is then checked against the other
// rows. An edited dosage or waste only recomputes the row's need; the remaining columns trigger
// nothing.
void frmMMakePlan::materialChanged(int col, int row)
{
    grid().setActiveCell(row, col);
    if (col == ItemCol) {
        fillMaterialItem(row);
        checkMaterialDup(row);
    } else if (col == DosageCol || col == WasteCol) {
        // Four decimals are kept here: quantity 3 at dosage 0.33333 without waste is 0.99999 and
        // shows as 1.
        grid().setText(row, NeedCol,
                       plain(rounded(quantity() * frame::numericValue(grid().text(row, DosageCol)) *
                                         (1 + frame::numericValue(grid().text(row, WasteCol))),
                                     4)));
    }
}

void frmMMakePlan::fillMaterialItem(int row)
{
    const QString code = grid().text(row, ItemCol).trimmed();
    // Kind 2, rework, may use the product itself as material; for the others it would consume
    // itself. The comparison ignores case and outer blanks.
    if (prdType() != 2 && code.toUpper() == fieldText(u"txtItemNo"_s).trimmed().toUpper()) {
        say(u"材料编号不能跟产品编号相同，请修改"_s);
        grid().setFocus();
        grid().setText(row, ItemCol, {});
        return;
    }
    const std::optional<core::clsEItem> item = itemOf(code);
    // An unknown item, or one whose AsseItem is 1, is not accepted: code, name, specification and
    // unit are emptied without a message, and the save then refuses the nameless row.
    if (!item || item->AsseItem == 1) {
        for (int c = ItemCol; c <= UnitCol; ++c)
            grid().setText(row, c, {});
        return;
    }
    grid().setText(row, NameCol, item->ItemName);
    grid().setText(row, DescCol, item->ItemDesc);
    grid().setText(row, UnitCol, item->Unit);
    // A new material starts at dosage 1 with the waste of the item master, so at quantity 100 and
    // waste 0.05 the need is 105.
    grid().setText(row, DosageCol, u"1"_s);
    grid().setText(row, WasteCol, plain(item->Waste));
    grid().setText(row, NeedCol, plain(rounded((1 + item->Waste) * quantity(), 2)));
}

// Compares the row's code with all other rows and, on a match, empties the row just edited, not
// the earlier one. The codes are trimmed but compared with case.
bool frmMMakePlan::checkMaterialDup(int row)
{
    const QString code = grid().text(row, ItemCol).trimmed();
    for (int r = 1; r <= grid().maxRows(); ++r) {
        if (r == row || grid().text(r, ItemCol).trimmed() != code)
            continue;
        say(u"产品编号  不能重复，请重新输入！"_s);
        for (int c = ItemCol; c <= UnitCol; ++c)
            grid().setText(row, c, {});
        return true;
    }
    return false;
}

void frmMMakePlan::addLine()
{
    // The product has to be known first, because each material entered is compared with it.
    if (fieldText(u"txtItemNo"_s).trimmed().isEmpty()) {
        say(u"产品编码必须输入"_s);
        field(u"txtItemNo"_s)->setFocus();
        return;
    }
    const int last = grid().maxRows();
    // Only the last row is looked at, which is enough to stop a run of empty rows being added.
    if (last > 0 && grid().text(last, ItemCol).isEmpty()) {
        say(u"上一行不能为空，请输入完整"_s);
        return;
    }
    grid().setMaxRows(last + 1);
    grid().setActiveCell(last + 1, ItemCol);
    grid().setFocus();
}

void frmMMakePlan::refreshMaterials()
{
    const bool general = prdType() == 1;
    if (general && fieldText(u"TxtProdNo"_s).isEmpty()) {
        qe::ui::msgBox(u"订单批号不能为空！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::None, Caption);
        return;
    }
    if (!general && fieldText(u"txtItemNo"_s).isEmpty()) {
        qe::ui::msgBox(u"产品编号不能为空！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::None, Caption);
        return;
    }
    // The other kinds have no order batch to start from, so their lines come from the typed
    // product; productEntered does this only while adding.
    if (!general) {
        productEntered();
        return;
    }
    const std::optional<core::clsPOrder> batch =
        batchOf(frame::numericValue(fieldText(u"TxtProdNo"_s)));
    // A batch that is not found leaves the present lines alone. From here on they are dropped, and
    // a product without a sheet leaves the grid empty.
    if (!batch)
        return;
    grid().setMaxRows(0);
    core::clsEItem sheetOf;
    sheetOf.ItemNo = fieldText(u"txtItemNo"_s);
    QList<core::clsEProjecti> sheet;
    if (engrules::clsBusEProjecti().QueryByGoodsNo(sheet, sheetOf) != 1)
        return;
    grid().setMaxRows(int(sheet.size()));
    for (int r = 1; r <= sheet.size(); ++r) {
        const core::clsEProjecti &line = sheet[r - 1];
        grid().setText(r, ItemCol, line.PartNo);
        if (std::optional<core::clsEItem> item = itemOf(line.PartNo)) {
            grid().setText(r, NameCol, item->ItemName);
            grid().setText(r, DescCol, item->ItemDesc);
            grid().setText(r, UnitCol, item->Unit);
        }
        grid().setText(r, DosageCol, plain(line.Dosage));
        grid().setText(r, WasteCol, plain(line.Waste));
        // The need counts from the batch's order quantity, not from the production quantity in the
        // form. With 100 ordered, dosage 2 and waste 0.05 it is 210, whatever TxtProdQty holds. A
        // later change of the production quantity computes it again.
        grid().setText(r, NeedCol, plain(line.Dosage * batch->OrdQty * (1 + line.Waste)));
    }
}

// Measured values and decisions already typed are lost with the old rows, as the sheet supplies
// only number, name and description.
void frmMMakePlan::refreshSpecs()
{
    m_specs->setMaxRows(0);
    loadSheetSpecs(fieldText(u"txtItemNo"_s));
}

void frmMMakePlan::fillKit(double woNo)
{
    // An error in this query is trapped here, so treeClick still goes on to set the mode and the
    // locks for the notice.
    trapped([&] {
        // One empty row, nothing left of the notice shown before.
        m_kit->setMaxRows(0);
        m_kit->setMaxRows(1);
        const QList<QVariantList> rows = kitTracking(woNo);
        for (int r = 1; r <= rows.size(); ++r) {
            const QVariantList &row = rows[r - 1];
            // The query's 15 values match the 15 columns given to m_kit in the constructor. Values
            // count from 0 and grid columns from 1.
            for (int c = 1; c <= 15; ++c) {
                const QVariant &value = row[c - 1];
                QString text = value.isNull() ? QString()
                               : value.typeId() == QMetaType::QDateTime
                                   ? value.toDate().toString(Qt::ISODate)
                                   : value.toString();
                // Column 11 is the shortage, negative when material is lacking. A value of -2.5
                // shows on red, 5 gives a white empty cell, and no value at all gives a red empty
                // one.
                if (c == 11) {
                    const bool short_ = value.isNull() || value.toDouble() < 0;
                    m_kit->setBackColor(r, c, short_ ? QColor(255, 0, 0) : QColor(255, 255, 255));
                    text = !value.isNull() && value.toDouble() < 0
                               ? plain(rounded(value.toDouble(), 4))
                               : QString();
                } else if (value.typeId() == QMetaType::Double) {
                    text = plain(value.toDouble());
                }
                m_kit->setText(r, c, text);
            }
            // Grows the grid by one row at a time, so an empty row always follows the last filled
            // one: three result rows end in a grid of four.
            m_kit->setMaxRows(r + 1);
        }
    });
}

// Writes the status straight to the stored notice, outside the save and its checks. Without a
// notice number in the form, as on a customer node, nothing is written.
void frmMMakePlan::writeStatus(int status)
{
    if (fieldText(u"txtWoNo"_s).trimmed().isEmpty())
        return;
    qe::db::Connection::ofThread().exec(
        {u"update T_MMakePlanh set F_Status = ? where F_WoNo = ?"_s,
         {status, qe::db::exactNumber(frame::numericValue(fieldText(u"txtWoNo"_s)))}});
}

void frmMMakePlan::AddClick()
{
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    m_specs->setMaxRows(0);
    m_kit->setMaxRows(0);
    linePages().setCurrentIndex(0);
    m_tip->clear();
    // The mode has to be adding before the kind is set, because applyTypeRule opens and empties
    // the batch box only in that mode.
    setMode(WindowMode::Adding);
    setEntryState(true);
    setPrdType(1);
    // Called directly because setPrdType emits no signal when the first option is already checked
    // from the notice shown before.
    applyTypeRule();
    // The day's next number; the save takes it again if another workstation took it first.
    const qe::OleDate day = shell::GetServerDate();
    prodrules::clsBusMMakePlanh notices;
    double highest = 0;
    double number = 0;
    // A day without notices starts at its eight date digits times 1000 plus 1, so the last three
    // digits count from 001. Otherwise the day's highest number plus 1 is proposed, and 007 leads
    // to 008.
    if (const qint16 dayHasNotices = notices.QueryDate(day); dayHasNotices == 0)
        number = day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    else if (dayHasNotices == 1 && notices.QueryMaxWoNo(day, highest) == 1)
        number = highest + 1;
    setFieldText(u"txtWoNo"_s, digits(number));
    setFieldText(u"txtWoDate"_s, dateText(day));
    field(u"TxtProdNo"_s)->setFocus();
    // The mark may still be visible from the notice shown before, and quantityChanged does not
    // touch it while the quantity is empty.
    m_closed->hide();
    qobject_cast<QComboBox *>(field(u"cbostatus"_s))->setCurrentIndex(0);
}

namespace {

// Why production that began on the notice's batch keeps the notice from a change.
void tellProductionBegan(qint16 why)
{
    // Expects StockedIn or MaterialTaken; anything that is not StockedIn gets the message about
    // taken material.
    qe::ui::msgBox(why == StockedIn ? u"已经做生产入库，禁止修改或删除！"_s
                                    : u"已做领料单，禁止修改或删除！"_s,
                   qe::ui::Buttons::Ok, qe::ui::Icon::Information, Caption);
}

// Only a general notice may be deleted; the others keep the order batch they made.
void tellNotGeneral()
{
    qe::ui::msgBox(u"非一般制令，禁止删除！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

} // namespace

// Tells the user the reason and returns true when the notice may not be changed. The field already
// on screen is tested first, then the kind for a delete, and the database is asked last. The
// quantity stocked in is the one loaded with the notice, so it can be out of date.
bool frmMMakePlan::changeLocked(bool deleting)
{
    if (frame::numericValue(fieldText(u"txtOutqty"_s)) > 0) {
        tellProductionBegan(StockedIn);
        return true;
    }
    if (deleting && prdType() != 1) {
        tellNotGeneral();
        return true;
    }
    if (stockrules::clsBusWTakeh().QueryForMMakePlan(
            frame::numericValue(fieldText(u"TxtProdNo"_s))) == 1) {
        tellProductionBegan(MaterialTaken);
        return true;
    }
    return false;
}

void frmMMakePlan::UpdateClick()
{
    if (changeLocked(false))
        return;
    setMode(WindowMode::Modifying);
    setEntryState(true);
    // setEntryState has just enabled the kinds, but a stored notice keeps its kind, so they are
    // switched off again at once.
    for (QRadioButton *option : std::as_const(m_types))
        option->setEnabled(false);
    field(u"TxtProdQty"_s)->setFocus();
}

void frmMMakePlan::NullClick()
{
    // Showing the notice writes its production quantity after the lines, and that recomputes the
    // needs. Reading the batch again puts the stored needs back.
    showSelectedNotice();
    // Cancel reads the shown notice's batch once more, which loads its lines as stored.
    trapped([this] { batchEntered(); }, shell::ErrorBox::critical(Caption));
}

void frmMMakePlan::showSelectedNotice()
{
    // The tree must be on before the click, since treeClick notes whether it is enabled and
    // restores that state at its end.
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

void frmMMakePlan::QureyClick()
{
    frame::openPicker<frmMMakePlanQuery>(
        *this, u"frmMMakePlanQuery"_s,
        [&](frmMMakePlanQuery &finder) { finder.StrType = u"MMP"_s; }, [this] { TreeviewClick(); });
}

void frmMMakePlan::PrintClick()
{
    m_printPanel->setVisible(!m_printPanel->isVisible());
}

void frmMMakePlan::openPrint(const QString &window)
{
    // Hidden before the print window opens, so the panel is closed again when the user comes back.
    m_printPanel->hide();
    openPrintWindow(window);
}

// Always returns false, so a check can show its message, move the focus and fail in one statement.
// Without a field name the focus stays where it is.
bool frmMMakePlan::refuse(const QString &message, const QString &name)
{
    say(message);
    if (!name.isEmpty())
        field(name)->setFocus();
    return false;
}

bool frmMMakePlan::preCheckMaterials()
{
    if (grid().maxRows() == 0)
        return refuse(u"没有明细，不能保存"_s);
    const QString product = fieldText(u"txtItemNo"_s).trimmed().toUpper();
    for (int r = 1; r <= grid().maxRows(); ++r) {
        // The name stands for a valid item: fillMaterialItem fills it only from the master, so
        // this catches an empty row and an unknown code alike.
        if (grid().text(r, NameCol).isEmpty())
            return refuse(u"物料不能为空，请输入"_s);
        if (prdType() != 2 && grid().text(r, ItemCol).trimmed().toUpper() == product)
            return refuse(u"材料编号不能跟产品编号相同，请修改"_s);
        if (!grid().text(r, NeedCol).isEmpty() && !frame::isNumeric(grid().text(r, NeedCol)))
            return refuse(u"生产用量必须是数字！"_s);
    }
    return true;
}

// Checks the entries from which the save makes a batch for a new notice of kinds 2 to 4. Product
// and customer must exist, and department and a positive quantity must be given, because no
// existing order vouches for them.
bool frmMMakePlan::checkOwnBatch()
{
    const QString product = fieldText(u"txtItemNo"_s).trimmed();
    if (product.isEmpty())
        return refuse(u"产品编号不能为空"_s, u"txtItemNo"_s);
    if (!itemOf(product)) {
        // The result is not returned directly, because the wrong product is still to be cleared
        // after the message.
        refuse(u"产品编号错误，请确认"_s, u"txtItemNo"_s);
        setFieldText(u"txtItemNo"_s, {});
        return false;
    }
    if (fieldText(u"txtDepartmentID"_s).trimmed().isEmpty())
        return refuse(u"部门编号不能为空"_s, u"txtDepartmentID"_s);
    if (quantity() <= 0)
        return refuse(u"生产数量不能为空或小于等于零"_s, u"TxtProdQty"_s);
    if (fieldText(u"txtCustNo"_s).trimmed().isEmpty())
        return refuse(u"客户代号不能为空"_s, u"txtCustNo"_s);
    core::clsBCustom customer;
    customer.CustNo = fieldText(u"txtCustNo"_s);
    if (salesrules::clsBusBCustom().queryBCuctom(customer) != 1)
        return refuse(u"客户代号不存在，请重新输入！"_s, u"txtCustNo"_s);
    return true;
}

// Checks the form and fills the header field by field, stopping at the first refusal. After false
// the header is only partly filled and must not be saved. An empty customer is allowed for kinds
// other than the general one.
bool frmMMakePlan::checkNoticeHeader(core::clsMMakePlanh &header)
{
    const auto text = [this](QStringView name) { return fieldText(name.toString()); };
    const auto notDate = [](const QString &t) { return !t.isEmpty() && !frame::shownDateOf(t); };
    // A new notice of another kind makes its batch at the save: the batch checks are its.
    const bool ownBatch = isAdding() && prdType() != 1;
    if (text(u"txtWoNo").isEmpty())
        return refuse(u"制造单号不能为空！"_s);
    header.WoNo = frame::numericValue(text(u"txtWoNo"));
    double highest = 0;
    // If another workstation has saved the proposed number meanwhile, the day's highest number has
    // moved on: with 003 shown and 003 already stored, the notice becomes 004, and the user is
    // told. When the query finds no highest number, the proposed one stays.
    if (isAdding() &&
        prodrules::clsBusMMakePlanh().QueryMaxWoNo(shell::GetServerDate(), highest) == 1 &&
        highest + 1 != header.WoNo) {
        header.WoNo = highest + 1;
        setFieldText(u"txtWoNo"_s, digits(header.WoNo));
        qe::ui::msgBox(u"该制造通知单单号已被占用，系统将自动修改，请留意！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, Caption);
    }
    if (text(u"txtWoDate").isEmpty())
        return refuse(u"日期不能为空"_s);
    header.WoDate = dateOf(text(u"txtWoDate"));
    std::optional<core::clsPOrder> batch;
    // Applies to a general notice and to any stored one, as both already have a batch. A new
    // notice of another kind has none yet, so its batch number stays unset here.
    if (!ownBatch) {
        if (text(u"TxtProdNo").isEmpty())
            return refuse(u"订单批号不能为空，请重新输入！"_s, u"TxtProdNo"_s);
        if (!frame::isNumeric(text(u"TxtProdNo")))
            return refuse(u"订单批号非法，请重新输入！"_s, u"TxtProdNo"_s);
        header.ProdNo = frame::numericValue(text(u"TxtProdNo"));
        batch = batchOf(header.ProdNo);
        if (!batch)
            return refuse(u"订单批号不存在，请重新输入！"_s, u"TxtProdNo"_s);
        if (batch->OrderMode != OwnProduction)
            return refuse(u"订单类型不匹配，您选择的不是“自制加工”类型的订单，请重新输入！"_s,
                          u"TxtProdNo"_s);
    }
    if (prdType() == 1 && text(u"txtCustNo").isEmpty())
        return refuse(u"客户代号不能为空，请重新输入！"_s, u"txtCustNo"_s);
    if (text(u"txtCustNo").size() > 19)
        return refuse(u"客户代号最多19个字符"_s, u"txtCustNo"_s);
    if (!text(u"txtCustNo").trimmed().isEmpty()) {
        core::clsBCustom customer;
        customer.CustNo = text(u"txtCustNo");
        if (salesrules::clsBusBCustom().queryBCuctom(customer) != 1)
            return refuse(u"客户代号不存在，请重新输入！"_s, u"txtCustNo"_s);
        header.CustNo = text(u"txtCustNo");
    }
    header.ItemNo = text(u"txtItemNo");
    if (text(u"txtDepartmentID").isEmpty()) {
        qe::ui::msgBox(u"部门编号不允许为空！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Critical,
                       Caption);
        field(u"txtDepartmentID"_s)->setFocus();
        return false;
    }
    if (text(u"txtDepartmentID").size() > 19)
        return refuse(u"部门编号最多19个字符"_s, u"txtDepartmentID"_s);
    header.DepartmentID = text(u"txtDepartmentID");
    if (!text(u"txtPrdCan").isEmpty() && !frame::isNumeric(text(u"txtPrdCan")))
        return refuse(u"标准产能必须是数字！"_s, u"txtPrdCan"_s);
    header.PrdCan = frame::numericValue(text(u"txtPrdCan"));
    if (!text(u"TxtProdQty").isEmpty() && !frame::isNumeric(text(u"TxtProdQty")))
        return refuse(u"生产数量必须是数字,而且大于0！"_s, u"TxtProdQty"_s);
    header.ProdQty = quantity();
    if (header.ProdQty <= 0)
        return refuse(u"生产输入必须大于0"_s, u"TxtProdQty"_s);
    if (batch) {
        double stored = 0;
        // The batch's produced total already contains a stored notice's own quantity, so that is
        // read and later taken off; otherwise it would count twice.
        if (!isAdding()) {
            core::clsMMakePlanh before;
            before.WoNo = header.WoNo;
            if (prodrules::clsBusMMakePlanh().QueryByID(before) == 1)
                stored = before.ProdQty;
        }
        if (!batchAllows(*batch, header.ProdQty, stored))
            return false;
    }
    // Field names and messages are paired by position, so a date added to one list needs its
    // message at the same place in the other.
    const QStringList dates = {u"txtProdDate"_s, u"txtMustDate"_s, u"txtActDate"_s};
    const QStringList dateMessages = {u"生产日期必须是日期！"_s, u"应完工日期必须是日期！"_s,
                                      u"实际完工日期必须是日期！"_s};
    for (int d = 0; d < dates.size(); ++d)
        if (notDate(fieldText(dates[d])))
            return refuse(dateMessages[d], dates[d]);
    if (text(u"txtDecide").size() > 19)
        return refuse(u"判定最多19个字符"_s, u"txtDecide"_s);
    if (notDate(text(u"txtDecDate")))
        return refuse(u"判定日期必须是日期！"_s, u"txtDecDate"_s);
    header.OrdQty = frame::numericValue(text(u"TxtOrdQty"));
    // A notice without an order quantity, such as one with a typed product, takes its production
    // quantity as the order quantity.
    if (header.OrdQty == 0)
        header.OrdQty = header.ProdQty;
    // An empty production date is stored as the server's current day, while the other dates stay
    // empty.
    header.ProdDate =
        text(u"txtProdDate").isEmpty() ? shell::GetServerDate() : dateOf(text(u"txtProdDate"));
    header.OutQty = frame::numericValue(text(u"txtOutqty"));
    header.OutDate = dateOf(text(u"txtOutDate"));
    header.Remark = text(u"txtRemark");
    header.PrdType = qint16(prdType());
    header.MustDate = dateOf(text(u"txtMustDate"));
    header.ActDate = dateOf(text(u"txtActDate"));
    header.Decide = text(u"txtDecide");
    header.DecDate = dateOf(text(u"txtDecDate"));
    return true;
}

bool frmMMakePlan::batchAllows(const core::clsPOrder &batch, double quantity, double stored)
{
    // The batch's notices together may not exceed its order and the order line's spare.
    const std::optional<core::clsBOrderi> line = orderLineOf(batch);
    const double spare = line ? line->BkQty : 0;
    // With 100 ordered, 5 spare and 60 already planned, of which this notice holds 40, raising it
    // to 80 makes 60 + 80 - 40 = 100 and passes. Raising it to 90 makes 110 and is refused.
    if (batch.ProdQty + quantity - stored <= batch.OrdQty + spare)
        return true;
    // A new notice gets the largest quantity still allowed written into the box: 105 less 60
    // planned gives 45. A modified one keeps what was typed.
    if (isAdding())
        setFieldText(u"TxtProdQty"_s, plain(batch.OrdQty + spare - batch.ProdQty));
    return refuse(line ? u"累计生产数量不能大于订单数量+备品数量！"_s
                       : u"累计生产数量不能大于订单数量！"_s,
                  u"TxtProdQty"_s);
}

// Turns the grid rows into lines and tests them again as it goes. On a refusal it returns false
// and leaves the rows read so far in the list, so the result must be looked at along with the
// lines. The notice number is filled in by SaveClick.
bool frmMMakePlan::collectMaterialLines(QList<core::clsMMakePlani> &lines)
{
    const QString product = fieldText(u"txtItemNo"_s).trimmed().toUpper();
    for (int r = 1; r <= grid().maxRows(); ++r) {
        const QString item = grid().text(r, ItemCol);
        if (item.trimmed().isEmpty())
            return refuse(u"材料编号不能为空，请输入"_s);
        if (prdType() != 2 && item.trimmed().toUpper() == product)
            return refuse(u"材料编号不能跟产品编号相同，请修改"_s);
        if (!grid().text(r, NeedCol).isEmpty() && !frame::isNumeric(grid().text(r, NeedCol)))
            return refuse(u"生产用量必须是数字！"_s);
        core::clsMMakePlani line;
        line.ItemNo = item;
        line.Dosage = frame::numericValue(grid().text(r, DosageCol));
        line.Waste = frame::numericValue(grid().text(r, WasteCol));
        line.NeedQty = frame::numericValue(grid().text(r, NeedCol));
        line.Remark = grid().text(r, RemarkCol);
        lines.append(line);
    }
    return true;
}

// No rows is a valid result, because a product need not have inspection items. The lengths are
// tested here because the measured value cell takes text of any length.
bool frmMMakePlan::collectSpecLines(QList<core::clsMMakePlans> &lines)
{
    for (int r = 1; r <= m_specs->maxRows(); ++r) {
        if (m_specs->text(r, MeasuredCol).size() > 99)
            return refuse(u"测量值最大99个字符！"_s);
        if (m_specs->text(r, DecideCol).size() > 19)
            return refuse(u"判定最大19个字符！"_s);
        core::clsMMakePlans line;
        line.No = qint16(frame::numericValue(m_specs->text(r, SpecNoCol)));
        line.ProjItem = m_specs->text(r, SpecItemCol);
        line.ProjDesc = m_specs->text(r, SpecDescCol);
        line.StdValue = m_specs->text(r, MeasuredCol);
        line.Decide = m_specs->text(r, DecideCol);
        lines.append(line);
    }
    return true;
}

void frmMMakePlan::SaveClick()
{
    if (!preCheckMaterials())
        return;
    if (isAdding() && prdType() != 1 && !checkOwnBatch())
        return;
    core::clsMMakePlanh header;
    // Stays false if the check ends in a trapped error, so the save stops then as it does after a
    // refusal.
    bool checked = false;
    trapped([&] { checked = checkNoticeHeader(header); },
            {.icon = qe::ui::Icon::Critical, .title = Caption});
    if (!checked)
        return;
    NoticeLines lines;
    // A refusal does not end the save at this point: the two flags travel with the lines to
    // addNotice or updateNotice.
    lines.materialsChecked = collectMaterialLines(lines.materials);
    lines.specsChecked = collectSpecLines(lines.specs);
    // The number is stamped on the lines only now, because checkNoticeHeader may have moved the
    // notice to another one.
    for (core::clsMMakePlani &line : lines.materials)
        line.WoNo = header.WoNo;
    for (core::clsMMakePlans &line : lines.specs)
        line.WoNo = header.WoNo;
    if (isAdding()) {
        std::optional<OwnBatch> own;
        // Only kinds 2 to 4 carry the data for a batch of their own; kind 2, for example, passes
        // the second caption. For a general notice this stays empty, and the callback below then
        // tests its batch.
        if (prdType() != 1)
            own = OwnBatch{fieldText(u"txtCustNo"_s), fieldText(u"txtItemNo"_s), header.ProdQty,
                           header.WoDate, TypeCaptions.value(prdType() - 1)};
        // Kept for comparison, because addNotice may change the number in the header while saving;
        // the form and the user are told only if it did.
        const double shown = header.WoNo;
        // A general notice is held again against its batch as the save's lock finds it.
        const BatchCheck allows = [&](const core::clsPOrder &batch, double stored) {
            return own || batchAllows(batch, header.ProdQty, stored);
        };
        // A header refused ends the save in the refresh; any other failure in the entries.
        const qint16 added = addNotice(header, lines, own, Caption, allows);
        if (added == HeaderRefused)
            return showSelectedNotice();
        if (added != 1)
            return;
        if (header.WoNo != shown) {
            setFieldText(u"txtWoNo"_s, digits(header.WoNo));
            qe::ui::msgBox(u"该制造通知单单号已被占用，系统将自动修改，请留意！"_s,
                           qe::ui::Buttons::Ok, qe::ui::Icon::Information, Caption);
        }
        // The new node is selected, so the closing showSelectedNotice displays the notice just
        // saved.
        putIntoTree(header);
    } else {
        // A notice deleted meanwhile, before the save or while it waits for the notice's
        // lock, is told gone and the entries stay.
        const auto toldGone = [] {
            qe::ui::msgBox(u"该制造通知单已经被删除！"_s, qe::ui::Buttons::Ok,
                           qe::ui::Icon::Critical, Caption);
        };
        core::clsMMakePlanh stored;
        stored.WoNo = header.WoNo;
        if (prodrules::clsBusMMakePlanh().QueryByID(stored) != 1)
            return toldGone();
        const BatchCheck allows = [&](const core::clsPOrder &batch, double storedQty) {
            return batchAllows(batch, header.ProdQty, storedQty);
        };
        const qint16 updated = updateNotice(header, lines, allows);
        if (updated == NoticeGone)
            return toldGone();
        // Success and a refused header both go on to show the notice again, which drops the
        // entries. Any other result leaves the window in modifying mode with the entries intact.
        if (updated != 1 && updated != HeaderRefused)
            return;
    }
    showSelectedNotice();
}

void frmMMakePlan::putIntoTree(const core::clsMMakePlanh &header)
{
    // Takes the first node whose text equals the customer number and adds one under the root if
    // there is none, as for a customer's first notice in this listing. The notice is appended last
    // in its branch.
    QTreeWidgetItem *customer = nullptr;
    for (int n = 1; n <= tree().nodeCount() && !customer; ++n)
        if (QTreeWidgetItem *node = tree().node(n); node->text(0) == header.CustNo)
            customer = node;
    if (!customer)
        customer = tree().addNode(tree().node(1), header.CustNo);
    tree().selectNode(tree().addNode(customer, digits(header.WoNo)));
}

void frmMMakePlan::DeleteClick()
{
    if (changeLocked(true))
        return;
    const QString number = fieldText(u"txtWoNo"_s);
    if (qe::ui::msgBox(u"您确定要删除制造通知单"_s + number + u"吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Question, Caption) != qe::ui::Answer::Yes)
        return;
    // The delete checks the batch once more under its lock: what another workstation stocked
    // in or took since the check above stops it as well.
    const qint16 deleted = deleteNotice(frame::numericValue(number));
    if (deleted == StockedIn || deleted == MaterialTaken)
        return tellProductionBegan(deleted);
    if (deleted == NotGeneral)
        return tellNotGeneral();
    // Any other failure leaves the tree and the shown notice as they are.
    if (deleted != 1)
        return;
    // Once the node is gone the tree's current node is another one, and the click shows that, so
    // the deleted notice does not stay in the form.
    tree().removeNode(tree().currentItem());
    tree().setFocus();
    TreeviewClick();
}

} // namespace prodapp
