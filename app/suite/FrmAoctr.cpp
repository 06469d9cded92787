/*
 * Edits service contracts: a card stored in t_octr and a grid of covered items stored in t_ctr1.
 * The declaration joins the contract's own fields with the coverage terms, whose fields, defaults
 * and flags come from the coverage functions. Finding a contract shows the card and then its
 * lines; saving writes the grid back as a whole, so row changes stay in the window until then. The
 * constructor links the remaining steps to the controls: a serial typed in the grid fills its row,
 * a chosen template fills the terms, and leaving the status sets the termination date.
 */
#include "FrmAoctr.h"

#include "CoverageTerms.h"
#include "ServiceLookups.h"
#include "app/frame/AttachmentList.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/shell/MDIMain.h"
#include "app/shell/RunRight.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace suiteapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;
using frame::Stored;

namespace {

// Grid columns counted from 1. The order is shared by lineColumns(), the select in loadOwnLists,
// the column names in saveOwnLines and both queries in lookUpSerial, all of which use col - 1 or
// an offset from Start. Loops also rely on ItemCode to InternalSn being text and Start to Term
// being dates.
enum LineColumn { ItemCode = 1, ItemGroup, ItemName, ManufSn, InternalSn, Start, End, Term };

qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// The server's date, so that the default, template and termination dates do not depend on the
// workstation's clock.
QDate today()
{
    return shell::GetServerDate().toDate();
}

frame::CardDeclaration contracts()
{
    const QString about = u"描述"_s;
    QList<frame::FieldBinding> fields = {
        field(u"cstmrcode"_s, u"f_cstmrcode"_s, u"客户代码"_s)
            .read(ReadAs::Trimmed)
            .check(Check::required(u"客户不能为空，请填写"_s))
            .at(0, 0),
        field(u"contractid"_s, u"f_contractid"_s, u"合同编号"_s).at(0, 1),
        field(u"cstmrname"_s, u"f_cstmrname"_s, u"客户名称"_s).read(ReadAs::Trimmed).at(1, 0),
        field(u"startdate"_s, u"f_startdate"_s, u"起始日期"_s).as(FieldKind::Date).at(1, 1),
        field(u"cntctcode"_s, u"f_cntctcode"_s, u"联系人"_s).read(ReadAs::Trimmed).at(2, 0),
        field(u"enddate"_s, u"f_enddate"_s, u"结束日期"_s).as(FieldKind::Date).at(2, 1),
        field(u"tel"_s, u"f_tel"_s, u"电话号码"_s).read(ReadAs::Trimmed).at(3, 0),
        field(u"termdate"_s, u"f_termdate"_s, u"终止日期"_s).at(3, 1),
        field(u"txtdescriptio"_s, u"f_descriptio"_s, u"描述"_s).at(4, 0, 2),
        field(u"remarks2"_s, u"f_remarks2"_s, u"注释"_s).on(about).at(0, 0, 2),
        field(u"remarks1"_s, u"f_remarks1"_s, u"备注"_s).on(about).at(1, 0, 2),
        field(u"owner"_s, u"f_owner"_s, u"所有人"_s).as(FieldKind::List).on(about).at(2, 0),
        field(u"createdby"_s, u"f_createdby"_s, u"创建人"_s).as(FieldKind::List).on(about).at(2, 1),
        field(u"srvctype"_s, u"f_srvctype"_s, u"服务类型"_s).as(FieldKind::List).on(about).at(3, 0),
        // A template no longer listed shows no entry and is stored empty.
        field(u"cntrctmplt"_s, u"f_cntrctmplt"_s, u"模板"_s)
            .as(FieldKind::List)
            .whenUnlisted(frame::Unlisted::Cleared)
            .on(about)
            .at(3, 1),
        field(u"status"_s, u"f_status"_s, u"状态"_s).as(FieldKind::List).on(about).at(4, 0),
    };
    // The coverage fields are told to start at row 5, because status takes row 4 of the same page;
    // another row above means raising this number.
    fields.append(coverage::fields(about, 5));
    QHash<QString, Stored> stored = coverage::stored();
    // The termination date is a plain text box, not a date control, and may be empty, so it needs
    // its own rule for storing besides those of the coverage terms.
    stored.insert(u"termdate"_s, Stored::DateIfValid);
    // The names under furtherButtons are the object names given to the buttons in the constructor.
    // The cmdcreated button, which opens the templates, is not among them.
    return {
        .form = {.window = {.formName = u"FrmAoctr"_s,
                             .caption = u"服务合同"_s,
                             .logCode = u"Aap043"_s,
                             .loadsGridLayouts = true,
                             .emptyCatalogueKeepsToolbar = true},
                 .toolbarName = u"tlbAoctr"_s,
                 .fields = fields,
                 .commands = frame::cardCommands()},
        .findCaption = u"合同编号"_s,
        .keyField = u"contractid"_s,
        .table = u"t_octr"_s,
        .keyColumn = u"f_contractid"_s,
        .attachmentType = u"octr"_s,
        .pages = {about, u"物料"_s, u"区间"_s, u"附件"_s},
        .stored = stored,
        .furtherButtons = {u"cmdadditem"_s, u"cmdDeleteItem"_s, u"cmdQueryBCust"_s},
    };
}

// Every cell takes at most 100 characters. The item group is a combo box that also accepts typed
// text, and its entries come later from fillContractLists.
QList<qe::widgets::GridColumn> lineColumns()
{
    const struct {
        const char16_t *header;
        double width;
    } columns[] = {{u"物料编码", 12}, {u"物料组", 10},   {u"物料描述", 18}, {u"制造商序列号", 14},
                   {u"序列号", 14},   {u"开始日期", 10}, {u"结束日期", 10}, {u"终止日期", 10}};
    QList<qe::widgets::GridColumn> list;
    for (const auto &c : columns) {
        qe::widgets::GridColumn column{QString::fromUtf16(c.header), c.width};
        column.format.maxLength = 100;
        list.append(column);
    }
    // The enum counts from 1 and the list from 0, so ItemGroup, 2, is entry 1.
    list[ItemGroup - 1].format.type = qe::widgets::GridCellType::ComboBox;
    list[ItemGroup - 1].format.listEditable = true;
    return list;
}

} // namespace

