/*
 * Builds the setup windows of small code tables from declarations: the grid's columns, the tests
 * Enter makes on a finished row, the lists some cells offer and the query that tells whether a row
 * is in use. registerCodeTableWindows gives the registry a builder for each window name, and a
 * builder returns a new SetupGridWindow joined to a record source over its table. SetupGridWindow
 * then does the work: Form_Load fills the lists, gridKeyDown runs the Enter tests and DeleteClick
 * leads to the in-use query. Enter tests, lists and in-use queries name a column by its position,
 * counted from 1, so moving a column means changing those numbers too.
 */
#include "CodeTableWindows.h"

#include "SetupGridWindow.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "rules/suite/SuiteCodeTableRules.h"

namespace setupapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::ColumnBinding;
using frame::OtherTick;
using frame::ReadAs;
using frame::Words;

namespace {

// gridKeyDown says CodeEmpty or NameEmpty, puts nothing in the table and opens no next row when
// the tested cell is empty; rowInUse says InUseText when its query finds a row, and the deletion
// stops there.
const QString CodeEmpty = u"编号不能为空，请填写完整才可以输入下一行记录"_s;
const QString NameEmpty = u"名称不能为空，请填写完整才可以输入下一行记录"_s;
const QString InUseText = u"已经引用,不能删除"_s;

// The two Enter tests of a table of codes and names.
QList<EnterCheck> codeAndName()
{
    // Fits only grids whose first column is the code and second the name. Without the trimmed flag
    // the text is tested as typed, so a cell holding one blank passes Enter.
    return {{1, CodeEmpty}, {2, NameEmpty}};
}

// The codes of a table's rows for a list cell, in the order the table gives them.
template <class Rules, class R, class Pick> QStringList codesOf(Pick pick)
{
    // An empty table gives an empty list. The order matters to the user, since Form_Load appends
    // these codes to the cell's choices as they come.
    QList<R> rows;
    Rules().QueryAll(rows);
    QStringList codes;
    // as_const keeps the loop from detaching the list. A pick that returns nullopt leaves its row
    // out, which is how taxCodes filters.
    for (const R &row : std::as_const(rows))
        if (auto code = pick(row))
            codes.append(*code);
    return codes;
}

QWidget *projects()
{
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOprj"_s, u"项目设置"_s, u"Aap004"_s, u"SpdOprj"_s, u"tlbOprj"_s,
             {key(u"PrjCode"_s, u"项目编号"_s, 20.25, u"此项目编号 已经存在，不能重复！"_s),
              required(u"prjName"_s, u"项目名称"_s, 30.5)}),
         .enterChecks = codeAndName()},
        codeTable<suiterules::clsBusOprj, suite::clsOprj>(u"T_Oprj"_s, u"PrjCode"_s));
}

QWidget *relationships()
{
    // The codes kept here are also the choices of column 4 in the partners window, which reads
    // them once per opening: a relationship added while that window is open appears there the next
    // time it is opened.
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOorl"_s, u"关系"_s, u"Aap006"_s, u"SpdOorl"_s, u"tlbOorl"_s,
             {key(u"OrlCode"_s, u"关系编号"_s, 20.25, u"此项目编号 已经存在，不能重复！"_s),
              required(u"OrlName"_s, u"关系名称"_s, 30.5)}),
         .enterChecks = codeAndName()},
        codeTable<suiterules::clsBusOorl, suite::clsOorl>(u"T_Oorl"_s, u"OrlCode"_s));
}

QWidget *priorities()
{
    // AsTypedWhenAdding makes the key test differ by mode: a new row's key is tested as typed, so
    // blanks alone count as filled, while a modified row's key is trimmed first. The Enter tests
    // have their own wording because the columns are headed priority and description, not code and
    // name.
    return new SetupGridWindow(
        {.master =
             setupGrid(u"frmAObpp"_s, u"业务伙伴优先级"_s, u"Aap011"_s, u"SpdObpp"_s, u"tlbObpp"_s,
                       {key(u"PrioCode"_s, u"优先级"_s, 20.25,
                            u"此业务伙伴优先级编号 已经存在，不能重复！"_s,
                            KeyRequired::AsTypedWhenAdding),
                        required(u"PrioName"_s, u"描述"_s, 30.5)}),
         .enterChecks = {{1, u"优先级不能为空，请填写完整才可以输入下一行记录"_s},
                         {2, u"描述不能为空，请填写完整才可以输入下一行记录"_s}}},
        codeTable<suiterules::clsBusObpp, suite::clsObpp>(u"T_Obpp"_s, u"PrioCode"_s));
}

