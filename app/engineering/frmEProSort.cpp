#include "frmEProSort.h"

#include "frmEProject.h"

#include "app/shell/StoredLines.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/widgets/Grid.h"
#include "rules/engineering/EngineeringSheets.h"
#include "rules/engineering/ItemTypes.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace engapp {

using namespace Qt::StringLiterals;
using qe::widgets::Grid;

frmEProSort::frmEProSort(QWidget *parent)
    : FunctionWindow({.formName = u"frmEProSort"_s,
                      .caption = u"工程-产品规格表设置"_s,
                      .loadsGridLayouts = true,
                      .centred = true,
                      .opensForEveryUser = true},
                     parent),
      cboType(new QComboBox(this)), vasEProSort(new Grid(this)),
      cmdAdd(new QPushButton(u"增加"_s, this)), cmdSave(new QPushButton(u"保存"_s, this)),
      cmdDel(new QPushButton(u"删除"_s, this))
{
    cboType->setObjectName(u"cboType"_s);
    vasEProSort->setObjectName(u"vasEProSort"_s);
    cmdAdd->setObjectName(u"cmdAdd"_s);
    cmdSave->setObjectName(u"cmdSave"_s);
    cmdDel->setObjectName(u"cmdDel"_s);
    auto *cmdCancel = new QPushButton(u"关闭"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    vasEProSort->setMaxCols(2);
    for (const auto &[col, header, width] :
         {std::tuple{1, u"项次"_s, 6.0}, {2, u"规格名称"_s, 40.0}}) {
        qe::widgets::GridColumn column;
        column.header = header;
        column.width = width;
        column.format.maxLength = 99;
        vasEProSort->setColumn(col, column);
    }
    vasEProSort->setMaxRows(0);
    auto *top = new QHBoxLayout;
    auto *label = new QLabel(u"产品类型"_s, this);
    label->setObjectName(u"lblType"_s);
    top->addWidget(label);
    top->addWidget(cboType, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdAdd, cmdSave, cmdDel, cmdCancel})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(vasEProSort, 1);
    layout->addLayout(buttons);
    resize(460, 420);
    handle(cboType, &QComboBox::activated, [this](int) { cboType_Click(); });
    handle(cmdAdd, &QPushButton::clicked, [this](bool) { cmdAdd_Click(); });
    handle(cmdSave, &QPushButton::clicked, [this](bool) { cmdsave_Click(); });
    handle(cmdDel, &QPushButton::clicked, [this](bool) { cmdDel_Click(); });
    handle(cmdCancel, &QPushButton::clicked, [this](bool) { close(); });
    handle(vasEProSort, &Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*vasEProSort, col, row); });
    handle(vasEProSort, &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        m_enterSave = true;
        if (vasEProSort->activeRow() == vasEProSort->maxRows() &&
            vasEProSort->activeCol() == vasEProSort->maxCols())
            cmdsave_Click();
        m_enterSave = false;
    });
}

void frmEProSort::Form_Load()
{
    QList<core::clsEGoodsType> goods;
    if (engrules::clsBusGoodsType().QueryAll(goods) == 1)
        for (const auto &g : std::as_const(goods))
            cboType->addItem(g.GoodsType);
    QList<core::clsEHalfGType> halves;
    if (engrules::clsBusEHalfGType().QueryAll(halves) == 1)
        for (const auto &h : std::as_const(halves))
            cboType->addItem(h.HalfGtype);
    // The sheet window's product type is shown first, when the list has it.
    auto *sheet = openerOr<frmEProject>(u"frmEProject"_s);
    const QString shown = sheet ? sheet->findChild<QLineEdit *>(u"txtType"_s)->text() : QString();
    cboType->setCurrentIndex(shown.isEmpty() ? -1 : cboType->findText(shown));
    cboType_Click();
}

void frmEProSort::setAdding(bool adding)
{
    vasEProSort->setOperationMode(adding ? Grid::OperationMode::Normal
                                         : Grid::OperationMode::ExtendedSelection);
    cmdAdd->setEnabled(!adding);
    cmdSave->setEnabled(adding);
    cmdDel->setEnabled(!adding && vasEProSort->maxRows() > 0);
}

