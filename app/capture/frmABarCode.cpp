/*
 * Maintains barcode categories, each a list of named segments, and shows, edits and prints the
 * serial rows listed beneath them. Choosing a tree node fills the category box, and its trimmed
 * text is then the key under which segments and their value lists are read, saved and deleted.
 * Segment edits stay in the grid until SaveClick stores them in one transaction, while a change in
 * the serial grid is stored at once. The mode decides which segment columns are open, so it has to
 * be set before applyLocks runs. The chosen codes are joined into a prefix and a suffix for the
 * window that creates serials, and querying, creating and global updating work on the same serial
 * grid.
 */
#include "frmABarCode.h"

#include "SerialRows.h"
#include "frmABCCreate.h"
#include "frmABCList.h"
#include "frmABCUpdate.h"

#include "app/frame/Bindings.h"
#include "app/frame/CommandTable.h"
#include "app/frame/GridBinding.h"
#include "app/frame/NumericText.h"
#include "app/frame/ProgressBox.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/MDIMain.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Conditions.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/FrmReports.h"
#include "platform/report/Report.h"
#include "platform/report/ReportSteps.h"
#include "platform/ui/FileDialogs.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/engineering/clsBusEItem.h"
#include "rules/suite/SerialRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace captureapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;
using qe::widgets::GridCellType;
using suite::clsBcpModule;
using suite::clsbcprint;

namespace {

const QString Caption = u"序列号(批次)条码打印"_s;
// This text and the one below are also compared in nodeChosen to tell the root from a category, so
// the tree and that test must go on using the same constants.
const QString Root = u"所有条码打印类别"_s;
const QString NoCategory = u"无条码打印类别存在"_s;

// The numbers carry meaning beyond the grid: NameCol to RemarkCol are also the positions of those
// fields in the select of LoadCategorySegments. They must stay consecutive as well, since the
// checks loop from NameCol to OperationCol and pick their message with col - NameCol.
enum SegmentColumn {
    CodeCol = 1,
    DescCol = 2,
    NameCol = 3,
    TypeCol = 4,
    OperationCol = 5,
    RemarkCol = 6,
    ListCol = 7
};

// The serial grid's columns this window reads or fills itself.
enum SerialColumn {
    SysSerialCol = 1,
    StatusCol = 19,
};

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

frame::WindowDeclaration barCodeWindow()
{
    frame::WindowDeclaration window{u"frmABarCode"_s, Caption, u"Aap060"_s};
    window.centred = true;
    window.wheelToArrowKeys = true;
    window.otherRightFlags = frame::OtherRightFlags::NoRight;
    return window;
}

// The list counts from 0 and the grid from 1, hence col - 1. Column 1, the system number, has to
// stay locked: the stored row is looked up by what that cell shows, so an edited number would read
// and write another serial.
QList<frame::ColumnBinding> serialGridColumns()
{
    QList<frame::ColumnBinding> columns = frame::serialColumns(frame::SerialDates::DateCells);
    for (int col : {1, 2, 3, 4, 7, 8, 9, 11, 14, 26, 27})
        columns[col - 1].design.locked = true;
    // Room for a whole serial and batch number.
    for (int col : {3, 4, 6})
        columns[col - 1].design.width = 16;
    return columns;
}

// A typed date as the query takes it, also in the workstation's short form; nullopt for a text
// that is no date.
std::optional<QDate> typedDate(const QString &text)
{
    // The formats are tried in turn and the first valid date wins: 2024-3-5 fits the first,
    // 2024/3/5 the second and 20240305 the third, all of them 5 March 2024.
    for (const char *format : {"yyyy-M-d", "yyyy/M/d", "yyyyMMdd"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(format));
        if (date.isValid())
            return date;
    }
    return frame::shownDayOf(text);
}

} // namespace

