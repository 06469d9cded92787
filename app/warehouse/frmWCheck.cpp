#include "frmWCheck.h"

#include "MaterialNotes.h"
#include "StockLookups.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "frmWCheckQuery.h"
#include "platform/db/Transaction.h"
#include "platform/db/TypedText.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/suite/InventoryRules.h"
#include "rules/warehouse/StocktakingRules.h"
#include "rules/warehouse/clsBusWStockQtyh.h"
#include "rules/warehouse/clsBusWStockQtyi.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::column;
using frame::CommandState;
using frame::numericValue;
using frame::WindowMode;
using materialnote::figure;
using toolbar::Command;

namespace {

const QString Caption = u"仓库—盘点"_s;
const QString NumberField = u"lblChkNo"_s;
const QString DateField = u"lblChkDate"_s;
const QString TablerField = u"lblTabler"_s;
const QString TimeField = u"lblTablerTime"_s;
const QString RemarkField = u"txtRemark"_s;
// A delete of a note transferred into stock.
const QString Posted = u"已经转入库存表，不能再对此盘点号进行删除操作"_s;

enum Col {
    ItemCol = 1,
    TypeCol = 3,
    NameCol,
    UnitCol = 6,
    PlaceCol,
    KeeperCol,
    BookCol,
    CountCol,
    DiffCol,
    StateCol,
    FreeCol,
    BatchCol
};

frame::DocumentDeclaration checkWindow()
{
    // An emptied function catalogue leaves the toolbar as it stood.
    frame::WindowDeclaration window = materialnote::window(u"frmWCheck"_s, Caption, u"Wap011"_s);
    window.emptyCatalogueKeepsToolbar = true;
    return {
        .window = window,
        .documentKind = u"盘点单"_s,
        .heading = u"仓库盘点              X"_s,
        .rootText = u"最近12个月所有盘点单号"_s,
        .linesPage = u"盘点明细"_s,
        .treeName = u"tvwWCheck"_s,
        .gridName = u"gridWCheck"_s,
        .toolbarName = u"tlbWCheck"_s,
        .fields = {frame::textField(NumberField, u"盘点单号"_s, 0, 0).fixed(),
                   frame::textField(DateField, u"盘点日期"_s, 0, 1).fixed(),
                   frame::textField(RemarkField, u"备注"_s, 2, 0),
                   frame::textField(TablerField, u"制表人"_s, 3, 0).fixed(),
                   frame::textField(TimeField, u"制表时间"_s, 3, 1).fixed()},
        .columns = QList<frame::ColumnBinding>{column(u"ItemNo"_s, u"物料编号"_s, 12),
                                               frame::buttonColumn(2, u" "_s),
                                               column(u"F_Type"_s, u"物料类型"_s, 8).locked()} +
                   materialnote::itemColumns(14, 14, 6, true) +
                   QList<frame::ColumnBinding>{column(u"PlaceName"_s, u"储位"_s, 11).list({}),
                                               column(u"KeeperName"_s, u"仓管员"_s, 9).list({}),
                                               column(u"AccQty"_s, u"帐存数量"_s, 9),
                                               column(u"ChkQty"_s, u"盘存数量"_s, 9),
                                               column(u"Difference"_s, u"差异"_s, 8).locked(),
                                               column(u"State"_s, u"状态"_s, 6).locked(),
                                               column(u"NoPoStockQty"_s, u"非批号库存"_s, 9),
                                               column(u"BatchQty"_s, u"批号数量"_s, 9).locked()},
        .lineButtons = {{u"cmdAdd"_s, u"增加明细（&W）"_s},
                        {u"cmdDel"_s, u"删除明细"_s, frame::LineButton::Action::Remove}},
        .commands = frame::documentCommands(frame::DocumentCommands::ShownDocumentViewPrint),
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .enterMovesFields = false,
        // The two stocktaking prints, each opened for whoever may run its window.
        .printPanel = {{u"Command3"_s, u"物料盘点1"_s, u"FrmQueryWCheck1"_s},
                       {u"Command4"_s, u"物料盘点2"_s, u"FrmQueryWCheck2"_s}},
                       // The grid as wide as the tab strip, the frame 50 twips below the tree, the strip 50
                       // twips above the frame's bottom.
                       .margins = {.gridNarrower = 0, .frameBelowTree = 50, .tabsBottom = 50},
    };
}

// A quantity above nought as "####.####" writes it, without the point of a whole figure:
// at most four decimals, no leading or trailing noughts (".25", "6").
QString fourDecimals(double value)
{
    QString text = frame::decimalsText(value, 4);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString stateOf(double difference)
{
    return difference > 0 ? u"盘盈"_s : difference < 0 ? u"盘亏"_s : u"盘平"_s;
}

// The picks of a note whose line number `line` was deleted: that line's go, those of the lines
// after it follow them to the number below.
template <class Pick> QList<Pick> picksAfterLineDelete(QList<Pick> picks, int line)
{
    picks.removeIf([line](const Pick &pick) { return pick.BaseLinNum == line; });
    for (Pick &pick : picks)
        if (pick.BaseLinNum > line)
            --pick.BaseLinNum;
    return picks;
}

} // namespace

frmWCheck::frmWCheck(QWidget *parent)
    : DocumentWindow(checkWindow(), parent), m_modes(new QGroupBox),
      m_post(new QPushButton(u"期初数转入库存"_s)), m_fetch(new QPushButton(u"抓取盘点物料"_s)),
      m_gains(grid(), {.windowName = u"frmWCheck"_s,
                       .caption = Caption,
                       .itemColumn = ItemCol,
                       .itemPresentColumn = ItemCol,
                       .quantityColumn = DiffCol,
                       .warehouseColumn = PlaceCol,
                       .remarkColumn = KeeperCol,
                       .lineNeedsPicks = [this](int row) { return difference(row) > 0; },
                       .checksQuantity = false,
                       .direction = 1}),
      m_losses(grid(), {.windowName = u"frmWCheck"_s,
                        .caption = Caption,
                        .itemColumn = ItemCol,
                        .itemPresentColumn = ItemCol,
                        .quantityColumn = DiffCol,
                        .warehouseColumn = PlaceCol,
                        .remarkColumn = KeeperCol,
                        .lineNeedsPicks = [this](int row) { return difference(row) < 0; },
                        .checksQuantity = false,
                        .quantityAsMagnitude = true,
                        .direction = -1})
{
    m_modes->setObjectName(u"Frame1"_s);
    auto *modes = new QHBoxLayout(m_modes);
    for (const QString &caption : {u"期初"_s, u"月底"_s, u"季度"_s, u"年底"_s, u"日常"_s}) {
        auto *button = new QRadioButton(caption);
        button->setObjectName(u"optChkMode1_%1"_s.arg(m_modeButtons.size()));
        modes->addWidget(button);
        m_modeButtons.append(button);
    }
    auto *fields = qobject_cast<QGridLayout *>(
        findChild<QGroupBox *>(u"frmFatherMain"_s)->layout());
    fields->addWidget(new QLabel(u"盘点性质"_s), 1, 0);
    fields->addWidget(m_modes, 1, 1, 1, 3);
    m_post->setObjectName(u"cmdFlags"_s);
    m_fetch->setObjectName(u"Command2"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_post);
    buttons->addWidget(m_fetch);
    fields->addLayout(buttons, 2, 2, 1, 2);

    auto *gains = new QPushButton(u"盘盈批次(序列号)"_s);
    gains->setObjectName(u"cmdBarCode1"_s);
    auto *losses = new QPushButton(u"盘亏批次(序列号)"_s);
    losses->setObjectName(u"cmdBarCode"_s);
    lineButtonRow().addWidget(gains);
    lineButtonRow().addWidget(losses);
    // The content tip's button stands there and does nothing.
    auto *tip = new QPushButton(u"打开内容提示窗口"_s);
    tip->setObjectName(u"cmdTip"_s);
    lineButtonRow().addWidget(tip);

    handle(gains, &QAbstractButton::clicked, [this](bool) {
        m_gains.openPicker(*this, pickDocument(), fieldText(NumberField));
    });
    handle(losses, &QAbstractButton::clicked, [this](bool) {
        m_losses.openPicker(*this, pickDocument(), fieldText(NumberField));
    });
    handle(m_post, &QAbstractButton::clicked, [this](bool) { cmdFlags_Click(); });
    handle(m_fetch, &QAbstractButton::clicked, [this](bool) {
        if (checkMode() == 0)
            return say(u"请选择盘点性质"_s);
        frmWCheckQuery::pickInto(
            *this, grid(),
            {.number = ItemCol, .type = TypeCol, .name = NameCol, .desc = 5, .unit = UnitCol});
    });
    handle(&lines(), &frame::GridBinding::changeAccepted,
           [this](int row, int col) { gridChange(col, row); });
    handle(&grid(), &qe::widgets::Grid::cellClicked, [this](int, int) {
        m_deleteTarget = m_mode == WindowMode::Viewing ? u"2"_s : u"0"_s;
    });
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (m_mode == WindowMode::Viewing || col != 2 || row < 1)
            return;
        // An item taken there is entered as a typed one, on every row the pick wrote (ticked
        // items fill the rows from this one on); a finder closed without a choice fills the
        // row again and leaves its book quantity as it stood.
        QStringList before;
        for (int r = row; r <= grid().maxRows(); ++r)
            before << grid().text(r, ItemCol);
        frame::ItemPicker::pick(*this,
                                frame::GridCellTarget{.grid = &grid(),
                                                      .row = row,
                                                      .col = ItemCol,
                                                      .becomesCurrent = false},
                                frame::ItemPicker::Offer::AllItems, [this, row, before] {
                                    if (grid().text(row, ItemCol) == before.value(0))
                                        fillItemColumns(row);
                                    for (int r = row; r <= grid().maxRows(); ++r)
                                        if (grid().text(r, ItemCol) != before.value(r - row))
                                            itemEntered(r);
                                });
    });
}

