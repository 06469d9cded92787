/*
 * Lets a clerk look through, enter, change and delete material take notes, each a header with its
 * lines. Choosing a note in the month tree reloads it from the store; a new note usually starts
 * from its batch, whose order mode sets the source and the lines proposed. Filling a field from
 * code runs the same handlers as typing, so fields must be filled in the order batch, source,
 * department, lines. The mode tells those handlers whether a note is being entered or merely
 * shown. Saving checks the header, then the lines, and writes both in one transaction, which asks
 * again whether the warehouse has issued the note meanwhile.
 */
#include "frmMTake.h"

#include "app/frame/CardWindow.h"
#include "app/frame/DocumentFinder.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "frmMTakeReqty.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/production/clsBusMTaker.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/MaterialTakeRules.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

const QString Caption = u"生管/制造-领料单"_s;
// This text is also the window's record of the state: processed() compares the status field with
// it, so showHeader must write exactly this constant.
const QString Processed = u"已处理"_s;
// Both refusals are shown in the name label and read back from it: departmentLeft recognises a
// code that was not found by comparing the label with these two texts.
const QString NoDepartment = u"部门编号不存在！"_s;
const QString NoOutsourcer = u"外发厂商代号不存在！"_s;
// A header the database refuses, or a change of a note deleted or issued meanwhile: nothing is
// written, and the window goes back to its tree as after any save whose checks passed.
constexpr qint16 HeaderRefused = 2;

// Grid positions, counted from 1 in the order of the columns in takeWindow; a column added or
// moved there must be added or moved here. takeProposedLine also counts on name, description and
// unit standing side by side.
enum {
    ItemCol = 1,
    FinderCol,
    NameCol,
    DescCol,
    UnitCol,
    NeedCol,
    AskCol,
    AllowCol,
    OverCol,
    PlaceCol,
    TakenCol,
    IssuerCol,
    IssueDateCol,
    RemarkCol
};

QString plain(double value)
{
    return qe::numberText(value);
}

// No field or column declares a check here. The rules of the note are in checkTakeHeader and
// collectTakeLines, and the handlers joined in the constructor find the fields by the names given
// here.
frame::DocumentDeclaration takeWindow()
{
    return {
        .window = {.formName = u"frmMTake"_s,
                   .caption = Caption,
                   .logCode = u"Map003"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .wheelToArrowKeys = true,
                   .closesWith = {u"frmCommTip"_s, u"frmMTakeReqty"_s},
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .documentKind = u"领料单"_s,
        .treeName = u"treTake"_s,
        .gridName = u"vasTake"_s,
        .toolbarName = u"tlbTake"_s,
        .fields = {textField(u"txtTakeNo"_s, u"领料单号"_s, 0, 0).fixed(),
                   textField(u"txtTakeDate"_s, u"领料日期"_s, 0, 1).fixed(),
                   textField(u"txtStatus"_s, u"状态"_s, 0, 2).fixed(),
                   textField(u"TxtProdNo"_s, u"订单批号"_s, 1, 0),
                   textField(u"txtProperty"_s, u"制造单号外发单号"_s, 1, 1),
                   // A receiver is chosen from the takers or typed.
                   frame::listField(u"txtReceiver"_s, u"领料人"_s, 2, 0),
                   textField(u"lblReceiverName"_s, {}, 2, 1).fixed(),
                   textField(u"txtDepartNo"_s, u"部门编号"_s, 3, 0),
                   textField(u"lblDepartName"_s, {}, 3, 1).fixed(),
                   textField(u"txtRemark"_s, u"备注"_s, 4, 0)},
        .columns = {column(u"ItemNo"_s, u"物料编号"_s, 12), frame::buttonColumn(3),
                    column({}, u"品名"_s, 12).locked(), column({}, u"规格"_s, 14).locked(),
                    column({}, u"单位"_s, 6).locked(),
                    column(u"NeedQty"_s, u"需求数"_s, 9).locked(),
                    column(u"AskQty"_s, u"申领数"_s, 9),
                    column(u"AllowQty"_s, u"实发数"_s, 9).locked(),
                    column(u"OverQty"_s, u"超领量"_s, 9).locked(),
                    column({}, u"储位"_s, 10).locked(), column({}, u"已领数量"_s, 9).locked(),
                    column(u"Issuer"_s, u"发料人"_s, 9).locked(),
                    column({}, u"发料日期"_s, 11).locked(), column(u"Remark"_s, u"备注"_s, 16)},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细"_s},
                        {u"cmdDel"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::FoundDocument),
        .toolbarKind = frame::ToolbarKind::BandBar3,
        .enterMovesFields = false,
        .rightCode = u"Map003"_s,
        .rereadsRights = true,
        .printWindow = u"FrmQueryMTake"_s,
        // The tab strip 150 twips narrower than the frame, which is as high as the tree; the
        // strip, with the line buttons on its page, ends 50 twips above the frame's bottom; the
        // lines 100 twips above their buttons.
        .margins = {.tabsNarrower = 150,
                    .frameBelowTree = 0,
                    .tabsBottom = 50,
                    .gridAboveButtons = 100},
    };
}

// An answer other than 1 counts as no such batch, so callers need to tell just two cases apart.
std::optional<core::clsPOrder> batchOf(double prodNo)
{
    core::clsPOrder batch;
    batch.ProdNo = prodNo;
    if (planrules::clsBusPOrder().QueryItem(batch) != 1)
        return std::nullopt;
    return batch;
}

// The outsourcing order of a batch: its first or last order line's order, as asked; headerRead
// tells whether the order's header was found (otherwise the order carries only its number).
std::optional<core::clsBOutMakeh> outsourcingOrder(double prodNo, bool last,
                                                   bool *headerRead = nullptr)
{
    QList<core::clsBOutMakei> lines;
    if (salesrules::clsBusBOutMakei().QueryByProdNo(lines, prodNo) != 1 || lines.isEmpty())
        return std::nullopt;
    core::clsBOutMakeh order;
    order.OrderOutNo = last ? lines.last().OrderOutNo : lines.first().OrderOutNo;
    // The order is returned even when its header is not found, because its number is already known
    // from the line. A caller that compares header values has to ask for headerRead.
    const bool read = salesrules::clsBusBOutMakeh().QueryChkItem(order) == 1;
    if (headerRead)
        *headerRead = read;
    return order;
}

} // namespace

