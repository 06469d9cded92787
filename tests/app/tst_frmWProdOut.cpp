#include "app/capture/frmABCCreate.h"
#include "app/frame/PrintParameterWindow.h"
#include "app/production/FrmQueryMProdOut.h"
#include "app/shell/WindowRegistry.h"
#include "app/warehouse/FrmABatchInput.h"
#include "app/warehouse/frmWProdOut.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/DocumentWindowTesting.h"
#include "tests/support/GridTyping.h"

#include <QPushButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

using qe::test::execute;
using qe::test::scalarText;
using stockapp::frmWProdOut;
using toolbar::Command;

namespace {

class ReturnWindow : public qe::test::DocumentWindowTest<frmWProdOut> {
protected:
    void SetUp() override
    {
        DocumentWindowTest::SetUp();
        qe::test::clearTables({"T_WProdOuth", "T_WProdOuti", "T_SModule", "T_SRight", "T_SLog",
                               "T_EItem", "T_SDepartment", "T_WPlace", "T_WStockQtyi",
                               "T_WStockQtyh", "T_SCurrency", "t_ibt1", "t_oibt"});
        qe::test::grantWindow(QStringLiteral("Wap017"), QStringLiteral("生产退料单"),
                              QStringLiteral("frmWProdOut"),
                              {QStringLiteral("F_ModifyRight"), QStringLiteral("F_PrintRight")});
        auto &session = shell::Session::current();
        session.userId = QStringLiteral("U1");
        session.loginName = QStringLiteral("zhang");
        execute(QStringLiteral("insert into T_SDepartment values ('D1', '生产部'), ('D2', '装配部')"));
        execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc, F_Unit) "
                               "values ('A1', '螺丝', 'M3', '个'), ('A2', '垫片', 'M4', '片')"));
        execute(QStringLiteral("insert into T_WPlace values ('P1', '一号位'), ('P2', '二号位')"));
        execute(QStringLiteral("insert into T_SCurrency (F_CurrencyID, F_CurrencyName, "
                               "F_CurrencyWhetherNational) values ('RMB', '人民币', 1)"));
        execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                               "F_StockPrice, F_CurrencyID) values ('A1', 'P1', 10, 2, 'RMB')"));
        // Production's note: D2 returns 5 of A1 (1 bad) and 3 of A2 for batch 0.
        execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                               "F_RetMan) values (%1, curdate(), 1, 'D2', '赵六')")
                    .arg(number));
        execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, "
                               "F_RetQty, F_RetBadQty) values (%1, '1', 202401001, 'A1', 5, 1), "
                               "(%1, '2', 0, 'A2', 3, 0)")
                    .arg(number));
    }

    // The note's signature, its lines and the stock rows in one text.
    static std::string stored()
    {
        return scalarText(
                   QStringLiteral(
                       "select concat_ws('|', (select concat(F_Issuer, '/', F_Status, '/', "
                       "F_IssueDate = curdate()) from T_WProdOuth), (select group_concat(F_No, "
                       "':', F_PlaceID, '/', F_InQty + 0, '/', F_RetBadQty + 0 order by F_No) "
                       "from T_WProdOuti), (select group_concat(F_ItemNo, '@', F_PlaceID, '=', "
                       "F_StockQty + 0 order by F_ItemNo, F_PlaceID) from T_WStockQtyi))"))
            .toStdString();
    }

    void receive(int row, const QString &place, const QString &qty)
    {
        qe::test::typeIntoCell(window->grid(), row, 3, place);
        qe::test::typeIntoCell(window->grid(), row, 9, qty);
    }

    const qint64 number = qe::test::firstOfToday();
};

