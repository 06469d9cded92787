#include "frmBSample.h"

#include "SalesFields.h"
#include "app/frame/CalendarButton.h"
#include "app/frame/LostFocus.h"
#include "app/frame/NumericText.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/EnterMovesFocus.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/Customers.h"
#include "rules/sales/clsBusBSample.h"
#include "rules/warehouse/KeeperPlaceRules.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <cmath>

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::FieldKind;
using frame::WindowMode;
using toolbar::Command;

namespace {

const QString Caption = u"销售-样品管理"_s;
const QString NumberField = u"txtNumNo"_s;

frame::FieldBinding wide(const QString &name, const QString &label, const QString &property,
                         int row)
{
    return box(name, label, property, row, 0).at(row, 0, 3);
}

// A list finds a stored value by its entries' texts after the first "_" and shows its first
// entry for a value it lacks (which a save writes back unless another entry is chosen).
frame::FieldBinding list(const QString &name, const QString &label, const QString &property,
                         int row, int column)
{
    return box(name, label, property, row, column)
        .as(FieldKind::List)
        .entriesAfterUnderscore()
        .whenUnlisted(frame::Unlisted::FirstEntry);
}

// The lists a sample's place, type and use are chosen from.
const QStringList ChosenLists = {u"cboPlaceID"_s, u"cboSampleType"_s, u"cboUseful"_s};

frame::FormDeclaration sampleWindow()
{
    using S = frame::CommandState;
    return {
        .window = {.formName = u"frmBSample"_s,
                   .caption = Caption,
                   .logCode = u"Bap003"_s,
                   .centred = true,
                   .otherRightFlags = frame::OtherRightFlags::NoRight,
                   .rightsFormExact = true},
        .toolbarName = u"tbarBSample"_s,
        // The document bar: its tabulation, audit and approval buttons stay off here.
        .toolbarKind = frame::ToolbarKind::BandBar2,
        .fields = {box(u"txtCustNo"_s, u"客户代号"_s, u"CustNo"_s, 0, 0),
                   box(u"txtOrderNo"_s, u"客户订单号"_s, u"OrderNo"_s, 0, 1),
                   box(NumberField, u"样品编码"_s, u"NumNo"_s, 0, 2),
                   box(u"txtCItemNo"_s, u"客户料号"_s, u"CItemNo"_s, 1, 0),
                   box(u"txtItemName"_s, u"品名"_s, u"ItemName"_s, 1, 1),
                   box(u"txtItemdesc"_s, u"规格"_s, u"ItemDesc"_s, 1, 2),
                   box(u"txtModeDesc"_s, u"型号"_s, u"ModeDesc"_s, 2, 0).at(2, 0, 2),
                   box(u"txtTimbernumber"_s, u"变位"_s, u"TimberNumber"_s, 2, 2),
                   box(u"txtDeForm"_s, u"层数"_s, {}, 3, 0),
                   // A place id is stored as its entry reads, blanks and all.
                   list(u"cboPlaceID"_s, u"储位ID"_s, u"PlaceID"_s, 3, 1)
                       .read(frame::ReadAs::Typed),
                   box(u"txtTimber"_s, u"材质"_s, u"Timber"_s, 3, 2),
                   box(u"txtQty"_s, u"制作数量"_s, {}, 4, 0),
                   box(u"txtSendQty"_s, u"送出数量"_s, {}, 4, 1),
                   box(u"txtModeINo"_s, u"模号"_s, u"ModeINo"_s, 4, 2),
                   dateBox(u"txtCreaDate"_s, u"开单日"_s, u"CreaDate"_s, 5, 0),
                   dateBox(u"txtReqDate"_s, u"需求日"_s, u"ReqDate"_s, 5, 1),
                   dateBox(u"txtSenDate"_s, u"送样日"_s, u"SenDate"_s, 5, 2),
                   dateBox(u"txtOkDate"_s, u"确认日"_s, u"OkDate"_s, 6, 0),
                   list(u"cboSampleType"_s, u"样品类型"_s, u"SampleType"_s, 7, 0),
                   list(u"cboUseful"_s, u"用途"_s, u"Useful"_s, 7, 1),
                   wide(u"txtSamask"_s, u"样品要求"_s, u"Samask"_s, 8),
                   wide(u"txtAppgist"_s, u"申请依据"_s, u"Appgist"_s, 9),
                   box(u"txtAskEMP"_s, u"需求人"_s, u"AskEmp"_s, 10, 0),
                   box(u"txtTabler"_s, u"制表人"_s, u"Tabler"_s, 10, 1),
                   dateBox(u"txtTableTime"_s, u"制表时间"_s, u"TableTime"_s, 10, 2),
                   wide(u"txtRemark"_s, u"备注"_s, u"Remark"_s, 11).as(FieldKind::Lines)},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Off, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
        .enterMovesFocus = true,
        .treeName = u"tvwBSample"_s,
        .treeHeading = u"样品分类              X"_s,
        .printPanel = {{u"Command1"_s, u"样品/模具制作通知单"_s, u"FrmQueryBSample1"_s, u"Brp003"_s},
                       {u"Command2"_s, u"样品记录单"_s, u"FrmQueryBSample2"_s, u"Brp004"_s}},
    };
}

CustomerNoteDeclaration sampleNotes()
{
    return {.rootText = u"所有客户样品"_s,
            .emptyRootText = u"无样品单记录存在！"_s,
            .customerSuffix = u"号客户样品"_s,
            .counterTable = u"t_bsample"_s,
            .numberColumn = u"F_NumNo"_s,
            .numberField = NumberField,
            .dateField = u"txtTableTime"_s,
            .renumbered = u"生成的样品编号已存在，系统自动处理样品编号为"_s,
            .deleteQuestion = u"注意！你正在执行样品编号为%1的删除操作，是否真的执行该命令？"_s,
            .deleteTitle = u"样品管理表"_s,
            .cancelNamesEmptyRoot = false};
}

// The whole number a quantity text gives: its leading number, a half to the even neighbour;
// one beyond a whole number's range stops the save with the overflow message.
qint32 wholeNumber(const QString &text)
{
    return frame::int32Value(frame::numericValue(text));
}

// A date text as the date fields read one: the workstation's short date form (with its time
// of day), a date as dates are typed, or midnight's text for the empty date.
bool isDate(const QString &text)
{
    return text.trimmed() == frame::midnightText() || frame::shownDateOf(text).has_value();
}

} // namespace

