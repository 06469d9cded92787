#include "frmWScrap.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/db/TypedText.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/suite/InventoryRules.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSUser.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/ScrapRules.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "stores/warehouse/PlaceStock.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItem>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::WindowMode;

namespace {

const QString Caption = u"仓库—仓库报废记录"_s;
const QString NumberField = u"txtScrapNo"_s;
const QString DepartmentField = u"CboDepartmentNo"_s;
const QString ScraperField = u"txtScraper"_s;
const QString Counter = u"t_WScraph"_s;

enum Col : int { Item = 1, Finder, Name, Desc, Unit, Place, Qty, Remark };

// Enter at the end of the last line asks for a complete last line first.
frame::Check atEnd(const QString &message)
{
    return frame::Check::required(message).when(frame::Check::OnEnterAtEnd);
}

frame::DocumentDeclaration scrapWindow()
{
    const auto locked = [](const frame::ColumnBinding &c) { return c.locked(); };
    return {
        .window = {.formName = u"frmWScrap"_s,
                   .caption = Caption,
                   .logCode = u"Wap018"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .headerEditRight = u"Cxj333"_s,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = u"报废单"_s,
        .heading = u"仓库报废单"_s,
        .treeName = u"tvwWScrap"_s,
        .gridName = u"grdWScrapi"_s,
        .toolbarName = u"tbarWScrap"_s,
        .fields = {frame::textField(NumberField, u"报废单号"_s, 0, 0, u"ScrapNo"_s),
                   frame::textField(u"txtScrapDate"_s, u"报废日期"_s, 0, 1, u"ScrapDate"_s)
                       .shortDateShown(),
                   frame::listField(DepartmentField, u"部门编号"_s, 1, 0),
                   frame::textField(ScraperField, u"报废人"_s, 1, 1, u"Tabler"_s),
                   frame::textField(u"txtRemark"_s, u"报废原因"_s, 2, 0, u"Remark"_s)},
        .columns =
            {column(u"ItemNo"_s, u"物料编号"_s, 12).check(atEnd(u"物料编号不能为空，请填写!"_s)),
             frame::buttonColumn(2), locked(column(u"ItemName"_s, u"品名"_s, 14)),
             locked(column(u"ItemDesc"_s, u"规格"_s, 14)), locked(column(u"Unit"_s, u"单位"_s, 6)),
             column({}, u"储位"_s, 12).check(atEnd(u"储位不能为空，请填写!"_s)),
             column(u"ScrapQty"_s, u"报废数量"_s, 10).check(atEnd(u"报废数量不能为空，请填写!"_s)),
             column(u"Remark"_s, u"备注"_s, 16)},
        .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                        {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        // A saved scrap note is final: neither modified nor deleted.
        .commands = frame::withRow(frame::documentCommands(frame::DocumentCommands::NoModify),
                                   {toolbar::Command::Delete, frame::CommandState::Off,
                                    frame::CommandState::Off, frame::CommandState::Off}),
        .headerEditorKind = 2,
        .enterMovesFields = true,
        .enterAddsLine = true,
        // Enter at the end of the last line appends one whatever the mode: a note only viewed
        // shows the empty line, which nothing stores.
        .enterAddsLineInAnyMode = true,
        .printWindow = u"FrmQueryWScrap"_s,
        .printRight = u"Wrp015"_s,
        .shownLineKey = u"ItemNo"_s,
        .shownLineLookUp = engapp::itemLookUp(),
        // The header locks at the load and at Cancel; a save or a tree click leaves it open.
        .headerLocking = frame::HeaderLocking::ByLoadAndCancel,
        // The grid as wide as the tab strip, the frame 50 twips below the tree, the strip 50
        // twips above the frame's bottom.
        .margins = {.gridNarrower = 0, .frameBelowTree = 50, .tabsBottom = 50},
    };
}

QString placeName(const QString &placeId)
{
    core::clsWPlace place;
    place.PlaceID = placeId.trimmed();
    return stockrules::clsBusWPlace().QueryPlaceNameByPlaceID(place) == 1 ? place.PlaceName
                                                                          : QString();
}

// The item's stock at the place of that name, when above 0. The name is taken as typed, as the
// save looks the place up by it: one typed with blanks before it names no place.
std::optional<double> stockAt(const QString &itemNo, const QString &placeName)
{
    core::clsWStockQtyi stock;
    stock.ItemNo = itemNo;
    if (stockrules::clsBusWStockQtyi().QueryItemNoAndPlaceName(stock, placeName) != 1)
        return std::nullopt;
    return stock.StockQty;
}

} // namespace

frmWScrap::frmWScrap(QWidget *parent)
    : DocumentWindow(scrapWindow(), parent), m_capture(grid(), {.windowName = u"frmWScrap"_s,
                                                                .caption = Caption,
                                                                .itemColumn = Item,
                                                                .itemPresentColumn = Item,
                                                                .quantityColumn = Qty,
                                                                .warehouseColumn = Place,
                                                                .remarkColumn = Remark})
{
    auto *serials = new QPushButton(u"批次(序列号)"_s);
    serials->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().addWidget(serials);
    handle(serials, &QAbstractButton::clicked,
           [this](bool) { m_capture.openPicker(*this, pickDocument(), fieldText(NumberField)); });
    // The department and the scrapper are checked whenever their field is left, in every mode.
    auto *departments = qobject_cast<QComboBox *>(field(DepartmentField));
    frame::onLostFocus(*departments, [this, departments] {
        core::clsSDepartment d;
        d.DepartmentName = departments->currentText();
        // Only a name not found is refused; a failed look-up has shown its own error.
        if (!d.DepartmentName.isEmpty() && sysrules::clsBusSDepartment().QueryByName(d) == 0) {
            say(u"输入部门不存在，请重新输入或选取！"_s);
            departments->setEditText({});
        }
    });
    frame::onLostFocus(*field(ScraperField), [this] {
        core::clsSUser user;
        user.User = fieldText(ScraperField);
        if (sysrules::clsBusSUser().QueryUserName(user) != 1) {
            say(u"报废人不存在，请重新输入！"_s);
            setFieldText(ScraperField, {});
        }
    });
    // The reason is the header's last field: leaving it takes the cursor to the first cell of
    // the lines.
    frame::onLostFocus(*field(u"txtRemark"_s), [this] {
        grid().setActiveCell(1, 1);
        grid().setFocus();
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { cellChanged(row, col); });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (col == Finder)
            pickItems(row);
    });
}

void frmWScrap::Form_Load()
{
    // The Add and Print rights are read once, when the window opens.
    readRights();
    limitToTables(u"t_wscraph"_s, core::clsWScraph::staticType(), u"t_wscrapi"_s,
                  core::clsWScrapi::staticType());
    QList<core::clsSDepartment> departments;
    auto *departs = qobject_cast<QComboBox *>(field(DepartmentField));
    if (sysrules::clsBusSDepartment().QueryALL(departments) == 1)
        for (const core::clsSDepartment &d : std::as_const(departments))
            departs->addItem(d.DepartmentName);
    // The list offers the departments; none is chosen until a note shows its own.
    departs->setCurrentIndex(-1);
    FillMonthTree();
    TreeviewClick();
    setHeaderLocked(true);
}

void frmWScrap::FillMonthTree()
{
    loadMonthTreeOf<stockrules::clsBusWScraph, core::clsWScraph>(&core::clsWScraph::ScrapNo);
    core::clsWScraph newest;
    if (stockrules::clsBusWScraph().GetLastestItem(newest) == 1)
        selectDocumentNode(digits(newest.ScrapNo));
    if (treeIsEmpty())
        showEmptyTree();
}

void frmWScrap::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    const bool leaf = node && isDocumentNode(node);
    setMode(WindowMode::Viewing, leaf);
    if (!leaf)
        return;
    // A note gone since the tree was filled shows nothing new: the one on show stays.
    core::clsWScraph note;
    note.ScrapNo = node->text(0).toDouble();
    if (stockrules::clsBusWScraph().GetItemByScrapNo(note) != 1)
        return;
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    header().show(note);
    core::clsSDepartment department;
    department.DepartmentID = note.DepartNo;
    if (sysrules::clsBusSDepartment().QueryByID(department) == 1)
        qobject_cast<QComboBox *>(field(DepartmentField))->setEditText(department.DepartmentName);
    QList<core::clsWScrapi> stored;
    stockrules::clsBusWScrapi().QueryWScrapi(note.ScrapNo, stored);
    showLines(stored);
    for (int row = 1; row <= stored.size(); ++row)
        grid().setText(row, Place, placeName(stored[row - 1].PlaceID));
}

