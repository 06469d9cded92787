#include "KeeperWindows.h"

#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/clsBusWSendOuter.h"

#include <utility>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;

namespace {

// The messages of a code and name list: what a cell emptied while typing says, what a
// repeated code (and name, where names are unique) says, and what Save says of a row whose
// code or name is missing; and whether Save's refusal of a missing name puts the cursor on
// the row's code rather than on the empty name.
struct CodeNameTexts {
    QString codeTyped, codeTwice, nameTyped, nameTwice, codeSaved, nameSaved;
    bool nameSavedAtCode = false;
    // The list shows each stored name without its leading and trailing blanks.
    bool nameShownTrimmed = false;
    // A cell refused as it is typed leaves the cursor where the grid moves on to.
    bool typedLeavesCursor = false;
    // Save and Enter hand the table the code and the name as typed, blanks and all; false:
    // without their leading and trailing blanks.
    bool writtenAsTyped = false;
};

// A code and a name column: the code unique in the list and required, the name required
// (and unique where the texts name its repeat), each with its list's messages. Every check
// judges the cell as typed: one of blanks is not empty (Save stores it as an empty value where
// the list writes its texts trimmed), and a repeat is the same text letter for letter, blanks
// and case counted.
QList<frame::ColumnBinding> codeAndName(const QString &property, const QString &header,
                                        const QString &nameProperty, const QString &nameHeader,
                                        const CodeNameTexts &texts,
                                        std::pair<double, double> widths = {18, 28})
{
    const auto typed = [&texts](const Check &check) {
        return texts.typedLeavesCursor ? check.leavesFocus() : check;
    };
    const frame::ReadAs read = texts.writtenAsTyped ? frame::ReadAs::Typed : frame::ReadAs::Trimmed;
    Check nameSaved = Check::required(texts.nameSaved).asTyped();
    if (texts.nameSavedAtCode)
        nameSaved = nameSaved.inColumn(1).keep();
    frame::ColumnBinding name =
        column(nameProperty, nameHeader, widths.second)
            .read(read)
            .check(typed(Check::required(texts.nameTyped).when(Check::OnChange).asTyped()))
            .check(nameSaved);
    if (!texts.nameTwice.isEmpty())
        name = name.check(typed(Check::unique(texts.nameTwice).asTyped()));
    if (texts.nameShownTrimmed)
        name = name.showsTrimmed();
    return {column(property, header, widths.first)
                .asKey()
                .read(read)
                .check(typed(Check::required(texts.codeTyped).when(Check::OnChange).asTyped()))
                // A code repeats another row's only as the same text exactly, blanks counted.
                .check(typed(Check::unique(texts.codeTwice).asTyped()))
                .check(Check::required(texts.codeSaved).asTyped()),
            name};
}

// The keeper list, kept by both windows under their own code header and messages.
ListDeclaration keepers(const QString &codeHeader, const CodeNameTexts &texts,
                        const QString &question, const QString &title,
                        const QString &numberMissing,
                        std::pair<double, double> widths = {18, 28})
{
    return {
        .optionName = u"optWarEmp"_s,
        .optionCaption = u"仓管员表"_s,
        .gridName = u"grdWareEmp"_s,
        .columns = codeAndName(u"WempID"_s, codeHeader, u"Wempname_1st"_s, u"仓管员"_s, texts,
                               widths),
        .source = [] {
            return frame::recordSource<stockrules::clsBusWareEmp, core::clsWareEmp>(
                u"T_WareEmp"_s, u"WempID"_s);
        },
        .deleteQuestion = question,
        .deleteTitle = title,
        .deleteDone = 1,
        // Enter on a new row without its code or name says so and leaves the cursor where
        // Enter was pressed.
        .enterWritesRow = frame::EnterWritesRow{numberMissing, u"仓管员不能为空，请填写！"_s},
        // The keepers' add drops the spaces around the number and the name itself.
        .addStoresSpacesTrimmed = true,
    };
}

} // namespace

