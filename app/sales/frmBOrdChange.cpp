#include "frmBOrdChange.h"

#include "app/frame/Bindings.h"
#include "app/frame/CounterProposal.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NewNumber.h"

#include "SalesFields.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "platform/db/Connection.h"
#include "platform/db/DocumentNumbers.h"
#include "platform/db/Transaction.h"
#include "platform/db/Trap.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/NodeTree.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/planning/clsBusPOrderChk.h"
#include "rules/sales/clsBusBOrdChange.h"
#include "rules/sales/clsBusBOrderh.h"
#include "rules/sales/clsBusBOrderi.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::FieldKind;
using frame::ReadAs;
using frame::WindowMode;
using toolbar::Command;

namespace {

// Whether the notice is stored as applied now, its row locked until the transaction ends: a
// notice another workstation applied since it was shown here is modified and deleted no more.
bool appliedNow(double upNo)
{
    return qe::db::Connection::ofThread()
        .exec({u"select 1 from T_BOrdChange where F_upNo = ? and F_Flags = 1 for update"_s,
               {qe::db::exactNumber(upNo)}})
        .next();
}

const QString Kinds = u"变更分类"_s;
const QString Details = u"变更资料"_s;
const QString Caption = u"销售—订单变更通知单"_s;
const QString RootText = u"最近12个月所有销售变更单号"_s;

// The new values, each usable while its change kind is ticked.
const std::pair<const char16_t *, const char16_t *> NewValues[] = {{u"chkQtyUp", u"txtNewQty"},
                                                                   {u"ChkBackQty", u"txtBackQty"},
                                                                   {u"chkDateUp", u"txtNewDate"},
                                                                   {u"chkOther", u"txtOther"}};

frame::FieldBinding tick(const QString &name, const QString &caption, const QString &property,
                         int row, int column, const QString &page = {})
{
    return box(name, caption, property, row, column, page).as(FieldKind::Tick);
}

// A value the notice shows beside its caption and the window fills: the notice's number and
// day, and the batch's stored values.
frame::FieldBinding shown(const QString &name, const QString &caption, const QString &property,
                          int row, int column, const QString &page = {})
{
    return box(name, caption, property, row, column, page).as(FieldKind::Label);
}

frame::FieldBinding lines(const QString &name, const QString &label, const QString &property,
                          int row)
{
    return box(name, label, property, row, 0, Details).as(FieldKind::Lines).at(row, 0, 3);
}

frame::FormDeclaration noticeWindow()
{
    using S = frame::CommandState;
    return {
        .window = {.formName = u"frmBOrdChange"_s, .caption = Caption, .logCode = u"Bap007"_s},
        .toolbarName = u"tlbBOrdChange"_s,
        .fields = {shown(u"lblUpNo"_s, u"变更单号"_s, u"UpNo"_s, 0, 0),
                   shown(u"lblUpDate"_s, u"变更日期"_s, u"Update"_s, 0, 1),
                   box(u"txtProdNo"_s, u"订单批号"_s, u"ProdNo"_s, 1, 0),
                   // The batch's item, customer and customer order number are stored as
                   // the order review holds them, blanks and all.
                   shown(u"lblItemNo"_s, u"物料编号"_s, u"ItemNo"_s, 1, 1).read(ReadAs::Typed),
                   shown(u"lblCustNo"_s, u"客户代号"_s, u"CustNo"_s, 2, 0).read(ReadAs::Typed),
                   shown(u"lblOldCorderNo"_s, u"客户订单号"_s, u"OldcorderNo"_s, 2, 1)
                       .read(ReadAs::Typed),
                   tick(u"chkCancel"_s, u"取消订单"_s, u"Cancel"_s, 1, 2),
                   tick(u"chkQtyUp"_s, u"数量变更"_s, u"QtyUp"_s, 0, 0, Kinds),
                   shown(u"lblOldQty"_s, u"原订单数量"_s, {}, 0, 1, Kinds),
                   box(u"txtNewQty"_s, u"新订单数量"_s, u"NewQty"_s, 0, 2, Kinds),
                   tick(u"ChkBackQty"_s, u"备品变更"_s, {}, 1, 0, Kinds),
                   shown(u"lblBackQty"_s, u"原备品数量"_s, {}, 1, 1, Kinds),
                   box(u"txtBackQty"_s, u"新备品数量"_s, u"NewBkQty"_s, 1, 2, Kinds),
                   tick(u"chkDateUp"_s, u"交期变更"_s, u"DateUp"_s, 2, 0, Kinds),
                   shown(u"lblOldDate"_s, u"原交期"_s, u"Oldate"_s, 2, 1, Kinds),
                   box(u"txtNewDate"_s, u"新交期"_s, u"NewDate"_s, 2, 2, Kinds).noDateReadsEmpty(),
                   tick(u"chkOther"_s, u"其它变更"_s, {}, 3, 0, Kinds),
                   box(u"txtOther"_s, {}, u"Other"_s, 4, 0, Kinds).as(FieldKind::Lines).at(4, 0, 3),
                   lines(u"txtUpCause"_s, u"变更原因"_s, u"UpCause"_s, 0),
                   lines(u"txtUpDesc"_s, u"变更内容"_s, u"UpDesc"_s, 1),
                   box(u"txtPurDesc"_s, u"采购回复"_s, u"PurDesc"_s, 2, 0, Details),
                   box(u"txtWhDesc"_s, u"仓库回复"_s, u"WhDesc"_s, 2, 1, Details),
                   box(u"txtSgDesc"_s, u"生管回复"_s, u"SgDesc"_s, 3, 0, Details),
                   box(u"txtEgDesc"_s, u"工程回复"_s, u"EgDesc"_s, 3, 1, Details),
                   box(u"txtBsDecide"_s, u"业务决定"_s, u"BsDecide"_s, 4, 0, Details),
                   box(u"txtBurden"_s, u"责任归属"_s, u"Burden"_s, 4, 1, Details),
                   box(u"txtDeal"_s, u"处理方案"_s, u"Deal"_s, 5, 0, Details)},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Right, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
        .treeName = u"tvwBOrdChange"_s,
        .treeHeading = u"销售变更通知单                X"_s,
    };
}

// A quantity as the notice shows it: at most four decimals, no nought before the point, the
// point always written ("100.", ".5", ".").
QString quantityText(double value)
{
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.startsWith(u"0."_s))
        text.remove(0, 1);
    else if (text.startsWith(u"-0."_s))
        text.remove(1, 1);
    return text;
}