frmBSample::frmBSample(QWidget *parent)
    : CustomerNoteWindow(sampleWindow(), sampleNotes(), parent),
      optmodoption1(new QRadioButton(u"有"_s)), optmodoption2(new QRadioButton(u"无"_s)),
      lblCustName(new QLabel(u"客户简称"_s))
{
    lblCustName->setObjectName(u"lblCustName"_s);
    optmodoption1->setObjectName(u"optmodoption1"_s);
    optmodoption2->setObjectName(u"optmodoption2"_s);
    // Emptied after the last sample is deleted, or cancelled with none left, the window still
    // shows the last sample's place, type and use; Add empties them itself.
    for (const QString &name : ChosenLists)
        shell::KeepChoiceThroughClear(field<QComboBox>(name));
    // The mould options stand in a frame without caption, 有 above 无, right of their label
    // at the end of the row of 层数, 储位ID and 材质.
    auto *mould = new QFrame;
    auto *options = new QVBoxLayout(mould);
    options->setContentsMargins(0, 0, 0, 0);
    options->addWidget(optmodoption1);
    options->addWidget(optmodoption2);
    auto *grid = static_cast<QGridLayout *>(form().layout());
    grid->addWidget(new QLabel(u"模具有无"_s), 3, 6);
    grid->addWidget(mould, 3, 7);
    // Enter on a mould option moves on as on every field of the notice.
    qe::widgets::EnterMovesFocus::install({optmodoption1, optmodoption2});
    form().findChild<QPlainTextEdit *>(u"txtRemark"_s)->setFixedHeight(60);
    addTreeBody(&form());

    QLineEdit &customer = customerBoxWithFinder();
    // The customer's short name stands right of the number, before the order number.
    auto *layout = static_cast<QGridLayout *>(form().layout());
    int row = 0, column = 0, rows = 0, columns = 0;
    layout->getItemPosition(layout->indexOf(&customer), &row, &column, &rows, &columns);
    auto *customerCell = new QWidget;
    auto *customerRow = new QHBoxLayout(customerCell);
    customerRow->setContentsMargins(0, 0, 0, 0);
    layout->removeWidget(&customer);
    customerRow->addWidget(&customer, 1);
    customerRow->addWidget(lblCustName);
    layout->addWidget(customerCell, row, column, rows, columns);
    // A number that names a customer shows its short name; any other keeps what is shown.
    handle(&customer, &QLineEdit::textChanged, [this](const QString &) {
        if (const QString name = customerName(); !name.isNull())
            lblCustName->setText(name);
    });
    // Each date field's button drops the month view under it; the buttons show only while a
    // sample is entered.
    const std::pair<const char16_t *, const char16_t *> dates[] = {
        {u"txtCreaDate", u"cmdDate1"}, {u"txtReqDate", u"cmdDate2"},
        {u"txtSenDate", u"cmdDate3"},  {u"txtOkDate", u"cmdDate4"}};
    for (const auto &[name, button] : dates) {
        // The send date's month view aligns on its right edge, the others' on their left.
        const auto edge = std::u16string_view(name) == u"txtSenDate" ? frame::CalendarEdge::Right
                                                                     : frame::CalendarEdge::Left;
        QAction *calendar =
            frame::addCalendar(field<QLineEdit>(QString::fromUtf16(name)),
                               QString::fromUtf16(button), u"mtvDate1"_s, edge,
                               frame::CalendarText::ShortDate);
        calendar->setVisible(false);
        m_dateButtons.append(calendar);
    }
    // Leaving the customer box checks its number in every mode.
    frame::onLostFocus(customer, [this, &customer] {
        if (customer.text().isEmpty())
            return;
        core::clsBCustom found;
        found.CustNo = customer.text().trimmed();
        if (salesrules::clsBusBCustom().queryBCuctom(found) == 1) {
            lblCustName->setText(found.CustName);
            return;
        }
        say(u"输入客户代号不正确"_s);
        lblCustName->clear();
        customer.clear();
        customer.setFocus();
    });
    // The fields take the focus in the notice's order, the customer and the four dates last.
    const char16_t *const tabOrder[] = {
        u"txtOrderNo", u"txtNumNo",    u"txtCItemNo",   u"txtItemName",   u"txtItemdesc",
        u"txtModeDesc", u"txtTimbernumber", u"txtDeForm", u"cboPlaceID",  u"txtTimber",
        u"optmodoption1", u"optmodoption2", u"txtQty",  u"txtSendQty",    u"txtModeINo",
        u"cboSampleType", u"cboUseful", u"txtSamask",   u"txtAppgist",    u"txtAskEMP",
        u"txtTabler",   u"txtTableTime", u"txtRemark",  u"txtCustNo",     u"txtCreaDate",
        u"txtReqDate",  u"txtSenDate",  u"txtOkDate"};
    const auto widget = [this](const char16_t *name) -> QWidget * {
        const QString n = QString::fromUtf16(name);
        if (n == u"optmodoption1"_s)
            return optmodoption1;
        if (n == u"optmodoption2"_s)
            return optmodoption2;
        return &field(n);
    };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(widget(tabOrder[i - 1]), widget(tabOrder[i]));
}