// The serial grid's binding is told Modifying whatever mode the window is in, so its unlocked
// cells can be edited while a category is only browsed. Line edits get their object names here and
// are found again by them through box(), so a name has to be changed in both places. The signals
// are connected last, when the widgets their handlers reach exist.
frmABarCode::frmABarCode(QWidget *parent)
    : FunctionWindow(barCodeWindow(), parent), m_bar(new toolbar::BandBar3(this)),
      // Print (which prints nothing itself) follows the user's print right until an edit.
      m_commands(new frame::CommandTable(
          *m_bar,
          frame::withRow(frame::masterDataCommands(),
                         {toolbar::Command::Print, frame::CommandState::Right,
                          frame::CommandState::Off, frame::CommandState::Off}),
          [this] { applyRightsRow(*m_bar, m_rights, false, true); })),
      m_tree(new qe::widgets::NodeTree(this)), m_segments(new qe::widgets::Grid(this)),
      m_serials(new qe::widgets::Grid(this)),
      m_serialColumns(new frame::GridBinding(*m_serials, serialGridColumns(),
                                             [] { return WindowMode::Modifying; })),
      m_panel(new QFrame(this)), m_status(new QComboBox(m_panel)),
      m_cmdpath(new QPushButton(u"选择"_s, this)), m_progress(new frame::ProgressBox(*this))
{
    setWindowTitle(Caption);
    m_bar->setObjectName(u"tbarBarCode"_s);
    m_tree->setObjectName(u"TvwBarCode"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    m_segments->setObjectName(u"gridBcpModule"_s);
    m_serials->setObjectName(u"gridBcprint"_s);
    m_serialColumns->setEditing(true);

    // The segments: the chosen code and its description, then the stored columns.
    m_segments->setMaxCols(7);
    // Applies one column's design. Only the code column lets its list be typed into, and only the
    // list column carries button text; both follow from the column number, so callers pass just
    // what differs.
    const auto design = [&](int col, const QString &header, double width, GridCellType type,
                            QStringList items = {}) {
        qe::widgets::GridColumn c;
        c.header = header;
        c.width = width;
        c.format.type = type;
        c.format.items = std::move(items);
        c.format.listEditable = col == CodeCol;
        c.format.buttonText = col == ListCol ? u"维护列表"_s : QString();
        m_segments->setColumn(col, c);
    };
    design(CodeCol, u"数据"_s, 14, GridCellType::ComboBox);
    design(DescCol, u"说明"_s, 16, GridCellType::Edit);
    design(NameCol, u"名称"_s, 12, GridCellType::Edit);
    design(TypeCol, u"类型"_s, 9, GridCellType::ComboBox, {u"字符串"_s, u"编号"_s});
    design(OperationCol, u"操作"_s, 9, GridCellType::ComboBox, {u"无操作"_s, u"增加"_s});
    design(RemarkCol, u"备注"_s, 16, GridCellType::Edit);
    design(ListCol, u"数据源"_s, 9, GridCellType::Button);
    m_segments->setMaxRows(0);

    // Returns the widget it names, so that one can be created, named and placed in a single
    // expression.
    const auto named = [this](auto *w, const QString &name) {
        w->setObjectName(name);
        return w;
    };
    auto *title = named(new QPushButton(Caption, this), u"Command1"_s);
    auto *module = named(new QLineEdit(this), u"txtBcModule"_s);
    auto *path = named(new QLineEdit(this), u"txtBcPrintPath"_s);
    qe::widgets::EnterMovesFocus::install({module, path});
    m_cmdpath->setObjectName(u"Cmdpath"_s);
    auto *print = named(new QPushButton(u"附件打印"_s, this), u"cmdprint"_s);
    auto *prefix = named(new QLineEdit(this), u"lblbarcode"_s);
    auto *suffix = named(new QLineEdit(this), u"txtTMBZ"_s);
    prefix->setReadOnly(true);
    suffix->setReadOnly(true);
    prefix->setContextMenuPolicy(Qt::NoContextMenu);
    suffix->setContextMenuPolicy(Qt::NoContextMenu);
    auto *create = named(new QPushButton(u"开始创建"_s, this), u"cmdCreate"_s);
    auto *change = named(new QPushButton(u"全局更新"_s, this), u"cmdChange"_s);
    auto *query = named(new QPushButton(u"历史查询"_s, this), u"cmdquery"_s);
    // These three are switched off together while a category is being added or modified, see
    // setSerialButtons.
    m_serialButtons = {create, change, query};

    auto *line1 = new QHBoxLayout;
    line1->addWidget(named(new QLabel(u"类别"_s, this), u"Label1"_s));
    line1->addWidget(module, 1);
    line1->addWidget(named(new QLabel(u"打印文件路径"_s, this), u"Label2"_s));
    line1->addWidget(path, 2);
    line1->addWidget(m_cmdpath);
    line1->addWidget(print);
    auto *sample = new QHBoxLayout;
    sample->addWidget(named(new QLabel(u"条码数据示范"_s, this), u"Label3"_s));
    sample->addWidget(prefix, 2);
    sample->addWidget(suffix, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : m_serialButtons)
        buttons->addWidget(b);
    buttons->addStretch();
    auto *right = new QVBoxLayout;
    right->addLayout(line1);
    right->addWidget(m_segments, 3);
    right->addLayout(sample);
    right->addLayout(buttons);
    right->addWidget(m_serials, 2);
    // The title plate at the top left with the toolbar along the top edge beside it; the tree
    // below the plate, the category's boxes and grids below the toolbar.
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 0, 0);
    layout->addWidget(m_bar, 0, 1);
    layout->addWidget(m_tree, 1, 0);
    layout->addLayout(right, 1, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 4);
    layout->setRowStretch(1, 1);

    // The query panel, floating over the window while it is shown.
    m_panel->setObjectName(u"Picture1"_s);
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAutoFillBackground(true);
    auto *criteria = new QGridLayout(m_panel);
    const QList<std::pair<QString, QString>> boxes = {
        {u"txtSysSerialS"_s, u"系统编号从"_s},  {u"txtSysSerialE"_s, u"系统编号到"_s},
        {u"txtBatchnum"_s, u"批次编号"_s},      {u"txtIntrSerial"_s, u"序列号"_s},
        {u"txtBatchId"_s, u"批号"_s},           {u"txtSuppSerial"_s, u"制造商序列号"_s},
        {u"txtitemcode"_s, u"物料编号"_s},      {u"txtCardCode"_s, u"伙伴代码"_s},
        {u"txtCreateDateS"_s, u"创建日期从"_s}, {u"txtCreateDateE"_s, u"创建日期到"_s}};
    // Two boxes to a row, each with its label on the left: box 3 gets row 1, its label in column 2
    // and its edit in column 3. The ten boxes fill rows 0 to 4, which is why the status list
    // follows in row 5; further boxes would need it and the buttons moved down.
    for (int i = 0; i < boxes.size(); ++i) {
        criteria->addWidget(new QLabel(boxes[i].second, m_panel), i / 2, (i % 2) * 2);
        criteria->addWidget(named(new QLineEdit(m_panel), boxes[i].first), i / 2, (i % 2) * 2 + 1);
    }
    m_status->setObjectName(u"cbostatus"_s);
    m_status->addItems({u"open"_s, u"close"_s});
    // No entry is selected at the start, so the status adds no condition to a query until one is
    // picked.
    m_status->setCurrentIndex(-1);
    criteria->addWidget(new QLabel(u"状态"_s, m_panel), 5, 0);
    criteria->addWidget(m_status, 5, 1);
    auto *run = named(new QPushButton(u"查询"_s, m_panel), u"cmdchaxun"_s);
    auto *close = named(new QPushButton(u"取消"_s, m_panel), u"cmdquxiao"_s);
    criteria->addWidget(run, 6, 2);
    criteria->addWidget(close, 6, 3);
    // The panel is in no layout of the window and has to be sized here; cmdqueryClick centres it
    // by this size.
    m_panel->adjustSize();
    m_panel->hide();
    resize(1100, 680);

    m_commands->onEditing(*this);
    using qe::widgets::Grid;
    // A click beside the categories shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { nodeChosen(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { nodeChosen(); });
    handle(m_segments, &Grid::changed, [this](int col, int row) { segmentChanged(col, row); });
    handle(m_segments, &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { segmentKey(key); });
    handle(m_segments, &Grid::cellClicked, [this](int col, int row) { segmentClicked(col, row); });
    handle(m_segments, &Grid::buttonClicked, [this](int, int row) { valueListClicked(row); });
    handle(m_serials, &Grid::changed, [this](int col, int row) { serialChanged(col, row); });
    handle(m_cmdpath, &QPushButton::clicked, [this](bool) { choosePath(); });
    handle(print, &QPushButton::clicked, [this](bool) { cmdprintClick(); });
    handle(create, &QPushButton::clicked, [this](bool) { cmdCreateClick(); });
    handle(query, &QPushButton::clicked, [this](bool) { cmdqueryClick(); });
    handle(run, &QPushButton::clicked, [this](bool) { cmdchaxunClick(); });
    handle(close, &QPushButton::clicked, [this](bool) { m_panel->hide(); });
    handle(change, &QPushButton::clicked, [this](bool) { cmdChangeClick(); });
}