FrmAoctr::FrmAoctr(QWidget *parent) : CardWindow(contracts(), parent)
{
    // The contract number is not for typing; it is the key by which findRecord, saveOwnLines and
    // deleteRecord reach the rows.
    field<QLineEdit>(u"contractid"_s).setEnabled(false);
    field<QComboBox>(u"srvctype"_s).addItems({u"常规"_s, u"保修"_s});
    // Entries are added once, here, and the choice is meant to outlast the clearing in emptyCard.
    shell::KeepChoiceThroughClear(field<QComboBox>(u"srvctype"_s));
    field<QComboBox>(u"status"_s).addItems({u"批准"_s, u"预留"_s, u"草稿"_s, u"终止"_s});
    coverage::prepare(*this);

    auto *finder = new QPushButton(u"..."_s);
    finder->setFixedWidth(32);
    finder->setObjectName(u"cmdQueryBCust"_s);
    frame::placeBeside(field(u"cstmrcode"_s), finder);
    auto *created = new QPushButton(u"新建"_s);
    created->setObjectName(u"cmdcreated"_s);
    frame::placeBeside(field(u"cntrctmplt"_s), created);

    QWidget &items = page(u"物料"_s);
    m_lines = new qe::widgets::Grid(&items);
    m_lines->setObjectName(u"grdctr1"_s);
    const QList<qe::widgets::GridColumn> columns = lineColumns();
    m_lines->setMaxCols(int(columns.size()));
    for (int col = 1; col <= columns.size(); ++col)
        m_lines->setColumn(col, columns[col - 1]);
    auto *add = new QPushButton(u"添加"_s, &items);
    add->setObjectName(u"cmdadditem"_s);
    auto *remove = new QPushButton(u"删除"_s, &items);
    remove->setObjectName(u"cmdDeleteItem"_s);
    auto *itemsLayout = new QGridLayout(&items);
    itemsLayout->addWidget(m_lines, 0, 0, 3, 1);
    itemsLayout->addWidget(add, 0, 1);
    itemsLayout->addWidget(remove, 1, 1);

    handle(finder, &QPushButton::clicked, [this](bool) { findCustomer(*this); });
    handle(created, &QPushButton::clicked, [this](bool) { openTemplates(); });
    handle(add, &QPushButton::clicked, [this](bool) { cmdadditem_Click(); });
    handle(remove, &QPushButton::clicked, [this] { cmdDeleteItem_Click(); },
           {.valueTooLong = u"你输入的内容过长，请检查"_s});
    // Only the internal serial starts a lookup; edits in the other columns stay as typed.
    handle(m_lines, &qe::widgets::Grid::changed, [this](int col, int row) {
        if (col == InternalSn)
            lookUpSerial(row);
    });
    handle(m_lines, &qe::widgets::Grid::cellDoubleClicked,
           [this](int col, int row) { shell::frmAEditGrid::editHeader(*m_lines, col, row); });
    frame::onLostFocus(field(u"cstmrcode"_s), [this] { suiteapp::lookUpCustomer(*this); });
    frame::onLostFocus(field(u"cntrctmplt"_s), [this] { fillFromTemplate(); });
    frame::onLostFocus(field(u"status"_s), [this] { statusLeft(); });
    // While a file waits for its server path the lines and the customer stay as they are.
    connect(&attachments(), &frame::AttachmentList::waitingChanged, this,
            [this, finder, add, remove](bool waiting) {
                // The end of the wait alone does not enable the buttons: in viewing mode they stay
                // disabled.
                for (QPushButton *b : {finder, add, remove})
                    b->setEnabled(!waiting && windowMode() != frame::WindowMode::Viewing);
            });
}

