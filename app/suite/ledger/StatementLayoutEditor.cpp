/*
 * Edits the stored layout of the two statements in a grid and writes it back to t_orpt, with a
 * second window that takes an account formula apart into signed lines. Choosing a statement sets
 * the title box and fills the grid; saving writes the grid under that title. The save button's
 * enabled state doubles as the mark of unsaved edits, so code that changes the grid has to enable
 * it. The formula editor gets the active cell's text through edit(), and its OK hands the rebuilt
 * text to writeFormula(), which puts it into the active cell.
 */
#include "StatementLayoutEditor.h"

#include "LedgerPickers.h"
#include "StatementLayout.h"

#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

namespace {

template <class Widget> Widget *named(Widget *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

// These names are the tree captions, the titles the cells are stored under in t_orpt and the keys
// to the column widths; changing one cuts the statement off from its stored cells.
const QString BalanceSheet = u"资产负债表"_s;
const QString ProfitStatement = u"利润表"_s;
// A statement cell takes a caption, formula or total of up to this many characters.
constexpr int CellLength = 500;

enum FormulaCol { SignCol = 1, CodeCol, NameCol };

} // namespace

FrmAReportModify::FrmAReportModify(QWidget *parent)
    : FunctionWindow({.formName = u"FrmAReportModify"_s,
                      .caption = u"报表设置"_s,
                      .loadsGridLayouts = true,
                      .wheelToArrowKeys = true},
                     parent),
      m_tree(named(new qe::widgets::NodeTree(this), u"treNode"_s)),
      m_grid(named(new Grid(this), u"SpdReport"_s)),
      m_title(named(new QLineEdit(this), u"title"_s)),
      m_save(named(new QPushButton(u"保存"_s, this), u"cmdsava"_s))
{
    m_tree->setHeaderHidden(true);
    m_tree->setMaximumWidth(130);
    // The title decides which statement a save overwrites, so it changes through the tree and not
    // by typing.
    m_title->setReadOnly(true);
    m_save->setEnabled(false);
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString &caption, const QString &name,
                                        void (FrmAReportModify::*step)()) {
        auto *b = named(new QPushButton(caption, this), name);
        buttons->addWidget(b);
        handle(b, &QPushButton::clicked, [this, step](bool) { (this->*step)(); });
    };
    button(u"添加行"_s, u"additem"_s, &FrmAReportModify::insertRow);
    button(u"删除行"_s, u"delitem"_s, &FrmAReportModify::deleteRow);
    buttons->addWidget(m_save);
    button(u"添加列"_s, u"addcol"_s, &FrmAReportModify::insertColumn);
    button(u"删除列"_s, u"delcol"_s, &FrmAReportModify::deleteColumn);
    buttons->addWidget(m_title);
    button(u"编辑公式"_s, u"cmdbjgs"_s, &FrmAReportModify::editFormula);
    buttons->addStretch(1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_tree);
    body->addWidget(m_grid, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    handle(m_save, &QPushButton::clicked, [this](bool) { saveStatement(); });
    // A click beside the statements chooses the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { chooseStatement(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { chooseStatement(); });
    // Any key in the grid counts as an edit, whether or not a text changes.
    handle(m_grid, &Grid::keyDown,
           [this](int, Qt::KeyboardModifiers) { m_save->setEnabled(true); });
    handle(m_grid, &Grid::changed, [this](int, int) { m_save->setEnabled(true); });
    editsHeaderOnDoubleClick(*m_grid);
}

void FrmAReportModify::Form_Load()
{
    m_tree->addNode(QString(), u"Balance"_s, BalanceSheet);
    m_tree->addNode(QString(), u"Profit"_s, ProfitStatement);
    m_tree->selectNode(m_tree->node(1));
    chooseStatement();
}

QString FrmAReportModify::title() const
{
    return m_title->text().trimmed();
}

// On OK the tree may already show the other statement while title and grid keep the edited one;
// saving goes by the title, so the edits still land where they belong. Otherwise the statement is
// read afresh, even when it is the one shown.
void FrmAReportModify::chooseStatement()
{
    // Unsaved edits are kept on OK; Cancel drops them.
    if (m_save->isEnabled() &&
        qe::ui::msgBox(u"你修改了内容，请保存"_s, qe::ui::Buttons::OkCancel) == qe::ui::Answer::Ok)
        return;
    const QTreeWidgetItem *node = m_tree->currentItem();
    if (!node)
        return;
    m_title->setText(node->text(0));
    loadStatement(title());
}

void FrmAReportModify::designColumns()
{
    // Each column is headed by the letter the totals name it by (=SUM(C5:C9)).
    // A column new to the grid takes the statement's width for its place, also one added
    // to a statement that had no columns.
    for (int col = 1; col <= m_grid->maxCols(); ++col) {
        qe::widgets::GridColumn column = m_grid->column(col);
        // Letters end at Z: column 3 is headed C, column 27 and those after it nothing.
        column.header = col <= 26 ? QString(QChar(u'A' + col - 1)) : QString();
        column.format.maxLength = CellLength;
        // m_designedCols counts the columns that already had their width. It is 0 after a load, so
        // a balance sheet's six columns all take theirs; later calls leave those as they are, and
        // columns past the end of m_widths keep the grid's.
        if (col > m_designedCols && col <= m_widths.size())
            column.width = m_widths[col - 1];
        m_grid->setColumn(col, column);
    }
    m_designedCols = m_grid->maxCols();
}

void FrmAReportModify::loadStatement(const QString &statement)
{
    m_grid->setMaxRows(0);
    m_grid->setMaxCols(0);
    // The cells in one read, and the grid as large as they need: a layout another workstation
    // saves meanwhile is shown whole or not at all, never cut to sizes read before it.
    struct Cell {
        int row, col;
        QString text;
    };
    QList<Cell> cells;
    int rows = 0, cols = 0;
    qe::db::Cursor stored = qe::db::Connection::ofThread().exec(
        {u"select F_row, F_col, F_text from t_orpt where F_title = ?"_s, {statement}});
    while (stored.next()) {
        cells.append({stored.value(0).toInt(), stored.value(1).toInt(), stored.value(2).toString()});
        // Empty cells are not stored, so the highest stored row and column give the size: empty
        // rows inside the statement come back, those after its last text do not.
        rows = std::max(rows, cells.last().row);
        cols = std::max(cols, cells.last().col);
    }
    m_grid->setMaxRows(rows);
    m_grid->setMaxCols(cols);
    m_widths = statement == BalanceSheet      ? QList<double>{30, 13, 13, 30, 13, 13}
               : statement == ProfitStatement ? QList<double>{35, 13, 13}
                                              : QList<double>{};
    m_designedCols = 0;
    designColumns();
    for (const Cell &cell : std::as_const(cells))
        m_grid->setText(cell.row, cell.col, cell.text);
    // Comes last, so that whatever the filling set off does not count as an edit.
    m_save->setEnabled(false);
}

void FrmAReportModify::saveStatement()
{
    // The statement is rewritten whole or not at all: a reader never meets half of it.
    const QString statement = title();
    const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        qe::db::Connection &db = qe::db::Connection::ofThread();
        // The statement's old cells go first, so a cell emptied in the grid, or a row or column
        // taken out, leaves nothing behind.
        db.exec({u"delete from t_orpt where F_title = ?"_s, {statement}});
        for (int row = 1; row <= m_grid->maxRows(); ++row)
            for (int col = 1; col <= m_grid->maxCols(); ++col)
                if (const QString text = m_grid->text(row, col).trimmed(); !text.isEmpty())
                    db.exec({u"insert into t_orpt (F_title, F_row, F_col, F_text) "
                             "values (?, ?, ?, ?)"_s,
                             {statement, row, col, text}});
        return 1;
    });
    // After a failure the button stays enabled and the edits still count as unsaved.
    if (saved == 1)
        m_save->setEnabled(false);
}

