#include "frmBCustom.h"

#include "app/frame/LostFocus.h"

#include "SalesFields.h"
#include "SalesLists.h"
#include "app/frame/FindsByKey.h"
#include "app/frame/NumericText.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "frmQueryBCust.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/ui/StepFailed.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/NodeTree.h"
#include "rules/sales/Customers.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/Territory.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

namespace salesapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::FieldKind;
using frame::WindowMode;
using toolbar::Command;

namespace {

// The customer frame stands at this left and top of the window, in twips; the query panel and
// the CRM buttons are placed from it.
constexpr int CustomerFrameLeft = 2520;
constexpr int CustomerFrameTop = 720;
// The query panel's place over the frame's top right, in twips of the window.
constexpr QPoint QueryPanelAt{8040, 600};

const QString Basic = u"基本资料"_s;
const QString Contact = u"联系方式"_s;
const QString Other = u"其他资料"_s;
const QString Accounts = u"会计"_s;
const QString Caption = u"销售—客户资料"_s;
const QString NoRecordChosen = u"请选择需要删除的记录"_s;

// A list a stored code or text is positioned in: one its list lacks leaves it without an entry,
// so a save refuses it where the list is required and stores it empty elsewhere.
frame::FieldBinding chosenFrom(frame::FieldBinding binding, FieldKind kind)
{
    return binding.as(kind).whenUnlisted(frame::Unlisted::Cleared);
}

frame::FieldBinding codeList(const QString &name, const QString &label, const QString &property,
                             int row, int column, const QString &page = {})
{
    return chosenFrom(box(name, label, property, row, column, page), FieldKind::CodeList);
}

frame::FieldBinding lines(const QString &name, const QString &label, const QString &property,
                          int row, const QString &page = {})
{
    return box(name, label, property, row, 0, page).as(FieldKind::Lines).at(row, 0, 3);
}

Check required(const QString &message)
{
    return Check::required(message).when(Check::OnSave);
}

// The account codes of the page "会计", each checked against the chart when it is left.
const QStringList AccountFields = {u"txtYusAcct"_s,    u"txtYinsAcct"_s, u"txtOthAcct"_s,
                                   u"txtZyywsrAcct"_s, u"txtXscbAcct"_s, u"txtKcspAcct"_s};
// The statistics, shown and written back but never typed.
// Their properties, as a customer shows them.
const QStringList AccountProperties = {u"YusAcct"_s,    u"YinsAcct"_s, u"OthAcct"_s,
                                       u"ZyywsrAcct"_s, u"XscbAcct"_s, u"KcspAcct"_s};
const QStringList StatisticsFields = {u"txtAccountBlance"_s, u"txtDeliveries"_s, u"txtOrders"_s,
                                      u"txtOpports"_s};

frame::FormDeclaration customerWindow()
{
    using S = frame::CommandState;
    // The fields' order is the order of the save's checks: number, short name, full name,
    // currency, tax group, payment term, price list, salesman.
    frame::FormDeclaration declaration{
        .window = {.formName = u"frmBCustom"_s,
                   .caption = Caption,
                   .logCode = u"Bap001"_s,
                   .designSize = {12105, 8355},
                   .emptyCatalogueKeepsToolbar = true},
        .toolbarName = u"tlbBCustom"_s,
        .toolbarKind = frame::ToolbarKind::BandBar1,
        .fields =
            {box(u"txtCustNo"_s, u"客户编号"_s, u"CustNo"_s, 0, 0)
                 .length(20)
                 .check(required(u"客户编号不能为空，请填写完整！"_s)),
             box(u"txtCustName"_s, u"客户简称"_s, u"CustName"_s, 0, 1)
                 .check(required(u"客户简称不能为空，请填写完整！"_s)),
             lines(u"txtCustFullName"_s, u"客户全称"_s, u"CustFullName"_s, 1)
                 .check(required(u"客户全称不能为空，请填写完整！"_s)),
             lines(u"txtEnglishName"_s, u"客户英文名"_s, u"EnglishName"_s, 2),
             codeList(u"cboOcrgC"_s, u"客户组别"_s, u"GroupCode"_s, 3, 0),
             codeList(u"cboCurrency"_s, u"货币"_s, u"CurrencyID"_s, 3, 1)
                 .check(required(u"客户币别不能为空，请填写完整！"_s)),
             box(u"cboCountry"_s, u"国家/省/市"_s, {}, 0, 0, Basic).as(FieldKind::List),
             box(u"cboSProvince"_s, {}, {}, 0, 1, Basic).as(FieldKind::List),
             box(u"cboSCity"_s, {}, {}, 0, 2, Basic).as(FieldKind::List),
             box(u"txtCorp"_s, u"法人"_s, u"Corp"_s, 2, 1, Basic),
             codeList(u"cboOprj"_s, u"项目"_s, u"ProjectCode"_s, 3, 0, Basic),
             codeList(u"cboObpp"_s, u"优先级"_s, u"Priority"_s, 3, 1, Basic),
             box(u"txtTechlogy"_s, u"技术员"_s, u"Technology"_s, 4, 0, Basic),
             chosenFrom(box(u"cbopack"_s, u"包装方式"_s, u"Packpage"_s, 5, 0, Basic),
                        FieldKind::List),
             chosenFrom(box(u"cboSendmode"_s, u"送货方式"_s, u"SendMode"_s, 5, 1, Basic),
                        FieldKind::List),
             box(u"txtLinkman_1st"_s, u"联系人"_s, u"Linkman_1st"_s, 0, 0, Contact),
             box(u"txtFax"_s, u"传真"_s, u"Fax"_s, 0, 1, Contact),
             box(u"txtComb"_s, u"手机"_s, u"Comb"_s, 1, 0, Contact),
             box(u"txtTel"_s, u"电话"_s, u"Tel"_s, 1, 1, Contact),
             box(u"txtMail"_s, u"E-Mail"_s, u"Email"_s, 2, 0, Contact),
             box(u"txtWww"_s, u"网址"_s, u"Www"_s, 3, 0, Contact),
             lines(u"txtAddress"_s, u"地址"_s, u"Address"_s, 4, Contact),
             box(u"txtZip"_s, u"邮编"_s, u"Zip"_s, 5, 0, Contact),
             lines(u"txtGoodsAddr1"_s, u"送货地址1"_s, u"GoodsAddr1"_s, 0, Other),
             lines(u"txtGoodsAddr2"_s, u"送货地址2"_s, u"GoodsAddr2"_s, 1, Other),
             lines(u"txtGoodsAddr3"_s, u"送货地址3"_s, u"GoodsAddr3"_s, 2, Other),
             lines(u"txtStand"_s, u"信誉度"_s, u"Stand"_s, 3, Other),
             lines(u"txtDescr"_s, u"备注"_s, u"Descr"_s, 4, Other),
             box(u"txtBank"_s, u"开户银行"_s, u"Bank"_s, 0, 0, Accounts),
             box(u"txtAccountBlance"_s, u"科目"_s, u"AccountBlance"_s, 0, 1, Accounts),
             box(u"txtBankID1"_s, u"银行帐号1"_s, u"BankID1"_s, 1, 0, Accounts),
             box(u"txtDeliveries"_s, u"交货"_s, u"Deliveries"_s, 1, 1, Accounts),
             box(u"txtBankID2"_s, u"银行帐号2"_s, u"BankID2"_s, 2, 0, Accounts),
             box(u"txtOrders"_s, u"订单"_s, u"Orders"_s, 2, 1, Accounts),
             codeList(u"cboovtg"_s, u"税收组"_s, u"VatGroupCode"_s, 5, 2, Accounts)
                 .check(required(u"客户税不能为空，请填写完整！"_s)),
             codeList(u"txtPayMode"_s, u"付款方式"_s, u"PayMode"_s, 3, 0, Accounts)
                 .check(required(u"付款方式不能为空，请填写完整！"_s)),
             codeList(u"cboOpln"_s, u"价格清单"_s, u"PriceList"_s, 5, 0, Accounts)
                 .check(required(u"价格清单不能为空，请填写完整！"_s)),
             box(u"txtPayMonth"_s, u"月"_s, u"PayMonth"_s, 3, 1, Accounts),
             box(u"txtPayDay"_s, {}, u"PayDay"_s, 3, 2, Accounts).length(3).followedBy(u"（天）"_s),
             box(u"txtOpports"_s, u"机会"_s, u"Opports"_s, 4, 1, Accounts),
             box(u"txtCreditlimit"_s, u"信用额度"_s, u"CreditLimit"_s, 5, 1, Accounts),
             box(u"txtYusAcct"_s, u"预收款"_s, u"YusAcct"_s, 6, 0, Accounts),
             box(u"txtYinsAcct"_s, u"应收款"_s, u"YinsAcct"_s, 6, 1, Accounts),
             box(u"txtOthAcct"_s, u"运费科目"_s, u"OthAcct"_s, 6, 2, Accounts),
             box(u"txtZyywsrAcct"_s, u"主营业务收入"_s, u"ZyywsrAcct"_s, 7, 0, Accounts),
             box(u"txtXscbAcct"_s, u"销售成本"_s, u"XscbAcct"_s, 7, 1, Accounts),
             box(u"txtKcspAcct"_s, u"库存商品"_s, u"KcspAcct"_s, 7, 2, Accounts),
             codeList(u"cboSalerID"_s, u"公司业务员"_s, u"SalerID"_s, 4, 1, Basic)
                 .check(required(u"业务员不能为空，请填写完整！"_s))},
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Query, S::Right, S::Off, S::Off},
                     {Command::Print, S::Right, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
        .treeName = u"tvwBCustom"_s,
        .treeHeading = u"客户资料                  X"_s,
    };
    // A customer's texts lose the space character around them and nothing else: a line
    // break, a tab or a full-width blank stays, also in the checks of the required fields and
    // in the list entries a stored code or text is found by; a figure skips only spaces. A
    // code is the entry's text before its first "-" as it stands, so a code ending in a space
    // finds its entry again; the salesman's number alone loses the spaces around it.
    for (frame::FieldBinding &f : declaration.fields) {
        const bool code = f.kind == FieldKind::CodeList && f.name != u"cboSalerID"_s;
        f = f.read(code ? frame::ReadAs::Typed : frame::ReadAs::Trimmed)
                .entriesSpacesTrimmed()
                .decimalNumbers();
    }
    return declaration;
}

// A text as the customer window trims it: the space character around it, nothing else.
QString trimmed(const QString &text)
{
    return frame::spacesTrimmed(text);
}

// The entry of a list whose text, the spaces around it dropped, is `text`; -1 when none.
int listed(const QComboBox &list, const QString &text)
{
    return qe::widgets::CodeNameCombo::findExact(list, text, qe::Trimming::Spaces);
}

// The code lists that keep the entry of the customer shown before when the window is emptied.
const QStringList KeptLists = {u"cboOcrgC"_s, u"cboCurrency"_s, u"cboOprj"_s, u"cboObpp"_s,
                               u"cbopack"_s,  u"cboOpln"_s,     u"cboovtg"_s, u"cboSendmode"_s};

// The date a label shows (frame::dateTimeText), read back; an empty or unreadable text is
// refused.
qe::OleDate labelDate(const QString &text)
{
    const std::optional<qe::OleDate> date = frame::dateTimeOf(text);
    if (!date)
        throw qe::ui::StepFailed(QStringLiteral("类型不匹配"));
    return *date;
}

} // namespace