void frmBSample::Form_Load()
{
    fields().limitToTable(u"T_BSample"_s, &core::clsBSample::staticType());
    QList<core::clsEGoodsType> types;
    salesrules::clsBusBSample().QueryEGoodsType(types);
    for (const core::clsEGoodsType &t : std::as_const(types))
        field<QComboBox>(u"cboSampleType"_s).addItem(t.GoodsType);
    QList<core::clsWPlace> places;
    stockrules::clsBusWPlace().QueryAll(places);
    for (const core::clsWPlace &p : std::as_const(places))
        field<QComboBox>(u"cboPlaceID"_s).addItem(p.PlaceID);
    field<QComboBox>(u"cboUseful"_s)
        .addItems({u"开发新样品"_s, u"客户承认用"_s, u"样品改良用"_s, u"其它"_s});
    CustomerNoteWindow::Form_Load();
}

QStringList frmBSample::customersWithNotes()
{
    QList<core::clsBSample> customers;
    salesrules::clsBusBSample().QueryAllCustmo(customers);
    QStringList numbers;
    for (const core::clsBSample &c : std::as_const(customers))
        numbers.append(c.CustNo);
    return numbers;
}

QList<double> frmBSample::notesOf(const QString &customer)
{
    QList<core::clsBSample> samples;
    salesrules::clsBusBSample().QueryAlldetaile(samples, customer);
    QList<double> numbers;
    for (const core::clsBSample &s : std::as_const(samples))
        numbers.append(s.NumNo);
    return numbers;
}

