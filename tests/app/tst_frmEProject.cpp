#include "app/engineering/frmEProSort.h"
#include "app/engineering/frmEProject.h"
#include "app/engineering/frmEProjectQuery.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "platform/widgets/PictureBox.h"
#include "tests/support/FileAnswers.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TreeClicks.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"

#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

#include <optional>

using engapp::frmEProject;
using frame::WindowMode;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

int count(const QString &sql)
{
    return qe::test::scalar(sql).toInt();
}

QString sheet(const char *product = "P1")
{
    const QString p = QLatin1String(product);
    return qe::test::scalar(
               QStringLiteral(
                   "select concat_ws(' / ', (select F_Remark from T_EProjecth where F_ItemNo = "
                   "'%1'), "
                   "(select group_concat(concat(F_PartNo, ':', F_Dosage) order by F_PartNo) from "
                   "T_EProjecti where F_GoodsNo = '%1'), (select group_concat(concat(F_No, ':', "
                   "F_ProjItem, '=', F_ProjDesc) order by F_No) from T_EProjects where F_ItemNo = "
                   "'%1'), (select group_concat(concat(F_No, ':', F_MoDesc) order by F_No) from "
                   "T_EProjectv where F_ItemNo = '%1'))")
                   .arg(p))
        .toString();
}

class EngineeringSheet : public qe::test::WindowTest<frmEProject> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_EItem", "T_EBom", "T_EBOMCheck", "T_EProjecth", "T_EProjecti",
                               "T_EProjects", "T_EProjectv", "T_EProSort", "T_BCustom"});
        qe::test::execute(
            QStringLiteral("delete from %1_pic.T_EPicture").arg(qe::test::databaseName()));
        qe::test::execute(QStringLiteral(
            "insert into T_EItem (F_ItemNo, F_Type, F_ChildType, F_ItemName, F_Unit) values "
            "('P1', '成品', '显示屏', '屏', '台'), ('P2', '成品', '显示屏', '屏二', '台'), "
            "('M1', '材料', '', '电阻', '个'), ('M2', '材料', '', '电容', '个')"));
        qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) "
                                         "values ('P1', 'M1', 2), ('P1', 'M2', 4)"));
        qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler, F_Checker, "
                                         "F_Approve) values ('P1', 'a', 'a', 'a'), "
                                         "('P2', 'a', 'a', '')"));
        qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                         "values ('显示屏', 1, '尺寸'), ('显示屏', 2, '亮度')"));
        logInAsAdministrator();
    }
    // Starts a new sheet, types the product's number and tabs out of the box.
    void startSheet(const QString &product)
    {
        click(Command::Add);
        window->itemNoBox().setText(product);
        qe::test::leave(window->itemNoBox());
    }
    QString tip() const
    {
        return window->findChild<QLabel *>(QStringLiteral("lblItemNoTip"))->text();
    }
};