frmBCustom::frmBCustom(QWidget *parent)
    : FormWindow(customerWindow(), nullptr, parent), tvwBCustom(recordTree()),
      Picture1(new QWidget(this)), dtpCreateDate(frame::valueLabel(u"dtpCreateDate"_s, this)),
      dtpEditDate(frame::valueLabel(u"dtpEditDate"_s, this))
{
    // The captions of the fields a customer needs stand in blue.
    const QStringList required = {u"客户编号"_s, u"客户简称"_s, u"客户全称"_s, u"货币"_s,
                                  u"公司业务员"_s, u"付款方式"_s, u"价格清单"_s, u"税收组"_s,
                                  u"送货地址1"_s};
    for (QLabel *caption : form().findChildren<QLabel *>())
        if (required.contains(caption->text()))
            caption->setStyleSheet(u"color: blue"_s);
    // The creation and change dates and the status on the first page, beside its fields.
    auto *page = form().findChild<QTabWidget *>(u"SSTab1"_s)->widget(0);
    auto *grid = static_cast<QGridLayout *>(page->layout());
    grid->addWidget(new QLabel(u"建立日期"_s), 1, 0);
    grid->addWidget(dtpCreateDate, 1, 1);
    grid->addWidget(new QLabel(u"修改日期"_s), 1, 2);
    grid->addWidget(dtpEditDate, 1, 3);
    auto *statusBox = new QGroupBox(u"客户状态"_s);
    auto *statusRow = new QHBoxLayout(statusBox);
    const QStringList statuses = {u"未交易状态"_s, u"已交易状态"_s, u"交易停止"_s};
    for (int i = 0; i < statuses.size(); ++i) {
        auto *option = new QRadioButton(statuses[i]);
        option->setObjectName(u"optStatus%1"_s.arg(i + 1));
        statusRow->addWidget(option);
        optStatus.append(option);
    }
    grid->addWidget(statusBox, 2, 0, 1, 2);

    form().setObjectName(u"Frame1"_s);
    // The query panel: the region report above the customer locate. It lies over the customer
    // frame's top right, in no layout, so showing it moves nothing.
    Picture1->setObjectName(u"Picture1"_s);
    Picture1->resize(QSize(2175, 735) / shell::TwipsPerPixel);
    auto *byRegion = new QPushButton(u"客户资料(依地区)"_s, Picture1);
    byRegion->setObjectName(u"Command2"_s);
    const QSize buttonSize = QSize(2175, 375) / shell::TwipsPerPixel;
    byRegion->setGeometry(QRect(QPoint(0, 0), buttonSize));
    auto *locateButton = new QPushButton(u"客户资料定位"_s, Picture1);
    locateButton->setObjectName(u"Command3"_s);
    locateButton->setGeometry(QRect(QPoint(0, 360) / shell::TwipsPerPixel, buttonSize));
    Picture1->hide();
    // Emptied after the last customer is deleted, the window still shows that customer's
    // entries in these lists; Add empties them itself.
    for (const QString &name : KeptLists)
        shell::KeepChoiceThroughClear(field<QComboBox>(name));

    auto *right = new QWidget(this);
    auto *rightColumn = new QVBoxLayout(right);
    rightColumn->setContentsMargins(0, 0, 0, 0);
    rightColumn->addWidget(&form(), 1);
    // The suite's CRM windows for the shown customer, spread under the customer frame at their
    // designed lefts.
    auto *crm = new QHBoxLayout;
    crm->setSpacing(0);
    int crmRight = CustomerFrameLeft;
    const struct {
        QString name;
        QString caption;
        int left; // in twips of the window
        std::function<void()> open;
    } crmButtons[] = {
        {u"CmdCallServer"_s, u"有关服务呼叫"_s, 2640,
         [this] {
             frame::openRunningOn(u"FrmAOsclReport"_s, *this, u"cstmrcode"_s,
                                  field<QLineEdit>(u"txtCustNo"_s).text());
         }},
        {u"CmdAction"_s, u"新增活动"_s, 5520,
         [this] {
             frame::openActivityWith(*this,
                                     {.kind = u"C"_s,
                                      .code = field<QLineEdit>(u"txtCustNo"_s).text(),
                                      .name = field<QLineEdit>(u"txtCustName"_s).text(),
                                      .contact = field<QLineEdit>(u"txtLinkman_1st"_s).text(),
                                      .tel = field<QLineEdit>(u"txtTel"_s).text()});
         }},
        {u"CmdActions"_s, u"相关活动"_s, 8280,
         [this] {
             frame::openRunningOn(u"FrmAActionReport2"_s, *this, u"cardcode"_s,
                                  field<QLineEdit>(u"txtCustNo"_s).text());
         }},
    };
    for (const auto &b : crmButtons) {
        auto *button = new QPushButton(b.caption);
        button->setObjectName(b.name);
        button->setFixedSize(QSize(1575, 375) / shell::TwipsPerPixel);
        crm->addSpacing((b.left - crmRight) / shell::TwipsPerPixel);
        crm->addWidget(button);
        crmRight = b.left + 1575;
        handle(button, &QPushButton::clicked, [open = b.open](bool) { open(); });
    }
    crm->addStretch(1);
    rightColumn->addLayout(crm);
    addTreeBody(right);

    for (const QString &name : StatisticsFields)
        field(name).setEnabled(false);
    // The texts of several lines show two of them, so every page fits the window.
    for (QPlainTextEdit *text : form().findChildren<QPlainTextEdit *>())
        text->setFixedHeight(text->fontMetrics().lineSpacing() * 2 + 12);
    // A click beside the customers shows the chosen one again.
    handle(tvwBCustom, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { showCustomer(); });
    handle(tvwBCustom, &qe::widgets::NodeTree::spaceClick, [this] { showCustomer(); });
    tvwBCustom->installEventFilter(this);
    handle(&field<QLineEdit>(u"txtCustNo"_s), &QLineEdit::textChanged, [this](const QString &t) {
        if (t.contains(u"\r\n"_s))
            field<QLineEdit>(u"txtCustNo"_s).setText(QString(t).remove(u"\r\n"_s));
    });
    handle(&field<QComboBox>(u"cboCountry"_s), &QComboBox::currentIndexChanged,
           [this](int) { countryChanged(); });
    handle(&field<QComboBox>(u"cboSProvince"_s), &QComboBox::currentIndexChanged,
           [this](int) { provinceChanged(); });
    handle(&field<QComboBox>(u"txtPayMode"_s), &QComboBox::activated,
           [this](int) { paymentTermChosen(); });
    handle(&field<QLineEdit>(u"txtPayDay"_s), &QLineEdit::textChanged,
           [this](const QString &) { payDayChanged(); });
    for (const QString &name : AccountFields) {
        auto *account = &field<QLineEdit>(name);
        frame::onLostFocus(*account, [this, account] { checkAccount(*account); });
    }
    commands().on(Command::Query, [this] { toggleQueryPanel(); });
    commands().on(Command::Print, [this] { openPrintWindow(u"FrmQueryBCustom1"_s); });
    handle(byRegion, &QPushButton::clicked, [this](bool) {
        Picture1->hide();
        openPrintWindow(u"FrmQueryBCustom2"_s);
    });
    handle(locateButton, &QPushButton::clicked, [this](bool) { locate(); });
}