frmMTake::frmMTake(QWidget *parent) : DocumentWindow(takeWindow(), parent), m_tip(new QLabel)
{
    auto *sources = new QGroupBox(u"领料来由"_s);
    auto *row = new QHBoxLayout(sources);
    // The position in m_sources gives the source's number: the first option is source 1, the
    // second source 2. Both start disabled and are opened by setEditingControls.
    for (const auto &[name, caption] : {std::pair{u"Opt1"_s, u"自制"_s}, {u"Opt2"_s, u"外发"_s}}) {
        auto *option = new QRadioButton(caption);
        option->setObjectName(name);
        option->setEnabled(false);
        row->addWidget(option);
        m_sources.append(option);
    }
    // The own-production option tells its errors under the caption with no icon.
    handle(m_sources[0], &QRadioButton::clicked, [this](bool) { sourceChosen(1); },
           ErrorBox{qe::ui::Icon::None, Caption});
    // The clicked signal comes from the clerk's click and not from setChecked, which is why
    // setSource and AddClick call sourceChosen themselves.
    handle(m_sources[1], &QRadioButton::clicked, [this](bool) { sourceChosen(2); });
    m_tip->setObjectName(u"lblProdNoTip"_s);
    m_tip->setStyleSheet(u"color: red"_s);
    auto *above = new QHBoxLayout;
    above->addWidget(sources);
    above->addWidget(m_tip);
    above->addStretch(1);
    addAboveLines(above);

    // The code's label says which kind of code it takes.
    for (QLabel *label : findChildren<QLabel *>())
        if (label->text() == u"部门编号"_s)
            m_departLabel = label;
    // The label was found by its caption, so the text compared above has to stay the same as the
    // caption of txtDepartNo in takeWindow. sourceChosen later changes that caption, which is why
    // the label is kept in a member.
    m_departLabel->setObjectName(u"lblDepartNo"_s);
    auto *finder = new QPushButton(u"…"_s);
    m_finder = finder;
    finder->setObjectName(u"cmdQueryProviderNo"_s);
    finder->setMaximumWidth(32);
    finder->setEnabled(false);
    frame::placeBeside(*field(u"txtDepartNo"_s), finder);

    // Without a source it is not known whether a department or an outsourcer is wanted, so the
    // picker stays closed.
    handle(finder, &QPushButton::clicked, [this](bool) {
        if (source() == 0) {
            qe::ui::msgBox(u"请选择领料来由！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                           Caption);
            return;
        }
        if (auto *picker = qobject_cast<frame::PickerWindow *>(
                shell::WindowRegistry::instance().window(u"frmMTakeQueryNo"_s)))
            picker->showFor(*this);
    });
    commands().on(Command::Query, [this] { QureyClick(); });
    // textChanged also fires when code sets the text, so a department shown from a stored note
    // gets its name by the same lookup as a typed one.
    handle(qobject_cast<QLineEdit *>(field(u"txtDepartNo"_s)), &QLineEdit::textChanged,
           [this](const QString &) { departmentChanged(); });
    frame::onLostFocus(*field(u"txtDepartNo"_s), [this] { departmentLeft(); });
    handle(qobject_cast<QComboBox *>(field(u"txtReceiver"_s)), &QComboBox::currentTextChanged,
           [this](const QString &) { receiverChanged(); });
    // The batch entry shows its errors under the caption with the critical icon.
    handle(qobject_cast<QLineEdit *>(field(u"TxtProdNo"_s)), &QLineEdit::textChanged,
           [this](const QString &) { batchEntered(); }, ErrorBox::critical());
    // Rows filled by batchEntered and pickItems do not count on this signal: both call
    // lineItemChanged directly.
    handle(&grid(), &Grid::changed, [this](int col, int row) {
        if (col == ItemCol)
            lineItemChanged(row);
    });
    handle(&grid(), &Grid::buttonClicked, [this](int, int row) { pickItems(row); });
}

// Gives 1 for own production, 2 for outsourcing and 0 while neither is chosen. The same number is
// stored in the header's Source.
int frmMTake::source() const
{
    for (int s = 0; s < m_sources.size(); ++s)
        if (m_sources[s]->isChecked())
            return s + 1;
    return 0;
}

// Radio buttons that exclude each other cannot all be unchecked, so the exclusion is lifted while
// each one is set. setSource(2) unchecks the first and checks the second; setSource(0) leaves both
// unchecked.
void frmMTake::setSource(int source)
{
    for (int s = 0; s < m_sources.size(); ++s) {
        m_sources[s]->setAutoExclusive(false);
        m_sources[s]->setChecked(s + 1 == source);
        m_sources[s]->setAutoExclusive(true);
    }
    // sourceChosen empties the department code and name, so a caller that knows the department
    // must set it after this call.
    if (source == 1 || source == 2)
        sourceChosen(source);
}

// An empty field gives 0, which the whole window reads as a note without a batch.
double frmMTake::batch() const
{
    return frame::numericValue(fieldText(u"TxtProdNo"_s));
}

// Tells what the window shows, which may be older than the store. UpdateClick and DeleteClick
// therefore reload the note before asking, and the transactions use processedNow instead.
bool frmMTake::processed() const
{
    return fieldText(u"txtStatus"_s) == Processed;
}

void frmMTake::Form_Load()
{
    loadTakeTree();
    // The list is filled before the first note is shown, because showHeader picks the receiver by
    // its position in this list.
    auto *receivers = qobject_cast<QComboBox *>(field(u"txtReceiver"_s));
    QList<core::clsMTaker> takers;
    prodrules::clsBusMTaker().QueryAll(takers);
    for (const core::clsMTaker &taker : std::as_const(takers))
        receivers->addItem(taker.TakerID);
    TreeviewClick();
}

void frmMTake::loadTakeTree()
{
    QList<double> numbers;
    // When the query does not answer 1, a single 0 replaces whatever the list holds, and the tree
    // is built from that.
    if (stockrules::clsBusWTakeh().QueryAllTakeNo(numbers) != 1)
        numbers = {0};
    loadMonthTreeFromList(numbers);
}

void frmMTake::treeClick()
{
    // The receiver list loses its choice too, so the receiver shown next names its taker.
    shell::ClearForm(*this);
    // The source is cleared after the form: departmentChanged asks for a source at each change of
    // the code, so emptying the code with no source chosen would bring up its message.
    setSource(0);
    grid().setMaxRows(0);
    // Emptying the batch of an unfinished new note can raise the missing batch tip, so the tip is
    // cleared after the form.
    m_tip->clear();
    // The mode must be set before the header is shown. Otherwise batchEntered would take the
    // stored batch for a newly typed one and could open a proposal over the note.
    m_mode = WindowMode::Viewing;
    const QTreeWidgetItem *node = tree().currentItem();
    // A note is a node with a parent and a grandparent, and its text is its number. Anything
    // higher in the tree leaves the window empty.
    const bool note = node && node->parent() && node->parent()->parent();
    if (note) {
        core::clsWTakeh header;
        header.TakeNo = node->text(0).toDouble();
        if (stockrules::clsBusWTakeh().QueryByID(header) == 1)
            showHeader(header);
        // The lines come after the header because showing the batch empties the grid, and because
        // showLines reads the batch for the quantities taken.
        QList<core::clsWTakei> lines;
        if (stockrules::clsBusWTakei().QueryByTakeNo(lines, header).toInt() == 1)
            showLines(lines);
    }
    setMode(WindowMode::Viewing, note);
    setEditingControls(false);
}

// The source options and the finder are built by the constructor and are not among the declared
// fields, so they are switched here, next to each change of mode.
void frmMTake::setEditingControls(bool editing)
{
    for (QRadioButton *option : std::as_const(m_sources))
        option->setEnabled(editing);
    m_finder->setEnabled(editing);
}

void frmMTake::takeFoundItem(const QString &itemNo)
{
    // The item goes to the row the cursor is on; with no active row nothing is written.
    const int row = grid().activeRow();
    if (row < 1)
        return;
    core::clsEItem item;
    item.ItemNo = itemNo;
    engrules::clsBusEItem().QueryByItemNo(item);
    grid().setText(row, ItemCol, item.ItemNo);
    grid().setText(row, NameCol, item.ItemName);
    grid().setText(row, DescCol, item.ItemDesc);
    grid().setText(row, UnitCol, item.Unit);
}

void frmMTake::departmentChosen(const QString &code, const QString &name)
{
    // The code goes first: its change makes departmentChanged write a looked-up name, which the
    // name given here then replaces.
    setFieldText(u"txtDepartNo"_s, code);
    setFieldText(u"lblDepartName"_s, name);
}

void frmMTake::showHeader(const core::clsWTakeh &header)
{
    setFieldText(u"txtTakeNo"_s, digits(header.TakeNo));
    setFieldText(u"txtTakeDate"_s, header.TakeDate.toText());
    auto *receivers = qobject_cast<QComboBox *>(field(u"txtReceiver"_s));
    receivers->setCurrentIndex(frame::FindListIndex(*receivers, header.Receiver));
    setFieldText(u"txtProperty"_s, header.F_Property);
    // Setting the batch runs batchEntered, which empties the grid, and sourceChosen compares the
    // batch with the order. It therefore stands before the source and before the lines.
    setFieldText(u"TxtProdNo"_s, digits(header.ProdNo));
    setFieldText(u"txtStatus"_s, header.Status == 1 ? Processed : u"未处理"_s);
    // The source has to precede the department: choosing it empties the code, and it decides
    // whether departmentChanged looks among departments or outsourcers.
    setSource(header.Source);
    setFieldText(u"txtDepartNo"_s, header.DepartNo);
    setFieldText(u"txtRemark"_s, header.Remark);
}

void frmMTake::showLines(const QList<core::clsWTakei> &lines)
{
    grid().setMaxRows(int(lines.size()));
    for (int r = 1; r <= lines.size(); ++r) {
        const core::clsWTakei &line = lines[r - 1];
        grid().setText(r, ItemCol, line.ItemNo);
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        // An item no longer on file still shows its line; its name, description and unit stay
        // blank.
        if (engrules::clsBusEItem().QueryByItemNo(item) == 1) {
            grid().setText(r, NameCol, item.ItemName);
            grid().setText(r, DescCol, item.ItemDesc);
            grid().setText(r, UnitCol, item.Unit);
        }
        grid().setText(r, NeedCol, plain(line.NeedQty));
        grid().setText(r, AskCol, plain(line.AskQty));
        grid().setText(r, AllowCol, plain(line.AllowQty));
        grid().setText(r, OverCol, plain(line.OverQty));
        core::clsWPlace place;
        place.PlaceID = line.PlaceID;
        if (stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place) == 1)
            grid().setText(r, PlaceCol, place.PlaceName);
        // Without a batch there is nothing to add up, so the line's own issued quantity is shown.
        // With one, the figure is the total issued for that batch and item.
        double taken = line.AllowQty;
        if (batch() != 0) {
            taken = 0;
            stockrules::clsBusWTakei().QuerySumAllowQty(taken, batch(), line.ItemNo);
            // Rounding to four decimals drops the remainders of binary sums: 12.300000000000001
            // becomes 123000 when scaled and rounded, and is shown as 12.3.
            taken = std::nearbyint(taken * 10000) / 10000;
        }
        grid().setText(r, TakenCol, plain(taken));
        grid().setText(r, IssuerCol, line.Issuer);
        // An empty date and the day zero of OLE dates both mean that no issue date is stored, so
        // the cell stays blank.
        grid().setText(r, IssueDateCol,
                       line.IssueDate.isZero() || line.IssueDate.toDate() == qe::oleEpoch()
                           ? QString()
                           : line.IssueDate.toText());
        grid().setText(r, RemarkCol, line.Remark);
    }
}

