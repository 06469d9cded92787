/*
 * Runs the window for one sales opportunity: a declared card of header fields, three editable
 * lists of lines (stages, partners, competitors) and the list of its activities. The declaration
 * functions say what is stored and where it is shown; the constructor wires the signals, and the
 * handlers keep dependent values in step. Stage lines and the card's amount boxes feed each other
 * through stageChanged and potentialLeft, while the opportunity number read from the opprid box
 * ties every list to the card. The drop-down lists come from the database in loadOwnSteps, which
 * also leaves the first stage and its percentage in members for setAddDefaults to use.
 */
#include "FrmAOopr.h"

#include "ActivityList.h"
#include "DocumentTypes.h"
#include "FrmAOclg.h"
#include "FrmAQueryNo.h"
#include "LineList.h"
#include "Partners.h"
#include "app/frame/AttachmentList.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SupplierFinder.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace crmapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;
using frame::WindowMode;
using frame::Words;
using LC = LineColumn;

namespace {

// Grid columns count from 1 and follow the order of the columns in stageLines, so a column
// inserted or moved there must be inserted or moved here too. KindCol, for example, is 9 because
// the document type is the ninth column declared.
enum StageColumn {
    OpenCol = 1,
    CloseCol,
    SalesmanCol,
    StageCol,
    PercentCol,
    AmountCol,
    WeightedCol,
    NoteCol,
    KindCol,
    NumberCol,
    ActionCol,
    TypeCol,
    CodeCol,
    NameCol,
    ContactCol,
    OwnerCol
};

// The same text goes to the activity list in the constructor and into parenttype in addActivity.
// Changing it in one place only would give new activities a different parent type from the one the
// list was built with.
const QString Opportunity = u"销售机会"_s;

// Runs on the connection of the calling thread. Values that come from the card or a line go
// through params to the ? marks and are not pasted into the SQL, so quotes in a name do no harm to
// the statement.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// Builds the whole card as data. A field without .on sits in the header; the page names given to
// .on must be among those in .pages. buildPages sets its finder buttons into the same grids by
// fixed row and column, so moving cardcode, chncrdcode or docnum means moving their buttons too.
frame::CardDeclaration opportunities()
{
    const Words statuses{{{u"1"_s, u"开"_s}, {u"2"_s, u"赢"_s}, {u"3"_s, u"输"_s}}, {}, u"1"_s};
    // The order month, week, day matters beyond the display: predictClose switches on the list
    // index 0, 1, 2, and setAddDefaults picks index 2 to start with days.
    const Words units{{{u"1"_s, u"月"_s}, {u"2"_s, u"周"_s}, {u"3"_s, u"天"_s}}, {}, u"3"_s};
    const QString potential = u"潜力"_s, general = u"常规"_s, summary = u"摘要"_s;
    return {
        .form =
            {.window = {.formName = u"FrmAOopr"_s,
                        .caption = u"销售机会"_s,
                        .logCode = u"Aap041"_s,
                        .loadsGridLayouts = true},
             .toolbarName = u"tlbAOOpr"_s,
             // A stored value its drop-down list lacks leaves that list with no entry and is
             // stored empty, but for the owner.
             .fields =
                 {field(u"opprid"_s, u"f_opprid"_s, u"机会编号"_s).at(0, 3),
                  field(u"cboname"_s, u"F_Name"_s, u"机会名称"_s)
                      .as(FieldKind::EditableList)
                      .read(ReadAs::Trimmed)
                      .at(0, 0),
                  field(u"CardType"_s, u"f_cardtype"_s, u"客户代码"_s)
                      .as(FieldKind::List)
                      .whenUnlisted(frame::Unlisted::Cleared)
                      .at(1, 0),
                  field(u"cardcode"_s, u"f_cardcode"_s).read(ReadAs::Trimmed).at(1, 1),
                  field(u"cardname"_s, u"f_cardname"_s, u"客户名称"_s)
                      .read(ReadAs::Trimmed)
                      .at(2, 0),
                  field(u"cprcode"_s, u"f_cprcode"_s, u"联系人"_s)
                      .as(FieldKind::EditableList)
                      .at(3, 0),
                  field(u"status"_s, u"F_status"_s, u"状态"_s)
                      .shownAs(statuses)
                      .optional()
                      .on(potential)
                      .at(4, 0),
                  field(u"opendate"_s, u"f_opendate"_s, u"开始日期"_s).as(FieldKind::Date).at(1, 3),
                  field(u"closedate"_s, u"f_closedate"_s, u"结算日期"_s)
                      .as(FieldKind::Date)
                      .noDateTakesToday()
                      .at(2, 3),
                  field(u"territory"_s, u"f_territory"_s, u"伙伴地区"_s).at(4, 0),
                  field(u"slpcode"_s, u"f_slpcode"_s, u"销售员"_s)
                      .as(FieldKind::List)
                      .whenUnlisted(frame::Unlisted::Cleared)
                      .read(ReadAs::Trimmed)
                      .at(3, 3),
                  // An owner no longer among the users stays stored as it was.
                  field(u"ownercode"_s, u"F_OwnerCode"_s, u"所有人"_s)
                      .as(FieldKind::List)
                      .whenUnlisted(frame::Unlisted::Kept)
                      .at(4, 3),
                  field(u"per"_s, u"f_per"_s, u"预测结算时间"_s).asNumber().on(potential).at(0, 0),
                  field(u"diftype"_s, u"f_diftype"_s)
                      .shownAs(units)
                      .optional()
                      .on(potential)
                      .at(0, 1),
                  field(u"preddate"_s, u"f_preddate"_s, u"预测结算日期"_s)
                      .as(FieldKind::Date)
                      .on(potential)
                      .at(1, 0),
                  field(u"maxsumsys"_s, u"f_maxsumsys"_s, u"潜在金额"_s)
                      .asNumber()
                      .on(potential)
                      .at(2, 0),
                  field(u"wtsumsys"_s, u"f_wtsumsys"_s, u"加权金额"_s)
                      .asNumber()
                      .on(potential)
                      .at(2, 1),
                  field(u"prcnprof"_s, u"f_prcnprof"_s, u"毛利％"_s)
                      .asNumber()
                      .on(potential)
                      .at(3, 0),
                  field(u"sumprofs"_s, u"f_sumprofs"_s, u"毛利总计"_s)
                      .asNumber()
                      .on(potential)
                      .at(3, 1),
                  field(u"reason"_s, u"f_reason"_s, u"原因"_s)
                      .as(FieldKind::Lines)
                      .on(potential)
                      .at(5, 0, 3),
                  field(u"chncrdtype"_s, u"f_chncrdtype"_s, u"伙伴代码"_s)
                      .as(FieldKind::List)
                      .whenUnlisted(frame::Unlisted::Cleared)
                      .on(general)
                      .at(0, 0),
                  field(u"chncrdcode"_s, u"f_chncrdcode"_s).on(general).at(0, 1),
                  field(u"chncrdname"_s, u"f_chncrdname"_s, u"伙伴名称"_s).on(general).at(1, 0),
                  field(u"chncrdcon"_s, u"f_chncrdcon"_s, u"伙伴联系人"_s).on(general).at(2, 0),
                  field(u"prjcode"_s, u"f_prjcode"_s, u"项目"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(3, 0),
                  field(u"source"_s, u"F_source"_s, u"信息源"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(4, 0),
                  field(u"industry"_s, u"f_industry"_s, u"行业"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(5, 0),
                  field(u"memo"_s, u"f_memo"_s, u"注释"_s).on(general).at(6, 0, 3),
                  field(u"doctype"_s, u"f_doctype"_s, u"最终单据类型"_s)
                      .as(FieldKind::List)
                      .whenUnlisted(frame::Unlisted::Cleared)
                      .on(summary)
                      .at(0, 0),
                  field(u"docnum"_s, u"f_docnum"_s, u"最终单据编号"_s)
                      .read(ReadAs::Trimmed)
                      .on(summary)
                      .at(1, 0),
                  field(u"docchkbox"_s, u"f_docchkbox"_s, u"业务伙伴相关凭证"_s)
                      .as(FieldKind::Tick)
                      .on(summary)
                      .at(2, 0),
                  field(u"remark"_s, u"f_remark"_s, u"备注"_s).on(summary).at(3, 0, 3)},
             .commands = frame::cardCommands()},
        .findCaption = u"编号"_s,
        .keyField = u"opprid"_s,
        .table = u"t_oopr"_s,
        .keyColumn = u"f_opprid"_s,
        .attachmentType = u"Oopr"_s,
        .pages = {potential, general, summary, u"阶段"_s, u"合作伙伴"_s, u"竞争对手"_s, u"作业"_s,
                  u"附件"_s},
        // A close date is written only where the box holds one: a modified opportunity
        // keeps its stored one, a new one gets none.
        .stored = {{u"closedate"_s, frame::Stored::DateIfValid}},
    };
}

// The column order is the one StageColumn numbers. The opening date has no check among addChecks,
// since a new line is prefilled with the server's date; the closing date, stage and percentage are
// not prefilled and are checked along with the salesman and amount.
LineListDeclaration stageLines()
{
    return {
        .gridName = u"grdopr1"_s,
        .addName = u"c1add"_s,
        .deleteName = u"c1delete"_s,
        .table = u"t_opr1"_s,
        .keyColumn = u"F_opprid"_s,
        .lineColumn = u"F_Line"_s,
        // Widths as designed; the columns without one take the grid's default.
        .columns = {dateColumn("开始日期", 8.5, "f_opendate"),
                    dateColumn("结算日期", 8.75, "f_closedate"),
                    lineColumn("销售员", 7.75, "f_slpcode"), lineColumn("阶段", 9, "f_step_id"),
                    lineColumn("％", 3.5, "f_closeprcnt", LC::Number),
                    lineColumn("潜在金额", 9, "f_maxsumloc", LC::Number),
                    lineColumn("加权金额", 9, "f_wtsumloc", LC::Number),
                    lineColumn("注释", 9, "f_memo", LC::Text, 200),
                    lineColumn("单据类型", 9.75, "f_objtype"),
                    lineColumn("单据编号", 9.87, "f_docnumber", LC::Trimmed),
                    lineColumn("活动", 5.37, "f_action", LC::Number),
                    lineColumn("伙伴类型", 9, "f_chncrdtype"),
                    lineColumn("伙伴编码", 9, "f_chncrdcode"),
                    lineColumn("伙伴名称", 9, "f_chncrdname", LC::Text, 100),
                    lineColumn("联系人", 9, "f_chncrdcon"), lineColumn("所有人", 9, "f_owner")},
        .addChecks = {{CloseCol, u"结算日期不能为空"_s},
                      {SalesmanCol, u"销售员不能为空"_s},
                      {StageCol, u"阶段不能为空"_s},
                      {PercentCol, u"比率不能为空"_s},
                      {AmountCol, u"潜在金额不能为空"_s}},
        .valueTooLong = u"名称含有非法字符"_s,
    };
}

// partnerLineChanged fills columns 2 to 4 by position when a name is picked in column 1, so the
// order here must stay relationship, related partner, note.
LineListDeclaration partnerLines()
{
    return {
        .gridName = u"grdopr2"_s,
        .addName = u"c2add"_s,
        .deleteName = u"c2delete"_s,
        .table = u"t_opr2"_s,
        .keyColumn = u"f_opprid"_s,
        .lineColumn = u"f_line"_s,
        // The relationship is kept in f_memo and the note in f_relatcard.
        .columns = {lineColumn("名称", 12.62, "f_parterid"), lineColumn("关系", 8.62, "f_memo"),
                    lineColumn("相关业务伙伴", 11.87, "f_orlcode"),
                    lineColumn("注释", 24.62, "f_relatcard", LC::Text, 200)},
        .addChecks = {{1, u"不能为空"_s}},
        .addFromLastLine = true,
        .stopsAtEmptyFirst = true,
        .valueTooLong = u"名称含有非法字符"_s,
    };
}

// competitorLineChanged writes columns 2 and 3 by number, and loadOwnSteps gives column 2 its
// level list and column 4 its check box. Reordering these columns means changing both.
LineListDeclaration competitorLines()
{
    return {
        .gridName = u"grdopr3"_s,
        .addName = u"c3add"_s,
        .deleteName = u"c3delete"_s,
        .table = u"t_opr3"_s,
        .keyColumn = u"f_opprid"_s,
        .lineColumn = u"f_line"_s,
        // The threat level is kept in f_memo and the note in f_threatlevl.
        .columns = {lineColumn("名称", 9, "f_competid"), lineColumn("威胁级别", 9, "f_memo"),
                    lineColumn("注释", 28.12, "f_threatlevl", LC::Text, 200),
                    lineColumn("赢取", 9, "f_won", LC::Number)},
        .addChecks = {{1, u"不能为空"_s}},
        .addFromLastLine = true,
        .stopsAtEmptyFirst = true,
        .valueTooLong = u"你的对手名称含有非法字符"_s,
    };
}

// The values of a statement's first column, in the order the server gives them.
QStringList firstColumn(const QString &sql)
{
    // Empty and repeated values are passed on as they come; a caller that wants them gone has to
    // say so in its SQL, as those using distinct do.
    QStringList values;
    qe::db::Cursor rows = run(sql);
    while (rows.next())
        values.append(rows.value(0).toString());
    return values;
}

void setList(qe::widgets::Grid &grid, int col, const QStringList &items, bool editable = true)
{
    // Starts from the column's present format and changes just the drop-down parts, so whatever
    // else was set for the column survives.
    qe::widgets::GridCellFormat format = grid.column(col).format;
    format.type = qe::widgets::GridCellType::ComboBox;
    format.items = items;
    format.listEditable = editable;
    grid.setColumnFormat(col, format);
}

} // namespace

// Each list gets a function returning the number instead of the number itself. The window moves
// from one record to another while the lists live on, and the function reads the opprid box at the
// moment a list asks.
FrmAOopr::FrmAOopr(QWidget *parent)
    : CardWindow(opportunities(), parent),
      m_stages(new LineList(
          stageLines(), [this] { return opprid().text(); }, this)),
      m_partners(new LineList(
          partnerLines(), [this] { return opprid().text(); }, this)),
      m_competitors(new LineList(
          competitorLines(), [this] { return opprid().text(); }, this)),
      m_activities(new ActivityList(
          Opportunity, [this] { return opprid().text(); }, u"cmdnext"_s, u"添加活动"_s, this)),
      m_finder(new QPushButton(u"..."_s, this)), m_channelFinder(new QPushButton(u"..."_s, this)),
      m_pickDocument(new QPushButton(u"..."_s, this))
{
    buildPages();
    // C comes first on purpose of use: choosePartner takes index 0 when no type is chosen, which
    // opens the customer picker.
    for (const char *type : {"CardType", "chncrdtype"})
        box<QComboBox>(type).addItems({u"C"_s, u"S"_s});
    box<QComboBox>("doctype").addItems(documentTypes());
    // Emptying the card resets the partner, salesman, owner, status and unit lists only: the
    // final document's type and the channel partner's type stay as they were shown.
    for (const char *list : {"doctype", "chncrdtype"})
        shell::KeepChoiceThroughClear(box<QComboBox>(list));
    // These three are not typed in. The weighted amount is written by stageChanged and the profit
    // total by showProfit, so typed values would be overwritten at the next calculation.
    for (const char *name : {"opprid", "wtsumsys", "sumprofs"})
        box(name).setEnabled(false);

    // The card's partner and the channel partner share their handlers; the flag tells them which
    // set of boxes to use. The type lists use activated, which Qt raises only for a choice by the
    // user, so showing a stored record does not clear the partner's code through
    // partnerTypeChosen.
    for (bool channel : {false, true}) {
        auto &type = box<QComboBox>(channel ? "chncrdtype" : "CardType");
        handle(&type, &QComboBox::activated, [this, channel](int) { partnerTypeChosen(channel); });
        frame::onLostFocus(box(channel ? "chncrdcode" : "cardcode"),
                           [this, channel] { lookUpPartner(channel); });
        // The two finder buttons show their errors under the caption with the critical icon.
        handle(channel ? m_channelFinder : m_finder, &QPushButton::clicked,
               [this, channel](bool) { choosePartner(channel); }, ErrorBox::critical());
    }
    // As activated is not raised by setCurrentIndex, the default unit set for a new opportunity
    // does not start a calculation; only the user's choice does.
    handle(&box<QComboBox>("diftype"), &QComboBox::activated, [this](int) { predictClose(); });
    // The rules of the period and the percentage run on every change, also the window's own
    // (a stored 0 shows as an empty box).
    handle(&box("per"), &QLineEdit::textChanged, [this](const QString &) {
        // Accepts more than 0 and up to 10000: 12 recalculates the predicted date, 20000 empties
        // the box. Clearing raises textChanged once more, but clearing an already empty box raises
        // nothing, so the handler comes to rest.
        const double v = frame::numericValue(box("per").text());
        if (v <= 0 || v > 10000)
            box("per").clear();
        else
            predictClose();
    });
    handle(&box("prcnprof"), &QLineEdit::textChanged, [this](const QString &) { profitChanged(); });
    // Waits for the focus to leave instead of following textChanged, because stageChanged itself
    // writes this box when a line's amount changes. Reacting to that write would copy one line's
    // amount over all the other lines.
    frame::onLostFocus(box("maxsumsys"), [this] { potentialLeft(); });
    using qe::widgets::Grid;
    handle(&m_stages->grid(), &Grid::changed, [this](int col, int row) { stageChanged(col, row); });
    handle(&m_partners->grid(), &Grid::changed,
           [this](int col, int row) { partnerLineChanged(col, row); });
    handle(&m_competitors->grid(), &Grid::changed,
           [this](int col, int row) { competitorLineChanged(col, row); });
    // Prefills a line from the card as it stands at that moment. Stage, percentage and weighted
    // amount are left alone here; picking a stage then brings the percentage and, through
    // stageChanged, the weighted amount.
    m_stages->newLine = [this](int row) {
        auto &g = m_stages->grid();
        g.setText(row, OpenCol, shell::GetServerDate().toText());
        g.setText(row, SalesmanCol, box<QComboBox>("slpcode").currentText());
        g.setText(row, AmountCol, box("maxsumsys").text());
        g.setText(row, OwnerCol, shell::Session::current().userId);
    };
    handle(&m_activities->addButton(), &QPushButton::clicked, [this](bool) { addActivity(); });
    // The document type and the partner filter are read at the click, so the picker follows what
    // the card shows then, saved or not.
    handle(m_pickDocument, &QPushButton::clicked, [this](bool) {
        pickDocument(*this, box<QComboBox>("doctype").currentText(), partnerFilter(),
                     frame::TextBoxTarget{&box("docnum")});
    });
    openOnDoubleClick(box("docnum"), [this] { return box<QComboBox>("doctype").currentText(); });
    handle(&m_stages->grid(), &Grid::cellDoubleClicked, [this](int col, int row) {
        documentLineDoubleClick(*this, m_stages->grid(), col, row, KindCol,
                                windowMode() != WindowMode::Viewing, partnerFilter());
    });
    // While a picked file waits for the place of its copy, the lines wait too; once it is
    // placed their add buttons follow the editing again, their delete buttons stay off.
    connect(&attachments(), &frame::AttachmentList::waitingChanged, this, [this](bool waiting) {
        // Both conditions are needed: when the waiting ends in a window that is only viewing, the
        // add buttons must stay off.
        const bool usable = !waiting && windowMode() != WindowMode::Viewing;
        for (LineList *lines : {m_stages, m_partners, m_competitors}) {
            lines->addButton().setEnabled(usable);
            if (waiting)
                lines->deleteButton().setEnabled(false);
        }
    });
}

// Places the widgets that the card declaration cannot describe. They were already created in the
// constructor's initializer list, so this can only run from the constructor's body or later.
void FrmAOopr::buildPages()
{
    // The casts are unchecked: the form and the two field pages must have a grid layout by now.
    // The row numbers are those of the fields the buttons serve, 1 for cardcode, 0 for chncrdcode
    // and 1 for docnum.
    auto *header = static_cast<QGridLayout *>(form().layout());
    m_finder->setObjectName(u"cmdQueryBCust"_s);
    header->addWidget(m_finder, 1, 4);
    m_channelFinder->setObjectName(u"cmdQcardCode"_s);
    static_cast<QGridLayout *>(page(u"常规"_s).layout())->addWidget(m_channelFinder, 0, 4);
    m_pickDocument->setObjectName(u"cmdQueryNo"_s);
    static_cast<QGridLayout *>(page(u"摘要"_s).layout())->addWidget(m_pickDocument, 1, 2);

    // The names must match entries of .pages in the declaration. No field is declared on these
    // four pages, which leaves them free for a layout of their own; Qt refuses a second layout on
    // a widget that already has one.
    const std::pair<QWidget *, QString> lists[] = {{m_stages, u"阶段"_s},
                                                   {m_partners, u"合作伙伴"_s},
                                                   {m_competitors, u"竞争对手"_s},
                                                   {m_activities, u"作业"_s}};
    for (const auto &[list, name] : lists) {
        auto *layout = new QVBoxLayout(&page(name));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
    }
}

// The lists read from the database are filled first and under trapped; the fixed lists, formats
// and dates after it are set even when that reading fails.
void FrmAOopr::loadOwnSteps()
{
    // A list that cannot be read says why and ends the lists; the load goes on.
    trapped([this] { fillOpportunityLists(); });
    auto &stages = m_stages->grid();
    setList(stages, KindCol, documentTypes(), false);
    setList(stages, TypeCol, {u"C"_s, u"S"_s}, false);
    // These words must be the same as those competitorLineChanged writes, or a level filled in
    // from the setup table would not be among the choices.
    setList(m_competitors->grid(), 2, {u"低"_s, u"中"_s, u"高"_s}, false);
    qe::widgets::GridCellFormat won = m_competitors->grid().column(4).format;
    won.type = qe::widgets::GridCellType::CheckBox;
    won.buttonText = u"是"_s;
    m_competitors->grid().setColumnFormat(4, won);
    // Has to follow the filling: Qt selects the first entry when items are added to an empty combo
    // box, and without this the card would open with values nobody chose.
    clearListSelections();
    const qe::OleDate today = shell::GetServerDate();
    box<qe::widgets::DateEdit>("opendate").setValue(today);
    box<qe::widgets::DateEdit>("preddate").setValue(today);
}

// The statements run in sequence, and an error ends the method, so the lists after the failing one
// keep what they had. The members for the first stage are then not set either if the failure comes
// before the stage query.
void FrmAOopr::fillOpportunityLists()
{
    box<QComboBox>("ownercode").addItems(firstColumn(u"select F_UserID from t_suser"_s));
    box<QComboBox>("prjcode").addItems(firstColumn(u"select distinct F_prjcode from t_oprj"_s));
    box<QComboBox>("cboname").addItems(firstColumn(u"select distinct F_name from t_oopr"_s));
    box<QComboBox>("source").addItems(
        firstColumn(u"select distinct F_source from t_oopr order by f_source"_s));
    box<QComboBox>("industry")
        .addItems(firstColumn(u"select distinct F_industry from t_oopr order by f_industry"_s));
    // The union offers salesmen and buyers in one list and drops duplicates, so an id found in
    // both tables appears once. The same list serves the card and the stage lines.
    const QStringList salesmen = firstColumn(u"select f_salerid as lxr from t_bsaler union "
                                             "select f_buyerid from t_cbuyer"_s);
    box<QComboBox>("slpcode").clear();
    box<QComboBox>("slpcode").addItems(salesmen);
    auto &stages = m_stages->grid();
    setList(stages, SalesmanCol, salesmen);
    // The active stage of the lowest number is a new opportunity's first stage.
    QStringList stageNames;
    // Rows arrive by falling F_StepId and each overwrites the two members, so the last one stays.
    // With ids 3, 2 and 1 the drop-down shows them in that order and m_firstStage ends as the name
    // of stage 1. A row whose F_Canceled is null does not satisfy the comparison and is left out.
    qe::db::Cursor rows = run(u"select distinct F_StepName, F_Prcnt, F_StepId from t_oost "
                              "where F_Canceled <> '1' order by F_StepId desc"_s);
    while (rows.next()) {
        stageNames.append(rows.value(0).toString());
        m_firstStage = rows.value(0).toString();
        m_firstStagePercent = rows.value(1).toDouble();
    }
    setList(stages, StageCol, stageNames);
    // A line names a partner, relationship or competitor of the setup tables: picked, never typed.
    setList(m_partners->grid(), 1, firstColumn(u"select distinct F_PrtName from t_oprt"_s), false);
    setList(m_partners->grid(), 2, firstColumn(u"select distinct f_orlname from t_oorl"_s), false);
    setList(m_competitors->grid(), 1, firstColumn(u"select distinct F_competName from t_ocmt"_s),
            false);
}

void FrmAOopr::emptyCard()
{
    CardWindow::emptyCard();
    // The close date is typed like a text: an emptied card has none.
    box<qe::widgets::DateEdit>("closedate").clearValue();
}

// Works on lists that are already filled: the status and unit indexes, the owner and the first
// stage all come from earlier steps. The stage grid gets its first line here directly, not through
// newLine, so its salesman and amount stay empty until lookUpPartner and potentialLeft supply
// them.
void FrmAOopr::setAddDefaults()
{
    const qe::OleDate today = shell::GetServerDate();
    box<qe::widgets::DateEdit>("opendate").setValue(today);
    box<qe::widgets::DateEdit>("preddate").setValue(today);
    box<QComboBox>("status").setCurrentIndex(0);
    // Index 2 is the unit of days, and index 0 of the status above is the open state; both depend
    // on the order of the words in the declaration.
    box<QComboBox>("diftype").setCurrentIndex(2);
    const QString user = shell::Session::current().userId;
    // findText gives -1 for a user who is not in the list, which leaves the owner without a
    // selection instead of naming someone else.
    box<QComboBox>("ownercode").setCurrentIndex(box<QComboBox>("ownercode").findText(user));
    auto &g = m_stages->grid();
    g.setMaxRows(1);
    g.setText(1, OpenCol, shell::GetServerDate().toText());
    g.setText(1, StageCol, m_firstStage);
    g.setText(1, PercentCol, numberText(m_firstStagePercent));
    g.setText(1, OwnerCol, user);
}

void FrmAOopr::Form_Activate()
{
    CardWindow::Form_Activate();
    showPickerAgainFor(*this);
}

// The base sets its own commands first, then the lists and the three finder buttons follow the
// window mode. These buttons write into fields, so they are off while a record is only viewed.
void FrmAOopr::refreshCommands()
{
    CardWindow::refreshCommands();
    const bool editing = windowMode() != WindowMode::Viewing;
    for (LineList *lines : {m_stages, m_partners, m_competitors})
        lines->setEditing(editing);
    m_finder->setEnabled(editing);
    m_channelFinder->setEnabled(editing);
    m_pickDocument->setEnabled(editing);
}

// Put together afresh at each call from the tick, the partner type and the code. The document
// picker and the double click on a stage line both use it, so they filter by the same partner.
PartnerFilter FrmAOopr::partnerFilter() const
{
    return {box<QCheckBox>("docchkbox").isChecked(), box<QComboBox>("CardType").currentText(),
            box("cardcode").text()};
}

// A code only has meaning together with its type, so choosing a type empties what belonged to the
// former partner. For the card's own partner this includes the contact and the salesman, which
// lookUpPartner fills again.
void FrmAOopr::partnerTypeChosen(bool channel)
{
    if (channel) {
        for (const char *name : {"chncrdcode", "chncrdname", "chncrdcon"})
            box(name).clear();
        return;
    }
    box("cardcode").clear();
    box("cardname").clear();
    box<QComboBox>("cprcode").setEditText(QString());
    box<QComboBox>("slpcode").setCurrentIndex(-1);
}

// Runs when the code box loses the focus and again when a picker closes. The type is needed for
// the search, so without one it asks for it and leaves the boxes as they are.
void FrmAOopr::lookUpPartner(bool channel)
{
    auto &type = box<QComboBox>(channel ? "chncrdtype" : "CardType");
    if (type.currentText().isEmpty()) {
        say(u"你没有选择伙伴类型，请选择"_s);
        type.setFocus();
        return;
    }
    // An unknown code becomes an empty Partner, and the same assignments below then empty the
    // code, name and contact. A code that matches nothing therefore does not stay on the card
    // beside another partner's name.
    const Partner partner =
        findPartner(type.currentText(), box(channel ? "chncrdcode" : "cardcode").text())
            .value_or(Partner{});
    if (channel) {
        box("chncrdcode").setText(partner.code);
        box("chncrdname").setText(partner.name);
        box("chncrdcon").setText(partner.contact);
        return;
    }
    box("cardcode").setText(partner.code);
    box("cardname").setText(partner.name);
    box<QComboBox>("cprcode").setEditText(partner.contact);
    auto &salesman = box<QComboBox>("slpcode");
    // The salesman's entry ignores the blanks around the list's entries.
    salesman.setCurrentIndex(
        partner.code.isEmpty() ? -1 : frame::FindListIndex(salesman, partner.salesman));
    auto &g = m_stages->grid();
    if (!partner.code.isEmpty() && windowMode() == WindowMode::Adding && g.maxRows() > 0)
        g.setText(g.maxRows(), SalesmanCol, partner.salesman);
}

// The pickers are given only the code box as target; name, contact and salesman come from
// lookUpPartner in the closing callback. A picked code thus takes the same path as a typed one.
void FrmAOopr::choosePartner(bool channel)
{
    auto &type = box<QComboBox>(channel ? "chncrdtype" : "CardType");
    if (type.currentText().isEmpty())
        type.setCurrentIndex(0);
    QLineEdit &code = box(channel ? "chncrdcode" : "cardcode");
    const auto closed = [this, channel] { lookUpPartner(channel); };
    // A supplier partner is one of the purchase suppliers.
    if (type.currentText() == u"S"_s)
        frame::pickSupplier(*this, code, u"1"_s, closed);
    else if (type.currentText() == u"C"_s)
        frame::openPicker<frame::PickerWindow>(
            *this, u"frmQueryBCust"_s,
            [&code](frame::PickerWindow &p) { p.setTarget(frame::TextBoxTarget{&code}); }, closed);
    else
        say(u"请选择客户代码类型"_s);
}

// Central calculation for a stage line, called by the grid's changed signal and directly by
// potentialLeft. Stage, percentage and amount all end in the weighted amount; the partner columns
// work like the partner boxes of the card.
void FrmAOopr::stageChanged(int col, int row)
{
    auto &g = m_stages->grid();
    const auto refused = [&](int c) {
        qe::ui::msgBox(u"不能小于等于0，请重新输入"_s, qe::ui::Buttons::Ok, qe::ui::Icon::None,
                       qe::ui::programTitle());
        g.setText(row, c, QString());
    };
    switch (col) {
    // A stage brings its percentage from the setup table and then falls through, so that the
    // weighted amount is worked out with the new percentage. A name not found there leaves the
    // percentage as it was, and the check below still applies to it.
    case StageCol: {
        qe::db::Cursor stages =
            run(u"select F_Prcnt from t_oost where F_StepName = ?"_s, {g.text(row, StageCol)});
        while (stages.next())
            g.setText(row, PercentCol, numberText(stages.value(0).toDouble()));
        [[fallthrough]];
    }
    case PercentCol:
    case AmountCol: {
        const double percent = frame::numericValue(g.text(row, PercentCol));
        const double amount = frame::numericValue(g.text(row, AmountCol));
        // Only the value that was changed is tested. A new percentage is accepted while the amount
        // is still empty, and an amount while the percentage is; a stage change counts as a
        // percentage change, so a stage of 0 percent is refused and its percentage emptied.
        if (col == AmountCol ? amount <= 0 : percent <= 0) {
            refused(col == AmountCol ? AmountCol : PercentCol);
            return;
        }
        // Setting the box from code does not move the focus, so potentialLeft is not set off and
        // the other lines keep their amounts.
        if (col == AmountCol)
            box("maxsumsys").setText(numberText(amount));
        // With 30 percent and an amount of 50000 the line gets 15000. The card's weighted box
        // takes the figure of the line worked out last, not a sum over the lines.
        const QString weighted = numberText(percent * amount / 100);
        g.setText(row, WeightedCol, weighted);
        box("wtsumsys").setText(weighted);
        break;
    }
    case TypeCol:
        for (int c : {CodeCol, NameCol, ContactCol})
            g.setText(row, c, QString());
        break;
    case CodeCol: {
        if (g.text(row, TypeCol).isEmpty()) {
            say(u"你没有选择伙伴类型，请选择"_s);
            g.setFocus();
            return;
        }
        // As in lookUpPartner, a code that is not found gives an empty Partner and so empties
        // code, name and contact of the line.
        const Partner partner =
            findPartner(g.text(row, TypeCol), g.text(row, CodeCol)).value_or(Partner{});
        g.setText(row, CodeCol, partner.code);
        g.setText(row, NameCol, partner.name);
        g.setText(row, ContactCol, partner.contact);
        break;
    }
    default:
        break;
    }
}

// Picking a name in column 1 overwrites the rest of the line with the partner's defaults; changes
// in other columns are left alone, so the user can adjust them afterwards.
void FrmAOopr::partnerLineChanged(int col, int row)
{
    if (col != 1)
        return;
    auto &g = m_partners->grid();
    // The selected columns stand in the order of grid columns 2, 3 and 4, which is why the loop
    // reads value c - 2. The inner join gives no row for a partner without a matching default
    // relationship, and the line then keeps its texts.
    qe::db::Cursor rows = run(u"select o.f_orlname, p.f_relatcard, p.F_Memo from t_oprt p "
                              "join t_oorl o on p.f_defaultorl = o.f_orlcode "
                              "where p.F_PrtName = ?"_s,
                              {g.text(row, 1)});
    while (rows.next())
        for (int c = 2; c <= 4; ++c)
            g.setText(row, c, rows.value(c - 2).toString());
}

// Fills level and note from the setup table when the name in column 1 changes. Column 4, whether
// the competitor won, is not touched.
void FrmAOopr::competitorLineChanged(int col, int row)
{
    if (col != 1)
        return;
    auto &g = m_competitors->grid();
    qe::db::Cursor rows =
        run(u"select f_threatleval, F_Memo from t_ocmt where F_competName = ?"_s, {g.text(row, 1)});
    while (rows.next()) {
        const int level = rows.value(0).toInt();
        // 1 is low, 2 is middle and every other value is high, including the 0 that toInt gives
        // for a null or for text that is no number.
        g.setText(row, 2, level == 1 ? u"低"_s : level == 2 ? u"中"_s : u"高"_s);
        g.setText(row, 3, rows.value(1).toString());
    }
}

// Carries the card's amount into the stage lines, the opposite way to stageChanged. An empty box
// is left without a message here; checkOwnFields asks for the amount.
void FrmAOopr::potentialLeft()
{
    auto &amount = box("maxsumsys");
    if (amount.text().isEmpty())
        return;
    const double value = frame::numericValue(amount.text());
    if (value == 0) {
        amount.clear();
        say(u"你的输入有错误，请重新输入"_s);
        amount.setFocus();
        return;
    }
    // Every line gets the full amount, not a share. For 2000 and lines of 10 and 50 percent, the
    // weighted amounts become 200 and 1000, and the card's weighted box ends at 1000, from the
    // last line. Calling stageChanged for each row keeps the calculation in one place.
    auto &g = m_stages->grid();
    for (int row = 1; row <= g.maxRows(); ++row) {
        g.setText(row, AmountCol, numberText(value));
        stageChanged(AmountCol, row);
    }
    // The profit total follows the new amount also without a percentage (then 0).
    showProfit();
}

// Runs at every keystroke in the percentage. A value read as 0 empties the box and ends here; the
// second run caused by the clearing finds an empty box, and clearing that raises no further
// signal.
void FrmAOopr::profitChanged()
{
    auto &percent = box("prcnprof");
    if (frame::numericValue(percent.text()) == 0) {
        percent.clear();
        return;
    }
    showProfit();
}

// Takes both factors from the boxes, so it must run after they hold their new values: 2000 at 15
// percent gives 300.
void FrmAOopr::showProfit()
{
    box("sumprofs")
        .setText(numberText(frame::numericValue(box("maxsumsys").text()) *
                            frame::numericValue(box("prcnprof").text()) / 100));
}

// Works out the predicted date from the opening date, the period and its unit. The upper limit is
// tested again because a choice of unit comes here without passing the check on the period box; 0
// is let through and gives the opening date itself.
void FrmAOopr::predictClose()
{
    const double v = frame::numericValue(box("per").text());
    if (v < 0 || v > 10000)
        return;
    const QDate start = box<qe::widgets::DateEdit>("opendate").value().toDate();
    QDate predicted;
    // Fractions are cut off after the unit is applied: 1.5 weeks are 10.5 and so 10 days, 1.5
    // months count as 1. addMonths keeps to the end of a shorter month, so 31 January plus one
    // month is the last day of February. Without a chosen unit the date stays as it is.
    switch (box<QComboBox>("diftype").currentIndex()) {
    case 0:
        predicted = start.addMonths(int(v));
        break;
    case 1:
        predicted = start.addDays(qint64(7 * v));
        break;
    case 2:
        predicted = start.addDays(qint64(v));
        break;
    default:
        return;
    }
    box<qe::widgets::DateEdit>("preddate").setValue(qe::OleDate::fromDate(predicted));
}

// The activity refers to the opportunity by number, so an unsaved one without a number is turned
// away. The new window is only filled in here, with the card's current values; saving is left to
// that window.
void FrmAOopr::addActivity()
{
    if (opprid().text().isEmpty()) {
        say(u"机会编号不存在，请保存后再添加活动"_s);
        return;
    }
    FrmAOclg *activity = FrmAOclg::newActivity(*this);
    if (!activity)
        return;
    activity->cardType().setCurrentIndex(
        frame::FindListIndex(activity->cardType(), box<QComboBox>("CardType").currentText()));
    activity->box("cardcode").setText(box("cardcode").text());
    activity->box("cardname").setText(box("cardname").text());
    activity->box<QComboBox>("cntctcode").setEditText(box<QComboBox>("cprcode").currentText());
    const QString owner = box<QComboBox>("ownercode").currentText();
    // The opportunity's owner becomes both the attending user and the owner of the activity. If
    // that window's list lacks the user, findText gives -1 and the selection is empty.
    for (const char *user : {"attenduser", "ownercode"}) {
        auto &list = activity->box<QComboBox>(user);
        list.setCurrentIndex(list.findText(owner));
    }
    activity->box("parenttype").setText(Opportunity);
    // The detour through a number removes blanks and leading zeros: " 00042" is written as 42.
    activity->box("parentid").setText(QString::number(opprid().text().trimmed().toLongLong()));
    activity->box<QComboBox>("doctype").setCurrentIndex(frame::FindListIndex(
        activity->box<QComboBox>("doctype"), box<QComboBox>("doctype").currentText()));
    activity->box("docnum").setText(box("docnum").text());
}

// Reports the first missing field in the order of the table, puts the focus there and stops. Only
// text of length zero counts as missing.
bool FrmAOopr::checkOwnFields()
{
    const struct {
        bool missing;
        const char *message;
        QWidget *focus;
    } checks[] = {
        {box<QComboBox>("cboname").currentText().isEmpty(), "机会名称不能为空",
         &box<QComboBox>("cboname")},
        {box("cardcode").text().isEmpty(), "客户代码不能为空", &box("cardcode")},
        {box("maxsumsys").text().isEmpty(), "潜在金额不能为空", &box("maxsumsys")},
        {m_stages->grid().maxRows() == 0 ||
             m_stages->grid().text(m_stages->grid().maxRows(), StageCol).isEmpty(),
         "阶段不能为空", nullptr},
    };
    for (const auto &check : checks) {
        if (check.missing) {
            say(QString::fromUtf8(check.message));
            if (check.focus)
                check.focus->setFocus();
            return false;
        }
    }
    return true;
}

void FrmAOopr::loadOwnLists()
{
    // A list that cannot be read says why and keeps the lines read; the next is read all the
    // same.
    for (LineList *lines : {m_stages, m_partners, m_competitors})
        trapped([lines] { lines->load(); });
    trapped([this] { m_activities->load(); });
}

// Nothing is trapped here, in contrast to loadOwnLists: an error in one list leaves the method at
// once, so the caller learns of it and the lists after it are not written.
void FrmAOopr::saveOwnLines()
{
    for (LineList *lines : {m_stages, m_partners, m_competitors})
        lines->save();
}

void FrmAOopr::ownLinesSaved()
{
    for (LineList *lines : {m_stages, m_partners, m_competitors})
        lines->saved();
}

// The base removes the card's own record and the loop then its lines in the three tables. The
// table names are fixed in the code and inserted as text because SQL parameters can stand only for
// values; the key is passed as a parameter.
void FrmAOopr::deleteRecord(const QString &key)
{
    // Its activities stay; they only name it as their parent.
    CardWindow::deleteRecord(key);
    for (const char *table : {"t_opr1", "t_opr2", "t_opr3"})
        run(u"delete from %1 where f_opprid = ?"_s.arg(QLatin1StringView(table)), {key});
}

} // namespace crmapp
