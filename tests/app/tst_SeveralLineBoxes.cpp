#include "tests/support/ShellFixture.h"

#include "app/Program.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

// The boxes of several lines (remarks, addresses, descriptions) of every window that has them:
// each is a box of several lines, so what it holds is never cut at the first line break, and
// Enter in it starts a new line, except where the window moves the focus on from it.
namespace {

using namespace Qt::StringLiterals;

enum class Enter { NewLine, MovesOn };

struct SeveralLineBox {
    const char *window;
    const char *box;
    Enter enter = Enter::NewLine;
};

void PrintTo(const SeveralLineBox &c, std::ostream *out)
{
    *out << c.window << "." << c.box;
}

const SeveralLineBox Boxes[] = {
    {"frmBCustom", "txtCustFullName"},
    {"frmBCustom", "txtEnglishName"},
    {"frmBCustom", "txtAddress"},
    {"frmBCustom", "txtGoodsAddr1"},
    {"frmBCustom", "txtGoodsAddr2"},
    {"frmBCustom", "txtGoodsAddr3"},
    {"frmBCustom", "txtStand"},
    {"frmBCustom", "txtDescr"},
    {"frmBSample", "txtRemark", Enter::MovesOn},
    {"frmBCStudy", "txtSendQcDesc", Enter::MovesOn},
    {"frmBCStudy", "txtSendDateDesc", Enter::MovesOn},
    {"frmBCStudy", "txtSendServiceDesc", Enter::MovesOn},
    {"frmBCStudy", "txtSuggestion", Enter::MovesOn},
    {"frmBOrder", "txtComments"},
    {"frmBOrdChange", "txtOther"},
    {"frmBOrdChange", "txtUpCause"},
    {"frmBOrdChange", "txtUpDesc"},
    {"frmCProvider", "txtAddress"},
    {"frmCProvider", "txtGoodsAddr1"},
    {"frmCProvider", "txtGoodsAddr2"},
    {"frmCProvider", "txtStand"},
    {"frmCProvider", "txtRemark"},
    {"frmWInStock", "txtComments"},
    {"frmWOut", "txtComments"},
    {"frmFCustSet", "txtTel"},
    {"frmFCustSet", "txtRemark"},
    {"frmFSuppSet", "txtTel"},
    {"frmFSuppSet", "txtRemark"},
    {"frmAOIGE", "txtComments", Enter::MovesOn},
    {"FrmAOalr", "cboType"},
    {"FrmAOalr", "txtSqlText"},
    {"FrmAOclg", "location"},
    {"FrmAOclg", "notes"},
    {"FrmAOopr", "reason"},
    {"FrmAOscl", "subject"},
    {"FrmAOscl", "descrption"},
    {"FrmAOscl", "resolution"},
    {"FrmAOslt", "symptom"},
    {"FrmAOslt", "cause"},
    {"FrmAOslt", "descriptio"},
    {"FrmAOins", "remark"},
    {"FrmAOhem", "remark1"},
    {"FrmAOhem", "remark2"},
    {"FrmAOhem", "remark3"},
    {"FrmAOhem", "Remark4"},
    {"FrmAOhem", "institute"},
    {"FrmAOhem", "position"},
    {"FrmAOhem", "reviewdesc"},
    {"FrmAFindoslt", "subject"},
    {"FrmAFindoslt", "symptom"},
    {"frmAMGoodsStep", "txtRemark"},
    {"frmABCCreate", "txtLocated"},
    {"frmABCCreate", "txtRemark"},
    {"FrmAReportEdit", "txtSqlText"},
    {"FrmAMessage", "txtmessage"},
    {"FrmADocmanager", "dockey"},
    {"FrmADocmanager", "docabstract"},
    {"FrmADocmanager", "descriptio"},
};

class SeveralLineBoxes : public qe::test::ShellFixture,
                         public ::testing::WithParamInterface<SeveralLineBox> {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Every window of the program, as the program registers them at its start.
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        logInAsAdministrator();
    }
};

TEST_P(SeveralLineBoxes, TheBoxHoldsSeveralLinesAndEnterStartsOneUnlessItMovesOn)
{
    const SeveralLineBox &c = GetParam();
    QWidget *window = openWindow(QString::fromLatin1(c.window));
    ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
    auto *box = window->findChild<QPlainTextEdit *>(QString::fromLatin1(c.box));
    ASSERT_NE(box, nullptr) << "no box of several lines";
    // Typed as while the window adds or modifies, whichever state opens the box.
    for (QWidget *w = box; w && w != window; w = w->parentWidget())
        w->setEnabled(true);
    box->setReadOnly(false);
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, u"first"_s);
    QTest::keyClick(box, Qt::Key_Return);
    if (c.enter == Enter::NewLine) {
        QTest::keyClicks(box, u"second"_s);
        EXPECT_EQ(box->toPlainText(), u"first\nsecond"_s);
    } else {
        EXPECT_NE(QApplication::focusWidget(), box) << "Enter moves the focus on";
        box->setPlainText(u"第一行\n第二行"_s);
        EXPECT_EQ(box->toPlainText(), u"第一行\n第二行"_s);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowWithOne, SeveralLineBoxes, ::testing::ValuesIn(Boxes));

} // namespace