void FrmAoctr::loadOwnSteps()
{
    // A list that cannot be read says why and ends the lists; the dates are set all the same.
    trapped([this] { fillContractLists(); });
    // The dates stand outside the trapped part on purpose. Both start as today; setAddDefaults
    // moves the end date for a new contract.
    field<qe::widgets::DateEdit>(u"startdate"_s).setValue(qe::OleDate::fromDate(today()));
    field<qe::widgets::DateEdit>(u"enddate"_s).setValue(qe::OleDate::fromDate(today()));
}

// Runs inside trapped() in loadOwnSteps, so a failing query skips the rest: if the templates
// cannot be read, the item groups are not set either.
void FrmAoctr::fillContractLists()
{
    fillUserLists(*this);
    auto &templates = field<QComboBox>(u"cntrctmplt"_s);
    templates.clear();
    qe::db::Cursor names = run(u"select f_tmpltname from t_octt"_s);
    while (names.next())
        templates.addItem(names.value(0).toString());
    // Filling an empty combo box selects its first entry; without this line a template would
    // appear chosen that nobody picked.
    templates.setCurrentIndex(-1);
    QStringList groups;
    qe::db::Cursor types = run(u"select distinct F_ChildType from T_EItem"_s);
    while (types.next())
        groups.append(types.value(0).toString());
    // Handed over in one go after the loop, so a failure while reading the types leaves the
    // column's earlier list in place.
    m_lines->setColumnList(ItemGroup, groups, true);
}

