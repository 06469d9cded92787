#include "JournalWindows.h"

#include "FinancialStatementWindow.h"
#include "FrmAOact.h"
#include "FrmAccpd.h"
#include "FrmAojwo.h"
#include "JournalWindow.h"
#include "LedgerPickers.h"
#include "LedgerReportWindow.h"
#include "Posting.h"
#include "PostingListWindow.h"
#include "StatementLayoutEditor.h"

#include "app/frame/NewNumber.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StoredLines.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Row.h"
#include "platform/db/Transaction.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "rules/suite/LedgerRules.h"

#include <QPushButton>

#include <algorithm>
#include <array>

namespace ledgerapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::CommandState;
using frame::WindowMode;
using toolbar::Command;

namespace {

// A postable account of the chart by its code: its code and name.
std::optional<std::pair<QString, QString>> postableAccount(const QString &code)
{
    qe::db::Cursor account = qe::db::Connection::ofThread().exec(
        {u"select F_AcctCode, F_AcctName from t_oact where F_Postable = 'Y' and F_AcctCode = ?"_s,
         {code.trimmed()}});
    if (!account.next())
        return std::nullopt;
    return std::pair{account.value(0).toString(), account.value(1).toString()};
}

// Column 2 names a postable account: it fills the name and the account posted to, and keeps
// the code as typed.
std::optional<QVariantMap> contraAccount(const QString &code)
{
    const auto account = postableAccount(code);
    if (!account)
        return std::nullopt;
    return QVariantMap{{u"ShortName"_s, account->second}, {u"Account"_s, account->first}};
}

std::optional<QVariantMap> accountCode(const QString &code)
{
    const auto account = postableAccount(code);
    if (!account)
        return std::nullopt;
    return QVariantMap{{u"Account"_s, account->first}};
}

bool rateAboveNought(int, const QString &text)
{
    return frame::numericValue(text) > 0;
}

// The header labels a window names otherwise than the journal windows.
using Labels = QHash<QString, QString>;

frame::DocumentDeclaration journalDocument(const QString &name, const QString &caption,
                                           const QString &logCode, const QString &kind,
                                           const QString &rootText, const QString &suffix,
                                           QList<frame::CommandRow> commands,
                                           const Labels &labels = {})
{
    // An emptied amount or rate passes as a number: it opens the line's other side (a rate
    // then says it must be above nought). Blanks alone are typed text and no number.
    const auto number = [](const QString &message) {
        return Check::rule(
                   [](int, const QString &text) {
                       return text.isEmpty() || frame::isNumeric(text);
                   },
                   message)
            .asTyped();
    };
    const bool entries = name == u"FrmAOjdt"_s;
    const bool templates = name == u"FrmAOtrt"_s;
    // Tab runs through the whole entry window from the header forward, then the lines, the
    // toolbar, the line buttons, the tree and the heading, to 汇兑损益; through the voucher
    // window from the lines, the heading and the line buttons backward through the header, then
    // the toolbar and the tree, to 过帐. A template's follows its fields.
    QStringList tabOrder;
    if (!templates) {
        QStringList header = {
            u"cboSeries"_s,  u"txtNumber"_s,    u"txtRefDate"_s,   u"txtDueDate"_s,
            u"txtTaxDate"_s, u"txtRef1"_s,      u"txtRef2"_s,      u"txtMemo"_s,
            u"txtTransType"_s, u"txtBaseRef"_s, u"txtTransId"_s,   u"txtIndicator"_s,
            u"cboObjtype"_s, u"cboObjCode"_s,   u"cboProject"_s,   u"AdjTran"_s,
            u"Aotostorno"_s};
        if (entries) {
            tabOrder = header + QStringList{u"grdJdt1"_s,       u"tbarOjdt"_s, u"cmdDeleteItem"_s,
                                            u"cmdAddDetail"_s, u"tvwOjdt"_s,  u"cmdMain"_s,
                                            u"ChkRate"_s};
        } else {
            std::reverse(header.begin(), header.end());
            tabOrder = QStringList{u"grdBtd1"_s, u"cmdMain"_s, u"cmdAddDetail"_s,
                                   u"cmdDeleteItem"_s} +
                       header + QStringList{u"tbarObtd"_s, u"tvwObtd"_s, u"cmdApp"_s};
        }
    }
    // The references, the memo, the source and the indicator are stored without the spaces
    // around them.
    const QStringList spacesTrimmed = {u"txtRef1"_s, u"txtRef2"_s, u"txtMemo"_s, u"txtTransType"_s,
                                       u"txtIndicator"_s};
    const auto textField = [&labels, &spacesTrimmed](const QString &field, const QString &label,
                                                     int row, int col, const QString &property) {
        const frame::HeaderField f =
            frame::textField(field, labels.value(field, label), row, col, property);
        return spacesTrimmed.contains(field) ? f.read(frame::ReadAs::Trimmed) : f;
    };
    // The three dates are picked (or typed whole) in date pickers that always hold a day; an
    // entry's and a voucher's are greyed out while the document is only shown.
    const auto Date = [templates](frame::HeaderField f) {
        f = f.as(frame::HeaderField::Kind::Date).alwaysADay();
        return templates ? f : f.offWhileViewing();
    };
    // What a save asks of every line before it is written.
    const Check noContra = Check::required(u"总帐科目/业务伙伴不能为空，请填写!"_s);
    // The account's name is filled from the account; a template's takes typing too.
    frame::ColumnBinding shortName = column(u"ShortName"_s, u"科目名称"_s, 16.25);
    if (!templates)
        shortName = shortName.locked();
    if (entries)
        shortName = shortName.check(noContra.inColumn(2));
    // An entry's and a voucher's line dates take a day from 1990 to 2100 as they are typed; a
    // template's take any text, and a line whose date cell holds no date is refused at the save.
    const QDate FirstDay(1990, 1, 1), LastDay(2100, 12, 31);
    const auto lineDate = [&](const QString &property, const QString &header, double width) {
        const frame::ColumnBinding date = column(property, header, width).emptyDateShown();
        return templates ? date.dateAtReading() : date.dates(FirstDay, LastDay);
    };
    // A cell of blanks is not empty: the account cells look up its trimmed text, which names
    // no account. Columns without a width of their own keep the grid's default.
    const double gridDefault = qe::widgets::GridColumn{}.width;
    QList<frame::ColumnBinding> columns = {
        column(u"LineMemo"_s, u"摘要"_s, name == u"FrmAObtd"_s ? 13.37 : 13.75),
        column(u"ContraAct"_s, u"总帐科目/业务伙伴"_s, 15.75)
            .check(noContra)
            .check(Check::lookUp(contraAccount, u"总帐科目/业务伙伴不存在，请填写!"_s)
                       .fills({u"ShortName"_s, u"Account"_s})
                       .asTyped()),
        shortName,
        column(u"Account"_s, u"科目代码"_s, gridDefault)
            .check(Check::required(u"科目代码不能为空，请填写!"_s).when(Check::OnChange))
            .check(Check::lookUp(accountCode, u"科目代码不存在，请填写!"_s)
                       .fills({u"Account"_s})
                       .asTyped()),
        column(u"FCDebit"_s, u"借方"_s, 9.62).check(number(u"必须是数值型"_s)),
        column(u"FCCredit"_s, u"贷方"_s, 9.87).check(number(u"必须是数值型"_s)),
        column(u"F_Currency"_s, u"货币"_s, 6).check(Check::required(u"币别不能为空，请填写！"_s)),
        column(u"Rate"_s, u"汇率"_s, 5.37)
            .check(number(u"必须是数值型"_s))
            .check(Check::rule(rateAboveNought, u"汇率不能小于等于零"_s))
            .check(Check::rule(rateAboveNought, u"汇率不能为空，请填写！"_s).when(Check::OnSave)),
        column(u"Debit"_s, u"本币借方"_s, gridDefault).locked(),
        column(u"Credit"_s, u"本币贷方"_s, gridDefault).locked(),
        column(u"Ref1"_s, u"参考1"_s, gridDefault),
        column(u"Ref2"_s, u"参考2"_s, gridDefault),
        // A line stored without a date shows the empty date as the day it stands for.
        lineDate(u"RefDate"_s, u"过帐日期"_s, 8.87),
        lineDate(u"DueDate"_s, u"到期日"_s, 8.75),
        lineDate(u"TaxDate"_s, u"单据日期"_s, 8.87),
        column(u"ProJect"_s, u"项目"_s, gridDefault)};
    // A line's texts are read as they stand: a cell of blanks counts as filled in the save's
    // tests (a blank currency passes) and is stored as typed.
    const QStringList texts = {u"LineMemo"_s,   u"ContraAct"_s, u"ShortName"_s, u"Account"_s,
                               u"F_Currency"_s, u"Ref1"_s,      u"Ref2"_s,      u"ProJect"_s};
    for (frame::ColumnBinding &c : columns)
        if (texts.contains(c.property))
            c = c.read(frame::ReadAs::Typed);
    // A template's memo follows its amounts.
    if (templates)
        columns.move(0, 9);
    // The header fields, placed where a template's header shows them.
    QList<frame::HeaderField> fields =
        QList<frame::HeaderField>{
            frame::listField(u"cboSeries"_s, u"类型"_s, 0, 0, u"Series"_s)
                .as(frame::HeaderField::Kind::Choice)
                .whenUnlisted(frame::Unlisted::Cleared),
            textField(u"txtNumber"_s, u"编号"_s, 0, 1, u"Number"_s),
            Date(textField(u"txtRefDate"_s, u"过帐日期"_s, 1, 0, u"RefDate"_s)),
            Date(textField(u"txtDueDate"_s, u"到期日"_s, 1, 1, u"DueDate"_s)),
            Date(textField(u"txtTaxDate"_s, u"单据日期"_s, 1, 2, u"TaxDate"_s)),
            textField(u"txtRef1"_s, u"参考1"_s, 2, 0, u"Ref1"_s),
            textField(u"txtRef2"_s, u"参考2"_s, 2, 1, u"Ref2"_s),
            textField(u"txtTransType"_s, u"源"_s, 2, 2, u"TransType"_s),
            textField(u"txtBaseRef"_s, u"原始编号"_s, 3, 0, u"BaseRef"_s),
            textField(u"txtTransId"_s, u"交易号"_s, 0, 2, u"TransId"_s),
            frame::listField(u"cboProject"_s, u"项目"_s, 3, 1, u"ProJect"_s)
                .as(frame::HeaderField::Kind::Choice)
                .whenUnlisted(frame::Unlisted::Cleared),
            textField(u"txtIndicator"_s, u"标识"_s, 3, 2, u"Indicator"_s),
            textField(u"txtMemo"_s, u"摘要"_s, 4, 0, u"Memo"_s)} +
        (templates
             ? QList<frame::HeaderField>{}
             : QList<frame::HeaderField>{frame::listField(u"cboObjtype"_s, u"模板类型"_s, 4, 1)
                                             .as(frame::HeaderField::Kind::Choice),
                                         frame::listField(u"cboObjCode"_s, u"模板"_s, 4, 2)
                                             .as(frame::HeaderField::Kind::Choice)});
    // An entry's and a voucher's header fields stand where the design puts them, in three
    // rows, each label above its field: the type, the number, the three dates and the
    // references; the source, the id, the template and the indicator; the project and the
    // memo. A template's header keeps its own rows.
    if (!templates) {
        const bool vouchers = !entries;
        const QHash<QString, QRect> designed = {
            {u"cboSeries"_s, {2760, 840, 1095, 315}},
            {u"txtNumber"_s, {3960, 870, 1335, 285}},
            {u"txtRefDate"_s, {5280, 870, 1215, 285}},
            {u"txtDueDate"_s, {6480, 870, 1215, 285}},
            {u"txtTaxDate"_s, {7680, 870, 1215, 285}},
            {u"txtRef1"_s, {8880, 870, 1455, 285}},
            {u"txtRef2"_s, {10320, 870, 1815, 285}},
            {u"txtTransType"_s, {2760, 1440, 1215, 315}},
            {u"txtBaseRef"_s, {3960, 1440, 1335, 315}},
            {u"txtTransId"_s, {5280, 1440, 1215, 315}},
            {u"cboObjtype"_s, {6480, 1440, 1215, 315}},
            {u"cboObjCode"_s, {7680, 1440, 1575, 315}},
            {u"txtIndicator"_s, {9240, 1440, 2895, 315}},
            {u"cboProject"_s, vouchers ? QRect(2760, 2040, 1935, 315) : QRect(2760, 1980, 1935, 315)},
            {u"txtMemo"_s, vouchers ? QRect(4800, 2070, 4095, 285) : QRect(4800, 1980, 3375, 285)}};
        for (frame::HeaderField &f : fields)
            f = f.placedAt(designed.value(f.name));
    }
    return {
        .window = {.formName = name,
                   .caption = caption,
                   .logCode = logCode,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .designSize = entries     ? QSize(12210, 6585)
                                 : templates ? QSize()
                                             : QSize(12225, 6645),
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = kind,
        .rootText = rootText,
        .monthText = u"%1年%2月"_s + suffix,
        // A template's lines stand on their tab; an entry's and a voucher's right under the
        // header, beside a tree of its designed width.
        .linesPage = templates ? u"明细"_s : QString(),
        .treeName = entries     ? u"tvwOjdt"_s
                    : templates ? u"tvwOtrt"_s
                                : u"tvwObtd"_s,
        .treeWidth = templates ? 0 : 2655,
        .gridName = entries     ? u"grdJdt1"_s
                    : templates ? u"grdtrt1"_s
                                : u"grdBtd1"_s,
        .toolbarName = entries     ? u"tbarOjdt"_s
                       : templates ? u"tbarOtrt"_s
                                   : u"tbarObtd"_s,
        .fields = fields,
        .columns = columns,
        // An entry's and a voucher's line buttons at their designed lefts and sizes.
        .lineButtons = {{.name = u"cmdAddDetail"_s,
                         .caption = u"添加明细&(A)"_s,
                         .place = templates ? QRect() : QRect(2880, 6240, 1395, 300)},
                        {.name = u"cmdDeleteItem"_s,
                         .caption = u"删除明细"_s,
                         .action = frame::LineButton::Action::Remove,
                         .onWhileModifying = false,
                         .place = templates ? QRect() : QRect(4620, 6240, 1335, 300)}},
        .commands = std::move(commands),
        .headerEditorKind = 2,
        .enterMovesFields = true,
        .enterMovesOnlyFrom = {u"txtRefDate"_s, u"txtTransId"_s, u"txtMemo"_s, u"txtTransType"_s,
                               u"cboSeries"_s},
        .tabOrder = tabOrder,
        .tabOrderWhole = !templates,
        // Each shown row keeps the number of the stored line it shows.
        .lineKey = u"No"_s,
        // A template's grid and tree fill the window, with no margins of their own; a
        // voucher's 过帐 stands 75 twips lower than the line buttons beside it end.
        .margins = templates ? frame::DocumentMargins::none()
                             : voucherMargins(name == u"FrmAObtd"_s ? 375 - 300 : 0),
    };
}

// The journal entry window: Add and Print by the user's rights (Print also while no entry is
// shown, when it prints nothing); a stored entry is neither modified nor deleted here.
JournalDeclaration entries()
{
    using S = CommandState;
    return {
        .document = journalDocument(u"FrmAOjdt"_s, u"日记账分录"_s, u"Aap032"_s, u"日记账分录"_s,
                                    u"最近24个月的日记账分录"_s, u"日记账分录"_s,
                                    {{Command::Add, S::Right, S::Off, S::Off},
                                     {Command::Update, S::Off, S::Off, S::Off},
                                     {Command::Delete, S::Off, S::Off, S::Off},
                                     {Command::Save, S::Off, S::On, S::On},
                                     {Command::Null, S::Off, S::On, S::On},
                                     {Command::Query, S::Off, S::Off, S::Off},
                                     {Command::Refresh, S::Off, S::Off, S::Off},
                                     {Command::Print, S::Right, S::Off, S::Off}}),
        .noLines = u"该日记账分录没有具体明细存在，不能保存，请添加明细"_s,
        .emptyAccount = u"科目代码不能为空"_s,
        .questionTitle = u"日记账分录分类"_s,
        .headerTable = u"t_Ojdt"_s,
        .lineTable = u"t_Jdt1"_s,
    };
}

// The journal voucher window: Add, Modify and Delete by the user's rights, no print; 过帐
// posts the shown voucher.
JournalDeclaration vouchers()
{
    using S = CommandState;
    return {
        .document = journalDocument(u"FrmAObtd"_s, u"日记账凭证"_s, u"Aap033"_s, u"日记账凭证"_s,
                                    u"最近12个月的日记账凭证"_s, u"日记账凭证"_s,
                                    {{Command::Add, S::Right, S::Off, S::Off},
                                     {Command::Update, S::Right, S::Off, S::Off},
                                     {Command::Delete, S::Right, S::Off, S::Off},
                                     {Command::Save, S::Off, S::On, S::On},
                                     {Command::Null, S::Off, S::On, S::On},
                                     {Command::Query, S::Off, S::Off, S::Off},
                                     {Command::Refresh, S::Off, S::Off, S::Off},
                                     {Command::Print, S::Off, S::Off, S::Off}}),
        .noLines = u"该日记账凭证没有具体明细存在，不能保存，请添加明细"_s,
        .emptyAccount = u"科目代码不能为空，请输入"_s,
        .questionTitle = u"日记账凭证分类"_s,
        .headerTable = u"t_Obtd"_s,
        .lineTable = u"t_Btd1"_s,
        .kind = JournalKind::Vouchers,
    };
}

// The posting template window: Add, Modify and Delete by the user's rights; a template has a
// code of its own and a description, and is never posted.
JournalDeclaration templates()
{
    using S = CommandState;
    return {
        .document = journalDocument(u"FrmAOtrt"_s, u"凭证模板"_s, u"Aap034"_s, u"凭证模板"_s,
                                    u"最近12个月的凭证模板"_s, u"凭证模板"_s,
                                    {{Command::Add, S::Right, S::Off, S::Off},
                                     {Command::Update, S::Right, S::Off, S::Off},
                                     {Command::Delete, S::Right, S::Off, S::Off},
                                     {Command::Save, S::Off, S::On, S::On},
                                     {Command::Null, S::Off, S::On, S::On},
                                     {Command::Query, S::Off, S::Off, S::Off},
                                     {Command::Refresh, S::Off, S::Off, S::Off},
                                     {Command::Print, S::Off, S::Off, S::Off}},
                                    {{u"txtTransId"_s, u"序列号"_s},
                                     {u"txtRefDate"_s, u"开始日期"_s},
                                     {u"txtDueDate"_s, u"结束日期"_s},
                                     {u"txtTaxDate"_s, u"建立日期"_s},
                                     {u"txtTransType"_s, u"模板代码"_s},
                                     {u"txtBaseRef"_s, u"模板描述"_s}}),
        .emptyAccount = u"科目代码不能为空，请输入"_s,
        .questionTitle = u"凭证模板分类"_s,
        .headerTable = u"t_Otrt"_s,
        .lineTable = u"t_Trt1"_s,
        .kind = JournalKind::Templates,
        .eachKeyRequired = true,
    };
}

// The steps of one journal window on its header and line tables.
template <class HeaderRules, class Header, class LineRules, class Line>
class JournalWindowOf : public JournalWindow {
public:
    explicit JournalWindowOf(JournalDeclaration declaration) : JournalWindow(std::move(declaration))
    {
    }

protected:
    QList<Stored> monthsAndDocuments(QStringList &months) override
    {
        HeaderRules headers;
        QList<Header> found;
        if constexpr (requires { headers.QueryLasted24month(found); })
            headers.QueryLasted24month(found);
        else
            headers.QueryLasted12month(found);
        QList<Stored> documents;
        for (const Header &month : found) {
            months.append(digits(month.Number));
            QList<Header> items;
            headers.QueryMonthItem(items, month.Number);
            for (const Header &d : items)
                documents.append({d.TransId, d.Number});
        }
        return documents;
    }
    bool showStored(double transId) override
    {
        Header h;
        h.TransId = transId;
        if (HeaderRules().GetItemByTransId(h) != 1)
            return false;
        header().show(h);
        showFlags(h.AdjTran, h.AotoStorno);
        if (m_post)
            m_post->setEnabled(rights().ApprovedRight == 1 && h.Approver.isEmpty());
        showStoredLines(transId);
        return true;
    }
    bool isStored(double transId) override
    {
        Header h;
        h.TransId = transId;
        return HeaderRules().GetItemByTransId(h) == 1;
    }
    // Another workstation's modify may store lines under the header meanwhile, or its posting
    // post the voucher: it goes only while it still has no line and is not posted.
    qint16 deleteStoredHeader(double transId) override
    {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            if (!shell::StoredWithoutLinesNow(journal().headerTable, journal().lineTable,
                                              u"F_TransId"_s, transId) ||
                postedNow(transId))
                return 2;
            return deleteHeader(transId);
        });
    }
    void showStoredLines(double transId) override
    {
        m_shown = storedLines(transId);
        showLines(m_shown);
    }
    QList<Line> storedLines(double transId)
    {
        QList<Line> lines;
        if constexpr (requires { LineRules().QueryJdt1(transId, lines); })
            LineRules().QueryJdt1(transId, lines);
        else if constexpr (requires { LineRules().QueryTrt1(transId, lines); })
            LineRules().QueryTrt1(transId, lines);
        else
            LineRules().QueryBtd1(transId, lines);
        return lines;
    }
    double latestTransId() override
    {
        Header h;
        return HeaderRules().GetLastestItem(h) == 1 ? h.TransId : 0;
    }
    double highestTransId() override
    {
        Header h;
        HeaderRules().GetMaxid(h);
        return h.TransId;
    }
    double highestNumber(qe::OleDate day) override
    {
        Header h;
        HeaderRules().GetMaxNo(h, day);
        return h.Number;
    }
    // The toolbar's delete: the active line once a cell was left (the lines below renumbered,
    // the last line taking the document with it), else the whole document, each after its
    // question and in one transaction. Whatever the answer, the window is cleared and the tree
    // built again: the user picks a document from the tree again. A delete stopped by what
    // another workstation did meanwhile (the voucher posted, the line gone or changed) has
    // told the clerk so, and shows the document as it is stored now instead.
    void deleteAsked()
    {
        const double transId = shownTransId();
        const int row = grid().activeRow();
        qint16 deleted = 1;
        if (m_lineScope && row >= 1) {
            if (ask(u"注意！你正在执行明细中总帐科目/业务伙伴为"_s + grid().text(row, partnerColumn()) +
                        u"的删除操作！！！"_s,
                    journal().questionTitle))
                deleted = deleteLine(transId, row);
        } else {
            if (transId == 0)
                return say(u"已无记录可删除！！！"_s);
            if (ask(u"注意！你正在执行编号为"_s + fieldText(u"txtTransId"_s) +
                        u"的删除操作,执行该操作将删除本编号所对应的所有明细！！！，是否真的执行该命令？"_s,
                    journal().questionTitle))
                deleted = deleteDocument(transId);
        }
        if (deleted == LineChangedMeanwhile)
            say(QString::fromUtf16(LineChangedMeanwhileText));
        m_lineScope = false;
        fillMonthTree();
        clearHeader();
        if (deleted != 1 && isStored(transId)) {
            showDocument(transId);
            selectDocumentNode(fieldText(u"txtNumber"_s));
            return;
        }
        showDocument(0);
    }
    // Whether the stored document was posted since it was shown, read under its lock inside
    // the transaction of the delete or write that asks.
    virtual bool postedNow(double) { return false; }
    // The same, said with the message given.
    bool postedUnderLock(double transId, const QString &refusal)
    {
        if (!postedNow(transId))
            return false;
        say(refusal);
        return true;
    }
    // A delete holds the document's header before it reads or takes any of its lines, the
    // order a save takes them in: beside another workstation's save of the same document it
    // waits for that save instead of meeting it halfway in a deadlock.
    void holdHeader(double transId)
    {
        shell::NumberStoredNow(journal().headerTable, u"F_TransId"_s, transId);
    }
    qint16 deleteDocument(double transId)
    {
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            holdHeader(transId);
            if (postedUnderLock(transId, u"已经过帐，不能删除"_s))
                return 0;
            // Every line stored under the document now, read under lock: one another
            // workstation stored since the document was shown goes with it, so no line stays
            // without its header.
            LineRules lineRules;
            for (Line line :
                 shell::StoredLinesNow<Line>(journal().lineTable, u"F_TransId"_s, transId))
                if (lineRules.DeleteRecord(line, transId) != 1)
                    return 0;
            return deleteHeader(transId);
        });
    }
    // The line the row shows is known by the number it was shown with, its account or partner
    // and its account.
    qint16 deleteLine(double transId, int row)
    {
        const QString contra = grid().text(row, partnerColumn());
        const QString account = grid().text(row, accountColumn());
        Line stored;
        return deleteNumberedLine(
            {.lineTable = journal().lineTable,
             .transId = transId,
             .shownNo = grid().rowKey(row),
             .mayChange =
                 [&] {
                     holdHeader(transId);
                     return !postedUnderLock(transId, u"已经过帐，不能删除"_s);
                 },
             .isRowsLine =
                 [&](const qe::db::Row &line) {
                     if (line.text(u"F_ContraAct") != contra || line.text(u"F_Account") != account)
                         return false;
                     line.fill(stored);
                     return true;
                 },
             .deleteLine = [&] { return LineRules().DeleteRecord(stored, transId); },
             .deleteHeader = [&] { return deleteHeader(transId); }});
    }
    qint16 deleteHeader(double transId)
    {
        Header h;
        h.TransId = transId;
        return HeaderRules().DeleteRecord(h, journal().headerTable);
    }
    // The lines numbered by their grid rows under that id, local amounts from the amounts.
    void numberLines(QList<Line> &lines, double transId)
    {
        for (int i = 0; i < lines.size(); ++i) {
            Line &line = lines[i];
            line.TransId = transId;
            line.No = QString::number(i + 1);
            if (exchangeMode())
                continue; // the local amounts as typed
            line.Debit = line.Rate * line.FCDebit;
            line.Credit = line.Rate * line.FCCredit;
        }
    }
    bool shownLinesRead(int count) override
    {
        QList<Line> lines;
        return readJournalLines(lines, count);
    }
    qint16 writeShownLines(double transId, int count) override
    {
        QList<Line> lines;
        if (!readJournalLines(lines, count))
            return 0;
        numberLines(lines, transId);
        return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
            holdHeader(transId);
            if (postedUnderLock(transId, u"已经过帐，不能修改"_s))
                return 0;
            const QList<Line> storedNow =
                shell::StoredLinesNow<Line>(journal().lineTable, u"F_TransId"_s, transId);
            if (!shownLinesStoredNow(storedNow, count))
                return 0;
            LineRules lineRules;
            for (Line stored : storedNow) {
                const int no = stored.No.toInt();
                if (no < 1 || no > lines.size())
                    continue;
                if (lineRules.DeleteRecord(stored, transId) != 1 ||
                    lineRules.AddRecord(lines[no - 1]) != 1)
                    return 0;
            }
            return 1;
        });
    }
    qint16 write(bool adding) override
    {
        Header h;
        QList<Line> lines;
        if (!readHeader(h) || !readJournalLines(lines))
            return 0;
        numberLines(lines, h.TransId);
        // The header and every line, whole or not at all; a rewrite takes the stored lines
        // away first, so their balances move back before the new ones move them. Each run
        // begins from the header and lines as read; a new document's id and number are made
        // free inside it, and shown once it is stored.
        const auto store = [&] {
            Header taken = h;
            const qint16 saved = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                taken = h;
                QList<Line> rows = lines;
                return writeWhole(taken, rows, adding);
            });
            if (adding && saved == 1)
                showKeys(taken.TransId, taken.Number);
            if (saved == frame::NumberTakenMeanwhile) {
                h.TransId = taken.TransId;
                h.Number = taken.Number;
            }
            return saved;
        };
        if (!adding)
            return store();
        // A free number of the posting date may be held by a document of another date: the
        // document then goes under the next number of its posting date, and the clerk is told.
        const QString table = journal().headerTable;
        return frame::saveRenumbering(
            h.Number,
            [&] {
                return shell::GetDaysNextNoAfter(table, u"F_Number"_s, u"F_RefDate"_s, h.RefDate,
                                                 h.Number);
            },
            [this](double next) {
                showRenumbered(u"txtNumber"_s, next, u"生成的编号已存在，系统自动处理编号为"_s);
            },
            store);
    }

