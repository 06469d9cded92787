#include "frmMReqBuy.h"

#include "ProdLookups.h"
#include "app/engineering/ItemLookup.h"
#include "app/frame/ItemPicker.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"

#include <QAbstractButton>

namespace prodapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::WindowMode;

namespace {

const QString NumberField = u"txtReqNo"_s;
const QString DepartmentField = u"cboDepartmentID"_s;
const QString PersonField = u"txtUser"_s;

enum Column { ItemCol = 1, FinderCol = 2, NameCol = 3, QtyCol = 6, DeliverCol = 8 };

// An item still bought: one whose purchase flag is set.
std::optional<QVariantMap> purchasable(const QString &itemNo)
{
    const std::optional<core::clsEItem> item = engapp::findItem(itemNo);
    return item && item->PurItem == 1 ? std::optional(QVariantMap()) : std::nullopt;
}

// A line's delivery date when its item is taken: the server's today.
std::optional<QVariantMap> deliveredToday(const QString &)
{
    return QVariantMap{{u"DeliverDate"_s, QVariant::fromValue(shell::GetServerTime())}};
}

QList<frame::ColumnBinding> requisitionLines()
{
    const QStringList item = {u"ItemName"_s, u"ItemDesc"_s, u"Unit"_s};
    const QString noItem = u"物料编号不能为空，请填写!"_s;
    // An item number, a quantity or a delivery date of blanks is not empty: it goes on to be
    // looked up, or judged as a number or a date.
    return {
        column(u"ItemNo"_s, u"物料编号"_s, 12)
            .check(Check::required(noItem)
                       .when(Check::OnChange | Check::OnSave | Check::OnEnterAtEnd)
                       .asTyped())
            .check(Check::required(u"编号不能为空，请输入完整的记录后才可以新增！"_s)
                       .when(Check::OnAddLine))
            .check(Check::unique(u"该物料编号已存在，请重新添加！"_s))
            .check(Check::lookUp(engapp::itemLookUp(), u"物料编号不正确，请重新填写!"_s)
                       .fills(item)
                       .asTyped())
            .check(Check::lookUp(purchasable, u"该物料已经取消，不能下单"_s).fills(item))
            .check(Check::lookUp(deliveredToday, {}).fills({u"DeliverDate"_s})),
        frame::buttonColumn(2),
        column(u"ItemName"_s, u"品名"_s, 14).locked(),
        column(u"ItemDesc"_s, u"规格"_s, 14).locked(),
        column(u"Unit"_s, u"单位"_s, 6).locked(),
        column(u"ReqQty"_s, u"请购数量"_s, 10)
            .check(Check::required(u"请购数量不能为空"_s).when(Check::OnChange).asTyped())
            .check(Check::required(u"请购数量不能为空，请填写!"_s).when(Check::OnEnterAtEnd))
            .check(Check::required(u"请购数量不能为空，请填写！"_s))
            .check(Check::required(u"请购数量不能为空，请输入完整的记录后才可以新增！"_s)
                       .when(Check::OnAddLine))
            .check(Check::numeric(u"请购数量必须是数值型"_s).when(Check::OnChange))
            .check(Check::above(0, u"请购数量必须是大于0，请重填！"_s).when(Check::OnChange)),
        column(u"PurQtySum"_s, u"已购数量"_s, 10).locked(),
        column(u"DeliverDate"_s, u"预交时间"_s, 14)
            .check(Check::required(u"预交日期不能为空，请填写!"_s)
                       .when(Check::OnChange | Check::OnEnterAtEnd)
                       .asTyped())
            .check(Check::required(u"预交日期不能为空，请填写！"_s))
            .check(Check::required(u"预交日期不能为空，请输入完整的记录后才可以新增！"_s)
                       .when(Check::OnAddLine))
            .check(
                Check::date(u"预交日期必须为时间类型，请重填!"_s).when(Check::OnChange).asTyped()),
        column(u"Remark"_s, u"销售单号"_s, 11)};
}

DatedNoteDeclaration requisitionWindow()
{
    return {
        .document =
            {.window = {.formName = u"frmMReqBuy"_s,
                        .caption = u"生管制造—非批号请购单"_s,
                        .logCode = u"Map007"_s,
                        .loadsGridLayouts = true,
                        .centred = true,
                        .otherRightFlags = frame::OtherRightFlags::NoRight,
                        .rightsFormExact = true},
             .documentKind = u"非批号请购单"_s,
             .treeName = u"tvwMReqBuy"_s,
             .gridName = u"grdMReqBuyi"_s,
             .toolbarName = u"tbarMReqBuy"_s,
             .fields = {frame::textField(NumberField, u"请购单号"_s, 0, 0, u"ReqNo"_s),
                        frame::textField(u"txtReqDate"_s, u"请购日期"_s, 0, 1, u"ReqDate"_s)
                            .shortDateShown(),
                        frame::listField(DepartmentField, u"部门编号"_s, 1, 0),
                        frame::textField(PersonField, u"请购人"_s, 1, 1),
                        frame::textField(u"txtReqNote"_s, u"请购原因"_s, 2, 0, u"ReqNote"_s)},
             .columns = requisitionLines(),
             .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                             {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove},
                             {u"cmdGetNeedPurItem"_s, u"获取需采购物料&(Z)"_s,
                              frame::LineButton::Action::Own},
                             {u"CmdBySalerOrder"_s, u"依销售单采购"_s,
                              frame::LineButton::Action::Own}},
             .commands = frame::documentCommands(frame::DocumentCommands::NoModify),
             .headerEditorKind = 2,
             .enterAddsLine = true,
             .printWindow = u"FrmQueryMReqBuy"_s,
             .printRight = u"Mrp006"_s},
        .counterTable = u"t_mreqbuyh"_s,
        .lineTable = u"t_mreqbuyi"_s,
        .numberColumn = u"F_ReqNo"_s,
        .numberField = NumberField,
        .dateField = u"txtReqDate"_s,
        .departmentField = DepartmentField,
        .personField = PersonField,
        .personRefusal = u"请购人不存在，请重新输入！"_s,
        .questionTitle = u"非批号请购单分类"_s,
        .numberTaken = u"生成的请购单号已存在，系统自动处理请购单号为"_s,
        .noLines = u"该非批号请购单没有具体明细存在，不能保存，请添加明细"_s,
        .headerIncomplete = u"非批号请购单号、请购人、部门编号不能为空，请填写！"_s,
        .numberName = u"非批号请购单号"_s,
        .lineKeyColumn = ItemCol,
        .lineKeyName = u"物料编号"_s,
        .treeRestoresToolbar = true,
    };
}

} // namespace

