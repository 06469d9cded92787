#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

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

// One step of the clerk: a toolbar command, or the first entry of a list chosen.
struct Step {
    std::optional<Command> command;
    const char *chosen = nullptr;
};
Step click(Command command)
{
    return {command, nullptr};
}
Step choose(const char *list)
{
    return {std::nullopt, list};
}

struct ListCase {
    const char *window;
    const char *stored; // rows of the window's own table, before it opens; nullptr: none
    std::vector<Step> steps;
    std::vector<std::pair<const char *, const char *>> shown; // list, the text it shows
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
};

const char *const customerC1 =
    "insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName, F_countryid, F_provinceid, "
    "F_cityname, F_SalerID, F_PayMode, F_PayMonth, F_payday, F_GroupCode, F_CurrencyID, "
    "F_ProjectCode, F_Priority, F_PackPage, F_SendMode, F_PriceList, F_VatgroupCode) values "
    "('C1', '东方', '东方公司', 'CN', 'GD', '广州', 'S02', 'P60', 2, 0, 'G2', 'USD', 'J2', '2', "
    "'纸箱', '自提', 'PL2', 'O9')";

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
                               "T_CProvider"});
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
        } else {
            auto *list = window->findChild<QComboBox *>(QString::fromLatin1(step.chosen));
            ASSERT_NE(list, nullptr) << step.chosen;
            ASSERT_GT(list->count(), 0) << step.chosen;
            list->setCurrentIndex(0);
        }
    }
    for (const auto &[name, text] : c.shown) {
        auto *list = window->findChild<QComboBox *>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->currentText(), QString::fromUtf8(text)) << name;
        if (!*text)
            EXPECT_EQ(list->currentIndex(), -1) << name;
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
    // A voucher window emptied shows no series, project or template type.
    {"FrmAOjdt",
     nullptr,
     {click(Command::Add), choose("cboSeries"), choose("cboProject"), choose("cboObjtype"),
      click(Command::Null)},
     {{"cboSeries", ""}, {"cboProject", ""}, {"cboObjtype", ""}}},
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
};

INSTANTIATE_TEST_SUITE_P(Windows, ListChoices, ::testing::ValuesIn(listCases));

} // namespace