void frmWScrap::AddClick()
{
    setMode(WindowMode::Adding);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    setFieldText(ScraperField, shell::Session::current().loginName);
    const qe::OleDate day = shell::GetServerDate();
    setFieldText(u"txtScrapDate"_s, frame::shortDateText(day));
    // The day's counter row gives the number; without one the day's first.
    qe::db::Cursor counter = qe::db::Connection::ofThread().exec(
        {u"select F_No from T_SItemNo where F_TableName = ? and F_FnDate = ?"_s,
         {Counter, day.toDate()}});
    m_counterFound = counter.next();
    const double number = m_counterFound
                              ? qe::db::Row(counter).number(u"F_No") + 1
                              : day.toDate().toString(u"yyyyMMdd"_s).toDouble() * 1000 + 1;
    setFieldText(NumberField, digits(number));
    field(DepartmentField)->setFocus();
    m_capture.clear();
}

frame::SerialPickDocument frmWScrap::pickDocument() const
{
    const QString department =
        qobject_cast<QComboBox *>(field(DepartmentField))->currentText().trimmed();
    return {.cardCode = department,
            .cardName = department,
            .createDate = pickDate(fieldText(u"txtScrapDate"_s)),
            .baseType = Caption,
            .baseEntry = u"frmWScrap"_s,
            .status = qint16(m_mode == WindowMode::Adding ? 1 : 0)};
}