frmMReqBuy::frmMReqBuy(QWidget *parent)
    : DatedNoteWindowOf(requisitionWindow(), &core::clsMReqBuyh::ReqNo,
                        &prodrules::clsBusMReqBuyh::GetItemByReqNo,
                        &prodrules::clsBusMReqBuyi::QueryMReqBuyi, parent)
{
    handle(&grid(), &qe::widgets::Grid::buttonClicked, [this](int col, int row) {
        if (col == FinderCol)
            pickItems(row);
    });
    handle(&lines(), &frame::GridBinding::changeAccepted, [this](int row, int col) {
        if (col == QtyCol || col == DeliverCol)
            frame::spreadWhileAlone(grid(), row, col);
    });
    handle(lineButton(u"cmdGetNeedPurItem"_s), &QAbstractButton::clicked,
           [this](bool) { pickLines(u"frmGetNeedPurItem"_s); });
    handle(lineButton(u"CmdBySalerOrder"_s), &QAbstractButton::clicked,
           [this](bool) { pickLines(u"frmOrderNeedPurItem"_s); });
}

// The two sources of lines: items short of their safety stock, and sales-order items not yet
// requisitioned. The picker lists them as it opens and appends the ticked items not on the
// requisition yet; an empty last line gives way to them.
void frmMReqBuy::pickLines(const QString &pickerName)
{
    auto &g = grid();
    frame::openPicker<frame::PickerWindow>(*this, pickerName, [&g](frame::PickerWindow &picker) {
        picker.setTarget(frame::LineGridTarget{&g, {ItemCol}, {}});
    });
}

void frmMReqBuy::ShowHeader(const core::clsMReqBuyh &header)
{
    showNoteHeader(header, header.DepartmentID);
    setFieldText(PersonField, loginName(header.UserID));
}

void frmMReqBuy::FillHeader(core::clsMReqBuyh &header, bool retakeNumber)
{
    fillNoteHeader(header, retakeNumber);
    header.UserID = userIdOf(fieldText(PersonField));
}

void frmMReqBuy::SaveClick()
{
    const int rows = grid().maxRows();
    if (m_mode == WindowMode::Adding && rows == 0) {
        say(note().noLines);
        return;
    }
    if (m_mode == WindowMode::Modifying && rows == 0) {
        endSave();
        return;
    }
    if (ask(u"在保存之前是否检测数据，保存后数据将无法移动，是否保存?"_s, note().questionTitle))
        saveWhole([this] { return writeNewRows(1); });
    else
        endSave();
}

bool frmMReqBuy::CheckPurchased(bool locked)
{
    qe::db::Cursor bought = qe::db::Connection::ofThread().exec(
        {u"select 1 from t_cpuri where F_ReqNo = ? limit 1"_s +
             (locked ? u" lock in share mode"_s : QString()),
         {shownNumber()}});
    if (!bought.next())
        return false;
    say(u"已经采购不能删除"_s);
    return true;
}

// A requisition that purchasing ordered from keeps all its lines.
void frmMReqBuy::DeleteClick()
{
    if (!CheckPurchased())
        DatedNoteWindow::DeleteClick();
}

// Asked again under the delete's lock: a purchase line naming the requisition that another
// workstation stored since the first check counts, and none can be stored until it ends.
bool frmMReqBuy::deleteRefused()
{
    return CheckPurchased(true);
}

// The item finder, offering purchasable items only, writes its pick from the clicked row on;
// once it has closed, the rows from there to the last show their items and today's delivery
// date, and typing goes on in the clicked row's quantity when any of them holds a known item.
void frmMReqBuy::pickItems(int row)
{
    if (row < 1 || m_mode == WindowMode::Viewing)
        return;
    frame::ItemPicker::pick(
        *this, {&grid(), row, ItemCol}, frame::ItemPicker::Offer::PurchaseItems, [this, row] {
            auto &g = grid();
            bool found = false;
            for (int r = row; r <= g.maxRows(); ++r) {
                if (const auto item = engapp::findItem(g.text(r, ItemCol).trimmed())) {
                    engapp::showItem(g, r, NameCol, *item);
                    g.setText(r, DeliverCol, shell::GetServerTime().toText());
                    found = true;
                }
            }
            if (found)
                frame::returnToCell(g, row, QtyCol);
        });
}

QString frmMReqBuy::shownDocumentNumber() const
{
    return fieldText(NumberField);
}

} // namespace prodapp