// The notices of the twelve newest months that have any, newest month first: each month as
// "yyyy-MM" with its notice numbers, highest first.
QList<std::pair<QString, QStringList>> noticesByMonth()
{
    salesrules::clsBusBOrdChange notices;
    QList<core::clsBOrdChange> months;
    QList<core::clsBOrdChange> all;
    notices.QueryMonthDate(months);
    notices.QueryUpNo(all);
    QList<std::pair<QString, QStringList>> grouped;
    for (const core::clsBOrdChange &m : std::as_const(months)) {
        const QString month = m.Update.toText().left(7);
        QStringList numbers;
        for (const core::clsBOrdChange &n : std::as_const(all))
            if (n.Update.toText().left(7) == month)
                numbers.append(QString::number(n.UpNo, 'f', 0));
        grouped.append({month, numbers});
    }
    return grouped;
}

} // namespace

frmBOrdChange::frmBOrdChange(QWidget *parent)
    : FormWindow(noticeWindow(), nullptr, parent), tvwBOrdChange(recordTree()),
      cmdBOrdChange(new QPushButton(u"生效变更（&O）"_s, this))
{
    cmdBOrdChange->setObjectName(u"cmdBOrdChange"_s);
    static_cast<QGridLayout *>(form().layout())->addWidget(cmdBOrdChange, 0, 5);
    for (QPlainTextEdit *text : form().findChildren<QPlainTextEdit *>())
        text->setFixedHeight(text->fontMetrics().lineSpacing() * 3 + 12);
    // The tree as wide as its root's text, which names the notices it lists.
    tvwBOrdChange->setFixedWidth(std::max(
        tvwBOrdChange->width(), tvwBOrdChange->fontMetrics().horizontalAdvance(RootText) + 40));
    addTreeBody(&form());

    // A click beside the notices shows the chosen one again.
    handle(tvwBOrdChange, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { ShowNotice(); });
    handle(tvwBOrdChange, &qe::widgets::NodeTree::spaceClick, [this] { ShowNotice(); });
    auto &batch = field<QLineEdit>(u"txtProdNo"_s);
    handle(&batch, &QLineEdit::textChanged, [this](const QString &) { batchChanged(); });
    frame::onLostFocus(batch, [this] { leaveBatch(); });
    frame::onLostFocus(field<QLineEdit>(u"txtNewQty"_s), [this] { leaveNewQty(); });
    frame::onLostFocus(field<QLineEdit>(u"txtNewDate"_s), [this] { leaveNewDate(); });
    for (auto [kind, value] : NewValues)
        handle(&field<QCheckBox>(QString::fromUtf16(kind)), &QCheckBox::clicked,
               [this, kind, value](bool on) {
                   // The date and the other change open their box in every mode, the
                   // quantities only while a notice is entered.
                   const QString name = QString::fromUtf16(kind);
                   if (windowMode() != WindowMode::Viewing || name == u"chkDateUp"_s ||
                       name == u"chkOther"_s)
                       setOpen(QString::fromUtf16(value), on);
               });
    handle(&field<QCheckBox>(u"chkCancel"_s), &QCheckBox::clicked, [this](bool on) {
        if (on)
            cancelTicked();
    });
    handle(cmdBOrdChange, &QPushButton::clicked, [this](bool) { apply(); });
    commands().on(Command::Print, [this] { openPrintWindow(u"FrmQueryBOrdChange1"_s); });
    commands().on(Command::Query, [this] { openPrintWindow(u"FrmQueryBOrdChange2"_s); });
}

