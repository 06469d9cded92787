/*
 * Looks up items of one type by number, name or description and puts the chosen item's number into
 * a line grid. cmdQuery_Click turns the boxes into a filter, fills the list and keeps the result
 * code in m_found; cmdOK_Click relies on that code and on the active row, so a query has to come
 * before a choice. quotationLines decides which grid receives the number: the one set from outside
 * or that of the open quotation window. Closing goes through closeEvent, which brings the
 * quotation window forward.
 */
#include "frmQuery.h"

#include "app/frame/DocumentWindow.h"
#include "app/frame/ItemPicker.h"
#include "app/shell/WindowRegistry.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace commonapp {

using engstore::EItemFilter;
using frame::listColumn;

frmQuery::frmQuery(QWidget *parent)
    : PickerWindow(QStringLiteral("frmQuery"), QStringLiteral("工程-物料-查询"),
                   QStringLiteral("msgQuery"),
                   {listColumn("物料编号", 14), listColumn("物料类型", 8), listColumn("材料", 8),
                    listColumn("品名", 14), listColumn("规格", 16), listColumn("损耗率", 6),
                    listColumn("计量单位", 6), listColumn("版次", 5), listColumn("材质", 8),
                    listColumn("变位", 6), listColumn("前置时间", 6), listColumn("层数", 5),
                    listColumn("单重", 6), listColumn("客户代号", 8), listColumn("客户料号", 10),
                    listColumn("客户规格", 10), listColumn("备注", 14)},
                   {.savedLayout = false,
                    .headerDoubleClick = frame::HeaderDoubleClick::Nothing,
                    .rowDoubleClick = frame::RowDoubleClick::Nothing,
                    .greyRows = true},
                   parent),
      txtItemNo(new QLineEdit), txtItemName(new QLineEdit), txtItemDesc(new QLineEdit),
      optPrecision(new QRadioButton(QStringLiteral("精确查询"))),
      optDark(new QRadioButton(QStringLiteral("模糊查询"))),
      optMaterial(new QRadioButton(QStringLiteral("材料"))),
      optGood(new QRadioButton(QStringLiteral("成品"))),
      optGoodHalf(new QRadioButton(QStringLiteral("半成品")))
{
    const std::pair<QWidget *, const char *> names[] = {
        {txtItemNo, "txtItemNo"},       {txtItemName, "txtItemName"}, {txtItemDesc, "txtItemDesc"},
        {optPrecision, "optPrecision"}, {optDark, "optDark"},         {optMaterial, "optMaterial"},
        {optGood, "optGood"},           {optGoodHalf, "optGoodHalf"}};
    for (auto [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));
    auto *boxes = new QGridLayout;
    const std::pair<const char *, QLineEdit *> rows[] = {
        {"产品编号：", txtItemNo}, {"品名：", txtItemName}, {"规格：", txtItemDesc}};
    int row = 0;
    for (const auto &[label, box] : rows) {
        boxes->addWidget(new QLabel(QString::fromUtf8(label)), row, 0);
        // The row advances in the second call, after the label has used it, so a label and its box
        // share a row.
        boxes->addWidget(box, row++, 1);
    }
    auto *fraSelect = new QGroupBox(QStringLiteral("请选择查询模式："));
    fraSelect->setObjectName(QStringLiteral("fraSelect"));
    // Radio buttons exclude each other within one parent. The two group boxes therefore keep the
    // match mode and the item type as separate choices, and setting one does not clear the other.
    auto *modes = new QHBoxLayout(fraSelect);
    modes->addWidget(optPrecision);
    modes->addWidget(optDark);
    // Every query is for materials: the type options stay hidden.
    auto *fraType = new QGroupBox(QStringLiteral("请选择物料类型："));
    fraType->setObjectName(QStringLiteral("fraType"));
    auto *types = new QHBoxLayout(fraType);
    for (QRadioButton *option : {optMaterial, optGood, optGoodHalf})
        types->addWidget(option);
    // A hidden widget takes no room in its layout, yet its buttons still exist and cmdQuery_Click
    // reads their state.
    fraType->hide();
    optPrecision->setChecked(true);
    optMaterial->setChecked(true);
    boxes->addWidget(fraSelect, 0, 2, 2, 1);
    auto *cmdQuery = new QPushButton(QStringLiteral("开始查找"));
    cmdQuery->setObjectName(QStringLiteral("cmdQuery"));
    auto *cmdOK = new QPushButton(QStringLiteral("确定"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    auto *cmdCancel = new QPushButton(QStringLiteral("取消"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    boxes->addWidget(cmdQuery, 2, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(fraType);
    layout->addWidget(&list(), 1);
    layout->addLayout(buttons);
    resize(860, 460);
    handle(cmdQuery, &QPushButton::clicked, [this](bool) { cmdQuery_Click(); });
    handle(cmdOK, &QPushButton::clicked, [this](bool) { cmdOK_Click(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { cancel(); });
    qe::widgets::EnterMovesFocus::install({txtItemNo, txtItemName, txtItemDesc});
}

void frmQuery::cmdQuery_Click()
{
    // At least one box must hold text; otherwise the type alone would be the filter and the query
    // would ask for all items of that type.
    if (txtItemNo->text().isEmpty() && txtItemName->text().isEmpty() &&
        txtItemDesc->text().isEmpty()) {
        qe::ui::msgBox(QStringLiteral("请至少输入一个必要的查询条件！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::None, qe::ui::programTitle());
        txtItemNo->setFocus();
        return;
    }
    const QString type = optGood->isChecked()       ? QStringLiteral("成品")
                         : optGoodHalf->isChecked() ? QStringLiteral("半成品")
                                                    : QStringLiteral("材料");
    // One match mode serves all the filled boxes; the type below is compared for equality in
    // either mode.
    const auto match =
        optDark->isChecked() ? EItemFilter::Match::Contains : EItemFilter::Match::Equals;
    EItemFilter filter;
    filter.texts.append({EItemFilter::Field::Type, EItemFilter::Match::Equals, type});
    const std::pair<QLineEdit *, EItemFilter::Field> boxes[] = {
        {txtItemNo, EItemFilter::Field::ItemNo},
        {txtItemName, EItemFilter::Field::ItemName},
        {txtItemDesc, EItemFilter::Field::ItemDesc}};
    // An empty box adds no condition. With number A1 and name empty in fuzzy mode, the filter
    // holds two texts: the type, equal, and the number, containing A1.
    for (const auto &[box, field] : boxes)
        if (!box->text().isEmpty())
            filter.texts.append({field, match, box->text()});
    // Emptied before the query, so a result other than 1 leaves no rows from an earlier search to
    // choose from.
    list().setMaxRows(0);
    QList<core::clsEItem> items;
    m_found = engrules::clsBusEItem().QueryBy(filter, items);
    if (m_found == 0)
        qe::ui::msgBox(QStringLiteral("未查到指定记录，请重新输入！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::None, qe::ui::programTitle());
    // 1 is a result code and not a number of hits: the row count comes from items.size().
    if (m_found == 1)
        fillList(
            int(items.size()),
            [&](int row) {
                const QStringList texts = frame::itemFinderRow(items[row - 1], false);
                for (int col = 1; col <= texts.size(); ++col)
                    list().setText(row, col, texts[col - 1]);
            },
            1, false);
    list().fitColumnsToText();
}

frame::Pick frmQuery::chosenRow() const
{
    return {};
}

// The companion sales quotation window, when it is open.
static QWidget *quotationWindow()
{
    return shell::WindowRegistry::instance().openWindow(QStringLiteral("frmBPrice"));
}

qe::widgets::Grid *frmQuery::quotationLines() const
{
    // A grid given through setQuotationLines goes first. The QPointer turns null once that grid is
    // destroyed, and the open quotation window is used instead.
    if (m_lines)
        return m_lines;
    // The cast gives null both when no quotation window is open and when the window is no
    // DocumentWindow, so the caller has one test for either case.
    auto *quotation = dynamic_cast<frame::DocumentWindow *>(quotationWindow());
    return quotation ? &quotation->grid() : nullptr;
}

void frmQuery::closeEvent(QCloseEvent *event)
{
    PickerWindow::closeEvent(event);
    // The base class may refuse the close; this window then stays open and keeps its place in
    // front.
    if (!event->isAccepted())
        return;
    if (QWidget *quotation = quotationWindow())
        shell::WindowRegistry::showInFront(*quotation);
}

void frmQuery::cmdOK_Click()
{
    const int row = list().activeRow();
    // Without a successful query, an active row or a grid to write to, the target is null and the
    // button just closes the window.
    qe::widgets::Grid *target = m_found == 1 && row >= 1 ? quotationLines() : nullptr;
    if (target) {
        core::clsEItem item;
        item.ItemNo = list().text(row, 1);
        engrules::clsBusEItem().QueryByItemNo(item);
        qe::widgets::Grid &lines = *target;
        const QString noEmptyLine = QStringLiteral("无空表格可填充，请先增加行!");
        if (lines.maxRows() == 0) {
            qe::ui::msgBox(noEmptyLine, qe::ui::Buttons::Ok, qe::ui::Icon::None,
                           qe::ui::appTitle());
            // Hiding sends no close event, so closeEvent does not run here and the list and boxes
            // keep their contents.
            hide();
            return;
        }
        // Column 1 must not hold an item number twice. The window stays open and in front, so that
        // another item can be chosen.
        if (frame::columnHolds(lines, 1, item.ItemNo)) {
            qe::ui::msgBox(
                QStringLiteral("明细表中已存在该产品编号对应的明细，请重新添加新的产品编号！"));
            raise();
            return;
        }
        // Finds the first line whose column 1 is empty. With three lines of which the first two
        // are filled it stops at 3; with all three filled it ends at 4, past maxRows, and the
        // message appears instead.
        int empty = 1;
        while (empty <= lines.maxRows() && !lines.text(empty, 1).isEmpty())
            ++empty;
        if (empty <= lines.maxRows())
            lines.setText(empty, 1, item.ItemNo);
        else
            qe::ui::msgBox(noEmptyLine);
    }
    // Reached after a number was written, after the message that no line is empty, and when there
    // was no target.
    close();
}

} // namespace commonapp