// Searches all descendants, so the boxes of the query panel are found as well as those of the
// window itself. The result is dereferenced at once: the name must be that of a line edit created
// in the constructor.
QLineEdit &frmABarCode::box(const QString &name) const
{
    return *findChild<QLineEdit *>(name);
}

// Read from the box at each call, so a name just typed counts before it is saved. Surrounding
// blanks are dropped, and a box holding only blanks counts as no category.
QString frmABarCode::category() const
{
    return box(u"txtBcModule"_s).text().trimmed();
}

void frmABarCode::Form_Load()
{
    // The tree fill, the rights and the category load each stop at their own error; the
    // opening goes on.
    trapped([this] { FillCategoryTree(); });
    shell::ClearForm(*this);
    lockBoxes(true);
    // The root alone makes a count of 1, so more than 1 means that there is a category. This has
    // to be known before the two steps below, as both the toolbar's state and the first selection
    // depend on it.
    m_hasCategory = m_tree->nodeCount() > 1;
    // The rights are read once, here: the toolbar's resting state is restored from them.
    trapped([this] {
        m_rights = readRightsRow();
        restoreRights();
    });
    trapped([this] { SelectCategoryNode(); });
    applyLocks();
}

// Rebuilds the tree from the stored segments, so a category is listed only while it has at least
// one. Nodes count from 1: the root is node 1 and the first category node 2. Earlier nodes and the
// selection are gone afterwards, which is why callers look a category up again by its text.
void frmABarCode::FillCategoryTree()
{
    m_tree->removeAll();
    m_tree->addNode(nullptr, Root)->setExpanded(true);
    qe::db::Cursor categories = run(u"select distinct F_BcModule from t_bcpmodule"_s);
    while (categories.next())
        m_tree->addNode(m_tree->node(1), categories.value(0).toString());
}

// Expects m_hasCategory to match the tree, as node 2 exists only with a category. The box is
// filled before the load because LoadCategorySegments takes its key from there.
void frmABarCode::SelectCategoryNode()
{
    if (m_hasCategory) {
        m_tree->selectNode(m_tree->node(2));
        box(u"txtBcModule"_s).setText(m_tree->node(2)->text(0));
        LoadCategorySegments();
    } else {
        m_tree->node(1)->setText(0, NoCategory);
    }
}

// Shows the stored segments of the category in the box, in line order. When none is stored the
// grid ends up empty and both boxes keep their text. The code cells start without a choice, and
// the sample barcode is not recomposed here.
void frmABarCode::LoadCategorySegments()
{
    m_segments->setMaxRows(0);
    qe::db::Cursor lines = run(u"select F_BcLine, F_BcModule, F_BcPrintpath, F_BcName, F_BcType, "
                               "F_BcOperation, F_BcRemark from t_BcpModule where F_BcModule = ? "
                               "order by F_BcLine"_s,
                               {category()});
    while (lines.next()) {
        // The category name and the print path are repeated on each stored line; the first line
        // read, while the grid has no rows yet, supplies both boxes.
        if (m_segments->maxRows() == 0) {
            box(u"txtBcModule"_s).setText(lines.value(1).toString());
            box(u"txtBcPrintPath"_s).setText(lines.value(2).toString());
        }
        const int row = m_segments->maxRows() + 1;
        m_segments->setMaxRows(row);
        m_segments->setText(row, 0, lines.value(0).toString());
        // The grid column doubles as the position in the select: value 3 is F_BcName for NameCol
        // and value 6 is F_BcRemark for RemarkCol. Reordering the select would put values into the
        // wrong columns.
        for (int col = NameCol; col <= RemarkCol; ++col)
            m_segments->setText(row, col, lines.value(col).toString());
    }
    // Each segment gets its own choice of codes, found by category and segment name, so this pass
    // needs the names already in the grid.
    for (int row = 1; row <= m_segments->maxRows(); ++row) {
        QStringList codes;
        qe::db::Cursor list = run(u"select F_BcLCode from t_Bcplist where F_BcModule = ? and "
                                  "F_BcName = ? order by F_BcLCode desc"_s,
                                  {category(), m_segments->text(row, NameCol).trimmed()});
        while (list.next())
            codes << list.value(0).toString();
        m_segments->setCellList(row, CodeCol, codes, true);
    }
}