TEST_F(EngineeringSheet, ANewSheetTakesTheApprovedBillAndTheTemplateAndIsSavedWhole)
{
    open();
    EXPECT_EQ(window->tree().nodeCount(), 1);
    EXPECT_EQ(usable(), QStringLiteral("AQP"));
    startSheet(QStringLiteral("P1"));
    EXPECT_EQ(tip(), QString());
    ASSERT_EQ(window->materials().maxRows(), 2);
    EXPECT_EQ(window->materials().text(1, 2), QStringLiteral("电阻"));
    ASSERT_EQ(window->specItems().maxRows(), 2);
    EXPECT_TRUE(window->specItems().isCellLocked(1, 2));
    window->specItems().setText(1, 3, QStringLiteral("7寸"));
    window->findChild<QPushButton *>(QStringLiteral("cmdadditem"))->click();
    window->revisions().setText(1, 2, QStringLiteral("A版"));
    window->findChild<QLineEdit *>(QStringLiteral("txtRemark"))->setText(QStringLiteral("首版"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(sheet(), QStringLiteral("首版 / M1:2,M2:4 / 1:尺寸=7寸,2:亮度= / 1:A版"));
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("P1"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(usable(), QStringLiteral("AMDQP"));
}

TEST_F(EngineeringSheet, TheTypedProductNumberIsAnsweredByTheTip)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('M1')"));
    open();
    for (const auto &[product, said] : {std::pair{QStringLiteral("M1"), QStringLiteral("记录重复")},
                                        {QStringLiteral("X9"), QStringLiteral("物料编号不存在")},
                                        {QStringLiteral("P2"), QStringLiteral("尚未审核或核准")}}) {
        startSheet(product);
        EXPECT_EQ(tip(), said) << qPrintable(product);
        EXPECT_EQ(window->materials().maxRows(), 0) << qPrintable(product);
        click(Command::Null);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Leaving the number box checks the number in every mode: a shown or modified sheet's number
// is answered by the tip and nothing else changes.
TEST_F(EngineeringSheet, LeavingTheNumberBoxChecksItInEveryMode)
{
    qe::test::execute(
        QStringLiteral("insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', 'r')"));
    qe::test::execute(QStringLiteral("insert into T_EProjecti (F_GoodsNo, F_PartNo, F_Dosage) "
                                     "values ('P1', 'M1', 2)"));
    open();
    for (const bool modifying : {false, true}) {
        SCOPED_TRACE(modifying);
        if (modifying)
            click(Command::Update);
        window->materials().setText(1, 5, QStringLiteral("3"));
        window->txtItemNo_LostFocus();
        EXPECT_EQ(tip(), QStringLiteral("记录重复"));
        EXPECT_EQ(window->materials().text(1, 5), QStringLiteral("3"));
        EXPECT_EQ(window->windowMode(), modifying ? WindowMode::Modifying : WindowMode::Viewing);
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

// While adding, leaving the number box again with the accepted product, straight away or
// after another number was refused, shows it again: its grids are copied afresh from the bill
// and the template, and what was typed into them is gone.
TEST_F(EngineeringSheet, TheAcceptedProductLeftAgainIsCopiedAfresh)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('M1')"));
    open();
    for (const auto &[refused, said] :
         {std::pair{QString(), QString()}, std::pair{u"M1"_s, u"记录重复"_s},
          std::pair{u"X9"_s, u"物料编号不存在"_s}, std::pair{u"P2"_s, u"尚未审核或核准"_s}}) {
        SCOPED_TRACE(qPrintable(refused));
        startSheet(QStringLiteral("P1"));
        window->materials().setText(1, 5, QStringLiteral("3"));
        window->specItems().setText(1, 3, QStringLiteral("7寸"));
        if (!refused.isEmpty()) {
            window->itemNoBox().setText(refused);
            window->txtItemNo_LostFocus();
            EXPECT_EQ(tip(), said);
            window->itemNoBox().setText(QStringLiteral("P1"));
        }
        window->txtItemNo_LostFocus();
        EXPECT_EQ(tip(), QString());
        ASSERT_EQ(window->materials().maxRows(), 2);
        EXPECT_EQ(window->materials().text(1, 5), QStringLiteral("2"));
        ASSERT_EQ(window->specItems().maxRows(), 2);
        EXPECT_EQ(window->specItems().text(1, 3), QString());
        click(Command::Null);
    }
}

// A part number typed in another letter case is written back and stored as the item master
// spells it.
TEST_F(EngineeringSheet, ATypedPartNumberIsStoredAsTheItemMasterSpellsIt)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_Unit) "
                                     "values ('M3', '材料', '电感', '个')"));
    open();
    startSheet(QStringLiteral("P1"));
    qe::test::typeIntoCell(window->materials(), 1, 1, QStringLiteral("m3"));
    EXPECT_EQ(window->materials().text(1, 1), QStringLiteral("M3"));
    EXPECT_EQ(window->materials().text(1, 2), QStringLiteral("电感"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(cast(F_PartNo as binary) "
                                              "order by F_PartNo) from T_EProjecti"))
                  .toString(),
              QStringLiteral("M2,M3"));
}

// A new sheet whose header or lines cannot all be written is not stored, and the save says
// why: a line key the sheet holds twice, the product gone from the item master or given a
// sheet by another workstation since its number was typed.
TEST_F(EngineeringSheet, ASheetWhoseLinesCannotAllBeWrittenIsNotStoredAndSaysWhy)
{
    const struct {
        const char *name;
        std::function<void(frmEProject &)> meanwhile;
        int sheets; // stored afterwards
        const char *said;
    } cases[] = {
        {"two items numbered 1",
         [](frmEProject &w) { w.specItems().setText(2, 1, QStringLiteral("1")); }, 0,
         "制程说明的项次重复，不能保存！"},
        {"two revisions numbered 1",
         [](frmEProject &w) {
             for (int i = 0; i < 2; ++i)
                 w.findChild<QPushButton *>(QStringLiteral("cmdadditem"))->click();
             w.revisions().setText(2, 1, QStringLiteral("1"));
         },
         0, "工单变更记录表的序号重复，不能保存！"},
        {"a material twice",
         [](frmEProject &w) { w.materials().setText(2, 1, QStringLiteral("m1")); }, 0,
         "物料编号已经存在，不能重复！"},
        {"the product gone",
         [](frmEProject &) {
             qe::test::execute(QStringLiteral("delete from T_EItem where F_ItemNo = 'P1'"));
         },
         0, "物料编号不存在"},
        {"a sheet stored meanwhile",
         [](frmEProject &) {
             qe::test::execute(QStringLiteral(
                 "insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', '别处')"));
         },
         1, "该产品的BOM工单已经存在，记录重复！"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        qe::test::clearTables({"T_EProjecth", "T_EProjecti", "T_EProjects", "T_EProjectv"});
        qe::test::execute(QStringLiteral("delete from T_EItem where F_ItemNo = 'P1'"));
        qe::test::execute(
            QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ChildType, F_ItemName, "
                           "F_Unit) values ('P1', '成品', '显示屏', '屏', '台')"));
        open();
        startSheet(QStringLiteral("P1"));
        c.meanwhile(*window);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.said)});
        EXPECT_EQ(count(QStringLiteral("select count(*) from T_EProjecth")), c.sheets);
        EXPECT_EQ(count(QStringLiteral("select count(*) from T_EProjecti")), 0);
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
        close();
    }
}

