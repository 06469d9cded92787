#include "app/engineering/frmEItem.h"
#include "app/engineering/frmEItemID.h"
#include "app/shell/WindowRegistry.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/PictureBox.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TreeClicks.h"
#include "tests/support/WindowTest.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using engapp::frmEItem;
using frame::WindowMode;
using toolbar::Command;

namespace {

QString picDb()
{
    return qe::test::databaseName() + QStringLiteral("_pic");
}

QString stored(const QString &itemNo)
{
    return qe::test::scalar(
               QStringLiteral("select concat_ws('|', F_ItemNo, F_Type, F_ChildType, F_ItemName, "
                              "F_Unit, F_Waste, F_LeadDay, F_InvItem, F_SellItem, F_PurItem, "
                              "F_AsseItem, F_ItemBtch, F_Attach, F_Picture) from T_EItem where "
                              "F_ItemNo = '%1'")
                   .arg(itemNo))
        .toString();
}

int count(const QString &sql)
{
    return qe::test::scalar(sql).toInt();
}

class ItemMaster : public qe::test::WindowTest<frmEItem> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_EItem", "T_EBom", "T_WStockQtyi", "t_atc1", "T_SUnit",
                               "T_EPartType", "T_BCustom", "T_SLog"});
        qe::test::execute(QStringLiteral("delete from %1.T_EPicture").arg(picDb()));
        qe::test::execute(QStringLiteral(
            "insert into T_SUnit (F_UnitID, F_UnitName) values ('1', '个'), ('2', '千克')"));
        qe::test::execute(
            QStringLiteral("insert into T_EPartType (F_ID, F_PartType) values ('01', '电子料')"));
        logInAsAdministrator();
    }
    void seedItems(int n, const QString &type = QStringLiteral("材料"))
    {
        for (int i = 1; i <= n; ++i)
            qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, "
                                             "F_Unit, F_Attach) values ('M%1', '%2', '料%1', "
                                             "'个', '%1')")
                                  .arg(i)
                                  .arg(type));
    }
    QLineEdit &box(const char *name) const
    {
        return *window->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QComboBox &list(const char *name) const
    {
        return *window->findChild<QComboBox *>(QString::fromLatin1(name));
    }
    QString label(const char *name) const
    {
        return window->findChild<QLabel *>(QString::fromLatin1(name))->text();
    }
    void press(const char *button)
    {
        window->findChild<QPushButton *>(QString::fromLatin1(button))->click();
    }
    // A new material that passes every check of the save.
    void fillNewItem(const QString &itemNo)
    {
        click(Command::Add);
        box("txtItemNo").setText(itemNo);
        list("cboType").setCurrentIndex(0);
        box("txtItemName").setText(QStringLiteral("电阻"));
        list("cboUnit").setCurrentIndex(0);
    }
    void showItem(const QString &itemNo)
    {
        ASSERT_TRUE(window->selectItemNode(itemNo));
        window->TreeviewClick();
    }
    // A file of the given size in the test's folder.
    QString file(const QString &name, qint64 size = 0)
    {
        const QString path = files.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(size, 'x'));
        return path;
    }
    QString picture(const QString &name)
    {
        const QString path = files.filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path, "PNG");
        return path;
    }

    QTemporaryDir files;
};

TEST_F(ItemMaster, AnEmptyTableShowsTheTypesAndOffersOnlyAddAndQuery)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 4);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("所有物料编号"));
    EXPECT_EQ(usable(), QStringLiteral("AQ"));
    EXPECT_TRUE(box("txtItemNo").isReadOnly());
    EXPECT_EQ(list("cboUnit").count(), 2);
    for (const QLabel *label : window->findChildren<QLabel *>())
        EXPECT_NE(label->text(), QStringLiteral("附件号")) << "the attachment number has no label";
}

// The toolbar follows the user's rights row for the window's own code Eap002, whatever the
// function catalogue holds.
TEST_F(ItemMaster, TheRightsAreThoseOfTheWindowsOwnCodeWhateverTheCatalogue)
{
    const struct {
        const char *name;
        const char *change;
        const char *usable;
    } cases[] = {
        {"a catalogue without the window", "delete from T_SModule where F_Forms = 'frmEItem'",
         "AQ"},
        {"an empty catalogue", "delete from T_SModule", "AQ"},
        {"no rights row for the code",
         "delete from T_SRight where F_ModuleID = 'Eap002' and F_UserID = 'admin'", ""},
    };
    open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::execute(QString::fromUtf8(c.change));
        window->TreeviewClick();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable));
    }
}

// The first item node is shown from the fourth item number on, never before.
TEST_F(ItemMaster, TheFirstItemIsShownOnlyFromTheFourthItemOn)
{
    for (const auto &[items, shown] : {std::pair{3, QString()}, {4, QStringLiteral("M1")}}) {
        qe::test::clearTables({"T_EItem"});
        seedItems(items);
        open();
        EXPECT_EQ(box("txtItemNo").text(), shown) << items;
        close();
    }
}

TEST_F(ItemMaster, AnAddStoresTheItemItsAttachmentAndPictureAndFilesItsNode)
{
    open();
    const QString source = file(QStringLiteral("drawing.pdf"), 10);
    const QString target = files.filePath(QStringLiteral("server-drawing.pdf"));
    const QString drawing = picture(QStringLiteral("part.png"));
    qe::test::FileAnswers answers([&](const qe::ui::FileRequest &r) {
        return r.kind == qe::ui::FileDialog::Save ? target
               : r.filter.isEmpty()               ? source
                                                  : drawing;
    });
    fillNewItem(QStringLiteral("R-100"));
    EXPECT_EQ(usable(), QStringLiteral("SCQ"));
    EXPECT_EQ(box("Attach").text(), QStringLiteral("1"));
    box("txtLeadDay").setText(QStringLiteral("2.5"));
    list("cboItemBtch").setCurrentIndex(2);
    press("cmdAdd");
    press("cmdsave");
    press("cmdAdd1");
    click(Command::Save);

    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("R-100")),
              QStringLiteral("R-100|材料||电阻|个|0|2|1|1|1|0|2|1|"));
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select concat_ws('|', F_AbsEntry, F_Line, "
                                              "F_FileName, F_TrgtPath) from t_atc1 where "
                                              "F_DocType = 'eitem'"))
                  .toString(),
              QStringLiteral("1|1|drawing.pdf|") + target);
    EXPECT_TRUE(QFile::exists(target)) << "the attached file is copied at the save";
    EXPECT_EQ(count(QStringLiteral("select count(*) from %1.T_EPicture where F_ItemNo = 'R-100' "
                                   "and F_No = 3")
                        .arg(picDb())),
              1);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("R-100"));
    EXPECT_EQ(window->tree().currentItem()->parent()->text(0), QStringLiteral("材料"));
    EXPECT_EQ(usable(), QStringLiteral("AMDQ"));
}

