#include "tests/support/ShellFixture.h"

#include "app/Program.h"
#include "app/frame/DocumentWindow.h"
#include "app/frame/NewNumber.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"
#include "platform/db/DbError.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

// What the document window frame does for every document window: its rights step, its
// sign-off, its line buttons by mode and its renumbering, on a document of its own; and the
// header editor's refusal over the windows that word it.
namespace {

using namespace Qt::StringLiterals;
using frame::WindowMode;
using qe::test::execute;
using toolbar::Command;

const QString Checked = u"已经审核，不能修改"_s;
const QString Approved = u"已经核准，不能修改"_s;

// A signed document of the frame's own under right code Tst001: a number field, two line
// buttons of which the removing one stays off while a stored document is modified; its steps
// count what reaches them.
class SignedNote : public frame::DocumentWindow {
public:
    explicit SignedNote(std::optional<shell::ErrorBox> treeClickBox = {},
                        bool linesChosenByClick = false,
                        frame::OtherRightFlags otherRightFlags = {})
        : DocumentWindow(
              declaration(std::move(treeClickBox), linesChosenByClick, otherRightFlags))
    {
    }

    void AddClick() override { setMode(WindowMode::Adding); }
    void UpdateClick() override
    {
        ++modified;
        setMode(WindowMode::Modifying);
    }
    void SaveClick() override {}
    void NullClick() override { setMode(WindowMode::Viewing); }
    void DeleteClick() override { ++deleted; }

    using DocumentWindow::numberToSave;
    using DocumentWindow::readRights;
    using DocumentWindow::refreshCommands;
    using DocumentWindow::showSignOff;

    int modified = 0;
    int deleted = 0;
    std::function<void()> treeFault; // what a click on the tree runs into
    QStringList shownNodes;          // the node selected at each click on the tree

protected:
    void treeClick() override
    {
        shownNodes << (tree().currentItem() ? tree().currentItem()->text(0) : QString());
        if (treeFault)
            treeFault();
    }

private:
    static frame::DocumentDeclaration declaration(std::optional<shell::ErrorBox> treeClickBox,
                                                  bool linesChosenByClick,
                                                  frame::OtherRightFlags otherRightFlags)
    {
        return {
            .window = {.formName = u"frmSignedNote"_s,
                       .caption = u"单据"_s,
                       .otherRightFlags = otherRightFlags},
            .documentKind = u"单据"_s,
            .treeClickBox = std::move(treeClickBox),
            .fields = {frame::textField(u"txtNo"_s, u"单号"_s, 0, 0),
                       frame::textField(u"txtDays"_s, u"（天）"_s, 0, 1).labelledAfter(),
                       frame::textField(u"txtRate"_s, u"利率"_s, 0, 2).followedBy(u"（%）"_s),
                       frame::textField(u"txtMemo"_s, u"日记账"_s, 1, 0)
                           .labelledOnButton(u"cmdMemo"_s)},
            .columns = {frame::column(u"ItemNo"_s, u"物料"_s, 10),
                        frame::column(u"Qty"_s, u"数量"_s, 8)},
            .lineButtons = {{u"cmdAdd"_s, u"增加明细"_s},
                            {.name = u"cmdDel"_s,
                             .caption = u"删除明细"_s,
                             .action = frame::LineButton::Action::Remove,
                             .onWhileModifying = false}},
            .commands = frame::documentCommands(frame::DocumentCommands::Full),
            .rightCode = u"Tst001"_s,
            .signOff =
                frame::SignOffDeclaration{.numberField = u"txtNo"_s,
                                          .modify = {Checked, Approved, u"已经转出，不能修改"_s},
                                          .remove = {u"已经审核，不能删除"_s,
                                                     u"已经核准，不能删除"_s,
                                                     u"已经转出，不能删除"_s}},
            .linesChosenByClick = linesChosenByClick,
        };
    }
};

class DocumentFrame : public qe::test::ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        logInAsAdministrator();
    }
};