TEST_F(EngineeringSheet, AModifyKeepsUnchangedMaterialsAndRefusesALongRevision)
{
    qe::test::execute(
        QStringLiteral("insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', 'r')"));
    qe::test::execute(QStringLiteral("insert into T_EProjecti (F_GoodsNo, F_PartNo, F_Dosage) "
                                     "values ('P1', 'M1', 2)"));
    qe::test::execute(QStringLiteral("insert into T_EProjectv (F_ItemNo, F_No, F_MoDesc) values "
                                     "('P1', 1, 'A版')"));
    open();
    click(Command::Update);
    window->revisions().setText(1, 2, QString(20, u'v'));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("修正版最多19个字符！")});
    EXPECT_EQ(sheet(), QStringLiteral("r / M1:2 / 1:A版"));

    messages.clear();
    window->revisions().setText(1, 2, QString(19, u'v'));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(sheet(), QStringLiteral("r / M1:2 / 1:") + QString(19, u'v'));
}

// A stored revision's date is shown as the date column writes every date, the empty date
// included.
TEST_F(EngineeringSheet, AStoredRevisionShowsItsDateAsStored)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('P1')"));
    qe::test::execute(QStringLiteral(
        "insert into T_EProjectv (F_ItemNo, F_No, F_MoDesc, F_MoDate) values "
        "('P1', 1, 'A版', '1899-12-30'), ('P1', 2, 'B版', '2026-12-01 08:30:00')"));
    open();
    ASSERT_EQ(window->revisions().maxRows(), 2);
    const std::pair<int, QString> dates[] = {{1, u"1899-12-30"_s}, {2, u"2026-12-01"_s}};
    for (const auto &[row, date] : dates)
        EXPECT_EQ(window->revisions().text(row, 3), date) << row;
}

// The revision rows are collected in grid order; the first refused row says why, and the rows
// before it stay collected.
TEST_F(EngineeringSheet, TheRevisionCollectionStopsAtTheFirstRefusedRow)
{
    qe::test::execute(
        QStringLiteral("insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', 'r')"));
    open();
    click(Command::Update);
    struct Case {
        QString desc, date, by, message;
        qint16 result;
        int collected;
    };
    for (const Case &c :
         {Case{u"B版"_s, u"2026-12-01"_s, u"王"_s, QString(), 0, 2},
          Case{QString(20, u'v'), QString(), QString(), u"修正版最多19个字符！"_s, 1, 1},
          Case{u"B版"_s, u"明天"_s, QString(), u"变更日期必须是日期！"_s, 1, 1},
          // Blanks alone are a text, and no date.
          Case{u"B版"_s, u"  "_s, QString(), u"变更日期必须是日期！"_s, 1, 1},
          Case{u"B版"_s, QString(), QString(20, u'w'), u"变更人最多19个字符！"_s, 1, 1}}) {
        messages.clear();
        window->revisions().setMaxRows(2);
        for (const auto &[row, desc, date, by] :
             {std::tuple{1, u"A版"_s, QString(), QString()}, {2, c.desc, c.date, c.by}}) {
            window->revisions().setText(row, 1, QString::number(row));
            window->revisions().setText(row, 2, desc);
            window->revisions().setText(row, 3, date);
            window->revisions().setText(row, 4, by);
        }
        // The rows go after what the caller's collection already holds.
        QList<core::clsEProjectv> lines(1);
        lines[0].MoDesc = u"已有"_s;
        qint16 result = -1;
        window->getVasEProjectv(lines, result);
        EXPECT_EQ(result, c.result) << qPrintable(c.message);
        EXPECT_EQ(lines.size(), 1 + c.collected) << qPrintable(c.message);
        EXPECT_EQ(messages.texts().join(u'|'), c.message);
        EXPECT_EQ(lines.value(0).MoDesc, u"已有"_s);
        EXPECT_EQ(lines.value(1).ItemNo + lines.value(1).MoDesc, u"P1A版"_s);
    }
}

