#include "app/capture/CaptureWindows.h"
#include "app/capture/frmABCCreate.h"
#include "app/capture/frmABCList.h"
#include "app/shell/MDIMain.h"
#include "app/capture/frmABCUpdate.h"
#include "app/capture/frmABarCode.h"
#include "app/engineering/EngWindows.h"
#include "app/frame/ProgressBox.h"
#include "app/engineering/frmQueryEItem.h"
#include "app/frame/PickerWindow.h"
#include "app/navigator/FunctionCatalogue.h"
#include "app/suite/ledger/JournalWindows.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/db/Connection.h"
#include "platform/report/FrmReports.h"
#include "platform/ui/FileDialogs.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/BarcodeScan.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"
#include "tests/support/TreeClicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using captureapp::frmABarCode;
using captureapp::frmABCCreate;
using frame::WindowMode;
using toolbar::Command;

namespace {

TEST(SerialRuns, CountOnTheDigitsTheFirstSerialEndsIn)
{
    struct Case {
        const char *first;
        const char *suffix;
        int count;
        const char *serials;
    };
    const Case cases[] = {
        {"SN00098", "", 3, "SN00098 SN00099 SN00100"},
        {"SN9", "", 2, "SN9 SN10"},
        {"K1234567", "", 1, "K1234567"},
        {"PN123499999", "", 2, "PN123499999 PN1234100000"},
        {"K001", "-R", 2, "K001-R K002-R"},
        {"", "X", 2, "X X"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(captureapp::countedSerials(QString::fromUtf8(c.first),
                                             QString::fromUtf8(c.suffix), c.count)
                      .join(u' '),
                  QString::fromUtf8(c.serials))
            << c.first;
}

// The serial and label window over a category of three segments (XY, a number from 0001, K),
// an item, a place and a customer.
class BarCodeWindow : public qe::test::WindowTest<frmABarCode> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"T_EItem", "T_WPlace", "T_BCustom", "T_CProvider", "t_bcprint",
                               "t_BcpModule", "t_Bcplist", "T_SModule", "T_SRight", "T_SLog"});
        const QString label = QStringLiteral(QE_REPORTS "/Capture/Labels/RptSerialLabel.dnr");
        for (const QString &sql :
             {QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) values "
                             "('P1', '面板', '成品')"),
              QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values "
                             "('W1', '成品仓')"),
              QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_GoodsAddr1) "
                             "values ('C9', '华南客户', '深圳')"),
              QStringLiteral("insert into t_BcpModule values (1, '面板标签', '%1', '前缀', "
                             "'字符串', '无操作', ''), (2, '面板标签', '%1', '流水', '编号', "
                             "'增加', ''), (3, '面板标签', '%1', '后缀', '字符串', '无操作', '')")
                  .arg(label),
              QStringLiteral("insert into t_Bcplist values ('面板标签', '前缀', 'XY', '厂区', ''), "
                             "('面板标签', '流水', '0001', '起始', ''), "
                             "('面板标签', '后缀', 'K', '版本', '')"),
              QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                             "values ('Aap060', '条码打印', 'frmABarCode')"),
              QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                             "F_AddRight, F_ModifyRight, F_DeleteRight) values "
                             "('U1', 'Aap060', 1, 1, 1, 1)")})
            qe::test::execute(sql);
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    void TearDown() override
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<qe::report::FrmReports *>(w))
                w->close();
        WindowTest::TearDown();
    }
    QString serials()
    {
        return qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_SysSerial, "
                                               "F_IntrSerial, F_ItemType, F_WhsName, F_Status, "
                                               "F_BaseEntry) order by F_SysSerial separator ' ') "
                                               "from t_bcprint"))
            .toString();
    }
    // The tree's node of a category; null when the tree has none.
    QTreeWidgetItem *categoryNode(const QString &text) const
    {
        for (int n = 2; n <= window->tree().nodeCount(); ++n)
            if (window->tree().node(n)->text(0) == text)
                return window->tree().node(n);
        return nullptr;
    }
    // A category's segments shown, as a click on its node shows them; false when it has none.
    bool showCategory(const QString &text)
    {
        QTreeWidgetItem *node = categoryNode(text);
        if (!node)
            return false;
        window->tree().selectNode(node);
        window->TreeviewClick();
        return true;
    }
    // Chooses a code of each segment, as the clerk does in the first column.
    void chooseCodes()
    {
        auto &g = window->segments();
        for (const auto &[row, code] :
             {std::pair{1, "XY"}, std::pair{2, "0001"}, std::pair{3, "K"}})
            qe::test::typeIntoCell(g, row, 1, QString::fromUtf8(code));
    }
    // The creation window, as 创建 on the serial window opens it; null when it did not open.
    frmABCCreate *openCreation()
    {
        window->cmdCreateClick();
        return qobject_cast<frmABCCreate *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCCreate")));
    }
    // Creates a run of the sample: the creation window filled and its "创建" clicked; before
    // the click `watch` may follow the window.
    void createRun(int quantity, const std::function<void(frmABCCreate &)> &watch = {})
    {
        frmABCCreate *create = openCreation();
        ASSERT_NE(create, nullptr);
        create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("P1"));
        create->box(QStringLiteral("txtWhscode")).setText(QStringLiteral("W1"));
        create->box(QStringLiteral("txtQuantity")).setText(QString::number(quantity));
        if (watch)
            watch(*create);
        create->actionClicked();
    }
    // The steps a progress box counted, each as "number:label", the box hidden after.
    static void followProgress(frame::ProgressBox &box, QStringList &seen)
    {
        QObject::connect(&box, &frame::ProgressBox::stepShown, &box, [&box, &seen](int step) {
            seen << QStringLiteral("%1:%2%3").arg(step).arg(box.label().text(),
                                                        box.isHidden() ? u" hidden"_qs : QString());
        });
    }
};

// Enter opens the next entry row only from the last column of the last row.
TEST_F(BarCodeWindow, EnterOpensARowOnlyFromTheLastColumn)
{
    open();
    click(toolbar::Command::Update);
    auto &g = window->segments();
    const int rows = g.maxRows();
    ASSERT_GE(rows, 1);
    const std::pair<int, int> cases[] = {{6, rows}, {7, rows + 1}};
    for (const auto &[col, after] : cases) {
        g.setActiveCell(g.maxRows(), col);
        Q_EMIT g.keyDown(Qt::Key_Return, {});
        EXPECT_EQ(g.maxRows(), after) << col;
    }
}