void frmBOrdChange::rightsStep()
{
    ApplyToolbarRightsWithPrint(bar(), true);
    // Taking a notice into effect follows the approve right as it stands at each toolbar
    // change.
    m_approveRight = readRightsRow().ApprovedRight == 1;
}

QString frmBOrdChange::shownDocumentNumber() const
{
    return text(u"lblUpNo"_s);
}

void frmBOrdChange::Form_Load()
{
    fields().limitToTable(u"T_BOrdChange"_s, &core::clsBOrdChange::staticType());
    shell::ClearForm(form());
    setMode(WindowMode::Viewing);
    lockEntries();
    LoadMonthTree();
    showFirst();
}

bool frmBOrdChange::showsRecord() const
{
    return tvwBOrdChange->nodeCount() > 1;
}

QString frmBOrdChange::text(const QString &name) const
{
    return frame::fieldText(field(name));
}

void frmBOrdChange::setText(const QString &name, const QString &text)
{
    frame::setFieldText(field(name), text);
}

bool frmBOrdChange::ticked(const QString &name) const
{
    return field<QCheckBox>(name).isChecked();
}

// A new value only while its change kind is ticked; the cancel box only while a notice is
// entered.
void frmBOrdChange::lockEntries(bool keepsQuantities)
{
    const bool editing = windowMode() != WindowMode::Viewing;
    for (auto [kind, value] : NewValues) {
        const QString box = QString::fromUtf16(value);
        if (keepsQuantities && !editing && (box == u"txtNewQty"_s || box == u"txtBackQty"_s))
            continue;
        setOpen(box, editing && ticked(QString::fromUtf16(kind)));
    }
    field(u"chkCancel"_s).setEnabled(editing);
}

void frmBOrdChange::setOpen(const QString &name, bool open)
{
    QWidget &box = field(name);
    if (auto *line = qobject_cast<QLineEdit *>(&box))
        line->setReadOnly(!open);
    else
        static_cast<QPlainTextEdit &>(box).setReadOnly(!open);
}