// The customer ("C") or supplier ("S") groups, kept apart by their type in one table, each
// in use while a customer or supplier carries it.
QWidget *groups(const QString &name, const QString &caption, const QString &logCode,
                const QString &type, const QString &partners)
{
    // Both lambdas hold the type by value because they are used after groups has returned. The
    // captured text is const inside the lambda, so the query is handed a copy of its own.
    auto list = [type](suiterules::clsBusOcrg &rules, QList<suite::clsOcrg> &rows) {
        QString t = type;
        rules.QueryAllByType(rows, t);
    };
    // The grid has no column for the type, so it is set on the record here. A group stored without
    // it would be missing from the list above, which asks for one type only.
    auto complete = [type](suite::clsOcrg &group) { group.GroupType = type; };
    // The partner table is written into the statement because a bound parameter can't stand for a
    // table name; the group code stays a parameter. For customers it reads "select 1 from
    // t_bcustom where F_GroupCode = ? limit 1", and rowInUse binds the trimmed text of column 1.
    return new SetupGridWindow(
        {.master =
             setupGrid(name, caption, logCode, u"SpdOcrg"_s, u"tlbOcrg"_s,
                       {key(u"GroupCode"_s, u"编号"_s, 20.25, u"此项目编号 已经存在，不能重复！"_s,
                            KeyRequired::AsTypedWhenAdding),
                        required(u"GroupName"_s, u"名称"_s, 30.5)}),
         .enterChecks = codeAndName(),
         .inUse = InUse{u"select 1 from %1 where F_GroupCode = ? limit 1"_s.arg(partners), 1,
                        InUseText}},
        codeTable<suiterules::clsBusOcrg, suite::clsOcrg>(u"T_Ocrg"_s, u"GroupCode"_s, list,
                                                          complete));
}

QWidget *banks()
{
    // The flag on Enter tests 2 to 4 has the name, description and account trimmed first, so
    // blanks alone are refused there, while the bank code is tested as typed. The ledger account
    // and the address may stay empty: they have neither an Enter test nor a required check.
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOdsc"_s, u"银行设置"_s, u"Aap013"_s, u"SpdOdsc"_s, u"tlbOdsc"_s,
             {key(u"BankCode"_s, u"银行编号"_s, 10.5, u"此银行编号 已经存在，不能重复！"_s)
                  .lettersAndDigits(),
              required(u"BankName"_s, u"银行名称"_s, 12.25),
              required(u"BankBranch"_s, u"描述"_s, 20.12),
              required(u"BankAccount"_s, u"银行帐号"_s, 19.87).lettersAndDigits(),
              column(u"GLAccount"_s, u"会计科目"_s, 12).lettersAndDigits(),
              column(u"Street"_s, u"银行地址"_s, 17.62)}),
         .enterChecks = {{1, CodeEmpty},
                         {2, u"名称不能保存空记录，请填写完整"_s, true},
                         {3, u"描述不能保存空记录，请填写完整"_s, true},
                         {4, u"帐号不能保存空记录，请填写完整"_s, true}}},
        codeTable<suiterules::clsBusOdsc, suite::clsOdsc>(u"T_Odsc"_s, u"BankCode"_s));
}

QWidget *competitors()
{
    // Stored codes 1, 2 and 3 are shown as low, medium and high. The last two values are the
    // fallback word and code, so a code outside the three is shown as low.
    const Words levels{{{u"1"_s, u"低"_s}, {u"2"_s, u"中"_s}, {u"3"_s, u"高"_s}}, u"低"_s, u"1"_s};
    // The level has no required check of its own, but Enter on the last cell refuses a row whose
    // level is empty.
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOcmt"_s, u"竞争对手"_s, u"Aap008"_s, u"SpdOcmt"_s, u"tlbOcmt"_s,
             {key(u"CompetId"_s, u"对手编号"_s, 8.37, u"此竞争对手编号 已经存在，不能重复！"_s)
                  .lettersAndDigits(),
              required(u"CompetName"_s, u"对手名称"_s, 21.87),
              column(u"ThreatLeval"_s, u"等级"_s, 7.75).shownAs(levels),
              column(u"Memo"_s, u"备注"_s, 13.87)}),
         .enterChecks = {{1, CodeEmpty},
                         {2, NameEmpty},
                         {3, u"等级不能为空，请填写完整才可以输入下一行记录"_s}}},
        codeTable<suiterules::clsBusOcmt, suite::clsOcmt>(u"T_Ocmt"_s, u"CompetId"_s));
}