TEST_F(BarCodeWindow, OpensOnTheFirstCategoryAndComposesTheSample)
{
    open();
    EXPECT_EQ(window->tree().node(2)->text(0), QStringLiteral("面板标签"));
    EXPECT_EQ(window->box(QStringLiteral("txtBcModule")).text(), QStringLiteral("面板标签"));
    ASSERT_EQ(window->segments().maxRows(), 3);
    EXPECT_EQ(window->segments().text(2, 3), QStringLiteral("流水"));
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
    chooseCodes();
    EXPECT_EQ(window->segments().text(1, 2), QStringLiteral("厂区"));
    EXPECT_EQ(window->box(QStringLiteral("lblbarcode")).text(), QStringLiteral("XY0001"));
    EXPECT_EQ(window->box(QStringLiteral("txtTMBZ")).text(), QStringLiteral("K"));
    EXPECT_TRUE(messages.messages().isEmpty());

    qe::test::typeIntoCell(window->segments(), 3, 1, QStringLiteral("Z"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的数据不存在，请检查")});
    EXPECT_EQ(window->box(QStringLiteral("txtTMBZ")).text(), QStringLiteral("Z"));
}

// The tree fill and the category load each stop at their own error; the toolbar's rights and
// the locked boxes come all the same.
TEST_F(BarCodeWindow, AFailingTreeFillOrCategoryLoadStillEndsTheOpeningWithTheRightsAndLocks)
{
    struct Case {
        const char *table; // the table that cannot be read while the window opens
        const char *root;  // what the tree's first node reads
        const char *usable;
    };
    const Case cases[] = {
        {"t_BcpModule", "无条码打印类别存在", "A"},
        {"t_Bcplist", "所有条码打印类别", "AMD"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        messages.clear();
        const QString table = QString::fromLatin1(c.table);
        qe::test::execute(QStringLiteral("rename table %1 to %1_away").arg(table));
        open();
        qe::test::execute(QStringLiteral("rename table %1_away to %1").arg(table));
        EXPECT_EQ(messages.texts().size(), 1);
        EXPECT_EQ(window->tree().node(1)->text(0), QString::fromUtf8(c.root));
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
        EXPECT_TRUE(window->box(QStringLiteral("txtBcModule")).isReadOnly());
        close();
    }
}

// A tree click that fails shows the common box; another window's jump through TreeviewClick
// shows it under the window's caption with the critical icon.
TEST_F(BarCodeWindow, AFailingTreeClickSaysSoInItsOwnBox)
{
    struct Case {
        const char *how;
        std::function<void(frmABarCode &)> click;
        qe::ui::Icon icon;
        const char *title;
    };
    const std::vector<Case> cases = {
        {"click",
         [](frmABarCode &w) {
             QTest::mouseClick(w.tree().viewport(), Qt::LeftButton, {},
                               w.tree().visualItemRect(w.tree().node(2)).center());
         },
         qe::ui::Icon::Information, "Quennick软件"},
        {"TreeviewClick",
         [](frmABarCode &w) {
             w.tree().selectNode(w.tree().node(2));
             w.TreeviewClick();
         },
         qe::ui::Icon::Critical, "序列号(批次)条码打印"},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        messages.clear();
        qe::test::execute(QStringLiteral("rename table t_BcpModule to t_BcpModule_away"));
        c.click(*window);
        qe::test::execute(QStringLiteral("rename table t_BcpModule_away to t_BcpModule"));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].icon, c.icon);
        EXPECT_EQ(messages.messages()[0].title, QString::fromUtf8(c.title));
    }
}

// The toolbar's resting state comes from the rights read when the window opened: a right taken
// away meanwhile keeps its button at Cancel and at a category's click, and is gone at the next
// opening.
TEST_F(BarCodeWindow, TheRightsAreReadOnceWhenTheWindowOpens)
{
    const std::pair<const char *, std::function<void(frmABarCode &)>> cases[] = {
        {"cancel",
         [this](frmABarCode &) {
             click(Command::Update);
             click(Command::Null);
         }},
        {"node click",
         [](frmABarCode &w) {
             QTest::mouseClick(w.tree().viewport(), Qt::LeftButton, {},
                               w.tree().visualItemRect(w.tree().node(2)).center());
         }},
    };
    for (const auto &[how, step] : cases) {
        SCOPED_TRACE(how);
        qe::test::execute(QStringLiteral("update T_SRight set F_AddRight = 1, F_DeleteRight = 1"));
        open();
        ASSERT_EQ(usable(), QStringLiteral("AMD"));
        qe::test::execute(QStringLiteral("update T_SRight set F_AddRight = 0, F_DeleteRight = 0"));
        step(*window);
        EXPECT_EQ(usable(), QStringLiteral("AMD"));
        close();
        open();
        EXPECT_EQ(usable(), QStringLiteral("M"));
        close();
    }
}

// Print follows the user's print right from the opening until an edit turns it off; the
// resting state after the edit gives back Add, Modify and Delete only.
TEST_F(BarCodeWindow, PrintFollowsThePrintRightUntilAnEdit)
{
    for (const auto &[print, shown] : {std::pair{0, "AMD"}, std::pair{1, "AMDP"}}) {
        qe::test::execute(QStringLiteral("update T_SRight set F_PrintRight = %1").arg(print));
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(shown)) << print;
        QTest::mouseClick(window->tree().viewport(), Qt::LeftButton, {},
                          window->tree().visualItemRect(window->tree().node(2)).center());
        EXPECT_EQ(usable(), QString::fromLatin1(shown)) << print << " after a tree click";
        click(Command::Add);
        EXPECT_EQ(usable(), QStringLiteral("SC")) << print;
        click(Command::Null);
        EXPECT_EQ(usable(), QStringLiteral("AMD")) << print << " after the edit";
        close();
    }
}

// The title plate stands at the top left above the tree, the toolbar along the top edge
// beside it.
TEST_F(BarCodeWindow, TheTitlePlateStandsAboveTheTreeWithTheToolbarBesideIt)
{
    open();
    const QRect plate = window->findChild<QWidget *>(QStringLiteral("Command1"))->geometry();
    const QRect bar = window->findChild<QWidget *>(QStringLiteral("tbarBarCode"))->geometry();
    const QRect tree = window->tree().geometry();
    EXPECT_LE(plate.right(), bar.left());
    EXPECT_LE(plate.bottom(), tree.top());
    EXPECT_LT(bar.top(), tree.top());
    EXPECT_LE(plate.left(), tree.left());
}

// The print button opens a template with the program of its kind, says a template that is not
// there is lost and a name no file may have is wrong, and does nothing without a path.
TEST_F(BarCodeWindow, PrintOpensTheTemplateOrSaysWhyNot)
{
    QTemporaryDir folder;
    const QString label = folder.filePath(QStringLiteral("label.btw"));
    QFile file(label);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QString path;
        const char *message;
        QString opened;
    } cases[] = {
        {QStringLiteral("  "), nullptr, QString()},
        {label, nullptr, label},
        {folder.filePath(QStringLiteral("gone.btw")), "文件已经丢失，请检查", QString()},
        {folder.filePath(QString(300, u'a') + QStringLiteral("/label.btw")), "文件夹不存在或错误",
         QString()},
        {folder.filePath(QString(300, u'a') + QStringLiteral(".btw")), "文件夹不存在或错误",
         QString()},
    };
    open();
    for (const auto &c : cases) {
        QStringList opened;
        const qe::ui::FileOpener previous =
            qe::ui::setFileOpener([&](const QString &path) { opened.append(path); });
        messages.clear();
        window->box(QStringLiteral("txtBcPrintPath")).setText(c.path);
        window->cmdprintClick();
        qe::ui::setFileOpener(previous);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.path.toStdString();
        EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened})
            << c.path.toStdString();
    }
}

// The path button asks for the template starting in the folder of the path shown; a cancelled
// dialog leaves the path as it was.
TEST_F(BarCodeWindow, ThePathButtonTakesTheChosenTemplateAndKeepsThePathOnCancel)
{
    open();
    click(toolbar::Command::Add);
    const struct {
        QString shown, answer, expected, startsIn;
    } cases[] = {
        {QString(), QStringLiteral("/labels/a.btw"), QStringLiteral("/labels/a.btw"), QString()},
        {QStringLiteral("/labels/a.btw"), QString(), QStringLiteral("/labels/a.btw"),
         QStringLiteral("/labels")},
        {QStringLiteral("/labels/a.btw"), QStringLiteral("/other/b.btw"),
         QStringLiteral("/other/b.btw"), QStringLiteral("/labels")},
    };
    for (const auto &c : cases) {
        QString startedIn = QStringLiteral("-");
        const qe::ui::FileHandler previous =
            qe::ui::setFileHandler([&](const qe::ui::FileRequest &request) {
                startedIn = request.directory;
                return c.answer;
            });
        window->box(QStringLiteral("txtBcPrintPath")).setText(c.shown);
        window->findChild<QPushButton *>(QStringLiteral("Cmdpath"))->click();
        qe::ui::setFileHandler(previous);
        EXPECT_EQ(window->box(QStringLiteral("txtBcPrintPath")).text(), c.expected);
        EXPECT_EQ(startedIn, c.startsIn);
    }
    click(toolbar::Command::Null);
}