void frmBCustom::toggleQueryPanel()
{
    if (Picture1->isVisible()) {
        Picture1->hide();
        return;
    }
    const QPoint fromFrame =
        (QueryPanelAt - QPoint(CustomerFrameLeft, CustomerFrameTop)) / shell::TwipsPerPixel;
    Picture1->move(form().mapTo(this, fromFrame));
    Picture1->raise();
    Picture1->show();
}

void frmBCustom::Form_Load()
{
    QList<core::clsSCountry> countries;
    sysrules::clsBusSCountry().QueryALL(countries);
    auto &countryList = field<QComboBox>(u"cboCountry"_s);
    for (const core::clsSCountry &c : std::as_const(countries))
        countryList.addItem(c.CountryName);
    fillSalesmen(field<QComboBox>(u"cboSalerID"_s));
    fillPaymentTerms(field<QComboBox>(u"txtPayMode"_s));
    fillTaxGroups(field<QComboBox>(u"cboovtg"_s));
    fillPriceLists(field<QComboBox>(u"cboOpln"_s));
    fillCustomerGroups(field<QComboBox>(u"cboOcrgC"_s));
    fillCurrencies(field<QComboBox>(u"cboCurrency"_s));
    fillProjects(field<QComboBox>(u"cboOprj"_s));
    fillPriorities(field<QComboBox>(u"cboObpp"_s));
    fillPackings(field<QComboBox>(u"cbopack"_s));
    fillSendModes(field<QComboBox>(u"cboSendmode"_s));
    fields().limitToTable(u"T_BCustom"_s, &core::clsBCustom::staticType());
    shell::ClearForm(form());
    FillCustomerTree();
    setMode(WindowMode::Viewing);
    selectFirstCustomer();
    tvwBCustom->setFocus();
}