QWidget *partners()
{
    // The customer code and the relationship are read as typed, so blanks around them are kept.
    // Both must be filled to finish a row with Enter, though neither column declares a required
    // check.
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOprt"_s, u"合作伙伴"_s, u"Aap007"_s, u"SpdOprt"_s, u"tlbOprt"_s,
             {key(u"PrtId"_s, u"编号"_s, 8.37, u"此合作伙伴编号 已经存在，不能重复！"_s)
                  .lettersAndDigits(),
              required(u"PrtName"_s, u"名称"_s, 14.25),
              column(u"RelatCard"_s, u"客户编码"_s, 11.75).lettersAndDigits().read(ReadAs::Typed),
              column(u"DefaultORL"_s, u"关系"_s, 9.87).list({}, true).read(ReadAs::Typed),
              column(u"Memo"_s, u"备注"_s, 11.25)}),
         .enterChecks = {{1, CodeEmpty},
                         {2, NameEmpty},
                         {3, u"客户编码不能为空，请填写完整才可以输入下一行记录"_s},
                         {4, u"关系不能为空，请填写完整才可以输入下一行记录"_s}},
         .lists = {{4,
                    [] {
                        // Each relationship is offered, so the code is only wrapped in the
                        // optional that codesOf expects. The column is declared with an empty
                        // list, which Form_Load fills from here before the rows are loaded.
                        return codesOf<suiterules::clsBusOorl, suite::clsOorl>(
                            [](const suite::clsOorl &r) { return std::optional(r.OrlCode); });
                    }}}},
        codeTable<suiterules::clsBusOprt, suite::clsOprt>(u"T_Oprt"_s, u"PrtId"_s));
}

// The columns are spelled out instead of using key() and required() because each empty cell has
// its own message while adding; the second required check, with the common message, is not tied to
// adding.
QWidget *stages()
{
    // The in-use query takes column 2, so the trimmed stage name is bound, not the number. Its two
    // flags make DeleteClick ask before the base class's deletion begins, and have a failed query
    // reported and then counted as "not in use", so the deletion goes on.
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOost"_s, u"销售阶段"_s, u"Aap005"_s, u"SpdOost"_s, u"tlbOost"_s,
             {column(u"StepId"_s, u"阶段编号"_s, 8.37)
                  .asKey()
                  .lettersAndDigits()
                  .check(Check::unique(u"此销售阶段编号 已经存在，不能重复！"_s))
                  .check(Check::required(u"编码不能保存空记录，请填写完整"_s).whenAdding())
                  .check(Check::required(Incomplete)),
              column(u"StepName"_s, u"阶段名称"_s, 21.87)
                  .check(Check::required(u"名称不能保存空记录，请填写完整"_s).whenAdding())
                  .check(Check::required(Incomplete)),
              column(u"Prcnt"_s, u"权重"_s, 7.12)
                  .whole(1, 100)
                  .check(Check::required(u"权重不能保存空记录，请填写完整"_s).whenAdding())
                  .check(Check::required(Incomplete)),
              // Only "1" cancels a stage: any other stored flag stays as it was until ticked.
              column(u"Canceled"_s, u"取消"_s, 5.37).tick().whenOtherTick(OtherTick::Kept)}),
         .enterChecks = {{1, CodeEmpty},
                         {2, NameEmpty},
                         {3, u"权重不能为空，请填写完整才可以输入下一行记录"_s}},
         // Opportunity stage lines name their stage, not its number.
         .inUse = InUse{u"select 1 from t_opr1 where F_Step_id = ? limit 1"_s, 2,
                        u"已经引用,不能删除,建议修改成取消"_s, true, true}},
        codeTable<suiterules::clsBusOost, suite::clsOost>(u"T_Oost"_s, u"StepId"_s));
}

