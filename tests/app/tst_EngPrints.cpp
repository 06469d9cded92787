/*
 * Tests the engineering print and query windows against rows seeded anew for each test. The
 * fixture runs the base set-up, then the seeding; a test adds its own rows and grants, opens a
 * window, runs its command and reads the result from a grid or from the text of a print. Messages
 * are recorded rather than read from the screen, so tests clear them before the step whose message
 * they check. The sheet print also keeps two picture files on disk, and several tests follow these
 * from opening to closing.
 */
#include "PrintWindowTesting.h"

#include "app/engineering/FrmQueryEBom1.h"
#include "app/engineering/FrmQueryEBom3.h"
#include "app/engineering/FrmQueryEProject.h"
#include "app/engineering/WhereUsed.h"
#include "app/shell/Session.h"
#include "platform/settings/MyIni.h"
#include "platform/widgets/Grid.h"
#include "tests/support/TestDatabase.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

using namespace engapp;
using namespace Qt::StringLiterals;

namespace {

// Two products with their bills, one of them with an engineering sheet, the company, and user
// U1 allowed the three prints.
void seed()
{
    // The T_EProject tables are only emptied here; a test that prints a sheet inserts its own
    // header, items and revisions. The tables of the notice listing are not among these, so tests
    // that fill them clear them first.
    qe::test::clearTables({"T_EItem", "T_EBom", "T_SCompany", "T_EProjecth", "T_EProjecti",
                           "T_EProjects", "T_EProjectv", "T_SModule", "T_SRight"});
    qe::test::execute(QStringLiteral(
        "insert into T_EItem (F_ItemNo, F_Type, F_ItemName, F_ItemDesc, F_Unit, F_VerNo, "
        "F_CItemNo) values ('P1', '成品', '显示屏', '7寸', '台', 'A1', 'K-7'), ('P2', '成品', "
        "'背光', '5寸', '台', 'B2', ''), ('M1', '材料', '电阻', '0603', '个', '', ''), ('M2', "
        "'材料', '电容', '0805', '个', '', '')"));
    // GONE has no row in T_EItem, which gives P2 a bill line whose component cannot be looked up.
    // M1 is used by both products, M2 by P1 alone.
    qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values "
                                     "('P1', 'M1', 2), ('P1', 'M2', 4), ('P2', 'M1', 1), "
                                     "('P2', 'GONE', 1)"));
    qe::test::execute(QStringLiteral("insert into T_SCompany (F_CompanyID, F_CompanyName, "
                                     "F_CompanyEnglishName) values ('1', '昆尼克电子', 'QE')"));
    // Ties each window's name to a module id; the rights below are given by that id.
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Erp001', '产品BOM表', 'FrmQueryEBom1'), "
                                     "('Erp002', '反查BOM表', 'FrmQueryEBom2'), "
                                     "('Erp003', 'BOM工单打印', 'FrmQueryEProject')"));
    qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                                     "values ('U1', 'Erp001', 1), ('U1', 'Erp002', 1), "
                                     "('U1', 'Erp003', 1)"));
}

class EngPrint : public qe::test::PrintWindowTest {
protected:
    void SetUp() override
    {
        PrintWindowTest::SetUp();
        seed();
    }

    // The material list opens only for a user granted its module.
    static void grantMaterialList()
    {
        // Call this before opening the list. The seeding empties both tables, so the grant does
        // not carry over into the next test.
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('Eap003', 'BOM物料清单', "
                                         "'FrmQueryEBom3')"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                                         "values ('U1', 'Eap003', 1)"));
    }
};