TEST_F(ReturnWindow, SigningPutsTheReturnIntoStockOnce)
{
    open();
    EXPECT_EQ(window->tree().node(1)->text(0), QStringLiteral("最近12个月所有生产/外发退料单号"));
    EXPECT_EQ(window->tree().node(2)->text(0),
              QDate::currentDate().toString(QStringLiteral("yyyy-MM")) +
                  QStringLiteral("月份退料单号"));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number));
    EXPECT_EQ(window->fieldText(QStringLiteral("cboDep")), QStringLiteral("D2-装配部"));
    EXPECT_EQ(window->grid().text(1, 4), QStringLiteral("螺丝"));
    EXPECT_EQ(window->grid().text(2, 2), QString()); // batch 0 shows blank
    EXPECT_EQ(window->grid().text(1, 9), QString());
    EXPECT_EQ(usable(), QStringLiteral("MP"));

    click(Command::Update);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    EXPECT_EQ(window->fieldText(QStringLiteral("lblIssuer")), QStringLiteral("zhang"));
    receive(1, QStringLiteral("一号位"), QStringLiteral("4"));
    EXPECT_EQ(window->grid().text(1, 8), QStringLiteral("1"));
    receive(2, QStringLiteral("二号位"), QStringLiteral("3"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("请再次检查数据输入是否正确，一旦保存将不可更改")});
    EXPECT_EQ(stored(), "zhang/2/1|1:P1/4/1,2:P2/3/0|A1@P1=14,A2@P2=3");
    // The line keeps the stock cost from before its return came in, in the base currency.
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_StockPrice + 0, F_StockCurrency "
                                        "order by F_No) from T_WProdOuti")),
              QStringLiteral("2RMB,0RMB"));
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->grid().text(2, 8), QString());

    messages.clear();
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库已经签收，不能再进行修改")});
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
}

TEST_F(ReturnWindow, EntryAndSaveChecks)
{
    open();
    click(Command::Update);
    // Typed quantities: not a number, then nothing put into stock.
    for (const char *typed : {"x", "0", "-2"}) {
        messages.clear();
        qe::test::typeIntoCell(window->grid(), 1, 9, QString::fromLatin1(typed));
        EXPECT_EQ(messages.texts(),
                  QStringList{QString::fromUtf8(typed == std::string("x")
                                                    ? "输入数据类型不正确"
                                                    : "实退数量不能小于或等于0 ")})
            << typed;
        EXPECT_EQ(window->grid().text(1, 9), QString()) << typed;
    }
    const std::string before = stored();
    struct Case {
        const char *what;
        const char *issuer;
        const char *place;
        const char *qty;
        const char *message;
    };
    const Case cases[] = {
        {"no receiver", " ", "一号位", "1", "收料人不能为空，请填写"},
        {"no place", "zhang", "", "1", "储位编号不能为空，请输入"},
        {"no quantity", "zhang", "一号位", "", "实收数量不能为空，请输入"},
    };
    for (const Case &c : cases) {
        window->setFieldText(QStringLiteral("lblIssuer"), QString::fromLatin1(c.issuer));
        for (int row : {1, 2}) {
            window->grid().setText(row, 3, QString::fromUtf8(c.place));
            window->grid().setText(row, 9, QString::fromLatin1(c.qty));
        }
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.what;
        EXPECT_EQ(stored(), before) << c.what;
    }
    // Declining the confirmation writes nothing and stays signing.
    window->setFieldText(QStringLiteral("lblIssuer"), QStringLiteral("zhang"));
    window->grid().setText(1, 3, QStringLiteral("一号位"));
    window->grid().setText(2, 3, QStringLiteral("一号位"));
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Save);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    click(Command::Null);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(window->fieldText(QStringLiteral("lblIssuer")), QString());
}

// The toolbar follows the rights read at opening, by Cancel and by a signature: a right
// changed meanwhile counts from the next of these, not from a click in the tree.
TEST_F(ReturnWindow, TheRightsAreReadAtOpeningCancelAndSignature)
{
    open();
    ASSERT_EQ(usable(), QStringLiteral("MP"));
    execute(QStringLiteral("update T_SRight set F_PrintRight = 0"));
    window->TreeviewClick();
    EXPECT_EQ(usable(), QStringLiteral("MP"));
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("M"));
    execute(QStringLiteral("update T_SRight set F_PrintRight = 1"));
    window->TreeviewClick();
    EXPECT_EQ(usable(), QStringLiteral("M"));
    click(Command::Update);
    receive(1, QStringLiteral("一号位"), QStringLiteral("4"));
    receive(2, QStringLiteral("二号位"), QStringLiteral("3"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Save);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("MP"));
}

