#include "frmAOcyc.h"

#include "app/suite/setup/SetupGridWindow.h"
#include "platform/db/ServerClock.h"
#include "rules/suite/SuiteCodeTableRules.h"

namespace suitestock {

using namespace Qt::StringLiterals;
using frame::column;
using frame::Words;
using setupapp::key;
using setupapp::required;

namespace {

// A cycle typed without its next counting date, or with a text that is no date there, is
// counted from the server's day on: a row written by Enter from today, one written by Save
// (added or modified) from tomorrow.
auto nextDateFrom(int daysAhead)
{
    return [daysAhead](suite::clsOcyc &cycle) {
        if (cycle.NextDate.isZero())
            cycle.NextDate = qe::OleDate(qe::db::GetServerDate().days() + daysAhead);
    };
}

} // namespace

QWidget *frmAOcyc()
{
    // The frequency is stored as its code; a code that is not exactly one of the first seven
    // (blanks count) shows "一次", and a word that is none of the first seven is stored as "8".
    const Words frequencies{{{u"1"_s, u"每日"_s},
                             {u"2"_s, u"每周"_s},
                             {u"3"_s, u"4周"_s},
                             {u"4"_s, u"每月"_s},
                             {u"5"_s, u"每季"_s},
                             {u"6"_s, u"半年"_s},
                             {u"7"_s, u"每年"_s},
                             {u"8"_s, u"一次"_s}},
                            u"一次"_s,
                            u"8"_s,
                            true};
    frame::MasterGridDeclaration master = setupapp::setupGrid(
        u"frmAOcyc"_s, u"盘点周期"_s, u"Aap014"_s, u"SpdOcyc"_s, u"tlbOcyc"_s,
        // A new cycle's code of blanks is a code; a stored one's is empty.
        {key(u"Code"_s, u"编号"_s, 10.5, u"此盘点周期编号 已经存在，不能重复！"_s,
             setupapp::KeyRequired::AsTypedWhenAdding)
             .lettersAndDigits()
             .length(60),
         required(u"Name"_s, u"名称"_s, 12.25).length(60),
         required(u"FreQuency"_s, u"频率"_s, 6.87).shownAs(frequencies),
         column(u"Day"_s, u"天"_s, 7.37).whole(0, 31),
         column(u"Hour"_s, u"小时"_s, 6.5).whole(0, 24),
         column(u"NextDate"_s, u"下一日期"_s, 11.5)
             .length(60)
             .shortDateShown()
             .noDateReadsEmpty()});
    // A fixed layout: the window opens at its designed size and its grid keeps the size it
    // opens with.
    master.window.designSize = {11940, 4920};
    // The toolbar keeps its designed width.
    master.toolbarWidth = 7050;
    return new setupapp::SetupGridWindow(
        {.master = std::move(master),
         .enterChecks = {{1, u"编号不能为空，请填写完整才可以输入下一行记录"_s},
                         {2, u"名称不能为空，请填写完整才可以输入下一行记录"_s},
                         {3, u"频率不能为空，请填写完整才可以输入下一行记录"_s}},
         .enterCompletes = [today = nextDateFrom(0)](
                               qe::Record &row) { today(static_cast<suite::clsOcyc &>(row)); },
         // Items name their counting cycle by its code.
         .inUse = setupapp::InUse{u"select 1 from t_eitem where F_Check = ? limit 1"_s, 1,
                                  u"已经引用,不能删除"_s}},
        setupapp::codeTable<suiterules::clsBusOcyc, suite::clsOcyc>(u"T_Ocyc"_s, u"Code"_s, {},
                                                                    nextDateFrom(1)));
}

} // namespace suitestock