// A positive by puts an empty column before column from; otherwise column from is taken out. Rows
// need no such code, as the grid's insertRow() and deleteRow() serve them.
void FrmAReportModify::shiftColumns(int from, int by)
{
    // A column moves with its text and its width. The empty column put before the active one
    // takes the width the grid gives a new column; one added where no column stood (to a
    // statement without columns) takes the statement's width for its place.
    const auto moveColumn = [this](int to, int fromCol) {
        for (int row = 1; row <= m_grid->maxRows(); ++row)
            m_grid->setText(row, to, fromCol == 0 ? QString() : m_grid->text(row, fromCol));
    };
    const int cols = m_grid->maxCols();
    if (by > 0) {
        m_grid->setMaxCols(cols + 1);
        // Without columns, from is 1 and cols 0: the new column has nothing to move and gets its
        // width in designColumns().
        if (from <= cols) {
            // Read before the loop gives column cols + 1 the width of its neighbour.
            const double fresh = m_grid->colWidth(cols + 1);
            // From the right, so that a column is read before it is overwritten: with 3 columns
            // and from 2, column 3 goes to 4, then 2 to 3, and 2 is emptied.
            for (int col = cols + 1; col > from; --col) {
                moveColumn(col, col - 1);
                m_grid->setColWidth(col, m_grid->colWidth(col - 1));
            }
            moveColumn(from, 0);
            m_grid->setColWidth(from, fresh);
            // Marks the columns as having their widths; otherwise designColumns() could put the
            // statement's width for that place on the last one, which has just taken its
            // neighbour's.
            m_designedCols = m_grid->maxCols();
        }
    } else {
        // From the left this time: with 4 columns and from 2, column 3 goes to 2 and 4 to 3, and
        // the spare last one is cut off.
        for (int col = from; col < cols; ++col) {
            moveColumn(col, col + 1);
            m_grid->setColWidth(col, m_grid->colWidth(col + 1));
        }
        m_grid->setMaxCols(cols - 1);
    }
    designColumns();
}