TEST_F(EngPrint, TheProductBillPrintsTheRangeOfProductNumbersAsTyped)
{
    open<FrmQueryEBom1>();
    // Two empty ends select every product.
    const QString both = preview(QString(), QString());
    EXPECT_TRUE(both.contains(QStringLiteral("产品编号：P1"))) << qPrintable(both);
    EXPECT_TRUE(both.contains(QStringLiteral("产品编号：P2")));
    EXPECT_TRUE(both.contains(QStringLiteral("客户料号：K-7")));
    EXPECT_FALSE(both.contains(QStringLiteral("GONE"))) << "a component gone is left out";

    const QString one = preview(QStringLiteral("P2"), QString());
    EXPECT_FALSE(one.contains(QStringLiteral("产品编号：P1")));
    EXPECT_TRUE(one.contains(QStringLiteral("背光")));
    // The leading space is kept and nothing matches. It also shows that an empty second field is
    // not an open upper end: " P1" sorts before both products, so such a range would have printed
    // them.
    const QString spaced = preview(QStringLiteral(" P1"), QString());
    EXPECT_FALSE(spaced.contains(QStringLiteral("产品编号："))) << "compared as typed";
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Before the company is entered the bills print under an empty heading.
TEST_F(EngPrint, WithoutTheCompanyTheBillsStillPrint)
{
    // Each entry gives a label, a way to open the window and a text that shows its rows were
    // printed. The last argument is the company name the seeding stored.
    expectRowsWithoutTheCompany({{"bills", [this] { open<FrmQueryEBom1>(); }, u"产品编号：P1"}},
                                QStringLiteral("昆尼克电子"));
}

TEST_F(EngPrint, TheWhereUsedListNamesTheProductsOfAComponent)
{
    FrmGridEBom2 list;
    ASSERT_TRUE(list.open());
    list.GridView(QStringLiteral("M1"));
    ASSERT_EQ(list.grid().maxRows(), 2);
    EXPECT_EQ(list.grid().text(1, 1), QStringLiteral("P1"));
    // Name and description share one column, joined by "/ ".
    EXPECT_EQ(list.grid().text(1, 4), QStringLiteral("显示屏/ 7寸"));
    EXPECT_EQ(list.grid().text(2, 1), QStringLiteral("P2"));
    list.GridView(QStringLiteral("M2"));
    EXPECT_EQ(list.grid().maxRows(), 1) << "a second query keeps none of the first";
    // An empty component number lists every bill line: two for P1 and two for P2. The line for
    // GONE counts here, although the printed bill leaves it out.
    list.GridView(QString());
    EXPECT_EQ(list.grid().maxRows(), 4);
    list.close();
}

// A product's unit weight stands in the list as the program writes a figure everywhere, not
// as the last binary digits of the stored double.
TEST_F(EngPrint, TheWhereUsedListShowsTheUnitWeightAsAFigure)
{
    // The exponents make MySQL add doubles, giving 0.30000000000000004; plain 0.1 + 0.2 would be
    // an exact decimal sum and prove nothing about the formatting.
    qe::test::execute(QStringLiteral(
        "update T_EItem set F_UntWeight = 0.1e0 + 0.2e0, F_Layers = 4 where F_ItemNo = 'P1'"));
    FrmGridEBom2 list;
    ASSERT_TRUE(list.open());
    // Only P1 uses M2, so the single row is the product updated above.
    list.GridView(QStringLiteral("M2"));
    ASSERT_EQ(list.grid().maxRows(), 1);
    EXPECT_EQ(list.grid().text(1, 9), QStringLiteral("4"));
    EXPECT_EQ(list.grid().text(1, 10), QStringLiteral("0.3"));
    list.close();
}

TEST_F(EngPrint, TheSheetPrintFillsItsNamedFieldsAndMaterialRows)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo, F_Remark) values ('P1', "
                                     "'首版')"));
    // The sheet has its own material lines, apart from T_EBom. With M1 alone here, 电阻 is the
    // material to look for in the print.
    qe::test::execute(QStringLiteral("insert into T_EProjecti (F_GoodsNo, F_PartNo, F_Dosage) "
                                     "values ('P1', 'M1', 2)"));
    qe::test::execute(QStringLiteral("insert into T_EProjects (F_ItemNo, F_No, F_ProjItem, "
                                     "F_ProjDesc) values ('P1', 1, '尺寸', '七寸'), ('P1', 2, "
                                     "'亮度', '高')"));
    qe::test::execute(QStringLiteral("insert into T_EProjectv (F_ItemNo, F_No, F_MoDesc, "
                                     "F_MoDate) values ('P1', 1, '改版', '2026-03-01')"));
    FrmQueryEProject print;
    ASSERT_TRUE(print.open());
    print.show();
    print.txtProdStat().setText(QStringLiteral("P1"));
    // Previews already open are remembered, so that only the one this print adds is exported and
    // read.
    const QList<qe::report::FrmReports *> before = qe::test::openPreviews();
    print.cmdPrint_Click();
    QString text;
    for (qe::report::FrmReports *p : qe::test::openPreviews())
        if (!before.contains(p)) {
            const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
            p->exportPdf(pdf);
            text = qe::test::pdfText(pdf);
        }
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    // A specification item is printed with its number in front, so F_No 1 and 尺寸 come out as
    // "1.尺寸".
    for (const char *shown : {"1.尺寸", "七寸", "2.亮度", "改版", "2026-03-01", "电阻", "首版"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << qPrintable(text);
    print.close();
    EXPECT_FALSE(QFile::exists(print.pictureFile(1))) << "closing removes them";
}

// Opening the sheet print takes the login's server and company database from my.ini as it
// stands, each cut to the length the window reads.
TEST_F(EngPrint, TheSheetPrintTakesTheServerAndDatabaseFromMyIni)
{
    using qe::settings::MyIni;
    // Each case names the my.ini section, the session field it ends up in, the text written and
    // the text expected. The server entry has 20 characters and keeps 16, the colon included; the
    // long database name has 24 and keeps 19; the short one passes unchanged.
    const struct {
        const char *section;
        QString shell::Session::*global;
        QString written;
        QString taken;
    } cases[] = {
        {"serverIP", &shell::Session::serverIp, u"192.168.100.200:3306"_s, u"192.168.100.200:"_s},
        {"servername", &shell::Session::databaseName, u"company_of_the_year_2027"_s,
         u"company_of_the_year"_s},
        {"servername", &shell::Session::databaseName, u"company"_s, u"company"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.section);
        const QString section = QString::fromLatin1(c.section);
        // The settings outlast the test, so the value found is kept and written back at the end of
        // the pass.
        const QString kept = MyIni::value(section);
        MyIni::setValue(section, c.written);
        // A value that differs from every expected one, so the comparison below can hold only if
        // opening the window replaced it.
        shell::Session::current().*c.global = u"login"_s;
        {
            FrmQueryEProject print;
            ASSERT_TRUE(print.open());
            EXPECT_EQ(shell::Session::current().*c.global, c.taken);
            // A key that was not written reads as an empty string.
            EXPECT_EQ(print.ReadString(section, u"nokey"_s, 20), QString());
            print.close();
        }
        MyIni::setValue(section, kept);
    }
}

// A sheet print that fails says what failed: more specification items or revision lines than
// the sheet holds, or a template that cannot be read.
TEST_F(EngPrint, AFailedSheetPrintSaysWhatFailed)
{
    // P1 and P2 each break one limit below. P3 breaks neither, so its print gets past those checks
    // to the picture database and the template.
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('P1'), ('P2'), "
                                     "('P3')"));
    // One more than the 53 items a sheet holds; the revisions below are likewise 12 against a
    // limit of 11.
    for (int n = 1; n <= 54; ++n)
        qe::test::execute(QStringLiteral("insert into T_EProjects (F_ItemNo, F_No, F_ProjItem) "
                                         "values ('P1', %1, '项')")
                              .arg(n));
    for (int n = 1; n <= 12; ++n)
        qe::test::execute(QStringLiteral("insert into T_EProjectv (F_ItemNo, F_No, F_MoDesc) "
                                         "values ('P2', %1, '改')")
                              .arg(n));
    FrmQueryEProject print;
    ASSERT_TRUE(print.open());
    for (const auto &[product, told] : {std::pair{"P1", u"规格项目超过工程单可容纳的 53 项"},
                                        {"P2", u"修改记录超过工程单可容纳的 11 行"}}) {
        messages.clear();
        print.txtProdStat().setText(QString::fromLatin1(product));
        print.cmdPrint_Click();
        // Comparing the whole list also shows that the print said nothing else.
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf16(told)}) << product;
    }
    // A picture database it cannot read ends the print in that error's words, nothing previewed.
    const QString pictures = qe::test::databaseName() + QStringLiteral("_pic.T_EPicture");
    // The pictures live in a second database, named after the test database with "_pic" added.
    // Renaming the table makes the read fail without losing any rows.
    qe::test::execute(QStringLiteral("rename table %1 to %1_away").arg(pictures));
    messages.clear();
    print.txtProdStat().setText(QStringLiteral("P3"));
    print.cmdPrint_Click();
    // Renamed back before anything is asserted, because a failed ASSERT leaves the test at once
    // and later tests would find the table missing.
    qe::test::execute(QStringLiteral("rename table %1_away to %1").arg(pictures));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages()[0].text.contains(u"T_EPicture", Qt::CaseInsensitive))
        << qPrintable(messages.messages()[0].text);
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
    EXPECT_TRUE(qe::test::openPreviews().isEmpty());
    // Nothing was created at this path, so the template cannot be read from it.
    shell::Session::current().reportsPath = folder.filePath(QStringLiteral("none"));
    messages.clear();
    print.txtProdStat().setText(QStringLiteral("P3"));
    print.cmdPrint_Click();
    ASSERT_EQ(messages.texts().size(), 1);
    // The exact wording of the error is left open; it just must not be the advice to narrow the
    // query, which would hide the real cause.
    EXPECT_NE(messages.texts().first(), QStringLiteral("数据量太大，请缩小查询范围"));
    print.close();
}