// A date of change typed as the workstation writes its short dates is a date: a US clerk's
// month-first date is stored as the day it names, as a Chinese clerk's is.
TEST_F(EngineeringSheet, ARevisionDateInTheWorkstationsShortFormIsStored)
{
    qe::test::execute(
        QStringLiteral("insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', 'r')"));
    open();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        messages.clear();
        click(Command::Update);
        window->revisions().setMaxRows(1);
        window->revisions().setText(1, 1, u"1"_s);
        window->revisions().setText(1, 2, u"A版"_s);
        window->revisions().setText(
            1, 3, workstation.toString(QDate(2026, 12, 30), QLocale::ShortFormat));
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(qe::test::scalar(u"select date(F_MoDate) from T_EProjectv where F_ItemNo = "
                                   "'P1' and F_No = 1"_s)
                      .toDate(),
                  QDate(2026, 12, 30));
    });
}

// A dosage, waste rate or line number that is no number stops the save with the conversion's
// message under the caption, and nothing of the sheet is rewritten.
TEST_F(EngineeringSheet, AFigureThatIsNoNumberStopsTheSave)
{
    qe::test::execute(
        QStringLiteral("insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', 'r')"));
    qe::test::execute(QStringLiteral("insert into T_EProjecti (F_GoodsNo, F_PartNo, F_Dosage) "
                                     "values ('P1', 'M1', 2)"));
    qe::test::execute(QStringLiteral("insert into T_EProjects (F_ItemNo, F_No, F_ProjItem) values "
                                     "('P1', 1, '尺寸')"));
    qe::test::execute(QStringLiteral("insert into T_EProjectv (F_ItemNo, F_No, F_MoDesc) values "
                                     "('P1', 1, 'A版')"));
    const struct {
        qe::widgets::Grid &(frmEProject::*grid)() const;
        int col;
        const char *text;
        const char *said;
    } cases[] = {
        {&frmEProject::materials, 5, "两个", "类型不匹配"},
        {&frmEProject::materials, 6, "0.1x", "类型不匹配"},
        {&frmEProject::specItems, 1, "一", "类型不匹配"},
        {&frmEProject::revisions, 1, "1a", "类型不匹配"},
        {&frmEProject::revisions, 1, "40000", "溢出"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        open();
        click(Command::Update);
        window->materials().setText(1, 6, QStringLiteral("0.5")); // the materials changed
        ((*window).*c.grid)().setText(1, c.col, QString::fromUtf8(c.text));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.said)});
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("工程-BOM工单"));
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
        EXPECT_EQ(sheet(), QStringLiteral("r / M1:2 / 1:尺寸= / 1:A版"));
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
        close();
    }
}

// A figure is converted as the workstation writes numbers: "1,000" is a thousand.
TEST_F(EngineeringSheet, AFigureWithAThousandsSeparatorIsTakenWhole)
{
    qe::test::execute(
        QStringLiteral("insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', 'r')"));
    qe::test::execute(QStringLiteral("insert into T_EProjecti (F_GoodsNo, F_PartNo, F_Dosage) "
                                     "values ('P1', 'M1', 2)"));
    open();
    click(Command::Update);
    qe::test::typeIntoCell(window->materials(), 1, 5, QStringLiteral("1,000"));
    messages.clear();
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(sheet(), QStringLiteral("r / M1:1000"));
}