// Applying the table brings Print back according to the user's right, so the override must come
// after it. Once setEditToolbar has set the flag, each return to browsing switches Print off
// again.
void frmABarCode::restoreRights()
{
    m_commands->apply(WindowMode::Viewing, m_hasCategory);
    if (m_printTurnedOff)
        m_commands->set(toolbar::Command::Print, frame::CommandState::Off);
}

// Adding and modifying share the toolbar state of Adding. The flag set here outlasts the edit and
// is what restoreRights reads later.
void frmABarCode::setEditToolbar()
{
    m_commands->apply(WindowMode::Adding, m_hasCategory);
    m_printTurnedOff = true;
}

// Browsing: the codes and their value lists usable, the stored columns locked; editing the
// other way round.
void frmABarCode::applyLocks()
{
    const bool editing = m_mode != WindowMode::Viewing;
    // A column is locked when being a stored column differs from editing. While browsing, column 4
    // gives true != false and is locked, column 1 gives false != false and is open; while editing,
    // column 4 gives true != true and is open, column 1 is locked.
    for (int col = 1; col <= 7; ++col)
        m_segments->setColumnLocked(col, (col >= NameCol && col <= RemarkCol) != editing);
}

// The path box stays read-only in both cases: a path is entered only through the file dialog,
// whose button follows the lock.
void frmABarCode::lockBoxes(bool locked)
{
    box(u"txtBcModule"_s).setReadOnly(locked);
    box(u"txtBcPrintPath"_s).setReadOnly(true);
    m_cmdpath->setEnabled(!locked);
}

void frmABarCode::setSerialButtons(bool enabled)
{
    for (QPushButton *b : std::as_const(m_serialButtons))
        b->setEnabled(enabled);
}

// Another window's jump to the selected node shows its errors under the caption with the
// critical icon.
void frmABarCode::TreeviewClick()
{
    trapped([this] { nodeChosen(); }, captionedStop());
}

// A category is loaded afresh from the database. For the root, the placeholder or no node at all,
// the segments and boxes stay as they are. The serial grid is emptied in each case, so serials
// listed for one category do not stay beside the next.
void frmABarCode::nodeChosen()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    const QString text = node ? node->text(0).trimmed() : QString();
    if (node && text != NoCategory && text != Root) {
        box(u"txtBcModule"_s).setText(node->text(0));
        LoadCategorySegments();
        restoreRights();
    }
    m_serials->setMaxRows(0);
    applyLocks();
}

// Starts with a single blank entry row; going through 0 rows first drops the old contents. No row
// counts as kept, so appendEntryRow locks none. The tree is disabled because choosing a node would
// reload the grid over the typed segments.
void frmABarCode::AddClick()
{
    m_keptRows = 0;
    setEditToolbar();
    shell::ClearForm(*this);
    lockBoxes(false);
    m_mode = WindowMode::Adding;
    m_tree->setEnabled(false);
    m_segments->setMaxRows(0);
    m_segments->setMaxRows(1);
    applyLocks();
    box(u"txtBcModule"_s).setFocus();
    setSerialButtons(false);
}

void frmABarCode::UpdateClick()
{
    lockBoxes(false);
    m_mode = WindowMode::Modifying;
    setEditToolbar();
    // Remembers how many rows were there when the edit began. With 3 of them, the first new row
    // opened by appendEntryRow locks name to remark in rows 1 to 3.
    m_keptRows = m_segments->maxRows();
    applyLocks();
    m_tree->setEnabled(false);
    setSerialButtons(false);
}

// Empties the cell before moving to it, so it is meant for a cell whose entry is missing or
// refused.
void frmABarCode::clearAndFocusCell(int row, int col)
{
    m_segments->setText(row, col, QString());
    m_segments->setActiveCell(row, col);
    m_segments->setFocus();
}

// Opens a new entry row once the one before it has its name, type and operation; the column
// of the first that is missing, else 0.
int frmABarCode::appendEntryRow()
{
    setEditToolbar();
    // The row checked is the one above the last, not the last itself: with 4 rows, row 3 must be
    // whole before row 5 is opened, while row 4 may still be in the middle of being typed.
    const int before = m_segments->maxRows() - 1;
    const QStringList messages = {u"上一行名称不能为空，请输入完整！"_s,
                                  u"上一行类型不能为空，请输入完整！"_s,
                                  u"上一行操作不能为空，请输入完整！"_s};
    for (int col = NameCol; col <= OperationCol; ++col)
        if (m_segments->text(before, col).isEmpty()) {
            say(messages[col - NameCol]);
            clearAndFocusCell(before, col);
            return col;
        }
    // Rows that were there when a modification began are closed from here on; when adding, the
    // count is 0 and nothing is locked.
    if (m_keptRows > 0)
        m_segments->setBlockLocked(1, NameCol, m_keptRows, RemarkCol, true);
    m_segments->setMaxRows(m_segments->maxRows() + 1);
    for (int col : {CodeCol, DescCol, ListCol})
        m_segments->setColumnLocked(col, true);
    return 0;
}

// A click in the last row opens another only if that row already has a name, so repeated clicks on
// a blank last row do not pile up empty rows.
void frmABarCode::segmentClicked(int, int row)
{
    if (m_mode != WindowMode::Viewing && row == m_segments->maxRows() &&
        !m_segments->text(row, NameCol).isEmpty())
        appendEntryRow();
}

