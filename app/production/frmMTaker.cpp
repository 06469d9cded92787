#include "frmMTaker.h"

#include "rules/production/clsBusMTaker.h"

namespace prodapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;

namespace {

frame::MasterGridDeclaration takerWindow()
{
    return {
        .window = {.formName = u"frmMTaker"_s,
                   .caption = u"生管制造—领料人"_s,
                   .logCode = u"Map001"_s},
        .gridName = u"gridMTaker"_s,
        .toolbarName = u"tlbMTaker"_s,
        .columns = {column(u"TakerID"_s, u"领料员代号"_s, 16)
                        .asKey()
                        .read(frame::ReadAs::Trimmed)
                        // The save tests the cells as typed: a code of blanks is stored empty.
                        .check(Check::required(u"领料员代码不能为空！"_s)
                                   .when(Check::OnSave)
                                   .asTyped()),
                    column(u"TakerName_1st"_s, u"领料员"_s, 24)
                        .read(frame::ReadAs::Trimmed)
                        .check(Check::required(u"领料员姓名不能为空！"_s)
                                   .when(Check::OnSave)
                                   .asTyped())},
        // Without a chosen row the delete asks for an empty code, which the business class
        // tells it does not hold.
        .deletesWithoutRow = true,
        .deleteQuestion = u"您确实需要删除领料员代号 %1 的记录吗？"_s,
        .deleteBox = {.title = qe::ui::appTitle()},
        // Delete answered OK reads the list again; any other answer ends it.
        .deleteReadsList = true,
        .deleteReadsListWhenConfirmed = true,
        // A refused receiver stays as typed; the business class said why.
        .addRefused = frame::AddRefused::Said,
        .updateWritten = 1,
        .referencedBy = {u"T_WTakeh"_s, u"F_Receiver"_s},
        // A reading without receivers leaves the grid without rows.
        .keepsGridOnEmptyReading = false,
        .modifyChecksLastRow = true,
        // Cancel reads the list again, so no row typed since Add stays.
        .cancelReadsList = true,
        .addMovesCursor = false,
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
    };
}

} // namespace

frmMTaker::frmMTaker(QWidget *parent)
    : MasterGridWindow(takerWindow(),
                       frame::recordSource<prodrules::clsBusMTaker, core::clsMTaker>(u"T_MTaker"_s,
                                                                                     u"TakerID"_s),
                       parent)
{
}

void frmMTaker::Form_Activate()
{
    if (m_mode != frame::WindowMode::Viewing)
        return;
    loadList();
    refreshCommands();
}

} // namespace prodapp