TEST_F(BarCodeWindow, ARunCreatesCountedSerialsAndSkipsOnesStoredAlready)
{
    qe::test::execute(QStringLiteral("insert into t_bcprint (F_SysSerial, F_LineNum, "
                                     "F_IntrSerial) values (7, 0, 'XY0002K')"));
    open();
    window->cmdCreateClick();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("请生成条码数据")});
    messages.clear();
    chooseCodes();
    QStringList counted;
    createRun(3, [&](frmABCCreate &create) { followProgress(create.progress(), counted); });
    // The box counts the rows done; the one given up leaves the number before it.
    EXPECT_EQ(counted, (QStringList{u"1:1"_qs, u"3:3"_qs}));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("序列号有重复，已经自动放弃")});
    EXPECT_EQ(serials(), QStringLiteral("7|XY0002K|||0| 8|XY0001K|成品|成品仓|1|frmABarCode "
                                        "9|XY0003K|成品|成品仓|1|frmABarCode"));
    auto &g = window->serials();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 1) + g.text(1, 4) + g.text(1, 19), QStringLiteral("8XY0001Kopen"));
    EXPECT_EQ(g.text(2, 4), QStringLiteral("XY0003K"));
}

TEST_F(BarCodeWindow, TheCreationChecksItsPanelFirst)
{
    open();
    chooseCodes();
    frmABCCreate *create = openCreation();
    ASSERT_NE(create, nullptr);
    // Where the focus is sent back to: the code and digit checks leave it where it was.
    struct Case {
        const char *item, *quantity, *batch, *serial, *message, *focus;
    };
    const Case cases[] = {
        {"X9", "1", "", "S1", "物料编号输入错误", "txtBatchId"},
        {"", "1", "", "S1", "物料编号不能为空", "txtitemcode"},
        {"P1", "1", "", "", "批次编号和序列号不能同时为空", "txtIntrSerial"},
        {"P1", "1.5", "", "S1", "数量错误或者为空,请输入大于等于1的整数", "txtQuantity"},
        {"P1", "2", "B1", "S1", "批次编号和序列号只能输入一项", "txtIntrSerial"},
        {"P1", "2", "", "S1A", "序列号后面不是数字", "txtBatchId"},
        // A full-width digit is no digit the run can count on.
        {"P1", "2", "", "S１", "序列号后面不是数字", "txtBatchId"},
    };
    for (const Case &c : cases) {
        messages.clear();
        create->box(QStringLiteral("txtitemcode")).setText(QString::fromUtf8(c.item));
        create->box(QStringLiteral("txtQuantity")).setText(QString::fromUtf8(c.quantity));
        create->box(QStringLiteral("txtBatchnum")).setText(QString::fromUtf8(c.batch));
        create->box(QStringLiteral("txtIntrSerial")).setText(QString::fromUtf8(c.serial));
        create->box(QStringLiteral("txtBatchId")).setFocus();
        create->actionClicked();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        ASSERT_NE(create->focusWidget(), nullptr) << c.message;
        EXPECT_EQ(create->focusWidget()->objectName(), QString::fromLatin1(c.focus)) << c.message;
    }
    EXPECT_EQ(serials(), QString());

    // A quantity past the row counter, however large, ends the click with the general error and
    // leaves the window open with no row made.
    for (const char *quantity : {"32768", "2147483648", "99999999999"}) {
        messages.clear();
        create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("P1"));
        create->box(QStringLiteral("txtQuantity")).setText(QString::fromLatin1(quantity));
        create->box(QStringLiteral("txtBatchnum")).clear();
        create->box(QStringLiteral("txtIntrSerial")).setText(QStringLiteral("S1"));
        create->findChild<QPushButton *>(QStringLiteral("cmdCreate"))->click();
        EXPECT_EQ(messages.texts(), QStringList{u"溢出"_qs}) << quantity;
        EXPECT_TRUE(create->isVisible()) << quantity;
    }
    EXPECT_EQ(serials(), QString());
    create->close();
}

TEST_F(BarCodeWindow, ARunTakingOverAnEmptyLastRowKeepsWhatTheRunDoesNotWrite)
{
    open();
    chooseCodes();
    auto &g = window->serials();
    g.setMaxRows(1);
    const std::pair<int, const char *> before[] = {{2, "5"},   {9, "旧类型"}, {20, "1"},
                                                   {28, "B-9"}, {29, "3"}};
    for (const auto &[col, text] : before)
        g.setText(1, col, QString::fromUtf8(text));
    frmABCCreate *create = openCreation();
    ASSERT_NE(create, nullptr);
    // An item that has left the item master since its name was shown gives no item type.
    create->box(QStringLiteral("txtitemcode")).setText(QStringLiteral("X9"));
    create->nameLabel(QStringLiteral("lblitemname")).setText(QStringLiteral("旧面板"));
    create->box(QStringLiteral("txtQuantity")).setText(QStringLiteral("1"));
    create->actionClicked();
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 4), QStringLiteral("XY0001K"));
    for (const auto &[col, text] : before)
        EXPECT_EQ(g.text(1, col), QString::fromUtf8(text)) << col;
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_LineNum, F_ItemType, "
                                              "F_Direction, F_BaseNum, F_BaseLinNum) from "
                                              "t_bcprint"))
                  .toString(),
              QStringLiteral("0|旧类型|0||0"));
}

TEST_F(BarCodeWindow, ThePanelsDatesComeFromTheMonthViewOnly)
{
    open();
    chooseCodes();
    frmABCCreate *create = openCreation();
    ASSERT_NE(create, nullptr);
    QCalendarWidget &view = create->monthView();
    const auto date = [&](const char *name) {
        return create->findChild<qe::widgets::DateEdit *>(QString::fromLatin1(name));
    };
    EXPECT_TRUE(view.isHidden());
    EXPECT_EQ(view.selectedDate(), date("txtCreateDate")->value().toDate()) << "today at load";
    // Typing and stepping leave an empty box empty.
    QTest::keyClicks(date("txtPrdDate"), QStringLiteral("2024-03-05"));
    QTest::keyClick(date("txtPrdDate"), Qt::Key_Up);
    qe::test::leave(*date("txtPrdDate"));
    EXPECT_TRUE(date("txtPrdDate")->isEmpty());
    // A click drops the view; a date chosen there fills the box clicked.
    QTest::mouseClick(date("txtPrdDate"), Qt::LeftButton);
    ASSERT_TRUE(view.isVisible());
    view.setSelectedDate(QDate(2024, 3, 5));
    QTest::keyClick(view.findChild<QAbstractItemView *>(), Qt::Key_Return);
    EXPECT_TRUE(view.isHidden());
    EXPECT_EQ(date("txtPrdDate")->value().toDate(), QDate(2024, 3, 5));
    // It opens again on the date last chosen; closed without a choice it changes nothing.
    QTest::mouseClick(date("txtGrntStart"), Qt::LeftButton);
    ASSERT_TRUE(view.isVisible());
    EXPECT_EQ(view.selectedDate(), QDate(2024, 3, 5));
    view.close();
    EXPECT_TRUE(date("txtGrntStart")->isEmpty());
    EXPECT_EQ(date("txtPrdDate")->value().toDate(), QDate(2024, 3, 5));
    create->close();
}