private:
    // Adds the document, or rewrites the stored one, with every line, inside the caller's
    // transaction; a new document's free number found held by a document of another date
    // answers NumberTakenMeanwhile and writes nothing.
    qint16 writeWhole(Header &h, QList<Line> &lines, bool adding)
    {
        HeaderRules headers;
        LineRules lineRules;
        if (adding) {
            takeFreeKeys(h.TransId, h.Number, h.RefDate);
            for (Line &line : lines)
                line.TransId = h.TransId;
            if (shell::NumberStoredNow(journal().headerTable, u"F_Number"_s, h.Number))
                return frame::NumberTakenMeanwhile;
            if (headers.AddRecord(h, {}, 1) != 1)
                return 0;
        } else {
            // A voucher posted on another workstation since it was shown stays as posted.
            if (postedUnderLock(h.TransId, u"已经过帐，不能修改"_s) || headers.UpdateRecord(h) != 1)
                return 0;
            const QList<Line> storedNow =
                shell::StoredLinesNow<Line>(journal().lineTable, u"F_TransId"_s, h.TransId);
            if (!shownLinesStoredNow(storedNow, m_shownLines))
                return 0;
            for (Line stored : storedNow)
                if (lineRules.DeleteRecord(stored, h.TransId) != 1)
                    return 0;
        }
        for (Line &line : lines)
            if (lineRules.AddRecord(line) != 1)
                return 0;
        return 1;
    }

    // Whether each of the first count rows still has its stored line under its number (the
    // same account and contra account it was shown with); says so when one has not. After
    // another workstation deleted a line and the rest moved up, the number names another
    // line, which a modify must neither take away nor write the row over.
    bool shownLinesStoredNow(const QList<Line> &storedNow, int count) const
    {
        const auto sameAccounts = [](const Line &now, const Line &shown) {
            return now.Account == shown.Account && now.ContraAct == shown.ContraAct;
        };
        for (int row = 1; row <= count && row <= m_shown.size(); ++row) {
            Line shown = m_shown[row - 1];
            shown.No = QString::number(row);
            if (!shell::ShownLineStoredNow(storedNow, shown, sameAccounts)) {
                qe::rules::Say{u"子表更新失败"_s}.show();
                return false;
            }
        }
        return true;
    }

    // The stored lines the shown rows were shown from, row 1 first.
    QList<Line> m_shown;
};