bool frmBSample::showNote(double number)
{
    core::clsBSample sample;
    sample.NumNo = number;
    salesrules::clsBusBSample samples;
    if ((number == 0 ? samples.QueryMaxItem(sample) : samples.GetSampleRecord(sample)) != 1)
        return false;
    // The boxes first, then the use, the type and the place; a stored value whose list has no
    // entries ends the showing there, with the later lists and the mould option as they were.
    QStringList boxes;
    for (const frame::FieldBinding &f : fields().fields())
        if (!f.property.isEmpty() && !ChosenLists.contains(f.name))
            boxes.append(f.property);
    fields().show(sample, boxes);
    lblCustName->setText(customerName());
    setText(NumberField, QString::number(sample.NumNo, 'f', 0));
    setText(u"txtDeForm"_s, QString::number(sample.Deform));
    setText(u"txtQty"_s, QString::number(sample.Qty));
    setText(u"txtSendQty"_s, QString::number(sample.SendQty));
    try {
        for (const QString &property : {u"Useful"_s, u"SampleType"_s, u"PlaceID"_s})
            fields().show(sample, {property});
    } catch (const qe::ui::StepFailed &failed) {
        say(failed.text());
        m_heldSample = sample;
        return true;
    }
    if (sample.Modoption == 1)
        optmodoption1->setChecked(true);
    else if (sample.Modoption == 0)
        optmodoption2->setChecked(true);
    m_heldSample.reset();
    return true;
}

std::optional<double> frmBSample::counterOf(const qe::OleDate &date)
{
    core::clsSItemNo counter;
    if (salesrules::clsBusBSample().QueryCondition(date, u"t_bsample"_s, counter) != 1)
        return std::nullopt;
    return counter.No;
}

double frmBSample::highestOf(const qe::OleDate &date)
{
    core::clsBSample newest;
    salesrules::clsBusBSample().QueryMaxItemDelete(newest, date);
    return newest.NumNo;
}

core::clsBSample frmBSample::shownSample() const
{
    core::clsBSample sample = m_heldSample.value_or(core::clsBSample());
    fields().read(sample);
    sample.NumNo = shownNumber();
    const QString layers = text(u"txtDeForm"_s);
    sample.Deform =
        layers.isEmpty() ? 0 : frame::int32Value(frame::convertedValue(layers).value_or(0));
    sample.Qty = wholeNumber(text(u"txtQty"_s));
    sample.SendQty = wholeNumber(text(u"txtSendQty"_s));
    if (optmodoption1->isChecked())
        sample.Modoption = 1;
    else if (optmodoption2->isChecked())
        sample.Modoption = 0;
    return sample;
}

qint16 frmBSample::addNote(bool counterFound, const qe::OleDate &date)
{
    core::clsBSample sample = shownSample();
    return salesrules::clsBusBSample().AddRecord(sample, u"t_bsample"_s, counterFound, date);
}

