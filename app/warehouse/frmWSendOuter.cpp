/*
 * Describes the issuer window as data and leaves all the running of it to the base class. The
 * constructor hands MasterGridWindow two things, the declaration built by issuers() and a record
 * source for the table, and adds no handlers or state of its own.
 */
#include "frmWSendOuter.h"

#include "rules/warehouse/clsBusWSendOuter.h"

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;

namespace {

// Built afresh for each window and returned by value. The designated initialisers must stay in the
// order in which the struct declares its members.
frame::MasterGridDeclaration issuers()
{
    // Puts the OnSave condition on a check; both columns' checks pass through it. A name of 19
    // characters fits the limit, one of 20 does not.
    const auto onSave = [](const Check &c) { return c.when(Check::OnSave); };
    return {
        .window = {.formName = u"frmWSendOuter"_s,
                   .caption = u"仓库-发料人设定"_s,
                   .logCode = u"Wap010"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
        .gridName = u"vasWSendOuter"_s,
        .toolbarName = u"tlbWSendOuter"_s,
        .columns = {frame::column(u"WSendOuterID"_s, u"发料员代码"_s, 18)
                        .read(frame::ReadAs::Typed)
                        .check(onSave(Check::required(u"发料员代码不允许为空，请填写完整！"_s)))
                        .check(onSave(Check::maxLength(u"发料员代码最长19个字符！"_s, 19).keep())),
                    frame::column(u"WSendOuter_1st"_s, u"发料人"_s, 28.5)
                        .read(frame::ReadAs::Typed)
                        .check(onSave(Check::required(u"发料人不允许为空，请填写完整！"_s)))
                        .check(onSave(Check::maxLength(u"发料人最长19个字符！"_s, 19).keep()))},
        .nothingToDelete = u"请选择一条记录！"_s,
        .deleteQuestion = u"您确定要删除所选择的记录吗？"_s,
        .deleteBox = frame::DeleteQuestionBox::yesNoWarning(),
        .deleteDone = 1,
        .addRefused = frame::AddRefused::Said,
        .addRefusedMessage = u"记录重复，添加失败！"_s,
        .updateWritten = 1,
        .updateRefusedMessage = u"记录重复，修改失败！"_s,
        .rightCode = u"Wap010"_s,
        .readOnce = true,
        .modifySaves = frame::ModifySaves::DifferingRows,
        // A refused row keeps the cursor on its cell.
        .saveFromRowHeader = false,
        .modifyStartsAtFirstCell = true,
        .browseFocusesGrid = true,
        .enterSaves = true,
    };
}

} // namespace

// The key column named here, WSendOuterID, is also the grid's first column in issuers(), so a
// rename has to cover both.
frmWSendOuter::frmWSendOuter(QWidget *parent)
    : MasterGridWindow(issuers(),
                       frame::recordSource<stockrules::clsBusWSendOuter, core::clsWSendOuter>(
                           u"T_WSendOuter"_s, u"WSendOuterID"_s),
                       parent)
{
}

} // namespace stockapp