void FrmAoctr::setAddDefaults()
{
    field<qe::widgets::DateEdit>(u"startdate"_s).setValue(qe::OleDate::fromDate(today()));
    // The term is a fixed 365 days, not a calendar year: 2025-01-10 gives 2026-01-10, but
    // 2023-03-01 gives 2024-02-29.
    field<qe::widgets::DateEdit>(u"enddate"_s)
        .setValue(qe::OleDate::fromDate(today().addDays(365)));
    const QString user = shell::Session::current().userId;
    // The user is found by text, so the lists must be filled first; one who is not listed leaves
    // no choice.
    for (const QString &list : {u"createdby"_s, u"owner"_s})
        field<QComboBox>(list).setCurrentIndex(field<QComboBox>(list).findText(user));
    // Positions in the lists filled by the constructor: status 2 is 草稿 and service type 0 is 常规.
    // Reordering those entries changes the defaults.
    field<QComboBox>(u"status"_s).setCurrentIndex(2);
    field<QComboBox>(u"srvctype"_s).setCurrentIndex(0);
    coverage::setNewRecordValues(*this);
}

void FrmAoctr::emptyCard()
{
    // Service type, contract type and the units keep their entry.
    shell::ClearForm(form());
    coverage::clearFlags(*this);
    emptyGrids();
}

// Returns false before touching the form when no contract has the number, so the card on show
// stays as it was.
bool FrmAoctr::findRecord(const QString &key)
{
    qe::db::Cursor row = run(u"select * from t_octr where f_contractid = ?"_s, {key});
    if (!row.next())
        return false;
    showRow(row);
    // Set after showRow, so the entry found here for the stored template name is the one that
    // stands.
    auto &templates = field<QComboBox>(u"cntrctmplt"_s);
    templates.setCurrentIndex(
        frame::FindListIndex(templates, row.value(row.indexOf(u"f_cntrctmplt"_s)).toString()));
    return true;
}

void FrmAoctr::loadOwnLists()
{
    // The contract's lines; a failure says so, keeps the lines read and the find goes on.
    trapped([this] {
        // The old lines go before the query runs, so a failed read cannot leave another contract's
        // lines under this number.
        m_lines->setMaxRows(0);
        qe::db::Cursor lines = run(u"select f_itemcode, f_itemgroup, f_itemname, f_manufsn, "
                                   "f_internalsn, f_startdate, f_enddate, f_termdate from t_ctr1 "
                                   "where f_contractid = ? order by f_line"_s,
                                   {field<QLineEdit>(u"contractid"_s).text()});
        while (lines.next()) {
            const int row = m_lines->maxRows() + 1;
            m_lines->setMaxRows(row);
            for (int col = ItemCode; col <= InternalSn; ++col)
                m_lines->setText(row, col, lines.value(col - 1).toString());
            // Dates are written as yyyy-MM-dd text, and a null date becomes an empty cell instead
            // of an invalid date.
            for (int col = Start; col <= Term; ++col) {
                const QDate date = lines.value(col - 1).toDate();
                m_lines->setText(row, col,
                                 date.isValid() ? date.toString(u"yyyy-MM-dd"_s) : QString());
            }
        }
    });
}

void FrmAoctr::saveOwnLines()
{
    // The contract's lines are replaced by the grid's, numbered 1 to n.
    const QString number = field<QLineEdit>(u"contractid"_s).text();
    run(u"delete from t_ctr1 where f_contractid = ?"_s, {number});
    for (int row = 1; row <= m_lines->maxRows(); ++row) {
        QStringList columns = {u"f_contractid"_s, u"f_line"_s,     u"f_itemcode"_s,
                               u"f_itemgroup"_s,  u"f_itemname"_s, u"f_manufsn"_s,
                               u"f_internalsn"_s};
        QVariantList values = {qlonglong(frame::numericValue(number)), row};
        for (int col = ItemCode; col <= InternalSn; ++col)
            values.append(m_lines->text(row, col));
        const QString dateColumns[] = {u"f_startdate"_s, u"f_enddate"_s, u"f_termdate"_s};
        // A date column is named only when its cell holds a date; otherwise it is left out and the
        // table's default applies. A row with start and end but no termination date gives 2 + 5 +
        // 2 = 9 columns.
        for (int col = Start; col <= Term; ++col)
            if (const std::optional<QDate> date = frame::dateValue(m_lines->text(row, col))) {
                columns.append(dateColumns[col - Start]);
                values.append(*date);
            }
        // The placeholders are counted from the column list, so each append to columns needs its
        // value appended at the same point.
        run(u"insert into t_ctr1 (%1) values (%2)"_s.arg(
                columns.join(u", "_s), QStringList(columns.size(), u"?"_s).join(u", "_s)),
            values);
    }
}