bool frmBCustom::eventFilter(QObject *watched, QEvent *event)
{
    // The tree taking the focus from another control of the window shows its selected customer
    // again, so what the fields were left holding gives way to the stored customer.
    if (watched == tvwBCustom && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            trapped([this] { showCustomer(); });
    }
    return FormWindow::eventFilter(watched, event);
}

void frmBCustom::rightsStep()
{
    // Add, Modify, Delete, Query and Print from the rights row.
    ApplyToolbarRightsWithPrint(bar(), true);
}

bool frmBCustom::showsRecord() const
{
    return tvwBCustom->nodeCount() > 1;
}

void frmBCustom::FillCustomerTree()
{
    tvwBCustom->removeAll();
    QTreeWidgetItem *root = tvwBCustom->addNode(nullptr, u"所有客户编号"_s);
    root->setExpanded(true);
    QList<core::clsBCustom> customers;
    salesrules::clsBusBCustom().QueryAll(customers, shell::Session::current().userId);
    for (auto c = customers.crbegin(); c != customers.crend(); ++c)
        tvwBCustom->addNode(root, c->CustNo);
}

void frmBCustom::selectFirstCustomer(bool shown)
{
    if (tvwBCustom->nodeCount() > 1) {
        tvwBCustom->selectNode(tvwBCustom->node(2));
        if (shown)
            showCustomer();
    } else {
        tvwBCustom->selectNode(tvwBCustom->node(1));
    }
    refreshCommands();
}