void frmMTake::sourceChosen(int chosen)
{
    // A code of one kind means nothing for the other, so a new source starts with no department.
    // The name is emptied second, since emptying the code can make departmentChanged write its
    // refusal into the label.
    setFieldText(u"txtDepartNo"_s, {});
    setFieldText(u"lblDepartName"_s, {});
    if (chosen == 2) {
        m_departLabel->setText(u"外发厂商"_s);
        return;
    }
    const QString text = fieldText(u"TxtProdNo"_s);
    if (!text.isEmpty() && !frame::isNumeric(text)) {
        qe::ui::msgBox(u"订单批号格式不正确，请检查输入！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::None, Caption);
        return;
    }
    // The clerk is asked only when the batch is found and its order is not made in house. A
    // missing batch passes here and is refused on saving.
    if (const std::optional<core::clsPOrder> found = batchOf(batch());
        found && found->OrderMode != u"自制加工"_s &&
        qe::ui::msgBox(u"您选择的订单方式与订单需求表不一致，您确定要保留本选择吗？"_s,
                       qe::ui::Buttons::YesNo, qe::ui::Icon::Question,
                       Caption) != qe::ui::Answer::Yes) {
        // Answering no takes the choice back, which leaves source() at 0. The exclusion must be
        // off for this, as a checked exclusive button does not let itself be unchecked.
        m_sources[0]->setAutoExclusive(false);
        m_sources[0]->setChecked(false);
        m_sources[0]->setAutoExclusive(true);
    }
    m_departLabel->setText(u"部门编号"_s);
}

void frmMTake::departmentChanged()
{
    const QString code = fieldText(u"txtDepartNo"_s);
    // Every change asks for a source first, an emptied code too.
    if (source() == 0) {
        qe::ui::msgBox(u"请选择领料来由！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information,
                       Caption);
        return;
    }
    // The source chooses the table: 1 looks among departments, 2 among outsourcers. A miss is
    // written only into the name label, so typing a code digit by digit is not interrupted by
    // messages.
    if (source() == 1) {
        core::clsSDepartment department;
        department.DepartmentID = code;
        setFieldText(u"lblDepartName"_s, sysrules::clsBusSDepartment().QueryByID(department) == 1
                                             ? department.DepartmentName
                                             : NoDepartment);
        return;
    }
    core::clsCProvider provider;
    provider.ProviderNo = code;
    setFieldText(u"lblDepartName"_s,
                 purchrules::clsBusCProvider().QueryProviderNoRecord(provider) == 1
                     ? provider.F_Name
                     : NoOutsourcer);
}

void frmMTake::departmentLeft()
{
    // The refusal that departmentChanged left in the label is spoken once the clerk leaves the
    // field, and the code is then emptied so that it cannot be saved.
    const QString shown = fieldText(u"lblDepartName"_s);
    if (shown != NoDepartment && shown != NoOutsourcer)
        return;
    say(shown);
    setFieldText(u"txtDepartNo"_s, {});
}

void frmMTake::receiverChanged()
{
    const QString receiver = fieldText(u"txtReceiver"_s);
    QList<core::clsMTaker> takers;
    prodrules::clsBusMTaker().QueryAll(takers);
    // The name is written only when the text equals a taker's id exactly.
    for (const core::clsMTaker &taker : std::as_const(takers))
        if (taker.TakerID == receiver)
            setFieldText(u"lblReceiverName"_s, taker.TakerName_1st);
}

// Runs at each change of the text, typed or set by code. Only a new note goes on to take over its
// source, order number, department and lines from the batch.
void frmMTake::batchEntered()
{
    const QString text = fieldText(u"TxtProdNo"_s);
    // Text that is no number is passed over here and keeps the lines; checkTakeHeader refuses it
    // on saving.
    if (!text.isEmpty() && !frame::isNumeric(text))
        return;
    // The lines belong to the batch, so a changed batch starts with an empty grid.
    grid().setMaxRows(0);
    const std::optional<core::clsPOrder> found = batchOf(batch());
    if (!found) {
        m_tip->setText(isAdding() ? u"订单批号不存在！"_s : QString());
        return;
    }
    // While a stored note is shown or changed, its own header and lines apply and nothing is
    // proposed.
    if (!isAdding()) {
        m_tip->clear();
        return;
    }
    QList<core::clsMMakePlanh> notices;
    const bool noticed =
        prodrules::clsBusMMakePlanh().QueryByProdNo(notices, batch()) == 1 && !notices.isEmpty();
    // A batch made in house that has no notice yet fits neither branch: the clerk fills in the
    // rest by hand.
    if (found->OrderMode == u"自制加工"_s && noticed) {
        // When a batch has several notices, the last in the list supplies the number, department
        // and quantity.
        const core::clsMMakePlanh &notice = notices.last();
        // setSource empties the department, so the notice's department is set after it.
        setSource(1);
        setFieldText(u"txtProperty"_s, digits(notice.WoNo));
        setFieldText(u"txtDepartNo"_s, notice.DepartmentID);
        if (notice.PrdType == 3) {
            // A disassembly takes the product itself.
            grid().setMaxRows(1);
            grid().setText(1, ItemCol, notice.ItemNo);
            grid().setText(1, NeedCol, plain(notice.ProdQty));
            // Completes the row with the item's name, unit and quantity taken. The asked quantity
            // stays empty, and since collectTakeLines refuses an empty one, the clerk has to enter
            // it.
            lineItemChanged(1);
        } else {
            openProposal(u"1"_s);
        }
    } else if (found->OrderMode == u"外发加工"_s) {
        setSource(2);
        const std::optional<core::clsBOutMakeh> order = outsourcingOrder(batch(), true);
        if (!order) {
            say(u"你还没有让外发加工单生效，请添加"_s);
            m_tip->clear();
            return;
        }
        setFieldText(u"txtProperty"_s, digits(order->OrderOutNo));
        setFieldText(u"txtDepartNo"_s, order->ProviderNo);
        // An order not yet approved still fills in its number and outsourcer, but no lines are
        // proposed for it.
        if (order->Approve.isEmpty()) {
            say(u"外发加工单还没有核准，请核准"_s);
            return;
        }
        openProposal(u"2"_s);
    }
    m_tip->clear();
}

void frmMTake::openProposal(const QString &opt)
{
    // The one proposal window of the program, which closes with this note. For a notice the
    // take note stands aside until the proposal closes; for outsourcing it stays in view
    // behind it.
    frame::openPicker<frmMTakeReqty>(
        *this, u"frmMTakeReqty"_s,
        [this, &opt](frmMTakeReqty &proposal) {
            proposal.opt = opt;
            // Gives the proposal window the note it is to work for; takeProposedLine is the entry
            // that adds a proposed line to it.
            proposal.takeNote = this;
            proposal.batch = batch();
            // The number comes from the field batchEntered has just filled: the notice's for "1",
            // the outsourcing order's for "2". That field must be set before the proposal opens.
            proposal.notice = frame::numericValue(fieldText(u"txtProperty"_s));
        },
        [this] { raise(); },
        opt == u"1"_s ? frame::CallerWhileOpen::Hidden : frame::CallerWhileOpen::Stays);
}

void frmMTake::lineItemChanged(int row)
{
    const QString code = grid().text(row, ItemCol);
    if (code.isEmpty())
        return;
    core::clsEItem item;
    item.ItemNo = code;
    // An item not on file, or one whose AsseItem is not 0, is refused without a message by
    // emptying its cell. Saving then stops at the empty item number.
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1 || item.AsseItem != 0) {
        grid().setText(row, ItemCol, {});
    } else {
        grid().setText(row, NameCol, item.ItemName);
        grid().setText(row, DescCol, item.ItemDesc);
        grid().setText(row, UnitCol, item.Unit);
    }
    // The quantity taken is a total per batch, so a note without a batch leaves the cell blank.
    if (batch() == 0) {
        grid().setText(row, TakenCol, {});
        return;
    }
    double taken = 0;
    // The item is read from the cell again because the code above may just have emptied it.
    stockrules::clsBusWTakei().QuerySumAllowQty(taken, batch(), grid().text(row, ItemCol));
    grid().setText(row, TakenCol, plain(taken));
}