TEST_F(EngineeringSheet, ADeletedSheetTakesItsLinesAndPicturesWithIt)
{
    QTemporaryDir files;
    const QString picture = files.filePath(QStringLiteral("p.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(picture, "PNG");
    open();
    qe::test::FileAnswers answers([&](const qe::ui::FileRequest &) { return picture; });
    startSheet(QStringLiteral("P1"));
    window->findChild<QPushButton *>(QStringLiteral("cmdAdd1"))->click();
    click(Command::Save);
    EXPECT_EQ(count(QStringLiteral("select count(*) from %1_pic.T_EPicture where F_No = 1")
                        .arg(qe::test::databaseName())),
              1);

    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text,
              QStringLiteral("您确定要删除本条记录吗？（明细将同时删除）"));
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(sheet(), QString());
    EXPECT_EQ(
        count(
            QStringLiteral("select count(*) from %1_pic.T_EPicture").arg(qe::test::databaseName())),
        0);
    EXPECT_EQ(window->tree().nodeCount(), 1);
}

// PNG bytes of a plain picture of the given size, as a user's file or a stored picture holds.
QByteArray pngOf(QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A picture chosen for a new sheet stays in its box and pending when a second product number
// is accepted: the second product's stored picture is drawn only when there is one with
// readable bytes, and the save then stores the chosen one unless a stored one is in the way.
TEST_F(EngineeringSheet, AChosenPictureOutlastsTheShowingOfAnotherProduct)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName) values "
                                     "('P3', '成品', '屏三')"));
    qe::test::execute(QStringLiteral("insert into T_EBOMCheck (F_GoodsNo, F_Tabler, F_Checker, "
                                     "F_Approve) values ('P3', 'a', 'a', 'a')"));
    QTemporaryDir files;
    const QString chosen = files.filePath(QStringLiteral("p.png"));
    const QByteArray chosenBytes = pngOf({4, 4}, Qt::blue);
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(chosenBytes);
    file.close();
    const QByteArray storedPicture = pngOf({8, 2}, Qt::red);
    const struct {
        const char *stored;
        std::optional<QByteArray> bytes;
        QSize shown;
        qsizetype keptLength;
    } cases[] = {{"none", std::nullopt, {4, 4}, chosenBytes.size()},
                 {"no bytes", QByteArray(), {4, 4}, 0},
                 {"no picture", QByteArray(50, 'x'), {4, 4}, 50},
                 {"a picture", storedPicture, {8, 2}, storedPicture.size()}};
    open();
    qe::test::FileAnswers answers([&](const qe::ui::FileRequest &) { return chosen; });
    const auto *pic1 = window->findChild<qe::widgets::PictureBox *>(QStringLiteral("pic1"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        qe::test::clearTables({"T_EProjecth", "T_EProjecti", "T_EProjects", "T_EProjectv"});
        qe::test::execute(
            QStringLiteral("delete from %1_pic.T_EPicture").arg(qe::test::databaseName()));
        if (c.bytes)
            qe::test::execute(
                QStringLiteral("insert into %1_pic.T_EPicture (F_ItemNo, F_No, "
                               "F_Picture) values ('P3', 1, x'%2')")
                    .arg(qe::test::databaseName(), QString::fromLatin1(c.bytes->toHex())));
        startSheet(QStringLiteral("P1"));
        window->findChild<QPushButton *>(QStringLiteral("cmdAdd1"))->click();
        EXPECT_EQ(pic1->pictureRect(), QRect(pic1->contentsRect().topLeft(), QSize(4, 4)))
            << "a chosen file is shown as loaded";
        window->itemNoBox().setText(QStringLiteral("P3"));
        window->txtItemNo_LostFocus();
        EXPECT_EQ(tip(), QString());
        EXPECT_EQ(pic1->picture().size(), c.shown);
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select length(F_Picture) from %1_pic.T_EPicture "
                                                  "where F_ItemNo = 'P3' and F_No = 1")
                                       .arg(qe::test::databaseName()))
                      .toLongLong(),
                  c.keptLength);
    }
}

// Opens one of the sheet window's companions by its registered name, as the sheet window does.
template <class Window> Window *companion(const char *name)
{
    const QString n = QString::fromLatin1(name);
    if (!shell::WindowRegistry::instance().has(n))
        shell::WindowRegistry::instance().add(n, [] { return new Window; });
    return qobject_cast<Window *>(shell::WindowRegistry::instance().window(n));
}

QString templateLines()
{
    return qe::test::scalar(QStringLiteral("select group_concat(concat(F_No, ':', F_ProjItem) "
                                           "order by F_No) from T_EProSort where F_GoodsType = "
                                           "'显示屏'"))
        .toString();
}