// A catalogue that no longer names the window, or a user whose rights row is gone, changes no
// button when a modify is cancelled: Modify and Print stay as they stood.
TEST_F(ReturnWindow, ACancelWithoutARightsRowLeavesTheButtonsAsTheyStand)
{
    const QString changes[] = {QStringLiteral("delete from T_SModule"),
                               QStringLiteral("update T_SModule set F_Forms = 'frmWProdOut2'"),
                               QStringLiteral("delete from T_SRight")};
    for (const QString &change : changes) {
        SCOPED_TRACE(change.toStdString());
        qe::test::clearTables({"T_SModule", "T_SRight"});
        qe::test::grantWindow(QStringLiteral("Wap017"), QStringLiteral("生产退料单"),
                              QStringLiteral("frmWProdOut"),
                              {QStringLiteral("F_ModifyRight"), QStringLiteral("F_PrintRight")});
        open();
        ASSERT_EQ(usable(), QStringLiteral("MP"));
        click(Command::Update);
        execute(change);
        click(Command::Null);
        EXPECT_EQ(usable(), QStringLiteral("MP"));
        close();
    }
}

// Another workstation signed the note first, or production deleted it, while the warehouse
// received it here: nothing goes into stock, and the warehouse is told which.
TEST_F(ReturnWindow, ANoteSignedOrDeletedMeanwhileIsNotPutIntoStock)
{
    const struct {
        const char *name;
        QStringList meanwhile;
        const char *said;
    } cases[] = {
        {"signed", {QStringLiteral("update T_WProdOuth set F_Issuer = 'li', F_Status = 2")},
         "仓库已经签收，不能再进行修改"},
        {"deleted",
         {QStringLiteral("delete from T_WProdOuti"), QStringLiteral("delete from T_WProdOuth")},
         "本单已被其他用户删除，本次操作没有完成！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Production's note unsigned, as the fixture stores it.
        execute(QStringLiteral("update T_WProdOuth set F_Issuer = default(F_Issuer), "
                               "F_IssueDate = default(F_IssueDate), F_Status = default(F_Status)"));
        open();
        click(Command::Update);
        receive(1, QStringLiteral("一号位"), QStringLiteral("4"));
        receive(2, QStringLiteral("二号位"), QStringLiteral("3"));
        for (const QString &sql : c.meanwhile)
            execute(sql);
        const std::string before = stored();
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        click(Command::Save);
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1).toStdString(),
                  std::string(c.said))
            << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(), before);
        close();
    }
}

// Production rewrote the unsigned note after the warehouse showed it: a row is put away only
// into the line it was shown from, so a line number that now names another item or batch (the
// item changed while the signature waits for the line, or a line deleted, the rest renumbered
// and one added) signs nothing, and so does a note that now holds a line no row was shown
// from, which a signed note would keep out of stock for good; the warehouse is told so and
// sees the note as it stands now.
TEST_F(ReturnWindow, ALineRewrittenMeanwhileSignsNothing)
{
    const struct {
        const char *name;
        QStringList statements;
        bool whileSigning;
    } cases[] = {
        {"item changed under the signature's lock",
         {QStringLiteral("update T_WProdOuti set F_ItemNo = 'A2' where F_No = '1'")},
         true},
        {"batch changed",
         {QStringLiteral("update T_WProdOuti set F_ProdNo = 202401002 where F_No = '1'")},
         false},
        {"line deleted, the rest renumbered, one added",
         {QStringLiteral("delete from T_WProdOuti where F_No = '1'"),
          QStringLiteral("update T_WProdOuti set F_No = '1' where F_No = '2'"),
          QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, F_RetQty, "
                         "F_RetBadQty) values (%1, '2', 202401001, 'A1', 5, 1)")
              .arg(number)},
         false},
        {"a line added the warehouse was not shown",
         {QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, F_RetQty, "
                         "F_RetBadQty) values (%1, '3', 0, 'A1', 2, 0)")
              .arg(number)},
         false},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Production's note and the stock as the fixture stores them, shown afresh after the
        // case before.
        execute(QStringLiteral("update T_WProdOuth set F_Issuer = default(F_Issuer), "
                               "F_IssueDate = default(F_IssueDate), F_Status = default(F_Status)"));
        execute(QStringLiteral("delete from T_WStockQtyi where F_ItemNo <> 'A1' or "
                               "F_PlaceID <> 'P1'"));
        execute(QStringLiteral("update T_WStockQtyi set F_StockQty = 10"));
        execute(QStringLiteral("delete from T_WProdOuti"));
        execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, "
                               "F_RetQty, F_RetBadQty) values (%1, '1', 202401001, 'A1', 5, 1), "
                               "(%1, '2', 0, 'A2', 3, 0)")
                    .arg(number));
        if (window->windowMode() == frame::WindowMode::Modifying)
            click(Command::Null);
        else
            window->TreeviewClick();
        messages.clear();
        click(Command::Update);
        receive(1, QStringLiteral("一号位"), QStringLiteral("4"));
        receive(2, QStringLiteral("二号位"), QStringLiteral("3"));
        messages.answerNext(qe::ui::Answer::Ok);
        if (!c.whileSigning)
            for (const QString &statement : c.statements)
                execute(statement);
        // The lines' places and quantities and the stock: production's change touches none.
        const std::string before = stored();
        if (c.whileSigning)
            qe::test::whileAnotherCommits(c.statements, [&] { click(Command::Save); });
        else
            click(Command::Save);
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
        EXPECT_EQ(messages.texts(),
                  (QStringList{QStringLiteral("请再次检查数据输入是否正确，一旦保存将不可更改"),
                               QString::fromUtf8("本单的明细已被其他用户修改，本次操作没有完成，"
                                                 "请按本单现在的内容重新操作！")}));
    }
}