void frmWCheck::Form_Load()
{
    limitToTables(u"T_WCheckh"_s, core::clsWCheckh::staticType(), u"T_WChecki"_s,
                  core::clsWChecki::staticType());
    // The rights are read at opening and again by Cancel and a save, not at every click.
    readRights();
    grid().setColumnList(PlaceCol, placeNames());
    grid().setColumnList(KeeperCol, keeperNames());
    loadNoteTree();
    selectFirstNote();
}

void frmWCheck::loadNoteTree()
{
    // The tree of a note being entered or changed stays as it stands.
    if (!tree().isEnabled())
        return;
    stockrules::clsBusWCheckh headers;
    QList<core::clsWCheckh> months;
    QList<core::clsWCheckh> notes;
    headers.QueryMonthDate(months);
    headers.QueryUpNo(notes);
    // When either list is empty the tree holds its root only: month nodes without the notes
    // under them (the note list could not be read) would stand where the first note is looked
    // for.
    QStringList keys;
    if (!notes.isEmpty())
        for (const core::clsWCheckh &m : std::as_const(months))
            keys.append(m.ChkDate.toDate().toString(u"yyyy-MM"_s));
    loadGroupedTree(
        document().rootText, keys, [](const QString &month) { return month + u"月份盘点单号"_s; },
        [&](const QString &month) {
            QStringList numbers;
            for (const core::clsWCheckh &n : std::as_const(notes))
                if (n.ChkDate.toDate().toString(u"yyyy-MM"_s) == month)
                    numbers.append(digits(n.ChkNo));
            return numbers;
        });
}