// The change kinds of the last notice go with it: all but the spare quantity's, and the
// batch's stored values.
void frmBOrdChange::ClearChangeKinds()
{
    for (const QString &name : {u"chkQtyUp"_s, u"chkDateUp"_s, u"chkOther"_s, u"chkCancel"_s})
        field<QCheckBox>(name).setChecked(false);
    for (const QString &name :
         {u"lblItemNo"_s, u"lblOldQty"_s, u"lblOldDate"_s, u"lblOldCorderNo"_s, u"lblCustNo"_s})
        setText(name, {});
}

// Emptying the boxes leaves the labels: a notice given up or deleted takes its number and day
// with it.
void frmBOrdChange::forgetNumber()
{
    setText(u"lblUpNo"_s, {});
    setText(u"lblUpDate"_s, {});
}

void frmBOrdChange::LoadMonthTree()
{
    if (!tvwBOrdChange->isEnabled())
        return;
    m_serverNow = salesrules::clsBusBOrderh().ServerDate();
    tvwBOrdChange->removeAll();
    QTreeWidgetItem *root = tvwBOrdChange->addNode(nullptr, RootText);
    root->setExpanded(true);
    for (const auto &[month, numbers] : noticesByMonth()) {
        QTreeWidgetItem *node = tvwBOrdChange->addNode(root, month + u"月份变更单号"_s);
        for (const QString &number : numbers)
            tvwBOrdChange->addNode(node, number);
    }
}

QString frmBOrdChange::firstNoticeNumber()
{
    const QList<std::pair<QString, QStringList>> months = noticesByMonth();
    return months.isEmpty() ? QString() : months.first().second.value(0);
}

void frmBOrdChange::showFirst()
{
    if (tvwBOrdChange->nodeCount() > 1) {
        tvwBOrdChange->selectNode(tvwBOrdChange->node(3));
        ShowNotice();
    } else {
        tvwBOrdChange->selectNode(tvwBOrdChange->node(1));
    }
    refreshCommands();
}

void frmBOrdChange::TreeviewClick()
{
    trapped([this] { ShowNotice(); }, {.icon = qe::ui::Icon::Critical, .title = Caption});
}

void frmBOrdChange::ShowNotice()
{
    const QTreeWidgetItem *node = tvwBOrdChange->currentItem();
    if (!node || node == tvwBOrdChange->node(1) || node->text(0).endsWith(u"变更单号"_s))
        return;
    core::clsBOrdChange notice;
    notice.UpNo = node->text(0).toDouble();
    salesrules::clsBusBOrdChange().QueryRecord(notice);
    // A cancel mark other than 0 and 1 leaves the box as it stood.
    auto &cancel = field<QCheckBox>(u"chkCancel"_s);
    const bool cancelShown = cancel.isChecked();
    fields().show(notice);
    if (notice.Cancel != 0 && notice.Cancel != 1)
        cancel.setChecked(cancelShown);
    setText(u"lblUpNo"_s, node->text(0));
    setText(u"txtProdNo"_s, QString::number(notice.ProdNo, 'f', 0));
    setText(u"lblOldQty"_s, qe::numberText(notice.OldQty));
    setText(u"lblBackQty"_s, qe::numberText(notice.OldBkQty));
    field<QCheckBox>(u"ChkBackQty"_s).setChecked(notice.NewBkQty != 0);
    field<QCheckBox>(u"chkOther"_s).setChecked(!notice.Other.trimmed().isEmpty());
    cmdBOrdChange->setEnabled(notice.Flags != 1);
    lockEntries(true);
}