void FrmAoctr::deleteRecord(const QString &key)
{
    // The contract, its attachment rows and its lines go together.
    CardWindow::deleteRecord(key);
    // Comes after the base class's delete, so if that throws, the lines are kept.
    run(u"delete from t_ctr1 where f_contractid = ?"_s, {key});
}

// The contract type decides what the last row must hold before another may follow: the group for
// 物料组, the serial and the item number for 序列号. Any other type adds no row.
void FrmAoctr::cmdadditem_Click()
{
    const QString type = field<QComboBox>(u"cntrctype"_s).currentText();
    const int last = m_lines->maxRows();
    // An empty grid has no last row to test. The dash stands in for a filled cell, so the first
    // row can always be added for the two types handled here.
    auto lastCell = [&](int col) { return last > 0 ? m_lines->text(last, col).trimmed() : u"-"_s; };
    if (type == u"物料组") {
        if (lastCell(ItemGroup).isEmpty())
            return say(u"物料组不能为空"_s);
    } else if (type == u"序列号") {
        if (lastCell(InternalSn).isEmpty())
            return say(u"序列号不能为空"_s);
        if (lastCell(ItemCode).isEmpty())
            return say(u"物料编码不能为空"_s);
    } else {
        return;
    }
    // The new row takes over the contract's dates as they stand at this moment; changing them
    // later does not alter rows already added.
    m_lines->setMaxRows(last + 1);
    m_lines->setText(last + 1, Start, frame::fieldText(field(u"startdate"_s)));
    m_lines->setText(last + 1, End, frame::fieldText(field(u"enddate"_s)));
}

// Asks first, naming the row's item number, and removes the row from the grid only. The database
// keeps the line until saveOwnLines replaces them all.
void FrmAoctr::cmdDeleteItem_Click()
{
    const int row = m_lines->activeRow();
    // Without this test an empty grid, or an active row of 0 or less, would lead to a question
    // about a row that is not a line.
    if (m_lines->maxRows() < 1 || row < 1)
        return;
    if (qe::ui::msgBox(u"您确实需要删除%1的记录吗？"_s.arg(m_lines->text(row, ItemCode)),
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                       qe::ui::programTitle()) == qe::ui::Answer::Ok)
        m_lines->deleteRow(row);
}

void FrmAoctr::lookUpSerial(int row)
{
    // The first place that knows the serial fills the item and both serials; none empties them.
    const QString serial = m_lines->text(row, InternalSn).trimmed();
    // The equipment cards come before the serial master. The inner join needs the card's item in
    // T_EItem; a card whose item is not there counts as not found and the second query is tried.
    // Both selects must give five columns in the order of ItemCode to InternalSn.
    const QString places[] = {
        u"select o.F_itemcode, i.F_ChildType, o.F_itemname, o.F_manufsn, o.F_internalsn "
        "from t_oins o join T_EItem i on i.F_ItemNo = o.F_itemcode where o.F_internalsn = ?"_s,
        u"select F_ItemCode, F_ItemType, F_ItemName, F_SuppSerial, F_IntrSerial from t_bcprint "
        "where F_IntrSerial = ?"_s};
    for (const QString &place : places) {
        qe::db::Cursor found = run(place, {serial});
        if (found.next()) {
            for (int col = ItemCode; col <= InternalSn; ++col)
                m_lines->setText(row, col, found.value(col - 1).toString());
            return;
        }
    }
    for (int col = ItemCode; col <= InternalSn; ++col)
        m_lines->setText(row, col, QString());
}

