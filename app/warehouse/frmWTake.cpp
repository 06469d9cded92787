/*
 * Lets the warehouse issue the material a take note asks for: per line the quantity issued, the
 * place and the issuer. Choosing a note in the tree clears the window, shows the header and then
 * the lines, and keeps a copy of those lines as they were loaded. While the note is modified, grid
 * changes bring the over-issue and the place stock up to date. Saving reads and checks header and
 * lines, then the serial picks, and books everything in one transaction, which first compares the
 * stored lines with the kept copy. A finished save and a cancel both end in the tree click, so the
 * window shows again what is stored.
 */
#include "frmWTake.h"

#include "MaterialNotes.h"
#include "StockLookups.h"
#include "frmWTakeQuery.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/NumericText.h"
#include "app/frame/ValueLabel.h"
#include "app/production/ProdLookups.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/production/clsBusMTaker.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/suite/InventoryRules.h"
#include "rules/warehouse/MaterialTakeRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::CommandState;
using frame::numericValue;
using frame::WindowMode;
using materialnote::figure;
using toolbar::Command;

namespace {

const QString Caption = u"仓库-领料单"_s;
const QString NumberField = u"txtTakeNo"_s;
const QString DateField = u"txtTakeDate"_s;
const QString BatchField = u"TxtProdNo"_s;
const QString DepartField = u"cboDepartNo"_s;
// What the issue answers when the note's header update is refused: nothing is written.
constexpr qint16 HeaderRefused = 2;

// The columns of the lines grid.
enum Col {
    // Numbers count from 1 and follow the column list in takeWindow, where columns 2 to 4 are the
    // item's descriptive columns and 12 is the issue date. A column inserted there shifts the
    // numbers after it here.
    ItemCol = 1,
    NeedCol = 5,
    AskCol = 6,
    IssuedCol = 7,
    OverCol = 8,
    PlaceCol = 9,
    OpenCol = 10,
    IssuerCol = 11,
    StockCol = 13,
    RemarkCol = 14
};

// The status box is bound to no record field; showTakeHeader writes its text. The department list
// starts empty because its entries depend on the source, and sourceChosen fills it.
frame::DocumentDeclaration takeWindow()
{
    frame::WindowDeclaration window =
        materialnote::window(u"frmWTake"_s, Caption, u"Wap016"_s, true, u"Cxj333"_s);
    window.closesWith = {u"frmCommTip"_s};
    window.otherRightFlags = frame::OtherRightFlags::NoRight;
    return {
        .window = window,
        .documentKind = u"领料单"_s,
        .linesPage = u"领料明细"_s,
        .treeName = u"treTake"_s,
        .gridName = u"vasTake"_s,
        .toolbarName = u"tlbTake"_s,
        .fields = {frame::textField(NumberField, u"领料单号"_s, 0, 0, u"TakeNo"_s).fixed(),
                   frame::textField(DateField, u"领料日期"_s, 0, 1, u"TakeDate"_s).shortDateShown(),
                   frame::textField(BatchField, u"订单批号"_s, 0, 2, u"ProdNo"_s),
                   frame::textField(u"txtReceiver"_s, u"领料人"_s, 1, 0, u"Receiver"_s),
                   frame::listField(DepartField, {}, 2, 0, u"DepartNo"_s),
                   frame::textField(u"txtProperty"_s, u"领料原因"_s, 3, 0, u"F_Property"_s),
                   frame::textField(u"txtRemark"_s, u"备注"_s, 3, 1, u"Remark"_s),
                   frame::textField(u"txtStatus"_s, u"状态"_s, 3, 2)},
        // The warehouse writes the issued quantity, the place, the issuer and the remark;
        // what production entered (item, needed and asked quantity) stays open too and is
        // written back as shown.
        .columns = QList<frame::ColumnBinding>{column(u"ItemNo"_s, u"物料编号"_s, 12)} +
                   materialnote::itemColumns(14, 14, 6) +
                   QList<frame::ColumnBinding>{column(u"NeedQty"_s, u"需求数"_s, 9),
                                               column(u"AskQty"_s, u"申领数"_s, 9),
                                               column(u"AllowQty"_s, u"实发数"_s, 9),
                                               column(u"OverQty"_s, u"超领量"_s, 9).locked(),
                                               column(u"PlaceName"_s, u"储位"_s, 12).list({}),
                                               column(u"OpenQty"_s, u"未发数量"_s, 9).locked(),
                                               column(u"IssuerName"_s, u"发料人"_s, 10).list({}),
                                               column(u"IssueDate"_s, u"发料日期"_s, 11).locked(),
                                               column(u"StockQty"_s, u"当前存量"_s, 9).locked(),
                                               column(u"Remark"_s, u"备注"_s, 16)},
        // Places and issuers added meanwhile are offered with the next note shown.
        .rereadLists = {{PlaceCol, &placeNames}, {IssuerCol, &issuerNames}},
        // The finder stays at hand while a note is modified: a note chosen there is shown in
        // viewing, the changes not saved dropped.
        .commands = frame::withRow(materialnote::completionCommands(false, true),
                                   {Command::Query, frame::CommandState::Right,
                                    frame::CommandState::Off, frame::CommandState::Right}),
        .toolbarKind = frame::ToolbarKind::BandBar3,
        .enterMovesFields = false,
        .rightCode = u"Wap016"_s,
        .rereadsRights = true,
        .shownLineKey = u"ItemNo"_s,
        .shownLineLookUp = engapp::itemLookUp(),
        // The header stays open while a note is viewed as while it is modified.
        .headerLocking = frame::HeaderLocking::Never,
        // The tab strip and its grid 100 twips narrower than the frame, down to its bottom;
        // the frame 50 twips below the tree.
        .margins = {.gridNarrower = 0, .frameBelowTree = 50, .tabsBottom = 0},
    };
}

// The receiver's name in the takers' list.
QString takerName(const QString &takerId)
{
    // Reads the whole list and searches it by ID; an ID not in it gives an empty name, which
    // blanks the label.
    QList<core::clsMTaker> takers;
    prodrules::clsBusMTaker().QueryAll(takers);
    for (const core::clsMTaker &t : std::as_const(takers))
        if (t.TakerID == takerId)
            return t.TakerName_1st;
    return {};
}

} // namespace