qint16 frmBSample::updateNote()
{
    core::clsBSample sample = shownSample();
    return salesrules::clsBusBSample().UpdateRecord(sample, QString::number(sample.NumNo, 'f', 0));
}

qint16 frmBSample::deleteNote(bool lastOfDay)
{
    core::clsBSample sample = shownSample();
    return salesrules::clsBusBSample().DeleteRecord(sample, lastOfDay ? 1 : 0, u"t_bsample"_s);
}

QString frmBSample::customerName() const
{
    core::clsBCustom customer;
    customer.CustNo = text(u"txtCustNo"_s).trimmed();
    if (customer.CustNo.isEmpty() || salesrules::clsBusBCustom().queryBCuctom(customer) != 1)
        return {};
    return customer.CustName.isNull() ? u""_s : customer.CustName;
}

void frmBSample::presetNew()
{
    for (const QString &name : ChosenLists)
        shell::ClearChoice(field<QComboBox>(name));
    lblCustName->clear();
    optmodoption1->setChecked(true);
    setText(u"txtTabler"_s, shell::Session::current().loginName);
    field(u"txtCustNo"_s).setFocus();
}

bool frmBSample::refusesDelete()
{
    if (frame::numericValue(text(u"txtSendQty"_s)) <= 0)
        return false;
    say(u"该样品已被送出，不允许删除！！"_s);
    return true;
}

bool frmBSample::checkFields()
{
    const auto refuse = [this](const QString &name, const QString &message, bool clear) {
        say(message);
        if (clear)
            setText(name, {});
        field(name).setFocus();
        return false;
    };
    const auto notNumeric = [this](const QString &name) {
        return !text(name).isEmpty() && !frame::convertedValue(text(name));
    };
    const auto notDate = [this](const QString &name) {
        return !text(name).isEmpty() && !isDate(text(name));
    };
    if (text(u"txtCustNo"_s).isEmpty())
        return refuse(u"txtCustNo"_s, u"客户代号不能为空，请填写完整才可以保存"_s, false);
    if (text(u"txtCItemNo"_s).trimmed().isEmpty())
        return refuse(u"txtCItemNo"_s, u"客户料号不能为空，请填写完整才可以保存"_s, false);
    if (text(u"txtItemName"_s).trimmed().isEmpty())
        return refuse(u"txtItemName"_s, u"品名不能为空，请填写完整才可以保存"_s, false);
    if (notNumeric(u"txtDeForm"_s))
        return refuse(u"txtDeForm"_s, u"层数必须是数值型"_s, true);
    if (notNumeric(u"txtQty"_s))
        return refuse(u"txtQty"_s, u"制作数量必须是数值型"_s, true);
    if (text(u"txtCreaDate"_s).isEmpty())
        return refuse(u"txtCreaDate"_s, u"开单日期不能为空！"_s, false);
    if (notDate(u"txtCreaDate"_s))
        return refuse(u"txtCreaDate"_s, u"开单日期必须是日期型"_s, true);
    if (notDate(u"txtReqDate"_s))
        return refuse(u"txtReqDate"_s, u"需求日期必须是日期型"_s, true);
    if (notDate(u"txtSenDate"_s))
        return refuse(u"txtSenDate"_s, u"送样日期必须是日期型"_s, true);
    if (notNumeric(u"txtSendQty"_s))
        return refuse(u"txtSendQty"_s, u"送出数量必须是数值型"_s, true);
    if (notDate(u"txtOkDate"_s))
        return refuse(u"txtOkDate"_s, u"确认日期必须是日期型"_s, true);
    if (text(u"txtQty"_s).isEmpty() && text(u"txtSendQty"_s).isEmpty()) {
        say(u"制作数量或送出数量至少一项不能为空"_s);
        return false;
    }
    return true;
}

void frmBSample::setEditing(bool editing)
{
    for (QAction *calendar : std::as_const(m_dateButtons))
        calendar->setVisible(editing);
}

} // namespace salesapp
