/*
 * Shows the wage items of one goods or half-goods type in a two-column grid and writes single
 * items to the store or removes them. Form_Load fills the type list, and choosing a type reloads
 * the grid through cboGoodType_Click. From there cmdAdd_Click opens one new last row,
 * cmdsave_Click stores that row, and cmdDel_Click removes the active one. The enabled state of the
 * three buttons carries the order of these steps, so each handler sets it for the step that may
 * follow. Both writing handlers turn the chosen name into ids through typeIds.
 */
#include "frmWageCost.h"

#include "app/frame/NumericText.h"
#include "app/shell/frmAEditGrid.h"
#include "frmBCost.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/ItemTypes.h"
#include "rules/sales/CostEstimates.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace salesapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

frmWageCost::frmWageCost(QWidget *parent)
    : FunctionWindow({.formName = u"frmWageCost"_s,
                      .caption = u"销售-产品估价单-工资项目设置"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .headerEditRight = u"Cxj333"_s},
                     parent),
      cboGoodType(new QComboBox(this)), vasWageSort(new Grid(this)),
      cmdAdd(new QPushButton(u"增加"_s, this)), cmdsave(new QPushButton(u"保存"_s, this)),
      cmdDel(new QPushButton(u"删除"_s, this))
{
    cboGoodType->setObjectName(u"cboGoodType"_s);
    vasWageSort->setObjectName(u"vasWageSort"_s);
    vasWageSort->setMaxCols(2);
    for (auto [col, header, width] : {std::tuple{1, u"项目名称"_s, 24.0}, {2, u"每PCS工资"_s, 12.0}}) {
        qe::widgets::GridColumn c;
        c.header = header;
        c.width = width;
        vasWageSort->setColumn(col, c);
    }
    vasWageSort->setMaxRows(0);
    vasWageSort->setOperationMode(Grid::OperationMode::ExtendedSelection);
    auto *cmdexit = new QPushButton(u"关闭"_s, this);
    // The place in this array is also the button's column in the bottom row of the layout, so the
    // loop bound below has to match its length.
    const std::pair<QPushButton *, const char16_t *> names[] = {
        {cmdAdd, u"cmdAdd"}, {cmdsave, u"cmdsave"}, {cmdDel, u"cmdDel"}, {cmdexit, u"cmdexit"}};
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(u"产品类型："_s, this), 0, 0);
    layout->addWidget(cboGoodType, 0, 1, 1, 3);
    layout->addWidget(vasWageSort, 1, 0, 1, 4);
    for (int i = 0; i < 4; ++i) {
        names[i].first->setObjectName(QString::fromUtf16(names[i].second));
        layout->addWidget(names[i].first, 2, i);
    }
    // Nothing can be added, saved or deleted until a type is chosen; cboGoodType_Click turns the
    // buttons on. 关闭 is left out because it works at any time.
    for (QPushButton *b : {cmdAdd, cmdsave, cmdDel})
        b->setEnabled(false);
    resize(420, 360);
    // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so code
    // that sets the index must call cboGoodType_Click itself, as Form_Load does.
    handle(cboGoodType, &QComboBox::activated, [this](int) { cboGoodType_Click(); });
    handle(cmdAdd, &QPushButton::clicked, [this](bool) { cmdAdd_Click(); });
    handle(cmdsave, &QPushButton::clicked, [this](bool) { cmdsave_Click(); });
    handle(cmdDel, &QPushButton::clicked, [this](bool) { cmdDel_Click(); });
    handle(cmdexit, &QPushButton::clicked, [this](bool) { close(); });
    handle(vasWageSort, &Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*vasWageSort, col, row); });
}

void frmWageCost::Form_Load()
{
    // Goods types go in before half-goods types. The list keeps only names, not which kind each
    // one is; typeIds finds that out again from the name.
    QList<core::clsEGoodsType> goods;
    if (engrules::clsBusGoodsType().QueryAll(goods) == 1)
        for (const core::clsEGoodsType &g : std::as_const(goods))
            cboGoodType->addItem(g.GoodsType);
    QList<core::clsEHalfGType> halves;
    if (engrules::clsBusEHalfGType().QueryAll(halves) == 1)
        for (const core::clsEHalfGType &h : std::as_const(halves))
            cboGoodType->addItem(h.HalfGtype);
    // A combo box selects its first entry by itself when it is filled, so the choice is cleared
    // here.
    cboGoodType->setCurrentIndex(-1);
    // Opened from an estimate: at its product's type; from the navigator no type is chosen.
    const auto *estimate = dynamic_cast<const frmBCost *>(opener());
    // The cast also gives null when there is no opener or it is another kind of window; the list
    // then stays without a choice.
    if (!estimate || cboGoodType->count() == 0)
        return;
    // The types are chosen in turn up to the product's, each showing its items as a click does
    // (删除 stays on once a type with items passed); without it the last stays chosen.
    const QString wanted = estimate->fieldText(u"txtGoodType"_s);
    for (int i = 0; i < cboGoodType->count(); ++i) {
        cboGoodType->setCurrentIndex(i);
        cboGoodType_Click();
        if (cboGoodType->currentText() == wanted)
            break;
    }
}

