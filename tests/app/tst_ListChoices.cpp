#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/ListChoice.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

// What the lists chosen from show when windows fill them and when Add, Cancel or Delete empty
// the window: no entry until the window or the clerk chooses one, and the entry shown before
// only in the lists that keep their choice.
namespace {

using toolbar::Command;
using namespace Qt::StringLiterals;

// One step of the clerk: a toolbar command, an entry of a list picked, a tree node clicked, or
// a change another workstation makes meanwhile.
struct Step {
    std::optional<Command> command;
    const char *chosen = nullptr;
    int entry = 0;
    const char *node = nullptr;
    const char *meanwhile = nullptr;
    const char *found = nullptr; // a key looked up in the card's find panel
};
Step click(Command command)
{
    return {command};
}
Step choose(const char *list, int entry = 0)
{
    return {std::nullopt, list, entry};
}
Step clickNode(const char *text)
{
    return {std::nullopt, nullptr, 0, text};
}
Step meanwhile(const char *sql)
{
    return {std::nullopt, nullptr, 0, nullptr, sql};
}
Step find(const char *key)
{
    return {std::nullopt, nullptr, 0, nullptr, nullptr, key};
}

struct ListCase {
    const char *window;
    const char *stored; // rows of the window's own table, before it opens; nullptr: none
    std::vector<Step> steps;
    // A list or box, and the text it shows; a list shown as nullptr holds no entries at all.
    std::vector<std::pair<const char *, const char *>> shown;
    const char *said = nullptr; // a message the steps showed
    // A statement reading back what the steps stored, and the value it gives.
    std::pair<const char *, const char *> storedAfter = {};
};

void PrintTo(const ListCase &c, std::ostream *os)
{
    *os << c.window;
}

// Two entries in every code list the cases' windows fill, so a first entry is never the only
// choice.
const char *const codeTables[] = {
    "insert into T_SCurrency (F_CurrencyID, F_CurrencyName) values ('RMB', '人民币'), "
    "('USD', '美元')",
    "insert into T_BSaler (F_SalerID, F_Saler_1st) values ('S01', '王丽'), ('S02', '李明')",
    "insert into T_CBuyer (F_BuyerID, F_Buyer_1st) values ('B1', '张三'), ('B2', '李四')",
    "insert into T_Octg (F_GroupCode, F_GroupName, F_ExtraMonth, F_ExtraDays) values "
    "('P30', '月结', 1, 15), ('P60', '双月结', 2, 0)",
    "insert into T_Ovtg (F_Code, F_Name, F_Category) values ('O13', '销项', 'O'), "
    "('O9', '销项9', 'O'), ('I13', '进项', 'I'), ('I9', '进项9', 'I')",
    "insert into T_Opln (F_ListCode, F_ListName) values ('PL1', '标准价'), ('PL2', '批发价')",
    "insert into T_Ocrg (F_GroupCode, F_GroupName, F_GroupType) values ('G1', '批发', 'C'), "
    "('G2', '零售', 'C'), ('V1', '厂商', 'S'), ('V2', '外协', 'S')",
    "insert into T_Oprj (F_PrjCode, F_PrjName) values ('J1', '甲'), ('J2', '乙')",
    "insert into T_Obpp (F_PrioCode, F_PrioName) values ('1', '高'), ('2', '低')",
    "insert into T_SPackage (F_Package) values ('木箱'), ('纸箱')",
    "insert into T_SSendMode (F_SendMode) values ('快递'), ('自提')",
    "insert into T_SCountry (F_CountryID, F_CountryName) values ('CN', '中国'), ('JP', '日本')",
    "insert into T_SProvince (F_CountryID, F_ProvinceID, F_ProvinceName) values "
    "('CN', 'GD', '广东'), ('CN', 'ZJ', '浙江')",
    "insert into T_SCity (F_CountryID, F_ProvinceID, F_cityname) values ('CN', 'GD', '深圳'), "
    "('CN', 'GD', '广州')",
    "insert into T_WPlace (F_PlaceID, F_PlaceName) values ('P01', '一号仓'), ('P02', '二号仓')",
    "insert into T_EGoodsType (F_ID, F_GoodsType) values ('1', '成品'), ('2', '半成品')",
    "insert into T_BOrderType (F_OrderType) values ('内销'), ('外销')",
    "insert into T_SSpecModule (F_ModuleID, F_RightID, F_RightName) values ('Doc', '1', '图纸'), "
    "('Doc', '2', '合同')",
    "insert into T_SUnit (F_UnitID, F_UnitName) values ('1', '个'), ('2', '千克')",
};

const char *const customerC1 =
    "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_countryid, F_provinceid, "
    "F_cityname, F_SalerID, F_PayMode, F_PayMonth, F_payday, F_GroupCode, F_CurrencyID, "
    "F_ProjectCode, F_Priority, F_PackPage, F_SendMode, F_PriceList, F_VatgroupCode) values "
    "('C1', '东方', '东方公司', 'CN', 'GD', '广州', 'S02', 'P60', 2, 0, 'G2', 'USD', 'J2', '2', "
    "'纸箱', '自提', 'PL2', 'O9')";

// The same customer with codes its lists no longer hold: a currency and a salesman deleted,
// a project deleted.
const char *const customerC1WithoutCurrency =
    "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_SalerID, F_PayMode, "
    "F_GroupCode, F_CurrencyID, F_PriceList, F_VatgroupCode) values ('C1', '东方', '东方公司', "
    "'S02', 'P60', 'G2', 'EUR', 'PL2', 'O9')";
const char *const customerC1WithoutSalesman =
    "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_SalerID, F_PayMode, "
    "F_GroupCode, F_CurrencyID, F_PriceList, F_VatgroupCode) values ('C1', '东方', '东方公司', "
    "'S09', 'P60', 'G2', 'USD', 'PL2', 'O9')";
const char *const customerC1WithoutProject =
    "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_SalerID, F_PayMode, "
    "F_GroupCode, F_CurrencyID, F_PriceList, F_VatgroupCode, F_ProjectCode) values ('C1', "
    "'东方', '东方公司', 'S02', 'P60', 'G2', 'USD', 'PL2', 'O9', 'J9')";

const char *const supplierV1 =
    "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort, F_Status, F_CountryID, "
    "F_BuyerID, F_PayMode, F_GroupCode, F_CurrencyID, F_ProjectCode, F_Priority, F_PackPage, "
    "F_SendMode, F_PriceList, F_VatGroupCode) values ('V1', '甲', '甲公司', 1, 1, 'CN', 'B2', "
    "'P60', 'V2', 'USD', 'J2', '2', '纸箱', '自提', 'PL2', 'I9')";

// The thirteen lists of the customer card.
const std::vector<const char *> customerLists = {
    "cboCountry", "cboSProvince", "cboSCity", "cboSalerID", "txtPayMode", "cboovtg", "cboOpln",
    "cboOcrgC",   "cboCurrency",  "cboOprj",  "cboObpp",    "cbopack",    "cboSendmode"};
std::vector<std::pair<const char *, const char *>> noneShown(const std::vector<const char *> &lists)
{
    std::vector<std::pair<const char *, const char *>> shown;
    for (const char *list : lists)
        shown.push_back({list, ""});
    return shown;
}

// The supplier card's lists, none of them chosen.
const std::vector<const char *> supplierLists = {
    "cboCountry", "cboSProvince", "cboSCity", "cboBuyerID", "txtPayMode", "cboovtg", "cboOpln",
    "cboOcrgC",   "cboCurrency",  "cboOprj",  "cboObpp",    "cbopack",    "cboSendmode", "cboSort"};

class ListChoices : public qe::test::ShellFixture,
                    public ::testing::WithParamInterface<ListCase> {
protected:
    static void SetUpTestSuite()
    {
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
    }
    void SetUp() override
    {
        ShellFixture::SetUp();
        logInAsAdministrator();
        qe::test::clearTables({"T_SLog", "T_SCurrency", "T_BSaler", "T_CBuyer", "T_Octg",
                               "T_Ovtg", "T_Opln", "T_Ocrg", "T_Oprj", "T_Obpp", "T_SPackage",
                               "T_SSendMode", "T_SCountry", "T_SProvince", "T_SCity", "T_WPlace",
                               "T_EGoodsType", "T_BOrderType", "T_SSpecModule", "T_BCustom",
                               "T_CProvider", "T_SUnit", "T_EItem", "T_BSample", "T_BOutMakeh",
                               "T_MMakePlanh", "T_WOutBackh", "t_oinv"});
        for (const char *sql : codeTables)
            qe::test::execute(QString::fromUtf8(sql));
    }
};

TEST_P(ListChoices, ShowNoEntryUnlessTheWindowOrTheClerkChoseOne)
{
    const ListCase &c = GetParam();
    if (c.stored)
        qe::test::execute(QString::fromUtf8(c.stored));
    QWidget *window = openWindow(QString::fromLatin1(c.window));
    ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
    for (const Step &step : c.steps) {
        if (step.command) {
            auto *bar = window->findChild<toolbar::BandBar *>();
            ASSERT_NE(bar, nullptr);
            qe::test::clickCommand(*bar, *step.command);
        } else if (step.chosen) {
            auto *list = window->findChild<QComboBox *>(QString::fromLatin1(step.chosen));
            ASSERT_NE(list, nullptr) << step.chosen;
            ASSERT_GT(list->count(), step.entry) << step.chosen;
            list->setCurrentIndex(step.entry);
            Q_EMIT list->activated(step.entry);
        } else if (step.node) {
            auto *tree = window->findChild<qe::widgets::NodeTree *>();
            ASSERT_NE(tree, nullptr);
            QTreeWidgetItem *node = tree->findText(QString::fromUtf8(step.node));
            ASSERT_NE(node, nullptr) << step.node;
            tree->selectNode(node);
            Q_EMIT tree->itemClicked(node, 0);
        } else if (step.found) {
            auto *key = window->findChild<QLineEdit *>(u"Qcode"_s);
            auto *ok = window->findChild<QAbstractButton *>(u"Command1"_s);
            ASSERT_TRUE(key && ok);
            key->setText(QString::fromUtf8(step.found));
            ok->click();
        } else {
            qe::test::execute(QString::fromUtf8(step.meanwhile));
        }
    }
    for (const auto &[name, text] : c.shown) {
        if (auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name));
            box && !box->parent()->inherits("QComboBox")) {
            EXPECT_EQ(box->text(), QString::fromUtf8(text)) << name;
            continue;
        }
        auto *list = window->findChild<QComboBox *>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        if (!text) {
            EXPECT_EQ(list->count(), 0) << name;
            continue;
        }
        EXPECT_EQ(list->currentText(), QString::fromUtf8(text)) << name;
        if (!*text) {
            EXPECT_EQ(list->currentIndex(), -1) << name;
            EXPECT_FALSE(qe::widgets::unlistedText(*list)) << name;
        }
    }
    if (c.said) {
        EXPECT_TRUE(messages.texts().contains(QString::fromUtf8(c.said)))
            << qPrintable(messages.texts().join(u'|'));
    }
    if (c.storedAfter.first) {
        EXPECT_EQ(qe::test::scalar(QString::fromUtf8(c.storedAfter.first)).toString(),
                  QString::fromUtf8(c.storedAfter.second))
            << qPrintable(messages.texts().join(u'|'));
    }
}