// A postable account of the chart of accounts, as the chart spells its code.
std::optional<QVariantMap> postableAccount(const QString &code)
{
    // The code is bound as a parameter, and an account that exists but is not postable gives no
    // row, just like an unknown one.
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
        {u"select F_AcctCode from t_oact where F_AcctCode = ? and f_postable = 'Y'"_s, {code}});
    // Nothing found makes the look-up check in taxGroups fail with its message.
    if (!rows.next())
        return std::nullopt;
    // The map's key is the property name of the account column in taxGroups; renaming one means
    // renaming the other.
    return QVariantMap{{u"Account"_s, rows.value(0)}};
}

QWidget *taxGroups()
{
    // Only "I" exactly is an input tax: "I " and " I" are output taxes, as any other code.
    const Words categories{
        {{u"O"_s, u"销项税"_s}, {u"I"_s, u"进项税"_s}}, u"销项税"_s, u"O"_s, true};
    // With deleteRefused filled, DeleteClick says that text and returns before anything else, so
    // this table needs no in-use query. The rate is a whole number from 0 to 100.
    return new SetupGridWindow(
        {.master =
             setupGrid(u"frmAOvtg"_s, u"税收"_s, u"Aap002"_s, u"SpdOvtg"_s, u"tlbOvtg"_s,
                       {key(u"Code"_s, u"税收编号"_s, 10.5, u"此税收编号 已经存在，不能重复！"_s)
                            .lettersAndDigits(),
                        required(u"Name"_s, u"税收名称"_s, 12.25),
                        required(u"Category"_s, u"类型"_s, 9.12).shownAs(categories),
                        required(u"Rate"_s, u"税率"_s, 8.37).whole(0, 100),
                        column(u"Account"_s, u"税收科目"_s, 17.62)
                            .lettersAndDigits()
                            .check(Check::lookUp(postableAccount, u"科目代码不存在，请填写!"_s))}),
         .enterChecks = {{1, CodeEmpty},
                         {2, NameEmpty},
                         {3, u"类型不能为空，请填写完整才可以输入下一行记录"_s},
                         {4, u"税率不能为空，请填写完整才可以输入下一行记录"_s}},
         .deleteRefused = u"税收为核心资料，不能删除"_s},
        codeTable<suiterules::clsBusOvtg, suite::clsOvtg>(u"T_Ovtg"_s, u"Code"_s));
}

// The codes of the output tax groups ("O"), or of every other tax group.
QStringList taxCodes(bool output)
{
    return codesOf<suiterules::clsBusOvtg, suite::clsOvtg>(
        [output](const suite::clsOvtg &g) -> std::optional<QString> {
            // Category "O" compares true and is kept when output is true; "I" compares false and
            // is kept when output is false. So each group lands in exactly one of the two lists.
            if ((g.Category == u"O"_s) == output)
                return g.Code;
            return std::nullopt;
        });
}

QWidget *freightTypes()
{
    // Unlike the other word lists here, this one gives no fallback word.
    const Words methods{{{u"N"_s, u"无"_s},
                         {u"Q"_s, u"数量"_s},
                         {u"V"_s, u"体积"_s},
                         {u"W"_s, u"重量"_s},
                         {u"E"_s, u"相等"_s},
                         {u"T"_s, u"行总计"_s}},
                        std::nullopt,
                        QString()};
    // One limit serves income and expense, and both may be negative.
    const double amount = 99999999.99;
    // Lists 7 and 8 are the output and input tax columns, counted from 1. Each is read by itself
    // in Form_Load: if one query fails, the failure is reported and the other list is still
    // filled.
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOexd"_s, u"运费"_s, u"Aap003"_s, u"SpdOexd"_s, u"tlbOexd"_s,
             {key(u"ExpnsCode"_s, u"运费编号"_s, 7.5, u"此运费编号 已经存在，不能重复！"_s)
                  .lettersAndDigits(),
              required(u"ExpnsName"_s, u"运费名称"_s, 12.25),
              column(u"RevfixSum"_s, u"收入"_s, 9.12).decimal(-amount, amount),
              column(u"ExpfixSum"_s, u"支出"_s, 8.37).decimal(-amount, amount),
              column(u"RevAcct"_s, u"收入科目"_s, 11.62).lettersAndDigits(),
              column(u"ExpnsAcct"_s, u"支出科目"_s, 9.62).lettersAndDigits(),
              column(u"VatgroupO"_s, u"销项税"_s, 7).list({}, true),
              column(u"VatgroupI"_s, u"进项税"_s, 7).list({}, true),
              column(u"Stock"_s, u"成本"_s, 6).tick(),
              column(u"DistrbMthd"_s, u"分配方法"_s, 8.62).shownAs(methods)}),
         .enterChecks = codeAndName(),
         .lists = {{7, [] { return taxCodes(true); }}, {8, [] { return taxCodes(false); }}}},
        codeTable<suiterules::clsBusOexd, suite::clsOexd>(u"T_Oexd"_s, u"ExpnsCode"_s));
}