void frmBOrdChange::batchChanged()
{
    if (windowMode() == WindowMode::Viewing)
        return;
    const double batch = frame::numericValue(field<QLineEdit>(u"txtProdNo"_s).text());
    const auto clear = [this] {
        for (const QString &name : {u"lblItemNo"_s, u"lblOldQty"_s, u"lblOldDate"_s, u"lblCustNo"_s,
                                    u"lblBackQty"_s, u"lblOldCorderNo"_s})
            setText(name, {});
    };
    // A new notice without a number only loses the old values when the batch has no
    // requirement row.
    if (text(u"lblUpNo"_s).isEmpty()) {
        core::clsPOrder order;
        order.ProdNo = batch;
        if (planrules::clsBusPOrder().QueryItem(order) == 0)
            clear();
        return;
    }
    core::clsPOrderChk review;
    review.ProdNo = batch;
    if (planrules::clsBusPOrderChk().QueryProdNoView(review) == 2)
        return clear();
    setText(u"lblItemNo"_s, review.ItemNo);
    setText(u"lblOldQty"_s, quantityText(review.OrderCount));
    setText(u"lblOldDate"_s, review.DeliverDate.isZero() ? QString() : review.DeliverDate.toText());
    core::clsBOrderi line;
    line.ProdNo = batch;
    salesrules::clsBusBOrderi().QueryBkQty(line);
    setText(u"lblBackQty"_s, quantityText(line.BkQty));
    setText(u"lblCustNo"_s, review.CustNo);
    setText(u"lblOldCorderNo"_s, review.COrderNo);
}

void frmBOrdChange::leaveBatch()
{
    auto &batch = field<QLineEdit>(u"txtProdNo"_s);
    if (batch.text().trimmed().isEmpty() || !text(u"lblItemNo"_s).isEmpty())
        return;
    say(u"订单批号不存在，请检查"_s);
    batch.clear();
    batch.setFocus();
}

void frmBOrdChange::cancelTicked()
{
    core::clsBOrderi line;
    line.ProdNo = frame::numericValue(field<QLineEdit>(u"txtProdNo"_s).text().trimmed());
    if (salesrules::clsBusBOrderi().QueryOutQtyProdNo(line) == 1 && line.OutQty != 0) {
        field<QCheckBox>(u"chkCancel"_s).setChecked(false);
        say(u"此订单批号已经出货，不能再取消订单"_s);
    }
}

void frmBOrdChange::leaveNewQty()
{
    auto &qty = field<QLineEdit>(u"txtNewQty"_s);
    const QString text = qty.text().trimmed();
    if (text.isEmpty())
        return;
    // A text that is no number is emptied before its message; a number refused is emptied
    // after it.
    const auto refuse = [&](const QString &message) {
        say(message);
        qty.clear();
        qty.setFocus();
    };
    if (!frame::isNumeric(text)) {
        qty.clear();
        say(u"只能输入数字，请重新输入！"_s);
        qty.setFocus();
        return;
    }
    if (windowMode() == WindowMode::Viewing)
        return;
    const double wanted = frame::numericValue(text);
    if (wanted == frame::numericValue(this->text(u"lblOldQty"_s)))
        return refuse(u"变更的数量和原数量相等，不需要变更"_s);
    core::clsBOrderi line;
    line.ProdNo = frame::numericValue(field<QLineEdit>(u"txtProdNo"_s).text().trimmed());
    if (salesrules::clsBusBOrderi().QueryOutQtyProdNo(line) == 1 && wanted < line.OutQty)
        refuse(u"已经出货数量 大于 新数量， 不合理，请重新输入"_s);
}

void frmBOrdChange::leaveNewDate()
{
    auto &date = field<QLineEdit>(u"txtNewDate"_s);
    if (date.text().isEmpty())
        return;
    const std::optional<QDate> wanted = frame::shownDayOf(date.text());
    if (!wanted) {
        say(u"不是日期格式，请重新输入"_s);
        date.clear();
        return;
    }
    // An old date that cannot be read (none shown) cannot be compared: the conversion says
    // so and the typed date stays.
    const std::optional<QDate> old = frame::shownDayOf(text(u"lblOldDate"_s));
    if (!old)
        frame::refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    if (wanted == old) {
        say(u"新旧交期不能一样，请重新输入"_s);
        date.clear();
    }
}