// A sign-off box shows the signer's name; a signer that is no user any more, or a user without
// a name, leaves it empty, and the document then counts as not signed at that stage.
TEST_F(DocumentFrame, ASignOffWhoseUserIsGoneOrNamelessShowsEmptyAndDoesNotRefuse)
{
    addUser(u"NONAME"_s, u"noname"_s, u"secret"_s);
    execute(u"update T_SUser set F_UserName = '' where F_UserID = 'NONAME'"_s);
    const struct {
        const char *signer;
        const char *shown;
    } signers[] = {{"admin", "用户admin"}, {"GONE", ""}, {"NONAME", ""}, {"", ""}};
    for (const bool approval : {false, true}) {
        for (const auto &c : signers) {
            SCOPED_TRACE(c.signer + std::string(approval ? " approved" : " checked"));
            SignedNote note;
            const QString signer = QString::fromUtf8(c.signer);
            note.showSignOff(signer, approval ? QString() : signer, approval ? signer : QString(),
                             false);
            EXPECT_EQ(note.tablerName(), QString::fromUtf8(c.shown));
            EXPECT_EQ(approval ? note.approverName() : note.checkerName(),
                      QString::fromUtf8(c.shown));
            messages.clear();
            Q_EMIT note.bar().UpdateClick();
            const bool signedOff = *c.shown != 0;
            EXPECT_EQ(messages.texts(),
                      signedOff ? QStringList{approval ? Approved : Checked} : QStringList{});
            EXPECT_EQ(note.modified, signedOff ? 0 : 1);
        }
    }
}

// A rights flag of 1 turns its button on and 0 off; any other flag leaves the button as it was,
// or counts as no right where the window declares so.
TEST_F(DocumentFrame, ARightsFlagOtherThanNoughtOrOneReadsAsTheWindowDeclares)
{
    using frame::OtherRightFlags;
    const struct {
        OtherRightFlags declared;
        int flag;
        const char *before;
        const char *after;
    } cases[] = {
        {OtherRightFlags::LeaveButton, 1, "0", "1"}, {OtherRightFlags::LeaveButton, 0, "1", "0"},
        {OtherRightFlags::LeaveButton, 5, "1", "1"}, {OtherRightFlags::LeaveButton, 2, "0", "0"},
        {OtherRightFlags::NoRight, 1, "0", "1"},     {OtherRightFlags::NoRight, 0, "1", "0"},
        {OtherRightFlags::NoRight, 2, "1", "0"},     {OtherRightFlags::NoRight, 5, "1", "0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.flag) +
                     (c.declared == OtherRightFlags::NoRight ? " no right" : " leaves"));
        execute(u"delete from T_SRight where F_ModuleID = 'Tst001'"_s);
        execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ModifyRight) "
                "values ('admin', 'Tst001', 1, %1)"_s.arg(c.flag));
        SignedNote note({}, false, c.declared);
        note.readRights();
        note.bar().setRight(Command::Update, QString::fromLatin1(c.before));
        note.refreshCommands();
        EXPECT_EQ(note.bar().right(Command::Update), QString::fromLatin1(c.after));
    }
}

TEST_F(DocumentFrame, ModifyTurnsOnOnlyTheLineButtonsDeclaredForIt)
{
    SignedNote note;
    const auto on = [&] {
        QString state;
        for (const char *name : {"cmdAdd", "cmdDel"})
            state += note.lineButton(QString::fromLatin1(name))->isEnabled() ? u'1' : u'0';
        return state;
    };
    EXPECT_EQ(on(), u"00"_s);
    Q_EMIT note.bar().AddClick();
    EXPECT_EQ(on(), u"11"_s) << "adding";
    Q_EMIT note.bar().NullClick();
    EXPECT_EQ(on(), u"00"_s) << "viewing";
    Q_EMIT note.bar().UpdateClick();
    EXPECT_EQ(on(), u"10"_s) << "modifying";
}