// A picture file that cannot be written (a folder stands at its name) is said at the load,
// and ends every print at its first step, before the number is looked at, with nothing
// previewed; once it can be written the print goes through and leaves the pictures in the
// window's own folder, which no other user can read and no other sheet window shares.
TEST_F(EngPrint, APictureFileThatCannotBeBlankedEndsEveryPrintAtOnce)
{
    qe::test::execute(QStringLiteral("insert into T_EProjecth (F_ItemNo) values ('P1')"));
    FrmQueryEProject print;
    FrmQueryEProject other;
    // The name is fixed once the window is constructed and its folder already exists, so the test
    // can block the file before open().
    const QString picture = print.pictureFile(2);
    EXPECT_NE(picture, other.pictureFile(2));
    EXPECT_NE(QFileInfo(picture).path(), QDir::tempPath());
    // Both read bits are masked out of the folder's permissions and must be clear, for the group
    // as well as for others.
    EXPECT_EQ(QFileInfo(QFileInfo(picture).path()).permissions() &
                  (QFile::ReadOther | QFile::ReadGroup),
              QFile::Permissions());
    // A directory under the file's name makes opening it for writing fail.
    ASSERT_TRUE(QDir().mkdir(picture));
    // A failed ASSERT in here leaves only the lambda, not the test. The label tells which step was
    // being checked.
    auto expectOneFailure = [this](const char *when) {
        ASSERT_EQ(messages.messages().size(), 1) << when;
        const qe::ui::Message &told = messages.messages().first();
        // This is the request for a number. With the number field empty it would be the message to
        // expect if the number were checked before the picture files.
        EXPECT_NE(told.text, QStringLiteral("必需输入想要查看的单号 !")) << when;
        EXPECT_FALSE(told.text.isEmpty()) << when;
        EXPECT_EQ(told.icon, qe::ui::Icon::Information) << when;
        EXPECT_EQ(told.title, qe::ui::appTitle()) << when;
    };
    ASSERT_TRUE(print.open());
    expectOneFailure("load");
    const QList<qe::report::FrmReports *> before = qe::test::openPreviews();
    // An empty number and a good one must fail alike, which shows that the number plays no part
    // yet.
    for (const char *product : {"", "P1"}) {
        messages.clear();
        print.txtProdStat().setText(QString::fromLatin1(product));
        print.cmdPrint_Click();
        expectOneFailure(product);
        EXPECT_EQ(qe::test::openPreviews(), before) << product;
    }
    ASSERT_TRUE(QDir().rmdir(picture));
    messages.clear();
    // The field still holds P1 from the last pass of the loop, so the same print is simply
    // repeated.
    print.cmdPrint_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(qe::test::openPreviews().size(), before.size() + 1);
    QFile blanked(picture);
    ASSERT_TRUE(blanked.open(QIODevice::ReadOnly));
    // A blanked picture file holds two zero bytes; it is neither empty nor missing.
    EXPECT_EQ(blanked.readAll(), QByteArray(2, '\0'));
    blanked.close();
    print.close();
    EXPECT_FALSE(QFile::exists(print.pictureFile(1)));
}