TEST_F(EngineeringSheet, TemplateLinesAreAddedAtTheEndAndRenumberedOnDeletion)
{
    qe::test::clearTables({"T_EGoodsType"});
    qe::test::execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values "
                                     "('01', '显示屏')"));
    qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                     "values ('显示屏', 3, '色温')"));
    auto *templates = companion<engapp::frmEProSort>("frmEProSort");
    ASSERT_NE(templates, nullptr);
    templates->typeList().setCurrentIndex(0);
    templates->cboType_Click();
    ASSERT_EQ(templates->grid().maxRows(), 3);
    templates->cmdAdd_Click();
    templates->cmdsave_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("不允许增加空记录，请填写完整！")});
    templates->grid().setText(4, 2, QStringLiteral("对比度"));
    templates->cmdsave_Click();
    EXPECT_EQ(templateLines(), QStringLiteral("1:尺寸,2:亮度,3:色温,4:对比度"));

    templates->grid().setActiveCell(2, 1);
    templates->cmdDel_Click();
    EXPECT_EQ(templateLines(), QStringLiteral("1:尺寸,2:色温,3:对比度"));
    EXPECT_EQ(templates->grid().text(3, 1), QStringLiteral("3"));
    templates->close();
}

// A template whose numbers have gaps is numbered by place again when a line goes: every line
// whose number is not its place takes it, before the deleted line as well as after it.
TEST_F(EngineeringSheet, ADeletionNumbersEveryTemplateLineByItsPlace)
{
    qe::test::clearTables({"T_EGoodsType", "T_EProSort"});
    qe::test::execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values "
                                     "('01', '显示屏')"));
    qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                     "values ('显示屏', 1, '尺寸'), ('显示屏', 3, '亮度'), "
                                     "('显示屏', 4, '色温')"));
    auto *templates = companion<engapp::frmEProSort>("frmEProSort");
    ASSERT_NE(templates, nullptr);
    templates->typeList().setCurrentIndex(0);
    templates->cboType_Click();
    ASSERT_EQ(templates->grid().maxRows(), 3);
    templates->grid().setActiveCell(3, 1);
    templates->cmdDel_Click();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(templateLines(), QStringLiteral("1:尺寸,2:亮度"));
    EXPECT_EQ(templates->grid().text(2, 1), QStringLiteral("2"));
    templates->close();
}

// Another workstation changed the template since it was shown: the number a row shows may name
// another line now. The delete writes nothing, says so, and the template shows as it is
// stored.
TEST_F(EngineeringSheet, ADeletionOfATemplateChangedMeanwhileWritesNothing)
{
    qe::test::clearTables({"T_EGoodsType"});
    qe::test::execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values "
                                     "('01', '显示屏')"));
    qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                     "values ('显示屏', 3, '色温')"));
    auto *templates = companion<engapp::frmEProSort>("frmEProSort");
    ASSERT_NE(templates, nullptr);
    templates->typeList().setCurrentIndex(0);
    templates->cboType_Click();
    ASSERT_EQ(templates->grid().maxRows(), 3);
    // Elsewhere: 尺寸 goes, the rest move up, and a fourth line follows.
    qe::test::execute(QStringLiteral("delete from T_EProSort where F_No = 1"));
    qe::test::execute(QStringLiteral("update T_EProSort set F_No = F_No - 1 order by F_No"));
    qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                     "values ('显示屏', 3, '对比度')"));

    templates->grid().setActiveCell(2, 1); // 亮度, shown under 2, stored under 1 now
    messages.clear();
    templates->cmdDel_Click();
    EXPECT_EQ(messages.texts(),
              QStringList{QString::fromUtf8("该明细已被其他用户删除或移动，本次删除没有完成！")});
    EXPECT_EQ(templateLines(), QStringLiteral("1:亮度,2:色温,3:对比度"));
    ASSERT_EQ(templates->grid().maxRows(), 3);
    EXPECT_EQ(templates->grid().text(1, 2), QStringLiteral("亮度"));
    EXPECT_EQ(templates->grid().text(3, 2), QStringLiteral("对比度"));
    templates->close();
}

// Another workstation added a line since the template was shown; the row's line is still
// stored under the row's number with the row's name. It goes, the stored lines behind it move
// up, and the template shows as it is stored, the other workstation's line with it.
TEST_F(EngineeringSheet, ADeletionOfALineStillStoredAsShownGoesWhenAnotherLineWasAdded)
{
    qe::test::clearTables({"T_EGoodsType"});
    qe::test::execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values "
                                     "('01', '显示屏')"));
    qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                     "values ('显示屏', 3, '色温')"));
    auto *templates = companion<engapp::frmEProSort>("frmEProSort");
    ASSERT_NE(templates, nullptr);
    templates->typeList().setCurrentIndex(0);
    templates->cboType_Click();
    ASSERT_EQ(templates->grid().maxRows(), 3);
    qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                     "values ('显示屏', 4, '对比度')"));

    templates->grid().setActiveCell(2, 1); // 亮度
    templates->cmdDel_Click();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(templateLines(), QStringLiteral("1:尺寸,2:色温,3:对比度"));
    ASSERT_EQ(templates->grid().maxRows(), 3);
    EXPECT_EQ(templates->grid().text(2, 2), QStringLiteral("色温"));
    EXPECT_EQ(templates->grid().text(3, 1), QStringLiteral("3"));
    EXPECT_EQ(templates->grid().text(3, 2), QStringLiteral("对比度"));
    templates->close();
}