void frmBOrdChange::AddClick()
{
    // Adding before the form is emptied: the emptied batch runs its look-up, which takes the
    // old values of the notice shown before, its old spare quantity too.
    setMode(WindowMode::Adding);
    shell::ClearForm(form());
    ClearChangeKinds();
    field<QCheckBox>(u"ChkBackQty"_s).setChecked(false);
    salesrules::clsBusBOrdChange notices;
    core::clsSItemNo counter;
    notices.QueryChkitemiNo(counter);
    if (const QString number = frame::counterProposal(counter, notices.QueryTF());
        !number.isEmpty())
        setText(u"lblUpNo"_s, number);
    if (!counter.FnDate.isZero())
        setText(u"lblUpDate"_s, counter.FnDate.toText());
    tvwBOrdChange->setEnabled(false);
    lockEntries();
    field(u"txtProdNo"_s).setFocus();
}

void frmBOrdChange::UpdateClick()
{
    if (!cmdBOrdChange->isEnabled()) {
        say(u"此订单批号已作了订单变更，不可以再修改！"_s);
        tvwBOrdChange->setFocus();
        return;
    }
    setMode(WindowMode::Modifying);
    tvwBOrdChange->setEnabled(false);
    lockEntries();
    // The new spare quantity opens only by its box's click.
    setOpen(u"txtBackQty"_s, false);
}

void frmBOrdChange::NullClick()
{
    // The new quantities stay as the entry left them: their boxes act only while entering.
    const bool quantityOpen = !field<QLineEdit>(u"txtNewQty"_s).isReadOnly();
    const bool spareOpen = !field<QLineEdit>(u"txtBackQty"_s).isReadOnly();
    forgetNumber();
    shell::ClearForm(form());
    ClearChangeKinds();
    setMode(WindowMode::Viewing);
    setOpen(u"txtNewQty"_s, quantityOpen);
    setOpen(u"txtBackQty"_s, spareOpen);
    tvwBOrdChange->setEnabled(true);
    tvwBOrdChange->setFocus();
    lockEntries(true);
    showFirst();
    offerOnlyAddWhenEmpty();
}

void frmBOrdChange::offerOnlyAddWhenEmpty()
{
    // With no notice left in the tree, a cancel or a delete offers only Add.
    if (tvwBOrdChange->nodeCount() <= 1)
        for (Command c : {Command::Query, Command::Print})
            commands().set(c, frame::CommandState::Off);
}

bool frmBOrdChange::CheckNoticeEntry()
{
    const auto empty = [this](const QString &name) { return text(name).trimmed().isEmpty(); };
    const std::pair<bool, const char16_t *> refusals[] = {
        {empty(u"lblUpNo"_s), u"变更单号不能为空！"},
        {empty(u"txtProdNo"_s), u"订单批号不能为空！"},
        {ticked(u"chkQtyUp"_s) && empty(u"txtNewQty"_s), u"新订单数量不能为空，请输入！"},
        {ticked(u"ChkBackQty"_s) && empty(u"txtBackQty"_s), u"新备品数量不能为空，请输入！"},
        {ticked(u"chkDateUp"_s) && empty(u"txtNewDate"_s), u"新日期不能为空，请输入！"},
        {ticked(u"chkOther"_s) && empty(u"txtOther"_s), u"其它 这栏不能为空，请输入！"},
        {!ticked(u"chkQtyUp"_s) && !ticked(u"ChkBackQty"_s) && !ticked(u"chkDateUp"_s) &&
             !ticked(u"chkOther"_s) && !ticked(u"chkCancel"_s),
         u"对此订单没有作任何的变更，不可以保存！"}};
    for (auto [refused, message] : refusals) {
        if (refused) {
            say(QString::fromUtf16(message));
            return false;
        }
    }
    return true;
}

void frmBOrdChange::renumbered(const QString &next)
{
    setText(u"lblUpNo"_s, next);
    qe::ui::msgBox(u"系统生成的变更单号已经存在，系统重新生成为"_s + next, qe::ui::Buttons::Ok,
                   qe::ui::Icon::Information, u"提示'"_s);
}