TEST_F(BarCodeWindow, ThePartnerButtonTakesTheCodeFromThePartnerPicker)
{
    ledgerapp::registerWindows(shell::WindowRegistry::instance());
    open();
    chooseCodes();
    frmABCCreate *create = openCreation();
    ASSERT_NE(create, nullptr);
    create->findChild<QPushButton *>(QStringLiteral("cmdQueryCard"))->click();
    auto *picker = qobject_cast<frame::PickerWindow *>(
        shell::WindowRegistry::instance().window(QStringLiteral("FrmAGetGrp")));
    ASSERT_TRUE(picker && picker->isVisible());
    ASSERT_EQ(picker->list().maxRows(), 1);
    picker->list().setActiveCell(1, 1);
    Q_EMIT picker->list().cellDoubleClicked(1, 1);
    EXPECT_EQ(create->box(QStringLiteral("txtCardCode")).text(), QStringLiteral("C9"));
    EXPECT_EQ(create->findChild<QLabel *>(QStringLiteral("lblcardname"))->text(),
              QStringLiteral("C_华南客户"));

    // A supplier of the same code, picked, is named as the supplier.
    qe::test::execute(QStringLiteral("insert into T_CProvider (F_ProviderNo, F_Name, F_Sort) values "
                           "('C9', '华南厂商', 1)"));
    create->findChild<QPushButton *>(QStringLiteral("cmdQueryCard"))->click();
    ASSERT_TRUE(picker->isVisible());
    picker->activate(); // an activation lists afresh
    ASSERT_EQ(picker->list().maxRows(), 2);
    const int supplier = picker->list().text(1, 2).startsWith(u"S_") ? 1 : 2;
    picker->list().setActiveCell(supplier, 1);
    Q_EMIT picker->list().cellDoubleClicked(1, supplier);
    EXPECT_EQ(create->box(QStringLiteral("txtCardCode")).text(), QStringLiteral("C9"));
    EXPECT_EQ(create->findChild<QLabel *>(QStringLiteral("lblcardname"))->text(),
              QStringLiteral("S_华南厂商"));
    create->close();
}

TEST_F(BarCodeWindow, ThePanelsFindItemsInTheEngineeringFinderAndOnlyTheCreationHasSuffixes)
{
    engapp::registerWindows(shell::WindowRegistry::instance());
    open();
    chooseCodes();
    struct Case {
        const char *window;
        bool suffixes;
        bool newItem; // the finder's 新增 is on
    };
    for (const Case &c : {Case{"frmABCCreate", true, false}, Case{"frmABCUpdate", false, true}}) {
        if (c.suffixes)
            window->cmdCreateClick();
        else
            window->cmdChangeClick();
        auto *panel = qobject_cast<captureapp::SerialPanelWindow *>(
            shell::WindowRegistry::instance().openWindow(QString::fromLatin1(c.window)));
        ASSERT_NE(panel, nullptr) << c.window;
        // Each panel opens in the middle of the screen.
        QApplication::processEvents();
        EXPECT_LE((panel->frameGeometry().center() - panel->screen()->geometry().center())
                      .manhattanLength(),
                  2)
            << c.window;
        EXPECT_EQ(panel->findChild<QLineEdit *>(QStringLiteral("txtISBZ")) != nullptr, c.suffixes)
            << c.window;
        EXPECT_EQ(panel->findChild<QLineEdit *>(QStringLiteral("txtSSBZ")) != nullptr, c.suffixes)
            << c.window;
        panel->findChild<QPushButton *>(QStringLiteral("cmdDragItem"))->click();
        auto *finder = qobject_cast<engapp::frmQueryEItem *>(
            shell::WindowRegistry::instance().window(QStringLiteral("frmQueryEItem")));
        ASSERT_TRUE(finder && finder->isVisible()) << c.window;
        EXPECT_EQ(finder->windowTitle(), QStringLiteral("工程-物料-查询"));
        EXPECT_EQ(finder->newButton().isEnabled(), c.newItem) << c.window;
        finder->close();
        panel->close();
    }
}

TEST_F(BarCodeWindow, ABulkUpdateWritesARangeOfRowsWhichAreThenStored)
{
    open();
    chooseCodes();
    createRun(3);
    window->cmdChangeClick();
    auto *update = qobject_cast<captureapp::frmABCUpdate *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate")));
    ASSERT_NE(update, nullptr);
    struct Case {
        const char *from, *to, *message;
    };
    for (const Case &c :
         {Case{"", "2", "你没有输入行编号从"}, Case{"3", "2", "行编号从   必须小于等于   行编号到"},
          Case{"2", "9", "行编号到   大于   最大行数"},
          Case{"2", "99999999999", "行编号到   大于   最大行数"},
          Case{"99999999999", "99999999999", "行编号从   大于   最大行数"}}) {
        messages.clear();
        update->box(QStringLiteral("txtLineFrom")).setText(QString::fromUtf8(c.from));
        update->box(QStringLiteral("txtLineTo")).setText(QString::fromUtf8(c.to));
        update->actionClicked();
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
    }
    // A bound that reads as no finite number is refused as it is typed and its box emptied.
    const struct {
        const char *box, *typed, *message;
    } refused[] = {{"txtLineFrom", "nan", "只能输入数字 "},
                   {"txtLineTo", "inf", "只能输入数字,而且需要大于等于 "}};
    for (const auto &c : refused) {
        update->box(QStringLiteral("txtLineFrom")).clear();
        messages.clear();
        update->box(QString::fromLatin1(c.box)).setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.typed;
        EXPECT_EQ(update->box(QString::fromLatin1(c.box)).text(), QString()) << c.typed;
    }
    messages.clear();
    update->box(QStringLiteral("txtLineFrom")).setText(QStringLiteral("2"));
    update->box(QStringLiteral("txtLineTo")).setText(QStringLiteral("3"));
    update->box(QStringLiteral("txtBatchId")).setText(QStringLiteral(" B7 "));
    update->box(QStringLiteral("txtSuppSerial")).setText(QStringLiteral("M0099"));
    update->statusList().setCurrentText(QStringLiteral("close"));
    QStringList stored;
    followProgress(window->progress(), stored);
    // The rows are stored once the update window is off the screen.
    const QPointer<captureapp::frmABCUpdate> shown = update;
    int storedWhileShown = 0;
    QObject::connect(&window->progress(), &frame::ProgressBox::stepShown, &window->progress(),
                     [&](int) { storedWhileShown += shown && shown->isVisible(); });
    update->actionClicked();
    QApplication::processEvents();
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(stored, (QStringList{u"2:2"_qs, u"3:3"_qs}));
    EXPECT_EQ(storedWhileShown, 0);
    EXPECT_TRUE(window->progress().isHidden());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_IntrSerial, "
                                              "F_BatchId, F_SuppSerial, F_Status) order by "
                                              "F_SysSerial separator ' ') from t_bcprint"))
                  .toString(),
              QStringLiteral("XY0001K|||1 XY0002K|B7|M0100|2 XY0003K|B7|M0101|2"));
}

// A range counts a manufacturer serial on from its whole run of trailing digits, however long:
// a maker's serial of twenty digits counts on exactly, and a text without a digit at its end
// cannot be counted.
TEST(BulkSerialUpdate, AManufacturerSerialCountsOnFromItsWholeDigitTail)
{
    struct Case {
        const char *typed;
        qint64 step;
        const char *counted; // empty: the text has no numeric tail
    };
    const Case cases[] = {{"SN0099", 2, "SN0101"},
                          {"A9", 1, "A10"},
                          {"KX1234567", 1, "KX1234568"},
                          {"M12345678901234567890", 1, "M12345678901234567891"},
                          {"99999999999999999999", 1, "100000000000000000000"},
                          {"ABC-", 0, ""}};
    for (const Case &c : cases) {
        const std::optional<QString> counted =
            captureapp::countedOn(QString::fromLatin1(c.typed), c.step);
        EXPECT_EQ(counted.value_or(QString()), QString::fromLatin1(c.counted)) << c.typed;
    }
}

