#include "frmWSendOuter.h"

#include "app/frame/GridBinding.h"
#include "app/frame/RecordSource.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/clsBusWSendOuter.h"

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;

namespace {

frame::MasterGridDeclaration issuers()
{
    const auto onSave = [](const Check &c) { return c.when(Check::OnSave); };
    return {
        .window = {.formName = u"frmWSendOuter"_s,
                   .caption = u"仓库-发料人设定"_s,
                   .logCode = u"Wap010"_s,
                   .logStart = frame::Clock::Server,
                   .logEnd = frame::Clock::Server,
                   .centred = true},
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
        .keyFirst = u"发料员代码不允许为空，请填写完整！"_s,
        .deleteQuestion = u"您确定要删除所选择的记录吗？"_s,
        .addRefused = frame::AddRefused::Said,
        .addRefusedMessage = u"记录重复，添加失败！"_s,
        .rightCode = u"Wap010"_s,
    };
}

} // namespace

frmWSendOuter::frmWSendOuter(QWidget *parent)
    : MasterGridWindow(issuers(),
                       frame::recordSource<stockrules::clsBusWSendOuter, core::clsWSendOuter>(
                           u"T_WSendOuter"_s, u"WSendOuterID"_s),
                       parent)
{
    handle(&grid(), &qe::widgets::Grid::keyDown,
           [this](int key, Qt::KeyboardModifiers) { enterAtEnd(key); });
}

void frmWSendOuter::saveModifiedRows()
{
    for (int row = 1; row <= grid().maxRows(); ++row) {
        if (!columns().checkRow(row, Check::OnSave))
            return;
        const auto *former = static_cast<const core::clsWSendOuter *>(shown(row));
        if (!former)
            continue;
        std::unique_ptr<qe::Record> record = readRow(row);
        const auto &now = static_cast<const core::clsWSendOuter &>(*record);
        if (now.WSendOuterID == former->WSendOuterID &&
            now.WSendOuter_1st == former->WSendOuter_1st)
            continue;
        // Rows written before a refused one stay written.
        if (source().update(*record, *former) != 1) {
            say(u"记录重复，修改失败！"_s);
            return;
        }
    }
    finishSave();
}

// Code, Enter, name, Enter: the row is saved and, while adding, the next one opened.
void frmWSendOuter::enterAtEnd(int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) ||
        windowMode() == frame::WindowMode::Viewing || grid().activeRow() != grid().maxRows() ||
        grid().activeCol() != 2)
        return;
    const bool adding = windowMode() == frame::WindowMode::Adding;
    SaveClick();
    if (adding && windowMode() == frame::WindowMode::Viewing)
        AddClick();
}

} // namespace stockapp