void frmBCustom::TreeviewClick()
{
    trapped([this] { showCustomer(); }, {.icon = qe::ui::Icon::Critical, .title = Caption});
}

void frmBCustom::showCustomer()
{
    const QTreeWidgetItem *node = tvwBCustom->currentItem();
    if (!node || node == tvwBCustom->node(1))
        return;
    QList<core::clsBCustom> customers;
    salesrules::clsBusBCustom().QueryAll(customers, shell::Session::current().userId);
    const QString number = trimmed(node->text(0));
    for (const core::clsBCustom &customer : std::as_const(customers))
        if (trimmed(customer.CustNo) == number)
            showCustomer(customer, node->text(0));
}

void frmBCustom::showCustomer(const core::clsBCustom &customer, const QString &nodeText)
{
    // Step by step: a step that fails leaves its fields as they were and the next one runs.
    const auto step = [](const std::function<void()> &work) {
        trapped(work, ErrorBox::ignoring());
    };
    const auto shown = [&](const QStringList &properties) {
        step([&] { fields().show(customer, properties); });
    };
    step([&] { field<QLineEdit>(u"txtCustNo"_s).setText(nodeText); });
    shown({u"CustName"_s, u"CustFullName"_s, u"EnglishName"_s, u"Corp"_s, u"Linkman_1st"_s});
    // The salesman as stored now, by his number and name: one removed or renamed since the
    // list was filled shows none, so the save asks for a salesman again. A lookup that fails
    // leaves the rest of the fields on the customer shown before.
    QList<core::clsBSaler> salesman;
    salesrules::clsBusBSaler().QuerySalerName(salesman, trimmed(customer.SalerID));
    if (salesman.isEmpty())
        return;
    step([&] {
        auto &list = field<QComboBox>(u"cboSalerID"_s);
        list.setCurrentIndex(listed(list, trimmed(salesman.first().Saler_1st)));
    });
    shown({u"Comb"_s, u"Fax"_s, u"Tel"_s, u"Zip"_s, u"Address"_s, u"Bank"_s, u"BankID1"_s,
           u"BankID2"_s, u"Stand"_s});
    // The list set on the customer's term takes that term as a pick does; the stored months
    // and days after it stand over its own.
    step([&] {
        fields().show(customer, {u"PayMode"_s});
        paymentTermChosen();
    });
    shown({u"PayMonth"_s, u"PayDay"_s, u"Email"_s, u"Www"_s, u"GoodsAddr1"_s, u"GoodsAddr2"_s,
           u"GoodsAddr3"_s});
    step([&] {
        dtpCreateDate->setText(frame::dateTimeText(customer.CreateDate));
        dtpEditDate->setText(frame::dateTimeText(customer.EditDate));
        fields().show(customer, {u"Descr"_s});
    });
    // A stored status none of the three options stands for leaves them as they were.
    step([&] {
        if (customer.Status >= 0)
            setStatus(customer.Status);
    });
    shown({u"GroupCode"_s, u"CurrencyID"_s, u"ProjectCode"_s, u"Technology"_s, u"Priority"_s});
    step([&] {
        if (trimmed(customer.Packpage).isEmpty())
            field<QComboBox>(u"cbopack"_s).setCurrentIndex(-1);
        else
            fields().show(customer, {u"Packpage"_s});
        fields().show(customer, {u"SendMode"_s, u"PriceList"_s});
    });
    shown({u"CreditLimit"_s, u"VatGroupCode"_s, u"AccountBlance"_s, u"Deliveries"_s,
           u"Orders"_s, u"Opports"_s});
    shown(AccountProperties);
    step([&] { showTerritory(trimmed(nodeText), customer.CityName); });
}