void frmWCheck::selectFirstNote(NoNote noNote)
{
    // The window's own choice of the node is no choice of the clerk's: what Delete takes stays
    // as it was, and an error while the note is shown ends the step that selected it.
    if (QTreeWidgetItem *first = tree().node(3)) {
        tree().selectNode(first);
        showChosenNote(first->text(0));
        return;
    }
    tree().selectNode(tree().node(1));
    if (noNote == NoNote::Clears) {
        m_chosenNumber.clear();
        setFieldText(NumberField, {});
    }
    setMode(WindowMode::Viewing, false);
    m_modes->setEnabled(false);
    m_post->setEnabled(true);
    m_fetch->setEnabled(false);
}

void frmWCheck::treeClick()
{
    const QTreeWidgetItem *node = tree().currentItem();
    if (!node || node->text(0).endsWith(u"单号"_s))
        return;
    // A note being entered or changed stays: the tree only forgets what Delete takes.
    if (windowMode() != WindowMode::Viewing) {
        m_deleteTarget = u"0"_s;
        return;
    }
    m_deleteTarget = u"1"_s;
    showChosenNote(node->text(0));
}

void frmWCheck::showChosenNote(const QString &nodeText)
{
    m_chosenNumber = digits(numericValue(nodeText));
    setMode(WindowMode::Viewing, true);
    m_modes->setEnabled(false);
    m_fetch->setEnabled(false);
    showNote(numericValue(nodeText));
}

bool frmWCheck::showNote(double number)
{
    core::clsWCheckh header;
    header.ChkNo = number;
    if (stockrules::clsBusWCheckh().QueryRecord(header) != 1)
        return false;
    setFieldText(NumberField, digits(header.ChkNo));
    setFieldText(DateField, header.ChkDate.isZero() ? QString() : header.ChkDate.toText());
    // A stored mode outside 1 to 5 leaves the options as they are.
    if (header.ChkMode >= 1 && header.ChkMode <= 5)
        setCheckMode(header.ChkMode);
    setFieldText(RemarkField, header.Remark);
    setFieldText(TablerField, header.Tabler);
    setFieldText(TimeField, header.TableTime.isZero() ? QString() : header.TableTime.toTextTime());
    if (header.Flags == 1)
        m_post->setEnabled(false);
    else if (header.Flags == 0 || header.Flags == 2)
        m_post->setEnabled(true);
    m_loadedLines.clear();
    grid().setMaxRows(0);
    if (stockrules::clsBusWChecki().QueryCheckiRecord(m_loadedLines, number) != 1)
        return true;
    grid().setMaxRows(int(m_loadedLines.size()));
    for (int row = 1; row <= m_loadedLines.size(); ++row) {
        const core::clsWChecki &line = m_loadedLines[row - 1];
        grid().setText(row, ItemCol, line.ItemNo.trimmed());
        fillItemColumns(row);
        grid().setText(row, PlaceCol, placeNameOf(line.PlaceID.trimmed()));
        grid().setText(row, KeeperCol, keeperNameOf(line.EmpID));
        grid().setText(row, BookCol, figure(line.AccQty));
        grid().setText(row, CountCol, figure(line.ChkQty));
        const double diff = line.ChkQty - line.AccQty;
        grid().setText(row, DiffCol, figure(diff));
        grid().setText(row, StateCol, stateOf(diff));
        grid().setText(row, FreeCol, figure(line.NoPoStockQty));
        const double batch = line.ChkQty - line.NoPoStockQty;
        grid().setText(row, BatchCol, batch > 0 ? fourDecimals(batch) : u"0"_s);
    }
    // Each line's place and keeper are looked up at their cells: the cursor ends on the last
    // line's keeper.
    if (grid().maxRows() > 0)
        grid().setActiveCell(grid().maxRows(), KeeperCol);
    m_gains.clear();
    m_losses.clear();
    return true;
}