void frmBOrdChange::SaveClick()
{
    if (!CheckNoticeEntry())
        return;
    const bool adding = windowMode() == WindowMode::Adding;
    if (adding) {
        const double highest = shell::GetTodayMaxNo(u"t_bordchange"_s, u"F_UpNo"_s);
        if (frame::numericValue(text(u"lblUpNo"_s).trimmed()) <= highest)
            renumbered(QString::number(highest + 1, 'f', 0));
    }
    const bool newDate = ticked(u"chkDateUp"_s);
    if (newDate && !frame::shownDayOf(text(u"txtNewDate"_s))) {
        say(u"您输入的日期格式不正确，请重新输入！"_s);
        setText(u"txtNewDate"_s, {});
        return;
    }
    core::clsBOrdChange notice;
    fields().read(notice);
    notice.OldQty = frame::numericValue(text(u"lblOldQty"_s));
    notice.OldBkQty = frame::numericValue(text(u"lblBackQty"_s));
    // The new date is the day the box names, however the workstation writes it (checked above).
    if (newDate) {
        notice.NewDate = qe::OleDate::fromDate(*frame::shownDayOf(text(u"txtNewDate"_s)));
    } else {
        notice.DateUp = 0;
        notice.NewDate = {};
    }
    notice.Tabler = shell::Session::current().loginName;
    qe::OleDate::fromText(m_serverNow, &notice.TableTime);
    notice.Flags = 0;
    salesrules::clsBusBOrdChange notices;
    bool applied = false;
    // A notice applied elsewhere meanwhile keeps what it holds; the clerk is told as a modify of
    // an applied notice is, and the entry stays.
    // A new notice whose number another workstation stored since the look at today's highest
    // is stored under today's next number, which the clerk is told as by that look.
    const qint16 stored =
        adding
            ? frame::saveRenumbering(
                  notice.UpNo, [] { return shell::GetTodayNextNo(u"t_bordchange"_s, u"F_UpNo"_s); },
                  [this](double number) { renumbered(QString::number(number, 'f', 0)); },
                  [&] {
                      return qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                          if (shell::TodaysNumberStoredNow(u"T_BOrdChange"_s, u"F_UpNo"_s,
                                                           notice.UpNo))
                              return frame::NumberTakenMeanwhile;
                          return notices.AddRecord(notice);
                      });
                  })
            : qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
                  applied = appliedNow(notice.UpNo);
                  return applied ? 0 : notices.UpdateRecord(notice);
              });
    if (applied)
        return say(u"此订单批号已作了订单变更，不可以再修改！"_s);
    if (stored != 1)
        return;
    setMode(WindowMode::Viewing);
    tvwBOrdChange->setEnabled(true);
    if (adding)
        LoadMonthTree();
    tvwBOrdChange->setFocus();
    lockEntries();
    showFirst();
    form().findChild<QTabWidget *>(u"SSTab1"_s)->setCurrentIndex(0);
}

void frmBOrdChange::DeleteClick()
{
    if (!cmdBOrdChange->isEnabled())
        return refuseDeleteOfApplied();
    const QString number = text(u"lblUpNo"_s);
    if (number.isEmpty())
        return say(u"请选择需要删除的记录"_s);
    if (qe::ui::msgBox(u"警告！您确实需要删除变更单号为 "_s + number + u"的记录吗？"_s,
                       qe::ui::Buttons::OkCancel, qe::ui::Icon::None,
                       qe::ui::programTitle()) != qe::ui::Answer::Ok)
        return;
    core::clsBOrdChange notice;
    notice.UpNo = frame::numericValue(number.trimmed());
    bool applied = false;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        applied = appliedNow(notice.UpNo);
        return applied ? 0 : salesrules::clsBusBOrdChange().DeleteRecord(notice);
    });
    // Applied elsewhere since it was shown: refused as an applied notice is, and shown as stored.
    if (applied) {
        refuseDeleteOfApplied();
        ShowNotice();
        return;
    }
    if (deleted != 1)
        return;
    showNewestNotice();
}

