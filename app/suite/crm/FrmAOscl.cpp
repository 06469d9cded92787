/*
 * Shows, edits, saves and deletes one service call together with the lists filed under it. The
 * declarations at the top describe the fields, pages and line tables for the card base class, and
 * the overrides add what a declaration cannot express: list contents, defaults, checks, own lines
 * and the delete rules. The lists are given lambdas that read the card's boxes, so they follow
 * whichever call is on screen. Customer, serial, item and item group look-ups lead to
 * checkCoverage, which rewrites the contract and deadline boxes. saveOwnLines leaves a flag that
 * ownLinesSaved consumes, and deleteRefusal judges again on locked rows what DeleteClick judged
 * from the screen.
 */
#include "FrmAOscl.h"

#include "ActivityList.h"
#include "CallLog.h"
#include "ContractCoverage.h"
#include "DocumentTypes.h"
#include "ExpenseClaim.h"
#include "FrmAOclg.h"
#include "LineList.h"
#include "Partners.h"
#include "SparePartList.h"
#include "app/capture/SerialPanelWindow.h"
#include "app/engineering/frmQueryEItem.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/frame/PickerWindow.h"
#include "app/frame/SerialGrid.h"
#include "app/shell/MDIMain.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace crmapp {

using namespace Qt::StringLiterals;
using frame::field;
using frame::FieldKind;
using frame::ReadAs;
using frame::WindowMode;
using LC = LineColumn;