// Closing the window removes both picture files; one already gone is said in its own words under
// the program's title, before either is deleted, so the other stays, and the window closes.
TEST_F(EngPrint, APictureFileGoneAtTheCloseIsSaidAndTheOtherKept)
{
    for (const int gone : {1, 2}) {
        SCOPED_TRACE(gone);
        FrmQueryEProject print;
        ASSERT_TRUE(print.open());
        print.show();
        // Opening the window created both files, so one can be taken away here, before the close
        // looks for them.
        ASSERT_TRUE(QFile::remove(print.pictureFile(gone)));
        messages.clear();
        print.close();
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_FALSE(messages.messages().first().text.isEmpty());
        EXPECT_EQ(messages.messages().first().icon, qe::ui::Icon::Information);
        EXPECT_EQ(messages.messages().first().title, qe::ui::appTitle());
        // The other file's number: 3 - 1 is 2 and 3 - 2 is 1.
        EXPECT_TRUE(QFile::exists(print.pictureFile(3 - gone)));
        EXPECT_FALSE(print.isVisible());
    }
}

// Reads one column from top to bottom, with rows counted from 1. Empty cells are kept, so once
// joined with spaces an empty last row shows as a trailing space.
QStringList column(const qe::widgets::Grid &grid, int col)
{
    QStringList texts;
    for (int row = 1; row <= grid.maxRows(); ++row)
        texts.append(grid.text(row, col));
    return texts;
}