void frmWScrap::addLine()
{
    if (grid().maxRows() >= 1) {
        const int last = grid().maxRows();
        const std::pair<int, QString> needed[] = {
            {Item, u"物料编号不能为空，请输入完整的记录后才可以新增！"_s},
            {Place, u"储位不能为空，请输入完整的记录后才可以新增！"_s},
            {Qty, u"报废数量不能为空，请输入完整的记录后才可以新增！"_s}};
        for (const auto &[col, message] : needed)
            if (grid().text(last, col).isEmpty()) {
                say(message);
                return focusCell(last, col);
            }
    }
    DocumentWindow::addLine();
    focusCell(grid().maxRows(), Item);
}

void frmWScrap::focusCell(int row, int col)
{
    grid().setText(row, col, {});
    frame::returnToCell(grid(), row, col);
}

void frmWScrap::cellChanged(int row, int col)
{
    qe::widgets::Grid &g = grid();
    const QString text = g.text(row, col);
    if (col == Item) {
        if (text.isEmpty())
            return say(u"物料编号不能为空，请填写!"_s), frame::refuseCell(g, row, Item);
        // The note holds one line per item as the database compares item numbers, so "a1" or
        // "A1 " is the item another row holds as "A1".
        const QString code = qe::db::comparedCode(text);
        for (int r = 1; r <= g.maxRows(); ++r)
            if (r != row && qe::db::comparedCode(g.text(r, Item)) == code)
                return say(u"该物料编号已存在，请重新添加！"_s), frame::refuseCell(g, row, Item);
        const std::optional<core::clsEItem> item = engapp::findItem(text);
        if (!item) {
            say(u"物料编号不正确，请重新填写!"_s);
            for (int c : {int(Name), int(Desc), int(Unit)})
                g.setText(row, c, {});
            return frame::refuseCell(g, row, Item);
        }
        engapp::showItem(g, row, Name, *item);
        FillPlaceList(row);
    } else if (col == Place) {
        if (text.isEmpty())
            return say(u"储位不能为空，请填写!"_s), frame::refuseCell(g, row, Place);
        if (const std::optional<double> stock = stockAt(g.text(row, Item), text))
            return g.setText(row, Qty, qe::numberText(*stock));
        say(u"该储位上无该物料存在或输入储位不正确！，请从下拉列表选择或重新输入储位！!"_s);
        frame::refuseCell(g, row, Place);
    } else if (col == Qty) {
        const bool numeric = frame::isNumeric(text);
        const double qty = text.toDouble();
        const std::optional<double> stock = stockAt(g.text(row, Item), g.text(row, Place));
        QString refusal;
        if (text.isEmpty())
            refusal = u"报废数量不能为空,请填写"_s;
        else if (!numeric)
            refusal = u"报废数量必须是数值型,请重填"_s;
        else if (qty <= 0)
            refusal = u"报废数量必须大于0，请重填！"_s;
        else if (!stock)
            refusal = u"该储位上没找到对应的物料！!"_s;
        else if (qty > *stock)
            refusal = u"输入数量大于该储位上的数量！!,该储位上可以报废的最大数量为："_s +
                      qe::numberText(*stock);
        if (!refusal.isEmpty()) {
            say(refusal);
            frame::refuseCell(g, row, Qty);
        }
    }
}