// Another workstation adds a template line while a new line is being typed here, before the
// save or while the save waits for its lines: the new line takes the number past the other's,
// and the template shows as stored, the other's line with it.
TEST_F(EngineeringSheet, ANewTemplateLineTakesTheNumberPastALineAddedMeanwhile)
{
    const QString other = QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                         "values ('显示屏', 3, '色温')");
    const struct {
        const char *when;
        bool whileSaving;
    } cases[] = {{"before the save", false}, {"while the save waits", true}};
    for (const auto &c : cases) {
        qe::test::clearTables({"T_EGoodsType", "T_EProSort"});
        qe::test::execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values "
                                         "('01', '显示屏')"));
        qe::test::execute(QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) "
                                         "values ('显示屏', 1, '尺寸'), ('显示屏', 2, '亮度')"));
        auto *templates = companion<engapp::frmEProSort>("frmEProSort");
        ASSERT_NE(templates, nullptr);
        templates->typeList().setCurrentIndex(0);
        templates->cboType_Click();
        templates->cmdAdd_Click();
        ASSERT_EQ(templates->grid().text(3, 1), QStringLiteral("3")) << c.when;
        templates->grid().setText(3, 2, QStringLiteral("对比度"));
        messages.clear();
        if (c.whileSaving) {
            qe::test::whileAnotherCommits({other}, [&] { templates->cmdsave_Click(); });
        } else {
            qe::test::execute(other);
            templates->cmdsave_Click();
        }
        EXPECT_EQ(messages.texts(), QStringList()) << c.when;
        EXPECT_EQ(templateLines(), QStringLiteral("1:尺寸,2:亮度,3:色温,4:对比度")) << c.when;
        ASSERT_EQ(templates->grid().maxRows(), 4) << c.when;
        EXPECT_EQ(templates->grid().text(4, 1), QStringLiteral("4")) << c.when;
        EXPECT_EQ(templates->grid().text(4, 2), QStringLiteral("对比度")) << c.when;
        auto *save = templates->findChild<QPushButton *>(QStringLiteral("cmdSave"));
        EXPECT_FALSE(save->isEnabled()) << c.when << ": the line is saved";
        templates->close();
    }
}

// On a server that locks no gaps (read committed), another workstation stores a line under the
// number this save took after its read, while its insert is on its way (a trigger holds it a
// moment): the save reads the template again and stores the line under the next number,
// without a word, and the template shows as stored.
TEST_F(EngineeringSheet, ATemplateLineWhoseNumberIsStoredBeforeItsInsertTakesTheNext)
{
    qe::test::clearTables({"T_EGoodsType"});
    qe::test::execute(QStringLiteral("insert into T_EGoodsType (F_ID, F_GoodsType) values "
                                     "('01', '显示屏')"));
    qe::test::execute(QStringLiteral("drop trigger if exists tst_slow_line"));
    qe::test::execute(QStringLiteral(
        "create trigger tst_slow_line before insert on T_EProSort for each row "
        "if new.F_ProjItem = '对比度' then set @slept = sleep(1); end if"));
    auto *templates = companion<engapp::frmEProSort>("frmEProSort");
    ASSERT_NE(templates, nullptr);
    templates->typeList().setCurrentIndex(0);
    templates->cboType_Click();
    templates->cmdAdd_Click();
    templates->grid().setText(3, 2, QStringLiteral("对比度"));
    messages.clear();
    {
        qe::test::ReadCommitted readCommitted;
        ASSERT_TRUE(qe::test::whileAnotherRunsDuring(
            QStringLiteral("state = 'User sleep'"),
            QStringLiteral("insert into T_EProSort (F_GoodsType, F_No, F_ProjItem) values "
                           "('显示屏', 3, '色温')"),
            [&] { templates->cmdsave_Click(); }));
    }
    qe::test::execute(QStringLiteral("drop trigger tst_slow_line"));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(templateLines(), QStringLiteral("1:尺寸,2:亮度,3:色温,4:对比度"));
    ASSERT_EQ(templates->grid().maxRows(), 4);
    EXPECT_EQ(templates->grid().text(3, 2), QStringLiteral("色温"));
    EXPECT_EQ(templates->grid().text(4, 2), QStringLiteral("对比度"));
    EXPECT_FALSE(templates->findChild<QPushButton *>(QStringLiteral("cmdSave"))->isEnabled());
    templates->close();
}