frmWTake::frmWTake(QWidget *parent)
    : DocumentWindow(takeWindow(), parent), m_inHouse(new QRadioButton(u"自制"_s)),
      m_outsourced(new QRadioButton(u"外发"_s)), m_departLabel(new QLabel(u"部门编号"_s)),
      m_receiverName(frame::valueLabel(u"lblReceiverName"_s, this)),
      m_departName(frame::valueLabel(u"lblDepartName"_s, this)),
      m_setDefaults(new QPushButton(u"设置所有储位和发料人为物料表默认值"_s)),
      m_capture(grid(), {.windowName = u"frmWTake"_s,
                         .caption = Caption,
                         .itemColumn = ItemCol,
                         .itemPresentColumn = ItemCol,
                         .quantityColumn = IssuedCol,
                         .warehouseColumn = PlaceCol,
                         .remarkColumn = RemarkCol})
{
    m_inHouse->setObjectName(u"Opt1"_s);
    m_outsourced->setObjectName(u"Opt2"_s);
    m_departLabel->setObjectName(u"lblDepartNo"_s);
    // The base window has already built this group box with the declared fields, and the extra
    // controls are placed in free cells of the same grid layout. A declared field moved to one of
    // these cells would overlap them.
    auto *fields = qobject_cast<QGridLayout *>(
        findChild<QGroupBox *>(u"frmFatherMain"_s)->layout());
    auto *sources = new QHBoxLayout;
    sources->addWidget(m_inHouse);
    sources->addWidget(m_outsourced);
    fields->addLayout(sources, 1, 5);
    fields->addWidget(m_departLabel, 2, 0);
    // The receiver's and the department's names are labels beside their codes.
    fields->addWidget(m_receiverName, 1, 3);
    fields->addWidget(m_departName, 2, 3);

    m_setDefaults->setObjectName(u"cmdSetID"_s);
    // Only UpdateClick enables the button, and treeClick disables it again whenever a node is
    // shown.
    m_setDefaults->setEnabled(false);
    auto *serials = new QPushButton(u"批次(序列号)"_s);
    serials->setObjectName(u"cmdBarCode"_s);
    // Both buttons are inserted at position 0, so the one inserted second, the defaults button,
    // ends up on the left.
    lineButtonRow().insertWidget(0, serials);
    lineButtonRow().insertWidget(0, m_setDefaults);

    // The clicked signal comes from the user only, not from setChecked, which is why
    // showTakeHeader calls sourceChosen itself after checking a button.
    handle(m_inHouse, &QRadioButton::clicked, [this](bool) { sourceChosen(1); });
    handle(m_outsourced, &QRadioButton::clicked, [this](bool) { sourceChosen(2); });
    // This signal also comes when code changes the index, so sourceChosen blocks it while it
    // refills the list.
    handle(qobject_cast<QComboBox *>(field(DepartField)), &QComboBox::currentIndexChanged,
           [this](int) { showDepartName(); });
    // The defaults button and the line change show their errors under the caption with the
    // critical icon.
    handle(m_setDefaults, &QAbstractButton::clicked, [this](bool) { cmdSetID_Click(); },
           ErrorBox::critical());
    handle(serials, &QAbstractButton::clicked, [this](bool) { cmdBarCode_Click(); });
    // The signal passes row before column, while vasTake_Change takes the column first.
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { vasTake_Change(col, row); }, ErrorBox::critical());
    commands().on(Command::Query, [this] { QureyClick(); });
}