// Items saved at the same moment on two workstations never share an attachment number, so
// neither lists the other's files: a save that takes a number waits while another
// workstation's save holds the numbers and then takes the one after the number stored there.
// So does the modify of an item that has no number yet.
TEST_F(ItemMaster, ItemsSavedAtOnceOnTwoWorkstationsTakeAttachmentNumbersOfTheirOwn)
{
    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "adding" : "modifying");
        qe::test::clearTables({"T_EItem"});
        seedItems(3);
        qe::test::execute(QStringLiteral("update T_EItem set F_Attach = '' where F_ItemNo = 'M2'"));
        open();
        if (adding) {
            fillNewItem(QStringLiteral("W1"));
        } else {
            showItem(QStringLiteral("M2"));
            click(Command::Update);
        }
        qe::test::whileAnotherCommits(
            {QStringLiteral("select get_lock(concat(database(), '.eitem.attach'), 0)"),
             QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_Unit, "
                            "F_Attach) values ('OTHER', '材料', '别的', '个', '4')")},
            [&] { click(Command::Save); });
        EXPECT_EQ(messages.texts(), QStringList());
        const QString saved = adding ? QStringLiteral("W1") : QStringLiteral("M2");
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_Attach from T_EItem where "
                                                  "F_ItemNo = '%1'")
                                       .arg(saved))
                      .toString(),
                  QStringLiteral("5"));
        EXPECT_EQ(box("Attach").text(), QStringLiteral("5"));
        close();
    }
}