qint16 frmWCheck::checkMode() const
{
    for (int i = 0; i < m_modeButtons.size(); ++i)
        if (m_modeButtons[i]->isChecked())
            return qint16(i + 1);
    return 0;
}

void frmWCheck::setCheckMode(qint16 mode)
{
    if (mode >= 1 && mode <= 5) {
        m_modeButtons[mode - 1]->setChecked(true);
        return;
    }
    if (mode != 0)
        return;
    // No mode chosen: the exclusive group lets go of its button.
    for (QRadioButton *button : std::as_const(m_modeButtons)) {
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

bool frmWCheck::fillItemColumns(int row)
{
    core::clsEItem item;
    item.ItemNo = grid().text(row, ItemCol).trimmed();
    if (stockrules::clsBusWChecki().QueryEItemNo(item) != 1)
        return false;
    grid().setText(row, TypeCol, item.F_Type);
    grid().setText(row, NameCol, item.ItemName);
    grid().setText(row, 5, item.ItemDesc);
    grid().setText(row, UnitCol, item.Unit);
    if (grid().text(row, KeeperCol).isEmpty())
        grid().setText(row, KeeperCol, keeperNameOf(item.WempID));
    if (grid().text(row, PlaceCol).isEmpty())
        grid().setText(row, PlaceCol, placeNameOf(item.PlaceID));
    return true;
}

double frmWCheck::difference(int row) const
{
    return numericValue(grid().text(row, DiffCol));
}

bool frmWCheck::checkRowEntry(int row)
{
    if (checkMode() == 0)
        return say(u"请选择需要盘点的性质"_s), false;
    for (int col : {BookCol, CountCol, FreeCol}) {
        const QString text = grid().text(row, col).trimmed();
        if (!text.isEmpty() && !frame::isNumeric(text)) {
            say(u"输入数据类型不正确"_s);
            grid().setText(row, col, {});
            return false;
        }
    }
    return true;
}

bool frmWCheck::checkDuplicateItemPlace(int row)
{
    if (m_mode == WindowMode::Viewing)
        return false;
    // Item and place as the database matches a stored line's: a row of "a1" repeats one of "A1".
    const auto key = [this](int r) {
        return std::pair{qe::db::comparedCode(grid().text(r, ItemCol).trimmed()),
                         qe::db::comparedCode(grid().text(r, PlaceCol).trimmed())};
    };
    for (int r = 1; r <= grid().maxRows(); ++r) {
        if (r == row || key(r) != key(row))
            continue;
        say(u"物料编号+储位 已经存在，不能重复！"_s);
        grid().setText(row, ItemCol, {});
        grid().setText(row, PlaceCol, {});
        return true;
    }
    return false;
}

bool frmWCheck::checkRequiredColumns()
{
    const std::pair<int, QString> required[] = {{ItemCol, u"物料编号不能为空"_s},
                                                {PlaceCol, u"储位不能为空，请选择"_s},
                                                {KeeperCol, u"仓管员不能为空，请选择"_s}};
    for (int row = 1; row <= grid().maxRows(); ++row)
        for (const auto &[col, message] : required)
            if (grid().text(row, col).trimmed().isEmpty())
                return say(message), false;
    return true;
}

void frmWCheck::gridChange(int col, int row)
{
    if (!checkRowEntry(row) || checkDuplicateItemPlace(row))
        return;
    switch (col) {
    case ItemCol:
        itemEntered(row);
        break;
    case UnitCol:
        if (!grid().text(row, UnitCol).isEmpty())
            takeBookQuantity(row, rowPlaceId(row));
        break;
    case PlaceCol:
        takeBookQuantity(row, rowPlaceId(row));
        break;
    case CountCol:
        countedChanged(row);
        break;
    case FreeCol:
        freeStockChanged(row);
        break;
    case KeeperCol:
        // A keeper typed fills the empty keeper cells below.
        for (int r = row + 1; r <= grid().maxRows(); ++r)
            if (grid().text(r, KeeperCol).isEmpty())
                grid().setText(r, KeeperCol, grid().text(row, KeeperCol));
        break;
    default:
        break;
    }
}

void frmWCheck::itemEntered(int row)
{
    // The item's own place gives its book quantity at once; a number the item master does not
    // know changes nothing.
    if (fillItemColumns(row) && !grid().text(row, PlaceCol).isEmpty())
        takeBookQuantity(row, placeIdOf(grid().text(row, PlaceCol).trimmed()));
}

void frmWCheck::takeBookQuantity(int row, const QString &placeId)
{
    grid().setText(row, BookCol,
                   figure(stockAt(grid().text(row, ItemCol).trimmed(), placeId).value_or(0)));
}

QString frmWCheck::rowPlaceId(int row)
{
    grid().setActiveCell(row, PlaceCol);
    const QString name = grid().text(row, PlaceCol).trimmed();
    return name.isEmpty() ? QString() : placeIdOf(name);
}

QString frmWCheck::rowKeeperId(int row)
{
    grid().setActiveCell(row, KeeperCol);
    const QString name = grid().text(row, KeeperCol).trimmed();
    return name.isEmpty() ? QString() : keeperIdOf(name);
}

void frmWCheck::countedChanged(int row)
{
    const double diff = numericValue(grid().text(row, CountCol)) -
                        numericValue(grid().text(row, BookCol));
    grid().setText(row, DiffCol, figure(diff));
    grid().setText(row, StateCol, stateOf(diff));
}

void frmWCheck::freeStockChanged(int row)
{
    const double counted = numericValue(grid().text(row, CountCol));
    const double free = numericValue(grid().text(row, FreeCol));
    if (free > counted) {
        say(u"非批号库存量不能大于 盘存量"_s);
        grid().setText(row, FreeCol, u"0"_s);
        return;
    }
    const QString item = grid().text(row, ItemCol).trimmed();
    // The item's rows as the posting sums its free stock, in whatever letters it is typed.
    const QString code = qe::db::comparedCode(item);
    double freeOfItem = 0;
    double countedOfItem = 0;
    for (int r = 1; r <= grid().maxRows(); ++r) {
        if (qe::db::comparedCode(grid().text(r, ItemCol).trimmed()) != code)
            continue;
        freeOfItem += numericValue(grid().text(r, FreeCol));
        countedOfItem += numericValue(grid().text(r, CountCol));
    }
    if (item.isEmpty() || freeOfItem > countedOfItem) {
        if (!item.isEmpty())
            say(u"物料编号为 "_s + item + u" 的非批号库存量和不能大于相同此物料编号盘存数量的和"_s);
        grid().setText(row, FreeCol, u"0"_s);
        grid().setText(row, BatchCol, u"0"_s);
        return;
    }
    const double batch = counted - free;
    grid().setText(row, BatchCol, batch > 0 ? fourDecimals(batch) : u"0"_s);
}

void frmWCheck::addLine()
{
    if (checkMode() == 0)
        return say(u"请选择盘点性质"_s);
    if (grid().maxRows() > 0 && grid().text(grid().maxRows(), ItemCol).isEmpty())
        return say(u"上一行不能为空，请输入完整"_s);
    grid().setMaxRows(grid().maxRows() + 1);
}

void frmWCheck::AddClick()
{
    const QString shownNumber = fieldText(NumberField);
    setMode(WindowMode::Adding);
    m_modes->setEnabled(true);
    m_fetch->setEnabled(true);
    m_post->setEnabled(false);
    setCheckMode(0);
    shell::ClearForm(*this);
    grid().setMaxRows(0);
    core::clsSItemNo counter;
    stockrules::clsBusWCheckh headers;
    headers.QueryChkitemiNo(counter);
    // Without knowing whether today has notes, the number shown stays; the save numbers anew.
    const qint16 today = headers.QueryTF();
    setFieldText(NumberField, today == 2   ? digits(counter.No + 1)
                              : today == 1 ? digits(counter.No).rightJustified(11, u'0')
                                           : shownNumber);
    setFieldText(DateField, counter.FnDate.toText());
    setFieldText(TablerField, shell::Session::current().loginName.trimmed());
    setFieldText(TimeField, shell::GetServerTime().toTextTime());
    m_gains.clear();
    m_losses.clear();
}

void frmWCheck::UpdateClick()
{
    if (!m_post->isEnabled())
        return say(u"已经转入库存表，不能再对此盘点号进行修改操作"_s);
    setMode(WindowMode::Modifying);
    m_modes->setEnabled(true);
    m_fetch->setEnabled(true);
    m_post->setEnabled(false);
    m_oldRowCount = grid().maxRows();
    // Lines are changed in the grid and appended through the item picker only.
    for (const char *name : {"cmdAdd", "cmdDel"})
        lineButton(QString::fromLatin1(name))->setEnabled(false);
}

void frmWCheck::NullClick()
{
    tree().setEnabled(true);
    tree().setFocus();
    setMode(WindowMode::Viewing, true);
    // The header of the note given up is emptied, so that its number, date, maker and remark do
    // not stay on show when the first note of the tree is gone meanwhile and shows nothing in its
    // place; its lines and check mode stay, read-only, also when the tree holds no note at all.
    for (const QString &name : {NumberField, DateField, TablerField, TimeField, RemarkField})
        setFieldText(name, {});
    m_post->setEnabled(true);
    m_deleteTarget = u"1"_s;
    readRights();
    selectFirstNote(NoNote::KeepsShown);
}

core::clsWChecki frmWCheck::lineFromRow(int row)
{
    core::clsWChecki line;
    line.ChkNo = numericValue(fieldText(NumberField));
    line.No = QString::number(row);
    line.ItemNo = grid().text(row, ItemCol).trimmed();
    line.F_Type = grid().text(row, TypeCol).trimmed();
    line.PlaceID = rowPlaceId(row);
    line.EmpID = rowKeeperId(row);
    line.AccQty = numericValue(grid().text(row, BookCol));
    line.ChkQty = numericValue(grid().text(row, CountCol));
    line.NoPoStockQty = numericValue(grid().text(row, FreeCol));
    return line;
}

void frmWCheck::SaveClick()
{
    if (grid().maxRows() == 0)
        return say(u"没有明细不能保存!"_s);
    if (!checkRequiredColumns())
        return;
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (!checkRowEntry(row))
            return;
    const bool adding = m_mode == WindowMode::Adding;
    if (adding) {
        const double highest = shell::GetTodayMaxNo(u"t_wcheckh"_s, u"F_ChkNo"_s);
        if (numericValue(fieldText(NumberField).trimmed()) <= highest)
            renumbered(highest + 1);
    }
    core::clsWCheckh header;
    header.ChkNo = numericValue(fieldText(NumberField));
    header.ChkDate = qe::OleDate::fromDate(
        frame::dateValue(fieldText(DateField)).value_or(shell::GetServerDate().toDate()));
    header.ChkMode = checkMode();
    header.Tabler = fieldText(TablerField);
    if (const std::optional<QTime> time = frame::timeValue(fieldText(TimeField)))
        header.TableTime = qe::OleDate::fromDateTime(
            QDateTime(frame::dateValue(fieldText(TimeField)).value_or(QDate()), *time));
    header.Remark = fieldText(RemarkField).trimmed();
    // A new note whose number another workstation stored since the look at today's highest is
    // saved again under today's next number, which the clerk is told as by that look.
    if ((adding
             ? frame::saveRenumbering(
                   header.ChkNo, [] { return shell::GetTodayNextNo(u"t_wcheckh"_s, u"F_ChkNo"_s); },
                   [this](double next) { renumbered(next); }, [&] { return saveNote(header); })
             : saveNote(header)) != 1)
        return;
    tree().setEnabled(true);
    tree().setFocus();
    setMode(WindowMode::Viewing, true);
    m_deleteTarget = u"1"_s;
    m_post->setEnabled(true);
    loadNoteTree();
    readRights();
    selectFirstNote();
}

void frmWCheck::renumbered(double number)
{
    setFieldText(NumberField, digits(number));
    qe::ui::msgBox(u"系统生成的盘点单号已经存在，系统重新生成为"_s + digits(number),
                   qe::ui::Buttons::Ok, qe::ui::Icon::Information, u"提示'"_s);
}

qint16 frmWCheck::saveNote(core::clsWCheckh &header)
{
    const bool adding = m_mode == WindowMode::Adding;
    // The header with all its lines, or nothing; a note transferred into stock meanwhile stays
    // as it was counted.
    bool postedMeanwhile = false;
    bool deletedMeanwhile = false;
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        stockrules::clsBusWCheckh headers;
        stockrules::clsBusWChecki lineRules;
        if (adding && shell::TodaysNumberStoredNow(u"t_wcheckh"_s, u"F_ChkNo"_s, header.ChkNo))
            return frame::NumberTakenMeanwhile;
        postedMeanwhile = !adding && headers.postedNow(header.ChkNo);
        if (postedMeanwhile)
            return 0;
        const qint16 stored = adding ? headers.AddRecord(header) : headers.UpdateRecord(header);
        // A note another workstation deleted since it was shown (its update finds no row: 0)
        // gets none of its lines back.
        deletedMeanwhile = !adding && stored == 0;
        if (stored != 1)
            return 0;
        const int firstNew = adding ? 1 : m_oldRowCount + 1;
        for (int row = 1; row < firstNew; ++row) {
            core::clsWChecki line = lineFromRow(row);
            const core::clsWChecki &before = m_loadedLines.value(row - 1);
            QString item = before.ItemNo;
            QString place = before.PlaceID;
            line.No = before.No;
            if (lineRules.UpdateRecord(line, item, place) != 1)
                return 0;
        }
        for (int row = firstNew; row <= grid().maxRows(); ++row) {
            core::clsWChecki line = lineFromRow(row);
            // A line of an item and place the note holds already is passed over (0); an error
            // (2) ends the save.
            if (lineRules.AddRecord(line) == 2)
                return 0;
        }
        return 1;
    });
    if (postedMeanwhile)
        say(u"已经转入库存表，不能再对此盘点号进行修改操作"_s);
    if (deletedMeanwhile)
        say(changedMeanwhileText(ChangedMeanwhile::Deleted));
    return saved;
}