void frmWScrap::FillPlaceList(int row)
{
    if (m_mode != WindowMode::Adding)
        return;
    grid().setText(row, Place, {});
    QList<core::clsWPlace> places;
    if (stockrules::clsBusWPlace().GetPlaceNameByItemNo(places, grid().text(row, Item)) != 1) {
        grid().setCellList(row, Place, {}, true);
        say(u"该仓库中无该物料存在，或该物料的库存量为0，不满足报废条件"_s);
        for (int c : {int(Item), int(Name), int(Desc), int(Unit)})
            grid().setText(row, c, {});
        return;
    }
    QStringList names;
    for (auto p = places.crbegin(); p != places.crend(); ++p)
        names.append(p->PlaceName);
    grid().setCellList(row, Place, names, true);
}

void frmWScrap::pickItems(int row)
{
    if (row < 1 || m_mode != WindowMode::Adding)
        return;
    frame::ItemPicker::pick(*this, {&grid(), row, Item}, frame::ItemPicker::Offer::AllItems,
                            [this, row] {
                                for (int r = row; r <= grid().maxRows(); ++r)
                                    if (const auto item =
                                            engapp::findItem(grid().text(r, Item).trimmed())) {
                                        engapp::showItem(grid(), r, Name, *item);
                                        FillPlaceList(r);
                                    }
                                grid().setFocus();
                            });
}

bool frmWScrap::FillLineRecord(int row, core::clsWScrapi &line)
{
    const std::pair<int, QString> needed[] = {{Item, u"物料编号不能为空，请填写!"_s},
                                              {Place, u"储位不能为空，请填写!"_s},
                                              {Qty, u"报废数量不能为空，请填写！"_s}};
    for (const auto &[col, message] : needed)
        if (grid().text(row, col).isEmpty()) {
            say(message);
            focusCell(row, col);
            return false;
        }
    core::clsWPlace place;
    place.PlaceName = grid().text(row, Place);
    stockrules::clsBusWPlace().GetPlaceIDByPlaceName(place);
    line.ItemNo = grid().text(row, Item);
    line.PlaceID = place.PlaceID;
    line.ScrapQty = frame::numericValue(grid().text(row, Qty));
    line.Remark = grid().text(row, Remark);
    line.ScrapNo = frame::numericValue(fieldText(NumberField));
    return true;
}

void frmWScrap::renumbered(double number)
{
    say(u"生成的报废单号已存在，系统自动处理报废单号为"_s + digits(number));
    setFieldText(NumberField, digits(number));
}

void frmWScrap::FillHeaderRecord(core::clsWScraph &note)
{
    const double highest = shell::GetTodayMaxNo(u"t_wscraph"_s, u"F_ScrapNo"_s);
    if (frame::numericValue(fieldText(NumberField)) <= highest)
        renumbered(highest + 1);
    note.ScrapNo = frame::numericValue(fieldText(NumberField));
    // A note is not written without its date: a text that is no date stops the save with the
    // conversion error.
    note.ScrapDate = pickDate(fieldText(u"txtScrapDate"_s));
    note.Remark = fieldText(u"txtRemark"_s);
    note.Tabler = fieldText(ScraperField);
    note.TableTime = shell::GetServerTime();
    core::clsSDepartment department;
    department.DepartmentName = qobject_cast<QComboBox *>(field(DepartmentField))->currentText();
    sysrules::clsBusSDepartment().QueryByName(department);
    note.DepartNo = department.DepartmentID;
}

// Every place the note scraps from, once its lines are posted: what the place holds now, under
// the posting's lock, covers what the note took, as another workstation may have taken from it
// since the quantity was typed. Only an item's first line posts, so each item is held once, its
// number compared as the database compares it.
// The message that refuses the note names what the place could give; empty when all fit.
QString frmWScrap::placeShortage(const QList<core::clsWScrapi> &lines)
{
    stockstore::PlaceStock places;
    QSet<QString> held;
    for (const core::clsWScrapi &l : lines) {
        const QString code = qe::db::comparedCode(l.ItemNo);
        if (held.contains(code))
            continue;
        held.insert(code);
        const std::optional<double> left = places.locked(l.ItemNo, l.PlaceID);
        const double available = left ? *left + l.ScrapQty : 0;
        if (!stockstore::PlaceStock::covers(available, l.ScrapQty))
            return u"输入数量大于该储位上的数量！!,该储位上可以报废的最大数量为："_s +
                   qe::numberText(available);
    }
    return {};
}

