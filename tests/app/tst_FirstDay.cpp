/*
 * Drives one long business scenario through the program's windows and checks the rows each stage
 * leaves in the database. The fixture prepares a company and logs a user in; its helpers open a
 * window by name, fill in rows, press buttons, read a single value by SQL and compare the messages
 * shown. The single test then runs from master data through a sales order, purchasing, production
 * and shipping to invoice, posting and reports. Later stages use codes and document numbers left
 * by earlier ones, so the blocks must keep their order. The fixture's message list is shared by
 * all stages and has to be emptied between them.
 */
#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/engineering/frmEBOM.h"
#include "app/finance/SettlementSetWindow.h"
#include "app/finance/StatementWindow.h"
#include "app/engineering/frmEItem.h"
#include "app/engineering/frmEProject.h"
#include "controls/toolbar/BandBar1.h"
#include "controls/toolbar/BandBar3.h"
#include "app/frame/MasterGridWindow.h"
#include "app/common/frmQueryItem.h"
#include "app/planning/frmPMrp.h"
#include "app/production/frmMMakePlan.h"
#include "app/production/frmMTake.h"
#include "app/purchasing/frmCProvider.h"
#include "app/purchasing/frmCPur.h"
#include "app/planning/frmPOrderChk.h"
#include "app/sales/frmBCustom.h"
#include "app/suite/invoices/frmAOinv.h"
#include "app/suite/invoices/InvoiceLinePicker.h"
#include "app/suite/ledger/FrmAOact.h"
#include "app/suite/ledger/LedgerReportWindow.h"
#include "app/suite/ledger/PostingListWindow.h"
#include "app/sales/frmBOrder.h"
#include "app/navigator/CompanySetUp.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/system/frmSCurrency.h"
#include "app/system/frmSUnit.h"
#include "app/warehouse/CodeListsWindow.h"
#include "app/warehouse/StockInLines.h"
#include "app/warehouse/frmWInStock.h"
#include "app/warehouse/frmWOut.h"
#include "app/warehouse/frmWTake.h"
#include "app/warehouse/frmWoutByorder.h"
#include "app/warehouse/frmWarePlace.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/ToolbarDriving.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDate>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// A new company's first day, walked through the windows as a clerk walks it: the database as
// the program's set-up makes it, every window opened as the navigator opens it, its toolbar
// clicked; SQL only reads what each step stored.
namespace {

using toolbar::Command;

// Holds the helpers of the scenario. Helpers that return a reference throw when the object is
// missing, because ASSERT macros work only in functions returning void; googletest reports the
// exception as a failure and ends the test. Checks made with EXPECT let the scenario go on, so one
// wrong value can cause further failures downstream.
class FirstDay : public qe::test::ShellFixture {
protected:
    // Builds the shell first, since main is used straight afterwards, then registers the windows
    // so that they can be opened by name. A company that is not Ready is a fatal failure, and
    // googletest then skips the test body. The user logged in here is the "admin" that later
    // checks expect as maker, checker and approver.
    void SetUp() override
    {
        ShellFixture::SetUp();
        main->resize(1600, 1000);
        program::registerClassesAndWindows(shell::WindowRegistry::instance());
        ASSERT_EQ(navigator::prepareCompany(qe::db::Connection::ofThread(),
                                            QStringLiteral(QE_REPORTS), QStringLiteral("secret")),
                  navigator::SetUpResult::Ready);
        logIn(QStringLiteral("admin"), QStringLiteral("系统管理员"));
        shell::Session::current().reportsPath = QStringLiteral(QE_REPORTS);
    }
    // The window the navigator opens under the name; the test ends when it does not open.
    template <class Window> Window &window(const char *name)
    {
        // The name is the key in the registry and the template argument is the class expected
        // behind it, so the two must be changed together.
        auto *w = open<Window>(QString::fromLatin1(name));
        if (!w)
            throw std::runtime_error(name);
        return *w;
    }
    static void click(toolbar::BandBar &bar, Command command)
    {
        qe::test::clickCommand(bar, command);
    }
    // Clicks a button as the clerk does; a button the window lacks ends the test.
    static void press(QAbstractButton *button, const char *what)
    {
        // A findChild call that finds nothing gives null, so callers can pass its result straight
        // in and the failure names the missing button.
        if (!button)
            throw std::runtime_error(what);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // What a step stored, read back as one text.
    static std::string stored(const QString &sql)
    {
        // Yields one value, so queries covering several columns or rows pack them with concat or
        // group_concat. A NULL, such as group_concat over no rows, becomes an empty text and fails
        // the comparison rather than stopping the test.
        return qe::test::scalar(sql).toString().toStdString();
    }
    // Asserts that the step showed no message, naming the step.
    void quiet(const char *step)
    {
        // A message left over from an earlier step would be blamed on this one, so steps that
        // expect messages clear them first. The check does not stop the test, and the list is
        // emptied even after a failure, so one message is not reported twice.
        EXPECT_TRUE(messages.texts().isEmpty())
            << step << ": " << qPrintable(messages.texts().join(u'|'));
        messages.clear();
    }
    template <class W> static W &child(QWidget &window, const char *name)
    {
        // Searches all descendants by object name and type; a widget with the right name but
        // another class counts as missing.
        auto *w = window.findChild<W *>(QString::fromLatin1(name));
        if (!w)
            throw std::runtime_error(name);
        return *w;
    }
    // A document's header field as the text box it is.
    static QLineEdit &box(QWidget *field)
    {
        // The cast gives null both for a null field and for a field that is some other widget,
        // such as a combo box, so both cases end in the same exception.
        auto *line = qobject_cast<QLineEdit *>(field);
        if (!line)
            throw std::runtime_error("no text box");
        return *line;
    }
    // Adds rows to a code table one by one as a clerk does: Add, the cells typed, Save.
    void addRows(const char *name, const std::vector<QStringList> &rows)
    {
        auto &w = window<frame::MasterGridWindow>(name);
        for (const QStringList &cells : rows) {
            click(w.bar(), Command::Add);
            // Add appends the new row at the end, so its number has to be read after the click.
            // Grid rows and columns count from 1 while the string list counts from 0, hence
            // cells[col - 1]. An empty string in the list holds a column's place so that the
            // values after it land in the right cells.
            const int row = w.grid().maxRows();
            for (int col = 1; col <= cells.size(); ++col)
                w.grid().setText(row, col, cells[col - 1]);
            // Saving row by row means a failure is reported right after the row that caused it.
            // Just one message with exactly this text is accepted; a second message or another
            // wording is left for quiet to report.
            click(w.bar(), Command::Save);
            // Some tables say that the row was added.
            if (messages.texts() == QStringList{QStringLiteral("增加成功")})
                messages.clear();
            quiet(name);
        }
        leave(w.bar());
    }
    // Closes a window through its toolbar's 离开.
    static void leave(toolbar::BandBar &bar)
    {
        QTest::mouseClick(bar.button(Command::Exit), Qt::LeftButton);
        // Objects released with deleteLater are destroyed when their deferred-delete event is
        // handled, and the test runs no permanent event loop to do that. Sending these events here
        // completes the closing before the next window opens. A reference to the window must not
        // be used after this call, which is why leave comes last in its block.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// The blocks hand values on through order, batch, purchase, notice, delivery, invoice and voucher.
// The quantities follow from ten boards: with 2 of M1 and 1 of M2 per board, 20 and 10 are needed,
// bought, received and issued. The money follows from a price of 50: 500 net, 65 tax at 13
// percent, 565 in total. Changing a quantity, dosage, price or rate means changing the expected
// texts down to the last block.
TEST_F(FirstDay, ACompanysDayRunsThroughTheWindows)
{
    // The company's department.
    {
        auto &w = window<frame::MasterGridWindow>("frmSDepartment");
        click(w.bar(), Command::Add);
        // D01 is used again as the department of the manufacturing notice and as the source of the
        // finished boards coming into stock.
        w.grid().setText(w.grid().maxRows(), 1, QStringLiteral("D01"));
        w.grid().setText(w.grid().maxRows(), 2, QStringLiteral("生产部"));
        click(w.bar(), Command::Save);
        quiet("department");
        // Joining code and name lets one read check both columns, and shows that they were not
        // swapped.
        EXPECT_EQ(stored(QStringLiteral("select concat(F_DepartmentID, F_DepartmentName) from "
                                        "T_SDepartment")),
                  std::string("D01生产部"));
        leave(w.bar());
    }
    // The unit the items are counted in.
    {
        auto &w = window<sysapp::frmSUnit>("frmSUnit");
        click(w.bar(), Command::Add);
        const int row = w.grid().maxRows();
        qe::test::typeIntoCell(w.grid(), row, 1, QStringLiteral("PCS"));
        // This name, not the code PCS, is what the item table is later expected to hold as the
        // unit.
        qe::test::typeIntoCell(w.grid(), row, 2, QStringLiteral("个"));
        qe::test::typeIntoCell(w.grid(), row, 3, QStringLiteral("pc"));
        qe::test::typeIntoCell(w.grid(), row, 4, QStringLiteral("数量"));
        click(w.bar(), Command::Save);
        quiet("unit");
        EXPECT_EQ(stored(QStringLiteral("select concat(F_UnitID, F_UnitName) from T_SUnit")),
                  std::string("PCS个"));
        leave(w.bar());
    }
    // The company's currency, its base.
    {
        auto &w = window<sysapp::frmSCurrency>("frmSCurrency");
        click(w.bar(), Command::Add);
        auto &g = w.grid();
        // The row is written as 1 instead of being read from maxRows, so this step relies on the
        // currency table being empty before Add.
        g.setText(1, 1, QStringLiteral("CNY"));
        g.setText(1, 2, QStringLiteral("人民币"));
        g.setText(1, 3, QStringLiteral("¥"));
        g.setActiveCell(1, 4);
        // The fourth column is a check box, so its state is set through the model instead of as
        // text. The model counts from 0 and the grid from 1: index(0, 3) is the cell (1, 4) made
        // active on the line before.
        g.cells().setData(g.cells().index(0, 3), Qt::Checked, Qt::CheckStateRole);
        click(w.bar(), Command::Save);
        quiet("currency");
        EXPECT_EQ(stored(QStringLiteral("select concat(F_CurrencyID, F_CurrencyName) from "
                                        "T_SCurrency")),
                  std::string("CNY人民币"));
        leave(w.bar());
    }
    // A warehouse, a place, and the place in the warehouse.
    {
        auto &w = window<frame::MasterGridWindow>("frmWareName");
        click(w.bar(), Command::Add);
        const int row = w.grid().maxRows();
        w.grid().setText(row, 1, QStringLiteral("A01"));
        w.grid().setText(row, 2, QStringLiteral("原料仓"));
        click(w.bar(), Command::Save);
        quiet("warehouse");
        leave(w.bar());
    }
    {
        auto &w = window<stockapp::CodeListsWindow>("frmWPlaceSet");
        click(w.bar(), Command::Add);
        // This window holds more than one grid, and the places are in the first.
        auto &places = w.grid(0);
        const int row = places.maxRows();
        // P1 is a place code here. The product created further down is also numbered P1, and the
        // two are unrelated. The stock windows are later given the place by its name, 一号位, not by
        // this code.
        places.setText(row, 1, QStringLiteral("P1"));
        places.setText(row, 2, QStringLiteral("一号位"));
        click(w.bar(), Command::Save);
        quiet("place");
        leave(w.bar());
    }
    {
        auto &w = window<stockapp::frmWarePlace>("frmWarePlace");
        // Nodes are labelled with code and name joined by an underscore, so the text depends on
        // both values typed for the warehouse.
        w.tree().selectNode(w.tree().findText(QStringLiteral("A01_原料仓")));
        // Selecting the node from code is followed by a real click in the middle of its rectangle,
        // so the window also gets the mouse event. The click goes to the viewport because
        // visualItemRect gives viewport coordinates.
        QTest::mouseClick(w.tree().viewport(), Qt::LeftButton, {},
                          w.tree().visualItemRect(w.tree().currentItem()).center());
        click(w.bar(), Command::Add);
        auto &g = w.grid(0);
        qe::test::typeIntoCell(g, g.maxRows(), 1, QStringLiteral("P1"));
        click(w.bar(), Command::Save);
        quiet("place of the warehouse");
        // The name comes from the place table through the join, so the check passes only if the
        // code stored for the warehouse matches an existing place.
        EXPECT_EQ(stored(QStringLiteral("select concat(w.F_WareNameID, w.F_PlaceID, p.F_PlaceName) "
                                        "from t_wareplace w join T_WPlace p on p.F_PlaceID = "
                                        "w.F_PlaceID")),
                  std::string("A01P1一号位"));
        leave(w.bar());
    }
    // Two materials bought in and the product made of them.
    {
        auto &w = window<engapp::frmEItem>("frmEItem");
        const struct {
            const char *number, *type, *name, *procurement;
        } items[] = {{"M1", "材料", "电阻", "采购计划"},
                     {"M2", "材料", "电容", "采购计划"},
                     {"P1", "成品", "控制板", "生产计划"}};
        // M1 and M2 have a purchase plan and P1 a production plan. The letter M matters later: the
        // purchase step picks the requirements whose number starts with it.
        for (const auto &item : items) {
            click(w.bar(), Command::Add);
            child<QLineEdit>(w, "txtItemNo").setText(QString::fromLatin1(item.number));
            auto &type = child<QComboBox>(w, "cboType");
            type.setCurrentIndex(type.findText(QString::fromUtf8(item.type)));
            // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex,
            // so the signal is emitted by hand for whatever the window has connected to it.
            Q_EMIT type.activated(type.currentIndex());
            child<QLineEdit>(w, "txtItemName").setText(QString::fromUtf8(item.name));
            // Index 0 is enough because one unit has been entered; the check below would show a
            // wrong pick.
            child<QComboBox>(w, "cboUnit").setCurrentIndex(0);
            auto &procurement = child<QComboBox>(w, "cboPrcrmntMtd");
            procurement.setCurrentIndex(procurement.findText(QString::fromUtf8(item.procurement)));
            click(w.bar(), Command::Save);
            quiet(item.number);
        }
        // The order by inside group_concat fixes the sequence of the rows, which is otherwise not
        // guaranteed. Each entry is number, type and unit run together, as in M1, 材料, 个.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_ItemNo, F_Type, F_Unit) "
                                        "order by F_ItemNo) from T_EItem")),
                  std::string("M1材料个,M2材料个,P1成品个"));
        leave(w.bar());
    }
    // The product's bill of materials, checked and approved.
    {
        auto &w = window<engapp::frmEBOM>("frmEBOM");
        w.tree().selectNode(w.tree().findText(QStringLiteral("P1")));
        // Selecting the node and handling the click are separate steps here: the handler is called
        // directly after the selection, and it works on the node that is then current.
        w.TreeviewClick();
        const struct {
            const char *part, *dosage;
        } lines[] = {{"M1", "2"}, {"M2", "1"}};
        for (const auto &line : lines) {
            click(w.bar(), Command::Add);
            auto &g = w.grid();
            // Each part is added and saved on its own, so the last row is the one being filled.
            // Column 1 takes the part number and column 6 the amount per board; these dosages are
            // the factors behind the 20 and 10 in later steps.
            qe::test::typeIntoCell(g, g.maxRows(), 1, QString::fromLatin1(line.part));
            g.setText(g.maxRows(), 6, QString::fromLatin1(line.dosage));
            click(w.bar(), Command::Save);
            quiet(line.part);
        }
        // The answer has to be queued before the click, because the question comes up while the
        // click is still being handled. Checking comes before approving, and each gets its own
        // answer.
        messages.answerNext(qe::ui::Answer::Yes);
        child<QPushButton>(w, "cmdChecker").click();
        messages.answerNext(qe::ui::Answer::Yes);
        child<QPushButton>(w, "cmdApprove").click();
        // The list also keeps the texts of questions, so it is emptied here to stop the next quiet
        // from reporting them.
        messages.clear();
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_PartNo, ':', F_Dosage) "
                                        "order by F_PartNo) from T_EBom where F_GoodsNo = 'P1'")),
                  std::string("M1:2,M2:1"));
        // One user does all three jobs, so the same name is expected as maker, checker and
        // approver. concat_ws leaves out NULL values, so a missing signature would shorten the
        // text and fail the check.
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_Tabler, F_Checker, F_Approve) "
                                        "from T_EBOMCheck where F_GoodsNo = 'P1'")),
                  std::string("admin|admin|admin"));
        leave(w.bar());
    }
    // The product's process sheet, taken from its approved bill.
    {
        auto &w = window<engapp::frmEProject>("frmEProject");
        click(w.bar(), Command::Add);
        w.itemNoBox().setText(QStringLiteral("P1"));
        // Setting the text from code moves no focus, so the handler that reacts to leaving the
        // field is called directly.
        w.txtItemNo_LostFocus();
        click(w.bar(), Command::Save);
        quiet("process sheet");
        EXPECT_EQ(stored(QStringLiteral("select count(*) from T_EProjecth where F_ItemNo = 'P1'")),
                  std::string("1"));
        leave(w.bar());
    }
    // The chart of accounts the invoice's voucher posts to, each a detail account below its
    // level-one heading.
    {
        auto &w = window<ledgerapp::FrmAOact>("FrmAOact");
        const struct {
            const char *heading, *code, *name;
        } accounts[] = {{"资产", "1122", "应收账款"},     {"资产", "1405", "库存商品"},
                        {"负债", "2221", "应交税费"},     {"损益", "6001", "主营业务收入"},
                        {"损益", "6401", "主营业务成本"}, {"损益", "6601", "销售费用"}};
        for (const auto &account : accounts) {
            // Shows the heading before Add so that the new account is filed under it; the check
            // below compares the stored parent with this heading.
            w.showAccount(QString::fromUtf8(account.heading));
            click(w.bar(), Command::Add);
            w.addButton(true).click();
            child<QLineEdit>(w, "txtAcctCode").setText(QString::fromLatin1(account.code));
            child<QLineEdit>(w, "txtAcctName").setText(QString::fromUtf8(account.name));
            // The query below lists only accounts stored with F_Postable as Y, and all six have to
            // appear in it.
            w.detail().setChecked(true);
            click(w.bar(), Command::Save);
            quiet(account.code);
        }
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_AcctCode, ':', F_FatherNum) "
                                        "order by F_AcctCode) from t_oact where F_Postable = 'Y'")),
                  std::string("1122:资产,1405:资产,2221:负债,6001:损益,6401:损益,6601:损益"));
        leave(w.bar());
    }
    // What a customer's card names: a salesman, the sales tax with its account, the payment
    // terms, a price list.
    addRows("frmBSaler", {{QStringLiteral("S01"), QStringLiteral("王丽")}});
    // The last cell of O13 links the tax to account 2221, where the invoice's 65 of tax is later
    // posted. I13 is for the supplier and has no account.
    addRows("frmAOvtg", {{QStringLiteral("O13"), QStringLiteral("销项"), QStringLiteral("销项税"),
                          QStringLiteral("13"), QStringLiteral("2221")},
                         {QStringLiteral("I13"), QStringLiteral("进项"), QStringLiteral("进项税"),
                          QStringLiteral("13"), QString()}});
    addRows("frmAOctg", {{QStringLiteral("T30"), QStringLiteral("月结"),
                          QStringLiteral("过帐日期"), QStringLiteral("月末"), QStringLiteral("1"),
                          QStringLiteral("30")}});
    // The empty third cell keeps the last two values in columns 4 and 5.
    addRows("frmAOpln", {{QStringLiteral("PL1"), QStringLiteral("标准价"), QString(),
                          QStringLiteral("1"), QStringLiteral("PriceList2")}});
    EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', (select group_concat(F_SalerID) from "
                                    "T_BSaler), (select group_concat(concat(F_Code, F_Category) "
                                    "order by F_Code) from T_Ovtg), (select group_concat(F_GroupCode) "
                                    "from T_Octg), (select group_concat(F_ListCode) from T_Opln))")),
              std::string("S01|I13I,O13O|T30|PL1"));
    // The customer.
    {
        auto &w = window<salesapp::frmBCustom>("frmBCustom");
        // Entries read either as the bare code or as the code, a hyphen and a description. Testing
        // for the hyphen keeps a code from matching a longer one that begins with it. Without a
        // match the combo stays as it was, and the check of the stored customer shows it. Inside
        // the lambda, box is the combo and hides the fixture's function of that name.
        const auto choose = [&](const char *list, const QString &code) {
            auto &box = w.field<QComboBox>(QString::fromLatin1(list));
            for (int i = 0; i < box.count(); ++i)
                if (box.itemText(i).startsWith(code + u'-') || box.itemText(i) == code)
                    box.setCurrentIndex(i);
        };
        click(w.bar(), Command::Add);
        w.field<QLineEdit>(QStringLiteral("txtCustNo")).setText(QStringLiteral("C01"));
        w.field<QLineEdit>(QStringLiteral("txtCustName")).setText(QStringLiteral("华星"));
        w.field<QPlainTextEdit>(QStringLiteral("txtCustFullName"))
            .setPlainText(QStringLiteral("华星电子有限公司"));
        choose("cboCurrency", QStringLiteral("CNY"));
        choose("cboovtg", QStringLiteral("O13"));
        choose("txtPayMode", QStringLiteral("T30"));
        choose("cboOpln", QStringLiteral("PL1"));
        choose("cboSalerID", QStringLiteral("S01"));
        // The accounts its invoices post to.
        const struct {
            // These five accounts return in the invoice's voucher: 1122 takes the 565 receivable,
            // 6001 the 500 revenue, 6401 and 1405 the cost of 60, and 6601 a zero line. The tax
            // account is not among them because it comes from the tax code O13.
            const char *field, *account;
        } accounts[] = {{"txtYinsAcct", "1122"},   {"txtZyywsrAcct", "6001"},
                        {"txtXscbAcct", "6401"},   {"txtKcspAcct", "1405"},
                        {"txtOthAcct", "6601"}};
        for (const auto &account : accounts)
            w.field<QLineEdit>(QString::fromLatin1(account.field))
                .setText(QString::fromLatin1(account.account));
        click(w.bar(), Command::Save);
        quiet("customer");
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_CustNo, F_CustName, F_CurrencyID, "
                                        "F_SalerID, F_PayMode, F_VatgroupCode, F_PriceList) from "
                                        "T_BCustom")),
                  std::string("C01|华星|CNY|S01|T30|O13|PL1"));
        // The columns are read in the order of the table above, so two exchanged accounts would
        // show up here and not first in the voucher.
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_YinsAcct, F_ZyywsrAcct, "
                                        "F_XscbAcct, F_KcspAcct, F_OthAcct) from T_BCustom")),
                  std::string("1122|6001|6401|1405|6601"));
        leave(w.bar());
    }
    // The customer's order of ten boards, checked, approved and sent to the order review.
    QString order;
    {
        auto &w = window<salesapp::frmBOrder>("frmBOrder");
        click(w.bar(), Command::Add);
        box(w.field(QStringLiteral("txtCustNo"))).setText(QStringLiteral("C01"));
        box(w.field(QStringLiteral("txtDueDate")))
            .setText(QDate::currentDate().addDays(20).toString(Qt::ISODate));
        // Paid a month after delivery, on the customer's pay day.
        box(w.field(QStringLiteral("txtPayMonth"))).setText(QStringLiteral("1"));
        QTest::mouseClick(w.lineButton(QStringLiteral("cmdAdd")), Qt::LeftButton);
        // Columns 1, 7 and 9 take the item, the quantity and the price. Ten at 50 is the source of
        // the amounts in the rest of the test.
        qe::test::typeIntoCell(w.grid(), 1, 1, QStringLiteral("P1"));
        qe::test::typeIntoCell(w.grid(), 1, 7, QStringLiteral("10"));
        qe::test::typeIntoCell(w.grid(), 1, 9, QStringLiteral("50"));
        click(w.bar(), Command::Save);
        quiet("sales order");
        // The program assigns the number, so it is read back after saving and used to find the
        // order from here on.
        order = w.fieldText(QStringLiteral("txtOrderNo"));
        // The order is checked, then approved, then passed on; the three buttons follow the order
        // of the document's states.
        press(w.findChild<QAbstractButton *>(QStringLiteral("cmdChecker")), "cmdChecker");
        press(w.findChild<QAbstractButton *>(QStringLiteral("cmdApprove")), "cmdApprove");
        QTest::mouseClick(w.findChild<QAbstractButton *>(QStringLiteral("cmdFlags")),
                          Qt::LeftButton);
        // Only the last text is compared, since the buttons before may have left messages too.
        // With an empty list the index is -1, for which value returns an empty string, so the
        // check fails cleanly instead of reading out of bounds.
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
                  QStringLiteral("成功转入订单审核表！"));
        messages.clear();
        // The number is placed in the SQL without quotes, as in the later queries, so it has to
        // consist of digits. The 1 in the result is F_Flags, expected after the order was passed
        // on.
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', h.F_CustNo, h.F_Checker, "
                                        "h.F_Approve, h.F_Flags, i.F_ItemNo, i.F_OrdQty, "
                                        "i.F_Price) from T_BOrderh h join T_BOrderi i on "
                                        "i.F_OrderNo = h.F_OrderNo where h.F_OrderNo = %1")
                             .arg(order)),
                  std::string("C01|admin|admin|1|P1|10|50"));
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_ItemNo, F_OrderCount) from "
                                        "T_POrderChk where F_OrderNo = %1")
                             .arg(order)),
                  std::string("P1|10"));
        leave(w.bar());
    }
    // The batch number exists once the order has reached the review table, so it cannot be read
    // any earlier. Planning, purchasing, production and stock refer to this number from here on,
    // while the sales order number returns at shipping.
    const QString batch = QString::fromStdString(
        stored(QStringLiteral("select F_ProdNo from T_POrderChk where F_OrderNo = %1").arg(order)));
    // Every department signs the order's batch off on its tab, then the final review decides
    // to make it.
    {
        auto &w = window<planapp::frmPOrderChk>("frmPOrderChk");
        w.tvwPOrderChk().selectNode(w.tvwPOrderChk().findText(batch));
        w.TreeviewClick();
        const struct {
            const char *section;
            std::vector<const char *> answers;
            const char *button;
        } sections[] = {{"业务", {"optBStradConOk"}, "cmdBSChecker"},
                        {"工程", {"optEGAdmitOk", "optEGModelOk"}, "cmdEGChercker"},
                        {"仓库", {}, "cmdWIChecker"},
                        {"采购", {"optPUProviderOk"}, "cmdPUChecker"},
                        {"品保", {"optQCStdOk"}, "cmdQChecker"},
                        {"生管", {"optMKDateOk"}, "cmdMKChecker"}};
        for (int tab = 0; tab < int(std::size(sections)); ++tab) {
            // A disabled tab stops the test at once and names the department, because the
            // sign-offs after it would tell nothing more.
            ASSERT_TRUE(w.SSTSellType().isTabEnabled(tab)) << sections[tab].section;
            w.SSTSellType().setCurrentIndex(tab);
            for (const char *answer : sections[tab].answers)
                w.control<QRadioButton>(QString::fromLatin1(answer)).setChecked(true);
            QTest::mouseClick(&w.control<QPushButton>(QString::fromLatin1(sections[tab].button)),
                              Qt::LeftButton);
            // The question must be the only message; a refusal would add a second text. No answer
            // is queued for it, and the signatures checked further down show that the sign-off
            // goes through all the same.
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要审核吗？")})
                << sections[tab].section;
            messages.clear();
        }
        // Tab 6 is the final review, the one after the six departments at 0 to 5. It is looked at
        // after the loop, when all six have signed.
        ASSERT_TRUE(w.SSTSellType().isTabEnabled(6));
        w.SSTSellType().setCurrentIndex(6);
        auto &way = w.control<QComboBox>(QStringLiteral("cboWay"));
        // The same words, 自制加工, are expected as the order mode in the production order and later
        // choose the kind of stock-in for the finished boards.
        way.setCurrentIndex(way.findText(QStringLiteral("自制加工")));
        QTest::mouseClick(&w.control<QPushButton>(QStringLiteral("cmdCSChecker")), Qt::LeftButton);
        messages.clear();
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_BSChecker, F_EGChecker, "
                                        "F_WIChecker, F_PUChecker, F_QChecker, F_MKChecker, "
                                        "F_CSChecker, F_Way) from T_POrderChk where F_ProdNo = %1")
                             .arg(batch)),
                  std::string("admin|admin|admin|admin|admin|admin|admin|自制加工"));
        // After the final review a production order for the batch must exist with the full
        // quantity of 10.
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_ItemNo, F_OrderMode, F_Ordqty) "
                                        "from T_POrder where F_ProdNo = %1")
                             .arg(batch)),
                  std::string("P1|自制加工|10"));
        leave(w.bar());
    }
    // The materials the batch needs, worked out and saved.
    {
        auto &w = window<planapp::frmPMrp>("frmPMrp");
        w.tvwPMrp().selectNode(w.tvwPMrp().findText(batch));
        w.TreeviewClick();
        // Choosing the batch can start work that goes on after the handler returns. qWaitFor keeps
        // handling events while it waits, so the work can finish; it returns at once when nothing
        // is running and gives up after 20 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isRunning(); }, 20000));
        click(w.bar(), Command::Update);
        // The calculation is started after Update has opened the record for editing, and it has to
        // end before Save, otherwise unfinished figures could be stored.
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdCount")), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isRunning(); }, 20000));
        messages.answerNext(qe::ui::Answer::Ok);
        click(w.bar(), Command::Save);
        messages.clear();
        // Dosage times order quantity: 2 x 10 = 20 of M1 and 1 x 10 = 10 of M2.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_ItemNo, ':', F_RequestQty) "
                                        "order by F_ItemNo) from T_PMrpi where F_ProdNo = %1")
                             .arg(batch)),
                  std::string("M1:20,M2:10"));
        leave(w.bar());
    }
    // The supplier of both materials.
    {
        auto &w = window<purchapp::frmCProvider>("frmCProvider");
        click(w.bar(), Command::Add);
        w.box(QStringLiteral("txtProviderNo")).setText(QStringLiteral("V01"));
        w.box(QStringLiteral("txtname")).setText(QStringLiteral("南方"));
        w.box(QStringLiteral("txtFullName")).setText(QStringLiteral("南方元件厂"));
        // Matches like the lambda of the customer's block, but reaches the combos through this
        // window's own accessor.
        const auto choose = [&](const char *list, const QString &code) {
            auto &box = w.combo(QString::fromLatin1(list));
            for (int i = 0; i < box.count(); ++i)
                if (box.itemText(i).startsWith(code + u'-') || box.itemText(i) == code)
                    box.setCurrentIndex(i);
        };
        choose("cboCurrency", QStringLiteral("CNY"));
        choose("txtPayMode", QStringLiteral("T30"));
        choose("cboOpln", QStringLiteral("PL1"));
        // The supplier gets the tax code I13, whereas the customer has O13.
        choose("cboovtg", QStringLiteral("I13"));
        w.combo(QStringLiteral("cboSort")).setCurrentIndex(0);
        // The button's number is what the table keeps: the check below expects the status 2.
        child<QRadioButton>(w, "optStatus2").setChecked(true);
        click(w.bar(), Command::Save);
        quiet("supplier");
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_ProviderNo, F_Name, F_Status, "
                                        "F_CurrencyID, F_VatGroupCode) from T_CProvider")),
                  std::string("V01|南方|2|CNY|I13"));
        leave(w.bar());
    }
    // The purchase order of the batch's requirements.
    QString purchase;
    {
        auto &w = window<purchapp::frmCPur>("frmCPur");
        click(w.bar(), Command::Add);
        box(w.field(QStringLiteral("txtProviderNo"))).setText(QStringLiteral("V01"));
        box(w.field(QStringLiteral("txtDueDate")))
            .setText(QDate::currentDate().addDays(7).toString(Qt::ISODate));
        press(w.findChild<QAbstractButton *>(QStringLiteral("cmdQueryItem")), "cmdQueryItem");
        // The cast gives null when the window does not open or is of another class. The test then
        // stops and prints the messages, which may tell why.
        auto *needs = qobject_cast<commonapp::frmQueryItem *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmQueryItem")));
        ASSERT_NE(needs, nullptr) << qPrintable(messages.texts().join(u'|'));
        needs->cmdQuery_Click();
        // The list may hold other requirements, so only rows whose third column starts with M are
        // ticked, which fits M1 and M2. The tick is the character √ in column 1, and cmdOK_Click
        // takes over the ticked rows.
        for (int row = 1; row <= needs->list().maxRows(); ++row)
            if (needs->list().text(row, 3).startsWith(u'M'))
                needs->list().setText(row, 1, QStringLiteral("√"));
        needs->cmdOK_Click();
        // Completes the deletion of the picker if it was released on OK. needs must not be used
        // after this line.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A price the program filled in is kept; an empty or zero one becomes 2. At that price the
        // materials cost 20 x 2 + 10 x 2 = 60, which is the cost of the ten boards in the
        // invoice's voucher.
        for (int row = 1; row <= w.grid().maxRows(); ++row)
            if (w.grid().text(row, purchapp::frmCPur::Price).isEmpty() ||
                w.grid().text(row, purchapp::frmCPur::Price) == u"0"_qs)
                qe::test::typeIntoCell(w.grid(), row, purchapp::frmCPur::Price,
                                       QStringLiteral("2"));
        click(w.bar(), Command::Save);
        quiet("purchase order");
        purchase = w.fieldText(QStringLiteral("txtPurNo"));
        press(w.findChild<QAbstractButton *>(QStringLiteral("cmdChecker")), "cmdChecker");
        press(w.findChild<QAbstractButton *>(QStringLiteral("cmdApprove")), "cmdApprove");
        messages.clear();
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_Checker, F_Approve) from T_CPurh "
                                        "where F_PurNo = %1")
                             .arg(purchase)),
                  std::string("admin|admin"));
        // Each line must carry the batch as well as item and quantity, which ties the purchase to
        // the requirements it was made from.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat_ws(':', F_ItemNo, F_ProdNo, "
                                        "F_PurQty) order by F_ItemNo) from T_CPuri where F_PurNo = "
                                        "%1")
                             .arg(purchase)),
                  std::string("M1:") + batch.toStdString() + ":20,M2:" + batch.toStdString() +
                      ":10");
        leave(w.bar());
    }
    // The materials come in against the purchase order.
    {
        namespace inCol = stockapp::inCol;
        auto &w = window<stockapp::frmWInStock>("frmWInStock");
        click(w.bar(), Command::Add);
        auto &kind = *qobject_cast<QComboBox *>(w.field(QStringLiteral("cboInIType")));
        kind.setCurrentIndex(kind.findText(QStringLiteral("采购入库")));
        // For a purchase this field takes the supplier, although its name speaks of a department;
        // the stock-in of the finished boards below puts D01 there.
        w.setFieldText(QStringLiteral("txtDepartNo"), QStringLiteral("V01"));
        const char *items[] = {"M1", "M2"};
        for (int line = 1; line <= 2; ++line) {
            QTest::mouseClick(w.lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
            // The source document is typed before the item, so the purchase order is known when
            // the item is entered. No quantity is typed: the 20 and 10 checked below come from the
            // order's lines.
            qe::test::typeIntoCell(w.grid(), line, inCol::Source, purchase);
            qe::test::typeIntoCell(w.grid(), line, inCol::Item,
                                   QString::fromLatin1(items[line - 1]));
            // A place the window has already proposed is left alone. The place is given by name,
            // not by its code P1.
            if (w.grid().text(line, inCol::Place).isEmpty())
                qe::test::typeIntoCell(w.grid(), line, inCol::Place, QStringLiteral("一号位"));
        }
        auto &currency = *qobject_cast<QComboBox *>(w.field(QStringLiteral("cboCurrency")));
        currency.setCurrentIndex(currency.findText(QStringLiteral("CNY")));
        click(w.bar(), Command::Save);
        quiet("stock-in of the purchase");
        // Adding 0 makes the database treat the column as a number, so the expected text can be
        // plain digits. The query has no filter, so it also shows that nothing else is in stock
        // yet.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_ItemNo, ':', F_StockQty + 0) "
                                        "order by F_ItemNo) from T_WStockQtyi")),
                  std::string("M1:20,M2:10"));
        // The receipt is also written back to the purchase order, whose lines now show 20 and 10
        // as delivered.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(F_SendQty + 0 order by F_ItemNo) from "
                                        "T_CPuri where F_PurNo = %1")
                             .arg(purchase)),
                  std::string("20,10"));
        leave(w.bar());
    }
    // The manufacturing notice on the order's batch, made in the production department.
    QString notice;
    {
        auto &w = window<prodapp::frmMMakePlan>("frmMMakePlan");
        click(w.bar(), Command::Add);
        w.setFieldText(QStringLiteral("TxtProdNo"), batch);
        w.setFieldText(QStringLiteral("txtDepartmentID"), QStringLiteral("D01"));
        // 刷新物料明细 lists the approved bill's lines with their usage.
        press(&w.button(QStringLiteral("cmdRefresh")), "cmdRefresh");
        QStringList lines;
        // Columns 1 and 5 hold the part and its amount per board, so the list reads 2 and 1 here.
        // The saved notice holds the need for the whole batch instead, 20 and 10.
        for (int row = 1; row <= w.grid().maxRows(); ++row)
            lines << w.grid().text(row, 1) + u':' + w.grid().text(row, 5);
        EXPECT_EQ(lines.join(u',').toStdString(), std::string("M1:2,M2:1"));
        click(w.bar(), Command::Save);
        quiet("manufacturing notice");
        notice = w.fieldText(QStringLiteral("txtWoNo"));
        // Only batch and department were typed, so item P1 and quantity 10 must have been found
        // through the batch.
        EXPECT_EQ(stored(QStringLiteral("select concat(F_ProdNo, ':', F_ItemNo, ':', F_ProdQty + 0) "
                                        "from T_MMakePlanh where F_WoNo = %1")
                             .arg(notice)),
                  batch.toStdString() + ":P1:10");
        EXPECT_EQ(stored(QStringLiteral("select group_concat(F_ItemNo, '=', F_NeedQty + 0 order by "
                                        "F_ItemNo) from T_MMakePlani where F_WoNo = %1")
                             .arg(notice)),
                  std::string("M1=20,M2=10"));
        leave(w.bar());
    }
    // The notice's materials asked for by the production department and issued from stock.
    addRows("frmMTaker", {{QStringLiteral("admin"), QStringLiteral("系统管理员")}});
    // The name 李发 is typed into column 11 of the material issue below.
    addRows("frmWSendOuter", {{QStringLiteral("S1"), QStringLiteral("李发")}});
    {
        auto &w = window<prodapp::frmMTake>("frmMTake");
        click(w.bar(), Command::Add);
        w.setFieldText(QStringLiteral("TxtProdNo"), batch);
        const struct {
            const char *item, *qty;
        } lines[] = {{"M1", "20"}, {"M2", "10"}};
        for (int row = 1; row <= 2; ++row) {
            // Makes room for the row when the grid is too short and leaves a longer grid as it is,
            // so no line gets lost.
            w.grid().setMaxRows(std::max(w.grid().maxRows(), row));
            qe::test::typeIntoCell(w.grid(), row, 1, QString::fromLatin1(lines[row - 1].item));
            qe::test::typeIntoCell(w.grid(), row, 7, QString::fromLatin1(lines[row - 1].qty));
        }
        click(w.bar(), Command::Save);
        quiet("take note");
        EXPECT_EQ(stored(QStringLiteral("select group_concat(F_ItemNo, '=', F_AskQty + 0 order by "
                                        "F_ItemNo) from T_WTakei where F_ProdNo = %1")
                             .arg(batch)),
                  std::string("M1=20,M2=10"));
        leave(w.bar());
    }
    {
        auto &w = window<stockapp::frmWTake>("frmWTake");
        // Uses Update instead of Add, because the lines to issue already exist: they come from the
        // take note just saved.
        click(w.bar(), Command::Update);
        for (int row = 1; row <= w.grid().maxRows(); ++row) {
            qe::test::typeIntoCell(w.grid(), row, 9, QStringLiteral("一号位"));
            // Copies the quantity shown in column 10 into column 7, so the lines are issued in
            // full without repeating the numbers here. If column 10 held anything but 20 and 10,
            // the stock check below would fail.
            qe::test::typeIntoCell(w.grid(), row, 7, w.grid().text(row, 10));
            qe::test::typeIntoCell(w.grid(), row, 11, QStringLiteral("李发"));
        }
        click(w.bar(), Command::Save);
        quiet("material issue");
        // What came in has gone out, 20 - 20 and 10 - 10. The rows stay in the table with a
        // quantity of 0, so the text still names both items.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_ItemNo, ':', F_StockQty + 0) "
                                        "order by F_ItemNo) from T_WStockQtyi")),
                  std::string("M1:0,M2:0"));
        leave(w.bar());
    }
    // The finished boards come into stock against the notice.
    {
        namespace inCol = stockapp::inCol;
        auto &w = window<stockapp::frmWInStock>("frmWInStock");
        click(w.bar(), Command::Add);
        auto &kind = *qobject_cast<QComboBox *>(w.field(QStringLiteral("cboInIType")));
        kind.setCurrentIndex(kind.findText(QStringLiteral("自制加工")));
        w.setFieldText(QStringLiteral("txtDepartNo"), QStringLiteral("D01"));
        QTest::mouseClick(w.lineButton(QStringLiteral("cmdadditem")), Qt::LeftButton);
        // The notice's number goes in first and alone, so that the item checked next can only come
        // from it.
        qe::test::typeIntoCell(w.grid(), 1, inCol::Source, notice);
        // The notice gives the line its batch, and the batch its item.
        EXPECT_EQ(w.grid().text(1, inCol::Item), QStringLiteral("P1"));
        // Quantity and place are typed only where the window left them empty. Whichever way the
        // quantity gets there, it has to be 10 for the check below.
        if (w.grid().text(1, inCol::Qty).isEmpty())
            qe::test::typeIntoCell(w.grid(), 1, inCol::Qty, QStringLiteral("10"));
        if (w.grid().text(1, inCol::Place).isEmpty())
            qe::test::typeIntoCell(w.grid(), 1, inCol::Place, QStringLiteral("一号位"));
        auto &currency = *qobject_cast<QComboBox *>(w.field(QStringLiteral("cboCurrency")));
        currency.setCurrentIndex(currency.findText(QStringLiteral("CNY")));
        click(w.bar(), Command::Save);
        quiet("stock-in of the product");
        // The filter leaves out the rows of M1 and M2, which are still present with 0.
        EXPECT_EQ(stored(QStringLiteral("select concat(F_ItemNo, ':', F_StockQty + 0) from "
                                        "T_WStockQtyi where F_ItemNo = 'P1'")),
                  std::string("P1:10"));
        leave(w.bar());
    }
    // The boards are shipped to the customer against the sales order, by truck.
    addRows("frmSSendMode", {{QStringLiteral("汽运")}});
    QString delivery;
    {
        using stockapp::frmWOut;
        auto &w = window<frmWOut>("frmWOut");
        click(w.bar(), Command::Add);
        w.setFieldText(QStringLiteral("txtCustNo"), QStringLiteral("C01"));
        press(w.findChild<QPushButton *>(QStringLiteral("cmdByorder")), "cmdByorder");
        // The picker is looked up here, not opened, and has to be visible, which shows that the
        // button did its work. On failure the messages are printed with it.
        auto *picker = qobject_cast<stockapp::frmWoutByorder *>(
            shell::WindowRegistry::instance().window(QStringLiteral("frmWoutByorder")));
        ASSERT_TRUE(picker && picker->isVisible()) << qPrintable(messages.texts().join(u'|'));
        picker->cmdFind_Click();
        // One order with one line has been entered, so just one row may be offered; that makes it
        // harmless to select all.
        ASSERT_EQ(picker->list().maxRows(), 1) << qPrintable(messages.texts().join(u'|'));
        picker->cmdSelectAll_Click();
        picker->cmdConfirm_Click();
        // Confirming hands the selected line to the shipping note behind the picker. The steps
        // below write to row 1, so they need exactly this one line.
        ASSERT_EQ(w.grid().maxRows(), 1);
        if (w.grid().text(1, frmWOut::Place).isEmpty())
            qe::test::typeIntoCell(w.grid(), 1, frmWOut::Place, QStringLiteral("一号位"));
        w.setFieldText(QStringLiteral("cboSendmode"), QStringLiteral("汽运"));
        w.setFieldText(QStringLiteral("cboDeliveraddr"), QStringLiteral("深圳市南山区科技园"));
        click(w.bar(), Command::Save);
        // The customer has no pay day yet; the note is saved all the same.
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("客户结帐日，付款日中无该客户的付款日存在或付款日为0，")});
        messages.clear();
        delivery = w.fieldText(QStringLiteral("txtOutNo"));
        // The line keeps the batch and, in F_BaseCode, the number of the sales order it was picked
        // from. The invoice will refer to this delivery in the same way.
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', F_ProdNo, F_OutQty + 0, F_BaseCode) "
                                        "from t_wouti where F_OutNo = %1")
                             .arg(delivery)),
                  batch.toStdString() + "|10|" + order.toStdString());
        EXPECT_EQ(stored(QStringLiteral("select F_StockQty + 0 from T_WStockQtyi where F_ItemNo = "
                                        "'P1'")),
                  std::string("0"));
        leave(w.bar());
    }
    // Without a pay day the shipment falls due on the first of the month after its month.
    const QDate shipped = QDate::fromString(QString::fromStdString(stored(
                                                QStringLiteral("select curdate()"))),
                                            Qt::ISODate);
    // A statement's number is its due date followed by 001: a due date of 1 May 2024 gives
    // 20240501001.
    const auto statementOf = [](const QDate &due) {
        return due.toString(QStringLiteral("yyyyMMdd")).toStdString() + "001";
    };
    // Goods shipped on 15 March are expected on 1 May, and a shipment in November rolls over into
    // January. addMonths shortens a day the target month lacks, but only year and month are taken
    // from it, so the result holds at the end of a month too.
    const QDate firstDue(shipped.addMonths(2).year(), shipped.addMonths(2).month(), 1);
    // Reads the receivable entries of this delivery afresh at each call, so it serves before and
    // after the note is changed. All entries are joined, so a second one would show up after a
    // comma. Adding 0e0 turns the rounded amount into a floating-point number, which prints as 565
    // and not as 565.00.
    const auto standing = [&] {
        return stored(QStringLiteral("select group_concat(F_AccNo, ':', F_Qty + 0, ':', "
                                     "round(F_Value, 2) + 0e0 order by F_AccNo) from "
                                     "T_FShouldReceivei where F_OutNo = %1")
                          .arg(delivery));
    };
    // The value includes tax: 10 x 50 = 500, plus 13 percent, makes 565.
    EXPECT_EQ(standing(), statementOf(firstDue) + ":10:565");
    // The customer's pay day, the 28th, is set; the note is modified and saved again: its
    // shipment moves to the statement the terms now give and is owed once.
    {
        auto &w = window<finapp::SettlementSetWindow>("frmFCustSet");
        click(w.bar(), Command::Add);
        child<QLineEdit>(w, "txtCustNo").setText(QStringLiteral("C01"));
        child<QLineEdit>(w, "txtSettleAccDay").setText(QStringLiteral("25"));
        // This 28 is the day used in working out the second due date below; the two have to change
        // together.
        child<QLineEdit>(w, "txtPayDay").setText(QStringLiteral("28"));
        click(w.bar(), Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("成功增加！")});
        messages.clear();
        EXPECT_EQ(stored(QStringLiteral("select concat(F_CustNo, ':', F_PayDay) from T_FCustSet")),
                  std::string("C01:28"));
        leave(w.bar());
    }
    {
        using stockapp::frmWOut;
        auto &w = window<frmWOut>("frmWOut");
        w.tree().selectNode(w.tree().findText(delivery));
        w.TreeviewClick();
        click(w.bar(), Command::Update);
        // A remark is the only thing typed, so quantity and value stay the same and a change in
        // the receivable comes from the new pay day.
        qe::test::typeIntoCell(w.grid(), 1, frmWOut::Remark, QStringLiteral("月结"));
        click(w.bar(), Command::Save);
        // The message about the missing pay day must no longer appear, now that the customer has
        // one.
        quiet("shipping note modified");
        leave(w.bar());
    }
    const QDate nextMonth = shipped.addMonths(1);
    // Up to the 28th, the shipment falls due on the 28th of the next month; after that, a month
    // later. Goods shipped on 15 March are due on 28 April, goods shipped on 30 March on 28 May.
    const QDate secondDue = shipped.day() > 28 ? QDate(shipped.addMonths(2).year(),
                                                       shipped.addMonths(2).month(), 28)
                                               : QDate(nextMonth.year(), nextMonth.month(), 28);
    // The text allows a single entry, so the one under the first due date has to be gone and not
    // merely joined by a new one.
    EXPECT_EQ(standing(), statementOf(secondDue) + ":10:565");
    // The sales invoice of the delivery.
    QString invoice, voucher;
    {
        auto &w = window<suiteinvoice::frmAOinv>("frmAOinv");
        click(w.bar(), Command::Add);
        w.setFieldText(QStringLiteral("txtCustNo"), QStringLiteral("C01"));
        w.lineButton(QStringLiteral("cmdbydn"))->click();
        auto *picker = qobject_cast<suiteinvoice::InvoiceLinePicker *>(
            shell::WindowRegistry::instance().window(QStringLiteral("FrmOinvByDN")));
        ASSERT_TRUE(picker && picker->isVisible()) << qPrintable(messages.texts().join(u'|'));
        picker->cmdFind_Click();
        // The one delivery made so far has to be the one line offered for invoicing.
        ASSERT_EQ(picker->list().maxRows(), 1);
        picker->cmdSelectAll_Click();
        picker->cmdConfirm_Click();
        ASSERT_EQ(w.grid().maxRows(), 1);
        // Saving is expected to ask for confirmation; the answer is queued first, and the
        // question's text is cleared afterwards so that the voucher step starts with an empty
        // list.
        messages.answerNext(qe::ui::Answer::Yes);
        click(w.bar(), Command::Save);
        messages.clear();
        // The base code is the delivery's number, which continues the chain from sales order to
        // delivery to invoice. The price stays net at 50; tax is added in the voucher.
        EXPECT_EQ(stored(QStringLiteral("select concat_ws('|', h.F_CustNo, i.F_ItemNo, i.F_Qty + 0, "
                                        "i.F_Price + 0, i.F_BaseCode) from t_oinv h join t_inv1 i "
                                        "on i.F_OinvNo = h.F_OinvNo")),
                  "C01|P1|10|50|" + delivery.toStdString());
        // Its journal voucher, made from the saved invoice.
        press(w.findChild<QPushButton *>(QStringLiteral("cmdjrnl")), "cmdjrnl");
        quiet("invoice's voucher");
        // Both numbers are read after the voucher has been made, since the voucher's number is not
        // there before. The empty check comes ahead of the queries that use it.
        invoice = w.fieldText(QStringLiteral("txtOinvno"));
        voucher = w.fieldText(QStringLiteral("txtjrnlmemo"));
        EXPECT_FALSE(voucher.isEmpty());
        EXPECT_EQ(stored(QStringLiteral("select F_jrnlMemo from t_oinv")), voucher.toStdString());
        // Entries read account, debit, credit. Debits are 565 + 60 = 625 and credits 65 + 500 + 60
        // = 625, so the voucher balances; 6601 is listed with zeros. Ordering by F_No + 0 sorts
        // the line numbers as numbers, so that 10 would follow 9 and not 1.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_Account, ':', F_Debit + 0, ':', "
                                        "F_Credit + 0) order by F_No + 0) from t_btd1 l join t_obtd "
                                        "h on h.F_TransId = l.F_TransId where h.F_Number = %1")
                             .arg(voucher)),
                  std::string("1122:565:0,2221:0:65,6001:0:500,6401:60:0,1405:0:60,6601:0:0"));
        leave(w.bar());
    }
    // The voucher posted from the posting list as an entry of the ledger.
    {
        auto &w = window<ledgerapp::PostingListWindow>("FrmAotoGZ");
        press(w.findChild<QPushButton *>(QStringLiteral("cmdquery")), "cmdquery");
        // Both ends of the range are set to today, the day on which the voucher was made.
        w.dateBox(false).setDate(QDate::currentDate());
        w.dateBox(true).setDate(QDate::currentDate());
        press(w.findChild<QPushButton *>(QStringLiteral("cmdexe")), "cmdexe");
        ASSERT_GE(w.spdgrid().maxRows(), 1) << qPrintable(messages.texts().join(u'|'));
        // Ticks the first row, which must be there; the check before it stops the test when the
        // list is empty.
        w.spdgrid().setText(1, 1, QStringLiteral("√"));
        press(w.findChild<QPushButton *>(QStringLiteral("cmdOK")), "cmdOK");
        quiet("posting");
        // Posting leaves its mark in two places: the voucher gets its approver, and the new ledger
        // entry a memo made of 应收发票- and the invoice number.
        EXPECT_EQ(stored(QStringLiteral("select concat((select group_concat(F_Approver) from "
                                        "t_obtd), '|', (select group_concat(F_Memo) from t_ojdt))")),
                  "admin|应收发票-" + invoice.toStdString());
        // The expected text is the same as for the voucher, as posting must carry over accounts,
        // amounts and line order unchanged.
        EXPECT_EQ(stored(QStringLiteral("select group_concat(concat(F_Account, ':', F_Debit + 0, ':', "
                                        "F_Credit + 0) order by F_No + 0) from t_jdt1")),
                  std::string("1122:565:0,2221:0:65,6001:0:500,6401:60:0,1405:0:60,6601:0:0"));
    }
    // The general ledger and the customer's receivable statement show the invoice's amounts.
    const auto ledger = [&](const char *name, const QString &account, const QString &partner) {
        auto &w = window<ledgerapp::LedgerReportWindow>(name);
        // The spy has to exist before the report is started. wait handles events until filled
        // arrives and counts only signals that come while it is waiting, so it relies on the
        // report finishing after runFor has returned; the limit is 30 seconds.
        QSignalSpy filled(&w, &ledgerapp::LedgerReportWindow::filled);
        w.runFor({QDate::currentDate(), QDate::currentDate(), account, partner});
        EXPECT_TRUE(filled.wait(30000)) << name;
        QStringList rows;
        // Turns the whole sheet into one text, cells parted by a bar and rows by a space, so that
        // an extra row or column also breaks the comparison.
        for (int row = 1; row <= w.spdsql().maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= w.spdsql().maxCols(); ++col)
                cells << w.spdsql().text(row, col);
            rows << cells.join(u'|');
        }
        return rows.join(u' ').toStdString();
    };
    // The rows are opening balance, total of the period and total of the year; with a single
    // posting the last two agree. The texts are compared as displayed, including the point at the
    // end of 565. and the final blank row, whose six empty cells leave five bars.
    EXPECT_EQ(ledger("FrmActZFLZ", QStringLiteral("1122"), {}),
              std::string("1122|应收账款|期初余额|0|0|0 1122|应收账款|本期合计|565|0|565. "
                          "1122|应收账款|本年累计|565|0|565. |||||"));
    // The same three rows for the customer, with the partner's code and name in front; the sheet
    // has seven columns, so its blank row leaves six bars.
    EXPECT_EQ(ledger("FrmActHBZFLZ", {}, QStringLiteral("C01")),
              std::string("C01|C_华星|1122|期初余额|0|0|0 C01|C_华星|1122|本期合计|565|0|565. "
                          "C01|C_华星|1122|本年累计|565|0|565. ||||||"));
    // The customer's receivable statement holds the delivered boards.
    {
        auto &w = window<finapp::StatementWindow>("frmFShouldReceive");
        EXPECT_EQ(w.tree().node(2)->text(0).toStdString(), std::string("C01(华星)"));
        // Finds the statement by the number built from the second due date, so this also shows
        // that the tree lists the shipment's new statement.
        w.tree().selectNode(w.tree().findText(QString::fromStdString(statementOf(secondDue))));
        w.TreeviewClick();
        const auto &goods = w.grid(0);
        ASSERT_EQ(goods.maxRows(), 1);
        QStringList cells;
        for (int col = 1; col <= goods.maxCols(); ++col)
            cells << goods.text(1, col);
        // Here the unit price includes tax, 50 x 1.13 = 56.5, and ten of them make 565. The bars
        // standing together are columns left empty for this line, and they must stay in the
        // expected text.
        EXPECT_EQ(cells.join(u'|'),
                  delivery + u'|' + batch + QStringLiteral("|||P1|10|人民币|56.5|565|0|"));
        leave(w.bar());
    }
}

} // namespace