// The one row a capture document names takes the manufacturer serial as typed, where a range
// counts it on from row 1.
TEST_F(BarCodeWindow, TheOneRowUpdateTakesTheManufacturerSerialAsTyped)
{
    open();
    chooseCodes();
    createRun(3);
    auto *update = qobject_cast<captureapp::frmABCUpdate *>(
        shell::WindowRegistry::instance().window(QStringLiteral("frmABCUpdate1")));
    ASSERT_NE(update, nullptr);
    update->setSpdBarCode(window->serials());
    update->setRow(3);
    update->box(QStringLiteral("txtSuppSerial")).setText(QStringLiteral("M0099"));
    update->actionClicked();
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(window->serials().text(3, 6), QStringLiteral("M0099"));
    update->close();
}

TEST_F(BarCodeWindow, TheBulkUpdateHandsBackItsRangeHoweverItClosesButAfterCancel)
{
    open();
    chooseCodes();
    createRun(3);
    struct Case {
        const char *how;
        std::function<void(captureapp::frmABCUpdate &)> leave;
        const char *stored; // the batch ids the serial master holds afterwards
    };
    const std::vector<Case> cases = {
        {"取消",
         [](captureapp::frmABCUpdate &update) {
             update.findChild<QPushButton *>(QStringLiteral("cmdexit"))->click();
         },
         "||"},
        {"close button", [](captureapp::frmABCUpdate &update) { update.close(); }, "|T2|T3"},
    };
    for (const Case &c : cases) {
        window->cmdChangeClick();
        auto *update = qobject_cast<captureapp::frmABCUpdate *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate")));
        ASSERT_NE(update, nullptr) << c.how;
        for (int row = 1; row <= 3; ++row)
            window->serials().setText(row, 5, QStringLiteral("T%1").arg(row));
        update->box(QStringLiteral("txtLineFrom")).setText(QStringLiteral("2"));
        update->box(QStringLiteral("txtLineTo")).setText(QStringLiteral("3"));
        c.leave(*update);
        QApplication::processEvents();
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_BatchId order by "
                                                  "F_SysSerial separator '|') from t_bcprint"))
                      .toString(),
                  QString::fromUtf8(c.stored))
            << c.how;
    }
}

// Rows are counted in 16 bits: the update window refuses to write a row past 32,767, and a range
// past it that its close button hands back stores no row, its progress box left shown.
TEST_F(BarCodeWindow, ABulkUpdatePastSixteenBitRowsWritesAndStoresNothing)
{
    open();
    chooseCodes();
    createRun(3);
    struct Case {
        const char *how;
        int rows; // the serial grid's rows
        const char *from, *to;
    };
    for (const Case &c :
         {Case{"更新", 32768, "32768", "32768"}, Case{"close button", 3, "2", "32768"}}) {
        SCOPED_TRACE(c.how);
        window->serials().setMaxRows(c.rows);
        window->cmdChangeClick();
        auto *update = qobject_cast<captureapp::frmABCUpdate *>(
            shell::WindowRegistry::instance().openWindow(QStringLiteral("frmABCUpdate")));
        ASSERT_NE(update, nullptr);
        // Written into the grid without a change, so only the update can store it.
        window->serials().setText(2, 5, QStringLiteral("Z9"));
        update->box(QStringLiteral("txtLineFrom")).setText(QString::fromUtf8(c.from));
        update->box(QStringLiteral("txtLineTo")).setText(QString::fromUtf8(c.to));
        update->box(QStringLiteral("txtBatchId")).setText(QStringLiteral("B7"));
        messages.clear();
        window->progress().hide();
        if (c.rows > 3)
            update->findChild<QPushButton *>(QStringLiteral("cmdCreate"))->click();
        else
            update->close();
        QApplication::processEvents();
        EXPECT_EQ(messages.texts(), QStringList{u"溢出"_qs});
        EXPECT_EQ(update->isVisible(), c.rows > 3) << "the window stays open after its 更新";
        EXPECT_EQ(window->progress().isHidden(), c.rows > 3) << "shown only by a range handed back";
        EXPECT_EQ(window->serials().text(c.rows, 5), QString()) << "no cell written";
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_bcprint where "
                                                  "F_BatchId <> ''"))
                      .toString(),
                  QStringLiteral("0"));
        if (update->isVisible())
            update->close();
        QApplication::processEvents();
        window->serials().setMaxRows(3);
    }
}

TEST_F(BarCodeWindow, PrintedLabelsScanBackToTheirSerials)
{
    open();
    chooseCodes();
    createRun(2);
    window->cmdprintClick();
    qe::report::FrmReports *preview = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *p = qobject_cast<qe::report::FrmReports *>(w); p && p->isVisible())
            preview = p;
    ASSERT_NE(preview, nullptr) << qPrintable(messages.texts().join(u'|'));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    preview->exportPdf(pdf);
    EXPECT_EQ(qe::test::scannedSymbols(pdf), (QStringList{QStringLiteral("CODE-128:XY0001K"),
                                                          QStringLiteral("CODE-128:XY0002K")}));

    window->box(QStringLiteral("txtBcPrintPath")).setText(QStringLiteral("/nonexistent/a.dnr"));
    window->cmdprintClick();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("文件已经丢失，请检查")});
}

// A creation date typed in the workstation's short form is the day it names.
TEST_F(BarCodeWindow, ACreationDateTypedInTheWorkstationsShortFormIsTheDayItNames)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Status, F_CreateDate) "
        "values (1, 0, 'A1', 2, '2024-03-01'), (2, 0, 'A2', 2, '2024-03-05')"));
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        open();
        window->cmdqueryClick();
        window->box(QStringLiteral("txtCreateDateS"))
            .setText(workstation.toString(QDate(2024, 3, 2), QLocale::ShortFormat));
        messages.clear();
        window->cmdchaxunClick();
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
        ASSERT_EQ(window->serials().maxRows(), 1);
        EXPECT_EQ(window->serials().text(1, 4), QStringLiteral("A2"));
        close();
    });
}