// Two ways lead to a new row. Any key other than Return or Enter in the last row goes through
// appendEntryRow, which checks the row above; Return or Enter does so only from the last column
// and checks the current row itself.
void frmABarCode::segmentKey(int key)
{
    // Entry rows are opened only while a category is added or modified.
    const int row = m_segments->activeRow();
    if (m_mode == WindowMode::Viewing || m_segments->activeCol() == CodeCol || row < 1)
        return;
    if (category().isEmpty()) {
        say(u"类别不能为空，请输入完整"_s);
        clearAndFocusCell(row, NameCol);
        box(u"txtBcModule"_s).setFocus();
        return;
    }
    if (row != m_segments->maxRows())
        return;
    // Typing into the last row opens the next entry row below it once the row above is whole,
    // the cursor on the row being typed in (or on the cell the row above lacks).
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        const int missing = appendEntryRow();
        // One expression covers both outcomes. When typing in row 4 opened row 5, the last row
        // less one is 4, the row being typed in. When row 3 lacked its type, no row was added, and
        // 4 - 1 leads to row 3 with the column returned.
        m_segments->setActiveCell(m_segments->maxRows() - 1, missing ? missing : NameCol);
        // The cell typed into keeps its editor, and the key goes on into it.
        if (QWidget *focus = QApplication::focusWidget();
            focus != m_segments && !m_segments->isAncestorOf(focus))
            m_segments->setFocus();
        return;
    }
    if (m_segments->activeCol() != m_segments->maxCols())
        return;
    const QStringList messages = {u"名称不能为空，请填写!"_s, u"类型不能为空，请填写!"_s,
                                  u"操作不能为空，请填写!"_s};
    for (int col = NameCol; col <= OperationCol; ++col)
        if (m_segments->text(row, col).isEmpty()) {
            say(messages[col - NameCol]);
            clearAndFocusCell(row, col);
            return;
        }
    m_segments->setMaxRows(row + 1);
    m_segments->setActiveCell(row + 1, NameCol);
}

// A chosen code is looked up in the value list of its segment, and an entry that comes back
// without a description is reported as not existing. The sample barcode is recomposed in either
// case, so it follows what the grid shows. A changed name is checked against the others only once
// a category is given.
void frmABarCode::segmentChanged(int col, int row)
{
    if (col == CodeCol) {
        suite::clsBcplist entry;
        entry.BcModule = category();
        entry.BcName = m_segments->text(row, NameCol).trimmed();
        entry.BcLCode = m_segments->text(row, CodeCol).trimmed();
        suiterules::clsBusBcpList().QueryByID(entry);
        if (!entry.BcLname.isEmpty())
            m_segments->setText(row, DescCol, entry.BcLname);
        else
            say(u"你输入的数据不存在，请检查"_s);
        ComposeSampleBarcode();
    } else if (col == NameCol) {
        if (category().isEmpty())
            box(u"txtBcModule"_s).setFocus();
        else
            duplicateNames();
    }
}

// Compares each pair of trimmed names and clears the later one, so the earlier row keeps its name:
// with A, B and A, row 3 is emptied. It stops at the first pair found, and a further pair is
// reported only by the next call.
bool frmABarCode::duplicateNames()
{
    for (int i = 1; i <= m_segments->maxRows(); ++i)
        for (int j = i + 1; j <= m_segments->maxRows(); ++j)
            if (m_segments->text(i, NameCol).trimmed() == m_segments->text(j, NameCol).trimmed()) {
                say(u"名称已经存在，请维护正确"_s);
                clearAndFocusCell(j, NameCol);
                return true;
            }
    return false;
}

void frmABarCode::ComposeSampleBarcode()
{
    QString prefix, suffix;
    bool split = false;
    for (int row = 1; row <= m_segments->maxRows(); ++row) {
        (split ? suffix : prefix) += m_segments->text(row, CodeCol).trimmed();
        // The test follows the append, so the first numbered segment still belongs to the prefix
        // and only what comes after it goes to the suffix. Codes AB (字符串), 001 (编号) and X (字符串)
        // give the prefix AB001 and the suffix X; without a numbered segment everything is prefix
        // and the suffix is empty.
        if (!split && m_segments->text(row, TypeCol).trimmed() == u"编号")
            split = true;
    }
    box(u"lblbarcode"_s).setText(prefix);
    box(u"txtTMBZ"_s).setText(suffix);
}

// Checks the entries, copies them into records, stores these in one transaction and only then goes
// back to browsing. Each early return leaves the mode and the typed rows as they are, so the clerk
// can go on from there.
void frmABarCode::SaveClick()
{
    if (category().isEmpty()) {
        say(u"类别不能为空，请输入"_s);
        box(u"txtBcModule"_s).setFocus();
        return;
    }
    const QStringList missing = {u"名称不能为空，请输入"_s, u"类型不能为空，请输入"_s,
                                 u"操作不能为空，请输入"_s};
    // The last row is left out because it may be the blank entry row that typing opens below the
    // segments.
    for (int row = 1; row < m_segments->maxRows(); ++row)
        for (int col = NameCol; col <= OperationCol; ++col)
            if (m_segments->text(row, col).trimmed().isEmpty()) {
                say(missing[col - NameCol]);
                m_segments->setFocus();
                return;
            }
    QList<clsBcpModule> lines;
    for (int row = 1; row <= m_segments->maxRows(); ++row) {
        // A last row without a name is that blank entry row and is not stored; a missing name
        // further up would leave a gap and stops the save.
        if (m_segments->text(row, NameCol).isEmpty()) {
            if (row != m_segments->maxRows()) {
                say(u"名称不能为空，请填写!"_s);
                clearAndFocusCell(row, NameCol);
                return;
            }
            break;
        }
        clsBcpModule &line = lines.emplaceBack();
        // The row becomes the line number, which is the order the segments are loaded in and so
        // the order in which the barcode is joined.
        line.BcLine = row;
        line.BcModule = category();
        line.BcPrintpath = box(u"txtBcPrintPath"_s).text().trimmed();
        line.BcName = m_segments->text(row, NameCol);
        line.BcType = m_segments->text(row, TypeCol);
        line.BcOperation = m_segments->text(row, OperationCol);
        line.BcRemark = m_segments->text(row, RemarkCol);
    }
    // A category without a named segment stores nothing: the clerk is told, at the first row.
    if (lines.isEmpty()) {
        say(u"名称不能为空，请填写!"_s);
        m_segments->setMaxRows(std::max(m_segments->maxRows(), 1));
        clearAndFocusCell(1, NameCol);
        return;
    }
    // The category's lines in one transaction: all of them stored, or none. A save that stored
    // none keeps the window as it is, the typed segments still there to be mended.
    if (qe::db::atomically(qe::db::Trap::plain(), 2, [&]() -> qint16 {
        suiterules::clsBusBcpmodule rules;
        for (clsBcpModule &line : lines) {
            // The look-up gets a record of its own with just the key, so the typed values in line
            // are not touched by what the query fills in.
            clsBcpModule stored;
            stored.BcModule = line.BcModule;
            stored.BcName = line.BcName;
            const qint16 found = rules.QueryByID(stored);
            if (found == 1 && rules.UpdateRecord(line, line.BcModule) != 1)
                return 2;
            // A line another workstation stored under the name meanwhile makes the add write
            // nothing, answering as for this one: it is rewritten with this save's line, as a
            // line found stored is.
            if (found == 0 && (rules.AddRecord(line) != 1 ||
                               rules.UpdateRecord(line, line.BcModule) != 1))
                return 2;
        }
        return 1;
    }) != 1)
        return;
    m_mode = WindowMode::Viewing;
    // The tree is rebuilt before the node is looked up, since a category just added has no node
    // until then; the category flag in turn has to follow the rebuilt tree before the toolbar is
    // restored from it.
    FillCategoryTree();
    lockBoxes(true);
    m_tree->setEnabled(true);
    for (int n = 2; n <= m_tree->nodeCount(); ++n)
        if (m_tree->node(n)->text(0) == box(u"txtBcModule"_s).text())
            m_tree->selectNode(m_tree->node(n));
    m_hasCategory = m_tree->nodeCount() > 1;
    restoreRights();
    setSerialButtons(true);
    LoadCategorySegments();
    applyLocks();
}