// Does nothing while viewing or when no template is chosen. An unknown name is reported and
// changes no box.
void FrmAoctr::fillFromTemplate()
{
    auto &templates = field<QComboBox>(u"cntrctmplt"_s);
    if (windowMode() == frame::WindowMode::Viewing || templates.currentIndex() < 0)
        return;
    qe::db::Cursor row =
        run(u"select * from t_octt where f_tmpltname = ?"_s, {templates.currentText().trimmed()});
    if (!row.next())
        return say(u"没有找到记录存在"_s);
    auto &end = field<qe::widgets::DateEdit>(u"enddate"_s);
    const QDate start = field<qe::widgets::DateEdit>(u"startdate"_s).value().toDate();
    // The duration counts months from the start date now in its box and is rounded to a whole
    // number. A start on the 31st falls back to the month's last day: 2024-01-31 plus 1 month
    // gives 2024-02-29.
    const int months = qRound(row.value(row.indexOf(u"f_duration"_s)).toDouble());
    end.setValue(qe::OleDate::fromDate(start.addMonths(months)));
    field<QLineEdit>(u"txtdescriptio"_s)
        .setText(row.value(row.indexOf(u"f_descriptio"_s)).toString());
    // The terms, then the remark, then the service hours: a stored value its control cannot
    // take stops the fill there with what came before it filled. The hours go as every
    // weekday's flag, then every start time, then every end time, then what the service
    // includes.
    QStringList terms, hours;
    // Called here only for the names, so the page and row passed in do not matter beyond telling
    // the groups apart: fields that keep the empty page are the terms, the others the hours.
    for (const frame::FieldBinding &f : coverage::fields({}, 0))
        (f.page.isEmpty() ? terms : hours).append(f.property);
    showRow(row, terms);
    field<QLineEdit>(u"remarks1"_s).setText(row.value(row.indexOf(u"f_remark"_s)).toString());
    // Splits a column name into two leading characters, three for the day and the rest for the
    // part, case-sensitively. If Days holds "Mon", f_MonEnabled ranks 0, f_MonStart 1 and f_MonEnd
    // 2; any other name ranks 3 and goes last.
    const auto rank = [](const QString &column) {
        for (int at = 0; const QLatin1StringView part : {"Enabled"_L1, "Start"_L1, "End"_L1}) {
            if (coverage::Days.contains(column.mid(2, 3)) && column.mid(5) == part)
                return at;
            ++at;
        }
        return 3;
    };
    // The sort must be stable: names of equal rank keep the order in which coverage::fields
    // declares them.
    std::ranges::stable_sort(hours, {}, rank);
    // Shown one column at a time, so the order of filling is the sorted one.
    for (const QString &column : std::as_const(hours))
        showRow(row, {column});
}

// Whatever the date box held is replaced each time the status is left: by today's date for 终止, by
// nothing for every other status. Viewing mode leaves it alone, so looking at a contract cannot
// change its date.
void FrmAoctr::statusLeft()
{
    if (windowMode() == frame::WindowMode::Viewing)
        return;
    const bool ended = field<QComboBox>(u"status"_s).currentText() == u"终止";
    field<QLineEdit>(u"termdate"_s).setText(ended ? today().toString(u"yyyy-MM-dd"_s) : QString());
}

void FrmAoctr::openTemplates()
{
    // Without the right the template window is not opened at all.
    if (!shell::CheckRunRight(u"Aap046"_s, 1))
        return;
    shell::MDIMain *main = shell::MDIMain::current();
    // With a main window the templates open inside it; without one they are taken from the window
    // registry. Both may give null, which ends the step.
    QWidget *templates = main ? main->openBesideNavigator(u"FrmAoctt"_s)
                              : shell::WindowRegistry::instance().window(u"FrmAoctt"_s);
    if (!templates)
        return;
    // A window inside the main window sits in a frame, its parent, and it is the frame that has to
    // move. The templates go to this window's left edge, at the top, and in front of it.
    QWidget &shown = templates->parentWidget() ? *templates->parentWidget() : *templates;
    const QWidget &mine = parentWidget() ? *parentWidget() : *this;
    shown.move(mine.x(), 0);
    shown.raise();
}

} // namespace suiteapp