using EntryWindow =
    JournalWindowOf<suiterules::clsBusOjdt, suite::clsOjdt, suiterules::clsBusJdt1, suite::clsJdt1>;
using VoucherBase =
    JournalWindowOf<suiterules::clsBusObtd, suite::clsObtd, suiterules::clsBusBtd1, suite::clsbtd1>;

// The voucher window: a voucher is changed, deleted or posted only while it is unposted and
// the user may approve vouchers (its 过帐 is on).
class VoucherWindow : public VoucherBase {
public:
    VoucherWindow() : VoucherBase(vouchers())
    {
        handle(m_post, &QPushButton::clicked, [this](bool) { postShown(); });
    }

    void UpdateClick() override
    {
        if (!m_post->isEnabled())
            return say(u"已经过帐，不能修改"_s);
        m_post->setEnabled(false);
        setMode(WindowMode::Modifying);
        tree().setEnabled(false);
    }

    void DeleteClick() override
    {
        if (!m_post->isEnabled())
            return say(u"已经过帐，不能删除"_s);
        deleteAsked();
    }

    // A voucher posted on another workstation since it was shown stays as posted: its state
    // is read under its lock, so a posting at the same moment waits for the delete or the
    // write, or finds the voucher gone.
    bool postedNow(double transId) override
    {
        qe::db::Cursor voucher = qe::db::Connection::ofThread().exec(
            {u"select coalesce(F_Approver, '') from t_obtd where F_TransId = ? for update"_s,
             {qe::db::exactNumber(transId)}});
        return voucher.next() && !voucher.value(0).toString().isEmpty();
    }