const ListCase listCases[] = {
    // Filled at load, with nothing to show: every list empty.
    {"frmBCustom", nullptr, {}, noneShown(customerLists)},
    {"frmCProvider", nullptr, {}, noneShown(supplierLists)},
    // A country chosen fills its provinces and chooses none of them, so no city is listed.
    {"frmBCustom",
     nullptr,
     {click(Command::Add), choose("cboCountry")},
     {{"cboCountry", "中国"}, {"cboSProvince", ""}, {"cboSCity", ""}}},
    {"frmCProvider",
     nullptr,
     {click(Command::Add), choose("cboCountry")},
     {{"cboCountry", "中国"}, {"cboSProvince", ""}, {"cboSCity", ""}}},
    // A new customer starts with no code chosen, whatever the customer shown before had.
    {"frmBCustom", customerC1, {click(Command::Add)}, noneShown(customerLists)},
    // The last customer deleted: the territory, the salesman and the term are emptied, the
    // other lists still show the deleted customer's entries.
    {"frmBCustom",
     customerC1,
     {click(Command::Delete)},
     {{"cboCountry", ""},
      {"cboSProvince", ""},
      {"cboSCity", ""},
      {"cboSalerID", ""},
      {"txtPayMode", ""},
      {"cboovtg", "O9-销项9"},
      {"cboOpln", "PL2-批发价"},
      {"cboOcrgC", "G2-零售"},
      {"cboCurrency", "USD-美元"},
      {"cboOprj", "J2-乙"},
      {"cboObpp", "2-低"},
      {"cbopack", "纸箱"},
      {"cboSendmode", "自提"}}},
    // A new sample starts with no place, use or type; a new order with no order type.
    {"frmBSample",
     nullptr,
     {choose("cboPlaceID"), choose("cboUseful"), choose("cboSampleType"), click(Command::Add)},
     {{"cboPlaceID", ""}, {"cboUseful", ""}, {"cboSampleType", ""}}},
    {"frmBOrder", nullptr, {choose("CboOrderType"), click(Command::Add)}, {{"CboOrderType", ""}}},
    // A new invoice keeps the currency of the one shown before and has no order type.
    {"frmAOinv",
     nullptr,
     {choose("cboCurrency"), choose("CboOrderType"), click(Command::Add)},
     {{"cboCurrency", "RMB"}, {"CboOrderType", ""}}},
    // An invoice whose order type or currency is no longer listed shows no entry there.
    {"frmAOinv",
     "insert into t_oinv (F_OinvNo, F_OinvDate, F_CustNo, F_OrderType, F_Currency) values "
     "(date_format(curdate(), '%Y%m%d') * 1000 + 1, curdate(), 'C1', '寄售', 'EUR')",
     {},
     {{"CboOrderType", ""}, {"cboCurrency", ""}}},
    // A voucher window emptied shows no series, project or template type.
    {"FrmAOjdt",
     nullptr,
     {click(Command::Add), choose("cboSeries"), choose("cboProject"), choose("cboObjtype"),
      click(Command::Null)},
     {{"cboSeries", ""}, {"cboProject", ""}, {"cboObjtype", ""}}},
    // With no voucher left to show, no template is chosen and none is offered.
    {"FrmAOjdt",
     "insert into t_otrt (F_TransId, F_TransType) values (1, 'T1')",
     {click(Command::Add), choose("cboObjtype", 1), click(Command::Null)},
     {{"cboObjtype", ""}, {"cboObjCode", nullptr}}},
    // A return note whose salesman, currency, order type or delivery is no longer listed
    // shows no entry in those lists.
    {"frmWOutBack",
     "insert into T_WOutBackh (F_OutbkNo, F_OutBkDate, F_CustNo, F_SalerID, F_OrderType, "
     "F_Delivery, F_Currency) values (date_format(curdate(), '%Y%m%d') * 1000 + 1, curdate(), "
     "'C1', 'S09', '寄售', '空运', 'EUR')",
     {},
     {{"cboSalerID", ""}, {"cboOrderType", ""}, {"cboSendmode", ""}, {"cboCurrency", ""}}},
    // A new document starts in the group shown before, as the current user's, "保密".
    {"FrmADocmanager",
     nullptr,
     {choose("doctype"), click(Command::Add)},
     {{"doctype", "图纸"}, {"createdby", "admin"}, {"owner", "admin"}, {"statusnum", "保密"}}},
    // Cancelled, the add leaves the group too, and no creator, owner or status.
    {"FrmADocmanager",
     nullptr,
     {choose("doctype"), click(Command::Add), click(Command::Null)},
     {{"doctype", "图纸"}, {"createdby", ""}, {"owner", ""}, {"statusnum", ""}}},
    // The last supplier deleted: the country, buyer, terms and kind are emptied, the eight code
    // lists still show the deleted supplier's entries.
    {"frmCProvider",
     supplierV1,
     {click(Command::Delete)},
     {{"cboCountry", ""},
      {"cboBuyerID", ""},
      {"txtPayMode", ""},
      {"cboSort", ""},
      {"cboOcrgC", "V2-外协"},
      {"cboCurrency", "USD-美元"},
      {"cboOprj", "J2-乙"},
      {"cboObpp", "2-低"},
      {"cbopack", "纸箱"},
      {"cboOpln", "PL2-批发价"},
      {"cboovtg", "I9-进项9"},
      {"cboSendmode", "自提"}}},
    // The last outsourcing order deleted: only the terms and the delivery mode are emptied.
    {"frmBOutMake",
     "insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, F_ProviderNo, F_PayMode, "
     "F_DeliverMode, F_BuYerID, F_OrderType, F_Package, F_Currency, F_Tabler) values "
     "(date_format(curdate(), '%Y%m%d') * 1000 + 1, curdate(), 'W1', 'P30', '快递', 'B2', "
     "'外销', '纸箱', 'USD', 'admin')",
     {click(Command::Delete)},
     {{"cboPayMode", ""},
      {"cboDeliverMode", ""},
      {"cboCurrency", "USD"},
      {"cboPurID", "B2"},
      {"cboPackage", "纸箱"},
      {"CboOrderType", "外销"}}},
    // A customer's node empties the notice shown but leaves its status.
    {"frmMMakePlan",
     "insert into T_MMakePlanh (F_WoNo, F_WoDate, F_ProdNo, F_CustNo, F_ItemNo, F_ProdQty, "
     "F_Status) values (date_format(curdate(), '%Y%m%d') * 1000 + 1, curdate(), 501, 'C1', "
     "'P1', 10, 1)",
     {choose("cbostatus", 1), clickNode("C1")},
     {{"cbostatus", "已清"}}},
    // The last sample deleted: its place, type and use stay shown.
    {"frmBSample",
     "insert into T_BSample (F_NumNo, F_CustNo, F_TableTime, F_PlaceID, F_Useful, "
     "F_SampleType) values (date_format(curdate(), '%Y%m%d') * 1000 + 1, 'C1', curdate(), "
     "'P02', '其它', '半成品')",
     {click(Command::Delete)},
     {{"cboPlaceID", "P02"}, {"cboUseful", "其它"}, {"cboSampleType", "半成品"}}},
    // A customer's code its list no longer holds shows no entry: a required list then refuses
    // the save, an optional one is stored empty.
    {"frmBCustom",
     customerC1WithoutCurrency,
     {click(Command::Update), click(Command::Save)},
     {{"cboCurrency", ""}},
     "客户币别不能为空，请填写完整！",
     {"select F_CurrencyID from T_BCustom", "EUR"}},
    {"frmBCustom",
     customerC1WithoutSalesman,
     {click(Command::Update), click(Command::Save)},
     {{"cboSalerID", ""}},
     "业务员不能为空，请填写完整！",
     {"select F_SalerID from T_BCustom", "S09"}},
    {"frmBCustom",
     customerC1WithoutProject,
     {click(Command::Update), click(Command::Save)},
     {{"cboOprj", ""}},
     nullptr,
     {"select F_ProjectCode from T_BCustom", ""}},
    // A term deleted since the window filled its list gives the months and days of the term
    // picked before it.
    {"frmBCustom",
     customerC1,
     {click(Command::Update), choose("txtPayMode", 0),
      meanwhile("delete from T_Octg where F_GroupCode = 'P60'"), choose("txtPayMode", 1)},
     {{"txtPayMonth", "1"}, {"txtPayDay", "15"}}},
    // An item whose unit is no longer a unit shows none, and the save asks for one.
    {"frmEItem",
     "insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_Unit) values ('M1', '材料', '料1', "
     "'箱')",
     {clickNode("M1"), click(Command::Update), click(Command::Save)},
     {{"cboUnit", ""}},
     "计量单位不允许为空",
     {"select F_Unit from T_EItem", "箱"}},
    // An opportunity's partner kinds and salesman no longer listed are stored empty; an owner
    // who is no longer a user stays.
    {"FrmAOopr",
     "insert into t_oopr (f_opprid, F_Name, f_cardcode, f_maxsumsys, f_cardtype, f_slpcode, "
     "F_OwnerCode, f_chncrdtype) values (5, '单', 'K1', 10, 'X', 'S99', 'nobody', 'Y')",
     {meanwhile("insert into t_opr1 (F_opprid, F_Line, f_step_id) values (5, 1, '报价')"),
      find("5"), click(Command::Update), click(Command::Save)},
     {{"CardType", ""}, {"slpcode", ""}, {"chncrdtype", ""}},
     nullptr,
     {"select concat(f_cardtype, '|', f_slpcode, '|', F_OwnerCode, '|', f_chncrdtype) "
      "from t_oopr",
      "||nobody|"}},
    // A contract's template no longer listed is stored empty.
    {"FrmAoctr",
     "insert into t_octr (f_contractid, f_cstmrcode, f_cntrctmplt) values (3, 'C1', '旧模板')",
     {find("3"), click(Command::Update), click(Command::Save)},
     {{"cntrctmplt", ""}},
     nullptr,
     {"select f_cntrctmplt from t_octr", ""}},
    // An activity's document type no longer listed shows none and is stored empty.
    {"FrmAOclg",
     "insert into t_oclg (f_clgcode, f_notes, f_doctype) values (1, 'a', '旧单据')",
     {find("1"), click(Command::Update), click(Command::Save)},
     {{"doctype", ""}},
     nullptr,
     {"select f_doctype from t_oclg", ""}},
};

INSTANTIATE_TEST_SUITE_P(Windows, ListChoices, ::testing::ValuesIn(listCases));

} // namespace
