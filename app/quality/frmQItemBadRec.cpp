/*
 * Lists defective inspection lines in one grid that two paths fill: a defect code chosen in the
 * tree, or a query by source of goods with an optional number and date. Both empty the grid, ask
 * clsBusQItemi for the lines and hand them to fillRows, so the later one replaces what the earlier
 * one showed. The constructor builds the controls and ties their signals to the handlers;
 * Form_Load fills the tree and shows the first code. The date and number boxes are checked as the
 * focus leaves them, apart from the query.
 */
#include "frmQItemBadRec.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/Bindings.h"
#include "app/frame/LostFocus.h"
#include "app/frame/PickerWindow.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/quality/clsBusQItemi.h"
#include "rules/system/clsBusSDepartment.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace qualityapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

namespace {

const QString RootText = u"物料不良代码分类"_s;
const QString TabPrefix = u"不良代码名称："_s;

} // namespace

frmQItemBadRec::frmQItemBadRec(QWidget *parent)
    : FunctionWindow({.formName = u"frmQItemBadRec"_s,
                      .caption = u"品保—物料不良记录"_s,
                      .loadsGridLayouts = true},
                     parent),
      m_tree(new qe::widgets::NodeTree), m_grid(new Grid), m_tabs(new QTabWidget),
      m_number(new QLineEdit), m_date(new QLineEdit), m_query(new QPushButton(u"查询"_s))
{
    m_tree->setObjectName(u"tvwBadItemRecord"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFixedWidth(200);
    m_grid->setObjectName(u"grdBadItemRecord"_s);
    m_tabs->setObjectName(u"tabBadRec"_s);
    m_number->setObjectName(u"txtDepID"_s);
    m_date->setObjectName(u"txtDate"_s);
    m_query->setObjectName(u"cmdQuery"_s);
    m_grid->setMaxCols(8);
    // The order must match the column numbers that fillRows writes to. The array counts from 0 and
    // the grid from 1, so columns[0] becomes column 1.
    const qe::widgets::GridColumn columns[] = {
        frame::listColumn("验收单号", 15), frame::listColumn("验收日期", 12),
        frame::listColumn("物料编号", 13), frame::listColumn("物料分类", 10),
        frame::listColumn("品名", 14),     frame::listColumn("规格", 14),
        frame::listColumn("单位", 6),      frame::listColumn("不良数", 8)};
    for (int col = 1; col <= 8; ++col)
        m_grid->setColumn(col, columns[col - 1]);
    m_grid->setOperationMode(Grid::OperationMode::ExtendedSelection);

    auto *heading = new QPushButton(u"物料不良记录"_s + QString(10, u' ') + u"X"_s);
    heading->setObjectName(u"Command1"_s);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(m_tree, 1);

    auto *kinds = new QGroupBox(u"不良来由"_s);
    kinds->setObjectName(u"frmType"_s);
    auto *kindRow = new QHBoxLayout(kinds);
    const QString captions[] = {u"部门"_s, u"外发厂商"_s, u"采购厂商"_s};
    auto *numberLabel = new QLabel(u"部门ID"_s);
    numberLabel->setObjectName(u"lblDepID"_s);
    // An option's position is its meaning: index i stands for type i + 1, which cmdQuery_Click
    // puts into QType, and numberLeft takes index 0 for the department. Reordering the captions
    // alone would query the wrong source.
    for (int i = 0; i < 3; ++i) {
        auto *option = new QRadioButton(captions[i]);
        option->setObjectName(u"Opt%1"_s.arg(i + 1));
        kindRow->addWidget(option);
        m_sources.append(option);
        // The lambda copies numberLabel and i because both are gone when the constructor ends. Qt
        // emits clicked for a user's click but not for setChecked, so an option checked by code
        // leaves the label as it is.
        handle(option, &QRadioButton::clicked, [numberLabel, i](bool) {
            numberLabel->setText(i == 0 ? u"部门ID"_s : u"厂商ID"_s);
        });
    }
    auto *criteria = new QHBoxLayout;
    criteria->addWidget(kinds);
    criteria->addWidget(numberLabel);
    criteria->addWidget(m_number);
    auto *dateLabel = new QLabel(u"品质判定日期"_s);
    dateLabel->setObjectName(u"lblDate"_s);
    criteria->addWidget(dateLabel);
    criteria->addWidget(m_date);
    criteria->addWidget(m_query);
    criteria->addStretch(1);

    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(m_grid);
    m_tabs->addTab(page, TabPrefix);
    auto *right = new QVBoxLayout;
    right->addLayout(criteria);
    right->addWidget(m_tabs, 1);
    // The window keeps its designed size: its controls neither grow nor move with it.
    auto *layout = new frame::WholeLayout(*this, true);
    layout->addLayout(left);
    layout->addLayout(right, 1);
    resize(1000, 560);

    // A click beside the codes shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { TreeviewClick(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { TreeviewClick(); });
    handle(m_query, &QPushButton::clicked, [this](bool) { cmdQuery_Click(); });
    frame::onLostFocus(*m_date, [this] { dateLeft(); });
    frame::onLostFocus(*m_number, [this] { numberLeft(); });
    qe::widgets::EnterMovesFocus::install({m_date, m_number});
    editsHeaderOnDoubleClick(*m_grid);
}

void frmQItemBadRec::Form_Load()
{
    m_tree->removeAll();
    QTreeWidgetItem *root = m_tree->addNode(nullptr, RootText);
    root->setExpanded(true);
    QList<core::clsQItemi> codes;
    // An answer other than 1 leaves the root without codes, just as an empty list does.
    if (qualityrules::clsBusQItemi().GetAllBadNo(codes).toInt() == 1)
        for (const core::clsQItemi &c : std::as_const(codes))
            if (!c.BadNo.isEmpty())
                m_tree->addNode(root, c.BadNo);
    // The root counts as node 1, so a count above 1 means at least one code, and node 2 is the
    // first of them.
    if (m_tree->nodeCount() > 1) {
        m_tree->selectNode(m_tree->node(2));
        showCode(m_tree->node(2)->text(0));
    } else {
        root->setText(0, u"无物料不良记录"_s);
    }
    m_number->clear();
    m_date->clear();
}

void frmQItemBadRec::TreeviewClick()
{
    trapped(
        [this] {
            if (const QTreeWidgetItem *node = m_tree->currentItem())
                showCode(node->text(0));
        },
        {.icon = qe::ui::Icon::Critical, .title = declaration().caption});
}

void frmQItemBadRec::showCode(const QString &code)
{
    // The root's title is no defect code. Returning before the grid is emptied keeps the lines on
    // view.
    if (code == RootText)
        return;
    // Emptied before the query, so an answer other than 1 leaves no lines of the previous code
    // under the new one.
    m_grid->setMaxRows(0);
    QList<core::clsQItemi> lines;
    if (qualityrules::clsBusQItemi().GetRecordByBadNo(lines, code).toInt() == 1)
        fillRows(lines);
}

void frmQItemBadRec::fillRows(const QList<core::clsQItemi> &lines)
{
    m_grid->setMaxRows(int(lines.size()));
    for (int row = 1; row <= lines.size(); ++row) {
        const core::clsQItemi &line = lines[row - 1];
        // Fixed notation keeps every digit, where the default format would round to six.
        // 20240315001 stays whole, and the date column cuts it into 2024, 03 and 15, shown as
        // 2024-03-15.
        const QString number = QString::number(line.Chkitemino, 'f', 0);
        // The date the inspection number holds, not the note's date field.
        m_grid->setText(row, 1, number);
        m_grid->setText(row, 2, number.left(4) + u'-' + number.mid(4, 2) + u'-' + number.mid(6, 2));
        m_grid->setText(row, 3, line.ItemNo);
        // A line whose item is not found is still listed; its name, specification and unit are
        // just not written.
        if (const std::optional<core::clsEItem> item = engapp::findItem(line.ItemNo)) {
            m_grid->setText(row, 5, item->ItemName);
            m_grid->setText(row, 6, item->ItemDesc);
            m_grid->setText(row, 7, item->Unit);
        }
        m_grid->setText(row, 4, line.F_Type);
        m_grid->setText(row, 8, qe::numberText(line.BadQty));
    }
    // The caption follows the first line's Remark, whichever lines come after it. first() needs a
    // non-empty list, so without lines the tab keeps the caption it had.
    if (!lines.isEmpty())
        m_tabs->setTabText(0, TabPrefix + lines.first().Remark);
}

void frmQItemBadRec::cmdQuery_Click()
{
    // 0 stands for no option checked. That case is refused before the grid is emptied, so the
    // lines on view stay.
    int type = 0;
    for (int i = 0; i < 3; ++i)
        if (m_sources[i]->isChecked())
            type = i + 1;
    if (type == 0)
        return say(u"请选择不良来由"_s);
    qualitystore::QItemiDefectFilter filter;
    filter.QType = qint16(type);
    filter.DepartNo = m_number->text().trimmed();
    // The day as the clerk typed it: the workstation's short form or yyyy-MM-dd.
    if (const std::optional<qe::OleDate> typed = frame::shownDateOf(m_date->text())) {
        // Going through the plain date drops any time of day, and the same day at both ends makes
        // the range a single date. An empty or unreadable box leaves ChkItemIDate as the filter
        // was created.
        const qe::OleDate day = qe::OleDate::fromDate(typed->toDate());
        filter.ChkItemIDate = {day, day};
    }
    m_grid->setMaxRows(0);
    QList<core::clsQItemi> lines;
    if (qualityrules::clsBusQItemi().GetRecordBySQL(lines, filter).toInt() == 1)
        fillRows(lines);
}

void frmQItemBadRec::dateLeft()
{
    if (m_date->text().isEmpty() || frame::shownDateOf(m_date->text()))
        return;
    say(u"判定日期应为日期型！"_s);
    // Cleared before the focus returns, so leaving the box again passes the empty test above and
    // the user is not held in it.
    m_date->clear();
    m_date->setFocus();
}

void frmQItemBadRec::numberLeft()
{
    const QString number = m_number->text();
    if (number.isEmpty())
        return;
    // The number as typed: one with blanks before it names no department and no supplier.
    bool found = false;
    // The two supplier options share one lookup, by number alone.
    if (m_sources[0]->isChecked()) {
        core::clsSDepartment department;
        department.DepartmentID = number;
        found = sysrules::clsBusSDepartment().QueryByID(department) == 1;
    } else {
        core::clsCProvider supplier;
        supplier.ProviderNo = number;
        found = purchrules::clsBusCProvider().QueryProviderNoRecord(supplier) == 1;
    }
    if (found)
        return;
    say(m_sources[0]->isChecked() ? u"部门ID不存在！"_s : u"厂商ID不存在！"_s);
    m_number->clear();
    m_number->setFocus();
}

} // namespace qualityapp