void frmWCheck::DeleteClick()
{
    if (!m_post->isEnabled())
        return say(Posted);
    const QString number = fieldText(NumberField).trimmed();
    double chkNo = numericValue(number);
    // A note chosen in the tree that could not be shown (deleted meanwhile) leaves the one shown
    // before on show: Delete then takes neither.
    if (m_deleteTarget == u"1"_s && fieldText(NumberField) != m_chosenNumber)
        return;
    if (m_deleteTarget == u"1"_s) {
        if (!qe::ui::confirmedUnderProgramTitle(u"警告! 您确实需要删除盘点单号为 "_s + number +
                                                u" 的记录吗？本单号下的所有明细也将全部删除"_s))
            return;
        bool postedMeanwhile = false;
        const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            // A note transferred into stock meanwhile is kept.
            postedMeanwhile = stockrules::clsBusWCheckh().postedNow(chkNo);
            if (postedMeanwhile)
                return 0;
            core::clsWCheckh header;
            header.ChkNo = chkNo;
            stockrules::clsBusWCheckh().DeleteRecord(header);
            // The lines go also when the header was gone already; an error ends both.
            stockrules::clsBusWChecki().DeleteAllRecorder(chkNo);
            return 1;
        });
        if (postedMeanwhile)
            return say(Posted);
        // A delete the database refused (its error told) leaves the note on show as stored.
        if (deleted != 1)
            return;
        // The deleted note leaves no number or date behind, also when the tree's first note
        // cannot be shown afterwards.
        setFieldText(NumberField, {});
        setFieldText(DateField, {});
        grid().setMaxRows(0);
        tree().setFocus();
        loadNoteTree();
        selectFirstNote();
        return;
    }
    const int row = grid().activeRow();
    if (m_deleteTarget != u"2"_s || row < 1 || grid().text(row, ItemCol).trimmed().isEmpty())
        return;
    const QString item = grid().text(row, ItemCol).trimmed();
    if (!qe::ui::confirmedUnderProgramTitle(u"您确实需要删除物料编号为 "_s + item +
                                            u"的记录吗？"_s))
        return;
    core::clsWChecki line;
    line.ChkNo = chkNo;
    line.ItemNo = item;
    line.PlaceID = rowPlaceId(row);
    // The line goes and the lines after it close up their numbers, together, unless the note
    // was transferred into stock meanwhile; a line another workstation deleted meanwhile
    // leaves nothing to write. Either way the note's lines are shown as stored then, and a
    // note gone meanwhile gives way to the newest.
    bool postedMeanwhile = false;
    deleteStoredLine(
        [&] {
            postedMeanwhile = stockrules::clsBusWCheckh().postedNow(chkNo);
            stockrules::clsBusWChecki lineRules;
            if (postedMeanwhile)
                return LineDelete::Failed;
            if (!lineRules.storedNow(line))
                return LineDelete::Gone;
            if (lineRules.DeleteWChecki(line) != 1)
                return LineDelete::Failed;
            lineRules.UpdateNo(line);
            return LineDelete::Done;
        },
        [&] {
            // Showing the note again gives up its picks; those of the other lines stay with
            // them, renumbered as the lines close up.
            QList<suite::clsOibt> gains = m_gains.picks();
            QList<suite::clsIbt1> losses = m_losses.picks();
            if (!showNote(chkNo))
                return false;
            m_gains.picks() = picksAfterLineDelete(std::move(gains), row);
            m_losses.picks() = picksAfterLineDelete(std::move(losses), row);
            // The cursor stays on the place cell the delete read, now on the line that moved
            // up into the row, or on the last line where the last one went.
            if (grid().maxRows() > 0)
                grid().setActiveCell(std::min(row, grid().maxRows()), PlaceCol);
            return true;
        },
        [this] {
            // A note gone meanwhile leaves no date or line behind, also when no note is left
            // to show; the line chosen went with it, so Delete takes nothing until the clerk
            // chooses again.
            m_deleteTarget.clear();
            setFieldText(DateField, {});
            grid().setMaxRows(0);
            loadNoteTree();
            selectFirstNote();
        });
    if (postedMeanwhile)
        say(Posted);
}