// The line the toolbar's Delete takes: by default the cursor leaving a cell of the lines while
// viewing chooses it, whether the keyboard or the mouse moved it; where the window declares the
// click, a click on a line does. Showing a document from the tree gives Delete the whole of it,
// and lines shown anew or taken away while viewing move the cursor without choosing a line.
TEST_F(DocumentFrame, DeleteTakesALineOnceTheCursorLeftACellOrWhereDeclaredAClick)
{
    enum class Gesture { KeyDown, ClickOnActiveCell, MoveWhileModifying, LinesShownAgain, LastLineGone };
    const struct {
        bool byClick;
        Gesture gesture;
        bool chosen;
    } cases[] = {
        {false, Gesture::KeyDown, true},
        {false, Gesture::ClickOnActiveCell, false},
        {false, Gesture::MoveWhileModifying, false},
        {true, Gesture::KeyDown, false},
        {true, Gesture::ClickOnActiveCell, true},
        {false, Gesture::LinesShownAgain, false},
        {false, Gesture::LastLineGone, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.gesture) * 10 + int(c.byClick));
        SignedNote note({}, c.byClick);
        note.grid().setMaxRows(3);
        note.grid().setActiveCell(1, 1);
        note.forgetChosenLine();
        switch (c.gesture) {
        case Gesture::KeyDown:
            QTest::keyClick(&note.grid(), Qt::Key_Down);
            ASSERT_EQ(note.grid().activeRow(), 2);
            break;
        case Gesture::ClickOnActiveCell:
            Q_EMIT note.grid().cellClicked(1, 1);
            break;
        case Gesture::MoveWhileModifying:
            Q_EMIT note.bar().UpdateClick();
            note.grid().setActiveCell(2, 2);
            Q_EMIT note.bar().NullClick();
            break;
        case Gesture::LinesShownAgain: // as the document's lines are shown: emptied, refilled
            note.grid().setMaxRows(0);
            note.grid().setMaxRows(3);
            break;
        case Gesture::LastLineGone: // the cursor on the last line, which goes
            note.grid().setActiveCell(3, 1);
            note.forgetChosenLine();
            note.grid().setMaxRows(2);
            ASSERT_EQ(note.grid().activeRow(), 2);
            break;
        }
        EXPECT_EQ(note.lineChosen(), c.chosen);
        note.grid().setActiveCell(3, 1);
        note.TreeviewClick();
        EXPECT_FALSE(note.lineChosen()) << "the tree's click takes the whole document";
    }
}

