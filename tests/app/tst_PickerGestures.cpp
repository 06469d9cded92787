#include "app/Program.h"
#include "app/frame/PickerWindow.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/WheelToArrowKeys.h"
#include "tests/support/ShellFixture.h"
#include "tests/support/TestDatabase.h"

#include <QBrush>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using frame::PickerWindow;
using qe::widgets::Grid;

namespace {

// The program's pickers as the user meets them: made by the registry under their names and
// opened, with customers and a buyer to list.
class PickerGestures : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"T_BCustom", "T_CBuyer", "t_dataright"});
        qe::test::execute(
            QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_CustFullName) values "
                           "('C1', '华强', '深圳华强电子'), ('C2', '赛格', '深圳赛格电子')"));
        qe::test::execute(
            QStringLiteral("insert into T_CBuyer (F_BuYerID, F_Buyer_1st) values ('B1', '李四')"));
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
    void TearDown() override
    {
        delete picker;
        ShellFixture::TearDown();
    }
    // The picker of that name, opened for the caller's box and shown.
    PickerWindow &openPicker(const char *name)
    {
        picker = qobject_cast<PickerWindow *>(
            shell::WindowRegistry::instance().unopened(QString::fromLatin1(name)));
        EXPECT_NE(picker, nullptr) << name;
        EXPECT_TRUE(picker->open()) << name;
        picker->setTarget(frame::TextBoxTarget{&box});
        picker->showFor(caller);
        return *picker;
    }
    // The widget Tab goes to from this one: the next in the focus chain that takes Tab and is
    // not a part of the one left (a grid's viewport and scroll bars).
    static QWidget *nextTabStop(QWidget &from)
    {
        for (QWidget *w = from.nextInFocusChain(); w && w != &from; w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !from.isAncestorOf(w))
                return w;
        return nullptr;
    }
    static void doubleClickHeader(Grid &list)
    {
        QTest::mouseDClick(list.horizontalHeader()->viewport(), Qt::LeftButton, {},
                           QPoint(list.horizontalHeader()->sectionViewportPosition(0) + 5, 5));
    }
    static void doubleClickRow(Grid &list, int row)
    {
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {},
                           list.visualRect(list.model()->index(row - 1, 1)).center());
    }

    QWidget caller;
    QLineEdit box{&caller};
    QPointer<PickerWindow> picker;
};

// Lists whose rows are ticked and taken by their own button: a double-click on a row changes
// nothing, the picker stays with its ticks.
TEST_F(PickerGestures, ADoubleClickOnARowOfATickedListKeepsThePickerAndItsTicks)
{
    for (const char *name : {"frmGetNeedPurItem", "frmOrderNeedPurItem", "frmMTakeReqty",
                             "frmQueryItem", "frmCPurSouce", "frmCaixie"}) {
        PickerWindow &p = openPicker(name);
        // The batch-take proposal opened without its source says so as it loads.
        if (QLatin1String(name) == QLatin1String("frmMTakeReqty")) {
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("类型不匹配")});
            messages.clear();
        }
        Grid &list = p.list();
        list.setMaxRows(2);
        list.setText(1, 1, QStringLiteral("√"));
        list.setText(2, 2, QStringLiteral("M1"));
        doubleClickRow(list, 2);
        QCoreApplication::processEvents();
        ASSERT_TRUE(picker) << name;
        EXPECT_TRUE(picker->isVisible()) << name;
        EXPECT_EQ(list.text(1, 1), QStringLiteral("√")) << name;
        EXPECT_EQ(box.text(), QString()) << name;
        delete picker;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