TEST_F(BarCodeWindow, QueryCriteriaAndTheirMessages)
{
    qe::test::execute(QStringLiteral(
        "insert into t_bcprint (F_SysSerial, F_LineNum, F_IntrSerial, F_Status, F_CreateDate) "
        "values (1, 0, 'A1', 1, '2024-03-01'), (2, 0, 'A2', 2, '2024-03-05'), "
        "(3, 0, 'B3', 2, '2024-04-01')"));
    open();
    window->cmdqueryClick();
    window->cmdchaxunClick();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有输入任何条件，请输入")});
    window->box(QStringLiteral("txtCreateDateS")).setText(QStringLiteral("2024-13-01"));
    messages.clear();
    window->cmdchaxunClick();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("日期格式错误，请确认")});
    EXPECT_TRUE(window->queryPanel().isVisible());

    window->box(QStringLiteral("txtCreateDateS")).setText(QStringLiteral("2024-03-02"));
    window->statusList().setCurrentText(QStringLiteral("close"));
    messages.clear();
    window->cmdchaxunClick();
    EXPECT_TRUE(messages.messages().isEmpty());
    auto &g = window->serials();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 4) + g.text(2, 4), QStringLiteral("A2B3"));
    EXPECT_FALSE(window->queryPanel().isVisible());

    // A query the database fails says so once and leaves the rows and the panel shown.
    window->cmdqueryClick();
    messages.clear();
    qe::test::execute(QStringLiteral("rename table t_bcprint to t_bcprint_away"));
    window->cmdchaxunClick();
    qe::test::execute(QStringLiteral("rename table t_bcprint_away to t_bcprint"));
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_TRUE(window->queryPanel().isVisible());
    window->findChild<QPushButton *>(QStringLiteral("cmdquxiao"))->click();
    messages.clear();

    // A change is stored at once; a wrong place brings the stored row back.
    qe::test::typeIntoCell(g, 1, 5, QStringLiteral("批A"));
    qe::test::typeIntoCell(g, 1, 13, QStringLiteral("C9"));
    EXPECT_EQ(g.text(1, 14), QStringLiteral("C_华南客户"));
    qe::test::typeIntoCell(g, 1, 10, QStringLiteral("W9"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("仓库编码错误，请重新输入")});
    EXPECT_EQ(g.text(1, 10), QString());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_BatchId, F_CardName, "
                                              "F_Located, F_WhsCode, F_Status) from t_bcprint "
                                              "where F_SysSerial = 2"))
                  .toString(),
              QStringLiteral("批A|C_华南客户|深圳||2"));
    // The seven date cells take a day from 1990-01-01 to 2100-12-31, kept with dashes.
    for (int col : {17, 25}) {
        const QString shown = g.text(1, col);
        qe::test::typeIntoCell(g, 1, col, QStringLiteral("1989-12-31"));
        EXPECT_EQ(g.text(1, col), shown) << col;
        qe::test::typeIntoCell(g, 1, col, QStringLiteral("2101-01-01"));
        EXPECT_EQ(g.text(1, col), shown) << col;
        qe::test::typeIntoCell(g, 1, col, QStringLiteral("2024/3/5"));
        EXPECT_EQ(g.text(1, col), QStringLiteral("2024-03-05")) << col;
    }
}

TEST_F(BarCodeWindow, TypingIntoTheLastSegmentRowOpensTheNextOnceTheRowAboveIsWhole)
{
    open();
    click(Command::Add);
    window->box(QStringLiteral("txtBcModule")).setText(QStringLiteral("箱标签"));
    auto &g = window->segments();
    ASSERT_EQ(g.maxRows(), 1);
    struct Case {
        int row, col;
        const char *message;
        int rows, activeRow, activeCol;
    };
    const Case cases[] = {
        {1, 4, nullptr, 2, 1, 3},                        // under the header: opens row 2
        {2, 3, "上一行类型不能为空，请输入完整！", 2, 1, 4}, // row 1 has its name only
        {1, 4, nullptr, 2, 1, 4},                        // an earlier row: nothing
    };
    g.setText(1, 3, QStringLiteral("箱号"));
    for (const Case &c : cases) {
        messages.clear();
        g.setActiveCell(c.row, c.col);
        g.setFocus();
        QTest::keyClick(&g, Qt::Key_A);
        if (QWidget *editor = g.indexWidget(g.currentIndex()))
            QTest::keyClick(editor, Qt::Key_Escape);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList())
            << c.row << "," << c.col;
        EXPECT_EQ(g.maxRows(), c.rows) << c.row << "," << c.col;
        EXPECT_EQ(g.activeRow(), c.activeRow) << c.row << "," << c.col;
        EXPECT_EQ(g.activeCol(), c.activeCol) << c.row << "," << c.col;
    }
}

// Keys typed into an open cell's editor are the grid's keys: without a category the cell is
// emptied and the category box focused; with one, typing into the last row opens the next
// entry row while the typed text stays in its cell.
TEST_F(BarCodeWindow, KeysTypedIntoAnOpenCellAreTheGridsKeys)
{
    struct Case {
        const char *category;
        const char *message;
        int rows;
        const char *text;
        bool categoryFocused;
    };
    const Case cases[] = {
        {"", "类别不能为空，请输入完整", 1, "", true},
        {"箱标签", nullptr, 2, "AB", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.category);
        open();
        click(Command::Add);
        window->box(QStringLiteral("txtBcModule")).setText(QString::fromUtf8(c.category));
        auto &g = window->segments();
        messages.clear();
        g.setActiveCell(1, 3);
        g.setFocus();
        g.editActiveCell();
        QWidget *editor = g.indexWidget(g.currentIndex());
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, QStringLiteral("AB"));
        if (QWidget *open = g.indexWidget(g.model()->index(0, 2)))
            QTest::keyClick(open, Qt::Key_Return);
        EXPECT_EQ(messages.texts(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(g.maxRows(), c.rows);
        EXPECT_EQ(g.text(1, 3), QString::fromUtf8(c.text));
        QWidget *focus = QApplication::focusWidget();
        EXPECT_EQ(focus == &window->box(QStringLiteral("txtBcModule")), c.categoryFocused);
        close();
    }
}

// A key on the grid with no cell open that the window refuses (no category; the row above
// the entry row not whole) is not typed into the cell the refusal emptied.
TEST_F(BarCodeWindow, ARefusedKeyOnTheGridOpensNoCell)
{
    struct Case {
        const char *category;
        int rows, row, col;
        const char *message;
        int activeRow, activeCol;
        bool categoryFocused;
    };
    const Case cases[] = {
        {"", 1, 1, 3, "类别不能为空，请输入完整", 1, 3, true},
        {"箱标签", 2, 2, 3, "上一行类型不能为空，请输入完整！", 1, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        open();
        click(Command::Add);
        window->box(QStringLiteral("txtBcModule")).setText(QString::fromUtf8(c.category));
        auto &g = window->segments();
        g.setText(1, 3, QStringLiteral("箱号"));
        g.setMaxRows(c.rows);
        g.setActiveCell(c.row, c.col);
        g.setFocus();
        ASSERT_EQ(g.indexWidget(g.currentIndex()), nullptr);
        messages.clear();
        QTest::keyClick(&g, Qt::Key_Z);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(g.activeRow(), c.activeRow);
        EXPECT_EQ(g.activeCol(), c.activeCol);
        EXPECT_EQ(g.text(c.activeRow, c.activeCol), QString());
        EXPECT_EQ(g.indexWidget(g.currentIndex()), nullptr);
        EXPECT_EQ(QApplication::focusWidget() == &window->box(QStringLiteral("txtBcModule")),
                  c.categoryFocused);
        close();
    }
}

// Enter in the category box and in the print path box moves on to the next control.
TEST_F(BarCodeWindow, EnterMovesOnFromTheCategoryAndThePrintPath)
{
    open();
    click(Command::Add);
    for (const char *name : {"txtBcModule", "txtBcPrintPath"}) {
        QLineEdit *box = &window->box(QString::fromLatin1(name));
        box->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), box) << name;
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), box) << name;
    }
}

TEST_F(BarCodeWindow, ACategoryIsSavedWithItsLinesAndASegmentDeletedWithItsList)
{
    open();
    click(Command::Add);
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    window->box(QStringLiteral("txtBcModule")).setText(QStringLiteral("箱标签"));
    auto &g = window->segments();
    g.setText(1, 3, QStringLiteral("箱号"));
    g.setText(1, 4, QStringLiteral("编号"));
    g.setText(1, 5, QStringLiteral("增加"));
    g.setMaxRows(2);
    g.setText(2, 3, QStringLiteral("尾"));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_BcLine, "
                                              "F_BcName, F_BcType) order by F_BcLine) from "
                                              "t_BcpModule where F_BcModule = '箱标签'"))
                  .toString(),
              QStringLiteral("1|箱号|编号,2|尾|"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);

    window->tree().selectNode(window->tree().node(2));
    window->TreeviewClick();
    const QString shown = window->box(QStringLiteral("txtBcModule")).text();
    messages.answerNext(qe::ui::Answer::Yes);
    g.setActiveCell(1, 3);
    const QString name = g.text(1, 3);
    click(Command::Delete);
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("注意！你正在执行明细中名称为%1的删除操作！！！").arg(name));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_Bcplist where F_BcModule "
                                              "= '%1' and F_BcName = '%2'")
                                   .arg(shown, name))
                  .toInt(),
              0);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_BcpModule where F_BcModule "
                                              "= '%1' and F_BcName = '%2'")
                                   .arg(shown, name))
                  .toInt(),
              0);
}