TEST_F(ItemMaster, AStoredItemIsModifiedAndDeletedWithItsNode)
{
    seedItems(1);
    open();
    showItem(QStringLiteral("M1"));
    EXPECT_EQ(box("txtItemName").text(), QStringLiteral("料1"));
    click(Command::Update);
    EXPECT_TRUE(list("cboType").testAttribute(Qt::WA_TransparentForMouseEvents) ||
                !list("cboType").isEnabled());
    box("txtItemNo").setText(QStringLiteral("M1-A"));
    box("txtWaste").setText(QStringLiteral("1.5"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(stored(QStringLiteral("M1-A")),
              QStringLiteral("M1-A|材料||料1|个|1.5|0|0|0|0|0|0|1|"))
        << "a modify has no range test of the waste rate";
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("M1-A"));
    click(Command::Add);
    EXPECT_TRUE(list("cboType").isEnabled()) << "the type is chosen again for a new item";
    click(Command::Null);

    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_EItem")), 0);
    EXPECT_EQ(window->tree().findText(QStringLiteral("M1-A")), nullptr);
}

// An item whose display fails part-way (a photo that cannot be read, a batch management
// outside its list, an engineering picture that is no picture) says so, and the selection still ends in viewing with Save off. Its
// attachment number is shown with its own lines, never beside the lines of the item shown
// before, so a modify saved afterwards leaves both items' lines as they were.
TEST_F(ItemMaster, AnItemShownOnlyInPartStillLeavesTheWindowViewing)
{
    seedItems(4);
    const QString faults[] = {
        QStringLiteral("update T_EItem set F_Picture = '/nowhere/p.png' where F_ItemNo = 'M2'"),
        QStringLiteral("update T_EItem set F_ItemBtch = 5 where F_ItemNo = 'M2'"),
        QStringLiteral("replace into %1.T_EPicture (F_ItemNo, F_No, F_Picture) values "
                       "('M2', 3, 'no picture')")
            .arg(picDb())};
    for (const QString &fault : faults) {
        qe::test::execute(QStringLiteral("delete from t_atc1"));
        qe::test::execute(QStringLiteral(
            "insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName) values "
            "('eitem', 1, 1, 'm1.doc'), ('eitem', 2, 1, 'm2.doc')"));
        qe::test::execute(QStringLiteral("update T_EItem set F_Picture = '', F_ItemBtch = 0"));
        qe::test::execute(fault);
        open();
        auto &grid = *window->findChild<qe::widgets::Grid *>(QStringLiteral("grdatc1"));
        showItem(QStringLiteral("M1"));
        messages.clear();
        showItem(QStringLiteral("M2"));
        EXPECT_EQ(messages.texts().size(), 1) << fault.toStdString();
        EXPECT_EQ(box("txtItemName").text(), QStringLiteral("料2")) << fault.toStdString();
        EXPECT_EQ(box("Attach").text(), QStringLiteral("2")) << fault.toStdString();
        ASSERT_EQ(grid.maxRows(), 1) << fault.toStdString();
        EXPECT_EQ(grid.text(1, 1), QStringLiteral("m2.doc")) << fault.toStdString();
        click(Command::Update);
        click(Command::Save);
        EXPECT_EQ(qe::test::scalar(
                      QStringLiteral("select group_concat(concat(F_AbsEntry, ':', F_FileName) "
                                     "order by F_AbsEntry) from t_atc1"))
                      .toString(),
                  QStringLiteral("1:m1.doc,2:m2.doc"))
            << fault.toStdString();
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        // The save stored the batch management the list showed; the fault comes back.
        qe::test::execute(fault);
        click(Command::Add);
        messages.clear();
        showItem(QStringLiteral("M2"));
        EXPECT_EQ(messages.texts().size(), 1) << fault.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << fault.toStdString();
        EXPECT_FALSE(window->bar().button(Command::Save)->isEnabled()) << fault.toStdString();
        close();
    }
}

// An item whose display stops before its photo still holds its own photo path, never the one
// of the item shown before: a modify saved afterwards keeps the item without a photo.
TEST_F(ItemMaster, AnItemShownOnlyInPartKeepsItsOwnPhotoPath)
{
    seedItems(4);
    const QString faults[] = {
        QStringLiteral("update T_EItem set F_ItemBtch = 5 where F_ItemNo = 'M2'"),
        QStringLiteral("replace into %1.T_EPicture (F_ItemNo, F_No, F_Picture) values "
                       "('M2', 3, 'no picture')")
            .arg(picDb())};
    for (const QString &fault : faults) {
        qe::test::execute(QStringLiteral("update T_EItem set F_Picture = '%1', F_ItemBtch = 0 "
                                         "where F_ItemNo = 'M1'")
                              .arg(picture(QStringLiteral("photo.png"))));
        qe::test::execute(fault);
        open();
        showItem(QStringLiteral("M1"));
        messages.clear();
        showItem(QStringLiteral("M2"));
        EXPECT_EQ(messages.texts().size(), 1) << fault.toStdString();
        click(Command::Update);
        click(Command::Save);
        EXPECT_EQ(qe::test::scalar(
                      QStringLiteral("select F_Picture from T_EItem where F_ItemNo = 'M2'"))
                      .toString(),
                  QString())
            << fault.toStdString();
        close();
    }
}

// Attachment lines that cannot be read say so and end only the list: the rest of the item is
// shown, so the lists never keep the previous item's batch management or procurement method
// for a later save.
TEST_F(ItemMaster, AnUnreadableAttachmentListLeavesTheRestOfTheItemShown)
{
    seedItems(4);
    qe::test::execute(QStringLiteral(
        "update T_EItem set F_ItemBtch = 2, F_PrcrmntMtd = 1 where F_ItemNo = 'M2'"));
    open();
    showItem(QStringLiteral("M1"));
    qe::test::execute(QStringLiteral("rename table t_atc1 to t_atc1_away"));
    messages.clear();
    showItem(QStringLiteral("M2"));
    qe::test::execute(QStringLiteral("rename table t_atc1_away to t_atc1"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().title, QStringLiteral("Quennick软件"));
    EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
    EXPECT_EQ(box("Attach").text(), QStringLiteral("2"));
    EXPECT_EQ(list("cboItemBtch").currentIndex(), 2);
    EXPECT_EQ(list("cboPrcrmntMtd").currentIndex(), 1);
}

// Coming back from the item query, the chosen item is shown as far as its display goes and a
// failure on the way says nothing; the tree is usable again and the hand-back is spent.
TEST_F(ItemMaster, ReturningFromTheQueryShowsTheItemWithoutAWordOfAFailure)
{
    seedItems(4);
    qe::test::execute(
        QStringLiteral("update T_EItem set F_Picture = '/nowhere/p.png' where F_ItemNo = 'M2'"));
    open();
    showItem(QStringLiteral("M1"));
    ASSERT_TRUE(window->selectItemNode(QStringLiteral("M2")));
    window->tree().setEnabled(false);
    window->blnRet = true;
    messages.clear();
    window->activate();
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(box("txtItemName").text(), QStringLiteral("料2"));
    EXPECT_TRUE(window->tree().isEnabled());
    EXPECT_FALSE(window->blnRet);
}

// An item whose attachment number is empty lists no attachment, not even lines filed under
// no number.
TEST_F(ItemMaster, AnItemWithoutAnAttachmentNumberListsNoAttachments)
{
    seedItems(4);
    qe::test::execute(QStringLiteral("update T_EItem set F_Attach = '' where F_ItemNo = 'M2'"));
    qe::test::execute(QStringLiteral(
        "insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName) values "
        "('eitem', 0, 1, 'stray.doc'), ('eitem', 1, 1, 'm1.doc')"));
    open();
    auto &grid = *window->findChild<qe::widgets::Grid *>(QStringLiteral("grdatc1"));
    showItem(QStringLiteral("M1"));
    ASSERT_EQ(grid.maxRows(), 1);
    showItem(QStringLiteral("M2"));
    EXPECT_TRUE(box("Attach").text().isEmpty());
    EXPECT_EQ(grid.maxRows(), 0);
}

// The identifier window opens as a child window of the main window, in front.
TEST_F(ItemMaster, TheIdentifierWindowOpensInTheWorkArea)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmEItemID"),
                                          [] { return new engapp::frmEItemID; });
    seedItems(4);
    open();
    showItem(QStringLiteral("M2"));
    click(Command::Update);
    press("cmdID");
    QWidget *ids = shell::WindowRegistry::instance().openWindow(QStringLiteral("frmEItemID"));
    ASSERT_NE(ids, nullptr);
    auto *holder = qobject_cast<QMdiSubWindow *>(ids->parentWidget());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->mdiArea()->activeSubWindow(), holder);
    EXPECT_TRUE(ids->isVisible());
}

TEST_F(ItemMaster, TheRootNodeEmptiesTheTextsAndLeavesTheListsChoices)
{
    seedItems(1);
    qe::test::execute(QStringLiteral("update T_EItem set F_ItemBtch = 2, F_PrcrmntMtd = 1"));
    open();
    showItem(QStringLiteral("M1"));
    ASSERT_EQ(list("cboItemBtch").currentText(), QStringLiteral("批次号"));
    window->tree().selectNode(window->tree().node(1));
    window->TreeviewClick();
    EXPECT_TRUE(box("txtItemName").text().isEmpty());
    EXPECT_EQ(list("cboItemBtch").currentText(), QStringLiteral("批次号"));
    EXPECT_EQ(list("cboPrcrmntMtd").currentText(), QStringLiteral("生产计划"));
    EXPECT_EQ(list("cboUnit").currentIndex(), -1) << "the units lose theirs";
}