QWidget *paymentTerms()
{
    // A term's codes and words are told apart exactly: ' P' is no posting date.
    const Words baselines{
        {{u"T"_s, u"单据日期"_s}, {u"P"_s, u"过帐日期"_s}, {u"S"_s, u"系统日期"_s}},
        u"单据日期"_s,
        u"T"_s,
        true};
    // "N" is both the code for no shift and the fallback, so a stored code outside the four is
    // shown as 无.
    const Words dueMonths{
        {{u"N"_s, u"无"_s}, {u"Y"_s, u"月初"_s}, {u"H"_s, u"月中"_s}, {u"E"_s, u"月末"_s}},
        u"无"_s,
        u"N"_s,
        true};
    // The in-use query has two question marks, one for suppliers and one for customers. rowInUse
    // counts the marks and binds the same trimmed code to each, so code "01" is sent as "01",
    // "01". The limit covers the whole union: one row from either table is enough to refuse.
    return new SetupGridWindow(
        {.master = setupGrid(
             u"frmAOctg"_s, u"付款条件"_s, u"Aap012"_s, u"SpdOctg"_s, u"tlbOctg"_s,
             {key(u"GroupCode"_s, u"编号"_s, 8.37, u"此付款条件编号 已经存在，不能重复！"_s,
                  KeyRequired::AsTypedWhenAdding)
                  .lettersAndDigits(),
              required(u"GroupName"_s, u"名称"_s, 14.25),
              column(u"BslineDate"_s, u"基于日期"_s, 9.5).shownAs(baselines),
              column(u"PayduMonth"_s, u"开始"_s, 7.12).shownAs(dueMonths),
              // The term keeps its months and days in small whole numbers: the days cell takes
              // more than that, which the save or Enter then refuses for the row.
              column(u"ExtraMonth"_s, u"月"_s, 6.37).whole(0, 100),
              column(u"ExtraDays"_s, u"天"_s, 5.62).whole(0, 99999999)}),
         .enterChecks = {{1, CodeEmpty},
                         {2, NameEmpty},
                         {3, u"基于日期不能为空，请填写完整才可以输入下一行记录"_s},
                         {4, u"开始不能为空，请填写完整才可以输入下一行记录"_s}},
         .inUse = InUse{u"select 1 from t_cprovider where F_PayMode = ? union all "
                        "select 1 from t_bcustom where F_PayMode = ? limit 1"_s,
                        1, InUseText}},
        codeTable<suiterules::clsBusOctg, suite::clsOctg>(u"T_Octg"_s, u"GroupCode"_s));
}

} // namespace

// Only the builders are stored here; a window and its queries come into being when the registry
// calls one. Each name repeats the form name inside the declaration, so the two change together.
void registerCodeTableWindows(shell::WindowRegistry &registry)
{
    registry.add(u"frmAOprj"_s, projects);
    registry.add(u"frmAOorl"_s, relationships);
    registry.add(u"frmAObpp"_s, priorities);
    // groups takes arguments, so a lambda supplies them. The type and the partner table belong
    // together: "C" with customers here, "S" with suppliers below. Mixing them would test a group
    // against partners of the other kind.
    registry.add(u"frmAOcrgC"_s, [] {
        return groups(u"frmAOcrgC"_s, u"客户组别"_s, u"Aap009"_s, u"C"_s, u"t_bcustom"_s);
    });
    registry.add(u"frmAOcrgS"_s, [] {
        return groups(u"frmAOcrgS"_s, u"供应商组别"_s, u"Aap010"_s, u"S"_s, u"t_cprovider"_s);
    });
    registry.add(u"frmAOdsc"_s, banks);
    registry.add(u"frmAOcmt"_s, competitors);
    registry.add(u"frmAOprt"_s, partners);
    registry.add(u"frmAOost"_s, stages);
    registry.add(u"frmAOvtg"_s, taxGroups);
    registry.add(u"frmAOexd"_s, freightTypes);
    registry.add(u"frmAOctg"_s, paymentTerms);
}

} // namespace setupapp