void frmBOrdChange::showNewestNotice()
{
    shell::ClearForm(form());
    ClearChangeKinds();
    forgetNumber();
    LoadMonthTree();
    if (tvwBOrdChange->nodeCount() > 1) {
        tvwBOrdChange->selectNode(tvwBOrdChange->node(tvwBOrdChange->nodeCount()));
        ShowNotice();
    } else {
        tvwBOrdChange->selectNode(tvwBOrdChange->node(1));
    }
    refreshCommands();
    offerOnlyAddWhenEmpty();
}

void frmBOrdChange::refuseDeleteOfApplied()
{
    say(u"此订单批号已作了订单变更，不可以再删除！"_s);
    tvwBOrdChange->setFocus();
}

void frmBOrdChange::apply()
{
    const QString number = text(u"lblUpNo"_s);
    if (number.isEmpty())
        return;
    if (windowMode() != WindowMode::Viewing)
        return say(u"在修改或增加状态时不能生效变更，请操作完毕后再转入"_s);
    if (!m_approveRight)
        return say(u"您没有权限生效变更！"_s);
    const QString batchText = text(u"txtProdNo"_s);
    if (qe::ui::msgBox(u"您确实需要生效订单批号为 "_s + batchText + u" 变更吗?"_s,
                       qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
        return;
    constexpr qint16 noticeGone = 4;
    constexpr qint16 noDate = 5;
    constexpr qint16 batchMoved = 6;
    constexpr qint16 appliedMeanwhile = 7;
    // The notice locked first, as a save or delete of it takes it: one another workstation
    // deleted meanwhile applies nothing, nor does one it moved to a batch other than the one
    // the clerk confirmed, nor one it applied meanwhile (a notice is applied once, and a later
    // notice may have changed the batch since). What is applied is what the notice holds as stored now, under that
    // lock (another workstation may have changed it since it was shown): an empty or 0 new
    // value leaves the value the notice found before it. The batch's order rows, and the
    // order's amounts, change whole or not at all.
    const double confirmedBatch = frame::numericValue(batchText.trimmed());
    const qint16 applied = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        core::clsBOrdChange notice;
        notice.UpNo = frame::numericValue(number);
        if (!shell::NumberStoredNow(u"T_BOrdChange"_s, u"F_upNo"_s, notice.UpNo))
            return noticeGone;
        if (appliedNow(notice.UpNo))
            return appliedMeanwhile;
        salesrules::clsBusBOrdChange().QueryRecord(notice);
        if (notice.ProdNo != confirmedBatch)
            return batchMoved;
        if (notice.NewQty == 0)
            notice.NewQty = notice.OldQty;
        if (notice.NewDate.isZero())
            notice.NewDate = notice.Oldate;
        if (notice.NewDate.isZero())
            return noDate;
        if (notice.NewBkQty == 0)
            notice.NewBkQty = notice.OldBkQty;
        core::clsBOrderi line;
        line.ProdNo = notice.ProdNo;
        salesrules::clsBusBOrderi().QueryByProdNo(line);
        const qint16 status = notice.Cancel == 1                             ? 2
                              : notice.NewQty + notice.NewBkQty > line.OutQty ? 0
                                                                              : 1;
        const qint16 result = salesrules::clsBusBOrdChange().UpdateBOrderiRecord(
            notice, notice.ProdNo, shell::Session::current().loginName, status, 0);
        if (result == 1 && line.OrderNo != 0 &&
            salesrules::clsBusBOrderi().UpdateFCorLC(line.OrderNo) != 1)
            return 0;
        return result;
    });
    if (applied == noDate)
        throw qe::ui::StepFailed(QStringLiteral("类型不匹配"));
    if (applied == noticeGone) {
        showNewestNotice();
        return;
    }
    if (applied == batchMoved) {
        ShowNotice();
        return;
    }
    if (applied == appliedMeanwhile) {
        say(u"更新失败"_s);
        ShowNotice();
        return;
    }
    if (applied == 1) {
        cmdBOrdChange->setEnabled(false);
        field(u"chkCancel"_s).setEnabled(false);
    }
}

} // namespace salesapp