// Print opens the return notes' print window on the note shown here, both ends of its range,
// whichever of the two return-note windows opened it.
TEST_F(ReturnWindow, PrintStartsTheRangeAtTheNoteShownHere)
{
    qe::test::grantWindow(QStringLiteral("Mrp007"), QStringLiteral("生产/外发退料单打印"),
                          QStringLiteral("FrmQueryMProdOut"), {QStringLiteral("F_PrintRight")});
    shell::WindowRegistry::instance().add(QStringLiteral("FrmQueryMProdOut"),
                                          [] { return new prodapp::FrmQueryMProdOut; });
    open();
    ASSERT_EQ(window->fieldText(QStringLiteral("lblRetNo")), QString::number(number));
    click(Command::Print);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    auto *print = qobject_cast<frame::PrintParameterWindow *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmQueryMProdOut")));
    ASSERT_TRUE(print);
    EXPECT_TRUE(print->isVisible());
    EXPECT_EQ(print->txtProdStat().text(), QString::number(number));
    EXPECT_EQ(print->txtProdEnd().text(), QString::number(number));
    print->close();
}

// A note of neither sort hides the department list, the supplier field and the supplier
// button beside it; a production or an outsourcing note leaves the button standing.
TEST_F(ReturnWindow, ANoteOfNeitherSortHidesTheDepartmentAndTheSupplier)
{
    execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                           "F_RetMan) values (%1, curdate(), 2, 'W1', '钱七'), (%2, curdate(), "
                           "0, '', '钱七'), (%3, curdate(), 1, '', '钱七')")
                .arg(number + 1)
                .arg(number + 2)
                .arg(number + 3));
    open();
    auto *button = window->findChild<QPushButton *>(QStringLiteral("cmdCProviderNo"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("..."));
    for (qint64 note : {number + 3, number + 1}) {
        ASSERT_TRUE(window->openDocument(QString::number(note)));
        EXPECT_FALSE(button->isHidden()) << note;
    }
    ASSERT_TRUE(window->openDocument(QString::number(number + 2)));
    for (QWidget *hidden : {static_cast<QWidget *>(button), window->field(QStringLiteral("cboDep")),
                            window->field(QStringLiteral("txtProviderNo"))})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
}

} // namespace