void frmMTake::pickItems(int row)
{
    frame::ItemPicker::pick(*this, frame::GridCellTarget{&grid(), row, ItemCol},
                            frame::ItemPicker::Offer::AllItems, [this, row] {
                                // The rows below the picked one are checked as well, so items
                                // placed there get their names and quantities too. The picker
                                // offers all items; lineItemChanged is what turns away those not
                                // allowed.
                                for (int r = row; r <= grid().maxRows(); ++r)
                                    lineItemChanged(r);
                            });
}

void frmMTake::takeProposedLine(const QString &item, const QStringList &nameDescUnit,
                                const QString &need, const QString &ask)
{
    // An item already on the note is not added twice: its needed quantity is renewed, while the
    // quantity the clerk asked for stays.
    for (int r = 1; r <= grid().maxRows(); ++r)
        if (grid().text(r, ItemCol) == item) {
            grid().setText(r, NeedCol, need);
            return;
        }
    const int row = grid().maxRows() + 1;
    grid().setMaxRows(row);
    grid().setText(row, ItemCol, item);
    // The item of a proposed line is fixed; the clerk may still change the asked quantity.
    grid().setCellLocked(row, ItemCol, true);
    for (int c = 0; c < 3; ++c)
        grid().setText(row, NameCol + c, nameDescUnit.value(c));
    grid().setText(row, NeedCol, need);
    // With no quantity proposed, the whole need is asked for: need 50 with an empty ask gives 50,
    // need 50 with ask 20 gives 20.
    grid().setText(row, AskCol, ask.isEmpty() ? need : ask);
}