void frmWTake::Form_Load()
{
    limitToTables(u"T_WTakeh"_s, core::clsWTakeh::staticType(), u"T_WTakei"_s,
                  core::clsWTakei::staticType());
    fillMonthTree();
    // Run once by hand so that the window starts in the state belonging to the tree's current
    // node.
    TreeviewClick();
}

void frmWTake::fillMonthTree()
{
    QList<double> numbers;
    stockrules::clsBusWTakeh().QueryAllTakeNo(numbers);
    loadMonthTreeFromList(numbers);
}

void frmWTake::treeClick()
{
    // Everything is cleared before anything is read, so a node that is no note, or a note that
    // cannot be read, does not leave figures of the note before on screen.
    const QTreeWidgetItem *node = tree().currentItem();
    const bool note = isDocumentNode(node);
    setMode(WindowMode::Viewing, note);
    shell::ClearForm(*this);
    m_receiverName->clear();
    m_departName->clear();
    // An auto-exclusive radio button that is checked cannot be unchecked by code, so exclusiveness
    // is lifted for the moment and restored once both are off.
    m_inHouse->setAutoExclusive(false);
    m_inHouse->setChecked(false);
    m_outsourced->setChecked(false);
    m_inHouse->setAutoExclusive(true);
    grid().setMaxRows(0);
    // Goes together with the grid rows: issue() compares saved rows with this list by position,
    // and lines left from another note would be compared with the wrong ones.
    m_shownLines.clear();
    m_setDefaults->setEnabled(false);
    if (!note)
        return;
    core::clsWTakeh header;
    header.TakeNo = node->text(0).toDouble();
    stockrules::clsBusWTakeh headers;
    if (headers.QueryByID(header) == 1)
        showTakeHeader(header);
    QList<core::clsWTakei> lines;
    if (stockrules::clsBusWTakei().QueryByTakeNo(lines, header).toInt() == 1)
        showTakeLines(lines);
}