// The serial picker takes the text of the department list as the partner of the serials it
// makes: an outsourcing note, whose list stands empty beside its supplier box, gives none.
TEST_F(ReturnWindow, TheSerialsOfAReturnTakeTheDepartmentListAsTheirPartner)
{
    auto &registry = shell::WindowRegistry::instance();
    if (!registry.has(QStringLiteral("FrmABatchInput")))
        registry.add(QStringLiteral("FrmABatchInput"), [] { return new stockapp::FrmABatchInput; });
    if (!registry.has(QStringLiteral("frmABCCreate")))
        registry.add(QStringLiteral("frmABCCreate"), [] { return new captureapp::frmABCCreate; });
    execute(QStringLiteral("update T_EItem set F_ItemBtch = 1 where F_ItemNo = 'A1'"));
    execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                           "F_RetMan) values (%1, curdate(), 2, 'W1', '钱七')")
                .arg(number + 1));
    execute(QStringLiteral("insert into T_WProdOuti (F_RetNo, F_No, F_ProdNo, F_ItemNo, "
                           "F_RetQty, F_RetBadQty) values (%1, '1', 0, 'A1', 2, 0)")
                .arg(number + 1));
    open();
    const struct {
        qint64 note;
        const char *partner;
    } cases[] = {{number + 1, ""}, {number, "D2-装配部"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(window->openDocument(QString::number(c.note))) << c.note;
        click(Command::Update);
        for (int row = 1; row <= window->grid().maxRows(); ++row)
            receive(row, QStringLiteral("一号位"), QStringLiteral("2"));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdBarCode")),
                          Qt::LeftButton);
        auto *picker = qobject_cast<stockapp::FrmABatchInput *>(
            registry.window(QStringLiteral("FrmABatchInput")));
        ASSERT_TRUE(picker && picker->isVisible()) << c.note;
        picker->ShowLineSerials(1);
        picker->createRun();
        auto *create = qobject_cast<captureapp::frmABCCreate *>(
            registry.window(QStringLiteral("frmABCCreate")));
        ASSERT_TRUE(create) << c.note;
        EXPECT_EQ(create->box(QStringLiteral("txtCardCode")).text(), QString::fromUtf8(c.partner))
            << c.note;
        create->close();
        picker->close();
        click(Command::Null);
    }
}

// The department list and the supplier box take turns under one label that names the one
// shown: a production note shows its department, an outsourcing note its supplier; an unsigned
// note shows no receive date.
TEST_F(ReturnWindow, OneLabelNamesTheDepartmentOrTheSupplierShown)
{
    execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                           "F_RetMan) values (%1, curdate(), 2, 'W1', '钱七')")
                .arg(number + 1));
    open();
    const struct {
        qint64 note;
        const char *label;
        const char *shownBox;
    } cases[] = {{number + 1, "厂商编号", "txtProviderNo"}, {number, "部门编号", "cboDep"}};
    for (const auto &c : cases) {
        ASSERT_TRUE(window->openDocument(QString::number(c.note))) << c.note;
        QStringList labels;
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible() &&
                (label->text() == QStringLiteral("部门编号") ||
                 label->text() == QStringLiteral("厂商编号")))
                labels << label->objectName() + u':' + label->text();
        EXPECT_EQ(labels, QStringList{QStringLiteral("lblDep:") + QString::fromUtf8(c.label)}) << c.note;
        const QString shown = QString::fromLatin1(c.shownBox);
        for (const char *box : {"txtProviderNo", "cboDep"})
            EXPECT_EQ(window->field(QString::fromLatin1(box))->isVisible(),
                      QString::fromLatin1(box) == shown)
                << c.note << box;
        // Neither note is signed yet: no receive date.
        EXPECT_EQ(window->fieldText(QStringLiteral("lblIssueDate")), QString()) << c.note;
    }
}

