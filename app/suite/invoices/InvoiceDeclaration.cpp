#include "InvoiceDeclaration.h"

#include "app/engineering/ItemLookup.h"

namespace suiteinvoice {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::column;
using frame::CommandState;
using toolbar::Command;

namespace {

const QString OtherPage = u"其他资料"_s;

// A stored invoice is final: Add while viewing, Save and Cancel while entering one.
QList<frame::CommandRow> invoiceCommands()
{
    using S = CommandState;
    return {
        {Command::Add, S::Right, S::Off, S::Off},   {Command::Update, S::Off, S::Off, S::Off},
        {Command::Delete, S::Off, S::Off, S::Off},  {Command::Query, S::Off, S::Off, S::Off},
        {Command::Refresh, S::Off, S::Off, S::Off}, {Command::Print, S::Off, S::Off, S::Off},
        {Command::Save, S::Off, S::On, S::On},      {Command::Null, S::Off, S::On, S::On},
    };
}

QList<frame::HeaderField> fieldsOf(const InvoiceDeclaration &d)
{
    using frame::listField;
    using frame::textField;
    using Kind = frame::HeaderField::Kind;
    // The partner comes first: writing it runs the partner change, whose defaults the stored
    // values written after it replace.
    return {
        textField(d.partnerField, d.partnerLabel, 0, 0, d.partnerProperty),
        textField(d.nameField, d.nameLabel, 1, 0, d.nameProperty),
        textField(u"txtcorderno"_s, u"参考编号"_s, 2, 0, d.referenceProperty),
        // An order type or currency no longer listed shows no entry.
        listField(OrderTypeField, u"订单类型"_s, 3, 0, u"OrderType"_s)
            .as(Kind::Choice)
            .whenUnlisted(frame::Unlisted::Cleared),
        textField(d.numberField, u"单据编号"_s, 0, 1, d.numberProperty).off(),
        textField(d.dateField, u"单据日期"_s, 1, 1, d.dateProperty).off(),
        // A delivery or posting date that is no date is not written: the empty date.
        textField(u"txtDueDate"_s, u"交货日期"_s, 2, 1, u"DueDate"_s).noDateReadsEmpty(),
        textField(u"txtTaxDate"_s, u"过帐日期"_s, 3, 1, u"TaxDate"_s).noDateReadsEmpty(),
        listField(CurrencyField, u"币别"_s, 0, 0, u"F_Currency"_s)
            .as(Kind::Choice)
            .whenUnlisted(frame::Unlisted::Cleared)
            .on(OtherPage),
        textField(u"txtAttn"_s, u"联系人"_s, 1, 0, u"Attn"_s).on(OtherPage),
        // The staff list shows "code-name"; only the code is stored, by the window.
        listField(d.staffField, d.staffLabel, 2, 0).as(Kind::Choice).on(OtherPage),
        // Terms no longer listed show no entry, as an unlisted order type or currency does.
        listField(d.termsField, d.termsLabel, 3, 0, d.termsProperty)
            .as(Kind::Choice)
            .whenUnlisted(frame::Unlisted::Cleared)
            .on(OtherPage),
        textField(u"txtPayMonth"_s, u"月"_s, 4, 0, u"PayMonth"_s).labelledAfter().on(OtherPage),
        textField(u"txtPayDay"_s, u"（天）"_s, 5, 0, u"PayDay"_s).labelledAfter().on(OtherPage),
        listField(AddressField, u"发票地址"_s, 6, 0, u"DeliverAddr"_s).on(OtherPage),
        textField(u"txtComments"_s, u"备注"_s, 7, 0, u"Comments"_s).on(OtherPage),
        textField(u"txtTotalBefore"_s, u"折扣前总计"_s, 0, 2, u"TotalBefore"_s)
            .off()
            .on(OtherPage),
        textField(u"txtDisCount"_s, u"折扣"_s, 1, 2, u"DisCount"_s).on(OtherPage),
        textField(u"txtgreight"_s, u"运费"_s, 2, 2, u"Greight"_s).on(OtherPage),
        textField(u"txtTax"_s, u"税收"_s, 3, 2, u"Tax"_s).off().on(OtherPage),
        textField(u"txtTotal"_s, u"折扣后总计"_s, 4, 2, u"Total"_s).off().on(OtherPage),
        // Only the "日记账" button stands beside the memo, no label.
        textField(MemoField, {}, 5, 2, u"jrnlMemo"_s).off().on(OtherPage),
    };
}

// The item master's name, specification, unit and customer item number of a typed item.
std::optional<QVariantMap> itemOf(const QString &itemNo)
{
    const std::optional<core::clsEItem> item = engapp::findItem(itemNo);
    if (!item)
        return std::nullopt;
    return QVariantMap{
        {u"ItemName"_s, item->ItemName}, {u"ItemDesc"_s, item->ItemDesc}, {u"Unit"_s, item->Unit}};
}

// A column the program fills from the item master, shown light green.
frame::ColumnBinding filled(frame::ColumnBinding c)
{
    return c.shaded(QColor(194, 233, 124));
}

// One of the columns the invoice keeps for documents it does not link yet.
frame::ColumnBinding unused(const QString &header)
{
    frame::ColumnBinding c = column({}, header, 0);
    c.design.hidden = true;
    return c;
}

QList<frame::ColumnBinding> columnsOf(const InvoiceDeclaration &d)
{
    const auto onChange = [](const Check &check) { return check.when(Check::OnChange); };
    // A line is whole for the next one when its cells hold text; blanks count as text.
    const auto atEnd = [](const QString &message) {
        return Check::required(message).when(Check::OnEnterAtEnd).asTyped();
    };
    const auto toAdd = [](const QString &message) {
        return Check::required(message).when(Check::OnAddLine).asTyped();
    };
    return {
        // The item number is stored as typed, so it is compared with the other lines and
        // looked up as typed too: blanks name no item.
        column(u"ItemNo"_s, u"产品编号"_s, 13.37)
            .read(frame::ReadAs::Typed)
            .check(onChange(Check::required(u"物料编号不能为空，请填写!"_s)))
            .check(Check::unique(u"该物料编号已存在，请重新添加！"_s).asTyped())
            .check(Check::lookUp(itemOf, u"物料编号不正确，请重新填写!"_s)
                       .fills({u"ItemName"_s, u"ItemDesc"_s, u"Unit"_s})
                       .asTyped())
            .check(atEnd(u"物料编号不能为空，请填写!"_s))
            .check(toAdd(u"编号不能为空，请输入完整的记录后才可以新增！"_s)),
        frame::buttonColumn(1.75, u"  "_s),
        column(u"ItemName"_s, u"品名"_s, 12).read(frame::ReadAs::Typed),
        filled(column(u"ItemDesc"_s, u"规格"_s, 18)),
        filled(column(u"Unit"_s, u"单位"_s, 4.25)),
        column(d.partnerItemProperty, u"客户料号"_s, 9).read(frame::ReadAs::Typed),
        // A quantity of blanks is not empty: it is no number.
        column(d.qtyProperty, u"数量"_s, 10.25)
            .check(onChange(Check::required(u"数量不能为空"_s)).asTyped())
            .check(Check::numeric(u"数量必须是数值型"_s))
            .check(Check::above(0, u"数量必须是大于0，请重填！"_s))
            .check(atEnd(u"数量不能为空，请填写!"_s))
            .check(toAdd(u"数量不能为空，请输入完整的记录后才可以新增！"_s)),
        column(u"Price"_s, u"单价"_s, 7.37)
            .check(atEnd(u"单价不能为空，请填写!"_s))
            .check(toAdd(u"单价不能为空，请输入完整的记录后才可以新增！"_s)),
        frame::buttonColumn(2, u" "_s),
        column(d.currencyProperty, u"币别"_s, 5.37)
            .list({})
            .check(toAdd(u"币别不能为空，请输入完整的记录后才可以新增！"_s)),
        column(u"Rate"_s, u"汇率"_s, 4.75),
        column(u"FcTotal"_s, u"FC总计"_s, 10.37),
        column(u"DisPerRow"_s, u"折扣"_s, 4.37).decimal(0, 100),
        column(u"TaxSort"_s, u"税项"_s, 5.25).list({}).read(frame::ReadAs::Typed),
        column(u"Tax"_s, u"税率"_s, 4.62),
        column(u"LcTotal"_s, u"LC总计"_s, 9.37),
        column(u"ProdNo"_s, u"订单批号"_s, 10.12),
        column(u"PrjCode"_s, u"项目代码"_s, 9).read(frame::ReadAs::Typed),
        column(d.orderProperty, d.orderHeading, 9).read(frame::ReadAs::Typed),
        column(u"Remark"_s, u"备注"_s, 20.62).read(frame::ReadAs::Typed),
        unused(u"科目"_s),
        unused(u"物料成本"_s),
        unused(u"目标单据类型"_s),
        unused(u"目标凭证代码"_s),
        unused(u"目标凭证行"_s),
        unused(u"基本凭证类型"_s),
        column(u"BaseCode"_s, u"基本凭证代码"_s, 9),
        column(u"BaseLine"_s, u"基本凭证行"_s, 9).read(frame::ReadAs::Typed),
    };
}

} // namespace

frame::DocumentDeclaration documentOf(const InvoiceDeclaration &d)
{
    return {
        .window = {.formName = d.formName,
                   .caption = d.kind,
                   .logCode = d.logCode,
                   .loadsGridLayouts = true,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .documentKind = d.kind,
        .treeName = d.treeName,
        .gridName = d.gridName,
        .toolbarName = d.toolbarName,
        .fields = fieldsOf(d),
        .columns = columnsOf(d),
        .lineButtons = {{u"cmdAddDetail"_s, u"添加明细&(A)"_s},
                        {u"cmdDeleteItem"_s, u"删除明细"_s, frame::LineButton::Action::Remove},
                        {u"cmdbydn"_s, d.pickerCaption, frame::LineButton::Action::Own}},
        .commands = invoiceCommands(),
        .headerEditorKind = 2,
        // Enter moves on from the partner, the order type and the remarks only.
        .enterMovesOnlyFrom = {d.partnerField, OrderTypeField, u"txtComments"_s},
        .enterAddsLine = true,
        // The load and Cancel lock the header; a finished save and a tree click leave it open.
        .headerLocking = frame::HeaderLocking::ByLoadAndCancel,
    };
}

} // namespace suiteinvoice