// A type node empties the texts but leaves the engineering picture and the photo of the item
// shown before; the next item shows its own, or none.
TEST_F(ItemMaster, ATypeNodeKeepsThePicturesOfTheItemShownBefore)
{
    seedItems(2);
    QFile png(picture(QStringLiteral("drawing.png")));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    qe::test::execute(QStringLiteral("insert into %1.T_EPicture (F_ItemNo, F_No, F_Picture) "
                                     "values ('M1', 3, 0x%2)")
                          .arg(picDb(), QString::fromLatin1(png.readAll().toHex())));
    qe::test::execute(QStringLiteral("update T_EItem set F_Picture = '%1' where F_ItemNo = 'M1'")
                          .arg(picture(QStringLiteral("photo.png"))));
    open();
    const auto shown = [this] {
        QString s;
        for (const char *name : {"pic3", "pic4"})
            s += window->findChild<qe::widgets::PictureBox *>(QString::fromLatin1(name))
                         ->hasPicture()
                     ? u'1'
                     : u'0';
        return s;
    };
    showItem(QStringLiteral("M1"));
    ASSERT_EQ(shown(), QStringLiteral("11"));
    window->tree().selectNode(window->tree().findText(QStringLiteral("材料")));
    window->TreeviewClick();
    EXPECT_TRUE(box("txtItemName").text().isEmpty());
    EXPECT_EQ(shown(), QStringLiteral("11")) << "the type node keeps both pictures";
    showItem(QStringLiteral("M2"));
    EXPECT_EQ(shown(), QStringLiteral("00"));
    EXPECT_EQ(messages.texts(), QStringList());
}

// A click on the photo opens its file; a path whose folder is not there is told, a file
// merely missing from its folder is passed over in silence.
TEST_F(ItemMaster, AClickOnThePhotoOpensItOrTellsOfAMissingFolder)
{
    seedItems(1);
    QStringList opened;
    const qe::ui::FileOpener previous =
        qe::ui::setFileOpener([&](const QString &path) { opened << path; });
    const QString photo = picture(QStringLiteral("photo.png"));
    const struct {
        QString path;
        const char *said;
        bool opens;
    } cases[] = {{photo, "", true},
                 {files.filePath(QStringLiteral("gone.png")), "", false},
                 {QStringLiteral("/nowhere/p.png"), "文件夹不存在或错误", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        qe::test::execute(QStringLiteral("update T_EItem set F_Picture = '%1'").arg(c.path));
        opened.clear();
        open();
        showItem(QStringLiteral("M1"));
        messages.clear();
        QTest::mouseClick(window->findChild<qe::widgets::PictureBox *>(QStringLiteral("pic4")),
                          Qt::LeftButton);
        EXPECT_EQ(messages.texts().join(u'/'), QString::fromUtf8(c.said));
        EXPECT_EQ(opened, c.opens ? QStringList{c.path} : QStringList());
        close();
    }
    qe::ui::setFileOpener(previous);
}

// The photo folder beside its button is the folder of a stored photo path; a path of more than
// one character without a folder stops the reading with a message and leaves the caption as
// it was.
TEST_F(ItemMaster, APhotoPathWithoutAFolderStopsTheFolderCaption)
{
    struct Case {
        const char *path;
        const char *caption;
        bool said;
    } const cases[] = {
        {"/photos/items/m1.png", "/photos/items", false},
        {"m1.png", "", true},
        {"m", "", false},
    };
    seedItems(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        qe::test::execute(QStringLiteral("update T_EItem set F_Picture = '%1'")
                              .arg(QString::fromLatin1(c.path)));
        messages.clear();
        open();
        EXPECT_EQ(label("TemstrPic"), QString::fromLatin1(c.caption));
        EXPECT_EQ(messages.texts(),
                  c.said ? QStringList{QStringLiteral("照片路径 m1.png 中没有文件夹")} : QStringList());
        close();
    }
}

// Opening the type list takes the sub-type's choice away; opening the sub-type list offers the
// chosen type's sub-types as the table holds them now, from the mouse and the keyboard alike.
TEST_F(ItemMaster, OpeningTheListsReadsTheSubTypesAfresh)
{
    open();
    const auto *strip = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->text(), QStringLiteral("工程-物料").leftJustified(24) + u'X');
    click(Command::Add);
    QComboBox &type = list("cboType");
    QComboBox &subType = list("cboChildType");
    type.setCurrentIndex(0);
    const struct {
        const char *gesture;
        std::function<void(QComboBox &)> open;
    } gestures[] = {
        {"F4", [](QComboBox &l) { QTest::keyClick(&l, Qt::Key_F4); }},
        {"Alt+Down", [](QComboBox &l) { QTest::keyClick(&l, Qt::Key_Down, Qt::AltModifier); }},
        {"a click", [](QComboBox &l) { QTest::mouseClick(&l, Qt::LeftButton); }},
    };
    int added = 0;
    for (const auto &g : gestures) {
        SCOPED_TRACE(g.gesture);
        qe::test::execute(QStringLiteral("insert into T_EPartType (F_ID, F_PartType) values "
                                         "('1%1', '新类%1')")
                              .arg(++added));
        g.open(subType);
        subType.hidePopup();
        ASSERT_EQ(subType.count(), 2 + added) << "the empty entry, 电子料 and those added since";
        EXPECT_EQ(subType.itemText(1 + added), QStringLiteral("新类%1").arg(added));
        subType.setCurrentIndex(1);
        g.open(subType);
        subType.hidePopup();
        EXPECT_EQ(subType.currentText(), QStringLiteral("电子料")) << "the choice stays";
        g.open(type);
        type.hidePopup();
        EXPECT_EQ(subType.currentIndex(), -1);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

struct InputCase {
    const char *field;
    QString text;
    QString message; // empty: the save goes through
};

TEST_F(ItemMaster, TheSaveChecksTheFieldsInTurn)
{
    const QString n49(49, u'N'), n99(99, u'名');
    const InputCase cases[] = {
        {"txtItemNo", QStringLiteral("  "), QStringLiteral("物料编号不能为空，请填写完整")},
        {"txtItemNo", n49, {}},
        {"txtItemNo", n49 + u'9', QStringLiteral("物料编号最长不能超过49个字符")},
        {"txtItemName", QString(), QStringLiteral("品名不能为空，请填写完整")},
        {"txtItemName", n99 + u'9', QStringLiteral("品名最长不能超过99个字符")},
        {"txtItemdesc", QString(255, u'x'), QStringLiteral("规格最长不能超过254个字符")},
        {"txtWaste", QStringLiteral("2x"), QStringLiteral("损耗率必须是0-1之间的数字")},
        {"txtWaste", QStringLiteral("1.5"), QStringLiteral("损耗率必须在0-1之间，请重新输入！")},
        {"txtLeadDay", QStringLiteral("32767"), {}},
        {"txtLeadDay", QStringLiteral("32767.5"), QStringLiteral("前置时间最大为32767")},
        {"txtLeadDay", QStringLiteral("-0.4"), {}},
        {"txtLayers", QStringLiteral("-1"), QStringLiteral("层数不允许为负")},
        {"txtUntWeight", QStringLiteral("-0.4"), QStringLiteral("单重不允许为负")},
        {"txtCustNo", QStringLiteral("C404"), QStringLiteral("客户代号不存在，请重新输入！")},
        {"txtCItemNo", QString(50, u'c'), QStringLiteral("客户料号最长不能超过49个字符")},
    };
    open();
    int saved = 0;
    for (const InputCase &c : cases) {
        messages.clear();
        fillNewItem(QStringLiteral("K%1").arg(saved + 1));
        box(c.field).setText(c.text);
        click(Command::Save);
        if (c.message.isEmpty()) {
            EXPECT_EQ(messages.texts(), QStringList()) << c.field << " " << qPrintable(c.text);
            EXPECT_EQ(window->windowMode(), WindowMode::Viewing) << c.field;
            ++saved;
        } else {
            EXPECT_EQ(messages.texts(), QStringList{c.message})
                << c.field << " " << qPrintable(c.text);
            EXPECT_EQ(window->windowMode(), WindowMode::Adding) << c.field;
            click(Command::Null);
        }
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_EItem")), saved);
    messages.clear();
    fillNewItem(QStringLiteral("K9"));
    list("cboUnit").setCurrentIndex(-1);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("计量单位不允许为空")});
}

// An attachment line too long for its table takes the item back with it.
TEST_F(ItemMaster, AnAddIsWholeOrAbsent)
{
    open();
    const QString longName = file(QString(240, u'a') + QStringLiteral(".txt"));
    qe::test::FileAnswers answers([&](const qe::ui::FileRequest &r) {
        return r.kind == qe::ui::FileDialog::Save ? files.filePath(QStringLiteral("t.txt"))
                                                  : longName;
    });
    fillNewItem(QStringLiteral("W1"));
    press("cmdAdd");
    press("cmdsave");
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容超过了允许长度，请检查")});
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_EItem")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from t_atc1")), 0);
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);
}