TEST_F(PickerGestures, AHeaderDoubleClickDoesWhatEachPickersRulesSay)
{
    struct Case {
        const char *name;
        const char *box; // what the caller's box holds afterwards
        bool open;
    };
    const Case cases[] = {
        // The customer number finder confirms the active row, the first of its list.
        {"frmQueryCustNo", "C1", false},
        // The customer short-name finder too, with the short name.
        {"frmWTakeCustName", "华强", false},
        // The buyer list closes without choosing.
        {"frmQueryBuyerID", "", false},
        // A filled list of a finder with the header editor opens nothing.
        {"frmQueryDepartment", "", true},
    };
    for (const Case &c : cases) {
        box.clear();
        PickerWindow &p = openPicker(c.name);
        if (auto *number = p.findChild<QLineEdit *>(QStringLiteral("txtCustNo"));
            number && p.list().maxRows() == 0) {
            number->setText(QStringLiteral("C"));
            QTest::mouseClick(p.findChild<QPushButton *>(QStringLiteral("cmdQuery")),
                              Qt::LeftButton);
        }
        if (p.list().maxRows() == 0) { // a list the picker fills from elsewhere
            p.list().setMaxRows(1);
            p.list().setText(1, 1, QStringLiteral("D1"));
        }
        doubleClickHeader(p.list());
        QCoreApplication::processEvents();
        EXPECT_EQ(box.text(), QString::fromUtf8(c.box)) << c.name;
        EXPECT_EQ(picker && picker->isVisible(), c.open) << c.name;
        delete picker;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// The customer number finder searches the text exactly as typed: a trailing blank finds only
// numbers that hold one.
TEST_F(PickerGestures, TheCustomerNumberFinderSearchesTheTextAsTyped)
{
    const std::pair<const char *, int> cases[] = {{"C", 2}, {"C1", 1}, {"C1 ", 0}, {" C1", 0}};
    for (const auto &[typed, found] : cases) {
        PickerWindow &p = openPicker("frmQueryCustNo");
        p.findChild<QLineEdit *>(QStringLiteral("txtCustNo"))->setText(QString::fromUtf8(typed));
        QTest::mouseClick(p.findChild<QPushButton *>(QStringLiteral("cmdQuery")), Qt::LeftButton);
        EXPECT_EQ(p.list().maxRows(), found) << '"' << typed << '"';
        picker->close();
        delete picker;
    }
}

// The invoice line pickers answer a double-click on the header of their empty list once: a
// user without the header editor's right hears the refusal once.
TEST_F(PickerGestures, AnInvoiceLinePickerRefusesTheHeaderEditorOnce)
{
    for (const char *name : {"FrmOinvByDN", "FrmOpchByDN"}) {
        messages.clear();
        PickerWindow &p = openPicker(name);
        p.list().setMaxRows(0);
        doubleClickHeader(p.list());
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本表单的权限！")})
            << name;
        delete picker;
    }
}

// How a finder's list looks and takes the hand, as its rules say: every second row grey or the
// grid's own colour throughout, the wheel stepping through it or not, one row chosen or
// several, and Tab from the search button into the list and on to the confirm button.
TEST_F(PickerGestures, EachFinderListLooksAndMovesAsItsRulesSay)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName) values "
                                     "('I1', '甲'), ('I2', '乙')"));
    struct Case {
        const char *name;
        bool grey, wheel, oneRow;
        const char *search; // the button whose Tab goes into the list; none: not searched
    };
    const Case cases[] = {
        {"frmQueryEItem", false, true, false, "cmdquery"},
        {"frmEItemQuery", false, true, false, "cmdquery"},
        {"frmQueryBOM", false, false, false, "cmdquery"},
        {"frmEBomQuery", false, false, true, "cmdquery"},
        {"frmMTakeQueryItemNo", false, false, false, nullptr},
        {"frmCaixie", false, false, false, nullptr},
        {"frmMTakeReqty", false, false, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PickerWindow &p = openPicker(c.name);
        Grid &list = p.list();
        EXPECT_EQ(p.findChildren<qe::widgets::WheelToArrowKeys *>().size(), c.wheel ? 1 : 0);
        if (c.search) {
            EXPECT_EQ(list.selectionMode() == QAbstractItemView::SingleSelection, c.oneRow);
            auto *search = p.findChild<QPushButton *>(QString::fromLatin1(c.search));
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(nextTabStop(*search), &list);
            EXPECT_EQ(nextTabStop(list), p.findChild<QPushButton *>(QStringLiteral("cmdok")));
            p.findChild<QLineEdit *>(QStringLiteral("txtItemNo"))->setText(QStringLiteral("I"));
            QTest::mouseClick(search, Qt::LeftButton);
            ASSERT_EQ(list.maxRows(), 2);
        }
        if (list.maxRows() > 0) {
            bool grey = false;
            for (int col = 0; col < list.model()->columnCount(); ++col)
                grey = grey || list.model()->index(0, col).data(Qt::BackgroundRole).value<QBrush>()
                                       .color() == QColor(224, 224, 224);
            EXPECT_EQ(grey, c.grey);
        }
        picker->close();
        delete picker;
    }
}

// The wheel steps through a picker's list only where its rules install the shell's wheel
// helper on the window; the others take none.
TEST_F(PickerGestures, OnlyThePickersWhoseRulesSaySoTakeTheWheelHelper)
{
    const std::pair<bool, std::vector<const char *>> pickers[] = {
        {true,
         {"frmWoutByorder", "frmWoutbackByout", "FrmOinvByDN", "FrmOpchByDN", "frmBoutMakeChk",
          "frmQueryBCust", "frmGetNeedPurItem", "frmOrderNeedPurItem", "frmGetCProviderNo",
          "frmQueryItem", "FrmAQueryNo", "frmQueryEItem", "frmEItemQuery", "frmCPurSouce",
          "frmCPurItemNo", "frmQueryBywo", "frmQueryAllItemNo"}},
        {false,
         {"FrmABatchOutput", "frmDrogWplace", "frmWCheckQuery", "frmWTakeQuery",
          "frmQueryQItemNo", "frmGetcurrencyAndPrice", "frmQueryPrice", "frmLocationQurey",
          "FrmAGetAcct", "FrmAGetGrp", "frmMMakePlanQuery", "frmEProjectQuery", "frmEBomQuery",
          "frmQueryBOM", "frmEItemQueryID", "frmCPurPrice", "frmCPurQuery", "frmQueryBuyerID",
          "frmWTakeCustName", "frmWInStockQueryNo", "frmQueryCustNo", "frmQuery",
          "frmQueryStepCode", "frmQueryAotoCode", "frmMTakeQueryItemNo", "frmMTakeReqty",
          "frmCaixie", "frmMTakeQueryNo", "frmQueryDepartment"}},
    };
    for (const auto &[wheel, names] : pickers)
        for (const char *name : names) {
            SCOPED_TRACE(name);
            auto *p = qobject_cast<PickerWindow *>(
                shell::WindowRegistry::instance().unopened(QString::fromLatin1(name)));
            ASSERT_NE(p, nullptr);
            ASSERT_TRUE(p->open());
            EXPECT_EQ(p->findChildren<qe::widgets::WheelToArrowKeys *>().size(), wheel ? 1 : 0);
            delete p;
        }
}

} // namespace