void frmMTake::AddClick()
{
    // Emptied while still viewing: an emptied batch is no missing batch of the new note.
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    setMode(WindowMode::Adding);
    field(u"txtProperty"_s)->setFocus();
    setEditingControls(true);
    m_sources[0]->setChecked(true);
    // Checking the button from code does not fire clicked, so the department fields and the label
    // are reset by hand.
    sourceChosen(1);
    qe::OleDate day = shell::GetServerDate();
    stockrules::clsBusWTakeh notes;
    double highest = 0;
    double number = 0;
    // A day without notes starts at yyyymmdd001: the date as a number times 1000, plus 1.
    // Otherwise the day's highest is raised by one, so yyyymmdd007 gives yyyymmdd008. Any other
    // answer leaves 0. The number is not reserved and is compared again on saving.
    if (const qint16 dayHasNotes = notes.QueryDate(day); dayHasNotes == 0)
        number = day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    else if (dayHasNotes == 1 && notes.QueryMaxTakeNo(day, highest) == 1)
        number = highest + 1;
    setFieldText(u"txtTakeNo"_s, digits(number));
    setFieldText(u"txtTakeDate"_s, day.toText());
    auto *receivers = qobject_cast<QComboBox *>(field(u"txtReceiver"_s));
    receivers->setCurrentIndex(frame::FindListIndex(*receivers, shell::Session::current().userId));
    // No note looks chosen while the new one is entered.
    tree().unmarkNodes();
}