// A row the database refuses (a supplier's item number longer than its column) is told in the
// data layer's words; an add then says it added nothing, a modify says no more. Either way the
// window keeps its mode and nothing is stored.
TEST_F(ItemMaster, ARowTheDatabaseRefusesIsToldAndAnAddSaysItAddedNothing)
{
    seedItems(1);
    open();
    const QString tooLong(60, u'x');
    const QString lengthMessage = QStringLiteral("你输入的内容超过了允许长度，请检查");
    const struct {
        const char *what;
        std::function<void()> begin;
        QStringList told;
        WindowMode mode;
    } cases[] = {
        {"an add",
         [&] { fillNewItem(QStringLiteral("N1")); },
         {lengthMessage, QStringLiteral("添加记录失败,数据不符合规范，请重新输入！")},
         WindowMode::Adding},
        {"a modify",
         [&] {
             showItem(QStringLiteral("M1"));
             click(Command::Update);
         },
         {lengthMessage},
         WindowMode::Modifying},
    };
    for (const auto &c : cases) {
        if (window->windowMode() != WindowMode::Viewing)
            click(Command::Null);
        c.begin();
        box("txtsuppCardNum").setText(tooLong);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.told) << c.what;
        EXPECT_EQ(window->windowMode(), c.mode) << c.what;
        EXPECT_EQ(count(QStringLiteral("select count(*) from T_EItem where F_SuppCardNum <> ''")),
                  0)
            << c.what;
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_EItem")), 1);
}

TEST_F(ItemMaster, AnItemInStockOrInABillOfMaterialsIsNotDeleted)
{
    struct Case {
        QString setUp;
        QStringList said;
    };
    const Case cases[] = {
        {QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
                        "('M1', 'P1', 0)"),
         {QStringLiteral("已经引用，不能删除")}},
        {QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo) values ('P9', 'M1')"),
         {QStringLiteral("您确定要删除物料M1吗？（请注意：如果当前记录是成品或半成品，则BOM表的相应"
                         "记录将同时被删除！）"),
          QStringLiteral("该产品编号在产品BOM中正在使用，不允许删除！")}},
    };
    seedItems(1);
    for (const Case &c : cases) {
        qe::test::clearTables({"T_WStockQtyi", "T_EBom"});
        qe::test::execute(c.setUp);
        open();
        showItem(QStringLiteral("M1"));
        messages.clear();
        messages.answerNext(qe::ui::Answer::Yes);
        click(Command::Delete);
        EXPECT_EQ(messages.texts(), c.said);
        EXPECT_EQ(count(QStringLiteral("select count(*) from T_EItem")), 1);
        close();
    }
}