    void postShown()
    {
        if (rights().ApprovedRight != 1) {
            qe::ui::msgBox(u"你没有权限，请确认！"_s, qe::ui::Buttons::Ok, qe::ui::Icon::Critical);
            return;
        }
        const std::optional<QDate> day = frame::dateValue(fieldText(u"txtRefDate"_s));
        if (PostVoucher(shownTransId(), qe::OleDate::fromDate(day.value_or(QDate()))))
            m_post->setEnabled(false);
    }
};

using TemplateBase =
    JournalWindowOf<suiterules::clsBusOtrt, suite::clsOtrt, suiterules::clsBusTrt1, suite::clsTrt1>;

// The template window: a template needs its code, unique among the templates, and its
// description; Delete takes the shown template with its lines, or its active line.
class TemplateWindow : public TemplateBase {
public:
    TemplateWindow() : TemplateBase(templates()) {}

    bool checkHeader() override
    {
        const QString code = fieldText(u"txtTransType"_s).trimmed();
        const auto refuse = [this](const QString &message, const QString &field) {
            say(message);
            this->field(field)->setFocus();
            return false;
        };
        if (code.isEmpty())
            return refuse(u"模板代码不能为空"_s, u"txtTransType"_s);
        if (fieldText(u"txtBaseRef"_s).trimmed().isEmpty())
            return refuse(u"模板描述不能为空"_s, u"txtBaseRef"_s);
        return true;
    }