// A field's label stands before it, or behind it where the field declares so.
TEST_F(DocumentFrame, ALabelStandsBeforeItsFieldOrBehindItWhereDeclared)
{
    SignedNote note;
    note.resize(900, 600);
    note.show();
    const auto x = [&](const QWidget *w) { return w->mapTo(&note, QPoint()).x(); };
    const struct {
        const char *field;
        bool behind;
    } cases[] = {{"txtNo", false}, {"txtDays", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.field);
        const QString name = QString::fromLatin1(c.field);
        ASSERT_NE(note.fieldLabel(name), nullptr);
        EXPECT_EQ(x(note.fieldLabel(name)) > x(note.field(name)), c.behind);
    }
    // A caption behind a field whose label stands before it; a label on a button.
    const QWidget *rate = note.field(QStringLiteral("txtRate"));
    ASSERT_NE(note.fieldLabel(QStringLiteral("txtRate")), nullptr);
    EXPECT_LT(x(note.fieldLabel(QStringLiteral("txtRate"))), x(rate));
    const auto captions = note.findChildren<QLabel *>();
    const auto percent = std::find_if(captions.begin(), captions.end(),
                                      [](const QLabel *l) { return l->text() == u"（%）"_s; });
    ASSERT_NE(percent, captions.end());
    EXPECT_GT(x(*percent), x(rate));
    const auto *memo = note.findChild<QPushButton *>(QStringLiteral("cmdMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->text(), u"日记账"_s);
    EXPECT_LT(x(memo), x(note.field(QStringLiteral("txtMemo"))));
}

// A click on the tree that fails shows its error in the box the window declares for the tree,
// else in the window's own box.
TEST_F(DocumentFrame, ATreeClicksErrorShowsInTheBoxDeclaredForIt)
{
    const struct {
        const char *name;
        std::optional<shell::ErrorBox> declared;
        qe::ui::Icon icon;
        QString title;
    } cases[] = {
        {"the window's box", std::nullopt, qe::ui::Icon::Information, qe::ui::appTitle()},
        {"the caption, critical", shell::ErrorBox::critical(), qe::ui::Icon::Critical, u"单据"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SignedNote note(c.declared);
        note.treeFault = [] {
            throw qe::db::DbError(qe::db::DbError::NotConnected, u"没有连接到数据库。"_s);
        };
        messages.clear();
        Q_EMIT note.tree().nodeClick(note.tree().addNode(nullptr, u"单据"_s));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, u"没有连接到数据库。"_s);
        EXPECT_EQ(messages.messages().first().icon, c.icon);
        EXPECT_EQ(messages.messages().first().title, c.title);
    }
}

// A document chosen in the tree, by a click on it or with the arrow keys, is shown once; a click
// beside the documents shows the chosen one again.
TEST_F(DocumentFrame, TheTreesChoiceAndAClickBesideItsNodesShowTheChosenNode)
{
    SignedNote note;
    note.show();
    qe::widgets::NodeTree &tree = note.tree();
    tree.removeAll();
    QTreeWidgetItem *root = tree.addNode(nullptr, u"根"_s);
    root->setExpanded(true);
    tree.addNode(root, u"甲"_s);
    QTreeWidgetItem *second = tree.addNode(root, u"乙"_s);
    tree.selectNode(root);
    tree.setFocus();
    const QPoint beside(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
    ASSERT_EQ(tree.itemAt(beside), nullptr);
    const struct {
        const char *gesture;
        std::function<void()> make;
        QString shown;
    } cases[] = {
        {"a click on a node",
         [&] {
             QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                               tree.visualItemRect(second).center());
         },
         u"乙"_s},
        {"the up arrow", [&] { QTest::keyClick(&tree, Qt::Key_Up); }, u"甲"_s},
        {"a click beside the nodes",
         [&] { QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, beside); }, u"甲"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gesture);
        note.shownNodes.clear();
        c.make();
        EXPECT_EQ(note.shownNodes, QStringList{c.shown});
    }
}

TEST_F(DocumentFrame, TheRenumberingBoxHasTheTitleItsCallerGives)
{
    const QString today = qe::test::scalar(u"select curdate()+0"_s).toString();
    execute(u"insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo) "
            "values (%1, curdate(), 'S1')"_s.arg(today + u"001"_s));
    for (const QString &title : {qe::ui::appTitle(), u"提示'"_s}) {
        SignedNote note;
        note.setFieldText(u"txtNo"_s, today + u"001"_s);
        messages.clear();
        EXPECT_EQ(note.numberToSave(u"txtNo"_s, u"t_cpriceh"_s, u"F_PriceNo"_s, u"已存在，改为"_s,
                                    title),
                  (today + u"002"_s).toDouble());
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, u"已存在，改为"_s + today + u"002"_s);
        EXPECT_EQ(messages.messages().first().title, title);
    }
}

// Today's next document number, on the server's date (2019-03-05 here): one above today's
// highest, today's first where no number is of today (the day before's and the day after's
// count for nothing), and 0 for a column that is no plain name.
TEST_F(DocumentFrame, TodaysNextNumberIsOneAboveTodaysHighestOrTodaysFirst)
{
    struct Case {
        const char *name;
        QList<qint64> stored;
        QString column;
        double next;
    } const cases[] = {
        {"none stored", {}, u"F_PriceNo"_s, 20190305001},
        {"only the day before's", {20190304007}, u"F_PriceNo"_s, 20190305001},
        {"the day before's and the day after's", {20190304999, 20190306001}, u"F_PriceNo"_s,
         20190305001},
        {"today's highest", {20190305002, 20190305004, 20190304009}, u"F_PriceNo"_s,
         20190305005},
        {"no plain column name", {20190305002}, u"F_PriceNo; drop table t_cpriceh"_s, 0},
    };
    for (const Case &c : cases) {
        execute(u"delete from T_CPriceh"_s);
        for (const qint64 number : c.stored)
            execute(u"insert into T_CPriceh (F_PriceNo, F_PriceDate, F_ProviderNo) "
                    "values (%1, '2019-03-05', 'S1')"_s.arg(number));
        const qe::test::ServerClockAt day;
        EXPECT_EQ(shell::GetTodayNextNo(u"t_cpriceh"_s, c.column), c.next) << c.name;
    }
}

