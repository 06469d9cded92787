/*
 * Checks what the customer number finder lists and what it remembers between openings. Each
 * opening builds a new finder whose target is the fixture's line edit, so a filter that reappears
 * must have been kept outside the window object. One test follows a filter through confirm, reopen
 * and cancel, and the other runs table-driven searches with and without customer data rights. A
 * QPointer follows the finder, because confirming or cancelling may already have destroyed it when
 * the test deletes it.
 */
#include "app/sales/frmQueryCustNo.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using salesapp::frmQueryCustNo;

namespace {

class CustomerNumberFinder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With t_dataright empty, U1 starts without customer rights and so may see every customer.
        qe::test::clearTables({"T_BCustom", "t_dataright"});
        qe::test::execute(
            QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) values "
                           "('C01', '华南', '华南电子有限公司'), ('C02', '华北', '华北机械厂')"));
        shell::Session::current().userId = QStringLiteral("U1");
    }
    // A finder opened as its callers open it, the caller's box its target.
    frmQueryCustNo &open()
    {
        finder = new frmQueryCustNo;
        finder->open();
        finder->setTextInput(box);
        finder->show();
        return *finder;
    }
    void click(const char *name)
    {
        QTest::mouseClick(finder->findChild<QPushButton *>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }
    QLineEdit &filter(const char *name)
    {
        return *finder->findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    qe::test::MessageRecorder messages;
    QLineEdit box;
    QPointer<frmQueryCustNo> finder;
};

TEST_F(CustomerNumberFinder, TheLastConfirmedFilterAndItsResultComeBackAtTheNextOpening)
{
    open();
    EXPECT_EQ(finder->list().maxRows(), 0) << "the first opening searches nothing";
    filter("txtCustName").setText(QStringLiteral("机械"));
    click("cmdQuery");
    // The check is fatal, because confirming takes its number from this one row.
    ASSERT_EQ(finder->list().maxRows(), 1);
    click("cmdOK");
    EXPECT_EQ(box.text(), QStringLiteral("C02"));
    // Delivers a deletion the finder may have posted for itself. The pointer is then null and the
    // delete below does nothing; otherwise that delete removes the finder before the next one is
    // opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete finder;

    box.clear();
    open();
    EXPECT_EQ(filter("txtCustName").text(), QStringLiteral("机械"));
    // The result is back without a click on the query button, so the remembered filter is searched
    // again on opening.
    EXPECT_EQ(finder->list().maxRows(), 1);
    // This text differs from the confirmed one, so the last opening can show which of the two was
    // kept.
    filter("txtCustName").setText(QStringLiteral("无此客户"));
    click("cmdCancel");
    EXPECT_EQ(box.text(), QString()) << "cancel writes nothing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete finder;

    open();
    EXPECT_EQ(filter("txtCustName").text(), QStringLiteral("机械")) << "cancel keeps the filter";
    delete finder;
}

// A user whose customer data rights limit him to his own customers sees those of them that
// the number and name boxes select; a user without such rights sees every customer selected.
TEST_F(CustomerNumberFinder, AUsersOwnCustomersAreNarrowedByTheNumberAndName)
{
    // K01 shares 机械 with C02 but has no C in its number, so the number and the name select
    // different pairs.
    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) "
                                     "values ('K01', '开元', '开元机械公司')"));
    const struct {
        const char *rights; // the user's customers, empty for none
        const char *number;
        const char *name;
        // Rights and boxes must both admit a customer. With rights to C01 and K01 and the number
        // C, C02 fails on the rights and K01 on the number, which leaves C01.
        const char *listed;
    } cases[] = {{"", "C", "", "C01,C02"},
                 {"", "", "机械", "C02,K01"},
                 {"C01,K01", "", "", "C01,K01"},
                 {"C01,K01", "C", "", "C01"},
                 {"C01,K01", "", "机械", "K01"},
                 {"C01,K01", "Z", "", ""}};
    for (const auto &c : cases) {
        // The rights of the previous case are removed first, as they would widen this one.
        qe::test::execute(QStringLiteral("delete from t_dataright"));
        // Skipping empty parts makes an empty rights text insert no row at all, which is the case
        // of a user without rights.
        for (const QString &customer :
             QString::fromLatin1(c.rights).split(u',', Qt::SkipEmptyParts))
            qe::test::execute(QStringLiteral("insert into t_dataright (F_UserID, F_ModuleID, "
                                             "F_RightID) values ('U1', 'C', '%1')")
                                  .arg(customer));
        open();
        filter("txtCustNo").setText(QString::fromLatin1(c.number));
        filter("txtCustName").setText(QString::fromUtf8(c.name));
        click("cmdQuery");
        QStringList listed;
        for (int row = 1; row <= finder->list().maxRows(); ++row)
            listed << finder->list().text(row, 1);
        listed.sort();
        EXPECT_EQ(listed.join(u','), QString::fromLatin1(c.listed))
            << c.rights << '/' << c.number << '/' << c.name;
        // A query leaves the finder open, so it is deleted here before the next case opens
        // another.
        delete finder;
    }
}

} // namespace