void frmWScrap::SaveClick()
{
    if (grid().maxRows() < 1) {
        say(u"该仓库报废单没有具体明细存在，不能保存，请添加明细"_s);
        return;
    }
    if (fieldText(NumberField).isEmpty() || fieldText(ScraperField).isEmpty() ||
        qobject_cast<QComboBox *>(field(DepartmentField))->currentText().isEmpty()) {
        say(u"报废单号、报废人、部门编号不能为空，请填写！"_s);
        field(DepartmentField)->setFocus();
        return;
    }
    core::clsWScraph note;
    FillHeaderRecord(note);
    QList<core::clsWScrapi> lines(grid().maxRows());
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (!FillLineRecord(row, lines[row - 1]))
            return;
    if (!m_capture.checkPicks(fieldText(NumberField)))
        return;
    if (qe::ui::msgBox(u"是否再次核对要报废的物料，保存后数据将无法改动，是否保存！"_s,
                       qe::ui::Buttons::YesNo, qe::ui::Answer::No, qe::ui::Icon::Exclamation,
                       u"物料报废提示"_s) != qe::ui::Answer::Yes)
        return;
    // The header with its counter, every line with the stock it takes off, and the lines'
    // stock cost are written together or not at all. A note whose number another workstation
    // stored since the look at today's highest is saved again under today's next number, which
    // the clerk is told as by that look.
    QString refused;
    const auto write = [&] {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (shell::TodaysNumberStoredNow(u"t_wscraph"_s, u"F_ScrapNo"_s, note.ScrapNo))
                return frame::NumberTakenMeanwhile;
            if (stockrules::clsBusWScraph().AddRecord(note, Counter, m_counterFound ? 1 : 0) != 1)
                return 0;
            QList<suitestore::StampedLine> stamped;
            for (core::clsWScrapi &line : lines) {
                line.ScrapNo = note.ScrapNo;
                if (stockrules::clsBusWScrapi().AddRecord(line) != 1)
                    return 0;
                stamped.append({{}, line.ItemNo, placeName(line.PlaceID)});
            }
            refused = placeShortage(lines);
            if (!refused.isEmpty() || m_capture.savePicks(note.ScrapNo) == 2)
                return 0;
            // Without a base currency the note stands uncosted; an error undoes the whole save.
            return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::Scrap,
                                                          note.ScrapNo, stamped) == 1
                       ? 1
                       : 0;
        });
    };
    const qint16 saved = frame::saveRenumbering(
        note.ScrapNo, [] { return shell::GetTodayNextNo(u"t_wscraph"_s, u"F_ScrapNo"_s); },
        [this](double number) { renumbered(number); }, write);
    if (!refused.isEmpty())
        say(refused);
    if (saved != 1)
        return;
    FillMonthTree();
    selectDocumentNode(digits(note.ScrapNo));
    tree().setEnabled(true);
    TreeviewClick();
}

void frmWScrap::NullClick()
{
    // The note being added was never written: nothing of it stays on show, also when the
    // newest note cannot be read again.
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    showNewest();
    setHeaderLocked(true);
    // The newest note shown without lines is one no save finished (a save stores a note whole,
    // so a note another workstation is saving is never seen without its lines): it goes with
    // its day counter, and the next newest is shown. One that another workstation stored
    // lines under meanwhile stays and is shown as it stands.
    const QString shown = fieldText(NumberField);
    core::clsWScraph newest;
    if (shown.isEmpty() || grid().maxRows() > 0 ||
        stockrules::clsBusWScraph().GetLastestItem(newest) != 1 || digits(newest.ScrapNo) != shown)
        return;
    qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (!shell::StoredWithoutLinesNow(u"t_wscraph"_s, u"t_wscrapi"_s, u"F_ScrapNo"_s,
                                          newest.ScrapNo))
            return 0;
        return stockrules::clsBusWScraph().DeleteRecord(newest, u"t_WScraph"_s);
    });
    showNewest();
}

void frmWScrap::showNewest()
{
    FillMonthTree();
    if (treeIsEmpty())
        shell::ClearForm(*this);
    tree().setEnabled(true);
    TreeviewClick();
}

void frmWScrap::DeleteClick()
{
    // A saved scrap note is final.
    setMode(WindowMode::Viewing);
}

} // namespace stockapp