// With no note the department list stands alone under its label. The kind stays open to a
// choice while a note is shown: choosing the other kind shows its field, and the supplier field
// of a production note holds no number of a note shown before. Whichever field is shown stands
// right after the one label with the supplier button beside it, the header's columns standing
// where they stand for the other kind, also in a window too narrow for the fields' own widths;
// the department list takes a choice in every mode.
TEST_F(ReturnWindow, TheKindStaysToBeChosenAndShowsOneFieldAtATime)
{
    const auto visible = [this] {
        QStringList shown;
        for (const char *box : {"cboDep", "txtProviderNo"})
            if (window->field(QString::fromLatin1(box))->isVisible())
                shown << QString::fromLatin1(box) + u'=' +
                             window->fieldText(QString::fromLatin1(box));
        return shown.join(u' ').toStdString();
    };
    // Opens the window as narrow as a clerk may make it, its layout settled.
    const auto openNarrow = [this] {
        open();
        QWidget *frame = window->parentWidget() ? window->parentWidget() : window.data();
        frame->resize(800, 600);
        QCoreApplication::processEvents();
    };
    const auto at = [this](const char *name) {
        QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name));
        return QRect(w->mapTo(window.data(), QPoint()), w->size());
    };
    // Where the shown field stands against its label and the button, and the left column.
    const auto standing = [&](const char *box) {
        SCOPED_TRACE(box);
        QCoreApplication::processEvents();
        const QRect label = at("lblDep"), field = at(box), button = at("cmdCProviderNo");
        EXPECT_TRUE(window->findChild<QWidget *>(QStringLiteral("cmdCProviderNo"))->isVisible());
        EXPECT_GE(field.left(), label.right());
        EXPECT_LE(field.left() - label.right(), 12) << "the field stands right after its label";
        EXPECT_GE(button.left(), field.right());
        EXPECT_LE(button.left() - field.right(), 12) << "the button stands beside the field";
        EXPECT_EQ(button.top(), field.top());
        const QRect left = at("txtRetMan");
        return QStringLiteral("%1,%2 %3 %4").arg(label.left()).arg(field.left()).arg(field.width())
            .arg(left.width()).toStdString();
    };
    const auto choosesDepartment = [this] {
        auto *departs = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboDep")));
        return departs->isEnabled() && !departs->testAttribute(Qt::WA_TransparentForMouseEvents) &&
               departs->focusPolicy() != Qt::NoFocus;
    };
    execute(QStringLiteral("delete from T_WProdOuth"));
    openNarrow();
    EXPECT_EQ(visible(), "cboDep=");
    const std::string columns = standing("cboDep");
    EXPECT_TRUE(choosesDepartment());
    close();
    execute(QStringLiteral("insert into T_WProdOuth (F_RetNo, F_RetDate, F_Sort, F_DepartNo, "
                           "F_RetMan) values (%1, curdate(), 1, 'D2', '赵六'), (%2, curdate(), 2, "
                           "'W1', '钱七')")
                .arg(number)
                .arg(number + 1));
    openNarrow();
    ASSERT_TRUE(window->openDocument(QString::number(number + 1)));
    EXPECT_EQ(visible(), "txtProviderNo=W1");
    EXPECT_EQ(standing("txtProviderNo"), columns);
    ASSERT_TRUE(window->openDocument(QString::number(number)));
    EXPECT_EQ(visible(), "cboDep=D2-装配部");
    EXPECT_EQ(standing("cboDep"), columns);
    EXPECT_TRUE(choosesDepartment());
    click(Command::Update);
    ASSERT_EQ(window->windowMode(), frame::WindowMode::Modifying);
    EXPECT_TRUE(choosesDepartment()) << "while signing";
    click(Command::Null);
    ASSERT_TRUE(window->openDocument(QString::number(number)));
    auto *sorts = qobject_cast<QComboBox *>(window->field(QStringLiteral("cboSort")));
    ASSERT_TRUE(sorts->isEnabled());
    ASSERT_FALSE(sorts->testAttribute(Qt::WA_TransparentForMouseEvents));
    sorts->setCurrentIndex(1);
    Q_EMIT sorts->activated(1);
    EXPECT_EQ(visible(), "txtProviderNo=");
    EXPECT_EQ(standing("txtProviderNo"), columns);
}

// Cancel empties the receiver and the receive date before it shows the newest note: when
// another workstation deleted that note meanwhile and it cannot be shown, the note given up
// does not keep the login name as its receiver and look signed.
TEST_F(ReturnWindow, CancelEmptiesTheReceiverWhenTheNewestNoteCannotBeShown)
{
    open();
    click(Command::Update);
    ASSERT_EQ(window->fieldText(QStringLiteral("lblIssuer")), QStringLiteral("zhang"));
    execute(QStringLiteral("delete from T_WProdOuti"));
    execute(QStringLiteral("delete from T_WProdOuth"));
    click(Command::Null);
    EXPECT_EQ(window->windowMode(), frame::WindowMode::Viewing);
    for (const char *name : {"lblIssuer", "lblIssueDate"})
        EXPECT_EQ(window->fieldText(QString::fromLatin1(name)), QString()) << name;
    messages.clear();
    click(Command::Update);
    EXPECT_FALSE(messages.texts().contains(QStringLiteral("仓库已经签收，不能再进行修改")));
}