void frmWTake::showTakeHeader(const core::clsWTakeh &record)
{
    // The source comes first because sourceChosen empties and refills the department list; run
    // later it would drop the department chosen below. Any source other than 1 or 2 leaves both
    // buttons unchecked.
    if (record.Source == 1 || record.Source == 2) {
        (record.Source == 1 ? m_inHouse : m_outsourced)->setChecked(true);
        sourceChosen(record.Source);
    }
    header().show(record);
    m_receiverName->setText(takerName(record.Receiver));
    setFieldText(u"txtStatus"_s, record.Status == 1 ? u"已处理"_s : u"未处理"_s);
    auto *departs = qobject_cast<QComboBox *>(field(DepartField));
    // A code that is not in the list gives index -1, which leaves nothing chosen.
    departs->setCurrentIndex(departs->findText(record.DepartNo));
    // Called directly because the list signals only a changed index: when it stays at -1, no
    // signal would bring the name up to date.
    showDepartName();
}

void frmWTake::showTakeLines(const QList<core::clsWTakei> &records)
{
    showLines(records);
    // Kept as loaded, with row r standing at index r - 1, so that issue() can tell whether
    // production rewrote a line meanwhile.
    m_shownLines = records;
    for (int row = 1; row <= records.size(); ++row) {
        const core::clsWTakei &line = records[row - 1];
        grid().setText(row, PlaceCol, placeNameOf(line.PlaceID));
        // What is still to be issued: 10 asked and 4 issued leave 6. An over-issue makes it
        // negative, so 10 asked and 12 issued give -2.
        grid().setText(row, OpenCol, figure(line.AskQty - line.AllowQty));
        grid().setText(row, IssuerCol, issuerNameOf(line.Issuer));
        // Without a stock figure the cell is left as it is; issuedChanged takes an empty cell as
        // stock unknown and does not limit the quantity.
        if (const std::optional<double> stock = stockAt(line.ItemNo, line.PlaceID))
            grid().setText(row, StockCol, figure(*stock));
    }
}

void frmWTake::sourceChosen(qint16 source)
{
    m_departName->clear();
    auto *departs = qobject_cast<QComboBox *>(field(DepartField));
    // Clearing and filling the list would otherwise run showDepartName for entries nobody chose.
    // The block lasts to the end of the method and so covers the reset of the index as well.
    const QSignalBlocker quiet(departs);
    departs->clear();
    // Source 1 lists the departments; any other value lists the outside processors.
    if (source == 1) {
        prodapp::fillDepartments(*departs, prodapp::DepartmentText::Number);
        m_departLabel->setText(u"部门编号"_s);
    } else {
        QStringList processors;
        if (purchrules::clsBusCProvider().QueryForTake(processors) == 1)
            departs->addItems(processors.mid(1));
        m_departLabel->setText(u"外发厂商"_s);
    }
    // Filling an empty list chooses its first entry by itself; this takes the choice back, so that
    // a department is not saved without having been picked.
    departs->setCurrentIndex(-1);
}

void frmWTake::showDepartName()
{
    // The checked source decides where the code is looked up, among the departments or the
    // providers. With neither button checked there is no lookup.
    const QString code = fieldText(DepartField);
    QString name;
    if (m_inHouse->isChecked()) {
        name = prodapp::departmentName(code);
    } else if (m_outsourced->isChecked()) {
        core::clsCProvider processor;
        processor.ProviderNo = code;
        if (purchrules::clsBusCProvider().QueryProviderNoRecord(processor) == 1)
            name = processor.F_Name;
    }
    // A code not found leaves the name shown.
    if (!name.isEmpty())
        m_departName->setText(name);
}

void frmWTake::UpdateClick()
{
    // Tested before the mode changes, so a note whose picks are already saved stays in viewing.
    if (m_capture.hasSavedPicks(fieldText(NumberField)))
        return;
    setMode(WindowMode::Modifying);
    // A line issued already keeps its place; stock went from there.
    for (int row = 1; row <= grid().maxRows(); ++row)
        grid().setCellLocked(row, PlaceCol, numericValue(grid().text(row, IssuedCol)) > 0);
    m_setDefaults->setEnabled(true);
    m_capture.clear();
}