void frmMTake::UpdateClick()
{
    // Reloads the note first, so that the status tested is the stored one and the change starts
    // from stored values.
    TreeviewClick();
    if (processed()) {
        say(u"该领料单已处理，不能再修改！"_s);
        return;
    }
    setMode(WindowMode::Modifying);
    setEditingControls(true);
    // The batch of a stored note stays fixed: changing it would make batchEntered empty the lines.
    shell::SetFieldLocked(*field(u"TxtProdNo"_s), true);
}

void frmMTake::NullClick()
{
    // The tree is enabled before it takes the focus, since a disabled widget cannot receive it.
    // Showing the selected note again drops whatever was typed.
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

void frmMTake::QureyClick()
{
    // The finder brings this window to the chosen note.
    frame::openDocumentFinder(*this, u"frmWTakeQuery"_s);
}

void frmMTake::DeleteClick()
{
    // Selects the note anew, so that the status and the number asked about are those in the store.
    TreeviewClick();
    if (processed()) {
        say(u"该领料单仓库已处理，不能删除！"_s);
        return;
    }
    const QString number = fieldText(u"txtTakeNo"_s);
    if (qe::ui::msgBox(u"您确定要删除领料单"_s + number + u"吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Question, Caption) != qe::ui::Answer::Yes)
        return;
    core::clsWTakeh header;
    header.TakeNo = frame::numericValue(number);
    // The note and its lines go together or not at all.
    bool issued = false;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        // A note the warehouse issued meanwhile is kept.
        issued = stockrules::clsBusWTakeh().processedNow(header.TakeNo);
        if (issued || stockrules::clsBusWTakeh().DeleteRecord(header) != 1)
            return 0;
        // Of the answers for the lines, 2 counts as a failure and brings the header back too.
        return stockrules::clsBusWTakei().DeleteByTakeNo(header).toInt() == 2 ? 0 : 1;
    });
    // Told after the transaction has ended, so that an open message box does not hold it.
    if (issued)
        say(u"该领料单仓库已处理，不能删除！"_s);
    if (deleted != 1)
        return;
    tree().removeNode(tree().currentItem());
    tree().setFocus();
    TreeviewClick();
}

// Fills the header from the fields and stops at the first refusal, which it tells the clerk
// itself. After false the header is only partly filled and must not be written.
bool frmMTake::checkTakeHeader(core::clsWTakeh &header)
{
    if (fieldText(u"txtTakeNo"_s).isEmpty())
        return say(u"领料单号不允许为空！"_s), false;
    header.TakeNo = frame::numericValue(fieldText(u"txtTakeNo"_s));
    double highest = 0;
    qe::OleDate today = shell::GetServerDate();
    // If another workstation has saved yyyymmdd008 since this note was given it, the highest is
    // now 008 and this note becomes 009. The field is rewritten as well, because collectTakeLines
    // reads the number from there.
    if (isAdding() && stockrules::clsBusWTakeh().QueryMaxTakeNo(today, highest) == 1 &&
        highest + 1 != header.TakeNo) {
        header.TakeNo = highest + 1;
        setFieldText(u"txtTakeNo"_s, digits(header.TakeNo));
        qe::ui::msgBox(u"该领料单号已被占用，系统将自动修改，请留意！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, Caption);
    }
    if (fieldText(u"txtTakeDate"_s).isEmpty())
        return say(u"领料日期不允许为空！"_s), false;
    qe::OleDate::fromText(fieldText(u"txtTakeDate"_s), &header.TakeDate);
    header.Source = qint16(source());
    if (header.Source == 0)
        return say(u"请选择领料来源！"_s), false;
    const QString text = fieldText(u"TxtProdNo"_s);
    if (!text.isEmpty() && !frame::isNumeric(text))
        return say(u"非法的订单批号！"_s), false;
    header.ProdNo = batch();
    // A note without a batch skips these checks. With one, the order's mode must match the source;
    // sourceChosen merely asks about a mismatch, while here it stops the save.
    if (header.ProdNo != 0) {
        const std::optional<core::clsPOrder> found = batchOf(header.ProdNo);
        if (!found)
            return say(u"订单批号不存在，请重新输入！"_s), false;
        if (found->OrderMode != (header.Source == 1 ? u"自制加工"_s : u"外发加工"_s))
            return say(u"选择的加工类型与订单批号不匹配！"_s), false;
    }
    header.Receiver = fieldText(u"txtReceiver"_s);
    header.DepartNo = fieldText(u"txtDepartNo"_s);
    if (header.DepartNo.isEmpty()) {
        qe::ui::msgBox(u"请选择部门编号或者外发厂商！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, Caption);
        return false;
    }
    // An order whose outsourcer is empty refuses every outsourcer but none. A note without a
    // batch is compared with no order: order lines without a batch belong to no batch.
    bool orderRead = false;
    // An order known by its number alone, with no header found, has no outsourcer to compare and
    // lets the note pass.
    if (header.Source == 2 && header.ProdNo != 0)
        if (const std::optional<core::clsBOutMakeh> order =
                outsourcingOrder(header.ProdNo, false, &orderRead);
            order && orderRead && order->ProviderNo != header.DepartNo)
            return say(u"选择的外发厂商与外发单上不一致！"_s), false;
    header.F_Property = fieldText(u"txtProperty"_s);
    header.Remark = fieldText(u"txtRemark"_s);
    // A new note has an empty status field and is therefore stored as 0, not yet processed.
    header.Status = processed() ? 1 : 0;
    return true;
}

// Stops at the first line refused; the lines gathered so far are then of no use to the caller. It
// must run after checkTakeHeader, which may have changed the note's number in the field.
bool frmMTake::collectTakeLines(QList<core::clsWTakei> &lines)
{
    for (int r = 1; r <= grid().maxRows(); ++r) {
        if (fieldText(u"txtTakeNo"_s).isEmpty())
            return say(u"领料单号不允许为空！"_s), false;
        core::clsWTakei line;
        line.TakeNo = frame::numericValue(fieldText(u"txtTakeNo"_s));
        // Lines are numbered by their row from 1 at each save, so deleting a line leaves no gap in
        // the numbers.
        line.No = qint16(r);
        line.ProdNo = batch();
        line.ItemNo = grid().text(r, ItemCol);
        if (line.ItemNo.isEmpty())
            return say(u"物料编号不允许为空！"_s), false;
        core::clsEItem item;
        item.ItemNo = line.ItemNo;
        if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
            return say(u"物料编号不存在，请重新输入！"_s), false;
        line.NeedQty = frame::numericValue(grid().text(r, NeedCol));
        const QString ask = grid().text(r, AskCol);
        if (ask.isEmpty())
            return say(u"申领数不能为空！"_s), false;
        // This test must come before the conversion, which takes a text's leading number: "12a"
        // would otherwise pass as 12.
        if (!frame::isNumeric(ask))
            return say(u"申领数必须是合法的数字！"_s), false;
        line.AskQty = frame::numericValue(ask);
        if (line.AskQty <= 0)
            return say(u"申领数必须大于0！"_s), false;
        // The issued and excess quantities, place, issuer and date stand in locked cells but are
        // read back all the same: writeNote deletes the stored lines and writes them anew, so a
        // value not collected here would be lost.
        line.AllowQty = frame::numericValue(grid().text(r, AllowCol));
        line.OverQty = frame::numericValue(grid().text(r, OverCol));
        core::clsWPlace place;
        // The grid shows the place by name, while the line stores its id, so the name is turned
        // back into the id. An empty or unknown name sets none.
        place.PlaceName = grid().text(r, PlaceCol);
        if (!place.PlaceName.isEmpty() &&
            stockrules::clsBusWPlace().GetPlaceIDByPlaceName(place) == 1)
            line.PlaceID = place.PlaceID;
        line.Issuer = grid().text(r, IssuerCol);
        qe::OleDate::fromText(grid().text(r, IssueDateCol), &line.IssueDate);
        line.Remark = grid().text(r, RemarkCol);
        lines.append(line);
    }
    return true;
}

qint16 frmMTake::writeNote(core::clsWTakeh &header, QList<core::clsWTakei> &lines)
{
    // The header and its lines are written whole or not at all; a note the warehouse issued
    // meanwhile stays as it was issued.
    bool issued = false;
    // Set while the header is being written: a failure then, answered or raised, is its own.
    bool atHeader = false;
    const auto write = [&] {
        // This step may run again under a new number, so the lines take over the header's number
        // at each attempt.
        for (core::clsWTakei &line : lines)
            line.TakeNo = header.TakeNo;
        const qint16 written = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            stockrules::clsBusWTakeh headers;
            stockrules::clsBusWTakei lineRules;
            atHeader = true;
            if (isAdding()) {
                const qint16 added = headers.AddRecord(header);
                // An answer of 2 means the number exists already; saveRenumbering then gets the
                // chance to try the next one.
                if (added == 2)
                    return frame::NumberTakenMeanwhile;
                if (added != 1)
                    return HeaderRefused;
            } else if ((issued = headers.processedNow(header.TakeNo))) {
                return HeaderRefused;
            } else if (const qint16 updated = headers.UpdateRecord(header); updated != 1) {
                // A note deleted meanwhile (no header to rewrite: 2) is told as such.
                return updated == 2 ? DeletedMeanwhile : HeaderRefused;
            }
            atHeader = false;
            // The lines are replaced as a whole, which spares comparing old with new. An answer of
            // 2 is the failure that undoes the save.
            if (lineRules.DeleteByTakeNo(header).toInt() == 2)
                return 0;
            // One line that is refused undoes the header and the lines before it.
            for (core::clsWTakei &line : lines)
                if (lineRules.AddRecord(line) != 1)
                    return 0;
            return 1;
        });
        // An error raised inside the transaction comes back as 0. If the header was still being
        // written, it is reported as the header's refusal; a 0 from the lines stays 0, and
        // SaveClick treats the two differently.
        return written == 0 && atHeader ? HeaderRefused : written;
    };
    if (!isAdding()) {
        // A stored note keeps its number, so it is written once, without renumbering.
        const qint16 written = write();
        if (issued)
            say(u"该领料单已处理，不能再修改！"_s);
        return written;
    }
    // A number another workstation stored since the check: the note takes the day's next, the
    // day's first when no note is numbered today.
    const auto next = [] { return shell::GetTodayNextNo(u"t_wtakeh"_s, u"F_TakeNo"_s); };
    const auto renumbered = [this](double number) {
        setFieldText(u"txtTakeNo"_s, digits(number));
        qe::ui::msgBox(u"该领料单号已被占用，系统将自动修改，请留意！"_s, qe::ui::Buttons::Ok,
                       qe::ui::Icon::Information, Caption);
    };
    return frame::saveRenumbering(header.TakeNo, next, renumbered, write);
}

void frmMTake::SaveClick()
{
    if (grid().maxRows() == 0)
        return say(u"没有明细不能保存"_s);
    core::clsWTakeh header;
    QList<core::clsWTakei> lines;
    bool headerPassed = false;
    trapped([&] { headerPassed = checkTakeHeader(header); },
            {.icon = qe::ui::Icon::Critical, .title = Caption});
    // The lines are checked even if the header was refused, so one attempt shows the clerk the
    // first fault of each.
    const bool linesPassed = collectTakeLines(lines);
    if (!headerPassed || !linesPassed)
        return;
    const bool adding = isAdding();
    const qint16 written = writeNote(header, lines);
    // After a failure in the lines the window stays in entry with everything typed. A refused
    // header goes on below and shows the selected note again, as a successful save does.
    if (refusedMeanwhile(written) || (written != 1 && written != HeaderRefused))
        return;
    // Only a newly stored note adds a leaf, so a changed one leaves the tree as it is.
    if (adding && written == 1)
        loadTakeTree();
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

} // namespace prodapp