// Drops the typed entries by reading the category in the box back from the database. The mode is
// changed before applyLocks, which would otherwise leave the stored columns open.
void frmABarCode::NullClick()
{
    m_tree->setEnabled(true);
    m_segments->setMaxRows(0);
    FillCategoryTree();
    lockBoxes(true);
    m_hasCategory = m_tree->nodeCount() > 1;
    if (m_hasCategory) {
        LoadCategorySegments();
        for (int n = 2; n <= m_tree->nodeCount(); ++n)
            if (m_tree->node(n)->text(0) == box(u"txtBcModule"_s).text())
                m_tree->selectNode(m_tree->node(n));
    } else {
        shell::ClearForm(*this);
        m_tree->node(1)->setText(0, NoCategory);
    }
    m_mode = WindowMode::Viewing;
    restoreRights();
    applyLocks();
    setSerialButtons(true);
}

void frmABarCode::DeleteClick()
{
    m_mode = WindowMode::Viewing;
    const int row = m_segments->activeRow();
    if (row < 1 || row > m_segments->maxRows()) {
        say(u"请选中一行记录！"_s);
        return;
    }
    const QString name = m_segments->text(row, NameCol);
    if (qe::ui::msgBox(u"注意！你正在执行明细中名称为%1的删除操作！！！"_s.arg(name),
                       qe::ui::Buttons::YesNo, qe::ui::Answer::No, qe::ui::Icon::Exclamation,
                       u"条码打印"_s) != qe::ui::Answer::Yes)
        return;
    // The segment and its value list go together; a delete refused (its error told) leaves
    // the row where it was, as the segment is still stored.
    if (qe::db::atomically(qe::db::Trap::plain(), 2, [&]() -> qint16 {
            clsBcpModule line;
            line.BcModule = category();
            line.BcName = name.trimmed();
            if (suiterules::clsBusBcpmodule().DeleteRecord(line, 0) != 1)
                return 2;
            // The value-list entries are found by category and segment name and deleted one by
            // one; the first that fails makes the whole step answer 2, and the grid row then
            // stays.
            QList<suite::clsBcplist> entries;
            qe::db::Conditions of;
            of.add(u"F_BcModule = ?"_s, {line.BcModule});
            of.add(u"F_BcName = ?"_s, {line.BcName});
            suiterules::clsBusBcpList lists;
            lists.QueryForSql(entries, of);
            for (suite::clsBcplist &entry : entries)
                if (lists.DeleteRecord(entry, 0) != 1)
                    return 2;
            return 1;
        }) != 1)
        return;
    // The row leaves the grid only after the database has let the segment go. When it was the last
    // one shown, the category may have no lines left and its node is checked too.
    m_segments->deleteRow(row);
    if (m_segments->maxRows() == 0)
        dropEmptyCategory();
}

void frmABarCode::dropEmptyCategory()
{
    m_tree->setEnabled(true);
    // Only lines known to remain keep the node: a look-up that fails (its message shown) drops
    // it as an emptied category does.
    QList<clsBcpModule> remaining;
    qe::db::Conditions of;
    of.add(u"F_BcModule = ?"_s, {category()});
    if (suiterules::clsBusBcpmodule().QueryForSql(remaining, of) == 1)
        return;
    // The loop ends at the removal, because the nodes behind the removed one move up and the count
    // it runs against changes.
    for (int n = 2; n <= m_tree->nodeCount(); ++n)
        if (m_tree->node(n)->text(0) == category()) {
            m_tree->removeNode(m_tree->node(n));
            break;
        }
    m_hasCategory = m_tree->nodeCount() > 1;
    restoreRights();
    if (!m_hasCategory) {
        shell::ClearForm(*this);
        m_tree->node(1)->setText(0, NoCategory);
    } else {
        m_tree->selectNode(m_tree->node(2));
        box(u"txtBcModule"_s).setText(m_tree->node(2)->text(0));
        LoadCategorySegments();
    }
}