// A save the database refuses for one line stores none of them and leaves the window as it
// was, adding, with every typed segment still in the grid to be mended.
TEST_F(BarCodeWindow, ARefusedSaveKeepsTheTypedSegmentsAndTheMode)
{
    open();
    click(Command::Add);
    window->box(QStringLiteral("txtBcModule")).setText(QStringLiteral("箱标签"));
    auto &g = window->segments();
    g.setMaxRows(3);
    for (int row = 1; row <= 2; ++row) {
        g.setText(row, 3, QStringLiteral("段%1").arg(row));
        g.setText(row, 4, QStringLiteral("编号"));
        g.setText(row, 5, QStringLiteral("增加"));
    }
    g.setText(2, 6, QString(300, u'长'));
    click(Command::Save);
    EXPECT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_BcpModule where "
                                              "F_BcModule = '箱标签'"))
                  .toInt(),
              0);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(g.text(1, 3) + u'|' + g.text(2, 3), QStringLiteral("段1|段2"));
    EXPECT_EQ(window->box(QStringLiteral("txtBcModule")).text(), QStringLiteral("箱标签"));
}

// A segment that another workstation stores under the same name while this save adds it is
// stored as this save typed it, as a segment found stored is rewritten; nothing is said.
TEST_F(BarCodeWindow, ASegmentStoredMeanwhileUnderItsNameIsStoredAsTyped)
{
    open();
    click(Command::Add);
    window->box(QStringLiteral("txtBcModule")).setText(QStringLiteral("箱标签"));
    auto &g = window->segments();
    g.setText(1, 3, QStringLiteral("箱号"));
    g.setText(1, 4, QStringLiteral("编号"));
    g.setText(1, 5, QStringLiteral("增加"));
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_BcpModule values (7, '箱标签', "
                                                  "'', '箱号', '字符串', '无操作', '别处')")},
                                  [&] { click(Command::Save); });
    EXPECT_TRUE(messages.messages().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(concat_ws('|', F_BcLine, "
                                              "F_BcName, F_BcType, F_BcOperation, F_BcRemark)) "
                                              "from t_BcpModule where F_BcModule = '箱标签'"))
                  .toString(),
              QStringLiteral("1|箱号|编号|增加|"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// A save whose grid names no segment stores nothing and says so, at the first row's name,
// the window still adding with its category.
TEST_F(BarCodeWindow, ASaveWithoutANamedSegmentIsTold)
{
    open();
    click(Command::Add);
    window->box(QStringLiteral("txtBcModule")).setText(QStringLiteral("箱标签"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("名称不能为空，请填写!")});
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_BcpModule where "
                                              "F_BcModule = '箱标签'"))
                  .toInt(),
              0);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    EXPECT_EQ(window->segments().activeRow(), 1);
    EXPECT_EQ(window->segments().activeCol(), 3);
}

// Deleting the last segment of a category drops its node and shows the first category left,
// also when the look-up of its remaining lines fails.
TEST_F(BarCodeWindow, DeletingTheLastSegmentDropsTheCategoryEvenWhenItsLinesCannotBeRead)
{
    const struct {
        const char *how;
        bool unreadable; // the segment table is away while the segment is deleted
    } cases[] = {{"read", false}, {"unreadable", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        qe::test::execute(QStringLiteral("delete from t_BcpModule where F_BcModule = '箱标签'"));
        qe::test::execute(QStringLiteral("insert into t_BcpModule values (1, '箱标签', '', '箱号', "
                                         "'编号', '增加', '')"));
        open();
        ASSERT_TRUE(showCategory(QStringLiteral("箱标签")));
        ASSERT_EQ(window->segments().maxRows(), 1);
        window->segments().setActiveCell(1, 3);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        // The table goes away once the segment is deleted and its row leaves the grid, before
        // the category's remaining lines are looked up.
        bool away = false;
        const QMetaObject::Connection leaving =
            QObject::connect(window->segments().model(), &QAbstractItemModel::rowsRemoved, [&] {
                if (c.unreadable && !away)
                    qe::test::execute(
                        QStringLiteral("rename table t_BcpModule to t_BcpModule_away"));
                away = c.unreadable;
            });
        click(Command::Delete);
        QObject::disconnect(leaving);
        if (away)
            qe::test::execute(QStringLiteral("rename table t_BcpModule_away to t_BcpModule"));
        EXPECT_EQ(away, c.unreadable);
        EXPECT_EQ(window->segments().maxRows(), c.unreadable ? 0 : 3);
        EXPECT_EQ(categoryNode(QStringLiteral("箱标签")), nullptr);
        EXPECT_EQ(window->box(QStringLiteral("txtBcModule")).text(), QStringLiteral("面板标签"));
        EXPECT_EQ(usable(), QStringLiteral("AMD"));
        close();
    }
}

// A delete the database refuses, of the segment or of an entry of its value list, is told and
// leaves the row in the grid, the segment and its list stored; the last segment of a category
// keeps the category's node.
TEST_F(BarCodeWindow, ARefusedDeleteLeavesTheSegmentsRow)
{
    qe::test::execute(QStringLiteral("insert into t_BcpModule values (1, '箱标签', '', '箱号', "
                                     "'编号', '增加', '')"));
    const struct {
        const char *refusing; // the table whose delete the database refuses
        const char *category;
    } cases[] = {{"t_BcpModule", "面板标签"}, {"t_Bcplist", "面板标签"}, {"t_BcpModule", "箱标签"}};
    const auto stored = [](const QString &category) {
        return qe::test::scalar(QStringLiteral("select concat((select count(*) from t_BcpModule "
                                               "where F_BcModule = '%1'), '|', (select count(*) "
                                               "from t_Bcplist where F_BcModule = '%1'))")
                                    .arg(category))
            .toString();
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.refusing) + " " + c.category);
        const QString category = QString::fromUtf8(c.category);
        open();
        ASSERT_TRUE(showCategory(category));
        auto &g = window->segments();
        const int rows = g.maxRows();
        const QString name = g.text(1, 3);
        const QString before = stored(category);
        g.setActiveCell(1, 3);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        qe::test::execute(QStringLiteral("create trigger refuse_delete before delete on %1 for "
                                         "each row signal sqlstate '45000' set message_text = "
                                         "'refused'")
                              .arg(QString::fromLatin1(c.refusing)));
        click(Command::Delete);
        qe::test::execute(QStringLiteral("drop trigger refuse_delete"));
        EXPECT_EQ(
            messages.texts(),
            (QStringList{QStringLiteral("注意！你正在执行明细中名称为%1的删除操作！！！").arg(name),
                         QStringLiteral("refused")}));
        EXPECT_EQ(g.maxRows(), rows);
        EXPECT_EQ(g.text(1, 3), name);
        EXPECT_EQ(stored(category), before);
        EXPECT_NE(categoryNode(category), nullptr);
        EXPECT_EQ(window->box(QStringLiteral("txtBcModule")).text(), category);
        close();
    }
}