TEST_F(EngPrint, TheMaterialListUnfoldsEachComponentBeforeItsNextSibling)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_Type, F_ItemName) values "
                                     "('S1', '半成品', '模组')"));
    // Gives P1 a third component, S1, with a bill of its own. M2 can now be reached twice:
    // directly from P1 with dosage 4, and through S1 with dosage 3.
    qe::test::execute(QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values "
                                     "('P1', 'S1', 1), ('S1', 'M2', 3)"));
    grantMaterialList();
    FrmQueryEBom3 list;
    ASSERT_TRUE(list.open());
    // Entry 0 unfolds the product's bill to the given depth; entry 1 lists the material lines of
    // its notices for a batch.
    list.source().setCurrentIndex(0);
    // The blanks are trimmed here, unlike in the product bill's range.
    list.product().setText(QStringLiteral(" P1 "));
    // Depth 1 stops at P1's own three components. Depth 2.5 is accepted and also opens S1, whose
    // M2 follows it directly with level 2 in column 12.
    for (const auto &[depth, parts, levels] :
         {std::tuple{QStringLiteral("1"), QStringLiteral("M1 M2 S1"), QStringLiteral("1 1 1")},
          {QStringLiteral("2.5"), QStringLiteral("M1 M2 S1 M2"), QStringLiteral("1 1 1 2")}}) {
        list.depth().setText(depth);
        list.cmdOk_Click();
        EXPECT_EQ(column(list.grid(), 1).join(u' '), parts) << qPrintable(depth);
        EXPECT_EQ(column(list.grid(), 12).join(u' '), levels) << qPrintable(depth);
    }
    // Row 4 is the M2 below S1, so it shows 3 and not the 4 of P1's own M2 line.
    EXPECT_EQ(list.grid().text(4, 6), QStringLiteral("3")) << "the dosage of its own line";
    // Both limits are themselves refused, as is text that is no number. The run before left four
    // rows, so the empty grid shows that a refused depth clears the old result.
    for (const QString &bad : {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("x")}) {
        messages.clear();
        list.depth().setText(bad);
        list.cmdOk_Click();
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("深度值只能是大于0 小于10")});
        EXPECT_EQ(list.grid().maxRows(), 0);
    }
    list.close();
}