void FrmAReportModify::insertRow()
{
    m_save->setEnabled(true);
    m_grid->insertRow(std::max(m_grid->activeRow(), 1));
}

void FrmAReportModify::deleteRow()
{
    if (m_grid->maxRows() == 0)
        return;
    m_save->setEnabled(true);
    m_grid->deleteRow(std::max(m_grid->activeRow(), 1));
}

void FrmAReportModify::insertColumn()
{
    m_save->setEnabled(true);
    shiftColumns(std::max(m_grid->activeCol(), 1), +1);
}

void FrmAReportModify::deleteColumn()
{
    if (m_grid->maxCols() == 0)
        return;
    m_save->setEnabled(true);
    shiftColumns(std::max(m_grid->activeCol(), 1), -1);
}

void FrmAReportModify::editFormula()
{
    const QString text = m_grid->text(m_grid->activeRow(), m_grid->activeCol());
    // The editor tells a total without regard to case, unlike the statements' computing.
    if (text.trimmed().toUpper().startsWith(u"=SUM"_s))
        return say(u"合计不能用编辑公式编辑，只能手动输入"_s);
    if (cellKind(text) == CellKind::AccountFormula)
        FrmAGsBj::edit(*this, text);
}

// Called by the formula editor's OK. That editor is modal to this window, so the active cell is
// still the one whose text it was given.
void FrmAReportModify::writeFormula(const QString &formula)
{
    m_grid->setText(m_grid->activeRow(), m_grid->activeCol(), formula);
    m_save->setEnabled(true);
}