// The sub-type and the units show the entry whose text is the stored one exactly; an entry
// that differs only by blanks around it is no match, so the list shows none.
TEST_F(ItemMaster, TheSubTypeAndTheUnitsShowOnlyAnExactlyEqualEntry)
{
    qe::test::execute(QStringLiteral(
        "insert into T_SUnit (F_UnitID, F_UnitName) values ('3', '箱 ')"));
    qe::test::execute(QStringLiteral(
        "insert into T_EPartType (F_ID, F_PartType) values ('02', '五金 ')"));
    qe::test::execute(QStringLiteral(
        "insert into T_EItem (F_ItemNo, F_Type, F_ChildType, F_ItemName, F_Unit, F_UWUnit) "
        "values ('M1', '材料', '电子料', '料1', '千克', '个'), "
        "('M2', '材料', '五金', '料2', '箱', '箱')"));
    open();
    struct Case {
        const char *itemNo;
        QString childType, unit, weightUnit;
    } const cases[] = {{"M1", QStringLiteral("电子料"), QStringLiteral("千克"), QStringLiteral("个")},
                       {"M2", QString(), QString(), QString()}};
    for (const Case &c : cases) {
        showItem(QString::fromLatin1(c.itemNo));
        EXPECT_EQ(list("cboChildType").currentText(), c.childType) << c.itemNo;
        EXPECT_EQ(list("cboUnit").currentText(), c.unit) << c.itemNo;
        EXPECT_EQ(list("cboUWUnit").currentText(), c.weightUnit) << c.itemNo;
    }
}

// The item and its bill of materials go together: a bill another workstation gave the item
// after the in-use check, whose delete the database then refuses, keeps the item stored with
// it and its node in the tree.
TEST_F(ItemMaster, ABillOfMaterialsTheDatabaseRefusesToDeleteKeepsTheItem)
{
    seedItems(1);
    qe::test::execute(QStringLiteral(
        "create trigger bom_given_meanwhile after delete on T_EItem for each row "
        "insert into T_EBom (F_GoodsNo, F_PartNo) values (OLD.F_ItemNo, 'P1')"));
    qe::test::execute(QStringLiteral("create trigger bom_refused before delete on T_EBom for each "
                                     "row signal sqlstate '45000' set message_text = 'refused'"));
    open();
    showItem(QStringLiteral("M1"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    qe::test::execute(QStringLiteral("drop trigger bom_given_meanwhile"));
    qe::test::execute(QStringLiteral("drop trigger bom_refused"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_EItem where F_ItemNo = 'M1'")), 1);
    EXPECT_EQ(count(QStringLiteral("select count(*) from T_EBom")), 0);
    EXPECT_NE(window->tree().findText(QStringLiteral("M1")), nullptr);
}

// A quote or backslash at either end of the typed number or name is dropped, and so is every
// carriage-return line-feed pair; a lone carriage return or line feed stays.
TEST_F(ItemMaster, TypingCorrectsTheNumberAndTheName)
{
    open();
    click(Command::Add);
    const struct {
        const char *typed, *kept;
    } cases[] = {
        {"N7'", "N7"},         {"\\N7", "N7"},     {"A\r\nB\r\n", "AB"},
        {"A\rB", "A\rB"}, {"A\nB", "A\nB"}, {"A\n\rB", "A\n\rB"},
    };
    for (const char *name : {"txtItemNo", "txtItemName"})
        for (const auto &c : cases) {
            box(name).setText(QString::fromUtf8(c.typed));
            EXPECT_EQ(box(name).text(), QString::fromUtf8(c.kept)) << name << " " << c.typed;
        }
}

// A modify locks the type, and the batch management of an item in stock: they stay readable as
// every locked field does, not greyed, and a new item chooses them again.
TEST_F(ItemMaster, AModifyLocksTheTypeAndTheBatchManagementOfAnItemInStock)
{
    const auto locked = [this](const char *name) {
        EXPECT_TRUE(list(name).isEnabled()) << name;
        return list(name).testAttribute(Qt::WA_TransparentForMouseEvents);
    };
    for (const auto &[stock, batchLocked] : {std::pair{0, false}, {5, true}}) {
        SCOPED_TRACE(stock);
        qe::test::clearTables({"T_EItem", "T_WStockQtyi"});
        seedItems(1);
        qe::test::execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, "
                                         "F_StockQty) values ('M1', 'A1', %1)")
                              .arg(stock));
        open();
        showItem(QStringLiteral("M1"));
        click(Command::Update);
        EXPECT_TRUE(locked("cboType"));
        EXPECT_EQ(locked("cboItemBtch"), batchLocked);
        EXPECT_FALSE(locked("cboUnit"));
        click(Command::Null);
        click(Command::Add);
        EXPECT_FALSE(locked("cboType"));
        EXPECT_FALSE(locked("cboItemBtch"));
        click(Command::Null);
        close();
    }
}

TEST_F(ItemMaster, TypingTellsOfATakenNumberAndNameAndDropsQuotes)
{
    seedItems(1);
    open();
    fillNewItem(QStringLiteral("m1"));
    EXPECT_EQ(label("lblItemNo"), QStringLiteral("物料编号重复，请重新输入！"));
    box("txtItemNo").setText(QStringLiteral("N7'"));
    EXPECT_EQ(box("txtItemNo").text(), QStringLiteral("N7"));
    EXPECT_EQ(label("lblItemNo"), QString());
    box("txtItemName").setText(QStringLiteral("料1"));
    EXPECT_EQ(label("lblItemNameTip"), QStringLiteral("该品名已经在物料编号：M1中存在！"));
}

// A picture of 200K is taken; a larger file, or one that is no picture, is refused and leaves
// the picture chosen before pending, which the save stores.
TEST_F(ItemMaster, AnEngineeringPictureLargerThan200KIsRefused)
{
    open();
    fillNewItem(QStringLiteral("P1"));
    // A picture padded to the size: its reader ignores what follows the image.
    const auto padded = [this](qint64 size) {
        const QString path = picture(QStringLiteral("pic%1.png").arg(size));
        QFile f(path);
        f.open(QIODevice::Append);
        f.write(QByteArray(size - f.size(), 'x'));
        return path;
    };
    const struct {
        QString path;
        QStringList said;
    } cases[] = {
        {padded(204800), {}},
        {padded(204801), {QStringLiteral("图片文件不允许超过200K，请重新选择！")}},
        {file(QStringLiteral("notes.bin"), 100), {QStringLiteral("无效的图片")}},
    };
    for (const auto &c : cases) {
        qe::test::FileAnswers answers([&](const qe::ui::FileRequest &) { return c.path; });
        messages.clear();
        press("cmdAdd1");
        EXPECT_EQ(messages.texts(), c.said) << c.path.toStdString();
    }
    click(Command::Save);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select length(F_Picture) from %1.T_EPicture where "
                                              "F_ItemNo = 'P1' and F_No = 3")
                                   .arg(picDb()))
                  .toInt(),
              204800);
}