// A stored segment's value list opens at the top of the working area, at this window's left edge.
TEST_F(BarCodeWindow, TheValueListOpensAtTheTopAtThisWindowsLeftEdge)
{
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Aap061', '规则列表', 'frmABCList')"));
    qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                                     "values ('U1', 'Aap061', 1)"));
    open();
    QWidget *own = window->parentWidget();
    ASSERT_NE(own, nullptr);
    own->move(shell::MDIMain::current()->navigatorWidth() + 37, 25);
    Q_EMIT window->segments().buttonClicked(7, 2);
    QWidget *list = nullptr;
    for (QWidget *w : shell::MDIMain::current()->childWindows())
        if (qobject_cast<captureapp::frmABCList *>(w))
            list = w;
    ASSERT_NE(list, nullptr) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(list->parentWidget()->pos(), QPoint(own->x(), 0));
    list->close();
}

} // namespace

namespace {

using captureapp::frmABCList;

// The value list of the segment "流水" of a category, handed over as the label window does.
class ValueListWindow : public qe::test::WindowTest<frmABCList> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        captureapp::registerWindows(shell::WindowRegistry::instance());
        qe::test::clearTables({"t_Bcplist", "T_SModule", "T_SRight", "T_SLog"});
        // The window's right code as a company's database files it.
        navigator::seedModuleTable(qe::db::Connection::ofThread());
        for (const char *sql :
             {"insert into t_Bcplist values ('箱标签', '流水', '0001', '起始', ''), "
              "('箱标签', '流水', '5001', '二段', ''), ('箱标签', '年', '26', '2026', '')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
              "F_ModifyRight, F_DeleteRight) values ('U1', 'Aap061', 1, 1, 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
        open();
        window->handOver(QStringLiteral("箱标签"), QStringLiteral("流水"), QStringLiteral("五位"));
    }
    QString codes()
    {
        return qe::test::scalar(QStringLiteral("select group_concat(concat('[', F_BcLCode, '|', "
                                               "F_BcLname, ']') order by F_BcLCode separator ' ') "
                                               "from t_Bcplist where F_BcName = '流水'"))
            .toString();
    }
};

TEST_F(ValueListWindow, ComingBackInTheMiddleOfAnEditTurnsTheEditCommandsOn)
{
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(holder, nullptr);
    for (const toolbar::Command edit : {toolbar::Command::Add, toolbar::Command::Update}) {
        click(edit);
        ASSERT_NE(window->windowMode(), WindowMode::Viewing);
        ASSERT_EQ(usable(), QStringLiteral("SC"));
        Q_EMIT holder->aboutToActivate();
        EXPECT_EQ(usable(), QStringLiteral("AMDSC"));
        EXPECT_NE(window->windowMode(), WindowMode::Viewing) << "the edit goes on";
        click(toolbar::Command::Null);
    }
}

// Add over a last row without its code, or with its code but without its name, says so and
// opens no row: the window adds, and the grid stays a list to look at.
TEST_F(ValueListWindow, AddOverAnIncompleteLastRowOpensNoRowAndLeavesTheGridViewing)
{
    struct Case {
        int emptied; // column of the last row
        const char *message;
    };
    const Case cases[] = {
        {1, "代码不能为空，请填写完整才可以输入下一行记录"},
        {2, "名称不能为空，请填写完整才可以输入下一行记录"},
    };
    auto &g = window->grid();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        g.setText(2, c.emptied, QString());
        messages.clear();
        click(Command::Add);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(g.operationMode(), qe::widgets::Grid::OperationMode::ExtendedSelection);
        EXPECT_EQ(usable(), QStringLiteral("SC"));
        click(Command::Null);
        EXPECT_EQ(g.maxRows(), 2) << "the stored rows stay";
        g.setText(2, c.emptied, QStringLiteral("x"));
    }
}

// Back in the window in the middle of an add or a modification, Add is on again; refused, it
// opens no row and leaves the grid as it stood, open to typing: the codes locked, the names
// of stored rows open only where the modification had opened them.
TEST_F(ValueListWindow, AnAddRefusedInTheMiddleOfAnEditLeavesTheGridOpenToTyping)
{
    auto *holder = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    ASSERT_NE(holder, nullptr);
    auto &g = window->grid();
    struct Case {
        Command edit;
        int rows;
        const char *message;
        bool storedNamesLocked;
    };
    // Add opens row 3 without a code; the modification empties the last row's name.
    const Case cases[] = {
        {Command::Add, 3, "代码不能为空，请填写完整才可以输入下一行记录", true},
        {Command::Update, 2, "名称不能为空，请填写完整才可以输入下一行记录", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        click(c.edit);
        if (c.edit == Command::Update)
            g.setText(2, 2, QString());
        Q_EMIT holder->aboutToActivate();
        ASSERT_TRUE(usable().startsWith(u'A'));
        messages.clear();
        click(Command::Add);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(g.maxRows(), c.rows);
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        EXPECT_EQ(g.operationMode(), qe::widgets::Grid::OperationMode::Normal);
        EXPECT_TRUE(g.isCellLocked(1, 1));
        EXPECT_EQ(g.isCellLocked(1, 2), c.storedNamesLocked);
        EXPECT_EQ(usable(), QStringLiteral("SC"));
        click(Command::Null);
    }
}

TEST_F(ValueListWindow, TheSegmentsCodesAreListedAddedAndDeleted)
{
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
    click(Command::Add);
    qe::test::typeIntoCell(g, 3, 1, QStringLiteral("5001"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("此规则代码 已经存在，不能重复！")});
    messages.clear();
    // Enter on the last cell stores the row as typed and opens the next, the cursor on its
    // row header with no cell open to typing.
    g.setText(3, 1, QStringLiteral("9001"));
    g.setText(3, 2, QStringLiteral(" 三段 "));
    g.setActiveCell(3, 3);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.activeRow(), 4);
    EXPECT_EQ(g.activeCol(), 0);
    EXPECT_EQ(g.indexWidget(g.currentIndex()), nullptr);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("规则代码不能保存空记录，请填写完整")});
    click(Command::Null);
    EXPECT_EQ(codes(), QStringLiteral("[0001|起始] [5001|二段] [9001| 三段 ]"));

    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    g.setActiveCell(1, 1);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("您确实需要删除第1条的记录吗？")});
    EXPECT_EQ(g.maxRows(), 2);
    EXPECT_EQ(codes().count(u'['), 2);

    // A later hand-over keeps the segment shown.
    window->handOver(QStringLiteral("箱标签"), QStringLiteral("年"), {});
    EXPECT_EQ(window->segment(), QStringLiteral("流水"));
}

// Save while adding first ends the edit on the last row's header, and a refusal leaves the
// cursor there, no cell open to typing: an empty code, an empty name.
TEST_F(ValueListWindow, ASaveWhileAddingEndsOnTheLastRowsHeaderAndARefusalStaysThere)
{
    auto &g = window->grid();
    const struct {
        const char *what, *code, *name, *message;
        const char *codeAfter;
    } cases[] = {
        {"no code", "", "甲", "规则代码不能保存空记录，请填写完整", ""},
        {"no name", "7001", "", "名称不能保存空记录，请填写完整", "7001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        click(Command::Add);
        const int last = g.maxRows();
        g.setText(last, 2, QString::fromUtf8(c.name));
        qe::test::typeIntoCell(g, last, 1, QString::fromUtf8(c.code));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(g.activeRow(), last);
        EXPECT_EQ(g.activeCol(), 0);
        EXPECT_EQ(g.indexWidget(g.currentIndex()), nullptr);
        EXPECT_EQ(g.text(last, 1), QString::fromUtf8(c.codeAfter));
        click(Command::Null);
    }
}

} // namespace

// A click beside the categories shows the chosen category again, as a click on it does.
TEST_F(BarCodeWindow, AClickBesideTheCategoriesShowsTheChosenCategoryAgain)
{
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(window->tree(),
                                                               window->tree().node(2));
    EXPECT_EQ(window->box(QStringLiteral("txtBcModule")).text(), QStringLiteral("面板标签"));
}