FrmAGsBj::FrmAGsBj(QWidget *parent)
    : FunctionWindow({.formName = u"FrmAGsBj"_s,
                      .caption = u"编辑公式"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      m_grid(named(new Grid(this), u"spdgsbj"_s))
{
    m_grid->setMaxCols(NameCol);
    // LoadFormula() writes these two words and formula() compares with them, so all three places
    // must change together.
    qe::widgets::GridColumn sign{.header = u"符号"_s, .width = 8};
    sign.format.type = qe::widgets::GridCellType::ComboBox;
    sign.format.items = {u"加"_s, u"减"_s};
    m_grid->setColumn(SignCol, sign);
    m_grid->setColumn(CodeCol, {.header = u"科目代码"_s, .width = 14});
    m_grid->setColumn(NameCol, {.header = u"科目名称"_s, .width = 24, .locked = true});
    m_grid->setMaxRows(0);
    auto *buttons = new QHBoxLayout;
    const auto button = [this, buttons](const QString &caption, const QString &name,
                                        std::function<void()> step) {
        auto *b = named(new QPushButton(caption, this), name);
        buttons->addWidget(b);
        handle(b, &QPushButton::clicked, [step](bool) { step(); });
    };
    button(u"增加明细"_s, u"additem"_s, [this] { addLine(); });
    button(u"删除明细"_s, u"delitem"_s, [this] { deleteLine(); });
    buttons->addStretch(1);
    button(u"确定"_s, u"cmdok"_s, [this] { cmdok_Click(); });
    button(u"取消"_s, u"cmdCancel"_s, [this] { close(); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(460, 320);
    handle(m_grid, &Grid::changed, [this](int col, int row) { checkAccount(row, col); });
    handle(m_grid, &Grid::keyDown, [this](int, Qt::KeyboardModifiers shift) { pickerKey(shift); });
    editsHeaderOnDoubleClick(*m_grid);
}

void FrmAGsBj::edit(FrmAReportModify &layout, const QString &formula)
{
    // A fresh editor for each formula, modal over the layout editor's window.
    auto *editor =
        qobject_cast<FrmAGsBj *>(shell::WindowRegistry::instance().unopened(u"FrmAGsBj"_s));
    if (!editor)
        return;
    editor->setObjectName(u"FrmAGsBj"_s);
    // Set before open(), so that the formula is there when Form_Load() reads it.
    editor->strGs = formula;
    editor->m_layout = &layout;
    // Qt hides a widget on setParent(), and window modality takes hold when the window is next
    // shown, so both come before show().
    editor->setParent(layout.window(), Qt::Dialog);
    editor->setWindowModality(Qt::WindowModal);
    if (editor->open())
        editor->show();
}

void FrmAGsBj::Form_Load()
{
    if (!strGs.isEmpty())
        LoadFormula();
}

void FrmAGsBj::LoadFormula()
{
    if (strGs.trimmed().isEmpty())
        return;
    // The formula =-2221+2241 becomes two lines, 减 with 2221 and 加 with 2241. checkAccount() then
    // fills in the names; a code it does not find is reported and cleared, while its line and sign
    // stay.
    for (const FormulaTerm &term : parseFormula(strGs.trimmed())) {
        const int row = m_grid->maxRows() + 1;
        m_grid->setMaxRows(row);
        m_grid->setText(row, SignCol, term.plus ? u"加"_s : u"减"_s);
        m_grid->setText(row, CodeCol, term.code);
        checkAccount(row, CodeCol);
    }
}

void FrmAGsBj::checkAccount(int row, int col)
{
    if (col != CodeCol || row < 1)
        return;
    const QString code = m_grid->text(row, CodeCol);
    if (code.isEmpty())
        return say(u"科目代码不能为空，请填写!"_s);
    qe::db::Cursor account = qe::db::Connection::ofThread().exec(
        {u"select F_AcctCode, F_AcctName from t_oact where F_Postable = 'Y' and F_AcctCode = ?"_s,
         {code.trimmed()}});
    if (!account.next()) {
        say(u"科目代码不存在，请填写!"_s);
        m_grid->setText(row, CodeCol, {});
        m_grid->setText(row, NameCol, {});
        return;
    }
    // The stored code replaces the typed one, which drops blanks typed around it.
    m_grid->setText(row, CodeCol, account.value(0).toString());
    m_grid->setText(row, NameCol, account.value(1).toString());
}

void FrmAGsBj::addLine()
{
    // A new line before the active one; the lines from it down move one row down.
    m_grid->insertRow(std::max(m_grid->activeRow(), 1));
}

void FrmAGsBj::deleteLine()
{
    if (m_grid->maxRows() > 0)
        m_grid->deleteRow(std::max(m_grid->activeRow(), 1));
}

void FrmAGsBj::pickerKey(Qt::KeyboardModifiers shift)
{
    const int row = m_grid->activeRow();
    // The modifiers must be Shift alone, so Shift with Ctrl opens nothing; the key itself is not
    // looked at.
    if (shift != Qt::ShiftModifier || m_grid->activeCol() != CodeCol || row < 1)
        return;
    LedgerPicker::open(LedgerPicker::Kind::Accounts, *this, {m_grid, row, CodeCol, CodeCol, true});
}

QString FrmAGsBj::formula() const
{
    // The first line opens with "=" and its own sign only when it subtracts; a line without a
    // sign is left out.
    QString text;
    bool first = true;
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        const QString sign = m_grid->text(row, SignCol);
        if (first)
            text += u'=';
        if (sign != u"加"_s && sign != u"减"_s) {
            first = false;
            continue;
        }
        if (sign == u"减"_s)
            text += u'-';
        else if (!first)
            text += u'+';
        first = false;
        text += m_grid->text(row, CodeCol).trimmed();
    }
    return text;
}

void FrmAGsBj::cmdok_Click()
{
    // A grid without lines gives an empty text, which clears the cell.
    if (m_layout)
        m_layout->writeFormula(formula());
    close();
}

} // namespace ledgerapp