void frmABarCode::valueListClicked(int row)
{
    clsBcpModule line;
    line.BcModule = category();
    line.BcName = m_segments->text(row, NameCol).trimmed();
    // While editing, the first test already decides and no query is made. Otherwise the segment
    // must be found stored, as the value list hangs on its category and name.
    if (m_mode != WindowMode::Viewing || suiterules::clsBusBcpmodule().QueryByID(line) != 1) {
        say(u"请先保存，才能维护列表"_s);
        return;
    }
    if (!shell::CheckRunRight(u"Aap061"_s, 0)) {
        say(u"你没有权限操作该表单！"_s);
        return;
    }
    // The value-list window at the top, at this window's left edge, for this segment unless it
    // shows one.
    const QWidget *frame = parentWidget() ? parentWidget() : this;
    // Captured by value for the step after showing, which therefore does not depend on this method
    // still running. The hand-over above it captures by reference, row included, and has to run
    // before this method returns.
    const int left = frame->x();
    if (shell::MDIMain *main = shell::MDIMain::current())
        main->openBesideNavigator(
            u"frmABCList"_s,
            {.given =
                 [&](QWidget &window) {
                     if (auto *list = qobject_cast<frmABCList *>(&window))
                         list->handOver(box(u"txtBcModule"_s).text(),
                                        m_segments->text(row, NameCol),
                                        m_segments->text(row, RemarkCol));
                 },
             .afterShow =
                 [left](QWidget &window) {
                     QWidget *sub = window.parentWidget() ? window.parentWidget() : &window;
                     sub->move(left, 0);
                 },
             .besideNavigator = false});
}

// The dialog opens in the folder of the current path, if there is one. A cancelled dialog gives an
// empty answer and leaves the path unchanged.
void frmABarCode::choosePath()
{
    const QString current = box(u"txtBcPrintPath"_s).text().trimmed();
    const QString chosen = qe::ui::chooseFile(
        this, {.directory = current.isEmpty() ? QString() : QFileInfo(current).absolutePath()});
    if (!chosen.isEmpty())
        box(u"txtBcPrintPath"_s).setText(chosen);
}

void frmABarCode::cmdprintClick()
{
    const QString path = box(u"txtBcPrintPath"_s).text();
    if (path.trimmed().isEmpty())
        return;
    // A path no file may be named by (a NUL, or a folder or file name longer than the file
    // system holds) is told apart from a template that is not there.
    const QStringList names = path.split(u'/');
    // The limit counts UTF-8 bytes, not characters: 85 Chinese characters of three bytes each make
    // 255 and pass, 86 make 258 and are refused.
    if (path.contains(QChar(0)) || std::any_of(names.begin(), names.end(), [](const QString &n) {
            return n.toUtf8().size() > 255;
        })) {
        say(u"文件夹不存在或错误"_s);
        return;
    }
    if (!QFileInfo::exists(path)) {
        say(u"文件已经丢失，请检查"_s);
        return;
    }
    if (!path.trimmed().endsWith(u".dnr", Qt::CaseInsensitive)) {
        // A template of another program prints through the program its kind opens with.
        qe::ui::openWithAssociatedProgram(path.trimmed());
        return;
    }
    // One label per serial listed, in the grid's order of system numbers.
    QStringList marks;
    qe::db::Params serials;
    // Placeholders and values grow together, so that there is exactly one mark for each value
    // bound: three serials give "?, ?, ?". Rows without a system number are passed over.
    for (int row = 1; row <= m_serials->maxRows(); ++row)
        if (!m_serials->text(row, SysSerialCol).isEmpty()) {
            marks << u"?"_s;
            serials << frame::numericValue(m_serials->text(row, SysSerialCol));
        }
    // With serials listed, the report's statement is replaced by one limited to them; with none,
    // the loaded template is previewed as it is. F_Code is the serial number, or the batch number
    // when the serial number is empty or null.
    qe::report::reportSteps([&] {
        qe::report::Report report;
        report.load(path.trimmed());
        if (!serials.isEmpty())
            report.setStatement(
                {u"select t.*, case when F_IntrSerial <> '' then F_IntrSerial else F_Batchnum "
                 "end as F_Code from t_bcprint t where F_LineNum = 0 and F_SysSerial in (%1) "
                 "order by F_SysSerial"_s.arg(marks.join(u", ")),
                 serials});
        (new qe::report::FrmReports)->Preview(std::move(report), 1);
    });
}

void frmABarCode::cmdqueryClick()
{
    // Centred at each opening, as the window may have been resized since. The criteria of the last
    // query are still in their boxes.
    m_panel->move((width() - m_panel->width()) / 2, (height() - m_panel->height()) / 2);
    m_panel->show();
    m_panel->raise();
    for (QLineEdit *criterion : m_panel->findChildren<QLineEdit *>())
        criterion->setReadOnly(false);
}