frame::SerialPickDocument frmWCheck::pickDocument() const
{
    const QString maker = fieldText(TablerField).trimmed();
    return {.cardCode = maker,
            .cardName = maker,
            .createDate = pickDate(fieldText(DateField)),
            .baseType = Caption,
            .baseEntry = u"frmWCheck"_s,
            .status = qint16(m_post->isEnabled() ? 1 : 0)};
}

void frmWCheck::cmdFlags_Click()
{
    if (rights().ApprovedRight != 1)
        return say(u"您没有期初数转入库存权限"_s);
    if (m_mode != WindowMode::Viewing)
        return say(u"修改 或 增加状态不能进行此操作"_s);
    if (grid().maxRows() == 0)
        return say(u"没有明细 不能转入库存表中"_s);
    if (fieldText(DateField) != shell::GetServerDate().toText())
        return say(u"必须盘点当天转入库存，现在已经过期，请重新盘点"_s);
    const QString number = fieldText(NumberField).trimmed();
    if (!m_losses.checkPicks(number) || !m_gains.checkPicks(number))
        return;
    if (qe::ui::msgBox(u"您确实需要把数据转入库存表吗？"_s, qe::ui::Buttons::OkCancel) !=
        qe::ui::Answer::Ok)
        return;
    if (post(numericValue(number)) == 1)
        m_post->setEnabled(false);
}