// The picture and the photo dialogs offer the three picture formats under their own caption.
TEST_F(ItemMaster, ThePictureAndPhotoDialogsNameTheirFormats)
{
    open();
    fillNewItem(QStringLiteral("P3"));
    qe::test::FileAnswers answers([](const qe::ui::FileRequest &) { return QString(); });
    const QString pictures = QStringLiteral("允许的图片格式(*.jpg;*.bmp;*.gif) (*.jpg *.bmp *.gif)");
    // The photo folder's dialog is the same dialog: it sets no filter of its own and keeps the
    // one a picture button set.
    const struct {
        const char *button;
        bool filtered;
    } cases[] = {{"cmdTemstrPic", false}, {"cmdAdd1", true}, {"cmdAdd2", true},
                 {"cmdTemstrPic", true}};
    for (const auto &c : cases) {
        press(c.button);
        ASSERT_FALSE(answers.requests.isEmpty());
        const qe::ui::FileRequest r = answers.requests.takeLast();
        EXPECT_EQ(r.filter, c.filtered ? pictures : QString()) << c.button;
        EXPECT_EQ(r.hideFilterDetails, c.filtered) << c.button;
    }
}

// A chosen photo that is no picture is refused; the photo chosen before stays, and the save
// names its copy.
TEST_F(ItemMaster, AChosenPhotoThatIsNoPictureIsRefused)
{
    open();
    fillNewItem(QStringLiteral("P2"));
    const QString folder = files.filePath(QStringLiteral("photos"));
    QDir().mkpath(folder);
    QString answer = folder + QStringLiteral("/any.png");
    qe::test::FileAnswers answers([&](const qe::ui::FileRequest &) { return answer; });
    press("cmdTemstrPic");
    const struct {
        QString path;
        QStringList said;
    } cases[] = {{picture(QStringLiteral("photo.png")), {}},
                 {file(QStringLiteral("notes.png"), 100), {QStringLiteral("无效的图片")}}};
    for (const auto &c : cases) {
        answer = c.path;
        messages.clear();
        press("cmdAdd2");
        EXPECT_EQ(messages.texts(), c.said) << c.path.toStdString();
    }
    click(Command::Save);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_Picture from T_EItem where F_ItemNo = 'P2'"))
                  .toString(),
              folder + QStringLiteral("/photo.png"));
}

// The save copies the chosen photo into the photo folder under its own name; a file of that
// name already there is kept and told of, and a copy that fails says the file system's reason
// (the item shown again then says its photo is not there). The item is stored naming the copy
// in every case.
TEST_F(ItemMaster, TheSaveCopiesThePhotoIntoItsFolderOrSaysWhyNot)
{
    open();
    const QString photo = picture(QStringLiteral("photo.png"));
    const QString free = files.filePath(QStringLiteral("free"));
    const QString taken = files.filePath(QStringLiteral("taken"));
    const QString missing = files.filePath(QStringLiteral("missing"));
    QDir().mkpath(free);
    QDir().mkpath(taken);
    QImage older(4, 4, QImage::Format_RGB32);
    older.fill(Qt::blue);
    older.save(taken + QStringLiteral("/photo.png"), "PNG");
    // What the file system says of a copy into the missing folder and of opening a file there.
    QFile copyProbe(photo);
    copyProbe.copy(missing + QStringLiteral("/photo.png"));
    QFile openProbe(missing + QStringLiteral("/photo.png"));
    openProbe.open(QIODevice::ReadOnly);
    const auto bytes = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const struct {
        const char *itemNo;
        QString folder;
        QStringList said;
        QByteArray copied; // what the folder's file holds afterwards
    } cases[] = {
        {"F1", free, {}, bytes(photo)},
        {"F2", taken, {QStringLiteral("图片重复，图片没有上传到服务器，将使用服务器的图片")},
         bytes(taken + QStringLiteral("/photo.png"))},
        {"F3", missing, {copyProbe.errorString(), openProbe.errorString()}, {}},
    };
    QString answer;
    qe::test::FileAnswers answers([&](const qe::ui::FileRequest &) { return answer; });
    for (const auto &c : cases) {
        fillNewItem(QString::fromLatin1(c.itemNo));
        answer = c.folder + QStringLiteral("/any.png");
        press("cmdTemstrPic");
        answer = photo;
        press("cmdAdd2");
        messages.clear();
        click(Command::Save);
        const QString target = c.folder + QStringLiteral("/photo.png");
        EXPECT_EQ(messages.texts(), c.said) << c.itemNo;
        EXPECT_EQ(bytes(target), c.copied) << c.itemNo;
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select F_Picture from T_EItem where "
                                                  "F_ItemNo = '%1'")
                                       .arg(QString::fromLatin1(c.itemNo)))
                      .toString(),
                  target)
            << c.itemNo;
    }
}