void frmWTake::NullClick()
{
    // The tree has to be enabled first, since a disabled widget does not take the focus. The tree
    // click then loads the note again, which is what drops the unsaved entries.
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

bool frmWTake::ofItem(int row, const QString &itemNo) const
{
    return grid().text(row, ItemCol) == itemNo;
}

// An item can stand on several rows, one for each place it is issued from, so asked and issued
// quantities are compared by their sums over the item. Rows of 10 and 0 asked count as 10
// together.
double frmWTake::sumOfItem(const QString &itemNo, int col) const
{
    double sum = 0;
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (ofItem(row, itemNo))
            sum += numericValue(grid().text(row, col));
    return sum;
}

void frmWTake::vasTake_Change(int col, int row)
{
    trapped(
        [&] {
            if (col == IssuedCol) {
                issuedChanged(row);
            } else if (col == PlaceCol) {
                // A place without a stock record counts as 0 here, whereas showTakeLines leaves
                // the cell alone in that case.
                const std::optional<double> stock = stockAt(
                    grid().text(row, ItemCol), placeIdOf(grid().text(row, PlaceCol)));
                grid().setText(row, StockCol, figure(stock.value_or(0)));
            } else if (col == IssuerCol) {
                const QString issuer = grid().text(row, IssuerCol);
                // The issuer chosen on one row also fills the rows still without one; an issuer
                // already entered on another row stays.
                for (int r = 1; r <= grid().maxRows(); ++r)
                    if (grid().text(r, IssuerCol).isEmpty())
                        grid().setText(r, IssuerCol, issuer);
            }
        },
        {.icon = qe::ui::Icon::Critical, .title = Caption});
}

// Works out the over-issue for the whole item, then limits this row to the stock of its place.
// With rows asked 10 and 0 and issued 8 and 5, the item is over by 13 - 10 = 3.
void frmWTake::issuedChanged(int row)
{
    const QString item = grid().text(row, ItemCol);
    const double asked = sumOfItem(item, AskCol);
    const double over = std::max(sumOfItem(item, IssuedCol) - asked, 0.0);
    // The over-issue shows only on rows that asked for something. Rows added for a further place
    // ask for 0 and are passed over, so the same excess does not appear on them too.
    for (int r = 1; r <= grid().maxRows(); ++r)
        if (ofItem(r, item) && numericValue(grid().text(r, AskCol)) > 0)
            grid().setText(r, OverCol, figure(over));
    const QString stockText = grid().text(row, StockCol);
    // Stock unknown: there is nothing to limit the quantity by, and the check is left to
    // readTakeLines when saving.
    if (stockText.isEmpty())
        return;
    const double stock = numericValue(stockText);
    if (numericValue(grid().text(row, IssuedCol)) <= stock)
        return;
    qe::ui::msgBox(u"储位存量不足！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Information, Caption);
    // The quantity falls back to what the place holds: 5 entered against a stock of 4 becomes 4.
    grid().setText(row, IssuedCol, stockText);
    grid().setText(row, OverCol, figure(std::max(stock - asked, 0.0)));
}

void frmWTake::cmdSetID_Click()
{
    // Does nothing unless the note is being issued, as it overwrites grid cells.
    if (!isIssuing())
        return;
    trapped(
        [&] {
            for (int row = 1; row <= grid().maxRows(); ++row) {
                const std::optional<core::clsEItem> item =
                    engapp::findItem(grid().text(row, ItemCol));
                // A row whose item is not found keeps its entries, and the loop goes on with the
                // next row.
                if (!item)
                    continue;
                // A default that leads to no name must not blank what the row already holds; the
                // issuer below follows the same rule.
                if (const QString place = placeNameOf(item->PlaceID); !place.isEmpty())
                    grid().setText(row, PlaceCol, place);
                if (const QString issuer = issuerNameOf(item->WSendOuterID); !issuer.isEmpty())
                    grid().setText(row, IssuerCol, issuer);
                if (const std::optional<double> stock = stockAt(item->ItemNo, item->PlaceID))
                    grid().setText(row, StockCol, figure(*stock));
            }
        },
        {.icon = qe::ui::Icon::Critical, .title = Caption});
}

frame::SerialPickDocument frmWTake::pickDocument() const
{
    // The department or processor number serves as both code and name of the partner. The status
    // is 1 while the note is being issued and 0 while it is only viewed.
    const QString partner = fieldText(DepartField).trimmed();
    return {.cardCode = partner,
            .cardName = partner,
            .createDate = pickDate(fieldText(DateField)),
            .baseType = Caption,
            .baseEntry = u"frmWTake"_s,
            .status = qint16(isIssuing() ? 1 : 0)};
}

void frmWTake::cmdBarCode_Click()
{
    m_capture.openPicker(*this, pickDocument(), fieldText(NumberField));
}

void frmWTake::QureyClick()
{
    frame::openDocumentFinder(*this, u"frmWTakeQuery"_s);
}

bool frmWTake::readTakeHeader(core::clsWTakeh &h)
{
    // The comma runs the message first and then yields false as the result; the other refusals
    // here are written the same way.
    if (fieldText(NumberField).isEmpty())
        return say(u"领料单号不允许为空！"_s), false;
    if (fieldText(DateField).isEmpty())
        return say(u"领料日期不允许为空！"_s), false;
    // A date that does not convert shows its error and leaves the header unread; the lines
    // are checked all the same.
    bool read = false;
    trapped(
        [&] {
            header().read(h);
            read = true;
        },
        ErrorBox());
    if (!read)
        return false;
    // The batch is optional, but if given it must be a number and, unless it is 0, name an
    // existing order. Left empty it becomes 0, which issue() takes as an issue from free stock.
    const QString batch = fieldText(BatchField);
    if (!batch.isEmpty() && !frame::isNumeric(batch))
        return say(u"非法的订单批号！"_s), false;
    h.ProdNo = numericValue(batch);
    if (h.ProdNo != 0) {
        core::clsPOrder order;
        order.ProdNo = h.ProdNo;
        if (planrules::clsBusPOrder().QueryItem(order) != 1)
            return say(u"订单批号不存在，请重新输入！"_s), false;
    }
    if (!m_inHouse->isChecked() && !m_outsourced->isChecked())
        return say(u"请选择领料来源！"_s), false;
    // The same coding that showTakeHeader reads back: 1 for in-house, 2 for outsourced.
    h.Source = m_inHouse->isChecked() ? 1 : 2;
    if (h.DepartNo.isEmpty())
        return say(u"请选择部门编号或者外发厂商！"_s), false;
    // Saving marks the note as processed; showTakeHeader shows this value as 已处理.
    h.Status = 1;
    return true;
}

bool frmWTake::readTakeLines(QList<core::clsWTakei> &records)
{
    // Checks row by row and stops at the first refusal. Records gathered up to then stay in the
    // caller's list, so the list may be used only when the answer is true.
    const QString number = fieldText(NumberField);
    // Read once before the loop, so that all lines of one save carry the same issue date.
    const qe::OleDate today = shell::GetServerDate();
    const auto refuse = [](const QString &text, const QString &title = qe::ui::appTitle()) {
        qe::ui::msgBox(text, qe::ui::Buttons::Ok, qe::ui::Icon::Information, title);
        return false;
    };
    for (int r = 1; r <= grid().maxRows(); ++r) {
        if (number.isEmpty())
            return refuse(u"领料单号不允许为空！"_s);
        core::clsWTakei line;
        line.TakeNo = numericValue(number);
        // The line number is the row's position in the grid. issue() relies on it to find the line
        // the row was shown from.
        line.No = qint16(r);
        line.ProdNo = numericValue(fieldText(BatchField));
        line.ItemNo = grid().text(r, ItemCol);
        if (line.ItemNo.isEmpty())
            return refuse(u"物料编号不允许为空！"_s);
        if (!engapp::findItem(line.ItemNo))
            return refuse(u"物料编号不存在，请重新输入！"_s);
        line.NeedQty = numericValue(grid().text(r, NeedCol));
        line.AskQty = numericValue(grid().text(r, AskCol));
        const QString issued = grid().text(r, IssuedCol);
        if (issued.isEmpty())
            return refuse(u"实发数不能为空！"_s);
        if (!frame::isNumeric(issued))
            return refuse(u"实发数非法，请输入正确的数字！"_s);
        line.AllowQty = numericValue(issued);
        if (line.AllowQty < 0)
            return refuse(u"实发数必须大于0！"_s);
        line.OverQty = std::max(line.AllowQty - line.AskQty, 0.0);
        if (grid().text(r, PlaceCol).isEmpty())
            return refuse(u"储位不允许为空！"_s, Caption);
        line.PlaceID = placeIdOf(grid().text(r, PlaceCol));
        if (grid().text(r, IssuerCol).isEmpty())
            return refuse(u"发料人不允许为空！"_s, Caption);
        line.Issuer = issuerIdOf(grid().text(r, IssuerCol));
        line.IssueDate = today;
        line.Remark = grid().text(r, RemarkCol);

        // The place must hold the issue, or for a line issued before what it adds.
        const std::optional<double> stock = stockAt(line.ItemNo, line.PlaceID);
        // Cleared for a line whose place has no stock record. Such a line passes only with an
        // issue of 0, and then the question about a further place is not asked for it.
        bool askRest = true;
        if (!stock) {
            if (line.AllowQty > 0)
                return refuse(u"明细%1无相关的储位库存信息，请检查输入！"_s.arg(r));
            askRest = false;
        } else if (*stock < line.AllowQty) {
            // For a line issued before, only the addition has to be in stock. With 10 stored as
            // issued and 3 left, 12 passes because it adds 2, while 14 is refused because it adds
            // 4. A copy is looked up so that the entered line is not overwritten by the stored
            // one.
            core::clsWTakei stored = line;
            if (stockrules::clsBusWTakei().QueryByID(stored) != 1 ||
                line.AllowQty - stored.AllowQty > *stock)
                return refuse(u"明细%1储位存量不足！"_s.arg(r));
        }
        // The question comes only when the item is issued in part: 10 asked and 6 issued over all
        // its rows asks, while 0 or 10 issued does not.
        const double asked = sumOfItem(line.ItemNo, AskCol);
        const double issuedOfItem = sumOfItem(line.ItemNo, IssuedCol);
        if (askRest && issuedOfItem > 0 && issuedOfItem < asked &&
            qe::ui::msgBox(u"发料不能满足该物料的需求，是否要从其他储位继续发料？"_s,
                           qe::ui::Buttons::YesNo, qe::ui::Icon::Question,
                           Caption) == qe::ui::Answer::Yes) {
            // A yes ends this save without writing anything. The clerk completes the added row and
            // saves again, and all rows are then checked anew.
            appendRowOfItem(r);
            return false;
        }
        records.append(line);
    }
    return true;
}

void frmWTake::appendRowOfItem(int row)
{
    // The new row offers the places and issuers as they stand now.
    rereadLists();
    const int added = grid().maxRows() + 1;
    grid().setMaxRows(added);
    // Columns 1 to 4 name the item, which is what makes the new row count in the item's sums.
    for (int col = ItemCol; col <= 4; ++col)
        grid().setText(added, col, grid().text(row, col));
    // Needed and asked stay 0 so that the item's asked total does not grow with the row. Issued
    // quantity, place and issuer are not copied, as the clerk has to enter them for the new place.
    for (int col : {NeedCol, AskCol, OverCol})
        grid().setText(added, col, u"0"_s);
}

void frmWTake::SaveClick()
{
    // Header and lines are both read before either result is tested, so one attempt can report a
    // fault in each. The picks are checked only when both were read.
    core::clsWTakeh header;
    QList<core::clsWTakei> records;
    const bool headerRead = readTakeHeader(header);
    // Reading the lines shows its own error under the caption and counts as not read.
    bool linesRead = false;
    trapped([&] { linesRead = readTakeLines(records); }, captionedStop());
    if (!headerRead || !linesRead || !m_capture.checkPicks(fieldText(NumberField)))
        return;
    // A header the database does not take writes no line, and the window shows the note as it
    // is stored, as after an issue; a note deleted meanwhile is told first.
    const qint16 issued = issue(header, records);
    if (refusedMeanwhile(issued))
        return;
    // Any other answer leaves the window as it is, still modifying, with the clerk's entries kept
    // for another attempt.
    if (issued != 1 && issued != HeaderRefused)
        return;
    tree().setEnabled(true);
    tree().setFocus();
    TreeviewClick();
}

// Answers 1 when the issue is booked, HeaderRefused when the header is not taken, a meanwhile
// answer when the note or its lines changed in the database, and 0 when a line, the picks or the
// cost stamping stops it.
qint16 frmWTake::issue(core::clsWTakeh &header, QList<core::clsWTakei> &records)
{
    const bool freeStock = header.ProdNo == 0;
    // The 2 that UpdateRecord answers and HeaderRefused, also 2, belong to different scales: the
    // first means the header is gone and is turned into DeletedMeanwhile, the second is this
    // method's own answer for a header not taken.
    return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        // A note production deleted meanwhile (no header to rewrite: 2) is told as such.
        if (const qint16 updated = stockrules::clsBusWTakeh().UpdateRecord(header); updated != 1)
            return updated == 2 ? DeletedMeanwhile : HeaderRefused;
        // A row is issued over the stored line of its number only while that line is still
        // the one the row was shown from (the item it held then), and a row appended here
        // finds its number free: after production rewrote the note meanwhile, a number may
        // name another line or none, and the issue writes nothing: the clerk is told and sees
        // the note as it stands.
        const QList<core::clsWTakei> storedNow =
            shell::StoredLinesNow<core::clsWTakei>(u"T_WTakei"_s, u"F_TakeNo"_s, header.TakeNo);
        const auto sameItem = [](const core::clsWTakei &now, const core::clsWTakei &shown) {
            return now.ItemNo == shown.ItemNo;
        };
        // All lines are compared before the first one is booked. With three lines shown and a
        // fourth row added, numbers 1 to 3 must still hold the items they were shown with, and
        // number 4 must not be stored yet.
        for (const core::clsWTakei &line : records) {
            if (line.No >= 1 && line.No <= m_shownLines.size()) {
                // A copy is given the row's number, since that is the number the line is about to
                // be written under; the kept list itself stays as loaded.
                core::clsWTakei shown = m_shownLines[line.No - 1];
                shown.No = line.No;
                if (!shell::ShownLineStoredNow(storedNow, shown, sameItem))
                    return LinesChangedMeanwhile;
            } else if (std::any_of(storedNow.cbegin(), storedNow.cend(),
                                   [&](const auto &l) { return l.No == line.No; })) {
                return LinesChangedMeanwhile;
            }
        }
        stockrules::clsBusWTakei lineRules;
        for (core::clsWTakei &line : records) {
            // Stock is judged again at booking, because it can have changed since readTakeLines
            // looked at it. Answer 3 means the place holds too little, 4 that it has no stock
            // record, and anything except 1 stops the issue at that line.
            switch (lineRules.IssueRecord(line, freeStock)) {
            case 1:
                break;
            case 3:
                say(u"明细%1储位存量不足！"_s.arg(line.No));
                return 0;
            case 4:
                say(u"明细%1无相关的储位库存信息，请检查输入！"_s.arg(line.No));
                return 0;
            default:
                return 0;
            }
        }
        // The picks follow only after every line is booked, and they are part of the same
        // transaction; an answer of 2 stops the issue as a refused line does.
        if (m_capture.savePicks(header.TakeNo) == 2)
            return 0;
        // Built from the grid because the stamping is given the place by name, while the records
        // hold only its ID. Row numbers equal the line numbers set in readTakeLines, which keeps
        // each cost on its line. Only an answer of 2 from the stamping fails the issue.
        QList<suitestore::StampedLine> costed;
        for (int row = 1; row <= grid().maxRows(); ++row)
            costed.append({row, grid().text(row, ItemCol), grid().text(row, PlaceCol)});
        // A base currency missing stamps nothing and is told once the save has ended; the
        // issue stands.
        return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::MaterialIssue,
                                                      header.TakeNo, costed) == 2
                   ? 0
                   : 1;
    });
}

} // namespace stockapp
