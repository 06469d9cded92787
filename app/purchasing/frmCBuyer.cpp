/*
 * Sets up the buyer grid from two parts given to the base class: a declaration of columns, checks,
 * messages and editing behaviour, and a record source that reads and writes through the purchasing
 * rules. The window adds no logic of its own.
 */
#include "frmCBuyer.h"

#include "rules/purchasing/Suppliers.h"

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::ReadAs;

namespace {

// Each column lists its required check before its length check; a text of 19 characters fits the
// limit and one of 20 does not. The reference to F_BuyerID in t_cprovider is what keeps a buyer in
// use from being deleted.
frame::MasterGridDeclaration buyers()
{
    // A text of blanks counts as filled, so the cells are read as typed.
    return {
        .window = {.formName = u"frmCBuyer"_s,
                   .caption = u"采购-采购员资料"_s,
                   .logCode = u"Cap002"_s,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight},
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
        .nothingToDelete = u"请选择一条记录！"_s,
        .deleteQuestion = u"您确定要删除所选择的记录吗？"_s,
        .deleteBox = frame::DeleteQuestionBox::yesNoWarning(),
        .deleteDone = 1,
        .addRefused = frame::AddRefused::Said,
        .addRefusedMessage = u"添加失败！"_s,
        .updateWritten = 1,
        .updateRefusedMessage = u"记录重复，修改失败！"_s,
        .rightCode = u"Cap002"_s,
        .referencedBy = {u"t_cprovider"_s, u"F_BuyerID"_s},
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

// buyers() is a free function because its result is needed before the base class exists. The key
// name BuYerID has to match the key column's spelling there. Each read uses a new rule object, so
// no state carries over between reads.
frmCBuyer::frmCBuyer(QWidget *parent)
    : MasterGridWindow(
          buyers(),
          frame::recordSource<purchrules::clsBusCBuyer, core::clsCBuyer>(
              u"T_CBuyer"_s, u"BuYerID"_s,
              [](QList<core::clsCBuyer> &rows) { purchrules::clsBusCBuyer().QueryAll(rows); }),
          parent)
{
}

} // namespace purchapp