TEST_F(ItemMaster, RemovedAttachmentLinesGoAtOnceAndTheRestAreRenumberedAtTheSave)
{
    seedItems(1);
    qe::test::execute(QStringLiteral(
        "insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName) values ('eitem', 1, 1, "
        "'a'), ('eitem', 1, 2, 'b'), ('eitem', 1, 3, 'c'), ('quote', 1, 2, 'other')"));
    open();
    showItem(QStringLiteral("M1"));
    auto &grid = *window->findChild<qe::widgets::Grid *>(QStringLiteral("grdatc1"));
    ASSERT_EQ(grid.maxRows(), 3);
    click(Command::Update);
    for (int removed = 0; removed < 2; ++removed) {
        grid.setActiveCell(2, 1);
        messages.answerNext(qe::ui::Answer::Ok);
        press("cmddelete");
    }
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_FileName order by F_Line) "
                                              "from t_atc1 where F_DocType = 'eitem'"))
                  .toString(),
              QStringLiteral("a"))
        << "each removal deletes the line its row showed";
    click(Command::Save);
    EXPECT_EQ(count(QStringLiteral("select count(*) from t_atc1 where F_DocType = 'quote'")), 1);
    EXPECT_EQ(grid.maxRows(), 1);
}

// A remove of a line another workstation renamed, moved or deleted meanwhile deletes nothing,
// tells the clerk, and shows the lines as stored now.
TEST_F(ItemMaster, ARemoveOfALineChangedMeanwhileTellsTheClerk)
{
    const struct {
        const char *meanwhile;
        const char *sql;
        const char *stored;
    } cases[] = {
        {"renamed", "update t_atc1 set F_FileName = 'x' where F_Line = 2", "a x c"},
        {"moved", "update t_atc1 set F_SrcPath = '/elsewhere/b' where F_Line = 2", "a b c"},
        {"deleted", "delete from t_atc1 where F_Line = 2", "a c"},
    };
    seedItems(1);
    open();
    auto &grid = *window->findChild<qe::widgets::Grid *>(QStringLiteral("grdatc1"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meanwhile);
        qe::test::execute(QStringLiteral("delete from t_atc1"));
        qe::test::execute(QStringLiteral(
            "insert into t_atc1 (F_DocType, F_AbsEntry, F_Line, F_FileName) values ('eitem', 1, "
            "1, 'a'), ('eitem', 1, 2, 'b'), ('eitem', 1, 3, 'c')"));
        showItem(QStringLiteral("M1"));
        click(Command::Update);
        qe::test::execute(QString::fromUtf8(c.sql));
        grid.setActiveCell(2, 1);
        messages.clear();
        messages.answerNext(qe::ui::Answer::Ok);
        press("cmddelete");
        EXPECT_EQ(messages.texts().value(1),
                  QStringLiteral("该明细已被其他用户删除或移动，本次删除没有完成！"));
        const QString stored = qe::test::scalar(QStringLiteral(
            "select group_concat(F_FileName order by F_Line separator ' ') from t_atc1"))
                                   .toString();
        EXPECT_EQ(stored, QString::fromUtf8(c.stored));
        QStringList shown;
        for (int row = 1; row <= grid.maxRows(); ++row)
            shown << grid.text(row, 1);
        EXPECT_EQ(shown.join(u' '), stored);
        click(Command::Null);
    }
}

} // namespace

namespace {

// The tip over the name and specification boxes: each move of the pointer (no button held)
// shows the box's text as it stands, an empty one too; the pointer's entry alone shows nothing,
// only the name's tip comes to the front, and leaving hides and empties it.
TEST_F(ItemMaster, TheTipShowsTheBoxsTextAtEachMoveWithNoButtonHeld)
{
    open();
    auto *tip = window->findChild<QLineEdit *>(QStringLiteral("txtTip"));
    ASSERT_TRUE(tip);
    const auto place = [tip] { return tip->parentWidget()->children().indexOf(tip); };
    const struct {
        const char *box;
        const char *atEntry;   // the box's text when the pointer enters
        const char *typed;     // typed while the pointer rests on the box
        Qt::MouseButtons held; // held through the move after the typing
        bool shown;            // whether the tip shows after that move
        bool raised;           // whether it came in front of the window's other controls
    } cases[] = {
        {"txtItemName", "电阻", "电阻器", Qt::NoButton, true, true},
        {"txtItemdesc", "0603", "0805", Qt::NoButton, true, false},
        {"txtItemName", "电阻", "电阻器", Qt::LeftButton, false, false},
        {"txtItemName", "", "", Qt::NoButton, true, true},
        {"txtItemdesc", "0603", "", Qt::NoButton, true, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        QLineEdit &hovered = box(c.box);
        // Another control drawn over the tip, so that a raise shows.
        tip->lower();
        const int before = place();
        hovered.setText(QString::fromUtf8(c.atEntry));
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(&hovered, &enter);
        EXPECT_FALSE(tip->isVisible());
        hovered.setText(QString::fromUtf8(c.typed));
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), hovered.mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, c.held, Qt::NoModifier);
        QApplication::sendEvent(&hovered, &move);
        EXPECT_EQ(tip->isVisible(), c.shown);
        EXPECT_EQ(place() != before, c.raised);
        if (c.shown) {
            EXPECT_EQ(tip->text(), QString::fromUtf8(c.typed));
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&hovered, &leave);
        EXPECT_FALSE(tip->isVisible());
        EXPECT_EQ(tip->text(), QString());
    }
}

} // namespace

// A click on an item shows it once: the tree's click is its choice of the item.
TEST_F(ItemMaster, AClickOnAnItemShowsItOnce)
{
    seedItems(2);
    open();
    qe::test::expectAClickShowsTheNodeOnce(window->tree(),
                                           window->tree().findText(QStringLiteral("M2")),
                                           window->tree().findText(QStringLiteral("M1")));
}

// A click beside the items shows the chosen item again, as a click on it does.
TEST_F(ItemMaster, AClickBesideTheItemsShowsTheChosenItemAgain)
{
    seedItems(2);
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QStringLiteral("M2")));
}