void frmBCustom::showTerritory(const QString &custNo, const QString &cityName)
{
    auto &country = field<QComboBox>(u"cboCountry"_s);
    auto &province = field<QComboBox>(u"cboSProvince"_s);
    auto &city = field<QComboBox>(u"cboSCity"_s);
    QString key = custNo;
    core::clsSCountry stored;
    sysrules::clsBusSCountry().QueryByID(stored, key);
    country.setCurrentIndex(listed(country, trimmed(stored.CountryName)));
    core::clsSProvince storedProvince;
    if (!stored.CountryName.isEmpty())
        sysrules::clsBusSProvince().QueryByID(storedProvince, key);
    if (storedProvince.ProvinceName.isEmpty()) {
        province.setCurrentIndex(-1);
        city.setCurrentIndex(-1);
        return;
    }
    province.setCurrentIndex(listed(province, trimmed(storedProvince.ProvinceName)));
    city.setCurrentIndex(listed(city, cityName));
}

void frmBCustom::countryChanged()
{
    auto &province = field<QComboBox>(u"cboSProvince"_s);
    field<QComboBox>(u"cboSCity"_s).clear();
    province.clear();
    QString name = field<QComboBox>(u"cboCountry"_s).currentText();
    if (name.isEmpty())
        return;
    QList<core::clsSProvince> provinces;
    sysrules::clsBusSProvince().QueryALL(provinces, name);
    for (const core::clsSProvince &p : std::as_const(provinces))
        province.addItem(p.ProvinceName);
    province.setCurrentIndex(-1);
}

void frmBCustom::provinceChanged()
{
    auto &city = field<QComboBox>(u"cboSCity"_s);
    city.clear();
    QString country = field<QComboBox>(u"cboCountry"_s).currentText();
    QVariant province = field<QComboBox>(u"cboSProvince"_s).currentText();
    if (province.toString().isEmpty())
        return;
    QList<core::clsSCity> cities;
    sysrules::clsBusSCity().QueryALL(cities, country, province);
    for (const core::clsSCity &c : std::as_const(cities))
        city.addItem(c.CityName);
    city.setCurrentIndex(-1);
}

void frmBCustom::paymentTermChosen()
{
    const std::optional<QString> code =
        field<qe::widgets::CodeNameCombo>(u"txtPayMode"_s).currentCode();
    if (!code || code->isEmpty())
        return;
    m_term.GroupCode = *code;
    suiterules::clsBusOctg().QueryByID(m_term);
    frame::setFieldText(field<QLineEdit>(u"txtPayMonth"_s), QString::number(m_term.ExtraMonth));
    frame::setFieldText(field<QLineEdit>(u"txtPayDay"_s), QString::number(m_term.ExtraDays));
}