void frmEProSort::cboType_Click()
{
    vasEProSort->setMaxRows(0);
    QList<core::clsEProSort> lines;
    if (cboType->currentIndex() >= 0 &&
        engrules::clsBusEProSort().QueryByGoodsType(lines, cboType->currentText()) == 1) {
        vasEProSort->setMaxRows(int(lines.size()));
        for (int row = 1; row <= lines.size(); ++row) {
            vasEProSort->setText(row, 1, QString::number(lines[row - 1].No));
            vasEProSort->setText(row, 2, lines[row - 1].ProjItem);
        }
    }
    setAdding(false);
}

void frmEProSort::cmdAdd_Click()
{
    setAdding(true);
    vasEProSort->setBlockLocked(1, 1, vasEProSort->maxRows(), 2, true);
    const int row = vasEProSort->maxRows() + 1;
    vasEProSort->setMaxRows(row);
    vasEProSort->setText(row, 1, QString::number(row));
    vasEProSort->setCellLocked(row, 1, true);
    vasEProSort->setActiveCell(row, 2);
    vasEProSort->setFocus();
}

void frmEProSort::cmdsave_Click()
{
    const int row = vasEProSort->maxRows();
    if (row == 0)
        return;
    core::clsEProSort line;
    line.GoodsType = cboType->currentText();
    line.ProjItem = vasEProSort->text(row, 2);
    if (line.ProjItem.isEmpty()) {
        say(u"不允许增加空记录，请填写完整！"_s);
        return;
    }
    if (line.ProjItem.size() > 99) {
        say(u"规格名称最多为99个字符！"_s);
        return;
    }
    // The line takes its number under the lock of the type's stored lines: the one past the
    // last stored, which is the row's own unless another workstation changed the template
    // since it was shown. The template then shows as stored, with the other's change. A line
    // another workstation stores under that number between the read and the add (a server
    // that locks no gaps) sends the save back to read again and take the next; only a number
    // lost that way every time leaves the typed line unsaved, and the clerk is told.
    constexpr int tries = 3;
    const qint16 added = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        engrules::clsBusEProSort templates;
        qint16 result = 2;
        for (int attempt = 0; attempt < tries && result == 2; ++attempt) {
            QList<core::clsEProSort> stored;
            if (templates.QueryByGoodsTypeNow(stored, line.GoodsType) == 2)
                return 0;
            line.No = stored.isEmpty() ? qint16(1) : qint16(stored.last().No + 1);
            result = templates.AddRecord(line);
        }
        return result;
    });
    if (added == 2)
        say(u"该项次已被其他用户使用，本行没有保存，请再保存一次！"_s);
    if (added != 1)
        return;
    if (QString::number(line.No) != vasEProSort->text(row, 1))
        cboType_Click();
    setAdding(false);
    if (m_enterSave)
        cmdAdd_Click();
}

void frmEProSort::cmdDel_Click()
{
    const int active = vasEProSort->activeRow();
    if (active < 1 || active > vasEProSort->maxRows()) {
        say(u"请选中一行！"_s);
        return;
    }
    core::clsEProSort gone;
    gone.GoodsType = cboType->currentText();
    gone.No = qint16(vasEProSort->text(active, 1).toInt());
    gone.ProjItem = vasEProSort->text(active, 2);
    // The template is read as stored now, under lock. The row's line goes only while it is
    // still stored under the row's number with the row's name: after another workstation
    // deleted or renumbered lines, the number names another line, which must not go. The
    // lines that stay are those stored, in their order, each taking its place as its number;
    // the line goes and the others take their places all together or not at all.
    constexpr qint16 changedMeanwhile = 2;
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        engrules::clsBusEProSort templates;
        QList<core::clsEProSort> stored;
        if (templates.QueryByGoodsTypeNow(stored, gone.GoodsType) == 2)
            return 0;
        if (!shell::ShownLineStoredNow(
                stored, gone, [](const core::clsEProSort &now, const core::clsEProSort &shown) {
                    return now.ProjItem == shown.ProjItem;
                }))
            return changedMeanwhile;
        if (templates.DeleteRecord(gone) != 1)
            return 0;
        qint16 place = 0;
        for (core::clsEProSort line : std::as_const(stored)) {
            if (line.No == gone.No)
                continue;
            const QString number = QString::number(line.No);
            line.No = ++place;
            if (QString::number(line.No) != number && templates.UpdateRecord(line, number) != 1)
                return 0;
        }
        return 1;
    });
    // The template shows as it is stored now, with what another workstation changed; a line
    // that was not deleted for it is told so.
    if (done == changedMeanwhile)
        say(changedMeanwhileText(ChangedMeanwhile::LineGone));
    if (done == 1 || done == changedMeanwhile)
        cboType_Click();
}

} // namespace engapp
