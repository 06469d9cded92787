/*
 * Shows the suppliers in a tree under two kinds and lets one at a time be added, changed or
 * deleted. The declaration built by supplier() binds the plain texts to the record's properties,
 * while the lists, dates, zip, payment period and status are carried by hand in ShowProvider and
 * ReadProviderFields, which must stay mirror images. Loading, saving, cancelling and deleting end
 * in returnToFirstSupplier, which rebuilds the tree and shows a supplier from the database.
 * m_editMode tells a save whether to add or rewrite, m_selectedNodeText names the supplier to
 * show, and m_stopDate holds the stop date behind its label.
 */
#include "frmCProvider.h"

#include "app/frame/BesideTree.h"
#include "app/frame/FindsByKey.h"
#include "app/frame/SupplierFinder.h"

#include "app/frame/NumericText.h"
#include "app/frame/ValueLabel.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/widgets/CodeNameCombo.h"
#include "platform/widgets/NodeTree.h"
#include "rules/purchasing/Suppliers.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SuiteCodeTableRules.h"
#include "rules/system/Territory.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <stdexcept>

namespace purchapp {

using namespace Qt::StringLiterals;
using frame::Check;
using frame::CommandState;
using frame::FieldBinding;
using frame::FieldKind;
using frame::WindowMode;
using qe::widgets::CodeNameCombo;
using toolbar::Command;

namespace {

// The tree keeps no separate mark for its headings: ShowProvider tells them from suppliers by
// comparing a node's text with these constants, leading spaces included.
const QString RootText = u"  所有供应商编号"_s;
// Both kinds serve three purposes: tree headings, entries of cboSort, and the texts
// ReadProviderFields turns into Sort 1 and 2. CheckProviderUsed also compares with the second one.
const QString PurchaseKind = u"采购厂商"_s;
const QString OutsourcingKind = u"外发厂商"_s;
const QString BasicPage = u"基本资料"_s;
const QString ContactPage = u"联系方式"_s;
const QString OtherPage = u"其他资料"_s;
const QString AccountsPage = u"会计"_s;

FieldBinding text(const QString &name, const QString &property, const QString &label)
{
    return frame::field(name, property, label).read(frame::ReadAs::Trimmed);
}

// A drop-down list the window fills and reads itself (code entries, names, kinds).
FieldBinding list(const QString &name, const QString &label)
{
    // The property is left empty, so the value travels by hand: a new list field needs a line in
    // both ShowProvider and ReadProviderFields, or it is neither shown nor stored.
    return frame::field(name, {}, label).as(FieldKind::List);
}

// An account field: leaving it with a code that names no postable account of the chart says
// so and empties it, the focus going on where the user moved it; a known code takes the
// chart's own spelling.
FieldBinding account(const QString &name, const QString &property, const QString &label)
{
    // The look-up runs long after this function has returned, so it holds its own copy of the
    // property name.
    const frame::LookUp postable = [property](const QString &code) -> std::optional<QVariantMap> {
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(
            {u"select F_AcctCode from t_oact where f_postable = 'Y' and F_AcctCode = ?"_s,
             {code.trimmed()}});
        if (!rows.next())
            return std::nullopt;
        // The answer is keyed by the field's own property, which is how the chart's spelling gets
        // back into the box in place of what was typed.
        return QVariantMap{{property, rows.value(0).toString()}};
    };
    return text(name, property, label)
        .on(AccountsPage)
        .check(Check::lookUp(postable, u"科目代码不存在，请填写!"_s).leavesFocus());
}

frame::FormDeclaration supplier()
{
    using S = CommandState;
    // Positions are row, column and span within a page. Rows 1 and 2 of the basic page are left
    // free here, because buildPages puts the dates and the status options there.
    return {
        .window = {.formName = u"frmCProvider"_s,
                   .caption = u"采购—供应商资料"_s,
                   .logCode = u"Cap001"_s},
        .toolbarName = u"tlbCProvider"_s,
        .fields =
            {text(u"txtProviderNo"_s, u"ProviderNo"_s, u"供应商编号"_s).length(20).at(0, 0),
             text(u"txtname"_s, u"F_Name"_s, u"供应商简称"_s).at(0, 1),
             text(u"txtFullName"_s, u"FullName"_s, u"供应商全称"_s).at(1, 0, 2),
             text(u"txtEnglishName"_s, u"EnglishName"_s, u"供应商英文名"_s).at(2, 0, 2),
             list(u"cboOcrgC"_s, u"供应商组别"_s).at(3, 0),
             list(u"cboCurrency"_s, u"货币"_s).at(3, 1),

             list(u"cboCountry"_s, u"国家/省/市"_s).at(0, 0).on(BasicPage),
             list(u"cboSProvince"_s, {}).at(0, 1).on(BasicPage),
             list(u"cboSCity"_s, {}).at(0, 2).on(BasicPage),
             list(u"cboSort"_s, u"厂商类别"_s).at(3, 0).on(BasicPage),
             text(u"txtCorp"_s, u"Corp"_s, u"法人"_s).at(3, 1).on(BasicPage),
             list(u"cboOprj"_s, u"项目"_s).at(4, 0).on(BasicPage),
             list(u"cboObpp"_s, u"优先级"_s).at(4, 1).on(BasicPage),
             text(u"txtTechlogy"_s, u"Technology"_s, u"技术员"_s).at(5, 0).on(BasicPage),
             list(u"cboBuyerID"_s, u"公司采购员"_s).at(5, 1).on(BasicPage),
             list(u"cbopack"_s, u"包装方式"_s).at(6, 0).on(BasicPage),
             list(u"cboSendmode"_s, u"送货方式"_s).at(6, 1).on(BasicPage),

             text(u"txtLinkman_1st"_s, u"Linkman_1st"_s, u"联系人"_s).at(0, 0).on(ContactPage),
             text(u"txtComb"_s, u"Comb"_s, u"手机"_s).at(0, 1).on(ContactPage),
             text(u"txtTel"_s, u"Tel"_s, u"电话"_s).at(1, 0).on(ContactPage),
             text(u"txtFax"_s, u"Fax"_s, u"传真"_s).at(1, 1).on(ContactPage),
             text(u"txtMail"_s, u"Email"_s, u"E-Mail"_s).at(2, 0).on(ContactPage),
             text(u"txtWww"_s, u"Www"_s, u"网址"_s).at(2, 1).on(ContactPage),
             text(u"txtAddress"_s, u"Address"_s, u"地址"_s)
                 .as(FieldKind::Lines)
                 .at(3, 0, 2)
                 .on(ContactPage),
             frame::field(u"txtZip"_s, {}, u"邮编"_s).at(4, 0).on(ContactPage),

             text(u"txtGoodsAddr1"_s, u"GoodsAddr1"_s, u"送货地址1"_s)
                 .as(FieldKind::Lines)
                 .at(0, 0)
                 .on(OtherPage),
             text(u"txtGoodsAddr2"_s, u"GoodsAddr2"_s, u"送货地址2"_s)
                 .as(FieldKind::Lines)
                 .at(1, 0)
                 .on(OtherPage),
             text(u"txtStand"_s, u"Stand"_s, u"信誉度"_s)
                 .as(FieldKind::Lines)
                 .at(2, 0)
                 .on(OtherPage),
             text(u"txtRemark"_s, u"Remark"_s, u"备注"_s)
                 .as(FieldKind::Lines)
                 .at(3, 0)
                 .on(OtherPage),

             text(u"txtBank"_s, u"Bank"_s, u"开户银行"_s).at(0, 0).on(AccountsPage),
             text(u"txtAccountBlance"_s, u"AccountBlance"_s, u"科目"_s).at(0, 1).on(AccountsPage),
             text(u"txtBankID1"_s, u"BankID1"_s, u"银行帐号1"_s).at(1, 0).on(AccountsPage),
             text(u"txtBankID2"_s, u"BankID2"_s, u"银行帐号2"_s).at(1, 1).on(AccountsPage),
             list(u"txtPayMode"_s, u"付款方式"_s).at(2, 0).on(AccountsPage),
             frame::field(u"txtPayMonth"_s, {}).followedBy(u"月"_s).at(2, 1).on(AccountsPage),
             frame::field(u"txtPayDay"_s, {})
                 .followedBy(u"（天）"_s)
                 .length(3)
                 .at(2, 2)
                 .on(AccountsPage),
             list(u"cboOpln"_s, u"价格清单"_s).at(3, 0).on(AccountsPage),
             text(u"txtCreditlimit"_s, u"CreditLimit"_s, u"信用额度"_s).at(3, 1).on(AccountsPage),
             list(u"cboovtg"_s, u"税收组"_s).at(4, 0).on(AccountsPage),
             account(u"txtYufAcct"_s, u"YufAcct"_s, u"预付款"_s).at(5, 0),
             account(u"txtYinfAcct"_s, u"YinfAcct"_s, u"应付款"_s).at(5, 1),
             account(u"txtOthAcct"_s, u"OthAcct"_s, u"运费科目"_s).at(5, 2),
             account(u"txtKcspAcct"_s, u"KcspAcct"_s, u"库存商品"_s).at(6, 0),
             account(u"txtWzzzAcct"_s, u"WzzzAcct"_s, u"物质中转"_s).at(6, 1),
             account(u"txtFylAcct"_s, u"FylAcct"_s, u"费用科目"_s).at(6, 2)},
        // Query and Print follow the rights in every mode; Modify and Delete need a supplier.
        .commands = {{Command::Add, S::Right, S::Off, S::Off},
                     {Command::Update, S::RightIfAny, S::Off, S::Off},
                     {Command::Delete, S::RightIfAny, S::Off, S::Off},
                     {Command::Save, S::Off, S::On, S::On},
                     {Command::Null, S::Off, S::On, S::On},
                     {Command::Query, S::Right, S::Right, S::Right},
                     {Command::Print, S::Right, S::Right, S::Right},
                     {Command::Refresh, S::Off, S::Off, S::Off}},
    };
}

// The code combos, each filled from its code table at load as code, "-", name.
const QStringList codeCombos = {u"cboOcrgC"_s, u"cboCurrency"_s, u"txtPayMode"_s, u"cboOprj"_s,
                                u"cboObpp"_s,  u"cboOpln"_s,     u"cboovtg"_s};

// The code of a combo's chosen entry; empty when none is chosen.
QString chosenCode(const QComboBox &combo)
{
    // Nothing chosen is a valid answer and gives an empty code. CheckInput has already refused a
    // save in which a required list is empty.
    if (combo.currentIndex() < 0)
        return {};
    const std::optional<QString> code = CodeNameCombo::codeOf(combo.currentText());
    // An entry without a code throws instead of passing as empty. ReadProviderFields runs before
    // any write, so the save stops there and the stored supplier keeps its code.
    if (!code)
        throw std::runtime_error("the chosen entry has no code");
    return *code;
}

// A zero date stands for no date and shows as an empty label; labelDate turns an empty label back
// into a zero date, so the absence of a date survives showing and saving.
QString dateText(const qe::OleDate &date)
{
    return date.isZero() ? QString() : date.toDateTime().toString(u"yyyy-MM-dd"_s);
}

qe::OleDate labelDate(const QLabel &label)
{
    // The text comes from dateText or from today(), so whatever form those two write must remain
    // one that fromText can read.
    const QString text = label.text().trimmed();
    if (text.isEmpty())
        return {};
    qe::OleDate date;
    if (!qe::OleDate::fromText(text, &date))
        throw std::runtime_error("the date label holds no date");
    return date;
}

// Fills the list anew with no entry chosen, as the supplier shown (or none) then decides.
template <class Rows, class Fill> void refill(QComboBox &combo, Rows rows, Fill entry)
{
    combo.clear();
    for (const auto &row : rows)
        combo.addItem(entry(row));
    // A combo box makes the first entry added to an empty list its current one, so the choice has
    // to be taken back. For a list with a change handler, the handler therefore runs for the first
    // entry and again for none.
    combo.setCurrentIndex(-1);
}

QString today()
{
    // The date comes from the server, so suppliers entered at different workstations do not depend
    // on each one's clock.
    return shell::GetServerDate().toText();
}

} // namespace

frmCProvider::frmCProvider(QWidget *parent)
    : FormWindow(supplier(), nullptr, parent), m_tree(new qe::widgets::NodeTree(this)),
      m_createDate(frame::valueLabel(u"dtpCreateDate"_s, this)),
      m_editDate(frame::valueLabel(u"dtpEditDate"_s, this)),
      m_endDate(frame::valueLabel(u"dtpEndDate"_s, this)),
      m_action(new QPushButton(u"新增活动"_s, this)),
      m_actions(new QPushButton(u"相关活动"_s, this)),
      m_callServer(new QPushButton(u"有关服务呼叫"_s, this))
{
    m_tree->setObjectName(u"tvwCProvider"_s);
    m_tree->setHeaderHidden(true);
    m_tree->setFocusColours(true);
    m_action->setObjectName(u"CmdAction"_s);
    m_actions->setObjectName(u"CmdActions"_s);
    m_callServer->setObjectName(u"CmdCallServer"_s);
    // This must come before the connections below: it creates the status options in m_status, and
    // the loop that connects them would otherwise find the list empty.
    buildPages();
    // Emptied when a delete or cancel leaves no supplier to show, the window still shows the
    // last supplier's entries in these lists; Add empties them itself.
    for (const QString &name : {u"cboOcrgC"_s, u"cboCurrency"_s, u"cboOprj"_s, u"cboObpp"_s,
                                u"cbopack"_s, u"cboOpln"_s, u"cboovtg"_s, u"cboSendmode"_s})
        shell::KeepChoiceThroughClear(combo(name));

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(&form(), 1);
    auto *crm = new QHBoxLayout;
    crm->addStretch();
    for (QPushButton *b : {m_action, m_actions, m_callServer})
        crm->addWidget(b);
    rightLayout->addLayout(crm);
    QSplitter *split = frame::besideTree(*m_tree, *right, 180, this);
    addBody(split);
    resize(860, 560);

    commands().on(Command::Query, [this] { QureyClick(); });
    commands().on(Command::Print, [this] { PrintClick(); });
    // A click beside the suppliers shows the chosen one again.
    handle(m_tree, &qe::widgets::NodeTree::nodeClick,
           [this](QTreeWidgetItem *) { nodeChosen(); });
    handle(m_tree, &qe::widgets::NodeTree::spaceClick, [this] { nodeChosen(); });
    using Index = void (QComboBox::*)(int);
    const Index chosen = &QComboBox::currentIndexChanged;
    // The two place lists form a chain: a new country refills the provinces, and a province change
    // refills the cities. ShowProvider relies on these handlers having run by the time
    // setCurrentIndex returns.
    handle(&combo(u"cboCountry"_s), chosen, [this](int) { countryChosen(); });
    handle(&combo(u"cboSProvince"_s), chosen, [this](int) { provinceChosen(); });
    handle(&combo(u"txtPayMode"_s), chosen, [this](int) { payModeChosen(); });
    box(u"txtPayDay"_s).setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    handle(&box(u"txtPayDay"_s), &QLineEdit::textChanged,
           [this](const QString &) { payDayChanged(); });
    // The zip's own check swallows its errors.
    connect(&box(u"txtZip"_s), &QLineEdit::textChanged, this, [this] {
        // Qt does not support an exception leaving a slot, and this connection is made directly
        // instead of through handle, so it has to catch for itself.
        try {
            zipChanged();
        } catch (...) {
        }
    });
    connect(&box(u"txtProviderNo"_s), &QLineEdit::textChanged, this, [this](const QString &t) {
        // Setting the text raises textChanged again; that second pass finds no line break left and
        // ends. The copy is needed because remove works in place and the signal's text is const.
        if (t.contains(u"\r\n"_s))
            box(u"txtProviderNo"_s).setText(QString(t).remove(u"\r\n"_s));
    });
    for (QRadioButton *option : m_status)
        handle(option, &QRadioButton::toggled, [this](bool on) {
            // Moving from one option to another raises toggled twice, off for the old one and on
            // for the new one; acting on the second alone runs statusChosen once. Options ticked
            // by code come through here as well.
            if (on)
                statusChosen();
        });
    handle(m_action, &QPushButton::clicked, [this](bool) { newActivity(); });
    // The activities of the shown supplier.
    handle(m_actions, &QPushButton::clicked, [this](bool) {
        frame::openRunningOn(u"FrmAActionReport2"_s, *this, u"cardcode"_s,
                             box(u"txtProviderNo"_s).text());
    });
}

// The parts of the pages the declaration does not build: the tab control's name, the three
// date labels and the status options.
void frmCProvider::buildPages()
{
    // The control is found under the name it was built with and then renamed. backToViewing looks
    // for the new name, so the two must be changed together.
    auto *tabs = form().findChild<QTabWidget *>(u"SSTab1"_s);
    tabs->setObjectName(u"stbBCustom"_s);
    auto *page = tabs->widget(0);
    // The cast is unchecked and holds as long as the form lays out its pages in grids.
    auto *grid = static_cast<QGridLayout *>(page->layout());
    const QList<std::pair<QString, QLabel *>> dates = {
        {u"建立日期"_s, m_createDate}, {u"修改日期"_s, m_editDate}, {u"停用日期"_s, m_endDate}};
    // Each date takes a caption column and a value column in row 1: the third one, i = 2, gets
    // columns 4 and 5.
    for (int i = 0; i < dates.size(); ++i) {
        dates[i].second->setParent(page);
        grid->addWidget(new QLabel(dates[i].first, page), 1, 2 * i);
        grid->addWidget(dates[i].second, 1, 2 * i + 1);
        // The three columns of boxes share the page's width, so the last date is not cut.
        grid->setColumnStretch(2 * i + 1, 1);
    }
    auto *status = new QGroupBox(u"供应商状态"_s, page);
    auto *options = new QHBoxLayout(status);
    const QStringList captions = {u"未交易状态"_s, u"已交易状态"_s, u"交易停止"_s};
    // The order of the captions is the stored numbering: position 0 becomes optStatus1 and Status
    // 1, position 2 becomes optStatus3, the stopped status. Reordering them would change the
    // meaning of stored suppliers.
    for (int i = 0; i < captions.size(); ++i) {
        auto *option = new QRadioButton(captions[i], status);
        option->setObjectName(u"optStatus%1"_s.arg(i + 1));
        options->addWidget(option);
        m_status.append(option);
    }
    // Six columns cover the three pairs of caption and value used by the rows around it.
    grid->addWidget(status, 2, 0, 1, 6);
    // The pages keep their rows together at the top.
    for (int i = 0; i < tabs->count(); ++i) {
        // The row at rowCount() lies one past the last used row, so it is empty and takes all the
        // spare height. This has to follow the rows added above, or the stretch would fall on one
        // of them.
        auto *rows = static_cast<QGridLayout *>(tabs->widget(i)->layout());
        rows->setRowStretch(rows->rowCount(), 1);
    }
    // Texts of several lines keep to a few lines' height, so every page fits the window.
    for (auto *lines : form().findChildren<QPlainTextEdit *>())
        lines->setFixedHeight(52);
}

bool frmCProvider::showsRecord() const
{
    // The root and the two kinds make three nodes that are present even without suppliers; a
    // fourth node means there is at least one.
    return m_tree->nodeCount() > 3;
}

// The toolbar follows the rights read at loading and again by Save and Cancel; Add, Modify
// and a delete take them as they were read then.
void frmCProvider::rightsStep()
{
    applyRightsRow(bar(), m_rights, true, true);
}

void frmCProvider::Form_Load()
{
    fields().limitToTable(u"T_CProvider"_s, &core::clsCProvider::staticType());
    shell::ClearForm(form());
    // The lists must be full before the first supplier is shown, as ShowProvider chooses entries
    // by searching them.
    fillLists();
    m_tree->setFocus();
    // The nodes have to be there before the mode is set, since showsRecord answers from their
    // number. returnToFirstSupplier builds the tree once more at the end.
    LoadProviderTree();
    m_rights = readRightsRow();
    setMode(WindowMode::Viewing);
    returnToFirstSupplier();
}

void frmCProvider::fillLists()
{
    QList<core::clsSCountry> countries;
    sysrules::clsBusSCountry().QueryALL(countries);
    // Countries appear by name alone, without a code; the save asks the database for the matching
    // ID.
    refill(combo(u"cboCountry"_s), countries, [](const auto &c) { return c.CountryName; });
    // The order matters: ShowProvider chooses index 0 for Sort 1 and index 1 for Sort 2.
    refill(combo(u"cboSort"_s), QStringList{PurchaseKind, OutsourcingKind},
           [](const QString &s) { return s; });
    QList<core::clsCBuyer> buyers;
    purchrules::clsBusCBuyer().QueryAll(buyers);
    // ShowProvider rebuilds this same text to find the entry, and ReadProviderFields takes the ID
    // from before the first dash, so a change of format has to be made in all three places.
    refill(combo(u"cboBuyerID"_s), buyers,
           [](const auto &b) { return b.BuYerID + u"-"_s + b.Buyer_1st; });

    // The code stands before the first dash and is what gets stored; the name is there for the
    // user. payModeChosen cuts at the first dash, so a dash in the name does no harm but one in a
    // term's code would shorten it.
    const auto entry = [](const QString &code, const QString &name) {
        return code + u"-"_s + name;
    };
    QList<suite::clsOctg> terms;
    suiterules::clsBusOctg().QueryAll(terms);
    refill(combo(u"txtPayMode"_s), terms,
           [&](const auto &t) { return entry(t.GroupCode, t.GroupName); });
    QList<suite::clsOvtg> taxGroups;
    suiterules::clsBusOvtg().QueryAll(taxGroups);
    // Groups of other categories are dropped before the list is filled, so they cannot be chosen
    // for a supplier.
    taxGroups.removeIf([](const suite::clsOvtg &t) { return t.Category != u"I"_s; });
    refill(combo(u"cboovtg"_s), taxGroups, [&](const auto &t) { return entry(t.Code, t.Name); });
    QList<suite::clsOpln> priceLists;
    suiterules::clsBusOpln().QueryAll(priceLists);
    refill(combo(u"cboOpln"_s), priceLists,
           [&](const auto &p) { return entry(p.ListCode, p.ListName); });
    QList<suite::clsOcrg> groups;
    QString supplierGroups = u"S"_s;
    suiterules::clsBusOcrg().QueryAllByType(groups, supplierGroups);
    refill(combo(u"cboOcrgC"_s), groups,
           [&](const auto &g) { return entry(g.GroupCode, g.GroupName); });
    QList<core::clsSCurrency> currencies;
    sysrules::clsBusSCurrency().QueryALL(currencies);
    refill(combo(u"cboCurrency"_s), currencies,
           [&](const auto &c) { return entry(c.CurrencyID, c.CurrencyName); });
    QList<suite::clsOprj> projects;
    suiterules::clsBusOprj().QueryAll(projects);
    refill(combo(u"cboOprj"_s), projects,
           [&](const auto &p) { return entry(p.PrjCode, p.prjName); });
    QList<suite::clsObpp> priorities;
    suiterules::clsBusObpp().QueryAll(priorities);
    refill(combo(u"cboObpp"_s), priorities,
           [&](const auto &p) { return entry(p.PrioCode, p.PrioName); });
    QList<core::clsSPackage> packages;
    sysrules::clsBusSPackage().QueryALL(packages);
    // Packages and sending modes have no code: the text itself is stored, and is searched for
    // again when a supplier is shown.
    refill(combo(u"cbopack"_s), packages, [](const auto &p) { return p.Package; });
    QList<core::clsSSendMode> sendModes;
    sysrules::clsBusSSendMode().QueryALL(sendModes);
    refill(combo(u"cboSendmode"_s), sendModes, [](const auto &s) { return s.SendMode; });
}

void frmCProvider::LoadProviderTree()
{
    m_tree->removeAll();
    // The three headings must be added first and in this number, because showsRecord counts beyond
    // three and returnToFirstSupplier takes node 4 as a supplier.
    QTreeWidgetItem *root = m_tree->addNode(nullptr, RootText);
    QTreeWidgetItem *purchase = m_tree->addNode(root, PurchaseKind);
    QTreeWidgetItem *outsourcing = m_tree->addNode(root, OutsourcingKind);
    root->setExpanded(true);
    QList<core::clsCProvider> suppliers;
    purchrules::clsBusCProvider().QueryAll(suppliers, shell::Session::current().userId);
    // The rows are walked backwards, so the last one the query returned is the first to be added.
    for (auto s = suppliers.crbegin(); s != suppliers.crend(); ++s) {
        // A supplier whose Sort is neither 1 nor 2 gets no node. CheckInput insists on a kind, so
        // a supplier saved here does appear.
        if (s->Sort == 1)
            m_tree->addNode(purchase, s->ProviderNo);
        else if (s->Sort == 2)
            m_tree->addNode(outsourcing, s->ProviderNo);
    }
}

// Another window's jump to the selected node shows its errors under the caption with the
// critical icon.
void frmCProvider::TreeviewClick()
{
    trapped([this] { nodeChosen(); }, captionedStop());
}

void frmCProvider::nodeChosen()
{
    // Without a current node nothing changes, and the supplier last shown stays on the form.
    if (QTreeWidgetItem *node = m_tree->currentItem()) {
        m_selectedNodeText = node->text(0);
        ShowProvider();
    }
}

void frmCProvider::ShowProvider()
{
    // A heading is not a supplier: choosing one leaves the fields as they were.
    if (m_selectedNodeText == RootText || m_selectedNodeText == PurchaseKind ||
        m_selectedNodeText == OutsourcingKind)
        return;
    core::clsCProvider s;
    s.ProviderNo = m_selectedNodeText;
    // Any answer but 1 means no supplier was read; returning before the first field is touched
    // avoids a half-filled form.
    if (purchrules::clsBusCProvider().QueryProviderNoRecord(s) != 1)
        return;
    fields().show(s);
    // This is the reverse of the mapping in ReadProviderFields; any other Sort shows no kind.
    combo(u"cboSort"_s).setCurrentIndex(s.Sort == 1 ? 0 : s.Sort == 2 ? 1 : -1);
    // A stored 0 means no zip and shows as an empty box, in keeping with CheckInput, which refuses
    // a typed 0.
    box(u"txtZip"_s).setText(s.Zip == 0 ? QString() : QString::number(s.Zip));
    // The pay mode first: choosing it writes the term's period, which the stored one replaces.
    const QList<std::pair<QString, QString>> codes = {
        {u"txtPayMode"_s, s.PayMode},     {u"cboOcrgC"_s, s.GroupCode},
        {u"cboCurrency"_s, s.CurrencyID}, {u"cboOprj"_s, s.ProjectCode},
        {u"cboObpp"_s, s.Priority},       {u"cboOpln"_s, s.PriceList},
        {u"cboovtg"_s, s.VatGroupCode}};
    for (const auto &[name, code] : codes)
        combo(name).setCurrentIndex(CodeNameCombo::findCode(combo(name), code));
    // Choosing the term above has just written its standard period. If the term gives 1 month and
    // 0 days but the supplier is stored with 2 and 15, these two lines leave 2 and 15 in the
    // boxes.
    frame::setFieldText(box(u"txtPayMonth"_s), QString::number(s.PayMonth));
    frame::setFieldText(box(u"txtPayDay"_s), QString::number(s.PayDay));
    // A blank package chooses nothing without a search. findText answers -1 for a text the list
    // lacks, so an unlisted package also shows as none chosen.
    combo(u"cbopack"_s)
        .setCurrentIndex(s.Packpage.trimmed().isEmpty() ? -1
                                                        : combo(u"cbopack"_s).findText(s.Packpage));
    combo(u"cboSendmode"_s)
        .setCurrentIndex(CodeNameCombo::findExact(combo(u"cboSendmode"_s), s.SendMode));

    QList<core::clsCBuyer> buyers;
    purchrules::clsBusCBuyer().QueryAll(buyers);
    // Emptied before the search, so that a supplier whose buyer is no longer found does not keep
    // the buyer of the supplier shown before.
    combo(u"cboBuyerID"_s).setCurrentIndex(-1);
    for (const core::clsCBuyer &b : buyers)
        if (b.BuYerID == s.BuYerID) {
            combo(u"cboBuyerID"_s)
                .setCurrentIndex(CodeNameCombo::findExact(
                    combo(u"cboBuyerID"_s), b.BuYerID + u"-"_s + b.Buyer_1st.trimmed()));
            break;
        }

    m_createDate->setText(dateText(s.CreateDate));
    m_editDate->setText(dateText(s.EditDate));
    // An exclusive group does not let its ticked option be unticked, yet a supplier with Status 0
    // must show none ticked. Exclusiveness is therefore lifted while the three are set and
    // restored afterwards.
    for (QRadioButton *option : m_status)
        option->setAutoExclusive(false);
    // Status 2 gives off, on, off. Newly ticking option 3 runs statusChosen, which puts today's
    // date in m_stopDate; the stored stop date must therefore be assigned after this loop.
    for (int status = 1; status <= 3; ++status)
        optStatus(status).setChecked(s.Status == status);
    for (QRadioButton *option : m_status)
        option->setAutoExclusive(true);
    // A stopped supplier's stop date in the workstation's short form; the window keeps the
    // date itself, so the save stores it whatever form the label shows it in.
    m_stopDate = s.Status == 3 ? s.EndDate : qe::OleDate();
    m_endDate->setText(frame::shortDateText(m_stopDate));

    // The country and province by the supplier's number; choosing each refills the next list.
    QString number = box(u"txtProviderNo"_s).text().trimmed();
    core::clsSCountry country;
    sysrules::clsBusSCountry().QueryByID1(country, number);
    // A change of country refills the provinces at once, so the province below is searched in the
    // right list. The same country as before raises no change, and its provinces are still there.
    combo(u"cboCountry"_s)
        .setCurrentIndex(
            CodeNameCombo::findExact(combo(u"cboCountry"_s), country.CountryName.trimmed()));
    if (country.CountryName.trimmed().isEmpty()) {
        combo(u"cboSProvince"_s).setCurrentIndex(-1);
        combo(u"cboSCity"_s).setCurrentIndex(-1);
        return;
    }
    core::clsSProvince province;
    sysrules::clsBusSProvince().QueryByID1(province, number);
    // Cities are listed by province, so without one there is no city to choose either.
    if (province.ProvinceName.trimmed().isEmpty()) {
        combo(u"cboSProvince"_s).setCurrentIndex(-1);
        combo(u"cboSCity"_s).setCurrentIndex(-1);
        return;
    }
    combo(u"cboSProvince"_s)
        .setCurrentIndex(
            CodeNameCombo::findExact(combo(u"cboSProvince"_s), province.ProvinceName.trimmed()));
    // The city comes last because each change of country or province above empties or refills this
    // list and would drop the choice.
    combo(u"cboSCity"_s).setCurrentIndex(combo(u"cboSCity"_s).findText(s.CityName));
}

void frmCProvider::countryChosen()
{
    // Emptied here because refill raises no province change when no province was chosen and the
    // new list is empty, so provinceChosen cannot be counted on to do it.
    combo(u"cboSCity"_s).clear();
    QList<core::clsSProvince> provinces;
    QString country = combo(u"cboCountry"_s).currentText();
    sysrules::clsBusSProvince().QueryALL(provinces, country);
    refill(combo(u"cboSProvince"_s), provinces, [](const auto &p) { return p.ProvinceName; });
}

void frmCProvider::provinceChosen()
{
    QComboBox &cities = combo(u"cboSCity"_s);
    // This is also where the closing step of refill arrives: the cities of the first province,
    // loaded a moment earlier, are removed again.
    if (combo(u"cboSProvince"_s).currentText().isEmpty()) {
        cities.clear();
        return;
    }
    QList<core::clsSCity> rows;
    QString country = combo(u"cboCountry"_s).currentText();
    QVariant province = combo(u"cboSProvince"_s).currentText();
    sysrules::clsBusSCity().QueryALL(rows, country, province);
    refill(cities, rows, [](const auto &c) { return c.CityName; });
}

core::clsCProvider frmCProvider::ReadProviderFields() const
{
    core::clsCProvider s;
    // The bound texts are read first; the lines below fill in what the declaration cannot read by
    // itself.
    fields().read(s);
    s.ProviderNo = box(u"txtProviderNo"_s).text().trimmed();
    const QString country = combo(u"cboCountry"_s).currentText();
    const QString province = combo(u"cboSProvince"_s).currentText();
    // The lists show names but the supplier stores IDs. The country is resolved first, because its
    // ID is part of the look-up for the province.
    if (!country.isEmpty()) {
        core::clsSCountry c;
        c.CountryName = country;
        sysrules::clsBusSCountry().QueryCountryID(c);
        s.CountryID = c.CoutryID;
        if (!province.isEmpty()) {
            core::clsSProvince p;
            p.CountryID = c.CoutryID;
            p.ProvinceName = province;
            sysrules::clsBusSProvince().QueryProvincID(p);
            s.ProvinceID = p.ProvinceID;
        }
    } else {
        s.ProvinceID = province.trimmed();
    }
    const QString kind = combo(u"cboSort"_s).currentText();
    s.Sort = kind == PurchaseKind ? 1 : kind == OutsourcingKind ? 2 : 0;
    s.CityName = combo(u"cboSCity"_s).currentText().trimmed();
    // The part before the first dash is the ID: "B01-Name" gives "B01".
    s.BuYerID = combo(u"cboBuyerID"_s).currentIndex() < 0
                    ? QString()
                    : combo(u"cboBuyerID"_s).currentText().section(u'-', 0, 0).trimmed();
    // The box holds free text, so it is turned into a number first and then narrowed to the
    // column's width: 32 bits for the zip and the days, 16 for the months.
    s.Zip = frame::int32Value(frame::numericValue(box(u"txtZip"_s).text()));
    s.PayMode = chosenCode(combo(u"txtPayMode"_s));
    s.PayMonth = frame::int16Value(frame::numericValue(box(u"txtPayMonth"_s).text()));
    s.PayDay = frame::int32Value(frame::numericValue(box(u"txtPayDay"_s).text()));
    s.GroupCode = chosenCode(combo(u"cboOcrgC"_s));
    s.CurrencyID = chosenCode(combo(u"cboCurrency"_s));
    s.ProjectCode = chosenCode(combo(u"cboOprj"_s));
    s.Priority = chosenCode(combo(u"cboObpp"_s));
    s.PriceList = chosenCode(combo(u"cboOpln"_s));
    s.VatGroupCode = chosenCode(combo(u"cboovtg"_s));
    s.Packpage = combo(u"cbopack"_s).currentText().trimmed();
    s.SendMode = combo(u"cboSendmode"_s).currentText().trimmed();
    // The creation date has no member of its own: the label is its store between showing and
    // saving. For a new supplier AddClick has put today's date there.
    s.CreateDate = labelDate(*m_createDate);
    // Stays 0 when no option is ticked, which ShowProvider later shows as none ticked.
    s.Status = 0;
    for (int status = 1; status <= 3; ++status)
        if (optStatus(status).isChecked())
            s.Status = qint16(status);
    s.EndDate = m_stopDate;
    // A rewrite is stamped with the server's time at the moment of saving, whatever the label
    // shows; a new supplier has no edit date yet.
    s.EditDate = m_editMode == u"2"_s ? shell::GetServerTime() : qe::OleDate();
    return s;
}

bool frmCProvider::CheckInput()
{
    struct Required {
        const char *field;
        QString message;
    };
    const QList<Required> required = {{"txtProviderNo", u"供应商代号不能为空，请重新填写"_s},
                                      {"txtname", u"供应商简称不能为空，请重新填写"_s},
                                      {"txtFullName", u"供应商全称不能为空，请重新填写"_s},
                                      {"cboCurrency", u"币别不能为空，请重新填写"_s},
                                      {"txtPayMode", u"付款方式不能为空，请重新填写"_s},
                                      {"cboOpln", u"价格清单不能为空，请重新填写"_s},
                                      {"cboovtg", u"税收组不能为空，请重新填写"_s}};
    // The checks stop at the first empty field, with its message shown and the focus placed there,
    // so the order of the list is the order in which the user is led through the form. Names must
    // match those in the declaration.
    for (const Required &r : required) {
        QWidget &w = field(QString::fromLatin1(r.field));
        if (frame::fieldText(w).trimmed().isEmpty()) {
            say(r.message);
            w.setFocus();
            return false;
        }
    }
    // Without a kind the supplier would be stored with Sort 0 and LoadProviderTree would give it
    // no node.
    if (combo(u"cboSort"_s).currentText().isEmpty()) {
        say(u"厂商类别不能为空，请输入"_s);
        combo(u"cboSort"_s).setFocus();
        return false;
    }
    QLineEdit &zip = box(u"txtZip"_s);
    // The zip may be left empty, but a typed 0 is refused, since a stored 0 already means that
    // there is none. Clearing the box calls zipChanged, which ignores an empty text.
    if (!zip.text().trimmed().isEmpty() && frame::numericValue(zip.text().trimmed()) == 0) {
        say(u"邮编不能只为0，请输入"_s);
        zip.clear();
        zip.setFocus();
        return false;
    }
    return true;
}

void frmCProvider::AddClick()
{
    shell::ClearForm(form());
    setMode(WindowMode::Adding);
    for (const QString &name :
         codeCombos + QStringList{u"cboCountry"_s, u"cboBuyerID"_s, u"cboSort"_s, u"cbopack"_s,
                                  u"cboSendmode"_s})
        combo(name).setCurrentIndex(-1);
    // The mode kept for saving: "1" adds, "2" rewrites and "0" is viewing.
    m_editMode = u"1"_s;
    // With the tree off, no click on a node can put a stored supplier over the new entry.
    // backToViewing turns it on again.
    m_tree->setEnabled(false);
    m_editDate->clear();
    m_createDate->setText(today());
    // A new supplier starts as one already traded with. Ticking the option also runs statusChosen,
    // which drops a stop date left from the supplier shown before.
    optStatus(2).setChecked(true);
}

void frmCProvider::UpdateClick()
{
    setMode(WindowMode::Modifying);
    m_editMode = u"2"_s;
    // This is for display: the save takes the server's time anew and does not read this label.
    m_editDate->setText(today());
    // The number is what the tree and the queries find the supplier by, so it stays fixed during a
    // change. It is locked after the mode is set, so that setting the mode cannot open it again.
    box(u"txtProviderNo"_s).setReadOnly(true);
}

void frmCProvider::SaveClick()
{
    // The check comes before reading, because an unchosen required list would otherwise be read as
    // an empty code.
    if (!CheckInput())
        return;
    core::clsCProvider s = ReadProviderFields();
    purchrules::clsBusCProvider suppliers;
    if (m_editMode == u"1"_s) {
        // The answer 1 means stored and 0 means the number is taken. For anything but 1 the window
        // stays in adding mode with the entry intact, so the user can correct it and save again.
        const qint16 added = suppliers.AddRecord(s);
        if (added == 0)
            say(u"已经存在相同编号，请修改"_s);
        if (added != 1)
            return;
    } else if (suppliers.UpdateRecord(s) != 1) {
        // A refused rewrite keeps the entry, still modifying: for an error the lower tiers
        // have spoken; a supplier another workstation deleted meanwhile (no row to rewrite)
        // is not stored again and ends the save without a word.
        return;
    }
    backToViewing();
}

void frmCProvider::NullClick()
{
    backToViewing();
}

// The end of a save or a cancel: viewing with the rights again, the first supplier of the
// rebuilt tree, the first page.
void frmCProvider::backToViewing()
{
    m_editMode = u"0"_s;
    m_tree->setEnabled(true);
    // The rights are read again before the mode is set, as at loading, so a right changed in the
    // meantime takes effect from here on.
    m_rights = readRightsRow();
    setMode(WindowMode::Viewing);
    // Run under trapped, so that an error while the suppliers are reloaded does not keep the
    // window from going back to its first page.
    FunctionWindow::trapped([this] { returnToFirstSupplier(); });
    form().findChild<QTabWidget *>(u"stbBCustom"_s)->setCurrentIndex(0);
}

void frmCProvider::returnToFirstSupplier()
{
    m_tree->setFocus();
    LoadProviderTree();
    shell::SetFormLocked(form(), true);
    // More than three nodes means that node 4, the first after the headings, is a supplier.
    if (m_tree->nodeCount() > 3) {
        m_tree->selectNode(m_tree->node(4));
        // The text is set and ShowProvider called directly, so the display does not depend on
        // selectNode raising the click that nodeChosen answers.
        m_selectedNodeText = m_tree->node(4)->text(0);
        ShowProvider();
    } else {
        m_tree->selectNode(m_tree->node(1));
        // With no supplier left the root is selected, and the fields are emptied so that a deleted
        // supplier does not stay on view.
        clearSupplier();
    }
    // Modify and Delete need a supplier, and the rebuilt tree may have gained its first or lost
    // its last one, so the commands are worked out again at the end.
    refreshCommands();
}

void frmCProvider::clearSupplier()
{
    shell::ClearForm(form());
    for (const QString &name : {u"cboCountry"_s, u"cboBuyerID"_s, u"txtPayMode"_s, u"cboSort"_s})
        combo(name).setCurrentIndex(-1);
    m_editDate->clear();
    m_createDate->clear();
    // All options leave the exclusive group before any is unticked, as the group would otherwise
    // hold on to the ticked one.
    for (QRadioButton *option : m_status)
        option->setAutoExclusive(false);
    for (QRadioButton *option : m_status)
        option->setChecked(false);
    for (QRadioButton *option : m_status)
        option->setAutoExclusive(true);
}

bool frmCProvider::CheckProviderUsed()
{
    const QString number = box(u"txtProviderNo"_s).text().trimmed();
    // The kind shown decides which orders are searched: t_boutmakeh for an outsourcing supplier,
    // t_cpurh for any other. One row is enough to prove use, hence the limit.
    const QString orders =
        combo(u"cboSort"_s).currentText() == OutsourcingKind
            ? u"select F_ProviderNo from t_boutmakeh where F_ProviderNo = ? limit 1"_s
            : u"select F_ProviderNo from t_cpurh where F_ProviderNo = ? limit 1"_s;
    if (!qe::db::Connection::ofThread().exec({orders, {number}}).next())
        return false;
    // The user is told here, so a caller that gets true just has to stop.
    say(u"已经引用，不能删除"_s);
    return true;
}

void frmCProvider::DeleteClick()
{
    const QString number = box(u"txtProviderNo"_s).text().trimmed();
    // An empty number means no supplier is shown. Use is checked before the question, so the user
    // is not asked to confirm a delete that would then be refused.
    if (number.isEmpty() || CheckProviderUsed())
        return;
    if (qe::ui::msgBox(u"您确实需要删除供应商代号"_s + number + u" 的记录吗？"_s,
                       qe::ui::Buttons::OkCancel) != qe::ui::Answer::Ok)
        return;
    core::clsCProvider s;
    s.ProviderNo = number;
    purchrules::clsBusCProvider().DeleteRecord(s);
    update();
    // The tree is read again whatever the delete answered, so it shows what is stored: a supplier
    // that was not deleted appears in it again.
    FunctionWindow::trapped([this] { returnToFirstSupplier(); });
}

void frmCProvider::QureyClick()
{
    frame::pickSupplier(*this, box(u"txtProviderNo"_s), u"3"_s, [this] {
        const QString number = box(u"txtProviderNo"_s).text().trimmed();
        if (number.isEmpty())
            return;
        // Node texts are the supplier numbers, so the number is looked for directly in the tree.
        // One without a node leaves the selection as it was.
        if (QTreeWidgetItem *node = m_tree->findText(number)) {
            m_tree->setFocus();
            m_tree->selectNode(node);
            m_selectedNodeText = node->text(0);
            ShowProvider();
        }
    });
}

void frmCProvider::PrintClick()
{
    openPrintWindow(u"FrmQueryCProvider"_s);
}

void frmCProvider::payModeChosen()
{
    const QString entry = combo(u"txtPayMode"_s).currentText().trimmed();
    // An emptied choice, such as the one that ends refill, leaves the month and day boxes
    // untouched.
    if (entry.isEmpty())
        return;
    if (!entry.contains(u'-'))
        throw std::runtime_error("the payment term's entry has no code");
    suite::clsOctg term;
    // Everything before the first dash is the code: "T30-Net-30" gives "T30", and the later dash
    // belongs to the name.
    term.GroupCode = entry.section(u'-', 0, 0);
    suiterules::clsBusOctg().QueryByID(term);
    // The term's period is a proposal that the user may overwrite, and ShowProvider replaces it
    // with the supplier's own. Writing the days also runs payDayChanged.
    frame::setFieldText(box(u"txtPayMonth"_s), QString::number(term.ExtraMonth));
    frame::setFieldText(box(u"txtPayDay"_s), QString::number(term.ExtraDays));
}

void frmCProvider::payDayChanged()
{
    // The days are checked once a payment term is chosen; without one, any text is left alone.
    if (combo(u"txtPayMode"_s).currentText().trimmed().isEmpty())
        return;
    QLineEdit &days = box(u"txtPayDay"_s);
    const QString text = days.text().trimmed();
    // Text that is no number is removed without a message, while "-5", a number below zero, is
    // explained first. Clearing calls this method again, but clearing an already empty box raises
    // no change, so it ends there.
    if (!frame::isNumeric(text)) {
        days.clear();
    } else if (text.toDouble() < 0) {
        say(u"天数不能小于零，请重新输入！"_s);
        days.clear();
    }
}

void frmCProvider::zipChanged()
{
    QLineEdit &zip = box(u"txtZip"_s);
    const QString text = zip.text().trimmed();
    // An empty text must pass, because the clear below comes back through here. The check runs at
    // each change, so "12a" empties the box as soon as the letter is typed.
    if (text.isEmpty() || frame::isNumeric(text))
        return;
    say(u"您输入的数据类型不正确，请重新输入！"_s);
    zip.clear();
    zip.setFocus();
}

void frmCProvider::statusChosen()
{
    // Stopping a supplier dates the stop with the server's day; choosing another status drops the
    // date, so a supplier taken up again is saved without one.
    m_stopDate = optStatus(3).isChecked() ? shell::GetServerDate() : qe::OleDate();
    m_endDate->setText(dateText(m_stopDate));
}

// 新增活动: a new activity with the shown supplier as its partner, the user attending it.
void frmCProvider::newActivity()
{
    frame::openActivityWith(*this, {.kind = u"S"_s,
                                    .code = box(u"txtProviderNo"_s).text(),
                                    .name = box(u"txtname"_s).text(),
                                    .contact = box(u"txtLinkman_1st"_s).text(),
                                    .tel = box(u"txtTel"_s).text()});
}

} // namespace purchapp