void frmBCustom::payDayChanged()
{
    if (qe::spacesTrimmed(field<QComboBox>(u"txtPayMode"_s).currentText()).isEmpty())
        return;
    auto &days = field<QLineEdit>(u"txtPayDay"_s);
    // Spaces alone are no number either: the field is emptied (an empty one stays so). Only
    // spaces are trimmed, as everywhere in this window: days behind a tab are no number.
    const QString text = qe::spacesTrimmed(days.text());
    const bool number = !text.isEmpty() && !text.front().isSpace() && !text.back().isSpace() &&
                        frame::isNumeric(text);
    if (!number) {
        days.clear();
    } else if (text.toDouble() < 0) {
        say(u"天数不能小于零，请重新输入！"_s);
        days.clear();
    }
}

void frmBCustom::checkAccount(QLineEdit &box)
{
    const QString code = qe::spacesTrimmed(box.text());
    if (code.isEmpty())
        return;
    qe::db::Cursor account = qe::db::Connection::ofThread().exec(
        {u"select F_AcctCode from t_oact where f_postable = 'Y' and F_AcctCode = ?"_s, {code}});
    if (!account.next()) {
        say(u"科目代码不存在，请填写!"_s);
        box.clear();
        return;
    }
    box.setText(account.value(0).toString());
}

int frmBCustom::status() const
{
    for (int i = 0; i < optStatus.size(); ++i)
        if (optStatus[i]->isChecked())
            return i;
    return -1;
}

void frmBCustom::setStatus(int status)
{
    if (status < 0 || status >= optStatus.size()) {
        if (status == -1)
            for (QRadioButton *option : std::as_const(optStatus)) {
                option->setAutoExclusive(false);
                option->setChecked(false);
                option->setAutoExclusive(true);
            }
        return;
    }
    optStatus[status]->setChecked(true);
}

void frmBCustom::AddClick()
{
    shell::ClearForm(form());
    // A new customer starts with no entry chosen in any code list.
    for (const QString &name : KeptLists)
        shell::ClearChoice(field<QComboBox>(name));
    setMode(WindowMode::Adding);
    tvwBCustom->setEnabled(false);
    setStatus(1);
    tvwBCustom->selectNode(tvwBCustom->node(1));
    dtpCreateDate->setText(shell::GetServerDate().toText());
    dtpEditDate->clear();
    field(u"txtCustNo"_s).setFocus();
}

void frmBCustom::UpdateClick()
{
    if (field<QLineEdit>(u"txtCustNo"_s).text().isEmpty()) {
        say(u"请选择需要修改的记录"_s);
        field(u"txtCustNo"_s).setFocus();
        return;
    }
    m_oldCustNo = trimmed(field<QLineEdit>(u"txtCustNo"_s).text());
    setMode(WindowMode::Modifying);
    field<QLineEdit>(u"txtCustNo"_s).setReadOnly(true);
    tvwBCustom->setEnabled(false);
    dtpEditDate->setText(shell::GetServerDate().toText());
    field(u"txtCustNo"_s).setFocus();
}

bool frmBCustom::CheckAndFill(core::clsBCustom &customer)
{
    if (!fields().check(Check::OnSave))
        return false;
    fields().read(customer);
    const QString country = field<QComboBox>(u"cboCountry"_s).currentText();
    const QString province = field<QComboBox>(u"cboSProvince"_s).currentText();
    if (!country.isEmpty()) {
        core::clsSCountry found;
        found.CountryName = country;
        sysrules::clsBusSCountry().QueryCountryID(found);
        customer.CountryID = found.CoutryID;
        if (!province.isEmpty()) {
            core::clsSProvince inCountry;
            inCountry.CountryID = found.CoutryID;
            inCountry.ProvinceName = province;
            sysrules::clsBusSProvince().QueryProvincID(inCountry);
            customer.ProvinceID = inCountry.ProvinceID;
        }
    } else {
        customer.ProvinceID = trimmed(province);
    }
    customer.CityName = trimmed(field<QComboBox>(u"cboSCity"_s).currentText());
    const auto whole = [this](const QString &name) {
        return frame::int16Value(
            frame::numericValue(field<QLineEdit>(name).text(), frame::NumberForm::Decimal));
    };
    customer.PayMonth = whole(u"txtPayMonth"_s);
    customer.PayDay = whole(u"txtPayDay"_s);
    customer.CreateDate = labelDate(dtpCreateDate->text().trimmed());
    customer.EditDate = shell::GetServerTime();
    if (const int s = status(); s >= 0)
        customer.Status = qint16(s);
    return true;
}