// A dosage and a waste rate are written as the program writes every figure, in both listings:
// whole and plain, never in an exponent form.
TEST_F(EngPrint, TheMaterialListWritesDosageAndWasteAsPlainFigures)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani"});
    qe::test::execute(QStringLiteral("update T_EBom set F_Dosage = 100000, F_Waste = 0.0005 "
                                     "where F_GoodsNo = 'P1' and F_PartNo = 'M1'"));
    // The batch is F_ProdNo, here 7, which the batch field below must repeat; F_WoNo links this
    // header to its lines.
    qe::test::execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ItemNo, F_ProdNo) "
                                     "values (1, 'P1', 7)"));
    // Large enough to show the difference: Qt's default formatting of a double would write 1000000
    // as 1e+06.
    qe::test::execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage, "
                                     "F_Waste) values (1, 'M1', 1000000, 0.0002)"));
    grantMaterialList();
    FrmQueryEBom3 list;
    ASSERT_TRUE(list.open());
    list.product().setText(QStringLiteral("P1"));
    // Depth serves the bill and batch serves the notices. Both are filled in before the loop, so
    // each pass only has to switch the source.
    list.depth().setText(QStringLiteral("1"));
    list.batch().setText(QStringLiteral("7"));
    for (const auto &[source, dosage, waste] :
         {std::tuple{0, QStringLiteral("100000"), QStringLiteral("0.0005")},
          {1, QStringLiteral("1000000"), QStringLiteral("0.0002")}}) {
        list.source().setCurrentIndex(source);
        list.cmdOk_Click();
        // Stops the test before cells of a missing row are read.
        ASSERT_GE(list.grid().maxRows(), 1);
        EXPECT_EQ(list.grid().text(1, 6), dosage) << source;
        EXPECT_EQ(list.grid().text(1, 7), waste) << source;
    }
    list.close();
}

// The query panel lies over the middle of the window, in front of the grid, also after a
// resize and when "查询" shows it again after a run.
TEST_F(EngPrint, TheMaterialListsQueryPanelLiesOverTheMiddleOfTheWindow)
{
    grantMaterialList();
    FrmQueryEBom3 list;
    ASSERT_TRUE(list.open());
    const auto centred = [&list] {
        const QRect panel = list.panel().geometry();
        EXPECT_TRUE(list.panel().isVisible());
        // One pixel of play, since halving an odd width or height rounds.
        EXPECT_LE(std::abs(panel.center().x() - list.rect().center().x()), 1);
        EXPECT_LE(std::abs(panel.center().y() - list.rect().center().y()), 1);
        EXPECT_TRUE(panel.intersects(list.grid().geometry())) << "over the grid";
    };
    list.show();
    list.resize(1000, 600);
    centred();
    list.source().setCurrentIndex(0);
    list.product().setText(QStringLiteral("P1"));
    list.depth().setText(QStringLiteral("1"));
    list.cmdOk_Click();
    // A run hides the panel so that the grid can be seen.
    EXPECT_FALSE(list.panel().isVisible());
    // Resized while the panel is hidden: it must stand in the middle of the new size when shown
    // again, not where it was before the run.
    list.resize(800, 500);
    list.findChild<QPushButton *>(QStringLiteral("cmdexe"))->click();
    centred();
    list.close();
}

// "查询" and "取消" stand 400 twips above the window's lower edge and the grid fills the window
// but for 100 twips of its width and the buttons' height and 500 twips of its height, at any
// size the window is given.
TEST_F(EngPrint, TheMaterialListsGridAndButtonsFollowTheWindowsSize)
{
    grantMaterialList();
    FrmQueryEBom3 list;
    ASSERT_TRUE(list.open());
    list.show();
    auto &query = *list.findChild<QPushButton *>(QStringLiteral("cmdexe"));
    auto &quit = *list.findChild<QPushButton *>(QStringLiteral("cmdquit"));
    // The sizes go down and up again, so a position carried over from the previous size would be
    // noticed.
    for (const QSize size : {QSize(1000, 600), QSize(700, 420), QSize(1200, 800)}) {
        list.resize(size);
        // The distances are measured from the outer size, window frame included, not from the
        // client area.
        const QSize outline = list.frameGeometry().size();
        // 15 twips make a pixel and the division drops the rest: 400 / 15 is 26, 100 / 15 is 6 and
        // 500 / 15 is 33. The grid therefore ends 7 pixels above the buttons' top edge.
        EXPECT_EQ(query.y(), outline.height() - query.height() - 400 / 15) << size.width();
        EXPECT_EQ(quit.y(), query.y());
        EXPECT_EQ(list.grid().geometry(),
                  QRect(0, 0, outline.width() - 100 / 15,
                        outline.height() - query.height() - 500 / 15))
            << size.width();
    }
    list.close();
}