frmWWareEmp::frmWWareEmp(QWidget *parent)
    : CodeListsWindow(
          {.window = {.formName = u"frmWWareEmp"_s,
                      .caption = u"仓库—仓管员、发料人管理"_s,
                      .logCode = u"Wap002"_s,
                      .centred = true,
                      .rightsFormExact = true},
           .toolbarName = u"tbarWSendOuterEmp"_s,
           .lists = {keepers(u"仓管员编号"_s,
                             {.codeTyped = u"仓管员编号不能为空，请填写!"_s,
                              .codeTwice = u"仓管员编号重复，请核对"_s,
                              .nameTyped = u"仓管员不能为空，请填写！"_s,
                              .codeSaved = u"仓管员编号不能为空，请填写!"_s,
                              .nameSaved = u"仓管员不能为空，请填写!"_s,
                              .nameSavedAtCode = true,
                              .writtenAsTyped = true},
                             u"注意！你正在执行仓库员代号为%1删除操作！！！，是否真的执行该命令？"_s,
                             u"仓库维护"_s, u"仓管员编号不能为空，请填写！"_s),
               {
                   .optionName = u"optWSendOuter"_s,
                   .optionCaption = u"发料人表"_s,
                   .gridName = u"grdWSendOuter"_s,
                   .columns = codeAndName(u"WSendOuterID"_s, u"发料人编号"_s,
                                          u"WSendOuter_1st"_s, u"发料人"_s,
                                          {.codeTyped = u"发料人编号不能为空，请填写!"_s,
                                           .codeTwice = u"发料人编号重复，请核对"_s,
                                           .nameTyped = u"发料人不能为空，请填写！"_s,
                                           .codeSaved = u"发料人编号不能为空，请填写!"_s,
                                           .nameSaved = u"发料人不能为空，请填写!"_s,
                                           .nameSavedAtCode = true,
                                           .writtenAsTyped = true}),
                   .source =
                       [] {
                           return frame::recordSource<stockrules::clsBusWSendOuter,
                                                      core::clsWSendOuter>(u"T_WSendOuter"_s,
                                                                           u"WSendOuterID"_s);
                       },
                   .deleteQuestion =
                       u"注意！你正在执行发料人编号为%1的删除操作！！！，是否真的执行该命令？"_s,
                   .deleteTitle = u"发料人管理"_s,
                   .deleteDone = 1,
                   .enterWritesRow = frame::EnterWritesRow{u"发料人编号不能为空，请填写！"_s,
                                                           u"发料人不能为空，请填写！"_s},
               }},
           .cancelKeepsTyping = true,
           .enterStoresUnlessLastEditModified = true,
           .frameTwips = {7035, 4785},
           .optionTwips = {{180, 180, 1755, 375}, {2160, 180, 1665, 375}},
           .gridTwips = {{30, 660, 6975, 4095}, {30, 660, 6975, 4095}}},
          parent)
{
}

frmWPlaceSet::frmWPlaceSet(QWidget *parent)
    : CodeListsWindow(
          {.window = {.formName = u"frmWPlaceSet"_s,
                      .caption = u"仓库储位表"_s,
                      .logCode = u"Wrp011"_s,
                      .centred = true,
                      .rightsFormExact = true},
           .toolbarName = u"tbarwplace"_s,
           .lists = {{
                   .optionName = u"optWPlace"_s,
                   .optionCaption = u"仓库储位表"_s,
                   .gridName = u"grdWPlace"_s,
                   .columns = codeAndName(u"PlaceID"_s, u"储位ID"_s, u"PlaceName"_s,
                                          u"储位名称"_s,
                                          {.codeTyped = u"储位ID不能为空，请填写!"_s,
                                           .codeTwice = u"储位ID重复，请核对"_s,
                                           .nameTyped = u"储位储位不能为空，请填写！"_s,
                                           .nameTwice = u"储位名称重复，请重填"_s,
                                           .codeSaved = u"储位ID不能为空，请填写!"_s,
                                           .nameSaved = u"储位不能为空，请填写!"_s,
                                           .nameShownTrimmed = true},
                                          {19.5, 32.6}),
                   .source =
                       [] {
                           return frame::recordSource<stockrules::clsBusWPlace, core::clsWPlace>(
                               u"T_WPlace"_s, u"PlaceID"_s);
                       },
                   .deleteQuestion =
                       u"注意！你正在执行储位ID为 %1 的删除操作！！！，是否真的执行该命令？"_s,
                   .deleteTitle = u"储位维护"_s,
                   .referencedTable = u"t_wstockqtyi"_s,
                   .referencedColumn = u"F_PlaceID"_s,
                   .keyLockedOnModify = true,
                   .deleteDone = 0,
                   // The places' update answers alike whatever happened.
                   .updateWritten = std::nullopt,
                   .enterWritesRow =
                       frame::EnterWritesRow{.keyMissing = u"储位ID不能为空，请填写！"_s,
                                             .nameMissing = u"仓库储位不能为空，请填写！"_s,
                                             .cursorToMissing = true},
               },
               keepers(u"仓管员代号"_s,
                       {.codeTyped = u"仓管员ID不能为空，请填写!"_s,
                        .codeTwice = u"仓管员ID重复，请核对"_s,
                        .nameTyped = u"仓管员不能为空，请填写！"_s,
                        .nameTwice = u"仓管员重复，请重填"_s,
                        .codeSaved = u"仓管员ID代号不能为空，请填写!"_s,
                        .nameSaved = u"仓管员不能为空，请填写!"_s,
                        .typedLeavesCursor = true},
                       u"注意！你正在执行储位员代号为 %1 删除操作！！！，是否真的执行该命令？"_s,
                       u"储位维护"_s, u"仓管员代号不能为空，请填写！"_s, {19.25, 33})},
           .renamesStockPlaces = true,
           .cancelKeepsTyping = true},
          parent)
{
}

} // namespace stockapp