void frmBCustom::SaveClick()
{
    core::clsBCustom customer;
    if (windowMode() == WindowMode::Adding) {
        core::clsBCustom taken;
        taken.CustNo = trimmed(field<QLineEdit>(u"txtCustNo"_s).text());
        if (salesrules::clsBusBCustom().queryBCuctom(taken) == 1) {
            say(u"已经存在有相同的客户代号，请重新输入！"_s);
            return;
        }
        if (!CheckAndFill(customer) || salesrules::clsBusBCustom().AddRecord(customer) != 1)
            return;
        FillCustomerTree();
        setMode(WindowMode::Viewing);
        tvwBCustom->setEnabled(true);
        tvwBCustom->setFocus();
    } else if (windowMode() == WindowMode::Modifying) {
        if (!CheckAndFill(customer))
            return;
        // A customer another workstation deleted meanwhile is not stored again, and a rewrite
        // the store refused (said by it) keeps the entry: both stay modifying.
        bool gone = false;
        const qint16 updated = qe::db::atomically(qe::db::Trap::error(), 2, [&]() -> qint16 {
            gone = !shell::KeyStoredNow(u"T_BCustom"_s, u"F_CustNo"_s, m_oldCustNo);
            return gone ? qint16(2) : salesrules::clsBusBCustom().UpdateRecord(customer, m_oldCustNo);
        }, 0);
        if (gone)
            say(changedMeanwhileText(ChangedMeanwhile::Deleted));
        if (updated != 0)
            return;
        m_oldCustNo.clear();
        setMode(WindowMode::Viewing);
        tvwBCustom->setEnabled(true);
        tvwBCustom->setFocus();
        showCustomer();
    }
    form().findChild<QTabWidget *>(u"SSTab1"_s)->setCurrentIndex(0);
}

void frmBCustom::NullClick()
{
    const bool adding = windowMode() == WindowMode::Adding;
    form().findChild<QTabWidget *>(u"SSTab1"_s)->setCurrentIndex(0);
    setMode(WindowMode::Viewing);
    tvwBCustom->setEnabled(true);
    tvwBCustom->setFocus();
    if (adding) {
        FillCustomerTree();
        selectFirstCustomer(false);
    } else {
        showCustomer();
    }
}

bool frmBCustom::CustomerHasOrders(bool locked)
{
    qe::db::Cursor orders = qe::db::Connection::ofThread().exec(
        {u"select distinct F_CustNo from t_borderh where F_CustNo = ?"_s +
             (locked ? u" lock in share mode"_s : QString()),
         {trimmed(field<QLineEdit>(u"txtCustNo"_s).text())}});
    if (!orders.next())
        return false;
    say(u"已经引用，不能删除"_s);
    return true;
}

void frmBCustom::DeleteClick()
{
    const QString number = field<QLineEdit>(u"txtCustNo"_s).text();
    if (number.isEmpty()) {
        say(NoRecordChosen);
        return;
    }
    if (CustomerHasOrders())
        return;
    const QTreeWidgetItem *node = tvwBCustom->currentItem();
    const QString named = node ? node->text(0).trimmed() : number.trimmed();
    if (!qe::ui::confirmedUnderProgramTitle(u"您确实需要删除您所选 "_s + named + u" 的记录吗？"_s))
        return;
    // Asked again under lock in the delete's own transaction: an order another workstation
    // stored for the customer since the first look keeps it, and none can be stored for it
    // until the delete has ended.
    core::clsBCustom customer;
    customer.CustNo = number;
    const qint16 deleted = qe::db::atomically(qe::db::Trap::error(), 0, [&]() -> qint16 {
        if (CustomerHasOrders(true))
            return 0;
        salesrules::clsBusBCustom().DeleteRecord(customer);
        return 1;
    });
    if (deleted != 1)
        return;
    FillCustomerTree();
    tvwBCustom->setFocus();
    if (tvwBCustom->nodeCount() <= 1) {
        shell::ClearForm(form());
        dtpCreateDate->clear();
        dtpEditDate->clear();
        setStatus(-1);
    }
    selectFirstCustomer(false);
}

void frmBCustom::locate()
{
    Picture1->hide();
    auto &number = field<QLineEdit>(u"txtCustNo"_s);
    frmQueryBCust::pickInto(number, *this, [this, &number] {
        const QString wanted = number.text().trimmed();
        if (wanted.isEmpty())
            return;
        for (int i = 1; i <= tvwBCustom->nodeCount(); ++i) {
            if (tvwBCustom->node(i)->text(0) == wanted) {
                tvwBCustom->setFocus();
                tvwBCustom->selectNode(tvwBCustom->node(i));
                showCustomer();
                return;
            }
        }
    });
}

} // namespace salesapp