// A save whose number another workstation took, where no next number can be read (the read
// answers 0), stores nothing under 0: it ends with the message that asks for a new number.
TEST_F(DocumentFrame, ARenumberingWithoutANextNumberStoresNothing)
{
    double number = 20190305001;
    int saves = 0;
    QList<double> told;
    const qint16 saved = frame::saveRenumbering(
        number, [] { return 0.0; }, [&](double n) { told.append(n); },
        [&]() -> qint16 {
            ++saves;
            return frame::NumberTakenMeanwhile;
        });
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'|').toStdString();
}

// A header double-click on an empty line grid by a user without the header editor's right: the
// refusal in the wording each window's rules give.
TEST_F(DocumentFrame, TheHeaderEditorRefusesInEachWindowsWording)
{
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    const QString report = u"对不起，您没有查看本报表的权限！"_s;
    const QString form = u"对不起，您没有查看本表单的权限！"_s;
    const struct {
        const char *window;
        const char *grid;
        QString refusal;
    } cases[] = {
        {"frmBPrice", "grdBPricei", report},   {"frmWOut", "grdWouti", report},
        {"frmWOutBack", "grdWoutbacki", report}, {"frmWItemChkOut", "grdWItemChkOuti", report},
        {"frmWScrap", "grdWScrapi", report},   {"FrmAOjdt", "grdJdt1", report},
        {"FrmAObtd", "grdBtd1", report},       {"FrmAOtrt", "grdtrt1", report},
        {"frmWStockQty", "grdWPlaceInfro", report}, {"frmBOrder", "gridBOrder", form},
        {"frmWCheck", "gridWCheck", form},
    };
    addUser(u"U2"_s, u"li"_s, u"secret"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        QWidget *window = openWindow(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
        auto *grid = window->findChild<qe::widgets::Grid *>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->maxRows(), 0);
        shell::Session::current().userId = u"U2"_s;
        messages.clear();
        Q_EMIT grid->cellDoubleClicked(1, 0);
        EXPECT_EQ(messages.texts(), QStringList{c.refusal});
        shell::Session::current().userId = u"admin"_s;
        window->close();
    }
}

} // namespace

// A line grid's button column carries the header its window gives it: one or two blanks, or
// none where the window gives none.
TEST_F(DocumentFrame, AButtonColumnTakesTheHeaderItsWindowGives)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    program::registerClassesAndWindows(registry);
    const struct {
        const char *window;
        const char *grid;
        int col;
        QString header;
    } cases[] = {
        {"frmBOrder", "gridBOrder", 2, u"  "_s},   {"frmBOrder", "gridBOrder", 10, u" "_s},
        {"frmAOinv", "grdinv1", 2, u"  "_s},       {"frmAOpch", "grdpch1", 9, u" "_s},
        {"frmCPrice", "gridCPrice", 2, u"  "_s},   {"frmCPur", "vasCPur", 5, {}},
        {"frmCPur", "vasCPur", 14, u" "_s},        {"frmCChange", "gridCChangei", 4, u" "_s},
        {"frmWCheck", "gridWCheck", 2, u" "_s},    {"frmWItem", "gridWitem", 3, u" "_s},
        {"frmMProdOut", "gridProdOut", 2, u" "_s}, {"frmQItemCheck", "gridQitem", 3, u" "_s},
        {"frmWScrap", "grdWScrapi", 2, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " column " + std::to_string(c.col));
        const std::unique_ptr<QWidget> window(registry.unopened(QString::fromLatin1(c.window)));
        ASSERT_NE(window, nullptr);
        const auto *grid = window->findChild<qe::widgets::Grid *>(QString::fromLatin1(c.grid));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->column(c.col).format.type, qe::widgets::GridCellType::Button);
        EXPECT_EQ(grid->column(c.col).header, c.header);
    }
}
