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
    ASSERT_EQ(finder->list().maxRows(), 1);
    click("cmdOK");
    EXPECT_EQ(box.text(), QStringLiteral("C02"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete finder;

    box.clear();
    open();
    EXPECT_EQ(filter("txtCustName").text(), QStringLiteral("机械"));
    EXPECT_EQ(finder->list().maxRows(), 1);
    filter("txtCustName").setText(QStringLiteral("无此客户"));
    click("cmdCancel");
    EXPECT_EQ(box.text(), QString()) << "cancel writes nothing";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete finder;

    open();
    EXPECT_EQ(filter("txtCustName").text(), QStringLiteral("机械")) << "cancel keeps the filter";
    delete finder;
}

} // namespace