// Each criterion that is filled in adds a condition, its value bound as a parameter, and at least
// one is required, so that an empty panel does not ask for the whole table. A wrong date ends the
// method before anything is queried; the panel then stays open with its entries.
void frmABarCode::cmdchaxunClick()
{
    qe::db::Conditions conditions;
    bool any = false;
    // Trims what it reads, so a box holding only blanks counts as not filled in.
    const auto text = [this](const char *name) {
        return box(QString::fromLatin1(name)).text().trimmed();
    };
    if (!text("txtSysSerialS").isEmpty()) {
        conditions.add(u"F_SysSerial >= ?"_s, {frame::numericValue(text("txtSysSerialS"))});
        any = true;
    }
    if (!text("txtSysSerialE").isEmpty()) {
        conditions.add(u"F_SysSerial <= ?"_s, {frame::numericValue(text("txtSysSerialE"))});
        any = true;
    }
    const std::pair<const char *, const char *> contains[] = {
        {"txtBatchnum", "F_Batchnum"}, {"txtIntrSerial", "F_IntrSerial"},
        {"txtBatchId", "F_BatchId"},   {"txtSuppSerial", "F_SuppSerial"},
        {"txtitemcode", "F_ItemCode"}, {"txtCardCode", "F_CardCode"}};
    for (const auto &[name, column] : contains)
        if (!text(name).isEmpty()) {
            conditions.contains(QString::fromLatin1(column), text(name));
            any = true;
        }
    if (!m_status->currentText().trimmed().isEmpty()) {
        // The list shows words while the table holds numbers: open is stored as 1, and close, the
        // only other entry, is asked for as 2.
        conditions.add(u"F_Status = ?"_s, {m_status->currentText().trimmed() == u"open" ? 1 : 2});
        any = true;
    }
    for (const auto &[name, op] :
         {std::pair{"txtCreateDateS", ">="}, std::pair{"txtCreateDateE", "<="}})
        if (!text(name).isEmpty()) {
            const std::optional<QDate> date = typedDate(text(name));
            if (!date) {
                say(u"日期格式错误，请确认"_s);
                return;
            }
            conditions.add(u"F_CreateDate %1 ?"_s.arg(QLatin1StringView(op)),
                           {QVariant::fromValue(qe::OleDate::fromDate(*date))});
            any = true;
        }
    if (!any) {
        say(u"你没有输入任何条件，请输入"_s);
        return;
    }
    QList<clsbcprint> found;
    // A query the database failed (the data tier said why) leaves the grid and the panel.
    if (suiterules::clsBusBcprint().QueryForSql(found, conditions) == 2)
        return;
    // A query that finds nothing also ends here: the grid is emptied and the panel closes. Grid
    // rows count from 1 and the list from 0, hence row - 1.
    m_serials->setMaxRows(int(found.size()));
    for (int row = 1; row <= found.size(); ++row)
        showSerial(row, found[row - 1]);
    m_panel->hide();
}

void frmABarCode::showSerial(int row, const clsbcprint &serial)
{
    m_serialColumns->showRow(row, serial);
    // Written after showRow, so the status stands as text whatever the binding put into that cell.
    m_serials->setText(row, StatusCol, frame::serialStatusText(serial.Status));
}

// Overwrites the row with the stored record, found by the system number in its locked first
// column; edits not stored yet are lost.
void frmABarCode::refreshSerialRow(int row)
{
    clsbcprint serial;
    serial.SysSerial = frame::numericValue(m_serials->text(row, SysSerialCol));
    suiterules::clsBusBcprint().QueryByID(serial);
    showSerial(row, serial);
}

void frmABarCode::serialChanged(int col, int row)
{
    // A code on no file brings the stored row back, which is then stored as it was.
    if (!lookUpSerialCode(*m_serials, row, col, CodeText::Trimmed))
        refreshSerialRow(row);
    storeSerialRow(row);
}

// Reads the stored record first and lays the grid's values over it, so that fields the grid does
// not carry keep what is stored instead of being written back empty.
void frmABarCode::storeSerialRow(int row)
{
    clsbcprint serial;
    serial.SysSerial = frame::numericValue(m_serials->text(row, SysSerialCol));
    suiterules::clsBusBcprint().QueryByID(serial);
    readSerialRow(*m_serials, row, serial, false);
    // The key is written as plain digits. The default number format keeps six significant digits
    // and would turn 1234567 into 1.23457e+06, which names no serial.
    suiterules::clsBusBcprint().UpdateRecord(serial, QString::number(serial.SysSerial, 'f', 0));
}

// The update window works directly on this window's serial grid. The function passed to
// updateRowsFor uses the grid as it stands when it is called, not as it was when the button was
// clicked.
void frmABarCode::cmdChangeClick()
{
    auto *update =
        qobject_cast<frmABCUpdate *>(shell::WindowRegistry::instance().window(u"frmABCUpdate"_s));
    if (!update)
        return;
    update->setSpdBarCode(*m_serials);
    // Once the window has closed, the rows it hands back are stored one by one, as an edit of
    // each would be: a row that fails says why, shows its number and the next is stored all
    // the same.
    update->updateRowsFor(*this, [this](int first, int last) {
        // The rows are counted in 16 bits, the range taken once before the first row with the
        // box shown: a range beyond them ends with its error before any row is stored, the box
        // left shown.
        m_progress->showCentred();
        const int from = frame::int16Value(first);
        const int to = frame::int16Value(last);
        // The end is cut to the rows there are: a range of 2 to 9 in a grid of 5 rows stores rows
        // 2 to 5.
        m_progress->run(from, std::min(to, m_serials->maxRows()), [this](int row) {
            // Each row has its own trap, so an error ends only that row; the true below then lets
            // the run go on to the next.
            trapped([&] { storeSerialRow(row); });
            return true;
        });
    });
}

void frmABarCode::cmdCreateClick()
{
    // Composed anew from the grid, because loading another category does not refresh the sample
    // boxes and they could still show the previous one.
    ComposeSampleBarcode();
    if (box(u"lblbarcode"_s).text().trimmed().isEmpty()) {
        say(u"请生成条码数据"_s);
        return;
    }
    auto *create =
        qobject_cast<frmABCCreate *>(shell::WindowRegistry::instance().window(u"frmABCCreate"_s));
    if (!create)
        return;
    // Only the prefix is required; the suffix is empty when nothing follows the numbered segment.
    // The sample and the grid are handed over before the window is shown, as it is modal and works
    // with them from the start.
    create->setSerial(box(u"lblbarcode"_s).text().trimmed(), box(u"txtTMBZ"_s).text().trimmed());
    create->setSpdBarCode(*m_serials);
    create->showModalFor(*this);
}

} // namespace captureapp
