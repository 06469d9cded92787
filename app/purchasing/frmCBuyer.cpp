#include "frmCBuyer.h"

#include "platform/db/Connection.h"
#include "platform/widgets/Grid.h"
#include "rules/purchasing/Suppliers.h"

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::ReadAs;
using frame::WindowMode;

namespace {

enum Column { NumberCol = 1, NameCol = 2 };

frame::MasterGridDeclaration buyers()
{
    // A text of blanks counts as filled, so the cells are read as typed.
    return {
        .window = {.formName = u"frmCBuyer"_s,
                   .caption = u"采购-采购员资料"_s,
                   .logCode = u"Cap002"_s,
                   .logStart = frame::Clock::Server,
                   .logEnd = frame::Clock::Server,
                   .loadsGridLayouts = true,
                   .centred = true},
        .gridName = u"vasCBuyer"_s,
        .toolbarName = u"tlbCBuyer"_s,
        .columns = {column(u"BuYerID"_s, u"采购员编号"_s, 16)
                        .asKey()
                        .read(ReadAs::Typed)
                        .check(Check::required(u"采购员编号不允许为空，请填写完整！"_s))
                        .check(Check::maxLength(u"采购员编号最长19个字符！"_s, 19).keep()),
                    column(u"Buyer_1st"_s, u"采购员名称"_s, 24)
                        .read(ReadAs::Typed)
                        .check(Check::required(u"采购员名称不允许为空，请填写完整！"_s))
                        .check(Check::maxLength(u"采购员名称最长19个字符！"_s, 19).keep())},
        .addRefused = frame::AddRefused::Said,
        .addRefusedMessage = u"添加失败！"_s,
        .modifyReloads = false,
        .rightCode = u"Cap002"_s,
    };
}

// Whether a supplier names the buyer as its buyer.
bool namedBySupplier(const QString &buyer)
{
    return qe::db::Connection::ofThread()
        .exec({u"select distinct F_BuyerID from t_cprovider where F_BuyerID = ?"_s, {buyer}})
        .next();
}

} // namespace

frmCBuyer::frmCBuyer(QWidget *parent)
    : MasterGridWindow(
          buyers(),
          frame::recordSource<purchrules::clsBusCBuyer, core::clsCBuyer>(
              u"T_CBuyer"_s, u"BuYerID"_s,
              [](QList<core::clsCBuyer> &rows) { purchrules::clsBusCBuyer().QueryAll(rows); }),
          parent)
{
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers) { gridKeyDown(key); });
}

void frmCBuyer::UpdateClick()
{
    MasterGridWindow::UpdateClick();
    m_snapshot.clear();
    for (int row = 1; row <= grid().maxRows(); ++row) {
        core::clsCBuyer buyer;
        buyer.BuYerID = grid().text(row, NumberCol);
        buyer.Buyer_1st = grid().text(row, NameCol);
        m_snapshot.append(buyer);
    }
    grid().setActiveCell(1, NumberCol);
    grid().setFocus();
}

void frmCBuyer::finishSave()
{
    m_added = windowMode() == WindowMode::Adding;
    m_snapshot.clear();
    setMode(WindowMode::Viewing);
    grid().setFocus();
}

// Every row is checked before any is written; then the rows that differ from the snapshot
// are rewritten one by one, up to the first the store refuses.
void frmCBuyer::saveModifiedRows()
{
    m_added = false;
    for (int row = 1; row <= grid().maxRows(); ++row)
        if (!columns().checkRow(row, Check::OnSave))
            return;
    for (int row = 1; row <= grid().maxRows() && row <= m_snapshot.size(); ++row) {
        core::clsCBuyer buyer;
        buyer.BuYerID = grid().text(row, NumberCol);
        buyer.Buyer_1st = grid().text(row, NameCol);
        core::clsCBuyer &former = m_snapshot[row - 1];
        if (buyer.BuYerID == former.BuYerID && buyer.Buyer_1st == former.Buyer_1st)
            continue;
        if (purchrules::clsBusCBuyer().UpdateRecord(buyer, former) != 1) {
            say(u"记录重复，修改失败！"_s);
            return;
        }
    }
    finishSave();
}

void frmCBuyer::writeSnapshotBack()
{
    for (int row = 1; row <= m_snapshot.size() && row <= grid().maxRows(); ++row) {
        grid().setText(row, NumberCol, m_snapshot[row - 1].BuYerID);
        grid().setText(row, NameCol, m_snapshot[row - 1].Buyer_1st);
    }
}

void frmCBuyer::NullClick()
{
    if (windowMode() == WindowMode::Modifying) {
        columns().setEditing(false);
        writeSnapshotBack();
        m_snapshot.clear();
        m_cancelUndoes = WindowMode::Viewing;
    }
    MasterGridWindow::NullClick();
    grid().setFocus();
}

void frmCBuyer::DeleteClick()
{
    const int row = grid().activeRow();
    if (row < 1 || row > grid().maxRows()) {
        say(u"请选择一条记录！"_s);
        return;
    }
    const QString number = grid().text(row, NumberCol);
    if (namedBySupplier(number.trimmed())) {
        say(u"已经引用,不能删除"_s);
        return;
    }
    if (qe::ui::msgBox(u"您确定要删除所选择的记录吗？"_s, qe::ui::Buttons::YesNo,
                       qe::ui::Icon::Exclamation) != qe::ui::Answer::Yes)
        return;
    core::clsCBuyer buyer;
    buyer.BuYerID = number;
    if (source().remove(buyer) != 1)
        return;
    removeActiveRow();
    refreshCommands();
}

// Enter in the last row's name saves; a row added so opens the next at once.
void frmCBuyer::gridKeyDown(int key)
{
    auto &g = grid();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || windowMode() == WindowMode::Viewing ||
        g.activeRow() != g.maxRows() || g.activeCol() != NameCol)
        return;
    const bool adding = windowMode() == WindowMode::Adding;
    m_added = false;
    SaveClick();
    if (adding && m_added)
        AddClick();
}

} // namespace purchapp