qint16 frmWCheck::post(double number)
{
    // The counted figures, the mark, the serials and the line costs, or nothing; a note another
    // workstation transferred meanwhile is not transferred twice.
    bool postedMeanwhile = false;
    bool picksDiffer = false;
    int placesWalked = 0;
    const QString shownNumber = fieldText(NumberField).trimmed();
    const qint16 posted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        placesWalked = 0;
        postedMeanwhile = stockrules::clsBusWCheckh().postedNow(number);
        if (postedMeanwhile)
            return 0;
        // The counts as the note stores them now, not as they were shown: another workstation
        // may have corrected them since, and the header's lock holds them until the end.
        QList<core::clsWChecki> counted;
        if (stockrules::clsBusWChecki().QueryCheckiRecord(counted, number) != 1)
            return 0;
        // The serials and batches were picked for the differences shown; they go into stock
        // only with the counts they were picked for.
        QList<SerialDemand> gains;
        QList<SerialDemand> losses;
        for (const core::clsWChecki &line : std::as_const(counted)) {
            const std::optional<core::clsEItem> item = engapp::findItem(line.ItemNo.trimmed());
            if (!item || item->ItemBtch == 0)
                continue;
            // The difference as the grid spells it, as the picker asked for it.
            const double difference = numericValue(figure(line.ChkQty - line.AccQty));
            const SerialDemand demand{line.No.toInt(), item->ItemNo,
                                      pickedPlaceName(line.PlaceID.trimmed()),
                                      std::fabs(difference)};
            if (difference > 0)
                gains.append(demand);
            else if (difference < 0)
                losses.append(demand);
        }
        picksDiffer =
            !m_losses.picksFit(shownNumber, losses) || !m_gains.picksFit(shownNumber, gains);
        if (picksDiffer)
            return 0;
        stockrules::clsBusWStockQtyi places;
        QList<suitestore::StampedLine> costed;
        for (const core::clsWChecki &line : std::as_const(counted)) {
            ++placesWalked;
            core::clsWStockQtyi stock;
            stock.ItemNo = line.ItemNo.trimmed();
            stock.PlaceID = line.PlaceID;
            stock.StockQty = line.ChkQty;
            if (places.UpdateAddStockQtyi(stock) != 1)
                return 0;
            costed.append({line.No, stock.ItemNo, placeNameOf(stock.PlaceID),
                           line.ChkQty - line.AccQty, stock.PlaceID});
        }
        QList<core::clsWStockQtyh> free;
        QString note = digits(number);
        if (stockrules::clsBusWChecki().QueryItemNoSum(free, note) != 1)
            return 0;
        stockrules::clsBusWStockQtyh items;
        for (core::clsWStockQtyh &item : free)
            if (items.UpdateAddStockQtyh(item) != 1)
                return 0;
        if (stockrules::clsBusWCheckh().UpdateWcheckFlags(note) != 1)
            return 0;
        if (m_losses.savePicks(number) == 2 || m_gains.savePicks(number) == 2)
            return 0;
        return suiterules::clsBusMrv1().StampLineCost(suitestore::CostedLines::Stocktaking,
                                                      number, costed,
                                                      suitestore::StampedCost::FoldedBack) == 2
                   ? 0
                   : 1;
    });
    // The place stock looked every row's place up in turn, up to the one it ended on.
    if (placesWalked > 0 && grid().maxRows() > 0)
        grid().setActiveCell(std::min(placesWalked, grid().maxRows()), PlaceCol);
    if (postedMeanwhile) {
        say(u"已经转入库存表，不能再对此盘点号进行修改操作"_s);
        m_post->setEnabled(false);
    }
    // The counts as they stand now, to be picked for again.
    if (picksDiffer) {
        say(u"有序列号批次物料,选择数量与需求不符，请核对"_s);
        showNote(number);
    }
    return posted;
}

} // namespace stockapp