namespace {

// This is data as well as a label: addActivity puts it in the new activity's parent type, and
// deleteRefusal searches t_oclg by it. With a changed wording, activities stored under the old one
// would no longer hold back a delete.
const QString ServiceCall = u"服务呼叫"_s;
// Shared by DeleteClick and deleteRefusal, so the refusal reads the same whether the screen or the
// stored rows caused it.
const QString FollowedUp = u"你的服务单已经有后续业务发生，删除会造成数据不一致，禁止删除"_s;
const QString Closed = u"已清"_s;
// The order counts: entry 0 is what a new call starts with and the one status under which a call
// may be deleted. loadOwnSteps passes entries 0 to 2 to a query with three placeholders, so a
// fourth entry needs a change there too.
const QStringList FixedStatuses = {u"未清"_s, u"未决"_s, Closed};
const QStringList FixedOrigins = {u"网页"_s, u"邮件"_s, u"电话"_s};

// Runs on the calling thread's connection, so statements sent one after another from a thread
// share it; the row locks taken in deleteRefusal depend on that. Values travel as parameters in
// the order of the question marks, while table and column names, which cannot be parameters, are
// put into the text from constants.
qe::db::Cursor run(const QString &sql, const qe::db::Params &params = {})
{
    return qe::db::Connection::ofThread().exec({sql, params});
}

// Collects column 0 of each row in the order the server returns them. A query without rows gives
// an empty list, which adds nothing to a combo box.
QStringList firstColumn(const QString &sql, const qe::db::Params &params = {})
{
    QStringList values;
    qe::db::Cursor rows = run(sql, params);
    while (rows.next())
        values.append(rows.value(0).toString());
    return values;
}

// Takes the server's time, so the response and resolution stamps do not depend on the
// workstation's clock. The hours run to 24: five past two in the afternoon ends in 14:05:00.
QString now()
{
    return shell::GetServerTime().toDateTime().toString(u"yyyy-MM-dd hh:mm:ss"_s);
}

// The field names are the keys that box() looks up, and the page titles are the keys buildPages
// passes to page(), so a rename has to be made in both places. The rows of cstmrcode (1) and
// itemcode (4) also return in buildPages, which sets their finder buttons in layout rows 1 and 4.
frame::CardDeclaration calls()
{
    // Held once, because a field's on() and the list of pages must name the page with the same
    // text.
    const QString general = u"常规"_s, other = u"其他"_s;
    // A field the program fills: shown, never typed, stored only when it holds something.
    const auto stamped = [](const char *name, const char *column, const char *label,
                            const QString &page, int row, int col) {
        // Name and column are plain ASCII, but the label is Chinese in UTF-8; read as Latin-1 it
        // would come out as unreadable characters.
        return field(QString::fromLatin1(name), QString::fromLatin1(column),
                     QString::fromUtf8(label))
            .optional()
            .on(page)
            .at(row, col);
    };
    // The grid names grdscl4, spdCLGC and gridHF must equal the gridName in the declarations
    // further down. The solutions grid, grdoslt, is in neither list, in keeping with its locked
    // columns.
    return {
        .form =
            {.window = {.formName = u"FrmAOscl"_s,
                        .caption = u"服务呼叫"_s,
                        .logCode = u"Aap045"_s,
                        .loadsGridLayouts = true},
             .toolbarName = u"tlbAoscl"_s,
             .fields =
                 {field(u"callid"_s, u"f_callid"_s, u"服务编码"_s).at(0, 0),
                  field(u"internalsn"_s, u"f_internalsn"_s, u"序列号"_s)
                      .read(ReadAs::Trimmed)
                      .at(3, 0),
                  field(u"manufsn"_s, u"f_manufsn"_s, u"制造商序列号"_s).at(3, 1),
                  field(u"itemcode"_s, u"f_itemcode"_s, u"物料编码"_s).at(4, 0),
                  field(u"itemname"_s, u"f_itemname"_s, u"物料描述"_s).at(4, 1),
                  field(u"itemgroup"_s, u"f_itemgroup"_s, u"物料组"_s)
                      .as(FieldKind::EditableList)
                      .at(4, 2),
                  field(u"closedate"_s, u"f_closedate"_s, u"结算日期"_s).optional().at(3, 2),
                  field(u"cstmrcode"_s, u"f_cstmrcode"_s, u"客户代码"_s).at(1, 0),
                  field(u"cstmrname"_s, u"f_cstmrname"_s, u"客户名称"_s).at(1, 1),
                  field(u"cntctcode"_s, u"f_cntctcode"_s, u"联系人"_s).at(2, 0),
                  field(u"tel"_s, u"f_tel"_s, u"电话号码"_s).read(ReadAs::Trimmed).at(2, 1),
                  field(u"status"_s, u"f_status"_s, u"状态"_s).as(FieldKind::EditableList).at(0, 1),
                  field(u"priority"_s, u"f_priority"_s, u"优先级"_s).as(FieldKind::List).at(0, 2),
                  field(u"createdate"_s, u"f_createdate"_s, u"创建日期"_s)
                      .as(FieldKind::Date)
                      .at(1, 2),
                  field(u"subject"_s, u"f_subject"_s, u"主题"_s).as(FieldKind::Lines).at(5, 0, 3),
                  field(u"origin"_s, u"f_origin"_s, u"信息来源"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(0, 0),
                  field(u"problemtype"_s, u"f_problemtype"_s, u"问题类型"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(1, 0),
                  field(u"calltype"_s, u"f_calltype"_s, u"呼叫类型"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(2, 0),
                  field(u"technician"_s, u"f_technician"_s, u"技术员"_s).on(general).at(3, 0),
                  field(u"createdby"_s, u"f_createdby"_s, u"创建人"_s)
                      .as(FieldKind::List)
                      .on(general)
                      .at(4, 0),
                  stamped("respbydate", "f_respbydate", "最晚响应", general, 2, 1),
                  stamped("respondate", "f_respondate", "实际响应", general, 4, 1),
                  stamped("contractid", "f_contractid", "合同编号", general, 0, 1),
                  stamped("cntrctdate", "f_cntrctdate", "合同有效期", general, 1, 1),
                  field(u"assignee"_s, u"f_assignee"_s, u"处理人"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(6, 0),
                  field(u"queue"_s, u"f_queue"_s, u"队列"_s)
                      .as(FieldKind::EditableList)
                      .on(general)
                      .at(7, 0),
                  field(u"owner"_s, u"f_owner"_s, u"所有人"_s)
                      .as(FieldKind::List)
                      .on(general)
                      .at(5, 0),
                  stamped("resoldate", "f_resoldate", "最晚解决", general, 3, 1),
                  stamped("resolondate", "f_resolondate", "实际解决", general, 5, 1),
                  field(u"txtGZSM"_s, u"f_gzsm"_s, u"故障说明"_s).on(other).at(0, 0, 2),
                  field(u"txtGZFX"_s, u"f_gzfx"_s, u"故障分析"_s).on(other).at(1, 0, 2),
                  field(u"txtGZCL"_s, u"f_gzcl"_s, u"故障处理"_s).on(other).at(2, 0, 2),
                  field(u"txtKHYJ"_s, u"f_khyj"_s, u"客户意见"_s).on(other).at(3, 0, 2),
                  field(u"descrption"_s, u"f_descrption"_s, u"备注"_s)
                      .as(FieldKind::Lines)
                      .on(other)
                      .at(4, 0, 2),
                  field(u"resolution"_s, u"f_resolution"_s, u"补充方案"_s)
                      .as(FieldKind::Lines)
                      .on(other)
                      .at(5, 0, 2),
                  field(u"ExpDate"_s, u"f_expdate"_s, u"产品到期"_s)
                      .as(FieldKind::Date)
                      .emptyDateShown()
                      .at(2, 2)},
             .commands = frame::cardCommands()},
        .findCaption = u"服务编码"_s,
        .keyField = u"callid"_s,
        .table = u"t_oscl"_s,
        .keyColumn = u"f_callid"_s,
        .attachmentType = u"oscl"_s,
        .pages = {general, u"作业活动"_s, u"解决方案"_s, u"单据与费用"_s, u"处理流程"_s,
                  u"入库管理"_s, u"出库管理"_s, u"费用管理"_s, u"回访管理"_s, other, u"附件"_s},
        .editedGrids = {u"grdatc1"_s, u"grdscl4"_s, u"spdCLGC"_s, u"grdInput"_s, u"GrdOutPut"_s,
                        u"grdJwo1"_s, u"gridHF"_s},
        // The process records and return visits of a stored call take typing only from an
        // entry added to them.
        .modifiedGrids = {u"grdatc1"_s, u"grdscl4"_s, u"grdJwo1"_s},
    };
}

// Other methods address these columns by position, counted from 1: loadOwnSteps turns column 1
// into a list, and equipmentChanged checks 2 and 8 and fills 5 and 6. Inserting or moving a column
// means changing those numbers, and the 1 in addChecks, as well.
LineListDeclaration equipmentLines()
{
    return {
        .gridName = u"grdscl4"_s,
        .addName = u"Command6"_s,
        .addCaption = u"新增"_s,
        .deleteName = u"Command7"_s,
        .table = u"t_scl4"_s,
        .keyColumn = u"f_callid"_s,
        .lineColumn = u"f_line"_s,
        .columns = {lineColumn("类型", 10, "f_objtype"),
                    lineColumn("编号", 10, "f_objcode", LC::Trimmed),
                    dateColumn("日期", 10.5, "f_createdate"),
                    lineColumn("备注", 12, "f_remark", LC::Text, 200),
                    lineColumn("料号", 10, "f_itemcode"),
                    lineColumn("名称", 12, "f_itemname", LC::Text, 100),
                    lineColumn("序列号", 10, "f_internalsn"),
                    lineColumn("数量", 6, "f_qty", LC::Number),
                    lineColumn("从仓库", 8, "f_stockfrom"), lineColumn("到仓库", 8, "f_stockto")},
        .addChecks = {{1, u"类型不能为空"_s}},
        .replacedOnSave = true,
    };
}

// Solutions come from the knowledge base and are only listed here.
LineListDeclaration solutionLines()
{
    // The column order is a contract with appendSolution, which writes the values it receives from
    // column 1 on, and with the double click, which takes the solution's code from column 1.
    LineListDeclaration lines{
        .gridName = u"grdoslt"_s,
        .deleteName = u"Command8"_s,
        .table = u"t_scl1"_s,
        .keyColumn = u"f_callid"_s,
        .lineColumn = u"f_line"_s,
        .columns = {lineColumn("编号", 6, "f_sltcode", LC::Number),
                    lineColumn("解决方案", 14, "f_subject"),
                    lineColumn("问题", 14, "f_symptom", LC::Text, 2000),
                    lineColumn("原因", 14, "f_cause", LC::Text, 2000),
                    lineColumn("注释", 14, "f_description", LC::Text, 2000),
                    lineColumn("日期", 10.5, "f_dateupdate", LC::Date),
                    lineColumn("用户", 8, "f_owner"), lineColumn("状态", 6, "f_statusnum")},
        .replacedOnSave = true,
    };
    // Locking in a loop over the finished list means a column added above is locked without
    // further work.
    for (LC &c : lines.columns)
        c.design.locked = true;
    return lines;
}

// Of the two call logs this one has a firstEntry, and it is the one saveOwnLines asks to store a
// first entry when the list is empty.
CallLogDeclaration processRecordLog()
{
    return {.gridName = u"spdCLGC"_s,
            .addName = u"cmdAddCllc"_s,
            .table = u"t_scllc"_s,
            .columns = {lineColumn("服务类型", 9, "f_servertype"),
                        lineColumn("单据编号", 10, "f_docnum"),
                        lineColumn("数量金额", 8, "f_qtyormony", LC::Number),
                        lineColumn("备注说明", 20, "f_remark", LC::Text, 200)},
            .firstEntry = u"新增"_s};
}

// Return visits have three combo box columns that differ in header, stored column and entries. All
// three accept typed text beyond the listed entries.
CallLogDeclaration returnVisitLog()
{
    LC kind = lineColumn("回访类型", 9, "f_hftype");
    kind.design.format.type = qe::widgets::GridCellType::ComboBox;
    kind.design.format.listEditable = true;
    // Copied after the cell type is set and before the entries are, so both take over the width of
    // 9, the combo box and the free typing, and then need just a header, a column and entries of
    // their own.
    LC item = kind, satisfaction = kind;
    kind.design.format.items = {u"电话回访"_s, u"上门回访"_s, u"邮件回访"_s, u"传真回访"_s,
                                u"短信回访"_s};
    item.design.header = u"回访项目"_s;
    item.column = u"f_hfitem"_s;
    item.design.format.items = {u"产品质量"_s, u"销售交期"_s, u"公司政策"_s, u"服务态度"_s,
                                u"投诉建议"_s};
    satisfaction.design.header = u"满意度"_s;
    satisfaction.column = u"f_hfmyd"_s;
    satisfaction.design.format.items = {u"非常满意"_s, u"满意"_s, u"一般"_s, u"不满意"_s,
                                        u"很不满意"_s};
    return {.gridName = u"gridHF"_s,
            .addName = u"cmdHFAdd"_s,
            .table = u"t_sclhf"_s,
            .columns = {kind, item, satisfaction,
                        lineColumn("客户意见", 16, "f_custremark", LC::Text, 500),
                        lineColumn("备注说明", 16, "f_remark", LC::Text, 200)}};
}

} // namespace

// The base is built first from calls(), so the fields exist by the time the body looks them up.
// The lists take lambdas rather than values because no call is on screen yet; number, customer and
// status are read when a list asks for them. Receipts and issues are the same widget with
// different grids, buttons and tables.
FrmAOscl::FrmAOscl(QWidget *parent)
    : CardWindow(calls(), parent),
      m_activities(new ActivityList(
          ServiceCall, [this] { return callid().text(); }, u"Command3"_s, u"新增活动"_s, this)),
      m_solutions(new LineList(
          solutionLines(), [this] { return callid().text(); }, this)),
      m_suggest(new QPushButton(u"建议"_s, this)), m_newSolution(new QPushButton(u"新增"_s, this)),
      m_equipment(new LineList(
          equipmentLines(), [this] { return callid().text(); }, this)),
      m_receipts(new SparePartList(
          {u"grdInput"_s, u"cmdInAdd"_s, u"cmdInDel"_s, u"t_oign"_s, u"t_ign1"_s, u"frmAOIGN"_s},
          [this] { return callid().text(); }, [this] { return box("cstmrcode").text(); },
          [this] { return closed(); }, this)),
      m_issues(new SparePartList(
          {u"GrdOutPut"_s, u"cmdOutAdd"_s, u"cmdOutDel"_s, u"t_oige"_s, u"t_ige1"_s, u"frmAOIGE"_s},
          [this] { return callid().text(); }, [this] { return box("cstmrcode").text(); },
          [this] { return closed(); }, this)),
      m_expenses(
          new ExpenseClaim([this] { return callid().text(); }, [this] { return closed(); }, this)),
      m_process(new CallLog(
          processRecordLog(), [this] { return callid().text(); }, [this] { return closed(); },
          this)),
      m_visits(new CallLog(
          returnVisitLog(), [this] { return callid().text(); }, [this] { return closed(); }, this)),
      m_finder(new QPushButton(u"..."_s, this)), m_createSerial(new QPushButton(u"..."_s, this)),
      m_serialRows(new qe::widgets::Grid(this)),
      m_partnerDocuments(new QCheckBox(u"业务伙伴相关凭证"_s, this)),
      m_itemFinder(new QPushButton(u"..."_s, this))
{
    buildPages();
    // Unlike the lists filled in loadOwnSteps, these entries come from no table. Entry 0, the low
    // priority, is what setAddDefaults selects.
    box<QComboBox>("priority").addItems({u"低"_s, u"中"_s, u"高"_s});
    // The user cannot type here, but setText still works on a disabled box: checkCoverage fills
    // the contract and the two deadlines, addActivity the actual response, suggestSolutions the
    // actual resolution, and the status handler the closing date.
    for (const char *name : {"callid", "closedate", "contractid", "cntrctdate", "respbydate",
                             "resoldate", "respondate", "resolondate"})
        box(name).setEnabled(false);

    // The look-ups wait until the box is left, so a code is looked up when it has been typed out.
    // The two serial boxes share one method, and its flag says which of them was typed in.
    frame::onLostFocus(box("cstmrcode"), [this] { lookUpCustomer(); });
    frame::onLostFocus(box("itemcode"), [this] { lookUpItem(); });
    frame::onLostFocus(box("internalsn"), [this] { lookUpSerial(false); });
    frame::onLostFocus(box("manufsn"), [this] { lookUpSerial(true); });
    auto &group = box<QComboBox>("itemgroup");
    // textEdited and activated report what the user does and stay silent on setEditText. That is
    // why lookUpSerial and lookUpItem call itemGroupChanged themselves after setting the group.
    handle(group.lineEdit(), &QLineEdit::textEdited,
           [this](const QString &) { itemGroupChanged(); });
    handle(&group, &QComboBox::activated, [this](int) { itemGroupChanged(); });
    handle(m_finder, &QPushButton::clicked, [this](bool) { chooseCustomer(); });
    handle(m_createSerial, &QPushButton::clicked, [this](bool) { createSerial(); });
    handle(m_itemFinder, &QPushButton::clicked, [this](bool) {
        // Asked before the finder opens, because lookUpItem, which runs afterwards, does nothing
        // with an item as long as no customer is entered.
        if (box("cstmrcode").text().isEmpty()) {
            say(u"请先输入客户编码"_s);
            return;
        }
        // The engineering item finder; the item chosen (or the one left) is looked up after.
        frame::openPicker<engapp::frmQueryEItem>(
            *this, u"frmQueryEItem"_s,
            [this](engapp::frmQueryEItem &finder) { finder.setTextBox(box("itemcode")); },
            [this] { lookUpItem(); });
    });
    // Closing a call dates it.
    handle(&box<QComboBox>("status"), &QComboBox::activated, [this](int) {
        // activated comes from a choice made by the user, not from setCurrentIndex, so the
        // defaults of a new call do not date it.
        if (box<QComboBox>("status").currentText() == Closed)
            box("closedate").setText(shell::GetServerDate().toText());
    });
    handle(&m_activities->addButton(), &QPushButton::clicked, [this](bool) { addActivity(); });
    handle(&m_equipment->grid(), &qe::widgets::Grid::changed,
           [this](int col, int row) { equipmentChanged(col, row); });
    handle(m_suggest, &QPushButton::clicked, [this](bool) { suggestSolutions(); });
    handle(m_newSolution, &QPushButton::clicked, [this](bool) { newSolution(); });
    // Rows count from 1, so a double click reported for a lower row hit no line and opens nothing.
    handle(&m_solutions->grid(), &qe::widgets::Grid::cellDoubleClicked, [this](int, int row) {
        if (row >= 1)
            openSolution(m_solutions->grid().text(row, 1));
    });
    // The check box, the customer and the window mode are read at the double click, not when the
    // handler is set up, so the latest state applies.
    handle(&m_equipment->grid(), &qe::widgets::Grid::cellDoubleClicked, [this](int col, int row) {
        documentLineDoubleClick(*this, m_equipment->grid(), col, row, 1,
                                windowMode() != WindowMode::Viewing,
                                {m_partnerDocuments->isChecked(), u"C"_s, box("cstmrcode").text(), true});
    });
}

// The widgets were created as children of the window; adding them to a layout installed on a page
// moves them under that page. The general and other pages get nothing here, since their content is
// the declared fields.
void FrmAOscl::buildPages()
{
    m_finder->setObjectName(u"cmdQueryBCust"_s);
    // The cast is unchecked: it relies on the form being laid out by a QGridLayout. Row 1 is the
    // customer's row.
    static_cast<QGridLayout *>(form().layout())->addWidget(m_finder, 1, 6);
    m_createSerial->setObjectName(u"cmdCreatbc"_s);
    frame::placeBeside(box("internalsn"), m_createSerial);
    m_serialRows->setObjectName(u"gridBcprint"_s);
    // The serials the serial window makes, under the serial grids' own headings.
    const QList<frame::ColumnBinding> serials = frame::serialColumns();
    m_serialRows->setMaxCols(int(serials.size()));
    // Grid columns count from 1 and the list from 0, hence the col - 1: column 4 gets the design
    // at index 3.
    for (int col = 1; col <= serials.size(); ++col)
        m_serialRows->setColumn(col, serials[col - 1].design);
    // This grid is never shown to the user. It is the place where the serial window leaves its
    // rows for createSerial to read.
    m_serialRows->hide();
    m_itemFinder->setObjectName(u"cmdDragItem"_s);
    static_cast<QGridLayout *>(form().layout())->addWidget(m_itemFinder, 4, 6);
    // Limits the box to three lines of text: with a font 16 pixels high that is 48 pixels.
    box<QPlainTextEdit>("subject").setMaximumHeight(3 * fontMetrics().height());
    auto *solutionsLayout = new QVBoxLayout(&page(u"解决方案"_s));
    solutionsLayout->setContentsMargins(0, 0, 0, 0);
    solutionsLayout->addWidget(m_solutions, 1);
    auto *solutionButtons = new QHBoxLayout;
    m_suggest->setObjectName(u"Command4"_s);
    m_newSolution->setObjectName(u"Command5"_s);
    solutionButtons->addWidget(m_newSolution);
    solutionButtons->addWidget(m_suggest);
    solutionButtons->addStretch();
    solutionsLayout->addLayout(solutionButtons);
    auto *documentsLayout = new QVBoxLayout(&page(u"单据与费用"_s));
    documentsLayout->setContentsMargins(0, 0, 0, 0);
    documentsLayout->addWidget(m_equipment, 1);
    m_partnerDocuments->setObjectName(u"docchkbox"_s);
    documentsLayout->addWidget(m_partnerDocuments);
    // Each title must equal one of the pages in calls(), since page() is asked for it by text.
    const std::pair<QWidget *, QString> lists[] = {
        {m_activities, u"作业活动"_s}, {m_process, u"处理流程"_s},  {m_receipts, u"入库管理"_s},
        {m_issues, u"出库管理"_s},     {m_expenses, u"费用管理"_s}, {m_visits, u"回访管理"_s}};
    for (const auto &[list, name] : lists) {
        auto *layout = new QVBoxLayout(&page(name));
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(list);
    }
}

// Goes by the text in the status box at this moment, so a status chosen but not stored yet counts
// too. The receipts, issues, expenses and both logs ask through their lambdas, UpdateClick
// directly.
bool FrmAOscl::closed() const
{
    return box<QComboBox>("status").currentText() == Closed;
}

// Fills the choices that come from the tables, then clears the selections and sets the dates. The
// fixed entries go in before the stored ones.
void FrmAOscl::loadOwnSteps()
{
    // Read once for three lists, which therefore hold the same users in the same order;
    // addActivity relies on such an order when it carries positions over.
    const QStringList users = firstColumn(u"select F_UserID from t_suser"_s);
    for (const char *list : {"createdby", "owner", "assignee"})
        box<QComboBox>(list).addItems(users);
    // Going first puts 未清 at index 0, the entry setAddDefaults selects for a new call.
    box<QComboBox>("status").addItems(FixedStatuses);
    // Adds statuses that users typed themselves. The fixed three are left out so they do not
    // appear twice: stored values 未清, 已清 and 处理中 add just 处理中 as the fourth entry. Null values
    // drop out as well, since a null never satisfies "not in".
    box<QComboBox>("status").addItems(
        firstColumn(u"select distinct F_status from t_oscl where f_status not in (?, ?, ?)"_s,
                    {FixedStatuses[0], FixedStatuses[1], FixedStatuses[2]}));
    box<QComboBox>("origin").addItems(FixedOrigins);
    box<QComboBox>("origin").addItems(
        firstColumn(u"select distinct F_origin from t_oscl where F_origin not in (?, ?, ?)"_s,
                    {FixedOrigins[0], FixedOrigins[1], FixedOrigins[2]}));
    // The field name doubles as the column name: "queue" reads f_queue. Renaming one of these
    // fields would break the query.
    for (const char *list : {"problemtype", "calltype", "queue"})
        box<QComboBox>(list).addItems(
            firstColumn(u"select distinct f_%1 from t_oscl"_s.arg(QLatin1StringView(list))));
    // The format is copied from the grid, changed and handed back, so whatever else the column's
    // format holds stays. The entries are the service types already used in t_scllc.
    qe::widgets::GridCellFormat kinds = m_process->grid().column(4).format;
    kinds.type = qe::widgets::GridCellType::ComboBox;
    kinds.listEditable = true;
    kinds.items = firstColumn(u"select distinct F_serverType from t_scllc"_s);
    m_process->grid().setColumnFormat(4, kinds);
    // Column 1 is the document type; it takes the types from documentTypes() and still accepts
    // others typed by hand.
    qe::widgets::GridCellFormat documents = m_equipment->grid().column(1).format;
    documents.type = qe::widgets::GridCellType::ComboBox;
    documents.listEditable = true;
    documents.items = documentTypes();
    m_equipment->grid().setColumnFormat(1, documents);
    m_expenses->fillLists();
    // A combo box that was empty selects its first entry when entries are added, so this has to
    // come after the lists are filled. Otherwise the window would open with values nobody chose.
    clearListSelections();
    // Fetched once, so both dates show the same day even if midnight passes in between.
    const qe::OleDate today = shell::GetServerDate();
    box<qe::widgets::DateEdit>("createdate").setValue(today);
    box<qe::widgets::DateEdit>("ExpDate").setValue(today);
}

void FrmAOscl::setAddDefaults()
{
    m_expenses->load();
    const QString user = shell::Session::current().userId;
    // findText gives -1 for a user who is not in the list, and index -1 leaves the box without a
    // selection rather than with somebody else's name.
    for (const char *list : {"createdby", "owner", "assignee"})
        box<QComboBox>(list).setCurrentIndex(box<QComboBox>(list).findText(user));
    // The assignee's box takes free text, so it shows the user's id even when the list does not
    // contain it.
    box<QComboBox>("assignee").setEditText(user);
    // Index 0 is 未清 here and the low priority on the next line; both depend on the order in which
    // the lists were filled.
    box<QComboBox>("status").setCurrentIndex(0);
    box<QComboBox>("priority").setCurrentIndex(0);
    // The product expiry stays as the call shown before had it, until a serial sets it.
    box<qe::widgets::DateEdit>("createdate").setValue(shell::GetServerDate());
}

void FrmAOscl::refreshCommands()
{
    // The base goes first, so the states set below have the last word.
    CardWindow::refreshCommands();
    const bool editing = windowMode() != WindowMode::Viewing;
    m_equipment->setEditing(editing);
    m_expenses->setEditing(editing);
    // The receipt and issue lines take typing while a call is added, and store none of it.
    m_receipts->setEditing(windowMode() == WindowMode::Adding);
    // Tied to Adding like the receipts: while a stored call is edited, these lines take no typing.
    m_issues->setEditing(windowMode() == WindowMode::Adding);
    // The solutions stay a list to choose from: their lines are added through their buttons.
    m_solutions->setEditing(editing, false);
    m_suggest->setEnabled(editing);
    m_newSolution->setEnabled(editing);
    m_finder->setEnabled(editing);
    m_createSerial->setEnabled(editing);
    m_itemFinder->setEnabled(editing);
    // These buttons follow editing, not Adding. While a stored call is edited, receipts and issues
    // can therefore still be started through their buttons although their lines are shut.
    for (QPushButton *b :
         {&m_activities->addButton(), &m_process->addButton(), &m_visits->addButton(),
          &m_receipts->addButton(), &m_receipts->deleteButton(), &m_issues->addButton(),
          &m_issues->deleteButton()})
        b->setEnabled(editing);
}

void FrmAOscl::Form_Activate()
{
    CardWindow::Form_Activate();
    // Activities, receipts and issues are made in windows of their own; they show once this
    // one is active again.
    // Each list on its own: one that cannot be read leaves the others read all the same. The
    // receipts and issues say why as they say it when the call is shown; the rows read so far
    // stay.
    if (!callid().text().trimmed().isEmpty()) {
        try {
            m_activities->load();
        } catch (...) {
        }
        trapped([this] { m_receipts->load(); });
        trapped([this] { m_issues->load(); });
    }
    showPickerAgainFor(*this);
}

void FrmAOscl::lookUpCustomer()
{
    if (windowMode() == WindowMode::Viewing || box("cstmrcode").text().isEmpty())
        return;
    // An unknown code gives an empty Partner, so the code, name, contact and telephone are all
    // cleared in one go and no coverage is looked up. A known code is replaced by its stored form.
    const Partner customer = findPartner(u"C"_s, box("cstmrcode").text()).value_or(Partner{});
    box("cstmrcode").setText(customer.code);
    box("cstmrname").setText(customer.name);
    box("cntctcode").setText(customer.contact);
    box("tel").setText(customer.tel);
    if (!customer.code.isEmpty())
        checkCoverage();
}

// Looks up the unit behind a serial number, fills in both serials, the item and its group, and
// then checks the coverage. Equipment cards in t_oins take precedence; t_bcprint is the second
// source and the one that supplies an expiry date. With maker set, the manufacturer's serial is
// the one searched for.
void FrmAOscl::lookUpSerial(bool maker)
{
    QLineEdit &serial = box(maker ? "manufsn" : "internalsn");
    if (windowMode() == WindowMode::Viewing || serial.text().isEmpty())
        return;
    const QString customer = box("cstmrcode").text();
    // Clearing the serial also quiets the next loss of focus: an empty box returns above, so the
    // message does not come back each time the user passes through.
    if (customer.isEmpty()) {
        say(u"请先输入客户编码"_s);
        serial.clear();
        return;
    }
    // The customer's equipment card first, else the serial as it was printed. A card counts
    // only with its item in the item master, which gives the unit's group.
    qe::db::Cursor card =
        run(u"select o.f_manufsn, o.f_internalsn, o.f_itemcode, o.F_itemName, "
            "ifnull(i.F_ChildType, ''), o.F_cstmrcode from t_oins o "
            "join T_EItem i on i.F_ItemNo = o.f_itemcode "
            "where o.%1 = ? limit 1"_s.arg(maker ? u"f_manufsn"_s : u"f_internalsn"_s),
            {serial.text()});
    // One row is enough for the decision, and the query is limited to one. This call also places
    // the cursor on that row, where the reads below expect it.
    const bool onCard = card.next();
    // The serial master is read only for a serial no card holds.
    std::optional<qe::db::Cursor> printed;
    // The later of the guarantee and expiry dates counts: a unit guaranteed until 1 May with an
    // expiry of 1 August is expired only after 1 August. The server compares with its own now()
    // and returns the answer as column 7.
    if (!onCard)
        printed = run(u"select F_SuppSerial, F_IntrSerial, F_ItemCode, F_ItemName, F_ItemType, "
                      "F_CardCode, greatest(F_GrntExp, F_ExpDate), "
                      "greatest(F_GrntExp, F_ExpDate) < now() "
                      "from t_bcprint where %1 = ? limit 1"_s.arg(
                          maker ? u"F_SuppSerial"_s : u"F_IntrSerial"_s),
                      {serial.text()});
    // Both queries select maker serial, own serial, item, name, group and customer as columns 0 to
    // 5 in that order, so the code below reads either one alike. Columns 6 and 7 exist only in the
    // second query; a new column must keep this alignment.
    qe::db::Cursor &found = onCard ? card : *printed;
    // The short circuit matters: a card's cursor already stands on its row, and a second next()
    // would move past it. The serial master's cursor is advanced here for the first time.
    if (!onCard && !found.next()) {
        // With an unknown serial both serials and the item data are emptied, so nothing from an
        // earlier look-up stays beside it. The customer is kept.
        for (const char *name : {"manufsn", "internalsn", "itemcode", "itemname"})
            box(name).clear();
        box<QComboBox>("itemgroup").setEditText(QString());
        say(u"序列号没有在服务跟踪卡或者条码打印中存在"_s);
        return;
    }
    // Another customer's unit draws a warning and no more: the data is filled in all the same. A
    // unit without a customer raises no message.
    if (!found.value(5).toString().isEmpty() && found.value(5).toString() != customer)
        say(u"客户代码不一致，请注意"_s);
    box("manufsn").setText(found.value(0).toString());
    box("internalsn").setText(found.value(1).toString());
    box("itemcode").setText(found.value(2).toString());
    box("itemname").setText(found.value(3).toString());
    // A group the look-up changes runs the group's rule, as one chosen does.
    const QString group = found.value(4).toString();
    // Compared before the box is set; afterwards the two texts would be equal and the change could
    // not be seen.
    const bool otherGroup = box<QComboBox>("itemgroup").currentText() != group;
    box<QComboBox>("itemgroup").setEditText(group);
    if (otherGroup)
        itemGroupChanged();
    // Cards carry no expiry in their query, so for a unit found on a card the expiry box keeps its
    // value.
    if (!onCard) {
        box<qe::widgets::DateEdit>("ExpDate").setValue(
            qe::OleDate::fromDateTime(found.value(6).toDateTime()));
        if (found.value(7).toInt() == 1)
            say(u"产品已经过期，请检查"_s);
    }
    // Needed even when the group is unchanged, because the serials themselves are among the things
    // findCoverage is given.
    checkCoverage();
}

void FrmAOscl::itemGroupChanged()
{
    auto &group = box<QComboBox>("itemgroup");
    // Without a group there is nothing to look up, and the contract boxes stay as they are.
    // lookUpItem comes through here with an empty group when the item is unknown.
    if (group.currentText().isEmpty())
        return;
    // The demand for a customer does not apply while viewing, when the user is not entering
    // anything. Otherwise a group without a customer is taken out again.
    if (windowMode() != WindowMode::Viewing && box("cstmrcode").text().isEmpty()) {
        say(u"请先输入客户编码"_s);
        group.setEditText(QString());
        return;
    }
    checkCoverage();
}

// Finds the service contract that covers the customer, the unit or the group as they stand in the
// boxes, and shows its number, end and deadlines.
void FrmAOscl::checkCoverage()
{
    // Cleared before the search, so that a failed or fruitless one leaves blanks and not the
    // contract of the customer or unit looked up before.
    for (const char *name : {"contractid", "cntrctdate", "respbydate", "resoldate"})
        box(name).clear();
    std::optional<Coverage> coverage;
    // A lookup that fails finds nothing.
    try {
        // The server's time is the moment handed over, so a workstation with a wrong clock gets
        // the same answer as the others.
        coverage = findCoverage({box("cstmrcode").text(), box("internalsn").text(),
                                 box("manufsn").text(), box<QComboBox>("itemgroup").currentText()},
                                qe::db::GetServerTime().toDateTime());
    } catch (const qe::db::DbError &) {
    }
    // No contract and a failed query both arrive here, and the user gets the same warning for
    // either. While viewing, the boxes just stay empty.
    if (!coverage) {
        if (windowMode() != WindowMode::Viewing)
            say(u"警告！没有服务合同担保"_s);
        return;
    }
    const QString stamp = u"yyyy-MM-dd hh:mm:ss"_s;
    box("contractid").setText(coverage->contract);
    // The contract's end is shown as a day, while the two deadlines below carry the time as well.
    box("cntrctdate").setText(coverage->end.toString(u"yyyy-MM-dd"_s));
    box("respbydate").setText(coverage->respondBy.toString(stamp));
    box("resoldate").setText(coverage->resolveBy.toString(stamp));
}

void FrmAOscl::lookUpItem()
{
    if (windowMode() == WindowMode::Viewing || box("itemcode").text().isEmpty())
        return;
    // Unlike lookUpSerial, this leaves the typed code in place, so it can be looked up once the
    // customer is entered.
    if (box("cstmrcode").text().isEmpty()) {
        say(u"请先输入客户编码"_s);
        return;
    }
    qe::db::Cursor item = run(u"select F_ItemNo, F_ItemName, F_ChildType from T_EItem "
                              "where F_ItemNo = ?"_s,
                              {box("itemcode").text()});
    const bool found = item.next();
    // Takes the item number as stored, or empties the box for an unknown item; the name follows
    // the same rule.
    box("itemcode").setText(found ? item.value(0).toString() : QString());
    box("itemname").setText(found ? item.value(1).toString() : QString());
    // The coverage is looked at again only when the item group changes with the item.
    const QString group = found ? item.value(2).toString() : QString();
    if (box<QComboBox>("itemgroup").currentText() == group)
        return;
    // For an unknown item the group becomes empty, and itemGroupChanged then returns at once
    // without touching the coverage.
    box<QComboBox>("itemgroup").setEditText(group);
    itemGroupChanged();
}

void FrmAOscl::chooseCustomer()
{
    frame::openPicker<frame::PickerWindow>(
        *this, u"frmQueryBCust"_s,
        [&](frame::PickerWindow &picker) {
            // The picker is aimed at the code box; name, contact, telephone and coverage come from
            // lookUpCustomer, which runs afterwards.
            picker.setTarget(frame::TextBoxTarget{&box("cstmrcode")});
        },
        [this] { lookUpCustomer(); });
}

void FrmAOscl::equipmentChanged(int col, int row)
{
    auto &g = m_equipment->grid();
    // Column 2 is the document number and 8 the quantity. Text that is not a number is emptied
    // after the message, so "12a" does not stay in the cell.
    if (col == 2 || col == 8) {
        if (!frame::isNumeric(g.text(row, col))) {
            say(u"请输入数字"_s);
            g.setText(row, col, QString());
        }
    } else if (col == 5) {
        qe::db::Cursor item =
            run(u"select F_ItemNo, F_ItemName from T_EItem where F_ItemNo = ?"_s, {g.text(row, 5)});
        // A known item supplies its name for column 6. An unknown one empties both cells, so a
        // code never stands beside the name of another item.
        const bool found = item.next();
        g.setText(row, 5, found ? item.value(0).toString() : QString());
        g.setText(row, 6, found ? item.value(1).toString() : QString());
    }
}

void FrmAOscl::addActivity()
{
    // The activity refers to the call by its number, so a call without one cannot have activities
    // yet.
    if (callid().text().isEmpty()) {
        say(u"服务编号不存在，请保存后再添加"_s);
        return;
    }
    // Stamped before the activity window is requested, so the response time is set even if no
    // window is obtained.
    box("respondate").setText(now());
    FrmAOclg *activity = FrmAOclg::newActivity(*this);
    if (!activity)
        return;
    // Type C marks a customer, the same code lookUpCustomer passes to findPartner. The list is
    // searched for it instead of relying on a position.
    activity->cardType().setCurrentIndex(frame::FindListIndex(activity->cardType(), u"C"_s));
    activity->box("cardcode").setText(box("cstmrcode").text());
    activity->box("cardname").setText(box("cstmrname").text());
    activity->box<QComboBox>("cntctcode").setEditText(box("cntctcode").text());
    // The user in charge takes the creator's position in the owner list: the two lists hold
    // the same users in the same order.
    auto &owners = activity->box<QComboBox>("ownercode");
    activity->box<QComboBox>("attenduser")
        .setCurrentIndex(frame::FindListIndex(owners, box<QComboBox>("createdby").currentText()));
    owners.setCurrentIndex(frame::FindListIndex(owners, box<QComboBox>("owner").currentText()));
    activity->box("parenttype").setText(ServiceCall);
    // Converting to a number and back removes blanks and leading zeros: " 0042" is filed as 42.
    activity->box("parentid").setText(QString::number(callid().text().trimmed().toLongLong()));
}

// A further solution window beside this one.
frame::CardWindow *FrmAOscl::solutionWindow()
{
    // The cast gives null both when no window came and when it is of another type. Callers must
    // therefore expect nullptr, as newSolution and openSolution do.
    auto *window = qobject_cast<frame::CardWindow *>(
        shell::WindowRegistry::instance().newWindow(u"FrmAOslt"_s));
    shell::MDIMain *main = shell::MDIMain::current();
    if (!window || !main)
        return nullptr;
    main->placeAtLeftOf(*window, *this);
    return window;
}

void FrmAOscl::newSolution()
{
    frame::CardWindow *solution = solutionWindow();
    if (!solution)
        return;
    // Adding starts before the item is filled in, so that beginning the new record cannot wipe the
    // values.
    solution->AddClick();
    solution->field<QLineEdit>(u"itemcode"_s).setText(box("itemcode").text());
    solution->field<QLineEdit>(u"itemname"_s).setText(box("itemname").text());
}

void FrmAOscl::openSolution(const QString &code)
{
    if (frame::CardWindow *solution = solutionWindow()) {
        // Uses the solution window the way a user would: the code goes into its find box and the
        // find button is pressed, so that order is required.
        solution->findBox().setText(code);
        solution->Command1Click();
    }
}

void FrmAOscl::suggestSolutions()
{
    // The finder stays open beside the call and hands the ticked solutions back through
    // appendSolution; the actual resolution time is stamped whether or not one is chosen.
    box("resolondate").setText(now());
    QWidget *finder = shell::WindowRegistry::instance().window(u"FrmAFindoslt"_s);
    if (!finder)
        return;
    // The finder is known here as a plain widget; the cast asks whether it can offer solutions. If
    // it can, it receives this window as the one to call back.
    if (auto *solutions = dynamic_cast<suiteapp::OffersSolutions *>(finder))
        solutions->handTo(*this);
    if (shell::MDIMain *main = shell::MDIMain::current())
        main->placeAtLeftOf(*finder, *this);
}

// Lets the user make a serial number for the calling customer in the serial window and takes the
// last one made into the call.
void FrmAOscl::createSerial()
{
    const QString customer = box("cstmrcode").text();
    if (customer.isEmpty()) {
        say(u"请先输入客户编码"_s);
        return;
    }
    // Emptied before each run, so that rows found after the window closes can only come from this
    // run. Without it, closing the window at once would bring back an earlier serial.
    m_serialRows->setMaxRows(0);
    auto *create = qobject_cast<captureapp::SerialPanelWindow *>(
        shell::WindowRegistry::instance().window(u"frmABCCreate"_s));
    if (!create)
        return;
    // One serial of the calling customer: the quantity, batch and partner are fixed.
    create->box(u"txtIntrSerial"_s).clear();
    create->box(u"txtISBZ"_s).clear();
    // The batch keeps what it holds.
    const std::pair<const char16_t *, std::optional<QString>> fixed[] = {
        {u"txtQuantity", u"1"_s}, {u"txtBatchnum", std::nullopt}, {u"txtCardCode", customer}};
    // An absent value means the box keeps its text and is merely made read-only, which an empty
    // string could not express, as it would clear the box.
    for (const auto &[name, value] : fixed) {
        QLineEdit &edit = create->box(QString::fromUtf16(name));
        if (value)
            edit.setText(*value);
        edit.setReadOnly(true);
    }
    // The partner is the call's customer: its picker stays off.
    if (auto *partners = create->findChild<QPushButton *>(u"cmdQueryCard"_s))
        partners->setEnabled(false);
    // Hands over the hidden grid as the place for the new serials; it must happen before the
    // window is shown.
    create->setSpdBarCode(*m_serialRows);
    // The rest is passed as a callback, since the serial is known only once the window has closed.
    create->showModalFor(*this, [this] {
        // Nothing made (the window closed without a run): the serial stays as it was.
        if (const int last = m_serialRows->maxRows(); last > 0) {
            // The last row is the latest serial. Column 4 goes into the own-serial box, and false
            // makes the look-up search by that box.
            box("internalsn").setText(m_serialRows->text(last, 4));
            lookUpSerial(false);
        }
    });
}

// Called by the finder for a ticked solution. The values must come in the column order of
// solutionLines, with the solution's code first.
void FrmAOscl::appendSolution(const QStringList &columns)
{
    qe::widgets::Grid &grid = m_solutions->grid();
    // Rows count from 1, so the new line's number is also the new row count: after two lines the
    // next is row 3. The grid must grow before the text is set.
    const int row = grid.maxRows() + 1;
    grid.setMaxRows(row);
    for (int col = 1; col <= columns.size(); ++col)
        grid.setText(row, col, columns.at(col - 1));
}

void FrmAOscl::UpdateClick()
{
    // An empty number means that no call is shown, so there is nothing to change and no message is
    // needed.
    if (callid().text().isEmpty())
        return;
    if (closed()) {
        say(u"单据已经完成，不能修改"_s);
        return;
    }
    CardWindow::UpdateClick();
}

bool FrmAOscl::checkOwnFields()
{
    // The order decides which message comes first when both are empty: the customer, then the
    // subject. One message is shown per attempt.
    const struct {
        const char *field;
        const char *message;
    } required[] = {{"cstmrcode", "客户不能为空，请填写"}, {"subject", "主题不能为空，请填写"}};
    for (const auto &r : required) {
        // Within this class field is the card's look-up of a widget by name, not the frame::field
        // that declares fields above.
        QWidget &w = field(QString::fromLatin1(r.field));
        // fieldText reads either kind of widget, as the customer is a line edit and the subject a
        // text area. Blanks alone count as empty.
        if (frame::fieldText(w).trimmed().isEmpty()) {
            say(QString::fromUtf8(r.message));
            w.setFocus();
            return false;
        }
    }
    // The expense lines are judged last, once the card's own fields are filled.
    return m_expenses->linesComplete();
}

void FrmAOscl::DeleteClick()
{
    if (!callid().text().trimmed().isEmpty()) {
        // Both conditions must hold for a delete: the status is still 未清 and there is no closing
        // date. A call that is merely 未决 is refused.
        if (box<QComboBox>("status").currentText() != FixedStatuses[0] ||
            !box("closedate").text().isEmpty()) {
            say(u"单据已经处理或者结算，不能删除"_s);
            return;
        }
        // As the call was shown; the delete decides again on the rows as stored.
        if (m_activities->grid().maxRows() > 0 || m_receipts->grid().maxRows() > 0 ||
            m_issues->grid().maxRows() > 0 || m_expenses->grid().maxRows() > 0) {
            say(FollowedUp);
            return;
        }
    }
    CardWindow::DeleteClick();
}

void FrmAOscl::loadOwnLists()
{
    // A list that fails to read says why and the next is read all the same; only the return
    // visits leave their error to the showing of the call, which then ends.
    const auto own = [this](auto &list) { trapped([&list] { list.load(); }); };
    // Goes through the helper so that a failure here does not keep the lists below from being
    // read.
    own(*m_activities);
    own(*m_solutions);
    own(*m_equipment);
    own(*m_process);
    // A failure leaves the method at this line, so the expenses, receipts and issues after it are
    // not read in that case.
    m_visits->load();
    own(*m_expenses);
    own(*m_receipts);
    own(*m_issues);
}

// Stores the lines and notes in m_firstEntryStored whether a first process record was written.
// storeFirstEntry is asked only when the process grid is empty, so calls with records gain no
// extra one.
void FrmAOscl::saveOwnLines()
{
    m_solutions->save();
    m_equipment->save();
    // Every call keeps at least one process record, the one that says it was made; a closed
    // call is refused one and stored without.
    m_firstEntryStored = m_process->grid().maxRows() == 0 && m_process->storeFirstEntry();
    m_expenses->save();
}

void FrmAOscl::ownLinesSaved()
{
    m_expenses->saved();
    // exchange reads the flag and resets it in one step, so the reload happens once, after the
    // save that wrote the first entry, and a later save does not repeat it. The reload is what
    // brings that entry into the grid.
    if (std::exchange(m_firstEntryStored, false))
        m_process->load();
}

// Returns the message that forbids the delete, or an empty string when it may go ahead. The row
// locks last until the transaction ends, so this must run in the same transaction as deleteRecord
// to protect it.
QString FrmAOscl::deleteRefusal(const QString &key)
{
    // The call as stored now, locked: a call another workstation dealt with or closed
    // meanwhile stays. Activities, documents and expense claims filed under the call are read
    // under the delete's lock, so one filed meanwhile keeps the call, and one being filed
    // waits for the delete's end.
    qe::db::Cursor call =
        run(u"select f_status, f_closedate from t_oscl where f_callid = ? for update"_s, {key});
    // An unsettled call is expected to have a null closing date in the table, where DeleteClick
    // tests the box for empty text. If the row is gone already, this check raises no objection.
    if (call.next() && (call.value(0).toString() != FixedStatuses[0] || !call.value(1).isNull()))
        return u"单据已经处理或者结算，不能删除"_s;
    // Receipts and issues name their call in F_PartNo with this prefix: call 42 is FWHJ42.
    // Activities and expense claims use the bare number.
    const QString reference = u"FWHJ"_s + key;
    // One row is enough to refuse, hence the limit of 1. The expense query joins the lines, so a
    // claim's header without lines does not hold the call back.
    const struct {
        QString sql;
        QVariantList params;
    } followUps[] = {
        {u"select 1 from t_oclg where f_parenttype = ? and f_parentid = ? limit 1 for update"_s,
         {ServiceCall, key}},
        {u"select 1 from t_oign where F_PartNo = ? limit 1 for update"_s, {reference}},
        {u"select 1 from t_oige where F_PartNo = ? limit 1 for update"_s, {reference}},
        {u"select 1 from t_ojwo h join t_jwo1 l on l.F_TransId = h.F_TransId where "
         "h.F_TransType = 'oscl' and h.F_BaseRef = ? limit 1 for update"_s,
         {key}}};
    for (const auto &f : followUps)
        if (run(f.sql, f.params).next())
            return FollowedUp;
    // The empty string is the permission to delete.
    return {};
}

void FrmAOscl::deleteRecord(const QString &key)
{
    // The base deletes the call and the loop below its own lines: solutions, equipment, process
    // records and return visits. Activities, receipts, issues and expense lines need no delete
    // here, since deleteRefusal turns down a call that has them. A new list stored by f_callid
    // needs its table added, or its rows stay behind.
    CardWindow::deleteRecord(key);
    for (const char *table : {"t_scl1", "t_scl4", "t_scllc", "t_sclhf"})
        run(u"delete from %1 where f_callid = ?"_s.arg(QLatin1StringView(table)), {key});
}

} // namespace crmapp