TEST_F(EngineeringSheet, TheSheetFinderSelectsTheChosenProduct)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('P1'), ('P2')"));
    qe::test::execute(QStringLiteral("update T_EItem set F_CustNo = 'C1' where F_ItemNo = 'P2'"));
    qe::test::execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName) values ('C1', "
                                     "'华星光电')"));
    open();
    auto *finder = companion<engapp::frmEProjectQuery>("frmEProjectQuery");
    ASSERT_NE(finder, nullptr);
    // The sheet's Query brings the finder in front and stands the sheet aside meanwhile.
    click(Command::Query);
    EXPECT_FALSE(window->isVisible());
    // Tab goes from the list through the five boxes to 取消, 确定 and 查找.
    QStringList order;
    for (QWidget *w = &finder->list(); order.size() < 9; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order.append(w->objectName());
    EXPECT_EQ(order.join(u' '),
              QStringLiteral("vasEProjectQuery txtItemNo txtChildType txtItemName "
                             "txtItemdesc txtCustName cmdCancel cmdok cmdquery"));
    finder->findChild<QLineEdit *>(QStringLiteral("txtCustName"))->setText(QStringLiteral("华星"));
    finder->cmdquery_Click();
    ASSERT_EQ(finder->list().maxRows(), 1);
    EXPECT_EQ(finder->list().text(1, 5), QStringLiteral("华星光电"));
    finder->list().setActiveCell(1, 1);
    finder->cmdok_Click();
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("P2"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->itemNoBox().text(), QStringLiteral("P2")) << "shown once the window is back";
    EXPECT_FALSE(window->blnRet);
}

// A click on a product loads its sheet once: the tree's click is its choice of the product.
TEST_F(EngineeringSheet, AClickOnAProductLoadsItsSheetOnce)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('P1'), ('P2')"));
    open();
    qe::test::expectAClickShowsTheNodeOnce(window->tree(),
                                           window->tree().findText(QStringLiteral("P2")),
                                           window->tree().findText(QStringLiteral("P1")));
}

} // namespace

// The picture dialog offers the three picture formats under their own caption alone.
TEST_F(EngineeringSheet, ThePictureDialogNamesItsFormats)
{
    open();
    qe::test::FileAnswers answers([](const qe::ui::FileRequest &) { return QString(); });
    startSheet(QStringLiteral("P1"));
    window->findChild<QPushButton *>(QStringLiteral("cmdAdd1"))->click();
    ASSERT_EQ(answers.requests.size(), 1);
    EXPECT_EQ(answers.requests.first().filter,
              QStringLiteral("允许的图片格式(*.jpg;*.bmp;*.gif) (*.jpg *.bmp *.gif)"));
    EXPECT_TRUE(answers.requests.first().hideFilterDetails);
}

// A chosen file that is no picture is refused with the picture message; the picture chosen
// before stays and is the one the save stores.
TEST_F(EngineeringSheet, AChosenFileThatIsNoPictureIsRefused)
{
    QTemporaryDir files;
    const QString picture = files.filePath(QStringLiteral("p.png"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    image.save(picture, "PNG");
    const QString notes = files.filePath(QStringLiteral("notes.png"));
    QFile f(notes);
    f.open(QIODevice::WriteOnly);
    f.write(QByteArray(100, 'x'));
    f.close();
    open();
    QString answer;
    qe::test::FileAnswers answers([&](const qe::ui::FileRequest &) { return answer; });
    startSheet(QStringLiteral("P1"));
    const struct {
        QString path;
        QStringList said;
    } cases[] = {{picture, {}}, {notes, {QStringLiteral("无效的图片")}}};
    for (const auto &c : cases) {
        answer = c.path;
        messages.clear();
        window->findChild<QPushButton *>(QStringLiteral("cmdAdd1"))->click();
        EXPECT_EQ(messages.texts(), c.said) << c.path.toStdString();
    }
    click(Command::Save);
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select length(F_Picture) from %1_pic.T_EPicture "
                                              "where F_ItemNo = 'P1' and F_No = 1")
                                   .arg(qe::test::databaseName()))
                  .toLongLong(),
              QFileInfo(picture).size());
}

namespace {

// A click beside the products is a click on the tree: the chosen product's sheet is loaded
// again, as a click on it loads it.
TEST_F(EngineeringSheet, AClickBesideTheProductsLoadsTheChosenSheetAgain)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('P1'), ('P2')"));
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(window->tree(),
                                                               window->tree().node(3));
}

} // namespace