// A notice listing that finds no line leaves the grid empty.
TEST_F(EngPrint, ANoticeListingWithoutLinesLeavesTheGridEmpty)
{
    grantMaterialList();
    FrmQueryEBom3 list;
    ASSERT_TRUE(list.open());
    list.source().setCurrentIndex(1);
    list.product().setText(QStringLiteral("P1"));
    // No notice is entered for this batch. The closing empty row belongs to a listing that has
    // lines; without any, the grid has no row at all.
    list.batch().setText(QStringLiteral("20261299"));
    list.cmdOk_Click();
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
    EXPECT_EQ(list.grid().maxRows(), 0);
    list.close();
}

// The notice listing shows the material lines of the product's notices of one batch, narrowed
// to a chosen material type, ends with one empty row, and keeps its statement in txtSql.
TEST_F(EngPrint, TheNoticeListingShowsTheBatchsLinesOfTheChosenType)
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani"});
    // M1 becomes 电子 and every other item 结构, so choosing 电子 must drop M2.
    qe::test::execute(QStringLiteral("update T_EItem set F_ChildType = if(F_ItemNo = 'M1', "
                                     "'电子', '结构')"));
    // Only notice 1 has both the product and the batch asked for: notice 2 is P1 in batch 8,
    // notice 3 is batch 7 for P2.
    qe::test::execute(QStringLiteral("insert into T_MMakePlanh (F_WoNo, F_ItemNo, F_ProdNo) "
                                     "values (1, 'P1', 7), (2, 'P1', 8), (3, 'P2', 7)"));
    // M2 is entered before M1, while the grid is expected to show M1 first. The dosages 9 and 1
    // belong to the two notices that must stay out.
    qe::test::execute(QStringLiteral(
        "insert into T_MMakePlani (F_WoNo, F_ItemNo, F_Dosage, F_RowFree1) values "
        "(1, 'M2', 4, 'a.pdf'), (1, 'M1', 2, ''), (2, 'M1', 9, ''), (3, 'M1', 1, '')"));
    grantMaterialList();
    FrmQueryEBom3 list;
    ASSERT_TRUE(list.open());
    list.source().setCurrentIndex(1);
    list.product().setText(QStringLiteral("P1 "));
    list.batch().setText(QStringLiteral("7"));
    auto &type = *list.findChild<QComboBox *>(QStringLiteral("childtype"));
    // The space at the end of each expected text stands for the empty last row.
    for (const auto &[chosen, parts] : {std::pair{QString(), QStringLiteral("M1 M2 ")},
                                        {QStringLiteral("电子"), QStringLiteral("M1 ")}}) {
        type.setCurrentIndex(type.findText(chosen));
        list.cmdOk_Click();
        EXPECT_EQ(column(list.grid(), 1).join(u' '), parts) << qPrintable(chosen);
        EXPECT_TRUE(list.statement().text().contains(QStringLiteral("T_MMakePlani")));
    }
    // No entry chosen at all, which brings back the lines of both types.
    type.setCurrentIndex(-1);
    list.cmdOk_Click();
    // Row 2 is M2 again, with the dosage from the notice line and the text of F_RowFree1 in column
    // 10.
    EXPECT_EQ(list.grid().text(2, 6), QStringLiteral("4"));
    EXPECT_EQ(list.grid().text(2, 10), QStringLiteral("a.pdf"));
    // Column 12 holds the level when a bill is unfolded; a notice line has none.
    EXPECT_TRUE(list.grid().text(2, 12).isEmpty());
    list.close();
}

} // namespace