    // A new template's code is one no stored template has; asked after the balance, by the
    // save and by Ctrl+B alike.
    bool checkAfterBalance() override
    {
        if (m_mode != WindowMode::Adding ||
            !qe::db::Connection::ofThread()
                 .exec({u"select 1 from t_Otrt where F_TransType = ?"_s,
                        {fieldText(u"txtTransType"_s).trimmed()}})
                 .next())
            return true;
        say(u"模板代码已经存在,请修改"_s);
        field(u"txtTransType"_s)->setFocus();
        return false;
    }

    void UpdateClick() override
    {
        setMode(WindowMode::Modifying);
        tree().setEnabled(false);
    }

    void DeleteClick() override { deleteAsked(); }
};

} // namespace

void registerWindows(shell::WindowRegistry &registry)
{
    registry.add(u"FrmAOjdt"_s, [] { return new EntryWindow(entries()); });
    registry.add(u"FrmAObtd"_s, [] { return new VoucherWindow; });
    registry.add(u"FrmAOtrt"_s, [] { return new TemplateWindow; });
    registry.add(u"FrmAojwo"_s, [] { return new FrmAojwo; });
    registry.add(u"FrmAReportModify"_s, [] { return new FrmAReportModify; });
    registry.add(u"FrmAGsBj"_s, [] { return new FrmAGsBj; });
    registry.add(u"FrmAOact"_s, [] { return new FrmAOact; });
    registry.add(u"FrmAccpd"_s, [] { return new FrmAccpd; });
    registry.add(u"FrmAOrtm"_s, [] { return new FrmAOrtm; });
    registry.add(u"FrmAGetAcct"_s, [] { return new LedgerPicker(LedgerPicker::Kind::Accounts); });
    registry.add(u"FrmAGetGrp"_s, [] { return new LedgerPicker(LedgerPicker::Kind::Partners); });
    registry.add(u"FrmActYE"_s, makeBalanceList);
    registry.add(u"FrmActZFLZ"_s, makeGeneralLedger);
    registry.add(u"FrmActMxFLZ"_s, makeDetailLedger);
    registry.add(u"FrmActHBZFLZ"_s, makePartnerLedger);
    registry.add(u"FrmActHBMXFLZ"_s, makePartnerDetailLedger);
    registry.add(u"FrmABalance"_s, makeBalanceSheet);
    registry.add(u"FrmAProfit"_s, makeProfitStatement);
    registry.add(u"FrmAotoGZ"_s, makePostingList);
    registry.add(u"FrmAotoFGZ"_s, makeUnpostingList);
}

} // namespace ledgerapp