void frmWageCost::cboGoodType_Click()
{
    if (cboGoodType->count() == 0)
        return;
    QList<core::clsBWageSort> items;
    if (salesrules::clsBusBWageSort().QueryByGoodType(items, cboGoodType->currentText()) == 1) {
        vasWageSort->setMaxRows(int(items.size()));
        // Grid rows count from 1 and the list from 0: row 1 shows items[0], and with three items
        // row 3 shows items[2].
        for (int row = 1; row <= items.size(); ++row) {
            vasWageSort->setText(row, 1, items[row - 1].WageItem);
            vasWageSort->setValue(row, 2, items[row - 1].Wage);
        }
        cmdDel->setEnabled(true);
    } else {
        vasWageSort->setMaxRows(0);
    }
    cmdAdd->setEnabled(true);
    // The reload has replaced the grid's content, so a row that was added but not saved is gone
    // and there is nothing left to save.
    cmdsave->setEnabled(false);
    vasWageSort->setOperationMode(Grid::OperationMode::ExtendedSelection);
}

void frmWageCost::cmdAdd_Click()
{
    vasWageSort->setOperationMode(Grid::OperationMode::Normal);
    // Stored items are deleted and added again, never changed here.
    vasWageSort->setBlockLocked(1, 1, vasWageSort->maxRows(), 2, true);
    // With three stored items the new row is 4: rows 1 to 3 are locked and only row 4 takes input.
    const int row = vasWageSort->maxRows() + 1;
    vasWageSort->setMaxRows(row);
    vasWageSort->setBlockLocked(row, 1, row, 2, false);
    vasWageSort->setActiveCell(row, 1);
    vasWageSort->setFocus();
    // Until the new row is saved or a type is chosen again, 增加 and 删除 stay off. So there is at
    // most one unsaved row and it is the last, which cmdsave_Click relies on.
    cmdsave->setEnabled(true);
    cmdDel->setEnabled(false);
    cmdAdd->setEnabled(false);
}

QStringList frmWageCost::typeIds() const
{
    // Both lookups run, so the result holds no id, one, or two when the name exists in both
    // tables, with the goods type's id first. Saving takes the first; deleting tries them in turn.
    QStringList ids;
    core::clsEGoodsType goods;
    goods.GoodsType = cboGoodType->currentText();
    if (engrules::clsBusGoodsType().QueryID(goods) == 1)
        ids << goods.ID;
    core::clsEHalfGType half;
    half.HalfGtype = cboGoodType->currentText();
    if (engrules::clsBusEHalfGType().QueryByID(half) == 1)
        ids << half.ID;
    return ids;
}

void frmWageCost::cmdsave_Click()
{
    const QStringList ids = typeIds();
    if (ids.isEmpty())
        return;
    // The row being saved is the last one, where cmdAdd_Click put it, whichever cell is active
    // now.
    const int row = vasWageSort->maxRows();
    const auto refuse = [this](const QString &message) {
        say(message);
        vasWageSort->setFocus();
    };
    const QString name = vasWageSort->text(row, 1);
    if (name.isEmpty())
        return refuse(u"项目不能为空，请重新输入"_s);
    // QString counts UTF-16 units, so a Chinese character in common use counts as one: 19 pass, 20
    // are refused.
    if (name.size() > 19)
        return refuse(u"项目名称不能超过19个字符，请重新输入！"_s);
    const QString wage = vasWageSort->text(row, 2);
    // A number as the workstation writes it, thousands separators included, passes; the wage
    // stored is its leading number.
    if (!wage.isEmpty() && !frame::convertedValue(wage)) {
        refuse(u"费用必须是数字，请重新输入！"_s);
        vasWageSort->setText(row, 2, u"0"_s);
    }
    core::clsBWageSort item;
    item.ID = ids.first();
    item.WageItem = name;
    item.Wage = frame::numericValue(vasWageSort->text(row, 2).trimmed());
    const qint16 added = salesrules::clsBusBWageSort().AddRecord(item);
    if (added == 1) {
        cmdsave->setEnabled(false);
        cmdAdd->setEnabled(true);
        cmdDel->setEnabled(true);
        vasWageSort->setOperationMode(Grid::OperationMode::ExtendedSelection);
    } else if (added == 2) {
        // The row and the buttons stay as they are, so the clerk can change the name and press 保存
        // again.
        refuse(u"记录重复，添加失败！请重新输入！"_s);
    }
}

void frmWageCost::cmdDel_Click()
{
    // Only the active row is deleted, even when the grid's extended selection covers several.
    const int row = vasWageSort->activeRow();
    if (row < 1 || row > vasWageSort->maxRows())
        return say(u"请选择需要删除的记录"_s);
    // Under the goods type's id when it is stored there, else the half-goods type's.
    for (const QString &id : typeIds()) {
        core::clsBWageSort item;
        item.ID = id;
        item.WageItem = vasWageSort->text(row, 1);
        item.Wage = frame::numericValue(vasWageSort->text(row, 2).trimmed());
        // The row leaves the grid only after the store reports the deletion, and the first id that
        // succeeds ends the loop, so one click removes the item under one type only.
        if (salesrules::clsBusBWageSort().DeleteRecord(item) == 1) {
            vasWageSort->deleteRow(row);
            cmdDel->setEnabled(vasWageSort->maxRows() > 0);
            return;
        }
    }
    vasWageSort->setFocus();
}

} // namespace salesapp
