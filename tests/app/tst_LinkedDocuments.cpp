#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/frame/FunctionWindow.h"
#include "app/shell/WindowRegistry.h"
#include "app/suite/crm/DocumentTypes.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <QMdiSubWindow>

// The documents an activity, an opportunity or a service call links to: each kind lists its
// documents, narrowed to the partner as the window's "业务伙伴相关凭证" says, and opens its
// window on a database the program set up.
namespace {

using crmapp::PartnerFilter;

class LinkedDocuments : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_cpurh", "t_bpriceh", "t_winstockh", "t_mreqbuyh"});
        for (const char *sql :
             {"insert into t_cpurh (F_PurNo, F_ProviderNo, F_ProviderName) values "
              "(1, 'P1', '甲厂'), (2, 'P2', '乙厂')",
              "insert into t_bpriceh (F_QuotNo, F_CustNo, F_CustName) values "
              "(11, 'P1', '甲'), (12, 'C2', '乙')",
              "insert into t_winstockh (F_ItemiNO, F_DepartNo) values (21, 'P1'), (22, 'D1')",
              "insert into t_mreqbuyh (F_ReqNo) values (31), (32)"})
            qe::test::execute(QString::fromUtf8(sql));
        logInAsAdministrator();
    }
    // The numbers a kind lists for the filter, as the picker shows them.
    static QString listed(const QString &kind, const PartnerFilter &partner)
    {
        const auto query = crmapp::documentListQuery(kind, partner);
        if (!query)
            return QStringLiteral("none");
        qe::db::Cursor rows = qe::db::Connection::ofThread().exec(*query);
        QStringList numbers;
        while (rows.next())
            numbers << rows.value(0).toString();
        return numbers.join(u',');
    }
};

TEST_F(LinkedDocuments, TheTickedBoxNarrowsTheKindsOfThePartnersSideOrEveryKindForAServiceCall)
{
    struct Case {
        const char *kind;
        PartnerFilter partner;
        const char *numbers;
    };
    const QString p1 = QStringLiteral("P1");
    const std::vector<Case> cases = {
        {"采购订单", {false, u"S"_qs, p1}, "2,1"},
        {"采购订单", {true, u"S"_qs, p1}, "1"},
        {"采购订单", {true, u"C"_qs, p1}, "2,1"},
        {"采购订单", {true, u"C"_qs, p1, true}, "1"},
        {"采购收货/成品入库", {true, u"C"_qs, p1, true}, "21"},
        {"销售报价", {true, u"C"_qs, p1}, "11"},
        {"销售报价", {true, u"S"_qs, p1}, "12,11"},
        {"销售报价", {true, u"C"_qs, p1, true}, "11"},
        {"非批号请购单", {true, u"C"_qs, p1, true}, "32,31"},
        {"-------------", {true, u"C"_qs, p1, true}, "none"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(listed(QString::fromUtf8(c.kind), c.partner), QString::fromUtf8(c.numbers))
            << c.kind << " ticked " << c.partner.ticked << " " << qPrintable(c.partner.type)
            << (c.partner.everySide ? " every side" : "");
}

// Every kind's list runs on the company's tables, and its window opens beside the navigator.
TEST_F(LinkedDocuments, EveryKindListsItsDocumentsAndOpensItsWindow)
{
    for (const QString &kind : crmapp::documentTypes()) {
        if (kind.startsWith(u'-'))
            continue;
        EXPECT_NE(listed(kind, {true, u"C"_qs, QStringLiteral("P1"), true}), u"none"_qs)
            << qPrintable(kind);
        const QString window = crmapp::documentWindow(kind);
        const qsizetype before = subWindows().size();
        crmapp::openDocument(kind, QStringLiteral("1"));
        const QList<QMdiSubWindow *> open = subWindows();
        ASSERT_EQ(open.size(), before + 1) << qPrintable(kind) << " → " << qPrintable(window);
        const auto *shown = qobject_cast<const frame::FunctionWindow *>(open.last()->widget());
        ASSERT_NE(shown, nullptr) << qPrintable(kind);
        EXPECT_EQ(shown->declaration().formName.toStdString(), window.toStdString())
            << qPrintable(kind);
        messages.clear();
    }
}

// A master-data window opened for a number is brought to it through its tree, whichever
// record it would show first; a kind whose window the program lacks opens nothing and says
// nothing.
TEST_F(LinkedDocuments, AnOpenedWindowIsBroughtToTheNumberThroughItsTree)
{
    qe::test::clearTables({"t_bcustom", "t_cprovider"});
    qe::test::execute(QStringLiteral(
        "insert into t_bcustom (F_CustNo, F_CustName) values ('K7', '客户七'), ('K8', '客户八')"));
    qe::test::execute(QStringLiteral("insert into t_cprovider (F_ProviderNo, F_Name, F_Sort) "
                                     "values ('P7', '供应商七', 1), ('P8', '供应商八', 2)"));
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Xap098', '无此窗口', 'frmNoSuchWindow')"));
    struct Case {
        const char *kind;
        const char *number;
        const char *box; // the box that shows the record's number; none: nothing opens
    };
    const Case cases[] = {{"客户主数据", "K7", "txtCustNo"},
                          {"客户主数据", "K8", "txtCustNo"},
                          {"供应商主数据", "P7", "txtProviderNo"},
                          {"供应商主数据", "P8", "txtProviderNo"},
                          {"无此窗口", "1", nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.number);
        messages.clear();
        const qsizetype before = subWindows().size();
        crmapp::openDocument(QString::fromUtf8(c.kind), QString::fromLatin1(c.number));
        EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
        if (!c.box) {
            EXPECT_EQ(subWindows().size(), before);
            continue;
        }
        ASSERT_EQ(subWindows().size(), before + 1);
        auto *number =
            subWindows().last()->widget()->findChild<QLineEdit *>(QString::fromLatin1(c.box));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text(), QString::fromLatin1(c.number));
    }
}

// A window with a find box gets the number in it and runs its find, as the card windows do:
// the routing window searches the product's routing, which asks for the product first when
// none is shown.
TEST_F(LinkedDocuments, AWindowWithAFindBoxRunsItsFindOnTheNumber)
{
    qe::test::clearTables({"t_MGoodsStep"});
    qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode) values "
                                     "('P1', 'S1')"));
    messages.clear();
    const qsizetype before = subWindows().size();
    crmapp::openDocument(QStringLiteral("产品工艺工时"), QStringLiteral("P1"));
    ASSERT_EQ(subWindows().size(), before + 1);
    auto *find = subWindows().last()->widget()->findChild<QLineEdit *>(QStringLiteral("Qcode"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->text(), QStringLiteral("P1"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请输入物料编号")});
}

} // namespace
